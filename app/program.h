// Program start-up and the main loop.
#pragma once

class QApplication;

// Must run before the QApplication exists: the default OpenGL surface (compatibility profile,
// depth buffer, double buffer) and contexts that share display lists and textures.
void Program_Prepare_Graphics();

// Installs the Qt hooks, opens the log, shows the frame and runs the event loop until the frame
// closes. Returns the loop's exit code.
int Program_Run(QApplication& app);

// The document windows as the positioner's transforms and drags reach them (the window sinks of
// model/model_transform_points.h): a key names a window while a document record holds it, a repaint
// marks that document for drawing, and the facing flags are those of the drawing base.
#pragma once

// Installs the sinks; running it again changes nothing.
void Transform_Window_Sinks_Install();

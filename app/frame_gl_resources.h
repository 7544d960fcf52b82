// The GL resources every document window shares: the screen's bitmap fonts and the contour
// textures, built once in the program's global share context (current on an off-screen surface of
// its own) so that each window's context finds them. They are made when the first frame is created
// and deleted, fonts first, then textures, before that context goes when the program quits.
#pragma once

// Builds the fonts (from the full-screen size of the primary screen) and then the contour textures,
// once per process; later calls do nothing. The context current before is current again afterwards.
// False, with a log line, when the share context cannot be made current.
bool Frame_GL_Resources_Build();

// Clears the share context's buffers and deletes the fonts and then the textures; nothing when they
// were not built. Called when the program quits; the next Frame_GL_Resources_Build builds them again.
void Frame_GL_Resources_Delete();

// True while the frame's fonts and textures exist.
bool Frame_GL_Resources_Built();

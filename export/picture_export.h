// The File, Export, Image (BMP, JPG, GIF) and Movie (GIF) entries: pictures of the active document
// window drawn off screen (platform/offscreen_render_hook.h) at the size of the export dialog
// (File_Names.Picture_Width rounded up to a multiple of 4, Picture_Height), run through the export
// frame (export/export_frame.h). A model window gives one picture under the path; a post-processing
// window, whether it shows a field or a history curve (its mark at the step), one picture per chosen
// step, each step read first, named by Export_Step_File_Name, or, for the movie
// (File_Names.Step_Select 11), one animated GIF of a frame per chosen step in order, whose delays
// share the runtime (GIF_Frame_Delay). The picture is opened once for the whole export and closed
// however it ends, so the window's temporary record goes with it.
//
// The view is fitted once before the first picture: to the whole scene with "Extended View", else
// to the picture's shape when a size other than the window's was chosen, else kept as on screen.
// A size with no pixels or beyond the picture budget is refused before anything is made. A picture
// that cannot be drawn or written stops the export with the old file kept (the user told which file
// and why); a movie with no step chosen writes no file and tells the user. The 2-D entries read their
// steps with the 2-D result reader, the 3-D ones with the 3-D reader; the 2-D BMP entry also sets the
// bar to the middle of each picture's share before the picture is made.
#pragma once

#include <cstdint>
#include <string>

// Called by the export dialog with mode 'W' and the active window's record in MDI.MDI_Table. True
// only when every picture was written. Mode 'R' only logs the entry's label; any other mode does
// nothing. Both answer false.
bool Save_Bmp_Window(const std::string& path, char mode, std::int32_t window_id);   // 2-D
bool Save_Bmp_Window_2(const std::string& path, char mode, std::int32_t window_id); // 3-D
bool Save_Jpg_Window(const std::string& path, char mode, std::int32_t window_id);   // 2-D
bool Save_Jpg_Window_2(const std::string& path, char mode, std::int32_t window_id); // 3-D
bool Save_Gif_Movie(const std::string& path, char mode, std::int32_t window_id);    // 2-D, also the movie
bool Save_Gif_Window(const std::string& path, char mode, std::int32_t window_id);   // 3-D, also the movie

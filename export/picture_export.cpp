#include "export/picture_export.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "export/bmp_file.h"
#include "export/export_frame.h"
#include "export/gif_picture.h"
#include "export/gif_writer.h"
#include "export/jpeg_file.h"
#include "export/picture_capture.h"
#include "export/window_picture.h"
#include "model/post_view/export_steps.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"

#include <cerrno>
#include <cstdint>
#include <string_view>

namespace {

enum class Picture_Export_Form { BMP, JPG, GIF };

struct Picture_Export_Format {
    Picture_Export_Form Form;
    const char* Extension;
    const char* Caption;
    const char* Name;
    std::int32_t Max_Side; // the largest width or height the file holds
};

// The largest side the JPEG frame header can hold.
constexpr std::int32_t PICTURE_EXPORT_JPEG_MAX_SIDE = 65535;

const Picture_Export_Format PICTURE_EXPORT_BMP{Picture_Export_Form::BMP, ".bmp", "Saving File: BMP...", "BMP",
                                               INT32_MAX};
const Picture_Export_Format PICTURE_EXPORT_JPG{Picture_Export_Form::JPG, ".jpg", "Saving File: JPG...", "JPG",
                                               PICTURE_EXPORT_JPEG_MAX_SIDE};
const Picture_Export_Format PICTURE_EXPORT_GIF{Picture_Export_Form::GIF, ".gif", "Saving File: GIF...", "GIF",
                                               GIF_MAX_SIDE};

void Picture_Export_Tell(const std::string& text) {
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

// The picture open for the export, closed (with its temporary record) however the export ends.
struct Picture_Export_Open_Scope {
    ~Picture_Export_Open_Scope() { Offscreen_Render_Close(); }
};

// The number of chosen steps of the shown result.
std::int32_t Picture_Export_Chosen_Steps() {
    std::int32_t n = 0;
    const Array_I4& flags = File_Names.Step_Flag;
    for (std::int32_t i = 1; i <= PST.Step.nStep; ++i)
        if (i >= flags.Lower() && i <= flags.Upper() && flags(i) != 0) ++n;
    return n;
}

// Draws the open picture; false (logged; the renderer has told the user) when it cannot, or when
// the picture is refused for writing (told).
// In a series with the extended view, the first picture fits the view to the box that the survey of
// the chosen steps has grown (`series_fitted` remembers that it was done).
bool Picture_Export_Render(bool single, bool& series_fitted, Picture_Buffer& picture) {
    if (!single && File_Names.Extended_View == 1 && !series_fitted) {
        Offscreen_Render_Fit(OFFSCREEN_FIT_SCENE_UNION);
        series_fitted = true;
    }
    const std::int32_t status = Offscreen_Render_Picture(OFFSCREEN_WINDOW, picture);
    if (status != OFFSCREEN_DONE) {
        Log_Write("iret " + std::to_string(status));
        return false;
    }
    return Picture_Capture_Check(picture);
}

// A writer's status as an errno: -1 (a refused picture was checked before) is a lack of memory.
int Picture_Export_Errno(int status) { return status == -1 ? ENOMEM : status; }

// One picture file of a single picture or of a series.
bool Picture_Export_Write_File(const Picture_Export_Format& format, const std::string& name, bool single,
                               bool& series_fitted) {
    Picture_Buffer picture;
    if (!Picture_Export_Render(single, series_fitted, picture)) return false;
    const std::int32_t n = single ? 1 : Picture_Export_Chosen_Steps();
    int first = 0, last = 0;
    Export_Frame_File_Share(first, last);
    return Export_Write_Replacing(name, single ? format.Caption : nullptr, [&](Replacing_File& file) {
        switch (format.Form) {
        case Picture_Export_Form::BMP:
            return Picture_Export_Errno(BMP_Save_DC(file, single ? 1 : 0, picture));
        case Picture_Export_Form::JPG: {
            const std::int32_t word =
                single ? JPEG_PROGRESS_WHOLE : (first | ((100 / (n > 0 ? n : 1)) << 16));
            return Picture_Export_Errno(JPEG_Save_DC(file, word, picture));
        }
        case Picture_Export_Form::GIF:
            break;
        }
        return Picture_Export_Errno(GIF_Save_DC(file, n == 1 ? 1 : 0, picture));
    });
}

// The animated GIF: one file, a frame of each chosen step in order.
bool Picture_Export_Movie(const Export_Frame_Entry& base, const std::string& path, std::int32_t window_id,
                          bool& series_fitted) {
    const std::int32_t total = Picture_Export_Chosen_Steps();
    Replacing_File file(path);
    if (file.Open_Error() != 0) {
        Set_Progress(PROGRESS_CLOSE);
        Show_IOSTAT_File_Error(path, file.Open_Error(), IO_Operation::Open, IO_Purpose::Write);
        return false;
    }
    std::int32_t frames = 0;
    int error = 0;
    bool stopped = false; // a frame could not be drawn (told): no file
    Export_Frame_Entry entry = base;
    entry.One_File = true;
    entry.Write = [&](const std::string&, std::int32_t, bool single) {
        Picture_Buffer picture;
        if (!Picture_Export_Render(single, series_fitted, picture)) {
            stopped = true;
            return false;
        }
        error = GIF_Save_Frames(file, 0, picture, frames + 1, total);
        if (error != 0) return false;
        ++frames;
        return true;
    };
    const bool every = Export_Frame_Run(entry, path, 'W', window_id);
    if (error != 0) {
        Set_Progress(PROGRESS_CLOSE);
        Show_IOSTAT_File_Error(path, Picture_Export_Errno(error), IO_Operation::Write, IO_Purpose::Write);
        return false;
    }
    if (stopped) return false;
    if (frames == 0) {
        // Nothing drawn: no file. Without a chosen step the user learns why; other causes were told.
        if (total == 0) Picture_Export_Tell(Program_Text(TEXT_MOVIE_NO_STEP));
        return false;
    }
    std::string rest;
    // Frames of steps that could not be read were left out: the file still ends as a GIF does.
    if (frames < total) rest = ";";
    bool at_close = false;
    const int committed = file.Commit(rest, at_close);
    if (committed != 0) {
        Set_Progress(PROGRESS_CLOSE);
        Show_IOSTAT_File_Error(path, committed, at_close ? IO_Operation::Close : IO_Operation::Write,
                               IO_Purpose::Write);
        return false;
    }
    return every;
}

bool Picture_Export_Run(const char* name, const Picture_Export_Format& format, bool two_d,
                        const std::string& path, char mode, std::int32_t window_id) {
    Export_Frame_Entry entry{name, format.Extension, format.Caption, two_d, true, nullptr};
    entry.Mark_Step_Middle = format.Form == Picture_Export_Form::BMP && two_d;
    bool series_fitted = false;
    entry.Write = [&format, &series_fitted](const std::string& file, std::int32_t, bool single) {
        return Picture_Export_Write_File(format, file, single, series_fitted);
    };
    if (File_Names.Extended_View == 1)
        entry.Survey_Step = [] { Offscreen_Render_Fit(OFFSCREEN_FIT_SCENE_GROW); };
    if (mode != 'W') return Export_Frame_Run(entry, path, mode, window_id);
    if (window_id < 1 || window_id > MDI.nMDI || window_id > MDI.MDI_Table.Count()) return false;
    const Wait_Cursor_Scope wait;

    const std::int64_t width = Export_Picture_Written_Width(File_Names.Picture_Width);
    const std::int64_t height = File_Names.Picture_Height;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width > INT32_MAX || height > INT32_MAX) {
        Picture_Export_Tell(Program_Text(TEXT_PICTURE_TOO_LARGE, size));
        return false;
    }
    if (width > format.Max_Side || height > format.Max_Side) {
        Picture_Export_Tell(Text_Fill(Program_Text(TEXT_PICTURE_SIDE_TOO_LARGE, Language_Index),
                                      {format.Name, size, std::to_string(format.Max_Side)}));
        return false;
    }
    if (Export_Window_Picture_Open(window_id, static_cast<std::int32_t>(width),
                                   static_cast<std::int32_t>(height)) < 1)
        return false;
    const Picture_Export_Open_Scope open;
    const std::int32_t fit = File_Names.Extended_View == 1                        ? OFFSCREEN_FIT_SCENE
                             : File_Names.Image_Size != EXPORT_IMAGE_SIZE_CURRENT ? OFFSCREEN_FIT_ASPECT
                                                                                  : OFFSCREEN_FIT_KEEP;
    Offscreen_Render_Fit(fit);

    const std::int32_t kind = MDI.MDI_Table(window_id).Kind;
    const bool model =
        kind == MDI_KIND_PROJECT || kind == MDI_KIND_WORKSPACE || kind == MDI_KIND_PREPROCESSING;
    if (format.Form == Picture_Export_Form::GIF && !model && File_Names.Step_Select == 11)
        return Picture_Export_Movie(entry, path, window_id, series_fitted);
    return Export_Frame_Run(entry, path, mode, window_id);
}

} // namespace

bool Save_Bmp_Window(const std::string& path, char mode, std::int32_t window_id) {
    return Picture_Export_Run("Save_Bmp_Window", PICTURE_EXPORT_BMP, true, path, mode, window_id);
}
bool Save_Bmp_Window_2(const std::string& path, char mode, std::int32_t window_id) {
    return Picture_Export_Run("Save_Bmp_Window_2", PICTURE_EXPORT_BMP, false, path, mode, window_id);
}
bool Save_Jpg_Window(const std::string& path, char mode, std::int32_t window_id) {
    return Picture_Export_Run("Save_Jpg_Window", PICTURE_EXPORT_JPG, true, path, mode, window_id);
}
bool Save_Jpg_Window_2(const std::string& path, char mode, std::int32_t window_id) {
    return Picture_Export_Run("Save_Jpg_Window_2", PICTURE_EXPORT_JPG, false, path, mode, window_id);
}
bool Save_Gif_Movie(const std::string& path, char mode, std::int32_t window_id) {
    return Picture_Export_Run("Save_Gif_Movie", PICTURE_EXPORT_GIF, true, path, mode, window_id);
}
bool Save_Gif_Window(const std::string& path, char mode, std::int32_t window_id) {
    return Picture_Export_Run("Save_Gif_Window", PICTURE_EXPORT_GIF, false, path, mode, window_id);
}

/*
 * Reads one history series of the result file into the shared PST records and turns the window's
 * graph of it into a JPG file. Html_Report_Picture looks for the result, sets the history code,
 * reads and then hands over to Save_Jpg_Snapshot, which draws, encodes and commits. Reading has to
 * come first, because the graph and the report section written afterwards both use the records it
 * fills.
 */
#include "export/html_report_pictures.h"

#include "base/io_status.h"
#include "export/jpeg_file.h"
#include "export/window_picture.h"
#include "files/project_save.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/window_table.h"
#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"
#include "post/history_2d.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_file.h"
#include "post/q3dsrf_history.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

// PST.Variable with `code` in its high half for as long as it lives, then as it was.
class Html_Variable_Scope {
public:
    // Replaces the high 16 bits and keeps the low ones: code 115 (0x73) over 0x00050002 gives
    // 0x00730002. The work is done unsigned so that a negative old value cannot disturb the
    // masking and shifting.
    explicit Html_Variable_Scope(std::int32_t code) : kept_(PST.Variable) {
        PST.Variable = static_cast<std::int32_t>((static_cast<std::uint32_t>(kept_) & 0xFFFFu) |
                                                 (static_cast<std::uint32_t>(code) << 16));
    }
    ~Html_Variable_Scope() { PST.Variable = kept_; }
    Html_Variable_Scope(const Html_Variable_Scope&) = delete;
    Html_Variable_Scope& operator=(const Html_Variable_Scope&) = delete;

private:
    std::int32_t kept_;
};

bool Html_Regular_File(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file counts; an empty path, a directory
    // or a missing file does not.
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Reads the series of the code from the result file; false when it cannot be opened.
bool Html_Read_Series(const std::string& path, std::int32_t history_code, bool two_d) {
    int error = 0;
    if (two_d) {
        Q2DSRF_Unit unit;
        const bool open = Q2DSRF_Open(path, unit, error) == 1;
        if (open) PST_Read_History_2D(unit, history_code);
        // The unit is closed whether or not it opened. The result says only that the file opened,
        // not that the series had any entries.
        Q2DSRF_Close(unit);
        return open;
    }
    Q3DSRF_Unit unit;
    const bool open = Q3DSRF_Open(path, unit, error) == 1;
    if (open) Q3DSRF_Read_History(unit, history_code);
    Q3DSRF_Close(unit);
    return open;
}

} // namespace

Html_Picture_Outcome Html_Report_Picture(const std::string& picture_path, std::int32_t history_code,
                                         bool two_d, std::int32_t window_id, bool draw) {
    const std::string result = Project_Entry_Path(PROJECT_OPEN_TABLE, PROJECT_RESULT_ENTRY);
    if (!Html_Regular_File(result)) return Html_Picture_Outcome::Not_Made;
    // Has to live until the return: both the reading and the drawing run with the code in place,
    // and the old word comes back only after the snapshot is finished.
    const Html_Variable_Scope variable(history_code);
    // Read even when nothing is to be drawn, because the section after the picture takes its
    // figures from these records.
    const bool read = Html_Read_Series(result, history_code, two_d);
    if (!read || !draw) return Html_Picture_Outcome::Not_Made;
    return Save_Jpg_Snapshot(picture_path, window_id);
}

Html_Picture_Outcome Save_Jpg_Snapshot(const std::string& picture_path, std::int32_t window_id) {
    // Window ids count from 1, so 0 for "no window" ends here without a message. The id must lie
    // within both the window count and the table's own size.
    if (window_id < 1 || window_id > MDI.nMDI || window_id > MDI.MDI_Table.Count())
        return Html_Picture_Outcome::Not_Made;
    File_Names.Picture_Width = HTML_PICTURE_WIDTH;
    File_Names.Picture_Height = HTML_PICTURE_HEIGHT;
    Picture_Buffer picture;
    if (!Export_Window_Picture(window_id, HTML_PICTURE_WIDTH, HTML_PICTURE_HEIGHT, OFFSCREEN_FIT_KEEP,
                               OFFSCREEN_GRAPH, picture))
        return Html_Picture_Outcome::Failed;
    // Opened only once the picture exists, so a failed drawing leaves the file at this path alone.
    Replacing_File file(picture_path);
    if (file.Open_Error() != 0) {
        Show_IOSTAT_File_Error(picture_path, file.Open_Error(), IO_Operation::Open, IO_Purpose::Write);
        return Html_Picture_Outcome::Failed;
    }
    const int status = JPEG_Save_DC(file, 0, picture);
    if (status != 0) {
        // A status of -1 is shown as lack of memory; other non-zero values are passed on as error
        // numbers.
        Show_IOSTAT_File_Error(picture_path, status == -1 ? ENOMEM : status, IO_Operation::Write,
                               IO_Purpose::Write);
        return Html_Picture_Outcome::Failed;
    }
    bool at_close = false;
    // The JPEG writer was given the file itself, so no further text is handed over at the commit.
    // at_close tells whether the message names writing or closing.
    const int committed = file.Commit({}, at_close);
    if (committed != 0) {
        Show_IOSTAT_File_Error(picture_path, committed, at_close ? IO_Operation::Close : IO_Operation::Write,
                               IO_Purpose::Write);
        return Html_Picture_Outcome::Failed;
    }
    return Html_Picture_Outcome::Written;
}

#include "export/html_report.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "export/html_report_page.h"
#include "export/html_report_pictures.h"
#include "export/html_report_sections.h"
#include "export/html_report_texts.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/safe_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace {

using Html_Section_Writer = void (*)(Html_Page&, std::string_view);

// The nine pictures in the order of the page: the progress shown while each is made, its file, the
// history code it draws and the section written after it.
struct Html_Report_Picture_Row {
    int Progress;
    const char* File;
    std::int32_t Code;
    Html_Section_Writer Section;
};

constexpr Html_Report_Picture_Row HTML_REPORT_PICTURES[] = {
    {10, "noel_numb.jpg", 122, Write_Html_Simulation_Result},
    {20, "vol_change.jpg", 121, Write_Html_Volume_Change},
    {30, "load_xx.jpg", 115, Write_Html_Load_XX},
    {40, "load_yy.jpg", 116, Write_Html_Load_YY},
    {50, "load_zz.jpg", 117, Write_Html_Load_ZZ},
    {60, "torque.jpg", 118, Write_Html_Torque},
    {70, "power.jpg", 119, Write_Html_Power},
    {80, "energy.jpg", 120, Write_Html_Energy},
    {90, "time_step.jpg", 123, Write_Html_Time_Step},
};

std::function<void(const std::string&)> Html_Report_Open_Hook;

const Hook_Registration Set_Html_Report_Open_Hook_Registration(
    "Set_Html_Report_Open_Hook", [] { return static_cast<bool>(Html_Report_Open_Hook); },
    [] { Html_Report_Open_Hook = nullptr; });

// The shared picture size as it was before the report, put back when the report ends.
class Html_Picture_Size_Kept {
public:
    Html_Picture_Size_Kept() : width_(File_Names.Picture_Width), height_(File_Names.Picture_Height) {}
    ~Html_Picture_Size_Kept() {
        File_Names.Picture_Width = width_;
        File_Names.Picture_Height = height_;
    }
    Html_Picture_Size_Kept(const Html_Picture_Size_Kept&) = delete;
    Html_Picture_Size_Kept& operator=(const Html_Picture_Size_Kept&) = delete;

private:
    std::int32_t width_, height_;
};

// The history curves the post view holds, put back when the report ends: the pictures read every
// series into the same records, and a graph on screen must go on showing its own curves.
class Html_History_Kept {
public:
    Html_History_Kept()
        : load_(PST.Load_History), torque_(PST.Torque_History), volume_(PST.Volume_History),
          counts_(PST.Node_Element_History),
          steps_(PST.Time_Step_History), curves_{PST.nLoad_Curves, PST.nTorque_Curves, PST.nVolume_Curves,
                                                 PST.nNode_Element_Curves, PST.nTime_Step_Curves} {}
    ~Html_History_Kept() {
        PST.Load_History = std::move(load_);
        PST.Torque_History = std::move(torque_);
        PST.Volume_History = std::move(volume_);
        PST.Node_Element_History = std::move(counts_);
        PST.Time_Step_History = std::move(steps_);
        PST.nLoad_Curves = curves_[0];
        PST.nTorque_Curves = curves_[1];
        PST.nVolume_Curves = curves_[2];
        PST.nNode_Element_Curves = curves_[3];
        PST.nTime_Step_Curves = curves_[4];
    }
    Html_History_Kept(const Html_History_Kept&) = delete;
    Html_History_Kept& operator=(const Html_History_Kept&) = delete;

private:
    PST_Die_History load_, torque_;
    PST_Volume_History volume_;
    PST_Node_Element_History counts_;
    PST_Time_Step_History steps_;
    std::int32_t curves_[5];
};

// The progress of the report, closed however it ends.
class Html_Progress {
public:
    Html_Progress() { Set_Progress(999, "Saving File: HTML..."); }
    ~Html_Progress() { Close(); }
    Html_Progress(const Html_Progress&) = delete;
    Html_Progress& operator=(const Html_Progress&) = delete;
    void Close() {
        if (open_) Set_Progress(PROGRESS_CLOSE);
        open_ = false;
    }

private:
    bool open_ = true;
};

void Html_Tell(Html_Report_Text_Id id, const std::string& path, int error) {
    Hook_Message_Box(Html_Report_Text(id, {path, IO_Failure_Reason(error, IO_Purpose::Write)}),
                     MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

// The picture folder, made when missing; false (told) when it cannot be made or a file stands there.
bool Html_Make_Folder(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0777) == 0) return true;
    int error = errno;
    struct stat st {};
    if (error == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    if (error == EEXIST) error = ENOTDIR;
    Html_Tell(HTML_REPORT_TEXT_FOLDER, folder, error);
    return false;
}

// Removes the pictures an earlier report of this name left; false (told) when one stays.
bool Html_Remove_Old_Pictures(const std::string& folder) {
    for (const Html_Report_Picture_Row& row : HTML_REPORT_PICTURES) {
        const std::string path = folder + "/" + row.File;
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
            Html_Tell(HTML_REPORT_TEXT_OLD_PICTURE, path, errno);
            return false;
        }
    }
    return true;
}

bool Html_Report_Write(const std::string& path, bool two_d, std::int32_t window_id) {
    Replacing_File file(path);
    if (file.Open_Error() != 0) {
        Show_IOSTAT_File_Error(path, file.Open_Error(), IO_Operation::Open, IO_Purpose::Write);
        return false;
    }
    const std::string folder = Html_Picture_Folder(path);
    if (!Html_Make_Folder(folder) || !Html_Remove_Old_Pictures(folder)) return false;

    const Html_Picture_Size_Kept size;
    const Html_History_Kept history;
    Html_Progress progress;
    Html_Page page;
    Write_Html_Head(page);
    Write_Html_Title(page);
    if (two_d)
        Write_Html_Simulation_2D(page);
    else
        Write_Html_Simulation(page);
    bool every = true;
    // After a picture that failed (told) the others are not drawn, so the user is told once; their
    // series are still read for the sections.
    bool draw = true;
    for (const Html_Report_Picture_Row& row : HTML_REPORT_PICTURES) {
        Set_Progress(row.Progress);
        const Html_Picture_Outcome made =
            Html_Report_Picture(folder + "/" + row.File, row.Code, two_d, window_id, draw);
        if (made != Html_Picture_Outcome::Written) every = false;
        if (made == Html_Picture_Outcome::Failed) draw = false;
        row.Section(page, Html_Picture_Reference(path, row.File));
    }
    Set_Progress(100);
    if (two_d)
        Write_Html_Simulation_Information_2D(page);
    else
        Write_Html_Simulation_Information(page);
    Write_Html_Tail(page);

    bool at_close = false;
    const int committed = file.Commit(page.Text, at_close);
    progress.Close();
    if (committed != 0) {
        Show_IOSTAT_File_Error(path, committed, at_close ? IO_Operation::Close : IO_Operation::Write,
                               IO_Purpose::Write);
        return false;
    }
    if (Html_Report_Open_Hook) Html_Report_Open_Hook(path);
    return every;
}

} // namespace

bool Write_Html_Report(const std::string& path, std::int32_t window_id) {
    return Html_Report_Write(path, false, window_id);
}

bool Write_Html_Report_2D(const std::string& path, std::int32_t window_id) {
    return Html_Report_Write(path, true, window_id);
}

bool Save_Html_Report(const std::string& path, char mode, std::int32_t window_id) {
    if (mode != 'W') return false;
    const Wait_Cursor_Scope wait;
    return Write_Html_Report(path, window_id);
}

bool Save_Html_Report_2D(const std::string& path, char mode, std::int32_t window_id) {
    if (mode != 'W') return false;
    const Wait_Cursor_Scope wait;
    return Write_Html_Report_2D(path, window_id);
}

void Set_Html_Report_Open_Hook(std::function<void(const std::string& path)> hook) {
    Html_Report_Open_Hook = std::move(hook);
}

/*
 * Turns an export command into a written file, with one small integer code tying the parts
 * together: it picks the row of dialog texts, the entry of the export name table and the installed
 * writer. The steps pass their state through the global File_Names more than through arguments, so
 * their order matters. The kind, its sign and the name proposal are set first, then the
 * configuration dialog may run, then the save dialog, and only then is the writer looked up and
 * called. A File_Kind of 0 after the save dialog ends the export. The install functions must have
 * filled the writer map before an export can write anything.
 */
#include "app/export_dialog.h"

#include "app/export_config_dialog.h"
#include "app/file_dialogs.h"
#include "app/file_toolbar.h"
#include "app/shell.h"
#include "base/message_box.h"
#include "export/drawing_entries.h"
#include "export/html_report.h"
#include "export/picture_export.h"
#include "export/table_export.h"
#include "gl/facing_flags.h"
#include "model/post_view/export_steps.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/recent_files.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/qt/window_keys.h"
#include "ui/common/desktop_open.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <map>
#include <string>

namespace {

// Keyed by export code. Set_Export_Writer erases a key rather than storing an empty function, so a
// key found here has a callable writer.
std::map<std::int32_t, Export_Writer> Code_Writers;
// While this is not empty, Choose_And_Write takes it before looking at Code_Writers, even for a
// code that has no writer of its own.
Export_Writer Every_Writer;

struct Export_Row {
    std::int32_t Code;
    std::vector<File_Dialog_Filter> Filters;
    // Counted from 1 within Filters: the 2 of the STL row starts the dialog on the binary filter,
    // the second of its two. Export_File_Dialog sets it anew on each call, so the filter chosen
    // last time does not carry over.
    std::int32_t Preselected;
    const char* Title_Format; // the format the save dialog's title names; null: the animated GIF's title
    const char* Extension;
    const char* Status;
    const char* Format; // what the file holds, for the messages
};

// The rows are static, so the returned pointer stays valid for the whole run. A code without a row
// gives null, which both callers test for.
const Export_Row* Row_Of(std::int32_t code) {
    static const Export_Row rows[] = {
        {1,
         {{"BMP Files (*.bmp)", "*.bmp"}},
         1,
         "BMP",
         "bmp",
         "File >> Export >> Image >> BMP",
         "BMP picture"},
        {2,
         {{"JPG Files (*.jpg)", "*.jpg"}},
         1,
         "JPG",
         "jpg",
         "File >> Export >> Image >> JPG",
         "JPG picture"},
        {3,
         {{"GIF Files (*.gif)", "*.gif"}},
         1,
         "GIF",
         "gif",
         "File >> Export >> Image >> GIF",
         "GIF picture"},
        {11,
         {{"GIF Files (*.gif)", "*.gif"}},
         1,
         nullptr,
         "gif",
         "File >> Export >> Movie >> GIF",
         "animated GIF"},
        {16,
         {{"AutoCAD DXF File (*.dxf)", "*.dxf"}},
         1,
         "DXF",
         "dxf",
         "File >> Export >> CAD >> DXF",
         "DXF drawing"},
        {17,
         {{"ASCII STL File (*.stl)", "*.stl"}, {"Binary STL File (*.stl)", "*.stl"}},
         2,
         "STL",
         "stl",
         "File >> Export >> CAD >> STL",
         "STL model"},
        {18, {{"Text File (*.txt)", "*.txt"}}, 1, "TXT", "txt", "File >> Export >> TXT", "TXT table"},
        {19, {{"Tecplot DAT File (*.dat)", "*.dat"}}, 1, "DAT", "dat", "File >> Export >> DAT", "DAT table"},
        {20, {{"Excel CSV File (*.csv)", "*.csv"}}, 1, "CSV", "csv", "File >> Export >> CSV", "CSV table"},
        {21,
         {{"QUELM HTML File (*.htm)", "*.htm"}},
         1,
         "HTML",
         "htm",
         "File >> Export >> HTML",
         "HTML report"},
    };
    for (const Export_Row& row : rows)
        if (row.Code == code) return &row;
    return nullptr;
}

// The export code is itself the index of the entry. The result is a reference into the global
// table, so a change made through it is what the save dialog later proposes.
File_Name_Entry& Export_Entry(std::int32_t code) { return File_Names.Table[FILE_NAME_TABLE_EXPORT][code]; }

// The cast to 16 bits restores the sign that the mask removes: 0xFF8D0000 has the high half
// 0xFF8D, which becomes -115 and not 65421. Callers take the absolute value, so a word of either
// sign names the same variable.
std::int32_t High_Half(std::int32_t word) { return static_cast<std::int16_t>((word >> 16) & 0xFFFF); }

// The range must match the cases of Export_Curve_File_Name: a value accepted here skips the
// configuration dialog and counts on getting a curve name there instead of "step".
bool Shows_History_Curve() {
    const std::int32_t code = std::abs(High_Half(PST.Variable));
    return code >= 115 && code <= 123;
}

// Only a Flag of exactly 1 counts as a set entry; otherwise the proposal is empty.
std::string Set_Entry_Path(const File_Name_Entry& entry) {
    return entry.Flag == 1 ? File_Name_Entry_Path(entry) : std::string();
}

// The active document window's record, 0 when there is none (nothing shown).
std::int32_t Active_Record_Silent() {
    const Window_Key key = Active_Document_Window();
    std::int32_t id = 0;
    // Records count from 1, which leaves 0 free to mean none. The key is tested first so that a
    // record whose hWnd is 0 cannot match when no document window is active. Both limits apply, so
    // the loop stays inside the table even if nMDI is larger than its count.
    if (key != 0)
        for (std::int32_t i = 1; i <= MDI.nMDI && i <= MDI.MDI_Table.Count(); ++i)
            if (MDI.MDI_Table(i).hWnd == key) id = i;
    return id;
}

// The active document window's record, 0 (with the message shown) when there is none.
std::int32_t Active_Record() {
    const std::int32_t id = Active_Record_Silent();
    if (id == 0) {
        MsgBox_Set_Text(MsgBox.Text, "Could Not Find An Active Window");
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
        Show_Message_Box(MsgBox);
    }
    return id;
}

// These kinds get a negative Step_Select and a proposal from the window title; other kinds are
// handled as result windows.
bool Is_Model_Window(std::int32_t kind) {
    return kind == MDI_KIND_PROJECT || kind == MDI_KIND_WORKSPACE || kind == MDI_KIND_PREPROCESSING;
}

// The proposal of a model window: its title from the second character after the first colon.
void Title_Proposal(std::int32_t id, std::int32_t code) {
    File_Name_Entry& entry = Export_Entry(code);
    QWidget* window = Widget_Of(MDI.MDI_Table(id).hWnd);
    // A record without a widget gives an empty title, which has no colon and so clears the entry
    // below. The cut to 260 is made on the QString, before the conversion to UTF-8, so it counts
    // UTF-16 units and not bytes.
    const std::string title = window ? window->windowTitle().left(260).toStdString() : std::string();
    const std::size_t colon = title.find(':');
    if (colon == std::string::npos) {
        File_Name_Entry_Clear(entry);
        return;
    }
    // For "Model: beam" the colon is at 5 and the name starts at 7, giving "beam". When the colon
    // ends the title, colon + 2 is past the end and substr would throw, hence the test; the name
    // is then empty.
    const std::string name = colon + 2 <= title.size() ? title.substr(colon + 2) : std::string();
    File_Name_Entry_Set(entry, name, std::string_view());
}

// Has to run before Dialog_File_Export, which expects the active window's picture size in
// File_Names. Elements 2 and 3 of the viewport are its width and height.
void Viewport_Size(std::int32_t id) {
    File_Names.Picture_Width = MDI.MDI_Table(id).Viewport[2];
    File_Names.Picture_Height = MDI.MDI_Table(id).Viewport[3];
}

// The file dialog, the writer and the recent list; nothing is written when the user cancelled.
void Choose_And_Write(std::int32_t window_kind, std::int32_t window_id) {
    Export_File_Dialog();
    if (File_Names.File_Kind == 0) return;
    const std::int32_t code = File_Names.File_Kind;
    // A reference to the live entry: the name and folder for the recent list are read from it
    // after the writer has returned, while the path is copied before the call.
    const File_Name_Entry& chosen = Export_Entry(code);
    const std::string path = File_Name_Entry_Path(chosen);
    const bool two_d = PRJ_Type_Is_2D(File_Names_Analysis_Kind);
    const auto own = Code_Writers.find(code);
    // The choice mixes stored writers with a temporary, so the result is a copy that the reference
    // keeps alive to the end of the function. Replacing the installed writer during the call
    // therefore does not destroy the one that is running.
    const Export_Writer& writer = Every_Writer                ? Every_Writer
                                  : own != Code_Writers.end() ? own->second
                                                              : Export_Writer();
    const bool written =
        writer ? writer(code, path, two_d, window_kind, window_id) : Export_Not_Available(code, path);
    // Only a file that was written enters the recent list.
    if (written) Recent_File_Add(chosen.Name.View(), chosen.Folder.View());
}

// The export toolbar is disabled while an export dialog is shown, and enabled again however the
// dialog ends.
class Export_Toolbar_Disabled {
public:
    Export_Toolbar_Disabled() {
        if (Toolbar_Export_Open == 1) toolbar_ = Dialog_Toolbar_Export();
        if (toolbar_) toolbar_->setEnabled(false);
    }
    ~Export_Toolbar_Disabled() {
        if (toolbar_) toolbar_->setEnabled(true);
    }
    // A copy would enable the toolbar when it is destroyed, while the first object still needs it
    // disabled.
    Export_Toolbar_Disabled(const Export_Toolbar_Disabled&) = delete;
    Export_Toolbar_Disabled& operator=(const Export_Toolbar_Disabled&) = delete;

private:
    // QPointer turns null when the dialog is deleted. The toolbar may go away while the modal
    // dialogs run, and the destructor then skips it instead of using a dangling pointer.
    QPointer<QDialog> toolbar_;
};

// The export code of a format word: 0 for "AVI+MOVIE" and any word of no export.
std::int32_t Export_Code_Of(std::string_view format) {
    static const struct {
        const char* Word;
        std::int32_t Code;
    } words[] = {{"BMP", 1},  {"JPG", 2},  {"GIF", 3},  {"GIF+MOVIE", 11}, {"DXF", 16},
                 {"STL", 17}, {"TXT", 18}, {"DAT", 19}, {"CSV", 20},       {"HTM", 21}};
    // The match is exact and case-sensitive: "HTM" gives 21, while "HTML" and "bmp" give 0.
    for (const auto& w : words)
        if (format == w.Word) return w.Code;
    return 0;
}

} // namespace

std::string Export_Curve_File_Name(std::int32_t variable_word) {
    // Only the high half counts: 0x00750000 has 117 there and gives "load(zz)", whatever the low
    // half holds. The names carry no extension; the save dialog request sets that separately.
    switch (std::abs(High_Half(variable_word))) {
    case 115:
        return "load(xx)";
    case 116:
        return "load(yy)";
    case 117:
        return "load(zz)";
    case 118:
        return "work(torque)";
    case 119:
        return "work(power)";
    case 120:
        return "work(energy)";
    case 121:
        return "volume_change";
    case 122:
        return "node_element";
    case 123:
        return "time_step";
    default:
        return "step";
    }
}

void Set_Export_Writer(std::int32_t code, Export_Writer writer) {
    if (writer)
        Code_Writers[code] = std::move(writer);
    else
        Code_Writers.erase(code);
}

void Set_Every_Export_Writer(Export_Writer writer) { Every_Writer = std::move(writer); }

namespace {

// An export entry of the frame: (path, mode, window record).
using Export_Frame_Entry_Point = bool (*)(const std::string&, char, std::int32_t);

// The writer of `code`: the 2-D entry for a 2-D analysis, else the 3-D one, with mode 'W'.
void Export_Install_Entries(std::int32_t code, Export_Frame_Entry_Point two_d_entry,
                            Export_Frame_Entry_Point three_d_entry) {
    // The two function pointers are captured by value, so the stored writer depends on nothing
    // local to this call. The code and the window kind are dropped: an entry learns only the path,
    // the mode and the window record.
    Set_Export_Writer(code, [two_d_entry, three_d_entry](std::int32_t, const std::string& path, bool two_d,
                                                         std::int32_t, std::int32_t id) {
        // The entry is picked at each call and not at installation, so one installed writer serves
        // projects of both kinds.
        return (two_d ? two_d_entry : three_d_entry)(path, 'W', id);
    });
}

} // namespace

void Export_Table_Writers_Install() {
    Export_Install_Entries(18, File_QUELM2D_TXT, File_QUELM3D_TXT);
    Export_Install_Entries(19, File_QUELM2D_DAT, File_QUELM3D_DAT);
    Export_Install_Entries(20, File_QUELM2D_CSV, File_QUELM3D_CSV);
    // The call with an empty set hands back a services object. Only its Face_Facing is changed
    // before it is installed again, so its other members go back as they were handed out. Without
    // the second call the empty set would stay in place.
    Export_Frame_Services services = Export_Frame_Set_Services({});
    services.Face_Facing = View_Update_Face_Facing;
    Export_Frame_Set_Services(std::move(services));
}

void Export_Drawing_Writers_Install() {
    Export_Install_Entries(16, File_QUELM2D_DXF, File_QUELM3D_DXF);
    Export_Install_Entries(17, File_QUELM2D_STL, File_QUELM3D_STL);
}

void Export_Picture_Writers_Install() {
    Export_Install_Entries(1, Save_Bmp_Window, Save_Bmp_Window_2);
    Export_Install_Entries(2, Save_Jpg_Window, Save_Jpg_Window_2);
    // The first entry is the 2-D one and the second the 3-D one, whatever their names suggest.
    Export_Install_Entries(3, Save_Gif_Movie, Save_Gif_Window);
    // Codes 3 and 11 share their entries, and the code is not passed on, so the arguments alone do
    // not tell a still picture from a movie. File_Kind and Step_Select still hold 3 or 11 when
    // Show_Dialog_File_Export started the export.
    Export_Install_Entries(11, Save_Gif_Movie, Save_Gif_Window);
}

namespace {

// A written report that no browser opened: the file is there, the user opens it by hand.
const char* const REPORT_NOT_OPENED[5] = {
    "The HTML report was written, but no web browser is set to open it.\r\rThe report is %1\r\rOpen "
    "it in a web browser yourself, or set a default web browser (xdg-settings set default-web-browser "
    "<browser>.desktop) and export the report again.",
    "HTML 报告已写入，但没有设置用于打开它的网页浏览器。\r\r报告：%1\r\r请自行用网页浏览器打开该报告，"
    "或设置默认网页浏览器（xdg-settings set default-web-browser <浏览器>.desktop）后重新导出报告。",
    "HTML 報告已寫入，但沒有設定用來開啟它的網頁瀏覽器。\r\r報告：%1\r\r請自行以網頁瀏覽器開啟該報告，"
    "或設定預設網頁瀏覽器（xdg-settings set default-web-browser <瀏覽器>.desktop）後重新匯出報告。",
    "HTML レポートを書き込みましたが、開く Web ブラウザーが設定されていません。\r\rレポート: %1\r\r"
    "Web ブラウザーでこのレポートを開くか、既定の Web ブラウザーを設定して（xdg-settings set "
    "default-web-browser <ブラウザー>.desktop）レポートをもう一度エクスポートしてください。",
    "HTML 보고서를 썼지만 이를 열 웹 브라우저가 설정되어 있지 않습니다.\r\r보고서: %1\r\r웹 "
    "브라우저에서 이 보고서를 직접 열거나, 기본 웹 브라우저를 설정한 후(xdg-settings set "
    "default-web-browser <브라우저>.desktop) 보고서를 다시 내보내십시오."};

} // namespace

void Export_Report_Writer_Install() {
    // The report draws its pictures from the active document window, whatever window the dialog
    // started from.
    Set_Export_Writer(21, [](std::int32_t, const std::string& path, bool two_d, std::int32_t, std::int32_t) {
        // The HTML export passes 0 as its window, so the record is looked up here, after the save
        // dialog has closed. The silent lookup gives 0 without a message box when no document
        // window is active.
        const std::int32_t window = Active_Record_Silent();
        return two_d ? Save_Html_Report_2D(path, 'W', window) : Save_Html_Report(path, 'W', window);
    });
    Set_Html_Report_Open_Hook([](const std::string& path) {
        // The path is captured by copy, so the callback does not depend on how long the hook's
        // reference argument lives.
        Desktop_Open(path, [path] {
            Log_Write(" Html_Report: no browser opened " + path);
            Hook_Message_Box(Text_Fill(Language_Text(REPORT_NOT_OPENED, Language_Index), {path}),
                             MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION);
        });
    });
}

bool Export_Not_Available(std::int32_t code, const std::string& path) {
    const Export_Row* row = Row_Of(code);
    // A code that has no row still gets a readable message, with the plain word "export" as its
    // format.
    const std::string format = row ? row->Format : "export";
    Log_Write(" Show_Dialog_File_Export: no writer for the " + format + " " + path);
    Hook_Message_Box(Program_Text(TEXT_EXPORT_NOT_AVAILABLE, format) + "\n" + path,
                     MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION);
    // False is what a writer answers on failure, so Choose_And_Write keeps the path out of the
    // recent list.
    return false;
}

void Export_File_Dialog() {
    static std::int32_t remembered_filter = 1;
    const std::int32_t code = File_Names.File_Kind;
    const Export_Row* row = Row_Of(code);
    // An unknown code ends like a cancelled dialog: File_Kind becomes 0 and Choose_And_Write stops
    // before looking for a writer.
    if (!row) {
        File_Names.File_Kind = 0;
        return;
    }
    File_Dialog_Request request;
    request.Save = true;
    request.Filters = row->Filters;
    // The title in the interface language.
    request.Title = row->Title_Format ? Program_Text(TEXT_EXPORT_FILE_TITLE, row->Title_Format)
                                      : Program_Text(TEXT_EXPORT_MOVIE_TITLE);
    request.Default_Extension = row->Extension;
    remembered_filter = row->Preselected;
    request.Filter_Index = remembered_filter;
    request.Flags = FILE_DIALOG_SAVE_FLAGS;

    const File_Name_Entry& entry = Export_Entry(code);
    // The sign carries the origin: a DXF export has Step_Select -16 from a model window and 16
    // from a result window.
    const bool from_model = File_Names.Step_Select < 0;
    std::string proposal;
    // Pictures and STL of a result window are proposed as plain "step". DXF and the tables fall to
    // the default case, where a shown history curve gives its own name.
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 17:
        proposal = from_model ? Set_Entry_Path(entry) : "step";
        break;
    case 11:
        // Step_Select is 11 for a movie, never negative, so the origin is not asked;
        // Show_Dialog_File_Export has prepared the entry beforehand.
        proposal = Set_Entry_Path(entry);
        break;
    case 21:
        // Show_Dialog_File_Export sets this Flag to 0, so through it the proposal comes from the
        // project entry. An entry with Flag 1 is used only when this function is reached another
        // way.
        proposal = entry.Flag == 1 ? File_Name_Entry_Path(entry)
                                   : File_Name_Entry_Path(File_Names.Table[FILE_NAME_TABLE_PROJECT][2]);
        break;
    default:
        proposal = from_model ? Set_Entry_Path(entry) : Export_Curve_File_Name(PST.Variable);
        break;
    }
    Split_Dialog_Path(proposal, request.File_Name, request.Initial_Folder);
    Run_Save_Dialog_For_Entry(FILE_NAME_TABLE_EXPORT, row->Status, request, remembered_filter);
}

void Show_Dialog_File_Export(std::string_view format) {
    // Choose_And_Write decides between the 2-D and 3-D writers from this copy, so it must be set
    // before any path reaches there.
    File_Names_Analysis_Kind = PRJ.Info.Type;
    const std::int32_t code = Export_Code_Of(format);
    if (code == 0) return; // "AVI+MOVIE" and unknown words do nothing
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement and
    // enable the toolbar at once. As a local object it covers every return below, cancelled
    // dialogs included.
    const Export_Toolbar_Disabled disabled;

    // The report is handled before the active window is looked up, so it can start with no
    // document window open. It also skips the configuration dialog.
    if (code == 21) {
        File_Names.File_Kind = 21;
        File_Names.Step_Select = 21;
        File_Name_Entry& entry = Export_Entry(21);
        entry.Name.Clear();
        // Clearing the flag drops the name of an earlier report, so the proposal follows the
        // project that is open now.
        entry.Flag = 0;
        Choose_And_Write(0, 0);
        return;
    }

    // A movie is made of the result steps: the post-processing window comes forward first (made when
    // none is open) and is the window it is made from, whatever window was active.
    if (code == 11) Pst_Open_View();
    const std::int32_t id = Active_Record();
    // Active_Record has already told the user, so the export ends here without a second message.
    if (id == 0) return;
    const std::int32_t kind = MDI.MDI_Table(id).Kind;
    const bool model = Is_Model_Window(kind);
    bool configure = true;

    if (code == 11) {
        File_Names.File_Kind = 11;
        File_Names.Step_Select = 11;
        File_Name_Entry& entry = Export_Entry(11);
        // An entry whose Flag is not 0 is left alone, so a movie name set earlier is proposed
        // again.
        if (entry.Flag == 0) {
            const File_Name_Entry& last = File_Names.Table[FILE_NAME_TABLE_PROJECT][1];
            const std::string name(last.Name.View());
            // Only the last extension is replaced: "beam.v2.prj" has its last dot at 7, keeps
            // "beam.v2." and becomes "beam.v2.gif". A name without a dot, or with its only dot in
            // front as in ".prj", has no usable stem and clears the entry.
            const std::size_t dot = name.rfind('.');
            if (dot != std::string::npos && dot >= 1)
                File_Name_Entry_Set(entry, name.substr(0, dot + 1) + "gif", last.Folder.View());
            else
                File_Name_Entry_Clear(entry);
        }
    } else if (model) {
        File_Names.File_Kind = code;
        File_Names.Step_Select = -code;
        Title_Proposal(id, code);
        // Tables, drawings and models of a model window need no configuration.
        configure = code <= 3;
    } else {
        File_Names.File_Kind = code;
        File_Names.Step_Select = code;
        // Codes 11 and 21 never get here, so the test leaves 16, 18, 19 and 20. A TXT export with
        // variable 123 shown goes straight to the save dialog with "time_step" proposed, while STL
        // is still configured.
        if (code != 17 && code >= 16 && Shows_History_Curve()) {
            File_Name_Entry& entry = Export_Entry(code);
            entry.Name.Clear();
            entry.Flag = 0;
            configure = false;
        }
    }
    if (configure) {
        Viewport_Size(id);
        // Cancelling the configuration ends the export before the save dialog opens, so no writer
        // runs and the recent list stays as it is.
        if (!Dialog_File_Export()) return;
    }
    Choose_And_Write(kind, id);
}

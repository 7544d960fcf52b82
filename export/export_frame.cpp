#include "export/export_frame.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "files/formatted_file.h"
#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "model/shell/file_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/safe_file.h"
#include "post/post_legend.h"
#include "post/post_step_data.h"
#include "post/q2dsrf_entry.h"
#include "post/q3dsrf_entry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

Export_Frame_Services Export_Frame_Installed;

// The share of the progress the file being written may fill (Export_Frame_File_Share).
int Export_Frame_Share_First = 0, Export_Frame_Share_Last = 0;

// Gives the file written while it lives the percentages first .. last, none afterwards.
struct Export_Frame_Share_Scope {
    Export_Frame_Share_Scope(int first, int last) {
        Export_Frame_Share_First = first;
        Export_Frame_Share_Last = last;
    }
    ~Export_Frame_Share_Scope() { Export_Frame_Share_First = Export_Frame_Share_Last = 0; }
    Export_Frame_Share_Scope(const Export_Frame_Share_Scope&) = delete;
    Export_Frame_Share_Scope& operator=(const Export_Frame_Share_Scope&) = delete;
};

const Hook_Registration Export_Frame_Set_Services_Registration(
    "Export_Frame_Set_Services", [] { return static_cast<bool>(Export_Frame_Installed.Face_Facing); },
    [] { Export_Frame_Installed = {}; });

const char* const EXPORT_FRAME_SKIPPED_TEXT[5] = {
    "These result steps could not be read; no file was written for them: %1",
    "无法读取以下结果步，未为其写入文件：%1",
    "無法讀取以下結果步，未為其寫入檔案：%1",
    "次の結果ステップは読み込めなかったため、ファイルを書き込んでいません：%1",
    "다음 결과 스텝을 읽을 수 없어 파일을 쓰지 않았습니다: %1",
};

// What an export that holds nothing lacks, by Export_Nothing.
const char* const EXPORT_FRAME_NOTHING_TEXT[3][5] = {
    {
        "There is nothing to write: the history curve shown holds no points. The file was not written:\r%1",
        "没有可写入的内容：显示的历程曲线中没有数据点。未写入文件：\r%1",
        "沒有可寫入的內容：顯示的歷程曲線中沒有資料點。未寫入檔案：\r%1",
        "書き込む内容がありません。表示中の履歴曲線に点がありません。ファイルは書き込まれていません：\r%1",
        "쓸 내용이 없습니다. 표시된 이력 곡선에 점이 없습니다. 파일을 쓰지 않았습니다:\r%1",
    },
    {
        "There is nothing to write: the section cut keeps no facet of the bodies shown. The file was not "
        "written:\r%1",
        "没有可写入的内容：截面切割后，显示的实体没有保留任何面片。未写入文件：\r%1",
        "沒有可寫入的內容：截面切割後，顯示的實體沒有保留任何面片。未寫入檔案：\r%1",
        "書き込む内容がありません。断面で切断すると、表示中のソリッドにファセットが残りません。ファイルは書き"
        "込まれていません：\r%1",
        "쓸 내용이 없습니다. 단면으로 자르면 표시된 솔리드에 남는 패싯이 없습니다. 파일을 쓰지 "
        "않았습니다:\r%1",
    },
    {
        "There is nothing to write: the window shows no body with a facet. The file was not written:\r%1",
        "没有可写入的内容：窗口中没有带面片的实体。未写入文件：\r%1",
        "沒有可寫入的內容：視窗中沒有帶面片的實體。未寫入檔案：\r%1",
        "書き込む内容がありません。ウィンドウにファセットのあるソリッドがありません。ファイルは書き込まれてい"
        "ません"
        "：\r%1",
        "쓸 내용이 없습니다. 창에 패싯이 있는 솔리드가 없습니다. 파일을 쓰지 않았습니다:\r%1",
    },
};

// A number in at least `digits` digits with leading zeros (wider when it needs more).
std::string Export_Frame_Digits(long long number, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", digits, number);
    return text;
}

// The history code of the shown curve (115 to 123), else 0.
std::int32_t Export_Frame_History_Shown() {
    const std::int32_t code = std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
    return code >= 115 && code <= 123 ? code : 0;
}

// Tells a file that could not be written, the progress dialog closed first; false.
bool Export_Frame_File_Failed(const std::string& name, int error, IO_Operation operation) {
    Set_Progress(PROGRESS_CLOSE);
    Show_IOSTAT_File_Error(name, error, operation, IO_Purpose::Write);
    return false;
}

// Makes entry `i` current and reads it with the step's bodies (a negative field code).
void Export_Frame_Read_Entry(std::int32_t i, const Export_Frame_Entry& entry) {
    PST.Step.Current = i;
    const std::int16_t low = Model_Word_Low(PST.Variable);
    const std::int16_t negative = static_cast<std::int16_t>(low > 0 ? -low : low);
    PST.Variable = Model_Word(negative, Model_Word_High(PST.Variable));
    const std::string path(PST.File.View());
    if (Export_Frame_Installed.Read_Step)
        Export_Frame_Installed.Read_Step(path, entry.Two_D);
    else if (entry.Two_D)
        Read_QUELM2D_Q2DSRF(path, "R");
    else
        Read_QUELM3D_Q3DSRF(path, "R");
}

// Whether the records hold entry `i` after its read: a failed read leaves the step without bodies
// (or the whole step list gone when the file could not be opened).
bool Export_Frame_Entry_Held(std::int32_t i) {
    return PST.Step.nStep >= i && PST.Step.Current == i && PST.nWPCS + PST.nUDIE + PST.nLDIE > 0;
}

// The display data of the post view, rebuilt from the records as they are.
void Export_Frame_Rebuild_Display(std::int32_t window_id) {
    Pst_Variable_Class();
    Pst_Step_Flow_Lines();
    Pst_Step_Flow_Surfaces();
    Pst_Step_Contour_Lines();
    Pst_Step_ISO_Surfaces();
    CUT_Update_Sections(0, 'C');
    if (Export_Frame_Installed.Face_Facing) Export_Frame_Installed.Face_Facing(window_id);
}

// One chosen entry of the step directory and the file it gets.
struct Export_Frame_Step {
    std::int32_t Entry;
    std::int32_t Number;
    std::string Name;
};

bool Export_Frame_Per_Step(const std::string& path, const Export_Frame_Entry& entry, std::int32_t window_id) {
    Set_Progress(999, entry.Caption);
    const std::int32_t n = PST.Step.nStep;
    const Array_I4& flags = File_Names.Step_Flag;
    const Array_I4& numbers = PST.Step.Step_Number;
    std::vector<Export_Frame_Step> chosen;
    for (std::int32_t i = 1; i <= n; ++i)
        if (i >= flags.Lower() && i <= flags.Upper() && flags(i) != 0)
            chosen.push_back(
                {i, i >= numbers.Lower() && i <= numbers.Upper() ? numbers(i) : 0, std::string()});
    const std::int32_t c = static_cast<std::int32_t>(chosen.size());
    const std::int32_t shown = PST.Step.Current;

    // Every name is known before anything is read: a name too long is refused at once.
    for (Export_Frame_Step& step : chosen) {
        step.Name = entry.One_File ? path : Export_Step_File_Name(path, step.Number, c, entry.Extension);
        if (step.Name.size() > EXPORT_PATH_MAX)
            return Export_Frame_File_Failed(step.Name, ENAMETOOLONG, IO_Operation::Open);
    }

    // The step shown before, read again when the records hold another one; then the display data.
    const auto put_back = [&] {
        Set_Progress(PROGRESS_CLOSE);
        if (PST.Step.Current != shown && shown >= 1 && shown <= PST.Step.nStep)
            Export_Frame_Read_Entry(shown, entry);
        Export_Frame_Rebuild_Display(window_id);
    };
    bool whole = c > 0;
    std::string skipped;
    {
        const Busy_Mark busy;
        try {
            if (entry.Survey_Step)
                for (const Export_Frame_Step& step : chosen) {
                    if (step.Entry != PST.Step.Current) Export_Frame_Read_Entry(step.Entry, entry);
                    if (Export_Frame_Entry_Held(step.Entry)) entry.Survey_Step();
                }
            for (std::int32_t k = 1; k <= c; ++k) {
                const Export_Frame_Step& step = chosen[static_cast<std::size_t>(k - 1)];
                Set_Progress(888, std::string(entry.Caption) + " " + Export_Frame_Digits(k, 3) + "/" +
                                      Export_Frame_Digits(c, 3));
                // Below 1 the call would caption the dialog with the empty text instead.
                const int middle = static_cast<int>(100LL * (2 * k - 1) / (2LL * c));
                if (entry.Mark_Step_Middle && middle >= 1) Set_Progress(middle);
                // The survey left its last step in the records without that step's display data.
                if (step.Entry != PST.Step.Current || entry.Survey_Step) {
                    Export_Frame_Read_Entry(step.Entry, entry);
                    if (!Export_Frame_Entry_Held(step.Entry)) {
                        Log_Write(std::string(" ") + entry.Name + ": step " + std::to_string(step.Number) +
                                  " not read, not exported");
                        skipped += (skipped.empty() ? "" : ", ") + std::to_string(step.Number);
                        whole = false;
                        if (PST.Step.nStep < n) break; // the step list went with the file
                        continue;
                    }
                    if (entry.Refresh_Each_Step) Export_Frame_Rebuild_Display(window_id);
                }
                const Export_Frame_Share_Scope share(static_cast<int>(100LL * (k - 1) / c),
                                                     static_cast<int>(100LL * k / c));
                if (!entry.Write(step.Name, window_id, false)) {
                    whole = false;
                    break;
                }
                Set_Progress(static_cast<int>(100LL * k / c));
            }
        } catch (...) {
            // An internal check stopped the export: the shown step is still put back before the
            // operation's entry point tells the user.
            put_back();
            throw;
        }
        put_back();
    }
    if (!skipped.empty())
        Hook_Message_Box(Text_Fill(Language_Text(EXPORT_FRAME_SKIPPED_TEXT, Language_Index), {skipped}),
                         MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    return whole;
}

} // namespace

bool Export_Write_Replacing(const std::string& name, const char* caption,
                            const std::function<int(Replacing_File&)>& fill) {
    if (name.size() > EXPORT_PATH_MAX)
        return Export_Frame_File_Failed(name, ENAMETOOLONG, IO_Operation::Open);
    Replacing_File file(name);
    if (file.Open_Error() != 0) return Export_Frame_File_Failed(name, file.Open_Error(), IO_Operation::Open);
    if (caption) Set_Progress(999, caption);
    const int written = fill(file);
    bool at_close = false;
    const int committed = written == 0 ? file.Commit(std::string_view(), at_close) : 0;
    if (written == 0 && committed == 0) return true;
    if (written == EXPORT_WRITE_TOLD) return false;
    return Export_Frame_File_Failed(name, written != 0 ? written : committed,
                                    written == 0 && at_close ? IO_Operation::Close : IO_Operation::Write);
}

int Export_Tell_Not_Finite(const std::string& name, std::string_view word, long long row,
                           std::string_view item, std::string_view field, std::string_view found) {
    Set_Progress(PROGRESS_CLOSE);
    const File_Kind kind{word, "", false, false};
    const std::string detail =
        File_Field_Text(item, field, File_Expect_Text(FILE_EXPECT_FINITE_NUMBER), found);
    Log_Write(" " + std::string(word) + " file is illegal : " + name + " Check on " + std::to_string(row) +
              " row: " + detail);
    const std::string text = File_Illegal_Message(kind, name, static_cast<std::int32_t>(row), detail);
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_TASKMODAL | MB_ICONERROR);
    return EXPORT_WRITE_TOLD;
}

int Export_Tell_Nothing_To_Write(const std::string& name, Export_Nothing what) {
    Set_Progress(PROGRESS_CLOSE);
    Log_Write(" nothing to write, not written : " + name);
    const std::size_t kind = static_cast<std::size_t>(what);
    Hook_Message_Box(Text_Fill(Language_Text(EXPORT_FRAME_NOTHING_TEXT[kind], Language_Index), {name}),
                     MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    return EXPORT_WRITE_TOLD;
}

bool Export_Write_Table_File(const std::string& name, const char* caption, std::string_view word,
                             const std::function<Export_Held(Table_Sink&)>& fill) {
    return Export_Write_Replacing(name, caption, [&](Replacing_File& file) {
        Table_Sink sink([&file](std::string_view chunk) { return file.Write(chunk); });
        const Export_Held held = fill(sink);
        const int error = sink.Flush();
        if (sink.Refused_Line() != 0)
            return Export_Tell_Not_Finite(name, word, sink.Refused_Line(), sink.Refused_Item(),
                                          sink.Refused_Field(), sink.Refused_Found());
        if (error == 0 && !held.Anything) return Export_Tell_Nothing_To_Write(name, held.Lacking);
        return error;
    });
}

bool Export_Frame_Run(const Export_Frame_Entry& entry, const std::string& path, char mode,
                      std::int32_t window_id) {
    const Wait_Cursor_Scope wait;
    if (mode == 'R') {
        // One list-directed line: a blank, then the entry's label.
        Log_Write(" " + std::string(entry.Name) + "-R");
        return false;
    }
    if (mode != 'W') return false;
    if (window_id < 1 || window_id > MDI.nMDI || window_id > MDI.MDI_Table.Count()) return false;
    const std::int32_t kind = MDI.MDI_Table(window_id).Kind;
    const bool model =
        kind == MDI_KIND_PROJECT || kind == MDI_KIND_WORKSPACE || kind == MDI_KIND_PREPROCESSING;
    const std::int32_t curve = entry.Curve_Once ? Export_Frame_History_Shown() : 0;
    if (model || curve != 0) {
        // A curve the user asked for that holds nothing is no file in any format: the old one stays.
        // A window of another kind holds no curve of its own and gets its empty file.
        if (!model && kind == MDI_KIND_POSTPROCESSING && PST_History_Points(curve) == 0) {
            Export_Tell_Nothing_To_Write(path, Export_Nothing::History_Curve);
            return false;
        }
        const Export_Frame_Share_Scope share(0, 100);
        if (!entry.Write(path, window_id, true)) return false;
        Set_Progress(PROGRESS_CLOSE);
        return true;
    }
    return Export_Frame_Per_Step(path, entry, window_id);
}

std::string Export_Step_File_Name(const std::string& path, std::int32_t step_number, std::int32_t chosen,
                                  const char* extension) {
    if (chosen == 1) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // A dot in a folder, or one that opens the file name, is no extension.
    const std::size_t stem = dot != std::string::npos && dot > name_start ? dot : path.size();
    const long long number = step_number;
    const std::string digits =
        number < 0 ? "-" + Export_Frame_Digits(-number, 6) : Export_Frame_Digits(number, 6);
    return path.substr(0, stem) + "_" + digits + extension;
}

Export_Frame_Services Export_Frame_Set_Services(Export_Frame_Services services) {
    return std::exchange(Export_Frame_Installed, std::move(services));
}

void Export_Frame_File_Share(int& first, int& last) {
    first = Export_Frame_Share_First;
    last = Export_Frame_Share_Last;
}

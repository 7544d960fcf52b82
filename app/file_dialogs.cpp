/*
 * Asks the user for file paths and hands the choice back without reading or writing the files.
 * Run_File_Dialog translates the filter labels of a request, passes it to the installed runner or
 * to Qt_File_Dialog, and checks the length of the answer. Run_Save_Dialog_For_Entry wraps that for
 * dialogs tied to the File_Names tables and needs File_Names.File_Kind set beforehand; the plain
 * wrappers go through Run_Plain and work on their caller's variables instead. An answer without
 * paths is a cancel when its Error is 0 and a failure otherwise, which both routes report through
 * Show_File_Dialog_Error.
 */
#include "app/file_dialogs.h"

#include "app/frame_window.h"
#include "app/shell.h"
#include "base/message_box.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "ui/common/file_dialog_size.h"

#include <QDir>
#include <QFileDialog>
#include <QStringList>

namespace {

// Empty until Set_File_Dialog_Runner fills it. Run_File_Dialog tests it at each call, so a change
// takes effect with the next dialog.
File_Dialog_Runner File_Dialogs_Runner;

// The two tables that share File_Names.Export_Folder: a choice in either one moves the start
// folder of both.
bool Export_Table(int table) { return table == FILE_NAME_TABLE_EXPORT || table == FILE_NAME_TABLE_MODEL_OUT; }

// Where a save dialog whose proposal names no folder opens: in the project's folder (a new project
// keeps the one of the project closed before it until its first save), or, when there is none, in
// the folder the program was started in; never where another dialog (a library folder's browser)
// was last left.
std::string Project_Start_Folder() {
    const std::string_view project = PRJ.Info.File_Folder.View();
    // currentPath() is the working directory at the moment of the call, so it is the start folder
    // only as long as nothing changes that directory while the program runs.
    return project.empty() ? QDir::currentPath().toStdString() : std::string(project);
}

// The file dialogs' texts in the five languages (English, Chinese simplified and traditional,
// Japanese, Korean), keyed by the English text: the filter labels of every dialog of the program
// (their patterns and the names of formats and products kept), the failure texts and the library
// dialogs' titles.
constexpr const char* FILE_DIALOG_TEXTS[][5] = {
    {"Project Files (*.q2dprj;*.q3dprj)", "工程文件 (*.q2dprj;*.q3dprj)", "工程文檔 (*.q2dprj;*.q3dprj)",
     "プロジェクトファイル (*.q2dprj;*.q3dprj)", "프로젝트 파일 (*.q2dprj;*.q3dprj)"},
    {"Project Files (*.q2dprj)", "工程文件 (*.q2dprj)", "工程文檔 (*.q2dprj)",
     "プロジェクトファイル (*.q2dprj)", "프로젝트 파일 (*.q2dprj)"},
    {"Project Files (*.q3dprj)", "工程文件 (*.q3dprj)", "工程文檔 (*.q3dprj)",
     "プロジェクトファイル (*.q3dprj)", "프로젝트 파일 (*.q3dprj)"},
    {"Simulation Files (*.q2dsrf;*.q3dsrf)", "解析文件 (*.q2dsrf;*.q3dsrf)", "解析文檔 (*.q2dsrf;*.q3dsrf)",
     "解析ファイル (*.q2dsrf;*.q3dsrf)", "해석 파일 (*.q2dsrf;*.q3dsrf)"},
    {"Die Analysis Files (*.e2ddrf;*.e3ddrf)", "模具结构分析文件 (*.e2ddrf;*.e3ddrf)",
     "模具結構分析文檔 (*.e2ddrf;*.e3ddrf)", "金型構造解析ファイル (*.e2ddrf;*.e3ddrf)",
     "금형 구조해석 파일 (*.e2ddrf;*.e3ddrf)"},
    {"Spring Back Files (*.e2dsrf;*.e3dsrf)", "回弹文件 (*.e2dsrf;*.e3dsrf)", "回彈文檔 (*.e2dsrf;*.e3dsrf)",
     "スプリングバックファイル (*.e2dsrf;*.e3dsrf)", "스프링백 파일 (*.e2dsrf;*.e3dsrf)"},
    {"Sterolithography Files (*.stl)", "STL 文件 (*.stl)", "STL 文檔 (*.stl)", "STL ファイル (*.stl)",
     "STL 파일 (*.stl)"},
    {"Stereo Lithography File (*.stl)", "STL 文件 (*.stl)", "STL 文檔 (*.stl)", "STL ファイル (*.stl)",
     "STL 파일 (*.stl)"},
    {"ASCII STL File (*.stl)", "ASCII STL 文件 (*.stl)", "ASCII STL 文檔 (*.stl)",
     "ASCII STL ファイル (*.stl)", "ASCII STL 파일 (*.stl)"},
    {"Binary STL File (*.stl)", "二进制 STL 文件 (*.stl)", "二進制 STL 文檔 (*.stl)",
     "バイナリ STL ファイル (*.stl)", "바이너리 STL 파일 (*.stl)"},
    {"AutoCAD DXF Files (*.dxf)", "AutoCAD DXF 文件 (*.dxf)", "AutoCAD DXF 文檔 (*.dxf)",
     "AutoCAD DXF ファイル (*.dxf)", "AutoCAD DXF 파일 (*.dxf)"},
    {"AutoCAD DXF File (*.dxf)", "AutoCAD DXF 文件 (*.dxf)", "AutoCAD DXF 文檔 (*.dxf)",
     "AutoCAD DXF ファイル (*.dxf)", "AutoCAD DXF 파일 (*.dxf)"},
    {"Bulk Data File (*.bdf)", "批量数据文件 (*.bdf)", "批量數據文檔 (*.bdf)", "バルクデータファイル (*.bdf)",
     "벌크 데이터 파일 (*.bdf)"},
    {"Simulation Result File (*.q2dsrf;*.q3dsrf)", "解析结果文件 (*.q2dsrf;*.q3dsrf)",
     "解析結果文檔 (*.q2dsrf;*.q3dsrf)", "解析結果ファイル (*.q2dsrf;*.q3dsrf)",
     "해석결과 파일 (*.q2dsrf;*.q3dsrf)"},
    {"BMP Files (*.bmp)", "BMP 文件 (*.bmp)", "BMP 文檔 (*.bmp)", "BMP ファイル (*.bmp)", "BMP 파일 (*.bmp)"},
    {"JPG Files (*.jpg)", "JPG 文件 (*.jpg)", "JPG 文檔 (*.jpg)", "JPG ファイル (*.jpg)", "JPG 파일 (*.jpg)"},
    {"GIF Files (*.gif)", "GIF 文件 (*.gif)", "GIF 文檔 (*.gif)", "GIF ファイル (*.gif)", "GIF 파일 (*.gif)"},
    {"Text File (*.txt)", "文本文件 (*.txt)", "文本文檔 (*.txt)", "テキストファイル (*.txt)",
     "텍스트 파일 (*.txt)"},
    {"Tecplot DAT File (*.dat)", "Tecplot DAT 文件 (*.dat)", "Tecplot DAT 文檔 (*.dat)",
     "Tecplot DAT ファイル (*.dat)", "Tecplot DAT 파일 (*.dat)"},
    {"Excel CSV File (*.csv)", "Excel CSV 文件 (*.csv)", "Excel CSV 文檔 (*.csv)",
     "Excel CSV ファイル (*.csv)", "Excel CSV 파일 (*.csv)"},
    {"QUELM HTML File (*.htm)", "QUELM HTML 文件 (*.htm)", "QUELM HTML 文檔 (*.htm)",
     "QUELM HTML ファイル (*.htm)", "QUELM HTML 파일 (*.htm)"},
    {"Material Library Files (*.q3dlib)", "工件特性库文件 (*.q3dlib)", "工件特性庫文檔 (*.q3dlib)",
     "材料物性値ライブラリファイル (*.q3dlib)", "재료물성치 라이브러리 파일 (*.q3dlib)"},
    {"Friction Library Files (*.q3dlib)", "摩擦库文件 (*.q3dlib)", "摩擦庫文檔 (*.q3dlib)",
     "摩擦ライブラリファイル (*.q3dlib)", "마찰 라이브러리 파일 (*.q3dlib)"},
    {"Press Library Files (*.q3dlib)", "压力机库文件 (*.q3dlib)", "壓力機庫文檔 (*.q3dlib)",
     "プレスライブラリファイル (*.q3dlib)", "프레스 라이브러리 파일 (*.q3dlib)"},
    {"HeatWPCS Library Files (*.q3dlib)", "热 -> 工件 库文件 (*.q3dlib)", "熱 -> 工件 庫文檔 (*.q3dlib)",
     "熱 -> 素材 ライブラリファイル (*.q3dlib)", "열 -> 소재 라이브러리 파일 (*.q3dlib)"},
    {"HeatDIES Library Files (*.q3dlib)", "热 -> 模具 库文件 (*.q3dlib)", "熱 -> 模具 庫文檔 (*.q3dlib)",
     "熱 -> 金型 ライブラリファイル (*.q3dlib)", "열 -> 금형 라이브러리 파일 (*.q3dlib)"},
    {"TypeDIES Library Files (*.q3dlib)", "模具类型库文件 (*.q3dlib)", "模具類型庫文檔 (*.q3dlib)",
     "金型タイプライブラリファイル (*.q3dlib)", "금형속성 라이브러리 파일 (*.q3dlib)"},
    // The library dialogs' titles name the kind in the words of the library menus.
    {"Material", "工件特性", "工件特性", "材料物性値", "재료물성치"},
    {"Friction", "摩擦", "摩擦", "摩擦", "마찰"},
    {"Press", "压力机", "壓力機", "プレス", "프레스"},
    {"HeatWPCS", "热 -> 工件", "熱 -> 工件", "熱 -> 素材", "열 -> 소재"},
    {"HeatDIES", "热 -> 模具", "熱 -> 模具", "熱 -> 金型", "열 -> 금형"},
    {"TypeDIES", "模具类型", "模具類型", "金型タイプ", "금형속성"},
    {"From Library: %1", "从库提取: %1", "從庫提取: %1", "ライブラリから: %1", "라이브러리에서 가져오기: %1"},
    // Failures of the dialog itself.
    {"The dialog box could not be set up: its request is not valid.", "无法设置对话框: 其请求无效。",
     "無法設定對話框: 其請求無效。", "ダイアログボックスを設定できません: 要求が無効です。",
     "대화 상자를 설정할 수 없습니다: 요청이 잘못되었습니다."},
    {"The dialog box could not be initialised.", "无法初始化对话框。", "無法初始化對話框。",
     "ダイアログボックスを初期化できません。", "대화 상자를 초기화할 수 없습니다."},
    {"The dialog box could not load a string.", "对话框无法加载字符串。", "對話框無法載入字串。",
     "ダイアログボックスが文字列を読み込めません。", "대화 상자가 문자열을 불러올 수 없습니다."},
    {"The dialog box could not load a resource.", "对话框无法加载资源。", "對話框無法載入資源。",
     "ダイアログボックスがリソースを読み込めません。", "대화 상자가 리소스를 불러올 수 없습니다."},
    {"The file dialog could not be set up: not enough memory.", "无法设置文件对话框: 内存不足。",
     "無法設定文檔對話框: 記憶體不足。", "ファイルダイアログを設定できません: メモリが足りません。",
     "파일 대화 상자를 설정할 수 없습니다: 메모리가 부족합니다."},
    {"A file name is not valid.", "文件名无效。", "文檔名無效。", "ファイル名が無効です。",
     "파일 이름이 잘못되었습니다."},
    {"The buffer for the file names is too small.", "存放文件名的缓冲区太小。", "存放文檔名的緩衝區太小。",
     "ファイル名のバッファが小さすぎます。", "파일 이름 버퍼가 너무 작습니다."},
    {"Please, disable visual themes.", "请关闭视觉主题。", "請關閉視覺主題。",
     "ビジュアルテーマを無効にしてください。", "시각 테마를 해제하십시오."},
};

// The request as the user meets it: each filter label in the interface language.
File_Dialog_Request Shown_Request(const File_Dialog_Request& request) {
    // Works on a copy, so the caller's request keeps its English labels, which are the keys of the
    // text table. The order of the filters stays the same, so a 1-based Filter_Index means the
    // same filter in both requests.
    File_Dialog_Request shown = request;
    for (File_Dialog_Filter& filter : shown.Filters) filter.Label = File_Dialog_Text(filter.Label);
    return shown;
}

// Builds the toolkit's form of one filter. Label "Project Files (*.q2dprj;*.q3dprj)" with pattern
// "*.q2dprj;*.q3dprj" gives "Project Files (*.q2dprj;*.q3dprj) (*.q2dprj *.q3dprj)".
QString Qt_Filter(const File_Dialog_Filter& filter) {
    // The toolkit reads the patterns from the last parentheses, in its own form (separated by blanks),
    // and with their details hidden shows what comes before them: the label as it stands, its own
    // "(*.q2dprj;*.q3dprj)" included.
    QString patterns = QString::fromStdString(filter.Pattern);
    // The label is appended after this step and keeps its semicolons; only the pattern copy is
    // rewritten.
    patterns.replace(';', ' ');
    return QString::fromStdString(filter.Label) + " (" + patterns + ")";
}

// The 1-based filter of a filter text the toolkit hands back (the chosen one, or one the user has just
// picked); 0 when it names none. With the patterns hidden the toolkit gives the label as its list
// shows it (blanks simplified), without them the whole filter: both name the filter.
std::int32_t Filter_Index_Of(const File_Dialog_Request& request, const QStringList& filters,
                             const QString& text) {
    // Simplifying both sides lets a label with doubled or trailing blanks still match its shown
    // form. The search stops at the first hit, so of two filters with the same label the earlier
    // one is reported.
    const QString shown = text.simplified();
    for (qsizetype i = 0; i < filters.size(); ++i)
        if (text == filters[i] ||
            shown == QString::fromStdString(request.Filters[static_cast<std::size_t>(i)].Label).simplified())
            return static_cast<std::int32_t>(i) + 1;
    return 0;
}

// The extension a name typed without one gets under filter `index` (1-based): the filter's own when
// its first pattern names one ("*.bdf"), else the request's default extension.
QString Filter_Extension(const File_Dialog_Request& request, std::int32_t index) {
    // Index 0, which Filter_Index_Of gives for an unknown text, fails this test and falls through
    // to the default extension, as does an index past the end.
    if (index >= 1 && index <= static_cast<std::int32_t>(request.Filters.size())) {
        const std::string& pattern = request.Filters[static_cast<std::size_t>(index - 1)].Pattern;
        // Without a semicolon find() gives npos and substr() takes the whole pattern.
        // "*.q2dprj;*.q3dprj" is cut to "*.q2dprj" and yields "q2dprj". "*.*" has a wildcard after
        // its dot and names no extension, so the default is used.
        const std::string first = pattern.substr(0, pattern.find(';'));
        if (first.size() > 2 && first.compare(0, 2, "*.") == 0 &&
            first.find_first_of("*?[", 2) == std::string::npos)
            return QString::fromStdString(first.substr(2));
    }
    return QString::fromStdString(request.Default_Extension);
}

// The runner used when none is installed. It blocks in exec() until the user is done. A cancel
// returns the default answer, with no paths and Error 0; this function itself sets no error code.
// Of the request's flags it reads OFN_ALLOWMULTISELECT, for open dialogs, and OFN_OVERWRITEPROMPT;
// the other flags change nothing here.
File_Dialog_Answer Qt_File_Dialog(const File_Dialog_Request& request) {
    QWidget* owner = request.Owner ? request.Owner : static_cast<QWidget*>(Frame());
    QFileDialog dialog(owner, QString::fromStdString(request.Title),
                       QString::fromStdString(request.Initial_Folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // With the details hidden the toolkit drops the last parentheses from its list. Without this
    // option each filter would show its patterns twice, because the labels carry them already.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.Save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else
        dialog.setFileMode((request.Flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                                  : QFileDialog::ExistingFile);
    // The toolkit asks before overwriting by default, so the flag's absence is what has to be
    // turned into an option.
    if (!(request.Flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList filters;
    for (const File_Dialog_Filter& f : request.Filters) filters << Qt_Filter(f);
    dialog.setNameFilters(filters);
    // A Filter_Index outside 1 to the number of filters selects nothing, and the toolkit's own
    // first choice stands. The name filters must be set before one of them can be selected.
    if (request.Filter_Index >= 1 && request.Filter_Index <= filters.size())
        dialog.selectNameFilter(filters[request.Filter_Index - 1]);
    if (!request.Default_Extension.empty())
        dialog.setDefaultSuffix(QString::fromStdString(request.Default_Extension));
    // A name saved without an extension gets the one of the file type the user picked, so that a
    // Bulk Data file is not named .stl.
    if (request.Save && !request.Default_Extension.empty())
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            // The slot holds request, filters and dialog by reference, which works because exec()
            // runs inside this function while all three still exist. Until the signal arrives the
            // suffix is the Default_Extension set above. Picking "Bulk Data File (*.bdf)" changes
            // it to "bdf"; picking a filter without a usable extension puts the default back.
            dialog.setDefaultSuffix(Filter_Extension(request, Filter_Index_Of(request, filters, filter)));
        });
    if (!request.File_Name.empty()) dialog.selectFile(QString::fromStdString(request.File_Name));
    File_Dialog_Fit(dialog);

    File_Dialog_Answer answer;
    if (dialog.exec() != QDialog::Accepted) return answer;
    for (const QString& path : dialog.selectedFiles()) answer.Paths.push_back(path.toStdString());
    answer.Filter_Index = Filter_Index_Of(request, filters, dialog.selectedNameFilter());
    // When the toolkit's text matches no filter, the caller gets back the index it asked for, so
    // that a remembered filter does not become 0.
    if (answer.Filter_Index < 1) answer.Filter_Index = request.Filter_Index;
    return answer;
}

// Room the choice takes in the caller's buffer: one path and a closing NUL, or the folder and each
// name with their NULs and a closing NUL.
std::size_t Choice_Length(const std::vector<std::string>& paths) {
    // A single path "/d/a.txt" takes 8 + 1 = 9. Lengths are those of std::string, so they count
    // bytes, and a letter outside ASCII in a UTF-8 path counts more than once.
    if (paths.size() == 1) return paths[0].size() + 1;
    std::size_t n = 1;
    if (!paths.empty()) {
        // The folder is counted once, taken from the first path, and the names are counted without
        // it. "/d/a.txt" and "/d/b.txt" give 1 for the closing NUL, 2 + 1 for "/d", and 5 + 1 for
        // each name: 1 + 3 + 6 + 6 = 16. Both kinds of slash end a folder; a path with no slash
        // counts as a bare name with an empty folder.
        const std::size_t cut = paths[0].find_last_of("/\\");
        n += (cut == std::string::npos ? 0 : cut) + 1;
    }
    for (const std::string& p : paths) {
        const std::size_t cut = p.find_last_of("/\\");
        n += p.size() - (cut == std::string::npos ? 0 : cut + 1) + 1;
    }
    return n;
}

// Fills the shared MsgBox record and shows it. The caption is not set here, so the box carries
// whatever the record holds at that time.
void Show_Error_Box(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

// Runs a plain wrapper's request and writes its answer back.
void Run_Plain(File_Dialog_Request request, std::string& file, std::int32_t& filter_index,
               std::int32_t& result, bool multiple_message) {
    // The request is taken by value because the proposal and the preselected filter are written
    // into it from the caller's variables. Those same variables receive the answer.
    request.File_Name = file;
    request.Filter_Index = filter_index;
    const File_Dialog_Answer answer = Run_File_Dialog(request);
    result = answer.Paths.empty() ? 0 : 1;
    // `file` and `filter_index` change only on a choice; after a cancel or a failure the caller
    // still has its old values and must look at `result`. `file` receives the first path of the
    // answer.
    if (result) {
        file = answer.Paths.front();
        filter_index = answer.Filter_Index;
    } else {
        Show_File_Dialog_Error(answer.Error, multiple_message);
    }
}

} // namespace

// Passing an empty function is valid and brings Qt_File_Dialog back.
void Set_File_Dialog_Runner(File_Dialog_Runner runner) { File_Dialogs_Runner = std::move(runner); }

File_Dialog_Answer Run_File_Dialog(const File_Dialog_Request& request) {
    File_Dialog_Request shown = Shown_Request(request);
    // Open dialogs with no folder are passed on as they are; only a save dialog gets the project's
    // folder here.
    if (shown.Save && shown.Initial_Folder.empty()) shown.Initial_Folder = Project_Start_Folder();
    File_Dialog_Answer answer = File_Dialogs_Runner ? File_Dialogs_Runner(shown) : Qt_File_Dialog(shown);
    // Applied to the answer of either runner, so a test runner meets the same limit as the real
    // dialog. The length includes the NULs: with the default limit of 260 a single path may have
    // 259 bytes. A choice that is too long is dropped whole, since a path cut short would name
    // another file.
    if (!answer.Paths.empty() && Choice_Length(answer.Paths) > request.Max_File_Length) {
        answer.Paths.clear();
        answer.Error = FNERR_BUFFERTOOSMALL;
    }
    // A replaced runner may return several paths for a request that allows one; the first is kept.
    // The length check has already run on the full list, so an overlong list fails before it could
    // be shortened.
    if (!answer.Paths.empty() && !(request.Flags & OFN_ALLOWMULTISELECT) && answer.Paths.size() > 1)
        answer.Paths.resize(1);
    return answer;
}

std::string File_Dialog_Text(std::string_view english) {
    return std::string(Language_Text_Of(FILE_DIALOG_TEXTS, english, Language_Index));
}

// Codes without an entry give an empty text. The English sentences here are lookup keys: each must
// match its row in FILE_DIALOG_TEXTS letter for letter, or the translation is lost and the English
// text appears.
std::string File_Dialog_Error_Text(std::int32_t code) {
    const char* english = nullptr;
    switch (code) {
    case 0x0001:
        english = "The dialog box could not be set up: its request is not valid.";
        break;
    case 0x0002:
        english = "The dialog box could not be initialised.";
        break;
    case 0x0006:
        english = "The dialog box could not load a string.";
        break;
    case 0x0007:
        english = "The dialog box could not load a resource.";
        break;
    case 0x3001:
        english = "The file dialog could not be set up: not enough memory.";
        break;
    case 0x3002:
        english = "A file name is not valid.";
        break;
    case FNERR_BUFFERTOOSMALL:
        english = "The buffer for the file names is too small.";
        break;
    default:
        return std::string();
    }
    return File_Dialog_Text(english);
}

// For a code without a text of its own the box starts with the two line breaks, followed by the
// hint alone.
void Show_File_Dialog_Failure(std::int32_t code) {
    Show_Error_Box(File_Dialog_Error_Text(code) + "\n\n" +
                   File_Dialog_Text("Please, disable visual themes."));
}

void Show_Too_Many_Files() { Show_Error_Box(Program_Text(TEXT_TOO_MANY_FILES)); }

void Show_File_Dialog_Error(std::int32_t code, bool multiple_message) {
    // Error 0 with no paths is a cancel by the user, so callers can pass the code on without
    // testing it first.
    if (code == 0) return;
    if (code == FNERR_BUFFERTOOSMALL && multiple_message)
        Show_Too_Many_Files();
    else
        Show_File_Dialog_Failure(code);
}

// File_Names.File_Kind is both input and output: on entry it is the index of the entry to fill,
// and after a cancel or a failure it is 0. The entry, the two filter variables and the export
// folder change only when a file was chosen.
bool Run_Save_Dialog_For_Entry(int table, const std::string& status, const File_Dialog_Request& request,
                               std::int32_t& remembered_filter) {
    Set_Status_Text(status);
    // An export whose proposal names no folder opens where the last export went.
    File_Dialog_Request asked = request;
    // The start folder is settled in steps: the proposal's own folder, then for exports the folder
    // of the last export, and if that is empty too, the project's folder or the working directory
    // chosen in Run_File_Dialog. That last step needs request.Save to be true.
    if (Export_Table(table) && asked.Initial_Folder.empty())
        asked.Initial_Folder = std::string(File_Names.Export_Folder.View());
    const File_Dialog_Answer answer = Run_File_Dialog(asked);
    const bool chosen = !answer.Paths.empty();
    if (chosen) {
        remembered_filter = answer.Filter_Index;
        File_Name_Entry& entry = File_Names.Table[table][File_Names.File_Kind];
        File_Name_Entry_Store_Path(entry, answer.Paths.front());
        File_Names_Filter = answer.Filter_Index;
        // Read from the entry after the path has been stored in it; taken earlier, the folder
        // would be that of the entry's previous choice.
        if (Export_Table(table)) File_Names.Export_Folder = entry.Folder;
    } else {
        File_Names.File_Kind = 0;
    }
    // The status bar is cleared on every outcome, and before a failure is shown, so the menu path
    // does not stay up behind the error box.
    Set_Status_Text(std::string());
    if (!chosen) Show_File_Dialog_Error(answer.Error, false);
    return chosen;
}

void Dialog_File_Save_As_Proc() {
    static std::int32_t remembered_filter = 1;
    // File_Kind must be 1 because it selects the entry that Run_Save_Dialog_For_Entry writes,
    // while the proposal below is read from entry 1 directly. With another value the dialog would
    // propose one entry and fill another.
    Fatal_Check(File_Names.File_Kind == 1, "File.Flag /= 1, Dialog_File_Save_As_Proc");
    File_Dialog_Request request;
    request.Save = true;
    request.Title = Program_Text(TEXT_SAVE_AS_TITLE);
    // The analysis kind decides the one file type offered, so a 2D project cannot be given the 3D
    // extension through the filter. The label and the default extension must be changed together.
    if (PRJ_Type_Is_2D(File_Names_Analysis_Kind)) {
        request.Filters = {{"Project Files (*.q2dprj)", "*.q2dprj"}};
        request.Default_Extension = "q2dprj";
    } else {
        request.Filters = {{"Project Files (*.q3dprj)", "*.q3dprj"}};
        request.Default_Extension = "q3dprj";
    }
    // File_Kind is 1 here, which is also the index of the single filter, so each run preselects
    // that filter whatever the last run left in the static.
    remembered_filter = File_Names.File_Kind;
    request.Filter_Index = remembered_filter;
    const File_Name_Entry& entry = File_Names.Table[FILE_NAME_TABLE_SAVE_AS][1];
    // Flag 1 marks an entry that holds an earlier choice. Otherwise name and folder stay empty,
    // and Run_File_Dialog picks the folder.
    if (entry.Flag == 1)
        Split_Dialog_Path(File_Name_Entry_Path(entry), request.File_Name, request.Initial_Folder);
    request.Flags = FILE_DIALOG_SAVE_FLAGS;
    // The returned bool is not needed: the outcome is also left in File_Kind, which is what
    // callers of this procedure look at.
    Run_Save_Dialog_For_Entry(FILE_NAME_TABLE_SAVE_AS, "File >> Save as", request, remembered_filter);
}

// Sets up what Dialog_File_Save_As_Proc expects and turns File_Kind back into a result: still 1
// after a choice, which gives true, and 0 after a cancel or a failure.
bool Dialog_File_Save_As() {
    File_Names.File_Kind = 1;
    File_Names_Analysis_Kind = PRJ.Info.Type;
    Dialog_File_Save_As_Proc();
    return File_Names.File_Kind != 0;
}

namespace {

void Plain_Dialog(bool save, QWidget* owner, const std::vector<File_Dialog_Filter>& filters,
                  std::string& file, std::size_t file_length, const std::string& title,
                  const std::string& extension, const std::string& folder, std::int32_t& filter_index,
                  std::uint32_t flags, std::int32_t& result) {
    File_Dialog_Request request;
    request.Owner = owner;
    request.Save = save;
    request.Filters = filters;
    request.Title = title;
    request.Default_Extension = extension;
    request.Initial_Folder = folder;
    request.Flags = flags;
    // The test keeps a file_length of 0 from wrapping to a huge unsigned limit. The limit is then
    // 0, and since every choice measures at least 1, each one fails with FNERR_BUFFERTOOSMALL.
    request.Max_File_Length = file_length > 0 ? file_length - 1 : 0;
    // A choice that does not fit is reported as too many files for an open dialog, where several
    // names can fill the buffer, and with the general failure text for a save dialog.
    Run_Plain(request, file, filter_index, result, !save);
}

} // namespace

void Save_File_Dialog_Plain(QWidget* owner, const std::vector<File_Dialog_Filter>& filters, std::string& file,
                            std::size_t file_length, const std::string& title, const std::string& extension,
                            const std::string& folder, std::int32_t& filter_index, std::uint32_t flags,
                            std::int32_t& result) {
    Plain_Dialog(true, owner, filters, file, file_length, title, extension, folder, filter_index, flags,
                 result);
}

// Several files can be picked only when `flags` holds OFN_ALLOWMULTISELECT. The whole choice then
// has to fit in the limit, though `file` receives just its first path.
void Open_File_Dialog_Multi(QWidget* owner, const std::vector<File_Dialog_Filter>& filters, std::string& file,
                            std::size_t file_length, const std::string& title, const std::string& extension,
                            const std::string& folder, std::int32_t& filter_index, std::uint32_t flags,
                            std::int32_t& result) {
    Plain_Dialog(false, owner, filters, file, file_length, title, extension, folder, filter_index, flags,
                 result);
}

#include "app/frame_menu.h"

#include "app/mdi_menu.h"
#include "app/menu_states.h"
#include "app/recent_menus.h"
#include "app/shell.h"
#include "app/toolkit_translations.h"
#include "model/records/online_module.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/tree/project_tree_view.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

Menu_Handle Menu_Frame = 0;
Menu_Handle Menu_MDI = 0;

std::string Web_Site_Offline = "https://www.tovk.example/";
std::string Web_Site_Online = "https://www.zovivovodu.example/";
std::string Web_Site_Label_Online = "ZOVIvovodu &Website";

std::function<void(const std::string&)> Open_Web_Address = [](const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
};

namespace {

constexpr int LANGUAGES = 5;

struct Frame_Row {
    int Drop_Down; // -1 for the bar itself
    int Position;
    std::int32_t Id; // 0 for a bar item
    const char* Text[LANGUAGES];
};

// In the order of relabelling: the bar, then File, Language (positions 0, 5, 4, 2, 3) and Help.
constexpr Frame_Row FRAME_ROWS[] = {
    {-1, 0, 0, {"&File", "文件", "文檔", "ファイル(&F)", "파일(&F)"}},
    {-1, 1, 0, {"&Language", "语", "語", "言語(&L)", "언어(&L)"}},
    {-1, 2, 0, {"&Help", "帮助", "帮助", "コンテンツ(&H)", "도움말(&H)"}},
    {FRAME_MENU_FILE,
     0,
     1110,
     {"&New", "新建(&N)", "新建(&N)", "新規にファイルを作成(&N)", "새로 만들기(&N)"}},
    {FRAME_MENU_FILE, 1, 1120, {"&Open", "打开(&O)", "打開(&O)", "指定したファイルを開く(&O)", "열기(&O)"}},
    {FRAME_MENU_FILE,
     3,
     1140,
     {"Recent Files", "最近的文件", "最近的文檔", "最近使ったファイル", "최근 파일열기"}},
    {FRAME_MENU_FILE,
     4,
     1150,
     {"Recent Models", "最新型号", "最新型號", "最近使ったプロジェクト", "최근 모델열기"}},
    {FRAME_MENU_FILE, 6, 1160, {"E&xit", "退出(&X)", "退出(&X)", "QUELM_2014 を終了(&X)", "끝내기(&X)"}},
    {FRAME_MENU_LANGUAGE, 0, 1300, {"&English", "英语", "英語", "英語", "영어"}},
    {FRAME_MENU_LANGUAGE, 5, 1305, {"&Korean", "韩国", "韓國", "韓国語", "한국어"}},
    {FRAME_MENU_LANGUAGE, 4, 1304, {"&Japanese", "日本", "日本", "日本の", "일본어"}},
    {FRAME_MENU_LANGUAGE,
     2,
     1302,
     {"&Chinese (Simplified)", "中文 (简体)", "中文 (簡體)", "中国語 (簡体字)", "중국어 (간체)"}},
    {FRAME_MENU_LANGUAGE,
     3,
     1303,
     {"Chinese (&Traditional)", "中文 (繁体)", "中文 (繁體)", "中国語 (繁体字)", "중국어 (번체)"}},
    {FRAME_MENU_HELP,
     0,
     1310,
     {"&About QUELM_2014", "关于 QUELM_2014(&A)", "關於 QUELM_2014(&A)", "QUELM_2014 について(&A)",
      "QUELM_2014 정보(&A)"}},
    {FRAME_MENU_HELP, 1, 1320, {"&Contents", "指南(&H)", "指南(&H)", "助け(&C)", "도움말(&H)"}},
    {FRAME_MENU_HELP,
     3,
     1330,
     {"TOVK &Website", "TOVK &Website", "TOVK &Website", "TOVK サイト(&W)", "TOVK &Website"}},
};

constexpr int JAPANESE = 3;

std::string Frame_Text(const Frame_Row& row, int column, bool online) {
    std::string text = row.Text[column];
    if (online && row.Id == 1310 && column == 0) text = "&About ZOVIvovodu";
    if (online && row.Id == 1330 && column != JAPANESE) text = Web_Site_Label_Online;
    switch (row.Id) {
    case 1110:
        text += "     \tCtrl+N";
        break;
    case 1120:
        text += "     \tCtrl+O";
        break;
    case 1160:
        text += "     \tCtrl+X";
        break;
    case 1320:
        if (column == JAPANESE) text += "\tF1";
        break;
    default:
        break;
    }
    return text;
}

// New (1110): the project-information step of a new project puts Menu_MDI on the frame, then the
// document menu takes the current language and its states; Cancel leaves the frame as it was.
void Menu_Frame_New() {
    if (Open_Dialog_PRJ_INFO(1)) MDI_Menu_Refresh();
}

// Open (1120): the open dialog and the opening by extension; the file toolbar switches to the
// project states only when something was opened.
void Menu_Frame_Open() {
    File_Names.File_Kind = 1;
    Open_File_Dialog();
    if (File_Names.File_Kind != 0) File_Toolbar_Project_States();
}

} // namespace

Menu_Handle Menu_Frame_Build() {
    const Menu_Handle bar = Menu_Create();
    const Menu_Handle file = Menu_Create();
    Menu_Append_Popup(bar, file, "&File");
    Menu_Append_Item(file, 1110, "&New     \tCtrl+N");
    Menu_Append_Item(file, 1120, "&Open     \tCtrl+O");
    Menu_Append_Separator(file);
    Recent_Menus_Append(file, 1140, "Recent Files");
    Recent_Menus_Append(file, 1150, "Recent Models");
    Menu_Append_Separator(file);
    Menu_Append_Item(file, 1160, "E&xit     \tCtrl+X");

    const Menu_Handle language = Menu_Create();
    Menu_Append_Popup(bar, language, "&Language");
    Menu_Append_Item(language, 1300, "&English");
    Menu_Append_Separator(language);
    Menu_Append_Item(language, 1302, "&Chinese (Simplified)");
    Menu_Append_Item(language, 1303, "Chinese (&Traditional)");
    Menu_Append_Item(language, 1304, "&Japanese");
    Menu_Append_Item(language, 1305, "&Korean");

    const Menu_Handle help = Menu_Create();
    Menu_Append_Popup(bar, help, "&Help");
    Menu_Append_Item(help, 1310, "&About QUELM_2014");
    Menu_Append_Item(help, 1320, "&Contents", MENU_GRAYED);
    Menu_Append_Separator(help);
    Menu_Append_Item(help, 1330, "TOVK &Website");
    return bar;
}

void Menus_Create() {
    Menus_Destroy();
    Menu_Frame = Menu_Frame_Build();
    Menu_MDI = Menu_MDI_Build();
}

void Menus_Destroy() {
    Menu_Destroy(Menu_Frame);
    Menu_Destroy(Menu_MDI);
    Menu_Frame = 0;
    Menu_MDI = 0;
}

void Localise_Frame_Menu(Menu_Handle menu, std::int32_t language, bool online) {
    if (!Menu_Exists(menu)) return;
    const int column = Language_Column(language);
    for (const Frame_Row& row : FRAME_ROWS) {
        const Menu_Handle sub = row.Drop_Down < 0 ? menu : Menu_Sub_Menu(menu, row.Drop_Down);
        if (sub != 0) Menu_Modify_By_Position(sub, row.Position, row.Id, Frame_Text(row, column, online));
    }
    Recent_Menus_Fill(Menu_Sub_Menu(menu, FRAME_MENU_FILE), FRAME_RECENT_FILES, FRAME_RECENT_MODELS);
    Menu_Enable_Item(Menu_Sub_Menu(menu, FRAME_MENU_HELP), 1, MENU_BY_POSITION | MENU_GRAYED);
}

void Localise_Frame_Menu() { Localise_Frame_Menu(Menu_Frame, Language_Index, Edition != 0); }

void Frame_Menu_Check_Language(Menu_Handle menu) {
    Menu_Check_Item(Menu_Sub_Menu(menu, FRAME_MENU_LANGUAGE), Language_Index,
                    MENU_BY_POSITION | MENU_CHECKED);
}

void Menu_Frame_Set_Language(Menu_Handle menu, std::int32_t word) {
    const std::int32_t id = static_cast<std::int16_t>(word & 0xFFFF);
    std::int32_t language = LANGUAGE_ENGLISH;
    if (id >= 1302 && id <= 1305) language = id - 1300;
    if (language == Language_Index) return;
    Language_Index = language;
    Toolkit_Translation_Apply(Language_Index);
    Localise_Frame_Menu(menu, Language_Index, Edition != 0);
    Frame_Menu_Check_Language(menu);
}

const std::string& Web_Site_Address() { return Edition != 0 ? Web_Site_Online : Web_Site_Offline; }

void Menu_Frame_Command(std::int32_t word, std::int32_t& result) {
    const std::int32_t id = static_cast<std::int16_t>(word & 0xFFFF);
    result = 0;
    switch (id) {
    case 1110:
        Menu_Frame_New();
        break;
    case 1120:
        Menu_Frame_Open();
        break;
    case 1140:
    case 1150:
    case 1320:
        break;
    case 1160:
        // No project is open while this menu is shown: the frame closes without a question.
        Frame_Close_Request();
        break;
    case 1300:
    case 1301:
    case 1302:
    case 1303:
    case 1304:
    case 1305:
        Menu_Frame_Set_Language(Menu_Frame, word);
        break;
    case 1310:
        About_Box();
        break;
    case 1330:
        if (Open_Web_Address) Open_Web_Address(Web_Site_Address());
        break;
    default:
        if (!Recent_Menu_Command(id)) result = COMMAND_NOT_HANDLED;
        break;
    }
}

void MDI_Menu_Refresh() {
    Localise_Mdi_Menu(Menu_MDI);
    MDI_Menu_States(Menu_MDI);
}

void File_Toolbar_Project_States() {
    for (std::int32_t id = 1; id <= 10; ++id) {
        const std::int32_t state = Toolbar_Get_State(Toolbar_File, id);
        if (state < 0) continue;
        if (id == 1 || id == 2 || id == 5)
            Toolbar_Set_State(Toolbar_File, id, (state & ~BUTTON_ENABLED) | BUTTON_INDETERMINATE);
        else
            Toolbar_Set_State(Toolbar_File, id, (state & ~BUTTON_INDETERMINATE) | BUTTON_ENABLED);
    }
}

#include "model/project/shortcut_toolbar.h"

#include "model/project/job_run.h"
#include "model/project/post_toolbar_column.h"
#include "model/project/project_info_commit.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/tree_commands.h" // PRJ_Frame_Command, Dialog_CHK_Data_Open
#include "platform/hook_registry.h"

#include <utility>

Toolbar_Show_Record Toolbar_Show_Palette;

namespace {

constexpr std::int32_t DROPDOWN = BUTTON_STYLE_DROPDOWN | BUTTON_STYLE_NO_PREFIX;
constexpr std::int32_t HEAT_WORKPIECE = 5154;
constexpr std::int32_t HEAT_DIE = 5155;
constexpr std::int32_t SIMULATION = 5157;
constexpr std::int32_t IMAGE_RUN = 70;
constexpr std::int32_t IMAGE_CHECK = 71;

// One action's label in the five languages.
struct Shortcut_Toolbar_Label {
    std::string_view English, Korean, Japanese, Chinese_Traditional, Chinese_Simplified;
};

// Labels of the two actions of each command 5150 to 5157, in command order.
constexpr Shortcut_Toolbar_Label LABELS[8][2] = {
    {{"Model: From File", "모델: 파일에서 가져오기", "モデル: ファイルから", "模型: 從文檔導入",
      "模型: 从文件导入"},
     {"Model: Auto Shape", "모델: 자동형상 작성", "モデル: 自動形状作成", "模型: 自動形狀定義",
      "模型: 自动形状定义"}},
    {{"Material: Manual", "재료물성치: 사용자 입력", "材料物性値: ユーザー入力", "工件特性: 手動輸入",
      "工件特性: 手动输入"},
     {"Material: From Library", "재료물성치: 라이브러리에서 가져오기", "材料物性値: ライブラリから",
      "工件特性: 從庫提取", "工件特性: 从库提取"}},
    {{"Press: Manual", "프레스: 사용자 입력", "プレス: ユーザー入力", "壓力機: 手動輸入", "压力机: 手动输入"},
     {"Press: From Library", "프레스: 라이브러리에서 가져오기", "プレス: ライブラリから", "壓力機: 從庫提取",
      "压力机: 从库提取"}},
    {{"Friction: Manual", "마찰: 사용자 입력", "摩擦: ユーザー入力", "摩擦: 手動輸入", "摩擦: 手动输入"},
     {"Friction: From Library", "마찰: 라이브러리에서 가져오기", "摩擦: ライブラリから", "摩擦: 從庫提取",
      "摩擦: 从库提取"}},
    {{"Heat -> Workpiece: Manual", "열 -> 소재: 사용자 입력", "熱 -> 素材: ユーザー入力",
      "熱 -> 工件: 手動輸入", "热 -> 工件: 手动输入"},
     {"Heat -> Workpiece: From Library", "열 -> 소재: 라이브러리에서 가져오기", "熱 -> 素材: ライブラリから",
      "熱 -> 工件: 從庫提取", "热 -> 工件: 从库提取"}},
    {{"Heat -> Die: Manual", "열 -> 금형: 사용자 입력", "熱 -> 金型: ユーザー入力", "熱 -> 模具: 手動輸入",
      "热 -> 模具: 手动输入"},
     {"Heat -> Die: From Library", "열 -> 금형: 라이브러리에서 가져오기", "熱 -> 金型: ライブラリから",
      "熱 -> 模具: 從庫提取", "热 -> 模具: 从库提取"}},
    {{"DieType: Manual", "금형속성: 사용자 입력", "金型タイプ: ユーザー入力", "模具類型: 手動輸入",
      "模具类型: 手动输入"},
     {"DieType: From Library", "금형속성: 라이브러리에서 가져오기", "金型タイプ: ライブラリから",
      "模具類型: 從庫提取", "模具类型: 从库提取"}},
    {{"Simulation: Run", "해석실행", "解析実行", "解析運行", "解析运行"},
     {"Simulation: Check", "해석 데이터 체크", "解析チェック", "解析檢查", "解析检查"}},
};

// The Insert menu commands of the two actions of 5150 to 5156.
constexpr std::int32_t INSERT_COMMANDS[7][2] = {{2451, 2452}, {2461, 2462}, {2471, 2472}, {2481, 2482},
                                                {2491, 2492}, {2493, 2494}, {2510, 2520}};

std::function<void()>& Changed_Sink() {
    static std::function<void()> sink;
    return sink;
}

void Changed() {
    if (Changed_Sink()) Changed_Sink()();
}

bool Is_Project_Command(std::int32_t command) {
    return command >= TOOLBAR_SHOW_FIRST && command <= TOOLBAR_SHOW_LAST;
}

Toolbar_Show_Button* Button_Of(std::int32_t command) {
    if (command == 0) return nullptr;
    for (Toolbar_Show_Button& b : Toolbar_Show_Palette.Project)
        if (b.Command == command) return &b;
    return nullptr;
}

bool Coupled() { return PRJ.Info.Problem >= 2; }

// Item 1 for the base image, item 2 for any other.
int Shortcut_Toolbar_Item_Of(std::int32_t command, std::int32_t image) {
    return image == Toolbar_Show_Base_Image(command) ? 1 : 2;
}

// The palette is disabled while an action runs, and enabled again however the action ends.
class Palette_Busy {
public:
    Palette_Busy() {
        Toolbar_Show_Palette.Enabled = false;
        Changed();
    }
    ~Palette_Busy() {
        Toolbar_Show_Palette.Enabled = true;
        Changed();
    }
    Palette_Busy(const Palette_Busy&) = delete;
    Palette_Busy& operator=(const Palette_Busy&) = delete;
};

} // namespace

void Toolbar_Show_Buttons(Toolbar_Show_Table& buttons) {
    const std::int32_t heat_state = (Coupled() ? BUTTON_ENABLED : BUTTON_INDETERMINATE) | BUTTON_WRAP;
    const Toolbar_Show_Button separator{0, 0, BUTTON_INDETERMINATE | BUTTON_WRAP, BUTTON_STYLE_SEPARATOR};
    buttons = {{
        {0, 5150, BUTTON_ENABLED | BUTTON_WRAP, DROPDOWN},
        {11, 5151, BUTTON_ENABLED | BUTTON_WRAP, DROPDOWN},
        {20, 5152, BUTTON_ENABLED | BUTTON_WRAP, DROPDOWN},
        {31, 5153, BUTTON_ENABLED | BUTTON_WRAP, DROPDOWN},
        separator,
        {41, HEAT_WORKPIECE, heat_state, DROPDOWN},
        {51, HEAT_DIE, heat_state, DROPDOWN},
        separator,
        {60, 5156, BUTTON_ENABLED | BUTTON_WRAP, DROPDOWN},
        separator,
        {71, SIMULATION, BUTTON_ENABLED, DROPDOWN},
    }};
}

void Toolbar_Show_Open() {
    Toolbar_Show_Buttons(Toolbar_Show_Palette.Project);
    Pst_Toolbar_Buttons(Toolbar_Show_Palette.Post);
    Toolbar_Show_Palette.Enabled = true;
    Toolbar_Show_Palette.Exists = true;
    Changed();
}

void Toolbar_Show_Forget() { Toolbar_Show_Palette.Exists = false; }

void Toolbar_Show_Apply_States(std::int32_t mode) {
    if (!Toolbar_Show_Palette.Exists) return;
    constexpr std::int32_t BOTH = BUTTON_ENABLED | BUTTON_INDETERMINATE;
    switch (mode) {
    case TOOLBAR_SHOW_DISABLE_ALL:
        for (Toolbar_Show_Button& b : Toolbar_Show_Palette.Project) b.State &= ~BOTH;
        break;
    case TOOLBAR_SHOW_REFRESH:
        for (std::int32_t command : {HEAT_WORKPIECE, HEAT_DIE}) {
            Toolbar_Show_Button* b = Button_Of(command);
            if (!b) continue;
            b->State &= ~BOTH;
            if (Coupled()) b->State |= BUTTON_ENABLED;
        }
        break;
    default:
        return;
    }
    Changed();
}

std::int32_t Toolbar_Show_Base_Image(std::int32_t command) {
    return Is_Project_Command(command) ? 10 * (command - TOOLBAR_SHOW_FIRST) : -1;
}

std::int32_t Toolbar_Show_Image(std::int32_t command) {
    const Toolbar_Show_Button* b = Button_Of(command);
    return b ? b->Image : -1;
}

std::string_view Toolbar_Show_Label(std::int32_t command, int item, std::int32_t language) {
    if (!Is_Project_Command(command) || (item != 1 && item != 2)) return {};
    const Shortcut_Toolbar_Label& l = LABELS[command - TOOLBAR_SHOW_FIRST][item - 1];
    switch (language) {
    case LANGUAGE_KOREAN:
        return l.Korean;
    case LANGUAGE_JAPANESE:
        return l.Japanese;
    case LANGUAGE_CHINESE_TRADITIONAL:
        return l.Chinese_Traditional;
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return l.Chinese_Simplified;
    default:
        return l.English;
    }
}

void Toolbar_Show_Tips(std::int32_t tool, std::string& text, std::int32_t& handled) {
    handled = 0;
    if (!Is_Project_Command(tool)) return;
    const std::int32_t image = Toolbar_Show_Image(tool);
    text = std::string(Toolbar_Show_Label(tool, Shortcut_Toolbar_Item_Of(tool, image), LANGUAGE_ENGLISH));
    handled = 1;
}

void Toolbar_Show_Tips_Lang(std::int32_t tool, std::string& text, std::int32_t& handled) {
    handled = 0;
    if (!Is_Project_Command(tool)) return;
    const std::int32_t image = Toolbar_Show_Image(tool);
    text = std::string(Toolbar_Show_Label(tool, Shortcut_Toolbar_Item_Of(tool, image), Language_Index));
    if (image == IMAGE_RUN && text == Toolbar_Show_Label(SIMULATION, 1, LANGUAGE_ENGLISH))
        text = "Simulation Run";
    handled = 1;
}

std::string Toolbar_Show_Greyed_Reason(std::int32_t tool, std::int32_t language) {
    if ((tool != HEAT_WORKPIECE && tool != HEAT_DIE) || Coupled()) return {};
    // The reason, then where to change it: the project information dialog's caption and its Problem
    // heading as the dialog shows them in the language.
    std::string reason;
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        reason = "仅用于耦合分析";
        break;
    case LANGUAGE_CHINESE_TRADITIONAL:
        reason = "僅用於耦合分析";
        break;
    case LANGUAGE_JAPANESE:
        reason = "連成解析でのみ使えます";
        break;
    case LANGUAGE_KOREAN:
        reason = "연성 해석에서만 사용할 수 있습니다";
        break;
    default:
        reason = "Only for a coupled analysis";
        break;
    }
    const PRJ_Info_Dialog_Text dialog = PRJ_Info_Dialog_Texts(language);
    std::string heading = dialog.Problem_Heading;
    if (!heading.empty() && heading.front() == '+') heading.erase(0, 1);
    return reason + " (" + dialog.Caption + ", " + heading + ")";
}

std::int32_t Toolbar_Show_Action_Command(std::int32_t image) {
    const std::int32_t family = image / 10, item = image % 10;
    if (image < 0 || family >= 7 || item > 1) return 0;
    return INSERT_COMMANDS[family][item];
}

void Toolbar_Show_Action(std::int32_t image) {
    if (image == IMAGE_RUN) {
        std::int32_t result = 0;
        JOB_Run_Simulation(0, result);
        return;
    }
    if (image == IMAGE_CHECK) {
        std::int32_t done = 0;
        Dialog_CHK_Data_Open(done);
        return;
    }
    const std::int32_t command = Toolbar_Show_Action_Command(image);
    if (command != 0) PRJ_Frame_Command(command);
}

void Toolbar_Show_Command(std::int32_t word, std::int32_t& handled) {
    const std::int32_t command = word & 0xFFFF;
    handled = Is_Project_Command(command) ? 1 : 0;
    if (handled == 0) return;
    const std::int32_t image = Toolbar_Show_Image(command);
    // An image that is neither of the button's own runs nothing.
    if (image != Toolbar_Show_Base_Image(command) && image != Toolbar_Show_Base_Image(command) + 1) return;
    Palette_Busy busy;
    Toolbar_Show_Action(image);
}

bool Toolbar_Show_Dropdown_Items(std::int32_t command, Toolbar_Show_Menu& menu) {
    if (!Is_Project_Command(command)) return false;
    for (int item = 1; item <= 2; ++item)
        menu.Item[item - 1] = std::string(Toolbar_Show_Label(command, item, Language_Index));
    const std::int32_t position = Toolbar_Show_Image(command) - Toolbar_Show_Base_Image(command);
    menu.Checked = position == 0 || position == 1 ? position + 1 : 0;
    return true;
}

void Toolbar_Show_Dropdown_Choice(std::int32_t command, int chosen, std::int32_t& handled) {
    handled = 0;
    Toolbar_Show_Button* b = Button_Of(command);
    if (!b || !Is_Project_Command(command) || (chosen != 1 && chosen != 2)) return;
    b->Image = Toolbar_Show_Base_Image(command) + chosen - 1;
    Changed();
    {
        Palette_Busy busy;
        Toolbar_Show_Action(b->Image);
    }
    handled = 1;
}

namespace {
const Hook_Registration Toolbar_Set_Show_Changed_Sink_Registration(
    "Toolbar_Set_Show_Changed_Sink", [] { return static_cast<bool>(Changed_Sink()); },
    [] { Changed_Sink() = {}; });
} // namespace

void Toolbar_Set_Show_Changed_Sink(std::function<void()> sink) { Changed_Sink() = std::move(sink); }

void Toolbar_Show_Changed() { Changed(); }

void Toolbar_Show_Default_Place(const Toolbar_Show_Pane& workspace, const Toolbar_Show_Pane& project,
                                const Toolbar_Show_Pane& post, const Toolbar_Show_Pane& documents,
                                std::int32_t& x, std::int32_t& y) {
    if (workspace.Visible) {
        x = workspace.X + workspace.Width + 10;
        y = workspace.Y + 200;
    } else if (project.Visible) {
        x = project.X + project.Width + 10;
        y = project.Y + 200;
    } else if (post.Visible) {
        x = post.X - 100;
        y = post.Y + 200;
    } else {
        x = documents.X + 100;
        y = documents.Y + 200;
    }
}

bool Toolbar_Show_Never_Placed(const std::int32_t rect[4]) {
    return rect[0] <= 0 && rect[1] <= 0 && rect[2] <= 0 && rect[3] <= 0;
}

Toolbar_Show_Layout_Rects Toolbar_Show_Layout(std::int32_t w, std::int32_t h) {
    const std::int32_t half = w / 2;
    return {{2, 2, half - 4, h - 4}, {half + 2, 2, w - half - 4, h - 4}, {half - 1, 0, 2, h}};
}

/*
 * Drives the post view's toolbar column: its button table, tips, drop-down menus, clicks and
 * greying. A switch button's image number doubles as its state; a command sets the matching PST
 * switch, the new image and a refresh. Menu picks enter through Pst_View_Popup, which checks them
 * against the list from Pst_View_Popup_Items, and direct clicks enter through Pst_Open_Tracking.
 * Dialogs are reached through two installed sets of acts. The buttons start disabled and stay so
 * until Pst_Enable_Controls finds a result open.
 */
#include "model/project/post_toolbar_column.h"

#include "model/post_view/picked_node.h"
#include "model/post_view/post_mirror_settings.h"
#include "model/post_view/post_services.h"
#include "model/post_view/section_plane_range.h"
#include "model/project/deformation_scale.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tools/pick_dispatch.h"
#include "platform/hook_registry.h"

#include <cstdlib>
#include <utility>

namespace {

// Either set may hold empty functions, so the helpers below test an act before they call it.
Pst_Toolbar_Acts Post_Toolbar_Installed_Acts;
Pst_Tracking_Acts Post_Toolbar_Tracking_Installed;

// The first function hands the acts to Hooks_Set one by one, so an act added to the struct is
// covered only once it is listed here; the second clears the whole set.
const Hook_Registration Pst_Toolbar_Set_Acts_Registration(
    "Pst_Toolbar_Set_Acts",
    [] {
        const Pst_Toolbar_Acts& a = Post_Toolbar_Installed_Acts;
        return Hooks_Set(a.Pane, a.Close_Modeless, a.Run_Mirror_Dialog, a.Open_Cutting_Dialog,
                         a.Contour_Levels, a.Open_Scale_Dialog, a.Scale_Dialog_Open);
    },
    [] { Post_Toolbar_Installed_Acts = {}; });

const Hook_Registration Pst_Toolbar_Set_Tracking_Acts_Registration(
    "Pst_Toolbar_Set_Tracking_Acts",
    [] {
        return Hooks_Set(Post_Toolbar_Tracking_Installed.Open, Post_Toolbar_Tracking_Installed.Is_Open,
                         Post_Toolbar_Tracking_Installed.Reset);
    },
    [] { Post_Toolbar_Tracking_Installed = {}; });

// A text in the five languages, in the order of the menus' tables.
struct Post_Toolbar_Text {
    // Every row must fill all five members: an omitted one would be a null pointer, from which
    // Post_Toolbar_In cannot build a std::string.
    const char* English;
    const char* Chinese_Simplified;
    const char* Chinese_Traditional;
    const char* Japanese;
    const char* Korean;
};

// A language value without a case of its own falls through to the English text.
std::string Post_Toolbar_In(const Post_Toolbar_Text& t, std::int32_t language) {
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return t.Chinese_Simplified;
    case LANGUAGE_CHINESE_TRADITIONAL:
        return t.Chinese_Traditional;
    case LANGUAGE_JAPANESE:
        return t.Japanese;
    case LANGUAGE_KOREAN:
        return t.Korean;
    default:
        return t.English;
    }
}

// ---- tool tips, by button and image ----

constexpr Post_Toolbar_Text TIP_CONTOUR[4] = {
    {"Contour: Continuous Fill", "Contour: Continuous Fill", "Contour: Continuous Fill",
     "Contour: Continuous Fill", "Contour: Continuous Fill"},
    {"Contour: Banded Fill", "Contour: Banded Fill", "Contour: Banded Fill", "Contour: Banded Fill",
     "Contour: Banded Fill"},
    {"Contour: Line", "Contour: Line", "Contour: Line", "Contour: Line", "Contour: Line"},
    {"ISO-Surface", "ISO-Surface", "ISO-Surface", "ISO-Surface", "ISO-Surface"}};
// The On and Off tips name what a click will do, not the present state: image 60 goes with the
// switch at 0 and shows the On tip, and the click then sets the switch to 1 and the image to 61.
constexpr Post_Toolbar_Text TIP_DEFORMED_ON = {"Deformed Shape: On", "形变: On", "形變: On", "変形: On",
                                               "변형: On"};
constexpr Post_Toolbar_Text TIP_DEFORMED_OFF = {"Deformed Shape: Off", "形变: Off", "形變: Off", "変形: Off",
                                                "변형: Off"};
constexpr Post_Toolbar_Text RING_ON = {"Mother Ring: On", "Mother Ring: On", "Mother Ring: On",
                                       "マザーリング: On", "마더 링: On"};
constexpr Post_Toolbar_Text RING_OFF = {"Mother Ring: Off", "Mother Ring: Off", "Mother Ring: Off",
                                        "マザーリング: Off", "마더 링: Off"};
constexpr Post_Toolbar_Text POST_TOOLBAR_REAL_DIE = {"Real Die", "实际模具", "實際模具", "実金型",
                                                     "실제금형"};
constexpr Post_Toolbar_Text POST_TOOLBAR_ANALYSIS_DIE = {"Analysis Die", "模具分析", "模具分析", "解析金型",
                                                         "해석금형"};
constexpr Post_Toolbar_Text POST_TOOLBAR_POINT_TRACKING = {"Point Tracking", "点追踪", "點追蹤",
                                                           "ポイントトラッキング", "포인트 트랙킹"};
constexpr Post_Toolbar_Text POST_TOOLBAR_PROBE_AT = {"Probe At", "点选", "點選", "プローブ", "데이터 추출"};
constexpr Post_Toolbar_Text TIP_SLICE_ON = {"Slice: On", "截面: On", "截面: On", "スライス: On", "단면: On"};
constexpr Post_Toolbar_Text TIP_SLICE_OFF = {"Slice: Off", "截面: Off", "截面: Off", "スライス: Off",
                                             "단면: Off"};
// The mirror's images run the other way round from the slice's: image 0 means the mirror is on, so
// its tip offers Off, and image 1 offers On.
constexpr Post_Toolbar_Text TIP_MIRROR_OFF = {"Mirror: Off", "镜像: Off", "鏡像: Off", "鏡面複写: Off",
                                              "미러: Off"};
constexpr Post_Toolbar_Text TIP_MIRROR_ON = {"Mirror: On", "镜像: On", "鏡像: On", "鏡面複写: On",
                                             "미러: On"};

// ---- drop-down entries ----

constexpr Post_Toolbar_Text POST_TOOLBAR_CUSTOMIZE = {"Customize...", "用户定义...", "用戶定義...",
                                                      "ユーザ定義...", "사용자 정의..."};
constexpr Post_Toolbar_Text POST_TOOLBAR_CLEAR = {"Clear...", "清除...", "清除...", "クリア...", "지우기..."};
constexpr Post_Toolbar_Text MENU_MIRROR_ON = {"Mirror: On", "镜像: On", "鏡像: On", "Mirror: On",
                                              "Mirror: On"};
constexpr Post_Toolbar_Text MENU_MIRROR_OFF = {"Mirror: Off", "镜像: Off", "鏡像: Off", "Mirror: Off",
                                               "Mirror: Off"};
constexpr Post_Toolbar_Text MENU_SLICE_ON = {"Slice: On", "截面: On", "截面: On", "スライス: On",
                                             "단면: 보기"};
constexpr Post_Toolbar_Text MENU_SLICE_OFF = {"Slice: Off", "截面: Off", "截面: Off", "スライス: Off",
                                              "단면: 꺼기"};
constexpr Post_Toolbar_Text MENU_DEFORMED_ON = {"Deformed Shape: On", "形变: On", "形變e: On", "変形: On",
                                                "변형: On"};
constexpr Post_Toolbar_Text MENU_DEFORMED_OFF = {"Deformed Shape: Off", "形变: Off", "形變: Off", "変形: Off",
                                                 "변형: Off"};
// The position plus one is the entry's number. The first four are contour modes 0 to 3 and go with
// images 70 to 73. An ampersand marks the access key, as Windows menus read it.
constexpr const char* MENU_CONTOUR[6] = {"Continuous Fill", "Banded Fill",   "ISO &Line",
                                         "ISO &Surface",    "Local Min/Max", "Customize..."};

bool Post_Toolbar_Is_Post_Command(std::int32_t command) {
    return command >= PST_TOOLBAR_FIRST && command <= PST_TOOLBAR_LAST;
}

// Points into the palette itself, so a write through the result changes the button. Null for a
// command outside the post range or one that the table does not hold; callers test for it.
Toolbar_Show_Button* Post_Toolbar_Button(std::int32_t command) {
    if (!Post_Toolbar_Is_Post_Command(command)) return nullptr;
    for (Toolbar_Show_Button& b : Toolbar_Show_Palette.Post)
        if (b.Command == command) return &b;
    return nullptr;
}

std::int32_t Post_Toolbar_Low_Half(std::int32_t word) { return Model_Word_Low(word); }

// The low half of a switch word set, its previous low half kept in the high half.
void Post_Toolbar_Set_Switch(std::int32_t& word, std::int16_t on) {
    // Switching on a word with low half 0 gives low 1 and high 0; switching it off next gives low
    // 0 and high 1. Setting the same value twice makes both halves equal, and the older state is
    // lost.
    word = Model_Word(on, Model_Word_Low(word));
}

// The field code's sign set, the high half kept; the word saved first.
void Post_Toolbar_Refresh_With_Sign(bool negative) {
    PST.Variable_Previous = PST.Variable;
    // The sign is dropped first, so the result does not depend on the refresh before: a code of 7
    // or -7 becomes -7 for the geometry and 7 for the contour.
    const std::int16_t code =
        static_cast<std::int16_t>(std::abs(static_cast<int>(Model_Word_Low(PST.Variable))));
    PST.Variable =
        Model_Word(negative ? static_cast<std::int16_t>(-code) : code, Model_Word_High(PST.Variable));
    Pst_Update('R');
}

// The cutting dialog's state is a flag in PST, while the scale and tracking dialogs are asked
// through their acts and count as closed when none is installed.
bool Post_Toolbar_Cutting_Open() { return PST.Cut.Flag != 0; }
bool Post_Toolbar_Scale_Open() {
    return Post_Toolbar_Installed_Acts.Scale_Dialog_Open && Post_Toolbar_Installed_Acts.Scale_Dialog_Open();
}
bool Post_Toolbar_Tracking_Open() {
    return Post_Toolbar_Tracking_Installed.Is_Open && Post_Toolbar_Tracking_Installed.Is_Open();
}

void Post_Toolbar_Close_Modeless() {
    if (Post_Toolbar_Installed_Acts.Close_Modeless) Post_Toolbar_Installed_Acts.Close_Modeless();
}

void Post_Toolbar_Open_Tracking_Dialog() {
    // Tested first, so that choosing the command again neither closes the modeless dialogs nor
    // opens tracking a second time.
    if (Post_Toolbar_Tracking_Open()) return;
    Post_Toolbar_Close_Modeless();
    if (Post_Toolbar_Tracking_Installed.Open) Post_Toolbar_Tracking_Installed.Open();
}

void Post_Toolbar_Slice(bool on) {
    // The switch is written first and the view is opened last, so Pst_Open_View runs with the new
    // switch and with either the plane range worked out or the cutting record reset.
    Post_Toolbar_Set_Switch(PST.Cut_Word, on ? 1 : 0);
    if (on)
        Section_Plane_Range();
    else
        CUT_Reset(CUT);
    Pst_Open_View();
}

void Post_Toolbar_Probe_On() {
    // Mode and tool are claimed together. Post_Toolbar_Probe_Clear later releases them only if the
    // tool is still the read-out, so a tool that has taken over picking keeps it.
    Select.Pick_Mode = 1;
    Select.Pick_Tool = PICK_TOOL_READOUT;
    PST.Pick.Flag = 1;
    Pst_Clear_Pick();
}

// "Clear..." of the probe: picking ends (when it is the probe's) and the read-out goes.
void Post_Toolbar_Probe_Clear() {
    if (Select.Pick_Tool == PICK_TOOL_READOUT) Select.Pick_Mode = Select.Pick_Tool = 0;
    PST.Pick.Flag = 0;
    Pst_Clear_Pick();
    Pst_Update('R');
}

void Post_Toolbar_Tracking_Clear() {
    // An open dialog does the clearing through its own Reset act, and the tracking data is not
    // freed here. With the dialog closed, picking ends only if it belongs to tracking; then the
    // data is freed and the view updated.
    if (Post_Toolbar_Tracking_Open()) {
        if (Post_Toolbar_Tracking_Installed.Reset) Post_Toolbar_Tracking_Installed.Reset();
        return;
    }
    if (Select.Pick_Tool == PICK_TOOL_TRACKING) Select.Pick_Mode = Select.Pick_Tool = 0;
    PST_Free_Tracking(PST.Track);
    Pst_Update('U');
}

// A contour mode from the menu (always applied) or the click (not taken when already shown).
bool Post_Toolbar_Apply_Contour(std::int32_t mode, bool again) {
    // The iso data is dropped when a fill mode (0 or 1) replaces an iso mode (2 or 3); going from
    // 2 to 3 keeps it. The test needs the old Contour_Display, so it must stay above the
    // assignment.
    if ((mode == 0 || mode == 1) && (PST.Contour_Display == 2 || PST.Contour_Display == 3)) ISO_Reset(ISO);
    if (!again && PST.Contour_Display == mode) return false;
    PST.Contour_Display = mode;
    Pst_Contour_Refresh();
    return true;
}

void Post_Toolbar_Open_Scale_Dialog() {
    // The backup has to come before the switch is forced on below. If the shape was off, the
    // backup holds 0, and Pst_Scale_Cancel can turn it off again.
    PST_Scale_Backup = {PST.Scale.Mode, PST.Deformed_Switch, PST.Scale.Factor};
    if (Post_Toolbar_Installed_Acts.Open_Scale_Dialog) Post_Toolbar_Installed_Acts.Open_Scale_Dialog();
    if (PST.Deformed_Switch == 0) {
        Pst_Toolbar_Set_Image(PST_TOOLBAR_DEFORMED, 61);
        PST.Deformed_Switch = 1;
        Pst_Geometry_Refresh();
    }
}

void Post_Toolbar_Enable(bool on) {
    // Kind counts by its low half, and 2 and -2 both mean 2-D. The mother ring button is then
    // skipped and keeps the state it had.
    const bool two_d = Post_Toolbar_Low_Half(PST.Kind) == 2 || Post_Toolbar_Low_Half(PST.Kind) == -2;
    for (Toolbar_Show_Button& b : Toolbar_Show_Palette.Post) {
        if (b.Command == 0 || (two_d && b.Command == PST_TOOLBAR_MOTHER_RING)) continue;
        // Both bits are cleared before the enabled bit is put back, so the indeterminate state of
        // the initial table ends at the first call, even one that disables.
        b.State &= ~(BUTTON_ENABLED | BUTTON_INDETERMINATE);
        if (on) b.State |= BUTTON_ENABLED;
    }
    Toolbar_Show_Changed();
}

// At least one step makes a result open. Enabling the buttons and the text for greyed ones both
// rest on this test.
bool Post_Toolbar_Result_Open() { return PST.Step.nStep > 0; }

bool Post_Toolbar_View_Open() {
    // Entries count from 1; stopping at the table's extent too keeps a larger nMDI from indexing
    // past it.
    for (std::int32_t i = 1; i <= MDI.nMDI && i <= MDI.MDI_Table.Count(); ++i)
        if (MDI.MDI_Table(i).Kind == MDI_KIND_POSTPROCESSING) return true;
    return false;
}

} // namespace

// Hands back the acts installed before, so that a caller can put them back later.
Pst_Toolbar_Acts Pst_Toolbar_Set_Acts(Pst_Toolbar_Acts acts) {
    return std::exchange(Post_Toolbar_Installed_Acts, std::move(acts));
}

Pst_Tracking_Acts Pst_Toolbar_Set_Tracking_Acts(Pst_Tracking_Acts acts) {
    return std::exchange(Post_Toolbar_Tracking_Installed, std::move(acts));
}

void Pst_Toolbar_Buttons(Toolbar_Show_Table& buttons) {
    // The enabled bit is left out, so the buttons start disabled, and the wrap bit ends the
    // toolbar row after each button, which makes the bar a column.
    constexpr std::int32_t STATE = BUTTON_WRAP | BUTTON_INDETERMINATE;
    constexpr std::int32_t DROPDOWN = BUTTON_STYLE_DROPDOWN | BUTTON_STYLE_NO_PREFIX;
    const Toolbar_Show_Button separator{0, 0, STATE, BUTTON_STYLE_SEPARATOR};
    // The first number is the starting image and so the starting state: mirror off (1), slice off
    // (10), real die (40), ring off (50), deformed shape off (60) and continuous fill (70).
    // Separators have command 0, which Post_Toolbar_Enable skips.
    buttons = {{
        {1, PST_TOOLBAR_MIRROR, STATE, DROPDOWN},
        {10, PST_TOOLBAR_SLICE, STATE, DROPDOWN},
        {20, PST_TOOLBAR_PROBE, STATE, DROPDOWN},
        {30, PST_TOOLBAR_TRACKING, STATE, DROPDOWN},
        separator,
        {40, PST_TOOLBAR_DIE, STATE, DROPDOWN},
        {50, PST_TOOLBAR_MOTHER_RING, STATE, DROPDOWN},
        separator,
        {60, PST_TOOLBAR_DEFORMED, STATE, DROPDOWN},
        separator,
        {70, PST_TOOLBAR_CONTOUR, STATE, DROPDOWN},
    }};
}

std::int32_t Pst_Toolbar_Image(std::int32_t command) {
    const Toolbar_Show_Button* b = Post_Toolbar_Button(command);
    // -1 stands for no button, because 0 is a real image, that of the mirror switched on.
    return b ? b->Image : -1;
}

void Pst_Toolbar_Set_Image(std::int32_t command, std::int32_t image) {
    Toolbar_Show_Button* b = Post_Toolbar_Button(command);
    if (!b) return;
    b->Image = image;
    Toolbar_Show_Changed();
}

std::string Pst_Toolbar_Tip(std::int32_t command, std::int32_t image, std::int32_t language) {
    switch (command) {
    case PST_TOOLBAR_CONTOUR:
        // Contour tips name the mode itself: image 72 takes entry 2, the line contour. The range
        // test keeps any other image from indexing outside the four entries.
        return image >= 70 && image <= 73 ? Post_Toolbar_In(TIP_CONTOUR[image - 70], language)
                                          : std::string();
    case PST_TOOLBAR_DEFORMED:
        if (image == 60) return Post_Toolbar_In(TIP_DEFORMED_ON, language);
        return image == 61 ? Post_Toolbar_In(TIP_DEFORMED_OFF, language) : std::string();
    case PST_TOOLBAR_MOTHER_RING:
        // From here the two-state buttons compare with one image and let every other image take
        // the second text, whereas probe and tracking give an empty tip for an image that is not
        // theirs.
        return Post_Toolbar_In(image == 50 ? RING_ON : RING_OFF, language);
    case PST_TOOLBAR_DIE:
        return Post_Toolbar_In(image == 41 ? POST_TOOLBAR_REAL_DIE : POST_TOOLBAR_ANALYSIS_DIE, language);
    case PST_TOOLBAR_TRACKING:
        return image == 30 ? Post_Toolbar_In(POST_TOOLBAR_POINT_TRACKING, language) : std::string();
    case PST_TOOLBAR_PROBE:
        return image == 20 ? Post_Toolbar_In(POST_TOOLBAR_PROBE_AT, language) : std::string();
    case PST_TOOLBAR_SLICE:
        return Post_Toolbar_In(image == 10 ? TIP_SLICE_ON : TIP_SLICE_OFF, language);
    case PST_TOOLBAR_MIRROR:
        return Post_Toolbar_In(image == 0 ? TIP_MIRROR_OFF : TIP_MIRROR_ON, language);
    default:
        return {};
    }
}

void Pst_Toolbar_Status_Texts(std::int32_t tool, std::string& text, std::int32_t& handled) {
    handled = Post_Toolbar_Is_Post_Command(tool) ? 1 : 0;
    // text keeps its old content when the tool is not a post command, so the caller has to look at
    // handled first.
    if (handled) text = Pst_Toolbar_Tip(tool, Pst_Toolbar_Image(tool), LANGUAGE_ENGLISH);
}

void Pst_Toolbar_Status_Texts_Lang(std::int32_t tool, std::string& text, std::int32_t& handled) {
    handled = Post_Toolbar_Is_Post_Command(tool) ? 1 : 0;
    if (handled) text = Pst_Toolbar_Tip(tool, Pst_Toolbar_Image(tool), Language_Index);
}

std::string Pst_Toolbar_Greyed_Reason(std::int32_t tool, std::int32_t language) {
    // An empty answer means there is nothing to explain: the tool is not in this column, or a
    // result is open.
    if (!Post_Toolbar_Is_Post_Command(tool) || Post_Toolbar_Result_Open()) return {};
    switch (language) {
    case LANGUAGE_CHINESE_SIMPLIFIED:
        return "打开模拟结果后可用";
    case LANGUAGE_CHINESE_TRADITIONAL:
        return "開啟模擬結果後可用";
    case LANGUAGE_JAPANESE:
        return "シミュレーション結果を開くと使えます";
    case LANGUAGE_KOREAN:
        return "시뮬레이션 결과를 열면 사용할 수 있습니다";
    default:
        return "Available once a simulation result is open";
    }
}

bool Pst_View_Popup_Items(std::int32_t command, std::vector<Pst_Toolbar_Entry>& entries) {
    entries.clear();
    if (!Post_Toolbar_Button(command)) return false;
    // No menu is offered while the mirror menu is unavailable or while the button's own cutting or
    // scale dialog is open. entries is already empty here, and Pst_View_Popup refuses a choice
    // through the same test.
    if ((command == PST_TOOLBAR_MIRROR && !Pst_Mirror_Menu_Available(PST.Mirror)) ||
        (command == PST_TOOLBAR_SLICE && Post_Toolbar_Cutting_Open()) ||
        (command == PST_TOOLBAR_DEFORMED && Post_Toolbar_Scale_Open()))
        return false;
    const std::int32_t image = Pst_Toolbar_Image(command);
    const std::int32_t language = Language_Index;
    // The number is what Pst_View_Popup later gets as chosen. It differs from the position in
    // entries, because separators take up a position too.
    auto entry = [&](int number, const Post_Toolbar_Text& t) {
        entries.push_back({number, Post_Toolbar_In(t, language), false});
    };
    auto separator = [&] { entries.push_back({0, {}, false}); };
    // Counts from 0 with separators included; -1 marks nothing.
    int checked = -1; // position
    switch (command) {
    case PST_TOOLBAR_MIRROR:
        entry(1, MENU_MIRROR_ON), entry(2, MENU_MIRROR_OFF), separator(), entry(3, POST_TOOLBAR_CUSTOMIZE);
        // Image 0 is mirror on and the On entry sits at position 0, so the image is the position.
        checked = image;
        break;
    case PST_TOOLBAR_SLICE:
        entry(1, MENU_SLICE_ON), entry(2, MENU_SLICE_OFF), separator(), entry(3, POST_TOOLBAR_CUSTOMIZE);
        // Image 10 means the slice is off, so the mark goes to the Off entry at position 1.
        checked = image == 10 ? 1 : 0;
        break;
    case PST_TOOLBAR_PROBE:
        entry(1, POST_TOOLBAR_PROBE_AT), separator(), entry(2, POST_TOOLBAR_CLEAR);
        checked = image - 20;
        break;
    case PST_TOOLBAR_TRACKING:
        entry(1, POST_TOOLBAR_POINT_TRACKING), separator(), entry(2, POST_TOOLBAR_CLEAR);
        checked = image - 30;
        break;
    case PST_TOOLBAR_DIE:
        entry(1, POST_TOOLBAR_REAL_DIE), entry(2, POST_TOOLBAR_ANALYSIS_DIE);
        checked = image - 40;
        break;
    case PST_TOOLBAR_MOTHER_RING:
        entry(1, RING_ON), entry(2, RING_OFF);
        checked = image == 51 ? 0 : 1;
        break;
    case PST_TOOLBAR_DEFORMED:
        entry(1, MENU_DEFORMED_ON), entry(2, MENU_DEFORMED_OFF), separator(),
            entry(3, POST_TOOLBAR_CUSTOMIZE);
        checked = image == 61 ? 0 : 1;
        break;
    default: // contour: the same English texts in every language
        for (int i = 0; i < 6; ++i) {
            // Separators before the third, fifth and sixth text put the six entries at positions
            // 0, 1, 3, 4, 6 and 8.
            if (i == 2 || i == 4 || i == 5) separator();
            entries.push_back({i + 1, MENU_CONTOUR[i], false});
        }
        // Images 72 and 73 lie behind the first separator, hence the extra 1: 72 gives 2 + 1 = 3,
        // the line entry.
        if (image >= 70 && image <= 73) checked = image - 70 + (image >= 72 ? 1 : 0);
        // Position 6 is the Local Min/Max entry. It is marked apart from the contour mode, so two
        // entries can carry a mark. A change to the separators above must be carried over here.
        if (PST.Contour_MinMax == 1) entries[6].Checked = true;
        break;
    }
    // The bounds test drops a position worked out from an image that is not one of the button's
    // own.
    if (checked >= 0 && checked < static_cast<int>(entries.size())) entries[checked].Checked = true;
    return true;
}

void Pst_View_Popup(std::int32_t command, int chosen, std::int32_t& handled) {
    handled = 0;
    if (!Post_Toolbar_Button(command) || chosen < 1) return;
    // An entry the button's menu does not have changes nothing.
    std::vector<Pst_Toolbar_Entry> entries;
    // The menu is built again to test the choice, so a menu that is refused by now, such as the
    // slice's while the cutting dialog is open, leaves handled at 0 and changes nothing.
    if (!Pst_View_Popup_Items(command, entries)) return;
    bool known = false;
    // Separators have number 0 and chosen is at least 1 here, so a separator never matches.
    for (const Pst_Toolbar_Entry& e : entries) known = known || e.Number == chosen;
    if (!known) return;
    handled = 1;
    switch (command) {
    case PST_TOOLBAR_MIRROR:
        if (chosen == 3) {
            Pst_Mirror_Menu(3, {Post_Toolbar_Installed_Acts.Close_Modeless,
                                Post_Toolbar_Installed_Acts.Run_Mirror_Dialog});
            // The switch is read again after the mirror menu has run; if it is on, the image
            // follows. Otherwise the image stays as it was.
            if (Post_Toolbar_Low_Half(PST.Mirror.On) == 1) Pst_Toolbar_Set_Image(command, 0);
            return;
        }
        Pst_Toolbar_Set_Image(command, chosen == 1 ? 0 : 1);
        Post_Toolbar_Set_Switch(PST.Mirror.On, chosen == 1 ? 1 : 0);
        Pst_Geometry_Refresh();
        return;
    case PST_TOOLBAR_SLICE:
        if (chosen == 3) {
            if (Post_Toolbar_Installed_Acts.Open_Cutting_Dialog)
                Post_Toolbar_Installed_Acts.Open_Cutting_Dialog();
            return;
        }
        // The image shows the state reached: On gives 11, whose tip then offers Off.
        Pst_Toolbar_Set_Image(command, chosen == 1 ? 11 : 10);
        Post_Toolbar_Slice(chosen == 1);
        return;
    case PST_TOOLBAR_PROBE:
        if (chosen == 1) {
            Pst_Toolbar_Set_Image(command, 20);
            Post_Toolbar_Probe_On();
        } else {
            Post_Toolbar_Probe_Clear();
        }
        return;
    case PST_TOOLBAR_TRACKING:
        if (chosen == 1) {
            Post_Toolbar_Open_Tracking_Dialog();
            Pst_Toolbar_Set_Image(command, 30);
        } else {
            Post_Toolbar_Tracking_Clear();
        }
        return;
    case PST_TOOLBAR_DIE:
        Pst_Toolbar_Set_Image(command, chosen == 1 ? 40 : 41);
        // Mode 0 with image 40 is the real die, mode 1 with image 41 the analysis die; the click
        // in Pst_Open_Tracking keeps the same pairs.
        PST.Die_Mode = chosen == 1 ? 0 : 1;
        Pst_Geometry_Refresh();
        return;
    case PST_TOOLBAR_MOTHER_RING:
        Pst_Toolbar_Set_Image(command, chosen == 1 ? 51 : 50);
        PST.Ring_Switch = chosen == 1 ? 1 : 0;
        Pst_Geometry_Refresh();
        return;
    case PST_TOOLBAR_DEFORMED:
        if (chosen == 3) {
            Post_Toolbar_Open_Scale_Dialog();
            return;
        }
        Pst_Toolbar_Set_Image(command, chosen == 1 ? 61 : 60);
        PST.Deformed_Switch = chosen == 1 ? 1 : 0;
        Pst_Geometry_Refresh();
        return;
    default:
        if (chosen <= 4) {
            // Entries 1 to 4 become images 70 to 73 and modes 0 to 3: entry 3 gives image 72 and
            // mode 2. Passing true refreshes even when that mode is already shown.
            Pst_Toolbar_Set_Image(command, 70 + chosen - 1);
            Post_Toolbar_Apply_Contour(chosen - 1, true);
        } else if (chosen == 5) {
            PST.Contour_MinMax = PST.Contour_MinMax == 1 ? 0 : 1;
            Pst_Update('R');
        } else if (Post_Toolbar_Installed_Acts.Contour_Levels) {
            Post_Toolbar_Installed_Acts.Contour_Levels();
        }
        return;
    }
}

void Pst_Open_Tracking(std::int32_t word, std::int32_t& handled) {
    // The command is the low 16 bits of the word; the upper half is ignored.
    const std::int32_t command = word & 0xFFFF;
    handled = 0;
    Toolbar_Show_Button* b = Post_Toolbar_Button(command);
    if (!b) return;
    // Copied before anything changes, because each case works out both the new switch and the new
    // image from the image at the time of the click.
    const std::int32_t image = b->Image;
    handled = 1;
    switch (command) {
    case PST_TOOLBAR_MIRROR:
        // Image 1 means off, so the click switches the mirror on and shows image 0.
        Post_Toolbar_Set_Switch(PST.Mirror.On, image != 0 ? 1 : 0);
        Pst_Geometry_Refresh();
        Pst_Toolbar_Set_Image(command, image != 0 ? 0 : 1);
        return;
    case PST_TOOLBAR_SLICE:
        // While the cutting dialog is open the click is turned down, with handled back at 0 and
        // the slice untouched; the deformed shape does the same for its scale dialog.
        if (Post_Toolbar_Cutting_Open()) {
            handled = 0;
            return;
        }
        Post_Toolbar_Slice(image == 10);
        Pst_Toolbar_Set_Image(command, image == 10 ? 11 : 10);
        return;
    case PST_TOOLBAR_PROBE:
        if (image == 20) Post_Toolbar_Probe_On();
        return;
    case PST_TOOLBAR_TRACKING:
        if (image == 30) Post_Toolbar_Open_Tracking_Dialog();
        return;
    case PST_TOOLBAR_DIE:
        PST.Die_Mode = image == 40 ? 1 : 0;
        Pst_Geometry_Refresh();
        Pst_Toolbar_Set_Image(command, image == 40 ? 41 : 40);
        return;
    case PST_TOOLBAR_MOTHER_RING:
        PST.Ring_Switch = image == 50 ? 1 : 0;
        Pst_Geometry_Refresh();
        Pst_Toolbar_Set_Image(command, image == 50 ? 51 : 50);
        return;
    case PST_TOOLBAR_DEFORMED:
        if (Post_Toolbar_Scale_Open()) {
            handled = 0;
            return;
        }
        PST.Deformed_Switch = image == 60 ? 1 : 0;
        Pst_Geometry_Refresh();
        Pst_Toolbar_Set_Image(command, image == 60 ? 61 : 60);
        return;
    default:
        // The button shows the mode a click applies. If that mode is already on display, nothing
        // is refreshed and handled goes back to 0.
        if (image >= 70 && image <= 73 && !Post_Toolbar_Apply_Contour(image - 70, false)) handled = 0;
        return;
    }
}

void Pst_Enable_Controls(std::int32_t mode) {
    if (!Toolbar_Show_Palette.Exists) return;
    switch (mode) {
    case PST_TOOLBAR_PANE_SHOWN:
        // Showing the pane needs just an open result, not a post view window.
        if (Post_Toolbar_Result_Open()) Post_Toolbar_Enable(true);
        return;
    case TOOLBAR_SHOW_REFRESH: {
        // Without a Pane act the answer is -1 and the buttons stay as they are. Pane 1 needs an
        // open result; any other pane also needs a post view window. A refresh can enable the
        // buttons but never disables them.
        const int pane = Post_Toolbar_Installed_Acts.Pane ? Post_Toolbar_Installed_Acts.Pane() : -1;
        if (pane < 0) return;
        if (pane == 1) {
            if (Post_Toolbar_Result_Open()) Post_Toolbar_Enable(true);
        } else if (Post_Toolbar_Result_Open() && Post_Toolbar_View_Open()) {
            Post_Toolbar_Enable(true);
        }
        return;
    }
    case TOOLBAR_SHOW_DISABLE_ALL:
        // Despite the mode's name, the buttons stay as they are while both a result and a post
        // view window are open.
        if (!(Post_Toolbar_Result_Open() && Post_Toolbar_View_Open())) Post_Toolbar_Enable(false);
        return;
    default:
        return;
    }
}

// The negative code marks a geometry refresh and the positive one in Pst_Contour_Refresh a contour
// refresh; both end in the same update call, so the sign is what tells them apart.
void Pst_Geometry_Refresh() { Post_Toolbar_Refresh_With_Sign(true); }

void Pst_Contour_Refresh() { Post_Toolbar_Refresh_With_Sign(false); }

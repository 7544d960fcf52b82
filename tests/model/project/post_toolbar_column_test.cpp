// The post-processing column of the shortcut toolbar without its widgets: the buttons, their tips by
// image and language, what a click and a drop-down entry change (the PST word, the image and the
// refresh together), the menus' entries and checks, the enabling by the pane and the result, and
// the deformation scale's factor text, reading and Cancel.
#include "model/project/post_toolbar_column.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/project/deformation_scale.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/tools/pick_dispatch.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A click (chosen -1) or a drop-down entry on a button showing `image`, after `before`: whether it
// was handled, the image and the word afterwards, and the services called.
struct Post_Toolbar_Case {
    const char* what;
    std::int32_t command, image;
    // Below 0 for a click on the button itself, otherwise the number of the menu entry. Separators
    // are not counted: in the mirror menu On is 1, Off is 2 and Customize... is 3, though a
    // separator stands before it. 0 is a menu closed without a choice.
    int chosen;
    // Runs after the state is reset and before the image is set, so it can switch an option on or
    // open a dialog without being undone.
    std::function<void()> before;
    std::int32_t handled, image_after;
    std::function<std::int32_t()> word;
    std::int32_t word_after;
    const char* calls;
};

// Keeps what the column touches over a test and records the services and acts it calls.
struct Post_Toolbar_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    // The saved copies are member initialisers, so they are taken while the fixture is
    // constructed, before SetUp overwrites the globals with its own starting state.
    Toolbar_Show_Record saved_palette = Toolbar_Show_Palette;
    Select_Module saved_select = Select;
    PST_Pick_Group saved_pick = PST.Pick;
    PST_Scale_Group saved_scale = PST.Scale;
    PST_Scale_Backup_Record saved_backup = PST_Scale_Backup;
    // Restored by position in TearDown, so this list and the pointer list there must keep the same
    // order and the same length of 12.
    std::int32_t saved_words[12] = {PST.Mirror.On,      PST.Cut_Word,        PST.Die_Mode,
                                    PST.Ring_Switch,    PST.Deformed_Switch, PST.Contour_Display,
                                    PST.Contour_MinMax, PST.Variable,        PST.Variable_Previous,
                                    PST.Kind,           PST.Step.nStep,      PST.Cut.Flag};
    std::int32_t saved_language = Language_Index;
    std::int32_t saved_mirror_open = PST.Mirror.Open;
    // Filled with what the Set_ functions return when SetUp installs its own hooks and acts, and
    // handed back in TearDown.
    Post_Service_Hooks saved_hooks;
    Pst_Toolbar_Acts saved_acts;
    Pst_Tracking_Acts saved_tracking;
    std::vector<std::string> calls;
    // The acts read these through the fixture when they are called, so a test changes an answer by
    // assigning here, without installing the acts again. The pane is 1 when shown, 0 when hidden
    // and -1 when there is none.
    int pane = 1;
    int mirror_result = 0;
    bool scale_open = false, tracking_open = false;

    void SetUp() override {
        Post_Service_Hooks hooks;
        // The text keeps the low half of PST.Variable as it stands at the moment of the call. With
        // the starting value 12 a plain refresh reads "Update R 12" and a geometry refresh "Update
        // R -12", which also proves that the word was changed before the service ran.
        hooks.Update = [this](char mode) {
            calls.push_back(std::string("Update ") + mode + " " +
                            std::to_string(Model_Word_Low(PST.Variable)));
        };
        hooks.Open_View = [this] { calls.push_back("Open_View"); };
        hooks.Update_Sections = [](std::int32_t, char) {};
        saved_hooks = Set_Post_Service_Hooks(hooks);
        Pst_Toolbar_Acts acts;
        acts.Pane = [this] { return pane; };
        acts.Close_Modeless = [this] { calls.push_back("Close_Modeless"); };
        acts.Run_Mirror_Dialog = [this] {
            calls.push_back("Mirror dialog");
            return mirror_result;
        };
        acts.Open_Cutting_Dialog = [this] { calls.push_back("Cutting dialog"); };
        acts.Contour_Levels = [this] { calls.push_back("Contour levels"); };
        acts.Open_Scale_Dialog = [this] { calls.push_back("Scale dialog"); };
        acts.Scale_Dialog_Open = [this] { return scale_open; };
        saved_acts = Pst_Toolbar_Set_Acts(acts);
        saved_tracking = Pst_Toolbar_Set_Tracking_Acts({[this] { calls.push_back("Tracking dialog"); },
                                                        [this] { return tracking_open; },
                                                        [this] { calls.push_back("Tracking reset"); }});
        Reset_State();
    }
    // Every word the column sets back to off, its buttons as made.
    void Reset_State() {
        Pst_Toolbar_Buttons(Toolbar_Show_Palette.Post);
        Toolbar_Show_Palette.Exists = true;
        Language_Index = LANGUAGE_ENGLISH;
        PST.Mirror.Open = 0;
        PST.Mirror.On = PST.Cut_Word = PST.Die_Mode = PST.Ring_Switch = PST.Deformed_Switch = 0;
        PST.Contour_Display = PST.Contour_MinMax = PST.Cut.Flag = 0;
        PST.Variable = Model_Word(12, 3);
        PST.Variable_Previous = 0;
        PST.Pick = {};
        Select = {};
        scale_open = tracking_open = false;
        ISO_Reset(ISO);
        CUT_Reset(CUT);
    }
    void TearDown() override {
        Set_Post_Service_Hooks(saved_hooks);
        Pst_Toolbar_Set_Acts(saved_acts);
        Pst_Toolbar_Set_Tracking_Acts(saved_tracking);
        Toolbar_Show_Palette = saved_palette;
        Select = saved_select;
        PST.Pick = saved_pick;
        PST.Scale = saved_scale;
        PST_Scale_Backup = saved_backup;
        std::int32_t* words[12] = {&PST.Mirror.On,      &PST.Cut_Word,        &PST.Die_Mode,
                                   &PST.Ring_Switch,    &PST.Deformed_Switch, &PST.Contour_Display,
                                   &PST.Contour_MinMax, &PST.Variable,        &PST.Variable_Previous,
                                   &PST.Kind,           &PST.Step.nStep,      &PST.Cut.Flag};
        for (int i = 0; i < 12; ++i) *words[i] = saved_words[i];
        Language_Index = saved_language;
        PST.Mirror.Open = saved_mirror_open;
        // The iso, cutting and window records are emptied here, not put back from a copy, so a
        // test leaves none of its own entries in them.
        ISO_Reset(ISO);
        CUT_Reset(CUT);
        MDI_Init(MDI);
    }

    // The menu as one line: entries by '|', separators '-', the checked ones in brackets.
    static std::string Menu_Line(std::int32_t command) {
        std::vector<Pst_Toolbar_Entry> entries;
        if (!Pst_View_Popup_Items(command, entries)) return "(none)";
        std::string line;
        for (const Pst_Toolbar_Entry& e : entries) {
            if (!line.empty()) line += "|";
            const std::string text = e.Number == 0 ? "-" : e.Text;
            line += e.Checked ? "[" + text + "]" : text;
        }
        return line;
    }
    // Runs one case from a reset state. The image is set after the case's preparation, because the
    // column works from the image shown as well as from the words, and the cases choose the two
    // separately.
    void Check(const Post_Toolbar_Case& c) {
        SCOPED_TRACE(c.what);
        Reset_State();
        c.before();
        Pst_Toolbar_Set_Image(c.command, c.image);
        // Neither 0 nor 1, so a call that leaves handled unset fails the comparison.
        std::int32_t handled = -1;
        // A click carries 7 in the high half of its word, so the column has to take the command
        // from the low half alone.
        if (c.chosen < 0)
            Pst_Open_Tracking(Model_Word(static_cast<std::int16_t>(c.command), 7), handled);
        else
            Pst_View_Popup(c.command, c.chosen, handled);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(Pst_Toolbar_Image(c.command), c.image_after);
        EXPECT_EQ(c.word(), c.word_after);
        EXPECT_EQ(Calls(), c.calls);
        calls.clear();
    }
    std::string Calls() const {
        std::string all;
        for (const std::string& c : calls) all += (all.empty() ? "" : ", ") + c;
        return all;
    }
};

std::int32_t Post_Toolbar_State(std::int32_t command) {
    for (const Toolbar_Show_Button& b : Toolbar_Show_Palette.Post)
        if (b.Command == command) return b.State;
    return -1;
}

} // namespace

TEST_F(Post_Toolbar_Test, ButtonsStartGreyWithTheOptionsOffAndADropDownEach) {
    Toolbar_Show_Table buttons;
    Pst_Toolbar_Buttons(buttons);
    // Places in a row of eleven: command 0 marks the three separators, which have image 0 but the
    // same starting state as the eight real buttons.
    const std::int32_t images[11] = {1, 10, 20, 30, 0, 40, 50, 0, 60, 0, 70};
    const std::int32_t commands[11] = {5240, 5241, 5242, 5243, 0, 5244, 5245, 0, 5246, 0, 5247};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(buttons[i].Image, images[i]);
        EXPECT_EQ(buttons[i].Command, commands[i]);
        EXPECT_EQ(buttons[i].State, 0x30); // one a row, grey
        EXPECT_EQ(buttons[i].Style, commands[i] == 0 ? BUTTON_STYLE_SEPARATOR : 0x28);
    }
}

TEST_F(Post_Toolbar_Test, TipsNameWhatAClickWouldDoInEveryLanguage) {
    struct Case {
        std::int32_t command, image, language;
        const char* tip;
    };
    // The image, not the option's word, picks the tip. For slice, ring and deformed shape the
    // lower image means off, so 60 offers On and 61 offers Off. The mirror runs the other way:
    // image 1 is shown while it is off and offers On, image 0 offers Off. An image the button does
    // not use, such as 21, 31 or 74, has an empty tip.
    const Case cases[] = {
        {5247, 70, LANGUAGE_KOREAN, "Contour: Continuous Fill"}, // the same English in every language
        {5247, 71, LANGUAGE_CHINESE_SIMPLIFIED, "Contour: Banded Fill"},
        {5247, 73, LANGUAGE_JAPANESE, "ISO-Surface"},
        {5247, 73, LANGUAGE_ENGLISH, "ISO-Surface"},
        {5247, 74, LANGUAGE_ENGLISH, ""},
        {5246, 60, LANGUAGE_CHINESE_TRADITIONAL, "形變: On"},
        {5246, 61, LANGUAGE_KOREAN, "변형: Off"},
        {5245, 50, LANGUAGE_CHINESE_SIMPLIFIED, "Mother Ring: On"},
        {5245, 51, LANGUAGE_JAPANESE, "マザーリング: Off"},
        {5244, 41, LANGUAGE_KOREAN, "실제금형"},
        {5244, 40, LANGUAGE_ENGLISH, "Analysis Die"},
        {5243, 30, LANGUAGE_CHINESE_TRADITIONAL, "點追蹤"},
        {5243, 31, LANGUAGE_ENGLISH, ""},
        {5242, 20, LANGUAGE_KOREAN, "데이터 추출"},
        {5242, 21, LANGUAGE_KOREAN, ""},
        {5241, 10, LANGUAGE_KOREAN, "단면: On"},
        {5241, 11, LANGUAGE_JAPANESE, "スライス: Off"},
        {5240, 0, LANGUAGE_JAPANESE, "鏡面複写: Off"},
        {5240, 1, LANGUAGE_CHINESE_SIMPLIFIED, "镜像: On"},
        {5240, 1, 9, "Mirror: On"}, // an unknown language is English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " image " + std::to_string(c.image));
        EXPECT_EQ(Pst_Toolbar_Tip(c.command, c.image, c.language), c.tip);
    }
    // Through the palette's requests: the narrow one in English, the wide one in the language.
    Language_Index = LANGUAGE_KOREAN;
    Pst_Toolbar_Set_Image(5241, 11);
    std::string text;
    std::int32_t handled = 0;
    Pst_Toolbar_Status_Texts(5241, text, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(text, "Slice: Off");
    Pst_Toolbar_Status_Texts_Lang(5241, text, handled);
    EXPECT_EQ(text, "단면: Off");
    for (std::int32_t other : {5150, 5239, 5248}) {
        Pst_Toolbar_Status_Texts_Lang(other, text, handled);
        EXPECT_EQ(handled, 0) << other;
    }
}

TEST_F(Post_Toolbar_Test, AClickTogglesTheWordAndTheImageAndRefreshes) {
    constexpr int CLICK = -1;
    // A click flips an option from its present word: deformed shape 0 with image 60 becomes 1 with
    // image 61. Slice differs in its service, calling Open_View where the mirror, die, ring and
    // shape ask for a geometry refresh. Contour takes the mode from the image as image minus 70,
    // so 71 sets mode 1. Clicking the mode already shown is not taken, while image 75 is taken but
    // changes nothing.
    const Post_Toolbar_Case cases[] = {
        {"mirror on", 5240, 1, CLICK, [] {}, 1, 0, [] { return PST.Mirror.On & 0xFFFF; }, 1, "Update R -12"},
        {"mirror off", 5240, 0, CLICK, [] { PST.Mirror.On = 1; }, 1, 1, [] { return PST.Mirror.On & 0xFFFF; },
         0, "Update R -12"},
        {"slice on", 5241, 10, CLICK, [] {}, 1, 11, [] { return PST.Cut_Word & 0xFFFF; }, 1, "Open_View"},
        {"slice off", 5241, 11, CLICK, [] { PST.Cut_Word = 1; }, 1, 10, [] { return PST.Cut_Word & 0xFFFF; },
         0, "Open_View"},
        {"slice while cutting", 5241, 10, CLICK, [] { PST.Cut.Flag = 1; }, 0, 10, [] { return PST.Cut_Word; },
         0, ""},
        {"analysis die", 5244, 40, CLICK, [] {}, 1, 41, [] { return PST.Die_Mode; }, 1, "Update R -12"},
        {"real die", 5244, 41, CLICK, [] { PST.Die_Mode = 1; }, 1, 40, [] { return PST.Die_Mode; }, 0,
         "Update R -12"},
        {"mother ring", 5245, 50, CLICK, [] {}, 1, 51, [] { return PST.Ring_Switch; }, 1, "Update R -12"},
        {"deformed shape", 5246, 60, CLICK, [] {}, 1, 61, [] { return PST.Deformed_Switch; }, 1,
         "Update R -12"},
        {"deformed shape off", 5246, 61, CLICK, [] { PST.Deformed_Switch = 1; }, 1, 60,
         [] { return PST.Deformed_Switch; }, 0, "Update R -12"},
        {"contour: the mode shown", 5247, 72, CLICK, [] { PST.Contour_Display = 2; }, 0, 72,
         [] { return PST.Contour_Display; }, 2, ""},
        {"contour: banded", 5247, 71, CLICK, [] {}, 1, 71, [] { return PST.Contour_Display; }, 1,
         "Update R 12"},
        {"contour outside 70..73", 5247, 75, CLICK, [] {}, 1, 75, [] { return PST.Contour_Display; }, 0, ""},
        {"probe", 5242, 20, CLICK,
         [] {
             // Leftovers the click must clear. The expected 111 is Flag 1 times 100 plus pick tool
             // 11, which leaves nothing for Node and Aux to add.
             PST.Pick = {0, Model_Word(1002, 0), 15};
         },
         1, 20, [] { return PST.Pick.Flag * 100 + Select.Pick_Tool + PST.Pick.Node + PST.Pick.Aux; }, 111,
         ""},
        {"probe, another image", 5242, 21, CLICK, [] {}, 1, 21, [] { return PST.Pick.Flag; }, 0, ""},
        {"tracking", 5243, 30, CLICK, [] {}, 1, 30, [] { return 0; }, 0, "Close_Modeless, Tracking dialog"},
    };
    for (const Post_Toolbar_Case& c : cases) Check(c);
    // A geometry refresh keeps the word it replaced; the history half stays.
    Reset_State();
    Pst_Toolbar_Set_Image(5244, 40);
    std::int32_t handled = 0;
    Pst_Open_Tracking(5244, handled);
    EXPECT_EQ(PST.Variable_Previous, Model_Word(12, 3));
    EXPECT_EQ(PST.Variable, Model_Word(-12, 3));
}

TEST_F(Post_Toolbar_Test, BackToAFillModeEmptiesTheIsoRecordsFirst) {
    for (std::int32_t shown : {2, 3}) {
        // Two workpiece records are put in first, so that nWPCS dropping to 0 shows the emptying.
        // Both iso modes, 2 and 3, are left for image 70, continuous fill.
        ISO_Resize_Workpiece(ISO.WPCS, 2);
        PST.Contour_Display = shown;
        Pst_Toolbar_Set_Image(5247, 70);
        std::int32_t handled = 0;
        Pst_Open_Tracking(5247, handled);
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(ISO.nWPCS, 0) << shown;
        EXPECT_EQ(PST.Contour_Display, 0);
    }
    // Iso lines to iso surfaces keep them.
    ISO_Resize_Workpiece(ISO.WPCS, 2);
    PST.Contour_Display = 2;
    Pst_Toolbar_Set_Image(5247, 73);
    std::int32_t handled = 0;
    Pst_Open_Tracking(5247, handled);
    EXPECT_EQ(ISO.nWPCS, 2);
    EXPECT_EQ(PST.Contour_Display, 3);
}

TEST_F(Post_Toolbar_Test, ClicksWhileAnOptionsDialogIsOpenAreNotTaken) {
    scale_open = true;
    Pst_Toolbar_Set_Image(5246, 60);
    // Starts at 1 so that the refusal has to write 0 itself.
    std::int32_t handled = 1;
    Pst_Open_Tracking(5246, handled);
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(PST.Deformed_Switch, 0);
    // The scale dialog still counts as open here, yet the tracking click is taken: that dialog
    // blocks the deformed-shape button, not this one.
    tracking_open = true;
    Pst_Open_Tracking(5243, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Calls(), ""); // the open tracking dialog is not made again
}

TEST_F(Post_Toolbar_Test, DropDownsListTheChoicesAndCheckTheCurrentOne) {
    struct Case {
        std::int32_t command, image, language;
        const char* menu;
    };
    const Case cases[] = {
        {5240, 1, LANGUAGE_ENGLISH, "Mirror: On|[Mirror: Off]|-|Customize..."},
        {5240, 0, LANGUAGE_CHINESE_SIMPLIFIED, "[镜像: On]|镜像: Off|-|用户定义..."},
        {5240, 0, LANGUAGE_KOREAN, "[Mirror: On]|Mirror: Off|-|사용자 정의..."},
        {5241, 10, LANGUAGE_KOREAN, "단면: 보기|[단면: 꺼기]|-|사용자 정의..."},
        {5241, 11, LANGUAGE_JAPANESE, "[スライス: On]|スライス: Off|-|ユーザ定義..."},
        {5242, 20, LANGUAGE_CHINESE_TRADITIONAL, "[點選]|-|清除..."},
        {5243, 30, LANGUAGE_KOREAN, "[포인트 트랙킹]|-|지우기..."},
        {5244, 41, LANGUAGE_JAPANESE, "実金型|[解析金型]"},
        {5245, 51, LANGUAGE_CHINESE_SIMPLIFIED, "[Mother Ring: On]|Mother Ring: Off"},
        {5245, 50, LANGUAGE_KOREAN, "마더 링: On|[마더 링: Off]"},
        {5246, 61, LANGUAGE_CHINESE_TRADITIONAL, "[形變e: On]|形變: Off|-|用戶定義..."},
        {5246, 60, LANGUAGE_ENGLISH, "Deformed Shape: On|[Deformed Shape: Off]|-|Customize..."},
        // The contour choices are the same English texts in every language.
        {5247, 70, LANGUAGE_KOREAN,
         "[Continuous Fill]|Banded Fill|-|ISO &Line|ISO &Surface|-|Local Min/Max|-|Customize..."},
        {5247, 71, LANGUAGE_CHINESE_SIMPLIFIED,
         "Continuous Fill|[Banded Fill]|-|ISO &Line|ISO &Surface|-|Local Min/Max|-|Customize..."},
        {5247, 72, LANGUAGE_CHINESE_TRADITIONAL,
         "Continuous Fill|Banded Fill|-|[ISO &Line]|ISO &Surface|-|Local Min/Max|-|Customize..."},
        {5247, 73, LANGUAGE_JAPANESE,
         "Continuous Fill|Banded Fill|-|ISO &Line|[ISO &Surface]|-|Local Min/Max|-|Customize..."},
        {5247, 73, LANGUAGE_ENGLISH,
         "Continuous Fill|Banded Fill|-|ISO &Line|[ISO &Surface]|-|Local Min/Max|-|Customize..."},
        {5248, 0, LANGUAGE_ENGLISH, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " image " + std::to_string(c.image));
        Language_Index = c.language;
        // The image is set but not the option's word, so the check mark follows the image: mirror
        // image 0 puts the brackets on On although PST.Mirror.On is still 0. Contour images 70 to
        // 73 check the first four choices in turn.
        Pst_Toolbar_Set_Image(c.command, c.image);
        EXPECT_EQ(Menu_Line(c.command), c.menu);
    }
    // "Local Min/Max" is checked beside the mode while the marker is on.
    Language_Index = LANGUAGE_ENGLISH;
    // Unlike the mode, this mark follows its own word, so two entries can be checked at once:
    // image 72 checks ISO Line and the word checks the marker.
    PST.Contour_MinMax = 1;
    Pst_Toolbar_Set_Image(5247, 72);
    EXPECT_EQ(Menu_Line(5247),
              "Continuous Fill|Banded Fill|-|[ISO &Line]|ISO &Surface|-|[Local Min/Max]|-|Customize...");
    // No menu while the option's dialog is open.
    PST.Mirror.Open = 1, PST.Cut.Flag = 1, scale_open = true;
    for (std::int32_t command : {5240, 5241, 5246}) EXPECT_EQ(Menu_Line(command), "(none)") << command;
}

TEST_F(Post_Toolbar_Test, AChosenEntrySetsTheWordTheImageAndRefreshes) {
    // An entry sets the value it names instead of flipping it, so Mirror: On while the mirror is
    // on keeps 1 and still refreshes. In the same way ISO Line is taken while mode 2 is shown,
    // where a click is refused. Local Min/Max differs and toggles. Number 0, and 3 in a menu of
    // two entries, match nothing: handled becomes 0 and no service is called.
    const Post_Toolbar_Case cases[] = {
        {"Mirror: Off", 5240, 0, 2, [] { PST.Mirror.On = 1; }, 1, 1, [] { return PST.Mirror.On & 0xFFFF; }, 0,
         "Update R -12"},
        {"Mirror: On while on", 5240, 0, 1, [] { PST.Mirror.On = 1; }, 1, 0,
         [] { return PST.Mirror.On & 0xFFFF; }, 1, "Update R -12"},
        {"Slice: On", 5241, 10, 1, [] {}, 1, 11, [] { return PST.Cut_Word & 0xFFFF; }, 1, "Open_View"},
        {"Slice: Customize...", 5241, 10, 3, [] {}, 1, 10, [] { return 0; }, 0, "Cutting dialog"},
        {"Probe At", 5242, 20, 1, [] {}, 1, 20, [] { return PST.Pick.Flag * 100 + Select.Pick_Tool; }, 111,
         ""},
        {"Probe Clear...", 5242, 20, 2,
         [] {
             PST.Pick = {1, Model_Word(1002, 0), 15};
             Select.Pick_Mode = 1, Select.Pick_Tool = PICK_TOOL_READOUT;
         },
         1, 20, [] { return PST.Pick.Flag + PST.Pick.Node + PST.Pick.Aux + Select.Pick_Tool; }, 0,
         "Update R 12"},
        {"Point Tracking", 5243, 30, 1, [] {}, 1, 30, [] { return 0; }, 0, "Close_Modeless, Tracking dialog"},
        {"Tracking Clear... without the dialog", 5243, 30, 2, [] { PST.Track.nPoint = 4; }, 1, 30,
         [] { return PST.Track.nPoint; }, 0, "Update U 12"},
        {"Analysis Die", 5244, 40, 2, [] {}, 1, 41, [] { return PST.Die_Mode; }, 1, "Update R -12"},
        {"Mother Ring: On", 5245, 50, 1, [] {}, 1, 51, [] { return PST.Ring_Switch; }, 1, "Update R -12"},
        {"Deformed Shape: Off", 5246, 61, 2, [] { PST.Deformed_Switch = 1; }, 1, 60,
         [] { return PST.Deformed_Switch; }, 0, "Update R -12"},
        {"ISO Line while shown", 5247, 72, 3, [] { PST.Contour_Display = 2; }, 1, 72,
         [] { return PST.Contour_Display; }, 2, "Update R 12"},
        {"Continuous Fill", 5247, 73, 1, [] { PST.Contour_Display = 3; }, 1, 70,
         [] { return PST.Contour_Display; }, 0, "Update R 12"},
        {"Local Min/Max", 5247, 70, 5, [] {}, 1, 70, [] { return PST.Contour_MinMax; }, 1, "Update R 12"},
        {"Local Min/Max again", 5247, 70, 5, [] { PST.Contour_MinMax = 1; }, 1, 70,
         [] { return PST.Contour_MinMax; }, 0, "Update R 12"},
        {"contour Customize...", 5247, 70, 6, [] {}, 1, 70, [] { return 0; }, 0, "Contour levels"},
        {"closed without a choice", 5244, 40, 0, [] {}, 0, 40, [] { return PST.Die_Mode; }, 0, ""},
        {"an entry the menu lacks", 5244, 40, 3, [] {}, 0, 40, [] { return PST.Die_Mode; }, 0, ""},
        {"the deformed shape's menu while its dialog is open", 5246, 60, 1, [this] { scale_open = true; }, 0,
         60, [] { return PST.Deformed_Switch; }, 0, ""},
    };
    for (const Post_Toolbar_Case& c : cases) Check(c);
}

TEST_F(Post_Toolbar_Test, TrackingClearWhileTheDialogIsOpenResetsItsPoints) {
    tracking_open = true;
    PST.Track.nPoint = 0;
    std::int32_t handled = 0;
    // With the dialog open the clearing goes to the dialog's own reset act, and no refresh is
    // asked for here. With it closed, the case in the table above empties nPoint from 4 to 0 and
    // calls Update U itself.
    Pst_View_Popup(5243, 2, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Calls(), "Tracking reset");
}

TEST_F(Post_Toolbar_Test, MirrorCustomizeSwitchesTheMirrorOnOnlyAfterOK) {
    Pst_Toolbar_Set_Image(5240, 1);
    std::int32_t handled = 0;
    // The result stands for the dialog's answer, 0 for Cancel and 1 for OK.
    mirror_result = 0;
    Pst_View_Popup(5240, 3, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Pst_Toolbar_Image(5240), 1);
    EXPECT_EQ(PST.Mirror.On & 0xFFFF, 0);
    EXPECT_EQ(Calls(), "Close_Modeless, Mirror dialog");
    calls.clear();
    mirror_result = 1;
    Pst_View_Popup(5240, 3, handled);
    EXPECT_EQ(Pst_Toolbar_Image(5240), 0);
    EXPECT_EQ(PST.Mirror.On & 0xFFFF, 1);
    EXPECT_EQ(Calls(), "Close_Modeless, Mirror dialog, Update R -12");
}

TEST_F(Post_Toolbar_Test, ScaleCustomizeBacksUpAndSwitchesTheDeformedShapeOn) {
    PST.Scale = {1, 12.5};
    Pst_Toolbar_Set_Image(5246, 60);
    std::int32_t handled = 0;
    Pst_View_Popup(5246, 3, handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(PST_Scale_Backup.Mode, 1);
    EXPECT_EQ(PST_Scale_Backup.Factor, 12.5);
    // 0 although the switch is 1 by now: the backup has to be taken before the deformed shape is
    // switched on, or Cancel would leave it on.
    EXPECT_EQ(PST_Scale_Backup.Deformed, 0);
    EXPECT_EQ(PST.Deformed_Switch, 1);
    EXPECT_EQ(Pst_Toolbar_Image(5246), 61);
    EXPECT_EQ(Calls(), "Scale dialog, Update R -12");
    // Cancel after the slider moved: mode, factor and the deformed shape exactly as they were.
    calls.clear();
    PST.Scale = {0, 0.1 + 0.2};
    Pst_Scale_Cancel();
    EXPECT_EQ(PST.Scale.Mode, 1);
    EXPECT_EQ(PST.Scale.Factor, 12.5);
    EXPECT_EQ(PST.Deformed_Switch, 0);
    EXPECT_EQ(Pst_Toolbar_Image(5246), 60);
    // The word already held -12 from the first refresh. A second geometry refresh gives -12 again
    // and does not flip it back to 12.
    EXPECT_EQ(Calls(), "Update R -12");
}

TEST_F(Post_Toolbar_Test, EnablingFollowsThePaneTheResultAndThePostView) {
    struct Case {
        const char* what;
        // Mode 5 comes with a shown pane, 0 with a hidden pane or a changed project, 1004 with a
        // newly made toolbar; 7 is none of these and changes nothing. Steps is the number of
        // result steps, where 0 means no result.
        std::int32_t mode, steps;
        // Whether a post-processing window is in the window table; with the pane hidden it keeps
        // the buttons enabled when there is a result.
        bool view;
        int pane;
        // Low half of PST.Kind. With 2 or -2 the mother-ring button ends in the state it started
        // in: grey stays grey, enabled stays enabled, while the die button changes.
        std::int32_t kind;
        std::int32_t state_before;
        std::int32_t expected; // state of the die button; the mother-ring button's in `ring`
        std::int32_t ring;
    };
    // GREY is the state the buttons are made with. OFF is the wrap bit alone, so a button that was
    // disabled can be told from one that was never touched.
    constexpr std::int32_t GREY = 0x30, ON = BUTTON_WRAP | BUTTON_ENABLED, OFF = BUTTON_WRAP;
    const Case cases[] = {
        {"pane shown with a result", 5, 3, false, 1, 0, GREY, ON, ON},
        {"pane shown without a result", 5, 0, false, 1, 0, GREY, GREY, GREY},
        {"pane shown, 2-D result", 5, 3, false, 1, 2, GREY, ON, GREY},
        {"pane hidden, no view", 0, 3, false, 0, 0, ON, OFF, OFF},
        {"pane hidden, a view shows the result", 0, 3, true, 0, 0, ON, ON, ON},
        {"project changed, 2-D die result", 0, 0, true, 0, -2, ON, OFF, ON},
        {"toolbar made, no pane", 1004, 3, true, -1, 0, GREY, GREY, GREY},
        {"toolbar made, pane shown", 1004, 3, false, 1, 0, GREY, ON, ON},
        {"toolbar made, pane hidden, no view", 1004, 3, false, 0, 0, GREY, GREY, GREY},
        {"toolbar made, pane hidden, a view", 1004, 3, true, 0, 0, GREY, ON, ON},
        {"another mode", 7, 3, true, 1, 0, GREY, GREY, GREY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the window table, or a view from one case would count in the next.
        MDI_Init(MDI);
        if (c.view) {
            MDI_Resize(MDI.MDI_Table, 1);
            MDI.MDI_Table(1).Kind = MDI_KIND_POSTPROCESSING;
        }
        PST.Step.nStep = c.steps;
        // The 1 in the high half checks that the kind is read from the low half.
        PST.Kind = Model_Word(static_cast<std::int16_t>(c.kind), 1);
        pane = c.pane;
        for (Toolbar_Show_Button& b : Toolbar_Show_Palette.Post)
            if (b.Command != 0) b.State = c.state_before;
        Pst_Enable_Controls(c.mode);
        EXPECT_EQ(Post_Toolbar_State(5244), c.expected);
        EXPECT_EQ(Post_Toolbar_State(5247), c.expected);
        EXPECT_EQ(Post_Toolbar_State(5245), c.ring);
    }
    // Nothing while the palette does not exist.
    Toolbar_Show_Palette.Exists = false;
    PST.Step.nStep = 3;
    // Steps, pane and mode 5 would switch the buttons on, as in the first case; with no palette
    // the state must remain the grey left by the last case.
    pane = 1;
    Pst_Enable_Controls(5);
    EXPECT_EQ(Post_Toolbar_State(5244), GREY);
}

TEST(Deformation_Scale, FactorTextAndSliderPosition) {
    struct Case {
        double factor;
        const char* text;
        int slider;
    };
    // The text drops the sign and keeps four decimals at most. The slider runs from 1 to 1000 in
    // whole steps: 12.5 goes to 13, 0 and 0.123456 go to 1, and 2500 goes to 1000 while its text
    // still says 2500.
    const Case cases[] = {{10, "10", 10},       {12.5, "12.5", 13},     {0.5, "0.5", 1},
                          {0, "0", 1},          {-5, "5", 5},           {999.5, "999.5", 1000},
                          {2500, "2500", 1000}, {0.123456, "0.1235", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Pst_Scale_Factor_Text(c.factor), c.text) << c.factor;
        EXPECT_EQ(Pst_Scale_Slider_Position(c.factor), c.slider) << c.factor;
    }
}

TEST(Deformation_Scale, TheTypedFactorIsReadOrRefusedNamingTheField) {
    struct Case {
        const char* typed;
        std::int32_t language;
        bool taken;
        double factor;
        const char* message_part;
    };
    // The sign is dropped and blanks around the number are allowed, so -5 gives 5. 0 is taken
    // although the slider starts at 1. 2500 is refused with the limit 1000 in the message, and a
    // number followed by other characters, 1.5x, is refused whole.
    const Case cases[] = {
        {"-5", LANGUAGE_ENGLISH, true, 5, ""},
        {" 1000 ", LANGUAGE_ENGLISH, true, 1000, ""},
        {"0", LANGUAGE_ENGLISH, true, 0, ""},
        {"", LANGUAGE_ENGLISH, false, 7, "Enter scale factor...!"},
        {"abc", LANGUAGE_ENGLISH, false, 7, "Scale Factor"},
        {"abc", LANGUAGE_KOREAN, false, 7, "스케일"},
        {"2500", LANGUAGE_ENGLISH, false, 7, "1000"},
        {"1.5x", LANGUAGE_ENGLISH, false, 7, "Scale Factor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Starts at the stored value, and a refused text must leave it at 7.
        double factor = 7;
        std::string message;
        EXPECT_EQ(Pst_Scale_Read(c.typed, "7", 7, c.language, factor, message), c.taken);
        EXPECT_EQ(factor, c.factor);
        // An empty part is found in any string, so for accepted texts this says nothing about the
        // message.
        EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
    }
    // The text shown for the factor, unchanged, gives the factor back exactly.
    const double stored = 0.1 + 0.2;
    double factor = 0;
    std::string message;
    EXPECT_TRUE(Pst_Scale_Read(Pst_Scale_Factor_Text(stored), Pst_Scale_Factor_Text(stored), stored,
                               LANGUAGE_ENGLISH, factor, message));
    EXPECT_EQ(factor, stored);
}

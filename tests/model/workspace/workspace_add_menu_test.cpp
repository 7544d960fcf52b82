// The workspace's insert popup table and its commands: texts in five languages, the Heat entry's
// state, each identifier reaching its command, the selection after a model import or an automatic
// shape, and the shortcut toolbar kept disabled while a command runs.
#include "model/workspace/workspace_add_menu.h"

#include "model/records/workspace_rows.h"
#include "model/shell/file_names.h"
#include "model/workspace/auto_shape_checks.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"
#include "tests/model/tree_commands_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tree_commands_fixture::Project;

// Every text of the popup in menu order, depth first, with the command of each command entry.
void Workspace_Add_Menu_Flatten(std::span<const WSP_Insert_Popup_Entry> entries,
                                std::vector<std::string>& texts, std::vector<std::int32_t>& commands) {
    // Each heading is written before its children, and the recursion ends at an entry whose Items
    // is empty. The two output lists are not parallel: the menu gives 22 texts but 14 commands,
    // because its 8 headings have a text and no command.
    for (const WSP_Insert_Popup_Entry& e : entries) {
        texts.emplace_back(WSP_Insert_Popup_Text(e));
        // Command 0 marks a heading that only opens a submenu, so 0 cannot serve as the identifier
        // of a real command.
        if (e.Command != 0) commands.push_back(e.Command);
        Workspace_Add_Menu_Flatten(e.Items, texts, commands);
    }
}

TEST(WorkspaceAddMenu, TextsInEveryLanguage) {
    struct Case {
        std::int32_t language;
        std::vector<std::string> texts;
    };
    // The lists follow the order in which Workspace_Add_Menu_Flatten visits the menu, so moving an
    // entry means moving its text in every language here and its number in the command list below.
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"Mod&el",        "From &File", "&Auto Shape",   "&Material",     "&Manual", "From &Library",
          "&Press",        "&Manual",    "From &Library", "&Friction",     "&Manual", "From &Library",
          "&Heat",         "&Workpiece", "&Manual",       "From &Library", "&Die",    "&Manual",
          "From &Library", "&DieType",   "&Manual",       "From &Library"}},
        {LANGUAGE_KOREAN,
         {"모델(&O)",
          "파일에서 가져오기(&F)",
          "자동형상 작성(&A)",
          "재료물성치(&M)",
          "사용자 입력(&M)",
          "라이브러리에서 가져오기(&L)",
          "프레스(&P)",
          "사용자 입력(&M)",
          "라이브러리에서 가져오기(&L)",
          "마찰(&F)",
          "사용자 입력(&M)",
          "라이브러리에서 가져오기(&L)",
          "열(&H)",
          "소재(&W)",
          "사용자 입력(&M)",
          "라이브러리에서 가져오기(&L)",
          "금형(&D)",
          "사용자 입력(&M)",
          "라이브러리에서 가져오기(&L)",
          "금형속성(&D)",
          "사용자 입력(&M)",
          "라이브러리에서 가져오기(&L)"}},
        {LANGUAGE_JAPANESE,
         {"模型(&O)",
          "ファイルから(&F)",
          "自動形状作成(&A)",
          "材料物性値(&M)",
          "ユーザー入力(&M)",
          "ライブラリーから(&L)",
          "プレス(&P)",
          "ユーザー入力(&M)",
          "ライブラリーから(&L)",
          "摩擦(&F)",
          "ユーザー入力(&M)",
          "ライブラリーから(&L)",
          "熱(&H)",
          "素材(&W)",
          "ユーザー入力(&M)",
          "ライブラリーから(&L)",
          "金型(&D)",
          "ユーザー入力(&M)",
          "ライブラリーから(&L)",
          "金型タイプ(&D)",
          "ユーザー入力(&M)",
          "ライブラリーから(&L)"}},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"模型(&O)",   "从文件导入(&F)", "自动形状定义(&A)", "工件特性(&M)", "手动输入(&M)", "从库(&L)",
          "压力机(&P)", "手动输入(&M)",   "从库(&L)",         "摩擦(&F)",     "手动输入(&M)", "从库(&L)",
          "热(&H)",     "工件(&W)",       "手动输入(&M)",     "从库(&L)",     "模具(&D)",     "手动输入(&M)",
          "从库(&L)",   "模具类型(&D)",   "手动输入(&M)",     "从库(&L)"}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"模型(&E)",   "從文檔導入(&F)", "自動形狀定義(&A)", "工件特性(&M)", "手動輸入(&M)", "從庫(&L)",
          "壓力機(&P)", "手動輸入(&M)",   "從庫(&L)",         "摩擦(&F)",     "手動輸入(&M)", "從庫(&L)",
          "熱(&H)",     "工件(&W)",       "手動輸入(&M)",     "從庫(&L)",     "模具(&D)",     "手動輸入(&M)",
          "從庫(&L)",   "模具類型(&D)",   "手動輸入(&M)",     "從庫(&L)"}},
        // Any other index keeps the texts the menu starts with.
        {1, {"&Model",        "From &File", "&Auto Shape",   "&Material",     "&Manual", "From &Library",
             "&Press",        "&Manual",    "From &Library", "&Friction",     "&Manual", "From &Library",
             "&Heat",         "&Workpiece", "&Manual",       "From &Library", "&Die",    "&Manual",
             "From &Library", "DieType",    "&Manual",       "From &Library"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is a global and must be set before the menu is flattened, since the texts
        // are looked up during that walk and no language is passed along.
        Language_Index = c.language;
        std::vector<std::string> texts;
        std::vector<std::int32_t> commands;
        Workspace_Add_Menu_Flatten(WSP_Insert_Popup_Entries(), texts, commands);
        EXPECT_EQ(texts, c.texts);
        // One command list serves every language: a translation may change a text, but not an
        // identifier or its place in the menu.
        EXPECT_EQ(commands, (std::vector<std::int32_t>{2451, 2452, 2461, 2462, 2471, 2472, 2481, 2482, 2491,
                                                       2492, 2493, 2494, 2510, 2520}));
    }
    // Language_Index outlives the test, so English is put back for whatever runs next. The check
    // after it ties the constant WSP_INSERT_POPUP_HEAT to the position of the Heat heading among
    // the top entries.
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(WSP_Insert_Popup_Entries()[WSP_INSERT_POPUP_HEAT].Start_Text, "&Heat");
}

// Replaces the list view, the dialogs and the toolbar by hooks that write to the members below. A
// test sets models_added, runs a command and then reads what was recorded.
class WorkspaceAddCommands : public Project {
protected:
    void SetUp() override {
        Project::SetUp();
        WSP_Set_List_View_Sinks(
            nullptr, [this](std::int32_t row) { selections.push_back(row); }, nullptr);
        WSP_Set_List_Select_More_Sink(nullptr); // rows added to the selection reach the select sink
        WSP_Set_Insert_Hooks(
            [this] {
                // The command chooses the file kind before it opens the dialog, so the value is
                // noted on entry, before the cancel branch below can overwrite it.
                dialog_kinds.push_back(File_Names.File_Kind);
                // A count of zero or less appends nothing. Zero stands for a dialog that was
                // accepted but brought no body, which the command treats differently from a
                // cancelled one.
                for (int i = 0; i < models_added; ++i)
                    WSP_List_Append_Row("MODL", 30, i + 1, "STL File", "Model");
                // A file kind of 0 on return is how the dialog reports that it was cancelled.
                if (models_added < 0) File_Names.File_Kind = 0;
            },
            [this] { ++closed; }, [this](bool on) { toolbar.push_back(on); });
    }
    // The hooks are global and capture this fixture object, so they are all removed before the
    // object goes away; a later call would otherwise reach a destroyed fixture.
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Select_More_Sink(nullptr);
        WSP_Set_Insert_Hooks(nullptr, nullptr, nullptr);
        WSP_Set_AutoShape_Hooks({});
        WSP_Set_New_Record_Dialogs({});
        Project::TearDown();
    }

    std::vector<std::int32_t> selections, dialog_kinds;
    // One entry per switch of the shortcut toolbar, false for disabled and true for enabled, so a
    // complete command leaves false, true.
    std::vector<bool> toolbar;
    int models_added = 0; // rows the insert-model dialog appends; negative: it is cancelled
    int closed = 0;
};

TEST_F(WorkspaceAddCommands, HeatEntryFollowsTheProblem) {
    const std::pair<std::int32_t, bool> cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, true}};
    // The entry is off for problems 0 and 1 and on from 2 to 4.
    for (auto [problem, enabled] : cases) {
        WSP.Info.Problem = problem;
        EXPECT_EQ(WSP_Insert_Popup_Heat_Enabled(), enabled) << problem;
    }
}

// Each identifier reaches its own command: the record dialogs say which ran; the others do nothing.
// The toolbar is disabled while any of them runs.
TEST_F(WorkspaceAddCommands, EachIdentifierRunsItsCommand) {
    std::vector<std::string> ran;
    // The inner lambda takes auto&, so one helper fits every record dialog whatever record type it
    // is handed. The 0 it returns means the dialog was not accepted, hence no record or row is
    // made.
    auto mark = [&ran](const char* what) {
        return [&ran, what](auto&) {
            ran.push_back(what);
            return 0;
        };
    };
    WSP_New_Record_Dialogs d;
    d.Material = mark("material"), d.Material_Library = mark("material library");
    d.Press = mark("press"), d.Press_Library = mark("press library");
    d.Friction = mark("friction"), d.Friction_Library = mark("friction library");
    d.HeatWPCS = mark("heat workpiece"), d.HeatWPCS_Library = mark("heat workpiece library");
    d.HeatDIES = mark("heat die"), d.HeatDIES_Library = mark("heat die library");
    d.TypeDIES = mark("die type"), d.TypeDIES_Library = mark("die type library");
    WSP_Set_New_Record_Dialogs(d);
    WSP_Set_AutoShape_Hooks({[&ran] {
        ran.push_back("auto shape");
        return 0;
    }});
    // Makes the model dialog act as cancelled, so that identifier 2451 adds no rows either.
    models_added = -1;
    // A null name means that the identifier runs nothing. Several of these lie right beside valid
    // ones, such as 2450 and 2453 around 2451 and 2452, or 2519 and 2521 around 2520, to catch a
    // range test that is too wide.
    const std::pair<std::int32_t, const char*> cases[] = {
        {2451, "model file"},     {2452, "auto shape"},
        {2461, "material"},       {2462, "material library"},
        {2471, "press"},          {2472, "press library"},
        {2481, "friction"},       {2482, "friction library"},
        {2491, "heat workpiece"}, {2492, "heat workpiece library"},
        {2493, "heat die"},       {2494, "heat die library"},
        {2510, "die type"},       {2520, "die type library"},
        {2450, nullptr},          {2453, nullptr},
        {2460, nullptr},          {2495, nullptr},
        {2500, nullptr},          {2519, nullptr},
        {2521, nullptr},
    };
    for (auto [id, what] : cases) {
        SCOPED_TRACE(id);
        ran.clear();
        dialog_kinds.clear();
        toolbar.clear();
        std::int32_t command = id;
        WSP_Insert_Command(command);
        // The model file dialog is a fixture hook and has no mark of its own; a noted file kind
        // shows that it ran. Adding it to the same list lets one comparison prove that exactly one
        // command ran.
        if (!dialog_kinds.empty()) ran.push_back("model file");
        EXPECT_EQ(ran, what ? std::vector<std::string>{what} : std::vector<std::string>{});
        // The off and on pair is expected for identifiers without a command as well.
        EXPECT_EQ(toolbar, (std::vector<bool>{false, true}));
    }
    // The list is not reset between cases, so this single check covers them all: no refused dialog
    // left a row behind.
    EXPECT_EQ(WSP.WSP_List.nList, 0);
}

TEST_F(WorkspaceAddCommands, ModelFromFileSelectsExactlyTheNewRows) {
    struct Case {
        std::int32_t type;
        int added;
        std::int32_t file_kind;
        std::vector<std::int32_t> selections;
    };
    // Two rows are there before; the dialog adds `added` rows (-1: cancelled).
    const Case cases[] = {
        {2, 1, 2, {-1, 2}},       {-2, 0, 2, {-1}},      {0x10002, 3, 2, {-1, 2, 3, 4}},
        {3, 3, 1, {-1, 2, 3, 4}}, {0, 2, 1, {-1, 2, 3}}, {-3, 1, 1, {-1, 2}},
        {3, -1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.added);
        // Each case starts again from the same two rows, and the type is set after this call so
        // that the reset cannot undo it.
        Init_Module_WSP(0);
        Add_Row(30, 1, "MODL01_a.stl");
        Add_Row(50, 1, "S45C");
        WSP.Info.Type = c.type;
        models_added = c.added;
        selections.clear();
        dialog_kinds.clear();
        std::int32_t command = 2451;
        WSP_Insert_Command(command);
        EXPECT_EQ(dialog_kinds, (std::vector<std::int32_t>{c.file_kind}));
        EXPECT_EQ(selections, c.selections);
        // The new selection is reported through the sink; the record's own SelRow stays at 0.
        EXPECT_EQ(WSP.SelRow, 0);
    }
}

// The dialog starts on the project's dimension; an accepted shape is made by the routine of its shape
// (the body's Kind tells which) with its row and window, and the last row ends selected.
TEST_F(WorkspaceAddCommands, AutoShapeStartsOnTheProjectAndMakesTheShape) {
    import_windows_fixture::Record_Windows();
    // The hook below overwrites the global AutoShape record, so its contents are kept here and put
    // back at the end.
    const AutoShape_Record saved = AutoShape;
    AutoShape_Record seen;
    int answer = 0;
    std::int32_t shape = 0;
    // Plays the dialog: it first copies the record as the command prepared it, then fills in a
    // shape. It reads answer and shape by reference, so the loop can change them for each case
    // without installing the hook again.
    WSP_Set_AutoShape_Hooks({[&] {
        seen = AutoShape;
        // What an accepted dialog leaves: a small shape of the chosen kind.
        AutoShape_Record& a = AutoShape;
        a.Shape = shape;
        // A box gets mode 2, any other shape mode 0 in 2-D and mode 1 in 3-D. The sweeps below
        // follow from this: a box has Sweep1 = 4, mode 1 has Sweep2 = -360, and the rest stay at
        // 0.
        a.Mode = shape == AUTOSHAPE_BOX ? 2 : a.Dimension == 2 ? 0 : 1;
        a.X1 = shape == AUTOSHAPE_CYLINDRICAL_PIPE ? 1 : shape == AUTOSHAPE_ELLIPTIC_CYLINDER ? 3 : 0;
        a.X2 = 2, a.Y1 = 0, a.Y2 = 3, a.Radius = 2;
        a.Sweep1 = shape == AUTOSHAPE_BOX ? 4 : 0;
        a.Sweep2 = a.Mode == 1 ? -360 : 0;
        return answer;
    }});
    struct Case {
        std::int32_t type;
        int answer;
        std::int32_t shape;
        std::int32_t kind; // of the body made, 0 none
    };
    // One row is there before.
    const Case cases[] = {
        {3, 0, 1, 0}, {3, 1, 1, 1}, {2, 1, 2, 1}, {3, 1, 3, 1}, {3, 1, 4, 2},
        {2, 1, 4, 2}, {3, 1, 5, 3}, {3, 1, 6, 0}, // no such shape: nothing made, the last row selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.shape);
        Init_Module_WSP(0);
        // Empties the window table, so that the count of 1 checked below is the window of this
        // case alone.
        MDI_Init(MDI);
        Add_Row(50, 1, "S45C");
        WSP.Info.Type = c.type;
        // Values left over from an earlier use of the dialog. The command must set Mode back to 0
        // each time, but clear the 7.0 in Sweep2 only for a 2-D project.
        AutoShape.Mode = 2;
        AutoShape.Sweep1 = AutoShape.Sweep2 = 7.0;
        answer = c.answer;
        shape = c.shape;
        selections.clear();
        closed = 0;
        std::int32_t command = 2452;
        WSP_Insert_Command(command);
        // The closing hook runs once whether the dialog was accepted, cancelled or named an
        // unknown shape.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(seen.Dimension, c.type == 2 ? 2 : 3);
        EXPECT_EQ(seen.Mode, 0);
        // A 2-D shape starts without sweeps; a 3-D one keeps them for the dialog's fields.
        EXPECT_EQ(seen.Sweep2, c.type == 2 ? 0.0 : 7.0);
        const bool made = c.kind != 0;
        ASSERT_EQ(WSP.nModel, made ? 1 : 0);
        ASSERT_EQ(WSP.WSP_List.nList, made ? 2 : 1);
        if (made) {
            EXPECT_EQ(WSP_Model(1).Kind, c.kind);
            EXPECT_EQ(WSP_Model(1).Dim, c.type == 2 ? 2 : 3);
            EXPECT_EQ(WSP.WSP_List.Kind(2), 30);
            EXPECT_EQ(MDI.nMDI, 1);
        }
        // Cancelling leaves the selection alone, while an accepted dialog selects the last row
        // even if no body came of it. Shape 6 leaves one entry, so row 0 is selected; a shape that
        // is made is entry 2, so row 1.
        if (c.answer == 0) {
            EXPECT_TRUE(selections.empty());
        } else {
            ASSERT_FALSE(selections.empty());
            EXPECT_EQ(selections.back(), WSP.WSP_List.nList - 1);
        }
    }
    AutoShape = saved;
    MDI_Init(MDI);
    PRE_Set_Window_Acts({});
}

TEST_F(WorkspaceAddCommands, MissingDialogsSaySo) {
    // Takes away the hooks that SetUp installed; each command must then show a message box naming
    // its dialog and leave the selection as it is.
    WSP_Set_Insert_Hooks(nullptr, nullptr, nullptr);
    Scoped_Hook_Recorder recorder;
    WSP_Insert_Model_From_File();
    WSP_AutoShape_Open();
    ASSERT_EQ(recorder.Boxes.size(), 2u);
    EXPECT_NE(recorder.Boxes[0].Text.find("The insert-model dialog"), std::string::npos);
    EXPECT_NE(recorder.Boxes[1].Text.find("The automatic shape dialog"), std::string::npos);
    EXPECT_TRUE(selections.empty());
}

} // namespace

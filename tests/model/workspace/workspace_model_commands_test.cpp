/*
 * Runs the commands of the workspace list's body rows (copy, delete, properties, rotation axis,
 * export and the popup that leads to them) on the global records, and checks both what changes and
 * which calls go out. The fixture puts sinks in place of the list view, the windows and the
 * closing of documents; each appends a line to one vector, so effects are compared as a sequence.
 * Message boxes go to the hook recorder, which also supplies the scripted answers. Commands take
 * rows counted from 0, whereas list columns, bodies and documents count from 1. The records are
 * globals, so the fixture resets them before and after a test.
 */
#include "model/workspace/workspace_model_commands.h"

#include "base/message_box.h"
#include "model/bodies/model_export.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_dialog_names.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "tests/model/workspace_rows_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Rows: 0 body "Block" (kind 30, body 1), 1 friction "f1", 2 body "Ring" (kind 31, body 2).
// The list view, the windows and the hooks record what they are asked.
class WorkspaceModel : public ::testing::Test {
protected:
    // Both modules are emptied before anything is added, so the first body is number 1 and the
    // first document is number 1; the tests write these numbers out. Adding the rows below sends
    // nothing to the sinks, so events starts empty in each test.
    void SetUp() override {
        Init_Module_WSP(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        PRJ.Info.Type = 3;
        WSP_Set_List_View_Sinks(
            [this] { events.push_back("refresh"); },
            [this](std::int32_t row) { events.push_back("select " + std::to_string(row)); },
            [this] { events.push_back("pane"); });
        WSP_Set_List_Edit_Label_Sink(
            [this](std::int32_t row) { events.push_back("edit " + std::to_string(row)); });
        PRE_Window_Acts acts;
        // The attempt is recorded before create_ok is looked at, so a refused window still leaves
        // a "create" event. On success the document gets a non-zero handle made from its number,
        // for instance 101 for document 1.
        acts.Create = [this](std::int32_t doc, std::string_view title) {
            events.push_back("create " + std::to_string(doc) + " " + std::string(title));
            if (!create_ok) return false;
            MDI.MDI_Table(doc).hWnd = 100 + doc;
            return true;
        };
        acts.Show = [this](std::int32_t doc, bool) { events.push_back("show " + std::to_string(doc)); };
        PRE_Set_Window_Acts(acts);
        // The closer passed in answers for one document at a time. False means the document stays
        // open, which is how a test plays a refusal; true comes only after the closer itself has
        // taken the record out of the table.
        WSP_Set_Model_Documents_Close_Sink([this](std::int32_t model) {
            return WSP_MODL_Close_Documents(model, [this](std::int32_t doc) {
                events.push_back("close " + std::to_string(doc));
                if (refuse_close) return false;
                MDI_Delete(MDI.MDI_Table, doc, doc);
                return true;
            });
        });
        Body("Block", 30, 2.0);
        Row(70, 1, "f1", "Coulomb", "Friction");
        // Row "f1" holds Index 1, so one friction record must exist for it to name.
        WSP_Resize_Friction(WSP.Friction, WSP.nFriction, 1);
        Body("Ring", 31, 5.0);
    }
    // The sinks and window acts hold a pointer to this fixture, and hooks set by a test may refer
    // to its local variables. They live in globals that outlast both, so they are all detached
    // here. Language and project type are put back for whichever test runs next.
    void TearDown() override {
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Edit_Label_Sink(nullptr);
        WSP_Set_Model_Documents_Close_Sink(nullptr);
        PRJ_Set_Rotation_Axis_Hook(nullptr);
        PRJ_Set_Model_Panel_Hook(nullptr);
        Set_Model_Export_Dialog_Hook(nullptr);
        Set_Model_Export_Writer(nullptr);
        PRE_Set_Window_Acts({});
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        Init_Module_WSP(0);
        PRJ.Info.Type = 0;
        Language_Index = LANGUAGE_ENGLISH;
    }
    static void Row(std::int32_t kind, std::int32_t index, const std::string& name, const std::string& note,
                    const std::string& type) {
        workspace_rows_fixture::Add_Row(kind, index, name, note, type);
    }
    // A body of one vertex at (x, 0, 0), with a rotation axis.
    static void Body(const std::string& name, std::int32_t kind, double x) {
        // Growing the array also raises WSP.nModel, so after this line nModel is the number of the
        // new body. The row added at the end relies on that: it stores nModel as its Index.
        WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
        Model& m = WSP_Model(WSP.nModel);
        m.Name.Set(name);
        m.V3.nXYZ = 1;
        Model_Resize_V3(m, 1);
        m.V3.XYZ(1) = x;
        // The same x goes into the vertex and the axis, so a test can tell from either one which
        // body's data it is looking at: 2.0 for Block, 5.0 for Ring.
        m.Ref_P2[2] = x;
        Row(kind, WSP.nModel, name, "STL", "Model");
    }
    // A workspace document showing body `index` as item kind `kind`.
    static std::int32_t Document(std::int32_t kind, std::int32_t index,
                                 std::int32_t doc_kind = MDI_KIND_WORKSPACE) {
        // As with bodies, the resize raises nMDI, which then names the new record and is returned
        // as the document number. No window is created, so no event is recorded.
        MDI_Resize(MDI.MDI_Table, MDI.nMDI + 1);
        Window_View& v = MDI.MDI_Table(MDI.nMDI);
        v.Kind = doc_kind;
        v.Sub_Kind = kind;
        v.Index = index;
        return MDI.nMDI;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // The list columns start at 1, so entry 0 of the result is column entry 1 and matches the
        // row number a command takes.
        for (int r = 1; r <= WSP.WSP_List.nList; ++r) names.emplace_back(WSP.WSP_List.Name(r).View());
        return names;
    }

    Scoped_Hook_Recorder hooks;
    std::vector<std::string> events;
    // Both flags are read when a sink runs, not when it is set, so a test can flip them halfway
    // through.
    bool create_ok = true;
    bool refuse_close = false;
};

// Plain TEST without the fixture: no TearDown restores the language, so the body has to do it
// after the loop.
TEST(WorkspaceModelPopup, TextsByLanguageAndGreying) {
    struct Case {
        std::int32_t language;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         {"&Rename", "&Copy", "Dele&te", "Co&arsener", "Rotation &Axis", "Metal &Flow Lines", "&Export",
          "&Properties"}},
        {LANGUAGE_KOREAN,
         {"이름 바꾸기(&R)", "복사하기(&C)", "지우기(&T)", "Co&arsener", "회전축(&A)", "Metal &Flow Lines",
          "내 보내기(&E)", "속성(&P)"}},
        {LANGUAGE_JAPANESE,
         {"名前の変更(&R)", "コピー(&C)", "削除(&T)", "Co&arsener", "回転軸(&A)", "Metal &Flow Lines",
          "エクスポート(&E)", "タイプ(&P)"}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"重命名(&R)", "複製(&C)", "删除(&T)", "Co&arsener", "旋轉軸(&A)", "Metal &Flow Lines", "調出(&E)",
          "類型(&P)"}},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"重命名(&R)", "复制(&C)", "删除(&T)", "Co&arsener", "旋转轴(&A)", "Metal &Flow Lines", "调出(&E)",
          "类型(&P)"}},
        // Index 1 and unknown ones keep the menu's own texts.
        {1,
         {"&Rename", "&Copy", "Dele&te", "Co&arsener", "Rotation &Axis", "Metal &Flow Lines", "&Export",
          "&Properties"}},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        std::vector<std::string> texts;
        for (const WSP_MODL_Popup_Entry& e : WSP_MODL_Popup_Entries())
            texts.emplace_back(WSP_MODL_Popup_Text(e));
        EXPECT_EQ(texts, c.texts) << c.language;
    }
    Language_Index = LANGUAGE_ENGLISH;

    // Positions and greying: coarsener and flow lines always, the axis only in 2-D.
    std::vector<std::tuple<int, std::int32_t, bool, bool>> got;
    // Each entry is asked twice, first as for a 2-D project and then as for a 3-D one. Only
    // command 4035 changes its answer, from false to true. The expected positions skip 3, 7 and 9,
    // so a position is not the entry's index in the table.
    for (const WSP_MODL_Popup_Entry& e : WSP_MODL_Popup_Entries())
        got.emplace_back(e.Position, e.Command, WSP_MODL_Popup_Greyed(e, false),
                         WSP_MODL_Popup_Greyed(e, true));
    const std::vector<std::tuple<int, std::int32_t, bool, bool>> expected = {
        {0, 4031, false, false}, {1, 4032, false, false}, {2, 4033, false, false}, {4, 4034, true, true},
        {5, 4035, false, true},  {6, 4036, true, true},   {8, 4037, false, false}, {10, 4038, false, false},
    };
    EXPECT_EQ(got, expected);
}

// The copy's name stays within the 80-byte field and never ends inside a character.
TEST(WorkspaceModelCopyName, FitsTheFieldAtACharacterBoundary) {
    // With "a" in front the name is 79 bytes, and "Copy-" makes it 84. Prefix, "a" and 24
    // characters take 5 + 1 + 72 = 78 bytes; the 25th would need bytes 79 to 81, so it is dropped
    // whole and the copy's name ends at 78.
    std::string hangul; // 26 characters of 3 bytes
    for (int i = 0; i < 26; ++i) hangul += "블";
    struct Case {
        std::string name;
        std::string copy;
    };
    // Trailing blanks are dropped and a zero byte ends the name. The two runs of 'a' lie on either
    // side of the limit: 74 letters give 79 bytes and stay whole, while 80 letters lose five so
    // that the result fills exactly 80.
    const Case cases[] = {
        {"Block", "Copy-Block"},
        {"Copy-Block", "Copy-Copy-Block"},
        {"Block   ", "Copy-Block"},
        {std::string("Die\0rest", 8), "Copy-Die"},
        {std::string(74, 'a'), "Copy-" + std::string(74, 'a')},
        {std::string(80, 'a'), "Copy-" + std::string(75, 'a')},
        {"a" + hangul, "Copy-a" + hangul.substr(0, 72)}, // byte 80 falls inside the 25th character
    };
    for (const Case& c : cases) {
        const std::string copy = WSP_MODL_Copy_Name(c.name);
        EXPECT_EQ(copy, c.copy) << c.name;
        EXPECT_LE(copy.size(), 80u);
    }
}

TEST_F(WorkspaceModel, CopyAppendsASelectedRowWithItsOwnBody) {
    std::int32_t row = 0;
    // The row is passed by reference: it goes in as the row to copy and comes back as the row of
    // the copy, here the fourth, number 3.
    WSP_MODL_Duplicate(row);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Block", "f1", "Ring", "Copy-Block"}));
    const WSP_List_Record& l = WSP.WSP_List;
    EXPECT_EQ(l.Kind(4), 30);
    // The new row names body 3, not body 1, so the two rows do not share a record.
    EXPECT_EQ(l.Index(4), 3);
    EXPECT_EQ(l.Note(4).View(), "STL");
    EXPECT_EQ(l.Type(4).View(), "Model");
    ASSERT_EQ(WSP.nModel, 3);
    Model& copy = WSP_Model(3);
    EXPECT_EQ(copy.Name.View(), "Copy-Block");
    EXPECT_EQ(copy.Name_Flag, 1);
    EXPECT_EQ(copy.V3.XYZ(1), 2.0);
    EXPECT_EQ(copy.Ref_P2[2], 2.0);
    // A deep copy: the source does not follow a change of the copy, and keeps its own name and flag.
    copy.V3.XYZ(1) = 9.0;
    EXPECT_EQ(WSP_Model(1).V3.XYZ(1), 2.0);
    EXPECT_EQ(WSP_Model(1).Name.View(), "Block");
    EXPECT_EQ(WSP_Model(1).Name_Flag, 0);
    // Nothing stays selected, the pane is made sure of, and the new row alone is selected.
    EXPECT_EQ(events, (std::vector<std::string>{"select -1", "pane", "refresh", "select 3"}));
    // SelRow counts from 1, with 0 for no row. It stays 0 despite the last "select 3" because the
    // sink only records the request.
    EXPECT_EQ(WSP.SelRow, 0);

    // Copying again, and copying the copy: names are not made unique.
    row = 0;
    // The first call copies Block to row 4 and leaves row at 4, so the second call copies that
    // copy. Its body is number 5, after Block, Ring and three copies less the newest.
    WSP_MODL_Duplicate(row);
    WSP_MODL_Duplicate(row);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Block", "f1", "Ring", "Copy-Block", "Copy-Block",
                                                 "Copy-Copy-Block"}));
    EXPECT_EQ(WSP.WSP_List.Index(6), 5);

    // A row that is no body row, or outside the list: nothing.
    for (std::int32_t r : {1, 6, -1}) {
        // Row 1 is the friction row and row 6 is one past the end of the six rows. The argument
        // must come back unchanged, since a caller could otherwise take it for a new row.
        std::int32_t other = r;
        WSP_MODL_Duplicate(other);
        EXPECT_EQ(other, r);
    }
    EXPECT_EQ(WSP.WSP_List.nList, 6);
}

TEST_F(WorkspaceModel, DeleteAsksWithTheDocumentInFrontAndAnswers) {
    struct Case {
        int button;
        bool refuse;
        std::int32_t answer;
        std::vector<std::string> names;
    };
    // The cases share one workspace and run in this order. Only the last one deletes Ring, so it
    // has to stay last. A refused close is answered with 2, the same as Cancel, even though the
    // user pressed Yes.
    const Case cases[] = {
        {IDNO, false, 7, {"Block", "f1", "Ring"}},
        {IDCANCEL, false, 2, {"Block", "f1", "Ring"}},
        {IDYES, true, 2, {"Block", "f1", "Ring"}}, // a document refused to close
        {IDYES, false, 6, {"Block", "f1"}},
    };
    const std::int32_t other = Document(30, 1);
    const std::int32_t ring = Document(31, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Events and boxes are cleared per case so that the first event and the single box belong
        // to this call.
        events.clear();
        hooks.Boxes.clear();
        refuse_close = c.refuse;
        hooks.Script_Buttons({c.button});
        std::int32_t answer = 0;
        WSP_MODL_Delete(2, &answer);
        EXPECT_EQ(answer, c.answer);
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text, "Are you sure you want to delete 'Ring' ?");
        EXPECT_EQ(hooks.Boxes[0].Style, 8227u);
        EXPECT_EQ(Names(), c.names);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0], "show " + std::to_string(ring)); // in front before the question
    }
    // Yes closed the body's document, kept the other, and selected the row above.
    EXPECT_EQ(MDI.nMDI, 1);
    // Document 1 shows Block, so it keeps both its place and its Index: the deleted body 2 came
    // after body 1.
    EXPECT_EQ(MDI.MDI_Table(other).Index, 1);
    EXPECT_EQ(WSP.nModel, 1);
    EXPECT_EQ(events.back(), "select 1");

    // Deleting the first row selects none.
    events.clear();
    hooks.Script_Buttons({IDYES});
    // The answer pointer is left out here, so it is optional. With row 0 gone there is no row
    // above it, and the events end at the refresh without a selection.
    WSP_MODL_Delete(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"f1"}));
    EXPECT_EQ(events, (std::vector<std::string>{"show 1", "close 1", "refresh"}));
}

TEST_F(WorkspaceModel, PropertiesOpensOneDocumentPerBody) {
    std::vector<std::int32_t> panels;
    PRJ_Set_Model_Panel_Hook([&](std::int32_t doc) {
        panels.push_back(doc);
        return Window_Key{900};
    });
    // Row 2 is Ring: the document takes the row's kind 31 and body number 2, while Item holds the
    // row counted from 1, hence 3.
    Open_Dialog_Model_WSP(2);
    ASSERT_EQ(MDI.nMDI, 1);
    const Window_View& v = MDI.MDI_Table(1);
    EXPECT_EQ(std::make_tuple(v.Kind, v.Sub_Kind, v.Index, v.Item), std::make_tuple(2, 31, 2, 3));
    EXPECT_EQ(v.Client_Area[2], 520);
    EXPECT_EQ(v.Client_Area[3], 610);
    EXPECT_EQ(v.hWnd_Panel, Window_Key{900});
    EXPECT_EQ(events, (std::vector<std::string>{"create 1 Workspace->Model: Ring", "select 2"}));

    // Again: only brought forward. Another body: a document of its own.
    events.clear();
    Open_Dialog_Model_WSP(2);
    Open_Dialog_Model_WSP(0);
    EXPECT_EQ(events, (std::vector<std::string>{"show 1", "select 2", "create 2 Workspace->Model: Block",
                                                "select 0"}));
    EXPECT_EQ(MDI.nMDI, 2);
    // The panel hook ran once per new document; bringing document 1 forward did not ask for a
    // second panel.
    EXPECT_EQ(panels, (std::vector<std::int32_t>{1, 2}));
    // 77 is no document number here, so it shows whether the out value was written.
    std::int32_t doc = 77;
    WSP_MODL_Show_Window(0, doc);
    EXPECT_EQ(doc, 2);

    // A window that cannot be made leaves no record; no document leaves the out value alone.
    create_ok = false;
    // Column entry 3 is row 2. Document 1 still shows body 2 as kind 31, so the search by kind and
    // body finds nothing and the command tries to create a window, which create_ok now refuses.
    // The count must be back at 2 afterwards.
    WSP.WSP_List.Kind(3) = 32; // shown as another kind: no document shows it so
    Open_Dialog_Model_WSP(2);
    EXPECT_EQ(MDI.nMDI, 2);
    doc = 77;
    WSP_MODL_Show_Window(2, doc);
    EXPECT_EQ(doc, 77);
}

TEST_F(WorkspaceModel, RotationAxisNeedsTheDocumentAndPassesKindAndOrdinal) {
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> asked;
    PRJ_Set_Rotation_Axis_Hook([&](std::int32_t d, std::int32_t k, std::int32_t o) {
        asked.emplace_back(d, k, o);
        return true;
    });
    // A project workpiece 2 window is no document of this body.
    Document(31, 2, MDI_KIND_PROJECT);
    WSP_MODL_Rotation_Axis(2);
    EXPECT_TRUE(asked.empty());

    // A non-zero value is planted so that the later check for 0 shows the command cleared it.
    PRJ.Pending_Item = 5;
    std::int32_t row = 2;
    // The direct call above found no workspace document and asked nothing. The popup command opens
    // one for row 2 first, so the hook is reached with that document's kind, item kind 31 and body
    // 2.
    Menu_Popup_WSP_MODL_Command(row, WSP_MODL_AXIS); // opens the document first
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_tuple(MDI_KIND_WORKSPACE, 31, 2));
    EXPECT_EQ(PRJ.Pending_Item, 0);
    EXPECT_EQ(WSP.SelRow, 3);

    // Without the dialog the user is told.
    PRJ_Set_Rotation_Axis_Hook(nullptr);
    // The document opened above is still there, so this call gets as far as the missing hook and
    // reports it in a box.
    WSP_MODL_Rotation_Axis(2);
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_NE(hooks.Boxes[0].Text.find("rotation-axis dialog"), std::string::npos);
}

TEST_F(WorkspaceModel, ExportWritesTheRowsBodyAndSelectsTheRowAgain) {
    bool cancel = false;
    // Stands in for the dialog: setting File_Kind to 0 means cancelled, otherwise a name is
    // entered for the kind already chosen. It reads cancel by reference, so the second export
    // below takes the other path.
    Set_Model_Export_Dialog_Hook([&] {
        if (cancel) {
            File_Names.File_Kind = 0;
            return;
        }
        File_Name_Entry_Set(File_Names.Table[FILE_NAME_TABLE_MODEL_OUT][File_Names.File_Kind], "ring.dxf",
                            "/nowhere/");
    });
    std::vector<std::tuple<std::string, std::int32_t, double>> written;
    // Replaces the writer, so no file is made; the vertex value it keeps identifies the body, 5.0
    // being Ring.
    Set_Model_Export_Writer(
        [&](const Model& m, std::string_view label, std::int32_t kind, std::int32_t, const std::string&) {
            written.emplace_back(std::string(label), kind, m.V3.XYZ(1));
            return true;
        });
    PRJ.Info.Type = 2; // a 2-D project exports DXF
    EXPECT_TRUE(WSP_MODL_Export(2));
    EXPECT_EQ(written, (std::vector<std::tuple<std::string, std::int32_t, double>>{{"Ring", 12, 5.0}}));
    EXPECT_EQ(events, (std::vector<std::string>{"select 2"}));

    events.clear();
    cancel = true;
    EXPECT_FALSE(WSP_MODL_Export(2));
    // A cancelled export does not reach the writer and does not select the row again.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(written.size(), 1u);
}

TEST_F(WorkspaceModel, PopupCommandsOutsideTheTableOrRowsDoNothing) {
    // 4030 and 4039 lie just outside the table's 4031 to 4038, while 4034 and 4036 are in it but
    // greyed in every project. All four are sent on a valid body row, so it is the command that is
    // turned down.
    for (std::int32_t command : {4030, 4034, 4036, 4039}) {
        std::int32_t row = 0;
        Menu_Popup_WSP_MODL_Command(row, command);
    }
    // Here the commands are valid and the row is not: row 1 is the friction row, so no document
    // opens and no question is asked.
    std::int32_t friction_row = 1;
    Menu_Popup_WSP_MODL_Command(friction_row, WSP_MODL_PROPERTIES);
    Menu_Popup_WSP_MODL_Command(friction_row, WSP_MODL_DELETE);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(hooks.Boxes.empty());
    EXPECT_EQ(MDI.nMDI, 0);

    // Rename starts the label edit in the list view and does nothing else at this point; the sink
    // gets the row counted from 0.
    std::int32_t row = 0;
    Menu_Popup_WSP_MODL_Command(row, WSP_MODL_RENAME);
    EXPECT_EQ(events, (std::vector<std::string>{"edit 0"}));
}

} // namespace

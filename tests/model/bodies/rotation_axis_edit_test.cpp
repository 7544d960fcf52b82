/*
 * Drives the rotation axis dialog without a window: a test opens a document, types, picks, flips
 * or deletes points, and reads back what OK or Close leaves behind. The points being edited live
 * in the global Tool.Axis_State, apart from the axis stored in the model, so a test can tell an
 * edit from a store. Axis_Open_Bind or a pick ties that working axis to a document, and Axis_OK
 * checks it before writing the model, its display copy and the item kind. The text and key tests
 * need no document and run without the fixture.
 */
#include "model/bodies/rotation_axis_edit.h"
#include "model/shell/interaction_state.h"
#include "tests/model/rotation_axis_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace rotation_axis_fixture;

namespace {

// Flattens both reference points, P1 first, so that one comparison covers the six coordinates. The
// values are compared exactly, which holds because the tests expect them to be copied and not
// computed.
std::array<double, 6> Axis_Of(const Model& m) {
    return {m.Ref_P1[0], m.Ref_P1[1], m.Ref_P1[2], m.Ref_P2[0], m.Ref_P2[1], m.Ref_P2[2]};
}

// Six zeros are how a model without an axis reads, so this is both the result of a delete and the
// proof that a refused OK wrote nothing.
const std::array<double, 6> NO_AXIS = {0, 0, 0, 0, 0, 0};

// A typed coordinate is a number or it is refused: the point keeps its value and its flags.
TEST_F(Axis_Project, TypedCoordinatesAreNumbersOrRefused) {
    // Several of these start with a valid number: "12.5abc" would give 12.5, "3,5" would give 3
    // and "1e" would give 1 if the parser stopped at the first bad character. The whole text has
    // to be consumed, and the result has to be finite, which rules out "inf", "nan" and the
    // overflowing "1e999".
    for (const char* text : {"12.5abc", "abc", "-1e2x", "1e", "--3", "inf", "nan", "1e999", "3,5", "-"}) {
        SCOPED_TRACE(text);
        // Reset in each pass, so that a value or flag slipping through for one text is not
        // mistaken for the state of the next. No text in the list begins with a 4, so a partial
        // parse would show.
        Tool.Axis_State.P1[0] = 4.0;
        Tool.Axis_State.P1_Set = 0;
        EXPECT_FALSE(Axis_Cell_Commit(0, AXIS_COL_X, text));
        EXPECT_EQ(Tool.Axis_State.P1[0], 4.0);
        EXPECT_EQ(Tool.Axis_State.P1_Set, 0);
    }
    // Leading blanks and a plus sign are accepted. The flag was last reset to 0 in the loop, so
    // finding it set here is the work of this commit alone.
    EXPECT_TRUE(Axis_Cell_Commit(0, AXIS_COL_X, "  +7"));
    EXPECT_EQ(Tool.Axis_State.P1[0], 7.0);
    EXPECT_EQ(Tool.Axis_State.P1_Set, AXIS_POINT_SET);
    // The row selects the point and the column the component: row 1 with the Z column lands in
    // P2[2]. A number without a leading zero is valid.
    EXPECT_TRUE(Axis_Cell_Commit(1, AXIS_COL_Z, ".5"));
    EXPECT_EQ(Tool.Axis_State.P2[2], 0.5);
}

} // namespace

TEST(Axis_Texts, CoordinatesAndTypedNumbers) {
    const struct {
        double Value;
        const char* Text;
    } shown[] = {{10.0, "10"},        {0.000004, "0"},         {-0.000004, "0"},
                 {12.5, "12.5"},      {1.23456789, "1.23457"}, {-3.1, "-3.1"},
                 {100.000001, "100"}, {0.00001, "0.00001"}};
    for (const auto& c : shown) EXPECT_EQ(Axis_Coordinate_Text(c.Value), c.Text) << c.Value;
}

// Code 77 belongs to no language and has to fall back to English instead of returning a null or
// empty text. The caption and a refusal are checked side by side because their translations differ
// within one language.
TEST(Axis_Texts, EveryLanguage) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* p1_missing;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Rotation Axis", "The first point(P1) is not defined...!"},
        // The dialog's own controls read in English in both Chinese and Japanese, its refusals not.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Rotation Axis", "第一点(P1)未定义...!"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Rotation Axis", "第一點(P1)未定義...!"},
        {LANGUAGE_JAPANESE, "Rotation Axis", "第1点(P1)が定義されていません...!"},
        {LANGUAGE_KOREAN, "회전축", "첫번째 점(P1)이 정의되지 않았습니다...!"},
        {77, "Rotation Axis", "The first point(P1) is not defined...!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_STREQ(Axis_Text(AXIS_TEXT_CAPTION, c.language), c.caption);
        EXPECT_STREQ(Axis_Text(AXIS_TEXT_P1_MISSING, c.language), c.p1_missing);
    }
    EXPECT_STREQ(Axis_Text(AXIS_TEXT_GROUP, 77), "Pick two nodes or enter the coordinates");
}

// Six cells take part: rows 0 and 1 for the points, columns 2 to 4 for X, Y and Z. Tab walks them
// row by row and Down column by column, both wrapping at the ends: Down from (1, 3) goes to the
// top of the next column, (0, 4), and from (1, 4) back to (0, 2). Shift reverses the arrows as
// well as Tab, so Shift+Down from (0, 2) acts as Up and ends at (1, 4).
TEST(Axis_Next_Cell, TabRunsAlongRowsDownAlongColumns) {
    const struct {
        Axis_Cell_Key Key;
        bool Shift;
        int Row, Column, Next_Row, Next_Column;
    } cases[] = {
        {AXIS_KEY_TAB, false, 0, 2, 0, 3},  {AXIS_KEY_TAB, false, 0, 4, 1, 2},
        {AXIS_KEY_TAB, false, 1, 4, 0, 2},  {AXIS_KEY_TAB, true, 0, 3, 0, 2},
        {AXIS_KEY_TAB, true, 1, 2, 0, 4},   {AXIS_KEY_TAB, true, 0, 2, 1, 4},
        {AXIS_KEY_DOWN, false, 0, 3, 1, 3}, {AXIS_KEY_DOWN, false, 1, 3, 0, 4},
        {AXIS_KEY_DOWN, false, 1, 4, 0, 2}, {AXIS_KEY_UP, false, 1, 3, 0, 3},
        {AXIS_KEY_UP, false, 0, 3, 1, 2},   {AXIS_KEY_UP, false, 0, 2, 1, 4},
        {AXIS_KEY_DOWN, true, 0, 2, 1, 4},  {AXIS_KEY_UP, true, 1, 4, 0, 2},
    };
    for (const auto& c : cases) {
        // The function overwrites its row and column arguments with the next cell, so it works on
        // copies and the case stays whole for the failure message.
        int row = c.Row, column = c.Column;
        Axis_Next_Cell(c.Key, c.Shift, row, column);
        EXPECT_EQ(row, c.Next_Row) << c.Key << c.Shift << c.Row << c.Column;
        EXPECT_EQ(column, c.Next_Column) << c.Key << c.Shift << c.Row << c.Column;
    }
}

TEST_F(Axis_Project, OpeningLoadsTheStoredAxisAndTurnsPicksOn) {
    Open(DOC_LOWER_DIE);
    // A reference, not a copy: the checks after the second Open below read the new state through
    // it.
    const Tool_Axis& t = Tool.Axis_State;
    EXPECT_EQ(t.MDI_ID, DOC_LOWER_DIE);
    EXPECT_EQ(t.Window, WINDOW_BASE + DOC_LOWER_DIE);
    // Last_Point is the number of the point defined last. With 2, both points of the stored axis
    // count as entered, and the next pick shifts them.
    EXPECT_EQ(t.Last_Point, 2);
    EXPECT_EQ(t.P1_Set, AXIS_POINT_SET);
    EXPECT_EQ(Axis_Cell_Text(1, 4), "-90");
    EXPECT_EQ(Select.Pick_Mode, 1);
    EXPECT_EQ(Select.Pick_Tool, PICK_TOOL_AXIS);

    Open(DOC_UPPER_DIE); // no axis: every cell empty, nothing being defined
    EXPECT_EQ(t.Last_Point, 0);
    EXPECT_EQ(t.P1_Set + t.P2_Set, 0);
    // A point that is not set shows empty cells and not "0", since zero is a valid coordinate.
    // Column 1 holds the row name and stays filled either way.
    EXPECT_EQ(Axis_Cell_Text(0, 2), "");
    EXPECT_EQ(Axis_Cell_Text(0, 1), "P1");
    EXPECT_FALSE(Axis_Open_Bind(99));
}

// OK stores the working axis into the bound model and its display copy, and the item kind follows.
TEST_F(Axis_Project, OkStoresAndUpdatesTheKind) {
    // NONE presses OK straight after opening, which has to pass even when the model has no axis.
    enum Edit { NONE, TYPE_AXIS, DELETE_AXIS };
    const struct {
        const char* Name;
        std::int32_t Doc;
        Edit Edit_;
        Axis_OK_Result Result;
        std::array<double, 6> Stored;
        std::int32_t Doc_Kind; // the document record's item kind afterwards
    } cases[] = {
        {"die without axis, OK at once", DOC_UPPER_DIE, NONE, AXIS_OK_CLOSES, NO_AXIS, 34},
        {"die gets an axis", DOC_UPPER_DIE, TYPE_AXIS, AXIS_OK_CLOSES, {1, 2, 3, 1, 2, 8}, 35},
        {"die loses its axis", DOC_LOWER_DIE, DELETE_AXIS, AXIS_OK_CLOSES, NO_AXIS, 38},
        {"workpiece keeps its kind", DOC_WORKPIECE, TYPE_AXIS, AXIS_OK_CLOSES, {1, 2, 3, 1, 2, 8}, 30},
        {"workspace model gets an axis", DOC_WORKSPACE, TYPE_AXIS, AXIS_OK_CLOSES, {1, 2, 3, 1, 2, 8}, 33},
        {"workspace model loses its axis", DOC_WORKSPACE_2, DELETE_AXIS, AXIS_OK_CLOSES, NO_AXIS, 30},
        {"forming condition: closes unstored", DOC_FORMING, TYPE_AXIS, AXIS_OK_CLOSES, NO_AXIS, 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture object, and an OK changes models and item kinds. Rebuilding
        // the project keeps a case from starting with the result of the one before.
        TearDown();
        SetUp();
        Open(c.Doc);
        if (c.Edit_ == TYPE_AXIS) {
            Type(0, {1, 2, 3});
            Type(1, {1, 2, 8});
        } else if (c.Edit_ == DELETE_AXIS) {
            Axis_Delete();
        }
        // Deleting leaves no point being defined, so the missing-point checks do not apply and OK
        // stores six zeros. The same path lets a die without an axis close at once.
        EXPECT_EQ(Axis_OK(), c.Result);
        EXPECT_TRUE(rec_.Boxes.empty());
        Model* copy = nullptr;
        const Model* stored = Axis_Store_Of(c.Doc, &copy);
        // A document may have no model to store into; then only the result and the item kind are
        // checked.
        if (stored) {
            EXPECT_EQ(Axis_Of(*stored), c.Stored);
        }
        if (copy) {
            EXPECT_EQ(Axis_Of(*copy), c.Stored);
        }
        // The kind tells whether a die or workspace model has an axis: an upper die goes from 34
        // to 35 when it gains one, a workspace model from 30 to 33. A project workpiece stays at
        // 30 with or without an axis.
        EXPECT_EQ(MDI.MDI_Table(c.Doc).Sub_Kind, c.Doc_Kind);
    }
}

TEST_F(Axis_Project, KindChangeReachesTheTreeAndTheList) {
    Open(DOC_LOWER_DIE);
    Axis_Delete();
    ASSERT_EQ(Axis_OK(), AXIS_OK_CLOSES);
    EXPECT_EQ(Tree_Kind_Of(38, 41), 38);
    // One OK has to report one kind change. The first number of the pair is 1 for the project tree
    // and 2 for the workspace list, the second is the row that changed.
    ASSERT_EQ(kind_changes_.size(), 1u);
    EXPECT_EQ(kind_changes_[0].first, 1);
    EXPECT_EQ(PRJ.Tree_Item.Kind(kind_changes_[0].second), 38);

    Open(DOC_WORKSPACE);
    // The origin is a legal P1. Whether a point is defined depends on its flag and not on its
    // coordinates, so this axis of length 1 passes.
    Type(0, {0, 0, 0});
    Type(1, {0, 0, 1});
    ASSERT_EQ(Axis_OK(), AXIS_OK_CLOSES);
    EXPECT_EQ(WSP.WSP_List.Kind(2), 33);
    EXPECT_EQ(WSP.WSP_List.Kind(1), 50); // the material row with the same ordinal is not touched
    // The recorder still holds the change of the lower die, hence the look at the last entry only.
    EXPECT_EQ(kind_changes_.back(), (std::pair<int, std::int32_t>{2, 2}));
}

// The checks of OK, first failure wins; the dialog stays open and nothing is stored.
TEST_F(Axis_Project, OkRefusesAnIncompleteOrTooShortAxis) {
    // The distance limit lies between 0.0009, refused, and 0.002, accepted. In the flip case the
    // only defined point moves to P2 together with its flag, so the message names P1 although P1
    // was the one typed.
    const struct {
        const char* Name;
        std::array<double, 3> P1, P2;
        bool Set_P1, Set_P2, Flip;
        const char* Message; // nullptr: passes
    } cases[] = {
        {"no P1", {0, 0, 0}, {1, 0, 0}, false, true, false, "The first point(P1) is not defined...!"},
        {"no P2", {0, 0, 0}, {1, 0, 0}, true, false, false, "The second point(P2) is not defined...!"},
        {"0.0009 apart",
         {1, 1, 1},
         {1, 1, 1.0009},
         true,
         true,
         false,
         "The distance between two points is too small...!"},
        {"P1 = P2",
         {5, 5, 5},
         {5, 5, 5},
         true,
         true,
         false,
         "The distance between two points is too small...!"},
        {"0.002 apart", {1, 1, 1}, {1, 1, 1.002}, true, true, false, nullptr},
        {"flip with only P1",
         {1, 1, 1},
         {0, 0, 0},
         true,
         false,
         true,
         "The first point(P1) is not defined...!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TearDown();
        SetUp();
        // Boxes from an earlier case would break the count of exactly one message below.
        rec_.Clear();
        Open(DOC_UPPER_DIE);
        if (c.Set_P1) Type(0, c.P1);
        if (c.Set_P2) Type(1, c.P2);
        if (!c.Set_P1) Axis_Cell_Edit_Start(1); // a point is being defined all the same
        if (c.Flip) Axis_Flip();
        const Axis_OK_Result r = Axis_OK();
        if (c.Message) {
            EXPECT_EQ(r, AXIS_OK_STAYS_OPEN);
            ASSERT_EQ(rec_.Boxes.size(), 1u);
            EXPECT_EQ(rec_.Boxes[0].Text, c.Message);
            // Only the low 16 bits are compared, which leaves higher style flags open.
            EXPECT_EQ(rec_.Boxes[0].Style & 0xFFFF, 0x2010u);
            // A refusal must leave both the model and the item kind alone, otherwise the tree
            // would announce an axis the model lacks.
            EXPECT_EQ(Axis_Of(PRJ_UDIE(1)), NO_AXIS);
            EXPECT_EQ(MDI.MDI_Table(DOC_UPPER_DIE).Sub_Kind, 34);
        } else {
            EXPECT_EQ(r, AXIS_OK_CLOSES);
            EXPECT_TRUE(rec_.Boxes.empty());
            EXPECT_EQ(MDI.MDI_Table(DOC_UPPER_DIE).Sub_Kind, 35);
        }
    }
}

TEST_F(Axis_Project, OkWithoutAStoreTargetStaysOpen) {
    Open(DOC_WORKSPACE);
    WSP_Resize_Model(WSP_Model, 0); // the model went away while the dialog was open
    EXPECT_EQ(Axis_OK(), AXIS_OK_STAYS_OPEN);
    // Document numbers count from 1, so this one lies just past the table and 0 just before it.
    // Both have to be turned down before the table is indexed with them.
    Tool.Axis_State.MDI_ID = DOC_COUNT + 1;
    EXPECT_EQ(Axis_OK(), AXIS_OK_STAYS_OPEN);
    Tool.Axis_State.MDI_ID = 0;
    EXPECT_EQ(Axis_OK(), AXIS_OK_STAYS_OPEN);
}

TEST_F(Axis_Project, CellEditsStoreNumbersAndEmptyCellsStoreZero) {
    Open(DOC_LOWER_DIE);
    const Tool_Axis& t = Tool.Axis_State;
    EXPECT_TRUE(Axis_Cell_Commit(0, 2, "12.5"));
    EXPECT_DOUBLE_EQ(t.P1[0], 12.5);
    // Opening had set 2; an edit in the row of P1 makes P1 the last point again.
    EXPECT_EQ(t.Last_Point, 1);
    Axis_Cell_Commit(1, 4, "");
    EXPECT_DOUBLE_EQ(t.P2[2], 0.0);
    EXPECT_EQ(t.Last_Point, 1); // an empty text leaves the flags
    EXPECT_EQ(t.P2_Set, AXIS_POINT_SET);
    Axis_Cell_Commit(1, 1, "99"); // the row name is no coordinate
    Axis_Cell_Commit(2, 2, "99");
    EXPECT_DOUBLE_EQ(t.P2[0], 0.0);
    EXPECT_FALSE(redraws_.empty());
    EXPECT_EQ(redraws_.back(), WINDOW_BASE + DOC_LOWER_DIE);
}

TEST_F(Axis_Project, PicksFillP1ThenP2ThenShift) {
    Open(DOC_UPPER_DIE);
    const Tool_Axis& t = Tool.Axis_State;
    // Passes its own copies on to Axis_Pick, so that each pick can be written with plain numbers
    // and leaves nothing behind for the next.
    auto pick = [](std::int32_t doc, std::int32_t wsp, std::int32_t udie, std::int32_t ldie,
                   std::int32_t node) {
        std::int32_t other = 0;
        Axis_Pick(doc, wsp, udie, ldie, other, node);
    };
    pick(DOC_UPPER_DIE, 0, 1, 0, 2); // (10, 0, 100)
    EXPECT_EQ(t.Last_Point, 1);
    EXPECT_EQ(Axis_Cell_Text(0, 2), "10");
    EXPECT_EQ(Axis_Cell_Text(1, 2), "");
    pick(DOC_UPPER_DIE, 0, 1, 0, 4); // (0, 0, 105)
    EXPECT_EQ(t.Last_Point, 2);
    EXPECT_EQ(Axis_Cell_Text(1, 4), "105");
    pick(DOC_UPPER_DIE, 0, 1, 0, 3); // (0, 10, 100): the old P2 moves into P1
    EXPECT_EQ(Axis_Cell_Text(0, 4), "105");
    EXPECT_EQ(Axis_Cell_Text(1, 3), "10");
    EXPECT_EQ(t.Last_Point, 2);

    // A node or model outside its array marks the point as not set; no hit changes nothing.
    pick(DOC_UPPER_DIE, 0, 1, 0, 5);
    EXPECT_EQ(t.P2_Set, 0);
    EXPECT_EQ(t.P1_Set, AXIS_POINT_SET);
    pick(DOC_UPPER_DIE, 0, 7, 0, 1);
    EXPECT_EQ(t.P2_Set, 0);
    // A true copy, unlike t, which follows the global state and would compare equal to itself.
    const Tool_Axis before = t;
    // Three ways to hit nothing: no model number given, document 0, and a document past the table.
    pick(DOC_UPPER_DIE, 0, 0, 0, 1);
    pick(0, 0, 1, 0, 1);
    pick(DOC_COUNT + 3, 0, 1, 0, 1);
    EXPECT_EQ(t.P2_Set, before.P2_Set);
    EXPECT_EQ(t.Last_Point, before.Last_Point);
}

// Starting an edit in row 0 marks P1 as defined without typing anything. Node 4 at (0, 0, 105)
// therefore fills P2, where a first pick would otherwise have gone to P1.
TEST_F(Axis_Project, AClickedRowCountsAsSetSoThePickFillsTheOther) {
    Open(DOC_UPPER_DIE);
    Axis_Cell_Edit_Start(0);
    std::int32_t doc = DOC_UPPER_DIE, wsp = 0, udie = 1, ldie = 0, other = 0, node = 4;
    Axis_Pick(doc, wsp, udie, ldie, other, node);
    EXPECT_EQ(Tool.Axis_State.Last_Point, 2);
    EXPECT_EQ(Axis_Cell_Text(1, 4), "105");
}

TEST_F(Axis_Project, APickInAnotherWindowRebindsAndLoadsItsAxisFirst) {
    Open(DOC_UPPER_DIE);
    // One typed point is enough to count as an axis being defined, which is what makes the pick
    // below load the other document's axis. The typed 7s are dropped by that load.
    Type(0, {7, 7, 7});
    std::int32_t doc = DOC_LOWER_DIE, wsp = 0, udie = 0, ldie = 1, other = 0, node = 2;
    Axis_Pick(doc, wsp, udie, ldie, other, node);
    const Tool_Axis& t = Tool.Axis_State;
    EXPECT_EQ(t.MDI_ID, DOC_LOWER_DIE);
    EXPECT_EQ(t.Window, WINDOW_BASE + DOC_LOWER_DIE);
    // The loaded axis (0,0,-100) -> (0,0,-90) had Last_Point 2: its P2 moved into P1.
    EXPECT_EQ(Axis_Cell_Text(0, 4), "-90");
    EXPECT_EQ(Axis_Cell_Text(1, 2), "10");
    EXPECT_EQ(Axis_Cell_Text(1, 4), "-100");
    ASSERT_GE(redraws_.size(), 1u);
    // The window left behind must be redrawn too, or it would go on showing the old points.
    EXPECT_NE(std::find(redraws_.begin(), redraws_.end(), WINDOW_BASE + DOC_UPPER_DIE), redraws_.end());

    // With nothing being defined a pick only binds, without loading.
    Axis_Delete();
    // This model has a stored axis. Had the pick loaded it, Last_Point would be 2 and the shift
    // would have filled both points; 1 with P2 unset shows that only the binding changed.
    doc = DOC_WORKSPACE_2, wsp = 2, ldie = 0, node = 1;
    Axis_Pick(doc, wsp, udie, ldie, other, node);
    EXPECT_EQ(t.MDI_ID, DOC_WORKSPACE_2);
    EXPECT_EQ(t.Last_Point, 1);
    EXPECT_EQ(t.P2_Set, 0);
    EXPECT_EQ(Axis_Cell_Text(0, 4), "60");
}

TEST_F(Axis_Project, LoadFromOtherWindowsClearsOrKeeps) {
    Open(DOC_LOWER_DIE);
    // Rebinds by hand, bypassing Axis_Open_Bind, so that the load alone decides what becomes of
    // the lower die's axis still in the working state.
    Tool.Axis_State.MDI_ID = DOC_PRE;
    Axis_Load_From_Document();
    EXPECT_EQ(Tool.Axis_State.P1_Set + Tool.Axis_State.P2_Set + Tool.Axis_State.Last_Point, 0);
    EXPECT_EQ(Tool.Axis_State.P2[2], 0.0);

    Open(DOC_LOWER_DIE);
    Tool.Axis_State.MDI_ID = DOC_WORKSPACE;
    Tool.Axis_State.Ordinal = 9; // beyond the workspace models: nothing changes
    Axis_Load_From_Document();
    EXPECT_EQ(Tool.Axis_State.P2[2], -90.0);
    EXPECT_EQ(Tool.Axis_State.Last_Point, 2);
}

TEST_F(Axis_Project, FlipAndCloseKeepTheWorkingAxis) {
    Open(DOC_LOWER_DIE);
    Axis_Flip();
    EXPECT_EQ(Axis_Cell_Text(0, 4), "-90");
    EXPECT_EQ(Axis_Cell_Text(1, 4), "-100");
    // Closing switches picking off and blanks the status line, but the flipped points stay in the
    // working state. The model still has the unflipped axis because only OK stores.
    Axis_Close();
    EXPECT_EQ(Tool.Axis_State.Open, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
    EXPECT_EQ(Select.Pick_Mode, 0);
    EXPECT_EQ(Tool.Axis_State.P1[2], -90.0);
    EXPECT_EQ(Axis_Of(PRJ_LDIE(1)),
              (std::array<double, 6>{0, 0, -100, 0, 0, -90})); // Flip alone stores nothing
    ASSERT_FALSE(rec_.Status_Texts.empty());
    EXPECT_EQ(rec_.Status_Texts.back(), "");
}

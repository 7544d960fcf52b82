// The corner table of the contour-editing dialog without its widgets: new and deleted corners, the
// keys that move the cell editor, and the commit of a typed cell with its checks.
#include "model/dxf/autoedit_texts.h"
#include "tests/model/autoedit_fixture.h"

#include <string>

namespace {

using namespace autoedit_fixture;

class AutoEdit_Corners : public AutoEdit_Project {};

TEST_F(AutoEdit_Corners, InsertAndAddPutTheNewCornerWhereTheSelectionSays) {
    const struct {
        int Selected;
        bool Add;
        int Position;
    } cases[] = {
        {-1, false, 0}, // Insert without a selection: first
        {-1, true, 4},  // Add without a selection: last
        {2, false, 2},  // Insert before the selected row
        {2, true, 3},   // Add after it
        {3, true, 4},   // Add after the last row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Selected << (c.Add ? " add" : " insert"));
        Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
        const int p = AutoEdit_Insert_Position(c.Selected, c.Add);
        EXPECT_EQ(p, c.Position);
        ASSERT_TRUE(AutoEdit_New_Corner(p));
        ASSERT_EQ(w.Line.nLine, 5);
        EXPECT_EQ(Corner(w, p, 0), 0.0);
        EXPECT_EQ(Corner(w, p, 1), 0.0);
        EXPECT_EQ(Corner(w, p, 2), 0.0);
        EXPECT_EQ(Attr(w, p, 0), 100);
        EXPECT_EQ(Attr(w, p, 1), 1);
        EXPECT_EQ(Attr(w, p, 2), 0);
        EXPECT_EQ(Attr(w, p, 3), 100);
        // The square's corners keep their order around the new one.
        const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
        for (int k = 0, row = 0; k < 4; ++k, ++row) {
            if (row == p) ++row;
            EXPECT_EQ(Corner(w, row, 0), xs[k]);
            EXPECT_EQ(Corner(w, row, 1), ys[k]);
        }
    }
}

TEST_F(AutoEdit_Corners, AddOnAnEmptyProfileAndGrowthByTenCorners) {
    Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
    w.Line.nLine = 0;
    w.Line.Line_Val.Free();
    w.Line.Line_Idx.Free();
    ASSERT_TRUE(AutoEdit_New_Corner(AutoEdit_Insert_Position(-1, true)));
    EXPECT_EQ(w.Line.nLine, 1);
    EXPECT_EQ(w.Line.Line_Val.Count(), 3 * 11);
    EXPECT_EQ(w.Line.Line_Idx.Count(), 4 * 11);
    EXPECT_EQ(Attr(w, 0, 0), 100);
    EXPECT_EQ(Attr(w, 0, 3), 100);

    // Full lists (the square's four corners exactly) grow to room for the new count plus ten.
    Model& s = Open(AUTOEDIT_DOC_WORKPIECE);
    ASSERT_EQ(s.Line.Line_Val.Count(), 12);
    ASSERT_TRUE(AutoEdit_New_Corner(4));
    EXPECT_EQ(s.Line.Line_Val.Count(), 3 * 15);
    EXPECT_EQ(s.Line.Line_Idx.Count(), 4 * 15);
    EXPECT_EQ(Corner(s, 3, 1), 10.0);
    // With room left nothing is reallocated.
    ASSERT_TRUE(AutoEdit_New_Corner(0));
    EXPECT_EQ(s.Line.Line_Val.Count(), 3 * 15);
    EXPECT_EQ(s.Line.nLine, 6);
}

TEST_F(AutoEdit_Corners, DeleteMovesTheRestUpAndSaysWhichRowToSelect) {
    Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
    EXPECT_EQ(AutoEdit_Delete_Corner_At(-1), -1); // nothing selected
    EXPECT_EQ(AutoEdit_Delete_Corner_At(4), -1);  // no such corner
    EXPECT_EQ(w.Line.nLine, 4);

    EXPECT_EQ(AutoEdit_Delete_Corner_At(1), 1); // (10, 0) goes; (10, 10) moves up
    ASSERT_EQ(w.Line.nLine, 3);
    EXPECT_EQ(Corner(w, 1, 0), 10.0);
    EXPECT_EQ(Corner(w, 1, 1), 10.0);
    EXPECT_EQ(AutoEdit_Delete_Corner_At(2), 1); // the last row: the new last row is selected
    EXPECT_EQ(AutoEdit_Delete_Corner_At(0), 0);
    EXPECT_EQ(AutoEdit_Delete_Corner_At(0), -1); // the only row: nothing left to select
    EXPECT_EQ(w.Line.nLine, 0);
}

TEST_F(AutoEdit_Corners, KeysMoveTheEditorAroundTheTable) {
    const int X = AUTOEDIT_COL_X, Y = AUTOEDIT_COL_Y, R = AUTOEDIT_COL_R;
    const struct {
        int Key;
        bool Shift;
        int Last_Column, Row, Column, To_Row, To_Column;
    } cases[] = {
        {AUTOEDIT_KEY_TAB, false, R, 0, X, 0, Y},  // along the row
        {AUTOEDIT_KEY_TAB, false, R, 1, R, 2, X},  // on to the next row
        {AUTOEDIT_KEY_TAB, false, R, 3, R, 0, X},  // from the last row's R to the first X
        {AUTOEDIT_KEY_TAB, true, R, 0, X, 3, R},   // back from the first X to the last R
        {AUTOEDIT_KEY_TAB, true, R, 2, Y, 2, X},   // back along the row
        {AUTOEDIT_KEY_TAB, false, Y, 1, Y, 2, X},  // without R: from Y to the next X
        {AUTOEDIT_KEY_UP, false, R, 0, X, 3, R},   // up from row 0: last row, column before
        {AUTOEDIT_KEY_UP, false, Y, 0, X, 3, Y},   // the same without R
        {AUTOEDIT_KEY_UP, false, R, 2, Y, 1, Y},   // up one row
        {AUTOEDIT_KEY_DOWN, false, R, 3, Y, 0, R}, // down past the last row: next column
        {AUTOEDIT_KEY_DOWN, false, R, 3, R, 0, X}, // from the last column back to X
        {AUTOEDIT_KEY_DOWN, true, R, 0, Y, 3, X},  // Shift+Down goes up
        {AUTOEDIT_KEY_UP, true, R, 1, X, 2, X},    // Shift+Up goes down
        {AUTOEDIT_KEY_TAB, false, R, 1, 6, 2, X},  // from an attribute cell to the next row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "key " << c.Key << " shift " << c.Shift << " from " << c.Row << "," << c.Column);
        int row = c.Row, column = c.Column;
        AutoEdit_Next_Cell(c.Key, c.Shift, c.Last_Column, 3, row, column);
        EXPECT_EQ(row, c.To_Row);
        EXPECT_EQ(column, c.To_Column);
    }
    int row = 0, column = X;
    AutoEdit_Next_Cell(AUTOEDIT_KEY_TAB, false, R, -1, row, column); // an empty table
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
}

TEST_F(AutoEdit_Corners, TypedCellsAreTakenOrRefused) {
    const struct {
        int Row, Column;
        const char* Text;
        bool Taken;
        const char* Shown;   // when taken
        const char* Message; // when refused
    } cases[] = {
        {1, AUTOEDIT_COL_X, "12.5", true, "12.50000", ""},
        {1, AUTOEDIT_COL_Y, "  -2 ", true, "-2.00000", ""},
        {1, AUTOEDIT_COL_R, "1e-1", true, "0.10000", ""},
        {1, AUTOEDIT_COL_X, "", true, "", ""},    // empty: the corner keeps its value
        {1, AUTOEDIT_COL_X, "   ", true, "", ""}, // blanks only: the same
        {1, AUTOEDIT_COL_ATTR + 1, "7", true, "7", ""},
        {1, AUTOEDIT_COL_ATTR + 3, "-3", true, "-3", ""},
        {1, AUTOEDIT_COL_X, "abc", false, "", "Enter a number..!"},
        {1, AUTOEDIT_COL_X, "12abc", false, "", "Enter a number..!"},
        {1, AUTOEDIT_COL_X, "1,5", false, "", "Enter a number..!"},
        {1, AUTOEDIT_COL_ATTR + 1, "keep", false, "", "Enter a number..!"},
        {1, AUTOEDIT_COL_ATTR, "2.5", false, "", "Enter a number..!"},
        {1, AUTOEDIT_COL_R, "-1", false, "", "Radius is smaller than zero..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Column << " '" << c.Text << "'");
        rec_.Clear();
        Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
        std::string shown = "untouched";
        EXPECT_EQ(AutoEdit_End_Cell_Edit(c.Row, c.Column, c.Text, shown), c.Taken);
        if (c.Taken) {
            EXPECT_EQ(shown, c.Shown);
            EXPECT_TRUE(rec_.Boxes.empty());
        } else {
            EXPECT_EQ(shown, "untouched");
            ASSERT_EQ(rec_.Boxes.size(), 1u);
            EXPECT_EQ(rec_.Boxes[0].Text, c.Message);
            EXPECT_EQ(rec_.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR | MB_OK);
        }
        // A refused or empty cell leaves the corner as it was.
        if (!c.Taken || std::string(c.Shown).empty()) {
            EXPECT_EQ(Corner(w, 1, 0), 10.0);
            EXPECT_EQ(Corner(w, 1, 1), 0.0);
            EXPECT_EQ(Corner(w, 1, 2), 0.0);
            EXPECT_EQ(Attr(w, 1, 0), 100);
            EXPECT_EQ(Attr(w, 1, 1), 1);
        }
    }
    Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
    std::string shown;
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(2, AUTOEDIT_COL_Y, "12.5", shown));
    EXPECT_EQ(Corner(w, 2, 1), 12.5);
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(2, AUTOEDIT_COL_ATTR + 2, "9", shown));
    EXPECT_EQ(Attr(w, 2, 2), 9);
    EXPECT_FALSE(AutoEdit_End_Cell_Edit(4, AUTOEDIT_COL_X, "1", shown)); // no such row
}

TEST_F(AutoEdit_Corners, ARadiusWithoutRoomIsRefusedWithTheLargestThatFits) {
    Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
    std::string shown;
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(0, AUTOEDIT_COL_R, "6", shown)); // 6 + 0 fits the side of 10
    EXPECT_TRUE(rec_.Boxes.empty());
    // Corner 2 wants 6 as well: only 4 is left on the shared side.
    EXPECT_FALSE(AutoEdit_End_Cell_Edit(1, AUTOEDIT_COL_R, "6", shown));
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Radius is too large...\r\nThe acceptable maximum radius is 4");
    EXPECT_EQ(Corner(w, 1, 2), 0.0);
    EXPECT_EQ(Corner(w, 0, 2), 6.0);

    // Moving a corner so that another corner's rounding no longer fits names that corner.
    rec_.Clear();
    EXPECT_FALSE(AutoEdit_End_Cell_Edit(3, AUTOEDIT_COL_X, "8", shown));
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text.rfind("Radius is too large at point ", 0), 0u) << rec_.Boxes[0].Text;
    EXPECT_NE(rec_.Boxes[0].Text.find("\r\nThe acceptable maximum radius is "), std::string::npos);
    EXPECT_EQ(Corner(w, 3, 0), 0.0);
}

TEST_F(AutoEdit_Corners, TwoCornersAreNeverRadiusChecked) {
    Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
    AutoEdit_Delete_Corner_At(3);
    AutoEdit_Delete_Corner_At(2);
    std::string shown;
    EXPECT_TRUE(AutoEdit_End_Cell_Edit(0, AUTOEDIT_COL_R, "50", shown));
    EXPECT_TRUE(AutoEdit_End_Cell_Edit(1, AUTOEDIT_COL_X, "0.5", shown));
    EXPECT_TRUE(rec_.Boxes.empty());
    EXPECT_EQ(Corner(w, 0, 2), 50.0);
}

} // namespace

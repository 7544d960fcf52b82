/*
 * Exercises the global table of window records, MDI, through growing, shrinking, deleting, lookup
 * by window key and the split of a window's client area. Records are numbered from 1, and nMDI is
 * a separate count that some calls bring into step with the table and others leave alone. Most
 * tests fill the table with distinct non-zero records, take a flat copy of their fields, run one
 * operation and compare. The fixture resets MDI around each test because the table outlives it.
 */
#include "model/shell/window_table.h"
#include "platform/fatal.h"
#include "platform/log.h"
#include "tests/model/record_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using record_fields::Fill;
using record_fields::Flatten;

namespace {

// Visits the fields of a record in a fixed order, for filling as well as for flattening. A field
// missing from this list is neither filled nor compared, so a field added to Window_View has to be
// added here too or the tests will not notice its loss.
auto View_Fields = [](auto& v, auto&& f) {
    f(v.Target), f(v.Kind), f(v.Sub_Kind), f(v.Index), f(v.Reserved), f(v.Item), f(v.hWnd);
    f(v.hWnd_Panel), f(v.hGLRC), f(v.View_Word), f(v.Fit_Workpiece_Only), f(v.Client_Area), f(v.Viewport),
        f(v.View_Box);
    f(v.View_Matrix), f(v.Step_Matrix), f(v.Rotation_Centre), f(v.Previous_Rotation_Centre),
        f(v.Annotation_Size), f(v.Light_Position);
};

std::vector<double> Window_Table_Fields(const Window_View& v) { return Flatten(v, View_Fields); }

// A record whose every field is non-zero and differs from the records made with other seeds; its
// window key is 1000 + seed so that tests can tell the records apart.
Window_View Dirty_View(int seed) {
    Window_View v;
    Fill(v, seed, View_Fields);
    // Set after Fill, which would otherwise overwrite the key with its own value.
    v.hWnd = 1000 + seed;
    return v;
}

class Window_Table : public ::testing::Test {
protected:
    // MDI is shared by the whole process, so it is reset on entry, whatever ran before, and again
    // on exit.
    void SetUp() override { MDI_Init(MDI); }
    void TearDown() override { MDI_Init(MDI); }

    // The table with n dirty records, seeds 1 to n.
    void Make_Table(int n) {
        // The table must have its length before records can be assigned to it; this also sets nMDI
        // to n.
        MDI_Resize(MDI.MDI_Table, n);
        for (int i = 1; i <= n; ++i) MDI.MDI_Table(i) = Dirty_View(i);
    }
    // Copies the values out, so the snapshot stays valid when a resize or delete replaces the
    // table's storage.
    std::vector<std::vector<double>> Table_Fields() const {
        std::vector<std::vector<double>> out;
        for (int i = 1; i <= MDI.MDI_Table.Count(); ++i) out.push_back(Window_Table_Fields(MDI.MDI_Table(i)));
        return out;
    }
};

TEST_F(Window_Table, ResizeKeepsRecordsAndStartsNewOnesWithIdentityMatrices) {
    Make_Table(2);
    std::vector<double> first = Window_Table_Fields(MDI.MDI_Table(1)),
                        second = Window_Table_Fields(MDI.MDI_Table(2));

    MDI_Resize(MDI.MDI_Table, 3);
    EXPECT_EQ(MDI.nMDI, 3);
    EXPECT_EQ(Window_Table_Fields(MDI.MDI_Table(1)), first);
    EXPECT_EQ(Window_Table_Fields(MDI.MDI_Table(2)), second);
    // The new record is zero in every field but its two matrices, which are identities.
    const Window_View fresh = MDI.MDI_Table(3);
    // In a 4 x 4 matrix stored as 16 numbers the diagonal is at 0, 5, 10 and 15, the multiples of
    // 5.
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(fresh.View_Matrix[k], k % 5 == 0 ? 1.0 : 0.0) << k;
        EXPECT_EQ(fresh.Step_Matrix[k], k % 5 == 0 ? 1.0 : 0.0) << k;
    }
    Window_View zeroed = fresh;
    // With the two matrices cleared, all the listed fields can be compared with zeros at once.
    for (int k = 0; k < 16; ++k) zeroed.View_Matrix[k] = zeroed.Step_Matrix[k] = 0.0;
    EXPECT_EQ(Window_Table_Fields(zeroed), std::vector<double>(first.size(), 0.0));

    // Shrinking cuts records from the end, so record 1 survives unchanged.
    MDI_Resize(MDI.MDI_Table, 1);
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(Window_Table_Fields(MDI.MDI_Table(1)), first);
}

TEST_F(Window_Table, ResizeToCurrentLengthChangesNothingButTheCount) {
    Make_Table(2);
    auto before = Table_Fields();
    MDI.nMDI = 7; // out of step, as a caller might leave it
    MDI_Resize(MDI.MDI_Table, 2);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Table_Fields(), before);
}

TEST_F(Window_Table, ResizeToZeroOrLessReleases) {
    for (int n : {0, -3}) {
        // Built again on each pass, since the resize under test releases the table.
        Make_Table(2);
        MDI_Resize(MDI.MDI_Table, n);
        EXPECT_FALSE(MDI.MDI_Table.Allocated()) << n;
        EXPECT_EQ(MDI.nMDI, 0) << n;
    }
}

TEST_F(Window_Table, DeleteClosesTheGap) {
    Make_Table(3);
    std::vector<double> first = Window_Table_Fields(MDI.MDI_Table(1)),
                        third = Window_Table_Fields(MDI.MDI_Table(3));
    // First and last are both included, so 2, 2 removes one record and the third moves down to
    // place 2.
    MDI_Delete(MDI.MDI_Table, 2, 2);
    EXPECT_EQ(MDI.nMDI, 2);
    ASSERT_EQ(MDI.MDI_Table.Count(), 2);
    EXPECT_EQ(Window_Table_Fields(MDI.MDI_Table(1)), first);
    EXPECT_EQ(Window_Table_Fields(MDI.MDI_Table(2)), third);
}

TEST_F(Window_Table, DeleteOutsideTheTableChangesNothing) {
    struct Case {
        int first, last;
    };
    // A reversed range, one running past the end, one wholly beyond it and two starting below 1. A
    // range that fits in part is refused as a whole: 2..4 does not delete records 2 and 3.
    for (Case c : {Case{3, 2}, Case{2, 4}, Case{4, 4}, Case{0, 1}, Case{-1, 2}}) {
        Make_Table(3);
        auto before = Table_Fields();
        MDI_Delete(MDI.MDI_Table, c.first, c.last);
        EXPECT_EQ(Table_Fields(), before) << c.first << ".." << c.last;
        EXPECT_EQ(MDI.nMDI, 3) << c.first << ".." << c.last;
    }
}

TEST_F(Window_Table, DeletingEveryRecordReleasesTheTable) {
    Make_Table(1);
    MDI_Delete(MDI.MDI_Table, 1, 1);
    EXPECT_FALSE(MDI.MDI_Table.Allocated());
    EXPECT_EQ(MDI.nMDI, 0);

    MDI.nMDI = 5; // a released table: the count follows it
    MDI_Delete(MDI.MDI_Table, 1, 1);
    EXPECT_EQ(MDI.nMDI, 0);
}

TEST_F(Window_Table, CompanionsLeaveTheCountAlone) {
    Make_Table(3);
    // MDI_Resize_Table, MDI_Delete_Table and MDI_Free change the table but not nMDI, which is
    // still 3 after the release. A caller that uses them has to keep the count itself.
    MDI_Resize_Table(MDI.MDI_Table, 5);
    EXPECT_EQ(MDI.MDI_Table.Count(), 5);
    MDI_Delete_Table(MDI.MDI_Table, 1, 2);
    EXPECT_EQ(MDI.MDI_Table.Count(), 3);
    // Records 1 and 2 are gone, so the record made with seed 3 is now the first.
    EXPECT_EQ(MDI.MDI_Table(1).hWnd, 1003);
    MDI_Free(MDI.MDI_Table);
    EXPECT_FALSE(MDI.MDI_Table.Allocated());
    EXPECT_EQ(MDI.nMDI, 3);

    Window_View copy;
    MDI_Copy_Record(Dirty_View(4), copy);
    EXPECT_EQ(Window_Table_Fields(copy), Window_Table_Fields(Dirty_View(4)));
}

TEST_F(Window_Table, InitKeepsAxisFlags) {
    Make_Table(2);
    // Three values that are not all alike, so a reset of the flags to one common value would show.
    // The axis length, by contrast, goes back to -1.
    MDI.Axis[0] = -1, MDI.Axis[1] = 1, MDI.Axis[2] = -1;
    MDI.Axis_Length = 25.0;
    MDI_Init(MDI);
    EXPECT_FALSE(MDI.MDI_Table.Allocated());
    EXPECT_EQ(MDI.nMDI, 0);
    EXPECT_EQ(MDI.Axis_Length, -1.0);
    EXPECT_EQ(MDI.Axis[0], -1);
    EXPECT_EQ(MDI.Axis[1], 1);
    EXPECT_EQ(MDI.Axis[2], -1);
}

// A window whose drawing context cannot be set up takes its record back: the table is as before.
TEST_F(Window_Table, FailedCreationLeavesTheTableAsItWas) {
    Make_Table(2);
    auto before = Table_Fields();
    // Repeats a creator's steps: raise the count, resize to it, fill the new record, then undo in
    // the same way. Writing to the last record must leave no trace in the two before it.
    MDI.nMDI += 1;
    MDI_Resize(MDI.MDI_Table, MDI.nMDI);
    MDI.MDI_Table(MDI.nMDI).Kind = MDI_KIND_PROJECT; // the creator fills the new record
    MDI.nMDI -= 1;
    MDI_Resize(MDI.MDI_Table, MDI.nMDI);
    EXPECT_EQ(MDI.nMDI, 2);
    EXPECT_EQ(Table_Fields(), before);
}

TEST_F(Window_Table, GetMdiIdFollowsDeletions) {
    Make_Table(3);
    EXPECT_EQ(Get_MDI_ID(1002), 2);
    EXPECT_EQ(Get_MDI_ID(1003), 3);
    MDI_Delete(MDI.MDI_Table, 1, 1);
    // The window key stays with its record while the position moves from 3 to 2, so a position
    // kept from before a deletion no longer names the same window.
    EXPECT_EQ(Get_MDI_ID(1003), 2);
}

TEST_F(Window_Table, GetMdiIdOfAnUnknownWindowStops) {
    Make_Table(2);
    // The zero key makes the second lookup meaningful: asking for window 0 must stop and not
    // return this half-made record.
    MDI.MDI_Table(2).hWnd = 0; // a record whose window is still being created
    std::vector<std::string> lines;
    Log_Capture(&lines);
    EXPECT_THROW(Get_MDI_ID(4711), Fatal_Stop_Error);
    EXPECT_THROW(Get_MDI_ID(0), Fatal_Stop_Error);
    Log_Capture(nullptr);
    // The ASSERT guards lines.front(), which needs at least one captured line.
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("ID == 0 (Get_MDI_ID)"), std::string::npos) << lines.front();

    // A lookup in a released table must stop in the same way, even for a key that was valid a
    // moment before.
    MDI_Init(MDI);
    EXPECT_THROW(Get_MDI_ID(1001), Fatal_Stop_Error);
}

TEST(Window_Table_Layout, FitClientLeavesThePanelToProjectAndWorkspaceWindows) {
    struct Case {
        std::int32_t kind, width, height;
        std::int32_t viewport[4], draw[4];
    };
    // Project, workspace and plot windows give up a strip of 90 at the viewport's origin side: 610
    // - 90 leaves 520. The viewport starts behind the strip, while Client_Area has the same size
    // but starts at 0. With a height of 60 the strip shrinks to 60 and the drawing height is 0.
    const Case cases[] = {
        {MDI_KIND_PROJECT, 520, 610, {0, 90, 520, 520}, {0, 0, 520, 520}},
        {MDI_KIND_WORKSPACE, 300, 400, {0, 90, 300, 310}, {0, 0, 300, 310}},
        {MDI_KIND_PLOT, 300, 400, {0, 90, 300, 310}, {0, 0, 300, 310}},
        {MDI_KIND_PREPROCESSING, 300, 400, {0, 0, 300, 400}, {0, 0, 300, 400}},
        {MDI_KIND_POSTPROCESSING, 800, 600, {0, 0, 800, 600}, {0, 0, 800, 600}},
        // A window lower than the panel draws nothing rather than a negative height.
        {MDI_KIND_PROJECT, 200, 60, {0, 60, 200, 0}, {0, 0, 200, 0}},
    };
    for (const Case& c : cases) {
        Window_View v;
        // The kind has to be set before the call, because it decides whether room is left for the
        // panel.
        v.Kind = c.kind;
        MDI_Fit_Client(v, c.width, c.height);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(v.Viewport[i], c.viewport[i]) << c.kind << " viewport " << i;
            EXPECT_EQ(v.Client_Area[i], c.draw[i]) << c.kind << " draw rect " << i;
        }
    }
}

} // namespace

/*
 * Checks that resetting, resizing, copying and deleting parts of the post-processing record leave
 * the right rows, counts and settings behind. Helpers number the rows of stages, trees and extract
 * lists, so a value read after a delete or copy tells which row it came from. Several tests work
 * on the global PST and call PST_Reset first to get a known start; the others use local stages and
 * tables. Fields that a reset keeps stay in PST for the next test, which is why some tests put
 * them back at the end.
 */
#include "model/records/post_record.h"

#include "mesh/color_module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Largest finite double. A new entry holds it as +Huge in the even Range slots and -Huge in the
// odd ones, an inverted pair that the first real coordinate replaces on both sides.
constexpr double Huge = 1.7976931348623157e308;

// A stage whose n entries carry Index 1..n.
void Numbered_Stage(PST_Stage& stage, int n) {
    // The list has to reach n entries before the loop writes to them. The resize is handed only
    // the list, so nMODL is set separately at the end; tests rely on this to give a stage a count
    // that differs from its list's extent.
    PST_Resize_Model_List(stage.Models, n);
    for (int i = 1; i <= n; ++i) stage.Models(i).Index = i;
    stage.nMODL = n;
}

// Walks the extent of the list, not nMODL, so spare entries would show up in the result too.
std::vector<int> Indices(const PST_Stage_Model_List& list) {
    std::vector<int> out;
    for (int i = 1; i <= list.Count(); ++i) out.push_back(list(i).Index);
    return out;
}

// A tree whose row r has the name "r" and the value 10 r in every column.
void Numbered_Tree(PST_Tree_Items& tree, int n) {
    // Releasing first matters when a tree is used again: growing keeps existing rows, so old rows
    // could otherwise survive into the new numbering.
    PST_Free_Tree_Items(tree);
    PST_Grow_Tree_Items(tree, n);
    for (int r = 1; r <= n; ++r) {
        tree.Name(r).Set(std::to_string(r));
        for (Array_I4* c :
             {&tree.Code, &tree.Aux1, &tree.Aux2, &tree.Node, &tree.ID, &tree.Aux3, &tree.Parent})
            (*c)(r) = 10 * r;
    }
    // Growing the columns does not touch nItem, so the count in use is set here.
    tree.nItem = n;
}

// Goes by the extent of the Name column rather than nItem. A delete that lowered the count without
// removing the rows would therefore be noticed.
std::vector<std::string> Tree_Names(const PST_Tree_Items& tree) {
    std::vector<std::string> out;
    for (int r = 1; r <= tree.Name.Count(); ++r) out.emplace_back(tree.Name(r).View());
    return out;
}

// Each text column gets its own letter, so a mix-up between columns is as visible as one between
// rows: row 4 holds B4, N4 and T4 with Index 4, while Kind is 30 throughout.
void Numbered_Extract(PST_Extract_Lists& x, int n) {
    PST_Free_Extract_Lists(x);
    PST_Resize_Extract_Lists(x, n);
    for (int r = 1; r <= n; ++r) {
        x.Name(r).Set(std::string(1, 'B').append(std::to_string(r)));
        x.Kind(r) = 30;
        x.Index(r) = r;
        x.Note(r).Set(std::string(1, 'N').append(std::to_string(r)));
        x.Type(r).Set(std::string(1, 'T').append(std::to_string(r)));
    }
    x.nItem = n;
}

// Fills every part of the record that the reset touches, and the parts it must keep.
void Post_Record_Fill_Record(PST_Module& p) {
    PST_Resize_WPCS(p.WPCS, 2);
    PST_Resize_Upper_Die(p.UDIE, 1);
    PST_Resize_Lower_Die(p.LDIE, 1);
    PST_Resize_Model_Array4(p.AUX, 3);
    p.Load_History.Filter = 0;
    Array_Resize_R8(p.Load_History.X, 4);
    p.Load_History.nRow = 4;
    p.nLoad_Curves = p.nTorque_Curves = p.nVolume_Curves = p.nNode_Element_Curves = p.nTime_Step_Curves = 2;
    PST_Grow_Time_Step_History(p.Time_Step_History, 3);
    PST_Resize_PROC(p.PROC, 2);
    Numbered_Stage(p.PROC(1), 3);
    p.File.Set("/results/case.q3d");
    p.File_Loaded = 1;
    p.File_Time = 1234;
    PST_Resize_Step_Directory(p.Step, 5);
    p.Step.Current = 3;
    p.Step.nStep = 5;
    p.Step.nStep_Previous = 4;
    p.Step.Header_Count[0] = 7;
    Numbered_Tree(p.Tree, 3);
    Numbered_Extract(p.Extract, 2);
    // Model_Word takes the low half first and the high half second. Both halves are non-zero here,
    // so clearing only one of them would still leave a word that fails the check.
    p.Play.State = Model_Word(2, 1);
    p.Play.Word = 9;
    p.Play.nListed = 5;
    p.Play.nListed_Previous = 4;
    p.Time = 0.25;
    p.Variable = Model_Word(21, 0);
    p.Variable_Previous = Model_Word(40, 0);
    p.Display[0] = 3;
    p.Display[1] = 4;
    // All three flags are raised, but the reset clears only the first two; the third is expected
    // to survive.
    p.View_Flags[0] = p.View_Flags[1] = p.View_Flags[2] = 1;
    p.Contour_Done = 1;
    // Variable codes count from 1, and the last one is PST_VARIABLE_CODE_MAX itself, so the loop
    // includes it. Using the code as the value makes each entry non-zero and different from its
    // neighbours.
    for (int code = 1; code <= PST_VARIABLE_CODE_MAX; ++code) {
        p.Contour_Mode[code] = PST_CONTOUR_USER;
        p.User_Min[code] = p.Global_Max[code] = p.Local_Min[code] = code;
    }
    p.Contour_Display = 2;
    // First and last level in use, to show that the reset covers the array up to its upper end.
    p.Level[1] = p.Level[PST_LEVEL_MAX] = 5;
    p.nLevel = 40;
    p.Mirror.Open = 1;
    p.Mirror.On = Model_Word(1, 0);
    p.Mirror.Flip = 1;
    p.Mirror.Angl = 5;
    p.Mirror.P[4] = 1;
    p.Mirror.nMax = 72;
    p.Mirror.WPCS = Model_Word(2, 36);
    p.Cut.Kind = Model_Word(1, 2);
    p.Cut.Option_Byte = 1;
    p.Cut.Range[3] = 0.5;
    p.Cut.Corner[11] = 3;
    p.Flow3D.nHorizontal = 7;
    p.Flow3D.Flow_Advanced[1] = 9;
    p.Flow2D.Grid_Advanced[2] = 8;
    p.Grain2D.nItem = 2;
    PST_Grow_Grain_Flow_2D(p.Grain2D.Value, 2);
    // Survives the reset although nPoint and Point beside it are cleared. Flow_Advanced and
    // Grid_Advanced above behave the same way.
    p.Track.Dialog = 77;
    p.Track.nPoint = 1;
    Array_Resize_R8(p.Track.Point, 3);
    p.Kind = Model_Word(-3, 0);
    p.JVERSION = 20;
    p.Header_Word = 6;

    // Kept by the reset.
    p.Material.Resize(1);
    p.JD = 2;
    p.File_Watch_Tick = 11;
    p.Layout.Show_State = 6;
    p.Layout.Split = 120;
    p.Play.Widths[0] = 60;
    p.Play.Flag = 1;
    p.Contour_MinMax = 1;
    p.Pick.Node = 12;
    p.Scale.Mode = 1;
    p.Scale.Factor = 3.0;
}

} // namespace

// The first reset gives a known start because PST is shared by the tests; the second one is under
// test. The constant p refers to PST itself and is no copy, so it shows the state after that
// second reset.
TEST(PostRecord, ResetEmptiesTheResultAndKeepsTheUsersChoices) {
    Init_Module_Color(0);
    PST_Reset(PST);
    Post_Record_Fill_Record(PST);
    PST_Reset(PST);
    const PST_Module& p = PST;

    for (const Model_Array* a : {&p.WPCS, &p.UDIE, &p.LDIE, &p.AUX}) EXPECT_FALSE(a->Allocated());
    // Comparing a sum with zero checks several fields at once. It works because the filled values
    // are positive and cannot cancel each other out.
    EXPECT_EQ(p.nWPCS + p.nUDIE + p.nLDIE + p.nAUX, 0);
    EXPECT_EQ(p.nLoad_Curves + p.nTorque_Curves + p.nVolume_Curves + p.nNode_Element_Curves +
                  p.nTime_Step_Curves,
              0);
    EXPECT_FALSE(p.Load_History.X.Allocated());
    EXPECT_EQ(p.Load_History.nRow, 0);
    EXPECT_EQ(p.Load_History.Filter, 0); // a graph option
    EXPECT_FALSE(p.Time_Step_History.X.Allocated());
    EXPECT_FALSE(p.PROC.Allocated());
    EXPECT_EQ(p.nPROC, 0);

    // Looks at the whole buffer, not just the first character, since a terminator at the front
    // would leave the old path behind it.
    for (char c : p.File.C) EXPECT_EQ(c, '\0');
    EXPECT_EQ(p.File_Loaded, 0);
    EXPECT_EQ(p.File_Time, 0u);
    EXPECT_FALSE(p.Step.Step_Number.Allocated() || p.Step.Stage_Word.Allocated() ||
                 p.Step.Step_Word.Allocated());
    EXPECT_EQ(p.Step.Current + p.Step.nStep + p.Step.nStep_Previous + p.Step.Header_Count[0], 0);
    EXPECT_FALSE(p.Tree.Name.Allocated() || p.Tree.Parent.Allocated());
    EXPECT_EQ(p.Tree.nItem, 0);
    EXPECT_FALSE(p.Extract.Name.Allocated() || p.Extract.Type.Allocated());
    EXPECT_EQ(p.Extract.nItem, 0);
    EXPECT_EQ(p.Play.State, 0);
    EXPECT_EQ(p.Play.Word + p.Play.nListed + p.Play.nListed_Previous, 0);
    EXPECT_EQ(p.Time, 0.0);
    EXPECT_EQ(p.Variable, 0);
    EXPECT_EQ(p.Variable_Previous, 0);
    EXPECT_EQ(p.Display[0] + p.Display[1], 0);
    EXPECT_EQ(p.View_Flags[0] + p.View_Flags[1], 0);
    // The third flag keeps the 1 it was given, so a reset that cleared the whole array would fail
    // here.
    EXPECT_EQ(p.View_Flags[2], 1);

    EXPECT_EQ(p.Contour_Done, 0);
    EXPECT_EQ(p.Contour_Display, 0);
    for (int code = 1; code <= PST_VARIABLE_CODE_MAX; ++code) {
        // The three arrays each held the code itself, so an untouched entry would sum to three
        // times the code, for example 63 for code 21.
        EXPECT_EQ(p.User_Min[code] + p.Global_Max[code] + p.Local_Min[code], 0.0);
    }
    EXPECT_EQ(p.Level[1] + p.Level[PST_LEVEL_MAX], 0.0);
    // The number of levels returns to 15, not to zero, although the level values themselves are
    // cleared.
    EXPECT_EQ(p.nLevel, 15);

    EXPECT_EQ(p.Mirror.Open + p.Mirror.On + p.Mirror.Flip + p.Mirror.nMax, 0);
    EXPECT_EQ(p.Mirror.Angl + p.Mirror.P[4], 0.0);
    // The expected word is not zero: low half 0 and high half 1 make 65536. WPCS held (2, 36)
    // before, while the two die words were not filled, so all three must get this value from a
    // reset.
    for (std::int32_t w : {p.Mirror.WPCS, p.Mirror.UDIE, p.Mirror.LDIE}) {
        EXPECT_EQ(Model_Word_Low(w), 0);  // full
        EXPECT_EQ(Model_Word_High(w), 1); // one copy
    }
    EXPECT_EQ(p.Cut.Kind + p.Cut.Option_Byte + p.Cut.Display_1 + p.Cut.Display_2, 0);
    EXPECT_EQ(p.Cut.Range[3] + p.Cut.Corner[11], 0.0);

    // Within one group the reset treats fields differently: nHorizontal goes from 7 back to 32,
    // while the entry of Flow_Advanced stays as it was set.
    EXPECT_EQ(p.Flow3D.nHorizontal, 32);
    EXPECT_EQ(p.Flow3D.Flow_Advanced[1], 9);
    EXPECT_EQ(p.Flow2D.Grid_Advanced[2], 8);
    EXPECT_FALSE(p.Grain2D.Value.Allocated());
    EXPECT_EQ(p.Grain2D.nItem, 0);
    EXPECT_FALSE(p.Track.Point.Allocated());
    EXPECT_EQ(p.Track.nPoint, 0);
    EXPECT_EQ(p.Track.Dialog, 77);
    EXPECT_EQ(p.Kind + p.JVERSION + p.Header_Word, 0);

    EXPECT_EQ(p.Material.Count(), 1);
    EXPECT_EQ(p.JD, 2);
    EXPECT_EQ(p.File_Watch_Tick, 11);
    EXPECT_EQ(p.Layout.Show_State, 6);
    EXPECT_EQ(p.Layout.Split, 120);
    EXPECT_EQ(p.Play.Widths[0], 60);
    EXPECT_EQ(p.Play.Flag, 1);
    EXPECT_EQ(p.Contour_MinMax, 1);
    EXPECT_EQ(p.Pick.Node, 12);
    EXPECT_EQ(p.Scale.Mode, 1);
    EXPECT_EQ(p.Scale.Factor, 3.0);

    // PST_Reset keeps these fields, so they are put back by hand. Left alone, they would carry
    // over into the tests that run later in the same process.
    PST.Material.Free();
    PST.Track.Dialog = 0;
    PST.Flow3D.Flow_Advanced[1] = 0;
    PST.Flow2D.Grid_Advanced[2] = 0;
}

// The listed codes mostly sit on the edges of the runs that use the local range: 20 and 34 are
// global while 21 and 33, just inside, are local. A run that starts or ends one code off therefore
// fails by name.
TEST(PostRecord, ResetGivesEachVariableItsLegendRange) {
    PST_Reset(PST);
    const std::vector<std::pair<int, std::int32_t>> cases = {
        {1, PST_CONTOUR_GLOBAL},   {11, PST_CONTOUR_GLOBAL},  {12, PST_CONTOUR_LOCAL},
        {13, PST_CONTOUR_GLOBAL},  {20, PST_CONTOUR_GLOBAL},  {21, PST_CONTOUR_LOCAL},
        {33, PST_CONTOUR_LOCAL},   {34, PST_CONTOUR_GLOBAL},  {40, PST_CONTOUR_GLOBAL},
        {41, PST_CONTOUR_LOCAL},   {53, PST_CONTOUR_LOCAL},   {54, PST_CONTOUR_GLOBAL},
        {60, PST_CONTOUR_LOCAL},   {61, PST_CONTOUR_GLOBAL},  {62, PST_CONTOUR_LOCAL},
        {74, PST_CONTOUR_GLOBAL},  {75, PST_CONTOUR_LOCAL},   {79, PST_CONTOUR_GLOBAL},
        {81, PST_CONTOUR_LOCAL},   {83, PST_CONTOUR_GLOBAL},  {93, PST_CONTOUR_LOCAL},
        {96, PST_CONTOUR_GLOBAL},  {102, PST_CONTOUR_LOCAL},  {103, PST_CONTOUR_GLOBAL},
        {106, PST_CONTOUR_LOCAL},  {108, PST_CONTOUR_GLOBAL}, {111, PST_CONTOUR_LOCAL},
        {112, PST_CONTOUR_GLOBAL}, {150, PST_CONTOUR_GLOBAL},
    };
    for (const auto& [code, mode] : cases) EXPECT_EQ(PST.Contour_Mode[code], mode) << "code " << code;
    int local = 0;
    for (int code = 1; code <= PST_VARIABLE_CODE_MAX; ++code)
        local += PST.Contour_Mode[code] == PST_CONTOUR_LOCAL;
    // One term per run of local codes: 12, 21-33, 41-53, 60, 62-73, 75-78, 81-82, 93-95, 102,
    // 106-107 and 109-111, which makes 55. The total also catches a local code between the listed
    // ones. Changing the mode of a variable means changing both the cases and this sum.
    EXPECT_EQ(local, 1 + 13 + 13 + 1 + 12 + 4 + 2 + 3 + 1 + 2 + 3);
}

// One array and one count answer to three names. The test sizes it as SYMM, reads the count as
// nMirror_Source, frees it as Mirror_Source and finds AUX empty, so changing or freeing it under
// one name does so for all of them.
TEST(PostRecord, FourthBodyArrayAnswersToItsOtherNames) {
    PST_Reset(PST);
    PST_Resize_Model_Array4(PST.SYMM, 2);
    EXPECT_EQ(&PST.SYMM, &PST.AUX);
    EXPECT_EQ(&PST.Mirror_Source, &PST.AUX);
    EXPECT_EQ(PST.nSYMM, 2);
    EXPECT_EQ(PST.nMirror_Source, 2);
    PST_Free_Mirror_Source(PST.Mirror_Source);
    EXPECT_FALSE(PST.AUX.Allocated());
    EXPECT_EQ(PST.nAUX, 0);
}

TEST(PostStages, ResizeKeepsStagesWithTheirListsAndSetsTheCount) {
    PST_Reset(PST);
    PST_Resize_PROC(PST.PROC, 2);
    EXPECT_EQ(PST.nPROC, 2);
    Numbered_Stage(PST.PROC(1), 3);
    PST.PROC(1).iMDI = 4;
    PST.PROC(1).hMDI = 99;
    Numbered_Stage(PST.PROC(2), 2);
    // Lower than the two entries in the list, to show that growing the stage array carries the
    // count over as it is and does not derive it from the list.
    PST.PROC(2).nMODL = 1;

    PST.nPROC = 1; // the same extent leaves even a lowered count alone
    PST_Resize_PROC(PST.PROC, 2);
    EXPECT_EQ(PST.nPROC, 1);

    // Growing from 2 to 4 must move each stage together with its own list, count and window
    // fields. The added stages 3 and 4 start without a list and with zero counts.
    PST_Resize_PROC(PST.PROC, 4);
    EXPECT_EQ(PST.nPROC, 4);
    EXPECT_EQ(Indices(PST.PROC(1).Models), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PST.PROC(1).nMODL, 3);
    EXPECT_EQ(PST.PROC(1).iMDI, 4);
    EXPECT_EQ(PST.PROC(1).hMDI, 99);
    EXPECT_EQ(PST.PROC(2).nMODL, 1);
    EXPECT_EQ(PST.PROC(2).Models(1).Index, 1);
    for (int s = 3; s <= 4; ++s) {
        EXPECT_FALSE(PST.PROC(s).Models.Allocated());
        EXPECT_EQ(PST.PROC(s).nMODL + PST.PROC(s).iMDI, 0);
    }

    // Tags each stage with its position, so the tags that remain after a delete name the surviving
    // stages.
    for (int s = 1; s <= 4; ++s) PST.PROC(s).iMDI = s;
    struct Case {
        int first, last;
        std::vector<int> kept; // iMDI of the stages left
    };
    // The cases run in order on the same array, so each starts from what the one before left. The
    // first three ranges are reversed, run past the end or start below 1, and delete nothing; 2..3
    // then leaves stages 1 and 4, and 1..2 removes those and releases the array.
    for (const Case& c : std::vector<Case>{
             {3, 2, {1, 2, 3, 4}}, {4, 5, {1, 2, 3, 4}}, {0, 1, {1, 2, 3, 4}}, {2, 3, {1, 4}}, {1, 2, {}}}) {
        PST_Delete_PROC(PST.PROC, c.first, c.last);
        std::vector<int> kept;
        for (int s = 1; s <= PST.PROC.Count(); ++s) kept.push_back(PST.PROC(s).iMDI);
        EXPECT_EQ(kept, c.kept) << c.first << ".." << c.last;
        EXPECT_EQ(PST.nPROC, static_cast<int>(c.kept.size()));
    }
    EXPECT_FALSE(PST.PROC.Allocated());

    // Resizing to zero has to release the array even while one of its stages still owns a list.
    PST_Resize_PROC(PST.PROC, 2);
    Numbered_Stage(PST.PROC(2), 5);
    PST_Resize_PROC(PST.PROC, 0);
    EXPECT_FALSE(PST.PROC.Allocated());
    EXPECT_EQ(PST.nPROC, 0);
}

TEST(PostStages, NewModelEntriesTakeTheNewEntryValues) {
    Init_Module_Color(0);
    Color.Red = 10;
    Color.Green = 20;
    Color.Blue = 30;
    // Wider than a byte on purpose: the new entry's Flag takes only the low byte, 0x34.
    Color.Alpha = 0x1234;
    PST_Stage stage;
    Numbered_Stage(stage, 2);
    // Marks an entry that exists before the list grows; only the added entries 3 and 4 may take
    // the new-entry values.
    stage.Models(2).Kind = 34;
    PST_Resize_Model_List(stage.Models, 4);
    EXPECT_EQ(stage.Models(2).Kind, 34);
    EXPECT_EQ(stage.Models(2).Index, 2);
    const PST_Stage_Model& e = stage.Models(4);
    EXPECT_EQ(e.Reserved + e.Kind + e.Index, 0);
    EXPECT_EQ(Model_Word_Low(e.Display_Word), 1);
    // Low half 1 and high half -1 give the bits 0xFFFF0001.
    EXPECT_EQ(Model_Word_High(e.Display_Word), -1);
    EXPECT_EQ(e.Display_Word_2, e.Display_Word);
    EXPECT_EQ(e.Display_Word_3, 0);
    EXPECT_EQ(e.Color[0], 10);
    EXPECT_EQ(e.Color[1], 20);
    EXPECT_EQ(e.Color[2], 30);
    EXPECT_EQ(e.Flag, 0x34);
    for (int k = 0; k < 6; k += 2) {
        EXPECT_EQ(e.Range[k], Huge);
        EXPECT_EQ(e.Range[k + 1], -Huge);
    }
    // Color is global and new entries copy from it, so the test colour must not stay for later
    // tests.
    Init_Module_Color(0);

    // Removes the two numbered entries. The added ones move down to places 1 and 2, so Index reads
    // 0 at the front of the list.
    PST_Delete_Model_List(stage.Models, 1, 2);
    ASSERT_EQ(stage.Models.Count(), 2);
    EXPECT_EQ(stage.Models(1).Index, 0);
    PST_Delete_Model_List(stage.Models, 2, 3); // outside: nothing
    EXPECT_EQ(stage.Models.Count(), 2);
    PST_Delete_Model_List(stage.Models, 1, 2);
    EXPECT_FALSE(stage.Models.Allocated());
}

// The copy fills a target whose list is shorter than the entries in use, and never reads past the
// source list when its count is larger than the list.
TEST(PostStages, StageCopyGrowsTheTargetList) {
    PST_Stage source, target;
    Numbered_Stage(source, 6);
    source.iMDI = 3;
    source.hMDI = 42;
    Numbered_Stage(target, 2);
    // Must be overwritten: the source entry has Kind 0, so a 99 left after the copy would mean
    // that only part of the entry was copied.
    target.Models(2).Kind = 99;

    PST_Copy_Stage(source, target);
    ASSERT_EQ(target.Models.Count(), 6);
    EXPECT_EQ(Indices(target.Models), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(target.Models(2).Kind, 0);
    EXPECT_EQ(target.nMODL, 6);
    EXPECT_EQ(target.iMDI, 3);
    EXPECT_EQ(target.hMDI, 42);

    source.nMODL = 9; // more than the list holds
    PST_Stage other;
    // The count is limited to the source list's extent, so 9 becomes 6 in the target while the
    // source keeps its own count.
    PST_Copy_Stage(source, other);
    EXPECT_EQ(other.nMODL, 6);
    EXPECT_EQ(other.Models.Count(), 6);
}

// The walked count is the smallest of the list's extent, nMODL and 100, and not below 0. With 3
// entries and nMODL 5 it is 3, with nMODL -1 it is 0, and 150 entries give 100.
TEST(PostStages, StageWindowWalksOnlyEntriesThatExist) {
    struct Case {
        int extent, nMODL, walked;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0, 0}, {3, -1, 0}, {3, 2, 2}, {3, 5, 3}, {150, 150, 100}, {100, 100, 100}}) {
        PST_Stage stage;
        PST_Resize_Model_List(stage.Models, c.extent);
        stage.nMODL = c.nMODL;
        EXPECT_EQ(PST_Stage_Model_Count(stage), c.walked) << c.extent << " " << c.nMODL;
    }
}

TEST(PostTables, TreeRowsDeleteAndCopyWithinTheTable) {
    PST_Tree_Items tree;
    struct Case {
        int first, last;
        std::vector<std::string> names;
    };
    // A range that is not wholly inside the table is ignored rather than cut to fit: 4..6 on five
    // rows leaves rows 4 and 5 in place.
    for (const Case& c : std::vector<Case>{{2, 3, {"1", "4", "5"}},
                                           {1, 5, {}},
                                           {4, 6, {"1", "2", "3", "4", "5"}},
                                           {3, 2, {"1", "2", "3", "4", "5"}},
                                           {0, 2, {"1", "2", "3", "4", "5"}}}) {
        // Refilled for each case, since the one before may have removed rows.
        Numbered_Tree(tree, 5);
        PST_Delete_Tree_Items(tree, c.first, c.last);
        EXPECT_EQ(Tree_Names(tree), c.names) << c.first << ".." << c.last;
        EXPECT_EQ(tree.nItem, static_cast<int>(c.names.size()));
        EXPECT_EQ(tree.Parent.Count(), static_cast<int>(c.names.size()));
        // After deleting 2..3 the second row is the former row 4, so its Parent must be 40. This
        // shows that the integer columns move up together with the names.
        if (c.names.size() == 3) {
            EXPECT_EQ(tree.Parent(2), 40);
        }
    }

    Numbered_Tree(tree, 3);
    PST_Tree_Items other;
    Numbered_Tree(other, 2);
    // Source row 3 goes to target row 1, which then reads "3" with 30 in all seven integer
    // columns.
    PST_Copy_Tree_Item(tree, other, 3, 1);
    EXPECT_EQ(other.Name(1).View(), "3");
    for (Array_I4* c :
         {&other.Code, &other.Aux1, &other.Aux2, &other.Node, &other.ID, &other.Aux3, &other.Parent})
        EXPECT_EQ((*c)(1), 30);
    PST_Copy_Tree_Item(tree, other, 1, 3); // no row 3 in the target: nothing
    PST_Copy_Tree_Item(tree, other, 4, 2); // no row 4 in the source: nothing
    // Rows count from 1, so row 0 is outside as well, and row 2 of the target keeps its own name.
    PST_Copy_Tree_Item(tree, other, 0, 2);
    EXPECT_EQ(other.Name.Count(), 2);
    EXPECT_EQ(other.Name(2).View(), "2");

    PST_Grow_Tree_Items(tree, 5); // grows keeping rows; the count stays the caller's
    EXPECT_EQ(tree.nItem, 3);
    EXPECT_EQ(tree.Name(3).View(), "3");
    EXPECT_EQ(tree.Name(5).View(), "");
    EXPECT_EQ(tree.Code(5), 0);
    PST_Free_Tree_Items(tree);
    EXPECT_EQ(tree.nItem, 0);
    EXPECT_FALSE(tree.Name.Allocated() || tree.Code.Allocated());
    PST_Delete_Tree_Items(tree, 1, 1); // absent: nothing
    EXPECT_EQ(tree.nItem, 0);
}

TEST(PostTables, ExtractRowsDeleteAndCopyWithinTheLists) {
    PST_Extract_Lists x;
    Numbered_Extract(x, 4);
    PST_Delete_Extract_Lists(x, 2, 3);
    ASSERT_EQ(x.nItem, 2);
    EXPECT_EQ(x.Name(2).View(), "B4");
    EXPECT_EQ(x.Index(2), 4);
    EXPECT_EQ(x.Type(2).View(), "T4");
    PST_Delete_Extract_Lists(x, 2, 3); // beyond the rows: nothing
    EXPECT_EQ(x.nItem, 2);

    // Source and target are the same lists here, so the row copy has to work within one object.
    PST_Copy_Extract_Item(x, x, 2, 1);
    EXPECT_EQ(x.Name(1).View(), "B4");
    EXPECT_EQ(x.Note(1).View(), "N4");
    EXPECT_EQ(x.Index(1), 4);
    PST_Copy_Extract_Item(x, x, 1, 3); // outside: nothing
    EXPECT_EQ(x.Name.Count(), 2);

    PST_Delete_Extract_Lists(x, 1, 2);
    EXPECT_EQ(x.nItem, 0);
    EXPECT_FALSE(x.Name.Allocated() || x.Kind.Allocated() || x.Note.Allocated());
}

TEST(PostTables, SmallGroupResets) {
    PST_Step_Directory step;
    PST_Resize_Step_Directory(step, 3);
    // Marks a row before the directory grows from 3 to 5, to show that old rows are kept and new
    // ones start at zero.
    step.Stage_Word(3) = Model_Word(2, 0);
    PST_Resize_Step_Directory(step, 5);
    ASSERT_EQ(step.Step_Number.Count(), 5);
    ASSERT_EQ(step.Step_Word.Count(), 5);
    EXPECT_EQ(Model_Word_Low(step.Stage_Word(3)), 2);
    EXPECT_EQ(step.Stage_Word(5), 0);
    step.nStep = 5;
    step.Current = 5;
    PST_Reset_Step_Directory(step);
    EXPECT_FALSE(step.Step_Number.Allocated() || step.Stage_Word.Allocated() || step.Step_Word.Allocated());
    EXPECT_EQ(step.nStep + step.Current, 0);

    PST_Reset(PST);
    PST.File.Set("/a/b.q2d");
    PST.File_Loaded = 1;
    PST.File_Time = 5;
    PST_Reset_Result_File(PST);
    // Compares the full length of the buffer with zero bytes, so text left behind a terminator
    // would also be found.
    EXPECT_EQ(std::memcmp(PST.File.C, std::string(PST_FILE_LENGTH, '\0').data(), PST_FILE_LENGTH), 0);
    EXPECT_EQ(PST.File_Loaded, 0);
    EXPECT_EQ(PST.File_Time, 0u);

    PST.Time = 2.0;
    PST.Variable = Model_Word(21, 115);
    PST.Display[1] = 7;
    PST.View_Flags[1] = PST.View_Flags[2] = 1;
    PST_Reset_Shown_Variable(PST);
    EXPECT_EQ(PST.Time, 0.0);
    EXPECT_EQ(PST.Variable, 0);
    EXPECT_EQ(PST.Display[1], 0);
    EXPECT_EQ(PST.View_Flags[1], 0);
    EXPECT_EQ(PST.View_Flags[2], 1);
    // The reset just tested leaves this flag alone, so it is cleared by hand for the next test.
    PST.View_Flags[2] = 0;

    PST.Play.State = Model_Word(1, 1);
    PST.Play.nListed = 3;
    // Belongs to the same group as State and nListed but outlives the reset of the play state,
    // hence the manual clearing at the end.
    PST.Play.Widths[2] = 80;
    PST_Reset_Play_State(PST.Play);
    EXPECT_EQ(PST.Play.State, 0);
    EXPECT_EQ(PST.Play.nListed, 0);
    EXPECT_EQ(PST.Play.Widths[2], 80);
    PST.Play.Widths[2] = 0;
}

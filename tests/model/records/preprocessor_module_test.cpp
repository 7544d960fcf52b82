/*
 * Checks how the preprocessor's stages, their model lists and the four body arrays grow, shrink,
 * copy and release. PRE_Add_Stage_Model appends bodies and grows the list in steps, so a list may
 * be longer than nMODL, and only its first nMODL entries are in use. The stage tests share the
 * global PRE.PROC and free it first, because PRE.nPROC follows every resize and delete. New
 * entries take their colour from the global Color, so tests that check it initialise it
 * beforehand.
 */
#include "model/records/preprocessor_module.h"

#include "mesh/color_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Largest finite double, expected in the even Range slots of a new entry and negated in the odd
// ones.
constexpr double Preprocessor_Module_Huge = 1.7976931348623157e308;

// Entry indices of a list, in order, as a short signature.
std::vector<int> Preprocessor_Module_Indices(const PRE_Stage_Model_List& list, int n) {
    // The caller supplies n, which must not exceed the extent of the list; entries count from 1.
    std::vector<int> out;
    for (int i = 1; i <= n; ++i) out.push_back(list(i).Index);
    return out;
}

// A list of n entries whose Index is 1..n.
void Numbered(PRE_Stage_Model_List& list, int n) {
    // Releases the old entries first, so that each one starts with new-entry values and not with
    // leftovers.
    PRE_Free_Models(list);
    PRE_Resize_Models(list, n);
    for (int i = 1; i <= n; ++i) list(i).Index = i;
}

// A project body as the rebuild reads it.
Model Preprocessor_Module_Body(int i) {
    Model m;
    Model_Reset(m);
    // The high half alternates in sign: body 1 gets (3, 1) and body 2 gets (3, -1). A copy that
    // mishandled a negative half would differ on the even bodies.
    m.Display_Word = Model_Word(3, static_cast<std::int16_t>(i % 2 ? 1 : -1));
    m.Label_Word = i;
    // Kept to one byte, so the value equals i only up to 255; body 320 would hold 64.
    m.Color[0] = static_cast<std::uint8_t>(i);
    m.Range[0] = -i;
    m.Range[5] = i;
    return m;
}

// Adds n bodies to a stage, upper dies (kind 34) with index 1..n.
void Add_Bodies(PROC& stage, int n) {
    // Bodies are appended behind those already in the stage, while the index starts again at 1 on
    // every call. A second call therefore gives a list such as 1..5 followed by 1..215.
    for (int i = 1; i <= n; ++i) PRE_Add_Stage_Model(stage, 34, i, Preprocessor_Module_Body(i));
}

} // namespace

TEST(PreStageModels, NewEntriesTakeTheNewEntryValues) {
    Init_Module_Color(0);
    Color.Red = 10;
    Color.Green = 20;
    Color.Blue = 30;
    // Does not fit a byte; Color[3] of a new entry is expected to hold only the low byte, 0x34.
    Color.Alpha = 0x1234;

    PRE_Stage_Model_List list;
    PRE_Resize_Models(list, 0);
    EXPECT_FALSE(list.Allocated());
    PRE_Resize_Models(list, 3);
    ASSERT_EQ(list.Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        const PRE_Stage_Model& e = list(i);
        EXPECT_EQ(e.Select, 0);
        EXPECT_EQ(e.Kind, 0);
        EXPECT_EQ(e.Index, 0);
        EXPECT_EQ(Model_Word_Low(e.Display_Word), 1);
        // The high half is -1, compared here as the unsigned bits 0xFFFF.
        EXPECT_EQ(static_cast<std::uint32_t>(e.Display_Word) >> 16, 0xFFFFu);
        EXPECT_EQ(e.Label_Word, 0);
        EXPECT_EQ(e.Color[0], 10);
        EXPECT_EQ(e.Color[1], 20);
        EXPECT_EQ(e.Color[2], 30);
        EXPECT_EQ(e.Color[3], 0x34);
        for (int k = 0; k < 6; k += 2) {
            EXPECT_EQ(e.Range[k], Preprocessor_Module_Huge);
            EXPECT_EQ(e.Range[k + 1], -Preprocessor_Module_Huge);
        }
    }
    Init_Module_Color(0);

    // Growing keeps the entries whole; the same extent changes nothing; 0 releases.
    list(2).Select = 1;
    list(2).Kind = 38;
    list(2).Range[3] = 5.0;
    // The address is remembered to prove that a resize to the same extent does not reallocate, so
    // pointers into the list stay valid.
    const PRE_Stage_Model* data = list.Data();
    PRE_Resize_Models(list, 3);
    EXPECT_EQ(list.Data(), data);
    PRE_Resize_Models(list, 5);
    EXPECT_EQ(list(2).Select, 1);
    EXPECT_EQ(list(2).Kind, 38);
    EXPECT_EQ(list(2).Range[3], 5.0);
    // Entry 2 still has the colour it took when it was created, although Color has been
    // initialised again since. Colours are copied at the resize and not looked up later.
    EXPECT_EQ(list(2).Color[0], 10);
    EXPECT_EQ(list(5).Color[1], 255); // the current colour at the time of the resize
    PRE_Resize_Models(list, 2);
    EXPECT_EQ(list(2).Kind, 38);
    PRE_Resize_Models(list, 0);
    EXPECT_FALSE(list.Allocated());

    PRE_Stage_Model to;
    // The members are set by position, so this line depends on their order in the type: Index is
    // the third and Label_Word the fifth.
    PRE_Copy_Stage_Model(PRE_Stage_Model{1, 30, 4, 7, 8, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}}, to);
    EXPECT_EQ(to.Index, 4);
    EXPECT_EQ(to.Label_Word, 8);
    EXPECT_EQ(to.Color[3], 4);
    EXPECT_EQ(to.Range[5], 6.0);
}

TEST(PreStageModels, DeleteRanges) {
    struct {
        int first, last;
        std::vector<int> left;
    } cases[] = {
        {2, 3, {1, 4, 5}},       {5, 5, {1, 2, 3, 4}},    {3, 2, {1, 2, 3, 4, 5}},
        {0, 1, {1, 2, 3, 4, 5}}, {4, 6, {1, 2, 3, 4, 5}},
    };
    // A range is either deleted whole or ignored: 4..6 on five entries removes nothing, not even 4
    // and 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        PRE_Stage_Model_List list;
        Numbered(list, 5);
        PRE_Delete_Models(list, c.first, c.last);
        EXPECT_EQ(list.Count(), static_cast<int>(c.left.size()));
        EXPECT_EQ(Preprocessor_Module_Indices(list, list.Count()), c.left);
    }
    PRE_Stage_Model_List list;
    Numbered(list, 5);
    // Deleting every entry releases the list, and a further delete on the absent list must do
    // nothing.
    PRE_Delete_Models(list, 1, 5);
    EXPECT_FALSE(list.Allocated());
    PRE_Delete_Models(list, 1, 1);
    EXPECT_FALSE(list.Allocated());
}

// Bodies added one by one grow the list to 11 at the first and to 22 at the twelfth; a stage holds
// any number of bodies, well past 100.
TEST(PreStageModels, StageListsGrowWithoutLimit) {
    Init_Module_Color(0);
    PROC stage;
    PRE_Add_Stage_Model(stage, 30, 1, Preprocessor_Module_Body(1));
    EXPECT_EQ(stage.nMODL, 1);
    EXPECT_EQ(stage.Models.Count(), 11);
    for (int i = 2; i <= 11; ++i) PRE_Add_Stage_Model(stage, 30, i, Preprocessor_Module_Body(i));
    EXPECT_EQ(stage.Models.Count(), 11);
    PRE_Add_Stage_Model(stage, 30, 12, Preprocessor_Module_Body(12));
    EXPECT_EQ(stage.Models.Count(), 22);

    PROC big;
    Add_Bodies(big, 250);
    ASSERT_EQ(big.nMODL, 250);
    EXPECT_GE(big.Models.Count(), 250);
    // Samples both sides of 100 and the last body, to show that nothing changes in the entries
    // past that number.
    for (int i : {1, 100, 101, 150, 250}) {
        SCOPED_TRACE(i);
        const PRE_Stage_Model& e = big.Models(i);
        const Model b = Preprocessor_Module_Body(i);
        EXPECT_EQ(e.Select, 0);
        EXPECT_EQ(e.Kind, 34);
        EXPECT_EQ(e.Index, i);
        EXPECT_EQ(e.Display_Word, b.Display_Word);
        EXPECT_EQ(e.Label_Word, i);
        EXPECT_EQ(e.Color[0], static_cast<std::uint8_t>(i));
        EXPECT_EQ(e.Range[0], -i);
        EXPECT_EQ(e.Range[5], i);
    }
    PRE_Delete_Models(big.Models, 101, 200);
    // The delete is given only the list, so the caller has to lower nMODL itself. Former entry 201
    // is now at 101, and 250 at 150.
    big.nMODL -= 100;
    EXPECT_EQ(big.Models(100).Index, 100);
    EXPECT_EQ(big.Models(101).Index, 201);
    EXPECT_EQ(big.Models(150).Index, 250);
}

TEST(PreStages, ResizeKeepsStagesWithTheirLists) {
    // PRE is global, so stages left by another test are released before the counts are checked.
    PRE_Free_PROC(PRE.PROC);
    PRE_Resize_PROC(PRE.PROC, 0);
    EXPECT_EQ(PRE.nPROC, 0);
    EXPECT_FALSE(PRE.PROC.Allocated());

    PRE_Resize_PROC(PRE.PROC, 3);
    ASSERT_EQ(PRE.nPROC, 3);
    for (int s = 1; s <= 3; ++s) {
        EXPECT_FALSE(PRE.PROC(s).Models.Allocated());
        EXPECT_EQ(PRE.PROC(s).nMODL, 0);
        PRE.PROC(s).iMDI = 10 + s;
        PRE.PROC(s).hMDI = 100 + s;
        Add_Bodies(PRE.PROC(s), 100 * s + 20); // 120, 220, 320 bodies
    }
    // The list grows by 11 at a time: 120 bodies need 11 steps, which gives 121 entries and leaves
    // one spare.
    ASSERT_EQ(PRE.PROC(1).Models.Count(), 121);
    PRE.PROC(1).Models(121).Index = -5; // beyond the entries in use

    // A rebuild with the same number of stages keeps the windows and refills the entries.
    const PRE_Stage_Model* data = PRE.PROC(2).Models.Data();
    PRE_Resize_PROC(PRE.PROC, 3);
    EXPECT_EQ(PRE.PROC(2).Models.Data(), data);
    // Setting the count to zero starts a refill without giving up the list. The bodies added next
    // overwrite the entries from the front, and the window fields stay.
    for (int s = 1; s <= 3; ++s) PRE.PROC(s).nMODL = 0;
    Add_Bodies(PRE.PROC(2), 5);
    EXPECT_EQ(PRE.PROC(2).iMDI, 12);
    EXPECT_EQ(PRE.PROC(2).hMDI, 102);
    EXPECT_EQ(PRE.PROC(2).nMODL, 5);
    Add_Bodies(PRE.PROC(2), 215); // back to 220 entries, indices 1..5 then 1..215
    Add_Bodies(PRE.PROC(1), 120);
    Add_Bodies(PRE.PROC(3), 320);

    // Growing keeps every stage whole, the whole capacity of its list included.
    PRE_Resize_PROC(PRE.PROC, 5);
    ASSERT_EQ(PRE.nPROC, 5);
    EXPECT_EQ(PRE.PROC(3).nMODL, 320);
    EXPECT_EQ(PRE.PROC(3).Models(320).Index, 320);
    EXPECT_EQ(PRE.PROC(3).hMDI, 103);
    // The spare entry lies beyond nMODL, yet its mark survives: neither the refill with 120 bodies
    // nor the growth to five stages touched it.
    EXPECT_EQ(PRE.PROC(1).Models(121).Index, -5);
    EXPECT_EQ(PRE.PROC(5).nMODL, 0);
    EXPECT_EQ(PRE.PROC(5).iMDI, 0);
    EXPECT_FALSE(PRE.PROC(5).Models.Allocated());

    // Shrinking keeps the first stages.
    PRE_Resize_PROC(PRE.PROC, 2);
    EXPECT_EQ(PRE.nPROC, 2);
    EXPECT_EQ(PRE.PROC(2).nMODL, 220);
    // Entry 220 is the last of the second batch, which followed 5 earlier entries, so its index is
    // 215.
    EXPECT_EQ(PRE.PROC(2).Models(220).Index, 215);

    PRE_Resize_PROC(PRE.PROC, 0);
    EXPECT_EQ(PRE.nPROC, 0);
    EXPECT_FALSE(PRE.PROC.Allocated());
}

TEST(PreStages, DeleteAndFree) {
    PRE_Free_PROC(PRE.PROC);
    PRE_Resize_PROC(PRE.PROC, 4);
    // Stage s gets the tag s and 101 + s bodies, so both the tag and the count identify it after a
    // delete.
    for (int s = 1; s <= 4; ++s) {
        PRE.PROC(s).iMDI = s;
        Add_Bodies(PRE.PROC(s), 101 + s);
    }
    // Reversed, starting below 1 and running past the end: these three ranges must leave all four
    // stages.
    PRE_Delete_PROC(PRE.PROC, 3, 2);
    PRE_Delete_PROC(PRE.PROC, 0, 1);
    PRE_Delete_PROC(PRE.PROC, 4, 5);
    EXPECT_EQ(PRE.nPROC, 4);

    PRE_Delete_PROC(PRE.PROC, 2, 3);
    ASSERT_EQ(PRE.nPROC, 2);
    // The former stage 4 has moved to place 2 with its own list of 105 bodies.
    EXPECT_EQ(PRE.PROC(2).iMDI, 4);
    EXPECT_EQ(PRE.PROC(2).nMODL, 105);
    EXPECT_EQ(PRE.PROC(2).Models(105).Index, 105);

    PRE_Delete_PROC(PRE.PROC, 1, 2);
    EXPECT_EQ(PRE.nPROC, 0);
    EXPECT_FALSE(PRE.PROC.Allocated());

    PRE_Resize_PROC(PRE.PROC, 2);
    Add_Bodies(PRE.PROC(1), 3);
    PRE_Free_PROC(PRE.PROC);
    EXPECT_EQ(PRE.nPROC, 0);
    EXPECT_FALSE(PRE.PROC.Allocated());
}

// The copy writes the entries in use into the target's list; a target list that is too short (or
// absent) is grown first, and the target's further entries stay.
TEST(PreStages, CopyStage) {
    PROC from;
    from.iMDI = 7;
    from.hMDI = 70;
    Add_Bodies(from, 120);

    PROC empty;
    PRE_Copy_PROC(from, empty);
    EXPECT_EQ(empty.iMDI, 7);
    EXPECT_EQ(empty.hMDI, 70);
    ASSERT_EQ(empty.nMODL, 120);
    ASSERT_GE(empty.Models.Count(), 120);
    EXPECT_EQ(empty.Models(120).Index, 120);
    EXPECT_EQ(empty.Models(101).Label_Word, 101);

    PROC longer;
    Numbered(longer.Models, 130);
    // Marks an entry past the 120 that will be copied. It must keep -1, and the list must stay at
    // 130, since the copy neither shortens a longer list nor clears its tail.
    longer.Models(125).Index = -1;
    PRE_Copy_PROC(from, longer);
    EXPECT_EQ(longer.Models.Count(), 130);
    EXPECT_EQ(longer.Models(110).Index, 110);
    EXPECT_EQ(longer.Models(125).Index, -1);
    EXPECT_EQ(longer.nMODL, 120);

    // A count beyond the source's list copies only the entries that exist.
    from.nMODL = 500;
    PROC target;
    PRE_Copy_PROC(from, target);
    // The limit is the extent of the source list, 121 after growing in steps of 11, and not the
    // 120 bodies added, so the spare entry is counted too.
    EXPECT_EQ(target.nMODL, from.Models.Count());
}

// The four display-copy arrays, each bound to its own count.
TEST(PreBodies, ArraysAreBoundToTheirCounts) {
    // Holds references to the real arrays and counts along with the matching functions, so one
    // loop can run the same steps on all four sets.
    struct Instance {
        const char* name;
        Model_Array& bodies;
        std::int32_t& count;
        void (*resize)(Model_Array&, std::int32_t);
        void (*free)(Model_Array&);
        void (*del)(Model_Array&, std::int32_t, std::int32_t);
        void (*copy)(const Model&, Model&);
    } instances[] = {
        {"WPCS", PRE_WPCS, PRE.nWPCS, PRE_Resize_Model1, PRE_Free_Model1, PRE_Delete_Model1, PRE_Copy_Model1},
        {"UDIE", PRE_UDIE, PRE.nUDIE, PRE_Resize_Model2, PRE_Free_Model2, PRE_Delete_Model2, PRE_Copy_Model2},
        {"LDIE", PRE_LDIE, PRE.nLDIE, PRE_Resize_Model3, PRE_Free_Model3, PRE_Delete_Model3, PRE_Copy_Model3},
        {"SYMM", PRE_SYMM, PRE.nSYMM, PRE_Resize_SYMM, PRE_Free_SYMM, PRE_Delete_SYMM, PRE_Copy_SYMM},
    };
    Init_Module_Color(0);
    for (auto& in : instances) in.free(in.bodies);
    for (std::size_t k = 0; k < std::size(instances); ++k) {
        Instance& in = instances[k];
        SCOPED_TRACE(in.name);
        // The sizes 2, 3, 4 and 5 all differ, so a resize that wrote to another array's count
        // would show up.
        in.resize(in.bodies, static_cast<std::int32_t>(k) + 2);
        ASSERT_EQ(in.count, static_cast<std::int32_t>(k) + 2);
        EXPECT_EQ(Model_Word_High(in.bodies(1).Display_Word), -1);
        in.bodies(2).Name.Set(in.name);
        in.bodies(2).Grid_Aux[0] = 7;
        in.copy(in.bodies(2), in.bodies(1));
        EXPECT_EQ(in.bodies(1).Name.View(), in.name);
        // Removing body 1, which was just overwritten by the copy, brings body 2 to the front with
        // its Grid_Aux value of 7.
        in.del(in.bodies, 1, 1);
        EXPECT_EQ(in.count, static_cast<std::int32_t>(k) + 1);
        EXPECT_EQ(in.bodies(1).Grid_Aux[0], 7);
    }
    // Read after the loop has handled all four arrays: each count is one below its size, so work
    // on a later array has not disturbed an earlier count.
    EXPECT_EQ(PRE.nWPCS, 1);
    EXPECT_EQ(PRE.nUDIE, 2);
    EXPECT_EQ(PRE.nLDIE, 3);
    EXPECT_EQ(PRE.nSYMM, 4);
    EXPECT_EQ(&PRE_SYMM, &PRE.SYMM);
    for (auto& in : instances) {
        in.free(in.bodies);
        EXPECT_EQ(in.count, 0);
        EXPECT_FALSE(in.bodies.Allocated());
    }
}

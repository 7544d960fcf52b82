/*
 * Runs one set of checks over the four body arrays of the open project, each paired with its count
 * and its resize, free and delete functions. The functions receive only the array, yet the
 * matching count in PRJ has to follow, so the checks watch both that count and those of the other
 * three. All of this works on the shared PRJ record, which is why the arrays are released before
 * each family is tested.
 */
#include "model/records/project_record.h"

#include "mesh/color_module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One body array of the project with its operations and its count.
struct Body_Family {
    const char* kind;
    Model_Array& bodies;
    // A reference into PRJ, so a change made inside the bound functions is seen here at once.
    std::int32_t& count;
    void (*Resize)(Model_Array&, std::int32_t);
    void (*Free)(Model_Array&);
    void (*Delete)(Model_Array&, std::int32_t, std::int32_t);
};

std::vector<std::string> Names(const Model_Array& a) {
    std::vector<std::string> out;
    for (int i = 1; i <= a.Count(); ++i) out.emplace_back(a(i).Name.View());
    return out;
}

// Frees first, so that no body of an earlier case survives; the bodies are then named B1 to Bn,
// which lets a test tell which ones are left.
void Project_Record_Fill(const Body_Family& f, int n) {
    f.Free(f.bodies);
    f.Resize(f.bodies, n);
    for (int i = 1; i <= n; ++i) f.bodies(i).Name.Set("B" + std::to_string(i));
}

} // namespace

TEST(ProjectBodies, EachArrayIsBoundToItsCount) {
    Init_Module_Color(0);
    EXPECT_EQ(&PRJ_WPCS, &PRJ.WPCS);
    EXPECT_EQ(&PRJ_UDIE, &PRJ.UDIE);
    EXPECT_EQ(&PRJ_LDIE, &PRJ.LDIE);
    EXPECT_EQ(&PRJ_SYMM, &PRJ.SYMM);

    const Body_Family families[] = {
        {"WPCS", PRJ_WPCS, PRJ.nWPCS, PRJ_Resize_WPCS, PRJ_Free_WPCS, PRJ_Delete_WPCS},
        {"UDIE", PRJ_UDIE, PRJ.nUDIE, PRJ_Resize_UDIE, PRJ_Free_UDIE, PRJ_Delete_UDIE},
        {"LDIE", PRJ_LDIE, PRJ.nLDIE, PRJ_Resize_LDIE, PRJ_Free_LDIE, PRJ_Delete_LDIE},
        {"SYMM", PRJ_SYMM, PRJ.nSYMM, PRJ_Resize_SYMM, PRJ_Free_SYMM, PRJ_Delete_SYMM},
    };
    for (const Body_Family& f : families) {
        SCOPED_TRACE(f.kind);
        // Empties all families, not just f, because the check below expects the other counts to be
        // 0.
        for (const Body_Family& g : families) g.Free(g.bodies);

        // Inserting a die keeps the edited settings of the others; the new body is opaque.
        Project_Record_Fill(f, 2);
        f.bodies(2).Grid_Aux[0] = 150;
        f.bodies(2).Grid_Aux[1] = 1500;
        f.Resize(f.bodies, 3);
        EXPECT_EQ(f.count, 3);
        EXPECT_EQ(Names(f.bodies), (std::vector<std::string>{"B1", "B2", ""}));
        EXPECT_EQ(f.bodies(2).Grid_Aux[0], 150);
        EXPECT_EQ(f.bodies(2).Grid_Aux[1], 1500);
        EXPECT_EQ(Model_Word_Low(f.bodies(3).Display_Word), 1);
        EXPECT_EQ(Model_Word_High(f.bodies(3).Display_Word), -1);
        for (const Body_Family& g : families)
            if (&g.count != &f.count) {
                EXPECT_EQ(g.count, 0) << g.kind;
            }

        // Ranges are 1-based and include both ends: 2..3 of five leaves B1, B4 and B5. A reversed
        // range, or one that reaches past the last body such as 4..6, deletes nothing and is not
        // clipped.
        struct {
            int first, last;
            std::vector<std::string> left;
        } deletes[] = {
            {2, 3, {"B1", "B4", "B5"}},
            {1, 5, {}},
            {4, 6, {"B1", "B2", "B3", "B4", "B5"}},
            {3, 2, {"B1", "B2", "B3", "B4", "B5"}},
            {6, 6, {"B1", "B2", "B3", "B4", "B5"}},
        };
        for (const auto& c : deletes) {
            SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
            Project_Record_Fill(f, 5);
            f.Delete(f.bodies, c.first, c.last);
            EXPECT_EQ(Names(f.bodies), c.left);
            EXPECT_EQ(f.count, f.bodies.Count());
        }

        Project_Record_Fill(f, 2);
        f.Resize(f.bodies, 0);
        EXPECT_EQ(f.count, 0);
        EXPECT_FALSE(f.bodies.Allocated());
        // Set by hand, since the resize to 0 has already brought the count to 0.
        f.count = 4; // a release of a released array only resets the count
        f.Free(f.bodies);
        EXPECT_EQ(f.count, 0);
    }
}

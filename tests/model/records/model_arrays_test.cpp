#include "model/records/model_arrays.h"

#include "mesh/color_module.h"

#include <gtest/gtest.h>

namespace {

// An array of n bodies named "B1".."Bn", each with three vertices in use and its own die settings.
void Model_Arrays_Fill(Model_Array& a, std::int32_t& count, int n) {
    Model_Array_Resize(a, count, n);
    for (int i = 1; i <= n; ++i) {
        Model& m = a(i);
        std::string name = std::to_string(i);
        name.insert(name.begin(), 'B');
        m.Name.Set(name);
        m.Grid_Aux[0] = 100 + i;
        m.Value_Min = -i;
        m.V3.nXYZ = 3;
        Model_Resize_V3(m, 3);
        m.V3.XYZ(1) = i;
    }
}

} // namespace

TEST(ModelArrays, ResizeKeepsRecordsWholeAndResetsNewOnes) {
    Init_Module_Color(0);
    Model_Array a;
    std::int32_t count = -5;
    Model_Array_Resize(a, count, 0); // released array stays released
    EXPECT_EQ(count, 0);
    EXPECT_EQ(a.Count(), 0);

    Model_Arrays_Fill(a, count, 2);
    const double* before = a(1).V3.XYZ.Data();
    Model_Array_Resize(a, count, 2); // same size: nothing happens
    EXPECT_EQ(a(1).V3.XYZ.Data(), before);

    Model_Array_Resize(a, count, 3);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(a(1).Name.View(), "B1");
    EXPECT_EQ(a(2).Grid_Aux[0], 102); // edited die settings survive growing the array
    EXPECT_EQ(a(2).Value_Min, -2);
    EXPECT_EQ(a(2).V3.XYZ(1), 2);
    EXPECT_EQ(a(3).Name.C[0], '\0');
    EXPECT_EQ(a(3).Grid_Aux[0], 100);
    EXPECT_EQ(Model_Word_Low(a(3).Display_Word), 1);
    EXPECT_EQ(Model_Word_High(a(3).Display_Word), -1);
    EXPECT_EQ(a(3).Color[1], 255);

    Model_Array dies;
    std::int32_t ndies = 0;
    Model_Array_Resize(dies, ndies, 2, 1); // die arrays of the result modules start transparent
    EXPECT_EQ(Model_Word_High(dies(2).Display_Word), 1);

    Model_Array_Resize(a, count, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(a(1).Name.View(), "B1");
    Model_Array_Resize(a, count, -1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(a.Count(), 0);
}

TEST(ModelArrays, DeleteRanges) {
    struct {
        int first, last;
        std::vector<std::string> left;
    } cases[] = {
        {2, 3, {"B1", "B4"}},
        {1, 4, {}},
        {3, 5, {"B1", "B2", "B3", "B4"}},
        {3, 2, {"B1", "B2", "B3", "B4"}},
        {0, 1, {"B1", "B2", "B3", "B4"}},
        {4, 4, {"B1", "B2", "B3"}},
    };
    for (auto& k : cases) {
        Model_Array a;
        std::int32_t count = 0;
        Model_Arrays_Fill(a, count, 4);
        Model_Array_Delete(a, count, k.first, k.last);
        ASSERT_EQ(count, static_cast<int>(k.left.size())) << k.first << ".." << k.last;
        ASSERT_EQ(a.Count(), count);
        for (int i = 1; i <= count; ++i) {
            EXPECT_EQ(a(i).Name.View(), k.left[i - 1]);
            EXPECT_EQ(a(i).Grid_Aux[0], 100 + std::stoi(k.left[i - 1].substr(1)));
        }
    }
    Model_Array empty;
    std::int32_t count = 7;
    Model_Array_Delete(empty, count, 1, 1); // an empty array is reset
    EXPECT_EQ(count, 0);
}

TEST(ModelArrays, CountBelowExtentIsKeptUntilTheArrayChanges) {
    Model_Array a;
    std::int32_t count = 0;
    Model_Array_Resize(a, count, 3);
    count = 2;                       // a reader builds only two bodies and keeps the third record spare
    Model_Array_Resize(a, count, 3); // same extent: nothing changes
    EXPECT_EQ(a.Count(), 3);
    EXPECT_EQ(count, 2);
    Model_Array_Resize(a, count, 4);
    EXPECT_EQ(count, 4);
    Model_Array_Free(a, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(a.Count(), 0);
}

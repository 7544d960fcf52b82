/*
 * Fills a record's names, chosen flags and conversion numbers, clears it, and checks that the
 * names and flags are zeroed while the segment count and angle survive.
 */
#include "model/post_view/t3d_files.h"

#include <gtest/gtest.h>

namespace {

TEST(T3D_Files, ClearEmptiesTheFileEntriesAndKeepsTheConversionNumbers) {
    T3D_Files_Record f;
    EXPECT_EQ(f.Segments, 10);
    EXPECT_EQ(f.Angle, 30.0);
    T3D_Files_Set(f.Source_Name, "ring.q2dsrf");
    T3D_Files_Set(f.Target_Folder, "/jobs/3d/");
    T3D_Files_Set(f.Batch_Name, "ring_2d3d.sh");
    f.Source_Chosen = f.Target_Chosen = f.List_Chosen = f.Control_Chosen = f.Batch_Chosen = 1;
    f.Segments = 12;
    f.Angle = 45.0;
    T3D_Files_Clear(f);
    // Each buffer is compared over its full size, not up to the first zero, so text left behind a
    // terminator would also fail.
    for (const auto* text :
         {&f.Control_Name, &f.Source_Folder, &f.Source_Name, &f.Target_Folder, &f.Target_Name, &f.List_Name,
          &f.List_Folder, &f.Control_Folder, &f.Batch_Folder, &f.Batch_Name})
        EXPECT_EQ(std::string(text->C, sizeof text->C), std::string(sizeof text->C, '\0'));
    for (std::int32_t chosen :
         {f.Source_Chosen, f.Target_Chosen, f.List_Chosen, f.Control_Chosen, f.Batch_Chosen})
        EXPECT_EQ(chosen, 0);
    EXPECT_EQ(f.Segments, 12);
    EXPECT_EQ(f.Angle, 45.0);
}

} // namespace

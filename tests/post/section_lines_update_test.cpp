// The section lines as the section update makes them: a block cut through the program's entry
// (CUT_Update_Sections with the section cut installed) carries contour lines of its linear field on
// the cut face, behind the body's own lines, and a second update leaves the same lines.
#include "post/post_step_data.h"
#include "post/section_cut.h"

#include "model/post_view/post_services.h"
#include "section_test_bodies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

TEST(CUT_Update_Sections, CutBlockCarriesContourLinesOfItsFieldOnTheCutFace) {
    for (const bool tets : {false, true}) {
        SCOPED_TRACE(tets ? "tetrahedra" : "hexahedra");
        section_test::Clear_State();
        Post_Service_Hooks hooks;
        hooks.Update_Sections = CUT_Section_Update;
        hooks.Body_Facing = [](std::int32_t) {};
        hooks.Section_Facing = [](std::int32_t, CUT_Section&) {};
        const Post_Service_Hooks saved = Set_Post_Service_Hooks(std::move(hooks));

        Model body;
        section_test::Solid_Block(body, 2, 2, 2, 0.5, tets);
        iso_test::Field(body, section_test::Linear_Field);
        const double n[3] = {0, 0, 1};
        section_test::Shown_Step(std::move(body), n, -0.5);
        // Iso lines at -1, 0, 1, 2, 3; on the cut face z = 0.5 the field runs from -1.75 to 3.25.
        iso_test::Legend(-2, 4, 5);
        PST.Contour_Display = 2;
        Pst_Step_Contour_Lines();
        const ISO_Record& iso = ISO.WPCS(1);
        const std::int32_t own_points = iso.Point.nPoint, own_segments = iso.Segment.nSegment;
        ASSERT_GT(own_segments, 0);

        CUT_Update_Sections(0, 'C');
        EXPECT_EQ(iso.Point.nPoint, own_points);
        EXPECT_EQ(iso.Segment.nSegment, own_segments);
        ASSERT_GT(iso.Segment.nSegment2, own_segments);
        std::set<double> levels;
        for (int s = own_segments + 1; s <= iso.Segment.nSegment2; ++s) {
            for (const int p : {iso.Segment.Ends(2 * s - 1), iso.Segment.Ends(2 * s)}) {
                ASSERT_GT(p, own_points);
                ASSERT_LE(p, iso.Point.nPoint2);
                const double* x = iso.Point.XYZ.At(3 * p - 2);
                EXPECT_NEAR(x[2], 0.5, 1e-12);
                EXPECT_NEAR(section_test::Linear_Field(x), iso.Point.Normal(p), 1e-12);
                levels.insert(iso.Point.Normal(p));
            }
        }
        EXPECT_EQ(levels, (std::set<double>{-1, 0, 1, 2, 3}));

        // Values refreshed on the same cut, or the cut made again: the same lines, none piled up.
        const std::int32_t points = iso.Point.nPoint2, segments = iso.Segment.nSegment2;
        CUT_Update_Sections(0, 'U');
        CUT_Update_Sections(0, 'C');
        EXPECT_EQ(iso.Point.nPoint2, points);
        EXPECT_EQ(iso.Segment.nSegment2, segments);

        Set_Post_Service_Hooks(saved);
        section_test::Clear_State();
        ISO_Reset(ISO);
    }
}

// The section update as the program reaches it (CUT_Update_Sections with the section cut installed):
// what each letter and state leaves alone, what a cut clears, and which bodies get values.
#include "post/section_cut.h"

#include "model/post_view/post_services.h"
#include "model/records/measure_tool.h"
#include "post/section_values.h"
#include "section_test_bodies.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Runs each test against the installed section update with two facing hooks that only record their
// window argument, so a test can tell which steps of an update ran. Each test starts from one
// finished cut, and the hooks it replaced come back afterwards.
class Section_Update_Test : public ::testing::Test {
protected:
    void SetUp() override {
        section_test::Clear_State();
        Post_Service_Hooks hooks;
        hooks.Update_Sections = CUT_Section_Update;
        hooks.Body_Facing = [this](std::int32_t window) { body_facing.push_back(window); };
        hooks.Section_Facing = [this](std::int32_t window, CUT_Section&) {
            section_facing.push_back(window);
        };
        saved_ = Set_Post_Service_Hooks(std::move(hooks));
        // Has to follow the hook installation, because the cut in Prepare is made through the
        // Update_Sections hook.
        Prepare();
    }
    // A cut of the unit cube at z = 0.5 as workpiece 1, the recorders and the measuring tool cleared.
    void Prepare() {
        section_test::Clear_State();
        Model body;
        section_test::Solid_Block(body, 1, 1, 1, 1.0, false);
        iso_test::Field(body, section_test::Linear_Field);
        // With d = -0.5 the plane is z - 0.5 = 0, which Shown_Step stores as Plane[3] = -0.5 and
        // Plane[6] = 0.5.
        const double n[3] = {0, 0, 1};
        section_test::Shown_Step(std::move(body), n, -0.5);
        CUT_Update_Sections(0, 'C');
        // The baseline cut goes through the facing hooks too, so the recorders are emptied after
        // it; otherwise its calls would count towards the update under test.
        body_facing.clear();
        section_facing.clear();
        Measure = Measure_Record{};
    }
    void TearDown() override {
        // The recording lambdas hold this fixture's pointer, so they must be out of the global
        // hooks before the fixture is destroyed.
        Set_Post_Service_Hooks(saved_);
        Measure = Measure_Record{};
        section_test::Clear_State();
    }

    std::vector<std::int32_t> body_facing;
    std::vector<std::int32_t> section_facing;

private:
    Post_Service_Hooks saved_;
};

TEST_F(Section_Update_Test, EachLetterAndStateDoesWhatItShould) {
    // What, Display_On, Window and Dragged set up the update; the last four flags say which
    // effects it must have. The drag row separates them: facing and pick clearing happen, yet the
    // section stays as it was.
    struct Update_Case {
        std::string Name;
        char What;
        bool Display_On, Window, Dragged;
        bool Recut, New_Values, Facing, Clears_Picks;
    };
    const std::vector<Update_Case> cases = {
        {"plane off", 'C', false, true, false, false, false, false, false},
        {"no post view", 'C', true, false, false, false, false, false, false},
        {"a drag in mode C", 'C', true, true, true, false, false, true, true},
        {"mode U", 'U', true, true, false, false, true, false, false},
        {"mode C", 'C', true, true, false, true, true, true, true},
        {"another letter", 'R', true, true, false, false, false, false, false},
    };
    // Taken from the cut SetUp made. Prepare rebuilds the same cut for each case, so both numbers
    // serve as the "unchanged" reference throughout the loop.
    const int faces = CUT.WPCS(1).T3.nFace;
    const double value = CUT.WPCS(1).IP.Scal(1);
    for (const Update_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Prepare();
        // Three upper dies cut before; the step shown now has none.
        CUT_Resize_Array2(CUT.UDIE, 3);
        PST.Cut_Word = c.Display_On ? 1 : 0;
        if (!c.Window) MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
        PST.Cut_Slider_Code = c.Dragged ? 5 : 4;
        // Point and offset move together to keep n . p + d = 0: 0.25 - 0.25 = 0.
        PST.Cut.Plane[6] = 0.25, PST.Cut.Plane[3] = -0.25; // the plane moved
        // Raising the nodal values by 10 makes a refreshed section value distinguishable from a
        // stale one.
        for (int i = 1; i <= PST.WPCS(1).V3.nXYZ; ++i) PST.WPCS(1).R1.Val1(i) += 10.0;
        Measure.Window_ID = 1, Measure.Count = 2, Measure.P1_Node = 4;
        PST.Pick.Flag = 1, PST.Pick.Node = 1001, PST.Pick.Aux = 3;

        CUT_Update_Sections(0, c.What);

        const CUT_Section& s = CUT.WPCS(1);
        EXPECT_EQ(CUT.Origin[2], c.Recut ? 0.25 : 0.5);
        EXPECT_EQ(CUT.nUDIE, c.Recut ? 0 : 3);
        EXPECT_EQ(s.V3.XYZ(3), c.Recut ? 0.25 : 0.5);
        EXPECT_EQ(s.T3.nFace, faces);
        const double z = s.V3.XYZ(3);
        // Interpolating a linear field is exact, so the field at the section's own first point,
        // plus the 10 added to every node, is the expected value wherever the plane lies.
        const double want = section_test::Linear_Field(s.V3.XYZ.At(1)) + (c.New_Values ? 10.0 : 0.0);
        EXPECT_NEAR(s.IP.Scal(1), c.New_Values ? want : value, 1e-12) << z;
        // Comparing the whole vector also fails on a second call for the same window.
        EXPECT_EQ(body_facing, c.Facing ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{});
        EXPECT_EQ(section_facing.empty(), !c.Recut);
        EXPECT_EQ(Measure.Count, c.Clears_Picks ? 0 : 2);
        EXPECT_EQ(Measure.Window_ID, c.Clears_Picks ? 0 : 1);
        EXPECT_EQ(PST.Pick.Node, c.Clears_Picks ? 0 : 1001);
    }
}

// Mode "U" after the step gained a workpiece: the one without a section is skipped, the other updated.
TEST_F(Section_Update_Test, ValuesSkipBodiesBeyondTheirSections) {
    PST_Resize_WPCS(PST.WPCS, 2);
    PST.nWPCS = 2;
    SRF_Copy_Model(PST.WPCS(1), PST.WPCS(2));
    for (int i = 1; i <= PST.WPCS(1).V3.nXYZ; ++i) PST.WPCS(1).R1.Val1(i) += 1.0;
    CUT_Update_Sections(0, 'U');
    // Mode U must leave the section count at 1 although the step now shows two workpieces; the 'C'
    // below brings it to 2.
    ASSERT_EQ(CUT.nWPCS, 1);
    EXPECT_NEAR(CUT.WPCS(1).IP.Scal(1), section_test::Linear_Field(CUT.WPCS(1).V3.XYZ.At(1)) + 1.0, 1e-12);
    CUT_Update_Sections(0, 'C');
    EXPECT_EQ(CUT.nWPCS, 2);
    EXPECT_GT(CUT.WPCS(2).T3.nFace, 0);
}

// Which sections get values: workpieces unless the code is 81 or 93, dies for 81 and 82, only bodies
// with cells.
TEST_F(Section_Update_Test, ValuesGoToTheBodiesTheCodeShows) {
    PST_Resize_Upper_Die(PST.UDIE, 2);
    PST.nUDIE = 2;
    SRF_Copy_Model(PST.WPCS(1), PST.UDIE(1));
    iso_test::Cube_Surface(PST.UDIE(2), 1, true); // a surface die
    PST.UDIE(2).V3.Type.Alloc(PST.UDIE(2).V3.nXYZ);
    for (int i = 1; i <= PST.UDIE(2).V3.nXYZ; ++i) PST.UDIE(2).V3.Type(i) = 1;
    iso_test::Field(PST.UDIE(2), section_test::Linear_Field);
    CUT_Update_Sections(0, 'C');
    ASSERT_EQ(CUT.nUDIE, 2);
    // Shows that the surface die really was cut, so its untouched marker below means its values
    // were skipped, not that it had no section.
    ASSERT_GT(CUT.UDIE(2).E2.nEdge, 0);
    struct Code_Case {
        int Code;
        bool Workpiece, Die;
    };
    for (const Code_Case& c : {Code_Case{40, true, false}, Code_Case{81, false, true},
                               Code_Case{82, true, true}, Code_Case{93, false, false}}) {
        SCOPED_TRACE(c.Code);
        // On z = 0.5 the field over the unit cube runs from -1.75 to 3.25, so -99 cannot be
        // mistaken for an interpolated value.
        for (CUT_Section* s : {&CUT.WPCS(1), &CUT.UDIE(1), &CUT.UDIE(2)}) s->IP.Scal(1) = -99.0;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        CUT_Update_Section_Values();
        EXPECT_EQ(CUT.WPCS(1).IP.Scal(1) != -99.0, c.Workpiece);
        EXPECT_EQ(CUT.UDIE(1).IP.Scal(1) != -99.0, c.Die);
        EXPECT_EQ(CUT.UDIE(2).IP.Scal(1), -99.0);
    }
}

TEST(Section_Post_Window, FirstPostProcessingWindow) {
    MDI.MDI_Table.Free();
    MDI.nMDI = 3;
    MDI_Resize(MDI.MDI_Table, 3);
    MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    MDI.MDI_Table(2).Kind = MDI_KIND_POSTPROCESSING;
    MDI.MDI_Table(3).Kind = MDI_KIND_POSTPROCESSING;
    // Starting at -1, which neither expectation accepts, shows that the call writes the index,
    // including the 0 for an empty table.
    std::int32_t index = -1;
    Pst_Find_Post_Window(index);
    EXPECT_EQ(index, 2);
    MDI.MDI_Table.Free();
    MDI.nMDI = 0;
    Pst_Find_Post_Window(index);
    EXPECT_EQ(index, 0);
}

} // namespace

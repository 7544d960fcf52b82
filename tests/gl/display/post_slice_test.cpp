// The slice scene of a post-processing window: which passes run, in which order, for the post view's
// display settings, and the state the scene leaves.
#include "offscreen_context.h"
#include "slice_fixture.h"

#include "gl/gl_state.h"
#include "gl/post_slice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace slice_test;
using Passes = std::vector<std::string>;

// Lives at namespace scope because the recorder hook takes a plain function, which has no fixture
// object to write to.
Passes recorded;
void Record(const char* pass, std::int32_t) { recorded.emplace_back(pass); }

// Each test starts from one visible workpiece that has both a section and an iso record, changes a
// few settings, and then calls Run. Run's return value tells which passes ran and in what order,
// while the Frame_List it fills shows what they emitted.
class Post_Slice_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Up_View();
        PST_Set_Slice_Recorder(&Record);
        // One shown workpiece whose section has a face and whose iso record has a section part.
        Add_Body(WPCS, 1, -1);
        Fill_Section(Section(WPCS, 1), {{0, 0, 0, 1, 0.5, 1, 0, 0}, {1, 0, 0, 1, 0.5, 1, 0, 0}}, 1);
        // FlowLinesTakeTheirStoredColoursAtOneAndAHalfWidths looks for the point at (0, 1, 0) with
        // colour (0, 0.5, 1), so the two must change together.
        Fill_Iso(Iso(WPCS, 1), false, {{0, 0, 0, {0, 0, 0}}, {1, 0, 0, {0, 0, 0}}}, {{0, 1, 0, {0, 0.5, 1}}},
                 {{1, 2, {0, 0, 0}}}, {});
        Model& body = Body(WPCS, 1);
        Model_Resize_V3(body, 1);
        body.V3.nXYZ = 1;
        const double range[6] = {-1, 1, -1, 1, 0, 0};
        std::copy(range, range + 6, body.Range);
    }
    void TearDown() override {
        // Unhooks the recorder so that drawing after this test no longer appends to the shared
        // list.
        PST_Set_Slice_Recorder(nullptr);
        Reset_All();
    }

    // GoogleTest calls SetUp once per test, not per table row, so a table loop calls this to keep
    // one row's settings from leaking into the next.
    void SetUp_Again() {
        Reset_All();
        SetUp();
    }

    // Clears the record first, so the result holds this call's passes only, even when a test runs
    // twice. The list is not cleared here; pass a fresh one if its contents are to be checked.
    Passes Run(Frame_List& list) {
        recorded.clear();
        PST_Draw_Sections(WINDOW, list);
        return recorded;
    }
};

// These texts must equal the names handed to the recorder, since passes are compared as strings.
const char* const OPAQUE = "PST_Draw_Section_Opaque";
const char* const TRANSPARENT = "PST_Draw_Section_Transparent";
const char* const OUTLINES = "PST_Draw_Section_Outlines";
const char* const GLYPHS = "PST_Draw_Section_Glyphs";
const char* const ISO_LINES = "PST_Draw_Section_ISO_Lines";
const char* const ISO_SURFACES = "PST_Draw_Section_ISO_Surfaces";
const char* const FLOW_LINES = "GL_Section_Flow_Lines";
const char* const FLOW_SURFACES = "GL_Section_Flow_Surfaces";
const char* const FLOW_2D = "GL_Flow_Lines_2D";

TEST_F(Post_Slice_Test, PassOrderByDisplaySettings) {
    struct Case {
        const char* what;
        std::function<void()> set;
        Passes expected;
    };
    // Returns a setter that captures its arguments by value and is run later, after the fixture is
    // rebuilt. The cast wraps negative codes: -10 is stored as 65526, which the "code -10 as 10"
    // row expects to act like 10.
    auto code = [](int c, int mode = 0) {
        return [c, mode] {
            PST.Variable = static_cast<std::uint16_t>(c);
            PST.Contour_Display = mode;
        };
    };
    const Passes none;
    const Passes caps_only{OPAQUE, TRANSPARENT, GLYPHS, ISO_LINES, ISO_SURFACES};
    const Passes outlines_only{OUTLINES, GLYPHS, ISO_LINES, ISO_SURFACES};
    // Each row departs from the SetUp state in the settings it names. The colour code and the fill
    // mode together pick caps or outlines: code 20 gives caps in modes 0 and 1 but outlines in
    // mode 3, code 93 gives outlines even in mode 0, and codes 90 and 108 keep their caps in mode
    // 3.
    const Case cases[] = {
        {"slice off", [] { PST.Cut_Word = Model_Word(0, 1); }, none},
        {"slice word 2", [] { PST.Cut_Word = 2; }, none},
        {"slider dragged", [] { PST.Cut_Slider_Code = 5; }, none},
        {"no step", [] { PST.Step.nStep = 0; }, none},
        {"step beyond the steps", [] { PST.Step.Current = 2; }, none},
        {"no section has a face", [] { CUT.WPCS(1).T3.nFace = 0; }, none},
        {"slider released", [] { PST.Cut_Slider_Code = 4; }, caps_only},
        {"stage without entries", [] { PST.PROC(1).nMODL = 0; }, Passes{GLYPHS, ISO_LINES, ISO_SURFACES}},
        {"stage outside the stages", [] { PST.Step.Stage_Word(1) = 2; },
         Passes{GLYPHS, ISO_LINES, ISO_SURFACES}},
        {"effective strain, continuous fill", code(20, 0), caps_only},
        {"effective strain, banded fill", code(20, 1), caps_only},
        {"effective strain, iso surfaces", code(20, 3), outlines_only},
        {"die wear 93, continuous fill", code(93, 0), outlines_only},
        {"underfill 90 in iso-surface mode", code(90, 3), caps_only},
        {"symmetry flags 108 in iso-surface mode", code(108, 3), caps_only},
        {"flow lines, 3-D", code(10),
         Passes{OPAQUE, TRANSPARENT, GLYPHS, FLOW_LINES, ISO_LINES, ISO_SURFACES}},
        {"code -10 as 10", code(-10),
         Passes{OPAQUE, TRANSPARENT, GLYPHS, FLOW_LINES, ISO_LINES, ISO_SURFACES}},
        {"flow surfaces, 3-D", code(11), Passes{OUTLINES, GLYPHS, FLOW_SURFACES, ISO_LINES, ISO_SURFACES}},
        {"flow lines, 2-D",
         [] {
             PST.Variable = 10;
             PST.Kind = 2;
         },
         Passes{OPAQUE, TRANSPARENT, GLYPHS, FLOW_2D, ISO_LINES, ISO_SURFACES}},
        {"flow surfaces, 2-D",
         [] {
             PST.Variable = 11;
             // Kind -2 must count as two-dimensional just as 2 does in the row above.
             PST.Kind = -2;
         },
         Passes{OUTLINES, GLYPHS, FLOW_2D, ISO_LINES, ISO_SURFACES}},
        {"flow lines, stage without entries",
         [] {
             PST.Variable = 10;
             PST.PROC(1).nMODL = 0;
         },
         Passes{GLYPHS, ISO_LINES, ISO_SURFACES}},
    };
    for (const Case& c : cases) {
        SetUp_Again();
        c.set();
        Frame_List list;
        EXPECT_EQ(Run(list), c.expected) << c.what;
        // The recorder sees only named passes, so a scene that should not draw is also checked for
        // stray items in the list.
        if (c.expected.empty()) {
            EXPECT_TRUE(list.Items.empty()) << c.what;
        }
    }
}

TEST_F(Post_Slice_Test, FlowPassesSkipHiddenAndMissingWorkpieces) {
    PST.Variable = 10;
    // Entry 2: hidden; entry 3: transparency negative (shown); entry 4: beyond the ISO workpieces;
    // entry 5: a die.
    for (int k = 0; k < 3; ++k) Add_Body(WPCS, 1, -1);
    Add_Body(UDIE, 1, -1);
    PST_Stage& stage = PST.PROC(1);
    stage.Models(2).Display_Word = Model_Word(-3, -1);
    stage.Models(3).Display_Word = Model_Word(0, -5);
    ISO_Resize_Workpiece(ISO.WPCS, 3);
    Frame_List list;
    const Passes passes = Run(list);
    // Of the five entries, 2 is hidden, 4 has no iso record after the resize to 3, and 5 is a die,
    // which leaves entries 1 and 3.
    EXPECT_EQ(std::count(passes.begin(), passes.end(), FLOW_LINES), 2);

    // Two-dimensional: bounded by the workpiece bodies, not by the sections.
    PST.Kind = 2;
    // With a single section left, a bound taken from the sections would drop entry 3 and give 1
    // instead of 2.
    CUT_Resize_Array1(CUT.WPCS, 1);
    const Passes two_d = Run(list);
    EXPECT_EQ(std::count(two_d.begin(), two_d.end(), FLOW_2D), 2);
}

TEST_F(Post_Slice_Test, SceneLeavesDepthTestOffAndWidthsAtTheBase) {
    // A base other than OpenGL's default of 1 tells a restored width from one merely set to 1. The
    // variable is global, so the end of the test puts it back; the checks between are EXPECT, not
    // ASSERT, so a failure still reaches that line.
    GL_Line_Width = 2.0f;
    struct Case {
        const char* what;
        int code, mode;
    };
    const Case cases[] = {
        {"outlines alone", 93, 0}, {"flow lines", 10, 0}, {"flow surfaces", 11, 0}, {"contour lines", 20, 2}};
    // The fixture is not rebuilt between rows; each row sets both the code and the mode, so
    // neither carries over.
    for (const Case& c : cases) {
        PST.Variable = c.code;
        PST.Contour_Display = c.mode;
        Frame_List list;
        Run(list);
        const Final_State s = State_After(list);
        // Checked apart from the value, since a false depth alone could also come from a list that
        // never set it.
        EXPECT_TRUE(s.depth_touched) << c.what;
        EXPECT_FALSE(s.depth) << c.what;
        EXPECT_EQ(s.line_width, 2.0f) << c.what;
        EXPECT_EQ(s.point_size, 2.0f) << c.what;
    }
    GL_Line_Width = 1.0f;
}

TEST_F(Post_Slice_Test, FlowLinesTakeTheirStoredColoursAtOneAndAHalfWidths) {
    PST.Variable = 10;
    Frame_List list;
    Run(list);
    bool width = false;
    for (const Frame_Item& it : list.Items)
        if (it.What == Frame_Item::Kind::Line_Width && it.Size == 1.5f) width = true;
    EXPECT_TRUE(width);
    // The iso record's section point at (0, 1, 0) is drawn in its stored colour over the caller's black.
    bool found = false;
    // Each match overwrites found, so the last point emitted at that place decides, as it would on
    // screen. The stored 0.5 becomes 0.5 * 255 = 127.5, rounded to 128.
    for (const auto& v : Vertices(list, Frame_Primitive::Points))
        if (v.y == 1.0 && v.x == 0.0) found = v.rgb == std::array<std::uint8_t, 3>{0, 128, 255};
    EXPECT_TRUE(found);
}

TEST_F(Post_Slice_Test, DrawsIntoTheContextAndRestoresItsState) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(100, 100));
    GL_Set_Default_State(0, 0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Twenty units across 100 pixels make 5 pixels per unit, so y = 5 falls at (5 + 10) * 5 = 75
    // and x from -8 to 8 covers columns 10 to 90.
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Flow surfaces of a three-dimensional result: one section segment across the view at y = 5.
    PST.Variable = 11;
    // Both ends carry the same colour, so every pixel along the segment should read (0, 128, 255)
    // with no blend between the ends.
    Fill_Iso(Iso(WPCS, 1), false, {}, {{-8, 5, 0, {0, 0.5, 1}}, {8, 5, 0, {0, 0.5, 1}}}, {},
             {{1, 2, {0, 0.5, 1}}});
    GL_Line_Width = 1.0f;
    PST_Draw_Sections(WINDOW);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    GLfloat width = 0, size = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(width, 1.0f);
    EXPECT_EQ(size, 1.0f);
    // y = 5 is row 75 from the bottom; the middle stays clear.
    auto pixel = [](int x, int y) {
        std::array<GLubyte, 4> p{};
        // One RGBA pixel is four bytes, which fits the default pack alignment and the array
        // exactly.
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    bool seen = false;
    // Height 75 is the boundary between rows 74 and 75, so either may be lit; two rows on each
    // side allow for rasterization differences.
    for (int row = 73; row <= 77; ++row) seen = seen || pixel(50, row) == std::array<int, 3>{0, 128, 255};
    EXPECT_TRUE(seen);
    EXPECT_EQ(pixel(50, 50), (std::array<int, 3>{0, 0, 0}));
}

} // namespace

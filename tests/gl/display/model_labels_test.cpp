// Node and element numbers: which entities get a label in which display mode, where each label sits,
// its text, and the cases that draw nothing.
#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "gl/model_labels.h"
#include "offscreen_context.h"

#include "model/shell/display_state.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"
#include "platform/qt/qt_glyphs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using fixtures::Point;

struct Label {
    std::string text;
    double at[3];
    std::uint8_t rgb[3];
};

std::vector<Label> Labels(const Frame_List& list) {
    std::vector<Label> out;
    for (const Frame_Item& i : list.Items) {
        if (i.What != Frame_Item::Kind::Text) continue;
        Label l{list.Texts[static_cast<std::size_t>(i.Text)], {}, {}};
        for (int k = 0; k < 3; ++k) l.at[k] = i.Position[k], l.rgb[k] = i.Color[k];
        out.push_back(l);
    }
    return out;
}

std::vector<std::string> Model_Labels_Texts(const Frame_List& list) {
    std::vector<std::string> out;
    for (const Label& l : Labels(list)) out.push_back(l.text);
    return out;
}

using Emitter = void (*)(const Window_View&, const Model&, char, Frame_List&);

class Model_Labels : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = Symbol_Size;
        Symbol_Size = 0.1; // label step d = 0.15
        for (int i = 0; i < 16; ++i) view_.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        const double box[6] = {-5, -5, 5, 5, -50, 50};
        std::memcpy(view_.View_Box, box, sizeof box);
    }
    void TearDown() override { Symbol_Size = saved_; }

    Frame_List Emit(Emitter e, const Model& m, char option = 'S') {
        Frame_List list;
        list.Set_Color(229, 229, 229);
        e(view_, m, option, list);
        return list;
    }

    static constexpr double D = 0.15;
    Window_View view_;
    double saved_ = 0;
};

// Two triangles, then two quadrilaterals, in the plane z = 1.
Model Strip() {
    Model m = fixtures::Body(
        {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {2, 0, 1}, {2, 1, 1}, {3, 0, 1}, {3, 1, 1}},
        {{1, 2, 3}, {1, 3, 4}, {2, 5, 6, 3}, {5, 7, 8, 6}});
    WSP_Range(m);
    return m;
}

TEST_F(Model_Labels, NodeLabelsBesideEachNodeInCallersColour) {
    const Model cube = fixtures::Cube();
    const std::vector<Label> got = Labels(Emit(GL_Model_Node_Labels, cube));
    ASSERT_EQ(got.size(), 8u);
    for (int n = 1; n <= 8; ++n) {
        const Label& l = got[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(l.text, "N" + std::to_string(n));
        const double want[3] = {cube.V3.XYZ(3 * n - 2) + D, cube.V3.XYZ(3 * n - 1) - D / 2,
                                cube.V3.XYZ(3 * n) + D};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(l.at[k], want[k], 1e-12) << l.text;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(l.rgb[k], 229);
    }
}

TEST_F(Model_Labels, ElementLabelsAtCentresTrianglesThenQuadrilaterals) {
    const std::vector<Label> got = Labels(Emit(GL_Model_Element_Labels, Strip()));
    const std::vector<std::pair<std::string, Point>> want = {{"E1", {2.0 / 3, 1.0 / 3, 1}},
                                                             {"E2", {1.0 / 3, 2.0 / 3, 1}},
                                                             {"E1", {1.5, 0.5, 1}},
                                                             {"E2", {2.5, 0.5, 1}}};
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].first);
        const Point& c = want[i].second;
        EXPECT_NEAR(got[i].at[0], c[0], 1e-12);
        EXPECT_NEAR(got[i].at[1], c[1] - D / 2, 1e-12);
        EXPECT_NEAR(got[i].at[2], c[2] + D, 1e-12);
    }
}

// Points go through the view as rows (x, y, z, 1) times the matrix (stored by column): here a quarter
// turn about z and a shift (1, 2, 3). Node 2 of the cube, (0.5, -0.5, -0.5), lands at (1.5, 2.5, 2.5).
TEST_F(Model_Labels, AnchorsFollowTheViewMatrix) {
    const double m[16] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1};
    std::memcpy(view_.View_Matrix, m, sizeof m);
    const std::vector<Label> got = Labels(Emit(GL_Model_Node_Labels, fixtures::Cube()));
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[1].text, "N2");
    EXPECT_NEAR(got[1].at[0], 1.5 + D, 1e-12);
    EXPECT_NEAR(got[1].at[1], 2.5 - D / 2, 1e-12);
    EXPECT_NEAR(got[1].at[2], 2.5 + D, 1e-12);
}

// The type word decides, against 0 in the wireframe mode (5) and 1 in every other; types 1 and 9999
// (never drawn as node points) are labelled; negative types never.
TEST_F(Model_Labels, TypeThresholdByDisplayMode) {
    const std::int32_t types[4] = {-1, 0, 1, 9999};
    for (std::int16_t mode = 1; mode <= 5; ++mode) {
        Model m = Strip();
        m.Display_Word = Model_Word(mode, 0);
        for (int v = 1; v <= 8; ++v) m.V3.Type(v) = types[(v - 1) % 4];
        m.T3.Type(1) = 0, m.T3.Type(2) = 1, m.Q4.Type(1) = -1, m.Q4.Type(2) = 9999;
        const bool wire = mode == 5;
        const std::vector<std::string> nodes =
            wire ? std::vector<std::string>{"N2", "N3", "N4", "N6", "N7", "N8"}
                 : std::vector<std::string>{"N3", "N4", "N7", "N8"};
        const std::vector<std::string> elements =
            wire ? std::vector<std::string>{"E1", "E2", "E2"} : std::vector<std::string>{"E2", "E2"};
        EXPECT_EQ(Model_Labels_Texts(Emit(GL_Model_Node_Labels, m)), nodes) << "mode " << mode;
        EXPECT_EQ(Model_Labels_Texts(Emit(GL_Model_Element_Labels, m)), elements) << "mode " << mode;
    }
}

TEST_F(Model_Labels, OptionsMultiColourSameAsSingleOthersNothing) {
    const Model m = Strip();
    for (const Emitter e : {GL_Model_Node_Labels, GL_Model_Element_Labels}) {
        const std::vector<Label> s = Labels(Emit(e, m, 'S'));
        const std::vector<Label> multi = Labels(Emit(e, m, 'M'));
        ASSERT_FALSE(s.empty());
        ASSERT_EQ(multi.size(), s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(multi[i].text, s[i].text);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(multi[i].at[k], s[i].at[k]);
        }
        for (const char other : {'\0', ' ', 's', 'X'})
            EXPECT_TRUE(Emit(e, m, other).Items.empty()) << int(other);
    }
}

TEST_F(Model_Labels, NothingWithoutNodesOrOutOfView) {
    Model empty = Strip();
    empty.V3.nXYZ = 0; // faces still counted
    EXPECT_TRUE(Emit(GL_Model_Element_Labels, empty).Items.empty());
    EXPECT_TRUE(Emit(GL_Model_Node_Labels, empty).Items.empty());

    const double far[6] = {100, 100, 110, 110, -50, 50};
    std::memcpy(view_.View_Box, far, sizeof far);
    EXPECT_TRUE(Emit(GL_Model_Element_Labels, Strip()).Items.empty());
    EXPECT_TRUE(Emit(GL_Model_Node_Labels, Strip()).Items.empty());
}

// Near the right and bottom edges of the view: a node label (d right, d/2 down) is dropped when its
// anchor leaves the box; an element label has no sideways shift and is kept.
TEST_F(Model_Labels, AnchorOutsideTheViewDropsTheLabel) {
    const double box[6] = {-5, 0.05, 3.1, 5, -50, 50}; // strip spans x 0..3, y 0..1
    std::memcpy(view_.View_Box, box, sizeof box);
    const Model m = Strip();
    // y = 0 nodes: anchor y -0.075 below 0.05; x = 3 nodes: anchor x 3.15 beyond 3.1.
    EXPECT_EQ(Model_Labels_Texts(Emit(GL_Model_Node_Labels, m)),
              (std::vector<std::string>{"N3", "N4", "N6"}));
    // Centres at y 1/3, 2/3, 0.5, 0.5 less 0.075 stay above 0.05; x at most 2.5.
    EXPECT_EQ(Model_Labels_Texts(Emit(GL_Model_Element_Labels, m)),
              (std::vector<std::string>{"E1", "E2", "E1", "E2"}));
    // Triangle 1's centre (y 1/3) less 0.075 falls below y = 0.3.
    const double low[6] = {-5, 0.3, 3.1, 5, -50, 50};
    std::memcpy(view_.View_Box, low, sizeof low);
    EXPECT_EQ(Model_Labels_Texts(Emit(GL_Model_Element_Labels, m)),
              (std::vector<std::string>{"E2", "E1", "E2"}));
}

// Every digit is written, nine and ten digits included, with no blanks.
TEST(Model_Label_Text, DigitsWithoutBlanks) {
    const struct {
        char prefix;
        std::int64_t number;
        const char* text;
    } cases[] = {{'N', 5, "N5"},
                 {'N', 123456, "N123456"},
                 {'E', 99999999, "E99999999"},
                 {'N', 123456789, "N123456789"},
                 {'E', 2147483647, "E2147483647"}};
    for (const auto& c : cases) EXPECT_EQ(Model_Label_Text(c.prefix, c.number), c.text);
}

// On screen: the numbers of two nodes drawn through the screen font, white on black, each just right
// of its node (the image's rows run top down) and nowhere else.
TEST(Model_Labels_On_Screen, DigitsShowBesideTheirNodes) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(160, 60)); // one unit a pixel, y up
    Window_View view;
    for (int i = 0; i < 16; ++i) view.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    const double box[6] = {0, 0, 160, 60, -50, 50};
    std::memcpy(view.View_Box, box, sizeof box);
    const double saved = Symbol_Size;
    Symbol_Size = 2; // d = 3 pixels
    Qt_Glyphs_Install();
    Font_Frame.Scale = 1.0f;
    GL_Build_Font(Font_Frame, 1024, 700);
    // At z = -3, so that the labels (d toward the viewer) lie in the frame's depth range -1 .. 1.
    Model m = fixtures::Body({{10, 30, -3}, {90, 30, -3}}, {});
    WSP_Range(m);
    Frame_List list;
    list.Set_Color(255, 255, 255);
    GL_Model_Node_Labels(view, m, 'S', list);
    ASSERT_EQ(Model_Labels_Texts(list), (std::vector<std::string>{"N1", "N2"}));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Frame_Draw(list);
    const QImage image = context.Image();
    auto white_in = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x) n += (image.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
        return n;
    };
    EXPECT_GT(white_in(13, 45), 15);  // "N1"
    EXPECT_GT(white_in(93, 125), 15); // "N2"
    EXPECT_EQ(white_in(0, 12), 0);
    EXPECT_EQ(white_in(50, 92), 0);
    EXPECT_EQ(white_in(130, 160), 0);
    GL_Delete_Font(Font_Frame);
    Symbol_Size = saved;
}

} // namespace

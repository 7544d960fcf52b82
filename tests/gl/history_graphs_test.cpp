// The history graphs of post-processing windows, read off the frame list: which window and code
// draws which graph, the box, the curve's vertices against the grid lines and tick labels of the
// same values, the staircases, readouts, legends and markers of every family, empty and short
// records, and the picture font.
#include "gl/graph_draw.h"
#include "gl/history_graph_frame.h"
#include "mesh/model_record.h"
#include "model/post_view/graph_axes.h"
#include "model/records/post_record.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"
#include "platform/glyph_source.h"

#include "halo_texts.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using History_Point = std::array<double, 2>;

struct History_Strip {
    std::array<int, 3> rgb;
    float width;
    std::vector<History_Point> xy;
};

// The curves of a graph: line strips drawn twice, black at 4 s and then coloured at 2 s; the frame
// outline (the first two strips) and the marker outlines (a strip right after a filled triangle)
// are left out. Each black strip must have the path of the coloured one after it.
std::vector<History_Strip> History_Curves(const Frame_List& list) {
    std::vector<History_Strip> strips;
    float width = 1;
    bool after_triangle = false;
    int seen = 0;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Frame_Item::Kind::Line_Width) width = i.Size;
        if (i.What != Frame_Item::Kind::Draw) continue;
        if (i.Primitive == Frame_Primitive::Triangles) {
            after_triangle = true;
            continue;
        }
        if (i.Primitive != Frame_Primitive::Line_Strip) {
            after_triangle = false;
            continue;
        }
        const bool marker = after_triangle;
        after_triangle = false;
        if (seen++ < 2 || marker) continue;
        History_Strip s{
            {list.Color[4 * i.First], list.Color[4 * i.First + 1], list.Color[4 * i.First + 2]}, width, {}};
        for (int v = i.First; v < i.First + i.Count; ++v)
            s.xy.push_back({list.Vertex[3 * v], list.Vertex[3 * v + 1]});
        strips.push_back(s);
    }
    EXPECT_EQ(strips.size() % 2, 0u);
    std::vector<History_Strip> curves;
    for (std::size_t k = 0; k + 1 < strips.size(); k += 2) {
        EXPECT_EQ(strips[k].rgb, (std::array<int, 3>{0, 0, 0}));
        EXPECT_EQ(strips[k].width, 4.0f);
        EXPECT_EQ(strips[k].xy, strips[k + 1].xy);
        EXPECT_EQ(strips[k + 1].width, 2.0f);
        curves.push_back(strips[k + 1]);
    }
    return curves;
}

struct History_Marker {
    std::array<int, 3> rgb;
    History_Point tip; // the third corner: the point on the curve
};

std::vector<History_Marker> History_Markers(const Frame_List& list) {
    std::vector<History_Marker> out;
    bool background = true; // the first triangles are the background
    for (const Frame_Item& i : list.Items) {
        if (i.What != Frame_Item::Kind::Draw || i.Primitive != Frame_Primitive::Triangles) continue;
        if (background) {
            background = false;
            continue;
        }
        EXPECT_EQ(i.Count, 3);
        const int v = i.First + 2;
        out.push_back({{list.Color[4 * v], list.Color[4 * v + 1], list.Color[4 * v + 2]},
                       {list.Vertex[3 * v], list.Vertex[3 * v + 1]}});
    }
    return out;
}

const Halo_Text* History_Find(const std::vector<Halo_Text>& texts, const std::string& text) {
    for (const Halo_Text& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

std::vector<std::string> History_Words(const Frame_List& list) {
    std::vector<std::string> out;
    for (const Halo_Text& t : Halo_Texts(list)) out.push_back(t.text);
    return out;
}

void History_Fill(Array_R8& a, const std::vector<double>& v) {
    a.Alloc(static_cast<int>(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) a(static_cast<int>(k) + 1) = v[k];
}

class History_Graphs : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures::Reset_Modules();
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 1;
        Window_View& w = fixtures::New_Window(MDI_KIND_POSTPROCESSING);
        w.Viewport[2] = 1200;
        w.Viewport[3] = 800;
    }
    void TearDown() override {
        PST.Node_Element_History.Show_Node = PST.Node_Element_History.Show_Element = 1;
        PST.Node_Element_History.Versus_Time = 1;
        PST.Load_History.Average = 0;
        fixtures::Reset_Modules();
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 1;
    }

    static void Code(int history) {
        PST.Variable = static_cast<std::int32_t>(static_cast<std::uint32_t>(history & 0xFFFF) << 16) | 5;
    }
    static Frame_List Draw(std::int32_t overlay = 1) {
        Frame_List list;
        Graph_Draw(1, overlay, list);
        return list;
    }
    // The plot of the 600 x 400 box at scale 1: left 78.5, right 463, bottom 35.6, top 320.
    static Graph_Plot_Rect Plot() { return Graph_Plot_Area(600, 400, 1.0); }

    // Time steps at 0.5, 1.5 and 2.0: increments 0.5, 1.0, 0.5; the axes end at 2 and 1, eight
    // divisions each, so every point lies on a grid line.
    static void Time_Steps() {
        History_Fill(PST.Time_Step_History.X, {0.5, 1.5, 2.0});
        History_Fill(PST.Time_Step_History.DT, {0.5, 1.0, 0.5});
        PST.Time_Step_History.nRow = 3;
        PST.nTime_Step_Curves = 1;
        Code(123);
    }
};

TEST_F(History_Graphs, EachCodeDrawsItsGraphOnlyInAPostWindow) {
    struct Case {
        std::int32_t kind;
        int code;
        const char* title; // null: nothing drawn
    } cases[] = {
        {MDI_KIND_POSTPROCESSING, 115, "LOAD vs. STROKE: XX"},
        {MDI_KIND_POSTPROCESSING, -116, "LOAD vs. STROKE: YY"},
        {MDI_KIND_POSTPROCESSING, 117, "LOAD vs. STROKE: ZZ"},
        {MDI_KIND_POSTPROCESSING, 118, "TORQUE vs. STROKE"},
        {MDI_KIND_POSTPROCESSING, 119, "POWER vs. STROKE"},
        {MDI_KIND_POSTPROCESSING, 120, "ENERGY vs. STROKE"},
        {MDI_KIND_POSTPROCESSING, 121, "VOLUME CHANGE vs. STROKE"},
        {MDI_KIND_POSTPROCESSING, 122, "NODE / ELEMENT vs. STROKE"},
        {MDI_KIND_POSTPROCESSING, 123, "TIME STEP vs. STROKE"},
        {MDI_KIND_POSTPROCESSING, 0, nullptr},
        {MDI_KIND_POSTPROCESSING, 124, nullptr},
        {MDI_KIND_POSTPROCESSING, 114, nullptr},
        {1, 123, nullptr},
        {2, 123, nullptr},
        {-1, 123, nullptr},
        {30, 123, nullptr},
        {40, 123, nullptr},
    };
    for (const Case& c : cases) {
        MDI.MDI_Table(1).Kind = c.kind;
        Code(c.code);
        const Frame_List list = Draw();
        if (!c.title) {
            EXPECT_TRUE(list.Items.empty()) << c.kind << " " << c.code;
            continue;
        }
        const std::vector<Halo_Text> texts = Halo_Texts(list);
        ASSERT_FALSE(texts.empty()) << c.code;
        EXPECT_EQ(texts[0].text, c.title);
        EXPECT_EQ(texts[0].size, 20);
        // Title at int(o) + 2 s, int(H - 40 s) - 2 s; units at int(o), int(H - 63 s) of the 400 high box.
        EXPECT_EQ(texts[0].x, 22);
        EXPECT_EQ(texts[0].y, 358);
        EXPECT_EQ(texts[1].y, 337);
        EXPECT_EQ(texts[1].size, 13);
    }
    // Beyond the table: nothing.
    Frame_List list;
    Graph_Draw(2, 1, list);
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(History_Graphs, TheBoxTakesTheLowerLeftOrTheWholeViewport) {
    Time_Steps();
    struct Case {
        int w, h, overlay;
        float box_w, box_h;
    } cases[] = {{1200, 800, 1, 600, 400}, {500, 900, 1, 375, 250}, {1200, 800, 0, 1200, 800}};
    for (const Case& c : cases) {
        MDI.MDI_Table(1).Viewport[2] = c.w;
        MDI.MDI_Table(1).Viewport[3] = c.h;
        const Frame_List list = Draw(c.overlay);
        // The background: the first triangles, translucent, blue below and dark blue above.
        const Frame_Item* background = nullptr;
        for (const Frame_Item& i : list.Items)
            if (i.What == Frame_Item::Kind::Draw) {
                background = &i;
                break;
            }
        ASSERT_NE(background, nullptr);
        ASSERT_EQ(background->Primitive, Frame_Primitive::Triangles);
        float wmax = 0, hmax = 0;
        for (int v = background->First; v < background->First + background->Count; ++v) {
            wmax = std::max(wmax, list.Vertex[3 * v]);
            hmax = std::max(hmax, list.Vertex[3 * v + 1]);
            const std::uint8_t* rgba = &list.Color[4 * v];
            const bool upper = list.Vertex[3 * v + 1] > 0;
            EXPECT_EQ((std::array<int, 4>{rgba[0], rgba[1], rgba[2], rgba[3]}),
                      upper ? (std::array<int, 4>{20, 20, 60, 120}) : (std::array<int, 4>{60, 60, 180, 120}));
        }
        EXPECT_EQ(wmax, c.box_w) << c.w << " x " << c.h;
        EXPECT_EQ(hmax, c.box_h) << c.w << " x " << c.h;
    }
}

// The time step as a staircase whose corners sit on the grid lines that carry the same values.
TEST_F(History_Graphs, TimeStepStaircaseMeetsItsGridLinesAndLabels) {
    Time_Steps();
    PST.Time = 1.0; // between the first two points: 0.5 + 0.5 (1.0 - 0.5)
    const Frame_List list = Draw();
    const Graph_Plot_Rect p = Plot();
    const double pw = p.Right - p.Left, ph = p.Top - p.Bottom;
    const std::vector<Halo_Text> texts = Halo_Texts(list);

    // Vertical grid lines i = 1..7 at int(left + i pw / 8) and the abscissa labels every second one.
    std::vector<double> grid_x, grid_y;
    for (const Frame_Item& i : list.Items)
        if (i.What == Frame_Item::Kind::Draw && i.Primitive == Frame_Primitive::Lines)
            for (int v = i.First; v < i.First + i.Count; v += 2) {
                if (list.Vertex[3 * v] == list.Vertex[3 * v + 3])
                    grid_x.push_back(list.Vertex[3 * v]);
                else
                    grid_y.push_back(list.Vertex[3 * v + 1]);
            }
    ASSERT_EQ(grid_x.size(), 7u);
    ASSERT_EQ(grid_y.size(), 7u);
    const auto line_x = [&](int i) { return std::trunc(p.Left + i * pw / 8); };
    const auto line_y = [&](int j) { return std::trunc(p.Bottom + j * ph / 8); };
    for (int i = 1; i < 8; ++i) {
        EXPECT_EQ(grid_x[i - 1], line_x(i)) << i;
        EXPECT_EQ(grid_y[i - 1], line_y(i) - 1) << i; // one scale unit below its height
    }
    const std::pair<const char*, int> abscissa[] = {
        {"0.000", 0}, {"0.500", 2}, {"1.000", 4}, {"1.500", 6}, {"2.000", 8}};
    for (const auto& [text, i] : abscissa) {
        const Halo_Text* t = History_Find(texts, text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->x, std::trunc(p.Left - 1.4 * 13 + i * pw / 8)) << text;
        EXPECT_EQ(t->y, 20);
    }
    const std::pair<const char*, int> values[] = {
        {"0.000E+0", 0}, {"2.500E- 1", 2}, {"5.000E- 1", 4}, {"7.500E- 1", 6}, {"1.000E+0", 8}};
    for (const auto& [text, j] : values) {
        const Halo_Text* t = History_Find(texts, text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->y, std::trunc(p.Bottom - 0.3 * 13 + j * ph / 8)) << text;
        // From the margin of 20, or as far left as keeps the label (in bold digits about 0.7 of the
        // height wide, points 0.4, and the halo on both sides) clear of the outline 2 left of the plot.
        double width = 2.0;
        for (const char ch : std::string(text)) width += (ch == '.' || ch == ' ' ? 0.4 : 0.7) * 13;
        EXPECT_EQ(t->x, std::trunc(std::max(1.0, std::min(20.0, p.Left - 2 - width)))) << text;
        EXPECT_LE(t->x + width, p.Left - 1) << text;
    }

    // 0.5 on line 2, 1.5 on line 6, 2.0 on the right edge; heights 0.5 on line 4, 1.0 on the top.
    const std::vector<History_Strip> curves = History_Curves(list);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].rgb, (std::array<int, 3>{255, 0, 0}));
    const double x1 = line_x(2), x2 = line_x(6), x3 = line_x(8), low = line_y(4), high = line_y(8);
    EXPECT_EQ(curves[0].xy,
              (std::vector<History_Point>{
                  {std::trunc(p.Left), low}, {x1, low}, {x2, low}, {x2, high}, {x3, high}, {x3, low}}));

    const std::vector<History_Marker> markers = History_Markers(list);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].rgb, (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(markers[0].tip, (History_Point{line_x(4), line_y(6)})); // 1.0 and 0.75

    const Halo_Text* vmin = History_Find(texts, "MIN : +5.000E- 1");
    const Halo_Text* vmax = History_Find(texts, "MAX: +1.000E+0");
    ASSERT_NE(vmin, nullptr);
    ASSERT_NE(vmax, nullptr);
    // A label height right of the plot where the readout fits there, else as far left as keeps it
    // whole in the box (600 pixels wide).
    History_Graph screen;
    screen.Label_Size = 13;
    screen.Halo = 1;
    const double min_width = History_Graph_Text_Width(screen, vmin->text);
    EXPECT_EQ(vmin->x, std::trunc(std::min(p.Right + 13, 600 - min_width)));
    EXPECT_LE(vmin->x + min_width, 600.0);
    EXPECT_EQ(vmax->x, std::trunc(p.Right + 13)); // the shorter one fits
    EXPECT_EQ(vmin->y, std::trunc(p.Top - 13));
    EXPECT_EQ(vmax->y, std::trunc(p.Top - 2.2 * 13));
    EXPECT_EQ((std::array<int, 3>{vmin->text_rgb[0], vmin->text_rgb[1], vmin->text_rgb[2]}),
              (std::array<int, 3>{255, 255, 255}));

    // The drawing ends with line width and point size back at s.
    float width = 0, size = 0;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Frame_Item::Kind::Line_Width) width = i.Size;
        if (i.What == Frame_Item::Kind::Point_Size) size = i.Size;
    }
    EXPECT_EQ(width, 1.0f);
    EXPECT_EQ(size, 1.0f);
}

// A glyph source with the advances of a bold sans font (digits 0.7 of the height, the point 0.38),
// the advances the labels' room is reckoned from.
double History_Advance(char c, int height) { return std::ceil((c == '.' ? 0.38 : 0.7) * height); }
bool History_Glyph(char32_t code, int height, Glyph_Bitmap& glyph) {
    glyph = Glyph_Bitmap{};
    glyph.Advance = static_cast<float>(History_Advance(static_cast<char>(code), height));
    return true;
}

// The stroke axis of a load graph over strokes 1 to 6 (six divisions, a label on each) in the
// lower-left box of post windows from large to small: the labels drawn stand apart by their widths
// in the font that draws them, each on the grid line of its value, from 0.000 to the top 6.000; a
// box with room for every label keeps them all.
TEST_F(History_Graphs, StrokeLabelsStandApartInSmallBoxes) {
    Install_Glyph_Source(&History_Glyph);
    Code(116);
    PST.nUDIE = 1;
    PST.nLDIE = 1;
    PST.nLoad_Curves = 2;
    History_Fill(PST.Load_History.X, {1, 2, 3, 4, 5, 6});
    History_Fill(PST.Load_History.V, {1, 3, 6, 10, 15, 21, 1, 3, 6, 10, 15, 21});
    PST.Load_History.nRow = 6;
    struct Case {
        int w, h;
        float scale;
        std::vector<int> lines; // the grid lines that carry a label
    };
    const Case cases[] = {
        {1200, 800, 1.0f, {0, 1, 2, 3, 4, 5, 6}}, // a 600 x 400 box: room for every label
        {960, 720, 1.0f, {0, 1, 2, 3, 4, 5, 6}},
        {800, 600, 1.0f, {0, 2, 4, 6}},
        {640, 480, 1.0f, {0, 3, 6}},
        {520, 380, 1.0f, {0, 6}},
        {1800, 1200, 1.5f, {0, 1, 2, 3, 4, 5, 6}}, // a large screen: larger font, larger box
    };
    const Graph_Axis axis = Graph_Axis_Setup(0.0, 6.0);
    ASSERT_EQ(axis.Divisions, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        MDI.MDI_Table(1).Viewport[2] = c.w;
        MDI.MDI_Table(1).Viewport[3] = c.h;
        Font_Frame.Scale = c.scale;
        const double s = c.scale, t = 13.0 * s;
        History_Graph g;
        ASSERT_TRUE(History_Graph_Begin(1, 1, g));
        const Frame_List list = Draw();
        std::map<double, const Halo_Text*> labels; // the stroke labels by x
        const std::vector<Halo_Text> texts = Halo_Texts(list);
        for (const Halo_Text& text : texts)
            if (text.y == std::trunc(20.0 * s) && text.text.find('E') == std::string::npos)
                labels[text.x] = &text;
        ASSERT_EQ(labels.size(), c.lines.size());
        std::size_t k = 0;
        double end = -1e9; // where the label before ends, its halo taken in
        for (const auto& [x, text] : labels) {
            const int line = c.lines[k++];
            EXPECT_EQ(text->text, Graph_Abscissa_Label(Graph_Axis_Value(axis, line)));
            EXPECT_EQ(x, std::trunc(g.Plot.Left - 1.4 * t + line * g.pw / 6)) << text->text;
            double width = 0;
            for (const char ch : text->text) width += History_Advance(ch, text->size);
            EXPECT_GE(x - text->halo, end + 0.25 * t) << text->text << " runs into the label before it";
            end = x + width + text->halo;
        }
    }
    Install_Glyph_Source(nullptr);
}

// Empty records and records whose counts pass their lists: the frame with zero labels and
// readouts, curves only as far as the lists go.
TEST_F(History_Graphs, EmptyAndShortRecordsDrawTheFrameAndWhatTheListsHold) {
    for (const int code : {115, 118, 121, 122, 123}) {
        fixtures::Reset_Modules();
        Window_View& w = fixtures::New_Window(MDI_KIND_POSTPROCESSING);
        w.Viewport[2] = 1200;
        w.Viewport[3] = 800;
        Code(code);
        const Frame_List list = Draw();
        const std::vector<std::string> words = History_Words(list);
        EXPECT_TRUE(History_Curves(list).empty()) << code;
        EXPECT_TRUE(History_Markers(list).empty()) << code;
        EXPECT_EQ(std::count(words.begin(), words.end(), "0.000"), 5) << code;
        if (code == 122) {
            for (const char* w : {"MIN : 0", "MAX: 0", "Node", "Element"})
                EXPECT_EQ(std::count(words.begin(), words.end(), w), w[0] == 'M' ? 2 : 1) << w;
        } else {
            EXPECT_NE(std::find(words.begin(), words.end(), "MIN : +0.000E+0"), words.end()) << code;
            EXPECT_NE(std::find(words.begin(), words.end(), "MAX: +0.000E+0"), words.end()) << code;
        }
        if (code == 121)
            EXPECT_NE(std::find(words.begin(), words.end(), "+0.00E+0"), words.end());
        else
            EXPECT_EQ(std::count(words.begin(), words.end(), "0.000E+0"), 5) << code;
    }

    // A load record claiming 1000 curves of 5 points over lists of 3 points and 2 curves.
    Code(115);
    PST.nUDIE = 2;
    History_Fill(PST.Load_History.X, {1, 2, 3});
    History_Fill(PST.Load_History.V, {1, 2, 3, 4, 5, 6});
    PST.Load_History.nRow = 5;
    PST.nLoad_Curves = 1000;
    const std::vector<History_Strip> curves = History_Curves(Draw());
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].xy.size(), 4u); // the plot origin and three points
}

// Two upper dies, one lower die and the average; one curve below zero.
TEST_F(History_Graphs, DieCurvesLegendsColoursAndNegativeValues) {
    Code(116);
    PST.nUDIE = 2;
    PST.nLDIE = 1;
    PST.Load_History.Average = 1;
    PST.nLoad_Curves = 4;
    History_Fill(PST.Load_History.X, {1.0, 2.0});
    History_Fill(PST.Load_History.V, {2.0, 4.0, 1.0, 3.0, -4.0, -1.0, 1.0 / 3, 2.0});
    PST.Load_History.nRow = 2;
    const Frame_List list = Draw();
    const Graph_Plot_Rect p = Plot();
    const Graph_Axis x = Graph_Axis_Setup(0.0, 2.0);
    const Graph_Axis y = Graph_Axis_Setup(-4.0, 4.0);
    ASSERT_EQ(y.Low, -4.0);

    const std::vector<History_Strip> curves = History_Curves(list);
    ASSERT_EQ(curves.size(), 4u);
    const std::array<int, 3> colours[4] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {255, 255, 255}};
    const double v[8] = {2.0, 4.0, 1.0, 3.0, -4.0, -1.0, 1.0 / 3, 2.0};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(curves[c].rgb, colours[c]) << c;
        ASSERT_EQ(curves[c].xy.size(), 3u);
        // From no load at no stroke (above the plot's corner, which stands for a load of -4), straight
        // to each point.
        EXPECT_EQ(curves[c].xy[0], (History_Point{std::trunc(p.Left), std::trunc(Graph_Map_Y(p, y, 0.0))}));
        EXPECT_GT(curves[c].xy[0][1], std::trunc(p.Bottom));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(curves[c].xy[i + 1][0], std::trunc(Graph_Map_X(p, x, i + 1.0)));
            EXPECT_EQ(curves[c].xy[i + 1][1], std::trunc(Graph_Map_Y(p, y, v[2 * c + i])));
            EXPECT_GE(curves[c].xy[i + 1][1], std::trunc(p.Bottom));
            EXPECT_LE(curves[c].xy[i + 1][1], p.Top);
        }
    }
    const std::vector<Halo_Text> texts = Halo_Texts(list);
    // The lowest label is the smallest value, and the grid line where the labels pass 0 is the
    // height of a zero load.
    ASSERT_NE(History_Find(texts, "- 4.000E+0"), nullptr);
    EXPECT_EQ(History_Find(texts, "- 4.000E+0")->y, std::trunc(p.Bottom - 0.3 * 13));
    const double zero_row = std::trunc(Graph_Map_Y(p, y, 0.0));
    bool zero_labelled = false;
    for (int j = 0; j <= y.Divisions; j += y.Label_Step)
        if (std::fabs(Graph_Axis_Value(y, j)) < 1e-12) {
            zero_labelled = true;
            EXPECT_EQ(std::trunc(p.Bottom + j * (p.Top - p.Bottom) / y.Divisions), zero_row);
        }
    EXPECT_TRUE(zero_labelled);
    ASSERT_NE(History_Find(texts, "MIN : - 4.000E+0"), nullptr);
    ASSERT_NE(History_Find(texts, "MAX: +4.000E+0"), nullptr);

    const char* names[4] = {"Upper_Die_1", "Upper_Die_2", "Lower_Die_1", "Average"};
    for (int c = 1; c <= 4; ++c) {
        const Halo_Text* t = History_Find(texts, names[c - 1]);
        ASSERT_NE(t, nullptr) << names[c - 1];
        EXPECT_EQ(t->y, std::trunc(p.Top - 13 * (1.2f * c + 2.2f))) << names[c - 1];
        EXPECT_EQ(t->x, std::trunc(p.Right + 13));
        EXPECT_EQ((std::array<int, 3>{t->text_rgb[0], t->text_rgb[1], t->text_rgb[2]}), colours[c - 1]);
    }
    EXPECT_EQ(History_Find(texts, "Upper_Die_1")->y, std::trunc(p.Top - 3.4 * 13));
    EXPECT_EQ(History_Markers(list).size(), 4u);

    // Die numbers from 10 are written whole; torque codes read the torque record's count.
    Code(118);
    PST.nUDIE = 12;
    PST.nLDIE = 3;
    PST.nTorque_Curves = 15;
    History_Fill(PST.Torque_History.X, {1.0});
    PST.Torque_History.V.Alloc(15);
    PST.Torque_History.nRow = 1;
    const std::vector<std::string> words = History_Words(Draw());
    for (const char* w : {"Upper_Die_9", "Upper_Die_10", "Upper_Die_12", "Lower_Die_3"})
        EXPECT_NE(std::find(words.begin(), words.end(), w), words.end()) << w;
}

// The marker of a load curve over two stages looks only at the shown step's stage.
TEST_F(History_Graphs, DieMarkerStaysInTheShownStage) {
    Code(115);
    PST.nUDIE = 1;
    PST.nLoad_Curves = 1;
    History_Fill(PST.Load_History.X, {0.0, 1.0, 2.0, 3.0});
    History_Fill(PST.Load_History.V, {0.0, 10.0, 20.0, 30.0});
    PST.Load_History.Step.Alloc(4);
    const int stage_of_point[4] = {1, 1, 2, 2};
    for (int i = 1; i <= 4; ++i) PST.Load_History.Step(i) = stage_of_point[i - 1];
    PST.Load_History.nRow = 4;
    PST.Step.nStep = 2;
    PST.Step.Stage_Word.Alloc(2);
    PST.Step.Stage_Word(1) = Model_Word(1, 0);
    PST.Step.Stage_Word(2) = Model_Word(2, 0);
    const Graph_Plot_Rect p = Plot();
    const Graph_Axis x = Graph_Axis_Setup(0.0, 3.0);
    const Graph_Axis y = Graph_Axis_Setup(0.0, 30.0);
    // `at`: the abscissa marked, the step's time but for a time before the axis (its left end) or
    // after the last point (that point).
    struct Case {
        int current;
        double time, at, value;
    } cases[] = {{2, 1.5, 1.5, 20.0}, {1, 1.5, 1.5, 10.0}, {2, 2.5, 2.5, 25.0},
                 {1, 0.5, 0.5, 5.0},  {2, -1.0, 0.0, 0.0}, {1, 9.0, 3.0, 30.0}};
    for (const Case& c : cases) {
        PST.Step.Current = c.current;
        PST.Time = c.time;
        const std::vector<History_Marker> markers = History_Markers(Draw());
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0].tip, (History_Point{std::trunc(Graph_Map_X(p, x, c.at)),
                                                 std::trunc(Graph_Map_Y(p, y, c.value))}))
            << c.current << " " << c.time;
    }
}

// A shown step past the history's last point (a step at 0.4 of a history that ends at 0.2: a
// dwelling or cooling step after the stroke) is marked on that point, the end of the curve drawn,
// inside the plot, not beyond it over the readouts and the legend; a step within the history keeps
// its own abscissa. Every family of curves that marks the step's time.
TEST_F(History_Graphs, AStepPastTheHistoryIsMarkedOnTheEndOfItsCurve) {
    PST.nUDIE = 1;
    PST.nLoad_Curves = 1;
    History_Fill(PST.Load_History.X, {0.1, 0.2});
    History_Fill(PST.Load_History.V, {5.0, 8.0});
    PST.Load_History.nRow = 2;
    PST.nTime_Step_Curves = 1;
    History_Fill(PST.Time_Step_History.X, {0.1, 0.2});
    History_Fill(PST.Time_Step_History.DT, {0.1, 0.1});
    PST.Time_Step_History.nRow = 2;
    PST.nVolume_Curves = 1;
    History_Fill(PST.Volume_History.X, {0.1, 0.2});
    History_Fill(PST.Volume_History.V, {0.1, -0.2});
    PST.Volume_History.nRow = 2;
    const Graph_Plot_Rect p = Plot();
    const Graph_Axis x = Graph_Axis_Setup(0.0, 0.2);
    ASSERT_DOUBLE_EQ(x.Top, 0.2); // the axis ends at the history's last point
    for (const int code : {116, 123, 121}) {
        Code(code);
        for (const double time : {0.4, 0.2 + 1e-9, 1e6}) {
            SCOPED_TRACE(std::to_string(code) + " at " + std::to_string(time));
            PST.Time = time;
            const Frame_List list = Draw();
            const std::vector<History_Strip> curves = History_Curves(list);
            const std::vector<History_Marker> markers = History_Markers(list);
            ASSERT_EQ(curves.size(), 1u);
            ASSERT_EQ(markers.size(), 1u);
            EXPECT_EQ(markers[0].tip, curves[0].xy.back());
            EXPECT_EQ(markers[0].tip[0], std::trunc(p.Right));
        }
        PST.Time = 0.15;
        const std::vector<History_Marker> markers = History_Markers(Draw());
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0].tip[0], std::trunc(Graph_Map_X(p, x, 0.15))) << code;
    }
}

// Volume change between -0.3 % and 0.12 %: an axis of +-0.5 with zero on the middle line.
TEST_F(History_Graphs, VolumeChangeOnASymmetricAxis) {
    Code(121);
    PST.nVolume_Curves = 1;
    History_Fill(PST.Volume_History.X, {1.0, 2.0});
    History_Fill(PST.Volume_History.V, {0.12, -0.3});
    PST.Volume_History.nRow = 2;
    PST.Time = 1.0;
    const Frame_List list = Draw();
    const Graph_Plot_Rect p = Plot();
    const double ph = p.Top - p.Bottom;
    const std::vector<Halo_Text> texts = Halo_Texts(list);
    const char* labels[5] = {"- 5.00E- 1", "- 2.50E- 1", "+0.00E+0", "+2.50E- 1", "+5.00E- 1"};
    for (int k = 0; k < 5; ++k) {
        const Halo_Text* t = History_Find(texts, labels[k]);
        ASSERT_NE(t, nullptr) << labels[k];
        EXPECT_EQ(t->y, std::trunc(p.Bottom - 0.3 * 13 + 2 * k * ph / 8)) << labels[k];
    }
    const auto height = [&](double v) { return std::trunc(std::trunc(p.Bottom + v / 1.0 * ph) + ph / 2); };
    const std::vector<History_Strip> curves = History_Curves(list);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].rgb, (std::array<int, 3>{255, 0, 0}));
    ASSERT_EQ(curves[0].xy.size(), 4u);
    EXPECT_EQ(curves[0].xy[0][1], height(0.12));
    EXPECT_EQ(curves[0].xy[3][1], height(-0.3));
    EXPECT_EQ(height(0.0), std::trunc(p.Bottom + ph / 2)); // zero on the middle line
    ASSERT_NE(History_Find(texts, "Workpiece_1"), nullptr);
    ASSERT_NE(History_Find(texts, "MIN : - 3.000E- 1"), nullptr);
    const std::vector<History_Marker> markers = History_Markers(list);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].tip[1], height(0.12));
}

// Node and element counts with the element curve hidden, against the step number.
TEST_F(History_Graphs, NodeElementCountsWithAHiddenCurve) {
    Code(122);
    PST_Node_Element_History& r = PST.Node_Element_History;
    r.Show_Element = 0;
    r.Versus_Time = 0;
    PST.nNode_Element_Curves = 2;
    History_Fill(r.X, {0.99999, 1.99999, 2.99999});
    History_Fill(r.T, {0.1, 0.2, 0.3});
    History_Fill(r.Nodes, {811.99999, 899.99999, 949.99999});
    History_Fill(r.Elements, {4999.99999, 5999.99999, 6999.99999});
    r.nRow = 3;
    PST.Step.nStep = 3;
    PST.Step.Current = 2;
    const Frame_List list = Draw();
    const std::vector<Halo_Text> texts = Halo_Texts(list);
    EXPECT_EQ(texts[0].text, "NODE / ELEMENT vs. STEP");
    const Graph_Plot_Rect p = Plot();
    struct Readout {
        const char* text;
        double below; // in t under the plot top
        std::array<int, 3> rgb;
    } readouts[] = {{"MIN : 812", 1.0, {255, 0, 0}},    {"MAX: 950", 2.2, {255, 0, 0}},
                    {"MIN : 5000", 3.4, {255, 255, 0}}, {"MAX: 7000", 4.6, {255, 255, 0}},
                    {"Node", 6.2, {255, 0, 0}},         {"Element", 7.4, {255, 255, 0}}};
    for (const Readout& w : readouts) {
        const Halo_Text* t = History_Find(texts, w.text);
        ASSERT_NE(t, nullptr) << w.text;
        EXPECT_NEAR(t->y, std::trunc(p.Top - w.below * 13), 1.0) << w.text;
        EXPECT_EQ((std::array<int, 3>{t->text_rgb[0], t->text_rgb[1], t->text_rgb[2]}), w.rgb) << w.text;
    }
    // The range follows the node curve alone: 950 gives a top of 1000.
    ASSERT_NE(History_Find(texts, "1.000E+3"), nullptr);
    const std::vector<History_Strip> curves = History_Curves(list);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].rgb, (std::array<int, 3>{255, 0, 0}));
    const Graph_Axis x = Graph_Axis_Setup(0.0, 2.99999), y = Graph_Axis_Setup(0.0, 949.99999);
    const std::vector<History_Marker> markers = History_Markers(list);
    ASSERT_EQ(markers.size(), 1u); // the shown step's own point, no interpolation
    EXPECT_EQ(markers[0].tip, (History_Point{std::trunc(Graph_Map_X(p, x, 1.99999)),
                                             std::trunc(Graph_Map_Y(p, y, 899.99999))}));

    // A shown step past the points: no marker.
    PST.Step.Current = 4;
    PST.Step.nStep = 4;
    EXPECT_TRUE(History_Markers(Draw()).empty());
    r.Versus_Time = 1;
    EXPECT_EQ(Halo_Texts(Draw())[0].text, "NODE / ELEMENT vs. STROKE");
}

// A picture or a page takes the picture font's scale for every size, halo and position: a print
// leaves the screen font's scale at its fine line width (1 here) while its texts are drawn at the
// picture font's 2, and the frame is drawn as a screen of scale 2 draws it, in the print font. A frame
// measured from the screen's scale under texts of the picture's ran its title, units and labels
// together on the page.
TEST_F(History_Graphs, PicturesTakeThePictureFontsScaleForSizesAndPositions) {
    Time_Steps();
    Font_Frame.Scale = 2;
    const std::vector<Halo_Text> screen = Halo_Texts(Draw());
    Font_Frame.Scale = 1;
    MDI.MDI_Table(1).Target = 1;
    Font_Offscreen.Scale = 2;
    const std::vector<Halo_Text> picture = Halo_Texts(Draw());
    ASSERT_EQ(screen.size(), picture.size());
    ASSERT_FALSE(screen.empty());
    for (std::size_t k = 0; k < screen.size(); ++k) {
        SCOPED_TRACE(screen[k].text);
        EXPECT_EQ(picture[k].text, screen[k].text);
        EXPECT_EQ(picture[k].x, screen[k].x);
        EXPECT_EQ(picture[k].y, screen[k].y);
        EXPECT_EQ(picture[k].size, screen[k].size);
        EXPECT_EQ(picture[k].size, k == 0 ? 40 : 26);
        EXPECT_EQ(picture[k].halo, 2.0);
        EXPECT_EQ(picture[k].font, Frame_Font::Print);
        EXPECT_EQ(screen[k].font, Frame_Font::Screen);
    }
}

} // namespace

// The flow-curve plot of the material graph windows, read off the frame list: which record each
// window kind draws, the sampling of the curves, the yield value and the titles, the legend of the
// family models with hidden blocks, the softening points, the colours of the two backgrounds and the
// picture font, and records whose values would give no finite picture.
#include "gl/bitmap_font.h"
#include "gl/graph_draw.h"
#include "gl/material_curve.h"
#include "model/conditions/material_range.h"
#include "model/records/library_browser.h"
#include "model/records/tool_module.h"
#include "model/records/working_records.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"

#include "halo_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Material_Curve_Kind = Frame_Item::Kind;

constexpr double TOL = 4.5341508325691393e-13;
// Tolerance on pixel positions read from the frame, whose coordinates are single precision.
constexpr double MATERIAL_CURVE_FLOAT_TOL = 1e-4;

// A viewport of 400 x 300 at scale 1: the plot rectangle is 49 .. 348 by 33 .. 270.
constexpr double LEFT = 49, RIGHT = 348, BOTTOM = 33, TOP = 270;
constexpr double PW = RIGHT - LEFT, PH = TOP - BOTTOM;

using Shown_Text = Halo_Text;

struct Strip {
    std::uint8_t rgb[3];
    std::vector<std::vector<double>> xy;
};

class Material_Curve : public ::testing::Test {
protected:
    void SetUp() override {
        MDI_Init(MDI);
        MDI_Resize(MDI.MDI_Table, 1);
        Window_View& v = MDI.MDI_Table(1);
        v.Kind = 21;
        v.Viewport[2] = 400;
        v.Viewport[3] = 300;
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 1;
        Tool.Background_Mode = 0;
        m = Material();
        m.Unit = 2;
        for (auto& f : m.CurveOnMT) f = 1;
        for (auto& f : m.CurveOnME) f = 1;
        Axes(1.0, 100.0, 20.0);
    }
    void TearDown() override {
        MDI_Init(MDI);
        Font_Frame.Scale = 1;
        Font_Offscreen.Scale = 1;
        Tool.Background_Mode = 0;
        LIB.Material = PRJ_Material_Work = WSP_Material_Work = Material();
    }

    // The plot axes as Material_Axis_Range stores them.
    void Axes(double x_end, double y_end, double yield) {
        const double r[8] = {0, x_end, 0, y_end, x_end, y_end, yield, yield};
        std::copy(r, r + 8, m.PlotRange);
    }

    Frame_List Draw() const {
        Frame_List list;
        Graph_Draw_Material_Curve(1, m, list);
        return list;
    }

    static std::vector<Shown_Text> Texts(const Frame_List& list) { return Halo_Texts(list); }

    static std::vector<std::string> Words(const Frame_List& list) {
        std::vector<std::string> out;
        for (const Shown_Text& t : Texts(list)) out.push_back(t.text);
        return out;
    }

    static bool Has(const Frame_List& list, const std::string& word) {
        for (const std::string& w : Words(list))
            if (w == word) return true;
        return false;
    }

    // The line strips after the frame's (the curves), with their colour.
    static std::vector<Strip> Curves(const Frame_List& list) {
        std::vector<Strip> out;
        bool frame = true;
        for (const Frame_Item& i : list.Items) {
            if (i.What != Material_Curve_Kind::Draw || i.Primitive != Frame_Primitive::Line_Strip) continue;
            if (frame) {
                frame = false;
                continue;
            }
            Strip s{{list.Color[4 * i.First], list.Color[4 * i.First + 1], list.Color[4 * i.First + 2]}, {}};
            for (int v = i.First; v < i.First + i.Count; ++v)
                s.xy.push_back({list.Vertex[3 * v], list.Vertex[3 * v + 1]});
            out.push_back(s);
        }
        return out;
    }

    static double X(double x, double xr = 1) { return LEFT + x / xr * PW; }
    static double Y(double v, double yr = 100) { return BOTTOM + v / yr * PH; }

    Material m;
};

TEST_F(Material_Curve, EachGraphKindDrawsItsRecordAndOtherKindsNothing) {
    LIB.Material = m;
    LIB.Material.PlasticityModel = 1;
    LIB.Material.Unit = 1;
    PRJ_Material_Work = m;
    PRJ_Material_Work.PlasticityModel = 2;
    WSP_Material_Work = m;
    WSP_Material_Work.PlasticityModel = 6;
    struct Case {
        int kind;
        const char* stress; // nullptr: nothing drawn
        const char* abscissa;
    };
    const Case cases[] = {
        {20, "True stress (kgf/mm^2)", "True strain (    )"},
        {21, "True stress (MPa)", "Strain rate (/s)"},
        {22, "True stress (MPa)", "Strain rate (/s)"},
        {-2, nullptr, nullptr},
        {1, nullptr, nullptr},
        {30, nullptr, nullptr},
        {40, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        MDI.MDI_Table(1).Kind = c.kind;
        Frame_List list;
        Graph_Draw(1, 0, list);
        if (!c.stress) {
            EXPECT_TRUE(list.Items.empty()) << c.kind;
            continue;
        }
        EXPECT_TRUE(Has(list, c.stress)) << c.kind;
        EXPECT_TRUE(Has(list, c.abscissa)) << c.kind;
    }
    // A window that is not in the table, and a record without a model, draw nothing at all.
    MDI.MDI_Table(1).Kind = 20;
    Frame_List list;
    Graph_Draw(2, 0, list);
    Graph_Draw(0, 0, list);
    LIB.Material.PlasticityModel = 0;
    Graph_Draw(1, 0, list);
    EXPECT_TRUE(list.Items.empty());
}

TEST_F(Material_Curve, CurvesAreSampledFromTheStartToTheAxisEnd) {
    struct Case {
        const char* name;
        int model;
        double c1, c2, c3, x_end;
        std::size_t points;
        double first_x, last_x; // in data units
    };
    const Case cases[] = {
        // 0.0005 k (k + 1) from the start up to 0.99, then the end point.
        {"power law", 2, 50, 0.2, 0, 1.0, 46, TOL, 1.0},
        {"strain hardening", 3, 50, 0.2, 0, 1.0, 46, TOL, 1.0},
        {"offset power law", 4, 10, 50, 0.3, 1.0, 46, TOL, 1.0},
        {"shifted strain", 1, 50, 0.2, 0.01, 1.0, 46, 0, 1.0},
        {"porous", 101, 10, 50, 0.3, 1.0, 46, TOL, 1.0},
        // A step count of 1000 ends the curve without its end point.
        {"long axis", 2, 50, 0.2, 0, 2000.0, 1001, TOL, TOL + 0.0005 * 1000 * 1001},
        {"flat", 2, 10, 0, 0, 1.0, 2, 0, 1.0},
        {"zero line", 2, 0, 0.2, 0, 1.0, 2, 0, 1.0},
        {"flat without a shift", 1, 50, 0.2, 0, 1.0, 2, 0, 1.0},
    };
    for (const Case& c : cases) {
        m.PlasticityModel = static_cast<std::int8_t>(c.model);
        m.FormConstants[0] = c.c1, m.FormConstants[1] = c.c2, m.FormConstants[2] = c.c3;
        Axes(c.x_end, 100, 10);
        const auto curves = Curves(Draw());
        ASSERT_EQ(curves.size(), 1u) << c.name;
        const Strip& s = curves[0];
        EXPECT_EQ(s.rgb[0], 255) << c.name;
        EXPECT_EQ(s.rgb[1], 0) << c.name;
        ASSERT_EQ(s.xy.size(), c.points) << c.name;
        EXPECT_NEAR(s.xy.front()[0], X(c.first_x, c.x_end), MATERIAL_CURVE_FLOAT_TOL) << c.name;
        EXPECT_NEAR(s.xy.back()[0], X(c.last_x, c.x_end), MATERIAL_CURVE_FLOAT_TOL) << c.name;
    }
    // The 45th point of the power law lies at 0.99 past the start, and the values follow the law.
    m.PlasticityModel = 2;
    m.FormConstants[0] = 50, m.FormConstants[1] = 0.2;
    Axes(1.0, 100, 10);
    const Strip s = Curves(Draw())[0];
    EXPECT_NEAR(s.xy[44][0], X(0.99 + TOL), MATERIAL_CURVE_FLOAT_TOL);
    EXPECT_NEAR(s.xy[44][1], Y(50 * std::pow(0.99 + TOL, 0.2)), MATERIAL_CURVE_FLOAT_TOL);
    // Flat lines and the zero line run at their value from the axis origin.
    m.FormConstants[1] = 0;
    EXPECT_EQ(Curves(Draw())[0].xy, (std::vector<std::vector<double>>{{LEFT, Y(50)}, {RIGHT, Y(50)}}));
}

TEST_F(Material_Curve, YieldLineCarriesItsValueAndCaption) {
    m.PlasticityModel = 1;
    m.FormConstants[0] = 10;
    struct Case {
        double yield;
        const char* text;
    };
    const Case cases[] = {{123.45, "123"},   {52.34, "52.3"},       {5.234, "5.23"},
                          {0.5234, "0.523"}, {0.05234, "5.23E-02"}, {0, "0.00E+00"}};
    for (const Case& c : cases) {
        Axes(1.0, 200, c.yield);
        const Frame_List list = Draw();
        const auto texts = Texts(list);
        bool found = false;
        for (std::size_t k = 0; k + 1 < texts.size(); ++k) {
            if (texts[k].text != c.text) continue;
            found = true;
            const double y = Y(c.yield, 200);
            // Beside the line's end, or as near it as the text stands whole in the view.
            EXPECT_FLOAT_EQ(texts[k].x,
                            static_cast<float>(
                                std::min(RIGHT + 6.5, 400.0 - Bitmap_Font_Layout_Width(13, c.text) - 2.0)));
            EXPECT_DOUBLE_EQ(texts[k].y, static_cast<float>(y - 6.5));
            EXPECT_EQ(texts[k + 1].text, "Yield");
            EXPECT_DOUBLE_EQ(texts[k + 1].y, static_cast<float>(y - 19.5));
        }
        EXPECT_TRUE(found) << c.text;
    }
    // A value or caption too wide for the room right of the plot moves left until it stands whole in
    // the view (400 wide), the line's end kept as near as it can be.
    for (const int model : {1, 5}) {
        m.PlasticityModel = static_cast<std::int8_t>(model);
        Axes(1.0, 200, 0.05234);
        for (const Shown_Text& t : Texts(Draw())) {
            if (t.text != "5.23E-02" && t.text != "min(Y)" && t.text != "Yield") continue;
            const double right_end = t.x + Bitmap_Font_Layout_Width(13, t.text) + 1.0;
            EXPECT_LE(right_end, 400.0) << t.text << " at " << t.x;
        }
    }
    // The caption by model: the formula models name their yield, the others the smallest stress.
    const std::pair<int, const char*> captions[] = {{-4, "Yield"},   {2, "Yield"},   {8, "Yield"},
                                                    {10, "Yield"},   {5, "min(Y)"},  {13, "min(Y)"},
                                                    {101, "min(Y)"}, {11, "min(Y)"}, {-5, "min(Y)"}};
    for (const auto& [model, caption] : captions) {
        m.PlasticityModel = static_cast<std::int8_t>(model);
        EXPECT_TRUE(Has(Draw(), caption)) << model;
    }
}

TEST_F(Material_Curve, TitlesByUnitAndModelFamily) {
    struct Case {
        int model, unit;
        const char* stress;
        const char* abscissa; // nullptr: none
        bool curve;
    };
    const Case cases[] = {
        {1, 1, "True stress (kgf/mm^2)", "True strain (    )", true},
        {1, 2, "True stress (MPa)", "True strain (    )", true},
        {1, 0, "True stress (MPa)", "True strain (    )", true},
        {-3, 2, "True stress (MPa)", "True strain (    )", true},
        {13, 2, "True stress (MPa)", "True strain (    )", false},
        {-2, 1, "True stress (kgf/mm^2)", "Strain rate (/s)", true},
        {9, 2, "True stress (MPa)", "Strain rate (/s)", true}, // no strain end: the zero line
        {16, 2, "True stress (MPa)", "Strain rate (/s)", false},
        {101, 2, "True stress (MPa)", nullptr, true},
        {11, 2, "True stress (MPa)", nullptr, false},
        {12, 2, "True stress (MPa)", nullptr, false},
        {14, 1, "True stress (kgf/mm^2)", nullptr, false},
        {15, 2, "True stress (MPa)", nullptr, false},
    };
    m.FormConstants[0] = 10;
    for (const Case& c : cases) {
        m.PlasticityModel = static_cast<std::int8_t>(c.model);
        m.Unit = static_cast<std::uint8_t>(c.unit);
        const Frame_List list = Draw();
        const std::vector<std::string> w = Words(list);
        // Stress labels at a half and the whole range, abscissa labels at both ends, then the titles.
        ASSERT_GE(w.size(), 5u) << c.model;
        EXPECT_EQ(w[0], "50") << c.model;
        EXPECT_EQ(w[1], "100") << c.model;
        EXPECT_EQ(w[2], c.stress) << c.model;
        EXPECT_EQ(w[3], "0.0") << c.model;
        EXPECT_EQ(w[4], "1.0") << c.model;
        EXPECT_EQ(c.abscissa != nullptr && w[5] == c.abscissa, c.abscissa != nullptr) << c.model;
        EXPECT_EQ(!Curves(list).empty(), c.curve) << c.model;
    }
}

TEST_F(Material_Curve, FamilyLegendAndCurvesFollowTheBlockFlags) {
    // Model 6: three temperatures of two strain-rate blocks, rows of six (strain rate, temperature,
    // C, n, m, weight).
    m.PlasticityModel = 6;
    m.MT = 3, m.ME = 2, m.nRow = 6;
    const double temperatures[3] = {800, 950.04, 1100};
    for (int q = 1; q <= 6; ++q) {
        double* row = m.FlowTable + 6 * (q - 1);
        row[0] = q % 2 ? 0.1 : 1.0;
        row[1] = temperatures[(q - 1) / 2];
        row[2] = 100.0 * q;
        row[4] = q == 6 ? 0 : 0.1;
    }
    m.CurveOnMT[1] = 0;
    m.PlotRange[1] = 0.5; // curves end at half the axis, so the yield texts stand clear of the legend
    const Frame_List list = Draw();
    const auto texts = Texts(list);
    std::vector<Shown_Text> legend;
    for (const Shown_Text& t : texts)
        if (t.x == static_cast<float>(RIGHT + 6.5)) legend.push_back(t);
    ASSERT_EQ(legend.size(), 2u); // rows 1 and 3
    EXPECT_EQ(legend[0].text, "800");
    EXPECT_DOUBLE_EQ(legend[0].y, static_cast<float>(TOP - 1.25 * 13));
    EXPECT_EQ(legend[1].text, "1100");
    EXPECT_DOUBLE_EQ(legend[1].y, static_cast<float>(TOP - 3.75 * 13)); // row 2 left empty
    EXPECT_EQ(std::vector<int>(legend[0].text_rgb, legend[0].text_rgb + 3), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(std::vector<int>(legend[1].text_rgb, legend[1].text_rgb + 3), (std::vector<int>{0, 0, 255}));

    auto curves = Curves(list);
    ASSERT_EQ(curves.size(), 4u); // temperatures 1 and 3, two strain rates each
    EXPECT_EQ(curves[0].rgb[0], 255);
    EXPECT_EQ(curves[2].rgb[2], 255);
    EXPECT_EQ(curves[2].rgb[0], 0);
    EXPECT_NEAR(curves[2].xy.back()[1], Y(500 * std::pow(0.5, 0.1)),
                MATERIAL_CURVE_FLOAT_TOL); // entry 5 at the end
    EXPECT_EQ(curves[3].xy.size(), 2u);    // entry 6 has no exponent: flat
    EXPECT_NEAR(curves[3].xy[0][1], Y(600), MATERIAL_CURVE_FLOAT_TOL);

    // A hidden strain-rate block takes its curve from every temperature.
    m.CurveOnME[0] = 0;
    curves = Curves(Draw());
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_NEAR(curves[0].xy.back()[1], Y(200 * std::pow(0.5, 0.1)), MATERIAL_CURVE_FLOAT_TOL);
    // Nothing checked: the frame and texts stay, no curve and no legend row.
    for (auto& f : m.CurveOnMT) f = 0;
    EXPECT_TRUE(Curves(Draw()).empty());
    EXPECT_FALSE(Has(Draw(), "800"));
}

TEST_F(Material_Curve, GridModelsDrawOneCurvePerShownPair) {
    // Model 9, carbon steel: three grid temperatures and two strains, curves from (0, 0).
    m.PlasticityModel = 9;
    m.MT = 3, m.ME = 2, m.nRow = 36;
    m.FormConstants[0] = 1.0, m.FormConstants[1] = 0.45, m.FormConstants[2] = 0.1, m.FormConstants[3] = 1.0;
    const double grid[3] = {800, 1000, 1200}, strains[2] = {0.1, 1.0};
    for (int i = 0; i < 3; ++i) m.FlowTable[10 + i] = grid[i];
    for (int j = 0; j < 2; ++j) m.FlowTable[30 + j] = strains[j];
    Axes(1.0, 200, 10);
    auto curves = Curves(Draw());
    ASSERT_EQ(curves.size(), 6u);
    const double c = 0.45, t = 1000 + 273.15;
    const double s = std::exp(0.126 - 1.75 * c + 0.594 * c * c + (2851 + 2968 * c - 1120 * c * c) / t);
    EXPECT_EQ(curves[3].xy.front(), (std::vector<double>{LEFT, BOTTOM}));
    EXPECT_NEAR(curves[3].xy.back()[1], Y(s, 200), MATERIAL_CURVE_FLOAT_TOL);
    EXPECT_EQ(curves[3].rgb[1], 255); // block 2 green
    EXPECT_TRUE(Has(Draw(), "1000"));
    // Without a strain end the model has nothing to draw but the zero line.
    m.FormConstants[3] = 0;
    curves = Curves(Draw());
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].xy, (std::vector<std::vector<double>>{{LEFT, BOTTOM}, {RIGHT, BOTTOM}}));
}

TEST_F(Material_Curve, SofteningPutsPointsOnItsStrainsAndScalesByTheFactor) {
    const double e1 = 0.1, e2 = 0.3, e3 = 0.5;
    double end = 0;
    Material_Curve_Plot_End(e1, e2, e3, end);
    struct Case {
        int model;
        double c1, c2, c3;
        double (*law)(double x, double c1, double c2, double c3);
    };
    const Case cases[] = {
        {-2, 50, 0.2, 0.0001, [](double x, double a, double b, double) { return a * std::pow(x, b); }},
        {-4, 10, 50, 0.3, [](double x, double a, double b, double c) { return a + b * std::pow(x, c); }},
        {-1, 50, 0.2, 0.01,
         [](double x, double a, double b, double c) { return a * std::pow(1 + x / c, b); }},
        {-3, 50, 0, 0.0001, [](double, double a, double, double) { return a; }}, // flat, still sampled
    };
    for (const Case& c : cases) {
        m.PlasticityModel = static_cast<std::int8_t>(c.model);
        const double k[6] = {c.c1, c.c2, c.c3, e1, e2, e3};
        std::copy(k, k + 6, m.FormConstants);
        Axes(1.0, 100, 10);
        const auto curves = Curves(Draw());
        ASSERT_EQ(curves.size(), 1u) << c.model;
        const auto& xy = curves[0].xy;
        EXPECT_GT(xy.size(), 40u) << c.model;
        for (double b : {e1, e2, e3, end}) {
            int on = 0;
            for (const auto& p : xy) on += std::fabs(p[0] - X(b)) < MATERIAL_CURVE_FLOAT_TOL;
            EXPECT_EQ(on, 1) << c.model << " " << b;
        }
        for (std::size_t i = 1; i < xy.size(); ++i) {
            const double x = (xy[i][0] - LEFT) / PW;
            double f = 1;
            Material_Curve_Factor(e1, e2, e3, x, f);
            EXPECT_NEAR(xy[i][1], Y(c.law(x, c.c1, c.c2, c.c3) * f), MATERIAL_CURVE_FLOAT_TOL)
                << c.model << " " << x;
            EXPECT_GT(xy[i][0], xy[i - 1][0]) << c.model;
        }
    }
}

TEST_F(Material_Curve, SegmentedModelJoinsItsPoints) {
    // Model 8: rows (strain, K, n). A power law up to the second strain, then a point per row.
    m.PlasticityModel = 8;
    m.nRow = 3;
    const double rows[9] = {0, 100, 0.2, 0.5, 100 * std::pow(0.5, 0.2), 0, 1.0, 90, 0.1};
    std::copy(rows, rows + 9, m.FlowTable);
    Axes(1.0, 200, 50);
    const auto curves = Curves(Draw());
    ASSERT_EQ(curves.size(), 1u);
    const auto& xy = curves[0].xy;
    ASSERT_GE(xy.size(), 4u);
    EXPECT_NEAR(xy.front()[0], X(TOL), MATERIAL_CURVE_FLOAT_TOL);
    EXPECT_NEAR(xy[xy.size() - 3][0], X(0.5),
                MATERIAL_CURVE_FLOAT_TOL); // the sampled part ends on the second strain
    EXPECT_NEAR(xy[xy.size() - 2][1], Y(100 * std::pow(0.5, 0.2), 200), MATERIAL_CURVE_FLOAT_TOL);
    EXPECT_NEAR(xy.back()[0], X(1.0), MATERIAL_CURVE_FLOAT_TOL);
    EXPECT_NEAR(xy.back()[1], Y(90, 200), MATERIAL_CURVE_FLOAT_TOL);
}

TEST_F(Material_Curve, BackgroundAndPictureChooseInkAndFont) {
    m.PlasticityModel = 7;
    m.MT = 1, m.ME = 1, m.nRow = 1;
    const double row[4] = {900, 80, 0.2, 0};
    std::copy(row, row + 4, m.FlowTable);
    Font_Offscreen.Scale = 2;
    struct Case {
        int background, target;
        std::uint8_t ink, halo;
        Frame_Font font;
        int size;
    };
    const Case cases[] = {{0, 0, 255, 0, Frame_Font::Screen, 13},
                          {1, 0, 0, 255, Frame_Font::Screen, 13},
                          {1, 1, 0, 255, Frame_Font::Print, 26}};
    for (const Case& c : cases) {
        Tool.Background_Mode = static_cast<std::uint8_t>(c.background);
        MDI.MDI_Table(1).Target = c.target;
        const Frame_List list = Draw();
        ASSERT_FALSE(list.Items.empty());
        EXPECT_EQ(list.Color[0], c.ink) << c.background; // the frame's first corner
        for (const Shown_Text& t : Texts(list)) {
            if (t.text == "900") {
                EXPECT_EQ(t.text_rgb[0], 255); // the legend keeps the block's colour
                EXPECT_EQ(t.text_rgb[1], 0);
            } else {
                EXPECT_EQ(t.text_rgb[0], c.ink) << t.text;
            }
            EXPECT_EQ(t.halo_rgb[0], c.halo) << t.text;
            EXPECT_EQ(t.font, c.font);
            EXPECT_EQ(t.size, c.size);
        }
        const auto curves = Curves(list);
        ASSERT_EQ(curves.size(), 1u);
        EXPECT_EQ(curves[0].rgb[0], 255); // curve colours do not follow the background
        EXPECT_EQ(curves[0].rgb[1], 0);
    }
}

TEST_F(Material_Curve, DegenerateRecordsGiveOnlyFiniteVertices) {
    struct Case {
        const char* name;
        int model;
        double axes[3]; // x end, stress end, yield
        void (*fill)(Material&);
    };
    const Case cases[] = {
        // Strains of 0 under a power of the hot-working law.
        {"hot working at zero strain",
         5,
         {1, 100, 10},
         [](Material& r) {
             r.MT = 6, r.ME = 6, r.nRow = 36;
             r.FormConstants[4] = 0.01, r.FormConstants[5] = 8.314;
             const double c[9] = {5, 0.1, 3, 4e5, 0.1, 1e5, 1, 0.1, 1};
             std::copy(c, c + 9, r.FlowTable);
             for (int i = 0; i < 6; ++i) r.FlowTable[10 + i] = 800 + 100 * i;
         }},
        // The zero line of a stress axis of length 0.
        {"zero stress range", 2, {1, 0, 0}, [](Material&) {}},
        {"zero strain range",
         3,
         {0, 100, 10},
         [](Material& r) { r.FormConstants[0] = 50, r.FormConstants[1] = 0.2; }},
        {"ranges not finite",
         2,
         {NAN, INFINITY, NAN},
         [](Material& r) { r.FormConstants[0] = 50, r.FormConstants[1] = 0.2; }},
        // Counts far beyond the table: only what the 600 values hold is read.
        {"counts beyond the table",
         13,
         {1, 100, 10},
         [](Material& r) {
             r.MT = 100000, r.ME = 100000, r.nRow = 100000;
             for (double& v : r.FlowTable) v = 2;
         }},
        {"segments beyond the table",
         8,
         {1, 100, 10},
         [](Material& r) {
             r.nRow = 100000;
             for (double& v : r.FlowTable) v = 1;
         }},
        {"negative counts", 6, {1, 100, 10}, [](Material& r) { r.MT = -3, r.ME = -1, r.nRow = -5; }},
        // A steep law: far off the frame, but finite.
        {"overflowing law",
         2,
         {1, 1e-300, 10},
         [](Material& r) { r.FormConstants[0] = 1e300, r.FormConstants[1] = 0.2; }},
        {"negative strain under a power",
         9,
         {1, 100, 10},
         [](Material& r) {
             r.MT = 1, r.ME = 1, r.nRow = 36;
             r.FormConstants[0] = 1, r.FormConstants[3] = 1;
             r.FlowTable[10] = 900, r.FlowTable[30] = -0.5;
         }},
    };
    for (const Case& c : cases) {
        m = Material();
        for (auto& f : m.CurveOnMT) f = 1;
        for (auto& f : m.CurveOnME) f = 1;
        m.PlasticityModel = static_cast<std::int8_t>(c.model);
        c.fill(m);
        Axes(c.axes[0], c.axes[1], c.axes[2]);
        const Frame_List list = Draw();
        EXPECT_FALSE(list.Items.empty()) << c.name;
        for (double v : list.Vertex) {
            ASSERT_TRUE(std::isfinite(v)) << c.name;
            ASSERT_LE(std::fabs(v), 1e7) << c.name;
        }
        for (const Frame_Item& i : list.Items)
            if (i.What == Material_Curve_Kind::Text) {
                ASSERT_TRUE(std::isfinite(i.Position[0]) && std::isfinite(i.Position[1])) << c.name;
            }
    }
}

} // namespace

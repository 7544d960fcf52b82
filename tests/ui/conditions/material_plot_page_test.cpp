// The flow-curve plot page as the user sees it: which lists and rows each model family shows, the
// list texts and labels in the five languages, unchecking rows (the flags follow and the graph is
// drawn again), the page's graph record while it lives, and the curve's pixels in the graph. With
// QUELM_SCREENSHOTS set to a folder the page is also saved there as pictures, in English and
// Korean, for a model-6 table and a formula model.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "model/conditions/material_dialog_values.h"
#include "model/records/library_browser.h"
#include "model/records/tool_module.h"
#include "model/records/working_records.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "ui/conditions/material_plot_page.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Three temperatures of two strain-rate blocks (rows: strain rate, temperature, C, n, m, weight).
void Model_6(Material& m) {
    m = Material();
    m.PlasticityModel = 6;
    m.Unit = 2;
    m.MT = 3, m.ME = 2, m.nRow = 6;
    const double temperatures[3] = {800, 950, 1100};
    for (int q = 1; q <= 6; ++q) {
        double* row = m.FlowTable + 6 * (q - 1);
        row[0] = q % 2 ? 0.05 : 1.5;
        row[1] = temperatures[(q - 1) / 2];
        row[2] = 180 - 40 * ((q - 1) / 2) + (q % 2 ? 0 : 20);
        row[4] = 0.12;
    }
    const double axes[8] = {0, 1, 0, 200, 1, 200, 90, 140};
    std::copy(axes, axes + 8, m.PlotRange);
}

// Model 1: 10 (1 + e / 0.01)^0.2 in kgf/mm^2.
void Formula(Material& m) {
    m = Material();
    m.PlasticityModel = 1;
    m.Unit = 1;
    m.FormConstants[0] = 10, m.FormConstants[1] = 0.2, m.FormConstants[2] = 0.01;
    const double axes[8] = {0, 1, 0, 30, 1, 30, 10, 10};
    std::copy(axes, axes + 8, m.PlotRange);
}

std::vector<std::string> Rows(const QListWidget* list) {
    std::vector<std::string> out;
    for (int r = 0; r < list->count(); ++r) out.push_back(list->item(r)->text().toStdString());
    return out;
}

bool Red(const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }
bool Blue(const QColor& c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; }

// Pixels of a picture for which `test` holds.
int Count(const QImage& image, bool (*test)(const QColor&)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += test(image.pixelColor(x, y));
    return n;
}

// The graph without the legend column at its right (4 text heights of 13 pixels).
QImage Plot_Area(const QImage& image) { return image.copy(0, 0, image.width() - 56, image.height()); }

// Counts the paints of a widget.
class Paint_Counter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class Material_Plot_Page_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        MDI_Init(MDI);
        Language_Index = LANGUAGE_ENGLISH;
        Tool.Background_Mode = 0;
        // The graph's margins, legend column and lines grow with the screen font's scale, which the
        // first frame of the process sets from the screen's size and keeps: the pictures below are
        // measured at scale 1.
        saved_scale = Font_Frame.Scale;
        Font_Frame.Scale = 1;
    }
    void TearDown() override {
        page.reset();
        host.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MDI_Init(MDI);
        Language_Index = LANGUAGE_ENGLISH;
        LIB.Material = PRJ_Material_Work = WSP_Material_Work = Material();
        Font_Frame.Scale = saved_scale;
    }

    // The page in a tab of its own, as the dialogs hold it.
    Material_Plot_Page& Open(Material& record, int kind) {
        host = std::make_unique<QTabWidget>();
        host->resize(520, 360);
        page = std::make_unique<Material_Plot_Page>(record, kind);
        // The tab the material dialog gives the page, in the language of the test.
        const std::string_view tab = Material_Dialog_Words_Of(Language_Index).Tabs[3];
        host->addTab(page.get(), QString::fromUtf8(tab.data(), static_cast<int>(tab.size())));
        return *page;
    }
    QImage Show_Graph() {
        host->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        return page->Graph()->grabFramebuffer();
    }

    std::unique_ptr<QTabWidget> host;
    std::unique_ptr<Material_Plot_Page> page;
    float saved_scale = 1;
};

TEST_F(Material_Plot_Page_Test, FillShowsTheListsAndRowsOfEachModelFamily) {
    struct Case {
        const char* name;
        void (*fill)(Material&);
        bool temperatures, strains;
        std::vector<std::string> temperature_rows, strain_rows;
        const char* strain_label;
    };
    const Case cases[] = {
        {"formula", [](Material& m) { Formula(m); }, false, false, {}, {}, nullptr},
        {"table of six",
         [](Material& m) { Model_6(m); },
         true,
         true,
         {"800", "950", "1100"},
         {"0.05", "1.5"},
         " Strain (  )"},
        // A block size of 0 takes every row as a block.
        {"table without strain blocks",
         [](Material& m) {
             Model_6(m);
             m.ME = 0;
         },
         true,
         true,
         {"800", "800", "950", "950", "1100", "1100"},
         {},
         " Strain (  )"},
        {"grid",
         [](Material& m) {
             m.PlasticityModel = 5, m.MT = 2, m.ME = 3, m.nRow = 36;
             const double grid[2] = {20.0, 1250}, rates[3] = {0.00004, 0.5, 10};
             std::copy(grid, grid + 2, m.FlowTable + 10);
             std::copy(rates, rates + 3, m.FlowTable + 30);
         },
         true,
         true,
         {"20", "1250"},
         {"0", "0.5", "10"},
         " Strain (  )"},
        {"temperature rows only",
         [](Material& m) {
             m.PlasticityModel = 7, m.MT = 2, m.ME = 1, m.nRow = 2;
             const double rows[8] = {900, 80, 0.2, 0, 1000.5, 60, 0.2, 0};
             std::copy(rows, rows + 8, m.FlowTable);
         },
         true,
         false,
         {"900", "1000.5"},
         {},
         nullptr},
        {"strain-rate table",
         [](Material& m) {
             m.PlasticityModel = 13, m.MT = 1, m.ME = 2, m.nRow = 2;
             const double rows[8] = {0.1, 1200, 50, 0.1, 10, 1200, 90, 0.1};
             std::copy(rows, rows + 8, m.FlowTable);
         },
         true,
         true,
         {"1200"},
         {"0.1", "10"},
         " Strain rate (/s)"},
        {"strain table",
         [](Material& m) {
             m.PlasticityModel = 16, m.MT = 1, m.ME = 1, m.nRow = 1;
             const double rows[4] = {0.25, 1100, 50, 0.1};
             std::copy(rows, rows + 4, m.FlowTable);
         },
         true,
         true,
         {"1100"},
         {"0.25"},
         " Strain (  )"},
        // Counts beyond the table: at most a hundred rows, nothing read past the table.
        {"counts beyond the table",
         [](Material& m) {
             m.PlasticityModel = 16, m.MT = 5000, m.ME = 1, m.nRow = 5000;
             for (double& v : m.FlowTable) v = 3;
         },
         true,
         true,
         std::vector<std::string>(100, "3"),
         {"3"},
         " Strain (  )"},
    };
    for (const Case& c : cases) {
        Material m;
        c.fill(m);
        for (auto& f : m.CurveOnMT) f = 0;
        for (auto& f : m.CurveOnME) f = 0;
        Material_Plot_Page p(m, 21);
        p.Fill();
        EXPECT_EQ(p.Temperature_Label()->isVisibleTo(&p), c.temperatures) << c.name;
        EXPECT_EQ(p.Temperature_List()->isVisibleTo(&p), c.temperatures) << c.name;
        EXPECT_EQ(p.Strain_Label()->isVisibleTo(&p), c.strains) << c.name;
        EXPECT_EQ(p.Strain_List()->isVisibleTo(&p), c.strains) << c.name;
        EXPECT_TRUE(p.Graph()->isVisibleTo(&p)) << c.name;
        if (!c.temperatures) continue;
        EXPECT_EQ(Rows(p.Temperature_List()), c.temperature_rows) << c.name;
        EXPECT_EQ(Rows(p.Strain_List()), c.strain_rows) << c.name;
        EXPECT_EQ(p.Temperature_Label()->text().toStdString(), " Temp. (°C)") << c.name;
        if (c.strain_label) {
            EXPECT_EQ(p.Strain_Label()->text().toStdString(), c.strain_label) << c.name;
        }
        // Every row checked, right-aligned in the dialogs, and every block of the record drawn.
        for (QListWidget* list : {p.Temperature_List(), p.Strain_List()})
            for (int r = 0; r < list->count(); ++r) {
                EXPECT_EQ(list->item(r)->checkState(), Qt::Checked) << c.name;
                EXPECT_TRUE(list->item(r)->textAlignment() & Qt::AlignRight) << c.name;
            }
        const int mt = std::min(std::max(m.MT, 0), 100), me = std::min(std::max(m.ME, 0), 100);
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(m.CurveOnMT[i], i < mt ? 1 : 0) << c.name << " " << i;
            EXPECT_EQ(m.CurveOnME[i], i < me ? 1 : 0) << c.name << " " << i;
        }
    }
    // A model without lists after one with them hides them again; the library browser aligns left.
    Material m;
    Model_6(m);
    Material_Plot_Page p(m, 20);
    p.Fill();
    EXPECT_TRUE(p.Temperature_List()->item(0)->textAlignment() & Qt::AlignLeft);
    m.PlasticityModel = 7;
    p.Fill();
    EXPECT_FALSE(p.Strain_List()->isVisibleTo(&p));
    EXPECT_EQ(p.Strain_List()->count(), 0); // emptied, not just hidden
    m.PlasticityModel = 0;
    p.Fill();
    EXPECT_FALSE(p.Temperature_List()->isVisibleTo(&p));
    EXPECT_FALSE(p.Strain_Label()->isVisibleTo(&p));
}

TEST_F(Material_Plot_Page_Test, LabelsInTheFiveLanguages) {
    struct Case {
        int language;
        const char* temperature;
        const char* strain;
        const char* rate;
    };
    const Case cases[] = {
        {0, " Temp. (°C)", " Strain (  )", " Strain rate (/s)"},
        {2, " 温度 (°C)", " 应变 (  )", " 应变速率 (/s)"},
        {3, " 溫度 (°C)", " 應變 (  )", " 應變速率 (/s)"},
        {4, " 温度 (°C)", " ひずみ (  )", " ひずみ速度 (/s)"},
        {5, " 온도 (°C)", " 변형률 (  )", " 변형률속도 (/s)"},
        {1, " Temp. (°C)", " Strain (  )", " Strain rate (/s)"},
        {9, " Temp. (°C)", " Strain (  )", " Strain rate (/s)"},
    };
    Material m;
    Model_6(m);
    Material_Plot_Page p(m, 22);
    for (const Case& c : cases) {
        Language_Index = c.language;
        m.PlasticityModel = 6;
        p.Fill();
        EXPECT_EQ(p.Temperature_Label()->text().toStdString(), c.temperature) << c.language;
        EXPECT_EQ(p.Strain_Label()->text().toStdString(), c.strain) << c.language;
        m.PlasticityModel = 13;
        p.Fill();
        EXPECT_EQ(p.Strain_Label()->text().toStdString(), c.rate) << c.language;
    }
}

TEST_F(Material_Plot_Page_Test, UncheckingRowsClearsTheirFlagsAndRedraws) {
    Model_6(PRJ_Material_Work);
    Material_Plot_Page& p = Open(PRJ_Material_Work, 21);
    p.Fill();
    const QImage all = Plot_Area(Show_Graph());
    ASSERT_FALSE(all.isNull());
    EXPECT_GT(Count(all, Red), 50);  // temperature 1
    EXPECT_GT(Count(all, Blue), 50); // temperature 3

    Paint_Counter counter;
    p.Graph()->installEventFilter(&counter);
    p.Temperature_List()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(PRJ_Material_Work.CurveOnMT[0], 0);
    EXPECT_EQ(PRJ_Material_Work.CurveOnMT[1], 1);
    EXPECT_EQ(PRJ_Material_Work.CurveOnMT[2], 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, 2000));
    const QImage no_red = Plot_Area(p.Graph()->grabFramebuffer());
    EXPECT_LT(Count(no_red, Red), 5);
    EXPECT_GT(Count(no_red, Blue), 50);

    // The strain-rate list: unchecking both leaves no curve at all; checking one brings it back.
    p.Strain_List()->item(0)->setCheckState(Qt::Unchecked);
    p.Strain_List()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(PRJ_Material_Work.CurveOnME[0], 0);
    EXPECT_EQ(PRJ_Material_Work.CurveOnME[1], 0);
    EXPECT_LT(Count(Plot_Area(p.Graph()->grabFramebuffer()), Blue), 5);
    p.Strain_List()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(PRJ_Material_Work.CurveOnME[1], 1);
    EXPECT_GT(Count(Plot_Area(p.Graph()->grabFramebuffer()), Blue), 50);
    // A fill draws every block again.
    p.Fill();
    EXPECT_EQ(PRJ_Material_Work.CurveOnMT[0], 1);
    EXPECT_EQ(PRJ_Material_Work.CurveOnME[0], 1);
    EXPECT_GT(Count(Plot_Area(p.Graph()->grabFramebuffer()), Red), 50);
    p.Graph()->removeEventFilter(&counter);
}

TEST_F(Material_Plot_Page_Test, TheGraphHasItsRecordWhileThePageLives) {
    // A document window's record before the pages: it stays where it is.
    MDI_Resize(MDI.MDI_Table, 1);
    MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    MDI.MDI_Table(1).hWnd = 12345;
    Formula(WSP_Material_Work);
    Material_Plot_Page& p = Open(WSP_Material_Work, 22);
    p.Fill();
    EXPECT_EQ(MDI.nMDI, 1); // no record before the graph has its context
    ASSERT_FALSE(Show_Graph().isNull());
    ASSERT_EQ(MDI.nMDI, 2);
    const Window_View& v = MDI.MDI_Table(2);
    EXPECT_EQ(v.Kind, 22);
    EXPECT_EQ(v.hWnd, reinterpret_cast<Window_Key>(p.Graph()));
    EXPECT_NE(v.hGLRC, 0);
    EXPECT_EQ(v.Sub_Kind, 0);
    EXPECT_EQ(v.Index, 0);
    const int w = static_cast<int>(p.Graph()->width() * p.Graph()->devicePixelRatioF());
    const int h = static_cast<int>(p.Graph()->height() * p.Graph()->devicePixelRatioF());
    EXPECT_EQ(std::vector<int>(v.Viewport, v.Viewport + 4), (std::vector<int>{0, 0, w, h}));
    EXPECT_EQ(std::vector<int>(v.Client_Area, v.Client_Area + 4), (std::vector<int>{0, 0, w, h}));
    EXPECT_EQ(WSP_Material_Work.PlotHandles[0], reinterpret_cast<Window_Key>(p.Graph()));
    EXPECT_EQ(WSP_Material_Work.PlotHandles[3], reinterpret_cast<Window_Key>(p.Temperature_List()));
    // The graph follows the page's size.
    host->resize(640, 420);
    QTest::qWait(20);
    p.Graph()->grabFramebuffer();
    EXPECT_EQ(MDI.MDI_Table(2).Viewport[2],
              static_cast<int>(p.Graph()->width() * p.Graph()->devicePixelRatioF()));

    // A second page (the browser's) has its own record, whatever lies after the first one.
    Formula(LIB.Material);
    QTabWidget other;
    auto* browser = new Material_Plot_Page(LIB.Material, 20);
    other.addTab(browser, "Plot");
    other.resize(400, 300);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    browser->Graph()->grabFramebuffer();
    ASSERT_EQ(MDI.nMDI, 3);
    EXPECT_EQ(MDI.MDI_Table(3).Kind, 20);
    MDI_Resize(MDI.MDI_Table, 5); // two more windows open meanwhile
    MDI.MDI_Table(4).Kind = MDI.MDI_Table(5).Kind = 22;
    EXPECT_EQ(browser->Graph()->Record(), 3);

    // Closing a page removes its own record only.
    page.reset();
    EXPECT_EQ(MDI.nMDI, 4);
    EXPECT_EQ(MDI.MDI_Table(1).hWnd, 12345);
    EXPECT_EQ(MDI.MDI_Table(2).Kind, 20);
    EXPECT_EQ(browser->Graph()->Record(), 2);
    EXPECT_EQ(WSP_Material_Work.PlotHandles[0], 0);
    delete browser;
    EXPECT_EQ(MDI.nMDI, 3);
    EXPECT_EQ(MDI.MDI_Table(2).Kind, 22);
}

TEST_F(Material_Plot_Page_Test, TheGraphShowsTheCurveOfItsRecordOnly) {
    Formula(LIB.Material);
    Material_Plot_Page& p = Open(LIB.Material, 20);
    p.Fill();
    const QImage drawn = Show_Graph();
    ASSERT_FALSE(drawn.isNull());
    EXPECT_GT(Count(drawn, Red), 100);
    // The curve climbs from the left: red in the lower left quarter, some in the upper right half.
    const QImage lower_left = drawn.copy(0, drawn.height() / 2, drawn.width() / 2, drawn.height() / 2);
    EXPECT_GT(Count(lower_left, Red), 20);
    // The other dialogs' records do not reach this graph; a record without a model draws nothing.
    Model_6(PRJ_Material_Work);
    EXPECT_EQ(Count(p.Graph()->grabFramebuffer(), Blue), 0);
    LIB.Material.PlasticityModel = 0;
    p.Fill();
    EXPECT_EQ(Count(p.Graph()->grabFramebuffer(), Red), 0);
}

TEST_F(Material_Plot_Page_Test, EveryLanguagesPagesDrawTheirCurves) {
    struct Shot {
        std::string name;
        int language;
        bool table;
        const char* label; // over the temperatures; nullptr when the model has no lists
    };
    const char* const temperature[] = {" Temp. (°C)", nullptr,      " 温度 (°C)",
                                       " 溫度 (°C)",  " 温度 (°C)", " 온도 (°C)"};
    std::vector<Shot> cases;
    for (const shots::Language& l : shots::LANGUAGES) {
        cases.push_back({std::string("plot_model6_") + l.Tag + ".png", l.Index, true, temperature[l.Index]});
        cases.push_back({std::string("plot_formula_") + l.Tag + ".png", l.Index, false, nullptr});
    }
    for (const Shot& s : cases) {
        Language_Index = s.language;
        if (s.table)
            Model_6(PRJ_Material_Work);
        else
            Formula(PRJ_Material_Work);
        Material_Plot_Page& p = Open(PRJ_Material_Work, 21);
        p.Fill();
        const QImage graph = Plot_Area(Show_Graph());
        ASSERT_FALSE(graph.isNull());
        EXPECT_GT(Count(graph, Red), 50) << s.name;
        EXPECT_EQ(p.Temperature_Label()->isVisible(), s.label != nullptr) << s.name;
        if (s.label) {
            EXPECT_EQ(p.Temperature_Label()->text().toStdString(), s.label) << s.name;
        }
        shots::Expect_Drawn_Translated(*host, s.name);
        page.reset();
        host.reset();
    }
}

} // namespace

// The model panel under workspace model windows in the running frame: it shows the model's counts and
// surface-check messages in their colours, stays 90 pixels high along the bottom when the window is
// resized, and "&Close" closes its document together with an open contour-editing dialog, whose
// preview brings that document's window to the front.
#include "tests/app/frame_fixture.h"
#include "tests/shots.h"

#include "app/message_loop.h"
#include "app/model_panels.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "app/tree_window_sinks.h"
#include "mesh/model_record.h"
#include "model/bodies/model_window.h"
#include "model/dxf/autoedit_state.h"
#include "model/dxf/autoedit_texts.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/stages/stage_model_lists.h"
#include "model/workspace/workspace_commands.h"
#include "tests/model/autoedit_fixture.h"
#include "tests/model/project_3d_fixture.h"
#include "tests/model/workspace_rows_fixture.h"
#include "ui/bodies/autoedit_dialog.h"
#include "ui/bodies/model_panel.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// A box of 10 x 20 x 30 without its top (two triangles missing) and with a fin on one bottom edge:
// 9 vertices, 11 triangles.
void Open_Box_With_Fin(Model& m) {
    project_3d_fixture::Make_Mesh(m,
                                  {{0, 0, 0},
                                   {10, 0, 0},
                                   {10, 20, 0},
                                   {0, 20, 0},
                                   {0, 0, 30},
                                   {10, 0, 30},
                                   {10, 20, 30},
                                   {0, 20, 30},
                                   {5, -10, -5}},
                                  {{1, 3, 2},
                                   {1, 4, 3},
                                   {1, 2, 6},
                                   {1, 6, 5},
                                   {2, 3, 7},
                                   {2, 7, 6},
                                   {3, 4, 8},
                                   {3, 8, 7},
                                   {4, 1, 5},
                                   {4, 5, 8},
                                   {1, 9, 2}},
                                  0.0);
    WSP_Range(m);
    m.Volume = 6000.0;
    m.nMulti = 1;
    m.nNull = 0;
    m.nOpen = 4;
}

// An imported 2-D profile of the given corners (x, y, corner radius) with its area triangulated
// as a fan, the way imported profiles are drawn; its range and area set.
void Profile_With_Face(Model& m, const std::vector<std::array<double, 3>>& corners, double area) {
    std::vector<std::array<double, 3>> nodes;
    std::vector<std::array<int, 3>> fan;
    for (const auto& c : corners) nodes.push_back({c[0], c[1], 0.0});
    for (int k = 2; k < static_cast<int>(corners.size()); ++k) fan.push_back({1, k, k + 1});
    project_3d_fixture::Make_Mesh(m, nodes, fan, area);
    WSP_Range(m);
    Model profile;
    autoedit_fixture::Make_Profile(profile, corners, area);
    m.Line = profile.Line;
    m.Kind = MODEL_KIND_2D;
    m.Dim = 2;
    m.Volume = area;
}

class Model_Panel_Frame : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        AutoEdit_State = AutoEdit_State_Record{};
        Language_Index = LANGUAGE_ENGLISH;
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        if (AutoEdit_Dialog* d = AutoEdit_Open_Dialog()) d->close();
        WSP_Clear_Commands();
        PRJ_Set_Model_Panel_Hook(nullptr);
        Model_Panel_Set_Pages({});
        Model_Panel_Set_Close_Modeless(nullptr);
        AutoEdit_Set_Window_Sinks(nullptr, nullptr, nullptr);
        PRE_Set_Window_Acts({});
        Frame_Fixture::TearDown();
        Language_Index = LANGUAGE_ENGLISH;
        Init_Modules(1);
    }

    // Work of `type` (3 or 2) in the project and the workspace.
    static void Work(std::int32_t type) { PRJ.Info.Type = WSP.Info.Type = type; }

    // Appends a workspace model and its row.
    static Model& Add_Model(const char* name) {
        WSP_Resize_Model(WSP_Model, WSP.nModel + 1);
        Model& m = WSP_Model(WSP.nModel);
        workspace_rows_fixture::Add_Row(30, WSP.nModel, name);
        return m;
    }
    static void Name(std::int32_t n, const char* name) { WSP_Model(n).Name.Set(name); }

    // Opens the window of workspace row `row` (from 0) as Enter on the row does; its document.
    std::int32_t Open_Row(std::int32_t row) {
        const std::int32_t rows[] = {row};
        EXPECT_TRUE(WSP_Pane_Command(WSP_Pane_Act::Open, rows));
        QCoreApplication::processEvents();
        return MDI.nMDI;
    }

    static std::string Text(Model_Panel* p, int id) {
        QWidget* c = p->Control(id);
        return c ? c->property("text").toString().toStdString() : std::string("<no control>");
    }
};

} // namespace

TEST_F(Model_Panel_Frame, APanelShowsItsModelsCountsAndCheckMessages) {
    struct Case {
        std::int32_t language;
        const char* shot;
        std::vector<std::pair<int, std::string>> labels;
        const char* nonmanifold; // the check messages
        const char* open;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH,
         "model_panel_3d_en.png",
         {{PANEL_RANGE_LABEL, "Range"}, {PANEL_COUNT1_LABEL, "Vertexes"}, {PANEL_VOLUME_LABEL, "Volume"}},
         "NON-Manifold triangles",
         "Triangular surface is open"},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         "model_panel_3d_zh.png",
         {{PANEL_RANGE_LABEL, "Range"},
          {PANEL_COUNT2_LABEL, "Facets"},
          {PANEL_VOLUME_LABEL, "Volume"},
          {PANEL_CLOSE, "&Close"}},
         "非流形三角形",
         "三角形表面未封闭"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         "model_panel_3d_tw.png",
         {{PANEL_RANGE_LABEL, "Range"},
          {PANEL_COUNT2_LABEL, "Facets"},
          {PANEL_VOLUME_LABEL, "Volume"},
          {PANEL_CLOSE, "&Close"}},
         "非流形三角形",
         "三角形表面未封閉"},
        {LANGUAGE_JAPANESE,
         "model_panel_3d_ja.png",
         {{PANEL_RANGE_LABEL, "Range"},
          {PANEL_COUNT2_LABEL, "Facets"},
          {PANEL_VOLUME_LABEL, "Volume"},
          {PANEL_CLOSE, "&Close"}},
         "非多様体三角形",
         "三角形表面が開いています"},
        {LANGUAGE_KOREAN,
         "model_panel_3d_ko.png",
         {{PANEL_RANGE_LABEL, "영역"}, {PANEL_COUNT1_LABEL, "절점수"}, {PANEL_CLOSE, "닫기(&C)"}},
         "비다양체 삼각형",
         "삼각형 표면이 열려 있습니다"},
    };
    Work(3);
    Open_Box_With_Fin(Add_Model("Open box"));
    Name(1, "Open box");
    Make_Frame();
    frame_->resize(1000, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Language_Index = c.language;
        const std::int32_t doc = Open_Row(0);
        ASSERT_EQ(doc, 1);
        Model_Panel* panel = Model_Panel_Of(doc);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->Document(), doc);

        const std::vector<std::pair<int, std::string>> info = {
            {PANEL_X_MIN, "0"},         {PANEL_X_MAX, "10"},
            {PANEL_Y_MIN, "-10"},       {PANEL_Y_MAX, "20"},
            {PANEL_Z_MIN, "-5"},        {PANEL_Z_MAX, "30"},
            {PANEL_COUNT1, "9"},        {PANEL_COUNT2, "11"},
            {PANEL_VOLUME, "6000"},     {PANEL_CHECK_NONMANIFOLD, c.nonmanifold},
            {PANEL_CHECK_NONORMAL, ""}, {PANEL_CHECK_OPEN, c.open}};
        for (const auto& [id, text] : info) EXPECT_EQ(Text(panel, id), text) << "control " << id;
        for (const auto& [id, text] : c.labels) EXPECT_EQ(Text(panel, id), text) << "control " << id;
        // An imported surface of a flow analysis: its checks shown, no shape or layer page.
        for (int id : {PANEL_CHECK_NONMANIFOLD, PANEL_CHECK_NONORMAL, PANEL_CHECK_OPEN, PANEL_COUNT1})
            EXPECT_TRUE(panel->Control(id)->isVisible()) << "control " << id;
        EXPECT_FALSE(panel->Control(PANEL_SHAPE_BUTTON)->isVisible());
        EXPECT_FALSE(panel->Control(PANEL_LAYER_BUTTON)->isVisible());
        const int colours[3][4] = {{PANEL_CHECK_NONMANIFOLD, 255, 0, 0},
                                   {PANEL_CHECK_NONORMAL, 0, 64, 0},
                                   {PANEL_CHECK_OPEN, 0, 128, 255}};
        for (const auto& k : colours) {
            const QPalette p = panel->Control(k[0])->palette();
            EXPECT_EQ(p.color(QPalette::WindowText), QColor(k[1], k[2], k[3])) << "message " << k[0];
            EXPECT_EQ(p.color(QPalette::Window), p.color(QPalette::Button)) << "message " << k[0];
        }

        shots::Expect_Drawn_Translated(*frame_, std::string("P_") + c.shot, {"Open", "box"});

        // A contour-editing dialog's refresh reaches the panel of its document.
        WSP_Model(1).Volume = 5999.5;
        AutoEdit_State.Doc = doc;
        Model_Panel_Refresh_Info();
        EXPECT_EQ(Text(panel, PANEL_VOLUME), "5999.5");
        AutoEdit_State.Doc = 0;
        WSP_Model(1).Volume = 6000.0;

        Document_Close(doc);
        QCoreApplication::processEvents();
    }
}

TEST_F(Model_Panel_Frame, ResizingKeepsThePanelAlongTheBottomAndTheViewAbove) {
    Work(3);
    Open_Box_With_Fin(Add_Model("Open box"));
    Make_Frame();
    frame_->resize(1100, 800);
    const std::int32_t doc = Open_Row(0);
    Document_Window* w = Document_Window_Of(doc);
    ASSERT_NE(w, nullptr);
    w->showNormal();
    Model_Panel* panel = Model_Panel_Of(doc);
    ASSERT_NE(panel, nullptr);
    for (const QSize size : {QSize(700, 500), QSize(900, 350), QSize(620, 600)}) {
        SCOPED_TRACE(size.width());
        w->resize(size);
        QCoreApplication::processEvents();
        Document_View* view = w->View();
        const QRect bottom = QRect(0, view->height() - MDI_PANEL_HEIGHT, view->width(), MDI_PANEL_HEIGHT);
        EXPECT_EQ(QRect(panel->mapTo(view, QPoint(0, 0)), panel->size()), bottom);
        for (int id : {PANEL_CHECK_NONMANIFOLD, PANEL_CHECK_NONORMAL, PANEL_CHECK_OPEN}) {
            const QRect g = panel->Control(id)->geometry();
            EXPECT_EQ(g.left(), 545) << id;
            EXPECT_EQ(g.height(), 20) << id;
            EXPECT_EQ(panel->width() - (g.right() + 1), 5) << id;
        }
        EXPECT_EQ(panel->Control(PANEL_CHECK_OPEN)->geometry().top(), 65);
        // The drawing area ends above the panel.
        const Window_View& v = MDI.MDI_Table(doc);
        const double ratio = view->devicePixelRatioF();
        EXPECT_EQ(v.Viewport[1], static_cast<int>(MDI_PANEL_HEIGHT * ratio));
        EXPECT_EQ(v.Viewport[3], static_cast<int>((view->height() - MDI_PANEL_HEIGHT) * ratio));
        // What the window shows in the panel's strip is the panel on the button face, not the scene.
        const QImage image = w->grab().toImage();
        const QPoint spot = panel->mapTo(w, QPoint(panel->width() - 3, 3));
        EXPECT_EQ(image.pixelColor(spot * image.devicePixelRatio()),
                  panel->palette().color(QPalette::Button));
    }
    // A re-dock onto the same place moves nothing.
    const QRect before = panel->Control(PANEL_CHECK_OPEN)->geometry();
    panel->Control(PANEL_CHECK_OPEN)->move(before.topLeft() + QPoint(7, 0));
    panel->Dock();
    EXPECT_EQ(panel->Control(PANEL_CHECK_OPEN)->geometry().left(), before.left() + 7);
}

// Two 2-D imported profiles: the second panel's "&AutoEdit" opens the contour editor for its
// document; "&Close" on the first panel closes the first document and that editor, and clears the
// status bar.
TEST_F(Model_Panel_Frame, CloseClosesTheDocumentAndAnOpenContourEditor) {
    struct Case {
        std::int32_t language;
        const char* shot;
        const char* edit;
    };
    const Case cases[] = {{LANGUAGE_ENGLISH, "model_panel_2d_en.png", "&AutoEdit"},
                          {LANGUAGE_CHINESE_SIMPLIFIED, "model_panel_2d_zh.png", "&AutoEdit"},
                          {LANGUAGE_CHINESE_TRADITIONAL, "model_panel_2d_tw.png", "&AutoEdit"},
                          {LANGUAGE_JAPANESE, "model_panel_2d_ja.png", "&AutoEdit"},
                          {LANGUAGE_KOREAN, "model_panel_2d_ko.png", "자동편집(&A)"}};
    Work(2);
    Profile_With_Face(Add_Model("Ring"), {{0, 0, 0}, {40, 0, 2}, {40, 10, 0}, {0, 10, 0}}, 400);
    Profile_With_Face(Add_Model("Disc"), {{0, 0, 0}, {25, 0, 0}, {25, 8, 0}, {0, 8, 0}}, 200);
    for (std::int32_t n = 1; n <= 2; ++n) WSP_Model(n).nOpen = 1;
    Name(1, "Ring");
    Name(2, "Disc");
    Make_Frame();
    frame_->resize(1000, 700);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Language_Index = c.language;
        const std::int32_t first = Open_Row(0);
        const std::int32_t second = Open_Row(1);
        ASSERT_EQ(MDI.nMDI, 2);
        Model_Panel* panel1 = Model_Panel_Of(first);
        Model_Panel* panel2 = Model_Panel_Of(second);
        ASSERT_NE(panel1, nullptr);
        ASSERT_NE(panel2, nullptr);
        EXPECT_EQ(Text(panel2, PANEL_COUNT1), "4");
        EXPECT_EQ(Text(panel2, PANEL_VOLUME), "200");
        EXPECT_EQ(Text(panel2, PANEL_SHAPE_BUTTON), c.edit);
        EXPECT_TRUE(panel2->Control(PANEL_CHECK_OPEN)->isVisible());
        EXPECT_FALSE(panel2->Control(PANEL_COUNT2)->isVisible());
        EXPECT_FALSE(panel2->Control(PANEL_LAYER_BUTTON)->isVisible()); // a workspace profile
        shots::Expect_Drawn_Translated(*frame_, std::string("P_") + c.shot, {"Ring", "Disc"});

        QTest::mouseClick(panel2->Button(PANEL_SHAPE_BUTTON), Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_NE(AutoEdit_Open_Dialog(), nullptr);
        EXPECT_EQ(AutoEdit_Open_Dialog()->Doc(), second);

        hooks_.Status_Texts.clear();
        QTest::mouseClick(panel1->Button(PANEL_CLOSE), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(AutoEdit_Open_Dialog(), nullptr);
        ASSERT_EQ(MDI.nMDI, 1);
        EXPECT_EQ(MDI.MDI_Table(1).Index, 2); // Disc's window is left
        ASSERT_FALSE(hooks_.Status_Texts.empty());
        EXPECT_EQ(hooks_.Status_Texts.back(), "");
        EXPECT_EQ(Model_Panel_Of(1), panel2);
        EXPECT_EQ(panel2->Document(), 1);

        QTest::mouseClick(panel2->Button(PANEL_CLOSE), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(MDI.nMDI, 0);
    }
}

// Every change the contour editor makes to the profile brings the document window it draws in to
// the front (restored when it was minimised), so that the user sees the preview: the corner
// buttons, and a cell taken into editing.
TEST_F(Model_Panel_Frame, TheContourEditorsPreviewActivatesItsWindow) {
    Work(2);
    Profile_With_Face(Add_Model("Ring"), {{0, 0, 0}, {40, 0, 2}, {40, 10, 0}, {0, 10, 0}}, 400);
    Profile_With_Face(Add_Model("Disc"), {{0, 0, 0}, {25, 0, 0}, {25, 8, 0}, {0, 8, 0}}, 200);
    for (std::int32_t n = 1; n <= 2; ++n) WSP_Model(n).nOpen = 1;
    Name(1, "Ring");
    Name(2, "Disc");
    Make_Frame();
    frame_->resize(1000, 700);
    const std::int32_t first = Open_Row(0);
    const std::int32_t second = Open_Row(1);
    ASSERT_EQ(MDI.nMDI, 2);
    Model_Panel* panel = Model_Panel_Of(second);
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->Button(PANEL_SHAPE_BUTTON), Qt::LeftButton);
    QCoreApplication::processEvents();
    AutoEdit_Dialog* d = AutoEdit_Open_Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));

    struct Case {
        const char* act;
        bool minimised; // the editor's window minimised before the act
        std::function<void(AutoEdit_Dialog*)> run;
    };
    const auto click_cell = [](AutoEdit_Dialog* e) {
        QTableView* t = e->Table();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                          t->visualRect(t->model()->index(1, AUTOEDIT_COL_Y)).center());
    };
    const Case cases[] = {
        {"Add", false, [](AutoEdit_Dialog* e) { e->Command(AUTOEDIT_ID_ADD); }},
        {"Insert", false, [](AutoEdit_Dialog* e) { e->Command(AUTOEDIT_ID_INSERT); }},
        {"Delete", false, [](AutoEdit_Dialog* e) { e->Command(AUTOEDIT_ID_DELETE); }},
        {"a cell clicked", false, click_cell},
        {"Add, window minimised", true, [](AutoEdit_Dialog* e) { e->Command(AUTOEDIT_ID_ADD); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        d->Table()->Commit_Edit(); // no cell left in edit from the act before
        QCoreApplication::processEvents();
        if (c.minimised) Document_Window_Of(second)->showMinimized();
        QCoreApplication::processEvents();
        frame_->Mdi_Area()->setActiveSubWindow(Document_Window_Of(first));
        QCoreApplication::processEvents();
        ASSERT_EQ(Get_Active_MDI_ID(), first);
        c.run(d);
        QCoreApplication::processEvents();
        EXPECT_EQ(Get_Active_MDI_ID(), second);
        EXPECT_FALSE(Document_Window_Of(second)->isMinimized());
        EXPECT_EQ(AutoEdit_Open_Dialog(), d); // the editor stays open over it
    }
}

// The contour editor is one of the modeless tool dialogs, of which one is open at a time: the
// model panel's "&AutoEdit" closes an open tool dialog (the distance measuring here) first, and a
// tool dialog opened from the Tools menu closes the contour editor.
TEST_F(Model_Panel_Frame, TheContourEditorAndTheToolDialogsCloseEachOther) {
    Work(2);
    Profile_With_Face(Add_Model("Ring"), {{0, 0, 0}, {40, 0, 2}, {40, 10, 0}, {0, 10, 0}}, 400);
    WSP_Model(1).nOpen = 1;
    Name(1, "Ring");
    Make_Frame();
    frame_->resize(1000, 700);
    const std::int32_t doc = Open_Row(0);
    Model_Panel* panel = Model_Panel_Of(doc);
    ASSERT_NE(panel, nullptr);

    Tool_Menu_Command(2850); // Tools, Measuring
    QCoreApplication::processEvents();
    ASSERT_EQ(Modeless_Dialogs[MODELESS_MEASURING].Open, 1);
    QPointer<QWidget> measuring = Modeless_Dialogs[MODELESS_MEASURING].Window;
    ASSERT_FALSE(measuring.isNull());
    QTest::mouseClick(panel->Button(PANEL_SHAPE_BUTTON), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(AutoEdit_Open_Dialog(), nullptr);
    EXPECT_TRUE(measuring.isNull() || !measuring->isVisible());
    EXPECT_EQ(Modeless_Dialogs[MODELESS_MEASURING].Open, 0);

    // "&AutoEdit" again shows the same editor; nothing else closes.
    AutoEdit_Dialog* editor = AutoEdit_Open_Dialog();
    QTest::mouseClick(panel->Button(PANEL_SHAPE_BUTTON), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(AutoEdit_Open_Dialog(), editor);

    Tool_Menu_Command(2850);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AutoEdit_Open_Dialog(), nullptr);
    EXPECT_EQ(AutoEdit_State.Open, 0);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_MEASURING].Open, 1);
    if (QWidget* w = Modeless_Dialogs[MODELESS_MEASURING].Window) w->close();
    QCoreApplication::processEvents();
}

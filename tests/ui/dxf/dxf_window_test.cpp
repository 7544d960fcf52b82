// The DXF import dialog and its DXF window on a small multi-stage drawing: the profiles the import
// makes, the window's record, the click tools, the zoom key, and Insert, Model's road through the
// dialog.
#include "model/dxf/drawing_bodies.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "ui/dxf/dxf_toolbar.h"

#include "files/dxf_open.h"
#include "gl/view_navigation.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/dxf/dxf_profile_roles.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"
#include "ui/dxf/dxf_import_dialog.h"
#include "ui/dxf/dxf_window.h"
#include "ui/dxf/offset_dialog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>

#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Drawing_Writer {
    std::ostringstream out;
    void Pair(int code, const std::string& value) { out << code << "\r\n" << value << "\r\n"; }
    void Pair(int code, double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%.6f", value);
        Pair(code, std::string(text));
    }
    void Line(double x0, double y0, double x1, double y1) {
        Pair(0, "LINE"), Pair(8, "0"), Pair(10, x0), Pair(20, y0), Pair(30, 0.0), Pair(11, x1), Pair(21, y1),
            Pair(31, 0.0);
    }
    void Rectangle(double x0, double y0, double x1, double y1) {
        Line(x0, y0, x1, y0), Line(x1, y0, x1, y1), Line(x1, y1, x0, y1), Line(x0, y1, x0, y0);
    }
    void Arc(double cx, double cy, double r, double a0, double a1) {
        Pair(0, "ARC"), Pair(8, "0"), Pair(10, cx), Pair(20, cy), Pair(30, 0.0), Pair(40, r), Pair(50, a0),
            Pair(51, a1);
    }
    void Circle(double cx, double cy, double r) {
        Pair(0, "CIRCLE"), Pair(8, "0"), Pair(10, cx), Pair(20, cy), Pair(30, 0.0), Pair(40, r);
    }
};

// A forming drawing of two stages: the billet (reference) at the left, then two columns of an upper
// and a lower tool (one with a rounded corner, one a circle), and at the right an open chain of two
// lines and an open arc.
std::string Write_Drawing(const std::string& folder) {
    Drawing_Writer w;
    w.Pair(0, "SECTION"), w.Pair(2, "ENTITIES");
    w.Rectangle(0, 0, 20, 30);
    w.Rectangle(40, 50, 70, 70);
    w.Line(40, -30, 65, -30), w.Arc(65, -25, 5, 270, 360), w.Line(70, -25, 70, -10), w.Line(70, -10, 40, -10),
        w.Line(40, -10, 40, -30);
    w.Circle(105, 60, 10);
    w.Rectangle(90, -30, 120, -10);
    w.Line(140, 0, 160, 0), w.Line(160, 0, 160, 20);
    w.Arc(150, 40, 10, 0, 180);
    w.Pair(0, "ENDSEC"), w.Pair(0, "EOF");
    const std::string path = folder + "/stages.dxf";
    std::ofstream(path, std::ios::binary) << w.out.str();
    return path;
}

struct DXF_Dialog_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    std::string folder;
    std::string path;

    void SetUp() override {
        Test_Application();
        DXF_Free(DXF);
        MDI_Init(MDI);
        Language_Index = 0;
        DXF_Import_Dialog_Install();
        DXF_Toolbar_Sinks_Install();
        folder = (fs::temp_directory_path() / ("quelm_dxf_window_" + std::to_string(::getpid()))).string();
        fs::create_directories(folder);
        path = Write_Drawing(folder);
    }
    void TearDown() override {
        Install_DXF_Import_Dialog(nullptr);
        DXF_Set_Repaint_Sink(nullptr);
        DXF_Set_Offset_Dialog_Sink(nullptr);
        DXF_Free(DXF);
        Clear_Workspace();
        // The bodies an automatic process made, which would keep the next import from offering one.
        PRJ_Free_WPCS(PRJ_WPCS);
        PRJ_Free_UDIE(PRJ_UDIE);
        PRJ_Free_LDIE(PRJ_LDIE);
        MDI_Init(MDI);
        Language_Index = 0;
        fs::remove_all(folder);
    }

    // The DXF import adds to the workspace of a 2-D project.
    static void Two_D_Project() { PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 2; }
    static void Clear_Workspace() {
        WSP_Free_Model(WSP_Model);
        WSP_Free_List(WSP.WSP_List);
        WSP.SelRow = 0;
    }

    void Import() {
        ASSERT_TRUE(Open_DXF_File(path, "R"));
        DXF_Import_Profiles();
    }

    // The profile numbered id, 0 when there is none.
    static int Profile_With_ID(std::int32_t id) {
        for (int i = 1; i <= DXF.nModel; ++i)
            if (DXF.Model(i).Profile.ID == id) return i;
        return 0;
    }

    // The widget point of a world point of the window's view.
    static QPoint Widget_Point(const DXF_Window& w, double x, double y) {
        const double* b = MDI.MDI_Table(w.Record()).View_Box;
        return QPoint(static_cast<int>((x - b[0]) / (b[2] - b[0]) * w.width()),
                      static_cast<int>((b[3] - y) / (b[3] - b[1]) * w.height()));
    }
    static QPoint Centre_Of(const DXF_Window& w, int profile) {
        const double* r = DXF.Model(profile).Range;
        return Widget_Point(w, (r[0] + r[1]) / 2, (r[2] + r[3]) / 2);
    }
};

} // namespace

TEST_F(DXF_Dialog_Test, ImportNumbersTheProfilesLeftToRightAndStagesThem) {
    Import();
    ASSERT_EQ(DXF.nModel, 5);
    // Billet 0, then each column from the top: 1 and 2 at x 40..70, 3 and 4 at x 90..120.
    const std::map<std::int32_t, std::pair<double, double>> where = {
        {0, {0, 30}}, {1, {40, 70}}, {2, {40, -10}}, {3, {95, 70}}, {4, {90, -10}}};
    for (const auto& [id, corner] : where) {
        const int i = Profile_With_ID(id);
        ASSERT_GT(i, 0) << "identifier " << id;
        EXPECT_NEAR(DXF.Model(i).Range[0], corner.first, 1e-6) << "identifier " << id;
        EXPECT_NEAR(DXF.Model(i).Range[3], corner.second, 1e-6) << "identifier " << id;
        EXPECT_GT(DXF.Model(i).T3.nFace, 0);
    }
    EXPECT_EQ(DXF_Tool_Mode_Low(), 1);
    EXPECT_EQ(DXF.nStage_Frame, 2);
    EXPECT_EQ(DXF_Import_Open_Entities(), 3);
}

TEST_F(DXF_Dialog_Test, WindowRecordComesAndGoesWithTheDialogAndClicksRunTheTool) {
    Import();
    MDI_Resize(MDI.MDI_Table, 1); // a document window is already open
    MDI.MDI_Table(1).Kind = MDI_KIND_PROJECT;
    {
        DXF_Import_Dialog dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        DXF_Window& w = *dialog.Window();
        ASSERT_EQ(MDI.nMDI, 2);
        EXPECT_EQ(w.Record(), 2);
        EXPECT_EQ(MDI.MDI_Table(2).Kind, MDI_KIND_DXF);
        // The window fills the dialog less 5 pixels at the sides, 31 at the top, 30 at the bottom.
        EXPECT_EQ(w.geometry(), QRect(5, 31, dialog.width() - 10, dialog.height() - 61));
        EXPECT_EQ(dialog.Toolbar_Strip()->geometry().topRight(), QPoint(dialog.width() - 1, 5));
        // Its context starts from the state the drawing passes expect (a fresh context shades
        // smoothly and blends by replacing); the drawing's own frame sets culling and lights itself.
        w.makeCurrent();
        GLint shading = 0, source = 0, destination = 0;
        GLfloat offset = 0;
        glGetIntegerv(GL_SHADE_MODEL, &shading);
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &offset);
        EXPECT_EQ(shading, GL_FLAT);
        EXPECT_EQ(source, GL_SRC_ALPHA);
        EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
        EXPECT_EQ(offset, 1.0f);
        w.doneCurrent();

        // Numbering from 0: the profile numbered 3 takes 0, those before it move up.
        const int third = Profile_With_ID(3);
        QTest::mouseClick(&w, Qt::LeftButton, {}, Centre_Of(w, third));
        EXPECT_EQ(DXF.Model(third).Profile.ID, 0);
        EXPECT_EQ(DXF.Model(third).Profile.Picked, 1);
        EXPECT_EQ(DXF.Model(Profile_With_ID(1)).Range[0], 0.0); // the billet is now 1
        EXPECT_EQ(DXF_Tool_Mode_High(), 1);

        // A press and release more than 3 pixels apart is no click.
        const int before = DXF.Model(Profile_With_ID(1)).Profile.ID;
        const QPoint at = Centre_Of(w, Profile_With_ID(1));
        QTest::mousePress(&w, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&w, Qt::LeftButton, {}, at + QPoint(4, 0));
        EXPECT_EQ(DXF.Model(Profile_With_ID(1)).Profile.ID, before);

        // Delete: Yes removes the clicked profile.
        DXF_Set_Tool_Mode(5, 0);
        rec.Script_Buttons({IDYES});
        QTest::mouseClick(&w, Qt::LeftButton, {}, Centre_Of(w, Profile_With_ID(4)));
        EXPECT_EQ(DXF.nModel, 4);
        ASSERT_FALSE(rec.Boxes.empty());
        EXPECT_EQ(rec.Boxes.back().Text, "Are you sure you want to delete 'ID = 4' ?");

        // Offset: a click opens the offset dialog for the profile; its OK stores the value.
        DXF_Set_Tool_Mode(6, 0);
        const int billet = Profile_With_ID(1);
        QTimer::singleShot(0, [] {
            auto* offset = qobject_cast<DXF_Offset_Dialog*>(QApplication::activeModalWidget());
            if (offset == nullptr) return;
            offset->Value_Edit()->setText("1.5");
            offset->OK_Button()->click();
        });
        QTest::mouseClick(&w, Qt::LeftButton, {}, Centre_Of(w, billet));
        EXPECT_EQ(DXF.Model(billet).Profile.Offset, 1.5);

        // Ctrl+E goes through the tool bar's "Zoom Extents", which fits the view again.
        double* box = MDI.MDI_Table(w.Record()).View_Box;
        const std::vector<double> fitted(box, box + 4);
        for (int k = 0; k < 4; ++k) box[k] += 1000;
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QTest::qWait(20);
        EXPECT_EQ(std::vector<double>(box, box + 4), fitted);

        // Ctrl+E and Ctrl+F send "Zoom Extents" to the tool bar.
        std::vector<int> sent;
        w.Set_Command_Sink([&sent](int command) { sent.push_back(command); });
        QTest::keyClick(&w, Qt::Key_E, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(&w, Qt::Key_E);
        EXPECT_EQ(sent, (std::vector<int>{-118, -118}));
    }
    EXPECT_EQ(MDI.nMDI, 1);
    EXPECT_EQ(MDI.MDI_Table(1).Kind, MDI_KIND_PROJECT);
}

namespace {

// A left-button drag from one widget point to another, as the window sees it.
void Drag(DXF_Window& w, QPoint from, QPoint to) {
    auto send = [&w](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

TEST_F(DXF_Dialog_Test, DragsPanAndZoomTheView) {
    Import();
    const std::int32_t saved_mouse = Select.Mouse;
    DXF_Set_Tool_Mode(0, 0); // no click tool: a drag must not pick
    DXF_Import_Dialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    DXF_Window& w = *dialog.Window();
    double* b = MDI.MDI_Table(w.Record()).View_Box;
    auto set_mode = [](std::int16_t mode) {
        Select.Mouse = static_cast<std::int32_t>(static_cast<std::uint32_t>(mode) << 16);
    };

    // Pan: the drawing follows the pointer, so the box moves the other way by the same pixels.
    set_mode(SELECT_MOUSE_PAN);
    const std::vector<double> before(b, b + 4);
    const double pixel = (b[3] - b[1]) / w.height();
    Drag(w, QPoint(100, 100), QPoint(150, 80));
    EXPECT_NEAR(b[0], before[0] - 50 * pixel, 1e-9);
    EXPECT_NEAR(b[2], before[2] - 50 * pixel, 1e-9);
    EXPECT_NEAR(b[1], before[1] - 20 * pixel, 1e-9);
    EXPECT_NEAR(b[3], before[3] - 20 * pixel, 1e-9);

    // Dynamic zoom: dragging up shrinks the box about its centre.
    set_mode(SELECT_MOUSE_ZOOM_DRAG);
    const double cx = (b[0] + b[2]) / 2, cy = (b[1] + b[3]) / 2, height = b[3] - b[1];
    Drag(w, QPoint(100, 200), QPoint(100, 150));
    EXPECT_NEAR((b[0] + b[2]) / 2, cx, 1e-9);
    EXPECT_NEAR((b[1] + b[3]) / 2, cy, 1e-9);
    EXPECT_LT(b[3] - b[1], height);

    // Zoom window on the billet (0..20 x 0..30): its centre becomes the view's, the whole of it shows
    // and the box keeps the window's shape.
    set_mode(SELECT_MOUSE_ZOOM_RECT);
    // The rectangle's corners lie on whole pixels of the view before the zoom.
    const double tolerance = (b[3] - b[1]) / w.height();
    Drag(w, Widget_Point(w, 0, 30), Widget_Point(w, 20, 0));
    EXPECT_NEAR((b[0] + b[2]) / 2, 10, tolerance);
    EXPECT_NEAR((b[1] + b[3]) / 2, 15, tolerance);
    EXPECT_LE(b[0], tolerance);
    EXPECT_GE(b[2], 20 - tolerance);
    EXPECT_LE(b[1], tolerance);
    EXPECT_GE(b[3], 30 - tolerance);
    EXPECT_NEAR((b[2] - b[0]) / (b[3] - b[1]), static_cast<double>(w.width()) / w.height(), 1e-9);
    EXPECT_LT(b[3] - b[1], 40); // and it did zoom in
    Select.Mouse = saved_mouse;
}

TEST_F(DXF_Dialog_Test, InsertModelShowsTheDialogAndAddsTheProfilesToTheWorkspace) {
    Two_D_Project();
    bool shown = false;
    std::map<std::int32_t, std::int32_t> words;
    QTimer::singleShot(0, [&shown, &words] {
        auto* dialog = qobject_cast<DXF_Import_Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown = dialog->Window()->isVisible();
        dialog->OK_Button()->click();
        // The profiles as OK left them, before the import takes them over.
        for (std::int32_t id = 0; id <= 4; ++id) words[id] = DXF_Profile_Role_Word(Profile_With_ID(id));
    });
    rec.Script_Buttons({IDNO}); // no automatic process
    EXPECT_TRUE(DXF_Import_File(path));
    EXPECT_TRUE(shown);
    // Without the frame's window opener each body's window says it cannot open; the last box is the
    // offer of the automatic process.
    ASSERT_FALSE(rec.Boxes.empty());
    EXPECT_EQ(rec.Boxes.back().Text, "Do you want to make overall process automatically?");
    EXPECT_EQ(MDI.nMDI, 0);
    ASSERT_EQ(WSP.nModel, 5);
    EXPECT_EQ(WSP_Model(1).Name.View(), "MODL00_stages.dxf");
    EXPECT_EQ(WSP.WSP_List.Note(5).View(), "DXF File");
    EXPECT_EQ(DXF.nModel, 0);
    // OK worked out every profile's stage and place in it: the billet is the reference of stage 1.
    const std::map<std::int32_t, std::pair<int, int>> roles = {
        {0, {1, -1}}, {1, {1, 1}}, {2, {1, 2}}, {3, {2, 1}}, {4, {2, 2}}};
    for (const auto& [id, role] : roles) {
        const std::int32_t word = words[id];
        EXPECT_EQ(static_cast<std::int16_t>(word & 0xFFFF), role.first) << "identifier " << id;
        EXPECT_EQ(static_cast<std::int16_t>(word >> 16), role.second) << "identifier " << id;
    }

    // A file that cannot be read is reported by the reader; the dialog then opens on an empty drawing
    // and its OK imports nothing. The timer looks for the dialog until it is open.
    rec.Clear();
    bool empty_shown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&look, &empty_shown] {
        auto* dialog = qobject_cast<DXF_Import_Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        look.stop();
        empty_shown = DXF.nModel == 0 && dialog->Window()->isVisible();
        dialog->OK_Button()->click();
    });
    look.start(0);
    EXPECT_FALSE(DXF_Import_File(folder + "/missing.dxf"));
    look.stop();
    EXPECT_TRUE(empty_shown);
    EXPECT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(DXF.nModel, 0);
    EXPECT_EQ(WSP.nModel, 5);
}

// In each of the five languages the dialog's texts are drawn with real glyphs and its drawing shows
// the profiles; so does it for drawings of bulges, mirrored and nested blocks and an open chain. The
// pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
// Each stage is named under its box, in the user's language: the label's letters start below the
// box's lower edge, where the die that sits on it is not, and end inside the view, not cut by it.
TEST_F(DXF_Dialog_Test, StageLabelsStandUnderTheirBoxesInsideTheView) {
    const struct {
        std::int32_t Language;
        const char* Stage1;
        const char* Stage2;
    } cases[] = {{LANGUAGE_ENGLISH, "stage1", "stage2"},
                 {LANGUAGE_KOREAN, "1단", "2단"},
                 {LANGUAGE_CHINESE_TRADITIONAL, "1工步", "2工步"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stage1);
        Language_Index = c.Language;
        Import();
        ASSERT_EQ(DXF.nStage_Frame, 2);
        DXF_Import_Dialog dialog;
        dialog.resize(900, 560);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        DXF_Window& w = *dialog.Window();
        const std::vector<shots::View_Text> texts = shots::View_Texts(w);
        for (int s = 1; s <= 2; ++s) {
            const QString name = QString::fromUtf8(s == 1 ? c.Stage1 : c.Stage2);
            const auto label = std::find_if(texts.begin(), texts.end(),
                                            [&](const shots::View_Text& t) { return t.Text == name; });
            ASSERT_NE(label, texts.end()) << name.toStdString();
            EXPECT_TRUE(label->Valid);
            const double* frame = DXF.Stage_Frame(s).Frame;
            const QPoint corner = Widget_Point(w, frame[0], frame[2]);
            EXPECT_GE(label->Box.top(), corner.y()) << "the label lies over its stage's box";
            // The letters' feet (a third of their height below the baseline) stay in the view.
            EXPECT_LE(label->Box.bottom() + label->Box.height() / 3, w.height()) << "cut at the lower edge";
            EXPECT_NEAR(label->Box.left(), corner.x(), 3.0);
        }
    }
}

TEST_F(DXF_Dialog_Test, EveryLanguageAndDrawingIsDrawn) {
    auto check = [](DXF_Import_Dialog& dialog, const QString& name) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(100);
        const QImage picture = dialog.grab().toImage();
        const QRect drawing(dialog.Window()->mapTo(&dialog, QPoint(0, 0)), dialog.Window()->size());
        EXPECT_TRUE(shots::Painted(picture, drawing)) << name.toStdString() << ": an empty drawing";
        // Its OK and Cancel read in English in Chinese and Japanese.
        shots::Expect_Drawn_Translated(dialog, name, {"OK", "Cancel"});
    };
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Import();
        DXF_Import_Dialog dialog;
        dialog.resize(900, 560);
        dialog.show();
        check(dialog, QString("dxf_import_%1").arg(l.Tag));
    }
    Language_Index = 0;
    for (const char* fixture : {"lwpolyline_bulges", "mirrored_insert", "nested_inserts", "open_chain"}) {
        path = std::string(QUELM_TESTDATA) + "/dxf/" + fixture + ".dxf";
        ASSERT_TRUE(fs::exists(path)) << path;
        Import();
        DXF_Import_Dialog dialog;
        dialog.resize(700, 500);
        dialog.show();
        check(dialog, QString::fromLatin1(fixture));
    }
}

namespace {

// A wheel turn at a widget point, in eighths of a degree (120 a notch, positive away from the user).
void Wheel(DXF_Window& w, QPoint at, int delta) {
    QWheelEvent event(QPointF(at), QPointF(w.mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &event);
}

} // namespace

// The offer of the automatic process after the import is made in the interface language.
TEST_F(DXF_Dialog_Test, TheAutomaticProcessIsOfferedInTheInterfaceLanguage) {
    Language_Index = LANGUAGE_JAPANESE;
    Two_D_Project();
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<DXF_Import_Dialog*>(QApplication::activeModalWidget()))
            dialog->OK_Button()->click();
    });
    rec.Script_Buttons({IDNO});
    EXPECT_TRUE(DXF_Import_File(path));
    Language_Index = LANGUAGE_ENGLISH;
    ASSERT_FALSE(rec.Boxes.empty());
    EXPECT_EQ(rec.Boxes.back().Text, "全工程を自動的に作成しますか?");
    EXPECT_EQ(WSP.nModel, 5);
}

TEST_F(DXF_Dialog_Test, OKLaysOutAndNamesTheProfilesAfterTheFile) {
    const std::string part = folder + "/part.dxf";
    fs::copy_file(path, part);
    struct Seen {
        QString Count, Label, Caption, OK;
        std::string Status; // the frame's status line while the dialog is open
    } seen;
    // Per language the dialog's texts and the status line that says what ID 0 becomes.
    struct Case {
        std::int32_t language;
        const char *label, *caption, *ok, *status, *added;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Open Segments/Arcs:", "DXF Import...", "&OK",
         "ID 0 is the workpiece: click the workpiece first, then the dies.",
         "5 models added to the workspace"},
        // The dialog's own controls read in English in Chinese and Japanese.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Open Segments/Arcs:", "DXF Import...", "&OK",
         "ID 0 为工件：请先单击工件，再单击模具。", "已将 5 个模型添加到工作区"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Open Segments/Arcs:", "DXF Import...", "&OK",
         "ID 0 為工件：請先點選工件，再點選模具。", "已將 5 個模型加入工作區"},
        {LANGUAGE_JAPANESE, "Open Segments/Arcs:", "DXF Import...", "&OK",
         "ID 0 が素材になります：先に素材を、次に金型をクリックしてください。",
         "5 個のモデルを作業領域に追加しました"},
        {LANGUAGE_KOREAN, "열린 세그먼트/원호:", "DXF 불러오기", "확인(&O)",
         "ID 0이 소재가 됩니다: 먼저 소재를, 다음에 금형을 클릭하십시오.",
         "5개의 모델을 작업 영역에 추가했습니다"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        seen = {};
        QTimer::singleShot(0, [this, &seen] {
            auto* dialog = qobject_cast<DXF_Import_Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            seen = {dialog->Count_Label()->text(), dialog->Open_Label()->text(), dialog->windowTitle(),
                    dialog->OK_Button()->text(), rec.Status_Texts.empty() ? "" : rec.Status_Texts.back()};
            dialog->OK_Button()->click();
        });
        rec.Clear();
        Clear_Workspace();
        Two_D_Project();
        rec.Script_Buttons({IDNO}); // no automatic process
        EXPECT_TRUE(DXF_Import_File(part));
        EXPECT_EQ(seen.Count, "3"); // two open lines and an open arc
        EXPECT_EQ(seen.Label, QString::fromUtf8(c.label));
        EXPECT_EQ(seen.Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(seen.OK, QString::fromUtf8(c.ok));
        EXPECT_EQ(seen.Status, c.status);
        // Closed, the dialog clears the status line; the import then tells what it added.
        const std::vector<std::string>& texts = rec.Status_Texts;
        const auto hint = std::find(texts.begin(), texts.end(), std::string(c.status));
        ASSERT_NE(hint, texts.end());
        ASSERT_NE(hint + 1, texts.end());
        EXPECT_EQ(*(hint + 1), "");
        EXPECT_EQ(texts.back(), c.added);
    }
    Language_Index = 0;
    // The bodies come in the order of the identifiers.
    ASSERT_EQ(WSP.nModel, 5);
    for (std::int32_t id = 0; id <= 4; ++id) {
        const Model& m = WSP_Model(id + 1);
        EXPECT_EQ(std::string(m.Name.View()), "MODL0" + std::to_string(id) + "_part.dxf");
        EXPECT_EQ(m.Kind, MODEL_KIND_2D);
        EXPECT_EQ(m.Name_Flag, 1);
    }
    // The billet lies apart from the first stage: it goes to the origin by its own corner.
    EXPECT_NEAR(WSP_Model(1).Range[0], 0, 1e-9);
    EXPECT_NEAR(WSP_Model(1).Range[2], 0, 1e-9);
    EXPECT_NEAR(WSP_Model(2).Range[0], 0, 1e-9);
}

TEST_F(DXF_Dialog_Test, CancelLeavesTheProfilesAsTheyWere) {
    Import();
    const double xmin = DXF.Model(1).Range[0];
    // A workspace row remembered before the import is selected again when the dialog closes.
    WSP_List_Append_Row("body", 30, 1, "", "");
    WSP_List_Append_Row("steel", 50, 1, "", "");
    WSP.SelRow = 2;
    DXF_Import_Dialog dialog;
    dialog.Set_File_Name("part.dxf");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    rec.Clear();
    dialog.Cancel_Button()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(DXF.Model(1).Range[0], xmin);
    EXPECT_EQ(std::string(DXF.Model(1).Name.View()), "");
    ASSERT_FALSE(rec.Status_Texts.empty());
    EXPECT_EQ(rec.Status_Texts.back(), "");
    EXPECT_EQ(WSP.SelRow, 0) << "the remembered row was not selected again";
}

TEST_F(DXF_Dialog_Test, WheelZoomsAndKeysPressedDuringTheWheelTimerArrive) {
    Import();
    DXF_Import_Dialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    DXF_Window& w = *dialog.Window();
    std::vector<int> sent;
    w.Set_Command_Sink([&sent](int command) { sent.push_back(command); });
    const double* b = MDI.MDI_Table(w.Record()).View_Box;
    const QPoint centre(w.width() / 2, w.height() / 2);

    // Half a notch does nothing; the second half makes a notch forward, which zooms in.
    const double width = b[2] - b[0];
    Wheel(w, centre, 60);
    EXPECT_EQ(b[2] - b[0], width);
    EXPECT_FALSE(w.Wheel_Timer().isActive());
    Wheel(w, centre, 60);
    EXPECT_LT(b[2] - b[0], width);
    EXPECT_TRUE(w.Wheel_Timer().isActive());
    EXPECT_NE(Mouse_Drag.Wheel_Marker, 0);

    // A key pressed while the timer runs is handled at once, and the timer still ends the wheel.
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(sent, (std::vector<int>{-118}));
    EXPECT_TRUE(w.Wheel_Timer().isActive());
    QTest::qWait(450);
    EXPECT_FALSE(w.Wheel_Timer().isActive());
    EXPECT_EQ(Mouse_Drag.Wheel_Marker, 0);

    // Turned back, it zooms out again.
    const double zoomed = b[2] - b[0];
    Wheel(w, centre, -120);
    EXPECT_GT(b[2] - b[0], zoomed);
}

namespace {

// A drag of one button with modifiers held from one widget point to another, in three moves.
void Drag_With(DXF_Window& w, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from,
               QPoint to) {
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(w.mapToGlobal(at)), b, held, modifiers);
        QApplication::sendEvent(&w, &event);
    };
    send(QEvent::MouseButtonPress, from, button, button);
    for (int k = 1; k <= 3; ++k) send(QEvent::MouseMove, from + (to - from) * k / 3, Qt::NoButton, button);
    send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
}

} // namespace

// With no mouse mode standing, the keys and buttons choose the gesture as in every document window:
// Shift+left and the middle button pan, Ctrl+left orbits, each leaving its mode standing; a plain left
// drag does nothing; a still right click opens nothing.
TEST_F(DXF_Dialog_Test, PressesGoThroughTheViewGestures) {
    Import();
    const std::int32_t saved_mouse = Select.Mouse;
    DXF_Set_Tool_Mode(0, 0);
    DXF_Import_Dialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    DXF_Window& w = *dialog.Window();
    Window_View& v = MDI.MDI_Table(w.Record());
    const double pixel = (v.View_Box[3] - v.View_Box[1]) / w.height();
    auto box = [&v] { return std::vector<double>(v.View_Box, v.View_Box + 4); };
    auto matrix = [&v] { return std::vector<double>(v.View_Matrix, v.View_Matrix + 16); };

    const struct {
        const char* Name;
        Qt::MouseButton Button;
        Qt::KeyboardModifiers Modifiers;
        QPoint Move; // pointer travel in widget pixels
        bool Pans;   // the box follows the pointer
        bool Orbits; // the view matrix turns
        std::int16_t Mode_After;
    } cases[] = {
        {"plain left", Qt::LeftButton, Qt::NoModifier, {60, 0}, false, false, 0},
        {"shift left", Qt::LeftButton, Qt::ShiftModifier, {60, -30}, true, false, 1},
        {"middle", Qt::MiddleButton, Qt::NoModifier, {-45, 15}, true, false, 1},
        {"ctrl left", Qt::LeftButton, Qt::ControlModifier, {0, 60}, false, true, 3},
    };
    for (const auto& c : cases) {
        Select.Mouse = 0;
        const std::vector<double> b0 = box(), m0 = matrix();
        Drag_With(w, c.Button, c.Modifiers, QPoint(100, 100), QPoint(100, 100) + c.Move);
        const std::vector<double> b1 = box();
        if (c.Pans) {
            EXPECT_NEAR(b1[0], b0[0] - c.Move.x() * pixel, 1e-9) << c.Name;
            EXPECT_NEAR(b1[1], b0[1] + c.Move.y() * pixel, 1e-9) << c.Name;
        } else {
            EXPECT_EQ(b1, b0) << c.Name;
        }
        EXPECT_EQ(matrix() != m0, c.Orbits) << c.Name;
        EXPECT_EQ(Mouse_Gesture(), 0) << c.Name;
        EXPECT_EQ(Mouse_Mode(), c.Mode_After) << c.Name;
        // Each drag brought its own frame.
        EXPECT_EQ(View_Quick_Redraw_Window(), 0) << c.Name;
    }

    // A still right click: no menu for the DXF window, nothing moves.
    Select.Mouse = 0;
    const std::vector<double> b0 = box();
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(120, 120));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(box(), b0);
    Select.Mouse = saved_mouse;
}

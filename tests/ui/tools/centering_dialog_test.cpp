// The centering tool in the frame: command 2820 opens it on the stage window, picks arrive through
// the pick handler, Preview moves the models on screen, and the close box puts the project's
// positions back as Cancel does; Enter keeps them.
#include "app/program_wiring.h"
#include "platform/hook_registry.h"
#include "tests/app/frame_fixture.h"
#include "tests/shots.h"
#include "tests/ui/tools/application_font_back.h"

#include "app/document_windows.h"
#include "app/message_loop.h"
#include "app/tool_commands.h"
#include "model/module_init.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/tools/centering_tool.h"
#include "model/tools/pick_handlers.h"
#include "tests/mesh/mixed_cube_fixture.h"
#include "ui/tools/centering_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

namespace {

Model Box(const mixed_cube::P3& lo, const mixed_cube::P3& hi) {
    Model m = mixed_cube::Cube();
    for (int i = 1; i <= m.V3.nXYZ; ++i)
        for (int j = 0; j < 3; ++j) {
            double& v = m.V3.XYZ(3 * i - 2 + j);
            v = lo[j] + v * (hi[j] - lo[j]);
        }
    WSP_Range(m);
    return m;
}

class Centering_Frame : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Program_Window_Wiring_Install();
        Init_Modules(1);
        Tool_Init(Tool);
        Select = Select_Module{};
        Centering_Pick = Centering_Pick_Record{};
        saved_language_ = Language_Index;
    }
    void TearDown() override {
        if (Centering_Dialog* d = Centering_Dialog_Current()) d->Command(IDCANCEL);
        QCoreApplication::processEvents();
        Language_Index = saved_language_;
        Hook_Registrations_Empty();
        Frame_Fixture::TearDown();
        Tool_Init(Tool);
        Select = Select_Module{};
        Centering_Pick = Centering_Pick_Record{};
        Init_Modules(1);
    }
    // Stage 1 in a pre-processing window: a workpiece box x 2..6, y 1..3, z 0..2 and an upper die
    // above it; the project holds the same models.
    void Open_Stage() {
        PRE_Resize_Model1(PRE.WPCS, 1);
        PRE_Resize_Model2(PRE.UDIE, 1);
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ_Resize_UDIE(PRJ.UDIE, 1);
        PRE.WPCS(1) = PRJ.WPCS(1) = Box({2, 1, 0}, {6, 3, 2});
        PRE.UDIE(1) = PRJ.UDIE(1) = Box({3, 4, 0}, {5, 5, 2});
        PRE_Resize_PROC(PRE.PROC, 1);
        PROC& stage = PRE.PROC(1);
        PRE_Resize_Models(stage.Models, 2);
        stage.nMODL = 2;
        stage.Models(1).Kind = 30, stage.Models(1).Index = 1;
        stage.Models(2).Kind = 34, stage.Models(2).Index = 1;
        Make_Frame();
        const std::int32_t id =
            Open_Document(MDI_KIND_PREPROCESSING, QRect(0, 0, 400, 300), "PRE Window: Stage1");
        Window_View& v = MDI.MDI_Table(id);
        v.Index = 1;
        stage.iMDI = id;
        stage.hMDI = v.hWnd;
        id_ = id;
        Document_Window* window = Document_Window_Of(id);
        ASSERT_NE(window, nullptr) << "the stage window did not open";
        view_ = window->View();
    }
    QImage View_Image() {
        QCoreApplication::processEvents();
        return view_->grabFramebuffer();
    }
    // A node of workpiece 1 picked in the stage window, as the pick dispatch hands it on.
    void Pick(std::int32_t node) {
        std::int32_t window = id_, wp = 1, ud = 0, ld = 0, spare = 0, n = node;
        Centering_Tool_Pick(window, wp, ud, ld, spare, n);
    }

    Document_View* view_ = nullptr;
    std::int32_t id_ = 0;
    std::int32_t saved_language_ = 0;
};

TEST_F(Centering_Frame, CommandOpensItPicksPreviewAndTheCloseBoxCancels) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    Tool_Menu_Command(2820);
    Centering_Dialog* dialog = Centering_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Tool.Centering_State.Open, 1);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_CENTERING].Open, 1);
    EXPECT_EQ(Centering_Pick.Window_ID, id_);
    // The first opening: "Center to Origin" with the centre of both models ready.
    EXPECT_EQ(dialog->Mode_List()->currentIndex(), 0);
    EXPECT_EQ(dialog->Mode_List()->currentText(), "Center to Origin");
    EXPECT_FALSE(dialog->Button(Centering_Dialog::ID_OK)->isEnabled());
    EXPECT_TRUE(dialog->Button(Centering_Dialog::ID_CANCEL)->isEnabled());
    EXPECT_TRUE(dialog->Button(Centering_Dialog::ID_PREVIEW)->isEnabled());
    EXPECT_FALSE(dialog->Button(Centering_Dialog::ID_UNDO)->isEnabled());
    Tool_Menu_Command(2820);
    EXPECT_EQ(Centering_Dialog_Current(), dialog);

    // Axis to Y from two picked nodes of the workpiece.
    dialog->Mode_List()->setCurrentIndex(1);
    EXPECT_EQ(Centering_Pick.Mode, CENTERING_AXIS_TO_Y);
    EXPECT_EQ(Select.Pick_Tool, 6);
    EXPECT_FALSE(dialog->Button(Centering_Dialog::ID_PREVIEW)->isEnabled());
    const QImage before = View_Image();
    Pick(1);
    Pick(2);
    ASSERT_TRUE(dialog->Button(Centering_Dialog::ID_PREVIEW)->isEnabled());
    dialog->Button(Centering_Dialog::ID_PREVIEW)->click();
    EXPECT_TRUE(dialog->Button(Centering_Dialog::ID_UNDO)->isEnabled());
    EXPECT_TRUE(dialog->Button(Centering_Dialog::ID_APPLY)->isEnabled());
    EXPECT_FALSE(dialog->Button(Centering_Dialog::ID_PREVIEW)->isEnabled());
    // Node 1 (2, 1, 0) to (0, 1, 0), the edge to node 2 onto +Y.
    EXPECT_NEAR(PRE.WPCS(1).V3.XYZ(1), 0.0, 1e-9);
    EXPECT_NEAR(PRE.WPCS(1).V3.XYZ(5), 1.0 + 4.0, 1e-9);
    EXPECT_DOUBLE_EQ(PRJ.WPCS(1).V3.XYZ(1), 2.0);
    EXPECT_NE(View_Image(), before);

    // The close box: the previews go, the project's positions are back on screen.
    dialog->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Centering_Dialog_Current(), nullptr);
    EXPECT_EQ(Tool.Centering_State.Open, 0);
    EXPECT_EQ(Modeless_Dialogs[MODELESS_CENTERING].Open, 0);
    EXPECT_EQ(Select.Pick_Tool, 0);
    EXPECT_DOUBLE_EQ(PRE.WPCS(1).V3.XYZ(1), 2.0);
    EXPECT_EQ(View_Image(), before);

    // The next opening selects the last mode.
    Tool_Menu_Command(2820);
    dialog = Centering_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Mode_List()->currentIndex(), 1);
}

// Enter is OK: a preview reaches the project; Undo first returns it.
TEST_F(Centering_Frame, UndoThenEnterKeepsTheProject) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    Tool_Menu_Command(2820);
    Centering_Dialog* dialog = Centering_Dialog_Current();
    ASSERT_NE(dialog, nullptr);
    dialog->Button(Centering_Dialog::ID_PREVIEW)->click();
    EXPECT_NEAR(PRE.WPCS(1).Range[0], -2.0, 1e-12); // centre (4, 3, 1)
    dialog->Button(Centering_Dialog::ID_UNDO)->click();
    EXPECT_NEAR(PRE.WPCS(1).Range[0], 2.0, 1e-12);
    EXPECT_TRUE(dialog->Button(Centering_Dialog::ID_PREVIEW)->isEnabled());
    dialog->Button(Centering_Dialog::ID_PREVIEW)->click();
    QTest::keyClick(dialog, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Centering_Dialog_Current(), nullptr);
    EXPECT_NEAR(PRJ.WPCS(1).Range[0], -2.0, 1e-12);
    EXPECT_NEAR(PRJ.UDIE(1).Range[2], 1.0, 1e-12);
}

// The dialog's own words, which read in English in every language but Korean.
const QStringList CENTERING_ENGLISH_WORDS = {"Centering", "Cancel", "Apply", "Preview", "Undo",
                                             "Center",    "Origin", "Axis",  "Plane"};

// In each of the five languages the dialog's texts are drawn with real glyphs, in English in both
// Chinese and Japanese and in Korean in Korean, and each mode shows a picture of its own; the pictures
// are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Centering_Frame, EveryLanguageAndModeIsDrawn) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    for (const shots::Language& l : shots::LANGUAGES) {
        SCOPED_TRACE(l.Tag);
        Language_Index = l.Index;
        Tool_Menu_Command(2820);
        Centering_Dialog* dialog = Centering_Dialog_Current();
        ASSERT_NE(dialog, nullptr);
        const bool korean = l.Index == LANGUAGE_KOREAN;
        EXPECT_EQ(dialog->windowTitle(), korean ? QString::fromUtf8("센터링") : QString("Centering"));
        EXPECT_EQ(dialog->Button(Centering_Dialog::ID_PREVIEW)->text(),
                  korean ? QString::fromUtf8("미리보기(&P)") : QString("&Preview"));
        EXPECT_EQ(dialog->Button(Centering_Dialog::ID_CANCEL)->text(),
                  korean ? QString::fromUtf8("취소(&C)") : QString("&Cancel"));
        EXPECT_EQ(dialog->Mode_List()->itemText(2),
                  korean ? QString::fromUtf8("면을 XY-면으로") : QString("Plane to XY-Plane"));
        std::vector<QImage> pictures;
        for (int mode = 0; mode < 3; ++mode) {
            dialog->Mode_List()->setCurrentIndex(mode);
            QCoreApplication::processEvents();
            ASSERT_FALSE(dialog->Picture()->pixmap().isNull());
            pictures.push_back(dialog->Picture()->pixmap().toImage());
            shots::Expect_Drawn_Translated(*dialog, QString("centering_%1_mode%2").arg(l.Tag).arg(mode + 1),
                                           korean ? QStringList{} : CENTERING_ENGLISH_WORDS);
        }
        EXPECT_NE(pictures[0], pictures[1]);
        EXPECT_NE(pictures[1], pictures[2]);
        EXPECT_NE(pictures[0], pictures[2]);
        dialog->Command(IDCANCEL);
        QCoreApplication::processEvents();
    }
}

// In the Latin font and in the wider Japanese one (what a Japanese locale gets) every text stands whole.
TEST_F(Centering_Frame, EveryTextStandsWholeInEitherFont) {
    ASSERT_NO_FATAL_FAILURE(Open_Stage());
    const Application_Font_Back back;
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        ASSERT_TRUE(shots::Use_Font_Language(c, back.Font())) << c.Font << " is installed";
        Tool_Menu_Command(2820);
        Centering_Dialog* dialog = Centering_Dialog_Current();
        ASSERT_NE(dialog, nullptr);
        QCoreApplication::processEvents();
        shots::Expect_Drawn_Translated(*dialog, QString("centering_font_%1").arg(c.Tag),
                                       CENTERING_ENGLISH_WORDS);
        dialog->Command(IDCANCEL);
        QCoreApplication::processEvents();
    }
}

} // namespace

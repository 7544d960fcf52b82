// The 2-D to 3-D conversion dialog of Tools, 2D3D Conversion: its texts in English and Korean, the
// names it proposes and derives from the chosen 2-D result, the entries Run refuses (each naming its
// field, nothing stored), Run without edits keeping the stored values exactly and starting the
// conversion, and Close storing nothing.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/language_cases.h"
#include "tests/ui/tools/application_font_back.h"

#include "base/message_box.h"
#include "files/project_save.h"
#include "model/post_view/t3d_files.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/qt/qt_hooks.h"
#include "platform/qt/window_keys.h"
#include "platform/recorder.h"
#include "ui/tools/t3d_convert_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test gets a fresh fixture object, and the member initialisers copy the global records
// before SetUp overwrites them. That lets each test change the globals freely, as TearDown writes
// the copies back.
struct T3D_Convert_Dialog_Test : ::testing::Test {
    // Message boxes raised by the dialog are collected in Boxes instead of waiting on screen for a
    // click, so a test can read their text and owner afterwards.
    Scoped_Hook_Recorder rec;
    T3D_Files_Record saved_files = T3D_Files;
    File_Name_Entry saved_result = File_Names.Table[PROJECT_OPEN_TABLE][PROJECT_RESULT_ENTRY];
    std::int32_t saved_type = PRJ.Info.Type;
    std::int32_t saved_h = Menu_Height, saved_w = Dialog_Placement.W;
    // Each file request the dialog makes is kept here in order, while answer is the path handed
    // back to it. An empty answer plays the part of a cancelled choice.
    std::vector<T3D_File_Request> asked;
    std::string answer;

    // Prepares an open 2-D result, disk.q2dsrf in /work/c/, together with a default conversion
    // record. The names expected by the tests below are derived from these values, so changing
    // them here changes those results too.
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        // The dialog's size and the picture's place are computed from this height and the width 88
        // below, so both are fixed to make the expected pixel numbers constant.
        Menu_Height = 21;
        Dialog_Placement.W = 88;
        T3D_Files = T3D_Files_Record();
        File_Name_Entry& result = File_Names.Table[PROJECT_OPEN_TABLE][PROJECT_RESULT_ENTRY];
        result.Name.Set("disk.q2dsrf");
        result.Folder.Set("/work/c/");
        // The dialog proposes file names for type 2; a later test sets 3 and expects the name and
        // path fields to stay empty.
        PRJ.Info.Type = 2;
    }
    // Restores the globals from the copies taken at construction. The language has no saved copy
    // and goes back to English, since several tests leave it at the last one they tried.
    void TearDown() override {
        T3D_Files = saved_files;
        File_Names.Table[PROJECT_OPEN_TABLE][PROJECT_RESULT_ENTRY] = saved_result;
        PRJ.Info.Type = saved_type;
        Menu_Height = saved_h;
        Dialog_Placement.W = saved_w;
        Language_Index = LANGUAGE_ENGLISH;
    }
    // The returned function stands in for the file dialog. It reads answer when it is called, so a
    // test may change the answer after the dialog is built. It holds this fixture's pointer, so
    // the dialog must not outlive the test body.
    T3D_File_Chooser Chooser() {
        return [this](const T3D_File_Request& r) {
            asked.push_back(r);
            return answer;
        };
    }
    // Joins the recorded texts, one per line, so that a failed count of boxes shows what was said.
    std::string Boxes() const {
        std::string all;
        for (const Recorded_Message_Box& b : rec.Boxes) all += b.Text + "\n";
        return all;
    }
};

// The labels' words, which the dialog keeps in English in Chinese and Japanese.
const QStringList LABELS_KEPT = {"Name", "Path", "Segments", "Angle"};

// Builds one dialog per language and gathers its texts in the order of the expected list. The bare
// indices 1 and 9 must give the plain English texts, including the caption without the leading
// blank.
TEST_F(T3D_Convert_Dialog_Test, TextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char* shot;               // the picture's name, or null for none
        std::vector<std::string> texts; // caption, groups, labels, buttons
    };
    // In Qt texts a doubled ampersand is drawn as a single one, while a single ampersand marks the
    // next letter as the shortcut key. The comparison is made on the raw strings, so both must be
    // written as stored.
    const std::vector<std::string> english = {"Convert 2D to 3D...",
                                              "2D File Information",
                                              "3D File Information",
                                              "Segments && Angle",
                                              " Name",
                                              " Path",
                                              " Segments",
                                              " Angle",
                                              "&Run",
                                              "&Close"};
    std::vector<std::string> resource = english;
    resource[0] = " Convert 2D to 3D...";
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "t3d_convert_dialog_en.png", english},
        // Chinese and Japanese keep the dialog's own English texts, its caption with one blank before.
        {LANGUAGE_CHINESE_SIMPLIFIED, "t3d_convert_dialog_zh.png", resource},
        {LANGUAGE_CHINESE_TRADITIONAL, "t3d_convert_dialog_tw.png", resource},
        {LANGUAGE_JAPANESE, "t3d_convert_dialog_ja.png", resource},
        {LANGUAGE_KOREAN,
         "t3d_convert_dialog_ko.png",
         {"이차원 결과를 삼차원 결과로 변환", "이차원 파일 정보", "삼차원 파일 정보", "분할개수 && 각도",
          " 이름", " 경로", " 분할개수", " 각도", "실행(&R)", "취소(&C)"}},
        {1, nullptr, english},
        {9, nullptr, english},
    };
    for (const Case& c : cases) {
        // The language is set before the dialog is constructed, and every case builds a new
        // dialog, so no text can be left over from the previous language.
        Language_Index = c.language;
        T3D_Convert_Dialog d(Chooser());
        std::vector<std::string> got = {d.windowTitle().toStdString()};
        // The order in which the group boxes are found counts: the whole vector is compared with
        // the case's texts, where the 2-D group comes before the 3-D group and the segments last.
        for (const QGroupBox* g : d.findChildren<QGroupBox*>()) got.push_back(g->title().toStdString());
        std::vector<std::string> labels;
        // The picture is a QLabel too. Labels holding a pixmap are skipped, otherwise the count of
        // six and the indices used below would be off.
        for (const QLabel* l : d.findChildren<QLabel*>())
            if (l->pixmap().isNull()) labels.push_back(l->text().toStdString());
        // Name and path twice, then segments and angle.
        ASSERT_EQ(labels.size(), 6u);
        // The Name and Path labels of the 3-D group must read like those of the 2-D group. After
        // that check only one copy of each goes into the list.
        EXPECT_EQ(labels[0], labels[2]);
        EXPECT_EQ(labels[1], labels[3]);
        got.insert(got.end(), {labels[0], labels[1], labels[4], labels[5]});
        got.push_back(d.Run_Button()->text().toStdString());
        got.push_back(d.Close_Button()->text().toStdString());
        EXPECT_EQ(got, c.texts) << c.language;
        // With the fixture's values this is 548 pixels wide and, on the next line, 271 high.
        EXPECT_EQ(d.width(), 6 * 88 + 20);
        EXPECT_EQ(d.height(), 6 * 21 + 145);
        if (c.shot) {
            d.show();
            shots::Expect_Drawn_Translated(d, c.shot, LABELS_KEPT);
        }
    }
}

// Left of the segments and angle stands the picture of a half section turned about its axis: drawn,
// not an empty frame, with the axis in red and the section in blue.
TEST_F(T3D_Convert_Dialog_Test, ThePictureStandsLeftOfTheSegmentsAndIsDrawn) {
    T3D_Convert_Dialog d(Chooser());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QLabel* picture = d.findChild<QLabel*>("Bitmap_Tool_T3D");
    ASSERT_NE(picture, nullptr);
    // The top edge is 5 + 126 + 10 = 141. This rectangle is also used for the grab below, which
    // takes dialog coordinates, so the picture's parent must start at the dialog's own origin.
    EXPECT_EQ(picture->geometry(), QRect(5, 5 + 6 * 21 + 10, 110, 120));
    EXPECT_TRUE(picture->isVisible());
    // The image is read back from the drawn dialog, not from the label's pixmap, so something
    // painted over the picture or a failure to draw it would show in the counts.
    const QImage shot = d.grab(picture->geometry()).toImage();
    int inked = 0, red = 0, blue = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c != QColor(Qt::white)) ++inked;
            // Red must stand out by more than 60 over both other channels: (200, 60, 60) counts,
            // while a pale pink such as (255, 200, 200) does not.
            if (c.red() > 150 && c.red() > c.green() + 60 && c.red() > c.blue() + 60) ++red;
            // The limit on red keeps white out, as its blue is high too. A light blue such as
            // (150, 190, 230) still counts.
            if (c.blue() > 180 && c.red() < 170) ++blue;
        }
    // The limits for ink and blue follow the size of the grabbed image, which can exceed 110 x 120
    // on a scaled screen. At 110 x 120 they are 1650 and 1320 pixels.
    const int all = shot.width() * shot.height();
    EXPECT_GT(inked, all / 8) << "an empty picture";
    EXPECT_GT(red, 20) << "the axis";
    EXPECT_GT(blue, all / 10) << "the section and the sector";
    shots::Save_Shot(d, "t3d_convert_picture.png");
}

// In the Latin font and in the wider Japanese one (what a Japanese locale gets) every text stands whole.
TEST_F(T3D_Convert_Dialog_Test, EveryTextStandsWholeInEitherFont) {
    const Application_Font_Back back;
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        // The font is switched before the dialog is built, so its layout is made with that font. A
        // font that is not installed ends the test, because a substitute would say nothing about
        // the text widths.
        ASSERT_TRUE(shots::Use_Font_Language(c, back.Font())) << c.Font << " is installed";
        T3D_Convert_Dialog d(Chooser());
        d.show();
        shots::Expect_Drawn_Translated(d, QString("t3d_convert_font_%1").arg(c.Tag), LABELS_KEPT);
    }
}

// The file choices of the two "..." buttons are titled and filtered in the user's language.
TEST_F(T3D_Convert_Dialog_Test, FileChoicesSpeakTheLanguage) {
    const struct {
        std::int32_t language;
        const char *open_title, *open_filter, *save_title, *save_filter;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Open Files", "2D Simulation Files (*.q2dsrf)", "Save as Files",
         "3D Simulation Files (*.q3dsrf)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "打开", "二维解析文件 (*.q2dsrf)", "另存为", "三维解析文件 (*.q3dsrf)"},
        {LANGUAGE_JAPANESE, "指定したファイルを開く", "2次元解析ファイル (*.q2dsrf)",
         "現在のファイルを別名で保存", "3次元解析ファイル (*.q3dsrf)"},
        {LANGUAGE_KOREAN, "열기", "이차원 해석 파일 (*.q2dsrf)", "다른 이름으로 저장",
         "삼차원 해석 파일 (*.q3dsrf)"},
    };
    for (const auto& c : cases) {
        Language_Index = c.language;
        // The list belongs to the fixture and would keep growing across the languages, breaking
        // the count of two and the indices below.
        asked.clear();
        T3D_Convert_Dialog d(Chooser());
        // The answer is still empty, so both choices count as cancelled and only the requests are
        // examined. The 2-D button is clicked first, which makes asked[0] the open request and
        // asked[1] the save request.
        d.Source_Button()->click();
        d.Target_Button()->click();
        ASSERT_EQ(asked.size(), 2u) << c.language;
        EXPECT_EQ(asked[0].Title, c.open_title);
        EXPECT_EQ(asked[0].Filter_Label, c.open_filter);
        EXPECT_EQ(asked[1].Title, c.save_title);
        EXPECT_EQ(asked[1].Filter_Label, c.save_filter);
    }
}

// Follows the names from the proposal through a chosen source and a chosen target to a cancelled
// choice. The derived name drops the last extension and adds _2d3d, so disk.q2dsrf gives
// disk_2d3d.q3dsrf.
TEST_F(T3D_Convert_Dialog_Test, ProposesTheOpenResultAndDerivesFromTheChosenOne) {
    {
        T3D_Convert_Dialog d(Chooser());
        EXPECT_EQ(d.Source_Name()->text().toStdString(), "disk.q2dsrf");
        EXPECT_EQ(d.Source_Path()->text().toStdString(), "/work/c/");
        EXPECT_EQ(d.Target_Name()->text().toStdString(), "disk_2d3d.q3dsrf");
        EXPECT_EQ(d.Target_Path()->text().toStdString(), "/work/c/");
        EXPECT_EQ(d.Segments()->text().toStdString(), "10");
        EXPECT_EQ(d.Angle()->text().toStdString(), "30");
        EXPECT_EQ(d.Work().Source_Chosen, 0);
        EXPECT_EQ(T3D_Files.Source_Name.View(), "") << "nothing is stored before Run";

        // The name holds two dots to show that only the last extension is cut: die.final stays
        // whole in the derived names.
        answer = "/data/die.final.q2dsrf";
        d.Source_Button()->click();
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_FALSE(asked[0].Save);
        EXPECT_EQ(asked[0].Pattern, "*.q2dsrf;*.srf");
        EXPECT_EQ(d.Source_Name()->text().toStdString(), "die.final.q2dsrf");
        EXPECT_EQ(d.Source_Path()->text().toStdString(), "/data/");
        EXPECT_EQ(d.Target_Name()->text().toStdString(), "die.final_2d3d.q3dsrf");
        EXPECT_EQ(d.Work().Batch_Name.View(), "die.final_2d3d.sh");
        // A 3-D result chosen in another folder leaves the converter's files beside the 2-D result.
        answer = "/out/r.q3dsrf";
        d.Target_Button()->click();
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_TRUE(asked[1].Save);
        // The request carries the folder without its closing slash and the name without its
        // extension, although the fields show the path with the slash and the name with .q3dsrf.
        EXPECT_EQ(asked[1].Folder, "/data");
        EXPECT_EQ(asked[1].Name, "die.final_2d3d");
        EXPECT_EQ(d.Target_Path()->text().toStdString(), "/out/");
        EXPECT_EQ(d.Work().List_Folder.View(), "/data/");
        // A cancelled choice changes nothing.
        answer.clear();
        d.Source_Button()->click();
        EXPECT_EQ(d.Source_Name()->text().toStdString(), "die.final.q2dsrf");
    }
    PRJ.Info.Type = 3; // a 3-D analysis open: nothing proposed
    // A new dialog is needed here because the proposal is made when the dialog is built; the first
    // one is already gone with its block.
    T3D_Convert_Dialog d(Chooser());
    for (QLineEdit* e : {d.Source_Name(), d.Source_Path(), d.Target_Name(), d.Target_Path()})
        EXPECT_EQ(e->text().toStdString(), "");
}

TEST_F(T3D_Convert_Dialog_Test, RefusedEntriesNameTheirFieldAndStoreNothing) {
    enum Field { SOURCE, TARGET, SEGMENTS, ANGLE };
    // The message is only a part of the expected text, and rows without a language use English. An
    // angle of 1e-13 is refused although it is not zero, so the lower limit is a small tolerance.
    // The size of -2147483648 would be 2147483648, one more than a signed 32-bit count can hold.
    const struct {
        Field field;
        const char* text;
        const char* message;
        std::int32_t language = LANGUAGE_ENGLISH;
    } cases[] = {
        {SOURCE, "", "Enter 2D File Name...!"},
        {SOURCE, ".q2dsrf", "needs a name before its extension"},
        {SOURCE, "ring\\plate.q2dsrf", "The 2D file name may not hold"},
        {TARGET, "", "Enter 3D File Name...!"},
        {TARGET, "../up", "The 3D file name may not hold"},
        {TARGET, "up/x", "The 3D file name may not hold"},
        {SEGMENTS, "", "Enter Segments...!"},
        {SEGMENTS, "0", "Too Small Segments...!"},
        {SEGMENTS, "-0", "Too Small Segments...!"},
        {SEGMENTS, "-2147483648", "Too Small Segments...!"}, // its size is no 32-bit count
        {SEGMENTS, "12abc", "Segments"},
        {SEGMENTS, "2.5", "Segments"},
        {ANGLE, "", "Enter Angle...!"},
        {ANGLE, "0", "Too Small Angle...!"},
        {ANGLE, "1e-13", "Too Small Angle...!"},
        {ANGLE, "abc", "Angle"},
        // The dialog's own refusals in the user's language, naming the field as its label does.
        {SEGMENTS, "", "请输入分段数...!", LANGUAGE_CHINESE_SIMPLIFIED},
        {SEGMENTS, "0", "分割数が小さすぎます...!", LANGUAGE_JAPANESE},
        {SEGMENTS, "-0", "분할개수가 너무 작습니다...!", LANGUAGE_KOREAN},
        {ANGLE, "0", "角度が小さすぎます...!", LANGUAGE_JAPANESE},
        {ANGLE, "", "각도를 입력하십시오...!", LANGUAGE_KOREAN},
        {ANGLE, "abc", "Angle", LANGUAGE_CHINESE_TRADITIONAL}, // named as its label reads
    };
    // These stored values differ from the 12 and 45 typed below, so a refused Run that stored
    // anything would be noticed.
    T3D_Files.Segments = 7;
    T3D_Files.Angle = 22.5;
    const T3D_Files_Record before = T3D_Files;
    for (const auto& c : cases) {
        rec.Boxes.clear();
        Language_Index = c.language;
        T3D_Convert_Dialog d(Chooser());
        // The other fields get valid entries, and the names are proposed from the fixture's open
        // result. The field under test is then the only reason for Run to refuse.
        d.Segments()->setText("12");
        d.Angle()->setText("45");
        QLineEdit* edit = c.field == SOURCE     ? d.Source_Name()
                          : c.field == TARGET   ? d.Target_Name()
                          : c.field == SEGMENTS ? d.Segments()
                                                : d.Angle();
        edit->setText(c.text);
        d.Run_Button()->click();
        // Run must stop at the first bad entry with a single box. The check ends the test on
        // failure because the next lines read Boxes[0].
        ASSERT_EQ(rec.Boxes.size(), 1u) << c.text << ": " << Boxes();
        EXPECT_NE(rec.Boxes[0].Text.find(c.message), std::string::npos) << rec.Boxes[0].Text;
        EXPECT_EQ(rec.Boxes[0].Owner, Window_Key_Of(&d)) << "owned by the dialog";
        EXPECT_EQ(MsgBox.hWnd, Shell_Frame_Handle) << "later boxes are the frame's again";
        // Zero is both QDialog::Rejected and the value before a dialog has finished, so this shows
        // only that Run did not accept.
        EXPECT_EQ(d.result(), 0);
        EXPECT_EQ(T3D_Files.Segments, 7);
        EXPECT_EQ(T3D_Files.Angle, 22.5);
        EXPECT_EQ(T3D_Files.Source_Name.View(), before.Source_Name.View());
        EXPECT_EQ(T3D_Files.Target_Name.View(), before.Target_Name.View());
    }
}

// The user has moved the dialog away from the frame: a refusal of Run stands centred over the dialog.
TEST_F(T3D_Convert_Dialog_Test, ARefusalStandsOverTheDialogTheUserMovedAside) {
    // This test needs a real message box with a position, so it replaces the recorder by the Qt
    // hooks. The frame takes the upper left third of the screen and the dialog goes to the lower
    // right corner, which keeps their centres well apart.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget frame;
    frame.setGeometry(screen.left(), screen.top(), screen.width() / 3, screen.height() / 3);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Qt_Hooks qt;
    qt.Set_Owner(&frame);
    Install_Hooks(&qt);
    const Window_Key saved_frame = Shell_Frame_Handle;
    Shell_Frame_Handle = MsgBox.hWnd = Window_Key_Of(&frame);
    {
        T3D_Convert_Dialog d(Chooser(), &frame);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        d.move(screen.right() - d.frameGeometry().width() - 20,
               screen.bottom() - d.frameGeometry().height() - 20);
        // A window system may carry out a move some time after the call. Running the event loop
        // for a moment lets the frame settle before its centre is measured.
        QTest::qWait(50);
        const QPoint dialog_centre = d.frameGeometry().center();
        // If the two windows lay close together, a box centred over the frame could pass the check
        // too, so the test stops unless they are clearly apart.
        ASSERT_GT((dialog_centre - frame.frameGeometry().center()).manhattanLength(), 100);
        QString text;
        QPoint box_centre;
        // The timer is armed before Run is clicked because the modal box holds up that click in
        // its own event loop. The timer fires inside that loop, reads the box and presses OK,
        // which lets the click return. If no box is up, the text stays empty and the comparison
        // below fails.
        QTimer::singleShot(100, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            text = box->text();
            box_centre = box->frameGeometry().center();
            box->button(QMessageBox::Ok)->click();
        });
        d.Source_Name()->clear();
        d.Run_Button()->click();
        EXPECT_EQ(text, "Enter 2D File Name...!");
        // The distance adds the horizontal and vertical offsets, so a box off by 2 pixels each way
        // still passes, which leaves room for rounding of the centres.
        EXPECT_LE((box_centre - dialog_centre).manhattanLength(), 4)
            << box_centre.x() << "," << box_centre.y() << " over " << dialog_centre.x() << ","
            << dialog_centre.y();
        EXPECT_TRUE(d.isVisible());
    }
    // The recorder goes back in while qt is still alive, and the window keys return to the saved
    // frame, because both qt and the frame widget are local to this test.
    Install_Hooks(&rec);
    Shell_Frame_Handle = MsgBox.hWnd = saved_frame;
}

// Three dialogs run one after another on the same stored record: Run with the numbers untouched,
// Run with negative numbers, then Close after edits.
TEST_F(T3D_Convert_Dialog_Test, RunStoresExactlyAndStartsTheConversion) {
    T3D_Files.Segments = 12;
    T3D_Files.Angle = 12.3456789;
    {
        T3D_Convert_Dialog d(Chooser());
        // The field shows the angle rounded. Reading this text back would store 12.34568, which is
        // why the stored value is compared with all its digits after Run.
        EXPECT_EQ(d.Angle()->text().toStdString(), "12.34568");
        // A name typed without an extension is stored with .q3dsrf added. The list and control
        // files keep the name derived from the 2-D result, disk_2d3d, and do not follow the typed
        // one.
        d.Target_Name()->setText("result");
        d.Run_Button()->click();
        // Run accepts the dialog even though the box checked below reports that the conversion
        // could not start.
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(T3D_Files.Angle, 12.3456789) << "an angle whose text was not changed keeps its value";
    EXPECT_EQ(T3D_Files.Segments, 12);
    EXPECT_EQ(T3D_Files.Source_Name.View(), "disk.q2dsrf");
    EXPECT_EQ(T3D_Files.Source_Folder.View(), "/work/c/");
    EXPECT_EQ(T3D_Files.Target_Name.View(), "result.q3dsrf");
    EXPECT_EQ(T3D_Files.List_Name.View(), "disk_2d3d.t3dclf");
    EXPECT_EQ(T3D_Files.Control_Name.View(), "disk_2d3d.t3dccf");
    EXPECT_EQ(T3D_Files.Batch_Folder.View(), "/work/c/");
    // The conversion was launched: with no converter beside the test program, or no folder
    // /work/c/ to write its list file into, it says why it could not start.
    ASSERT_EQ(rec.Boxes.size(), 1u) << Boxes();
    const std::string& box = rec.Boxes[0].Text;
    EXPECT_TRUE(box.find("Q2D3D_2014_SP0") != std::string::npos ||
                box.find("/work/c/disk_2d3d.t3dclf") != std::string::npos)
        << Boxes();

    // Edited values are stored; Close stores nothing.
    {
        T3D_Convert_Dialog d(Chooser());
        d.Segments()->setText(" -0 ");
        d.Segments()->setText("-24"); // a negative count is taken as its size
        // Unlike the segment count, the angle keeps its sign: -24 is stored as 24, but -90 stays
        // -90.
        d.Angle()->setText("-90");
        d.Run_Button()->click();
    }
    EXPECT_EQ(T3D_Files.Segments, 24);
    EXPECT_EQ(T3D_Files.Angle, -90.0);
    {
        T3D_Convert_Dialog d(Chooser());
        d.Segments()->setText("99");
        d.Target_Name()->setText("other");
        d.Close_Button()->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(T3D_Files.Segments, 24);
    // The second dialog proposed this name afresh and its Run stored it over result.q3dsrf. The
    // text "other" from the closed dialog must not appear.
    EXPECT_EQ(T3D_Files.Target_Name.View(), "disk_2d3d.q3dsrf");
}

} // namespace

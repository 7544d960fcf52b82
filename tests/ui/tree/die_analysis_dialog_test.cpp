// The die structural analysis dialog as the die popups open it, in 3-D (modal) and 2-D (modeless):
// the case it proposes, the entries Run refuses (each message naming its field, nothing stored), Run
// without edits storing the proposed case exactly and starting the analysis, the element count's
// edit and slider, the Basic / Advanced heights, the 2-D dialog's single window and its closings.
#include "tests/shots.h"
#include "tests/ui/tree/analysis_dialog_fixture.h"

#include "files/e3ddcf_file.h"
#include "model/records/online_module.h"
#include "model/tree/die_analysis_dialogs.h"
#include "model/tree/die_group_commands.h"
#include "ui/tree/die_analysis_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using analysis_dialog_fixture::Bytes;

struct Die_Analysis_Dialog_Test : analysis_dialog_fixture::Fixture {
    void Prepare(bool two_d) {
        PRJ.Info.Type = two_d ? 2 : 3;
        if (two_d)
            Prepare_Die(E2D.Die_Run, true);
        else
            Prepare_Die(E3D.Die_Run, false);
    }
    static std::string Record_Bytes(bool two_d) { return two_d ? Bytes(E2D.Die_Run) : Bytes(E3D.Die_Run); }
    static void Flush_Deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

std::vector<std::string> Items(const QComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
    return items;
}

TEST_F(Die_Analysis_Dialog_Test, OpeningProposesTheCaseWithoutStoringIt) {
    const struct {
        bool two_d;
        std::int32_t unit;
        std::vector<std::string> steps;
        const char* young;
        const char* stress_unit;
    } cases[] = {
        {false, 2, {"10", "20", "30"}, "210000", "MPa"},
        {false, 1, {"10", "20", "30"}, "21406.72783", "kgf/mm^2"},
        {true, 2, {"10", "30"}, "210000", "MPa"}, // forming steps only
    };
    for (const auto& c : cases) {
        Prepare(c.two_d);
        // The result's unit system counts, not the project's (changed since the run).
        PST.Unit = c.unit;
        PRJ.Info.Unit = 3 - c.unit;
        const std::string before = Record_Bytes(c.two_d);
        Die_Analysis_Dialog d(c.two_d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Die Structural Analysis");
        EXPECT_EQ(d.Name_Edit()->text().toStdString(), "forge_stage01_upper_die01");
        EXPECT_EQ(d.Path_Edit()->text().toStdString(), "/work/cases/");
        EXPECT_TRUE(d.Path_Edit()->isReadOnly());
        EXPECT_EQ(Items(d.First_Step()), c.steps);
        EXPECT_EQ(d.First_Step()->currentIndex(), 0);
        EXPECT_EQ(d.Last_Step()->currentIndex(), static_cast<int>(c.steps.size()) - 1);
        EXPECT_TRUE(d.All_Steps()->isChecked());
        EXPECT_TRUE(d.Auto_Elements()->isChecked());
        EXPECT_EQ(d.Elements_Edit()->text().toStdString(), "12345");
        EXPECT_EQ(d.Elements_Slider()->maximum(), c.two_d ? 10 : 500);
        EXPECT_EQ(d.Young_Edit()->text().toStdString(), c.young);
        EXPECT_EQ(d.Poisson_Edit()->text().toStdString(), "0.3");
        EXPECT_EQ(Items(d.Stress_Unit()), std::vector<std::string>{c.stress_unit});
        EXPECT_EQ(d.Touch_Edit()->text().toStdString(), "0.01235");
        EXPECT_TRUE(d.Auto_Touch()->isChecked());
        EXPECT_TRUE(d.Forced_Constants()->isChecked() && !d.Forced_Constants()->isEnabled());
        EXPECT_TRUE(d.Forced_Touch()->isChecked() && !d.Forced_Touch()->isEnabled());
        EXPECT_EQ(Record_Bytes(c.two_d), before) << "the dialog works on a copy until Run";
        EXPECT_EQ(E2D.Dialog_Open, c.two_d ? 1 : 0);
        d.reject();
        E2D_Clear(E2D);
        E3D_Clear(E3D);
    }
    Flush_Deletes();
}

// Each refused entry shows one message that names its field, keeps the dialog open and stores
// nothing, whatever the entries before it held.
TEST_F(Die_Analysis_Dialog_Test, RefusedEntriesNameTheirFieldAndStoreNothing) {
    enum Field { NAME, ELEMENTS, YOUNG, POISSON, TOUCH };
    const struct {
        Field field;
        const char* text;
        const char* message; // a part of the message
    } cases[] = {
        {NAME, "", "Enter File Name...!"},
        {NAME, "../escape", "The case name may not hold"},
        {NAME, "case/one", "The case name may not hold"},
        {NAME, "case\tone", "The case name may not hold"},
        {ELEMENTS, "", "Enter Number of elements...!"},
        {ELEMENTS, "abc", "Number of Elements"},
        {ELEMENTS, "0", "Enter Number of elements...!"},
        {ELEMENTS, "-0", "Enter Number of elements...!"},
        {ELEMENTS, "-600000", "Number of Elements"},
        {ELEMENTS, "12x", "Number of Elements"},
        {YOUNG, "", "Enter Young's Modulus...!"},
        {YOUNG, "abc", "Young's Modulus"},
        {POISSON, "", "Enter Poisson's Ratio...!"},
        {POISSON, "x", "Poisson's Ratio"},
        {TOUCH, "", "Enter Touch Limit...!"},
        {TOUCH, "0.00005", "Touch Limit"},
        {TOUCH, "0.00009", "Too small value for Touch Limit...!"},
        {TOUCH, "-0.00009", "Too small value for Touch Limit...!"},
        {TOUCH, "small", "Touch Limit"},
    };
    for (const bool two_d : {false, true}) {
        for (const auto& c : cases) {
            Prepare(two_d);
            const std::string before = Record_Bytes(two_d);
            rec.Boxes.clear();
            auto* d = new Die_Analysis_Dialog(two_d);
            // The entries before the refused one are edited too: none of them may be stored.
            d->Young_Edit()->setText("200000");
            d->User_Elements()->click();
            d->User_Touch()->click();
            QLineEdit* edit = c.field == NAME       ? d->Name_Edit()
                              : c.field == ELEMENTS ? d->Elements_Edit()
                              : c.field == YOUNG    ? d->Young_Edit()
                              : c.field == POISSON  ? d->Poisson_Edit()
                                                    : d->Touch_Edit();
            edit->setText(c.text);
            EXPECT_FALSE(d->Check()) << c.text;
            d->Command(IDOK);
            ASSERT_EQ(rec.Boxes.size(), 2u) << two_d << " " << c.text << ": " << Boxes();
            EXPECT_NE(rec.Boxes[0].Text.find(c.message), std::string::npos) << rec.Boxes[0].Text;
            EXPECT_EQ(rec.Boxes[0].Style & MB_ICONMASK, MB_ICONERROR);
            EXPECT_EQ(Record_Bytes(two_d), before) << c.text;
            if (two_d) {
                EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), nullptr); // opened directly, not listed
            }
            EXPECT_EQ(E2D.Dialog_Open, two_d ? 1 : 0);
            delete d;
            E2D_Clear(E2D);
            E3D_Clear(E3D);
        }
    }
}

// Run without edits through the upper-die popup: the proposed case is stored exactly as the dialog
// set it up (the shown texts are rounded, the stored values are not), the step range is the whole
// stage, and the analysis is started with it; the popup then clears the record but its layout word.
TEST_F(Die_Analysis_Dialog_Test, RunWithoutEditsStoresTheSetUpExactlyAndStartsTheAnalysis) {
    for (const std::int32_t unit : {1, 2}) {
        Prepare(false);
        PST.Unit = unit;
        PRJ.Info.Unit = 3 - unit;
        E3D.Advanced = 1;
        std::string set_up, at_run;
        E3D_Run seen;
        E3D_Set_Die_Analysis_Dialog_Hook([&] {
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<Die_Analysis_Dialog*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                E3D_Run expected = d->Set_Up_3D();
                expected.Setting.Step_First = 10;
                expected.Setting.Step_Last = 30;
                expected.Setting.Step_Third = 10;
                set_up = Bytes(expected);
                d->Run_Button()->click();
            });
            return E3D_Die_Analysis_Dialog_Run(nullptr);
        });
        int runs = 0;
        // The condition file the solver reads, written from the started case by the real writer.
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const std::string condition_file = scratch.filePath("case.e3ddcf").toStdString();
        std::string written;
        E3D_Set_Die_Analysis_Run_Hook([&](std::int32_t& status) {
            ++runs;
            at_run = Bytes(E3D.Die_Run);
            seen = E3D.Die_Run;
            if (Open_QUELM3D_E3DDCF(condition_file, "W")) {
                std::ifstream in(condition_file, std::ios::binary);
                written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            status = 1;
        });
        PRJ_Tree_Target item;
        PRJ_Type_UDIE_Die_Analysis(item);
        ASSERT_EQ(runs, 1);
        EXPECT_EQ(at_run, set_up);
        const Analysis_Setting& s = seen.Setting;
        EXPECT_EQ(seen.File_Name.View(), "forge_stage01_upper_die01");
        EXPECT_EQ(seen.File_Path.View(), "/work/cases/");
        // The proposed modulus is the figure the dialog shows, so that the file holds it too.
        EXPECT_EQ(s.Young, unit == 2 ? 210000.0 : 21406.72783);
        EXPECT_NE(written.find(unit == 2 ? "      210000.0000000           0.3000000\r\n"
                                         : "       21406.7278300           0.3000000\r\n"),
                  std::string::npos)
            << written;
        EXPECT_EQ(s.Poisson, 0.3);
        EXPECT_EQ(s.Touch_Limit, 0.0123456789); // not the shown 0.01235
        EXPECT_EQ(s.Elem_Count, 12345);
        EXPECT_EQ(s.Set_Flag, unit);
        EXPECT_EQ(s.Thermal_Expansion, 0.000011);
        EXPECT_EQ(s.Material_Factor_3, 1.0);
        EXPECT_EQ(rec.Boxes.size(), 0u) << Boxes();
        // Cleared by the popup, the layout word kept (the Advanced layout was shown).
        EXPECT_EQ(E3D.Die_Run.File_Name.View(), "");
        EXPECT_EQ(E3D.Advanced, 1);
    }
}

TEST_F(Die_Analysis_Dialog_Test, EditedEntriesAreStored) {
    const struct {
        int first, last; // list positions chosen, -1: "&All"
        const char *young, *poisson, *elements, *touch;
        std::int32_t step_first, step_last, step_third, elem;
        double young_value, poisson_value, touch_value;
    } cases[] = {
        {2, 0, "200000", "0.28", "20000", "0.05", 10, 30, 10, 20000, 200000, 0.28, 0.05},
        {1, 1, "1e5", "0", "1", "0.0001", 20, 20, -20, 1, 100000, 0, 0.0001},
        {-1, -1, " 150000 ", "0.499", "500000", "3", 10, 30, 10, 500000, 150000, 0.499, 3},
        // Negative numbers are stored as their absolute values.
        {-1, -1, "-210000", "-0.3", "-2000", "-0.25", 10, 30, 10, 2000, 210000, 0.3, 0.25},
        {-1, -1, "1", "0.3", "-500000", "-0.0001", 10, 30, 10, 500000, 1, 0.3, 0.0001},
    };
    for (const auto& c : cases) {
        Prepare(false);
        Die_Analysis_Dialog d(false);
        if (c.first >= 0) {
            d.User_Steps()->click();
            d.First_Step()->setCurrentIndex(c.first);
            d.Last_Step()->setCurrentIndex(c.last);
        }
        d.Name_Edit()->setText("die-case.v2");
        d.Young_Edit()->setText(c.young);
        d.Poisson_Edit()->setText(c.poisson);
        d.User_Elements()->click();
        d.Elements_Edit()->setText(c.elements);
        d.User_Touch()->click();
        d.Touch_Edit()->setText(c.touch);
        ASSERT_TRUE(d.Check()) << Boxes();
        const Analysis_Setting& s = E3D.Die_Run.Setting;
        EXPECT_EQ(E3D.Die_Run.File_Name.View(), "die-case.v2");
        EXPECT_EQ(s.Step_First, c.step_first);
        EXPECT_EQ(s.Step_Last, c.step_last);
        EXPECT_EQ(s.Step_Third, c.step_third);
        EXPECT_EQ(s.Elem_Count, c.elem);
        EXPECT_EQ(s.Young, c.young_value);
        EXPECT_EQ(s.Poisson, c.poisson_value);
        EXPECT_EQ(s.Touch_Limit, c.touch_value);
        E3D_Clear(E3D);
    }
}

TEST_F(Die_Analysis_Dialog_Test, ElementCountEditAndSliderFollowEachOther) {
    for (const bool two_d : {false, true}) {
        Prepare(two_d);
        auto d = std::make_unique<Die_Analysis_Dialog>(two_d);
        d->User_Elements()->click();
        EXPECT_FALSE(d->Elements_Edit()->isHidden());
        EXPECT_EQ(d->Elements_Slider()->value(), two_d ? 10 : 12); // 12345 in thousands, at most 10 in 2-D
        d->Elements_Edit()->clear();
        QTest::keyClicks(d->Elements_Edit(), "600000");
        EXPECT_EQ(d->Elements_Edit()->text().toStdString(), two_d ? "10000" : "500000");
        d->Elements_Slider()->setValue(7);
        EXPECT_EQ(d->Elements_Edit()->text().toStdString(), "7000");
        d->Auto_Elements()->click();
        EXPECT_TRUE(d->Elements_Edit()->isHidden() && d->Elements_Slider()->isHidden());
        // "Automatic Generation" stores the proposed count, whatever the edit holds.
        ASSERT_TRUE(d->Check()) << Boxes();
        EXPECT_EQ((two_d ? E2D.Die_Run.Setting : E3D.Die_Run.Setting).Elem_Count, 12345);
        d->reject();
        d.reset();
        E3D_Clear(E3D);
        E2D_Clear(E2D);
    }
    Flush_Deletes();
}

// Right of the element count, over the two rows of the choice, stands the picture of the element the
// die is meshed with: a tetrahedron in 3-D, a quadrilateral in 2-D; drawn, inside the Number of
// Elements box, clear of the slider, and shown whichever count is chosen.
TEST_F(Die_Analysis_Dialog_Test, TheElementPictureStandsBesideTheCount) {
    QImage shown[2];
    for (const bool two_d : {false, true}) {
        SCOPED_TRACE(two_d ? "2-D" : "3-D");
        Prepare(two_d);
        auto d = std::make_unique<Die_Analysis_Dialog>(two_d);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        d->User_Elements()->click();
        QWidget* picture = d->findChild<QWidget*>("Bitmap_Forming_Elements");
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture, d->Elements_Picture());
        const QRect count = d->Elements_Edit()->geometry();
        EXPECT_EQ(picture->geometry(), QRect(count.right() + 1, count.top() - count.height(),
                                             count.width() - 10, 2 * count.height()));
        QRect box;
        for (const QGroupBox* g : d->findChildren<QGroupBox*>())
            if (g->geometry().contains(d->User_Elements()->geometry())) box = g->geometry();
        EXPECT_TRUE(box.contains(picture->geometry())) << "inside Number of Elements";
        EXPECT_FALSE(picture->geometry().intersects(d->Elements_Slider()->geometry()));
        EXPECT_TRUE(picture->isVisible());
        shown[two_d] = picture->grab().toImage();
        int inked = 0;
        for (int y = 0; y < shown[two_d].height(); ++y)
            for (int x = 0; x < shown[two_d].width(); ++x)
                if (shown[two_d].pixelColor(x, y).blue() > shown[two_d].pixelColor(x, y).red() + 60) ++inked;
        EXPECT_GT(inked, shown[two_d].width() * shown[two_d].height() / 8);
        shots::Save_Shot(*d, two_d ? "die_analysis_elements_2d" : "die_analysis_elements_3d");
        d->Auto_Elements()->click();
        EXPECT_TRUE(picture->isVisible());
        d->reject();
        d.reset();
        E3D_Clear(E3D);
        E2D_Clear(E2D);
    }
    EXPECT_NE(shown[0], shown[1]);
    Flush_Deletes();
}

// Both layouts keep every control where it is; the toggle changes only the height, and the next
// opening shows the layout the dialog closed in.
TEST_F(Die_Analysis_Dialog_Test, BasicAndAdvancedChangeOnlyTheHeight) {
    Prepare(false);
    E3D.Advanced = -1;
    const int basic = Elastic_Dialog_Frame::Basic_Height(),
              advanced = Elastic_Dialog_Frame::Advanced_Height();
    EXPECT_EQ(basic, 9 * 21 + 5);
    EXPECT_EQ(advanced, 15 * 21 + 18);
    {
        Die_Analysis_Dialog d(false);
        d.show();
        EXPECT_EQ(d.height(), basic);
        EXPECT_EQ(d.width(), 7 * 88 + 20);
        EXPECT_EQ(d.Toggle_Button()->text().toStdString(), "&Advanced    >>");
        const QRect run = d.Run_Button()->geometry(), young = d.Young_Edit()->geometry();
        // The Basic height cuts the window below the buttons: the constants lie outside it.
        EXPECT_LE(run.bottom(), basic);
        EXPECT_GT(young.top(), basic);
        d.Toggle_Button()->click();
        EXPECT_EQ(d.height(), advanced);
        EXPECT_EQ(d.Toggle_Button()->text().toStdString(), "<<    &Basic");
        EXPECT_EQ(d.Run_Button()->geometry(), run);
        EXPECT_EQ(d.Young_Edit()->geometry(), young);
        EXPECT_LE(d.Touch_Group()->geometry().bottom(), advanced);
        shots::Expect_Drawn_Translated(d, "die_analysis_dialog_en.png");
        d.reject();
    }
    {
        // Every translated interface shows the dialog in its own language, whole.
        struct Case {
            std::int32_t language;
            const char* tag;
            const char* caption;
            const char* toggle;
        };
        const Case cases[] = {
            {LANGUAGE_CHINESE_SIMPLIFIED, "zh", "模具结构分析", "<<    基本(&B)"},
            {LANGUAGE_CHINESE_TRADITIONAL, "tw", "模具結構分析", "<<    基本(&B)"},
            {LANGUAGE_JAPANESE, "ja", "金型構造解析", "<<    基本(&B)"},
            {LANGUAGE_KOREAN, "ko", "금형 구조해석", "<<    기본(&B)"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tag);
            Language_Index = c.language;
            Die_Analysis_Dialog d(false);
            d.show();
            EXPECT_EQ(d.windowTitle().toStdString(), c.caption);
            EXPECT_EQ(d.Toggle_Button()->text().toStdString(), c.toggle);
            d.User_Elements()->click();
            d.User_Steps()->click();
            d.User_Touch()->click();
            shots::Expect_Drawn_Translated(d, std::string("die_analysis_dialog_") + c.tag + ".png");
            d.reject();
        }
        Language_Index = LANGUAGE_ENGLISH;
    }
    EXPECT_EQ(E3D.Advanced, 1);
    Die_Analysis_Dialog again(false);
    EXPECT_EQ(again.height(), advanced);
    again.Toggle_Button()->click();
    EXPECT_EQ(again.height(), basic);
}

// Each titled group box of the Advanced layout draws its frame's top line above the controls placed
// in it, in the program's font and in the taller font of Japanese texts: the line used to run under
// the whole title and so through the first row (Touch Limit's "Automatic Generation" struck through
// in Japanese). Read from the drawn dialog, in a column near the group's right edge.
TEST_F(Die_Analysis_Dialog_Test, GroupFramesRunAboveTheControlsInThem) {
    Prepare(false);
    for (const char* family : {"", "Noto Sans CJK JP"}) {
        SCOPED_TRACE(*family ? family : "the program's font");
        E3D.Advanced = 0; // the Advanced layout
        Die_Analysis_Dialog d(false);
        if (*family) {
            QFont font(QString::fromLatin1(family));
            font.setPointSizeF(d.font().pointSizeF());
            d.setFont(font);
        }
        d.User_Steps()->click();
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ASSERT_EQ(d.height(), Elastic_Dialog_Frame::Advanced_Height());
        const QImage shot = d.grab().toImage();
        const QColor back = d.palette().color(QPalette::Window);
        int groups = 0;
        for (const QGroupBox* g : d.findChildren<QGroupBox*>()) {
            if (g->title().isEmpty() || !g->isVisible()) continue;
            const QRect r = g->geometry();
            int first = r.bottom(); // the top of the highest control over the group
            for (const QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w != g && w->isVisible() && !qobject_cast<const QGroupBox*>(w) &&
                    r.contains(w->geometry().center()))
                    first = std::min(first, w->geometry().top());
            if (first == r.bottom()) continue;
            ++groups;
            const int x = r.right() - 3;
            int line = -1; // the first drawn row of the column from the group's top
            for (int y = r.top(); y < first + 4 && line < 0; ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) +
                        std::abs(c.blue() - back.blue()) >
                    24)
                    line = y;
            }
            EXPECT_GE(line, r.top()) << g->title().toStdString() << ": no frame line";
            EXPECT_LT(line, first) << g->title().toStdString() << ": the frame runs through its first row";
        }
        EXPECT_EQ(groups, 6); // File Information to Forced Change
        d.reject();
    }
}

// The 2-D dialog exists once: a second opening raises it. Cancel, the close box and the closing of
// modeless dialogs clear E2D as Run does after its launch, keeping the layout word.
TEST_F(Die_Analysis_Dialog_Test, TwoDDialogIsOneWindowAndEveryClosingClearsTheRecord) {
    std::vector<Die_Analysis_Dialog*> told;
    E2D_Die_Analysis_Set_Open_Sink([&](Die_Analysis_Dialog* d) { told.push_back(d); });
    const std::vector<std::function<void(Die_Analysis_Dialog*)>> closings = {
        [](Die_Analysis_Dialog* d) { d->Command(IDCANCEL); },
        [](Die_Analysis_Dialog* d) { d->Cancel_Button()->click(); },
        [](Die_Analysis_Dialog* d) { d->close(); },
        [](Die_Analysis_Dialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
    };
    for (const auto& close : closings) {
        told.clear();
        Prepare(true);
        Die_Analysis_Dialog* first = E2D_Die_Analysis_Open(nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(E2D.Dialog_Open, 1);
        E2D.Dialog_Window = 42;
        // The popup prepares the record again before the second opening; the open dialog stays.
        E2D.Die_Run.File_Name.Set("lower_die 1");
        EXPECT_EQ(E2D_Die_Analysis_Open(nullptr), first);
        EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), first);
        EXPECT_EQ(first->Name_Edit()->text().toStdString(), "forge_stage01_upper_die01");
        EXPECT_EQ(told, std::vector<Die_Analysis_Dialog*>{first});
        E2D.Advanced = 5; // whatever the word holds is kept by the clear
        close(first);
        EXPECT_EQ(E2D.Dialog_Open, 0);
        EXPECT_EQ(E2D.Dialog_Window, 0);
        EXPECT_EQ(E2D.Die_Run.File_Name.View(), "");
        EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), nullptr);
        EXPECT_EQ(told.back(), nullptr);
        Flush_Deletes();
        EXPECT_EQ(E2D.Advanced, -5) << "the closed dialog's layout is remembered";
    }
    // The sink writes into this test's list: the next opening must not reach it.
    E2D_Die_Analysis_Set_Open_Sink({});
    EXPECT_EQ(rec.Boxes.size(), 0u) << Boxes();
}

// Run of the 2-D dialog stores the case, closes the window, passes the edition gate, starts the launch
// on the stored case, and clears E2D afterwards.
TEST_F(Die_Analysis_Dialog_Test, TwoDRunStartsTheLaunchOnTheStoredCase) {
    const struct {
        std::int32_t edition, online;
        bool launched;
        const char* message;
    } cases[] = {
        {0, 0, true, ""},
        {1, 0, false, "You can not run in offline mode"},
        {1, 1, false, "The die structural analysis is not available in the online edition."},
    };
    const std::int32_t saved_edition = Edition, saved_online = VEQ_Module.Online_State;
    for (const auto& c : cases) {
        Prepare(true);
        Edition = c.edition;
        VEQ_Module.Online_State = c.online;
        rec.Boxes.clear();
        E2D_Run seen;
        int launches = 0;
        E2D_Die_Analysis_Set_Launch([&](std::int32_t& ok) {
            ++launches;
            EXPECT_EQ(E2D_Die_Analysis_Open_Dialog(), nullptr) << "the window is closed first";
            seen = E2D.Die_Run;
            ok = 1;
        });
        Die_Analysis_Dialog* d = E2D_Die_Analysis_Open(nullptr);
        d->First_Step()->setCurrentIndex(1);
        d->User_Steps()->click();
        d->First_Step()->setCurrentIndex(1);
        d->Last_Step()->setCurrentIndex(0);
        d->Command(IDOK);
        EXPECT_EQ(launches, c.launched ? 1 : 0);
        if (c.launched) {
            EXPECT_EQ(seen.File_Name.View(), "forge_stage01_upper_die01");
            EXPECT_EQ(seen.Setting.Step_First, 1); // positions in the step table in 2-D
            EXPECT_EQ(seen.Setting.Step_Last, 2);
            EXPECT_EQ(seen.Young_Modulus, 210000.0);
            EXPECT_EQ(seen.Poisson_Ratio, 0.3);
            EXPECT_EQ(seen.Material_Factor_2, 1.0);
            EXPECT_EQ(seen.Setting.Young, 0.0) << "the 2-D constants are the material block's";
            EXPECT_EQ(rec.Boxes.size(), 0u) << Boxes();
        } else {
            ASSERT_EQ(rec.Boxes.size(), 1u) << Boxes();
            EXPECT_EQ(rec.Boxes[0].Text, c.message);
        }
        EXPECT_EQ(E2D.Die_Run.File_Name.View(), "");
        EXPECT_EQ(E2D.Dialog_Open, 0);
        Flush_Deletes();
    }
    Edition = saved_edition;
    VEQ_Module.Online_State = saved_online;
}

} // namespace

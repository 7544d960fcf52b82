// The volume and mesh, rigid zone, trapping and crack pages of the forming-condition dialog and the
// crack settings popup: what each page shows of a record and hands back to OK, the element-count
// slider in step with its field, the automatic / user-defined choices, and the popup's OK and Cancel.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "ui/process/crack_options_popup.h"
#include "ui/process/forming_crack_tab.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_rigid_tab.h"
#include "ui/process/forming_trapping_tab.h"
#include "ui/process/forming_volume_tab.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The fields these pages show, as a new forming condition holds them.
Zaveduv New_Condition() {
    Zaveduv z;
    z.Volume_Compensation_Direction = 3;
    z.Volume_Compensation_Factor = 1.0;
    z.Number_Of_Elements = 1000;
    z.Min_Strain_Rate = 0.0001;
    z.Max_Strain_Rate = 0.01;
    z.Rigid_Zone_Param_3 = 1.0e7;
    z.Crack_Critical_Damage = 1.0;
    z.Crack_Remaining_Part = 1;
    z.Crack_Bonding_Mode = 3;
    z.Crack_Bonding_Angle = 45.0;
    z.Crack_Smoothing_Angle = 45.0;
    return z;
}

constexpr std::int32_t TYPE_2D = 2;
constexpr std::int32_t TYPE_3D = 0;

class Forming_Misc_Tabs : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_info_ = PRJ.Info;
        saved_language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = TYPE_3D;
        PRJ.Info.Unit = 1;
    }
    void TearDown() override {
        PRJ.Info = saved_info_;
        Language_Index = saved_language_;
    }

    // Shows a page at the size of the dialog's page host and lets it lay out.
    template <class Page> std::unique_ptr<Page> Open(Zaveduv& z) {
        auto page = std::make_unique<Page>(z);
        page->resize(345, 277);
        page->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }

    static void Retype(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // A click on a radio button's circle, as a user makes it.
    static void Click(QRadioButton* radio) {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }

    static std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

    PRJ_Info saved_info_;
    std::int32_t saved_language_ = 0;
};

// Runs `act` on the crack settings popup once it is up (the page runs it modally).
void On_Crack_Popup(std::function<void(Crack_Options_Popup&)> act) {
    QTimer::singleShot(50, [act] {
        auto* popup = qobject_cast<Crack_Options_Popup*>(QApplication::activeModalWidget());
        ASSERT_NE(popup, nullptr);
        act(*popup);
    });
}

TEST_F(Forming_Misc_Tabs, VolumeTabShowsStoredValuesHandsThemBack) {
    struct Case {
        std::int32_t type;
        std::int32_t direction;
        double factor;
        std::int32_t elements;
        int shown_direction;
        const char* factor_text;
        bool user;
        const char* elements_text; // the field while "User Defined..." is checked
        int slider;
        int slider_max;
    };
    const Case cases[] = {
        {TYPE_3D, 3, 1.0, 1000, 3, "1", false, "", 1, 500}, // a new condition
        {TYPE_3D, 1, 1.05, -25000, 1, "1.05", true, "25000", 25, 500},
        {TYPE_3D, 0, 0.000001, 0, 0, "0", false, "", 1, 500}, // 0 counts as automatic
        {TYPE_3D, 7, 1.0, -500, 0, "1", true, "500", 1, 500}, // unknown direction: "NONE"
        {TYPE_2D, 4, 0.98, -8000, 4, "0.98", true, "8000", 8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elements);
        PRJ.Info.Type = c.type;
        Zaveduv z = New_Condition();
        z.Volume_Compensation_Direction = c.direction;
        z.Volume_Compensation_Factor = c.factor;
        z.Number_Of_Elements = c.elements;
        const Zaveduv before = z;
        auto page = Open<Forming_Volume_Tab>(z);
        EXPECT_EQ(page->Direction_List()->count(), 5);
        EXPECT_EQ(page->Direction_List()->currentIndex(), c.shown_direction);
        EXPECT_EQ(Text(page->Factor_Edit()), c.factor_text);
        EXPECT_EQ(page->User_Radio()->isChecked(), c.user);
        EXPECT_EQ(page->Automatic_Radio()->isChecked(), !c.user);
        EXPECT_EQ(page->Elements_Edit()->isVisible(), c.user);
        EXPECT_EQ(page->Elements_Slider()->isVisible(), c.user);
        EXPECT_EQ(page->Elements_Slider()->maximum(), c.slider_max);
        if (c.user) {
            EXPECT_EQ(Text(page->Elements_Edit()), c.elements_text);
            EXPECT_EQ(page->Elements_Slider()->value(), c.slider);
        }
        const Forming_Volume_Values v = page->Values();
        EXPECT_EQ(v.Direction, c.shown_direction);
        EXPECT_EQ(v.Factor, c.factor_text);
        EXPECT_EQ(v.Elements_User, c.user);
        EXPECT_EQ(v.Elements_Automatic, !c.user);
        if (c.user) {
            EXPECT_EQ(v.Elements, c.elements_text);
        }
        EXPECT_TRUE(z == before) << "showing the page writes nothing";
    }
}

// Typing a count stores it at once, up to the slider's limit, and moves the slider; moving the
// slider writes its count into the field and the record.
TEST_F(Forming_Misc_Tabs, TypedCountMovesSliderAndBack) {
    struct Case {
        std::int32_t type;
        const char* typed;
        const char* shown;
        std::int32_t stored;
        int slider;
    };
    const Case cases[] = {
        {TYPE_3D, "600000", "500000", 500000, 500}, // above the 3-D limit
        {TYPE_2D, "20000", "10000", 10000, 10},     // above the 2-D limit
        {TYPE_3D, "500", "500", 500, 1},            // no lower limit; the slider stays at its minimum
        {TYPE_3D, "-5000", "-5000", -5000, 5},      // OK refuses it, see the commit's tests
        {TYPE_3D, "42000x", "42000x", 42000, 42},   // a whole number while typed; OK refuses the text
        {TYPE_3D, "abc", "abc", -3000, 3},
        {TYPE_3D, "99999999999", "500000", 500000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        PRJ.Info.Type = c.type;
        Zaveduv z = New_Condition();
        z.Number_Of_Elements = -3000;
        auto page = Open<Forming_Volume_Tab>(z);
        Retype(page->Elements_Edit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(Text(page->Elements_Edit()), c.shown);
        EXPECT_EQ(z.Number_Of_Elements, c.stored);
        EXPECT_EQ(page->Elements_Slider()->value(), c.slider);
        EXPECT_EQ(page->Values().Elements, c.shown);
    }

    Zaveduv z = New_Condition();
    z.Number_Of_Elements = -3000;
    auto page = Open<Forming_Volume_Tab>(z);
    QSlider* slider = page->Elements_Slider();
    slider->setFocus();
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd); // 3 + 10
    EXPECT_EQ(Text(page->Elements_Edit()), "13000");
    EXPECT_EQ(z.Number_Of_Elements, 13000);
    slider->setSliderPosition(37);
    EXPECT_EQ(Text(page->Elements_Edit()), "37000");
    EXPECT_EQ(z.Number_Of_Elements, 37000);
    // Automatic keeps the moved count; the user's choice shows it again.
    Click(page->Automatic_Radio());
    EXPECT_FALSE(page->Elements_Edit()->isVisible());
    EXPECT_FALSE(slider->isVisible());
    EXPECT_EQ(z.Number_Of_Elements, 37000);
    EXPECT_TRUE(page->Values().Elements_Automatic);
    Click(page->User_Radio());
    EXPECT_TRUE(page->Elements_Edit()->isVisible());
    EXPECT_EQ(Text(page->Elements_Edit()), "37000");
    EXPECT_EQ(slider->value(), 37);
}

// Right of the element count stands the picture of the element the mesher makes: a quadrilateral in
// a 2-D analysis, a tetrahedron in 3-D; two rows high, drawn, and the two unlike each other.
TEST_F(Forming_Misc_Tabs, VolumePageShowsTheElementOfTheAnalysis) {
    QImage shown[2];
    const struct {
        std::int32_t type;
        const char *name, *other;
    } cases[] = {{TYPE_2D, "Bitmap_Forming_Quad", "Bitmap_Forming_Tetra"},
                 {TYPE_3D, "Bitmap_Forming_Tetra", "Bitmap_Forming_Quad"}};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(cases[k].name);
        PRJ.Info.Type = cases[k].type;
        Zaveduv z = New_Condition();
        z.Number_Of_Elements = -3000;
        auto page = Open<Forming_Volume_Tab>(z);
        QWidget* picture = page->findChild<QWidget*>(cases[k].name);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(page->findChild<QWidget*>(cases[k].other), nullptr);
        EXPECT_TRUE(picture->isVisible());
        const QLineEdit* edit = page->Elements_Edit();
        EXPECT_EQ(picture->size(), QSize(edit->width() - 5, 2 * edit->height()));
        EXPECT_EQ(picture->parentWidget(), edit->parentWidget()) << "in the Number of Elements box";
        EXPECT_GE(picture->x(), edit->geometry().right()) << "right of the count";
        shown[k] = picture->grab().toImage();
        int inked = 0;
        for (int y = 0; y < shown[k].height(); ++y)
            for (int x = 0; x < shown[k].width(); ++x)
                if (shown[k].pixelColor(x, y).blue() > shown[k].pixelColor(x, y).red() + 60) ++inked;
        EXPECT_GT(inked, shown[k].width() * shown[k].height() / 8);
    }
    EXPECT_NE(shown[0], shown[1]);
}

TEST_F(Forming_Misc_Tabs, RigidPageChoosesAutomaticOrUserBySigns) {
    struct Case {
        double min;
        double max;
        bool user;
        const char* min_text; // shown once "User Defined..." is checked
        const char* max_text;
    };
    const Case cases[] = {
        {0.0001, 0.01, false, "0.0001", "0.01"}, // a new condition
        {-0.0005, -0.05, true, "0.0005", "0.05"},
        {0.0001, -0.01, true, "0.0001", "0.01"}, // one sign negative
        {0.0, 0.01, true, "0", "0.01"},          // zero is not automatic
        {0.000001, 0.01, false, "0", "0.01"},    // shown with five decimals
        {-0.000001, -0.02, true, "0", "0.02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min);
        Zaveduv z = New_Condition();
        z.Min_Strain_Rate = c.min;
        z.Max_Strain_Rate = c.max;
        const Zaveduv before = z;
        auto page = Open<Forming_Rigid_Tab>(z);
        EXPECT_EQ(page->User_Radio()->isChecked(), c.user);
        EXPECT_EQ(page->Automatic_Radio()->isChecked(), !c.user);
        EXPECT_EQ(page->Min_Edit()->isVisible(), c.user);
        EXPECT_EQ(page->Max_Edit()->isVisible(), c.user);
        EXPECT_TRUE(page->Note_Label()->isVisible());
        if (!c.user) Click(page->User_Radio());
        EXPECT_TRUE(page->Min_Edit()->isVisible());
        EXPECT_EQ(Text(page->Min_Edit()), c.min_text);
        EXPECT_EQ(Text(page->Max_Edit()), c.max_text);
        const Forming_Rigid_Values v = page->Values();
        EXPECT_TRUE(v.User);
        EXPECT_FALSE(v.Automatic);
        EXPECT_EQ(v.Min_Strain_Rate, c.min_text);
        EXPECT_EQ(v.Max_Strain_Rate, c.max_text);
        EXPECT_TRUE(z == before) << "the page never writes the record";
    }
}

// Leaving "User Defined..." and coming back shows the stored rates, not what was typed.
TEST_F(Forming_Misc_Tabs, RigidPageShowsStoredRatesAgainOnEverySwitch) {
    Zaveduv z = New_Condition();
    auto page = Open<Forming_Rigid_Tab>(z);
    Click(page->User_Radio());
    Retype(page->Min_Edit(), "0.002");
    EXPECT_EQ(page->Values().Min_Strain_Rate, "0.002");
    Click(page->Automatic_Radio());
    EXPECT_FALSE(page->Min_Edit()->isVisible());
    const Forming_Rigid_Values automatic = page->Values();
    EXPECT_TRUE(automatic.Automatic);
    EXPECT_FALSE(automatic.User);
    Click(page->User_Radio());
    EXPECT_EQ(Text(page->Min_Edit()), "0.0001");
    EXPECT_EQ(z.Min_Strain_Rate, 0.0001);
}

TEST_F(Forming_Misc_Tabs, TrappingTabOffersAnalysisOnlyIn2DWithProjectUnits) {
    struct Case {
        std::int32_t type;
        std::int32_t unit;
        std::int32_t stored;
        int entries;
        int shown;
        const char* stress_unit;
    };
    const Case cases[] = {
        {TYPE_3D, 1, 1, 1, 0, "kgf/mm^2"}, // 3-D: "NONE" alone, whatever is stored
        {TYPE_3D, 2, 0, 1, 0, "MPa"},      {TYPE_2D, 2, 1, 2, 1, "MPa"},
        {TYPE_2D, 1, 5, 2, 1, "kgf/mm^2"},                               // any code but 0 is on
        {TYPE_2D, 1, 0, 2, 0, "kgf/mm^2"}, {-2, 1, 1, 2, 1, "kgf/mm^2"}, // axisymmetric counts as 2-D
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.stored);
        PRJ.Info.Type = c.type;
        PRJ.Info.Unit = c.unit;
        Zaveduv z = New_Condition();
        z.Trapping_Analysis = c.stored;
        z.Trapping_Min_Volume = 0.5;
        z.Trapping_Initial_Pressure = 0.0103;
        z.Trapping_Bulk_Modulus = 150000.0;
        z.Trapping_Max_Pressure_Ratio = 0.000001;
        auto page = Open<Forming_Trapping_Tab>(z);
        EXPECT_EQ(page->Analysis_List()->count(), c.entries);
        EXPECT_EQ(page->Analysis_List()->currentIndex(), c.shown);
        const char* shown[4] = {"0.5", "0.0103", "150000", "0"};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Text(page->Value_Edit(k)), shown[k]);
            EXPECT_EQ(page->Value_Edit(k)->isEnabled(), c.shown != 0);
        }
        EXPECT_EQ(page->Unit_List(0)->currentText().toStdString(), "mm^3");
        EXPECT_EQ(page->Unit_List(1)->currentText().toStdString(), c.stress_unit);
        EXPECT_EQ(page->Unit_List(2)->currentText().toStdString(), c.stress_unit);
        const Forming_Trapping_Values v = page->Values();
        EXPECT_EQ(v.Index, c.shown);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(v.Value[k], shown[k]);
        if (c.shown == 1) {
            page->Analysis_List()->setCurrentIndex(0); // switching off disables at once, keeps the texts
            EXPECT_FALSE(page->Value_Edit(2)->isEnabled());
            EXPECT_EQ(page->Values().Value[2], "150000");
            EXPECT_EQ(z.Trapping_Analysis, c.stored);
        }
    }
}

TEST_F(Forming_Misc_Tabs, CrackTabKeepsSeparatorRowsEnablesByMode) {
    struct Case {
        std::int32_t mode;
        int shown;
        bool enabled;
    };
    const Case cases[] = {
        {0, 0, false}, {1, 1, false}, {2, 2, true},   {4, 4, false},  {6, 6, true},
        {7, 7, false}, {9, 9, true},  {12, -1, true}, {-1, -1, true}, // no entry: enabled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Zaveduv z = New_Condition();
        z.Crack_Mode = c.mode;
        z.Crack_Critical_Stress = 0.25;
        z.Crack_Weights[4] = 1.5;
        auto page = Open<Forming_Crack_Tab>(z);
        QComboBox* list = page->Mode_List();
        ASSERT_EQ(list->count(), 10);
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(list->itemText(row).isEmpty(), Forming_Crack_Tab::Is_Separator_Row(row)) << row;
        EXPECT_EQ(list->itemText(9).toStdString(), "remeshing even crack & kill elements");
        EXPECT_EQ(list->currentIndex(), c.shown);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(page->Value_Edit(k)->isEnabled(), c.enabled) << k;
        EXPECT_EQ(page->Advanced_Button()->isEnabled(), c.enabled);
        const Forming_Crack_Values v = page->Values();
        EXPECT_EQ(v.Index, c.shown);
        const char* shown[7] = {"1", "0.25", "0", "0", "0", "0", "1.5"};
        for (int k = 0; k < 7; ++k) EXPECT_EQ(v.Value[k], shown[k]) << k;
    }
}

// Constants of 10000 and more show every digit, in the field and in what OK reads.
TEST_F(Forming_Misc_Tabs, CrackConstantsShowWhole) {
    Zaveduv z = New_Condition();
    z.Crack_Mode = 2;
    z.Crack_Critical_Damage = 12345.678;
    z.Crack_Critical_Stress = 10000.0;
    z.Crack_Weights[0] = 123456789.12345;
    z.Crack_Weights[1] = -98765.4321;
    z.Crack_Weights[2] = 1.0e12;
    auto page = Open<Forming_Crack_Tab>(z);
    const char* whole[5] = {"12345.678", "10000", "123456789.12345", "-98765.4321", "1000000000000"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Text(page->Value_Edit(k)), whole[k]);
        EXPECT_EQ(page->Values().Value[k], whole[k]);
    }
    // The field is wide enough to show the longest of them.
    QLineEdit* widest = page->Value_Edit(2);
    EXPECT_GE(widest->width(), widest->fontMetrics().horizontalAdvance(widest->text()));
}

TEST_F(Forming_Misc_Tabs, CrackTabInOtherLanguages) {
    struct Case {
        std::int32_t language;
        const char* none;
        const char* advanced;
        const char* criterion;
    };
    const Case cases[] = {{LANGUAGE_KOREAN, "없음", "고급(&A)", "균열 판정 기준"},
                          {LANGUAGE_JAPANESE, "NONE", "&Advanced", "Crack Criterion"},
                          {LANGUAGE_CHINESE_SIMPLIFIED, "NONE", "&Advanced", "Crack Criterion"},
                          {LANGUAGE_CHINESE_TRADITIONAL, "NONE", "&Advanced", "Crack Criterion"},
                          {9, "NONE", "&Advanced", "Criterion"}}; // an unknown language still fills the lists
    for (const Case& c : cases) {
        Language_Index = c.language;
        Zaveduv z = New_Condition();
        auto page = Open<Forming_Crack_Tab>(z);
        EXPECT_EQ(page->Mode_List()->count(), 10);
        EXPECT_EQ(page->Mode_List()->itemText(0).toStdString(), c.none);
        EXPECT_EQ(page->Advanced_Button()->text().toStdString(), c.advanced);
        const QList<QGroupBox*> groups = page->findChildren<QGroupBox*>();
        ASSERT_EQ(groups.size(), 2);
        EXPECT_EQ(groups[0]->title().toStdString(), c.criterion);
    }
}

// OK of the popup copies its values into the crack settings; Cancel, also after a refused OK,
// leaves every field of the record as it was.
TEST_F(Forming_Misc_Tabs, CrackOptionsCopiedBackOnlyOnOk) {
    Zaveduv z = New_Condition();
    z.Crack_Mode = 2;
    auto page = Open<Forming_Crack_Tab>(z);

    On_Crack_Popup([](Crack_Options_Popup& popup) {
        EXPECT_EQ(popup.Bonding_List()->currentIndex(), 0);
        EXPECT_EQ(popup.Remaining_List()->currentIndex(), 0);
        EXPECT_EQ(popup.Mode_List()->currentIndex(), 3);
        EXPECT_EQ(popup.Bonding_Angle_Edit()->text().toStdString(), "45");
        EXPECT_FALSE(popup.Mode_List()->isEnabled()); // "NONE" disables the rows
        popup.Bonding_List()->setCurrentIndex(1);
        EXPECT_TRUE(popup.Mode_List()->isEnabled());
        popup.Remaining_List()->setCurrentIndex(2);
        popup.Mode_List()->setCurrentIndex(1);
        popup.Bonding_Angle_Edit()->setText("30.5");
        popup.Smoothing_Angle_Edit()->setText("60");
        QTest::mouseClick(popup.Ok_Button(), Qt::LeftButton);
    });
    EXPECT_EQ(page->Open_Settings(), 1);
    EXPECT_EQ(z.Crack_Bonding, 1);
    EXPECT_EQ(z.Crack_Remaining_Part, 3);
    EXPECT_EQ(z.Crack_Bonding_Mode, 1);
    EXPECT_EQ(z.Crack_Bonding_Angle, 30.5);
    EXPECT_EQ(z.Crack_Smoothing_Angle, 60.0);

    const Zaveduv_Carried settled = z;
    Scoped_Hook_Recorder recorder;
    On_Crack_Popup([](Crack_Options_Popup& popup) {
        popup.Bonding_List()->setCurrentIndex(0);
        popup.Remaining_List()->setCurrentIndex(3);
        popup.Bonding_Angle_Edit()->clear();
        QTest::mouseClick(popup.Ok_Button(), Qt::LeftButton); // refused: the popup stays
        EXPECT_TRUE(popup.isVisible());
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
    EXPECT_EQ(page->Open_Settings(), 0);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Enter Bonding Angle...!");
    EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
    EXPECT_TRUE(static_cast<const Zaveduv_Carried&>(z) == settled);

    On_Crack_Popup([](Crack_Options_Popup& popup) {
        popup.Smoothing_Angle_Edit()->setText("75");
        QTest::mouseClick(popup.Cancel_Button(), Qt::LeftButton);
    });
    EXPECT_EQ(page->Open_Settings(), 0);
    EXPECT_TRUE(static_cast<const Zaveduv_Carried&>(z) == settled);
}

// The popup on its own: stored codes out of range are clamped into the lists; an empty smoothing
// angle is refused even while the rows are disabled, and so are a field of blanks and one that is no
// number, naming the field; nothing is stored before both angles are numbers.
TEST_F(Forming_Misc_Tabs, CrackOptionsClampCodesCheckBothAngles) {
    struct Case {
        std::int32_t bonding;
        std::int32_t remaining;
        std::int32_t mode;
        int bonding_row;
        int remaining_row;
        int mode_row;
    };
    const Case cases[] = {{-3, 0, 9, 0, 0, 3}, {5, 7, -1, 1, 3, 0}, {1, 2, 2, 1, 1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        Zaveduv z = New_Condition();
        z.Crack_Popup_Bonding = c.bonding;
        z.Crack_Popup_Remaining_Part = c.remaining;
        z.Crack_Popup_Bonding_Mode = c.mode;
        z.Crack_Popup_Bonding_Angle = 45.0;
        z.Crack_Popup_Smoothing_Angle = 45.0;
        Crack_Options_Popup popup(z);
        EXPECT_EQ(popup.Bonding_List()->currentIndex(), c.bonding_row);
        EXPECT_EQ(popup.Remaining_List()->currentIndex(), c.remaining_row);
        EXPECT_EQ(popup.Mode_List()->currentIndex(), c.mode_row);
        EXPECT_EQ(popup.Bonding_Angle_Edit()->isEnabled(), c.bonding_row == 1);
        EXPECT_EQ(popup.Bonding_Unit_List()->currentText().toStdString(), "°");
        popup.Bonding_Angle_Edit()->setText("0");
        popup.Smoothing_Angle_Edit()->setText("");
        Scoped_Hook_Recorder recorder;
        popup.accept();
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, "Enter Smoothing Angle...!");
        EXPECT_EQ(popup.result(), 0);
        popup.Bonding_Angle_Edit()->setText("   ");
        popup.Smoothing_Angle_Edit()->setText("12abc");
        popup.accept();
        ASSERT_EQ(recorder.Boxes.size(), 2u);
        EXPECT_EQ(recorder.Boxes[1].Text.find(" must be a number."), recorder.Boxes[1].Text.size() - 18);
        popup.Bonding_Angle_Edit()->setText("0");
        popup.accept();
        ASSERT_EQ(recorder.Boxes.size(), 3u);
        EXPECT_EQ(popup.result(), 0);
        EXPECT_EQ(z.Crack_Popup_Bonding_Angle, 45.0);
        EXPECT_EQ(z.Crack_Popup_Smoothing_Angle, 45.0);
        popup.Smoothing_Angle_Edit()->setText("12");
        popup.accept();
        EXPECT_EQ(popup.result(), 1);
        EXPECT_EQ(z.Crack_Popup_Bonding, c.bonding_row);
        EXPECT_EQ(z.Crack_Popup_Remaining_Part, c.remaining_row + 1);
        EXPECT_EQ(z.Crack_Popup_Bonding_Mode, c.mode_row);
        EXPECT_EQ(z.Crack_Popup_Bonding_Angle, 0.0);
        EXPECT_EQ(z.Crack_Popup_Smoothing_Angle, 12.0);
    }
}

// OK without touching the angles keeps them exactly, though their fields show five decimals; a typed
// angle is read from its text.
TEST_F(Forming_Misc_Tabs, CrackOptionsUntouchedAnglesKeepTheirValues) {
    Zaveduv z = New_Condition();
    z.Crack_Popup_Bonding = 1;
    z.Crack_Popup_Bonding_Angle = 45.0000012345;
    z.Crack_Popup_Smoothing_Angle = 0.000001;
    Crack_Options_Popup popup(z);
    popup.accept();
    EXPECT_EQ(popup.result(), 1);
    EXPECT_EQ(z.Crack_Popup_Bonding_Angle, 45.0000012345);
    EXPECT_EQ(z.Crack_Popup_Smoothing_Angle, 0.000001);

    Crack_Options_Popup again(z);
    again.Smoothing_Angle_Edit()->setText("30.25");
    again.accept();
    EXPECT_EQ(z.Crack_Popup_Bonding_Angle, 45.0000012345);
    EXPECT_EQ(z.Crack_Popup_Smoothing_Angle, 30.25);
}

// In each of the five languages the texts of the volume, rigid, trapping and crack pages and of the
// crack options popup are drawn with real glyphs; the pictures are kept for a person when
// QUELM_SCREENSHOTS names a folder.
TEST_F(Forming_Misc_Tabs, EveryLanguageAndPageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        PRJ.Info.Type = TYPE_2D;
        Zaveduv z = New_Condition();
        z.Number_Of_Elements = -8000;
        z.Min_Strain_Rate = -0.0005;
        z.Max_Strain_Rate = -0.05;
        z.Trapping_Analysis = 1;
        z.Crack_Mode = 3;
        z.Crack_Critical_Stress = 123456.789;
        auto check = [&](QWidget& w, const char* name) {
            // The yield criterion keeps its author's name.
            // The pages' own texts read in English in every language but Korean; the yield criterion
            // keeps its author's name.
            QStringList kept = kept_words::English_But_Korean_Words(w, l.Index);
            kept << "von"
                 << "Mises";
            shots::Expect_Drawn_Translated(w, QString("%1_%2").arg(name, l.Tag), kept);
            EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(w).join(" | ").toStdString(), "") << name;
        };
        {
            auto page = Open<Forming_Volume_Tab>(z);
            check(*page, "forming_volume_tab");
        }
        PRJ.Info.Type = TYPE_3D;
        {
            auto page = Open<Forming_Volume_Tab>(z);
            check(*page, "forming_volume_tab_3d");
        }
        {
            auto page = Open<Forming_Rigid_Tab>(z);
            check(*page, "forming_rigid_tab");
        }
        PRJ.Info.Type = TYPE_2D;
        PRJ.Info.Unit = 2;
        {
            auto page = Open<Forming_Trapping_Tab>(z);
            check(*page, "forming_trapping_tab");
        }
        {
            auto page = Open<Forming_Crack_Tab>(z);
            check(*page, "forming_crack_tab");
        }
        z.Crack_Popup_Bonding = 1;
        z.Crack_Popup_Remaining_Part = 2;
        z.Crack_Popup_Bonding_Mode = 3;
        z.Crack_Popup_Bonding_Angle = 45.0;
        z.Crack_Popup_Smoothing_Angle = 30.0;
        Crack_Options_Popup popup(z);
        popup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
        check(popup, "crack_options_popup");
        popup.reject();
    }
}

} // namespace

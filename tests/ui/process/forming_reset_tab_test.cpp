// The Reset page of the forming-condition dialog as the user drives it: the stored choices and
// values shown, a choice stored in the working record at once, the distribution table and the
// friction-compensation constants edited in their dialogs and copied back only on OK. With
// QUELM_SCREENSHOTS set to a folder the page and both dialogs are saved there in English and Korean.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_reset_tab.h"
#include "ui/process/forming_value_grid.h"
#include "ui/process/friction_comp_popup.h"
#include "ui/process/reset_profile_popup.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int TEMPERATURE = 1;
constexpr int FRICTION = 4;

class Reset_Tab_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Language_Index = LANGUAGE_ENGLISH;
        Dialog_Placement.Rect[0] = Dialog_Placement.Rect[1] = 40;
        work_.Reset_Strain_Value = 0.0001;
        work_.Reset_Temperature_Value = 25;
        work_.Reset_Grain_Size_Value = 50;
    }
    void TearDown() override {
        Language_Index = LANGUAGE_ENGLISH;
        Forming_Dialog_Window = nullptr;
    }

    // Runs `act` on the dialog of type D once it is up (it runs its own event loop); a dialog of
    // another type is closed so that the test ends.
    template <class D> static void When_Open(std::function<void(D&)> act) {
        QTimer::singleShot(0, [act] {
            QWidget* w = QApplication::activeModalWidget();
            auto* d = qobject_cast<D*>(w);
            if (!d) {
                ADD_FAILURE() << "the expected dialog did not open";
                if (auto* other = qobject_cast<QDialog*>(w)) other->reject();
                return;
            }
            act(*d);
            if (d->isVisible()) d->reject(); // a test that went wrong still ends
        });
    }
    // Types into the cell the grid has open and leaves it with `key`.
    static void Type_Cell(Forming_Value_Grid* grid, const char* text, Qt::Key key) {
        QLineEdit* e = grid->Editor();
        ASSERT_NE(e, nullptr) << text;
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, key);
        QCoreApplication::processEvents(); // Enter closes the cell from the event queue
    }

    // The grid column under a heading, -1 when none.
    static int Column_Of(Forming_Value_Grid* grid, const char* heading) {
        const QAbstractItemModel* m = grid->model();
        for (int c = 0; m && c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == heading) return c;
        return -1;
    }

    Scoped_Hook_Recorder rec_;
    Zaveduv work_;
};

// The stored code selects the entry (a code outside the list as the nearest end, written back) and
// the entry shows the value edit, the button or neither, and the unit beside either.
TEST_F(Reset_Tab_Test, ShowsTheStoredChoicesAndValues) {
    struct Case {
        std::int32_t stored, entry, kept;
        bool edit, button;
    };
    const Case cases[] = {
        {0, 0, 0, false, false}, {1, 1, 1, true, false}, {2, 3, 2, false, true},
        {3, 4, 3, false, true},  {7, 4, 3, false, true}, {-1, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        Zaveduv z = work_;
        z.Reset_Strain = z.Reset_Temperature = z.Reset_Damage = z.Reset_Grain_Size = c.stored;
        Forming_Reset_Tab page(z, nullptr);
        for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) {
            EXPECT_EQ(page.List(k)->count(), 5) << c.stored;
            EXPECT_EQ(page.List(k)->currentIndex(), c.entry) << c.stored << " row " << k;
            EXPECT_EQ(page.Value_Edit(k)->isHidden(), !c.edit) << c.stored << " row " << k;
            EXPECT_EQ(page.Button(k)->isHidden(), !c.button) << c.stored << " row " << k;
            if (page.Unit_List(k)) {
                EXPECT_EQ(page.Unit_List(k)->isHidden(), c.entry == 0) << c.stored << k;
            }
        }
        EXPECT_EQ(page.Unit_List(0), nullptr);
        EXPECT_EQ(page.Unit_List(1)->currentText(), QString::fromUtf8("°C"));
        EXPECT_EQ(page.Unit_List(3)->currentText(), "um");
        EXPECT_EQ((std::vector<int>{z.Reset_Strain, z.Reset_Temperature, z.Reset_Damage, z.Reset_Grain_Size}),
                  std::vector<int>(4, c.kept))
            << c.stored;
    }

    // Values as the dialog writes them, and the texts as typed back to the commit.
    Forming_Reset_Tab page(work_, nullptr);
    const char* shown[] = {"0.0001", "25", "0", "50"};
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) EXPECT_EQ(page.Value_Edit(k)->text(), shown[k]) << k;
    const char* typed[] = {"0.25", "1200.5", "abc", ""};
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) {
        page.Value_Edit(k)->clear();
        QTest::keyClicks(page.Value_Edit(k), typed[k]);
    }
    const Forming_Reset_Values v = page.Values();
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) EXPECT_EQ(v.Value[k], typed[k]) << k;
    EXPECT_EQ(work_.Reset_Temperature_Value, 25.0); // typed numbers wait for the dialog's OK

    // Each row's list explains it, in English whatever the language.
    const char* tips[] = {"Initialize the effective strain due to heat-treatment including annealing at the "
                          "beginning of the current stage.",
                          "Initialize the temperature at the beginning of the current stage.",
                          "Initialize the damage at the beginning of the current stage.",
                          "Initialize the grain size at the beginning of the current stage(Not available in "
                          "this version)."};
    for (int k = 0; k < RESET_TAB_QUANTITIES; ++k) EXPECT_EQ(page.List(k)->toolTip(), tips[k]) << k;
}

// The friction-compensation choice is shown, clamped, and never changed by the page; its button
// shows only with compensation.
// The distribution popup's picture runs the way of its distribution: a horizontal one (radius) is
// graded from the axis outward, left to right, a vertical one (height) from the bottom up.
TEST_F(Reset_Tab_Test, TheDistributionPictureRunsTheWayOfTheDistribution) {
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        Zaveduv z = work_;
        z.Popup_Key = ((horizontal ? 2 : 3) << 16) | RESET_PROFILE_TEMPERATURE;
        z.Popup_Rows = 0;
        Reset_Profile_Popup profile(z, nullptr);
        profile.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&profile));
        const QImage picture = profile.Picture()->grab().toImage();
        ASSERT_EQ(picture.size(), QSize(150, 140));
        // Across the section, at its middle height, and up it, at its middle width.
        const QColor left = picture.pixelColor(40, 70), right = picture.pixelColor(115, 70);
        const QColor bottom = picture.pixelColor(77, 100), top = picture.pixelColor(77, 40);
        const auto apart = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        if (horizontal) {
            EXPECT_GT(apart(left, right), 100);
            EXPECT_LT(apart(bottom, top), 30);
        } else {
            EXPECT_GT(apart(bottom, top), 100);
            EXPECT_LT(apart(left, right), 30);
        }
        profile.reject();
    }
}

TEST_F(Reset_Tab_Test, FrictionChoiceIsShownNotEdited) {
    struct Case {
        std::int32_t stored, entry;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{-3, 0}}) {
        Zaveduv z = work_;
        z.Friction_Compensation = c.stored;
        Forming_Reset_Tab page(z, nullptr);
        EXPECT_EQ(page.List(FRICTION)->currentIndex(), c.entry) << c.stored;
        EXPECT_FALSE(page.List(FRICTION)->isEnabled());
        EXPECT_EQ(page.Button(FRICTION)->isHidden(), c.entry == 0) << c.stored;
        EXPECT_EQ(z.Friction_Compensation, c.entry) << c.stored;
    }
}

// A choice reaches the working record the moment it is made; the separator stands for "keep".
TEST_F(Reset_Tab_Test, AChoiceIsStoredAtOnce) {
    struct Case {
        int entry;
        std::int32_t code;
        bool edit, button, unit;
    };
    const Case cases[] = {{1, 1, true, false, true},
                          {3, 2, false, true, true},
                          {4, 3, false, true, true},
                          {2, 0, false, false, false},
                          {0, 0, false, false, false}};
    work_.Reset_Temperature = 1;
    Forming_Reset_Tab page(work_, nullptr);
    for (const Case& c : cases) {
        page.List(TEMPERATURE)->setCurrentIndex(c.entry);
        EXPECT_EQ(page.List(TEMPERATURE)->currentIndex(), c.entry);
        EXPECT_EQ(work_.Reset_Temperature, c.code) << c.entry;
        EXPECT_EQ(page.Value_Edit(TEMPERATURE)->isHidden(), !c.edit) << c.entry;
        EXPECT_EQ(page.Button(TEMPERATURE)->isHidden(), !c.button) << c.entry;
        EXPECT_EQ(page.Unit_List(TEMPERATURE)->isHidden(), !c.unit) << c.entry;
    }
    // The other rows are untouched.
    EXPECT_EQ(work_.Reset_Strain, 0);
    EXPECT_EQ(work_.Reset_Grain_Size, 0);
}

// The dialog is told the quantity and the direction; OK copies the edited table back into the
// row's own table, Cancel leaves it; the forming-condition dialog is hidden meanwhile and back after.
TEST_F(Reset_Tab_Test, DistributionOkCopiesTheTableBackCancelChangesNothing) {
    const double table[] = {0, 100, 10, 200};
    work_.Reset_Temperature = 2;
    work_.Reset_Temperature_Rows = 2;
    std::copy(table, table + 4, work_.Reset_Temperature_Table);
    work_.Reset_Damage_Rows = 1; // another row's table stays out of it
    work_.Reset_Damage_Table[0] = 7;
    QDialog frame;
    auto* page = new Forming_Reset_Tab(work_, &frame);
    (new QVBoxLayout(&frame))->addWidget(page);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    Forming_Dialog_Window = &frame;
    const Zaveduv before = work_;

    for (const bool ok : {false, true}) {
        bool frame_hidden = false;
        When_Open<Reset_Profile_Popup>([&](Reset_Profile_Popup& d) {
            frame_hidden = !frame.isVisible();
            EXPECT_EQ(d.windowTitle(), "Horizontal Distribution...");
            EXPECT_EQ(d.Group()->title(), QString::fromUtf8("Temperature (mm, °C)"));
            EXPECT_EQ(work_.Popup_Key, (2 << 16) | RESET_PROFILE_TEMPERATURE);
            EXPECT_EQ(work_.Popup_Rows, 2);
            // A third row added at the end and typed in.
            QTest::mouseClick(d.Add_Button(), Qt::LeftButton);
            Type_Cell(d.Grid(), "20", Qt::Key_Tab);
            Type_Cell(d.Grid(), "300", Qt::Key_Return);
            EXPECT_FALSE(d.Grid()->Editing());
            EXPECT_EQ(work_.Popup_Rows, 3);
            QTest::mouseClick(ok ? d.OK_Button() : d.Cancel_Button(), Qt::LeftButton);
        });
        QTest::mouseClick(page->Button(TEMPERATURE), Qt::LeftButton);
        EXPECT_TRUE(frame_hidden) << ok;
        EXPECT_TRUE(frame.isVisible()) << ok;
        if (!ok) {
            EXPECT_EQ(work_.Reset_Temperature_Rows, 2);
            EXPECT_TRUE(std::equal(before.Reset_Temperature_Table,
                                   before.Reset_Temperature_Table + ZAVEDUV_RESET_TABLE_SIZE,
                                   work_.Reset_Temperature_Table));
        }
    }
    EXPECT_TRUE(rec_.Boxes.empty());
    EXPECT_EQ(work_.Reset_Temperature_Rows, 3);
    const std::vector<double> edited(work_.Reset_Temperature_Table, work_.Reset_Temperature_Table + 8);
    EXPECT_EQ(edited, (std::vector<double>{0, 100, 10, 200, 20, 300, 0, 0}));
    EXPECT_EQ(work_.Reset_Damage_Rows, 1);
    EXPECT_EQ(work_.Reset_Damage_Table[0], 7.0);

    // Switched to "Vertical", the same table goes to the dialog with the vertical direction.
    page->List(TEMPERATURE)->setCurrentIndex(4);
    When_Open<Reset_Profile_Popup>([&](Reset_Profile_Popup& d) {
        EXPECT_EQ(d.windowTitle(), "Vertical Distribution...");
        EXPECT_EQ(work_.Popup_Key, (3 << 16) | RESET_PROFILE_TEMPERATURE);
        EXPECT_EQ(work_.Popup_Rows, 3);
        EXPECT_GE(Column_Of(d.Grid(), "Height"), 0);
        EXPECT_EQ(Column_Of(d.Grid(), "Temperature"), Column_Of(d.Grid(), "Height") + 1);
        d.Cancel_Button()->click();
    });
    page->Button(TEMPERATURE)->click();
    EXPECT_EQ(work_.Reset_Temperature_Rows, 3);
}

// The table is taken as typed: positions that fall, repeat or stay at the (0, 0) of rows just added are
// confirmed by OK without a word, and reach the row's own table.
TEST_F(Reset_Tab_Test, OkTakesRowsInAnyOrder) {
    work_.Reset_Strain = 3;
    work_.Reset_Strain_Rows = 3;
    const double table[] = {30, 0.1, 10, 0.2, 10, 0.3}; // heights falling, then repeated
    std::copy(table, table + 6, work_.Reset_Strain_Table);
    Forming_Reset_Tab page(work_, nullptr);
    bool closed = false;
    When_Open<Reset_Profile_Popup>([&](Reset_Profile_Popup& d) {
        // Two rows added at the end and left at (0, 0), the second one with its cell still open.
        d.Grid()->clearSelection();
        d.Add_Button()->click();
        d.Grid()->clearSelection();
        d.Add_Button()->click();
        ASSERT_NE(d.Grid()->Editor(), nullptr); // the new row's first cell is open
        QTest::keyClick(d.Grid()->Editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        d.OK_Button()->click();
        closed = !d.isVisible();
    });
    page.Button(0)->click();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(rec_.Boxes.empty());
    ASSERT_EQ(work_.Reset_Strain_Rows, 5);
    EXPECT_TRUE(std::equal(table, table + 6, work_.Reset_Strain_Table));
    for (int k = 6; k < 10; ++k) EXPECT_EQ(work_.Reset_Strain_Table[k], 0.0) << k;
}

// A row count beyond the table (from a damaged file) is cut to the 20 rows there are; a full table
// refuses a further row with the dialog's limit notice.
TEST_F(Reset_Tab_Test, DistributionTableStopsAtTwentyRows) {
    work_.Popup_Key = (2 << 16) | RESET_PROFILE_DAMAGE;
    work_.Popup_Rows = 99;
    for (int i = 0; i < RESET_PROFILE_MAX_ROWS; ++i) work_.Popup_Table[2 * i] = i;
    Reset_Profile_Popup d(work_, nullptr);
    EXPECT_EQ(work_.Popup_Rows, RESET_PROFILE_MAX_ROWS);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(d.Grid()->model()->rowCount(), RESET_PROFILE_MAX_ROWS);
    d.Add_Button()->click();
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Maximum # of Items should be <= 20...!");
    EXPECT_EQ(work_.Popup_Rows, RESET_PROFILE_MAX_ROWS);
    d.reject();
}

// The five constants: shown whole, read as typed on OK, an empty field refused (only the first),
// a field left as shown kept exactly; Cancel changes nothing.
TEST_F(Reset_Tab_Test, FrictionCompensationOkAndCancel) {
    const double stored[5] = {0.5, 2, 1e-7, -1.25, 12345.678};
    work_.Friction_Compensation = 1;
    std::copy(stored, stored + 5, work_.Friction_Compensation_Coef);
    Forming_Reset_Tab page(work_, nullptr);
    ASSERT_FALSE(page.Button(FRICTION)->isHidden());

    // Cancel after typing.
    When_Open<Friction_Comp_Popup>([&](Friction_Comp_Popup& d) {
        EXPECT_EQ(d.windowTitle(), "Friction Compensation...");
        const char* shown[] = {"0.5", "2", "0", "-1.25", "12345.678"};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(d.Edit(k)->text(), shown[k]) << k;
        d.Edit(0)->setText("9");
        d.Cancel_Button()->click();
    });
    page.Button(FRICTION)->click();
    EXPECT_TRUE(std::equal(stored, stored + 5, work_.Friction_Compensation_Coef));

    // Empty fields are reported one at a time, first C1, then C3; blanks are not empty but no number,
    // and neither is "12abc": each refusal names the field, keeps the dialog open and stores nothing.
    When_Open<Friction_Comp_Popup>([&](Friction_Comp_Popup& d) {
        d.Edit(0)->clear();
        d.Edit(2)->clear();
        d.OK_Button()->click();
        d.Edit(0)->setText("1.5e-3");
        d.OK_Button()->click();
        d.Edit(2)->setText("  ");
        d.OK_Button()->click();
        d.Edit(2)->setText("0");
        d.Edit(3)->setText("12abc");
        d.OK_Button()->click();
        EXPECT_TRUE(std::equal(stored, stored + 5, work_.Friction_Compensation_Coef));
        EXPECT_TRUE(d.isVisible());
        d.Edit(3)->setText("12");
        d.OK_Button()->click();
    });
    page.Button(FRICTION)->click();
    ASSERT_EQ(rec_.Boxes.size(), 4u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Enter C1 Value...!");
    EXPECT_EQ(rec_.Boxes[1].Text, "Enter C3 Value...!");
    EXPECT_EQ(rec_.Boxes[1].Style & MB_ICONERROR, MB_ICONERROR);
    EXPECT_EQ(rec_.Boxes[2].Text, "C3 must be a number.");
    EXPECT_EQ(rec_.Boxes[3].Text, "C4 must be a number.");
    EXPECT_EQ((std::vector<double>(work_.Friction_Compensation_Coef, work_.Friction_Compensation_Coef + 5)),
              (std::vector<double>{0.0015, 2, 1e-7, 12, 12345.678})); // C3 reads "0" again, as shown

    // The typed value shows as stored the next time; OK without edits keeps every constant.
    work_.Friction_Compensation_Coef[1] = 1e-7;
    When_Open<Friction_Comp_Popup>([&](Friction_Comp_Popup& d) {
        EXPECT_EQ(d.Edit(0)->text(), "0.0015");
        d.OK_Button()->click();
    });
    page.Button(FRICTION)->click();
    EXPECT_EQ(work_.Friction_Compensation_Coef[1], 1e-7);
    EXPECT_EQ(work_.Friction_Compensation_Coef[4], 12345.678);
}

// Korean for language 5, English for every other index (the lists are never left empty); the page and
// the dialogs keep their controls inside. Pictures for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Reset_Tab_Test, TextsByLanguageAndPictures) {
    struct Case {
        std::int32_t language;
        const char* group;
        const char* entry;
    };
    for (const Case& c : {Case{LANGUAGE_ENGLISH, "Temperature", "horizontal"},
                          Case{LANGUAGE_JAPANESE, "Temperature", "horizontal"},
                          Case{LANGUAGE_CHINESE_SIMPLIFIED, "Temperature", "horizontal"},
                          Case{LANGUAGE_CHINESE_TRADITIONAL, "Temperature", "horizontal"},
                          Case{9, "Temperature", "horizontal"}, Case{LANGUAGE_KOREAN, "온도", "수평 분포"}}) {
        Language_Index = c.language;
        Zaveduv z = work_;
        z.Reset_Temperature = 2;
        Forming_Reset_Tab page(z, nullptr);
        EXPECT_EQ(page.Group(TEMPERATURE)->title(), QString::fromUtf8(c.group)) << c.language;
        EXPECT_EQ(page.List(TEMPERATURE)->itemText(3), QString::fromUtf8(c.entry)) << c.language;
    }

    for (const shots::Language& l : shots::LANGUAGES) {
        const std::int32_t language = l.Index;
        Language_Index = language;
        const QString suffix = QStringLiteral("_") + l.Tag;
        Zaveduv z = work_;
        z.Reset_Strain = 1;
        z.Reset_Temperature = 2;
        z.Reset_Grain_Size = 3;
        z.Friction_Compensation = 1;
        z.Friction_Compensation_Coef[0] = 0.35;
        z.Reset_Temperature_Rows = 3;
        const double t[] = {0, 1000, 25, 1050, 50, 1100};
        std::copy(t, t + 6, z.Reset_Temperature_Table);
        QWidget host;
        host.resize(Forming_Client_Size() - QSize(175 + 10, 10 + 21));
        auto* page = new Forming_Reset_Tab(z, &host);
        (new QVBoxLayout(&host))->addWidget(page);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        for (int k = 0; k <= RESET_TAB_QUANTITIES; ++k)
            EXPECT_TRUE(page->rect().contains(page->Group(k)->geometry())) << language << k;
        // The page's and its sub-dialogs' own texts read in English in every language but Korean.
        shots::Expect_Drawn_Translated(host, "reset_page" + suffix,
                                       kept_words::English_But_Korean_Words(host, language));
        EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(host).join(" | ").toStdString(), "");

        z.Popup_Key = (2 << 16) | RESET_PROFILE_TEMPERATURE;
        z.Popup_Rows = 3;
        std::copy(t, t + 6, z.Popup_Table);
        Reset_Profile_Popup profile(z, nullptr);
        profile.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&profile));
        for (QWidget* w :
             {static_cast<QWidget*>(profile.Group()), static_cast<QWidget*>(profile.Cancel_Button())})
            EXPECT_TRUE(profile.rect().contains(w->geometry())) << language;
        shots::Expect_Drawn_Translated(profile, "distribution" + suffix,
                                       kept_words::English_But_Korean_Words(profile, language));
        EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(profile).join(" | ").toStdString(), "");
        shots::Save_Picture(Reset_Profile_Picture(false), "vertical_picture");
        profile.reject();

        std::copy(z.Friction_Compensation_Coef, z.Friction_Compensation_Coef + 5, z.Popup_Table);
        Friction_Comp_Popup friction(z, nullptr);
        friction.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&friction));
        EXPECT_TRUE(friction.rect().contains(friction.Group()->geometry())) << language;
        EXPECT_TRUE(friction.Group()->rect().contains(friction.Edit(4)->geometry())) << language;
        shots::Expect_Drawn_Translated(friction, "friction" + suffix,
                                       kept_words::English_But_Korean_Words(friction, language));
        EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(friction).join(" | ").toStdString(), "");
        friction.reject();
    }
}

} // namespace

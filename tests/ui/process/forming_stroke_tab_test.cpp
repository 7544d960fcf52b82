// The stroke, repositioning and relative-density pages of the forming-condition dialog: what each
// shows of the working record per dimension, which rows a choice shows, what Values() hands to the
// dialog's OK, and the choices a page stores at once.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/process/forming_commit.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "ui/process/forming_density_tab.h"
#include "ui/process/forming_stroke_tab.h"
#include "ui/process/forming_transfer_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Values written to PRJ.Info.Type before a page is built; the 2-D pages list 17 stroke methods and
// 2 repositioning kinds, the 3-D pages 2 and 4.
constexpr std::int32_t FORMING_STROKE_TAB_TYPE_2D = 2;
constexpr std::int32_t FORMING_STROKE_TAB_TYPE_3D = 0;

// The captions next to the boxes are combo boxes too, so their text is the current item's; a list
// with no current item gives an empty string.
std::string Caption(const QComboBox* list) { return list->currentText().toStdString(); }

// Shows a page at the size of the dialog's page area and lets it lay out.
template <class Page> void Forming_Stroke_Tab_Show(Page& page) {
    page.resize(345, 272);
    // A child widget's isVisible() stays false until its window is shown, so every test that
    // checks visibility has to come through here first.
    page.show();
    // ASSERT_TRUE returns from this helper only. If the window is not exposed in time, the failure
    // is recorded but the calling test still runs on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
}

// Replaces a box's text through key events, as a user would. The explicit Delete matters when text
// is empty: keyClicks then sends nothing, and without the Delete the selected old text would stay.
void Forming_Stroke_Tab_Retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The pages are given only the condition record; dimension, forming class, unit system and
// language reach them through the globals PRJ.Info and Language_Index. The fixture saves and
// restores both, so no test leaves its settings to the next one.
class Forming_Stroke_Tabs : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets cannot be created without an application object, so this comes before anything
        // else.
        Test_Application();
        saved_info_ = PRJ.Info;
        saved_language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
        // Expected texts rest on these two defaults: Unit 1 gives "kgf" captions, and forming
        // class 1 gives the default ratio 0.1. Type is not set here, so a test that depends on the
        // dimension calls Project() itself.
        PRJ.Info.Unit = 1;
        PRJ.Info.Zaveduv = 1;
    }
    // Runs after a failed ASSERT as well, so an aborted test cannot leave its language or project
    // type behind.
    void TearDown() override {
        PRJ.Info = saved_info_;
        Language_Index = saved_language_;
    }
    // Call it before building the page: the constructor fills the method and kind lists for the
    // dimension it finds.
    static void Project(std::int32_t type) { PRJ.Info.Type = type; }

    PRJ_Info saved_info_;
    int saved_language_ = 0;
};

// --- Stroke page ---

// What each row of the 2-D method list shows: the caption and box of row 2, the caption of row 3
// and the "..." button. Separators show nothing.
struct Method_Case {
    // Index in the method list, and also the number Values().Method must return for it.
    int Row;
    const char* Value_Caption; // nullptr: row 2 hidden
    char Box;                  // 't' time, 'd' distance, 'r' ratio, 0 none
    const char* Limit_Caption; // nullptr: row 3 hidden
    bool Button;
};

// Rows 6-8, 10-12 and 14-16 repeat one pattern for radius, force and length: the limit alone, with
// a time, with a distance. The button goes with a distance or a ratio, never with a time or a
// limit alone. Row 12, for example, shows the distance box, the force limit and the button.
constexpr Method_Case METHOD_CASES[] = {
    {0, "Time", 't', nullptr, false},
    {1, "Y-direction", 'd', nullptr, true},
    {2, nullptr, 0, nullptr, false},
    {3, "Ratio", 'r', nullptr, true},
    {4, "Ratio", 'r', nullptr, true},
    {5, nullptr, 0, nullptr, false},
    {6, nullptr, 0, "Radius", false},
    {7, "Time", 't', "Radius", false},
    {8, "Y-direction", 'd', "Radius", true},
    {9, nullptr, 0, nullptr, false},
    {10, nullptr, 0, "Force (kgf)", false},
    {11, "Time", 't', "Force (kgf)", false},
    {12, "Y-direction", 'd', "Force (kgf)", true},
    {13, nullptr, 0, nullptr, false},
    {14, nullptr, 0, "Length", false},
    {15, "Time", 't', "Length", false},
    {16, "Y-direction", 'd', "Length", true},
};

TEST_F(Forming_Stroke_Tabs, Each_Method_Row_Shows_Its_Rows_And_Hands_Its_Row_To_Ok) {
    Project(FORMING_STROKE_TAB_TYPE_2D);
    Zaveduv z;
    // Code 2 opens on row 1, so the first step of the loop, to row 0, is a real change. Choosing
    // the row that is already current would emit no change signal and test nothing.
    z.Stroke_Control = 2;
    Forming_Stroke_Tab page(z);
    Forming_Stroke_Tab_Show(page);
    QComboBox* list = page.Method_List();
    // Fatal on purpose: the loop dereferences model->item(c.Row), which is null for a row past the
    // end.
    ASSERT_EQ(list->count(), 17);
    EXPECT_FALSE(page.Piercing_Check()->isVisible()); // a 3-D mark only
    for (const Method_Case& c : METHOD_CASES) {
        SCOPED_TRACE(c.Row);
        // setCurrentIndex also accepts a disabled row, so the separators are visited as well and
        // must hide both captions, all the boxes and the button.
        list->setCurrentIndex(c.Row);
        // A separator is a row that cannot be chosen.
        const bool separator = c.Row == 2 || c.Row == 5 || c.Row == 9 || c.Row == 13;
        // The enabled flag of a single row is reachable only through the item model; the cast
        // gives null if the list used another model class, hence the assertion below.
        const auto* model = qobject_cast<QStandardItemModel*>(list->model());
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->item(c.Row)->isEnabled(), !separator);

        EXPECT_EQ(page.Value_Caption()->isVisible(), c.Value_Caption != nullptr);
        // The expected caption may be nullptr, which must not be compared with a string; the
        // hidden state has already been checked above.
        if (c.Value_Caption) {
            EXPECT_EQ(Caption(page.Value_Caption()), c.Value_Caption);
        }
        EXPECT_EQ(page.Time_Edit()->isVisible(), c.Box == 't');
        EXPECT_EQ(page.Distance_Edit()->isVisible(), c.Box == 'd');
        EXPECT_EQ(page.Ratio_Edit()->isVisible(), c.Box == 'r');
        EXPECT_EQ(page.Limit_Caption()->isVisible(), c.Limit_Caption != nullptr);
        EXPECT_EQ(page.Limit_Edit()->isVisible(), c.Limit_Caption != nullptr);
        if (c.Limit_Caption) {
            EXPECT_EQ(Caption(page.Limit_Caption()), c.Limit_Caption);
        }
        EXPECT_EQ(page.Pick_Button()->isVisible(), c.Button);
        // Values() returns the raw row number, for a separator too; it does not translate the row
        // into a stroke code.
        EXPECT_EQ(page.Values().Method, c.Row);
    }
}

// The row and the four boxes a stored method opens with.
struct Stored_Case {
    const char* Name;
    std::int32_t Type;
    std::int32_t Forming_Class;
    // Goes into Stroke_Control. Code and row are different numbers: code 52 opens on row 12, code
    // -121 on row 4.
    std::int32_t Code;
    double Value;
    double Limit;
    // -1 means that the list has no selection, as for a code the current dimension does not know.
    int Row;
    // The four texts are what Values() returns, whether or not the row shows the box. A box the
    // method does not use therefore has an expected text too.
    const char* Time;
    const char* Distance;
    const char* Ratio;
    const char* Limit_Text;
    double Value_After; // the working record's stroke value once the page is built
};

// In 2-D the value goes only to the box of its method, and the others keep "0", or for the ratio
// the default of the forming class: 0.1 for 1, 0.3 for 2, 0.2 for 3. In 3-D the stroke value fills
// all four boxes, the limit box included: value 12.75 with limit 3 gives "12.75" there. Negative
// times and limits show "0", but a negative 2-D distance is kept.
constexpr Stored_Case STORED_CASES[] = {
    {"2-D time, cold", FORMING_STROKE_TAB_TYPE_2D, 1, 1, 2.5, 0, 0, "2.5", "0", "0.1", "0", 2.5},
    {"2-D negative time shows 0", FORMING_STROKE_TAB_TYPE_2D, 1, 1, -1, 0, 0, "0", "0", "0.1", "0", -1},
    {"2-D distance as stored", FORMING_STROKE_TAB_TYPE_2D, 1, 2, -3.5, 0, 1, "0", "-3.5", "0.1", "0", -3.5},
    {"2-D piercing ratio, hot", FORMING_STROKE_TAB_TYPE_2D, 2, 11, 0.25, 0, 3, "0", "0", "0.25", "0", 0.25},
    {"2-D old piercing code", FORMING_STROKE_TAB_TYPE_2D, 1, -112, 0.5, 0, 3, "0", "0", "0.5", "0", 0.5},
    {"2-D trimming", FORMING_STROKE_TAB_TYPE_2D, 1, -121, 0.4, 0, 4, "0", "0", "0.4", "0", 0.4},
    {"2-D time default ratio, hot", FORMING_STROKE_TAB_TYPE_2D, 2, 1, 1, 0, 0, "1", "0", "0.3", "0", 1},
    {"2-D default ratio, mixed", FORMING_STROKE_TAB_TYPE_2D, 3, 2, 1, 0, 1, "0", "1", "0.2", "0", 1},
    {"2-D radius alone clears the value", FORMING_STROKE_TAB_TYPE_2D, 1, -22, 4, 5, 6, "0", "0", "0.1", "5",
     0},
    {"2-D radius / time", FORMING_STROKE_TAB_TYPE_2D, 1, 21, 3, 7.25, 7, "3", "0", "0.1", "7.25", 3},
    {"2-D force / distance", FORMING_STROKE_TAB_TYPE_2D, 1, 52, 10, 300, 12, "0", "10", "0.1", "300", 10},
    {"2-D length alone", FORMING_STROKE_TAB_TYPE_2D, 1, -31, 2, -1, 14, "0", "0", "0.1", "0", 0},
    {"2-D length / time", FORMING_STROKE_TAB_TYPE_2D, 1, 31, 1.5, 20, 15, "1.5", "0", "0.1", "20", 1.5},
    {"2-D unknown code", FORMING_STROKE_TAB_TYPE_2D, 1, 99, 4, 4, -1, "0", "0", "0.1", "0", 4},
    {"3-D distance in every box", FORMING_STROKE_TAB_TYPE_3D, 1, 2, 12.75, 3, 1, "12.75", "12.75", "12.75",
     "12.75", 12.75},
    {"3-D negative distance shows 0", FORMING_STROKE_TAB_TYPE_3D, 1, 2, -3.5, 0, 1, "0", "0", "0", "0", -3.5},
    {"3-D tiny time shows 0, stays stored", FORMING_STROKE_TAB_TYPE_3D, 1, 1, 0.000001, 0, 0, "0", "0", "0",
     "0", 0.000001},
    {"3-D piercing distance", FORMING_STROKE_TAB_TYPE_3D, 1, 60, 8, 0, 1, "8", "8", "8", "8", 8},
    {"3-D with a 2-D code", FORMING_STROKE_TAB_TYPE_3D, 1, 51, 8, 0, -1, "8", "8", "8", "8", 8},
};

TEST_F(Forming_Stroke_Tabs, A_Stored_Method_Opens_On_Its_Row_And_Values) {
    for (const Stored_Case& c : STORED_CASES) {
        SCOPED_TRACE(c.Name);
        Project(c.Type);
        // The forming class picks the default ratio while the page is being built, so it has to be
        // set before the constructor runs.
        PRJ.Info.Zaveduv = c.Forming_Class;
        Zaveduv z;
        z.Stroke_Control = c.Code;
        z.Stroke_Value = c.Value;
        z.Stroke_Limit = c.Limit;
        // The page is not shown here: Values() reads the boxes without regard to visibility. The
        // page works on z itself, so the checks on z below see what the constructor wrote.
        Forming_Stroke_Tab page(z);
        const Forming_Stroke_Values v = page.Values();
        EXPECT_EQ(v.Method, c.Row);
        EXPECT_EQ(v.Time, c.Time);
        EXPECT_EQ(v.Distance, c.Distance);
        EXPECT_EQ(v.Ratio, c.Ratio);
        EXPECT_EQ(v.Limit, c.Limit_Text);
        EXPECT_EQ(v.Code_60, c.Code == 60);
        // Exact comparison of doubles is sound here, as each case expects either the very value
        // put in or a plain 0. Code -22 with value 4 ends at 0; the tiny 3-D time stays 0.000001
        // although its box shows "0".
        EXPECT_EQ(z.Stroke_Value, c.Value_After);
        EXPECT_EQ(z.Stroke_Control, c.Code); // the page stores no method itself
    }
}

TEST_F(Forming_Stroke_Tabs, Three_D_Lists_Two_Methods_And_Marks_Only_A_Distance_As_Piercing) {
    Project(FORMING_STROKE_TAB_TYPE_3D);
    Zaveduv z;
    // Code 60 opens on the same row as the plain distance, code 2; only the check mark tells them
    // apart, and Values() reports it as Code_60.
    z.Stroke_Control = 60;
    Forming_Stroke_Tab page(z);
    Forming_Stroke_Tab_Show(page);
    QComboBox* list = page.Method_List();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(0).toStdString(), "Time");
    EXPECT_EQ(list->itemText(1).toStdString(), "Distance");
    QCheckBox* mark = page.Piercing_Check();
    EXPECT_TRUE(mark->isVisible());
    EXPECT_TRUE(mark->isEnabled());
    EXPECT_TRUE(mark->isChecked());

    list->setCurrentIndex(0); // a time drops the mark
    EXPECT_FALSE(mark->isChecked());
    EXPECT_FALSE(mark->isEnabled());
    EXPECT_FALSE(page.Values().Code_60);
    list->setCurrentIndex(1);
    EXPECT_TRUE(mark->isEnabled());
    // Going back to the distance enables the mark again but does not restore it; the user has to
    // set it anew.
    EXPECT_FALSE(mark->isChecked());
    // Clicks near the left edge, on the indicator. A check box reacts only over its indicator and
    // text, so a click in the middle of a wide widget could miss.
    QTest::mouseClick(mark, Qt::LeftButton, {}, QPoint(5, mark->height() / 2));
    EXPECT_TRUE(page.Values().Code_60);
}

TEST_F(Forming_Stroke_Tabs, Three_D_With_An_Unknown_Code_Shows_Only_The_Empty_Caption) {
    Project(FORMING_STROKE_TAB_TYPE_3D);
    Zaveduv z;
    // Code 51 belongs to the 2-D force methods and has no row in the 3-D list.
    z.Stroke_Control = 51;
    Forming_Stroke_Tab page(z);
    Forming_Stroke_Tab_Show(page);
    EXPECT_EQ(page.Method_List()->currentIndex(), -1);
    EXPECT_TRUE(page.Value_Caption()->isVisible());
    // The caption is visible but has no items, so no text appears beside the place of the hidden
    // boxes.
    EXPECT_EQ(page.Value_Caption()->count(), 0);
    // The casts give the braced list a single element type; without them the mixed widget pointers
    // would not form an initializer list.
    for (QWidget* hidden :
         {static_cast<QWidget*>(page.Time_Edit()), static_cast<QWidget*>(page.Distance_Edit()),
          static_cast<QWidget*>(page.Ratio_Edit()), static_cast<QWidget*>(page.Limit_Edit()),
          static_cast<QWidget*>(page.Limit_Caption()), static_cast<QWidget*>(page.Pick_Button())})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_FALSE(page.Piercing_Check()->isEnabled());
}

TEST_F(Forming_Stroke_Tabs, Typed_Texts_Reach_Ok_As_Typed) {
    Project(FORMING_STROKE_TAB_TYPE_2D);
    Zaveduv z;
    // Code 52 opens on row 12, where the distance and limit boxes are both visible and can be
    // typed into.
    z.Stroke_Control = 52;
    Forming_Stroke_Tab page(z);
    Forming_Stroke_Tab_Show(page);
    Forming_Stroke_Tab_Retype(page.Distance_Edit(), QStringLiteral("12.5"));
    // Letters must get through the key events unchanged, so this also fails if the box starts to
    // filter its input.
    Forming_Stroke_Tab_Retype(page.Limit_Edit(), QStringLiteral("abc"));
    const Forming_Stroke_Values v = page.Values();
    EXPECT_EQ(v.Method, 12);
    EXPECT_EQ(v.Distance, "12.5");
    EXPECT_EQ(v.Limit, "abc"); // the commit judges the text
    EXPECT_FALSE(v.Code_60);
    EXPECT_EQ(z.Stroke_Value, 0.0); // typed numbers wait for OK
}

// Texts by language and unit system: Korean for 5, English for every other index (an index the
// dialog has no texts for still fills the lists).
struct Language_Case {
    // Written straight to Language_Index, so it may be a number that none of the language
    // constants stands for, as in the last two cases.
    int Language;
    std::int32_t Unit;
    // Text of list row 10, the force limit alone; the caption has the same word with the unit
    // added.
    const char* Method_10;
    const char* Force_Caption;
};

// The unit follows PRJ.Info.Unit and not the language: 1 gives kgf and 2 gives N, also beside the
// Korean text.
constexpr Language_Case LANGUAGE_CASES[] = {
    {LANGUAGE_ENGLISH, 1, "Force", "Force (kgf)"},
    {LANGUAGE_ENGLISH, 2, "Force", "Force (N)"},
    {LANGUAGE_KOREAN, 2, "최대 하중", "최대 하중 (N)"},
    {LANGUAGE_CHINESE_SIMPLIFIED, 1, "Force", "Force (kgf)"},
    {LANGUAGE_CHINESE_TRADITIONAL, 2, "Force", "Force (N)"},
    {LANGUAGE_JAPANESE, 2, "Force", "Force (N)"},
    {1, 1, "Force", "Force (kgf)"},
    {9, 2, "Force", "Force (N)"},
};

TEST_F(Forming_Stroke_Tabs, Texts_Follow_The_Language_And_The_Unit_System) {
    Project(FORMING_STROKE_TAB_TYPE_2D);
    for (const Language_Case& c : LANGUAGE_CASES) {
        // Puts both inputs into one number for the failure message: language 9 with unit 2 is
        // traced as 92.
        SCOPED_TRACE(c.Language * 10 + c.Unit);
        Language_Index = c.Language;
        PRJ.Info.Unit = c.Unit;
        Zaveduv z;
        // The limit caption has to be the force one for the unit to appear, so the record opens
        // with a force method.
        z.Stroke_Control = -51;
        Forming_Stroke_Tab page(z);
        ASSERT_EQ(page.Method_List()->count(), 17);
        EXPECT_EQ(page.Method_List()->itemText(10).toStdString(), c.Method_10);
        EXPECT_EQ(Caption(page.Limit_Caption()), c.Force_Caption);
    }
}

// --- Flip / rotation / transfer page ---

// A record with distinct values in each of the page's eight places of the repositioning values
// (as the condition file keeps them: 0 the angle, 1-3 rotation X, Y, Z, 7 the distance, 8-10
// translation X, Y, Z) and one in a place the page does not show.
Zaveduv Transfer_Record(std::int32_t code) {
    Zaveduv z;
    z.Transfer_Type = code;
    // The values differ wherever the page reads, so a box bound to the wrong place shows a wrong
    // text. The 99 at index 4 is the value the page does not show; it must come through untouched.
    const double values[14] = {45, 10, 20.5, -90, 99, 0, 0, 12.5, 1, -2, 3.25, 0, 0, 0};
    // Copies all 14 values, so Transfer_Value must hold at least that many.
    std::copy(std::begin(values), std::end(values), z.Transfer_Value);
    return z;
}

struct Transfer_Case {
    const char* Name;
    std::int32_t Type;
    std::int32_t Code;
    // Expected row of the kind list; -1 when the list for this dimension has no row for the code.
    int Kind;
    int Rotation_Axis;
    int Translation_Axis;
    bool Groups; // both group boxes visible
    bool Table;  // the six table boxes visible
    bool Vector; // the axis lists and the angle and movement boxes visible
};

// In the vector codes the tens digit is the rotation axis and the units digit the translation
// axis, both counted from 1, while the lists count from 0: 23 gives rows 1 and 2. A digit of 4
// selects no axis, so 14 gives 0 and -1. The 2-D list has no table or vector kind, yet such codes
// still show the two groups, with nothing inside.
constexpr Transfer_Case TRANSFER_CASES[] = {
    {"none", FORMING_STROKE_TAB_TYPE_3D, 0, 0, 0, 0, false, false, false},
    {"flip", FORMING_STROKE_TAB_TYPE_3D, 1, 1, 0, 0, false, false, false},
    {"table", FORMING_STROKE_TAB_TYPE_3D, 2, 2, 0, 0, true, true, false},
    {"vector +Y, +Z", FORMING_STROKE_TAB_TYPE_3D, 23, 3, 1, 2, true, false, true},
    {"vector +X, no translation axis", FORMING_STROKE_TAB_TYPE_3D, 14, 3, 0, -1, true, false, true},
    {"vector, no rotation axis", FORMING_STROKE_TAB_TYPE_3D, 42, 3, -1, 1, true, false, true},
    {"unknown code is none", FORMING_STROKE_TAB_TYPE_3D, 55, 0, 0, 0, false, false, false},
    {"2-D flip", FORMING_STROKE_TAB_TYPE_2D, 1, 1, 0, 0, false, false, false},
    {"2-D table code: no selection, empty groups", FORMING_STROKE_TAB_TYPE_2D, 2, -1, 0, 0, true, false,
     false},
    {"2-D vector code: no selection", FORMING_STROKE_TAB_TYPE_2D, 21, -1, 1, 0, true, false, false},
};

TEST_F(Forming_Stroke_Tabs, A_Stored_Repositioning_Shows_Its_Form_And_Hands_Back_Rows_And_Texts) {
    for (const Transfer_Case& c : TRANSFER_CASES) {
        SCOPED_TRACE(c.Name);
        Project(c.Type);
        Zaveduv z = Transfer_Record(c.Code);
        // Copied before the page exists, so a write made by the constructor would be noticed too.
        const Zaveduv before = z;
        Forming_Transfer_Tab page(z);
        Forming_Stroke_Tab_Show(page);
        EXPECT_EQ(page.Kind_List()->count(), c.Type == FORMING_STROKE_TAB_TYPE_2D ? 2 : 4);
        EXPECT_EQ(page.Rotation_Group()->isVisible(), c.Groups);
        EXPECT_EQ(page.Translation_Group()->isVisible(), c.Groups);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(page.Table_Edit(k)->isVisible(), c.Table);
        EXPECT_EQ(page.Rotation_Axis_List()->isVisible(), c.Vector);
        EXPECT_EQ(page.Translation_Axis_List()->isVisible(), c.Vector);
        EXPECT_EQ(page.Angle_Edit()->isVisible(), c.Vector);
        EXPECT_EQ(page.Distance_Edit()->isVisible(), c.Vector);

        const Forming_Transfer_Values v = page.Values();
        EXPECT_EQ(v.Kind, c.Kind);
        EXPECT_EQ(v.Rotation_Axis, c.Rotation_Axis);
        EXPECT_EQ(v.Translation_Axis, c.Translation_Axis);
        // Rotation X, Y, Z and then translation X, Y, Z: places 1-3 and 8-10 of the stored values.
        // These texts are expected in every case, including those where the boxes are hidden.
        const char* table[6] = {"10", "20.5", "-90", "1", "-2", "3.25"};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(v.Table[k], table[k]);
        EXPECT_EQ(v.Angle, "45");
        EXPECT_EQ(v.Distance, "12.5");
        EXPECT_TRUE(z == before); // the page stores nothing itself
    }
}

TEST_F(Forming_Stroke_Tabs, Each_Form_Captions_Its_Columns) {
    Project(FORMING_STROKE_TAB_TYPE_3D);
    Zaveduv z = Transfer_Record(2);
    Forming_Transfer_Tab page(z);
    Forming_Stroke_Tab_Show(page);
    // The first index is the group, 0 rotation and 1 translation; the second is the column.
    const char* table[2][3] = {{" +X ( ° )", " +Y ( ° )", " +Z ( ° )"}, {" +X (mm)", " +Y (mm)", " +Z (mm)"}};
    for (int g = 0; g < 2; ++g)
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(page.Caption(g, c)->isVisible());
            EXPECT_EQ(page.Caption(g, c)->text().toStdString(), table[g][c]);
        }
    // Switches the same page from table to vector form. The caption widgets are reused with new
    // texts, and the third column has nothing left to name.
    page.Kind_List()->setCurrentIndex(3);
    const char* vector[2][2] = {{" Direction", " Angle ( ° )"}, {" Direction", " Movement (mm)"}};
    for (int g = 0; g < 2; ++g) {
        EXPECT_EQ(page.Caption(g, 0)->text().toStdString(), vector[g][0]);
        EXPECT_EQ(page.Caption(g, 1)->text().toStdString(), vector[g][1]);
        EXPECT_FALSE(page.Caption(g, 2)->isVisible());
    }
}

TEST_F(Forming_Stroke_Tabs, Hiding_A_Form_Keeps_What_Was_Typed) {
    Project(FORMING_STROKE_TAB_TYPE_3D);
    Zaveduv z = Transfer_Record(23);
    Forming_Transfer_Tab page(z);
    Forming_Stroke_Tab_Show(page);
    Forming_Stroke_Tab_Retype(page.Angle_Edit(), QStringLiteral("30"));
    // Code 23 opened this list on row 2, so row 0 is a real change that has to survive the hiding.
    page.Translation_Axis_List()->setCurrentIndex(0);
    page.Kind_List()->setCurrentIndex(0);
    EXPECT_FALSE(page.Angle_Edit()->isVisible());
    page.Kind_List()->setCurrentIndex(3);
    const Forming_Transfer_Values v = page.Values();
    EXPECT_EQ(v.Kind, 3);
    EXPECT_EQ(v.Angle, "30");
    // Not touched by the test: still the row that code 23 selected when the page was built.
    EXPECT_EQ(v.Rotation_Axis, 1);
    EXPECT_EQ(v.Translation_Axis, 0);
}

TEST_F(Forming_Stroke_Tabs, Repositioning_Texts_Follow_The_Language) {
    Project(FORMING_STROKE_TAB_TYPE_3D);
    const struct {
        int Language;
        const char* Kind_3;
    } cases[] = {{LANGUAGE_ENGLISH, "Rotation / Translation (Vector)"},
                 {LANGUAGE_KOREAN, "회전 / 이동 (벡터)"},
                 {LANGUAGE_CHINESE_SIMPLIFIED, "Rotation / Translation (Vector)"},
                 {LANGUAGE_CHINESE_TRADITIONAL, "Rotation / Translation (Vector)"},
                 {LANGUAGE_JAPANESE, "Rotation / Translation (Vector)"},
                 {1, "Rotation / Translation (Vector)"},
                 {7, "Rotation / Translation (Vector)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        // Code 0 hides the axis lists, but they are filled all the same, so their item texts can
        // be checked below.
        Zaveduv z = Transfer_Record(0);
        Forming_Transfer_Tab page(z);
        ASSERT_EQ(page.Kind_List()->count(), 4);
        EXPECT_EQ(page.Kind_List()->itemText(3).toStdString(), c.Kind_3);
        EXPECT_EQ(page.Rotation_Axis_List()->itemText(2).toStdString(), "+Z");
    }
}

// --- Relative-density page ---

Zaveduv Density_Record(std::int32_t reset) {
    Zaveduv z;
    z.Density_Reset = reset;
    // Three different numbers, so a mix-up between the boxes shows in the texts.
    z.Density_Reset_Value = 0.7;
    z.Density_Lower_Limit = 0.2;
    z.Density_Upper_Limit = 0.995;
    return z;
}

TEST_F(Forming_Stroke_Tabs, Density_Switch_Opens_Clamped_And_Stored) {
    // Anything above 1 opens as 1 and anything negative as 0: 5 becomes 1, -2 becomes 0.
    const struct {
        std::int32_t Stored;
        int Row;
    } cases[] = {{0, 0}, {1, 1}, {5, 1}, {-2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stored);
        Zaveduv z = Density_Record(c.Stored);
        Forming_Density_Tab page(z);
        Forming_Stroke_Tab_Show(page);
        EXPECT_EQ(page.Reset_List()->currentIndex(), c.Row);
        // The clamped switch is written back while the page is being built, without any action by
        // the user.
        EXPECT_EQ(z.Density_Reset, c.Row);
        EXPECT_EQ(page.Reset_Edit()->isVisible(), c.Row == 1);
        const Forming_Density_Values v = page.Values();
        EXPECT_EQ(v.Reset_Value, "0.7"); // also when hidden: OK keeps it
        EXPECT_EQ(v.Lower_Limit, "0.2");
        EXPECT_EQ(v.Upper_Limit, "0.995");
    }
}

TEST_F(Forming_Stroke_Tabs, Density_Switch_Is_Stored_At_Once_Typed_Limits_Wait_For_Ok) {
    Zaveduv z = Density_Record(0);
    Forming_Density_Tab page(z);
    Forming_Stroke_Tab_Show(page);
    // The reset box is hidden while the switch is 0, so the switch has to be turned on before the
    // box is typed into.
    page.Reset_List()->setCurrentIndex(1);
    EXPECT_EQ(z.Density_Reset, 1);
    EXPECT_TRUE(page.Reset_Edit()->isVisible());
    Forming_Stroke_Tab_Retype(page.Reset_Edit(), QStringLiteral("0.85"));
    Forming_Stroke_Tab_Retype(page.Lower_Edit(), QStringLiteral("0.3"));
    // An empty text only clears the box; Values() must then return "" and not fall back to the
    // stored 0.995.
    Forming_Stroke_Tab_Retype(page.Upper_Edit(), QString());
    const Forming_Density_Values v = page.Values();
    EXPECT_EQ(v.Reset_Value, "0.85");
    EXPECT_EQ(v.Lower_Limit, "0.3");
    EXPECT_EQ(v.Upper_Limit, "");
    // The record still holds 0.7 although the box reads 0.85, while the switch above was stored as
    // soon as it changed.
    EXPECT_EQ(z.Density_Reset_Value, 0.7);
    EXPECT_EQ(z.Density_Lower_Limit, 0.2);
    page.Reset_List()->setCurrentIndex(0);
    EXPECT_EQ(z.Density_Reset, 0);
    EXPECT_FALSE(page.Reset_Edit()->isVisible());
}

// In each of the five languages the texts of the stroke, transfer and density pages are drawn with
// real glyphs; the pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Forming_Stroke_Tabs, EveryLanguageAndPageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        // The language tag keeps the picture names apart, since each page is drawn once per
        // language.
        const std::string suffix = std::string("_") + l.Tag;
        {
            // Each block destroys its page before the next one is built, so only one page window
            // exists at a time.
            Project(FORMING_STROKE_TAB_TYPE_2D);
            Zaveduv z;
            z.Stroke_Control = 52;
            z.Stroke_Value = 10;
            z.Stroke_Limit = 300;
            Forming_Stroke_Tab page(z);
            Forming_Stroke_Tab_Show(page);
            // The pages' own texts read in English in every language but Korean.
            shots::Expect_Drawn_Translated(page, "stroke_2d" + suffix,
                                           kept_words::English_But_Korean_Words(page, Language_Index));
            // Joining the offending texts and comparing them with "" makes a failure print which
            // texts were wrong, not just that there were some.
            EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(page).join(" | ").toStdString(), "");
        }
        {
            Project(FORMING_STROKE_TAB_TYPE_3D);
            Zaveduv z;
            z.Stroke_Control = 60;
            z.Stroke_Value = 8;
            Forming_Stroke_Tab page(z);
            Forming_Stroke_Tab_Show(page);
            shots::Expect_Drawn_Translated(page, "stroke_3d" + suffix,
                                           kept_words::English_But_Korean_Words(page, Language_Index));
            EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(page).join(" | ").toStdString(), "");
        }
        // Relies on the 3-D type set in the block above: in 2-D neither code would select a kind,
        // and the groups would be drawn empty. Code 2 draws the table form, 23 the vector form.
        for (std::int32_t code : {2, 23}) {
            Zaveduv z = Transfer_Record(code);
            Forming_Transfer_Tab page(z);
            Forming_Stroke_Tab_Show(page);
            shots::Expect_Drawn_Translated(page, "transfer_" + std::to_string(code) + suffix,
                                           kept_words::English_But_Korean_Words(page, Language_Index));
            EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(page).join(" | ").toStdString(), "");
        }
        {
            // With the switch on, the reset value box is visible and gets into the picture.
            Zaveduv z = Density_Record(1);
            Forming_Density_Tab page(z);
            Forming_Stroke_Tab_Show(page);
            shots::Expect_Drawn_Translated(page, "density" + suffix,
                                           kept_words::English_But_Korean_Words(page, Language_Index));
            EXPECT_EQ(kept_words::Chinese_Or_Japanese_Texts(page).join(" | ").toStdString(), "");
        }
    }
}

} // namespace

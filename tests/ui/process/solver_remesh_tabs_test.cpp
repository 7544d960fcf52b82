// The solver and remeshing pages of the process-control dialog: what each shows of a record per
// dimension and hands back, the cores field's powers of two, the read-only fields and the Default
// buttons.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/process/process_page_values.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "ui/process/remesh_criteria_page.h"
#include "ui/process/solver_options_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A record as a settings file might leave it, with every page field set.
Process Sample_Record() {
    // Neighbouring fields get different numbers, such as 0.01 and 0.02 for the two contact values,
    // so a page that mixed them up would show it. Tests copy the record and change only what they
    // are about.
    Process p;
    p.Control.Solver = 1;
    p.Control.Processors = 8;
    p.Control.Cores = 8;
    p.Control.Incompressibility = 2;
    p.Velocity_Pressure_Error = 0.0001;
    p.FE_Error = 10.0;
    p.Node_Separation_Step = 3;
    p.Contact_R1 = 0.01;
    p.Contact_R2 = 0.02;
    p.Remeshing_Type = 1;
    p.Angle_Max = 80.0;
    p.Distortion = 0.9;
    p.Penetration = 2.0;
    p.Expansion = 2.5;
    p.After_Remeshing = 50;
    p.Control.Check_Folding = 1;
    return p;
}

// Shows a page at the size the dialog's page area has and lets it lay out.
template <class Page> void Solver_Remesh_Tabs_Show(Page& page) {
    // Visibility checks and key events need a shown page, so every test page passes through here.
    // A failed wait ends only this function; the test goes on with the page it has.
    page.resize(540, 440);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
}

// The pages are built straight from a record, without the dialog around them, and read back
// through Values(). The two builders return a page that is already shown and has no parent, so the
// unique_ptr is its only owner.
class Solver_Remesh_Tabs : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        // One test changes this project setting, and PRJ is global, so it is kept here and put
        // back in TearDown.
        saved_zaveduv_ = PRJ.Info.Zaveduv;
    }
    void TearDown() override {
        PRJ.Info.Zaveduv = saved_zaveduv_;
        Language_Index = LANGUAGE_ENGLISH;
    }

    // The processor count is passed in and not read from the machine, so the results do not depend
    // on where the tests run.
    static std::unique_ptr<Solver_Options_Tab> Solver(const Process& p, bool two_d, int processors,
                                                      int language = LANGUAGE_ENGLISH) {
        auto page = std::make_unique<Solver_Options_Tab>(p, two_d, processors, language);
        Solver_Remesh_Tabs_Show(*page);
        return page;
    }
    static std::unique_ptr<Remesh_Criteria_Page> Remesh(const Process& p, bool two_d,
                                                        int language = LANGUAGE_ENGLISH) {
        auto page = std::make_unique<Remesh_Criteria_Page>(p, two_d, language);
        Solver_Remesh_Tabs_Show(*page);
        return page;
    }
    // Empties the field before typing, so the new text replaces the old one. The events go
    // directly to the edit field, so it needs no focus first.
    static void Retype(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    std::int32_t saved_zaveduv_ = 0;
};

TEST_F(Solver_Remesh_Tabs, SolverPageShowsTheRecordPerDimensionAndHandsItBack) {
    // The stored solver number is not the list row: in 3-D, -1 is row 1 (Direct) while 1 and 0 are
    // both row 0 (Iterative). In 2-D the list has one entry, so -1 gives row 0.
    const struct {
        const char* name;
        bool two_d;
        std::int32_t solver;
        QStringList items;
        int row;
        const char* group;
        const char* method;
        bool cores_enabled;
    } cases[] = {
        {"2-D", true, -1, {"Serial"}, 0, "Serial Solver", "Sky-line", false},
        {"3-D iterative",
         false,
         1,
         {"Iterative", "Direct"},
         0,
         "Iterative Solver",
         "Stabilized BiConjugate Gradient",
         false},
        {"3-D solver 0 counts as iterative",
         false,
         0,
         {"Iterative", "Direct"},
         0,
         "Iterative Solver",
         "Stabilized BiConjugate Gradient",
         false},
        {"3-D direct",
         false,
         -1,
         {"Iterative", "Direct"},
         1,
         "Direct Solver",
         "Parallel Direct Sparse",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Process p = Sample_Record();
        p.Control.Solver = c.solver;
        p.Control.Incompressibility = 1; // only the Lagrange multiplier is offered
        p.Save_Solver_Default = 1;       // the box starts unticked on every opening
        auto page = Solver(p, c.two_d, 8);
        QStringList items;
        // Collected in list order, so the comparison also fixes which row each name has.
        for (int i = 0; i < page->Solver_List()->count(); ++i) items << page->Solver_List()->itemText(i);
        EXPECT_EQ(items, c.items);
        // The number in the title is the processor count given to the page, not the core count
        // stored in the record.
        EXPECT_EQ(page->Cores_Group()->title(), "This Computer Has 8 Cores");
        EXPECT_EQ(page->Method_Group()->title(), c.group);
        EXPECT_EQ(page->Method_Button()->text(), c.method);
        EXPECT_TRUE(page->Method_Button()->isChecked());
        EXPECT_EQ(page->Cores_Box()->isEnabled(), c.cores_enabled);
        EXPECT_FALSE(page->Penalty_Button()->isEnabled());
        EXPECT_TRUE(page->Lagrange_Button()->isChecked());

        const Solver_Page_Values v = page->Values();
        // Values() gives the row in the list and not the stored solver number, so whoever commits
        // it must translate it back for the dimension in use.
        EXPECT_EQ(v.Solver_Row, c.row);
        // The cores are handed back even where the box is disabled, as in the 2-D and iterative
        // cases.
        EXPECT_EQ(v.Cores, "8");
        EXPECT_EQ(v.Velocity_Pressure_Error, "0.0001");
        // The stored 10.0 shows without a decimal part. The numbers come back as the texts on the
        // page, not as parsed values.
        EXPECT_EQ(v.FE_Error, "10");
        EXPECT_EQ(v.Node_Separation_Step, "3");
        EXPECT_EQ(v.Contact_R1, "0.01");
        EXPECT_EQ(v.Contact_R2, "0.02");
        EXPECT_FALSE(v.Penalty);
        // The record was given a stored 1 above, so false shows that the page does not take the
        // tick from it.
        EXPECT_FALSE(v.Save_As_Default);

        // Typed texts reach Values() as typed; the dialog's OK judges them.
        Retype(page->FE_Error_Edit(), "abc");
        // The box starts unticked, so one click turns it on.
        page->Save_Default_Box()->click();
        EXPECT_EQ(page->Values().FE_Error, "abc");
        EXPECT_TRUE(page->Values().Save_As_Default);
    }
}

// The record opens on the iterative solver, row 0. Going to row 1 and back shows that the box is
// both enabled and disabled again, and that group title and method name follow.
TEST_F(Solver_Remesh_Tabs, SwitchingTheSolverEnablesTheCoresForTheDirectSolverOnly) {
    Process p = Sample_Record();
    auto page = Solver(p, false, 8);
    page->Solver_List()->setCurrentIndex(1);
    EXPECT_TRUE(page->Cores_Box()->isEnabled());
    EXPECT_EQ(page->Method_Group()->title(), "Direct Solver");
    page->Solver_List()->setCurrentIndex(0);
    EXPECT_FALSE(page->Cores_Box()->isEnabled());
    EXPECT_EQ(page->Method_Button()->text(), "Stabilized BiConjugate Gradient");
}

TEST_F(Solver_Remesh_Tabs, CoresStepThroughPowersOfTwoUpToTheProcessors) {
    // With 8 processors a stored 1 opens as 2, then Up gives 4, 8 and 8 again. With 6 the last
    // power that fits is 4, so the second Up changes nothing.
    const struct {
        int processors;
        QString lowest; // what a stored 1 shows, and where stepping down stops
        QStringList up; // shown after each Up key from there
    } cases[] = {
        {8, "2", {"4", "8", "8"}},
        {6, "2", {"4", "4"}}, // 8 is never offered on 6 processors
        {1, "1", {"1"}},      // one core only where the machine has one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.processors);
        Process p = Sample_Record();
        // The direct solver is needed here: with any other the box is disabled, and a disabled
        // widget takes no keys.
        p.Control.Solver = -1;
        p.Control.Cores = 1;
        auto page = Solver(p, false, c.processors);
        Core_Spin_Box* cores = page->Cores_Box();
        cores->setFocus();
        EXPECT_EQ(cores->text(), c.lowest);
        // What the page hands back is the corrected number and not the stored 1, even before a key
        // is pressed.
        EXPECT_EQ(page->Values().Cores, c.lowest.toStdString());
        for (const QString& shown : c.up) {
            QTest::keyClick(cores, Qt::Key_Up);
            EXPECT_EQ(cores->text(), shown);
        }
        EXPECT_EQ(page->Values().Cores, c.up.back().toStdString());
        // Five presses are more than any case needs. From 8 the first two give 4 and 2, and the
        // other three show that stepping down stops there.
        for (int i = 0; i < 5; ++i) QTest::keyClick(cores, Qt::Key_Down);
        EXPECT_EQ(cores->text(), c.lowest);
    }
}

TEST_F(Solver_Remesh_Tabs, StoredCoresMoveToAnOfferedPowerAndTheFieldTakesNoTyping) {
    // A number between two powers goes up if the higher one is offered, so 3 of 8 gives 4, but 6
    // of 6 gives 4 because 8 is too many. 16 comes down to 8. Values below the lowest offer,
    // negative ones included, take that lowest: 2, or 1 on a single processor.
    const struct {
        std::int32_t stored;
        int processors;
        const char* shown;
    } stored[] = {{3, 8, "4"}, {16, 8, "8"}, {6, 6, "4"}, {1, 8, "2"},
                  {0, 8, "2"}, {-2, 8, "2"}, {0, 1, "1"}};
    for (const auto& c : stored) {
        SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.processors));
        Process p = Sample_Record();
        p.Control.Cores = c.stored;
        // The sample record has the iterative solver, so the box is disabled here. The stored
        // number is corrected all the same.
        auto page = Solver(p, false, c.processors);
        EXPECT_EQ(page->Cores_Box()->text(), c.shown);
        EXPECT_EQ(page->Values().Cores, c.shown);
    }

    Process p = Sample_Record();
    // From here on the box has to be enabled, or keys would be ignored for the wrong reason.
    p.Control.Solver = -1;
    p.Control.Cores = 2;
    auto page = Solver(p, false, 8);
    Core_Spin_Box* cores = page->Cores_Box();
    cores->setFocus();
    // The field takes no typing: keys leave the shown number, the arrows still step.
    for (const char* typed : {"8", "3", "x", "16"}) {
        SCOPED_TRACE(typed);
        cores->setFocus();
        // With the text selected, the first accepted key would replace the whole number, so even
        // one that slipped through would be seen.
        cores->selectAll();
        QTest::keyClicks(cores, typed);
        QTest::keyClick(cores, Qt::Key_Backspace);
        // Return would make a spin box take over a half-typed text, so it is pressed before the
        // number is checked.
        QTest::keyClick(cores, Qt::Key_Return);
        EXPECT_EQ(cores->text(), QStringLiteral("2"));
        EXPECT_EQ(page->Values().Cores, "2");
    }
    QTest::keyClick(cores, Qt::Key_Up);
    // Stepping goes on from 2, so the keys above have not left another number behind the shown
    // text.
    EXPECT_EQ(cores->text(), QStringLiteral("4"));
    EXPECT_EQ(page->Values().Cores, "4");
}

TEST_F(Solver_Remesh_Tabs, SolverDefaultKeepsCoresAndSetsTheCriteriaOfTheProject) {
    // The contact criterion the Default button sets for each project setting: 0.01 for 1, 0.05 for
    // 2 and 0.03 for 3.
    const struct {
        std::int32_t zaveduv;
        const char* criterion;
    } cases[] = {{1, "0.01"}, {2, "0.05"}, {3, "0.03"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zaveduv);
        // Set before the page is built and before Default is clicked, so it holds whichever of the
        // two reads it.
        PRJ.Info.Zaveduv = c.zaveduv;
        Process p = Sample_Record();
        // Starts on the direct solver with 4 cores, so the button's switch to the iterative one is
        // visible and the core count has something to lose.
        p.Control.Solver = -1;
        p.Control.Cores = 4;
        auto page = Solver(p, false, 8);
        Retype(page->Velocity_Pressure_Edit(), "0.5");
        Retype(page->FE_Error_Edit(), "7");
        // The button does three different things: the two error limits go back to the record's
        // values, the separation step and contact criteria get fixed defaults, and the cores stay.
        QTest::mouseClick(page->Default_Button(), Qt::LeftButton);
        const Solver_Page_Values v = page->Values();
        EXPECT_EQ(v.Solver_Row, 0);
        EXPECT_EQ(v.Cores, "4");
        EXPECT_EQ(v.Velocity_Pressure_Error, "0.0001"); // the stored values again
        EXPECT_EQ(v.FE_Error, "10");
        // The record holds 3, so this is a default and not the stored value again.
        EXPECT_EQ(v.Node_Separation_Step, "1");
        EXPECT_EQ(v.Contact_R1, c.criterion);
        // Both contact values get the same criterion, though the record has 0.01 and 0.02.
        EXPECT_EQ(v.Contact_R2, c.criterion);
        // Choosing the iterative row through the button disables the box just as choosing it in
        // the list does, while the 4 in it is kept.
        EXPECT_FALSE(page->Cores_Box()->isEnabled());
    }
}

TEST_F(Solver_Remesh_Tabs, RemeshingPageShowsTheRecordPerDimensionAndHandsItBack) {
    // Each row keeps its place in both dimensions, but rows 2 and 3 have other names in 3-D, and
    // the ranges differ in every row. The labels begin with a space, which is part of the compared
    // text.
    const struct {
        const char* name;
        bool two_d;
        QStringList methods;
        QStringList labels;
        QStringList ranges;
        bool angle_read_only;
    } cases[] = {
        {"2-D",
         true,
         {"NONE", "Looping", "Grid Based", "Optimal Node Placement"},
         {" Distortion Angle", " Relative Distortion", " Penetration Depth", " Boundary Stretching",
          " After Last Remeshing"},
         {"(75 - 85)", "(0.8-1.0)", "(0.1-3.0)", "(2.0-5.0)", "(25 - 50)"},
         false},
        {"3-D",
         false,
         {"NONE", "Advancing Front & Delaunay"},
         {" Distortion Angle", " Relative Distortion", " Relative Penetration", " Surface Expansion",
          " After Last Remeshing"},
         {"( 180.0 )", "(0.2-0.3)", "(0.4-0.6)", "(2.0-3.0)", "(40 - 60)"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Process p = Sample_Record();
        p.Save_Remeshing_Default = 1; // the box starts unticked on every opening
        auto page = Remesh(p, c.two_d);
        QStringList methods, labels, ranges;
        for (int i = 0; i < page->Method_List()->count(); ++i) methods << page->Method_List()->itemText(i);
        for (int k = 0; k < REMESH_CRITERIA_ROWS; ++k) {
            labels << page->Row_Label(k)->text();
            ranges << page->Row_Range(k)->text();
        }
        EXPECT_EQ(methods, c.methods);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(ranges, c.ranges);
        EXPECT_EQ(page->Criteria_Group()->title(), "Remeshing Criterion");
        EXPECT_EQ(page->Angle_Unit()->currentText(), "°");
        // isVisible is true only when the page itself is shown as well, so the builder's show()
        // matters for this check and the next.
        EXPECT_EQ(page->Depth_Unit()->isVisible(), c.two_d);
        EXPECT_EQ(page->Folding_Box()->isVisible(), c.two_d);
        EXPECT_EQ(page->Row_Edit(0)->isReadOnly(), c.angle_read_only);
        // Row 0 is left out because the angle is the one criterion that is read-only in 3-D while
        // a method is chosen.
        for (int k = 1; k < REMESH_CRITERIA_ROWS; ++k) EXPECT_FALSE(page->Row_Edit(k)->isReadOnly());

        Remeshing_Page_Values v = page->Values();
        // Row 1 in both lists, but a different method in each: "Looping" in 2-D and "Advancing
        // Front & Delaunay" in 3-D.
        EXPECT_EQ(v.Method, 1);
        // In 3-D the field is read-only but still shows and hands back the stored 80; opening the
        // page does not put 180 there.
        EXPECT_EQ(v.Angle_Max, "80");
        EXPECT_EQ(v.Distortion, "0.9");
        EXPECT_EQ(v.Penetration, "2");
        EXPECT_EQ(v.Expansion, "2.5");
        EXPECT_EQ(v.After_Remeshing, "50");
        EXPECT_EQ(v.Check_Folding, c.two_d); // the stored 1 shows in 2-D only
        EXPECT_FALSE(v.Save_As_Default);

        // 7 is outside both ranges printed beside the row, (2.0-5.0) and (2.0-3.0), and is still
        // handed back as typed.
        Retype(page->Row_Edit(3), "7");
        page->Save_Default_Box()->click();
        // In 2-D the box opened ticked, so the click clears it. In 3-D it is hidden and already
        // reads false, which is why one check below fits both.
        if (c.two_d) page->Folding_Box()->click();
        v = page->Values();
        EXPECT_EQ(v.Expansion, "7");
        EXPECT_TRUE(v.Save_As_Default);
        EXPECT_FALSE(v.Check_Folding);
    }
}

TEST_F(Solver_Remesh_Tabs, StoredMethodAndAngleOpenAsTheListAndFieldAllow) {
    // In 2-D the rows run from 0 to 3, so 7 becomes 3 and -2 becomes 0. In 3-D the last row is 1,
    // so 7 becomes 1, but -1 is kept as no selection and is not moved to row 0.
    const struct {
        bool two_d;
        std::int32_t stored;
        int row;
    } methods[] = {{true, 7, 3}, {true, -2, 0}, {true, 2, 2}, {false, 7, 1}, {false, 0, 0}, {false, -1, -1}};
    for (const auto& c : methods) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.two_d ? " 2-D" : " 3-D"));
        Process p = Sample_Record();
        p.Remeshing_Type = c.stored;
        auto page = Remesh(p, c.two_d);
        EXPECT_EQ(page->Values().Method, c.row);
        // No selection leaves the criteria editable (save the 3-D angle).
        EXPECT_EQ(page->Row_Edit(1)->isReadOnly(), c.row == 0);
    }
    // Angles very near 180 show as 180: 179.9999 and 180.0004 do, 179.998 keeps its digits. The
    // last case shows that a large number is written out in full and not with an exponent.
    const struct {
        double stored;
        const char* shown;
    } angles[] = {{179.9999, "180"}, {180.0004, "180"}, {179.998, "179.998"}, {1.0e9, "1000000000"}};
    for (const auto& a : angles) {
        SCOPED_TRACE(a.shown);
        Process p = Sample_Record();
        p.Angle_Max = a.stored;
        auto page = Remesh(p, false);
        EXPECT_EQ(page->Row_Edit(0)->text(), a.shown);
    }
}

TEST_F(Solver_Remesh_Tabs, NoneMakesTheCriteriaReadOnlyAndDefaultRestoresThem) {
    // The defaults differ by dimension in the first three rows; 2.5 and 50 are the same in both.
    const struct {
        bool two_d;
        QStringList defaults;
        const char* method;
    } cases[] = {
        {true, {"80", "0.9", "2", "2.5", "50"}, "Looping"},
        {false, {"180", "0.25", "0.5", "2.5", "50"}, "Advancing Front & Delaunay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.two_d ? "2-D" : "3-D");
        Process p = Sample_Record();
        // Cleared so the folding box opens unticked. A Default that ticked it would then be caught
        // at the end.
        p.Control.Check_Folding = 0;
        auto page = Remesh(p, c.two_d);
        // Row 0 is "NONE" in both dimensions, and choosing it locks all five rows, not just the
        // angle.
        page->Method_List()->setCurrentIndex(0);
        for (int k = 0; k < REMESH_CRITERIA_ROWS; ++k) EXPECT_TRUE(page->Row_Edit(k)->isReadOnly());
        // Read-only stops the user's typing but not setText. The step is needed because the sample
        // record already holds the 2-D defaults, so without it a button that did nothing would
        // pass.
        for (int k = 0; k < REMESH_CRITERIA_ROWS; ++k) page->Row_Edit(k)->setText("1");
        page->Save_Default_Box()->click();

        QTest::mouseClick(page->Default_Button(), Qt::LeftButton);
        // Default also leaves "NONE" for row 1 of the list, and that is what makes the criteria
        // editable again.
        EXPECT_EQ(page->Method_List()->currentText(), c.method);
        QStringList shown;
        for (int k = 0; k < REMESH_CRITERIA_ROWS; ++k) shown << page->Row_Edit(k)->text();
        EXPECT_EQ(shown, c.defaults);
        // Restoring the criteria does not free the 3-D angle: after Default it is read-only again
        // with 180 in it, while the 2-D angle can be edited.
        EXPECT_EQ(page->Row_Edit(0)->isReadOnly(), !c.two_d);
        EXPECT_FALSE(page->Row_Edit(1)->isReadOnly());
        // The check boxes keep their state.
        EXPECT_TRUE(page->Save_Default_Box()->isChecked());
        EXPECT_FALSE(page->Folding_Box()->isChecked());
    }
}

// The pages' texts read in English in every language but Korean.
TEST_F(Solver_Remesh_Tabs, TextsInEveryLanguage) {
    // The texts come from two pages: save_default and cores are read on the solver page, folding
    // and looping on the remeshing page.
    struct Case {
        int language;
        const char *save_default, *folding, *cores, *looping;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Save as Default Value", "Check Folding / Self-Intersection",
         "This Computer Has 8 Cores", "Looping"},
        // Both Chinese and Japanese read the English texts.
        {LANGUAGE_CHINESE_SIMPLIFIED, "Save as Default Value", "Check Folding / Self-Intersection",
         "This Computer Has 8 Cores", "Looping"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Save as Default Value", "Check Folding / Self-Intersection",
         "This Computer Has 8 Cores", "Looping"},
        {LANGUAGE_JAPANESE, "Save as Default Value", "Check Folding / Self-Intersection",
         "This Computer Has 8 Cores", "Looping"},
        {LANGUAGE_KOREAN, "기본값으로 저장", "접힘 / 자기 교차 검사", "이 컴퓨터에는 8개의 코어가 있습니다",
         "루핑"},
    };
    Process p = Sample_Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        auto solver = Solver(p, false, 8, c.language);
        // Built for 2-D because "Looping" is offered and the folding box is shown only there.
        auto remesh = Remesh(p, true, c.language);
        EXPECT_EQ(solver->Save_Default_Box()->text(), QString::fromUtf8(c.save_default));
        EXPECT_EQ(remesh->Folding_Box()->text(), QString::fromUtf8(c.folding));
        EXPECT_EQ(solver->Cores_Group()->title(), QString::fromUtf8(c.cores));
        // Row 0 is "NONE", so the first real method is at index 1.
        EXPECT_EQ(remesh->Method_List()->itemText(1), QString::fromUtf8(c.looping));
        // The printed range is the same in every language, so it has no column in the table.
        EXPECT_EQ(remesh->Row_Range(0)->text(), "(75 - 85)");
    }
}

// In each of the five languages both pages' texts are drawn with real glyphs in 2-D and 3-D; the
// pictures are kept for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Solver_Remesh_Tabs, EveryLanguageAndDimensionIsDrawn) {
    Process p = Sample_Record();
    // With the direct solver the 3-D page is drawn with its cores box enabled; in 2-D the page
    // shows the serial solver either way.
    p.Control.Solver = -1;
    for (const shots::Language& l : shots::LANGUAGES) {
        // The pages get their language through the constructor, so this global has to be set to
        // the same one or the check would compare with another language.
        Language_Index = l.Index; // the language the text check reads
        for (const bool two_d : {true, false}) {
            // Dimension and language tag both go into the picture's name, as in "solver_2d_"
            // followed by the tag, so no picture takes the place of another.
            const char* dim = two_d ? "2d" : "3d";
            auto solver = Solver(p, two_d, 8, l.Index);
            shots::Expect_Drawn_Translated(*solver, QString("solver_%1_%2").arg(dim, l.Tag),
                                           kept_words::English_But_Korean_Words(*solver, l.Index));
            // The list of words allowed to stay English is made anew for each page and language,
            // because the two pages and the two dimensions show different texts.
            auto remesh = Remesh(p, two_d, l.Index);
            shots::Expect_Drawn_Translated(*remesh, QString("remeshing_%1_%2").arg(dim, l.Tag),
                                           kept_words::English_But_Korean_Words(*remesh, l.Index));
        }
    }
}

} // namespace

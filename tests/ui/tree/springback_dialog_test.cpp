// The springback analysis dialog of the workpiece popup in 3-D and 2-D: the case it proposes, the
// residual-stress choice (the 2-D solver always considers them: shown chosen and greyed, stored 0),
// Run storing the case exactly and the popup starting the run, refusals that store nothing.
#include "tests/shots.h"
#include "tests/ui/tree/analysis_dialog_fixture.h"

#include "model/tree/body_group_commands.h"
#include "model/tree/die_analysis_dialogs.h"
#include "ui/tree/springback_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

using analysis_dialog_fixture::Bytes;

struct Springback_Dialog_Test : analysis_dialog_fixture::Fixture {
    void Prepare(bool two_d) {
        PRJ.Info.Type = two_d ? 2 : 3;
        if (two_d)
            Prepare_Springback(E2D.Spring_Run, true);
        else
            Prepare_Springback(E3D.Spring_Run, false);
    }
};

TEST_F(Springback_Dialog_Test, OpeningProposesTheCase) {
    const struct {
        bool two_d;
        std::int32_t unit;
        const char *name, *path, *young, *poisson;
    } cases[] = {
        {false, 1, "Forge_stage01_workpiece", "/work/proj/", "21406.72783", "0.3"},
        {false, 2, "Forge_stage01_workpiece", "/work/proj/", "210000", "0.3"},
        {true, 1, "forge_stage01_workpiece", "/work/cases/", "21406.72782", "0.2"},
    };
    for (const auto& c : cases) {
        Prepare(c.two_d);
        // The result's unit system counts, not the project's (changed since the run).
        PST.Unit = c.unit;
        PRJ.Info.Unit = 3 - c.unit;
        Springback_Dialog d(c.two_d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Spring Back Analysis");
        EXPECT_EQ(d.Third_Group()->title().toStdString(), "Residual Stress");
        EXPECT_EQ(d.Name_Edit()->text().toStdString(), c.name);
        EXPECT_EQ(d.Path_Edit()->text().toStdString(), c.path);
        EXPECT_EQ(d.First_Step()->count(), 3); // every step of the stage, the dwelling one too
        EXPECT_EQ(d.Young_Edit()->text().toStdString(), c.young);
        EXPECT_EQ(d.Poisson_Edit()->text().toStdString(), c.poisson);
        EXPECT_EQ(d.Touch_Edit()->text().toStdString(), "0.01");
        for (QWidget* w : {static_cast<QWidget*>(d.Touch_Group()), static_cast<QWidget*>(d.Auto_Touch()),
                           static_cast<QWidget*>(d.User_Touch()), static_cast<QWidget*>(d.Touch_Edit())})
            EXPECT_FALSE(w->isEnabled());
        // 2-D: "Consider" shown chosen and greyed, as the 2-D solver takes the residual stresses.
        EXPECT_TRUE(d.Consider()->isChecked());
        EXPECT_EQ(d.Consider()->isEnabled(), !c.two_d);
        EXPECT_EQ(d.Neglect()->isEnabled(), !c.two_d);
        if (c.unit == 1) {
            d.show();
            d.Toggle_Button()->click();
            shots::Expect_Drawn_Translated(d, c.two_d ? "springback_dialog_2d_en.png"
                                                      : "springback_dialog_en.png");
        }
        E3D_Clear(E3D);
        E2D_Clear(E2D);
    }
}

// The caption and every text of the dialog's controls, in the order of its children.
QStringList Control_Texts(QDialog& d) {
    QStringList texts{d.windowTitle()};
    for (QObject* o : d.findChildren<QObject*>()) {
        if (auto* g = qobject_cast<QGroupBox*>(o)) texts << g->title();
        if (auto* b = qobject_cast<QAbstractButton*>(o)) texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(o)) texts << l->text();
    }
    texts.removeAll(QString());
    return texts;
}

// The dialog reads in English in English, both Chinese and Japanese, in Korean in Korean, and stands
// whole in each (Advanced layout); a refusal names the field as its label reads.
TEST_F(Springback_Dialog_Test, EveryLanguageIsDrawnInEnglishButKorean) {
    QStringList english;
    for (const shots::Language& l : shots::LANGUAGES) {
        SCOPED_TRACE(l.Tag);
        Language_Index = l.Index;
        Prepare(false);
        PST.Unit = 1;
        {
            Springback_Dialog d(false);
            d.show();
            d.Toggle_Button()->click();
            const QStringList texts = Control_Texts(d);
            if (l.Index == LANGUAGE_ENGLISH) english = texts;
            ASSERT_FALSE(english.isEmpty());
            if (l.Index == LANGUAGE_KOREAN) {
                for (const QString& t : texts) {
                    if (t == "-") continue;
                    EXPECT_FALSE(english.contains(t)) << t.toStdString();
                }
                EXPECT_EQ(d.windowTitle().toStdString(), "스프링백 해석");
            } else {
                EXPECT_EQ(texts.join(" | ").toStdString(), english.join(" | ").toStdString());
                EXPECT_EQ(d.windowTitle().toStdString(), "Spring Back Analysis");
            }
            QStringList kept;
            if (l.Index != LANGUAGE_KOREAN)
                for (const QString& t : english) kept += shots::English_Words(shots::Shown_Text(t));
            shots::Expect_Drawn_Translated(d, QString("springback_dialog_%1").arg(l.Tag), kept);
            rec.Boxes.clear();
            d.Young_Edit()->setText("abc");
            d.Run_Button()->click();
            ASSERT_FALSE(rec.Boxes.empty());
            const std::string field = l.Index == LANGUAGE_KOREAN ? "영률" : "Young's Modulus";
            EXPECT_NE(rec.Boxes[0].Text.find(field), std::string::npos) << rec.Boxes[0].Text;
            d.reject();
        }
        E3D_Clear(E3D);
        E2D_Clear(E2D);
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// Run through the workpiece popup: the case is stored as proposed (unrounded), "Neglect" stores -1
// in 3-D and the 2-D dialog always 0, and the popup starts the run on it.
TEST_F(Springback_Dialog_Test, RunStoresTheCaseAndThePopupStartsTheRun) {
    const struct {
        bool two_d, neglect;
        std::int32_t run_kind;
        std::int32_t language;
    } cases[] = {{false, false, 0, LANGUAGE_ENGLISH},
                 {false, true, -1, LANGUAGE_JAPANESE},
                 {true, false, 0, LANGUAGE_CHINESE_TRADITIONAL}};
    for (const auto& c : cases) {
        Language_Index = c.language;
        Prepare(c.two_d);
        PST.Unit = 1;
        std::string set_up, at_run;
        auto dialog = [&] {
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<Springback_Dialog*>(QApplication::activeModalWidget());
                ASSERT_NE(d, nullptr);
                // The popup's dialog reads in English in Chinese and Japanese too.
                EXPECT_EQ(d->windowTitle().toStdString(), "Spring Back Analysis");
                EXPECT_EQ(d->Neglect()->text().toStdString(), "&Neglect");
                if (c.neglect) d->Neglect()->click();
                d->Run_Button()->click();
            });
            return c.two_d ? E2D_Springback_Dialog_Run(nullptr) : E3D_Springback_Dialog_Run(nullptr);
        };
        E3D_Run seen_3;
        E2D_Run seen_2;
        int runs = 0;
        auto run = [&](std::int32_t& status) {
            ++runs;
            seen_3 = E3D.Spring_Run;
            seen_2 = E2D.Spring_Run;
            status = 1;
        };
        if (c.two_d) {
            E2D_Set_Springback_Dialog_Hook(dialog);
            E2D_Set_Springback_Run_Hook(run);
        } else {
            E3D_Set_Springback_Dialog_Hook(dialog);
            E3D_Set_Springback_Run_Hook(run);
        }
        PRJ_Tree_Target item;
        PRJ_Type_WPCS_Springback(item);
        ASSERT_EQ(runs, 1) << Boxes();
        const Analysis_Setting& s = c.two_d ? seen_2.Setting : seen_3.Setting;
        EXPECT_EQ(s.Run_Kind, c.run_kind);
        EXPECT_EQ(s.Young, c.two_d ? 21406.72782 : 21406.72783);
        EXPECT_EQ(s.Poisson, c.two_d ? 0.2 : 0.3);
        EXPECT_EQ(s.Step_First, 10);
        EXPECT_EQ(s.Step_Last, 30);
        EXPECT_EQ(s.Step_Third, 10);
        EXPECT_EQ(s.Touch_Limit, 0.01);
        EXPECT_EQ(s.Set_Flag, 1);
        EXPECT_EQ((c.two_d ? seen_2.File_Name : seen_3.File_Name).View(),
                  c.two_d ? "forge_stage01_workpiece" : "Forge_stage01_workpiece");
        EXPECT_EQ(E3D.Spring_Run.File_Name.View(), "");
        EXPECT_EQ(E2D.Spring_Run.File_Name.View(), "");
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// A project or result named with blanks or in Korean letters: the dialog proposes the case name from
// it and Run takes that name as it stands (the scripts quote every name they hold).
TEST_F(Springback_Dialog_Test, AProposedNameWithBlanksOrKoreanLettersIsTaken) {
    const struct {
        bool two_d;
        const char *project, *result, *name;
    } cases[] = {
        {false, "\xEB\x8B\xA8\xEC\xA1\xB0 1.q3dprj", "", "\xEB\x8B\xA8\xEC\xA1\xB0 1_stage01_workpiece"},
        {true, "Forge.q3dprj", "/work/cases/ring plate.q2dsrf", "ring plate_stage01_workpiece"},
    };
    for (const auto& c : cases) {
        Prepare(c.two_d);
        File_Names.Table[1][2].Name.Set(c.project);
        if (*c.result) PST.File.Set(c.result);
        rec.Boxes.clear();
        Springback_Dialog d(c.two_d);
        EXPECT_EQ(d.Name_Edit()->text().toStdString(), c.name);
        d.Run_Button()->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << Boxes();
        EXPECT_EQ((c.two_d ? E2D.Spring_Run.File_Name : E3D.Spring_Run.File_Name).View(), c.name);
        E3D_Clear(E3D);
        E2D_Clear(E2D);
    }
    File_Names.Table[1][2].Name.Set("Forge.q3dprj");
}

// The elastic constants take any number, a negative one as its absolute value; no range is checked.
TEST_F(Springback_Dialog_Test, ConstantsAreStoredAsTheirAbsoluteValues) {
    const struct {
        const char *young, *poisson;
        double stored_young, stored_poisson;
    } cases[] = {
        {"-210000", "-0.25", 210000.0, 0.25},
        {"0", "0.5", 0.0, 0.5},
        {"1.5e5", "0.7", 150000.0, 0.7},
    };
    for (const bool two_d : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.young) + " " + c.poisson);
            Prepare(two_d);
            rec.Boxes.clear();
            Springback_Dialog d(two_d);
            d.Name_Edit()->setText("wp");
            d.Young_Edit()->setText(c.young);
            d.Poisson_Edit()->setText(c.poisson);
            d.Run_Button()->click();
            EXPECT_EQ(d.result(), QDialog::Accepted) << Boxes();
            EXPECT_TRUE(rec.Boxes.empty()) << Boxes();
            const Analysis_Setting& s = two_d ? E2D.Spring_Run.Setting : E3D.Spring_Run.Setting;
            EXPECT_EQ(s.Young, c.stored_young);
            EXPECT_EQ(s.Poisson, c.stored_poisson);
            E3D_Clear(E3D);
            E2D_Clear(E2D);
        }
    }
}

TEST_F(Springback_Dialog_Test, RefusalsStoreNothingAndCancelStoresNothing) {
    const struct {
        const char *name, *young, *poisson, *message;
    } cases[] = {
        {"", "1", "0.3", "Enter File Name...!"},        {"wp/rm", "1", "0.3", "The case name may not hold"},
        {"wp", "letters", "0.3", "Young's Modulus"},    {"wp", "1", "0.3x", "Poisson's Ratio"},
        {"wp", "", "0.3", "Enter Young's Modulus...!"},
    };
    for (const bool two_d : {false, true}) {
        for (const auto& c : cases) {
            Prepare(two_d);
            const std::string before = two_d ? Bytes(E2D.Spring_Run) : Bytes(E3D.Spring_Run);
            rec.Boxes.clear();
            Springback_Dialog d(two_d);
            d.Name_Edit()->setText(c.name);
            d.Young_Edit()->setText(c.young);
            d.Poisson_Edit()->setText(c.poisson);
            EXPECT_FALSE(d.Check());
            ASSERT_EQ(rec.Boxes.size(), 1u) << Boxes();
            EXPECT_NE(rec.Boxes[0].Text.find(c.message), std::string::npos) << rec.Boxes[0].Text;
            EXPECT_EQ(two_d ? Bytes(E2D.Spring_Run) : Bytes(E3D.Spring_Run), before);
            d.reject();
            EXPECT_EQ(two_d ? Bytes(E2D.Spring_Run) : Bytes(E3D.Spring_Run), before);
            E3D_Clear(E3D);
            E2D_Clear(E2D);
        }
    }
}

} // namespace

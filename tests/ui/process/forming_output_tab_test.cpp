// The output-divisions and spring-back pages of the forming-condition dialog: what each shows of a
// stored record, what Values() hands to OK, the weight stored as the slider moves, and the
// user-division table run on a copy that comes back only when the table dialog ends with OK.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"
#include "ui/process/forming_crack_tab.h"
#include "ui/process/forming_output_tab.h"
#include "ui/process/forming_page_common.h"
#include "ui/process/forming_reset_tab.h"
#include "ui/process/forming_rigid_tab.h"
#include "ui/process/forming_springback_tab.h"
#include "ui/process/forming_stroke_tab.h"
#include "ui/process/forming_transfer_tab.h"
#include "ui/process/forming_trapping_tab.h"
#include "ui/process/forming_volume_tab.h"
#include "ui/process/output_steps_popup.h"

#include <QByteArray>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The page area of the dialog at the default layout units.
constexpr int PAGE_WIDTH = 350;
constexpr int PAGE_HEIGHT = 270;

template <class Page> void Forming_Output_Tab_Show(Page& page) {
    page.resize(PAGE_WIDTH, PAGE_HEIGHT);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
}

void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A click on a radio button's indicator (its middle may lie beyond the text).
void Click_Radio(QRadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
}

// Keeps the project-wide settings a page reads and puts them back after each test.
class Forming_Output_Tab_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_info_ = PRJ.Info;
        saved_language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
        for (QPointer<QWidget>& p : Forming_Page_Table) p = nullptr;
    }
    void TearDown() override {
        for (QPointer<QWidget>& p : Forming_Page_Table) p = nullptr;
        PRJ.Info = saved_info_;
        Language_Index = saved_language_;
    }

    std::unique_ptr<Forming_Output_Tab> Page(Zaveduv& working) {
        auto page = std::make_unique<Forming_Output_Tab>(working);
        Forming_Output_Tab_Show(*page);
        return page;
    }

    // A record as a new stage has it, with a three-row table.
    static Zaveduv Record(std::int32_t type, std::int32_t count) {
        Zaveduv z;
        z.Stroke_Control = 2;
        z.Output_Division_Type = type;
        z.Output_Division_Count = count;
        z.Solution_Step_Count = 100;
        z.Output_Division_Values[0] = 1.0;
        z.Output_Division_Values[1] = 2.5;
        z.Output_Division_Values[2] = 4.0;
        return z;
    }

    PRJ_Info saved_info_;
    std::int32_t saved_language_ = 0;
};

TEST_F(Forming_Output_Tab_Test, StoredMethodPicksRowAndField) {
    struct Case {
        std::int32_t type;
        int row;
        bool multiple, weighted, table, weight_enabled;
    };
    const Case cases[] = {
        {0, 0, true, false, false, false},  {1, 1, false, true, false, true},
        {2, 1, false, true, false, true},   {5, 1, false, true, false, true},
        {-1, 3, false, false, true, false}, {-2, 3, false, false, true, false},
        {-7, 1, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Zaveduv z = Record(c.type, 7);
        auto page = Page(z);
        EXPECT_EQ(page->Kind_List()->currentIndex(), c.row);
        EXPECT_EQ(page->Multiple_Edit()->isVisible(), c.multiple);
        EXPECT_EQ(page->Weighted_Edit()->isVisible(), c.weighted);
        EXPECT_EQ(page->Table_Count_Edit()->isVisible(), c.table);
        EXPECT_EQ(page->Table_Button()->isVisible(), c.table);
        EXPECT_EQ(page->Weight_Slider()->isEnabled(), c.weight_enabled);
        // One stored number in every method's field; the table's count cannot be typed.
        EXPECT_EQ(page->Multiple_Edit()->text(), "7");
        EXPECT_EQ(page->Weighted_Edit()->text(), "7");
        EXPECT_EQ(page->Table_Count_Edit()->text(), "7");
        EXPECT_TRUE(page->Table_Count_Edit()->isReadOnly());
    }
}

TEST_F(Forming_Output_Tab_Test, ListEntriesSwitching) {
    Zaveduv z = Record(0, 12);
    auto page = Page(z);
    QComboBox* list = page->Kind_List();
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), "Multiple Division");
    EXPECT_EQ(list->itemText(1), "Weighted Division");
    EXPECT_FALSE(list->model()->flags(list->model()->index(2, 0)) & Qt::ItemIsSelectable); // the separator
    EXPECT_EQ(list->itemText(3), "User Division");

    list->setCurrentIndex(Forming_Output_Tab::ROW_USER);
    EXPECT_TRUE(page->Table_Button()->isVisible());
    EXPECT_FALSE(page->Multiple_Edit()->isVisible());
    EXPECT_EQ(page->Table_Count_Edit()->text(), "12");
    // The separator leaves the rows of the method shown before.
    list->setCurrentIndex(Forming_Output_Tab::ROW_SEPARATOR);
    EXPECT_TRUE(page->Table_Button()->isVisible());
    EXPECT_EQ(page->Values().Kind, Forming_Output_Tab::ROW_SEPARATOR);
    list->setCurrentIndex(Forming_Output_Tab::ROW_WEIGHTED);
    EXPECT_TRUE(page->Weighted_Edit()->isVisible());
    EXPECT_FALSE(page->Table_Button()->isVisible());
    EXPECT_EQ(page->Weighted_Edit()->text(), "12");
    // Switching rows stores nothing.
    EXPECT_EQ(z.Output_Division_Type, 0);
}

TEST_F(Forming_Output_Tab_Test, ValuesCarryTypedEntries) {
    Zaveduv z = Record(0, 10);
    auto page = Page(z);
    Retype(page->Multiple_Edit(), "4");
    page->Kind_List()->setCurrentIndex(Forming_Output_Tab::ROW_WEIGHTED);
    Retype(page->Weighted_Edit(), "25x");
    Click_Radio(page->Steps_User());
    ASSERT_TRUE(page->Steps_Edit()->isVisible());
    Retype(page->Steps_Edit(), "");

    Forming_Output_Values v = page->Values();
    EXPECT_EQ(v.Kind, 1);
    EXPECT_EQ(v.Multiple, "4");
    EXPECT_EQ(v.Weighted_Count, "25x");
    EXPECT_FALSE(v.Steps_Automatic);
    EXPECT_TRUE(v.Steps_User);
    EXPECT_EQ(v.Steps, ""); // an empty field stays empty, for the commit's refusal

    Click_Radio(page->Steps_Automatic());
    v = page->Values();
    EXPECT_TRUE(v.Steps_Automatic);
    EXPECT_FALSE(v.Steps_User);
    EXPECT_FALSE(page->Steps_Edit()->isVisible());
    EXPECT_EQ(z.Output_Division_Count, 10); // typed numbers wait for OK
}

TEST_F(Forming_Output_Tab_Test, SolutionStepsRadio) {
    struct Case {
        std::int32_t stored;
        bool user;
        const char* shown;
    };
    const Case cases[] = {{-250, true, "250"}, {0, false, nullptr}, {100, false, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Zaveduv z = Record(0, 10);
        z.Solution_Step_Count = c.stored;
        auto page = Page(z);
        EXPECT_EQ(page->Steps_User()->isChecked(), c.user);
        EXPECT_EQ(page->Steps_Automatic()->isChecked(), !c.user);
        EXPECT_EQ(page->Steps_Edit()->isVisible(), c.user);
        if (c.shown) {
            EXPECT_EQ(page->Steps_Edit()->text(), c.shown);
        }
    }
    // Turning to "User Defined..." offers the stored count, and so does every later click on it: a
    // typed count gives way to the stored one; one typed after the last click reaches the commit.
    Zaveduv z = Record(0, 10);
    z.Solution_Step_Count = 80;
    auto page = Page(z);
    Click_Radio(page->Steps_User());
    EXPECT_EQ(page->Steps_Edit()->text(), "80");
    Retype(page->Steps_Edit(), "25");
    Click_Radio(page->Steps_User());
    EXPECT_EQ(page->Steps_Edit()->text(), "80");
    Retype(page->Steps_Edit(), "25");
    EXPECT_EQ(page->Values().Steps, "25");
}

TEST_F(Forming_Output_Tab_Test, WeightIsStoredAsTheSliderMoves) {
    struct Case {
        std::int32_t stored;
        const char* label;
    };
    for (const Case& c : {Case{0, "+0"}, Case{3, "+3"}, Case{-3, "-3"}}) {
        Zaveduv z = Record(1, 10);
        z.Output_Division_Weight = c.stored;
        auto page = Page(z);
        EXPECT_EQ(page->Weight_Label()->text(), c.label);
        EXPECT_EQ(page->Weight_Slider()->value(), c.stored);
        EXPECT_EQ(z.Output_Division_Weight, c.stored);
    }
    Zaveduv z = Record(1, 10);
    auto page = Page(z);
    page->Weight_Slider()->setFocus();
    QTest::keyClick(page->Weight_Slider(), Qt::Key_Home); // the far left
    EXPECT_EQ(page->Weight_Slider()->value(), -10);
    EXPECT_EQ(z.Output_Division_Weight, -10);
    EXPECT_EQ(page->Weight_Label()->text(), "-10");
    QTest::keyClick(page->Weight_Slider(), Qt::Key_End);
    EXPECT_EQ(z.Output_Division_Weight, 10);
    EXPECT_EQ(page->Weight_Label()->text(), "+10");
}

TEST_F(Forming_Output_Tab_Test, TextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char* multiple;
        const char* user;
        const char* tip;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Multiple Division", "User Division", "- Multiple division: A simulation result"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Multiple Division", "User Division",
         "- Multiple division: A simulation result"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Multiple Division", "User Division",
         "- Multiple division: A simulation result"},
        {LANGUAGE_JAPANESE, "Multiple Division", "User Division", "- Multiple division: A simulation result"},
        // the tip reads in English in Korean too
        {LANGUAGE_KOREAN, "저장간격", "사용자 분할", "- Multiple division: A simulation result"},
        // an unknown language: English, not empty lists
        {9, "Multiple Division", "User Division", "- Multiple division: A simulation result"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Zaveduv z = Record(0, 10);
        auto page = Page(z);
        ASSERT_EQ(page->Kind_List()->count(), 4);
        EXPECT_EQ(page->Kind_List()->itemText(0).toStdString(), c.multiple);
        EXPECT_EQ(page->Kind_List()->itemText(3).toStdString(), c.user);
        EXPECT_TRUE(page->Multiple_Edit()->toolTip().startsWith(QString::fromUtf8(c.tip)))
            << page->Multiple_Edit()->toolTip().toStdString();
    }
}

// The table dialog's part in "...": what it was handed, and what it leaves in the exchange fields.
struct Table_Script {
    int result = 0;
    std::int32_t rows = 0; // exchange row count the dialog leaves
    int calls = 0;
    bool time_based = false;
    std::int32_t handed_rows = -1;
    double handed_first = 0;
};

Forming_Output_Tab::Table_Runner Scripted_Table(Table_Script& s) {
    return [&s](Zaveduv& w, bool time_based, QWidget*) {
        ++s.calls;
        s.time_based = time_based;
        s.handed_rows = w.User_Division_Edit_Count;
        s.handed_first = w.User_Division_Edit_Values[0];
        w.User_Division_Edit_Count = s.rows;
        for (int i = 0; i < ZAVEDUV_OUTPUT_DIVISIONS; ++i) w.User_Division_Edit_Values[i] = 0.5 * (i + 1);
        return s.result;
    };
}

TEST_F(Forming_Output_Tab_Test, TableComesBackOnlyOnOk) {
    struct Case {
        int result;
        std::int32_t stored_count, rows;
        std::int32_t handed_rows, count_after;
        const char* shown_after;
    };
    const Case cases[] = {
        {1, 3, 12, 3, 12, "12"},      // accepted: the dialog's rows and values
        {0, 3, 12, 3, 3, "3"},        // cancelled: table and count kept
        {2, 3, 12, 3, 3, "3"},        // only 1 is OK
        {1, -4, 5, 4, 5, "5"},        // a negative count is handed as rows
        {0, 150, 9, 100, 150, "150"}, // a count typed for another method: at most the table's size
        {1, 3, 400, 3, 100, "100"},   // a row count beyond the table is cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << " " << c.stored_count << " " << c.rows);
        Zaveduv z = Record(-2, c.stored_count);
        z.User_Division_Edit_Count = 77; // stale exchange contents are replaced, not taken
        z.User_Division_Edit_Values[0] = 99.0;
        const Zaveduv before = z;
        auto page = Page(z);
        Table_Script s;
        s.result = c.result;
        s.rows = c.rows;
        page->Set_Table_Runner(Scripted_Table(s));
        QTest::mouseClick(page->Table_Button(), Qt::LeftButton);

        ASSERT_EQ(s.calls, 1);
        EXPECT_EQ(s.handed_rows, c.handed_rows);
        EXPECT_EQ(s.handed_first, 1.0);
        EXPECT_EQ(z.Output_Division_Count, c.count_after);
        EXPECT_EQ(page->Table_Count_Edit()->text(), c.shown_after);
        if (c.result == 1) {
            EXPECT_EQ(z.Output_Division_Values[0], 0.5);
            EXPECT_EQ(z.Output_Division_Values[99], 50.0);
        } else {
            for (int i = 0; i < ZAVEDUV_OUTPUT_DIVISIONS; ++i)
                ASSERT_EQ(z.Output_Division_Values[i], before.Output_Division_Values[i]) << i;
        }
    }
}

TEST_F(Forming_Output_Tab_Test, TableUnitFollowsStrokeMethod) {
    struct Case {
        std::int32_t type_word; // PRJ_Info.Type: 2 a 2-D project
        int method;             // the Stroke page's row
        bool piercing;
        std::int32_t stroke_after, division_type;
        bool time_based;
    };
    const Case cases[] = {
        {0, 0, false, 1, -1, true},    // "Time"
        {0, 1, false, 2, -2, false},   // "Distance"
        {0, 1, true, 60, -2, false},   // piercing / trimming in 3-D
        {2, 11, false, 51, -1, true},  // "Force / Time"
        {2, 15, false, 31, -1, true},  // "Length / Time"
        {2, 6, false, -21, -2, false}, // "Radius"
        {2, 4, false, 12, -2, false},  // "Trimming"
        {2, -1, false, 21, -1, true},  // no selection: the stored method stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type_word << " row " << c.method);
        PRJ.Info.Type = c.type_word;
        Zaveduv z = Record(0, 3);
        z.Stroke_Control = 21;
        Forming_Stroke_Tab stroke(z);
        Forming_Page_Table[FORMING_SLOT_STROKE] = &stroke;
        stroke.Method_List()->setCurrentIndex(c.method);
        if (c.piercing) {
            stroke.Piercing_Check()->setEnabled(true);
            stroke.Piercing_Check()->setChecked(true);
        }
        auto page = Page(z);
        Table_Script s;
        page->Set_Table_Runner(Scripted_Table(s));
        EXPECT_TRUE(page->Open_Table());
        EXPECT_EQ(s.calls, 1);
        EXPECT_EQ(s.time_based, c.time_based);
        EXPECT_EQ(z.Stroke_Control, c.stroke_after);
        EXPECT_EQ(z.Output_Division_Type, c.division_type);
    }
}

// A stroke list left on a separator refuses the table, in the interface language.
TEST_F(Forming_Output_Tab_Test, StrokeSeparatorRefusesTheTable) {
    struct Case {
        std::int32_t language;
        const char* text;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Stroke control is not set up correctly\r\rPlease choose a control method."},
        {LANGUAGE_CHINESE_SIMPLIFIED, "行程控制设置不正确\r\r请选择控制方法。"},
        {LANGUAGE_CHINESE_TRADITIONAL, "行程控制設定不正確\r\r請選擇控制方法。"},
        {LANGUAGE_JAPANESE, "ストローク制御が正しく設定されていません\r\r制御方法を選択してください。"},
        {LANGUAGE_KOREAN, "스트로크 제어가 올바르게 설정되지 않았습니다\r\r제어 방법을 선택하십시오."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        PRJ.Info.Type = 2;
        Zaveduv z = Record(0, 3);
        Forming_Stroke_Tab stroke(z);
        Forming_Page_Table[FORMING_SLOT_STROKE] = &stroke;
        stroke.Method_List()->setCurrentIndex(5);
        ASSERT_EQ(stroke.Method_List()->currentIndex(), 5);
        auto page = Page(z);
        Table_Script s;
        page->Set_Table_Runner(Scripted_Table(s));
        const Zaveduv before = z;

        Scoped_Hook_Recorder boxes;
        EXPECT_FALSE(page->Open_Table());
        EXPECT_EQ(s.calls, 0);
        ASSERT_EQ(boxes.Boxes.size(), 1u);
        EXPECT_EQ(boxes.Boxes[0].Text, c.text);
        EXPECT_EQ(boxes.Boxes[0].Style & MB_ICONMASK, MB_ICONERROR);
        EXPECT_TRUE(z == before);
        page.reset();
        Forming_Page_Table[FORMING_SLOT_STROKE] = nullptr;
    }
    Language_Index = LANGUAGE_ENGLISH;
}

TEST_F(Forming_Output_Tab_Test, MissingStrokeTabKeepsStoredMethod) {
    for (std::int32_t code : {1, 2, 60, 31}) {
        SCOPED_TRACE(code);
        Zaveduv z = Record(0, 3);
        z.Stroke_Control = code;
        auto page = Page(z);
        Table_Script s;
        page->Set_Table_Runner(Scripted_Table(s));
        EXPECT_TRUE(page->Open_Table());
        EXPECT_EQ(z.Stroke_Control, code);
        EXPECT_EQ(s.time_based, code == 1 || code == 31);
        EXPECT_EQ(z.Output_Division_Type, code == 1 || code == 31 ? -1 : -2);
    }
}

// The table dialog itself, once it is up: a table of four entries from 0 to 10 generated, then OK
// or Cancel. `rows` gets the row count the dialog held before it ended.
void Generate_And_End_Later(bool ok, std::int32_t& rows, const Zaveduv& working) {
    QTimer::singleShot(100, [ok, &rows, &working] {
        auto* popup = qobject_cast<Output_Steps_Popup*>(QApplication::activeModalWidget());
        if (!popup) {
            Generate_And_End_Later(ok, rows, working); // not up yet
            return;
        }
        popup->Minimum_Edit()->setText("0");
        popup->Maximum_Edit()->setText("10");
        popup->Count_Edit()->setText("4");
        QTest::mouseClick(popup->Reset_Button(), Qt::LeftButton);
        rows = working.User_Division_Edit_Count;
        QTest::mouseClick(ok ? popup->OK_Button() : popup->Cancel_Button(), Qt::LeftButton);
    });
}

TEST_F(Forming_Output_Tab_Test, RealTableEndToEnd) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        Zaveduv z = Record(-2, 3);
        const Zaveduv before = z;
        auto page = Page(z);
        std::int32_t rows = -1;
        Scoped_Hook_Recorder boxes;
        Generate_And_End_Later(ok, rows, z);
        QTest::mouseClick(page->Table_Button(), Qt::LeftButton);
        EXPECT_TRUE(boxes.Boxes.empty());
        ASSERT_GT(rows, 0);
        ASSERT_NE(rows, 3);
        if (ok) {
            EXPECT_EQ(z.Output_Division_Count, rows);
            EXPECT_EQ(page->Table_Count_Edit()->text().toInt(), rows);
            EXPECT_EQ(z.Output_Division_Values[rows - 1], 10.0);
        } else {
            EXPECT_EQ(z.Output_Division_Count, 3);
            EXPECT_EQ(page->Table_Count_Edit()->text(), "3");
            for (int i = 0; i < ZAVEDUV_OUTPUT_DIVISIONS; ++i)
                ASSERT_EQ(z.Output_Division_Values[i], before.Output_Division_Values[i]) << i;
        }
    }
}

// In each of the five languages the output page's texts are drawn with real glyphs, weighted and
// user-given, and the spring-back page's too; the pictures are kept for a person when
// QUELM_SCREENSHOTS names a folder.
TEST_F(Forming_Output_Tab_Test, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        Zaveduv z = Record(1, 10);
        z.Output_Division_Weight = 3;
        z.Solution_Step_Count = -250;
        auto page = Page(z);
        // The pages' own texts read in English in every language but Korean.
        shots::Expect_Drawn_Translated(*page, QString("output_weighted_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(*page, l.Index));
        page->Kind_List()->setCurrentIndex(Forming_Output_Tab::ROW_USER);
        shots::Expect_Drawn_Translated(*page, QString("output_user_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(*page, l.Index));
        PRJ.Info.Plastic = 2;
        z.Spring_Back_Steps = 10;
        Forming_Spring_Back_Tab spring(z);
        Forming_Output_Tab_Show(spring);
        shots::Expect_Drawn_Translated(spring, QString("springback_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(spring, l.Index));
    }
}

class Forming_Springback_Tab_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_info_ = PRJ.Info;
        saved_language_ = Language_Index;
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        PRJ.Info = saved_info_;
        Language_Index = saved_language_;
    }

    PRJ_Info saved_info_;
    std::int32_t saved_language_ = 0;
};

TEST_F(Forming_Springback_Tab_Test, StoredAnalysisPicksRowAndFields) {
    struct Case {
        std::int32_t plastic, steps, multiple;
        int rows, row;
        const char *shown_multiple, *shown_steps;
        bool enabled;
    };
    const Case cases[] = {
        {2, 0, 5, 2, 0, "5", "10", false},   // a new record: the offered values, greyed
        {2, 0, 0, 2, 0, "5", "10", false},   // nothing stored at all
        {2, 7, 3, 2, 1, "3", "7", true},     // the analysis on
        {2, -4, -2, 2, 1, "-2", "-4", true}, // stored signs are shown
        {1, 0, 5, 1, 0, "5", "10", false},   // not elastoplastic: "NONE" alone
        {3, 7, 3, 1, -1, "3", "7", true},    // an analysis the project no longer offers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.plastic << " " << c.steps << " " << c.multiple);
        PRJ.Info.Plastic = c.plastic;
        Zaveduv z;
        z.Spring_Back_Steps = c.steps;
        z.Spring_Back_Output_Multiple = c.multiple;
        const Zaveduv before = z;
        Forming_Spring_Back_Tab page(z);
        Forming_Output_Tab_Show(page);
        EXPECT_EQ(page.Analysis_List()->count(), c.rows);
        EXPECT_EQ(page.Analysis_List()->currentIndex(), c.row);
        EXPECT_EQ(page.Multiple_Edit()->text(), c.shown_multiple);
        EXPECT_EQ(page.Steps_Edit()->text(), c.shown_steps);
        EXPECT_EQ(page.Multiple_Edit()->isEnabled(), c.enabled);
        EXPECT_EQ(page.Steps_Edit()->isEnabled(), c.enabled);
        EXPECT_EQ(page.Division_List()->count(), 1);
        EXPECT_EQ(page.Division_List()->currentIndex(), 0);
        EXPECT_TRUE(z == before); // showing the page stores nothing
        const Forming_Spring_Back_Values v = page.Values();
        EXPECT_EQ(v.Index, c.row);
        EXPECT_EQ(v.Output_Multiple, c.shown_multiple);
        EXPECT_EQ(v.Steps, c.shown_steps);
    }
}

TEST_F(Forming_Springback_Tab_Test, TurningTheAnalysisOnAndTyping) {
    PRJ.Info.Plastic = 2;
    Zaveduv z;
    z.Spring_Back_Output_Multiple = 5;
    Forming_Spring_Back_Tab page(z);
    Forming_Output_Tab_Show(page);
    page.Analysis_List()->setCurrentIndex(1);
    EXPECT_TRUE(page.Steps_Edit()->isEnabled());
    EXPECT_TRUE(page.Multiple_Edit()->isEnabled());
    Retype(page.Steps_Edit(), "");
    Retype(page.Multiple_Edit(), "3");
    Forming_Spring_Back_Values v = page.Values();
    EXPECT_EQ(v.Index, 1);
    EXPECT_EQ(v.Steps, "");
    EXPECT_EQ(v.Output_Multiple, "3");
    page.Analysis_List()->setCurrentIndex(0);
    EXPECT_FALSE(page.Steps_Edit()->isEnabled());
    EXPECT_EQ(page.Values().Index, 0);
    EXPECT_EQ(z.Spring_Back_Steps, 0);
}

// What the two pages hand to OK, through the commit: an OK without edits stores what was there, the
// analysis turned on stores the offered numbers.
TEST_F(Forming_Springback_Tab_Test, PagesIntoCommit) {
    struct Case {
        std::int32_t steps, multiple;
        int choose; // analysis row chosen before OK; -2 leaves the list alone
        std::int32_t steps_after, multiple_after;
    };
    const Case cases[] = {
        {0, 5, -2, 0, 5}, {0, 0, -2, 0, 0}, {0, 5, 1, 10, 5}, {7, 3, -2, 7, 3}, {7, 3, 0, 0, 3},
    };
    PRJ.Info.Plastic = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " " << c.multiple << " " << c.choose);
        Zaveduv z;
        z.Stroke_Control = 2;
        z.Output_Division_Type = -2;
        z.Output_Division_Count = 3;
        z.Solution_Step_Count = -250;
        z.Spring_Back_Steps = c.steps;
        z.Spring_Back_Output_Multiple = c.multiple;
        Forming_Output_Tab output(z);
        Forming_Spring_Back_Tab spring(z);
        if (c.choose != -2) spring.Analysis_List()->setCurrentIndex(c.choose);
        // The other pages as the dialog builds them (the stroke page aside: its nodes are not picked).
        Forming_Page_Values pages;
        pages.Transfer = Forming_Transfer_Tab(z).Values();
        pages.Reset = Forming_Reset_Tab(z).Values();
        pages.Volume = Forming_Volume_Tab(z).Values();
        pages.Rigid = Forming_Rigid_Tab(z).Values();
        pages.Trapping = Forming_Trapping_Tab(z).Values();
        pages.Crack = Forming_Crack_Tab(z).Values();
        pages.Output = output.Values();
        pages.Spring_Back = spring.Values();
        Process process;
        Scoped_Hook_Recorder boxes;
        ASSERT_EQ(Dialog_Forming_Commit(pages, z, process, PRJ.Info), 1);
        EXPECT_TRUE(boxes.Boxes.empty());
        EXPECT_EQ(z.Spring_Back_Steps, c.steps_after);
        EXPECT_EQ(z.Spring_Back_Output_Multiple, c.multiple_after);
        EXPECT_EQ(z.Output_Division_Type, -2);
        EXPECT_EQ(z.Output_Division_Count, 3);
        EXPECT_EQ(z.Solution_Step_Count, -250);
    }
}

TEST_F(Forming_Springback_Tab_Test, TextsByLanguage) {
    PRJ.Info.Plastic = 2;
    struct Case {
        std::int32_t language;
        const char *none, *analysis, *tip;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "NONE", "Spring Back Analysis", "- Multiple division:"},
        {LANGUAGE_JAPANESE, "NONE", "Spring Back Analysis", "- Multiple division:"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "NONE", "Spring Back Analysis", "- Multiple division:"},
        {LANGUAGE_CHINESE_TRADITIONAL, "NONE", "Spring Back Analysis", "- Multiple division:"},
        {LANGUAGE_KOREAN, "없음", "스프링 백 해석", "- Multiple division:"},
        {-1, "NONE", "Spring Back Analysis", "- Multiple division:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        Zaveduv z;
        Forming_Spring_Back_Tab page(z);
        ASSERT_EQ(page.Analysis_List()->count(), 2);
        EXPECT_EQ(page.Analysis_List()->itemText(0).toStdString(), c.none);
        EXPECT_EQ(page.Analysis_List()->itemText(1).toStdString(), c.analysis);
        EXPECT_TRUE(page.Multiple_Edit()->toolTip().startsWith(QString::fromUtf8(c.tip)));
    }
}

} // namespace

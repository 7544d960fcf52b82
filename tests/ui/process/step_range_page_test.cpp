// The step page of the process-control dialog: the values it shows and hands back, the disabled
// special choice, its texts by language and its tooltips.
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/kept_words.h"

#include "model/records/process_record.h"
#include "model/shell/shell_settings.h"
#include "ui/process/step_range_page.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr std::int32_t CODES[5] = {0, 1, -1, 2, -3};

class Step_Range_Page_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        PRJ_Process_Default(record, 2, false);
    }
    void TearDown() override { Language_Index = LANGUAGE_ENGLISH; }
    // The page in a plain dialog, shown.
    Step_Range_Page& Open(int language = LANGUAGE_ENGLISH) {
        Language_Index = language; // the language the text checks read
        page = nullptr;
        host = std::make_unique<QDialog>();
        auto* box = new QVBoxLayout(host.get());
        page = new Step_Range_Page(record, true, language, host.get());
        box->addWidget(page);
        host->resize(540, 452);
        host->show();
        host->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
        return *page;
    }
    std::optional<std::int32_t> Checked() const {
        std::optional<std::int32_t> ic;
        for (std::int32_t c : CODES)
            if (page->Stage_Radio(c)->isChecked()) {
                EXPECT_FALSE(ic) << "two choices checked";
                ic = c;
            }
        return ic;
    }

    Process record;
    std::unique_ptr<QDialog> host;
    Step_Range_Page* page = nullptr;
};

TEST_F(Step_Range_Page_Test, ShowsTheRecordAndChecksTheRadioOfItsCode) {
    struct Case {
        std::int32_t ic;
        std::optional<std::int32_t> checked;
    };
    const Case cases[] = {{-3, -3}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}, {-2, std::nullopt}, {3, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ic);
        record.Control.Stage_Control = c.ic;
        Open();
        EXPECT_EQ(Checked(), c.checked);
        EXPECT_EQ(page->Values().Stage_Control, c.checked);
    }
    // A new record: steps 1 to 2000, the current state kept.
    PRJ_Process_Default(record, 3, false);
    Open();
    EXPECT_EQ(page->First_Step_Edit()->text(), QStringLiteral("1"));
    EXPECT_EQ(page->Last_Step_Edit()->text(), QStringLiteral("2000"));
    EXPECT_EQ(Checked(), -3);
    record.First_Step = 12;
    record.Last_Step = -40;
    Open();
    EXPECT_EQ(page->First_Step_Edit()->text(), QStringLiteral("12"));
    EXPECT_EQ(page->Last_Step_Edit()->text(), QStringLiteral("-40"));
}

TEST_F(Step_Range_Page_Test, HandsBackTheTypedTextsAndTheChoice) {
    record.Control.Stage_Control = -3;
    Open();
    page->First_Step_Edit()->selectAll();
    QTest::keyClicks(page->First_Step_Edit(), "abc");
    page->Last_Step_Edit()->selectAll();
    QTest::keyClicks(page->Last_Step_Edit(), " 2,5");
    // The five choices are one set across their groups: each click leaves only itself checked.
    for (std::int32_t c : {1, -1, 0, -3}) {
        SCOPED_TRACE(c);
        QTest::mouseClick(page->Stage_Radio(c), Qt::LeftButton);
        EXPECT_EQ(Checked(), c);
        const Step_Page_Values v = page->Values();
        EXPECT_EQ(v.First_Step, "abc");
        EXPECT_EQ(v.Last_Step, " 2,5");
        EXPECT_EQ(v.Stage_Control, c);
    }
    // The page never writes the record.
    EXPECT_EQ(record.First_Step, 1);
    EXPECT_EQ(record.Control.Stage_Control, -3);
}

TEST_F(Step_Range_Page_Test, SpecialChoiceCannotBeChosenButAStoredOneStays) {
    record.Control.Stage_Control = 2;
    Open();
    QRadioButton* special = page->Stage_Radio(2);
    EXPECT_FALSE(page->Special_Group()->isEnabled());
    EXPECT_FALSE(special->isEnabled());
    EXPECT_TRUE(special->isChecked());
    // Tab twice round the page never lands on it, and the stored choice stays.
    page->First_Step_Edit()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), page->First_Step_Edit());
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), special);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::mouseClick(special, Qt::LeftButton);
    EXPECT_EQ(page->Values().Stage_Control, 2);
    // The arrow keys move among the other four only.
    page->Stage_Radio(-3)->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_NE(QApplication::focusWidget(), special);
        }
    }
    // Starting from a record without it, a click on it changes nothing, and the arrow keys, which
    // check the choice they move to, never check it.
    record.Control.Stage_Control = 1;
    Open();
    QTest::mouseClick(page->Stage_Radio(2), Qt::LeftButton);
    EXPECT_EQ(page->Values().Stage_Control, 1);
    page->Stage_Radio(1)->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_NE(QApplication::focusWidget(), page->Stage_Radio(2));
            EXPECT_NE(page->Values().Stage_Control, 2);
            EXPECT_TRUE(page->Values().Stage_Control);
        }
    }
}

// The page's texts read in English in both Chinese and Japanese and in Korean in Korean; its tips in
// English in every language.
TEST_F(Step_Range_Page_Test, TextsAndTooltipsByLanguage) {
    struct Case {
        int language;
        const char* step_group;
        const char* current_step;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Step Control", "Current State  (IC = -3)"},
        {LANGUAGE_JAPANESE, "Step Control", "Current State  (IC = -3)"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Step Control", "Current State  (IC = -3)"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Step Control", "Current State  (IC = -3)"},
        {LANGUAGE_KOREAN, "스텝 제어", "현재 상태  (IC = -3)"},
    };
    const char* const first_tip =
        "When IS=1, that is, it is an initial run. When IS>1, that is, it is a continuing run, all the "
        "information of (IS-1) solution step stored in simulation result file is employed.";
    const char* const special_tip =
        "Change dies and their related process parameters without increase in forming stage. User should "
        "edit the  simulation control file (SCF file).";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Open(c.language);
        EXPECT_EQ(page->First_Step_Edit()->parentWidget()->property("title").toString(),
                  QString::fromUtf8(c.step_group));
        EXPECT_EQ(page->Stage_Radio(-3)->text(), QString::fromUtf8(c.current_step));
        EXPECT_EQ(page->First_Step_Edit()->toolTip(), QString::fromUtf8(first_tip));
        EXPECT_EQ(page->Stage_Radio(2)->toolTip(), QString::fromUtf8(special_tip));
        for (std::int32_t code : CODES) EXPECT_FALSE(page->Stage_Radio(code)->toolTip().isEmpty());
        EXPECT_TRUE(page->Last_Step_Edit()->toolTip().isEmpty());
        for (QLabel* label : page->findChildren<QLabel*>()) EXPECT_TRUE(label->toolTip().isEmpty());
        shots::Expect_Drawn_Translated(*page, std::string("step_range_page_") + std::to_string(c.language),
                                       kept_words::English_But_Korean_Words(*page, c.language));
    }
    // English labels keep the tab between the name and the symbol.
    Open(LANGUAGE_ENGLISH);
    QStringList labels;
    for (QLabel* label : page->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral(" First Step\t(IS)")));
    EXPECT_TRUE(labels.contains(QStringLiteral(" Last Step\t(LS)")));
    EXPECT_TRUE(labels.contains(QStringLiteral("(ex) Die Shape, Velocity, Friction... etc.")));
}

// A tip without blanks to wrap at (a Chinese or Japanese text) breaks between characters, every line
// within 300 pixels and no character lost.
TEST_F(Step_Range_Page_Test, TipWithoutBlanksWrapsBetweenCharacters) {
    const QFontMetrics metrics(QToolTip::font());
    const char* const blankless[] = {
        "不增加成型工步，变更模具及其相关工艺参数。用户需编辑模拟控制文件（SCF文件）。不增加成型工步，"
        "变更模具及其相关工艺参数。",
        "成形ステージを増やさずに、金型とその関連工程パラメータを変更します。ユーザーが解析制御ファイル"
        "（SCFファイル）を編集する必要があります。",
    };
    for (const char* text : blankless) {
        const QString tip = QString::fromUtf8(text);
        const QStringList lines = Step_Tip_Wrapped(tip, QToolTip::font(), 300).split(QLatin1Char('\n'));
        EXPECT_GT(lines.size(), 2);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), 300) << line.toStdString();
        EXPECT_EQ(lines.join(QString()), tip);
    }
}

// Over the first-step edit the tip shows in lines no wider than 300 pixels, with every word and the
// double blanks kept; over the label beside it nothing shows.
TEST_F(Step_Range_Page_Test, TooltipShowsWrapped) {
    const QFontMetrics metrics(QToolTip::font());
    const QString tip = QStringLiteral(
        "Change dies and their related process parameters with increase in forming stage by one. Running "
        "starts after  positioning dies by the software's auto-positioning capability.");
    const QString wrapped = Step_Tip_Wrapped(tip, QToolTip::font(), 300);
    const QStringList lines = wrapped.split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), 300) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QLatin1Char(' ')));
    }
    EXPECT_EQ(tip.split(QLatin1Char(' '), Qt::SkipEmptyParts),
              wrapped.split(QRegularExpression(QStringLiteral("[ \n]")), Qt::SkipEmptyParts));
    EXPECT_TRUE(wrapped.contains(QStringLiteral("after  positioning")) ||
                wrapped.contains(QStringLiteral("after\npositioning")));

    Open(LANGUAGE_KOREAN);
    QLineEdit* edit = page->First_Step_Edit();
    QHelpEvent over_edit(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &over_edit);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), Step_Tip_Wrapped(edit->toolTip(), QToolTip::font(), 300));
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
    QLabel* beside = nullptr;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->text().contains(QStringLiteral("(IS)"))) beside = label;
    ASSERT_NE(beside, nullptr);
    QHelpEvent over_label(QEvent::ToolTip, QPoint(5, 5), beside->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(beside, &over_label);
    QTest::qWait(50);
    EXPECT_FALSE(QToolTip::isVisible());
}

// In each of the five languages the page's texts are drawn with real glyphs; the pictures are kept
// for a person when QUELM_SCREENSHOTS names a folder.
TEST_F(Step_Range_Page_Test, EveryLanguageIsDrawn) {
    for (const shots::Language& l : shots::LANGUAGES) {
        Open(l.Index);
        QTest::qWait(50);
        shots::Expect_Drawn_Translated(*host, QString("step_page_%1").arg(l.Tag),
                                       kept_words::English_But_Korean_Words(*host, l.Index));
    }
}

} // namespace

// The post-processing pane's step list at the width the frame gives the pane, in each of the five
// languages: every heading ("ステージ" and "ブロー" among them) is drawn whole inside its column, the
// columns together still fit the list, so that no horizontal scroll bar is needed, and the stage
// column names a dwelling, transfer or cooling step in English whatever the language.
#include "ui/post_view/post_pane.h"

#include "tests/post/post_update_fixture.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "app/frame_layout.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Post_Pane_Steps : public Post_Update_Fixture {
protected:
    void SetUp() override {
        Test_Application();
        Post_Update_Fixture::SetUp();
        PST.Kind = 3;
        PST.JVERSION = 20; // a result whose steps carry blows
        // A dwelling, a transfer, a forming step of stage 2 and a cooling step.
        const std::int16_t kinds[4] = {1, 2, 0, 3};
        PST_Resize_Step_Directory(PST.Step, 4);
        PST.Step.nStep = 4;
        for (std::int32_t r = 1; r <= 4; ++r) {
            PST.Step.Step_Number(r) = 10 * r;
            PST.Step.Stage_Word(r) = Model_Word(static_cast<std::int16_t>(r == 3 ? 2 : 1), kinds[r - 1]);
            PST.Step.Step_Word(r) = r;
        }
        PST.Step.Current = 3;
    }
};

TEST_F(Post_Pane_Steps, EveryHeadingOfTheStepListIsDrawnWholeAtThePanesDefaultWidth) {
    const struct {
        std::int32_t Language;
        std::vector<std::string> Headings;
        const char* Shot;
    } cases[] = {
        {LANGUAGE_ENGLISH, {"ID", "Step", "Stage", "Blow"}, "post_steps_en"},
        {LANGUAGE_CHINESE_SIMPLIFIED, {"ID", "计算步", "工步", "打击"}, "post_steps_zh"},
        {LANGUAGE_CHINESE_TRADITIONAL, {"ID", "計算步", "工步", "打擊"}, "post_steps_tw"},
        {LANGUAGE_JAPANESE, {"ID", "ステップ", "ステージ", "ブロー"}, "post_steps_ja"},
        {LANGUAGE_KOREAN, {"ID", "스텝", "단", "타격"}, "post_steps_ko"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shot);
        Language_Index = c.Language;
        Post_Pane pane(Post_Pane_Acts{});
        pane.resize(PANE_PST_DEFAULT_WIDTH, 700);
        pane.show();
        QCoreApplication::processEvents();
        const QTableWidget& list = *pane.Steps();
        const QHeaderView& header = *list.horizontalHeader();
        ASSERT_EQ(list.rowCount(), 4);
        EXPECT_EQ(header.sectionSize(0), 0);
        // A heading is whole when its text and the header's margins on both sides fit its column.
        const QFontMetrics metrics(header.font());
        const int margins = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        int columns = 0;
        for (int k = 1; k <= 4; ++k) {
            const QString text = list.horizontalHeaderItem(k)->text();
            EXPECT_EQ(text.toStdString(), c.Headings[static_cast<std::size_t>(k - 1)]);
            EXPECT_GE(header.sectionSize(k), metrics.horizontalAdvance(text) + margins)
                << text.toStdString() << " is cut off";
            columns += header.sectionSize(k);
        }
        EXPECT_LE(columns, list.viewport()->width()) << "wider than the list";
        // The blow column shows the blows, the stage column the stages and the kinds of step.
        EXPECT_EQ(list.item(2, 3)->text().toStdString(), "2");
        EXPECT_EQ(list.item(2, 4)->text().toStdString(), "3");
        EXPECT_EQ(list.item(0, 3)->text().toStdString(), "Dwelling");
        EXPECT_EQ(list.item(1, 3)->text().toStdString(), "Transfer");
        EXPECT_EQ(list.item(3, 3)->text().toStdString(), "Cooling");
        // The repeat button's tip keeps the "Off" its translations were given.
        shots::Expect_Drawn_Translated(pane, c.Shot, {"Off", "Dwelling", "Transfer", "Cooling"});
    }
}

} // namespace

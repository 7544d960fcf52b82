// The online pane as a user sees it, over the fake network library: the toolbar's states by the log-in
// state, the case list with its bars after an Update, a click that selects, the popup's greyed items,
// the column widths a drag leaves, and the pane's texts drawn in English and Korean.
#include "../qt_test_app.h"
#include "../shots.h"
#include "core/fake_library.h"

#include "model/records/online_module.h"
#include "model/shell/shell_settings.h"
#include "online/case_list_page.h"
#include "online/core/case_list_contents.h"
#include "online/login_dialog.h"
#include "online/online_pane.h"
#include "platform/recorder.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

class Online_Pane_Test : public Fake_Library_Test {
protected:
    void SetUp() override {
        Test_Application();
        Fake_Library_Test::SetUp();
        edition_ = Edition;
        language_ = Language_Index;
        Edition = 1;
        VEQ_Module.UserID.Set("user");
        VEQ_Module.Password.Set("secret");
        VEQ_Module.UserName.Set("name");
    }
    void TearDown() override {
        contents_.reset();
        Edition = edition_;
        Language_Index = language_;
        VEQ_Lists = VEQ_Lists_Record{};
        Fake_Library_Test::TearDown();
    }
    VEQ_Pane* Make_Pane() {
        contents_ = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(contents_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        VEQ_Pane* pane = VEQ_Pane_Create(contents_.get());
        contents_->resize(720, 240);
        contents_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(contents_.get()));
        return pane;
    }
    static std::array<bool, 5> Buttons(const VEQ_Pane& pane) {
        std::array<bool, 5> enabled{};
        for (int k = 0; k < 5; ++k)
            enabled[static_cast<std::size_t>(k)] = pane.Toolbar_Action(VEQ_COMMAND_UPDATE + k)->isEnabled();
        return enabled;
    }
    static Fake_Case Case(std::int32_t id, const char* name, std::int32_t state, std::int32_t progress,
                          std::int32_t kind = 106) {
        Fake_Case c;
        c.CaseID = id;
        c.CaseName = name;
        c.CaseState = state;
        c.Progress = progress;
        c.CaseKind = kind;
        c.StartTime = "2024-01-01 10:00:00";
        c.EndTime = state == 1 ? "" : "2024-01-01 10:30:00";
        return c;
    }
    // The service's three cases listed through the toolbar's Update.
    VEQ_Pane* Listed_Pane() {
        Fake.Cases = {Case(1, "run40", 1, 40), Case(2, "done", 3, 100), Case(3, "bad", 5, 25)};
        Fake.Cases[1].DataSize = 1234;
        Fake.Cases[2].Message = "disk <b>full</b>";
        VEQ_Pane* pane = Make_Pane();
        pane->Toolbar_Action(VEQ_COMMAND_UPDATE)->trigger();
        QApplication::processEvents();
        return pane;
    }
    static QColor Pixel(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

    Scoped_Hook_Recorder hooks_;
    std::unique_ptr<QWidget> contents_;

private:
    std::int32_t edition_ = 0;
    std::int32_t language_ = 0;
};

TEST_F(Online_Pane_Test, TheToolbarStartsAsTheLogInStateAllows) {
    struct Row {
        std::int32_t State;
        std::array<bool, 5> Enabled;
        bool Update_Lists;
    };
    const Row rows[] = {
        {VEQ_LOGIN_OFFLINE, {false, false, false, false, false}, false},
        {VEQ_LOGIN_GIVEN, {true, false, false, false, false}, true},
        // The log-in failed: Update is offered but asks nothing of the service.
        {VEQ_LOGIN_FAILED, {true, false, false, false, false}, false},
    };
    for (const Row& row : rows) {
        VEQ_Module.Online_State = row.State;
        VEQ_Free_Cases(VEQ_Module);
        Fake.Cases = {Case(1, "a", 3, 100)};
        Fake.Calls.clear();
        VEQ_Pane* pane = Make_Pane();
        EXPECT_EQ(Buttons(*pane), row.Enabled) << row.State;
        EXPECT_EQ(pane->Toolbar_Action(VEQ_COMMAND_UPDATE)->toolTip(), "Update");
        EXPECT_EQ(pane->Tabs()->count(), 1);
        EXPECT_EQ(pane->Tabs()->tabText(0), "VEQ Monitor");
        pane->Toolbar_Action(VEQ_COMMAND_UPDATE)->trigger();
        EXPECT_EQ(Fake.Calls.empty(), !row.Update_Lists) << row.State;
        EXPECT_EQ(pane->Page()->Case_Model()->rowCount(), row.Update_Lists ? 1 : 0) << row.State;
    }
}

TEST_F(Online_Pane_Test, TheListShowsEveryCaseWithABarOfItsProgress) {
    VEQ_Pane* pane = Listed_Pane();
    QTableView* list = pane->Page()->Case_List();
    const VEQ_Case_List_Model* model = pane->Page()->Case_Model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(0, 2).data().toString(), "run40");
    EXPECT_EQ(model->index(1, 5).data().toString(), "1.18 MB");
    EXPECT_EQ(model->index(2, 6).data().toString(), "3D Flow");
    EXPECT_EQ(model->index(1, 4).data().toString(), "00:30:00");
    for (int c = 2; c <= 6; ++c) EXPECT_GT(list->columnWidth(c), 20) << c;

    const QImage image = list->viewport()->grab().toImage();
    struct Bar {
        int Row;
        int Percent;
        QColor Head; // the bar's colour along its top line
    };
    const Bar bars[] = {
        {0, 40, QColor(0, 255, 255)}, {1, 100, QColor(0, 255, 0)}, {2, 25, QColor(255, 0, 0)}};
    for (const Bar& bar : bars) {
        const QRect cell = list->visualRect(model->index(bar.Row, 3));
        const int y = cell.top();
        const int left = cell.left() + 1;
        const int end = bar.Percent >= 100 ? cell.right() + 1 : left + (cell.width() - 2) * bar.Percent / 100;
        // Along the top line: the state's colour up to the end of the bar, grey after it.
        auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) < 16 && std::abs(a.green() - b.green()) < 16 &&
                   std::abs(a.blue() - b.blue()) < 16;
        };
        EXPECT_TRUE(near(Pixel(image, left + 1, y), bar.Head))
            << bar.Row << " " << Pixel(image, left + 1, y).name().toStdString();
        EXPECT_TRUE(near(Pixel(image, end - 2, y), bar.Head)) << bar.Row;
        if (bar.Percent < 100) {
            EXPECT_TRUE(near(Pixel(image, end + 1, y), QColor(100, 100, 100))) << bar.Row;
            EXPECT_TRUE(near(Pixel(image, cell.right() - 1, y), QColor(100, 100, 100))) << bar.Row;
        }
        // Darker towards the bottom.
        EXPECT_LT(Pixel(image, left + 1, cell.bottom() - 1).value(), Pixel(image, left + 1, y).value())
            << bar.Row;
    }
    // The percentage is drawn in white in the middle of the bar.
    const QRect cell = list->visualRect(model->index(0, 3));
    EXPECT_TRUE(shots::Painted(image, cell.adjusted(cell.width() / 3, 2, -cell.width() / 3, -2)));
}

TEST_F(Online_Pane_Test, AClickSelectsARowAndOneBelowTheRowsClearsIt) {
    VEQ_Pane* pane = Listed_Pane();
    QTableView* list = pane->Page()->Case_List();
    const VEQ_Case_List_Model* model = pane->Page()->Case_Model();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model->index(1, 2)).center());
    EXPECT_EQ(VEQ_Module.iCase, 2);
    const auto* details = pane->Page()->Details_Model();
    EXPECT_EQ(details->index(0, 2).data().toString(), "2");
    EXPECT_EQ(Buttons(*pane), (std::array<bool, 5>{true, false, true, true, false}));
    // The selected row's name is highlighted, the others are not.
    const QImage image = list->viewport()->grab().toImage();
    const QColor highlight = list->palette().color(QPalette::Highlight);
    const QRect selected = list->visualRect(model->index(1, 2));
    const QRect other = list->visualRect(model->index(0, 2));
    EXPECT_EQ(Pixel(image, selected.right() - 2, selected.center().y()), highlight);
    EXPECT_NE(Pixel(image, other.right() - 2, other.center().y()), highlight);

    // The error case's message is the service's own text, shown as it stands.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(model->index(2, 2)).center());
    EXPECT_EQ(details->index(1, 2).data().toString(), "disk <b>full</b>");
    EXPECT_EQ(details->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(VEQ_MESSAGE_ALERT));

    const QRect last = list->visualRect(model->index(2, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom() + 10));
    EXPECT_EQ(VEQ_Module.iCase, 0);
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(details->index(r, 2).data().toString().isEmpty()) << r;
    EXPECT_EQ(Buttons(*pane), (std::array<bool, 5>{true, false, false, false, false}));
}

// "User" runs the log-in, which opens with empty fields; cancelled there, the program holds no
// identifier, password or name, so the next Update opens the log-in again and asks the service
// nothing: the list stays as it was.
TEST_F(Online_Pane_Test, UserThenCancelMakesTheNextUpdateAskForTheLogInAgain) {
    VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
    VEQ_Pane* pane = Listed_Pane();
    ASSERT_EQ(VEQ_Module.nCase, 3);
    // Each log-in that shows: the three fields as they open, then Cancel.
    std::vector<std::string> shown;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* login = modal ? qobject_cast<Login_Dialog*>(modal) : nullptr;
        if (!login || !login->isVisible()) return;
        shown.push_back(login->User_ID_Field()->text().toStdString() + "|" +
                        login->Password_Field()->text().toStdString() + "|" +
                        login->Name_Field()->text().toStdString());
        QTest::mouseClick(login->Cancel_Button(), Qt::LeftButton);
    });
    poll.start();
    Fake.Calls.clear();
    VEQ_Toolbar_Command(VEQ_COMMAND_USER);
    EXPECT_EQ(shown, std::vector<std::string>{"||"});
    EXPECT_TRUE(VEQ_Module.UserID.View().empty());
    EXPECT_TRUE(VEQ_Module.Password.View().empty());
    EXPECT_TRUE(VEQ_Module.UserName.View().empty());

    pane->Toolbar_Action(VEQ_COMMAND_UPDATE)->trigger();
    poll.stop();
    EXPECT_EQ(shown, (std::vector<std::string>{"||", "||"}));
    EXPECT_TRUE(Fake.Calls.empty());
    EXPECT_EQ(VEQ_Module.nCase, 3);
    EXPECT_EQ(pane->Page()->Case_Model()->rowCount(), 3);
}

TEST_F(Online_Pane_Test, ThePopupGreysWhatTheSelectedCaseDoesNotAllow) {
    struct Row {
        const char* Name;
        std::int32_t Online_State;
        int Selected;
        std::array<bool, 5> Enabled; // Update, Stop, Remove, Download, User
    };
    const Row rows[] = {
        {"offline", VEQ_LOGIN_OFFLINE, 2, {false, false, false, false, false}},
        {"no selection", VEQ_LOGIN_GIVEN, 0, {true, false, false, false, false}},
        {"running", VEQ_LOGIN_GIVEN, 1, {true, true, false, false, false}},
        {"success", VEQ_LOGIN_GIVEN, 2, {true, false, true, true, false}},
        {"error", VEQ_LOGIN_GIVEN, 3, {true, false, true, true, false}},
        {"ready", VEQ_LOGIN_GIVEN, 4, {true, false, false, false, false}},
        {"success of kind 0", VEQ_LOGIN_GIVEN, 5, {true, false, true, false, false}},
    };
    Fake.Cases = {Case(1, "a", 1, 10), Case(2, "b", 3, 100), Case(3, "c", 5, 30), Case(4, "d", 0, 0),
                  Case(5, "e", 3, 100, 100)};
    Make_Pane()->Toolbar_Action(VEQ_COMMAND_UPDATE)->trigger();
    ASSERT_EQ(VEQ_Module.nCase, 5);
    for (const Row& row : rows) {
        VEQ_Module.Online_State = row.Online_State;
        VEQ_Module.iCase = row.Selected;
        const std::unique_ptr<QMenu> menu = VEQ_Case_Popup_Build(nullptr);
        std::vector<QAction*> items;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) items.push_back(a);
        ASSERT_EQ(items.size(), 5u) << row.Name;
        EXPECT_EQ(menu->actions().size(), 8) << row.Name;
        for (std::size_t k = 0; k < 5; ++k) {
            EXPECT_EQ(items[k]->isEnabled(), row.Enabled[k]) << row.Name << " item " << k;
            EXPECT_EQ(items[k]->data().toInt(), VEQ_COMMAND_UPDATE + static_cast<int>(k));
        }
    }
}

TEST_F(Online_Pane_Test, ADraggedColumnBecomesTheWeightAndKeepsItsShareWhenThePaneGrows) {
    VEQ_Pane* pane = Listed_Pane();
    QHeaderView* header = pane->Page()->Case_List()->horizontalHeader();
    // The first layout stored the default weights.
    EXPECT_EQ(VEQ_Module.widSubItem[2], 8);
    EXPECT_EQ(header->sectionSize(1), 20);
    header->resizeSection(2, 300);
    EXPECT_EQ(VEQ_Module.widSubItem[2], 300);
    const int file = header->sectionSize(2);
    const int size = header->sectionSize(5);
    contents_->resize(1440, 240);
    QApplication::processEvents();
    EXPECT_NEAR(static_cast<double>(header->sectionSize(2)) / header->sectionSize(5),
                static_cast<double>(file) / size, 0.1);
    EXPECT_GT(header->sectionSize(2), file);
    EXPECT_EQ(header->sectionSize(1), 20);
    EXPECT_EQ(VEQ_Module.widSubItem[2], 300);
}

// A case row stands whole in the pane at its least height, with the Latin font and with the taller
// Japanese one (what the program gets under a Japanese locale): the list shows its header and the
// running case's row with its bar inside the list, above the details, and the details above the tab.
TEST_F(Online_Pane_Test, ACaseRowStandsWholeInThePaneAtItsLeastHeightInEveryFont) {
    const QFont saved_font = QApplication::font();
    for (const shots::Font_Language& c : shots::FONT_LANGUAGES) {
        SCOPED_TRACE(c.Tag);
        ASSERT_TRUE(shots::Use_Font_Language(c, saved_font)) << c.Font << " is installed";
        VEQ_Free_Cases(VEQ_Module);
        VEQ_Module.iCase = 0;
        Fake.Cases = {Case(1, "Upset", 1, 40)};
        VEQ_Pane* pane = Make_Pane();
        // As low as the frame lets the pane get: its contents' least height.
        contents_->resize(720, contents_->minimumSizeHint().height());
        pane->Toolbar_Action(VEQ_COMMAND_UPDATE)->trigger();
        QTest::qWait(50);

        QTableView* list = pane->Page()->Case_List();
        ASSERT_EQ(pane->Page()->Case_Model()->rowCount(), 1);
        const QRect row = list->visualRect(pane->Page()->Case_Model()->index(0, 3));
        const QRect shown = list->viewport()->rect();
        EXPECT_TRUE(shown.contains(row))
            << "row " << row.y() << "+" << row.height() << " in a list of " << shown.height();
        QTableView* details = pane->Page()->Details();
        const QRect list_in_pane(list->mapTo(pane, QPoint(0, 0)), list->size());
        const QRect details_in_pane(details->mapTo(pane, QPoint(0, 0)), details->size());
        EXPECT_LE(list_in_pane.bottom(), details_in_pane.top());
        const QTabBar* tabs = pane->Tabs()->tabBar();
        EXPECT_LE(details_in_pane.bottom(), tabs->mapTo(pane, QPoint(0, 0)).y());
        EXPECT_TRUE(pane->rect().contains(QRect(tabs->mapTo(pane, QPoint(0, 0)), tabs->size())));
        shots::Save_Shot(*contents_, QString("veq_pane_least_") + c.Tag);
        contents_.reset();
    }
    QApplication::setFont(saved_font);
}

TEST_F(Online_Pane_Test, ThePaneAndItsPopupAreDrawnInEveryLanguage) {
    // What a user of each language reads on the Download button, over the file column, on the tab
    // and as the first title of the details list: the list's headings and titles read the same in every
    // language.
    const struct {
        const char* Download;
        const char* File;
        const char* Tab;
        const char* Case_Id;
    } words[] = {{"Download", "File", "VEQ Monitor", "CaseID"},
                 {"下载", "File", "VEQ 监视器", "CaseID"},
                 {"下載", "File", "VEQ 監視器", "CaseID"},
                 {"ダウンロード", "File", "VEQ モニター", "CaseID"},
                 {"다운로드", "File", "VEQ 모니터", "CaseID"}};
    for (std::size_t i = 0; i < std::size(shots::LANGUAGES); ++i) {
        const auto& language = shots::LANGUAGES[i];
        Language_Index = language.Index;
        VEQ_Free_Cases(VEQ_Module);
        VEQ_Module.iCase = 0;
        VEQ_Pane* pane = Listed_Pane();
        QTableView* list = pane->Page()->Case_List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(pane->Page()->Case_Model()->index(1, 2)).center());
        // The cases' names are the user's; the list's headings, the details' titles and the kind names
        // read the same in every language.
        shots::Expect_Drawn_Translated(*contents_, std::string("veq_pane_") + language.Tag,
                                       {"run", "done", "bad", "File", "Percent", "Runtime", "Size",
                                        "Analysis", "CaseID", "Message", "Start", "End", "Flow", "Coupled",
                                        "Die", "Unknown"});
        const std::unique_ptr<QMenu> menu = VEQ_Case_Popup_Build(contents_.get());
        EXPECT_EQ(shots::Menu_Texts_Not_Drawn(*menu, QString("veq_case_popup_") + language.Tag), "");
        EXPECT_EQ(shots::Untranslated_Texts(*menu), "") << language.Tag;
        EXPECT_EQ(pane->Toolbar_Action(VEQ_COMMAND_DOWNLOAD)->text(), QString::fromUtf8(words[i].Download));
        EXPECT_EQ(pane->Toolbar_Action(VEQ_COMMAND_DOWNLOAD)->toolTip(),
                  QString::fromUtf8(words[i].Download));
        EXPECT_EQ(pane->Page()->Case_Model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QString::fromUtf8(words[i].File));
        EXPECT_EQ(pane->Tabs()->tabText(0), QString::fromUtf8(words[i].Tab));
        EXPECT_EQ(pane->Page()->Details()->model()->index(0, 1).data().toString(),
                  QString::fromUtf8(words[i].Case_Id));
    }
}

} // namespace

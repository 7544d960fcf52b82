// The DXF window's tool bar in an import dialog of its own: its place, buttons and tips, and the
// nine commands clicked with the mouse or sent by the DXF window's keys.
#include "tests/qt_test_app.h"
#include "tests/ui/dxf_ui_state.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_ids.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "ui/dxf/dxf_toolbar.h"

#include <QAction>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Clicks the real buttons of a DXF_Toolbar in a shown dialog and checks what the commands leave in
// the shared state: profile identifiers and tool word in DXF, the mouse drag in Select. Whether a
// document window exists is decided by the size of the MDI table, so the tests need no real
// window. Repaint requests go to a sink that records window numbers in `repaints`. SetUp resets
// the shared state before the toolbar is made, and TearDown destroys the toolbar before it resets
// that state again.
class DXF_Toolbar_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        Reset_DXF_UI_State();
        Select.Mouse = 0;
        DXF_Set_Tool_Mode(1, 0);
        DXF_Set_Repaint_Sink([this](std::int32_t id) { repaints.push_back(id); });
        host = std::make_unique<QDialog>();
        host->resize(600, 400);
        toolbar = new DXF_Toolbar(host.get());
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }
    void TearDown() override {
        host.reset();
        // The sink captures this fixture, so it must be removed before the fixture is destroyed.
        DXF_Set_Repaint_Sink(nullptr);
        Reset_DXF_UI_State();
        DXF.Tool_Mode = 0;
        Select.Mouse = 0;
    }
    // One table entry stands for the DXF window, which is why the repaints expected later carry
    // the number 1.
    void Open_Window() { MDI_Resize(MDI.MDI_Table, 1); }
    // Makes one picked body per identifier. Body i has a Range from 20i to 20i + 10, so body 1
    // covers 20 to 30 and body 2 covers 40 to 50, without overlap. Bodies count from 1 and the
    // vector from 0, hence ids[i - 1].
    void Profiles(const std::vector<std::int32_t>& ids) {
        DXF_Resize_Model(DXF.Model, static_cast<int>(ids.size()));
        for (int i = 1; i <= DXF.nModel; ++i) {
            Model& m = DXF.Model(i);
            m.Range[0] = 20.0 * i, m.Range[1] = 20.0 * i + 10, m.Range[2] = 0, m.Range[3] = 10;
            m.Profile.ID = ids[i - 1];
            m.Profile.Picked = 1;
        }
    }
    static std::vector<std::int32_t> IDs() {
        std::vector<std::int32_t> ids;
        for (int i = 1; i <= DXF.nModel; ++i) ids.push_back(DXF.Model(i).Profile.ID);
        return ids;
    }
    // A failed ASSERT in here leaves only this helper; the calling test goes on and fails further
    // at its own checks.
    void Click(std::int32_t id) {
        QAction* a = toolbar->Action_Of(id);
        ASSERT_NE(a, nullptr) << id;
        QWidget* button = toolbar->widgetForAction(a);
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::unique_ptr<QDialog> host;
    DXF_Toolbar* toolbar = nullptr;
    std::vector<std::int32_t> repaints;
};

TEST_F(DXF_Toolbar_Fixture, PlaceButtonsAndTips) {
    // The strip keeps to the right edge, 5 below the top: x is 366 in a dialog 600 wide and 466
    // once it is 700 wide.
    EXPECT_EQ(toolbar->geometry(), QRect(600 - 234, 5, 234, 26));
    host->resize(700, 300);
    // Lets the resize events run, so that the toolbar has moved before it is measured again.
    QTest::qWait(10);
    EXPECT_EQ(toolbar->geometry(), QRect(700 - 234, 5, 234, 26));
    EXPECT_EQ(DXF.Toolbar, reinterpret_cast<Window_Key>(toolbar));
    EXPECT_EQ(DXF_Toolbar::Current(), toolbar);

    // Nine buttons between three separators, each shown whole inside the strip.
    const QList<QAction*> actions = toolbar->actions();
    ASSERT_EQ(actions.size(), 12);
    // A separator is noted as 0, so the single comparison below checks order and grouping
    // together: five buttons, then four.
    std::vector<int> ids;
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            ids.push_back(0);
            continue;
        }
        ids.push_back(a->property("quelm_button_id").toInt());
        QWidget* w = toolbar->widgetForAction(a);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(toolbar->rect().contains(w->geometry())) << ids.back();
        EXPECT_FALSE(a->icon().isNull());
    }
    EXPECT_EQ(ids, (std::vector<int>{0, -111, -112, -113, -114, -115, 0, -116, -117, -118, -119, 0}));

    // Per button its tip in English, simplified Chinese, traditional Chinese, Japanese and Korean.
    struct Tip {
        std::int32_t id;
        const char* texts[5];
    };
    const std::vector<Tip> tips = {
        {-111, {"Set ID from 0", "ID从0开始设定", "ID從0開始設定", "IDを0から設定", "ID를 0부터 설정"}},
        {-112, {"Set ID from 1", "ID从1开始设定", "ID從1開始設定", "IDを1から設定", "ID를 1부터 설정"}},
        {-113, {"Mirror ID", "ID逆序排列", "ID逆序排列", "IDを逆順に並べ替え", "ID를 역순으로 정렬"}},
        {-114, {"Delete ID", "删除ID", "刪除ID", "ID削除", "ID 삭제"}},
        {-115, {"Offset", "偏移", "偏移", "オフセット", "옵셋"}},
        {-116, {"Zoom Window", "窗口放大", "窗口放大", "拡大 （ウィンドウ）", "윈도우 확대"}},
        {-117, {"Zoom Dynamic", "动态显示缩放", "動態顯示縮放", "拡大 （ダイナミック）", "동적 확대"}},
        {-118, {"Zoom Extents", "完全显示", "完全顯示", "拡大 (全領域)", "전체 보기"}},
        {-119, {"Pan", "移动", "移動", "移動", "이동"}},
    };
    // Must keep the order of Tip::texts, since the same k indexes both.
    const std::int32_t languages[5] = {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                       LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN};
    for (const Tip& t : tips) {
        for (int k = 0; k < 5; ++k) {
            // The toolbar is not rebuilt between languages; Tip_Of has to follow the current index
            // on each call.
            Language_Index = languages[k];
            EXPECT_EQ(toolbar->Tip_Of(t.id), QString::fromUtf8(t.texts[k])) << t.id << " " << languages[k];
        }
        Language_Index = 7; // an unknown index shows English
        EXPECT_EQ(toolbar->Tip_Of(t.id), QString::fromUtf8(t.texts[0])) << t.id;
    }
    EXPECT_TRUE(toolbar->Tip_Of(-120).isEmpty());
    EXPECT_FALSE(toolbar->Command(-120));
}

TEST_F(DXF_Toolbar_Fixture, SetIDFromZeroOrOne) {
    struct Case {
        std::int32_t button;
        std::int16_t mode_before;
        std::vector<std::int32_t> ids;
        std::int32_t tool_word;
    };
    // From modes 3 and 4 the tool ends in 3 or 4, from the other modes listed in 1 or 2. Button
    // -111 gives the odd mode of the pair with second value 0, and -112 the even one with 1. So
    // -111 from mode 4 ends at Model_Word(3, 0), and -112 from mode 6 at Model_Word(2, 1).
    const std::vector<Case> cases = {
        {-111, 1, {0, 1, 2}, Model_Word(1, 0)}, {-111, 3, {0, 1, 2}, Model_Word(3, 0)},
        {-111, 4, {0, 1, 2}, Model_Word(3, 0)}, {-111, 5, {0, 1, 2}, Model_Word(1, 0)},
        {-112, 6, {1, 2, 3}, Model_Word(2, 1)}, {-112, 3, {1, 2, 3}, Model_Word(4, 1)},
    };
    Open_Window();
    for (const Case& c : cases) {
        // Each click changes the identifiers and clears Picked, so every case starts from fresh
        // bodies.
        Profiles({2, 3, 4});
        // The second value 2 occurs in no expected word, so one left over from before the click
        // would show.
        DXF_Set_Tool_Mode(c.mode_before, 2);
        repaints.clear();
        Click(c.button);
        EXPECT_EQ(IDs(), c.ids) << c.button << " from mode " << c.mode_before;
        EXPECT_EQ(DXF.Tool_Mode, c.tool_word) << c.button << " from mode " << c.mode_before;
        EXPECT_EQ(DXF.Model(1).Profile.Picked, 0);
        EXPECT_EQ(repaints, (std::vector<std::int32_t>{1}));
        EXPECT_EQ(DXF.nStage_Frame, 1);
    }
    // Without the DXF window the identifiers still shift, but nothing is repainted and the tool stays.
    MDI_Init(MDI);
    Profiles({5, 6, 7});
    DXF_Set_Tool_Mode(5, 0);
    repaints.clear();
    Click(-112);
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(5, 0));
    EXPECT_TRUE(repaints.empty());
}

TEST_F(DXF_Toolbar_Fixture, MirrorDeleteOffsetAndViewTools) {
    Open_Window();
    Profiles({0, 1, 2});
    // Mirroring also swaps the tool between modes 1 and 3, starting from the mode 1 set in SetUp;
    // a second click restores both identifiers and mode.
    Click(-113);
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{2, 1, 0}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(3, 0));
    Click(-113);
    EXPECT_EQ(IDs(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(1, 0));
    EXPECT_EQ(repaints.size(), 2u);

    DXF_Set_Tool_Mode(2, 3);
    Click(-114);
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(5, 0));
    Click(-115);
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(6, 0));
    // Repaints add up since the start of the test: two from mirroring, one each from -114 and
    // -115.
    EXPECT_EQ(repaints.size(), 4u);

    // The view tools choose the drag of the window's mouse and touch nothing else.
    repaints.clear();
    // The extents button -118 is left out because it chooses no drag; it sends a signal, which the
    // next test covers.
    const std::vector<std::pair<std::int32_t, std::int32_t>> views = {
        {-116, Model_Word(-2, 2)}, {-117, Model_Word(-4, 4)}, {-119, Model_Word(-1, 1)}};
    for (const auto& [button, mouse] : views) {
        Click(button);
        EXPECT_EQ(Select.Mouse, mouse) << button;
        EXPECT_EQ(DXF.Tool_Mode, Model_Word(6, 0));
    }
    EXPECT_TRUE(repaints.empty());

    // Without the DXF window "Delete ID" and "Offset" do nothing.
    MDI_Init(MDI);
    // Mode 1 differs from the 5 and 6 these buttons would set, so a click that still took effect
    // would be seen.
    DXF_Set_Tool_Mode(1, 0);
    Click(-114);
    Click(-115);
    EXPECT_EQ(DXF.Tool_Mode, Model_Word(1, 0));
}

TEST_F(DXF_Toolbar_Fixture, ZoomExtentsClickedOrPosted) {
    QSignalSpy zooms(toolbar, &DXF_Toolbar::Zoom_Extents);
    Click(-118); // no document window yet: nothing
    EXPECT_EQ(zooms.count(), 0);

    // With three entries in the table, both the signal and the repaint must name window 3.
    MDI_Resize(MDI.MDI_Table, 3);
    Click(-118);
    ASSERT_EQ(zooms.count(), 1);
    EXPECT_EQ(zooms.at(0).at(0).toInt(), 3);
    EXPECT_EQ(repaints, (std::vector<std::int32_t>{3}));

    // The DXF window's keys post the command: it runs once the poster has returned, as a click does.
    QSignalSpy done(toolbar, &DXF_Toolbar::Command_Done);
    toolbar->Post_Command(-118);
    // Still 1 right after posting; the second signal arrives only when the wait below runs the
    // event loop.
    EXPECT_EQ(zooms.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return zooms.count() == 2; }, 1000));
    EXPECT_EQ(repaints, (std::vector<std::int32_t>{3, 3}));
    ASSERT_EQ(done.count(), 1);
    EXPECT_EQ(done.at(0).at(0).toInt(), -118);
}

TEST_F(DXF_Toolbar_Fixture, TheKeyGoesWithTheToolbar) {
    const Window_Key key = DXF.Toolbar;
    EXPECT_NE(key, 0);
    // Destroying the dialog deletes its child toolbar, which must clear both ways of reaching it,
    // or later code would follow a dangling pointer. The reset in TearDown then finds an empty
    // pointer and does nothing.
    host.reset();
    EXPECT_EQ(DXF.Toolbar, 0);
    EXPECT_EQ(DXF_Toolbar::Current(), nullptr);
}

} // namespace

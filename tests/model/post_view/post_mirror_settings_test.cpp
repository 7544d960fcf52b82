// The mirror settings' logic without the dialog: what OK and Defa&ult store, the radio buttons and
// wrapping spins, Cancel's restoring and the mirror menu's "Customize..." around the dialog.
#include "model/post_view/post_mirror_settings.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

PST_Mirror_Settings Settings(std::int32_t n_max, double angle = 90.0) {
    PST_Mirror_Settings m;
    m.nMax = n_max;
    m.Angl = angle;
    m.WPCS = Model_Word(PST_MIRROR_USER, 3);
    m.UDIE = Model_Word(PST_MIRROR_HALF, 2);
    m.LDIE = Model_Word(PST_MIRROR_FULL, 4);
    return m;
}

// Keeps PST.Mirror, its backup and the shown variable over a test, and records the post services.
struct Mirror_Menu_Test : ::testing::Test {
    Scoped_Hook_Recorder rec;
    PST_Mirror_Settings saved;
    PST_Mirror_Backup_Record saved_backup = PST_Mirror_Backup;
    std::int32_t saved_on = PST.Mirror.On;
    std::int32_t saved_variable = PST.Variable;
    Post_Service_Hooks saved_hooks;
    std::function<void(std::int32_t)> saved_sink;
    std::vector<std::string> calls;

    void SetUp() override {
        Pst_Copy_Mirror_Settings(PST.Mirror, saved);
        Post_Service_Hooks hooks;
        hooks.Update = [this](char mode) { calls.push_back(std::string("Update ") + mode); };
        saved_hooks = Set_Post_Service_Hooks(hooks);
        saved_sink = Pst_Set_Mirror_Button_Sink(
            [this](std::int32_t image) { calls.push_back("Button " + std::to_string(image)); });
        Pst_Copy_Mirror_Settings(Settings(4), PST.Mirror);
        PST.Mirror.Open = 0;
        PST.Mirror.On = 0;
        PST.Variable = Model_Word(12, 3);
    }
    void TearDown() override {
        Pst_Copy_Mirror_Settings(saved, PST.Mirror);
        PST.Mirror.On = saved_on;
        PST.Variable = saved_variable;
        PST_Mirror_Backup = saved_backup;
        Set_Post_Service_Hooks(saved_hooks);
        Pst_Set_Mirror_Button_Sink(saved_sink);
    }
};

} // namespace

TEST(Post_Mirror_Settings, OKStoresEachKindsWordWithinOneAndTheLargestCount) {
    struct Case {
        const char* what;
        std::int32_t n_max;
        int mode;
        std::string typed;
        std::int32_t word; // expected word of the upper die (its word before OK: Half, 2)
    };
    const std::vector<Case> cases = {
        {"half of 5", 5, 1, "", Model_Word(PST_MIRROR_HALF, 2)},
        {"full of 1", 1, 0, "", Model_Word(PST_MIRROR_FULL, 1)},
        {"half of 1", 1, 1, "", Model_Word(PST_MIRROR_HALF, 1)},
        {"full without copies", 0, 0, "", Model_Word(PST_MIRROR_FULL, 1)},
        {"half without copies", 0, 1, "", Model_Word(PST_MIRROR_HALF, 1)},
        {"half of a negative largest count", -3, 1, "", Model_Word(PST_MIRROR_HALF, 1)},
        {"user within range", 8, 2, "5", Model_Word(PST_MIRROR_USER, 5)},
        {"user at the largest", 4, 2, "4", Model_Word(PST_MIRROR_USER, 4)},
        {"user read to its ninth character", 40, 2, "0000000123", Model_Word(PST_MIRROR_USER, 12)},
        {"user beyond the word's half", 2000000000, 2, "40000", Model_Word(PST_MIRROR_USER, 32767)},
        {"user empty keeps the word", 4, 2, "", Model_Word(PST_MIRROR_HALF, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST_Mirror_Settings m = Settings(c.n_max);
        Pst_Mirror_Form form = Pst_Mirror_Form_Load(m);
        form.Mode[PST_MIRROR_UPPER_DIE] = c.mode;
        form.Count_Text[PST_MIRROR_UPPER_DIE] = c.typed;
        form.Flip = true;
        EXPECT_TRUE(Pst_Mirror_OK(m, form));
        EXPECT_EQ(m.UDIE, c.word);
        EXPECT_EQ(m.Flip, 1);
    }
}

// A User count that is no whole number from 1 to the largest count is refused naming the kind; the
// settings stay as they were, Flip included.
TEST(Post_Mirror_Settings, OKRefusesAUserCountOutOfRange) {
    for (const char* typed : {"99", "0", "abc", "-3", "7 copies", "2,5"}) {
        SCOPED_TRACE(typed);
        Scoped_Hook_Recorder rec;
        PST_Mirror_Settings m = Settings(4);
        const std::int32_t words[3] = {m.WPCS, m.UDIE, m.LDIE};
        Pst_Mirror_Form form = Pst_Mirror_Form_Load(m);
        form.Mode[PST_MIRROR_WORKPIECE] = 0;
        form.Mode[PST_MIRROR_UPPER_DIE] = 2;
        form.Count_Text[PST_MIRROR_UPPER_DIE] = typed;
        form.Flip = !m.Flip;
        int refused = -1;
        EXPECT_FALSE(Pst_Mirror_OK(m, form, &refused));
        EXPECT_EQ(refused, PST_MIRROR_UPPER_DIE);
        ASSERT_EQ(rec.Boxes.size(), 1u);
        EXPECT_EQ(rec.Boxes[0].Text, "Upper Die must be a whole number from 1 to 4.");
        EXPECT_EQ(m.WPCS, words[0]);
        EXPECT_EQ(m.UDIE, words[1]);
        EXPECT_EQ(m.LDIE, words[2]);
        EXPECT_NE(m.Flip, form.Flip ? 1 : 0);
    }
}

TEST(Post_Mirror_Settings, TheFormShowsModesCountsAndEnablesOnlyUserCounts) {
    PST_Mirror_Settings m = Settings(6);
    m.LDIE = Model_Word(7, 5); // an unknown mode reads as User
    m.Flip = 1;
    const Pst_Mirror_Form form = Pst_Mirror_Form_Load(m);
    EXPECT_EQ(form.nMax, 6);
    EXPECT_EQ(form.Mode[PST_MIRROR_WORKPIECE], 2);
    EXPECT_EQ(form.Mode[PST_MIRROR_UPPER_DIE], 1);
    EXPECT_EQ(form.Mode[PST_MIRROR_LOWER_DIE], 2);
    EXPECT_EQ(form.Count_Text[PST_MIRROR_WORKPIECE], "3");
    EXPECT_EQ(form.Count_Text[PST_MIRROR_LOWER_DIE], "5");
    EXPECT_TRUE(form.Flip);
    // Unchanged through OK: the words come back as they were, the unknown mode as User.
    Pst_Mirror_OK(m, form);
    EXPECT_EQ(m.WPCS, Model_Word(PST_MIRROR_USER, 3));
    EXPECT_EQ(m.UDIE, Model_Word(PST_MIRROR_HALF, 3));
    EXPECT_EQ(m.LDIE, Model_Word(PST_MIRROR_USER, 5));
}

TEST(Post_Mirror_Settings, RadiosSetTheSpinAndSpinsWrapAtTheEnds) {
    PST_Mirror_Settings m = Settings(5);
    Pst_Mirror_Form form = Pst_Mirror_Form_Load(m);
    const int k = PST_MIRROR_WORKPIECE;
    Pst_Mirror_Radio(form, k, 0);
    EXPECT_EQ(form.Count_Text[k], "5");
    Pst_Mirror_Radio(form, k, 1);
    EXPECT_EQ(form.Count_Text[k], "2");
    Pst_Mirror_Radio(form, k, 2); // User keeps the count
    EXPECT_EQ(form.Count_Text[k], "2");
    EXPECT_EQ(m.WPCS, Model_Word(PST_MIRROR_USER, 3)); // nothing stored before OK

    struct Step {
        std::string typed;
        int delta;
        std::string shown;
    };
    const std::vector<Step> steps = {
        {"5", 1, "1"},  // top wraps to the bottom
        {"1", -1, "5"}, // and back
        {"3", 1, "4"},  // a typed count is where the spin goes on from
        {"99", 1, "5"}, // out of range: from the spin's own position (4)
        {"", -1, "4"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.typed);
        form.Count_Text[k] = s.typed;
        Pst_Mirror_Spin(form, k, s.delta);
        EXPECT_EQ(form.Count_Text[k], s.shown);
    }

    // Without copies the spins and the Full and Half counts stay at 1.
    Pst_Mirror_Form none = Pst_Mirror_Form_Load(Settings(0));
    Pst_Mirror_Radio(none, k, 0);
    EXPECT_EQ(none.Count_Text[k], "1");
    Pst_Mirror_Spin(none, k, 1);
    EXPECT_EQ(none.Count_Text[k], "1");
}

TEST(Post_Mirror_Settings, DefaultGivesTheDiesHalfATurnOverTheSectorAngle) {
    struct Case {
        double angle;
        std::int16_t dies;
    };
    const std::vector<Case> cases = {{90, 2}, {45, 4}, {0, 1}, {120, 2}, {-90, 1}, {1e-300, 32767}, {360, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        PST_Mirror_Settings m = Settings(8, c.angle);
        m.Flip = 1;
        Pst_Mirror_Default(m);
        EXPECT_EQ(m.WPCS, Model_Word(PST_MIRROR_FULL, 8));
        EXPECT_EQ(m.UDIE, Model_Word(PST_MIRROR_USER, c.dies));
        EXPECT_EQ(m.LDIE, m.UDIE);
        EXPECT_EQ(m.Flip, 0);
    }
    PST_Mirror_Settings none = Settings(0);
    Pst_Mirror_Default(none);
    EXPECT_EQ(none.WPCS, Model_Word(PST_MIRROR_FULL, 1));
}

TEST(Post_Mirror_Settings, CopyTakesEverySettingButTheDisplayWord) {
    PST_Mirror_Settings a = Settings(7, 30);
    a.Open = 1, a.Int_2 = 2, a.Int_3 = 3, a.Flip = 1, a.On = 1;
    for (int i = 0; i < 6; ++i) a.P[i] = i + 0.5;
    for (int i = 0; i < 3; ++i) a.Real[i] = -i - 0.25;
    PST_Mirror_Settings b;
    b.On = 5;
    Pst_Copy_Mirror_Settings(a, b);
    EXPECT_EQ(b.Open, 1);
    EXPECT_EQ(b.Int_2, 2);
    EXPECT_EQ(b.Int_3, 3);
    EXPECT_EQ(b.Flip, 1);
    EXPECT_EQ(b.Angl, 30);
    EXPECT_EQ(b.P[5], 5.5);
    EXPECT_EQ(b.Real[2], -2.25);
    EXPECT_EQ(b.nMax, 7);
    EXPECT_EQ(b.WPCS, a.WPCS);
    EXPECT_EQ(b.UDIE, a.UDIE);
    EXPECT_EQ(b.LDIE, a.LDIE);
    EXPECT_EQ(b.On, 5);
}

TEST_F(Mirror_Menu_Test, CustomizeKeepsTheBackupAndAfterOKSwitchesTheDisplayOnAndRereads) {
    int runs = 0;
    Pst_Mirror_Menu_Acts acts;
    acts.Close_Modeless = [this] { calls.push_back("Close"); };
    acts.Run_Dialog = [this, &runs] {
        EXPECT_EQ(calls, std::vector<std::string>{"Close"}); // modeless dialogs closed first
        // The backup holds the settings and the display word as they were when the menu was chosen.
        EXPECT_EQ(PST_Mirror_Backup.Mirror.WPCS,
                  runs == 0 ? Model_Word(PST_MIRROR_USER, 3) : Model_Word(0, 4));
        EXPECT_EQ(PST_Mirror_Backup.Mirror.nMax, 4);
        EXPECT_EQ(PST_Mirror_Backup.Display, runs == 0 ? 0 : 1);
        ++runs;
        PST.Mirror.WPCS = Model_Word(PST_MIRROR_FULL, 4);
        return 1;
    };
    Pst_Mirror_Menu(3, acts);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Model_Word_Low(PST.Mirror.On), 1);
    EXPECT_EQ(Model_Word_High(PST.Mirror.On), 0); // the low half before
    EXPECT_EQ(PST.Variable, Model_Word(-12, 3));  // marked for a full refresh
    EXPECT_EQ(calls, (std::vector<std::string>{"Close", "Update R"}));

    // Already on: stays as it is; a marked variable stays marked.
    calls.clear();
    Pst_Mirror_Menu(3, acts);
    EXPECT_EQ(Model_Word_Low(PST.Mirror.On), 1);
    EXPECT_EQ(PST.Variable, Model_Word(-12, 3));
    EXPECT_EQ(calls, (std::vector<std::string>{"Close", "Update R"}));
}

TEST_F(Mirror_Menu_Test, NothingMoreAfterCancelAndNothingAtAllWhileTheDialogIsOpen) {
    int runs = 0;
    Pst_Mirror_Menu_Acts acts;
    acts.Run_Dialog = [&runs] {
        ++runs;
        return 0;
    };
    Pst_Mirror_Menu(3, acts);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PST.Mirror.On, 0);
    EXPECT_EQ(PST.Variable, Model_Word(12, 3));
    EXPECT_TRUE(calls.empty());

    // The other choices are not this menu's work.
    Pst_Mirror_Menu(1, acts);
    Pst_Mirror_Menu(2, acts);
    EXPECT_EQ(runs, 1);

    // While the dialog is open the menu is not offered, and a stray request neither takes a new
    // backup nor runs a second dialog.
    PST.Mirror.Open = 1;
    PST.Mirror.WPCS = Model_Word(PST_MIRROR_FULL, 9);
    EXPECT_FALSE(Pst_Mirror_Menu_Available(PST.Mirror));
    Pst_Mirror_Menu(3, acts);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(PST_Mirror_Backup.Mirror.WPCS, Model_Word(PST_MIRROR_USER, 3));
}

TEST_F(Mirror_Menu_Test, CancelPutsTheBackupBackAndShowsTheButtonOffWhenTheDisplayIsOff) {
    for (const std::int32_t display : {0, Model_Word(1, 0)}) {
        SCOPED_TRACE(display);
        calls.clear();
        Pst_Copy_Mirror_Settings(Settings(4), PST_Mirror_Backup.Mirror);
        PST_Mirror_Backup.Display = display;
        PST.Mirror.Open = 1;
        PST.Mirror.On = Model_Word(1, 1);
        Pst_Mirror_Default(PST.Mirror);
        Pst_Mirror_Cancel(PST.Mirror);
        EXPECT_EQ(PST.Mirror.WPCS, Model_Word(PST_MIRROR_USER, 3));
        EXPECT_EQ(PST.Mirror.UDIE, Model_Word(PST_MIRROR_HALF, 2));
        EXPECT_EQ(PST.Mirror.LDIE, Model_Word(PST_MIRROR_FULL, 4));
        EXPECT_EQ(PST.Mirror.On, display);
        EXPECT_EQ(calls, display == 0 ? std::vector<std::string>{"Button 1"} : std::vector<std::string>{});
        Pst_Mirror_Close(PST.Mirror);
        EXPECT_EQ(PST.Mirror.Open, 0);
        EXPECT_EQ(rec.Status_Texts.back(), "");
    }
}

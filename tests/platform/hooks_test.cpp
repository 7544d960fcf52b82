#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Message_Box_Buttons, DefaultButtonFollowsStyle) {
    struct Case {
        unsigned style;
        int expected;
    } cases[] = {
        {MB_OK | MB_ICONERROR, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        // A default button past the last one falls back to the last.
        {MB_OK | MB_DEFBUTTON3, IDOK},
    };
    for (const Case& c : cases) EXPECT_EQ(Message_Box_Default_Button(c.style), c.expected) << c.style;
}

TEST(Hook_Recorder, KeepsEveryCallAndAnswersScriptedButtonsThenDefaults) {
    Scoped_Hook_Recorder rec;
    rec.Script_Buttons({IDNO});
    EXPECT_EQ(Hook_Message_Box("Save?", "QUELM_2014_SP0", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(Hook_Message_Box("Save?", "QUELM_2014_SP0", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
    Set_Progress(0, "Reading");
    Set_Progress(50);
    Set_Progress(PROGRESS_CLOSE);
    Set_Status_Text("Ready");
    { Wait_Cursor_Scope wait; }
    Hook_Beep();
    Message_Loop_Step();

    ASSERT_EQ(rec.Boxes.size(), 2u);
    EXPECT_EQ(rec.Boxes[0].Text, "Save?");
    EXPECT_EQ(rec.Boxes[0].Caption, "QUELM_2014_SP0");
    EXPECT_EQ(rec.Boxes[1].Answer, IDCANCEL);
    ASSERT_EQ(rec.Progress_Calls.size(), 3u);
    EXPECT_EQ(rec.Progress_Calls[0].Caption, "Reading");
    EXPECT_EQ(rec.Progress_Calls[2].Code, PROGRESS_CLOSE);
    EXPECT_EQ(rec.Status_Texts, std::vector<std::string>{"Ready"});
    EXPECT_EQ(rec.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(rec.Beeps, 1);
    EXPECT_EQ(rec.Keep_Alive_Calls, 1);
}

TEST(Hook_Recorder, ScopeRestoresPreviousHooks) {
    Scoped_Hook_Recorder outer;
    {
        Scoped_Hook_Recorder inner;
        Hook_Beep();
        EXPECT_EQ(inner.Beeps, 1);
    }
    Hook_Beep();
    EXPECT_EQ(outer.Beeps, 1);
}

TEST(Fatal_Stop, LogsTheTextAndThrows) {
    std::vector<std::string> lines;
    Log_Capture(&lines);
    EXPECT_THROW(Fatal_Stop("ID == 0 (Get_MDI_ID)"), Fatal_Stop_Error);
    try {
        Fatal_Check(false, "zero pivot in Thomas");
    } catch (const Fatal_Stop_Error& e) {
        EXPECT_STREQ(e.what(), "zero pivot in Thomas");
    }
    EXPECT_NO_THROW(Fatal_Check(true, "never"));
    Log_Capture(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("ID == 0 (Get_MDI_ID)"), std::string::npos);
}

// A stoppable operation shows its parts' percentages in order, asks for a stop at its first step and
// then at most every 50 ms, and after a stop answers false at once without asking again.
TEST(Work_Progress, ShowsThePartsAndStopsWhenTheUserAsks) {
    Scoped_Hook_Recorder rec;
    Work_Progress progress;
    progress.Part(10, 20);
    for (int i = 0; i <= 1000; ++i) ASSERT_TRUE(progress.Step(i, 1000));
    progress.Part(20, 60);
    for (int i = 0; i <= 4; ++i) ASSERT_TRUE(progress.Step(i, 4));
    std::vector<int> shown;
    for (const Recorded_Progress& p : rec.Progress_Calls) shown.push_back(p.Code);
    std::vector<int> expected;
    for (int p = 10; p <= 20; ++p) expected.push_back(p);
    for (int p = 30; p <= 60; p += 10) expected.push_back(p);
    EXPECT_EQ(shown, expected);
    // 1006 quick steps: the first asked, the rest fell within 50 ms.
    EXPECT_EQ(rec.Cancel_Calls, 1);
    EXPECT_FALSE(progress.Stopped());

    rec.Clear();
    rec.Cancel_At = 1;
    Work_Progress stopped;
    EXPECT_FALSE(stopped.Step(0, 10));
    EXPECT_TRUE(stopped.Stopped());
    EXPECT_FALSE(stopped.Step(1, 10));
    EXPECT_EQ(rec.Cancel_Calls, 1);
    // Without a progress of its own an operation that asks learns the same.
    EXPECT_TRUE(Progress_Cancelled());
}

/*
 * Runs Progress_Strip through scripted sequences of codes and repaints and compares what reaches
 * its view. The view is passed to the strip on every call, so a recording view can turn each
 * message into one line of text, in order. A case in the table starts with a new strip and a new
 * view, plays its steps, and then checks the lines, the last value and the open state together.
 * The last value matters because the strip uses it to drop repeated percentages, which is what
 * several of the sequences probe.
 */
#include "platform/hooks.h"
#include "platform/progress_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps what the strip was told, one line per message.
class Recording_View : public Progress_Strip_View {
public:
    // The attempt is recorded before the answer is given, so a refused open still leaves a line in
    // Sent.
    bool Open(const std::string& message) override {
        Sent.push_back("open " + message);
        return Can_Open;
    }
    void Set_Message(const std::string& message) override { Sent.push_back("message " + message); }
    // Text and position are recorded side by side because they can differ: 250 arrives as "[100%]
    // 250", and a repaint before any percentage as "[  0%] -1".
    void Set_Percentage(const std::string& text, int position) override {
        Sent.push_back("[" + text + "] " + std::to_string(position));
    }
    void Close() override { Sent.push_back("close"); }

    bool Can_Open = true;
    std::vector<std::string> Sent;
};

// A step of a case: a progress call, or the strip's repaint.
constexpr int REPAINT = 123456;

struct Step {
    int Code;
    const char* Message;
};

struct Case {
    const char* Name;
    std::vector<Step> Steps;
    std::vector<std::string> Sent;
    // Expected Last_Value() after the steps. It can change without a strip being open: code -3 on
    // a closed strip leaves -3.
    int Last_Value;
    bool Open;
};

} // namespace

// The number is clamped to 0..100 and right-aligned to three places, so the text is four
// characters wide for any value here: -5 gives "  0%" and 5000 gives "100%".
TEST(Progress_Strip, PercentageTexts) {
    const struct {
        int Value;
        const char* Text;
    } cases[] = {{-5, "  0%"}, {0, "  0%"},  {1, "  1%"},   {7, "  7%"},   {10, " 10%"},
                 {42, " 42%"}, {99, " 99%"}, {100, "100%"}, {101, "100%"}, {5000, "100%"}};
    for (const auto& c : cases) EXPECT_EQ(Progress_Percentage_Text(c.Value), c.Text) << c.Value;
}

TEST(Progress_Strip, CodesOpenUpdateAndCloseTheStrip) {
    const Case cases[] = {
        {"the usual run: open, rising values, close",
         {{999, "Saving File: GIF..."}, {1, ""}, {42, ""}, {100, ""}, {PROGRESS_CLOSE, ""}},
         {"open Saving File: GIF...", "[  1%] 1", "[ 42%] 42", "[100%] 100", "close"},
         -1,
         false},
        {"a repeated percentage is sent once",
         {{999, "Mesh"}, {7, ""}, {7, "ignored"}, {8, ""}},
         {"open Mesh", "[  7%] 7", "[  8%] 8"},
         8,
         true},
        {"999 on an open strip shows an equal percentage again",
         {{999, "A"}, {30, ""}, {999, "B"}, {30, ""}},
         {"open A", "[ 30%] 30", "message B", "[ 30%] 30"},
         30,
         true},
        {"888 on an open strip keeps the shown percentage",
         {{999, "A"}, {30, ""}, {888, "B"}, {30, ""}, {31, ""}},
         {"open A", "[ 30%] 30", "message B", "[ 31%] 31"},
         31,
         true},
        {"888 opens a closed strip", {{888, "Reading"}, {5, ""}}, {"open Reading", "[  5%] 5"}, 5, true},
        {"a percentage opens a closed strip with its own text first",
         {{40, "Outline"}, {40, "other"}},
         {"open Outline", "[ 40%] 40"},
         40,
         true},
        {"0 opens without a percentage; the first repaint shows 0",
         {{0, "Remeshing"}, {REPAINT, ""}, {REPAINT, ""}},
         {"open Remeshing", "[  0%] -1", "[  0%] -1"},
         -1,
         true},
        {"0 on an open strip is a percentage",
         {{999, "A"}, {12, ""}, {0, ""}},
         {"open A", "[ 12%] 12", "[  0%] 0"},
         0,
         true},
        {"a repaint sends the shown percentage again",
         {{999, "A"}, {63, ""}, {REPAINT, ""}, {63, ""}},
         {"open A", "[ 63%] 63", "[ 63%] 63"},
         63,
         true},
        {"values of 100 and more show 100% and go to the bar unclamped",
         {{999, "A"}, {100, ""}, {250, ""}},
         {"open A", "[100%] 100", "[100%] 250"},
         250,
         true},
        {"close on a closed strip sends nothing", {{PROGRESS_CLOSE, ""}, {REPAINT, ""}}, {}, -1, false},
        {"another negative code on a closed strip sends nothing", {{-3, "x"}}, {}, -3, false},
        {"another negative code on an open strip is a percentage",
         {{999, "A"}, {20, ""}, {-3, ""}},
         {"open A", "[ 20%] 20", "[  0%] -3"},
         -3,
         true},
        {"after a close the next percentage opens a new strip",
         {{999, "A"}, {50, ""}, {PROGRESS_CLOSE, ""}, {50, "B"}},
         {"open A", "[ 50%] 50", "close", "open B", "[ 50%] 50"},
         50,
         true},
    };
    for (const Case& c : cases) {
        Progress_Strip strip;
        Recording_View view;
        for (const Step& s : c.Steps) {
            // REPAINT is a marker of this table and must not reach Set, which would take 123456
            // for a percentage, as it does 250.
            if (s.Code == REPAINT)
                strip.Repaint(view);
            else
                strip.Set(s.Code, s.Message, view);
        }
        EXPECT_EQ(view.Sent, c.Sent) << c.Name;
        EXPECT_EQ(strip.Last_Value(), c.Last_Value) << c.Name;
        EXPECT_EQ(strip.Is_Open(), c.Open) << c.Name;
    }
}

// A strip that cannot be made sends nothing further, and the next call tries again.
TEST(Progress_Strip, AStripThatCannotBeMadeTakesNothing) {
    Progress_Strip strip;
    Recording_View view;
    view.Can_Open = false;
    // Both Set calls try to open, hence two "open A" lines; neither the 10 nor the repaint gets
    // through to a strip that is not open.
    strip.Set(999, "A", view);
    strip.Set(10, "A", view);
    strip.Repaint(view);
    EXPECT_EQ(view.Sent, (std::vector<std::string>{"open A", "open A"}));
    EXPECT_FALSE(strip.Is_Open());
    view.Can_Open = true;
    // Now the open succeeds, so the same call goes on to send its percentage, and that is the last
    // line.
    strip.Set(10, "B", view);
    EXPECT_EQ(view.Sent.back(), "[ 10%] 10");
}

// The progress strip laid over the frame's status bar: a message on the left, a percentage and a bar
// (range 0 to 101) on the right. One strip serves every long operation. This is its state without
// widgets: it decides from each progress code what the strip must show and sends only changes, so that
// callers may report inside tight loops. The program draws it (platform/qt/qt_hooks.h).
#pragma once

#include <string>

// The bar's range: 100 leaves it just short of full.
constexpr int PROGRESS_BAR_MAXIMUM = 101;
// Codes besides PROGRESS_CLOSE (platform/hooks.h): 999 opens or re-captions and restarts the
// percentage, 888 opens or replaces only the message.
constexpr int PROGRESS_RESTART = 999;
constexpr int PROGRESS_CAPTION = 888;

// What the strip is told to do. Open reports whether the strip could be made; when it could not,
// nothing else is sent and the operation goes on without a display.
class Progress_Strip_View {
public:
    virtual ~Progress_Strip_View() = default;
    virtual bool Open(const std::string& message) = 0;
    virtual void Set_Message(const std::string& message) = 0;
    // `text` is the 4-character percentage text, `position` the bar's position (unclamped).
    virtual void Set_Percentage(const std::string& text, int position) = 0;
    virtual void Close() = 0;
};

// The percentage text of a value: "  0%" for 0 or less, "  7%", " 42%", and "100%" from 100 on.
std::string Progress_Percentage_Text(int value);

class Progress_Strip {
public:
    // One progress call: code and message as passed to Set_Progress.
    void Set(int code, const std::string& message, Progress_Strip_View& view);
    // The strip's repaint: sends its percentage text and bar position again (also the first time
    // after an opening without a percentage, which then shows "  0%").
    void Repaint(Progress_Strip_View& view);
    // Forgets an open strip whose window went away without a close code.
    void Forget();

    bool Is_Open() const { return open_; }
    // The last percentage code shown, -1 after an opening, a 999 or a close.
    int Last_Value() const { return last_value_; }
    const std::string& Percentage_Text() const { return percentage_text_; }

private:
    void Update(int value, Progress_Strip_View& view);

    bool open_ = false;
    int last_value_ = -1;
    std::string percentage_text_;
};

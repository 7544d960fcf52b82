// A hook implementation that shows nothing: it keeps every call and answers message boxes with
// scripted buttons (then with each box's default button). Tests install one; the program uses it
// until it installs its own hooks.
#pragma once

#include "platform/hooks.h"

#include <deque>
#include <string>
#include <vector>

struct Recorded_Message_Box {
    std::string Text;
    std::string Caption;
    unsigned Style = 0;
    int Answer = 0;
    std::intptr_t Owner = 0; // the key of the window that owns the box, 0 none
};

struct Recorded_Progress {
    int Code = 0;
    std::string Caption;
};

class Hook_Recorder : public Platform_Hooks {
public:
    int Message_Box(const std::string& text, const std::string& caption, unsigned style) override;
    int Message_Box_Over(std::intptr_t owner, const std::string& text, const std::string& caption,
                         unsigned style) override;
    void Progress(int code, const std::string& caption) override;
    void Status_Text(const std::string& text) override;
    void Wait_Cursor(bool on) override;
    void Beep() override;
    void Keep_Alive() override;
    // Counts the call and answers true from call Cancel_At on (never while Cancel_At is 0).
    bool Cancel_Requested() override;

    // Answers for the next boxes, first in first out.
    void Script_Buttons(std::vector<int> buttons);
    void Clear();

    std::vector<Recorded_Message_Box> Boxes;
    std::vector<Recorded_Progress> Progress_Calls;
    std::vector<std::string> Status_Texts;
    std::vector<bool> Wait_Cursor_Calls;
    int Beeps = 0;
    int Keep_Alive_Calls = 0;
    int Cancel_Calls = 0;
    int Cancel_At = 0;

private:
    std::deque<int> scripted_;
    std::intptr_t owner_ = 0; // the owner of the box being shown
};

// Installs a recorder for the life of a scope and puts the previous hooks back afterwards.
class Scoped_Hook_Recorder : public Hook_Recorder {
public:
    Scoped_Hook_Recorder();
    ~Scoped_Hook_Recorder() override;
    Scoped_Hook_Recorder(const Scoped_Hook_Recorder&) = delete;
    Scoped_Hook_Recorder& operator=(const Scoped_Hook_Recorder&) = delete;

private:
    Platform_Hooks* previous_;
};

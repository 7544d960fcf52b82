/*
 * Turns each hook call into a list entry or a count that can be looked at afterwards. Message
 * boxes also draw their answers from a queue filled beforehand. The scoped recorder takes the
 * place of the installed hooks, and nested scopes must end in reverse order, since each restores
 * the hooks it found.
 */
#include "platform/recorder.h"

#include <utility>

int Hook_Recorder::Message_Box(const std::string& text, const std::string& caption, unsigned style) {
    int answer = Message_Box_Default_Button(style);
    // The default stands only when the queue is empty: with the single scripted answer 6, the
    // first box returns 6 and the second its default button.
    if (!scripted_.empty()) {
        answer = scripted_.front();
        scripted_.pop_front();
    }
    Boxes.push_back({text, caption, style, answer, owner_});
    return answer;
}

int Hook_Recorder::Message_Box_Over(std::intptr_t owner, const std::string& text, const std::string& caption,
                                    unsigned style) {
    // Through Message_Box, which a recorder of a test may extend, with the owner kept for the record.
    owner_ = owner;
    const int answer = Message_Box(text, caption, style);
    // Reset so that a later box shown through plain Message_Box is recorded with owner 0.
    owner_ = 0;
    return answer;
}

void Hook_Recorder::Progress(int code, const std::string& caption) {
    Progress_Calls.push_back({code, caption});
}

void Hook_Recorder::Status_Text(const std::string& text) { Status_Texts.push_back(text); }

void Hook_Recorder::Wait_Cursor(bool on) { Wait_Cursor_Calls.push_back(on); }

void Hook_Recorder::Beep() { ++Beeps; }

void Hook_Recorder::Keep_Alive() { ++Keep_Alive_Calls; }

bool Hook_Recorder::Cancel_Requested() {
    ++Cancel_Calls;
    return Cancel_At > 0 && Cancel_Calls >= Cancel_At;
}

void Hook_Recorder::Script_Buttons(std::vector<int> buttons) {
    for (int b : buttons) scripted_.push_back(b);
}

void Hook_Recorder::Clear() {
    Boxes.clear();
    Progress_Calls.clear();
    Status_Texts.clear();
    Wait_Cursor_Calls.clear();
    Beeps = 0;
    Keep_Alive_Calls = 0;
    Cancel_Calls = 0;
    // Cancelling is switched off again too, not just its count.
    Cancel_At = 0;
    scripted_.clear();
}

Scoped_Hook_Recorder::Scoped_Hook_Recorder() : previous_(&Installed_Hooks()) { Install_Hooks(this); }

Scoped_Hook_Recorder::~Scoped_Hook_Recorder() { Install_Hooks(previous_); }

/*
 * Passes the core's requests to the user interface on to the installed Platform_Hooks, or to a
 * recorder while none is installed, so the calls work without a program around them. It also works
 * out message box buttons from the style bits, and holds the progress step and the busy count that
 * long operations use.
 */
#include "platform/hooks.h"

#include "platform/hook_registry.h"
#include "platform/recorder.h"

#include <algorithm>
#include <chrono>

namespace {

Hook_Recorder& Fallback_Recorder() {
    static Hook_Recorder recorder;
    return recorder;
}

// A bare pointer that is not owned: the hooks object must outlive its installation.
Platform_Hooks* installed = nullptr;

} // namespace

int Message_Box_Button_Count(unsigned style) {
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNO:
    case MB_RETRYCANCEL:
        return 2;
    case MB_ABORTRETRYIGNORE:
    case MB_YESNOCANCEL:
        return 3;
    default:
        return 1;
    }
}

int Message_Box_Button(unsigned style, int index) {
    // Rows follow the numeric order of the MB_ types, 0 to 5, and shorter rows repeat their last
    // button. An unknown type is treated as MB_OK.
    static const int buttons[6][3] = {{IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},
                                      {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
                                      {IDYES, IDNO, IDNO},          {IDRETRY, IDCANCEL, IDCANCEL}};
    unsigned type = style & MB_TYPEMASK;
    if (type > MB_RETRYCANCEL) type = MB_OK;
    int count = Message_Box_Button_Count(style);
    if (index < 0) index = 0;
    // An index past the end means the last button: MB_YESNO with index 2 gives IDNO.
    if (index >= count) index = count - 1;
    return buttons[type][index];
}

int Message_Box_Default_Button(unsigned style) {
    int index = 0;
    if ((style & MB_DEFMASK) == MB_DEFBUTTON2) index = 1;
    if ((style & MB_DEFMASK) == MB_DEFBUTTON3) index = 2;
    return Message_Box_Button(style, index);
}

namespace {
const Hook_Registration Install_Hooks_Registration(
    "Install_Hooks", [] { return installed != nullptr; }, [] { installed = nullptr; });
} // namespace

void Install_Hooks(Platform_Hooks* hooks) { installed = hooks; }

Platform_Hooks& Installed_Hooks() { return installed ? *installed : Fallback_Recorder(); }

int Hook_Message_Box(const std::string& text, const std::string& caption, unsigned style,
                     std::intptr_t owner) {
    return Installed_Hooks().Message_Box_Over(owner, text, caption, style);
}

void Set_Progress(int code, const std::string& caption) { Installed_Hooks().Progress(code, caption); }

void Set_Status_Text(const std::string& text) { Installed_Hooks().Status_Text(text); }

void Set_Wait_Cursor(bool on) { Installed_Hooks().Wait_Cursor(on); }

void Hook_Beep() { Installed_Hooks().Beep(); }

void Message_Loop_Step() { Installed_Hooks().Keep_Alive(); }

bool Progress_Cancelled() { return Installed_Hooks().Cancel_Requested(); }

// Returns false once the user has cancelled, and keeps doing so without asking again; the caller
// is expected to stop its work then.
bool Work_Progress::Step(long long done, long long total) {
    if (stopped_) return false;
    if (total > 0) {
        const long long d = std::clamp(done, 0LL, total);
        // Maps the work onto the range first_ to last_: from 20 to 60, 50 of 200 done shows 20 +
        // 40 * 50 / 200 = 30. Multiplying before dividing keeps the fraction.
        shown_.Show(first_ + (static_cast<long long>(last_ - first_) * d) / total);
    }
    // The clock is read every 256 steps only: a step may be a few instructions.
    if ((++calls_ & 0xFF) != 1) return true;
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    if (now < next_check_ns_) return true;
    // The hooks are asked for a cancel at most once in 50 ms, however fast the steps come.
    next_check_ns_ = now + 50'000'000;
    stopped_ = Progress_Cancelled();
    return !stopped_;
}

namespace {
// A count rather than a flag, so that marks can nest: when an inner one ends, the outer one still
// keeps Busy_Marked true.
int busy_marks = 0;
}

Busy_Mark::Busy_Mark() { ++busy_marks; }
Busy_Mark::~Busy_Mark() { --busy_marks; }
bool Busy_Marked() { return busy_marks > 0; }

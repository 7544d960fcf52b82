// The hooks through which the core reaches the user. The program installs the Qt implementations at
// start; tests and runs without a display use the recorder (platform/recorder.h).
#pragma once

#include <cstdint>
#include <string>

// Message-box styles and answers keep the values the system has always used.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_TYPEMASK = 0x000F;
constexpr unsigned MB_ICONERROR = 0x0010;
constexpr unsigned MB_ICONHAND = MB_ICONERROR;
constexpr unsigned MB_ICONSTOP = MB_ICONERROR;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONWARNING = 0x0030;
constexpr unsigned MB_ICONEXCLAMATION = MB_ICONWARNING;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
constexpr unsigned MB_ICONMASK = 0x00F0;
constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;
constexpr unsigned MB_DEFMASK = 0x0F00;
constexpr unsigned MB_APPLMODAL = 0x0000;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;
constexpr unsigned MB_TASKMODAL = 0x2000;
constexpr unsigned MB_SETFOREGROUND = 0x10000;
constexpr unsigned MB_TOPMOST = 0x40000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The buttons a style shows, in order, and the one that answers when the user just presses Enter.
int Message_Box_Button_Count(unsigned style);
int Message_Box_Button(unsigned style, int index);
int Message_Box_Default_Button(unsigned style);

// Progress codes: -999 closes, 0, 888 and 999 open with a caption, 1..99 set the percentage,
// 100 and above show 100%.
constexpr int PROGRESS_CLOSE = -999;

class Platform_Hooks {
public:
    virtual ~Platform_Hooks() = default;
    // Shows a box and returns the button pressed (IDOK, IDYES, ...).
    virtual int Message_Box(const std::string& text, const std::string& caption, unsigned style) = 0;
    // The same, owned by the window of `owner` (the key by which the core knows it, 0 for none):
    // the box stands over that window. Hooks that know no windows show it as Message_Box does.
    virtual int Message_Box_Over(std::intptr_t owner, const std::string& text, const std::string& caption,
                                 unsigned style) {
        (void)owner;
        return Message_Box(text, caption, style);
    }
    virtual void Progress(int code, const std::string& caption) = 0;
    virtual void Status_Text(const std::string& text) = 0;
    virtual void Wait_Cursor(bool on) = 0;
    virtual void Beep() = 0;
    // One pass of the event loop, so that a long computation keeps the window alive.
    virtual void Keep_Alive() = 0;
    // Whether the user has asked the operation whose progress shows to stop (the strip's stop button,
    // or Esc) since the progress last opened. Asking keeps the window alive as Keep_Alive does and
    // offers the user the stop; no other key or click reaches the windows meanwhile. Hooks that
    // show no progress never stop anything.
    virtual bool Cancel_Requested() { return false; }
};

// Installs the hooks the program uses; nullptr goes back to the built-in recorder. The caller keeps
// ownership and must keep the object alive while it is installed.
void Install_Hooks(Platform_Hooks* hooks);
Platform_Hooks& Installed_Hooks();

// The calls the core makes. A box owned by the window of `owner` (0: the program's main window).
int Hook_Message_Box(const std::string& text, const std::string& caption, unsigned style,
                     std::intptr_t owner = 0);
void Set_Progress(int code, const std::string& caption = std::string());
void Set_Status_Text(const std::string& text);
void Set_Wait_Cursor(bool on);
void Hook_Beep();
void Message_Loop_Step();
// True once the user has asked the running operation to stop (Platform_Hooks::Cancel_Requested): an
// operation that can be stopped asks now and then while it shows its progress (see Work_Progress).
bool Progress_Cancelled();

// Passes a percentage on to Set_Progress only when it changes: the progress hook runs the event loop
// on every call, which would cost more than a pass over a large model.
class Progress_Steps {
public:
    void Show(long long percent) {
        const int p = static_cast<int>(percent);
        if (p == last_) return;
        last_ = p;
        Set_Progress(p);
    }

private:
    int last_ = -2147483647 - 1;
};

// The progress of a long operation that the user may stop, over a range of percentages: Step shows
// how far the current part has come and, at most every 50 ms of the part's work, asks whether the
// user asked to stop; after a stop every Step answers false at once.
class Work_Progress {
public:
    // The part that follows takes the percentages first .. last.
    void Part(int first, int last) {
        first_ = first;
        last_ = last;
    }
    // done of total items of the current part; false once the user asked to stop.
    bool Step(long long done, long long total);
    bool Stopped() const { return stopped_; }

private:
    Progress_Steps shown_;
    int first_ = 0, last_ = 100;
    long long calls_ = 0;
    long long next_check_ns_ = 0;
    bool stopped_ = false;
};

// Shows the wait cursor for as long as it lives.
class Wait_Cursor_Scope {
public:
    Wait_Cursor_Scope() { Set_Wait_Cursor(true); }
    ~Wait_Cursor_Scope() { Set_Wait_Cursor(false); }
    Wait_Cursor_Scope(const Wait_Cursor_Scope&) = delete;
    Wait_Cursor_Scope& operator=(const Wait_Cursor_Scope&) = delete;
};

// Marks the window busy for as long as it lives: a computation on the user-interface thread that
// works on the project's records holds one for its whole run, so that no command reached from one of
// its progress or keep-alive steps can close or change the project under it. Marks nest.
class Busy_Mark {
public:
    Busy_Mark();
    ~Busy_Mark();
    Busy_Mark(const Busy_Mark&) = delete;
    Busy_Mark& operator=(const Busy_Mark&) = delete;
};
// True while a Busy_Mark lives.
bool Busy_Marked();

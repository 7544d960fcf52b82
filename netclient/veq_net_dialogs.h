// How the network client library shows its progress dialogs and messages: the program's user
// interface installs the dialogs once at start (online/), and without them the library writes what it
// would show to its log (standard error) and runs its jobs without a dialog. No Qt here.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <thread>

// The progress sink of a job: one per progress dialog. The job's worker thread calls every operation;
// an implementation that shows widgets carries the work over to the user-interface thread and waits
// for it, so that the calls keep their order. Every message of a running job comes through ShowError.
// The worker waits at most 500 ms for `ready` before its first request; clearing `running` also ends
// any wait for the server. A modeless dialog is destroyed on the worker thread once its completion
// message was answered.
class VisualInterface {
public:
    virtual ~VisualInterface() = default;
    virtual void AddTransferred(std::int32_t bytes) = 0; // bytes moved since the last report
    virtual void JobEnded() = 0;                         // the job is over: the dialog closes
    // Sends the completion message `message` (29692, 29693) with the download folder to the owner
    // window and returns its answer; 0 when the dialog has no owner to tell.
    virtual std::int32_t NotifyCaller(std::int32_t message, const std::string& parameter) = 0;
    virtual void ShowError(const std::string& text) = 0; // returns when the user has confirmed it
    virtual void BeginFile(const std::string& name, std::int64_t size) = 0;
    virtual void SetTotal(std::int64_t size) = 0; // also waits until the dialog is up
    virtual void SetStatusText(const std::string& first, const std::string& second) = 0;
    // Returns once `ready` is set or `until` has passed. A sink that knows when its dialog comes up
    // answers then; this one looks every few milliseconds.
    virtual void Wait_Ready(std::chrono::steady_clock::time_point until) {
        while (ready.load() == 0 && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    std::atomic<std::int32_t> running{1}; // 0 once the user pressed the cancel button
    std::atomic<std::int32_t> ready{0};   // 1 once the dialog has initialised
    std::atomic<std::int32_t> result{1};  // 0 once a failure was reported
};

// A progress dialog: the sink, and the dialog shown while the worker runs.
class VEQ_Progress_Dialog : public VisualInterface {
public:
    // Shows the dialog modally; returns once JobEnded has closed it (at once when it already has).
    virtual void Run_Modal() = 0;
    // Shows the dialog without blocking (the modeless download).
    virtual void Show_Modeless() = 0;
};

// The dialogs of the library: 1000 data transfer (start), 1001 case information (list, delete,
// cancel; `text` its status text), 1002 data download (`text` the save path), 1003 connecting (`text`
// its status text; a Cancel button that clears `running`, which ends the wait for the server).
constexpr int VEQ_DIALOG_TRANSFER = 1000;
constexpr int VEQ_DIALOG_CASE_INFORMATION = 1001;
constexpr int VEQ_DIALOG_DOWNLOAD = 1002;
constexpr int VEQ_DIALOG_CONNECT = 1003;

struct VEQ_Net_Dialogs {
    // Makes dialog `resource` owned by `owner` (the window handle the operation was given).
    std::function<std::unique_ptr<VEQ_Progress_Dialog>(int resource, void* owner, bool modal,
                                                       const std::string& text)>
        Make;
    // A message box of the library owned by `owner` (null: the program's main window), one OK button.
    std::function<void(void* owner, const std::string& text)> Message_Box;
    // The user's language as a column of the library's text table (0 English, 1 Chinese (Simplified),
    // 2 Chinese (Traditional), 3 Japanese, 4 Korean); empty: the library's own Korean texts.
    std::function<int()> Language;
};

// Installs the dialogs (the program does so once at start); an empty Make removes them.
__attribute__((visibility("default"))) void VEQ_Net_Set_Dialogs(VEQ_Net_Dialogs dialogs);

// The library's text `number` (1013 to 1057) in a language column as above, for the program's own
// use of the library's texts; empty for a number the library does not have.
__attribute__((visibility("default"))) std::string_view VEQ_Net_Library_Text(int number, int column);
// The numbers of the library's texts, in increasing order.
__attribute__((visibility("default"))) std::span<const int> VEQ_Net_Library_Text_Numbers();

// The job engine: one exported call becomes one job, which reads the settings, connects (on a thread
// of its own, behind the connecting dialog with Cancel when the server is slow to answer, so the
// caller's window keeps drawing), shows the job's progress dialog and runs the conversation with the
// server on a worker thread of its own, within the request's overall deadline. The
// dialog (or the headless one) is the job's progress sink; the worker reaches the user only through
// it, so messages of a running job, the library's own boxes included, are shown by its ShowError. One
// job at a time: a call while a job runs (a modeless download before its completion message was
// answered) is refused. Credentials are copied into the job and wiped when it ends.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "netclient/net_connection.h"
#include "netclient/net_settings.h"
#include "netclient/net_wire.h"
#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"

// Completion messages of the modeless download, and how long the library waits before it tells the
// owner again while the owner answers nonzero.
constexpr std::int32_t VEQ_NET_DOWNLOAD_DONE = 29692;
constexpr std::int32_t VEQ_NET_DOWNLOAD_FAILED = 29693;
constexpr int VEQ_NET_NOTIFY_RETRY_MS = 3000;

// Replies of other kinds skipped in a row before the conversation counts as failed.
constexpr int VEQ_NET_MAX_SKIPPED_REPLIES = 16;

// One job, owned by the engine from the exported call until the job ends.
struct Job_Request {
    std::int32_t Kind = 0;
    Net_User User;
    std::string CaseName; // start: the new case; download: the case's name
    std::int32_t CaseKind = 0, CaseOption = 0;
    std::int64_t Total = 0;                           // start: bytes of the files below
    std::vector<std::string> First_List, Second_List; // start: input and picture files
    VEQ_Array* List = nullptr;                        // case list: the caller's array of DllCaseInfoEx*
    std::string Folder;                               // download: the caller's folder as given
    std::int32_t CaseID = 0;                          // download, delete, cancel
};

// What a step of the conversation works with.
struct Job_Step {
    const Job_Request& Job;
    const Net_Settings& Settings;
    Net_Connection& Connection;
    VisualInterface& Sink;
};

// Runs the conversation of the job; the number of the message that ends it, or 0 for success. Steps
// show their own detailed messages through the sink; the returned message is the caller's to show.
int Run_Conversation(Job_Step& step);

// The case list steps: the count header, then that many records appended to the job's list.
bool Receive_Case_List(Job_Step& step, bool extended);

// Appends a record to an array of DllCaseInfoEx pointers, growing it to twice its count plus one;
// false (nothing changed) when no memory could be had.
bool Append_Case_Info(VEQ_Array& list, DllCaseInfoEx* record);
// A listed case as the library hands it out (released by Free_Case_List); null without memory.
DllCaseInfoEx* Make_Case_Info(const CaseEx_Wire_Record& record);
// Releases the records, their texts and the block; count and capacity become 0.
void Free_Case_List(VEQ_Array& list);

// The upload (step -4) and the download (step -15).
bool SendInputFiles(Job_Step& step);
bool ReceiveCaseFiles(Job_Step& step);

class CProcessMgr {
public:
    CProcessMgr() = default;
    virtual ~CProcessMgr();
    CProcessMgr(const CProcessMgr&) = delete;
    CProcessMgr& operator=(const CProcessMgr&) = delete;

    // Runs a job: 1 on success, 0 after the user was told why not. A modeless download returns 1 once
    // it has started and tells the owner its end by the completion message.
    std::int32_t Run_Job(std::unique_ptr<Job_Request> job, void* owner, bool modal);

    // Where the settings files lie; the program's settings folder unless set (tests).
    void Set_Settings_Folder(std::string folder) { settings_folder_ = std::move(folder); }

    // Waits until a modeless download has ended; false when it has not within `timeout_ms`.
    bool Wait_Idle(int timeout_ms);

private:
    struct Job_Context;
    static void JobWorker(CProcessMgr* engine, Job_Context* context);
    void JobFinished(Job_Context* context);
    bool Begin_Job();
    void End_Job();

    std::string settings_folder_;
    std::mutex lock_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::thread modeless_;
    Job_Context* modeless_context_ = nullptr;
    std::atomic<bool> stopping_{false};
};

// The library's one engine.
CProcessMgr& VEQ_Net_Engine();

#include "netclient/net_engine.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "netclient/net_texts.h"
#include "platform/folders.h"

namespace {

char* Copy_Text(const std::string& text, Text_Entry& entry) {
    entry.length = static_cast<std::int32_t>(text.size() + 1);
    entry.text = static_cast<char*>(std::malloc(text.size() + 1));
    if (entry.text != nullptr) std::memcpy(entry.text, text.c_str(), text.size() + 1);
    return entry.text;
}

void Free_Case_Info(DllCaseInfoEx* record) {
    std::free(record->CaseName.text);
    std::free(record->StartTime.text);
    std::free(record->EndTime.text);
    std::free(record->Message.text);
    std::free(record);
}

int Dialog_Of(std::int32_t kind) {
    switch (kind) {
    case JOB_START:
        return VEQ_DIALOG_TRANSFER;
    case JOB_DOWNLOAD:
        return VEQ_DIALOG_DOWNLOAD;
    default:
        return VEQ_DIALOG_CASE_INFORMATION;
    }
}

// The dialog's text: the status of the case information dialog, the save path of the download.
std::string Dialog_Text_Of(const Job_Request& job) {
    switch (job.Kind) {
    case JOB_CASE_LIST:
        return Net_Text(1042);
    case JOB_DELETE:
        return Net_Text(1050);
    case JOB_CANCEL:
        return Net_Text(1055);
    case JOB_DOWNLOAD:
        return job.Folder + job.CaseName;
    default:
        return std::string();
    }
}

} // namespace

DllCaseInfoEx* Make_Case_Info(const CaseEx_Wire_Record& r) {
    auto* record = static_cast<DllCaseInfoEx*>(std::calloc(1, sizeof(DllCaseInfoEx)));
    if (record == nullptr) return nullptr;
    record->CaseID = r.CaseID;
    record->CaseKind = r.CaseKind;
    record->DataSize = r.DataSize;
    record->Progress = r.Progress;
    record->CaseState = r.CaseState;
    record->ServerValue = r.ServerValue;
    record->CaseOption = r.CaseOption;
    if (!Copy_Text(r.CaseName, record->CaseName) || !Copy_Text(r.StartTime, record->StartTime) ||
        !Copy_Text(r.EndTime, record->EndTime) || !Copy_Text(r.Message, record->Message)) {
        Free_Case_Info(record);
        return nullptr;
    }
    return record;
}

bool Append_Case_Info(VEQ_Array& list, DllCaseInfoEx* record) {
    if (list.count >= (1 << 28)) return false;
    if (list.count + 1 > list.capacity) {
        const std::int32_t capacity = 2 * list.count + 1;
        void* items = std::realloc(list.items, sizeof(DllCaseInfoEx*) * static_cast<std::size_t>(capacity));
        if (items == nullptr) return false;
        list.items = items;
        list.capacity = capacity;
    }
    static_cast<DllCaseInfoEx**>(list.items)[list.count++] = record;
    return true;
}

void Free_Case_List(VEQ_Array& list) {
    auto** items = static_cast<DllCaseInfoEx**>(list.items);
    for (std::int32_t k = 0; items != nullptr && k < list.count; ++k) {
        if (items[k] != nullptr) Free_Case_Info(items[k]);
        items[k] = nullptr;
    }
    std::free(list.items);
    list.items = nullptr;
    list.count = 0;
    list.capacity = 0;
}

bool Receive_Case_List(Job_Step& step, bool extended) {
    VEQ_Array* list = step.Job.List;
    if (step.Job.Kind != JOB_CASE_LIST || list == nullptr) return false;
    Net_Connection::Transfer_Scope transfer(step.Connection);
    unsigned char header[COUNT_HEADER_SIZE];
    std::int32_t count = 0;
    if (!step.Connection.Receive_Record(header, COUNT_HEADER_SIZE) || !Parse_Count_Header(header, count)) {
        step.Sink.ShowError(Net_Text(1043));
        return false;
    }
    for (std::int32_t k = 0; k < count; ++k) {
        unsigned char bytes[CASEEX_WIRE_RECORD_SIZE];
        CaseEx_Wire_Record record;
        bool ok;
        if (extended) {
            ok = step.Connection.Receive_Record(bytes, CASEEX_WIRE_RECORD_SIZE) &&
                 Parse_CaseEx_Wire_Record(bytes, record);
        } else {
            // A short record fills the fields a listed case shares with it.
            Case_Wire_Record short_record;
            ok = step.Connection.Receive_Record(bytes, CASE_WIRE_RECORD_SIZE) &&
                 Parse_Case_Wire_Record(bytes, short_record);
            record.CaseID = short_record.CaseID;
            record.CaseKind = short_record.Value[0];
            record.DataSize = short_record.Value[1];
            record.Progress = short_record.Value[2];
            record.CaseName = short_record.CaseName;
        }
        DllCaseInfoEx* made = ok ? Make_Case_Info(record) : nullptr;
        if (made == nullptr || !Append_Case_Info(*list, made)) {
            if (made != nullptr) Free_Case_Info(made);
            step.Sink.ShowError(Net_Text(1044));
            return false;
        }
    }
    return true;
}

int Run_Conversation(Job_Step& step) {
    const Job_Request& job = step.Job;
    unsigned char request[START_REQUEST_SIZE];
    Request_Fields fields;
    fields.CaseKind = job.CaseKind;
    fields.CaseName = job.CaseName;
    fields.CaseOption = job.CaseOption;
    fields.Total = job.Total;
    fields.CaseID = job.CaseID;
    const std::size_t size = Build_Request_Record(job.Kind, job.User, fields, request);
    step.Connection.Start_Deadline();
    const bool sent = size > 0 && step.Connection.Send_Record(request, static_cast<std::int32_t>(size), true);
    ::explicit_bzero(request, sizeof request);
    if (!sent) return 1034;
    int skipped = 0;
    for (;;) {
        unsigned char bytes[REPLY_HEADER_SIZE];
        if (!step.Connection.Receive_Record(bytes, REPLY_HEADER_SIZE)) return 1035;
        const Reply_Header reply = Parse_Reply_Header(bytes);
        if (reply.Kind == REPLY_RESULT) return ResultCodeToMessage(reply.Code);
        if (reply.Kind != REPLY_STEP) {
            if (++skipped > VEQ_NET_MAX_SKIPPED_REPLIES) return 1035;
            continue;
        }
        skipped = 0;
        // A step that does not belong to the request fails as the step, and is never run.
        switch (reply.Code) {
        case STEP_UPLOAD:
            if (job.Kind != JOB_START || !SendInputFiles(step)) return 1036;
            break;
        case STEP_START: {
            unsigned char record[START_RECORD_SIZE];
            if (job.Kind != JOB_START || !Build_Start_Record(job.User.UserID, job.CaseName, record) ||
                !step.Connection.Send_Record(record, START_RECORD_SIZE) || !step.Connection.Flush()) {
                return 1037;
            }
            break;
        }
        case STEP_SHORT_LIST:
            if (!Receive_Case_List(step, false)) return 1038;
            break;
        case STEP_LIST:
            if (!Receive_Case_List(step, true)) return 1039;
            break;
        case STEP_DOWNLOAD:
            if (job.Kind != JOB_DOWNLOAD || !ReceiveCaseFiles(step)) return 1040;
            break;
        case STEP_NO_ARCHIVE:
            return 1041;
        default:
            return ResultCodeToMessage(reply.Code);
        }
    }
}

struct CProcessMgr::Job_Context {
    std::unique_ptr<Job_Request> Job;
    Net_Settings Settings;
    std::unique_ptr<Net_Connection> Connection;
    std::unique_ptr<VEQ_Progress_Dialog> Dialog;
    bool Modal = true;
};

CProcessMgr& VEQ_Net_Engine() {
    static CProcessMgr engine;
    return engine;
}

CProcessMgr::~CProcessMgr() {
    // A modeless download still running as the library goes: stop it, and give it a moment to end.
    stopping_ = true;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (modeless_context_ != nullptr) {
            modeless_context_->Dialog->running = 0;
            if (modeless_context_->Connection) modeless_context_->Connection->Shut();
        }
    }
    idle_.notify_all();
    if (Wait_Idle(5000)) {
        if (modeless_.joinable()) modeless_.join();
    } else if (modeless_.joinable()) {
        modeless_.detach();
    }
}

bool CProcessMgr::Wait_Idle(int timeout_ms) {
    std::unique_lock<std::mutex> lock(lock_);
    return idle_.wait_for(lock, std::chrono::milliseconds(timeout_ms), [this] { return !busy_; });
}

bool CProcessMgr::Begin_Job() {
    std::lock_guard<std::mutex> lock(lock_);
    if (busy_) return false;
    busy_ = true;
    // A modeless download that has ended leaves its thread to be joined.
    if (modeless_.joinable()) modeless_.join();
    return true;
}

void CProcessMgr::End_Job() {
    {
        std::lock_guard<std::mutex> lock(lock_);
        busy_ = false;
        modeless_context_ = nullptr;
    }
    idle_.notify_all();
}

namespace {

// How long the user-interface thread waits for a connection before it shows the connecting dialog:
// a server that answers at once shows none, and the window never stops drawing for longer.
constexpr int Quiet_Connect_Ms = 200;

// Connects on a thread of its own while the user-interface thread waits in the connecting dialog,
// whose Cancel ends the wait. Null when no connection was made; `cancelled` says whether the user
// ended it.
std::unique_ptr<Net_Connection> Connect_Behind_Dialog(const Net_Settings& settings, void* owner,
                                                      bool& cancelled) {
    struct Shared {
        std::mutex Lock;
        std::condition_variable Done_Changed;
        bool Done = false;
        VEQ_Progress_Dialog* Dialog = nullptr;
        std::unique_ptr<Net_Connection> Connection;
    };
    auto shared = std::make_shared<Shared>();
    std::thread connector([shared, settings] {
        auto cancelled_now = [&] {
            std::lock_guard<std::mutex> lock(shared->Lock);
            return shared->Dialog != nullptr && shared->Dialog->running.load() == 0;
        };
        std::unique_ptr<Net_Connection> made = Net_Connection::Open(
            settings.Server_Address, settings.Server_Port, settings.Timeouts, cancelled_now);
        std::lock_guard<std::mutex> lock(shared->Lock);
        shared->Connection = std::move(made);
        shared->Done = true;
        if (shared->Dialog != nullptr) shared->Dialog->JobEnded();
        shared->Done_Changed.notify_all();
    });
    std::unique_ptr<VEQ_Progress_Dialog> dialog;
    {
        std::unique_lock<std::mutex> lock(shared->Lock);
        shared->Done_Changed.wait_for(lock, std::chrono::milliseconds(Quiet_Connect_Ms),
                                      [&] { return shared->Done; });
    }
    bool done;
    {
        std::lock_guard<std::mutex> lock(shared->Lock);
        done = shared->Done;
    }
    if (!done) {
        // Made without the lock: the program's Make may wait for the user-interface thread.
        dialog = Net_Make_Dialog(VEQ_DIALOG_CONNECT, owner, true, Net_Text(1057));
        {
            std::lock_guard<std::mutex> lock(shared->Lock);
            shared->Dialog = dialog.get();
            if (shared->Done) dialog->JobEnded();
        }
        dialog->Run_Modal();
    }
    connector.join();
    cancelled = dialog && dialog->running.load() == 0;
    std::unique_ptr<Net_Connection> connection = std::move(shared->Connection);
    if (cancelled) connection.reset();
    return connection;
}

} // namespace

std::int32_t CProcessMgr::Run_Job(std::unique_ptr<Job_Request> job, void* owner, bool modal) {
    if (!job) return 0;
    if (!Begin_Job()) {
        Net_Message_Box(owner, Net_Connect_Failure_Text(Net_Connect_Failure::Busy));
        return 0;
    }
    auto context = std::make_unique<Job_Context>();
    context->Settings = LoadSettings(settings_folder_.empty() ? Settings_Folder() : settings_folder_);
    if (!context->Settings.Server_Valid) {
        End_Job();
        Net_Message_Box(owner, Net_Connect_Failure_Text(Net_Connect_Failure::Server_File));
        return 0;
    }
    bool cancelled = false;
    context->Connection = Connect_Behind_Dialog(context->Settings, owner, cancelled);
    if (!context->Connection) {
        End_Job();
        // The user who cancelled knows why there is no connection.
        if (!cancelled) Net_Message_Box(owner, Net_Connect_Failure_Text(Net_Connect_Failure::Unreachable));
        return 0;
    }
    context->Modal = modal || job->Kind != JOB_DOWNLOAD;
    context->Dialog = Net_Make_Dialog(Dialog_Of(job->Kind), owner, context->Modal, Dialog_Text_Of(*job));
    context->Job = std::move(job);
    if (!context->Modal) {
        context->Dialog->Show_Modeless();
        std::lock_guard<std::mutex> lock(lock_);
        modeless_context_ = context.get();
        modeless_ = std::thread(JobWorker, this, context.release());
        return 1;
    }
    std::thread worker(JobWorker, this, context.get());
    context->Dialog->Run_Modal();
    worker.join();
    const std::int32_t result = context->Dialog->result.load() != 0 ? 1 : 0;
    context.reset(); // disconnects; the job's credentials are wiped with it
    End_Job();
    return result;
}

void CProcessMgr::JobWorker(CProcessMgr* engine, Job_Context* context) {
    VEQ_Progress_Dialog& sink = *context->Dialog;
    // The dialog says when it is up; a dialog that never does only delays the first request.
    sink.Wait_Ready(std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(context->Settings.Timeouts.Ready_Wait_Ms));
    context->Connection->Set_Running_Flag(&sink.running);
    Job_Step step{*context->Job, context->Settings, *context->Connection, sink};
    const int message = Run_Conversation(step);
    if (message != 0) {
        sink.result = 0;
        if (context->Connection->Deadline_Passed())
            sink.ShowError(Net_Deadline_Text(context->Settings.Timeouts));
        sink.ShowError(Net_Text(message));
    }
    engine->JobFinished(context);
}

void CProcessMgr::JobFinished(Job_Context* context) {
    VEQ_Progress_Dialog& sink = *context->Dialog;
    sink.JobEnded();
    if (context->Modal) return; // the driver takes over
    {
        std::lock_guard<std::mutex> lock(lock_);
        modeless_context_ = nullptr;
        context->Connection.reset();
    }
    const std::int32_t message = sink.result.load() != 0 ? VEQ_NET_DOWNLOAD_DONE : VEQ_NET_DOWNLOAD_FAILED;
    const std::string folder = context->Job->Folder + context->Job->CaseName;
    while (!stopping_ && sink.NotifyCaller(message, folder) != 0) {
        std::unique_lock<std::mutex> lock(lock_);
        idle_.wait_for(lock, std::chrono::milliseconds(VEQ_NET_NOTIFY_RETRY_MS),
                       [this] { return stopping_.load(); });
    }
    delete context;
    End_Job();
}

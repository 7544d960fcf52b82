// The library's exports: each copies what it is given into a job, refusing texts that do not fit
// their fields on the wire (they are never cut), and hands the job to the engine.
#include <climits>
#include <cstring>
#include <sys/stat.h>

#include "netclient/net_engine.h"
#include "netclient/net_files.h"
#include "netclient/net_texts.h"
#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"

namespace {

// Paths or cases beyond this many in one call are not a list the program makes.
constexpr std::int32_t Most_Files = 10000;

// The text of an entry if it fits a field of `field` bytes with its terminator (a null text is empty).
bool Fits(const Text_Entry& entry, std::size_t field, std::size_t& length) {
    length = entry.text != nullptr ? ::strnlen(entry.text, field) : 0;
    return length < field;
}

bool Copy_Field(const Text_Entry& entry, char* out, std::size_t field, const char* name, void* owner) {
    std::size_t length = 0;
    if (!Fits(entry, field, length)) {
        Net_Message_Box(owner, Net_Text(1048) + " (" + name + ")");
        return false;
    }
    std::memset(out, 0, field);
    if (length > 0) std::memcpy(out, entry.text, length);
    return true;
}

bool Copy_Text(const Text_Entry& entry, std::string& out, std::size_t field, const char* name, void* owner) {
    std::size_t length = 0;
    if (!Fits(entry, field, length)) {
        Net_Message_Box(owner, Net_Text(1048) + " (" + name + ")");
        return false;
    }
    out.assign(entry.text != nullptr ? entry.text : "", length);
    return true;
}

std::unique_ptr<Job_Request> Make_Job(std::int32_t kind, const DllUserInfo* user, void* owner) {
    if (user == nullptr) return nullptr;
    auto job = std::make_unique<Job_Request>();
    job->Kind = kind;
    if (!Copy_Field(user->UserID, job->User.UserID, USER_ID_FIELD, "UserID", owner) ||
        !Copy_Field(user->UserName, job->User.UserName, USER_NAME_FIELD, "UserName", owner) ||
        !Copy_Field(user->Password, job->User.Password, PASSWORD_FIELD, "Password", owner)) {
        return nullptr;
    }
    return job;
}

// The files of a list that exist now, and their bytes; the others are left out without a word.
bool Copy_Existing_Files(const VEQ_Array& list, std::vector<std::string>& paths, std::int64_t& total) {
    if (list.count < 0 || list.count > Most_Files || (list.count > 0 && list.items == nullptr)) return false;
    const auto* entries = static_cast<const Text_Entry*>(list.items);
    for (std::int32_t k = 0; k < list.count; ++k) {
        const char* text = entries[k].text;
        if (text == nullptr || ::strnlen(text, PATH_MAX) >= PATH_MAX) continue;
        struct stat st {};
        if (::stat(text, &st) != 0 || !S_ISREG(st.st_mode)) continue;
        paths.emplace_back(text);
        total += st.st_size;
    }
    return true;
}

std::unique_ptr<Job_Request> Make_Case_Job(std::int32_t kind, const DllUserInfo* user,
                                           const DllCaseInfo* info, void* owner) {
    if (info == nullptr) return nullptr;
    std::unique_ptr<Job_Request> job = Make_Job(kind, user, owner);
    if (job && !Copy_Text(info->CaseName, job->CaseName, CASE_NAME_FIELD, "CaseName", owner)) job.reset();
    if (job) job->CaseID = info->CaseID;
    return job;
}

} // namespace

extern "C" {

int32_t DLLInterface_RunSolver(const DllRunSolverInfo* info, void* owner) {
    if (info == nullptr) return 0;
    std::unique_ptr<Job_Request> job = Make_Job(JOB_START, &info->User, owner);
    if (!job || !Copy_Text(info->CaseName, job->CaseName, CASE_NAME_FIELD, "CaseName", owner)) return 0;
    job->CaseKind = info->CaseKind;
    job->CaseOption = info->CaseOption;
    if (!Copy_Existing_Files(info->InputFiles, job->First_List, job->Total) ||
        !Copy_Existing_Files(info->PictureFiles, job->Second_List, job->Total)) {
        return 0;
    }
    return VEQ_Net_Engine().Run_Job(std::move(job), owner, true);
}

int32_t DLLInterface_GetCaseInfoExList(const DllUserInfo* user, VEQ_Array* list, void* owner) {
    if (list == nullptr || list->count < 0 || list->capacity < list->count ||
        (list->items == nullptr && list->capacity > 0)) {
        return 0;
    }
    std::unique_ptr<Job_Request> job = Make_Job(JOB_CASE_LIST, user, owner);
    if (!job) return 0;
    job->List = list;
    return VEQ_Net_Engine().Run_Job(std::move(job), owner, true);
}

int32_t DLLInterface_GetFilesInCase(const DllUserInfo* user, DllCaseInfo* info, const char* folder,
                                    void* owner, int32_t modal) {
    std::unique_ptr<Job_Request> job = Make_Case_Job(JOB_DOWNLOAD, user, info, owner);
    if (!job) return 0;
    // The case's name becomes its folder's name.
    if (folder == nullptr || ::strnlen(folder, PATH_MAX) >= PATH_MAX || !Net_Is_Safe_Name(job->CaseName)) {
        Net_Message_Box(owner, Net_Text(1040));
        return 0;
    }
    // The folder is a folder whether or not its text ends with a separator.
    job->Folder = folder;
    if (!job->Folder.empty() && job->Folder.back() != '/') job->Folder += '/';
    return VEQ_Net_Engine().Run_Job(std::move(job), owner, modal != 0);
}

int32_t DLLInterface_DeleteCaseInfo(const DllUserInfo* user, DllCaseInfo* info, void* owner) {
    std::unique_ptr<Job_Request> job = Make_Case_Job(JOB_DELETE, user, info, owner);
    return job ? VEQ_Net_Engine().Run_Job(std::move(job), owner, true) : 0;
}

int32_t DLLInterface_CancelCaseAnalysis(const DllUserInfo* user, DllCaseInfo* info, void* owner) {
    std::unique_ptr<Job_Request> job = Make_Case_Job(JOB_CANCEL, user, info, owner);
    return job ? VEQ_Net_Engine().Run_Job(std::move(job), owner, true) : 0;
}

void DLLInterface_DeleteMemory(void* data, MEMORYDATA_TYPE type) {
    if (data != nullptr && type == MEMORYDATA_CASE_LIST) Free_Case_List(*static_cast<VEQ_Array*>(data));
}
}

void VEQ_Net_Set_Dialogs(VEQ_Net_Dialogs dialogs) { Net_Install_Dialogs(std::move(dialogs)); }

std::string_view VEQ_Net_Library_Text(int number, int column) { return Net_Text_In(number, column); }

std::span<const int> VEQ_Net_Library_Text_Numbers() { return Net_Text_Numbers(); }

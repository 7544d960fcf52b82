/*
 * Opens the result file named in the post record through a reader installed at run time, one for
 * 2-D and one for 3-D. Result_File_Read clears the step numbers, checks the path and then either
 * calls the reader or reports why it cannot. Other functions compare a path with the current job's
 * result, so that a missing file can be told apart from a run that ended without writing one. The
 * write time of a file can be stored in the post record.
 */
#include "files/result_file_access.h"

#include "base/message_box.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace {

Result_3D_Reader Result_File_3D_Reader;
Result_3D_Reader Result_File_2D_Reader;

// The first lambda reports whether a reader is installed, the second removes it. The 2-D
// registration below does the same for its own slot.
const Hook_Registration Set_Result_3D_Reader_Registration(
    "Set_Result_3D_Reader", [] { return static_cast<bool>(Result_File_3D_Reader); },
    [] { Result_File_3D_Reader = {}; });
const Hook_Registration Set_Result_2D_Reader_Registration(
    "Set_Result_2D_Reader", [] { return static_cast<bool>(Result_File_2D_Reader); },
    [] { Result_File_2D_Reader = {}; });

// The runs already told of a missing result: the path with the write time of the job's status file.
std::set<std::pair<std::string, std::int64_t>> Result_File_Told_Missing;

// The same file named two ways (a path made from the project's names, one typed or read back).
bool Result_File_Same(std::string_view a, std::string_view b) {
    // Two empty paths do not count as the same file, so a job without a path never matches an
    // empty request.
    if (a.empty() || b.empty()) return false;
    if (a == b) return true;
    std::error_code ea, eb;
    // weakly_canonical also resolves paths whose last parts do not exist, which matters because a
    // result may not be written yet. If either path fails to resolve, they count as different.
    const std::filesystem::path pa = std::filesystem::weakly_canonical(std::filesystem::path(a), ea);
    const std::filesystem::path pb = std::filesystem::weakly_canonical(std::filesystem::path(b), eb);
    return !ea && !eb && pa == pb;
}

// A path as a fixed-length field holds it: up to its NUL, trailing blanks dropped.
std::string_view Result_File_Text(std::string_view text) {
    // Without a NUL, find returns npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

} // namespace

bool Result_File_Is_Job_Result(std::string_view path) {
    return JOB.nJob > 0 && JOB.Job.State != JOB_STATE_NONE &&
           Result_File_Same(JOB.Job.InputPath.View(), Result_File_Text(path));
}

// A state that has not been read yet counts as running, so the answer leans towards a live job
// until the status is known.
bool Result_File_Job_Runs(std::string_view path) {
    const std::int8_t run = JOB.Job.RunState;
    return (run == JOB_RUN_NOT_READ || run == JOB_RUN_RUNNING || run == JOB_RUN_PAUSED) &&
           Result_File_Is_Job_Result(path);
}

// Returns true whenever the job ended with success and its result is absent, whether or not the
// message is shown this time. False means that the case does not apply or that the existence test
// itself failed.
bool Result_File_Tell_Not_Written(std::string_view path) {
    path = Result_File_Text(path);
    if (JOB.Job.RunState != JOB_RUN_SUCCESS || !Result_File_Is_Job_Result(path)) return false;
    std::error_code ec;
    if (std::filesystem::exists(std::string(path), ec) || ec) return false;
    // The pair is new once for each path and write time. Asking again about the same run stays
    // silent, while a rerun with a new status time is told again.
    if (!Result_File_Told_Missing.emplace(std::string(path), JOB.Job.WriteTime).second) return true;
    Log_Write(" Result_File_Read: the job ended with Success and wrote no result file " + std::string(path));
    const std::string text =
        Text_Fill(Program_Text(TEXT_RESULT_NOT_WRITTEN, Language_Index), {JOB.Job.Case.View(), path});
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// Hands back the former reader, so a caller can put it back later. An empty reader uninstalls the
// slot.
Result_3D_Reader Set_Result_3D_Reader(Result_3D_Reader reader) {
    return std::exchange(Result_File_3D_Reader, std::move(reader));
}

Result_3D_Reader Set_Result_2D_Reader(Result_3D_Reader reader) {
    return std::exchange(Result_File_2D_Reader, std::move(reader));
}

// The step numbers are cleared first, so each early return leaves the post record without steps
// instead of those of the previous file.
void Result_File_Read(std::int32_t dimension) {
    PST.Step.nStep = 0;
    PST.Step.Current = 0;
    const std::string path(PST.File.View());
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log_Write(" Result_File_Read: no result file " + path);
        Result_File_Tell_Not_Written(path);
        return;
    }
    // Any dimension other than 2 selects the 3-D reader.
    const Result_3D_Reader& reader = dimension == 2 ? Result_File_2D_Reader : Result_File_3D_Reader;
    if (reader) {
        reader(path);
        return;
    }
    Log_Write(std::string(" Result_File_Read: no ") + (dimension == 2 ? "2-D" : "3-D") +
              " result reader in this build " + path);
    Hook_Message_Box(Program_Text(TEXT_RESULT_NOT_AVAILABLE) + "\n" + path, MsgBox_Text_Of(MsgBox.Caption),
                     MB_OK | MB_ICONEXCLAMATION);
}

// Combines seconds and nanoseconds into one number: 2 s and 5 ns give 2000000005. A file that
// cannot be examined gives 0. The path is copied to a string because stat needs a terminating NUL.
PST_File_Time Result_File_Write_Time(std::string_view path) {
    struct stat info = {};
    if (stat(std::string(path).c_str(), &info) != 0) return 0;
    return static_cast<PST_File_Time>(info.st_mtim.tv_sec) * 1000000000ULL +
           static_cast<PST_File_Time>(info.st_mtim.tv_nsec);
}

void Result_File_Keep_Time() { Result_File_Keep_Time(PST.File.View()); }

void Result_File_Keep_Time(std::string_view path) {
    // A path shorter than 8 characters leaves the stored time untouched, whereas a longer one that
    // does not exist sets it to 0.
    if (path.size() < 8) return;
    PST.File_Time = Result_File_Write_Time(path);
}

#include "files/result_file_access.h"

#include "base/message_box.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace {

Result_3D_Reader Result_File_3D_Reader;
Result_3D_Reader Result_File_2D_Reader;

const Hook_Registration Set_Result_3D_Reader_Registration(
    "Set_Result_3D_Reader", [] { return static_cast<bool>(Result_File_3D_Reader); },
    [] { Result_File_3D_Reader = {}; });
const Hook_Registration Set_Result_2D_Reader_Registration(
    "Set_Result_2D_Reader", [] { return static_cast<bool>(Result_File_2D_Reader); },
    [] { Result_File_2D_Reader = {}; });

} // namespace

Result_3D_Reader Set_Result_3D_Reader(Result_3D_Reader reader) {
    return std::exchange(Result_File_3D_Reader, std::move(reader));
}

Result_3D_Reader Set_Result_2D_Reader(Result_3D_Reader reader) {
    return std::exchange(Result_File_2D_Reader, std::move(reader));
}

void Result_File_Read(std::int32_t dimension) {
    PST.Step.nStep = 0;
    PST.Step.Current = 0;
    const std::string path(PST.File.View());
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log_Write(" Result_File_Read: no result file " + path);
        return;
    }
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

PST_File_Time Result_File_Write_Time(std::string_view path) {
    struct stat info = {};
    if (stat(std::string(path).c_str(), &info) != 0) return 0;
    return static_cast<PST_File_Time>(info.st_mtim.tv_sec) * 1000000000ULL +
           static_cast<PST_File_Time>(info.st_mtim.tv_nsec);
}

void Result_File_Keep_Time() { Result_File_Keep_Time(PST.File.View()); }

void Result_File_Keep_Time(std::string_view path) {
    if (path.size() < 8) return;
    PST.File_Time = Result_File_Write_Time(path);
}

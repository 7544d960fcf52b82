#include "files/result_file_access.h"

#include "base/message_box.h"
#include "model/records/post_record.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

void Result_File_Read(std::int32_t dimension) {
    PST.Step.nStep = 0;
    PST.Step.Current = 0;
    const std::string path(PST.File.View());
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) {
        Log_Write(" Result_File_Read: no result file " + path);
        return;
    }
    Log_Write(std::string(" Result_File_Read: no ") + (dimension == 2 ? "2-D" : "3-D") +
              " result reader in this build " + path);
    Hook_Message_Box(Program_Text(TEXT_RESULT_NOT_AVAILABLE) + "\n" + path, MsgBox_Text_Of(MsgBox.Caption),
                     MB_OK | MB_ICONEXCLAMATION);
}

void Result_File_Keep_Time() {
    const std::string path(PST.File.View());
    if (path.size() < 8) return;
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(path, ec);
    PST.File_Time = ec ? 0 : static_cast<PST_File_Time>(time.time_since_epoch().count());
}

#include "files/mesh_control_file.h"

#include "base/io_status.h"
#include "files/formatted_file.h"
#include "model/shell/file_names.h"
#include "platform/hooks.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr int MESH_CONTROL_FILE_SAVE_TABLE = 2;
constexpr std::string_view MESH_CONTROL_NAME = "user_defined_density.txt";

const File_Kind Q3DMCF_KIND{"Q3DMCF", "", false, false};

// The path composed by the last "W"; empty before the first one.
std::string Mesh_Control_Path;

void Report(int error_number, IO_Operation operation) {
    Set_Progress(PROGRESS_CLOSE);
    Show_IOSTAT_File_Error(Mesh_Control_Path, error_number, operation, IO_Purpose::Write);
}

} // namespace

bool Open_QUELM3D_Q3DMCF(std::string_view /*path*/, std::string_view mode) {
    const std::size_t n = mode.find_last_not_of(' ');
    mode = n == std::string_view::npos ? std::string_view() : mode.substr(0, n + 1);
    if (mode == "R") return File_Read(Q3DMCF_KIND, Mesh_Control_Path, [](std::istream&, std::int32_t&) {});
    Wait_Cursor_Scope wait;
    if (mode != "W") return false;

    File_Names.File_Kind = 1;
    std::string folder(
        File_Names.Table[MESH_CONTROL_FILE_SAVE_TABLE][File_Names.File_Kind + 1].Folder.View());
    if (folder.empty()) {
        // No project folder: the file would land in whatever folder is current.
        Mesh_Control_Path = std::string(MESH_CONTROL_NAME);
        Report(ENOENT, IO_Operation::Open);
        Mesh_Control_Path.clear();
        return false;
    }
    if (folder.back() != '/' && folder.back() != '\\') folder += '/';
    Mesh_Control_Path = folder + std::string(MESH_CONTROL_NAME);

    // Created only when missing, in one step, so an existing file is never opened.
    const int fd = ::open(Mesh_Control_Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return true;
        Report(errno, IO_Operation::Open);
        return false;
    }
    Set_Progress(PROGRESS_CLOSE, "");
    if (::close(fd) != 0) {
        Report(errno, IO_Operation::Close);
        return false;
    }
    return true;
}

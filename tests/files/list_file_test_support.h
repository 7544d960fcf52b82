// A scratch folder per test and raw file access for the tests of the project, list, library,
// die configuration and mesh-control files.
#pragma once

#include "tests/platform/failing_replace.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class Scratch_Folder {
public:
    explicit Scratch_Folder(const std::string& stem)
        : folder_(std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~Scratch_Folder() {
        std::error_code ec;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(folder_, ec);
    }
    Scratch_Folder(const Scratch_Folder&) = delete;
    Scratch_Folder& operator=(const Scratch_Folder&) = delete;

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // The folder text as the file-name tables keep it: ending with the separator.
    std::string Folder() const { return folder_.string() + "/"; }
    const std::filesystem::path& Dir() const { return folder_; }

private:
    std::filesystem::path folder_;
};

inline std::string Read_Raw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void Write_Raw(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string Illegal_Box(const std::string& word, const std::string& path, int row,
                               const char* what = " file is illegal") {
    return "severe : " + word + what + "\r\rfile : " + path + "\r\rCheck on " + std::to_string(row) + " row";
}

// Rows 13 to 18 of the die and springback condition files: the die insert section and the iterations.
inline std::string Insert_Rows() {
    const std::string gap(10, ' ');
    return "         0           0.0000000           0.0000000           0.0000000" + gap +
           "External diameter of the die insert\r\n"
           "         0" +
           gap +
           "The number of preloads\r\n"
           "         0" +
           gap +
           "The number of rings\r\n"
           "         0" +
           gap +
           "default\r\n"
           "         0" +
           gap +
           "default\r\n"
           "        30" +
           gap + "The number of iterations\r\n";
}

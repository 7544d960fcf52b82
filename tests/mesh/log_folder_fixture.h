// A private folder for the program log during one test: the log is opened in it, so that the
// diagnostic dumps of the meshing kernels land there; the log is closed and the folder removed
// afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/log.h"

struct Log_Folder {
    std::filesystem::path Path;
    explicit Log_Folder(const std::string& stem) {
        Path = std::filesystem::temp_directory_path() / (stem + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Path);
        Log_Open(Path.string());
    }
    ~Log_Folder() {
        Log_Close();
        std::filesystem::remove_all(Path);
    }
    Log_Folder(const Log_Folder&) = delete;
    Log_Folder& operator=(const Log_Folder&) = delete;

    // The dump files (".inp") in the folder; with a stem only those named <stem>-...
    std::vector<std::filesystem::path> Dumps(const std::string& stem = std::string()) const {
        std::vector<std::filesystem::path> out;
        for (const auto& f : std::filesystem::directory_iterator(Path)) {
            if (f.path().extension() != ".inp") continue;
            if (!stem.empty() && f.path().filename().string().rfind(stem + "-", 0) != 0) continue;
            out.push_back(f.path());
        }
        return out;
    }
};

inline std::string Read_All(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/number_text.h"
#include "platform/safe_file.h"

namespace {

std::FILE* log_file = nullptr;
std::string log_path;
std::vector<std::string>* capture = nullptr;
// Lines come from the worker threads of parallel steps too (a stop inside one): each is written
// whole, and the file and the capture are changed by one thread at a time.
std::mutex log_mutex;

} // namespace

bool Log_Open(const std::string& folder, const char* name) {
    Log_Close();
    const std::lock_guard<std::mutex> lock(log_mutex);
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    log_file = std::fopen(path.c_str(), "wb");
    if (!log_file) return false;
    log_path = path;
    return true;
}

void Log_Close() {
    const std::lock_guard<std::mutex> lock(log_mutex);
    if (log_file) std::fclose(log_file);
    log_file = nullptr;
    log_path.clear();
}

bool Log_Is_Open() { return log_file != nullptr; }

const std::string& Log_Path() { return log_path; }

void Log_Write(std::string_view line) {
    const std::lock_guard<std::mutex> lock(log_mutex);
    if (capture) capture->emplace_back(line);
    if (!log_file) return;
    std::fwrite(line.data(), 1, line.size(), log_file);
    std::fwrite("\r\n", 1, 2, log_file);
    std::fflush(log_file);
}

void Log_Write_Values(std::string_view label, std::initializer_list<double> values) {
    std::string line(label);
    for (double v : values) {
        line += ' ';
        line += Format_Shortest(v);
    }
    Log_Write(line);
}

void Log_Label(std::string_view label, int mode) { Log_Write_Values(label, {static_cast<double>(mode)}); }

void Log_Capture(std::vector<std::string>* sink) {
    const std::lock_guard<std::mutex> lock(log_mutex);
    capture = sink;
}

std::string Write_Log_Dump(const std::string& stem, std::string_view text, std::string_view extension) {
    const std::string name = stem + "." + std::string(extension);
    const std::string& log = Log_Path();
    const std::size_t slash = log.rfind('/');
    if (slash == std::string::npos) {
        Log_Write(name + " not written: no log folder");
        return {};
    }
    // A name no file holds yet; a folder that cannot be looked into gives the first name, whose
    // write then fails and is logged.
    const std::string base = log.substr(0, slash + 1) + stem + "-" + std::to_string(::getpid()) + "-";
    std::string path;
    for (int n = 1;; ++n) {
        path = base + std::to_string(n) + "." + std::string(extension);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || n >= 100000) break;
    }
    if (!Write_File_Replacing(path, text)) {
        Log_Write(name + " not written: " + path);
        return {};
    }
    Log_Write(name + " " + path);
    return path;
}

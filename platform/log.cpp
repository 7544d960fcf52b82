#include "platform/log.h"

#include <cstdio>

#include "platform/number_text.h"

namespace {

std::FILE* log_file = nullptr;
std::string log_path;
std::vector<std::string>* capture = nullptr;

} // namespace

bool Log_Open(const std::string& folder) {
    Log_Close();
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += LOG_FILE_NAME;
    log_file = std::fopen(path.c_str(), "wb");
    if (!log_file) return false;
    log_path = path;
    return true;
}

void Log_Close() {
    if (log_file) std::fclose(log_file);
    log_file = nullptr;
    log_path.clear();
}

bool Log_Is_Open() { return log_file != nullptr; }

const std::string& Log_Path() { return log_path; }

void Log_Write(std::string_view line) {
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

void Log_Capture(std::vector<std::string>* sink) { capture = sink; }

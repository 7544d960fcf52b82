// The program log, kolvan.log: opened once at start in the temporary folder and kept open; any
// routine appends whole lines to it. Lines are written through at once so the log can be read
// while the program runs and survives a crash.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr const char* LOG_FILE_NAME = "kolvan.log";

// Opens (replacing) folder + name, "kolvan.log" unless a development tool names its own. Returns
// false when it cannot be created; the log then drops its lines. An open log is closed first.
bool Log_Open(const std::string& folder, const char* name = LOG_FILE_NAME);
void Log_Close();
bool Log_Is_Open();
// Full path of the open log, empty when none is open.
const std::string& Log_Path();

// Appends one line (the line end is added).
void Log_Write(std::string_view line);

// A label followed by numbers, separated by blanks, as the kernels write their counts.
void Log_Write_Values(std::string_view label, std::initializer_list<double> values);

// The line an initialiser writes: its label followed by the mode.
void Log_Label(std::string_view label, int mode);

// Writes a diagnostic dump into the log's folder (the program's private folder) under a name no file
// holds yet, <stem>-<process>-<n>.<extension>, whole or not at all, and logs "<stem>.<extension>
// <path>". A failed write, or no open log, is logged ("<stem>.<extension> not written: ...") and gives
// an empty path; it never stops the caller.
std::string Write_Log_Dump(const std::string& stem, std::string_view text,
                           std::string_view extension = "inp");

// Keeps a copy of every line written from now on in *sink (nullptr stops). For tests.
void Log_Capture(std::vector<std::string>* sink);

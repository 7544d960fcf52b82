// The facet count that admesh, the STL tool a user would check a file with (Debian package admesh,
// installed by scripts/install-deps), reads from an STL file the program wrote.
#pragma once

#include "tests/run_program.h"

#include <fstream>
#include <sstream>
#include <string>

constexpr const char* ADMESH_PROGRAM = "/usr/bin/admesh";

// The number of facets admesh read, or -1 when admesh is missing, refused the file or warned about
// it (a facet count that does not match the file's size); `report` holds what admesh printed.
// admesh needs at least 128 bytes after the first 84 to tell the file's form.
inline long long Admesh_Facets(const std::string& path, const std::string& report_path, std::string& report) {
    if (access(ADMESH_PROGRAM, X_OK) != 0) {
        report = "admesh is not installed (scripts/install-deps installs it)";
        return -1;
    }
    const int rc = Test_Run_Program({ADMESH_PROGRAM, path}, report_path);
    std::ifstream in(report_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    report = text.str();
    if (rc != 0 || report.find("Warning") != std::string::npos) return -1;
    const std::size_t at = report.find("Number of facets");
    if (at == std::string::npos) return -1;
    const std::size_t colon = report.find(':', at);
    if (colon == std::string::npos) return -1;
    return std::stoll(report.substr(colon + 1));
}

// A number of admesh's report: the first one after `label` and its colon (for the facet status rows
// the original file's column), or -1 when the report does not hold the label.
inline long long Admesh_Count(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    if (at == std::string::npos) return -1;
    const std::size_t colon = report.find(':', at);
    if (colon == std::string::npos) return -1;
    return std::stoll(report.substr(colon + 1));
}

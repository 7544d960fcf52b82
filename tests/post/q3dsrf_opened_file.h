// A 3-D result file written by the test writer and opened into a unit of the test's own, for tests
// that read through the reader's own functions. The files it wrote go when it goes.
#pragma once

#include "post/q3dsrf_file.h"
#include "q3dsrf_writer.h"

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

struct Q3D_Test_Opened_File {
    Q3DSRF_Unit Unit;
    std::vector<std::string> Paths;

    Q3D_Test_Opened_File() = default;
    Q3D_Test_Opened_File(const Q3D_Test_Opened_File&) = delete;
    Q3D_Test_Opened_File& operator=(const Q3D_Test_Opened_File&) = delete;
    ~Q3D_Test_Opened_File() {
        Q3DSRF_Close(Unit);
        std::error_code ignored;
        for (const std::string& p : Paths) std::filesystem::remove(p, ignored);
    }

    // Writes `file` under a temporary name made of `name` and opens it into Unit (closing the one
    // open before); false when either fails.
    bool Open(const std::string& name, const Q3D_Test_File& file) {
        std::string stem;
        for (const char c : name) stem += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("q3dsrf_opened_" + std::to_string(::getpid()) + "_" + stem + ".q3dsrf"))
                                     .string();
        Paths.push_back(path);
        if (!Q3D_Test_Write(path, file)) return false;
        Q3DSRF_Close(Unit);
        int error = 0;
        return Q3DSRF_Open(path, Unit, error) == 1;
    }
};

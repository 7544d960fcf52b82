// A fixture kept gzipped in testdata/ (a result file of records is mostly zeros), unpacked for a test
// into the temporary folder by the system's gzip.
#pragma once

#include "run_program.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

// The path of testdata/`name`.gz unpacked (a name of its own for this process), empty with a failure
// when it could not be unpacked. The caller removes the file.
inline std::string Testdata_Gunzip(const std::string& name) {
    const std::string packed = std::string(QUELM_TESTDATA) + "/" + name + ".gz";
    const std::filesystem::path path = std::filesystem::path(name);
    const std::string out =
        (std::filesystem::temp_directory_path() /
         (path.stem().string() + "_" + std::to_string(::getpid()) + path.extension().string()))
            .string();
    const int status = Test_Run_Program({"/bin/gzip", "-dc", packed}, out);
    std::error_code error;
    if (status != 0 || std::filesystem::file_size(out, error) == 0) {
        ADD_FAILURE() << "gzip -dc " << packed << " ended with " << status;
        std::filesystem::remove(out, error);
        return {};
    }
    return out;
}

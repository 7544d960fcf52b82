// What a file the program wrote is, whatever its name says, as readers we did not write see it
// (Pillow, ezdxf, Python's csv and HTML parser, a plain check of the STL forms): tests/file_kind.py.
#pragma once

#include "tests/run_program.h"

#include <fstream>
#include <sstream>
#include <string>

// The reader's one line ("STL-ASCII 4", "IMAGE BMP 40 20 1", "DXF 5 0" ...), or what went wrong.
inline std::string File_Kind(const std::string& path) {
    const std::string script = std::string(QUELM_TESTDATA) + "/../tests/file_kind.py";
    const std::string out = path + ".kind";
    const int rc = Test_Run_Program({"/usr/bin/python3", script, path}, out);
    std::ifstream in(out, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::remove(out.c_str());
    std::string line = text.str();
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return rc == 0 ? line : "failed (" + std::to_string(rc) + "): " + line;
}

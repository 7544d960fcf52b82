// Shared pieces of the STL file tests: fixtures, raw bytes and the two reading passes run directly
// (without the repair stages of the pipeline).
#pragma once

#include "files/stl_file.h"
#include "files/stl_read.h"
#include "files/stl_texts.h"
#include "mesh/stl_record.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Every test starts and ends with an empty STL record, its log lines captured in log_.
class STL_Record_Test : public ::testing::Test {
protected:
    void SetUp() override {
        STL_Clear(STL);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        STL_Clear(STL);
        STL.Join = 0;
    }
    std::vector<std::string> log_;
};

inline std::string STL_Fixture(const std::string& name) {
    return std::string(QUELM_TESTDATA) + "/stl/" + name;
}

// Detection, counting and reading of the bytes of a whole file into STL; the final row counter.
inline std::int32_t STL_Read_Passes(const std::string& bytes) {
    STL.Mode = STL_Detect_Mode(bytes);
    std::int32_t row = 0;
    if (STL.Mode == 1)
        STL_Count_Ascii(bytes, row);
    else
        STL_Count_Binary(bytes, row);
    if (row < 0) return row;
    row = 0;
    if (STL.Mode == 1)
        STL_Read_Ascii(bytes, row);
    else
        STL_Read_Binary(bytes, row);
    return row;
}

// Little-endian pieces of a binary file.
inline std::string STL_U32(std::uint32_t u) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return s;
}
inline std::string STL_F32(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    return STL_U32(u);
}
// One 50-byte facet record with a zero normal and a zero attribute.
inline std::string STL_Facet(const float (&c)[9]) {
    std::string s = STL_F32(0) + STL_F32(0) + STL_F32(0);
    for (float v : c) s += STL_F32(v);
    return s + std::string(2, '\0');
}

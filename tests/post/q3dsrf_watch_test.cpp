// The entry of the 3-D result file by mode letter and the watch that follows a solver still writing
// the file, on a file whose content the watch does not read (its refresh finds no step there).
#include "post/q3dsrf_entry.h"

#include "files/result_file_access.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string Q3DSRF_Watch_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_watch_" + std::to_string(::getpid()) + "_" + name + ".q3dsrf"))
        .string();
}

// A file of a few bytes (no directory in it).
std::string Q3DSRF_Watch_Test_File(const std::string& name) {
    const std::string path = Q3DSRF_Watch_Test_Path(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    std::fputs("not yet", f);
    std::fclose(f);
    return path;
}

void Q3DSRF_Watch_Test_Reset(const std::string& path) {
    CUT_Reset(CUT);
    ISO_Reset(ISO);
    PST_Reset(PST);
    PST.File.Set(path);
    PST.File_Watch_Tick = 0;
}

} // namespace

// Polls are at least half a second apart by the unsigned difference of the tenths, so a counter that
// wraps (at 2^32, or from the largest positive 32-bit value to the smallest negative) keeps polling.
TEST(Q3DSRF_Watch_Step, PollsHalfASecondApartAcrossAWrap) {
    struct Case {
        const char* Name;
        std::uint32_t Last, Now;
        bool Polled;
    };
    const Case cases[] = {
        {"first poll", 0, 100, true},
        {"300 ms later", 100, 103, false},
        {"500 ms later", 100, 105, true},
        {"across 2^32, 500 ms", 0xFFFFFFFEu, 3, true},
        {"across 2^32, 300 ms", 0xFFFFFFFEu, 1, false},
        {"across the sign, 500 ms", 0x7FFFFFFEu, 0x80000003u, true},
        {"across the sign, 300 ms", 0x7FFFFFFEu, 0x80000001u, false},
    };
    const std::string path = Q3DSRF_Watch_Test_File("poll");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3DSRF_Watch_Test_Reset(path);
        PST.File_Watch_Tick = static_cast<std::int32_t>(c.Last);
        PST.File_Time = Result_File_Write_Time(path); // nothing changed since the last refresh
        Q3DSRF_Watch_Step(path, c.Now);
        EXPECT_EQ(static_cast<std::uint32_t>(PST.File_Watch_Tick), c.Polled ? c.Now : c.Last);
        EXPECT_EQ(PST.File_Loaded, 0); // nothing to refresh
    }
    // Two calls 300 ms apart through the entry poll once.
    Q3DSRF_Watch_Test_Reset(path);
    PST.File_Time = Result_File_Write_Time(path);
    PST.File_Watch_Tick = static_cast<std::int32_t>(Result_Watch_Tick() - 10);
    Read_QUELM3D_Q3DSRF(path, "U");
    const std::int32_t first = PST.File_Watch_Tick;
    PST.File_Watch_Tick = first; // as if the second call came 300 ms after the first
    Q3DSRF_Watch_Step(path, static_cast<std::uint32_t>(first) + 3);
    EXPECT_EQ(PST.File_Watch_Tick, first);
    std::filesystem::remove(path);
}

// The watch refreshes when the write time changed, or when it did not but the last refresh found
// another step count than the one before; after a refresh the shown variable asks for a full read,
// and a refresh that found no step leaves the kept time 0 so that the next poll tries again.
TEST(Q3DSRF_Watch_Step, RefreshesOnAChangedTimeOrStepCount) {
    struct Case {
        const char* Name;
        bool Same_Time;
        std::int32_t Previous, Count;
        bool Refreshed;
    };
    const Case cases[] = {
        {"nothing changed", true, 3, 3, false},
        {"time unchanged, other step count", true, 2, 3, true},
        {"time changed", false, 3, 3, true},
    };
    const std::string path = Q3DSRF_Watch_Test_File("refresh");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Q3DSRF_Watch_Test_Reset(path);
        const PST_File_Time w = Result_File_Write_Time(path);
        ASSERT_NE(w, 0u);
        PST.File_Time = c.Same_Time ? w : w - 1;
        PST.Step.nStep_Previous = c.Previous;
        PST.Step.nStep = c.Count;
        PST.Step.Current = c.Count;
        PST.Variable = Model_Word(61, 117);
        Q3DSRF_Watch_Step(path, 1000);
        EXPECT_EQ(PST.File_Loaded, c.Refreshed ? 1 : 0);
        if (c.Refreshed) {
            EXPECT_EQ(PST.Step.nStep, 0); // no step in the file
            EXPECT_EQ(PST.Variable, Model_Word(-61, 117));
            EXPECT_EQ(PST.File_Time, 0u);
        } else {
            EXPECT_EQ(PST.Variable, Model_Word(61, 117));
            EXPECT_EQ(PST.Step.nStep, c.Count);
        }
    }
    std::filesystem::remove(path);
}

// Paths shorter than 8 characters are ignored in every mode; "W" and unknown letters do nothing and
// show no wait cursor; mode 0 keeps the write time, 0 for a missing file.
TEST(Read_QUELM3D_Q3DSRF, ModesAndShortPaths) {
    const std::string path = Q3DSRF_Watch_Test_File("modes");
    Q3DSRF_Watch_Test_Reset(path);
    Scoped_Hook_Recorder hooks;
    PST.File_Time = 5;
    PST.File_Watch_Tick = 0;
    Q3DSRF_Keep_File_Time("a.q3dsr", 0);
    Q3DSRF_Watch_File_Time("a.q3dsr", 1);
    Read_QUELM3D_Q3DSRF("a.q3dsr", "U");
    EXPECT_EQ(PST.File_Time, 5u);
    EXPECT_EQ(PST.File_Watch_Tick, 0);

    for (const char* mode : {"W", "X", "", "w"}) {
        SCOPED_TRACE(mode);
        Read_QUELM3D_Q3DSRF(path, mode);
        EXPECT_TRUE(hooks.Wait_Cursor_Calls.empty());
        EXPECT_EQ(PST.File_Watch_Tick, 0);
        EXPECT_EQ(PST.File_Time, 5u);
    }
    // The mode letter is compared with blank padding.
    Q3DSRF_Keep_File_Time(path + std::string(3, ' '), 0);
    EXPECT_EQ(PST.File_Time, Result_File_Write_Time(path));
    Read_QUELM3D_Q3DSRF(path, "R ");
    EXPECT_EQ(hooks.Wait_Cursor_Calls, (std::vector<bool>{true, false}));

    Q3DSRF_Keep_File_Time(Q3DSRF_Watch_Test_Path("missing"), 0);
    EXPECT_EQ(PST.File_Time, 0u);
    std::filesystem::remove(path);
}

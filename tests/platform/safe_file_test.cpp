#include "platform/safe_file.h"
#include "tests/platform/failing_replace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A replace that fails at any step reports its errno (a failed close as such), keeps the old file
// and leaves nothing else in the folder; the next replace, without the failure, goes through.
TEST(Replacing_File, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoTemporary) {
    const fs::path folder = fs::temp_directory_path() / ("safe_file_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "kept.txt").string();
    std::ofstream(path, std::ios::binary) << "old\r\n";
    const struct {
        Replace_Step Step;
        int Error;
        bool At_Open, At_Close;
    } cases[] = {
        {Replace_Step::Open, EACCES, true, false},   {Replace_Step::Write, ENOSPC, false, false},
        {Replace_Step::Flush, EIO, false, false},    {Replace_Step::Close, EDQUOT, false, true},
        {Replace_Step::Rename, EXDEV, false, false},
    };
    const std::string text(10000, 'n');
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Step));
        {
            Failing_Replace fail(c.Step, c.Error);
            Replacing_File file(path);
            EXPECT_EQ(file.Open_Error(), c.At_Open ? c.Error : 0);
            bool at_close = true;
            EXPECT_EQ(file.Commit(text, at_close), c.Error);
            EXPECT_EQ(at_close, c.At_Close);
            EXPECT_FALSE(Write_File_Replacing(path, text));
        }
        EXPECT_EQ(Read(path), "old\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
    EXPECT_TRUE(Write_File_Replacing(path, text));
    EXPECT_EQ(Read(path), text);
    fs::remove_all(folder);
}

// A text written in pieces lands whole at Commit, the old file staying until then; a write that
// fails at any piece (here the second) is reported again by Commit, which keeps the old file.
TEST(Replacing_File, PiecesWrittenAheadLandWholeOrNotAtAll) {
    const fs::path folder = fs::temp_directory_path() / ("safe_file_chunks_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "table.txt").string();
    std::ofstream(path, std::ios::binary) << "old\r\n";
    {
        Replacing_File file(path);
        EXPECT_EQ(file.Write("first\r\n"), 0);
        {
            Failing_Replace fail(Replace_Step::Write, ENOSPC);
            EXPECT_EQ(file.Write(std::string(1000, 's')), ENOSPC);
        }
        EXPECT_EQ(file.Write("third\r\n"), ENOSPC);
        bool at_close = true;
        EXPECT_EQ(file.Commit("last\r\n", at_close), ENOSPC);
        EXPECT_FALSE(at_close);
    }
    EXPECT_EQ(Read(path), "old\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    {
        Replacing_File file(path);
        EXPECT_EQ(file.Write("first\r\n"), 0);
        EXPECT_EQ(file.Write("second\r\n"), 0);
        EXPECT_EQ(Read(path), "old\r\n");
        bool at_close = true;
        EXPECT_EQ(file.Commit("last\r\n", at_close), 0);
    }
    EXPECT_EQ(Read(path), "first\r\nsecond\r\nlast\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    fs::remove_all(folder);
}

} // namespace

#include "platform/folders.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/safe_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A private folder below the test's temporary folder, removed afterwards.
class Scratch_Folder {
public:
    Scratch_Folder() {
        char pattern[] = "/tmp/quelm_test_XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? std::string(made) + "/" : std::string();
    }
    ~Scratch_Folder() {
        if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

Env_Lookup Fake_Env(const std::map<std::string, std::string>& vars) {
    return [vars](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

} // namespace

TEST(Temp_Folder, FollowsTheFallBackChain) {
    Scratch_Folder scratch;
    std::string a = scratch.Path() + "a";
    std::string b = scratch.Path() + "b";
    ASSERT_TRUE(Make_Folders(a));
    ASSERT_TRUE(Make_Folders(b));

    EXPECT_EQ(Choose_Temp_Folder(Fake_Env({{"TMPDIR", a}}), "/prog/"), a + "/");
    // A TMPDIR that does not exist is passed over for /tmp.
    EXPECT_EQ(Choose_Temp_Folder(Fake_Env({{"TMPDIR", scratch.Path() + "missing"}}), "/prog/"), "/tmp/");
    EXPECT_EQ(Choose_Temp_Folder(Fake_Env({}), "/prog/"), "/tmp/");
}

TEST(App_Data_Folder, UsesXdgConfigHomeElseHomeConfig) {
    EXPECT_EQ(Choose_App_Data_Folder(Fake_Env({{"XDG_CONFIG_HOME", "/x/cfg"}, {"HOME", "/home/u"}})),
              "/x/cfg/");
    EXPECT_EQ(Choose_App_Data_Folder(Fake_Env({{"HOME", "/home/u"}})), "/home/u/.config/");
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    EXPECT_EQ(Choose_App_Data_Folder(Fake_Env({{"XDG_CONFIG_HOME", "cfg"}, {"HOME", "/home/u"}})),
              "/home/u/.config/");
}

TEST(Executable_Folder, IsTheFolderOfThisTest) {
    std::string folder = Executable_Folder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(::access((folder + "test_platform").c_str(), X_OK), 0) << folder;
}

// The program's file replaced while it runs: the link's " (deleted)" is not part of the path that
// starts it again; a file that is really named so keeps its name, and other paths stay as they are.
TEST(Executable_Path, AReplacedProgramKeepsThePathItWasStartedFrom) {
    Scratch_Folder scratch;
    const std::string program = scratch.Path() + "QUELM_2014_SP0";
    std::ofstream(program) << "new";
    EXPECT_EQ(Program_Path_Of_Link(program + " (deleted)"), program);
    EXPECT_EQ(Program_Path_Of_Link(scratch.Path() + "gone (deleted)"), scratch.Path() + "gone");
    std::ofstream(scratch.Path() + "odd (deleted)") << "x";
    EXPECT_EQ(Program_Path_Of_Link(scratch.Path() + "odd (deleted)"), scratch.Path() + "odd (deleted)");
    EXPECT_EQ(Program_Path_Of_Link(program), program);
    EXPECT_EQ(Program_Path_Of_Link(" (deleted)"), " (deleted)");
    EXPECT_EQ(Executable_Path(), Executable_Folder() + "test_platform");
}

TEST(Make_Folders, CreatesNestedFoldersAndFailsOnAFile) {
    Scratch_Folder scratch;
    EXPECT_TRUE(Make_Folders(scratch.Path() + "x/y/z"));
    EXPECT_TRUE(Is_Writable_Folder(scratch.Path() + "x/y/z"));
    std::ofstream(scratch.Path() + "file") << "x";
    EXPECT_FALSE(Make_Folders(scratch.Path() + "file/sub"));
}

TEST(Program_Log, ReplacesTheOldLogAndWritesCrLfLines) {
    Scratch_Folder scratch;
    std::ofstream(scratch.Path() + "kolvan.log") << "old contents\n";
    ASSERT_TRUE(Log_Open(scratch.Path()));
    EXPECT_EQ(Log_Path(), scratch.Path() + "kolvan.log");
    Log_Write("CreateLogFileDir " + Log_Path());
    Log_Write_Values(" nFace", {12, 0.5});
    // Written through: readable before the log is closed.
    std::ifstream in(scratch.Path() + "kolvan.log", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "CreateLogFileDir " + Log_Path() + "\r\n nFace 12 0.5\r\n");
    Log_Close();
    EXPECT_FALSE(Log_Is_Open());
    Log_Write("dropped");
}

// A stop inside a parallel step writes its line from a worker thread while others may write theirs.
TEST(Program_Log, LinesFromSeveralThreadsComeWhole) {
    Scratch_Folder scratch;
    ASSERT_TRUE(Log_Open(scratch.Path()));
    std::vector<std::string> captured;
    Log_Capture(&captured);
    constexpr int THREADS = 8, LINES = 400;
    std::vector<std::thread> writers;
    for (int t = 0; t < THREADS; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < LINES; ++i)
                Log_Write("thread " + std::to_string(t) + " line " + std::to_string(i) + " of the stop");
        });
    for (std::thread& w : writers) w.join();
    Log_Capture(nullptr);
    Log_Close();
    std::ifstream in(scratch.Path() + "kolvan.log", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Every line once, ended by its own CR LF, and each thread's in its order.
    std::vector<int> next(THREADS, 0);
    std::istringstream lines(text.str());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r') << line;
        line.pop_back();
        int t = -1, i = -1;
        char tail[32] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d of the %31s", &t, &i, tail), 3) << line;
        ASSERT_TRUE(t >= 0 && t < THREADS) << line;
        EXPECT_EQ(i, next[t]++) << line;
        EXPECT_STREQ(tail, "stop") << line;
    }
    EXPECT_EQ(count, THREADS * LINES);
    EXPECT_EQ(captured.size(), static_cast<std::size_t>(THREADS * LINES));
}

TEST(Program_Log, ReportsAFolderItCannotWriteTo) {
    EXPECT_FALSE(Log_Open("/nonexistent-folder-for-test/"));
    EXPECT_FALSE(Log_Is_Open());
}

TEST(Number_Text, RoundTripsAndIgnoresLocale) {
    for (double v : {0.1, 12.0, -3.25e-7, 1.7976931348623157e308, 4.5341508325691393e-13}) {
        auto back = Parse_Double(Format_Shortest(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, v);
    }
    EXPECT_EQ(Format_Shortest(12.0), "12");
    EXPECT_EQ(Parse_Double(" 1.5D+02 ").value(), 150.0);
    EXPECT_EQ(Parse_Double("+2").value(), 2.0);
    EXPECT_FALSE(Parse_Double("1,5").has_value());
    EXPECT_FALSE(Parse_Double("").has_value());
    EXPECT_FALSE(Parse_Double("1.5x").has_value());
    EXPECT_EQ(Parse_Integer(" -42 ").value(), -42);
    EXPECT_FALSE(Parse_Integer("4.2").has_value());
}

TEST(Write_File_Replacing, ReplacesWholeOrLeavesTheOldFile) {
    Scratch_Folder scratch;
    std::string path = scratch.Path() + "out.txt";
    std::ofstream(path) << "old";
    ASSERT_TRUE(Write_File_Replacing(path, "new\r\ntext"));
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "new\r\ntext");

    // A folder that does not exist: failure reported, nothing written.
    EXPECT_FALSE(Write_File_Replacing(scratch.Path() + "missing/out.txt", "x"));
    // A target that is a folder cannot be replaced; the folder stays and no temporary is left.
    ASSERT_TRUE(Make_Folders(scratch.Path() + "dir"));
    EXPECT_FALSE(Write_File_Replacing(scratch.Path() + "dir", "x"));
    int entries = 0;
    for (const char* name : {"out.txt", "dir"})
        entries += ::access((scratch.Path() + name).c_str(), F_OK) == 0;
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(std::system(("test $(ls -A '" + scratch.Path() + "' | wc -l) -eq 2").c_str()), 0);
}

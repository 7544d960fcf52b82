/*
 * The tests drive the recent-files list through adding, pruning, writing at exit and reading at
 * start. The list lives in one row of the global File_Names table, so the fixture empties it
 * before and after each test, and it points XDG_CONFIG_HOME at a scratch folder so that the list
 * file lands there. Tests create real files with Touch, pass the name and folder to
 * Recent_File_Add and then look at the table entries directly. Files have to exist when they are
 * added, because an update drops entries whose file is gone.
 */
#include "model/shell/recent_files.h"

#include "model/shell/file_names.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Returns a pointer into the global table, not a copy, so the tests see changes as soon as the
// code under test makes them. Valid indices run from 0 to FILE_NAME_ENTRIES - 1.
File_Name_Entry* Recent_Files_List() { return File_Names.Table[FILE_NAME_TABLE_RECENT]; }

void Clear() {
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) File_Name_Entry_Clear(Recent_Files_List()[k]);
}

// An entry counts as used when its Flag is non-zero; each comparison adds 0 or 1.
int Used() {
    int n = 0;
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k) n += Recent_Files_List()[k].Flag != 0;
    return n;
}

// A scratch folder with real files (the list drops files that do not exist) and a settings folder
// of its own.
class Recent_Files : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the six X characters, so the pattern must be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/quelm_recent_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        // The folder strings end in a slash because names are appended to them directly, here and
        // in the tests.
        root_ = std::string(pattern) + "/";
        work_ = root_ + "Work/";
        fs::create_directories(work_);
        // The old value is copied into a string before setenv runs, since the pointer from getenv
        // may not outlive a change to the variable. had_config_ tells an unset variable from one
        // set to an empty text.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        had_config_ = old != nullptr;
        if (old) old_config_ = old;
        ::setenv("XDG_CONFIG_HOME", (root_ + "config").c_str(), 1);
        Clear();
    }
    void TearDown() override {
        Clear();
        // A variable that was not set before is removed again; setting it to an empty text would
        // leave the process in a different state than it started in.
        if (had_config_)
            ::setenv("XDG_CONFIG_HOME", old_config_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(root_);
    }
    // Creates a one-byte file and hands back the bare name, so the call can stand inside the
    // argument list of Recent_File_Add. The temporary stream closes at the end of its statement,
    // so the file is on disk before the name is returned.
    std::string Touch(const std::string& name) {
        std::ofstream(work_ + name) << "x";
        return name;
    }
    std::string List_File() const { return root_ + "config/TOVK/QUELM_2014/recent_file_list.txt"; }
    // Binary mode keeps the CR LF line ends that the written list is compared with. A file that
    // cannot be opened reads as an empty text.
    std::string Read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string root_;
    std::string work_;
    std::string old_config_;
    bool had_config_ = false;
};

TEST_F(Recent_Files, NewestFirstListedFilesKeepTheirPlaceAndTheOldestFallsOff) {
    Recent_File_Add(Touch("A.q2dprj"), work_);
    Recent_File_Add(Touch("b.q3dprj"), work_);
    Recent_File_Add(Touch("a.q2dprj"), work_); // paths keep their case: another file
    EXPECT_EQ(Recent_Files_List()[0].Name.View(), "a.q2dprj");
    EXPECT_EQ(Recent_Files_List()[1].Name.View(), "b.q3dprj");
    EXPECT_EQ(Recent_Files_List()[2].Name.View(), "A.q2dprj");
    EXPECT_EQ(Recent_Files_List()[2].Folder.View(), work_);
    EXPECT_EQ(Recent_Files_List()[2].Flag, 1);

    // Adding a listed path again does not move it to the front: A.q2dprj stays at index 2 and the
    // count stays 3.
    Recent_File_Add("A.q2dprj", work_); // already listed: stays where it is
    EXPECT_EQ(Recent_Files_List()[0].Name.View(), "a.q2dprj");
    EXPECT_EQ(Recent_Files_List()[2].Name.View(), "A.q2dprj");
    EXPECT_EQ(Used(), 3);

    Recent_File_Add("", work_);
    EXPECT_EQ(Used(), 3);

    // As many new files as the list has places push out the three older ones. The last one added
    // ends at index 0, and f0.stl, the first of the loop, in the last place.
    for (int k = 0; k < FILE_NAME_ENTRIES; ++k)
        Recent_File_Add(Touch("f" + std::to_string(k) + ".stl"), work_);
    EXPECT_EQ(Used(), FILE_NAME_ENTRIES);
    EXPECT_EQ(Recent_Files_List()[0].Name.View(), "f" + std::to_string(FILE_NAME_ENTRIES - 1) + ".stl");
    EXPECT_EQ(Recent_Files_List()[FILE_NAME_ENTRIES - 1].Name.View(), "f0.stl");
}

TEST_F(Recent_Files, FilesThatNoLongerExistAreDroppedAtTheNextUpdate) {
    Recent_File_Add(Touch("one.q3dprj"), work_);
    Recent_File_Add(Touch("two.q3dprj"), work_);
    Recent_File_Add(Touch("three.q3dprj"), work_);
    // Removing the file does not touch the list by itself; the next Recent_File_Add prunes it.
    // Four files were added and one dropped, which leaves 3.
    fs::remove(work_ + "two.q3dprj");
    Recent_File_Add(Touch("four.q3dprj"), work_);
    ASSERT_EQ(Used(), 3);
    // The menus list the paths of what still exists, the most recent first.
    fs::remove(work_ + "three.q3dprj");
    // Building the paths skips three.q3dprj while its file is missing but leaves its entry in the
    // table. Once the file is back, the entry is still found at index 1.
    EXPECT_EQ(Recent_File_Paths(), (std::vector<std::string>{work_ + "four.q3dprj", work_ + "one.q3dprj"}));
    Touch("three.q3dprj");
    EXPECT_EQ(Recent_Files_List()[0].Name.View(), "four.q3dprj");
    EXPECT_EQ(Recent_Files_List()[1].Name.View(), "three.q3dprj");
    EXPECT_EQ(Recent_Files_List()[2].Name.View(), "one.q3dprj");
    // A name too long for an entry is not stored cut.
    Recent_File_Add(std::string(300, 'n'), work_);
    EXPECT_EQ(Used(), 3);
}

TEST_F(Recent_Files, WrittenAtTheEndAndReadBackAtTheNextStartKeepingCase) {
    Recent_File_Add(Touch("Old.q2dprj"), work_);
    Recent_File_Add(Touch("Gone.stl"), work_);
    Recent_File_Add(Touch("New Case.q3dprj"), work_);
    // The file goes after its entry was made, so the writer itself has to leave it out. What
    // remains is written newest first, one full path to a line.
    fs::remove(work_ + "Gone.stl");
    Write_Recent_File_List(root_);
    EXPECT_EQ(Read(List_File()), work_ + "New Case.q3dprj\r\n" + work_ + "Old.q2dprj\r\n");

    std::vector<std::string> log;
    Log_Capture(&log);
    // This entry is in memory but not in the written file. Reading replaces the list instead of
    // adding to it, so 2 entries remain and not 3.
    Recent_File_Add(Touch("stray.stl"), work_);
    OpenRecentFileList(root_);
    Log_Capture(nullptr);
    ASSERT_EQ(log.size(), 1u);
    // The logged line ends with the length of the path in characters, not the size of the file.
    EXPECT_EQ(log[0], "OpenRecentFileList " + List_File() + " " + std::to_string(List_File().size()));
    ASSERT_EQ(Used(), 2);
    EXPECT_EQ(Recent_Files_List()[0].Name.View(), "New Case.q3dprj");
    EXPECT_EQ(Recent_Files_List()[0].Folder.View(), work_);
    EXPECT_EQ(Recent_Files_List()[1].Name.View(), "Old.q2dprj");
}

TEST_F(Recent_Files, ReadingTakesAtMostThirtyLinesAndSkipsMissingFiles) {
    fs::create_directories(root_ + "config/TOVK/QUELM_2014");
    std::ofstream out(List_File(), std::ios::binary);
    for (int k = 0; k < 35; ++k) {
        const std::string name = "m" + std::to_string(k) + ".stl";
        if (k % 8 != 3) Touch(name); // lines 3, 11, 19 and 27 name missing files
        // Odd lines end in two spaces and a bare LF, even ones in CR LF; both endings must be
        // trimmed or the paths would name no file.
        out << work_ << name << (k % 2 ? "  \n" : "\r\n");
    }
    // Closing flushes the lines to disk before the reader opens the file.
    out.close();
    OpenRecentFileList(root_);
    EXPECT_EQ(Used(), 26);
    EXPECT_EQ(Recent_Files_List()[0].Name.View(), "m0.stl");
    EXPECT_EQ(Recent_Files_List()[3].Name.View(), "m4.stl");
    EXPECT_EQ(Recent_Files_List()[25].Name.View(), "m29.stl");
}

TEST_F(Recent_Files, NoFileGivesAnEmptyListAndNoSettingsFolderMeansTheProgramFolder) {
    Recent_File_Add(Touch("kept.stl"), work_);
    OpenRecentFileList(root_);
    EXPECT_EQ(Used(), 0);

    auto env = [](const char* values) {
        return [values](const char* name) -> const char* {
            std::string_view v = values;
            if (std::string_view(name) == "XDG_CONFIG_HOME") return v == "xdg" ? "/x/cfg/" : nullptr;
            if (std::string_view(name) == "HOME") return v == "none" ? nullptr : "/home/u";
            return nullptr;
        };
    };
    bool in_settings = false;
    EXPECT_EQ(Recent_File_List_Path(env("xdg"), "/opt/q/", in_settings),
              "/x/cfg/TOVK/QUELM_2014/recent_file_list.txt");
    EXPECT_TRUE(in_settings);
    EXPECT_EQ(Recent_File_List_Path(env("home"), "/opt/q/", in_settings),
              "/home/u/.config/TOVK/QUELM_2014/recent_file_list.txt");
    EXPECT_EQ(Recent_File_List_Path(env("none"), "/opt/q/", in_settings), "/opt/q/recent_file_list.txt");
    EXPECT_FALSE(in_settings);
}

} // namespace

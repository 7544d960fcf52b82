// Which names and folder texts may become parts of a path, and the folders and temporary files that
// never leave the folder they are made in.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "netclient/net_files.h"
#include "tests/netclient/net_unit_support.h"

namespace {

// Checks the library's path rules first on plain texts, then on real folders with symbolic links
// planted in them. The folder tests pair a scratch folder with a second one outside it, let links
// lead from one to the other, and end by comparing the full tree, so that a stray file or folder
// shows up as well as a missing one. Slurp gives back a file's bytes, or an empty string if it
// cannot be opened.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The limit lies between 255 and 256 bytes. Dots are refused only as the whole name, so "..a"
// passes, and bytes above 0x7F pass while control characters and 0x7F do not. The literal "a\x01"
// is split before "b" because b is a hex digit and would otherwise become part of the escape.
TEST(Net_Paths, NamesFromTheServer) {
    const struct {
        std::string name;
        bool safe;
    } names[] = {
        {"a.dat", true},
        {"run 7.htm", true},
        {"..a", true},
        {"Project.isp", true},
        {"케이스.dat", true},
        {std::string(255, 'n'), true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"/etc/x", false},
        {"a/b", false},
        {"a\\b", false},
        {"..\\x", false},
        {"a\x01"
         "b",
         false},
        {"tab\there", false},
        {"del\x7f", false},
        {"line\nend", false},
        {std::string(256, 'n'), false},
    };
    for (const auto& n : names) EXPECT_EQ(Net_Is_Safe_Name(n.name), n.safe) << n.name;
}

// A sound text comes back with backslashes turned into '/' and doubled separators merged, while a
// trailing separator is neither added nor dropped: "a//b/" gives "a/b/" and "Input" stays "Input".
// A leading separator, or a part that is "." or "..", refuses the whole text.
TEST(Net_Paths, FolderTextsOfTheSettings) {
    const struct {
        const char* text;
        bool sound;
        const char* relative;
    } texts[] = {
        {"Input\\", true, "Input/"}, {"Input", true, "Input"}, {"a/b/", true, "a/b/"},
        {"a\\b\\", true, "a/b/"},    {"", true, ""},           {"!.tes!", true, "!.tes!"},
        {"a//b/", true, "a/b/"},     {"../x/", false, ""},     {"..\\", false, ""},
        {"a/../b/", false, ""},      {"/etc/", false, ""},     {"\\etc\\", false, ""},
        {"./", false, ""},           {"a\x02/", false, ""},    {"..", false, ""},
    };
    for (const auto& t : texts) {
        std::string relative = "unset";
        EXPECT_EQ(Net_Folder_Text(t.text, relative), t.sound) << t.text;
        // For a refused text the output is not compared, so the empty strings in those rows are
        // mere fillers.
        if (t.sound) {
            EXPECT_EQ(relative, t.relative) << t.text;
        }
    }
}

TEST(Net_Paths, PartsOfAPath) {
    EXPECT_EQ(Net_Folder_Of("/a/b/c.dat"), "/a/b/");
    EXPECT_EQ(Net_Folder_Of("c.dat"), "");
    EXPECT_EQ(Net_Name_Of("/a/b/c.dat"), "c.dat");
    EXPECT_EQ(Net_Extension("a.DAT"), ".DAT");
    // The extension runs from the last dot and includes it; a name without a dot comes back whole,
    // and case is kept.
    EXPECT_EQ(Net_Extension("x.tar.gz"), ".gz");
    EXPECT_EQ(Net_Extension("README"), "README");
    EXPECT_EQ(Net_Lower("A.DaT"), "a.dat");
}

TEST(Net_Paths, FoldersAreMadeOnlyThroughRealFolders) {
    Scratch_Folder scratch;
    Scratch_Folder outside;
    ASSERT_EQ(::symlink(outside.path.c_str(), (scratch.path + "link").c_str()), 0);
    ASSERT_EQ(::symlink(outside.path.c_str(), (scratch.path + "case2").c_str()), 0);
    { std::ofstream(scratch.path + "plain") << "x"; }
    // Everything below is made relative to this open folder, not by looking its path up again.
    const Net_Folder base = Net_Open_Folder(scratch.path);
    ASSERT_TRUE(base.Is_Open());
    const struct {
        const char* relative;
        Net_Folder_Status status;
    } cases[] = {
        {"case/Input/", Net_Folder_Status::Made},
        {"case/Input/", Net_Folder_Status::Made}, // existing ones are fine
        {"case//Pics", Net_Folder_Status::Made},
        {"", Net_Folder_Status::Made},            // the base itself
        {"link/x/", Net_Folder_Status::Refused},  // a link on the way
        {"case2", Net_Folder_Status::Refused},    // a link as the last part
        {"plain/x/", Net_Folder_Status::Refused}, // a file on the way
        {"plain", Net_Folder_Status::Refused},
        {"a/../../x/", Net_Folder_Status::Refused},
    };
    for (const auto& c : cases) {
        // A fresh object for each row, so an open result can only come from this call; it must be
        // open exactly when the status is Made.
        Net_Folder made;
        EXPECT_EQ(Net_Make_Folders_At(base, c.relative, made), c.status) << c.relative;
        EXPECT_EQ(made.Is_Open(), c.status == Net_Folder_Status::Made) << c.relative;
    }
    // What is made in a held folder stays there when a link takes the folder's place afterwards.
    Net_Folder input;
    ASSERT_EQ(Net_Make_Folders_At(base, "case/Input", input), Net_Folder_Status::Made);
    // The folder held by `input` moves to "moved" and a link to the outside takes its old name. A
    // file written by path would now land outside; one written through the held folder ends up in
    // moved/Input.
    ASSERT_EQ(::rename((scratch.path + "case").c_str(), (scratch.path + "moved").c_str()), 0);
    ASSERT_EQ(::symlink(outside.path.c_str(), (scratch.path + "case").c_str()), 0);
    {
        Net_Temp_File file(input);
        ASSERT_TRUE(file.Write("kept", 4));
        // With a held folder Commit takes a bare name; the files opened by path in the next test
        // are committed with a full path.
        ASSERT_TRUE(file.Commit("a.dat"));
    }
    EXPECT_TRUE(Net_Exists_At(base, "moved/Input/a.dat"));
    EXPECT_FALSE(Net_Exists_At(base, "case/Input")); // never through the link
    EXPECT_TRUE(Net_Exists_At(base, "case"));        // the link itself is something
    EXPECT_TRUE(outside.Tree().empty());
    // No "a/" is listed, so "a/../../x/" was refused before its first part was made. Links show
    // without a slash because Tree does not count them as folders.
    EXPECT_EQ(scratch.Tree(), (std::vector<std::string>{"case", "case2", "link", "moved/", "moved/Input/",
                                                        "moved/Input/a.dat", "moved/Pics/", "plain"}));
}

TEST(Net_Paths, ATemporaryFileIsRenamedWholeOrLeavesNothing) {
    Scratch_Folder scratch;
    {
        Net_Temp_File file(scratch.path);
        ASSERT_TRUE(file.Is_Open());
        std::string big(3 << 20, 'b'); // more than the write buffer holds
        ASSERT_TRUE(file.Write("head", 4));
        ASSERT_TRUE(file.Write(big.data(), big.size()));
        ASSERT_TRUE(file.Commit(scratch.path + "done.dat"));
    }
    // 3 MiB plus the 4 bytes of "head" is 3145732, so both the buffered and the large write
    // arrived.
    EXPECT_EQ(Slurp(scratch.path + "done.dat").size(), (3u << 20) + 4);
    {
        // Goes out of scope without a Commit; the tree at the end of the test shows that its
        // temporary file was removed.
        Net_Temp_File file(scratch.path);
        ASSERT_TRUE(file.Write("part", 4));
    }
    // A link in the target's place is replaced, and what it pointed to is left alone.
    Scratch_Folder outside;
    { std::ofstream(outside.path + "victim") << "kept"; }
    ASSERT_EQ(::symlink((outside.path + "victim").c_str(), (scratch.path + "target").c_str()), 0);
    {
        Net_Temp_File file(scratch.path);
        ASSERT_TRUE(file.Write("new", 3));
        ASSERT_TRUE(file.Commit(scratch.path + "target"));
    }
    EXPECT_EQ(Slurp(outside.path + "victim"), "kept");
    EXPECT_EQ(Slurp(scratch.path + "target"), "new");
    EXPECT_EQ(scratch.Tree(), (std::vector<std::string>{"done.dat", "target"}));
    // A folder that does not exist gives no file.
    Net_Temp_File none(scratch.path + "missing/");
    EXPECT_FALSE(none.Is_Open());
    // Committing a file that did not open must report failure and not assume a valid descriptor.
    EXPECT_FALSE(none.Commit(scratch.path + "x"));
}

} // namespace

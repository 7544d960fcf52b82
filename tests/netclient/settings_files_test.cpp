// The library's settings files: what a fresh folder gets, how each file is read, and which server
// files are refused.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "netclient/net_settings.h"
#include "tests/netclient/net_unit_support.h"

namespace {

// Runs LoadSettings, Read_Server_File and SplitSettingList against real files in a scratch folder
// and compares both the parsed values and the bytes and modes on disk. LoadSettings fills in
// missing files and then reads them, so the tests either start from an empty place or plant a file
// with Write_All first and check afterwards that it was kept. Read_All returns an empty string for
// a file that cannot be opened, which is why sizes are checked as well.
std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write_All(const std::string& path, const std::string& bytes, mode_t mode = 0600) {
    ::unlink(path.c_str());
    // The old file is unlinked first because open applies a mode only when it creates the file.
    // The umask may still clear bits, for example 0666 becoming 0644 under 022, so fchmod then
    // sets the exact mode the row asks for.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::fchmod(fd, mode);
    ::close(fd);
}

mode_t Mode_Of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    // Drops the file type bits: a regular file's 0100600 becomes 0600. A path that cannot be read
    // gives 0, because the structure starts zeroed.
    return st.st_mode & 07777;
}

TEST(Net_Settings_Files, AFreshFolderGetsBothFilesPrivateWithTheDefaults) {
    Scratch_Folder scratch;
    const std::string folder = scratch.path + "settings/";
    const Net_Settings s = LoadSettings(folder);

    const std::string server = Read_All(folder + "serverinfo.dat");
    ASSERT_EQ(server.size(), 8u);
    // 0x264F is 9807, stored low byte first. The explicit length 4 is needed because the literal
    // contains zero bytes and would otherwise end at the first one.
    EXPECT_EQ(server.substr(0, 4), std::string("\x4F\x26\x00\x00", 4));
    EXPECT_EQ(server.substr(4), std::string("\x7F\x00\x00\x01", 4)); // the build's default, 127.0.0.1
    const std::string ini = Read_All(folder + "downloadfileinfo.ini");
    for (const char* key : {"FILE_EXT", "FILE_EXT2", "FILE_EXT3", "FILE_PATH", "FILE_PATH2", "FILE_PATH3"}) {
        EXPECT_NE(ini.find(std::string(key) + "=!.tes!"), std::string::npos) << key;
    }
    EXPECT_EQ(Mode_Of(folder + "serverinfo.dat"), 0600u);
    EXPECT_EQ(Mode_Of(folder + "downloadfileinfo.ini"), 0600u);
    EXPECT_TRUE(s.Server_Valid);
    EXPECT_EQ(s.Server_Address, "127.0.0.1");
    EXPECT_EQ(s.Server_Port, 9807);
    EXPECT_EQ(s.File_Path, "!.tes!");
    EXPECT_EQ(s.Ext_List, std::vector<std::string>{".tes"});
    EXPECT_EQ(s.Timeouts.Receive_Ms, VEQ_NET_RECEIVE_TIMEOUT_MS);
    // Nothing is left beside them.
    EXPECT_EQ(scratch.Tree(), (std::vector<std::string>{"settings/", "settings/downloadfileinfo.ini",
                                                        "settings/serverinfo.dat"}));
}

TEST(Net_Settings_Files, ServerFilesAreReadOrRefused) {
    Scratch_Folder scratch;
    const std::string path = scratch.path + "serverinfo.dat";
    // 0x1B58 is 7000, low byte first, while the address bytes stand in reading order. In the rows
    // below, read permission for others is accepted and write permission for group or others is
    // not. Port 70000 is 0x11170; cut to 16 bits it would pass as 4464, so the full 32-bit value
    // has to be checked.
    const std::string good("\x58\x1B\x00\x00\x0A\x00\x07\xC8", 8); // port 7000, 10.0.7.200
    struct Case {
        const char* what;
        std::string bytes;
        mode_t mode;
        bool read;
    } cases[] = {
        {"8 bytes, owner only", good, 0600, true},
        {"others may read", good, 0644, true},
        {"7 bytes", good.substr(0, 7), 0600, false},
        {"9 bytes", good + "x", 0600, false},
        {"empty", "", 0600, false},
        {"group may write", good, 0620, false},
        {"anyone may write", good, 0602, false},
        {"port 0", std::string("\0\0\0\0\x0A\0\x07\xC8", 8), 0600, false},
        {"port 70000", std::string("\x70\x11\x01\x00\x0A\0\x07\xC8", 8), 0600, false},
    };
    for (const Case& c : cases) {
        Write_All(path, c.bytes, c.mode);
        // Preset so that the check below can tell that a refused file leaves the address
        // untouched.
        std::string address = "unset";
        std::int32_t port = -1;
        const Server_File_Status status = Read_Server_File(path, address, port);
        // The rows only tell Read from everything else; the link and the folder further down must
        // give exactly Refused.
        EXPECT_EQ(status == Server_File_Status::Read, c.read) << c.what;
        if (c.read) {
            EXPECT_EQ(address, "10.0.7.200") << c.what;
            EXPECT_EQ(port, 7000) << c.what;
        } else {
            EXPECT_EQ(address, "unset") << c.what;
        }
    }
    // A link to a sound file, and a folder, are not the file.
    Write_All(scratch.path + "real.dat", good);
    ::unlink(path.c_str());
    ASSERT_EQ(::symlink((scratch.path + "real.dat").c_str(), path.c_str()), 0);
    std::string address;
    std::int32_t port = 0;
    EXPECT_EQ(Read_Server_File(path, address, port), Server_File_Status::Refused);
    ::unlink(path.c_str());
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(Read_Server_File(path, address, port), Server_File_Status::Refused);
}

TEST(Net_Settings_Files, ARefusedServerFileIsKeptAndMakesTheSettingsUnusable) {
    Scratch_Folder scratch;
    // The bytes are the sound ones from above, so mode 0666 alone causes the refusal.
    Write_All(scratch.path + "serverinfo.dat", std::string("\x58\x1B\x00\x00\x0A\x00\x07\xC8", 8), 0666);
    const Net_Settings s = LoadSettings(scratch.path);
    EXPECT_FALSE(s.Server_Valid);
    // Still 8 bytes, so the refused file was not removed or emptied.
    EXPECT_EQ(Read_All(scratch.path + "serverinfo.dat").size(), 8u);
}

TEST(Net_Settings_Files, AFolderThatCannotBeMadeLeavesEveryKeyEmptyAndNoServer) {
    Scratch_Folder scratch;
    Write_All(scratch.path + "plain", "x");
    // "plain" is a file, so no folder can be made beneath it and neither settings file can be
    // written.
    const Net_Settings s = LoadSettings(scratch.path + "plain/settings/");
    EXPECT_FALSE(s.Server_Valid);
    EXPECT_TRUE(s.File_Ext.empty() && s.File_Path.empty() && s.File_Path2.empty() && s.File_Path3.empty());
    EXPECT_TRUE(s.Ext_List.empty() && s.Ext_List2.empty() && s.Ext_List3.empty());
}

TEST(Net_Settings_Files, TheDownloadFileIsReadAsWrittenAndNeverOverwritten) {
    Scratch_Folder scratch;
    const std::string text =
        "[DOWNLOADFILEINFO]\r\nFILE_EXT=!.isp!!.dat!.out\r\nFILE_PATH=Input\\\r\n"
        "FILE_EXT3=!.A!\r\n"
        "[CONNECTION]\r\nCONNECT_TIMEOUT=250\r\nSEND_TIMEOUT=abc\r\nRECEIVE_TIMEOUT=0\r\n"
        "READY_WAIT=0\r\n";
    // Mode 0644 is no obstacle here, and FILE_EXT2 is left out on purpose: a missing key must read
    // as empty, not as the default list.
    Write_All(scratch.path + "downloadfileinfo.ini", text, 0644);
    const Net_Settings s = LoadSettings(scratch.path);
    // ".out" has no closing bang and is dropped.
    EXPECT_EQ(s.Ext_List, (std::vector<std::string>{".isp", ".dat"}));
    EXPECT_EQ(s.File_Path, "Input\\");
    EXPECT_TRUE(s.File_Ext2.empty());
    EXPECT_EQ(s.Ext_List3, std::vector<std::string>{".A"});
    EXPECT_EQ(s.Timeouts.Connect_Ms, 250);
    EXPECT_EQ(s.Timeouts.Send_Ms, VEQ_NET_SEND_TIMEOUT_MS);       // not a number
    EXPECT_EQ(s.Timeouts.Receive_Ms, VEQ_NET_RECEIVE_TIMEOUT_MS); // a time-out of 0 would never wait
    // Unlike the receive time-out, a ready wait of 0 is taken as written.
    EXPECT_EQ(s.Timeouts.Ready_Wait_Ms, 0);
    // Compared byte for byte, so even the line endings and the unusable values must survive
    // loading.
    EXPECT_EQ(Read_All(scratch.path + "downloadfileinfo.ini"), text);
}

// An item counts only when a bang closes it, and empty items are skipped. ".a!.b" therefore yields
// ".a" alone, "!!!" yields nothing, and so does a text without any bang.
TEST(Net_Settings_Files, ExtensionListsSplitAtEveryBang) {
    const struct {
        const char* text;
        std::vector<std::string> items;
    } cases[] = {
        {"!.tes!", {".tes"}}, {"!.isp!!.dat!.out", {".isp", ".dat"}},
        {".a!.b", {".a"}},    {"", {}},
        {"!!!", {}},          {"no bang", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitSettingList(c.text), c.items) << c.text;
}

} // namespace

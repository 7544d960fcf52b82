#include "netclient/net_settings.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <arpa/inet.h>

#include "netclient/net_files.h"
#include "netclient/net_wire.h"
#include "platform/folders.h"
#include "platform/profile_file.h"

#ifndef VEQ_NET_DEFAULT_SERVER
#define VEQ_NET_DEFAULT_SERVER "127.0.0.1"
#endif

namespace {

constexpr const char* Section = "DOWNLOADFILEINFO";
constexpr const char* Connection_Section = "CONNECTION";
constexpr const char* Default_List = "!.tes!";
constexpr const char* Keys[6] = {"FILE_EXT",  "FILE_EXT2",  "FILE_EXT3",
                                 "FILE_PATH", "FILE_PATH2", "FILE_PATH3"};
constexpr int Value_Limit = 260;
constexpr int Longest_Timeout_Ms = 3600 * 1000;

std::string Read_Value(const Profile_File& ini, const char* section, const char* key) {
    std::string value = ini.Get(section, key).value_or("");
    if (value.size() > static_cast<size_t>(Value_Limit)) {
        size_t cut = Value_Limit;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
        value.resize(cut);
    }
    return value;
}

// A whole number (milliseconds, or bytes per second) from `least` up to 3600000; anything else keeps
// the default.
void Read_Timeout(const Profile_File& ini, const char* key, int least, int& value) {
    std::string text = ini.Get(Connection_Section, key).value_or("");
    if (text.empty() || text.size() > 7) return;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return;
        v = v * 10 + (c - '0');
    }
    if (v >= least && v <= Longest_Timeout_Ms) value = v;
}

} // namespace

const char* Net_Default_Server_Address() { return VEQ_NET_DEFAULT_SERVER; }

bool Net_Create_Private_File(const std::string& path, std::string_view bytes) {
    Net_Temp_File temp(Net_Folder_Of(path), 0600);
    if (!temp.Is_Open() || !temp.Write(bytes.data(), bytes.size()) || !temp.Close()) return false;
    // link() refuses an existing name, so whatever appeared meanwhile is kept.
    const bool made = ::link(temp.Path().c_str(), path.c_str()) == 0;
    temp.Discard();
    return made;
}

std::vector<std::string> SplitSettingList(std::string_view text) {
    std::vector<std::string> items;
    std::string item;
    for (char c : text) {
        if (c != '!') {
            item += c;
        } else if (!item.empty()) {
            items.push_back(item);
            item.clear();
        }
    }
    return items;
}

Server_File_Status Read_Server_File(const std::string& path, std::string& address, std::int32_t& port) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
        unsigned char bytes[8] = {};
        Net_Put_I32(bytes, VEQ_NET_DEFAULT_PORT);
        in_addr a{};
        if (::inet_pton(AF_INET, Net_Default_Server_Address(), &a) != 1) return Server_File_Status::Refused;
        const auto* parts = reinterpret_cast<const unsigned char*>(&a.s_addr);
        for (int k = 0; k < 4; ++k) bytes[4 + k] = parts[k];
        if (!Net_Create_Private_File(path, std::string_view(reinterpret_cast<char*>(bytes), 8))) {
            return Server_File_Status::Refused;
        }
        address = Net_Default_Server_Address();
        port = VEQ_NET_DEFAULT_PORT;
        return Server_File_Status::Created;
    }
    if (fd < 0) return Server_File_Status::Refused;
    struct stat st {};
    unsigned char bytes[9] = {};
    bool sound = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 8 &&
                 st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    // Read one byte more than the file should hold, in case it grew since the look.
    sound = sound && ::read(fd, bytes, sizeof bytes) == 8;
    ::close(fd);
    if (!sound) return Server_File_Status::Refused;
    const std::int32_t p = Net_Get_I32(bytes);
    if (p <= 0 || p > 65535) return Server_File_Status::Refused;
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[4], bytes[5], bytes[6], bytes[7]);
    address = text;
    port = p;
    return Server_File_Status::Read;
}

Net_Settings LoadSettings(const std::string& folder) {
    Net_Settings s;
    Make_Folders(folder);
    const std::string ini_path = folder + "downloadfileinfo.ini";
    Profile_File ini;
    Profile_Load_Status loaded = ini.Load(ini_path);
    if (loaded == Profile_Load_Status::Missing) {
        Profile_File fresh;
        for (const char* key : Keys) fresh.Set(Section, key, Default_List);
        if (Net_Create_Private_File(ini_path, fresh.Text())) loaded = ini.Load(ini_path);
    }
    if (loaded == Profile_Load_Status::Loaded) {
        std::string* values[6] = {&s.File_Ext,  &s.File_Ext2,  &s.File_Ext3,
                                  &s.File_Path, &s.File_Path2, &s.File_Path3};
        for (int k = 0; k < 6; ++k) *values[k] = Read_Value(ini, Section, Keys[k]);
        Read_Timeout(ini, "CONNECT_TIMEOUT", 1, s.Timeouts.Connect_Ms);
        Read_Timeout(ini, "SEND_TIMEOUT", 1, s.Timeouts.Send_Ms);
        Read_Timeout(ini, "RECEIVE_TIMEOUT", 1, s.Timeouts.Receive_Ms);
        Read_Timeout(ini, "READY_WAIT", 0, s.Timeouts.Ready_Wait_Ms);
        Read_Timeout(ini, "MIN_TRANSFER_RATE", 1, s.Timeouts.Min_Rate);
    }
    s.Ext_List = SplitSettingList(s.File_Ext);
    s.Ext_List2 = SplitSettingList(s.File_Ext2);
    s.Ext_List3 = SplitSettingList(s.File_Ext3);
    s.Server_Valid = Read_Server_File(folder + "serverinfo.dat", s.Server_Address, s.Server_Port) !=
                     Server_File_Status::Refused;
    return s;
}

// The library's settings, read from two files in the program's settings folder at the start of every
// operation:
// - "serverinfo.dat": 8 bytes, the server's TCP port (int32 little-endian) and its IPv4 address, one
//   byte per part in dotted order. Created 0600 with port 9807 and the build's default address when
//   missing. A file that is not a regular file of exactly 8 bytes, that belongs to another user or
//   that others may write is refused, since whoever edits it chooses where credentials are sent.
// - "downloadfileinfo.ini": section DOWNLOADFILEINFO with FILE_EXT, FILE_EXT2, FILE_EXT3 (extension
//   lists, each item ended by "!") and FILE_PATH, FILE_PATH2, FILE_PATH3 (the folders of the lists'
//   files inside a case folder). Created 0600 with "!.tes!" in every key when missing. Its optional
//   section CONNECTION holds the time-outs in milliseconds (CONNECT_TIMEOUT, SEND_TIMEOUT,
//   RECEIVE_TIMEOUT), READY_WAIT, the longest wait for the progress dialog before the first request,
//   and MIN_TRANSFER_RATE, the fewest bytes per second a transfer may move: a transfer that moves
//   fewer over the last RECEIVE_TIMEOUT ends, and the rest of a request has RECEIVE_TIMEOUT in all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int32_t VEQ_NET_DEFAULT_PORT = 9807;
constexpr int VEQ_NET_CONNECT_TIMEOUT_MS = 5000;
constexpr int VEQ_NET_SEND_TIMEOUT_MS = 30000;
constexpr int VEQ_NET_RECEIVE_TIMEOUT_MS = 120000;
constexpr int VEQ_NET_READY_WAIT_MS = 500;
constexpr int VEQ_NET_MIN_TRANSFER_RATE = 32 * 1024; // bytes per second

// The address a new "serverinfo.dat" names (a setting of the build).
const char* Net_Default_Server_Address();

struct Net_Timeouts {
    int Connect_Ms = VEQ_NET_CONNECT_TIMEOUT_MS;
    int Send_Ms = VEQ_NET_SEND_TIMEOUT_MS;
    int Receive_Ms = VEQ_NET_RECEIVE_TIMEOUT_MS;
    int Ready_Wait_Ms = VEQ_NET_READY_WAIT_MS;
    int Min_Rate = VEQ_NET_MIN_TRANSFER_RATE;
};

struct Net_Settings {
    std::string File_Ext, File_Ext2, File_Ext3;
    std::string File_Path, File_Path2, File_Path3;
    std::vector<std::string> Ext_List, Ext_List2, Ext_List3;
    bool Server_Valid = false;  // false: every operation fails as with an unreachable server
    std::string Server_Address; // dotted decimal
    std::int32_t Server_Port = 0;
    Net_Timeouts Timeouts;
};

enum class Server_File_Status { Read, Created, Refused };

// Reads "serverinfo.dat" at `path`, creating it when missing; address and port are set unless
// Refused.
Server_File_Status Read_Server_File(const std::string& path, std::string& address, std::int32_t& port);

// Reads both files in `folder` (ending with '/'), creating what is missing. Nothing is reported.
Net_Settings LoadSettings(const std::string& folder);

// The items of an extension list: each ended by "!", empty ones skipped, a tail without "!" dropped.
std::vector<std::string> SplitSettingList(std::string_view text);

// Creates `path` with `bytes`, mode 0600, whole or not at all; an existing file (or link) is kept as
// it is and counts as failure.
bool Net_Create_Private_File(const std::string& path, std::string_view bytes);

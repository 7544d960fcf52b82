// The records of the service's protocol, byte by byte, and their checks. Every message is one frame:
// a 32-bit little-endian length, then that many payload bytes. Integers are little-endian; texts are
// zero-terminated UTF-8 in zero-filled fields, so a field of n bytes holds at most n - 1 bytes. A record
// from the server must come in a frame of exactly its size, and every count, size and text in it is
// checked here before anything is allocated for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Request kinds, the first field after the zero of every request.
enum Job_Kind : std::int32_t {
    JOB_START = 2,
    JOB_CASE_LIST = 9,
    JOB_DOWNLOAD = 12,
    JOB_DELETE = 14,
    JOB_CANCEL = 15,
};

// Field widths of the texts (the longest text is one byte less).
constexpr std::size_t USER_ID_FIELD = 20, USER_NAME_FIELD = 40, PASSWORD_FIELD = 12, CASE_NAME_FIELD = 256,
                      FILE_NAME_FIELD = 256, TIME_FIELD = 20, MESSAGE_FIELD = 256;

// Record sizes.
constexpr std::size_t REQUEST_USER_BLOCK_SIZE = 80, START_REQUEST_SIZE = 352, LIST_REQUEST_SIZE = 80,
                      DOWNLOAD_REQUEST_SIZE = 104, CASE_REQUEST_SIZE = 84, UPLOAD_HEADER_SIZE = 304,
                      START_RECORD_SIZE = 284, FILE_TRANSFER_HEADER_SIZE = 264, REPLY_HEADER_SIZE = 12,
                      COUNT_HEADER_SIZE = 12, CASEEX_WIRE_RECORD_SIZE = 588, CASE_WIRE_RECORD_SIZE = 280,
                      DOWNLOAD_HEADER_SIZE = 24, FILE_RECORD_SIZE = 272;

// What the library accepts from the server.
constexpr std::int32_t VEQ_NET_MAX_CASES = 10000;     // records of one case list
constexpr std::int32_t VEQ_NET_MAX_FILES = 10000;     // files of one download
constexpr std::int32_t VEQ_NET_MAX_CONTENT = 1 << 20; // payload of one content frame
constexpr std::int32_t VEQ_NET_UPLOAD_CHUNK = 1024;   // payload of one upload content frame

// Reply kinds and step codes.
constexpr std::int32_t REPLY_RESULT = 7, REPLY_STEP = 8;
enum Step_Code : std::int32_t {
    STEP_UPLOAD = -4,
    STEP_START = -5,
    STEP_SHORT_LIST = -12,
    STEP_DOWNLOAD = -15,
    STEP_LIST = -23,
    STEP_NO_ARCHIVE = -24,
};

void Net_Put_I32(unsigned char* p, std::int32_t v);
void Net_Put_I64(unsigned char* p, std::int64_t v);
std::int32_t Net_Get_I32(const unsigned char* p);
std::int64_t Net_Get_I64(const unsigned char* p);
// Copies the text into a zero-filled field of `field` bytes; false (nothing written) when it does not
// fit with its terminator.
bool Net_Put_Text(unsigned char* p, std::size_t field, std::string_view text);
// The text of a field up to its first zero; false when the field holds no zero.
bool Net_Get_Text(const unsigned char* p, std::size_t field, std::string& text);

// The user block that opens every request: the credentials in their fields.
struct Net_User {
    char UserID[USER_ID_FIELD] = {};
    char UserName[USER_NAME_FIELD] = {};
    char Password[PASSWORD_FIELD] = {};
    Net_User() = default;
    Net_User(const Net_User&) = delete;
    Net_User& operator=(const Net_User&) = delete;
    ~Net_User(); // wipes the texts
};

// The fields of a request besides the user block; which are read depends on the kind.
struct Request_Fields {
    std::int32_t CaseKind = 0;
    std::string_view CaseName;
    std::int32_t CaseOption = 0;
    std::int64_t Total = 0;
    std::int32_t CaseID = 0;
};

// Builds the request record of `kind` into `out` (at least START_REQUEST_SIZE bytes, zero-filled here);
// its size, or 0 for an unknown kind or a case name that does not fit.
std::size_t Build_Request_Record(std::int32_t kind, const Net_User& user, const Request_Fields& fields,
                                 unsigned char* out);
bool Build_Upload_Header(std::string_view user_id, std::string_view case_name, std::int32_t first_count,
                         std::int32_t second_count, unsigned char out[UPLOAD_HEADER_SIZE]);
bool Build_Start_Record(std::string_view user_id, std::string_view case_name,
                        unsigned char out[START_RECORD_SIZE]);
bool Build_File_Header(std::string_view name, std::int64_t size,
                       unsigned char out[FILE_TRANSFER_HEADER_SIZE]);

struct Reply_Header {
    std::int32_t Kind = 0;
    std::int32_t Code = 0;
};
Reply_Header Parse_Reply_Header(const unsigned char in[REPLY_HEADER_SIZE]);

// A count of case records, 0 to VEQ_NET_MAX_CASES.
bool Parse_Count_Header(const unsigned char in[COUNT_HEADER_SIZE], std::int32_t& count);

struct CaseEx_Wire_Record {
    std::int32_t CaseID = 0;
    std::string CaseName;
    std::int32_t CaseKind = 0;
    std::string StartTime, EndTime;
    std::int32_t Progress = 0, CaseState = 0, ServerValue = 0, DataSize = 0, CaseOption = 0;
    std::string Message;
};
bool Parse_CaseEx_Wire_Record(const unsigned char in[CASEEX_WIRE_RECORD_SIZE], CaseEx_Wire_Record& record);

struct Case_Wire_Record {
    std::int32_t CaseID = 0;
    std::int32_t Value[3] = {};
    std::string CaseName;
};
bool Parse_Case_Wire_Record(const unsigned char in[CASE_WIRE_RECORD_SIZE], Case_Wire_Record& record);

// A file count of 0 to VEQ_NET_MAX_FILES and a total of 0 or more.
bool Parse_Download_Header(const unsigned char in[DOWNLOAD_HEADER_SIZE], std::int32_t& count,
                           std::int64_t& total);

// A size of 0 or more and a terminated name (File_Record and File_Transfer_Header alike).
bool Parse_File_Record(const unsigned char in[FILE_RECORD_SIZE], std::int64_t& size, std::string& name);
bool Parse_File_Header(const unsigned char in[FILE_TRANSFER_HEADER_SIZE], std::string& name,
                       std::int64_t& size);

// The library's message of a server result code: 0 for the success codes.
int ResultCodeToMessage(std::int32_t code);

// A simulation-service server of the tests' own for the network library. It listens on 127.0.0.1 on a
// port the system picks and runs a script per accepted connection, one connection at a time (the
// library holds one). A script is a function of the session: it reads the client's request and
// answers with reply headers, lists, files, or anything malformed a test wants the client to meet.
// Everything the client sent is recorded (requests, upload and start records, uploaded files, every
// frame length), so a test asks the server afterwards what arrived.
//
// Every wire record is built here from its byte layout; nothing is shared with the library, so a
// layout mistake on either side shows up as a failed conversation rather than cancelling out.
//
// A session never blocks for long: reads and writes give up after the server's I/O time-out, and a
// client that closes, stalls or sends more than a frame may hold ends the script (recorded in
// Ended_Early), so a faulty client fails a test instead of hanging it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Net_Test {

// Record sizes in bytes.
constexpr std::size_t REQUEST_USER_BLOCK = 80;
constexpr std::size_t REQUEST_START_SIZE = 352;
constexpr std::size_t REQUEST_LIST_SIZE = 80;
constexpr std::size_t REQUEST_DOWNLOAD_SIZE = 104;
constexpr std::size_t REQUEST_CASE_SIZE = 84; // delete and cancel
constexpr std::size_t UPLOAD_HEADER_SIZE = 304;
constexpr std::size_t START_RECORD_SIZE = 284;
constexpr std::size_t FILE_HEADER_SIZE = 264;
constexpr std::size_t REPLY_HEADER_SIZE = 12;
constexpr std::size_t COUNT_HEADER_SIZE = 12;
constexpr std::size_t CASE_EX_RECORD_SIZE = 588;
constexpr std::size_t CASE_RECORD_SIZE = 280;
constexpr std::size_t DOWNLOAD_HEADER_SIZE = 24;
constexpr std::size_t FILE_RECORD_SIZE = 272;

// Request kinds.
constexpr std::int32_t REQ_START = 2;
constexpr std::int32_t REQ_LIST = 9;
constexpr std::int32_t REQ_DOWNLOAD = 12;
constexpr std::int32_t REQ_DELETE = 14;
constexpr std::int32_t REQ_CANCEL = 15;

// Reply kinds and the step codes of kind 8.
constexpr std::int32_t REPLY_RESULT = 7;
constexpr std::int32_t REPLY_STEP = 8;
constexpr std::int32_t STEP_UPLOAD = -4;
constexpr std::int32_t STEP_START = -5;
constexpr std::int32_t STEP_SHORT_LIST = -12;
constexpr std::int32_t STEP_DOWNLOAD = -15;
constexpr std::int32_t STEP_CASE_LIST = -23;
constexpr std::int32_t STEP_NO_ARCHIVE = -24;

// Little-endian fields of a record held as bytes.
void Put_I32(std::string& record, std::size_t at, std::int32_t value);
void Put_I64(std::string& record, std::size_t at, std::int64_t value);
// Copies the text into the field; a text as long as the field or longer fills it without a
// terminating zero (malformed records are built on purpose).
void Put_Text(std::string& record, std::size_t at, std::size_t field, std::string_view text);
std::int32_t Get_I32(std::string_view record, std::size_t at);
std::int64_t Get_I64(std::string_view record, std::size_t at);
// The field's text up to its first zero, or the whole field when it holds none.
std::string Get_Text(std::string_view record, std::size_t at, std::size_t field);

// One case of a list the server sends.
struct Case_Row {
    std::int32_t CaseID = 0;
    std::string CaseName;
    std::int32_t CaseKind = 0;
    std::string StartTime;
    std::string EndTime;
    std::int32_t Progress = 0;
    std::int32_t CaseState = 0;
    std::int32_t ServerValue = 0;
    std::int32_t DataSize = 0;
    std::int32_t CaseOption = 0;
    std::string Message;
};

// Server records.
std::string Reply_Header(std::int32_t kind, std::int32_t code);
std::string Count_Header(std::int32_t count);
std::string Case_Ex_Record(const Case_Row& row);
std::string Case_Record(std::int32_t id, std::int32_t v1, std::int32_t v2, std::int32_t v3,
                        std::string_view name);
std::string Download_Header(std::int32_t count, std::int64_t total);
std::string File_Record(std::int64_t size, std::string_view name);
// Also sent by the client ahead of each uploaded file.
std::string File_Header(std::string_view name, std::int64_t size);

// What the client sent, decoded.
struct Request {
    std::int32_t Lead = 0; // the user block's first field
    std::int32_t Kind = 0;
    std::string UserName, Password, UserID;
    std::int32_t CaseKind = 0, CaseOption = 0; // start
    std::string CaseName;                      // start
    std::int64_t Total = 0;                    // start: bytes the client will upload
    std::int32_t CaseID = 0;                   // download, delete, cancel
    std::string UserID_Again;                  // download
    std::string Raw;                           // the whole payload
};
Request Parse_Request(std::string_view payload);

struct Uploaded_File {
    std::string Name;
    std::int64_t Size = 0;             // as its header declares
    std::string Content;               // empty when the server keeps no content
    std::int64_t Received = 0;         // content bytes that arrived
    std::vector<std::uint32_t> Frames; // content frame lengths
    std::size_t Header_Frame = 0;      // the header's frame length
};

struct Upload {
    std::int32_t Lead = 0, Kind = 0;
    std::string UserID, CaseName;
    std::int32_t Inputs = 0, Pictures = 0;
    std::string Raw;
    std::vector<Uploaded_File> Files;
};

struct Start_Record {
    std::int32_t Lead = 0, Kind = 0;
    std::string UserID, CaseName;
    std::string Raw;
};

// A file the server sends in a download.
struct Served_File {
    std::string Name;
    std::string Content;
    std::int64_t Pattern_Size = -1; // >= 0: that many bytes of Pattern_Byte in place of Content

    std::int64_t Size() const { return Pattern_Size >= 0 ? Pattern_Size : std::int64_t(Content.size()); }
};
unsigned char Pattern_Byte(std::int64_t at);
inline Served_File Pattern_File(std::string name, std::int64_t size) { return {std::move(name), {}, size}; }

// The client hung up, timed out or broke the framing: the script ends there.
struct Session_Ended {
    std::string What;
};

class Test_Server;

class Session {
public:
    Session(Test_Server& server, int fd) : server_(server), fd_(fd) {}

    // One frame from the client; a length above `limit` ends the session (the payload is not read).
    std::string Receive_Frame(std::size_t limit = 2u << 20);
    Request Receive_Request();
    // The upload step's answer: its header, then each file's header and content frames.
    Upload Receive_Upload();
    Start_Record Receive_Start();

    void Send_Frame(std::string_view payload);
    void Send_Length(std::uint32_t length); // a length prefix alone
    void Send_Raw(std::string_view bytes);
    void Result(std::int32_t code) { Send_Frame(Reply_Header(REPLY_RESULT, code)); }
    void Step(std::int32_t code) { Send_Frame(Reply_Header(REPLY_STEP, code)); }
    void Send_Case_List(const std::vector<Case_Row>& rows);
    // Download header, then each file's record, header and content in frames of `chunk` bytes.
    void Send_Download(const std::vector<Served_File>& files, std::size_t chunk = 64 * 1024);
    void Send_Content(const Served_File& file, std::size_t chunk = 64 * 1024);

    // Waits until the client closes the connection; true when it did within `ms`.
    bool Wait_For_Close(int ms);
    void Close();

private:
    void Read_Exact(char* into, std::size_t size, const char* what);
    Test_Server& server_;
    int fd_;
    std::string in_; // bytes received and not yet read
    std::size_t pos_ = 0;
};

using Script = std::function<void(Session&)>;

// A plain service: every request kind answered the way a working server answers it.
struct Service {
    std::int32_t Start_Result = 0; // after the start record
    std::int32_t List_Result = 0;  // after the case list
    std::int32_t Download_Result = 0;
    std::int32_t Delete_Result = 0;
    std::int32_t Cancel_Result = 0;
    std::vector<Case_Row> Cases;
    std::vector<Served_File> Files;
    std::size_t Chunk = 64 * 1024; // download frame length
};
Script Serve(Service service);

class Test_Server {
public:
    explicit Test_Server(Script script, int io_timeout_ms = 5000);
    ~Test_Server();
    Test_Server(const Test_Server&) = delete;
    Test_Server& operator=(const Test_Server&) = delete;

    std::uint16_t Port() const { return port_; }
    void Set_Script(Script script);
    // Uploaded content is kept unless switched off (large benchmark uploads keep only checksums).
    void Keep_Content(bool keep) { keep_content_ = keep; }

    // Waits until no connection is open and every accepted one has run its script; false on time-out.
    bool Wait_Idle(int ms = 5000);

    // What arrived, copied under the server's lock.
    std::vector<Request> Requests() const;
    std::vector<Upload> Uploads() const;
    std::vector<Start_Record> Starts() const;
    std::vector<std::uint32_t> Frame_Sizes() const; // every frame length the client sent, in order
    std::vector<std::string> Ended_Early() const;   // sessions the client ended before the script did
    int Connections() const;
    std::string All_Received() const; // every byte the client sent, framing included

private:
    friend class Session;
    void Run();
    void Record(const std::function<void()>& change);

    int listen_fd_ = -1;
    std::uint16_t port_ = 0;
    int io_timeout_ms_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> keep_content_{true};
    mutable std::mutex mutex_;
    std::condition_variable idle_;
    bool busy_ = false;
    Script script_;
    std::vector<Request> requests_;
    std::vector<Upload> uploads_;
    std::vector<Start_Record> starts_;
    std::vector<std::uint32_t> frames_;
    std::vector<std::string> ended_early_;
    std::string received_;
    int connections_ = 0;
    std::thread thread_;
};

// A server that never answers a connect: it listens on 127.0.0.1 with the smallest backlog and fills
// that backlog itself, never accepting, so the system drops every further connect's first packet and
// the connecting side waits (as for a host that has gone). Port 0 when the queue could not be filled.
class Unanswering_Listener {
public:
    Unanswering_Listener();
    ~Unanswering_Listener();
    Unanswering_Listener(const Unanswering_Listener&) = delete;
    Unanswering_Listener& operator=(const Unanswering_Listener&) = delete;
    std::uint16_t Port() const { return port_; }

private:
    int listen_fd_ = -1;
    std::vector<int> fillers_;
    std::uint16_t port_ = 0;
};

// A port on 127.0.0.1 on which nothing listens (bound, then released).
std::uint16_t Unused_Port();

// The library's server file: port and the four address bytes of 127.0.0.1, created with `mode`.
bool Write_Server_Info(const std::string& folder, std::uint16_t port, unsigned mode = 0600);

} // namespace Net_Test

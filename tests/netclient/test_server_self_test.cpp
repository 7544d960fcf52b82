// The test server driven by a raw client of the test's own: the conversations the library tests rely
// on arrive and are recorded as sent, and the records go out at the byte offsets of the protocol
// (read back here with plain memcpy at literal offsets, not with the server's own readers).
#include "test_server.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Inside the server's namespace, so its names win over the library's own of the same spelling.
namespace Net_Test {
namespace {

// Owns one blocking loopback connection and speaks the frame format: a 4-byte length in host byte
// order, then the payload. The destructor closes the descriptor, so an object must not be copied.
class Raw_Client {
public:
    explicit Raw_Client(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Five seconds without data make recv fail, so a server that does not answer gives a short
        // read and a failed check instead of a hanging test.
        timeval t{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
        // The result is kept for Connected() because gtest's ASSERT macros cannot be used in a
        // constructor.
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Raw_Client() { Close(); }
    bool Connected() const { return connected_; }
    // Setting fd_ to -1 makes a second call do nothing, so a test may close early and the
    // destructor still runs without closing a reused descriptor.
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // Prefix and payload leave in a single send: 5000 bytes of payload make 5004 on the wire. A
    // failed ASSERT returns from Send only; the calling test goes on.
    void Send(std::string_view payload) {
        const auto n = static_cast<std::uint32_t>(payload.size());
        std::string frame(reinterpret_cast<const char*>(&n), 4);
        frame += payload;
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; a SIGPIPE would end
        // the whole test program.
        ASSERT_EQ(::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL), ssize_t(frame.size()));
    }
    // Loops because recv may hand over fewer bytes than asked. On a close, an error or the
    // time-out it returns what has come so far, so callers see the failure as a short string.
    std::string Bytes(std::size_t n) {
        std::string out(n, '\0');
        std::size_t got = 0;
        while (got < n) {
            const ssize_t r = ::recv(fd_, out.data() + got, n - got, 0);
            if (r <= 0) return out.substr(0, got);
            got += std::size_t(r);
        }
        return out;
    }
    // A lost connection also gives 0, the same as an empty frame; callers tell them apart by
    // checking the size or contents of what they expected.
    std::uint32_t Length() {
        const std::string p = Bytes(4);
        std::uint32_t n = 0;
        if (p.size() == 4) std::memcpy(&n, p.data(), 4);
        return n;
    }
    // Allocates whatever length is announced before reading, so a test that expects an absurd
    // length must call Length() alone.
    std::string Frame() { return Bytes(Length()); }

private:
    int fd_ = -1;
    bool connected_ = false;
};

// A value that does not fit wholly in the record reads as zero: eight bytes at offset 8 of a
// 12-byte record need 16, so nothing is copied. An expected zero therefore proves something only
// after a size check.
template <class T> T At(const std::string& record, std::size_t offset) {
    T v{};
    if (offset + sizeof v <= record.size()) std::memcpy(&v, record.data() + offset, sizeof v);
    return v;
}

// Has no bounds check, unlike At, so the record's size must be asserted first. A field without a
// terminator yields exactly `field` characters.
std::string Text_At(const std::string& record, std::size_t offset, std::size_t field) {
    return std::string(record.c_str() + offset, strnlen(record.c_str() + offset, field));
}

template <class T> void Set(std::string& record, std::size_t offset, T v) {
    std::memcpy(record.data() + offset, &v, sizeof v);
}

// Copies no terminator. The records here start zero-filled, and that supplies it as long as the
// text is shorter than its field.
void Set_Text(std::string& record, std::size_t offset, const std::string& text) {
    std::memcpy(record.data() + offset, text.data(), text.size());
}

// The common part ends at byte 80 (60 plus a 20-byte ID field), so size must be at least 80.
// Fields that belong to one kind of request start there.
std::string User_Block(std::int32_t kind, std::size_t size) {
    std::string r(size, '\0');
    Set<std::int32_t>(r, 4, kind);
    Set_Text(r, 8, "Kim Minsu");
    Set_Text(r, 48, "pw-secret");
    Set_Text(r, 60, "kim01");
    return r;
}

// Uses EXPECT because a function that returns a value cannot contain ASSERT. The size check comes
// first, since At would turn a short header into zeros.
std::int32_t Reply_Code(const std::string& header, std::int32_t kind) {
    EXPECT_EQ(header.size(), 12u);
    EXPECT_EQ(At<std::int32_t>(header, 4), kind);
    return At<std::int32_t>(header, 8);
}

TEST(Test_Server, StartConversationIsRecordedFileByFileAndFrameByFrame) {
    Service s;
    s.Start_Result = -6;
    Test_Server server(Serve(s));
    Raw_Client c(server.Port());
    ASSERT_TRUE(c.Connected());

    std::string request = User_Block(2, 352);
    Set<std::int32_t>(request, 80, 106);
    Set_Text(request, 84, "case 1");
    Set<std::int32_t>(request, 340, 1);
    // 2050 is two full chunks of 1024 and a rest of 2, so the upload below covers both full and
    // partial frames.
    Set<std::int64_t>(request, 344, 2050);
    c.Send(request);
    EXPECT_EQ(Reply_Code(c.Frame(), 8), -4);

    std::string header(304, '\0');
    Set<std::int32_t>(header, 4, 11);
    Set_Text(header, 8, "kim01");
    Set_Text(header, 28, "case 1");
    Set<std::int32_t>(header, 284, 1);
    Set<std::int32_t>(header, 296, 1);
    c.Send(header);
    const std::string content(2050, 'x');
    // The second file is empty: its header announces size 0 and the content loop sends no frame at
    // all.
    for (auto [name, bytes] :
         {std::pair<std::string, std::string>{"case1.isp", content}, {"image1.jpg", ""}}) {
        std::string fh(264, '\0');
        Set_Text(fh, 0, name);
        Set<std::int64_t>(fh, 256, std::int64_t(bytes.size()));
        c.Send(fh);
        // Offsets 0, 1024 and 2048; substr shortens the last piece to 2 bytes.
        for (std::size_t at = 0; at < bytes.size(); at += 1024)
            c.Send(std::string_view(bytes).substr(at, 1024));
    }
    EXPECT_EQ(Reply_Code(c.Frame(), 8), -5);
    std::string start(284, '\0');
    Set<std::int32_t>(start, 4, 3);
    Set_Text(start, 8, "kim01");
    Set_Text(start, 28, "case 1");
    c.Send(start);
    EXPECT_EQ(Reply_Code(c.Frame(), 7), -6);
    // Hanging up before the wait leaves the server nothing more to expect from this client; the
    // recorded data is read only after Wait_Idle succeeds.
    c.Close();
    ASSERT_TRUE(server.Wait_Idle());

    ASSERT_EQ(server.Requests().size(), 1u);
    const Request r = server.Requests()[0];
    EXPECT_EQ(r.Kind, 2);
    EXPECT_EQ(r.UserName, "Kim Minsu");
    EXPECT_EQ(r.Password, "pw-secret");
    EXPECT_EQ(r.UserID, "kim01");
    EXPECT_EQ(r.CaseKind, 106);
    EXPECT_EQ(r.CaseName, "case 1");
    EXPECT_EQ(r.CaseOption, 1);
    EXPECT_EQ(r.Total, 2050);
    ASSERT_EQ(server.Uploads().size(), 1u);
    const Upload u = server.Uploads()[0];
    EXPECT_EQ(u.Kind, 11);
    EXPECT_EQ(u.Inputs, 1);
    EXPECT_EQ(u.Pictures, 1);
    ASSERT_EQ(u.Files.size(), 2u);
    EXPECT_EQ(u.Files[0].Name, "case1.isp");
    EXPECT_EQ(u.Files[0].Content, content);
    EXPECT_EQ(u.Files[0].Frames, (std::vector<std::uint32_t>{1024, 1024, 2}));
    EXPECT_EQ(u.Files[1].Name, "image1.jpg");
    EXPECT_EQ(u.Files[1].Size, 0);
    EXPECT_TRUE(u.Files[1].Frames.empty());
    ASSERT_EQ(server.Starts().size(), 1u);
    EXPECT_EQ(server.Starts()[0].Kind, 3);
    EXPECT_EQ(server.Starts()[0].CaseName, "case 1");
    // In sending order: request, upload header, first file header, its three chunks, the empty
    // file's header, start record. Length prefixes are not counted.
    EXPECT_EQ(server.Frame_Sizes(), (std::vector<std::uint32_t>{352, 304, 264, 1024, 1024, 2, 264, 284}));
    EXPECT_TRUE(server.Ended_Early().empty());
}

TEST(Test_Server, CaseListAndDownloadGoOutAtTheirOffsets) {
    Service s;
    s.Cases = {{.CaseID = 41,
                .CaseName = "press",
                .CaseKind = 106,
                .StartTime = "2014-01-02 03:04:05",
                .EndTime = "-",
                .Progress = 55,
                .CaseState = 1,
                .ServerValue = 9,
                .DataSize = 12,
                .CaseOption = 1,
                .Message = "running"}};
    // The two sizes add up to the 3600 expected in the download header, and 3000 bytes at a chunk
    // of 1000 give three equal frames.
    s.Files = {{.Name = "a.DAT", .Content = std::string(3000, 'q')}, Pattern_File("p.isp", 600)};
    s.Chunk = 1000;
    s.Download_Result = -21;
    Test_Server server(Serve(s));
    {
        Raw_Client c(server.Port());
        c.Send(User_Block(9, 80));
        EXPECT_EQ(Reply_Code(c.Frame(), 8), -23);
        EXPECT_EQ(At<std::int32_t>(c.Frame(), 8), 1);
        const std::string row = c.Frame();
        // The layout fills the record exactly: the last text starts at 332 and takes 256 bytes,
        // which makes 588.
        ASSERT_EQ(row.size(), 588u);
        EXPECT_EQ(At<std::int32_t>(row, 8), 41);
        EXPECT_EQ(Text_At(row, 12, 256), "press");
        EXPECT_EQ(At<std::int32_t>(row, 268), 106);
        EXPECT_EQ(Text_At(row, 272, 20), "2014-01-02 03:04:05");
        EXPECT_EQ(Text_At(row, 292, 20), "-");
        EXPECT_EQ((std::vector<std::int32_t>{At<std::int32_t>(row, 312), At<std::int32_t>(row, 316),
                                             At<std::int32_t>(row, 320), At<std::int32_t>(row, 324),
                                             At<std::int32_t>(row, 328)}),
                  (std::vector<std::int32_t>{55, 1, 9, 12, 1}));
        EXPECT_EQ(Text_At(row, 332, 256), "running");
        EXPECT_EQ(Reply_Code(c.Frame(), 7), 0);
    }
    {
        Raw_Client c(server.Port());
        // 104 bytes are the 80 of the user block, a 4-byte case ID and the user ID once more in 20
        // bytes.
        std::string request = User_Block(12, 104);
        Set<std::int32_t>(request, 80, 41);
        Set_Text(request, 84, "kim01");
        c.Send(request);
        EXPECT_EQ(Reply_Code(c.Frame(), 8), -15);
        const std::string dh = c.Frame();
        ASSERT_EQ(dh.size(), 24u);
        EXPECT_EQ(At<std::int32_t>(dh, 8), 2);
        EXPECT_EQ(At<std::int64_t>(dh, 16), 3600);
        const std::string record = c.Frame();
        ASSERT_EQ(record.size(), 272u);
        EXPECT_EQ(At<std::int64_t>(record, 8), 3000);
        EXPECT_EQ(Text_At(record, 16, 256), "a.DAT");
        const std::string fh = c.Frame();
        ASSERT_EQ(fh.size(), 264u);
        EXPECT_EQ(Text_At(fh, 0, 256), "a.DAT");
        EXPECT_EQ(At<std::int64_t>(fh, 256), 3000);
        std::vector<std::size_t> frames;
        for (int i = 0; i < 3; ++i) frames.push_back(c.Frame().size());
        EXPECT_EQ(frames, (std::vector<std::size_t>{1000, 1000, 1000}));
        // The second file's record holds its size at offset 8 and its file header at 256, so these
        // two reads must stay in this order.
        EXPECT_EQ(At<std::int64_t>(c.Frame(), 8), 600);
        EXPECT_EQ(At<std::int64_t>(c.Frame(), 256), 600);
        const std::string pattern = c.Frame();
        ASSERT_EQ(pattern.size(), 600u);
        // 260 - 251 = 9, so the check also proves that the pattern wraps round.
        EXPECT_EQ(static_cast<unsigned char>(pattern[260]), 9); // period 251
        EXPECT_EQ(Reply_Code(c.Frame(), 7), -21);
    }
    // Both clients live in inner blocks, so their destructors have closed the connections by now.
    ASSERT_TRUE(server.Wait_Idle());
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].CaseID, 41);
    EXPECT_EQ(server.Requests()[1].UserID_Again, "kim01");
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_TRUE(server.Ended_Early().empty());
}

TEST(Test_Server, HostileBytesGoOutAsScripted) {
    Test_Server server([](Session& io) {
        io.Receive_Request();
        // Only the four length bytes go out, with no payload behind them. The client reads them
        // with Length(), which leaves the stream in step for the next frame.
        io.Send_Length(0xFFFFFFFFu);
        std::string full(256, 'n'); // a name field without its terminating zero
        io.Send_Frame(File_Header(full, -5));
    });
    Raw_Client c(server.Port());
    c.Send(User_Block(9, 80));
    EXPECT_EQ(c.Length(), 0xFFFFFFFFu);
    const std::string fh = c.Frame();
    ASSERT_EQ(fh.size(), 264u);
    // Compares all 256 bytes, so a terminator slipped in by the server's builder would show.
    EXPECT_EQ(fh.substr(0, 256), std::string(256, 'n'));
    EXPECT_EQ(At<std::int64_t>(fh, 256), -5);
}

// A client that misbehaves ends its session with a note, and never hangs the server.
TEST(Test_Server, ClientFaultsEndTheSessionWithANote) {
    struct Case {
        const char* fault;
        std::function<void(Raw_Client&)> client;
        // Matched as a substring, so the note may carry more detail around it.
        const char* note;
    };
    const std::vector<Case> cases = {
        {"closes before its request", [](Raw_Client& c) { c.Close(); }, "client closed"},
        {"sends an oversized frame", [](Raw_Client& c) { c.Send(std::string(5000, 'r')); }, "frame of 5000"},
        {"goes silent", [](Raw_Client&) {}, "time-out"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fault);
        Test_Server server(Serve({}), 300);
        Raw_Client c(server.Port());
        ASSERT_TRUE(c.Connected());
        const auto t0 = std::chrono::steady_clock::now();
        // The silent client stays connected until the end of the loop body, so there the session
        // can end only from the server's side.
        k.client(c);
        ASSERT_TRUE(server.Wait_Idle(3000));
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        ASSERT_EQ(server.Ended_Early().size(), 1u);
        EXPECT_NE(server.Ended_Early()[0].find(k.note), std::string::npos) << server.Ended_Early()[0];
    }
}

} // namespace
} // namespace Net_Test

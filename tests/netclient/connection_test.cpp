// The framed connection on crafted bytes: frames of the wrong length fail before anything is read
// into a record, waits end by time-out or cancel, and the conversation's rules on replies and steps.
#include <gtest/gtest.h>

#include <chrono>
#include <sys/socket.h>

#include "netclient/net_engine.h"
#include "netclient/net_wire.h"
#include "tests/netclient/net_unit_support.h"

namespace {

using Clock = std::chrono::steady_clock;

class Net_Connection_Frames : public Pair_Test {};

// The refused lengths sit one below and one above 12, at zero, and at the extremes of 32 bits,
// where 0xFFFFFFFF would read as -1 if taken as signed.
TEST_F(Net_Connection_Frames, ARecordFrameMustBeExactlyItsRecordsSize) {
    const std::uint32_t lengths[] = {0, 11, 13, 600, 0x7FFFFFFF, 0xFFFFFFFF};
    for (std::uint32_t length : lengths) {
        // A failed connection stays failed, so each length needs a fresh pair; otherwise the first
        // refusal would make the later ones pass by themselves.
        TearDown();
        SetUp();
        Length(length);
        // Sixteen bytes follow every length, more than the 12 asked for, so a receive that ignored
        // the length would succeed and overwrite the 0x11 fill.
        Raw(std::vector<unsigned char>(16, 0xAB));
        unsigned char record[12];
        std::memset(record, 0x11, sizeof record);
        EXPECT_FALSE(connection->Receive_Record(record, 12)) << length;
        // Nothing of the payload was taken into the record, and the connection stays failed.
        EXPECT_EQ(record[0], 0x11) << length;
        EXPECT_TRUE(connection->Failed()) << length;
    }
}

// Two bounds apply together: 101 fails against a limit of 100, while 1048577 fails although its
// limit of 2^40 has ample room. Zero is refused as well, so content frames are never empty.
TEST_F(Net_Connection_Frames, ContentFramesStayWithinTheSizeLeftAndOneMebibyte) {
    const struct {
        std::uint32_t length;
        std::int64_t limit;
        bool taken;
    } cases[] = {
        {1, 1, true},
        {1024, 5000, true},
        {1 << 20, 1LL << 40, true},
        {0, 100, false},
        {101, 100, false},
        {(1 << 20) + 1, 1LL << 40, false},
        {0xFFFFFFFF, 1LL << 40, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // The largest payload may not fit in the socket's buffer, and a write on this thread could
        // then block before the receive below begins to drain it.
        std::thread writer([&] {
            Length(c.length);
            // Lengths beyond one mebibyte go out without a payload: the length alone must cause
            // the refusal, and 0xFFFFFFFF would otherwise need a 4 GiB vector.
            if (c.length <= (1u << 20)) Raw(std::vector<unsigned char>(c.length, 0x5A));
        });
        const unsigned char* data = nullptr;
        std::int32_t size = 0;
        EXPECT_EQ(connection->Receive_Content(c.limit, data, size), c.taken) << c.length;
        if (c.taken) {
            EXPECT_EQ(size, static_cast<std::int32_t>(c.length));
            // The last byte is checked because it shows that the frame arrived to its end, not
            // only that its size was reported.
            EXPECT_EQ(data[size - 1], 0x5A);
        }
        writer.join();
    }
}

// The length is the right one, 12, but only three bytes follow before the stream ends, so the
// refusal must come from the short read.
TEST_F(Net_Connection_Frames, APeerThatClosesMidFrameFailsTheReceive) {
    Length(12);
    Raw({1, 2, 3});
    End_Replies();
    unsigned char record[12];
    EXPECT_FALSE(connection->Receive_Record(record, 12));
}

TEST_F(Net_Connection_Frames, ASilentPeerTimesOutAndACancelEndsTheWaitAtOnce) {
    TearDown();
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    // The new end replaces the fixture's peer so that the fixture's helpers and clean-up work on
    // this pair. The other end is handed to the connection, and the test does not close it itself.
    peer = fds[1];
    Net_Timeouts timeouts;
    timeouts.Receive_Ms = 300;
    connection = std::make_unique<Net_Connection>(fds[0], timeouts);
    unsigned char record[12];
    Clock::time_point start = Clock::now();
    EXPECT_FALSE(connection->Receive_Record(record, 12));
    const auto waited = Clock::now() - start;
    // The lower bound leaves 50 ms of slack under the 300 ms time-out, and the upper one leaves
    // room for a loaded machine.
    EXPECT_GE(waited, std::chrono::milliseconds(250));
    EXPECT_LT(waited, std::chrono::seconds(3));

    // A long time-out, and a cancel from another thread after 100 ms.
    timeouts.Receive_Ms = 60000;
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ::close(peer);
    peer = fds[1];
    connection = std::make_unique<Net_Connection>(fds[0], timeouts);
    // The connection gets the flag's address, not its value: 1 lets the wait go on, and the
    // thread's store of 0 is what ends it.
    std::atomic<std::int32_t> running{1};
    connection->Set_Running_Flag(&running);
    std::thread cancel([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        running = 0;
    });
    start = Clock::now();
    EXPECT_FALSE(connection->Receive_Record(record, 12));
    // Two seconds is far below the 60-second time-out, so only the cancel can explain a return
    // this early.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    cancel.join();
    // The socket was shut: the peer sees the end of the stream.
    char byte;
    // The connection object still exists here, so the end of stream comes from the cancelled wait
    // and not from its destruction.
    EXPECT_EQ(::recv(peer, &byte, 1, 0), 0);
}

TEST_F(Net_Connection_Frames, SmallFramesAreGatheredAndArriveWhole) {
    for (int k = 1; k <= 300; ++k) {
        std::vector<unsigned char> payload(static_cast<std::size_t>(k % 7 + 1),
                                           static_cast<unsigned char>(k));
        ASSERT_TRUE(connection->Send_Record(payload.data(), static_cast<std::int32_t>(payload.size())));
    }
    unsigned char byte = 0;
    // An empty record is refused without disturbing the frames gathered before it, and it adds
    // none: the count below stays 300.
    EXPECT_FALSE(connection->Send_Record(&byte, 0));
    const auto frames = Frames_Sent();
    ASSERT_EQ(frames.size(), 300u);
    // For k = 300 the payload is 300 % 7 + 1 = 7 bytes, each holding 300 cut to 8 bits, which is
    // 44.
    EXPECT_EQ(frames[299], std::vector<unsigned char>(300 % 7 + 1, static_cast<unsigned char>(300)));
}

// The conversation against replies written in advance.
class Net_Conversation_Rules : public Pair_Test {
protected:
    // Runs one whole conversation on the replies already queued and returns its message number, 0
    // for success. Received cases land in the fixture's list, where the test can read them
    // afterwards.
    int Run(std::int32_t kind) {
        job.Kind = kind;
        job.List = &list;
        Net_Settings settings;
        Job_Step step{job, settings, *connection, sink};
        return Run_Conversation(step);
    }
    // Some tests call this between cases and the framework calls it once more at the end, so it
    // must also work on a list that is already empty.
    void TearDown() override {
        Free_Case_List(list);
        Pair_Test::TearDown();
    }
    Job_Request job;
    VEQ_Array list{};
    Recording_Sink sink;
};

TEST_F(Net_Conversation_Rules, RepliesEndTheConversationByKindAndCode) {
    // Each pair is a reply's kind and code, and the kind decides how the code is read: -4 under
    // kind 8 asks for a step, giving 1036 to a list job, but under kind 7 it is a failed result,
    // 1033 even for a start.
    const struct {
        const char* what;
        std::vector<std::pair<std::int32_t, std::int32_t>> replies;
        std::int32_t kind;
        int message;
    } cases[] = {
        {"kind 5 skipped, then success", {{5, 0}, {7, 0}}, JOB_DELETE, 0},
        {"step code 0 is a success", {{8, 0}}, JOB_DELETE, 0},
        {"step code -1 is a failure", {{8, -1}}, JOB_CANCEL, 1017},
        {"result -4 is no step", {{7, -4}}, JOB_START, 1033},
        {"no archive", {{8, -24}}, JOB_DOWNLOAD, 1041},
        {"an upload asked of a list", {{8, -4}}, JOB_CASE_LIST, 1036},
        {"a start asked of a delete", {{8, -5}}, JOB_DELETE, 1037},
        {"a list asked of a download", {{8, -23}}, JOB_DOWNLOAD, 1039},
        {"a short list asked of a cancel", {{8, -12}}, JOB_CANCEL, 1038},
        {"a download asked of a list", {{8, -15}}, JOB_CASE_LIST, 1040},
        {"sixteen skipped replies are borne", std::vector<std::pair<std::int32_t, std::int32_t>>(16, {1, 0}),
         JOB_DELETE, 0},
        {"seventeen are not", std::vector<std::pair<std::int32_t, std::int32_t>>(17, {1, 0}), JOB_DELETE,
         1035},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        sink.errors.clear();
        auto replies = c.replies;
        // The two long rows hold only skipped replies. With this success added, sixteen reach it
        // and give 0, while the seventeenth skip ends the conversation with 1035 first.
        if (replies.size() >= 16) replies.push_back({7, 0});
        for (const auto& [kind, code] : replies) Reply(kind, code);
        End_Replies();
        EXPECT_EQ(Run(c.kind), c.message) << c.what;
        // A foreign step is never run: only the request went out.
        EXPECT_EQ(Frames_Sent().size(), 1u) << c.what;
    }
}

// Three lists arrive in one conversation and add to the same array: two full records, one short
// one, then one more before the bad frame, four in all. The failure keeps what came before it.
TEST_F(Net_Conversation_Rules, CaseListsAppendWhatArrivesAndStopAtABadRecord) {
    Reply(REPLY_STEP, STEP_LIST);
    // The count travels in a 12-byte frame of its own, at offset 8, and that many record frames
    // follow: 588 bytes for a full record, 280 for a short one.
    Frame(Bytes(12).I32(8, 2));
    Frame(Bytes(588).I32(8, 1).Text(12, "one").I32(268, 101));
    Frame(Bytes(588).I32(8, 2).Text(12, "two").Text(332, "done"));
    Reply(REPLY_STEP, STEP_SHORT_LIST);
    Frame(Bytes(12).I32(8, 1));
    Frame(Bytes(280).I32(8, 3).I32(12, 106).I32(16, 12).I32(20, 100).Text(24, "three"));
    Reply(REPLY_STEP, STEP_LIST);
    Frame(Bytes(12).I32(8, 2));
    Frame(Bytes(588).I32(8, 4).Text(12, "four"));
    Frame(Bytes(600)); // a record frame too long
    End_Replies();
    EXPECT_EQ(Run(JOB_CASE_LIST), 1039);
    EXPECT_EQ(sink.errors, std::vector<std::string>{"케이스정보 받기 실패."});
    ASSERT_EQ(list.count, 4);
    auto** items = static_cast<DllCaseInfoEx**>(list.items);
    EXPECT_STREQ(items[0]->CaseName.text, "one");
    // The stored length counts the terminating null: three letters and one more.
    EXPECT_EQ(items[0]->CaseName.length, 4);
    EXPECT_EQ(items[0]->CaseKind, 101);
    EXPECT_STREQ(items[1]->Message.text, "done");
    // A short record fills the fields a listed case shares with it.
    EXPECT_EQ(items[2]->CaseID, 3);
    EXPECT_EQ(items[2]->CaseKind, 106);
    EXPECT_EQ(items[2]->DataSize, 12);
    EXPECT_EQ(items[2]->Progress, 100);
    // A short record carries no message, yet the field must be an empty text; a null pointer would
    // fail this comparison.
    EXPECT_STREQ(items[2]->Message.text, "");
    EXPECT_STREQ(items[3]->CaseName.text, "four");
}

TEST_F(Net_Conversation_Rules, AnImpossibleCountFailsBeforeAnyRecord) {
    Reply(REPLY_STEP, STEP_LIST);
    Frame(Bytes(12).I32(8, 1000000000));
    End_Replies();
    EXPECT_EQ(Run(JOB_CASE_LIST), 1039);
    // The return value is 1039 for a bad record too; this text tells that the count itself was
    // refused.
    EXPECT_EQ(sink.errors, std::vector<std::string>{"케이스정보 갯수 받기 실패."});
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.items, nullptr);
}

TEST(Net_Case_Array, AnAppendBeyondTheCapacityGrowsToTwiceTheCountPlusOne) {
    VEQ_Array list{};
    list.owns = 1;
    std::vector<int> capacities;
    for (int k = 0; k < 8; ++k) {
        CaseEx_Wire_Record r;
        r.CaseID = k;
        ASSERT_TRUE(Append_Case_Info(list, Make_Case_Info(r)));
        capacities.push_back(list.capacity);
    }
    // Growth happens only when count equals capacity: at 0 to 1, at 1 to 3, at 3 to 7 and at 7 to
    // 15. The appends between leave the capacity alone.
    EXPECT_EQ(capacities, (std::vector<int>{1, 3, 3, 7, 7, 7, 7, 15}));
    EXPECT_EQ(static_cast<DllCaseInfoEx**>(list.items)[7]->CaseID, 7);
    Free_Case_List(list);
    EXPECT_EQ(list.items, nullptr);
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.capacity, 0);
    // Freeing empties the array but leaves the ownership mark as it was set.
    EXPECT_EQ(list.owns, 1);
}

} // namespace

// The modeless download's end: the owner is told by the completion message until it answers 0, 3000 ms
// apart, and no other operation starts while the download has not ended.
#include <gtest/gtest.h>

#include "netclient/net_texts.h"

#include <arpa/inet.h>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"
#include "tests/netclient/net_unit_support.h"
#include "tests/platform/settings_env.h"

namespace {

using Clock = std::chrono::steady_clock;

// Accepts connections on 127.0.0.1; each gets one reply header of kind 7 with `code` after its
// request frame.
class One_Reply_Server {
public:
    // The socket listens before the thread starts, so `port` is valid and connections are accepted
    // as soon as the constructor returns.
    explicit One_Reply_Server(std::int32_t code) : code_(code) {
        fd_ = Listen_On_Loopback(port);
        thread_ = std::thread([this] {
            // The loop's step closes the connection even after `continue`. A negative accept,
            // caused by the destructor's shutdown, ends the thread.
            for (int c; (c = ::accept(fd_, nullptr, nullptr)) >= 0; ::close(c)) {
                unsigned char length_bytes[4];
                if (::recv(c, length_bytes, 4, MSG_WAITALL) != 4) continue;
                std::vector<unsigned char> request(static_cast<std::size_t>(Le32(length_bytes)));
                ::recv(c, request.data(), request.size(), MSG_WAITALL);
                Bytes reply(16);
                // Four length bytes holding 12, then a 12-byte payload with the kind at its offset
                // 4 and the code at 8, which makes 16 bytes in all.
                reply.I32(0, 12).I32(8, 7).I32(12, code_);
                ::send(c, reply.data.data(), reply.data.size(), MSG_NOSIGNAL);
                unsigned char rest;
                ::recv(c, &rest, 1, 0); // until the library closes
            }
        });
    }
    // The shutdown wakes a blocked accept; without it the join would wait forever.
    ~One_Reply_Server() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    int port = 0;

private:
    std::int32_t code_;
    int fd_ = -1;
    std::thread thread_;
};

// Lives outside the dialog because the library owns and destroys that. The lock is needed since
// the download reports while the test's thread reads.
struct Owner_Log {
    std::mutex lock;
    std::vector<std::string> told;
    std::vector<Clock::time_point> when;
    std::vector<std::string> boxes;
    int answers_left_nonzero = 1;
};

class Owner_Dialog : public Recording_Sink {
public:
    explicit Owner_Dialog(Owner_Log& log) : log_(log) {}
    std::int32_t NotifyCaller(std::int32_t message, const std::string& parameter) override {
        std::lock_guard<std::mutex> lock(log_.lock);
        log_.told.push_back(std::to_string(message) + " " + parameter);
        log_.when.push_back(Clock::now());
        // With a start value of 1 the first call answers 1 and the second answers 0, so the owner
        // is told exactly twice.
        return log_.answers_left_nonzero-- > 0 ? 1 : 0;
    }

private:
    Owner_Log& log_;
};

TEST(Net_Modeless_Download, TheOwnerIsToldUntilItAnswersZeroAndOtherCallsWaitForTheEnd) {
    Scoped_Settings_Env env;
    One_Reply_Server server(0);
    const std::string folder = Settings_Folder();
    Make_Folders(folder);
    Bytes server_file(8);
    server_file.I32(0, server.port).data[4] = 127;
    server_file.data[7] = 1;
    // Mode 0600 matters: a server file that group or others may write is refused.
    const int fd = ::open((folder + "serverinfo.dat").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_EQ(::write(fd, server_file.data.data(), 8), 8);
    ::close(fd);

    Owner_Log log;
    VEQ_Net_Dialogs dialogs;
    dialogs.Make = [&log](int, void*, bool, const std::string&) -> std::unique_ptr<VEQ_Progress_Dialog> {
        return std::make_unique<Owner_Dialog>(log);
    };
    dialogs.Message_Box = [&log](void*, const std::string& text) {
        std::lock_guard<std::mutex> lock(log.lock);
        log.boxes.push_back(text);
    };
    VEQ_Net_Set_Dialogs(dialogs);

    std::string id = "me", name = "n", password = "p", case_name = "case1";
    // The lengths count the terminating zero: "me" is 3, and "case1" below is 6.
    DllUserInfo user{{3, id.data()}, {2, name.data()}, {2, password.data()}};
    DllCaseInfo info{};
    info.CaseID = 5;
    info.CaseName = {6, case_name.data()};
    const std::string download = env.Root() + "dl/";
    ASSERT_EQ(DLLInterface_GetFilesInCase(&user, &info, download.c_str(), nullptr, 0), 1);
    // The download holds the library until its owner has answered 0.
    EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &info, nullptr), 0);
    // Polls for at least 10 seconds in total (200 times 50 ms). The inner block releases the lock
    // before sleeping, or NotifyCaller could not add its entry.
    for (int k = 0; k < 200; ++k) {
        {
            std::lock_guard<std::mutex> lock(log.lock);
            if (log.told.size() >= 2) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    {
        std::lock_guard<std::mutex> lock(log.lock);
        ASSERT_EQ(log.told, std::vector<std::string>(2, "29692 " + download + "case1"));
        // Allows 100 ms of timing slack below the 3000 ms interval.
        EXPECT_GE(log.when[1] - log.when[0], std::chrono::milliseconds(2900));
        // The single box comes from the delete that was refused while the download ran.
        EXPECT_EQ(log.boxes,
                  std::vector<std::string>{std::string(Net_Text_In(1013, 4, Net_Connect_Failure::Busy))});
    }
    // Once it has ended (it only frees its records after the answer), the next call runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(DLLInterface_DeleteCaseInfo(&user, &info, nullptr), 1);
    std::lock_guard<std::mutex> lock(log.lock);
    // Still one box, so the second delete ran without a busy message.
    EXPECT_EQ(log.boxes.size(), 1u);
    // The callbacks refer to the local log, so they must be withdrawn before it goes out of scope.
    VEQ_Net_Set_Dialogs({});
}

} // namespace

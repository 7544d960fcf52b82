// One TCP connection to the service's server, framed: every send is a 32-bit little-endian length and
// its payload, every receive reads one such frame. Sends are gathered in a buffer and go out when it is
// full or before the next receive, so small frames do not cost a system call each; receives read ahead
// in large pieces. Every wait has its time-out, every request its overall deadline, and a wait also
// ends, with the socket shut, as soon as the job's running flag is cleared (the user pressed Cancel).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/uio.h>

#include "netclient/net_settings.h"

class Net_Connection {
public:
    // Connects to the dotted IPv4 address and port within the connect time-out; null on failure, or
    // as soon as `cancelled` (asked every 50 ms) says so.
    static std::unique_ptr<Net_Connection> Open(const std::string& address, std::int32_t port,
                                                const Net_Timeouts& timeouts,
                                                const std::function<bool()>& cancelled = {});
    // Takes an open stream socket (tests give one end of a socket pair).
    Net_Connection(int fd, const Net_Timeouts& timeouts);
    ~Net_Connection(); // closes the socket and wipes the buffers
    Net_Connection(const Net_Connection&) = delete;
    Net_Connection& operator=(const Net_Connection&) = delete;

    // The flag that cancels every wait when it becomes 0; null: none.
    void Set_Running_Flag(const std::atomic<std::int32_t>* running) { running_ = running; }

    // Queues one frame; a size of 0 or less, or more than VEQ_NET_MAX_CONTENT, fails. A secret frame
    // (credentials) is wiped from the buffer once it is out.
    bool Send_Record(const void* data, std::int32_t size, bool secret = false);
    bool Flush();
    // Sends `size` bytes as frames of `chunk` bytes each (the last one shorter), behind whatever is
    // queued, straight from `data` without copying it.
    bool Send_Chunks(const unsigned char* data, std::size_t size, std::int32_t chunk);

    // Receives one frame that must be exactly `size` bytes long.
    bool Receive_Record(void* out, std::int32_t size);
    // Receives one frame of 1 to min(limit, VEQ_NET_MAX_CONTENT) bytes; `data` stays valid until the
    // next call.
    bool Receive_Content(std::int64_t limit, const unsigned char*& data, std::int32_t& size);

    // The overall limits of a request, from now. Outside its transfers the request has the receive
    // time-out in all; a transfer (Transfer_Scope) is not counted there but must keep the settings'
    // slowest rate, and from the first transfer on so must the whole rest of the request, the steps
    // between transfers and a transfer that moves nothing included: it ends once it has moved fewer
    // bytes than that rate gives over the last receive time-out, however many bytes the server
    // announced and however many steps it sends. A wait past either limit fails whatever the
    // time-out of the single wait, and Deadline_Passed says so.
    void Start_Deadline();
    bool Deadline_Passed() const { return deadline_passed_; }

    // A transfer of the running request (an upload's or a download's files, a case list's records)
    // from the scope's start to its end.
    class Transfer_Scope {
    public:
        explicit Transfer_Scope(Net_Connection& connection) : connection_(connection) {
            connection_.Begin_Transfer();
        }
        ~Transfer_Scope() { connection_.End_Transfer(); }
        Transfer_Scope(const Transfer_Scope&) = delete;
        Transfer_Scope& operator=(const Transfer_Scope&) = delete;

    private:
        Net_Connection& connection_;
    };

    // Shuts the socket down (any thread); every later send or receive fails.
    void Shut();
    bool Failed() const { return failed_; }

private:
    enum class Wait_Result { Ready, Timed_Out, Cancelled, Failed };
    Wait_Result Wait(short events, int timeout_ms);
    bool Fill(std::size_t needed);
    bool Receive_Length(std::int32_t& length);
    bool Fail();
    bool Send_Can_Go_On(ssize_t n);
    void Sent_Buffer_Done();
    void Begin_Transfer();
    void End_Transfer();
    // Counts bytes that went out or came in, for the rate of a transfer.
    void Moved(std::size_t bytes);
    // When the running transfer falls below the slowest rate if nothing more moves.
    std::chrono::steady_clock::time_point Rate_Limit();

    int fd_ = -1;
    Net_Timeouts timeouts_;
    const std::atomic<std::int32_t>* running_ = nullptr;
    bool failed_ = false;
    bool has_deadline_ = false, deadline_passed_ = false;
    std::chrono::steady_clock::time_point deadline_; // of the request outside its transfers
    // The rate of the request from its first transfer on: when that began, the bytes moved since,
    // and when they had moved, one sample per slot of a 64th of the receive time-out (a sample's
    // bytes counted at its slot's last byte), kept back to the last one before the window of the
    // receive time-out.
    bool in_transfer_ = false, rate_running_ = false;
    std::chrono::steady_clock::time_point step_began_; // of the running transfer
    std::chrono::steady_clock::time_point transfer_began_, slot_began_;
    std::int64_t transfer_moved_ = 0;
    struct Rate_Sample {
        std::chrono::steady_clock::time_point At;
        std::int64_t Moved; // bytes of the transfer up to `At`
    };
    std::deque<Rate_Sample> samples_;
    std::vector<unsigned char> out_;
    std::size_t out_used_ = 0;
    std::vector<unsigned char> lengths_; // the frame lengths of Send_Chunks
    std::vector<struct iovec> pieces_;
    std::size_t secret_end_ = 0; // bytes of out_ to wipe after the next flush
    std::vector<unsigned char> in_;
    std::size_t in_start_ = 0, in_end_ = 0;
};

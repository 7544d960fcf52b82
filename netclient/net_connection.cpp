/*
 * Exchanges length-prefixed frames over a non-blocking TCP socket. Small records collect in an
 * output buffer that goes out when it is full, ahead of chunked data, or before a read that needs
 * more bytes than are buffered. Once connected, sends and receives that cannot proceed go through
 * one wait function, which applies the call's time-out, the request's deadline, the slowest
 * allowed rate and the running flag. A failed transfer sets a lasting flag, after which sending
 * and filling refuse at once. A request starts with its deadline, and the begin and end of a
 * transfer bracket the time that is not charged to it.
 */
#include "netclient/net_connection.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include "netclient/net_wire.h"

namespace {

constexpr std::size_t Send_Buffer_Size = 64 * 1024;
// Room for the largest content frame and its length, with space to read ahead.
constexpr std::size_t Receive_Buffer_Size = 2 * static_cast<std::size_t>(VEQ_NET_MAX_CONTENT) + 64 * 1024;
// How often a wait looks at the running flag.
constexpr int Cancel_Poll_Ms = 50;

using Clock = std::chrono::steady_clock;

bool Set_Non_Blocking(int fd) {
    // The current flags are read first so that setting O_NONBLOCK keeps the others.
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

} // namespace

std::unique_ptr<Net_Connection> Net_Connection::Open(const std::string& address, std::int32_t port,
                                                     const Net_Timeouts& timeouts,
                                                     const std::function<bool()>& cancelled) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // The cast can cut a port that is out of range (65537 becomes 1), but the test below returns
    // before the value is used.
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    // inet_pton accepts only a numeric IPv4 address; a host name is not looked up and gives
    // nullptr.
    if (port <= 0 || port > 65535 || ::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return nullptr;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return nullptr;
    bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    // A non-blocking connect normally continues in the background. The socket becomes writable
    // when the attempt ends, whether it succeeded or not, so SO_ERROR has to be read to tell
    // which.
    if (!connected && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(timeouts.Connect_Ms);
        int n = 0;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
            // Leaving here means n is not 1, so a time-out or a cancel counts as not connected
            // below.
            if (left <= 0 || (cancelled && cancelled())) break;
            // Each poll lasts at most Cancel_Poll_Ms, so the cancel function is asked again at
            // that interval.
            n = ::poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, Cancel_Poll_Ms)));
            if (n != 0 && !(n < 0 && errno == EINTR)) break;
        }
        connected = n == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    if (!connected) {
        ::close(fd);
        return nullptr;
    }
    // Records are already gathered in the output buffer, so Nagle's algorithm is turned off to
    // keep a flushed request from waiting for an acknowledgement.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The new object owns the descriptor from here on and closes it in its destructor.
    return std::make_unique<Net_Connection>(fd, timeouts);
}

Net_Connection::Net_Connection(int fd, const Net_Timeouts& timeouts) : fd_(fd), timeouts_(timeouts) {
    // A bad descriptor is recorded as a failure, not thrown, so the first send or receive returns
    // false.
    if (fd_ < 0 || !Set_Non_Blocking(fd_)) failed_ = true;
}

Net_Connection::~Net_Connection() {
    if (fd_ >= 0) ::close(fd_);
    // Records may still be queued when the connection ends, so the whole buffer is wiped, not only
    // the part in use.
    if (!out_.empty()) ::explicit_bzero(out_.data(), out_.size());
}

bool Net_Connection::Fail() {
    // The socket is shut down but not closed: the descriptor number stays reserved until the
    // destructor, and only the first failure does this.
    if (!failed_ && fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
    failed_ = true;
    return false;
}

void Net_Connection::Shut() {
    // Leaves failed_ untouched; an operation that then meets the shut socket ends in Fail itself.
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void Net_Connection::Start_Deadline() {
    // Receive_Ms serves three purposes: the time for the whole request, the window of the rate
    // check and the longest single wait for input.
    deadline_ = Clock::now() + std::chrono::milliseconds(timeouts_.Receive_Ms);
    has_deadline_ = true;
    deadline_passed_ = false;
    rate_running_ = false;
    samples_.clear();
}

void Net_Connection::Begin_Transfer() {
    in_transfer_ = true;
    step_began_ = Clock::now();
    // The slowest rate holds from the request's first transfer to its end: a later step goes on
    // with the window as it stands, so steps that move next to nothing cannot start it afresh.
    if (rate_running_) return;
    rate_running_ = true;
    transfer_began_ = slot_began_ = step_began_;
    transfer_moved_ = 0;
    samples_.clear();
    // The sample of zero bytes at the start gives Rate_Limit a point to measure from before
    // anything has moved.
    samples_.push_back({transfer_began_, 0});
}

void Net_Connection::End_Transfer() {
    // Without a transfer under way nothing happens, so a repeated call cannot extend the deadline
    // twice for the same step.
    if (!in_transfer_) return;
    in_transfer_ = false;
    // The transfer's time does not count against the rest of the request.
    deadline_ += Clock::now() - step_began_;
}

void Net_Connection::Moved(std::size_t bytes) {
    if (!rate_running_) return;
    transfer_moved_ += static_cast<std::int64_t>(bytes);
    const Clock::time_point now = Clock::now();
    const auto window = std::chrono::milliseconds(timeouts_.Receive_Ms);
    // Samples are merged into slots of a 64th of the window, at least 1 ms, which keeps the queue
    // short however small the single moves are. A window of 6400 ms gives slots of 100 ms.
    const auto slot =
        std::max<std::chrono::steady_clock::duration>(window / 64, std::chrono::milliseconds(1));
    // The size test protects the zero sample at the front from being overwritten; within a slot
    // the newest sample just takes the latest time and total.
    if (samples_.size() > 1 && now - slot_began_ < slot) {
        samples_.back() = {now, transfer_moved_};
    } else {
        samples_.push_back({now, transfer_moved_});
        slot_began_ = now;
    }
    // Only the last sample before the window is needed to tell what the window holds.
    while (samples_.size() > 2 && samples_[1].At <= now - window) samples_.pop_front();
}

std::chrono::steady_clock::time_point Net_Connection::Rate_Limit() {
    const auto window = std::chrono::milliseconds(timeouts_.Receive_Ms);
    // The bytes the slowest rate moves in the window; the transfer falls below it once the window
    // no longer holds the sample that takes it past that many bytes short of what it has moved.
    const std::int64_t needed = std::int64_t{timeouts_.Min_Rate} * timeouts_.Receive_Ms / 1000;
    // With a rate of 1000 bytes per second and a window of 5000 ms, 5000 bytes are needed. After
    // 12000 bytes, the first sample above 7000 decides, and the limit is its time plus 5 s. While
    // less than 5000 has moved, the value is negative, the zero sample matches and the limit is
    // one window after the start.
    const std::int64_t short_of = transfer_moved_ - needed;
    Clock::time_point limit = transfer_began_ + window;
    for (const Rate_Sample& sample : samples_) {
        if (sample.Moved > short_of) {
            limit = std::max(limit, sample.At + window);
            break;
        }
    }
    return limit;
}

Net_Connection::Wait_Result Net_Connection::Wait(short events, int timeout_ms) {
    Clock::time_point until = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // Once a transfer has begun, the slowest rate holds between the steps as well.
    const Clock::time_point limit = in_transfer_    ? Rate_Limit()
                                    : rate_running_ ? std::min(deadline_, Rate_Limit())
                                                    : deadline_;
    // Remembers which limit ends the wait, so deadline_passed_ is set for the request's own limit
    // and not for the time-out of a single call.
    const bool deadline_first = has_deadline_ && limit < until;
    if (deadline_first) until = limit;
    for (;;) {
        if (running_ != nullptr && running_->load() == 0) return Wait_Result::Cancelled;
        // Rounded up: a part of a millisecond left is waited out, so no time-out ends early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            if (deadline_first) deadline_passed_ = true;
            return Wait_Result::Timed_Out;
        }
        pollfd p{fd_, events, 0};
        // Without a running flag there is nothing to look at in between, so the poll may sleep for
        // all the time left.
        const int slice = running_ != nullptr ? std::min<int>(Cancel_Poll_Ms, static_cast<int>(left))
                                              : static_cast<int>(left);
        const int n = ::poll(&p, 1, slice);
        if (n < 0 && errno != EINTR) return Wait_Result::Failed;
        // poll also returns 1 for an error or a hang-up; the send or receive that follows then
        // reports it.
        if (n == 1) return Wait_Result::Ready;
    }
}

// After a send that moved nothing: waits while the socket is full and goes on after a signal;
// false for any other failure or a wait that ran out.
bool Net_Connection::Send_Can_Go_On(ssize_t n) {
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return Wait(POLLOUT, timeouts_.Send_Ms) == Wait_Result::Ready;
    return n < 0 && errno == EINTR;
}

// The buffer went out whole: a secret it held is wiped and it is empty again.
void Net_Connection::Sent_Buffer_Done() {
    // The wipe runs from the start of the buffer to the end of the last secret record, so it
    // covers whatever was queued before that record too.
    if (secret_end_ > 0) ::explicit_bzero(out_.data(), secret_end_);
    secret_end_ = 0;
    out_used_ = 0;
}

bool Net_Connection::Flush() {
    if (failed_) return false;
    std::size_t sent = 0;
    while (sent < out_used_) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return where SIGPIPE would
        // otherwise end the process.
        const ssize_t n = ::send(fd_, out_.data() + sent, out_used_ - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            Moved(static_cast<std::size_t>(n));
        } else if (!Send_Can_Go_On(n)) {
            return Fail();
        }
    }
    Sent_Buffer_Done();
    return true;
}

bool Net_Connection::Send_Chunks(const unsigned char* data, std::size_t size, std::int32_t chunk) {
    // Bad arguments return false without failing the connection, which stays usable.
    if (failed_ || chunk <= 0 || chunk > VEQ_NET_MAX_CONTENT) return false;
    const std::size_t step = static_cast<std::size_t>(chunk);
    // Rounds up: 10 bytes in chunks of 4 give frames of 4, 4 and 2. With size 0 there are no
    // frames, but records already queued are still sent.
    const std::size_t frames = (size + step - 1) / step;
    // Sized once before the loop, because the pieces keep pointers into it that a later growth
    // would invalidate.
    lengths_.resize(4 * frames);
    pieces_.clear();
    // Queued records go first, so the peer receives everything in the order it was handed over.
    if (out_used_ > 0) pieces_.push_back({out_.data(), out_used_});
    for (std::size_t k = 0; k < frames; ++k) {
        const std::size_t n = std::min(step, size - k * step);
        Net_Put_I32(lengths_.data() + 4 * k, static_cast<std::int32_t>(n));
        pieces_.push_back({lengths_.data() + 4 * k, 4});
        pieces_.push_back({const_cast<unsigned char*>(data + k * step), n});
    }
    std::size_t first = 0;
    while (first < pieces_.size()) {
        msghdr message{};
        message.msg_iov = pieces_.data() + first;
        // One sendmsg call takes at most IOV_MAX pieces; the outer loop sends the rest.
        message.msg_iovlen = std::min<std::size_t>(pieces_.size() - first, IOV_MAX);
        ssize_t n = ::sendmsg(fd_, &message, MSG_NOSIGNAL);
        if (n > 0) {
            Moved(static_cast<std::size_t>(n));
            while (n > 0) {
                iovec& piece = pieces_[first];
                // A call may stop inside a piece. If 6 bytes went out over pieces of 4 and 10, the
                // first is finished and the second moves on by 2 with 8 left.
                if (static_cast<std::size_t>(n) >= piece.iov_len) {
                    n -= static_cast<ssize_t>(piece.iov_len);
                    ++first;
                } else {
                    piece.iov_base = static_cast<unsigned char*>(piece.iov_base) + n;
                    piece.iov_len -= static_cast<std::size_t>(n);
                    n = 0;
                }
            }
        } else if (!Send_Can_Go_On(n)) {
            return Fail();
        }
    }
    Sent_Buffer_Done();
    return true;
}

bool Net_Connection::Send_Record(const void* data, std::int32_t size, bool secret) {
    if (failed_ || size <= 0 || size > VEQ_NET_MAX_CONTENT) return false;
    if (out_.empty()) out_.resize(Send_Buffer_Size);
    const std::size_t frame = 4 + static_cast<std::size_t>(size);
    // Flushing first empties the buffer, so growing it for an oversized frame never has to carry
    // queued bytes or secrets along.
    if (out_used_ + frame > out_.size()) {
        if (!Flush()) return false;
        if (frame > out_.size()) out_.resize(frame);
    }
    Net_Put_I32(out_.data() + out_used_, size);
    std::memcpy(out_.data() + out_used_ + 4, data, static_cast<std::size_t>(size));
    out_used_ += frame;
    if (secret) secret_end_ = out_used_;
    // True means queued, not sent; a send error shows up in a later call.
    return true;
}

bool Net_Connection::Fill(std::size_t needed) {
    if (failed_) return false;
    if (in_end_ - in_start_ >= needed) return true;
    // Queued records must leave before waiting for input, or the peer might never see the request
    // it is to answer.
    if (!Flush()) return false;
    if (in_.empty()) in_.resize(Receive_Buffer_Size);
    // With nothing unread the positions just go back to 0. Otherwise the unread bytes move to the
    // front when the needed amount would not fit behind them or little room is left at the end.
    if (in_start_ == in_end_) {
        in_start_ = in_end_ = 0;
    } else if (in_start_ + needed > in_.size() || in_.size() - in_end_ < Send_Buffer_Size) {
        std::memmove(in_.data(), in_.data() + in_start_, in_end_ - in_start_);
        in_end_ -= in_start_;
        in_start_ = 0;
    }
    while (in_end_ - in_start_ < needed) {
        // Reads as much as fits, often more than needed; the surplus stays buffered and can serve
        // later calls without a system call.
        const ssize_t n = ::recv(fd_, in_.data() + in_end_, in_.size() - in_end_, 0);
        if (n > 0) {
            in_end_ += static_cast<std::size_t>(n);
            Moved(static_cast<std::size_t>(n));
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (Wait(POLLIN, timeouts_.Receive_Ms) != Wait_Result::Ready) return Fail();
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return Fail(); // closed by the peer, or an error
        }
    }
    return true;
}

bool Net_Connection::Receive_Length(std::int32_t& length) {
    if (!Fill(4)) return false;
    length = Net_Get_I32(in_.data() + in_start_);
    in_start_ += 4;
    return true;
}

bool Net_Connection::Receive_Record(void* out, std::int32_t size) {
    std::int32_t length = 0;
    if (size <= 0 || !Receive_Length(length)) return false;
    // A frame of another size is not this record: the rest of it is never read.
    if (length != size) return Fail();
    if (!Fill(static_cast<std::size_t>(length))) return false;
    std::memcpy(out, in_.data() + in_start_, static_cast<std::size_t>(length));
    in_start_ += static_cast<std::size_t>(length);
    return true;
}

// Hands out a pointer into the receive buffer instead of a copy. The next receiving call may move
// or overwrite those bytes, so the caller has to use them before that.
bool Net_Connection::Receive_Content(std::int64_t limit, const unsigned char*& data, std::int32_t& size) {
    std::int32_t length = 0;
    if (!Receive_Length(length)) return false;
    // The length comes from the peer, so zero, negative and oversized values end the connection
    // before any content is waited for.
    if (length <= 0 || length > VEQ_NET_MAX_CONTENT || length > limit) return Fail();
    if (!Fill(static_cast<std::size_t>(length))) return false;
    data = in_.data() + in_start_;
    size = length;
    in_start_ += static_cast<std::size_t>(length);
    return true;
}

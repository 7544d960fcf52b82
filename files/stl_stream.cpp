#include "files/stl_stream.h"

#include "base/parallel_parts.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

STL_Stream::STL_Stream(std::string_view bytes)
    : data_(bytes.data()), held_(bytes.size()), size_(bytes.size()) {}

STL_Stream::STL_Stream(int fd, std::uint64_t size) : size_(size), fd_(fd) {}

void STL_Stream::Rewind() {
    next_ = 0;
    if (fd_ < 0) return;
    start_ = 0;
    held_ = 0;
}

namespace {

// Reads up to n bytes at file offset `at` into out, as one pread loop: the bytes read, fewer at the
// end of the file or on a failed read (its error number into error).
std::size_t Read_At(int fd, char* out, std::size_t n, std::uint64_t at, int& error) {
    std::size_t done = 0;
    while (done < n) {
        const ssize_t got = ::pread(fd, out + done, n - done, static_cast<off_t>(at + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) error = errno;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

} // namespace

std::size_t STL_Stream::Fill(std::size_t n) {
    if (held_ - next_ >= n || fd_ < 0) return held_ - next_;
    // Keep the bytes not yet taken, at the front of a buffer that holds n of them.
    const std::size_t want = std::max(n, PIECE);
    if (capacity_ < want) {
        std::unique_ptr<char[]> grown(new char[want]);
        if (held_ > next_) std::memcpy(grown.get(), buffer_.get() + next_, held_ - next_);
        buffer_ = std::move(grown);
        capacity_ = want;
    } else if (next_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + next_, held_ - next_);
    }
    start_ += next_;
    held_ -= next_;
    next_ = 0;
    data_ = buffer_.get();
    const std::uint64_t at = start_ + held_;
    if (held_ >= n || at >= size_) return held_;
    // A large piece (the facets of a binary run) is read on all threads, each copying its share and
    // mapping its share of a new buffer in; a short read of a share ends the bytes there.
    const std::size_t room = static_cast<std::size_t>(std::min<std::uint64_t>(capacity_ - held_, size_ - at));
    const int shares = room < (std::size_t(4) << 20)
                           ? 1
                           : static_cast<int>(std::min<std::size_t>(Parallel_Threads(), room >> 20));
    std::vector<std::size_t> got(static_cast<std::size_t>(shares), 0);
    std::vector<int> errors(static_cast<std::size_t>(shares), 0);
    Parallel_Parts(shares, [&](int r) {
        const std::int64_t b = Parallel_Run_Begin(static_cast<std::int64_t>(room), shares, r);
        const std::int64_t e = Parallel_Run_Begin(static_cast<std::int64_t>(room), shares, r + 1);
        got[static_cast<std::size_t>(r)] =
            Read_At(fd_, buffer_.get() + held_ + b, static_cast<std::size_t>(e - b),
                    at + static_cast<std::uint64_t>(b), errors[static_cast<std::size_t>(r)]);
    });
    for (int r = 0; r < shares; ++r) {
        held_ += got[static_cast<std::size_t>(r)];
        const std::int64_t length = Parallel_Run_Begin(static_cast<std::int64_t>(room), shares, r + 1) -
                                    Parallel_Run_Begin(static_cast<std::int64_t>(room), shares, r);
        if (got[static_cast<std::size_t>(r)] < static_cast<std::size_t>(length)) {
            // A failed read, or a file that became shorter: the stream ends here.
            if (errors[static_cast<std::size_t>(r)] != 0) error_ = errors[static_cast<std::size_t>(r)];
            size_ = start_ + held_;
            break;
        }
    }
    return held_;
}

bool STL_Stream::Next_Line(const char*& begin, const char*& end) {
    std::size_t scanned = 0; // bytes from next_ on known to hold no line end
    for (;;) {
        const std::size_t avail = held_ - next_;
        const char* from = data_ + next_;
        const void* nl = scanned < avail ? std::memchr(from + scanned, '\n', avail - scanned) : nullptr;
        if (nl != nullptr) {
            begin = from;
            end = static_cast<const char*>(nl);
            next_ = static_cast<std::size_t>(end - data_) + 1;
            break;
        }
        scanned = avail;
        if (Position() + avail >= size_ || Fill(avail + PIECE) == avail) {
            // The last line, without its end.
            if (avail == 0) return false;
            begin = data_ + next_;
            end = begin + avail;
            next_ = held_;
            break;
        }
    }
    if (end > begin && end[-1] == '\r') --end;
    return true;
}

const char* STL_Stream::Take(std::size_t n) {
    if (Fill(n) < n) return nullptr;
    const char* p = data_ + next_;
    next_ += n;
    return p;
}

bool STL_Stream::Skip(std::uint64_t n) {
    if (n > size_ - Position()) return false;
    if (n <= held_ - next_) {
        next_ += static_cast<std::size_t>(n);
    } else {
        start_ = Position() + n;
        held_ = next_ = 0;
    }
    return true;
}

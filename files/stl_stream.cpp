#include "files/stl_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

STL_Stream::STL_Stream(std::string_view bytes)
    : data_(bytes.data()), held_(bytes.size()), size_(bytes.size()) {}

STL_Stream::STL_Stream(int fd, std::uint64_t size) : size_(size), fd_(fd) {}

void STL_Stream::Rewind() {
    next_ = 0;
    if (fd_ < 0) return;
    start_ = 0;
    held_ = 0;
}

std::size_t STL_Stream::Fill(std::size_t n) {
    if (held_ - next_ >= n || fd_ < 0) return held_ - next_;
    // Keep the bytes not yet taken, at the front of a buffer that holds n of them.
    if (next_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + next_, held_ - next_);
        start_ += next_;
        held_ -= next_;
        next_ = 0;
    }
    const std::size_t want = std::max(n, PIECE);
    if (buffer_.size() < want) buffer_.resize(want);
    data_ = buffer_.data();
    while (held_ < n) {
        const std::uint64_t at = start_ + held_;
        if (at >= size_) break;
        const std::size_t room =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size() - held_, size_ - at));
        const ssize_t got = ::pread(fd_, buffer_.data() + held_, room, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // A failed read, or a file that became shorter: the stream ends here.
            if (got < 0) error_ = errno;
            size_ = at;
            break;
        }
        held_ += static_cast<std::size_t>(got);
    }
    return held_ - next_;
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

// The bytes of an STL file as the reading passes take them: front to back, in pieces through a
// buffer of bounded size, so that a large file is never held whole besides the model it becomes. A
// stream over bytes already in memory serves the tests and input that cannot be read twice (a pipe).
//
// A failed read ends the stream as its end would, and Error() then holds the system's error number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class STL_Stream {
public:
    // Bytes held by the caller, who keeps them alive while the stream is in use.
    explicit STL_Stream(std::string_view bytes);
    // The open file fd of size bytes (the stream does not close it); it must allow seeking.
    STL_Stream(int fd, std::uint64_t size);
    STL_Stream(const STL_Stream&) = delete;
    STL_Stream& operator=(const STL_Stream&) = delete;

    std::uint64_t Size() const { return size_; }
    // Bytes taken so far.
    std::uint64_t Position() const { return start_ + static_cast<std::uint64_t>(next_); }
    int Error() const { return error_; }

    // Back to the first byte.
    void Rewind();
    // The next line: LF or CR LF ends it, the last line may lack its end. A line is held whole,
    // however long. False at the end.
    bool Next_Line(const char*& begin, const char*& end);
    // The next n bytes; nullptr when fewer remain (nothing is taken then).
    const char* Take(std::size_t n);
    // Passes over n bytes; false when fewer remain.
    bool Skip(std::uint64_t n);

    // Bytes read into the buffer at a time.
    static constexpr std::size_t PIECE = std::size_t(1) << 20;

private:
    // Makes at least n bytes from next_ on available in the buffer (fewer at the end of the file).
    std::size_t Fill(std::size_t n);

    const char* data_ = nullptr; // the bytes from start_ on
    std::size_t held_ = 0;       // bytes at data_
    std::size_t next_ = 0;       // the first byte not yet taken, from data_
    std::uint64_t start_ = 0;    // file position of data_
    std::uint64_t size_ = 0;
    int fd_ = -1;
    int error_ = 0;
    // Grown only, never cleared: every byte is read into it before it is taken.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
};

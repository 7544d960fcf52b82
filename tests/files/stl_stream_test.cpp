// The STL stream over an open file: large pieces (a binary run of facets) are read on all threads
// into one buffer; the bytes taken are the file's, in order, and a file that ends early or a read
// that fails ends the stream where the bytes end, as on one thread.
#include "base/parallel_parts.h"
#include "files/stl_stream.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace {

class STL_Stream_Test : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = ::testing::TempDir() + "stl_stream_" + std::to_string(::getpid()) + ".bin";
        // 9 MB and a bit of bytes that differ from place to place, so a share read into the wrong
        // place of the buffer shows.
        bytes_.resize((std::size_t(9) << 20) + 12345);
        std::uint32_t h = 2166136261u;
        for (char& c : bytes_) {
            h = (h ^ 0x5Bu) * 16777619u;
            c = static_cast<char>(h >> 24);
        }
        std::ofstream(path_, std::ios::binary) << bytes_;
    }
    void TearDown() override {
        Set_Parallel_Threads(0);
        std::remove(path_.c_str());
    }
    std::string path_, bytes_;
};

TEST_F(STL_Stream_Test, LargePiecesAreTheFileBytesOnAnyThreadCount) {
    struct Case {
        const char* what;
        int threads;
        std::size_t first; // bytes taken before the large piece
        std::size_t piece;
    };
    const std::size_t size = std::size_t(9) << 20;
    const Case cases[] = {
        {"one thread, from the start", 1, 0, size},
        {"eight threads, from the start", 8, 0, size},
        {"eight threads, after a header kept in the buffer", 8, 84, size},
        {"three threads, a piece past the first megabyte", 3, (std::size_t(1) << 20) + 7,
         size - (std::size_t(1) << 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Parallel_Threads(c.threads);
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        {
            STL_Stream s(fd, bytes_.size());
            if (c.first > 0) {
                const char* head = s.Take(c.first);
                ASSERT_NE(head, nullptr);
                EXPECT_EQ(std::memcmp(head, bytes_.data(), c.first), 0);
            }
            const char* p = s.Take(c.piece);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(std::memcmp(p, bytes_.data() + c.first, c.piece), 0);
            EXPECT_EQ(s.Position(), c.first + c.piece);
            // The rest, then nothing.
            const std::size_t rest = bytes_.size() - c.first - c.piece;
            const char* tail = s.Take(rest);
            ASSERT_NE(tail, nullptr);
            EXPECT_EQ(std::memcmp(tail, bytes_.data() + c.first + c.piece, rest), 0);
            EXPECT_EQ(s.Take(1), nullptr);
            EXPECT_EQ(s.Error(), 0);
        }
        ::close(fd);
    }
}

TEST_F(STL_Stream_Test, AFileThatEndsEarlyOrFailsEndsTheStreamThere) {
    struct Case {
        const char* what;
        bool directory; // read from a directory: every read fails
        int error;
        std::uint64_t size_after; // the stream's size once the large piece was refused
    };
    const Case cases[] = {
        {"file 5 MB shorter than its stated size", false, 0, 0},
        {"a read that fails", true, EISDIR, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Parallel_Threads(8);
        const std::string name = c.directory ? ::testing::TempDir() : path_;
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        {
            const std::uint64_t stated = bytes_.size() + (std::uint64_t(5) << 20);
            STL_Stream s(fd, stated);
            EXPECT_EQ(s.Take(static_cast<std::size_t>(stated)), nullptr);
            EXPECT_EQ(s.Error(), c.error);
            if (c.directory) {
                EXPECT_EQ(s.Size(), c.size_after);
            } else {
                // The bytes there are can still be taken, and they are the file's.
                EXPECT_EQ(s.Size(), bytes_.size());
                const char* p = s.Take(bytes_.size());
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(std::memcmp(p, bytes_.data(), bytes_.size()), 0);
            }
            EXPECT_EQ(s.Position(), c.directory ? 0u : bytes_.size());
        }
        ::close(fd);
    }
}

} // namespace

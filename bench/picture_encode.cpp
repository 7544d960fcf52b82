// Encodes a binary PPM file (P6, maximum 255) to a JPEG or GIF file with the program's own writers, as
// one whole process, so that bench/compare_picture.sh times it exactly as it times cjpeg and convert:
// the read of the PPM, the encoding and the replacing write are all inside the process.
// Usage: picture_encode jpeg|gif INPUT.ppm OUTPUT
// Exit status 0 when the file was written, 1 on a bad command line or input, 2 when the writer failed.
#include "export/gif_picture.h"
#include "export/jpeg_file.h"
#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__x86_64__) && defined(__GNUC__) && __has_include(<sys/platform/x86.h>)
#include <immintrin.h>
#include <sys/platform/x86.h>
#define PICTURE_ENCODE_SSSE3 1
#else
#define PICTURE_ENCODE_SSSE3 0
#endif

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Reads one header number of a PPM file at `at`, skipping blanks and comments; -1 when there is none.
long Picture_Encode_Header_Number(std::string_view bytes, std::size_t& at) {
    while (at < bytes.size()) {
        if (bytes[at] == '#') {
            while (at < bytes.size() && bytes[at] != '\n') ++at;
        } else if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
            ++at;
        } else {
            break;
        }
    }
    long value = 0;
    std::size_t digits = 0;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) && digits < 9) {
        value = value * 10 + (bytes[at] - '0');
        ++at, ++digits;
    }
    return digits == 0 ? -1 : value;
}

#if PICTURE_ENCODE_SSSE3
// The first pixels of a row five at a time on processors with SSSE3: one byte shuffle of sixteen
// bytes, the last of which is the next step's first and is written again there. Returns how many
// pixels it did; it leaves at least one to the plain loop, so it never reads past the row.
__attribute__((target("ssse3"))) std::size_t Picture_Encode_Swap_SSSE3(const std::uint8_t* from,
                                                                       std::size_t pixels, std::uint8_t* to) {
    const __m128i turn = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 14, 13, 12, 15);
    std::size_t x = 0;
    for (; x + 6 <= pixels; x += 5) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + 3 * x), _mm_shuffle_epi8(bytes, turn));
    }
    return x;
}
#endif

// One row of red, green, blue pixels as blue, green, red.
void Picture_Encode_Swap_Row(const std::uint8_t* from, std::size_t pixels, std::uint8_t* to) {
    std::size_t x = 0;
#if PICTURE_ENCODE_SSSE3
    static const bool ssse3 = CPU_FEATURE_ACTIVE(SSSE3);
    if (ssse3) x = Picture_Encode_Swap_SSSE3(from, pixels, to);
#endif
    for (; x < pixels; ++x) {
        to[3 * x] = from[3 * x + 2];
        to[3 * x + 1] = from[3 * x + 1];
        to[3 * x + 2] = from[3 * x];
    }
}

// The PPM file as a 24-bit picture (rows bottom first, blue, green, red); false with a message when
// the file is no binary 8-bit PPM or is shorter than its size says. The file is mapped, not read
// through a buffer: each row goes from the system's copy of the file straight to its place in the
// picture, in one pass.
bool Picture_Encode_Read_PPM(const char* path, Picture_Buffer& picture) {
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) {
        std::fprintf(stderr, "%s: cannot be opened\n", path);
        return false;
    }
    struct stat st {};
    const std::size_t size =
        ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    void* map = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (map == MAP_FAILED) {
        std::fprintf(stderr, "%s: not a binary PPM file\n", path);
        return false;
    }
    const std::string_view bytes(static_cast<const char*>(map), size);
    // The header: the magic number, three numbers and one blank.
    std::size_t at = 2;
    bool ok = bytes.substr(0, 2) == "P6";
    const long width = ok ? Picture_Encode_Header_Number(bytes, at) : -1;
    const long height = ok ? Picture_Encode_Header_Number(bytes, at) : -1;
    const long maximum = ok ? Picture_Encode_Header_Number(bytes, at) : -1;
    ok = ok && maximum >= 0 && at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]));
    if (!ok) {
        std::fprintf(stderr, "%s: not a binary PPM file\n", path);
    } else if (width < 1 || height < 1 || maximum != 255) {
        std::fprintf(stderr, "%s: size or depth not taken\n", path);
        ok = false;
    } else if ((bytes.size() - at - 1) / 3 / static_cast<std::size_t>(width) <
               static_cast<std::size_t>(height)) {
        // Before the picture is made: a short file that names a huge size takes no room for it.
        std::fprintf(stderr, "%s: shorter than %ld x %ld pixels\n", path, width, height);
        ok = false;
    } else if (!Picture_Buffer_Make(picture, 24, static_cast<std::int32_t>(width),
                                    static_cast<std::int32_t>(height))) {
        std::fprintf(stderr, "%s: size or depth not taken\n", path);
        ok = false;
    }
    const std::size_t row = ok ? static_cast<std::size_t>(width) * 3 : 0;
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(bytes.data() + at + 1);
    for (long y = 0; ok && y < height; ++y)
        Picture_Encode_Swap_Row(pixels + row * static_cast<std::size_t>(y), static_cast<std::size_t>(width),
                                picture.Pixels.data() + picture.Row_Bytes * (height - 1 - y));
    ::munmap(map, size);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 || (std::strcmp(argv[1], "jpeg") != 0 && std::strcmp(argv[1], "gif") != 0)) {
        std::fprintf(stderr, "usage: picture_encode jpeg|gif INPUT.ppm OUTPUT\n");
        return 1;
    }
    Picture_Buffer picture;
    if (!Picture_Encode_Read_PPM(argv[2], picture)) return 1;
    Replacing_File file(argv[3]);
    int status = file.Open_Error();
    if (status == 0)
        status = std::strcmp(argv[1], "jpeg") == 0 ? JPEG_Save_DC(file, 0, picture)
                                                   : GIF_Save_DC(file, 0, picture);
    bool at_close = false;
    if (status == 0) status = file.Commit({}, at_close);
    if (status != 0) {
        std::fprintf(stderr, "%s: not written (status %d)\n", argv[3], status);
        return 2;
    }
    return 0;
}

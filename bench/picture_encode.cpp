// Encodes a binary PPM file (P6, maximum 255) to a JPEG or GIF file with the program's own writers, as
// one whole process, so that bench/compare_picture.sh times it exactly as it times cjpeg and convert:
// the read of the PPM, the encoding and the replacing write are all inside the process.
// Usage: picture_encode jpeg|gif INPUT.ppm OUTPUT
// Exit status 0 when the file was written, 1 on a bad command line or input, 2 when the writer failed.
#include "export/gif_picture.h"
#include "export/jpeg_file.h"
#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads one header number of a PPM file at `at`, skipping blanks and comments; -1 when there is none.
long Picture_Encode_Header_Number(const std::string& bytes, std::size_t& at) {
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

// The PPM file as a 24-bit picture (rows bottom first, blue, green, red); false with a message when
// the file is no binary 8-bit PPM or is shorter than its size says.
bool Picture_Encode_Read_PPM(const char* path, Picture_Buffer& picture) {
    std::string bytes;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in) {
        bytes.resize(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!in) bytes.clear();
    }
    std::size_t at = 2;
    if (bytes.size() < 2 || bytes.compare(0, 2, "P6") != 0) {
        std::fprintf(stderr, "%s: not a binary PPM file\n", path);
        return false;
    }
    const long width = Picture_Encode_Header_Number(bytes, at);
    const long height = Picture_Encode_Header_Number(bytes, at);
    const long maximum = Picture_Encode_Header_Number(bytes, at);
    if (width < 1 || height < 1 || maximum != 255 || at >= bytes.size() ||
        !Picture_Buffer_Make(picture, 24, static_cast<std::int32_t>(width),
                             static_cast<std::int32_t>(height))) {
        std::fprintf(stderr, "%s: size or depth not taken\n", path);
        return false;
    }
    ++at; // the one blank after the maximum
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    if (bytes.size() - at < row * static_cast<std::size_t>(height)) {
        std::fprintf(stderr, "%s: shorter than %ld x %ld pixels\n", path, width, height);
        return false;
    }
    for (long y = 0; y < height; ++y) {
        const std::uint8_t* from = reinterpret_cast<const std::uint8_t*>(bytes.data()) + at + row * y;
        std::uint8_t* to = picture.Pixels.data() + picture.Row_Bytes * (height - 1 - y);
        for (long x = 0; x < width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return true;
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

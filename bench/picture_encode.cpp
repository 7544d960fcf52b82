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
#include <string>
#include <utility>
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
// the file is no binary 8-bit PPM or is shorter than its size says. The rows are read straight into
// the picture and turned round in place, as a tool that streams its input would read them.
bool Picture_Encode_Read_PPM(const char* path, Picture_Buffer& picture) {
    std::FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "%s: cannot be opened\n", path);
        return false;
    }
    // The header: the magic number, three numbers and one blank, at most a few hundred bytes with
    // comments; read a byte at a time so that the pixels start where the file has them.
    std::string header;
    int numbers = 0;
    bool in_number = false, in_comment = false;
    for (int c; numbers < 4 && header.size() < 4096 && (c = std::fgetc(in)) != EOF;) {
        header.push_back(static_cast<char>(c));
        if (in_comment) {
            in_comment = c != '\n';
        } else if (c == '#') {
            in_comment = true;
        } else if (std::isspace(c)) {
            if (in_number) ++numbers;
            in_number = false;
        } else {
            in_number = true;
        }
    }
    std::size_t at = 2;
    bool ok = numbers == 4 && header.compare(0, 2, "P6") == 0;
    const long width = ok ? Picture_Encode_Header_Number(header, at) : -1;
    const long height = ok ? Picture_Encode_Header_Number(header, at) : -1;
    const long maximum = ok ? Picture_Encode_Header_Number(header, at) : -1;
    if (!ok) {
        std::fprintf(stderr, "%s: not a binary PPM file\n", path);
    } else if (width < 1 || height < 1 || maximum != 255 ||
               !Picture_Buffer_Make(picture, 24, static_cast<std::int32_t>(width),
                                    static_cast<std::int32_t>(height))) {
        std::fprintf(stderr, "%s: size or depth not taken\n", path);
        ok = false;
    }
    const std::size_t row = ok ? static_cast<std::size_t>(width) * 3 : 0;
    for (long y = 0; ok && y < height; ++y) {
        std::uint8_t* to = picture.Pixels.data() + picture.Row_Bytes * (height - 1 - y);
        if (std::fread(to, 1, row, in) != row) {
            std::fprintf(stderr, "%s: shorter than %ld x %ld pixels\n", path, width, height);
            ok = false;
            break;
        }
        for (std::size_t x = 0; x < row; x += 3) std::swap(to[x], to[x + 2]);
    }
    std::fclose(in);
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

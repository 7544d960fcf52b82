#include "export/bmp_file.h"

#include "export/picture_capture.h"
#include "export/window_picture.h"
#include "platform/hooks.h"
#include "platform/safe_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t BMP_HEADER_BYTES = 54;
// Rows are gathered into pieces of about this size before each write: one write per row costs a
// system call per row, one write of the whole picture a second copy of it.
constexpr std::int64_t BMP_WRITE_PIECE_BYTES = 256 * 1024;

std::string_view BMP_Bytes_View(const std::uint8_t* bytes, std::size_t n) {
    return {reinterpret_cast<const char*>(bytes), n};
}

// Rows per piece for rows of `stride` bytes: at least one.
std::int64_t BMP_Rows_Per_Piece(std::int64_t stride) {
    return std::max<std::int64_t>(1, BMP_WRITE_PIECE_BYTES / stride);
}

// Writes the rows of a checked picture in the order `Row` gives (k = 0 .. Height - 1 to the row of
// the picture), each made by `Fill` (the row, its bytes) and `stride` bytes long in the file.
// Progress per row when `progress` is set. 0, the errno of the failed write, or -1 without memory.
template <class Row_Of, class Fill_Row>
int BMP_Write_Rows(Replacing_File& file, const Picture_Buffer& picture, std::int64_t stride,
                   std::int32_t progress, Row_Of Row, Fill_Row Fill) {
    const std::int64_t rows_per_piece = std::min<std::int64_t>(BMP_Rows_Per_Piece(stride), picture.Height);
    std::vector<std::uint8_t> piece;
    try {
        piece.assign(static_cast<std::size_t>(rows_per_piece * stride), 0);
    } catch (const std::bad_alloc&) {
        return -1;
    } catch (const std::length_error&) {
        return -1;
    }
    Progress_Steps shown;
    std::int64_t filled = 0;
    for (std::int32_t k = 0; k < picture.Height; ++k) {
        Fill(Row(k), piece.data() + filled * stride);
        if (++filled == rows_per_piece || k + 1 == picture.Height) {
            if (const int error = file.Write(BMP_Bytes_View(piece.data(), filled * stride))) return error;
            filled = 0;
        }
        if (progress != 0) shown.Show(100LL * (k + 1) / picture.Height);
    }
    return 0;
}

// Opens the replacing file `path`, lets `Write` fill it and commits it: 0 or the first failure's
// status; the old file stays on any failure.
template <class Writer> int BMP_Write_Whole_File(const std::string& path, Writer Write) {
    Replacing_File file(path);
    if (file.Open_Error() != 0) return file.Open_Error();
    if (const int status = Write(file)) return status;
    bool at_close = false;
    return file.Commit({}, at_close);
}

} // namespace

void Put_U16_LE(std::uint16_t value, std::uint8_t* bytes) {
    bytes[0] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

void Put_U32_LE(std::uint32_t value, std::uint8_t* bytes) {
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<std::uint8_t>((value >> (8 * k)) & 0xFF);
}

std::int32_t BMP_Pixels_Per_Metre(std::int32_t dots_per_inch) {
    // Single precision, as the resolution has always been computed; halves away from zero.
    return static_cast<std::int32_t>(std::lround(static_cast<float>(dots_per_inch) / 0.0254f));
}

int BMP_Save_DC(Replacing_File& file, std::int32_t progress, const Picture_Buffer& picture) {
    if (!Picture_Capture_Check(picture)) return -1;
    const std::int64_t stride = Picture_Row_Bytes(24, picture.Width);
    const std::int64_t image_bytes = stride * picture.Height;
    // The size fields hold 32 bits: a larger image cannot be a BMP file.
    if (image_bytes > static_cast<std::int64_t>(UINT32_MAX - BMP_HEADER_BYTES)) return -1;

    std::uint8_t header[BMP_HEADER_BYTES] = {};
    header[0] = 'B';
    header[1] = 'M';
    Put_U32_LE(static_cast<std::uint32_t>(BMP_HEADER_BYTES + image_bytes), header + 2);
    Put_U32_LE(BMP_HEADER_BYTES, header + 10);
    Put_U32_LE(40, header + 14);
    Put_U32_LE(static_cast<std::uint32_t>(picture.Width), header + 18);
    Put_U32_LE(static_cast<std::uint32_t>(picture.Height), header + 22); // positive: bottom row first
    Put_U16_LE(1, header + 26);                                          // planes
    Put_U16_LE(24, header + 28);
    Put_U32_LE(static_cast<std::uint32_t>(image_bytes), header + 34); // compression 0 before it
    const std::uint32_t resolution = static_cast<std::uint32_t>(BMP_Pixels_Per_Metre(BMP_DOTS_PER_INCH));
    Put_U32_LE(resolution, header + 38);
    Put_U32_LE(resolution, header + 42);
    if (const int error = file.Write(BMP_Bytes_View(header, BMP_HEADER_BYTES))) return error;

    // The padding bytes stay as the piece was cleared: only the pixel bytes are filled.
    return BMP_Write_Rows(
        file, picture, stride, progress, [](std::int32_t k) { return k; },
        [&picture](std::int32_t row, std::uint8_t* out) { Picture_Row_BGR(picture, row, out); });
}

int Write_BMP_File(const std::string& path, const Picture_Buffer& picture) {
    return BMP_Write_Whole_File(path,
                                [&picture](Replacing_File& file) { return BMP_Save_DC(file, 0, picture); });
}

void BMP_Row_Stride(std::int32_t bits_per_pixel, std::int32_t& width) {
    width = static_cast<std::int32_t>(Picture_Row_Bytes(bits_per_pixel, width));
}

int Write_DIB_File(std::int32_t id, std::int32_t width, std::int32_t height, const std::string& path) {
    Picture_Buffer picture;
    if (!Export_Window_Picture(id, width, height, OFFSCREEN_FIT_KEEP, OFFSCREEN_WINDOW, picture)) return -1;
    return Write_BMP_File(path, picture);
}

void PPM_Test_Pattern(Picture_Buffer& picture, std::int32_t frame) {
    Picture_Buffer_Make(picture, 24, PPM_TEST_SIZE, PPM_TEST_SIZE);
    struct Ring {
        double X, Y, Period_Frames;
    };
    static constexpr Ring rings[4] = {
        {0.33, 0.25, 25.0}, {0.4, 0.65, 50.0}, {0.75, 0.7, 12.5}, {0.75, 0.3, 16.66666666666}};
    constexpr double two_pi = 6.283185307179586;
    constexpr double wave_number = 12.0; // rings across the picture
    constexpr double envelope = 0.3;     // distance at which a wave has faded to 1 / e
    const auto knee = [](double v) { return v <= 0.7 ? v : 0.7 + (v - 0.7) * 0.25; };
    for (std::int32_t row = 0; row < PPM_TEST_SIZE; ++row) {
        std::uint8_t* out = picture.Pixels.data() + row * picture.Row_Bytes;
        for (std::int32_t col = 0; col < PPM_TEST_SIZE; ++col, out += 3) {
            const double x = col / double(PPM_TEST_SIZE), y = row / double(PPM_TEST_SIZE);
            double wave[4];
            for (int k = 0; k < 4; ++k) {
                const double d = std::hypot(x - rings[k].X, y - rings[k].Y);
                const double phase = two_pi * (wave_number * d - frame / rings[k].Period_Frames);
                wave[k] = std::exp(-(d / envelope) * (d / envelope)) * (0.5 + 0.5 * std::cos(phase));
            }
            const double rgb[3] = {knee(wave[0] + 0.5 * wave[3]), knee(wave[1] + 0.5 * wave[0]),
                                   knee(wave[2] + 0.5 * wave[3])};
            for (int c = 0; c < 3; ++c) {
                const long v = std::lround(255.0 * rgb[c]);
                out[2 - c] = static_cast<std::uint8_t>(std::clamp<long>(v, 0, 255)); // stored blue first
            }
        }
    }
}

int PPM_Write_Picture(Replacing_File& file, const Picture_Buffer& picture) {
    if (!Picture_Capture_Check(picture)) return -1;
    char header[64];
    const int n = std::snprintf(header, sizeof header, "P6 %4d %4d 255 ", static_cast<int>(picture.Width),
                                static_cast<int>(picture.Height));
    if (const int error = file.Write(std::string_view(header, static_cast<std::size_t>(n)))) return error;
    const std::int64_t stride = 3 * static_cast<std::int64_t>(picture.Width);
    return BMP_Write_Rows(
        file, picture, stride, 0, [&picture](std::int32_t k) { return picture.Height - 1 - k; },
        [&picture](std::int32_t row, std::uint8_t* out) {
            Picture_Row_BGR(picture, row, out);
            for (std::int32_t i = 0; i < picture.Width; ++i, out += 3) std::swap(out[0], out[2]);
        });
}

std::string PPM_Frame_Name(std::int32_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "smpl%03d.ppm", static_cast<int>(frame));
    return name;
}

int PPM_Write_Frame(const std::filesystem::path& folder, const Picture_Buffer& picture, std::int32_t frame) {
    return BMP_Write_Whole_File((folder / PPM_Frame_Name(frame)).string(), [&picture](Replacing_File& file) {
        return PPM_Write_Picture(file, picture);
    });
}

int PPM_Test_Sequence(const std::filesystem::path& folder, std::ostream& out) {
    constexpr std::int32_t frames = 50;
    Picture_Buffer picture;
    for (std::int32_t frame = 1; frame <= frames; ++frame) {
        PPM_Test_Pattern(picture, frame);
        out << "Now writing PPM (P6) file : " << PPM_Frame_Name(frame) << '\n';
        if (const int status = PPM_Write_Frame(folder, picture, frame)) return status;
    }
    out.flush();
    return 0;
}

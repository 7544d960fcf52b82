// Pictures for the JPEG encoder's tests and the Debian decoders that check what it writes.
#pragma once

#include "export/jpeg_file.h"
#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace jpeg_fixture {

namespace fs = std::filesystem;

struct Rgb {
    int R, G, B;
};

// A picture of width x height whose pixel (x, y), y counted from the top, is colour(x, y); stored
// bottom row first as the renderer delivers it.
template <class Colour>
Picture_Buffer Jpeg_Picture(std::int32_t width, std::int32_t height, Colour colour, std::int32_t bpp = 24) {
    Picture_Buffer p;
    p.Width = width;
    p.Height = height;
    p.Bits_Per_Pixel = bpp;
    p.Row_Bytes = Picture_Row_Bytes(bpp, width);
    p.Pixels.assign(static_cast<std::size_t>(p.Row_Bytes * height), 0);
    const int step = bpp / 8;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            std::uint8_t* px = p.Pixels.data() + (height - 1 - y) * p.Row_Bytes + step * x;
            px[0] = static_cast<std::uint8_t>(c.B);
            px[1] = static_cast<std::uint8_t>(c.G);
            px[2] = static_cast<std::uint8_t>(c.R);
            if (step == 4) px[3] = 0x5A; // never read
        }
    return p;
}

inline Rgb Jpeg_Mid_Grey(std::int32_t, std::int32_t) { return {128, 128, 128}; }

inline Rgb Jpeg_Source_Pixel(const Picture_Buffer& p, std::int32_t x, std::int32_t y) {
    const std::uint8_t* px = p.Pixels.data() + (p.Height - 1 - y) * p.Row_Bytes + (p.Bits_Per_Pixel / 8) * x;
    return {px[2], px[1], px[0]};
}

inline std::string Jpeg_Read_Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Jpeg_Write_Bytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes the picture as the program does and commits the file when it was written: JPEG_Save_DC's
// status, or the commit's errno.
inline int Jpeg_Save_File(const fs::path& file, const Picture_Buffer& picture) {
    Replacing_File out(file.string());
    if (out.Open_Error() != 0) return out.Open_Error();
    const int status = JPEG_Save_DC(out, 0, picture);
    if (status != 0) return status;
    bool at_close = false;
    return out.Commit({}, at_close);
}

// A decoded picture, top row first, red, green, blue.
struct Jpeg_Decoded {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgb_Bytes;
};

// Reads a binary PPM (P6) or PGM (P5, given as grey RGB) of maxval 255 as djpeg writes them; false
// when it is neither.
inline bool Jpeg_Read_PPM(const fs::path& file, Jpeg_Decoded& out) {
    const std::string text = Jpeg_Read_Text(file);
    std::istringstream in(text);
    std::string magic;
    int maxval = 0;
    in >> magic >> out.Width >> out.Height >> maxval;
    if ((magic != "P6" && magic != "P5") || maxval != 255 || out.Width < 1 || out.Height < 1) return false;
    const std::size_t start = static_cast<std::size_t>(in.tellg()) + 1;
    const std::size_t channels = magic == "P6" ? 3 : 1;
    const std::size_t n = static_cast<std::size_t>(out.Width) * out.Height * channels;
    if (text.size() < start + n) return false;
    out.Rgb_Bytes.clear();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < (channels == 3 ? 1u : 3u); ++k)
            out.Rgb_Bytes.push_back(static_cast<std::uint8_t>(text[start + i]));
    return true;
}

// Decodes a file with djpeg into a PPM beside it; any exit status but 0 (2 is a warning) fails the
// test with djpeg's report. An empty picture when nothing could be read.
inline Jpeg_Decoded Jpeg_Djpeg(const fs::path& file) {
    const fs::path ppm = file.string() + ".ppm";
    const fs::path log = file.string() + ".djpeg.txt";
    const int rc =
        Test_Run_Program({"/usr/bin/djpeg", "-outfile", ppm.string(), file.string()}, log.string());
    EXPECT_EQ(rc, 0) << file << ": " << Jpeg_Read_Text(log);
    Jpeg_Decoded decoded;
    if (!Jpeg_Read_PPM(ppm, decoded)) decoded = Jpeg_Decoded{};
    return decoded;
}

// The peak signal-to-noise ratio in dB of the decoded picture against the source, over every channel.
inline double Jpeg_PSNR(const Picture_Buffer& source, const Jpeg_Decoded& decoded) {
    double sum = 0;
    for (std::int32_t y = 0; y < source.Height; ++y)
        for (std::int32_t x = 0; x < source.Width; ++x) {
            const Rgb s = Jpeg_Source_Pixel(source, x, y);
            const std::uint8_t* d =
                decoded.Rgb_Bytes.data() + 3 * (static_cast<std::size_t>(y) * decoded.Width + x);
            sum += (s.R - d[0]) * (s.R - d[0]) + (s.G - d[1]) * (s.G - d[1]) + (s.B - d[2]) * (s.B - d[2]);
        }
    const double mse = sum / (3.0 * source.Width * source.Height);
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// A folder of its own under the temporary folder, removed with everything in it.
class Jpeg_Temp_Folder {
public:
    explicit Jpeg_Temp_Folder(const std::string& name)
        : dir_(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Jpeg_Temp_Folder() { fs::remove_all(dir_); }
    const fs::path& Path() const { return dir_; }

private:
    fs::path dir_;
};

} // namespace jpeg_fixture

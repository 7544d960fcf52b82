// The quality of the JPEG files the program writes, judged as a user would judge them: decoded by
// djpeg and compared with the source, beside cjpeg (libjpeg-turbo-progs) at the same quality on the
// same pixels.
#include "jpeg_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using namespace jpeg_fixture;

// The picture as a binary PPM, top row first, the input cjpeg is given.
void Jpeg_Quality_Write_PPM(const fs::path& file, const Picture_Buffer& picture) {
    std::string bytes =
        "P6\n" + std::to_string(picture.Width) + " " + std::to_string(picture.Height) + "\n255\n";
    for (std::int32_t y = 0; y < picture.Height; ++y)
        for (std::int32_t x = 0; x < picture.Width; ++x) {
            const Rgb c = Jpeg_Source_Pixel(picture, x, y);
            bytes.push_back(static_cast<char>(c.R));
            bytes.push_back(static_cast<char>(c.G));
            bytes.push_back(static_cast<char>(c.B));
        }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr) << file;
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    std::fclose(out);
}

// The decoded picture of cjpeg at the program's settings (quality 92, every component at full size).
Jpeg_Decoded Jpeg_Quality_Cjpeg(const fs::path& dir, const Picture_Buffer& picture) {
    const fs::path ppm = dir / "source.ppm";
    const fs::path jpg = dir / "cjpeg.jpg";
    const fs::path log = dir / "cjpeg.txt";
    Jpeg_Quality_Write_PPM(ppm, picture);
    const int rc = Test_Run_Program(
        {"/usr/bin/cjpeg", "-quality", "92", "-sample", "1x1", "-outfile", jpg.string(), ppm.string()},
        log.string());
    EXPECT_EQ(rc, 0) << "cjpeg (libjpeg-turbo-progs, scripts/install-deps): " << Jpeg_Read_Text(log);
    return rc == 0 ? Jpeg_Djpeg(jpg) : Jpeg_Decoded{};
}

// Every pixel of the decoded picture, as red, green, blue.
std::vector<Rgb> Jpeg_Quality_Pixels(const Jpeg_Decoded& d) {
    std::vector<Rgb> pixels;
    for (std::size_t i = 0; i + 2 < d.Rgb_Bytes.size(); i += 3)
        pixels.push_back({d.Rgb_Bytes[i], d.Rgb_Bytes[i + 1], d.Rgb_Bytes[i + 2]});
    return pixels;
}

// Black and white pictures come back as they were, pixel for pixel: a dark field must not brighten
// because its negative coefficients were pulled toward zero.
TEST(Jpeg_Quality, BlackAndWhiteDecodeExactly) {
    struct Case {
        const char* name;
        Rgb colour;
        std::int32_t width, height;
    } cases[] = {
        {"black", {0, 0, 0}, 64, 48},
        {"black_padded", {0, 0, 0}, 13, 11},
        {"white", {255, 255, 255}, 64, 48},
    };
    Jpeg_Temp_Folder dir("jpeg_quality_flat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Picture_Buffer p = Jpeg_Picture(c.width, c.height, [&](int, int) { return c.colour; });
        const fs::path file = dir.Path() / (std::string(c.name) + ".jpg");
        ASSERT_EQ(Jpeg_Save_File(file, p), 0);
        const Jpeg_Decoded d = Jpeg_Djpeg(file);
        ASSERT_EQ(d.Width, c.width);
        ASSERT_EQ(d.Height, c.height);
        const std::vector<Rgb> pixels = Jpeg_Quality_Pixels(d);
        const auto differs = [&](const Rgb& px) {
            return px.R != c.colour.R || px.G != c.colour.G || px.B != c.colour.B;
        };
        const auto wrong = std::find_if(pixels.begin(), pixels.end(), differs);
        EXPECT_EQ(wrong, pixels.end())
            << "first wrong pixel " << (wrong - pixels.begin()) << ": "
            << (wrong == pixels.end() ? 0 : wrong->R) << "," << (wrong == pixels.end() ? 0 : wrong->G) << ","
            << (wrong == pixels.end() ? 0 : wrong->B);
    }
}

Rgb Jpeg_Quality_Orange(int, int) { return {240, 120, 30}; }
Rgb Jpeg_Quality_Dark_Blue(int, int) { return {12, 20, 70}; }
Rgb Jpeg_Quality_Grey_Ramp(int x, int) { return {x * 255 / 95, x * 255 / 95, x * 255 / 95}; }
Rgb Jpeg_Quality_Dark_Ramp(int x, int y) { return {x / 4, y / 3, (x + y) / 8}; }
Rgb Jpeg_Quality_Colour_Ramp(int x, int y) { return {(x * 4) % 256, (y * 5) % 256, (x + y) * 2 % 256}; }
// A shaded body on black with its black outline, as a model window draws it.
Rgb Jpeg_Quality_Outlined(int x, int y) {
    const int dx = x - 48, dy = y - 36, r2 = dx * dx + dy * dy;
    if (r2 > 30 * 30) return {0, 0, 0};
    if (r2 > 28 * 28 || dx == 0 || dy == 0) return {10, 10, 10};
    return {90 + x, 130 + y / 2, 200};
}
// Contour bands: steps of a rainbow legend across the picture, one pixel of black between bands.
Rgb Jpeg_Quality_Bands(int x, int y) {
    static const Rgb band[6] = {{0, 0, 255},   {0, 170, 255}, {0, 255, 120},
                                {200, 255, 0}, {255, 140, 0}, {255, 0, 0}};
    const int k = (x + y) / 14;
    return (x + y) % 14 == 0 ? Rgb{0, 0, 0} : band[k % 6];
}
// Black text on white: strokes one and two pixels wide.
Rgb Jpeg_Quality_Text(int x, int y) {
    const bool stroke = (y % 12 == 3 && x % 7 < 5) || (x % 7 == 1 && y % 12 > 2 && y % 12 < 10) ||
                        (x % 7 == 4 && y % 12 > 5 && y % 12 < 10);
    return stroke ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

// Smooth colour ramps, as the graded backgrounds behind the windows are: (30, 60, 140) to (80, 100, 170)
// over 480 pixels changes each component by a tenth of a level a pixel, less than one level across a
// block, so the ramp within a block is below the first step of the table and only the steps between
// whole levels carry it; the wide ramp runs to (230, 235, 250) over 1080 rows.
Rgb Jpeg_Quality_Slow_Ramp(int i) {
    return {30 + (50 * i + 239) / 479, 60 + (40 * i + 239) / 479, 140 + (30 * i + 239) / 479};
}
Rgb Jpeg_Quality_Ramp_Down(int, int y) { return Jpeg_Quality_Slow_Ramp(y); }
Rgb Jpeg_Quality_Ramp_Across(int x, int) { return Jpeg_Quality_Slow_Ramp(x); }
Rgb Jpeg_Quality_Wide_Ramp_Down(int, int y) {
    return {30 + (200 * y + 539) / 1079, 60 + (175 * y + 539) / 1079, 140 + (110 * y + 539) / 1079};
}

// Each picture, written by the program and decoded by djpeg, is at most a few tenths of a dB below
// the file cjpeg writes of the same pixels at the same quality.
TEST(Jpeg_Quality, PicturesMatchCjpegAtTheSameQuality) {
    struct Case {
        const char* name;
        Rgb (*colour)(int, int);
        std::int32_t width, height;
    } cases[] = {
        {"orange", Jpeg_Quality_Orange, 64, 48},
        {"dark_blue", Jpeg_Quality_Dark_Blue, 40, 24},
        {"grey_ramp", Jpeg_Quality_Grey_Ramp, 96, 32},
        {"dark_ramp", Jpeg_Quality_Dark_Ramp, 96, 72},
        {"colour_ramp", Jpeg_Quality_Colour_Ramp, 61, 45},
        {"outlined_body", Jpeg_Quality_Outlined, 96, 72},
        {"contour_bands", Jpeg_Quality_Bands, 96, 72},
        {"text", Jpeg_Quality_Text, 91, 61},
        {"ramp_down", Jpeg_Quality_Ramp_Down, 16, 480},
        {"ramp_across", Jpeg_Quality_Ramp_Across, 480, 16},
        {"ramp_column", Jpeg_Quality_Ramp_Down, 1, 480},
        {"ramp_row", Jpeg_Quality_Ramp_Across, 480, 1},
        {"wide_ramp_down", Jpeg_Quality_Wide_Ramp_Down, 24, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Jpeg_Temp_Folder dir(std::string("jpeg_quality_") + c.name);
        const Picture_Buffer p = Jpeg_Picture(c.width, c.height, c.colour);
        const fs::path file = dir.Path() / "ours.jpg";
        ASSERT_EQ(Jpeg_Save_File(file, p), 0);
        const Jpeg_Decoded ours = Jpeg_Djpeg(file);
        ASSERT_EQ(ours.Width, c.width);
        ASSERT_EQ(ours.Height, c.height);
        const Jpeg_Decoded theirs = Jpeg_Quality_Cjpeg(dir.Path(), p);
        ASSERT_EQ(theirs.Width, c.width);
        ASSERT_EQ(theirs.Height, c.height);
        const double ours_db = Jpeg_PSNR(p, ours), theirs_db = Jpeg_PSNR(p, theirs);
        EXPECT_GE(ours_db, theirs_db - 0.3) << "ours " << ours_db << " dB, cjpeg " << theirs_db << " dB";
    }
}

} // namespace

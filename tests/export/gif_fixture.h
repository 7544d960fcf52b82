// Shared by the GIF and palette tests: pictures made pixel by pixel, GIF files written through the
// program's writers, and the decoders Debian ships (giflib-tools, python3-pil) run on them.
#pragma once

#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"
#include "tests/run_program.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using Gif_Test_RGB = std::array<std::uint8_t, 3>;

// A picture of w x h at the depth, pixel (x, y) from the top-left corner given by `colour`.
inline Picture_Buffer Gif_Test_Picture(std::int32_t w, std::int32_t h, std::int32_t bits,
                                       const std::function<Gif_Test_RGB(int, int)>& colour) {
    Picture_Buffer p;
    EXPECT_TRUE(Picture_Buffer_Make(p, bits, w, h));
    const int bytes = bits / 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Gif_Test_RGB c = colour(x, y);
            std::uint8_t* px =
                p.Pixels.data() + static_cast<std::int64_t>(h - 1 - y) * p.Row_Bytes + bytes * x;
            px[0] = c[2];
            px[1] = c[1];
            px[2] = c[0];
            if (bytes == 4) px[3] = 255;
        }
    return p;
}

// A folder of its own for one test, removed with everything in it at the end.
class Gif_Test_Files : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("gif_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs a decoder; its output (and errors) as text; the exit status in `status`.
    std::string Run(const std::vector<std::string>& args, int& status) {
        const std::string out = Path("tool_output.txt");
        status = Test_Run_Program(args, out);
        return Read(out);
    }

    // The `gifbuild -d` dump of a file; fails the test when the tool is missing or fails.
    std::string Dump(const std::string& gif) {
        int status = 0;
        const std::string text = Run({"/usr/bin/gifbuild", "-d", gif}, status);
        EXPECT_EQ(status, 0) << "gifbuild (giflib-tools) failed on " << gif << ":\n" << text;
        return text;
    }

    // The last line giftext prints for a file.
    std::string Giftext_End(const std::string& gif) {
        int status = 0;
        std::string text = Run({"/usr/bin/giftext", gif}, status);
        EXPECT_EQ(status, 0) << "giftext (giflib-tools) failed on " << gif << ":\n" << text;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        return text.substr(text.find_last_of('\n') + 1);
    }

    // Every frame of a file decoded by python3-pil to red, green, blue bytes, top row first (a
    // transparent pixel as its palette colour); `size` gets "w h" of the first frame.
    std::vector<std::string> Decode_Frames(const std::string& gif, std::string& size) {
        const std::string script =
            "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\n"
            "print(im.size[0], im.size[1], getattr(im, 'n_frames', 1))\n"
            "for k in range(getattr(im, 'n_frames', 1)):\n"
            "    im.seek(k)\n"
            "    open(sys.argv[2] + str(k), 'wb').write(im.convert('RGB').tobytes())\n";
        int status = 0;
        const std::string text = Run({"/usr/bin/python3", "-c", script, gif, Path("frame")}, status);
        EXPECT_EQ(status, 0) << "python3-pil failed on " << gif << ":\n" << text;
        std::istringstream in(text);
        int w = 0, h = 0, n = 0;
        in >> w >> h >> n;
        size = std::to_string(w) + " " + std::to_string(h);
        std::vector<std::string> frames;
        for (int k = 0; k < n; ++k) frames.push_back(Read(Path("frame") + std::to_string(k)));
        return frames;
    }

    std::filesystem::path dir_;
};

// Red, green, blue bytes of a picture, top row first, as a decoder gives them.
inline std::string Gif_Test_RGB_Bytes(const Picture_Buffer& p) {
    std::string s;
    const int bytes = p.Bits_Per_Pixel / 8;
    for (int y = p.Height - 1; y >= 0; --y)
        for (int x = 0; x < p.Width; ++x) {
            const std::uint8_t* px = p.Pixels.data() + static_cast<std::int64_t>(y) * p.Row_Bytes + bytes * x;
            s.push_back(static_cast<char>(px[2]));
            s.push_back(static_cast<char>(px[1]));
            s.push_back(static_cast<char>(px[0]));
        }
    return s;
}

// The index rows of image `frame` (from 0) of a `gifbuild -d` dump: one number per pixel (two hex
// digits each after "hex", else one digit each, as gifbuild writes tables of up to 16 colours).
inline std::vector<std::vector<int>> Gif_Test_Image_Rows(const std::string& dump, int frame) {
    std::istringstream in(dump);
    std::string line;
    int seen = -1;
    std::vector<std::vector<int>> rows;
    while (std::getline(in, line)) {
        if (line.rfind("image bits ", 0) != 0 || ++seen != frame) continue;
        int w = 0, h = 0;
        std::sscanf(line.c_str(), "image bits %d by %d", &w, &h);
        const bool hex = line.find(" hex") != std::string::npos;
        for (int y = 0; y < h && std::getline(in, line); ++y) {
            std::vector<int> row;
            const int digits = hex ? 2 : 1;
            for (int x = 0; x < w && digits * (x + 1) <= static_cast<int>(line.size()); ++x)
                row.push_back(
                    std::stoi(line.substr(static_cast<std::size_t>(digits * x), digits), nullptr, 16));
            rows.push_back(row);
        }
        break;
    }
    return rows;
}

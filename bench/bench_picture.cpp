// Pictures of a rendered model: a project window showing a die-like body of about 10^5 triangles,
// drawn off screen by the program's own renderer (GL_Offscreen_Renderer over a GLX pixel buffer) at
// 640 x 480, 1920 x 1080 and 3840 x 2160. Run under a display, for instance
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" ./bench/bench_picture
//
// Cases, per size (w, h):
//   Picture: one whole picture as an export makes it: open, fit to the scene, render and read, close.
//   Render: the render and read-back of an open picture.
//   Read_Back: the read-back alone (Offscreen_Read_Pixels into the picture's buffer), beside
//   Bare_Read: a bare glReadPixels of the same size, blue-green-red, into a buffer made beforehand.
//   JPEG_Encode: the rendered picture encoded to bytes in the process (JPEG_Encode_Picture).
//   GIF_Index: the rendered picture's palette and indices (GIF_Make_Index_Picture: box splitting,
//     nearest-colour grid, Floyd-Steinberg).
//
// With --write-ppm FOLDER the program only renders the three pictures once and writes them as
// picture_WxH.ppm into FOLDER (bench/compare_picture.sh times the encoders on them as whole processes).
#include "die_body.h"
#include "export/gif_picture.h"
#include "export/jpeg_file.h"
#include "gl/offscreen_render.h"
#include "gl/view_navigation.h"
#include "gl/view_orientation.h"
#include "picture_ppm_file.h"
#include "platform/offscreen_render_hook.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gl_offscreen_maker.h"

namespace {

constexpr int PICTURE_BENCH_TRIANGLES = 100000;
constexpr int PICTURE_BENCH_SIZES[3][2] = {{640, 480}, {1920, 1080}, {3840, 2160}};

Gl_Offscreen_Maker Picture_Bench_Maker;
GL_Offscreen_Renderer Picture_Bench_Renderer(Picture_Bench_Maker);
bool Picture_Bench_Scene_Made = false;

// The die as workpiece 1 of project window 1, shaded with its outline, in the iso view.
void Picture_Bench_Scene() {
    if (Picture_Bench_Scene_Made) return;
    die_body::Show_In_Project_Window(die_body::Die_Body(PICTURE_BENCH_TRIANGLES), 1280, 1024);
    PRJ.WPCS(1).Display_Word = Model_Word(MODEL_SHOW_FACES_EDGES, -1);
    View_Set_Orientation(1, VIEW_ISO, 0, 0, 0);
    View_Zoom(1, 2);
    Picture_Bench_Scene_Made = true;
}

// Opens a picture of the scene at width x height and fits it; false (with the status) when refused.
bool Picture_Bench_Open(int width, int height) {
    Picture_Bench_Scene();
    const std::int32_t target = Picture_Bench_Renderer.Open(1, 24, width, height);
    if (target < 1) {
        std::fprintf(stderr, "picture %d x %d not opened: status %d\n", width, height, target);
        return false;
    }
    Picture_Bench_Renderer.Fit(OFFSCREEN_FIT_SCENE);
    return true;
}

// The rendered picture of each size, made once.
const Picture_Buffer* Picture_Bench_Rendered(int width, int height) {
    static std::vector<Picture_Buffer> made(3);
    for (int i = 0; i < 3; ++i) {
        if (PICTURE_BENCH_SIZES[i][0] != width || PICTURE_BENCH_SIZES[i][1] != height) continue;
        if (made[i].Width == 0) {
            if (!Picture_Bench_Open(width, height)) return nullptr;
            const std::int32_t status = Picture_Bench_Renderer.Render(OFFSCREEN_WINDOW, made[i]);
            Picture_Bench_Renderer.Close();
            if (status != OFFSCREEN_DONE) return nullptr;
        }
        return &made[i];
    }
    return nullptr;
}

void BM_Picture(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    Picture_Buffer picture;
    for (auto _ : state) {
        if (!Picture_Bench_Open(width, height)) {
            state.SkipWithError("no picture (run under xvfb-run)");
            return;
        }
        Picture_Bench_Renderer.Render(OFFSCREEN_WINDOW, picture);
        Picture_Bench_Renderer.Close();
    }
}

void BM_Render(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    if (!Picture_Bench_Open(width, height)) {
        state.SkipWithError("no picture (run under xvfb-run)");
        return;
    }
    Picture_Buffer picture;
    for (auto _ : state) Picture_Bench_Renderer.Render(OFFSCREEN_WINDOW, picture);
    Picture_Bench_Renderer.Close();
}

// Read_Back (bare 0) or Bare_Read (bare 1) of an open, rendered picture.
void Picture_Bench_Read(benchmark::State& state, bool bare) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    if (!Picture_Bench_Open(width, height)) {
        state.SkipWithError("no picture (run under xvfb-run)");
        return;
    }
    Picture_Buffer picture;
    Picture_Bench_Renderer.Render(OFFSCREEN_WINDOW, picture);
    std::vector<std::uint8_t> buffer(static_cast<std::size_t>(picture.Row_Bytes) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    for (auto _ : state) {
        if (bare) {
            glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, buffer.data());
            benchmark::DoNotOptimize(buffer.data());
        } else {
            Offscreen_Read_Pixels(picture);
            benchmark::DoNotOptimize(picture.Pixels.data());
        }
    }
    Picture_Bench_Renderer.Close();
}
void BM_Read_Back(benchmark::State& state) { Picture_Bench_Read(state, false); }
void BM_Bare_Read(benchmark::State& state) { Picture_Bench_Read(state, true); }

void BM_JPEG_Encode(benchmark::State& state) {
    const Picture_Buffer* picture =
        Picture_Bench_Rendered(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!picture) {
        state.SkipWithError("no picture (run under xvfb-run)");
        return;
    }
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) JPEG_Encode_Picture(*picture, 0, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_GIF_Index(benchmark::State& state) {
    const Picture_Buffer* picture =
        Picture_Bench_Rendered(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!picture) {
        state.SkipWithError("no picture (run under xvfb-run)");
        return;
    }
    GIF_Index_Picture indices;
    for (auto _ : state) GIF_Make_Index_Picture(*picture, 0, indices);
}

void Picture_Bench_Sizes(benchmark::internal::Benchmark* b) {
    for (const auto& size : PICTURE_BENCH_SIZES) b->Args({size[0], size[1]});
    b->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Picture)->Apply(Picture_Bench_Sizes);
BENCHMARK(BM_Render)->Apply(Picture_Bench_Sizes);
BENCHMARK(BM_Read_Back)->Apply(Picture_Bench_Sizes);
BENCHMARK(BM_Bare_Read)->Apply(Picture_Bench_Sizes);
BENCHMARK(BM_JPEG_Encode)->Apply(Picture_Bench_Sizes);
BENCHMARK(BM_GIF_Index)->Apply(Picture_Bench_Sizes);

// Writes the three rendered pictures as PPM files into `folder`; the process's exit status.
int Picture_Bench_Write_PPM(const std::filesystem::path& folder) {
    for (const auto& size : PICTURE_BENCH_SIZES) {
        const Picture_Buffer* picture = Picture_Bench_Rendered(size[0], size[1]);
        if (!picture) {
            std::fprintf(stderr, "no picture of %d x %d (run under xvfb-run)\n", size[0], size[1]);
            return 1;
        }
        if (!Bench_Write_Picture_PPM(folder, "picture", size[0], size[1], picture)) return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-ppm") == 0) return Picture_Bench_Write_PPM(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

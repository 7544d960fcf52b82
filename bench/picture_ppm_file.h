// The PPM file of a rendered picture, written for bench/compare_picture.sh to encode.
#pragma once

#include "export/bmp_file.h"
#include "platform/offscreen_render_hook.h"
#include "platform/safe_file.h"

#include <cstdio>
#include <filesystem>
#include <string>

// Writes `picture` (when drawn) as FOLDER/NAME_WxH.ppm and prints the path; false, with the status on
// stderr, when it was not drawn or the file could not be written.
inline bool Bench_Write_Picture_PPM(const std::filesystem::path& folder, const std::string& name, int width,
                                    int height, const Picture_Buffer* picture) {
    const std::string path =
        (folder / (name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".ppm")).string();
    Replacing_File file(path);
    int status = picture ? file.Open_Error() : -1;
    if (status == 0) status = PPM_Write_Picture(file, *picture);
    bool at_close = false;
    if (status == 0) status = file.Commit({}, at_close);
    if (status != 0) {
        std::fprintf(stderr, "%s not written: status %d\n", path.c_str(), status);
        return false;
    }
    std::printf("%s\n", path.c_str());
    return true;
}

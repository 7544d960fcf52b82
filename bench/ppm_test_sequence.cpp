// Writes the 50 PPM test frames (smpl001.ppm to smpl050.ppm) into the working folder, or into the
// folder given, saying each on the standard output: moving pictures to try the picture encoders on
// (bench/picture_encode.cpp reads them).
#include "export/bmp_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const int status = PPM_Test_Sequence(folder, std::cout);
    if (status != 0)
        std::fprintf(stderr, "ppm_test_sequence: %s\n", std::strerror(status > 0 ? status : ENOMEM));
    return status == 0 ? 0 : 1;
}

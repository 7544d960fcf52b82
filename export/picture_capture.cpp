#include "export/picture_capture.h"

bool Picture_Capture_Check(const Picture_Buffer& picture) {
    if (picture.Bits_Per_Pixel != 24 && picture.Bits_Per_Pixel != 32) return false;
    if (picture.Width < 1 || picture.Height < 1) return false;
    if (picture.Row_Bytes < Picture_Row_Bytes(picture.Bits_Per_Pixel, picture.Width)) return false;
    return static_cast<std::int64_t>(picture.Pixels.size()) >= picture.Row_Bytes * picture.Height;
}

/*
 * Vets a rendered picture's layout, then hands its pixels out row by row. The row copy tests
 * nothing itself, so its offsets and lengths hold only for a picture the check has accepted.
 */
#include "export/picture_capture.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool Picture_Capture_Layout_Valid(const Picture_Buffer& picture) {
    if (picture.Bits_Per_Pixel != 24 && picture.Bits_Per_Pixel != 32) return false;
    // Has to precede the division by the height below. There, 100 bytes over 3 rows give 33, so a
    // row length of 34 is refused.
    if (picture.Width < 1 || picture.Height < 1) return false;
    if (picture.Row_Bytes < Picture_Row_Bytes(picture.Bits_Per_Pixel, picture.Width)) return false;
    // Compared by division: a row length from a damaged record must not overflow the product.
    return static_cast<std::int64_t>(picture.Pixels.size()) / picture.Height >= picture.Row_Bytes;
}

} // namespace

bool Picture_Capture_Check(const Picture_Buffer& picture) {
    if (Picture_Capture_Layout_Valid(picture)) return true;
    const std::string text =
        Program_Text(TEXT_DISPLAY_NOT_SUPPORTED) + "\r" + Program_Text(TEXT_IMAGE_NOT_SAVED);
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box_UTF8(MsgBox);
    return false;
}

void Picture_Row_BGR(const Picture_Buffer& picture, std::int32_t row, std::uint8_t* bgr) {
    const std::uint8_t* source = picture.Pixels.data() + row * picture.Row_Bytes;
    if (picture.Bits_Per_Pixel == 24) {
        // Copies the pixels only; padding at the row's end stays out.
        std::memcpy(bgr, source, 3 * static_cast<std::size_t>(picture.Width));
        return;
    }
    // Any depth but 24 is taken as four bytes a pixel.
    for (std::int32_t i = 0; i < picture.Width; ++i, source += 4, bgr += 3) {
        bgr[0] = source[0];
        bgr[1] = source[1];
        bgr[2] = source[2];
    }
}

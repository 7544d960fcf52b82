#include "export/window_picture.h"

#include "base/message_box.h"
#include "model/shell/program_texts.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <string>

namespace {

void Tell(const std::string& text) {
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION);
}

void Log_Status(std::int32_t status) { Log_Write("iret " + std::to_string(status)); }

} // namespace

std::int32_t Export_Window_Picture_Open(std::int32_t id, std::int32_t width, std::int32_t height) {
    if (!Offscreen_Renderer_Installed()) {
        Log_Write(" Export_Window_Picture: no off-screen renderer");
        Tell(Program_Text(TEXT_PICTURE_NOT_AVAILABLE));
        return 0;
    }
    const std::int32_t target = Offscreen_Render_Open(id, 24, width, height);
    if (target < 1) {
        Log_Status(target);
        if (target == OFFSCREEN_BAD_SIZE)
            Tell(
                Program_Text(TEXT_PICTURE_TOO_LARGE, std::to_string(width) + " x " + std::to_string(height)));
        return 0;
    }
    return target;
}

bool Export_Window_Picture(std::int32_t id, std::int32_t width, std::int32_t height, std::int32_t fit,
                           std::int32_t what, Picture_Buffer& picture) {
    picture = Picture_Buffer{};
    if (Export_Window_Picture_Open(id, width, height) < 1) return false;
    Offscreen_Render_Fit(fit);
    const std::int32_t status = Offscreen_Render_Picture(what, picture);
    Offscreen_Render_Close();
    if (status != OFFSCREEN_DONE) {
        Log_Status(status);
        picture = Picture_Buffer{};
        return false;
    }
    return true;
}

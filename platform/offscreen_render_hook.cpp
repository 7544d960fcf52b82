#include "platform/offscreen_render_hook.h"

#include "platform/hook_registry.h"
#include "platform/memory_status.h"
#include "platform/system_report.h"

#include <algorithm>

namespace {

Offscreen_Renderer* Renderer = nullptr;
bool Open_Picture = false;
// The budget the open picture was checked against; below 0 while none is being opened or open.
std::int64_t Held_Budget = -1;

constexpr std::int64_t OFFSCREEN_MIB = std::int64_t{1} << 20;

} // namespace

std::int64_t Picture_Row_Bytes(std::int32_t bits_per_pixel, std::int32_t width) {
    if (width < 1) return 0;
    const std::int64_t w = width;
    std::int64_t bytes = 3 * w + 3;
    switch (bits_per_pixel) {
    case 1:
        bytes = (w + 31) / 8;
        break;
    case 4:
        bytes = (w + 7) / 2;
        break;
    case 8:
        bytes = w + 3;
        break;
    case 32:
        bytes = 4 * w + 3;
        break;
    default:
        break;
    }
    return bytes & ~std::int64_t{3};
}

std::int64_t Picture_Bytes(std::int32_t bits_per_pixel, std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1) return 0;
    return Picture_Row_Bytes(bits_per_pixel, width) * std::int64_t{height};
}

std::int64_t Offscreen_Budget_Of(std::int32_t limit, bool known, std::uint64_t available) {
    std::int64_t machine = 256 * OFFSCREEN_MIB;
    if (known) {
        const std::uint64_t share = std::min<std::uint64_t>(available / 16, 512 * OFFSCREEN_MIB);
        machine = std::max(static_cast<std::int64_t>(share), 64 * OFFSCREEN_MIB);
    }
    return std::min(machine, std::int64_t{limit} * 1024);
}

std::int64_t Offscreen_Budget_Bytes() {
    if (Held_Budget >= 0) return Held_Budget;
    std::uint64_t available = 0;
    const bool known = Available_Memory_Bytes(available);
    return Offscreen_Budget_Of(Print.Bitmap_Limit, known, available);
}

bool Offscreen_Size_Allowed(std::int32_t bits_per_pixel, std::int32_t width, std::int32_t height) {
    const std::int64_t bytes = Picture_Bytes(bits_per_pixel, width, height);
    // The budget is set for the 24-bit picture whatever depth the buffer has.
    const std::int64_t picture = Picture_Bytes(24, width, height);
    return bytes > 0 && picture <= Offscreen_Budget_Bytes();
}

bool Picture_Buffer_Make(Picture_Buffer& picture, std::int32_t bits_per_pixel, std::int32_t width,
                         std::int32_t height) {
    picture = Picture_Buffer{};
    if (!Offscreen_Size_Allowed(bits_per_pixel, width, height)) return false;
    picture.Width = width;
    picture.Height = height;
    picture.Bits_Per_Pixel = bits_per_pixel == 32 ? 32 : 24;
    picture.Row_Bytes = Picture_Row_Bytes(picture.Bits_Per_Pixel, width);
    picture.Pixels.assign(static_cast<std::size_t>(picture.Row_Bytes * height), 0);
    return true;
}

namespace {
const Hook_Registration Install_Offscreen_Renderer_Registration(
    "Install_Offscreen_Renderer", [] { return Renderer != nullptr; },
    [] { Install_Offscreen_Renderer(nullptr); });
} // namespace

void Install_Offscreen_Renderer(Offscreen_Renderer* renderer) {
    if (Renderer && Open_Picture) Renderer->Close();
    Open_Picture = false;
    Held_Budget = -1;
    Renderer = renderer;
}

bool Offscreen_Renderer_Installed() { return Renderer != nullptr; }

std::int32_t Offscreen_Render_Open(std::int32_t id, std::int32_t bits_per_pixel, std::int32_t width,
                                   std::int32_t height) {
    if (!Renderer) return OFFSCREEN_NO_RENDERER;
    if (Open_Picture) Offscreen_Render_Close();
    Held_Budget = Offscreen_Budget_Bytes();
    if (!Offscreen_Size_Allowed(bits_per_pixel, width, height)) {
        Held_Budget = -1;
        return OFFSCREEN_BAD_SIZE;
    }
    const std::int32_t target = Renderer->Open(id, bits_per_pixel, width, height);
    Open_Picture = target >= 1;
    if (!Open_Picture) Held_Budget = -1;
    return target;
}

void Offscreen_Render_Fit(std::int32_t mode) {
    if (Renderer && Open_Picture) Renderer->Fit(mode);
}

void Offscreen_Render_Line_Width(float width) {
    if (Renderer && Open_Picture) Renderer->Line_Width(width);
}

void Offscreen_Render_Font_Scale(float scale) {
    if (Renderer && Open_Picture) Renderer->Font_Scale(scale);
}

std::int32_t Offscreen_Render_Picture(std::int32_t what, Picture_Buffer& picture) {
    if (!Renderer) return OFFSCREEN_NO_RENDERER;
    if (!Open_Picture) return OFFSCREEN_NOT_OPEN;
    return Renderer->Render(what, picture);
}

void Offscreen_Render_Close() {
    if (!Renderer || !Open_Picture) return;
    Open_Picture = false;
    Renderer->Close();
    Held_Budget = -1;
}

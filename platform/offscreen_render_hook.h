// Pictures of document windows drawn off screen. The core cannot make a drawing context: the program
// installs a renderer that draws a window again, at a picture's own size, into a framebuffer that is
// never shown, and reads it into the system's own image buffer. Without one no picture can be made,
// and the exporters tell the user so.
//
// One picture is made in three steps on the user-interface thread, within one command:
// Offscreen_Render_Open (a temporary copy of the window's record at the picture size with a context,
// fonts and contour textures of its own), any number of Offscreen_Render_Fit and
// Offscreen_Render_Picture calls on that copy (a series renders once per result step), then
// Offscreen_Render_Close, which releases everything and removes the copy. Nothing is kept between
// commands.
//
// Sizes are counted in 64-bit bytes: a picture with no pixels, or one whose 24-bit image would exceed
// the memory budget, is refused before anything is made.
#pragma once

#include <cstdint>
#include <vector>

// The image buffer of a picture, laid out as a device-independent bitmap: rows bottom row first,
// each row Row_Bytes long (padded to a multiple of 4 bytes), pixels blue, green, red (and alpha at
// 32 bits per pixel).
struct Picture_Buffer {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Bits_Per_Pixel = 24; // 24 or 32
    std::int64_t Row_Bytes = 0;
    std::vector<std::uint8_t> Pixels;
};

// Length of one row (the BMP row stride, BMP_Row_Stride): (w + 31) / 8 at 1 bit per pixel,
// (w + 7) / 2 at 4, w + 3 at 8, 4 w + 3 at 32 and 3 w + 3 at any other depth (24), then cleared to a
// multiple of 4. 0 for a width below 1.
std::int64_t Picture_Row_Bytes(std::int32_t bits_per_pixel, std::int32_t width);

// Row length times height; 0 when the width or the height is below 1.
std::int64_t Picture_Bytes(std::int32_t bits_per_pixel, std::int32_t width, std::int32_t height);

// The memory budget of an off-screen picture's 24-bit image in bytes, from the memory the machine
// can give (`available` bytes, when `known`): a sixteenth of it, at least 64 MiB and at most 512 MiB,
// 256 MiB when it cannot be read; never more than the capture limit of the print set-up (`limit`, in
// units of 1024 bytes, scaled in 64 bits). While a picture is made it costs about seven times its
// 24-bit image (the framebuffer's colour and depth, the image read back, the encoder's stores or the
// printer's copy), so the budget keeps it within about half of what is free; 512 MiB already holds an
// A4 page at 1200 dots per inch (417 MB), a framebuffer side of 16384, the most a renderer commonly
// makes, about 800 MB. A larger page is printed from a picture halved until it fits.
std::int64_t Offscreen_Budget_Of(std::int32_t limit, bool known, std::uint64_t available);

// The budget of the machine now (Offscreen_Budget_Of with Print.Bitmap_Limit and the available memory
// of /proc/meminfo). While a picture is open it stays the one its Offscreen_Render_Open checked, so
// the picture's own checks agree with that one however the free memory moves meanwhile.
std::int64_t Offscreen_Budget_Bytes();

// True when a picture of width x height at the depth has pixels and its image fits the budget.
bool Offscreen_Size_Allowed(std::int32_t bits_per_pixel, std::int32_t width, std::int32_t height);

// Sizes the buffer for width x height at the depth, every byte 0; false (buffer emptied) when the
// size is not allowed.
bool Picture_Buffer_Make(Picture_Buffer& picture, std::int32_t bits_per_pixel, std::int32_t width,
                         std::int32_t height);

// Statuses of the renderer. Failures below 1 are written to the log by the caller as "iret " and
// the status; the renderer has shown its own message where the user needs one.
constexpr std::int32_t OFFSCREEN_DONE = 1;
constexpr std::int32_t OFFSCREEN_NO_SURFACE = 0;   // no surface or framebuffer of that size
constexpr std::int32_t OFFSCREEN_NO_FORMAT = -1;   // no context of the picture's format
constexpr std::int32_t OFFSCREEN_NO_CONTEXT = -2;  // the context cannot be made current
constexpr std::int32_t OFFSCREEN_BAD_SIZE = -3;    // no pixels, or beyond the budget
constexpr std::int32_t OFFSCREEN_NO_WINDOW = -4;   // the window is not in the window table
constexpr std::int32_t OFFSCREEN_NO_RENDERER = -5; // nothing installed
constexpr std::int32_t OFFSCREEN_NOT_OPEN = -6;    // a picture call without an open picture

// How a picture's view is fitted before it is drawn.
constexpr std::int32_t OFFSCREEN_FIT_KEEP = 0;   // the view box as copied from the window
constexpr std::int32_t OFFSCREEN_FIT_ASPECT = 1; // widened to the picture's shape
constexpr std::int32_t OFFSCREEN_FIT_SCENE = 2;  // the whole scene with a 2.5 % margin each side
// A series fitted to the scenes of all its steps: each step's view-space scene box widens a box kept
// while the picture is open (empty at Open), then that box with the margin becomes the view.
constexpr std::int32_t OFFSCREEN_FIT_SCENE_GROW = 3;
constexpr std::int32_t OFFSCREEN_FIT_SCENE_UNION = 4;

// What is drawn into a picture.
constexpr std::int32_t OFFSCREEN_WINDOW = 0; // the whole frame of the window
constexpr std::int32_t OFFSCREEN_GRAPH = 1;  // the background and the history graph only

class Offscreen_Renderer {
public:
    virtual ~Offscreen_Renderer() = default;
    // Opens a picture of window `id` of width x height at the depth: the temporary record, the
    // context and what it draws with. Returns the temporary record's id (above 0) or a status below 1.
    virtual std::int32_t Open(std::int32_t id, std::int32_t bits_per_pixel, std::int32_t width,
                              std::int32_t height) = 0;
    // Fits the open picture's view (OFFSCREEN_FIT_...).
    virtual void Fit(std::int32_t mode) = 0;
    // Draws the open picture (OFFSCREEN_WINDOW or OFFSCREEN_GRAPH) after refreshing its facing flags
    // and reads it into `picture`. OFFSCREEN_DONE or a status below 1.
    virtual std::int32_t Render(std::int32_t what, Picture_Buffer& picture) = 0;
    // Releases the open picture's context, fonts and textures and removes its record; nothing when
    // none is open.
    virtual void Close() = 0;
    // Sets the width of the open picture's lines, the unit its drawers derive their line widths and
    // point sizes from (by default the picture font's scale); kept until the picture is closed. A
    // renderer that draws no lines may ignore it.
    virtual void Line_Width(float width) { (void)width; }
    // Builds the open picture's fonts again at `scale` (at least 1) in place of the one its size gives,
    // so that its texts and every size drawn from the font stand to the picture as they stand to the
    // window on the screen (a print); the line width stays. A renderer without fonts may ignore it.
    virtual void Font_Scale(float scale) { (void)scale; }
};

// Installs the renderer (nullptr removes it). The caller keeps ownership and keeps it alive while it
// is installed.
void Install_Offscreen_Renderer(Offscreen_Renderer* renderer);
bool Offscreen_Renderer_Installed();

// The calls of the core. Open checks the size against the budget first (OFFSCREEN_BAD_SIZE) and
// answers OFFSCREEN_NO_RENDERER without a renderer; only one picture is open at a time (a second
// Open closes the first).
std::int32_t Offscreen_Render_Open(std::int32_t id, std::int32_t bits_per_pixel, std::int32_t width,
                                   std::int32_t height);
void Offscreen_Render_Fit(std::int32_t mode);
void Offscreen_Render_Line_Width(float width);
void Offscreen_Render_Font_Scale(float scale);
std::int32_t Offscreen_Render_Picture(std::int32_t what, Picture_Buffer& picture);
void Offscreen_Render_Close();

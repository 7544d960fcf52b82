// Draws the network library's two animations (380 x 110 pixels, looping) with the program's own GIF
// writer and writes them as a C++ source file of byte arrays: 1034, the upload of the data transfer
// dialog (packets running from the computer to the service), and 1030, the download (packets running
// from the service to the computer). Run at build time: net_animations OUTPUT.cpp
#include "export/gif_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 380, HEIGHT = 110;
// Together with SPACING this sets the step: 36 / 12 = 3 pixels per frame. Keep it a multiple of 3
// as well, because the server's lights repeat every three frames and would jump where the loop
// closes.
constexpr int FRAMES = 12;
constexpr int DELAY = 8;    // hundredths of a second per frame
constexpr int SPACING = 36; // between two packets on the line

// The GIF writer gets a pointer to the first R and reads on from there, so the struct must stay
// three bytes in this order; main checks its size.
struct Colour {
    std::uint8_t R, G, B;
};

// The palette. The background is the grey of the dialogs, so the picture has no edge in them.
enum Ink : std::uint8_t {
    BACKGROUND,
    CASE_DARK,
    CASE_MID,
    CASE_LIGHT,
    SCREEN,
    SCREEN_LINE,
    SERVER,
    SERVER_BAY,
    SERVER_SLOT,
    LED_ON,
    LED_OFF,
    LINE,
    PACKET_UP,
    PACKET_UP_LIGHT,
    PACKET_DOWN,
    PACKET_DOWN_LIGHT,
    SHADOW,
    // The number of colours, 17, passed to the GIF writer. New inks go before it and need an entry
    // in Palette, or they come out black.
    INKS
};

std::vector<Colour> Palette() {
    // GIF colour tables have a power of two entries, so 17 colours need 32. The 64 here cover
    // that, the unused ones being black.
    std::vector<Colour> p(64, Colour{0, 0, 0});
    p[BACKGROUND] = {224, 224, 224};
    p[CASE_DARK] = {60, 64, 74};
    p[CASE_MID] = {118, 124, 138};
    p[CASE_LIGHT] = {178, 184, 196};
    p[SCREEN] = {52, 102, 178};
    p[SCREEN_LINE] = {132, 178, 232};
    p[SERVER] = {84, 90, 104};
    p[SERVER_BAY] = {140, 146, 160};
    p[SERVER_SLOT] = {40, 44, 52};
    p[LED_ON] = {90, 230, 110};
    p[LED_OFF] = {40, 92, 52};
    p[LINE] = {150, 158, 172};
    p[PACKET_UP] = {232, 128, 24};
    p[PACKET_UP_LIGHT] = {252, 196, 120};
    p[PACKET_DOWN] = {34, 150, 78};
    p[PACKET_DOWN_LIGHT] = {140, 220, 160};
    p[SHADOW] = {192, 194, 200};
    return p;
}

// One picture as palette indices, one byte per pixel, row by row from the top. Later shapes
// overwrite earlier ones, so the order of drawing decides what is in front.
class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(WIDTH) * HEIGHT, BACKGROUND) {}
    // Has no range check; the drawing methods clip to the picture before they call it.
    std::uint8_t& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * WIDTH + x]; }
    // The right and lower edges are excluded: 32 to 106 covers 74 columns, the last being 105.
    void Rect(int x0, int y0, int x1, int y1, std::uint8_t ink) {
        for (int y = std::max(0, y0); y < std::min(HEIGHT, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(WIDTH, x1); ++x) At(x, y) = ink;
    }
    // A rectangle with its corners cut round by `r` pixels.
    void Round_Rect(int x0, int y0, int x1, int y1, int r, std::uint8_t ink) {
        for (int y = std::max(0, y0); y < std::min(HEIGHT, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(WIDTH, x1); ++x) {
                // How far the pixel lies into a corner's zone, 0 between the corners. For x from
                // 286 to 350 and r = 4, both column 286 and column 349 give 3. With dy = 3 too, 9
                // + 9 = 18 exceeds 16 and the corner pixel is left out, while its neighbour with 9
                // + 4 = 13 is drawn.
                const int dx = std::max({x0 + r - x - 1, x - (x1 - r), 0});
                const int dy = std::max({y0 + r - y - 1, y - (y1 - r), 0});
                if (dx * dx + dy * dy <= r * r) At(x, y) = ink;
            }
    }
    // Both ends are included, so the disc is 2r + 1 pixels wide: 7 for r = 3.
    void Disc(int cx, int cy, int r, std::uint8_t ink) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if (x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT &&
                    (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    At(x, y) = ink;
    }
    const std::uint8_t* Data() const { return pixels_.data(); }

private:
    std::vector<std::uint8_t> pixels_;
};

void Computer(Canvas& c) {
    // The shadow is the case's shape moved by 4 pixels both ways. It has to be drawn first, so
    // that the case covers all but its edge.
    c.Round_Rect(30, 20, 116, 82, 3, SHADOW);
    c.Round_Rect(26, 16, 112, 78, 3, CASE_DARK);
    c.Rect(32, 22, 106, 70, SCREEN);
    // The remainder gives lines of uneven length that are the same in each frame: 44 pixels at y =
    // 28, 52 at y = 36. The longest possible, 63, ends at 101, inside the screen's edge at 106.
    for (int y = 28; y < 66; y += 8) c.Rect(38, y, 38 + 40 + (y * 7) % 24, y + 2, SCREEN_LINE);
    c.Rect(62, 78, 76, 88, CASE_MID);
    c.Round_Rect(46, 88, 92, 94, 2, CASE_DARK);
}

void Server(Canvas& c, int frame) {
    c.Round_Rect(290, 14, 354, 100, 4, SHADOW);
    c.Round_Rect(286, 10, 350, 96, 4, SERVER);
    for (int k = 0; k < 3; ++k) {
        const int top = 18 + k * 24;
        c.Round_Rect(292, top, 344, top + 18, 2, SERVER_BAY);
        c.Rect(298, top + 7, 326, top + 11, SERVER_SLOT);
        // One light in three is on, and it moves with the frame: bay 0 in frame 0, bay 2 in frame
        // 1, bay 1 in frame 2.
        c.Disc(336, top + 9, 3, (frame + k) % 3 == 0 ? LED_ON : LED_OFF);
    }
}

// The dotted line between computer and service, the packets on it and the arrow head at its end;
// `up` runs the packets to the right.
void Packets(Canvas& c, int frame, bool up) {
    constexpr int LEFT = 128, RIGHT = 272, Y = 50;
    for (int x = LEFT; x < RIGHT; x += 6) c.Rect(x, Y - 1, x + 3, Y + 1, LINE);
    const int arrow = up ? RIGHT : LEFT;
    // Columns that grow away from the tip, from 1 pixel high at d = 0 to 13 at d = 6.
    for (int d = 0; d < 7; ++d) {
        const int x = up ? arrow - d : arrow + d;
        c.Rect(x, Y - d, x + 1, Y + d + 1, LINE);
    }
    const std::uint8_t ink = up ? PACKET_UP : PACKET_DOWN, light = up ? PACKET_UP_LIGHT : PACKET_DOWN_LIGHT;
    // Multiplied before dividing, to keep whole pixels exact. Frame 11 is shifted by 33; one more
    // step makes 36, a full spacing, where frame 0 shows the next packet, so the loop closes
    // without a jump.
    const int shift = frame * SPACING / FRAMES;
    for (int x = LEFT + 8 - SPACING; x < RIGHT; x += SPACING) {
        // Keeps packets whole and clear of the arrow head: the last allowed start, 250, ends at
        // 264, and the head begins at 266.
        if (x + shift < LEFT + 6 || x + shift > RIGHT - 22) continue;
        // For the download a start of 250 becomes 128 + 272 - 14 - 250 = 136, just right of the
        // arrow head at the left end. The 14 is the packet's width, since `at` is its left edge in
        // both directions.
        const int at = up ? x + shift : LEFT + RIGHT - 14 - (x + shift); // mirrored for the download
        c.Round_Rect(at, Y - 7, at + 14, Y + 7, 3, ink);
        c.Rect(at + 3, Y - 4, at + 8, Y - 2, light);
    }
}

// The writer calls follow the order of a GIF file: header, screen, loop, frames, trailer. Twelve
// frames of 8 hundredths make a loop of just under a second.
std::string Animation(bool up) {
    const std::vector<Colour> palette = Palette();
    std::string bytes;
    GIF_Write_Header(bytes);
    GIF_Write_Screen_Descriptor(bytes, 0, &palette[0].R, INKS, WIDTH, HEIGHT);
    GIF_Write_Loop_Extension(bytes);
    for (int frame = 0; frame < FRAMES; ++frame) {
        // A new canvas for each frame, so no packet of the frame before is left in the picture.
        Canvas c;
        Computer(c);
        Server(c, frame);
        Packets(c, frame, up);
        GIF_Write_Frame(bytes, 1, DELAY, c.Data(), &palette[0].R, INKS, WIDTH, WIDTH, HEIGHT);
    }
    GIF_Write_Trailer(bytes);
    return bytes;
}

void Array(std::FILE* out, const char* name, const std::string& bytes) {
    std::fprintf(out, "const unsigned char %s[%zu] = {", name, bytes.size());
    // The cast keeps bytes from 0x80 up in the range 0 to 255; a negative char would print as a
    // huge number that does not fit the array. The comma after the last value is allowed in an
    // initializer.
    for (std::size_t k = 0; k < bytes.size(); ++k)
        std::fprintf(out, "%s%u,", k % 24 == 0 ? "\n    " : "", static_cast<unsigned char>(bytes[k]));
    std::fprintf(out, "\n};\n\n");
}

} // namespace

int main(int argc, char** argv) {
    static_assert(sizeof(Colour) == 3, "the palette is read as red, green, blue bytes");
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const std::string upload = Animation(true), download = Animation(false);
    // Written under another name and renamed at the end, so a failed run leaves no half-written
    // source under the name the build uses.
    const std::string temporary = std::string(argv[1]) + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) {
        std::perror(temporary.c_str());
        return 1;
    }
    std::fprintf(out, "// Made by online/generate/net_animations.cpp at build time.\n"
                      "#include \"online/net_animations.h\"\n\nnamespace {\n\n");
    Array(out, "UPLOAD", upload);
    Array(out, "DOWNLOAD", download);
    std::fprintf(
        out, "} // namespace\n\n"
             "std::string_view VEQ_Animation(int number) {\n"
             "    if (number == 1034) return {reinterpret_cast<const char*>(UPLOAD), sizeof UPLOAD};\n"
             "    if (number == 1030) return {reinterpret_cast<const char*>(DOWNLOAD), sizeof DOWNLOAD};\n"
             "    return {};\n"
             "}\n");
    // The stream's error state has to be read before fclose, after which the stream may no longer
    // be used.
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    // fclose comes first in the condition, so the file is closed whatever the earlier writes gave.
    // The rename happens only when everything before it succeeded.
    if (std::fclose(out) != 0 || !written || std::rename(temporary.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}

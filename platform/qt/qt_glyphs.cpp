#include "platform/qt/qt_glyphs.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>

namespace {

QFont Glyph_Font(const QString& family, int pixel_height) {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixel_height);
    // One font only: a character it lacks is handled here, not by Qt's fallback to any font.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

// The font that draws `code`: the Latin font when it has the character, else the CJK one.
QFont Font_For(char32_t code, int pixel_height) {
    QFont latin = Glyph_Font(QStringLiteral("DejaVu Sans"), pixel_height);
    if (code < 0x100 || QRawFont::fromFont(latin).supportsCharacter(static_cast<uint>(code))) return latin;
    return Glyph_Font(QStringLiteral("Noto Sans CJK SC"), pixel_height);
}

} // namespace

bool Qt_Glyph_Render(char32_t code, int pixel_height, Glyph_Bitmap& glyph) {
    glyph = Glyph_Bitmap{};
    if (pixel_height <= 0) return false;
    // Control characters: nothing, not even an advance.
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return true;
    const QFont font = Font_For(code, pixel_height);
    const QFontMetrics metrics(font);
    const QString text = QString::fromUcs4(&code, 1);
    glyph.Advance = static_cast<float>(metrics.horizontalAdvance(text));
    const QRect box = metrics.boundingRect(text);
    if (box.isEmpty()) return true; // blanks: advance only
    // One pixel of room around the box: the bounding box of a bold glyph may be a pixel short.
    const int left = -box.left() + 1;
    const int base = -box.top() + 1;
    QImage image(box.width() + 2, box.height() + 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(left, base, text);
    }
    glyph.Width = image.width();
    glyph.Height = image.height();
    glyph.X_Origin = static_cast<float>(left);
    glyph.Y_Origin = static_cast<float>(image.height() - base);
    const int row_bytes = (glyph.Width + 7) / 8;
    glyph.Bits.assign(static_cast<std::size_t>(row_bytes * glyph.Height), 0);
    for (int r = 0; r < glyph.Height; ++r) {
        // Bitmap rows run from the bottom up.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(glyph.Height - 1 - r));
        for (int x = 0; x < glyph.Width; ++x)
            if (qGray(line[x]) >= 128)
                glyph.Bits[static_cast<std::size_t>(r * row_bytes + x / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (x % 8));
    }
    return true;
}

void Qt_Glyphs_Install() { Install_Glyph_Source(&Qt_Glyph_Render); }

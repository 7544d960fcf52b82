// What a person checks in the picture of a window that shows flow lines on a face: the lines drawn
// black where they lie, and the face's light shade between them.
#pragma once

#include "model/records/iso_lines.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

struct Flow_Line_Pixels {
    int Inside = 0;     // segments whose middle falls in the face's rectangle
    int Drawn = 0;      // of those, the ones with a black pixel at (or next to) their middle
    int Face_Light = 0; // light pixels of the rectangle
};

// The segments of `iso` whose middle `pixel_of` puts inside `face` (of those whose middle `keep` takes,
// every one without it), how many of them are black there, and how many of the rectangle's pixels are
// light.
inline Flow_Line_Pixels Flow_Line_Pixels_In(const QImage& image, const ISO_Record& iso, const QRect& face,
                                            const std::function<QPoint(const double*)>& pixel_of,
                                            const std::function<bool(const double*)>& keep = {}) {
    const auto dark = [](QRgb c) { return qRed(c) < 96 && qGreen(c) < 96 && qBlue(c) < 96; };
    const auto light = [](QRgb c) { return qRed(c) > 160 && qGreen(c) > 160 && qBlue(c) > 160; };
    Flow_Line_Pixels count;
    for (int e = 1; e <= iso.Segment.nSegment; ++e) {
        const double* p = iso.Point.XYZ.At(3 * iso.Segment.Ends(2 * e - 1) - 2);
        const double* q = iso.Point.XYZ.At(3 * iso.Segment.Ends(2 * e) - 2);
        const double m[3] = {(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2};
        if (keep && !keep(m)) continue;
        const QPoint at = pixel_of(m);
        if (!face.contains(at)) continue;
        ++count.Inside;
        bool seen = false;
        for (int dy = -1; dy <= 1 && !seen; ++dy)
            for (int dx = -1; dx <= 1 && !seen; ++dx) {
                const QPoint n = at + QPoint(dx, dy);
                seen = image.rect().contains(n) && dark(image.pixel(n));
            }
        count.Drawn += seen ? 1 : 0;
    }
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            count.Face_Light += image.rect().contains(x, y) && light(image.pixel(x, y)) ? 1 : 0;
    return count;
}

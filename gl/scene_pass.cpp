/*
 * Runs a window's emitter into a frame list and draws it, and gives the passes their x-y culling
 * tests and byte colours. The culling tests expect points already in view coordinates and ignore
 * z.
 */
#include "gl/scene_pass.h"

#include "base/box_test.h"
#include "gl/frame_draw.h"
#include "gl/scene_bodies.h"

#include <algorithm>
#include <cmath>

void Scene_Draw_Pass(std::int32_t window, void (*emit)(std::int32_t, Frame_List&)) {
    if (!Scene_Window_Valid(window)) return;
    Frame_List list;
    // Drawn right away: the faces of large bodies are written while the renderer draws.
    list.Allow_Late_Fills(true);
    emit(window, list);
    Frame_Draw(list);
}

bool View_Box_Overlap(const Window_View& view, const double lo[2], const double hi[2]) {
    const double rect_min[2] = {view.View_Box[0], view.View_Box[1]};
    const double rect_max[2] = {view.View_Box[2], view.View_Box[3]};
    int ok = 0;
    Box_Overlap(2, lo, hi, rect_min, rect_max, ok);
    return ok == 1;
}

bool View_Points_In_Box(const Window_View& view, std::initializer_list<const double*> points) {
    if (points.size() == 0) return false;
    const double* first = *points.begin();
    // The box starts from the first point, hence the test for an empty list above.
    double lo[2] = {first[0], first[1]}, hi[2] = {first[0], first[1]};
    for (const double* p : points)
        for (int i = 0; i < 2; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    return View_Box_Overlap(view, lo, hi);
}

std::uint8_t Scene_Color_Byte(double c) {
    const double b = std::round(c * 255.0);
    // The negated comparison also catches a NaN, which must not reach the cast; 0.5 gives 127.5
    // and becomes 128.
    if (!(b > 0)) return 0;
    return b > 255 ? 255 : static_cast<std::uint8_t>(b);
}

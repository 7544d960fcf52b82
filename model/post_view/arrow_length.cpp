/*
 * Sizes the vector arrows of a post-processing view and tells which nodes can carry one.
 * PST_Arrow_Length works from the shared record PST and the drawn body, while the other two
 * functions use only their arguments. The node count is held to what the lists really contain, so
 * a loop over it stays inside them.
 */
#include "model/post_view/arrow_length.h"

#include "model/records/post_record.h"
#include "model/shell/view_pixel_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Whole items of `stride` entries that a 1-based list holds.
template <class T> int PST_Arrow_Items(const Typed_Array<T>& a, int stride) {
    // Integer division drops an incomplete last item: 7 entries at stride 3 give 2. A list with
    // another lower bound counts as holding none, which makes PST_Arrow_Nodes return 0.
    return a.Lower() == 1 ? a.Count() / stride : 0;
}

} // namespace

bool PST_Arrow_Length(const Model& body, double k, double& length) {
    length = 0;
    const std::int32_t last_index = PST.nWPCS;
    // The index is checked against the list's bounds before it is used; length is already 0 on
    // this exit.
    if (last_index < 1 || last_index < PST.WPCS.Lower() || last_index > PST.WPCS.Upper()) return false;
    const Model& last = PST.WPCS(last_index);
    // A two-dimensional body keeps a signed area.
    const double v = std::abs(body.Volume);
    const int kind = Model_Word_Low(PST.Kind);
    double l = 0;
    if (kind == 2 || kind == -2) {
        l = std::sqrt(v / 300.0);
    } else if (kind == 3 || kind == -3) {
        const std::int64_t n = std::max<std::int32_t>(PST.Mirror.nMax, 1);
        const double l0 = std::cbrt(static_cast<double>(n) * v / 50000.0);
        std::int64_t c = 1;
        if (Model_Word_Low(PST.Mirror.On) != 0)
            c = std::max<std::int64_t>(Model_Word_High(PST.Mirror.WPCS), 1);
        std::int64_t e = last.T4.nPoly;
        if (e <= 0) e = last.H8.nPoly;
        // Dividing before multiplying can give 0, for example 3 elements over 4 copies, so the
        // next line raises the divisor to 1.
        const std::int64_t elements = e > 0 ? (e / c) * n : 50000;
        const double ratio = 50000.0 / static_cast<double>(std::max<std::int64_t>(elements, 1));
        // Only a mesh coarser than 50000 elements lengthens the arrows. With n = 1, c = 1, V =
        // 50000 and 12500 elements, l0 is 1, ratio is 4 and l is 2.
        l = l0 * std::sqrt(std::max(ratio, 1.0));
    } else {
        return false;
    }
    length = std::min(k * l, 15.0 * Symbol_Size);
    return true;
}

PST_Arrow_Form PST_Arrow_Form_Of(int code) {
    if (code == 12 || (code >= 28 && code <= 30) || (code >= 48 && code <= 50) || (code >= 68 && code <= 70))
        return PST_Arrow_Form::From_Node;
    if (code == 94 || code == 95 || code == 107) return PST_Arrow_Form::To_Node;
    if (code == 106 || (code >= 109 && code <= 111)) return PST_Arrow_Form::Constraint;
    return PST_Arrow_Form::None;
}

int PST_Arrow_Nodes(const Model& body, bool facing) {
    int n = std::min({body.R1.nVal, body.V3.nXYZ, PST_Arrow_Items(body.V3.XYZ, 3),
                      PST_Arrow_Items(body.V3.Type, 1), PST_Arrow_Items(body.R1.Val1, 1),
                      PST_Arrow_Items(body.R1.Val2, 3)});
    if (facing) n = std::min(n, PST_Arrow_Items(body.V3.Show, 1));
    return std::max(n, 0);
}

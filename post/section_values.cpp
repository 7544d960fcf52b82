/*
 * Carries the shown variable from the mesh nodes of each body onto the points of its section, and
 * sets the value range of that section. CUT_Update_Section_Values pairs bodies with sections by
 * index and passes each pair to CUT_Section_Values, which picks a rule from the variable code and
 * then interpolates or clears. The geometry is not touched: each point's value comes from its IP
 * recipe, two node numbers and two weights, so the recipes must already match the section's
 * points.
 */
#include "post/section_values.h"

#include "model/post_view/post_window_upkeep.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

enum class Section_Values_Rule { Flow, Scalar_Vector, Scalar, Clear_Keep_Range, Clear };

bool Section_Values_In(int c, int lo, int hi) { return c >= lo && c <= hi; }

// The first match wins and a code in no list falls through to Clear: 82 gives Scalar, 109
// Clear_Keep_Range, but 108, between two kept entries, Clear.
Section_Values_Rule Section_Values_Rule_Of(int c) {
    if (c == 10 || c == 11) return Section_Values_Rule::Flow;
    if (c == 12 || c == 14 || Section_Values_In(c, 28, 30) || Section_Values_In(c, 48, 50) ||
        Section_Values_In(c, 68, 70))
        return Section_Values_Rule::Scalar_Vector;
    if (Section_Values_In(c, 21, 27) || Section_Values_In(c, 31, 33) || Section_Values_In(c, 40, 47) ||
        Section_Values_In(c, 51, 53) || Section_Values_In(c, 60, 67) || Section_Values_In(c, 71, 73) ||
        Section_Values_In(c, 80, 82) || Section_Values_In(c, 101, 103))
        return Section_Values_Rule::Scalar;
    if (c == 94 || c == 95 || c == 106 || c == 107 || Section_Values_In(c, 109, 111))
        return Section_Values_Rule::Clear_Keep_Range;
    return Section_Values_Rule::Clear;
}

// The sign is dropped, so -12 and 12 follow the same rule.
int Section_Values_Code() { return std::abs(static_cast<int>(Model_Word_Low(PST.Variable))); }

bool Section_Values_Flat() {
    const int kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

// Entries 1..n of a list, bounded by its storage, set to 0.
void Section_Values_Clear(Array_R8& list, std::int64_t n) {
    // The count is 64-bit because callers pass three times the point count; a negative count
    // clears nothing.
    const std::int64_t m = std::min<std::int64_t>(n, list.Count());
    if (m > 0) std::fill(list.Data(), list.Data() + m, 0.0);
}

// `s` values per point from a nodal list of `s` values per node into entries s(k-1)+1..sk of `to`.
void Section_Values_Interpolate(const CUT_IP& ip, std::int32_t n, const Array_R8& from, int s, Array_R8& to) {
    const std::int32_t nodes = from.Count() / s;
    const std::int32_t points = std::min(n, to.Count() / s);
    for (std::int32_t k = 1; k <= points; ++k) {
        const std::int32_t a = ip.N1(k), b = ip.N2(k);
        const double wa = ip.W1(k), wb = ip.W2(k);
        for (int j = 1; j <= s; ++j) {
            // A node number outside the list adds 0 and the other weight is not rescaled. With
            // weights 0.25 and 0.75 and node values 8 and 4 the point gets 2 + 3 = 5; if the
            // second node is out of range it gets 2.
            const double va = a >= 1 && a <= nodes ? from(s * (a - 1) + j) : 0.0;
            const double vb = b >= 1 && b <= nodes ? from(s * (b - 1) + j) : 0.0;
            to(s * (k - 1) + j) = wa * va + wb * vb;
        }
    }
}

void Section_Values_Range(CUT_Section& section, std::int32_t n) {
    const std::int32_t m = std::min(n, section.IP.Scal.Count());
    if (m < 1) {
        section.Vmin = section.Vmax = 0.0;
        return;
    }
    // A point next to a node without a finite value (NaN, an infinity) takes no part in the range.
    double lo = 0, hi = 0;
    // Tells the first finite value from the initial zeros, which would otherwise enter the range:
    // values 3 and 7 give 3..7, not 0..7. With no finite value the range stays 0..0.
    bool any = false;
    for (std::int32_t k = 1; k <= m; ++k) {
        const double v = section.IP.Scal(k);
        if (!std::isfinite(v)) continue;
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    section.Vmin = lo;
    section.Vmax = hi;
}

// Sections of bodies without such cells are passed over and keep their old values and range.
bool Section_Values_Has_Cells(const Model& body) { return body.T4.nPoly > 0 || body.H8.nPoly > 0; }

// Body i of a list with section i of its array, for the bodies that have both.
void Section_Values_Kind(Model_Array& bodies, std::int32_t count, CUT_Section_Array& sections,
                         std::int32_t section_count) {
    const std::int32_t n = std::min({count, bodies.Count(), section_count, sections.Count()});
    for (std::int32_t i = 1; i <= n; ++i)
        if (Section_Values_Has_Cells(bodies(i))) CUT_Section_Values(sections(i), bodies(i));
}

} // namespace

void Pst_Find_Post_Window(std::int32_t& index) { index = MDI_First_Post_Window(); }

void CUT_Update_Section_Values() {
    if (PST.Cut_Slider_Code == 5) return;
    const int c = Section_Values_Code();
    // Code 81 refreshes the dies only, 82 the dies and the workpieces, 93 neither; a section left
    // out keeps what it held.
    if (c != 81 && c != 93) Section_Values_Kind(PST.WPCS, PST.nWPCS, CUT.WPCS, CUT.nWPCS);
    if (c == 81 || c == 82) {
        Section_Values_Kind(PST.UDIE, PST.nUDIE, CUT.UDIE, CUT.nUDIE);
        Section_Values_Kind(PST.LDIE, PST.nLDIE, CUT.LDIE, CUT.nLDIE);
    }
}

void CUT_Section_Values(CUT_Section& section, const Model& body) {
    CUT_IP& ip = section.IP;
    // The shortest recipe list bounds the count, so the interpolation can index all four without
    // further checks.
    const std::int32_t n =
        std::max(0, std::min({ip.nIP, ip.W1.Count(), ip.W2.Count(), ip.N1.Count(), ip.N2.Count()}));
    Section_Values_Rule rule = Section_Values_Rule_Of(Section_Values_Code());
    if (rule == Section_Values_Rule::Flow && Section_Values_Flat()) rule = Section_Values_Rule::Clear;
    const bool computed = rule == Section_Values_Rule::Flow || rule == Section_Values_Rule::Scalar_Vector ||
                          rule == Section_Values_Rule::Scalar;
    // Only the computed rules stop here. Clear_Keep_Range must get past this test, or an empty
    // section would lose its range.
    if (computed && n == 0) {
        section.Vmin = section.Vmax = 0.0;
        return;
    }
    switch (rule) {
    case Section_Values_Rule::Flow:
        // Flow stores three values per point in Scal, where the other computed rules store one, so
        // its range is fixed at 0..1 instead of being measured by Section_Values_Range, which
        // reads one entry per point.
        Section_Values_Interpolate(ip, n, body.R1.Val1, 3, ip.Scal);
        Section_Values_Interpolate(ip, n, body.R1.Val2, 3, ip.Vect);
        section.Vmin = 0.0;
        section.Vmax = 1.0;
        return;
    case Section_Values_Rule::Scalar_Vector:
        Section_Values_Interpolate(ip, n, body.R1.Val1, 1, ip.Scal);
        Section_Values_Interpolate(ip, n, body.R1.Val2, 3, ip.Vect);
        Section_Values_Range(section, n);
        return;
    case Section_Values_Rule::Scalar:
        // Vect is not written under this rule and still holds the values of an earlier update.
        Section_Values_Interpolate(ip, n, body.R1.Val1, 1, ip.Scal);
        Section_Values_Range(section, n);
        return;
    case Section_Values_Rule::Clear_Keep_Range:
        Section_Values_Clear(ip.Scal, ip.nIP);
        Section_Values_Clear(ip.Vect, 3 * static_cast<std::int64_t>(ip.nIP));
        return;
    case Section_Values_Rule::Clear:
        Section_Values_Clear(ip.Scal, ip.nIP);
        Section_Values_Clear(ip.Vect, 3 * static_cast<std::int64_t>(ip.nIP));
        section.Vmin = section.Vmax = 0.0;
        return;
    }
}

#include "post/q2dsrf_wear.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_texts.h"
#include "post/q2dsrf_values.h"
#include "post/result_die_models.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr double WEAR_N_TO_KGF = 0.10197162129779283;
// Positions in a part's real row (from 0): the points' x and y, then their wear.
constexpr std::int64_t WEAR_POINT_REAL = 2200;
constexpr std::int64_t WEAR_VALUE_REAL = 2400;
// Words of a part's integer row (from 0).
constexpr std::int64_t WEAR_KIND_WORD = 1;
constexpr std::int64_t WEAR_ID_WORD = 4;
constexpr std::int64_t WEAR_SIDE_WORD = 5;
constexpr std::int64_t WEAR_ID2_WORD = 6;
constexpr std::int64_t WEAR_COUNT_WORD = 26;

// A part emptied by its identifier word: every count 0, the reference length and the surface problem
// counts 0 (the flags stay); it stays a 2-D body.
void Wear_Empty_Body(Model& m) {
    Die_Model_Empty(m);
    m.Kind = MODEL_KIND_2D;
    m.Dim = 2;
}

// The bodies of one side that stand: the count, never beyond the array.
std::int32_t Wear_Standing(const Model_Array& bodies, std::int32_t count) {
    return std::max(0, std::min(count, bodies.Count()));
}

// Word w of part i's integer row; 0 beyond the row.
std::int64_t Wear_Word(const std::vector<std::int32_t>& I, std::int64_t i, std::int64_t i_len,
                       std::int64_t w) {
    if (w >= i_len) return 0;
    return I[static_cast<std::size_t>((i - 1) * i_len + w)];
}

// A part that carries wear points: kind 3 with identifier words of equal magnitude.
bool Wear_Part_Counts(const std::vector<std::int32_t>& I, std::int64_t i, std::int64_t i_len) {
    return std::llabs(Wear_Word(I, i, i_len, WEAR_ID_WORD)) ==
           std::llabs(Wear_Word(I, i, i_len, WEAR_ID2_WORD));
}

// The unit vector of (x, y), (0, 0) when it has no length.
void Wear_Unit(double x, double y, double& ux, double& uy) {
    const double v[2] = {x, y};
    double u[2] = {0.0, 0.0};
    int ok = 0;
    Vec_Unit_R8(v, u, ok, 2);
    ux = u[0];
    uy = u[1];
}

// Sizes the body's lists for np points and `copies` copies: three values and four vector reals a
// point. False when that many cannot be held.
bool Wear_Reserve(Model& m, std::int64_t np, std::int32_t copies) {
    const std::int64_t c = std::max(copies, 1);
    const std::int64_t need_val = 3 * np * c, need_vec = 4 * np * c;
    if (need_vec > INT32_MAX) return false;
    if (m.R1.Val1.Count() < need_val) m.R1.Val1.Resize(static_cast<int>(need_val));
    if (m.R1.Val2.Count() < need_vec) m.R1.Val2.Resize(static_cast<int>(need_vec));
    return true;
}

} // namespace

void Q2DSRF_Wear_Normals(const double* xy, std::int64_t np, double* normals) {
    for (std::int64_t p = 0; p < np; ++p) {
        const double* P = xy + 2 * p;
        const double* prev = xy + 2 * (p == 0 ? np - 1 : p - 1);
        const double* next = xy + 2 * (p == np - 1 ? 0 : p + 1);
        double ax = 0, ay = 0, bx = 0, by = 0;
        Wear_Unit(prev[0] - P[0], prev[1] - P[1], ax, ay);
        Wear_Unit(P[0] - next[0], P[1] - next[1], bx, by);
        // Both turned by -90 degrees, then averaged.
        Wear_Unit(0.5 * (ay + by), 0.5 * (-ax - bx), normals[2 * p], normals[2 * p + 1]);
    }
}

void Q2DSRF_Die_Wear_Points(Q2DSRF_Unit& unit, const std::vector<double>& R,
                            const std::vector<std::int32_t>& I, std::int64_t n, std::int64_t r_len,
                            std::int64_t i_len) {
    if (n <= 0 || r_len < 0 || i_len < 0) return;
    // Only rows that lie wholly in the tables.
    n = std::min({n, r_len > 0 ? static_cast<std::int64_t>(R.size()) / r_len : 0,
                  i_len > 0 ? static_cast<std::int64_t>(I.size()) / i_len : 0});
    std::int64_t upper = 0, lower = 0;
    for (std::int64_t i = 1; i <= n; ++i) {
        if (!Wear_Part_Counts(I, i, i_len)) continue;
        (Wear_Word(I, i, i_len, WEAR_SIDE_WORD) == 1 ? upper : lower) += 1;
    }
    if (upper == 0 && lower == 0) return;

    const std::int32_t built_upper = Wear_Standing(PST.UDIE, PST.nUDIE);
    const std::int32_t built_lower = Wear_Standing(PST.LDIE, PST.nLDIE);
    std::int32_t u = 0, l = 0;
    std::vector<double> normals;
    for (std::int64_t i = 1; i <= n; ++i) {
        if (!Wear_Part_Counts(I, i, i_len) || Wear_Word(I, i, i_len, WEAR_KIND_WORD) != 3) continue;
        const bool is_upper = Wear_Word(I, i, i_len, WEAR_SIDE_WORD) == 1;
        const std::int32_t k = is_upper ? ++u : ++l;
        // A part the die-model builder made no body for has nowhere to show its wear.
        if (k > (is_upper ? built_upper : built_lower)) continue;
        Model& m = is_upper ? PST.UDIE(k) : PST.LDIE(k);
        const std::int64_t id = Wear_Word(I, i, i_len, WEAR_ID2_WORD);
        if (is_upper ? id <= 0 : id == 0) {
            Wear_Empty_Body(m);
            continue;
        }
        m.R1.nVal = 0;
        const std::int64_t np = Wear_Word(I, i, i_len, WEAR_COUNT_WORD);
        if (np == 0) continue;
        if (np < 0 || np > Q2DSRF_WEAR_POINT_LIMIT || WEAR_VALUE_REAL + np > r_len) {
            Q2DSRF_Report_Once(
                unit, Q2DSRF_Text(Q2DSRF_TEXT_DIE_WORD, {std::to_string(unit.Head.Step), std::to_string(i),
                                                         "26", std::to_string(np)}));
            continue;
        }
        if (!Wear_Reserve(m, np, Q2DSRF_Copy_Count(is_upper ? PST.Mirror.UDIE : PST.Mirror.LDIE))) continue;
        const double* row = R.data() + (i - 1) * r_len;
        double* val = m.R1.Val1.Data();
        double* vec = m.R1.Val2.Data();
        for (std::int64_t j = 0; j < np; ++j) {
            val[3 * j] = row[WEAR_POINT_REAL + 2 * j];
            val[3 * j + 1] = row[WEAR_POINT_REAL + 2 * j + 1];
            val[3 * j + 2] = 0.0;
        }
        normals.assign(static_cast<std::size_t>(2 * np), 0.0);
        Q2DSRF_Wear_Normals(row + WEAR_POINT_REAL, np, normals.data());
        const double scale = unit.Steps.Unit_System == 1 ? WEAR_N_TO_KGF : 1.0;
        for (std::int64_t j = 0; j < np; ++j) {
            vec[4 * j] = normals[static_cast<std::size_t>(2 * j)];
            vec[4 * j + 1] = normals[static_cast<std::size_t>(2 * j + 1)];
            vec[4 * j + 2] = 0.0;
            vec[4 * j + 3] = row[WEAR_VALUE_REAL + j] * scale;
        }
        m.R1.nVal = static_cast<std::int32_t>(np);
    }
    PST.nUDIE = std::min(u, built_upper);
    PST.nLDIE = std::min(l, built_lower);
}

namespace {

// Each body's range 0 .. its largest wear, and its arrows scaled by their wear.
void Wear_Finish_Bodies(Model_Array& bodies, std::int32_t count) {
    for (std::int32_t k = 1; k <= Wear_Standing(bodies, count); ++k) {
        Model& m = bodies(k);
        const std::int64_t np =
            std::max<std::int64_t>(0, std::min<std::int64_t>(m.R1.nVal, m.R1.Val2.Count() / 4));
        double* vec = m.R1.Val2.Data();
        double top = 0.0;
        for (std::int64_t p = 0; p < np; ++p)
            if (std::isfinite(vec[4 * p + 3])) top = std::max(top, vec[4 * p + 3]);
        m.Value_Min = 0.0;
        m.Value_Max = top;
        for (std::int64_t p = 0; p < np; ++p)
            for (int j = 0; j < 3; ++j) vec[4 * p + j] *= vec[4 * p + 3];
    }
}

void Wear_Legend(Model_Array& bodies, std::int32_t count, double low, double high) {
    for (std::int32_t k = 1; k <= Wear_Standing(bodies, count); ++k) {
        bodies(k).Range_Min = low;
        bodies(k).Range_Max = high;
    }
}

} // namespace

void Q2DSRF_Die_Wear_Field(Q2DSRF_Unit& unit, std::int32_t c) {
    const Q2DSRF_Step_Header& h = unit.Head;
    const std::int64_t n = std::llabs(static_cast<long long>(h.Body_Count));
    const std::int64_t nr = static_cast<std::int64_t>(h.R[2]) - h.R[1];
    const std::int64_t ni = static_cast<std::int64_t>(h.I[2]) - h.I[1];
    if (n == 0 || nr < 1 || ni < 1) {
        PST.nUDIE = PST.nLDIE = 0;
        return;
    }
    // The die bodies' build has read the same tables and said what is wrong with them.
    std::vector<double> R;
    std::vector<std::int32_t> I;
    if (Q2DSRF_Read_Reals_At(unit, 301, nr, R) != Result_Section::Read ||
        Q2DSRF_Read_Words_At(unit, 601, ni, I) != Result_Section::Read) {
        PST.nUDIE = PST.nLDIE = 0;
        return;
    }
    Q2DSRF_Die_Wear_Points(unit, R, I, n, nr / (n + 1), ni / (n + 1));
    Wear_Finish_Bodies(PST.UDIE, PST.nUDIE);
    Wear_Finish_Bodies(PST.LDIE, PST.nLDIE);
    if (c == 1) {
        double low = 0, high = 0;
        Q2DSRF_Range_Pair(unit, 24, false, low, high);
        Wear_Legend(PST.UDIE, PST.nUDIE, low, high);
        Wear_Legend(PST.LDIE, PST.nLDIE, low, high);
    }
    Q2DSRF_Copy_Step_Time(unit);
}

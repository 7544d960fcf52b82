#include "post/q2dsrf_step_bodies.h"

#include "model/records/result_models.h"
#include "platform/log.h"
#include "post/flat_profile_model.h"
#include "post/q2dsrf_dies.h"
#include "post/q2dsrf_texts.h"
#include "post/result_coordinates.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Die integer words used by the import (1-based within a column).
constexpr std::int32_t STEP_BODIES_DIE_WORDS = 51;
// Reals of a die column before its profile points.
constexpr std::int64_t STEP_BODIES_DIE_POINT_BASE = 1000;

// An empty 2-D body of the import: no counts, no flags; kind 5 for a workpiece, 4 for a die.
void Step_Bodies_Empty(Model& body, std::int32_t kind) {
    Q2DSRF_Reset_Die(body, true);
    body.Kind = kind;
    body.Layer_Exp = 0;
    body.Tag = 0;
    body.Dim = 2;
}

// A refused section: a short one has shown its box already, any other is told by the caller's box.
bool Step_Bodies_Refuse_Section(Q2DSRF_Unit& unit, Result_Section read, const char* name,
                                std::int32_t record) {
    if (read == Result_Section::Short) {
        unit.Fault.clear();
        return false;
    }
    return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END,
                                           {std::to_string(unit.Head.Step), name, std::to_string(record)}));
}

// Gives the body its profile of `points` (x, y, corner radius per point; the four tag words per point
// zero) and builds the flat model of it, a body of `kind` in the plane; a profile that crosses itself
// is filled only in part, told once per file under the body's `name`.
void Step_Bodies_Build_Profile(Q2DSRF_Unit& unit, Model& body, const std::vector<double>& points,
                               std::int32_t kind, const std::string& name) {
    const int n = static_cast<int>(points.size() / 3);
    body.Line.Line_Val.Free();
    body.Line.Line_Idx.Free();
    body.Line.Line_Val.Resize(3 * n);
    body.Line.Line_Idx.Resize(4 * n);
    for (int k = 1; k <= 3 * n; ++k) body.Line.Line_Val(k) = points[static_cast<std::size_t>(k - 1)];
    body.Line.nLine = n;
    int uncut = 0;
    if (n > 0) Profile_To_Flat_Model(body, &uncut);
    if (uncut > 0) Q2DSRF_Notice_Once(unit, Q2DSRF_Text(Q2DSRF_TEXT_OUTLINE_CROSSES, {name}));
    body.Kind = kind;
    body.Layer_Exp = 0;
    body.Tag = 0; // an imported body is never regenerated as a shape
    body.Dim = 2;
}

// The counted dies of the import before emptied, and no die counted.
void Step_Bodies_Clear_Dies() {
    for (std::int32_t d = 1; d <= std::min(SRF.nUDIE, SRF.UDIE.Count()); ++d)
        Step_Bodies_Empty(SRF.UDIE(d), MODEL_KIND_2D);
    for (std::int32_t d = 1; d <= std::min(SRF.nLDIE, SRF.LDIE.Count()); ++d)
        Step_Bodies_Empty(SRF.LDIE(d), MODEL_KIND_2D);
    SRF.nUDIE = 0;
    SRF.nLDIE = 0;
}

} // namespace

bool Q2DSRF_Read_Step_Workpiece(Q2DSRF_Unit& unit) {
    const Q2DSRF_Step_Header& h = unit.Head;
    const std::int32_t n = h.NUMNP;
    const std::int32_t stored = std::min(SRF.nWPCS, SRF.WPCS.Count());
    if (n <= 0 || h.NUMEL <= 0) {
        for (std::int32_t m = 1; m <= stored; ++m) Step_Bodies_Empty(SRF.WPCS(m), MODEL_KIND_SURFACE);
        SRF.nWPCS = 0;
        return true;
    }
    SRF.nWPCS = 0;
    std::vector<std::int32_t> block;
    if (Q2DSRF_Read_Words_At(unit, 501, 12, block) != Result_Section::Read)
        return Step_Bodies_Refuse_Section(unit, Result_Section::Failed, "RECTAB(501)", h.Table[501]);
    const std::int32_t element_type = block[4];
    std::vector<double> xy;
    Result_Section read =
        Q2DSRF_Read_Reals(unit, Q2DSRF_Family::N, 1, 2 * std::int64_t{n}, "N(2) - N(1) < NUMNP * 2", xy);
    if (read != Result_Section::Read) return Step_Bodies_Refuse_Section(unit, read, "N(1)", h.N_Record(1));
    std::vector<std::int32_t> ordinal;
    read = Q2DSRF_Read_Words(unit, Q2DSRF_Family::C, 2, n, "BC(3) - BC(2) < NUMNP", ordinal);
    if (read != Result_Section::Read) return Step_Bodies_Refuse_Section(unit, read, "BC(2)", h.C_Record(2));

    SRF_Resize_Workpiece(SRF.WPCS, 1);
    SRF.nWPCS = 1;
    Model& body = SRF.WPCS(1);
    const std::int32_t largest = *std::max_element(ordinal.begin(), ordinal.end());
    if (element_type != 1 || largest >= n) {
        Step_Bodies_Empty(body, MODEL_KIND_SURFACE);
        return true;
    }
    // The lowest-numbered node of each loop position.
    std::vector<std::int32_t> node_at(static_cast<std::size_t>(std::max(largest, 0)) + 1, 0);
    std::int32_t numlp = 0;
    for (std::int32_t i = n; i >= 1; --i) {
        const std::int32_t k = ordinal[static_cast<std::size_t>(i - 1)];
        if (k <= 0) continue;
        ++numlp;
        node_at[static_cast<std::size_t>(k)] = i;
    }
    // The loop runs against the position order; a position no node holds is passed over, so a loop
    // with gaps keeps only the nodes found.
    std::vector<double> points;
    points.reserve(3 * static_cast<std::size_t>(numlp));
    for (std::int32_t k = std::min(numlp, largest); k >= 1; --k) {
        const std::int32_t i = node_at[static_cast<std::size_t>(k)];
        if (i == 0) continue;
        points.insert(points.end(), {xy[2 * static_cast<std::size_t>(i - 1)],
                                     xy[2 * static_cast<std::size_t>(i - 1) + 1], 0.0});
    }
    const std::int32_t nc = static_cast<std::int32_t>(points.size() / 3);
    if (nc != numlp) Log_Write("nC /= NUMLP " + std::to_string(nc) + " " + std::to_string(numlp));
    Step_Bodies_Empty(body, MODEL_KIND_SURFACE);
    Step_Bodies_Build_Profile(unit, body, points, MODEL_KIND_SURFACE, Result_Body_Name(0, 1));
    return true;
}

bool Q2DSRF_Read_Step_Dies(Q2DSRF_Unit& unit) {
    Step_Bodies_Clear_Dies();
    const Q2DSRF_Step_Header& h = unit.Head;
    const std::int64_t dies = std::llabs(static_cast<long long>(h.Body_Count));
    const std::int64_t nr = static_cast<std::int64_t>(h.R[2]) - h.R[1];
    const std::int64_t ni = static_cast<std::int64_t>(h.I[2]) - h.I[1];
    if (dies == 0 || nr <= 0 || ni <= 0) return true;
    // Every die has a column of each table, and the tables one column more.
    if (dies >= std::min(nr, ni))
        return Q2DSRF_Refuse(unit,
                             Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE,
                                         {std::to_string(h.Step), "RECTAB(11)", std::to_string(h.Body_Count),
                                          "0", std::to_string(std::min(nr, ni) - 1)}));
    std::vector<double> real;
    std::vector<std::int32_t> integer;
    if (Q2DSRF_Read_Reals_At(unit, 301, nr, real) != Result_Section::Read)
        return Step_Bodies_Refuse_Section(unit, Result_Section::Failed, "A", h.R_Record());
    if (Q2DSRF_Read_Words_At(unit, 601, ni, integer) != Result_Section::Read)
        return Step_Bodies_Refuse_Section(unit, Result_Section::Failed, "B", h.I_Record());
    return Q2DSRF_Build_Step_Dies(unit, real, integer, static_cast<std::int32_t>(dies),
                                  static_cast<std::int32_t>(nr / (dies + 1)),
                                  static_cast<std::int32_t>(ni / (dies + 1)));
}

bool Q2DSRF_Build_Step_Dies(Q2DSRF_Unit& unit, const std::vector<double>& real,
                            const std::vector<std::int32_t>& integer, std::int32_t D, std::int32_t mR,
                            std::int32_t mI) {
    Step_Bodies_Clear_Dies();
    if (D <= 0) return true;
    const std::string step = std::to_string(unit.Head.Step);
    if (std::int64_t{D} * mI > static_cast<std::int64_t>(integer.size()) ||
        std::int64_t{D} * mR > static_cast<std::int64_t>(real.size()) || mI < STEP_BODIES_DIE_WORDS)
        return Q2DSRF_Refuse(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_DIE_WORD,
                              {step, "1", std::to_string(STEP_BODIES_DIE_WORDS), std::to_string(mI)}));
    auto word = [&](std::int32_t j, int w) {
        return integer[static_cast<std::size_t>(j - 1) * mI + (w - 1)];
    };
    auto paired = [&](std::int32_t j) { return std::llabs(word(j, 5)) == std::llabs(word(j, 7)); };
    // Every column is checked before any model is built, so that a refused table leaves no die.
    for (std::int32_t j = 1; j <= D; ++j) {
        const std::int32_t p = word(j, 51);
        if (!paired(j) || word(j, 2) != 3 || word(j, 12) == 0) continue;
        if (p < 0 || STEP_BODIES_DIE_POINT_BASE + 3 * std::int64_t{p} > mR)
            return Q2DSRF_Refuse(
                unit, Q2DSRF_Text(Q2DSRF_TEXT_DIE_WORD, {step, std::to_string(j), "51", std::to_string(p)}));
    }
    std::int32_t upper = 0, lower = 0;
    for (std::int32_t j = 1; j <= D; ++j)
        if (paired(j)) ++(word(j, 6) == 1 ? upper : lower);
    if (upper > 0) SRF_Resize_Upper_Die(SRF.UDIE, upper);
    if (lower > 0) SRF_Resize_Lower_Die(SRF.LDIE, lower);
    std::int32_t u = 0, l = 0;
    for (std::int32_t j = 1; j <= D; ++j) {
        if (!paired(j) || word(j, 2) != 3) continue;
        const bool is_upper = word(j, 6) == 1;
        Model& die = is_upper ? SRF.UDIE(++u) : SRF.LDIE(++l);
        Step_Bodies_Empty(die, MODEL_KIND_2D);
        const std::int32_t w7 = word(j, 7);
        if (is_upper ? w7 <= 0 : w7 == 0) continue;
        const std::int32_t p = word(j, 51);
        if (p == 0 || word(j, 12) == 0) continue;
        const auto first =
            real.begin() + static_cast<std::ptrdiff_t>(j - 1) * mR + STEP_BODIES_DIE_POINT_BASE;
        Step_Bodies_Build_Profile(unit, die,
                                  std::vector<double>(first, first + 3 * static_cast<std::ptrdiff_t>(p)),
                                  MODEL_KIND_2D, Result_Body_Name(is_upper ? 1 : 2, is_upper ? u : l));
    }
    SRF.nUDIE = u;
    SRF.nLDIE = l;
    return true;
}

bool Q2DSRF_Load_Step_Bodies(Q2DSRF_Unit& unit, std::string_view path) {
    int error = 0;
    if (Q2DSRF_Open(path, unit, error) != 1) {
        Q2DSRF_Close(unit);
        return false;
    }
    unit.Fault.clear();
    const bool read = Q2DSRF_Read_Step_Workpiece(unit) && Q2DSRF_Read_Step_Dies(unit);
    Q2DSRF_Close(unit);
    if (!read) {
        SRF_Reset(SRF); // nothing of a refused step is imported
        if (!unit.Fault.empty()) Q2DSRF_Report_Once(unit, Q2DSRF_Illegal_Message(unit));
    }
    return read;
}

bool Q2DSRF_Load_Step_Bodies(std::string_view path) { return Q2DSRF_Load_Step_Bodies(Q2DSRF_Reader(), path); }

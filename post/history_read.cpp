/*
 * Queues the message boxes raised during a history read and turns the first value that is not
 * finite into a refusal text. The scopes and both tell functions share a depth counter and one
 * list, which the outermost destructor empties. The finite checks only return text, so a caller
 * still has to hand it to the unit and then tell. The time-step fill checks its values before it
 * touches the record.
 */
#include "post/history_read.h"

#include "files/formatted_file.h"
#include "model/post_view/graph_axes.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "post/history_texts.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_file.h"
#include "post/result_whole_steps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

int History_Read_Depth = 0;
std::vector<std::function<void()>>& History_Held_Boxes() {
    static std::vector<std::function<void()>> held;
    return held;
}

void History_Tell(std::function<void()> box) {
    if (History_Read_Depth > 0)
        History_Held_Boxes().push_back(std::move(box));
    else
        box();
}

} // namespace

PST_History_Read_Scope::PST_History_Read_Scope() { ++History_Read_Depth; }

PST_History_Read_Scope::~PST_History_Read_Scope() {
    if (--History_Read_Depth > 0) return;
    // Taken out of the shared list first: a box runs the event loop, where another read may open a
    // scope and refill or clear that list while this loop walks its boxes.
    std::vector<std::function<void()>> held = std::move(History_Held_Boxes());
    History_Held_Boxes().clear();
    for (const auto& box : held) box();
}

void PST_History_Tell_Malformed(Q2DSRF_Unit& unit) {
    if (!Result_Settled_As_Measured(unit)) return;
    // The text is built now, so a later refusal cannot change it, but the unit is held by
    // reference and must outlive the outermost scope.
    History_Tell([&unit, text = Q2DSRF_Illegal_Message(unit)] { Q2DSRF_Report_Once(unit, text); });
}

void PST_History_Tell_Malformed(Q3DSRF_Unit& unit) {
    if (!Result_Settled_As_Measured(unit)) return;
    History_Tell([&unit, text = Q3DSRF_Illegal_Message(unit)] { Q3DSRF_Report_Once(unit, text); });
}

PST_History_Freshness PST_Time_Step_Freshness() {
    const PST_Time_Step_History& record = PST.Time_Step_History;
    const std::int32_t steps = PST.Step.nStep;
    // Tested first, so a changed file is read even when the result has no steps.
    if (record.File_Time != PST.File_Time) return PST_History_Freshness::Read;
    if (steps < 1) return PST_History_Freshness::Reset;
    if (PST.nTime_Step_Curves == 1 && record.nRow == steps) return PST_History_Freshness::Keep;
    return PST_History_Freshness::Read;
}

std::string PST_Fill_Time_Step_History(const double* values, std::int32_t m) {
    std::string refused = PST_History_Not_Finite(123, "Stroke(s)", values, m);
    if (!refused.empty()) return refused;
    PST_Time_Step_History& record = PST.Time_Step_History;
    PST_Grow_Time_Step_History(record, m);
    double previous = 0.0;
    for (std::int32_t k = 1; k <= m; ++k) {
        // Values 0.5, -1.25, 1.0 give X 0.5, 1.25, 1.0 and DT 0.5, 0.75, -0.25: a shrinking
        // magnitude makes DT negative.
        const double x = std::fabs(values[k - 1]);
        record.X(k) = x;
        record.DT(k) = x - previous;
        previous = x;
    }
    record.nRow = m;
    PST.nTime_Step_Curves = 1;
    record.File_Time = PST.File_Time;
    return {};
}

std::string PST_History_Not_Finite(std::int32_t code, std::string_view column, const double* values,
                                   std::int64_t n) {
    for (std::int64_t k = 0; k < n; ++k) {
        const double v = values[k];
        if (std::isfinite(v)) continue;
        std::string title, units;
        Graph_History_Titles(code, 2, 1, title, units);
        const std::string point = PST_History_Text(PST_HISTORY_TEXT_POINT, {std::to_string(k + 1), column});
        // The value as the tables would have written it.
        const char* found = std::isnan(v) ? "NAN" : v > 0 ? "INF" : "-INF";
        return File_Field_Text(title, point, File_Expect_Text(FILE_EXPECT_FINITE_NUMBER), found);
    }
    return {};
}

std::string PST_Die_History_Not_Finite(std::int32_t code, const PST_Die_History& record) {
    const std::int32_t n = std::max(record.nRow, 0);
    // Fewer strokes than nRow end the check with an empty answer, which here means unchecked, not
    // finite.
    if (record.X.Count() < n) return {};
    std::string refused = PST_History_Not_Finite(code, "Stroke(s)", record.X.Data(), n);
    const std::int32_t dies = PST.nUDIE + PST.nLDIE;
    for (std::int32_t c = 1; c <= dies && refused.empty(); ++c) {
        // V holds the curves one after another, n values each: with n = 50, curve 3 starts at
        // index 100 and needs 150 values. The first curve that V does not hold in full ends the
        // check.
        if (record.V.Count() < static_cast<std::int64_t>(c) * n) break;
        refused = PST_History_Not_Finite(code, Graph_Die_Legend(c, PST.nUDIE, PST.nLDIE),
                                         record.V.Data() + static_cast<std::int64_t>(c - 1) * n, n);
    }
    return refused;
}

std::string PST_Volume_History_Not_Finite(const PST_Volume_History& record, std::int32_t n) {
    if (n < 1 || record.X.Count() < n || record.V.Count() < n) return {};
    std::string refused = PST_History_Not_Finite(121, "Stroke(s)", record.X.Data(), n);
    return refused.empty() ? PST_History_Not_Finite(121, "Volume Change(%)", record.V.Data(), n) : refused;
}

/*
 * Converts a process record into the texts and choices of the step, remeshing and solver pages,
 * and converts edited pages back into a record. The commit reads the pages in that order and stops
 * at the first value it cannot take, returning the page slot, the field and a message. Some
 * numbers outside their range are clamped silently, while others are refused. Only when every page
 * has passed are the working and accepted records written.
 */
#include "model/process_page_values.h"

#include "base/text_helpers.h"
#include "model/project_record_upkeep.h"
#include "model/volume_compensation_ic.h"
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A field that the commit reads: its page, its label and the range it takes, in English and Korean.
struct Field_Text {
    Process_Field Which;
    int Slot;
    const char* English;
    const char* Korean;
};

// Field_Slot and Field_Label search this table by field, so a field that can be refused needs a
// row here to get its own page and label.
constexpr Field_Text FIELDS[] = {
    {Process_Field::First_Step, PROCESS_SLOT_STEP, "First Step (IS)", "시작 스텝 (IS)"},
    {Process_Field::Last_Step, PROCESS_SLOT_STEP, "Last Step (LS)", "종료 스텝 (LS)"},
    {Process_Field::Remeshing_Method, PROCESS_SLOT_REMESHING, "Remeshing Method", "리메싱 방법"},
    {Process_Field::Angle_Max, PROCESS_SLOT_REMESHING, "Distortion Angle", "뒤틀림 각도"},
    {Process_Field::Distortion, PROCESS_SLOT_REMESHING, "Relative Distortion", "상대 뒤틀림"},
    {Process_Field::Penetration, PROCESS_SLOT_REMESHING, "Penetration", "침투"},
    {Process_Field::Expansion, PROCESS_SLOT_REMESHING, "Expansion", "확장"},
    {Process_Field::After_Remeshing, PROCESS_SLOT_REMESHING, "After Last Remeshing", "마지막 리메싱 이후"},
    {Process_Field::Cores, PROCESS_SLOT_SOLVER, "Number of Cores", "코어 수"},
    {Process_Field::Velocity_Pressure_Error, PROCESS_SLOT_SOLVER, "Velocity / Pressure Error",
     "속도 / 압력 오차"},
    {Process_Field::FE_Error, PROCESS_SLOT_SOLVER, "FE Error", "유한요소 오차"},
    {Process_Field::Node_Separation_Step, PROCESS_SLOT_SOLVER, "Step ID for Node Separation Criterion2",
     "절점 분리 기준2 적용 스텝"},
    {Process_Field::Contact_R1, PROCESS_SLOT_SOLVER, "Node Separation Criterion1", "절점 분리 기준1"},
    {Process_Field::Contact_R2, PROCESS_SLOT_SOLVER, "Node Separation Criterion2", "절점 분리 기준2"},
};

// Messages are built in Korean for language 5 and in English for any other.
bool Korean(int language) { return language == 5; }

// The label of a field; penetration and expansion are named as the page of the dimension names them.
std::string Field_Label(Process_Field which, bool two_d, int language) {
    const bool ko = Korean(language);
    // Penetration and expansion must be handled before the table search, which would return their
    // short names regardless of dimension.
    if (which == Process_Field::Penetration)
        return two_d ? (ko ? "침투 깊이" : "Penetration Depth")
                     : (ko ? "상대 침투량" : "Relative Penetration");
    if (which == Process_Field::Expansion)
        return two_d ? (ko ? "경계 늘어남" : "Boundary Stretching")
                     : (ko ? "표면 확장률" : "Surface Expansion");
    for (const Field_Text& f : FIELDS)
        if (f.Which == which) return ko ? f.Korean : f.English;
    return {};
}

int Field_Slot(Process_Field which) {
    for (const Field_Text& f : FIELDS)
        if (f.Which == which) return f.Slot;
    // A field without a row is sent to the step page.
    return PROCESS_SLOT_STEP;
}

// The ways a value can have to be: a whole number with a lower bound (and perhaps an upper one), or
// a number between two bounds (or with a lower bound only).
std::string Whole_Range(long long low, std::optional<long long> high, int language) {
    // An absent upper bound selects the open wording: 1 with no bound gives "a whole number of 1
    // or more", 1 and 8 give "a whole number from 1 to 8".
    const std::string lo = std::to_string(low);
    if (Korean(language))
        return high ? lo + "에서 " + std::to_string(*high) + " 사이의 정수" : lo + " 이상의 정수";
    return high ? "a whole number from " + lo + " to " + std::to_string(*high)
                : "a whole number of " + lo + " or more";
}

// The bounds pass through the same formatter as the page values, so a limit reads the way the user
// would see it in a field.
std::string Real_Range(double low, std::optional<double> high, int language) {
    const std::string lo = Process_Real_Text(low);
    if (Korean(language))
        return high ? lo + "에서 " + Process_Real_Text(*high) + " 사이의 수" : lo + " 이상의 수";
    return high ? "a number from " + lo + " to " + Process_Real_Text(*high)
                : "a number of " + lo + " or more";
}

Process_Commit_Refusal Refuse(Process_Field which, const std::string& range, bool two_d, int language) {
    Process_Commit_Refusal r;
    r.Slot = Field_Slot(which);
    r.Which = which;
    r.Field = Field_Label(which, two_d, language);
    // The Korean sentence relies on the range ending in a noun, as both range helpers make it do;
    // the English one supplies its own "must be".
    r.Message = Korean(language) ? r.Field + " 값은 " + range + "이어야 합니다."
                                 : r.Field + " must be " + range + ".";
    return r;
}

// A whole number that fits the record's 32-bit fields; nothing for any other text.
std::optional<std::int32_t> Read_Whole(const std::string& text) {
    const std::optional<long long> v = Parse_Integer(text);
    // The range test has to come before the cast: 3000000000 fits a long long but not the 32-bit
    // field, and the cast would change its value.
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

// A finite number; nothing for any other text ("2,5" and "abc" included).
std::optional<double> Read_Real(const std::string& text) {
    const std::optional<double> v = Parse_Double(text);
    // Infinity and NaN are dropped here, so the clamping and comparisons in the commit see finite
    // numbers only.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

} // namespace

std::string Process_Real_Text(double value) {
    // A non-finite value has no decimal form to show in a field, so it appears as 0.
    if (!std::isfinite(value)) return "0";
    // Fixed point with 11 decimals never needs more than 309 digits before the point.
    std::vector<char> text(400, ' ');
    // Eleven decimals hide binary rounding noise: 0.1 + 0.2 becomes 0.30000000000 before the trim.
    // The cost is that a magnitude under about 5e-12 is shown as zero. The buffer of 400 leaves
    // room for sign, digits, point and decimals.
    auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 11);
    const int used = static_cast<int>(result.ptr - text.data());
    int len = 0;
    Str_Trim_Zeros(std::span<char>(text.data(), static_cast<std::size_t>(used)), len);
    std::string out(text.data(), static_cast<std::size_t>(len));
    out.erase(0, out.find_first_not_of(' '));
    // A tiny negative value such as -1e-13 rounds to zero but keeps its sign, which must not reach
    // the page.
    if (out == "-0") out = "0";
    return out;
}

Step_Page_Values Step_Page_Fill(const Process& record) {
    Step_Page_Values v;
    v.First_Step = std::to_string(record.First_Step);
    v.Last_Step = std::to_string(record.Last_Step);
    const std::int32_t ic = record.Control.Stage_Control;
    // Any other code leaves the choice unset. The commit then skips the field, so a code the page
    // cannot show survives in the record unless the user picks a choice.
    if (ic == 0 || ic == 1 || ic == -1 || ic == 2 || ic == -3) v.Stage_Control = ic;
    return v;
}

Remeshing_Page_Values Remeshing_Page_Fill(const Process& record, bool two_d) {
    Remeshing_Page_Values v;
    const int methods = two_d ? 4 : 2;
    // A method the dimension's list does not hold becomes -1, no selection. Type 3 is valid in 2-D
    // but gives -1 in 3-D, and the commit refuses -1 until a method is chosen.
    v.Method = record.Remeshing_Type >= 0 && record.Remeshing_Type < methods ? record.Remeshing_Type : -1;
    v.Angle_Max = Process_Real_Text(record.Angle_Max);
    v.Distortion = Process_Real_Text(record.Distortion);
    v.Penetration = Process_Real_Text(record.Penetration);
    v.Expansion = Process_Real_Text(record.Expansion);
    v.After_Remeshing = std::to_string(record.After_Remeshing);
    // Off in 3-D whatever the record says; the commit likewise stores 0 there.
    v.Check_Folding = two_d && record.Control.Check_Folding == 1;
    v.Save_As_Default = record.Save_Remeshing_Default == 1;
    return v;
}

Solver_Page_Values Solver_Page_Fill(const Process& record) {
    Solver_Page_Values v;
    // Only the sign counts, so a stored 0 shows as row 0 and is written back as 1.
    v.Solver_Row = record.Control.Solver >= 0 ? 0 : 1; // a 2-D page has the one row 0
    v.Cores = std::to_string(record.Control.Cores);
    v.Velocity_Pressure_Error = Process_Real_Text(record.Velocity_Pressure_Error);
    v.FE_Error = Process_Real_Text(record.FE_Error);
    v.Node_Separation_Step = std::to_string(record.Node_Separation_Step);
    v.Contact_R1 = Process_Real_Text(record.Contact_R1);
    v.Contact_R2 = Process_Real_Text(record.Contact_R2);
    v.Penalty = record.Control.Incompressibility == 1;
    v.Save_As_Default = record.Save_Solver_Default == 1;
    return v;
}

// Convenience form for the open project: it looks up the first stage and passes it on. A project
// without stages passes null, which switches the volume compensation rule off.
Process_Commit_Refusal Process_Dialog_Commit(const Process_Page_Values& pages, Process& work,
                                             Process& accepted, bool two_d, int processors, int language) {
    return Process_Dialog_Commit(pages, work, accepted, two_d, processors, language, PRJ_First_Forming());
}

// On a refusal neither record has been touched and the result names the field at fault. On success
// the result is default-constructed.
Process_Commit_Refusal Process_Dialog_Commit(const Process_Page_Values& pages, Process& work,
                                             Process& accepted, bool two_d, int processors, int language,
                                             const Zaveduv_Carried* first_stage) {
    // Everything goes into a copy first, so that a refusal leaves the working record as it was.
    Process next = work;
    const auto refuse_whole = [&](Process_Field which, long long low, std::optional<long long> high) {
        return Refuse(which, Whole_Range(low, high, language), two_d, language);
    };
    const auto refuse_real = [&](Process_Field which, double low, std::optional<double> high) {
        return Refuse(which, Real_Range(low, high, language), two_d, language);
    };
    // A number clamped to [low, high]; a text that holds no number is refused.
    const auto clamped = [&](const std::string& text, Process_Field which, double low, double high,
                             double& to, Process_Commit_Refusal& refusal) {
        // Distinguishes bad text from a bad size: with limits 0 and 180, "200" is stored as 180
        // without a message, while "abc" is refused with the range. The target belongs to the
        // copy, so a later refusal discards it.
        const std::optional<double> v = Read_Real(text);
        if (!v) {
            refusal = refuse_real(which, low, high);
            return false;
        }
        to = std::clamp(*v, low, high);
        return true;
    };

    // Step page: the step range and the continuation code of the checked choice.
    const Step_Page_Values& step = pages.Step;
    const std::optional<std::int32_t> first = Read_Whole(step.First_Step);
    if (!first || *first < 1) return refuse_whole(Process_Field::First_Step, 1, std::nullopt);
    const std::optional<std::int32_t> last = Read_Whole(step.Last_Step);
    // The first step must be read before this, as it is the lower bound: first 10 and last 5 give
    // "Last Step (LS) must be a whole number of 10 or more." Equal steps are accepted.
    if (!last || *last < *first) return refuse_whole(Process_Field::Last_Step, *first, std::nullopt);
    next.First_Step = *first;
    next.Last_Step = *last;
    if (step.Stage_Control) next.Control.Stage_Control = *step.Stage_Control;

    // Remeshing page.
    Process_Commit_Refusal refusal;
    const Remeshing_Page_Values& mesh = pages.Remeshing;
    const int methods = two_d ? 4 : 2;
    // This English message is also a key in the process text table, so its wording must change in
    // both places.
    if (mesh.Method < 0 || mesh.Method >= methods)
        return {PROCESS_SLOT_REMESHING, Field_Label(Process_Field::Remeshing_Method, two_d, language),
                Korean(language) ? "리메싱 방법을 목록에서 선택하십시오."
                                 : "Choose the Remeshing Method from the list.",
                Process_Field::Remeshing_Method};
    next.Remeshing_Type = mesh.Method;
    // The angle text is read in 2-D only, so whatever the 3-D page holds in that field cannot
    // cause a refusal.
    if (two_d) {
        if (!clamped(mesh.Angle_Max, Process_Field::Angle_Max, 0, 180, next.Angle_Max, refusal))
            return refusal;
    } else {
        // The 3-D solver takes a fixed distortion angle; the page shows it read-only.
        next.Angle_Max = 179.99999;
    }
    if (!clamped(mesh.Distortion, Process_Field::Distortion, 0, 1, next.Distortion, refusal)) return refusal;
    if (two_d) {
        // A penetration depth in millimetres: any depth of 0 or more.
        const std::optional<double> depth = Read_Real(mesh.Penetration);
        // A negative depth is refused here rather than clamped, unlike the relative value in 3-D:
        // -0.5 is an error in 2-D and becomes 0 in 3-D.
        if (!depth || *depth < 0) return refuse_real(Process_Field::Penetration, 0, std::nullopt);
        next.Penetration = *depth;
    } else if (!clamped(mesh.Penetration, Process_Field::Penetration, 0, 1, next.Penetration, refusal)) {
        return refusal;
    }
    if (!clamped(mesh.Expansion, Process_Field::Expansion, 1, 5, next.Expansion, refusal)) return refusal;
    const std::optional<std::int32_t> after = Read_Whole(mesh.After_Remeshing);
    if (!after || *after < 0) return refuse_whole(Process_Field::After_Remeshing, 0, std::nullopt);
    next.After_Remeshing = *after;
    next.Control.Check_Folding = two_d && mesh.Check_Folding ? 1 : 0;

    // Solver page. A 2-D analysis has the serial solver only.
    const Solver_Page_Values& solver = pages.Solver;
    // A 2-D project stores 1 whatever row arrives, so a leftover row 1 cannot select the other
    // solver.
    next.Control.Solver = two_d || solver.Solver_Row == 0 ? 1 : -1;
    // A processor count of 0 or less is treated as 1, which keeps the range valid and lets one
    // core be accepted.
    const int most = std::max(processors, 1);
    const std::optional<std::int32_t> cores = Read_Whole(solver.Cores);
    // Too many cores are refused, not cut down: 16 with 8 processors asks for a whole number from
    // 1 to 8.
    if (!cores || *cores < 1 || *cores > most) return refuse_whole(Process_Field::Cores, 1, most);
    next.Control.Cores = *cores;
    // An unticked box stores 2, so any stored value other than 1 comes back as 2 after a commit.
    next.Control.Incompressibility = solver.Penalty ? 1 : 2;
    if (!clamped(solver.Velocity_Pressure_Error, Process_Field::Velocity_Pressure_Error, 0.000001, 0.001,
                 next.Velocity_Pressure_Error, refusal) ||
        !clamped(solver.FE_Error, Process_Field::FE_Error, 0.01, 10, next.FE_Error, refusal))
        return refusal;
    // Steps below 1 are read as 1.
    const std::optional<std::int32_t> separation = Read_Whole(solver.Node_Separation_Step);
    // Only text that is not a 32-bit whole number is refused; -3 passes and is raised to 1 below.
    if (!separation) return refuse_whole(Process_Field::Node_Separation_Step, 1, std::nullopt);
    next.Node_Separation_Step = std::max<std::int32_t>(*separation, 1);
    if (!clamped(solver.Contact_R1, Process_Field::Contact_R1, 0.01, 1, next.Contact_R1, refusal) ||
        !clamped(solver.Contact_R2, Process_Field::Contact_R2, 0.01, 1, next.Contact_R2, refusal))
        return refusal;

    // Must follow the step page's assignments, because the rule tests the new First_Step and
    // Stage_Control. Run on the copy before it is stored, it gives both records the corrected
    // code.
    Volume_Compensation_Apply(first_stage, next);
    next.Save_Remeshing_Default = mesh.Save_As_Default ? 1 : 0;
    next.Save_Solver_Default = solver.Save_As_Default ? 1 : 0;

    // Nothing can be refused from here on. The working record is set first because the accepted
    // one is filled from it.
    work = next;
    PRJ_Process_Copy(work, accepted);
    return {};
}

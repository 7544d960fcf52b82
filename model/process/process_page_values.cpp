#include "model/process/process_page_values.h"

#include "base/text_helpers.h"
#include "model/process/process_texts.h"
#include "model/process/volume_compensation_ic.h"
#include "model/records/project_record_upkeep.h"
#include "model/shell/typed_number.h"
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// A field that the commit reads: its page and its label in English and Korean, as the pages show them
// (Korean in Korean, English in every other language).
struct Process_Page_Values_Field_Text {
    Process_Field Which;
    int Slot;
    const char* English;
    const char* Korean;
};

constexpr Process_Page_Values_Field_Text FIELDS[] = {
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

// The label of a field; penetration and expansion are named as the page of the dimension names them.
std::string Field_Label(Process_Field which, bool two_d, int language) {
    if (which == Process_Field::Penetration)
        return two_d ? English_Or_Korean("Penetration Depth", "침투 깊이", language)
                     : English_Or_Korean("Relative Penetration", "상대 침투량", language);
    if (which == Process_Field::Expansion)
        return two_d ? English_Or_Korean("Boundary Stretching", "경계 늘어남", language)
                     : English_Or_Korean("Surface Expansion", "표면 확장률", language);
    for (const Process_Page_Values_Field_Text& f : FIELDS)
        if (f.Which == which) return English_Or_Korean(f.English, f.Korean, language);
    return {};
}

int Field_Slot(Process_Field which) {
    for (const Process_Page_Values_Field_Text& f : FIELDS)
        if (f.Which == which) return f.Slot;
    return PROCESS_SLOT_STEP;
}

// A refusal of a field: its page, its label and the reader's message.
Process_Commit_Refusal Process_Page_Values_Refuse(Process_Field which, bool two_d, std::string message,
                                                  int language) {
    Process_Commit_Refusal r;
    r.Slot = Field_Slot(which);
    r.Which = which;
    r.Field = Field_Label(which, two_d, language);
    r.Message = std::move(message);
    return r;
}

} // namespace

Step_Page_Values Step_Page_Fill(const Process& record) {
    Step_Page_Values v;
    v.First_Step = std::to_string(record.First_Step);
    v.Last_Step = std::to_string(record.Last_Step);
    const std::int32_t ic = record.Control.Stage_Control;
    if (ic == 0 || ic == 1 || ic == -1 || ic == 2 || ic == -3) v.Stage_Control = ic;
    return v;
}

Remeshing_Page_Values Remeshing_Page_Fill(const Process& record, bool two_d) {
    Remeshing_Page_Values v;
    const int methods = two_d ? 4 : 2;
    v.Method = record.Remeshing_Type >= 0 && record.Remeshing_Type < methods ? record.Remeshing_Type : -1;
    v.Angle_Max = Process_Real_Text(record.Angle_Max);
    v.Distortion = Process_Real_Text(record.Distortion);
    v.Penetration = Process_Real_Text(record.Penetration);
    v.Expansion = Process_Real_Text(record.Expansion);
    v.After_Remeshing = std::to_string(record.After_Remeshing);
    v.Check_Folding = two_d && record.Control.Check_Folding == 1;
    v.Save_As_Default = record.Save_Remeshing_Default == 1;
    return v;
}

Solver_Page_Values Solver_Page_Fill(const Process& record) {
    Solver_Page_Values v;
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

Process_Commit_Refusal Process_Dialog_Commit(const Process_Page_Values& pages, Process& work,
                                             Process& accepted, bool two_d, int processors, int language) {
    return Process_Dialog_Commit(pages, work, accepted, two_d, processors, language, PRJ_First_Forming());
}

Process_Commit_Refusal Process_Dialog_Commit(const Process_Page_Values& pages, Process& work,
                                             Process& accepted, bool two_d, int processors, int language,
                                             const Zaveduv_Carried* first_stage) {
    // Everything goes into a copy first, so that a refusal leaves the working record as it was.
    Process next = work;
    Process_Commit_Refusal refusal;
    // A field read against its range; a text still as the page showed it keeps the stored value.
    const auto read = [&](const std::string& text, const std::string& shown, double stored,
                          Process_Field which, const Typed_Range& range) -> std::optional<double> {
        const Typed_Field field{Field_Label(which, two_d, language), range};
        const Typed_Number v = Typed_Number_Read(text, shown, stored, field, language);
        if (!v) {
            refusal = Process_Page_Values_Refuse(which, two_d, v.Refusal, language);
            return std::nullopt;
        }
        return v.Value;
    };
    const auto real = [&](const std::string& text, double& to, Process_Field which,
                          const Typed_Range& range) {
        const std::optional<double> v = read(text, Process_Real_Text(to), to, which, range);
        if (v) to = *v;
        return v.has_value();
    };
    const auto whole = [&](const std::string& text, std::int32_t& to, Process_Field which,
                           const Typed_Range& range) {
        const std::optional<double> v = read(text, std::to_string(to), to, which, range);
        if (v) to = static_cast<std::int32_t>(*v);
        return v.has_value();
    };

    // Step page: the step range and the continuation code of the checked choice.
    const Step_Page_Values& step = pages.Step;
    if (!whole(step.First_Step, next.First_Step, Process_Field::First_Step, Typed_Whole(1))) return refusal;
    if (!whole(step.Last_Step, next.Last_Step, Process_Field::Last_Step, Typed_Whole(next.First_Step)))
        return refusal;
    // A typed bound has to fit the other one, kept as shown or not.
    const bool steps_typed = step.First_Step != std::to_string(work.First_Step) ||
                             step.Last_Step != std::to_string(work.Last_Step);
    if (steps_typed && next.Last_Step < next.First_Step)
        return Process_Page_Values_Refuse(
            Process_Field::Last_Step, two_d,
            Typed_Refusal_Text(Field_Label(Process_Field::Last_Step, two_d, language),
                               Typed_Whole(next.First_Step), language),
            language);
    if (step.Stage_Control) next.Control.Stage_Control = *step.Stage_Control;

    // Remeshing page.
    const Remeshing_Page_Values& mesh = pages.Remeshing;
    const int methods = two_d ? 4 : 2;
    if (mesh.Method < 0 || mesh.Method >= methods)
        return {PROCESS_SLOT_REMESHING, Field_Label(Process_Field::Remeshing_Method, two_d, language),
                Process_Text("Choose the Remeshing Method from the list.",
                             "리메싱 방법을 목록에서 선택하십시오.", language),
                Process_Field::Remeshing_Method};
    next.Remeshing_Type = mesh.Method;
    if (two_d) {
        if (!real(mesh.Angle_Max, next.Angle_Max, Process_Field::Angle_Max, Typed_From(0, 180)))
            return refusal;
    } else {
        // The 3-D solver takes a fixed distortion angle; the page shows it read-only.
        next.Angle_Max = 179.99999;
    }
    if (!real(mesh.Distortion, next.Distortion, Process_Field::Distortion, Typed_From(0, 1))) return refusal;
    // A 2-D penetration depth in millimetres: any depth of 0 or more; a 3-D relative one.
    if (!real(mesh.Penetration, next.Penetration, Process_Field::Penetration,
              two_d ? Typed_From(0) : Typed_From(0, 1)))
        return refusal;
    if (!real(mesh.Expansion, next.Expansion, Process_Field::Expansion, Typed_From(1, 5))) return refusal;
    if (!whole(mesh.After_Remeshing, next.After_Remeshing, Process_Field::After_Remeshing, Typed_Whole(0)))
        return refusal;
    next.Control.Check_Folding = two_d && mesh.Check_Folding ? 1 : 0;

    // Solver page. A 2-D analysis has the serial solver only.
    const Solver_Page_Values& solver = pages.Solver;
    next.Control.Solver = two_d || solver.Solver_Row == 0 ? 1 : -1;
    const int most = std::max(processors, 1);
    if (!whole(solver.Cores, next.Control.Cores, Process_Field::Cores, Typed_Whole(1, most))) return refusal;
    next.Control.Incompressibility = solver.Penalty ? 1 : 2;
    if (!real(solver.Velocity_Pressure_Error, next.Velocity_Pressure_Error,
              Process_Field::Velocity_Pressure_Error, Typed_From(0.000001, 0.001)) ||
        !real(solver.FE_Error, next.FE_Error, Process_Field::FE_Error, Typed_From(0.01, 10)) ||
        !whole(solver.Node_Separation_Step, next.Node_Separation_Step, Process_Field::Node_Separation_Step,
               Typed_Whole(1)) ||
        !real(solver.Contact_R1, next.Contact_R1, Process_Field::Contact_R1, Typed_From(0.01, 1)) ||
        !real(solver.Contact_R2, next.Contact_R2, Process_Field::Contact_R2, Typed_From(0.01, 1)))
        return refusal;

    Volume_Compensation_Apply(first_stage, next);
    next.Save_Remeshing_Default = mesh.Save_As_Default ? 1 : 0;
    next.Save_Solver_Default = solver.Save_As_Default ? 1 : 0;

    work = next;
    PRJ_Process_Copy(work, accepted);
    return {};
}

#include "files/q2dscf_reader.h"
#include "files/project_list_files.h"

#include "files/q2dscf_layout.h"

#include "files/file_lines.h"
#include "files/scf_read_lines.h"

#include "base/free_format_reader.h"
#include "base/text_helpers.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr int Q2DSCF_READER_TEXT_COLUMNS = 260; // columns of a line that a text read keeps
using Line_Buffer = std::array<char, Q2DSCF_READER_TEXT_COLUMNS + 1>;

// The first 260 columns of a line, blank-padded to 261 characters.
Line_Buffer To_Buffer(const std::string& line) {
    Line_Buffer b;
    b.fill(' ');
    std::copy_n(line.data(), std::min<std::size_t>(line.size(), Q2DSCF_READER_TEXT_COLUMNS), b.data());
    return b;
}

// Start column of token k of the buffer, or a column past its end when there is none.
int Token_Start(const Line_Buffer& b, int k, int* token_last = nullptr) {
    const std::span<const char> text(b.data(), b.size());
    int first = 1, last = 0;
    for (int t = 1; t <= k; ++t) {
        Str_Next_Token(text, first, last);
        if (first > static_cast<int>(b.size())) return static_cast<int>(b.size()) + 1;
        if (t < k) first = last + 1;
    }
    if (token_last) *token_last = last;
    return first;
}

// The name, a NUL and blanks (no NUL when it fills the field); an empty name is the empty text.
template <std::size_t L> void Q2dscf_Reader_Store_Name(Fixed_Text<L>& field, std::string_view name) {
    std::uint8_t set = 0;
    File_Line_Reader::File_Store_Name(field, set, name);
}

static_assert(Q2DSCF_MAX_STAGE == SCF_MAX_STAGE && Q2DSCF_MAX_BODY == SCF_MAX_BODY &&
                  Q2DSCF_MAX_SLOT == SCF_MAX_SLOT && Q2DSCF_MAX_TAIL == SCF_MAX_HEAT_ROWS &&
                  Q2DSCF_OUTPUT_ROOM == SCF_STORAGE_ROOM && Q2DSCF_INIT_PAIRS == SCF_RESET_PAIRS &&
                  Q2DSCF_LIST_ROOM == SCF_TABLE_ROWS && Q2DSCF_TABLE_ROOM == SCF_MATERIAL_ROOM,
              "the 2-D limits are those of the shared line groups");

// One read of a file: the shared line reader with the project's problem kind.
class Reading : public SCF_Read_Lines {
public:
    Reading(std::istream& unit, std::int32_t& row, SCF& s, std::int32_t problem)
        : SCF_Read_Lines(unit, row, s), problem_(problem) {}

    bool Thermal() const { return problem_ > 1; }

    using SCF_Read_Lines::Same_Line;
    // The line of the statement just read, again as text, in a 261-column buffer.
    bool Same_Line(Line_Buffer& b) {
        std::string line;
        if (!SCF_Read_Lines::Same_Line(line)) return false;
        b = To_Buffer(line);
        return true;
    }

private:
    std::int32_t problem_;
};

// ---------------------------------------------------------------------------------------------
// Sections shared by both readers

// ---------------------------------------------------------------------------------------------
// Lines of the 2-D file alone

bool Read_Stroke(Reading& r) {
    SCF& s = r.S();
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t a = 0, code = 0, p1b = 0, p1n = 0, p2b = 0, p2n = 0;
        double v = 0, d = 0;
        if (!r.Read({a, code, v})) return false;
        bool distance = false, points = false;
        Q2DSCF_Stroke_Lines(code, distance, points);
        if (distance && !r.Read({d})) return false;
        if (points && !(r.Read({p1b, p1n}) && r.Read({p2b, p2n}))) return false;
        // The one-digit stroke-point codes are kept; their signed and three-digit forms are old.
        if (code == -11 || code == -111 || code == -112) code = 11;
        if (code == -12 || code == -121 || code == -122) code = 12;
        s.Stroke_Control_Type(i) = code;
        s.Stroke_Control_Value(i) = v;
        s.Stroke_Control_Value_2(i) = d;
        s.Stroke_P1_Body(i) = p1b;
        s.Stroke_P1_Node(i) = p1n;
        s.Stroke_P2_Body(i) = p2b;
        s.Stroke_P2_Node(i) = p2n;
        s.Forming_Subtype(i) = a < 0 ? 1 : 0;
        // The repositioning values are not in the file; the sizing left them 0.
    }
    return true;
}

bool Read_Thermal(Reading& r) {
    SCF& s = r.S();
    if (!r.Read({s.Heat_Option}) || !r.Read({s.Heat_Int_1, s.Heat_Int_2, s.Heat_Int_3, s.Heat_Int_4}) ||
        !r.Read({s.Heat_Real_1, s.Heat_Real_2}) ||
        !r.Read({s.Heat_Int_5, s.Heat_Real_4, s.Heat_Int_6, s.Heat_Real_5, s.Heat_Real_6}))
        return false;
    return SCF_Read_Heat_Stages(r);
}

// ---------------------------------------------------------------------------------------------
// Versions 51 to 60

bool Read_V51(Reading& r) {
    SCF& s = r.S();
    using T = Free_Format_Target;
    std::string title;
    if (!r.Text(title)) return false;
    SCF_Store_Title(s.Title, title, true);
    if (!SCF_Read_Process_Lines(r) || !SCF_Read_Stage_Count(r) || !Read_Stroke(r) || !SCF_Read_Storage(r) ||
        !SCF_Read_Materials(r) || !SCF_Read_Reset(r) || !SCF_Read_Density(r))
        return false;

    const int n = s.nStage;
    for (int i = 1; i <= n; ++i) { // V: volume compensation and solution steps
        std::int32_t st = 0, a = 0, b = 0, c = 0;
        double f = 0;
        if (!r.Read({st, a, f, b, c}) || !r.Stage(st)) return false;
        s.Stage_Option_1(st) = a;
        s.Stage_Option_Value(st) = f;
        s.Stage_Option_5(st) = b;
        s.Stage_Option_6(st) = c;
    }
    if (!SCF_Read_Stage_Sections(r)) return false;
    if (!r.Thermal()) return true;
    if (s.Class_Code == 4) { // Z: zero lines, passed over
        for (int i = 1; i <= n; ++i) {
            std::int32_t a = 0, b = 0;
            double z[5] = {};
            if (!r.Read({a, b, T::Reals(z, 5)})) return false;
        }
    }
    return Read_Thermal(r);
}

// ---------------------------------------------------------------------------------------------
// Versions up to 50

bool Read_Old(Reading& r) {
    SCF& s = r.S();
    using T = Free_Format_Target;
    std::string title;
    if (!r.Text(title)) return false;
    SCF_Store_Title(s.Title, title, true);

    // The version line: three integers and possibly a fourth.
    std::int32_t v = 0, a = 0, b = 0, c = 0;
    Line_Buffer line;
    if (!r.Read({v, a, b}) || !r.Same_Line(line)) return false;
    int last = 0;
    const int f = Token_Start(line, 4, &last);
    if (f < Q2DSCF_READER_TEXT_COLUMNS)
        c = Str_To_Int(std::span<const char>(line.data() + f - 1, last - f + 1));
    if (std::min({a, b, c}) == 0) {
        a = 3;
        b = 2;
        c = 1;
    }
    s.Version = std::max(50, v);
    s.Class_Code = a;
    s.Control_Int_3 = b;
    s.Solver = c;
    s.Plastic = 1;
    s.Cores = 2;
    s.Control_Int_9 = 0;

    if (!r.Read({s.Control_Int_10, s.Stage_Control, s.Incompressibility, s.Unit, s.Check_Folding}) ||
        !r.Read({s.Friction_Switch, s.Control_Int_16, s.Control_Int_17, s.Control_Int_18}) ||
        !r.Read({s.Velocity_Pressure_Error, s.FE_Error}) || !r.Read({s.First_Step, s.Last_Step}) ||
        !r.Read({s.Remeshing_Type, s.Angle_Max, s.Distortion, s.Penetration, s.Expansion, s.After_Remeshing}))
        return false;
    if (s.After_Remeshing == 0) s.After_Remeshing = 50;
    s.Local_Remeshing = 0;
    if (!r.Read({s.Node_Separation_Step, s.Contact_R1, s.Contact_R2}) || !r.Read({T::Ints(s.Expert_I, 10)}) ||
        !SCF_Read_Expert_Reals(r, 7) || !r.Read({T::Reals(s.Solver_Real, 3)}) || !SCF_Read_Stage_Count(r) ||
        !Read_Stroke(r) || !SCF_Read_Storage(r))
        return false;

    // One workpiece body per stage: the body of stage st is entry st.
    const int n = s.nStage;
    s.Workpiece_Count = 1;
    SCF_Size_Bodies(s, n);
    for (int i = 1; i <= n; ++i) {
        std::int32_t st = 0, t = 0;
        std::string text;
        if (!r.Read({st, t}) || !r.Name(3, text) || !r.Stage(st)) return false;
        std::string_view name = text;
        if (name == "0") name = {};
        Q2dscf_Reader_Store_Name(s.Material_Name(st), name);
        s.Material_Unit(st) = name.empty() ? 0 : 1;
        s.Material_Model(st) = t;
        s.Material_Flag(st) = 0;
        s.Material_Int_5(st) = 0;
        if (!SCF_Read_Material_Model(r, st, t)) return false;
    }
    if (!SCF_Read_Reset(r)) return false;
    for (int i = 1; i <= n; ++i) {
        std::int32_t st = 0, k = 0;
        double f = 0;
        if (!r.Read({st, k, f}) || !r.Stage(st)) return false;
        s.Stage_Option_1(st) = k;
        s.Stage_Option_Value(st) = f;
    }
    if (!SCF_Read_Element_Lines(r)) return false;

    // What the old files lack: the density, crack and trapping settings of every stage; the entry
    // lists and tail integers stay as sized (0).
    for (int st = 1; st <= n; ++st) {
        s.Reset_Mode(st) = 0;
        s.Reset_Parameter(5 * st - 4) = 0.7;
        s.Reset_Parameter(5 * st - 3) = 0.2;
        s.Reset_Parameter(5 * st - 2) = 0.995;
        s.Stage_Code(st) = 0;
        s.Stage_Code_Int(2 * st - 1) = 1;
        s.Stage_Code_Int(2 * st) = 2;
        s.Stage_Code_Real(7 * st - 6) = 1.0;
        s.Stage_Code_Limit(2 * st - 1) = 45.0;
        s.Stage_Code_Limit(2 * st) = 45.0;
    }
    if (!r.Thermal()) return true;
    return Read_Thermal(r);
}

template <class Body>
void Read_Into_PM2D(std::istream& unit, std::int32_t& row, std::int32_t problem, Body body) {
    SCF scratch = SCF_Fresh_Record(PM2D.SCF, PM2D_Free_SCF);
    Reading r(unit, row, scratch, problem);
    if (body(r)) PM2D.SCF = std::move(scratch);
}

} // namespace

void Q2DSCF_Read_V51(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    Read_Into_PM2D(unit, row, problem, Read_V51);
}

void Q2DSCF_Read_Old(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    Read_Into_PM2D(unit, row, problem, Read_Old);
}

void Q2DSCF_Read_V51(std::istream& unit, std::int32_t& row) {
    Q2DSCF_Read_V51(unit, row, Project_Family_Problem());
}

void Q2DSCF_Read_Old(std::istream& unit, std::int32_t& row) {
    Q2DSCF_Read_Old(unit, row, Project_Family_Problem());
}

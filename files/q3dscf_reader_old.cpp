#include "files/q3dscf_reader_old.h"
#include "files/project_list_files.h"

#include "files/file_lines.h"
#include "files/scf_read_lines.h"

#include "base/free_format_reader.h"
#include "base/text_helpers.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "platform/log.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The layouts these readers know, oldest first.
enum class Old_Layout { V11, V12, V13, V15, V17 };

constexpr int Q3DSCF_READER_OLD_TEXT_COLUMNS = 260; // columns of a line that a text read keeps
using Q3dscf_Reader_Old_Line_Buffer = std::array<char, Q3DSCF_READER_OLD_TEXT_COLUMNS + 1>;
using T = Free_Format_Target;

bool In_Range(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// The first 260 columns of a line, blank-padded to 261 characters.
Q3dscf_Reader_Old_Line_Buffer Q3dscf_Reader_Old_To_Buffer(const std::string& line) {
    Q3dscf_Reader_Old_Line_Buffer b;
    b.fill(' ');
    std::copy_n(line.data(), std::min<std::size_t>(line.size(), Q3DSCF_READER_OLD_TEXT_COLUMNS), b.data());
    return b;
}

// One read of a file: the shared line reading, the layout and the project's problem kind.
class Q3dscf_Reader_Old_Reading : public SCF_Read_Lines {
public:
    Q3dscf_Reader_Old_Reading(std::istream& unit, std::int32_t& row, SCF& s, Old_Layout layout,
                              std::int32_t problem)
        : SCF_Read_Lines(unit, row, s), layout_(layout), problem_(problem) {}

    Old_Layout Layout() const { return layout_; }
    bool Thermal() const { return problem_ > 1; }

    // A read statement that does not count a row (a failure names the row before it).
    bool Read_Uncounted(std::initializer_list<Free_Format_Target> targets) {
        --Row();
        return Read(targets);
    }
    // The line of the statement just read, again as text, in its first 260 columns.
    bool Same_Line(Q3dscf_Reader_Old_Line_Buffer& b) {
        std::string line;
        if (!SCF_Read_Lines::Same_Line(line)) return false;
        b = Q3dscf_Reader_Old_To_Buffer(line);
        return true;
    }

private:
    Old_Layout layout_;
    std::int32_t problem_;
};

// ---------------------------------------------------------------------------------------------
// Header

bool Q3dscf_Reader_Old_Read_Header(Q3dscf_Reader_Old_Reading& r) {
    SCF& s = r.S();
    const bool v11 = r.Layout() == Old_Layout::V11;
    std::string title;
    if (!r.Text(title)) return false;
    SCF_Store_Title(s.Title, title, false);

    if (!r.Read({s.Version, s.Class_Code, s.Control_Int_3, s.Solver})) return false;
    if (std::min({s.Class_Code, s.Control_Int_3, s.Solver}) == 0) {
        s.Class_Code = 3;
        s.Control_Int_3 = 2;
        s.Solver = 1;
    }
    // No line of plasticity kind, cores and its neighbour in these layouts.
    s.Plastic = 1;
    s.Cores = 2;
    s.Control_Int_9 = 0;

    if (!r.Read({s.Control_Int_10, s.Stage_Control, s.Incompressibility, s.Unit, s.Check_Folding}) ||
        !r.Read({s.Friction_Switch, s.Control_Int_16, s.Control_Int_17, s.Control_Int_18}))
        return false;
    if (v11) {
        double dropped[4] = {};
        if (!r.Read({T::Reals(dropped, 4)})) return false;
        s.Velocity_Pressure_Error = 0.001;
        s.FE_Error = 1.0;
    } else if (!r.Read({s.Velocity_Pressure_Error, s.FE_Error})) {
        return false;
    }
    if (!r.Read({s.First_Step, s.Last_Step})) return false;

    double angle = 0, distortion = 0, penetration = 0, expansion = 0;
    std::int32_t after = 0;
    if (!r.Read({s.Remeshing_Type, angle, distortion, penetration, expansion, after})) return false;
    if (v11) {
        s.Angle_Max = 179.9999;
        s.Distortion = 0.25;
        s.Penetration = 0.5;
        s.Expansion = 2.5;
        s.After_Remeshing = 50;
    } else {
        s.Angle_Max = angle;
        s.Distortion = distortion;
        s.Penetration = penetration;
        s.Expansion = expansion;
        s.After_Remeshing = after == 0 ? 50 : after;
    }
    s.Local_Remeshing = 0;

    double c1 = 0, c2 = 0;
    if (!r.Read({s.Node_Separation_Step, c1, c2})) return false;
    s.Contact_R1 = v11 ? 0.01 : c1;
    s.Contact_R2 = v11 ? 0.01 : c2;

    // One line of expert integers (seven in version 11); the later ones keep their reset values.
    const int n_int = v11 ? 7 : 10;
    if (!r.Read({T::Ints(s.Expert_I, n_int)})) return false;
    std::fill(s.Expert_I + n_int, s.Expert_I + 10, 0);

    // The selected damage constant, then one line of expert reals (six in version 11); the rest
    // keep their reset values.
    if (!SCF_Read_Expert_Reals(r, v11 ? 6 : 7)) return false;
    if (v11) s.Expert_R[7 - 1] = 0.0;

    if (v11) {
        double dropped[3] = {};
        if (!r.Read({T::Reals(dropped, 3)})) return false;
        s.Solver_Real[0] = 3.0;
        s.Solver_Real[1] = 0.3;
        s.Solver_Real[2] = 0.9;
    } else if (!r.Read({T::Reals(s.Solver_Real, 3)})) {
        return false;
    }
    return SCF_Read_Stage_Count(r);
}

// ---------------------------------------------------------------------------------------------
// Stage forming and result storage

// Unit vector of axis k (1 x, 2 y, 3 z) into three values.
void Axis(double* d, int k) {
    d[0] = k == 1 ? 1.0 : 0.0;
    d[1] = k == 2 ? 1.0 : 0.0;
    d[2] = k == 3 ? 1.0 : 0.0;
}

// The repositioning records of stage i after a negative stage number, by their code.
bool Read_Subtype(Q3dscf_Reader_Old_Reading& r, int i) {
    SCF& s = r.S();
    std::int32_t c = 0;
    double x = 0, y = 0;
    if (!r.Read({c, x, y})) return false;
    double p[3] = {}, d1[3] = {}, q[3] = {}, d2[3] = {};
    const int a = c / 10, b = c % 10;
    bool read_p = false, read_d1 = false, read_q = false, read_d2 = false;
    if (c == 1) {
        x = y = 0;
    } else if (c == 2) {
        x = y = 0;
        read_p = read_q = true;
    } else if (In_Range(a, 1, 3) && In_Range(b, 1, 3)) {
        Axis(d1, a);
        Axis(d2, b);
    } else if (In_Range(a, 1, 3) && b == 4) {
        Axis(d1, a);
        read_q = read_d2 = true;
    } else if (a == 4 && In_Range(b, 1, 3)) {
        Axis(d2, b);
        read_p = read_d1 = true;
    } else if (c == 44) {
        read_p = read_d1 = read_q = read_d2 = true;
    } else {
        // An unknown code cannot be placed: the file is refused at its line.
        Log_Write_Values("Unsupported subtype", {static_cast<double>(c)});
        return r.Fail();
    }
    if ((read_p && !r.Read({T::Reals(p, 3)})) || (read_d1 && !r.Read({T::Reals(d1, 3)})) ||
        (read_q && !r.Read({T::Reals(q, 3)})) || (read_d2 && !r.Read({T::Reals(d2, 3)})))
        return false;
    Array_R8* reals[14] = {&s.Subtype_Real_1,  &s.Subtype_Real_2,  &s.Subtype_Real_3,  &s.Subtype_Real_4,
                           &s.Subtype_Real_5,  &s.Subtype_Real_6,  &s.Subtype_Real_7,  &s.Subtype_Real_8,
                           &s.Subtype_Real_9,  &s.Subtype_Real_10, &s.Subtype_Real_11, &s.Subtype_Real_12,
                           &s.Subtype_Real_13, &s.Subtype_Real_14};
    const double v[14] = {x, p[0], p[1], p[2], d1[0], d1[1], d1[2], y, q[0], q[1], q[2], d2[0], d2[1], d2[2]};
    for (int k = 0; k < 14; ++k) (*reals[k])(i) = v[k];
    s.Forming_Subtype(i) = c;
    return true;
}

bool Read_Stages(Q3dscf_Reader_Old_Reading& r) {
    SCF& s = r.S();
    const bool subtype_records = r.Layout() == Old_Layout::V15 || r.Layout() == Old_Layout::V17;
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t first = 0, kind = 0;
        double value = 0;
        if (!r.Read({first, kind, value})) return false;
        if (kind == 52) kind = 60;
        s.Stroke_Control_Type(i) = kind;
        s.Stroke_Control_Value(i) = value;
        if (kind == 2 || kind == 60) {
            if (!r.Read({s.Stroke_P1_Body(i), s.Stroke_P1_Node(i)}) ||
                !r.Read({s.Stroke_P2_Body(i), s.Stroke_P2_Node(i)}))
                return false;
        }
        if (first >= 0) {
            s.Forming_Subtype(i) = 0;
        } else if (subtype_records) {
            if (!Read_Subtype(r, i)) return false;
        } else {
            // The sign alone: repositioned, without values (the sizing left them 0).
            s.Forming_Subtype(i) = 1;
        }
    }
    return SCF_Read_Storage(r);
}

// ---------------------------------------------------------------------------------------------
// Materials: one object per stage, no line of blocks

bool Read_Materials(Q3dscf_Reader_Old_Reading& r) {
    SCF& s = r.S();
    const int n = s.nStage;
    s.Workpiece_Count = 1;
    SCF_Size_Bodies(s, n);
    for (int i = 1; i <= n; ++i) {
        std::int32_t st = 0, t = 0;
        std::string text;
        if (!r.Read({st, t}) || !r.Name(3, text) || !r.Stage(st)) return false;
        std::string_view name = text;
        if (name == "0") name = {};
        std::uint8_t set = 0;
        File_Line_Reader::File_Store_Name(s.Material_Name(st), set, name);
        s.Material_Unit(st) = static_cast<std::int8_t>(set);
        s.Material_Model(st) = t;
        s.Material_Flag(st) = 0;
        s.Material_Int_5(st) = 0;
        if (!SCF_Read_Material_Model(r, st, t)) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Reset, options and the stage lines

bool Read_Resets(Q3dscf_Reader_Old_Reading& r) {
    SCF& s = r.S();
    if (!SCF_Read_Reset(r)) return false;
    // No relative-density line: no reset, with the limits a new stage gets.
    for (int i = 1; i <= s.nStage; ++i) {
        s.Reset_Mode(i) = 0;
        s.Reset_Parameter(5 * i - 4) = 0.7;
        s.Reset_Parameter(5 * i - 3) = 0.2;
        s.Reset_Parameter(5 * i - 2) = 0.995;
    }
    return true;
}

// Volume compensation as in the current layout, then the values of the crack line these files lack.
bool Read_Options(Q3dscf_Reader_Old_Reading& r) {
    SCF& s = r.S();
    if (!SCF_Read_Volume_Options(r)) return false;
    // No crack line: no crack treatment, with the values a new stage gets.
    for (int i = 1; i <= s.nStage; ++i) {
        s.Stage_Code(i) = 0;
        s.Stage_Code_Int(2 * i - 1) = 1;
        s.Stage_Code_Int(2 * i) = 2;
        s.Stage_Code_Limit(2 * i - 1) = 45.0;
        s.Stage_Code_Limit(2 * i) = 45.0;
        s.Stage_Code_Real(7 * i - 6) = 1.0;
    }
    return true;
}

// Element, strain-rate and solution-step lines, one per stage each.
bool Read_Stage_Lines(Q3dscf_Reader_Old_Reading& r) {
    if (r.Layout() == Old_Layout::V17) return SCF_Read_Element_Lines(r);
    SCF& s = r.S();
    const bool shifted = r.Layout() == Old_Layout::V11 || r.Layout() == Old_Layout::V12;
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0, v[4] = {};
        if (!r.Read({st, T::Ints(v, 4)}) || !r.Stage(st)) return false;
        if (shifted) {
            // Stage, a dropped value, the element count in fifths and two further integers.
            if (!In_Range(v[1], std::numeric_limits<std::int32_t>::min() / 5,
                          std::numeric_limits<std::int32_t>::max() / 5))
                return r.Fail();
            s.Stage_Int_Group(st) = v[1];
            s.Stage_Int_1(st) = 5 * v[1];
            s.Stage_Int_2(st) = v[2];
            s.Stage_Int_3(st) = v[3];
        } else {
            s.Stage_Int_Group(st) = v[0];
            s.Stage_Int_1(st) = v[1];
            s.Stage_Int_2(st) = v[2];
            s.Stage_Int_3(st) = v[3];
        }
    }
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0;
        double v[5] = {};
        if (!r.Read({st, T::Reals(v, 5)}) || !r.Stage(st)) return false;
        s.Stage_Real_1(st) = v[0];
        s.Stage_Real_2(st) = v[1];
        s.Stage_Real_3(st) = v[2];
        s.Stage_Real_4(st) = v[3];
        s.Stage_Real_5(st) = v[4];
    }
    // The solution steps as a real, truncated toward zero.
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0;
        double x = 0;
        if (!r.Read({st, x}) || !r.Stage(st)) return false;
        const double t = std::trunc(x);
        if (!(t >= std::numeric_limits<std::int32_t>::min() && t <= std::numeric_limits<std::int32_t>::max()))
            return r.Fail();
        s.Stage_Flag(st) = static_cast<std::int32_t>(t);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Heat

bool Q3dscf_Reader_Old_Read_Heat(Q3dscf_Reader_Old_Reading& r) {
    SCF& s = r.S();
    if (!r.Read({s.Heat_Option}) || !r.Read({s.Heat_Int_1, s.Heat_Int_2, s.Heat_Int_3, s.Heat_Int_4}))
        return false;
    if (r.Layout() == Old_Layout::V17) {
        if (!r.Read({s.Heat_Real_1, s.Heat_Real_2, s.Heat_Real_3})) return false;
    } else if (!r.Read({s.Heat_Real_1, s.Heat_Real_2})) {
        return false;
    }
    if (!r.Read({s.Heat_Int_5, s.Heat_Real_4, s.Heat_Int_6, s.Heat_Real_5, s.Heat_Real_6})) return false;
    return SCF_Read_Heat_Stages(r);
}

// ---------------------------------------------------------------------------------------------

bool Q3dscf_Reader_Old_Read_Old(Q3dscf_Reader_Old_Reading& r) {
    // Trapping, the row tables, the triples and the quads are not in these layouts: they stay as
    // sized (0, no rows), as the local remeshing values do.
    if (!Q3dscf_Reader_Old_Read_Header(r) || !Read_Stages(r) || !Read_Materials(r) || !Read_Resets(r) ||
        !Read_Options(r) || !Read_Stage_Lines(r))
        return false;
    if (r.Layout() == Old_Layout::V17) {
        // The constant line, not counted as a row.
        double half = 0;
        if (!r.Read_Uncounted({half})) return false;
    }
    if (!r.Thermal()) return true;
    return Q3dscf_Reader_Old_Read_Heat(r);
}

void Read_Into_PM3D(std::istream& unit, std::int32_t& row, std::int32_t problem, Old_Layout layout) {
    SCF scratch = SCF_Fresh_Record(PM3D.SCF, Q3DSCF_Reset);
    Q3dscf_Reader_Old_Reading r(unit, row, scratch, layout, problem);
    if (Q3dscf_Reader_Old_Read_Old(r)) PM3D.SCF = std::move(scratch);
}

} // namespace

void Read_Q3DSCF_V17(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    Read_Into_PM3D(unit, row, problem, Old_Layout::V17);
}

void Read_Q3DSCF_V15(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    Read_Into_PM3D(unit, row, problem, Old_Layout::V15);
}

void Read_Q3DSCF_V13(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    Read_Into_PM3D(unit, row, problem, Old_Layout::V13);
}

void Read_Q3DSCF_V12(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    Read_Into_PM3D(unit, row, problem, Old_Layout::V12);
}

void Read_Q3DSCF_V11(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    Read_Into_PM3D(unit, row, problem, Old_Layout::V11);
}

void Read_Q3DSCF_V17(std::istream& unit, std::int32_t& row) {
    Read_Q3DSCF_V17(unit, row, Project_Family_Problem());
}
void Read_Q3DSCF_V15(std::istream& unit, std::int32_t& row) {
    Read_Q3DSCF_V15(unit, row, Project_Family_Problem());
}
void Read_Q3DSCF_V13(std::istream& unit, std::int32_t& row) {
    Read_Q3DSCF_V13(unit, row, Project_Family_Problem());
}
void Read_Q3DSCF_V12(std::istream& unit, std::int32_t& row) {
    Read_Q3DSCF_V12(unit, row, Project_Family_Problem());
}
void Read_Q3DSCF_V11(std::istream& unit, std::int32_t& row) {
    Read_Q3DSCF_V11(unit, row, Project_Family_Problem());
}

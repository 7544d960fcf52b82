#include "files/q3dscf_reader.h"
#include "files/project_list_files.h"

#include "files/scf_read_lines.h"

#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "platform/log.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t Q3DSCF_READER_TEXT_COLUMNS = 260; // columns of a line that a text read keeps

// The process-control lines after the title; a version line whose last three values include a 0
// gets 3, 2 and 1 there.
bool Q3dscf_Reader_Read_Header(SCF_Read_Lines& r) {
    SCF& s = r.S();
    std::string title;
    if (!r.Text(title)) return false;
    SCF_Store_Title(s.Title, title, false);
    if (!SCF_Read_Process_Lines(r)) return false;
    if (std::min({s.Class_Code, s.Control_Int_3, s.Solver}) == 0) {
        s.Class_Code = 3;
        s.Control_Int_3 = 2;
        s.Solver = 1;
    }
    return true;
}

// Stage forming of every stage, under the loop's stage: the stroke line, the two stroke-control
// nodes of the distance methods, then for a negative stage number the repositioning lines that its
// subtype code asks for. The subtype fills the values its lines do not carry; an unknown code fails
// the read at its line.
bool Read_Forming(SCF_Read_Lines& r) {
    SCF& s = r.S();
    Array_R8* real[15] = {nullptr,
                          &s.Subtype_Real_1,
                          &s.Subtype_Real_2,
                          &s.Subtype_Real_3,
                          &s.Subtype_Real_4,
                          &s.Subtype_Real_5,
                          &s.Subtype_Real_6,
                          &s.Subtype_Real_7,
                          &s.Subtype_Real_8,
                          &s.Subtype_Real_9,
                          &s.Subtype_Real_10,
                          &s.Subtype_Real_11,
                          &s.Subtype_Real_12,
                          &s.Subtype_Real_13,
                          &s.Subtype_Real_14};
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t first = 0, kind = 0;
        double value = 0;
        if (!r.Read({first, kind, value})) return false;
        if (kind == 52) kind = 60; // the older code of distance control with piercing or trimming
        s.Stroke_Control_Type(i) = kind;
        s.Stroke_Control_Value(i) = value;
        if (kind == 2 || kind == 60) {
            if (!r.Read({s.Stroke_P1_Body(i), s.Stroke_P1_Node(i)}) ||
                !r.Read({s.Stroke_P2_Body(i), s.Stroke_P2_Node(i)}))
                return false;
        }
        if (first >= 0) {
            s.Forming_Subtype(i) = 0;
            continue;
        }

        std::int32_t c = 0;
        double v[15] = {}; // values 1 .. 14 of the subtype
        if (!r.Read({c, v[1], v[8]})) return false;
        const int a = c / 10, b = c % 10;
        const bool axis_a = a >= 1 && a <= 3, axis_b = b >= 1 && b <= 3;
        bool p = false, d1 = false, q = false, d2 = false; // the lines that follow
        if (c == 1) {
            v[1] = v[8] = 0;
        } else if (c == 2) {
            v[1] = v[8] = 0;
            p = q = true;
        } else if (axis_a && axis_b) {
            v[4 + a] = 1; // D1 along axis a, D2 along axis b
            v[11 + b] = 1;
        } else if (axis_a && b == 4) {
            v[4 + a] = 1;
            q = d2 = true;
        } else if (a == 4 && axis_b) {
            v[11 + b] = 1;
            p = d1 = true;
        } else if (c == 44) {
            p = d1 = q = d2 = true;
        } else {
            Log_Write_Values("Unsupported subtype", {static_cast<double>(c)});
            return r.Fail();
        }
        using T = Free_Format_Target;
        if ((p && !r.Read({T::Reals(v + 2, 3)})) || (d1 && !r.Read({T::Reals(v + 5, 3)})) ||
            (q && !r.Read({T::Reals(v + 9, 3)})) || (d2 && !r.Read({T::Reals(v + 12, 3)})))
            return false;
        s.Forming_Subtype(i) = c;
        for (int k = 1; k <= 14; ++k) (*real[k])(i) = v[k];
    }
    return true;
}

// The heat section of a coupled analysis: the global heat settings, then the shared stage lines and
// heat tables.
bool Read_Heat(SCF_Read_Lines& r) {
    SCF& s = r.S();
    return r.Read({s.Heat_Option}) && r.Read({s.Heat_Int_1, s.Heat_Int_2, s.Heat_Int_3, s.Heat_Int_4}) &&
           r.Read({s.Heat_Real_1, s.Heat_Real_2, s.Heat_Real_3}) &&
           r.Read({s.Heat_Int_5, s.Heat_Real_4, s.Heat_Int_6, s.Heat_Real_5, s.Heat_Real_6}) &&
           SCF_Read_Heat_Stages(r);
}

bool Read_File(SCF_Read_Lines& r, std::int32_t problem) {
    if (!Q3dscf_Reader_Read_Header(r) || !SCF_Read_Stage_Count(r) || !Read_Forming(r) ||
        !SCF_Read_Storage(r) || !SCF_Read_Materials(r) || !SCF_Read_Reset(r) || !SCF_Read_Density(r) ||
        !SCF_Read_Volume_Options(r) || !SCF_Read_Stage_Sections(r))
        return false;
    double half = 0; // the constant line, read without counting a row
    if (!r.Read({half})) return false;
    --r.Row();
    if (problem < 2) return true;
    return Read_Heat(r);
}

} // namespace

void Q3DSCF_Read_V20(std::istream& unit, std::int32_t& row, std::int32_t problem) {
    SCF scratch = SCF_Fresh_Record(PM3D.SCF, Q3DSCF_Reset);
    SCF_Read_Lines r(unit, row, scratch);
    if (Read_File(r, problem)) PM3D.SCF = std::move(scratch);
}

void Q3DSCF_Read_V20(std::istream& unit, std::int32_t& row) {
    Q3DSCF_Read_V20(unit, row, Project_Family_Problem());
}

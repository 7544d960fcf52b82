/*
 * Puts the held 3-D condition record out as a fixed run of line groups. Q3DSCF_Write first looks
 * through the stages for a repositioning code that has no line layout, then passes one line
 * writer, bound to the stream and the row counter, from group to group and stops at the first that
 * returns false. The groups peculiar to this file are built here, the others by the shared
 * SCF_Write functions. Subtype_Lines_Of serves both the check and the stage lines, so a positive
 * code that passes the check has a layout when its stage is written.
 */
#include "files/q3dscf_writer.h"
#include "files/project_list_files.h"

#include "files/file_lines.h"
#include "files/scf_lines.h"

#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "platform/log.h"

namespace {

using Q3dscf_Writer_Line = File_Line;
using Q3dscf_Writer_Writer = File_Line_Writer;

// Stroke methods whose stage carries its two stroke-control nodes.
bool Has_Stroke_Nodes(std::int32_t method) { return method == 2 || method == 52 || method == 60; }

// The repositioning lines of a known code after its first line: each a group of three values.
struct Subtype_Lines {
    bool Group_2_4 = false;   // Subtype_Real_2 .. 4
    bool Group_5_7 = false;   // Subtype_Real_5 .. 7
    bool Group_9_11 = false;  // Subtype_Real_9 .. 11
    bool Group_12_14 = false; // Subtype_Real_12 .. 14
};

// Clears lines first, so nothing set for an earlier code stays switched on. Code 2 adds two lines
// to the code line (reals 2 to 4 and 9 to 11), code 44 adds all four, code 11 none. Codes missing
// from the switch give false, and that includes 0 and below, so callers must deal with "no
// repositioning" themselves.
bool Subtype_Lines_Of(std::int32_t code, Subtype_Lines& lines) {
    lines = {};
    switch (code) {
    case 1:
    case 11:
    case 12:
    case 13:
    case 21:
    case 22:
    case 23:
    case 31:
    case 32:
    case 33:
        return true;
    case 2:
        lines.Group_2_4 = lines.Group_9_11 = true;
        return true;
    case 14:
    case 24:
    case 34:
        lines.Group_9_11 = lines.Group_12_14 = true;
        return true;
    case 41:
    case 42:
    case 43:
        lines.Group_2_4 = lines.Group_5_7 = true;
        return true;
    case 44:
        lines.Group_2_4 = lines.Group_5_7 = lines.Group_9_11 = lines.Group_12_14 = true;
        return true;
    default:
        return false;
    }
}

// Three subtype reals of stage i: Subtype_Real_<first> and the two after it.
bool Put_Triple(Q3dscf_Writer_Writer& w, const Array_R8& a, const Array_R8& b, const Array_R8& c, int first,
                long long i) {
    // The number first only shapes the names passed with the values; the arrays come separately,
    // so the caller must keep both in step: first = 9 goes with Subtype_Real_9, 10 and 11.
    const auto name = [i](int k) { return SCF_Field_Name("Subtype_Real_" + std::to_string(k), i); };
    return w.Put(Q3dscf_Writer_Line()
                     .X(8)
                     .E(SCF_Get(a, i), name(first))
                     .E(SCF_Get(b, i), name(first + 1))
                     .E(SCF_Get(c, i), name(first + 2)));
}

// Stage forming: stroke control, the stroke-control nodes, the repositioning code and its values.
bool Write_Stage_Forming(Q3dscf_Writer_Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        const std::int32_t method = SCF_Get(r.Stroke_Control_Type, i);
        const std::int32_t code = SCF_Get(r.Forming_Subtype, i);
        // The sign of the stage number tells whether repositioning lines follow: stage 3 with code
        // 2 is written as -3, with code 0 as 3.
        if (!w.Put(Q3dscf_Writer_Line()
                       .I(code > 0 ? -i : i)
                       .I(method)
                       .X(8)
                       .E(SCF_Get(r.Stroke_Control_Value, i), SCF_Field_Name("Stroke_Control_Value", i))))
            return false;
        // For other methods no line is written here, not even a blank one, so the method on the
        // stage line is what announces these two lines.
        if (Has_Stroke_Nodes(method)) {
            if (!w.Put(Q3dscf_Writer_Line()
                           .X(8)
                           .I(SCF_Get(r.Stroke_P1_Body, i))
                           .I(SCF_Get(r.Stroke_P1_Node, i))))
                return false;
            if (!w.Put(Q3dscf_Writer_Line()
                           .X(8)
                           .I(SCF_Get(r.Stroke_P2_Body, i))
                           .I(SCF_Get(r.Stroke_P2_Node, i))))
                return false;
        }
        if (code <= 0) continue;
        Subtype_Lines lines;
        if (!Subtype_Lines_Of(code, lines)) return false; // refused before writing began
        // Reals 1 and 8 stand on the code line of every known code, which is why the groups of
        // three jump from 7 to 9.
        if (!w.Put(Q3dscf_Writer_Line()
                       .I(code)
                       .E(SCF_Get(r.Subtype_Real_1, i), SCF_Field_Name("Subtype_Real_1", i))
                       .E(SCF_Get(r.Subtype_Real_8, i), SCF_Field_Name("Subtype_Real_8", i))))
            return false;
        // An omitted group leaves no trace in the file; the code alone tells which groups follow.
        // The order must therefore stay ascending: code 14 gives 9 to 11, then 12 to 14.
        if (lines.Group_2_4 && !Put_Triple(w, r.Subtype_Real_2, r.Subtype_Real_3, r.Subtype_Real_4, 2, i))
            return false;
        if (lines.Group_5_7 && !Put_Triple(w, r.Subtype_Real_5, r.Subtype_Real_6, r.Subtype_Real_7, 5, i))
            return false;
        if (lines.Group_9_11 && !Put_Triple(w, r.Subtype_Real_9, r.Subtype_Real_10, r.Subtype_Real_11, 9, i))
            return false;
        if (lines.Group_12_14 &&
            !Put_Triple(w, r.Subtype_Real_12, r.Subtype_Real_13, r.Subtype_Real_14, 12, i))
            return false;
    }
    return w.Blank();
}

// Volume compensation of every stage: direction, three further options, factor, spring-back steps
// and spring-back output multiple.
bool Write_Options(Q3dscf_Writer_Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        // The real value stands between options 4 and 5, not after the six integers.
        if (!w.Put(Q3dscf_Writer_Line()
                       .I(i)
                       .I(SCF_Get(r.Stage_Option_1, i))
                       .I(SCF_Get(r.Stage_Option_2, i))
                       .I(SCF_Get(r.Stage_Option_3, i))
                       .I(SCF_Get(r.Stage_Option_4, i))
                       .E(SCF_Get(r.Stage_Option_Value, i), SCF_Field_Name("Stage_Option_Value", i))
                       .I(SCF_Get(r.Stage_Option_5, i))
                       .I(SCF_Get(r.Stage_Option_6, i))))
            return false;
    }
    return w.Blank();
}

} // namespace

// Codes of 0 and below are accepted before the table is asked, because the table itself answers
// false for them.
bool Q3DSCF_Subtype_Known(std::int32_t code) {
    Subtype_Lines lines;
    return code <= 0 || Subtype_Lines_Of(code, lines);
}

// Stages count from 1, which leaves 0 free to mean that none was found; code is set only when a
// stage is returned.
int Q3DSCF_Unsupported_Subtype(const SCF& r, std::int32_t& code) {
    for (int i = 1; i <= r.nStage; ++i) {
        const std::int32_t c = SCF_Get(r.Forming_Subtype, i);
        if (!Q3DSCF_Subtype_Known(c)) {
            code = c;
            return i;
        }
    }
    return 0;
}

void Q3DSCF_Write(std::ostream& unit, std::int32_t& row) {
    const SCF& r = PM3D.SCF;
    std::int32_t code = 0;
    // This must come before the first line, since a code found unknown halfway through would leave
    // a partly written file.
    if (Q3DSCF_Unsupported_Subtype(r, code) != 0) {
        Log_Write_Values("Unsupported subtype", {static_cast<double>(code)});
        row = -(row + 1);
        return;
    }
    Q3dscf_Writer_Writer w(unit, row);
    if (!SCF_Write_Header(w, r)) return;
    if (!Write_Stage_Forming(w, r)) return;
    if (!SCF_Write_Storage(w, r)) return;
    if (!SCF_Write_Materials(w, r)) return;
    if (!SCF_Write_Reset(w, r, SCF_Density_Lines::Directly)) return;
    if (!Write_Options(w, r)) return;
    if (!SCF_Write_Local_Remeshing(w, r)) return;
    if (!SCF_Write_Stage_Settings(w, r)) return;
    if (!SCF_Write_Tables(w, r)) return;
    if (!w.Put(Q3dscf_Writer_Line().X(8).E(0.5))) return;
    if (!w.Blank()) return;
    // The last group needs no test of its result, as nothing follows it; a failure shows in the
    // row counter.
    if (Project_Family_Problem() > 1) SCF_Write_Heat(w, r);
}

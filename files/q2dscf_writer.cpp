#include "files/q2dscf_writer.h"
#include "files/project_list_files.h"

#include "files/file_lines.h"
#include "files/q2dscf_layout.h"
#include "files/scf_lines.h"

#include "model/records/process_settings.h"
#include "model/records/project_record.h"

namespace {

using Line = File_Line;
using Q2dscf_Writer_Writer = File_Line_Writer;

bool Write_Stroke(Q2dscf_Writer_Writer& w, const SCF& r) {
    for (int i = 1; i <= r.nStage; ++i) {
        const std::int32_t code = SCF_Get(r.Stroke_Control_Type, i);
        const long long stage = SCF_Get(r.Forming_Subtype, i) > 0 ? -i : i;
        if (!w.Put(Line().I(stage).I(code).X(8).E(SCF_Get(r.Stroke_Control_Value, i),
                                                  SCF_Field_Name("Stroke_Control_Value", i))))
            return false;
        bool distance = false, points = false;
        Q2DSCF_Stroke_Lines(code, distance, points);
        if (distance && !w.Put(Line().E(SCF_Get(r.Stroke_Control_Value_2, i),
                                        SCF_Field_Name("Stroke_Control_Value_2", i))))
            return false;
        if (points) {
            if (!w.Put(Line().X(8).I(SCF_Get(r.Stroke_P1_Body, i)).I(SCF_Get(r.Stroke_P1_Node, i))))
                return false;
            if (!w.Put(Line().X(8).I(SCF_Get(r.Stroke_P2_Body, i)).I(SCF_Get(r.Stroke_P2_Node, i))))
                return false;
        }
    }
    return w.Blank();
}

// Volume compensation of every stage: direction, factor and the two spring-back settings.
bool Write_Volume(Q2dscf_Writer_Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line()
                       .I(i)
                       .I(SCF_Get(r.Stage_Option_1, i))
                       .X(8)
                       .E(SCF_Get(r.Stage_Option_Value, i), SCF_Field_Name("Stage_Option_Value", i))
                       .I(SCF_Get(r.Stage_Option_5, i))
                       .I(SCF_Get(r.Stage_Option_6, i))))
            return false;
    }
    return w.Blank();
}

// The zero line of every stage that class code 4 adds.
bool Write_Class_Tail(Q2dscf_Writer_Writer& w, const SCF& r) {
    if (r.Class_Code == 4) {
        for (long long i = 1; i <= r.nStage; ++i) {
            Line l;
            l.I(i).I(0);
            for (int v = 0; v < 5; ++v) l.E(0.0);
            if (!w.Put(l)) return false;
        }
        if (!w.Blank()) return false;
    }
    return true;
}

} // namespace

void Q2DSCF_Write(std::ostream& unit, std::int32_t& row) {
    const SCF& r = PM2D.SCF;
    Q2dscf_Writer_Writer w(unit, row);
    if (!SCF_Write_Header(w, r)) return;
    if (!Write_Stroke(w, r)) return;
    if (!SCF_Write_Storage(w, r)) return;
    if (!SCF_Write_Materials(w, r)) return;
    if (!SCF_Write_Reset(w, r, SCF_Density_Lines::After_Blank)) return;
    if (!Write_Volume(w, r)) return;
    if (!SCF_Write_Local_Remeshing(w, r)) return;
    if (!SCF_Write_Stage_Settings(w, r)) return;
    if (!SCF_Write_Tables(w, r)) return;
    if (!Write_Class_Tail(w, r)) return;
    if (Project_Family_Problem() > 1) SCF_Write_Heat(w, r);
}

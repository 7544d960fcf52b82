/*
 * Prepares the flow lines, flow surfaces, iso lines and iso surfaces of the shown step in the
 * shared ISO records. Each entry point first checks field code and display, then clears the
 * records, finds the stage and walks its visible bodies, pairing each model with its ISO record.
 * All four use the same workpiece records, so a preparation without work must leave alone what
 * another one has filled.
 */
#include "post/post_step_data.h"

#include "model/records/post_record.h"

#include <algorithm>

namespace {

void Step_Data_Grow_And_Clear(bool dies) {
    if (ISO.nWPCS < PST.nWPCS) ISO_Resize_Workpiece(ISO.WPCS, PST.nWPCS);
    if (dies) {
        if (ISO.nUDIE < PST.nUDIE) ISO_Resize_Upper_Die(ISO.UDIE, PST.nUDIE);
        if (ISO.nLDIE < PST.nLDIE) ISO_Resize_Lower_Die(ISO.LDIE, PST.nLDIE);
    }
    // Clears every record, also those beyond the present body count, so no lines of a step with
    // more bodies remain.
    for (ISO_Record& r : ISO.WPCS) ISO_Clear_Record(r);
    if (!dies) return;
    for (ISO_Record& r : ISO.UDIE) ISO_Clear_Record(r);
    for (ISO_Record& r : ISO.LDIE) ISO_Clear_Record(r);
}

void Step_Data_Flow(std::int32_t code, bool surfaces) {
    if (Pst_Result_Two_D() || Pst_Field_Code() != code) return;
    // Cleared before the stage is looked up, so old flow lines vanish even when the step has no
    // valid stage.
    Step_Data_Grow_And_Clear(false);
    const PST_Stage* stage = Pst_Step_Stage();
    if (!stage) return;
    Pst_Stage_Pair_Walk(*stage, PST_GROUP_WPCS, Pst_Body_Record, Pst_Iso_Record,
                        [surfaces](const Model& body, ISO_Record& record) {
                            Pst_Flow_Lines_Body(record);
                            if (surfaces) Pst_Flow_Surface_Body(body, record);
                        });
}

void Step_Data_Grow_And_Clear_All() { Step_Data_Grow_And_Clear(true); }

} // namespace

std::int32_t Pst_Field_Code() {
    const std::int32_t low = Model_Word_Low(PST.Variable);
    // The low half is widened to 32 bits first, so negating even -32768 cannot overflow.
    return low < 0 ? -low : low;
}

bool Pst_Result_Two_D() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

void ISO_Clear_Record(ISO_Record& record) {
    record.Point.nPoint = record.Point.nPoint2 = 0;
    record.Point.kPoint = record.Point.List1.Count();
    record.Segment.nSegment = record.Segment.nSegment2 = 0;
    record.Segment.kSegment = record.Segment.List1.Count();
    record.Facet.nFacet = record.Facet.nFacet2 = 0;
    record.Facet.kFacet = record.Facet.List.Count();
}

void Pst_Step_Flow_Lines() { Step_Data_Flow(10, false); }

void Pst_Step_Flow_Surfaces() { Step_Data_Flow(11, true); }

void Pst_Step_Contour_Lines() {
    int groups = 0;
    if (const PST_Stage* stage = Pst_Iso_Course(2, 3, Step_Data_Grow_And_Clear_All, groups))
        Pst_Stage_Pair_Walk(*stage, groups, Pst_Body_Record, Pst_Iso_Record, Pst_Contour_Body);
}

void Pst_Step_ISO_Surfaces() {
    int groups = 0;
    const PST_Stage* stage = Pst_Iso_Course(3, 2, Step_Data_Grow_And_Clear_All, groups);
    if (stage == nullptr) return;
    Pst_Stage_Pair_Walk(*stage, groups, Pst_Body_Record, Pst_Iso_Record,
                        [](const Model& body, ISO_Record& record) {
                            // The surfaces come second, into the same record that the contour
                            // lines have just filled.
                            Pst_Contour_Body(body, record);
                            Pst_ISO_Surface_Body(body, record);
                        });
}

const PST_Stage* Pst_Step_Stage() {
    const PST_Step_Directory& s = PST.Step;
    if (s.nStep < 1 || s.Current < 1 || s.Current > s.nStep || s.Current > s.Stage_Word.Count())
        return nullptr;
    const std::int32_t stage = Model_Word_Low(s.Stage_Word(s.Current));
    if (stage < 1 || stage > std::min(PST.nPROC, PST.PROC.Count())) return nullptr;
    const PST_Stage& p = PST.PROC(stage);
    if (p.nMODL < 1) return nullptr;
    return &p;
}

const PST_Stage* Pst_Iso_Course(std::int32_t own, std::int32_t other, void (*prepare)(), int& groups) {
    groups = 0;
    const std::int32_t code = Pst_Field_Code();
    // Must stay ahead of the reset below: for codes 10 and 11 the records may hold flow lines made
    // just before.
    if (code == 5 || code == 10 || code == 11) return nullptr;
    const std::int32_t display = PST.Contour_Display;
    // The other display's preparation owns the records now. In display 2 the iso lines are filled
    // first, and this return keeps the later surface call from wiping them.
    if (display == other) return nullptr;
    if (display != own) {
        ISO_Reset(ISO);
        return nullptr;
    }
    // Runs before the stage and code checks, so a step or code without lines shows none from
    // earlier.
    prepare();
    const PST_Stage* stage = Pst_Step_Stage();
    if (!stage) return nullptr;
    if (code == 90 || code == 91 || code == 94 || code == 95 || (code >= 106 && code <= 111)) return nullptr;
    // The groups are bits: 81 gives 2 | 4 = 6, 82 gives 7, and other codes give 1.
    groups = code == 81   ? PST_GROUP_UDIE | PST_GROUP_LDIE
             : code == 82 ? PST_GROUP_WPCS | PST_GROUP_UDIE | PST_GROUP_LDIE
                          : PST_GROUP_WPCS;
    return stage;
}

#include "post/post_step_data.h"

#include "model/records/post_record.h"

#include <algorithm>

namespace {

std::int32_t Step_Data_Field_Code() {
    const std::int32_t low = Model_Word_Low(PST.Variable);
    return low < 0 ? -low : low;
}

bool Step_Data_Two_D() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

// The stage of the shown step when it has model entries, else nullptr.
const PST_Stage* Step_Data_Stage() {
    const PST_Step_Directory& s = PST.Step;
    if (s.nStep < 1 || s.Current < 1 || s.Current > s.nStep || s.Current > s.Stage_Word.Count())
        return nullptr;
    const std::int32_t stage = Model_Word_Low(s.Stage_Word(s.Current));
    if (stage < 1 || stage > std::min(PST.nPROC, PST.PROC.Count())) return nullptr;
    const PST_Stage& p = PST.PROC(stage);
    if (p.nMODL < 1) return nullptr;
    return &p;
}

enum Step_Data_Group { STEP_DATA_WPCS = 1, STEP_DATA_UDIE = 2, STEP_DATA_LDIE = 4 };

// Calls `body(model, record)` for every shown entry of the stage whose kind is in `groups` and whose
// body and record exist.
template <typename F> void Step_Data_Walk(const PST_Stage& stage, int groups, F body) {
    const std::int32_t n = std::min(stage.nMODL, stage.Models.Count());
    for (std::int32_t m = 1; m <= n; ++m) {
        const PST_Stage_Model& e = stage.Models(m);
        if (Model_Word_Low(e.Display_Word) < 0) continue;
        Model_Array* bodies = nullptr;
        std::int32_t count = 0;
        ISO_Record_Array* records = nullptr;
        std::int32_t record_count = 0;
        if (e.Kind >= 30 && e.Kind <= 33 && (groups & STEP_DATA_WPCS)) {
            bodies = &PST.WPCS, count = PST.nWPCS, records = &ISO.WPCS, record_count = ISO.nWPCS;
        } else if (e.Kind >= 34 && e.Kind <= 37 && (groups & STEP_DATA_UDIE)) {
            bodies = &PST.UDIE, count = PST.nUDIE, records = &ISO.UDIE, record_count = ISO.nUDIE;
        } else if (e.Kind >= 38 && e.Kind <= 41 && (groups & STEP_DATA_LDIE)) {
            bodies = &PST.LDIE, count = PST.nLDIE, records = &ISO.LDIE, record_count = ISO.nLDIE;
        } else {
            continue;
        }
        const std::int32_t b = e.Index;
        if (b < 1 || b > std::min(count, bodies->Count()) || b > std::min(record_count, records->Count()))
            continue;
        body((*bodies)(b), (*records)(b));
    }
}

void Step_Data_Grow_And_Clear(bool dies) {
    if (ISO.nWPCS < PST.nWPCS) ISO_Resize_Workpiece(ISO.WPCS, PST.nWPCS);
    if (dies) {
        if (ISO.nUDIE < PST.nUDIE) ISO_Resize_Upper_Die(ISO.UDIE, PST.nUDIE);
        if (ISO.nLDIE < PST.nLDIE) ISO_Resize_Lower_Die(ISO.LDIE, PST.nLDIE);
    }
    for (ISO_Record& r : ISO.WPCS) ISO_Clear_Record(r);
    if (!dies) return;
    for (ISO_Record& r : ISO.UDIE) ISO_Clear_Record(r);
    for (ISO_Record& r : ISO.LDIE) ISO_Clear_Record(r);
}

void Step_Data_Flow(std::int32_t code, bool surfaces) {
    if (Step_Data_Two_D() || Step_Data_Field_Code() != code) return;
    Step_Data_Grow_And_Clear(false);
    const PST_Stage* stage = Step_Data_Stage();
    if (!stage) return;
    Step_Data_Walk(*stage, STEP_DATA_WPCS, [surfaces](const Model& body, ISO_Record& record) {
        Pst_Flow_Lines_Body(record);
        if (surfaces) Pst_Flow_Surface_Body(body, record);
    });
}

// The shared course of the iso lines (own display 2) and the iso surfaces (own display 3).
template <typename F> void Step_Data_Iso(std::int32_t own, std::int32_t other, F body) {
    const std::int32_t code = Step_Data_Field_Code();
    if (code == 5 || code == 10 || code == 11) return;
    const std::int32_t display = PST.Contour_Display;
    if (display == other) return;
    if (display != own) {
        ISO_Reset(ISO);
        return;
    }
    Step_Data_Grow_And_Clear(true);
    const PST_Stage* stage = Step_Data_Stage();
    if (!stage) return;
    if (code == 90 || code == 91 || code == 94 || code == 95 || (code >= 106 && code <= 111)) return;
    const int groups = code == 81   ? STEP_DATA_UDIE | STEP_DATA_LDIE
                       : code == 82 ? STEP_DATA_WPCS | STEP_DATA_UDIE | STEP_DATA_LDIE
                                    : STEP_DATA_WPCS;
    Step_Data_Walk(*stage, groups, body);
}

} // namespace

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

void Pst_Step_Contour_Lines() { Step_Data_Iso(2, 3, Pst_Contour_Body); }

void Pst_Step_ISO_Surfaces() {
    Step_Data_Iso(3, 2, [](const Model& body, ISO_Record& record) {
        Pst_Contour_Body(body, record);
        Pst_ISO_Surface_Body(body, record);
    });
}

#include "model/records/pick_buffer.h"

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <limits>

Pick_Module Pick;

namespace {

// Project-tree kinds of the objects a window shows.
constexpr std::int32_t KIND_SYMMETRY = 16;

enum class Body_Family { None, Symmetry, Workpiece, Upper_Die, Lower_Die };

Body_Family Pick_Buffer_Family(std::int32_t kind) {
    if (kind == KIND_SYMMETRY) return Body_Family::Symmetry;
    if (kind >= 30 && kind <= 33) return Body_Family::Workpiece;
    if (kind >= 34 && kind <= 37) return Body_Family::Upper_Die;
    if (kind >= 38 && kind <= 41) return Body_Family::Lower_Die;
    return Body_Family::None;
}

// Quadrilaterals count too: each is picked as one face.
std::int64_t Entities(const Model& m) {
    return std::int64_t{m.V3.nXYZ} + std::int64_t{m.E2.nEdge} + std::int64_t{m.T3.nFace} +
           std::int64_t{m.Q4.nFace};
}

// Entities of body i of an array with `count` bodies; 0 when i lies outside.
std::int64_t Body_Entities(const Model_Array& bodies, std::int32_t count, std::int32_t i) {
    if (i < 1 || i > count || i > bodies.Count()) return 0;
    return Entities(bodies(i));
}

std::int64_t Section_Entities(const CUT_Section_Array& sections, std::int32_t count, std::int32_t i) {
    if (i < 1 || i > count || i > sections.Count()) return 0;
    const CUT_Section& s = sections(i);
    return std::int64_t{s.V3.nXYZ} + std::int64_t{s.E2.nEdge} + std::int64_t{s.T3.nFace};
}

std::int64_t Project_Entities(const Window_View& view) {
    switch (Pick_Buffer_Family(view.Sub_Kind)) {
    case Body_Family::Symmetry:
        return Body_Entities(PRJ.SYMM, PRJ.nSYMM, view.Index);
    case Body_Family::Workpiece:
        return Body_Entities(PRJ.WPCS, PRJ.nWPCS, view.Index);
    case Body_Family::Upper_Die:
        return Body_Entities(PRJ.UDIE, PRJ.nUDIE, view.Index);
    case Body_Family::Lower_Die:
        return Body_Entities(PRJ.LDIE, PRJ.nLDIE, view.Index);
    case Body_Family::None:
        break;
    }
    return 0;
}

std::int64_t Workspace_Entities(const Window_View& view) {
    if (Pick_Buffer_Family(view.Sub_Kind) != Body_Family::Workpiece) return 0;
    return Body_Entities(WSP.Model, WSP.nModel, view.Index);
}

bool Stage_Valid(std::int32_t jd) {
    return PRE.nPROC > 0 && jd >= 1 && jd <= PRE.nPROC && jd <= PRE.PROC.Count();
}

// Entities of the window's pre-processing stage (else the current one); false when there is none.
bool Preprocessing_Entities(const Window_View& view, std::int64_t& n) {
    const std::int32_t jd = Stage_Valid(view.Index) ? view.Index : PRE.JD;
    if (!Stage_Valid(jd)) return false;
    const PROC& stage = PRE.PROC(jd);
    int entries = std::min(stage.nMODL, stage.Models.Count());
    n = 0;
    for (int e = 1; e <= entries; ++e) {
        const PRE_Stage_Model& entry = stage.Models(e);
        switch (Pick_Buffer_Family(entry.Kind)) {
        case Body_Family::Symmetry:
            n += Body_Entities(PRE.SYMM, PRE.nSYMM, entry.Index);
            break;
        case Body_Family::Workpiece:
            n += Body_Entities(PRE.WPCS, PRE.nWPCS, entry.Index);
            break;
        case Body_Family::Upper_Die:
            n += Body_Entities(PRE.UDIE, PRE.nUDIE, entry.Index);
            break;
        case Body_Family::Lower_Die:
            n += Body_Entities(PRE.LDIE, PRE.nLDIE, entry.Index);
            break;
        case Body_Family::None:
            break;
        }
    }
    return true;
}

// Entities of the stage of the shown result step, which becomes PST.JD; false when there is none.
bool Postprocessing_Entities(std::int64_t& n) {
    const PST_Step_Directory& step = PST.Step;
    if (PST.nPROC <= 0 || step.nStep <= 0) return false;
    if (step.Current < 1 || step.Current > step.nStep || step.Current > step.Stage_Word.Count()) return false;
    PST.JD = Model_Word_Low(step.Stage_Word(step.Current));
    if (PST.JD < 1 || PST.JD > PST.nPROC || PST.JD > PST.PROC.Count()) return false;

    const PST_Stage& stage = PST.PROC(PST.JD);
    bool sections_shown = Model_Word_Low(PST.Display[1]) != 0;
    int entries = std::min(stage.nMODL, stage.Models.Count());
    n = 0;
    for (int e = 1; e <= entries; ++e) {
        const PST_Stage_Model& entry = stage.Models(e);
        switch (Pick_Buffer_Family(entry.Kind)) {
        case Body_Family::Symmetry:
            n += Body_Entities(PST.AUX, PST.nAUX, entry.Index);
            break;
        case Body_Family::Workpiece:
            n += Body_Entities(PST.WPCS, PST.nWPCS, entry.Index);
            if (sections_shown) n += Section_Entities(CUT.WPCS, CUT.nWPCS, entry.Index);
            break;
        case Body_Family::Upper_Die:
            n += Body_Entities(PST.UDIE, PST.nUDIE, entry.Index);
            break;
        case Body_Family::Lower_Die:
            n += Body_Entities(PST.LDIE, PST.nLDIE, entry.Index);
            break;
        case Body_Family::None:
            break;
        }
    }
    return true;
}

void Set_Bases() {
    int k = 0;
    for (int b = 1100; b <= 1300; b += 100) Pick.Base[k++] = b;
    for (int group = 2100; group <= 8100; group += 2000) {
        for (int i = 0; i < 12; ++i) Pick.Base[k++] = group + 100 * i;
    }
}

} // namespace

void Init_Module_Pick(int mode) {
    if (mode == 0) {
        Pick.Buffer.Free();
        Pick.nHit = 0;
        Pick.nBuffer = 0;
        Set_Bases();
        Pick.Render_Mode = PICK_RENDER;
        return;
    }
    if (mode < 0) return;

    std::int64_t n = 0;
    if (mode <= MDI.MDI_Table.Count()) {
        const Window_View& view = MDI.MDI_Table(mode);
        switch (view.Kind) {
        case MDI_KIND_PROJECT:
            n = Project_Entities(view);
            break;
        case MDI_KIND_WORKSPACE:
            n = Workspace_Entities(view);
            break;
        case MDI_KIND_PREPROCESSING:
            if (!Preprocessing_Entities(view, n)) {
                Pick.nBuffer = 0;
                return;
            }
            break;
        case MDI_KIND_POSTPROCESSING:
            Pick.nBuffer = 0;
            if (!Postprocessing_Entities(n)) return;
            break;
        default:
            break;
        }
    }
    // Six words per hit record at most, and the length must stay a 32-bit count.
    constexpr std::int64_t max_n =
        (std::numeric_limits<std::int32_t>::max() - PICK_RECORD_WORDS) / PICK_RECORD_WORDS;
    Pick.nBuffer = static_cast<std::int32_t>(PICK_RECORD_WORDS * std::min(n, max_n) + PICK_RECORD_WORDS);
    Pick.Buffer.Resize_Unset(Pick.nBuffer);
    Pick.Render_Mode = PICK_SELECT;
}

void Pick_Grow_Buffer(std::int64_t words) {
    words = std::min<std::int64_t>(words, std::numeric_limits<std::int32_t>::max());
    if (words <= Pick.nBuffer) return;
    Pick.nBuffer = static_cast<std::int32_t>(words);
    Pick.Buffer.Resize_Unset(Pick.nBuffer);
}

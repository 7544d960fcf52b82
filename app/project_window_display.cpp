/*
 * Carries a change made in one project window to the project body it shows and on to the stages
 * that show the same body. A document id leads through the MDI table to an item kind and an
 * ordinal, which pick the body array and the place in it. The body is changed first, then its new
 * display word, label word or colour is copied to stage entries of the same kind and ordinal.
 * Colour also goes on to post-processing, where a body is found by its position within the stage's
 * group instead of its project ordinal.
 */
#include "app/project_window_display.h"

#include "app/shell.h"
#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::int32_t ITEM_SYMMETRY = 16;

bool Is_Workpiece(std::int32_t kind) { return kind >= 30 && kind <= 33; }
bool Is_Upper_Die(std::int32_t kind) { return kind >= 34 && kind <= 37; }
bool Is_Lower_Die(std::int32_t kind) { return kind >= 38 && kind <= 41; }
bool Is_Body(std::int32_t kind) { return kind >= 30 && kind <= 41; }

// 0 workpiece, 1 upper die, 2 lower die, -1 none.
int Group_Of(std::int32_t kind) {
    if (Is_Workpiece(kind)) return 0;
    if (Is_Upper_Die(kind)) return 1;
    if (Is_Lower_Die(kind)) return 2;
    return -1;
}

Model* Body_At(Model_Array& bodies, std::int32_t count, std::int32_t ordinal) {
    // Ordinals start at 1, and the smaller of recorded count and array size is the limit: with a
    // count of 3 but 2 bodies in the array, ordinal 3 gives nullptr instead of an access past the
    // end.
    if (ordinal < 1 || ordinal > std::min<std::int32_t>(count, bodies.Count())) return nullptr;
    return &bodies(ordinal);
}

int Stage_Count() { return std::min(PRE.nPROC, PRE.PROC.Count()); }

int Entry_Count(const PROC& stage) { return std::max(0, std::min(stage.nMODL, stage.Models.Count())); }

// Asks the window that shows a stage to repaint (without erasing).
void Redraw_Stage(const PROC& stage) {
    if (stage.iMDI >= 1 && stage.iMDI <= MDI.nMDI) Redraw_Document(stage.iMDI);
}

// Every stage entry that shows the body (same item kind and ordinal) takes `update`; each stage
// window with such an entry is redrawn.
template <class Update> void For_Stage_Entries(std::int32_t kind, std::int32_t ordinal, Update update) {
    for (int s = 1; s <= Stage_Count(); ++s) {
        PROC& stage = PRE.PROC(s);
        bool shown = false;
        for (int e = 1; e <= Entry_Count(stage); ++e) {
            PRE_Stage_Model& entry = stage.Models(e);
            if (entry.Kind != kind || entry.Index != ordinal) continue;
            update(entry);
            shown = true;
        }
        // One repaint per stage, however many of its entries matched.
        if (shown) Redraw_Stage(stage);
    }
}

} // namespace

Window_View* MDI_Record(std::int32_t id) {
    if (id < 1 || id > MDI.nMDI || id > MDI.MDI_Table.Upper()) return nullptr;
    return &MDI.MDI_Table(id);
}

Model* PRJ_Window_Model(std::int32_t id, bool with_symmetry) {
    const Window_View* view = MDI_Record(id);
    if (!view) return nullptr;
    const std::int32_t kind = view->Sub_Kind;
    // Without `with_symmetry` a plane falls through to nullptr, since 16 lies in none of the
    // ranges below.
    if (kind == ITEM_SYMMETRY && with_symmetry) return Body_At(PRJ_SYMM, PRJ.nSYMM, view->Index);
    if (Is_Workpiece(kind)) return Body_At(PRJ_WPCS, PRJ.nWPCS, view->Index);
    if (Is_Upper_Die(kind)) return Body_At(PRJ_UDIE, PRJ.nUDIE, view->Index);
    if (Is_Lower_Die(kind)) return Body_At(PRJ_LDIE, PRJ.nLDIE, view->Index);
    return nullptr;
}

void PRJ_Window_Display_Mode(std::int32_t id, std::int32_t mode) {
    Model* body = PRJ_Window_Model(id, false);
    if (!body) return;
    // The new word is worked out once, from the body's own present word; the entries then receive
    // that result, so an entry whose word differed before agrees with the body afterwards.
    body->Display_Word = Display_Word_For_Mode(body->Display_Word, mode);
    const Window_View& view = MDI.MDI_Table(id);
    const std::int32_t word = body->Display_Word;
    For_Stage_Entries(view.Sub_Kind, view.Index,
                      [word](PRE_Stage_Model& entry) { entry.Display_Word = word; });
}

void PRJ_Window_Labels(std::int32_t id, std::int32_t which) {
    Model* body = PRJ_Window_Model(id, true);
    if (!body) return;
    body->Label_Word = Label_Word_Toggled(body->Label_Word, which);
    const Window_View& view = MDI.MDI_Table(id);
    // A symmetry plane keeps its new label word to itself: kind 16 is no workpiece or die, so no
    // stage entry is touched or redrawn.
    if (!Is_Body(view.Sub_Kind)) return;
    const std::int32_t word = body->Label_Word;
    For_Stage_Entries(view.Sub_Kind, view.Index, [word](PRE_Stage_Model& entry) { entry.Label_Word = word; });
}

// The colour reaches every stage entry of a symmetry plane, but for a workpiece or die only the
// first stage that shows the body (repainted at once); the post-processing stage of the same number
// then passes it on to its matching die entry and post-processing body.
void PRJ_Window_Model_Color(std::int32_t id) {
    Model* body = PRJ_Window_Model(id, true);
    if (!body) return;
    std::uint8_t rgba[4];
    Current_Color_Bytes(rgba);
    std::copy(rgba, rgba + 4, body->Color);

    const Window_View& view = MDI.MDI_Table(id);
    const std::int32_t kind = view.Sub_Kind;
    const std::int32_t ordinal = view.Index;
    const bool symmetry = kind == ITEM_SYMMETRY;
    int stage_number = 0;
    int group_position = 0;
    // For a workpiece or die the search ends after the first stage showing it. A symmetry plane
    // never sets `stage_number`, so its colour reaches the entries of all stages, without a redraw
    // here.
    for (int s = 1; s <= Stage_Count() && stage_number == 0; ++s) {
        PROC& stage = PRE.PROC(s);
        int passed[3] = {0, 0, 0};
        for (int e = 1; e <= Entry_Count(stage); ++e) {
            PRE_Stage_Model& entry = stage.Models(e);
            const int group = Group_Of(entry.Kind);
            // Counted before the match is tested, so the matching entry is included and positions
            // start at 1. With entries of kinds 30, 34 and 31, a match on the third gives
            // `passed[0]` = 2 and thus group position 2, whatever its project ordinal.
            if (group >= 0) ++passed[group];
            if (entry.Kind != kind || entry.Index != ordinal) continue;
            std::copy(rgba, rgba + 4, entry.Color);
            // Further matches in the same stage still take the colour, but the position stays that
            // of the first.
            if (!symmetry && stage_number == 0) {
                stage_number = s;
                group_position = group >= 0 ? passed[group] : 0;
            }
        }
        if (stage_number != 0) Redraw_Stage(stage);
    }
    if (symmetry || stage_number == 0) return;
    // Stages correspond by number: a body first shown in stage 3 goes no further when
    // post-processing holds only 2 stages.
    if (stage_number > std::min(PST.nPROC, PST.PROC.Count())) return;

    PST_Stage& post_stage = PST.PROC(stage_number);
    for (int e = 1; e <= PST_Stage_Model_Count(post_stage); ++e) {
        PST_Stage_Model& entry = post_stage.Models(e);
        if (entry.Kind != kind || entry.Index != group_position) continue;
        if (!Is_Workpiece(kind)) {
            std::copy(rgba, rgba + 3, entry.Color);
            // The fourth colour byte of a die entry is kept in `Flag`; it returns to the fourth
            // place when the post-processing body is coloured below.
            entry.Flag = rgba[3];
        }
        Model* post_body = nullptr;
        if (Is_Workpiece(kind)) post_body = Body_At(PST.WPCS, PST.nWPCS, group_position);
        if (Is_Upper_Die(kind)) post_body = Body_At(PST.UDIE, PST.nUDIE, group_position);
        if (Is_Lower_Die(kind)) post_body = Body_At(PST.LDIE, PST.nLDIE, group_position);
        if (post_body) {
            std::copy(entry.Color, entry.Color + 3, post_body->Color);
            post_body->Color[3] = entry.Flag;
            if (post_stage.iMDI >= 1 && post_stage.iMDI <= MDI.nMDI) Redraw_Document(post_stage.iMDI);
        }
        return;
    }
}

void PRJ_Window_Toggle_Flag(std::int32_t, std::int32_t which) { MDI_Toggle_Axis(which); }

/*
 * Turns window ids and pairs of kind and ordinal into bounds-checked lookups. The three stage
 * functions differ in the record they read and share one check, so an unknown kind or ordinal
 * gives nullptr.
 */
#include "gl/scene_bodies.h"

#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"

bool Scene_Window_Valid(std::int32_t id) { return id >= 1 && id <= MDI.nMDI && id <= MDI.MDI_Table.Upper(); }

bool Scene_Hidden(std::int32_t display_word) { return Model_Word_Low(display_word) < 0; }

Model* Scene_Body_At(Model_Array& a, std::int32_t n, std::int32_t k) {
    // The ordinal must pass both the stated count and the array's real size: with n = 5 and four
    // elements, k = 5 gives nullptr. The result points into the array, so the caller does not own
    // it.
    if (k < 1 || k > n || k > a.Count()) return nullptr;
    return &a(k);
}

Model* PRJ_Body(std::int32_t kind, std::int32_t k) {
    if (kind >= 30 && kind <= 33) return Scene_Body_At(PRJ.WPCS, PRJ.nWPCS, k);
    if (kind >= 34 && kind <= 37) return Scene_Body_At(PRJ.UDIE, PRJ.nUDIE, k);
    if (kind >= 38 && kind <= 41) return Scene_Body_At(PRJ.LDIE, PRJ.nLDIE, k);
    return nullptr;
}

Model* PRE_Body(std::int32_t kind, std::int32_t k) {
    if (kind >= 30 && kind <= 33) return Scene_Body_At(PRE.WPCS, PRE.nWPCS, k);
    if (kind >= 34 && kind <= 37) return Scene_Body_At(PRE.UDIE, PRE.nUDIE, k);
    if (kind >= 38 && kind <= 41) return Scene_Body_At(PRE.LDIE, PRE.nLDIE, k);
    return nullptr;
}

Model* PST_Body(std::int32_t kind, std::int32_t k) {
    if (kind >= 30 && kind <= 33) return Scene_Body_At(PST.WPCS, PST.nWPCS, k);
    if (kind >= 34 && kind <= 37) return Scene_Body_At(PST.UDIE, PST.nUDIE, k);
    if (kind >= 38 && kind <= 41) return Scene_Body_At(PST.LDIE, PST.nLDIE, k);
    return nullptr;
}

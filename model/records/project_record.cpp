/*
 * Defines the one project record, short names for its four body arrays, and thin wrappers that
 * pair each body kind with its own count in PRJ. The caller gives the array and the entry numbers;
 * the wrapper adds the count and hands the work to a Model_Array function.
 */
#include "model/records/project_record.h"

PRJ_Module PRJ;
// A reference, not a copy: a change through PRJ_WPCS is a change to PRJ.WPCS.
Model_Array& PRJ_WPCS = PRJ.WPCS;
Model_Array& PRJ_UDIE = PRJ.UDIE;
Model_Array& PRJ_LDIE = PRJ.LDIE;
Model_Array& PRJ_SYMM = PRJ.SYMM;

// The count used is PRJ.nWPCS whichever array is passed, so array and count belong together only
// when bodies is PRJ.WPCS.
void PRJ_Resize_WPCS(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRJ.nWPCS, n); }
void PRJ_Free_WPCS(Model_Array& bodies) { Model_Array_Free(bodies, PRJ.nWPCS); }
void PRJ_Delete_WPCS(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRJ.nWPCS, first, last);
}

void PRJ_Resize_UDIE(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRJ.nUDIE, n); }
void PRJ_Free_UDIE(Model_Array& bodies) { Model_Array_Free(bodies, PRJ.nUDIE); }
void PRJ_Delete_UDIE(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRJ.nUDIE, first, last);
}

void PRJ_Resize_LDIE(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRJ.nLDIE, n); }
void PRJ_Free_LDIE(Model_Array& bodies) { Model_Array_Free(bodies, PRJ.nLDIE); }
void PRJ_Delete_LDIE(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRJ.nLDIE, first, last);
}

void PRJ_Resize_SYMM(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRJ.nSYMM, n); }
void PRJ_Free_SYMM(Model_Array& bodies) { Model_Array_Free(bodies, PRJ.nSYMM); }
void PRJ_Delete_SYMM(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRJ.nSYMM, first, last);
}

/*
 * Keeps the storage of the preprocessor record PRE: the list of stages, the models listed in each
 * stage, and four body arrays with their counts. Stage operations write PRE.nPROC themselves,
 * while the model-list operations leave nMODL to the caller. PRE_Add_Stage_Model and PRE_Copy_PROC
 * sit above both and grow a stage's list through PRE_Resize_Models before they write entries. The
 * body-array functions hand their work to shared Model_Array routines together with the matching
 * count in PRE.
 */
#include "model/records/preprocessor_module.h"

#include "mesh/color_module.h"

#include <algorithm>
#include <iterator>

PRE_Module PRE;
// These are aliases, not copies: a change made through PRE_WPCS is a change to PRE.WPCS.
Model_Array& PRE_WPCS = PRE.WPCS;
Model_Array& PRE_UDIE = PRE.UDIE;
Model_Array& PRE_LDIE = PRE.LDIE;
Model_Array& PRE_SYMM = PRE.SYMM;

namespace {

constexpr double Preprocessor_Module_Huge_Range = 1.7976931348623157e308;

// Entries a rebuild adds to a full list beyond the one it needs.
constexpr int Stage_List_Step = 10;

// The box starts inverted, each minimum above its maximum, so the first finite point merged by min
// and max replaces both bounds.
void New_Stage_Model(PRE_Stage_Model& entry) {
    entry = PRE_Stage_Model{};
    entry.Display_Word = Model_Word(MODEL_SHOW_FACES, -1);
    Current_Color_Bytes(entry.Color);
    for (int k = 0; k < 6; k += 2) {
        entry.Range[k] = Preprocessor_Module_Huge_Range;
        entry.Range[k + 1] = -Preprocessor_Module_Huge_Range;
    }
}

} // namespace

// Only entries past the old extent are initialised: going from 3 to 5 entries sets up the last
// two, and shrinking runs the loop zero times.
void PRE_Resize_Models(PRE_Stage_Model_List& list, std::int32_t n) {
    const int old = list.Count();
    if (old > 0 && n == old) return;
    if (n <= 0) {
        list.Free();
        return;
    }
    list.Resize(n);
    for (int i = list.Lower() + old; i <= list.Upper(); ++i) New_Stage_Model(list(i));
}

void PRE_Free_Models(PRE_Stage_Model_List& list) { list.Free(); }

void PRE_Delete_Models(PRE_Stage_Model_List& list, std::int32_t first, std::int32_t last) {
    if (!list.Allocated()) {
        list.Free();
        return;
    }
    // A bad range is rejected whole, not trimmed: 2 to 6 in a list of 5 removes nothing.
    if (first < 1 || last < first || last > list.Count()) return;
    list.Delete(first, last);
}

void PRE_Copy_Stage_Model(const PRE_Stage_Model& from, PRE_Stage_Model& to) { to = from; }

// The count goes to PRE.nPROC whichever array is passed, so using this on another array would put
// PRE's count out of step.
void PRE_Resize_PROC(Typed_Array<PROC>& stages, std::int32_t n) {
    const int old = stages.Count();
    if (old > 0 && n == old) {
        // Written even when the size already fits, which brings a stale count back in line.
        PRE.nPROC = old;
        return;
    }
    if (n <= 0) {
        PRE_Free_PROC(stages);
        return;
    }
    stages.Resize(n); // kept stages move with their lists; new ones are empty
    PRE.nPROC = n;
}

void PRE_Free_PROC(Typed_Array<PROC>& stages) {
    stages.Free();
    PRE.nPROC = 0;
}

void PRE_Delete_PROC(Typed_Array<PROC>& stages, std::int32_t first, std::int32_t last) {
    if (!stages.Allocated()) {
        PRE_Free_PROC(stages);
        return;
    }
    if (first < 1 || last < first || last > stages.Count()) return;
    stages.Delete(first, last);
    PRE.nPROC = stages.Count();
}

void PRE_Copy_PROC(const PROC& from, PROC& to) {
    if (&from == &to) return;
    // Limits the copy to entries that exist: nMODL 12 with a list of 10 copies 10, and a negative
    // nMODL copies none.
    const int n = std::clamp(from.nMODL, 0, from.Models.Count());
    // The target list only grows; when it is longer, its entries past n keep their old contents
    // and nMODL marks them as unused.
    if (to.Models.Count() < n) PRE_Resize_Models(to.Models, n);
    for (int i = 1; i <= n; ++i) PRE_Copy_Stage_Model(from.Models(i), to.Models(i));
    to.iMDI = from.iMDI;
    to.hMDI = from.hMDI;
    to.nMODL = n;
}

void PRE_Add_Stage_Model(PROC& stage, std::int32_t kind, std::int32_t index, const Model& body) {
    const int count = std::max(stage.nMODL, 0) + 1;
    // With 10 entries in a list of 10, count is 11 and the list grows to 21, so the next ten
    // additions need no resize.
    if (count > stage.Models.Count()) PRE_Resize_Models(stage.Models, count + Stage_List_Step);
    PRE_Stage_Model& entry = stage.Models(count);
    entry.Select = 0;
    entry.Kind = kind;
    entry.Index = index;
    entry.Display_Word = body.Display_Word;
    entry.Label_Word = body.Label_Word;
    std::copy(std::begin(body.Color), std::end(body.Color), entry.Color);
    std::copy(std::begin(body.Range), std::end(body.Range), entry.Range);
    stage.nMODL = count;
}

// The count handed on is fixed by the function, not by the array, so each family must be given its
// own array: PRE.WPCS goes with nWPCS here.
void PRE_Resize_Model1(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRE.nWPCS, n); }
void PRE_Free_Model1(Model_Array& bodies) { Model_Array_Free(bodies, PRE.nWPCS); }
void PRE_Delete_Model1(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRE.nWPCS, first, last);
}
void PRE_Copy_Model1(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

void PRE_Resize_Model2(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRE.nUDIE, n); }
void PRE_Free_Model2(Model_Array& bodies) { Model_Array_Free(bodies, PRE.nUDIE); }
void PRE_Delete_Model2(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRE.nUDIE, first, last);
}
void PRE_Copy_Model2(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

void PRE_Resize_Model3(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRE.nLDIE, n); }
void PRE_Free_Model3(Model_Array& bodies) { Model_Array_Free(bodies, PRE.nLDIE); }
void PRE_Delete_Model3(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRE.nLDIE, first, last);
}
void PRE_Copy_Model3(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

void PRE_Resize_SYMM(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, PRE.nSYMM, n); }
void PRE_Free_SYMM(Model_Array& bodies) { Model_Array_Free(bodies, PRE.nSYMM); }
void PRE_Delete_SYMM(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PRE.nSYMM, first, last);
}
void PRE_Copy_SYMM(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

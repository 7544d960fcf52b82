/*
 * Keeps the check record's arrays and counters in step: each free drops an array together with the
 * counters and selections that index it, while the resizes leave the counters to the caller.
 */
#include "model/project/data_check.h"

CHK_Record CHK;

void CHK_Reset(CHK_Record& chk) {
    const std::int32_t shown = chk.nListShown;
    chk = CHK_Record();
    chk.nListShown = shown;
}

void CHK_Free_Items(CHK_Record& chk) {
    chk.Item.Free();
    chk.nItem = 0;
    chk.kItem = 0;
    chk.Current = 0;
    chk.ItemPrev = 0;
    chk.ItemSel = 0;
}

void CHK_Free_List(CHK_Record& chk) {
    chk.List.Free();
    chk.nList = 0;
    chk.kList = 0;
    chk.ListPrev = 0;
    chk.ListSel = 0;
}

void CHK_Resize_Items(CHK_Record& chk, int n) { chk.Item.Resize(n); }

void CHK_Resize_List(CHK_Record& chk, int n) { chk.List.Resize(n); }

#include "model/records/library_browser.h"

#include <utility>

LIB_Module LIB;

namespace {

// Applies f to each of the seven parallel arrays of a list.
template <class L, class F> void For_Each_Array(L& lib, F&& f) {
    f(lib.File), f(lib.Icon), f(lib.Order), f(lib.hItem), f(lib.Spare1), f(lib.Spare2), f(lib.Parent);
}

} // namespace

void LIB_Init(LIB_Module& lib) {
    LIB_Free_List(lib);
    Material_Clear(lib.Material);
    Friction_Clear(lib.Friction);
    Press_Clear(lib.Press);
    HeatWPCS_Clear(lib.HeatWPCS);
    HeatDIES_Clear(lib.HeatDIES);
    TypeDIES_Clear(lib.TypeDIES);
}

void LIB_Free_List(LIB_Module& lib) {
    For_Each_Array(lib, [](auto& a) { a.Free(); });
    lib.nList = 0;
    lib.kList = 0;
}

void LIB_Resize_List(LIB_Module& lib, int n) {
    For_Each_Array(lib, [n](auto& a) { a.Resize(n); });
}

void LIB_Delete_List(LIB_Module& lib, int first, int last) {
    if (!lib.File.Allocated()) {
        LIB_Free_List(lib);
        return;
    }
    const int count = lib.nList;
    if (first < 1 || last < first || count < last || lib.File.Count() < last) return;
    const int k = last - first + 1;
    const int left = count - k;
    if (left <= 0) {
        LIB_Free_List(lib);
        return;
    }
    // Move the entries after the range down over it, then drop the tail. The counts follow the
    // arrays, so that a later add grows them before writing past their end.
    For_Each_Array(lib, [&](auto& a) {
        for (int p = first; p <= left; ++p) a(p) = std::move(a(p + k));
    });
    LIB_Resize_List(lib, left);
    lib.nList = left;
    lib.kList = left;
}

void LIB_Copy_List_Item(const LIB_Module& from, LIB_Module& to, int i, int j) {
    if (i < 1 || i > from.File.Count() || j < 1 || j > to.File.Count()) return;
    to.File(j) = from.File(i);
    to.Icon(j) = from.Icon(i);
    to.Order(j) = from.Order(i);
    to.hItem(j) = from.hItem(i);
    to.Spare1(j) = from.Spare1(i);
    to.Spare2(j) = from.Spare2(i);
    to.Parent(j) = from.Parent(i);
}

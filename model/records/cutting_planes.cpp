#include "model/records/cutting_planes.h"

#include "base/group_length.h"
#include "model/records/record_arrays.h"

#include <utility>

CUT_Module CUT;

namespace {

// The count in CUT that belongs to an array of the module; a scratch word for any other array.
std::int32_t& Cutting_Planes_Count_Of(const CUT_Section_Array& array) {
    static std::int32_t outside = 0;
    if (&array == &CUT.WPCS) return CUT.nWPCS;
    if (&array == &CUT.UDIE) return CUT.nUDIE;
    if (&array == &CUT.LDIE) return CUT.nLDIE;
    if (&array == &CUT.AUX) return CUT.nAUX;
    return outside;
}

} // namespace

void CUT_Reset(CUT_Module& cut) {
    Record_Array_Free(cut.WPCS, cut.nWPCS);
    Record_Array_Free(cut.UDIE, cut.nUDIE);
    Record_Array_Free(cut.LDIE, cut.nLDIE);
    Record_Array_Free(cut.AUX, cut.nAUX);
    Array_Free_I4(cut.Order);
    Array_Free_I4(cut.Rank);
    Array_Free_R8(cut.Work);
    cut.kOrder = 0;
    cut.kRank = 0;
    cut.kWork = 0;
    for (double& v : cut.Normal) v = 0;
    cut.Offset = 0;
    for (double& v : cut.Origin) v = 0;
    for (double& v : cut.Corner) v = 0;
}

void CUT_Resize_Array1(CUT_Section_Array& array, std::int32_t n) {
    Record_Array_Resize(array, Cutting_Planes_Count_Of(array), n, [](auto&, int) {});
}
void CUT_Resize_Array2(CUT_Section_Array& array, std::int32_t n) {
    Record_Array_Resize(array, Cutting_Planes_Count_Of(array), n, [](auto&, int) {});
}
void CUT_Resize_Array3(CUT_Section_Array& array, std::int32_t n) {
    Record_Array_Resize(array, Cutting_Planes_Count_Of(array), n, [](auto&, int) {});
}
void CUT_Resize_Array4(CUT_Section_Array& array, std::int32_t n) {
    Record_Array_Resize(array, Cutting_Planes_Count_Of(array), n, [](auto&, int) {});
}

void CUT_Free_Array1(CUT_Section_Array& array) { Record_Array_Free(array, Cutting_Planes_Count_Of(array)); }
void CUT_Free_Array2(CUT_Section_Array& array) { Record_Array_Free(array, Cutting_Planes_Count_Of(array)); }
void CUT_Free_Array3(CUT_Section_Array& array) { Record_Array_Free(array, Cutting_Planes_Count_Of(array)); }
void CUT_Free_Array4(CUT_Section_Array& array) { Record_Array_Free(array, Cutting_Planes_Count_Of(array)); }

void CUT_Delete_Array1(CUT_Section_Array& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, Cutting_Planes_Count_Of(array), first, last);
}
void CUT_Delete_Array2(CUT_Section_Array& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, Cutting_Planes_Count_Of(array), first, last);
}
void CUT_Delete_Array3(CUT_Section_Array& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, Cutting_Planes_Count_Of(array), first, last);
}
void CUT_Delete_Array4(CUT_Section_Array& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, Cutting_Planes_Count_Of(array), first, last);
}

void CUT_Section_Copy(const CUT_Section& from, CUT_Section& to) {
    if (&from == &to) return;
    CUT_Section copy;
    copy.Vmin = from.Vmin;
    copy.Vmax = from.Vmax;

    copy.IP.nIP = from.IP.nIP;
    if (from.IP.nIP > 0) {
        copy.IP.kIP = from.IP.kIP;
        copy.IP.Scal = from.IP.Scal;
        copy.IP.Vect = from.IP.Vect;
        copy.IP.W1 = from.IP.W1;
        copy.IP.W2 = from.IP.W2;
        copy.IP.N1 = from.IP.N1;
        copy.IP.N2 = from.IP.N2;
    }
    copy.V3.nXYZ = from.V3.nXYZ;
    if (from.V3.nXYZ > 0) {
        copy.V3.kXYZ = from.V3.kXYZ;
        copy.V3.XYZ = from.V3.XYZ;
        copy.V3.Type = from.V3.Type;
        copy.V3.Show = from.V3.Show;
    }
    copy.E2.nEdge = from.E2.nEdge;
    if (from.E2.nEdge > 0) {
        copy.E2.kEdge = from.E2.kEdge;
        copy.E2.Edge = from.E2.Edge;
        copy.E2.Type = from.E2.Type;
        copy.E2.Show = from.E2.Show;
    }
    copy.T3.nFace = from.T3.nFace;
    if (from.T3.nFace > 0) {
        copy.T3.kFace = from.T3.kFace;
        copy.T3.Norm = from.T3.Norm;
        copy.T3.Node = from.T3.Node;
        copy.T3.Type = from.T3.Type;
        copy.T3.Show = from.T3.Show;
    }
    to = std::move(copy);
}

void CUT_Grow_Section_IP(CUT_Section& section, std::int32_t k) {
    CUT_IP& ip = section.IP;
    Array_Resize_R8(ip.Scal, Group_Length(3, k));
    Array_Resize_R8(ip.Vect, Group_Length(3, k));
    Array_Resize_R8(ip.W1, k);
    Array_Resize_R8(ip.W2, k);
    Array_Resize_I4(ip.N1, k);
    Array_Resize_I4(ip.N2, k);
}

void CUT_Grow_Section_V3(CUT_V3& group, std::int32_t k) {
    Array_Resize_R8(group.XYZ, Group_Length(3, k));
    Array_Resize_I4(group.Type, k);
    Array_Resize_I1(group.Show, k);
}

void CUT_Grow_Section_E2(CUT_E2& group, std::int32_t k) {
    Array_Resize_I4(group.Edge, Group_Length(2, k));
    Array_Resize_I4(group.Type, k);
    Array_Resize_I1(group.Show, k);
}

void CUT_Grow_Section_T3(CUT_T3& group, std::int32_t k) {
    Array_Resize_I4(group.Node, Group_Length(3, k));
    Array_Resize_R8(group.Norm, Group_Length(3, k));
    Array_Resize_I4(group.Type, k);
    Array_Resize_I1(group.Show, k);
}

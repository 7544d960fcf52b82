#include "model/records/workspace_module.h"

#include "model/records/record_arrays.h"

#include <algorithm>

WSP_Module WSP;
Model_Array& WSP_Model = WSP.Model;

namespace {

// Rows of the list that exist in every column.
int List_Extent(const WSP_List_Record& list) {
    return std::min(
        {list.Name.Count(), list.Kind.Count(), list.Index.Count(), list.Note.Count(), list.Type.Count()});
}

} // namespace

void WSP_Free_Material(Typed_Array<Material>& array, std::int32_t& count) { Record_Array_Free(array, count); }
void WSP_Resize_Material(Typed_Array<Material>& array, std::int32_t& count, std::int32_t n) {
    Library_Condition_Resize(array, count, n, Material_Clear);
}
void WSP_Delete_Material(Typed_Array<Material>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last) {
    Record_Array_Delete(array, count, first, last);
}

void WSP_Free_Friction(Typed_Array<Friction>& array, std::int32_t& count) { Record_Array_Free(array, count); }
void WSP_Resize_Friction(Typed_Array<Friction>& array, std::int32_t& count, std::int32_t n) {
    Library_Condition_Resize(array, count, n, Friction_Clear);
}
void WSP_Delete_Friction(Typed_Array<Friction>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last) {
    Record_Array_Delete(array, count, first, last);
}

void WSP_Free_Press(Typed_Array<Press>& array, std::int32_t& count) { Record_Array_Free(array, count); }
void WSP_Resize_Press(Typed_Array<Press>& array, std::int32_t& count, std::int32_t n) {
    Library_Condition_Resize(array, count, n, Press_Clear);
}
void WSP_Delete_Press(Typed_Array<Press>& array, std::int32_t& count, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, count, first, last);
}

void WSP_Free_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t& count) { Record_Array_Free(array, count); }
void WSP_Resize_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t& count, std::int32_t n) {
    Library_Condition_Resize(array, count, n, HeatDIES_Clear);
}
void WSP_Delete_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last) {
    Record_Array_Delete(array, count, first, last);
}

void WSP_Free_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t& count) { Record_Array_Free(array, count); }
void WSP_Resize_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t& count, std::int32_t n) {
    Library_Condition_Resize(array, count, n, HeatWPCS_Clear);
}
void WSP_Delete_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last) {
    Record_Array_Delete(array, count, first, last);
}

void WSP_Free_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t& count) { Record_Array_Free(array, count); }
void WSP_Resize_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t& count, std::int32_t n) {
    Library_Condition_Resize(array, count, n, TypeDIES_Clear);
}
void WSP_Delete_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t& count, std::int32_t first,
                         std::int32_t last) {
    Record_Array_Delete(array, count, first, last);
}

void WSP_Free_List(WSP_List_Record& list) {
    list.Name.Free();
    list.Kind.Free();
    list.Index.Free();
    list.Note.Free();
    list.Type.Free();
    list.nList = 0;
}

void WSP_Resize_List(WSP_List_Record& list, std::int32_t n) {
    list.Name.Resize(n);
    list.Kind.Resize(n);
    list.Index.Resize(n);
    list.Note.Resize(n);
    list.Type.Resize(n);
}

void WSP_Delete_List(WSP_List_Record& list, std::int32_t first, std::int32_t last) {
    const int extent = List_Extent(list);
    if (extent <= 0) {
        WSP_Free_List(list);
        return;
    }
    // A count beyond the columns would name rows that do not exist.
    const int rows = std::min(list.nList, extent);
    if (first < 1 || last < first || last > rows) return;
    const int left = rows - (last - first + 1);
    for (int from = last + 1, to = first; from <= rows; ++from, ++to) {
        list.Name(to) = list.Name(from);
        list.Kind(to) = list.Kind(from);
        list.Index(to) = list.Index(from);
        list.Note(to) = list.Note(from);
        list.Type(to) = list.Type(from);
    }
    if (left <= 0) {
        WSP_Free_List(list);
        return;
    }
    WSP_Resize_List(list, left);
    list.nList = left;
}

void WSP_Copy_List_Item(const WSP_List_Record& from, WSP_List_Record& to, std::int32_t i, std::int32_t j) {
    if (i < 1 || i > List_Extent(from) || j < 1 || j > List_Extent(to)) return;
    to.Name(j) = from.Name(i);
    to.Kind(j) = from.Kind(i);
    to.Index(j) = from.Index(i);
    to.Note(j) = from.Note(i);
    to.Type(j) = from.Type(i);
}

void WSP_Resize_Model(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, WSP.nModel, n); }
void WSP_Free_Model(Model_Array& bodies) { Model_Array_Free(bodies, WSP.nModel); }
void WSP_Delete_Model(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, WSP.nModel, first, last);
}
void WSP_Copy_Model(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

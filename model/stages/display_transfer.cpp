#include "model/stages/display_transfer.h"

#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

std::function<void(int, std::int32_t, std::int32_t)>& To_PRE_Sink() {
    static std::function<void(int, std::int32_t, std::int32_t)> sink;
    return sink;
}

// Whether `to` already holds exactly the first `n` elements of `from` (beyond its own end a source
// reads as zeros).
template <class T> bool Same_List(const Typed_Array<T>& from, int n, const Typed_Array<T>& to) {
    if (to.Count() != n || to.Lower() != from.Lower()) return false;
    const int have = std::min(from.Count(), n);
    if (have > 0 && std::memcmp(from.Data(), to.Data(), sizeof(T) * static_cast<std::size_t>(have)) != 0)
        return false;
    for (int i = have; i < n; ++i)
        if (to.Data()[i] != T{}) return false;
    return true;
}

// `to` becomes the first `n` elements of `from` (zeros past the source's end); storage of the right
// length is reused, any other replaced without clearing it first.
template <class T> void Set_List(const Typed_Array<T>& from, int n, Typed_Array<T>& to) {
    if (n <= 0) {
        to.Free();
        return;
    }
    if (to.Count() != n || to.Lower() != from.Lower()) {
        to.Free();
        to.Resize_Unset(n, from.Lower());
    }
    const int have = std::min(from.Count(), n);
    if (have > 0) std::memcpy(to.Data(), from.Data(), sizeof(T) * static_cast<std::size_t>(have));
    std::fill(to.Data() + std::max(have, 0), to.Data() + n, T{});
}

// One list of a copied group: the whole of the source's list, every allocated element, and never
// shorter than the group's count needs (`n`, zeros past the source's end); copied unless already
// equal; true when it changed.
template <class T> bool Display_Transfer_Copy_List(const Typed_Array<T>& from, int n, Typed_Array<T>& to) {
    n = std::max(n, from.Count());
    if (Same_List(from, n, to)) return false;
    Set_List(from, n, to);
    return true;
}

template <class T> bool Free_List(Typed_Array<T>& to) {
    if (!to.Allocated()) return false;
    to.Free();
    return true;
}

template <class T> bool Copy_Value(const T& from, T& to) {
    if (std::memcmp(&from, &to, sizeof(T)) == 0) return false;
    to = from;
    return true;
}

template <class T, std::size_t N> bool Copy_Value(const T (&from)[N], T (&to)[N]) {
    if (std::memcmp(from, to, sizeof(T) * N) == 0) return false;
    std::copy(from, from + N, to);
    return true;
}

// The facing flags are the view's: when the rest of the group is unchanged the destination keeps
// its own; otherwise they come with the group.
bool Copy_Show(bool group_changed, const Array_I1& from, int n, Array_I1& to) {
    n = std::max(n, from.Count());
    if (!group_changed && to.Count() == n && to.Lower() == from.Lower()) return false;
    Set_List(from, n, to);
    return true;
}

bool Copy_V3(const Model_V3& s, Model_V3& d) {
    const int n = s.nXYZ;
    bool changed = Copy_Value(s.nXYZ, d.nXYZ);
    if (n < 1) {
        for (bool f : {Free_List(d.XYZ), Free_List(d.Edge), Free_List(d.Face), Free_List(d.Type),
                       Free_List(d.Item_Flag), Free_List(d.Show)})
            changed |= f;
        return changed;
    }
    bool group = false;
    group |= Display_Transfer_Copy_List(s.XYZ, n * MODEL_XYZ_STRIDE, d.XYZ);
    group |= Display_Transfer_Copy_List(s.Edge, n, d.Edge);
    group |= Display_Transfer_Copy_List(s.Face, n, d.Face);
    group |= Display_Transfer_Copy_List(s.Type, n, d.Type);
    group |= Display_Transfer_Copy_List(s.Item_Flag, n, d.Item_Flag);
    group |= Copy_Show(group, s.Show, n, d.Show);
    return changed || group;
}

bool Copy_E2(const Model_E2& s, Model_E2& d) {
    const int n = s.nEdge;
    bool changed = Copy_Value(s.nEdge, d.nEdge);
    if (n < 1) {
        for (bool f : {Free_List(d.Edge), Free_List(d.Face), Free_List(d.Angl), Free_List(d.Type),
                       Free_List(d.Item_Flag), Free_List(d.Show)})
            changed |= f;
        return changed;
    }
    bool group = false;
    group |= Display_Transfer_Copy_List(s.Edge, n * 2, d.Edge);
    group |= Display_Transfer_Copy_List(s.Face, n * 2, d.Face);
    group |= Display_Transfer_Copy_List(s.Angl, n, d.Angl);
    group |= Display_Transfer_Copy_List(s.Type, n, d.Type);
    group |= Display_Transfer_Copy_List(s.Item_Flag, n, d.Item_Flag);
    group |= Copy_Show(group, s.Show, n, d.Show);
    return changed || group;
}

bool Copy_T3(const Model_T3& s, Model_T3& d) {
    const int n = s.nFace;
    bool changed = Copy_Value(s.nFace, d.nFace);
    if (n < 1) {
        for (bool f : {Free_List(d.Face), Free_List(d.Norm), Free_List(d.Edge), Free_List(d.Type),
                       Free_List(d.Item_Flag), Free_List(d.Show)})
            changed |= f;
        return changed;
    }
    bool group = false;
    group |= Display_Transfer_Copy_List(s.Face, n * 3, d.Face);
    group |= Display_Transfer_Copy_List(s.Norm, n * MODEL_NORM_STRIDE, d.Norm);
    group |= Display_Transfer_Copy_List(s.Edge, n * 3, d.Edge);
    group |= Display_Transfer_Copy_List(s.Type, n, d.Type);
    group |= Display_Transfer_Copy_List(s.Item_Flag, n, d.Item_Flag);
    group |= Copy_Show(group, s.Show, n, d.Show);
    return changed || group;
}

bool Copy_Line(const Model_Line& s, Model_Line& d) {
    const int n = s.nLine;
    bool changed = Copy_Value(s.nLine, d.nLine);
    if (n < 1) {
        changed |= Free_List(d.Line_Val);
        changed |= Free_List(d.Line_Idx);
        return changed;
    }
    changed |= Display_Transfer_Copy_List(s.Line_Val, n * MODEL_LINE_VAL_STRIDE, d.Line_Val);
    changed |= Display_Transfer_Copy_List(s.Line_Idx, n * MODEL_LINE_IDX_STRIDE, d.Line_Idx);
    return changed;
}

struct Display_Transfer_Family {
    Model_Array& Project;
    std::int32_t& Project_Count;
    Model_Array& Display;
    std::int32_t& Display_Count;
    void (*Display_Resize)(Model_Array&, std::int32_t);
    void (*Display_Free)(Model_Array&);
    std::int32_t First_Kind; // tree kinds First_Kind .. First_Kind + 3; 0 for the symmetry planes
};

Display_Transfer_Family Family_Of(int kind) {
    switch (kind) {
    case 1:
        return {PRJ_WPCS, PRJ.nWPCS, PRE_WPCS, PRE.nWPCS, PRE_Resize_Model1, PRE_Free_Model1, 30};
    case 2:
        return {PRJ_UDIE, PRJ.nUDIE, PRE_UDIE, PRE.nUDIE, PRE_Resize_Model2, PRE_Free_Model2, 34};
    case 3:
        return {PRJ_LDIE, PRJ.nLDIE, PRE_LDIE, PRE.nLDIE, PRE_Resize_Model3, PRE_Free_Model3, 38};
    default:
        return {PRJ_SYMM, PRJ.nSYMM, PRE_SYMM, PRE.nSYMM, PRE_Resize_SYMM, PRE_Free_SYMM, 0};
    }
}

bool In_Family(std::int32_t kind, std::int32_t first_kind) {
    return first_kind > 0 && kind >= first_kind && kind <= first_kind + 3;
}

void To_PRE(int kind, std::int32_t first, std::int32_t last) {
    Display_Transfer_Family f = Family_Of(kind);
    if (last == 0) {
        f.Display_Free(f.Display);
    } else if (last > 0) {
        if (f.Display_Count < last) {
            f.Display_Resize(f.Display, last);
            f.Display_Count = last;
        }
        const std::int32_t from = std::max(first, 1);
        const std::int32_t to = std::min({last, f.Project.Count(), f.Display.Count()});
        std::vector<char> changed(static_cast<std::size_t>(std::max(to, 0) + 1), 0);
        bool any = false;
        for (std::int32_t n = from; n <= to; ++n) {
            changed[static_cast<std::size_t>(n)] = Model_Copy(f.Project(n), f.Display(n)) ? 1 : 0;
            any |= changed[static_cast<std::size_t>(n)] != 0;
        }
        const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
        if (any && f.First_Kind > 0 && (acts.Facing || acts.Repaint)) {
            // Every stage window that lists a changed model, every matching entry.
            const std::int32_t docs = std::min(MDI.nMDI, MDI.MDI_Table.Count());
            const std::int32_t stages = std::min(PRE.nPROC, PRE.PROC.Count());
            for (std::int32_t j = 1; j <= docs; ++j) {
                const Window_View& v = MDI.MDI_Table(j);
                if (v.Kind != MDI_KIND_PREPROCESSING || v.Index < 1 || v.Index > stages) continue;
                const PROC& stage = PRE.PROC(v.Index);
                const std::int32_t entries = std::min(stage.nMODL, stage.Models.Count());
                for (std::int32_t e = 1; e <= entries; ++e) {
                    const PRE_Stage_Model& m = stage.Models(e);
                    if (!In_Family(m.Kind, f.First_Kind) || m.Index < from || m.Index > to) continue;
                    if (!changed[static_cast<std::size_t>(m.Index)] || m.Index > f.Display_Count) continue;
                    if (acts.Facing) acts.Facing(j, f.Display(m.Index));
                    if (acts.Repaint) acts.Repaint(j);
                }
            }
        }
    }
    if (To_PRE_Sink()) To_PRE_Sink()(kind, first, last);
}

void To_PRJ(int kind, std::int32_t first, std::int32_t last) {
    Display_Transfer_Family f = Family_Of(kind);
    const std::int32_t from = std::max(first, 1);
    const std::int32_t to = std::min({last, f.Project_Count, f.Project.Count(), f.Display.Count()});
    const PRE_Window_Acts& acts = PRE_Get_Window_Acts();
    for (std::int32_t n = from; n <= to; ++n) {
        if (!Model_Copy(f.Display(n), f.Project(n)) || !acts.Facing) continue;
        const std::int32_t docs = std::min(MDI.nMDI, MDI.MDI_Table.Count());
        for (std::int32_t j = 1; j <= docs; ++j) {
            const Window_View& v = MDI.MDI_Table(j);
            if (v.Kind == MDI_KIND_PROJECT && In_Family(v.Sub_Kind, f.First_Kind) && v.Index == n)
                acts.Facing(j, f.Project(n));
        }
    }
}

} // namespace

bool Model_Copy(const Model& s, Model& d) {
    if (&s == &d) return false;
    bool changed = false;
    // Header words.
    changed |= Copy_Value(s.Ref_P1, d.Ref_P1);
    changed |= Copy_Value(s.Ref_P2, d.Ref_P2);
    changed |= Copy_Value(s.Model_Flag, d.Model_Flag);
    changed |= Copy_Value(s.Kind, d.Kind);
    changed |= Copy_Value(s.Layer_Exp, d.Layer_Exp);
    changed |= Copy_Value(s.Tag, d.Tag);
    changed |= Copy_Value(s.Dim, d.Dim);
    changed |= Copy_Value(s.Local_A, d.Local_A);
    changed |= Copy_Value(s.Local_B, d.Local_B);
    changed |= Copy_Value(s.Local_O, d.Local_O);
    changed |= Copy_Value(s.Local_U, d.Local_U);
    changed |= Copy_Value(s.Local_V, d.Local_V);
    changed |= Copy_Value(s.Grid_Mode, d.Grid_Mode);
    changed |= Copy_Value(s.Grid_Count, d.Grid_Count);
    changed |= Copy_Value(s.Flow_Count, d.Flow_Count);
    changed |= Copy_Value(s.Grid_Aux, d.Grid_Aux);
    changed |= Copy_Value(s.Range_Min, d.Range_Min);
    changed |= Copy_Value(s.Range_Max, d.Range_Max);
    // Groups.
    changed |= Copy_V3(s.V3, d.V3);
    changed |= Copy_E2(s.E2, d.E2);
    changed |= Copy_T3(s.T3, d.T3);
    changed |= Copy_Line(s.Line, d.Line);
    // Trailer.
    changed |= Copy_Value(s.Name, d.Name);
    changed |= Copy_Value(s.Name_Flag, d.Name_Flag);
    changed |= Copy_Value(s.Display_Word, d.Display_Word);
    changed |= Copy_Value(s.Label_Word, d.Label_Word);
    changed |= Copy_Value(s.Color, d.Color);
    changed |= Copy_Value(s.Hatch, d.Hatch);
    changed |= Copy_Value(s.Range, d.Range);
    changed |= Copy_Value(s.Volume, d.Volume);
    changed |= Copy_Value(s.Measure_2, d.Measure_2);
    changed |= Copy_Value(s.nMulti, d.nMulti);
    changed |= Copy_Value(s.nNull, d.nNull);
    changed |= Copy_Value(s.nOpen, d.nOpen);
    return changed;
}

void PRJ_To_PRE_WPCS(std::int32_t first, std::int32_t last) { To_PRE(1, first, last); }
void PRJ_To_PRE_UDIE(std::int32_t first, std::int32_t last) { To_PRE(2, first, last); }
void PRJ_To_PRE_LDIE(std::int32_t first, std::int32_t last) { To_PRE(3, first, last); }
void PRJ_To_PRE_SYMM(std::int32_t first, std::int32_t last) { To_PRE(4, first, last); }

namespace {
const Hook_Registration PRJ_Set_To_PRE_Sink_Registration(
    "PRJ_Set_To_PRE_Sink", [] { return static_cast<bool>(To_PRE_Sink()); }, [] { To_PRE_Sink() = {}; });
} // namespace

void PRJ_Set_To_PRE_Sink(std::function<void(int, std::int32_t, std::int32_t)> sink) {
    To_PRE_Sink() = std::move(sink);
}

void PRE_To_PRJ_WPCS(std::int32_t first, std::int32_t last) { To_PRJ(1, first, last); }
void PRE_To_PRJ_UDIE(std::int32_t first, std::int32_t last) { To_PRJ(2, first, last); }
void PRE_To_PRJ_LDIE(std::int32_t first, std::int32_t last) { To_PRJ(3, first, last); }

void PRE_To_PRJ_SYMM(std::int32_t first, std::int32_t count) {
    PRJ_Resize_SYMM(PRJ_SYMM, count);
    PRJ.nSYMM = std::max(count, 0);
    const std::int32_t to = std::min({count, PRJ_SYMM.Count(), PRE_SYMM.Count()});
    for (std::int32_t n = std::max(first, 1); n <= to; ++n) Model_Copy(PRE_SYMM(n), PRJ_SYMM(n));
}

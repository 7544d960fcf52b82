#include "mesh/modl_record.h"

#include "base/group_length.h"
#include "base/parallel_parts.h"
#include "mesh/color_module.h"

#include <algorithm>

MODL_Record MODL;

namespace {

// The new elements are cleared on all threads: the lists of a surface of 10^6 triangles take hundreds
// of megabytes, and clearing them on one thread takes longer than building the surface.
template <class... A> void Modl_Record_Resize_All(int n, A&... lists) {
    (Parallel_Resize_Cleared(lists, n), ...);
}

} // namespace

void MODL_Resize_V3(MODL_V3& g, int n) {
    Modl_Record_Resize_All(Group_Length(3, n), g.XYZ, g.Work_V3);
    Modl_Record_Resize_All(n, g.Edge, g.Face, g.Type, g.Work_I1, g.Work_I2, g.Work_I3, g.Work_I4, g.Work_R1,
                           g.Work_R2, g.Work_R3);
}

void MODL_Resize_E2(MODL_E2& g, int n) {
    Modl_Record_Resize_All(Group_Length(2, n), g.Edge, g.Face);
    Modl_Record_Resize_All(Group_Length(3, n), g.Work_V3);
    Modl_Record_Resize_All(n, g.Type, g.Work_I1, g.Angl, g.Work_R1, g.Work_R2, g.Work_R3, g.Work_I2);
}

void MODL_Resize_T3(MODL_T3& g, int n) {
    Modl_Record_Resize_All(Group_Length(3, n), g.Face, g.Edge, g.Work_V3, g.Norm);
    Modl_Record_Resize_All(n, g.Type, g.Work_I1, g.Work_R1, g.Work_R2, g.Work_R3);
}

namespace {

void Resize_Sequences(MODL_Record& m) {
    Model_Line& line = m.Line;
    Modl_Record_Resize_All(Group_Length(MODEL_LINE_VAL_STRIDE, line.nLine), line.Line_Val);
    Modl_Record_Resize_All(Group_Length(MODEL_LINE_IDX_STRIDE, line.nLine), line.Line_Idx);
    m.Line_Set.Set_Idx.Resize(m.Line_Set.nSet);
    Model_Line_Point& p = m.Line_Point;
    Modl_Record_Resize_All(p.nLinePt, p.Point_Vtx, p.Point_Aux1, p.Point_Aux2);
}

} // namespace

void MODL_Allocate(MODL_Record& m) {
    MODL_Resize_V3(m.V3, m.V3.nXYZ);
    MODL_Resize_E2(m.E2, m.E2.nEdge);
    MODL_Resize_T3(m.T3, m.T3.nFace);
    MODL_Resize_T3(m.T3_Aux, m.T3_Aux.nFace);
    Resize_Sequences(m);
}

void MODL_Clear(MODL_Record& m) {
    MODL_Resize_V3(m.V3, 0);
    m.V3.nXYZ = 0;
    MODL_Resize_E2(m.E2, 0);
    m.E2.nEdge = 0;
    MODL_Resize_T3(m.T3, 0);
    m.T3.nFace = 0;
    MODL_Resize_T3(m.T3_Aux, 0);
    m.T3_Aux.nFace = 0;
    m.Line = Model_Line{};
    m.Line_Set = Model_Line_Set{};
    m.Line_Point = Model_Line_Point{};

    m.Name.Clear();
    m.Name_Flag = 0;
    m.Display_Word = Model_Word(MODEL_SHOW_FACES, -1);
    m.Label_Word = 0;
    Current_Color_Bytes(m.Color);
    std::fill(std::begin(m.Range), std::end(m.Range), 0.0);
    m.Volume = 0;
    m.Measure_2 = 0;
    m.nMulti = m.nNull = m.nOpen = 0;
}

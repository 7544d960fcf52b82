#include "model/post_view/result_to_model.h"

#include "base/group_length.h"
#include "base/parallel_parts.h"
#include "mesh/model_init.h"
#include "mesh/modl_record.h"
#include "mesh/modl_tools.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Items of a group that the conversion reads: the kept count the result readers set (the body as
// read, without mirror copies), or the used count where a record carries none, never more than the
// lists hold.
int Vertices_Read(const Model_V3& v) {
    const int n = v.kXYZ > 0 ? v.kXYZ : v.nXYZ;
    return std::clamp(n, 0, v.XYZ.Count() / MODEL_XYZ_STRIDE);
}

template <int C> int Faces_Read(const Model_Face_Group<C>& g) {
    const int n = g.kFace > 0 ? g.kFace : g.nFace;
    return std::clamp(n, 0, std::min(g.Face.Count() / C, g.Norm.Count() / MODEL_NORM_STRIDE));
}

template <class T> void Copy_Whole(const Typed_Array<T>& from, Typed_Array<T>& to) {
    to.Alloc(from.Count());
    if (from.Count() > 0) std::copy(from.begin(), from.end(), to.begin());
}

template <class T> void Zeros(Typed_Array<T>& to, int n) { to.Alloc(n); }

// Display word, label word and colour of the body in the shown stage: the mode made visible, the
// body opaque. Without a stage entry the body's own words and colour are taken the same way.
template <class Record>
void Apply_Stage_Attributes(Record& to, const Model& body, const PST_Stage_Model* entry) {
    const std::int32_t display = entry ? entry->Display_Word : body.Display_Word;
    const std::int16_t mode = static_cast<std::int16_t>(std::abs(int(Model_Word_Low(display))));
    to.Display_Word = Model_Word(mode, -1);
    if (entry) {
        to.Label_Word = entry->Display_Word_3;
        std::copy(entry->Color, entry->Color + 3, to.Color);
        to.Color[3] = entry->Flag;
    } else {
        to.Label_Word = body.Label_Word;
        std::copy(body.Color, body.Color + 4, to.Color);
    }
}

// Groups a project body never takes from a result: released, counts 0.
void Release_Unused_Groups(Model& m) {
    m.R1 = Model_Result_Group{};
    m.R2 = Model_Result_Group{};
    m.Q4 = Model_Q4{};
    m.T4 = Model_T4{};
    m.H8 = Model_H8{};
    m.Line_Set = Model_Line_Set{};
    m.Line_Point = Model_Line_Point{};
    // DXF entity references of a profile the record held before would describe another outline.
    m.Profile = Model_Profile{};
}

void Convert_2D(const Model& body, Model& t, const PST_Stage_Model* entry) {
    Release_Unused_Groups(t);

    // Header: the words of the body, a neutral frame (in-plane axes x and y), the body's two
    // element-count settings; the other settings stay the target's.
    std::fill(t.Ref_P1, t.Ref_P1 + 3, 0.0);
    std::fill(t.Ref_P2, t.Ref_P2 + 3, 0.0);
    t.Kind = body.Kind;
    t.Layer_Exp = body.Layer_Exp;
    t.Tag = body.Tag;
    t.Dim = body.Dim;
    for (double* frame : {t.Local_A, t.Local_B, t.Local_O, t.Local_U, t.Local_V})
        std::fill(frame, frame + 3, 0.0);
    t.Local_U[0] = 1.0;
    t.Local_V[1] = 1.0;
    std::copy(body.Grid_Aux, body.Grid_Aux + 2, t.Grid_Aux);

    const Model_V3& bv = body.V3;
    Model_V3& v = t.V3;
    v.nXYZ = bv.nXYZ;
    v.kXYZ = bv.kXYZ;
    if (bv.nXYZ > 0) {
        Copy_Whole(bv.XYZ, v.XYZ), Copy_Whole(bv.Edge, v.Edge), Copy_Whole(bv.Face, v.Face);
        Copy_Whole(bv.Type, v.Type), Zeros(v.Item_Flag, bv.nXYZ), Zeros(v.Show, bv.nXYZ);
    } else {
        v = Model_V3{};
    }

    const Model_E2& be = body.E2;
    Model_E2& e = t.E2;
    e.nEdge = be.nEdge;
    e.kEdge = be.kEdge;
    if (be.nEdge > 0) {
        Copy_Whole(be.Edge, e.Edge), Copy_Whole(be.Face, e.Face), Copy_Whole(be.Angl, e.Angl);
        Copy_Whole(be.Type, e.Type), Zeros(e.Item_Flag, be.nEdge), Zeros(e.Show, be.nEdge);
    } else {
        e = Model_E2{};
    }

    const Model_T3& bt = body.T3;
    Model_T3& f = t.T3;
    f.nFace = bt.nFace;
    f.kFace = bt.kFace;
    if (bt.nFace > 0) {
        Copy_Whole(bt.Face, f.Face), Copy_Whole(bt.Norm, f.Norm), Copy_Whole(bt.Edge, f.Edge);
        Copy_Whole(bt.Type, f.Type), Zeros(f.Item_Flag, bt.nFace), Zeros(f.Show, bt.nFace);
    } else {
        f = Model_T3{};
    }

    t.Line.nLine = body.Line.nLine;
    Copy_Whole(body.Line.Line_Val, t.Line.Line_Val);
    Copy_Whole(body.Line.Line_Idx, t.Line.Line_Idx);
    t.Line.kLine = t.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE;

    Apply_Stage_Attributes(t, body, entry);
    t.Name.Clear();
    t.Name_Flag = 0;
    std::copy(body.Range, body.Range + 6, t.Range);
    t.Volume = body.Volume;
    t.Measure_2 = body.Measure_2;
    t.nMulti = body.nMulti;
    t.nNull = body.nNull;
    t.nOpen = body.nOpen;
}

// The lists of the work record that the conversion and the finishing steps use, for the counts set:
// those filled next left unset, the vertex links cleared (they are handed over as they are). The
// working lists stay empty, and the edge lists are made by the compaction, which writes them.
void Size_Work_Record(MODL_Record& r) {
    const int nv = r.V3.nXYZ, nf = r.T3.nFace;
    r.V3.XYZ.Resize_Unset(Group_Length(3, nv));
    r.V3.Type.Resize_Unset(nv);
    Parallel_Resize_Cleared(r.V3.Edge, nv);
    Parallel_Resize_Cleared(r.V3.Face, nv);
    r.T3.Face.Resize_Unset(Group_Length(3, nf));
    r.T3.Norm.Resize_Unset(Group_Length(3, nf));
    r.T3.Type.Resize_Unset(nf);
    // Moved along with the triangles before the compaction writes it.
    Parallel_Resize_Cleared(r.T3.Edge, Group_Length(3, nf));
}

void Convert_3D(const Model& body, Model& t, const PST_Stage_Model* entry) {
    const int triangles = Faces_Read(body.T3);
    const int quads = triangles > 0 ? 0 : Faces_Read(body.Q4);
    const int vertices = Vertices_Read(body.V3);

    MODL_Record& r = MODL;
    MODL_Clear(r);
    std::copy(body.Ref_P1, body.Ref_P1 + 3, r.Ref_P1);
    std::copy(body.Ref_P2, body.Ref_P2 + 3, r.Ref_P2);
    r.Model_Flag = body.Model_Flag;
    r.Kind = body.Kind;
    r.Layer_Exp = body.Layer_Exp;
    r.Tag = body.Tag;
    r.Dim = body.Dim;
    std::copy(body.Local_A, body.Local_A + 3, r.Local_A);
    std::copy(body.Local_B, body.Local_B + 3, r.Local_B);
    std::copy(body.Local_O, body.Local_O + 3, r.Local_O);
    std::copy(body.Local_U, body.Local_U + 3, r.Local_U);
    std::copy(body.Local_V, body.Local_V + 3, r.Local_V);
    r.Grid_Mode = body.Grid_Mode;
    std::copy(body.Grid_Count, body.Grid_Count + 3, r.Grid_Count);
    std::copy(body.Flow_Count, body.Flow_Count + 3, r.Flow_Count);
    std::copy(body.Grid_Aux, body.Grid_Aux + 2, r.Grid_Aux);

    r.V3.nXYZ = vertices;
    r.T3.nFace = triangles > 0 ? triangles : 2 * quads;
    r.E2.nEdge = 3 * r.T3.nFace;
    r.Line.nLine = r.Line_Set.nSet = r.Line_Point.nLinePt = 0;
    Size_Work_Record(r);

    // The lists are filled by runs spread over the threads; each item is written by one run.
    const int faces = r.T3.nFace;
    if (vertices > 0) {
        const double* from = body.V3.XYZ.Data();
        double* to = r.V3.XYZ.Data();
        Parallel_Runs(3 * std::int64_t(vertices), 65536,
                      [&](int, std::int64_t b, std::int64_t e) { std::copy(from + b, from + e, to + b); });
        Parallel_Runs(vertices, 65536, [&](int, std::int64_t b, std::int64_t e) {
            std::fill(r.V3.Type.Data() + b, r.V3.Type.Data() + e, 1);
        });
    }
    Parallel_Runs(faces, 65536, [&](int, std::int64_t b, std::int64_t e) {
        std::int32_t* face = r.T3.Face.Data();
        double* norm = r.T3.Norm.Data();
        if (triangles > 0) {
            std::copy(body.T3.Face.Data() + 3 * b, body.T3.Face.Data() + 3 * e, face + 3 * b);
            std::copy(body.T3.Norm.Data() + 3 * b, body.T3.Norm.Data() + 3 * e, norm + 3 * b);
        } else {
            // Quadrilateral q gives triangles 2q - 1 and 2q; a run may start or end between them.
            for (std::int64_t j = b; j < e; ++j) {
                const std::int32_t* c = body.Q4.Face.Data() + 4 * (j / 2);
                const double* n = body.Q4.Norm.Data() + 3 * (j / 2);
                std::int32_t* f = face + 3 * j;
                if (j % 2 == 0)
                    f[0] = c[0], f[1] = c[1], f[2] = c[2];
                else
                    f[0] = c[0], f[1] = c[2], f[2] = c[3];
                std::copy(n, n + 3, norm + 3 * j);
            }
        }
        // A corner outside the vertices read (a damaged step) drops its face in the compaction.
        for (std::int64_t j = b; j < e; ++j) {
            const std::int32_t* f = face + 3 * j;
            const bool inside =
                std::all_of(f, f + 3, [&](std::int32_t a) { return a >= 1 && a <= vertices; });
            r.T3.Type.Data()[j] = inside ? 1 : -1;
        }
    });

    Apply_Stage_Attributes(r, body, entry);
    r.Name.Clear();
    r.Name_Flag = 0;
    const double* box = entry ? entry->Range : body.Range;
    std::copy(box, box + 6, r.Range);
    r.Volume = 0;

    Set_Progress(999, "Result Body...");
    int merge = 1;
    MODL_Compact(r, merge);
    MODL_Outline(r);
    MODL_Range(r);
    MODL_Volume(r);

    Model_Init(t);
    Release_Unused_Groups(t);
    t.V3.kXYZ = t.E2.kEdge = t.T3.kFace = 0;
    t.Line.kLine = t.Line_Set.kSet = t.Line_Point.kLinePt = 0;
    MODL_Clear(r);
    Set_Progress(PROGRESS_CLOSE);
}

} // namespace

bool Result_Body_Convertible(const Model& body) {
    if (body.Line.nLine > 0) return true;
    return Vertices_Read(body.V3) > 0 && (Faces_Read(body.T3) > 0 || Faces_Read(body.Q4) > 0);
}

const PST_Stage_Model* PST_Shown_Stage_Entry(std::int32_t kind, std::int32_t ordinal) {
    const PST_Step_Directory& step = PST.Step;
    if (step.Current < 1 || step.Current > step.Stage_Word.Count()) return nullptr;
    const int stage = Model_Word_Low(step.Stage_Word(step.Current));
    if (stage < 1 || stage > std::min<int>(PST.nPROC, PST.PROC.Count())) return nullptr;
    const PST_Stage& s = PST.PROC(stage);
    const int n = std::min<int>(s.nMODL, s.Models.Count());
    for (int i = 1; i <= n; ++i) {
        const PST_Stage_Model& e = s.Models(i);
        if (e.Kind == kind && e.Index == ordinal) return &e;
    }
    return nullptr;
}

void PST_Apply_Stage_Attributes(Model& to, const Model& body, std::int32_t kind, std::int32_t ordinal) {
    Apply_Stage_Attributes(to, body, PST_Shown_Stage_Entry(kind, ordinal));
}

void Model_From_Result_Body(const Model& source, Model& target, std::int32_t kind, std::int32_t ordinal) {
    if (&source == &target || !Result_Body_Convertible(source)) return;
    const PST_Stage_Model* entry = PST_Shown_Stage_Entry(kind, ordinal);
    if (source.Line.nLine > 0)
        Convert_2D(source, target, entry);
    else
        Convert_3D(source, target, entry);
}

#include "export/model_cut.h"

#include "base/matrix_transform.h"
#include "base/plane.h"
#include "base/plane_crossing.h"
#include "base/vector.h"
#include "export/model_cut_arrows.h"
#include "export/model_cut_common.h"
#include "export/model_cut_lines.h"
#include "export/model_cut_sections.h"
#include "mesh/hidden_line_records.h"

#include <array>
#include <vector>

namespace {

// The section plane in view coordinates, set by MODL_Cut_HDN_Sides for the current call.
Plane View_Plane{};

bool Vertex_Valid(int i) { return i >= 1 && i <= HDN.V3.nXYZ; }

const double* Vertex_At(int i) { return HDN.V3.XYZ.At(3 * i - 2); }

int Side_Of(int i) { return HDN.V3.Vertex_Flag(i); }

// Appends the collected crossing points behind the vertices of HDN.
void Append_Points(const std::vector<double>& points) {
    const int p = static_cast<int>(points.size() / 3);
    if (p == 0) return;
    MODL_Cut_Reserve_Vertices(HDN.V3.nXYZ + p);
    for (int i = 0; i < p; ++i) MODL_Cut_Append_Vertex(&points[3 * static_cast<std::size_t>(i)]);
}

// The crossing of side from - to of a face or edge whose one end is kept (flag 0 or 1) and the other
// cut away. A kept end on the plane is the crossing itself (returns its vertex number); otherwise the
// crossing is computed and returned as 0 with x set. A side too short to give one has its kept end
// within the tolerance of the plane's other side: that end stands for the crossing.
int Side_Crossing(int from, int to, double* x) {
    const int kept = Side_Of(from) >= 0 ? from : to;
    if (Side_Of(kept) == 0) return kept;
    double d2;
    Vec_Dist2_R8(Vertex_At(from), Vertex_At(to), d2, 3);
    if (d2 >= EPS2_R8) {
        int ok = 0;
        Int_Segment_Plane(3, Vertex_At(from), Vertex_At(to), View_Plane.Normal, View_Plane.Offset, x, ok);
        if (ok == 1) return 0;
    }
    return kept;
}

bool Inside_Sections() {
    auto faces = [](const CUT_Section_Array& array, int count) {
        long long sum = 0;
        for (int i = 1; i <= count && i <= array.Upper(); ++i) sum += array(i).T3.nFace;
        return sum;
    };
    return faces(CUT.WPCS, CUT.nWPCS) != 0 || faces(CUT.UDIE, CUT.nUDIE) != 0 ||
           faces(CUT.LDIE, CUT.nLDIE) != 0;
}

} // namespace

void MODL_Cut_HDN_Sides(int window) {
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    double normal[4] = {PST.Cut.Plane[0], PST.Cut.Plane[1], PST.Cut.Plane[2], 0.0};
    double point[4] = {PST.Cut.Plane[4], PST.Cut.Plane[5], PST.Cut.Plane[6], 1.0};
    Mat_Mul(normal, view->View_Matrix, normal, 1, 4, 4);
    Mat_Mul(point, view->View_Matrix, point, 1, 4, 4);
    Plane_Set(normal, point, View_Plane);

    HDN_V3& v = HDN.V3;
    for (int i = 1; i <= v.nXYZ; ++i) {
        if (v.Vertex_Flag(i) < 0) continue;
        double s;
        Plane_Eval(Vertex_At(i), View_Plane, s);
        v.Vertex_Flag(i) = s > EPS_R8 ? 1 : (s < -EPS_R8 ? -1 : 0);
    }
}

void MODL_Cut_HDN_Edges() {
    HDN_E2& e = HDN.E2;
    std::vector<double> points;
    points.reserve(3000);
    int c = 0;
    for (int k = 1; k <= e.nEdge; ++k) {
        if (e.Edge_Flag(k) < 0) continue;
        const int a = e.Edge(2 * k - 1);
        const int b = e.Edge(2 * k);
        if (!Vertex_Valid(a) || !Vertex_Valid(b)) continue;
        const bool na = Side_Of(a) < 0;
        const bool nb = Side_Of(b) < 0;
        if (!na && !nb) continue;
        if (na && nb) {
            e.Edge_Flag(k) = -1;
            continue;
        }
        double x[3];
        if (Side_Crossing(a, b, x) != 0) {
            // What is left of the edge lies on the plane and has no length.
            e.Edge_Flag(k) = -1;
            continue;
        }
        ++c;
        e.Edge(na ? 2 * k - 1 : 2 * k) = HDN.V3.nXYZ + c;
        points.insert(points.end(), x, x + 3);
    }
    Append_Points(points);
}

void MODL_Cut_HDN_Faces(int /*window*/) {
    HDN_T3& t = HDN.T3;
    if (t.nFace == 0) return;
    std::vector<double> points;
    std::vector<int> faces;
    points.reserve(3000);
    faces.reserve(3000);
    // Sides at each corner in table order, as pairs of corners (first, second).
    static const int side_corner[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    static const int corner_sides[3][2] = {{0, 2}, {1, 0}, {2, 1}};

    for (int f = 1; f <= t.nFace; ++f) {
        if (t.Face_Flag(f) < 0) continue;
        const int corner[3] = {t.Face(3 * f - 2), t.Face(3 * f - 1), t.Face(3 * f)};
        if (!Vertex_Valid(corner[0]) || !Vertex_Valid(corner[1]) || !Vertex_Valid(corner[2])) continue;
        int v = 0;
        for (int i = 0; i < 3; ++i)
            if (Side_Of(corner[i]) < 0) ++v;
        if (v == 0) continue;
        if (v == 3) {
            t.Face_Flag(f) = -1;
            continue;
        }
        // J: the corner cut away (v = 1) or kept (v = 2).
        int J = 0;
        for (int i = 0; i < 3; ++i)
            if ((Side_Of(corner[i]) < 0) == (v == 1)) J = i;
        // Crossings X1, X2 on the two sides at J: an existing vertex number, or -1 / -2 for a new point.
        double x[2][3];
        int q[2];
        for (int s = 0; s < 2; ++s) {
            const int* side = side_corner[corner_sides[J][s]];
            const int found = Side_Crossing(corner[side[0]], corner[side[1]], x[s]);
            q[s] = found != 0 ? found : -(s + 1);
        }
        const int a = corner[0], b = corner[1], c = corner[2];
        std::array<std::array<int, 3>, 2> tri{};
        int ntri = 0;
        if (v == 1) {
            if (J == 0) tri = {{{q[0], b, c}, {q[0], c, q[1]}}};
            if (J == 1) tri = {{{a, q[0], c}, {q[0], a, q[1]}}};
            if (J == 2) tri = {{{a, b, q[0]}, {q[0], b, q[1]}}};
            ntri = 2;
        } else {
            if (J == 0) tri[0] = {a, q[0], q[1]};
            if (J == 1) tri[0] = {q[1], b, q[0]};
            if (J == 2) tri[0] = {q[0], q[1], c};
            ntri = 1;
        }
        // A triangle naming one vertex twice is the part of the face that lies on the plane: dropped.
        int kept = 0;
        for (int i = 0; i < ntri; ++i) {
            const auto& r = tri[i];
            if (r[0] != r[1] && r[1] != r[2] && r[2] != r[0]) tri[kept++] = r;
        }
        if (kept == 0) {
            t.Face_Flag(f) = -1;
            continue;
        }
        // New points get their numbers in the order X1, X2, only when a kept triangle uses them.
        int number[2] = {0, 0};
        for (int s = 0; s < 2; ++s) {
            bool used = false;
            for (int i = 0; i < kept; ++i)
                for (int r : tri[i]) used = used || r == -(s + 1);
            if (!used) continue;
            points.insert(points.end(), x[s], x[s] + 3);
            number[s] = HDN.V3.nXYZ + static_cast<int>(points.size() / 3);
        }
        auto vertex = [&](int r) { return r > 0 ? r : number[-r - 1]; };
        t.Face(3 * f - 2) = vertex(tri[0][0]);
        t.Face(3 * f - 1) = vertex(tri[0][1]);
        t.Face(3 * f) = vertex(tri[0][2]);
        if (kept == 2)
            for (int r : tri[1]) faces.push_back(vertex(r));
    }
    Append_Points(points);
    const int nNew = static_cast<int>(faces.size() / 3);
    if (nNew == 0) return;
    MODL_Cut_Reserve_Faces(t.nFace + nNew);
    for (int i = 0; i < nNew; ++i) {
        const std::size_t j = 3 * static_cast<std::size_t>(i);
        MODL_Cut_Append_Face(faces[j], faces[j + 1], faces[j + 2]);
    }
}

void MODL_Cut_Sections_To_HDN(int window) {
    if (MODL_Cut_Mode() != 1) return;
    if (!Inside_Sections()) return;
    const int stage = MODL_Cut_Current_Stage();
    if (stage == 0) return;
    for (int k = 1; k <= MODL_Cut_Entry_Count(stage); ++k) {
        const PST_Stage_Model& entry = *MODL_Cut_Entry(stage, k);
        if (Model_Word_Low(entry.Display_Word) < 0) continue;
        const int nXYZ = HDN.V3.nXYZ, nEdge = HDN.E2.nEdge, nFace = HDN.T3.nFace;
        MODL_Cut_Add_Section(window, stage, k);
        MODL_Cut_Add_Vertices(window, stage, k);
        // Faces and lines are numbered from the vertices that follow them; when those were not added
        // (a body past the post module's count), they would name vertices that do not exist.
        const CUT_Section* section = MODL_Cut_Section_Of(MODL_Cut_Kind_Of(entry.Kind), entry.Index);
        if (section != nullptr && section->V3.nXYZ > 0 && HDN.V3.nXYZ == nXYZ) {
            HDN.E2.nEdge = nEdge;
            HDN.T3.nFace = nFace;
        }
    }
    MODL_Cut_Vector_Arrows(window);
    MODL_Cut_Flow_Lines(window);
    MODL_Cut_Flow_Surfaces(window);
    MODL_Cut_ISO_Lines(window);
    MODL_Cut_ISO_Surfaces(window);
}

void MODL_Cut_To_HDN(int window) {
    if (MODL_Cut_Mode() != 1) return;
    const Window_View* view = MODL_Cut_Window(window);
    if (view == nullptr) return;
    if (view->Kind == MDI_KIND_PROJECT || view->Kind == MDI_KIND_WORKSPACE ||
        view->Kind == MDI_KIND_PREPROCESSING)
        return;
    const PST_Step_Directory& step = PST.Step;
    if (step.nStep < 1 || step.Current < 1 || step.Current > step.nStep) return;
    MODL_Cut_HDN_Sides(window);
    MODL_Cut_HDN_Edges();
    MODL_Cut_HDN_Faces(window);
    MODL_Cut_Sections_To_HDN(window);
}

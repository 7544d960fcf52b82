/*
 * Rebuilds the workpiece, die and symmetry bodies of the project from the records in PM3D.SIF.
 * Generated shapes, surface workpieces, dies and symmetry planes are assembled in the shared work
 * record MODL and handed to their array entry by Model_Init, so one body must be finished before
 * the next begins. Tetrahedral workpieces skip MODL and are written straight into the entry. Node
 * numbers are checked against the node count before use, and elements that fail are dropped and
 * logged, so a damaged record costs elements and not the open.
 */
#include "model/assembly/project_models_3d.h"

#include "base/triangle_measure.h"
#include "mesh/color_module.h"
#include "mesh/model_init.h"
#include "mesh/model_record.h"
#include "mesh/modl_generate.h"
#include "mesh/modl_record.h"
#include "mesh/modl_tools.h"
#include "mesh/tetra_topology.h"
#include "mesh/topology_records.h"
#include "model/conditions/die_conditions_to_project.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "platform/log.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int SETTINGS = 9;           // grid and flow-line settings of a body
constexpr int WORKPIECE_SETTINGS = 7; // of them carried by a workpiece record

// Shape header of a body as the simulation records carry it.
struct Shape_Header {
    double Box[6] = {};
    std::int32_t Kind = 0;
    std::int32_t Subkind = 0;
    std::int32_t Mode = 0;
    double Dim[4] = {};
    double Mesh_Size[2] = {};
    // Three triples that go to Local_O, Local_U and Local_V. The default, origin with the x and y
    // directions, stays in force for bodies that are not generated.
    double Frame[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // Slot 0 is the grid mode, 1 to 3 the grid counts, 4 to 6 the flow counts and 7 to 8 the
    // auxiliary pair. Workpieces fill the first seven, dies the last two; the rest stay 0.
    std::int32_t Ctrl[SETTINGS] = {};
};

// A template because the target is either MODL or a project Model, which share these member names.
template <class R> void Put_Header(const Shape_Header& h, R& m) {
    std::copy(h.Box, h.Box + 3, m.Ref_P1);
    std::copy(h.Box + 3, h.Box + 6, m.Ref_P2);
    m.Kind = h.Kind;
    m.Layer_Exp = h.Subkind;
    m.Tag = h.Mode;
    m.Dim = 3; // every body of a 3-D project
    std::copy(h.Dim, h.Dim + 3, m.Local_A);
    // The fourth dimension does not go with the other three: it leads Local_B, ahead of the two
    // mesh sizes.
    m.Local_B[0] = h.Dim[3];
    m.Local_B[1] = h.Mesh_Size[0];
    m.Local_B[2] = h.Mesh_Size[1];
    std::copy(h.Frame, h.Frame + 3, m.Local_O);
    std::copy(h.Frame + 3, h.Frame + 6, m.Local_U);
    std::copy(h.Frame + 6, h.Frame + 9, m.Local_V);
    m.Grid_Mode = h.Ctrl[0];
    std::copy(h.Ctrl + 1, h.Ctrl + 4, m.Grid_Count);
    std::copy(h.Ctrl + 4, h.Ctrl + 7, m.Flow_Count);
    std::copy(h.Ctrl + 7, h.Ctrl + 9, m.Grid_Aux);
}

// The closing members of a rebuilt body: name, display mode 1 opaque, no labels, colour.
template <class R>
void Put_Tail(const Fixed_Text<80>& name, std::uint8_t name_set, const std::uint8_t rgba[4], R& m) {
    m.Name = name;
    m.Name_Flag = name_set;
    m.Display_Word = Model_Word(MODEL_SHOW_FACES, -1);
    m.Label_Word = 0;
    std::copy(rgba, rgba + 4, m.Color);
}

void Symmetry_Color(std::uint8_t rgba[4]) {
    rgba[0] = 255;
    rgba[1] = 255;
    rgba[2] = 0;
    rgba[3] = static_cast<std::uint8_t>(Color.Alpha & 0xFF);
}

// A count limited to what a list of `stride` values per item holds; negative counts give 0.
int Held(std::int32_t count, int list_length, int stride) {
    // Guards against a header count larger than its list: count 5 with 12 values at stride 4 gives
    // 3. The inner max keeps the upper limit of the clamp from falling below 0.
    return std::clamp(count, 0, std::max(list_length, 0) / stride);
}

// Node numbers start at 1, so 0 is rejected like a number above n.
bool Node_Ok(std::int32_t v, int n) { return v >= 1 && v <= n; }

void Log_Left_Out(const char* what, const Fixed_Text<80>& name, int left_out) {
    Log_Write(std::string(" Rebuild of ") + what + " \"" + std::string(name.View()) +
              "\": " + std::to_string(left_out) + " element(s) with a node out of range left out");
}

// Unit normals of the triangles of MODL in their stored order.
void MODL_Triangle_Normals() {
    // Reads coordinates through the node numbers without checking them, so it may only run once
    // bad elements have been left out.
    for (int f = 1; f <= MODL.T3.nFace; ++f) {
        const int* c = MODL.T3.Face.At(3 * f - 2);
        // Node 4 starts at value 3 * 4 - 2 = 10 and owns values 10 to 12.
        Tri_Unit_Normal(MODL.V3.XYZ.At(3 * c[0] - 2), MODL.V3.XYZ.At(3 * c[1] - 2),
                        MODL.V3.XYZ.At(3 * c[2] - 2), MODL.T3.Norm.At(3 * f - 2));
    }
}

// Copies n nodes of a coordinate list into MODL (already sized), each vertex not yet in use.
void MODL_Take_Nodes(const Array_R8& xyz, int n) {
    for (int i = 1; i <= 3 * n; ++i) MODL.V3.XYZ(i) = xyz(xyz.Lower() + i - 1);
    for (int i = 1; i <= n; ++i) MODL.V3.Type(i) = 0;
}

void MODL_Add_Triangle(int a, int b, int c) {
    // nFace doubles as the write position. Callers size the lists for the largest possible count,
    // set nFace back to 0 and then add; the third triangle fills face values 7 to 9.
    const int f = ++MODL.T3.nFace;
    MODL.T3.Face(3 * f - 2) = a;
    MODL.T3.Face(3 * f - 1) = b;
    MODL.T3.Face(3 * f) = c;
    MODL.T3.Type(f) = 0;
}

// Compaction, outline, range and volume of the surface in MODL when it has vertices and triangles.
// Returns false when it has none of one or the other.
bool MODL_Finish(int merge) {
    // Build_Surface clears MODL on false, while Build_Rigid ignores the result and goes on to set
    // name and colour.
    if (MODL.V3.nXYZ == 0 || MODL.T3.nFace == 0) return false;
    for (int f = 1; f <= MODL.T3.nFace; ++f) MODL.T3.Type(f) = 1;
    MODL_Compact(MODL, merge);
    MODL_Outline(MODL);
    MODL_Range(MODL);
    MODL_Volume(MODL);
    return true;
}

// Kinds 1 to 3: the shape generated from its outline of four corners (x, y, corner radius).
void Build_Generated(const Q3DSIF_Workpiece& w, Shape_Header& h) {
    const double* d = h.Dim;
    double corners[4][3] = {};
    if (h.Kind == 1) {
        // Dim holds two opposite corners: {0, 0, 40, 20} gives (0,0), (40,0), (40,20), (0,20).
        const double c[4][3] = {{d[0], d[1], 0}, {d[2], d[1], 0}, {d[2], d[3], 0}, {d[0], d[3], 0}};
        std::copy(&c[0][0], &c[0][0] + 12, &corners[0][0]);
    } else if (h.Kind == 2) {
        const double r = w.Dim0;
        // A half circle against the axis: with r = 10 the corners (10,0) and (10,20) are both
        // rounded by 10, and their arcs meet at (10,10).
        const double c[4][3] = {{0, 0, 0}, {r, 0, r}, {r, 2 * r, r}, {0, 2 * r, 0}};
        std::copy(&c[0][0], &c[0][0] + 12, &corners[0][0]);
    } else {
        // Only the first and the fourth dimension count here, as width and height.
        const double c[4][3] = {{0, 0, 0}, {d[0], 0, 0}, {d[0], d[3], 0}, {0, d[3], 0}};
        std::copy(&c[0][0], &c[0][0] + 12, &corners[0][0]);
    }
    Put_Header(h, MODL);
    MODL.Line.nLine = 4;
    Array_Alloc_R8(MODL.Line.Line_Val, 12);
    Array_Alloc_I4(MODL.Line.Line_Idx, 16);
    // Value k + 1 comes from row k / 3, column k % 3: k = 7 reads the y of the third corner.
    for (int k = 0; k < 12; ++k) MODL.Line.Line_Val(k + 1) = corners[k / 3][k % 3];
    for (int k = 1; k <= 16; ++k) MODL.Line.Line_Idx(k) = 0;
    // A generator mode the generator does not know leaves the body without a mesh rather than
    // stopping the open.
    if (h.Mode >= 0 && h.Mode <= 2)
        MODL_Generate_Surface(h.Mode, h.Mesh_Size[0], h.Mesh_Size[1], h.Frame, h.Frame + 3, h.Frame + 6);
    else
        Log_Write(" Rebuild of workpiece \"" + std::string(w.Name.View()) + "\": unknown generator mode " +
                  std::to_string(h.Mode) + "; the body is left without a mesh");
    // The four corners were only input for the generator; dropping them here keeps them out of the
    // finished body.
    MODL.Line.nLine = 0;
    int merge = 1;
    // After this early return the caller still sets name and colour, so the workpiece keeps its
    // place in the array.
    if (MODL.V3.nXYZ == 0 || MODL.T3.nFace == 0) {
        MODL_Clear(MODL);
        return;
    }
    MODL_Compact(MODL, merge);
    MODL_Outline(MODL);
    MODL_Range(MODL);
    MODL_Volume(MODL);
}

// Kind 5: the triangles of the record, each stored reversed.
void Build_Surface(const Q3DSIF_Workpiece& w, const Shape_Header& h) {
    Put_Header(h, MODL);
    const int n = Held(w.nNode, w.XYZ.Count(), 3);
    const int e = Held(w.nElem, w.Conn.Count(), 3);
    // MODL_Allocate gets nothing but MODL, so both counts must be set before it is called.
    MODL.V3.nXYZ = n;
    MODL.T3.nFace = e;
    MODL_Allocate(MODL);
    MODL_Take_Nodes(w.XYZ, n);
    // Back to 0 because MODL_Add_Triangle counts up from here; elements that are left out simply
    // leave the end of the list unused.
    MODL.T3.nFace = 0;
    int left_out = 0;
    for (int k = 1; k <= e; ++k) {
        const int* c = w.Conn.At(w.Conn.Lower() + 3 * k - 3);
        if (Node_Ok(c[0], n) && Node_Ok(c[1], n) && Node_Ok(c[2], n))
            MODL_Add_Triangle(c[2], c[1], c[0]);
        else
            ++left_out;
    }
    if (left_out > 0) Log_Left_Out("workpiece", w.Name, left_out);
    // Computed after the reversal, so the normals follow the stored node order and not that of the
    // record.
    MODL_Triangle_Normals();
    int merge = 0;
    if (!MODL_Finish(merge)) MODL_Clear(MODL);
}

// Kind 6: the tetrahedra go straight into the body, with the faces, boundary triangles and edges of
// the volume mesh.
void Build_Volume(const Q3DSIF_Workpiece& w, const Shape_Header& h, const std::uint8_t rgba[4], Model& m) {
    const int n = Held(w.nNode, w.XYZ.Count(), 3);
    const int e = Held(w.nElem, w.Conn.Count(), 4);
    Topology_Record t;
    Topology_Resize_V3(t.V3, n);
    t.V3.nXYZ = n;
    for (int i = 1; i <= 3 * n; ++i) t.V3.XYZ(i) = w.XYZ(w.XYZ.Lower() + i - 1);
    // Sized for the full count first and cut down to the accepted cells after the loop.
    Topology_Resize_T4(t.T4, e);
    int cells = 0;
    for (int k = 1; k <= e; ++k) {
        const int* c = w.Conn.At(w.Conn.Lower() + 4 * k - 4);
        if (!(Node_Ok(c[0], n) && Node_Ok(c[1], n) && Node_Ok(c[2], n) && Node_Ok(c[3], n))) continue;
        ++cells;
        // Swapping the first two nodes reverses the orientation of the tetrahedron: 5, 8, 2, 9 is
        // stored as 8, 5, 2, 9.
        const int order[4] = {c[1], c[0], c[2], c[3]};
        // Cells are packed without gaps whatever was skipped: the second accepted cell fills
        // values 5 to 8.
        for (int j = 0; j < 4; ++j) t.T4.Poly(4 * cells - 3 + j) = order[j];
        t.T4.Type(cells) = 0;
    }
    if (cells < e) Log_Left_Out("workpiece", w.Name, e - cells);
    Topology_Resize_T4(t.T4, cells);
    t.T4.nPoly = cells;
    int status = 0;
    // Derives the edges and triangles from the cells, so the cell list must be trimmed and counted
    // by now.
    Topology_T4(t, status);
    if (status != 1) {
        Log_Write(" Rebuild of workpiece \"" + std::string(w.Name.View()) +
                  "\": its tetrahedra do not form a volume mesh; the body is left without a mesh");
        // There is no return here: the code below runs on with the freed topology, so the entry
        // still gets its header, name and colour.
        Topology_Free(t);
    }

    Put_Header(h, m);
    // Parts that a tetrahedral body does not use are emptied explicitly, since this path does not
    // go through Model_Init.
    m.R1.nVal = m.R2.nVal = m.H8.nPoly = 0;
    Model_Resize_R1(m, 0);
    Model_Resize_R2(m, 0);
    Model_Resize_H8(m, 0);
    m.Line.nLine = m.Line_Set.nSet = m.Line_Point.nLinePt = 0;
    Model_Resize_Line(m, 0);
    Model_Resize_Line_Set(m, 0);
    Model_Resize_Line_Point(m, 0);
    m.Q4.nFace = 0;
    Model_Resize_Q4(m, 0);

    m.V3.nXYZ = t.V3.nXYZ;
    m.E2.nEdge = t.E2.nEdge;
    m.T3.nFace = t.T3.nFace;
    m.T4.nPoly = t.T4.nPoly;
    // Fresh lists: the byte lists, the edge angles and the normals start at 0.
    Model_Resize_V3(m, 0);
    Model_Resize_E2(m, 0);
    Model_Resize_T3(m, 0);
    Model_Resize_T4(m, 0);
    Model_Resize_V3(m, m.V3.nXYZ);
    Model_Resize_E2(m, m.E2.nEdge);
    Model_Resize_T3(m, m.T3.nFace);
    Model_Resize_T4(m, m.T4.nPoly);
    for (int i = 1; i <= 3 * m.V3.nXYZ; ++i) m.V3.XYZ(i) = t.V3.XYZ(i);
    for (int i = 1; i <= m.V3.nXYZ; ++i) {
        m.V3.Edge(i) = t.V3.Edge(i);
        m.V3.Face(i) = t.V3.Face(i);
        m.V3.Type(i) = t.V3.Type(i);
    }
    for (int i = 1; i <= m.E2.nEdge; ++i) {
        for (int j = 0; j < 2; ++j) {
            // Edge i owns values 2 * i - 1 and 2 * i, so edge 4 has its pair at 7 and 8.
            m.E2.Edge(2 * i - 1 + j) = t.E2.Edge(2 * i - 1 + j);
            m.E2.Face(2 * i - 1 + j) = t.E2.Face(2 * i - 1 + j);
        }
        m.E2.Type(i) = t.E2.Type(i);
    }
    for (int i = 1; i <= m.T3.nFace; ++i) {
        for (int j = 0; j < 3; ++j) {
            m.T3.Face(3 * i - 2 + j) = t.T3.Face(3 * i - 2 + j);
            m.T3.Edge(3 * i - 2 + j) = t.T3.Edge(3 * i - 2 + j);
        }
        m.T3.Type(i) = t.T3.Type(i);
    }
    for (int i = 1; i <= 4 * m.T4.nPoly; ++i) m.T4.Poly(i) = t.T4.Poly(i);

    Put_Tail(w.Name, w.Name_Set, rgba, m);
    std::fill(std::begin(m.Range), std::end(m.Range), 0.0);
    m.Volume = 0;
    // The topology supplies no normals to copy, so they are computed from the copied triangles.
    for (int f = 1; f <= m.T3.nFace; ++f) {
        const int* c = m.T3.Face.At(3 * f - 2);
        Tri_Unit_Normal(m.V3.XYZ.At(3 * c[0] - 2), m.V3.XYZ.At(3 * c[1] - 2), m.V3.XYZ.At(3 * c[2] - 2),
                        m.T3.Norm.At(3 * f - 2));
    }
    // The WSP_ routines take a Model, whereas their MODL_ counterparts work on the shared record.
    WSP_Outline(m);
    WSP_Range(m);
    WSP_Volume(m);
}

// number is the position among the workpieces that carry a model, not the record number, and it
// selects the colour.
void Build_Workpiece(const Q3DSIF_Workpiece& w, int number, Model& m) {
    Shape_Header h;
    h.Kind = w.Kind;
    // One value for the whole simulation model, so it is the same for every workpiece.
    h.Subkind = PM3D.SIF.Workpiece_Subkind;
    h.Mode = w.Mesh_Option;
    for (int j = 0; j < WORKPIECE_SETTINGS; ++j) h.Ctrl[j] = w.Ctrl[j];
    std::uint8_t rgba[4];
    Import_Color_Bytes(number, rgba);

    switch (w.Kind) {
    case 1:
    case 2:
    case 3:
        // Kind 2 has a single dimension, which is repeated in all four header slots.
        if (w.Kind == 2)
            std::fill(std::begin(h.Dim), std::end(h.Dim), w.Dim0);
        else
            std::copy(std::begin(w.Dim), std::end(w.Dim), h.Dim);
        std::copy(std::begin(w.Mesh_Size), std::end(w.Mesh_Size), h.Mesh_Size);
        std::copy(std::begin(w.Frame), std::end(w.Frame), h.Frame);
        MODL_Clear(MODL);
        Build_Generated(w, h);
        break;
    case 5:
        MODL_Clear(MODL);
        Build_Surface(w, h);
        break;
    case 6:
        Build_Volume(w, h, rgba, m);
        // Must not fall through to Model_Init: the body is already complete in m, and MODL does
        // not hold it.
        return;
    default:
        return; // no geometry: the entry stays empty
    }
    // Set after the build, because either builder may end by clearing MODL.
    Put_Tail(w.Name, w.Name_Set, rgba, MODL);
    Model_Init(m);
}

// A die or symmetry plane from its model mesh. Die faces are stored reversed; a positive fourth node
// makes the face a quadrilateral, split into two triangles.
void Build_Rigid(const Q3DSIF_Surface& d, bool reversed, std::int32_t opt1, std::int32_t opt2,
                 const std::uint8_t rgba[4], Model& m) {
    Shape_Header h;
    std::copy(std::begin(d.Model_Ref), std::end(d.Model_Ref), h.Box);
    h.Kind = MODEL_KIND_SURFACE;
    // These two slots end up in Grid_Aux.
    h.Ctrl[7] = opt1;
    h.Ctrl[8] = opt2;
    MODL_Clear(MODL);
    Put_Header(h, MODL);

    const int n = Held(d.nModel_Node, d.Model_XYZ.Count(), 3);
    const int e = Held(d.nModel_Elem, d.Model_Conn.Count(), 4);
    MODL.V3.nXYZ = n;
    // Room for the worst case, in which every face is a quadrilateral: 10 faces reserve 20
    // triangles. The count restarts at 0 below and ends at the triangles really added.
    MODL.T3.nFace = 2 * e;
    MODL_Allocate(MODL);
    MODL_Take_Nodes(d.Model_XYZ, n);
    MODL.T3.nFace = 0;
    int left_out = 0;
    for (int k = 1; k <= e; ++k) {
        const int* c = d.Model_Conn.At(d.Model_Conn.Lower() + 4 * k - 4);
        const bool first = Node_Ok(c[0], n) && Node_Ok(c[1], n) && Node_Ok(c[2], n);
        const bool quad = c[3] > 0;
        // A quadrilateral with a bad fourth node keeps its first triangle but still counts as left
        // out. With 100 nodes, the face 1, 2, 3, 250 yields one triangle and adds 1 to the logged
        // number.
        const bool second = quad && first && Node_Ok(c[3], n);
        if (!first || (quad && !second)) ++left_out;
        if (first) {
            if (reversed)
                MODL_Add_Triangle(c[2], c[1], c[0]);
            else
                MODL_Add_Triangle(c[0], c[1], c[2]);
        }
        if (second) {
            // Both halves share the diagonal from the first to the third node and must turn the
            // same way: the reversed face 1, 2, 3, 4 becomes 3, 2, 1 and 4, 3, 1.
            if (reversed)
                MODL_Add_Triangle(c[3], c[2], c[0]);
            else
                MODL_Add_Triangle(c[0], c[2], c[3]);
        }
    }
    if (left_out > 0) Log_Left_Out(reversed ? "die" : "symmetry plane", d.Name, left_out);
    MODL_Triangle_Normals();
    MODL_Finish(0);
    Put_Tail(d.Name, d.Name_Set, rgba, MODL);
    Model_Init(m);
}

int Workpiece_Records() { return std::clamp(PM3D.SIF.nWorkpiece, 0, PM3D.SIF.Workpiece_Data.Count()); }

// The workpiece records that carry a model (any kind but 0).
int Workpiece_Models() {
    // Must apply the same test as the loop in Q3DSIF_Workpieces_To_Project, since this count sizes
    // the array filled there.
    int n = 0;
    for (int k = 1; k <= Workpiece_Records(); ++k)
        if (PM3D.SIF.Workpiece_Data(PM3D.SIF.Workpiece_Data.Lower() + k - 1).Kind != 0) ++n;
    return n;
}

int Die_Records() {
    // nDie may be negative, its sign carrying a separate meaning, so the magnitude counts. It is
    // widened first because the lowest 32-bit value has no positive 32-bit counterpart.
    const long long n = std::llabs(static_cast<long long>(PM3D.SIF.nDie));
    return static_cast<int>(std::min<long long>(n, PM3D.SIF.Die_Data.Count()));
}

} // namespace

void Q3DSIF_Workpieces_To_Project() {
    // Entries start empty, so a record without geometry never shows a body of an earlier project; a
    // record of a workpiece group that held no model (kind 0) gives none.
    PRJ_Free_WPCS(PRJ_WPCS);
    PRJ_Resize_WPCS(PRJ_WPCS, Workpiece_Models());
    int w = 0;
    for (int k = 1; k <= Workpiece_Records(); ++k) {
        const Q3DSIF_Workpiece& record = PM3D.SIF.Workpiece_Data(PM3D.SIF.Workpiece_Data.Lower() + k - 1);
        if (record.Kind == 0) continue;
        // Advances only for records with a model: kinds 1, 0, 6 put records 1 and 3 into entries 1
        // and 2. A kind without a builder still takes an entry, which stays empty.
        ++w;
        Build_Workpiece(record, w, PRJ_WPCS(w));
    }
}

void Q3DSIF_Dies_To_Project() {
    const int n = Die_Records();
    auto die = [](int k) -> const Q3DSIF_Die& {
        return PM3D.SIF.Die_Data(PM3D.SIF.Die_Data.Lower() + k - 1);
    };
    // A die whose group held no model gives no model.
    int upper = 0, lower = 0;
    PRJ_Count_Die_Models(PM3D.SIF.Die_Data, n, upper, lower);
    // Colour numbers run on from the workpieces through the upper dies to the lower ones: with 2
    // workpieces and 3 upper dies, the upper dies take 3 to 5 and the first lower die takes 6.
    const int first_colour = Workpiece_Models();
    for (int side = 1; side <= 2; ++side) {
        Model_Array& bodies = side == 1 ? PRJ_UDIE : PRJ_LDIE;
        const int count = side == 1 ? upper : lower;
        if (side == 1) {
            PRJ_Free_UDIE(bodies);
            PRJ_Resize_UDIE(bodies, count);
        } else {
            PRJ_Free_LDIE(bodies);
            PRJ_Resize_LDIE(bodies, count);
        }
        int i = 0;
        for (int k = 1; k <= n; ++k) {
            const Q3DSIF_Die& d = die(k);
            // A Side other than 1 counts as lower. This filter has to agree with
            // PRJ_Count_Die_Models, whose counts sized the arrays, or i would run past the end.
            if ((d.Side == 1) != (side == 1) || !PRJ_Die_Has_Model(d)) continue;
            ++i;
            std::uint8_t rgba[4];
            Import_Color_Bytes(first_colour + (side == 1 ? 0 : upper) + i, rgba);
            Build_Rigid(d, true, d.Model_Opt1, d.Model_Opt2, rgba, bodies(i));
        }
    }
}

void Q3DSIF_Symmetry_To_Project() {
    const int n = std::clamp(PM3D.SIF.nSymm, 0, PM3D.SIF.Symmetry_Data.Count());
    PRJ_Free_SYMM(PRJ_SYMM);
    // Symmetry planes have no filter: record k becomes entry k, in its stored face order and with
    // one colour for all planes.
    PRJ_Resize_SYMM(PRJ_SYMM, n);
    std::uint8_t rgba[4];
    Symmetry_Color(rgba);
    for (int k = 1; k <= n; ++k)
        Build_Rigid(PM3D.SIF.Symmetry_Data(PM3D.SIF.Symmetry_Data.Lower() + k - 1), false, 0, 0, rgba,
                    PRJ_SYMM(k));
}

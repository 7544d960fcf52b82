/*
 * Builds PM3D.SIF from the project in two walks over the same tree: the first counts workpieces
 * and dies so that their lists can be allocated, the second fills the records, using running
 * counters to tell which record an item belongs to. Steps after the walk supply defaults, symmetry
 * planes, slave links, the solver and element counts, and several of them read what an earlier one
 * wrote. PM3D.SCF must already hold the stage count, stage element counts and solver. MODL and
 * Current_Plane are shared work areas, overwritten by the next die or plane, so their results are
 * used at once.
 */
#include "model/assembly/q3dsif_from_tree.h"

#include "base/current_plane.h"
#include "base/plane_range.h"
#include "base/vector.h"
#include "mesh/modl_record.h"
#include "model/assembly/die_contact_surface.h"
#include "model/assembly/q3dsif_fix_up.h"
#include "model/assembly/stroke_check_3d.h"
#include "model/conditions/die_press_fill.h"
#include "model/conditions/pre_save_update.h"
#include "model/records/process_settings.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/tree/stage_die_count.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The body fields that the simulation information carries, by their place in a body's record:
// the box is Ref_P1 and Ref_P2, the sub-kind Layer_Exp, the generator mode Tag, the four shape
// dimensions Local_A and Local_B[0], the two mesh sizes Local_B[1] and [2], the frame Local_O,
// Local_U and Local_V, and the nine settings Grid_Mode, Grid_Count, Flow_Count and Grid_Aux.

namespace {

constexpr int PRESS_COLUMNS = 5;

PM3D_SIF& SIF() { return PM3D.SIF; }

// ---------------------------------------------------------------------------------------------
// Body fields

void Model_Box(const Model& m, double* box) {
    std::copy(m.Ref_P1, m.Ref_P1 + 3, box);
    std::copy(m.Ref_P2, m.Ref_P2 + 3, box + 3);
}

double Q3dsif_From_Tree_Model_Dim(const Model& m, int k) { return k <= 3 ? m.Local_A[k - 1] : m.Local_B[0]; }

void Model_Frame(const Model& m, double* frame) {
    std::copy(m.Local_O, m.Local_O + 3, frame);
    std::copy(m.Local_U, m.Local_U + 3, frame + 3);
    std::copy(m.Local_V, m.Local_V + 3, frame + 6);
}

// k runs from 1 to 9 over four fields laid end to end: 1 is Grid_Mode, 2 to 4 Grid_Count, 5 to 7
// Flow_Count, 8 and 9 Grid_Aux. For example k = 6 reads Flow_Count[1]. There is no range check, so
// callers must stay within 1 to 9.
std::int32_t Model_Ctrl(const Model& m, int k) {
    if (k == 1) return m.Grid_Mode;
    if (k <= 4) return m.Grid_Count[k - 2];
    if (k <= 7) return m.Flow_Count[k - 5];
    return m.Grid_Aux[k - 8];
}

// Counts bounded by the lists that hold the items, so that no copy reads past a list.
int Node_Count(const Model& m) { return std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / 3)); }
int Face_Count(const Model& m) { return std::max(0, std::min(m.T3.nFace, m.T3.Face.Count() / 3)); }
int Tetra_Count(const Model& m) { return std::max(0, std::min(m.T4.nPoly, m.T4.Poly.Count() / 4)); }

// A list of n elements numbered from 1, zero-filled; n <= 0 leaves it released.
template <class A> void Fresh(A& a, int n) {
    a.Free();
    if (n > 0) a.Alloc(n, 1);
}

// The source may start at another lower bound, while the copy is numbered from 1. n is not checked
// here; it must already be bounded by the source list, as Node_Count does.
void Copy_Nodes(const Array_R8& from, int n, Array_R8& to) {
    Fresh(to, 3 * n);
    for (int i = 1; i <= 3 * n; ++i) to(i) = from(from.Lower() + i - 1);
}

// Triangles reversed, (a, b, c) as (c, b, a), each followed by a 0.
void Copy_Triangles_Reversed(const Array_I4& from, int n, Array_I4& to) {
    // With t = 2 the source places lo + 3 to lo + 5 go to places 5 to 8, so a face (7, 8, 9) is
    // stored as 9, 8, 7, 0. Swapping the first and third node turns the triangle's orientation
    // round.
    Fresh(to, 4 * n);
    const int lo = from.Lower();
    for (int t = 1; t <= n; ++t) {
        to(4 * t - 3) = from(lo + 3 * t - 1);
        to(4 * t - 2) = from(lo + 3 * t - 2);
        to(4 * t - 1) = from(lo + 3 * t - 3);
        to(4 * t) = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Stage data of the forming-condition part

std::int32_t Q3dsif_From_Tree_Stage_Elements(std::int32_t stage) {
    const SCF& r = PM3D.SCF;
    // A stage without an entry counts as having 0 elements. The stored sign is passed on, so
    // callers that need a size take the magnitude themselves.
    if (stage < 1 || stage > r.nStage || stage < r.Stage_Int_1.Lower() ||
        stage > r.Stage_Int_1.Lower() + r.Stage_Int_1.Count() - 1)
        return 0;
    return r.Stage_Int_1(stage);
}

int Body_Count(const Model_Array& bodies, std::int32_t n) { return std::max(0, std::min(n, bodies.Count())); }

// nDie is stored negative when the project's Simulation is 3, hence the magnitude. The list length
// bounds it as well, so loops up to this count stay inside Die_Data.
int Q3dsif_From_Tree_Die_Count() { return std::min(std::abs(SIF().nDie), SIF().Die_Data.Count()); }

// ---------------------------------------------------------------------------------------------
// Filling

void Fill_Workpiece(Q3DSIF_Workpiece& w, const Model& m) {
    PM3D_SIF& sif = SIF();
    // A single workpiece also sets the kind and sub-kind of the whole part. With several, these
    // keep the combined code set by Q3DSIF_From_Tree before the walk.
    if (sif.nWorkpiece == 1) {
        sif.Workpiece_Kind = m.Kind;
        sif.Workpiece_Subkind = m.Layer_Exp;
    }
    w.Name = m.Name;
    w.Name_Set = m.Name_Flag;
    w.Kind = m.Kind;
    switch (m.Kind) {
    case 1:
    case 3:
        for (int k = 1; k <= 4; ++k) w.Dim[k - 1] = Q3dsif_From_Tree_Model_Dim(m, k);
        break;
    case 2:
        w.Dim0 = Q3dsif_From_Tree_Model_Dim(m, 1);
        break;
    case 5: {
        const int n = Node_Count(m);
        const int e = Face_Count(m);
        w.nNode = n;
        w.nElem = e;
        Copy_Nodes(m.V3.XYZ, n, w.XYZ);
        Fresh(w.Conn, 3 * e);
        const int lo = m.T3.Face.Lower();
        // The triangles are reversed as for dies, but packed three numbers each without the
        // trailing 0.
        for (int t = 1; t <= e; ++t) {
            w.Conn(3 * t - 2) = m.T3.Face(lo + 3 * t - 1);
            w.Conn(3 * t - 1) = m.T3.Face(lo + 3 * t - 2);
            w.Conn(3 * t) = m.T3.Face(lo + 3 * t - 3);
        }
        break;
    }
    case 6: {
        const int n = Node_Count(m);
        const int e = Tetra_Count(m);
        w.nNode = n;
        w.nElem = e;
        Copy_Nodes(m.V3.XYZ, n, w.XYZ);
        Fresh(w.Conn, 4 * e);
        const int lo = m.T4.Poly.Lower();
        // The first and third node change places and the fourth stays, so a tetrahedron (4, 5, 6,
        // 7) is stored as (6, 5, 4, 7). This turns its orientation round, in step with the
        // reversed triangles of kind 5.
        for (int t = 1; t <= e; ++t) {
            w.Conn(4 * t - 3) = m.T4.Poly(lo + 4 * t - 2);
            w.Conn(4 * t - 2) = m.T4.Poly(lo + 4 * t - 3);
            w.Conn(4 * t - 1) = m.T4.Poly(lo + 4 * t - 4);
            w.Conn(4 * t) = m.T4.Poly(lo + 4 * t - 1);
        }
        break;
    }
    default:
        break;
    }
    // Other kinds keep the volume 0.0 that the walk set when it met the workpiece group, and so
    // add nothing to the total in Q3DSIF_Die_Element_Counts.
    if (m.Kind == 1 || m.Kind == 2 || m.Kind == 3 || m.Kind == 5 || m.Kind == 6) w.Volume = m.Volume;
    w.Mesh_Option = m.Tag;
    w.Mesh_Size[0] = m.Local_B[1];
    w.Mesh_Size[1] = m.Local_B[2];
    Model_Frame(m, w.Frame);
    // Settings 8 and 9 are left out here; Fill_Die_Model stores them for dies as Model_Opt1 and
    // Model_Opt2.
    for (int k = 1; k <= 7; ++k) w.Ctrl[k - 1] = Model_Ctrl(m, k);
}

// Stores two meshes for one die: the contact surface in XYZ and Conn, read back from the shared
// MODL, and the body's own mesh in Model_XYZ and Model_Conn. Slave_Links later takes node heights
// from the first. The contact surface must be copied before the next die is handled, because that
// die uses MODL again.
void Fill_Die_Model(Q3DSIF_Die& d, const Model& m, std::int32_t die, std::int32_t stage, std::int32_t side) {
    d.Index = die;
    d.Stage = stage;
    d.Side = side;
    d.Die_Kind = 1;
    d.Name = m.Name;
    d.Name_Set = m.Name_Flag;
    Model_Box(m, d.Ref);

    Die_Contact_Surface(m, std::abs(Q3dsif_From_Tree_Stage_Elements(stage)));
    const int n = std::max(0, std::min(MODL.V3.nXYZ, MODL.V3.XYZ.Count() / 3));
    const int e = std::max(0, std::min(MODL.T3.nFace, MODL.T3.Face.Count() / 3));
    d.nNode = n;
    d.nElem = e;
    Copy_Nodes(MODL.V3.XYZ, n, d.XYZ);
    Copy_Triangles_Reversed(MODL.T3.Face, e, d.Conn);

    Model_Box(m, d.Model_Ref);
    d.nModel_Node = Node_Count(m);
    d.nModel_Elem = Face_Count(m);
    // These two element counts are provisional. Q3DSIF_Die_Element_Counts replaces both after the
    // walk, unless Model_Opt2 is negative or there is no volume or stage element count to work
    // from.
    d.Model_Opt1 = Model_Ctrl(m, 8);
    d.Model_Opt2 = Model_Ctrl(m, 9);
    d.Volume = m.Volume;
    Copy_Nodes(m.V3.XYZ, d.nModel_Node, d.Model_XYZ);
    Copy_Triangles_Reversed(m.T3.Face, d.nModel_Elem, d.Model_Conn);
}

void Fill_Die_Type(Q3DSIF_Die& d, const TypeDIES& t) {
    double values[5];
    // The five values are changed in a copy, because the project's record must keep what the user
    // entered.
    std::copy(t.SpringData, t.SpringData + 5, values);
    const std::int32_t code = t.TypeDIESModel;
    d.Type16_N = 0;
    switch (code) {
    case 1:
        d.Die_Kind = 16;
        break;
    case 2:
    case 3:
        d.Die_Kind = 16;
        d.Type16_N = code - 1;
        // The second value is made negative with a magnitude of at least 1: 0.3 becomes -1, while
        // 5 and -5 both become -5.
        values[1] = -std::max(std::fabs(values[1]), 1.0);
        break;
    case 4:
        d.Die_Kind = 3;
        d.Friction[4] = values[1];
        break;
    case 5:
        d.Die_Kind = -1;
        break;
    case 6:
        d.Die_Kind = 11;
        break;
    case 7:
    case 8:
        d.Die_Kind = 17;
        std::copy(t.ContactData, t.ContactData + 10, d.Type17);
        d.Type17_N1 = 0;
        d.Type17_N2 = code == 7 ? 1 : 2;
        break;
    default:
        // A code without a case of its own is used directly as the die kind.
        d.Die_Kind = code;
        break;
    }
    d.Type_Name = t.Name;
    d.Type_Name_Set = t.FromLibrary;
    std::copy(values, values + 5, d.Type16);
    // The row count is limited to the fixed size of ForceTable before the rows, counted from 0
    // there, are split into two columns counted from 1.
    const int rows = std::clamp(t.nRow, 0, TYPEDIES_ROWS_MAX);
    d.nType_Row = rows;
    Fresh(d.Type_X, rows);
    Fresh(d.Type_Y, rows);
    for (int r = 1; r <= rows; ++r) {
        d.Type_X(r) = t.ForceTable[r - 1][0];
        d.Type_Y(r) = t.ForceTable[r - 1][1];
    }
}

// A material's conductivity and heat-capacity tables as columns, at most 15 rows each.
void Material_Tables(const Material& m, std::int32_t& n1, Array_R8& x1, Array_R8& y1, std::int32_t& n2,
                     Array_R8& x2, Array_R8& y2) {
    // The clamp keeps the loops inside the record's fixed arrays. A count of zero or less gives 0
    // rows and releases the old columns, so nothing remains from a material copied earlier.
    n1 = std::clamp(m.nConductivity, 0, MATERIAL_POINTS_MAX);
    Fresh(x1, n1);
    Fresh(y1, n1);
    for (int r = 1; r <= n1; ++r) {
        x1(r) = m.ConductivityTemp[r - 1];
        y1(r) = m.Conductivity[r - 1];
    }
    n2 = std::clamp(m.nCapacity, 0, MATERIAL_POINTS_MAX);
    Fresh(x2, n2);
    Fresh(y2, n2);
    for (int r = 1; r <= n2; ++r) {
        x2(r) = m.CapacityTemp[r - 1];
        y2(r) = m.Capacity[r - 1];
    }
}

// Turns the ordinal of a tree item into its record, or nullptr when the array is empty or does not
// reach that ordinal. The walk then passes over the item and the target record stays as it was.
template <class T> const T* Record(const Typed_Array<T>& array, std::int32_t ordinal) {
    if (array.Count() < 1 || ordinal < array.Lower() || ordinal > array.Lower() + array.Count() - 1)
        return nullptr;
    return &array(ordinal);
}

const Model* Body(const Model_Array& bodies, std::int32_t n, std::int32_t ordinal) {
    // The ordinal must lie within both the project's own count and the array, since the array may
    // be longer than the number of bodies in use.
    if (ordinal < 1 || ordinal > Body_Count(bodies, n)) return nullptr;
    return &bodies(ordinal);
}

// ---------------------------------------------------------------------------------------------
// Steps after the walk

void Default_Presses() {
    for (int i = 1; i <= Q3dsif_From_Tree_Die_Count(); ++i) Die_Press_Default(SIF().Die_Data(i));
}

void Default_Frictions() {
    for (int i = 1; i <= Q3dsif_From_Tree_Die_Count(); ++i) {
        Q3DSIF_Die& d = SIF().Die_Data(i);
        // Friction_Set is cleared when the walk meets the die group, so dies still at 0 here get
        // the default. It depends on the touch size of the die's stage, and therefore on that
        // stage's element count.
        if (d.Friction_Set == 0) Die_Friction_Default(d, Q3DSIF_Touch_Size(d.Stage));
    }
}

void Symmetry_Records() {
    PM3D_SIF& sif = SIF();
    const int n = Body_Count(PRJ_SYMM, PRJ.nSYMM);
    sif.nSymm = n;
    if (n < 1) return;
    sif.Symmetry_Data.Alloc(n, 1);

    // The planes share one friction value, a tenth of the mean magnitude over the dies: two dies
    // with 0.3 and -0.5 give 0.1 * 0.4 = 0.04. Without dies it stays 0. The die frictions,
    // defaults included, must be in place first.
    double friction = 0.0;
    const int n_die = Q3dsif_From_Tree_Die_Count();
    if (n_die > 0) {
        double sum = 0.0;
        for (int i = 1; i <= n_die; ++i) sum += std::fabs(sif.Die_Data(i).Friction[0]);
        friction = 0.1 * (sum / n_die);
    }
    for (int k = 1; k <= n; ++k) {
        const Model& m = PRJ_SYMM(k);
        Q3DSIF_Symm& s = sif.Symmetry_Data(k);
        s.Index = k;
        s.Stage = 1;
        s.Side = k;
        s.Die_Kind = 1;
        s.Friction_Set = 1;
        Model_Box(m, s.Model_Ref);
        s.nModel_Node = Node_Count(m);
        Copy_Nodes(m.V3.XYZ, s.nModel_Node, s.Model_XYZ);
        s.nModel_Elem = Face_Count(m);
        Fresh(s.Model_Conn, 4 * s.nModel_Elem);
        const int lo = m.T3.Face.Lower();
        // The node order is kept here, unlike in the die copies; a 0 is added after each triangle.
        for (int t = 1; t <= s.nModel_Elem; ++t) {
            for (int c = 0; c < 3; ++c) s.Model_Conn(4 * t - 3 + c) = m.T3.Face(lo + 3 * t - 3 + c);
            s.Model_Conn(4 * t) = 0;
        }
        s.Friction[0] = friction;
        s.Friction[1] = 0.0;
        s.Friction[2] = 0.0;
        s.Friction[3] = DIE_FRICTION_LIMIT_4;
        s.Friction[4] = DIE_FRICTION_LIMIT_5;
        // The plane gets a press table of one zero-filled row. As long as its second column stays
        // at zero, Q3DSIF_Fix_Up counts the plane as not moving and sets its reference values,
        // including the box copied above, to 0.0.
        for (int c = 0; c < PRESS_COLUMNS; ++c) Fresh(s.Press_Col[c], 1);
        s.Press_Kind = 1;
        s.nPress_Row = 1;
    }
}

// Sets Current_Plane from the first active triangle of the body with a usable normal.
bool Find_Symmetry_Plane(const Model& m) {
    const int faces = Face_Count(m);
    const int nodes = Node_Count(m);
    // The normals are read three per face in the loop, so a body whose normal list is too short is
    // refused as a whole.
    if (m.T3.Norm.Count() < 3 * faces) return false;
    for (int t = 1; t <= faces; ++t) {
        // A negative type marks a face as inactive. A face beyond the end of the type list counts
        // as active.
        if (m.T3.Type.Count() >= t && m.T3.Type(m.T3.Type.Lower() + t - 1) < 0) continue;
        const std::int32_t a = m.T3.Face(m.T3.Face.Lower() + 3 * t - 3);
        if (a < 1 || a > nodes) continue;
        // The plane goes through the face's first node. Current_Plane is overwritten even when the
        // normal then proves too small and the search goes on, so its content is meaningful only
        // after a true result.
        Plane_Set(m.T3.Norm.At(m.T3.Norm.Lower() + 3 * t - 3), m.V3.XYZ.At(m.V3.XYZ.Lower() + 3 * a - 3),
                  Current_Plane);
        const double* n = Current_Plane.Normal;
        if (std::max({std::fabs(n[0]), std::fabs(n[1]), std::fabs(n[2])}) > EPS_R8) return true;
    }
    return false;
}

// Slave-motion links: model references become die numbers (die i first) and the direction follows
// the heights of the two linked nodes in the contact surfaces.
void Slave_Links() {
    // Works in two passes, because a link may name a die with a higher number and the second pass
    // looks its nodes up by die number. The first pass therefore converts the model references of
    // the linked dies (Press_Kind 102) beforehand.
    Array_I4 upper;
    Array_I4 lower;
    Q3DSIF_Stage_Die_Tables(upper, lower);
    const int n_die = Q3dsif_From_Tree_Die_Count();
    PM3D_SIF& sif = SIF();
    for (int i = 1; i <= n_die; ++i) {
        Q3DSIF_Die& d = sif.Die_Data(i);
        if (d.Press_Kind != 102) continue;
        PRJ_Slave_Link_To_Dies(d, i, upper, lower);
    }

    // y of a node of a die's contact surface; false when the die or the node is not held.
    auto node_y = [&](std::int32_t die, std::int32_t node, double& y) {
        if (die < 1 || die > n_die) return false;
        const Q3DSIF_Die& d = sif.Die_Data(die);
        if (node < 1 || node > std::min(d.nNode, d.XYZ.Count() / 3)) return false;
        // Coordinates lie as x, y, z per node. With a list starting at 1, node 2 occupies places 4
        // to 6 and its y is at 1 + 3 * 2 - 2 = 5.
        y = d.XYZ(d.XYZ.Lower() + 3 * node - 2);
        return true;
    };
    for (int i = 1; i <= n_die; ++i) {
        Q3DSIF_Die& d = sif.Die_Data(i);
        if (d.Press_Kind != 102) continue;
        double y1 = 0.0;
        double y2 = 0.0;
        // A link needs a die and a node at both ends. If one of the four numbers is 0 or names
        // something not held, the direction becomes 0.
        if (d.Press_D_First == 0 || d.Press_D_Int[0] == 0 || d.Press_D_Int[1] == 0 || d.Press_D_Int[2] == 0 ||
            !node_y(d.Press_D_First, d.Press_D_Int[0], y1) ||
            !node_y(d.Press_D_Int[1], d.Press_D_Int[2], y2)) {
            d.Press_D_Index = 0;
            continue;
        }
        // Heights 12 and 3 give -1, heights 3 and 12 give 1, and equal heights also give 1.
        d.Press_D_Index = y1 > y2 ? -1 : 1;
    }
}

} // namespace

// Adds to the counters it is given, so the caller sets them to 0 first. Workpieces count in the
// first stage alone, dies in every stage: two stages with one workpiece and two dies each give 1
// workpiece and 4 dies. dies_in_stage restarts at each stage and ends with the figure of the last
// one.
void Q3DSIF_Tree_Count(std::int32_t entry, std::int32_t& workpieces, std::int32_t& dies, std::int32_t& stage,
                       std::int32_t& dies_in_stage) {
    PRJ_Tree_Walk_Below(PRJ.Tree_Item, entry, [&](std::int32_t, std::int32_t kind, std::int32_t) {
        if (kind == PRJ_ITEM_STAGE) {
            ++stage;
            dies_in_stage = 0;
        } else if (kind == 10 || kind == 11) {
            if (stage == 1) ++workpieces;
        } else if (kind >= 12 && kind <= 15) {
            ++dies;
            ++dies_in_stage;
        }
    });
}

// Must number workpieces and dies exactly as Q3DSIF_Tree_Count does, since the lists were
// allocated from its result; a change to the kinds counted there belongs here too. A group item
// opens a record and clears part of it, and the items below that group then fill it. The counters
// must start at 0.
void Q3DSIF_Tree_Fill(std::int32_t entry, std::int32_t& workpieces, std::int32_t& dies, std::int32_t& stage,
                      std::int32_t& side) {
    PM3D_SIF& sif = SIF();
    PRJ_Tree_Groups groups(PRJ.Tree_Item, entry);
    PRJ_Tree_Walk_Below(PRJ.Tree_Item, entry, [&](std::int32_t e, std::int32_t kind, std::int32_t o) {
        // The group tracker is told of the entry before it is asked whether the entry lies in a
        // workpiece or die group.
        groups.Meet(e, kind);
        const bool have_workpiece =
            workpieces >= 1 && workpieces <= sif.Workpiece_Data.Count() && groups.In_Workpiece(e);
        const bool have_die = dies >= 1 && dies <= Q3dsif_From_Tree_Die_Count() && groups.In_Die(e);
        if (kind == PRJ_ITEM_STAGE) {
            ++stage;
            side = 0;
        } else if (kind == 10 || kind == 11) {
            // Workpiece groups of later stages open no record, which matches the count.
            if (stage != 1) return;
            ++workpieces;
            // The counter has already moved on, so the items below a group without a record fail
            // the have_workpiece test instead of writing into the previous workpiece.
            if (workpieces > sif.Workpiece_Data.Count()) return;
            Q3DSIF_Workpiece& w = sif.Workpiece_Data(workpieces);
            w.nNode = 0;
            w.nElem = 0;
            w.Volume = 0.0;
            if (sif.nWorkpiece == 1) {
                sif.Workpiece_Kind = 0;
                sif.Workpiece_Subkind = 0;
            }
        } else if (kind >= 12 && kind <= 15) {
            ++dies;
            // Kinds 12 and 13 are Side 1, kinds 14 and 15 Side 2. This stands for a die without a
            // shape item; a shape item sets the side again from its own kind.
            side = kind <= 13 ? 1 : 2;
            if (dies > Q3dsif_From_Tree_Die_Count()) return;
            Q3DSIF_Die& d = sif.Die_Data(dies);
            d.Index = dies;
            d.Stage = stage;
            d.Side = side;
            d.Die_Kind = 1;
            d.Friction_Set = 0;
            d.nModel_Node = 0;
            d.nModel_Elem = 0;
            d.Model_Opt1 = 0;
            d.Model_Opt2 = 0;
            d.Volume = 0.0;
        } else if (kind >= 30 && kind <= 33) {
            if (stage != 1 || !have_workpiece) return;
            if (const Model* m = Body(PRJ_WPCS, PRJ.nWPCS, o))
                Fill_Workpiece(sif.Workpiece_Data(workpieces), *m);
        } else if (kind >= 34 && kind <= 41) {
            // The side also picks the array that the ordinal refers to: ordinal 2 of kind 36 is
            // the second entry of PRJ_UDIE, ordinal 2 of kind 39 the second of PRJ_LDIE.
            side = kind <= 37 ? 1 : 2;
            const Model* m = side == 1 ? Body(PRJ_UDIE, PRJ.nUDIE, o) : Body(PRJ_LDIE, PRJ.nLDIE, o);
            if (have_die && m != nullptr) Fill_Die_Model(sif.Die_Data(dies), *m, dies, stage, side);
        } else if (kind == 50 || kind == 51) {
            // These tables belong to the whole part, not to one workpiece. Neither stage nor group
            // is tested, so with several such items the last one met remains.
            if (const Material* m = Record(PRJ.Material, o))
                Material_Tables(*m, sif.nMat_Table1, sif.Mat_Table1_X, sif.Mat_Table1_Y, sif.nMat_Table2,
                                sif.Mat_Table2_X, sif.Mat_Table2_Y);
        } else if (!have_die) {
            return; // a condition item outside the die groups has no die to fill
        } else if (kind == 52 || kind == 53) {
            const Material* m = Record(PRJ.Material, o);
            if (m == nullptr) return;
            Q3DSIF_Die& d = sif.Die_Data(dies);
            d.Material_Name = m->Name;
            d.Material_Name_Set = m->FromLibrary;
            // Places 1 to 3 come from the material; place 0 is the initial temperature, filled by
            // the heat item.
            d.Material[1] = m->YoungsModulus;
            d.Material[2] = m->PoissonsRatio;
            d.Material[3] = m->ThermalExpansion;
            Material_Tables(*m, d.nMat_Row1, d.Mat1_X, d.Mat1_Y, d.nMat_Row2, d.Mat2_X, d.Mat2_Y);
        } else if (kind >= PRJ_ITEM_PRESS && kind <= PRJ_ITEM_PRESS_LAST) {
            if (const Press* p = Record(PRJ.Press, o)) Die_Press_From_Record(sif.Die_Data(dies), *p);
        } else if (kind >= PRJ_ITEM_FRICTION && kind <= PRJ_ITEM_FRICTION_LAST) {
            if (const Friction* f = Record(PRJ.Friction, o)) Die_Friction_From_Record(sif.Die_Data(dies), *f);
        } else if (kind == PRJ_ITEM_HEATDIES) {
            const HeatDIES* h = Record(PRJ.HeatDIES, o);
            if (h == nullptr) return;
            Q3DSIF_Die& d = sif.Die_Data(dies);
            d.Material[0] = h->InitialTemp;
            d.Heat_Name = h->Name;
            d.Heat_Name_Set = h->FromLibrary;
            d.Heat_Int = 1;
            d.Heat_Value = h->ContactCoefficient;
        } else if (kind >= PRJ_ITEM_TYPEDIES && kind <= PRJ_ITEM_TYPEDIES_LAST) {
            if (const TypeDIES* t = Record(PRJ.TypeDIES, o)) Fill_Die_Type(sif.Die_Data(dies), *t);
        }
    });
}

double Q3DSIF_Touch_Size(std::int32_t stage) {
    // Stage 0 has no touch size. A negative stage number is looked up by its magnitude.
    if (stage == 0) return 0.0;
    return PRJ_Default_Touch_Size(Q3dsif_From_Tree_Stage_Elements(std::abs(stage)));
}

// Replaces the mesh of a symmetry plane by a rectangle of two triangles that spans the projected
// range of the bodies with a margin. Symmetry_Records must have run before, as its records are
// changed in place. Without a workpiece, or for a plane whose mesh yields no usable normal, the
// copied mesh stays.
void Q3DSIF_Symm_Rectangles() {
    PM3D_SIF& sif = SIF();
    const int n_symm = std::min(Body_Count(PRJ_SYMM, PRJ.nSYMM), sif.Symmetry_Data.Count());
    if (Body_Count(PRJ_WPCS, PRJ.nWPCS) < 1 || n_symm < 1) return;
    for (int k = 1; k <= n_symm; ++k) {
        const Model& m = PRJ_SYMM(k);
        if (Node_Count(m) < 3 || Face_Count(m) < 1) continue;
        if (!Find_Symmetry_Plane(m)) continue;

        // The limits start inverted, so that the first box projected onto the plane can set both
        // ends.
        double u_min = HUGE_R8;
        double u_max = -HUGE_R8;
        double v_min = HUGE_R8;
        double v_max = -HUGE_R8;
        const Model_Array* arrays[3] = {&PRJ_WPCS, &PRJ_UDIE, &PRJ_LDIE};
        const std::int32_t counts[3] = {PRJ.nWPCS, PRJ.nUDIE, PRJ.nLDIE};
        for (int a = 0; a < 3; ++a) {
            for (int i = 1; i <= Body_Count(*arrays[a], counts[a]); ++i)
                Plane_Range_Box((*arrays[a])(i).Range, u_min, u_max, v_min, v_max);
        }
        // The range is doubled about its centre: u from 0 to 10 has centre 5 and width 10 and
        // becomes -5 to 15.
        const double cu = 0.5 * (u_min + u_max);
        const double wu = u_max - u_min;
        const double cv = 0.5 * (v_min + v_max);
        const double wv = v_max - v_min;
        u_min = cu - wu;
        u_max = cu + wu;
        v_min = cv - wv;
        v_max = cv + wv;

        Q3DSIF_Symm& s = sif.Symmetry_Data(k);
        s.nModel_Node = 4;
        Fresh(s.Model_XYZ, 12);
        // The corners go round the rectangle in order, three coordinates each from places 1, 4, 7
        // and 10. The triangles (1, 2, 3) and (1, 3, 4) below rely on this order to share the
        // diagonal from 1 to 3.
        Plane_From_UV(u_min, v_min, Current_Plane, s.Model_XYZ.At(1));
        Plane_From_UV(u_max, v_min, Current_Plane, s.Model_XYZ.At(4));
        Plane_From_UV(u_max, v_max, Current_Plane, s.Model_XYZ.At(7));
        Plane_From_UV(u_min, v_max, Current_Plane, s.Model_XYZ.At(10));
        s.nModel_Elem = 2;
        Fresh(s.Model_Conn, 8);
        const std::int32_t conn[8] = {1, 2, 3, 0, 1, 3, 4, 0};
        for (int i = 1; i <= 8; ++i) s.Model_Conn(i) = conn[i - 1];
    }
}

void Q3DSIF_Stage_Die_Tables(Array_I4& upper, Array_I4& lower) {
    // The tables have 20 places per stage, so 3 stages give 60. Without stages both stay released,
    // and Q3DSIF_From_Tree then does not call Slave_Links.
    const int size = std::max(0, 20 * PM3D.SCF.nStage);
    Fresh(upper, size);
    Fresh(lower, size);
    std::int32_t count = 0;
    PRJ_Count_Stage_Dies(1, count, upper, lower);
}

void Q3DSIF_Solver_By_Symmetry() {
    SCF& r = PM3D.SCF;
    // A solver setting of 0 or more is kept. A negative one is chosen anew from the number of
    // planes: none gives -5, one -3, two or more -1.
    if (r.Solver >= 0) return;
    const int n = Body_Count(PRJ_SYMM, PRJ.nSYMM);
    r.Solver = n == 0 ? -5 : (n == 1 ? -3 : -1);
}

void Q3DSIF_Die_Element_Counts() {
    PM3D_SIF& sif = SIF();
    // Volumes by their magnitude, as the touch size counts them.
    double v = 0.0;
    for (int i = 1; i <= sif.Workpiece_Data.Count(); ++i) v += std::fabs(sif.Workpiece_Data(i).Volume);
    // The total is a divisor below, so without workpiece volume the dies keep the counts from
    // their own settings.
    if (v < EPS_R8) return;
    const int n_die = Q3dsif_From_Tree_Die_Count();
    for (int s = 1; s <= PM3D.SCF.nStage; ++s) {
        const double n = std::fabs(static_cast<double>(Q3dsif_From_Tree_Stage_Elements(s)));
        if (n <= 0.0) continue;
        for (int i = 1; i <= n_die; ++i) {
            Q3DSIF_Die& d = sif.Die_Data(i);
            const double a = std::fabs(d.Volume);
            // A negative Model_Opt2 is left as set, and a die without volume gives no ratio to
            // work from.
            if (d.Stage != s || d.Model_Opt2 < 0 || a < EPS_R8) continue;
            // Rounded to the nearest integer, halves away from zero, and limited before it becomes one.
            const double f = std::clamp(std::round(n * a / v), 1000.0, 100000.0);
            d.Model_Opt2 = static_cast<std::int32_t>(f);
            // Derived from the limited value: a stage of 20000 elements and a die with half the
            // workpiece volume give 10000 and 2000. The limits match, as 1000 / 5 = 200 and 100000
            // / 5 = 20000.
            d.Model_Opt1 = std::clamp(d.Model_Opt2 / 5, 200, 20000);
        }
    }
}

void Q3DSIF_From_Tree() {
    Q3DSIF_Free_Stages();
    PRJ_Info_Copy(PRJ.Info, PRJ_Scratch.Info);
    PM3D_SIF& sif = SIF();
    sif.Problem = std::clamp(PRJ_Scratch.Info.Problem, 1, 2);
    sif.Symmetry_Count = Body_Count(PRJ_SYMM, PRJ.nSYMM);
    sif.nWorkpiece = 0;

    std::int32_t workpieces = 0;
    std::int32_t dies = 0;
    std::int32_t stage = 0;
    std::int32_t dies_in_stage = 0;
    Q3DSIF_Tree_Count(1, workpieces, dies, stage, dies_in_stage);

    sif.nWorkpiece = workpieces;
    if (workpieces > 1) {
        // Several workpieces are coded by their number, for example 3 give 10300. For a single
        // one, Fill_Workpiece puts in the kind of its body.
        sif.Workpiece_Kind = 10000 + 100 * workpieces;
        sif.Workpiece_Subkind = 0;
    } else {
        sif.Workpiece_Kind = 0;
        sif.Workpiece_Subkind = 0;
    }
    // The sign carries the simulation type along with the count, so readers of nDie must take its
    // magnitude.
    sif.nDie = PRJ.Info.Simulation == 3 ? -dies : dies;
    if (workpieces != 0) sif.Workpiece_Data.Alloc(workpieces, 1);
    if (dies >= 1) sif.Die_Data.Alloc(dies, 1);

    // The second walk numbers the records from 1 again, so the counters left by the first must be
    // cleared.
    workpieces = 0;
    dies = 0;
    stage = 0;
    std::int32_t side = 0;
    Q3DSIF_Tree_Fill(1, workpieces, dies, stage, side);

    // The contact surface of the last die is still in MODL; it has been copied into the die's
    // record and is dropped here.
    MODL_Clear(MODL);
    Default_Presses();
    Default_Frictions();
    // Follows the friction defaults, because the planes' friction is the mean over the dies, and
    // comes before the rectangles, which overwrite the records allocated here.
    Symmetry_Records();
    Q3DSIF_Symm_Rectangles();
    Check_Stroke_Control_3D();
    Q3DSIF_Fix_Up();
    if (PM3D.SCF.nStage >= 1) Slave_Links();
    Die_Node_Remap(1);
    Q3DSIF_Solver_By_Symmetry();
    // Runs after the walk because it needs the volumes of the workpieces and dies together.
    Q3DSIF_Die_Element_Counts();
}

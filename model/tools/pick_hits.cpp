/*
 * Turns the raw hit records in Pick.Buffer into a body and a node, or in one routine a body and a
 * face. Each Pick_Hit routine pairs a Member entry (window kind, object code, gate) with one array
 * of PRJ, WSP, PRE, PST or CUT, and Member_Pick checks, scans, compares depths and resolves the
 * entity. The caller hands the same `nearest` to a series of routines, so it must start at least
 * as large as the largest recorded depth, and the call order decides ties. The body, node and face
 * outputs are written only when a pick is delivered.
 */
#include "model/tools/pick_hits.h"

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/stroke_node_hits.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The values are the object-code offsets in hundreds: Nearest_Record computes the group as (code -
// node_code) / 100, so renumbering them breaks the scan.
enum Group { NODE_GROUP = 0, EDGE_GROUP = 1, FACE_GROUP = 2 };
enum Pick_Hits_Slot { SLOT_WORKPIECE, SLOT_UPPER_DIE, SLOT_LOWER_DIE };

// Extra conditions of the post display a member needs before it looks at any hit.
enum class Gate {
    None,
    Sections,
    Not_Die_Temperature,
    Die_Values,
    Sections_Not_Die_Temperature,
    Sections_Die_Values
};

// Variable codes the read-out gates look at.
constexpr int VARIABLE_DIE_TEMPERATURE = 81;
constexpr int VARIABLE_DIE_VALUES = 82;

bool Section_View_On() { return Model_Word_Low(PST.Cut_Word) == 1; }
// The sign of the variable code is dropped, so -81 and 81 pass and fail the same gates.
int Shown_Variable() { return std::abs(static_cast<int>(Model_Word_Low(PST.Variable))); }

// For the read-out members, code 81 opens only the dies, 82 opens workpieces and dies, and other
// codes open only the workpieces; the section variants also need the section view on. A closed
// gate ends the member before it reads a hit, so the shared depth stays as it was.
bool Gate_Open(Gate g) {
    const int v = Shown_Variable();
    const bool die_values = v == VARIABLE_DIE_TEMPERATURE || v == VARIABLE_DIE_VALUES;
    switch (g) {
    case Gate::None:
        return true;
    case Gate::Sections:
        return Section_View_On();
    case Gate::Not_Die_Temperature:
        return v != VARIABLE_DIE_TEMPERATURE;
    case Gate::Die_Values:
        return die_values;
    case Gate::Sections_Not_Die_Temperature:
        return Section_View_On() && v != VARIABLE_DIE_TEMPERATURE;
    case Gate::Sections_Die_Values:
        return Section_View_On() && die_values;
    }
    // Reached only for a value outside the enumeration; the gate then stays closed.
    return false;
}

// Window ids count from 1. Both nMDI and the upper bound of the table limit the id, because
// callers index MDI_Table with it right after this test.
bool Window_Valid(std::int32_t window) {
    return window >= 1 && window <= MDI.nMDI && window <= MDI.MDI_Table.Upper();
}

// ---- The entities of a body Model and of a section record, alike ----

int Pick_Hits_Node_Count(const Model& m) {
    // The stated count holds only as far as the coordinate array reaches, and a negative count
    // gives 0. A section stating 10 nodes but holding 24 values has min(10, 24 / 3) = 8 usable
    // nodes.
    return std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / MODEL_XYZ_STRIDE));
}
int Pick_Hits_Node_Count(const CUT_Section& s) {
    return std::max(0, std::min(s.V3.nXYZ, s.V3.XYZ.Count() / 3));
}
const Array_R8& Node_List(const Model& m) { return m.V3.XYZ; }
const Array_R8& Node_List(const CUT_Section& s) { return s.V3.XYZ; }
// An edge takes two node numbers, and an incomplete pair at the end is dropped: 7 values give 3
// edges.
int Edge_Count(const Model& m) { return std::max(0, std::min(m.E2.nEdge, m.E2.Edge.Count() / 2)); }
int Edge_Count(const CUT_Section& s) { return std::max(0, std::min(s.E2.nEdge, s.E2.Edge.Count() / 2)); }
const Array_I4& Edge_List(const Model& m) { return m.E2.Edge; }
const Array_I4& Edge_List(const CUT_Section& s) { return s.E2.Edge; }

// The corner nodes of face f, triangles first and quadrilaterals after them; the corner count, 0
// when there is no such face.
int Face_Corners(const Model& m, std::int32_t f, std::int32_t corners[4]) {
    return Model_Face_Corners(m, f, corners);
}
// Only triangles are read from a section, so corners[3] stays unset and callers must go by the
// returned count.
int Face_Corners(const CUT_Section& s, std::int32_t f, std::int32_t corners[4]) {
    const int n = std::max(0, std::min(s.T3.nFace, s.T3.Node.Count() / 3));
    if (f < 1 || f > n) return 0;
    // Entries count from 1, three to a face: face 4 reads entries 10, 11 and 12.
    for (int k = 0; k < 3; ++k) corners[k] = s.T3.Node(3 * f - 2 + k);
    return 3;
}

// The node must already lie within 1 to Pick_Hits_Node_Count, which Entity_Nodes establishes
// before a node gets here. Node 5 reads entries 13, 14 and 15.
template <class Body> void Node_Point(const Body& b, std::int32_t node, double p[3]) {
    const Array_R8& xyz = Node_List(b);
    for (int k = 0; k < 3; ++k) p[k] = xyz(3 * node - 2 + k);
}

// The nodes that entity e of the group stands for (1 for a node, 2 for an edge, 3 or 4 for a face),
// every one a node of the body; 0 when the entity does not exist or names a node outside the body.
template <class Body> int Entity_Nodes(const Body& b, int group, std::int32_t e, std::int32_t nodes[4]) {
    int n = 0;
    switch (group) {
    case NODE_GROUP:
        // The number is taken as it comes; the limit test at the end of the function rejects one
        // outside the body.
        nodes[0] = e;
        n = 1;
        break;
    case EDGE_GROUP:
        if (e < 1 || e > Edge_Count(b)) return 0;
        // Edge 5 owns entries 9 and 10.
        nodes[0] = Edge_List(b)(2 * e - 1);
        nodes[1] = Edge_List(b)(2 * e);
        n = 2;
        break;
    default:
        n = Face_Corners(b, e, nodes);
        break;
    }
    // One node out of range rejects the whole entity, so the coordinate reads that follow stay
    // inside the array.
    const int limit = Pick_Hits_Node_Count(b);
    for (int k = 0; k < n; ++k)
        if (nodes[k] < 1 || nodes[k] > limit) return 0;
    return n;
}

// Distance in pixels from node `node` to the press position.
template <class Body> double Press_Distance(std::int32_t window, const Body& b, std::int32_t node) {
    double p[3], px = 0, py = 0;
    Node_Point(b, node, p);
    // Member_Pick has checked the window before a node is measured, so px and py are set here and
    // the result needs no test.
    Pick_Node_Pixel(window, p, px, py);
    const double a[2] = {px, py};
    const double press[2] = {static_cast<double>(Mouse_Drag.P0[0]), static_cast<double>(Mouse_Drag.P0[1])};
    double d = 0;
    Vec_Dist_R8(a, press, d, 2);
    return d;
}

// The node of the entity nearest to the press position, the first of equal ones.
template <class Body>
std::int32_t Pick_Hits_Nearest_Node(std::int32_t window, const Body& b, const std::int32_t nodes[4], int n) {
    // A node hit is its own answer, so nothing is projected.
    if (n == 1) return nodes[0];
    std::int32_t best = nodes[0];
    double best_d = Press_Distance(window, b, best);
    for (int k = 1; k < n; ++k) {
        const double d = Press_Distance(window, b, nodes[k]);
        if (d < best_d) best_d = d, best = nodes[k];
    }
    return best;
}

// ---- The walk of the hit records ----

struct Candidate {
    int Group = 0;
    std::int64_t Body = 0;   // as the record names it, checked before use
    std::int64_t Entity = 0; // likewise
    // 64 bits wide, because the buffer holds unsigned 32-bit words: a depth above 2147483647 stays
    // positive and compares correctly with the shared depth.
    std::int64_t Depth = 0;
};

// The record of least depth (first of equal ones) whose object code is one of the three codes from
// `node_code` on (100 apart). Whether it names an existing entity is checked afterwards, against the
// shared depth.
bool Nearest_Record(std::int32_t node_code, int first_group, Candidate& c) {
    if (Pick.nHit <= 0) return false;
    const Typed_Array<std::uint32_t>& buf = Pick.Buffer;
    // Last index that may be read: the end of the array or of its filled part, whichever comes
    // first. With Lower() 1 and nBuffer 12 it is at most 12.
    const std::int64_t end =
        std::min<std::int64_t>(buf.Upper(), std::int64_t{buf.Lower()} + Pick.nBuffer - 1);
    bool found = false;
    std::int64_t i = buf.Lower();
    // A record starts with three words, as OpenGL selection writes them: the number of names, the
    // least depth and the greatest depth. The loop stops when these no longer fit, even if nHit
    // promises more records.
    for (std::int32_t h = 0; h < Pick.nHit && i + 2 <= end; ++h) {
        const std::int64_t names = buf(static_cast<int>(i));
        if (i + 2 + names > end) break; // a record cut off by the end of the buffer
        // Records with another number of names are stepped over and do not end the walk. The reads
        // up to i + 5 below rely on PICK_NAMES being at least 3.
        if (names == PICK_NAMES) {
            const std::int64_t code = buf(static_cast<int>(i + 3));
            // With a node code of 1000, code 1200 gives group 2, a face, while 1150 gives 1 but is
            // refused for its remainder of 50. The test code >= node_code is needed as well:
            // integer division rounds toward zero, so 950 would otherwise come out as group 0.
            const std::int64_t group = (code - node_code) / 100;
            if (code >= node_code && (code - node_code) % 100 == 0 && group >= first_group &&
                group <= FACE_GROUP) {
                const std::int64_t depth = buf(static_cast<int>(i + 1));
                // The strict comparison keeps the earlier of two records with the same depth.
                if (!found || depth < c.Depth) {
                    c = {static_cast<int>(group), buf(static_cast<int>(i + 4)), buf(static_cast<int>(i + 5)),
                         depth};
                    found = true;
                }
            }
        }
        // Steps over the three leading words and the names: a record with 3 names at index 1 fills
        // 1 to 6, and the next starts at 7.
        i += 3 + names;
    }
    return found;
}

// ---- The members ----

struct Model_Source {
    const Model_Array* Array;
    const std::int32_t* Count;
    // Bodies count from 1. The number comes from a hit record and may be stale or out of range, so
    // it is held against both the stated count and the real array size; the caller must test for
    // nullptr.
    const Model* At(std::int32_t k) const {
        if (k < 1 || k > *Count || k > Array->Count()) return nullptr;
        return &(*Array)(k);
    }
};

// Offers the same At as Model_Source, which is all Member_Pick needs to serve bodies and sections
// with one template.
struct Section_Source {
    const CUT_Section_Array* Array;
    const std::int32_t* Count;
    const CUT_Section* At(std::int32_t k) const {
        if (k < 1 || k > *Count || k > Array->Count()) return nullptr;
        return &(*Array)(k);
    }
};

// The fixed settings of one hit routine. Own selects which of the three body words receives the
// picked body, and Source is packed into those words by Body_Word.
struct Member {
    std::int32_t Kind;      // window kind served
    std::int32_t Node_Code; // object code of the array's nodes; edges and faces 100 and 200 above
    Pick_Hits_Slot Own;
    std::int32_t Source;
    Gate Check;
};

// A delivered pick before it is written out: the body and the node.
struct Pick_Hits_Picked {
    std::int32_t Body = 0;
    std::int32_t Node = 0;
};

// Steps common to every member: the window and gate checks, the nearest record against the shared
// depth, and the node it resolves to. A nearer record takes the shared depth even where it names no
// entity that exists (a body outside the array, an entity outside the body, a face of a body without
// faces): it then delivers nothing, and the farther records of the routines after it lose to it.
// `extra` may refuse a body (the stroke members' 2-D rule).
template <class Source, class Extra>
bool Member_Pick(const Member& m, const Source& src, std::int32_t window, std::int64_t& nearest, Extra extra,
                 Pick_Hits_Picked& out) {
    // The window must be proved valid first, since the second operand indexes the table with it.
    if (!Window_Valid(window) || MDI.MDI_Table(window).Kind != m.Kind) return false;
    if (!Gate_Open(m.Check) || Pick.nHit <= 0) return false;
    Candidate c;
    // A body or entity number of 0 is refused before the shared depth is touched, so such a record
    // does not block the routines that follow.
    if (!Nearest_Record(m.Node_Code, NODE_GROUP, c) || c.Body == 0 || c.Entity == 0) return false;
    // Equal depth passes, so the routine called later wins a tie: with nearest at 500, a record at
    // 500 is taken and one at 501 is not.
    if (c.Depth > nearest) return false;
    nearest = c.Depth;
    // The range test has to come before the casts, which would otherwise turn a large number into
    // a different, possibly valid one.
    if (c.Body > 0xFFFF || c.Entity > std::numeric_limits<std::int32_t>::max()) return false;
    const auto body = static_cast<std::int32_t>(c.Body);
    const auto entity = static_cast<std::int32_t>(c.Entity);
    const auto* b = src.At(body);
    // The null test stands first because `extra` receives the body by reference.
    if (b == nullptr || !extra(*b)) return false;
    std::int32_t nodes[4];
    const int n = Entity_Nodes(*b, c.Group, entity, nodes);
    if (n == 0) return false;
    out = {body, Pick_Hits_Nearest_Node(window, *b, nodes, n)};
    return true;
}

// Runs Member_Pick with no extra condition and spreads the result over the three body words. When
// nothing is delivered only `found` is written, so the words and node of an earlier, farther pick
// survive in the caller's variables.
template <class Source>
void Run_Member(const Member& m, const Source& src, std::int32_t window, std::int64_t& nearest,
                std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                std::int32_t& found) {
    found = 0;
    Pick_Hits_Picked p;
    const auto any_body = [](const auto&) { return true; };
    if (!Member_Pick(m, src, window, nearest, any_body, p)) return;
    // The two words that do not name the body are not plain zeros: they are built by Body_Word
    // from body 0 and the same source.
    const std::int32_t empty = Body_Word(0, m.Source), own = Body_Word(p.Body, m.Source);
    workpiece = m.Own == SLOT_WORKPIECE ? own : empty;
    upper_die = m.Own == SLOT_UPPER_DIE ? own : empty;
    lower_die = m.Own == SLOT_LOWER_DIE ? own : empty;
    node = p.Node;
    found = 1;
}

// The returned source keeps the addresses of the array and its count, so both must outlive it. The
// callers pass fields of the global records; a temporary count would leave a dangling pointer.
Model_Source Bodies(const Model_Array& a, const std::int32_t& n) { return {&a, &n}; }
Section_Source Sections(const CUT_Section_Array& a, const std::int32_t& n) { return {&a, &n}; }

// Profile points of a die (its Line group), for the 2-D stroke nodes.
int Profile_Points(const Model& m) {
    return std::max(0, std::min(m.Line.nLine, m.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE));
}

// The profile point nearest in x and y to node `node`, the last of equal ones.
std::int32_t Nearest_Profile_Point(const Model& m, std::int32_t node) {
    double p[3];
    Node_Point(m, node, p);
    // If the die has no profile points the loop never runs and 0 comes back; Run_Stroke refuses
    // such a die beforehand.
    double best = HUGE_R8;
    std::int32_t at = 0;
    for (int i = 1, n = Profile_Points(m); i <= n; ++i) {
        const double q[2] = {m.Line.Line_Val(MODEL_LINE_VAL_STRIDE * i - 2),
                             m.Line.Line_Val(MODEL_LINE_VAL_STRIDE * i - 1)};
        double d = 0;
        Vec_Dist_R8(p, q, d, 2);
        // With <= a later point at the same distance replaces the earlier one, unlike
        // Pick_Hits_Nearest_Node, where the first stays.
        if (d <= best) best = d, at = i;
    }
    return at;
}

// Delivers a signed die number in place of body words: the sign is 1 for upper and -1 for lower
// dies, so lower die 2 comes out as -2. In a 2-D project `node` is the number of a profile point,
// otherwise a mesh node.
void Run_Stroke(const Member& m, const Model_Source& src, std::int32_t sign, std::int32_t window,
                std::int64_t& nearest, std::int32_t& die, std::int32_t& node, std::int32_t& found) {
    found = 0;
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    Pick_Hits_Picked p;
    // In 2-D a die without profile points is refused, since there would be no point number to
    // return. The refusal comes after the shared depth was taken, so farther hits lose all the
    // same.
    auto profile = [two_d](const Model& b) { return !two_d || Profile_Points(b) > 0; };
    if (!Member_Pick(m, src, window, nearest, profile, p)) return;
    die = sign * p.Body;
    // At cannot return nullptr here, because Member_Pick has just resolved the same body.
    node = two_d ? Nearest_Profile_Point(*src.At(p.Body), p.Node) : p.Node;
    found = 1;
}

constexpr std::int32_t PRJ_KIND = MDI_KIND_PROJECT;
constexpr std::int32_t WSP_KIND = MDI_KIND_WORKSPACE;
constexpr std::int32_t PRE_KIND = MDI_KIND_PREPROCESSING;
constexpr std::int32_t PST_KIND = MDI_KIND_POSTPROCESSING;
constexpr std::int32_t BODY = PICK_SOURCE_BODY;
constexpr std::int32_t SECTION = PICK_SOURCE_SECTION;
// Node code of the workspace models (their faces are PICK_WORKSPACE_FACES).
constexpr std::int32_t WSP_PICK_NODES = PICK_WORKSPACE_FACES - 200;

} // namespace

// Projects a model point to pixels measured from the first corner of the view box. For an invalid
// window it returns false and leaves px and py unchanged.
bool Pick_Node_Pixel(std::int32_t window, const double p[3], double& px, double& py) {
    if (!Window_Valid(window)) return false;
    const Window_View& view = MDI.MDI_Table(window);
    const double row[4] = {p[0], p[1], p[2], 1.0};
    double q[4];
    // The point is a row vector multiplied from the left (1 x 4 by 4 x 4), so the view matrix must
    // carry its translation in the last row.
    Mat_Mul(row, view.View_Matrix, q, 1, 4, 4);
    // Orthographic: the view box maps linearly onto the viewport, no division by w.
    const double* box = view.View_Box;
    const double w = box[2] - box[0], h = box[3] - box[1];
    // With a box from 0 to 20, a viewport width of 800 and q[0] = 5, px is 5 / 20 * 800 = 200. A
    // box without width or height gives 0 and avoids a division by zero.
    px = w != 0 ? (q[0] - box[0]) / w * view.Viewport[2] : 0.0;
    py = h != 0 ? (q[1] - box[1]) / h * view.Viewport[3] : 0.0;
    return true;
}

// This routine and its siblings below differ only in their table entry and array. Within a family
// the second argument of Pick_Object_Code is 0 for workpieces, 3 for upper dies and 6 for lower
// dies, and it has to match the slot and the array given beside it.
void Pick_Hit_PRJ_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PRJ_KIND, Pick_Object_Code(PICK_PROJECT, 0), SLOT_WORKPIECE, BODY, Gate::None},
               Bodies(PRJ.WPCS, PRJ.nWPCS), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_PRJ_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PRJ_KIND, Pick_Object_Code(PICK_PROJECT, 3), SLOT_UPPER_DIE, BODY, Gate::None},
               Bodies(PRJ.UDIE, PRJ.nUDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_PRJ_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PRJ_KIND, Pick_Object_Code(PICK_PROJECT, 6), SLOT_LOWER_DIE, BODY, Gate::None},
               Bodies(PRJ.LDIE, PRJ.nLDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// Workspace models have no die arrays here, so each picked model is reported in the workpiece word
// and both die words stay empty.
void Pick_Hit_WSP(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                  std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node, std::int32_t& found) {
    Run_Member({WSP_KIND, WSP_PICK_NODES, SLOT_WORKPIECE, BODY, Gate::None}, Bodies(WSP.Model, WSP.nModel),
               window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_PRE_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PRE_KIND, Pick_Object_Code(PICK_PREPROCESSING, 0), SLOT_WORKPIECE, BODY, Gate::None},
               Bodies(PRE.WPCS, PRE.nWPCS), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// Looks for the same object codes as Pick_Hit_Stroke_UDIE, but reports a body word and a mesh node
// even in a 2-D project.
void Pick_Hit_PRE_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PRE_KIND, Pick_Object_Code(PICK_PREPROCESSING, 3), SLOT_UPPER_DIE, BODY, Gate::None},
               Bodies(PRE.UDIE, PRE.nUDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_PRE_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PRE_KIND, Pick_Object_Code(PICK_PREPROCESSING, 6), SLOT_LOWER_DIE, BODY, Gate::None},
               Bodies(PRE.LDIE, PRE.nLDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// The post bodies are open here whatever variable is shown; the Readout_PST routines search the
// same records behind a gate.
void Pick_Hit_PST_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_BODIES, 0), SLOT_WORKPIECE, BODY, Gate::None},
               Bodies(PST.WPCS, PST.nWPCS), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_PST_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_BODIES, 3), SLOT_UPPER_DIE, BODY, Gate::None},
               Bodies(PST.UDIE, PST.nUDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_PST_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_BODIES, 6), SLOT_LOWER_DIE, BODY, Gate::None},
               Bodies(PST.LDIE, PST.nLDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// Works only while the section view is on. The body number indexes the CUT array and the node
// number counts within that section record, so neither may be used on the PST bodies; the SECTION
// source in the words marks the difference.
void Pick_Hit_CUT_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_SECTIONS, 0), SLOT_WORKPIECE, SECTION, Gate::Sections},
               Sections(CUT.WPCS, CUT.nWPCS), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_CUT_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_SECTIONS, 3), SLOT_UPPER_DIE, SECTION, Gate::Sections},
               Sections(CUT.UDIE, CUT.nUDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_CUT_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                       std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                       std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_SECTIONS, 6), SLOT_LOWER_DIE, SECTION, Gate::Sections},
               Sections(CUT.LDIE, CUT.nLDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// Closed while variable 81 is shown, so a workpiece lying in front of a die then neither delivers
// a pick nor takes the shared depth.
void Pick_Hit_Readout_PST_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found) {
    Run_Member(
        {PST_KIND, Pick_Object_Code(PICK_POST_BODIES, 0), SLOT_WORKPIECE, BODY, Gate::Not_Die_Temperature},
        Bodies(PST.WPCS, PST.nWPCS), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// Open only for variables 81 and 82. For any other variable the dies are passed over, and a
// workpiece behind them can still be picked.
void Pick_Hit_Readout_PST_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_BODIES, 3), SLOT_UPPER_DIE, BODY, Gate::Die_Values},
               Bodies(PST.UDIE, PST.nUDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_Readout_PST_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_BODIES, 6), SLOT_LOWER_DIE, BODY, Gate::Die_Values},
               Bodies(PST.LDIE, PST.nLDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// Needs two things at once: the section view on and a variable other than 81.
void Pick_Hit_Readout_CUT_WPCS(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_SECTIONS, 0), SLOT_WORKPIECE, SECTION,
                Gate::Sections_Not_Die_Temperature},
               Sections(CUT.WPCS, CUT.nWPCS), window, nearest, workpiece, upper_die, lower_die, node, found);
}

// Needs the section view on and variable 81 or 82 shown.
void Pick_Hit_Readout_CUT_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_SECTIONS, 3), SLOT_UPPER_DIE, SECTION,
                Gate::Sections_Die_Values},
               Sections(CUT.UDIE, CUT.nUDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_Readout_CUT_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& workpiece,
                               std::int32_t& upper_die, std::int32_t& lower_die, std::int32_t& node,
                               std::int32_t& found) {
    Run_Member({PST_KIND, Pick_Object_Code(PICK_POST_SECTIONS, 6), SLOT_LOWER_DIE, SECTION,
                Gate::Sections_Die_Values},
               Sections(CUT.LDIE, CUT.nLDIE), window, nearest, workpiece, upper_die, lower_die, node, found);
}

void Pick_Hit_Stroke_UDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& die, std::int32_t& node,
                          std::int32_t& found) {
    // A constexpr entry, so Pick_Object_Code must remain usable in constant expressions.
    static constexpr Member m{PRE_KIND, Pick_Object_Code(PICK_PREPROCESSING, 3), SLOT_UPPER_DIE, BODY,
                              Gate::None};
    Run_Stroke(m, Bodies(PRE.UDIE, PRE.nUDIE), 1, window, nearest, die, node, found);
}

// Mirrors the upper-die routine with sign -1. Sharing one `nearest` between the two calls lets the
// nearer die win.
void Pick_Hit_Stroke_LDIE(std::int32_t& window, std::int64_t& nearest, std::int32_t& die, std::int32_t& node,
                          std::int32_t& found) {
    static constexpr Member m{PRE_KIND, Pick_Object_Code(PICK_PREPROCESSING, 6), SLOT_LOWER_DIE, BODY,
                              Gate::None};
    Run_Stroke(m, Bodies(PRE.LDIE, PRE.nLDIE), -1, window, nearest, die, node, found);
}

// Finds a face of a workpiece in place of a node, so it goes to Nearest_Record directly and
// applies the depth rules of Member_Pick itself. Nodes and edges are scanned too, from NODE_GROUP
// on, because one of them in front has to hide the faces behind it.
bool Pick_Nearest_Workpiece_Face(std::int64_t& nearest, std::int32_t& body, std::int32_t& face) {
    const Model_Source src = Bodies(PST.WPCS, PST.nWPCS);
    Candidate c;
    if (!Nearest_Record(Pick_Object_Code(PICK_POST_BODIES, 0), NODE_GROUP, c) || c.Body == 0 ||
        c.Entity == 0 || c.Depth > nearest)
        return false;
    // Taken before the group and the body are checked, so a hit that delivers no face still lowers
    // the shared depth.
    nearest = c.Depth;
    // A node or an edge in front of the faces is the nearest hit, and no face is picked.
    if (c.Group != FACE_GROUP || c.Body > 0xFFFF || c.Entity > std::numeric_limits<std::int32_t>::max())
        return false;
    const Model* m = src.At(static_cast<std::int32_t>(c.Body));
    std::int32_t nodes[4];
    // The corner nodes serve only as a check here: a result of 0 means that the face does not
    // exist or names a node outside the body.
    if (m == nullptr || Entity_Nodes(*m, FACE_GROUP, static_cast<std::int32_t>(c.Entity), nodes) == 0)
        return false;
    // Both casts keep their values, since the range test above has limited the numbers.
    body = static_cast<std::int32_t>(c.Body);
    face = static_cast<std::int32_t>(c.Entity);
    return true;
}

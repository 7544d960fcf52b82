/*
 * Turns node picks into point codes, keeps the last two of them in Measure, and writes
 * coordinates, differences and distance as text into Measure_Readout. A pick enters through
 * Measure_Take_Pick, which ties the measurement to one window and sends the pick by window kind to
 * a Measure_Show function; these all end in Show. Show encodes the body with Pick_Code and reads
 * the node back with Code_Node before it touches any state. Points are held as code and node
 * number, not as coordinates, so the older point is looked up again at the next pick. Redraws and
 * field updates go out through two sinks set from outside, and an empty sink is skipped.
 */
#include "model/tools/distance_measure.h"

#include "base/text_helpers.h"
#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/measure_tool.h"
#include "model/records/pick_buffer.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/tool_module.h"
#include "model/records/workspace_module.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/tools/pick_dispatch.h"
#include "model/tools/pick_handlers.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <utility>

// Show fills these texts and Measure_Reset empties them; both then call Refresh_Fields, so the
// sink reads the finished set.
Measure_Readout_Record Measure_Readout;

namespace {

// A static inside a function is built at the first call, so the sink exists whenever another
// static object or a setter first reaches for it, whatever the order of static initialisation.
std::function<void(Window_Key)>& Redraw_Sink() {
    static std::function<void(Window_Key)> sink;
    return sink;
}
std::function<void()>& Readout_Sink() {
    static std::function<void()> sink;
    return sink;
}

void Refresh_Fields() {
    if (Readout_Sink()) Readout_Sink()();
}

// A window key that a record of the window table still holds.
bool Distance_Measure_Window_Exists(Window_Key window) {
    // Zero is the key Measure_Reset stores for no window, so it must not match a table record
    // whose handle is also 0.
    if (window == 0) return false;
    // The count in use and the array's bound are separate values; taking the smaller keeps the
    // loop inside both.
    for (std::int32_t id = 1; id <= std::min(MDI.nMDI, MDI.MDI_Table.Upper()); ++id)
        if (MDI.MDI_Table(id).hWnd == window) return true;
    return false;
}

// Measure.Window can outlive its window, so the key is looked up in the table before the sink gets
// it.
void Redraw_If_Window(Window_Key window) {
    if (Distance_Measure_Window_Exists(window) && Redraw_Sink()) Redraw_Sink()(window);
}

// Coordinates of node n (from 1) of a flat x, y, z list holding `count` nodes; false when n is not
// one of them.
bool Node_Of(const Array_R8& xyz, std::int32_t count, std::int32_t n, double p[3]) {
    // Both the node count and the real length of the list are checked, because a count larger than
    // the list would read past its end.
    if (n < 1 || n > count || xyz.Lower() != 1 || 3 * n > xyz.Upper()) return false;
    // Node 2 takes entries 4, 5 and 6.
    for (int k = 0; k < 3; ++k) p[k] = xyz(3 * n - 2 + k);
    return true;
}

// Fails for a body number outside the count in use or outside the array. Show relies on this to
// notice that a point taken earlier has gone.
bool Model_Node(const Model_Array& bodies, std::int32_t n_bodies, std::int32_t k, std::int32_t node,
                double p[3]) {
    if (k < 1 || k > n_bodies || k > bodies.Upper() || k < bodies.Lower()) return false;
    const Model& m = bodies(k);
    return Node_Of(m.V3.XYZ, m.V3.nXYZ, node, p);
}

bool Section_Node(const CUT_Section_Array& sections, std::int32_t n_sections, std::int32_t k,
                  std::int32_t node, double p[3]) {
    if (k < 1 || k > n_sections || k > sections.Upper() || k < sections.Lower()) return false;
    const CUT_Section& s = sections(k);
    return Node_Of(s.V3.XYZ, s.V3.nXYZ, node, p);
}

// The record family a window kind reads.
enum class Readout_Kind { Project, Pre, Workspace, Post };

// The node a point code names in a window of that kind.
bool Code_Node(Readout_Kind kind, std::int32_t code, std::int32_t node, double p[3]) {
    const std::int32_t low = Model_Word_Low(code);
    const bool section = Model_Word_High(code) != 0;
    // Role 1 workpiece, 2 upper die, 3 lower die, and the body number in its array.
    const int role = low > 1000 ? 1 : low >= 1 ? 2 : low < 0 ? 3 : 0;
    // Low half 1003 gives role 1 and body 3, 1000 gives role 2 and body 1000, -4 gives role 3 and
    // body 4, and 0 names no body.
    const std::int32_t k = role == 1 ? low - 1000 : role == 2 ? low : -low;
    if (role == 0) return false;
    switch (kind) {
    case Readout_Kind::Project:
        return role == 1   ? Model_Node(PRJ.WPCS, PRJ.nWPCS, k, node, p)
               : role == 2 ? Model_Node(PRJ.UDIE, PRJ.nUDIE, k, node, p)
                           : Model_Node(PRJ.LDIE, PRJ.nLDIE, k, node, p);
    case Readout_Kind::Pre:
        return role == 1   ? Model_Node(PRE.WPCS, PRE.nWPCS, k, node, p)
               : role == 2 ? Model_Node(PRE.UDIE, PRE.nUDIE, k, node, p)
                           : Model_Node(PRE.LDIE, PRE.nLDIE, k, node, p);
    case Readout_Kind::Workspace:
        // Die codes have no records here and fail. The section half is not tested because
        // Pick_Code refuses such a workspace pick beforehand.
        return role == 1 && Model_Node(WSP.Model, WSP.nModel, k, node, p);
    case Readout_Kind::Post:
        // The source half selects the records for this kind only; the project and pre-processing
        // cases ignore it.
        if (section)
            return role == 1   ? Section_Node(CUT.WPCS, CUT.nWPCS, k, node, p)
                   : role == 2 ? Section_Node(CUT.UDIE, CUT.nUDIE, k, node, p)
                               : Section_Node(CUT.LDIE, CUT.nLDIE, k, node, p);
        return role == 1   ? Model_Node(PST.WPCS, PST.nWPCS, k, node, p)
               : role == 2 ? Model_Node(PST.UDIE, PST.nUDIE, k, node, p)
                           : Model_Node(PST.LDIE, PST.nLDIE, k, node, p);
    }
    return false;
}

// Largest body number whose workpiece code (number + 1000) still fits the signed low half.
constexpr std::int32_t MEASURE_WORKPIECE_MAX = 32767 - 1000;

// The point code of a pick, 0 when no body word names a body (or its code would not fit).
std::int32_t Pick_Code(Readout_Kind kind, std::int32_t workpiece, std::int32_t upper_die,
                       std::int32_t lower_die) {
    if (kind == Readout_Kind::Workspace) {
        const std::int32_t k = Model_Word_Low(workpiece);
        // Body 31767 is the last one accepted: it becomes 32767, the largest signed 16-bit value.
        if (k < 1 || k > MEASURE_WORKPIECE_MAX || Model_Word_High(workpiece) != 0) return 0;
        return k + 1000;
    }
    // The first word that names a body decides. If its number does not fit, the result is 0 and
    // the die words are not tried.
    if (Model_Word_Low(workpiece) >= 1) {
        const std::int32_t k = Model_Word_Low(workpiece);
        return k > MEASURE_WORKPIECE_MAX
                   ? 0
                   : Model_Word(static_cast<std::int16_t>(k + 1000), Model_Word_High(workpiece));
    }
    if (Model_Word_Low(upper_die) >= 1) {
        const std::int32_t k = Model_Word_Low(upper_die);
        // An upper die beyond 1000 would read back as a workpiece.
        return k > 1000 ? 0 : Model_Word(static_cast<std::int16_t>(k), Model_Word_High(upper_die));
    }
    // The minus sign marks a lower die, so body 4 is stored as -4. The low half read here is at
    // least 1 and fits 16 bits, so its negative fits too.
    if (Model_Word_Low(lower_die) >= 1)
        return Model_Word(static_cast<std::int16_t>(-Model_Word_Low(lower_die)), Model_Word_High(lower_die));
    return 0;
}

// The index counts from 0: P1 starts at 0, P2 at 3 and the difference at 6, which leaves 9 for the
// distance.
void Distance_Measure_Write_Point(int first, const double p[3]) {
    for (int k = 0; k < 3; ++k) Measure_Readout.Text[first + k] = Measure_Number_Text(p[k]);
}

// Takes one pick of any window kind. The new point is resolved first, then the older partner, and
// only then are the counter, the codes and the texts changed, so a pick that names no node leaves
// the read-out as it was.
void Show(Readout_Kind kind, std::int32_t workpiece, std::int32_t upper_die, std::int32_t lower_die,
          std::int32_t node) {
    if (Model_Word_Low(workpiece) < 1 && Model_Word_Low(upper_die) < 1 && Model_Word_Low(lower_die) < 1)
        return;
    const std::int32_t code = Pick_Code(kind, workpiece, upper_die, lower_die);
    double p[3];
    // Reading the code back at once proves that body and node exist before the pick is stored.
    if (code == 0 || !Code_Node(kind, code, node, p)) return;

    Measure_Record& m = Measure;
    // The point that stays P1 for this pick: the first pick before it, or the last one from the third
    // pick on. Its record may have changed since it was taken; a point that is gone makes this pick
    // a fresh first one rather than show a distance to nothing.
    double p1[3] = {};
    if (m.Count >= 1) {
        // With two or more picks held, the present P2 is about to become P1, so that is the point
        // to look up; with one pick it is P1 itself.
        const bool slide = m.Count >= 2;
        const std::int32_t c1 = slide ? m.P2_Code : m.P1_Code;
        const std::int32_t n1 = slide ? m.P2_Node : m.P1_Node;
        if (!Code_Node(kind, c1, n1, p1)) {
            // A count of 0 makes the increment below give 1, which leads into the first-pick
            // branch. That branch overwrites P1 but not P2, so P2 is cleared here.
            m.Count = 0;
            m.P2_Code = m.P2_Node = 0;
        }
    }
    // The count is not capped at 2; it keeps growing, and any value from 3 on means that the pair
    // slides.
    ++m.Count;
    // The old P2 has to move to P1 before the branch below overwrites it. Picks A, B, C leave P1 =
    // B and P2 = C.
    if (m.Count >= 3) {
        m.P1_Code = m.P2_Code;
        m.P1_Node = m.P2_Node;
    }
    if (m.Count == 1) {
        m.P1_Code = code;
        m.P1_Node = node;
        Distance_Measure_Write_Point(0, p);
        // Clears P2, the differences and the distance, which may still show an earlier pair.
        for (int f = 3; f < MEASURE_FIELD_COUNT; ++f) Measure_Readout.Text[f].clear();
    } else {
        m.P2_Code = code;
        m.P2_Node = node;
        // P1 is written again as well, because a slide has changed which point it is.
        Distance_Measure_Write_Point(0, p1);
        Distance_Measure_Write_Point(3, p);
        // The sign is P1 minus P2: P1 (3, 4, 0) and P2 (0, 0, 0) give 3, 4, 0 and the distance 5.
        const double d[3] = {p1[0] - p[0], p1[1] - p[1], p1[2] - p[2]};
        Distance_Measure_Write_Point(6, d);
        // hypot keeps the distance finite where the squared sum would overflow.
        Measure_Readout.Text[9] = Measure_Number_Text(std::hypot(d[0], d[1], d[2]));
    }
    Refresh_Fields();
}

} // namespace

std::string Measure_Number_Text(double value) { return Trimmed_Fixed_Text(value, 5); }

// Clears the window key too, so a caller that still has to redraw the measured window must do so
// first or keep a copy of the key. Measure.Dialog is left alone.
void Measure_Reset() {
    Measure_Record& m = Measure;
    m.Window_ID = 0;
    m.Window = 0;
    m.Count = 0;
    m.P1_Code = m.P1_Node = 0;
    m.P2_Code = m.P2_Node = 0;
    for (std::string& t : Measure_Readout.Text) t.clear();
    Refresh_Fields();
}

void Measure_Start() {
    Select.Pick_Mode = 1;
    Select.Pick_Tool = PICK_TOOL_MEASURE;
    // Comes before the reset because the reset sets Measure.Window to 0, and for a zero key
    // nothing is redrawn.
    Redraw_If_Window(Measure.Window);
    Measure_Reset();
}

void Measure_Resume_Picking() {
    Select.Pick_Mode = 1;
    Select.Pick_Tool = PICK_TOOL_MEASURE;
    Redraw_If_Window(Measure.Window);
}

void Measure_Take_Pick(std::int32_t& window, std::int32_t& workpiece, std::int32_t& upper_die,
                       std::int32_t& lower_die, std::int32_t& model, std::int32_t& node) {
    if (window == 0) return;
    // The id is a position in the window table counted from 1, so it is checked before the record
    // is read.
    if (window < 1 || window > std::min(MDI.nMDI, MDI.MDI_Table.Upper())) return;
    const std::int32_t kind = MDI.MDI_Table(window).Kind;
    // A window of a kind without bodies to measure changes nothing, not even the measuring window.
    if (kind != MDI_KIND_PROJECT && kind != MDI_KIND_PREPROCESSING && kind != MDI_KIND_WORKSPACE &&
        kind != MDI_KIND_POSTPROCESSING)
        return;
    Measure_Record& m = Measure;
    // No points are held, so any window may become the measuring one and there are no old markers
    // to redraw.
    if (m.Count == 0) {
        m.Window_ID = window;
        m.Window = MDI.MDI_Table(window).hWnd;
    } else if (window != m.Window_ID || MDI.MDI_Table(window).hWnd != m.Window) {
        // (The window behind an id changes when a window before it in the table closes.)
        const Window_Key old = m.Window;
        // The key was copied first because the reset clears it. When the old window is redrawn,
        // Measure holds no points any more. The new id and key must be stored after the reset, or
        // it would wipe them.
        Measure_Reset();
        Redraw_If_Window(old);
        m.Window_ID = window;
        m.Window = MDI.MDI_Table(window).hWnd;
    }
    switch (kind) {
    case MDI_KIND_PROJECT:
        Measure_Show_PRJ(workpiece, upper_die, lower_die, model, node);
        break;
    case MDI_KIND_PREPROCESSING:
        Measure_Show_PRE(workpiece, upper_die, lower_die, model, node);
        break;
    case MDI_KIND_WORKSPACE:
        Measure_Show_WSP(workpiece, upper_die, lower_die, model, node);
        break;
    case MDI_KIND_POSTPROCESSING:
        Measure_Show_PST(workpiece, upper_die, lower_die, model, node);
        break;
    // Not reached, since other kinds returned above.
    default:
        break;
    }
}

// The four functions differ only in the record family they hand to Show; the model word stays
// unnamed because it is not used.
void Measure_Show_PRJ(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t&, std::int32_t& node) {
    Show(Readout_Kind::Project, workpiece, upper_die, lower_die, node);
}
void Measure_Show_PRE(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t&, std::int32_t& node) {
    Show(Readout_Kind::Pre, workpiece, upper_die, lower_die, node);
}
void Measure_Show_WSP(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t&, std::int32_t& node) {
    Show(Readout_Kind::Workspace, workpiece, upper_die, lower_die, node);
}
void Measure_Show_PST(std::int32_t& workpiece, std::int32_t& upper_die, std::int32_t& lower_die,
                      std::int32_t&, std::int32_t& node) {
    Show(Readout_Kind::Post, workpiece, upper_die, lower_die, node);
}

// Measure_Start clears whatever picks the last session left in Measure.
void Measure_Tool_Open() {
    Measure_Set_Pick_Handler(Measure_Take_Pick);
    Measure_Start();
    Tool.Measure_State.Open = 1;
}

void Measure_Tool_Close() {
    Init_Module_Select(0);
    Init_Module_Pick(0);
    Measure_Set_Pick_Handler(nullptr);
    Tool.Measure_State.Open = 0;
    Tool.Measure_State.hDlg = 0;
    Measure.Dialog = 0;
    // Works because nothing above resets Measure, so the window key is still there. It comes last
    // so that the scene is redrawn with the tool already marked closed.
    Redraw_If_Window(Measure.Window);
}

namespace {
// Registers the sink under its setter's name with two functions, one telling whether a sink is set
// and one emptying it.
const Hook_Registration Measure_Set_Redraw_Sink_Registration(
    "Measure_Set_Redraw_Sink", [] { return static_cast<bool>(Redraw_Sink()); }, [] { Redraw_Sink() = {}; });
} // namespace

void Measure_Set_Redraw_Sink(std::function<void(Window_Key)> redraw) { Redraw_Sink() = std::move(redraw); }
namespace {
const Hook_Registration Measure_Set_Readout_Sink_Registration(
    "Measure_Set_Readout_Sink", [] { return static_cast<bool>(Readout_Sink()); },
    [] { Readout_Sink() = {}; });
} // namespace

// Passing an empty function turns the refresh off, as Refresh_Fields tests the sink before calling
// it.
void Measure_Set_Readout_Sink(std::function<void()> refresh) { Readout_Sink() = std::move(refresh); }

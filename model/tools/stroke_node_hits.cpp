/*
 * Turns clicks on dies into the node pair P1 and P2 and stores that pair in a stage's forming
 * record or a press. Selection hits are reduced to the nearest die face, a face to its nearest
 * corner, and each picked node is recorded in the shared Stroke_Pick together with the serial of
 * its die's tree item. Picking starts with Stroke_Start_Picks or Stroke_Press_Prepare, goes on
 * through Stroke_Node_Pick, which tells the registered sink, and ends in Stroke_Check_Store, which
 * brings the die codes up to date through the serials before it checks them.
 */
#include "model/tools/stroke_node_hits.h"

#include "base/message_box.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/tool_picks.h"
#include "model/records/working_records.h"
#include "model/shell/interaction_state.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_windows.h"
#include "model/tools/tool_texts.h"
#include "model/tree/die_press_commands.h"
#include "model/tree/item_command_notes.h"
#include "model/tree/tree_queries.h"
#include "platform/hook_registry.h"
#include "platform/hooks.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A function-local static is built on first use, so the sink exists even if it is asked for while
// other globals are still being initialized.
std::function<void()>& Stroke_Node_Hits_Changed_Sink() {
    static std::function<void()> sink;
    return sink;
}

const Model* Stroke_Node_Hits_Body_At(const Model_Array& a, std::int32_t n, std::int32_t k) {
    if (k < 1 || k > n || k > a.Count()) return nullptr;
    return &a(k);
}

// Nodes a die offers: its vertices in 3-D, its profile points in 2-D.
std::int32_t Node_Limit(const Model& m, bool two_d) {
    // The recorded count is cut to what the array really holds, and a negative count becomes 0, so
    // that no node number passes the range test.
    if (two_d) return std::max(0, std::min(m.Line.nLine, m.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE));
    return std::max(0, std::min(m.V3.nXYZ, m.V3.XYZ.Count() / MODEL_XYZ_STRIDE));
}

void Stroke_Node_Hits_Clear_Point(Tool_Pick_Node& p, std::int64_t& item) {
    p = {};
    item = 0;
}

bool Point_Set(const Tool_Pick_Node& p, std::int64_t item) { return p.Node >= 1 && item != 0; }

// The serial of a tree entry, 0 for none.
std::int64_t Serial_Of(std::int32_t entry) {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    return entry >= 1 && entry <= t.Serial.Count() ? t.Serial(entry) : 0;
}

// A picked point follows its die's tree item: the die code becomes the item's model as the tree holds
// it now (other dies deleted meanwhile renumber it), and a point whose item is gone is no point.
void Follow_Item(Tool_Pick_Node& p, std::int64_t& item) {
    // A point without a serial has nothing to follow and keeps its die code as it is.
    if (item == 0) return;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t entry = PRJ_Find_Serial(t, item);
    const std::int32_t kind = entry >= 1 && entry <= t.Kind.Count() ? t.Kind(entry) : 0;
    // An entry outside the table got kind 0, which fails this test as well, so a vanished item and
    // one that is no die model both clear the point.
    if (kind < PRJ_ITEM_UDIE_MODEL || kind > PRJ_ITEM_LDIE_MODEL + 3) {
        Stroke_Node_Hits_Clear_Point(p, item);
        return;
    }
    const std::int32_t ordinal = t.Ordinal(entry);
    // Only the die code changes, the node number stays. If lower die 3 has become number 2, the
    // code goes from -3 to -2.
    p.Code = kind < PRJ_ITEM_LDIE_MODEL ? ordinal : -ordinal;
}

void Stroke_Node_Hits_Refuse(std::string_view text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box(MsgBox);
}

} // namespace

bool Pick_Nearest_Face_Hit(std::initializer_list<std::uint32_t> codes, Pick_Face_Hit& hit) {
    const Typed_Array<std::uint32_t>& b = Pick.Buffer;
    std::uint32_t best = std::numeric_limits<std::uint32_t>::max();
    bool found = false;
    int i = b.Lower();
    // The walk ends at the last word in use or at the array's end, whichever comes first. A record
    // is the name count, the minimum and maximum depth, then the names.
    const int end = std::min(b.Upper(), b.Lower() + Pick.nBuffer - 1);
    for (int h = 0; h < Pick.nHit && i + 2 <= end; ++h) {
        const std::uint32_t names = b(i);
        // The sum is taken in 64 bits so that a huge name count cannot wrap round and pass as a
        // record that fits.
        if (i + 2 + static_cast<std::int64_t>(names) > end) break;
        if (names == PICK_NAMES) {
            const std::uint32_t zmin = b(i + 1), code = b(i + 3);
            const bool wanted = std::find(codes.begin(), codes.end(), code) != codes.end();
            if (wanted && (!found || zmin < best)) {
                best = zmin;
                found = true;
                hit = {code, static_cast<std::int32_t>(b(i + 4)), static_cast<std::int32_t>(b(i + 5))};
            }
        }
        // Records with another number of names are stepped over by their own length. One of three
        // names takes six words, so the next starts at i + 6.
        i += 3 + static_cast<int>(names);
    }
    return found;
}

int Model_Face_Corners(const Model& model, std::int32_t face, std::int32_t corners[4]) {
    const int triangles = std::min(model.T3.nFace, model.T3.Face.Count() / 3);
    const int quads = std::min(model.Q4.nFace, model.Q4.Face.Count() / 4);
    if (face >= 1 && face <= triangles) {
        // Corners lie in groups of three counted from 1: face 3 reads elements 7, 8 and 9.
        for (int k = 0; k < 3; ++k) corners[k] = model.T3.Face(3 * face - 2 + k);
        return 3;
    }
    // Quadrilateral numbers start after the recorded triangle count, not after the count cut to
    // the array. With 10 triangles, face 12 is quadrilateral 2 and reads elements 5 to 8.
    if (face > model.T3.nFace && face - model.T3.nFace <= quads) {
        const int q = face - model.T3.nFace;
        for (int k = 0; k < 4; ++k) corners[k] = model.Q4.Face(4 * q - 3 + k);
        return 4;
    }
    return 0;
}

std::int32_t Model_Face_Nearest_Corner(const Model& model, std::int32_t face,
                                       const std::function<double(const double xyz[3])>& distance) {
    std::int32_t corners[4] = {};
    const int n = Model_Face_Corners(model, face, corners);
    std::int32_t best_node = 0;
    double best = std::numeric_limits<double>::max();
    for (int k = 0; k < n; ++k) {
        const std::int32_t node = corners[k];
        // Corners outside the vertex list are passed over before their coordinates are read, so
        // distance is called for real vertices only.
        if (node < 1 || node > model.V3.nXYZ || 3 * node > model.V3.XYZ.Count()) continue;
        const double p[3] = {model.V3.XYZ(3 * node - 2), model.V3.XYZ(3 * node - 1), model.V3.XYZ(3 * node)};
        const double d = distance(p);
        // The test for no node yet lets the first usable corner in whatever its distance, even an
        // infinite one. After that only a strictly smaller distance wins.
        if (best_node == 0 || d < best) {
            best = d;
            best_node = node;
        }
    }
    return best_node;
}

bool Stroke_Die_Hit(std::int32_t& die, std::int32_t& face) {
    Pick_Face_Hit hit;
    if (!Pick_Nearest_Face_Hit({PRE_PICK_UPPER_DIE_FACES, PRE_PICK_LOWER_DIE_FACES}, hit)) return false;
    // The outputs are written only after this check, so on false the caller's die and face keep
    // their values.
    if (hit.Model < 1 || hit.Face < 1) return false;
    die = hit.Code == PRE_PICK_UPPER_DIE_FACES ? hit.Model : -hit.Model;
    face = hit.Face;
    return true;
}

const Model* Stroke_Die_Model(std::int32_t die) {
    if (die > 0) return Stroke_Node_Hits_Body_At(PRE.UDIE, PRE.nUDIE, die);
    // The smallest 32-bit value is kept out because negating it would overflow.
    if (die < 0 && die != std::numeric_limits<std::int32_t>::min())
        return Stroke_Node_Hits_Body_At(PRE.LDIE, PRE.nLDIE, -die);
    return nullptr;
}

std::int32_t Stroke_Die_Item(std::int32_t die) {
    if (die == 0 || die == std::numeric_limits<std::int32_t>::min()) return 0;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t first = die > 0 ? PRJ_ITEM_UDIE_MODEL : PRJ_ITEM_LDIE_MODEL;
    const std::int32_t ordinal = die > 0 ? die : -die;
    // The first match in tree order is returned. The four kinds of a family count alike, since
    // only the family and the ordinal make up a die code.
    for (std::int32_t i = 1; PRJ_Tree_Entry_In_Table(i); ++i)
        if (t.Kind(i) >= first && t.Kind(i) <= first + 3 && t.Ordinal(i) == ordinal) return i;
    return 0;
}

void Stroke_Record_Node(std::int32_t die, std::int32_t node, bool two_d) {
    const Model* body = Stroke_Die_Model(die);
    if (body == nullptr) return;
    const std::int32_t item = Stroke_Die_Item(die);
    if (item == 0) return;
    Stroke_Pick_Record& s = Stroke_Pick;
    // Count rises only after the die and its tree item were found, so an ignored click does not
    // shift the pair. A node out of range does count.
    ++s.Count;
    const bool valid = node >= 1 && node <= Node_Limit(*body, two_d);
    if (s.Count == 1) {
        if (valid)
            s.P1 = {die, node}, s.P1_Item = Serial_Of(item);
        else
            Stroke_Node_Hits_Clear_Point(s.P1, s.P1_Item);
        return;
    }
    // The shift comes before the new node is stored and does not depend on its validity. After
    // picks A and B, a third with a bad node leaves P1 = B and P2 empty.
    if (s.Count > 2) {
        s.P1 = s.P2;
        s.P1_Item = s.P2_Item;
    }
    if (valid)
        s.P2 = {die, node}, s.P2_Item = Serial_Of(item);
    else
        Stroke_Node_Hits_Clear_Point(s.P2, s.P2_Item);
}

void Stroke_Node_Pick(std::int32_t die, std::int32_t node) {
    Stroke_Record_Node(die, node, PRJ_Type_Is_2D(PRJ.Info.Type));
    // The sink is told even when the pick was ignored, so it must read Stroke_Pick rather than
    // assume a new point.
    if (Stroke_Node_Hits_Changed_Sink()) Stroke_Node_Hits_Changed_Sink()();
}

namespace {
// Gives the hook registry a test for whether the sink is set and a way to empty it.
const Hook_Registration Stroke_Set_Changed_Sink_Registration(
    "Stroke_Set_Changed_Sink", [] { return static_cast<bool>(Stroke_Node_Hits_Changed_Sink()); },
    [] { Stroke_Node_Hits_Changed_Sink() = {}; });
} // namespace

void Stroke_Set_Changed_Sink(std::function<void()> sink) {
    Stroke_Node_Hits_Changed_Sink() = std::move(sink);
}

void Stroke_Arm_Picking() {
    Select.Pick_Tool = PICK_TOOL_STROKE;
    Select.Pick_Mode = 1;
}

void Stroke_Clear_Picks() {
    Stroke_Arm_Picking();
    Stroke_Pick.Count = 0;
    Stroke_Node_Hits_Clear_Point(Stroke_Pick.P1, Stroke_Pick.P1_Item);
    Stroke_Node_Hits_Clear_Point(Stroke_Pick.P2, Stroke_Pick.P2_Item);
}

void Stroke_Start_Picks(const std::int32_t stored[4]) {
    // A copy first: recording overwrites the points it reads.
    const std::int32_t s[4] = {stored[0], stored[1], stored[2], stored[3]};
    // Count has to be 0 before the replay, otherwise the first stored point would not go into P1.
    Stroke_Clear_Picks();
    Stroke_Node_Pick(s[0], s[1]);
    Stroke_Node_Pick(s[2], s[3]);
}

std::string Stroke_Die_Text(int point) {
    // Any value of point other than 1 reads P2.
    const Tool_Pick_Node& p = point == 1 ? Stroke_Pick.P1 : Stroke_Pick.P2;
    const std::int64_t item = point == 1 ? Stroke_Pick.P1_Item : Stroke_Pick.P2_Item;
    const std::int32_t entry = PRJ_Find_Serial(PRJ.Tree_Item, item);
    if (!Point_Set(p, item) || !PRJ_Tree_Entry_In_Table(entry)) return {};
    // The label is read from the tree at each call, so a renamed die shows its current name.
    return std::string(PRJ.Tree_Item.Name(entry).View());
}

std::string Stroke_Node_Text(int point) {
    const Tool_Pick_Node& p = point == 1 ? Stroke_Pick.P1 : Stroke_Pick.P2;
    const std::int64_t item = point == 1 ? Stroke_Pick.P1_Item : Stroke_Pick.P2_Item;
    return Point_Set(p, item) ? std::to_string(p.Node) : std::string();
}

bool Stroke_Check_Store(Zaveduv& forming, Press& press) {
    Stroke_Pick_Record& s = Stroke_Pick;
    // Must come before the checks below, because following may clear a point whose die is gone,
    // and the store would otherwise use an outdated die number.
    Follow_Item(s.P1, s.P1_Item);
    Follow_Item(s.P2, s.P2_Item);
    if (s.P1.Code == 0 || s.P1.Node == 0) {
        Stroke_Node_Hits_Refuse(
            Tool_Text(STROKE_NO_P1_TEXT.data(),
                      "스트로크 제어를 위한 첫 번째 절점 (P1)을 펀치/금형에서 선택하십시오..."));
        return false;
    }
    if (s.P2.Code == 0 || s.P2.Node == 0) {
        Stroke_Node_Hits_Refuse(
            Tool_Text(STROKE_NO_P2_TEXT.data(),
                      "스트로크 제어를 위한 두 번째 절점 (P2)을 펀치/금형에서 선택하십시오..."));
        return false;
    }
    if ((s.Mode & 0xFFFF) == 0) {
        forming.Stroke_Nodes[0] = s.P1.Code;
        forming.Stroke_Nodes[1] = s.P1.Node;
        forming.Stroke_Nodes[2] = s.P2.Code;
        forming.Stroke_Nodes[3] = s.P2.Node;
        return true;
    }
    // The cast to 16 bits brings the sign back: a high half of 0xFFFE is slave die -2, the second
    // lower die.
    const std::int32_t slave = static_cast<std::int16_t>((s.Mode >> 16) & 0xFFFF);
    if (s.P1.Code != slave) {
        if (s.P2.Code != slave) {
            Stroke_Node_Hits_Refuse(
                Tool_Text(STROKE_NO_SLAVE_TEXT.data(),
                          "스트로크 제어를 위해 최소 하나의 절점이 슬레이브에 있어야 합니다..."));
            return false;
        }
        // The serials are swapped with the points, since each must stay with the die it
        // identifies. If both nodes lie on the slave, the click order is kept.
        std::swap(s.P1, s.P2);
        std::swap(s.P1_Item, s.P2_Item);
    }
    Stroke_Store_Nodes_Press(s, press);
    return true;
}

std::int32_t Stroke_Slave_Die(std::int32_t press_entry) {
    if (!PRJ_Tree_Entry_In_Table(press_entry)) return 0;
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t parent = t.Parent_ID(press_entry);
    auto first_child = [&](std::int32_t kind) -> std::int32_t {
        // Looks at siblings of the press only, in tree order, and takes the first of the four
        // kinds starting at kind.
        for (std::int32_t i = 1; PRJ_Tree_Entry_In_Table(i); ++i)
            if (i != press_entry && t.Parent_ID(i) == parent && t.Kind(i) >= kind && t.Kind(i) <= kind + 3)
                return t.Ordinal(i);
        return 0;
    };
    if (const std::int32_t upper = first_child(PRJ_ITEM_UDIE_MODEL); upper != 0) return upper;
    // Negating 0 gives 0, so a stage without any die model yields the code for none.
    return -first_child(PRJ_ITEM_LDIE_MODEL);
}

std::int32_t Stroke_Press_Prepare() {
    // Param counts from 0 and tree entries from 1, hence the + 1 here and for the stage.
    const std::int32_t entry = PRJ_Press_Stroke_Item.Param + 1;
    if (!PRJ_Tree_Entry_In_Table(entry)) return 0;
    PRJ_Tree_Target stage = PRJ_Press_Stroke_Item;
    PRJ_Tree_Is_In_Stage(PRJ_Press_Stroke_Item.Param, stage);
    const std::int32_t stage_entry = stage.Param + 1;
    // The target started as a copy of the press item. If it still names the press, no stage was
    // found.
    if (stage_entry == entry || !PRJ_Tree_Entry_In_Table(stage_entry) ||
        PRJ.Tree_Item.Kind(stage_entry) != PRJ_ITEM_STAGE)
        return 0;
    const std::int32_t d = Open_PRE_Window(stage_entry);
    if (d < 1 || d > std::min(MDI.nMDI, MDI.MDI_Table.Count())) return 0;
    Stroke_Pick.Window_ID = d;
    Stroke_Pick.Count = 0;
    const std::int32_t slave = Stroke_Slave_Die(entry);
    // Packs the signed die code into the high half and press mode 1 into the low half: slave -1
    // gives 0xFFFF0001. The unsigned casts keep the sign from spreading and the shift well
    // defined.
    Stroke_Pick.Mode =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint16_t>(slave)) << 16 | 1u);
    Stroke_Load_Nodes_Press(PRJ_Press_Work, Stroke_Pick);
    return d;
}

// Stroke-control nodes: the two die nodes, P1 and P2, whose distance controls the stroke of a stage
// (or of a project press), picked by clicking on the dies in the stage's pre-processing window.
//
// The hits of a selection pass (model/records/pick_buffer.h) carry three names: object code, model number
// and face number. A die node is found from the nearest die face hit: its code tells upper from lower
// die, its model number is the die's number in PRE.UDIE or PRE.LDIE, and the node is a corner of the
// face. The die code of a node is +k for upper-die model k and -k for lower-die model k (0 none); the
// picks are kept in Stroke_Pick (model/records/tool_picks.h).
#pragma once

#include "mesh/model_record.h"
#include "model/records/library_records.h"
#include "model/records/pick_buffer.h"
#include "model/records/project_conditions.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Face codes of the pre-processing window's pickable models.
constexpr std::uint32_t PRE_PICK_WORKPIECE_FACES = Pick_Object_Code(PICK_PREPROCESSING, 2);
constexpr std::uint32_t PRE_PICK_UPPER_DIE_FACES = Pick_Object_Code(PICK_PREPROCESSING, 5);
constexpr std::uint32_t PRE_PICK_LOWER_DIE_FACES = Pick_Object_Code(PICK_PREPROCESSING, 8);
constexpr std::uint32_t PRE_PICK_SYMMETRY_FACES = Pick_Object_Code(PICK_PREPROCESSING, 11);

// One hit record of three names.
struct Pick_Face_Hit {
    std::uint32_t Code = 0;
    std::int32_t Model = 0;
    std::int32_t Face = 0;
};

// Among the three-name hit records in Pick whose code is one of `codes`, the one with the smallest
// minimum depth (a later record wins only when strictly nearer); false when there is none. Records
// that run past the buffer's end stop the walk.
bool Pick_Nearest_Face_Hit(std::initializer_list<std::uint32_t> codes, Pick_Face_Hit& hit);

// The corner vertices of face `face` of a model (triangles first, then the quadrilaterals numbered
// after them); returns the corner count, 0 when the face does not exist.
int Model_Face_Corners(const Model& model, std::int32_t face, std::int32_t corners[4]);

// The corner of the face whose position has the smallest `distance` (the first of equal ones), only
// corners that are vertices of the model; 0 when there is none.
std::int32_t Model_Face_Nearest_Corner(const Model& model, std::int32_t face,
                                       const std::function<double(const double xyz[3])>& distance);

// The nearest die face hit as a die code and face number; false when the pass hit no die.
bool Stroke_Die_Hit(std::int32_t& die, std::int32_t& face);

// The pre-processing die model of a die code, nullptr for 0 or a die beyond its array.
const Model* Stroke_Die_Model(std::int32_t die);

// The tree entry of a die code: the first entry of kind 34 to 37 (upper die) or 38 to 41 (lower die)
// whose ordinal is |die|; 0 when there is none.
std::int32_t Stroke_Die_Item(std::int32_t die);

// Records one picked node (Stroke_Node_Pick: the node limit by the project's dimension). A die code
// of 0, beyond the pre-processing arrays or without tree item is ignored. Otherwise Count rises: the
// first pick fills P1, the second P2, and each further one moves P2 into P1 and fills P2, so the
// last two picks form the pair in click order. A node outside 1 .. the die's node count (its
// vertices in 3-D, its profile points in 2-D) clears the point it would have filled.
void Stroke_Record_Node(std::int32_t die, std::int32_t node, bool two_d);
void Stroke_Node_Pick(std::int32_t die, std::int32_t node);

// Told after every Stroke_Node_Pick (the dialog shows the points and repaints the stage window). An
// empty sink is told nothing.
void Stroke_Set_Changed_Sink(std::function<void()> sink);

// Arms the stroke picking: Select.Pick_Tool 2, Select.Pick_Mode 1.
void Stroke_Arm_Picking();
// Clear: armed again, Count 0, P1 and P2 empty.
void Stroke_Clear_Picks();
// Starts the dialog's picking from the stored pair (P1 die, P1 node, P2 die, P2 node): armed, the
// points emptied, then each stored point recorded as a pick, so a valid pair leaves Count 2.
void Stroke_Start_Picks(const std::int32_t stored[4]);

// The text of a picked point's two fields: the die's tree label and the node number; both empty
// when the point is not set.
std::string Stroke_Die_Text(int point); // 1 or 2
std::string Stroke_Node_Text(int point);

// The checks of OK and the store. Each point first follows the tree item of its die, kept by its
// serial: its die code becomes that item's model as the tree holds it now, and a point whose die item
// was deleted meanwhile is not set. Stage mode (low half of Stroke_Pick.Mode 0) stores the pair into
// `forming`'s Stroke_Nodes; press mode (1) first puts the node on the slave die (high half of Mode)
// first, and stores into `press`'s Stroke_Nodes. A refusal shows its message in a task-modal error
// box and stores nothing. Returns true when stored.
inline constexpr std::string_view STROKE_NO_P1_TEXT =
    "Pick the first node (P1) on punch/die for stroke control...";
inline constexpr std::string_view STROKE_NO_P2_TEXT =
    "Pick the second node (P2) on punch/die for stroke control...";
inline constexpr std::string_view STROKE_NO_SLAVE_TEXT =
    "At least one node should be on the slave for stroke control...";
bool Stroke_Check_Store(Zaveduv& forming, Press& press);

// Press mode. The slave die of the press at tree entry `press_entry`: the first upper-die model
// among the children of the press's parent (+ its ordinal), else the first lower-die model there
// (- its ordinal), else 0.
std::int32_t Stroke_Slave_Die(std::int32_t press_entry);
// Prepares the picking for the press saved in PRJ_Press_Stroke_Item: its stage's pre-processing
// window opened (Open_PRE_Window), Count 0, Mode 1 with the slave die code, P1 and P2 from
// PRJ_Press_Work. Returns the window's document id, 0 when the press has no stage or no window.
std::int32_t Stroke_Press_Prepare();

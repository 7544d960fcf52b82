/*
 * Fills PRJ.Tree_Item for an opened project, then has the pane and the extract lists follow it.
 * The 2-D and 3-D builders take the same path: restart the table at the root, append the process
 * entry, append the stages with their children, convert the press points, refresh, release the
 * set-up record. The id a step returns through own is the parent of the level below it. Stage
 * items and press points both read PM2D or PM3D, so the release has to stay behind them.
 */
#include "model/tree/process_tree.h"

#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "model/tree/die_tree_items.h"
#include "model/tree/process_tree_items.h"
#include "model/tree/project_tree_view.h"

#include <string>

namespace {

// The ordinal continues from the stage entries already in the table, so stages must be appended in
// ascending order for label and ordinal to match the stage number.
std::int32_t Append_Stage(std::int32_t parent) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t ordinal = 1 + PRJ_Count_Items(t, PRJ_ITEM_STAGE, PRJ_ITEM_STAGE);
    return PRJ_Append_Item(t, PRJ_Label_Text(PRJ_Stage_Label_Text(ordinal)), PRJ_ITEM_STAGE, ordinal, parent);
}

void Start_Tree() {
    std::int32_t parent = 0, own = 0;
    PRJ_Tree_Add_Root(parent, own);
    PRJ_Tree_Add_Process(0, own);
}

void Finish_Tree() {
    PRJ_Tree_Rebuild();
    PRE_Extract_List_Update();
    PST_Extract_List_Update();
}

// Rewrites the points in place, so it may run just once per loaded project. With die 1 upper and
// die 2 lower, both with models, point (2, 7) becomes (-1, 7); a second pass would read -1 as a
// die-list number and give (0, 0).
template <class Die, class Size>
void Convert_Press_Points(const Typed_Array<Die>& dies, std::int32_t n_die, Size size) {
    const int n = std::min(PRJ.nPress, PRJ.Press.Count());
    for (int p = 1; p <= n; ++p) {
        Press& press = PRJ.Press(p);
        if (press.PressModel != 102) continue; // 'f', slave motion
        std::int32_t* nodes = press.Stroke_Nodes;
        std::int32_t die = 0, node = 0;
        PRJ_Signed_Die_Point(dies, n_die, nodes[0], nodes[1], size, die, node);
        nodes[0] = die;
        nodes[1] = node;
        PRJ_Signed_Die_Point(dies, n_die, nodes[2], nodes[3], size, die, node);
        nodes[2] = die;
        nodes[3] = node;
    }
}

} // namespace

void PRJ_Tree_Add_Root(std::int32_t& parent, std::int32_t& own) {
    PRJ_Restart_Items(PRJ.Tree_Item, PRJ.Info.Title);
    parent = 0;
    own = 0;
}

void PRJ_Tree_Add_Process(std::int32_t parent, std::int32_t& own) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const std::int32_t ordinal = 1 + PRJ_Count_Items(t, PRJ_ITEM_PROCESS, PRJ_ITEM_PROCESS);
    const std::string_view word = PRJ_Language_Word("Process Control", "Process Control", "Process Control",
                                                    "プロセス制御", "공정제어");
    own = PRJ_Append_Item(t, PRJ_Label_Text(word), PRJ_ITEM_PROCESS, ordinal, parent);
}

// The children hang under s, not under parent; child merely receives ids that are not used
// further. The forming step also writes stroke data into the project's record of the stage, so
// this call changes more than the tree.
void PRJ_Tree_Add_Stage_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    const std::int32_t s = Append_Stage(parent);
    own = s;
    std::int32_t child = 0;
    PRJ_Tree_Add_Workpiece_2D(s, child, stage);
    PRJ_Tree_Add_Upper_Dies_2D(s, child, stage);
    PRJ_Tree_Add_Lower_Dies_2D(s, child, stage);
    PRJ_Tree_Add_Symm_Axis(s, child, stage);
    PRJ_Tree_Add_Forming_2D(s, child, stage);
}

void PRJ_Tree_Add_Stage_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage) {
    const std::int32_t s = Append_Stage(parent);
    own = s;
    std::int32_t child = 0;
    PRJ_Tree_Add_Workpiece_3D(s, child, stage);
    PRJ_Tree_Add_Upper_Dies_3D(s, child, stage);
    PRJ_Tree_Add_Lower_Dies_3D(s, child, stage);
    PRJ_Tree_Add_Symm_Plane(s, child, stage);
    PRJ_Tree_Add_Forming_3D(s, child, stage);
}

void PRJ_Press_Die_Points_2D() {
    Convert_Press_Points(PM2D.SIF.Die_Data, PM2D.SIF.nDie, PM2D_Die_Model_Points);
}

void PRJ_Press_Die_Points_3D() {
    Convert_Press_Points(PM3D.SIF.Die_Data, PM3D.SIF.nDie, [](const Q3DSIF_Die& d) { return d.nNode; });
}

void PRJ_Build_Tree_2D() {
    Start_Tree();
    for (std::int32_t i = 1; i <= PM2D.SCF.nStage; ++i) {
        std::int32_t own = 0;
        PRJ_Tree_Add_Stage_2D(0, own, i);
    }
    PRJ_Press_Die_Points_2D();
    Finish_Tree();
    PM2D_Free();
    MDI_Menu_States();
}

void PRJ_Build_Tree_3D() {
    Start_Tree();
    for (std::int32_t s = 1; s <= PM3D.SCF.nStage; ++s) {
        std::int32_t own = 0;
        PRJ_Tree_Add_Stage_3D(0, own, s);
    }
    PRJ_Press_Die_Points_3D();
    Finish_Tree();
    Q3DSIF_Reset();
    MDI_Menu_States();
}

/*
 * Brings a workspace row or a result body into a workpiece, upper-die or lower-die group of the
 * project. Insert_From_WSP classifies the row, reuses the group's first child of that family or
 * appends an item with a record, copies the data and, for a model, asks for its window to be
 * shown. Insert_From_Source chooses between workspace and result and afterwards updates the
 * project windows showing the written model. An item's Ordinal is the 1-based index of its record,
 * so items and arrays have to grow together. The user interface is reached through two sinks that
 * may be unset.
 */
#include "model/tree/stage_inserts.h"

#include "base/vector.h"
#include "mesh/model_copy_trimmed.h"
#include "model/dxf/profile_primitives.h"
#include "model/dxf/profile_transfer.h"
#include "model/records/library_records.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "model/stages/model_dimension.h"
#include "model/stages/stage_windows.h"
#include "platform/hook_registry.h"
#include "platform/log.h"

#include <algorithm>
#include <string>

namespace {

std::function<std::int32_t(const std::vector<std::string>&)>& Choose_Sink() {
    // Kept inside a function so that the sink exists from its first use, whatever the order in
    // which static objects are initialised.
    static std::function<std::int32_t(const std::vector<std::string>&)> sink;
    return sink;
}
std::function<void(std::int32_t, std::int32_t)>& Window_Sink() {
    static std::function<void(std::int32_t, std::int32_t)> sink;
    return sink;
}

// What tells the three groups apart.
struct Group_Info {
    const char* Command;    // name of the workspace command, for the log
    std::int32_t Base_Kind; // first model kind of the group: 30, 34, 38
    // References to the live array and count, not copies: after Resize_Models, nModels read
    // through this struct is the current value.
    Model_Array& Models;
    std::int32_t& nModels;
    void (*Resize_Models)(Model_Array&, std::int32_t);
    bool Workpiece;
    bool Upper_Left; // profile reference corner
};

Group_Info WPCS_Group() {
    return {"Menu_Popup_PRJ_Insert_WPCS_from_WSP", 30, PRJ_WPCS, PRJ.nWPCS, PRJ_Resize_WPCS, true, false};
}
Group_Info UDIE_Group() {
    return {"Menu_Popup_PRJ_Insert_UDIE_from_WSP", 34, PRJ_UDIE, PRJ.nUDIE, PRJ_Resize_UDIE, false, false};
}
Group_Info LDIE_Group() {
    return {"Menu_Popup_PRJ_Insert_LDIE_from_WSP", 38, PRJ_LDIE, PRJ.nLDIE, PRJ_Resize_LDIE, false, true};
}

template <class Array> bool Holds(const Array& a, std::int32_t count, std::int32_t j) {
    // The index has to lie within both the stored count and the real array: count 5 over an array
    // of 4 rejects 5. Index 0 and negative ones are rejected too.
    return j >= 1 && j <= std::min<std::int32_t>(count, a.Count());
}

// The new item kind and the family of a workspace row of kind k in a group; false when the group
// does not accept the row or its record does not exist.
bool Accept(const Group_Info& g, std::int32_t k, std::int32_t j, std::int32_t& kind, std::int32_t& first,
            std::int32_t& last) {
    // Stays false for a kind that no branch knows. The output values may already be set when false
    // is returned, so they mean something only on true.
    bool ok = false;
    if (k >= 30 && k <= 33) {
        // Workspace models have kinds 30 to 33 whatever they will become; the offset moves them
        // into the group's range. Row kind 31 dropped on a lower-die group becomes 31 + 8 = 39.
        kind = k + (g.Base_Kind - 30);
        first = g.Base_Kind;
        last = g.Base_Kind + 3;
        ok = Holds(WSP_Model, WSP.nModel, j);
    } else if (k >= 50 && k <= 53) {
        // A die group takes only material rows 50 and 51 and stores them as 52 and 53, whereas a
        // workpiece group takes all four unchanged. The family stays 50 to 53 for both, because
        // they share one project array.
        if (!g.Workpiece && k >= 52) return false;
        kind = g.Workpiece ? k : k + 2;
        first = 50;
        last = 53;
        ok = Holds(WSP.Material, WSP.nMaterial, j);
    } else if (k == 80) {
        if (!g.Workpiece) return false;
        kind = first = last = 80;
        ok = Holds(WSP.HeatWPCS, WSP.nHeatWPCS, j);
    } else if (g.Workpiece) {
        // Ends the workpiece cases, so that the branches below serve die groups only.
        return false;
    } else if (k >= 60 && k <= 65) {
        kind = k, first = 60, last = 65;
        ok = Holds(WSP.Press, WSP.nPress, j);
    } else if (k >= 70 && k <= 73) {
        kind = k, first = 70, last = 73;
        ok = Holds(WSP.Friction, WSP.nFriction, j);
    } else if (k == 81) {
        kind = first = last = 81;
        ok = Holds(WSP.HeatDIES, WSP.nHeatDIES, j);
    } else if (k >= 90 && k <= 97) {
        kind = k, first = 90, last = 97;
        ok = Holds(WSP.TypeDIES, WSP.nTypeDIES, j);
    }
    return ok;
}

// Grows the project array of the family by one; returns the new count.
std::int32_t Append_Record(const Group_Info& g, std::int32_t first) {
    // Selected by the family's first kind as set in Accept. Each count is read again after the
    // resize, so the result is the index of the new last record.
    switch (first) {
    case 50:
        PRJ_Resize_Material(PRJ.Material, PRJ.nMaterial + 1);
        return PRJ.nMaterial;
    case 60:
        PRJ_Resize_Press(PRJ.Press, PRJ.nPress + 1);
        return PRJ.nPress;
    case 70:
        PRJ_Resize_Friction(PRJ.Friction, PRJ.nFriction + 1);
        return PRJ.nFriction;
    case 80:
        PRJ_Resize_HeatWPCS(PRJ.HeatWPCS, PRJ.nHeatWPCS + 1);
        return PRJ.nHeatWPCS;
    case 81:
        PRJ_Resize_HeatDIES(PRJ.HeatDIES, PRJ.nHeatDIES + 1);
        return PRJ.nHeatDIES;
    case 90:
        PRJ_Resize_TypeDIES(PRJ.TypeDIES, PRJ.nTypeDIES + 1);
        return PRJ.nTypeDIES;
    default:
        // Families 30, 34 and 38 arrive here and use the group's own array and resize function.
        g.Resize_Models(g.Models, g.nModels + 1);
        return g.nModels;
    }
}

// Records held by the project array of the family.
std::int32_t Records_Held(const Group_Info& g, std::int32_t first) {
    // Takes the smaller of count and array size, like Holds, and has to list the same families as
    // Append_Record and Copy_Record.
    switch (first) {
    case 50:
        return std::min(PRJ.nMaterial, PRJ.Material.Count());
    case 60:
        return std::min(PRJ.nPress, PRJ.Press.Count());
    case 70:
        return std::min(PRJ.nFriction, PRJ.Friction.Count());
    case 80:
        return std::min(PRJ.nHeatWPCS, PRJ.HeatWPCS.Count());
    case 81:
        return std::min(PRJ.nHeatDIES, PRJ.HeatDIES.Count());
    case 90:
        return std::min(PRJ.nTypeDIES, PRJ.TypeDIES.Count());
    default:
        return std::min(g.nModels, g.Models.Count());
    }
}

// Copies workspace record j of the family into project record n (a workpiece model recognised as a
// primitive renames `label`); false when the project array does
// not hold n (a table that broke the item-record invariant).
bool Copy_Record(const Group_Info& g, std::int32_t first, std::int32_t j, std::int32_t n,
                 PRJ_Item_Label& label) {
    // Only the project index n is checked here; j was checked against the workspace array in
    // Accept.
    switch (first) {
    case 50:
        if (!Holds(PRJ.Material, PRJ.nMaterial, n)) return false;
        Material_Copy(WSP.Material(j), PRJ.Material(n));
        return true;
    case 60:
        if (!Holds(PRJ.Press, PRJ.nPress, n)) return false;
        Press_Record_Copy(WSP.Press(j), PRJ.Press(n));
        return true;
    case 70:
        if (!Holds(PRJ.Friction, PRJ.nFriction, n)) return false;
        Friction_Record_Copy(WSP.Friction(j), PRJ.Friction(n));
        return true;
    case 80:
        if (!Holds(PRJ.HeatWPCS, PRJ.nHeatWPCS, n)) return false;
        HeatWPCS_Record_Copy(WSP.HeatWPCS(j), PRJ.HeatWPCS(n));
        return true;
    case 81:
        if (!Holds(PRJ.HeatDIES, PRJ.nHeatDIES, n)) return false;
        HeatDIES_Record_Copy(WSP.HeatDIES(j), PRJ.HeatDIES(n));
        return true;
    case 90:
        if (!Holds(PRJ.TypeDIES, PRJ.nTypeDIES, n)) return false;
        TypeDIES_Record_Copy(WSP.TypeDIES(j), PRJ.TypeDIES(n));
        return true;
    default:
        if (!Holds(g.Models, g.nModels, n)) return false;
        // Only the workpiece copy receives the label. It refers to the item's Name in the tree
        // table, so a rename shows up there directly.
        if (g.Workpiece)
            Model_Copy_Detect_Primitive(WSP_Model(j), g.Models(n), label);
        else
            Model_Copy_Trimmed(WSP_Model(j), g.Models(n));
        return true;
    }
}

bool Insert_From_WSP(const Group_Info& g, PRJ_Tree_Target& group, std::int32_t choice,
                     std::int32_t& model_index) {
    const WSP_List_Record& list = WSP.WSP_List;
    // The caller's choice is 0-based and the list 1-based: choice 0 reads row 1.
    const std::int32_t r = choice + 1;
    // Drops and popups pass the row they were given; a stale or foreign row must not reach the arrays.
    const int rows =
        std::min({list.nList, list.Kind.Count(), list.Index.Count(), list.Name.Count(), list.Note.Count()});
    if (choice < 0 || r > rows) return false;
    const std::int32_t k = list.Kind(r);
    const std::int32_t j = list.Index(r);
    std::int32_t kind = 0, first = 0, last = 0;
    if (!Accept(g, k, j, kind, first, last)) return false;
    // The base kinds 30, 34 and 38 are the first kind of no other family, so this comparison is
    // enough to tell a model from a condition record.
    const bool model = first == g.Base_Kind;
    // A model of the other dimension than the project's stages stays out, and the user is told.
    if (model && !Model_Dimension_Fits(WSP_Model(j).Dim, PRJ_Stage_Dimension())) {
        Tell_Dimension_Refused(PRJ_Stage_Dimension(), {std::string(WSP_Model(j).Name.View())}, true);
        return false;
    }

    PRJ_Tree_Item& t = PRJ.Tree_Item;
    // The group's own Param is kept because group.Param is borrowed below to carry the target
    // item; every return from here on puts it back.
    const std::int32_t p = group.Param;
    group.Param = 0;
    const int items = std::min(t.nItem, t.Kind.Count());
    std::int32_t f = 0;
    for (int i = 1; i <= items; ++i) {
        // Parent_ID holds 0-based positions, hence the comparison with p and not p + 1. The first
        // match in table order is the item that gets replaced.
        if (t.Parent_ID(i) == p && t.Kind(i) >= first && t.Kind(i) <= last) {
            f = i;
            break;
        }
    }
    if (f == 1) f = 0; // the root is no record item
    // An item whose record is missing would be relabelled over nothing: leave the project as it is.
    if (f > 0 && (t.Ordinal(f) < 1 || t.Ordinal(f) > Records_Held(g, first))) {
        group.Param = p;
        return false;
    }
    // A replaced item is at entry 2 or later, so its Param is at least 1, which leaves 0 free to
    // mean an append. The window call near the end relies on this.
    group.Param = f > 0 ? f - 1 : 0;
    auto log = [&] {
        Log_Write(std::string(g.Command) + " " + std::to_string(group.Param) + " " + std::to_string(k));
    };
    // A die model is logged before the tables change, a workpiece model only after its item and
    // record exist. The logged Param is the replaced item's, or 0 for an append.
    if (model && !g.Workpiece) log();

    std::int32_t n = 0;
    std::int32_t entry = f;
    if (f > 0) {
        // A replace changes label and kind but not the ordinal, so the new data goes into the
        // record the item already owns.
        t.Name(f) = PRJ_Label_Named(list.Name(r));
        t.Kind(f) = kind;
        n = t.Ordinal(f);
    } else {
        // Counted before the item is appended, or it would count itself: three items of the family
        // give ordinal 4. The record appended below gets the same number as long as items and
        // records were in step.
        const std::int32_t ordinal = 1 + PRJ_Count_Items(t, first, last);
        const std::int32_t id = PRJ_Append_Item(t, PRJ_Label_Named(list.Name(r)), kind, ordinal, p);
        entry = id + 1;
        t.Parent_Node(entry) = group.Node;
        n = Append_Record(g, first);
    }
    if (model && g.Workpiece) log();
    if (!Copy_Record(g, first, j, n, t.Name(entry))) {
        group.Param = p;
        return false;
    }
    // Written only after a successful copy; on the failing paths the caller's value is untouched.
    model_index = n;
    if (!model) {
        group.Param = p;
        return true;
    }

    Model& m = g.Models(n);
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    // Die models of kinds 1 to 3 are set to the one kind that suits the project's dimension; other
    // kinds keep what was copied.
    if (!g.Workpiece && m.Kind >= 1 && m.Kind <= 3) m.Kind = two_d ? MODEL_KIND_2D : MODEL_KIND_SURFACE;
    // Applies only to a profile with at least one line, in a 2-D project, whose row is noted as
    // DXF. Lower dies restart at the upper left corner, the other two groups do not.
    if (m.Line.nLine >= 1 && two_d && WSP_Note_Is_DXF(list.Note(r).View()))
        Profile_Restart_At_Corner(m, g.Upper_Left);
    PRJ_Show_Model_Window(g.Base_Kind, group.Param);
    group.Param = p;
    return true;
}

bool Insert_From_Source(const Group_Info& g, PRJ_Tree_Target& group, std::int32_t& choice,
                        std::int32_t& model_index, std::string_view source) {
    bool written = false;
    bool model = false;
    if (source == "WSP") {
        written = Insert_From_WSP(g, group, choice, model_index);
        const WSP_List_Record& list = WSP.WSP_List;
        const std::int32_t r = choice + 1;
        // The insert reports only success, so the row's kind is read again to learn whether a
        // model or a condition record was written.
        model = written && r >= 1 && r <= list.Kind.Count() && list.Kind(r) >= 30 && list.Kind(r) <= 33;
    } else if (source == "PST") {
        // Overwrites the caller's choice; -1 means there is no body or none was chosen, and then
        // nothing is inserted.
        PST_Extract_Choose(choice);
        if (choice == -1) return false;
        written = PRJ_Insert_Result_Body(group, choice, model_index, g.Base_Kind);
        model = written;
    } else {
        return false;
    }
    // Condition records have no model window to update, so their result is returned at once.
    if (!model) return written;
    for (int w = 1; w <= std::min(MDI.nMDI, MDI.MDI_Table.Count()); ++w) {
        const Window_View& v = MDI.MDI_Table(w);
        if (v.Kind != MDI_KIND_PROJECT || v.Sub_Kind < g.Base_Kind || v.Sub_Kind > g.Base_Kind + 3) continue;
        // Besides matching the written record, the index has to lie within the model array, which
        // is read just below.
        if (v.Index > std::min(g.nModels, g.Models.Count()) || v.Index != model_index) continue;
        PRJ_Update_Model_Facing(w, g.Models(model_index));
    }
    return written;
}

} // namespace

bool Menu_Popup_PRJ_Insert_WPCS_from_WSP(PRJ_Tree_Target& group, std::int32_t choice,
                                         std::int32_t& model_index) {
    return Insert_From_WSP(WPCS_Group(), group, choice, model_index);
}
bool Menu_Popup_PRJ_Insert_UDIE_from_WSP(PRJ_Tree_Target& group, std::int32_t choice,
                                         std::int32_t& model_index) {
    return Insert_From_WSP(UDIE_Group(), group, choice, model_index);
}
bool Menu_Popup_PRJ_Insert_LDIE_from_WSP(PRJ_Tree_Target& group, std::int32_t choice,
                                         std::int32_t& model_index) {
    return Insert_From_WSP(LDIE_Group(), group, choice, model_index);
}

bool PRJ_Insert_WPCS_From_Source(PRJ_Tree_Target& group, std::int32_t& choice, std::int32_t& model_index,
                                 std::string_view source) {
    return Insert_From_Source(WPCS_Group(), group, choice, model_index, source);
}
bool PRJ_Insert_UDIE_From_Source(PRJ_Tree_Target& group, std::int32_t& choice, std::int32_t& model_index,
                                 std::string_view source) {
    return Insert_From_Source(UDIE_Group(), group, choice, model_index, source);
}
bool PRJ_Insert_LDIE_From_Source(PRJ_Tree_Target& group, std::int32_t& choice, std::int32_t& model_index,
                                 std::string_view source) {
    return Insert_From_Source(LDIE_Group(), group, choice, model_index, source);
}

void PST_Extract_Choose(std::int32_t& choice) {
    // No body gives -1 and a single body gives 0 without asking. With several, the sink is asked,
    // and a missing sink counts as no choice.
    const std::int32_t n = PST.nWPCS + PST.nUDIE + PST.nLDIE;
    if (n < 1) {
        choice = -1;
        return;
    }
    if (n == 1) {
        choice = 0;
        return;
    }
    choice = -1;
    if (!Choose_Sink()) return;
    std::vector<std::string> labels;
    labels.reserve(static_cast<std::size_t>(n));
    const PST_Extract_Lists& e = PST.Extract;
    // A body without a stored name still adds an empty label, so that positions in the list keep
    // matching the returned numbers.
    for (std::int32_t i = 1; i <= n; ++i)
        labels.emplace_back(i <= e.Name.Count() ? std::string(e.Name(i).View()) : std::string());
    const std::int32_t id = Choose_Sink()(labels);
    // The sink answers 1-based: 3 becomes choice 2. An answer outside 1 to n keeps the -1 set
    // above.
    if (id >= 1 && id <= n) choice = id - 1;
}

namespace {
// Registers the sink by name with one function that tells whether it is set and one that clears
// it.
const Hook_Registration PST_Set_Extract_Choose_Sink_Registration(
    "PST_Set_Extract_Choose_Sink", [] { return static_cast<bool>(Choose_Sink()); },
    [] { Choose_Sink() = {}; });
} // namespace

void PST_Set_Extract_Choose_Sink(std::function<std::int32_t(const std::vector<std::string>&)> sink) {
    Choose_Sink() = std::move(sink);
}
void PRJ_Show_Model_Window(std::int32_t kind, std::int32_t param) {
    // Param 0 stands for an appended item, which has no window yet. The sink is tested as well,
    // because calling an empty std::function throws.
    if (param != 0 && Window_Sink()) Window_Sink()(kind, param);
}
namespace {
const Hook_Registration PRJ_Set_Model_Window_Sink_Registration(
    "PRJ_Set_Model_Window_Sink", [] { return static_cast<bool>(Window_Sink()); }, [] { Window_Sink() = {}; });
} // namespace

void PRJ_Set_Model_Window_Sink(std::function<void(std::int32_t, std::int32_t)> sink) {
    // Replaces any earlier sink; passing an empty function switches the window update off.
    Window_Sink() = std::move(sink);
}

/*
 * Builds the result-variable tree for the current kind of model and turns a choice in it into the
 * variable to show. PST.Tree holds the rows, and PST.Variable packs the choice, with a field code
 * in the low 16 bits and a history curve in the high 16. The pane passes row data, the row number
 * less one, which is resolved to a code, sorted into an action and either stored and followed by
 * an update or handed to the installed acts. The tree has to be filled before rows are looked up;
 * until then lookups find nothing.
 */
#include "post/post_variable_tree.h"

#include "post/post_tree_rows.h"

#include "mesh/model_record.h"
#include "model/post_view/post_services.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// The acts live in a function-local static, created on first use, so they can be reached during
// static initialization whatever the order of the source files.
Pst_Variable_Tree_Acts& Pst_Variable_Tree_Installed() {
    static Pst_Variable_Tree_Acts acts;
    return acts;
}

// Registers two callbacks for the acts: one passes all three to Hooks_Set, the other puts back an
// empty set.
const Hook_Registration Pst_Set_Variable_Tree_Acts_Registration(
    "Pst_Set_Variable_Tree_Acts",
    [] {
        const Pst_Variable_Tree_Acts& a = Pst_Variable_Tree_Installed();
        return Hooks_Set(a.Close_Modeless, a.Run_Flow_Dialog, a.Select_Code);
    },
    [] { Pst_Variable_Tree_Installed() = {}; });

bool Pst_Variable_Tree_Two_D() {
    const std::int16_t kind = Model_Word_Low(PST.Kind);
    return kind == 2 || kind == -2;
}

// Number of rows that can be read through Code and Name. The smallest count wins, so an nItem
// larger than the arrays cannot lead past their end, and a negative one counts as 0.
std::int32_t Pst_Variable_Tree_Rows() {
    const PST_Tree_Items& t = PST.Tree;
    return std::max(std::min({t.nItem, t.Code.Count(), t.Name.Count()}), 0);
}

} // namespace

// Headings (0 and 2), the -1 of an unknown row and codes in the gaps give no action. Code 19 lies
// between the ranges 10 to 14 and 21 to 31 and has its own answer.
Pst_Variable_Action Pst_Variable_Action_Of(std::int32_t code) {
    struct Range {
        std::int32_t First, Last;
    };
    // Both ends are included, and single codes are written as a range of one, such as 5 and 33.
    static constexpr Range fields[] = {{5, 5},   {10, 14}, {21, 31}, {33, 33},   {40, 51},  {60, 73},
                                       {75, 78}, {80, 82}, {90, 95}, {101, 104}, {106, 111}};
    if (code == 19) return PST_VARIABLE_FLOW_SETTINGS;
    if (code >= 115 && code <= 123) return PST_VARIABLE_HISTORY;
    for (const Range& r : fields)
        if (code >= r.First && code <= r.Last) return PST_VARIABLE_FIELD;
    return PST_VARIABLE_NOTHING;
}

void Pst_Fill_Variable_Tree() {
    // The builders append, so without this reset a refill would stand behind the old tree.
    PST.Tree.nItem = 0; // the arrays keep their rows and capacity
    switch (Model_Word_Low(PST.Kind)) {
    case 2: // 2-D forming
        Pst_Tree_Add_Clear();
        Pst_Tree_Add_Strain_Rate_2D();
        Pst_Tree_Add_Stress_2D();
        Pst_Tree_Add_Porous();
        Pst_Tree_Add_Temperature();
        Pst_Tree_Add_Microstructure();
        Pst_Tree_Add_Deformation();
        Pst_Tree_Add_Die_Boundary();
        Pst_Tree_Add_Load_2D();
        Pst_Tree_Add_Torque();
        Pst_Tree_Add_FEA_2D();
        return;
    case -2: // 2-D die structural analysis
        Pst_Tree_Add_Clear();
        Pst_Tree_Add_Strain_2D();
        Pst_Tree_Add_Stress_2D();
        Pst_Tree_Add_Displacement();
        Pst_Tree_Add_Force_Stress();
        Pst_Tree_Add_FEA_2D_Die();
        return;
    case -3: // 3-D die structural analysis, 47 rows
        Pst_Tree_Add_Clear();
        Pst_Tree_Group_Strain_3D();
        Pst_Tree_Group_Stress_3D();
        Pst_Tree_Add_Displacement();
        Pst_Tree_Add_Force_Stress();
        Pst_Tree_Group_FEA_Die_3D();
        return;
    default: // 3-D forming and any other kind, 79 rows
        Pst_Tree_Add_Clear();
        Pst_Tree_Group_Strain_3D();
        Pst_Tree_Group_Stress_3D();
        Pst_Tree_Add_Porous();
        Pst_Tree_Add_Temperature();
        Pst_Tree_Add_Microstructure();
        Pst_Tree_Group_Deformation_3D();
        Pst_Tree_Add_Die_Boundary();
        Pst_Tree_Group_Load_3D();
        Pst_Tree_Add_Torque();
        Pst_Tree_Group_FEA_3D();
        return;
    }
}

// Lists row numbers so that parents come before their children: top headings, then inner headings
// and "None", then results. With the clear and 2-D strain rate groups alone, the order begins 1,
// 3, then 2, 4, 9, then 5. Within a pass the table order is kept.
std::vector<std::int32_t> Pst_Variable_Tree_Order() {
    const std::int32_t n = Pst_Variable_Tree_Rows();
    std::vector<std::int32_t> order;
    order.reserve(static_cast<std::size_t>(n));
    const auto pass = [&](std::int32_t first, std::int32_t last) {
        for (std::int32_t row = 1; row <= n; ++row)
            if (PST.Tree.Code(row) >= first && PST.Tree.Code(row) <= last) order.push_back(row);
    };
    pass(0, 0);
    pass(1, 9);
    pass(10, INT32_MAX);
    return order;
}

// Returns the first match, or 0, which is no row. Codes 0 and 2 repeat, so this is useful for
// result codes only.
std::int32_t Pst_Variable_Tree_Row_Of_Code(std::int32_t code) {
    const std::int32_t n = Pst_Variable_Tree_Rows();
    for (std::int32_t row = 1; row <= n; ++row)
        if (PST.Tree.Code(row) == code) return row;
    return 0;
}

// A history curve takes precedence over the field kept in the low half. Signs are dropped before
// the comparison, and a field of 0 leads to the "None" row through code 5.
std::int32_t Pst_Variable_Tree_Shown_Row() {
    const std::int32_t curve = std::abs(static_cast<std::int32_t>(Model_Word_High(PST.Variable)));
    if (curve >= 115 && curve <= 123) return Pst_Variable_Tree_Row_Of_Code(curve);
    const std::int32_t field = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
    return Pst_Variable_Tree_Row_Of_Code(field == 0 ? 5 : field);
}

// Row data counts from 0 and rows from 1. Data outside the tree gives -1, which is neither a
// heading nor an action.
std::int32_t Pst_Variable_Tree_Code(std::int32_t data) {
    const std::int32_t row = data + 1;
    if (row < 1 || row > Pst_Variable_Tree_Rows()) return -1;
    return PST.Tree.Code(row);
}

std::string_view Pst_Variable_Tree_Label(std::int32_t data) {
    const std::int32_t row = data + 1;
    if (row < 1 || row > Pst_Variable_Tree_Rows()) return {};
    // Aux1 is not part of the row count above, so its length is tested here. The substitute 0
    // names no text and leads to the stored name.
    const std::int32_t text = row <= PST.Tree.Aux1.Count() ? PST.Tree.Aux1(row) : 0;
    const std::string_view label = Pst_Tree_Row_Label(text, Language_Index);
    return label.empty() ? PST.Tree.Name(row).View() : label;
}

// Only top-level headings can start open; inner headings and results return false. Label and
// comparison use the same language, as the match is by wording.
bool Pst_Variable_Tree_Default_Open(std::int32_t data) {
    if (Pst_Variable_Tree_Code(data) != 0) return false;
    return !Pst_Tree_Closed_Heading(Pst_Variable_Tree_Label(data), Language_Index);
}

// Returns the acts that were installed before, so a caller can put them back later.
Pst_Variable_Tree_Acts Pst_Set_Variable_Tree_Acts(Pst_Variable_Tree_Acts acts) {
    return std::exchange(Pst_Variable_Tree_Installed(), std::move(acts));
}

void Pst_Variable_Tree_Selected(std::int32_t old_data, std::int32_t new_data) {
    // Ignores changes while Busy is 1, and calls that name the same row as old and new.
    if (PST.Tree.Busy == 1 || old_data == new_data) return;
    const std::int32_t code = Pst_Variable_Tree_Code(new_data);
    switch (Pst_Variable_Action_Of(code)) {
    case PST_VARIABLE_FIELD:
        PST.Variable_Previous = PST.Variable;
        // Clears the high half, so a curve shown before gives way to the field.
        PST.Variable = code & 0xFFFF;
        Pst_Update('R');
        return;
    case PST_VARIABLE_HISTORY:
        PST.Variable_Previous = PST.Variable;
        // Replaces the curve and keeps the field: code 115 with field 75 gives 0x0073004B. The
        // mask keeps the previous high half out of the result.
        PST.Variable = static_cast<std::int32_t>((static_cast<std::uint32_t>(code) << 16) |
                                                 (static_cast<std::uint32_t>(PST.Variable) & 0xFFFFu));
        Pst_Update('R');
        return;
    case PST_VARIABLE_FLOW_SETTINGS: {
        // The act may be replaced while the dialog runs: hold a copy.
        const Pst_Variable_Tree_Acts acts = Pst_Variable_Tree_Installed();
        if (acts.Close_Modeless) acts.Close_Modeless();
        if (acts.Run_Flow_Dialog) acts.Run_Flow_Dialog(Pst_Variable_Tree_Two_D());
        const std::int32_t shown = std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable)));
        // The shown field is read after the dialog has returned, so a change made there counts.
        // Any field other than 11 leads to 10.
        if (acts.Select_Code) acts.Select_Code(shown == 11 ? 11 : 10);
        return;
    }
    default:
        return;
    }
}

// Handles a click on a row, including one already selected. What is already shown is not drawn
// again, and code 19 is left to the selection change.
void Pst_Variable_Tree_Clicked(std::int32_t data) {
    if (PST.Tree.Busy == 1) return;
    const std::int32_t code = Pst_Variable_Tree_Code(data);
    // A field is shown alone (no curve in the high half); its sign marks a step still to be drawn.
    const std::int32_t curve = Model_Word_High(PST.Variable);
    switch (Pst_Variable_Action_Of(code)) {
    case PST_VARIABLE_FIELD:
        // With a curve in the high half the click goes through even for the same field, which
        // removes the curve.
        if (curve == 0 &&
            std::abs(static_cast<std::int32_t>(Model_Word_Low(PST.Variable))) == (code & 0xFFFF))
            return;
        break;
    case PST_VARIABLE_HISTORY:
        if (curve == code) return;
        break;
    default:
        return;
    }
    // The old value -1 differs from any row that gets this far, so the equality test in the
    // selection routine cannot swallow the click.
    Pst_Variable_Tree_Selected(-1, data);
}

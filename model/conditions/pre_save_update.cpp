/*
 * Refreshes the automatic contact values of a project in dependency order. Sizes flow from the
 * workpiece volume and a stage's element count to an element size, from there to the friction
 * touch limits, and from those together with the materials' stress limits to the binder limits.
 * The item tree links the records: an entry's ordinal picks its record, and its parent chain gives
 * its stage. The sign of a stored value tells typed from automatic, so recomputed values are
 * written non-negative and stay open to the next run.
 */
#include "model/conditions/pre_save_update.h"

#include "base/vector.h"
#include "model/conditions/material_range.h"
#include "model/process/stage_counts.h"
#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"
#include "model/records/project_scratch.h"
#include "platform/hook_registry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A function-local static is built on first use, so the registration object below and callers from
// other static initialisers do not depend on initialisation order.
std::function<void(bool, std::int32_t)>& Top_Contact_Sink() {
    static std::function<void(bool, std::int32_t)> sink;
    return sink;
}

// The smallest of the item count and the column sizes, so a loop up to it stays inside each of the
// three columns even when they differ in length.
int Item_Extent(const PRJ_Tree_Item& table) {
    return std::min({table.nItem, table.Kind.Count(), table.Ordinal.Count(), table.Parent_ID.Count()});
}

// The stage number (ordinal of the nearest stage item above the entry), 0 outside every stage.
std::int32_t Pre_Save_Update_Stage_Of(const PRJ_Tree_Item& table, int entry) {
    const int extent = Item_Extent(table);
    // The climb begins at the entry's parent, so a stage item does not count as its own stage.
    // Parent_ID is zero-based: a value of 4 leads to entry 5. The step limit ends a walk through a
    // parent cycle, and the 64-bit sum keeps the + 1 from overflowing.
    int e = entry;
    for (int step = 0; step < extent && e > 1; ++step) {
        const std::int64_t parent = static_cast<std::int64_t>(table.Parent_ID(e)) + 1;
        if (parent < 1 || parent > extent || parent == e) return 0;
        e = static_cast<int>(parent);
        if (table.Kind(e) == PRJ_ITEM_STAGE) return table.Ordinal(e);
    }
    return 0;
}

bool Is_Friction(std::int32_t kind) { return kind >= PRJ_ITEM_FRICTION && kind <= PRJ_ITEM_FRICTION_LAST; }

bool Valid(std::int32_t ordinal, int count) { return ordinal >= 1 && ordinal <= count; }

bool Is_Hot() { return PRJ_Scratch.Info.Zaveduv == 2; }

int Workpiece_Bodies() { return std::max(0, std::min(PRJ.nWPCS, PRJ_WPCS.Count())); }

} // namespace

double PRJ_Element_Size(double volume, std::int64_t n, bool two_d) {
    const double magnitude = std::fabs(static_cast<double>(n));
    const double size = std::fabs(volume);
    if (two_d) {
        const double limited = std::clamp(magnitude, 2000.0, 10000.0);
        return 0.5 * std::sqrt(size / limited);
    }
    const double limited = std::clamp(magnitude, 20000.0, 200000.0);
    // A regular tetrahedron of edge a has the volume a^3 / (6 sqrt 2), hence the 12 / sqrt 2 under
    // the root. With volume 100000 and n = 20000 each element has 5, the edge is 3.49 and the
    // result 0.70.
    return std::cbrt(12.0 * size / (limited * 1.4142135623730951)) / 5.0;
}

double PRJ_Touch_Size(double element_size, std::int32_t zaveduv) {
    return zaveduv == 2 ? element_size / 5.0 : element_size / 10.0;
}

double PRJ_Default_Touch_Size(std::int64_t n) {
    // Needs its own exit: the element size raises a count of 0 to the lower clamp and would return
    // a non-zero size.
    if (n == 0) return 0.0;
    const double size = Workpiece_Bodies() >= 1 && PRJ.nForming >= 1 ? PRJ_Workpiece_Size() : 1.0;
    return PRJ_Touch_Size(PRJ_Element_Size(size, n, PRJ_Type_Is_2D(PRJ.Info.Type)), PRJ_Scratch.Info.Zaveduv);
}

void PRJ_Update_Before_Save() {
    // Has to come first, because the touch limits take hot or cold from the working information,
    // not from PRJ.Info.
    PRJ_Info_Copy(PRJ.Info, PRJ_Scratch.Info);
    // The stages' automatic element and step counts follow the workpiece as it is now (one inserted
    // after its stage left them at a new stage's values); the touch limits below use these counts.
    PRJ_Stage_Counts_Default();
    PRJ_WPCS_Top_Contact();
    if (Workpiece_Bodies() >= 1 && PRJ.nForming >= 1) PRJ_Auto_Touch_Limits(PRJ_Workpiece_Size());
    // Runs last since it averages the touch limits just set. When the step above is skipped, it
    // uses the limits as they stand.
    PRJ_Auto_Binder_Limits();
}

void PRJ_WPCS_Top_Contact() {
    const int n_wpcs = Workpiece_Bodies();
    if (n_wpcs < 1 || !Top_Contact_Sink()) return;
    // The body count doubles as the one-based number of the last body.
    Top_Contact_Sink()(PRJ_Type_Is_2D(PRJ.Info.Type), n_wpcs);
}

namespace {
const Hook_Registration PRJ_Set_Top_Contact_Sink_Registration(
    "PRJ_Set_Top_Contact_Sink", [] { return static_cast<bool>(Top_Contact_Sink()); },
    [] { Top_Contact_Sink() = {}; });
} // namespace

void PRJ_Set_Top_Contact_Sink(std::function<void(bool, std::int32_t)> sink) {
    Top_Contact_Sink() = std::move(sink);
}

void PRJ_Auto_Touch_Limits(double V) {
    const PRJ_Tree_Item& table = PRJ.Tree_Item;
    const int extent = Item_Extent(table);
    const int n_friction = PRJ.Friction.Count();
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    const std::int32_t zaveduv = PRJ_Scratch.Info.Zaveduv;
    for (int i = 1; i <= extent; ++i) {
        if (!Is_Friction(table.Kind(i))) continue;
        const std::int32_t k = table.Ordinal(i);
        if (!Valid(k, n_friction)) continue;
        const std::int32_t s = Pre_Save_Update_Stage_Of(table, i);
        // The upper bound protects the Zaveduv lookup below, and the lower one also drops
        // frictions outside a stage, whose stage number is 0.
        if (!Valid(s, PRJ.Zaveduv.Count())) continue;
        const std::int32_t n = PRJ.Zaveduv(s).Number_Of_Elements;
        if (n == 0) continue;
        Friction& f = PRJ.Friction(k);
        Friction_Record_Copy(f, PRJ_Scratch.Friction);
        // Tests the sign with a small tolerance, so a tiny negative rounding remainder still
        // counts as automatic. An element size of 0.70 gives 0.14 hot and 0.07 otherwise.
        if (f.TouchLimit >= -EPS_R8) f.TouchLimit = PRJ_Touch_Size(PRJ_Element_Size(V, n, two_d), zaveduv);
    }
    Friction& work = PRJ_Scratch.Friction;
    if (Is_Hot()) {
        work.TouchLimit = 0.2;
        work.Coulomb = 0.3;
        work.ShearFactor = 0.6;
    } else {
        work.TouchLimit = 0.1;
        work.Coulomb = 0.05;
        work.ShearFactor = 0.1;
    }
}

void PRJ_Auto_Binder_Limits() {
    const PRJ_Tree_Item& table = PRJ.Tree_Item;
    const int extent = Item_Extent(table);
    for (int i = 1; i <= extent; ++i) {
        const std::int32_t kind = table.Kind(i);
        if (kind != 96 && kind != 97) continue;
        const std::int32_t k = table.Ordinal(i);
        if (!Valid(k, PRJ.TypeDIES.Count())) continue;
        const std::int32_t s = Pre_Save_Update_Stage_Of(table, i);
        if (s == 0) continue;
        TypeDIES& binder = PRJ.TypeDIES(k);
        // Maximum penetration depth and maximum interfacial stress: the die-type dialog types both or
        // neither, so a pair the user typed is kept whole and any other pair is recomputed whole.
        if (binder.ContactData[0] < -EPS_R8 && binder.ContactData[1] < -EPS_R8) continue;

        double sum = 0.0;
        int frictions = 0;
        double stress = 0.0;
        // Scans the whole table again for each binder, because the items of a stage are found by
        // their parent chain and need not be adjacent.
        for (int j = 1; j <= extent; ++j) {
            const std::int32_t kj = table.Kind(j);
            const std::int32_t o = table.Ordinal(j);
            if (Is_Friction(kj)) {
                if (!Valid(o, PRJ.Friction.Count()) || Pre_Save_Update_Stage_Of(table, j) != s) continue;
                // Typed limits are stored negative, so the magnitude is summed: limits of 0.2 and
                // -0.4 give a mean of 0.3 and a depth of 1.5.
                sum += std::fabs(PRJ.Friction(o).TouchLimit);
                ++frictions;
            } else if (kj >= PRJ_ITEM_MATERIAL && kj <= PRJ_ITEM_DIE_MATERIAL_2) {
                if (!Valid(o, PRJ.Material.Count()) || Pre_Save_Update_Stage_Of(table, j) != s) continue;
                // The range is derived on the working copy because Material_Axis_Range writes
                // limits into the record it gets; the project's material is not handed to it.
                Material_Copy(PRJ.Material(o), PRJ_Scratch.Material);
                Material_Axis_Range(PRJ_Scratch.Material);
                stress = std::max(stress, PRJ_Scratch.Material.LimitsShown[1]);
            }
        }
        binder.ContactData[0] = frictions > 0 ? 5.0 * (sum / frictions) : 0.0;
        // A material with automatic limits shows at least 100000 as its upper stress, so one such
        // material already makes this 500000 or more.
        binder.ContactData[1] = 5.0 * stress;
    }
}

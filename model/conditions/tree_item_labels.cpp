/*
 * Writes labels into the project tree's parallel columns for two sorts of entry: materials and
 * automatically shaped workpieces. Both writers first check that the entry lies in the table, then
 * build the text with a function that touches no shared state, and then store it together with the
 * kind. The material writer takes its data from the shared record LIB.Material, so that record
 * must already hold the entry's material when it is called.
 */
#include "model/conditions/tree_item_labels.h"

#include "base/text_helpers.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

bool Entry_Exists(const PRJ_Tree_Item& t, int entry) {
    // Entries count from 1, and the shortest of the four columns sets the limit, so an accepted
    // entry can be indexed in each of them even when their lengths differ.
    return entry >= 1 &&
           entry <= std::min({t.Name.Count(), t.Kind.Count(), t.Ordinal.Count(), t.Expanded.Count()});
}

// A constant of a formula label: fixed point with five decimals, trailing zeros and a bare point
// dropped.
std::string Constant_Text(double v) { return Trimmed_Fixed_Text(v, 5); }

} // namespace

std::string PRJ_Material_Formula_Text(std::int32_t model, double c1, double c2, double c3) {
    const std::string a = Constant_Text(c1), b = Constant_Text(c2), c = Constant_Text(c3);
    const std::string power = a + "(1+e/" + c + ")^" + b;
    const std::string maximum = "max(" + a + "e^" + b + ", " + a + "*" + c + "^" + b + ")";
    const std::string linear = a + "+" + b + "e^" + c;
    // A negative model reuses the text of its positive twin with a factor appended; -4 needs
    // brackets because its text is a sum. Model 2 with 1000, 0.2 and 0.01 gives max(1000e^0.2,
    // 1000*0.01^0.2).
    switch (model) {
    case 1:
        return power;
    case 2:
    case 3:
        return maximum;
    case 4:
        return linear;
    case -1:
        return power + "*f(d)";
    case -2:
    case -3:
        return maximum + "*f(d)";
    case -4:
        return "(" + linear + ")*f(d)";
    default:
        return "MAT=" + std::to_string(model);
    }
}

bool PRJ_Material_Model_Alt(std::int32_t model) {
    switch (model) {
    case -2:
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 16:
        return true;
    default:
        return false;
    }
}

void PRJ_Material_Label(std::int32_t item) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    const int entry = item + 1;
    if (!Entry_Exists(t, entry)) return;
    const Material& m = LIB.Material;
    // The old kind must be read before it is overwritten, since it tells a die material from a
    // plain one: kind 53 with model 1 becomes 52, not 50.
    const bool die = t.Kind(entry) >= PRJ_ITEM_DIE_MATERIAL;
    const int base = die ? PRJ_ITEM_DIE_MATERIAL : PRJ_ITEM_MATERIAL;
    t.Kind(entry) = base + (PRJ_Material_Model_Alt(m.PlasticityModel) ? 1 : 0);
    t.Name(entry) = m.FromLibrary == 1
                        ? PRJ_Label_Named(m.Name)
                        : PRJ_Label_Text(PRJ_Material_Formula_Text(m.PlasticityModel, m.FormConstants[0],
                                                                   m.FormConstants[1], m.FormConstants[2]));
    t.Expanded(entry) = 1;
}

std::string_view Model_Shape_Name(std::int32_t mode, std::int32_t code, double value) {
    const std::string_view cylinder_or_cube = value < -1e-4 ? "Cube" : "Circular Cylinder";
    if (mode == 0 || mode == 1) {
        if (code == 1) return cylinder_or_cube;
        if (code == 2) return "Cylindrical Pipe";
        if (code == 4) return "Sphere";
        if (code == 5 && mode == 1) return "Elliptic Cylinder";
    } else if (mode == 2) {
        if (code == 1) return cylinder_or_cube;
        if (code == 3) return "Cube";
        if (code == 4) return "Circular Cylinder";
    }
    return {};
}

void Model_Shape_Label(std::int32_t kind, std::int32_t ordinal, std::int32_t entry, std::int32_t code,
                       std::int32_t mode, double value) {
    PRJ_Tree_Item& t = PRJ.Tree_Item;
    if (!Entry_Exists(t, entry)) return;
    const std::string_view name = Model_Shape_Name(mode, code, value);
    // Leaving before the first write keeps label, kind and ordinal in step: mode 0 with code 5 has
    // no name, so all three stay as they were.
    if (name.empty()) return;
    t.Name(entry) = PRJ_Label_Text(name);
    t.Kind(entry) = kind;
    t.Ordinal(entry) = ordinal;
}

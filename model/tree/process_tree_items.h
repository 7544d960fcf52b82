// Stage children of the process-control tree other than the dies: the workpiece groups with their
// model, material and heat items, the symmetry item and the forming item. They are appended to
// PRJ.Tree_Item by the stage builders (model/tree/process_tree.h) while the tree of an opened project is
// built; the pane mirrors the table afterwards.
//
// Record items take their record from the project arrays that the loader filled before the tree is
// built; an item whose record does not exist is left out without a message.
#pragma once

#include "base/typed_array.h"
#include "model/conditions/die_conditions_to_project.h"
#include "model/shell/program_texts.h" // PRJ_Language_Word

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Turns a die point read from the simulation files (die d as its number in the die list, node m) into
// the project's form: the die as a signed die number (+k the k-th upper die, -k the k-th lower die,
// counted in die-list order among the dies that carry a model; a die side of 1 is upper, any other
// lower) and the node. A die outside
// 1 .. n_die (the dies the list holds), a node below 1 or above the die's size (size(die)) gives
// (0, 0). Returns true when the point is valid.
template <class Die, class Size>
bool PRJ_Signed_Die_Point(const Typed_Array<Die>& list, std::int32_t n_die, std::int32_t d, std::int32_t m,
                          Size size, std::int32_t& die_out, std::int32_t& node_out) {
    die_out = 0;
    node_out = 0;
    const int n = std::min(std::abs(n_die), list.Count());
    if (d < 1 || d > n) return false;
    // Only dies that carry a model have one in the project.
    int upper = 0, lower = 0;
    PRJ_Count_Die_Models(list, d, upper, lower);
    const auto& die = list(list.Lower() + d - 1);
    if (m < 1 || m > size(die)) return false;
    die_out = die.Side == 1 ? upper : -lower;
    node_out = m;
    return true;
}

// Workpiece groups of stage `stage` under the stage `parent`. 2-D: |PM2D.SIF.nWorkpiece| groups
// ("Workpiece", "Workpiece2", ... by language), group i showing the material of its own slot,
// (stage - 1) x bodies per stage + i, the first group the stage's workpiece heat, record `stage`;
// 3-D: one group ("Workpiece") showing material `stage` and heat record `stage`. A slot the save
// filled for a group without material or heat (SCF_Material_Supplied, SCF_Heat_Supplied) shows no
// item. The model item goes under the first group of stage 1. own := the id of the last group
// appended (unchanged when none).
void PRJ_Tree_Add_Workpiece_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage);
void PRJ_Tree_Add_Workpiece_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage);

// Workpiece model item under `parent` when `index` is 1 and the project has a workpiece model:
// kind 30, ordinal 1 + the workpiece model items already in the table, showing that model of
// PRJ_WPCS. Label: the model's name when named, "Brick(T4)" for a tetrahedral body (kind 6), the
// shape's name for a generated shape (kinds 1 to 3, through Model_Shape_Label: kind 1 "Cube" when
// extruded (Tag 2), else "Cylindrical Pipe" when |Local_A[0]| > 1e-4, else "Circular Cylinder";
// kind 2 "Sphere" revolved or flat, "Circular Cylinder" extruded; kind 3 "Elliptic Cylinder"
// revolved), else "Workpiece".
void PRJ_Tree_Add_WPCS_Model(std::int32_t index, std::int32_t parent);

// Workpiece heat item of record `index` of PRJ.HeatWPCS under `parent` (kind 80, ordinal index),
// labelled by the record's name or "HeatWPCS" and the index; nothing when the record does not exist.
void PRJ_Tree_Add_HeatWPCS(std::int32_t index, std::int32_t parent);

// Workpiece material item of record `index` of PRJ.Material under `parent` (kind 50 or 51, ordinal
// index), labelled through LIB.Material by PRJ_Material_Label; nothing when the record does not exist.
void PRJ_Tree_Add_Material(std::int32_t index, std::int32_t parent);

// Symmetry item of stage `stage` under `parent` (kind 16): "Symm_Axis (n)" in 2-D, n 0 for a
// plane-strain project (PRJ.Info.Simulation 2) else 1; "Symm_Plane (n)" in 3-D, n the symmetry-plane
// count. Ordinal 1 in stage 1 when the project has a symmetry-plane model, else 0. own := its id.
void PRJ_Tree_Add_Symm_Axis(std::int32_t parent, std::int32_t& own, std::int32_t stage);
void PRJ_Tree_Add_Symm_Plane(std::int32_t parent, std::int32_t& own, std::int32_t stage);

// The label of a symmetry item of the open project as above ("Symm_Axis (1)", "Symm_Plane (2)" ...),
// in the current language.
std::string PRJ_Symmetry_Label_Text(bool two_d);

// The label of stage n ("Stage1"; the number first in Chinese, Japanese and Korean) and of forming
// item n ("Zaveduv1"), in the current language.
std::string PRJ_Stage_Label_Text(std::int32_t n);
std::string PRJ_Forming_Label_Text(std::int32_t n);

// Forming item of stage `stage` under `parent` (kind 17, ordinal stage, "Forming" and the stage by
// language). Before it, when the stage's stroke control is point-based (2, 11, 12, 22, 32, 52, 60,
// -11, -12, -111, -112, -121, -122) and PRJ.Zaveduv holds the stage, the stage's stroke code, value
// and stroke points are taken from the condition part (PM2D.SCF, PM3D.SCF), the points turned into
// signed die numbers over the die list (PM2D.SIF: point counts, PM3D.SIF: node counts); an invalid
// point becomes (0, 0), and the stroke value is kept only when the second point is valid.
// own := its id.
void PRJ_Tree_Add_Forming_2D(std::int32_t parent, std::int32_t& own, std::int32_t stage);
void PRJ_Tree_Add_Forming_3D(std::int32_t parent, std::int32_t& own, std::int32_t stage);

// True for the stroke-control codes that carry stroke points.
bool PRJ_Stroke_Code_Has_Points(std::int32_t code);

// How far the content of a document window reaches: in world coordinates (View_Scene_Box, which also
// places the window's rotation centre and light) and in view coordinates (View_Scene_Box_Projected,
// which writes the window's View_Box), and the view-coordinate box of one body (Model_View_Box), with
// which every model drawer skips whole bodies outside the view. The fit-all command and the picture
// exporters call View_Scene_Box and then View_Scene_Box_Projected (the second uses the rotation centre
// and view translation the first sets) and add their own margin and aspect fit; nothing here does.
//
// A scene box is six doubles xmin, xmax, ymin, ymax, zmin, zmax (unlike View_Box, which is xmin, ymin,
// xmax, ymax, zmin, zmax); it is empty while xmin > xmax.
//
// What enters the box, by window kind: the one body a project window shows (sub-kind 16 symmetry
// plane even when hidden; 30-33, 34-37, 38-41 workpiece, upper die, lower die when shown), the
// workspace body of a workspace window (sub-kinds 30-33), the shown bodies of a pre-processing stage
// (the symmetry planes when the stage lists none) or of the stage of the current result step, and the
// DXF profiles with the open lines and arcs of a stage window. Bodies without nodes add nothing, except
// the DXF profiles. While the window's Fit_Workpiece_Only is not 0, a pre- or post-processing stage
// that shows a workpiece with nodes is framed by its workpieces alone. Other kinds give an empty box.
// The world boxes read only the bodies' stored boxes (Model.Range).
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// The empty box: every minimum the largest double, every maximum its negative.
void Scene_Box_Clear(double box[6]);
// True while the box is empty (xmin > xmax).
bool Scene_Box_Is_Empty(const double box[6]);

// Merges one point into the box.
void Box_Add_Point(const double point[3], double box[6]);

// Merges the eight corners of the body's stored box, each taken as the row (x, y, z, 1) times window
// id's View_Matrix, into the box: a box that encloses the turned body (larger than the box of its
// turned nodes when the view is rotated). Nothing for a body without nodes or an id outside
// 1..MDI.nMDI; visibility is not tested.
void Model_View_Box(std::int32_t id, const Model& model, double box[6]);

// World box of window id's content. Empty content: Rotation_Centre and Previous_Rotation_Centre
// (0, 0, 0) and s = 2; otherwise Previous_Rotation_Centre := the old Rotation_Centre, Rotation_Centre
// := the box's midpoint and s = 2 max(its three sides, 1). Light_Position := (centre x, y, z + s, 0),
// each coordinate rounded to single precision. The rotation of View_Matrix stays; its translation is
// set so that the new centre maps to itself.
void View_Scene_Box(std::int32_t id);

// View-coordinate box of window id's content (empty: -1..1 on every axis) into its View_Box: x and y
// ranges as they are, depth zmin = cz - W and zmax = max(cz + W, W), with cz the z of Rotation_Centre
// and W = 10 max(the box's three sides, 1). Arcs of a stage window enter with 101 points along them.
void View_Scene_Box_Projected(std::int32_t id);

// Symmetry planes of a 3-D project, defined by clicking the workpiece in a stage's pre-processing
// window while the symmetry-plane dialog is open. The dialog edits the working planes PRE.SYMM (a
// copy of the project's PRJ.SYMM made when it opens) and copies them into the project on OK.
//
// A plane model is one rectangle of two triangles in the plane, through the clicked face and with
// its normal, covering the workpiece's bounding box seen along that normal. Planes are numbered from
// 1 in PRE.SYMM; deleting one moves the later ones down.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

inline constexpr std::string_view SYMM_PLANE_DEFINED_TEXT = "The plane is already defined...";
// Two unit normals closer than this in their dot product count as the same orientation.
constexpr double SYMM_SAME_NORMAL_TOLERANCE = 4.5341508325691393e-13;

// Builds the plane model of the rectangle with the corners p[0..3] (counter-clockwise about the
// normal) and the normal: four vertices in use, the four sides (type 2) and the diagonal 1-3 (type
// 0) as edges, the triangles (1, 2, 3) and (1, 3, 4), display mode 2 opaque, yellow with the current
// colour's alpha, the bounding box of the corners.
void SYMM_Plane_Model(const double p[4][3], const double normal[3], Model& plane);

// A click on face e of workpiece k of PRE.WPCS (a triangle, or a quadrilateral numbered after the
// triangles). k 0, or a workpiece or face that does not exist: nothing. A plane of PRE.SYMM with
// triangles whose normal has the same orientation as the face's: "The plane is already defined..."
// (task-modal information) and nothing added. Otherwise a plane through the face's first corner with
// the face's normal is appended, sized by the workpiece's bounding box projected onto it
// (Current_Plane is overwritten), the addition is logged and the change told (SYMM_Planes_Changed).
// Returns 1 when a plane was added, -1 when it was refused as already defined, 0 otherwise.
int SYMM_Plane_Pick(std::int32_t k, std::int32_t e);

// Removes plane n of PRE.SYMM, renumbering the later ones, and tells the change; a plane that does
// not exist changes nothing. Returns true when a plane was removed.
bool SYMM_Plane_Delete(std::int32_t n);

// Removes every working plane and tells the change.
void SYMM_Planes_Reset();

// The nearest workpiece face hit of the last selection pass (model and face both from 1); false none.
bool SYMM_Workpiece_Hit(std::int32_t& k, std::int32_t& e);
// The nearest symmetry-plane hit of the last selection pass: the plane number, 0 none.
std::int32_t SYMM_Plane_Hit();

// Tells the symmetry-plane dialog that the working planes changed (it shows the count and repaints
// the stage window). An empty sink is told nothing.
void SYMM_Planes_Changed();
void SYMM_Set_Changed_Sink(std::function<void()> sink);

// The label every symmetry item of the tree gets after OK: "Symm_Plane (" n ")" in 3-D (n the
// project's planes), "Symm_Axis (" 0 or 1 ")" in 2-D, in the current language.
std::string SYMM_Item_Label();

// OK of the dialog opened for tree entry `item`: the working planes become the project's (PRJ.SYMM
// holds exactly the same number afterwards), the item's ordinal becomes 1 with planes and 0 without,
// the workpiece's top contact point and the stages' default element and step counts are computed
// again, every symmetry item is labelled SYMM_Item_Label() and the tree shows the new labels.
void SYMM_Commit(std::int32_t item);

// The workspace's bodies that no tree holds. The workspace is the scratch collection beside the
// project: its bodies are no part of the project's files and go when the project is closed, the
// program ends or another case is opened. A body given to the project lives on as a copy in a
// stage's group; the others are lost, and the close question says how many.
//
// A project body is taken for a copy of a workspace body when it has the same kind and counts and
// its points, moved as a whole (the positioner moves the dies) and in any order (a profile may start
// at another corner), lie where the workspace body's do.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>

// True when `copy` is `original` moved by one translation (the same kind, counts and point set).
bool WSP_Model_Same_Shape(const Model& original, const Model& copy);

// The workspace rows of bodies (kinds 30 to 33) whose body no workpiece, die or symmetry body of the project
// matches (WSP_Model_Same_Shape).
std::int32_t WSP_Models_In_No_Tree();

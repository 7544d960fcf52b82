// Primitive shapes of 2-D workpiece profiles. A DXF profile of four points that outlines a rectangle,
// a half disc lying on the symmetry axis (x = 0) or a full disc centred on it is turned into the
// matching primitive model: Model.Kind 1, 2 or 3 with its dimensions in Model.Dims (Local_A[0..2],
// Local_B[0]), and the project-tree item named after the solid it sweeps about the axis.
#pragma once

#include "mesh/model_record.h"
#include "model/records/project_tree_items.h"

#include <cstdint>

constexpr std::int32_t MODEL_KIND_RECTANGLE = 1;
constexpr std::int32_t MODEL_KIND_HALF_DISC = 2;
constexpr std::int32_t MODEL_KIND_FULL_DISC = 3;

struct Profile_Primitive {
    std::int32_t Kind = 0;      // 1 rectangle, 2 half disc, 3 full disc; 0 none
    double Dims[4] = {};        // rectangle: xmin, ymin, xmax, ymax; discs: radius, 0, 0, 0
    const char* Name = nullptr; // "Cube", "Cylindrical Pipe", "Circular Cylinder" or "Sphere"
};

// Recognises the primitive a profile outlines. Only a DXF profile (Model.Kind 4) of exactly four
// points, each with Weight1 100 and Keep 1 (Line_Idx words 1 and 2), can be one; every tolerance is
// 0.0001 of the extent it measures and every comparison strict. Kind 0 when nothing is recognised.
Profile_Primitive Profile_Recognize_Primitive(const Model& profile);

// Writes a recognised primitive into the model: Model.Kind and Model.Dims. The points stay.
void Profile_Apply_Primitive(const Profile_Primitive& primitive, Model& model);

// The copy a workpiece inserted from the workspace gets: Model_Copy_Trimmed, then, in a 2-D
// workspace (WSP.Info.Type), the recognition; a recognised profile becomes the primitive and the
// tree item's label the shape's name (the same in every language). The model keeps its own name.
void Model_Copy_Detect_Primitive(const Model& source, Model& destination, PRJ_Item_Label& label);

// The automatic-shape hand-over record and the checks that run when the user confirms the shape
// dialog. The checks are widget-free: the dialog copies its five shape buttons and four input fields
// into an AutoShape_Input and calls AutoShape_Check, which writes AutoShape and shows the first
// failing message through MsgBox. The callers act on AutoShape only after an accepted run.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Shape codes of AutoShape.Shape.
constexpr std::int32_t AUTOSHAPE_CIRCULAR_CYLINDER = 1;
constexpr std::int32_t AUTOSHAPE_CYLINDRICAL_PIPE = 2;
constexpr std::int32_t AUTOSHAPE_BOX = 3;
constexpr std::int32_t AUTOSHAPE_SPHERE = 4;
constexpr std::int32_t AUTOSHAPE_ELLIPTIC_CYLINDER = 5;

// One process-wide record kept for the whole run (no initialiser resets it).
struct AutoShape_Record {
    std::int32_t Dimension = 0; // 2 two-dimensional, 3 three-dimensional work; set by the caller
    std::int32_t Shape = 0;     // AUTOSHAPE_...; 0 until a shape was first read
    // Profile rectangle (X1, Y1) - (X2, Y2): X across the shape, Y along its height (mm).
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Radius = 0;     // sphere radius (mm)
    std::int32_t Mode = 0; // 0 flat profile, 1 revolution, 2 extrusion
    double Sweep1 = 0;     // revolution: start angle (deg); extrusion: depth (mm)
    double Sweep2 = 0;     // revolution: end angle (deg); otherwise 0
    double Origin[3] = {0, 0, 0};
    double Axis1[3] = {1, 0, 0};
    double Axis2[3] = {0, 1, 0};
};

extern AutoShape_Record AutoShape;

// What the dialog shows when the user confirms. Button[k] is the checked state of the button of
// shape k + 1 (circular cylinder, cylindrical pipe, box, sphere, elliptic cylinder); Field[k] is the
// text of input field k + 1, from the top.
struct AutoShape_Input {
    std::array<bool, 5> Button{};
    std::array<std::string, 4> Field;
};

// Whether a shape is offered for the given dimension: all five in 3-D; in 2-D only the circular
// cylinder, the cylindrical pipe and the sphere.
bool AutoShape_Offered(std::int32_t dimension, std::int32_t shape);

// The shape whose button the dialog checks when it opens on a record: the stored shape when it is
// offered for the dimension, else the circular cylinder (a box or elliptic cylinder left from 3-D
// work is never checked while hidden in 2-D).
std::int32_t AutoShape_Shown_Shape(std::int32_t dimension, std::int32_t stored_shape);

// Run AutoShape_Check_2D when the record's Dimension is 2 and AutoShape_Check_3D when it is 3; any other
// dimension leaves accepted 0. accepted is 0 on entry and 1 when the input is accepted. Neither
// routine closes the dialog.
// The record written is AutoShape unless the caller passes its own (a dialog that commits only on
// OK checks into a copy).
void AutoShape_Check(const AutoShape_Input& input, std::int32_t& accepted,
                     AutoShape_Record& record = AutoShape);
void AutoShape_Check_3D(const AutoShape_Input& input, std::int32_t& accepted,
                        AutoShape_Record& record = AutoShape);
// Only the buttons of the offered shapes count in 2-D; with none of them checked the circular
// cylinder is read, the shape the dialog shows in place of a hidden one.
void AutoShape_Check_2D(const AutoShape_Input& input, std::int32_t& accepted,
                        AutoShape_Record& record = AutoShape);

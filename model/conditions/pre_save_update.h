// Derived values of a project brought up to date before it is saved: the top contact point of the
// workpiece, the automatic touch limits of the frictions and the automatic contact limits of the
// binder die types. A value the user typed is stored negative and is kept; any other value is
// automatic and recomputed at every save.
#pragma once

#include <cstdint>
#include <functional>

// Element size of a stage (mm) for the total workpiece volume V (mm^3; an area in 2-D) and the
// stage's workpiece element count n (the magnitudes of both count). 3-D: the edge of a regular
// tetrahedron of volume V / n' divided by 5, n' = |n| limited to 20000 .. 200000; 2-D:
// 0.5 * sqrt(V / n') with n' limited to 2000 .. 10000.
double PRJ_Element_Size(double volume, std::int64_t n, bool two_d);

// Default touch limit of a friction for the element size e: e / 5 in hot forming (Zaveduv 2),
// e / 10 otherwise.
double PRJ_Touch_Size(double element_size, std::int32_t zaveduv);

// The default touch limit of a friction in a stage whose workpiece element count is n, the one rule
// of the pre-save update and of both model assemblies: 0 when n is 0; otherwise PRJ_Touch_Size of
// the element size of PRJ_Workpiece_Size (1.0 when the project has no workpiece body or no forming
// condition) and n, in the project's dimension, hot or not by the working information's Zaveduv.
double PRJ_Default_Touch_Size(std::int64_t n);

// Before a save: copies PRJ.Info into the working information (PRJ_Scratch.Info), recomputes the
// stages' automatic element and step counts (PRJ_Stage_Counts_Default) and the workpiece's top
// contact point, then, when the project has a workpiece body and a forming
// condition, the automatic touch limits (for the summed workpiece size), then the binder limits.
void PRJ_Update_Before_Save();

// Recomputes the top contact point of the last workpiece body (2-D or 3-D by the analysis kind),
// when there is one, through the routine the stroke-control tools install; nothing while none is.
// The save relies on no result of it.
void PRJ_WPCS_Top_Contact();
// Installs the top-contact routine: called with the 2-D flag and the workpiece body's number.
void PRJ_Set_Top_Contact_Sink(std::function<void(bool two_d, std::int32_t body)> sink);

// Touch limits of the frictions for the summed workpiece size V (PRJ_Workpiece_Size): for every
// friction item (kinds 70 to 73) with a valid ordinal that lies below a stage whose forming condition
// asks for n != 0 workpiece elements, an automatic touch limit (not below -EPS_R8) becomes
// PRJ_Touch_Size of PRJ_Element_Size(V, n) in the project's dimension; a typed one stays. Afterwards
// the working friction record (PRJ_Scratch.Friction) holds the defaults 0.2, 0.3, 0.6 (hot) or 0.1,
// 0.05, 0.1 as touch limit, Coulomb and shear values.
void PRJ_Auto_Touch_Limits(double V);

// Binder limits: for every binder die-type item (kinds 96 and 97) with a valid ordinal below a stage,
// unless both its values were typed (below -EPS_R8), both are recomputed: the penetration depth
// becomes 5 times the mean magnitude of the touch limits of the stage's frictions (0 without one), the
// interfacial stress 5 times the largest upper flow-stress limit of the stage's materials (0 without
// one). The die-type dialog types both values or neither, so a pair with only one typed value counts
// as automatic.
void PRJ_Auto_Binder_Limits();

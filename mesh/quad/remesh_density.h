// Density adjustment of the 2-D remeshing: refines the target element size where the die is highly
// stressed and where its boundary is strongly curved. Every stress sample (DIE2.Geom) and boundary
// node (DIE2.Mesh) whose value lies above the lower end of its value window gets a weight between
// 0.25 and 1; a weighted node gets a graded circular density region (kind 11) of radius 7.5 BD that
// makes the size up to 7.5 times finer at its centre. The windows come from DIE2.Die_Box (entries 2,
// 3 the stress window, 6, 7 the curvature window, counted from 0); the stress window is first
// narrowed to the 10th to 95th percentile of the stress values.
#pragma once

#include <cstdint>

#include "mesh/analysis_records.h"

// Replaces the whole density region list with the regions of the weighted nodes of `dies` for the
// current Density.BD (the bucket grid must be set up for it), sets Density.Graded = 1 and recomputes
// the node sizes and edge lengths of the working boundary WPCS. A node is skipped where its region
// would not refine the size (Density_Region_Refines). Writes
// the windows before and after the narrowing and the number of regions ("Remesh_Weight") to the log.
void Density_Adjust(DIE2_Record& dies);

// Whether a density region of refinement factor f centred at P would make the size there finer:
// false before a size field exists (no base size) and where the size in force is already no larger
// than Density.BD / f, what the region gives at its centre (within a relative 1e-9), so that a node
// already as fine as its factor asks adds nothing. The density adjustment and the pliant density pass
// ask this before they register a region.
bool Density_Region_Refines(const double* P, double f);

// Narrows the window [low, high] over n values (codes and values, 1-based arrays of n entries) to
// the low_percent-th and (100 - high_percent)-th percentile by bisection: a bound is taken only when
// its count came within one percentage point of its target; bounds that would collapse the window
// (closer than the tolerance while it was wider than 4.534150832569139e-9) give the window back.
// Mode 0 counts the values whose code is 0 or more, mode 1 those whose code is above 0 and not 1000.
// An empty window (max(0, high - low) below the tolerance) comes back at once; then a mode other
// than 0 and 1 stops with "Unsupported type (Density_Adjust)"; n < 1 or no counted value leave the
// window as it is.
void Density_Adjust_Window(int mode, const std::int32_t* codes, const double* values, double& low,
                           double& high, int n, double low_percent, double high_percent);

// The stroke-control check of a 2-D save. The forming-condition dialog stores a stage's two stroke
// points as (body, node) with the body a signed model ordinal (+k upper-die model k, -k lower-die
// model k); the solver wants die numbers of the 2-D die list with the upper point first. The check
// runs after the save has filled PM2D.SCF and built the die list of PM2D.SIF, and before the
// condition file is written.
#pragma once

#include "model/records/process_settings.h"

#include <cstdint>
#include <functional>

// Checks the stroke points of every stage of PM2D.SCF whose stroke method names points (every method
// except 1, 21, -21, 31, -31, 51, -51). A stage with a missing point or a body that names no die
// model of the tree gets "The point for stroke control is not entered  in stage<n>."; a node outside
// its die's model nodes gets "The point for stroke control is invalid in stage<n>." (one box per
// stage, task-modal, exclamation icon). A sound stage gets positive die numbers with P1 the higher
// point (at equal height P1 stays first unless it lies on a lower die and P2 on an upper die). A
// failed stage's four point fields are cleared to 0, so that the file never carries a model ordinal
// the solver would read as a die number; the project's forming record keeps what the user entered.
// Returns the number of stages that failed.
int Check_Stroke_Control_2D();

// The stage loop of the 2-D and 3-D checks: for every stage of `r` whose stroke method
// `uses_points` accepts, the two points (signed model ordinal, node) are checked against the die
// numbering of the project tree and the dies' nodes (`node_count(die)`, `node_y(die, node)` for a
// running die number), reported and cleared when faulty, else given as running die numbers with the
// higher point first. Returns the number of stages that failed.
int Stroke_Check_Stages(SCF& r, bool (*uses_points)(std::int32_t method),
                        const std::function<int(std::int32_t die)>& node_count,
                        const std::function<double(std::int32_t die, std::int32_t node)>& node_y);

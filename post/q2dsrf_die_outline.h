// The outline of one die part of a 2-D result step and its display model.
//
// A die part's boundary is a run of lines and arcs in its rows of the die tables (Q2DSRF_Die_Place
// tells where, for the real die or the analysis die). Q2DSRF_Die_Outline samples it into a closed
// polygon (no point repeated at the end) with a kind per point, 2 where a segment ends and 1 inside
// an arc, by the sampling the revolved dies of the 3-D results use (Die_Outline_Points), and keeps
// the point-merge distance of the last outline sampled for the axis snap of the die builder.
// Q2DSRF_Die_Outline_Model turns such a polygon into the die's Model: one vertex per point (z = 0,
// boundary type 2) in counter-clockwise order (a clockwise outline is taken in reverse), the closed
// chain of outline edges, the ear-cut triangles (counter-clockwise, normal +z; an outline that
// touches itself at a corner cut ring by ring) and the outline group (Line_Point: vertex, kind; one
// loop).
#pragma once

#include "mesh/model_record.h"
#include "post/result_die_models.h"

#include <cstdint>
#include <vector>

// Points a die row has room for: analysis points (reals 3j, 3j + 1, below the merge distance at
// real 152), analysis segments (kinds at integer words 100 .. 199), real points (reals 1000 on,
// below the real segments at 1200) and real segments (reals 1200 on, below the wear points at 2200).
constexpr std::int64_t Q2DSRF_DIE_ANALYSIS_POINTS = 51;
constexpr std::int64_t Q2DSRF_DIE_ANALYSIS_SEGMENTS = 100;
constexpr std::int64_t Q2DSRF_DIE_REAL_POINTS = 67;
constexpr std::int64_t Q2DSRF_DIE_REAL_SEGMENTS = 142;

// A sampled outline: x, y of point i at XY[2i - 2], XY[2i - 1]; its kind at Kind[i - 1].
struct Q2DSRF_Outline_List {
    std::vector<double> XY;
    std::vector<std::int32_t> Kind;
    std::int32_t Count() const { return static_cast<std::int32_t>(Kind.size()); }
};

// The point-merge distance of the last outline sampled: 0.001 at start, kept between reads.
double& Q2DSRF_Die_Outline_Tolerance();

// Where the outline of die row k lies: the real die (integer words 50 and 52 count its points and
// segments, reals from 1000 and 1200, kinds from integer word 200) when `analysis` is false, else the
// analysis die (words 10 and 12, reals from 0 and 200, kinds from word 100).
Die_Outline_Place Q2DSRF_Die_Place(const std::vector<std::int32_t>& I, std::int32_t k, std::int32_t i_len,
                                   bool analysis);

// 0 when the place lies within the die row (r_len reals, i_len integers) and within the room the
// row's layout gives it; else the word (from 1) whose count reaches past it, with that count in
// `value`.
std::int32_t Q2DSRF_Die_Place_Past(const Die_Outline_Place& place, bool analysis, std::int32_t r_len,
                                   std::int32_t i_len, std::int64_t& value);

// Samples the outline of die row k (from 1) of the tables into `list` and sets the tolerance. An
// outline with a stored value or a sampled point that is not finite leaves `list` empty (the reader
// refuses such a step before its dies are built).
void Q2DSRF_Die_Outline(const std::vector<double>& R, const std::vector<std::int32_t>& I, std::int32_t k,
                        std::int32_t r_len, std::int32_t i_len, const Die_Outline_Place& place,
                        Q2DSRF_Outline_List& list);

// Fills `model` from an outline of n >= 3 points, with room for c copies (the mirror display's) and
// the merge distance `merge` (Measure_2). The lists grow only when shorter than the need (n c
// vertices, 3 (n - 2) c edges, (n - 2) c triangles; then allocated anew and zeroed); the counts
// describe the outline alone. E2.nEdge is 3 (n - 2), the room the triangle edge builder fills; when
// the ear cut makes no triangle it is n, the outline edges, so no edge names vertex 0. False, with
// the model left as it was, when n < 3 or the lists would be longer than an array holds. `uncut`, when
// given, receives the corners the ear cut left (0 when the outline is filled whole; an outline that
// crosses itself leaves some, and only the triangles cut are filled).
bool Q2DSRF_Die_Outline_Model(Model& model, const Q2DSRF_Outline_List& list, std::int32_t c, double merge,
                              std::int32_t* uncut = nullptr);

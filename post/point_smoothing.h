// Smoothing of an ordered point series in place, as the 3-D flow lines use it on every polyline they
// assemble: Kink_Smooth first straightens sharp turns, then Savitzky_Golay_Smooth evens the series.
//
// A series is `order`(1..n), the row numbers of its points in walking order (a row may repeat: a closed
// polyline names its first row again at the end), over the point table `rows`, `dim` values per row
// (row r at places (r - 1) * dim + 1 .. r * dim). Only the rows the series names are read or written.
// Each smoothed point is written back before the next window is formed, so a window sees the smoothed
// values of the points before its centre and the result depends on the walking order. The first two
// and the last two entries of a series are never moved. Nothing is reported; a series the routines
// cannot treat is left as it is.
#pragma once

#include <cstdint>

// Least-squares (Savitzky-Golay, degree 2 or 3) smoothing with an odd window of 5 to 25 points; any
// other window leaves the series unchanged. Entry i of the interior (window centre) becomes the
// weighted sum of the window around it. The ends get the same treatment with narrower windows: the
// first and the last window - 2 entries are each smoothed as a series of their own with window - 2,
// and so on down to 5, before and after the interior. That end treatment is a fixed linear map per
// window, taken from tables built once; where an end block names a row twice it runs step by step
// instead, so the result is the same either way. Polynomials of degree 3 along the series are kept.
void Savitzky_Golay_Smooth(const std::int32_t* order, double* rows, std::int32_t n, std::int32_t window,
                           std::int32_t dim);

// The same smoothing with the end treatment taken step by step (each end block smoothed by a call of
// its own with the narrower window), without the tables: the definition the tables are built from.
void Savitzky_Golay_Smooth_Stepwise(const std::int32_t* order, double* rows, std::int32_t n,
                                    std::int32_t window, std::int32_t dim);

// Removes kinks: with h = max(window, 5) div 2, at most 10 passes over entries h + 1 .. n - h (none
// unless n > 2h). A point where the path turns back by 90 degrees or more (the dot product of the steps
// before and after it at most EPS_R8) moves to the mean of its two neighbours and, in the next two
// passes, to the mean of its 2h neighbours. The passes stop after one without a change.
void Kink_Smooth(const std::int32_t* order, double* rows, std::int32_t n, std::int32_t window,
                 std::int32_t dim);

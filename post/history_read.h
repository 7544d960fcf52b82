// What the history readers of both result sides share: when a time-step curve is read again, and
// how a time-step curve is made from the values of a history block.
#pragma once

#include <cstdint>

enum class PST_History_Freshness : int { Keep, Reset, Read };

// The time-step record against the shown result: Keep while it holds a curve of the result's
// last-write time with as many rows as the result has steps (at least one); Reset when the time is
// the same and the result has no steps; else Read.
PST_History_Freshness PST_Time_Step_Freshness();

// Fills the time-step record from m values: X(k) = |v(k)|, DT(k) = X(k) - X(k - 1) with X(0) = 0;
// one curve, the result's last-write time as its File_Time.
void PST_Fill_Time_Step_History(const double* values, std::int32_t m);

// What the history readers of both result sides share: when a time-step curve is read again, how a
// time-step curve is made from the values of a history block, and the one rule for values that are
// no finite numbers.
//
// A history value that is no finite number (a NaN or infinite stroke, time, load, torque or volume
// in the file) is never kept: the reader that takes it refuses the file with the malformed-file box
// of its side, naming the history, the point, the column and the value found, and resets its record,
// as it does for a block past the end of the file. The values are checked as the file gives them,
// before any pass works on them, so that no filter, percentage or limit can turn one into a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct PST_Die_History;
struct PST_Volume_History;
struct Q2DSRF_Unit;
struct Q3DSRF_Unit;

// The boxes of a history read wait for its end. A box runs the event loop, and a graph painted
// behind it draws its record as it stands; told at once, a refusal would show the very values it
// refused, since the reader empties its record only after telling. Reads nest: the end of the
// outermost scope shows what was held, in the order it was told.
class PST_History_Read_Scope {
public:
    PST_History_Read_Scope();
    ~PST_History_Read_Scope();
    PST_History_Read_Scope(const PST_History_Read_Scope&) = delete;
    PST_History_Read_Scope& operator=(const PST_History_Read_Scope&) = delete;
};

// The malformed-file box of the unit's file with its last refusal (once per file and text), once
// nothing writes the file (a solver may be filling the block): now outside a history read, else when
// the read ends.
void PST_History_Tell_Malformed(Q2DSRF_Unit& unit);
void PST_History_Tell_Malformed(Q3DSRF_Unit& unit);

enum class PST_History_Freshness : int { Keep, Reset, Read };

// The time-step record against the shown result: Keep while it holds a curve of the result's
// last-write time with as many rows as the result has steps (at least one); Reset when the time is
// the same and the result has no steps; else Read.
PST_History_Freshness PST_Time_Step_Freshness();

// Fills the time-step record from m values: X(k) = |v(k)|, DT(k) = X(k) - X(k - 1) with X(0) = 0;
// one curve, the result's last-write time as its File_Time. A value that is no finite number fills
// nothing: the answer is the refusal (PST_History_Not_Finite), empty when the record was filled.
std::string PST_Fill_Time_Step_History(const double* values, std::int32_t m);

// The refusal of the first of n values (points 1 .. n) that is no finite number, in the user's
// language: the history of `code` (the graph's title), the point and `column`, and the value found
// ("NAN", "INF", "-INF"); empty when every value is finite.
std::string PST_History_Not_Finite(std::int32_t code, std::string_view column, const double* values,
                                   std::int64_t n);

// The same over what a load or torque reader of code `code` took from the file: the strokes and the
// curves of the result's dies (the combined curve is made from them afterwards).
std::string PST_Die_History_Not_Finite(std::int32_t code, const PST_Die_History& record);
// And over the n strokes and volumes a volume reader took, before they become per cent.
std::string PST_Volume_History_Not_Finite(const PST_Volume_History& record, std::int32_t n);

// Row tables: n rows of m values stored row after row (the m values of a row adjacent), rows and
// values numbered from 1. The sorts order them lexicographically and report where each row went; the
// grouping then gives coinciding rows one group number and compacts the table to one row per group.
// Real versions compare within a tolerance (EPS_R8, or EPS_R4 in single arithmetic), the integer
// versions exactly.
//
// Id arrays hold one entry per row: non-zero, their absolute values the row numbers 1..n in some
// order; a negative id carries a mark that the routines pass through. Entries outside that rule are
// left alone, never used as an index.
#pragma once

#include <cstdint>
#include <vector>

// A pending range of rows of a row sort, with the partition depth it may still use before it is
// finished by heapsort (which bounds the sort at n log n whatever the data).
struct Row_Sort_Range {
    int Lo, Hi, Depth;
};
using Row_Sort_Stack = std::vector<Row_Sort_Range>;

// Sorts the n x m table keys lexicographically in place. rank: in, the id array; out, for each row of
// the input table its position after sorting (rank(|id|) = position, negated where the id was
// negative). order: out, the ids in sorted order (order(position) = id, sign kept). Values after the
// first are compared within runs of rows whose earlier values tie within the tolerance of the run's
// first row, so the order of values closer than the tolerance is not defined. n < 2 changes nothing.
void Sort_Rows_R8(int* rank, int* order, double* keys, int n, int m);
void Sort_Rows_R4(int* rank, int* order, float* keys, int n, int m);
void Sort_Rows_I4(int* rank, int* order, std::int32_t* keys, int n, int m);

// Sorts rows lo..hi of keys by value k alone, exactly, moving whole rows and the matching ids; stack is
// the caller's work stack (left as it was found). Equal values do not keep their order.
void Sort_Rows_Range_R8(int* ids, double* keys, Row_Sort_Stack& stack, int lo, int hi, int k, int m);
void Sort_Rows_Range_R4(int* ids, float* keys, Row_Sort_Stack& stack, int lo, int hi, int k, int m);
void Sort_Rows_Range_I4(int* ids, std::int32_t* keys, Row_Sort_Stack& stack, int lo, int hi, int k, int m);

// Groups the coinciding rows of a table sorted by Sort_Rows_*: rows whose values all lie within tol of
// a group's first row (integers: equal) share its group. On return rows 1..G hold one row per group (the
// values of the group's last row), jd(g) is 1 for a group of one row and 0 otherwise, n_max = G,
// n_single counts the single-row groups, and each id v becomes the group of row |v| (negated when
// v <= 0). tol is raised to the smallest grouping tolerance (EPS_R8 / EPS_R4) when below it or not a
// number. jd is work storage of n_max entries. n_max < 2 changes nothing. A row left without a group
// (unsorted input) stops with "any(JD(1:nMax) == 0, dim = 1".
void Group_Equal_Rows_R8(int* ids, int* jd, double* rows, double& tol, int& n_max, int& n_single, int m);
void Group_Equal_Rows_R4(int* ids, int* jd, float* rows, float& tol, int& n_max, int& n_single, int m);
void Group_Equal_Rows_I4(int* ids, int* jd, std::int32_t* rows, int& n_max, int& n_single, int m);

// Sorts rows lo..hi by value k, exactly, moving whole rows and ids: a three-way partitioning quicksort
// (equal values gathered around the pivot).
void Sort_Rows_Recursive_R8(int* ids, double* keys, int lo, int hi, int k, int m);
void Sort_Rows_Recursive_R4(int* ids, float* keys, int lo, int hi, int k, int m);
void Sort_Rows_Recursive_I4(int* ids, std::int32_t* keys, int lo, int hi, int k, int m);

// The same contract with a middle-pivot quicksort and straight insertion for short ranges.
void Sort_Rows_Quick_R8(int* ids, double* keys, int lo, int hi, int k, int m);
void Sort_Rows_Quick_R4(int* ids, float* keys, int lo, int hi, int k, int m);
void Sort_Rows_Quick_I4(int* ids, std::int32_t* keys, int lo, int hi, int k, int m);

// result = 1 when a < b, else 0 (also when either is not a number).
void Is_Less_R8(double a, double b, int& result);
void Is_Less_R4(float a, float b, int& result);
void Is_Less_I4(std::int32_t a, std::int32_t b, int& result);

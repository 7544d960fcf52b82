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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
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

// Sort_Rows_R4 (Sort_Rows_R8) for a table whose rows are finite and no two equal as numbers (-0
// equals 0), the distinct points of a mesh: the same result, the exact lexicographic order (unique
// for such rows) found by a sort spread over the threads. Any other table is sorted by Sort_Rows_R4
// (Sort_Rows_R8) itself.
void Sort_Distinct_Rows_R4(int* rank, int* order, float* keys, int n, int m);
void Sort_Distinct_Rows_R8(int* rank, int* order, double* keys, int n, int m);

// Sort_Distinct_Rows_R8 for a table whose rows may repeat to the bit, as the copied points of a swept
// surface do: the same sorted table as Sort_Rows_R8 (the order the row sort gives the values is a
// function of the values alone), found on the threads; where rows repeat, the ids of one row's copies
// may stand in another order among themselves. A table with a value that is not finite, or with rows
// equal only as numbers (-0 beside 0), is sorted by Sort_Rows_R8 itself.
void Sort_Copied_Rows_R8(int* rank, int* order, double* keys, int n, int m);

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

// Grouping through hash tables, for tables too large to walk in sorted runs: each row is looked at a
// bounded number of times, so the cost grows linearly with the table whatever the values.
//
// Group_Near_Rows_R4 (_R8) has the contract and the result of Group_Equal_Rows_R4 (_R8) on a table sorted
// by Sort_Rows_R4 (_R8): taken in table order, each row without a group starts one, and a later row without
// a group joins it when its first value is at most the start's first value + tol + EPS_R4 (EPS_R8) and its
// other values lie within tol of the start's. The later rows near a start are found through cells of about
// the tolerance's size that hold the rows by their first three values, checking the neighbouring cells.
void Group_Near_Rows_R4(int* ids, int* jd, float* rows, float& tol, int& n_max, int& n_single, int m);
void Group_Near_Rows_R8(int* ids, int* jd, double* rows, double& tol, int& n_max, int& n_single, int m);

// The result of Sort_Rows_I4 followed by Group_Equal_Rows_I4 on an unsorted table whose id array
// holds the row numbers in row order (ids(i) = i, or -i to carry a mark): one row per group packed
// to the front in ascending order, ids(i) the group of row i (negated where it was negative), jd(g) 1
// for a group of one row and 0 otherwise, n_max the group count, n_single the single-row groups.
// Equal rows are found through a hash table and the groups ordered by counting passes, so the cost
// grows linearly with the table. n_max < 2 changes nothing.
void Group_Equal_Rows_Hashed_I4(int* ids, int* jd, std::int32_t* rows, int& n_max, int& n_single, int m);

// Puts the entries b..e (not e) in order by before, equal ones kept in their order: straight insertion
// for the few entries of a bucket, a stable sort for more.
template <class T, class Before> void Sort_Bucket(T* b, T* e, Before before) {
    if (e - b > 24) {
        std::stable_sort(b, e, before);
        return;
    }
    for (T* p = b + 1; p < e; ++p) {
        const T t = *p;
        T* q = p;
        for (; q > b && before(t, q[-1]); --q) *q = q[-1];
        *q = t;
    }
}

// Numbers the distinct rows of the n x m table rows, m from 1 to 4 (values compared bit for bit,
// except that the real 0 and -0 are equal), in the order of their first occurrence: id[i], for row
// i + 1, becomes the number 1..D of its distinct row, and first[k - 1] the first row (0-based) of
// number k. Returns D; 0 for n < 1.
int Hash_Equal_Rows_I4(const std::int32_t* rows, int n, int m, int* id, std::vector<int>& first);
int Hash_Equal_Rows_R4(const float* rows, int n, int m, int* id, std::vector<int>& first);

// The distinct points of three reals as they come, compared as Hash_Equal_Rows_R4 compares rows:
// Number gives each point the number 1, 2, ... of its first occurrence. Look_Ahead gives the hash that
// Number takes and fetches the point's place in the table meanwhile, so that a caller who looks a
// few points ahead does not wait on memory for each one.
class Distinct_Points_R4 {
public:
    // Room for about `expected` distinct points at first; the table grows as needed.
    explicit Distinct_Points_R4(std::size_t expected);
    ~Distinct_Points_R4();
    Distinct_Points_R4(const Distinct_Points_R4&) = delete;
    Distinct_Points_R4& operator=(const Distinct_Points_R4&) = delete;

    std::uint64_t Look_Ahead(const float* p) const;
    int Number(const float* p, std::uint64_t hash);

private:
    struct Table;
    std::unique_ptr<Table> table_;
};

// Lexicographic order of the n x m integer table: order[p] becomes the row (0-based) at position p;
// equal rows keep their order. Linear in n and the spread of the values (one counting pass per value,
// the last value first) when the spread is at most a few times n; otherwise a comparison sort.
void Order_Rows_I4(const std::int32_t* rows, int n, int m, std::vector<int>& order);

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

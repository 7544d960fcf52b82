/*
 * Exercises an array with a free lower bound through its allocate, resize, delete, copy and move
 * operations, together with the fixed-length text used as an element. A helper fills an array from
 * a list and another copies one to a std::vector, so contents compare by position whatever the
 * bound. Pointers to the storage are kept across calls to tell a move or a no-op from a copy. The
 * last tests cover a request too large to satisfy and storage that is freed and requested again.
 */
#include "base/typed_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

template <class T> std::vector<T> Typed_Array_Contents(const Typed_Array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}

Array_I4 Make(std::vector<int> values, int lower = 1) {
    Array_I4 a;
    Array_Alloc_I4(a, static_cast<int>(values.size()), lower);
    // Indices start at the lower bound, so the k-th value goes to lower + k; with lower 4 the
    // first is a(4).
    for (size_t k = 0; k < values.size(); ++k) a(lower + static_cast<int>(k)) = values[k];
    return a;
}

} // namespace

TEST(Typed_Array, ResizeKeepsLeadingElementsAndClearsNewOnes) {
    Array_I4 a = Make({1, 2, 3});
    Array_Resize_I4(a, 5);
    EXPECT_EQ(Typed_Array_Contents(a), (std::vector<int>{1, 2, 3, 0, 0}));
    Array_Resize_I4(a, 2);
    EXPECT_EQ(Typed_Array_Contents(a), (std::vector<int>{1, 2}));

    Array_I4 same = Make({1, 2, 3});
    const int* storage = same.Data();
    Array_Resize_I4(same, 3, 9); // same count: no change, the lower bound given is ignored
    EXPECT_EQ(same.Data(), storage);
    EXPECT_EQ(same.Lower(), 1);
}

TEST(Typed_Array, CountsOfZeroOrLessRelease) {
    // A count of zero or less gives the storage back, so Data() becomes null instead of pointing
    // to an empty block.
    for (int n : {0, -1}) {
        Array_I4 a = Make({1, 2, 3});
        Array_Resize_I4(a, n);
        EXPECT_FALSE(a.Allocated());
        EXPECT_EQ(a.Count(), 0);
        EXPECT_EQ(a.Data(), nullptr);
    }
    Array_R8 r;
    Array_Resize_R8(r, 4);
    EXPECT_EQ(Typed_Array_Contents(r), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(r.Lower(), 1);
    Array_R8 s;
    Array_Resize_R8(s, 4, -2);
    // Four elements from -2 occupy indices -2, -1, 0 and 1, so Upper() is lower + count - 1.
    EXPECT_EQ(s.Lower(), -2);
    EXPECT_EQ(s.Upper(), 1);
}

TEST(Typed_Array, LowerBoundIsKeptOrReplacedButPositionsStayInOrder) {
    Array_I4 zero = Make({5, 6}, 0);
    Array_Resize_I4(zero, 3);
    EXPECT_EQ(zero.Lower(), 0);
    EXPECT_EQ(zero(0), 5);

    Array_I4 a = Make({5, 6}, 4);
    // Giving a new bound renames the indices without moving values: what was a(4) is now a(7).
    // Without that argument, as above, the old bound stays.
    Array_Resize_I4(a, 3, 7);
    EXPECT_EQ(a.Lower(), 7);
    EXPECT_EQ(a(7), 5);
    EXPECT_EQ(a(8), 6);
    EXPECT_EQ(a(9), 0);
}

TEST(Typed_Array, AllocDoesNotKeepContents) {
    Array_I4 a = Make({1, 2, 3});
    Array_Alloc_I4(a, 4);
    // Only the count is checked, since Alloc, unlike Resize, gives no promise about the old
    // values.
    EXPECT_EQ(a.Count(), 4);
    Array_Alloc_I4(a, 4);
    EXPECT_EQ(a.Count(), 4);
}

TEST(Typed_Array, DeleteClosesTheGapOrIgnoresBadRanges) {
    for (int lower : {1, 0, 5}) {
        Array_I4 a = Make({10, 20, 30, 40, 50}, lower);
        // The range is given in positions counted from 1, not in indices. With lower 5, positions
        // 2 to 3 are a(6) and a(7), and 20 and 30 go just as they do with lower 1.
        Array_Delete_I4(a, 2, 3);
        EXPECT_EQ(Typed_Array_Contents(a), (std::vector<int>{10, 40, 50}));
        EXPECT_EQ(a.Lower(), lower);
    }
    Array_I4 all = Make({10, 20, 30, 40, 50});
    Array_Delete_I4(all, 1, 5);
    EXPECT_FALSE(all.Allocated());

    // A bad range is ignored as a whole and not clipped: 4..6 on five elements leaves 40 and 50 in
    // place.
    struct Range {
        int i, j;
    } ignored[] = {{3, 2}, {4, 6}, {6, 6}, {0, 2}, {-3, -1}};
    for (Range r : ignored) {
        Array_I4 a = Make({10, 20, 30, 40, 50});
        Array_Delete_I4(a, r.i, r.j);
        EXPECT_EQ(Typed_Array_Contents(a), (std::vector<int>{10, 20, 30, 40, 50})) << r.i << ".." << r.j;
    }
    Array_I4 released;
    Array_Delete_I4(released, 1, 1);
    EXPECT_FALSE(released.Allocated());
}

TEST(Typed_Array, TextElementsGrowAsTheEmptyText) {
    Array_Chr<5> t;
    Array_Resize_Chr(t, 1);
    t(1).Set("ab");
    Array_Resize_Chr(t, 2);
    EXPECT_EQ(std::string(t(1).C, 5), "ab   ");
    // The explicit length 5 is needed because the cleared form begins with a zero byte, at which a
    // plain string constructor would stop.
    EXPECT_EQ(std::string(t(2).C, 5), std::string("\0    ", 5));
    EXPECT_EQ(t(2).View(), "");
}

TEST(Fixed_Text, CutsOnlyAtACharacterBoundary) {
    Fixed_Text<4> t("aé€"); // 'a' (1 byte), 'é' (2), '€' (3): only "aé" fits in four bytes
    EXPECT_EQ(t.View(), "aé");
    // Text that fills all three bytes leaves no room for a terminator, so C has to be read by
    // length, or through View().
    Fixed_Text<3> exact("abc");
    EXPECT_EQ(exact.View(), "abc");
    exact.Set(""); // setting the empty text gives the cleared form
    EXPECT_EQ(std::string(exact.C, 3), std::string("\0  ", 3));
}

TEST(Typed_Array, CopiesAreDeepAndMovesAreCheap) {
    Array_I4 a = Make({1, 2}, 3);
    Array_I4 b = a;
    b(3) = 9;
    EXPECT_EQ(a(3), 1);
    EXPECT_EQ(b.Lower(), 3);
    const int* storage = a.Data();
    Array_I4 c = std::move(a);
    // The move must hand over the block itself and leave the source released, so a can no longer
    // be indexed.
    EXPECT_EQ(c.Data(), storage);
    EXPECT_FALSE(a.Allocated());
}

TEST(Typed_Array, ResizeMovesRecordsWithAllTheirFields) {
    struct Record {
        Array_R8 Values;
        int Tag = 0;
    };
    Typed_Array<Record> records;
    records.Resize(2);
    records(1).Tag = 7;
    Array_Resize_R8(records(1).Values, 3);
    const double* storage = records(1).Values.Data();
    // Growing moves each record, so the inner array keeps its block; pointers into it survive,
    // unlike pointers to the records themselves, which may not.
    records.Resize(5);
    EXPECT_EQ(records(1).Tag, 7);
    EXPECT_EQ(records(1).Values.Data(), storage); // moved, never copied
    EXPECT_EQ(records(5).Tag, 0);
}

TEST(Typed_Array, OversizedRequestStopsWithoutChangingTheArray) {
    Array_R8 a;
    Array_Resize_R8(a, 2);
    a(1) = 4;
    // The count is the largest 32-bit int, about 17 GB of doubles. The stop arrives as an
    // exception, and the array must keep its old count and values.
    EXPECT_THROW(Array_Resize_R8(a, 0x7FFFFFFF), Fatal_Stop_Error);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(a(1), 4);
}

// Plain element kinds take their storage from the C allocator; storage given back and handed out
// again (small lists from the heap, large ones mapped afresh) must still come back cleared, also for
// a record of numbers, and a copy must hold every value.
TEST(Typed_Array, ReusedStorageComesBackCleared) {
    struct Plain_Record {
        double X;
        std::int32_t N;
        std::int8_t F;
    };
    // Fixed_Text is not a plain element: its cleared form is a zero byte followed by blanks, which
    // zeroed storage would not provide.
    static_assert(Typed_Array_Plain_Element<Plain_Record> && !Typed_Array_Plain_Element<Fixed_Text<4>>);
    for (int n : {3, 1000, 300000, 5000000}) {
        SCOPED_TRACE(n);
        for (int round = 0; round < 2; ++round) {
            Array_R8 values;
            Typed_Array<Plain_Record> records;
            values.Resize(n);
            records.Resize(n / 2 + 1);
            EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](double v) { return v == 0.0; }));
            EXPECT_TRUE(std::all_of(records.begin(), records.end(), [](const Plain_Record& r) {
                return r.X == 0.0 && r.N == 0 && r.F == 0;
            }));
            // Nonzero values are left behind on purpose, so that stale contents would be seen when
            // the second round gets a block back.
            std::fill(values.begin(), values.end(), -1.5);
            std::fill(records.begin(), records.end(), Plain_Record{2.5, -7, 3});
            // For n = 3 the new count is 3 + 1 + 1 = 5: element 3 keeps -1.5, while 4 and 5 must
            // read 0.
            values.Resize(n + n / 3 + 1); // grown: the kept values stay, the new ones are cleared
            EXPECT_EQ(values(n), -1.5);
            EXPECT_EQ(values(n + 1), 0.0);
            EXPECT_EQ(values(values.Upper()), 0.0);
            const Typed_Array<Plain_Record> copy = records;
            EXPECT_EQ(copy(copy.Upper()).N, -7);
            EXPECT_EQ(copy(copy.Upper()).X, 2.5);
        } // freed here, so the second round is handed the same storage again
    }
}

/*
 * Runs the histogram printers on meshes held in the global Looping and Candidate structures and
 * compares the log text they produce with stored lines. Each test first puts the mesh into a known
 * state, then captures the log only around the one printing call, and compares after the capture
 * has ended. Two tests demand the complete text, so a change in spacing, bin edges, number format
 * or section order shows up as a failure. The third reads selected lines by index, which relies on
 * the fixed layout of the length section.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "looping_split_fixture.h"
#include "mesh/quad/looping_histogram.h"
#include "platform/log.h"

using namespace looping_split_test;

using LoopingHistogram = Mesh_Test;

namespace {

// The log text of the small mesh of the test below, written out in full.
const char* const SMALL_MESH[] = {
    "",
    "Aspect Ratio Histogram",
    " 0.00 - 0.05 :         1   50.00",
    " 0.05 - 0.10 :         0    0.00",
    " 0.10 - 0.15 :         0    0.00",
    " 0.15 - 0.20 :         0    0.00",
    " 0.20 - 0.25 :         0    0.00",
    " 0.25 - 0.30 :         1   50.00",
    " 0.30 - 0.35 :         0    0.00",
    " 0.35 - 0.40 :         0    0.00",
    " 0.40 - 0.45 :         0    0.00",
    " 0.45 - 0.50 :         0    0.00",
    " 0.50 - 0.55 :         0    0.00",
    " 0.55 - 0.60 :         0    0.00",
    " 0.60 - 0.65 :         0    0.00",
    " 0.65 - 0.70 :         0    0.00",
    " 0.70 - 0.75 :         0    0.00",
    " 0.75 - 0.80 :         0    0.00",
    " 0.80 - 0.85 :         0    0.00",
    " 0.85 - 0.90 :         0    0.00",
    " 0.90 - 0.95 :         0    0.00",
    " 0.95 - 1.00 :         0    0.00",
    "Aspect Ratio Minimum 0.05",
    "Aspect Ratio Maximum 0.25",
    "Aspect Ratio Average 0.15",
    "",
    "Angle Histogram",
    "   0 -   5 :         0    0.00",
    "   5 -  15 :         0    0.00",
    "  15 -  25 :         0    0.00",
    "  25 -  35 :         0    0.00",
    "  35 -  45 :         0    0.00",
    "  45 -  55 :         2   25.00",
    "  55 -  65 :         0    0.00",
    "  65 -  75 :         0    0.00",
    "  75 -  85 :         0    0.00",
    "  85 -  95 :         5   62.50",
    "  95 - 105 :         0    0.00",
    " 105 - 115 :         0    0.00",
    " 115 - 125 :         0    0.00",
    " 125 - 135 :         0    0.00",
    " 135 - 145 :         0    0.00",
    " 145 - 155 :         0    0.00",
    " 155 - 165 :         0    0.00",
    " 165 - 175 :         0    0.00",
    " 175 - 180 :         0    0.00",
    " 180 -     :         1   12.50",
    "Angle Minimum 45",
    "Angle Maximum 180",
    "Angle Average 90",
    "",
    "Normalized Edge Length Histogram",
    " 0.00 - 0.05 :         2   28.57",
    " 0.05 - 0.15 :         0    0.00",
    " 0.15 - 0.25 :         0    0.00",
    " 0.25 - 0.35 :         0    0.00",
    " 0.35 - 0.45 :         0    0.00",
    " 0.45 - 0.55 :         0    0.00",
    " 0.55 - 0.65 :         0    0.00",
    " 0.65 - 0.75 :         0    0.00",
    " 0.75 - 0.85 :         0    0.00",
    " 0.85 - 0.95 :         0    0.00",
    " 0.95 - 1.05 :         4   57.14",
    " 1.05 - 1.15 :         0    0.00",
    " 1.15 - 1.25 :         0    0.00",
    " 1.25 - 1.35 :         0    0.00",
    " 1.35 - 1.45 :         0    0.00",
    " 1.45 - 1.55 :         0    0.00",
    " 1.55 - 1.65 :         0    0.00",
    " 1.65 - 1.75 :         0    0.00",
    " 1.75 - 1.85 :         0    0.00",
    " 1.85 - 1.95 :         0    0.00",
    " 1.95 -      :         1   14.29",
    "Length Minimum 0",
    "Length Maximum 2.5",
    "Length Average 0.9357142857142857",
    "Number of Edge 7",
    "",
    "Normalized Area Histogram",
    " 0.00 - 0.05 :         0    0.00",
    " 0.05 - 0.15 :         0    0.00",
    " 0.15 - 0.25 :         0    0.00",
    " 0.25 - 0.35 :         0    0.00",
    " 0.35 - 0.45 :         0    0.00",
    " 0.45 - 0.55 :         0    0.00",
    " 0.55 - 0.65 :         0    0.00",
    " 0.65 - 0.75 :         0    0.00",
    " 0.75 - 0.85 :         0    0.00",
    " 0.85 - 0.95 :         0    0.00",
    " 0.95 - 1.05 :         1   50.00",
    " 1.05 - 1.15 :         0    0.00",
    " 1.15 - 1.25 :         0    0.00",
    " 1.25 - 1.35 :         0    0.00",
    " 1.35 - 1.45 :         0    0.00",
    " 1.45 - 1.55 :         0    0.00",
    " 1.55 - 1.65 :         0    0.00",
    " 1.65 - 1.75 :         0    0.00",
    " 1.75 - 1.85 :         0    0.00",
    " 1.85 - 1.95 :         0    0.00",
    " 1.95 -      :         1   50.00",
    "Area Minimum 1",
    "Area Maximum 3",
    "Area Average 2",
    "nXYZ   6",
    "nFace  2",
};

// Expected text when there is nothing to measure. The minimum starts at the largest double and the
// maximum at its negative, so that a first value would replace both; with no values they are
// printed as they started. Percentages and averages read 0, so the printer must not let a division
// by a zero count reach the text as nan.
const char* const EMPTY_MESH[] = {
    "",
    "Aspect Ratio Histogram",
    " 0.00 - 0.05 :         0    0.00",
    " 0.05 - 0.10 :         0    0.00",
    " 0.10 - 0.15 :         0    0.00",
    " 0.15 - 0.20 :         0    0.00",
    " 0.20 - 0.25 :         0    0.00",
    " 0.25 - 0.30 :         0    0.00",
    " 0.30 - 0.35 :         0    0.00",
    " 0.35 - 0.40 :         0    0.00",
    " 0.40 - 0.45 :         0    0.00",
    " 0.45 - 0.50 :         0    0.00",
    " 0.50 - 0.55 :         0    0.00",
    " 0.55 - 0.60 :         0    0.00",
    " 0.60 - 0.65 :         0    0.00",
    " 0.65 - 0.70 :         0    0.00",
    " 0.70 - 0.75 :         0    0.00",
    " 0.75 - 0.80 :         0    0.00",
    " 0.80 - 0.85 :         0    0.00",
    " 0.85 - 0.90 :         0    0.00",
    " 0.90 - 0.95 :         0    0.00",
    " 0.95 - 1.00 :         0    0.00",
    "Aspect Ratio Minimum 1.7976931348623157e+308",
    "Aspect Ratio Maximum -1.7976931348623157e+308",
    "Aspect Ratio Average 0",
    "",
    "Angle Histogram",
    "   0 -   5 :         0    0.00",
    "   5 -  15 :         0    0.00",
    "  15 -  25 :         0    0.00",
    "  25 -  35 :         0    0.00",
    "  35 -  45 :         0    0.00",
    "  45 -  55 :         0    0.00",
    "  55 -  65 :         0    0.00",
    "  65 -  75 :         0    0.00",
    "  75 -  85 :         0    0.00",
    "  85 -  95 :         0    0.00",
    "  95 - 105 :         0    0.00",
    " 105 - 115 :         0    0.00",
    " 115 - 125 :         0    0.00",
    " 125 - 135 :         0    0.00",
    " 135 - 145 :         0    0.00",
    " 145 - 155 :         0    0.00",
    " 155 - 165 :         0    0.00",
    " 165 - 175 :         0    0.00",
    " 175 - 180 :         0    0.00",
    " 180 -     :         0    0.00",
    "Angle Minimum 1.7976931348623157e+308",
    "Angle Maximum -1.7976931348623157e+308",
    "Angle Average 0",
    "",
    "Normalized Edge Length Histogram",
    " 0.00 - 0.05 :         0    0.00",
    " 0.05 - 0.15 :         0    0.00",
    " 0.15 - 0.25 :         0    0.00",
    " 0.25 - 0.35 :         0    0.00",
    " 0.35 - 0.45 :         0    0.00",
    " 0.45 - 0.55 :         0    0.00",
    " 0.55 - 0.65 :         0    0.00",
    " 0.65 - 0.75 :         0    0.00",
    " 0.75 - 0.85 :         0    0.00",
    " 0.85 - 0.95 :         0    0.00",
    " 0.95 - 1.05 :         0    0.00",
    " 1.05 - 1.15 :         0    0.00",
    " 1.15 - 1.25 :         0    0.00",
    " 1.25 - 1.35 :         0    0.00",
    " 1.35 - 1.45 :         0    0.00",
    " 1.45 - 1.55 :         0    0.00",
    " 1.55 - 1.65 :         0    0.00",
    " 1.65 - 1.75 :         0    0.00",
    " 1.75 - 1.85 :         0    0.00",
    " 1.85 - 1.95 :         0    0.00",
    " 1.95 -      :         0    0.00",
    "Length Minimum 1.7976931348623157e+308",
    "Length Maximum -1.7976931348623157e+308",
    "Length Average 0",
    "Number of Edge 0",
    "",
    "Normalized Area Histogram",
    " 0.00 - 0.05 :         0    0.00",
    " 0.05 - 0.15 :         0    0.00",
    " 0.15 - 0.25 :         0    0.00",
    " 0.25 - 0.35 :         0    0.00",
    " 0.35 - 0.45 :         0    0.00",
    " 0.45 - 0.55 :         0    0.00",
    " 0.55 - 0.65 :         0    0.00",
    " 0.65 - 0.75 :         0    0.00",
    " 0.75 - 0.85 :         0    0.00",
    " 0.85 - 0.95 :         0    0.00",
    " 0.95 - 1.05 :         0    0.00",
    " 1.05 - 1.15 :         0    0.00",
    " 1.15 - 1.25 :         0    0.00",
    " 1.25 - 1.35 :         0    0.00",
    " 1.35 - 1.45 :         0    0.00",
    " 1.45 - 1.55 :         0    0.00",
    " 1.55 - 1.65 :         0    0.00",
    " 1.65 - 1.75 :         0    0.00",
    " 1.75 - 1.85 :         0    0.00",
    " 1.85 - 1.95 :         0    0.00",
    " 1.95 -      :         0    0.00",
    "Area Minimum 1.7976931348623157e+308",
    "Area Maximum -1.7976931348623157e+308",
    "Area Average 0",
    "nXYZ   0",
    "nFace  0",
};

// Taking the array by reference lets the compiler deduce N, so the expected line count follows the
// table when lines are added or removed.
template <std::size_t N>
void Expect_Lines(const std::vector<std::string>& got, const char* const (&want)[N]) {
    // A fatal check: with a different number of lines the helper returns here, before the loop
    // could index past the end of got. It leaves only this helper, not the calling test.
    ASSERT_EQ(got.size(), N);
    // The left side is a std::string, so the comparison is by content, not by pointer. Being
    // non-fatal, it reports every differing line, numbered from 1.
    for (std::size_t k = 0; k < N; ++k) EXPECT_EQ(got[k], want[k]) << "line " << k + 1;
}

} // namespace

// The averages can be checked by hand: aspect (0.05 + 0.25) / 2 = 0.15, angles 720 / 8 = 90
// degrees, lengths 6.55 / 7 = 0.9357..., areas (1 + 3) / 2 = 2. Changing an input below means
// recomputing its bin, percentage, extremes and average in SMALL_MESH.
TEST_F(LoopingHistogram, SmallMeshGivesTheExactText) {
    // Three unit squares in a row, the right one deleted with its own edges and nodes. The measures
    // are set to fall on the bin edges: aspect exactly 0.05 (below the single-precision edge, so in
    // the first bin) and 0.25 (in " 0.25 - 0.30 :"), a straight corner of 180 degrees (last bin),
    // normalised lengths 0 and 0.05 (first bin) and 2.5, an area of 3 (open last bin).
    Load_Grid(3, 1);
    Looping.Q4.Type(3) = -1;
    // If the deleted square were counted, this value would appear in the 0.50 - 0.55 bin and turn
    // the two 50.00 shares into 33.33.
    Looping.Q4.Aspect(3) = 0.5;
    // The grid numbers its nodes row by row, 1 to 4 below and 5 to 8 above, so 4 and 8 form the
    // right-hand column. Six live nodes remain, which is the expected nXYZ line.
    for (int n : {4, 8}) Looping.V2.Type(n) = -1;
    for (int e : {8, 9, 10}) Looping.E2.Type(e) = -1;
    // Deletion is only a mark in Type, so the stored count stays at 10 while the text must report
    // 7 edges. The check also pins the grid size on which the edge numbers 8 to 10 depend.
    ASSERT_EQ(Looping.E2.nEdge, 10);
    Looping.Q4.Aspect(1) = 0.05;
    Looping.Q4.Aspect(2) = 0.25;
    const double pi = 3.14159265358979323846;
    // Radians, four corners per quadrilateral: 180, 90, 45, 45 and then four times 90 degrees,
    // each group adding up to 360. The printed text is in degrees, giving 2 of 8 (25.00), 5 of 8
    // (62.50) and 1 of 8 (12.50).
    const double angles[] = {pi, pi / 2, pi / 4, pi / 4, pi / 2, pi / 2, pi / 2, pi / 2};
    for (int k = 1; k <= 8; ++k) Looping.Q4.Angle(k) = angles[k - 1];
    // One length for each live edge. 0.05 and 0 share the first bin (2 of 7, 28.57), the four ones
    // fall in 0.95 - 1.05 (57.14), and 2.5 lands in the open last bin (14.29).
    const double lext[] = {2.5, 0.05, 0, 1, 1, 1, 1};
    for (int e = 1; e <= 7; ++e) Looping.E2.Lext(e) = lext[e - 1];
    Looping.Q4.Aext(1) = 1;
    Looping.Q4.Aext(2) = 3;

    std::vector<std::string> lines;
    // The capture fills the local vector through this pointer, so it has to be ended before the
    // vector goes out of scope. Ending it ahead of the comparison also means that a failed check
    // cannot leave it switched on.
    Log_Capture(&lines);
    Looping_Histograms();
    Log_Capture(nullptr);
    Expect_Lines(lines, SMALL_MESH);
}

TEST_F(LoopingHistogram, EmptyMeshShowsZerosAndTheStartingExtremes) {
    // Emptying the mesh before the capture starts keeps the captured text down to what the
    // histogram call itself logs.
    Looping_Clear(Looping);
    std::vector<std::string> lines;
    Log_Capture(&lines);
    Looping_Histograms();
    Log_Capture(nullptr);
    Expect_Lines(lines, EMPTY_MESH);
}

// The candidate edges live in a structure of their own but are printed with the same title, bins
// and closing lines as the length section above. Two of the three edges are live, so each fills
// its bin with a share of 50.00.
TEST_F(LoopingHistogram, CandidateEdgesUseTheLengthHistogram) {
    Candidate_Clear(Candidate);
    // Room for the three entries is made before the count is set and the lengths are written.
    Candidate_Resize_E2(Candidate.E2, 3);
    Candidate.E2.nEdge = 3;
    const double lext[] = {0.95, 1.95, 7};
    for (int e = 1; e <= 3; ++e) Candidate.E2.Lext(e) = lext[e - 1];
    // Edge 2 is deleted while nEdge stays 3. Were it still counted, the shares would drop to 33.33
    // and the last line would say 3.
    Candidate.E2.Type(2) = -1;
    std::vector<std::string> lines;
    Log_Capture(&lines);
    Candidate_Length_Histogram();
    Log_Capture(nullptr);
    // Candidate is shared global state, so it is emptied before the first fatal check; an early
    // return then leaves no edges behind for a later test. The captured lines are separate strings
    // and stay valid.
    Candidate_Clear(Candidate);
    // 27 is one blank line, the title, 21 bins and four closing lines. Bin b, counted from 0, is
    // therefore lines[2 + b], and the closing lines start at index 23.
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines[1], "Normalized Edge Length Histogram");
    // As a float 0.95 is stored slightly below the double 0.95, so the value lies past the edge
    // and belongs to the next bin. With 0.05 it is the other way round: the float is slightly
    // larger, and the value stays in the lower bin.
    EXPECT_EQ(lines[2 + 9], " 0.85 - 0.95 :         0    0.00") << "0.95 reaches the single-precision edge";
    EXPECT_EQ(lines[2 + 10], " 0.95 - 1.05 :         1   50.00");
    EXPECT_EQ(lines[2 + 20], " 1.95 -      :         1   50.00");
    EXPECT_EQ(lines[23], "Length Minimum 0.95");
    EXPECT_EQ(lines[24], "Length Maximum 7");
    EXPECT_EQ(lines[26], "Number of Edge 2");
}

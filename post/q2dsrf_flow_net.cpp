#include "post/q2dsrf_flow_net.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "post/history_2d_blocks.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

// The global header after the directory, in words per block: the keyed layout's (the 19th of the
// short blocks after the first six is IGRID) and the older files'.
constexpr std::int32_t Q2DSRF_FLOW_NET_KEYED_BLOCKS[] = {
    200, 1,  71000, 96300, 2000, 600, 510, 6,   3,   3,  124, 16, 20,   40, 65, 40, 2,   5,   4,  8,   2,  32,
    3,   8,  5,     3,     2,    162, 100, 80,  800, 20, 800, 20, 1200, 20, 80, 1,  4,   101, 20, 320, 40, 20,
    20,  1,  41,    3840,  92,   1,   20,  200, 3,   80, 160, 41, 13,   40, 40, 61, 280, 2,   20, 20,  2,  80,
    280, 21, 241,   2,     6,    1,   1,   220, 4,   18, 80,  2,  1,    1,  32, 16, 81,  2,   40, 5};
constexpr std::int32_t Q2DSRF_FLOW_NET_OLDER_BLOCKS[] = {1, 21000, 40, 2000, 600};
constexpr std::int32_t Q2DSRF_FLOW_NET_KEYED_DIRECTORY = 2021;

std::int64_t Q2DSRF_Flow_Net_Records(std::int64_t words) {
    return (words + Q2DSRF_RECORD_WORDS - 1) / Q2DSRF_RECORD_WORDS;
}

// Refuses the net: the section-length box with the failed check (once per file), the record reset.
bool Q2DSRF_Flow_Net_Refuse(Q2DSRF_Unit& unit, PST_Flow_2D& flow, const std::string& check) {
    Q2DSRF_Section_Length_Message(unit, check);
    PST_Reset_Flow_Lines_2D(flow);
    return false;
}

std::string Q2DSRF_Flow_Net_Past_End(const char* word) {
    return std::string(word) + ": record past the end of the file";
}

// Reads `count` values from the record NRECG(word) names; a run outside the file refuses the net.
template <class T>
bool Q2DSRF_Flow_Net_Read(Q2DSRF_Unit& unit, PST_Flow_2D& flow, const Q2DSRF_Global_Block& g, int word,
                          const char* name, std::int64_t count, std::vector<T>& values) {
    if (count <= 0) {
        values.clear();
        return true;
    }
    if (Result_Read_Run(unit, g.NRECG[word], count, values) == Result_Section::Read) return true;
    return Q2DSRF_Flow_Net_Refuse(unit, flow, Q2DSRF_Flow_Net_Past_End(name));
}

bool Q2DSRF_Flow_Net_Finite(const std::vector<double>& xy, std::int64_t& bad) {
    for (std::size_t k = 0; k < xy.size(); ++k)
        if (!std::isfinite(xy[k])) {
            bad = static_cast<std::int64_t>(k) + 1;
            return false;
        }
    return true;
}

// Edge form: the points, the cells, their four edges each as (lower, higher point number) in
// ascending order (an edge of two cells twice, side by side) and the reference length of each;
// nI and nJ name the points of least and greatest reference x (the last of equals).
bool Q2DSRF_Flow_Net_Edges(Q2DSRF_Unit& unit, PST_Flow_2D& flow, const Q2DSRF_Global_Block& g) {
    const std::int64_t r = static_cast<std::int64_t>(g.NG[36]) - g.NG[35];
    const std::int64_t c = static_cast<std::int64_t>(g.NIG[4]) - g.NIG[3];
    if (r <= 0 || c <= 0) return false;
    const std::int64_t points = g.IGRID[3], cells = g.IGRID[2];
    if (points < 0)
        return Q2DSRF_Flow_Net_Refuse(unit, flow, "NUMNPORG = " + std::to_string(points) + " < 0");
    if (cells < 0) return Q2DSRF_Flow_Net_Refuse(unit, flow, "NUMELORG = " + std::to_string(cells) + " < 0");
    if (r < 2 * points) return Q2DSRF_Flow_Net_Refuse(unit, flow, "NG(36) - NG(35) < NUMNPORG * 2");
    if (c < 4 * cells) return Q2DSRF_Flow_Net_Refuse(unit, flow, "NIG(4) - NIG(3) < NUMELORG * 4");
    if (3 * points > INT_MAX || 8 * cells > INT_MAX)
        return Q2DSRF_Flow_Net_Refuse(unit, flow, "NUMNPORG * 3 or NUMELORG * 8 > 2147483647");
    std::vector<double>& xy = unit.Reals;
    std::vector<std::int32_t>& corner = unit.Words;
    if (!Q2DSRF_Flow_Net_Read(unit, flow, g, 135, "NRECG(135)", 2 * points, xy) ||
        !Q2DSRF_Flow_Net_Read(unit, flow, g, 503, "NRECG(503)", 4 * cells, corner))
        return false;
    std::int64_t bad = 0;
    if (!Q2DSRF_Flow_Net_Finite(xy, bad))
        return Q2DSRF_Flow_Net_Refuse(unit, flow, "REF(" + std::to_string(bad) + ") is no number");
    for (std::size_t k = 0; k < corner.size(); ++k)
        if (corner[k] < 1 || corner[k] > points)
            return Q2DSRF_Flow_Net_Refuse(unit, flow,
                                          "CELL(" + std::to_string(k + 1) +
                                              ") = " + std::to_string(corner[k]) +
                                              " outside 1 .. NUMNPORG (" + std::to_string(points) + ")");
    const int n = static_cast<int>(points), m = static_cast<int>(cells), e = 4 * m;
    Array_Resize_R8(flow.Point, 3 * n);
    for (int p = 1; p <= n; ++p) {
        flow.Point(3 * p - 2) = xy[static_cast<std::size_t>(2 * p - 2)];
        flow.Point(3 * p - 1) = xy[static_cast<std::size_t>(2 * p - 1)];
        flow.Point(3 * p) = 0.0;
    }
    Array_Resize_I4(flow.List1, e);
    std::copy(corner.begin(), corner.end(), flow.List1.begin());
    // Edges as (lower << 32 | higher): one sort orders them by lower, then higher number.
    std::vector<std::uint64_t> key(static_cast<std::size_t>(e));
    for (int k = 0; k < m; ++k)
        for (int s = 0; s < 4; ++s) {
            const std::uint32_t a = static_cast<std::uint32_t>(corner[static_cast<std::size_t>(4 * k + s)]);
            const std::uint32_t b =
                static_cast<std::uint32_t>(corner[static_cast<std::size_t>(4 * k + (s + 1) % 4)]);
            key[static_cast<std::size_t>(4 * k + s)] =
                (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
        }
    std::sort(key.begin(), key.end());
    Array_Resize_I4(flow.List2, 2 * e);
    Array_Resize_R8(flow.Value1, e);
    Array_Resize_I1(flow.Flag1, e);
    for (int k = 1; k <= e; ++k) {
        const std::uint64_t v = key[static_cast<std::size_t>(k - 1)];
        const int a = static_cast<int>(v >> 32), b = static_cast<int>(v & 0xffffffffu);
        flow.List2(2 * k - 1) = a;
        flow.List2(2 * k) = b;
        double d = 0;
        Vec_Dist_R8(&xy[static_cast<std::size_t>(2 * a - 2)], &xy[static_cast<std::size_t>(2 * b - 2)], d, 2);
        flow.Value1(k) = d;
    }
    int least = 0, most = 0;
    for (int p = 1; p <= n; ++p) {
        if (least == 0 || flow.Point(3 * p - 2) <= flow.Point(3 * least - 2)) least = p;
        if (most == 0 || flow.Point(3 * p - 2) >= flow.Point(3 * most - 2)) most = p;
    }
    for (double& b : flow.Bound) b = FLOW_UNSET;
    flow.Setting[GRID_NI] = least;
    flow.Setting[GRID_NJ] = most;
    flow.Setting[GRID_NSEG] = e;
    flow.Setting[GRID_NCELL] = m;
    flow.Setting[GRID_NXYZ] = n;
    return true;
}

// Grid form: the grid's size and default line counts, room for its points (the flow lines of a step
// fill them) and the reference lengths of the edges of the inner lines.
bool Q2DSRF_Flow_Net_Grid(Q2DSRF_Unit& unit, PST_Flow_2D& flow, const Q2DSRF_Global_Block& g) {
    const std::int64_t r = static_cast<std::int64_t>(g.NG[36]) - g.NG[35];
    if (r <= 0) return false;
    const std::int32_t GI = g.IGRID[4], GJ = g.IGRID[5];
    const std::int64_t nI = std::max(1, GI), nJ = std::max(1, GJ), points = r / 2;
    if (points < (nI + 1) * (nJ + 1))
        return Q2DSRF_Flow_Net_Refuse(unit, flow, "(NG(36) - NG(35)) / 2 < (nI + 1) * (nJ + 1)");
    if (3 * points > INT_MAX)
        return Q2DSRF_Flow_Net_Refuse(unit, flow, "(NG(36) - NG(35)) / 2 * 3 > 2147483647");
    // The record is sized by the section's point count: the section must lie in the file whole, so
    // that no count the file does not hold sizes it.
    if (!Q2DSRF_Run_Fits(unit, g.NRECG[135], 2 * r))
        return Q2DSRF_Flow_Net_Refuse(unit, flow, Q2DSRF_Flow_Net_Past_End("NRECG(135)"));
    std::vector<double>& xy = unit.Reals;
    if (!Q2DSRF_Flow_Net_Read(unit, flow, g, 135, "NRECG(135)", 2 * (nI + 1) * (nJ + 1), xy)) return false;
    std::int64_t bad = 0;
    if (!Q2DSRF_Flow_Net_Finite(xy, bad))
        return Q2DSRF_Flow_Net_Refuse(unit, flow, "REF(" + std::to_string(bad) + ") is no number");
    const int n = static_cast<int>(points);
    PST_Grow_Flow_Lines_2D(flow, n);
    const auto at = [&](std::int64_t i, std::int64_t j) {
        return &xy[static_cast<std::size_t>(2 * ((j - 1) * (nI + 1) + i) - 2)];
    };
    for (std::int64_t i = 2; i <= GI; ++i)
        for (std::int64_t m = 1; m <= GJ; ++m)
            Vec_Dist_R8(at(i, m), at(i, m + 1), flow.Value1(static_cast<int>((i - 1) * GJ + m)), 2);
    for (std::int64_t j = 2; j <= GJ; ++j)
        for (std::int64_t m = 1; m <= GI; ++m)
            Vec_Dist_R8(at(m, j), at(m + 1, j), flow.Value2(static_cast<int>((j - 1) * GI + m)), 2);
    flow.Setting[GRID_NI] = static_cast<std::int32_t>(nI);
    flow.Setting[GRID_NJ] = static_cast<std::int32_t>(nJ);
    flow.Setting[GRID_NFULL_H] = std::max(1, GI / 4);
    flow.Setting[GRID_NFULL_V] = std::max(1, GJ / 4);
    flow.Setting[GRID_NBOUND_H] = static_cast<std::int32_t>(std::min<std::int64_t>(4, nI / 2));
    flow.Setting[GRID_NBOUND_V] = static_cast<std::int32_t>(std::min<std::int64_t>(4, nJ / 2));
    flow.Setting[GRID_NXYZ] = n;
    return true;
}

} // namespace

Q2DSRF_Global_Block& Q2DSRF_Global() {
    static Q2DSRF_Global_Block block;
    return block;
}

std::int32_t Q2DSRF_Global_Table_Record(bool keyed) {
    std::int64_t record = keyed ? 2 + Q2DSRF_Flow_Net_Records(Q2DSRF_FLOW_NET_KEYED_DIRECTORY)
                                : 1 + Q2DSRF_Flow_Net_Records(Q2DSRF_DIRECTORY_WORDS);
    if (keyed)
        for (std::int32_t w : Q2DSRF_FLOW_NET_KEYED_BLOCKS) record += Q2DSRF_Flow_Net_Records(w);
    else
        for (std::int32_t w : Q2DSRF_FLOW_NET_OLDER_BLOCKS) record += Q2DSRF_Flow_Net_Records(w);
    return static_cast<std::int32_t>(record);
}

bool Q2DSRF_Read_Reference_Flow_Net(Q2DSRF_Unit& unit, PST_Flow_2D& flow, Q2DSRF_Global_Block& g) {
    PST_Reset_Flow_Lines_2D(flow);
    g = Q2DSRF_Global_Block{};
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    if (status < 0 || unit.Steps.nEntry_File <= 0) return false;
    // The record tables of the global block; a file without one holds no net.
    std::int32_t record = Q2DSRF_Global_Table_Record(unit.Steps.Keyed), io = 0;
    if (!Q2DSRF_Run_Fits(unit, record, Q2DSRF_TABLE_WORDS)) return false;
    Q2DSRF_Record_IO(unit, record, g.NRECG + 1, Q2DSRF_TABLE_WORDS, 2, io);
    if (io != 1) return false;
    // The header blocks before the table hold the history block of the file's layout, which the
    // plastic region takes its limit from: read it here too, not only when a history curve is.
    std::int32_t rows = 0;
    PST_History_2D_Blocks(unit, -1, rows, nullptr);
    record = g.NRECG[2];
    if (!Q2DSRF_Run_Fits(unit, record, 40)) return false;
    Q2DSRF_Record_IO(unit, record, g.NG + 1, 40, 2, io);
    record = g.NRECG[6];
    if (io != 1 || !Q2DSRF_Run_Fits(unit, record, 20)) return false;
    Q2DSRF_Record_IO(unit, record, g.NIG + 1, 20, 2, io);
    if (io != 1) return false;
    // The grid section: its first five words.
    const std::int64_t n = static_cast<std::int64_t>(g.NIG[11]) - g.NIG[10];
    if (n <= 0) return false;
    if (n < 5) return Q2DSRF_Flow_Net_Refuse(unit, flow, "NIG(11) - NIG(10) < 5");
    if (!Q2DSRF_Run_Fits(unit, g.NRECG[510], n))
        return Q2DSRF_Flow_Net_Refuse(unit, flow, Q2DSRF_Flow_Net_Past_End("NRECG(510)"));
    std::int32_t grid[5] = {};
    record = g.NRECG[510];
    Q2DSRF_Record_IO(unit, record, grid, 5, 2, io);
    if (io != 1) return Q2DSRF_Flow_Net_Refuse(unit, flow, Q2DSRF_Flow_Net_Past_End("NRECG(510)"));
    const int order[5] = {0, 2, 1, 3, 4};
    for (int k = 0; k < 5; ++k) g.IGRID[k + 1] = grid[order[k]];
    switch (g.IGRID[1]) {
    case 1:
        return Q2DSRF_Flow_Net_Edges(unit, flow, g);
    case 2:
        return Q2DSRF_Flow_Net_Grid(unit, flow, g);
    default:
        return false;
    }
}

void Q2DSRF_Read_Reference_Flow_Net(Q2DSRF_Unit& unit) {
    Q2DSRF_Read_Reference_Flow_Net(unit, PST.Flow2D, Q2DSRF_Global());
}

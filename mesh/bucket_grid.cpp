#include "mesh/bucket_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/log.h"
#include "platform/memory_status.h"
#include "platform/system_info.h"

Bucket_Module Bucket;

namespace {

// Estimated memory of one cell, in bytes, as the memory guard counts it.
constexpr std::int64_t CELL_BYTES = 1520;

// The most cells one cell array holds (32-bit cell numbers, and at most 4 GiB in one request).
constexpr std::int64_t MAX_CELLS =
    std::min<std::int64_t>(INT_MAX, static_cast<std::int64_t>(0xFFFFFFFFull / sizeof(Grid_Cell)));

Bucket_Memory_Query memory_query;

bool Query_Available_Memory(std::uint64_t& bytes) {
    if (memory_query) return memory_query(bytes);
    return Available_Memory_Bytes(bytes);
}

// Cells along an axis of size bdim for cells of about base: the ratio rounded to the nearest whole
// number, halves away from zero, at least 1. A ratio that is negative, below one half or not finite
// gives 1; one beyond a 32-bit count gives the largest count.
int Axis_Count(double bdim, double base) {
    const double r = bdim / base;
    if (!std::isfinite(r) || r < 0.5) return 1;
    const double c = std::round(r);
    if (c >= static_cast<double>(INT_MAX)) return INT_MAX;
    return std::max(1, static_cast<int>(c));
}

// CELL_BYTES per cell in 64-bit integers; a product beyond that range gives the largest value.
std::int64_t Grid_Estimate(const int count[3]) {
    const double approx = static_cast<double>(CELL_BYTES) * count[0] * count[1] * count[2];
    if (approx >= 9.0e18) return INT64_MAX;
    return CELL_BYTES * count[0] * std::int64_t(count[1]) * count[2];
}

void Write_Changed(std::int64_t estimate, std::int64_t avail) {
    const std::string line = "Changed !! " + std::to_string(estimate) + " " + std::to_string(avail);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    Log_Write(line);
}

// Memory guard: at most a tenth of the available memory, and no more cells than one cell array can
// hold. The counts shrink ever faster until the grid fits or is a single cell.
void Guard_Counts(int count[3], bool avail_known, std::int64_t avail) {
    std::int64_t limit = CELL_BYTES * MAX_CELLS;
    if (avail_known) limit = std::min(limit, avail / 10);
    std::int64_t estimate = Grid_Estimate(count);
    if (estimate > limit) {
        Write_Changed(estimate, avail);
        double f = 1.0;
        while (estimate > limit && (count[0] > 1 || count[1] > 1 || count[2] > 1)) {
            f /= 1.004987562112089;
            for (int a = 0; a < 3; ++a) count[a] = std::max(1, static_cast<int>(std::round(count[a] * f)));
            estimate = Grid_Estimate(count);
        }
        Write_Changed(estimate, avail);
    }
}

} // namespace

void Bucket_Fit_Memory(int count[3]) {
    std::uint64_t avail_bytes = 0;
    const bool avail_known = Query_Available_Memory(avail_bytes);
    Guard_Counts(count, avail_known, avail_known ? OS_Large_Integer_Copy(avail_bytes) : 0);
}

bool Bucket_Memory_Allows(std::int64_t bytes) {
    std::uint64_t avail_bytes = 0;
    if (!Query_Available_Memory(avail_bytes)) return true;
    return bytes <= OS_Large_Integer_Copy(avail_bytes) / 10;
}

void Bucket_Clear(Bucket_Module& grid) {
    Bucket_Free_Cells(grid.Cell);
    for (int a = 0; a < 3; ++a) {
        grid.Bmin[a] = HUGE_R8;
        grid.Bmax[a] = -HUGE_R8;
        grid.Bdim[a] = 0;
        grid.Gdim[a] = 0;
    }
    grid.nGx = grid.nGy = grid.nGz = 0;
    grid.nGrid = 0;
}

void Bucket_Setup(double base, const double* points, int n, int ndim) {
    // The memory status, shared with the start-up system report, logged figure by figure; the
    // available physical memory is the one the guard below uses.
    OS_Memory_Status memory;
    OS_Memory_Query(memory, OS.SysInfo);
    std::uint64_t avail_bytes = 0;
    const bool avail_known = Query_Available_Memory(avail_bytes);
    memory.ullAvailPhys = avail_bytes;
    OS.Memory = memory;
    OS_Memory_Report(memory, avail_known);
    Log_Label(" Setup_Module_OS", 1);
    const std::int64_t avail = avail_known ? OS_Large_Integer_Copy(avail_bytes) : 0;

    Bucket_Module& g = Bucket;
    Bucket_Clear(g);

    const double w = 0.1 * base;
    if (ndim == 2 || ndim == 3) {
        double lo[3] = {HUGE_R8, HUGE_R8, HUGE_R8}, hi[3] = {-HUGE_R8, -HUGE_R8, -HUGE_R8};
        if (points) {
            for (int i = 0; i < n; ++i) {
                const double* p = points + static_cast<std::ptrdiff_t>(i) * ndim;
                for (int a = 0; a < ndim; ++a) {
                    lo[a] = std::min(lo[a], p[a]);
                    hi[a] = std::max(hi[a], p[a]);
                }
            }
        }
        if (ndim == 2) lo[2] = hi[2] = 0;
        for (int a = 0; a < 3; ++a) {
            g.Bmin[a] = lo[a] - w;
            g.Bmax[a] = hi[a] + w;
        }
    }
    int count[3];
    for (int a = 0; a < 3; ++a) {
        g.Bdim[a] = g.Bmax[a] - g.Bmin[a];
        count[a] = Axis_Count(g.Bdim[a], base);
    }
    Log_Write_Values("base      ", {base});
    Log_Write_Values("Bucket.nGx", {double(count[0])});
    Log_Write_Values("Bucket.nGy", {double(count[1])});
    Log_Write_Values("Bucket.nGz", {double(count[2])});

    Guard_Counts(count, avail_known, avail);

    Bucket_Set_Counts(count);
}

void Bucket_Set_Counts(const int count[3]) {
    Bucket_Module& g = Bucket;
    g.nGx = count[0];
    g.nGy = count[1];
    g.nGz = count[2];
    for (int a = 0; a < 3; ++a) g.Gdim[a] = g.Bdim[a] / count[a];
    g.nGrid = static_cast<std::int32_t>(std::int64_t(count[0]) * count[1] * count[2]);

    Log_Write_Values("Bucket.Bmin ", {g.Bmin[0], g.Bmin[1], g.Bmin[2]});
    Log_Write_Values("Bucket.Bmax ", {g.Bmax[0], g.Bmax[1], g.Bmax[2]});
    Log_Write_Values("Bucket.Bdim ", {g.Bdim[0], g.Bdim[1], g.Bdim[2]});
    Log_Write_Values("Bucket.nGx  ", {double(g.nGx)});
    Log_Write_Values("Bucket.nGy  ", {double(g.nGy)});
    Log_Write_Values("Bucket.nGz  ", {double(g.nGz)});
    Log_Write_Values("Bucket.nGrid", {double(g.nGrid)});
    Log_Write_Values("Bucket.Gdim ", {g.Gdim[0], g.Gdim[1], g.Gdim[2]});

    Bucket_Resize_Cells(g.Cell, g.nGrid);
}

void Bucket_Find_Cell(const double* p, int& ix, int& iy, int& iz, int& cell) {
    const Bucket_Module& g = Bucket;
    ix = Grid_Axis_Index(p[0], g.Bmin[0], g.Gdim[0], g.nGx);
    iy = Grid_Axis_Index(p[1], g.Bmin[1], g.Gdim[1], g.nGy);
    iz = Grid_Axis_Index(p[2], g.Bmin[2], g.Gdim[2], g.nGz);
    cell = Grid_Cell_Number(ix, iy, iz, g.nGx, g.nGy, g.nGrid);
}

void Bucket_Resize_Cells(Grid_Cell_Array& cells, int n) {
    if (n <= 0) {
        Bucket_Free_Cells(cells);
        return;
    }
    if (cells.Count() == n) return;
    const int kept = std::min(cells.Count(), n);
    cells.Resize(n);
    Grid_Cell* c = cells.Data();
    for (int i = 0; i < kept; ++i) {
        if (c[i].nEntry <= 0) Array_Free_I4(c[i].Entry);
    }
}

void Bucket_Free_Cells(Grid_Cell_Array& cells) { cells.Free(); }

void Bucket_Copy_Cell(const Grid_Cell& source, Grid_Cell& target) {
    target.nEntry = source.nEntry;
    if (source.nEntry <= 0 || !source.Entry.Allocated()) return;
    const int length = source.Entry.Count();
    if (target.Entry.Count() < length) Array_Resize_I4(target.Entry, length);
    std::copy(source.Entry.begin(), source.Entry.end(), target.Entry.begin());
}

void Bucket_Set_Memory_Query(Bucket_Memory_Query query) { memory_query = std::move(query); }

/*
 * Writes the triangles lying on the plane x = 0 or z = 0 as text dumps, and logs the counts found
 * while reading the flow grid of a result file. The zone dumps share one writer, which takes node
 * positions, values per node and 1-based corner numbers; the outline dump uses the same plane test
 * with its own text. Q3DSRF_Grid_Info_Dump joins both halves: it reads positions from the loaded
 * step, gets the grid from QUELM3D_Q3DSRF_GRID_INFO and hands both to the zone writer. That reader
 * borrows the unit's directory and grid counts, so their values are kept and put back around the
 * reads.
 */
#include "post/q3dsrf_dumps.h"

#include "files/file_lines.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q3dsrf_flow.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared by the zone and the outline; the extension, dat or inp, tells them apart.
constexpr const char* ONPLANE_DUMP_STEM = "t3_onplane1000";
constexpr double ONPLANE_DUMP_FAR = 100000.0; // a corner beyond this in any coordinate is left out
constexpr double ONPLANE_DUMP_PLANE = 0.001;  // the plane coordinate within this is on the plane

// Items a list of `stride` values per item holds, the asked count cut to that (never negative).
std::int64_t Onplane_Dump_Items(std::int64_t asked, std::size_t size, std::int64_t stride) {
    // The division drops an incomplete last item: 10 values of stride 3 hold 3 items, so asking
    // for 5 gives 3 and asking for -2 gives 0.
    return std::clamp<std::int64_t>(asked, 0, static_cast<std::int64_t>(size) / stride);
}

// Element e (0-based) of `elements` (stride values each) is an on-plane triangle of the plane
// coordinate `axis` (0 x, 2 z).
bool Onplane_Dump_On_Plane(std::span<const double> positions, std::span<const std::int32_t> elements,
                           std::int64_t stride, std::int64_t e, std::int64_t nodes, int axis) {
    for (int k = 0; k < 3; ++k) {
        const std::int32_t v = elements[static_cast<std::size_t>(stride * e + k)];
        // Must come before the pointer is formed: corner numbers are 1-based and come unchecked
        // from the lists, so a 0 or a number past the last node would read outside positions.
        if (v < 1 || v > nodes) return false;
        const double* p = positions.data() + 3 * static_cast<std::int64_t>(v - 1);
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(p[c]) <= ONPLANE_DUMP_FAR)) return false;
        // Written as a negated <= so that a NaN fails as well. With axis 0, a corner at x = 0.0005
        // passes and one at x = 0.002 drops the whole triangle.
        if (!(std::fabs(p[axis]) <= ONPLANE_DUMP_PLANE)) return false;
    }
    return true;
}

std::string Onplane_Dump_Zone(std::span<const double> positions, std::span<const double> values,
                              std::span<const std::int32_t> elements, std::int64_t stride,
                              std::int32_t nodes_asked, std::int32_t count_asked, int axis) {
    // A node needs both its position and its values, so the shorter list sets the count.
    const std::int64_t nodes = std::min(Onplane_Dump_Items(nodes_asked, positions.size(), 3),
                                        Onplane_Dump_Items(nodes_asked, values.size(), 3));
    const std::int64_t count = Onplane_Dump_Items(count_asked, elements.size(), stride);
    // The header states the number of triangles before their rows, so they are counted first. The
    // later loop repeats the test with the same arguments; if the two differed, E would not match
    // the rows.
    std::int64_t on_plane = 0;
    for (std::int64_t e = 0; e < count; ++e)
        on_plane += Onplane_Dump_On_Plane(positions, elements, stride, e, nodes, axis);
    std::string text = "TITLE = \"QUELM3D to TECPLOT\"\r\nVARIABLES = \"X\", \"Y\", \"HORZ\", "
                       "\"VERT\"\r\nZONE T=\"FLOW\",N=" +
                       std::to_string(nodes) + ",E=" + std::to_string(on_plane) +
                       ",DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK\r\n";
    // An estimate to avoid regrowth: a node row of four 15-wide fields, three gaps of 3 and the
    // line end takes 71 characters, a triangle row 3 * 8 + 2 = 26.
    text.reserve(text.size() + static_cast<std::size_t>(nodes) * 72 +
                 static_cast<std::size_t>(on_plane) * 26);
    // Nodes off the plane are written too, which keeps the corner numbers valid without
    // renumbering.
    for (std::int64_t i = 0; i < nodes; ++i) {
        const double* p = positions.data() + 3 * i;
        const double* v = values.data() + 3 * i;
        // The two coordinates within the plane: (z, y) for axis 0, (x, y) for axis 2. The third
        // value of each node is not written.
        const double fields[4] = {axis == 0 ? p[2] : p[0], p[1], v[0], v[1]};
        for (int f = 0; f < 4; ++f) {
            if (f > 0) text += "   ";
            text += File_Format_Scientific(fields[f], 15, 7);
        }
        text += "\r\n";
    }
    for (std::int64_t e = 0; e < count; ++e) {
        if (!Onplane_Dump_On_Plane(positions, elements, stride, e, nodes, axis)) continue;
        for (int k = 0; k < 3; ++k)
            text += File_Format_Int(elements[static_cast<std::size_t>(stride * e + k)], 8);
        text += "\r\n";
    }
    return Write_Log_Dump(ONPLANE_DUMP_STEM, text, "dat");
}

} // namespace

std::string Q3DSRF_Dump_Onplane_X(std::span<const double> positions, std::span<const double> values,
                                  std::span<const std::int32_t> triangles, std::int32_t nodes,
                                  std::int32_t count) {
    return Onplane_Dump_Zone(positions, values, triangles, 3, nodes, count, 0);
}

std::string Q3DSRF_Dump_Onplane_Z(std::span<const double> positions, std::span<const double> values,
                                  std::span<const std::int32_t> elements, std::int32_t nodes,
                                  std::int32_t count) {
    // Stride 4 steps over the fourth number of each element; the first three are tested and
    // written as the triangle.
    return Onplane_Dump_Zone(positions, values, elements, 4, nodes, count, 2);
}

std::string Q3DSRF_Dump_Onplane_Outline(std::span<const double> positions,
                                        std::span<const std::int32_t> elements, std::int32_t count_asked) {
    const std::int64_t nodes = static_cast<std::int64_t>(positions.size()) / 3;
    const std::int64_t count = Onplane_Dump_Items(count_asked, elements.size(), 4);
    std::string text;
    for (std::int64_t e = 0; e < count; ++e) {
        if (!Onplane_Dump_On_Plane(positions, elements, 4, e, nodes, 2)) continue;
        text += File_Format_Int(1, 10) + "\r\n";
        // The first corner is repeated at the end to close the loop, so each triangle gives four
        // points. The plane test above has already shown that its corners are valid indices.
        for (const int k : {0, 1, 2, 0}) {
            const double* p = positions.data() + 3 * static_cast<std::int64_t>(
                                                         elements[static_cast<std::size_t>(4 * e + k)] - 1);
            for (int c = 0; c < 3; ++c) text += File_Format_Fixed(p[c], 20, 11);
            text += "\r\n";
        }
    }
    return Write_Log_Dump(ONPLANE_DUMP_STEM, text, "inp");
}

std::string Q3DSRF_Dump_Flow_Surface() {
    // The spans look straight into PST.Flow3D without copying. A null array or a negative count
    // becomes an empty span, and the zone writer cuts nPoint2 and nTria to what the arrays hold.
    const PST_Flow_3D& f = PST.Flow3D;
    auto reals = [](const Array_R8& a) {
        return std::span<const double>(a.Data(),
                                       a.Data() ? static_cast<std::size_t>(std::max(a.Count(), 0)) : 0);
    };
    const std::span<const std::int32_t> tria(
        f.Tria.Data(), f.Tria.Data() ? static_cast<std::size_t>(std::max(f.Tria.Count(), 0)) : 0);
    return Q3DSRF_Dump_Onplane_X(reals(f.Point2), reals(f.Point), tria, f.nPoint2, f.nTria);
}

namespace {

void Grid_Info_Log(const std::string& label, std::initializer_list<std::int64_t> values) {
    std::string line = label;
    for (const std::int64_t v : values) line += " " + std::to_string(v);
    Log_Write(line);
}

// A run of `words` words from `record` read into `to`; false when it does not lie in the file.
bool Grid_Info_Read(Q3DSRF_Unit& unit, std::int32_t record, void* to, std::int64_t words) {
    // An empty run succeeds without touching the file, whatever its record number.
    if (words <= 0) return true;
    if (record < 1 || !Q3DSRF_Run_Fits(unit, record, words)) return false;
    std::int32_t io = 0;
    Q3DSRF_Record_IO(unit, record, to, words, 2, io);
    return io == 1;
}

// How many items of `stride` words the file can hold at most: a count beyond it cannot be right.
std::int64_t Grid_Info_Fit(const Q3DSRF_Unit& unit, std::int64_t count, std::int64_t stride) {
    // A count that does not fit becomes 0 rather than being cut down. This bounds the lists the
    // caller allocates from header counts.
    if (count < 1) return 0;
    return Q3DSRF_Run_Fits(unit, 1, count * stride) ? count : 0;
}

} // namespace

void QUELM3D_Q3DSRF_GRID_INFO(Q3DSRF_Unit& unit, std::vector<double>& xyz, std::vector<std::int32_t>& corners,
                              std::int32_t& status) {
    // Stays 0 on every early return. The lists may already be sized by then, so their size does
    // not show success.
    status = 0;
    // The directory is read into a state of its own so the unit's stays as the step read left it.
    Q3DSRF_Directory kept_dir = unit.Dir;
    const std::int32_t kept_points = unit.NUMNPORG, kept_cells = unit.NUMELORG;
    // The destructor puts the directory back on each way out, early returns included. kept_dir is
    // declared first and so outlives the reference held here.
    struct Restore {
        Q3DSRF_Unit& Unit;
        const Q3DSRF_Directory& Dir;
        ~Restore() { Unit.Dir = Dir; }
    } restore{unit, kept_dir};

    std::int32_t key[20] = {};
    const bool key_read = Grid_Info_Read(unit, 1, key, 20);
    Grid_Info_Log("QUELM3D_Q3DSRF_GRID_INFO", {key_read ? 1 : 0});
    if (!key_read) return;
    // Logged before the directory check, so the raw words are on record even when that check ends
    // the read.
    std::string line = "KEY_DT";
    for (const std::int32_t w : key) line += " " + std::to_string(w);
    Log_Write(line);
    std::int32_t dir_status = 0;
    Q3DSRF_Check_Capacity(unit, dir_status);
    if (dir_status < 0) return;
    Grid_Info_Log("JVERSION", {unit.Dir.JVERSION});
    std::int32_t record = 0, index = 0;
    if (!Flow_Read_Lead_In(unit, record, index)) return;
    // Held in 64 bits so that products such as 6 * points cannot overflow.
    std::int64_t points = unit.NUMNPORG, cells = unit.NUMELORG;
    unit.NUMNPORG = kept_points;
    unit.NUMELORG = kept_cells;
    Grid_Info_Log("NUMNPORG-NUMELORG", {points, cells});
    if (points < 1 || cells < 1) return;
    Q3DSRF_Step_Tables grid;
    if (!Flow_Read_Grid_Tables(unit, record, grid)) return;
    Grid_Info_Log("MAXAR-old results", {static_cast<std::int64_t>(grid.N[36]) - grid.N[35]});
    if (grid.N[36] != grid.N[35]) return;
    // Neighbouring entries bound a section, so their difference is its length in values: 1 and 301
    // give 300, enough for 100 points. N[37] belongs to record Table[137], as W6[10] does to
    // Table[510].
    const std::int64_t point_values = static_cast<std::int64_t>(grid.N[38]) - grid.N[37];
    Grid_Info_Log("MAXAR-new results", {point_values});
    if (point_values < 1) return;
    const std::int64_t cell_values = static_cast<std::int64_t>(grid.W6[11]) - grid.W6[10];
    Grid_Info_Log("MAXIR-new results", {cell_values});
    if (cell_values < 1) return;
    // The sections must hold the grid the counts name, and the file the sections.
    if (point_values < 3 * points || cell_values < 4 * cells) return;
    // Lengths here are in 4-byte words: a point is 3 doubles, hence 6 words, and a cell 4
    // integers. Testing before the lists are sized keeps a wrong count from causing a huge
    // allocation.
    if (!Q3DSRF_Run_Fits(unit, grid.Table[137], 6 * points) ||
        !Q3DSRF_Run_Fits(unit, grid.Table[510], 4 * cells))
        return;
    xyz.assign(static_cast<std::size_t>(3 * points), 0.0);
    corners.assign(static_cast<std::size_t>(4 * cells), 0);
    if (!Grid_Info_Read(unit, grid.Table[137], xyz.data(), 6 * points) ||
        !Grid_Info_Read(unit, grid.Table[510], corners.data(), 4 * cells))
        return;
    status = 1;
}

void Q3DSRF_Grid_Info_Dump(Q3DSRF_Unit& unit) {
    // The step's tables must be loaded into unit.Head before the call.
    const Q3DSRF_Step_Tables& h = unit.Head;
    // Counts of the step header, 0 when the file could not hold them.
    const std::int64_t points = Grid_Info_Fit(unit, (static_cast<std::int64_t>(h.N[37]) - h.N[36]) / 3, 6);
    const std::int64_t cells = Grid_Info_Fit(unit, (static_cast<std::int64_t>(h.W6[11]) - h.W6[10]) / 4, 4);
    Grid_Info_Log("QUELM3D_Q3DSRF_GRID_INFO", {points, cells});
    Grid_Info_Log("NUMNPORG", {static_cast<std::int64_t>(h.N[37]) - h.N[36], 6 * points});
    std::vector<double> positions(static_cast<std::size_t>(3 * points), 0.0);
    // A failed read may have filled part of the list; zeroing it all gives one known state, and
    // the dump goes on.
    if (!Grid_Info_Read(unit, h.Table[136], positions.data(), 6 * points))
        std::fill(positions.begin(), positions.end(), 0.0);
    std::vector<double> xyz;
    std::vector<std::int32_t> corners;
    std::int32_t status = 0;
    // Files before version 19 give the grid no counts of its own: it takes the step header's.
    const std::int32_t kept_points = unit.NUMNPORG, kept_cells = unit.NUMELORG;
    // The casts cannot overflow: a difference of two 32-bit numbers divided by 3 or 4 stays below
    // 2^31.
    unit.NUMNPORG = static_cast<std::int32_t>(points);
    unit.NUMELORG = static_cast<std::int32_t>(cells);
    QUELM3D_Q3DSRF_GRID_INFO(unit, xyz, corners, status);
    unit.NUMNPORG = kept_points;
    unit.NUMELORG = kept_cells;
    Grid_Info_Log("QUELM3D_Q3DSRF_GRID_INFO", {status});
    // The zone writer cuts its nodes to the shorter list, so without this fill a grid that was not
    // read would give a zone of no nodes.
    if (static_cast<std::int64_t>(xyz.size()) < 3 * points)
        xyz.resize(static_cast<std::size_t>(3 * points), 0.0);
    // The zone takes triangles: the first three corners of each element.
    const std::int64_t ne = static_cast<std::int64_t>(corners.size()) / 4;
    // Repacked from stride 4 to stride 3, which Q3DSRF_Dump_Onplane_X expects: (a, b, c, d)
    // becomes (a, b, c).
    std::vector<std::int32_t> triangles(static_cast<std::size_t>(3 * ne));
    for (std::int64_t e = 0; e < ne; ++e)
        for (int k = 0; k < 3; ++k)
            triangles[static_cast<std::size_t>(3 * e + k)] = corners[static_cast<std::size_t>(4 * e + k)];
    // The step's positions decide what lies on the plane, and the grid's coordinates are written
    // as the values. A triangle naming a node beyond the step's count is dropped.
    Q3DSRF_Dump_Onplane_X(positions, xyz, triangles, static_cast<std::int32_t>(points),
                          static_cast<std::int32_t>(ne));
}

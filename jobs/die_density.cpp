/*
 * Collects where the workpiece presses on the analysed die over a range of result steps, then
 * derives the weights the remeshing uses. For each step the node readers fill the shared group
 * DIE2.Density one field at a time, and the nodes touching the die are appended to DIE2.Geom,
 * which keeps growing from step to step. Once the range is read, the closing pass works on
 * DIE2.Geom and the outline in DIE2.Mesh alone, without the file. A reader that meets a bad
 * section refuses through the unit, and the false travels straight up to the caller.
 */
#include "jobs/die_density.h"

#include "base/angle.h"
#include "base/box_test.h"
#include "base/vector.h"
#include "jobs/die_outline.h"
#include "mesh/analysis_records.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/q2dsrf_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// A quarter of the 32-bit range, because two reals per node are 4 words and Read_Section hands the
// word count on as a 32-bit integer: 4 x 536870911 = 2147483644 still fits.
constexpr std::int64_t NUMNP_MOST = std::numeric_limits<std::int32_t>::max() / 4;

std::string Step_Text(const Q2DSRF_Unit& unit) { return std::to_string(unit.Head.Step); }

bool Check_Numnp(Q2DSRF_Unit& unit) {
    const std::int64_t n = unit.Head.NUMNP;
    if (n >= 0 && n <= NUMNP_MOST) return true;
    return Q2DSRF_Refuse(
        unit, Q2DSRF_Text(Q2DSRF_TEXT_COUNT_RANGE,
                          {Step_Text(unit), "NUMNP", std::to_string(n), "0", std::to_string(NUMNP_MOST)}));
}

// A section of at least `need` items (index values lo .. hi) whose first `words` words lie in the
// file from `record`, read into `to`.
bool Read_Section(Q2DSRF_Unit& unit, std::int32_t lo, std::int32_t hi, std::int64_t need, const char* check,
                  const char* name, std::int32_t record, void* to, std::int64_t words) {
    // The difference is taken in 64 bits, so wild index values from a damaged file cannot overflow
    // before they are compared.
    if (static_cast<std::int64_t>(hi) - lo < need)
        return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_SECTION_SHORT, {Step_Text(unit), check}));
    // This comes before the read, since the record number and the length both derive from file
    // contents.
    if (!Q2DSRF_Run_Fits(unit, record, words))
        return Q2DSRF_Refuse(
            unit, Q2DSRF_Text(Q2DSRF_TEXT_PAST_END, {Step_Text(unit), name, std::to_string(record)}));
    std::int32_t status = 0;
    Q2DSRF_Record_IO(unit, record, to, static_cast<std::int32_t>(words), 2, status);
    if (status != 1)
        return Q2DSRF_Refuse(unit, Q2DSRF_Text(Q2DSRF_TEXT_UNREADABLE, {std::to_string(record)}));
    return true;
}

// The start of each node read: NUMNP checked, the node group sized for NUMNP nodes (a group cleared
// before comes back with zeros) or cleared when the step has none. NUMNP, or -1 after a refusal.
std::int32_t Start_Node_Read(Q2DSRF_Unit& unit) {
    // Every reader starts here, so the group is resized three times per step. With an unchanged
    // count the fields filled by the earlier readers must survive, as the samples are taken only
    // after the last one.
    if (!Check_Numnp(unit)) return -1;
    const std::int32_t n = unit.Head.NUMNP;
    if (n == 0) {
        DIE2_Density_Clear(DIE2.Density);
        return 0;
    }
    DIE2.Density.nDen = n;
    DIE2_Density_Resize(DIE2.Density, n);
    return n;
}

} // namespace

void DIE2_Log_Counts(std::int32_t step) {
    Log_Write_Values("DIES.HS", {static_cast<double>(DIE2.Density.nDen), static_cast<double>(step)});
    Log_Write_Values("DIES.V0", {static_cast<double>(DIE2.Geom.nGeom), static_cast<double>(step)});
    Log_Write_Values("DIES.V2", {static_cast<double>(DIE2.Mesh.nMesh), static_cast<double>(step)});
}

// Two reals per node are 4 words. The shift brings each node back to where the die stood at the
// first step, so that samples of different steps lie on one outline: with a die reference of 10 at
// first and 12 now, dx is -2 and a node at 15 moves to 13.
bool DIE2_Read_Node_Coordinates(Q2DSRF_Unit& unit) {
    const std::int32_t n = Start_Node_Read(unit);
    // No nodes is a success with nothing to read; only the -1 of a refusal returns false.
    if (n <= 0) return n == 0;
    const Q2DSRF_Step_Header& h = unit.Head;
    double* xy = DIE2.Density.Den_XY.Data();
    if (!Read_Section(unit, h.N[1], h.N[2], 2 * static_cast<std::int64_t>(n), "N(2) - N(1) < NUMNP * 2",
                      "N(1)", h.N_Record(1), xy, 4 * static_cast<std::int64_t>(n)))
        return false;
    const double dx = DIE2.Die_Reference[0] - DIE2.Step_Reference[0];
    const double dy = DIE2.Die_Reference[1] - DIE2.Step_Reference[1];
    for (std::int32_t c = 0; c < n; ++c) {
        xy[2 * c] += dx;
        xy[2 * c + 1] += dy;
    }
    return true;
}

bool DIE2_Read_Node_Interaction(Q2DSRF_Unit& unit) {
    const std::int32_t n = Start_Node_Read(unit);
    if (n <= 0) return n == 0;
    const Q2DSRF_Step_Header& h = unit.Head;
    if (static_cast<std::int64_t>(h.N[20]) - h.N[19] <= 0) {
        // This drops the coordinates as well. A node found touching the die at such a step then
        // gives a sample at 0, 0 with value 0, which widens neither the stress window nor the
        // loaded box.
        DIE2_Density_Clear(DIE2.Density); // no interfacial stress at this step
        return true;
    }
    std::vector<double>& ab = unit.Reals;
    ab.resize(2 * static_cast<std::size_t>(n));
    if (!Read_Section(unit, h.N[19], h.N[20], 2 * static_cast<std::int64_t>(n), "N(20) - N(19) < NUMNP * 2",
                      "N(19)", h.N_Record(19), ab.data(), 4 * static_cast<std::int64_t>(n)))
        return false;
    double* value = DIE2.Density.Den_A.Data();
    // The two stress components of a node become one magnitude, so 3 and 4 give 5.
    for (std::int32_t c = 0; c < n; ++c) Vec_Norm_R8(&ab[2 * static_cast<std::size_t>(c)], value[c], 2);
    return true;
}

bool DIE2_Read_Node_Contact_Die(Q2DSRF_Unit& unit) {
    const std::int32_t n = Start_Node_Read(unit);
    if (n <= 0) return n == 0;
    const Q2DSRF_Step_Header& h = unit.Head;
    double* die = DIE2.Density.Den_B.Data();
    // Cleared first because the early return below, and nodes without contact, must read as 0 and
    // not as the die of the step before.
    std::fill(die, die + n, 0.0);
    if (static_cast<std::int64_t>(h.C[9]) - h.C[8] <= 0 || static_cast<std::int64_t>(h.C[3]) - h.C[2] <= 0)
        return true; // no contact at this step
    // One buffer serves both sections: the contact indicators in the first n words, the bodies
    // touched in the second n.
    unit.Words.resize(2 * static_cast<std::size_t>(n));
    std::int32_t* touch = unit.Words.data();
    std::int32_t* body = touch + n;
    if (!Read_Section(unit, h.C[2], h.C[3], n, "C(3) - C(2) < NUMNP", "C(2)", h.C_Record(2), touch, n) ||
        !Read_Section(unit, h.C[8], h.C[9], n, "C(9) - C(8) < NUMNP", "C(8)", h.C_Record(8), body, n))
        return false;
    // Body numbers run one ahead of die numbers: body 3 is stored as 2.00001. Body 1 and nodes
    // without contact keep 0.
    for (std::int32_t c = 0; c < n; ++c)
        if (touch[c] > 0 && body[c] >= 2) die[c] = (body[c] - 1) + 0.00001;
    return true;
}

// For each step the die mesh is gathered first, then the three node fields are read, then the
// touching nodes are copied out. A refusal leaves at once, with the samples of earlier steps still
// in DIE2.Geom and the closing pass not run.
bool DIE2_Extract_Density(Q2DSRF_Unit& unit, std::int32_t first, std::int32_t last) {
    Log_Write("DIE2_Extract_Density");
    E2D_Run& run = E2D.Die_Run;
    DIE2_Geom& g = DIE2.Geom;
    Progress_Steps shown;
    for (std::int32_t i = first; i <= last; ++i) {
        Message_Loop_Step();
        const std::int32_t s = run.Step_List(i);
        // The first step's directory is already loaded by the geometry pass, so it is not read
        // again.
        if (i != first) {
            std::int32_t answer = 0;
            Q2DSRF_Read_Step_Directory(unit, s, answer);
            if (answer != 1) return false;
        }
        // Set before the gathering, which the geometry pass runs with 0.
        DIE2.Pass = 1;
        if (!DIE2_Gather_Die_Mesh(unit) || !DIE2_Read_Node_Coordinates(unit)) return false;
        DIE2_Log_Counts(s);
        if (!DIE2_Read_Node_Interaction(unit) || !DIE2_Read_Node_Contact_Die(unit)) return false;
        // The die a node touches is its die number + 0.00001 (never negative), read back rounded
        // down.
        const DIE2_Density& hs = DIE2.Density;
        const double* die = hs.Den_B.Data();
        for (std::int32_t c = 1; c <= hs.nDen; ++c) {
            if (static_cast<std::int64_t>(die[c - 1]) != run.Setting.Body_Index_Copy) continue;
            // Only nodes that become samples are tested, so a bad number elsewhere on the
            // workpiece does not refuse the file.
            if (!std::isfinite(hs.Den_XY(2 * c - 1)) || !std::isfinite(hs.Den_XY(2 * c)) ||
                !std::isfinite(hs.Den_A(c)))
                return Q2DSRF_Refuse(
                    unit, Q2DSRF_Text(Q2DSRF_TEXT_NODE_REAL, {std::to_string(s), std::to_string(c)}));
            // Room is made before the count goes up; at 1000 of 1000 the lists grow to 2000.
            if (g.nGeom >= g.kGeom) {
                g.kGeom += 1000;
                DIE2_Geom_Resize(g, g.kGeom);
            }
            ++g.nGeom;
            g.Geom_Type(g.nGeom) = 1;
            g.Geom_XY(2 * g.nGeom - 1) = hs.Den_XY(2 * c - 1);
            g.Geom_XY(2 * g.nGeom) = hs.Den_XY(2 * c);
            g.Geom_Value(g.nGeom) = hs.Den_A(c);
        }
        // For steps 3 to 6 the bar shows 50 after step 4: 100 x 2 / 4.
        shown.Show(100LL * (i - first + 1) / (static_cast<long long>(last) - first + 1));
    }
    DIE2_Finish_Density();
    return true;
}

// Needs all samples in place, since the stress window and the loaded box span the whole range. The
// codes and links come before the weights, because the weight loop walks the links.
void DIE2_Finish_Density() {
    const DIE2_Geom& g = DIE2.Geom;
    DIE2_Mesh& m = DIE2.Mesh;
    double* box = DIE2.Die_Box;
    std::fill(box, box + 8, 0.0);
    if (g.nGeom >= 1) {
        double lo = g.Geom_Value(1), hi = g.Geom_Value(1);
        for (std::int32_t k = 2; k <= g.nGeom; ++k) {
            lo = std::min(lo, g.Geom_Value(k));
            hi = std::max(hi, g.Geom_Value(k));
        }
        // The window includes 0: samples from 20 to 80 give 0 to 80. Without samples it stays 0 to
        // 0.
        box[0] = box[2] = std::min(0.0, lo);
        box[1] = box[3] = std::max(0.0, hi);
    }

    // Links and final codes, in place: node j - 1 has been rewritten when node j is handled.
    const std::int32_t n = m.nMesh;
    if (n >= 1) {
        m.Mesh_Link.Resize(2 * n);
        m.Mesh_Weight.Resize(n);
    }
    for (std::int32_t j = 1; j <= n; ++j) {
        const std::int32_t prev = j == 1 ? n : j - 1, next = j == n ? 1 : j + 1;
        std::int32_t f = m.Mesh_Node(j);
        // Working in place does not upset the test: a rewritten 1002 still counts as an axis node,
        // and a low code raised to 1 is still below 1001. Codes 0, 1001, 1001, 1001, 0 become 1,
        // 1002, 1001, 1002, 1.
        if (f > 1000 && (m.Mesh_Node(prev) < 1001 || m.Mesh_Node(next) < 1001)) f = 1002;
        m.Mesh_Node(j) = std::max(f, 1);
        m.Mesh_Link(2 * j - 1) = prev;
        m.Mesh_Link(2 * j) = next;
        m.Mesh_Weight(j) = 0;
    }

    // The loaded box: 1.25 times the extent of the samples that carry stress.
    double lo[2] = {HUGE_R8, HUGE_R8}, hi[2] = {-HUGE_R8, -HUGE_R8};
    for (std::int32_t k = 1; k <= g.nGeom; ++k) {
        if (std::fabs(g.Geom_Value(k)) < EPS_R8) continue;
        for (int a = 0; a < 2; ++a) {
            lo[a] = std::min(lo[a], g.Geom_XY(2 * k - 1 + a));
            hi[a] = std::max(hi[a], g.Geom_XY(2 * k - 1 + a));
        }
    }
    double bmin[2], bmax[2];
    for (int a = 0; a < 2; ++a) {
        // Samples from 10 to 30 give centre 20 and half width 12.5, so the box runs from 7.5 to
        // 32.5.
        const double c = (lo[a] + hi[a]) / 2, h = (hi[a] - c) * 1.25;
        bmin[a] = c - h;
        bmax[a] = c + h;
    }
    if (n < 1) return;

    // Corner weights round the loop from the first node with a positive code.
    const double pi = Deg_To_Rad_R8(180);
    double w_min = HUGE_R8, w_max = -HUGE_R8;
    std::int32_t start = 1;
    while (start <= n && m.Mesh_Node(start) <= 0) ++start;
    if (start > n) start = 1;
    std::int32_t j = start;
    do {
        const double* p = m.Mesh_XY.At(2 * j - 1);
        int inside = 0;
        // Without a stressed sample the limits keep their start values and the box comes out
        // inverted; this test then leaves every weight 0.
        if (bmin[0] <= bmax[0] && bmin[1] <= bmax[1]) Box_Contains_Point(2, p, bmin, bmax, inside);
        if (inside == 1) {
            const std::int32_t prev = m.Mesh_Link(2 * j - 1), next = m.Mesh_Link(2 * j);
            double alpha = 0; // a corner whose neighbour falls on it has no angle: weight 0
            Vertex_Angle(1, m.Mesh_XY.At(2 * prev - 1), p, m.Mesh_XY.At(2 * next - 1), alpha);
            double w = 0;
            // The tolerance keeps a straight run from counting as a corner. An angle of 210
            // degrees weighs sin 30 = 0.5, and the sine reaches 1 at 270 degrees, where the
            // constant takes over without a jump.
            if (alpha < pi + EPS_R8)
                w = 0;
            else if (alpha < Deg_To_Rad_R8(270))
                w = std::sin(alpha - pi);
            else
                w = 1.0;
            m.Mesh_Weight(j) = w;
            w_min = std::min(w_min, w);
            w_max = std::max(w_max, w);
        } else {
            m.Mesh_Weight(j) = 0;
        }
        j = m.Mesh_Link(2 * j);
    } while (j != start);
    // No node lay in the loaded box, so the start value must not reach Die_Box.
    if (w_min > w_max) w_min = 0;
    box[4] = box[6] = w_min;
    box[5] = box[7] = 1.0;
}

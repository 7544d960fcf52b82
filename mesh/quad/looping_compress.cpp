#include "mesh/quad/looping_compress.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "base/typed_array.h"
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_six.h"
#include "platform/fatal.h"
#include "platform/log.h"

namespace {

void Log_Counts(const char* label, int n, int k) {
    Log_Write_Values(label, {static_cast<double>(n), static_cast<double>(k)});
}

void Log_Count(const char* label, std::int64_t n) { Log_Write_Values(label, {static_cast<double>(n)}); }

int Clamp_Int(std::int64_t n) { return n > INT_MAX ? INT_MAX : static_cast<int>(n); }

// Stops on the first open loop that quadrilaterals cannot close (fewer than four nodes, or an odd count)
// or whose entries lie outside the lists.
void Check_Open_Loops() {
    const Looping_SV_Group& sv = Looping.SV;
    for (int m = 1; m <= sv.nLoop; ++m) {
        if (sv.Loop(3 * m - 2) < 0) continue;
        const int first = sv.Loop(3 * m - 1);
        const int count = sv.Loop(3 * m);
        if (count < 4 || count % 2 != 0) {
            Log_Count("nList", count);
            Fatal_Stop("Looping_Compress_Loops: loop " + std::to_string(m) + " has " + std::to_string(count) +
                       (count < 4 ? " nodes" : " nodes, an odd count"));
        }
        if (first < 1 || std::int64_t(first) + count - 1 > std::min(sv.Node.Count(), sv.Angle.Count()))
            Fatal_Stop("Looping_Compress_Loops: the entries of loop " + std::to_string(m) +
                       " lie outside the list");
    }
}

// Whether a six-node loop may be closed by template: the templates are made for loops without a
// deep reflex corner; a loop with a corner of 216 degrees or more is left open for the loop
// construction to split, as it would itself (a template there folds its quadrilaterals).
bool Six_Closable(int type, int first) {
    if (type == 0) return true;
    if (type != 1) return false;
    double largest = Looping.SV.Angle(first);
    for (int i = 1; i < 6; ++i) largest = std::max(largest, Looping.SV.Angle(first + i));
    return largest < Deg_To_Rad_R8(216.0);
}

// Closes loop m (four or six nodes) with quadrilaterals; 1 when closed.
int Close_Loop(int m, int count) {
    Looping_Load_Loop(Looping.SV, m, Looping.L2);
    if (count == 4) {
        Looping_Q4_Group& q4 = Looping.Q4;
        if (q4.kFace < q4.nFace + 1 || q4.Face.Count() < 4 * (q4.nFace + 1)) {
            q4.kFace = Looping_Grown_Capacity(q4.kFace, q4.nFace + 1, 1000);
            Looping_Resize_Q4(q4, q4.kFace);
        }
        const int q = ++q4.nFace;
        for (int i = 1; i <= 4; ++i) q4.Face(4 * q - 4 + i) = Looping.L2.Node(i);
        return 1;
    }
    int a = 0, b = 0, s = 1, status = 0;
    Looping_Six_Classify(a, b, s);
    Looping_Six_Template(a, b, s, status);
    return status;
}

} // namespace

void Looping_Compress_Loops() {
    Looping_SV_Group& sv = Looping.SV;
    Log_Write("Loop Compressing");
    Log_Counts("Looping.SV.nLoop", sv.nLoop, sv.kLoop);
    Log_Counts("Looping.SV.nList", sv.nList, sv.kList);
    Check_Open_Loops();

    // Close the four- and six-node loops, and pack the others to the front in their old order. The kept
    // loop j is never after loop m and its first entry r never after the old one, so the copy works in
    // place from the front.
    int j = 0, r = 1;
    for (int m = 1; m <= sv.nLoop; ++m) {
        const int type = sv.Loop(3 * m - 2);
        const int first = sv.Loop(3 * m - 1);
        const int count = sv.Loop(3 * m);
        if (type < 0) continue;
        if (count == 4 || (count == 6 && Six_Closable(type, first))) {
            if (Close_Loop(m, count) == 1) {
                sv.Loop(3 * m - 2) = -1;
                continue;
            }
        }
        ++j;
        sv.Loop(3 * j - 2) = type;
        sv.Loop(3 * j - 1) = r;
        sv.Loop(3 * j) = count;
        for (int i = 1; i <= 4; ++i) sv.Box(4 * j - 4 + i) = sv.Box(4 * m - 4 + i);
        sv.Area(j) = sv.Area(m);
        for (int i = 0; i < count; ++i) {
            sv.Node(r + i) = sv.Node(first + i);
            sv.Angle(r + i) = sv.Angle(first + i);
        }
        r += count;
    }
    sv.nList = r - 1;
    sv.nLoop = j;
    Log_Counts("Looping.SV.nLoop", sv.nLoop, sv.kLoop);
    Log_Counts("Looping.SV.nList", sv.nList, sv.kList);

    // What the open loops still need: a loop of n nodes is cut about log2(n) times deep, each level
    // halving it; the levels bound the new nodes and quadrilaterals, T the loops, E the entries.
    std::int64_t total = 0, entries = 0;
    for (int m = 1; m <= sv.nLoop; ++m) {
        if (sv.Loop(3 * m - 2) < 0) continue;
        const int count = sv.Loop(3 * m);
        total += count;
        for (std::int64_t v = 2 * static_cast<std::int64_t>(count); v > 4;) {
            v /= 2;
            entries += 2 * v;
        }
    }
    int levels = 1;
    std::int64_t loops = 1;
    for (std::int64_t x = 2 * total; x > 0 && levels < 18; x /= 2) {
        ++levels;
        loops += std::int64_t(1) << levels;
    }

    Looping_Record& lp = Looping;
    const int nodes_to = Clamp_Int(std::int64_t(lp.V2.nXYZ) + levels);
    if (lp.V2.kXYZ < nodes_to) {
        Looping_Resize_V2(lp, nodes_to);
        lp.V2.kXYZ = nodes_to;
    }
    const int quads_to = Clamp_Int(std::int64_t(lp.Q4.nFace) + levels);
    if (lp.Q4.kFace < quads_to) {
        Looping_Resize_Q4(lp.Q4, quads_to);
        lp.Q4.kFace = quads_to;
    }
    const int loops_to = Clamp_Int(sv.nLoop + loops);
    if (sv.kLoop < loops_to) {
        Array_Resize_I4(sv.Loop, Clamp_Int(3 * std::int64_t(loops_to)));
        Array_Resize_R8(sv.Box, Clamp_Int(4 * std::int64_t(loops_to)));
        Array_Resize_R8(sv.Area, loops_to);
        sv.kLoop = loops_to;
    }
    const int list_to = Clamp_Int(sv.nList + entries);
    if (sv.kList < list_to) {
        Array_Resize_R8(sv.Angle, list_to);
        Array_Resize_I4(sv.Node, list_to);
        sv.kList = list_to;
    }

    Log_Count("           nXYZ ", total);
    const Candidate_Record& cd = Candidate;
    const std::pair<const char*, int> counts[] = {
        {"Looping.V2.nXYZ ", lp.V2.nXYZ},    {"Looping.V2.kXYZ ", lp.V2.kXYZ},
        {"Looping.E2.nEdge", lp.E2.nEdge},   {"Looping.E2.kEdge", lp.E2.kEdge},
        {"Looping.Q4.nFace", lp.Q4.nFace},   {"Looping.Q4.kFace", lp.Q4.kFace},
        {"Looping.SV.nLoop", sv.nLoop},      {"Looping.SV.kLoop", sv.kLoop},
        {"Looping.SV.nList", sv.nList},      {"Looping.SV.kList", sv.kList},
        {"Looping.L2.nList", lp.L2.nList},   {"Looping.L2.kList", lp.L2.kList},
        {"Candidate.V2.nXYZ ", cd.V2.nXYZ},  {"Candidate.V2.kXYZ ", cd.V2.kXYZ},
        {"Candidate.E2.nEdge", cd.E2.nEdge}, {"Candidate.E2.kEdge", cd.E2.kEdge},
    };
    for (const auto& [label, value] : counts) Log_Count(label, value);
}

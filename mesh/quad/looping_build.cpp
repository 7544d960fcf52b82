#include "mesh/quad/looping_build.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/parallel_parts.h"
#include "base/vector.h"
#include "mesh/looping_records.h"
#include "mesh/quad/looping_compress.h"
#include "mesh/quad/looping_mapped.h"
#include "mesh/quad/looping_setup.h"
#include "mesh/quad/looping_split_chain.h"
#include "mesh/quad/looping_split_search.h"
#include "mesh/quad/looping_utilities.h"
#include "platform/fatal.h"
#include "platform/log.h"

bool Looping_Split_Foresight = true;

namespace {

enum class Loop_Step { Done, Split, Restart, Stop };

// Room in the loop table for two more loops and in the entry list for `entries` more entries. The
// table grows through the compression, which drops the finished loops and reserves what the open
// ones still need, and then the passes start afresh. Should the same request still not fit right
// after a compression, the table grows directly, so that the passes cannot turn in a circle.
bool Make_Loop_Room(int entries, bool& just_compressed) {
    Looping_SV_Group& sv = Looping.SV;
    const bool fits = sv.nLoop + 2 <= sv.kLoop && sv.nList + entries <= sv.kList;
    if (fits) return true;
    if (!just_compressed) {
        Looping_Compress_Loops();
        just_compressed = true;
        return false;
    }
    const int kLoop = Looping_Grown_Capacity(sv.kLoop, sv.nLoop + 2, 1000);
    const int kList = Looping_Grown_Capacity(sv.kList, sv.nList + entries, 1000);
    Looping_Resize_SV(sv, kLoop, kList);
    sv.kLoop = kLoop;
    sv.kList = kList;
    return true;
}

// Loads loop m into the current loop; a loop whose entries lie outside the entry list is an
// inconsistent table.
void Load_Current_Loop(int m, int count) {
    Looping_Load_Loop(Looping.SV, m, Looping.L2);
    if (Looping.L2.nList != count) {
        Log_Write_Values("nLoop, nList", {double(m), double(count)});
        Fatal_Stop("Loop entries outside the list (Looping_Build_Loops)");
    }
}

// Split searches of the pass's short loops made ahead, side by side on the threads, where one loop
// after another would leave the threads idle (a long loop spreads its own search over them). A
// search depends on nothing but its loop's copy, so the answer found ahead on the copy a loop still
// has when its turn comes is the answer the search gives then; a loop whose copy changed meanwhile
// is searched afresh.
struct Foreseen_Split {
    bool Ready = false;
    Looping_Loop_Copy Loop;
    Looping_Split_Found Found;
};
std::vector<Foreseen_Split> foreseen; // by loop number, for the loops of the pass

// Whether a loop of six nodes of the given type and angles (six) is closed by the template rather
// than cut: always without a reflex corner, with one while every angle stays below 216 degrees.
bool Six_Node_Closes(int type, const double* angle) {
    if (type == 0) return true;
    return type == 1 && *std::max_element(angle, angle + 6) < Deg_To_Rad_R8(216.0);
}

// Whether loop m of count N may need a split search that runs on one thread.
bool Short_Loop(int m, int N) {
    const Looping_SV_Group& sv = Looping.SV;
    const int type = sv.Loop(3 * m - 2);
    if (type < 0 || N < 6) return false;
    if (N == 6) {
        const int s = sv.Loop(3 * m - 1);
        if (s < 1 || s + 5 > sv.Angle.Count() || Six_Node_Closes(type, sv.Angle.At(s))) return false;
    }
    const std::int64_t pairs = static_cast<std::int64_t>(N - 2) * (N - 1) / 2;
    return pairs < Looping_Split_Parallel_Pairs;
}

// Searches the short loops among loops 1 .. last ahead.
void Foresee_Splits(int last) {
    foreseen.clear();
    if (!Looping_Split_Foresight || Parallel_Threads() < 2) return;
    const Looping_SV_Group& sv = Looping.SV;
    std::vector<int> loops;
    for (int m = 1; m <= last; ++m)
        if (Short_Loop(m, sv.Loop(3 * m))) loops.push_back(m);
    if (loops.size() < 2) return;
    foreseen.resize(static_cast<std::size_t>(last) + 1);
    Parallel_Parts(static_cast<int>(loops.size()), [&](int k) {
        const int m = loops[static_cast<std::size_t>(k)];
        thread_local Looping_L2_Group l2;
        Foreseen_Split& f = foreseen[static_cast<std::size_t>(m)];
        try {
            Looping_Load_Loop(sv, m, l2);
            if (l2.nList != sv.Loop(3 * m)) return;
            Looping_Loop_Copy_Load(l2, f.Loop);
            f.Found = Looping_Search_Split(f.Loop);
            f.Ready = true;
        } catch (...) {
            // Read and searched again in turn, where a failure (no room for the copy, say) has its
            // place: none stops the pass from a worker thread ahead of the loops before it.
        }
    });
}

// Looping_Find_Split on the current loop, loop m, taking the answer found ahead where it holds.
void Find_Split(int m, int& i, int& j) {
    Looping_Loop_Copy loop;
    Looping_Loop_Copy_Load(loop);
    const std::size_t k = static_cast<std::size_t>(m);
    if (k < foreseen.size() && foreseen[k].Ready && Looping_Loop_Copy_Same(foreseen[k].Loop, loop)) {
        Looping_Split_Found_Apply(foreseen[k].Found, i, j, Split_Angles, Split_Areas);
        return;
    }
    Looping_Split_Found_Apply(Looping_Search_Split(loop), i, j, Split_Angles, Split_Areas);
}

// Cuts loop m (count N) in two, or closes it by a mapped fill; a loop for which no cut is found is
// given up and clears status.
Loop_Step Split_Loop(int m, int N, int& status, bool& just_compressed) {
    Looping_SV_Group& sv = Looping.SV;
    if (sv.nLoop + 2 > sv.kLoop && !Make_Loop_Room(0, just_compressed)) return Loop_Step::Restart;
    Load_Current_Loop(m, N);

    int p1 = 0, p2 = 0, p3 = 0, p4 = 0, result = 0;
    Looping_Mapped_Loop(p1, p2, p3, p4, result);
    if (result == 1) {
        sv.Loop(3 * m - 2) = -1;
        return Loop_Step::Done;
    }
    int i = 0, j = 0;
    if (result == 2) {
        i = p1;
        j = p2;
        Looping_Pair_Search(i, j, p3, p4, Split_Angles, Split_Areas);
    }
    if (i == 0 || j == 0) Find_Split(m, i, j);
    if (i == 0 || j == 0) {
        // The loop cannot be cut: it is given up, and the mesh will have a hole there.
        Log_Write_Values("** error ** nLoop, nList", {double(m), double(N)});
        Log_Write_Values("Looping.SV.Box",
                         {sv.Box(4 * m - 3), sv.Box(4 * m - 2), sv.Box(4 * m - 1), sv.Box(4 * m)});
        sv.Loop(3 * m - 2) = -1;
        status = 0;
        return Loop_Step::Done;
    }
    if (i < 1 || j > N || j - i < 2 || (i == 1 && j == N)) {
        Log_Write_Values("i, j, nList", {double(i), double(j), double(N)});
        Fatal_Stop("Split positions do not fit the loop (Looping_Build_Loops)");
    }

    Candidate_Build(i, j);
    int c = 0;
    for (int k = 1; k <= Candidate.V2.nXYZ; ++k)
        if (Candidate.V2.Type(k) >= 0) ++c;
    // The construction's work is bounded by the size of mesh it may make.
    if (Looping.V2.nXYZ + c > LOOPING_MAX_NODES) {
        Log_Write_Values("Looping_Build_Loops: more nodes than a mesh may have", {double(LOOPING_MAX_NODES)});
        status = 0;
        return Loop_Step::Stop;
    }
    // The two sub-loops hold N + 2c - 2 entries together.
    if (!Make_Loop_Room(N + 2 * c - 2, just_compressed)) return Loop_Step::Restart;

    Looping_Append_Subloops(i, j, Split_Angles, Split_Areas);
    sv.Loop(3 * m - 2) = -1;
    just_compressed = false;
    return Loop_Step::Split;
}

} // namespace

void Looping_Build_Loops(int& status) {
    status = 1;
    Looping_SV_Group& sv = Looping.SV;
    bool just_compressed = false;
    for (;;) {
        const int last = sv.nLoop;
        Foresee_Splits(last);
        int splits = 0;
        bool restart = false, stop = false;
        for (int m = 1; m <= last && !restart && !stop; ++m) {
            const int type = sv.Loop(3 * m - 2);
            const int count = sv.Loop(3 * m);
            if (type < 0) continue;
            if (count < 4) {
                Log_Write_Values("nList", {double(count)});
                Fatal_Stop("nList < 4 (Looping_Build_Loops)");
            }
            if (count == 4) {
                Load_Current_Loop(m, count);
                int done = 0;
                Looping_Quad_From_Four(done);
                sv.Loop(3 * m - 2) = -1;
                continue;
            }
            if (count == 6 && (type == 0 || type == 1)) {
                Load_Current_Loop(m, count);
                if (Six_Node_Closes(type, Looping.L2.Area.At(1))) {
                    int done = 0;
                    Looping_Six_Node_Fill(done);
                    if (done != 1) Fatal_Stop("Six-node loop not closed (Looping_Build_Loops)");
                    sv.Loop(3 * m - 2) = -1;
                    continue;
                }
            }
            switch (Split_Loop(m, count, status, just_compressed)) {
            case Loop_Step::Done:
                break;
            case Loop_Step::Split:
                ++splits;
                break;
            case Loop_Step::Restart:
                restart = true;
                break;
            case Loop_Step::Stop:
                stop = true;
                break;
            }
        }
        if (stop) {
            for (int m = 1; m <= sv.nLoop; ++m) sv.Loop(3 * m - 2) = -1;
            break;
        }
        if (restart) continue;
        if (splits == 0) break;
    }
    foreseen = std::vector<Foreseen_Split>();
    Log_Write_Values("Looping.SV.nLoop", {double(sv.nLoop), double(sv.kLoop)});
    Log_Write_Values("Looping.SV.nList", {double(sv.nList), double(sv.kList)});
}

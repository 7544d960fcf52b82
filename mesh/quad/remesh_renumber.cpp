/*
 * Renumbers mesh nodes so that nodes sharing an element get close numbers, which shrinks the
 * profile, and rewrites the mesh lists in place. Each trial builds a node adjacency from the
 * element lists, labels it with one pair of weights and measures the old and new profile; the
 * trial with the smallest new profile supplies the final numbers. Labelling takes one connected
 * part at a time: a search for two far-apart nodes comes first, then a priority queue numbers
 * outward from one of them. Both steps share the new-number list, which holds in turn zero,
 * distances, queue states and final positive numbers.
 */
#include "mesh/quad/remesh_renumber.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/fatal.h"
#include "platform/log.h"

namespace {

// A list read 1-based: entry i is p[i - 1].
template <class T> struct List {
    // Borrowed storage with no bounds check, so index 0 reads the place before the array.
    T* p;
    T& operator()(int i) const { return p[i - 1]; }
};
template <class T> List<T> L1(T* p) { return List<T>{p}; }

// Node states while a part is being numbered; numbered nodes carry their positive number.
constexpr std::int32_t INACTIVE = -2;
// In the queue, but its neighbours' priorities have not yet been raised on its account.
constexpr std::int32_t PREACTIVE = -1;
// Next to a numbered node and still queued. The value equals the unmarked 0 that Renumber_Diameter
// looks for, so a part must be numbered to the end before the next search starts.
constexpr std::int32_t ACTIVE = 0;

constexpr int TRIALS = 8;
// W1 weighs the distance from the end node and W2 the degree. With W1 held at 1, the trials differ
// only in how strongly a high degree holds a node back.
constexpr int TRIAL_W1[TRIALS] = {1, 1, 1, 1, 1, 1, 1, 1};
constexpr int TRIAL_W2[TRIALS] = {2, 4, 6, 8, 10, 12, 14, 16};

using Line_Sink = std::function<void(const std::string&)>;

std::string Pair_Line(long long a, long long b) { return " " + std::to_string(a) + " " + std::to_string(b); }

std::string Profile_Line(std::int64_t old_profile, std::int64_t new_profile) {
    return "NOLDPRO = " + std::to_string(old_profile) + "  NEWPRO = " + std::to_string(new_profile);
}

// Callers index their lists straight after a failed check, so this must not return.
[[noreturn]] void Graph_Error() {
    Log_Write("");
    Log_Write("");
    Log_Write(" ***ERROR IN GRAPH***");
    Log_Write("");
    Log_Write(" CANNOT ASSEMBLE NODE ADJACENCY LIST");
    Log_Write("");
    Log_Write(" CHECK NPN AND NXNPN ARRAYS");
    Fatal_Stop("CANNOT ASSEMBLE NODE ADJACENCY LIST");
}

// Gives the true neighbour count only after Renumber_Graph has compacted the lists. Node N works
// because the index has an entry N + 1.
int Degree(const List<const std::int32_t>& index, int node) { return index(node + 1) - index(node); }

// One trial on a mesh of K nodes per element: NXNPN, adjacency, labelling, profile line.
void Label_Mesh(int N, int E, const std::int32_t* NPN, std::int32_t* adjacency, std::int32_t* NXNPN,
                std::int32_t* index, std::int32_t* new_numbers, std::int32_t* work, int K, int W1, int W2,
                std::int64_t& NOLDPRO, std::int64_t& NEWPRO, const Line_Sink& write) {
    const auto nx = L1(NXNPN);
    // Elements of equal size give evenly spaced starts: K = 4 gives 1, 5, 9 and so on, and entry E
    // + 1 marks the end of the last element.
    for (int e = 1; e <= E + 1; ++e) nx(e) = K * (e - 1) + 1;
    // Each of an element's K nodes can list K - 1 partners, so four-node elements need at most 12
    // places each.
    Renumber_Graph(N, E, K * E, NPN, NXNPN, K * (K - 1) * E, adjacency, index);
    // The compacted length, shorter than the capacity wherever elements share a pair of nodes.
    const int length = L1(index)(N + 1) - 1;
    Renumber_Label(N, length, adjacency, index, new_numbers, work, W1, W2, NOLDPRO, NEWPRO);
    write(Profile_Line(NOLDPRO, NEWPRO));
}

// The eight trials, the rerun of the best one when it is not the last, and the rewrite in place.
void Renumber_Trials(double* coordinates, std::int32_t* elements, std::int32_t* values, int N, int E, int K,
                     int D, std::int32_t* kept_numbers, std::int64_t& NOLDPRO, std::int64_t& NEWPRO,
                     const Line_Sink& write) {
    const std::size_t n = static_cast<std::size_t>(std::max(N, 0));
    const std::size_t e = static_cast<std::size_t>(std::max(E, 0));
    const std::size_t k = static_cast<std::size_t>(std::max(K, 0));
    const std::size_t d = static_cast<std::size_t>(std::max(D, 0));

    // All integer work in one list: NPN, NXNPN, adjacency, its index, new numbers, labelling work,
    // then the per-node values' copy, which the trials leave alone.
    const std::size_t npn_size = k * e;
    // The test on k keeps the unsigned k - 1 from wrapping round when K is 0.
    const std::size_t adjacency_size = k * (k > 0 ? k - 1 : 0) * e;
    // The last term is the labelling work: N level nodes, N + 1 level starts and N end-level
    // nodes. For N = 9, E = 4, K = 4 the sum is 16 + 5 + 48 + 10 + 9 + 28 = 116.
    const std::size_t trial_size = npn_size + (e + 1) + adjacency_size + (n + 1) + n + (3 * n + 1);
    std::vector<std::int32_t> iw(trial_size + n + 1);
    std::int32_t* const npn = iw.data();
    std::int32_t* const nxnpn = npn + npn_size;
    std::int32_t* const adjacency = nxnpn + (e + 1);
    std::int32_t* const index = adjacency + adjacency_size;
    std::int32_t* const new_numbers = index + (n + 1);
    std::int32_t* const work = new_numbers + n;
    std::int32_t* const value_copy = iw.data() + trial_size;
    std::vector<double> coordinate_copy(n * d + 1);

    Renumber_Copy_R8(coordinate_copy.data(), coordinates, N * D);
    if (values != nullptr) Renumber_Copy_I4(value_copy, values, N);

    // Runs one weight pair from cleared work space and a fresh copy of the elements, so a trial
    // depends only on its weights and can be repeated exactly. The fill stops at trial_size
    // because the copy of the values lies behind it.
    const auto trial = [&](int t, bool banner) {
        std::fill(iw.begin(), iw.begin() + static_cast<std::ptrdiff_t>(trial_size), 0);
        Renumber_Copy_I4(npn, elements, K * E);
        write(Pair_Line(TRIAL_W1[t], TRIAL_W2[t]));
        write(Pair_Line(N, E));
        if (banner) write("!!!!!!       PROFILE OPTIMIZATION       !!!!!!");
        Label_Mesh(N, E, npn, adjacency, nxnpn, index, new_numbers, work, K, TRIAL_W1[t], TRIAL_W2[t],
                   NOLDPRO, NEWPRO, write);
    };

    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    int best_trial = 0;
    for (int t = 0; t < TRIALS; ++t) {
        trial(t, false);
        if (best >= NEWPRO) { // ties go to the later trial
            best = NEWPRO;
            best_trial = t;
        }
    }
    // new_numbers and both profiles hold the latest trial only, so an earlier winner has to be
    // computed again before its numbers can be used.
    if (best_trial != TRIALS - 1) trial(best_trial, true);

    const auto renumbered = L1(new_numbers);
    const auto xyz = L1(coordinates);
    const auto xyz_copy = L1(coordinate_copy.data());
    // Reads from the copy, since writing in place would overwrite nodes not yet moved. With D = 2,
    // old node 3 renumbered to 5 moves from entries 5 and 6 to entries 9 and 10.
    for (int node = 1; node <= N; ++node)
        for (int c = 1; c <= D; ++c) xyz(D * (renumbered(node) - 1) + c) = xyz_copy(D * (node - 1) + c);
    const auto entries = L1(elements);
    // No copy is needed here because each entry is mapped on its own. Renumber_Graph has already
    // stopped the run if an entry was outside 1 .. N.
    for (int j = 1; j <= K * E; ++j) entries(j) = renumbered(entries(j));
    if (values != nullptr) {
        const auto value = L1(values);
        const auto kept_value = L1(value_copy);
        for (int node = 1; node <= N; ++node) value(renumbered(node)) = kept_value(node);
    }
    // Entry i is the new number of old node i.
    if (kept_numbers != nullptr) Renumber_Copy_I4(kept_numbers, new_numbers, N);
}

} // namespace

// Fixed at four nodes per element; the trial lines go to the log and the two profiles are dropped.
void Renumber_Nodes(double* coordinates, std::int32_t* elements, std::int32_t* values, int N, int E, int D) {
    std::int64_t old_profile = 0, new_profile = 0;
    Renumber_Trials(coordinates, elements, values, N, E, 4, D, nullptr, old_profile, new_profile,
                    [](const std::string& line) { Log_Write(line); });
}

// Takes any K and hands back the numbering and both profiles, but moves no per-node values besides
// the coordinates; a caller with such values can reorder them through new_numbers.
void Renumber_Nodes_General(double* coordinates, std::int32_t* elements, int N, int E, int K, int D,
                            std::int32_t* new_numbers, std::int64_t& NOLDPRO, std::int64_t& NEWPRO,
                            std::ostream& out) {
    Renumber_Trials(coordinates, elements, nullptr, N, E, K, D, new_numbers, NOLDPRO, NEWPRO,
                    [&out](const std::string& line) { out << line << '\n'; });
}

// One trial on the caller's own arrays, leaving the mesh unchanged. It needs E + 1 places in
// NXNPN, K (K - 1) E in adjacency, N + 1 in index, N in new_numbers and 3 N + 1 in work.
void Renumber_Label_Mesh(int N, int E, const std::int32_t* NPN, std::int32_t* adjacency, std::int32_t* NXNPN,
                         std::int32_t* index, std::int32_t* new_numbers, std::int32_t* work, int K, int W1,
                         int W2, std::int64_t& NOLDPRO, std::int64_t& NEWPRO, std::ostream& out) {
    Label_Mesh(N, E, NPN, adjacency, NXNPN, index, new_numbers, work, K, W1, W2, NOLDPRO, NEWPRO,
               [&out](const std::string& line) { out << line << '\n'; });
}

// Numbers one connected part per pass until last_number reaches N. A pass finds its part through
// the zeros left in new_numbers, and even an isolated node forms a part of size 1, so each pass
// advances.
void Renumber_Label(int N, int adjacency_length, const std::int32_t* adjacency, const std::int32_t* index,
                    std::int32_t* new_numbers, std::int32_t* work, int W1, int W2, std::int64_t& NOLDPRO,
                    std::int64_t& NEWPRO) {
    const auto renumbered = L1(new_numbers);
    for (int k = 1; k <= N; ++k) renumbered(k) = 0;
    // work: level nodes (later the queue) N, level starts (later the priorities) N + 1, end level N.
    std::int32_t* const level_nodes = work;
    // N + 1 places, because a chain of N nodes has N levels and one more entry closes the last of
    // them.
    std::int32_t* const level_starts = work + N;
    std::int32_t* const end_level = work + 2 * N + 1;
    int last_number = 0;
    while (last_number < N) {
        int start = 0, size = 0;
        Renumber_Diameter(N, adjacency_length, adjacency, index, new_numbers, level_nodes, level_starts,
                          end_level, start, size);
        Renumber_Number(N, size, start, last_number, adjacency_length, adjacency, index, new_numbers,
                        level_nodes, level_starts, W1, W2);
    }
    Renumber_Profiles(N, new_numbers, adjacency_length, adjacency, index, NOLDPRO, NEWPRO);
    // A numbering worse than the given one is replaced by the identity, so NEWPRO never leaves
    // here above NOLDPRO; an equal one is kept.
    if (NOLDPRO < NEWPRO) {
        for (int k = 1; k <= N; ++k) renumbered(k) = k;
        NEWPRO = NOLDPRO;
    }
}

// Builds the neighbour lists in three steps: reserve an upper bound of places per node, enter each
// pair in both directions without repeats, then close the gaps. Zero marks a free place, which
// works because node numbers start at 1.
void Renumber_Graph(int N, int E, int NPN_length, const std::int32_t* NPN, const std::int32_t* NXNPN,
                    int capacity, std::int32_t* adjacency, std::int32_t* index) {
    const auto npn = L1(NPN);
    const auto nx = L1(NXNPN);
    const auto adj = L1(adjacency);
    const auto start = L1(index);
    for (int i = 1; i <= capacity; ++i) adj(i) = 0;
    for (int i = 1; i <= N; ++i) start(i) = 0;

    // Element ranges and node numbers must lie within the lists before anything is counted.
    for (int e = 1; e <= E; ++e) {
        if (nx(e) < 1 || nx(e + 1) < nx(e) || nx(e + 1) - 1 > NPN_length) Graph_Error();
        for (int j = nx(e); j < nx(e + 1); ++j)
            if (npn(j) < 1 || npn(j) > N) Graph_Error();
    }

    for (int e = 1; e <= E; ++e) {
        // A neighbour shared by two elements is counted twice here. An inner node of a regular
        // quadrilateral grid reserves 4 * 3 = 12 places and ends with 8 neighbours.
        const int partners = nx(e + 1) - nx(e) - 1;
        for (int j = nx(e); j < nx(e + 1); ++j) start(npn(j)) += partners;
    }
    // Turns counts into first places: counts 3, 6, 3 become starts 1, 4, 10, with 13 as the
    // closing entry.
    int running = 1;
    for (int i = 1; i <= N; ++i) {
        const int count = start(i);
        start(i) = running;
        running += count;
    }
    start(N + 1) = running;

    // The last place of a node's list that exists in the adjacency list.
    const auto last_place = [&](int node) { return std::min(start(node + 1) - 1, capacity); };
    for (int e = 1; e <= E; ++e) {
        for (int j = nx(e); j < nx(e + 1) - 1; ++j) {
            const int node_j = npn(j);
            for (int k = j + 1; k < nx(e + 1); ++k) {
                const int node_k = npn(k);
                int place = start(node_j);
                const int last_j = last_place(node_j);
                while (place <= last_j && adj(place) != node_k && adj(place) != 0) ++place;
                if (place > last_j) Graph_Error();
                // Pairs are entered in both directions together, so finding one direction means
                // the other is there too.
                if (adj(place) == node_k) continue;
                adj(place) = node_k;
                // Only a free place is sought, since node_j cannot be in this list when node_k was
                // missing from the other.
                int other = start(node_k);
                const int last_k = last_place(node_k);
                while (other <= last_k && adj(other) != 0) ++other;
                if (other > last_k) Graph_Error();
                adj(other) = node_j;
            }
        }
    }

    // Compact: each node's entries up to its first free place, node after node.
    int next = 1;
    int begin = 1;
    for (int i = 1; i <= N; ++i) {
        // The old end must be read before start(i + 1) is overwritten below; begin carries the old
        // start to the next node for the same reason. Moving entries within one list works because
        // next never runs ahead of j.
        const int end = start(i + 1) - 1;
        const int last = std::min(end, capacity);
        for (int j = begin; j <= last && adj(j) != 0; ++j) adj(next++) = adj(j);
        start(i + 1) = next;
        begin = end + 1;
    }
}

// Breadth-first levels from root: level l occupies places levels(l) to levels(l + 1) - 1 of
// level_nodes. Nodes of the part must come in with mark 0 and get it back on return, so searches
// can follow one another. When width reaches width_limit the search is abandoned with its last
// level unclosed, so the caller must test width before using depth or the lists.
void Renumber_Level_Structure(int N, int root, int width_limit, int adjacency_length,
                              const std::int32_t* adjacency, const std::int32_t* index, std::int32_t* marks,
                              std::int32_t* level_nodes, std::int32_t* level_starts, int& depth, int& width) {
    (void)N;
    (void)adjacency_length;
    const auto adj = L1(adjacency);
    const auto start = L1(index);
    const auto mark = L1(marks);
    const auto nodes = L1(level_nodes);
    const auto levels = L1(level_starts);

    mark(root) = 1;
    nodes(1) = root;
    int count = 1;
    int level_first = 1, level_last = 1;
    depth = 1;
    width = 1;
    for (;;) {
        levels(depth) = level_first;
        for (int p = level_first; p <= level_last; ++p) {
            const int node = nodes(p);
            for (int a = start(node); a < start(node + 1); ++a) {
                const int neighbour = adj(a);
                if (mark(neighbour) != 0) continue;
                mark(neighbour) = 1;
                nodes(++count) = neighbour;
            }
        }
        // Nodes added for the next level. A chain of three started at one end gives widths 1, 1,
        // then 0, ending with depth 3 and starts 1, 2, 3, 4.
        const int level_width = count - level_last;
        width = std::max(width, level_width);
        if (width >= width_limit) break; // abandoned
        if (level_width == 0) {
            levels(depth + 1) = count + 1;
            break;
        }
        ++depth;
        level_first = level_last + 1;
        level_last = count;
    }
    // Clears only what this search marked, so numbers already given to other parts survive.
    for (int p = 1; p <= count; ++p) mark(nodes(p)) = 0;
}

// Insertion sort by ascending key, where key is indexed by node number, not by list position.
// Equal keys keep their order.
void Renumber_Sort_Key(int count, std::int32_t* nodes, int N, const std::int32_t* key) {
    (void)N;
    const auto list = L1(nodes);
    const auto value = L1(key);
    for (int i = 2; i <= count; ++i) {
        const int node = list(i);
        const int node_key = value(node);
        int j = i - 1;
        while (j >= 1 && value(list(j)) > node_key) {
            list(j + 1) = list(j);
            --j;
        }
        list(j + 1) = node;
    }
}

// Looks for two nodes about as far apart as the part allows. It leaves the part's size nodes in
// level_nodes and, in marks, each node's distance from the end node, which is the input
// Renumber_Number expects.
void Renumber_Diameter(int N, int adjacency_length, const std::int32_t* adjacency, const std::int32_t* index,
                       std::int32_t* marks, std::int32_t* level_nodes, std::int32_t* level_starts,
                       std::int32_t* end_level, int& start, int& size) {
    const auto degree_index = L1(index);
    const auto mark = L1(marks);
    const auto nodes = L1(level_nodes);
    const auto levels = L1(level_starts);
    const auto ends = L1(end_level);

    // Unmarked node of smallest degree, the lowest number among equals.
    start = 0;
    // Without self-neighbours a degree is at most N - 1, so the strict comparison below accepts
    // the first unmarked node.
    int min_degree = N;
    for (int i = 1; i <= N; ++i) {
        if (mark(i) != 0) continue;
        const int degree = Degree(degree_index, i);
        if (degree < min_degree) {
            start = i;
            min_degree = degree;
        }
    }
    // Only a node listed as its own neighbour (a degenerate element) can reach the bound.
    if (start == 0)
        for (int i = 1; i <= N && start == 0; ++i)
            if (mark(i) == 0) start = i;
    size = 0;
    if (start == 0) return;

    int depth = 0, width = 0;
    Renumber_Level_Structure(N, start, N + 1, adjacency_length, adjacency, index, marks, level_nodes,
                             level_starts, depth, width);
    // The closing entry of the last level gives the number of nodes in the part.
    size = levels(depth + 1) - 1;
    int start_depth = depth;
    int end = 0, end_depth = 0, last_examined = 0;

    bool deeper = true;
    // Repeats only when a strictly deeper start was found, and depth cannot exceed size, so the
    // loop ends.
    while (deeper) {
        deeper = false;
        // The last level, by increasing degree, one node per distinct degree; the degrees ride in the
        // marks for the sort and are cleared again.
        int count = 0;
        for (int p = levels(depth); p < levels(depth + 1); ++p) {
            const int node = nodes(p);
            // Candidates need their own list because each search below overwrites level_nodes.
            ends(++count) = node;
            mark(node) = Degree(degree_index, node);
        }
        Renumber_Sort_Key(count, end_level, N, marks);
        for (int i = 1; i <= count; ++i) mark(ends(i)) = 0;
        // After the sort equal degrees are adjacent, so comparing with the last kept node is
        // enough: degrees 2, 2, 3, 3, 5 leave three candidates.
        int kept = count > 0 ? 1 : 0;
        for (int i = 2; i <= count; ++i)
            if (Degree(degree_index, ends(i)) != Degree(degree_index, ends(kept))) ends(++kept) = ends(i);

        // No level can hold more than size nodes, so the first candidate is never abandoned and
        // the final pass always sets end.
        int width_limit = size + 1;
        for (int i = 1; i <= kept; ++i) {
            const int node = ends(i);
            int node_depth = 0, node_width = 0;
            Renumber_Level_Structure(N, node, width_limit, adjacency_length, adjacency, index, marks,
                                     level_nodes, level_starts, node_depth, node_width);
            last_examined = node;
            // Abandoned, hence no narrower than the best so far; its depth does not describe the
            // whole part.
            if (node_width >= width_limit) continue;
            if (node_depth > start_depth) {
                // The level lists now belong to the new start, so depth must follow them for the
                // next pass to read the right last level.
                start = node;
                start_depth = node_depth;
                depth = node_depth;
                deeper = true;
                break;
            }
            end = node;
            end_depth = node_depth;
            // Later candidates must be strictly narrower, so a tie stays with the one of lower
            // degree.
            width_limit = node_width;
        }
    }
    // The level lists hold the last search, which may be a rejected or abandoned one; the
    // distances need those of the end node.
    if (end != last_examined) {
        int rebuilt_width = 0;
        Renumber_Level_Structure(N, end, size + 1, adjacency_length, adjacency, index, marks, level_nodes,
                                 level_starts, end_depth, rebuilt_width);
    }
    for (int l = 1; l <= end_depth; ++l)
        for (int p = levels(l); p < levels(l + 1); ++p) mark(nodes(p)) = l - 1;
}

// Numbers one part from start, always taking the queued node of highest priority. On entry queue
// lists the part's nodes and marks their distances; both are overwritten. A node is queued only
// when it leaves INACTIVE, so it enters once and the queue never outgrows size.
void Renumber_Number(int N, int size, int start, int& last_number, int adjacency_length,
                     const std::int32_t* adjacency, const std::int32_t* index, std::int32_t* marks,
                     std::int32_t* queue, std::int32_t* priorities, int W1, int W2) {
    (void)N;
    (void)adjacency_length;
    const auto adj = L1(adjacency);
    const auto first = L1(index);
    const auto status = L1(marks);
    const auto waiting = L1(queue);
    const auto priority = L1(priorities);

    for (int i = 1; i <= size; ++i) {
        const int node = waiting(i);
        // Far from the end and of low degree goes first: with W1 = 1 and W2 = 2, distance 5 and
        // degree 3 give 5 - 2 * 4 = -3. The distance must be read before the state replaces it in
        // the next line.
        priority(node) = W1 * status(node) - W2 * (first(node + 1) - first(node) + 1);
        status(node) = INACTIVE;
    }
    int queued = 1;
    waiting(1) = start;
    status(start) = PREACTIVE;

    while (queued > 0) {
        int position = 1;
        int highest = priority(waiting(1));
        for (int i = 2; i <= queued; ++i) {
            // The strict comparison leaves ties to the earliest queue position.
            if (priority(waiting(i)) > highest) {
                position = i;
                highest = priority(waiting(i));
            }
        }
        const int next = waiting(position);
        // The last entry fills the gap, so the queue keeps no order and the scan above has to
        // cover it whole.
        waiting(position) = waiting(queued);
        --queued;

        // An active node raised its neighbours when it became active; one taken straight from the
        // preactive state has yet to do so.
        if (status(next) == PREACTIVE) {
            for (int a = first(next); a < first(next + 1); ++a) {
                const int neighbour = adj(a);
                priority(neighbour) += W2;
                if (status(neighbour) == INACTIVE) {
                    status(neighbour) = PREACTIVE;
                    waiting(++queued) = neighbour;
                }
            }
        }
        // The positive number is final and also tells Renumber_Diameter that the node is taken.
        status(next) = ++last_number;

        for (int a = first(next); a < first(next + 1); ++a) {
            const int neighbour = adj(a);
            if (status(neighbour) != PREACTIVE) continue;
            // The node itself now counts as joined, which takes back one W2 of its starting degree
            // + 1; the loop below does the same for its neighbours.
            priority(neighbour) += W2;
            status(neighbour) = ACTIVE;
            for (int b = first(neighbour); b < first(neighbour + 1); ++b) {
                const int second = adj(b);
                priority(second) += W2;
                if (status(second) == INACTIVE) {
                    status(second) = PREACTIVE;
                    waiting(++queued) = second;
                }
            }
        }
    }
}

// Sums, for each node, the distance down to the lowest number among itself and its neighbours,
// under both numberings. Node 7 with neighbours 3 and 9 adds 7 - 3 = 4; a node with only higher
// neighbours adds 0.
void Renumber_Profiles(int N, const std::int32_t* new_numbers, int adjacency_length,
                       const std::int32_t* adjacency, const std::int32_t* index, std::int64_t& NOLDPRO,
                       std::int64_t& NEWPRO) {
    (void)adjacency_length;
    const auto renumbered = L1(new_numbers);
    const auto adj = L1(adjacency);
    const auto first = L1(index);
    NOLDPRO = 0;
    NEWPRO = 0;
    for (int i = 1; i <= N; ++i) {
        int lowest_old = i;
        int lowest_new = renumbered(i);
        for (int a = first(i); a < first(i + 1); ++a) {
            lowest_old = std::min(lowest_old, static_cast<int>(adj(a)));
            lowest_new = std::min(lowest_new, static_cast<int>(renumbered(adj(a))));
        }
        NOLDPRO += i - lowest_old;
        NEWPRO += renumbered(i) - lowest_new;
    }
    // One more per node for the diagonal entry.
    NOLDPRO += N;
    NEWPRO += N;
}

// A count of zero or less copies nothing. The destination must not start inside the source range,
// as std::copy runs forward.
void Renumber_Copy_I4(std::int32_t* destination, const std::int32_t* source, int n) {
    if (n > 0) std::copy(source, source + n, destination);
}

void Renumber_Copy_R8(double* destination, const double* source, int n) {
    if (n > 0) std::copy(source, source + n, destination);
}

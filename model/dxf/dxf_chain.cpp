#include "model/dxf/dxf_chain.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "base/vector.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"

namespace {

bool Exactly_Plus_Z(const double* arc) { return arc[6] == 0.0 && arc[7] == 0.0 && arc[8] == 1.0; }

// Unit extrusion; false for a zero vector.
bool Unit_Extrusion(const double* arc, double* u) {
    double len = std::sqrt(arc[6] * arc[6] + arc[7] * arc[7] + arc[8] * arc[8]);
    if (!(len > 0.0)) return false;
    u[0] = arc[6] / len;
    u[1] = arc[7] / len;
    u[2] = arc[8] / len;
    return true;
}

// End points of the free entities and a grid of them, built once per chaining call. An entity's
// order key is its number for a line and nLine + its number for an arc: the scan order.
class End_Grid {
public:
    End_Grid(int n_line, int n_arc, double tol) : n_line_(n_line), tol_(tol) {
        const std::size_t n = static_cast<std::size_t>(n_line + n_arc);
        ends_.assign(4 * n, 0.0);
        double xmin = HUGE_R8, xmax = -HUGE_R8, ymin = HUGE_R8, ymax = -HUGE_R8;
        std::vector<int> free;
        for (int key = 1; key <= n_line + n_arc; ++key) {
            if (Mark(key) != 0) continue;
            free.push_back(key);
            double s[3], e[3];
            Ends(key, s, e);
            double* q = &ends_[4 * static_cast<std::size_t>(key - 1)];
            q[0] = s[0];
            q[1] = s[1];
            q[2] = e[0];
            q[3] = e[1];
            for (int k = 0; k < 4; k += 2) {
                if (!std::isfinite(q[k]) || !std::isfinite(q[k + 1])) continue;
                xmin = std::min(xmin, q[k]);
                xmax = std::max(xmax, q[k]);
                ymin = std::min(ymin, q[k + 1]);
                ymax = std::max(ymax, q[k + 1]);
            }
        }
        if (!(tol > 0.0) || free.empty()) return;
        x0_ = xmin;
        y0_ = ymin;
        // No cell smaller than the tolerance (a match lies in a neighbouring cell at most), none so
        // small that the drawing needs more than about 1e9 cells across.
        double extent = std::max(xmax - xmin, ymax - ymin);
        cell_ = std::max(tol, extent / 1.0e9);

        std::vector<std::pair<long long, int>> entries;
        entries.reserve(2 * free.size());
        for (int key : free) {
            const double* q = &ends_[4 * static_cast<std::size_t>(key - 1)];
            long long c1 = Cell_Of(q[0], q[1]);
            long long c2 = Cell_Of(q[2], q[3]);
            if (c1 >= 0) entries.emplace_back(c1, key);
            if (c2 >= 0 && c2 != c1) entries.emplace_back(c2, key);
        }
        std::sort(entries.begin(), entries.end());
        keys_.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i == 0 || entries[i].first != entries[i - 1].first) {
                cells_.push_back(entries[i].first);
                first_.push_back(static_cast<int>(i));
                count_.push_back(0);
            }
            ++count_.back();
            keys_.push_back(entries[i].second);
        }
    }

    static int Mark(int key, int n_line) {
        return key <= n_line ? DXF.Line.Used(key) : DXF.Arc.Used(key - n_line);
    }
    int Mark(int key) const { return Mark(key, n_line_); }

    void Ends(int key, double* s, double* e) const {
        if (key <= n_line_)
            Profile_Segment_Ends(key, 2, s, e);
        else
            Profile_Segment_Ends(key - n_line_, 3, s, e);
    }
    const double* Start(int key) const { return &ends_[4 * static_cast<std::size_t>(key - 1)]; }
    const double* End(int key) const { return &ends_[4 * static_cast<std::size_t>(key - 1) + 2]; }

    bool Near(const double* p, const double* q) const {
        double d = 0;
        Vec_Dist_R8(p, q, d, 2);
        return d < tol_;
    }

    // The lowest order key of a free entity with an end point within tol of p; 0 when none.
    int Find(const double* p) {
        if (cells_.empty() || !std::isfinite(p[0]) || !std::isfinite(p[1])) return 0;
        double fx = std::floor((p[0] - x0_) / cell_), fy = std::floor((p[1] - y0_) / cell_);
        if (fx < -2.0 || fy < -2.0 || fx > LIMIT || fy > LIMIT) return 0;
        long long ix = static_cast<long long>(fx), iy = static_cast<long long>(fy);
        int best = INT_MAX;
        for (long long cx = ix - 1; cx <= ix + 1; ++cx) {
            for (long long cy = iy - 1; cy <= iy + 1; ++cy) {
                if (cx < 0 || cy < 0) continue;
                auto it = std::lower_bound(cells_.begin(), cells_.end(), Key(cx, cy));
                if (it == cells_.end() || *it != Key(cx, cy)) continue;
                std::size_t c = static_cast<std::size_t>(it - cells_.begin());
                int* run = &keys_[static_cast<std::size_t>(first_[c])];
                int& n = count_[c];
                for (int i = 0; i < n;) {
                    int key = run[i];
                    if (Mark(key) != 0) {
                        // Taken meanwhile: drop it from the cell for good.
                        run[i] = run[--n];
                        continue;
                    }
                    if (key < best && (Near(p, Start(key)) || Near(p, End(key)))) best = key;
                    ++i;
                }
            }
        }
        return best == INT_MAX ? 0 : best;
    }

private:
    static constexpr double LIMIT = 2.0e9;
    static long long Key(long long ix, long long iy) { return (ix << 32) | iy; }
    // Cell key of a point; -1 for a point that is not finite (it never matches).
    long long Cell_Of(double x, double y) const {
        if (!std::isfinite(x) || !std::isfinite(y)) return -1;
        double fx = std::floor((x - x0_) / cell_), fy = std::floor((y - y0_) / cell_);
        fx = std::clamp(fx, 0.0, LIMIT);
        fy = std::clamp(fy, 0.0, LIMIT);
        return Key(static_cast<long long>(fx), static_cast<long long>(fy));
    }

    int n_line_;
    double tol_;
    std::vector<double> ends_; // per order key: start x, y, end x, y
    double x0_ = 0, y0_ = 0, cell_ = 1;
    std::vector<long long> cells_; // sorted cell keys
    std::vector<int> first_;       // per cell: its first entry in keys_
    std::vector<int> count_;       // per cell: entries still listed
    std::vector<int> keys_;
};

// The corners of the chain being grown (the start of each of its segments), to find the chain coming
// back to one of them: the loop it closes there is cut off as a profile of its own.
class Chain_Corners {
public:
    explicit Chain_Corners(double tol) : tol_(tol > 0 ? tol : 1.0) {}
    void Clear() {
        cells_.clear();
        at_.clear();
    }
    // Corner number at_.size() (from 0).
    void Push(const double* p) {
        at_.push_back({p[0], p[1]});
        cells_[Key(Cell(p[0]), Cell(p[1]))].push_back(static_cast<int>(at_.size()) - 1);
    }
    // Keeps the corners before `count`.
    void Truncate(int count) {
        while (static_cast<int>(at_.size()) > count) {
            const auto& p = at_.back();
            std::vector<int>& cell = cells_[Key(Cell(p[0]), Cell(p[1]))];
            if (!cell.empty()) cell.pop_back(); // the corners of a cell come in ascending order
            at_.pop_back();
        }
    }
    // The first corner from `from` on within tol of p (2-D, strictly), or -1.
    int Find(const double* p, int from) const {
        if (!std::isfinite(p[0]) || !std::isfinite(p[1])) return -1;
        int best = -1;
        const long long cx = Cell(p[0]), cy = Cell(p[1]);
        for (long long x = cx - 1; x <= cx + 1; ++x)
            for (long long y = cy - 1; y <= cy + 1; ++y) {
                const auto it = cells_.find(Key(x, y));
                if (it == cells_.end()) continue;
                for (const int k : it->second) {
                    if (k < from || (best >= 0 && k >= best)) continue;
                    double d = 0;
                    Vec_Dist_R8(p, at_[static_cast<std::size_t>(k)].data(), d, 2);
                    if (d < tol_) best = k;
                }
            }
        return best;
    }

private:
    long long Cell(double v) const {
        const double c = std::floor(v / tol_);
        return static_cast<long long>(std::clamp(c, -4.0e18, 4.0e18));
    }
    static long long Key(long long x, long long y) {
        return static_cast<long long>(static_cast<unsigned long long>(x) * 0x9E3779B97F4A7C15ull ^
                                      static_cast<unsigned long long>(y));
    }
    double tol_;
    std::unordered_map<long long, std::vector<int>> cells_;
    std::vector<std::array<double, 2>> at_;
};

void Set_Mark(int key, int n_line, int mark) {
    if (key <= n_line)
        DXF.Line.Used(key) = static_cast<std::int8_t>(mark);
    else
        DXF.Arc.Used(key - n_line) = static_cast<std::int8_t>(mark);
}

// Makes sure the record after the last profile exists, growing the array by 10 records.
void Ensure_Scratch_Record() {
    if (DXF.nModel + 1 <= DXF.kModel && DXF.nModel + 1 <= DXF.Model.Count()) return;
    std::int32_t n = DXF.nModel;
    DXF_Resize_Model(DXF.Model, std::max(DXF.kModel, DXF.Model.Count()) + 10);
    DXF.nModel = n;
    DXF.kModel = DXF.Model.Count();
}

} // namespace

double Profile_Arc_Sweep(const double* arc) {
    double sweep = arc[5] - arc[4];
    if (sweep < 0.0) sweep += 2.0 * PI_R8;
    // Angles a drawing gives more than a turn apart name the same arc as their remainder does; the
    // sub-arc counts of the profile passes are sized by the sweep.
    if (sweep < 0.0 || sweep > 2.0 * PI_R8) {
        sweep = std::fmod(sweep, 2.0 * PI_R8);
        if (sweep < 0.0) sweep += 2.0 * PI_R8;
    }
    return sweep;
}

void Profile_Arc_Point(const double* arc, double a, double* p) {
    const double o[3] = {arc[0] + arc[3] * std::cos(a), arc[1] + arc[3] * std::sin(a), arc[2]};
    if (Exactly_Plus_Z(arc)) {
        p[0] = o[0];
        p[1] = o[1];
        p[2] = o[2];
        return;
    }
    double frame[9];
    DXF_Arbitrary_Axis(arc + 6, frame);
    for (int k = 0; k < 3; ++k) p[k] = o[0] * frame[k] + o[1] * frame[3 + k] + o[2] * frame[6 + k];
}

bool Profile_Along_Plus_Z(const double* arc) {
    double u[3];
    if (!Unit_Extrusion(arc, u)) return false;
    return u[2] > 0.0 && std::fabs(u[0]) <= 1.0e-9 && std::fabs(u[1]) <= 1.0e-9;
}

bool Profile_Along_Minus_Z(const double* arc) {
    double u[3];
    if (!Unit_Extrusion(arc, u)) return false;
    return u[2] < 0.0 && std::fabs(u[0]) <= 1.0e-9 && std::fabs(u[1]) <= 1.0e-9;
}

void Profile_Segment_Ends(std::int32_t entity, std::int32_t kind, double* start, double* end) {
    double s[3] = {0, 0, 0}, e[3] = {0, 0, 0};
    if (kind == 2 || kind == -2) {
        const double* line = DXF.Line.Data.At(6 * entity - 5);
        for (int k = 0; k < 3; ++k) {
            s[k] = line[k];
            e[k] = line[3 + k];
        }
    } else if (kind == 3 || kind == -3) {
        const double* arc = DXF.Arc.Data.At(9 * entity - 8);
        Profile_Arc_Point(arc, arc[4], s);
        Profile_Arc_Point(arc, arc[4] + Profile_Arc_Sweep(arc), e);
    }
    const double* a = kind > 0 ? s : e;
    const double* b = kind > 0 ? e : s;
    for (int k = 0; k < 3; ++k) {
        start[k] = a[k];
        end[k] = b[k];
    }
}

void Profile_Chain_Segments(const double& tol) {
    const int n_line = std::min(DXF.Line.nLine, DXF.Line.Used.Count());
    const int n_arc = std::min(DXF.Arc.nArc, DXF.Arc.Used.Count());
    const int n_key = n_line + n_arc;
    End_Grid grid(n_line, n_arc, tol);

    int n_free = 0;
    for (int key = 1; key <= n_key; ++key)
        if (grid.Mark(key) == 0) ++n_free;
    if (n_free == 0) return;
    Ensure_Scratch_Record();

    std::vector<int> chain_key, chain_dir;
    Chain_Corners corners(tol);
    // Segments from..to - 1 of the chain become the next profile.
    const auto make_profile = [&](int from, int to) {
        const int count = to - from;
        Model& rec = DXF.Model(DXF.nModel + 1);
        Model_Reset(rec);
        Model_Profile& pr = rec.Profile;
        pr.Segment_Entity.Alloc(count);
        pr.Segment_Kind.Alloc(count);
        pr.Segment_Aux.Alloc(count);
        for (int i = 0; i < count; ++i) {
            const int key = chain_key[static_cast<std::size_t>(from + i)];
            const bool line = key <= n_line;
            pr.Segment_Entity(i + 1) = line ? key : key - n_line;
            pr.Segment_Kind(i + 1) = (line ? 2 : 3) * chain_dir[static_cast<std::size_t>(from + i)];
            pr.Segment_Aux(i + 1) = 0;
        }
        pr.nSegment = count;
        ++DXF.nModel;
        Ensure_Scratch_Record();
    };
    int seed = 1;
    while (true) {
        while (seed <= n_key && grid.Mark(seed) != 0) ++seed;
        if (seed > n_key || !DXF_Import_Going(seed, n_key)) return;

        chain_key.assign(1, seed);
        chain_dir.assign(1, 1);
        corners.Clear();
        corners.Push(grid.Start(seed));
        Set_Mark(seed, n_line, 1);
        --n_free;
        double start[2] = {grid.Start(seed)[0], grid.Start(seed)[1]};
        double end[2] = {grid.End(seed)[0], grid.End(seed)[1]};
        bool closed = false;
        while (true) {
            int key = grid.Find(end);
            if (key == 0) break;
            bool forward = grid.Near(end, grid.Start(key));
            corners.Push(end);
            const double* next = forward ? grid.End(key) : grid.Start(key);
            end[0] = next[0];
            end[1] = next[1];
            chain_key.push_back(key);
            chain_dir.push_back(forward ? 1 : -1);
            Set_Mark(key, n_line, 1);
            --n_free;
            if (grid.Near(start, end)) {
                closed = true;
                break;
            }
            // Back at a corner of its own (an outline that touches itself there, two squares
            // sharing a corner): the loop from that corner is a profile of its own, and the chain
            // goes on from the corner without it.
            const int count = static_cast<int>(chain_key.size());
            const int back = corners.Find(end, 1);
            if (back >= 1 && back <= count - 2) {
                make_profile(back, count);
                chain_key.resize(static_cast<std::size_t>(back));
                chain_dir.resize(static_cast<std::size_t>(back));
                corners.Truncate(back);
            }
        }

        const int count = static_cast<int>(chain_key.size());
        if (!closed) {
            for (int i = 0; i + 1 < count; ++i) Set_Mark(chain_key[i], n_line, -10);
            Set_Mark(chain_key[count - 1], n_line, chain_dir[count - 1] > 0 ? -2 : -1);
            continue;
        }
        make_profile(0, count);
        if (n_free == 0) return;
    }
}

#include "files/bdf_coordinates.h"

#include "base/vector.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// A resolved system: its origin and unit axes in basic coordinates.
struct Frame {
    char Shape = 'R';
    double O[3] = {};
    double E[3][3] = {};
};

// Rectangular coordinates u of the point given by x in a system of the shape.
void To_Rectangular(char shape, const double* x, double* u) {
    if (shape == 'C') {
        const double t = Deg_To_Rad_R8(x[1]);
        u[0] = x[0] * std::cos(t);
        u[1] = x[0] * std::sin(t);
        u[2] = x[2];
    } else if (shape == 'S') {
        const double t = Deg_To_Rad_R8(x[1]), p = Deg_To_Rad_R8(x[2]);
        u[0] = x[0] * std::sin(t) * std::cos(p);
        u[1] = x[0] * std::sin(t) * std::sin(p);
        u[2] = x[0] * std::cos(t);
    } else {
        u[0] = x[0];
        u[1] = x[1];
        u[2] = x[2];
    }
}

// Basic coordinates b of the point given by x in frame f.
void To_Basic(const Frame& f, const double* x, double* b) {
    double u[3];
    To_Rectangular(f.Shape, x, u);
    for (int q = 0; q < 3; ++q) b[q] = f.O[q] + u[0] * f.E[0][q] + u[1] * f.E[1][q] + u[2] * f.E[2][q];
}

double Length(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The axes of the system through origin a, z-axis point b and x-z-plane point c (basic coordinates).
// False when the points fix no axes: b on a, or c on the line through a and b.
bool Build_Frame(char shape, const double* a, const double* b, const double* c, Frame& f) {
    double z[3], v[3], y[3];
    Vec_Sub_R8(b, a, z, 3);
    Vec_Sub_R8(c, a, v, 3);
    // Relative to the size of the coordinates, so that a system far from the origin is judged alike.
    const double scale = std::max({1.0, Length(a), Length(b), Length(c)});
    const double lz = Length(z);
    if (!(lz > 1e-12 * scale)) return false;
    for (double& q : z) q /= lz;
    Vec_Cross_R8(z, v, y, 3);
    const double ly = Length(y);
    if (!(ly > 1e-12 * scale)) return false;
    for (double& q : y) q /= ly;
    f.Shape = shape;
    for (int q = 0; q < 3; ++q) f.O[q] = a[q];
    Vec_Cross_R8(y, z, f.E[0], 3);
    for (int q = 0; q < 3; ++q) {
        f.E[1][q] = y[q];
        f.E[2][q] = z[q];
    }
    return true;
}

enum State : char { UNSEEN, OPEN, DONE };

// One item to resolve: a GRID card (position 1..nGRID) or a coordinate card (index in the list).
struct Node {
    bool Grid = false;
    int At = 0;
};

struct Resolver {
    BDF_Record& R;
    const std::vector<BDF_Coord_Card>& Sys;
    const std::vector<std::int32_t>& Grid_Rows;
    std::unordered_map<std::int32_t, int> Index; // CID to the card that defines it
    std::vector<char> Sys_State, Grid_State;
    std::vector<Frame> Frames;
    std::vector<Node> Stack;
    std::int32_t Fail_Row = 0;
    std::string Detail;

    Resolver(BDF_Record& r, const std::vector<BDF_Coord_Card>& s, const std::vector<std::int32_t>& rows)
        : R(r), Sys(s), Grid_Rows(rows), Sys_State(s.size(), UNSEEN),
          Grid_State(static_cast<std::size_t>(std::max(r.GRID.nGRID, 0)) + 1, UNSEEN), Frames(s.size()) {
        for (std::size_t i = 0; i < s.size(); ++i) Index[s[i].CID] = static_cast<int>(i);
    }

    char& State_Of(Node n) {
        return n.Grid ? Grid_State[static_cast<std::size_t>(n.At)]
                      : Sys_State[static_cast<std::size_t>(n.At)];
    }
    std::int32_t Row_Of(Node n) const {
        return n.Grid ? Grid_Rows[static_cast<std::size_t>(n.At - 1)]
                      : Sys[static_cast<std::size_t>(n.At)].Row;
    }
    std::string Name_Of(Node n) const {
        return n.Grid ? "GRID " + std::to_string(R.GRID.ID(n.At))
                      : "coordinate system " + std::to_string(Sys[static_cast<std::size_t>(n.At)].CID);
    }
    bool Fail(Node n, std::string text) {
        Fail_Row = Row_Of(n);
        Detail = std::move(text);
        return false;
    }

    // The items n needs first, or false (with the refusal) when one of them is not defined.
    bool Needs(Node n, std::vector<Node>& deps) {
        deps.clear();
        if (n.Grid) {
            const std::int32_t cp = R.GRID.CP(n.At);
            if (cp == 0) return true;
            const auto it = Index.find(cp);
            if (it == Index.end())
                return Fail(n, Name_Of(n) + " names coordinate system " + std::to_string(cp) +
                                   ", which the file does not define");
            deps.push_back({false, it->second});
            return true;
        }
        const BDF_Coord_Card& c = Sys[static_cast<std::size_t>(n.At)];
        if (!c.By_Grids) {
            if (c.RID == 0) return true;
            const auto it = Index.find(c.RID);
            if (it == Index.end())
                return Fail(n, Name_Of(n) + " refers to coordinate system " + std::to_string(c.RID) +
                                   ", which the file does not define");
            deps.push_back({false, it->second});
            return true;
        }
        for (std::int32_t g : c.G) {
            const int pos = BDF_GRID_Position(R, g);
            if (pos == 0)
                return Fail(n, Name_Of(n) + " names GRID " + std::to_string(g) +
                                   ", which the file does not define");
            deps.push_back({true, pos});
        }
        return true;
    }

    // The refusal of a cycle: the items from `from` on the stack up to its top, then `from` again.
    bool Cycle(Node from) {
        std::size_t first = Stack.size();
        while (first > 0) {
            --first;
            const Node s = Stack[first];
            if (s.Grid == from.Grid && s.At == from.At) break;
        }
        // The first coordinate card of the cycle is the one named (a grid depends only on systems).
        Node named = from;
        for (std::size_t i = first; i < Stack.size() && named.Grid; ++i) named = Stack[i];
        std::string chain;
        const std::size_t members = Stack.size() - first;
        for (std::size_t i = first; i < Stack.size(); ++i) {
            if (members > 8 && i == first + 4) {
                chain += " -> ...";
                i = Stack.size() - 3;
                continue;
            }
            chain += (i == first ? "" : " -> ") + Name_Of(Stack[i]);
        }
        chain += " -> " + Name_Of(from);
        return Fail(named, Name_Of(named) + " is defined through itself: " + chain);
    }

    bool Compute(Node n) {
        BDF_GRID_Group& g = R.GRID;
        if (n.Grid) {
            const std::int32_t cp = g.CP(n.At);
            if (cp == 0) return true;
            const double x[3] = {g.X1(n.At), g.X2(n.At), g.X3(n.At)};
            double b[3];
            To_Basic(Frames[static_cast<std::size_t>(Index.at(cp))], x, b);
            if (!std::isfinite(b[0]) || !std::isfinite(b[1]) || !std::isfinite(b[2]))
                return Fail(n, Name_Of(n) + " lies beyond the range of numbers in basic coordinates");
            g.X1(n.At) = b[0];
            g.X2(n.At) = b[1];
            g.X3(n.At) = b[2];
            g.CP(n.At) = 0;
            return true;
        }
        const BDF_Coord_Card& c = Sys[static_cast<std::size_t>(n.At)];
        double p[3][3];
        if (c.By_Grids) {
            for (int k = 0; k < 3; ++k) {
                const int pos = BDF_GRID_Position(R, c.G[k]);
                p[k][0] = g.X1(pos);
                p[k][1] = g.X2(pos);
                p[k][2] = g.X3(pos);
            }
        } else {
            const double* given[3] = {c.A, c.B, c.C};
            for (int k = 0; k < 3; ++k) {
                if (c.RID == 0) {
                    for (int q = 0; q < 3; ++q) p[k][q] = given[k][q];
                } else {
                    To_Basic(Frames[static_cast<std::size_t>(Index.at(c.RID))], given[k], p[k]);
                }
            }
        }
        if (!Build_Frame(c.Shape, p[0], p[1], p[2], Frames[static_cast<std::size_t>(n.At)]))
            return Fail(n, Name_Of(n) + " has no axes: its origin, z-axis point and x-z-plane point"
                                        " lie on one line");
        return true;
    }

    // Resolves n and everything it needs, depth first without recursion (a chain of systems may be
    // as long as the deck).
    bool Run(Node start) {
        std::vector<Node> deps;
        Stack.assign(1, start);
        while (!Stack.empty()) {
            const Node n = Stack.back();
            char& state = State_Of(n);
            if (state == DONE) {
                Stack.pop_back();
                continue;
            }
            state = OPEN;
            if (!Needs(n, deps)) return false;
            bool waiting = false;
            for (Node d : deps) {
                const char s = State_Of(d);
                if (s == DONE) continue;
                if (s == OPEN) return Cycle(d);
                Stack.push_back(d);
                waiting = true;
                break;
            }
            if (waiting) continue;
            if (!Compute(n)) return false;
            State_Of(n) = DONE;
            Stack.pop_back();
        }
        return true;
    }
};

} // namespace

bool BDF_Resolve_Coordinates(BDF_Record& record, const std::vector<BDF_Coord_Card>& systems,
                             const std::vector<std::int32_t>& grid_rows, std::int32_t& fail_row,
                             std::string& detail) {
    const int n = std::max(record.GRID.nGRID, 0);
    bool any = false;
    for (int k = 1; k <= n && !any; ++k) any = record.GRID.CP(k) != 0;
    if (!any) return true;
    Resolver r(record, systems, grid_rows);
    for (int k = 1; k <= n; ++k) {
        if (record.GRID.CP(k) == 0 || r.Grid_State[static_cast<std::size_t>(k)] == DONE) continue;
        if (!r.Run({true, k})) {
            fail_row = r.Fail_Row;
            detail = std::move(r.Detail);
            return false;
        }
    }
    return true;
}

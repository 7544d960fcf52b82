#include "model/dxf/dxf_profile_corners.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/angle.h"
#include "base/plane_arc.h"
#include "base/vector.h"
#include "model/dxf/dxf_chain.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"

namespace {

int Profile_Count() { return std::min(DXF.nModel, DXF.Model.Count()); }

// Sub-arcs of a sweep: max(1, round(sweep / step)), halves away from zero.
int Sub_Arcs(double sweep, double step) { return std::max(1, static_cast<int>(std::round(sweep / step))); }

const double* Arc_Of(int entity) { return DXF.Arc.Data.At(9 * entity - 8); }

// Keeps the corners whose Corner_Flag is 0, in order, with their radius and attributes.
void Compact_Corners(Model& m) {
    Model_Line& c = m.Line;
    int kept = 0;
    for (int i = 1; i <= c.nLine; ++i) {
        if (m.Profile.Corner_Flag(i) != 0) continue;
        ++kept;
        if (kept == i) continue;
        for (int k = 0; k < 3; ++k) c.Line_Val(3 * kept - 2 + k) = c.Line_Val(3 * i - 2 + k);
        for (int k = 0; k < 4; ++k) c.Line_Idx(4 * kept - 3 + k) = c.Line_Idx(4 * i - 3 + k);
    }
    c.nLine = kept;
}

void Reset_Flags(Model& m) {
    int n = m.Line.nLine;
    m.Profile.Corner_Flag.Alloc(n);
    if (n > 0) std::fill(m.Profile.Corner_Flag.begin(), m.Profile.Corner_Flag.end(), 0);
    m.Profile.nCorner_Flag = n;
}

} // namespace

void Profile_Orient_CCW() {
    const double step = 0.7853981633974483;
    for (int p = 1; p <= Profile_Count(); ++p) {
        Model_Profile& pr = DXF.Model(p).Profile;
        const int n = pr.nSegment;
        double sum = 0.0;
        auto chord = [&](const double* a, const double* b) { sum += a[0] * b[1] - a[1] * b[0]; };
        for (int s = 1; s <= n; ++s) {
            int e = pr.Segment_Entity(s), kind = pr.Segment_Kind(s);
            if (kind == 2 || kind == -2) {
                double a[3], b[3];
                Profile_Segment_Ends(e, kind, a, b);
                chord(a, b);
            } else if (kind == 3 || kind == -3) {
                const double* arc = Arc_Of(e);
                double sweep = Profile_Arc_Sweep(arc);
                int k = Sub_Arcs(sweep, step);
                double d = sweep / k;
                double a0 = kind > 0 ? arc[4] : arc[5];
                double sign = kind > 0 ? 1.0 : -1.0;
                for (int i = 0; i < k; ++i) {
                    double a[3], b[3];
                    Profile_Arc_Point(arc, a0 + sign * i * d, a);
                    Profile_Arc_Point(arc, a0 + sign * (i + 1) * d, b);
                    chord(a, b);
                }
            }
        }
        if (sum > 0.0) continue;
        for (int i = 1, j = n; i <= j; ++i, --j) {
            if (i == j) {
                pr.Segment_Kind(i) = -pr.Segment_Kind(i);
                continue;
            }
            std::swap(pr.Segment_Entity(i), pr.Segment_Entity(j));
            std::swap(pr.Segment_Aux(i), pr.Segment_Aux(j));
            int ki = pr.Segment_Kind(i), kj = pr.Segment_Kind(j);
            pr.Segment_Kind(i) = -kj;
            pr.Segment_Kind(j) = -ki;
        }
    }
}

void Profile_Build_Corners() {
    const double step = 1.5707963267948966;
    std::vector<double> corner; // x, y, radius per corner
    for (int p = 1; p <= Profile_Count(); ++p) {
        if (!DXF_Import_Going(p, Profile_Count())) return;
        Model& m = DXF.Model(p);
        const Model_Profile& pr = m.Profile;
        const int n = pr.nSegment;
        corner.clear();
        corner.reserve(12 * static_cast<std::size_t>(std::max(n, 1)));
        double last[2] = {0, 0};
        auto add = [&](const double* q, double r) {
            corner.push_back(q[0]);
            corner.push_back(q[1]);
            corner.push_back(r);
        };
        for (int s = 1; s <= n; ++s) {
            int e = pr.Segment_Entity(s), kind = pr.Segment_Kind(s);
            if (kind == 2 || kind == -2) {
                double a[3], b[3];
                Profile_Segment_Ends(e, kind, a, b);
                if (s == 1) {
                    add(a, 0.0);
                    add(b, 0.0);
                    last[0] = b[0];
                    last[1] = b[1];
                } else if (s < n) {
                    double da = 0, db = 0;
                    Vec_Dist_R8(a, last, da, 2);
                    Vec_Dist_R8(b, last, db, 2);
                    const double* q = db > da ? b : a;
                    add(q, 0.0);
                    last[0] = q[0];
                    last[1] = q[1];
                }
            } else if (kind == 3 || kind == -3) {
                const double* arc = Arc_Of(e);
                double sweep = Profile_Arc_Sweep(arc);
                int k = Sub_Arcs(sweep, step);
                double d = (kind > 0 ? 1.0 : -1.0) * sweep / k;
                double a0 = kind > 0 ? arc[4] : arc[5];
                double r = arc[3];
                double p2[3] = {0, 0, 0};
                for (int i = 0; i < k; ++i) {
                    double a = a0 + i * d;
                    double p1[3];
                    Profile_Arc_Point(arc, a, p1);
                    Profile_Arc_Point(arc, a + d, p2);
                    // The tangents meet in the arc's own plane; the corner is taken to the drawing
                    // through the same frame as the arc's points.
                    double x = 0, y = 0;
                    int status = 0;
                    Arc_Tangent_Corner_2D(r, arc[0], arc[1], a, d, x, y, status);
                    const double local[9] = {x, y, arc[2], 0, 0, 0, arc[6], arc[7], arc[8]};
                    double c[3];
                    Profile_Arc_Point(local, 0.0, c); // a record of radius 0: its centre
                    if (corner.empty()) add(p1, 0.0);
                    add(c, r);
                }
                if (s < n) {
                    add(p2, 0.0);
                    last[0] = p2[0];
                    last[1] = p2[1];
                }
            }
        }
        const int nc = static_cast<int>(corner.size() / 3);
        Model_Resize_Line(m, nc);
        m.Line.nLine = nc;
        m.Line.kLine = nc;
        for (int i = 1; i <= nc; ++i) {
            for (int k = 0; k < 3; ++k) m.Line.Line_Val(3 * i - 2 + k) = corner[3 * (i - 1) + k];
            m.Line.Line_Idx(4 * i - 3) = 100;
            m.Line.Line_Idx(4 * i - 2) = 1;
            m.Line.Line_Idx(4 * i - 1) = 0;
            m.Line.Line_Idx(4 * i) = 100;
        }
    }
}

void Profile_Clean_Corners() {
    for (int p = 1; p <= Profile_Count(); ++p) {
        Model& m = DXF.Model(p);
        const int n = m.Line.nLine;
        if (n < 1) continue;
        Array_R8& c = m.Line.Line_Val;
        double xmin = HUGE_R8, xmax = -HUGE_R8, ymin = HUGE_R8, ymax = -HUGE_R8;
        for (int i = 1; i <= n; ++i) {
            xmin = std::min(xmin, c(3 * i - 2));
            xmax = std::max(xmax, c(3 * i - 2));
            ymin = std::min(ymin, c(3 * i - 1));
            ymax = std::max(ymax, c(3 * i - 1));
        }
        const double tol = std::max(1.0e-4, 5.000000000000001e-07 * ((xmax - xmin) + (ymax - ymin)));
        Reset_Flags(m);
        Array_I4& flag = m.Profile.Corner_Flag;

        // Unmarked neighbours in a ring whose marked corners are passed over.
        std::vector<int> prev(static_cast<std::size_t>(n) + 1), next(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            prev[static_cast<std::size_t>(i)] = i == 1 ? n : i - 1;
            next[static_cast<std::size_t>(i)] = i == n ? 1 : i + 1;
        }
        auto mark = [&](int i) {
            flag(i) = 1;
            int a = prev[static_cast<std::size_t>(i)], b = next[static_cast<std::size_t>(i)];
            next[static_cast<std::size_t>(a)] = b;
            prev[static_cast<std::size_t>(b)] = a;
        };
        for (int i = 1; i <= n; ++i) {
            if (flag(i) != 0) continue;
            int ip = prev[static_cast<std::size_t>(i)], iq = next[static_cast<std::size_t>(i)];
            double* pi = c.At(3 * i - 2);
            double* pp = c.At(3 * ip - 2);
            double* pq = c.At(3 * iq - 2);
            double r = pi[2];
            if (r < tol) {
                double d1 = 0, d2 = 0;
                Vec_Dist_R8(pp, pi, d1, 2);
                Vec_Dist_R8(pi, pq, d2, 2);
                if (d1 < tol || d2 < tol) {
                    if (d2 > d1)
                        Vec_Mid_R8(pp, pi, pp, 2);
                    else
                        Vec_Mid_R8(pi, pq, pq, 2);
                    mark(i);
                }
            } else {
                double t1[2] = {pi[0], pi[1]}, t2[2] = {pi[0], pi[1]};
                double xc = 0, yc = 0, a1 = 0, w = 0;
                int status = 0;
                Arc_Fillet_2D(pp, t1, t2, pq, r, xc, yc, a1, w, status);
                if (status != 1 || w * r < tol) mark(i);
            }
        }
        Compact_Corners(m);
        Reset_Flags(m);
    }
}

void Profile_Remove_Collinear() {
    for (int p = 1; p <= Profile_Count(); ++p) {
        Model& m = DXF.Model(p);
        const int n = m.Line.nLine;
        if (n < 1) continue;
        Reset_Flags(m);
        const Array_R8& c = m.Line.Line_Val;
        for (int i = 1; i <= n; ++i) {
            int ip = i == 1 ? n : i - 1, iq = i == n ? 1 : i + 1;
            const double* pi = c.At(3 * i - 2);
            const double* pp = c.At(3 * ip - 2);
            const double* pq = c.At(3 * iq - 2);
            bool drop = (std::fabs(pp[0] - pi[0]) < 1.0e-6 && std::fabs(pq[0] - pi[0]) < 1.0e-6) ||
                        (std::fabs(pp[1] - pi[1]) < 1.0e-6 && std::fabs(pq[1] - pi[1]) < 1.0e-6);
            if (!drop) {
                double ang = 0;
                Vertex_Angle(0, pp, pi, pq, ang);
                drop = ang < 1.0e-6 || std::fabs(ang - PI_R8) < 1.0e-6;
            }
            m.Profile.Corner_Flag(i) = drop ? 1 : 0;
        }
        Compact_Corners(m);
        Reset_Flags(m);
    }
}

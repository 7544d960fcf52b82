#include "model/conditions/material_range.h"

#include "base/vector.h"
#include "model/post_view/graph_axes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

namespace {

constexpr double TOL = 4.5341508325691393e-13;
constexpr double KELVIN = 273.15;
constexpr double FLOW_STRESS_FLOOR = 100000.0; // the automatic maximum flow stress is at least this
// The strain range and plot end of a model that says nothing else.
constexpr double STRAIN_MIN = 0.0001;
constexpr double STRAIN_MAX = 3.0;
constexpr double X_END = 1.0;
// Where the axis rounding holds.
constexpr double ROUND_LOW = 1e-9;
constexpr double ROUND_HIGH = 2147483647.0;

// v moved away from zero: at least tol in magnitude, with v's sign (0 gives +tol).
double S(double v) {
    if (v == 0.0) return TOL;
    return std::fabs(v) < TOL ? std::copysign(TOL, v) : v;
}

// The working values of one evaluation. Stresses and temperatures are gathered over the rows (or
// grid points) of a model: a value that is not a number is passed over, an infinite one (a law that
// overflows) counts as the largest real. A quantity that received no value is 0 in the end, as for a
// model without data; a strain bound or plot end that is not finite takes the cleared value.
struct Ranges {
    double Smin = HUGE_R8, Slow = -HUGE_R8, Shigh = -HUGE_R8, Tmin = HUGE_R8, Tmax = -HUGE_R8;
    double Strain_Min = STRAIN_MIN, Strain_Max = STRAIN_MAX, X_End = X_END;
    bool Any_Low = false, Any_High = false, Any_Temperature = false;

    static bool Take(double& v) {
        if (std::isnan(v)) return false;
        v = std::clamp(v, -HUGE_R8, HUGE_R8);
        return true;
    }
    void Low(double l) {
        if (!Take(l)) return;
        Smin = std::min(Smin, l);
        Slow = std::max(Slow, l);
        Any_Low = true;
    }
    void High(double h) {
        if (!Take(h)) return;
        Shigh = std::max(Shigh, h);
        Any_High = true;
    }
    void Both(double l, double h) {
        Low(l);
        High(h);
    }
    void Temperature(double t) {
        if (!Take(t)) return;
        Tmin = std::min(Tmin, t);
        Tmax = std::max(Tmax, t);
        Any_Temperature = true;
    }
    void Finish() {
        if (!Any_Low) Smin = Slow = 0.0;
        if (!Any_High) Shigh = 0.0;
        if (!Any_Temperature) Tmin = Tmax = 0.0;
        if (!std::isfinite(Strain_Min)) Strain_Min = STRAIN_MIN;
        if (!std::isfinite(Strain_Max)) Strain_Max = STRAIN_MAX;
        if (!std::isfinite(X_End)) X_End = X_END;
    }
};

// FlowTable element i (from 1).
double Table(const Material& m, int i) { return m.FlowTable[i - 1]; }

// Rows in use of a table of `width` reals, within the table.
int Rows(const Material& m, int width) {
    return std::clamp<int>(m.nRow, 0, std::min(MATERIAL_FLOW_ROWS_MAX, MATERIAL_FLOW_TABLE_SIZE / width));
}

// Grid blocks of the models 5 and 9 (temperatures from element 11, strains from element 31).
int Blocks(std::int32_t n) { return std::clamp<int>(n, 0, MATERIAL_FLOW_ROWS_MAX); }

// Codes 1 to 4, their damage forms and the porous code: one low and one high value.
void Formula(const Material& m, Ranges& r) {
    const double* c = m.FormConstants;
    const int code = m.PlasticityModel;
    double l = 0.0, h = 0.0;
    switch (code) {
    case 1:
    case -1:
        if (c[0] < TOL) break;
        l = h = c[0];
        if (c[1] < TOL || c[2] < TOL) break;
        h = c[0] * std::pow(S((code == 1 ? 1.0 : c[3]) / c[2] + 1.0), c[1]);
        break;
    case 2:
    case 3:
    case 10:
    case -2:
    case -3:
        r.Strain_Min = c[2];
        if (c[0] < TOL) break;
        l = h = c[0];
        if (c[1] < TOL) break;
        // The flow stress at the model's lowest strain (or strain rate), whatever that is.
        l = c[0] * std::pow(S(c[2]), c[1]);
        h = code < 0 ? c[0] * std::pow(S(c[3]), c[1]) : c[0];
        break;
    case 4:
    case -4:
    case 101:
        if (c[0] < TOL) break;
        l = h = c[0];
        if (c[1] < TOL) break;
        h = code != 4 && !(c[2] < TOL) ? c[0] + c[1] * std::pow(S(c[3]), c[2]) : c[0] + c[1];
        break;
    default:
        return;
    }
    r.Both(l, h);
}

// Code 5: the hyperbolic-sine law over its grid of temperatures (elements 11 on) and strains
// (elements 31 on), the low end at 0.01.
void Grid_5(const Material& m, Ranges& r) {
    const double* c = m.FormConstants;
    r.Strain_Min = c[0];
    r.Strain_Max = c[1];
    if (std::fabs(c[4]) < TOL || std::fabs(c[5]) < TOL) return;
    const auto value = [&](double e, double t) {
        if (std::fabs(c[5] * t) < TOL) return 0.0;
        const double d = Table(m, 1) / std::pow(e, Table(m, 2)) + Table(m, 3);
        if (std::fabs(d) < TOL) return 0.0;
        const double a = (Table(m, 4) / std::pow(e, Table(m, 5)) + Table(m, 6)) / (c[5] * t) - Table(m, 9) -
                         Table(m, 7) / std::pow(e, Table(m, 8));
        return std::pow(std::exp(a), 1.0 / d) / c[4];
    };
    const int me = Blocks(m.ME), mt = Blocks(m.MT);
    for (int i = 1; i <= mt; ++i) {
        const double t = Table(m, 10 + i) + KELVIN;
        r.Temperature(t);
        if (me <= 0) continue;
        r.Low(value(0.01, t));
        for (int j = 1; j <= me; ++j) r.High(value(Table(m, 30 + j), t));
    }
}

// Code 9: the carbon-steel law over its grid temperatures (elements 11 on); the strain-rate blocks
// all give the same value. A smallest yield strain of 0 (the page's own hint) is a law starting from
// no stress, not a law without a range: its temperatures and stresses count; only a largest strain of
// 0 leaves the stresses out.
void Grid_9(const Material& m, Ranges& r) {
    const double* c = m.FormConstants;
    r.Strain_Min = c[2];
    r.Strain_Max = c[3];
    const bool stresses = std::fabs(c[3]) >= TOL;
    const double carbon = c[1];
    const double a = (0.594 * carbon - 1.75) * carbon + 0.126;
    const double b = (2968.0 - 1120.0 * carbon) * carbon + 2851.0;
    const int me = Blocks(m.ME), mt = Blocks(m.MT);
    for (int i = 1; i <= mt; ++i) {
        const double t = Table(m, 10 + i) + KELVIN;
        r.Temperature(t);
        if (me <= 0 || !stresses) continue;
        if (std::fabs(t) < TOL) {
            r.Both(0.0, 0.0);
            continue;
        }
        const double k = c[0] * std::exp(b / t + a);
        r.Both(std::pow(std::max(c[2], 0.0), 0.21) * k * std::pow(0.001, 0.13), std::pow(c[3], 0.21) * k);
    }
}

// The tabulated codes 6, 7, 8, 13 and 16, row by row.
void Tabulated(const Material& m, Ranges& r) {
    const double* t = m.FlowTable;
    switch (m.PlasticityModel) {
    case 6:
        for (int row = 0; row < Rows(m, 6); ++row) {
            const double* v = t + 6 * row; // strain, temperature, Cc, Cn, Cm, weight
            r.Temperature(v[1]);
            if (v[2] < TOL)
                r.Both(0.0, 0.0);
            else
                r.Both(v[2] * std::pow(0.01, v[3] < 0.001 ? v[4] : v[3]), v[2]); // 1.0^n is 1
        }
        break;
    case 7:
        for (int row = 0; row < Rows(m, 4); ++row) {
            const double* v = t + 4 * row; // temperature, Cc, Cn, Cm
            r.Temperature(v[0]);
            if (!(v[2] < 0.001))
                r.Both(v[1] * std::pow(0.01, v[2]), v[1]);
            else if (!(v[3] < 0.001))
                r.Both(v[1] * std::pow(0.01, v[3]), v[1]);
            else
                r.Both(v[1], v[1]);
        }
        break;
    case 8: {
        const double* c = m.FormConstants;
        r.Strain_Max = c[1];
        r.X_End = c[1];
        for (int row = 0; row < Rows(m, 3); ++row) {
            const double* v = t + 3 * row; // strain, K, n
            r.Low(c[5]);
            if (v[1] < TOL)
                r.High(0.0);
            else
                r.High(v[2] < TOL ? v[1] : v[1] * std::pow(S(v[0]), v[2]));
        }
        break;
    }
    case 13:
    case 16:
        for (int row = 0; row < Rows(m, 4); ++row) {
            const double* v = t + 4 * row; // first column, temperature, coefficient, exponent
            r.Temperature(v[1]);
            if (v[3] < TOL)
                r.Both(v[2], v[2]);
            else
                r.Both(v[2] * std::pow(0.01, v[3]), v[2]);
        }
        break;
    default:
        break;
    }
}

} // namespace

double Material_Axis_Round(double v) {
    if (std::isnan(v)) return 0.0;
    v = std::clamp(v, -ROUND_HIGH, ROUND_HIGH);
    if (v > 0.0 && v < ROUND_LOW) v = ROUND_LOW;
    return Graph_Round_Up(v);
}

void Material_Axis_Range(Material& m) {
    Ranges r;
    switch (m.PlasticityModel) {
    case 5:
        Grid_5(m, r);
        break;
    case 9:
        Grid_9(m, r);
        break;
    case 6:
    case 7:
    case 8:
    case 13:
    case 16:
        Tabulated(m, r);
        break;
    default:
        Formula(m, r);
        break;
    }
    r.Finish();

    const double x_end = Material_Axis_Round(std::min(r.X_End, HUGE_R8));
    const double s_high = Material_Axis_Round(std::min(r.Shigh, HUGE_R8));

    if (m.LimitsAuto == 1) {
        const double work[6] = {r.Smin,       std::min(std::max(5.0 * r.Slow, FLOW_STRESS_FLOOR), HUGE_R8),
                                r.Strain_Min, r.Strain_Max,
                                r.Tmin,       r.Tmax};
        std::copy(std::begin(work), std::end(work), m.LimitsShown);
        std::copy(std::begin(work), std::end(work), m.Limits);
    } else {
        std::copy(std::begin(m.Limits), std::end(m.Limits), m.LimitsShown);
    }

    if (m.TableExtentAuto == 1) {
        if (m.PlasticityModel == 13 || m.PlasticityModel == 16) {
            double e_min = HUGE_R8, e_max = -HUGE_R8;
            for (int row = 0; row < Rows(m, 4); ++row) {
                double e = m.FlowTable[4 * row];
                if (!Ranges::Take(e)) continue;
                e_min = std::min(e_min, e);
                e_max = std::max(e_max, e);
            }
            if (e_min > e_max) e_min = 0.0, e_max = STRAIN_MAX; // no rows
            const double extent[6] = {0.0, 0.0, e_min, e_max, r.Tmin, r.Tmax};
            std::copy(std::begin(extent), std::end(extent), m.TableExtent);
            std::copy(extent + 2, extent + 6, m.FormConstants);
        } else {
            std::fill(std::begin(m.TableExtent), std::end(m.TableExtent), 0.0);
        }
    }

    const double axis[8] = {0.0, x_end, 0.0, s_high, x_end, s_high, r.Smin, r.Slow};
    std::copy(std::begin(axis), std::end(axis), m.PlotRange);
}

void Material_Curve_Factor(double e1, double e2, double e3, double e, double& factor) {
    // Sorted by exchanges, so that the middle strain is one of the three exactly.
    double lo = e1, mid = e2, hi = e3;
    if (mid > hi) std::swap(mid, hi);
    if (lo > mid) std::swap(lo, mid);
    if (mid > hi) std::swap(mid, hi);
    if (e < lo)
        factor = 1.0;
    else if (e < mid)
        factor = mid - lo < TOL ? 0.5 : 1.0 - 0.5 * (e - lo) / (mid - lo);
    else if (e < hi)
        factor = hi - mid < TOL ? 0.25 : 0.5 - 0.25 * (e - mid) / (hi - mid);
    else
        factor = hi - mid < TOL ? 0.25 : std::max(0.5 - 0.25 * (e - mid) / (hi - mid), 0.1);
}

void Material_Curve_Plot_End(double, double e2, double e3, double& end) {
    end = e3 - e2 < TOL ? e3 : e2 + 1.6 * (e3 - e2);
}

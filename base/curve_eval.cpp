/*
 * Converts normalised positions along a chain of polynomial segments to a segment and local
 * parameter, and back, and evaluates power-basis polynomials. Knots are cumulative, so a segment's
 * span is the difference of neighbouring knots, with 0 before the first. The debug writer locates
 * each sample, then evaluates that segment's block with its own Horner loop and formats the point.
 * Nothing is kept between calls.
 */
#include "base/curve_eval.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "base/vector.h"
#include "platform/folders.h"
#include "platform/safe_file.h"

namespace {

// 1 - EPS_R8: positions above it count as the end of the curve.
constexpr double ONE_MINUS_EPS = 0.9999999999995466;

double Limit(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

// A quotient kept within the finite range.
double Finite_Ratio(double num, double den) { return Limit(num / den, -HUGE_R8, HUGE_R8); }

// The sums go to r first, since writing straight into result would spoil vector when both are one
// array.
template <int N> void Mat_Vec(const double* matrix, const double* vector, double* result) {
    double r[N];
    for (int i = 0; i < N; ++i) {
        r[i] = 0.0;
        for (int c = 0; c < N; ++c) r[i] += matrix[c * N + i] * vector[c];
    }
    std::copy(r, r + N, result);
}

void Append_Fixed(std::string& line, double value, int width, int digits) {
    // A finite double has at most 309 digits before the point, which leaves room for the sign, the
    // point and 11 decimals.
    char buf[400];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    if (static_cast<int>(text.size()) < width)
        line.append(static_cast<std::size_t>(width) - text.size(), ' ');
    line += text;
}

} // namespace

void Curve_Locate_Parameter(double t, double& result, int& segment, int direction, const double* knots,
                            int nseg) {
    result = 0.0;
    if (direction == 1) {
        if (nseg < 1) return;
        // The clamp works on a copy, so the caller's segment stays unchanged. With knots 2 and 5,
        // segment 2 and t = 0.5 give s = 3.5 and position 0.7.
        int i = std::clamp(segment, 1, nseg);
        double s = i == 1 ? t * knots[0] : knots[i - 2] + t * (knots[i - 1] - knots[i - 2]);
        double total = knots[nseg - 1];
        double position = std::fabs(total) < EPS_R8 ? 0.0 : Finite_Ratio(s, total);
        result = Limit(position, 0.0, 1.0);
        return;
    }

    if (t < EPS_R8 || nseg < 1) {
        segment = 1;
        return;
    }
    if (t > ONE_MINUS_EPS) {
        segment = nseg;
        result = 1.0;
        return;
    }
    double s = t * knots[nseg - 1];
    // With knots 2 and 5, t = 0.4 gives s = 2 and stops at segment 1, local 1; t = 0.7 gives s =
    // 3.5, segment 2, local 0.5.
    int i = 1;
    while (i < nseg && !(knots[i - 1] > s - EPS_R8)) ++i;
    segment = i;
    double span = i == 1 ? knots[0] : knots[i - 1] - knots[i - 2];
    double offset = i == 1 ? s : s - knots[i - 2];
    double local = std::fabs(span) < EPS_R8 ? 0.0 : Finite_Ratio(offset, span);
    result = Limit(local, 0.0, 1.0);
}

void Poly_Eval_UV(int dim, const double* coef, int p, int q, double u, double v, double* point) {
    for (int j = 0; j < dim; ++j) {
        const double* c = coef + static_cast<std::ptrdiff_t>(j) * p * q;
        double sum = 0.0;
        if (p >= 1) {
            for (int k = q - 1; k >= 0; --k) {
                // Horner in u runs inside Horner in v: coefficients 1, 2, 3, 4 with p = q = 2, u =
                // 0.5, v = 2 give inner values 5 and 2, then 5 * 2 + 2 = 12.
                double inner = c[(p - 1) + p * k];
                for (int m = p - 2; m >= 0; --m) inner = inner * u + c[m + p * k];
                sum = sum * v + inner;
            }
        }
        point[j] = sum;
    }
}

void Curve_Power_Vector(int g, double u, double* vector) {
    if (g < 1 || g > 3) return;
    vector[0] = 1.0;
    vector[1] = u;
    if (g >= 2) vector[2] = u * u;
    if (g == 3) vector[3] = u * (u * u);
}

void Mat_Vec_4(const double* matrix, const double* vector, double* result) {
    Mat_Vec<4>(matrix, vector, result);
}
void Mat_Vec_3(const double* matrix, const double* vector, double* result) {
    Mat_Vec<3>(matrix, vector, result);
}
void Mat_Vec_2(const double* matrix, const double* vector, double* result) {
    Mat_Vec<2>(matrix, vector, result);
}
void Mat_Vec_1(const double* matrix, const double* vector, double* result) {
    Mat_Vec<1>(matrix, vector, result);
}

bool Curve_Write_Debug(int dim, const double* coef, const double* knots, const int* starts, int order,
                       int nseg) {
    if (nseg < 1 || order < 1) return false;
    constexpr int SAMPLES = 301;
    // This count must match SAMPLES.
    std::string text = "  301\r\n";
    double t = 0.0;
    for (int k = 0; k < SAMPLES; ++k) {
        int segment = 1;
        double u = 0.0;
        Curve_Locate_Parameter(t, u, segment, 0, knots, nseg);
        const double* block = coef + (starts[segment - 1] - 1);
        for (int j = 0; j < 3; ++j) {
            double value = 0.0;
            if (j < dim) {
                const double* c = block + j * order;
                value = c[order - 1];
                for (int m = order - 2; m >= 0; --m) value = value * u + c[m];
            }
            Append_Fixed(text, value, 20, 11);
        }
        text += "\r\n";
        // Rounding can leave the last t slightly off 1; the locator's end tolerance still sends it
        // to the curve's end.
        t += 0.0033333333333333335;
    }
    return Write_File_Replacing(Temp_Folder() + "cv.wir", text);
}

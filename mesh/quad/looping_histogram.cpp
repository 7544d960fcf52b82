#include "mesh/quad/looping_histogram.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/vector.h"
#include "mesh/looping_records.h"
#include "platform/log.h"

namespace {

// One histogram: bin labels and upper edges (a value goes into the first bin whose edge it is
// below; the last bin is open), counters, and the sum, minimum and maximum of the values.
struct Bins {
    std::vector<std::string> Label;
    std::vector<double> Edge; // one fewer than labels
    std::vector<int> Count;
    double Sum = 0;
    double Min = HUGE_R8;
    double Max = -HUGE_R8;

    void Add(double v) {
        const std::size_t k = std::upper_bound(Edge.begin(), Edge.end(), v) - Edge.begin();
        // upper_bound gives the first edge above v; an edge equal to v belongs to the next bin.
        ++Count[k];
        Sum += v;
        Min = std::min(Min, v);
        Max = std::max(Max, v);
    }
};

// The edge is the single-precision value of the decimal text shown in the label.
double Edge_Of(const char* text) { return static_cast<double>(std::strtof(text, nullptr)); }

// Aspect bins: " 0.00 - 0.05 :" ... " 0.95 - 1.00 :".
Bins Aspect_Bins() {
    Bins b;
    char low[16], high[16], label[48];
    for (int k = 0; k < 20; ++k) {
        std::snprintf(low, sizeof low, "%5.2f", 0.05 * k);
        std::snprintf(high, sizeof high, "%4.2f", 0.05 * (k + 1));
        std::snprintf(label, sizeof label, "%s - %s :", low, high);
        b.Label.push_back(label);
        if (k < 19) b.Edge.push_back(Edge_Of(high));
    }
    b.Count.assign(b.Label.size(), 0);
    return b;
}

// Length and area bins: " 0.00 - 0.05 :", " 0.05 - 0.15 :", ... " 1.85 - 1.95 :", " 1.95 -      :".
Bins Ratio_Bins() {
    Bins b;
    char low[16], high[16], label[48];
    for (int k = 0; k < 21; ++k) {
        std::snprintf(low, sizeof low, "%5.2f", k == 0 ? 0.0 : 0.1 * k - 0.05);
        std::snprintf(high, sizeof high, "%4.2f", 0.1 * k + 0.05);
        if (k < 20) {
            std::snprintf(label, sizeof label, "%s - %s :", low, high);
            b.Edge.push_back(Edge_Of(high));
        } else {
            std::snprintf(label, sizeof label, "%s -      :", low);
        }
        b.Label.push_back(label);
    }
    b.Count.assign(b.Label.size(), 0);
    return b;
}

// Angle bins in whole degrees: "   0 -   5 :", "   5 -  15 :", ... " 175 - 180 :", " 180 -     :".
Bins Angle_Bins() {
    Bins b;
    std::vector<int> edges = {5};
    for (int a = 15; a <= 175; a += 10) edges.push_back(a);
    edges.push_back(180);
    char label[32];
    int low = 0;
    for (int e : edges) {
        std::snprintf(label, sizeof label, "%4d - %3d :", low, e);
        b.Label.push_back(label);
        b.Edge.push_back(e);
        low = e;
    }
    std::snprintf(label, sizeof label, "%4d -     :", low);
    b.Label.push_back(label);
    b.Count.assign(b.Label.size(), 0);
    return b;
}

// The title, one line per bin (label, count in 8, percentage of n in 6 with two decimals) and the
// minimum, maximum and average under the histogram's value name. n is at least 1.
void Write(const char* title, const char* name, const Bins& b, double min, double max, int n) {
    Log_Write("");
    Log_Write(title);
    char line[64];
    for (std::size_t k = 0; k < b.Label.size(); ++k) {
        std::snprintf(line, sizeof line, "%s  %8d  %6.2f", b.Label[k].c_str(), b.Count[k],
                      b.Count[k] / (n / 100.0));
        Log_Write(line);
    }
    const std::string text(name);
    Log_Write_Values(text + " Minimum", {min});
    Log_Write_Values(text + " Maximum", {max});
    Log_Write_Values(text + " Average", {b.Sum / n});
}

int Live_Quads() {
    int n = 0;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) n += Looping.Q4.Type(q) >= 0;
    return n;
}

// The edge-length histogram of count edges with the given types and normalised lengths.
void Length_Histogram(const Array_I4& type, const Array_R8& lext, int count) {
    std::vector<double> values;
    for (int e = 1; e <= count; ++e)
        if (type(e) >= 0) values.push_back(lext(e));
    Write_Length_Histogram(values);
    Log_Write_Values("Number of Edge", {double(values.size())});
}

} // namespace

void Looping_Histograms() {
    Looping_Aspect_Histogram();
    Looping_Angle_Histogram();
    Looping_Length_Histogram();
    Looping_Area_Histogram();
}

void Looping_Aspect_Histogram() {
    Bins b = Aspect_Bins();
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) >= 0) b.Add(Looping.Q4.Aspect(q));
    }
    Write("Aspect Ratio Histogram", "Aspect Ratio", b, b.Min, b.Max, std::max(Live_Quads(), 1));
}

void Looping_Angle_Histogram() {
    Bins b = Angle_Bins();
    // Minimum and maximum are kept in radians and converted for printing; with no corner at all the
    // starting extremes are shown as they are.
    double lo = HUGE_R8, hi = -HUGE_R8;
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) < 0) continue;
        for (int k = 4 * q - 3; k <= 4 * q; ++k) {
            const double a = Looping.Q4.Angle(k);
            b.Add(Rad_To_Deg_R8(a));
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
    }
    const int corners = 4 * Live_Quads();
    if (corners > 0) {
        lo = Rad_To_Deg_R8(lo);
        hi = Rad_To_Deg_R8(hi);
    }
    Write("Angle Histogram", "Angle", b, lo, hi, std::max(corners, 1));
}

void Looping_Length_Histogram() { Length_Histogram(Looping.E2.Type, Looping.E2.Lext, Looping.E2.nEdge); }

void Looping_Area_Histogram() {
    Bins b = Ratio_Bins();
    for (int q = 1; q <= Looping.Q4.nFace; ++q) {
        if (Looping.Q4.Type(q) >= 0) b.Add(Looping.Q4.Aext(q));
    }
    Write("Normalized Area Histogram", "Area", b, b.Min, b.Max, std::max(Live_Quads(), 1));
    int nodes = 0;
    for (int n = 1; n <= Looping.V2.nXYZ; ++n) nodes += Looping.V2.Type(n) >= 0;
    Log_Write_Values("nXYZ  ", {double(nodes)});
    Log_Write_Values("nFace ", {double(Live_Quads())});
}

void Candidate_Length_Histogram() {
    Length_Histogram(Candidate.E2.Type, Candidate.E2.Lext, Candidate.E2.nEdge);
}

void Write_Length_Histogram(const std::vector<double>& values) {
    Bins b = Ratio_Bins();
    for (const double v : values) b.Add(v);
    Write("Normalized Edge Length Histogram", "Length", b, b.Min, b.Max, std::max(int(values.size()), 1));
}

// The contact entries of a result body's nodes and the value each corner of a face (or each end of an
// edge) shows for the contact variables (90 underfill, 91 die contact, 108 symmetry plane). The screen's
// contact faces and the drawing's contact-coloured edges read them by this one rule.
//
// The result readers keep up to three contact entries per node in R1.Val2 (node n at 3n-2 .. 3n): an
// entry above 0.01 is a partner code, an entry within 0.01 of -k ties the node to body k, 0 is empty.
// A node beyond R1.nVal or beyond the entries stored has no entries.
#pragma once

#include "mesh/model_record.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

constexpr double CONTACT_ENTRY_EPS =
    0.01; // entries above it are partner codes; within it of -k tie to body k
constexpr std::int32_t CONTACT_TIED_FACE = 1000; // face types above it are tied to body type - 1000

struct Contact_Entries {
    const double* Data = nullptr;
    int Nodes = 0; // nodes 1 .. Nodes hold entries
    // Entry k (0 .. 2) of node v (1-based); 0 for a node without entries.
    double At(std::int32_t v, int k) const {
        return v >= 1 && v <= Nodes ? Data[3 * (static_cast<std::size_t>(v) - 1) + k] : 0.0;
    }
    // The node's first entry above CONTACT_ENTRY_EPS, else 0; `count` gets how many are above it.
    double First(std::int32_t v, int& count) const {
        double first = 0;
        count = 0;
        for (int k = 0; k < 3; ++k) {
            const double e = At(v, k);
            if (e > CONTACT_ENTRY_EPS) {
                if (count == 0) first = e;
                ++count;
            }
        }
        return first;
    }
};

// The body's entries: min(R1.nVal, entries stored) nodes.
inline Contact_Entries Contact_Entries_Of(const Model& model) {
    Contact_Entries e;
    e.Nodes = std::max(0, std::min(model.R1.nVal, model.R1.Val2.Count() / 3));
    e.Data = e.Nodes > 0 ? model.R1.Val2.Data() : nullptr;
    return e;
}

// The values of the C corners `nodes` of an item of kind `type`:
//   - tied to body k (type 1000 + k, k >= 1): k at a corner holding an entry within 0.01 of -k, else 0;
//   - otherwise, with `harmonise`, when the corners differ in their number of entries above 0.01 and
//     each has at least one, the first corner with the fewest is the reference, its first entry above
//     0.01 its value r, and every other corner takes its entry (0.01 or above) nearest to r, the later
//     one on a tie; so a node touched by two partners beside nodes touched by one shows the partner of
//     its neighbours. In every other case each corner takes its first entry above 0.01, else 0.
template <int C>
void Contact_Corner_Values(const Contact_Entries& entries, std::int32_t type, const std::int32_t* nodes,
                           bool harmonise, double* values) {
    if (type > CONTACT_TIED_FACE) {
        const double k = type - CONTACT_TIED_FACE;
        for (int c = 0; c < C; ++c) {
            values[c] = 0;
            for (int i = 0; i < 3; ++i)
                if (std::abs(entries.At(nodes[c], i) + k) < CONTACT_ENTRY_EPS) {
                    values[c] = k;
                    break;
                }
        }
        return;
    }
    int count[C];
    for (int c = 0; c < C; ++c) values[c] = entries.First(nodes[c], count[c]);
    if (!harmonise) return;
    const int fewest = *std::min_element(count, count + C);
    if (fewest == 0 || std::all_of(count, count + C, [&](int n) { return n == fewest; })) return;
    const int ref = static_cast<int>(std::find(count, count + C, fewest) - count);
    const double r = values[ref];
    for (int c = 0; c < C; ++c) {
        if (c == ref) continue;
        double best = 1.7976931348623157e308, value = 0;
        for (int i = 0; i < 3; ++i) {
            const double e = entries.At(nodes[c], i);
            if (e < CONTACT_ENTRY_EPS) continue;
            if (std::abs(e - r) <= best) best = std::abs(e - r), value = e;
        }
        values[c] = value;
    }
}

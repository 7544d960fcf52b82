// The copy of a reader's surface lists (vertices, edges, triangles, with their counts) into a workspace
// body, shared by the STL and Bulk Data conversions. The lists of a large part are copied on all
// threads: fresh lists are mapped into memory as they are first written, and that cost is spread too.
#pragma once

#include "base/parallel_parts.h"
#include "base/typed_array.h"
#include "mesh/model_record.h"

#include <algorithm>
#include <cstdint>

inline constexpr std::int64_t SURFACE_COPY_GRAIN = 262144;

// The first n elements of `source` into `target` (converted to its element kind), sized to exactly n.
// Every element is written, so the new list is not cleared first.
template <class S, class T>
void Surface_Copy_List(const Typed_Array<S>& source, Typed_Array<T>& target, int n) {
    target.Free();
    target.Resize_Unset(n);
    const S* from = source.Data();
    T* to = target.Data();
    Parallel_Runs(n, SURFACE_COPY_GRAIN,
                  [from, to](int, std::int64_t b, std::int64_t e) { std::copy(from + b, from + e, to + b); });
}

// A one-byte list of exactly n zeros.
inline void Surface_Zero_List(Array_I1& target, int n) {
    target.Free();
    target.Resize_Unset(n);
    Parallel_Fill(target.Data(), n, std::int8_t(0));
}

template <class S> bool Surface_List_Holds(const Typed_Array<S>& a, int n) { return a.Count() >= n; }

// The counts of a reader's lists, none below zero.
struct Surface_Counts {
    int Vertices = 0;
    int Edges = 0;
    int Faces = 0;
};

template <class Source> Surface_Counts Surface_Counts_Of(const Source& s) {
    return {std::max(s.V3.nXYZ, 0), std::max(s.E2.nEdge, 0), std::max(s.T3.nFace, 0)};
}

// Whether every list holds at least as many entries as its count says: the counts decide how much is
// read, so a reader that left a list short is a fault found before anything is written.
template <class Source> bool Surface_Lists_Hold(const Source& s, const Surface_Counts& n) {
    return Surface_List_Holds(s.V3.XYZ, 3 * n.Vertices) && Surface_List_Holds(s.V3.Edge, n.Vertices) &&
           Surface_List_Holds(s.V3.Face, n.Vertices) && Surface_List_Holds(s.V3.Type, n.Vertices) &&
           Surface_List_Holds(s.E2.Edge, 2 * n.Edges) && Surface_List_Holds(s.E2.Face, 2 * n.Edges) &&
           Surface_List_Holds(s.E2.Angl, n.Edges) && Surface_List_Holds(s.E2.Type, n.Edges) &&
           Surface_List_Holds(s.T3.Face, 3 * n.Faces) && Surface_List_Holds(s.T3.Edge, 3 * n.Faces) &&
           Surface_List_Holds(s.T3.Norm, 3 * n.Faces) && Surface_List_Holds(s.T3.Type, n.Faces);
}

// The vertex, edge and triangle lists with their counts, the flag lists cleared; the range, volume and
// the counts of faulty edges and faces. An empty group gets empty lists. With Release, every list of
// the source is released once it is copied (the source's other lists too, which the body does not
// take), so that the source and the body are never held whole at once; the edges go first, whose
// lists the reader sizes for the most.
template <bool Release, class Source>
void Surface_Lists_Transfer(Source& s, const Surface_Counts& n, Model& model) {
    auto take = [](auto& from, auto& to, int count) {
        Surface_Copy_List(from, to, count);
        if constexpr (Release) from.Free();
    };
    model.V3.nXYZ = n.Vertices;
    model.E2.nEdge = n.Edges;
    model.T3.nFace = n.Faces;
    if constexpr (Release) s.E2.Leng.Free();
    Model_E2& e = model.E2;
    if (n.Edges > 0) {
        take(s.E2.Edge, e.Edge, 2 * n.Edges);
        take(s.E2.Face, e.Face, 2 * n.Edges);
        take(s.E2.Angl, e.Angl, n.Edges);
        take(s.E2.Type, e.Type, n.Edges);
        Surface_Zero_List(e.Item_Flag, n.Edges);
        Surface_Zero_List(e.Show, n.Edges);
    } else {
        Model_Resize_E2(model, 0);
    }
    Model_T3& t = model.T3;
    if (n.Faces > 0) {
        take(s.T3.Face, t.Face, 3 * n.Faces);
        take(s.T3.Norm, t.Norm, 3 * n.Faces);
        take(s.T3.Edge, t.Edge, 3 * n.Faces);
        take(s.T3.Type, t.Type, n.Faces);
        Surface_Zero_List(t.Item_Flag, n.Faces);
        Surface_Zero_List(t.Show, n.Faces);
    } else {
        Model_Resize_T3(model, 0);
    }
    Model_V3& v = model.V3;
    if (n.Vertices > 0) {
        take(s.V3.XYZ, v.XYZ, 3 * n.Vertices);
        take(s.V3.Edge, v.Edge, n.Vertices);
        take(s.V3.Face, v.Face, n.Vertices);
        take(s.V3.Type, v.Type, n.Vertices);
        Surface_Zero_List(v.Item_Flag, n.Vertices);
        Surface_Zero_List(v.Show, n.Vertices);
    } else {
        Model_Resize_V3(model, 0);
    }
    for (int i = 0; i < 6; ++i) model.Range[i] = s.Range[i];
    model.Volume = s.Volume;
    model.nMulti = s.nMulti;
    model.nNull = s.nNull;
    model.nOpen = s.nOpen;
}

template <class Source> void Surface_Lists_Copy(const Source& s, const Surface_Counts& n, Model& model) {
    Surface_Lists_Transfer<false>(s, n, model);
}

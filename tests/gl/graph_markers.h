// The markers of a history graph as a person sees them: the filled triangles drawn after the
// graph's background, each pointing with its third corner at the shown step's point on its curve.
#pragma once

#include "gl/frame_list.h"
#include "gl/history_graph_frame.h"
#include "model/post_view/graph_axes.h"

#include <span>
#include <utility>
#include <vector>

inline std::vector<std::pair<float, float>> Graph_Marker_Tips(const Frame_List& list) {
    std::vector<std::pair<float, float>> tips;
    bool background = true; // the first triangles are the background
    for (const Frame_Item& item : list.Items) {
        if (item.What != Frame_Item::Kind::Draw || item.Primitive != Frame_Primitive::Triangles) continue;
        if (std::exchange(background, false)) continue;
        const int v = item.First + 2;
        tips.emplace_back(list.Vertex[3 * v], list.Vertex[3 * v + 1]);
    }
    return tips;
}

// Where the marker of the point (x, y) points in the graph of post window `window` whose curves hold
// the points xs, ys: the graph's axes fitted to those points as the graph fits them; (0, 0) when the
// window draws no graph.
inline std::pair<float, float> Graph_Marker_Tip_Of(std::int32_t window, std::span<const double> xs,
                                                   std::span<const double> ys, double x, double y) {
    History_Graph graph;
    if (!History_Graph_Begin(window, 1, graph)) return {0.0f, 0.0f};
    const Graph_Extremes e = Graph_Data_Extremes(xs, ys);
    graph.X = Graph_Axis_Setup(e.XMin, e.XMax);
    graph.Y = Graph_Axis_Setup(e.YMin, e.YMax);
    return {static_cast<float>(History_Graph_Pixel(Graph_Map_X(graph.Plot, graph.X, x))),
            static_cast<float>(History_Graph_Pixel(Graph_Map_Y(graph.Plot, graph.Y, y)))};
}

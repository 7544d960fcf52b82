// The pictures of the result-variable tree: the strip Bitmap_PST_Tree of 128 pictures of 16 x 16
// pixels side by side (picture n at x = 16 n), drawn by the program once, and the icon of a node,
// which is picture number Code of its item, the same whether the node is selected or not.
//
// The pictures by code: 0 a group heading (a closed folder), 2 an inner heading (a smaller open
// folder), 5 "None" (a blank sheet struck through), 10 the flow lines, 11 the flow surfaces, 12 the
// velocity or displacement (an arrow), 13 the folding, 14 the elastic/plastic region, 19 the flow-line
// settings; the field variables a contour of bands in the shape of their family (strain, strain rate,
// stress, porous, temperature, die and boundary, microstructure, boundary conditions) and the
// history curves 115 to 123 a graph (load red, torque, power and energy green, the analysis
// curves blue). Codes without a row of their own stay transparent.
#pragma once

#include <QIcon>
#include <QImage>

#include <cstdint>

constexpr int PST_TREE_PICTURES = 128;
constexpr int PST_TREE_PICTURE_SIZE = 16;

// The strip, 2048 x 16 pixels, premultiplied ARGB.
const QImage& Bitmap_PST_Tree();

// Picture `code` of the strip as the tree's nodes show it; a null icon outside 0 .. 127.
QIcon Pst_Tree_Picture(std::int32_t code);

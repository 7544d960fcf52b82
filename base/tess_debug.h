// The debugging kit of the polygon tessellation: a reader of a polygon into the working record Tess,
// a writer of the record's triangles and points to "poly.inp" and "poly.wir" in the temporary
// folder, and a small text routine. Nothing in normal operation calls them.
#pragma once

#include <istream>

#include "base/typed_array.h"

// Input layout (free format: numbers separated by blanks, commas or line ends, each read starting on a
// new line): n; n lines "k x y" (node number and coordinates, taken unscaled); m; m lines "i v" (ring
// position and the node at it). A malformed file, or a node number or position outside the sized
// record and ring list, stops with Fatal_Stop; nothing is written outside the record.

// Reads n, skips n lines, reads m, then rewinds the channel to its start.
void Tess_Read_Counts(std::istream& channel, int& n, int& m);

// Reads the whole file into Tess (coordinates and node type 1) and the ring list, then E2.nEdge = m
// and T3.nFace = 0. The record and the ring list must already be sized; V2.nXYZ is not set.
void Tess_Read_Polygon(std::istream& channel, Array_I4& ring_node);

// Writes "poly.inp" (each triangle of Tess as the line 1 and its closed four-corner polyline of
// working coordinates) and "poly.wir" (n, then per i the working x and y of node nodes[i - 1], 0 and
// marks[i - 1]) in the temporary folder, replacing earlier files. Numbers are fixed-point, 20 wide
// with 11 decimals; marks 10 wide. A file that cannot be written stops with Fatal_Stop.
void Tess_Write_Debug(const int* nodes, const int* marks, int n);

// Left-justifies the non-blank part of the first len - 1 characters of text (up to a zero character)
// and ends it with a zero character; the characters after it keep their values. A text that is empty,
// blank or starts with a zero character is left alone.
void Text_Trim_Terminate(char* text, int len);

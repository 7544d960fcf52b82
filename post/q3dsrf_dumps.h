// Diagnostic dumps of the part of a triangulated point set that lies in a coordinate plane: a
// TECPLOT point-format zone of every node and the on-plane triangles (.dat), or the closed outline
// of each on-plane triangle (.inp). They go through Write_Log_Dump into the log's folder under a
// fresh name each (stem "t3_onplane1000"), whole or not at all, never into the working folder; each
// answers the path written, empty when nothing was.
//
// On-plane triangle: its three corners name nodes that exist (1 .. node count), every coordinate of
// each corner lies within +-100000, and the plane coordinate of each corner within +-0.001. Counts
// beyond the lists given are cut to what the lists hold.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// Zone of the plane x = 0: X is z, Y is y, HORZ and VERT the first two components of each node's
// values (three per node); three node numbers per triangle.
std::string Q3DSRF_Dump_Onplane_X(std::span<const double> positions, std::span<const double> values,
                                  std::span<const std::int32_t> triangles, std::int32_t nodes,
                                  std::int32_t count);
// Zone of the plane z = 0: X is x, Y is y; four integers per element, the first three the corners.
std::string Q3DSRF_Dump_Onplane_Z(std::span<const double> positions, std::span<const double> values,
                                  std::span<const std::int32_t> elements, std::int32_t nodes,
                                  std::int32_t count);
// Outlines of the triangles on the plane z = 0: per triangle a line "1" and its corners 1, 2, 3, 1;
// four integers per element.
std::string Q3DSRF_Dump_Onplane_Outline(std::span<const double> positions,
                                        std::span<const std::int32_t> elements, std::int32_t count);
// The flow-line surface of the 3-D flow lines (PST.Flow3D): its second point list as positions, the
// first as values, its triangles.
std::string Q3DSRF_Dump_Flow_Surface();

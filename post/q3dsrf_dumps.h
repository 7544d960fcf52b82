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

#include "post/q3dsrf_file.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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

// The initial grid of a 3-D result file for diagnosis. Q3DSRF_Grid_Info_Dump logs the grid counts
// the loaded step header gives (points from N(37) - N(36), elements from W6(11) - W6(10)), reads the
// step's point positions (N section 36), reads the initial grid through QUELM3D_Q3DSRF_GRID_INFO,
// logs its status and dumps the plane x = 0 of the positions with the grid's initial coordinates as
// values and the first three corners of each element as triangles (Q3DSRF_Dump_Onplane_X), whatever
// the status. Counts the file cannot hold are taken as 0. The unit's directory and step header are
// left as they were.
void Q3DSRF_Grid_Info_Dump(Q3DSRF_Unit& unit);
// Reads the key record, the directory and the lead-in (logging what it finds: "KEY_DT", "JVERSION",
// "NUMNPORG-NUMELORG", "MAXAR-old results", "MAXAR-new results", "MAXIR-new results"), then the
// grid's initial coordinates (3 per point) into `xyz` and its elements (4 corners each) into
// `corners`, both sized to the grid. status 1 when all was read, else 0 (the log says where it
// stopped). The grid's record table and pointer tables are read into a store of their own.
void QUELM3D_Q3DSRF_GRID_INFO(Q3DSRF_Unit& unit, std::vector<double>& xyz, std::vector<std::int32_t>& corners,
                              std::int32_t& status);

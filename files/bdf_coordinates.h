// Coordinate systems of a Bulk Data deck (CORD1R, CORD1C, CORD1S, CORD2R, CORD2C, CORD2S) and the
// step that turns GRID coordinates given in them (a non-zero CP field) into basic coordinates.
//
// A CORD2 card gives its system by three points in its reference system (RID, 0 the basic system):
// A the origin, B on the z axis, C in the x-z plane. A CORD1 card gives the same three points as
// GRID points, which may themselves be given in other systems. Systems and grids are resolved in the
// order their dependencies need; a system that depends on itself, a reference to a system or GRID
// that the deck does not define, and three points that fix no axes refuse the deck. Rectangular
// coordinates are x, y, z; cylindrical R, theta (degrees), z; spherical R, theta, phi (degrees,
// theta from the z axis).
#pragma once

#include "mesh/bdf_record.h"

#include <cstdint>
#include <string>
#include <vector>

struct BDF_Coord_Card {
    std::int32_t CID = 0;
    char Shape = 'R';      // 'R' rectangular, 'C' cylindrical, 'S' spherical
    bool By_Grids = false; // CORD1: the points are the GRIDs G; CORD2: A, B, C in system RID
    std::int32_t RID = 0;
    double A[3] = {}, B[3] = {}, C[3] = {};
    std::int32_t G[3] = {};
    std::int32_t Row = 0; // deck row of the card, for the refusal
};

// Turns the coordinates of every GRID card whose CP is not 0 into basic coordinates and sets its CP
// to 0. systems holds the coordinate cards in deck order (a later card with the same CID replaces an
// earlier one); grid_rows(k - 1) is the deck row of GRID card k. The record's GRID identifier map must
// be built. True when every system resolves; otherwise false with fail_row the row of the card at
// fault and detail naming the grid or system and what is wrong, and the GRID coordinates partly
// converted (the caller drops the record).
bool BDF_Resolve_Coordinates(BDF_Record& record, const std::vector<BDF_Coord_Card>& systems,
                             const std::vector<std::int32_t>& grid_rows, std::int32_t& fail_row,
                             std::string& detail);

// Block references of a DXF drawing: the INSERT entities of the ENTITIES section, the index of the
// block definitions, and the expansion of the inserts into ordinary entities of the DXF record.
//
// Placement of an insert (values: insertion point P, scale factors s, rotation r in degrees,
// extrusion N; block base point B): a block point p goes to OCS(N) (Rz(r) diag(s) (p - B) + P), where
// OCS(N) is the object coordinate system of N by the arbitrary-axis rule; a scale factor of magnitude
// below EPS_R8 counts as 1. A block may insert other blocks: their placements compose, down to 32
// levels; an insert that would place a block inside itself is refused with a log line. Under a
// placement that keeps circles round (equal scale factors in the arc's plane, mirrored or not) arcs
// and circles stay arcs and circles with the radius times |s|, a mirrored arc keeping its sweep and
// its extrusion on the side of the placed extrusion; under any other placement they become chains of
// lines (chords of the placed curve, in the order and direction a polyline travels them) and the
// log gets a warning. Splines follow the placement of their control points.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/dxf_file.h"

// Reads one INSERT, entered right after its entity name, up to the next group 0 (stepped back over).
// Keeps the block name (2, text codes decoded) and the ten values: insertion point (10, 20, 30),
// scale factors (41, 42, 43; 0 when not given), rotation in degrees (50) and extrusion direction
// (210, 220, 230; default 0, 0, 1). An insert of an anonymous dimension or hatch block ("*D", "*X"),
// without a block name, or in paper space (group 67 = 1) is not stored. The insert list grows by half
// when full.
void DXF_Read_Insert(DXF_File& file, std::string& text, std::int32_t& row);

// Reading the BLOCKS section (entered after its name, returns after its ENDSEC): notes where each
// block definition starts, its name, base point and whether it lies on a layer that is off, so that
// each insert finds its block without reading the file again. A definition cut short by the end of
// its section is noted as off. The first definition of a name that is not off serves its inserts.
void DXF_Index_Blocks(DXF_File& file, std::string& text, std::int32_t& row);

// What the block copies of a drawing may take, in bytes of the import (every placed value 8 bytes,
// every placed closed loop or circle, which becomes a profile, 2 KB more): the rest of the reader
// takes about as much memory as the file has characters, so the copies may take 64 times the file,
// at least 32 MB and at most 512 MB, and never more than a quarter of the memory the machine can still
// give (`available`, when known). A few blocks each inserting the next many times would otherwise
// multiply a file of a few kilobytes into gigabytes.
inline constexpr std::int64_t DXF_EXPANSION_PER_BYTE = 64;
inline constexpr std::int64_t DXF_EXPANSION_LEAST = std::int64_t{32} << 20;
inline constexpr std::int64_t DXF_EXPANSION_MOST = std::int64_t{512} << 20;
std::int64_t DXF_Expansion_Limit(std::int64_t file_bytes, bool available_known, std::uint64_t available);

// Expands every stored insert (the count taken at the start): its block's entities are read once per
// file and every insert appends a placed copy to the record, nested inserts expanded in turn. Nothing
// when row is negative, mode is not "R" or no insert is stored. A failure while a block's entities
// are read leaves row negative (minus the failing line); otherwise row is left as it came. Copies
// beyond DXF_Expansion_Limit refuse the drawing: row negative, the fault says so (at no one row).
void DXF_Expand_Inserts(DXF_File& file, std::string& text, std::int32_t& row, std::string_view mode);

// Expands insert k alone (with the blocks it nests): done is 1 when its block was found and placed,
// else 0 (no such block, a block on a layer that is off, a paper-space block). text is not used.
void DXF_Expand_Block(DXF_File& file, std::string& text, std::int32_t k, std::int32_t& row,
                      std::int32_t& done);

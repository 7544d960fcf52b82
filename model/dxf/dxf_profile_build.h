// Building the closed 2-D profiles of a DXF drawing from its loose entities. After the drawing has
// been read (and its splines converted), its lines, arcs, circles and closed polylines become the
// profiles of DXF.Model: each a closed counter-clockwise loop of segments (see model/dxf/dxf_chain.h)
// with its corner list (model/dxf/dxf_profile_corners.h). Entities used get mark 1; segments that close no
// loop keep a negative mark and belong to no profile.
//
// Order of the profiles: polylines (file order), circles (file order), then the chained loops in the
// order they closed. Arcs and circles tilted out of the drawing plane (extrusion neither along +z nor
// -z) take no part: arcs keep the mark -10, circles are left out, and one log line counts them.
#pragma once

#include "model/dxf/dxf_profile_tri.h"

#include <vector>

// The whole pass: DXF.nModel := 0 (records of an earlier import are reused), mirrored arcs brought
// into the plane, polylines, circles, chaining of the rest with the tolerance 0.001 and up to six
// widening passes (0.001, 0.002, 0.006, 0.024, 0.12, 0.72 drawing units) that free the open chains
// again, orientation, corner lists, clean-up, and last the profiles without corners removed.
// Afterwards DXF.kModel = DXF.nModel, DXF.PLine.nPLine = 0 and DXF.Circle.nCircle = 0.
void Profile_Build_From_DXF();

// The closed outlines that the last build removed for enclosing no area (every segment in one line,
// or of no length), each with its segment count and the box of its segments' ends, flagged Flat.
const std::vector<Profile_Refusal>& Profile_Build_Flat();

// Rewrites every arc whose extrusion lies along -z as the same arc with extrusion (0, 0, 1): centre
// mapped through its frame (elevation dropped), start = pi - old end, end = start + sweep. Polyline
// members naming such an arc turn their travel sign with it.
void DXF_Normalize_Mirrored_Arcs();

// Each polyline becomes a profile as it stands (its members in order, sign = direction); its lines
// and arcs get mark 1; DXF.PLine.nPLine := 0.
void Profile_From_Polylines();

// Each circle of positive radius in the drawing plane becomes a profile of four new quarter arcs
// (180-270, 270-360, 0-90, 90-180 degrees) appended to DXF.Arc with mark 1; a circle along -z is
// taken by its mirrored centre. DXF.Circle.nCircle := 0.
void Profile_From_Circles();

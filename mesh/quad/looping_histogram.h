// Quality histograms of the Looping quadrilateral mesh, written to the program log. They read the
// measures that Extent_Edge and Extent_Area keep in the record (the caller refreshes them first) and
// change nothing. Only live items (Type 0 or more) are counted.
#pragma once

#include <vector>

// The aspect histogram, then the angle, edge-length and area histograms.
void Looping_Histograms();
// Looping.Q4.Aspect in bins of 0.05, the last taking 0.95 and more.
void Looping_Aspect_Histogram();
// The quadrilaterals' corner angles in degrees: 0-5, ten-degree bins to 175, 175-180, 180 and more.
void Looping_Angle_Histogram();
// Looping.E2.Lext in bins of 0.1 centred on 0.1, 0.2, ... 1.9, the last taking 1.95 and more.
void Looping_Length_Histogram();
// Looping.Q4.Aext in the same bins, followed by the live node and quadrilateral counts.
void Looping_Area_Histogram();
// Candidate.E2.Lext of the mesher's cut chain, in the edge-length bins.
void Candidate_Length_Histogram();

// The normalised edge-length histogram of the given values (title, one line per bin, minimum,
// maximum and average), shared with the working boundary's histogram of the remeshing.
void Write_Length_Histogram(const std::vector<double>& values);

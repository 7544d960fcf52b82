// Measures of one triangle given by its corner points.
#pragma once

// Twice the area of the plane triangle p, q, r (two doubles per point), never negative:
// a2 = |(qx - px)(ry - py) - (qy - py)(rx - px)|.
void Tri_Double_Area_2D(const double* p, const double* q, const double* r, double& a2);

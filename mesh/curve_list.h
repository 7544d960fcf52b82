// The curve list of the 2-D boundary curve generator: one piecewise polynomial (spline) record per
// boundary curve of the working boundary, used by the 2-D remeshing. With d coordinates per point
// and p = nDeg, patch i of a curve occupies d * (p + 1) coefficients of Coef starting at
// Pat_Off(i) = d * (p + 1) * (i - 1) + 1.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

struct CL_Curve {
    Array_R8 Coef;         // power-basis coefficients, patch after patch
    Array_R8 Knot;         // curve parameter at the patch ends
    Array_I4 Pat_Off;      // per patch, the position in Coef of its first coefficient
    Array_I4 Ends;         // the curve's two end entries
    std::int32_t nPat = 0; // patches: curve points - 1
    std::int32_t nDeg = 0; // degree of the patches, at most nPat
};

struct CL_Record {
    Typed_Array<CL_Curve> Eqs; // 1-based
    std::int32_t nCL = 0;      // curves in use
    std::int32_t kCL = 0;      // curves Eqs has room for
};

extern CL_Record CL;

// Releases every curve's lists and Eqs; nCL and kCL become 0.
void CL_Free(CL_Record& cl);

// Resizes Eqs to n curve records keeping the first min(old, n) (their counts, and their lists when
// they have patches: a kept curve with nPat <= 0 is left without lists) and adding empty records (no lists,
// nPat and nDeg 0); the lower bound stays (1 for an empty array). n equal to the current number changes
// nothing; n <= 0 releases every curve and Eqs. nCL and kCL are left to the caller.
void CL_Resize_Eqs(CL_Record& cl, int n);

#include "mesh/curve_list.h"

#include <algorithm>

CL_Record CL;

void CL_Free(CL_Record& cl) {
    cl.Eqs.Free();
    cl.nCL = 0;
    cl.kCL = 0;
}

void CL_Resize_Eqs(CL_Record& cl, int n) {
    if (cl.Eqs.Allocated() && cl.Eqs.Count() == n) return;
    const int kept = std::min(cl.Eqs.Count(), n);
    // Kept records move with their lists; new records are value-initialised (empty lists, counts 0).
    cl.Eqs.Resize(n);
    // A kept curve without patches keeps its counts but no lists: only patches give them content.
    for (int i = cl.Eqs.Lower(); i < cl.Eqs.Lower() + kept; ++i) {
        CL_Curve& c = cl.Eqs(i);
        if (c.nPat > 0) continue;
        c.Coef.Free();
        c.Knot.Free();
        c.Pat_Off.Free();
        c.Ends.Free();
    }
}

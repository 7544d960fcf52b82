#include "mesh/curve_list.h"

CL_Record CL;

void CL_Free(CL_Record& cl) {
    cl.Eqs.Free();
    cl.nCL = 0;
    cl.kCL = 0;
}

void CL_Resize_Eqs(CL_Record& cl, int n) {
    // Kept records move with their lists; new records are value-initialised (empty lists, counts 0).
    cl.Eqs.Resize(n);
}

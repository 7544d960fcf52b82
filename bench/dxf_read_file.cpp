// Reads one DXF file as the program's import does (Open_DXF_File "R") and prints the record's counts:
// the whole-process reader that bench/compare_ezdxf.sh times against ezdxf.
// Usage: dxf_read_file FILE
#include <cstdio>

#include "files/dxf_open.h"
#include "model/dxf/dxf_module.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: dxf_read_file FILE\n");
        return 2;
    }
    if (!Open_DXF_File(argv[1], "R")) return 1;
    std::printf("lines %d arcs %d circles %d polylines %d splines %d inserts %d\n", DXF.Line.nLine,
                DXF.Arc.nArc, DXF.Circle.nCircle, DXF.PLine.nPLine, DXF.Spline.nSpline, DXF.Insert.nInsert);
    return 0;
}

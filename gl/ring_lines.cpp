#include "gl/ring_lines.h"

#include "base/matrix_transform.h"
#include "base/vector.h"

namespace {

// The unit axis from `from` to `to`, the unit side axis x r and the rotation by 360 / n degrees about
// the axis through `centre`; false when one of the two directions cannot be formed.
bool Ring_Lines_Frame(const double* from, const double* to, const double* r, const double* centre, int n,
                      double* side, double* rotation) {
    if (n < 1) return false;
    double d[3], axis[3], c[3];
    int ok = 0;
    Vec_Sub_R8(to, from, d, 3);
    Vec_Unit_R8(d, axis, ok, 3);
    if (ok == 0) return false;
    Vec_Cross_R8(axis, r, c, 3);
    Vec_Unit_R8(c, side, ok, 3);
    if (ok == 0) return false;
    Mat_Rotation(2, centre, axis, 360.0 / n, rotation);
    return true;
}

// The point c + s side as the row (x, y, z, 1).
void Ring_Lines_Point(const double* c, double s, const double* side, double* row) {
    Vec_Combine_R8(c, 1.0, side, s, row, 3);
    row[3] = 1.0;
}

} // namespace

void GL_Draw_Cylinder_Sides(Frame_List& list, const double* p, const double* q, const double* r, double a,
                            double b, int n) {
    double side[3], rotation[16];
    if (!Ring_Lines_Frame(p, q, r, p, n, side, rotation)) return;
    double first[4], second[4];
    Ring_Lines_Point(p, a, side, first);
    Ring_Lines_Point(q, b, side, second);
    list.Begin(Frame_Primitive::Lines);
    for (int k = 1; k <= n; ++k) {
        Mat_Mul(first, rotation, first, 1, 4, 4);
        Mat_Mul(second, rotation, second, 1, 4, 4);
        list.Add_Vertex(first[0], first[1], first[2]);
        list.Add_Vertex(second[0], second[1], second[2]);
    }
    list.End();
}

void GL_Draw_Circle(Frame_List& list, const double* p, const double* q, const double* r, double a, int n) {
    double side[3], rotation[16];
    if (!Ring_Lines_Frame(q, p, r, p, n, side, rotation)) return;
    double point[4];
    Ring_Lines_Point(p, a, side, point);
    list.Begin(Frame_Primitive::Line_Strip);
    for (int k = 0; k <= n; ++k) {
        list.Add_Vertex(point[0], point[1], point[2]);
        Mat_Mul(point, rotation, point, 1, 4, 4);
    }
    list.End();
}

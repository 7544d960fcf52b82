/*
 * Turns the cutting plane of the result into GL clip plane 0 for the drawing done between the on
 * and off calls. Both calls evaluate Clip_Plane_Active anew, so the window kind, step and slice
 * word have to stay the same between them for the plane to be disabled again.
 */
#include "gl/clip_plane.h"

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "model/records/post_record.h"

#include <GL/gl.h>

bool Clip_Plane_Active(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return false;
    const std::int32_t kind = MDI.MDI_Table(window).Kind;
    if (kind == MDI_KIND_PROJECT || kind == MDI_KIND_WORKSPACE || kind == MDI_KIND_PREPROCESSING)
        return false;
    const PST_Step_Directory& step = PST.Step;
    if (step.nStep <= 0 || step.Current < 1 || step.Current > step.nStep) return false;
    return static_cast<std::int16_t>(PST.Cut_Word & 0xFFFF) == 1;
}

void Clip_Plane_Equation(const Window_View& view, const double n[3], const double o[3], double equation[4]) {
    // The zero fourth element keeps the normal free of the matrix's translation.
    double nr[4] = {n[0], n[1], n[2], 0.0};
    // The fourth element 1 lets the origin, as a point, take up the translation of the matrix.
    double orow[4] = {o[0], o[1], o[2], 1.0};
    Mat_Mul(orow, view.View_Matrix, orow, 1, 4, 4);
    Mat_Mul(nr, view.View_Matrix, nr, 1, 4, 4);
    double dot = 0;
    Vec_Dot_R8(nr, orow, dot, 3);
    equation[0] = nr[0];
    equation[1] = nr[1];
    equation[2] = nr[2];
    // d = -(n . o) makes the equation zero at the origin: normal (0, 0, 1) and origin z = 5 in
    // view space give (0, 0, 1, -5), which keeps z >= 5.
    equation[3] = 0.0 - dot;
}

void GL_Clip_Planes_On(std::int32_t window) {
    if (!Clip_Plane_Active(window)) return;
    const double* plane = PST.Cut.Plane; // normal, offset, origin
    double equation[4];
    Clip_Plane_Equation(MDI.MDI_Table(window), plane, plane + 4, equation);
    // GL transforms the equation by the inverse of the model view matrix current at this call;
    // under the identity the view coordinates pass unchanged.
    glClipPlane(GL_CLIP_PLANE0, equation);
    glEnable(GL_CLIP_PLANE0);
}

void GL_Clip_Planes_Off(std::int32_t window) {
    if (!Clip_Plane_Active(window)) return;
    glDisable(GL_CLIP_PLANE0);
}

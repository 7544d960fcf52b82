/*
 * Measures how far the shown content of a window reaches and derives the window's rotation centre,
 * light, view translation and View_Box from it. A Box_Fill carries the growing box; Scene_Select
 * sends it to the gatherer for the window's kind, which merges stored body boxes or single points.
 * The same gatherers serve both measurements, since Box_Fill alone decides whether a point is
 * first taken through the view. View_Scene_Box has to run before View_Scene_Box_Projected, which
 * measures with the matrix and centre left in the window record.
 */
#include "gl/scene_extents.h"

#include "base/matrix_transform.h"
#include "base/vector.h"
#include "gl/gl_scene_least.h"
#include "gl/scene_bodies.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/entity_2d.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cmath>

namespace {

// Gathers the content of one window into a world box or, with `projected`, into a box in the window's
// view coordinates.
struct Box_Fill {
    std::int32_t id = 0;
    const Window_View* view = nullptr;
    bool projected = false;
    double box[6];

    // The window's table entry is fetched at once, so the id must already have passed
    // Scene_Window_Valid; both callers test it first.
    Box_Fill(std::int32_t window, bool in_view)
        : id(window), view(&MDI.MDI_Table(window)), projected(in_view) {
        Scene_Box_Clear(box);
    }

    void Add_Point(const double p[3]) {
        if (!projected) {
            Box_Add_Point(p, box);
            return;
        }
        double q[3];
        View_Transform_Point(*view, p, q);
        Box_Add_Point(q, box);
    }

    // The body's stored box, whether or not it has nodes.
    void Add_Range(const Model& m) {
        // Range holds xmin, xmax, ymin, ymax, zmin, zmax. Unturned, two opposite corners give the
        // whole box; after a rotation another corner may reach furthest, so the projected case
        // below takes all eight.
        const double* r = m.Range;
        if (!projected) {
            const double lo[3] = {r[0], r[2], r[4]}, hi[3] = {r[1], r[3], r[5]};
            Box_Add_Point(lo, box);
            Box_Add_Point(hi, box);
            return;
        }
        for (int c = 0; c < 8; ++c) {
            // Each bit of c picks the low or high side of one axis: c = 5 (binary 101) gives r[1],
            // r[2], r[5], that is xmax, ymin, zmax.
            const double p[3] = {r[c & 1], r[2 + ((c >> 1) & 1)], r[4 + ((c >> 2) & 1)]};
            Add_Point(p);
        }
    }

    void Add_Model(const Model& m) {
        if (m.V3.nXYZ > 0) Add_Range(m);
    }
};

// The shown entries of a stage's model list; with Fit_Workpiece_Only only its workpieces, as long as
// one of them has nodes.
template <class Entries, class Lookup>
void Stage_Entries(const Entries& list, int n, Lookup body, Box_Fill& f) {
    n = std::min(n, list.Upper());
    auto qualifying = [&](int k) -> const Model* {
        const auto& e = list(k);
        return Scene_Hidden(e.Display_Word) ? nullptr : body(e.Kind, e.Index);
    };
    auto workpiece = [&](int k) { return list(k).Kind >= 30 && list(k).Kind <= 33; };
    bool only_workpieces = false;
    // A hidden or node-less workpiece does not set the flag. If no workpiece qualifies, the second
    // loop takes the whole list, so the setting cannot by itself empty the box.
    if (f.view->Fit_Workpiece_Only != 0)
        for (int k = 1; k <= n && !only_workpieces; ++k) {
            const Model* m = qualifying(k);
            only_workpieces = m != nullptr && workpiece(k) && m->V3.nXYZ > 0;
        }
    for (int k = 1; k <= n; ++k) {
        if (only_workpieces && !workpiece(k)) continue;
        if (const Model* m = qualifying(k)) f.Add_Model(*m);
    }
}

void Scene_Box_Project(Box_Fill& f) {
    const std::int32_t sub = f.view->Sub_Kind, k = f.view->Index;
    if (sub == 16) {
        if (const Model* m = Scene_Body_At(PRJ.SYMM, PRJ.nSYMM, k)) f.Add_Model(*m);
        return;
    }
    const Model* m = nullptr;
    if (sub >= 30 && sub <= 33)
        m = Scene_Body_At(PRJ.WPCS, PRJ.nWPCS, k);
    else if (sub >= 34 && sub <= 37)
        m = Scene_Body_At(PRJ.UDIE, PRJ.nUDIE, k);
    else if (sub >= 38 && sub <= 41)
        m = Scene_Body_At(PRJ.LDIE, PRJ.nLDIE, k);
    if (m != nullptr && !Scene_Hidden(m->Display_Word)) f.Add_Model(*m);
}

void Scene_Box_Workspace(Box_Fill& f) {
    if (f.view->Sub_Kind < 30 || f.view->Sub_Kind > 33) return;
    const Model* m = Scene_Body_At(WSP.Model, WSP.nModel, f.view->Index);
    if (m != nullptr && !Scene_Hidden(m->Display_Word)) f.Add_Model(*m);
}

void Scene_Box_PRE(Box_Fill& f) {
    const std::int32_t js = f.view->Index;
    if (js < 1 || js > PRE.nPROC || js > PRE.PROC.Upper()) return;
    const PROC& stage = PRE.PROC(js);
    if (stage.nMODL <= 0) {
        // A stage without bodies shows the symmetry planes.
        const int n = std::min(PRE.nSYMM, PRE.SYMM.Count());
        for (int k = 1; k <= n; ++k) f.Add_Model(PRE.SYMM(k));
        return;
    }
    Stage_Entries(stage.Models, stage.nMODL, PRE_Body, f);
}

void Scene_Box_Post(Box_Fill& f) {
    const PST_Step_Directory& step = PST.Step;
    if (step.nStep < 1 || step.Current < 1 || step.Current > step.nStep ||
        step.Current > step.Stage_Word.Upper())
        return;
    const int js = Model_Word_Low(step.Stage_Word(step.Current));
    if (js < 1 || js > PST.nPROC || js > PST.PROC.Upper()) return;
    const PST_Stage& stage = PST.PROC(js);
    if (stage.nMODL <= 0) return;
    Stage_Entries(stage.Models, stage.nMODL, PST_Body, f);
}

// A point of an arc at angle t, in world coordinates: the arc's object system of its extrusion.
void Scene_Extents_Arc_Point(const double* arc, const double axes[9], double t, double p[3]) {
    // The record holds the centre in [0] to [2], the radius in [3], the start and end angles in
    // [4] and [5] and the extrusion direction from [6]. The rows of axes are the object system's
    // x, y and z directions in world coordinates.
    const double x = arc[0] + arc[3] * std::cos(t), y = arc[1] + arc[3] * std::sin(t), z = arc[2];
    for (int i = 0; i < 3; ++i) p[i] = x * axes[i] + y * axes[3 + i] + z * axes[6 + i];
}

// The DXF profiles, whole, and the open lines and arcs; arcs by their end points in the world box and
// by 101 points along them in the view box.
void Scene_Box_Stage(Box_Fill& f) {
    const int nm = std::min(DXF.nModel, DXF.Model.Count());
    for (int k = 1; k <= nm; ++k) f.Add_Range(DXF.Model(k));
    const Entity_Line_Group& lines = DXF.Line;
    const int nl = std::min({lines.nLine, lines.Used.Upper(), lines.Data.Upper() / Entity_Line_Stride});
    for (int i = 1; i <= nl; ++i) {
        if (lines.Used(i) >= 0) continue;
        // Data is indexed from 1, so record i starts at stride * (i - 1) + 1; its first three
        // doubles are one end and the next three the other.
        const double* l = lines.Data.At(Entity_Line_Stride * (i - 1) + 1);
        f.Add_Point(l);
        f.Add_Point(l + 3);
    }
    const Entity_Arc_Group& arcs = DXF.Arc;
    const int na = std::min({arcs.nArc, arcs.Used.Upper(), arcs.Data.Upper() / Entity_Arc_Stride});
    const int steps = f.projected ? 100 : 1;
    for (int i = 1; i <= na; ++i) {
        if (arcs.Used(i) >= 0) continue;
        const double* a = arcs.Data.At(Entity_Arc_Stride * (i - 1) + 1);
        double sweep = a[5] - a[4];
        // Arcs run counter-clockwise. One from 5.0 to 1.0 passes through angle 0: its sweep of
        // -4.0 becomes about 2.28.
        if (sweep < 0) sweep += 2 * PI_R8;
        double axes[9];
        DXF_Arbitrary_Axis(a + 6, axes);
        for (int k = 0; k <= steps; ++k) {
            double p[3];
            Scene_Extents_Arc_Point(a, axes, a[4] + k * sweep / steps, p);
            f.Add_Point(p);
        }
    }
}

void Scene_Select(Box_Fill& f) {
    switch (f.view->Kind) {
    case MDI_KIND_PROJECT:
        Scene_Box_Project(f);
        break;
    case MDI_KIND_WORKSPACE:
        Scene_Box_Workspace(f);
        break;
    case MDI_KIND_PREPROCESSING:
        Scene_Box_PRE(f);
        break;
    case MDI_KIND_POSTPROCESSING:
        Scene_Box_Post(f);
        break;
    case MDI_KIND_STAGE:
        Scene_Box_Stage(f);
        break;
    default:
        break;
    }
}

// The floor of 1.0 keeps the light distance and the view depth above zero when the box is a single
// point.
double Largest_Side(const double box[6]) {
    return std::max({box[1] - box[0], box[3] - box[2], box[5] - box[4], 1.0});
}

} // namespace

// With the limits reversed, the first merged point becomes both minimum and maximum on each axis
// without a special case.
void Scene_Box_Clear(double box[6]) {
    for (int k = 0; k < 6; k += 2) {
        box[k] = HUGE_R8;
        box[k + 1] = -HUGE_R8;
    }
}

// Testing x is enough, because Box_Add_Point updates the three axes together.
bool Scene_Box_Is_Empty(const double box[6]) { return box[0] > box[1]; }

void Box_Add_Point(const double point[3], double box[6]) {
    for (int k = 0; k < 3; ++k) {
        box[2 * k] = std::min(box[2 * k], point[k]);
        box[2 * k + 1] = std::max(box[2 * k + 1], point[k]);
    }
}

// Merges without clearing, so a caller that wants this body's box alone must clear it first; on an
// early return the box is left as it came.
void Model_View_Box(std::int32_t id, const Model& model, double box[6]) {
    if (model.V3.nXYZ <= 0 || !Scene_Window_Valid(id)) return;
    const Window_View& view = MDI.MDI_Table(id);
    const double* r = model.Range;
    for (int c = 0; c < 8; ++c) {
        const double p[3] = {r[c & 1], r[2 + ((c >> 1) & 1)], r[4 + ((c >> 2) & 1)]};
        double q[3];
        View_Transform_Point(view, p, q);
        Box_Add_Point(q, box);
    }
}

void View_Scene_Box(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    Box_Fill f(id, false);
    Scene_Select(f);
    Window_View& w = MDI.MDI_Table(id);
    double s = 2.0;
    if (Scene_Box_Is_Empty(f.box)) {
        for (int k = 0; k < 3; ++k) w.Rotation_Centre[k] = w.Previous_Rotation_Centre[k] = 0.0;
    } else {
        for (int k = 0; k < 3; ++k) {
            w.Previous_Rotation_Centre[k] = w.Rotation_Centre[k];
            w.Rotation_Centre[k] = (f.box[2 * k] + f.box[2 * k + 1]) / 2;
        }
        s = 2 * Largest_Side(f.box);
    }
    // The light is handed to GL in single precision; the record keeps what GL gets.
    const double light[3] = {w.Rotation_Centre[0], w.Rotation_Centre[1], w.Rotation_Centre[2] + s};
    for (int k = 0; k < 3; ++k) w.Light_Position[k] = Single_Of_R8(light[k]);
    w.Light_Position[3] = 0.0;
    // Has to follow the loop that sets Rotation_Centre, as the new centre is what is passed. The
    // angle of 0.0 leaves the rotation part as it is.
    Mat_Rotation(3, w.Rotation_Centre, w.Rotation_Centre, 0.0, w.View_Matrix);
}

void View_Scene_Box_Projected(std::int32_t id) {
    if (!Scene_Window_Valid(id)) return;
    Box_Fill f(id, true);
    Scene_Select(f);
    double* b = f.box;
    // The substitute box has sides of 2, so with the centre at 0 the depth range below becomes -20
    // to 20.
    if (Scene_Box_Is_Empty(b))
        for (int k = 0; k < 6; ++k) b[k] = k % 2 == 0 ? -1.0 : 1.0;
    Window_View& w = MDI.MDI_Table(id);
    w.View_Box[0] = b[0];
    w.View_Box[1] = b[2];
    w.View_Box[2] = b[1];
    w.View_Box[3] = b[3];
    // The depth range is laid around the rotation centre; the z limits of the box count through
    // the largest side alone. Sides 4, 3, 2 and cz = -15 give a depth of 40 and a range from -55
    // to 40, since the upper limit is not allowed below the depth itself.
    const double depth = 10 * Largest_Side(b), cz = w.Rotation_Centre[2];
    w.View_Box[4] = cz - depth;
    w.View_Box[5] = std::max(cz + depth, depth);
}

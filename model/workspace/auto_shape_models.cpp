#include "model/workspace/auto_shape_models.h"

#include "base/message_box.h"
#include "base/vector.h"
#include "mesh/color_module.h"
#include "mesh/model_init.h"
#include "mesh/modl_generate.h"
#include "mesh/modl_record.h"
#include "mesh/modl_tools.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/auto_shape_checks.h"
#include "model/workspace/auto_shape_names.h"
#include "model/workspace/workspace_model_commands.h"
#include "platform/hooks.h"

#include <algorithm>

namespace {

constexpr std::int32_t SOURCE_RECTANGLE = 1;
constexpr std::int32_t SOURCE_HALF_DISC = 2;
constexpr std::int32_t SOURCE_ELLIPTIC = 3;
constexpr std::int32_t MODEL_ROW_KIND = 30;
constexpr int ERROR_BOX_STYLE = 8208; // task-modal, error icon

struct Point3 {
    double X, Y, R; // profile corner and its rounding radius
};

// What one call builds: the shape definition that the model keeps and its four profile corners.
struct Shape_Definition {
    std::int32_t Source = 0;
    double Size[4] = {};
    std::int32_t Mode = 0;
    std::int32_t Dimension = 0;
    double Sweep1 = 0, Sweep2 = 0;
    Point3 Corner[4] = {};
};

Shape_Definition Rectangle(double x1, double y1, double x2, double y2) {
    Shape_Definition d;
    d.Source = SOURCE_RECTANGLE;
    d.Size[0] = x1, d.Size[1] = y1, d.Size[2] = x2, d.Size[3] = y2;
    d.Corner[0] = {x1, y1, 0}, d.Corner[1] = {x2, y1, 0}, d.Corner[2] = {x2, y2, 0},
    d.Corner[3] = {x1, y2, 0};
    return d;
}

Shape_Definition Half_Disc(double r) {
    Shape_Definition d;
    d.Source = SOURCE_HALF_DISC;
    std::fill(d.Size, d.Size + 4, r);
    d.Corner[0] = {0, 0, 0}, d.Corner[1] = {r, 0, r}, d.Corner[2] = {r, 2 * r, r},
    d.Corner[3] = {0, 2 * r, 0};
    return d;
}

Shape_Definition Elliptic(double x1, double y1, double x2, double y2) {
    Shape_Definition d;
    d.Source = SOURCE_ELLIPTIC;
    d.Size[0] = x1, d.Size[1] = y1, d.Size[2] = x2, d.Size[3] = y2;
    d.Corner[0] = {0, 0, 0}, d.Corner[1] = {x1, 0, 0}, d.Corner[2] = {x1, y2, 0}, d.Corner[3] = {0, y2, 0};
    return d;
}

void With_Sweep(Shape_Definition& d, std::int32_t mode, std::int32_t dimension, double sweep1,
                double sweep2) {
    d.Mode = mode;
    d.Dimension = dimension;
    d.Sweep1 = sweep1;
    d.Sweep2 = sweep2;
}

void Copy3(const double* from, double* to) { std::copy(from, from + 3, to); }

// The work record is cleared however the call ends.
struct MODL_Scope {
    MODL_Scope() { MODL_Clear(MODL); }
    ~MODL_Scope() { MODL_Clear(MODL); }
    MODL_Scope(const MODL_Scope&) = delete;
    MODL_Scope& operator=(const MODL_Scope&) = delete;
};

// The header of the work record: the shape's definition, its frame and the settings. A new model takes
// the settings of a new body; a rebuilt one keeps the target's, its axis and its layer exponent.
void Write_Header(const Shape_Definition& d, const double* origin, const double* axis1, const double* axis2,
                  const Model* target) {
    MODL_Record& r = MODL;
    r.Kind = d.Source;
    r.Tag = d.Mode;
    r.Dim = d.Dimension;
    std::copy(d.Size, d.Size + 3, r.Local_A);
    r.Local_B[0] = d.Size[3];
    r.Local_B[1] = d.Sweep1;
    r.Local_B[2] = d.Sweep2;
    Copy3(origin, r.Local_O);
    Copy3(axis1, r.Local_U);
    Copy3(axis2, r.Local_V);
    if (target) {
        Copy3(target->Ref_P1, r.Ref_P1);
        Copy3(target->Ref_P2, r.Ref_P2);
        r.Model_Flag = target->Model_Flag;
        r.Layer_Exp = target->Layer_Exp;
        r.Grid_Mode = target->Grid_Mode;
        std::copy(target->Grid_Count, target->Grid_Count + 3, r.Grid_Count);
        std::copy(target->Flow_Count, target->Flow_Count + 3, r.Flow_Count);
        std::copy(target->Grid_Aux, target->Grid_Aux + 2, r.Grid_Aux);
        return;
    }
    const Model fresh;
    std::fill(r.Ref_P1, r.Ref_P1 + 3, 0.0);
    std::fill(r.Ref_P2, r.Ref_P2 + 3, 0.0);
    r.Model_Flag = 0;
    r.Layer_Exp = fresh.Layer_Exp;
    r.Grid_Mode = 1;
    std::fill(r.Grid_Count, r.Grid_Count + 3, 100);
    std::fill(r.Flow_Count, r.Flow_Count + 3, 20);
    std::copy(fresh.Grid_Aux, fresh.Grid_Aux + 2, r.Grid_Aux);
}

// The four corners with the integers 100, 1, 0, 100 each; no loop sets, no loop entries.
void Write_Points(const Shape_Definition& d) {
    Model_Line& line = MODL.Line;
    line.Line_Val.Alloc(3 * 4);
    line.Line_Idx.Alloc(4 * 4);
    for (int k = 0; k < 4; ++k) {
        line.Line_Val(3 * k + 1) = d.Corner[k].X;
        line.Line_Val(3 * k + 2) = d.Corner[k].Y;
        line.Line_Val(3 * k + 3) = d.Corner[k].R;
        const std::int32_t idx[4] = {100, 1, 0, 100};
        for (int j = 0; j < 4; ++j) line.Line_Idx(4 * k + j + 1) = idx[j];
    }
    line.nLine = line.kLine = 4;
    MODL.Line_Set.nSet = 0;
    MODL.Line_Point.nLinePt = 0;
}

// Generates and finishes the surface; false when the generator left no vertex or no triangle, or
// could not fill a face whole.
bool Make_Surface(const Shape_Definition& d, const double* origin, const double* axis1, const double* axis2) {
    const bool whole = MODL_Generate_Surface(d.Mode, d.Sweep1, d.Sweep2, origin, axis1, axis2);
    if (!whole || MODL.V3.nXYZ <= 0 || MODL.T3.nFace <= 0) return false;
    if (d.Dimension == 2) {
        MODL_Range(MODL);
        MODL_Volume(MODL);
    } else if (d.Dimension == 3) {
        int merge = 1;
        MODL_Compact(MODL, merge);
        MODL_Outline(MODL);
        MODL_Range(MODL);
        MODL_Volume(MODL);
    }
    return true;
}

void Tell_No_Surface() {
    static const char* const no_surface[5] = {AUTOSHAPE_NO_SURFACE, "该形状没有表面...!",
                                              "該形狀沒有表面...!", "形状に表面がありません...!",
                                              "형상에 표면이 없습니다...!"};
    MsgBox_Set_Text(MsgBox.Text, Language_Text(no_surface, Language_Index));
    MsgBox.Style = ERROR_BOX_STYLE;
    Show_Message_Box_UTF8(MsgBox);
}

bool Add_New(const Shape_Definition& d, const double* origin, const double* axis1, const double* axis2) {
    MODL_Scope scope;
    {
        Wait_Cursor_Scope wait;
        Write_Header(d, origin, axis1, axis2, nullptr);
        Write_Points(d);
        if (!Make_Surface(d, origin, axis1, axis2)) {
            Tell_No_Surface();
            return false;
        }
    }
    const std::int32_t n = std::max(WSP.nModel, 0) + 1;
    if (WSP_Model.Count() != n)
        WSP_Resize_Model(WSP_Model, n);
    else
        Model_Reset(WSP_Model(n));
    WSP.nModel = n;

    MODL_Record& r = MODL;
    r.Name.Clear();
    r.Name_Flag = 0;
    r.Display_Word = Model_Word(1, -1);
    r.Label_Word = 0;
    Import_Color_Bytes(n, r.Color);
    Model_Init(WSP_Model(n));
    MODL_Clear(MODL);

    // The row names the new body by its place in the body array.
    const std::int32_t row =
        WSP_Add_Item(MODEL_ROW_KIND, n,
                     AutoShape_Model_Name(d.Mode, AutoShape_Shape_Of(d.Source, d.Mode, d.Size[0]), d.Size[0]),
                     "Auto shape", "Model");
    Open_Dialog_Model_WSP(row - 1);
    return true;
}

bool Frame_Has_Axes(const double* u, const double* v) {
    double e1[3], e2[3], c[3];
    int ok1 = 0, ok2 = 0, ok3 = 0;
    Vec_Unit_R8(u, e1, ok1, 3);
    Vec_Unit_R8(v, e2, ok2, 3);
    Vec_Cross_R8(e1, e2, c, 3);
    double unit[3];
    Vec_Unit_R8(c, unit, ok3, 3);
    return ok1 == 1 && ok2 == 1 && ok3 == 1;
}

bool Rebuild(const Shape_Definition& d, double (&origin)[3], double (&axis1)[3], double (&axis2)[3],
             Model& target) {
    MODL_Scope scope;
    Wait_Cursor_Scope wait;
    // The model keeps its frame; the surface is generated in it, so a moved or turned model is rebuilt
    // where it lies. The profile the model keeps is then placed in the frame's plane.
    const double o[3] = {origin[0], origin[1], origin[2]};
    double u[3] = {axis1[0], axis1[1], axis1[2]};
    double v[3] = {axis2[0], axis2[1], axis2[2]};
    // A frame without two independent axes (a body that never had one) would fold the surface onto a
    // line or a point: such a body is rebuilt on the axes of the world at its origin.
    if (!Frame_Has_Axes(u, v)) {
        for (int i = 0; i < 3; ++i) {
            u[i] = i == 0 ? 1 : 0;
            v[i] = i == 1 ? 1 : 0;
        }
    }
    Write_Header(d, o, u, v, &target);
    Write_Points(d);
    for (int i = 0; i < 3; ++i) {
        origin[i] = 0;
        axis1[i] = i == 0 ? 1 : 0;
        axis2[i] = i == 1 ? 1 : 0;
    }
    if (!Make_Surface(d, o, u, v)) {
        Tell_No_Surface();
        return false;
    }
    AutoShape_Place_Profile(o, u, v);

    MODL_Record& r = MODL;
    r.Name = target.Name;
    r.Name_Flag = target.Name_Flag;
    r.Display_Word = target.Display_Word;
    r.Label_Word = target.Label_Word;
    std::copy(target.Color, target.Color + 4, r.Color);
    Model_Init(target);
    return true;
}

} // namespace

void AutoShape_Place_Profile(const double (&origin)[3], const double (&axis1)[3], const double (&axis2)[3]) {
    double e1[3], e2[3], e3[3], c[3];
    int ok = 0;
    Vec_Unit_R8(axis1, e1, ok, 3);
    Vec_Unit_R8(axis2, e2, ok, 3);
    Vec_Cross_R8(e1, e2, c, 3);
    Vec_Unit_R8(c, e3, ok, 3);
    Vec_Cross_R8(e2, e3, c, 3);
    Vec_Unit_R8(c, e1, ok, 3);
    Model_Line& line = MODL.Line;
    const int n = std::min(line.nLine, line.Line_Val.Count() / 3);
    for (int k = 0; k < n; ++k) {
        const double x = line.Line_Val(3 * k + 1), y = line.Line_Val(3 * k + 2);
        line.Line_Val(3 * k + 1) = origin[0] + x * e1[0] + y * e2[0];
        line.Line_Val(3 * k + 2) = origin[1] + x * e1[1] + y * e2[1];
    }
}

bool AutoShape_Add_WSP(const double& x1, const double& y1, const double& x2, const double& y2,
                       const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                       const double& sweep2, const double (&origin)[3], const double (&axis1)[3],
                       const double (&axis2)[3]) {
    Shape_Definition d = Rectangle(x1, y1, x2, y2);
    With_Sweep(d, mode, dimension, sweep1, sweep2);
    return Add_New(d, origin, axis1, axis2);
}

bool AutoShape_Add_WSP_1(const double& radius, const std::int32_t& mode, const std::int32_t& dimension,
                         const double& sweep1, const double& sweep2, const double (&origin)[3],
                         const double (&axis1)[3], const double (&axis2)[3]) {
    Shape_Definition d = Half_Disc(radius);
    With_Sweep(d, mode, dimension, sweep1, sweep2);
    return Add_New(d, origin, axis1, axis2);
}

bool AutoShape_Add_WSP_2(const double& x1, const double& y1, const double& x2, const double& y2,
                         const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                         const double& sweep2, const double (&origin)[3], const double (&axis1)[3],
                         const double (&axis2)[3]) {
    Shape_Definition d = Elliptic(x1, y1, x2, y2);
    With_Sweep(d, mode, dimension, sweep1, sweep2);
    return Add_New(d, origin, axis1, axis2);
}

bool AutoShape_Regenerate(const double& x1, const double& y1, const double& x2, const double& y2,
                          const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                          const double& sweep2, double (&origin)[3], double (&axis1)[3], double (&axis2)[3],
                          Model& target) {
    Shape_Definition d = Rectangle(x1, y1, x2, y2);
    With_Sweep(d, mode, dimension, sweep1, sweep2);
    return Rebuild(d, origin, axis1, axis2, target);
}

bool AutoShape_Regenerate_1(const double& radius, const std::int32_t& mode, const std::int32_t& dimension,
                            const double& sweep1, const double& sweep2, double (&origin)[3],
                            double (&axis1)[3], double (&axis2)[3], Model& target) {
    Shape_Definition d = Half_Disc(radius);
    With_Sweep(d, mode, dimension, sweep1, sweep2);
    return Rebuild(d, origin, axis1, axis2, target);
}

bool AutoShape_Regenerate_2(const double& x1, const double& y1, const double& x2, const double& y2,
                            const std::int32_t& mode, const std::int32_t& dimension, const double& sweep1,
                            const double& sweep2, double (&origin)[3], double (&axis1)[3], double (&axis2)[3],
                            Model& target) {
    Shape_Definition d = Elliptic(x1, y1, x2, y2);
    With_Sweep(d, mode, dimension, sweep1, sweep2);
    return Rebuild(d, origin, axis1, axis2, target);
}

#include "model/assembly/pm2d_after_open.h"

#include "base/angle.h"
#include "base/message_box.h"
#include "base/vector.h"
#include "mesh/color_module.h"
#include "mesh/model_init.h"
#include "mesh/modl_generate.h"
#include "mesh/modl_record.h"
#include "mesh/modl_tools.h"
#include "model/assembly/after_open_2d.h"
#include "model/conditions/die_conditions_to_project.h"
#include "model/conditions/material_range.h"
#include "model/dxf/profile_transfer.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double RADIUS_MIN = 2.0e-4;

double Get(const Array_R8& a, int j) { return j >= 1 && j <= a.Count() ? a(a.Lower() + j - 1) : 0.0; }
std::int32_t Get(const Array_I4& a, int j) { return j >= 1 && j <= a.Count() ? a(a.Lower() + j - 1) : 0; }

// Corner radii of a closed point list: tiny radii and radii on nearly straight corners become 0.
void Clean_Radii(Array_R8& xyz, std::int32_t count) {
    const int n = std::max(0, std::min(count, xyz.Count() / 3));
    for (int k = 1; k <= n; ++k) {
        double& r = xyz(xyz.Lower() + 3 * k - 1);
        if (r < RADIUS_MIN) r = 0;
        const int kp = k == 1 ? n : k - 1;
        const int kn = k == n ? 1 : k + 1;
        const double p[2] = {Get(xyz, 3 * kp - 2), Get(xyz, 3 * kp - 1)};
        const double q[2] = {Get(xyz, 3 * k - 2), Get(xyz, 3 * k - 1)};
        const double s[2] = {Get(xyz, 3 * kn - 2), Get(xyz, 3 * kn - 1)};
        double angle = 0;
        Vertex_Angle(0, p, q, s, angle);
        if (std::fabs(angle - PI_R8) * r < RADIUS_MIN) r = 0;
    }
}

// Per language (English, simplified Chinese, traditional Chinese, Japanese, Korean); %1 the body.
const char* const OUTLINE_CROSSES[5] = {
    "The outline of \"%1\" crosses or touches itself: it has no inside to fill, so the body is shown "
    "without a surface. Correct its outline.",
    "“%1”的轮廓自身相交或相接：无法填充内部，该物体将不显示面。请修改其轮廓。",
    "「%1」的輪廓自身相交或相接：無法填充內部，該物體將不顯示面。請修改其輪廓。",
    "「%"
    "1」の輪郭が自身と交差または接しています。内側を塗りつぶせないため、面なしで表示します。輪郭を修正してく"
    "ださい。",
    "\"%1\"의 윤곽이 자기 자신과 교차하거나 맞닿아 있습니다. 내부를 채울 수 없어 면 없이 표시합니다. 윤곽을 "
    "수정하십시오.",
};

int Pm2d_After_Open_Die_Count() { return std::min(std::abs(PM2D.SIF.nDie), PM2D.SIF.Die_Data.Count()); }
constexpr double PM2D_PRISM_DEPTH = 3.0;

const PM2D_Die& Pm2d_After_Open_Die_At(int d) { return PM2D.SIF.Die_Data(PM2D.SIF.Die_Data.Lower() + d - 1); }

// Generates the surface of the corner polygon in MODL and hands it with its name and the colour of
// running number `number` to `body`.
void Body_From_Polygon(Model& body, const std::vector<double>& corners,
                       const std::vector<std::int32_t>& flags, const Fixed_Text<80>& name,
                       std::uint8_t name_set, int number) {
    const int n = static_cast<int>(corners.size() / 3);
    MODL.Line.nLine = n;
    MODL.Line.Line_Val.Resize(3 * n);
    MODL.Line.Line_Idx.Resize(4 * n);
    for (int j = 1; j <= 3 * n; ++j) MODL.Line.Line_Val(j) = corners[static_cast<std::size_t>(j - 1)];
    for (int j = 1; j <= 4 * n; ++j)
        MODL.Line.Line_Idx(j) =
            static_cast<std::size_t>(j - 1) < flags.size() ? flags[static_cast<std::size_t>(j - 1)] : 0;
    const double origin[3] = {0, 0, 0};
    const double axis_x[3] = {1, 0, 0};
    const double axis_y[3] = {0, 1, 0};
    // A prism three units deep from z = 0: the volume counts only its caps (the side faces are
    // not in use), the cap at z = 0 adds nothing and the cap at z = 3 adds 3 x area / 3, so the
    // body's volume is the area of its profile, as every 2-D body carries it.
    const bool whole = MODL_Generate_Surface(2, PM2D_PRISM_DEPTH, 0.0, origin, axis_x, axis_y);
    if (!whole) {
        // An outline that crosses itself has no inside to fill: the body is shown without a surface.
        Hook_Message_Box(Text_Fill(OUTLINE_CROSSES[Language_Column(Language_Index)], {name.View()}),
                         MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        MODL_Clear(MODL);
    } else if (MODL.T3.nFace > 0) {
        MODL_Range(MODL);
        MODL_Volume(MODL);
    } else {
        MODL_Clear(MODL);
    }
    // Every 2-D body is generated from its control polygon (mode 2); the shape label reads it.
    MODL.Tag = 2;
    MODL.Name = name;
    MODL.Name_Flag = name_set;
    MODL.Display_Word = Model_Word(1, -1);
    MODL.Label_Word = 0;
    Import_Color_Bytes(number, MODL.Color);
    Model_Init(body);
}

std::vector<double> Points(const Array_R8& xyz, std::int32_t count) {
    const int n = std::max(0, std::min(count, xyz.Count() / 3));
    std::vector<double> v;
    for (int j = 1; j <= 3 * n; ++j) v.push_back(Get(xyz, j));
    return v;
}

std::vector<std::int32_t> Flags(const Array_I4& f, std::int32_t count) {
    std::vector<std::int32_t> v;
    for (int j = 1; j <= 4 * std::max(count, 0); ++j) v.push_back(Get(f, j));
    return v;
}

void Workpiece_Body(Model& body, const PM2D_Workpiece& w, int number) {
    MODL_Clear(MODL);
    MODL.Kind = w.Kind;
    MODL.Dim = 3;
    for (int k = 0; k < 3; ++k) MODL.Local_A[k] = w.Dim[k];
    MODL.Local_B[0] = w.Dim[3];
    MODL.Grid_Count[0] = w.Ctrl_I[0];
    MODL.Grid_Count[1] = w.Ctrl_I[1];
    MODL.Flow_Count[0] = w.Ctrl_I[2];
    MODL.Flow_Count[1] = w.Ctrl_I[3];
    std::vector<double> c;
    std::vector<std::int32_t> f;
    const double d = w.Dim0;
    switch (w.Kind) {
    case 1:
        c = {w.Dim[0], w.Dim[1], 0, w.Dim[2], w.Dim[1], 0, w.Dim[2], w.Dim[3], 0, w.Dim[0], w.Dim[3], 0};
        break;
    case 2:
        c = {0, 0, 0, d, 0, d, d, 2 * d, d, 0, 2 * d, 0};
        break;
    case 3:
        c = {-d, 0, d, d, 0, d, d, 2 * d, d, -d, 2 * d, d};
        break;
    case 4:
    case 5: {
        const int n = std::max(0, std::min(w.nPoint, w.Point_XYZ.Count() / 3));
        c = Points(w.Point_XYZ, n);
        f = Flags(w.Point_Flag, n);
        break;
    }
    default:
        break;
    }
    Body_From_Polygon(body, c, f, w.Name, w.Name_Set, number);
}

void Die_Body(Model& body, const PM2D_Die& die, int number) {
    MODL_Clear(MODL);
    MODL.Kind = 4;
    MODL.Dim = 3;
    MODL.Grid_Aux[0] = die.Model_Option1;
    MODL.Grid_Aux[1] = die.Model_Option2;
    const int n = PM2D_Die_Model_Points(die);
    Body_From_Polygon(body, Points(die.Model_XYZ, n), Flags(die.Model_Flag, n), die.Name, die.Name_Set,
                      number);
}

// The die type of a 2-D die record by its die-type code (the codes the 2-D save writes): -1 -> 1 and
// 16 -> 2 or 3 with the spring values (16 with a table when its second value is negative), 3 -> 4
// with the force limit held in Friction[4], -2 -> 5, 2 -> 6, 17 -> 7 or 8 with the binder values
// and table.
bool Die_Type_2D(const PM2D_Die& d, TypeDIES& t) {
    switch (d.Die_Kind) {
    case -1:
        t.TypeDIESModel = 1;
        for (int k = 0; k < 5; ++k) t.SpringData[k] = d.Type16[k];
        return true;
    case 16:
        for (int k = 0; k < 5; ++k) t.SpringData[k] = d.Type16[k];
        if (d.Type16[1] < 0) {
            t.TypeDIESModel = d.Type16_N == 1 ? 2 : 3;
            PRJ_Die_Type_Table(d, t);
        } else {
            t.TypeDIESModel = 2;
        }
        return true;
    case 3:
        t.TypeDIESModel = 4;
        t.SpringData[1] = d.Friction[4];
        return true;
    case -2:
        t.TypeDIESModel = 5;
        return true;
    case 2:
        t.TypeDIESModel = 6;
        return true;
    case 17:
        t.TypeDIESModel = d.Type17_N2 == 2 ? 8 : 7;
        for (int k = 0; k < 10; ++k) t.ContactData[k] = d.Type17[k];
        PRJ_Die_Type_Table(d, t);
        return true;
    default:
        return false;
    }
}

} // namespace

void PM2D_To_Project() {
    const PM2D_SIF& sif = PM2D.SIF;
    // A workpiece or die record of a group that held no model (shape kind 0, no model points) gives
    // no model.
    const int records = std::max(0, std::min(sif.nWorkpiece, sif.Workpiece_Data.Count()));
    auto workpiece = [&](int k) -> const PM2D_Workpiece& {
        return sif.Workpiece_Data(sif.Workpiece_Data.Lower() + k - 1);
    };
    int n_wp = 0;
    for (int k = 1; k <= records; ++k) n_wp += workpiece(k).Kind != 0 ? 1 : 0;
    PRJ_Resize_WPCS(PRJ_WPCS, n_wp);
    for (int k = 1, v = 0; k <= records; ++k)
        if (workpiece(k).Kind != 0) ++v, Workpiece_Body(PRJ_WPCS(v), workpiece(k), v);

    const int n_die = Pm2d_After_Open_Die_Count();
    int n_upper = 0;
    int n_lower = 0;
    PRJ_Count_Die_Models(sif.Die_Data, n_die, n_upper, n_lower);
    PRJ_Resize_UDIE(PRJ_UDIE, n_upper);
    PRJ_Resize_LDIE(PRJ_LDIE, n_lower);
    int iu = 0;
    int il = 0;
    for (int k = 1; k <= n_die; ++k) {
        const PM2D_Die& d = Pm2d_After_Open_Die_At(k);
        if (!PRJ_Die_Has_Model(d)) continue;
        if (d.Side == 1) {
            ++iu;
            Die_Body(PRJ_UDIE(iu), d, n_wp + iu);
        } else {
            ++il;
            Die_Body(PRJ_LDIE(il), d, n_wp + n_upper + il);
        }
    }

    PRJ_Die_Source<PM2D_Die> conditions;
    conditions.Dies = &sif.Die_Data;
    conditions.nDie = sif.nDie;
    conditions.Unit = static_cast<std::uint8_t>(PM2D.SCF.Unit);
    conditions.nStage = PM2D.SCF.nStage;
    conditions.Coupled = PRJ_Scratch.Info.Problem > 1;
    conditions.Die_Type = Die_Type_2D;
    PRJ_Die_Conditions_To_Project(conditions);

    MODL_Clear(MODL);
    PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
    PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
    PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
}

void PM2D_Corner_Angles() {
    PM2D_SIF& sif = PM2D.SIF;
    for (int k = 1; k <= Pm2d_After_Open_Die_Count(); ++k) {
        PM2D_Die& d = sif.Die_Data(sif.Die_Data.Lower() + k - 1);
        Clean_Radii(d.Outline_XYZ, d.nOutline_ID);
        Clean_Radii(d.Model_XYZ, d.nModel_Node);
    }

    PM2D_To_Project();
    PRJ_Info_After_Open_2D();
}

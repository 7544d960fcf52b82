#include "model/pm2d_after_open.h"

#include "base/angle.h"
#include "base/vector.h"
#include "mesh/color_module.h"
#include "mesh/model_init.h"
#include "mesh/modl_generate.h"
#include "mesh/modl_record.h"
#include "mesh/modl_tools.h"
#include "model/after_open_2d.h"
#include "model/material_range.h"
#include "model/process_settings.h"
#include "model/profile_transfer.h"
#include "model/project_record.h"
#include "model/project_scratch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr double RADIUS_MIN = 2.0e-4;
constexpr int PRESS_ROWS_MAX = PRESS_TABLE_SIZE / 5;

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

int Die_Count() { return std::min(std::abs(PM2D.SIF.nDie), PM2D.SIF.Die_Data.Count()); }
constexpr double PM2D_PRISM_DEPTH = 3.0;

const PM2D_Die& Die_At(int d) { return PM2D.SIF.Die_Data(PM2D.SIF.Die_Data.Lower() + d - 1); }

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
    MODL_Generate_Surface(2, PM2D_PRISM_DEPTH, 0.0, origin, axis_x, axis_y);
    if (MODL.T3.nFace > 0) {
        MODL_Range(MODL);
        MODL_Volume(MODL);
    } else {
        MODL_Clear(MODL);
    }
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
    const int n = std::max(0, std::min(die.nModel_Node, die.Model_XYZ.Count() / 3));
    Body_From_Polygon(body, Points(die.Model_XYZ, n), Flags(die.Model_Flag, n), die.Name, die.Name_Set,
                      number);
}

void Table_From(std::int32_t rows, const Array_R8& x, const Array_R8& y, std::int32_t& n, double* tx,
                double* ty) {
    n = std::clamp(std::min({rows, x.Count(), y.Count()}), 0, MATERIAL_POINTS_MAX);
    for (int k = 1; k <= n; ++k) {
        tx[k - 1] = Get(x, k);
        ty[k - 1] = Get(y, k);
    }
}

void Die_Materials(std::int32_t unit) {
    const int n = Die_Count();
    const std::int32_t m0 = std::min(PRJ.nMaterial, PRJ.Material.Count());
    PRJ_Resize_Material(PRJ.Material, m0 + n);
    for (int k = 1; k <= n; ++k) {
        const PM2D_Die& d = Die_At(k);
        Material& m = PRJ_Scratch.Material;
        Material_Clear(m);
        m.Name = d.Material_Name;
        m.FromLibrary = d.Material_Name_Set;
        m.PlasticityModel = 1;
        m.Unit = static_cast<std::uint8_t>(unit);
        m.YoungsModulus = d.Material[1];
        m.PoissonsRatio = d.Material[2];
        m.ThermalExpansion = d.Material[3];
        Table_From(d.nMat_Row1, d.Mat1_X, d.Mat1_Y, m.nConductivity, m.ConductivityTemp, m.Conductivity);
        Table_From(d.nMat_Row2, d.Mat2_X, d.Mat2_Y, m.nCapacity, m.CapacityTemp, m.Capacity);
        m.TableExtentAuto = 1;
        Material_Axis_Range(m);
        Material_Copy(m, PRJ.Material(m0 + k));
    }
}

void Die_Press(const PM2D_Die& d, Press& p) {
    Press_Clear(p);
    p.Name = d.Press_Name;
    p.FromLibrary = d.Press_Name_Set;
    p.PressModel = static_cast<std::int8_t>(d.Press_Kind);
    int rows = 0;
    auto column = [&](int c, int k) { return Get(d.Press_Col[c], k); };
    switch (d.Press_Kind) {
    case 1:
    case 2:
    case 102:
    case -2:
        rows =
            d.Press_Kind == -2 ? (d.nPress_Row == 0 ? 1 : std::abs(d.nPress_Row)) : std::max(d.nPress_Row, 1);
        rows = std::min(rows, PRESS_ROWS_MAX);
        for (int k = 1; k <= rows; ++k)
            for (int c = 0; c < 5; ++c)
                p.PressTable[5 * (k - 1) + c] = c == 1 ? column(c, k) * 60.0 / 360.0 : column(c, k);
        if (d.Press_Kind == 102) {
            p.StrokeDistance = d.Press_D_Value;
            p.StrokeDirection = d.Press_D_Index;
            p.Stroke_Nodes[0] = d.Press_D_First;
            for (int k = 0; k < 3; ++k) p.Stroke_Nodes[k + 1] = d.Press_D_Int[k];
        }
        break;
    case 3:
        rows = 1;
        for (int k = 0; k < 3; ++k) p.PressTable[k] = d.Press_A[k];
        for (int k = 0; k < 5; ++k) p.PressTable[3 + k] = d.Press_B[k];
        p.Hammer_I1 = d.Press_N1;
        p.Hammer_I2 = d.Press_N2;
        break;
    case 4:
        rows = 1;
        for (int k = 0; k < 6; ++k) p.PressTable[k] = d.Press_C[k];
        break;
    default:
        rows = std::min(std::abs(d.nPress_Row), PRESS_ROWS_MAX);
        break;
    }
    p.nRow = rows;
}

// The die type of a die, when its kind carries one.
bool Die_Type(const PM2D_Die& d, TypeDIES& t) {
    TypeDIES_Clear(t);
    t.Name = d.Type_Name;
    t.FromLibrary = d.Type_Name_Set;
    auto table = [&]() {
        t.nRow =
            std::clamp(std::min({d.nType_Row, d.Type_X.Count(), d.Type_Y.Count()}), 0, TYPEDIES_ROWS_MAX);
        for (int k = 1; k <= t.nRow; ++k) {
            t.ForceTable[k - 1][0] = Get(d.Type_X, k);
            t.ForceTable[k - 1][1] = Get(d.Type_Y, k);
        }
    };
    switch (d.Die_Kind) {
    case -1:
        t.TypeDIESModel = 1;
        for (int k = 0; k < 5; ++k) t.SpringData[k] = d.Type16[k];
        return true;
    case 16:
        for (int k = 0; k < 5; ++k) t.SpringData[k] = d.Type16[k];
        if (d.Type16[1] < 0) {
            t.TypeDIESModel = d.Type16_N == 1 ? 2 : 3;
            table();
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
        table();
        return true;
    default:
        return false;
    }
}

void Die_Types(std::int32_t n_stage) {
    const int n = Die_Count();
    std::vector<int> order;
    for (int s = 1; s <= n_stage; ++s) {
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 1; k <= n; ++k) {
                const PM2D_Die& d = Die_At(k);
                if (d.Stage_No == s && (d.Side == 1) == (pass == 0)) order.push_back(k);
            }
    }
    std::vector<TypeDIES> types;
    TypeDIES t;
    for (int k : order)
        if (Die_Type(Die_At(k), t)) types.push_back(t);
    PRJ_Resize_TypeDIES(PRJ.TypeDIES, static_cast<std::int32_t>(types.size()));
    for (std::size_t i = 0; i < types.size(); ++i)
        TypeDIES_Record_Copy(types[i], PRJ.TypeDIES(static_cast<int>(i) + 1));
}

} // namespace

void PM2D_To_Project() {
    const PM2D_SIF& sif = PM2D.SIF;
    const int n_wp = std::max(0, std::min(sif.nWorkpiece, sif.Workpiece_Data.Count()));
    PRJ_Resize_WPCS(PRJ_WPCS, n_wp);
    for (int v = 1; v <= n_wp; ++v)
        Workpiece_Body(PRJ_WPCS(v), sif.Workpiece_Data(sif.Workpiece_Data.Lower() + v - 1), v);

    const int n_die = Die_Count();
    int n_upper = 0;
    for (int k = 1; k <= n_die; ++k) n_upper += Die_At(k).Side == 1 ? 1 : 0;
    PRJ_Resize_UDIE(PRJ_UDIE, n_upper);
    PRJ_Resize_LDIE(PRJ_LDIE, n_die - n_upper);
    int iu = 0;
    int il = 0;
    for (int k = 1; k <= n_die; ++k) {
        const PM2D_Die& d = Die_At(k);
        if (d.Side == 1) {
            ++iu;
            Die_Body(PRJ_UDIE(iu), d, n_wp + iu);
        } else {
            ++il;
            Die_Body(PRJ_LDIE(il), d, n_wp + n_upper + il);
        }
    }

    const std::int32_t problem = PRJ_Scratch.Info.Problem;
    if (problem > 1) Die_Materials(PM2D.SCF.Unit);

    PRJ_Resize_Press(PRJ.Press, n_die);
    PRJ_Resize_Friction(PRJ.Friction, n_die);
    for (int k = 1; k <= n_die; ++k) {
        const PM2D_Die& d = Die_At(k);
        Press p;
        Die_Press(d, p);
        Press_Record_Copy(p, PRJ.Press(k));
        Friction& f = PRJ_Scratch.Friction;
        f.Name = d.Friction_Name;
        f.FromLibrary = d.Friction_Name_Set;
        f.FrictionModel = static_cast<std::int8_t>(d.Friction_Set & 0xFF);
        f.TouchLimit = d.Friction[0];
        f.Coulomb = d.Friction[1];
        f.ShearFactor = d.Friction[2];
        Friction_Record_Copy(f, PRJ.Friction(k));
    }
    Die_Types(PM2D.SCF.nStage);

    if (problem > 1) {
        PRJ_Resize_HeatDIES(PRJ.HeatDIES, n_die);
        for (int k = 1; k <= n_die; ++k) {
            const PM2D_Die& d = Die_At(k);
            HeatDIES h;
            HeatDIES_Clear(h);
            h.Name = d.Heat_Name;
            h.FromLibrary = d.Heat_Name_Set;
            h.InitialTemp = d.Material[0];
            h.ContactCoefficient = d.Heat_Value;
            HeatDIES_Record_Copy(h, PRJ.HeatDIES(k));
        }
    } else {
        PRJ_Free_HeatDIES(PRJ.HeatDIES);
    }

    MODL_Clear(MODL);
    PRJ_To_PRE_WPCS(1, PRJ.nWPCS);
    PRJ_To_PRE_UDIE(1, PRJ.nUDIE);
    PRJ_To_PRE_LDIE(1, PRJ.nLDIE);
}

void PM2D_Corner_Angles() {
    PM2D_SIF& sif = PM2D.SIF;
    for (int k = 1; k <= Die_Count(); ++k) {
        PM2D_Die& d = sif.Die_Data(sif.Die_Data.Lower() + k - 1);
        Clean_Radii(d.Outline_XYZ, d.nOutline_ID);
        Clean_Radii(d.Model_XYZ, d.nModel_Node);
    }

    PM2D_To_Project();
    PRJ_Info_After_Open_2D();
}

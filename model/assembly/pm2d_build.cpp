/*
 * Builds the working list of workpieces and dies from the project tree in two walks: the first
 * counts the groups so that the lists can be sized, the second goes through the same items and
 * copies the records they name into the current workpiece or die. Both walks must accept the same
 * groups, because the running counters serve as list positions. Die outlines pass through the
 * shared record MODL and AutoGrid counts through AutoGrid_Settings, so their results are picked up
 * right after each call. Defaults, stroke points, slave links and element counts follow the second
 * walk, since they need the complete lists.
 */
#include "model/assembly/pm2d_build.h"

#include "base/vector.h"
#include "mesh/modl_record.h"
#include "model/assembly/auto_grid_settings.h"
#include "model/assembly/pm2d_outline.h"
#include "model/assembly/stroke_check.h"
#include "model/assembly/stroke_remap.h"
#include "model/bodies/auto_grid.h"
#include "model/conditions/die_press_fill.h"
#include "model/conditions/pre_save_update.h"
#include "model/records/process_settings.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/tree/stage_die_count.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Gives 0 for a stage that names nothing, which callers take as "no element count". A negative
// stage number or a negative stored count is read by its magnitude, so stage -2 gives the count of
// stage 2.
std::int32_t Stage_Elements(std::int32_t stage) {
    const Array_I4& n = PM2D.SCF.Stage_Int_1;
    const std::int32_t s = stage < 0 ? -stage : stage;
    if (s < 1 || s > std::min(PM2D.SCF.nStage, n.Count())) return 0;
    const std::int32_t v = n(n.Lower() + s - 1);
    // The magnitude of INT32_MIN does not fit in 32 bits and std::abs would overflow, so it
    // becomes the largest count instead.
    return v == INT32_MIN ? INT32_MAX : std::abs(v);
}

// A point takes three values, so the announced count is cut to what the list holds: nLine 5 with
// 12 values gives 4 points.
int Model_Points(const Model& m) { return std::max(0, std::min(m.Line.nLine, m.Line.Line_Val.Count() / 3)); }

// The point count must come from Model_Points, because the coordinates are read without a further
// bound. Flags have their own bound, four per point.
void Copy_Points(const Model& m, int n, Array_R8& xyz, Array_I4& flag) {
    xyz.Resize(3 * n);
    flag.Resize(4 * n);
    const Array_R8& v = m.Line.Line_Val;
    const Array_I4& f = m.Line.Line_Idx;
    for (int j = 1; j <= 3 * n; ++j) xyz(xyz.Lower() + j - 1) = v(v.Lower() + j - 1);
    // A short flag list is filled up with 0: 4 points need 16 flags, and if the model holds 10,
    // flags 11 to 16 become 0.
    const int n_flag = std::min(4 * n, f.Count());
    for (int j = 1; j <= 4 * n; ++j) flag(flag.Lower() + j - 1) = j <= n_flag ? f(f.Lower() + j - 1) : 0;
}

// Dimensions 1 to 3 lie in Local_A and the fourth in Local_B[0], the same split that
// Workpiece_Body uses when a file is opened.
double Model_Dim(const Model& m, int k) { return k <= 3 ? m.Local_A[k - 1] : m.Local_B[0]; }

// The kind must be settled before the switch, as it decides whether dimensions or points are
// stored. The ordinal must be that of the model passed in, because the AutoGrid counts are read
// back through it.
void Workpiece_From_Model(PM2D_Workpiece& w, const Model& m, std::int32_t ordinal) {
    PM2D_SIF& sif = PM2D.SIF;
    w.Name = m.Name;
    w.Name_Set = m.Name_Flag;
    w.Kind = m.Kind;
    const int n = Model_Points(m);
    if (n == 4 && w.Kind < 4) {
        // The tolerance is a hundred-thousandth of the model's extent: a range of 0 to 200 gives
        // 0.002. Offset 9 is the x of the fourth point. A four-point shape whose first and fourth
        // points do not both lie at x = 0, say at x = 50, becomes kind 4 and keeps its points.
        const double t = (m.Range[1] - m.Range[0]) * 1.0e-5;
        const double x1 = m.Line.Line_Val(m.Line.Line_Val.Lower());
        const double x4 = m.Line.Line_Val(m.Line.Line_Val.Lower() + 9);
        if (std::fabs(x1 - x4) > t || std::fabs(x1) > t) w.Kind = 4;
    }
    // A header that announces one workpiece names its shape kind, the kind the shape lines are
    // written and read by: the kind after the four-point rule.
    if (sif.Workpiece_Kind <= 10000) sif.Workpiece_Kind = w.Kind;
    // A profile that runs clockwise has a negative signed area; its size is what counts.
    const double area = std::fabs(m.Volume);
    // Another kind stores no shape and leaves Area at the 0 set when the group was met, so it adds
    // nothing to the total that the die element counts are shared out by.
    switch (w.Kind) {
    case 1:
        for (int k = 1; k <= 4; ++k) w.Dim[k - 1] = Model_Dim(m, k);
        w.Area = area;
        break;
    case 2:
    case 3:
        w.Dim0 = Model_Dim(m, 1);
        w.Area = area;
        break;
    case 4:
    case 5:
        w.nPoint = n;
        Copy_Points(m, n, w.Point_XYZ, w.Point_Flag);
        w.Area = area;
        break;
    default:
        break;
    }
    // This may change the counts in the model itself, so it has to run before they are copied into
    // the workpiece below.
    PM2D_Auto_Grid(ordinal);
    Model& mm = PRJ_WPCS(ordinal);
    for (int k = 1; k <= 4; ++k) w.Ctrl_I[k - 1] = Model_AutoGrid(mm, k);
}

void Die_From_Model(PM2D_Die& die, const Model& m, std::int32_t number, std::int32_t stage,
                    std::int32_t side) {
    die.Index = number;
    die.Stage_No = stage;
    die.Side = side;
    // Kind 1 stands until a die-type item of the same group replaces it through Type_Into_Die.
    die.Die_Kind = 1;
    die.Name = m.Name;
    die.Name_Set = m.Name_Flag;

    // The outline is left in MODL.Line, which the next die overwrites, so it is copied into the
    // die at once.
    PM2D_Die_Outline(m, Stage_Elements(stage));
    const int n_out = std::max(0, std::min(MODL.Line.nLine, MODL.Line.Line_Val.Count() / 3));
    die.nOutline = die.nOutline_ID = n_out;
    die.Outline_ID.Resize(n_out);
    die.Outline_XYZ.Resize(3 * n_out);
    // Outline points are numbered 1 to n_out in list order.
    for (int k = 1; k <= n_out; ++k) die.Outline_ID(die.Outline_ID.Lower() + k - 1) = k;
    for (int j = 1; j <= 3 * n_out; ++j)
        die.Outline_XYZ(die.Outline_XYZ.Lower() + j - 1) =
            MODL.Line.Line_Val(MODL.Line.Line_Val.Lower() + j - 1);

    // The die also keeps the model's own points beside the outline. Slave links refer to these
    // numbers until they are renumbered onto the outline.
    const int n = Model_Points(m);
    die.nModel_Node = n;
    die.Model_Option1 = m.Grid_Aux[0];
    die.Model_Option2 = m.Grid_Aux[1];
    die.Model_Area = std::fabs(m.Volume);
    Copy_Points(m, n, die.Model_XYZ, die.Model_Flag);
}

void Two_Column_Table(std::int32_t rows, const double* x, const double* y, std::int32_t& n, Array_R8& cx,
                      Array_R8& cy) {
    // A negative row count gives an empty table and a too large one is cut to the capacity of the
    // material record, so x and y must hold MATERIAL_POINTS_MAX values.
    n = std::clamp(rows, 0, MATERIAL_POINTS_MAX);
    cx.Resize(n);
    cy.Resize(n);
    for (int k = 1; k <= n; ++k) {
        cx(cx.Lower() + k - 1) = x[k - 1];
        cy(cy.Lower() + k - 1) = y[k - 1];
    }
}

// The inverse of Die_Type_2D, which turns these codes back into die types 1 to 8 on opening; a
// change to one side needs the matching change on the other.
void Type_Into_Die(PM2D_Die& die, const TypeDIES& t) {
    const int code = t.TypeDIESModel;
    double v = t.SpringData[1];
    die.Type16_N = 0;
    switch (code) {
    case 1:
        die.Die_Kind = -1;
        break;
    case 2:
    case 3:
        die.Die_Kind = 16;
        die.Type16_N = code == 2 ? 1 : 2;
        // The negative sign marks a die type with a table, and the size is kept at 1 or more so
        // that the sign survives a zero: 0 and 0.5 become -1, 250 becomes -250. Type16_N then
        // tells type 2 from type 3.
        v = -std::max(std::fabs(v), 1.0);
        break;
    case 4:
        die.Die_Kind = 3;
        // The value travels in the friction array, where Die_Type_2D looks for it.
        die.Friction[4] = v;
        break;
    case 5:
        die.Die_Kind = -2;
        break;
    case 6:
        die.Die_Kind = 2;
        break;
    case 7:
    case 8:
        die.Die_Kind = 17;
        for (int k = 0; k < 10; ++k) die.Type17[k] = t.ContactData[k];
        die.Type17_N1 = 0;
        // This number alone separates types 7 and 8, which share die kind 17.
        die.Type17_N2 = code == 7 ? 1 : 2;
        break;
    default:
        die.Die_Kind = code;
        break;
    }
    die.Type_Name = t.Name;
    die.Type_Name_Set = t.FromLibrary;
    for (int k = 0; k < 5; ++k) die.Type16[k] = t.SpringData[k];
    // Must follow the loop, which has just copied the unchanged spring value into this place.
    die.Type16[1] = v;
    die.nType_Row = std::clamp(t.nRow, 0, TYPEDIES_ROWS_MAX);
    die.Type_X.Resize(die.nType_Row);
    die.Type_Y.Resize(die.nType_Row);
    for (int k = 1; k <= die.nType_Row; ++k) {
        die.Type_X(die.Type_X.Lower() + k - 1) = t.ForceTable[k - 1][0];
        die.Type_Y(die.Type_Y.Lower() + k - 1) = t.ForceTable[k - 1][1];
    }
}

// Record ordinals start at 1 and 0 names nothing. The announced count and the real list length
// both bound them.
template <class T> bool Names(const Typed_Array<T>& a, std::int32_t count, std::int32_t o) {
    return o >= 1 && o <= std::min<std::int32_t>(count, a.Count());
}

} // namespace

// Adds to the counters it is given, so the caller sets them to 0 first. The group conditions must
// stay equal to those of PM2D_Fill_From_Tree, or the lists get the wrong size.
void PM2D_Count_Tree(std::int32_t entry, std::int32_t& n_workpiece, std::int32_t& n_die, std::int32_t& stage,
                     std::int32_t& dies_in_stage) {
    PRJ_Tree_Walk_Below(PRJ.Tree_Item, entry, [&](std::int32_t, std::int32_t kind, std::int32_t) {
        if (kind == 2) {
            ++stage;
            dies_in_stage = 0;
        } else if ((kind == 10 || kind == 11) && stage == 1) {
            ++n_workpiece;
        } else if (kind >= 12 && kind <= 15) {
            ++n_die;
            ++dies_in_stage;
        }
    });
}

void PM2D_Fill_From_Tree(std::int32_t entry, std::int32_t& n_workpiece, std::int32_t& n_die,
                         std::int32_t& stage, std::int32_t& side) {
    PM2D_SIF& sif = PM2D.SIF;
    // The current workpiece and die, or null while the counters name none of the list or the item
    // `e` is none of the current group's own children.
    PRJ_Tree_Groups groups(PRJ.Tree_Item, entry);
    auto workpiece = [&](std::int32_t e) -> PM2D_Workpiece* {
        if (n_workpiece < 1 || n_workpiece > sif.Workpiece_Data.Count()) return nullptr;
        if (e != groups.Workpiece && !groups.In_Workpiece(e)) return nullptr;
        return &sif.Workpiece_Data(sif.Workpiece_Data.Lower() + n_workpiece - 1);
    };
    auto die = [&](std::int32_t e) -> PM2D_Die* {
        if (n_die < 1 || n_die > sif.Die_Data.Count()) return nullptr;
        if (e != groups.Die && !groups.In_Die(e)) return nullptr;
        return &sif.Die_Data(sif.Die_Data.Lower() + n_die - 1);
    };

    PRJ_Tree_Walk_Below(PRJ.Tree_Item, entry, [&](std::int32_t e, std::int32_t kind, std::int32_t o) {
        // Has to come first: the two lookups above compare the item with the current group, and a
        // group item must already be registered when it asks for its own entry.
        groups.Meet(e, kind);
        if (kind == 2) {
            ++stage;
            side = 0;
        } else if (kind == 10 || kind == 11) {
            // Groups of later stages do not advance the counter, which stays on the last workpiece
            // of stage 1. The model branch below therefore tests the stage again, or a later group
            // would overwrite that workpiece.
            if (stage != 1) return;
            ++n_workpiece;
            if (PM2D_Workpiece* w = workpiece(e)) {
                w->Name_Set = 0;
                w->nPoint = 0;
                w->Point_Param1 = 100;
                w->Point_Param2 = 1000;
                w->Area = 0.0;
            }
        } else if (kind >= 12 && kind <= 15) {
            ++n_die;
            // Kinds 12 and 13 are side 1, kinds 14 and 15 side 2.
            side = kind <= 13 ? 1 : 2;
            if (PM2D_Die* d = die(e)) {
                d->Index = n_die;
                d->Stage_No = stage;
                d->Side = side;
                d->Die_Kind = 1;
                // A friction left unset here gets the default one after the walk.
                d->Friction_Set = 0;
                d->Die_Ctrl[0] = 1;
                std::fill(d->Die_Ctrl + 1, d->Die_Ctrl + 6, 0);
                d->nModel_Node = d->Model_Option1 = d->Model_Option2 = 0;
                d->Model_Area = 0.0;
            }
        } else if (kind >= 30 && kind <= 33) {
            PM2D_Workpiece* w = workpiece(e);
            if (stage == 1 && w != nullptr && o >= 1 && o <= std::min(PRJ.nWPCS, PRJ_WPCS.Count()))
                Workpiece_From_Model(*w, PRJ_WPCS(o), o);
        } else if (kind >= 34 && kind <= 41) {
            // Kinds 34 to 37 take their ordinal from the upper-die models, 38 to 41 from the lower
            // ones. The side follows the model and replaces the one set by the group.
            const bool upper = kind <= 37;
            const Model_Array& a = upper ? PRJ_UDIE : PRJ_LDIE;
            const std::int32_t count = upper ? PRJ.nUDIE : PRJ.nLDIE;
            side = upper ? 1 : 2;
            PM2D_Die* d = die(e);
            if (d != nullptr && o >= 1 && o <= std::min(count, a.Count()))
                Die_From_Model(*d, a(o), n_die, stage, side);
        } else if (kind == 50 || kind == 51) {
            // These tables belong to the whole record and not to one workpiece, so with several
            // such items the last one met stays.
            if (!Names(PRJ.Material, PRJ.nMaterial, o)) return;
            Material& m = PRJ_Scratch.Material;
            Material_Copy(PRJ.Material(o), m);
            Two_Column_Table(m.nConductivity, m.ConductivityTemp, m.Conductivity, sif.nMat_Table1,
                             sif.Mat_Table1_X, sif.Mat_Table1_Y);
            Two_Column_Table(m.nCapacity, m.CapacityTemp, m.Capacity, sif.nMat_Table2, sif.Mat_Table2_X,
                             sif.Mat_Table2_Y);
        } else if (kind == 52 || kind == 53) {
            PM2D_Die* d = die(e);
            if (d == nullptr || !Names(PRJ.Material, PRJ.nMaterial, o)) return;
            Material& m = PRJ_Scratch.Material;
            Material_Copy(PRJ.Material(o), m);
            d->Material_Name = m.Name;
            d->Material_Name_Set = m.FromLibrary;
            // Places 1 to 3 are filled here and place 0 by the die-heat item, so the two items may
            // come in either order.
            d->Material[1] = m.YoungsModulus;
            d->Material[2] = m.PoissonsRatio;
            d->Material[3] = m.ThermalExpansion;
            Two_Column_Table(m.nConductivity, m.ConductivityTemp, m.Conductivity, d->nMat_Row1, d->Mat1_X,
                             d->Mat1_Y);
            Two_Column_Table(m.nCapacity, m.CapacityTemp, m.Capacity, d->nMat_Row2, d->Mat2_X, d->Mat2_Y);
        } else if (kind >= 60 && kind <= 65) {
            PM2D_Die* d = die(e);
            if (d == nullptr || !Names(PRJ.Press, PRJ.nPress, o)) return;
            Press p;
            Press_Record_Copy(PRJ.Press(o), p);
            Die_Press_From_Record(*d, p);
        } else if (kind >= 70 && kind <= 73) {
            PM2D_Die* d = die(e);
            if (d == nullptr || !Names(PRJ.Friction, PRJ.nFriction, o)) return;
            Friction& f = PRJ_Scratch.Friction;
            Friction_Record_Copy(PRJ.Friction(o), f);
            Die_Friction_From_Record(*d, f);
        } else if (kind == 81) {
            PM2D_Die* d = die(e);
            if (d == nullptr || !Names(PRJ.HeatDIES, PRJ.nHeatDIES, o)) return;
            HeatDIES h;
            HeatDIES_Record_Copy(PRJ.HeatDIES(o), h);
            d->Material[0] = h.InitialTemp;
            d->Heat_Name = h.Name;
            d->Heat_Name_Set = h.FromLibrary;
            d->Heat_Int = 1;
            d->Heat_Value = h.ContactCoefficient;
        } else if (kind >= 90 && kind <= 97) {
            PM2D_Die* d = die(e);
            if (d == nullptr || !Names(PRJ.TypeDIES, PRJ.nTypeDIES, o)) return;
            TypeDIES t;
            TypeDIES_Record_Copy(PRJ.TypeDIES(o), t);
            Type_Into_Die(*d, t);
        }
    });
}

void PM2D_Auto_Grid(std::int32_t ordinal) {
    if (ordinal < 1 || ordinal > std::min(PRJ.nWPCS, PRJ_WPCS.Count())) return;
    std::int32_t* set = AutoGrid_Settings;
    if (std::any_of(set, set + 4, [](std::int32_t v) { return v < 0; })) {
        // Zero stays zero and INT32_MIN is kept, as its magnitude would overflow: 40, -1, 0, 7
        // become -40, -1, 0, -7. The model is not touched on this path.
        for (int k = 0; k < 4; ++k) set[k] = set[k] == INT32_MIN ? INT32_MIN : -std::abs(set[k]);
        return;
    }
    Model& m = PRJ_WPCS(ordinal);
    std::int32_t counts[4];
    // The model's present counts go in as input, which lets the rule see the ones the user fixed.
    for (int k = 0; k < 4; ++k) counts[k] = Model_AutoGrid(m, k + 1);
    // The rule of the AutoGrid dialog; the model keeps the counts only when it worked out all four.
    const int made = AutoGrid_Rule(m, counts);
    // The settings take the counts even when fewer than four were worked out; the model does not.
    std::copy(counts, counts + 4, set);
    if (made == 4)
        for (int k = 0; k < 4; ++k) Model_AutoGrid(m, k + 1) = counts[k];
}

double PM2D_Touch_Size(std::int32_t stage) {
    if (stage == 0) return 0;
    return PRJ_Default_Touch_Size(Stage_Elements(stage));
}

void PM2D_Link_Slave_Dies() {
    PM2D_SIF& sif = PM2D.SIF;
    const int n_die = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    if (n_die < 1) return;
    // Die numbers per model ordinal; the tables cover every ordinal the tree holds.
    Array_I4 upper;
    Array_I4 lower;
    std::int32_t count = 0;
    // Builds the tables from model ordinals to die numbers that the first loop uses to resolve
    // each slave press.
    PRJ_Count_Stage_Dies(1, count, upper, lower);

    auto die_at = [&](int d) -> PM2D_Die& { return sif.Die_Data(sif.Die_Data.Lower() + d - 1); };
    for (int i = 1; i <= n_die; ++i) {
        PM2D_Die& d = die_at(i);
        if (d.Press_Kind != 102) continue;
        PRJ_Slave_Link_To_Dies(d, i, upper, lower);
    }

    // Heights of the user's points: they are still die-model point numbers here.
    auto point_y = [&](std::int32_t die, std::int32_t k, double& y) {
        if (die < 1 || die > n_die) return false;
        const PM2D_Die& d = die_at(die);
        const int n = PM2D_Die_Model_Points(d);
        if (k < 1 || k > n) return false;
        // Point k starts at offset 3k - 3 and its height is the next value: for point 2 that is
        // offset 4.
        y = d.Model_XYZ(d.Model_XYZ.Lower() + 3 * k - 2);
        return true;
    };
    for (int i = 1; i <= n_die; ++i) {
        PM2D_Die& d = die_at(i);
        if (d.Press_Kind != 102) continue;
        double y1 = 0;
        double y2 = 0;
        // The first point is given by Press_D_First and Press_D_Int[0], the second by
        // Press_D_Int[1] and Press_D_Int[2], each as die and point number. Heights 12 and 10 give
        // -1; equal heights give 1.
        if (!point_y(d.Press_D_First, d.Press_D_Int[0], y1) ||
            !point_y(d.Press_D_Int[1], d.Press_D_Int[2], y2)) {
            d.Press_D_Index = 0;
            continue;
        }
        d.Press_D_Index = y1 > y2 ? -1 : 1;
    }
}

void PM2D_Die_Element_Counts() {
    PM2D_SIF& sif = PM2D.SIF;
    double total = 0;
    for (int i = 0; i < sif.Workpiece_Data.Count(); ++i)
        total += sif.Workpiece_Data(sif.Workpiece_Data.Lower() + i).Area;
    // The total is a divisor below; without workpiece area the dies keep the settings copied from
    // their models.
    if (total < EPS_R8 || PM2D.SCF.nStage < 1) return;
    const int n_die = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    for (int i = 1; i <= n_die; ++i) {
        PM2D_Die& d = sif.Die_Data(sif.Die_Data.Lower() + i - 1);
        const std::int32_t n = Stage_Elements(d.Stage_No);
        if (d.Stage_No < 1 || n <= 0 || d.Model_Option2 < 0 || d.Model_Area < EPS_R8) continue;
        // With 2000 elements and a total area of 400, a die of area 200 gets 1.5 x 2000 x 200 /
        // 400 = 1500 and 150. Area 40 gives 300, raised to 500 and 50; area 1200 gives 9000, cut
        // to 5000 and 500.
        const long f = std::lround(1.5 * n * d.Model_Area / total);
        d.Model_Option2 = static_cast<std::int32_t>(std::clamp<long>(f, 500, 5000));
        d.Model_Option1 = std::clamp(d.Model_Option2 / 10, 50, 500);
    }
}

void PM2D_Build_From_Tree() {
    PM2D_Free_SIF();
    PM2D_SIF& sif = PM2D.SIF;
    PRJ_Info_Copy(PRJ.Info, PRJ_Scratch.Info);
    sif.Problem = std::clamp(PRJ_Scratch.Info.Problem, 1, 2);
    sif.Simulation = std::clamp(PRJ_Scratch.Info.Simulation, 1, 2);
    sif.Workpiece_Kind = 0;
    sif.nWorkpiece = 0;

    std::int32_t n_workpiece = 0;
    std::int32_t n_die = 0;
    std::int32_t stage = 0;
    std::int32_t dies_in_stage = 0;
    PM2D_Count_Tree(1, n_workpiece, n_die, stage, dies_in_stage);
    // Kept for the slave-link test further down, because the stage counter starts again at 0 for
    // the second walk.
    const std::int32_t n_stage = stage;
    sif.nWorkpiece = n_workpiece;
    // Three workpieces give 10300. With a single one the value stays 0, at or below 10000, which
    // lets Workpiece_From_Model put the shape kind there.
    sif.Workpiece_Kind = n_workpiece > 1 ? 10000 + 100 * n_workpiece : 0;
    sif.nDie = n_die;
    if (n_workpiece > 0) sif.Workpiece_Data.Resize(n_workpiece);
    if (n_die > 0) sif.Die_Data.Resize(n_die);

    std::int32_t side = 0;
    n_workpiece = n_die = stage = 0;
    PM2D_Fill_From_Tree(1, n_workpiece, n_die, stage, side);
    // MODL still holds the outline of the last die.
    MODL_Clear(MODL);

    for (int i = 1; i <= sif.Die_Data.Count(); ++i) {
        PM2D_Die& d = sif.Die_Data(i);
        Die_Press_Default(d);
        // Waits until the walk is over because the touch size depends on the workpiece areas,
        // which the walk fills in.
        if (d.Friction_Set == 0) Die_Friction_Default(d, PM2D_Touch_Size(d.Stage_No));
    }

    Check_Stroke_Control_2D();
    // The contact marks and the slave directions read the points on the outlines and the die
    // models they belong to, so the stroke points are turned into outline numbers first and the
    // slave points only after their direction is known.
    PM2D_Renumber_Stroke_Points(1);
    PM2D_Mark_Contact();
    if (n_stage >= 1) PM2D_Link_Slave_Dies();
    PM2D_Renumber_Slave_Points(1);
    PM2D_Stroke_Points_From_Dies();
    // Needs the areas of all workpieces and dies, so it cannot move ahead of the filling walk.
    PM2D_Die_Element_Counts();
}

#include "model/process/stage_counts.h"

#include "base/vector.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

Zaveduv Zaveduv_Edit;

// Cold forming at room temperature until the project information says otherwise.
Zaveduv Zaveduv_New_Stage = [] {
    Zaveduv z;
    z.Reset_Temperature_Value = 25.0;
    return z;
}();

namespace {

constexpr double ELEMENTS_3D = 100000.0;
constexpr double ELEMENTS_2D = 1000.0;
constexpr double STEPS = 100.0;

std::int32_t Round_Count(double x) { return static_cast<std::int32_t>(std::lround(x)); }

double Press_Factor(std::int32_t type, bool two_d) {
    if (two_d) {
        switch (type) {
        case 11:
        case 12:
        case -11:
        case -12:
        case -111:
        case -112:
        case -121:
        case -122:
            return 1.5;
        default:
            return 1.0;
        }
    }
    return type == 60 ? 2.0 : 1.0;
}

// Fill ratio of a 2-D die profile: its area over its box, 0 for a die that stays right of the axis.
double Fill_Ratio(const Model& die) {
    const double w = die.Range[1] - die.Range[0];
    const double h = die.Range[3] - die.Range[2];
    if (w * h <= EPS_R8) return 1.0;
    if (die.Range[0] > 0.0001 * w) return 0.0;
    return die.Volume / (w * h);
}

// The one upper and one lower die of stage i's window, when it shows exactly one of each and both
// are held by the pre-processing arrays.
bool Stage_Dies(std::int32_t i, const Model*& upper, const Model*& lower) {
    if (i < 1 || i > std::min(PRE.nPROC, PRE.PROC.Count())) return false;
    const PROC& stage = PRE.PROC(i);
    const int n = std::min(stage.nMODL, stage.Models.Count());
    int n_upper = 0, n_lower = 0;
    std::int32_t o_upper = 0, o_lower = 0;
    for (int e = 1; e <= n; ++e) {
        const PRE_Stage_Model& m = stage.Models(e);
        if (m.Kind >= 34 && m.Kind <= 37) {
            ++n_upper;
            o_upper = m.Index;
        } else if (m.Kind >= 38 && m.Kind <= 41) {
            ++n_lower;
            o_lower = m.Index;
        }
    }
    if (n_upper != 1 || n_lower != 1) return false;
    if (o_upper < 1 || o_upper > std::min(PRE.nUDIE, PRE_UDIE.Count())) return false;
    if (o_lower < 1 || o_lower > std::min(PRE.nLDIE, PRE_LDIE.Count())) return false;
    upper = &PRE_UDIE(o_upper);
    lower = &PRE_LDIE(o_lower);
    return true;
}

// Sector angle of the 3-D workpiece in whole degrees; false when a symmetry plane has no triangle.
bool Sector_Angle(const Model& wpcs, double& angle) {
    if ((wpcs.Kind == 1 || wpcs.Kind == 2) && wpcs.Tag == 1) {
        const double a = std::fabs(std::round(wpcs.Local_B[2] - wpcs.Local_B[1]));
        if (a > 0.0) {
            angle = a;
            return true;
        }
    }
    const int planes = std::min(PRJ.nSYMM, PRJ_SYMM.Count());
    if (planes <= 0) {
        angle = 360.0;
    } else if (planes == 1) {
        angle = 180.0;
    } else if (planes == 2) {
        const Model& p = PRJ_SYMM(1);
        const Model& q = PRJ_SYMM(2);
        if (p.T3.nFace < 1 || q.T3.nFace < 1 || p.T3.Norm.Count() < 3 || q.T3.Norm.Count() < 3) return false;
        double dot = 0.0;
        Vec_Dot_R8(&p.T3.Norm(p.T3.Norm.Lower()), &q.T3.Norm(q.T3.Norm.Lower()), dot, 3);
        // Unit normals give a rounded dot product slightly outside [-1, 1]; acos would give NaN.
        dot = std::clamp(-dot, -1.0, 1.0);
        angle = std::round(std::acos(dot) * 180.0 / PI_R8);
    } else {
        angle = 0.0;
    }
    return true;
}

std::int32_t Steps_2D(const Zaveduv& z, double d) {
    switch (z.Stroke_Control) {
    case 11:
    case 12: {
        double x = std::fabs(z.Stroke_Value);
        if (x > 1.0001) x /= 100.0;  // a percentage
        if (!(x >= 0.0001)) x = 1.0; // NaN too
        // A huge ratio asks for more steps than a count holds: the largest count stands in.
        const double steps = std::min(std::fabs(1.0 - x) * 50.0, static_cast<double>(INT32_MAX));
        return std::max<std::int32_t>(1, static_cast<std::int32_t>(steps));
    }
    case -11:
    case -12:
    case -111:
    case -112:
    case -121:
    case -122:
        return 100;
    default:
        return Round_Count(d * STEPS);
    }
}

// Runs `update` on every stage through the working record. While the forming dialog is open on it,
// the working record gets its edits back afterwards, so its OK never writes another stage's values.
template <class Update> void For_Stages(bool two_d, Update update) {
    const std::int32_t n = std::min(PRJ.nForming, PRJ.Zaveduv.Count());
    const bool dialog_open = Zaveduv_Edit.Dialog_Open == 1;
    const Zaveduv_Carried edits = Zaveduv_Edit;
    for (std::int32_t i = 1; i <= n; ++i) {
        PRJ_Copy_Forming(PRJ.Zaveduv(i), Zaveduv_Edit);
        const double d = PRJ_Stage_Factor(i, n, two_d);
        update(Zaveduv_Edit, d, n);
        PRJ_Copy_Forming(Zaveduv_Edit, PRJ.Zaveduv(i));
    }
    if (dialog_open) static_cast<Zaveduv_Carried&>(Zaveduv_Edit) = edits;
}

} // namespace

double PRJ_Stage_Factor(std::int32_t i, std::int32_t n, bool two_d) {
    std::int32_t type = 0;
    if (i >= 1 && i <= std::min(PRJ.nForming, PRJ.Zaveduv.Count())) type = PRJ.Zaveduv(i).Stroke_Control;
    double d = Press_Factor(type, two_d);
    bool grow = true;
    const Model* upper = nullptr;
    const Model* lower = nullptr;
    if (Stage_Dies(i, upper, lower)) {
        if (!two_d) {
            if (upper->V3.nXYZ == 8 && lower->V3.nXYZ == 8) grow = false;
        } else if (upper->Line.nLine < 4 || lower->Line.nLine < 4) {
            d = 1.5;
            grow = false;
        } else if (upper->Line.nLine == 4 && lower->Line.nLine == 4) {
            d = 1.0;
            grow = false;
        } else {
            const double ru = Fill_Ratio(*upper);
            const double rl = Fill_Ratio(*lower);
            if (std::min(ru, rl) >= EPS_R8) {
                d = (2.0 - std::max(ru, rl)) * 4.0 / 3.0;
                grow = false;
            }
        }
    }
    if (grow && n > 1) d *= 1.0 + static_cast<double>(i - 1) / static_cast<double>(n - 1);
    return std::max(std::min(d, 2.0), 1.0);
}

void PRJ_Stage_Counts_3D(const Model& wpcs) {
    double angle = 0.0;
    if (!Sector_Angle(wpcs, angle)) return;
    const double s = angle * ELEMENTS_3D / 360.0;
    For_Stages(false, [s](Zaveduv& z, double d, std::int32_t n) {
        if (z.Number_Of_Elements >= 0)
            z.Number_Of_Elements =
                (n > 1 && 2 * std::lround(s) < 10000) ? Round_Count(d * 10000.0) : Round_Count(d * s);
        if (z.Solution_Step_Count >= 0)
            z.Solution_Step_Count = z.Stroke_Control == 60 ? 50 : Round_Count(d * STEPS);
    });
}

void PRJ_Stage_Counts_2D(const Model&) {
    For_Stages(true, [](Zaveduv& z, double d, std::int32_t) {
        if (z.Number_Of_Elements >= 0) z.Number_Of_Elements = Round_Count(d * ELEMENTS_2D);
        if (z.Solution_Step_Count >= 0) z.Solution_Step_Count = Steps_2D(z, d);
    });
}

void PRJ_Stage_Counts_Default() {
    const int n = std::min(PRJ.nWPCS, PRJ_WPCS.Count());
    if (n < 1) return;
    if (PRJ_Type_Is_2D(PRJ.Info.Type))
        PRJ_Stage_Counts_2D(PRJ_WPCS(n));
    else
        PRJ_Stage_Counts_3D(PRJ_WPCS(n));
}

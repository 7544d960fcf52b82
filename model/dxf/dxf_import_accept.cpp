/*
 * Lays out the imported profiles by stage group and then rewrites their headers, names and colours
 * in place in DXF.Model. DXF_Import_Accept assigns the groups, picks a reference height and flags
 * in a 1-based vector which profiles take part; Place_Groups and Shift_Groups move only the
 * flagged ones. Placement has to come before the shifts, because it brings each group's left edge
 * to x = 0 and would cancel a shift made earlier. Every move goes through DXF_Profile_Move, which
 * keeps points, corners and bounding box in step, so later steps can go on reading the box.
 */
#include "model/dxf/dxf_import_accept.h"

#include "mesh/color_module.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_roles.h"
#include "model/dxf/dxf_profile_stage.h"
#include "model/records/workspace_module.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t WSP_KIND_WORKPIECE_MODEL = 30;

double Xmin(int i) { return DXF.Model(i).Range[0]; }
double Xmax(int i) { return DXF.Model(i).Range[1]; }
double Ymin(int i) { return DXF.Model(i).Range[2]; }

std::int32_t Group_Of(int i) { return Model_Word_Low(DXF_Profile_Role_Word(i)); }

// Rows of kind 30 among the first r - 1 rows of the workspace list, r its row count.
int Workspace_Models_Before_Last() {
    const WSP_List_Record& list = WSP.WSP_List;
    const int rows = std::min(list.nList - 1, list.Kind.Count());
    int count = 0;
    for (int r = 1; r <= rows; ++r)
        if (list.Kind(r) == WSP_KIND_WORKPIECE_MODEL) ++count;
    return count;
}

int Digits(std::int32_t n) {
    int d = 1;
    while (n >= 10) n /= 10, ++d;
    return d;
}

// Moves every taking-part profile of each group so that the group's leftmost one starts at x = 0,
// all by -yref in y.
void Place_Groups(const std::vector<bool>& part, std::int32_t groups, double yref) {
    const int n = DXF.nModel;
    for (std::int32_t g = 1; g <= groups; ++g) {
        double xg = std::numeric_limits<double>::infinity();
        for (int i = 1; i <= n; ++i)
            if (part[i] && Group_Of(i) == g) xg = std::min(xg, Xmin(i));
        // xg stays infinite for a group number that no taking-part profile carries, and such a
        // group is skipped.
        if (!std::isfinite(xg)) continue;
        for (int i = 1; i <= n; ++i)
            if (part[i] && Group_Of(i) == g) DXF_Profile_Move(DXF.Model(i), -xg, -yref);
    }
}

// The leftmost profile of each group hands its pending shift to the whole group.
void Shift_Groups(const std::vector<bool>& part, std::int32_t groups) {
    const int n = DXF.nModel;
    for (std::int32_t g = 1; g <= groups; ++g) {
        int lead = 0;
        for (int i = 1; i <= n; ++i) {
            if (!part[i] || Group_Of(i) != g) continue;
            if (lead == 0) {
                lead = i;
                continue;
            }
            // Further left wins; at equal xmin the larger pending shift wins. With two profiles at
            // x = 0 and shifts 0 and 5, the second leads and the whole group moves by 5.
            const double dx = Xmin(i) - Xmin(lead);
            if (dx < -DXF_ACCEPT_SHIFT_EPS || (std::abs(dx) < DXF_ACCEPT_SHIFT_EPS &&
                                               DXF.Model(i).Profile.Offset > DXF.Model(lead).Profile.Offset))
                lead = i;
        }
        if (lead == 0) continue;
        const double shift = DXF.Model(lead).Profile.Offset;
        if (shift < DXF_ACCEPT_SHIFT_EPS) continue;
        // Cleared so that the last shift loop of DXF_Import_Accept does not move the leader twice.
        // The other members keep their own shifts: with a leader shift of 5, a member with a
        // pending 2 ends up 7 to the right.
        DXF.Model(lead).Profile.Offset = 0;
        for (int i = 1; i <= n; ++i)
            if (part[i] && Group_Of(i) == g) DXF_Profile_Move(DXF.Model(i), shift, 0);
    }
}

} // namespace

void DXF_Profile_Move(Model& m, double dx, double dy) {
    // The smaller of the stated count and what the array holds bounds the loop. Points are 1-based
    // triples, x at 3k - 2 and y at 3k - 1; the third value stays as it is.
    const int points = std::min(m.V3.nXYZ, m.V3.XYZ.Count() / MODEL_XYZ_STRIDE);
    for (int k = 1; k <= points; ++k) {
        m.V3.XYZ(3 * k - 2) += dx;
        m.V3.XYZ(3 * k - 1) += dy;
    }
    const int corners = std::min(m.Line.nLine, m.Line.Line_Val.Count() / MODEL_LINE_VAL_STRIDE);
    for (int k = 1; k <= corners; ++k) {
        m.Line.Line_Val(3 * k - 2) += dx;
        m.Line.Line_Val(3 * k - 1) += dy;
    }
    m.Range[0] += dx, m.Range[1] += dx;
    m.Range[2] += dy, m.Range[3] += dy;
}

void DXF_Profile_Reset_Header(Model& m) {
    for (int k = 0; k < 3; ++k) {
        m.Ref_P1[k] = m.Ref_P2[k] = 0;
        m.Local_A[k] = m.Local_B[k] = m.Local_O[k] = m.Local_U[k] = m.Local_V[k] = 0;
        m.Grid_Count[k] = 100;
        m.Flow_Count[k] = 20;
    }
    m.Model_Flag = 0;
    m.Kind = MODEL_KIND_2D;
    m.Layer_Exp = 0;
    m.Tag = 0;
    m.Dim = 2;
    m.Local_U[0] = 1;
    m.Local_V[1] = 1;
    m.Grid_Mode = 0;
    m.Grid_Aux[0] = m.Grid_Aux[1] = 100;
}

void DXF_Import_Accept(std::int32_t& status, std::string_view file_name) {
    status = 0;
    const int n = std::min(DXF.nModel, DXF.Model.Count());
    if (n < 1) return;
    Profile_Assign_Stages();

    double width = 0;
    std::int32_t m = std::numeric_limits<std::int32_t>::max();
    std::int32_t groups = 0;
    for (int i = 1; i <= n; ++i) {
        width += Xmax(i) - Xmin(i);
        m = std::min(m, DXF.Model(i).Profile.ID);
        groups = std::max(groups, Group_Of(i));
    }
    // One percent of the mean width: widths 100 and 300 give 0.01 * 400 / 2 = 2.
    const double gap = 0.01 * width / n;

    std::vector<bool> part(static_cast<std::size_t>(n) + 1, true);
    part[0] = false;
    double yref = 0;
    if (m != 0) {
        for (int i = 1; i <= n; ++i) yref += Ymin(i);
        yref /= n;
    } else {
        // The search needs no bound, since a smallest identifier of 0 means that some profile in 1
        // .. n carries it.
        int ref = 1;
        while (DXF.Model(ref).Profile.ID != 0) ++ref;
        // Copied before any move, because the loop below moves the reference profile too and its
        // Range changes with it.
        const double x0 = Xmin(ref), y0 = Ymin(ref);
        yref = y0;
        int last = 0;
        for (int i = 1; i <= n; ++i)
            if (DXF.Model(i).Profile.ID != 0 && Group_Of(i) == 1) last = i;
        // Both ranges are widened, so a clearance of up to two gaps still counts as overlap. With
        // gap 2 and a reference over 0 .. 10, a profile starting at 13 overlaps (11 <= 12) and one
        // starting at 15 does not (13 > 12).
        const bool overlap = last != 0 && Xmin(last) - gap <= Xmax(ref) + gap && x0 - gap <= Xmax(last) + gap;
        if (n == 1 || !overlap) {
            for (int i = 1; i <= n; ++i) {
                if (DXF.Model(i).Profile.ID != 0) continue;
                DXF_Profile_Move(DXF.Model(i), -x0, -y0);
                // Already at the origin, so the group passes must leave it alone.
                part[i] = false;
            }
        }
    }
    Place_Groups(part, groups, yref);
    Shift_Groups(part, groups);
    for (int i = 1; i <= n; ++i) {
        const double shift = DXF.Model(i).Profile.Offset;
        if (shift >= DXF_ACCEPT_SHIFT_EPS) DXF_Profile_Move(DXF.Model(i), shift, 0);
    }

    const int digits = std::max(2, Digits(n));
    const int before = Workspace_Models_Before_Last();
    for (int i = 1; i <= n; ++i) {
        Model& p = DXF.Model(i);
        DXF_Profile_Reset_Header(p);
        // With smallest identifier 3, the identifiers 3 and 4 become 5 and 6; with 0 or 1 they are
        // used unchanged.
        const std::int32_t k = m >= 2 ? p.Profile.ID + m - 1 : p.Profile.ID;
        std::string number = std::to_string(k);
        // Padding applies to non-negative numbers only: 7 among 20 profiles becomes "07", and
        // among 120 profiles "007".
        if (number.size() < static_cast<std::size_t>(digits) && k >= 0)
            number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
        std::string name = "MODL" + number + "_";
        name.append(file_name);
        p.Name.Set(name);
        p.Name_Flag = 1;
        p.Label_Word = 0;
        Import_Color_Bytes(i + before, p.Color);
    }
    status = 1;
}

/*
 * Works out the forming stages from the profiles' bounding boxes and identifiers.
 * Profile_Group_Columns does the shared work: it sets the reference profile apart, gathers the
 * others into columns, merges thin columns and turns column order into stage numbers, without
 * changing DXF. Profile_Renumber writes that grouping into the stage table and
 * Profile_Assign_Stages writes it into the role words. Each of the two groups afresh, so they can
 * run in either order, but after a change of identifiers or ranges both must run for table and
 * roles to agree.
 */
#include "model/dxf/dxf_profile_stage.h"

#include "base/row_sort.h"
#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_profile_roles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Dxf_Profile_Stage_Xmin(int i) { return DXF.Model(i).Range[0]; }
double Dxf_Profile_Stage_Xmax(int i) { return DXF.Model(i).Range[1]; }
double Dxf_Profile_Stage_Ymin(int i) { return DXF.Model(i).Range[2]; }
double Dxf_Profile_Stage_Ymax(int i) { return DXF.Model(i).Range[3]; }
double Y_Centre(int i) { return 0.5 * (Dxf_Profile_Stage_Ymin(i) + Dxf_Profile_Stage_Ymax(i)); }
std::int32_t DXF_PROFILE_STAGE_ID(int i) { return DXF.Model(i).Profile.ID; }

// Order numbers (1 = leftmost) of columns 1 .. count by the centre of their widened x-interval.
std::vector<int> Column_Order(const std::vector<std::int32_t>& column, int count, double margin) {
    const int n = static_cast<int>(column.size());
    // Indexed by column number, entry 0 unused. The limits start crossed, so a column without
    // profiles keeps lo > hi and its key stays 0.
    std::vector<double> lo(count + 1, std::numeric_limits<double>::max());
    std::vector<double> hi(count + 1, std::numeric_limits<double>::lowest());
    for (int i = 1; i <= n; ++i) {
        const int c = column[i - 1];
        if (c < 1) continue;
        lo[c] = std::min(lo[c], Dxf_Profile_Stage_Xmin(i) - margin);
        hi[c] = std::max(hi[c], Dxf_Profile_Stage_Xmax(i) + margin);
    }
    // Two keys per column; the second stays 0, so the centre alone tells columns apart. Centres
    // 30, 10, 20 give the order numbers 3, 1, 2.
    std::vector<double> keys(2 * static_cast<std::size_t>(count), 0.0);
    for (int c = 1; c <= count; ++c)
        if (lo[c] <= hi[c]) keys[2 * (c - 1)] = 0.5 * (lo[c] + hi[c]);
    std::vector<int> rank(count), order(count);
    for (int c = 0; c < count; ++c) rank[c] = order[c] = c + 1;
    if (count > 0) Sort_Rows_R8(rank.data(), order.data(), keys.data(), count, 2);
    std::vector<int> q(count + 1, 0);
    for (int c = 1; c <= count; ++c) q[c] = rank[c - 1];
    return q;
}

// Column c joins column into: its profiles take number into, and every number above c moves down one.
void Join_Column(std::vector<std::int32_t>& column, int c, int into) {
    // Joining column 2 into 1 turns 1, 2, 3, 2 into 1, 1, 2, 1, so the numbers stay without gaps.
    // The caller has to lower its own column count.
    for (std::int32_t& k : column) {
        if (k == c) k = into;
        if (k > c) --k;
    }
}

} // namespace

Profile_Columns Profile_Group_Columns() {
    Profile_Columns g;
    const int n = DXF.nModel;
    if (n <= 0) return g;
    g.Column.assign(n, 0);
    g.Stage.assign(n, 1);

    double width = 0.0;
    for (int i = 1; i <= n; ++i) width += Dxf_Profile_Stage_Xmax(i) - Dxf_Profile_Stage_Xmin(i);
    // Widths of 100 and 300 have the mean 200 and give a margin of 2. Both ranges are widened, so
    // two profiles up to 4 apart still share a column.
    const double margin = 0.01 * width / n;

    std::vector<char> placed(n + 1, 0), member(n + 1, 0);
    std::int32_t smallest = DXF_PROFILE_STAGE_ID(1);
    for (int i = 2; i <= n; ++i) smallest = std::min(smallest, DXF_PROFILE_STAGE_ID(i));
    // With a negative identifier present there is no reference profile, and one numbered 0 is
    // grouped like the others.
    if (smallest == 0) {
        for (int i = 1; i <= n && g.Reference == 0; ++i)
            if (DXF_PROFILE_STAGE_ID(i) == 0) g.Reference = i;
        // Marked as placed, the reference neither starts a column nor joins one, and its Column
        // entry stays 0.
        placed[g.Reference] = 1;
    }

    int count = 0;
    for (int d = 1; d <= n; ++d) {
        if (placed[d]) continue;
        double l = Dxf_Profile_Stage_Xmin(d) - margin, h = Dxf_Profile_Stage_Xmax(d) + margin;
        std::fill(member.begin(), member.end(), 0);
        auto take = [&](int i) {
            if (i == d || placed[i] || member[i]) return;
            const double a = Dxf_Profile_Stage_Xmin(i) - margin, b = Dxf_Profile_Stage_Xmax(i) + margin;
            if (a <= h && b >= l) {
                member[i] = 1;
                // The interval grows with each member, so a later profile can join through this
                // one without overlapping d itself.
                l = std::min(l, a);
                h = std::max(h, b);
            }
        };
        for (int i = 1; i <= n; ++i) take(i);
        // The way back catches profiles passed over before the interval grew. With ranges 0..10,
        // 18..30 and 8..20, margin aside, the first pass misses profile 2, takes profile 3 and
        // reaches 20; the second then takes profile 2.
        for (int i = n; i >= 1; --i) take(i);
        member[d] = 1;
        ++count;
        for (int i = 1; i <= n; ++i) {
            if (!member[i]) continue;
            g.Column[i - 1] = count;
            placed[i] = 1;
        }
    }

    // Columns are found in the array order of their first profile; the merging below compares each
    // column with its neighbours on the drawing, so number them from left to right first.
    if (count > 1) {
        const std::vector<int> q = Column_Order(g.Column, count, margin);
        for (std::int32_t& c : g.Column)
            if (c > 0) c = q[c];
    }
    // The reference still needs a stage to stand in, so the count must not stay 0.
    if (count == 0) count = 1; // only the reference profile

    // One pass merges every column of fewer than two profiles into a neighbour.
    for (int c = 1; c <= count && count > 1; ++c) {
        int members = 0;
        double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
        for (int i = 1; i <= n; ++i)
            if (g.Column[i - 1] == c) ++members;
        if (members >= 2) continue;
        if (c == 1) {
            Join_Column(g.Column, 2, 1);
        } else if (c == count) {
            Join_Column(g.Column, c, c - 1);
            // The break skips the decrement at the end of the loop, so the count is lowered here.
            --count;
            break;
        } else {
            auto extent = [&](int col, double& a, double& b) {
                a = std::numeric_limits<double>::max(), b = std::numeric_limits<double>::lowest();
                for (int i = 1; i <= n; ++i)
                    if (g.Column[i - 1] == col)
                        a = std::min(a, Dxf_Profile_Stage_Xmin(i)),
                        b = std::max(b, Dxf_Profile_Stage_Xmax(i));
            };
            double pl = 0, ph = 0, nl = 0, nh = 0;
            extent(c, lo, hi);
            extent(c - 1, pl, ph);
            extent(c + 1, nl, nh);
            // The smaller of the two edge distances is the gap, whichever side the neighbour lies
            // on. For a column at 14..20 with neighbours at 0..10 and 30..40 the gaps are 4 and
            // 10, so it joins the previous one. Equal gaps join the next.
            const double gap_previous = std::min(std::abs(ph - lo), std::abs(pl - hi));
            const double gap_next = std::min(std::abs(nh - lo), std::abs(nl - hi));
            if (gap_next > gap_previous)
                Join_Column(g.Column, c, c - 1);
            else
                Join_Column(g.Column, c + 1, c);
        }
        --count;
    }
    g.Count = count;

    // Merging changed the extents, so the columns are ranked again by their new centres.
    const std::vector<int> q = Column_Order(g.Column, count, margin);
    int k_min = 1, k_max = 1;
    for (int i = 2; i <= n; ++i) {
        // Strict comparisons keep the first profile among equal identifiers. The reference takes
        // part here although it has no column.
        if (DXF_PROFILE_STAGE_ID(i) < DXF_PROFILE_STAGE_ID(k_min)) k_min = i;
        if (DXF_PROFILE_STAGE_ID(i) > DXF_PROFILE_STAGE_ID(k_max)) k_max = i;
    }
    // When the identifiers are all equal, a profile is compared with itself, which gives false and
    // makes the rightmost column stage 1.
    const bool rightwards = Dxf_Profile_Stage_Xmin(k_max) > Dxf_Profile_Stage_Xmin(k_min);
    for (int i = 1; i <= n; ++i) {
        const int c = g.Column[i - 1];
        if (c < 1) {
            g.Stage[i - 1] = 1;
            continue;
        }
        // Of three columns the leftmost has q = 1: stage 1 when counting rightwards, otherwise 3 -
        // 1 + 1 = 3.
        g.Stage[i - 1] = rightwards ? q[c] : count - q[c] + 1;
    }
    return g;
}

void Profile_Renumber() {
    const int n = DXF.nModel;
    if (n <= 0) {
        DXF.nStage_Frame = 0;
        return;
    }
    const Profile_Columns g = Profile_Group_Columns();
    // The stages in hand are reused while they suffice; the array is sized afresh otherwise.
    if (DXF.kStage_Frame < g.Count || DXF.Stage_Frame.Count() < g.Count) {
        DXF_Resize_Stage(DXF.Stage_Frame, g.Count);
        DXF.kStage_Frame = g.Count;
    }
    DXF.nStage_Frame = g.Count;
    // Runs over the whole array, so stages left over beyond nStage_Frame are emptied too. Only the
    // counts are reset; the lists keep their storage for the refill below.
    for (DXF_Stage& s : DXF.Stage_Frame) s.nProfile = 0;

    for (int i = 1; i <= n; ++i) {
        DXF_Stage& s = DXF.Stage_Frame(g.Stage[i - 1]);
        // Both the noted capacity and the real length are checked before writing, and kProfile is
        // set from the real length after growing.
        if (s.nProfile >= s.kProfile || s.nProfile >= s.Profile.Count()) {
            s.Profile.Resize(s.Profile.Count() + 11);
            s.kProfile = s.Profile.Count();
        }
        s.Profile(++s.nProfile) = i;
    }

    // The y-extent is shared by the stages, so their frames have equal height.
    double y_lo = Dxf_Profile_Stage_Ymin(1), y_hi = Dxf_Profile_Stage_Ymax(1);
    for (int i = 1; i <= n; ++i)
        y_lo = std::min(y_lo, Dxf_Profile_Stage_Ymin(i)), y_hi = std::max(y_hi, Dxf_Profile_Stage_Ymax(i));
    for (int s = 1; s <= g.Count; ++s) {
        DXF_Stage& st = DXF.Stage_Frame(s);
        double* f = st.Frame;
        f[0] = f[1] = f[2] = f[3] = 0.0;
        for (int k = 1; k <= st.nProfile; ++k) {
            const int i = st.Profile(k);
            // The first profile sets the extent outright. Taking the minimum with the cleared 0
            // would stretch a stage at 50..80 to 0..80. The reference is listed in stage 1 and
            // widens that frame as well.
            f[0] = k == 1 ? Dxf_Profile_Stage_Xmin(i) : std::min(f[0], Dxf_Profile_Stage_Xmin(i));
            f[1] = k == 1 ? Dxf_Profile_Stage_Xmax(i) : std::max(f[1], Dxf_Profile_Stage_Xmax(i));
        }
        f[2] = y_lo;
        f[3] = y_hi;
    }
}

void Profile_Assign_Stages() {
    const int n = DXF.nModel;
    if (n <= 0) return;
    const Profile_Columns g = Profile_Group_Columns();
    std::vector<std::int16_t> code(n + 1, 0);
    // The mark also keeps the reference out of the member lists below, so it does not count as one
    // of the two or three profiles of stage 1.
    if (g.Reference > 0) code[g.Reference] = -1;

    double y_ref = g.Reference > 0 ? Y_Centre(g.Reference) : 0.0;
    std::vector<int> members;
    for (int s = 1; s <= g.Count; ++s) {
        members.clear();
        for (int i = 1; i <= n; ++i)
            if (g.Stage[i - 1] == s && code[i] != -1) members.push_back(i);
        if (members.size() == 1) {
            code[members[0]] = y_ref <= Y_Centre(members[0]) ? 1 : 2;
        } else if (members.size() == 2) {
            const int a = members[0], b = members[1];
            // At equal centres a, the earlier one in array order, becomes the lower.
            const bool a_lower = Y_Centre(a) <= Y_Centre(b);
            code[a] = a_lower ? 2 : 1;
            code[b] = a_lower ? 1 : 2;
        } else if (members.size() >= 3) {
            if (g.Reference == 0) {
                double lo = Dxf_Profile_Stage_Ymin(members[0]), hi = Dxf_Profile_Stage_Ymax(members[0]);
                for (int i : members)
                    lo = std::min(lo, Dxf_Profile_Stage_Ymin(i)),
                    hi = std::max(hi, Dxf_Profile_Stage_Ymax(i));
                // This replaces y_ref for the following stages too, so a later stage with a single
                // profile is measured against it instead of 0.
                y_ref = 0.5 * (lo + hi);
            }
            for (int i : members) code[i] = y_ref <= Y_Centre(i) ? 1 : 2;
        }
    }
    // One role per profile in use: roles of profiles deleted since the last call go.
    DXF_Profile_Role.Resize(n, 1);
    // Stage 3 with code 2 is stored as 2 * 65536 + 3 = 131075.
    for (int i = 1; i <= n; ++i) DXF_Set_Profile_Role(i, static_cast<std::int16_t>(g.Stage[i - 1]), code[i]);
}

#include "model/dxf/dxf_profile_tri.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ear_cut.h"
#include "base/vector.h"
#include "mesh/modl_tools.h"
#include "model/dxf/dxf_import.h"
#include "model/dxf/dxf_module.h"
#include "model/shell/program_texts.h"
#include "platform/number_text.h"

namespace {

// Number of the outline edge joining vertices a and b (edge k joins k and k + 1, the last edge the
// last vertex and 1); 0 for an inner side.
int Outline_Edge(int a, int b, int n, int n_edge) {
    int e = 0;
    if (b == a + 1 || (a == n && b == 1))
        e = a;
    else if (a == b + 1 || (b == n && a == 1))
        e = b;
    return e <= n_edge ? e : 0;
}

// True when the outline was cut whole.
bool Triangulate_Profile(Model& m, std::vector<double>& work) {
    const int n = m.V3.nXYZ;
    m.T3.nFace = std::max(n - 2, 0);
    m.Q4.nFace = 0;
    m.T4.nPoly = 0;
    m.H8.nPoly = 0;
    for (int k = 1; k <= n; ++k) {
        work[2 * k - 2] = m.V3.XYZ(3 * k - 2);
        work[2 * k - 1] = m.V3.XYZ(3 * k - 1);
    }
    Model_Resize_T3(m, m.T3.nFace);
    bool whole = false;
    if (n < 3) {
        m.T3.nFace = 0;
    } else {
        int count = 0, status = 0;
        Earcut_Triangulate(work.data(), n, m.T3.Face.Data(), count, status);
        m.T3.nFace = count;
        // A triangle is never examined (status 1); more corners leave uncut ones in status.
        whole = count >= 1 && (n == 3 || status == 0);
    }
    for (int t = 1; t <= m.T3.nFace; ++t) {
        m.T3.Norm(3 * t - 2) = 0.0;
        m.T3.Norm(3 * t - 1) = 0.0;
        m.T3.Norm(3 * t) = 1.0;
        m.T3.Type(t) = 1;
        for (int s = 0; s < 3; ++s) {
            int a = m.T3.Face(3 * t - 2 + s);
            int b = m.T3.Face(3 * t - 2 + (s + 1) % 3);
            m.T3.Edge(3 * t - 2 + s) = Outline_Edge(a, b, n, m.E2.nEdge);
        }
    }
    WSP_Range(m);
    WSP_Volume(m, false);
    return whole;
}

// Gives up a profile that has no surface: its lines and arcs count as open again.
void Discard_Profile(Model& m) {
    Model_Profile& pr = m.Profile;
    for (int s = 1; s <= std::min(pr.nSegment, pr.Segment_Entity.Count()); ++s) {
        int e = pr.Segment_Entity(s);
        int kind = pr.Segment_Kind(s);
        if ((kind == 2 || kind == -2) && e >= 1 && e <= DXF.Line.Used.Count()) DXF.Line.Used(e) = -10;
        if ((kind == 3 || kind == -3) && e >= 1 && e <= DXF.Arc.Used.Count()) DXF.Arc.Used(e) = -10;
    }
    pr.Segment_Entity.Free();
    pr.Segment_Kind.Free();
    pr.Segment_Aux.Free();
    pr.nSegment = 0;
    pr.Corner_Flag.Free();
    pr.nCorner_Flag = 0;
}

} // namespace

void Profile_Triangulate(const std::int32_t& keep) {
    std::vector<Profile_Refusal> refused;
    Profile_Triangulate(keep, refused);
}

void Profile_Triangulate(const std::int32_t& keep, std::vector<Profile_Refusal>& refused) {
    const int n_model = std::min(DXF.nModel, DXF.Model.Count());
    if (n_model <= 0) return;
    int most = 0;
    for (int p = 1; p <= n_model; ++p) most = std::max(most, DXF.Model(p).V3.nXYZ);
    std::vector<double> work(2 * static_cast<std::size_t>(std::max(most, 1)));

    std::vector<char> whole(static_cast<std::size_t>(n_model) + 1, 1);
    for (int p = 1; p <= n_model; ++p) {
        // A stopped import is given up as a whole: what is left untriangulated does not matter.
        if (!DXF_Import_Going(p, n_model)) return;
        Model& m = DXF.Model(p);
        if (m.Line.nLine < 1) continue;
        whole[static_cast<std::size_t>(p)] = Triangulate_Profile(m, work);
    }

    int kept = 0;
    for (int p = 1; p <= n_model; ++p) {
        Model& m = DXF.Model(p);
        // The import takes only what it can fill whole; the contour-editing dialog checks its profile
        // itself.
        const bool refuse = keep == 0 && m.V3.nXYZ >= 3 && !whole[static_cast<std::size_t>(p)];
        // An outline of no area gives no triangle: it goes too, and the user is told of it.
        const bool flat = keep == 0 && !refuse && m.T3.nFace < 1 && m.Line.nLine >= 1;
        if (refuse || flat) {
            Profile_Refusal r;
            r.Segments = m.Profile.nSegment;
            std::copy(m.Range, m.Range + 4, r.Range);
            r.Flat = flat;
            refused.push_back(r);
        }
        if (m.T3.nFace >= 1 && !refuse) {
            ++kept;
            if (keep == 0 && kept != p) DXF.Model(kept) = std::move(m);
        } else {
            Discard_Profile(m);
        }
    }
    if (keep != 0) return;
    DXF_Resize_Model(DXF.Model, kept);
    DXF.nModel = kept;
    DXF.kModel = kept;
}

void Profile_Check_Triangulation(const Model& m, std::int32_t& ok) {
    ok = 0;
    const int n = m.V3.nXYZ;
    if (n < 3 || m.T3.nFace < 1 || m.T3.nFace != n - 2) return;
    for (int t = 1; t <= m.T3.nFace; ++t) {
        const double* a = m.V3.XYZ.At(3 * m.T3.Face(3 * t - 2) - 2);
        const double* b = m.V3.XYZ.At(3 * m.T3.Face(3 * t - 1) - 2);
        const double* c = m.V3.XYZ.At(3 * m.T3.Face(3 * t) - 2);
        double area = 0.5 * ((a[0] - c[0]) * (b[1] - c[1]) - (a[1] - c[1]) * (b[0] - c[0]));
        if (area < EPS_R8) return;
    }
    ok = 1;
}

namespace {

// Per language (English, simplified Chinese, traditional Chinese, Japanese, Korean).
const char* const REFUSED_HEAD[5] = {
    "These closed outlines of the drawing cross or touch themselves and cannot be filled: they are not "
    "imported, and their lines and arcs are shown as open.",
    "图纸中以下封闭轮廓自身相交或相接，无法填充：不予导入，其直线和圆弧显示为开放。",
    "圖面中以下封閉輪廓自身相交或相接，無法填充：不予匯入，其直線和圓弧顯示為開放。",
    "図面の次の閉じた輪郭は自身と交差または接しているため塗りつぶせません。インポートされず、その線分と円弧は"
    "開いた"
    "ものとして表示されます。",
    "도면의 다음 닫힌 윤곽은 자기 자신과 교차하거나 맞닿아 채울 수 없습니다. 가져오지 않으며, 그 선과 호는 "
    "열린 것으로 "
    "표시됩니다.",
};
// %1 segments, x %2 .. %3, y %4 .. %5.
const char* const REFUSED_ITEM[5] = {
    "outline of %1 segments, x %2 to %3, y %4 to %5", "由 %1 段组成的轮廓，x %2 至 %3，y %4 至 %5",
    "由 %1 段組成的輪廓，x %2 至 %3，y %4 至 %5",     "%1 セグメントの輪郭（x %2～%3、y %4～%5）",
    "%1개 세그먼트의 윤곽, x %2 ~ %3, y %4 ~ %5",
};
const char* const FLAT_HEAD[5] = {
    "These closed outlines of the drawing enclose no area and make no body: they are not imported.",
    "图纸中以下封闭轮廓不包围任何面积，不能构成物体：不予导入。",
    "圖面中以下封閉輪廓不包圍任何面積，無法構成物體：不予匯入。",
    "図面の次の閉じた輪郭は面積を囲まないため物体になりません。インポートされません。",
    "도면의 다음 닫힌 윤곽은 면적을 둘러싸지 않아 물체가 되지 않습니다. 가져오지 않습니다.",
};
const char* const REFUSED_MORE[5] = {"and %1 more", "另有 %1 个", "另有 %1 個", "ほか %1 個", "외 %1개"};

// A coordinate to four decimals, with a decimal point whatever the locale.
std::string Coordinate(double v) { return Format_Shortest(std::round(v * 1e4) / 1e4 + 0.0); }

} // namespace

std::string Profile_Refusal_Text(const std::vector<Profile_Refusal>& refused, std::int32_t language) {
    const int column = Language_Column(language);
    std::string text;
    for (const bool flat : {false, true}) {
        std::vector<const Profile_Refusal*> group;
        for (const Profile_Refusal& r : refused)
            if (r.Flat == flat) group.push_back(&r);
        if (group.empty()) continue;
        if (!text.empty()) text += "\n";
        text += flat ? FLAT_HEAD[column] : REFUSED_HEAD[column];
        constexpr std::size_t NAMED = 10;
        for (std::size_t i = 0; i < std::min(group.size(), NAMED); ++i) {
            const Profile_Refusal& r = *group[i];
            text +=
                "\n- " + Text_Fill(REFUSED_ITEM[column],
                                   {std::to_string(r.Segments), Coordinate(r.Range[0]),
                                    Coordinate(r.Range[1]), Coordinate(r.Range[2]), Coordinate(r.Range[3])});
        }
        if (group.size() > NAMED)
            text += "\n" + Text_Fill(REFUSED_MORE[column], {std::to_string(group.size() - NAMED)});
    }
    return text;
}

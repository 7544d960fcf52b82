#include "post/q3dsrf_dumps.h"

#include "files/file_lines.h"
#include "model/records/post_record.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* ONPLANE_DUMP_STEM = "t3_onplane1000";
constexpr double ONPLANE_DUMP_FAR = 100000.0; // a corner beyond this in any coordinate is left out
constexpr double ONPLANE_DUMP_PLANE = 0.001;  // the plane coordinate within this is on the plane

// Items a list of `stride` values per item holds, the asked count cut to that (never negative).
std::int64_t Onplane_Dump_Items(std::int64_t asked, std::size_t size, std::int64_t stride) {
    return std::clamp<std::int64_t>(asked, 0, static_cast<std::int64_t>(size) / stride);
}

// Element e (0-based) of `elements` (stride values each) is an on-plane triangle of the plane
// coordinate `axis` (0 x, 2 z).
bool Onplane_Dump_On_Plane(std::span<const double> positions, std::span<const std::int32_t> elements,
                           std::int64_t stride, std::int64_t e, std::int64_t nodes, int axis) {
    for (int k = 0; k < 3; ++k) {
        const std::int32_t v = elements[static_cast<std::size_t>(stride * e + k)];
        if (v < 1 || v > nodes) return false;
        const double* p = positions.data() + 3 * static_cast<std::int64_t>(v - 1);
        for (int c = 0; c < 3; ++c)
            if (!(std::fabs(p[c]) <= ONPLANE_DUMP_FAR)) return false;
        if (!(std::fabs(p[axis]) <= ONPLANE_DUMP_PLANE)) return false;
    }
    return true;
}

std::string Onplane_Dump_Zone(std::span<const double> positions, std::span<const double> values,
                              std::span<const std::int32_t> elements, std::int64_t stride,
                              std::int32_t nodes_asked, std::int32_t count_asked, int axis) {
    const std::int64_t nodes = std::min(Onplane_Dump_Items(nodes_asked, positions.size(), 3),
                                        Onplane_Dump_Items(nodes_asked, values.size(), 3));
    const std::int64_t count = Onplane_Dump_Items(count_asked, elements.size(), stride);
    std::int64_t on_plane = 0;
    for (std::int64_t e = 0; e < count; ++e)
        on_plane += Onplane_Dump_On_Plane(positions, elements, stride, e, nodes, axis);
    std::string text = "TITLE = \"QUELM3D to TECPLOT\"\r\nVARIABLES = \"X\", \"Y\", \"HORZ\", "
                       "\"VERT\"\r\nZONE T=\"FLOW\",N=" +
                       std::to_string(nodes) + ",E=" + std::to_string(on_plane) +
                       ",DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK\r\n";
    text.reserve(text.size() + static_cast<std::size_t>(nodes) * 72 +
                 static_cast<std::size_t>(on_plane) * 26);
    for (std::int64_t i = 0; i < nodes; ++i) {
        const double* p = positions.data() + 3 * i;
        const double* v = values.data() + 3 * i;
        const double fields[4] = {axis == 0 ? p[2] : p[0], p[1], v[0], v[1]};
        for (int f = 0; f < 4; ++f) {
            if (f > 0) text += "   ";
            text += File_Format_Scientific(fields[f], 15, 7);
        }
        text += "\r\n";
    }
    for (std::int64_t e = 0; e < count; ++e) {
        if (!Onplane_Dump_On_Plane(positions, elements, stride, e, nodes, axis)) continue;
        for (int k = 0; k < 3; ++k)
            text += File_Format_Int(elements[static_cast<std::size_t>(stride * e + k)], 8);
        text += "\r\n";
    }
    return Write_Log_Dump(ONPLANE_DUMP_STEM, text, "dat");
}

} // namespace

std::string Q3DSRF_Dump_Onplane_X(std::span<const double> positions, std::span<const double> values,
                                  std::span<const std::int32_t> triangles, std::int32_t nodes,
                                  std::int32_t count) {
    return Onplane_Dump_Zone(positions, values, triangles, 3, nodes, count, 0);
}

std::string Q3DSRF_Dump_Onplane_Z(std::span<const double> positions, std::span<const double> values,
                                  std::span<const std::int32_t> elements, std::int32_t nodes,
                                  std::int32_t count) {
    return Onplane_Dump_Zone(positions, values, elements, 4, nodes, count, 2);
}

std::string Q3DSRF_Dump_Onplane_Outline(std::span<const double> positions,
                                        std::span<const std::int32_t> elements, std::int32_t count_asked) {
    const std::int64_t nodes = static_cast<std::int64_t>(positions.size()) / 3;
    const std::int64_t count = Onplane_Dump_Items(count_asked, elements.size(), 4);
    std::string text;
    for (std::int64_t e = 0; e < count; ++e) {
        if (!Onplane_Dump_On_Plane(positions, elements, 4, e, nodes, 2)) continue;
        text += File_Format_Int(1, 10) + "\r\n";
        for (const int k : {0, 1, 2, 0}) {
            const double* p = positions.data() + 3 * static_cast<std::int64_t>(
                                                         elements[static_cast<std::size_t>(4 * e + k)] - 1);
            for (int c = 0; c < 3; ++c) text += File_Format_Fixed(p[c], 20, 11);
            text += "\r\n";
        }
    }
    return Write_Log_Dump(ONPLANE_DUMP_STEM, text, "inp");
}

std::string Q3DSRF_Dump_Flow_Surface() {
    const PST_Flow_3D& f = PST.Flow3D;
    auto reals = [](const Array_R8& a) {
        return std::span<const double>(a.Data(),
                                       a.Data() ? static_cast<std::size_t>(std::max(a.Count(), 0)) : 0);
    };
    const std::span<const std::int32_t> tria(
        f.Tria.Data(), f.Tria.Data() ? static_cast<std::size_t>(std::max(f.Tria.Count(), 0)) : 0);
    return Q3DSRF_Dump_Onplane_X(reals(f.Point2), reals(f.Point), tria, f.nPoint2, f.nTria);
}

// A 2-D profile exported as a DXF drawing reads back with the same lines and arcs: corners where the
// outline turns sharp, arcs of the corners' radii.
#include "files/dxf_open.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/dxf_outline.h"
#include "platform/recorder.h"

#include "tests/model/dxf_outline_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

} // namespace

TEST(DXF_Outline_Round_Trip, WrittenProfileReadsBackWithItsCornersAndRadii) {
    Scoped_Hook_Recorder hooks;
    const fs::path dir = fs::temp_directory_path() / ("dxf_outline_round_trip_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string file = (dir / "profile.dxf").string();

    // A plate with a rounded and a concave rounded corner, a sharp one and a straight "corner" that
    // carries a radius; and a second, sharp triangle beside it.
    DXF_Free(DXF);
    DXF_Add_Model_Points(
        Outline_Profile({0, 0, 0, 40, 0, 5, 40, 20, 0, 20, 20, 3, 20, 40, 0, 10, 40, 2, 0, 40, 0}), DXF);
    DXF_Add_Model_Points(Outline_Profile({60, 0, 0, 80, 0, 0, 70, 15.5, 0}), DXF);
    const DXF_Record written = DXF;
    ASSERT_EQ(written.Arc.nArc, 2);
    ASSERT_EQ(written.Line.nLine, 7 + 3);

    ASSERT_TRUE(Open_DXF_File(file, "W"));
    // Each closed outline is one closed polyline.
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t polylines = 0;
    for (std::size_t at = text.find("POLYLINE\r\n"); at != std::string::npos;
         at = text.find("POLYLINE\r\n", at + 1))
        ++polylines;
    EXPECT_EQ(polylines, 2u);
    EXPECT_EQ(text.find("\r\nLINE\r\n"), std::string::npos);
    DXF_Free(DXF);
    ASSERT_TRUE(Open_DXF_File(file, "R"));
    EXPECT_TRUE(hooks.Boxes.empty());
    ASSERT_EQ(DXF.PLine.nPLine, 2);
    ASSERT_EQ(DXF.Line.nLine, written.Line.nLine);
    ASSERT_EQ(DXF.Arc.nArc, written.Arc.nArc);
    for (int k = 1; k <= 6 * written.Line.nLine; ++k)
        EXPECT_NEAR(DXF.Line.Data(k), written.Line.Data(k), 1e-9) << "line value " << k;
    for (int k = 1; k <= 9 * written.Arc.nArc; ++k)
        EXPECT_NEAR(DXF.Arc.Data(k), written.Arc.Data(k), 1e-9) << "arc value " << k;
    EXPECT_NEAR(DXF.Arc.Data(4), 5.0, 1e-12);
    EXPECT_NEAR(DXF.Arc.Data(13), 3.0, 1e-12);
    DXF_Free(DXF);
    fs::remove_all(dir);
}

/*
 * Checks how the GEO record grows, takes in the entities of the DXF record and hands them back.
 * GEO_Append_DXF adds the DXF values behind those GEO already holds, and GEO_To_DXF replaces the
 * DXF points, lines, arcs and circles with the GEO ones. In both records the counts are set first
 * and the allocate call then sizes the arrays from them: 3 values per point, 6 per line, 9 per arc
 * or circle, and one state per entity. GEO and DXF are globals, so tests that use them free them
 * before filling them and again at the end.
 */
#include "model/dxf/geo_module.h"

#include "model/dxf/dxf_module.h"
#include "platform/log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(GEO_Record, StartsEmptyAndFreeReturnsToThatState) {
    GEO_Free(GEO);
    EXPECT_EQ(GEO.Point.nPoint + GEO.Line.nLine + GEO.Arc.nArc + GEO.Circle.nCircle, 0);

    GEO.Point.nPoint = 1;
    GEO.Line.nLine = 2;
    GEO.Arc.nArc = 3;
    GEO.Circle.nCircle = 4;
    GEO_Allocate_Entities(GEO);
    EXPECT_EQ(GEO.Point.Data.Count(), 3);
    EXPECT_EQ(GEO.Line.Data.Count(), 12);
    EXPECT_EQ(GEO.Arc.Data.Count(), 27);
    EXPECT_EQ(GEO.Circle.Data.Count(), 36);
    EXPECT_EQ(GEO.Circle.Used.Count(), 4);
    // The spare groups and the model list are not sized by GEO_Allocate_Entities, so GEO_Free has
    // to release them in addition to the four entity groups.
    GEO.Spare_1.nSpare = 2;
    Array_Resize_R8(GEO.Spare_1.Data, 4);
    Array_Resize_I1(GEO.Spare_2.Used, 4);
    GEO_Resize_Model(GEO_Model, 2);
    EXPECT_EQ(GEO.nModel, 2);

    GEO_Free(GEO);
    EXPECT_EQ(GEO.Point.nPoint + GEO.Line.nLine + GEO.Arc.nArc + GEO.Circle.nCircle, 0);
    EXPECT_FALSE(GEO.Point.Data.Allocated() || GEO.Line.Used.Allocated() || GEO.Arc.Data.Allocated() ||
                 GEO.Circle.Data.Allocated() || GEO.Spare_1.Data.Allocated() || GEO.Spare_2.Used.Allocated());
    EXPECT_EQ(GEO.Spare_1.nSpare, 0);
    EXPECT_FALSE(GEO.Model.Allocated());
    EXPECT_EQ(GEO.nModel, 0);
}

TEST(GEO_Allocate_Entities, CountZeroReleasesThatGroupOnly) {
    GEO_Record g;
    g.Line.nLine = 2;
    g.Arc.nArc = 1;
    GEO_Allocate_Entities(g);
    // A count of 0 asks for release, not for an array of length 0. The arc count is still 1, so
    // the same call has to leave the 9 arc values allocated.
    g.Line.nLine = 0;
    GEO_Allocate_Entities(g);
    EXPECT_FALSE(g.Line.Data.Allocated() || g.Line.Used.Allocated());
    EXPECT_EQ(g.Arc.Data.Count(), 9);
}

// Appending a drawing: raise the counts by the DXF counts, grow the arrays, copy the values behind the
// existing ones. Twice doubles the counts and keeps the first drawing in front; the new states are 0.
TEST(GEO_Allocate_Entities, AppendingTwiceKeepsFirstDrawingInFront) {
    DXF_Record d;
    d.Line.nLine = 1;
    d.Arc.nArc = 1;
    DXF_Allocate_Entities(d);
    for (int i = 1; i <= 6; ++i) d.Line.Data(i) = i;
    for (int i = 1; i <= 9; ++i) d.Arc.Data(i) = 10 + i;

    GEO_Record g;
    for (int pass = 1; pass <= 2; ++pass) {
        // The old counts are the write offsets and must be read before they are raised. In pass 2
        // both are 1, so the new line goes to values 7 to 12 and the new arc to values 10 to 18.
        const int lines = g.Line.nLine, arcs = g.Arc.nArc;
        g.Line.nLine += d.Line.nLine;
        g.Arc.nArc += d.Arc.nArc;
        GEO_Allocate_Entities(g);
        // The factor pass tells the two copies apart: line value 7 becomes 1 * 2 = 2 and arc value
        // 18 becomes 19 * 2 = 38, while arc value 9 keeps the 19 of pass 1.
        for (int i = 1; i <= 6 * d.Line.nLine; ++i) g.Line.Data(6 * lines + i) = d.Line.Data(i) * pass;
        for (int i = 1; i <= 9 * d.Arc.nArc; ++i) g.Arc.Data(9 * arcs + i) = d.Arc.Data(i) * pass;
        g.Line.Used(g.Line.nLine) = 0;
        // Marks the first line so that pass 2 shows whether growing keeps existing states. The arc
        // states are not written at all, so the 0 expected in Arc.Used(2) comes from the
        // allocation.
        if (pass == 1) g.Line.Used(1) = 1;
    }
    EXPECT_EQ(g.Line.nLine, 2);
    EXPECT_EQ(g.Arc.nArc, 2);
    EXPECT_EQ(g.Line.Data(1), 1.0);
    EXPECT_EQ(g.Line.Data(7), 2.0);
    EXPECT_EQ(g.Arc.Data(9), 19.0);
    EXPECT_EQ(g.Arc.Data(18), 38.0);
    EXPECT_EQ(g.Line.Used(1), 1);
    EXPECT_EQ(g.Arc.Used(2), 0);
}

TEST(GEO_Dump_Lines_Arcs, WritesTheGeoLinesNotTheDxfOnes) {
    GEO_Free(GEO);
    DXF_Free(DXF);
    DXF.Line.nLine = 1;
    DXF_Allocate_Entities(DXF);
    GEO.Line.nLine = 1;
    GEO_Allocate_Entities(GEO);
    // The DXF line keeps its zeros, so the 3 in the first expected row can only come from GEO.
    GEO.Line.Data(1) = 3.0;
    std::ostringstream out;
    GEO_Dump_Lines_Arcs(out);
    EXPECT_EQ(out.str(), "         2\r\n"
                         "       3.00000000000       0.00000000000       0.00000000000\r\n"
                         "       0.00000000000       0.00000000000       0.00000000000\r\n");
    GEO_Free(GEO);
    DXF_Free(DXF);
}

} // namespace

namespace {

// A DXF record with one point, two lines, one arc and one circle, every value distinct, every state 1.
void Fill_Dxf_Entities() {
    DXF_Free(DXF);
    DXF.Point.nPoint = 1;
    DXF.Line.nLine = 2;
    DXF.Arc.nArc = 1;
    DXF.Circle.nCircle = 1;
    DXF.Layer.nLayer = 1;
    DXF.Spline.nSpline = 1;
    DXF_Allocate_Entities(DXF);
    double v = 1;
    for (Array_R8* data : {&DXF.Point.Data, &DXF.Line.Data, &DXF.Arc.Data, &DXF.Circle.Data})
        for (double& x : *data) x = v++;
    // States of 1 differ from the 0 of a new entity, which lets the tests see whether a state was
    // carried over.
    for (Array_I1* used : {&DXF.Point.Used, &DXF.Line.Used, &DXF.Arc.Used, &DXF.Circle.Used})
        for (std::int8_t& u : *used) u = 1;
}

std::vector<double> Geo_Module_Values(const Array_R8& a) { return std::vector<double>(a.begin(), a.end()); }

} // namespace

TEST(GEO_Append_DXF, TwiceHoldsEveryEntityTwiceAndLogsTheCounts) {
    GEO_Free(GEO);
    Fill_Dxf_Entities();
    std::vector<std::string> log;
    Log_Capture(&log);
    GEO_Append_DXF();
    GEO_Append_DXF();
    // The capture was given the address of a local vector, so it has to end before the test
    // returns.
    Log_Capture(nullptr);
    EXPECT_EQ(GEO.Point.nPoint, 2);
    EXPECT_EQ(GEO.Line.nLine, 4);
    EXPECT_EQ(GEO.Arc.nArc, 2);
    EXPECT_EQ(GEO.Circle.nCircle, 2);
    std::vector<double> lines = Geo_Module_Values(DXF.Line.Data);
    lines.insert(lines.end(), DXF.Line.Data.begin(), DXF.Line.Data.end());
    EXPECT_EQ(Geo_Module_Values(GEO.Line.Data), lines);
    EXPECT_EQ(GEO.Circle.Data(18), DXF.Circle.Data(9));
    // The states are not copied.
    for (std::int8_t u : GEO.Line.Used) EXPECT_EQ(u, 0);
    // Each append logs four rows, one per group, so rows 4 to 7 belong to the second call. Row 5
    // is the line count, 2 + 2 = 4.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[4].rfind(" GEO.Point.nPoint    =", 0), 0u) << log[4];
    EXPECT_NE(log[5].find("4"), std::string::npos) << log[5];
    EXPECT_EQ(log[7].rfind(" GEO.Circle.nCircle  =", 0), 0u) << log[7];
    GEO_Free(GEO);
    DXF_Free(DXF);
}

TEST(GEO_To_DXF, ReplacesTheEntitiesAndKeepsTheRestOfTheRecord) {
    GEO_Free(GEO);
    Fill_Dxf_Entities();
    GEO_Append_DXF();
    // Saved before DXF_Reset, which empties the groups and would leave nothing to compare with.
    const std::vector<double> arcs = Geo_Module_Values(DXF.Arc.Data);
    const std::vector<double> lines = Geo_Module_Values(DXF.Line.Data);
    DXF_Reset();
    EXPECT_EQ(DXF.Line.nLine, 0);
    GEO_To_DXF();
    EXPECT_EQ(DXF.Line.nLine, 2);
    EXPECT_EQ(Geo_Module_Values(DXF.Line.Data), lines);
    EXPECT_EQ(Geo_Module_Values(DXF.Arc.Data), arcs);

    // Entities replaced in a record that held others: their states belonged to the old ones.
    Fill_Dxf_Entities();
    GEO_Free(GEO);
    GEO.Line.nLine = 1;
    GEO_Allocate_Entities(GEO);
    GEO_To_DXF();
    EXPECT_EQ(DXF.Line.nLine, 1);
    EXPECT_EQ(DXF.Point.nPoint + DXF.Arc.nArc + DXF.Circle.nCircle, 0);
    // Fill_Dxf_Entities had set this state to 1, so a 0 shows that the states are renewed even
    // though the record already held lines.
    EXPECT_EQ(DXF.Line.Used(1), 0);
    EXPECT_EQ(Geo_Module_Values(DXF.Line.Data), std::vector<double>(6, 0.0));
    // An empty GEO record empties the four groups; layers and splines stay.
    GEO_Free(GEO);
    GEO_To_DXF();
    EXPECT_EQ(DXF.Point.nPoint + DXF.Line.nLine + DXF.Arc.nArc + DXF.Circle.nCircle, 0);
    EXPECT_EQ(DXF.Layer.nLayer, 1);
    EXPECT_EQ(DXF.Spline.nSpline, 1);
    DXF_Free(DXF);
}

#include "model/assembly/pm2d_outline.h"

#include "mesh/modl_record.h"
#include "model/assembly/stroke_remap.h"
#include "model/module_init.h"
#include "model/records/process_settings.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 2-D profile: (x, y, radius) per point, area in Volume.
void Pm2d_Outline_Set_Profile(Model& m, const std::vector<double>& xyr, double area) {
    const int n = static_cast<int>(xyr.size() / 3);
    Model_Resize_Line(m, n);
    m.Line.nLine = n;
    for (int j = 1; j <= 3 * n; ++j) m.Line.Line_Val(j) = xyr[static_cast<std::size_t>(j - 1)];
    m.Volume = area;
}

std::vector<double> Outline_Points() {
    std::vector<double> v;
    for (int j = 1; j <= 3 * MODL.Line.nLine; ++j) v.push_back(MODL.Line.Line_Val(j));
    return v;
}

void Set_Outline(PM2D_Die& die, const std::vector<double>& xyr) {
    const int n = static_cast<int>(xyr.size() / 3);
    die.nOutline = die.nOutline_ID = n;
    die.Outline_ID.Resize(n);
    die.Outline_XYZ.Resize(3 * n);
    for (int k = 1; k <= n; ++k) die.Outline_ID(k) = k;
    for (int j = 1; j <= 3 * n; ++j) die.Outline_XYZ(j) = xyr[static_cast<std::size_t>(j - 1)];
}

void Set_Model_Points(PM2D_Die& die, const std::vector<double>& xyr) {
    const int n = static_cast<int>(xyr.size() / 3);
    die.nModel_Node = n;
    die.Model_XYZ.Resize(3 * n);
    for (int j = 1; j <= 3 * n; ++j) die.Model_XYZ(j) = xyr[static_cast<std::size_t>(j - 1)];
}

PM2D_Die& Add_Die(int stage, int side) {
    PM2D_SIF& sif = PM2D.SIF;
    const int n = sif.Die_Data.Count() + 1;
    sif.Die_Data.Resize(n);
    sif.nDie = n;
    PM2D_Die& die = sif.Die_Data(n);
    die.Index = n;
    die.Stage_No = stage;
    die.Side = side;
    return die;
}

void One_Stage(std::int32_t method, std::int32_t b1, std::int32_t n1, std::int32_t b2, std::int32_t n2,
               double stroke) {
    SCF& r = PM2D.SCF;
    r.nStage = 1;
    r.Stroke_Control_Type.Resize(1);
    r.Stroke_Control_Value_2.Resize(1);
    r.Stroke_P1_Body.Resize(1);
    r.Stroke_P1_Node.Resize(1);
    r.Stroke_P2_Body.Resize(1);
    r.Stroke_P2_Node.Resize(1);
    r.Stroke_Control_Type(1) = method;
    r.Stroke_Control_Value_2(1) = stroke;
    r.Stroke_P1_Body(1) = b1;
    r.Stroke_P1_Node(1) = n1;
    r.Stroke_P2_Body(1) = b2;
    r.Stroke_P2_Node(1) = n2;
}

class Pm2dOutline : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        MODL_Clear(MODL);
        PRJ.Info.Simulation = PRJ_Scratch.Info.Simulation = 1;
        PRJ.Info.Zaveduv = PRJ_Scratch.Info.Zaveduv = 1;
    }
    void TearDown() override {
        Init_Module_PRJ(0);
        PM2D_Free();
        MODL_Clear(MODL);
    }
};

// A 20 x 10 rectangle resting on the axis: points 1 (0, 0) and 4 (0, 10) on it.
const std::vector<double> RECT = {0, 0, 0, 20, 0, 0, 20, 10, 2.0, 0, 10, 0.5};

TEST_F(Pm2dOutline, AxisymmetricDieCarriedAcrossTheAxis) {
    Model die;
    Pm2d_Outline_Set_Profile(die, RECT, 200.0);
    PM2D_Die_Outline(die, 2000); // element size 0.32: extension width 1
    const std::vector<double> expected = {-1, 0, 0, 0, 0, 0, 20, 0, 0, 20, 10, 2.0, 0, 10, 0.5, -1, 10, 0.5};
    EXPECT_EQ(Outline_Points(), expected);
    EXPECT_EQ(MODL.Line.nLine, 6);
}

TEST_F(Pm2dOutline, OutlineKeptAsItIs) {
    struct Case {
        const char* what;
        int simulation;
        std::vector<double> points;
    };
    const Case cases[] = {
        {"plane strain, beyond the extension", 2, {-30, 0, 0, -5, 0, 0, -5, 10, 0, -30, 10, 0}},
        {"one point on the axis", 1, {0, 0, 0, 20, 0, 0, 20, 10, 0}},
        {"three points on the axis after every halving", 1, {0, 0, 0, 20, 0, 0, 0, 5, 0, 0, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PRJ_Scratch.Info.Simulation = c.simulation;
        Model die;
        Pm2d_Outline_Set_Profile(die, c.points, 200.0);
        PM2D_Die_Outline(die, 2000);
        EXPECT_EQ(Outline_Points(), c.points);
    }

    Model empty;
    PM2D_Die_Outline(empty, 2000);
    EXPECT_EQ(MODL.Line.nLine, 0);
}

TEST_F(Pm2dOutline, AxisToleranceHalvedUntilTwoRemain) {
    // The point at x = 6e-5 lies within the first tolerance (1e-4) but not within its half.
    Model die;
    Pm2d_Outline_Set_Profile(die, {0, 0, 0, 20, 0, 0, 6e-5, 5, 0, 0, 10, 0}, 200.0);
    PM2D_Die_Outline(die, 0); // no element size: extension width 1
    ASSERT_EQ(MODL.Line.nLine, 6);
    EXPECT_EQ(MODL.Line.Line_Val(1), -1.0);  // before the lower axis point 1
    EXPECT_EQ(MODL.Line.Line_Val(16), -1.0); // after the upper axis point 4
    EXPECT_EQ(MODL.Line.Line_Val(17), 10.0);
}

TEST_F(Pm2dOutline, ExtensionWidthFollowsElementSize) {
    // Mean workpiece area 2e14 over 2000 elements: h = 316228, extension width round(3.16) = 3.
    PRJ_Resize_WPCS(PRJ_WPCS, 1);
    PRJ_WPCS(1).Volume = 2e14;
    Model die;
    Pm2d_Outline_Set_Profile(die, RECT, 200.0);
    PM2D_Die_Outline(die, 2000);
    ASSERT_EQ(MODL.Line.nLine, 6);
    EXPECT_EQ(MODL.Line.Line_Val(1), -3.0);
}

TEST_F(Pm2dOutline, ContactPointsMarkedThinnedAndSnapped) {
    // Upper die above a lower die whose right side stands at x = 9.99: at the end of the stroke
    // (P1 = upper point 1 on P2 = lower point 4) the upper die's bottom edge lies on the lower die's
    // top. Point 1 sits on the axis and is dropped by the thinning; point 2 is snapped to 9.99.
    PM2D_Die& up = Add_Die(1, 1);
    Set_Outline(up, {0, 12, 0, 10, 12, 0, 10, 20, 0, 0, 20, 0});
    PM2D_Die& low = Add_Die(1, 2);
    Set_Outline(low, {0, 0, 0, 9.99, 0, 0, 9.99, 10, 0, 0, 10, 0});
    One_Stage(2, 1, 1, 2, 4, 0.0);
    PM2D_Mark_Contact();
    const PM2D_Die& u = PM2D.SIF.Die_Data(1);
    EXPECT_EQ(u.Outline_ID(1), 1);
    EXPECT_EQ(u.Outline_ID(2), -2);
    EXPECT_EQ(u.Outline_ID(3), 3);
    EXPECT_EQ(u.Outline_ID(4), 4);
    EXPECT_DOUBLE_EQ(u.Outline_XYZ(4), 9.99);
    EXPECT_EQ(u.Outline_XYZ(1), 0.0);
    for (int k = 1; k <= 4; ++k) EXPECT_GT(PM2D.SIF.Die_Data(2).Outline_ID(k), 0);
}

TEST_F(Pm2dOutline, ContactStageLeftWhenPointsOrDiesAreWrong) {
    struct Case {
        const char* what;
        std::int32_t n1, n2;
        bool twin;
        std::int32_t method;
    };
    const Case cases[] = {
        {"P1 beyond the outline", 99, 4, false, 2},
        {"negative P2", 1, -4, false, 2},
        {"two upper dies with the same number", 1, 4, true, 2},
        {"method without die points", 1, 4, false, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PM2D_Free();
        PM2D_Die& up = Add_Die(1, 1);
        Set_Outline(up, {0, 12, 0, 10, 12, 0, 10, 20, 0, 0, 20, 0});
        PM2D_Die& low = Add_Die(1, 2);
        Set_Outline(low, {0, 0, 0, 9.99, 0, 0, 9.99, 10, 0, 0, 10, 0});
        if (c.twin) {
            PM2D_Die& twin = Add_Die(1, 1);
            twin.Index = 1;
        }
        One_Stage(c.method, 1, c.n1, 2, c.n2, 0.0);
        PM2D_Mark_Contact();
        const PM2D_Die& u = PM2D.SIF.Die_Data(1);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(u.Outline_ID(k), k);
        EXPECT_EQ(u.Outline_XYZ(4), 10.0);
    }
}

class Pm2dRenumber : public Pm2dOutline {};

TEST_F(Pm2dRenumber, StrokePointsBothWays) {
    // Upper die: model RECT, outline with the two axis points added (model point k is outline point
    // k + 1). Lower die: the same shape.
    const std::vector<double> outline = {-1, 0, 0, 0, 0, 0, 20, 0, 0, 20, 10, 2.0, 0, 10, 0.5, -1, 10, 0.5};
    PM2D_Die& up = Add_Die(1, 1);
    Set_Model_Points(up, RECT);
    Set_Outline(up, outline);
    PM2D_Die& low = Add_Die(1, 2);
    Set_Model_Points(low, RECT);
    Set_Outline(low, outline);
    One_Stage(2, 1, 4, 2, 2, 3.0);

    PM2D_Renumber_Control_Points(1);
    const SCF& r = PM2D.SCF;
    EXPECT_EQ(r.Stroke_P1_Node(1), 5);
    EXPECT_EQ(r.Stroke_P2_Node(1), 3);
    EXPECT_EQ(r.Stroke_Control_Value_2(1), 3.0);
    PM2D_Renumber_Control_Points(-1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 4);
    EXPECT_EQ(r.Stroke_P2_Node(1), 2);

    // An inserted outline point goes back to the nearest model point; numbers out of range give 0.
    PM2D.SCF.Stroke_P1_Node(1) = 6;
    PM2D.SCF.Stroke_P2_Node(1) = 7;
    PM2D_Renumber_Control_Points(-1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 4);
    EXPECT_EQ(r.Stroke_P2_Node(1), 0);
    PM2D.SCF.Stroke_P1_Node(1) = -1;
    PM2D_Renumber_Control_Points(1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 0);

    // Other modes do nothing.
    PM2D.SCF.Stroke_P1_Node(1) = 2;
    PM2D_Renumber_Control_Points(0);
    EXPECT_EQ(r.Stroke_P1_Node(1), 2);
}

TEST_F(Pm2dRenumber, SlavePointsAndDiePointMethods) {
    const std::vector<double> outline = {-1, 0, 0, 0, 0, 0, 20, 0, 0, 20, 10, 2.0, 0, 10, 0.5, -1, 10, 0.5};
    PM2D_Die& up = Add_Die(1, 1);
    Set_Model_Points(up, RECT);
    Set_Outline(up, outline);
    PM2D_Die& low = Add_Die(1, 2);
    Set_Model_Points(low, RECT);
    Set_Outline(low, outline);
    PM2D_Die& empty_upper = Add_Die(1, 1); // no outline: not taken by the die-point method
    (void)empty_upper;
    PM2D_Die& slave = Add_Die(1, 2);
    slave.Press_Kind = 102;
    slave.Press_D_First = 1;
    slave.Press_D_Int[0] = 4;
    slave.Press_D_Int[1] = 2;
    slave.Press_D_Int[2] = 1;
    PM2D_Die& stray = Add_Die(1, 2);
    stray.Press_Kind = 102;
    stray.Press_D_First = 7; // no such die
    stray.Press_D_Int[0] = 4;
    stray.Press_D_Int[1] = 2;
    stray.Press_D_Int[2] = 1;
    One_Stage(-32, 9, 9, 9, 9, 3.0);

    PM2D_Renumber_Control_Points(1);
    const PM2D_Die& s = PM2D.SIF.Die_Data(4);
    EXPECT_EQ(s.Press_D_Int[0], 5);
    EXPECT_EQ(s.Press_D_Int[2], 2);
    const PM2D_Die& t = PM2D.SIF.Die_Data(5);
    EXPECT_EQ(t.Press_D_Int[0], 0);
    EXPECT_EQ(t.Press_D_Int[2], 2);
    const SCF& r = PM2D.SCF;
    EXPECT_EQ(r.Stroke_Control_Value_2(1), 0.0);
    EXPECT_EQ(r.Stroke_P1_Body(1), 1);
    EXPECT_EQ(r.Stroke_P1_Node(1), 1);
    EXPECT_EQ(r.Stroke_P2_Body(1), 2);
    EXPECT_EQ(r.Stroke_P2_Node(1), 1);

    PM2D_Renumber_Control_Points(-1);
    EXPECT_EQ(s.Press_D_Int[0], 4);
    EXPECT_EQ(s.Press_D_Int[2], 1);
}

} // namespace

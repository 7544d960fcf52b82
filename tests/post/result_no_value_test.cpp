// Values of a result file that are no finite numbers (NaN, +inf, -inf), shown as the post view shows a
// step: the refresh that reads it through the 3-D or 2-D driver, sets the legend and builds the
// contour lines, then the readout of a picked node. Such a value is no value at its node (no finite
// number in the body, drawn in the no-value grey, read out as "no value"), never a number that a rule for
// finite values made of it (a negative effective strain shown as 0, a hardness, a principal value, a length);
// a run range of such values in the file's range table is no legend range: the legend and the contour levels
// are those of the finite values of the step.
#include "../q2dsrf_test_file.h"
#include "q3dsrf_writer.h"

#include "model/post_view/color_maps.h"
#include "model/post_view/node_readout.h"
#include "model/records/cutting_planes.h"
#include "model/records/iso_lines.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "platform/recorder.h"
#include "post/post_refresh.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"
#include "post/q3dsrf_entry.h"
#include "post/q3dsrf_scalars.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

const double NO_VALUE_INF = HUGE_VAL;

// The values of the file that stand for no value.
struct No_Value_Bad {
    const char* Name;
    double Value;
};
const No_Value_Bad NO_VALUE_BADS[] = {
    {"-inf", -NO_VALUE_INF},
    {"+inf", NO_VALUE_INF},
    {"NaN", std::nan("")},
};

// A field as the file holds it: value v of node k stands at the places (from 0) of its Per_Node
// reals in N section Section (a tensor whose mean is shown takes v at XX, YY and ZZ); the legend's
// run range is pair Pair of the range table (0: the reader takes the step's own range). Shown is
// what the post view shows for v; Zero_Min that the step's minimum never lies above 0.
struct No_Value_Field {
    const char* Name;
    std::int32_t Code;
    int Section, Per_Node;
    std::vector<int> Places;
    int Pair;
    double (*Shown)(double);
    bool Zero_Min = false;
    bool Vector = false; // a vector field: N section 2 holds the nodal axes, the arrow goes to R1.Val2
};

double No_Value_Same(double v) { return v; }
double No_Value_Hardness(double v) { return Q3DSRF_Hardness(v); }

const No_Value_Field NO_VALUE_3D_FIELDS[] = {
    {"effective strain", 40, 18, 1, {0}, 1, No_Value_Same},
    {"effective strain of the tensor", 21, 16, 7, {6}, 10, No_Value_Same},
    {"strain XX", 22, 16, 7, {0}, 4, No_Value_Same},
    {"effective stress", 61, 17, 7, {6}, 17, No_Value_Same, true},
    {"mean stress", 71, 17, 7, {0, 1, 2}, 0, No_Value_Same},
    {"hydrostatic pressure", 60, 15, 1, {0}, 2, No_Value_Same},
    {"damage", 101, 12, 1, {0}, 3, No_Value_Same},
    {"hardness", 103, 18, 1, {0}, 1, No_Value_Hardness},
    {"workpiece temperature", 80, 8, 1, {0}, 18, No_Value_Same},
    {"nodal velocity", 12, 3, 3, {0}, 0, No_Value_Same, false, true},
};

const No_Value_Field NO_VALUE_2D_FIELDS[] = {
    {"effective strain", 40, 18, 1, {0}, 1, No_Value_Same, true},
    {"effective strain rate", 21, 16, 5, {4}, 8, No_Value_Same, true},
    {"strain rate XX", 22, 16, 5, {0}, 4, No_Value_Same},
    {"effective stress", 61, 17, 5, {4}, 13, No_Value_Same, true},
    {"mean stress", 71, 17, 5, {0, 1, 2}, 0, No_Value_Same},
    {"hydrostatic pressure", 60, 15, 1, {0}, 2, No_Value_Same},
    {"damage", 101, 12, 1, {0}, 3, No_Value_Same},
    {"hardness", 103, 18, 1, {0}, 1, No_Value_Hardness},
    {"workpiece temperature", 80, 8, 1, {0}, 14, No_Value_Same},
    {"nodal velocity", 12, 3, 2, {0}, 0, No_Value_Same, false, true},
};

// The finite value of node k (from 1): 0.5 + 0.25 k, rising with the node's number.
double No_Value_Of(int k) { return 0.5 + 0.25 * k; }

// Node 1 holds `bad`, every other node its finite value, at the field's places.
std::vector<double> No_Value_Section(const No_Value_Field& f, int nodes, double bad) {
    std::vector<double> reals(static_cast<std::size_t>(f.Per_Node * nodes), 0.0);
    for (int k = 1; k <= nodes; ++k)
        for (const int p : f.Places)
            reals[static_cast<std::size_t>(f.Per_Node * (k - 1) + p)] = k == 1 ? bad : No_Value_Of(k);
    return reals;
}

// The nodal axes of a vector field: the global ones at every node.
std::vector<double> No_Value_Axes(bool three_d, int nodes) {
    const std::vector<double> one =
        three_d ? std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1} : std::vector<double>{1, 0};
    std::vector<double> out;
    for (int k = 0; k < nodes; ++k) out.insert(out.end(), one.begin(), one.end());
    return out;
}

std::string No_Value_Path(const std::string& name, const char* extension) {
    return (std::filesystem::temp_directory_path() /
            ("result_no_value_" + std::to_string(::getpid()) + "_" + name + extension))
        .string();
}

// A 3-D result of one step (2 x 1 x 1 hexahedra of edge 1: 12 nodes) holding the field with `bad`
// at node 1 and the run range (bad, bad).
std::string No_Value_Write_3D(const No_Value_Field& f, const No_Value_Bad& bad, int& nodes) {
    const std::string path =
        No_Value_Path(std::string("3d_") + std::to_string(f.Code) + "_" + bad.Name, ".q3dsrf");
    Q3D_Test_File file;
    const Q3D_Test_Mesh mesh = Q3D_Test_Hex_Block(2, 1, 1, 1.0);
    nodes = mesh.NUMNP;
    Q3D_Test_Step step = Q3D_Test_Mesh_Step(mesh, 10, 0.5);
    step.N[f.Section] = No_Value_Section(f, nodes, bad.Value);
    if (f.Vector) step.N[2] = No_Value_Axes(true, nodes);
    if (f.Pair > 0) file.Range_Table[2 * f.Pair - 2] = file.Range_Table[2 * f.Pair - 1] = bad.Value;
    file.Steps.push_back(step);
    EXPECT_TRUE(Q3D_Test_Write(path, file));
    return path;
}

// A 2-D result of one step (two quadrilaterals side by side: 6 nodes) holding the same.
std::string No_Value_Write_2D(const No_Value_Field& f, const No_Value_Bad& bad, int& nodes) {
    const std::string path =
        No_Value_Path(std::string("2d_") + std::to_string(f.Code) + "_" + bad.Name, ".q2dsrf");
    Q2D_Test_File file;
    Q2D_Test_Step step;
    step.Number = 10;
    step.XY = {0, 0, 1, 0, 2, 0, 0, 1, 1, 1, 2, 1};
    step.Elements = {1, 2, 5, 4, 2, 3, 6, 5};
    step.Time = {0.5};
    nodes = 6;
    step.N_Sections[f.Section] = No_Value_Section(f, nodes, bad.Value);
    if (f.Vector) step.N_Sections[2] = No_Value_Axes(false, nodes);
    step.Ranges.assign(60, 0.0);
    if (f.Pair > 0) step.Ranges[2 * f.Pair - 2] = step.Ranges[2 * f.Pair - 1] = bad.Value;
    file.Steps.push_back(step);
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    return path;
}

class Result_No_Value : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        PRJ.Info.Type = 0;
        for (const std::string& p : paths_) std::filesystem::remove(p);
    }
    void Reset() {
        CUT_Reset(CUT);
        ISO_Reset(ISO);
        PST_Reset(PST);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Color_Set_Defaults(0);
    }
    // Opens the result as the post view does (project kind 3 or 2) with its only step current.
    void Open(const std::string& path, bool three_d) {
        paths_.push_back(path);
        Reset();
        PRJ.Info.Type = three_d ? 3 : 2;
        PST.File.Set(path);
        ASSERT_TRUE(three_d ? Q3DSRF_Open_Result(path) : Q2DSRF_Open_Result(path));
        ASSERT_EQ(PST.Step.nStep, 1);
        PST.Step.Current = 1;
    }
    // The step read for field `code` with range mode `mode` and the contour lines shown.
    void Show(std::int32_t code, std::int32_t mode) {
        PST.Contour_Mode[code] = mode;
        PST.Contour_Display = 2;
        PST.Variable = Model_Word(static_cast<std::int16_t>(-code), 0);
        Pst_Refresh("R");
    }
    std::vector<std::string> paths_;
};

// The legend ends, the contour levels and the lines of the shown step: the legend low .. high; the
// iso values split it evenly; lines drawn, every point at one of those values.
void No_Value_Expect_Legend_And_Lines(double low, double high) {
    const Color_Map_Record& map = Color_Map[Color_Map_Current];
    EXPECT_NEAR(map.Stop[1], low, 1e-12);
    EXPECT_NEAR(map.Stop[map.nStop], high, 1e-12);
    EXPECT_NEAR(map.Band[0], low, 1e-12);
    EXPECT_NEAR(map.Band[map.nBand], high, 1e-12);
    EXPECT_NEAR(map.Level[1], low, 1e-12);
    EXPECT_NEAR(map.Level[map.nLevel], high, 1e-12);
    ASSERT_GE(PST.nLevel, 1);
    for (int i = 1; i <= PST.nLevel; ++i)
        EXPECT_NEAR(PST.Level[i], low + i * (high - low) / (PST.nLevel + 1), 1e-12) << "level " << i;
    ASSERT_GE(ISO.nWPCS, 1);
    const ISO_Record& lines = ISO.WPCS(1);
    EXPECT_GT(lines.Segment.nSegment, 0);
    for (int p = 1; p <= lines.Point.nPoint; ++p) {
        const double v = lines.Point.Normal(p);
        EXPECT_TRUE(v > low && v < high) << "point " << p << " at " << v;
    }
}

// The readout of a picked node of the workpiece as the status bar shows it.
std::string No_Value_Readout(std::int32_t code, std::int32_t node) {
    PST.Pick.Flag = 1;
    PST.Pick.Node = Pst_Readout_Pick_Word(PST_READOUT_WORKPIECE, 1, false);
    PST.Pick.Aux = node;
    PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
    Pst_Refresh("U");
    return Pst_Node_Readout_Text();
}

} // namespace

// Per reader (3-D, 2-D), value that is no number (-inf, +inf, NaN) at node 1 and field (the
// effective values a rule raises to 0, components, a derived mean, the scalars, the hardness made of
// the strain, a vector's length): node 1 has no value, the others theirs; with the same value as the
// run range, the legend (local and global alike) and the contour levels are those of the finite
// values, and lines are drawn; node 1 reads out "no value".
TEST_F(Result_No_Value, ValuesThatAreNoNumbersStayNoValueBeforeEveryRule) {
    struct Reader {
        const char* Name;
        bool Three_D;
        const No_Value_Field* Fields;
        std::size_t Count;
    };
    const Reader readers[] = {
        {"3-D", true, NO_VALUE_3D_FIELDS, std::size(NO_VALUE_3D_FIELDS)},
        {"2-D", false, NO_VALUE_2D_FIELDS, std::size(NO_VALUE_2D_FIELDS)},
    };
    for (const Reader& reader : readers)
        for (std::size_t i = 0; i < reader.Count; ++i)
            for (const No_Value_Bad& bad : NO_VALUE_BADS) {
                const No_Value_Field& f = reader.Fields[i];
                SCOPED_TRACE(std::string(reader.Name) + " " + f.Name + ", " + bad.Name);
                int nodes = 0;
                const std::string path =
                    reader.Three_D ? No_Value_Write_3D(f, bad, nodes) : No_Value_Write_2D(f, bad, nodes);
                Open(path, reader.Three_D);
                Scoped_Hook_Recorder hooks;
                // The finite values' range.
                const double low = f.Zero_Min ? 0.0 : f.Shown(No_Value_Of(2));
                const double high = f.Shown(No_Value_Of(nodes));
                for (const std::int32_t mode : {PST_CONTOUR_LOCAL, PST_CONTOUR_GLOBAL}) {
                    SCOPED_TRACE(mode == PST_CONTOUR_LOCAL ? "local" : "global");
                    Show(f.Code, mode);
                    ASSERT_GE(PST.nWPCS, 1);
                    const Model& body = PST.WPCS(PST.nWPCS);
                    ASSERT_EQ(body.R1.nVal, nodes);
                    EXPECT_FALSE(std::isfinite(body.R1.Val1(1))) << body.R1.Val1(1);
                    for (int k = 2; k <= nodes; ++k)
                        EXPECT_NEAR(body.R1.Val1(k), f.Shown(No_Value_Of(k)), 1e-12) << "node " << k;
                    if (f.Vector) {
                        const double* arrow = body.R1.Val2.At(1);
                        EXPECT_FALSE(std::isfinite(arrow[0] + arrow[1] + arrow[2]));
                    }
                    No_Value_Expect_Legend_And_Lines(low, high);
                }
                const std::string none = No_Value_Readout(f.Code, 1);
                EXPECT_EQ(none.size() - none.rfind("= no value"), 10u) << none;
                const std::string two = No_Value_Readout(f.Code, 2);
                EXPECT_EQ(two.find("no value"), std::string::npos) << two;
                EXPECT_EQ(two.find("nan"), std::string::npos) << two;
                EXPECT_TRUE(hooks.Boxes.empty());
            }
}

// The effective strain on the Mother Ring mesh (three hexahedra in a row, their strains the value
// that is no number, 1 and 3): the nodes of the first element have no value, those shared by the
// others 2, the last ones 3; the legend is 0 .. 3 (the ring's minimum never lies above 0) in the local
// and the global mode, with a run range of no numbers, and the contour lines lie inside it.
TEST_F(Result_No_Value, MotherRingNodesOfAnElementWithoutAValueHaveNone) {
    for (const No_Value_Bad& bad : NO_VALUE_BADS) {
        SCOPED_TRACE(bad.Name);
        Q3D_Test_File file;
        Q3D_Test_Step step = Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 0.5);
        const Q3D_Test_Mesh ring = Q3D_Test_Hex_Block(3, 1, 1, 1.0);
        step.NUMNPRING = ring.NUMNP;
        step.NUMELRING = ring.NUMEL;
        step.N[31] = ring.XYZ;
        step.W6[13] = ring.Cells;
        step.W5[18].assign(static_cast<std::size_t>(ring.NUMNP), 1);
        step.NE[13] = {bad.Value, 1.0, 3.0};
        file.Range_Table[0] = file.Range_Table[1] = bad.Value;
        file.Steps.push_back(step);
        const std::string path = No_Value_Path(std::string("ring_") + bad.Name, ".q3dsrf");
        ASSERT_TRUE(Q3D_Test_Write(path, file));
        Open(path, true);
        Scoped_Hook_Recorder hooks;
        for (const std::int32_t mode : {PST_CONTOUR_LOCAL, PST_CONTOUR_GLOBAL}) {
            SCOPED_TRACE(mode == PST_CONTOUR_LOCAL ? "local" : "global");
            PST.Ring_Switch = 1;
            Show(40, mode);
            ASSERT_GE(PST.nWPCS, 1);
            const Model& body = PST.WPCS(PST.nWPCS);
            ASSERT_EQ(body.R1.nVal, ring.NUMNP);
            for (int k = 1; k <= ring.NUMNP; ++k) {
                const double x = ring.XYZ[3 * static_cast<std::size_t>(k - 1)];
                const double v = body.R1.Val1(k);
                if (x < 1.5)
                    EXPECT_FALSE(std::isfinite(v)) << "node " << k << " at x " << x << ": " << v;
                else
                    EXPECT_DOUBLE_EQ(v, x < 2.5 ? 2.0 : 3.0) << "node " << k;
            }
            No_Value_Expect_Legend_And_Lines(0.0, 3.0);
        }
        EXPECT_TRUE(hooks.Boxes.empty());
    }
}

// The picked-node readouts as the status bar shows them: one table over variable codes and bodies
// (workpiece and dies, mesh and section nodes, the porous codes, 52 and 53), the picks that name
// nothing of the shown step, and lines longer than the old fixed text.
#include "model/post_view/node_readout.h"

#include "mesh/model_record.h"
#include "model/records/cutting_planes.h"
#include "model/records/post_record.h"
#include "platform/recorder.h"
#include "tests/post_view_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Small hand-made bodies and cut sections are loaded into the global PST and CUT records, a pick
// and a variable code are set there, and one of two readouts is run. Each result is then checked
// in two places: the texts the recorder collected from the status bar, and the line the readout
// itself keeps. The fixture rebuilds the records before each test, so a pick or count changed by
// one test does not reach the next. Mesh and section readouts keep separate lines, and most checks
// first show a known line so that a repeated line, a new line and silence can be told apart.
struct Readout_Test_Node {
    double XYZ[3];
    double Value;
    double Vector[3];
};

// A body of the shown step with its nodes; `values` false leaves its value lists empty.
void Readout_Test_Body(Model& m, const std::vector<Readout_Test_Node>& nodes, bool values = true) {
    // Record lists count from 1 and hold coordinates as one flat run, so the node at index i fills
    // places 3i+1 to 3i+3: the second node (i = 1) goes to 4, 5 and 6.
    const int n = static_cast<int>(nodes.size());
    Model_Resize_V3(m, n);
    m.V3.nXYZ = n;
    // With `values` false R1 is neither sized nor counted, so the body has coordinates but nothing
    // to read for a variable; the loop below must then skip Val1 and Val2.
    if (values) {
        Model_Resize_R1(m, n);
        m.R1.nVal = n;
    }
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) m.V3.XYZ(3 * i + 1 + k) = nodes[i].XYZ[k];
        if (!values) continue;
        m.R1.Val1(i + 1) = nodes[i].Value;
        for (int k = 0; k < 3; ++k) m.R1.Val2(3 * i + 1 + k) = nodes[i].Vector[k];
    }
}

// Fills a cut section the way Readout_Test_Body fills a mesh, but the values go to IP, the scalar
// to Scal and the vector to Vect. The capacities kXYZ and kIP are set before the grow calls, the
// used counts nXYZ and nIP after them.
void Readout_Test_Section(CUT_Section& s, const std::vector<Readout_Test_Node>& nodes) {
    const int n = static_cast<int>(nodes.size());
    s.V3.kXYZ = n;
    CUT_Grow_Section_V3(s.V3, n);
    s.IP.kIP = n;
    CUT_Grow_Section_IP(s, n);
    s.V3.nXYZ = n;
    s.IP.nIP = n;
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < 3; ++k) s.V3.XYZ(3 * i + 1 + k) = nodes[i].XYZ[k];
        s.IP.Scal(i + 1) = nodes[i].Value;
        for (int k = 0; k < 3; ++k) s.IP.Vect(3 * i + 1 + k) = nodes[i].Vector[k];
    }
}

// The vectors sit on both sides of the 0.001 limit of the flag rows: node 1 has exactly 0.001 and
// reads Contact under code 91, node 2 has components of size 0.0009 and reads Free. Node 2's
// scalar 0.25 and its vector length of about 0.0013 are both over the limit, so a flag taken from
// either would fail the table.
const std::vector<Readout_Test_Node> READOUT_TEST_WPCS_NODES = {
    {{3, 4, 5}, -1234.56789, {0.001, 0, 0}},
    {{1, 2, 0}, 0.25, {0.0009, -0.0009, 0}},
};

// The shown step: workpieces 1 (two nodes) and 2 (one node, no values), one upper and one lower die;
// sections of workpiece 1 (four nodes, more than its mesh has), the upper and the lower die.
struct Node_Readout_Test : ::testing::Test {
    // Collects the status bar texts in Status_Texts. GoogleTest builds a new fixture object for
    // each test, so each test has its own recorder.
    Scoped_Hook_Recorder rec;

    // Sizes the body arrays before filling them, since the helpers write into existing elements.
    // The counts chosen here are the limits the out-of-step picks go one past: two workpieces, one
    // die of each kind, two nodes in the lower die, four in the workpiece section.
    void SetUp() override {
        post_view::Reset_Post_Records();
        PST_Resize_WPCS(PST.WPCS, 2);
        PST_Resize_Upper_Die(PST.UDIE, 1);
        PST_Resize_Lower_Die(PST.LDIE, 1);
        Readout_Test_Body(PST.WPCS(1), READOUT_TEST_WPCS_NODES);
        // Coordinates this large and the missing values serve the test of long lines; the table of
        // cases uses workpiece 1 only.
        Readout_Test_Body(PST.WPCS(2), {{{1e200, -1e25, 0}, 0, {0, 0, 0}}}, false);
        Readout_Test_Body(PST.UDIE(1), {{{-0.5, 1234.56789, 3}, -0.5, {1, 2, 3}}});
        // The second node's 0.00004 is below half of the last shown decimal, so it must print as
        // 0.0000.
        Readout_Test_Body(PST.LDIE(1), {{{9, 9, 9}, 1, {1, 1, 1}}, {{0, 0, 0}, 0.00004, {0.001, 0, 0}}});
        CUT_Resize_Array1(CUT.WPCS, 1);
        CUT_Resize_Array2(CUT.UDIE, 1);
        CUT_Resize_Array3(CUT.LDIE, 1);
        // Section node 2 differs from mesh node 2 in place and value (35.1234 against 0.25), so a
        // readout that took the wrong one of the two would show it in its text.
        Readout_Test_Section(CUT.WPCS(1), {{{1, 1, 1}, 7, {1, 0, 0}},
                                           {{12.5, -3.25, 40}, 35.1234, {0.0005, -0.0009, 0}},
                                           {{2, 2, 2}, 0, {0, 0, 0}},
                                           {{6, 6, 6}, 0, {0, 0, 0}}});
        Readout_Test_Section(CUT.UDIE(1), {{{5, 5, 5}, 50, {0, 0, 0}}});
        Readout_Test_Section(CUT.LDIE(1), {{{7, 8, 9}, 100, {0, 0, 0}}});
        PST.Pick.Flag = 1;
    }
    void TearDown() override { post_view::Reset_Post_Records(); }

    // Picks node `node` of body `body` of a kind, mesh or section, under variable `code`, and reads it
    // out by the section flag, as the pick handler does.
    void Pick(std::int32_t kind, std::int32_t body, std::int32_t node, bool section, std::int32_t code) {
        // The word carries kind, body and section mark together; the node number travels
        // separately in Aux.
        PST.Pick.Node = Pst_Readout_Pick_Word(kind, body, section);
        PST.Pick.Aux = node;
        // The code goes in the low half of the word; the 16-bit cast keeps the sign, which the
        // case with code -21 needs.
        PST.Variable = Model_Word(static_cast<std::int16_t>(code), 0);
        if (section)
            Pst_Node_Readout_Cut();
        else
            Pst_Node_Readout();
    }
};

constexpr std::int32_t READOUT_CASE_W = PST_READOUT_WORKPIECE;
constexpr std::int32_t READOUT_CASE_U = PST_READOUT_UPPER_DIE;
constexpr std::int32_t READOUT_CASE_L = PST_READOUT_LOWER_DIE;

// What a case shows: a new line, the line kept from before, nothing at all.
const char* const READOUT_CASE_KEPT = "<kept>";
// These two marks are compared by address, not by text, so a row must use the constant itself; the
// same characters typed as a literal need not match.
const char* const READOUT_CASE_NOTHING = "<nothing>";

} // namespace

// Every row runs two picks: the first leaves a known stress line from node 1, the second is the
// case. Three outcomes are told apart: silence adds no status text, a kept line is shown once
// more, and a new line replaces the old one both on the bar and in the readout's own text.
TEST_F(Node_Readout_Test, LinesByCodeAndBody) {
    struct Case {
        const char* what;
        std::int32_t code;
        std::int32_t kind;
        std::int32_t body;
        std::int32_t node;
        bool section;
        std::int16_t analysis; // low half of PST.Kind
        const char* shown;
    };
    // The head ends in a blank, which is why the full lines read ") , " before the variable's
    // name.
    const char* const READOUT_CASE_W2 = "Workpiece: N2 (1.0000, 2.0000, 0.0000) ";
    // The same mismatch of variable and body can end in two ways, and the rows pin which: code 21
    // on a die shows nothing, while code 80 on a die shows the last line again. Code 12 takes its
    // name from the analysis: 2 gives velocity, -3 displacement.
    const std::vector<Case> cases = {
        {"effective strain", 21, READOUT_CASE_W, 1, 2, false, 2,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , Effective strain = 0.2500"},
        {"a negative code reads as its value", -21, READOUT_CASE_W, 1, 2, false, 2,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , Effective strain = 0.2500"},
        {"rounded to four decimals", 61, READOUT_CASE_W, 1, 1, false, 2,
         "Workpiece: N1 (3.0000, 4.0000, 5.0000) , Effective stress = -1234.5679"},
        {"a workpiece variable on a die", 21, READOUT_CASE_U, 1, 1, false, 2, READOUT_CASE_NOTHING},
        {"workpiece temperature on a die", 80, READOUT_CASE_L, 1, 2, false, 2, READOUT_CASE_KEPT},
        {"die temperature on the workpiece", 81, READOUT_CASE_W, 1, 2, false, 2, READOUT_CASE_KEPT},
        {"die temperature on a die", 81, READOUT_CASE_U, 1, 1, false, 2,
         "Upper_Die: N1 (-0.5000, 1234.5679, 3.0000) , Temperature = -0.5000"},
        {"a tiny value", 82, READOUT_CASE_L, 1, 2, false, 2,
         "Lower_Die: N2 (0.0000, 0.0000, 0.0000) , Temperature = 0.0000"},
        {"maximum shear strain", 32, READOUT_CASE_W, 1, 2, false, 2, READOUT_CASE_KEPT},
        {"grain flow on the workpiece", 104, READOUT_CASE_W, 1, 2, false, 2, READOUT_CASE_KEPT},
        {"grain flow on a die", 104, READOUT_CASE_U, 1, 1, false, 2, READOUT_CASE_NOTHING},
        {"no field variable", 0, READOUT_CASE_W, 1, 2, false, 2, ""},
        {"a code without a readout", 6, READOUT_CASE_U, 1, 1, false, 2, ""},
        {"a code past the tables", 200, READOUT_CASE_W, 1, 2, false, 2, ""},
        {"none: the head alone", 5, READOUT_CASE_L, 1, 2, false, 2,
         "Lower_Die: N2 (0.0000, 0.0000, 0.0000) "},
        {"flow lines: the head alone", 10, READOUT_CASE_W, 1, 2, false, 2, READOUT_CASE_W2},
        {"flow lines on a die", 10, READOUT_CASE_L, 1, 2, false, 2, READOUT_CASE_NOTHING},
        {"flags under 0.001", 91, READOUT_CASE_W, 1, 2, false, 2,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , Free"},
        {"a flag of exactly 0.001", 91, READOUT_CASE_W, 1, 1, false, 2,
         "Workpiece: N1 (3.0000, 4.0000, 5.0000) , Contact"},
        {"plastic region", 14, READOUT_CASE_W, 1, 2, false, 2,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , Plastic region"},
        {"underfilled", 90, READOUT_CASE_W, 1, 1, false, 2,
         "Workpiece: N1 (3.0000, 4.0000, 5.0000) , Underfilled"},
        {"velocity with its vector", 12, READOUT_CASE_W, 1, 2, false, 2,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , Nodal velocity = 0.2500 (0.0009, -0.0009, 0.0000)"},
        {"displacement of a die analysis", 12, READOUT_CASE_W, 1, 2, false, -3,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , Nodal displacement = 0.2500 (0.0009, -0.0009, 0.0000)"},
        {"maximum shear strain rate", 52, READOUT_CASE_W, 1, 1, false, 2,
         "Workpiece: N1 (3.0000, 4.0000, 5.0000) , Maximum shear strain rate = -1234.5679"},
        {"von Mises strain rate", 53, READOUT_CASE_W, 1, 2, false, 2,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , von Mises strain rate = 0.2500"},
        {"strain rate on a die", 53, READOUT_CASE_L, 1, 1, false, 2, READOUT_CASE_NOTHING},
        {"porous on the mesh", 75, READOUT_CASE_W, 1, 2, false, 2,
         "Workpiece: N2 (1.0000, 2.0000, 0.0000) , Relative density = 0.2500"},
        // Section nodes.
        {"section stress", 61, READOUT_CASE_W, 1, 2, true, 2,
         "Workpiece(CUT): N2 (12.5000, -3.2500, 40.0000) , Effective stress = 35.1234"},
        {"section: a workpiece variable on a die", 61, READOUT_CASE_U, 1, 1, true, 2, READOUT_CASE_NOTHING},
        {"section: die and workpiece temperature", 82, READOUT_CASE_L, 1, 1, true, 2,
         "Lower_Die: N1 (7.0000, 8.0000, 9.0000) , Temperature = 100.0000"},
        {"section: die temperature on the workpiece", 81, READOUT_CASE_W, 1, 2, true, 2, READOUT_CASE_KEPT},
        {"section: plastic region", 14, READOUT_CASE_W, 1, 2, true, 2,
         "Workpiece(CUT): N2 (12.5000, -3.2500, 40.0000) , Plastic region"},
        {"section: a code without a readout", 7, READOUT_CASE_W, 1, 2, true, 2, ""},
        {"section: none", 5, READOUT_CASE_L, 1, 1, true, 2, READOUT_CASE_KEPT},
        {"section: flow lines", 10, READOUT_CASE_W, 1, 2, true, 2, READOUT_CASE_KEPT},
        {"section: flow lines on a die", 11, READOUT_CASE_L, 1, 1, true, 2, READOUT_CASE_NOTHING},
        {"section: strain rate", 52, READOUT_CASE_W, 1, 2, true, 2, READOUT_CASE_KEPT},
        {"section: maximum shear strain", 32, READOUT_CASE_U, 1, 1, true, 2, READOUT_CASE_KEPT},
        {"section: porous, nothing interpolated", 75, READOUT_CASE_W, 1, 2, true, 2,
         "Workpiece(CUT): N2 (12.5000, -3.2500, 40.0000) , Relative density = no value"},
        // Section node 4 lies beyond the workpiece mesh's two nodes: no mesh node is read.
        {"section: porous past the mesh", 78, READOUT_CASE_W, 1, 4, true, 2,
         "Workpiece(CUT): N4 (6.0000, 6.0000, 6.0000) , Crack possibility = no value"},
        {"section: porous on a die", 76, READOUT_CASE_L, 1, 1, true, 2, READOUT_CASE_NOTHING},
        {"section: velocity", 12, READOUT_CASE_W, 1, 2, true, 2,
         "Workpiece(CUT): N2 (12.5000, -3.2500, 40.0000) , Nodal velocity = 35.1234 (0.0005, -0.0009, "
         "0.0000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before both picks, so the line to keep and the case run under the same analysis.
        PST.Kind = Model_Word(c.analysis, 0);
        // A line to keep, built by the same readout before the case.
        Pick(READOUT_CASE_W, 1, 1, c.section, 61);
        // A copy, taken before the case's pick can rewrite the readout's line.
        const std::string kept = c.section ? Pst_Node_Readout_Cut_Text() : Pst_Node_Readout_Text();
        // With an empty kept line, a readout that keeps its line would look like one that clears
        // it.
        ASSERT_FALSE(kept.empty());
        // Counted after the first pick, which shows a line of its own; only the case's text may
        // add to it.
        const std::size_t shown_before = rec.Status_Texts.size();
        Pick(c.kind, c.body, c.node, c.section, c.code);
        const std::string& line = c.section ? Pst_Node_Readout_Cut_Text() : Pst_Node_Readout_Text();
        if (c.shown == READOUT_CASE_NOTHING) {
            EXPECT_EQ(rec.Status_Texts.size(), shown_before);
            EXPECT_EQ(line, kept);
            continue;
        }
        // An assertion that ends the test, since back() below needs an entry and would otherwise
        // return the first pick's text.
        ASSERT_EQ(rec.Status_Texts.size(), shown_before + 1);
        const std::string expected = c.shown == READOUT_CASE_KEPT ? kept : std::string(c.shown);
        EXPECT_EQ(rec.Status_Texts.back(), expected);
        EXPECT_EQ(line, expected);
    }
}

// Lines of any length: coordinates of 1e200 in full, and a body whose value lists are empty.
TEST_F(Node_Readout_Test, LongLinesAndMissingValues) {
    // Workpiece 2 has no value lists, so the text after the equals sign must be "no value" and no
    // element may be read.
    Pick(READOUT_CASE_W, 2, 1, false, 21);
    ASSERT_FALSE(rec.Status_Texts.empty());
    // A reference into the recorder's list, so it is used only until the next Pick, which may add
    // an entry and move the strings.
    const std::string& line = rec.Status_Texts.back();
    // The first coordinate alone takes 206 characters (201 digits, the point and four decimals)
    // and the second 32; up to the closing bracket the line has 264.
    EXPECT_GT(line.size(), 230u);
    // The double nearest 1e200 in full: 201 digits, never a row of asterisks.
    EXPECT_EQ(line.rfind("Workpiece: N1 (99999999999999996973312221251036165947450327545502362648", 0), 0u)
        << line;
    EXPECT_EQ(line.find('*'), std::string::npos);
    // The text starts with the end of the first coordinate, so this also checks that its decimals
    // follow the digits. The second number is the double nearest -1e25, written in full.
    EXPECT_NE(line.find(".0000, -10000000000000000905969664.0000, 0.0000) , Effective strain = no value"),
              std::string::npos)
        << line;
    EXPECT_EQ(line, Pst_Node_Readout_Text());
    // A vector row and a flag row say the same.
    Pick(READOUT_CASE_W, 2, 1, false, 94);
    EXPECT_NE(rec.Status_Texts.back().find(") , Nodal force = no value"), std::string::npos);
    Pick(READOUT_CASE_W, 2, 1, false, 91);
    // A flag row has no variable name, so "no value" follows the comma directly.
    EXPECT_NE(rec.Status_Texts.back().find(") , no value"), std::string::npos);
}

// A pick that names no body or node of the shown step shows nothing: the bar and both lines stay.
TEST_F(Node_Readout_Test, PicksOutsideTheStepShowNothing) {
    // Gives both readouts a line of their own, so that an unwanted rewrite of either shows in the
    // comparisons after the loop.
    Pick(READOUT_CASE_W, 1, 2, false, 21);
    Pick(READOUT_CASE_W, 1, 2, true, 61);
    const std::string mesh = Pst_Node_Readout_Text();
    const std::string section = Pst_Node_Readout_Cut_Text();
    const std::size_t shown = rec.Status_Texts.size();
    struct Case {
        const char* what;
        // Raw contents of PST.Pick. The fixture's Pick is not used here because it always matches
        // the word to the readout, and some rows hand a section word to the mesh readout or the
        // reverse.
        std::int32_t flag, word, node;
        bool section;
    };
    // The numbers lie just past the fixture's limits: workpiece 3 of 2, upper die 2 of 1, lower
    // die node 3 of 2, section node 5 of 4.
    const std::vector<Case> cases = {
        {"probe off", 0, Pst_Readout_Pick_Word(READOUT_CASE_W, 1, false), 2, false},
        {"no body", 1, 0, 2, false},
        {"node 0", 1, Pst_Readout_Pick_Word(READOUT_CASE_W, 1, false), 0, false},
        {"a section node to the mesh readout", 1, Pst_Readout_Pick_Word(READOUT_CASE_W, 1, true), 2, false},
        {"a workpiece past the count", 1, Pst_Readout_Pick_Word(READOUT_CASE_W, 3, false), 1, false},
        {"an upper die past the count", 1, Pst_Readout_Pick_Word(READOUT_CASE_U, 2, false), 1, false},
        {"a node past the body", 1, Pst_Readout_Pick_Word(READOUT_CASE_L, 1, false), 3, false},
        {"section: probe off", 0, Pst_Readout_Pick_Word(READOUT_CASE_W, 1, true), 2, true},
        {"section: a mesh node", 1, Pst_Readout_Pick_Word(READOUT_CASE_W, 1, false), 2, true},
        {"section: a record past the count", 1, Pst_Readout_Pick_Word(READOUT_CASE_L, 2, true), 1, true},
        {"section: a node past the section", 1, Pst_Readout_Pick_Word(READOUT_CASE_W, 1, true), 5, true},
    };
    PST.Variable = 21;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PST.Pick.Flag = c.flag;
        PST.Pick.Node = c.word;
        PST.Pick.Aux = c.node;
        if (c.section)
            Pst_Node_Readout_Cut();
        else
            Pst_Node_Readout();
        // Compared with the count from before the loop, so one row that shows a line also fails
        // the rows after it.
        EXPECT_EQ(rec.Status_Texts.size(), shown);
    }
    EXPECT_EQ(Pst_Node_Readout_Text(), mesh);
    EXPECT_EQ(Pst_Node_Readout_Cut_Text(), section);

    // A body count above what the array holds names no body either.
    PST.nUDIE = 5;
    PST.Pick.Flag = 1;
    // Die 3 is within the count of 5 but past the one die the array holds, so a check against the
    // count alone would let it through.
    PST.Pick.Node = Pst_Readout_Pick_Word(READOUT_CASE_U, 3, false);
    PST.Pick.Aux = 1;
    // A die temperature, because code 21 shows nothing on a die even when the pick is good, and
    // the check would then prove nothing.
    PST.Variable = 81;
    Pst_Node_Readout();
    EXPECT_EQ(rec.Status_Texts.size(), shown);

    // The two lines are separate: a section readout of code 32 shows the last section line.
    Pick(READOUT_CASE_U, 1, 1, false, 81);
    // The die's mesh line was shown last, yet code 32 on a section must bring back the stress line
    // of section node 2 from the start of the test.
    Pick(READOUT_CASE_W, 1, 1, true, 32);
    EXPECT_EQ(rec.Status_Texts.back(), section);
}

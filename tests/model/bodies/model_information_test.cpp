/*
 * Drives the model information panel without real windows: models are put into the global project
 * and workspace arrays, and a document number leads through the MDI table to the model shown. From
 * that model come twelve texts, the control labels and the visibility of the controls, which the
 * tests compare with tables. The texts, the arrays and the surface record MODL are globals, so the
 * fixture sets them up before each test and the helpers reset the model they fill. A finished
 * surface passes through MODL on its way into a Model.
 */
#include "model/bodies/model_information.h"

#include "mesh/model_init.h"
#include "mesh/modl_record.h"
#include "mesh/modl_tools.h"
#include "model/dxf/autoedit_state.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_tree_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Unit cube [0,1]^3, 12 triangles counter-clockwise seen from outside; the last two close the top.
const std::vector<double> CUBE_XYZ = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
const std::vector<int> CUBE_FACES = {1, 3, 2, 1, 4, 3, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6,
                                     3, 4, 8, 3, 8, 7, 4, 1, 5, 4, 5, 8, 5, 6, 7, 5, 7, 8};

// The normal is the cross product of the sides from the first corner to the second and third, so a
// face that is counter-clockwise from outside gets an outward normal. Face 1, 3, 2 of the cube has
// sides (1, 1, 0) and (1, 0, 0), which gives (0, 0, -1), down and out of the bottom. Vertex
// numbers count from 1. A triangle without area keeps a zero normal, as its length is tested
// before the division.
void Unit_Normal(const std::vector<double>& xyz, const int* f, double* n) {
    const double* p = &xyz[3 * (f[0] - 1)];
    const double* q = &xyz[3 * (f[1] - 1)];
    const double* r = &xyz[3 * (f[2] - 1)];
    const double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    const double v[3] = {r[0] - p[0], r[1] - p[1], r[2] - p[2]};
    n[0] = u[1] * v[2] - u[2] * v[1], n[1] = u[2] * v[0] - u[0] * v[2], n[2] = u[0] * v[1] - u[1] * v[0];
    const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (int k = 0; k < 3; ++k) n[k] = len > 0 ? n[k] / len : 0;
}

// A triangulated surface finished the way every surface is (compaction, outline, range, volume) and
// handed to a Model record. zero_normal names a triangle (from 1) whose normal is left at zero.
void Finished_Surface(Model& m, const std::vector<double>& xyz, const std::vector<int>& faces,
                      int zero_normal = 0) {
    // r must be the global MODL, not a local record: Model_Init below is given only m, so the
    // surface reaches it through this global.
    MODL_Record& r = MODL;
    MODL_Clear(r);
    r.V3.nXYZ = int(xyz.size() / 3);
    r.T3.nFace = int(faces.size() / 3);
    // Three edges per triangle is the upper limit, reached when no side is shared. The counts must
    // be set before MODL_Allocate, which gets nothing but the record to size the arrays from.
    r.E2.nEdge = 3 * r.T3.nFace;
    MODL_Allocate(r);
    for (int i = 1; i <= r.V3.nXYZ; ++i) {
        // The record counts from 1 and the vector from 0: vertex 2 goes from xyz[3] to xyz[5] into
        // XYZ(4) to XYZ(6).
        for (int k = 0; k < 3; ++k) r.V3.XYZ(3 * i - 2 + k) = xyz[3 * i - 3 + k];
        r.V3.Type(i) = 1;
    }
    for (int f = 1; f <= r.T3.nFace; ++f) {
        for (int k = 0; k < 3; ++k) r.T3.Face(3 * f - 2 + k) = faces[3 * f - 3 + k];
        double n[3] = {0, 0, 0};
        // The skipped triangle keeps the zeros n was set to, which is what the null-normal check
        // has to find.
        if (f != zero_normal) Unit_Normal(xyz, &faces[3 * f - 3], n);
        for (int k = 0; k < 3; ++k) r.T3.Norm(3 * f - 2 + k) = n[k];
        r.T3.Type(f) = 1;
    }
    int merge = 1;
    MODL_Compact(r, merge);
    MODL_Outline(r);
    MODL_Range(r);
    MODL_Volume(r);
    // The cases use the same model one after another, so the previous surface is dropped before
    // the next is taken over.
    Model_Reset(m);
    Model_Init(m);
    m.Kind = MODEL_KIND_SURFACE;
    m.Dim = 3;
    // The shared record is emptied so that nothing of this surface stays behind for the next user
    // of MODL.
    MODL_Clear(r);
}

// A 2-D profile of the given corners (x, y, corner radius 0) with its range and area.
void Model_Information_Profile(Model& m, const std::vector<std::array<double, 2>>& corners, double area) {
    Model_Reset(m);
    m.Kind = MODEL_KIND_2D;
    m.Dim = 2;
    const int n = int(corners.size());
    Model_Resize_Line(m, n);
    for (int k = 0; k < n; ++k) {
        m.Line.Line_Val(3 * k + 1) = corners[k][0];
        m.Line.Line_Val(3 * k + 2) = corners[k][1];
    }
    m.Line.nLine = n;
    // The range is x from 0 to 40 and y from -20 to -10 whatever the corners are. Only the
    // rectangle of the lower die test has these limits, and only that test compares them.
    m.Range[0] = 0, m.Range[1] = 40, m.Range[2] = -20, m.Range[3] = -10;
    m.Volume = area;
}

// These are positions in the MDI table, counted from 1, and must follow the order of the rows in
// SetUp.
constexpr std::int32_t MODEL_INFORMATION_DOC_WORKPIECE = 1, MODEL_INFORMATION_DOC_UPPER_DIE = 2,
                       MODEL_INFORMATION_DOC_LOWER_DIE = 3, MODEL_INFORMATION_DOC_WORKSPACE = 4,
                       DOC_PREPROCESSING = 5, DOC_BAD_ORDINAL = 6;

// Gives each test one model per array and six documents that point at them, or deliberately at
// nothing.
class ModelInformation : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Modules(1);
        AutoEdit_State = AutoEdit_State_Record{};
        PRJ.Info.Type = 0;
        PRJ.Info.Problem = 1;
        // One entry per array makes index 1 valid and index 2 the ordinal beyond the array that
        // the last document uses.
        PRJ_Resize_WPCS(PRJ_WPCS, 1);
        PRJ_Resize_UDIE(PRJ_UDIE, 1);
        PRJ_Resize_LDIE(PRJ_LDIE, 1);
        WSP_Resize_Model(WSP_Model, 1);
        // Each row holds window kind, item kind and index. The fifth differs from the first only
        // in its window kind and the sixth only in its index, so each isolates one reason for
        // finding no model.
        const std::int32_t docs[6][3] = {{MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 1},
                                         {MDI_KIND_PROJECT, PRJ_ITEM_UDIE_MODEL, 1},
                                         {MDI_KIND_PROJECT, PRJ_ITEM_LDIE_MODEL + 2, 1},
                                         {MDI_KIND_WORKSPACE, PRJ_ITEM_WPCS_MODEL + 1, 1},
                                         {MDI_KIND_PREPROCESSING, PRJ_ITEM_WPCS_MODEL, 1},
                                         {MDI_KIND_PROJECT, PRJ_ITEM_WPCS_MODEL, 2}};
        MDI.nMDI = 6;
        MDI_Resize(MDI.MDI_Table, 6);
        for (int d = 1; d <= 6; ++d) {
            MDI.MDI_Table(d).Kind = docs[d - 1][0];
            MDI.MDI_Table(d).Sub_Kind = docs[d - 1][1];
            MDI.MDI_Table(d).Index = docs[d - 1][2];
            // Handles run from 1001 to 1006, so a handle is easily traced back to its document
            // number.
            MDI.MDI_Table(d).hWnd = 1000 + d;
        }
        // Some calls leave the texts alone, so texts from an earlier test would otherwise still be
        // there to be compared.
        Panel_Info_Fill = {};
        Panel_Info_AutoEdit = {};
    }
    void TearDown() override {
        AutoEdit_State = AutoEdit_State_Record{};
        MODL_Clear(MODL);
        Init_Modules(1);
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans both.
    Scoped_Hook_Recorder rec_;
};

// The surface checks found by the finishing steps reach the panel as its three messages, beside the
// box, the counts and the volume.
TEST_F(ModelInformation, SurfaceChecksAndTextsOfFinishedModels) {
    // Dropping the last six vertex numbers removes the two top triangles: ten remain, and the four
    // top edges have one triangle each.
    const std::vector<int> open_box(CUBE_FACES.begin(), CUBE_FACES.end() - 6);
    std::vector<double> fin_xyz = CUBE_XYZ;
    // The ninth vertex moves the lower y limit to -1. Its triangle puts three faces on edge 1-2,
    // hence the non-manifold message, and leaves edges 1-9 and 9-2 with one face each, hence the
    // open message as well.
    fin_xyz.insert(fin_xyz.end(), {0.5, -1, 0.5});
    std::vector<int> fin_faces = CUBE_FACES;
    fin_faces.insert(fin_faces.end(), {1, 9, 2}); // a third triangle on the edge 1-2
    const std::vector<double> square = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    const std::vector<int> square_faces = {1, 2, 3, 1, 3, 4};

    // The texts are the six range limits, the vertex and triangle counts, the volume, and the
    // messages for non-manifold, missing normal and open surface, in this order.
    struct Case {
        const char* name;
        std::vector<double> xyz;
        std::vector<int> faces;
        int zero_normal;
        bool multi, null, open;
        Panel_Info_Texts texts;
    };
    const std::string M = "NON-Manifold triangles", N = "Could not find normal vector",
                      O = "Triangular surface is open";
    const Case cases[] = {
        {"closed cube",
         CUBE_XYZ,
         CUBE_FACES,
         0,
         false,
         false,
         false,
         {"0", "1", "0", "1", "0", "1", "8", "12", "1", "", "", ""}},
        {"open box",
         CUBE_XYZ,
         open_box,
         0,
         false,
         false,
         true,
         {"0", "1", "0", "1", "0", "1", "8", "10", "", "", "", O}},
        {"non-manifold fin",
         fin_xyz,
         fin_faces,
         0,
         true,
         false,
         true,
         {"0", "1", "-1", "1", "0", "1", "9", "13", "", M, "", O}},
        {"null-normal triangle",
         CUBE_XYZ,
         CUBE_FACES,
         3,
         false,
         true,
         false,
         {"0", "1", "0", "1", "0", "1", "8", "12", "", "", N, ""}},
        {"flat square",
         square,
         square_faces,
         0,
         false,
         false,
         true,
         {"0", "1", "0", "1", "0", "0", "4", "2", "1", "", "", O}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Workpiece 1 is the model that the first document shows, so filling it here is enough for
        // Panel_Fill_Info to find it.
        Model& m = PRJ_WPCS(1);
        Finished_Surface(m, c.xyz, c.faces, c.zero_normal);
        EXPECT_EQ(m.nMulti != 0, c.multi);
        EXPECT_EQ(m.nNull != 0, c.null);
        EXPECT_EQ(m.nOpen != 0, c.open);
        ASSERT_TRUE(Panel_Fill_Info(MODEL_INFORMATION_DOC_WORKPIECE));
        for (int k = 0; k < PANEL_INFO_TEXTS; ++k) {
            // An empty ninth entry switches this comparison off, which the null-normal case uses
            // too. The flat square is open as well but is compared: its entry is 1, the area of
            // the unit square.
            if (k == 8 && c.texts[8].empty()) continue; // volume of an open surface: not meaningful
            EXPECT_EQ(Panel_Info_Fill[k], c.texts[k]) << "text " << k + 1;
        }
    }
    // A large count stays whole: the counts are not narrowed to a byte.
    PRJ_WPCS(1).nOpen = 256;
    // 256 has a zero low byte, so a byte would hold 0 and the message would vanish. With the other
    // two counts at zero, the open count alone has to raise it.
    PRJ_WPCS(1).nMulti = PRJ_WPCS(1).nNull = 0;
    ASSERT_TRUE(Panel_Fill_Info(MODEL_INFORMATION_DOC_WORKPIECE));
    EXPECT_EQ(Panel_Info_Fill[11], O);
}

TEST_F(ModelInformation, ProfileCountsCornersAndArea) {
    Model_Information_Profile(PRJ_LDIE(1), {{0, -20}, {40, -20}, {40, -10}, {0, -10}}, 400);
    ASSERT_TRUE(Panel_Fill_Info(MODEL_INFORMATION_DOC_LOWER_DIE));
    // The area is 40 times 10. A profile has corners but no triangles, so the second count is 0.
    const Panel_Info_Texts want = {"0", "40", "-20", "-10", "0", "0", "4", "0", "400", "", "", ""};
    EXPECT_EQ(Panel_Info_Fill, want);

    // A dimension other than 2 or 3 keeps the two counts; the rest is renewed.
    PRJ_LDIE(1).Dim = 0;
    PRJ_LDIE(1).Volume = 12.5;
    // Renewed counts would show 7 here, so the 4 expected below can only be left from the fill
    // before. The changed volume shows that the other texts were written again.
    PRJ_LDIE(1).Line.nLine = 7;
    ASSERT_TRUE(Panel_Fill_Info(MODEL_INFORMATION_DOC_LOWER_DIE));
    EXPECT_EQ(Panel_Info_Fill[6], "4");
    EXPECT_EQ(Panel_Info_Fill[7], "0");
    EXPECT_EQ(Panel_Info_Fill[8], "12.5");
}

TEST_F(ModelInformation, NumberTexts) {
    struct Case {
        double value;
        const char* text;
    };
    // Numbers are rounded to five decimals, then zeros at the end of the fraction and a bare point
    // go: 9.999996 becomes 10.00000 and then 10. Zeros before the point stay, as in 100, and a
    // negative value that rounds to zero loses its sign.
    const Case cases[] = {{12.5, "12.5"},   {3.0, "3"},       {-120.125, "-120.125"}, {0.000004, "0"},
                          {-0.000004, "0"}, {100.0, "100"},   {2.1234567, "2.12346"}, {0.5, "0.5"},
                          {-0.25, "-0.25"}, {0, "0"},         {1e6, "1000000"},       {-7.000001, "-7"},
                          {9.999996, "10"}, {1e300, "1e+300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string t = Real_To_Text(c.value);
        EXPECT_LE(int(t.size()), PANEL_INFO_TEXT_MAX);
        if (c.value == 1e300)
            EXPECT_EQ(t, "1.00000e+300"); // exponent form, not 301 digits, its zeros not trimmed
        else
            EXPECT_EQ(t, c.text);
    }
}

// Only project and workspace documents showing a model of their arrays are composed; other records
// leave the texts alone, and the two refresh paths keep their own texts.
TEST_F(ModelInformation, DocumentsAndRefreshPaths) {
    // The models have three and five corners, so the first count tells which one a text came from.
    // The fifth corner (0, 1) lies on a side of the 2 by 2 square and leaves the area at 4.
    Model_Information_Profile(PRJ_WPCS(1), {{0, 0}, {1, 0}, {1, 1}}, 0.5);
    Model_Information_Profile(WSP_Model(1), {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}, 4);
    // The marker shows afterwards whether a call wrote to the texts.
    Panel_Info_Fill.fill("old");

    EXPECT_FALSE(Panel_Fill_Info(DOC_PREPROCESSING)); // controls left alone
    // 0 and 7 are the numbers just outside the six documents.
    EXPECT_FALSE(Panel_Fill_Info(0));
    EXPECT_FALSE(Panel_Fill_Info(7));
    // True therefore does not promise new texts: the window kind was right, but index 2 has no
    // model and the markers stay.
    EXPECT_TRUE(Panel_Fill_Info(DOC_BAD_ORDINAL)); // a project window, but no such workpiece
    EXPECT_EQ(Panel_Info_Fill[0], "old");
    EXPECT_EQ(Panel_Info_Fill[11], "old");

    // The twins answer only for their own document kind.
    Panel_Info_Texts t;
    t.fill("x");
    EXPECT_FALSE(Panel_Info_PRJ_Model(MODEL_INFORMATION_DOC_WORKSPACE, t));
    EXPECT_FALSE(Panel_Info_WSP_Model(MODEL_INFORMATION_DOC_WORKPIECE, t));
    EXPECT_EQ(t[6], "x");
    EXPECT_TRUE(Panel_Info_WSP_Model(MODEL_INFORMATION_DOC_WORKSPACE, t));
    EXPECT_EQ(t[6], "5");
    EXPECT_EQ(t[8], "4");

    ASSERT_TRUE(Panel_Fill_Info(MODEL_INFORMATION_DOC_WORKPIECE));
    EXPECT_EQ(Panel_Info_Fill[8], "0.5");

    std::int32_t doc = -1;
    // 9 is beyond the table, so the refresh fails. With a valid document it hands the number back
    // through doc and fills its own set of texts.
    AutoEdit_State.Doc = 9;
    EXPECT_FALSE(Panel_Refresh_AutoEdit_Document(doc));
    AutoEdit_State.Doc = MODEL_INFORMATION_DOC_WORKSPACE;
    ASSERT_TRUE(Panel_Refresh_AutoEdit_Document(doc));
    EXPECT_EQ(doc, MODEL_INFORMATION_DOC_WORKSPACE);
    EXPECT_EQ(Panel_Info_AutoEdit[6], "5");
    EXPECT_EQ(Panel_Info_Fill[8], "0.5"); // the panel's own texts untouched

    EXPECT_EQ(Panel_Document_Of(1004), MODEL_INFORMATION_DOC_WORKSPACE);
    // An unknown handle gives 0, which cannot be a document because they count from 1.
    EXPECT_EQ(Panel_Document_Of(999), 0);
    EXPECT_EQ(Panel_Document_Of(0), 0);
    // The controls are in the same order as the texts, so one index serves both.
    EXPECT_EQ(Panel_Info_Controls()[6], PANEL_COUNT1);
    EXPECT_EQ(Panel_Info_Controls()[11], PANEL_CHECK_OPEN);
}

TEST_F(ModelInformation, LabelsByAnalysisAndLanguage) {
    using L = std::vector<Panel_Label>;
    // Each entry pairs a control number with its text, and the order counts in the comparison. The
    // 2-D lists have no entry for 5318, the label of the triangle count.
    const L en3 = {{5300, "Range"}, {5316, "Vertexes"}, {5318, "Facets"},     {5320, "Volume"},
                   {5322, "mm^3"},  {5330, "&Close"},   {5331, "&AutoShape"}, {5332, "Auto&Layer"}};
    const L ko3 = {{5300, "영역"}, {5316, "절점수"},   {5318, "요소수"},       {5320, "부피"},
                   {5322, "mm^3"}, {5330, "닫기(&C)"}, {5331, "자동형상(&A)"}, {5332, "자동층(&L)"}};
    const L en2 = {{5300, "Range"},  {5316, "Corners"},    {5320, "Area"},     {5322, "mm^2"},
                   {5330, "&Close"}, {5331, "&AutoShape"}, {5332, "Auto&Grid"}};
    const L ko2 = {{5300, "영역"},     {5316, "모서리"},       {5320, "면적"},        {5322, "mm^2"},
                   {5330, "닫기(&C)"}, {5331, "자동형상(&A)"}, {5332, "자동격자(&G)"}};
    struct Case {
        std::int32_t type, language;
        L labels, autoedit;
    };
    // The AutoEdit variant sets just the two buttons and leaves the other labels out.
    const L ae3 = {{5331, "&AutoEdit"}, {5332, "Auto&Layer"}};
    const L ae2k = {{5331, "자동편집(&A)"}, {5332, "자동격자(&G)"}};
    // Types 2, -2 and 0x10002 read as 2-D and 0, 1 and -3 as 3-D, so neither the sign nor the high
    // half changes the kind. An empty list means that no label is set.
    const Case cases[] = {
        {0, 0, en3, ae3},
        // Both Chinese and Japanese read the English texts.
        {-3, 2, en3, ae3},
        {1, 3, en3, ae3},
        {2, 4, en2, {{5331, "&AutoEdit"}, {5332, "Auto&Grid"}}},
        {0, 5, ko3, {{5331, "자동편집(&A)"}, {5332, "자동층(&L)"}}},
        {2, 0, en2, {{5331, "&AutoEdit"}, {5332, "Auto&Grid"}}},
        {-2, 5, ko2, ae2k},
        {0x10002, 5, ko2, ae2k}, // only the low half tells the analysis kind
        {0, 1, {}, {}},          // no texts of its own: labels kept
        {2, 9, {}, {}},
        {0, -1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " language " << c.language);
        EXPECT_EQ(Panel_Set_Labels(c.type, c.language), c.labels);
        EXPECT_EQ(Panel_Label_AutoEdit(c.type, c.language), c.autoedit);
    }
}

// Checks the outcome for each mix of document, dimension, model kind, tag and problem. K means
// that the control is left as it is, which differs from both showing and hiding it.
TEST_F(ModelInformation, VisibilityByDocumentModelAndProblem) {
    constexpr auto K = PANEL_KEEP, S = PANEL_SHOW, H = PANEL_HIDE;
    struct Case {
        const char* name;
        std::int32_t doc, dim, kind, tag, problem;
        Panel_Visibility want; // shape button, messages, count 1, count 2, layer button, relabel
    };
    // Rows that differ in few values show what decides. The STL workpiece is relabelled with
    // problem 3 but not with 2. The workspace STL shows the layer button with tag 1 but not with
    // tag 2, and a mesh with tag 1 hides it. A 2-D profile keeps the first count, while other 2-D
    // shapes hide both.
    const Case cases[] = {
        {"workpiece 3-D shape", MODEL_INFORMATION_DOC_WORKPIECE, 3, 1, 0, 3, {S, H, K, K, S, false}},
        {"workpiece 3-D STL, flow", MODEL_INFORMATION_DOC_WORKPIECE, 3, 5, 0, 2, {H, S, K, K, S, false}},
        {"workpiece 3-D STL, coupled dies",
         MODEL_INFORMATION_DOC_WORKPIECE,
         3,
         5,
         0,
         3,
         {H, S, K, K, S, true}},
        {"upper die 3-D sphere", MODEL_INFORMATION_DOC_UPPER_DIE, 3, 2, 0, 1, {S, H, K, K, H, false}},
        {"lower die 3-D mesh, flow", MODEL_INFORMATION_DOC_LOWER_DIE, 3, 6, 0, 1, {H, S, K, K, H, false}},
        {"lower die 3-D STL, coupled dies",
         MODEL_INFORMATION_DOC_LOWER_DIE,
         3,
         5,
         0,
         4,
         {S, S, K, K, H, true}},
        {"workpiece 2-D shape", MODEL_INFORMATION_DOC_WORKPIECE, 2, 3, 0, 1, {S, H, H, H, S, false}},
        {"workpiece 2-D profile", MODEL_INFORMATION_DOC_WORKPIECE, 2, 4, 0, 1, {S, H, K, H, S, true}},
        {"upper die 2-D shape", MODEL_INFORMATION_DOC_UPPER_DIE, 2, 1, 0, 1, {S, H, H, H, H, false}},
        {"upper die 2-D profile", MODEL_INFORMATION_DOC_UPPER_DIE, 2, 4, 0, 3, {S, S, K, H, H, true}},
        {"workspace 3-D shape", MODEL_INFORMATION_DOC_WORKSPACE, 3, 1, 1, 1, {S, H, K, K, H, false}},
        {"workspace 3-D STL, revolution",
         MODEL_INFORMATION_DOC_WORKSPACE,
         3,
         5,
         1,
         1,
         {H, S, K, K, S, false}},
        {"workspace 3-D STL, extrusion", MODEL_INFORMATION_DOC_WORKSPACE, 3, 5, 2, 1, {H, S, K, K, H, false}},
        {"workspace 3-D mesh, revolution",
         MODEL_INFORMATION_DOC_WORKSPACE,
         3,
         6,
         1,
         3,
         {H, S, K, K, H, true}},
        {"workspace 2-D shape", MODEL_INFORMATION_DOC_WORKSPACE, 2, 2, 0, 1, {S, H, H, H, H, false}},
        {"workspace 2-D profile", MODEL_INFORMATION_DOC_WORKSPACE, 2, 4, 0, 1, {S, S, K, H, H, true}},
        {"dimension 0", MODEL_INFORMATION_DOC_WORKPIECE, 0, 5, 0, 1, {}},
        {"pre-processing window", DOC_PREPROCESSING, 3, 5, 0, 1, {}},
        {"ordinal beyond the array", DOC_BAD_ORDINAL, 3, 5, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All four models get the same values, so differences between document roles come from the
        // document number alone. For the last two documents it also means that a model picked by
        // mistake would show up as a changed result.
        for (Model* m : {&PRJ_WPCS(1), &PRJ_UDIE(1), &PRJ_LDIE(1), &WSP_Model(1)}) {
            m->Dim = c.dim;
            m->Kind = c.kind;
            m->Tag = c.tag;
        }
        // The problem belongs to the project, not to the model, and would carry over from the row
        // before if it were not set each time.
        PRJ.Info.Problem = c.problem;
        const Panel_Visibility v = Panel_Show_Controls(c.doc);
        EXPECT_EQ(v.Shape_Button, c.want.Shape_Button);
        EXPECT_EQ(v.Messages, c.want.Messages);
        EXPECT_EQ(v.Count1, c.want.Count1);
        EXPECT_EQ(v.Count2, c.want.Count2);
        EXPECT_EQ(v.Layer_Button, c.want.Layer_Button);
        EXPECT_EQ(v.Relabel, c.want.Relabel);
    }
}

} // namespace

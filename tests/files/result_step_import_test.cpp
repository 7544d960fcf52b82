// The import of a result file's step into the workspace: without a result reader the user is told so;
// with one, what it leaves in the import buffer (and only that) becomes the workspace's models.
#include "files/result_step_import.h"
#include "files/workspace_import.h"

#include "model/module_init.h"
#include "model/records/result_models.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One triangle with all its lists: three vertices, three edges.
Model Triangle_Body() {
    Model m;
    m.Kind = MODEL_KIND_SURFACE;
    m.Dim = 3;
    m.V3.nXYZ = 3, m.E2.nEdge = 3, m.T3.nFace = 1;
    m.V3.XYZ.Alloc(9);
    // Vertex coordinates lie in one flat list from 1, three to a vertex: entry 4 is the x of
    // vertex 2 and entry 8 the y of vertex 3. The remaining entries are not set here, so the shape
    // depends on Alloc filling with zeros.
    m.V3.XYZ(4) = 1, m.V3.XYZ(8) = 1;
    for (Array_I4* a : {&m.V3.Edge, &m.V3.Face, &m.V3.Type, &m.E2.Type, &m.T3.Edge, &m.T3.Face}) a->Alloc(3);
    for (int i = 1; i <= 3; ++i) {
        m.V3.Edge(i) = i, m.V3.Face(i) = 1, m.V3.Type(i) = 1, m.E2.Type(i) = 1;
        m.T3.Edge(i) = i, m.T3.Face(i) = i;
    }
    m.T3.Type.Alloc(1);
    m.T3.Type(1) = 1;
    m.T3.Norm.Alloc(3);
    m.T3.Norm(3) = 1;
    m.E2.Edge.Alloc(6);
    m.E2.Face.Alloc(6);
    m.E2.Angl.Alloc(3);
    const int ends[6] = {1, 2, 2, 3, 3, 1};
    // Gives each edge two vertices and two faces. The odd entry holds face 1 and the even one 0,
    // so every edge borders the triangle on one side and nothing on the other.
    for (int i = 1; i <= 6; ++i) m.E2.Edge(i) = ends[i - 1], m.E2.Face(i) = i % 2;
    return m;
}

// Plays the part of a result reader by leaving exactly one workpiece in the import buffer. The
// tests also call it ahead of an import to imitate a leftover.
void Leave_Workpiece() {
    Model_Array_Resize(SRF.WPCS, SRF.nWPCS, 1);
    SRF.WPCS(1) = Triangle_Body();
}

class ResultStepImport : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        import_windows_fixture::Record_Windows();
    }
    void TearDown() override {
        // The reader set by a test refers to that test's local variables, so it must be gone
        // before another test can import.
        WSP_Set_Result_Step_Reader(nullptr);
        PRE_Set_Window_Acts({});
        Reset();
    }
    static void Reset() {
        Init_Module_WSP(0);
        // A workspace of no kind yet, whatever an earlier test of this program left, so that a step
        // of either dimension may come in.
        WSP.Info.Type = 0;
        Init_Module_SRF(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
    }
};

TEST_F(ResultStepImport, WithoutAReaderTheUserIsToldAndNothingChanges) {
    Scoped_Hook_Recorder rec;
    EXPECT_FALSE(Import_SRF_File("/runs/part.q3dsrf", 3));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              "Reading simulation result files is not available in this version.\n/runs/part.q3dsrf");
    EXPECT_EQ(WSP.nModel + WSP.WSP_List.nList, 0);
}

TEST_F(ResultStepImport, TheReadersBodiesAndOnlyTheseBecomeModels) {
    struct Case {
        const char* what;
        bool reader_answer;
        bool leaves_body;
        bool stale_body_before;
        std::int32_t models;
    };
    const std::vector<Case> cases = {
        {"a step read", true, true, false, 1},
        {"a step read beside a body of an earlier read", true, true, true, 1},
        {"no step read (cancelled or unreadable)", false, false, false, 0},
        {"a failed read that left a body", false, true, false, 0},
        {"a body of an earlier read only", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Models of one case would otherwise add to the counts of the next.
        Reset();
        Scoped_Hook_Recorder rec;
        // The leftover goes in before the import starts. In the last case the reader reports
        // success but adds nothing, and still no model may appear, so a body already in the buffer
        // must not count as the reader's.
        if (c.stale_body_before) Leave_Workpiece();
        std::vector<std::pair<std::string, std::int32_t>> reads;
        WSP_Set_Result_Step_Reader([&](std::string_view path, std::int32_t dimension) {
            reads.emplace_back(std::string(path), dimension);
            if (c.leaves_body) Leave_Workpiece();
            return c.reader_answer;
        });

        // The import succeeds when a model was made, which takes both a positive answer from the
        // reader and a body in the buffer. Either one alone gives false.
        EXPECT_EQ(Import_SRF_File("/runs/part.q2dsrf", 2), c.models > 0);
        ASSERT_EQ(reads.size(), 1u);
        EXPECT_EQ(reads[0], (std::pair<std::string, std::int32_t>{"/runs/part.q2dsrf", 2}));
        EXPECT_EQ(WSP.nModel, c.models);
        ASSERT_EQ(WSP.WSP_List.nList, c.models);
        if (c.models > 0) {
            // The name joins the body's label and number to the file name without its folder.
            EXPECT_EQ(WSP.WSP_List.Name(1).View(), "WPCS01_part.q2dsrf");
            EXPECT_EQ(WSP.WSP_List.Note(1).View(), "SRF File");
        }
        // The buffer has to be empty after every case, including a failed read that left a body
        // there, so that nothing is carried into a later import.
        EXPECT_EQ(SRF.nWPCS, 0);
        EXPECT_TRUE(rec.Boxes.empty());
    }
}

} // namespace

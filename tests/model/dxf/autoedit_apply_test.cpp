// OK and Cancel of the contour-editing dialog: what reaches the project or workspace model and what
// is refused with the dialog left open.
#include "model/dxf/autoedit_heat.h"
#include "model/dxf/profile_transfer.h"
#include "model/stages/stage_windows.h"
#include "model/tree/stage_inserts.h"
#include "tests/model/autoedit_fixture.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace autoedit_fixture;

class AutoEdit_Apply_Test : public AutoEdit_Project {
protected:
    void SetUp() override {
        AutoEdit_Project::SetUp();
        PRJ_Set_To_PRE_Sink([this](int kind, std::int32_t first, std::int32_t last) {
            to_pre_.emplace_back(kind, first, last);
        });
    }
    void TearDown() override {
        PRJ_Set_To_PRE_Sink(nullptr);
        AutoEdit_Project::TearDown();
    }
    std::vector<std::tuple<int, std::int32_t, std::int32_t>> to_pre_;
};

TEST_F(AutoEdit_Apply_Test, FewerThanThreeCornersAreRefusedForEveryModel) {
    for (std::int32_t doc :
         {AUTOEDIT_DOC_WORKPIECE, AUTOEDIT_DOC_UPPER_DIE, AUTOEDIT_DOC_LOWER_DIE, AUTOEDIT_DOC_WORKSPACE}) {
        SCOPED_TRACE(doc);
        rec_.Clear();
        Open(doc);
        AutoEdit_Delete_Corner_At(0);
        AutoEdit_Delete_Corner_At(0);
        EXPECT_FALSE(AutoEdit_Apply(doc, "1500"));
        ASSERT_EQ(rec_.Boxes.size(), 1u);
        EXPECT_EQ(rec_.Boxes[0].Text, "A profile needs at least 3 points...");
        EXPECT_EQ(AutoEdit_Target_Model(doc)->Line.nLine, 4); // the model is as it was
        EXPECT_EQ(AutoEdit_State.Open, 1);                    // the dialog stays open
    }
    EXPECT_TRUE(to_pre_.empty());
}

TEST_F(AutoEdit_Apply_Test, OkCopiesTheTriangulatedProfileBack) {
    Model& w = Open(AUTOEDIT_DOC_WORKPIECE);
    AutoEdit_New_Corner(AutoEdit_Insert_Position(1, true)); // a fifth corner at (14, 5)
    std::string shown;
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(2, 2, "14", shown));
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(2, 3, "5", shown));
    ASSERT_EQ(w.Line.nLine, 5);
    EXPECT_TRUE(AutoEdit_Apply(AUTOEDIT_DOC_WORKPIECE, ""));
    EXPECT_TRUE(rec_.Boxes.empty());
    const Model& m = PRJ_WPCS(1);
    ASSERT_EQ(m.Line.nLine, 5);
    EXPECT_EQ(m.Line.Line_Val(7), 14.0);
    EXPECT_EQ(m.Line.Line_Val(8), 5.0);
    EXPECT_EQ(m.T3.nFace, m.V3.nXYZ - 2);
    EXPECT_GT(m.T3.nFace, 0);
    EXPECT_EQ(AutoEdit_State.Open, 0);
    ASSERT_EQ(to_pre_.size(), 1u);
    EXPECT_EQ(to_pre_[0], std::make_tuple(1, 1, 1));

    // The workspace model takes the copy too, with no display copy to refresh.
    to_pre_.clear();
    Open(AUTOEDIT_DOC_WORKSPACE);
    AutoEdit_End_Cell_Edit(2, 2, "7", shown);
    EXPECT_TRUE(AutoEdit_Apply(AUTOEDIT_DOC_WORKSPACE, ""));
    EXPECT_EQ(WSP_Model(1).Line.Line_Val(7), 7.0);
    EXPECT_TRUE(to_pre_.empty());
}

// OK brings the facing flags of the copied model up to date for its document, so its new faces show
// at once; a refused OK and Cancel leave them.
TEST_F(AutoEdit_Apply_Test, OkRefreshesTheFacingFlagsOfTheDocument) {
    struct Facing_Call {
        std::int32_t window;
        const Model* model;
        std::int32_t faces; // the model's face count when its flags were computed
    };
    std::vector<Facing_Call> calls;
    PRJ_Set_Model_Facing_Sink([&calls](std::int32_t window, Model& model) {
        calls.push_back({window, &model, model.T3.nFace});
    });
    for (std::int32_t doc :
         {AUTOEDIT_DOC_WORKPIECE, AUTOEDIT_DOC_UPPER_DIE, AUTOEDIT_DOC_LOWER_DIE, AUTOEDIT_DOC_WORKSPACE}) {
        SCOPED_TRACE(doc);
        calls.clear();
        Open(doc);
        AutoEdit_Delete_Corner_At(0);
        AutoEdit_Delete_Corner_At(0);
        EXPECT_FALSE(AutoEdit_Apply(doc, "1500"));
        Open(doc);
        AutoEdit_Cancel();
        EXPECT_TRUE(calls.empty());

        // The models start without faces: OK triangulates them.
        Open(doc);
        ASSERT_TRUE(AutoEdit_Apply(doc, "1500"));
        const Model* target = AutoEdit_Target_Model(doc);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].window, doc);
        EXPECT_EQ(calls[0].model, target);
        EXPECT_EQ(calls[0].faces, target->T3.nFace);
        EXPECT_GT(calls[0].faces, 0);
    }
    PRJ_Set_Model_Facing_Sink(nullptr);
}

TEST_F(AutoEdit_Apply_Test, CancelAndRefusedOkLeaveTheModelAsItWas) {
    Open(AUTOEDIT_DOC_UPPER_DIE);
    std::string shown;
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(0, 2, "-3", shown));
    AutoEdit_New_Corner(0);
    AutoEdit_Cancel();
    EXPECT_EQ(AutoEdit_State.Open, 0);
    const Model& die = PRJ_UDIE(1);
    EXPECT_EQ(die.Line.nLine, 4);
    EXPECT_EQ(die.Line.Line_Val(1), 0.0);
    EXPECT_TRUE(to_pre_.empty());

    // A twisted loop: the corners of the square in a bow-tie order.
    Open(AUTOEDIT_DOC_UPPER_DIE);
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(1, 3, "30", shown));
    ASSERT_TRUE(AutoEdit_End_Cell_Edit(2, 3, "20", shown));
    EXPECT_FALSE(AutoEdit_Apply(AUTOEDIT_DOC_UPPER_DIE, ""));
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text.rfind("Boundary loop is not valid...", 0), 0u);
    EXPECT_EQ(die.Line.Line_Val(5), 20.0);
    EXPECT_EQ(AutoEdit_State.Open, 1);
    EXPECT_TRUE(to_pre_.empty());
}

TEST_F(AutoEdit_Apply_Test, ADieInACoupledProjectNeedsItsElementCount) {
    PRJ.Info.Problem = 2; // 2-D project: the dies' count is required
    Model_nHeatElem(PRJ_UDIE(1)) = 1500;
    Open(AUTOEDIT_DOC_UPPER_DIE);
    EXPECT_FALSE(AutoEdit_Apply(AUTOEDIT_DOC_UPPER_DIE, " "));
    ASSERT_EQ(rec_.Boxes.size(), 1u);
    EXPECT_EQ(rec_.Boxes[0].Text, "Enter the Number of Elements for Heat Transfer Analysis..!");
    EXPECT_EQ(AutoEdit_State.Open, 1);
    EXPECT_TRUE(to_pre_.empty());

    EXPECT_TRUE(AutoEdit_Apply(AUTOEDIT_DOC_UPPER_DIE, "1200")); // typed: stored negative
    EXPECT_EQ(Model_nHeatElem(PRJ_UDIE(1)), -1200);
    ASSERT_EQ(to_pre_.size(), 1u);
    EXPECT_EQ(to_pre_[0], std::make_tuple(2, 1, 1));

    Model_nHeatElem(PRJ_LDIE(1)) = -900;
    Open(AUTOEDIT_DOC_LOWER_DIE);
    EXPECT_TRUE(AutoEdit_Apply(AUTOEDIT_DOC_LOWER_DIE, "-900")); // confirmed unchanged: stored positive
    EXPECT_EQ(Model_nHeatElem(PRJ_LDIE(1)), 900);
    rec_.Clear();
    Open(AUTOEDIT_DOC_WORKPIECE); // a workpiece's count is never asked for
    EXPECT_TRUE(AutoEdit_Apply(AUTOEDIT_DOC_WORKPIECE, ""));
    EXPECT_TRUE(rec_.Boxes.empty());
}

TEST_F(AutoEdit_Apply_Test, ADocumentWithoutAnEditableModelClosesWithoutACopy) {
    Open(AUTOEDIT_DOC_WORKPIECE);
    EXPECT_TRUE(AutoEdit_Apply(AUTOEDIT_DOC_SYMMETRY, ""));
    EXPECT_EQ(AutoEdit_State.Open, 0);
    MDI.MDI_Table(AUTOEDIT_DOC_WORKPIECE).Index = 7; // an ordinal beyond the workpieces
    EXPECT_FALSE(AutoEdit_Make_Work_Profile(AUTOEDIT_DOC_WORKPIECE));
    EXPECT_TRUE(AutoEdit_Apply(AUTOEDIT_DOC_WORKPIECE, ""));
    EXPECT_TRUE(to_pre_.empty());
}

} // namespace

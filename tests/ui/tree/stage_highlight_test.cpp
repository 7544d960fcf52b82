// Selecting items in the project pane highlights their models in the stage window's list and gives
// their group the marked picture, through the frame's install of the highlight; a 2-D result opened
// under a selection gives the bodies of its new stage that selection's highlight and the pane's
// nodes below the selection their pictures again.
#include "ui/tree/project_pane.h"

#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "app/program_wiring.h"
#include "model/records/preprocessor_module.h"
#include "model/stages/tree_highlight.h"
#include "model/tree/project_tree_view.h"
#include "model/tree/tree_commands.h"
#include "tests/model/tree_commands_fixture.h"
#include "tests/q2dsrf_test_file.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// A project of one stage from the stage insert, with a workpiece model and an upper-die model, in the
// pane; the stage's pre-processing list names both models.
class Stage_Highlight_Pane : public tree_commands_fixture::Project {
protected:
    void SetUp() override {
        Test_Application();
        Project::SetUp();
    }
    void Build(std::int32_t language) {
        // The tree made in the pane's language, as a project opened in it has it.
        Language_Index = language;
        Init_Module_PRJ(0);
        tree_commands_fixture::Add_Process_Tree(0);
        Insert_Stage();
        workpiece_group = Entry_Of(10);
        die_group = Entry_Of(12);
        workpiece = Add(30, 1, workpiece_group, "MODL1");
        die = Add(34, 1, die_group, language == LANGUAGE_KOREAN ? "상형1" : "UpperDie1");
        PRE_Resize_PROC(PRE.PROC, 1);
        PRE_Resize_Models(PRE.PROC(1).Models, 2);
        PRE.PROC(1).nMODL = 2;
        PRE.PROC(1).Models(1).Kind = 30, PRE.PROC(1).Models(1).Index = 1;
        PRE.PROC(1).Models(2).Kind = 34, PRE.PROC(1).Models(2).Index = 1;
        pane = std::make_unique<QWidget>();
        new QVBoxLayout(pane.get());
        pane->resize(260, 300);
        Project_Pane_Sinks_Install();
        view = Project_Pane_Create(pane.get());
        Stage_Windows_Install();
        view->expandAll();
        pane->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pane.get()));
    }
    void TearDown() override {
        pane.reset();
        PRJ_Set_Pane_Selection_Sink(nullptr);
        PRJ_Set_Tree_Caret_Sink(nullptr);
        PRJ_Set_Stage_Window_Sinks({});
        for (int action = 0; action <= 2; ++action) PRJ_Tree_Set_Item_Action(action, 0, 127, nullptr);
        PRJ_Set_Tree_Rebuild_Sink(nullptr);
        PRJ_Set_Tree_Save_Expanded_Sink(nullptr);
        Project::TearDown();
    }
    static std::int32_t Add(std::int32_t kind, std::int32_t ordinal, std::int32_t parent, const char* label) {
        return PRJ_Append_Item(PRJ.Tree_Item, PRJ_Label_Text(label), kind, ordinal, parent - 1) + 1;
    }
    void Select(std::int32_t entry) {
        view->setCurrentIndex(view->Tree_Model()->Index_Of(entry));
        QCoreApplication::processEvents();
    }
    // The picture the pane shows for an entry in the given mode.
    QImage Picture(std::int32_t entry, QIcon::Mode mode) const {
        const QModelIndex index = view->Tree_Model()->Index_Of(entry);
        const QIcon icon = view->Tree_Model()->data(index, Qt::DecorationRole).value<QIcon>();
        return icon.pixmap(QSize(16, 16), 1.0, mode).toImage();
    }
    static QImage Kind_Picture(std::int32_t kind) {
        return Project_Kind_Icon(kind).pixmap(QSize(16, 16), 1.0).toImage();
    }
    static int Select_Flag(int e) { return PRE.PROC(1).Models(e).Select; }
    void Shot(const char* name) {
        QTest::qWait(50);
        shots::Expect_Drawn_Translated(*pane, name);
    }

    std::unique_ptr<QWidget> pane;
    Project_Tree_View* view = nullptr;
    std::int32_t workpiece_group = 0, die_group = 0, workpiece = 0, die = 0;
};

TEST_F(Stage_Highlight_Pane, SelectingAModelHighlightsItInTheStageList) {
    Build(LANGUAGE_ENGLISH);
    Select(workpiece);
    EXPECT_EQ(Select_Flag(1), 1);
    EXPECT_EQ(Select_Flag(2), 0);
    EXPECT_EQ(PRJ_Tree_Caret_Entry(), workpiece);
    // The model's group shows the marked picture in both states; the other group its normal one.
    EXPECT_EQ(Picture(workpiece_group, QIcon::Normal), Kind_Picture(11));
    EXPECT_EQ(Picture(workpiece_group, QIcon::Selected), Kind_Picture(11));
    EXPECT_EQ(Picture(die_group, QIcon::Normal), Kind_Picture(12));
    EXPECT_EQ(Picture(die_group, QIcon::Selected), Kind_Picture(13));
    Shot("stage_highlight_en.png");

    // The highlight moves with the selection.
    Select(die_group);
    EXPECT_EQ(Select_Flag(1), 0);
    EXPECT_EQ(Select_Flag(2), 1);
    EXPECT_EQ(Picture(workpiece_group, QIcon::Normal), Kind_Picture(10));

    // A rebuild of the tree gives every group its normal picture again.
    Select(die);
    EXPECT_EQ(Picture(die_group, QIcon::Normal), Kind_Picture(13));
    PRJ_Tree_Rebuild();
    EXPECT_EQ(Picture(die_group, QIcon::Normal), Kind_Picture(12));
}

// A 2-D result of one step of stage 1 with a workpiece and an upper die (a square of side 10 above it).
bool Stage_Highlight_Result(const std::string& path) {
    Q2D_Test_File file;
    return Q2D_Write_Test_File(path, file, 1, [](std::size_t) {
        Q2D_Test_Step st;
        st.Number = 10;
        st.Kind = Model_Word(1, 0);
        // A workpiece of 2 x 2 quadrilaterals under the die.
        for (int j = 0; j <= 2; ++j)
            for (int i = 0; i <= 2; ++i) st.XY.insert(st.XY.end(), {2.0 * i, -2.0 * j});
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const std::int32_t a = 3 * j + i + 1;
                st.Elements.insert(st.Elements.end(), {a, a + 1, a + 4, a + 3});
            }
        st.C_Sections[2] = q2d_test::Loop_Codes(9, {{1, 2, 3, 6, 9, 8, 7, 4}});
        Q2D_Test_Die d;
        d.Points = {{0, 0}, {10, 10}};
        const double c[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        for (int i = 0; i < 4; ++i) {
            Q2D_Test_Segment seg;
            seg.Sx = c[i][0], seg.Sy = c[i][1];
            seg.Fx = c[(i + 1) % 4][0], seg.Fy = c[(i + 1) % 4][1];
            d.Segments.push_back(seg);
        }
        st.Dies = {d};
        return st;
    });
}

// The selection's highlight reaches the bodies of the stage the result opens with (the root all of
// them, the stage its groups' bodies, a die model its group's), and every node below the selection
// is redrawn with the picture of its kind, the groups of a highlighted stage marked. Reading the
// step again registers nothing new and redraws nothing.
TEST_F(Stage_Highlight_Pane, AResultOpenedUnderTheSelectionTakesItsHighlightAndTheTreeItsPictures) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("stage_highlight_" + std::to_string(::getpid()) + ".q2dsrf"))
                                 .string();
    ASSERT_TRUE(Stage_Highlight_Result(path));
    Build(LANGUAGE_ENGLISH);
    const std::int32_t stage = Entry_Of(PRJ_ITEM_STAGE);
    const struct {
        const char* Name;
        std::int32_t Caret;
        int Workpiece_Flag, Die_Flag; // flags of the stage's post-processing entries (kinds 30, 34)
    } cases[] = {
        {"root", 1, 1, 1},
        {"stage", stage, 1, 1},
        {"die model", die, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        PST_Reset(PST);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        PRJ.Info.Type = PST.Kind = 2;
        Select(c.Caret);
        ASSERT_EQ(PRJ_Tree_Caret_Entry(), c.Caret);
        QSignalSpy changed(view->Tree_Model(), &QAbstractItemModel::dataChanged);

        ASSERT_TRUE(Q2DSRF_Open_Result(path));
        ASSERT_EQ(PST.nPROC, 1);
        ASSERT_EQ(PST.PROC(1).nMODL, 2);
        EXPECT_EQ(PST.PROC(1).Models(1).Kind, 30);
        EXPECT_EQ(PST.PROC(1).Models(1).Reserved, c.Workpiece_Flag);
        EXPECT_EQ(PST.PROC(1).Models(2).Kind, 34);
        EXPECT_EQ(PST.PROC(1).Models(2).Reserved, c.Die_Flag);

        // Every entry below the caret was redrawn, and shows the picture of its kind.
        std::set<std::int32_t> redrawn;
        for (const QList<QVariant>& args : changed) {
            const QModelIndex from = args.at(0).toModelIndex(), to = args.at(1).toModelIndex();
            for (int row = from.row(); row <= to.row(); ++row)
                redrawn.insert(Project_Tree_Model::Entry_Of(from.siblingAtRow(row)));
        }
        const PRJ_Tree_Shape& shape = view->Tree_Model()->Shape();
        std::vector<std::int32_t> below;
        std::vector<std::int32_t> open = shape.Children[static_cast<std::size_t>(c.Caret)];
        while (!open.empty()) {
            const std::int32_t e = open.back();
            open.pop_back();
            below.push_back(e);
            for (std::int32_t child : shape.Children[static_cast<std::size_t>(e)]) open.push_back(child);
        }
        if (c.Caret != die) {
            EXPECT_FALSE(below.empty());
        }
        for (std::int32_t e : below) {
            SCOPED_TRACE(e);
            EXPECT_TRUE(redrawn.count(e));
            EXPECT_EQ(Picture(e, QIcon::Normal), Kind_Picture(PRJ_Tree_Item_Picture(e, false)));
        }
        // The groups of the highlighted stage show their marked pictures; a die model marks its own.
        EXPECT_EQ(Picture(die_group, QIcon::Normal), Kind_Picture(13));
        EXPECT_EQ(Picture(workpiece_group, QIcon::Normal), Kind_Picture(c.Caret == die ? 10 : 11));
        EXPECT_EQ(Picture(die, QIcon::Normal), Kind_Picture(34));

        // The same step read again: the stage lists every body already.
        changed.clear();
        PST.PROC(1).Models(1).Reserved = 7;
        Read_QUELM2D_Q2DSRF(path, "R");
        EXPECT_EQ(PST.PROC(1).nMODL, 2);
        EXPECT_EQ(PST.PROC(1).Models(1).Reserved, 7);
        EXPECT_EQ(changed.count(), 0);
    }
    Shot("stage_highlight_result_en.png");
    PST_Reset(PST);
    Q2DSRF_Clear_State(Q2DSRF_Reader());
    std::filesystem::remove(path);
}

TEST_F(Stage_Highlight_Pane, KoreanPane) {
    Build(LANGUAGE_KOREAN);
    Select(die);
    EXPECT_EQ(Select_Flag(2), 1);
    Shot("stage_highlight_ko.png");
}

} // namespace

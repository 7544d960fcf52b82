// The post-processing pane's menus and step drag without widgets: the items of the tree menu and the
// play menu in each language with the commands they give and the repeat check, the headings the
// tree's default view opens, when a press becomes a drag, and the bodies a dragged 2-D step carries.
#include "post/post_pane_menus.h"
#include "post/post_step_drag.h"
#include "post/post_variable_tree.h"

#include "../q2dsrf_import_steps.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/result_models.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"
#include "post/q2dsrf_entry.h"
#include "post/q2dsrf_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class Post_Pane_Menus : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_PST(0);
        SRF_Reset(SRF);
        Language_Index = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        Init_Module_PST(0);
        SRF_Reset(SRF);
        Q2DSRF_Clear_State(Q2DSRF_Reader());
        Language_Index = LANGUAGE_ENGLISH;
        for (const std::string& p : paths) std::filesystem::remove(p);
    }
    // Each item as "item text", a separator as "-", a checked item marked "[x]".
    static std::vector<std::string> Lines(const std::vector<Pst_Popup_Item>& items) {
        std::vector<std::string> lines;
        for (const Pst_Popup_Item& i : items)
            lines.push_back(i.Item == 0 ? "-"
                                        : std::to_string(i.Item) + " " + std::string(i.Text) +
                                              (i.Checked ? " [x]" : ""));
        return lines;
    }
    std::string Write(const Q2D_Test_File& file) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("post_pane_drag_" + std::to_string(::getpid()) + ".q2dsrf"))
                                     .string();
        EXPECT_TRUE(Q2D_Write_Test_File(path, file));
        paths.push_back(path);
        return path;
    }

    Scoped_Hook_Recorder rec;
    std::vector<std::string> paths;
};

TEST_F(Post_Pane_Menus, BothMenusSpeakEachLanguageAndLanguageOneHasNoItems) {
    const std::vector<std::string> english_tree{"1 &Collapse All", "2 &Expand All", "-", "3 Defa&ult"};
    const std::vector<std::string> english_play{
        "1 &Update...",     "-",       "2 &First Step",   "3 &Previous Step",
        "4 &Backward Play", "5 &Stop", "6 &Forward Play", "7 &Next Step",
        "8 &Last Step",     "-",       "9 &Repeat"};
    struct Case {
        std::int32_t Language;
        std::vector<std::string> Tree, Play;
    } cases[] = {
        {LANGUAGE_ENGLISH, english_tree, english_play},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         {"1 折叠全部(&C)", "2 展开全部(&E)", "-", "3 默认(&D)"},
         {"1 更新(&U)...", "-", "2 第一步(&F)", "3 前一步(&P)", "4 向后播放(&B)", "5 停止(&S)",
          "6 向前播放(&F)", "7 下一步(&N)", "8 最后一步(&L)", "-", "9 重复(&R)"}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         {"1 折疊全部(&C)", "2 展開全部(&E)", "-", "3 默認(&D)"},
         {"1 更新(&U)...", "-", "2 第一步(&F)", "3 前一步(&P)", "4 向後播放(&B)", "5 停止(&S)",
          "6 向前播放(&F)", "7 下一步(&N)", "8 最後一步(&L)", "-", "9 重複(&R)"}},
        {LANGUAGE_JAPANESE,
         {"1 すべて折りたたむ(&C)", "2 すべてを展開(&E)", "-", "3 デフォルト(&D)"},
         {"1 更新(&U)...", "-", "2 開始ステップ(&F)", "3 前のステップ(&P)", "4 逆再生(&B)", "5 停止(&S)",
          "6 再生(&F)", "7 次のステップ(&N)", "8 最後ステップ(&L)", "-", "9 反\uf966(&R)"}},
        {LANGUAGE_KOREAN,
         {"1 모두 닫기(&C)", "2 모두 늘이기(&E)", "-", "3 기본 설정(&D)"},
         {"1 업데이트(&U)...", "-", "2 처음 스텝(&F)", "3 이전 스텝(&P)", "4 역재생(&B)", "5 정지(&S)",
          "6 재생(&F)", "7 다음 스텝(&N)", "8 마지막 스텝(&L)", "-", "9 반복(&R)"}},
        {1, {}, {}},
        {7, english_tree, english_play}, // a language the program does not know: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Language);
        Language_Index = c.Language;
        EXPECT_EQ(Lines(Pst_Tree_Popup_Items()), c.Tree);
        EXPECT_EQ(Lines(Pst_Play_Popup_Items()), c.Play);
    }
    // The repeat item is checked while the repeat flag is 1, whatever the play state.
    Language_Index = LANGUAGE_KOREAN;
    PST.Play.State = Model_Word(4, 1);
    EXPECT_EQ(Lines(Pst_Play_Popup_Items()).back(), "9 반복(&R) [x]");
    PST.Play.State = Model_Word(0, 2);
    EXPECT_EQ(Lines(Pst_Play_Popup_Items()).back(), "9 반복(&R)");
}

TEST_F(Post_Pane_Menus, PlayItemsGiveTheirCommandsAndPlayingFirstAsksForEsc) {
    struct Case {
        std::int32_t Item, Command;
        bool Esc_Hint;
    } cases[] = {{1, 5220, false}, {2, 5221, false}, {3, 5222, false}, {4, 5223, true},
                 {5, 5224, false}, {6, 5225, true},  {7, 5226, false}, {8, 5227, false},
                 {9, 5228, false}, {0, 0, false},    {10, 0, false},   {-1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        rec.Status_Texts.clear();
        EXPECT_EQ(Pst_Play_Popup_Command(c.Item), c.Command);
        EXPECT_EQ(rec.Status_Texts,
                  c.Esc_Hint ? std::vector<std::string>{"Press ESC to Stop"} : std::vector<std::string>{});
    }
}

TEST_F(Post_Pane_Menus, TheDefaultViewOpensTheHeadingsButTheClosedGroupsInEveryLanguage) {
    PST.Kind = Model_Word(-3, 0);
    Pst_Fill_Variable_Tree();
    // The 3-D die analysis tree: "Strain / Strain rate" (row 3), "Stress / Pressure" (18),
    // "Deformation" (35) and "Force / Stress" (37) open; clearing and analysis information closed.
    for (std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                  LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
        SCOPED_TRACE(language);
        Language_Index = language;
        std::vector<std::int32_t> open;
        for (std::int32_t data = 0; data < PST.Tree.nItem; ++data)
            if (Pst_Variable_Tree_Default_Open(data)) open.push_back(data + 1);
        EXPECT_EQ(open, (std::vector<std::int32_t>{3, 18, 35, 37}));
    }
    Language_Index = LANGUAGE_KOREAN;
    EXPECT_EQ(Pst_Variable_Tree_Label(0), "등고선 지우기");
    EXPECT_FALSE(Pst_Variable_Tree_Default_Open(-1));
    EXPECT_FALSE(Pst_Variable_Tree_Default_Open(PST.Tree.nItem));

    // Headings as other builders write them: a closed group whatever its letter case, any other
    // heading open.
    Language_Index = LANGUAGE_ENGLISH;
    struct Case {
        const char* Heading;
        bool Open;
    } cases[] = {{"FEA INFORMATION", false}, {"torque / power / energy", false}, {"Porous", false},
                 {"Temperature", false},     {"MicroStructure", false},          {"Stress / Pressure", true},
                 {"FEA Info", true}};
    PST.Tree.Aux1(1) = 0; // the row's own name stands
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Heading);
        PST.Tree.Name(1).Set(c.Heading);
        EXPECT_EQ(Pst_Variable_Tree_Default_Open(0), c.Open);
    }
    Language_Index = LANGUAGE_CHINESE_SIMPLIFIED;
    PST.Tree.Name(1).Set("有限元分析信息");
    EXPECT_FALSE(Pst_Variable_Tree_Default_Open(0));
}

TEST_F(Post_Pane_Menus, APressBecomesADragOnlyBeyondTwiceTheDragDistance) {
    struct Case {
        std::int32_t Dx, Dy;
        bool Drag;
    } cases[] = {{0, 0, false},  {20, 20, false}, {-20, 20, false}, {21, 0, true},
                 {0, -21, true}, {-21, 3, true},  {5, 40, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Pst_Drag_Beyond_Start(c.Dx, c.Dy, 10), c.Drag) << c.Dx << " " << c.Dy;
}

// The shown step is not the one the reader loaded last (opening reads the newest): the drag carries
// the bodies of the shown step, never those of the step read before.
TEST_F(Post_Pane_Menus, ADragged2DStepCarriesTheBodiesOfTheShownStep) {
    const std::string path = Write(Import2D_Three_Steps());
    PST.File.Set(path);
    PST.Kind = Model_Word(2, 0);
    ASSERT_TRUE(Q2DSRF_Open_Result(path));
    ASSERT_EQ(PST.Step.nStep, 3);
    ASSERT_EQ(PST.Step.Current, 3);
    for (std::int32_t shown : {1, 2, 3}) {
        SCOPED_TRACE(shown);
        PST.Step.Current = shown;
        ASSERT_TRUE(Pst_Drag_Read_Step_Bodies());
        ASSERT_EQ(SRF.nWPCS, 1);
        // The workpiece loop's fourth point is node 9 at x = 2k; the upper die starts at x = k.
        EXPECT_DOUBLE_EQ(SRF.WPCS(1).Line.Line_Val(10), 2.0 * shown);
        ASSERT_EQ(SRF.nUDIE, 1);
        EXPECT_DOUBLE_EQ(SRF.UDIE(1).Line.Line_Val(1), 1.0 * shown);
        EXPECT_EQ(SRF.nLDIE, 1);
    }
    EXPECT_TRUE(rec.Boxes.empty());

    // A step number the file lists twice, once with each sign, carries the bodies of the place shown.
    Q2D_Test_File twice = Import2D_Three_Steps();
    twice.Steps[2].Number = -twice.Steps[1].Number;
    Write(twice);
    ASSERT_TRUE(Q2DSRF_Open_Result(path));
    ASSERT_EQ(PST.Step.Step_Number(2), PST.Step.Step_Number(3));
    for (std::int32_t shown : {3, 2}) {
        SCOPED_TRACE(shown);
        PST.Step.Current = shown;
        ASSERT_TRUE(Pst_Drag_Read_Step_Bodies());
        ASSERT_EQ(SRF.nWPCS, 1);
        EXPECT_DOUBLE_EQ(SRF.WPCS(1).Line.Line_Val(10), 2.0 * shown);
    }

    // A file that went away carries nothing, not the bodies still held from before.
    std::filesystem::remove(path);
    EXPECT_FALSE(Pst_Drag_Read_Step_Bodies());
    EXPECT_EQ(SRF.nWPCS + SRF.nUDIE + SRF.nLDIE, 0);

    // A 3-D result's receivers take the post arrays: nothing is read and SRF is left alone.
    PST.Kind = 3;
    Model_Array_Resize(SRF.WPCS, SRF.nWPCS, 1);
    EXPECT_TRUE(Pst_Drag_Read_Step_Bodies());
    EXPECT_EQ(SRF.nWPCS, 1);
}

} // namespace

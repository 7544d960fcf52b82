// The View menu's display settings on the stage windows: what each display code does to the
// highlighted and the other entries of a stage, what reaches the Model records, labels, view aids and
// colours.
#include "model/stages/stage_display_settings.h"

#include "mesh/color_module.h"
#include "mesh/model_record.h"
#include "model/module_init.h"
#include "model/records/post_record.h"
#include "model/records/preprocessor_module.h"
#include "model/records/project_record.h"
#include "model/shell/window_table.h"
#include "model/stages/tree_highlight.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Word = std::array<int, 2>; // low and high half
// Splits a packed settings word into its two halves, so a failed comparison prints both numbers
// instead of one large integer. Display words hold style and show in the low half, transparency in
// the high half.
Word Stage_Display_Settings_Of(std::int32_t w) { return {Model_Word_Low(w), Model_Word_High(w)}; }
// The inverse of the function above. Each half is narrowed to 16 bits before packing, so a value
// must fit a signed 16-bit integer; negative halves are ordinary here, since the sign carries
// meaning.
std::int32_t STAGE_DISPLAY_SETTINGS_W(int low, int high) {
    return Model_Word(static_cast<std::int16_t>(low), static_cast<std::int16_t>(high));
}

// Pre-processing stage 1, shown by document 1: a highlighted hidden workpiece (1), an upper die that
// is not highlighted (2) and a highlighted transparent lower die (3), each naming project model 1 of
// its family. Document 2 is a project window of lower die 1, document 3 the post-processing window.
class Stage_Display : public ::testing::Test {
protected:
    // Color and MDI are globals that outlive a test, so the colour and the three axis flags are
    // saved before anything is initialised or changed.
    void SetUp() override {
        saved_color_ = Color;
        for (int k = 0; k < 3; ++k) saved_axis_[k] = MDI.Axis[k];
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Init_Module_PST(0);
        MDI_Init(MDI);
        PRJ_Resize_WPCS(PRJ.WPCS, 1);
        PRJ_Resize_UDIE(PRJ.UDIE, 1);
        PRJ_Resize_LDIE(PRJ.LDIE, 1);
        PRE_Resize_PROC(PRE.PROC, 1);
        PRE_Resize_Models(PRE.PROC(1).Models, 3);
        PRE.PROC(1).nMODL = 3;
        // Stage and document name each other: iMDI leads from the stage to document 1, and Index
        // of document 1 below leads back to stage 1. A test that breaks one link leaves the other
        // in place.
        PRE.PROC(1).iMDI = 1;
        Entry(1, 30, 1, true, STAGE_DISPLAY_SETTINGS_W(-1, -1));
        Entry(2, 34, 1, false, STAGE_DISPLAY_SETTINGS_W(2, -1));
        Entry(3, 38, 1, true, STAGE_DISPLAY_SETTINGS_W(4, 1));
        MDI_Resize(MDI.MDI_Table, 3);
        MDI.MDI_Table(1).Kind = MDI_KIND_PREPROCESSING, MDI.MDI_Table(1).Index = 1;
        // Sub_Kind and Index repeat the kind 38 and index 1 of entry 3, which ties this project
        // window to the same lower die that the stage lists.
        MDI.MDI_Table(2).Kind = MDI_KIND_PROJECT, MDI.MDI_Table(2).Sub_Kind = 38, MDI.MDI_Table(2).Index = 1;
        MDI.MDI_Table(3).Kind = MDI_KIND_POSTPROCESSING;
        // The sink reads the member at call time, so a test simulates losing the tree selection
        // just by assigning caret_.
        PRJ_Set_Tree_Caret_Sink([this] { return caret_; });
        PRJ_Stage_Window_Sinks sinks;
        sinks.Repaint = [this](std::int32_t id) { repainted_.push_back(id); };
        PRJ_Set_Stage_Window_Sinks(sinks);
    }
    void TearDown() override {
        // Both sinks capture this fixture, so they are dropped before it is destroyed; a later
        // call would otherwise reach a dead object.
        PRJ_Set_Tree_Caret_Sink(nullptr);
        PRJ_Set_Stage_Window_Sinks({});
        Init_Module_PRJ(0);
        Init_Module_PRE(0);
        Init_Module_PST(0);
        MDI_Init(MDI);
        // Restored after MDI_Init, so nothing that call does to the flags can override the saved
        // values.
        for (int k = 0; k < 3; ++k) MDI.Axis[k] = saved_axis_[k];
        Color = saved_color_;
    }
    static PRE_Stage_Model& E(int e) { return PRE.PROC(1).Models(e); }
    // Sets kind, index, highlight and display word and leaves label word and colour as they were,
    // so a test can reset the display state without disturbing the rest.
    static void Entry(int e, std::int32_t kind, std::int32_t index, bool lit, std::int32_t word) {
        E(e).Kind = kind, E(e).Index = index, E(e).Select = lit ? 1 : 0, E(e).Display_Word = word;
    }
    // The order matches entries 1 to 3, so element e - 1 is the project model that entry e names.
    static std::vector<Model*> Bodies() { return {&PRJ.WPCS(1), &PRJ.UDIE(1), &PRJ.LDIE(1)}; }

    std::int32_t caret_ = 7;
    std::vector<std::int32_t> repainted_;
    Color_Module saved_color_;
    std::int8_t saved_axis_[3] = {};
};

// In the low half the size is the style and the sign tells shown from hidden: 4 becomes -4 when
// hidden and keeps its style for later. Code 6 flips the high half and also shows the model, so
// the hidden (-1, -1) becomes (1, 1). Codes 7 and 10 both flip the sign; 11 leaves these entries
// as they are but still writes the highlighted models, whereas 13 writes nothing.
TEST_F(Stage_Display, DisplayCodesOnTheHighlightedAndTheOtherModels) {
    const Word none{0, 0};
    const struct {
        std::int32_t Code;
        Word Entries[3];
        Word Models[3]; // {0, 0}: the record was not written
    } cases[] = {
        // Modes set the style and show; the transparency half stays.
        {3, {{3, -1}, {2, -1}, {3, 1}}, {{3, -1}, none, {3, 1}}},
        {6, {{1, 1}, {2, -1}, {4, -1}}, {{1, 1}, none, {4, -1}}},
        {7, {{1, -1}, {2, -1}, {-4, 1}}, {{1, -1}, none, {-4, 1}}},
        // Only the highlighted shown: the hidden die's record follows its entry.
        {8, {{1, -1}, {-2, -1}, {4, 1}}, {{1, -1}, {-2, -1}, {4, 1}}},
        // The highlighted hidden, the others shown (the die was shown already: not written).
        {9, {{-1, -1}, {2, -1}, {-4, 1}}, {{-1, -1}, none, {-4, 1}}},
        {10, {{1, -1}, {2, -1}, {-4, 1}}, {{1, -1}, none, {-4, 1}}},
        {11, {{-1, -1}, {2, -1}, {4, 1}}, {{-1, -1}, none, {4, 1}}},
        {12, {{1, -1}, {2, -1}, {4, 1}}, {{1, -1}, none, {4, 1}}},
        {13, {{-1, -1}, {2, -1}, {4, 1}}, {none, none, none}},
    };
    for (const auto& c : cases) {
        // Entries and model words are put back for every code, so no case builds on the previous
        // one. Zero works as the mark for an unwritten model because every expected written word
        // has a nonzero low half.
        Entry(1, 30, 1, true, STAGE_DISPLAY_SETTINGS_W(-1, -1));
        Entry(2, 34, 1, false, STAGE_DISPLAY_SETTINGS_W(2, -1));
        Entry(3, 38, 1, true, STAGE_DISPLAY_SETTINGS_W(4, 1));
        for (Model* m : Bodies()) m->Display_Word = 0;
        PRE_Window_Display_Mode(1, c.Code, 0);
        for (int e = 1; e <= 3; ++e) {
            EXPECT_EQ(Stage_Display_Settings_Of(E(e).Display_Word), c.Entries[e - 1])
                << "code " << c.Code << " entry " << e;
            EXPECT_EQ(Stage_Display_Settings_Of(Bodies()[e - 1]->Display_Word), c.Models[e - 1])
                << "code " << c.Code << " model " << e;
        }
    }
}

TEST_F(Stage_Display, NothingHappensWithoutSelectionStageOrHighlight) {
    const std::int32_t before[3] = {E(1).Display_Word, E(2).Display_Word, E(3).Display_Word};
    auto unchanged = [&](const char* what) {
        for (int e = 1; e <= 3; ++e) EXPECT_EQ(E(e).Display_Word, before[e - 1]) << what << " " << e;
    };
    caret_ = 0;
    PRE_Window_Display_Mode(1, 8, 0);
    PRE_Window_Labels(1, 1, 0);
    unchanged("no tree selection");
    caret_ = 7;
    // The fixture has one stage and three documents, so stage 2 and, below, document 4 both lie
    // just past the end.
    MDI.MDI_Table(1).Index = 2;
    PRE_Window_Display_Mode(1, 8, 0);
    PRE_Window_Display_Mode(4, 8, 0);
    unchanged("stage or document outside the records");
    // The valid stage is put back first, so the missing highlight is the sole reason left for
    // nothing to happen.
    MDI.MDI_Table(1).Index = 1;
    E(1).Select = E(3).Select = 0;
    // Without a highlight, code 8 taken literally would hide the whole stage, so it has to leave
    // the entries alone.
    PRE_Window_Display_Mode(1, 8, 0);
    PRE_Window_Display_Mode(1, 9, 0);
    unchanged("code 8 and 9 with nothing highlighted");
}

// Transparency flips between -1 and 1, so two calls restore the word. Label halves switch between
// 0 and nonzero instead: 1 selects the low half and 0 the high half, any nonzero value such as 2
// goes to 0, and 0 goes to 1. The half not selected is kept, even when it is -1.
TEST_F(Stage_Display, TransparencyTwiceAndALabelHalfOfTwo) {
    Entry(1, 30, 1, true, STAGE_DISPLAY_SETTINGS_W(1, -1));
    PRE_Window_Display_Mode(1, 6, 0);
    EXPECT_EQ(Stage_Display_Settings_Of(E(1).Display_Word), (Word{1, 1}));
    PRE_Window_Display_Mode(1, 6, 0);
    EXPECT_EQ(Stage_Display_Settings_Of(E(1).Display_Word), (Word{1, -1}));

    const struct {
        Word Before;
        std::int32_t Which;
        Word After;
    } cases[] = {{{2, 0}, 1, {0, 0}}, {{0, 2}, 1, {1, 2}}, {{0, 2}, 0, {0, 0}}, {{-1, 0}, 0, {-1, 1}}};
    for (const auto& c : cases) {
        E(1).Label_Word = STAGE_DISPLAY_SETTINGS_W(c.Before[0], c.Before[1]);
        // Entry 2 starts from the same word but is not highlighted, which shows that the switch
        // depends on the highlight and not on the value.
        E(2).Label_Word = STAGE_DISPLAY_SETTINGS_W(c.Before[0], c.Before[1]);
        PRJ.WPCS(1).Label_Word = 0;
        PRE_Window_Labels(1, c.Which, 0);
        EXPECT_EQ(Stage_Display_Settings_Of(E(1).Label_Word), c.After) << c.Which;
        EXPECT_EQ(PRJ.WPCS(1).Label_Word, E(1).Label_Word);
        EXPECT_EQ(Stage_Display_Settings_Of(E(2).Label_Word), c.Before) << "not highlighted";
    }
}

// The command names just the post-processing document, yet both stages change, each according to
// its own highlights. Their entries share the records of workpiece 1 and upper die 2.
TEST_F(Stage_Display, PostWindowCommandsReachEveryPostStage) {
    PST_Resize_WPCS(PST.WPCS, 1);
    PST_Resize_Upper_Die(PST.UDIE, 2);
    PST_Resize_PROC(PST.PROC, 2);
    const int lit[2][2] = {{1, 0}, {0, 1}}; // stage 1: workpiece 1 lit; stage 2: upper die 2 lit
    for (int s = 1; s <= 2; ++s) {
        PST_Resize_Model_List(PST.PROC(s).Models, 2);
        PST.PROC(s).nMODL = 2;
        PST.PROC(s).Models(1).Kind = 30, PST.PROC(s).Models(1).Index = 1;
        PST.PROC(s).Models(2).Kind = 34, PST.PROC(s).Models(2).Index = 2;
        for (int e = 1; e <= 2; ++e) {
            // In post-processing entries the highlight is held in Reserved, where the
            // pre-processing entries use Select.
            PST.PROC(s).Models(e).Reserved = lit[s - 1][e - 1];
            PST.PROC(s).Models(e).Display_Word = STAGE_DISPLAY_SETTINGS_W(3, -1);
        }
    }
    const std::int32_t untouched = PST.UDIE(1).Display_Word;
    PST_Window_Display_Mode(3, 5, 0);
    EXPECT_EQ(Stage_Display_Settings_Of(PST.PROC(1).Models(1).Display_Word), (Word{5, -1}));
    EXPECT_EQ(Stage_Display_Settings_Of(PST.PROC(1).Models(2).Display_Word), (Word{3, -1}));
    EXPECT_EQ(Stage_Display_Settings_Of(PST.PROC(2).Models(2).Display_Word), (Word{5, -1}));
    EXPECT_EQ(Stage_Display_Settings_Of(PST.WPCS(1).Display_Word), (Word{5, -1}));
    EXPECT_EQ(Stage_Display_Settings_Of(PST.UDIE(2).Display_Word), (Word{5, -1}));
    // Code 8 in stage 2 hides its workpiece, and the post-processing workpiece follows.
    PST_Window_Display_Mode(3, 8, 0);
    EXPECT_EQ(Stage_Display_Settings_Of(PST.PROC(2).Models(1).Display_Word), (Word{-3, -1}));
    // Both stages list workpiece 1. It is highlighted in stage 1 with style 5 but hidden by stage
    // 2 with style 3, and the shared record ends with stage 2's value.
    EXPECT_EQ(Stage_Display_Settings_Of(PST.WPCS(1).Display_Word), (Word{-3, -1}));
    EXPECT_EQ(PST.UDIE(1).Display_Word, untouched); // no entry names it
    PST_Window_Labels(3, 0, 0);
    // A post-processing entry keeps its label word in Display_Word_3, while the model record uses
    // Label_Word.
    EXPECT_EQ(Stage_Display_Settings_Of(PST.PROC(1).Models(1).Display_Word_3), (Word{0, 1}));
    EXPECT_EQ(Stage_Display_Settings_Of(PST.UDIE(2).Label_Word), (Word{0, 1}));
}

// A positive flag becomes -1 and anything else becomes 1, so 5 gives -1 and an unset 0 gives 1.
// Pre- and post-processing windows work on the same MDI.Axis.
TEST_F(Stage_Display, ViewAidsAreSharedAndSwitch) {
    const struct {
        std::int8_t Before;
        std::int32_t Which;
        std::int8_t After;
    } cases[] = {{1, 0, -1}, {-1, 1, 1}, {0, 2, 1}, {5, 2, -1}};
    for (const auto& c : cases) {
        MDI.Axis[c.Which] = c.Before;
        PRE_Window_Toggle_Flag(1, c.Which);
        EXPECT_EQ(MDI.Axis[c.Which], c.After) << static_cast<int>(c.Before);
    }
    const std::int8_t before[3] = {MDI.Axis[0], MDI.Axis[1], MDI.Axis[2]};
    // Valid flags are 0 to 2; one index past either end must change none of them.
    PST_Window_Toggle_Flag(3, 3);
    PRE_Window_Toggle_Flag(1, -1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(MDI.Axis[k], before[k]);
}

TEST_F(Stage_Display, ColourReachesCopiesModelsAndThePostStageOfTheSameNumber) {
    // Alpha is wider than the byte that stores it: 0x140 is 320, and its low eight bits are 0x40,
    // the value expected below.
    Color.Red = 10, Color.Green = 20, Color.Blue = 30, Color.Alpha = 0x140;
    const std::array<int, 4> chosen{10, 20, 30, 0x40};
    auto bytes = [](const std::uint8_t* c) { return std::array<int, 4>{c[0], c[1], c[2], c[3]}; };
    // Display copies: a workpiece, no lower die; a highlighted upper die 3 beyond every array.
    PRE_Resize_Model1(PRE.WPCS, 1);
    Entry(2, 34, 3, true, STAGE_DISPLAY_SETTINGS_W(1, 1));
    // Filled with 1, which differs from every chosen byte, so a colour left alone can be told from
    // one that was written.
    for (Model* m : {&PRE.WPCS(1), &PRJ.WPCS(1), &PRJ.LDIE(1)}) std::fill(m->Color, m->Color + 4, 1);
    PST_Resize_WPCS(PST.WPCS, 1);
    PST_Resize_PROC(PST.PROC, 1);
    PST_Resize_Model_List(PST.PROC(1).Models, 1);
    PST.PROC(1).nMODL = 1;
    PST.PROC(1).iMDI = 3;
    PST.PROC(1).Models(1).Kind = 30, PST.PROC(1).Models(1).Index = 1, PST.PROC(1).Models(1).Reserved = 1;

    PRE_Window_Model_Color(1);
    EXPECT_EQ(bytes(E(1).Color), chosen);
    EXPECT_EQ(bytes(PRE.WPCS(1).Color), chosen);
    EXPECT_EQ(bytes(PRJ.WPCS(1).Color), chosen);
    // The lower die has no display copy: its entry alone is coloured, its project window stays.
    EXPECT_EQ(bytes(E(3).Color), chosen);
    EXPECT_EQ(PRJ.LDIE(1).Color[0], 1);
    EXPECT_EQ(bytes(E(2).Color), chosen);
    // The post-processing entry has its fourth colour byte in Flag, so the four values are
    // gathered by hand.
    EXPECT_EQ((std::array<int, 4>{PST.PROC(1).Models(1).Color[0], PST.PROC(1).Models(1).Color[1],
                                  PST.PROC(1).Models(1).Color[2], PST.PROC(1).Models(1).Flag}),
              chosen);
    EXPECT_EQ(bytes(PST.WPCS(1).Color), chosen);
    // Document 3 is repainted through iMDI of post stage 1. Document 2 is absent because its lower
    // die kept its colour.
    EXPECT_EQ(repainted_, (std::vector<std::int32_t>{3}));

    // With a display copy of the lower die its project model and window follow.
    PRE_Resize_Model3(PRE.LDIE, 1);
    repainted_.clear();
    PRE_Window_Model_Color(1);
    EXPECT_EQ(bytes(PRJ.LDIE(1).Color), chosen);
    // The vector comparison also fixes the order: the project window first, then the
    // post-processing window.
    EXPECT_EQ(repainted_, (std::vector<std::int32_t>{2, 3}));
}

} // namespace

// The layer and style tables of the DXF drawing export, and that every layer an entity is put on is
// declared in the file's layer table.
#include "tests/export/dxf_export_fixture.h"

#include <algorithm>

using namespace dxf_export_fixture;

namespace {

using DxfTables = Dxf_Records;

// The lines of the layer table alone: from "2" "TABLES" up to its "0" "ENDTAB".
std::string Dxf_Tables_Layer_Text(const std::string& file) {
    // The line ends are put back so that the result compares byte for byte with a golden file. The
    // copy stops after the first ENDTAB, which it includes, so the style table that follows cannot
    // affect a comparison of layers.
    const std::vector<std::string> lines = Dxf_Parse(file).Table_Lines;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i] + "\r\n";
        if (lines[i] == "ENDTAB") break;
    }
    return text;
}

TEST_F(DxfTables, PostWindowOfAFieldVariableDeclaresOnlyLayerZero) {
    Dxf_Show(0, 20);
    const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
    EXPECT_EQ(p.Layers, std::vector<std::string>{"0"});
    // These 68 lines are the same 68 that the row offsets in dxf_sections_test.cpp count on.
    // Further layers make the table longer and move the entities down.
    EXPECT_EQ(p.Table_Lines.size(), 20u + 48u);
    // The same lines as a project window's table.
    EXPECT_EQ(Dxf_Tables_Layer_Text(Write(MDI_KIND_POSTPROCESSING)),
              Dxf_Tables_Layer_Text(Dxf_Golden("empty_drawing.dxf")));
}

TEST_F(DxfTables, LoadGraphLayersWithTheAverage) {
    // A body is given as kind, index and colour. Kind 34 becomes an upper die and kind 38 a lower
    // die; the two counts after the list are the numbers of upper and lower dies.
    Dxf_Stage({{34, 1, 255, 0, 0}, {38, 1, 0, 0, 255}}, 1, 1);
    Dxf_Show(115);
    // One curve more than the two dies stands for the average and adds its layer. With a count of
    // 2 the layer is absent, as the first case of LayersByGraph shows.
    PST.nLoad_Curves = 3;
    EXPECT_EQ(Dxf_Tables_Layer_Text(Write(MDI_KIND_POSTPROCESSING)), Dxf_Golden("layers_load.txt"));
    // Torque, power and energy take their own curve count.
    Dxf_Show(119);
    PST.nTorque_Curves = 3;
    EXPECT_EQ(Dxf_Tables_Layer_Text(Write(MDI_KIND_POSTPROCESSING)), Dxf_Golden("layers_load.txt"));
}

TEST_F(DxfTables, NodeElementGraphLayers) {
    Dxf_Show(122);
    PST.nNode_Element_Curves = 2;
    // The number of records matters besides the curve count: with a single record this graph
    // declares only layers 0 and DOT.
    PST.Node_Element_History.nRow = 2;
    EXPECT_EQ(Dxf_Tables_Layer_Text(Write(MDI_KIND_POSTPROCESSING)), Dxf_Golden("layers_node_element.txt"));
}

// One graph setup with its expected table. Layers and Colors run in parallel, so the entry at a
// given position in one belongs to the same position in the other. A die with a body in the stage
// has that body's three-digit colour number, and one without has a plain 7.
struct Dxf_Tables_Case {
    const char* What;
    std::int32_t History;
    std::vector<Dxf_Stage_Body> Bodies;
    std::int32_t Udie, Ldie, Curves, Rows;
    std::vector<std::string> Layers, Colors;
};

TEST_F(DxfTables, LayersByGraph) {
    // With a stage, die layers follow the order of its model list and take their index from the
    // body, so body 100 is named even though both die counts are 0. A body of kind 30 gets no
    // layer. Without a stage the names are numbered from the counts, upper dies first: counts of 2
    // and 1 give Upper_Die_01, Upper_Die_02, Lower_Die_01.
    const std::vector<Dxf_Tables_Case> cases = {
        {"average off",
         116,
         {{34, 1, 255, 0, 0}, {38, 1, 0, 0, 255}},
         1,
         1,
         2,
         0,
         {"0", "Upper_Die_01", "Lower_Die_01", "DOT"},
         {"7", "001", "005", "2"}},
        {"model-list order, workpiece skipped, grey and black",
         118,
         {{38, 1, 0, 0, 0}, {30, 1, 255, 0, 0}, {34, 1, 224, 224, 224}},
         1,
         1,
         2,
         0,
         {"0", "Lower_Die_01", "Upper_Die_01", "DOT"},
         {"7", "000", "007", "2"}},
        {"body 100 keeps its own name",
         117,
         {{34, 100, 128, 128, 128}},
         0,
         0,
         0,
         0,
         {"0", "Upper_Die_100", "DOT"},
         {"7", "009", "2"}},
        {"no stage: the dies of the counts",
         115,
         {},
         2,
         1,
         4,
         0,
         {"0", "Upper_Die_01", "Upper_Die_02", "Lower_Die_01", "Average", "DOT"},
         {"7", "7", "7", "7", "7", "2"}},
        {"volume change", 121, {}, 0, 0, 1, 0, {"0", "Volume_change", "DOT"}, {"7", "7", "2"}},
        {"node and element, one record", 122, {}, 0, 0, 2, 1, {"0", "DOT"}, {"7", "2"}},
        {"time step", 123, {}, 0, 0, 1, 3, {"0", "Node", "Time Step", "DOT"}, {"7", "1", "1", "2"}},
        {"time step, one record", 123, {}, 0, 0, 1, 1, {"0", "DOT"}, {"7", "2"}},
    };
    for (const Dxf_Tables_Case& c : cases) {
        // Without this the stage, counts and records of one case would carry over into the next,
        // and the cases without a stage would find one.
        Reset();
        Dxf_Show(c.History);
        PST.nUDIE = c.Udie;
        PST.nLDIE = c.Ldie;
        // The stage is created only for cases that list bodies, because its absence is itself what
        // some cases test.
        if (!c.Bodies.empty()) {
            Dxf_Stage({}, c.Udie, c.Ldie);
            PST_Stage& stage = PST.PROC(1);
            stage.Models.Resize(static_cast<int>(c.Bodies.size()));
            stage.nMODL = static_cast<std::int32_t>(c.Bodies.size());
            for (std::size_t j = 0; j < c.Bodies.size(); ++j) {
                // The model list counts from 1, the vector from 0, so body j goes to position j +
                // 1.
                PST_Stage_Model& m = stage.Models(static_cast<int>(j) + 1);
                m.Kind = c.Bodies[j].Kind;
                m.Index = c.Bodies[j].Index;
                m.Color[0] = c.Bodies[j].R;
                m.Color[1] = c.Bodies[j].G;
                m.Color[2] = c.Bodies[j].B;
            }
        }
        // The curve and row counts are set for several graphs at once, so a case need not know
        // which of them its history code reads.
        PST.nLoad_Curves = PST.nTorque_Curves = c.Curves;
        PST.nVolume_Curves = c.Curves;
        PST.Node_Element_History.nRow = c.Rows;
        PST.Time_Step_History.nRow = c.Rows;
        const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
        EXPECT_EQ(p.Layers, c.Layers) << c.What;
        EXPECT_EQ(p.Layer_Colors, c.Colors) << c.What;
    }
}

TEST_F(DxfTables, StepOrStageOutsideItsListGivesNoDieColours) {
    Dxf_Stage({{34, 1, 255, 0, 0}}, 1, 0);
    Dxf_Show(115);
    // The pairs step outside the lists on either side: current step 0 and 2 where one step exists,
    // then stage 2 and 0 where one stage exists. The die layer must still appear, named from the
    // count, but with colour 7 instead of the 001 its red body would give.
    for (const auto& [current, stage_word] :
         std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {1, 2}, {1, 0}}) {
        PST.Step.Current = current;
        PST.Step.Stage_Word(1) = stage_word;
        const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
        EXPECT_EQ(p.Layers, (std::vector<std::string>{"0", "Upper_Die_01", "DOT"})) << current << stage_word;
        EXPECT_EQ(p.Layer_Colors[1], "7");
    }
}

// Whatever a graph draws, each entity's layer has an entry in the same file's layer table.
TEST_F(DxfTables, EveryLayerAnEntityUsesIsDeclared) {
    for (const std::int32_t h : {115, 116, 117, 118, 119, 120, 121, 122, 123}) {
        Reset();
        Dxf_Stage({{34, 2, 255, 0, 0}}, 2, 1); // the list names only one of the three dies
        // Twelve values at three records make four curves, the three dies and the average. The
        // torque history below has nine values and so no average, which covers both forms of the
        // die graphs.
        Dxf_Die_History(PST.Load_History, PST.nLoad_Curves, {0, 1, 2}, {0, 1, 2, 0, 2, 4, 0, 3, 5, 0, 2, 3},
                        4);
        Dxf_Die_History(PST.Torque_History, PST.nTorque_Curves, {0, 1, 2}, {0, 1, 2, 0, 2, 4, 0, 3, 5}, 3);
        Dxf_Fill(PST.Volume_History.X, {0, 1, 2});
        Dxf_Fill(PST.Volume_History.V, {0, -0.3, 0.15});
        PST.Volume_History.nRow = 3;
        PST.nVolume_Curves = 1;
        // The lists are grown before the loop below fills them by position.
        PST_Grow_Node_Element_History(PST.Node_Element_History, 3);
        PST.Node_Element_History.nRow = 3;
        PST.nNode_Element_Curves = 0; // a count the curve layers do not depend on
        for (int i = 1; i <= 3; ++i) {
            PST.Node_Element_History.X(i) = i - 1e-5;
            PST.Node_Element_History.Nodes(i) = 100 * i - 1e-5;
            PST.Node_Element_History.Elements(i) = 50 * i - 1e-5;
        }
        PST_Grow_Time_Step_History(PST.Time_Step_History, 3);
        PST.Time_Step_History.nRow = 3;
        PST.nTime_Step_Curves = 1;
        for (int i = 1; i <= 3; ++i) {
            PST.Time_Step_History.X(i) = 0.001 * i;
            PST.Time_Step_History.DT(i) = 0.001;
        }
        Dxf_Show(h);
        const Dxf_Parsed p = Dxf_Parse(Write(MDI_KIND_POSTPROCESSING));
        // Guards the loop that follows: a graph that drew little or nothing would pass the layer
        // check without proving anything.
        ASSERT_GT(p.Entities.size(), 38u) << h;
        for (const Dxf_Entity& e : p.Entities) {
            const std::string layer = e.Get(8);
            EXPECT_NE(std::find(p.Layers.begin(), p.Layers.end(), layer), p.Layers.end())
                << "code " << h << ": layer " << layer << " of a " << e.Type;
        }
        // Sorting a copy brings equal names together, so a layer declared twice shows up as two
        // neighbours.
        std::vector<std::string> sorted = p.Layers;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << h;
    }
}

} // namespace

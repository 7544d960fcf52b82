// Names, numbering, colours and windows of bodies that an import adds to the workspace.
#include "model/workspace/imported_models.h"

#include "mesh/color_module.h"
#include "mesh/stl_to_model.h"
#include "model/module_init.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "model/stages/stage_model_lists.h"
#include "platform/recorder.h"
#include "tests/model/import_windows_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

class ImportedModels : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        // A workspace of no kind yet, whatever an earlier test of this program left: the dimension
        // then comes from the models alone.
        WSP.Info.Type = 0;
        Init_Module_Color(0);
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        import_windows_fixture::Record_Windows(&titles);
    }
    void TearDown() override {
        PRE_Set_Window_Acts({});
        MDI_Free(MDI.MDI_Table);
        MDI.nMDI = 0;
        Init_Module_WSP(0);
    }
    // n bodies converted as the STL import converts them, named as it names them.
    static std::vector<Model> Converted(std::int32_t n, const std::string& file) {
        std::vector<Model> models(static_cast<std::size_t>(n));
        const STL_Model empty;
        for (std::int32_t i = 1; i <= n; ++i) {
            Model& m = models[static_cast<std::size_t>(i - 1)];
            Model_Reset(m);
            STL_To_Model(empty, m, WSP.nModel + i);
            m.Name.Set(WSP_Imported_Model_Name("MODL", i, n, file));
            m.Name_Flag = 1;
        }
        return models;
    }
    Scoped_Hook_Recorder hooks;
    std::vector<std::string> titles;
};

TEST(ImportedModelNames, DigitsFollowTheCountAndLongNamesAreCutOnACharacterBoundary) {
    struct Case {
        const char* prefix;
        std::int32_t number, count;
        std::string file, name;
    };
    const std::string long_name = std::string(72, 'a') + "\xC3\xA9" + "b.stl"; // é across byte 80
    const Case cases[] = {
        {"MODL", 1, 1, "part.stl", "MODL01_part.stl"},
        {"MODL", 9, 9, "part.stl", "MODL09_part.stl"},
        {"MODL", 3, 12, "part.stl", "MODL03_part.stl"},
        {"MODL", 1, 120, "part.stl", "MODL001_part.stl"},
        {"MODL", 120, 120, "part.stl", "MODL120_part.stl"},
        {"MODL", 7, 0, "/data/dies/part.stl", "MODL07_part.stl"}, // the folder is no part of the name
        {"WPCS", 100, 0, "run.q3dsrf", "WPCS100_run.q3dsrf"},     // a 100th body of a group
        {"UDIE", 100, 100, "run.q3dsrf", "UDIE100_run.q3dsrf"},
        {"MODL", 1, 1, long_name, "MODL01_" + std::string(72, 'a')},
    };
    for (const Case& c : cases) {
        const std::string name = c.count == 0 ? WSP_Imported_Model_Name(c.prefix, c.number, c.file)
                                              : WSP_Imported_Model_Name(c.prefix, c.number, c.count, c.file);
        EXPECT_EQ(name, c.name) << c.number << " of " << c.count;
        EXPECT_LE(name.size(), 80u);
    }
}

// Places 1 to 48 take the 48 basic colours, 49 and 50 both take the first: a cycle of 49.
TEST_F(ImportedModels, ColourCycleOfFortyNine) {
    std::vector<Model> first = Converted(48, "a.stl");
    WSP_Append_Imported_Models(first, "STL File");
    std::vector<Model> more = Converted(3, "b.stl");
    WSP_Append_Imported_Models(more, "STL File");
    ASSERT_EQ(WSP.nModel, 51);
    const struct {
        std::int32_t place, basic;
    } cases[] = {{1, 1}, {2, 2}, {48, 48}, {49, 1}, {50, 1}, {51, 2}};
    for (const auto& c : cases) {
        const std::uint32_t bgr = Body_Color_Table(c.basic);
        const std::uint8_t* rgb = WSP_Model(c.place).Color;
        EXPECT_EQ(rgb[0], bgr & 0xFF) << c.place;
        EXPECT_EQ(rgb[1], (bgr >> 8) & 0xFF) << c.place;
        EXPECT_EQ(rgb[2], (bgr >> 16) & 0xFF) << c.place;
        EXPECT_EQ(rgb[3], 50) << c.place; // the default transparency
    }
    EXPECT_EQ(WSP.WSP_List.Name(49).View(), "MODL01_b.stl");
    EXPECT_EQ(WSP.WSP_List.Index(51), 51);
}

// Every new body opens in its own window, however many there are; all get rows, named and noted, and
// the status text counts them. No body is nothing.
TEST_F(ImportedModels, EveryBodyOpensAndGetsItsRow) {
    std::vector<Model> none;
    EXPECT_EQ(WSP_Append_Imported_Models(none, "STL File"), 0);
    EXPECT_EQ(WSP.WSP_List.nList, 0);
    EXPECT_TRUE(hooks.Status_Texts.empty());

    std::vector<Model> models = Converted(12, "die part.stl");
    EXPECT_EQ(WSP_Append_Imported_Models(models, "STL File"), 12);
    EXPECT_TRUE(models.empty());
    ASSERT_EQ(WSP.WSP_List.nList, 12);
    EXPECT_EQ(MDI.nMDI, 12);
    ASSERT_EQ(titles.size(), 12u);
    EXPECT_EQ(titles.front(), "Workspace->Model: MODL01_die part.stl");
    EXPECT_EQ(titles.back(), "Workspace->Model: MODL12_die part.stl");
    for (std::int32_t r = 1; r <= 12; ++r) {
        EXPECT_EQ(WSP.WSP_List.Kind(r), 30);
        EXPECT_EQ(WSP.WSP_List.Index(r), r);
        EXPECT_EQ(WSP.WSP_List.Note(r).View(), "STL File");
        EXPECT_EQ(WSP.WSP_List.Type(r).View(), "Model");
        EXPECT_EQ(WSP.WSP_List.Name(r).View(), WSP_Model(r).Name.View());
        EXPECT_EQ(WSP_Model(r).Name_Flag, 1);
    }
    ASSERT_FALSE(hooks.Status_Texts.empty());
    EXPECT_EQ(hooks.Status_Texts.back(), "12 models added to the workspace");
}

// A body holding a value that is not a finite number is named by that value, and the import that
// would add it is refused in one box naming the file, the body and the value, in the user's language.
TEST_F(ImportedModels, AValueThatIsNotFiniteIsNamedAndRefusesTheImport) {
    constexpr double NAN_VALUE = std::numeric_limits<double>::quiet_NaN();
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(Model&)> spoil;
        std::string value;
    };
    const Case cases[] = {
        {"finite", [](Model&) {}, ""},
        {"vertex coordinate", [](Model& m) { m.V3.XYZ(5) = NAN_VALUE; }, "the y coordinate of vertex 2"},
        {"volume of a solid", [](Model& m) { m.Volume = INF; }, "the volume"},
        {"area of a 2-D body",
         [](Model& m) {
             m.Dim = 2;
             m.Volume = -INF;
         },
         "the area"},
        {"range", [](Model& m) { m.Range[3] = INF; }, "the range"},
        {"profile point",
         [](Model& m) {
             Model_Resize_Line(m, 2);
             m.Line.nLine = 2;
             m.Line.Line_Val(4) = -INF;
         },
         "the x coordinate of profile point 2"},
        // Beyond the vertices in use nothing is looked at.
        {"unused vertex list", [](Model& m) { m.V3.XYZ(m.V3.XYZ.Count()) = NAN_VALUE; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Model> models = Converted(2, "part.stl");
        Model& m = models[1];
        Model_Resize_V3(m, 4);
        m.V3.nXYZ = 3;
        m.Volume = 12.5;
        c.spoil(m);
        EXPECT_EQ(Model_Non_Finite_Value(m), c.value);
        hooks.Clear();
        EXPECT_EQ(WSP_Imported_Models_Finite(models, "/data/part.stl"), c.value.empty());
        if (c.value.empty()) {
            EXPECT_TRUE(hooks.Boxes.empty());
            continue;
        }
        ASSERT_EQ(hooks.Boxes.size(), 1u);
        EXPECT_EQ(hooks.Boxes[0].Text,
                  "No model was imported: " + c.value +
                      " of model MODL02_part.stl is not a finite number.\n/data/part.stl");
        EXPECT_NE(hooks.Boxes[0].Style & MB_ICONERROR, 0u);
        EXPECT_EQ(WSP.nModel, 0);
    }

    Language_Index = LANGUAGE_KOREAN;
    std::vector<Model> models = Converted(1, "part.stl");
    models[0].Volume = NAN_VALUE;
    hooks.Clear();
    EXPECT_FALSE(WSP_Imported_Models_Finite(models, "/data/%2.stl"));
    Language_Index = LANGUAGE_ENGLISH;
    ASSERT_EQ(hooks.Boxes.size(), 1u);
    EXPECT_EQ(
        hooks.Boxes[0].Text,
        "모델을 가져오지 않았습니다: 모델 MODL01_part.stl의 부피 값이 유한한 숫자가 아닙니다.\n/data/%2.stl");
}

} // namespace

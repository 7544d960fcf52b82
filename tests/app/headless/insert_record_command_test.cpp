// The document menu's Insert commands for the workspace: a library record chosen in the kind's library
// folder and read from its file, a cancelled choice, and the insert-model dialog opening on the DXF or
// the STL files by the project's dimension.
#include "app/file_dialogs.h"
#include "app/program_wiring.h"
#include "app/shell.h"
#include "app/tool_commands.h"
#include "files/die_type_library_file.h"
#include "files/heat_library_file.h"
#include "files/material_library_file.h"
#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_module.h"
#include "model/records/workspace_rows.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "model/workspace/record_openers.h"
#include "platform/recorder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Insert_Record_Command : public ::testing::Test {
protected:
    void SetUp() override {
        Init_Module_WSP(0);
        Language_Index = LANGUAGE_ENGLISH;
        ASSERT_TRUE(folder.isValid());
        Insert_Commands_Install();
        // The library file chooser stands in for the material library browser that the program may
        // have installed in an earlier test.
        WSP_Set_New_Material_Dialogs(nullptr, nullptr);
        Set_File_Dialog_Runner([this](const File_Dialog_Request& request) {
            requests.push_back(request);
            File_Dialog_Answer answer;
            if (!answer_path.empty()) answer.Paths = {answer_path};
            if (!answer_paths.empty()) answer.Paths = answer_paths;
            answer.Filter_Index = request.Filter_Index;
            return answer;
        });
        WSP_Set_List_View_Sinks(
            nullptr, [this](std::int32_t row) { selections.push_back(row); }, nullptr);
        WSP_Set_List_Select_More_Sink(nullptr); // rows added to the selection reach the select sink
    }
    void TearDown() override {
        Set_File_Dialog_Runner(nullptr);
        WSP_Set_List_View_Sinks(nullptr, nullptr, nullptr);
        WSP_Set_List_Select_More_Sink(nullptr);
        Init_Module_WSP(0);
    }
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    QTemporaryDir folder;
    std::string answer_path;
    std::vector<std::string> answer_paths;
    std::vector<File_Dialog_Request> requests;
    std::vector<std::int32_t> selections;
};

TEST_F(Insert_Record_Command, LibraryFileOfTheKindBecomesARow) {
    // A binder die type and a workpiece heat condition, each in its library file.
    TypeDIES_Clear(LIB.TypeDIES);
    LIB.TypeDIES.TypeDIESModel = 7;
    LIB.TypeDIES.Unit = 2;
    LIB.TypeDIES.nRow = 2;
    LIB.TypeDIES.ForceTable[1][1] = 500.0;
    ASSERT_TRUE(Open_Library_TypeDIES(Path("Binder 7.q3dlib"), "W"));
    HeatWPCS_Clear(LIB.HeatWPCS);
    LIB.HeatWPCS.Unit = 2;
    LIB.HeatWPCS.Ambient[0] = 25.0;
    ASSERT_TRUE(Open_Library_HeatWPCS(Path("Air.q3dlib"), "W"));
    const std::string library = folder.path().toStdString() + "/";
    Library_Folder[4].Set(library);
    Library_Folder[6].Set(library);

    struct Case {
        std::int32_t command;
        const char* file;
        const char* title;
        const char* filter;
        std::int32_t kind;
        const char* note;
        const char* type;
    };
    const Case cases[] = {
        {2520, "Binder 7.q3dlib", "From Library: TypeDIES", "TypeDIES Library Files (*.q3dlib)", 96,
         "Binder vs. Time", "Die"},
        {2492, "Air.q3dlib", "From Library: HeatWPCS", "HeatWPCS Library Files (*.q3dlib)", 80, "Temperature",
         "HeatWPCS"},
    };
    int rows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        requests.clear();
        answer_path = Path(c.file);
        Insert_Menu_Command(c.command);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_FALSE(requests[0].Save);
        EXPECT_EQ(requests[0].Title, c.title);
        ASSERT_EQ(requests[0].Filters.size(), 1u);
        EXPECT_EQ(requests[0].Filters[0].Label, c.filter);
        EXPECT_EQ(requests[0].Initial_Folder, library);
        ASSERT_EQ(WSP.WSP_List.nList, ++rows);
        const std::string name = std::string(c.file).substr(0, std::string(c.file).size() - 7);
        EXPECT_EQ(WSP.WSP_List.Name(rows).View(), name);
        EXPECT_EQ(WSP.WSP_List.Kind(rows), c.kind);
        EXPECT_EQ(WSP.WSP_List.Index(rows), 1);
        EXPECT_EQ(WSP.WSP_List.Note(rows).View(), c.note);
        EXPECT_EQ(WSP.WSP_List.Type(rows).View(), c.type);
        EXPECT_EQ(selections.back(), rows - 1);
    }
    ASSERT_EQ(WSP.nTypeDIES, 1);
    EXPECT_EQ(WSP.TypeDIES(1).Name.View(), "Binder 7");
    EXPECT_EQ(WSP.TypeDIES(1).FromLibrary, 1);
    EXPECT_EQ(WSP.TypeDIES(1).nRow, 2);
    EXPECT_EQ(WSP.TypeDIES(1).ForceTable[1][1], 500.0);
    ASSERT_EQ(WSP.nHeatWPCS, 1);
    EXPECT_EQ(WSP.HeatWPCS(1).Ambient[0], 25.0);
    EXPECT_EQ(WSP.HeatWPCS(1).FromLibrary, 1);

    // Nothing chosen: nothing added, nothing said.
    Scoped_Hook_Recorder recorder;
    answer_path.clear();
    Insert_Menu_Command(2520);
    EXPECT_EQ(WSP.WSP_List.nList, rows);
    EXPECT_EQ(WSP.nTypeDIES, 1);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// A library material comes in the workspace's unit system, with the limits it was loaded with.
TEST_F(Insert_Record_Command, LibraryMaterialTakesTheWorkspaceUnits) {
    Material_Clear(LIB.Material);
    LIB.Material.PlasticityModel = 1;
    LIB.Material.Unit = 2;
    LIB.Material.YoungsModulus = 210000.0;
    LIB.Material.PoissonsRatio = 0.3;
    LIB.Material.LimitsAuto = 1;
    ASSERT_TRUE(Open_Library_Material(Path("S45C.q3dlib"), "W"));
    Library_Folder[1].Set(folder.path().toStdString() + "/");
    WSP.Info.Unit = 1;
    answer_path = Path("S45C.q3dlib");
    Insert_Menu_Command(2462);
    ASSERT_EQ(WSP.nMaterial, 1);
    const Material& m = WSP.Material(1);
    EXPECT_EQ(m.Name.View(), "S45C");
    EXPECT_EQ(m.FromLibrary, 1);
    EXPECT_EQ(m.Unit, 1);
    EXPECT_NEAR(m.YoungsModulus, 210000.0 * 0.10197162129779283, 1e-9);
    EXPECT_EQ(m.PoissonsRatio, 0.3);
    EXPECT_EQ(m.LimitsAuto, 0);
    ASSERT_EQ(WSP.WSP_List.nList, 1);
    EXPECT_EQ(WSP.WSP_List.Index(1), 1);
    EXPECT_EQ(selections.back(), 0);
}

TEST_F(Insert_Record_Command, ModelDialogOpensOnTheFilesOfTheDimension) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{2, 2}, {-2, 2}, {3, 1}, {0, 1}};
    for (auto [type, filter] : cases) {
        SCOPED_TRACE(type);
        WSP.Info.Type = type;
        requests.clear();
        selections.clear();
        answer_path.clear(); // the user cancels
        Insert_Menu_Command(2451);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Title, "Insert model");
        EXPECT_EQ(requests[0].Filter_Index, filter);
        EXPECT_TRUE(selections.empty()); // the selection stays
        EXPECT_EQ(File_Names.File_Kind, 0);
    }
}

} // namespace

namespace {

// Two STL files giving three models in all: exactly their three rows end selected.
TEST_F(Insert_Record_Command, ModelsFromTwoFilesEndSelected) {
    Material_Clear(LIB.Material);
    WSP_Resize_Material(WSP.Material, WSP.nMaterial, 1);
    WSP_List_Append_Row("S45C", 50, 1, "Cold", "Material");
    WSP.Info.Type = 3;
    const std::string data = QUELM_TESTDATA;
    answer_paths = {data + "/stl/two_solids.stl", data + "/stl/tetra_binary.stl"};
    Scoped_Hook_Recorder recorder;
    recorder.Script_Buttons({IDNO}); // keep the two solids apart
    selections.clear();
    Insert_Menu_Command(2451);
    ASSERT_EQ(WSP.nModel, 3);
    ASSERT_EQ(WSP.WSP_List.nList, 4);
    // After the last clearing of the selection, rows 1 to 3 (0-based) and nothing else.
    const auto last_clear = std::find(selections.rbegin(), selections.rend(), -1);
    ASSERT_NE(last_clear, selections.rend());
    EXPECT_EQ(std::vector<std::int32_t>(last_clear.base(), selections.end()),
              (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(File_Names.File_Kind, 1);
}

} // namespace

// Insert, Model, From File with Bulk Data decks whose element cards leave a corner the element needs
// 0 or blank, as a user meets them: the workspace's insert command, the toolkit's own file dialog
// with the Bulk Data type picked and the file's name typed. Such a card makes the file malformed,
// told with its row and field in the reader's box, and the workspace keeps the models it had; the
// same card with every corner given (its midside nodes left 0) imports.
#include "frame_fixture.h"

#include "../bdf_card_text.h"
#include "file_dialog_user.h"

#include "app/program_wiring.h"
#include "mesh/bdf_record.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/workspace/workspace_add_menu.h"
#include "model/workspace/workspace_commands.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The element kinds read, each with the GRID points of its corners (of the unit cube below), its
// node fields (the midside nodes included) and the faces its surface has.
struct Element_Kind {
    const char* Name;
    std::vector<int> Corners;
    int Nodes;
    int Faces;
};
const Element_Kind KINDS[] = {
    {"CTRIA3", {1, 2, 3}, 3, 1},
    {"CQUAD4", {1, 2, 3, 4}, 4, 2},
    {"CTRIA6", {1, 2, 3}, 6, 1},
    {"CQUAD8", {1, 2, 3, 4}, 8, 2},
    {"CTETRA", {1, 2, 4, 5}, 10, 4},
    {"CPENTA", {1, 2, 4, 5, 6, 8}, 15, 8},
    {"CHEXA", {1, 2, 3, 4, 5, 6, 7, 8}, 20, 12},
};
constexpr int GRID_ROWS = 8;

// The unit cube's corners as GRID cards, small field or free field.
std::string Grid_Cards(bool free) {
    const int xyz[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                           {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    std::string text;
    for (int k = 0; k < 8; ++k) {
        char line[96];
        if (free) {
            std::snprintf(line, sizeof line, "GRID,%d,,%d.,%d.,%d.\n", k + 1, xyz[k][0], xyz[k][1],
                          xyz[k][2]);
        } else {
            std::snprintf(line, sizeof line, "GRID    %8d%8d%7d.%7d.%7d.\n", k + 1, 0, xyz[k][0], xyz[k][1],
                          xyz[k][2]);
        }
        text += line;
    }
    return text;
}

// The data fields of a card of the kind with every corner given and every midside node 0; a plain
// shell has THETA after its corners.
std::vector<std::string> Whole_Card(const Element_Kind& kind) {
    std::vector<std::string> data = {"1", "1"};
    for (int g : kind.Corners) data.push_back(std::to_string(g));
    while (data.size() < 2 + static_cast<std::size_t>(kind.Nodes)) data.push_back("0");
    if (kind.Nodes == static_cast<int>(kind.Corners.size())) data.push_back("0.");
    return data;
}

class Insert_Model_Bulk_Data : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 3;
        dir_ = fs::temp_directory_path() / ("insert_model_bulk_data_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Program_Window_Wiring_Install();
    }
    void TearDown() override {
        WSP_Clear_Commands();
        BDF_Clear(BDF);
        Frame_Fixture::TearDown();
        Init_Modules(1);
        fs::remove_all(dir_);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Insert, Model, From File: the workspace's command, in its dialog the Bulk Data type (the third)
    // picked and the file's path typed, Open pressed.
    void Insert(const std::string& path) {
        Answer_File_Dialog(
            [] {
                std::int32_t command = WSP_INSERT_MODEL_FILE;
                WSP_Insert_Command(command);
            },
            {3, path, false, {}});
        QCoreApplication::processEvents();
    }

    fs::path dir_;
};

} // namespace

TEST_F(Insert_Model_Bulk_Data, ACornerLeftZeroOrBlankIsAMalformedCardNamedWithItsRow) {
    Make_Frame();
    for (const Element_Kind& kind : KINDS) {
        SCOPED_TRACE(kind.Name);
        // Every corner given: the deck imports, with the element's faces.
        const std::string whole =
            Write(std::string(kind.Name) + "_whole.bdf",
                  Grid_Cards(false) + Bdf_Card_Text(kind.Name, Whole_Card(kind), false));
        const std::int32_t models = WSP.nModel;
        hooks_.Clear();
        Insert(whole);
        for (const auto& box : hooks_.Boxes) ADD_FAILURE() << "the import said: " << box.Text;
        ASSERT_EQ(WSP.nModel, models + 1);
        const std::int32_t faces = WSP_Model(WSP.nModel).T3.nFace;
        EXPECT_EQ(faces, kind.Faces);

        // The last corner 0 in small field (a solid's on its continuation line), the first corner
        // blank in free field.
        const int corners = static_cast<int>(kind.Corners.size());
        const struct {
            bool Free;
            int Corner; // from 0
            const char* Value;
        } faults[] = {{false, corners - 1, "0"}, {true, 0, ""}};
        for (const auto& f : faults) {
            SCOPED_TRACE(std::string(f.Free ? "free field" : "small field") + ", G" +
                         std::to_string(f.Corner + 1) + " = \"" + f.Value + "\"");
            std::vector<std::string> data = Whole_Card(kind);
            const std::size_t d = 2 + static_cast<std::size_t>(f.Corner); // from 0: EID, PID, the corners
            data[d] = f.Value;
            const std::string path = Write(std::string(kind.Name) + (f.Free ? "_free" : "_small") + ".bdf",
                                           Grid_Cards(f.Free) + Bdf_Card_Text(kind.Name, data, f.Free));
            hooks_.Clear();
            Insert(path);
            ASSERT_EQ(hooks_.Boxes.size(), 1u);
            const int row = GRID_ROWS + 1 + (f.Free ? 0 : static_cast<int>(d / 8));
            const int field = static_cast<int>(f.Free ? d : d % 8) + 2;
            std::string detail = std::string(kind.Name) + " card, field " + std::to_string(field) + " (G" +
                                 std::to_string(f.Corner + 1) +
                                 "): expected a positive integer up to 2147483647";
            if (*f.Value) detail += ", found \"" + std::string(f.Value) + "\"";
            EXPECT_EQ(hooks_.Boxes[0].Text, "severe : BDF file is illegal\r\rfile : " + path +
                                                "\r\rCheck on " + std::to_string(row) + " row\r\r" + detail);
            EXPECT_EQ(hooks_.Boxes[0].Style, 8208u);
            // Nothing added, the model before untouched.
            EXPECT_EQ(WSP.nModel, models + 1);
            EXPECT_EQ(WSP_Model(WSP.nModel).T3.nFace, faces);
        }
    }
}

// The grid information dump on written result files: its log lines and the zone it hands to the
// on-plane dump (the step's positions of the grid points, the grid's initial coordinates as values,
// the first three corners of each cell), with the shown step's tables left as they were.
#include "post/q3dsrf_dumps.h"

#include "platform/log.h"
#include "post/q3dsrf_file.h"
#include "tests/post/q3dsrf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Grid_Info_Test_Path(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("q3dsrf_grid_info_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A result of one step whose flow grid has four points on the plane x = 0 and two triangle cells;
// the step holds the points' positions (N section 36), each moved by 0.5 in z.
Q3D_Test_File Grid_Info_Test_File(bool grid) {
    Q3D_Test_File file;
    file.Steps.push_back(Q3D_Test_Mesh_Step(Q3D_Test_Hex_Block(1, 1, 1, 1.0), 10, 0.5));
    const std::vector<double> initial = {0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1};
    std::vector<double> moved = initial;
    for (std::size_t i = 2; i < moved.size(); i += 3) moved[i] += 0.5;
    file.Steps[0].N[36] = moved;
    if (grid) {
        file.Grid.Present = true;
        file.Grid.XYZ = initial;
        file.Grid.Cells = {1, 2, 3, 0, 1, 3, 4, 0};
    }
    return file;
}

std::vector<std::string> Grid_Info_Test_Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

struct Grid_Info_Test_Log {
    std::filesystem::path Folder;
    Grid_Info_Test_Log() {
        Folder =
            std::filesystem::temp_directory_path() / ("q3dsrf_grid_info_log_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Folder);
        EXPECT_TRUE(Log_Open(Folder.string()));
    }
    ~Grid_Info_Test_Log() {
        Log_Close();
        std::filesystem::remove_all(Folder);
    }
};

} // namespace

// A file with a grid: the log follows the read step by step, the zone holds the step's positions with
// the initial coordinates as values and both cells (on the plane x = 0); the unit keeps its step.
// Without a grid the read stops after the directory, status 0, and the zone still has every point,
// its values 0 and no triangle.
TEST(Q3DSRF_Grid_Info, LogAndZone) {
    for (const bool grid : {true, false}) {
        SCOPED_TRACE(grid ? "grid" : "no grid");
        const std::string path = Grid_Info_Test_Path(grid ? "grid" : "none");
        ASSERT_TRUE(Q3D_Test_Write(path, Grid_Info_Test_File(grid)));
        Grid_Info_Test_Log log;
        Q3DSRF_Unit unit;
        int error = 0;
        ASSERT_EQ(Q3DSRF_Open(path, unit, error), 1);
        std::int32_t status = 0;
        Q3DSRF_Read_Step_Directory(unit, 10, status);
        ASSERT_EQ(status, 1);
        const std::vector<std::int32_t> table(unit.Head.Table, unit.Head.Table + Q3DSRF_TABLE_WORDS + 1);

        std::vector<std::string> lines;
        Log_Capture(&lines);
        Q3DSRF_Grid_Info_Dump(unit);
        Log_Capture(nullptr);
        Q3DSRF_Close(unit);

        EXPECT_EQ(unit.Head.Step, 10);
        EXPECT_TRUE(std::equal(table.begin(), table.end(), unit.Head.Table));
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "QUELM3D_Q3DSRF_GRID_INFO 4 0");
        EXPECT_EQ(lines[1], "NUMNPORG 12 24");
        EXPECT_EQ(lines[2], "QUELM3D_Q3DSRF_GRID_INFO 1");
        EXPECT_EQ(lines[3].rfind("KEY_DT 103 20 ", 0), 0u) << lines[3];
        EXPECT_EQ(lines[4], "JVERSION 20");
        const auto has = [&](const std::string& l) {
            return std::find(lines.begin(), lines.end(), l) != lines.end();
        };
        EXPECT_EQ(has("NUMNPORG-NUMELORG 4 2"), grid);
        EXPECT_EQ(has("MAXAR-old results 0"), grid);
        EXPECT_EQ(has("MAXAR-new results 12"), grid);
        EXPECT_EQ(has("MAXIR-new results 8"), grid);
        const std::string status_line = std::string("QUELM3D_Q3DSRF_GRID_INFO ") + (grid ? "1" : "0");
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], status_line);
        const std::string prefix = "t3_onplane1000.dat ";
        ASSERT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
        const std::string dump = lines.back().substr(prefix.size());
        EXPECT_EQ(std::filesystem::path(dump).parent_path(), log.Folder);

        const std::vector<std::string> zone = Grid_Info_Test_Lines(dump);
        ASSERT_EQ(zone.size(), grid ? 9u : 7u);
        EXPECT_EQ(zone[2], std::string("ZONE T=\"FLOW\",N=4,E=") + (grid ? "2" : "0") +
                               ",DATAPACKING=POINT,ZONETYPE=FETRIANGLE,C=BLACK");
        // Point 3: position (0, 1, 1.5), initial (0, 1, 1): X = z, Y = y, HORZ and VERT the initial x, y.
        std::istringstream p3(zone[5]);
        double x = 0, y = 0, h = 0, v = 0;
        p3 >> x >> y >> h >> v;
        EXPECT_EQ(x, 1.5);
        EXPECT_EQ(y, 1.0);
        EXPECT_EQ(h, 0.0);
        EXPECT_EQ(v, grid ? 1.0 : 0.0);
        if (grid) {
            EXPECT_EQ(zone[7], "       1       2       3");
            EXPECT_EQ(zone[8], "       1       3       4");
        }
        std::filesystem::remove(path);
    }
}

#include "die_mesh_fixture.h"

#include "jobs/die_mesh_generation.h"
#include "jobs/die_mesh_texts.h"

#include "base/message_box.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>

namespace {

// A recorder that also notes, at every pass of the message loop, whether the generation's running
// word and the busy mark were set.
class Generation_Recorder : public Scoped_Hook_Recorder {
public:
    void Keep_Alive() override {
        Scoped_Hook_Recorder::Keep_Alive();
        Running_Seen += DIE2.Mesh_Running == 1 ? 1 : 0;
        Busy_Seen += Busy_Marked() ? 1 : 0;
    }
    int Running_Seen = 0, Busy_Seen = 0;
};

// The block die over two steps (10 and 20), pressed at its lower side by the workpiece.
Q2D_Test_File Pressed_Block(std::int32_t record_bytes) {
    Q2D_Test_File file;
    file.Record_Bytes = record_bytes;
    Q2D_Test_Step a;
    a.Number = 10;
    a.Dies = {Block_Die()};
    Add_Contact_Nodes(a, {10, 12, 14, 16, 18, 20}, 1, 2);
    Add_Contact_Nodes(a, {-5, 45}, 0, 0);
    Q2D_Test_Step b = a;
    b.Number = 20;
    file.Steps = {a, b};
    return file;
}

// Writes the file and runs the generation on it, with the log captured.
bool Generate_From(const Q2D_Test_File& file, std::vector<std::string>& log) {
    const std::string path = Die_Test_Path("generate");
    EXPECT_TRUE(Q2D_Write_Test_File(path, file));
    Log_Capture(&log);
    const bool ok = DIE2_Mesh_Generation(path);
    Log_Capture(nullptr);
    std::filesystem::remove(path);
    return ok;
}

// The values of the first log line with this label.
std::vector<double> Log_Values(const std::vector<std::string>& log, const std::string& label) {
    for (const std::string& line : log) {
        if (line.rfind(label + " ", 0) != 0) continue;
        std::istringstream in(line.substr(label.size()));
        std::vector<double> v;
        double x = 0;
        while (in >> x) v.push_back(x);
        return v;
    }
    return {};
}

double Quad_Area_Sum(bool& inverted) {
    const E2D_Run& run = E2D.Die_Run;
    double sum = 0;
    inverted = false;
    for (int q = 1; q <= run.Quad_Count; ++q) {
        double a = 0;
        for (int k = 0; k < 4; ++k) {
            const int i = run.Quads(4 * (q - 1) + k + 1), j = run.Quads(4 * (q - 1) + (k + 1) % 4 + 1);
            a += run.Nodes(2 * i - 1) * run.Nodes(2 * j) - run.Nodes(2 * j - 1) * run.Nodes(2 * i);
        }
        inverted = inverted || a <= 0;
        sum += a / 2;
    }
    return sum;
}

} // namespace

// The whole generation on a pressed block die, from files of either record length: the outline is
// rebuilt with the base size from the block's area and the target, the mesh covers the block, the
// reference point and the step numbers come back, and while it ran the window was busy and the
// running word set; both are clear afterwards.
TEST(Die_Mesh_Generation, MeshesThePressedBlock) {
    std::vector<double> first_nodes;
    for (std::int32_t bytes : {256, 1024}) {
        SCOPED_TRACE(bytes);
        Die_Mesh_Reset();
        Die_Run_Setup({10, 20}, 1, 2, 1, 500);
        Generation_Recorder recorder;
        std::vector<std::string> log;
        ASSERT_TRUE(Generate_From(Pressed_Block(bytes), log));
        EXPECT_TRUE(recorder.Boxes.empty());

        // Base size from 2000 elements (the target is smaller): sqrt(800 / 2000); the second outline
        // has 126 nodes on each long side and 64 on each short one.
        const std::vector<double> bd = Log_Values(log, "Density.BD");
        ASSERT_EQ(bd.size(), 2u);
        EXPECT_NEAR(bd[0], std::sqrt(0.4), 1e-12);
        EXPECT_EQ(bd[1], 500);
        EXPECT_EQ(DIE2.Mesh.nMesh, 2 * 126 + 2 * 64);
        EXPECT_NEAR(DIE2.Area, 800.0, 1e-9);
        EXPECT_EQ(DIE2.Geom.nGeom, 12); // six contact nodes a step
        EXPECT_DOUBLE_EQ(DIE2.Die_Box[1], 5.0);

        const E2D_Run& run = E2D.Die_Run;
        EXPECT_EQ(run.Reference_X, 1.0);
        EXPECT_EQ(run.Reference_Y, 2.0);
        EXPECT_EQ(run.Setting.Step_First, 10);
        EXPECT_EQ(run.Setting.Step_Last, 20);
        ASSERT_GT(run.Quad_Count, 250);
        EXPECT_LT(run.Quad_Count, 1000);
        bool inverted = true;
        EXPECT_NEAR(Quad_Area_Sum(inverted), 800.0, 1e-6);
        EXPECT_FALSE(inverted);

        EXPECT_EQ(DIE2.Mesh_Running, 0);
        EXPECT_FALSE(Busy_Marked());
        EXPECT_GE(recorder.Running_Seen, 4); // two geometry passes and two steps of density
        EXPECT_EQ(recorder.Running_Seen, recorder.Keep_Alive_Calls);
        EXPECT_EQ(recorder.Busy_Seen, recorder.Keep_Alive_Calls);
        ASSERT_FALSE(recorder.Progress_Calls.empty());
        EXPECT_EQ(recorder.Progress_Calls.front().Code, 999);
        EXPECT_EQ(recorder.Progress_Calls.front().Caption, "Mesh Generation: Extract Die Information...");
        EXPECT_EQ(recorder.Progress_Calls.back().Code, PROGRESS_CLOSE);
        bool meshing = false;
        for (const Recorded_Progress& p : recorder.Progress_Calls)
            meshing =
                meshing || (p.Code == 999 && p.Caption == "Mesh Generation for Die Structural Analysis...");
        EXPECT_TRUE(meshing);

        // Both record lengths give the same mesh.
        std::vector<double> nodes(run.Nodes.begin(), run.Nodes.end());
        if (first_nodes.empty())
            first_nodes = nodes;
        else
            EXPECT_EQ(nodes, first_nodes);
    }
    Die_Mesh_Reset();
}

// A range of one step reads it for both outlines and the density; a large target sets the base
// size from the target itself.
TEST(Die_Mesh_Generation, OneStepRangeAndLargeTarget) {
    Die_Mesh_Reset();
    Die_Run_Setup({10, 20}, 2, 2, 1, 8000);
    Generation_Recorder recorder;
    std::vector<std::string> log;
    ASSERT_TRUE(Generate_From(Pressed_Block(256), log));
    const std::vector<double> bd = Log_Values(log, "Density.BD");
    ASSERT_EQ(bd.size(), 2u);
    EXPECT_NEAR(bd[0], std::sqrt(0.1), 1e-12);
    EXPECT_EQ(DIE2.Geom.nGeom, 6);
    EXPECT_EQ(E2D.Die_Run.Setting.Step_First, 20);
    EXPECT_EQ(E2D.Die_Run.Setting.Step_Last, 20);
    EXPECT_GT(E2D.Die_Run.Quad_Count, 4000);
    Die_Mesh_Reset();
}

// Whatever stops the generation says so in one error box, launches nothing (no mesh), leaves the
// step range as positions and clears the running word.
TEST(Die_Mesh_Generation, StopsWithItsMessageAndNothingLaunched) {
    struct Stop_Case {
        const char* Name;
        std::function<void(Q2D_Test_File&)> Spoil; // nullptr: no file is written
        std::int32_t First, Last, Die;
        std::function<std::string(const std::string& path)> Text;
    };
    const std::string illegal = "severe : Q2DSRF file is illegal\r\rfile : ";
    const Stop_Case cases[] = {
        {"no result file", nullptr, 1, 2, 1,
         [](const std::string& p) {
             return "The die mesh could not be generated: there is no result file\r\r" + p;
         }},
        {"a step range beyond the steps offered", [](Q2D_Test_File&) {}, 1, 3, 1,
         [](const std::string&) {
             return std::string(
                 "The die mesh could not be generated: the step range 1 to 3 is not within the 2 "
                 "steps offered.");
         }},
        {"word 51 beyond the row", [](Q2D_Test_File& f) { f.Steps[0].Dies[0].Int_Words[51] = 500; }, 1, 2, 1,
         [&](const std::string& p) {
             return illegal + p + "\r\rStep 10, die body 1: word 51 (500) reaches past the body's data.";
         }},
        {"NUMNP beyond the section", [](Q2D_Test_File& f) { f.Steps[1].NUMNP = 100; }, 1, 2, 1,
         [&](const std::string& p) { return illegal + p + "\r\rStep 20: N(2) - N(1) < NUMNP * 2"; }},
        {"records past the end", [](Q2D_Test_File& f) { f.Cut_Bytes = 600; }, 1, 2, 1,
         [&](const std::string& p) {
             return illegal + p + "\r\rStep 20: STEPHEAD at record 267 runs past the end of the file.";
         }},
        {"a step the file lacks", [](Q2D_Test_File& f) { f.Steps[1].Number = 30; }, 1, 2, 1,
         [&](const std::string& p) { return illegal + p + "\r\rStep 20 is not in the file."; }},
        {"a segment whose start is no number",
         [](Q2D_Test_File& f) { f.Steps[0].Dies[0].Real_Words[1204] = std::nan(""); }, 1, 2, 1,
         [&](const std::string& p) {
             return illegal + p + "\r\rStep 10, die body 1: real 1204 is not a finite number.";
         }},
        {"a loaded node that is no number",
         [](Q2D_Test_File& f) { f.Steps[1].XY[2] = std::numeric_limits<double>::quiet_NaN(); }, 1, 2, 1,
         [&](const std::string& p) {
             return illegal + p +
                    "\r\rStep 20: the position or the interfacial stress of node 2 is not a finite number.";
         }},
        {"no such die: an empty outline", [](Q2D_Test_File&) {}, 1, 2, 3,
         [](const std::string&) {
             return std::string("The die mesh could not be generated.\r\rThe die boundary is empty.");
         }},
    };
    for (const Stop_Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Die_Mesh_Reset();
        Die_Run_Setup({10, 20}, c.First, c.Last, c.Die, 500);
        const std::string path = Die_Test_Path("stop");
        std::filesystem::remove(path);
        if (c.Spoil) {
            Q2D_Test_File file = Pressed_Block(256);
            c.Spoil(file);
            ASSERT_TRUE(Q2D_Write_Test_File(path, file));
        }
        Generation_Recorder recorder;
        EXPECT_FALSE(DIE2_Mesh_Generation(path));
        std::filesystem::remove(path);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, c.Text(path));
        EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        EXPECT_EQ(E2D.Die_Run.Quad_Count, 0);
        EXPECT_EQ(E2D.Die_Run.Setting.Step_First, c.First);
        EXPECT_EQ(E2D.Die_Run.Setting.Step_Last, c.Last);
        EXPECT_EQ(DIE2.Mesh_Running, 0);
        EXPECT_FALSE(Busy_Marked());
        ASSERT_FALSE(recorder.Progress_Calls.empty());
        EXPECT_EQ(recorder.Progress_Calls.back().Code, PROGRESS_CLOSE);
        EXPECT_EQ(recorder.Running_Seen, recorder.Keep_Alive_Calls);
    }
    Die_Mesh_Reset();
}

// A die outline the remeshing refuses, a sliver a millionth thick whose area no element fits, is told
// in the box in the interface language, its numbers in their place; the log keeps the mesher's line.
TEST(Die_Mesh_Generation, ARefusedOutlineIsToldInTheInterfaceLanguage) {
    struct Language_Case {
        std::int32_t Language;
        const char* Text;
    };
    const Language_Case cases[] = {
        {LANGUAGE_ENGLISH,
         "The die mesh could not be generated.\r\rThe die's area 3.996e-05 is too small for its "
         "extent 40: the outline crosses itself or runs back on itself."},
        {LANGUAGE_CHINESE_SIMPLIFIED,
         "无法生成模具网格。\r\r模具的面积 3.996e-05 相对于其范围 40 太小：轮廓自相交或折回。"},
        {LANGUAGE_CHINESE_TRADITIONAL,
         "無法產生模具網格。\r\r模具的面積 3.996e-05 相對於其範圍 40 太小：輪廓自相交或折回。"},
        {LANGUAGE_JAPANESE, "金型メッシュを生成できませんでした。\r\r金型の面積 3.996e-05 が範囲 40 "
                            "に対して小さすぎます。輪郭が自己交差しているか折り返しています。"},
        {LANGUAGE_KOREAN, "금형 메시를 생성할 수 없습니다.\r\r금형 면적 3.996e-05이(가) 범위 40에 비해 너무 "
                          "작습니다. 윤곽선이 스스로 교차하거나 되돌아갑니다."},
    };
    for (const Language_Case& c : cases) {
        SCOPED_TRACE(c.Language);
        Die_Mesh_Reset();
        Die_Run_Setup({10, 20}, 1, 2, 1, 500);
        Q2D_Test_File file = Pressed_Block(256);
        for (Q2D_Test_Step& step : file.Steps)
            step.Dies = {Polygon_Die({{0, 0}, {40, 0}, {40, 1e-6}, {0, 1e-6}})};
        Language_Index = c.Language;
        Generation_Recorder recorder;
        std::vector<std::string> log;
        const bool made = Generate_From(file, log);
        Language_Index = LANGUAGE_ENGLISH;
        EXPECT_FALSE(made);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, c.Text);
        EXPECT_EQ(recorder.Boxes[0].Style, MB_TASKMODAL | MB_ICONERROR);
        EXPECT_EQ(E2D.Die_Run.Quad_Count, 0);
        // The log keeps the mesher's own line, the same in every language.
        bool logged = false;
        for (const std::string& line : log)
            logged = logged || line.rfind("Remesh_2D failed: Qtree_Density: die area 3.99", 0) == 0;
        EXPECT_TRUE(logged);
    }
    Die_Mesh_Reset();
}

// Each reason the remeshing gives reads as its own sentence, its numbers in their places: in English
// as the log words most of them, in Japanese for a translated frame; so does the place it names.
TEST(Die_Mesh_Generation, EachRemeshingFailureHasItsSentence) {
    using K = Remesh_Failure_Kind;
    struct Case {
        Remesh_Failure Failure;
        const char* English;
        const char* Japanese;
    };
    const Case cases[] = {
        {{K::Empty_Boundary}, "The die boundary is empty.", "金型の境界が空です。"},
        {{K::Target_Below_One},
         "The number of elements asked for is below 1.",
         "指定された要素数が1未満です。"},
        {{K::Target_Above_Limit, 4000000},
         "The number of elements asked for is above 4000000, the most the mesher makes.",
         "指定された要素数がメッシュ生成の上限 4000000 を超えています。"},
        {{K::Area_Not_Positive}, "The die's area is not positive.", "金型の面積が正ではありません。"},
        {{K::Area_Too_Small, 0, 1.23456789e-9, 12.5},
         "The die's area 1.23457e-09 is too small for its extent 12.5: the outline crosses itself or runs "
         "back "
         "on itself.",
         "金型の面積 1.23457e-09 が範囲 12.5 "
         "に対して小さすぎます。輪郭が自己交差しているか折り返しています。"},
        {{K::Coordinate_Not_Finite, 7},
         "A coordinate of the die boundary at node 7 is not a finite number.",
         "金型の境界の節点 7 の座標が有限の数値ではありません。"},
        {{K::Boundary_Lists_Short},
         "The die boundary holds fewer coordinates than nodes.",
         "金型の境界の座標が節点数より少なくなっています。"},
        {{K::Repair_Changed_Nothing},
         "The die boundary could not be meshed: repairing it after a failed attempt changed nothing.",
         "金型の境界にメッシュを生成できませんでした。失敗後の修復で何も変わりませんでした。"},
        {{K::Attempts_Exhausted, 20},
         "The die boundary could not be meshed in 20 attempts.",
         "20 回の試行で金型の境界にメッシュを生成できませんでした。"},
        {{K::Internal_Check, 0, 0, 0, "kQ1 /= nQ"},
         "An internal check stopped the meshing: kQ1 /= nQ",
         "内部チェックによりメッシュ生成が中止されました：kQ1 /= nQ"},
        {{K::None}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.English);
        EXPECT_EQ(Die_Mesh_Failure_Text(c.Failure), c.English);
        Language_Index = LANGUAGE_JAPANESE;
        EXPECT_EQ(Die_Mesh_Failure_Text(c.Failure), c.Japanese);
        Language_Index = LANGUAGE_ENGLISH;
    }
    // The place of the quadrilateral the mesher last could not make sound, which follows the reason.
    EXPECT_EQ(Die_Mesh_Place_Text(1, 2.5, -3, 1.0 / 3), "x 1 to 2.5, y -3 to 0.333333");
    Language_Index = LANGUAGE_JAPANESE;
    EXPECT_EQ(Die_Mesh_Place_Text(1, 2.5, -3, 1.0 / 3), "x 1～2.5、y -3～0.333333");
    Language_Index = LANGUAGE_CHINESE_SIMPLIFIED;
    EXPECT_EQ(Die_Mesh_Place_Text(1, 2.5, -3, 1.0 / 3), "x 1 至 2.5，y -3 至 0.333333");
    Language_Index = LANGUAGE_ENGLISH;
}

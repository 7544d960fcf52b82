// The launches of the auxiliary analyses end to end: each writes its case's files, starts its script
// in the case folder, the script runs a fake launcher of ours beside the test program with the list
// file on its standard input, and then reopens "the program" (a harmless fake one) with the result.
#include "die_mesh_fixture.h"
#include "job_fixture.h"

#include "base/message_box.h"
#include "files/batch_files.h"
#include "jobs/analysis_launch.h"
#include "mesh/analysis_records.h"
#include "model/post_view/t3d_convert_names.h"
#include "model/post_view/t3d_files.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "model/shell/file_names.h"
#include "model/shell/shell_settings.h"
#include "platform/folders.h"

#include <functional>
#include <sstream>
#include <sys/file.h>

namespace {

const char* const LAUNCHERS[] = {"Q3DEL_2014_SP0", "Q2DEL_2014_SP0", "Q2D3D_2014_SP0"};

// The fake launcher: keeps its standard input, its own path and the folder it ran in.
const char* const FAKE_LAUNCHER = "cat > launcher_input.txt\n"
                                  "printf '%s\\n' \"$0\" > launcher_name.txt\n"
                                  "pwd > launcher_folder.txt\n";

// A symmetry-plane model: a triangle (or no triangle) in the plane x = 0.
Model Plane_Model(bool triangle) {
    Model m;
    m.V3.nXYZ = 3;
    m.V3.XYZ.Alloc(9);
    const double xyz[9] = {0, 0, 0, 0, 4, 0, 0, 0, 3};
    std::copy(xyz, xyz + 9, m.V3.XYZ.Data());
    if (triangle) {
        m.T3.nFace = 1;
        m.T3.Face.Alloc(3);
        m.T3.Face(1) = 1, m.T3.Face(2) = 2, m.T3.Face(3) = 3;
        m.T3.Type.Alloc(1);
        m.T3.Type(1) = 1;
        m.T3.Norm.Alloc(3);
        m.T3.Norm(1) = 1;
    }
    return m;
}

// A 2-D result of the steps 1 to 3 whose workpiece is a strip of two quadrilaterals (six nodes),
// flattened a little more at each step; step 3 holds (0, 0) (1, 0) (2, 0) (0, k) (1, k) (2, k) with k
// 0.75. `element_type` is the mesh block's element type word.
Q2D_Test_File Strip_Result(std::int32_t element_type = 1) {
    Q2D_Test_File file;
    for (std::int32_t n = 1; n <= 3; ++n) {
        Q2D_Test_Step st;
        st.Number = n;
        const double k = 1.5 / n + 0.25;
        st.XY = {0, 0, 1, 0, 2, 0, 0, k, 1, k, 2, k};
        st.Elements = {1, 2, 5, 4, 2, 3, 6, 5};
        st.Analysis_Words[5] = element_type;
        file.Steps.push_back(st);
    }
    return file;
}

// The block die pressed by the workpiece over the steps 10, 20, 30, 40.
Q2D_Test_File Pressed_Block() {
    Q2D_Test_File file;
    Q2D_Test_Step st;
    st.Dies = {Block_Die()};
    Add_Contact_Nodes(st, {10, 12, 14, 16, 18, 20}, 1, 2);
    Add_Contact_Nodes(st, {-5, 45}, 0, 0);
    for (std::int32_t n : {10, 20, 30, 40}) {
        st.Number = n;
        file.Steps.push_back(st);
    }
    return file;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Line `n` (from 1) of a CR LF text, without its end.
std::string Line(const std::string& text, int n) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

// The names of the case files (list, condition, input, control files and scripts) in `at`, sorted.
std::vector<std::string> Case_Files_In(const std::string& at) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(at)) {
        const std::string ext = e.path().extension().string();
        const bool case_file = ext == ".sh" || ext.rfind(".e3d", 0) == 0 || ext.rfind(".e2d", 0) == 0 ||
                               ext.rfind(".t3d", 0) == 0;
        if (e.is_regular_file() && case_file) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Analysis_Launch_Test : public Job_Test {
protected:
    void SetUp() override {
        Job_Test::SetUp();
        // Every test program running these tests shares the launchers beside it; the one test that
        // takes a launcher away holds the lock alone.
        lock_ = ::open((Executable_Folder() + "analysis_launchers.lock").c_str(),
                       O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(lock_, 0);
        ASSERT_EQ(::flock(lock_, LOCK_SH), 0);
        for (const char* name : LAUNCHERS) Install_Launcher(name);
        const std::string program = folder + "fake program";
        Write(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" > reopened.txt\n");
        ::chmod(program.c_str(), 0755);
        Batch_Set_Test_Program_Path(program);
        caption_ = MsgBox.Caption;
        MsgBox.Caption.Set("QUELM_2014_SP0");
        Reset_Records();
    }
    void TearDown() override {
        Reset_Records();
        Edition = 0;
        VEQ_Module.Online_State = online_state_;
        MsgBox.Caption = caption_;
        Batch_Set_Test_Program_Path("");
        Job_Test::TearDown();
        if (lock_ >= 0) ::close(lock_);
    }
    static void Reset_Records() {
        E3D_Clear(E3D);
        Die_Mesh_Reset();
        T3D_Files_Clear(T3D_Files);
        PRJ_Free_SYMM(PRJ_SYMM);
        File_Names_Reset(0);
        PST.File.Set("");
    }
    void Install_Launcher(const std::string& name) {
        const std::string launcher = Batch_Solver_Path(name);
        const std::string fresh = launcher + ".new" + std::to_string(::getpid());
        Write(fresh, FAKE_LAUNCHER);
        std::filesystem::rename(fresh, launcher);
    }

public:
    using Job_Test::Write;

    // The case folder `sub` below the test folder, created.
    std::string Case_Folder(const std::string& sub) {
        const std::string f = folder + sub + "/";
        std::filesystem::create_directories(f);
        return f;
    }

    // Does the idle work until every started run is reaped, at most 5 s.
    bool Wait_Reaped() {
        for (int i = 0; i < 500; ++i) {
            Solver_Idle_Work();
            if (Solver_Unreaped_Count() == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The 3-D die case `name` in `at` with three symmetry planes (the third without a triangle).
    void Die_3D(const std::string& at, const std::string& name) {
        E3D.Die_Run.File_Path.Set(at);
        E3D.Die_Run.File_Name.Set(name);
        E3D.Die_Run.Setting.Touch_Limit = 0.5;
        PST.File.Set(at + "forge.q3dsrf");
        PRJ_Resize_SYMM(PRJ_SYMM, 3);
        PRJ_SYMM(1) = Plane_Model(true);
        PRJ_SYMM(2) = Plane_Model(true);
        PRJ_SYMM(3) = Plane_Model(false);
    }
    void Spring_3D(const std::string& at, const std::string& name) {
        E3D.Spring_Run.File_Path.Set(at);
        E3D.Spring_Run.File_Name.Set(name);
        E3D.Spring_Run.Setting.Touch_Limit = 0.01;
        File_Names.Table[FILE_NAME_TABLE_PROJECT][6].Name.Set("forge.q3dsrf");
    }
    // The 2-D die case over the positions 2 to 4 of the steps 10, 20, 30, 40 of a result written there.
    void Die_2D(const std::string& at, const std::string& name) {
        const std::string result = at + "ring.q2dsrf";
        ASSERT_TRUE(Q2D_Write_Test_File(result, Pressed_Block()));
        PST.File.Set(result);
        Die_Run_Setup({10, 20, 30, 40}, 2, 4);
        E2D.Die_Run.File_Path.Set(at);
        E2D.Die_Run.File_Name.Set(name);
        E2D.Die_Run.Young_Modulus = 210000;
        E2D.Die_Run.Poisson_Ratio = 0.3;
        File_Names.Table[FILE_NAME_TABLE_PROJECT][6].Name.Set("ring.q2dsrf");
    }
    // The 2-D springback case of the single step 3 (the dialog leaves Step_Third -3) of a strip's
    // result written there.
    void Spring_2D(const std::string& at, const std::string& name) {
        const std::string result = at + "ring.q2dsrf";
        ASSERT_TRUE(Q2D_Write_Test_File(result, Strip_Result()));
        PST.File.Set(result);
        E2D.Spring_Run.File_Path.Set(at);
        E2D.Spring_Run.File_Name.Set(name);
        E2D.Spring_Run.Setting.Step_First = 3;
        E2D.Spring_Run.Setting.Step_Last = 3;
        E2D.Spring_Run.Setting.Step_Third = -3;
        File_Names.Table[FILE_NAME_TABLE_PROJECT][6].Name.Set("ring.q2dsrf");
    }
    void Convert(const std::string& at, const std::string& source) {
        T3D_Files_Set(T3D_Files.Source_Folder, at);
        T3D_Files_Set(T3D_Files.Source_Name, source);
        ASSERT_TRUE(T3D_Derive_Names(T3D_Files));
    }

    // Whether nothing of a launch ran: no run left to reap and no launcher output in `at`.
    bool Nothing_Started(const std::string& at) {
        return Solver_Unreaped_Count() == 0 && !Exists(at + "launcher_input.txt") &&
               !Exists(at + "reopened.txt");
    }

protected:
    int lock_ = -1;
    Fixed_Text<261> caption_;
    std::int32_t online_state_ = VEQ_Module.Online_State;
};

void Die_3D_Run(std::int32_t& ok) { E3D_Die_Analysis_Gate(ok); }
void Spring_3D_Run(std::int32_t& ok) { E3D_Springback_Gate(ok); }
void Spring_2D_Run(std::int32_t& ok) { E2D_Springback_Gate(ok); }
// The 2-D die dialog's Run: the gate, then the launch.
void Die_2D_Run(std::int32_t& ok) {
    ok = 0;
    if (Analysis_Edition_Allows(ANALYSIS_DIE_STRUCTURAL)) E2D_Die_Analysis_Launch(ok);
}

using Setup = void (Analysis_Launch_Test::*)(const std::string& at, const std::string& name);

struct Launch_Case {
    const char* What;
    Setup Set_Up;
    void (*Run)(std::int32_t& ok);
    std::string Name;
    std::vector<std::string> Files; // in the case folder, the list file first, the script last
    std::string Launcher;
    std::string Reopened; // the program's argument; "@" stands for the case folder
};

const Launch_Case CASES[] = {
    {"3-D die structural analysis",
     &Analysis_Launch_Test::Die_3D,
     Die_3D_Run,
     "forge_stage01_upper_die01",
     {"forge_stage01_upper_die01.e3ddlf", "forge_stage01_upper_die01.e3ddcf",
      "forge_stage01_upper_die01.e3ddif", "forge_stage01_upper_die01.sh"},
     "Q3DEL_2014_SP0",
     "forge_stage01_upper_die01.e3ddrf"},
    {"3-D springback analysis",
     &Analysis_Launch_Test::Spring_3D,
     Spring_3D_Run,
     "Forge_stage01_workpiece",
     {"Forge_stage01_workpiece.e3dslf", "Forge_stage01_workpiece.e3dscf", "Forge_stage01_workpiece.e3dsif",
      "Forge_stage01_workpiece.sh"},
     "Q3DEL_2014_SP0",
     "Forge_stage01_workpiece.e3dsrf"},
    {"2-D die structural analysis",
     &Analysis_Launch_Test::Die_2D,
     Die_2D_Run,
     "ring_stage01_upper_die01",
     {"ring_stage01_upper_die01.e2ddlf", "ring_stage01_upper_die01.e2ddcf", "ring_stage01_upper_die01.e2ddif",
      "ring_stage01_upper_die01.sh"},
     "Q2DEL_2014_SP0",
     "ring_stage01_upper_die01.e2ddrf"},
    {"2-D springback analysis",
     &Analysis_Launch_Test::Spring_2D,
     Spring_2D_Run,
     "Ring_stage02_workpiece",
     {"Ring_stage02_workpiece.e2dslf", "Ring_stage02_workpiece.e2dscf", "Ring_stage02_workpiece.e2dsif",
      "Ring_stage02_workpiece.sh"},
     "Q2DEL_2014_SP0",
     "Ring_stage02_workpiece.e2dsrf"},
    {"2-D to 3-D conversion",
     &Analysis_Launch_Test::Convert,
     T3D_Convert_Launch,
     "disk.q2dsrf",
     {"disk_2d3d.t3dclf", "disk_2d3d.t3dccf", "disk_2d3d.sh"},
     "Q2D3D_2014_SP0",
     "@disk_2d3d.q3dsrf"},
};

TEST_F(Analysis_Launch_Test, EachLaunchWritesItsFilesAndItsLauncherReadsTheListInTheCaseFolder) {
    for (const Launch_Case& c : CASES) {
        SCOPED_TRACE(c.What);
        Reset_Records();
        recorder.Boxes.clear();
        const std::string at = Case_Folder(c.Launcher + "_" + c.Name);
        (this->*c.Set_Up)(at, c.Name);
        std::int32_t ok = -1;
        c.Run(ok);
        EXPECT_EQ(ok, 1);
        for (const Recorded_Message_Box& box : recorder.Boxes) ADD_FAILURE() << "box: " << box.Text;
        ASSERT_TRUE(Wait_Reaped());
        for (const std::string& f : c.Files) EXPECT_TRUE(Exists(at + f)) << f;
        // The launcher ran in the case folder with the case's list file on its standard input.
        EXPECT_EQ(Read(at + "launcher_input.txt"), Read(at + c.Files.front()));
        EXPECT_FALSE(Read(at + c.Files.front()).empty());
        EXPECT_EQ(Read(at + "launcher_name.txt"), Batch_Solver_Path(c.Launcher) + "\n");
        EXPECT_EQ(Read(at + "launcher_folder.txt"), at.substr(0, at.size() - 1) + "\n");
        const std::string reopened = c.Reopened[0] == '@' ? at + c.Reopened.substr(1) : c.Reopened;
        EXPECT_EQ(Read(at + "reopened.txt"), reopened + "\n");
        EXPECT_TRUE(Exists(at + c.Files.back().substr(0, c.Files.back().size() - 3) + ".log"));
    }
}

TEST_F(Analysis_Launch_Test, TheLaunchesFillWhatTheirFilesCarry) {
    // 3-D: one entry per symmetry plane, kinds 1, 2, 1, the touch limit x 0.1, a plane without a
    // triangle keeping its points.
    const std::string at = Case_Folder("die3");
    Die_3D(at, "die1");
    std::int32_t ok = 0;
    Die_3D_Run(ok);
    ASSERT_EQ(ok, 1);
    const E3D_Run& run = E3D.Die_Run;
    ASSERT_EQ(run.nBody, 3);
    for (int e = 1; e <= 3; ++e) {
        const Analysis_Body& b = run.Body(e);
        EXPECT_EQ(b.Plane_Number, e);
        EXPECT_EQ(b.Plane_Kind, e == 2 ? 2 : 1);
        EXPECT_DOUBLE_EQ(b.Plane_Touch_Limit, 0.05);
        EXPECT_EQ(b.Point_Count, 3);
        EXPECT_EQ(b.Plane_Value_4, 1.0e7);
        EXPECT_EQ(b.Plane_Value_5, 1.0e15);
        EXPECT_EQ(b.Plane_Table_Kind, 1);
        EXPECT_EQ(b.Plane_Table_Rows, 1);
    }
    EXPECT_EQ(std::vector<std::int32_t>(run.Body(1).Triangles.begin(), run.Body(1).Triangles.end()),
              (std::vector<std::int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(run.Body(3).Triangle_Count, 0);
    EXPECT_EQ(run.Body(3).Triangles.Count(), 0);
    const std::string input = Read(at + "die1.e3ddif");
    EXPECT_EQ(Line(input, 3), "         3");
    EXPECT_EQ(Line(input, 6), "         1         1         1         1         1");
    EXPECT_NE(input.find("         2         1         2         1         1\r\n"), std::string::npos);
    EXPECT_NE(input.find("       0.05000000000"), std::string::npos);
    ASSERT_TRUE(Wait_Reaped());

    // Without symmetry planes the input file has no entries.
    Reset_Records();
    const std::string bare = Case_Folder("bare");
    Die_3D(bare, "die2");
    PRJ_Free_SYMM(PRJ_SYMM);
    Die_3D_Run(ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(Line(Read(bare + "die2.e3ddif"), 3), "         0");
    ASSERT_TRUE(Wait_Reaped());

    // 2-D die: the positions 2 to 4 written as the steps 20 to 40, starting at 20; the generator's
    // records cleared afterwards, so another 2-D die analysis may open at once.
    Reset_Records();
    const std::string two = Case_Folder("die2d");
    Die_2D(two, "die1");
    Die_2D_Run(ok);
    ASSERT_EQ(ok, 1);
    const std::string condition = Read(two + "die1.e2ddcf");
    EXPECT_EQ(Line(condition, 4), "        20        40");
    EXPECT_EQ(Line(condition, 5), "        20");
    EXPECT_EQ(DIE2.Mesh_Running, 0);
    EXPECT_EQ(DIE2.Mesh.nMesh, 0);
    EXPECT_GT(E2D.Die_Run.Quad_Count, 0);
    ASSERT_TRUE(Wait_Reaped());

    // 2-D springback: a single-step range starts at the positive step.
    Reset_Records();
    const std::string spring = Case_Folder("spring2d");
    Spring_2D(spring, "ring1");
    Spring_2D_Run(ok);
    ASSERT_EQ(ok, 1);
    const std::string spring_condition = Read(spring + "ring1.e2dscf");
    EXPECT_EQ(Line(spring_condition, 4), "         3         3");
    EXPECT_EQ(Line(spring_condition, 5), "         3");
    // Its input file carries the workpiece of that step: six nodes and the two quadrilaterals.
    const std::string spring_input = Read(spring + "ring1.e2dsif");
    EXPECT_EQ(Line(spring_input, 3), "         6");
    EXPECT_EQ(Line(spring_input, 4), "         1       0.00000000000       0.00000000000");
    EXPECT_EQ(Line(spring_input, 9), "         6       2.00000000000       0.75000000000");
    EXPECT_EQ(Line(spring_input, 10), "         2         1");
    EXPECT_NE(spring_input.find("         1         2         5         4\r\n"), std::string::npos);
    EXPECT_NE(spring_input.find("         2         3         6         5\r\n"), std::string::npos);
    ASSERT_TRUE(Wait_Reaped());
}

TEST_F(Analysis_Launch_Test, ANameAndFolderWithBlanksQuotesAndCommandsRunThatCaseOnly) {
    const std::string at = Case_Folder("it's a \"case\" $(touch pwned) `touch pwned2`");
    const std::string name = "it's \"die\" 1 $(touch pwned3)";
    // A case beside it, named like the first word of the folder, whose list the launcher must not get.
    const std::string other = Case_Folder("it's");
    Write(other + "die1.e3ddlf", "other\r\n");
    Die_3D(at, name);
    std::int32_t ok = 0;
    Die_3D_Run(ok);
    ASSERT_EQ(ok, 1);
    ASSERT_TRUE(Wait_Reaped());
    EXPECT_EQ(Read(at + "launcher_input.txt"), Read(at + name + ".e3ddlf"));
    EXPECT_EQ(Line(Read(at + name + ".e3ddlf"), 3), name + ".e3ddcf");
    EXPECT_EQ(Read(at + "reopened.txt"), name + ".e3ddrf\n");
    EXPECT_FALSE(Exists(other + "launcher_input.txt"));
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        EXPECT_EQ(e.path().filename().string().rfind("pwned", 0), std::string::npos) << e.path();
}

TEST_F(Analysis_Launch_Test, AFailureStopsTheLaunchWithItsMessageAndStartsNothing) {
    struct Failure {
        const char* What;
        std::function<void(Analysis_Launch_Test&, const std::string& at)> Arrange;
        void (*Run)(std::int32_t& ok);
        std::string Box;                  // a part of the one box shown
        std::vector<std::string> Written; // every case file there is afterwards
    };
    const Failure failures[] = {
        {"a case folder under a regular file",
         [](Analysis_Launch_Test& t, const std::string& at) {
             t.Write(at + "plain", "");
             t.Die_3D(at + "plain/", "die1");
         },
         Die_3D_Run,
         "plain/die1.e3ddlf",
         {}},
        {"a condition file that cannot be written",
         [](Analysis_Launch_Test& t, const std::string& at) {
             std::filesystem::create_directories(at + "die1.e3ddcf/x");
             t.Die_3D(at, "die1");
         },
         Die_3D_Run,
         "die1.e3ddcf",
         {"die1.e3ddlf"}},
        {"the online edition while connected",
         [](Analysis_Launch_Test& t, const std::string& at) {
             Edition = 1;
             VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
             t.Die_3D(at, "die1");
         },
         Die_3D_Run,
         "The die structural analysis is not available in the online edition.",
         {}},
        {"the online edition working offline",
         [](Analysis_Launch_Test& t, const std::string& at) {
             Edition = 1;
             VEQ_Module.Online_State = VEQ_LOGIN_OFFLINE;
             t.Spring_2D(at, "ring1");
         },
         Spring_2D_Run,
         "You can not run in offline mode",
         {}},
        {"a path beyond 260 characters",
         [](Analysis_Launch_Test& t, const std::string& at) { t.Spring_3D(at, std::string(250, 'a')); },
         Spring_3D_Run,
         "a path is longer than 260 characters",
         {}},
        {"a title beyond 260 characters",
         [](Analysis_Launch_Test& t, const std::string& at) {
             // The paths fit; with " - QUELM_2014_SP0 3D_Elastic [" and "]" the title does not.
             const std::string name(250 - at.size(), 'b');
             t.Spring_3D(at, name);
         },
         Spring_3D_Run,
         "the title is longer than 260 characters",
         {}},
        {"a 2-D die without its result",
         [](Analysis_Launch_Test& t, const std::string& at) {
             t.Die_2D(at, "die1");
             std::filesystem::remove(at + "ring.q2dsrf");
         },
         Die_2D_Run,
         "ring.q2dsrf",
         {}},
        {"a 2-D springback without its result",
         [](Analysis_Launch_Test& t, const std::string& at) {
             t.Spring_2D(at, "ring1");
             std::filesystem::remove(at + "ring.q2dsrf");
         },
         Spring_2D_Run,
         "The springback case was not written: there is no result file",
         {}},
        {"a 2-D springback of a step the result does not hold",
         [](Analysis_Launch_Test& t, const std::string& at) {
             t.Spring_2D(at, "ring1");
             E2D.Spring_Run.Setting.Step_First = 7;
         },
         Spring_2D_Run,
         "The springback case was not written.",
         {}},
        {"a 2-D springback of a step without a mesh of quadrilaterals",
         [](Analysis_Launch_Test& t, const std::string& at) {
             t.Spring_2D(at, "ring1");
             ASSERT_TRUE(Q2D_Write_Test_File(at + "ring.q2dsrf", Strip_Result(2)));
         },
         Spring_2D_Run,
         "step 3 of the result holds no workpiece mesh of quadrilaterals",
         {}},
        {"a 2-D springback whose element names a node the step does not have",
         [](Analysis_Launch_Test& t, const std::string& at) {
             t.Spring_2D(at, "ring1");
             Q2D_Test_File file = Strip_Result();
             file.Steps[2].Elements[6] = 9;
             ASSERT_TRUE(Q2D_Write_Test_File(at + "ring.q2dsrf", file));
         },
         Spring_2D_Run,
         "workpiece element 2: node 9 outside 1..6",
         {}},
        {"a conversion whose control file cannot be written",
         [](Analysis_Launch_Test& t, const std::string& at) {
             std::filesystem::create_directories(at + "disk_2d3d.t3dccf/x");
             t.Convert(at, "disk.q2dsrf");
         },
         T3D_Convert_Launch,
         "disk_2d3d.t3dccf",
         {"disk_2d3d.t3dclf"}},
    };
    int n = 0;
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.What);
        Reset_Records();
        Edition = 0;
        recorder.Boxes.clear();
        const std::string at = Case_Folder("failure" + std::to_string(++n));
        f.Arrange(*this, at);
        std::int32_t ok = -1;
        f.Run(ok);
        EXPECT_EQ(ok, 0);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find(f.Box), std::string::npos) << recorder.Boxes[0].Text;
        EXPECT_TRUE(Nothing_Started(at));
        EXPECT_EQ(Case_Files_In(at), f.Written);
        EXPECT_EQ(DIE2.Mesh_Running, 0);
    }
}

// The refusals before anything is written read in the interface language: the online edition's (a
// 2-D springback and a die structural analysis), a springback result that names a node it lacks, and
// a path too long for the box.
TEST_F(Analysis_Launch_Test, RefusalsBeforeAnythingIsWrittenReadInTheInterfaceLanguage) {
    struct Refusal {
        const char* What;
        std::int32_t Language;
        std::function<void(Analysis_Launch_Test&, const std::string& at)> Arrange;
        void (*Run)(std::int32_t& ok);
        std::string Box; // what the box's text holds
    };
    const Refusal refusals[] = {
        {"offline", LANGUAGE_KOREAN,
         [](Analysis_Launch_Test& t, const std::string& at) {
             Edition = 1;
             VEQ_Module.Online_State = VEQ_LOGIN_OFFLINE;
             t.Spring_2D(at, "ring1");
         },
         Spring_2D_Run, "오프라인 모드에서는 실행할 수 없습니다"},
        {"online, a springback", LANGUAGE_JAPANESE,
         [](Analysis_Launch_Test& t, const std::string& at) {
             Edition = 1;
             VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
             t.Spring_2D(at, "ring1");
         },
         Spring_2D_Run, "オンライン版ではスプリングバック解析を利用できません。"},
        {"online, a die structural analysis", LANGUAGE_CHINESE_SIMPLIFIED,
         [](Analysis_Launch_Test& t, const std::string& at) {
             Edition = 1;
             VEQ_Module.Online_State = VEQ_LOGIN_GIVEN;
             t.Die_3D(at, "die1");
         },
         Die_3D_Run, "在线版不提供模具结构分析。"},
        {"a 2-D springback whose element names a node the step does not have", LANGUAGE_JAPANESE,
         [](Analysis_Launch_Test& t, const std::string& at) {
             t.Spring_2D(at, "ring1");
             Q2D_Test_File file = Strip_Result();
             file.Steps[2].Elements[6] = 9;
             ASSERT_TRUE(Q2D_Write_Test_File(at + "ring.q2dsrf", file));
         },
         Spring_2D_Run, "ステップ 3、素材の要素 2：節点 9 が 1..6 の範囲外です"},
        {"a path beyond 260 characters", LANGUAGE_CHINESE_TRADITIONAL,
         [](Analysis_Launch_Test& t, const std::string& at) { t.Spring_3D(at, std::string(250, 'a')); },
         Spring_3D_Run, "無法啟動分析：路徑超過 260 個字元：「/"},
    };
    int n = 0;
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.What);
        Reset_Records();
        Edition = 0;
        recorder.Boxes.clear();
        const std::string at = Case_Folder("refusal" + std::to_string(++n));
        r.Arrange(*this, at);
        Language_Index = r.Language;
        std::int32_t ok = -1;
        r.Run(ok);
        Language_Index = LANGUAGE_ENGLISH;
        EXPECT_EQ(ok, 0);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_NE(recorder.Boxes[0].Text.find(r.Box), std::string::npos) << recorder.Boxes[0].Text;
        EXPECT_TRUE(Nothing_Started(at));
    }
    Edition = 0;
}

TEST_F(Analysis_Launch_Test, AMissingLauncherIsReportedAndNothingIsWrittenOrStarted) {
    // The launcher is taken away for this test alone: the others wait for the lock.
    ASSERT_EQ(::flock(lock_, LOCK_EX), 0);
    const std::string launcher = Batch_Solver_Path("Q2DEL_2014_SP0");
    std::filesystem::remove(launcher);
    const std::string at = Case_Folder("missing");
    Spring_2D(at, "ring1");
    std::int32_t ok = -1;
    Spring_2D_Run(ok);
    Install_Launcher("Q2DEL_2014_SP0");
    EXPECT_EQ(ok, 0);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    // The file and the folder it must stand in, as the run of a forming project names them.
    EXPECT_EQ(recorder.Boxes[0].Text,
              "The analysis could not be started: the launcher \"Q2DEL_2014_SP0.sh\" is "
              "missing: place it in the program folder \"" +
                  Executable_Folder() + "\"");
    EXPECT_TRUE(Nothing_Started(at));
    EXPECT_TRUE(Case_Files_In(at).empty());
}

} // namespace

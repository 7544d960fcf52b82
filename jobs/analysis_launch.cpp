#include "jobs/analysis_launch.h"

#include "jobs/springback_workpiece.h"

#include "base/message_box.h"
#include "files/batch_files.h"
#include "files/e2ddcf_file.h"
#include "files/e2ddif_file.h"
#include "files/e2ddlf_file.h"
#include "files/e2dscf_file.h"
#include "files/e2dsif_file.h"
#include "files/e3ddcf_file.h"
#include "files/e3ddif_file.h"
#include "files/e3ddlf_file.h"
#include "files/e3dslf_file.h"
#include "files/t3dccf_file.h"
#include "files/t3dclf_file.h"
#include "jobs/die_mesh_generation.h"
#include "jobs/job_texts.h"
#include "jobs/solver_children.h"
#include "mesh/analysis_records.h"
#include "model/post_view/t3d_files.h"
#include "model/records/online_module.h"
#include "model/records/post_record.h"
#include "model/records/project_record.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The longest path and title the case's fields hold, without their closing NUL.
constexpr std::size_t LAUNCH_TEXT_LIMIT = 260;

using File_Writer = bool (*)(std::string_view path, std::string_view mode);

struct Launch_File {
    std::string Path;
    File_Writer Write;
};

// One launch: the files in the order they are written, the last the script that is started.
struct Launch_Plan {
    std::string_view Who; // the launch's name in the log
    std::string Title;    // the run's title: the console title of the system, here in the log
    std::string Launcher; // the analysis' launcher beside the program, which the script runs
    std::vector<Launch_File> Files;
};

std::string Title(std::string_view name, std::string_view word, std::string_view folder) {
    return std::string(name) + " - " + MsgBox_Text_Of(MsgBox.Caption) + std::string(word) + "[" +
           std::string(folder) + "]";
}

// Why the plan cannot run before anything is written: a path that is no absolute path or too long
// for its field, a title too long for it, a missing launcher. The reason comes first, as the box
// holds 260 characters. Empty when it can.
std::string Plan_Refusal(const Launch_Plan& plan) {
    for (const Launch_File& f : plan.Files) {
        if (f.Path.empty() || f.Path[0] != '/') return Job_Text(JOB_TEXT_PATH_NOT_ABSOLUTE, f.Path);
        if (f.Path.size() > LAUNCH_TEXT_LIMIT) return Job_Text(JOB_TEXT_PATH_TOO_LONG, f.Path);
    }
    if (plan.Title.size() > LAUNCH_TEXT_LIMIT) return Job_Text(JOB_TEXT_TITLE_TOO_LONG, plan.Title);
    return Solver_Launcher_Refusal(plan.Launcher);
}

void Refuse(const Launch_Plan& plan, const std::string& why) {
    Log_Write(std::string(plan.Who) + ": " + why);
    Job_Error_Box(Job_Text(JOB_TEXT_ANALYSIS_START_FAILED, why));
}

// Writes the files and starts the script; true when it runs.
bool Launch(const Launch_Plan& plan) {
    if (const std::string why = Plan_Refusal(plan); !why.empty()) {
        Refuse(plan, why);
        return false;
    }
    for (const Launch_File& f : plan.Files) {
        if (f.Write(f.Path, "W")) continue;
        // The writer has shown what failed; nothing further is written or started.
        Log_Write(std::string(plan.Who) + ": " + f.Path + " could not be written, nothing started");
        return false;
    }
    const std::string& script = plan.Files.back().Path;
    const std::size_t slash = script.rfind('/');
    const std::string folder = slash == 0 ? std::string("/") : script.substr(0, slash);
    const std::string name = script.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    const std::string log =
        script.substr(0, slash + 1) + (dot == std::string::npos ? name : name.substr(0, dot)) + ".log";
    std::string failure;
    // No job is made for it: the run is reaped by the idle work like the solver's.
    if (!Solver_Start(script, folder, log, {}, failure)) {
        Refuse(plan, failure);
        return false;
    }
    Log_Write(std::string(plan.Who) + ": " + plan.Title + " started");
    return true;
}

// The four files of the elastic case of `run` (2-D or 3-D by `dimension`; `kind` 'd' die
// structural, 's' springback): list, condition and input files (".e3ddlf", ".e3ddcf", ".e3ddif")
// and the script "<case>.sh", all in the case folder.
template <class Run>
Launch_Plan Elastic_Plan(std::string_view who, const Run& run, int dimension, char kind, File_Writer list,
                         File_Writer condition, File_Writer input, File_Writer script) {
    const std::string_view folder = run.File_Path.View(), name = run.File_Name.View();
    const std::string base = std::string(folder) + std::string(name);
    const std::string stem = base + (dimension == 2 ? ".e2d" : ".e3d") + kind;
    return {who,
            Title(name, dimension == 2 ? " 2D_Elastic " : " 3D_Elastic ", folder),
            Batch_Solver_Path(Batch_Elastic_Launcher_Name(dimension)),
            {{stem + "lf", list}, {stem + "cf", condition}, {stem + "if", input}, {base + ".sh", script}}};
}

void Finish(bool started, std::int32_t& ok) { ok = started ? 1 : 0; }

// DIE2 cleared when the 2-D die launch leaves, however it leaves.
struct DIE2_Cleared_After {
    ~DIE2_Cleared_After() { DIE2_Clear(DIE2); }
};

// A 3-D launch: the plane entries of `run`, then its files and its script.
void E3D_Launch(std::string_view who, E3D_Run& run, char kind, File_Writer list, File_Writer condition,
                File_Writer input, std::int32_t& ok) {
    ok = 0;
    E3D_Plane_Entries(run);
    Finish(Launch(Elastic_Plan(who, run, 3, kind, list, condition, input, Save_As_QUELM3D_E3DBAT)), ok);
}

void Gated(Job_Text_Id what, void (*launch)(std::int32_t& ok), std::int32_t& ok) {
    ok = 0;
    if (Analysis_Edition_Allows(what)) launch(ok);
}

} // namespace

bool Analysis_Edition_Allows(Job_Text_Id refusal) {
    if (Edition == 0) return true;
    if (VEQ_Module.Online_State == VEQ_LOGIN_OFFLINE)
        Job_Error_Box(Job_Text(JOB_TEXT_OFFLINE_RUN));
    else {
        MsgBox_Set_Text(MsgBox.Text, Job_Text(refusal));
        MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONINFORMATION);
        Show_Message_Box_UTF8(MsgBox);
    }
    return false;
}

void E3D_Die_Analysis_Gate(std::int32_t& ok) { Gated(ANALYSIS_DIE_STRUCTURAL, E3D_Die_Analysis_Launch, ok); }

void E3D_Springback_Gate(std::int32_t& ok) { Gated(ANALYSIS_SPRINGBACK, E3D_Springback_Launch, ok); }

void E2D_Springback_Gate(std::int32_t& ok) { Gated(ANALYSIS_SPRINGBACK, E2D_Springback_Launch, ok); }

void E3D_Plane_Entries(E3D_Run& run) {
    const std::int32_t n = std::min(PRJ.nSYMM, PRJ_SYMM.Count());
    if (n <= 0) {
        run.nBody = 0;
        return;
    }
    run.Body.Free();
    run.Body.Alloc(n);
    run.nBody = n;
    for (std::int32_t e = 1; e <= n; ++e) {
        const Model& m = PRJ_SYMM(e);
        Analysis_Body& b = run.Body(e);
        b = Analysis_Body();
        b.Plane_Number = e;
        b.Plane_Option_1 = 1;
        b.Plane_Kind = e % 2 == 1 ? 1 : 2;
        b.Plane_Option_2 = 1;
        b.Plane_Option_3 = 1;
        b.Point_Count = m.V3.nXYZ;
        b.Triangle_Count = m.T3.nFace;
        if (b.Point_Count > 0 && m.V3.XYZ.Count() >= 3 * b.Point_Count) {
            b.Points.Alloc(3 * b.Point_Count);
            std::copy(m.V3.XYZ.Data(), m.V3.XYZ.Data() + 3 * b.Point_Count, b.Points.Data());
        }
        if (b.Triangle_Count > 0 && m.T3.Face.Count() >= 3 * b.Triangle_Count) {
            b.Triangles.Alloc(4 * b.Triangle_Count);
            for (std::int32_t t = 0; t < b.Triangle_Count; ++t) {
                std::copy(m.T3.Face.Data() + 3 * t, m.T3.Face.Data() + 3 * t + 3, b.Triangles.Data() + 4 * t);
                b.Triangles.Data()[4 * t + 3] = 0;
            }
        }
        b.Plane_Touch_Limit = 0.1 * run.Setting.Touch_Limit;
        b.Plane_Value_4 = 1.0e7;
        b.Plane_Value_5 = 1.0e15;
        b.Plane_Table_Kind = 1;
        b.Plane_Table_Rows = 1;
        for (Array_R8& column : b.Plane_Table) column.Alloc(1);
    }
    E3D_Plane_Rectangles(run);
}

void E3D_Die_Analysis_Launch(std::int32_t& ok) {
    E3D_Launch("E3D_Die_Analysis_Launch", E3D.Die_Run, 'd', Open_QUELM3D_E3DDLF, Open_QUELM3D_E3DDCF,
               Open_QUELM3D_E3DDIF, ok);
}

void E3D_Springback_Launch(std::int32_t& ok) {
    E3D_Launch("E3D_Springback_Launch", E3D.Spring_Run, 's', Open_QUELM3D_E3DSLF, Open_QUELM3D_E3DSCF,
               Open_QUELM3D_E3DSIF, ok);
}

void E2D_Die_Analysis_Launch(std::int32_t& ok) {
    ok = 0;
    const DIE2_Cleared_After cleared;
    DIE2_Clear(DIE2);
    E2D_Run& run = E2D.Die_Run;
    const Launch_Plan plan = Elastic_Plan("E2D_Die_Analysis_Launch", run, 2, 'd', Open_QUELM2D_E2DDLF,
                                          Open_QUELM2D_E2DDCF, Open_QUELM2D_E2DDIF, Save_As_QUELM2D_E2DBAT);
    // A case that cannot be written is refused before the die is meshed for it.
    if (const std::string why = Plan_Refusal(plan); !why.empty()) return Refuse(plan, why);
    if (!DIE2_Mesh_Generation(PST.File.View())) {
        Log_Write("E2D_Die_Analysis_Launch: no die mesh, nothing started");
        return;
    }
    run.Setting.Step_Third = run.Setting.Step_First;
    Finish(Launch(plan), ok);
}

void E2D_Springback_Launch(std::int32_t& ok) {
    ok = 0;
    E2D_Run& run = E2D.Spring_Run;
    run.Setting.Step_Third = run.Setting.Step_First;
    const Launch_Plan plan = Elastic_Plan("E2D_Springback_Launch", run, 2, 's', Open_QUELM2D_E2DSLF,
                                          Open_QUELM2D_E2DSCF, Open_QUELM2D_E2DSIF, Save_As_QUELM2D_E2DBAT);
    if (const std::string why = Plan_Refusal(plan); !why.empty()) return Refuse(plan, why);
    // The solver springs back the workpiece the case carries: that of the range's first step.
    if (!E2D_Springback_Read_Workpiece(run, PST.File.View(), run.Setting.Step_First)) {
        Log_Write("E2D_Springback_Launch: no workpiece mesh, nothing started");
        return;
    }
    Finish(Launch(plan), ok);
}

void T3D_Convert_Launch(std::int32_t& ok) {
    ok = 0;
    const T3D_Files_Record& f = T3D_Files;
    auto path = [](const Fixed_Text<T3D_FILES_TEXT_LENGTH>& folder,
                   const Fixed_Text<T3D_FILES_TEXT_LENGTH>& name) {
        return std::string(folder.View()) + std::string(name.View());
    };
    const Launch_Plan plan{"T3D_Convert_Launch",
                           Title(f.Source_Name.View(), " 2D3D ", f.Source_Folder.View()),
                           Batch_Solver_Path(BATCH_CONVERTER_NAME),
                           {{path(f.List_Folder, f.List_Name), Open_QUELM2D_T3DCLF},
                            {path(f.Control_Folder, f.Control_Name), Open_QUELM2D_T3DCCF},
                            {path(f.Batch_Folder, f.Batch_Name), Save_As_QUELM2D_T3DBAT}}};
    Finish(Launch(plan), ok);
}

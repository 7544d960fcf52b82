#include "files/batch_files.h"

#include "files/formatted_file.h"
#include "mesh/analysis_records.h"
#include "model/post_view/t3d_files.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "platform/folders.h"

#include <utility>

namespace {

constexpr int SAVE_TABLE = 2;     // members that save writes
constexpr int LIST_FILE_SLOT = 8; // the simulation list file among them

const File_Kind BAT_2D_KIND{"BAT", "Save_As_QUELM2D_BAT", false, true};
const File_Kind BAT_3D_KIND{"BAT", "Save_As_QUELM3D_BAT", false, true};
// The auxiliary analyses' scripts; the 2-D elastic one shows no progress caption.
const File_Kind E3DBAT_KIND{"BAT", "Save_As_QUELM3D_E3DBAT", false, true, true};
const File_Kind E2DBAT_KIND{"BAT", "Save_As_QUELM2D_E2DBAT", false, false, true};
const File_Kind T3DBAT_KIND{"BAT", "Save_As_QUELM2D_T3DBAT", false, true, true};

bool Put_Line(std::ostream& unit, std::int32_t& row, std::string_view text) {
    if (row < 0) return false;
    ++row;
    unit << text << '\n';
    if (!unit) {
        row = -row;
        return false;
    }
    return true;
}

// Fails the row that would come next: a script missing a name would only fail when run.
void Refuse_Next(std::int32_t& row) {
    if (row >= 0) row = -(row + 1);
}

// "#!/bin/sh" and the line that runs the launcher at `launcher_path` with the list file; a missing
// list-file name fails the second row. True when both were written.
bool Write_Launch_Lines(std::ostream& unit, std::int32_t& row, const std::string& launcher_path,
                        std::string_view list_name) {
    if (!Put_Line(unit, row, "#!/bin/sh")) return false;
    if (list_name.empty()) {
        Refuse_Next(row);
        return false;
    }
    return Put_Line(unit, row, Batch_Solver_Line(launcher_path, list_name));
}

void Write_Script(int dimension, std::ostream& unit, std::int32_t& row) {
    File_Names.File_Kind = 1;
    const std::string_view list_name = File_Names.Table[SAVE_TABLE][LIST_FILE_SLOT].Name.View();
    Write_Launch_Lines(unit, row, Batch_Project_Launcher_Path(dimension == 2), list_name);
}

// The launch lines and the line that reopens the program with `result`; an empty result name (or a
// program path that cannot be told) fails the third row.
void Write_Run_Lines(std::ostream& unit, std::int32_t& row, std::string_view launcher_name,
                     std::string_view list_name, std::string_view result) {
    if (!Write_Launch_Lines(unit, row, Batch_Solver_Path(launcher_name), list_name)) return;
    const std::string program = Batch_Program_Path();
    if (result.empty() || program.empty()) return Refuse_Next(row);
    Put_Line(unit, row, Batch_Program_Line(program, result));
}

// The die structural case when its name is set, else the springback case.
void Write_Elastic_Script(int dimension, std::string_view die_name, std::string_view spring_name,
                          std::ostream& unit, std::int32_t& row) {
    const bool die = !die_name.empty();
    const std::string name(die ? die_name : spring_name);
    std::string list, result;
    if (!name.empty()) {
        const std::string stem = name + (dimension == 2 ? ".e2d" : ".e3d") + (die ? "d" : "s");
        list = stem + "lf";
        result = stem + "rf";
    }
    Write_Run_Lines(unit, row, Batch_Elastic_Launcher_Name(dimension), list, result);
}

} // namespace

std::string Batch_Quote(std::string_view text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    quoted += '\'';
    return quoted;
}

std::string_view Batch_Solver_Name(int dimension, std::int32_t problem) {
    if (dimension == 2) return problem < 2 ? "D2ODO_2014_VI0" : "D2ODE_2014_VO0";
    return problem < 3 ? "Z3IRU_2014_VA0" : "R3UVI_2014_SP0";
}

std::string_view Batch_Elastic_Launcher_Name(int dimension) {
    return dimension == 2 ? "Q2DEL_2014_SP0" : "Q3DEL_2014_SP0";
}

std::string Batch_Solver_Path(std::string_view base_name) {
    return Executable_Folder() + std::string(base_name) + ".sh";
}

std::string Batch_Project_Launcher_Path(bool two_d) {
    return Batch_Solver_Path(Batch_Solver_Name(two_d ? 2 : 3, PRJ_Scratch.Info.Problem));
}

std::string Batch_Solver_Line(std::string_view launcher_path, std::string_view list_name) {
    return "/bin/sh " + Batch_Quote(launcher_path) + " < " + Batch_Quote(list_name);
}

namespace {
std::string& Test_Program_Path() {
    static std::string path;
    return path;
}
} // namespace

std::string Batch_Program_Path() {
    return Test_Program_Path().empty() ? Executable_Path() : Test_Program_Path();
}

void Batch_Set_Test_Program_Path(std::string path) { Test_Program_Path() = std::move(path); }

std::string Batch_Program_Line(std::string_view program_path, std::string_view file) {
    return Batch_Quote(program_path) + " " + Batch_Quote(file);
}

void Write_QUELM2D_BAT(std::ostream& unit, std::int32_t& row) { Write_Script(2, unit, row); }

void Write_QUELM3D_BAT(std::ostream& unit, std::int32_t& row) { Write_Script(3, unit, row); }

bool Save_As_QUELM2D_BAT(std::string_view path, std::string_view mode) {
    return File_Open(
        BAT_2D_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_QUELM2D_BAT);
}

bool Save_As_QUELM3D_BAT(std::string_view path, std::string_view mode) {
    return File_Open(
        BAT_3D_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_QUELM3D_BAT);
}

void Write_QUELM3D_E3DBAT(std::ostream& unit, std::int32_t& row) {
    Write_Elastic_Script(3, E3D.Die_Run.File_Name.View(), E3D.Spring_Run.File_Name.View(), unit, row);
}

void Write_QUELM2D_E2DBAT(std::ostream& unit, std::int32_t& row) {
    Write_Elastic_Script(2, E2D.Die_Run.File_Name.View(), E2D.Spring_Run.File_Name.View(), unit, row);
}

void Write_QUELM2D_T3DBAT(std::ostream& unit, std::int32_t& row) {
    const T3D_Files_Record& f = T3D_Files;
    const std::string target = f.Target_Name.View().empty()
                                   ? std::string()
                                   : std::string(f.Target_Folder.View()) + std::string(f.Target_Name.View());
    Write_Run_Lines(unit, row, BATCH_CONVERTER_NAME, f.List_Name.View(), target);
}

bool Save_As_QUELM3D_E3DBAT(std::string_view path, std::string_view mode) {
    return File_Open(
        E3DBAT_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_QUELM3D_E3DBAT);
}

bool Save_As_QUELM2D_E2DBAT(std::string_view path, std::string_view mode) {
    return File_Open(
        E2DBAT_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_QUELM2D_E2DBAT);
}

bool Save_As_QUELM2D_T3DBAT(std::string_view path, std::string_view mode) {
    return File_Open(
        T3DBAT_KIND, path, mode, [](std::istream&, std::int32_t&) {}, Write_QUELM2D_T3DBAT);
}

#include "files/batch_files.h"

#include "files/formatted_file.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"
#include "platform/folders.h"

namespace {

constexpr int SAVE_TABLE = 2;     // members that save writes
constexpr int LIST_FILE_SLOT = 8; // the simulation list file among them

const File_Kind BAT_2D_KIND{"BAT", "Save_As_QUELM2D_BAT", false, true};
const File_Kind BAT_3D_KIND{"BAT", "Save_As_QUELM3D_BAT", false, true};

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

void Write_Script(int dimension, std::ostream& unit, std::int32_t& row) {
    File_Names.File_Kind = 1;
    const std::string_view list_name = File_Names.Table[SAVE_TABLE][LIST_FILE_SLOT].Name.View();
    const std::string launcher = Batch_Solver_Path(Batch_Solver_Name(dimension, PRJ_Scratch.Info.Problem));
    if (!Put_Line(unit, row, "#!/bin/sh")) return;
    if (list_name.empty()) {
        row = -(row + 1); // a script without its list file would only fail when run
        return;
    }
    Put_Line(unit, row, Batch_Solver_Line(launcher, list_name));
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

std::string Batch_Solver_Path(std::string_view base_name) {
    return Executable_Folder() + std::string(base_name) + ".sh";
}

std::string Batch_Solver_Line(std::string_view launcher_path, std::string_view list_name) {
    return "/bin/sh " + Batch_Quote(launcher_path) + " < " + Batch_Quote(list_name);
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

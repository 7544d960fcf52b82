#include "files/project_list_files.h"

#include "files/file_lines.h"
#include "files/formatted_file.h"
#include "model/records/process_settings.h"
#include "model/records/project_scratch.h"
#include "model/shell/file_names.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int PROJECT_LIST_FILES_OPEN_TABLE = FILE_NAME_TABLE_PROJECT; // members of the open project
constexpr int PROJECT_LIST_FILES_SAVE_TABLE = 2;                       // members that save writes
constexpr int CHOSEN_SLOT = 1;                               // the project file as the user chose it
constexpr int FIRST_DATA_SLOT = 4;                           // forming-condition file; then 5, 6, 7
constexpr std::size_t PROJECT_LIST_FILES_TEXT_COLUMNS = 260; // columns of a name line that count

const File_Kind Q3DPRJ_KIND{"Q3DPRJ", "Open_QUELM3D_Q3DPRJ", false, false};
const File_Kind Q3DSLF_KIND{"Q3DSLF", "Open_QUELM3D_Q3DSLF", false, false};

std::string_view Trim_Blanks(std::string_view s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// The first `n` bytes of a line, never splitting a UTF-8 character, up to a NUL.
std::string_view First_Columns(std::string_view s, std::size_t n) {
    s = s.substr(0, s.find('\0'));
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

// A member name from the file becomes part of a path in the project folder: it must name a file
// there and nothing else. An empty line leaves the member without a name.
bool Is_Member_Name(std::string_view name) {
    if (name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string_view::npos;
}

// Stores a name ended by a NUL (when it is shorter than the field).
void Store_Name(Fixed_Text<FILE_NAME_LENGTH>& field, std::string_view name) {
    field.Set(name);
    if (!name.empty() && name.size() < FILE_NAME_LENGTH) field.C[name.size()] = '\0';
}

// One text line of the file; the end of the file fails the read at that row.
bool Read_Line(std::istream& unit, File_Line_Reader& in, std::string& line) {
    if (in.Failed()) return false;
    if (unit.peek() == std::char_traits<char>::eof()) {
        ++in.Row();
        return in.Fail();
    }
    return in.Text(line);
}

// One more than the largest number of die records that share a stage (stages 1 to nStage).
int Body_Count_3D() {
    const PM3D_SIF& sif = PM3D.SIF;
    const int n = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    std::map<int, int> per_stage;
    int most = 0;
    for (int k = 0; k < n; ++k) {
        const int s = sif.Die_Data(sif.Die_Data.Lower() + k).Stage;
        if (s >= 1 && s <= PM3D.SCF.nStage) most = std::max(most, ++per_stage[s]);
    }
    return most + 1;
}

} // namespace

void Project_List_Read(const Project_List_Layout& layout, std::istream& unit, std::int32_t& row) {
    File_Line_Reader in(unit, row);
    // Only whether the body count is above 1 matters: it tells the two coupled analyses apart.
    std::int32_t bodies = 0;
    if (!in.Read({bodies})) return;
    std::string line;
    if (!Read_Line(unit, in, line)) return;
    const std::string_view letter = Trim_Blanks(First_Columns(line, PROJECT_LIST_FILES_TEXT_COLUMNS));
    const int problem = (letter == "c" || letter == "C") ? (bodies > 1 ? 3 : 2) : 1;

    std::array<std::string, 4> data_names;
    for (std::string& name : data_names) {
        if (!Read_Line(unit, in, line)) return;
        name = Trim_Blanks(First_Columns(line, PROJECT_LIST_FILES_TEXT_COLUMNS));
        if (!Is_Member_Name(name)) {
            in.Fail();
            return;
        }
    }

    // Every line is read: now the tables and the analysis kind take the file's content.
    File_Names.File_Kind = 1;
    File_Name_Entry* open = File_Names.Table[PROJECT_LIST_FILES_OPEN_TABLE];
    File_Name_Entry* save = File_Names.Table[PROJECT_LIST_FILES_SAVE_TABLE];
    const File_Name_Entry chosen = open[CHOSEN_SLOT];
    const std::string chosen_name(chosen.Name.View());
    const std::size_t dot = chosen_name.rfind('.');
    const std::string base = dot != std::string::npos ? chosen_name.substr(0, dot + 1)
                             : chosen_name.empty()    ? std::string()
                                                      : chosen_name + ".";
    for (int s = 2; s <= 8; ++s) {
        const bool data = s >= FIRST_DATA_SLOT && s < FIRST_DATA_SLOT + 4;
        Store_Name(open[s].Name, data ? std::string_view(data_names[s - FIRST_DATA_SLOT])
                                      : std::string_view(base + std::string(layout.Extension[s])));
        open[s].Folder = chosen.Folder;
        open[s].Flag = 1;
        save[s] = open[s];
    }
    PRJ_Scratch.Info.Problem = problem;
}

std::int32_t Project_Family_Problem() { return PRJ_Scratch.Info.Problem; }

void Project_List_Write(const Project_List_Layout& layout, std::ostream& unit, std::int32_t& row) {
    File_Names.File_Kind = 1;
    const int problem = PRJ_Scratch.Info.Problem;
    const std::string bodies =
        problem >= layout.Counted_Problem ? std::to_string(layout.Body_Count()) : std::string("1");
    File_Line_Writer out(unit, row);
    if (!out.Put_Text(bodies) || !out.Put_Text(problem <= 1 ? "f" : "c")) return;
    const File_Name_Entry* save = File_Names.Table[PROJECT_LIST_FILES_SAVE_TABLE];
    for (int s = FIRST_DATA_SLOT; s < FIRST_DATA_SLOT + 4; ++s) {
        if (!out.Put(File_Line().A(save[s].Name.View()))) return;
    }
    out.Put_Text(layout.Last_Line);
}

namespace {

const Project_List_Layout Q3D_LAYOUT{
    {"", "", "q3dprj", "sh", "q3dscf", "q3dsif", "q3dsrf", "q3dspf", "q3dslf"}, "0", 3, Body_Count_3D};

} // namespace

void Q3DPRJ_Read(std::istream& unit, std::int32_t& row) { Project_List_Read(Q3D_LAYOUT, unit, row); }

void Q3DPRJ_Write(std::ostream& unit, std::int32_t& row) { Project_List_Write(Q3D_LAYOUT, unit, row); }

bool Open_QUELM3D_Q3DPRJ(std::string_view path, std::string_view mode) {
    return File_Open(Q3DPRJ_KIND, path, mode, Q3DPRJ_Read, Q3DPRJ_Write);
}

bool Open_QUELM3D_Q3DSLF(std::string_view path, std::string_view mode) {
    return File_Open(Q3DSLF_KIND, path, mode, Q3DPRJ_Read, Q3DPRJ_Write);
}

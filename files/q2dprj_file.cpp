/*
 * Serves the 2-D project file and the list file from one layout, so both carry the same lines.
 * Each open function gives File_Open its file kind with a reader and a writer, and these pass
 * Q2D_LAYOUT to the shared list routines. The layout also supplies Body_Count_2D, which takes its
 * count from the dies and stages held in PM2D.
 */
#include "files/q2dprj_file.h"

#include "files/formatted_file.h"
#include "files/project_list_files.h"
#include "model/records/process_settings.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

const File_Kind Q2DPRJ_KIND{"Q2DPRJ", "Open_QUELM2D_Q2DPRJ", false, false};
const File_Kind Q2DSLF_KIND{"Q2DSLF", "Open_QUELM2D_Q2DSLF", false, false};

// One more than the largest number of dies that share a stage (stages 1 to nStage); 1 without stages.
int Body_Count_2D() {
    const PM2D_SIF& sif = PM2D.SIF;
    // The sign of nDie is ignored, and the cap at the entries held keeps the loop inside Die_Data.
    const int n = std::min(std::abs(sif.nDie), sif.Die_Data.Count());
    std::map<int, int> per_stage;
    int most = 0;
    for (int k = 0; k < n; ++k) {
        const int s = sif.Die_Data(sif.Die_Data.Lower() + k).Stage_No;
        // Dies at stages 1, 2, 2 and 5 with nStage 3 give most = 2, so 3 is returned; stage 5 is
        // skipped.
        if (s >= 1 && s <= PM2D.SCF.nStage) most = std::max(most, ++per_stage[s]);
    }
    return most + 1;
}

// Every coupled analysis (Problem 2 or 3) counts its bodies.
const Project_List_Layout Q2D_LAYOUT{
    {"", "", "q2dprj", "sh", "q2dscf", "q2dsif", "q2dsrf", "q2dspf", "q2dslf"}, "3", 2, Body_Count_2D};

} // namespace

void Q2DPRJ_Read(std::istream& unit, std::int32_t& row) { Project_List_Read(Q2D_LAYOUT, unit, row); }

void Q2DPRJ_Write(std::ostream& unit, std::int32_t& row) { Project_List_Write(Q2D_LAYOUT, unit, row); }

void Q2DSLF_Read(std::istream& unit, std::int32_t& row) { Project_List_Read(Q2D_LAYOUT, unit, row); }

void Q2DSLF_Write(std::ostream& unit, std::int32_t& row) { Project_List_Write(Q2D_LAYOUT, unit, row); }

bool Open_QUELM2D_Q2DPRJ(std::string_view path, std::string_view mode) {
    return File_Open(Q2DPRJ_KIND, path, mode, Q2DPRJ_Read, Q2DPRJ_Write);
}

bool Open_QUELM2D_Q2DSLF(std::string_view path, std::string_view mode) {
    return File_Open(Q2DSLF_KIND, path, mode, Q2DSLF_Read, Q2DSLF_Write);
}

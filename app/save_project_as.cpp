#include "app/save_project_as.h"

#include "app/save_project.h"
#include "app/shell.h"
#include "files/project_save.h"
#include "files/result_file_access.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/display_state.h"

namespace {

std::int32_t Last_Status = SAVE_NOT_SAVED;

} // namespace

std::int32_t Save_Project_As_Status() { return Last_Status; }

void Save_Project_As() {
    Last_Status = SAVE_NOT_SAVED;
    if (Save_Refused_Offline(1, Last_Status)) return;

    const Project_Names_Kept kept = Project_Names_Keep();
    const bool two_d = PRJ_Type_Is_2D(PRJ.Info.Type);
    if (!Save_Project_Choose_Names(two_d)) {
        Last_Status = SAVE_CANCELLED;
        return;
    }
    Last_Status = Save_Project_Write(two_d);
    if (Last_Status != SAVE_SAVED) {
        // Nothing was written: the project keeps its name, caption, job and post-processing.
        Project_Names_Restore(kept);
        return;
    }

    if (Project_Result_Moved()) {
        // Post-processing showed another family's result: nothing of it may stay under the new name.
        Project_Post_Data_Empty();
        Project_Result_Reference();
        Result_File_Keep_Time();
        if (Pane_Exists(WINDOW_POSTPROCESSING)) {
            Pane_Destroy(WINDOW_POSTPROCESSING);
            Relayout_Frame();
        }
    } else {
        Project_Result_Reference();
    }
}

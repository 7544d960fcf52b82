// The values that the process-control dialog's step, remeshing and solver pages hold when OK is
// pressed, as the user typed them, and the commit that turns them into the working process record.
// The pages fill these structs from the record and hand them back; the commit is widget-free so that
// the bounds, refusals and defaults can be tested without a display.
#pragma once

#include "model/records/process_record.h"
#include "model/records/project_conditions.h"
#include "model/shell/typed_number.h"

#include <cstdint>
#include <optional>
#include <string>

// Page slots of the dialog's tree (the item data of its seven items); 2 and 5 are groups.
constexpr int PROCESS_SLOT_STEP = 1;
constexpr int PROCESS_SLOT_SET_DEFAULT = 2;
constexpr int PROCESS_SLOT_EXPERT_I = 3;
constexpr int PROCESS_SLOT_EXPERT_R = 4;
constexpr int PROCESS_SLOT_ADVANCED = 5;
constexpr int PROCESS_SLOT_REMESHING = 6;
constexpr int PROCESS_SLOT_SOLVER = 7;

// The step page: the step range and the continuation code (IC) of the checked choice, if any.
struct Step_Page_Values {
    std::string First_Step;                    // IS
    std::string Last_Step;                     // LS
    std::optional<std::int32_t> Stage_Control; // 0, 1, -1, 2 or -3; empty when nothing is checked
};

// The remeshing page. Method is the selected row of the method list, -1 when none is selected.
struct Remeshing_Page_Values {
    int Method = -1;
    std::string Angle_Max;
    std::string Distortion;
    std::string Penetration;
    std::string Expansion;
    std::string After_Remeshing;
    bool Check_Folding = false; // 2-D only
    bool Save_As_Default = false;
};

// The solver page. Solver_Row is the selected row of the solver list, -1 when none is selected;
// Penalty is the incompressibility choice "Penalty" (else "Lagrange Multiplier").
struct Solver_Page_Values {
    int Solver_Row = -1;
    std::string Cores;
    std::string Velocity_Pressure_Error;
    std::string FE_Error;
    std::string Node_Separation_Step;
    std::string Contact_R1;
    std::string Contact_R2;
    bool Penalty = false;
    bool Save_As_Default = false;
};

struct Process_Page_Values {
    Step_Page_Values Step;
    Remeshing_Page_Values Remeshing;
    Solver_Page_Values Solver;
};

// The fields a commit can refuse, so that the dialog can put the focus on the one refused.
enum class Process_Field {
    None,
    First_Step,
    Last_Step,
    Remeshing_Method,
    Angle_Max,
    Distortion,
    Penetration,
    Expansion,
    After_Remeshing,
    Cores,
    Velocity_Pressure_Error,
    FE_Error,
    Node_Separation_Step,
    Contact_R1,
    Contact_R2,
};

// A refused commit: the page to show (a PROCESS_SLOT_*), the field's label and the message for the
// user in the current language. Slot 0 means the commit was accepted.
struct Process_Commit_Refusal {
    int Slot = 0;
    std::string Field;
    std::string Message;
    Process_Field Which = Process_Field::None;
    explicit operator bool() const { return Slot != 0; }
};

// The page values that show a record.
Step_Page_Values Step_Page_Fill(const Process& record);
Remeshing_Page_Values Remeshing_Page_Fill(const Process& record, bool two_d);
Solver_Page_Values Solver_Page_Fill(const Process& record);

// The dialog's OK: reads the three pages into `work` through the typed-number reader, each field
// against its range (angle 0 to 180 in 2-D, distortion 0 to 1, penetration 0 to 1 in 3-D and 0 or more
// in 2-D, expansion 1 to 5, error limits, contact criteria, IS 1 or more, LS IS or more, Cores 1 to
// processors, After_Remeshing 0 or more, the node-separation step 1 or more); a text left as the page
// showed it keeps the stored value exactly. Then it applies the volume-compensation rule of the
// project's first forming condition, sets the two save-as-default flags and copies the default-able
// subset into `accepted`. A text that is no number, or a value out of its range, or no remeshing
// method of the dimension selected refuses the whole commit, and `work` and `accepted` are left as
// they were. The 3-D distortion angle is the solver's fixed 179.99999 whatever the page shows.
// This form takes the open project's first forming condition (PRJ_First_Forming); the other one is
// given it (null: a project without stages).
Process_Commit_Refusal Process_Dialog_Commit(const Process_Page_Values& pages, Process& work,
                                             Process& accepted, bool two_d, int processors, int language);
Process_Commit_Refusal Process_Dialog_Commit(const Process_Page_Values& pages, Process& work,
                                             Process& accepted, bool two_d, int processors, int language,
                                             const Zaveduv_Carried* first_stage);

// The process-control settings of a simulation: solver choice and tolerances, step control,
// remeshing criteria, contact treatment, the integer and real expert parameters and the damage-model
// constants. The open project keeps one; the process-control dialog edits another and leaves the
// confirmed solver and remeshing settings in a third. The simulation condition file carries most of
// it, field by field in this order.
//
// Three records exist for the whole run: the open project's (PRJ.Process), Process_Edit, which the
// process-control dialog edits and into which the settings readers put the saved defaults, and
// Process_Accepted, the confirmed solver and remeshing settings with the save-as-default flags that
// the settings writers store.
//
// Fixed-size blocks are indexed from 0 here: expert parameter I1 is Expert_I[0], R29 is Expert_R[28].
#pragma once

#include "base/typed_array.h"
#include "model/records/project_info.h"

#include <cstdint>

constexpr int PROCESS_EXPERT_I_SIZE = 30;
constexpr int PROCESS_DAMAGE_SIZE = 10;
constexpr int PROCESS_EXPERT_R_SIZE = 30;
constexpr int PROCESS_SOLVER_REAL_SIZE = 3;

// The solver control group: 18 integers, always copied and written together, in this order.
// Control_Int_1, _3, _9, _10 and _16 to _18 belong to the outside solver; the system only carries
// them.
struct Process_Control {
    std::int32_t Control_Int_1 = 0; // written as the version of the condition file
    std::int32_t Class_Code = 0; // process class for the solver: project class 1 -> 3, 2 -> 4, 3 -> 7, else 3
    std::int32_t Control_Int_3 = 0;
    std::int32_t Solver = 0;     // iterative or direct solver
    std::int32_t Processors = 0; // logical processors of the machine
    std::int32_t Core_Limit = 0; // most cores the solver may use: Processors, 2 in the online edition
    std::int32_t Plastic = 0;    // deformation model, from the project information
    std::int32_t Cores = 0;      // cores for parallel computing
    std::int32_t Control_Int_9 = 0;
    std::int32_t Control_Int_10 = 0;
    // The step page's IC code: 0 and +1 the solver initialises the stage, -1 and -3 the current state
    // is kept, +2 the processing parameters changed.
    std::int32_t Stage_Control = 0;
    std::int32_t Incompressibility = 0; // penalty or Lagrange multiplier
    std::int32_t Unit = 0;              // unit system, from the project information
    std::int32_t Check_Folding = 0;     // folding / self-intersection check of remeshing
    std::int32_t Friction_Switch = 0;   // 102 when a friction condition exceeds its model's limit, else 1
    std::int32_t Control_Int_16 = 0;
    std::int32_t Control_Int_17 = 0;
    std::int32_t Control_Int_18 = 0;

    bool operator==(const Process_Control&) const = default;
};

struct Process {
    Fixed_Text<261> Name;
    Process_Control Control;
    double Velocity_Pressure_Error = 0; // velocity / pressure convergence limit
    double FE_Error = 0;                // finite-element error limit
    std::int32_t First_Step = 0;        // IS: 1 an initial run, above 1 continues from step IS - 1
    std::int32_t Last_Step = 0;         // LS
    std::int32_t Remeshing_Type = 0;    // 0 none, 1 to 3 the remeshing methods
    double Angle_Max = 0;               // distortion angle limit of remeshing, degrees
    double Distortion = 0;              // relative distortion limit
    double Penetration = 0;             // relative penetration limit
    double Expansion = 0;               // surface expansion limit
    std::int32_t After_Remeshing = 0;   // steps after the last remeshing before the next one
    std::int32_t Local_Remeshing = 0;
    std::int32_t Node_Separation_Step = 0; // step of the node-separation criterion (contact)
    double Contact_R1 = 0;                 // contact treatment conditions
    double Contact_R2 = 0;
    std::int32_t Expert_I[PROCESS_EXPERT_I_SIZE] = {}; // I1 .. I30; I6 is the damage model
    // Damage-model constants; a model's constant sits at its model code (n 1, Oyane c 6, Rice &
    // Tracey A 8).
    double Damage_Constant[PROCESS_DAMAGE_SIZE] = {};
    double Expert_R[PROCESS_EXPERT_R_SIZE] = {}; // R1 .. R30
    double Solver_Real[PROCESS_SOLVER_REAL_SIZE] = {};
    std::uint8_t Save_Remeshing_Default = 0; // 1: the settings writer stores the remeshing keys
    std::uint8_t Save_Solver_Default = 0;    // 1: the settings writer stores the solver keys

    bool operator==(const Process&) const = default;
};

// The process-control dialog's working record (aka Process_Work) and its confirmed copy (aka
// Process_Default).
extern Process Process_Edit;
extern Process Process_Accepted;

// Sets every field of the record to the defaults of the project dimension that the information's
// Type word gives (PRJ_Type_Is_2D). The processor count comes from the start-up system report; the
// online edition limits the solver to 2 cores.
void PRJ_Process_Default(Process& record, std::int32_t info_type, bool online_edition);
// The part of the defaults that the start-up defaults and the reset after a change of the analysis
// kind share: solver control integers 10 to 18, the error limits, the last step, the remeshing
// criteria, the node-separation step and the expert values of the dimension.
void PRJ_Process_Default_Shared(Process& record, std::int32_t info_type);
// The same for the open project: the dimension of PRJ.Info and the edition of this build.
void PRJ_Process_Default(Process& record);

// Restores Expert_I and Damage_Constant to their defaults for the dimension; nothing else changes.
// The one-argument form takes the dimension of the open project.
void PRJ_Process_Default_Expert(Process& record, std::int32_t info_type);
void PRJ_Process_Default_Expert(Process& record);

// Restores Expert_R to its defaults for the dimension; nothing else changes, Solver_Real included.
// The one-argument form takes the dimension of the open project.
void PRJ_Process_Default_Expert_R(Process& record, std::int32_t info_type);
void PRJ_Process_Default_Expert_R(Process& record);

// Copies every field except Local_Remeshing and the two save-as-default flags, which the target
// keeps.
void Process_Record_Copy(const Process& from, Process& to);

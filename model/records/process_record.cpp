/*
 * Fills process-control records with default settings and copies one record into another. Most
 * defaults are fixed numbers; the rest depend on whether the project type counts as 2-D. The full
 * reset sets the fields it owns alone and calls the shared reset, which in turn runs both expert
 * resets. Each of these can also be called by itself for a narrower reset. The one-argument forms
 * take the type, and for the full reset the edition, from global project state, so that state must
 * be set first.
 */
#include "model/records/process_record.h"

#include "model/records/online_module.h"
#include "model/records/project_record.h"
#include "platform/system_info.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

// The numbers in both records start at 0, not at the defaults, until a reset or copy fills them.
Process Process_Edit;
Process Process_Accepted;

void PRJ_Process_Default_Expert(Process& record, std::int32_t info_type) {
    const bool two_d = PRJ_Type_Is_2D(info_type);
    // Clearing comes first because only some slots are set below; every other parameter ends at 0,
    // whatever the record held.
    std::fill(std::begin(record.Expert_I), std::end(record.Expert_I), 0);
    record.Expert_I[3 - 1] = 1;               // die wear model
    record.Expert_I[4 - 1] = 1;               // volume compensation scheme
    record.Expert_I[6 - 1] = 1;               // damage model
    record.Expert_I[9 - 1] = -1;              // simple calculation of temperature
    record.Expert_I[23 - 1] = two_d ? 0 : -1; // workpiece rocking prevention
    record.Expert_I[29 - 1] = 10;             // uniformity of mesh

    std::fill(std::begin(record.Damage_Constant), std::end(record.Damage_Constant), 0.0);
    // The default damage model, I6 = 1, pairs with constant 1, so n = 1.0 is the constant that
    // goes with it.
    record.Damage_Constant[1 - 1] = 1.0;   // strain hardening coefficient n
    record.Damage_Constant[6 - 1] = 3.9;   // Oyane constant c
    record.Damage_Constant[8 - 1] = 0.427; // Rice & Tracey constant A
}

void PRJ_Process_Default_Expert_R(Process& record, std::int32_t info_type) {
    const bool two_d = PRJ_Type_Is_2D(info_type);
    std::fill(std::begin(record.Expert_R), std::end(record.Expert_R), 0.0);
    // R1, R2 and R4 get a working value only in 2-D; in 3-D they stay 0.
    record.Expert_R[1 - 1] = two_d ? 10.0 : 0.0; // critical aspect ratio
    record.Expert_R[2 - 1] = two_d ? 1.0 : 0.0;  // allowable penetration between workpieces
    record.Expert_R[3 - 1] = 2.0;                // allowable volume change, %
    record.Expert_R[4 - 1] = two_d ? 0.5 : 0.0;  // frictional heat ratio workpiece / die
    record.Expert_R[21 - 1] = 0.01;              // minimum nodal displacement
    record.Expert_R[27 - 1] = 1.0e7;             // penalty of workpiece-workpiece contact
    record.Expert_R[29 - 1] = 10.0;              // penetration ratio to the die corner radius
}

// Leaves the name, first step, contact conditions, solver reals, core counts and save flags as the
// caller had them.
void PRJ_Process_Default_Shared(Process& record, std::int32_t info_type) {
    const bool two_d = PRJ_Type_Is_2D(info_type);
    Process_Control& c = record.Control;
    c.Control_Int_10 = 1;
    c.Stage_Control = -3;
    c.Incompressibility = 2;
    c.Unit = 1;
    c.Check_Folding = 0;
    c.Friction_Switch = two_d ? 1 : -100;
    c.Control_Int_16 = two_d ? 200 : 5;
    c.Control_Int_17 = 0;
    c.Control_Int_18 = two_d ? 20 : 1;

    record.Velocity_Pressure_Error = 0.0001;
    record.FE_Error = 0.5;
    record.Last_Step = 2000;
    record.Remeshing_Type = 1;
    record.Angle_Max = two_d ? 80.0 : 179.9999;
    record.Distortion = two_d ? 0.9 : 0.25;
    record.Penetration = two_d ? 2.0 : 0.5;
    record.Expansion = 2.5;
    record.After_Remeshing = 50;
    record.Node_Separation_Step = 1;

    // Both calls overwrite whole arrays, so expert values edited earlier are lost here too.
    PRJ_Process_Default_Expert(record, info_type);
    PRJ_Process_Default_Expert_R(record, info_type);
}

void PRJ_Process_Default(Process& record, std::int32_t info_type, bool online_edition) {
    const bool two_d = PRJ_Type_Is_2D(info_type);

    record.Name.Set("Process");
    // The seven letters fill indexes 0 to 6, so the terminator belongs at 7.
    record.Name.C[7] = '\0';

    Process_Control& c = record.Control;
    c.Control_Int_1 = 60;
    c.Class_Code = 3;
    c.Control_Int_3 = 2;
    c.Solver = 1;
    c.Plastic = 1;
    c.Control_Int_9 = 0;
    PRJ_Process_Default_Shared(record, info_type);
    record.First_Step = 1;
    record.Local_Remeshing = 0;
    record.Contact_R1 = 0.01;
    record.Contact_R2 = 0.01;

    record.Solver_Real[0] = 3.0;
    record.Solver_Real[1] = two_d ? 0.05 : 0.3;
    record.Solver_Real[2] = 0.9;
    record.Save_Remeshing_Default = 0;
    record.Save_Solver_Default = 0;

    // The machine's processors; the online edition's solver runs on at most 2 cores.
    c.Processors =
        static_cast<std::int32_t>(std::min<std::uint32_t>(OS.SysInfo.dwNumberOfProcessors, 0x7FFFFFFF));
    // With 16 processors the limit and the cores both become 16; in the online edition Processors
    // stays 16 and both become 2.
    c.Core_Limit = online_edition ? 2 : c.Processors;
    c.Cores = c.Core_Limit;
}

void PRJ_Process_Default(Process& record) { PRJ_Process_Default(record, PRJ.Info.Type, Edition != 0); }
void PRJ_Process_Default_Expert(Process& record) { PRJ_Process_Default_Expert(record, PRJ.Info.Type); }
void PRJ_Process_Default_Expert_R(Process& record) { PRJ_Process_Default_Expert_R(record, PRJ.Info.Type); }

void Process_Record_Copy(const Process& from, Process& to) {
    // The assignment below replaces the whole record, so the target's three values must be saved
    // before it and put back afterwards. A target flag of 1 stays 1 even when the source holds 0.
    const std::int32_t local_remeshing = to.Local_Remeshing;
    const std::uint8_t save_remeshing = to.Save_Remeshing_Default;
    const std::uint8_t save_solver = to.Save_Solver_Default;
    to = from;
    to.Local_Remeshing = local_remeshing;
    to.Save_Remeshing_Default = save_remeshing;
    to.Save_Solver_Default = save_solver;
}

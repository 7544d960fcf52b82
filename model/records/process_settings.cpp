#include "model/records/process_settings.h"

#include "platform/system_info.h"

#include <algorithm>
#include <cstdint>

PM2D_Record PM2D;
PM3D_Record PM3D;

namespace {

// What both dimensions reset alike. Nothing of the previous set-up survives: every table is
// released, every count is 0, and the values that no file or conversion may refill (the file group,
// the solver reals, the expert reals of an older file) do not leak into the next project.
void SCF_Reset_Common(SCF& scf) {
    scf = SCF{};

    scf.Cores =
        static_cast<std::int32_t>(std::min<std::uint32_t>(OS.SysInfo.dwNumberOfProcessors, 0x7FFFFFFF));

    scf.Expert_I[3 - 1] = 1;
    scf.Expert_I[4 - 1] = 1;
    scf.Expert_I[6 - 1] = 1;
    scf.Expert_I[29 - 1] = 10;

    scf.Damage_Constant[1 - 1] = 1.0;
    scf.Damage_Constant[6 - 1] = 3.9;
    scf.Damage_Constant[8 - 1] = 0.427;

    scf.Heat_Option = 1;
    scf.Heat_Int_1 = 2;
    scf.Heat_Int_2 = 100;
    scf.Heat_Int_3 = 2;
    scf.Heat_Int_4 = 0;
    scf.Heat_Real_1 = 1.0e-5;
    scf.Heat_Real_2 = 0.0;
    scf.Heat_Real_3 = 1.0;
    scf.Heat_Int_5 = 3;
    scf.Heat_Real_4 = 0.01;
    scf.Heat_Int_6 = 3;
    scf.Heat_Real_5 = 0.01;
    scf.Heat_Real_6 = 0.1;
}

} // namespace

int PM2D_Die_Model_Points(const PM2D_Die& die) {
    return std::max(0, std::min(die.nModel_Node, die.Model_XYZ.Count() / 3));
}

void PM2D_Free() {
    PM2D_Free_SIF();
    PM2D_Free_SCF();
}

void PM2D_Free_SIF() {
    // The counts go with the arrays they describe, so no writer can walk a released table.
    PM2D.SIF = PM2D_SIF{};
}

void PM2D_Free_SCF() {
    SCF& scf = PM2D.SCF;
    SCF_Reset_Common(scf);
    scf.Expert_R[1 - 1] = 10.0;
    scf.Expert_R[2 - 1] = 1.0;
    scf.Expert_R[3 - 1] = 2.0;
    scf.Expert_R[4 - 1] = 0.5;
    scf.Expert_R[27 - 1] = 1.0e7;
    scf.Expert_R[29 - 1] = 10.0;
}

void Q3DSIF_Reset() {
    Q3DSIF_Free_Stages();
    Q3DSCF_Reset();
}

void Q3DSIF_Free_Stages() { PM3D.SIF = PM3D_SIF{}; }

void Q3DSCF_Reset() {
    SCF& scf = PM3D.SCF;
    SCF_Reset_Common(scf);
    // The 3-D process defaults, so that an older file without the later expert reals does not
    // inherit the previous project's.
    scf.Expert_R[3 - 1] = 2.0;
    scf.Expert_R[21 - 1] = 0.01;
    scf.Expert_R[27 - 1] = 1.0e7;
    scf.Expert_R[29 - 1] = 10.0;
}

#include "netclient/veq_net_dialogs.h"
#include "netclient/veq_net_module.h"

extern "C" {

int32_t DLLInterface_RunSolver(const DllRunSolverInfo*, void*) { return 0; }
int32_t DLLInterface_GetCaseInfoExList(const DllUserInfo*, VEQ_Array*, void*) { return 0; }
int32_t DLLInterface_GetFilesInCase(const DllUserInfo*, DllCaseInfo*, const char*, void*, int32_t) {
    return 0;
}
int32_t DLLInterface_DeleteCaseInfo(const DllUserInfo*, DllCaseInfo*, void*) { return 0; }
int32_t DLLInterface_CancelCaseAnalysis(const DllUserInfo*, DllCaseInfo*, void*) { return 0; }
void DLLInterface_DeleteMemory(void*, MEMORYDATA_TYPE) {}
}

void VEQ_Net_Set_Dialogs(VEQ_Net_Dialogs) {}

// The transfer buffer for the bodies of one result step on their way into the workspace or the
// project: the result-step import readers fill it, the import command deep-copies the bodies it needs
// into the workspace or project body arrays and then empties it with SRF_Reset. Nothing stays in it
// between two imports. The fourth array is never filled.
#pragma once

#include "model/records/model_arrays.h"

#include <cstdint>

struct SRF_Module {
    Model_Array WPCS; // the workpiece body of the chosen step (one record)
    Model_Array UDIE; // its upper-die bodies
    Model_Array LDIE; // its lower-die bodies
    Model_Array AUX;  // always empty
    std::int32_t nWPCS = 0;
    std::int32_t nUDIE = 0;
    std::int32_t nLDIE = 0;
    std::int32_t nAUX = 0;
};

// The process-wide result-import buffer.
extern SRF_Module SRF;

// Releases the four body arrays of the record (workpiece, upper die, lower die, fourth) with every
// list of every body; the four arrays are empty and the four counts 0 afterwards.
void SRF_Reset(SRF_Module& record);

// Body arrays, bound to the counts SRF.nWPCS, SRF.nUDIE, SRF.nLDIE and SRF.nAUX: the body-array
// operations of model/records/model_arrays.h. New workpiece and fourth-array bodies start opaque (display
// word 1, -1); new die bodies start transparent (1, 1). The copy of one body is SRF_Copy_Model.
void SRF_Resize_Workpiece(Model_Array& bodies, std::int32_t n);
void SRF_Free_Workpiece(Model_Array& bodies);
void SRF_Delete_Workpiece(Model_Array& bodies, std::int32_t first, std::int32_t last);

void SRF_Resize_Upper_Die(Model_Array& bodies, std::int32_t n);
void SRF_Free_Upper_Die(Model_Array& bodies);
void SRF_Delete_Upper_Die(Model_Array& bodies, std::int32_t first, std::int32_t last);

void SRF_Resize_Lower_Die(Model_Array& bodies, std::int32_t n);
void SRF_Free_Lower_Die(Model_Array& bodies);
void SRF_Delete_Lower_Die(Model_Array& bodies, std::int32_t first, std::int32_t last);

void SRF_Resize_AUX(Model_Array& bodies, std::int32_t n);
void SRF_Free_AUX(Model_Array& bodies);
void SRF_Delete_AUX(Model_Array& bodies, std::int32_t first, std::int32_t last);

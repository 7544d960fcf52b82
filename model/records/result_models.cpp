#include "model/records/result_models.h"

SRF_Module SRF;

namespace {

constexpr std::int16_t Result_Models_Opaque = -1;
constexpr std::int16_t Result_Models_Transparent = 1;

} // namespace

void SRF_Reset(SRF_Module& record) {
    Model_Array_Free(record.WPCS, record.nWPCS);
    Model_Array_Free(record.UDIE, record.nUDIE);
    Model_Array_Free(record.LDIE, record.nLDIE);
    Model_Array_Free(record.AUX, record.nAUX);
}

void SRF_Resize_Workpiece(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, SRF.nWPCS, n, Result_Models_Opaque);
}
void SRF_Free_Workpiece(Model_Array& bodies) { Model_Array_Free(bodies, SRF.nWPCS); }
void SRF_Delete_Workpiece(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, SRF.nWPCS, first, last);
}

void SRF_Resize_Upper_Die(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, SRF.nUDIE, n, Result_Models_Transparent);
}
void SRF_Free_Upper_Die(Model_Array& bodies) { Model_Array_Free(bodies, SRF.nUDIE); }
void SRF_Delete_Upper_Die(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, SRF.nUDIE, first, last);
}

void SRF_Resize_Lower_Die(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, SRF.nLDIE, n, Result_Models_Transparent);
}
void SRF_Free_Lower_Die(Model_Array& bodies) { Model_Array_Free(bodies, SRF.nLDIE); }
void SRF_Delete_Lower_Die(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, SRF.nLDIE, first, last);
}

void SRF_Resize_AUX(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, SRF.nAUX, n, Result_Models_Opaque);
}
void SRF_Free_AUX(Model_Array& bodies) { Model_Array_Free(bodies, SRF.nAUX); }
void SRF_Delete_AUX(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, SRF.nAUX, first, last);
}

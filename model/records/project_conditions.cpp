#include "model/records/project_conditions.h"

#include "model/records/project_record.h"
#include "model/records/record_arrays.h"
#include "model/records/workspace_module.h"

namespace {

// The new-entry value of a forming condition. Only the first stage resets effective strain,
// temperature and relative density; a porous workpiece has a higher minimum strain rate.
void Forming_New_Entry(Zaveduv& z, int entry, std::int32_t plastic) {
    const bool first = entry == 1;
    z.Stroke_Control = 2;
    z.Output_Division_Count = 10;
    z.Reset_Strain = first ? 1 : 0;
    z.Reset_Temperature = first ? 1 : 0;
    z.Reset_Strain_Value = 0.0001;
    z.Reset_Temperature_Value = 25.0;
    z.Reset_Damage_Value = 0.0;
    z.Reset_Grain_Size_Value = 50.0;
    z.Density_Reset = first ? 1 : 0;
    z.Density_Reset_Value = 0.7;
    z.Density_Lower_Limit = 0.2;
    z.Density_Upper_Limit = 0.995;
    z.Volume_Compensation_Direction = 3;
    z.Volume_Compensation_Extra[0] = 1;
    z.Volume_Compensation_Extra[1] = 1;
    z.Volume_Compensation_Extra[2] = 1;
    z.Volume_Compensation_Factor = 1.0;
    z.Spring_Back_Output_Multiple = 5;
    z.Crack_Critical_Damage = 1.0;
    z.Crack_Remaining_Part = 1;
    z.Crack_Bonding_Mode = 3;
    z.Crack_Bonding_Angle = 45.0;
    z.Crack_Smoothing_Angle = 45.0;
    z.Number_Of_Elements = 1000;
    z.Min_Strain_Rate = plastic == 3 ? 0.001 : 0.0001;
    z.Max_Strain_Rate = 0.01;
    z.Rigid_Zone_Param_3 = 1.0e7;
    z.Solution_Step_Count = 100;
}

void Local_Remesh_New_Entry(Local_Remesh& r, int) {
    r.Local_Distortion_Angle = 80.0;
    r.Local_Distortion = 0.25;
    r.Local_Penetration = 2.0;
    r.Local_Boundary_Stretching = 2.5;
}

} // namespace

void PRJ_Free_Material(Typed_Array<Material>& array) { WSP_Free_Material(array, PRJ.nMaterial); }
void PRJ_Resize_Material(Typed_Array<Material>& array, std::int32_t n) {
    WSP_Resize_Material(array, PRJ.nMaterial, n);
}
void PRJ_Delete_Material(Typed_Array<Material>& array, std::int32_t first, std::int32_t last) {
    WSP_Delete_Material(array, PRJ.nMaterial, first, last);
}

void PRJ_Free_Press(Typed_Array<Press>& array) { Record_Array_Free(array, PRJ.nPress); }
void PRJ_Resize_Press(Typed_Array<Press>& array, std::int32_t n) {
    Library_Condition_Resize(array, PRJ.nPress, n, Press_Clear);
}
void PRJ_Delete_Press(Typed_Array<Press>& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, PRJ.nPress, first, last);
}
void PRJ_Copy_Press(const Press& from, Press& to) { Press_Record_Copy(from, to); }

void PRJ_Free_Friction(Typed_Array<Friction>& array) { Record_Array_Free(array, PRJ.nFriction); }
void PRJ_Resize_Friction(Typed_Array<Friction>& array, std::int32_t n) {
    Library_Condition_Resize(array, PRJ.nFriction, n, Friction_Clear);
}
void PRJ_Delete_Friction(Typed_Array<Friction>& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, PRJ.nFriction, first, last);
}
void PRJ_Copy_Friction(const Friction& from, Friction& to) { Friction_Record_Copy(from, to); }

void PRJ_Free_HeatWPCS(Typed_Array<HeatWPCS>& array) { Record_Array_Free(array, PRJ.nHeatWPCS); }
void PRJ_Resize_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t n) {
    Library_Condition_Resize(array, PRJ.nHeatWPCS, n, HeatWPCS_Clear);
}
void PRJ_Delete_HeatWPCS(Typed_Array<HeatWPCS>& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, PRJ.nHeatWPCS, first, last);
}
void PRJ_Copy_HeatWPCS(const HeatWPCS& from, HeatWPCS& to) { HeatWPCS_Record_Copy(from, to); }

void PRJ_Free_HeatDIES(Typed_Array<HeatDIES>& array) { Record_Array_Free(array, PRJ.nHeatDIES); }
void PRJ_Resize_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t n) {
    Library_Condition_Resize(array, PRJ.nHeatDIES, n, HeatDIES_Clear);
}
void PRJ_Delete_HeatDIES(Typed_Array<HeatDIES>& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, PRJ.nHeatDIES, first, last);
}
void PRJ_Copy_HeatDIES(const HeatDIES& from, HeatDIES& to) { HeatDIES_Record_Copy(from, to); }

void PRJ_Free_TypeDIES(Typed_Array<TypeDIES>& array) { Record_Array_Free(array, PRJ.nTypeDIES); }
void PRJ_Resize_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t n) {
    Library_Condition_Resize(array, PRJ.nTypeDIES, n, TypeDIES_Clear);
}
void PRJ_Delete_TypeDIES(Typed_Array<TypeDIES>& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, PRJ.nTypeDIES, first, last);
}
void PRJ_Copy_TypeDIES(const TypeDIES& from, TypeDIES& to) { TypeDIES_Record_Copy(from, to); }

void PRJ_Free_Forming(Typed_Array<Zaveduv>& array) { Record_Array_Free(array, PRJ.nForming); }
void PRJ_Resize_Forming(Typed_Array<Zaveduv>& array, std::int32_t n) {
    // The deformation model of the moment of the resize decides the new entries' minimum strain rate.
    const std::int32_t plastic = PRJ.Info.Plastic;
    Record_Array_Resize(array, PRJ.nForming, n,
                        [plastic](Zaveduv& z, int entry) { Forming_New_Entry(z, entry, plastic); });
}
void PRJ_Delete_Forming(Typed_Array<Zaveduv>& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, PRJ.nForming, first, last);
}
void PRJ_Copy_Forming(const Zaveduv& from, Zaveduv& to) {
    static_cast<Zaveduv_Carried&>(to) = static_cast<const Zaveduv_Carried&>(from);
}

void PRJ_Free_Local_Remesh(Typed_Array<Local_Remesh>& array) { Record_Array_Free(array, PRJ.nLocal_Remesh); }
void PRJ_Resize_Local_Remesh(Typed_Array<Local_Remesh>& array, std::int32_t n) {
    Record_Array_Resize(array, PRJ.nLocal_Remesh, n, Local_Remesh_New_Entry);
}
void PRJ_Delete_Local_Remesh(Typed_Array<Local_Remesh>& array, std::int32_t first, std::int32_t last) {
    Record_Array_Delete(array, PRJ.nLocal_Remesh, first, last);
}
void PRJ_Copy_Local_Remesh(const Local_Remesh& from, Local_Remesh& to) { to = from; }

/*
 * Copies an imported profile into a workpiece, unless both are the same record, and in a 2-D
 * project applies and names the primitive recognised in that copy.
 */
#include "model/dxf/blank_from_drawing.h"

#include "model/dxf/dxf_module.h"
#include "model/dxf/profile_primitives.h"
#include "model/records/project_record.h"

void PRJ_Profile_To_Workpiece(const Model& profile, Model& workpiece) {
    if (&profile != &workpiece) DXF_Copy_Model(profile, workpiece);
    if (!PRJ_Type_Is_2D(PRJ.Info.Type)) return;
    const Profile_Primitive primitive = Profile_Recognize_Primitive(workpiece);
    if (primitive.Kind == 0) return;
    Profile_Apply_Primitive(primitive, workpiece);
    workpiece.Name.Set(primitive.Name);
}

#include "files/model_export_write.h"

#include "files/bdf_file.h"
#include "files/dxf_open.h"
#include "files/stl_file.h"
#include "files/stl_write.h"
#include "mesh/bdf_record.h"
#include "mesh/model_to_bdf.h"
#include "mesh/stl_record.h"
#include "model/bodies/model_export.h"
#include "model/dxf/dxf_outline.h"

bool Model_Export_Write_File(const Model& model, std::string_view label, std::int32_t kind,
                             std::int32_t filter, const std::string& path) {
    bool written = false;
    if (kind == MODEL_EXPORT_KIND_2D) {
        // A profile keeps its outline as corners with their rounding radii: lines and tangent arcs
        // give it exactly, where the boundary of its triangles would cut every rounding into chords.
        if (model.Kind == MODEL_KIND_2D && model.Line.nLine >= 1) {
            DXF_Free(DXF);
            DXF_Add_Model_Points(model, DXF);
        } else {
            Model_To_DXF(model, DXF);
        }
        written = Open_DXF_File(path, "W");
        DXF_Free(DXF);
    } else if (filter == MODEL_EXPORT_ASCII_STL || filter == MODEL_EXPORT_BINARY_STL) {
        STL.Mode = filter == MODEL_EXPORT_ASCII_STL ? 1 : 0;
        Model_To_STL_Export(label, model, STL);
        written = Open_STL_File(path, "W");
        STL_Clear(STL);
    } else {
        BDF.Mode = 2;
        Model_To_BDF(model, BDF);
        written = Open_BDF_File(path, "W");
        BDF_Clear(BDF);
    }
    return written;
}

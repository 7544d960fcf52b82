#include "mesh/stl_to_model.h"

#include "mesh/surface_lists_copy.h"
#include "platform/fatal.h"

void STL_To_Model(const STL_Model& stl, Model& model, std::int32_t index) {
    const Surface_Counts n = Surface_Counts_Of(stl);
    Fatal_Check(Surface_Lists_Hold(stl, n), "STL_To_Model: lists shorter than their counts");

    Model_Import_Defaults(model, MODEL_KIND_SURFACE, index);
    model.Name.Clear();
    model.Name_Flag = 0;
    model.Q4.nFace = 0;
    model.T4.nPoly = 0;
    model.H8.nPoly = 0;
    Surface_Lists_Copy(stl, n, model);
}

#include "mesh/stl_to_model.h"

#include "mesh/surface_lists_copy.h"
#include "platform/fatal.h"

namespace {

template <bool Release, class Source> void Convert(Source& stl, Model& model, std::int32_t index) {
    const Surface_Counts n = Surface_Counts_Of(stl);
    Fatal_Check(Surface_Lists_Hold(stl, n), "STL_To_Model: lists shorter than their counts");

    Model_Import_Defaults(model, MODEL_KIND_SURFACE, index);
    model.Name.Clear();
    model.Name_Flag = 0;
    model.Q4.nFace = 0;
    model.T4.nPoly = 0;
    model.H8.nPoly = 0;
    Surface_Lists_Transfer<Release>(stl, n, model);
}

} // namespace

void STL_To_Model(const STL_Model& stl, Model& model, std::int32_t index) {
    Convert<false>(stl, model, index);
}

void STL_Move_To_Model(STL_Model& stl, Model& model, std::int32_t index) { Convert<true>(stl, model, index); }

/*
 * Takes the counts once and uses them for both the length check and the copies; the surface groups
 * go through shared helpers, while the tetrahedra are handled here.
 */
#include "mesh/bdf_to_model.h"

#include "mesh/surface_lists_copy.h"
#include "platform/fatal.h"

void BDF_To_Model(const BDF_Record& bdf, Model& model, std::int32_t index) {
    const Surface_Counts n = Surface_Counts_Of(bdf);
    // A negative count becomes 0, so the check, the choice of kind and the copy all see no
    // tetrahedra.
    const int nt = bdf.T4.nPoly > 0 ? bdf.T4.nPoly : 0;
    Fatal_Check(Surface_Lists_Hold(bdf, n) && Surface_List_Holds(bdf.T4.Poly, 4 * nt),
                "BDF_To_Model: lists shorter than their counts");

    Model_Import_Defaults(model, nt > 0 ? MODEL_KIND_VOLUME : MODEL_KIND_SURFACE, index);
    model.Name.Clear();
    model.Name_Flag = 0;
    model.T4.nPoly = nt;
    model.Q4.nFace = 0;
    model.H8.nPoly = 0;
    Surface_Lists_Copy(bdf, n, model);
    Model_T4& c = model.T4;
    if (nt > 0) {
        // Poly holds four entries per tetrahedron and Item_Flag one: nt = 2 copies 8 entries and
        // zeroes 2 flags.
        Surface_Copy_List(bdf.T4.Poly, c.Poly, 4 * nt);
        Surface_Zero_List(c.Item_Flag, nt);
    } else {
        Model_Resize_T4(model, 0);
    }
}

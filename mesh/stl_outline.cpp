/*
 * Makes the edge angle list long enough, then runs the shared surface outline over the model.
 */
#include "mesh/stl_outline.h"

#include "mesh/surface_outline.h"

void STL_Outline(STL_Model& model) {
    if (model.E2.nEdge <= 0) return;
    if (model.E2.Angl.Count() < model.E2.nEdge) model.E2.Angl.Resize(model.E2.nEdge);
    Surface_Outline(model, "STL_Outline ** Warning ** - Open Surface");
}

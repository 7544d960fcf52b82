// The automatic-shape page of the model panel: the automatic-shape dialog re-run on the stored shape
// of the panel's model (a project workpiece or die, items 30 to 41, or a workspace model, items 30
// to 33), which is then rebuilt in place, renamed after its shape, fitted into the view and redrawn.
//
// The view's facing flags, fit-all and repaint go through the model windows' acts
// (PRE_Get_Window_Acts, model/stages/stage_model_lists.h); closing the modeless tool dialogs through a
// service the program installs. Each missing one is skipped, so the page runs headless in the tests.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <functional>

struct Panel_Page_Services {
    std::function<void()> Close_Modeless; // closes the modeless tool dialogs
};
void Panel_Pages_Set_Services(Panel_Page_Services services);

// Loads AutoShape from a model made as an automatic shape (Kind 1 to 3 with a generation mode of 0 to
// 2 and a dimension of 2 or 3): Dimension, Mode, the sweeps and, by the kind, the rectangle (Shape 3
// for an extrusion, 2 when |X1| exceeds 0.0001, else 1), the sphere's radius (Shape 4) or the elliptic
// profile (Shape 5). Any other model loads nothing and answers false.
bool Panel_AutoShape_Load(const Model& m);

// Re-runs the automatic-shape dialog (run_dialog, nonzero for OK) on the model of document doc (a
// body that loads no shape opens it on the record's values, with the body's dimension when the record
// has none) and, on OK, rebuilds the model in place in its own frame, refreshes its facing flags and, for a
// project document, its pre-processing copy, names its tree item or list row after the shape, fits the view
// and redraws. A document that shows no such model, a cancelled dialog or a shape that yields no
// surface (the model then stays as it was) ends the page with nothing further.
void Panel_AutoShape_Edit(std::int32_t doc, const std::function<int()>& run_dialog);

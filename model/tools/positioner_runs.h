// The positioner's run commands on the pre-processing copies of a stage's models (PRE.WPCS,
// PRE.UDIE, PRE.LDIE, PRE.SYMM): Drop moves the selected models along the positioner direction until
// they touch the other models of their stage, Auto places every lower die on (+y) and every upper die
// against (-y) the workpiece, first by bounding boxes and then by a contact search; OK
// (Positioner_Apply) hands the copies to the project, Cancel (Positioner_Revert) takes the project's
// models back over them.
//
// Each pair's travel comes from Positioner_Pair_Drop (model/tools/positioner_pair_drop.h); every mover of
// one group moves by the group's smallest travel. A group moves only when at least one of its pairs
// hit. The movers are those of every positioning tool (PRE_Movers_Rule::Selected,
// model/tools/stage_movers.h): the symmetry planes follow a moved workpiece only when they belong to its
// stage.
//
// A command holds the busy mark for its whole run, so nothing reached from a progress step can
// reset the arrays under it; an internal check that stops a driver (Fatal_Stop_Error) ends the
// command with every model as it was before it and is passed on to the caller.
//
// Windows are reached through sinks that the user interface installs (Positioner_Set_Window_Sinks,
// and the transform tools' Transform_Window_Alive, Transform_Update_Facing); without them nothing is
// drawn and there is no active document window.
#pragma once

#include "base/window_key.h"
#include "mesh/model_record.h"

#include <cstdint>
#include <functional>

inline constexpr const char* POSITIONER_ALL_STAGES_TEXT = "Want to initialize all stages... ?";

struct Positioner_Window_Sinks {
    // The active document window of the frame, 0 when there is none.
    std::function<Window_Key()> Active_Window;
    // Invalidates the whole window without erasing and repaints it at once.
    std::function<void(Window_Key)> Redraw;
    std::function<bool(Window_Key)> Minimized;
    std::function<bool(Window_Key)> Maximized;
    std::function<void(Window_Key)> Restore; // a minimised window back to its normal size
    std::function<void(Window_Key)> Activate;
    // The model information texts of the panel of a project document (id).
    std::function<void(std::int32_t doc)> Model_Panel_Refresh;
};
void Positioner_Set_Window_Sinks(Positioner_Window_Sinks sinks);

// Adds travel x Direction to the model: vertices, profile points (x, y), the reference points and
// the frame origin; the range is recomputed. |travel| below EPS_R8 or a model without vertices:
// nothing.
void Positioner_Translate_Model(Model& model, double travel);

// Drop: the last stage with a selected workpiece or die. The selected workpieces against every other
// model of the stage; then, when the stage holds a selected upper die, the upper dies (all of the
// stage with the upper chain half 1, the selected ones with 0, none otherwise) against the stage's
// workpieces; then the lower dies the same way. Nothing selected: nothing happens.
void Positioner_Drop_Selected();

// Auto on the stage of the active pre-processing window. With two or more stages the user is asked
// POSITIONER_ALL_STAGES_TEXT (Yes all stages, No this stage, Cancel nothing). Direction is the same
// before and after.
void Positioner_Auto();

// Cancel: the project's models back over the pre-processing copies, the facing flags of every
// pre-processing window and the windows redrawn.
void Positioner_Revert();
// OK: the pre-processing copies into the project, the project documents' panels refreshed, the
// positioned stage redrawn.
void Positioner_Apply();
// Redraws the window of the last stage with a selected model and remembers it in Drag_Window;
// without one the active document window.
void Positioner_Redraw_Stage();

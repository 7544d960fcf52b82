// The stage records of the pre-processing module kept in step with the project tree, and the
// pre-processing stage windows that draw them.
//
// Every stage of the project tree has a record in PRE.PROC whose model list names the workpiece,
// upper-die and lower-die models that stand below the stage in the tree. PRE_Extract_List_Update
// rebuilds all lists from scratch after any change of the project's stages or models and fits every
// open stage window. A stage has at most one window, a document record of kind -1 in MDI_Table whose
// Index is the stage number; Open_PRE_Window opens it or brings it forward, and
// MDI_Shift_Stage_Windows keeps the stage records pointing at the right records when documents
// before them are closed.
//
// The windows themselves belong to the user interface, which installs its acts
// (PRE_Set_Window_Acts). Without them nothing here creates, fits or shows a window; the lists and
// records are still kept.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <functional>
#include <string_view>

// What the user interface does to document windows for the stage lists and the display transfers.
// Every act takes a document id (1 to MDI.nMDI) that holds a live window; a missing act does nothing.
struct PRE_Window_Acts {
    // Creates the window of record `doc` with the UTF-8 title (looking along -Z at the X-Y plane and
    // fitted to its models once laid out). False when no window could be made; the caller removes
    // the record then.
    std::function<bool(std::int32_t doc, std::string_view title)> Create;
    // Restores a minimised window; otherwise repaints it when it is the active document (with
    // `repaint_active`) or else activates it.
    std::function<void(std::int32_t doc, bool repaint_active)> Show;
    // Fits the view to everything it draws.
    std::function<void(std::int32_t doc)> Fit;
    // Sets the facing flags of one model for the view of the document.
    std::function<void(std::int32_t doc, Model& body)> Facing;
    // Repaints the window without erasing it first.
    std::function<void(std::int32_t doc)> Repaint;
};
void PRE_Set_Window_Acts(PRE_Window_Acts acts);
const PRE_Window_Acts& PRE_Get_Window_Acts();

// Rebuilds every stage record from the project tree: one record per stage item among the root's
// children (more when the walk meets deeper stage items), each list emptied and refilled in tree
// order with the stage's models (kind, project index, display word, label word, colour, bounding
// box; not highlighted); each record then names the window that shows its stage (the first
// pre-processing document with its stage number, none when there is no such document), and every
// stage window is fitted. Logged as "Menu_Popup_PRE_Extract_Caret"
// with the stages counted and "Menu_Popup_PRE_Extract_Child" with the records made.
void PRE_Extract_List_Update();

// The depth-first walk of PRE_Extract_List_Update below tree entry `entry`: children in the order
// the project pane shows them. A stage item starts the next stage record (stage := stage + 1,
// entry := 0); a model item (kinds 30 to 41) appends an entry to the current stage's list.
void PRE_Extract_Walk(std::int32_t entry, std::int32_t& stage, std::int32_t& model);

// Fits the window of stage `stage` (the first pre-processing document with that stage number) to
// its models; nothing when the stage has no window.
void MDI_Refresh_Document(std::int32_t stage);

// Documents first to last are about to leave MDI_Table: a stage record that names one of them loses
// its window (document and window 0); one that names a later document follows it down by the
// number removed. Called before the records are removed.
void MDI_Shift_Stage_Windows(std::int32_t first, std::int32_t last);

// Brings forward the first stage window whose list holds the model of tree kind `kind` and number
// `ordinal`: the model's facing flags are refreshed for it (kinds 30 to 41), the view fitted and the
// window shown. Nothing when no open stage window lists the model.
void PRE_Show_Item_Window(std::int32_t kind, std::int32_t ordinal);

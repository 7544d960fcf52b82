// The frame's side of the pre-processing stage windows: the acts through which the stage lists and
// the display transfers (model/stage_model_lists.h, model/display_transfer.h) create, fit, show and
// repaint the stage windows and refresh the facing flags of the models they draw.
#pragma once

#include <cstdint>

// Installs the acts. Running it again changes nothing.
void Stage_Windows_Install();

// Restores a minimised document window; otherwise repaints it when it is the active one (with
// `repaint_active`) or else makes it the active one. Nothing for a document without a window.
void Stage_Window_Show(std::int32_t doc, bool repaint_active);

// The frame's side of the pre-processing stage windows: what the stage lists and the display
// transfers (model/stages/stage_model_lists.h, model/stages/display_transfer.h) ask of them through the acts
// the program's wiring installs: create, fit, show and repaint them.
#pragma once

#include <cstdint>
#include <string_view>

// Opens the stage's document window titled `title`, looking along -Z at the X-Y plane and fitted to
// its models; false when the window could not be made.
bool Stage_Window_Create(std::int32_t doc, std::string_view title);
// Fits the document's view to its models and repaints it; nothing without a window.
void Stage_Window_Fit(std::int32_t doc);

// Restores a minimised document window; otherwise repaints it when it is the active one (with
// `repaint_active`) or else makes it the active one. Nothing for a document without a window.
void Stage_Window_Show(std::int32_t doc, bool repaint_active);

// Bringing the pre-processing window of a stage forward after a tree command changed that stage:
// fitted to its models, then restored when minimised, repainted when it already is the active window,
// else activated. The window is the user interface's, reached through its acts
// (PRE_Set_Window_Acts, model/stages/stage_model_lists.h).
#pragma once

#include <cstdint>
#include <functional>

// Nothing happens for stage 0, a stage beyond the stage records or one whose window was closed.
void MDI_Show_Document(std::int32_t stage);
// Told of every MDI_Show_Document with its stage, before the window is shown.
void MDI_Set_Show_Document_Sink(std::function<void(std::int32_t stage)> sink);

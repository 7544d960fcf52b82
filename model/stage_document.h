// Bringing the pre-processing window of a stage forward after a tree command changed that stage:
// restored when minimised, redrawn when it already is the active window, else activated. The window
// is the user interface's; it registers the sink.
#pragma once

#include <cstdint>
#include <functional>

// Nothing happens when the stage has no window or no sink is registered.
void MDI_Show_Document(std::int32_t stage);
void MDI_Set_Show_Document_Sink(std::function<void(std::int32_t stage)> sink);

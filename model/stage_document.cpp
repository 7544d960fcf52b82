/*
 * Passes a stage number to the one registered callback; registering again replaces it.
 */
#include "model/stage_document.h"

#include <utility>

namespace {

// Built on first use, so the sink can be registered even during static initialisation.
std::function<void(std::int32_t)>& Show_Sink() {
    static std::function<void(std::int32_t)> sink;
    return sink;
}

} // namespace

void MDI_Show_Document(std::int32_t stage) {
    if (Show_Sink()) Show_Sink()(stage);
}
void MDI_Set_Show_Document_Sink(std::function<void(std::int32_t)> sink) { Show_Sink() = std::move(sink); }

#include "platform/fatal.h"

#include "platform/log.h"

void Fatal_Stop(const std::string& text) {
    Log_Write(" " + text);
    throw Fatal_Stop_Error(text);
}

/*
 * Raises fatal stops and turns the exceptions that end an operation into one error type for
 * display. Each failure is logged once: Fatal_Stop logs before it throws, and Run_Operation logs
 * the other kinds itself.
 */
#include "platform/fatal.h"

#include "platform/log.h"

#include <new>

void Fatal_Stop(const std::string& text) {
    Log_Write(" " + text);
    throw Fatal_Stop_Error(text);
}

namespace {

std::string Operation_Stop_Text_Memory() { return "severe : Not enough memory to complete the operation."; }

std::string Operation_Stop_Text(const std::exception& error) {
    return std::string("severe : The operation stopped : ") + error.what();
}

} // namespace

bool Run_Operation(const std::function<void(const Fatal_Stop_Error&)>& show,
                   const std::function<void()>& operation) {
    // The handlers go from special to general: Fatal_Stop_Error and bad_alloc both derive from
    // std::exception, and the last handler would otherwise take them, logging a fatal stop twice.
    // An exception thrown by `show` is not caught here.
    try {
        operation();
        return true;
    } catch (const Fatal_Stop_Error& e) {
        show(e); // logged where it was raised
    } catch (const std::bad_alloc&) {
        const std::string text = Operation_Stop_Text_Memory();
        Log_Write(" " + text);
        show(Fatal_Stop_Error(text));
    } catch (const std::exception& e) {
        const std::string text = Operation_Stop_Text(e);
        Log_Write(" " + text);
        show(Fatal_Stop_Error(text));
    }
    return false;
}

#include "base/natural_order.h"

#include "base/text_helpers.h"

// One comparison serves the library lists and the workspace list alike.
void Compare_Names_Natural(std::span<const char> a, std::span<const char> b, int& result) {
    Str_Compare_Natural(a, b, result);
}

/*
 * Turns a processor count into a short ladder of powers of two and moves stored, stepped or typed
 * counts onto it. Core_Steps_Lowest and Core_Steps_Largest set the ends, Core_Steps_Offered lists
 * the rungs, and Core_Steps_Value does the rounding that stepping and finished text both go
 * through. Nothing is kept between calls, so a caller passes the same processor count to each of
 * them to get matching answers.
 */
#include "model/process/core_steps.h"

#include "base/vector.h"
#include "platform/number_text.h"
#include "platform/system_info.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Digits, with blanks around them; a text of blanks only is not one.
bool Is_Whole_Number_Text(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t last = text.find_last_not_of(' ');
    for (std::size_t i = first; i <= last; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

} // namespace

int Core_Steps_Processors(const Process& record) {
    if (record.Control.Processors >= 1) return record.Control.Processors;
    // The cap keeps an unsigned count above the int range from turning negative in the cast.
    return static_cast<int>(std::min<std::uint32_t>(OS_Processor_Count(), 0x7FFFFFFF));
}

int Core_Steps_Largest(int processors) {
    // Comparing with half the count, not doubling first, cannot overflow near the top of int. For
    // 6 processors the half is 3, so 1 becomes 2, then 4, and stops; zero or a negative count
    // leaves 1.
    int largest = 1;
    while (largest <= processors / 2) largest *= 2;
    return largest;
}

int Core_Steps_Lowest(int processors) { return processors >= 2 ? 2 : 1; }

std::vector<int> Core_Steps_Offered(int processors) {
    std::vector<int> offered;
    for (int n = Core_Steps_Lowest(processors);; n *= 2) {
        // Storing before the test means the list is never empty, which the clamp in
        // Core_Steps_Step needs.
        offered.push_back(n);
        if (n > processors / 2) break;
    }
    return offered;
}

int Core_Steps_Value(long long cores, int processors) {
    const int largest = Core_Steps_Largest(processors);
    const int lowest = Core_Steps_Lowest(processors);
    if (cores <= lowest) return lowest;
    if (cores >= largest) return largest;
    // The nearest power of two on the logarithmic scale.
    const double position = std::floor(Log2_R8(static_cast<double>(cores)) + 0.5);
    // The clamp keeps the shift within what an int can hold. With 16 processors, 11 has a
    // logarithm near 3.46 and gives 8, while 12 has one near 3.58 and gives 16.
    const long long value = 1LL << static_cast<int>(std::clamp(position, 0.0, 30.0));
    return static_cast<int>(std::min<long long>(value, largest));
}

int Core_Steps_Step(int value, int steps, int processors) {
    const std::vector<int> offered = Core_Steps_Offered(processors);
    // The search always finds its value, since Core_Steps_Value returns only members of this list.
    const int here = static_cast<int>(
        std::find(offered.begin(), offered.end(), Core_Steps_Value(value, processors)) - offered.begin());
    // The sum is taken in 64 bits so that an extreme step count cannot overflow before it is
    // clamped.
    const long long to = std::clamp<long long>(static_cast<long long>(here) + steps, 0,
                                               static_cast<long long>(offered.size()) - 1);
    return offered[static_cast<std::size_t>(to)];
}

Core_Text_State Core_Steps_Text_State(std::string_view text, int processors) {
    // Blanks must be tested first: Is_Whole_Number_Text rejects them too, and an emptied field
    // would then count as Invalid.
    if (text.find_first_not_of(' ') == std::string_view::npos) return Core_Text_State::Intermediate;
    if (!Is_Whole_Number_Text(text)) return Core_Text_State::Invalid;
    const std::optional<long long> n = Parse_Integer(text);
    if (!n) return Core_Text_State::Intermediate; // too many digits: it moves to the largest
    const std::vector<int> offered = Core_Steps_Offered(processors);
    return std::find(offered.begin(), offered.end(), *n) != offered.end() ? Core_Text_State::Acceptable
                                                                          : Core_Text_State::Intermediate;
}

int Core_Steps_From_Text(std::string_view text, int current, int processors) {
    if (!Is_Whole_Number_Text(text)) return Core_Steps_Value(current, processors);
    const std::optional<long long> n = Parse_Integer(text);
    // A run of digits too long for any integer is far above every processor count.
    return Core_Steps_Value(n ? *n : static_cast<long long>(INT32_MAX), processors);
}

/*
 * Keeps screen and window sizes in one process-wide table, read and written by metric number.
 */
#include "platform/system_metrics.h"

#include <array>

namespace {

constexpr int METRIC_COUNT = 64;

// Values of a 1920 x 1080 desktop at 96 dots per inch with a 40-pixel task bar.
constexpr std::array<int, METRIC_COUNT> Default_Metrics() {
    std::array<int, METRIC_COUNT> m{};
    m[SM_CXSCREEN] = 1920;
    m[SM_CYSCREEN] = 1080;
    m[SM_CYCAPTION] = 23;
    m[SM_CXBORDER] = 1;
    m[SM_CYBORDER] = 1;
    m[SM_CYMENU] = 20;
    m[SM_CXFULLSCREEN] = 1920;
    m[SM_CYFULLSCREEN] = 1017;
    m[SM_CYMENUSIZE] = 19;
    m[SM_CXMAXIMIZED] = 1936;
    m[SM_CYMAXIMIZED] = 1056;
    return m;
}

std::array<int, METRIC_COUNT> metrics = Default_Metrics();

// A metric is kept when its default is not 0, so a new one needs an entry in Default_Metrics.
// Testing the defaults, not the current values, lets a metric set to 0 be changed again.
bool Kept(int index) { return index >= 0 && index < METRIC_COUNT && Default_Metrics()[index] != 0; }

} // namespace

int Get_System_Metric(int index) { return Kept(index) ? metrics[index] : 0; }

void Set_System_Metric(int index, int value) {
    if (Kept(index)) metrics[index] = value;
}

void Reset_System_Metrics() { metrics = Default_Metrics(); }

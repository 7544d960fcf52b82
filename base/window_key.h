// A window as the core knows it: an opaque key that the user interface maps to its widget. The core
// never looks inside it; 0 means no window.
#pragma once

#include <cstdint>

using Window_Key = std::intptr_t;

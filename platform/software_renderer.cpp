/*
 * Chooses the software renderer's thread count from the number of processors and puts it in the
 * environment before drawing starts.
 */
#include "platform/software_renderer.h"

#include "platform/memory_status.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

// Adding 1 rounds the half up: 8 processors give 4 threads, 5 give 3.
int Software_Renderer_Threads_For(int processors) { return std::max(1, (processors + 1) / 2); }

int Set_Software_Renderer_Threads() {
    const char* chosen = std::getenv("LP_NUM_THREADS");
    // An empty value counts as unset, so setenv below has to be told to overwrite.
    if (chosen != nullptr && *chosen != '\0') return 0;
    // An unknown count (0) leaves the renderer's own choice: one thread would starve it.
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    if (processors <= 0) return 0;
    const int threads = Software_Renderer_Threads_For(processors);
    return setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1) == 0 ? threads : 0;
}

void Prepare_Drawing_Process() {
    Keep_Frame_Blocks_In_Heap();
    Set_Software_Renderer_Threads();
}

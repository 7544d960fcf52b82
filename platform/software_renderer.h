// How many threads Mesa's software renderer (llvmpipe) rasterises on, for a program that feeds it from
// one thread while helper threads write the vertex arrays it is about to take. The renderer's own
// default is one thread a processor: those threads, the feeding thread and the helpers then outnumber
// the cores, and each frame in which a renderer thread has to wait for a core takes half as long again
// (frames of a body of 10^6 triangles 36 to 44 ms or 58 to 70 ms, from one frame to the next). About
// half the processors keeps every frame fast. Other renderers ignore the setting.
#pragma once

// The renderer threads for a machine of `processors` processors: half of them rounded up, at least one.
int Software_Renderer_Threads_For(int processors);

// Sets the renderer's thread count (the environment variable LP_NUM_THREADS, which it reads when the
// first OpenGL context is made) unless the user has set it: call once at start, before any window
// draws. Returns the number set, 0 when the user's own choice is kept, the processors are not known
// or it could not be set.
int Set_Software_Renderer_Threads();

// What a process that draws sets at start, before any window draws: the frame blocks kept in the heap
// (Keep_Frame_Blocks_In_Heap) and the renderer's thread count. The program and the benches that draw
// as it does call this one routine.
void Prepare_Drawing_Process();

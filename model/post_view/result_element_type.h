// The element type of one step of a result file, asked without reading the step's mesh: 1 for
// hexahedra (3-D) or quadrilaterals (2-D), 2 for tetrahedra (3-D), 0 for any other type or when the
// file or the step cannot be read. The project-tree commands compare these codes to decide what a
// result can be used for.
//
// The result readers answer through hooks they install; until one is installed every answer is 0
// (the file cannot be read here) and the question is logged with the routine's name and the path.
// The answers of an installed reader are kept per file, its size and its last-write time, so that a
// popup that asks about the same steps each time it opens reads each step header once; a file that
// was written again (or is missing) is asked again. Installing a reader forgets every kept answer.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// step: 1 for the first step of the file. code: the answer.
void Check_QUELM3D_Q3DSRF_NELTYPE(std::string_view path, std::int32_t step, std::int32_t& code);
void Check_QUELM2D_Q2DSRF_NELTYPE(std::string_view path, std::int32_t step, std::int32_t& code);

using Result_Element_Type_Hook = std::function<std::int32_t(std::string_view path, std::int32_t step)>;
// nullptr goes back to the default answer.
void Set_Q3DSRF_Element_Type_Hook(Result_Element_Type_Hook hook);
void Set_Q2DSRF_Element_Type_Hook(Result_Element_Type_Hook hook);

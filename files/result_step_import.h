// The reader of one step of a result file for the model import into the workspace. It lets the user
// choose a step of the file (2-D when `dimension` is 2, else 3-D), leaves the workpiece, upper-die and
// lower-die bodies of that step in the result-import buffer SRF and reports an unreadable file itself;
// false when no step was read. The result readers install it; until one is installed the import tells
// the user that reading result files is not available.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

using Result_Step_Reader = std::function<bool(std::string_view path, std::int32_t dimension)>;
void WSP_Set_Result_Step_Reader(Result_Step_Reader reader);
// The notice that no reader of this kind of result file is built (2 the 2-D results), with the path.
void Result_Step_Not_Available(std::string_view path, std::int32_t dimension);

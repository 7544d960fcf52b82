// Models of one dimension only: 2-D bodies (DXF profiles, 2-D results) and 3-D bodies (STL, Bulk
// Data, 3-D results) never share the workspace or a project's stages, where they could only be mixed
// up. The dimension of the workspace is that of the models it holds, else that of the analysis kind
// once one is chosen; the dimension of the stages is that of the project's analysis kind. A model of
// the other dimension is refused, and the user is told which and why.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// 2 or 3: the dimension of the first workspace model that has one; without such a model 2 for a 2-D
// analysis kind of the workspace's information (Type 2 or -2), 3 for any other chosen kind, and 0
// (any) while no kind is chosen.
std::int32_t WSP_Model_Dimension();
// True when a workspace model has that dimension.
bool WSP_Holds_Dimension(std::int32_t dimension);

// 2 for a 2-D project, 3 for any other chosen analysis kind, 0 while none is chosen.
std::int32_t PRJ_Stage_Dimension();

// Whether a model of `model` dimension may join a place of `place` dimension: always when either
// is unknown (not 2 or 3).
bool Model_Dimension_Fits(std::int32_t model, std::int32_t place);

// Tells the user that the named models (of the other dimension than `place`) are not added to the
// workspace (`stage` false) or to a stage (`stage` true), in the user's language.
void Tell_Dimension_Refused(std::int32_t place, const std::vector<std::string>& names, bool stage);

// The text of that message in a user-interface language (Language_Index values).
std::string Dimension_Refused_Text(std::int32_t place, const std::vector<std::string>& names, bool stage,
                                   std::int32_t language);

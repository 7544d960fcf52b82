// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_keep.h"

void PST_Keep_Group_Counts(std::int32_t wpcs, std::int32_t dies, std::int32_t symmetry) {}
void PST_Mark_WPCS_Symmetry_Faces() {}
void PST_Mark_Die_Symmetry_Faces() {}

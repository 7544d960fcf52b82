// Least forms until the readers are built.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "post/q3dsrf_bodies.h"

void Q3DSRF_Read_Header_Coordinates(Q3DSRF_Unit& unit) {}
void PST_Build_WPCS_Body(const std::vector<double>& xyz, const std::vector<std::int32_t>& cells,
                         const std::vector<std::int32_t>& node_flags,
                         const std::vector<std::int32_t>& node_codes, std::int32_t n, std::int32_t e,
                         std::int32_t element_type, Q3DSRF_Unit& unit) {}
void Q3DSRF_Read_Displacement(Q3DSRF_Unit& unit, std::int32_t a, std::int32_t r) {}

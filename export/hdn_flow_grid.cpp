#include "export/hdn_flow_grid.h"

void HDN_Shade_Model_Render_GRID_LINE(HDN_Module&, std::int32_t, const Model&, const PST_Flow_2D&, std::int32_t,
                                      std::int32_t) {}
void HDN_Shade_Model_Render_GRID_LINE_TRIM(HDN_Module&, std::int32_t, const Model&, const PST_Flow_2D&,
                                           std::int32_t, std::int32_t) {}
void HDN_Shade_Model_Render_GRID_SURFACE(HDN_Module&, std::int32_t, const Model&, const PST_Flow_2D&,
                                         std::int32_t, std::int32_t) {}
void HDN_Shade_Model_Render_GRID_SURFACE_TRIM(HDN_Module&, std::int32_t, const Model&, const PST_Flow_2D&,
                                              std::int32_t, std::int32_t) {}
void HDN_Shade_Model_Render_GRID_MARKER(HDN_Module&, std::int32_t, const Model&, const PST_Flow_2D&,
                                        std::int32_t, std::int32_t) {}

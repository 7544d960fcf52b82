#include "export/hdn_overlays.h"

void HDN_PST_Vectors(HDN_Module&, std::int32_t) {}
void HDN_PST_Contour_Lines(HDN_Module&, std::int32_t) {}
void HDN_PST_ISO_Surfaces(HDN_Module&, std::int32_t) {}
void HDN_PST_Flow_Lines(HDN_Module&, std::int32_t) {}
void HDN_PST_Flow_Surfaces(HDN_Module&, std::int32_t) {}
void HDN_PST_Flow_Lines_2D(HDN_Module&, std::int32_t) {}
void HDN_PST_Flow_Surfaces_2D(HDN_Module&, std::int32_t) {}

void HDN_Add_ISO_Lines(HDN_Module&, std::int32_t, const Model&, const ISO_Record&, std::int32_t, std::int32_t) {}
void HDN_Add_ISO_Triangles(HDN_Module&, std::int32_t, const Model&, const ISO_Record&, std::int32_t,
                           std::int32_t) {}

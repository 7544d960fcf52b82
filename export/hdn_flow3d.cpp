#include "export/hdn_flow3d.h"

void HDN_Add_Flow_Lines(HDN_Module&, std::int32_t, const Model&, const ISO_Record&, std::int32_t, std::int32_t) {}

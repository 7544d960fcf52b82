#include "export/hdn_model_collect.h"

void HDN_Add_Model_Faces(HDN_Module&, std::int32_t, const Model&, const std::uint8_t*, std::string_view) {}
void HDN_Add_Model_Edges(HDN_Module&, std::int32_t, const Model&, const std::uint8_t*, std::string_view) {}
void HDN_Add_Model_Face_Edges(HDN_Module&, std::int32_t, const Model&, const std::uint8_t*, std::string_view) {}
void HDN_Add_Model_Edges_Colored(HDN_Module&, std::int32_t, const Model&, const std::uint8_t*) {}
void HDN_Add_PST_Edges_Colored(HDN_Module&, std::int32_t, const Model&, const std::uint8_t*, std::string_view) {}
void HDN_Box_Extend(const double*, double*) {}

void HDN_Cut_Accept(std::int32_t /*window*/, const Model& /*item*/, int& flag) { flag = 1; }

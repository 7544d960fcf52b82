/*
 * Pairs the DXF window's English texts with their translations; the lookup receives this table
 * along with the caller's English and Korean wording.
 */
#include "model/dxf/dxf_texts.h"

namespace {

// Rows hold no Korean. Each translation must keep the %1 placeholder.
const Text_Translation DXF_TEXT_ROWS[] = {
    {"Are you sure you want to delete 'ID = %1' ?", "确定要删除 'ID = %1' 吗 ?", "確定要刪除 'ID = %1' 嗎 ?",
     "'ID = %1' を削除してもよろしいですか ?"},
    {"Boundary loop is not valid...\r\nIt may be twisted or has too sharp (small) edges...",
     "边界环无效...\r\n可能有扭曲或过于尖锐(过小)的边...",
     "邊界環無效...\r\n可能有扭曲或過於尖銳(過小)的邊...",
     "境界ループが無効です...\r\nねじれているか、鋭すぎる(小さすぎる)エッジがあります..."},
};

} // namespace

const Text_Translation_Table DXF_TEXTS = Translation_Table(DXF_TEXT_ROWS);

const char* Dxf_Text(const char* english, const char* korean, std::int32_t language) {
    return Translated_Text({DXF_TEXTS}, english, korean, language);
}

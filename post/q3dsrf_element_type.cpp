#include "post/q3dsrf_element_type.h"

#include "platform/log.h"
#include "post/q3dsrf_file.h"

#include <memory>
#include <string>

namespace {

// The element block: 12 words at the record of record-table word 501, the element type in word 5.
constexpr int Q3DSRF_ELEMENT_BLOCK_WORD = 501;
constexpr std::int32_t Q3DSRF_ELEMENT_BLOCK_WORDS = 12;

std::int32_t Q3DSRF_Element_Type_Failed(Q3DSRF_Unit& unit, std::string_view path) {
    Q3DSRF_Close(unit);
    Log_Write("Check_QUELM3D_Q3DSRF_NELTYPE " + std::string(path));
    return 0;
}

} // namespace

std::int32_t Q3DSRF_Step_Element_Type(std::string_view path, std::int32_t step) {
    const auto unit = std::make_unique<Q3DSRF_Unit>();
    // The tree asks several steps in a row: a directory too long for the lists was reported when the
    // result was read, not on every question.
    unit->Quiet = true;
    int error = 0;
    if (Q3DSRF_Open(path, *unit, error) != 1) return Q3DSRF_Element_Type_Failed(*unit, path);
    std::int32_t status = 0;
    Q3DSRF_Check_Capacity(*unit, status);
    if (status < 0) return Q3DSRF_Element_Type_Failed(*unit, path);
    const Q3DSRF_Directory& dir = unit->Dir;
    if (dir.nEntry < 2) {
        Q3DSRF_Close(*unit);
        return 0;
    }
    if (step < 1 || step >= dir.nEntry) return Q3DSRF_Element_Type_Failed(*unit, path);
    std::int32_t record = dir.Table[step + 1], io = 0;
    std::int32_t* table = unit->Head.Table + 1;
    if (record < 1 || !Q3DSRF_Run_Fits(*unit, record, Q3DSRF_TABLE_WORDS))
        return Q3DSRF_Element_Type_Failed(*unit, path);
    Q3DSRF_Record_IO(*unit, record, table, Q3DSRF_TABLE_WORDS, 2, io);
    if (io != 1) return Q3DSRF_Element_Type_Failed(*unit, path);
    std::int32_t block[Q3DSRF_ELEMENT_BLOCK_WORDS] = {};
    record = unit->Head.Table[Q3DSRF_ELEMENT_BLOCK_WORD];
    if (record < 1 || !Q3DSRF_Run_Fits(*unit, record, Q3DSRF_ELEMENT_BLOCK_WORDS))
        return Q3DSRF_Element_Type_Failed(*unit, path);
    Q3DSRF_Record_IO(*unit, record, block, Q3DSRF_ELEMENT_BLOCK_WORDS, 2, io);
    if (io != 1) return Q3DSRF_Element_Type_Failed(*unit, path);
    Q3DSRF_Close(*unit);
    const std::int32_t type = block[4];
    return type == 1 || type == 2 ? type : 0;
}

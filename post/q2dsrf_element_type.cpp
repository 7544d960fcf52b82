#include "post/q2dsrf_element_type.h"

#include "platform/log.h"
#include "post/q2dsrf_records.h"

#include <memory>
#include <string>

namespace {

// The mesh block: 12 words at the record of record-table word 501, the element type in word 5.
constexpr int Q2DSRF_MESH_BLOCK_WORD = 501;
constexpr std::int32_t Q2DSRF_MESH_BLOCK_WORDS = 12;

std::int32_t Q2DSRF_Element_Type_Failed(Q2DSRF_Unit& unit, std::string_view path) {
    Q2DSRF_Close(unit);
    Log_Write("Check_QUELM2D_Q2DSRF_NELTYPE " + std::string(path));
    return 0;
}

} // namespace

std::int32_t Q2DSRF_Step_Element_Type(std::string_view path, std::int32_t step) {
    const auto unit = std::make_unique<Q2DSRF_Unit>();
    // The tree asks two steps in a row: a directory too long for the lists was reported when the
    // result was read, not on every question.
    unit->Quiet = true;
    int error = 0;
    if (Q2DSRF_Open(path, *unit, error) != 1) return Q2DSRF_Element_Type_Failed(*unit, path);
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(*unit, status);
    if (status < 0) return Q2DSRF_Element_Type_Failed(*unit, path);
    const Q2DSRF_Step_Store& steps = unit->Steps;
    if (steps.nEntry < 2) {
        Q2DSRF_Close(*unit);
        return 0;
    }
    if (step < 1 || step >= steps.nEntry) return Q2DSRF_Element_Type_Failed(*unit, path);
    // The step's record table, into this state's own table.
    std::int32_t record = steps.Table[static_cast<std::size_t>(step)], io = 0;
    if (record < 1 || !Q2DSRF_Run_Fits(*unit, record, Q2DSRF_TABLE_WORDS))
        return Q2DSRF_Element_Type_Failed(*unit, path);
    Q2DSRF_Record_IO(*unit, record, unit->Head.Table + 1, Q2DSRF_TABLE_WORDS, 2, io);
    if (io != 1) return Q2DSRF_Element_Type_Failed(*unit, path);
    std::int32_t block[Q2DSRF_MESH_BLOCK_WORDS] = {};
    record = unit->Head.Table[Q2DSRF_MESH_BLOCK_WORD];
    if (record < 1 || !Q2DSRF_Run_Fits(*unit, record, Q2DSRF_MESH_BLOCK_WORDS))
        return Q2DSRF_Element_Type_Failed(*unit, path);
    Q2DSRF_Record_IO(*unit, record, block, Q2DSRF_MESH_BLOCK_WORDS, 2, io);
    if (io != 1) return Q2DSRF_Element_Type_Failed(*unit, path);
    Q2DSRF_Close(*unit);
    return block[4] == 1 ? 1 : 0;
}

/*
 * Loads the workpiece mesh of one step of a 2-D result into an analysis run. Data passes from the
 * opened file through the capacity check, the step directory and the element block into two flat
 * arrays, coordinates and corners, which are checked value by value before a local Model is built
 * from them. The run is filled from that Model last. Every failure fills the run from an empty
 * Model, shows a box and returns false.
 */
#include "jobs/springback_workpiece.h"

#include "base/io_status.h"
#include "base/message_box.h"
#include "jobs/die_mesh_texts.h"
#include "mesh/e2d_springback_record.h"
#include "mesh/model_init.h"
#include "mesh/model_record.h"
#include "platform/hooks.h"
#include "platform/log.h"
#include "post/q2dsrf_models.h"
#include "post/q2dsrf_records.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Filling from an empty Model first keeps a mesh of an earlier call from surviving the refusal.
// The constant false lets callers return this call directly.
bool Springback_Refuse(E2D_Run& run, const std::string& text) {
    E2D_Springback_Fill_Record(run, Model());
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR);
    Show_Message_Box_UTF8(MsgBox);
    return false;
}

} // namespace

bool E2D_Springback_Read_Workpiece(E2D_Run& run, std::string_view path, std::int32_t step) {
    Q2DSRF_Unit unit;
    int error = 0;
    const int opened = Q2DSRF_Open(path, unit, error);
    if (opened == 0)
        return Springback_Refuse(run, Die_Mesh_Text(DIE_MESH_TEXT_SPRINGBACK_NO_RESULT, {std::string(path)}));
    // A negative result is an I/O error with its number in error, so it gets the file error box
    // instead of the springback text.
    if (opened < 0) {
        E2D_Springback_Fill_Record(run, Model());
        Show_IOSTAT_File_Error(unit.Path, error, IO_Operation::Open, IO_Purpose::Read);
        return false;
    }
    unit.Quiet = true; // the refusal below says what is wrong, once
    std::int32_t status = 0;
    Q2DSRF_Check_Capacity(unit, status);
    std::int32_t answer = 0;
    // The directory is read only after the capacity check left status at 0; otherwise answer stays
    // 0 and the test below refuses the step.
    if (status == 0) Q2DSRF_Read_Step_Directory(unit, step, answer);
    if (status != 0 || answer != 1)
        return Springback_Refuse(
            run, Die_Mesh_Text(DIE_MESH_TEXT_SPRINGBACK_UNREADABLE, {Q2DSRF_Illegal_Message(unit)}));

    const std::int32_t n = unit.Head.NUMNP, e = unit.Head.NUMEL;
    const auto no_mesh = [&] {
        return Springback_Refuse(run, Die_Mesh_Text(DIE_MESH_TEXT_SPRINGBACK_NO_WORKPIECE,
                                                    {std::to_string(step), std::string(path)}));
    };
    if (n <= 0 || e <= 0) return no_mesh();
    std::vector<std::int32_t> block;
    // The size test must come before block[4], the fifth of the 12 words asked for.
    if (Q2DSRF_Read_Words_At(unit, 501, 12, block) != Result_Section::Read || block.size() < 5 ||
        block[4] != 1)
        return no_mesh(); // not a mesh of quadrilaterals
    std::vector<double> xy;
    std::vector<std::int32_t> quads;
    const auto unreadable = [&](const std::string& why) {
        // A fault already recorded in the unit is kept; why only fills an empty one.
        if (unit.Fault.empty()) unit.Fault = why;
        return Springback_Refuse(
            run, Die_Mesh_Text(DIE_MESH_TEXT_SPRINGBACK_UNREADABLE, {Q2DSRF_Illegal_Message(unit)}));
    };
    // The count is widened before it is doubled, so a large n cannot overflow 32 bits here.
    if (Q2DSRF_Read_Reals(unit, Q2DSRF_Family::N, 1, 2 * std::int64_t{n}, "N(2) - N(1) < NUMNP * 2", xy) !=
        Result_Section::Read)
        return unreadable("N(2) - N(1) < NUMNP * 2");
    if (Q2DSRF_Read_Words_At(unit, 503, 4 * std::int64_t{e}, quads) != Result_Section::Read)
        return unreadable("element corners: fewer than NUMEL * 4 at table word 503");
    // Coordinates alternate x, y, so i / 2 + 1 is the 1-based node number: i = 5 is the y of node
    // 3.
    for (std::int32_t i = 0; i < 2 * n; ++i)
        if (!std::isfinite(xy[static_cast<std::size_t>(i)]))
            return unreadable(Die_Mesh_Text(DIE_MESH_TEXT_SPRINGBACK_NODE,
                                            {std::to_string(step), std::to_string(i / 2 + 1)}));
    // Corners are 1-based node numbers, so 0 and n + 1 are both refused before the model is built.
    // k / 4 + 1 names the element: k = 9 gives element 3.
    for (std::int32_t k = 0; k < 4 * e; ++k) {
        const std::int32_t v = quads[static_cast<std::size_t>(k)];
        if (v < 1 || v > n)
            return unreadable(Die_Mesh_Text(
                DIE_MESH_TEXT_SPRINGBACK_ELEMENT,
                {std::to_string(step), std::to_string(k / 4 + 1), std::to_string(v), std::to_string(n)}));
    }
    Model body;
    Model_Init(body);
    Q2DSRF_Build_Quad_Model(xy.data(), quads.data(), n, e, 1, body);
    // The filled counts must equal those of the file; a run that lost nodes or elements on the way
    // is refused and emptied again.
    if (!E2D_Springback_Fill_Record(run, body) || run.Node_Count != n || run.Quad_Count != e)
        return no_mesh();
    Log_Write("E2D_Springback_Read_Workpiece: step " + std::to_string(step) + ", nodes " + std::to_string(n) +
              ", elements " + std::to_string(e));
    return true;
}

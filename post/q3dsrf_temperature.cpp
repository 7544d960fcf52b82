// Temperatures of the workpiece (its nodes, or the Mother Ring nodes) and of the die bodies built
// from the die temperature meshes of the step.
#include "post/q3dsrf_scalars.h"

#include "base/vector.h"
#include "model/records/post_record.h"
#include "platform/log.h"
#include "post/q3dsrf_tensors.h"
#include "post/q3dsrf_values.h"

#include <algorithm>
#include <string>

namespace {

// Die temperature meshes whose temperature block has a record-table word of its own: from mesh 9 on
// the word 706 + 5j is the tetrahedron word of mesh j - 8.
constexpr std::int32_t Q3DSRF_TEMPERATURE_MESH_WORDS = 8;

// Step kinds (high half of the step's kind word).
constexpr std::int16_t Q3DSRF_TEMPERATURE_DWELLING = 1;

void Q3DSRF_Temperature_Die_Clear(Model& body) {
    body.R1.nVal = 0;
    body.R2.nVal = 0;
    body.Value_Min = body.Value_Max = 0;
    body.Range_Min = body.Range_Max = 0;
}

// Die mesh j's temperatures into the die body made from that mesh (value i to node i).
void Q3DSRF_Temperature_Die_Body(Q3DSRF_Unit& unit, Model& body, std::int32_t j, std::int32_t copies) {
    const std::int32_t n = unit.Head.Die_Table[1 + j];
    body.R2.nVal = 0;
    if (n <= 0) return; // cleared already
    const std::int32_t nodes = body.V3.kXYZ > 0 ? body.V3.kXYZ : body.V3.nXYZ;
    if (j > Q3DSRF_TEMPERATURE_MESH_WORDS || n != nodes) {
        Log_Write("Q3DSRF: die temperature mesh " + std::to_string(j) + " of " + std::to_string(n) +
                  " nodes not read (die body of " + std::to_string(nodes) + " nodes)");
        return;
    }
    if (!Q3DSRF_Reserve_Values(body, n, copies)) return;
    if (Q3DSRF_Read_Reals_At(unit, 706 + 5 * j, n, unit.Reals) != Q3DSRF_Section::Read) return;
    body.R1.nVal = n;
    Q3DSRF_Field_Take(body, unit.Reals.data(), n, 1, 1, false, HUGE_R8);
}

} // namespace

void Q3DSRF_Read_WPCS_Temperature(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    const bool ring = Q3DSRF_Ring_On();
    const std::int32_t n = Q3DSRF_Node_Count(unit);
    Model* body = Q3DSRF_Field_Start(n);
    if (body == nullptr) return;
    if (!Q3DSRF_Field_Read_Nodes(unit, *body, ring ? 32 : 8, n, values, component,
                                 ring ? "N(33) - N(32) < NUMNPRING" : "N(9) - N(8) < NUMNP", false, HUGE_R8))
        return;
    if (component == 1) Q3DSRF_Set_Workpiece_Pair(unit, 18, false);
    Q3DSRF_Copy_Step_Time(unit);
}

void Q3DSRF_Read_Die_Temperature(Q3DSRF_Unit& unit, std::int32_t& values, std::int32_t& component) {
    (void)values; // one value per node
    const std::int32_t n_upper = std::max(0, std::min(PST.nUDIE, PST.UDIE.Count()));
    const std::int32_t n_lower = std::max(0, std::min(PST.nLDIE, PST.LDIE.Count()));
    if (n_upper < 1 && n_lower < 1) return;
    for (std::int32_t b = 1; b <= n_upper; ++b) Q3DSRF_Temperature_Die_Clear(PST.UDIE(b));
    for (std::int32_t b = 1; b <= n_lower; ++b) Q3DSRF_Temperature_Die_Clear(PST.LDIE(b));
    // Files before version 13 hold no die temperatures; the die table is read from version 14 on, so
    // a file of version 13 has none either.
    if (unit.Dir.JVERSION < 13 || !unit.Head.Die_Table_Loaded) return;
    const std::int32_t meshes = std::min(unit.Head.Die_Table[1], Q3DSRF_DIE_MESH_LIMIT);
    if (meshes < 1) return;

    // The meshes belong to the upper dies, then the lower dies. A dwelling step holds none of the
    // upper dies (their meshes are skipped), transfer and cooling steps none of any die.
    const std::int16_t kind = Q3DSRF_Shown_Step_Kind();
    std::int32_t j = kind == Q3DSRF_TEMPERATURE_DWELLING ? n_upper : 0;
    const bool upper = kind == 0, lower = kind == 0 || kind == Q3DSRF_TEMPERATURE_DWELLING;
    for (std::int32_t b = 1; upper && b <= n_upper && ++j <= meshes; ++b)
        Q3DSRF_Temperature_Die_Body(unit, PST.UDIE(b), j, Q3DSRF_Copy_Count(PST.Mirror.UDIE));
    for (std::int32_t b = 1; lower && b <= n_lower && ++j <= meshes; ++b)
        Q3DSRF_Temperature_Die_Body(unit, PST.LDIE(b), j, Q3DSRF_Copy_Count(PST.Mirror.LDIE));

    if (component == 1) {
        for (std::int32_t b = 1; b <= n_upper; ++b) {
            PST.UDIE(b).Range_Min = PST.UDIE(b).Value_Min;
            PST.UDIE(b).Range_Max = PST.UDIE(b).Value_Max;
        }
        for (std::int32_t b = 1; b <= n_lower; ++b) {
            PST.LDIE(b).Range_Min = PST.LDIE(b).Value_Min;
            PST.LDIE(b).Range_Max = PST.LDIE(b).Value_Max;
        }
    }
    Q3DSRF_Copy_Step_Time(unit);
}

#include "model/records/project_update_items.h"

#include "model/records/process_settings.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int MATERIAL_CONSTANTS = 12;

// Element j (from 1) of the k-value block of entry e, 0 when the list does not hold it.
template <class A> auto Project_Update_Items_Get(const A& a, int e, int k = 1, int j = 1) {
    const long long i = static_cast<long long>(e - 1) * k + j;
    using T = std::decay_t<decltype(a(a.Lower()))>;
    if (i < 1 || i > a.Count()) return T{};
    return a(a.Lower() + static_cast<int>(i) - 1);
}

} // namespace

void PRJ_Update_Items() { PRJ_Update_Items(PM3D.SCF); }

void PRJ_Update_Items(const SCF& r) {
    if (r.nStage < 1 || r.Workpiece_Count < 1) return;
    const long long slots = static_cast<long long>(r.nStage) * r.Workpiece_Count;
    const int n = static_cast<int>(std::min<long long>(slots, r.Material_Name.Count()));
    Material& m = WSP_Material_Work;
    for (int e = 1; e <= n; ++e) {
        m.Name = r.Material_Name(r.Material_Name.Lower() + e - 1);
        m.FromLibrary = static_cast<std::uint8_t>(Project_Update_Items_Get(r.Material_Unit, e));
        m.PlasticityModel = static_cast<std::int8_t>(Project_Update_Items_Get(r.Material_Model, e));
        for (int j = 1; j <= 6; ++j) {
            m.FormConstants[j - 1] = Project_Update_Items_Get(r.Material_Constant, e, MATERIAL_CONSTANTS, j);
            m.Limits[j - 1] = Project_Update_Items_Get(r.Material_Constant, e, MATERIAL_CONSTANTS, 6 + j);
        }
        for (int j = 1; j <= MATERIAL_FLOW_TABLE_SIZE; ++j)
            m.FlowTable[j - 1] = Project_Update_Items_Get(r.Material_Table, e, MATERIAL_FLOW_TABLE_SIZE, j);
        m.nRow = Project_Update_Items_Get(r.Material_Table_Count, e);
        m.ME = Project_Update_Items_Get(r.Material_Int_2, e);
    }
}

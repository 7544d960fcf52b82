#include "model/conditions/material_library_select.h"

#include "model/conditions/library_list.h"
#include "model/conditions/material_range.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/records/workspace_module.h"

Material_Library_Pick Material_Library_Select(std::int32_t entry,
                                              const std::function<bool(const std::string& path)>& read) {
    const int i = entry + 1;
    if (entry < 0 || i > LIB.nList || i > LIB.Icon.Count()) return Material_Library_Pick::None;
    Material& m = LIB.Material;
    const std::int32_t icon = LIB.Icon(i);
    if (icon == LIB_ICON_ROOT || icon == LIB_ICON_FOLDER) {
        Material_Clear(m);
        return Material_Library_Pick::Cleared;
    }
    const std::string path = LIB_Entry_Path(LIB, i);
    if (path.empty() || !read || !read(path)) {
        Material_Clear(m);
        return Material_Library_Pick::Failed;
    }
    m.Name.Set(LIB_Display_Name(LIB_Entry_Name(LIB, i)));
    m.FromLibrary = 1;
    if (WSP.Info.Unit == 1 || WSP.Info.Unit == 2) Material_Set_Unit(WSP.Info.Unit, m);
    Material_Axis_Range(m);
    return Material_Library_Pick::Loaded;
}

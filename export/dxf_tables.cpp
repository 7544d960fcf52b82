// The TABLES section of the DXF drawing export: the layer table of the window kind and the style
// table.
#include "export/dxf_export.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/records/post_record.h"

namespace {

// The table's section name, its head and the first eight lines of layer "0" (colour 7). Every entry's
// closing "6" / "CONTINUOUS" is written by what follows it (the next entry or the table end).
bool DXF_Tables_Head(DXF_Export_Out& out, std::int32_t& row) {
    return DXF_Export_Pair(out, 2, "TABLES", row) && DXF_Export_Pair(out, 0, "TABLE", row) &&
           DXF_Export_Pair(out, 2, "LAYER", row) && DXF_Export_Pair(out, 70, "1", row) &&
           DXF_Export_Pair(out, 0, "LAYER", row) && DXF_Export_Pair(out, 2, "0", row) &&
           DXF_Export_Pair(out, 70, "0", row) && DXF_Export_Pair(out, 62, "7", row);
}

void DXF_Tables_End(DXF_Export_Out& out, std::int32_t& row) {
    DXF_Export_Pair(out, 6, "CONTINUOUS", row) && DXF_Export_Pair(out, 0, "ENDTAB", row);
}

// The layers of a post-processing table after layer "0", each name once.
class DXF_Tables_Layers {
public:
    DXF_Tables_Layers(DXF_Export_Out& out, std::int32_t& row) : out_(out), row_(row) {}
    bool Has(const std::string& name) const {
        return std::find(names_.begin(), names_.end(), name) != names_.end();
    }
    void Add(const std::string& name, const std::string& color) {
        if (row_ < 0 || Has(name)) return;
        names_.push_back(name);
        DXF_Export_Pair(out_, 6, "CONTINUOUS", row_) && DXF_Export_Pair(out_, 0, "LAYER", row_) &&
            DXF_Export_Pair(out_, 2, name, row_) && DXF_Export_Pair(out_, 70, "0", row_) &&
            DXF_Export_Pair(out_, 62, color, row_);
    }

private:
    DXF_Export_Out& out_;
    std::int32_t& row_;
    std::vector<std::string> names_;
};

// The dies of the shown step's stage in model-list order, in their body colours; nothing when the
// step, its stage or the model list is missing.
void DXF_Tables_Stage_Dies(DXF_Export_Out& out, DXF_Tables_Layers& layers) {
    const PST_Step_Directory& steps = PST.Step;
    const std::int32_t current = steps.Current;
    if (steps.nStep < 1 || current < 1 || current > steps.nStep || current > steps.Stage_Word.Upper() ||
        current < steps.Stage_Word.Lower())
        return;
    const std::int32_t stage = static_cast<std::int16_t>(steps.Stage_Word(current) & 0xFFFF);
    if (stage < 1 || stage > PST.nPROC || stage > PST.PROC.Upper()) return;
    const PST_Stage& proc = PST.PROC(stage);
    const std::int32_t n = std::min(proc.nMODL, proc.Models.Upper());
    for (std::int32_t j = 1; j <= n; ++j) {
        const PST_Stage_Model& m = proc.Models(j);
        const bool upper = m.Kind >= 34 && m.Kind <= 37;
        const bool lower = m.Kind >= 38 && m.Kind <= 41;
        if (!upper && !lower) continue;
        layers.Add(DXF_Die_Name(upper, m.Index),
                   DXF_Color_Number_Text(out.Colors, m.Color[0], m.Color[1], m.Color[2]));
    }
}

// One style entry: no flags, no fixed height, width 1, font Arial, no big font.
void DXF_Tables_Style(DXF_Export_Out& out, std::string_view name, std::int32_t& row) {
    DXF_Export_Pair(out, 0, "STYLE", row) && DXF_Export_Pair(out, 2, name, row) &&
        DXF_Export_Pair(out, 70, "0", row) && DXF_Export_Pair(out, 40, "0.0", row) &&
        DXF_Export_Pair(out, 41, "1.0", row) && DXF_Export_Pair(out, 50, "0.0", row) &&
        DXF_Export_Pair(out, 71, "0", row) && DXF_Export_Pair(out, 42, "1.0", row) &&
        DXF_Export_Pair(out, 3, "Arial", row) && DXF_Export_Pair(out, 4, "", row);
}

} // namespace

void DXF_Write_Layer_Table(DXF_Export_Out& out, std::int32_t /*progress*/, std::int32_t& row,
                           const Window_View& /*window*/) {
    if (row < 0) return;
    if (DXF_Tables_Head(out, row)) DXF_Tables_End(out, row);
}

void DXF_Write_Layer_Table_Post(DXF_Export_Out& out, std::int32_t /*progress*/, std::int32_t& row,
                                const Window_View& /*window*/) {
    if (row < 0 || !DXF_Tables_Head(out, row)) return;
    const std::int32_t h = DXF_Shown_History_Code();
    DXF_Tables_Layers layers(out, row);
    if (h >= 115 && h <= 120) {
        DXF_Tables_Stage_Dies(out, layers);
        // The graph names its curves and legend rows after the die counts, whatever the model list
        // holds: a die the list lacks still gets a layer.
        for (std::int32_t i = 1; i <= PST.nUDIE; ++i) layers.Add(DXF_Die_Name(true, i), "7");
        for (std::int32_t i = 1; i <= PST.nLDIE; ++i) layers.Add(DXF_Die_Name(false, i), "7");
        const std::int32_t curves = h <= 117 ? PST.nLoad_Curves : PST.nTorque_Curves;
        if (curves > PST.nUDIE + PST.nLDIE) layers.Add("Average", "7");
        layers.Add("DOT", "2");
    } else if (h == 121) {
        if (PST.nVolume_Curves >= 1) layers.Add("Volume_change", "7");
        layers.Add("DOT", "2");
    } else if (h == 122) {
        if (PST.Node_Element_History.nRow >= 2) {
            layers.Add("Node", "1");
            layers.Add("Element", "2");
        }
        layers.Add("DOT", "2");
    } else if (h == 123) {
        if (PST.Time_Step_History.nRow >= 2) {
            layers.Add("Node", "1");
            layers.Add("Time Step", "1");
        }
        layers.Add("DOT", "2");
    }
    DXF_Tables_End(out, row);
}

void DXF_Write_Style_Table(DXF_Export_Out& out, std::int32_t& row) {
    if (row < 0) return;
    if (!(DXF_Export_Pair(out, 0, "TABLE", row) && DXF_Export_Pair(out, 2, "STYLE", row) &&
          DXF_Export_Pair(out, 70, "2", row)))
        return;
    DXF_Tables_Style(out, "STANDARD", row);
    DXF_Tables_Style(out, "ANNOTATIVE", row);
    DXF_Export_Pair(out, 0, "ENDTAB", row);
}

// The material property dialog without its widgets: its two instances, its texts by language, the
// page-switch rule with the status texts, and the Elastic page's texts and read-back.
//
// The dialog edits a working record in place and its opener copies that record back only on OK. A
// box whose text still reads as the page wrote it keeps the value the page showed, unrounded, so an
// OK without edits changes no stored value.
#pragma once

#include "model/records/library_records.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One instance of the dialog: the working record it edits, the unit system its pages show and bring
// the record to (1 kgf/mm^2, 2 MPa), the window kind of its plot and what it activates again when it
// closes (the remembered project-tree item or workspace row).
struct Material_Dialog_Instance {
    Material* Work = nullptr;
    std::int32_t Unit_System = 0;
    int Plot_Kind = 0;
    void (*Reactivate)() = nullptr;
};
// The project's instance: PRJ_Material_Work, the project's unit system (PRJ.Info.Unit), plot kind 21,
// PRJ_Tree_Reactivate. The unit system is taken when called.
Material_Dialog_Instance Material_Dialog_Project();
// The workspace's instance: WSP_Material_Work, WSP.Info.Unit, plot kind 22, WSP_List_Reselect.
Material_Dialog_Instance Material_Dialog_Workspace();

// The pages in tab order.
enum Material_Page : int {
    MATERIAL_PAGE_ELASTIC = 0,
    MATERIAL_PAGE_PLASTIC = 1,
    MATERIAL_PAGE_HEAT = 2,
    MATERIAL_PAGE_PLOT = 3,
};
inline constexpr int MATERIAL_PAGE_COUNT = 4;
// The page shown when the dialog opens; it is read back once then.
inline constexpr int MATERIAL_PAGE_FIRST = MATERIAL_PAGE_PLASTIC;

// Leaving the Elastic, Plastic or Heat page stores it into the working record; the Plot page stores
// nothing.
bool Material_Page_Reads_Back(int page);
// The status-bar text while a page is shown: "Material >> Elastic" ... "Material >> Plot"; empty for
// any other index.
std::string_view Material_Page_Status(int page);

// The frame's texts in a language (Language_Index: 0 English, 2 simplified Chinese, 3 traditional
// Chinese, 4 Japanese, 5 Korean; any other English). OK and Cancel differ from English in Korean only.
struct Material_Dialog_Words {
    std::string_view Caption;
    std::array<std::string_view, MATERIAL_PAGE_COUNT> Tabs;
    std::string_view OK, Cancel;
};
const Material_Dialog_Words& Material_Dialog_Words_Of(std::int32_t language);

// The Elastic page's rows: Young's modulus, Poisson's ratio, density, coefficient of thermal expansion.
inline constexpr int MATERIAL_ELASTIC_ROWS = 4;
using Material_Elastic_Values = std::array<double, MATERIAL_ELASTIC_ROWS>;
using Material_Elastic_Texts = std::array<std::string, MATERIAL_ELASTIC_ROWS>;

// The page's labels in a language, the group box and the four rows: Korean in Korean, English in
// every other language.
std::string_view Material_Elastic_Group_Text(std::int32_t language);
std::string_view Material_Elastic_Label(int row, std::int32_t language);
// The unit a row shows for a unit system: Young's modulus "kgf/mm^2" (1) or "MPa" (2), density
// "kgm/m^3", thermal expansion "1/°C"; Poisson's ratio none. Empty for another unit system.
std::string_view Material_Elastic_Unit(int row, std::int32_t unit_system);

// The record's four values in row order.
Material_Elastic_Values Material_Elastic_Of(const Material& m);
// A value as its box shows it: fixed point with 5 decimals (10 for thermal expansion), trailing zeros
// and a bare point removed.
std::string Material_Elastic_Text(int row, double value);
Material_Elastic_Texts Material_Elastic_Texts_Of(const Material_Elastic_Values& values);

// The read-back: every box into its field. A text that still reads as the page showed `shown` keeps
// that value exactly; any other text must be a number in the row's range (Young's modulus above 0,
// Poisson's ratio above -1 and below 0.5, the density 0 or more, the thermal expansion any). Returns
// -1 when every box was taken; else the first refused row, whose message naming it and its range
// has been shown, and the record unchanged.
int Material_Elastic_Read_Back(const Material_Elastic_Texts& typed, const Material_Elastic_Values& shown,
                               Material& work);

/*
 * Finds the title and unit shown for a result variable from its field code. A static table holds
 * the common title, the texts of single writers that differ from it and the units of two unit
 * systems; a writer's own text goes before the common one. PST_Variable_Title_Texts joins lookup,
 * title and unit, and adds what a fixed row cannot give: the composed flow titles and the nodal
 * field of a die analysis. It reads PST.Unit and PST.Kind at the time of the call, so both must
 * already describe the shown result.
 */
#include "model/post_view/variable_titles.h"

#include "mesh/model_record.h"
#include "model/post_view/flow_titles.h"
#include "model/records/post_record.h"

#include <cstdlib>

namespace {

// The hardness row uses this text in both unit columns; the stress rows use it in the kgf column
// only.
constexpr const char* TITLE_STRESS_KGF = "kgf/mm^2";

// A nullptr in the caption or table column falls back to Title, whereas an empty text there means
// that the writer has no title, so the two must not be exchanged. A new row needs a positive code
// of its own: the lookup compares with the absolute code and stops at the first match. The order
// of the rows does not matter otherwise, and the codes have gaps, such as 34 to 39, so a code
// cannot serve as an index.
constexpr PST_Variable_Title_Row PST_VARIABLE_TITLES[] = {
    {5, "CLEAR STATE VARIABLES", nullptr, "", nullptr, 0, "", ""},
    {10, nullptr, nullptr, "FLOW LINE", nullptr, 0, "", ""},
    {11, nullptr, nullptr, "FLOW SURFACE", nullptr, 0, "", ""},
    {12, "NODAL VELOCITY", nullptr, nullptr, nullptr, 'V', "mm/s", "mm/s"},
    {13, "FOLDING", nullptr, nullptr, nullptr, 0, "deg", "deg"},
    {14, "ELASTIC/PLASTIC REGION", nullptr, nullptr, nullptr, 0, "", ""},
    {21, "EFFECTIVE STRAIN", nullptr, nullptr, nullptr, 0, "", ""},
    {22, "STRAIN: XX", nullptr, nullptr, nullptr, 0, "", ""},
    {23, "STRAIN: YY", nullptr, nullptr, nullptr, 0, "", ""},
    {24, "STRAIN: ZZ", nullptr, nullptr, nullptr, 0, "", ""},
    {25, "STRAIN: XY", nullptr, nullptr, nullptr, 0, "", ""},
    {26, "STRAIN: YZ", nullptr, nullptr, nullptr, 0, "", ""},
    {27, "STRAIN: ZX", nullptr, nullptr, nullptr, 0, "", ""},
    {28, "PRINCIPAL STRAIN: MAX", nullptr, nullptr, nullptr, 'V', "", ""},
    {29, "PRINCIPAL STRAIN: INTER", nullptr, nullptr, nullptr, 'V', "", ""},
    {30, "PRINCIPAL STRAIN: MIN", nullptr, nullptr, nullptr, 'V', "", ""},
    {31, "MEAN STRAIN", nullptr, nullptr, nullptr, 0, "", ""},
    {32, "SHEAR STRAIN: MAX", nullptr, nullptr, nullptr, 'V', "", ""},
    {33, "VON MISES STRAIN", nullptr, nullptr, nullptr, 0, "", ""},
    {40, "EFFECTIVE STRAIN", nullptr, nullptr, nullptr, 0, "", ""},
    {41, "EFFECTIVE STRAIN RATE", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {42, "STRAIN RATE: XX", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {43, "STRAIN RATE: YY", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {44, "STRAIN RATE: ZZ", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {45, "STRAIN RATE: XY", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {46, "STRAIN RATE: YZ", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {47, "STRAIN RATE: ZX", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {48, "PRINCIPAL STRAIN RATE: MAX", nullptr, nullptr, nullptr, 'V', "/s", "/s"},
    {49, "PRINCIPAL STRAIN RATE: INTER", nullptr, nullptr, nullptr, 'V', "/s", "/s"},
    {50, "PRINCIPAL STRAIN RATE: MIN", nullptr, nullptr, nullptr, 'V', "/s", "/s"},
    {51, "MEAN STRAIN RATE", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {52, "|SHEAR STRAIN RATE: MAX |", nullptr, "SHEAR STRAIN RATE: MAX", nullptr, 'V', "/s", "/s"},
    {53, "VON MISES STRAIN RATE", nullptr, nullptr, nullptr, 0, "/s", "/s"},
    {60, "HYDROSTATIC PRESSURE", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {61, "EFFECTIVE STRESS", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {62, "STRESS: XX", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {63, "STRESS: YY", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {64, "STRESS: ZZ", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {65, "STRESS: XY", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {66, "STRESS: YZ", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {67, "STRESS: ZX", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {68, "PRINCIPAL STRESS: MAX", nullptr, nullptr, nullptr, 'V', TITLE_STRESS_KGF, "MPa"},
    {69, "PRINCIPAL STRESS: INTER", nullptr, nullptr, nullptr, 'V', TITLE_STRESS_KGF, "MPa"},
    {70, "PRINCIPAL STRESS: MIN", nullptr, nullptr, nullptr, 'V', TITLE_STRESS_KGF, "MPa"},
    {71, "MEAN STRESS", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    {72, "SHEAR STRESS: MAX", nullptr, nullptr, nullptr, 'V', TITLE_STRESS_KGF, "MPa"},
    {73, "VON MISES STRESS", nullptr, nullptr, nullptr, 0, TITLE_STRESS_KGF, "MPa"},
    // The porous results: the heading and the tables name them, the caption does not.
    {75, "POROUS: RELATIVE DENSITY", "", nullptr, nullptr, 0, "", ""},
    {76, "POROUS: VOLUMETRIC STRAIN RATE", "", nullptr, nullptr, 0, "/s", "/s"},
    {77, "POROUS: VOLUMETRIC STRAIN", "", nullptr, nullptr, 0, "", ""},
    // The crack possibility and the hardness keep their unit in every unit system.
    {78, "POROUS: CRACK POSSIBILITY", "", nullptr, nullptr, 0, "MPa s", "MPa s"},
    {80, "TEMPERATURE: WORKPIECE", nullptr, "WORKPIECE TEMPERATURE", nullptr, 0, "C", "C"},
    {81, "TEMPERATURE: DIE", nullptr, "DIE TEMPERATURE", nullptr, 0, "C", "C"},
    {82, "TEMPERATURE: WORKPIECE & DIE", nullptr, "WORKPIECE AND DIE TEMPERATURE", nullptr, 0, "C", "C"},
    {90, "UNDERFILL", nullptr, "UNDER FILL", nullptr, 0, "", ""},
    {91, "DIE CONTACT", nullptr, nullptr, nullptr, 0, "", ""},
    {92, "MINIMUM DISTANCE", nullptr, "MIN DISTANCE", nullptr, 0, "", ""},
    {93, "DIE WEAR", nullptr, nullptr, nullptr, 0, "kgf mm", "N mm"},
    {94, "NODAL FORCE", nullptr, nullptr, nullptr, 'F', "kgf", "N"},
    {95, "INTERFACIAL STRESS", nullptr, nullptr, nullptr, 'S', TITLE_STRESS_KGF, "MPa"},
    {101, "DAMAGE", nullptr, nullptr, nullptr, 0, "", ""},
    {102, "MICROSTRUCTURE", nullptr, nullptr, nullptr, 0, "um", "um"},
    {103, "HARDNESS: VICKERS", nullptr, "HARDNESS", "HARDNESS: VICKERS", 0, TITLE_STRESS_KGF,
     TITLE_STRESS_KGF},
    {104, "GRAIN FLOW", nullptr, nullptr, nullptr, 0, "", ""},
    {106, "BOUNDARY CONDITION: DIE", nullptr, "BOUNDARY CONDITION NDIE1", "BOUNDARY CONDITION", 'B', "", ""},
    {107, "BOUNDARY CONDITION: DIE VELOCITY", nullptr, "DIE VELOCITY", nullptr, 'B', "", ""},
    // The symmetry-plane flags are one value per node: no direction columns.
    {108, "BOUNDARY CONDITION: SYMMETRY PLANE", "BOUNDARY CONDITION: SYMM PLANE", "SYMMETRY PLANE", nullptr,
     0, "", ""},
    {109, "BOUNDARY CONDITION: FIXED DOF1", nullptr, "BOUNDARY CONDITION NBCD1", "BOUNDARY CONDITION", 'B',
     "", ""},
    {110, "BOUNDARY CONDITION: FIXED DOF2", nullptr, "BOUNDARY CONDITION NBCD2", "BOUNDARY CONDITION", 'B',
     "", ""},
    {111, "BOUNDARY CONDITION: FIXED DOF3", nullptr, "BOUNDARY CONDITION NBCD3", "BOUNDARY CONDITION", 'B',
     "", ""},
};

} // namespace

// Searches the table from its start, so -61 and 61 both give the "EFFECTIVE STRESS" row. The row
// is part of a static table: the pointer stays valid and the caller does not free it.
const PST_Variable_Title_Row* PST_Variable_Title_Of(int code) {
    const int c = std::abs(code);
    for (const PST_Variable_Title_Row& row : PST_VARIABLE_TITLES)
        if (row.Code == c) return &row;
    return nullptr;
}

// The heading has no column of its own and takes Title. For code 80 the heading and the caption
// get "TEMPERATURE: WORKPIECE" and the tables "WORKPIECE TEMPERATURE"; for code 10, which has no
// Title, the tables still get "FLOW LINE".
std::string PST_Variable_Title_For(const PST_Variable_Title_Row& row, PST_Title_Use use) {
    const char* own = use == PST_Title_Use::Caption ? row.Caption
                      : use == PST_Title_Use::Table ? row.Table
                                                    : nullptr;
    // The test is for nullptr and not for length: an empty text of the writer's own is kept and
    // does not fall back to Title.
    const char* title = own ? own : row.Title;
    // A std::string must not be built from nullptr, which Title is for the flow codes.
    return title ? title : "";
}

bool PST_Variable_Title_Texts(int code, PST_Title_Use use, std::string& title, std::string& unit) {
    const int c = std::abs(code);
    // Both outputs are cleared before any return, so a false result leaves the caller with two
    // empty texts and not with those of the variable shown before.
    title.clear();
    unit.clear();
    // Comes before the table lookup because the flow rows have no Title, and the heading and
    // caption would end in false there. The result is true even if the composed title is empty,
    // and the unit stays empty. `use` plays no part here, so a call for the tables gets the
    // composed title too.
    if (c == 10 || c == 11) {
        title = PST_Flow_Variable_Title(c);
        return true;
    }
    const PST_Variable_Title_Row* row = PST_Variable_Title_Of(c);
    if (!row) return false;
    title = PST_Variable_Title_For(*row, use);
    // A row can exist and still have no title for this writer, as the porous rows have none for
    // the caption; that counts like an unknown code.
    if (title.empty()) return false;
    // Code 94 gives "kgf" when PST.Unit is 1 and "N" for any other value.
    unit = PST.Unit == 1 ? row->Unit_Kgf : row->Unit_N;
    // Replaces the velocity texts that the row has just given, so it must follow them. The
    // millimetre unit holds in both unit systems. Comparing with -2 and -3 relies on
    // Model_Word_Low giving the low half as a signed number.
    if (c == 12) {
        const int kind = Model_Word_Low(PST.Kind);
        if (kind == -2 || kind == -3) {
            title = "NODAL DISPLACEMENT";
            unit = "mm";
        }
    }
    return true;
}

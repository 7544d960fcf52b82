// The one title table of the result variables as its three writers read it: the post view's heading,
// the drawing caption (HDN_Caption_Texts) and the header of the field tables (Result_Header_Table),
// each with the texts of its own where they differ for a code.
#include "export/hdn_caption.h"
#include "export/table_fields.h"
#include "mesh/model_record.h"
#include "model/post_view/variable_titles.h"
#include "model/records/post_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each case sets up the global PST record and then asks for the heading, the caption and the table
// header in turn. The order matters because HDN_Caption_Texts is given no code: the code, kind and
// unit system have to be in PST before it is called.
TEST(Variable_Titles, EachWriterGetsItsOwnTextFromTheOneRow) {
    struct Case {
        int Code;
        int Unit_System;
        const char* Heading; // "" none
        const char* Caption; // "" none
        const char* Unit;
        // The title and the column names are checked apart because they can differ: code 103 has
        // the title HARDNESS over a column named HARDNESS: VICKERS.
        const char* Table; // the tables' title
        std::vector<std::string> Columns;
    };
    const Case cases[] = {
        {108,
         2,
         "BOUNDARY CONDITION: SYMMETRY PLANE",
         "BOUNDARY CONDITION: SYMM PLANE",
         "",
         "SYMMETRY PLANE",
         {"SYMMETRY PLANE"}},
        {75, 2, "POROUS: RELATIVE DENSITY", "", "", "POROUS: RELATIVE DENSITY", {"POROUS: RELATIVE DENSITY"}},
        {78,
         2,
         "POROUS: CRACK POSSIBILITY",
         "",
         "MPa s",
         "POROUS: CRACK POSSIBILITY",
         {"POROUS: CRACK POSSIBILITY"}},
        {80,
         1,
         "TEMPERATURE: WORKPIECE",
         "TEMPERATURE: WORKPIECE",
         "C",
         "WORKPIECE TEMPERATURE",
         {"WORKPIECE TEMPERATURE"}},
        {92, 2, "MINIMUM DISTANCE", "MINIMUM DISTANCE", "", "MIN DISTANCE", {"MIN DISTANCE"}},
        {52,
         2,
         "|SHEAR STRAIN RATE: MAX |",
         "|SHEAR STRAIN RATE: MAX |",
         "/s",
         "SHEAR STRAIN RATE: MAX",
         {"SHEAR STRAIN RATE: MAX", "Vx", "Vy", "Vz"}},
        {-61,
         1,
         "EFFECTIVE STRESS",
         "EFFECTIVE STRESS",
         "kgf/mm^2",
         "EFFECTIVE STRESS",
         {"EFFECTIVE STRESS"}},
        {61, 2, "EFFECTIVE STRESS", "EFFECTIVE STRESS", "MPa", "EFFECTIVE STRESS", {"EFFECTIVE STRESS"}},
        {94, 1, "NODAL FORCE", "NODAL FORCE", "kgf", "NODAL FORCE", {"NODAL FORCE", "Fx", "Fy", "Fz"}},
        {103, 2, "HARDNESS: VICKERS", "HARDNESS: VICKERS", "kgf/mm^2", "HARDNESS", {"HARDNESS: VICKERS"}},
        {109,
         2,
         "BOUNDARY CONDITION: FIXED DOF1",
         "BOUNDARY CONDITION: FIXED DOF1",
         "",
         "BOUNDARY CONDITION NBCD1",
         {"BOUNDARY CONDITION", "Bx", "By", "Bz"}},
        {12,
         2,
         "NODAL VELOCITY",
         "NODAL VELOCITY",
         "mm/s",
         "NODAL VELOCITY",
         {"NODAL VELOCITY", "Vx", "Vy", "Vz"}},
        {5, 2, "CLEAR STATE VARIABLES", "CLEAR STATE VARIABLES", "", "VARIABLE 5", {"VARIABLE 5"}},
        {130, 2, "", "", "", "VARIABLE 130", {"VARIABLE 130"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        PST_Reset(PST);
        PST.Kind = Model_Word(3, 0);
        // The unit system changes the unit but not the title: effective stress is in kgf/mm^2
        // under 1 and in MPa under 2. Vickers hardness keeps kgf/mm^2 even under 2.
        PST.Unit = c.Unit_System;
        PST.Variable = Model_Word(static_cast<std::int16_t>(c.Code), 0);
        std::string title, unit;
        // The answer must be true exactly when there is a text. Without one the title has to come
        // back empty, while the unit is left unchecked. Code 75, for example, has a heading but no
        // caption, and 130 has neither.
        EXPECT_EQ(PST_Variable_Title_Texts(c.Code, PST_Title_Use::Heading, title, unit), *c.Heading != 0);
        EXPECT_EQ(title, c.Heading);
        if (*c.Heading) {
            EXPECT_EQ(unit, c.Unit);
        }
        EXPECT_EQ(HDN_Caption_Texts(title, unit), *c.Caption != 0);
        EXPECT_EQ(title, c.Caption);
        if (*c.Caption) {
            EXPECT_EQ(unit, c.Unit);
        }
        const Result_Header header = Result_Header_Table(c.Code);
        EXPECT_EQ(header.Title, c.Table);
        // A vector code names four columns, the value and its three components, and a scalar code
        // names one. This agrees with the four columns Write_Zone_WPCS adds for code 12 and the
        // one it adds for 108.
        EXPECT_EQ(header.Columns, c.Columns);
    }
    // A die analysis shows its nodes' displacement where a workpiece shows their velocity.
    PST.Kind = Model_Word(-3, 0);
    PST.Variable = Model_Word(12, 0);
    std::string title, unit;
    ASSERT_TRUE(HDN_Caption_Texts(title, unit));
    EXPECT_EQ(title + " / " + unit, "NODAL DISPLACEMENT / mm");
    ASSERT_TRUE(PST_Variable_Title_Texts(12, PST_Title_Use::Heading, title, unit));
    EXPECT_EQ(title + " / " + unit, "NODAL DISPLACEMENT / mm");
    // The table header does not follow the kind of analysis: with -3 still set in PST it keeps the
    // velocity title.
    EXPECT_EQ(Result_Header_Table(12).Title, "NODAL VELOCITY");
    // PST is global, so it is reset to keep this die setting out of later tests.
    PST_Reset(PST);
}

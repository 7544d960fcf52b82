// The local remeshing table without its widgets: which field each row shows, the texts of its value
// cells, how typed texts are stored, and the dialog's texts.
#include "model/process/local_remeshing_values.h"

#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The field of each row, read as a double, and whether it is an integer.
struct Field_Case {
    int row;
    bool integer;
    double (*field)(const Local_Remesh&);
};
const Field_Case Fields[] = {
    {0, true, [](const Local_Remesh& r) -> double { return r.Local_Remesh_Type; }},
    {1, true, [](const Local_Remesh& r) -> double { return r.Local_Mesh_Density; }},
    {2, false, [](const Local_Remesh& r) { return r.Local_Distortion_Angle; }},
    {3, false, [](const Local_Remesh& r) { return r.Local_Distortion; }},
    {4, false, [](const Local_Remesh& r) { return r.Local_Penetration; }},
    {5, false, [](const Local_Remesh& r) { return r.Local_Spare_Real; }},
    {6, false, [](const Local_Remesh& r) { return r.Local_Boundary_Stretching; }},
    {7, false, [](const Local_Remesh& r) { return r.Local_Min_Thickness; }},
    {8, true, [](const Local_Remesh& r) -> double { return r.Local_After_Remeshing; }},
    {9, true, [](const Local_Remesh& r) -> double { return r.Local_Point_Method; }},
    {10, true, [](const Local_Remesh& r) -> double { return r.Local_Nodes_Added; }},
    {11, true, [](const Local_Remesh& r) -> double { return r.Local_Nodes_Densified; }},
    {12, true, [](const Local_Remesh& r) -> double { return r.Local_Boundary_Node[0]; }},
    {13, true, [](const Local_Remesh& r) -> double { return r.Local_Boundary_Node[1]; }},
    {14, true, [](const Local_Remesh& r) -> double { return r.Local_Densify_Factor[0]; }},
    {15, false, [](const Local_Remesh& r) { return r.Local_Densify_Point[0]; }},
    {16, false, [](const Local_Remesh& r) { return r.Local_Densify_Point[1]; }},
    {17, false, [](const Local_Remesh& r) { return r.Local_Densify_Point[2]; }},
    {18, false, [](const Local_Remesh& r) { return r.Local_Densify_Point[3]; }},
    {19, true, [](const Local_Remesh& r) -> double { return r.Local_Densify_Factor[1]; }},
    {20, true, [](const Local_Remesh& r) -> double { return r.Local_Die_Number; }},
    {21, true, [](const Local_Remesh& r) -> double { return r.Local_Die_Corner; }},
    {22, true, [](const Local_Remesh& r) -> double { return r.Local_Repeat_Count; }},
    {23, false, [](const Local_Remesh& r) { return r.Local_Region_Radius; }},
    {24, true, [](const Local_Remesh& r) -> double { return r.Local_Boundary_Density; }},
};

TEST(Local_Remeshing_Values, NewStageShowsItsDefaults) {
    const std::int32_t count = PRJ.nLocal_Remesh;
    Typed_Array<Local_Remesh> stages;
    PRJ_Resize_Local_Remesh(stages, 1);
    PRJ.nLocal_Remesh = count;
    ASSERT_EQ(stages.Count(), 1);
    const char* first[] = {"0", "0", "80", "0.25", "2", "0", "2.5", "0"};
    for (int r = 0; r < LOCAL_REMESHING_ROWS; ++r)
        EXPECT_EQ(Local_Remeshing_Value_Text(stages(1), r), r < 8 ? first[r] : "0") << "row " << r;
    EXPECT_EQ(Local_Remeshing_Value_Text(stages(1), -1), "");
    EXPECT_EQ(Local_Remeshing_Value_Text(stages(1), LOCAL_REMESHING_ROWS), "");
}

// Each row reaches its own field; the record keeps the second densifying factor (row 19) before the
// densifying points (rows 15 to 18).
TEST(Local_Remeshing_Values, EachRowStoresIntoItsField) {
    ASSERT_EQ(std::size(Fields), static_cast<std::size_t>(LOCAL_REMESHING_ROWS));
    for (const Field_Case& c : Fields) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Local_Remeshing_Integer_Row(c.row), c.integer);
        Local_Remesh record{};
        std::string shown;
        const std::string typed = std::to_string(c.row + 1) + (c.integer ? "" : ".5");
        ASSERT_TRUE(Local_Remeshing_Store(record, c.row, typed, shown));
        EXPECT_EQ(c.field(record), c.row + 1 + (c.integer ? 0.0 : 0.5));
        EXPECT_EQ(Local_Remeshing_Value_Text(record, c.row), typed);
        // No other row changed.
        for (int other = 0; other < LOCAL_REMESHING_ROWS; ++other) {
            if (other == c.row) continue;
            EXPECT_EQ(Local_Remeshing_Value_Text(record, other), "0") << "row " << other;
        }
    }
}

TEST(Local_Remeshing_Values, TypedTextsAreStoredByTheRowsKind) {
    struct Case {
        int row;
        std::string typed;
        bool stored;
        double value; // the row's value afterwards; the record starts with 7 in every field
        const char* shown;
    };
    // A refused text stores nothing: the cell shows the stored value again and the message names the
    // row.
    const Case cases[] = {
        {22, "12", true, 12, "12"},
        {0, "  -7 ", true, -7, "-7"},
        {1, "+3", true, 3, "3"},
        {2, "1.5e-3", true, 0.0015, "1.5e-3"}, // a real row shows the text as typed
        {23, "2.5", true, 2.5, "2.5"},
        {3, "  0.5  ", true, 0.5, "0.5"}, // without the blanks around it
        {22, "12.7", false, 7, "7"},      // an integer row takes whole numbers only
        {22, "abc", false, 7, "7"},
        {1, "+3x", false, 7, "7"},
        {2, "abc", false, 7, "7"},
        {3, "0.5mm", false, 7, "7"},
        {23, "2,5", false, 7, "7"},
        {4, "", false, 7, ""}, // an emptied cell keeps the value
        {8, "", false, 7, ""},
        {6, std::string(259, ' ') + "12", true, 1, "1"}, // only 260 characters are read
        {-1, "5", false, 7, ""},
        {25, "5", false, 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " '" + c.typed + "'");
        Local_Remesh record{};
        for (int r = 0; r < LOCAL_REMESHING_ROWS; ++r) {
            std::string ignored;
            Local_Remeshing_Store(record, r, "7", ignored);
        }
        std::string shown = "stale", refusal;
        EXPECT_EQ(Local_Remeshing_Store(record, c.row, c.typed, shown, &refusal), c.stored);
        EXPECT_EQ(shown, c.shown);
        const bool refused = !c.stored && !c.typed.empty() && c.row >= 0 && c.row < LOCAL_REMESHING_ROWS;
        EXPECT_EQ(refusal.empty(), !refused) << refusal;
        if (refused) {
            EXPECT_EQ(refusal.rfind("Param " + std::to_string(c.row + 1), 0), 0u) << refusal;
        }
        for (const Field_Case& f : Fields)
            EXPECT_DOUBLE_EQ(f.field(record), f.row == c.row ? c.value : 7.0) << "row " << f.row;
    }
}

// The frame's texts in Korean for Korean and in English otherwise; the headings and the row
// descriptions in English in every language, as are the names a refusal gives the cells.
TEST(Local_Remeshing_Values, TextsByLanguage) {
    struct Case {
        std::int32_t language;
        const char* caption;
        const char* group;
        const char* ok;
        const char* cancel;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_CHINESE_SIMPLIFIED, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_CHINESE_TRADITIONAL, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_JAPANESE, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
        {LANGUAGE_KOREAN, "로컬 리메싱...", "로컬 리메싱", "확인(&O)", "취소(&C)"},
        {99, "Local Remeshing...", "Local Remeshing", "&OK", "&Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(Local_Remeshing_Text(LOCAL_REMESHING_TEXT_CAPTION, c.language), c.caption);
        EXPECT_EQ(Local_Remeshing_Text(LOCAL_REMESHING_TEXT_GROUP, c.language), c.group);
        EXPECT_EQ(Local_Remeshing_Text(LOCAL_REMESHING_TEXT_OK, c.language), c.ok);
        EXPECT_EQ(Local_Remeshing_Text(LOCAL_REMESHING_TEXT_CANCEL, c.language), c.cancel);
        EXPECT_EQ(Local_Remeshing_Text(LOCAL_REMESHING_TEXT_COLUMN_PARAM, c.language), "Param");
        EXPECT_EQ(Local_Remeshing_Text(LOCAL_REMESHING_TEXT_COLUMN_DESCRIPTION, c.language), "Description");

        Language_Index = c.language;
        Local_Remesh record{};
        std::string shown, refusal;
        EXPECT_FALSE(Local_Remeshing_Store(record, 1, "abc", shown, &refusal));
        EXPECT_NE(refusal.find("Param 2 (Mesh density on surface)"), std::string::npos) << refusal;
    }
    Language_Index = LANGUAGE_ENGLISH;
    EXPECT_EQ(Local_Remeshing_Description(0), "Type");
    EXPECT_EQ(Local_Remeshing_Description(19), "Densifying factor(%): Method2");
    EXPECT_EQ(Local_Remeshing_Description(21), "Die corner poing number");
    EXPECT_EQ(Local_Remeshing_Description(24), "Boundary mesh density factor(%)");
    EXPECT_EQ(Local_Remeshing_Description(25), "");
    EXPECT_EQ(Local_Remeshing_Description(-1), "");
}

} // namespace

// The die-type dialog's OK without its widgets: the checks of each kind with their messages and the
// spring question answered through the recorder, the unit stamp (a force typed in an N project stays
// as typed), rows left as the page wrote them keeping their exact values, the binder spring dialog's
// OK, the force table's row operations and the pick of a library file.
#include "model/conditions/die_type_checks.h"

#include "model/conditions/die_type_kinds.h"
#include "model/conditions/record_units.h"
#include "model/records/library_browser.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr unsigned ERROR_STYLE = 8208;    // task-modal error box
constexpr unsigned QUESTION_STYLE = 8227; // task-modal question, Yes No Cancel

using Boxes = std::vector<std::pair<std::string, unsigned>>;

std::string Question(std::string_view text) {
    return std::string(text) + "\r\rIf you want to continue, press [YES].";
}

Boxes Shown(const Hook_Recorder& rec) {
    Boxes out;
    for (const Recorded_Message_Box& b : rec.Boxes) out.emplace_back(b.Text, b.Style);
    return out;
}

// A page on kind `kind` (0 none) with the five row texts.
TypeDIES_Page_Values Page(int kind, std::array<std::string, TYPEDIES_VALUE_ROWS> rows,
                          bool automatic = true) {
    TypeDIES_Page_Values v;
    v.Selection = kind - 1;
    v.Row = std::move(rows);
    v.Automatic = automatic;
    return v;
}

// A record in N and mm, as a dialog of an N project holds it once it has opened.
TypeDIES N_Record() {
    TypeDIES t;
    TypeDIES_Clear(t);
    t.Unit = 2;
    return t;
}

TEST(TypeDIES_Checks, SpringAskedAndChecked) {
    struct Case {
        const char* name;
        std::array<std::string, TYPEDIES_VALUE_ROWS> rows;
        std::vector<int> buttons;
        Boxes boxes;
        int status;
        std::array<double, 3> k_f_s; // stored, also after a refusal
    };
    const std::string question = Question(TYPEDIES_SPRING_QUESTION_TEXT);
    const std::string preload(TYPEDIES_NO_PRELOAD_TEXT), stroke(TYPEDIES_NO_STROKE_TEXT);
    const Case cases[] = {
        {"accepted", {"100", "10", "5", "", ""}, {}, {}, 1, {100, 10, 5}},
        {"k zero, yes", {"0", "10", "5", "", ""}, {IDYES}, {{question, QUESTION_STYLE}}, 1, {0, 10, 5}},
        {"k zero, no", {"0", "10", "5", "", ""}, {IDNO}, {{question, QUESTION_STYLE}}, 0, {0, 10, 5}},
        {"k zero, cancel", {"0", "10", "5", "", ""}, {IDCANCEL}, {{question, QUESTION_STYLE}}, 0, {0, 10, 5}},
        {"k negative is below the tolerance",
         {"-3", "10", "5", "", ""},
         {IDYES},
         {{question, QUESTION_STYLE}},
         1,
         {-3, 10, 5}},
        {"k yes, then no preload",
         {"", "0", "5", "", ""},
         {IDYES},
         {{question, QUESTION_STYLE}, {preload, ERROR_STYLE}},
         0,
         {0, 0, 5}},
        {"no preload: the stroke is not checked",
         {"100", "0", "", "", ""},
         {},
         {{preload, ERROR_STYLE}},
         0,
         {100, 0, 0}},
        {"no stroke", {"100", "10", "", "", ""}, {}, {{stroke, ERROR_STYLE}}, 0, {100, 10, 0}},
        {"numbers with blanks and signs", {" 12.5", "+1e2", "5 ", "", ""}, {}, {}, 1, {12.5, 100, 5}},
        // A row typed into that holds no number is refused naming it, before anything is read.
        {"stroke letters",
         {"100", "10", "abc", "", ""},
         {},
         {{"Stroke (S) must be a number.", ERROR_STYLE}},
         0,
         {0, 0, 0}},
        {"a unit typed after k",
         {" 12.5kgf", "+1e2", "5", "", ""},
         {},
         {{"Spring Constant (k) must be a number.", ERROR_STYLE}},
         0,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        rec.Script_Buttons(c.buttons);
        TypeDIES t = N_Record();
        t.SpringData[TYPEDIES_AUX_VALUE] = 1.0;
        std::int32_t status = -1;
        TypeDIES_Check_Input(Page(1, c.rows), 2, t, status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(Shown(rec), c.boxes) << c.name;
        EXPECT_EQ(t.TypeDIESModel, 1) << c.name;
        EXPECT_EQ(t.SpringData[TYPEDIES_SPRING_CONSTANT], c.k_f_s[0]) << c.name;
        EXPECT_EQ(t.SpringData[TYPEDIES_FORCE], c.k_f_s[1]) << c.name;
        EXPECT_EQ(t.SpringData[TYPEDIES_STROKE], c.k_f_s[2]) << c.name;
        EXPECT_EQ(t.SpringData[TYPEDIES_STROKE_MAX], c.k_f_s[2]) << c.name;
        // A refused row stops before the spring's values are set.
        const bool refused_row = c.k_f_s[0] == 0 && c.k_f_s[1] == 0 && c.k_f_s[2] == 0;
        EXPECT_EQ(t.SpringData[TYPEDIES_AUX_VALUE], refused_row ? 1.0 : 5.0) << c.name;
    }
}

TEST(TypeDIES_Checks, OtherKinds) {
    struct Case {
        const char* name;
        TypeDIES_Page_Values page;
        std::vector<std::pair<double, double>> table; // the rows before OK
        Boxes boxes;
        int status;
        std::array<double, 5> spring; // k, F, S, Aux_Value, Stroke_Max after OK
        std::pair<double, double> limits;
    };
    const std::string limit(TYPEDIES_NO_FORCE_LIMIT_TEXT), depth(TYPEDIES_NO_DEPTH_TEXT),
        stress(TYPEDIES_NO_STRESS_TEXT);
    // The record before OK: k 7, F 8, S 9, limits Automatic.
    const std::array<double, 5> before = {7, 8, 9, 0, 0};
    const Case cases[] = {
        {"back pressure vs distance: the stroke is the table's reach",
         Page(3, {"1", "2", "3", "", ""}),
         {{0, 0}, {12.5, 300}, {8, 350}},
         {},
         1,
         {0, 0, 12.5, 5, 12.5},
         {1, 1}},
        {"back pressure without rows", Page(2, {"1", "2", "3", "", ""}), {}, {}, 1, {0, 0, 0, 5, 0}, {1, 1}},
        {"back pressure: negative times only",
         Page(2, {}),
         {{-4, 1}, {-2, 1}},
         {},
         1,
         {0, 0, -2, 5, -2},
         {1, 1}},
        {"force limit", Page(4, {"", "250", "", "", ""}), {}, {}, 1, {7, 250, 9, 0, 0}, {1, 1}},
        {"force limit empty",
         Page(4, {"5", "", "5", "", ""}),
         {},
         {{limit, ERROR_STYLE}},
         0,
         {7, 0, 9, 0, 0},
         {1, 1}},
        {"sliding", Page(5, {"1", "2", "3", "4", "5"}), {}, {}, 1, before, {1, 1}},
        {"no kind", Page(0, {"1", "2", "3", "4", "5"}), {}, {}, 1, before, {1, 1}},
        {"binder, Automatic whatever the rows",
         Page(7, {"", "", "", "0.2", "150"}, true),
         {},
         {},
         1,
         before,
         {1, 1}},
        {"binder, user defined", Page(8, {"", "", "", "0.2", "150"}, false), {}, {}, 1, before, {-0.2, -150}},
        {"binder, negative entries count by their magnitude",
         Page(8, {"", "", "", "-0.2", "-150"}, false),
         {},
         {},
         1,
         before,
         {-0.2, -150}},
        {"binder, no depth: the stress is not read",
         Page(7, {"", "", "", "", "150"}, false),
         {},
         {{depth, ERROR_STYLE}},
         0,
         before,
         {0, 1}},
        {"binder, no stress",
         Page(7, {"", "", "", "0.2", "0"}, false),
         {},
         {{stress, ERROR_STYLE}},
         0,
         before,
         {-0.2, 0}},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        TypeDIES t = N_Record();
        for (int i = 0; i < 3; ++i) t.SpringData[i] = before[static_cast<std::size_t>(i)];
        t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = t.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] = 1.0;
        t.nRow = static_cast<std::int32_t>(c.table.size());
        for (std::size_t r = 0; r < c.table.size(); ++r) {
            t.ForceTable[r][0] = c.table[r].first;
            t.ForceTable[r][1] = c.table[r].second;
        }
        const TypeDIES table_before = t;
        std::int32_t status = -1;
        TypeDIES_Check_Input(c.page, 2, t, status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(Shown(rec), c.boxes) << c.name;
        EXPECT_EQ(t.TypeDIESModel, c.page.Selection + 1) << c.name;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(t.SpringData[i], c.spring[static_cast<std::size_t>(i)]) << c.name << " value " << i;
        EXPECT_EQ(t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH], c.limits.first) << c.name;
        EXPECT_EQ(t.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS], c.limits.second) << c.name;
        // The table is the page's: OK never changes it.
        EXPECT_EQ(t.nRow, table_before.nRow) << c.name;
        EXPECT_EQ(std::memcmp(t.ForceTable, table_before.ForceTable, sizeof t.ForceTable), 0) << c.name;
    }
}

// The dialog brings its working record to the owner's units when it opens; OK then only stamps them.
TEST(TypeDIES_Checks, ValuesStayInTheOwnersUnits) {
    struct Case {
        const char* name;
        int record_unit; // of the record the opener copied in
        int owner_unit;
        bool typed;   // the user typed F = 100; else OK with the rows as shown
        double force; // F after OK
    };
    const Case cases[] = {
        {"kgf record in an N project, typed", 1, 2, true, 100.0},
        {"N record in an N project, typed", 2, 2, true, 100.0},
        {"N record in a kgf project, typed", 2, 1, true, 100.0},
        {"kgf record in an N project, as shown", 1, 2, false, 10.0 * UNIT_KGF_TO_N},
        {"N record in a kgf project, as shown", 2, 1, false, 10.0 * UNIT_N_TO_KGF},
    };
    for (const Case& c : cases) {
        Scoped_Hook_Recorder rec;
        TypeDIES t;
        TypeDIES_Clear(t);
        t.TypeDIESModel = 1;
        t.Unit = static_cast<std::uint8_t>(c.record_unit);
        t.SpringData[TYPEDIES_SPRING_CONSTANT] = 3.0;
        t.SpringData[TYPEDIES_FORCE] = 10.0;
        t.SpringData[TYPEDIES_STROKE] = 4.0;
        TypeDIES_Set_Unit(c.owner_unit, t); // the dialog's opening
        TypeDIES_Page_Values v = Page(1, TypeDIES_Page_Texts(t));
        if (c.typed) v.Row[1] = "100";
        std::int32_t status = 0;
        TypeDIES_Check_Input(v, c.owner_unit, t, status);
        ASSERT_EQ(status, 1) << c.name;
        EXPECT_EQ(t.Unit, c.owner_unit) << c.name;
        EXPECT_EQ(t.SpringData[TYPEDIES_FORCE], c.force) << c.name;
        EXPECT_EQ(t.SpringData[TYPEDIES_STROKE], 4.0) << c.name;
        EXPECT_TRUE(rec.Boxes.empty()) << c.name;
    }
}

TEST(TypeDIES_Checks, RowsAsShownKeepTheirExactValues) {
    TypeDIES t = N_Record();
    t.TypeDIESModel = 8;
    t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = -0.123456789;
    t.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] = -10.197162129779283;
    const auto texts = TypeDIES_Page_Texts(t);
    EXPECT_EQ(texts[3], "0.12346");
    EXPECT_EQ(texts[4], "10.19716");
    std::int32_t status = 0;
    TypeDIES_Check_Input(Page(8, texts, false), 2, t, status);
    ASSERT_EQ(status, 1);
    EXPECT_EQ(t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH], -0.123456789);
    EXPECT_EQ(t.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS], -10.197162129779283);

    // Automatic limits show 0 in both rows.
    t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = 1.0;
    t.ContactData[TYPEDIES_MAX_INTERFACIAL_STRESS] = 9.80665;
    EXPECT_TRUE(TypeDIES_Limits_Automatic(t));
    EXPECT_EQ(TypeDIES_Page_Texts(t)[3], "0");
    EXPECT_EQ(TypeDIES_Page_Texts(t)[4], "0");
    t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = -0.5;
    EXPECT_FALSE(TypeDIES_Limits_Automatic(t));
    EXPECT_EQ(TypeDIES_Page_Texts(t)[3], "0.5");
    EXPECT_EQ(TypeDIES_Page_Texts(t)[4], "9.80665");
}

TEST(TypeDIES_Checks, BinderSpringOK) {
    struct Case {
        const char* name;
        std::array<std::string, TYPEDIES_VALUE_ROWS> rows; // k, F, S, C, n
        std::array<double, TYPEDIES_BINDER_SPRING_SIZE> spring;
    };
    const Case cases[] = {
        {"only k: every other value 0", {"50", "", "", "", ""}, {0, 0, 50, 0, 0, 0, 0, 0}},
        {"a damping that is no number", {"50", "20", "3", "abc", "1.5"}, {0, 3, 50, 1.5, 0, 20, 0, 0}},
        {"rows as shown keep their values",
         {"10.19716", "0.33333", "12.5", "0", "2"},
         {0, 12.5, 10.197162129779283, 2, 0, 1.0 / 3.0, 0, 0}},
    };
    for (const Case& c : cases) {
        TypeDIES t = N_Record();
        // Shown by the dialog: k, F, S, C, n; the three spare values set too.
        double* s = t.ContactData + TYPEDIES_BINDER_SPRING;
        const double held[TYPEDIES_BINDER_SPRING_SIZE] = {9, 12.5, 10.197162129779283, 2, 0, 1.0 / 3.0, 9, 9};
        std::copy(held, held + TYPEDIES_BINDER_SPRING_SIZE, s);
        t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH] = -0.7;
        const TypeDIES_Advanced_Values shown = TypeDIES_Advanced_Texts(t, 2, LANGUAGE_ENGLISH);
        ASSERT_EQ(shown.Values[0], "10.19716");
        TypeDIES_Advanced_Accept(c.rows, t);
        for (int i = 0; i < TYPEDIES_BINDER_SPRING_SIZE; ++i)
            EXPECT_EQ(s[i], c.spring[static_cast<std::size_t>(i)]) << c.name << " value " << i;
        EXPECT_EQ(t.ContactData[TYPEDIES_MAX_PENETRATION_DEPTH], -0.7) << c.name;
    }
}

TEST(TypeDIES_Checks, ForceTableRows) {
    Scoped_Hook_Recorder rec;
    TypeDIES t = N_Record();
    t.TypeDIESModel = 2;
    t.nRow = -1; // holds no rows
    ASSERT_TRUE(TypeDIES_Table_Add_Row(t));
    EXPECT_EQ(t.nRow, 1);
    while (t.nRow < TYPEDIES_ROWS_MAX) ASSERT_TRUE(TypeDIES_Table_Add_Row(t));
    for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) TypeDIES_Table_Commit(t, r, 1, std::to_string(r));
    EXPECT_TRUE(rec.Boxes.empty());
    const TypeDIES full = t;
    EXPECT_FALSE(TypeDIES_Table_Add_Row(t));
    EXPECT_EQ(Shown(rec), (Boxes{{"Maximum # of Items should be <= 20...!", ERROR_STYLE}}));
    EXPECT_EQ(std::memcmp(&t.ForceTable, &full.ForceTable, sizeof t.ForceTable), 0);
    EXPECT_EQ(t.nRow, TYPEDIES_ROWS_MAX);

    // Cells: typed numbers, an empty text 0; outside the rows or the two columns nothing; a text that
    // is no number stores nothing and answers false.
    EXPECT_FALSE(TypeDIES_Table_Commit(t, 3, 2, "12.5 kN"));
    EXPECT_EQ(t.ForceTable[3][1], 0.0);
    EXPECT_TRUE(TypeDIES_Table_Commit(t, 3, 2, "12.5"));
    TypeDIES_Table_Commit(t, 4, 1, "");
    TypeDIES_Table_Commit(t, TYPEDIES_ROWS_MAX, 1, "7");
    TypeDIES_Table_Commit(t, 5, 3, "7");
    EXPECT_EQ(t.ForceTable[3][1], 12.5);
    EXPECT_EQ(t.ForceTable[4][0], 0.0);
    EXPECT_EQ(t.ForceTable[5][0], 5.0);
    EXPECT_EQ(t.ForceTable[5][1], 0.0);
    // A kind without a table stores nothing.
    t.TypeDIESModel = 1;
    TypeDIES_Table_Commit(t, 6, 1, "99");
    EXPECT_EQ(t.ForceTable[6][0], 6.0);

    // Delete: the rows below move up; the last row's delete selects the new last row.
    EXPECT_EQ(TypeDIES_Table_Delete_Row(t, 0), 0);
    EXPECT_EQ(t.ForceTable[0][0], 1.0);
    const int last = t.nRow - 1;
    EXPECT_EQ(TypeDIES_Table_Delete_Row(t, last), last - 1);
    EXPECT_EQ(t.nRow, TYPEDIES_ROWS_MAX - 2);
    EXPECT_EQ(TypeDIES_Table_Delete_Row(t, t.nRow), -2);
    t.nRow = 1;
    EXPECT_EQ(TypeDIES_Table_Delete_Row(t, 0), -1);
    EXPECT_EQ(t.nRow, 0);
    // A negative count holds no rows: nothing to delete, the count left as it is.
    t.nRow = -3;
    EXPECT_EQ(TypeDIES_Table_Delete_Row(t, 0), -2);
    EXPECT_EQ(t.nRow, -3);
}

TEST(TypeDIES_Checks, LibraryPick) {
    struct Case {
        const char* name;
        bool readable;
        int kind; // of the file read
        std::string file;
        bool picked;
        std::string name_after;
    };
    const std::string long_stem(90, 'a');
    const Case cases[] = {
        {"a spring file", true, 1, "Soft_Spring.q3dlib", true, "Soft_Spring"},
        {"a stem longer than the name", true, 1, long_stem + ".q3dlib", true, std::string(80, 'a')},
        {"unreadable since the scan", false, 1, "Gone.q3dlib", false, ""},
        {"no die type in it any more", true, 0, "Other.q3dlib", false, ""},
    };
    for (const Case& c : cases) {
        TypeDIES_Clear(LIB.TypeDIES);
        LIB.TypeDIES.Name.Set("earlier");
        LIB.TypeDIES.FromLibrary = 1;
        std::string read_path;
        const auto read = [&](const std::string& path) {
            read_path = path;
            if (!c.readable) return false;
            TypeDIES& t = LIB.TypeDIES;
            t.TypeDIESModel = static_cast<std::int8_t>(c.kind);
            t.Unit = 1;
            t.SpringData[TYPEDIES_SPRING_CONSTANT] = 10.0;
            t.SpringData[TYPEDIES_FORCE] = 100.0;
            t.SpringData[TYPEDIES_STROKE] = 5.0;
            return true;
        };
        EXPECT_EQ(TypeDIES_Library_Pick("/lib/" + c.file, c.file, read, 2), c.picked) << c.name;
        EXPECT_EQ(read_path, "/lib/" + c.file) << c.name;
        const TypeDIES& t = LIB.TypeDIES;
        EXPECT_EQ(t.FromLibrary, c.picked ? 1 : 0) << c.name;
        EXPECT_EQ(std::string(t.Name.View()), c.name_after) << c.name;
        if (!c.picked) {
            EXPECT_EQ(t.TypeDIESModel, 0) << c.name;
            continue;
        }
        // In the workspace's N and mm: the forces converted, the stroke as it was.
        EXPECT_EQ(t.Unit, 2) << c.name;
        EXPECT_NEAR(t.SpringData[TYPEDIES_SPRING_CONSTANT], 98.0665, 1e-12) << c.name;
        EXPECT_NEAR(t.SpringData[TYPEDIES_FORCE], 980.665, 1e-12) << c.name;
        EXPECT_EQ(t.SpringData[TYPEDIES_STROKE], 5.0) << c.name;
    }
    TypeDIES_Clear(LIB.TypeDIES);
}

TEST(TypeDIES_Kinds, TextsByUnitSystemAndLanguage) {
    struct Case {
        int unit;
        std::int32_t language;
        std::array<std::string_view, TYPEDIES_VALUE_ROWS> page_units;
        std::array<std::string_view, 3> advanced_units;
        std::string_view force_header;
    };
    const Case cases[] = {
        {1,
         LANGUAGE_ENGLISH,
         {"kgf/mm", "kgf", "mm", "mm", "kgf/mm^2"},
         {"kgf/mm", "kgf", "mm"},
         "Force (kgf)"},
        {0,
         LANGUAGE_ENGLISH,
         {"kgf/mm", "kgf", "mm", "mm", "kgf/mm^2"},
         {"kgf/mm", "kgf", "mm"},
         "Force (kgf)"},
        {2, LANGUAGE_ENGLISH, {"N/mm", "N", "mm", "mm", "MPa"}, {"N/mm", "N", "mm"}, "Force (N)"},
        {3, LANGUAGE_ENGLISH, {"N/mm", "N", "mm", "mm", "MPa"}, {"", "", ""}, "Force (N)"},
        {2, LANGUAGE_KOREAN, {"N/mm", "N", "mm", "mm", "MPa"}, {"N/mm", "N", "mm"}, "하중 (N)"},
    };
    TypeDIES t;
    TypeDIES_Clear(t);
    for (const Case& c : cases) {
        for (int r = 1; r <= TYPEDIES_VALUE_ROWS; ++r)
            EXPECT_EQ(TypeDIES_Row_Unit(r, c.unit), c.page_units[static_cast<std::size_t>(r - 1)]) << c.unit;
        EXPECT_EQ(TypeDIES_Advanced_Texts(t, c.unit, c.language).Units, c.advanced_units) << c.unit;
        EXPECT_EQ(TypeDIES_Table_Header(7, 2, c.unit, c.language), c.force_header) << c.unit;
    }
    // Chinese, Japanese and the unknown languages read the English texts, Korean its own.
    EXPECT_EQ(TypeDIES_Kind_Text(8, LANGUAGE_JAPANESE), "Binder vs. Distance");
    EXPECT_EQ(TypeDIES_Kind_Text(8, LANGUAGE_CHINESE_TRADITIONAL), "Binder vs. Distance");
    EXPECT_EQ(TypeDIES_Kind_Text(8, 1), "Binder vs. Distance");
    EXPECT_EQ(TypeDIES_Kind_Text(8, 9), "Binder vs. Distance");
    EXPECT_EQ(TypeDIES_Kind_Text(8, LANGUAGE_KOREAN), "바인더 (거리)");
    EXPECT_EQ(TypeDIES_Kind_Text(0, LANGUAGE_ENGLISH), "");
    EXPECT_EQ(TypeDIES_Table_Header(3, 1, 2, LANGUAGE_KOREAN), "거리 (mm)");
    EXPECT_EQ(TypeDIES_Advanced_Texts(t, 2, LANGUAGE_CHINESE_SIMPLIFIED).Caption, "Advanced...");
    EXPECT_EQ(TypeDIES_Advanced_Texts(t, 2, LANGUAGE_JAPANESE).Labels[4], " Deformation Exponent (n)");
    EXPECT_EQ(TypeDIES_Advanced_Texts(t, 2, LANGUAGE_KOREAN).Labels[2], " 최대압축 길이 (S)");
    EXPECT_EQ(TypeDIES_Advanced_Texts(t, 2, LANGUAGE_ENGLISH).Labels[3], " Damping Coefficient (C)");
    EXPECT_EQ(TypeDIES_Row_Label(7, 4, LANGUAGE_ENGLISH), " max. Peneration Depth");
    // The binder's limits read in English in Korean too.
    EXPECT_EQ(TypeDIES_Row_Label(7, 4, LANGUAGE_KOREAN), " max. Peneration Depth");
    EXPECT_EQ(TypeDIES_Row_Label(8, 5, LANGUAGE_JAPANESE), " max. Interfacial Stress");
    EXPECT_EQ(TypeDIES_Explanation(6, LANGUAGE_CHINESE_SIMPLIFIED), "Drive with No-slip Constraint...");
}

} // namespace

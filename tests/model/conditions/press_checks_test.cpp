// The press dialog's OK on value structs: the hammer, crank and slave-motion checks with their
// messages and questions answered through the recorder, the signs taken from the unit choices, the
// unit stamp, and a box left as the page wrote it keeping its stored value exactly.
#include "model/conditions/press_checks.h"

#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// In hexadecimal 0x2010: the Win32 task-modal flag 0x2000 with the stop icon 0x10 and a single OK
// button. The question style below has the same flag with the question icon 0x20 and the button
// set 3.
constexpr unsigned PRESS_CHECKS_ERROR_STYLE = 8208;      // task-modal error box
constexpr unsigned PRESS_CHECKS_QUESTION_STYLE = 0x2023; // task-modal question, Yes No Cancel

// Builds the full text a question box must show. The separators are two bare carriage returns, and
// the comparison is exact, so the wording and the line ends are both pinned.
std::string Press_Checks_Question(std::string_view text) {
    return std::string(text) + "\r\rIf you want to continue, press [YES].";
}

// A box the user typed `text` into, over a page that showed 0; the page labels it `name`.
Press_Field Typed(const std::string& text, const std::string& name = "Box") {
    // The field starts with equal Text and Shown_Text, which marks it as unedited; replacing Text
    // makes it an edit. A typed "0" equals what the page showed and therefore counts as unedited,
    // with the stored 0 as its value. The name is used in the refusal, hence "Box must be a
    // number." in the cases.
    Press_Field f = Press_Field_Showing(0.0, 0.0);
    f.Text = text;
    f.Name = name;
    return f;
}

// A hammer page of a record of another kind, with the user's texts (velocities, mass, load,
// efficiency, formability, interval) and choices.
Press_Page_Values Hammer(std::vector<std::string> texts, int efficiency_unit = 0, int position = 0) {
    Press_Page_Values v;
    v.Entry = PRESS_ENTRY_HAMMER;
    // A default record is no hammer, so its page shows zeros and the typed texts are the only
    // source of values. Boxes beyond the given texts stay at 0; more than eight texts would run
    // past the page's boxes.
    v.Hammer = Press_Hammer_Shown(Press{}, 2);
    for (std::size_t i = 0; i < texts.size(); ++i) v.Hammer.Value[i] = Typed(texts[i]);
    v.Hammer.Efficiency_Unit.Index = efficiency_unit;
    v.Hammer.Position.Index = position;
    return v;
}

// The crank counterpart of the hammer page: six boxes (strokes per minute, diameter, rod, stroke,
// deceleration, minimum velocity) over a record that is no crank, so they start at zero.
Press_Page_Values Crank(std::vector<std::string> texts) {
    Press_Page_Values v;
    v.Entry = PRESS_ENTRY_CRANK;
    v.Crank = Press_Crank_Shown(Press{});
    for (std::size_t i = 0; i < texts.size(); ++i) v.Crank.Value[i] = Typed(texts[i]);
    return v;
}

// The expected tables show how signs are stored. Velocities keep the typed sign; mass, load and
// formability are stored by magnitude. The sign of the efficiency comes from its unit choice, and
// that of the interval from the position choice: index 0 stores 2 as -2, index 1 as 2. A flow
// analysis, problem 1, does not read the interval at all.
TEST(Press_Checks, Hammer) {
    struct Case {
        const char* name;
        Press_Page_Values pages;
        int problem;
        std::vector<int> buttons;
        std::vector<std::pair<std::string, unsigned>> boxes;
        int result;
        std::optional<std::vector<double>> table; // Table(1..8) after a passed check
    };
    const std::vector<std::string> good = {"0", "0", "-300", "12", "1500", "30", "80", "2"};
    // Changes one box of a page that passes, so a refusal can come only from that box. Boxes 0 to
    // 2 are the velocities, 3 the mass, 4 the load, 5 the efficiency, 6 the formability and 7 the
    // interval.
    auto with = [&](int i, const std::string& text) {
        std::vector<std::string> t = good;
        t[static_cast<std::size_t>(i)] = text;
        return t;
    };
    // A missing load is the one gap the user may accept: Yes continues with the later checks, No
    // and Cancel both refuse. The case that answers Yes and has no efficiency shows the order,
    // question first, then the error.
    const std::string load_question = Press_Checks_Question(PRESS_LOAD_QUESTION_TEXT);
    const Case cases[] = {
        {"accepted", Hammer(good), 2, {}, {}, 1, std::vector<double>{0, 0, -300, 12, 1500, 30, 80, -2}},
        {"no velocity",
         Hammer(with(2, "0")),
         2,
         {},
         {{std::string(PRESS_NO_VELOCITY_TEXT), PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        {"one velocity, negative",
         Hammer({"-1e-3", "", "0", "12", "1500", "30", "80", "2"}),
         2,
         {},
         {},
         1,
         std::vector<double>{-1e-3, 0, 0, 12, 1500, 30, 80, -2}},
        {"no mass",
         Hammer(with(3, "")),
         2,
         {},
         {{std::string(PRESS_NO_MASS_TEXT), PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        {"load by its magnitude",
         Hammer(with(4, "-1500")),
         1,
         {},
         {},
         1,
         std::vector<double>{0, 0, -300, 12, 1500, 30, 80, 0}},
        {"no load, yes",
         Hammer(with(4, "0")),
         2,
         {IDYES},
         {{load_question, PRESS_CHECKS_QUESTION_STYLE}},
         1,
         std::vector<double>{0, 0, -300, 12, 0, 30, 80, -2}},
        {"no load, no",
         Hammer(with(4, "0")),
         2,
         {IDNO},
         {{load_question, PRESS_CHECKS_QUESTION_STYLE}},
         0,
         {}},
        {"no load, cancel",
         Hammer(with(4, "0")),
         2,
         {IDCANCEL},
         {{load_question, PRESS_CHECKS_QUESTION_STYLE}},
         0,
         {}},
        {"no load, yes, then no efficiency",
         Hammer({"0", "0", "-300", "12", "0", "0", "80", "2"}),
         2,
         {IDYES},
         {{load_question, PRESS_CHECKS_QUESTION_STYLE},
          {std::string(PRESS_NO_EFFICIENCY_TEXT), PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        {"efficiency -30 in %",
         Hammer(with(5, "-30"), 0),
         2,
         {},
         {},
         1,
         std::vector<double>{0, 0, -300, 12, 1500, 30, 80, -2}},
        {"efficiency -30 in the second unit",
         Hammer(with(5, "-30"), 1),
         2,
         {},
         {},
         1,
         std::vector<double>{0, 0, -300, 12, 1500, -30, 80, -2}},
        {"no formability",
         Hammer(with(6, "0")),
         2,
         {},
         {{std::string(PRESS_NO_FORMABILITY_TEXT), PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        // A box typed into that holds no number is refused naming it, before any check.
        {"formability letters",
         Hammer(with(6, "abc")),
         2,
         {},
         {{"Box must be a number.", PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        {"mass with a unit",
         Hammer(with(3, "12kg")),
         2,
         {},
         {{"Box must be a number.", PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        {"velocity with a comma",
         Hammer(with(2, "-3,5")),
         2,
         {},
         {{"Box must be a number.", PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        {"interval in the air",
         Hammer(good, 0, 1),
         3,
         {},
         {},
         1,
         std::vector<double>{0, 0, -300, 12, 1500, 30, 80, 2}},
        {"no interval, coupled",
         Hammer(with(7, "0")),
         2,
         {},
         {{std::string(PRESS_NO_INTERVAL_TEXT), PRESS_CHECKS_ERROR_STYLE}},
         0,
         {}},
        {"no interval, flow analysis",
         Hammer(with(7, "0")),
         1,
         {},
         {},
         1,
         std::vector<double>{0, 0, -300, 12, 1500, 30, 80, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press work;
        // The record starts as another kind with rows, so the expected kind 3 and zero rows must
        // have been written by the check. They are expected after a refusal too: the caller's
        // working record is changed even when the answer is 0.
        work.PressModel = 1;
        work.nRow = 3;
        work.PressTable[7] = 0;   // a flow analysis leaves Table(8) as it is
        work.PressTable[8] = 9.5; // beyond the hammer's values: never touched
        Scoped_Hook_Recorder recorder;
        // The scripted buttons answer the boxes in the order they open. The recorder lives for one
        // pass of the loop, so boxes of one case cannot be counted in the next.
        recorder.Script_Buttons(c.buttons);
        // The context holds the problem, the unit system and whether the project's dialog is
        // asking, in this order. This call checks and stores the values; the unit is stamped by
        // Press_Dialog_Accept.
        EXPECT_EQ(Press_Check_Values(c.pages, work, {c.problem, 1, true}), c.result);
        std::vector<std::pair<std::string, unsigned>> boxes;
        for (const Recorded_Message_Box& b : recorder.Boxes) boxes.emplace_back(b.Text, b.Style);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(work.PressModel, 3);
        EXPECT_EQ(work.nRow, 0);
        EXPECT_EQ(work.PressTable[8], 9.5);
        // After a refusal the table is left unchecked, because boxes read before the failing check
        // may already have been stored.
        if (c.table) {
            const std::vector<double> table(work.PressTable, work.PressTable + 8);
            EXPECT_EQ(table, *c.table);
        }
    }
}

// Stroke and deceleration may be 0, the other four values may not. The diameter keeps its sign, so
// -350 is stored as typed, while the last three values are stored by magnitude. A diameter of
// 1e-13 is refused as zero: the check uses a small threshold and not an exact comparison.
TEST(Press_Checks, Crank) {
    struct Case {
        const char* name;
        Press_Page_Values pages;
        std::string_view message; // empty: accepted
        std::vector<double> table;
    };
    const Case cases[] = {
        {"accepted, stroke and deceleration 0",
         Crank({"20", "-350", "700", "0", "0", "-5"}),
         "",
         {20, -350, 700, 0, 0, 5}},
        {"magnitudes of the last three",
         Crank({"20", "350", "700", "-250", "-12.5", "5"}),
         "",
         {20, 350, 700, 250, 12.5, 5}},
        {"no SPM", Crank({"", "350", "700", "250", "12.5", "5"}), PRESS_NO_SPM_TEXT, {}},
        {"no diameter", Crank({"20", "1e-13", "700", "250", "12.5", "5"}), PRESS_NO_DIAMETER_TEXT, {}},
        {"no rod", Crank({"20", "350", "0", "250", "12.5", "5"}), PRESS_NO_ROD_TEXT, {}},
        {"rod letters", Crank({"20", "350", "x", "250", "12.5", "5"}), "Box must be a number.", {}},
        {"no minimum velocity",
         Crank({"20", "350", "700", "250", "12.5", "0"}),
         PRESS_NO_MIN_VELOCITY_TEXT,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press work;
        work.nRow = 4;
        Scoped_Hook_Recorder recorder;
        // One field serves as both expectations: an empty message means the answer 1 and no box,
        // any other text the answer 0 and exactly one error box with that text. No crank case asks
        // a question, so no buttons are scripted.
        EXPECT_EQ(Press_Check_Values(c.pages, work, {}), c.message.empty() ? 1 : 0);
        EXPECT_EQ(work.PressModel, 4);
        EXPECT_EQ(work.nRow, 0);
        if (c.message.empty()) {
            EXPECT_TRUE(recorder.Boxes.empty());
            EXPECT_EQ(std::vector<double>(work.PressTable, work.PressTable + 6), c.table);
        } else {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, c.message);
            EXPECT_EQ(recorder.Boxes[0].Style, PRESS_CHECKS_ERROR_STYLE);
        }
    }
}

// Tabular and periodic motion read nothing: the kind follows the rows. The slave motion's distance is
// read and questioned by the project's dialog only.
TEST(Press_Checks, MotionKindsAndTheSlaveDistance) {
    struct Case {
        const char* name;
        int entry;
        std::int32_t rows;
        bool project;
        const char* distance; // nullptr: the box as the page showed it
        std::vector<int> buttons;
        int result;
        int kind;
        double stored_distance;
        bool asked;
    };
    const Case cases[] = {
        {"tabular, no row", PRESS_ENTRY_TABULAR, 0, true, nullptr, {}, 1, 1, 7.5, false},
        {"tabular, one row", PRESS_ENTRY_TABULAR, 1, true, nullptr, {}, 1, 1, 7.5, false},
        {"tabular, two rows", PRESS_ENTRY_TABULAR, 2, true, nullptr, {}, 1, 2, 7.5, false},
        {"periodic", PRESS_ENTRY_PERIODIC, 3, true, nullptr, {}, 1, -2, 7.5, false},
        {"no entry", -1, 3, true, nullptr, {}, 1, 5, 7.5, false},
        {"slave, negative distance", PRESS_ENTRY_SLAVE, 2, true, "-12.5", {}, 1, 102, 12.5, false},
        {"slave, empty distance, yes", PRESS_ENTRY_SLAVE, 2, true, "", {IDYES}, 1, 102, 0, true},
        {"slave, empty distance, no", PRESS_ENTRY_SLAVE, 2, true, "", {IDNO}, 0, 102, 0, true},
        {"slave, zero distance, cancel", PRESS_ENTRY_SLAVE, 2, true, "0", {IDCANCEL}, 0, 102, 0, true},
        {"workspace slave keeps its distance", PRESS_ENTRY_SLAVE, 2, false, "", {}, 1, 102, 7.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press work;
        work.PressModel = 5;
        work.nRow = c.rows;
        work.StrokeDistance = 7.5;
        Press_Page_Values pages;
        pages.Entry = c.entry;
        // The page is filled from the record, so its distance box starts at 7.5 and counts as
        // unedited until a case writes another text. An empty text is an edit that reads as 0,
        // which is not the same as the nullptr that leaves the box alone.
        pages.Slave = Press_Slave_Shown(work);
        if (c.distance) pages.Slave.Distance.Text = c.distance;
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons(c.buttons);
        // The distance is stored before the question is asked, so the cases answered with No or
        // Cancel expect 0 and not 7.5 in the record although the result is 0.
        EXPECT_EQ(Press_Check_Values(pages, work, {1, 2, c.project}), c.result);
        EXPECT_EQ(work.PressModel, c.kind);
        EXPECT_EQ(work.nRow, c.rows);
        EXPECT_EQ(work.StrokeDistance, c.stored_distance);
        if (c.asked) {
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            EXPECT_EQ(recorder.Boxes[0].Text, Press_Checks_Question(PRESS_DISTANCE_QUESTION_TEXT));
            EXPECT_EQ(recorder.Boxes[0].Style, PRESS_CHECKS_QUESTION_STYLE);
        } else {
            EXPECT_TRUE(recorder.Boxes.empty());
        }
    }
}

// An OK without edits keeps every stored value exactly, the ones the boxes round or show without
// their sign included; a retyped box is read as typed, by the rules of its row.
TEST(Press_Checks, UneditedBoxesKeepTheStoredValues) {
    Press hammer;
    hammer.PressModel = 3;
    // The values are chosen so that reading them back from the boxes would change them. 1.234567
    // is shown as 1.23457, the mass loses its minus sign, and the efficiency of -0.000001 is shown
    // as 0. The last one also proves that the checks look at the stored value: a 0 taken from the
    // box would be refused.
    const double values[8] = {1.234567, -0.0000004, 2.5, -12.3456789, 1500.000001, -0.000001, 80, 0.000005};
    std::copy(values, values + 8, hammer.PressTable);
    Press_Page_Values pages;
    pages.Entry = PRESS_ENTRY_HAMMER;
    pages.Hammer = Press_Hammer_Shown(hammer, 2);
    Press work = hammer;
    Scoped_Hook_Recorder recorder;
    ASSERT_EQ(Press_Dialog_Accept(pages, work, {2, 2, true}), 1);
    EXPECT_EQ(std::vector<double>(work.PressTable, work.PressTable + 8),
              std::vector<double>(values, values + 8));
    EXPECT_EQ(work.Unit, 2);

    // Only the choice changed: the stored magnitude with the new sign.
    pages.Hammer.Efficiency_Unit.Index = 1;
    pages.Hammer.Position.Index = 1;
    ASSERT_EQ(Press_Check_Values(pages, work, {2, 2, true}), 1);
    EXPECT_EQ(work.PressTable[5], -0.000001);
    EXPECT_EQ(work.PressTable[7], 0.000005);
    // Retyped boxes: the velocity signed, the mass by its magnitude.
    pages.Hammer.Value[0].Text = "-1.2";
    pages.Hammer.Value[3].Text = "-12.3";
    ASSERT_EQ(Press_Check_Values(pages, work, {2, 2, true}), 1);
    EXPECT_EQ(work.PressTable[0], -1.2);
    EXPECT_EQ(work.PressTable[3], 12.3);

    Press crank;
    crank.PressModel = 4;
    const double crank_values[6] = {20.0000001, 350, 700.123456, -250.0000004, 12.5, 5};
    std::copy(crank_values, crank_values + 6, crank.PressTable);
    // The same pages object serves all three kinds; Entry decides which page is read, so the edits
    // left in the hammer page have no effect here.
    pages.Entry = PRESS_ENTRY_CRANK;
    pages.Crank = Press_Crank_Shown(crank);
    work = crank;
    // The stroke stays at -250.0000004. A typed -250 would be stored as 250, so the sign rule of a
    // row applies to edited boxes only.
    ASSERT_EQ(Press_Check_Values(pages, work, {}), 1);
    EXPECT_EQ(std::vector<double>(work.PressTable, work.PressTable + 6),
              std::vector<double>(crank_values, crank_values + 6));

    Press slave;
    slave.PressModel = 102;
    slave.StrokeDistance = 3.1415926535;
    pages.Entry = PRESS_ENTRY_SLAVE;
    pages.Slave = Press_Slave_Shown(slave);
    // The box holds five decimals of the stored distance. Reading it back would give 3.14159, so
    // the exact comparison below fails if the stored digits are lost.
    EXPECT_EQ(pages.Slave.Distance.Text, "3.14159");
    work = slave;
    ASSERT_EQ(Press_Check_Values(pages, work, {}), 1);
    EXPECT_EQ(work.StrokeDistance, 3.1415926535);
    EXPECT_TRUE(recorder.Boxes.empty());
}

// The stamp is the context's unit system; nothing converted, and nothing stamped after a refusal.
TEST(Press_Checks, AcceptStampsTheUnitOnly) {
    Press work;
    work.Unit = 1;
    const Press_Page_Values pages = Hammer({"0", "0", "-300", "12", "1500", "30", "80", "2"});
    Scoped_Hook_Recorder recorder;
    // The record goes from unit 1 to unit 2, yet the load stays at 1500: the typed numbers are
    // taken to be in the units of the context already.
    ASSERT_EQ(Press_Dialog_Accept(pages, work, {1, 2, false}), 1);
    EXPECT_EQ(work.Unit, 2);
    EXPECT_EQ(work.PressTable[4], 1500.0);
    // A mass of 0 makes the check refuse. The unit is put back to 1 first, since the accepted call
    // has just set it to 2 and would hide a wrong stamp.
    const Press_Page_Values refused = Hammer({"0", "0", "-300", "0", "1500", "30", "80", "2"});
    work.Unit = 1;
    EXPECT_EQ(Press_Dialog_Accept(refused, work, {1, 2, false}), 0);
    EXPECT_EQ(work.Unit, 1);
}

// What the pages show of a record: five decimals without trailing zeros, magnitudes with their
// choices, zeros for a record of another kind.
TEST(Press_Checks, PagesShowTheRecord) {
    // A flow analysis shows the interval and its position as 0 even though the record holds 2. An
    // efficiency of -30 is shown as 30 with the second unit, but -0.000001 is shown as 0 with the
    // first, so a sign too small to see does not move the choice. The crank page, unlike the
    // hammer's, shows -250 with its sign.
    struct Case {
        const char* name;
        int kind;
        std::vector<double> table;
        int problem;
        std::vector<std::string> hammer; // the eight boxes
        int efficiency_unit, position;
        std::vector<std::string> crank;
    };
    const Case cases[] = {
        {"hammer of zeros",
         3,
         {},
         2,
         {"0", "0", "0", "0", "0", "0", "0", "0"},
         0,
         0,
         {"0", "0", "0", "0", "0", "0"}},
        {"hammer",
         3,
         {1.234567, 0.000004, -0.5, 12.5, 3, -30, 80, -2},
         2,
         {"1.23457", "0", "-0.5", "12.5", "3", "30", "80", "2"},
         1,
         0,
         {"0", "0", "0", "0", "0", "0"}},
        {"hammer, tiny signs",
         3,
         {0, 0, 1, 1, 1, -0.000001, 1, 2},
         3,
         {"0", "0", "1", "1", "1", "0", "1", "2"},
         0,
         1,
         {"0", "0", "0", "0", "0", "0"}},
        {"hammer, flow analysis",
         3,
         {0, 0, 1, 1, 1, 1, 1, 2},
         1,
         {"0", "0", "1", "1", "1", "1", "1", "0"},
         0,
         0,
         {"0", "0", "0", "0", "0", "0"}},
        {"crank",
         4,
         {20, 350, 700, -250, 12.5, 5},
         2,
         {"0", "0", "0", "0", "0", "0", "0", "0"},
         0,
         0,
         {"20", "350", "700", "-250", "12.5", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press p;
        p.PressModel = static_cast<std::int8_t>(c.kind);
        std::copy(c.table.begin(), c.table.end(), p.PressTable);
        const Press_Hammer_Values h = Press_Hammer_Shown(p, c.problem);
        std::vector<std::string> texts;
        for (const Press_Field& f : h.Value) {
            texts.push_back(f.Text);
            // Equal texts are what later marks a box as unedited. If a page filled them
            // differently, an OK without edits would read the rounded text back into the record.
            EXPECT_EQ(f.Text, f.Shown_Text);
        }
        EXPECT_EQ(texts, c.hammer);
        EXPECT_EQ(h.Efficiency_Unit.Index, c.efficiency_unit);
        EXPECT_EQ(h.Position.Index, c.position);
        texts.clear();
        for (const Press_Field& f : Press_Crank_Shown(p).Value) texts.push_back(f.Text);
        EXPECT_EQ(texts, c.crank);
    }
}

// The motion table: the row limit with its message, removal with the row to select, typed cells,
// and the one zero row of a table without rows.
TEST(Press_Checks, MotionTableRows) {
    // One record is carried through the whole test, so the steps depend on their order: the table
    // is filled to its limit, cells are typed, rows are removed down to none, and the last part
    // starts from that empty table.
    Press p;
    Scoped_Hook_Recorder recorder;
    p.nRow = -3; // a count that holds no rows
    EXPECT_TRUE(Press_Table_Add_Row(p));
    EXPECT_EQ(p.nRow, 1);
    // Adds 98 rows to the one already there, which makes 99. The next call is the last that fits,
    // and the one after it must be refused without changing the count.
    for (int r = 1; r < 99; ++r) ASSERT_TRUE(Press_Table_Add_Row(p));
    p.PressTable[5 * 98 + 4] = 4.5;
    EXPECT_TRUE(Press_Table_Add_Row(p));
    EXPECT_EQ(p.nRow, 100);
    EXPECT_TRUE(recorder.Boxes.empty());
    EXPECT_FALSE(Press_Table_Add_Row(p));
    EXPECT_EQ(p.nRow, 100);
    ASSERT_EQ(recorder.Boxes.size(), 1u);
    EXPECT_EQ(recorder.Boxes[0].Text, "Maximum # of Items should be <= 100...!");
    EXPECT_EQ(recorder.Boxes[0].Style, PRESS_CHECKS_ERROR_STYLE);

    struct Commit {
        const char* text;
        double value;
    };
    // A cell that is no number stores nothing and answers false.
    for (const Commit& c : {Commit{"12abc", 7}, Commit{"abc", 7}, Commit{"", 0}, Commit{" -2.5e1", -25}}) {
        // Rows count from 0 and columns from 1, so row 3, column 2 is element 5 * 3 + 1. The cell
        // is set to 7 again before each text, so an unchanged 7 means nothing was stored. A number
        // followed by letters is rejected as a whole, an empty cell stores 0, and a leading blank
        // is accepted.
        p.PressTable[5 * 3 + 1] = 7;
        EXPECT_EQ(Press_Table_Commit(p, 3, 2, c.text), c.value != 7 || std::string(c.text) == "7") << c.text;
        EXPECT_EQ(p.PressTable[5 * 3 + 1], c.value) << c.text;
    }
    // Row 100 would be element 500, past the 100 rows of five. Column 6 of row 0 would land on
    // element 5, the first cell of the next row, which is why that cell is checked.
    Press_Table_Commit(p, 100, 1, "5"); // beyond the table
    Press_Table_Commit(p, 0, 6, "5");
    EXPECT_EQ(p.PressTable[5], 0.0);

    p.nRow = 5;
    for (int r = 0; r < 5; ++r) p.PressTable[5 * r] = r + 1;
    // The result is the row to select next: the one that moved into the gap, or the new last row
    // when the last was removed. -1 means the table is now empty, and -2 that there was no such
    // row to remove.
    EXPECT_EQ(Press_Table_Delete_Row(p, 2), 2); // rows 4 and 5 move up
    EXPECT_EQ(std::vector<double>({p.PressTable[0], p.PressTable[5], p.PressTable[10], p.PressTable[15]}),
              std::vector<double>({1, 2, 4, 5}));
    EXPECT_EQ(Press_Table_Delete_Row(p, 3), 2); // the last row: the new last one
    EXPECT_EQ(Press_Table_Delete_Row(p, 5), -2);
    p.nRow = 1;
    EXPECT_EQ(Press_Table_Delete_Row(p, 0), -1);
    EXPECT_EQ(p.nRow, 0);

    // A leftover value in the empty table shows that the row added for display is really cleared
    // and does not bring old contents back.
    p.PressTable[2] = 9;
    Press_Table_Prepare(p);
    EXPECT_EQ(p.nRow, 1);
    EXPECT_EQ(p.PressTable[2], 0.0);
    // A stored count above the limit is read as 100, so code that loops over the rows stays inside
    // the table.
    p.nRow = 150;
    EXPECT_EQ(Press_Table_Rows(p), 100);
}

TEST(Press_Checks, KindEntries) {
    struct Case {
        int kind, entry;
    };
    // Kinds without an entry of their own, such as -1 and 101, are shown as tabular, the same as
    // 0, 1 and 2.
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 0}, Case{-1, 0}, Case{-2, 1}, Case{3, 2},
                          Case{4, 3}, Case{102, 4}, Case{101, 0}}) {
        EXPECT_EQ(Press_Entry_Of_Kind(c.kind), c.entry) << c.kind;
    }
    // Indexed by the entry, so the order must match the entry constants, with one kind for each.
    // The way back is not unique: kind 1 is shown by entry 0, whose kind is 2, and becomes 1 again
    // only through the row count.
    const int kinds[] = {2, -2, 3, 4, 102};
    for (int e = 0; e < PRESS_ENTRY_COUNT; ++e) {
        EXPECT_EQ(Press_Kind_Of_Entry(e), kinds[e]);
        EXPECT_EQ(Press_Entry_Of_Kind(kinds[e]), e);
    }
    EXPECT_TRUE(Press_Entry_Lists_Kind(PRESS_ENTRY_TABULAR, 1));
    EXPECT_TRUE(Press_Entry_Lists_Kind(PRESS_ENTRY_TABULAR, 2));
    EXPECT_FALSE(Press_Entry_Lists_Kind(PRESS_ENTRY_TABULAR, -2));
    EXPECT_TRUE(Press_Entry_Lists_Kind(PRESS_ENTRY_PERIODIC, -2));
    EXPECT_TRUE(Press_Entry_Lists_Kind(PRESS_ENTRY_SLAVE, 102));
    // This function is not the inverse of the mapping above: kind 3 belongs to the hammer entry
    // and is still answered with false. The entries that answer true here are the tabular,
    // periodic and slave motions.
    EXPECT_FALSE(Press_Entry_Lists_Kind(PRESS_ENTRY_HAMMER, 3));
}

} // namespace

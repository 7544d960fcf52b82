// The friction dialog's OK on the values its controls hold: the ranges and questions of the two
// friction values, the touch limit's sign rule, and that what the user did not edit stays exactly.
#include "model/conditions/friction_dialog_check.h"

#include "base/vector.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Friction Record(int model, double touch, double mu, double m) {
    Friction f;
    f.FrictionModel = static_cast<std::int8_t>(model);
    f.TouchLimit = touch;
    f.Coulomb = mu;
    f.ShearFactor = m;
    f.Unit = 1;
    return f;
}

const char* const ASK_MU = "Coulomb friction is nearly zero.\r\rIf you want to continue, press [YES].";
const char* const ASK_M = "Constant shear friction is nearly zero.\r\rIf you want to continue, press [YES].";
const char* const BAD_MU = "Invalid value for Coulomb friction\r\r0 < Coulomb friction < 0.5";
const char* const BAD_M = "Invalid value for Constant shear friction\r\r0 < Constant shear friction < 1.0";

// Each case starts from a Coulomb record (mu 0.1, m 0.2, automatic touch limit 0.1) shown as it
// stands, then sets the page's model, texts and touch mode.
TEST(FrictionDialogCheck, ValuesMessagesAndAnswers) {
    struct Case {
        const char* what;
        int model;
        const char* mu;
        const char* m;
        int touch;
        const char* limit;
        std::vector<int> answers;
        std::vector<std::string> messages;
        int result;
        double coulomb, factor, touch_limit; // the record afterwards
    };
    const Case cases[] = {
        {"mu 0.2 gives m 0.4", 1, "0.2", "0.2", 1, "", {}, {}, 1, 0.2, 0.4, 0.1},
        {"m 0.3 gives mu 0.15", 2, "0.1", "0.3", 1, "", {}, {}, 1, 0.15, 0.3, 0.1},
        {"mu at its limit", 1, "0.5", "", 1, "", {}, {}, 1, 0.5, 1.0, 0.1},
        {"m at its limit", 2, "", "1.0", 1, "", {}, {}, 1, 0.5, 1.0, 0.1},
        {"mu 0.6", 1, "0.6", "1.2", 1, "", {}, {BAD_MU}, 0, 0.1, 0.2, 0.1},
        {"mu just above", 1, "0.5000001", "", 1, "", {}, {BAD_MU}, 0, 0.1, 0.2, 0.1},
        {"mu negative", 1, "-0.1", "", 1, "", {}, {BAD_MU}, 0, 0.1, 0.2, 0.1},
        {"m just above", 2, "", "1.0000001", 1, "", {}, {BAD_M}, 0, 0.1, 0.2, 0.1},
        {"mu empty", 1, "", "0.2", 1, "", {}, {"Enter value for Coulomb friction\r"}, 0, 0.1, 0.2, 0.1},
        {"m empty", 2, "0.1", "", 1, "", {}, {"Enter value for Constant shear friction\r"}, 0, 0.1, 0.2, 0.1},
        {"mu 0, Yes", 1, "0", "0", 1, "", {IDYES}, {ASK_MU}, 1, 0.0, 0.0, 0.1},
        {"mu 0, No", 1, "0", "0", 1, "", {IDNO}, {ASK_MU}, 0, 0.1, 0.2, 0.1},
        {"mu 0, Cancel", 1, "0", "0", 1, "", {IDCANCEL}, {ASK_MU}, 0, 0.1, 0.2, 0.1},
        {"m 0, No", 2, "0", "0", 1, "", {IDNO}, {ASK_M}, 0, 0.1, 0.2, 0.1},
        {"hybrid takes both as typed", 4, "0.25", "0.7", 1, "", {}, {}, 1, 0.25, 0.7, 0.1},
        {"hybrid, m missing",
         4,
         "0.25",
         "",
         1,
         "",
         {},
         {"Enter value for Constant shear friction\r"},
         0,
         0.1,
         0.2,
         0.1},
        {"hybrid asks about each", 4, "0", "0", 1, "", {IDYES, IDYES}, {ASK_MU, ASK_M}, 1, 0.0, 0.0, 0.1},
        // A text that is no number is refused as one out of the range: the message names both.
        {"mu letters", 1, "abc", "0.2", 1, "", {}, {BAD_MU}, 0, 0.1, 0.2, 0.1},
        {"mu with a comma", 1, "0,3", "0.2", 1, "", {}, {BAD_MU}, 0, 0.1, 0.2, 0.1},
        {"m with a unit", 2, "0.1", "0.4m", 1, "", {}, {BAD_M}, 0, 0.1, 0.2, 0.1},
        {"hybrid, m letters", 4, "0.25", "x", 1, "", {}, {BAD_M}, 0, 0.1, 0.2, 0.1},
        {"user-defined limit letters",
         1,
         "0.1",
         "0.2",
         2,
         "abc",
         {},
         {"Touch limit must be a number."},
         0,
         0.1,
         0.2,
         0.1},
        {"sticking reads no value", 3, "", "abc", 1, "", {}, {}, 1, 0.1, 0.2, 0.1},
        {"user-defined limit typed -3", 1, "0.1", "0.2", 2, "-3", {}, {}, 1, 0.1, 0.2, -3.0},
        {"user-defined limit empty",
         1,
         "0.1",
         "0.2",
         2,
         "",
         {},
         {"Enter value for touch limit\r"},
         0,
         0.1,
         0.2,
         0.1},
        {"user-defined limit 0",
         1,
         "0.1",
         "0.2",
         2,
         "0",
         {},
         {"Touch limit is too small...!"},
         0,
         0.1,
         0.2,
         0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scoped_Hook_Recorder recorder;
        recorder.Script_Buttons(c.answers);
        const Friction shown = Record(1, 0.1, 0.1, 0.2);
        Friction work = shown;
        const Friction_Dialog_Values page{c.model, c.touch, c.mu, c.m, c.limit};
        EXPECT_EQ(Friction_Dialog_Check(page, shown, work, 2), c.result);
        std::vector<std::string> seen;
        for (const Recorded_Message_Box& b : recorder.Boxes) seen.push_back(b.Text);
        EXPECT_EQ(seen, c.messages);
        for (const Recorded_Message_Box& b : recorder.Boxes)
            EXPECT_EQ(b.Style, MB_TASKMODAL | (b.Text.find("[YES]") != std::string::npos
                                                   ? MB_ICONQUESTION | MB_YESNOCANCEL
                                                   : MB_ICONERROR | MB_OK));
        EXPECT_DOUBLE_EQ(work.Coulomb, c.coulomb);
        EXPECT_DOUBLE_EQ(work.ShearFactor, c.factor);
        EXPECT_DOUBLE_EQ(work.TouchLimit, c.touch_limit);
        // Only an accepted OK sets the model and stamps the unit.
        EXPECT_EQ(work.FrictionModel, c.result == 1 ? c.model : 1);
        EXPECT_EQ(work.Unit, c.result == 1 ? 2 : 1);
    }
}

// The touch limit's sign is its mode: above -4.5341508325691393e-13 automatic, else user-defined
// with the magnitude. What the dialog opens with, and what an OK without edits stores.
TEST(FrictionDialogCheck, TouchLimitSignRule) {
    struct Case {
        double stored;
        int mode;
        const char* text;
        double after_ok;
    };
    const Case cases[] = {
        {0.2, FRICTION_TOUCH_AUTOMATIC, "0.2", 0.2},
        {0.0, FRICTION_TOUCH_AUTOMATIC, "0", 0.1},    // no magnitude yet: 0.1
        {-1e-14, FRICTION_TOUCH_AUTOMATIC, "0", 0.1}, // nearly zero counts as automatic
        {-1e-12, FRICTION_TOUCH_USER, "0", -1e-12},   // shown as 0, kept exactly
        {-1.0, FRICTION_TOUCH_USER, "1", -1.0},       // a cleared record
        {-2.5, FRICTION_TOUCH_USER, "2.5", -2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Scoped_Hook_Recorder recorder;
        const Friction shown = Record(1, c.stored, 0.1, 0.2);
        const Friction_Dialog_Values page = Friction_Dialog_Show(shown);
        EXPECT_EQ(page.Touch, c.mode);
        EXPECT_EQ(page.Touch_Limit, c.text);
        Friction work = shown;
        ASSERT_EQ(Friction_Dialog_Check(page, shown, work, 1), 1);
        EXPECT_EQ(work.TouchLimit, c.after_ok);
        EXPECT_TRUE(recorder.Boxes.empty());
    }
    // Choosing automatic generation for a user-defined 2.0 stores +2.0.
    const Friction shown = Record(1, -2.0, 0.1, 0.2);
    Friction_Dialog_Values page = Friction_Dialog_Show(shown);
    page.Touch = FRICTION_TOUCH_AUTOMATIC;
    Friction work = shown;
    ASSERT_EQ(Friction_Dialog_Check(page, shown, work, 1), 1);
    EXPECT_EQ(work.TouchLimit, 2.0);
}

// What opens: models of 1 or less as Coulomb, above 4 as none; magnitudes in eleven decimals. An OK
// without edits keeps every stored value to the last bit, also one the display rounds.
TEST(FrictionDialogCheck, ShownAndKeptWithoutEdits) {
    Friction cleared;
    Friction_Clear(cleared);
    const Friction_Dialog_Values opened = Friction_Dialog_Show(cleared);
    EXPECT_EQ(opened.Model, 1);
    EXPECT_EQ(opened.Coulomb, "1");
    EXPECT_EQ(opened.Factor, "1");
    EXPECT_EQ(opened.Touch, FRICTION_TOUCH_USER);
    EXPECT_EQ(Friction_Dialog_Show(Record(7, 0.1, 0.1, 0.2)).Model, 0);
    EXPECT_EQ(Friction_Dialog_Show(Record(4, 0.1, 0.3, 2.0)).Factor, "2");

    struct Case {
        int model;
        double mu, m;
    };
    const Case cases[] = {
        {1, 0.123456789012345678, 0.3}, // m need not be 2 mu when neither was edited
        {2, 0.05, 0.0999999999999999},
        {4, 1e-12 + 0.2, 0.7777777777777777},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Scoped_Hook_Recorder recorder;
        const Friction shown = Record(c.model, -3.14159265358979, c.mu, c.m);
        Friction work = shown;
        ASSERT_EQ(Friction_Dialog_Check(Friction_Dialog_Show(shown), shown, work, 1), 1);
        EXPECT_EQ(work.Coulomb, c.mu);
        EXPECT_EQ(work.ShearFactor, c.m);
        EXPECT_EQ(work.TouchLimit, -3.14159265358979);
        EXPECT_EQ(work.FrictionModel, c.model);
    }
    // A hybrid switched to Coulomb without a typed value takes m = 2 mu.
    const Friction hybrid = Record(4, 0.1, 0.25, 0.7);
    Friction_Dialog_Values page = Friction_Dialog_Show(hybrid);
    page.Model = 1;
    Friction work = hybrid;
    ASSERT_EQ(Friction_Dialog_Check(page, hybrid, work, 1), 1);
    EXPECT_EQ(work.Coulomb, 0.25);
    EXPECT_EQ(work.ShearFactor, 0.5);
}

// The coupled edits: mu writes 2|mu| into the factor edit, m writes |m|/2 into the coefficient edit.
TEST(FrictionDialogCheck, CoupledEdits) {
    EXPECT_EQ(Friction_Factor_For("0.2"), "0.4");
    EXPECT_EQ(Friction_Factor_For("-0.15"), "0.3");
    EXPECT_EQ(Friction_Coulomb_For("0.4"), "0.2");
    EXPECT_EQ(Friction_Coulomb_For("abc"), "") << "no number yet: the partner stays";
    EXPECT_EQ(Friction_Factor_For("0."), "0");
    EXPECT_EQ(Friction_Value_Text(0.3), "0.3");
    EXPECT_EQ(Friction_Value_Text(2.0), "2");
    EXPECT_EQ(Friction_Touch_Text(0.123456), "0.12346");
}

} // namespace

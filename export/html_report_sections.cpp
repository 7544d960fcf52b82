/*
 * Writes the sections of the report from the shared records: JOB and PRJ for the run and its
 * settings, PST for the history series. A history section finds the smallest and largest value,
 * formats them and passes them to Html_History_Section, which lays out rows and picture. The three
 * loads share one PST record, as do torque, power and energy, so each section must be written
 * after its own series is read and before the next one replaces it. Series with a plain range show
 * HTML_NO_VALUE when empty, while load and torque ranges start from zero.
 */
#include "export/html_report_sections.h"

#include "base/message_box.h"
#include "export/html_report_texts.h"
#include "model/records/history_curves.h"
#include "model/records/job_module.h"
#include "model/records/post_record.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The clamp of the zero-anchored ranges: a load or work value beyond it shows as the limit.
constexpr double HTML_RANGE_LIMIT = 1.0e10;

// comment_edition goes only into the HTML comment; the banner takes its name from
// Html_Edition_Name, so the two can differ.
void Html_Simulation(Html_Page& page, std::string_view comment_edition) {
    const std::string edition(Html_Edition_Name());
    Html_Section_Opening(page, std::string(comment_edition) + " Simulation");
    Html_Section_Banner(page, "<allign = left>" + edition + std::string(Html_Report_Word(" Simulation")) +
                                  "</allign>");
    Html_Field_Table_Opening(page);
    const Job_Record& job = JOB.Job;
    Html_Field_Row(page, Html_Report_Word("Version No."), Html_Escape(MsgBox_Text_Of(MsgBox.Caption)));
    // Each time is trimmed by itself before joining, so padding of the record fields does not end
    // up around the "~". With both fields empty the row still shows the separator. Escaping comes
    // last, on the joined text.
    Html_Field_Row(
        page, Html_Report_Word("Simulation Date"),
        Html_Escape(Html_Value_Text(job.Start_Time.View()) + " ~ " + Html_Value_Text(job.End_Time.View())));
    Html_Field_Row(page, Html_Report_Word("Run Time"),
                   Html_Escape(Html_Value_Text(Run_Time_Text(job.Elapsed.View(), Language_Index))));
    Html_Field_Row(page, Html_Report_Word("File Name"), Html_Escape(Html_Value_Text(job.Case.View())));
    Html_Field_Table_Closing(page);
    Html_Section_Break(page);
}

// A history section: opening, banner, the two rows, the picture, the break; the banner and the labels
// in the user-interface language.
void Html_History_Section(Html_Page& page, std::string_view comment, std::string_view title,
                          std::string_view minimum_label, std::string_view low,
                          std::string_view maximum_label, std::string_view high, std::string_view reference) {
    // The HTML comment is written as passed, while title and labels go through Html_Report_Word.
    Html_Section_Opening(page, comment);
    Html_Section_Banner(page, Html_Report_Word(title));
    Html_Field_Table_Opening(page);
    // low and high are taken as markup and not escaped, which lets HTML_NO_VALUE through; number
    // texts hold nothing that needs escaping.
    Html_Field_Row(page, Html_Report_Word(minimum_label), low);
    Html_Field_Row(page, Html_Report_Word(maximum_label), high);
    Html_Field_Table_Closing(page);
    Html_Picture_Table(page, reference);
    Html_Section_Break(page);
}

// Entry i (from 1) of a series, 0 when the series does not hold it.
double Html_Entry(const Array_R8& series, std::int64_t i) {
    // Checked in 64 bits before the cast to int, so an index too large for 32 bits reads as 0
    // instead of wrapping round to another entry.
    if (i < series.Lower() || i > series.Upper()) return 0.0;
    return series(static_cast<int>(i));
}

// The count of a series rounded, halves away from zero, kept inside 32 bits.
std::int32_t Html_Rounded_Count(double v) {
    // Only a NaN differs from itself; it counts as 0, since converting it to an integer is
    // undefined.
    if (!(v == v)) return 0;
    // 2.5 gives 3 and -2.5 gives -3: half is added away from zero and the fraction is then cut
    // off.
    const double r = v >= 0.0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5);
    // The limits are tested on the double, before the cast, because converting a value out of
    // range is undefined. Infinities end at the limits as well.
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

// The smallest and largest of entries 1 to n (n at least 1).
void Html_Low_High(const Array_R8& series, std::int32_t n, double& low, double& high) {
    // Starts from the first entry and not from zero, so an all-positive series keeps its true
    // minimum. Entries 2 to n that the series does not hold take part as 0.
    low = high = Html_Entry(series, 1);
    for (std::int32_t i = 2; i <= n; ++i) {
        const double v = Html_Entry(series, i);
        if (v < low) low = v;
        if (v > high) high = v;
    }
}

// "smallest / largest" of entries 1 to n, or HTML_NO_VALUE for no entry.
std::string Html_Count_Range(const Array_R8& series, std::int32_t n) {
    // Without this check an empty series would show "0 / 0", as if zero had been counted.
    if (n <= 0) return std::string(HTML_NO_VALUE);
    double low = 0.0, high = 0.0;
    Html_Low_High(series, n, low, high);
    return std::to_string(Html_Rounded_Count(low)) + " / " + std::to_string(Html_Rounded_Count(high));
}

// The smallest and largest of curves 1 to `curves` of `rows` entries each, zero taking part, each
// limited to +-1.0E10, as scientific texts.
void Html_Zero_Anchored(const PST_Die_History& record, std::int32_t curves, std::string& low_text,
                        std::string& high_text) {
    // Starting at zero makes zero part of the range: values from 2 to 5 give 0 and 5. With no
    // curves or no rows both stay 0 and are shown as "0", not as HTML_NO_VALUE.
    double low = 0.0, high = 0.0;
    if (curves > 0 && record.nRow > 0)
        for (std::int64_t k = 1; k <= curves; ++k)
            for (std::int64_t i = 1; i <= record.nRow; ++i) {
                // The curves lie one after another in V, nRow entries each: with 100 rows, entry 1
                // of curve 2 is entry 101. k is 64-bit so that the product cannot overflow. A NaN
                // fails both comparisons and leaves the range as it is.
                const double v = Html_Entry(record.V, (k - 1) * record.nRow + i);
                if (v < low) low = v;
                if (v > high) high = v;
            }
    // Applied to the finished extremes, so an infinite entry shows as 1.000000E+10 or its
    // negative.
    low = std::fmax(-HTML_RANGE_LIMIT, std::fmin(HTML_RANGE_LIMIT, low));
    high = std::fmax(-HTML_RANGE_LIMIT, std::fmin(HTML_RANGE_LIMIT, high));
    low_text = Html_Scientific_Text(low);
    high_text = Html_Scientific_Text(high);
}

// The smallest and largest of entries 1 to n by `form`, or HTML_NO_VALUE for both without entries.
template <class Form>
void Html_Plain_Range(const Array_R8& series, std::int32_t n, Form form, std::string& low_text,
                      std::string& high_text) {
    // Html_Low_High needs at least one entry, so the empty series is settled here and form is not
    // called for it.
    if (n <= 0) {
        low_text = high_text = std::string(HTML_NO_VALUE);
        return;
    }
    double low = 0.0, high = 0.0;
    Html_Low_High(series, n, low, high);
    // form is any callable that takes a double and gives a text; it runs once for each end of the
    // range.
    low_text = form(low);
    high_text = form(high);
}

// Shared by the load, torque, power and energy sections. It cannot tell which quantity the record
// holds: the figures are those of the series read last, and only the titles come from the caller.
void Html_Die_Section(Html_Page& page, const PST_Die_History& record, std::int32_t curves,
                      std::string_view comment, std::string_view title, std::string_view reference) {
    std::string low, high;
    Html_Zero_Anchored(record, curves, low, high);
    Html_History_Section(page, comment, title, "Minimum", low, "Maximum", high, reference);
}

// Trailing zeros of the fraction and a point left last go.
void Html_Trim_Fraction(std::string& text) {
    // A text without a point is left alone, otherwise the zeros of a whole number would go and
    // "100" would become "1".
    if (text.find('.') == std::string::npos) return;
    while (!text.empty() && text.back() == '0') text.pop_back();
    // "3.000000" has lost its zeros by now and stands as "3.", so the point goes too; "2.500000"
    // is already "2.5".
    if (!text.empty() && text.back() == '.') text.pop_back();
}

// two_d affects only the wording of the mode. Mode and unit go in as markup, without escaping.
void Html_Information(Html_Page& page, bool two_d) {
    Html_Section_Opening(page, "Simulation Information");
    Html_Section_Banner(page, Html_Report_Word("Simulation Information"));
    Html_Field_Table_Opening(page);
    Html_Field_Row(page, Html_Report_Word("Simulation Mode"),
                   Html_Simulation_Mode_Text(two_d, JOB.Job.Analysis_Type));
    Html_Field_Row(page, Html_Report_Word("Units"), Html_Unit_Text(PRJ.Info.Unit));
    Html_Field_Table_Closing(page);
    Html_Rule_Row(page);
}

} // namespace

std::string Html_Scientific_Text(double value) {
    if (value == 0.0) value = 0.0; // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6E", value);
    std::string text = buffer;
    const std::size_t e = text.find('E');
    // Only a zero exponent is dropped, and only then is the fraction trimmed: 2.5 gives "2.5" and
    // 0 gives "0", but 1234.5 stays "1.234500E+03". Infinity and NaN print without an "E" and pass
    // through unchanged.
    if (e != std::string::npos && text.compare(e, std::string::npos, "E+00") == 0) {
        text.erase(e);
        Html_Trim_Fraction(text);
    }
    return text;
}

std::string Html_Fixed_Text(double value) {
    if (value == 0.0) value = 0.0; // no "-0"
    // Wide enough for any double: the largest has 309 digits before the point, and with sign,
    // point, six decimals and the end byte that makes 318.
    char buffer[400];
    // The "+" flag writes a sign for positive values and zero too: 12.5 gives "+12.5" and 0 gives
    // "+0".
    std::snprintf(buffer, sizeof buffer, "%+.6f", value);
    std::string text = buffer;
    Html_Trim_Fraction(text);
    return text;
}

std::string_view Html_Simulation_Mode_Text(bool two_d, std::int32_t run_kind) {
    return Analysis_Kind_Name(run_kind, two_d, Language_Index);
}

// The two unit names are fixed in every language; a value other than 1 or 2 gives the looked-up
// word for unknown.
std::string_view Html_Unit_Text(std::int32_t unit_system) {
    switch (unit_system) {
    case 1:
        return "kgf";
    case 2:
        return "Newton";
    default:
        return Html_Report_Word("Unknown");
    }
}

void Write_Html_Simulation(Html_Page& page) { Html_Simulation(page, Html_Edition_Name()); }

// Fixes only the name in the HTML comment; the banner still follows the edition.
void Write_Html_Simulation_2D(Html_Page& page) { Html_Simulation(page, "QUELM"); }

// Nodes and elements share one row count, so both rows are empty together.
void Write_Html_Simulation_Result(Html_Page& page, std::string_view reference) {
    const PST_Node_Element_History& h = PST.Node_Element_History;
    Html_History_Section(page, "Simulation Result", "Simulation Result: Workpiece", "Nodes",
                         Html_Count_Range(h.Nodes, h.nRow), "Elements", Html_Count_Range(h.Elements, h.nRow),
                         reference);
}

// Uses the plain range, so zero appears only if the series reaches it, and an empty series shows
// HTML_NO_VALUE in both rows.
void Write_Html_Volume_Change(Html_Page& page, std::string_view reference) {
    const PST_Volume_History& h = PST.Volume_History;
    std::string low, high;
    Html_Plain_Range(
        h.V, h.nRow,
        [](double v) {
            // -0.25 becomes "- 0.25", while 0.25 stays "+0.25" with its sign attached.
            std::string text = Html_Fixed_Text(v);
            // The minus sign set off from the digits.
            if (!text.empty() && text[0] == '-') text.insert(1, " ");
            return text;
        },
        low, high);
    Html_History_Section(page, "Volume Change", "Volume Change: Workpiece", "Minimum", low, "Maximum", high,
                         reference);
}

void Write_Html_Load_XX(Html_Page& page, std::string_view reference) {
    // Load_History serves XX, YY and ZZ alike; the report reads code 115 into it just before this
    // call, then 116 and 117 before the next two.
    Html_Die_Section(page, PST.Load_History, PST.nLoad_Curves, "Load: XX", "Load: XX (ton)", reference);
}
void Write_Html_Load_YY(Html_Page& page, std::string_view reference) {
    Html_Die_Section(page, PST.Load_History, PST.nLoad_Curves, "Load: YY", "Load: YY (ton)", reference);
}
void Write_Html_Load_ZZ(Html_Page& page, std::string_view reference) {
    Html_Die_Section(page, PST.Load_History, PST.nLoad_Curves, "Load: ZZ", "Load: ZZ (ton)", reference);
}
// Torque_History is reused in the same way: codes 118, 119 and 120 fill it in turn for torque,
// power and energy.
void Write_Html_Torque(Html_Page& page, std::string_view reference) {
    Html_Die_Section(page, PST.Torque_History, PST.nTorque_Curves, "Torque", "Torque", reference);
}
void Write_Html_Power(Html_Page& page, std::string_view reference) {
    Html_Die_Section(page, PST.Torque_History, PST.nTorque_Curves, "Power", "Power", reference);
}
void Write_Html_Energy(Html_Page& page, std::string_view reference) {
    Html_Die_Section(page, PST.Torque_History, PST.nTorque_Curves, "Energy", "Energy", reference);
}

void Write_Html_Time_Step(Html_Page& page, std::string_view reference) {
    const PST_Time_Step_History& h = PST.Time_Step_History;
    std::string low, high;
    // Not anchored at zero: with positive steps the minimum would otherwise read 0 and hide the
    // smallest step.
    Html_Plain_Range(h.DT, h.nRow, Html_Scientific_Text, low, high);
    Html_History_Section(page, "Time Step", "Time Step", "Minimum", low, "Maximum", high, reference);
}

// Takes the 2-D or 3-D wording from the project's type, whereas the 2-D entry below fixes it
// whatever the type says.
void Write_Html_Simulation_Information(Html_Page& page) {
    Html_Information(page, PRJ_Type_Is_2D(PRJ.Info.Type));
}

void Write_Html_Simulation_Information_2D(Html_Page& page) { Html_Information(page, true); }

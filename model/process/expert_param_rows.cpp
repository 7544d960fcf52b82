/*
 * Backs two grids of expert parameters, one of integers and one of reals, with row descriptions,
 * cell texts and the handling of typed edits. A commit cuts and trims the text, has the
 * typed-number reader check it under a name built from the heading and description, and stores the
 * value in the work record only if it is accepted. It then returns the cell text made from what
 * the record now holds, so a refused edit puts the old value back on show. Rows count from 1
 * throughout, while the arrays behind them count from 0.
 */
#include "model/process/expert_param_rows.h"

#include "base/text_helpers.h"
#include "model/shell/shell_settings.h"
#include "model/shell/text_translations.h"
#include "model/shell/typed_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

// The analysis-kind words that choose the defaults of each dimension.
constexpr std::int32_t TYPE_2D = 2;
constexpr std::int32_t TYPE_3D = 3;

// Longest text a cell commit reads.
constexpr std::size_t CELL_TEXT_LIMIT = 260;

using Descriptions = std::array<std::string_view, EXPERT_ROW_COUNT>;

// Row n of each table is element n - 1. The spellings are the solver's documented ones.
constexpr Descriptions INT_2D = {
    "Treat bulging at the rigid region: -50< I1 <+50",
    "Microstructure model",
    "Die wear model",
    "Volume compensation scheme",
    "",
    "Damage model",
    "",
    "Nodal values from elemental ones",
    "Simple calculation of temperature",
    "Workpiece alignment just after each stage",
    "",
    "",
    "Enclosed condition of workpiece",
    "Local remeshing parameter",
    "Number of local mesh density controls",
    "Smoothing option for force prescibed die",
    "",
    "",
    "",
    "",
    "Keep or not, a small die corner in remeshing",
    "Checking the symmetric line violation of the nodes",
    "",
    "",
    "",
    "",
    "",
    "",
    "Uniformity of mesh",
    "",
};

// The 2-D and 3-D tables name different rows: 14 and 15, for example, have a text in 2-D but none
// here, while 17 to 19 are the reverse. The caller's dimension must therefore match the record
// being edited.
constexpr Descriptions INT_3D = {
    "Treat bulging at the rigid region: -50< I1 <+50",
    "Microstructure model",
    "Die wear model",
    "Volume compensation scheme",
    "Multiple of volume compensation",
    "Damage model",
    "Iteration policy for the node detaching routine",
    "",
    "Simple calculation of temperature",
    "Workpiece alignments just after each stage",
    "Judging forming load jump",
    "",
    "Enclosed condition of workpiece",
    "",
    "",
    "Smoothing option for force prescibed die",
    "Damage coupled flow stress",
    "Normal vector check at the corner",
    "Corner node treatment scheme",
    "",
    "",
    "",
    "Workpiece rocking prevention scheme",
    "",
    "Smoothing parameter for sticking area: > 0",
    "",
    "",
    "",
    "Uniformity of mesh",
    "",
};

// The empty strings hold places. A std::array accepts too few initializers without an error, so a
// dropped line would shift every later description to the wrong row and leave the last one empty.
constexpr Descriptions REAL_2D = {
    "Critical aspect ratio",
    "Allowable peneratration depth between workpieces",
    "Allowable volume change(%): 0.0-10.0",
    "Ratio of frictional heat between a workpiece and a die: 0.0-0.5",
    "Coefficient for preventing the smoothing of nodal values: 0.0-5.0",
    "Scale factor",
    "Workpiece's mean thermal capacity",
    "Frictional hill estimation parameter in rolling: about 0.4",
    "Sticking region defining parameter in rolling: 0.0-1.0",
    "",
    "",
    "",
    "Peneration increasing factor for safe initialization of new stage",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "Minimum nodal displacement",
    "",
    "",
    "",
    "",
    "",
    "Penalty constant for workpiece-workpiece contact",
    "Node-to-node distance to split workpiece",
    "Relative penetration ratio to die corner radius",
    "",
};

// Rows 10, 11, 12, 14 and 25 are described only here, and rows 2 and 5 to 9 only in the 2-D table.
constexpr Descriptions REAL_3D = {
    "Critical aspect ratio",
    "",
    "Allowable volume change(%): 0.0-10.0",
    "Ratio of frictional heat between a workpiece and a die: 0.0-0.5",
    "",
    "",
    "",
    "",
    "",
    "Theta value",
    "Maximum incremental time reduction ratio: > 1.0",
    "Surface modification factor for volume modification(%): 0.0-10.0",
    "Peneration increasing factor for safe initialization of new stage",
    "Maximum nodal increment allowed: > 0.0",
    "",
    "",
    "",
    "",
    "",
    "",
    "Minimum nodal displacement",
    "",
    "",
    "",
    "Limit of sticking node(%): 10-20",
    "",
    "Penalty constant for workpiece-workpiece contact",
    "Node-to-node distance to split workpiece",
    "Relative penetration ratio to die corner radius",
    "",
};

// Guards every access that uses row - 1 as an index, so row 0 and negative rows are turned away as
// well as those past the end.
bool Row_In_Grid(int row) { return row >= 1 && row <= EXPERT_ROW_COUNT; }

// The typed text as the commit reads it: at most CELL_TEXT_LIMIT characters. Empty when nothing but
// blanks was typed.
std::string_view Cell_Text(std::string_view typed) {
    // The cut comes before the trimming, so leading blanks use up part of the limit. The result is
    // a view into the caller's text and is valid only as long as that text is.
    typed = typed.substr(0, std::min(typed.size(), CELL_TEXT_LIMIT));
    const std::size_t first = typed.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : typed.substr(first);
}

// The name of a cell in a refusal: the grid's heading and the row, with the row's description.
std::string Cell_Name(std::string_view heading, int row, std::string_view description) {
    std::string name = std::string(heading) + " " + std::to_string(row);
    // A row without a description is named by heading and number alone, which avoids a pair of
    // empty brackets in the message.
    if (!description.empty()) name += " (" + std::string(description) + ")";
    return name;
}

// The integer rows hold codes and options the solver reads as they are, any whole numbers; the 2-D
// number of local mesh density controls is a count.
Typed_Range Int_Range(int row, bool two_d) { return two_d && row == 15 ? Typed_Whole(0) : Typed_Any_Whole(); }

} // namespace

std::string_view Expert_Int_Description(int row, bool two_d) {
    if (!Row_In_Grid(row)) return {};
    return (two_d ? INT_2D : INT_3D)[static_cast<std::size_t>(row - 1)];
}

std::string_view Expert_Real_Description(int row, bool two_d) {
    if (!Row_In_Grid(row)) return {};
    return (two_d ? REAL_2D : REAL_3D)[static_cast<std::size_t>(row - 1)];
}

std::string Expert_Int_Text(std::int32_t value) { return std::to_string(value); }

// Shows seven decimals at most, so the text can hold less than the stored value does.
// Expert_Real_Commit allows for this by handing the reader both.
std::string Expert_Real_Text(double value) { return Trimmed_Fixed_Text(value, 7); }

// An existing row always gives back a non-empty text. An empty result with an empty refusal
// therefore means that the row number was outside the grid.
std::string Expert_Int_Commit(Process& work, int row, std::string_view typed, bool two_d,
                              std::int32_t language, std::string& refusal) {
    // Clearing comes before any return, so a message from an earlier commit cannot be taken for
    // one about this cell.
    refusal.clear();
    if (!Row_In_Grid(row)) return {};
    // This is a reference into the record: assigning to it below is the actual store, and the text
    // returned at the end reads the same element.
    std::int32_t& element = work.Expert_I[row - 1];
    const std::string_view number = Cell_Text(typed);
    // Blank text leaves the value alone instead of storing zero. The damage row ignores typing
    // altogether, without a refusal, and its current code is shown again.
    if (!number.empty() && row != EXPERT_DAMAGE_ROW) {
        const Typed_Field field{Cell_Name(EXPERT_INT_HEADING, row, Expert_Int_Description(row, two_d)),
                                Int_Range(row, two_d)};
        // The reader gets the cell's current text and value along with the typed text, so it can
        // tell an unchanged cell from a new entry.
        const Typed_Number v = Typed_Number_Read(number, Expert_Int_Text(element), element, field, language);
        if (v)
            element = Typed_Whole_Value(v);
        else
            refusal = v.Refusal;
    }
    return Expert_Int_Text(element);
}

// Follows the same path as Expert_Int_Commit, but without a protected row and without a limit on
// the number's range.
std::string Expert_Real_Commit(Process& work, int row, std::string_view typed, bool two_d,
                               std::int32_t language, std::string& refusal) {
    refusal.clear();
    if (!Row_In_Grid(row)) return {};
    double& element = work.Expert_R[row - 1];
    const std::string_view number = Cell_Text(typed);
    if (!number.empty()) {
        // The ranges in the descriptions are advice: any number is stored.
        const Typed_Field field{Cell_Name(EXPERT_REAL_HEADING, row, Expert_Real_Description(row, two_d)),
                                Typed_Any()};
        // Passing the stored value beside its shown text matters for reals: 0.12345678 has more
        // decimals than the cell displays, and leaving the cell without a change must not round
        // it.
        const Typed_Number v = Typed_Number_Read(number, Expert_Real_Text(element), element, field, language);
        if (v)
            element = v.Value;
        else
            refusal = v.Refusal;
    }
    return Expert_Real_Text(element);
}

void Expert_Int_Default(Process& work, bool two_d) {
    // Damage_Popup_Default takes its constants from a record filled by this same function, so the
    // call resets the damage constants of the work record along with the integer rows.
    PRJ_Process_Default_Expert(work, two_d ? TYPE_2D : TYPE_3D);
}

void Expert_Real_Default(Process& work, bool two_d) {
    // The real rows have a default function of their own, so resetting one grid does not stand in
    // for resetting the other.
    PRJ_Process_Default_Expert_R(work, two_d ? TYPE_2D : TYPE_3D);
}

std::string Expert_Default_Label(std::int32_t language) {
    // The ampersand stands before a U in both texts, so the button's access key is the same in
    // either language.
    return English_Or_Korean("Defa&ult", "초기화(&U)", language);
}

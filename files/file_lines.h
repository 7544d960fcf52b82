// Line-level tools of the system's positional text files, shared by every reader and writer that
// runs inside the formatted-file frame (files/formatted_file.h).
//
// Writing is fixed-column: integers right-aligned in their width (I8 is 8 columns), reals in 16
// columns in scientific notation with eight digits after the point (" 1.00000000E+00"), runs of
// blanks, and names with their own length. A number too wide for its field widens it, keeping one
// blank before it, and is written in the shortest form that reads back to the same value: never a
// row of asterisks. A line ends after its last value (trailing blanks are dropped) with CR LF.
//
// Reading is free-format, one statement at a time (base/free_format_reader.h): every statement
// raises the row counter by one, and a failing statement negates it so that -row names it. A line
// that ends in a name is read twice: first its numbers, then the same line as text, the name being
// the text from the first character of the token after the numbers up to column 260, without
// trailing blanks, cut to the name's length.
#pragma once

#include "base/free_format_reader.h"
#include "base/typed_array.h"

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The longest line (in bytes) of a list file that the outside programs read.
constexpr std::size_t FILE_LIST_LINE_MAX = 260;

// Sane limit of the node, element and row counts that size the records read from files.
constexpr std::int64_t FILE_MAX_ITEMS = 50'000'000;

// Field forms. A value too wide for its field comes back wider.
std::string File_Format_Int(std::int64_t value, int width = 8);
std::string File_Format_Real(double value);
// A real in fixed point with `decimals` digits after the point, right-aligned in `width` columns; a
// value the field cannot hold comes back in its shortest exact form with one blank before it.
std::string File_Format_Fixed(double value, int width, int decimals);
// A real with one digit before the point and `digits` after it ("2.1000000E+05"), right-aligned in
// `width` columns; a three-digit exponent widens the field, a value that is not finite comes in its
// shortest form.
std::string File_Format_Scientific(double value, int width, int digits);

// Keyword text files (the library files). The keyword of a line: its first `columns` columns without
// trailing blanks.
std::string_view File_Keyword(std::string_view line, std::size_t columns = 50);
// Takes the values of a keyword from one line in free form (blanks, tabs or commas between them)
// until `values` holds `n`; the rest of the line is ignored. Integers (within 32 bits) when `ints`,
// else reals. False at a value that does not read as its kind.
bool File_Keyword_Values(std::string_view line, std::size_t n, bool ints, std::vector<double>& values);
// The same for a statement whose first `ints` values are integers and the others reals (the place of
// a value is its place in `values`, which may hold the values of earlier lines).
bool File_Keyword_Values_Mixed(std::string_view line, std::size_t n, std::size_t ints,
                               std::vector<double>& values);

// Reads a keyword file's lines one at a time and the values of a keyword in free form, counting rows
// (a line or a statement each) in `row`.
class File_Keyword_Reader {
public:
    File_Keyword_Reader(std::istream& unit, std::int32_t& row) : in_(unit), row_(row) {}

    // The next line, counted; false at the end of the file.
    bool Line(std::string& line);
    // One statement of n values (integers when `ints`, else reals), counted as one row. Values are
    // separated by blanks, tabs or commas and may go on over the following lines; the rest of the
    // last line is ignored. Returns 1 when read, 0 at the end of the file, -1 (row negated) for a
    // value that does not read as its kind or that stands on a last line the file ends in without
    // its line end (cut short, perhaps inside the value).
    int Values(int n, bool ints, std::vector<double>& values);
    // Values for a section whose values must all be there: the end of the file before the last of
    // them fails the statement (row negated) as a value that does not read does. True when read.
    bool Whole(int n, bool ints, std::vector<double>& values);
    // The same for one statement of `ints` integers followed by `reals` reals.
    bool Whole_Mixed(int ints, int reals, std::vector<double>& values);
    // Negates the row counter (once) and returns -1.
    int Fail();
    // From now on (the sections after the title) the keyword (first `columns` columns) of every line
    // Line gives is added to `seen`, and a line the file ends in without its line end (cut short)
    // fails there: Line gives false with the row negated.
    void Note_Keywords(std::vector<std::string>* seen, std::size_t columns) {
        seen_ = seen;
        seen_columns_ = columns;
    }

private:
    bool Next(std::string& line);
    int Statement(int n, int ints, std::vector<double>& values);

    std::istream& in_;
    std::int32_t& row_;
    bool line_ended_ = true; // the line Next gave last ended with a line end
    std::vector<std::string>* seen_ = nullptr;
    std::size_t seen_columns_ = 0;
};

// One line of fixed-column fields. A real that is not finite (not a number, an infinity) would make
// a file that no reader takes: the line keeps the first such value, and a File_Line_Writer refuses
// the line, naming the value: by the name the writer gave that real, else by the line's field (the
// record field its reals come from, when the writer gives one) and the value's place among the
// line's reals.
class File_Line {
public:
    File_Line() = default;
    explicit File_Line(std::string_view field) : field_(field) {}
    File_Line& I(std::int64_t v, int width = 8);
    // A real; `name` names it in a refusal ("Heat_Real_2", "Stage_Real_1(3)").
    File_Line& E(double v, std::string_view name = {});
    // A real already formatted as `text` (a field form of its own), checked as E checks it; a text
    // that fills its field is kept apart from a value before it, as I and E keep theirs.
    File_Line& R(double v, std::string_view text, std::string_view name = {});
    File_Line& X(int n); // n blanks
    // A text with its own length up to its first NUL; characters that would break the line become
    // blanks.
    File_Line& A(std::string_view s);
    // The line without trailing blanks.
    std::string Text() const;
    // The name of the first real that is not finite, or its field and place ("Friction(3)", or
    // "value 3" for a line without a field name); empty when every real is finite.
    std::string Bad_Value() const;

private:
    File_Line& Field(const std::string& f);
    void Check(double v, std::string_view name);
    std::string text_;
    std::string field_;
    std::string bad_name_;
    int reals_ = 0;
    int bad_ = 0; // place of the first real that is not finite, 0: none
};

// Writes lines to a stream, keeping the row counter: raised before every line, empty lines
// included; on the first line the stream refuses, or that holds a real that is not finite (the file
// frame's failure box then adds "<field> is not a finite number"), it becomes minus that line's number
// and every later Put does nothing and returns false.
class File_Line_Writer {
public:
    File_Line_Writer(std::ostream& unit, std::int32_t& row) : unit_(unit), row_(row) {}
    bool Put(const File_Line& line);
    bool Blank() { return Put_Text(std::string_view()); }
    bool Put_Text(std::string_view text);
    // A line of a list file, which the outside programs read one name a line into a 261-character
    // buffer: a text of more than FILE_LIST_LINE_MAX bytes is refused at its row
    // (File_Line_Too_Long_Text), never cut, and so is one holding a line break, which would shift
    // the lines after it.
    bool Put_List_Line(std::string_view text);
    // Refuses the line that would come next, as a failing line: its number negated, and `detail`
    // (what is wrong with the record) added to the failure box. Returns false.
    bool Refuse(std::string_view detail);
    bool Failed() const { return row_ < 0; }

private:
    std::ostream& unit_;
    std::int32_t& row_;
};

// Reads statements from a stream, keeping the row counter.
class File_Line_Reader {
public:
    File_Line_Reader(std::istream& unit, std::int32_t& row) : unit_(unit), in_(unit), row_(row) {}

    // One read statement of numbers (see Free_Format_Reader::Read).
    bool Read(std::initializer_list<Free_Format_Target> targets);
    // The next line as text, a statement of its own; the end of the file is no failure.
    bool Text(std::string& line);
    // The line of the statement just read, again as text (part of that statement).
    bool Same_Line(std::string& line);
    // The line of the statement just read, again as text: the name that starts at token `token`
    // (tokens are separated by blanks, tabs, vertical tabs, commas or semicolons; a NUL, CR or LF
    // ends the text; only columns 1 to 260 count). Part of that statement. Empty when no such token
    // starts before column 260.
    bool Name(int token, std::string& name);
    // The same, stored into a name field: the name cut to the field (at a character boundary), a
    // NUL after it when it is shorter, the rest blanks; an empty name is a NUL and blanks. `set`
    // becomes 1 when a name was found, else 0.
    template <std::size_t L> bool Name(int token, Fixed_Text<L>& field, std::uint8_t& set) {
        std::string name;
        if (!Name(token, name)) return false;
        File_Store_Name(field, set, name);
        return true;
    }

    // Fails the read at the statement just read (the counter is negated once).
    bool Fail();
    // A count read from the file must lie in 0 .. max; an index in 1 .. n. False (failed) otherwise.
    bool Count(std::int64_t n, std::int64_t max) { return (n >= 0 && n <= max) || Fail(); }
    bool Index(std::int64_t k, std::int64_t n) { return (k >= 1 && k <= n) || Fail(); }
    // A count that sizes a list: 0 .. what the rest of the file can hold (File_Items_Left) and at
    // most `max`. False (failed) otherwise.
    bool List_Count(std::int64_t n, std::int64_t max = FILE_MAX_ITEMS);

    bool Failed() const { return row_ < 0; }
    std::int32_t& Row() { return row_; }

    template <std::size_t L>
    static void File_Store_Name(Fixed_Text<L>& field, std::uint8_t& set, std::string_view name) {
        name = File_Cut_Text(name, L);
        field.Clear();
        if (name.empty()) {
            set = 0;
            return;
        }
        field.Set(name);
        if (name.size() < L) field.C[name.size()] = '\0';
        set = 1;
    }

private:
    static std::string_view File_Cut_Text(std::string_view text, std::size_t n);
    std::istream& unit_;
    Free_Format_Reader in_;
    std::int32_t& row_;
};

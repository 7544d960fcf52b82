// The text of the table exports (TECPLOT point format and CSV): the fixed-width number fields and the
// sink the rows go into. Numbers never depend on the user's locale; lines end with CR LF.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Appends `value` in the %15.7E layout: sign, one digit, the point, seven digits, E, the exponent's
// sign and at least two digits, right-aligned in 15 characters. A three-digit exponent fills the
// field to the last column (" 1.0000000E-100"), so the value still reads back.
void Append_Table_Real(std::string& out, double value);

// Appends an integer right-aligned in `width` characters; one that fills the field or more gets one
// blank before it, so that it never runs into the number before it.
void Append_Table_Integer(std::string& out, long long number, std::size_t width);

// Appends a node number right-aligned in 8 characters (Append_Table_Integer of width 8).
void Append_Table_Node(std::string& out, long long number);

// Appends `value` as a CSV number: the %15.7E text without its leading blanks.
void Append_CSV_Real(std::string& out, double value);

// Appends an integer as a CSV number: its plain digits.
void Append_CSV_Integer(std::string& out, long long number);

// A count or step number held as a real (a finite value), rounded halves away from zero, as
// Append_Table_Integer and Append_CSV_Integer write an integer: every digit of it, also beyond the
// 64-bit integers (1e19 is "10000000000000000000"), so that the number read back is the one held.
void Append_Table_Count(std::string& out, double value, std::size_t width);
void Append_CSV_Count(std::string& out, double value);

// The field of a refused value in the user's language: the node or the history point and, in
// brackets, the value's column ("node 3 (Y)", "point 2 (UDIE2)").
std::string Table_Node_Field(long long node, std::string_view column);
std::string Table_Point_Field(long long point, std::string_view column);

// Collects the lines of one table and hands them on in pieces of about `chunk` bytes, so that a
// large table is never held whole. The writer (a later step hands in a Replacing_File's Write)
// returns 0 or an errno; after the first failure nothing more is written or handed on.
//
// A value that is no finite number is never written: Finite refuses the table at the line being
// built, naming the value, and the sink fails with EINVAL, so the file is not kept.
class Table_Sink {
public:
    using Writer = std::function<int(std::string_view)>;
    explicit Table_Sink(Writer writer, std::size_t chunk = std::size_t(1) << 20);

    // The line being built; End_Line closes it with CR LF and counts it.
    std::string& Line() { return pending_; }
    void End_Line();

    // Hands on what is left; 0 or the errno of the first failed write.
    int Flush();

    // Counts one record of a binary file, which has no line ends: a refusal names the record being
    // built as its row.
    void End_Record() { ++lines_; }

    // Fails the table with `error`, a reason of the writer's own (EOVERFLOW for more than its form can
    // count): nothing more is written or handed on, and Flush answers it.
    void Fail(int error);

    long long Lines() const { return lines_; }
    int Error() const { return error_; }

    // The zone rows of a CSV table: values without blanks joined by ", " (set by the header writers
    // from the table's form); else the fixed-width TECPLOT rows.
    void Set_CSV(bool csv) { csv_ = csv; }
    bool CSV() const { return csv_; }

    // True for a finite `value`; else the table is refused at the line being built: `item` (the zone
    // or table) and `field()` (the value's point or node and column) name it.
    template <typename Field> bool Finite(double value, std::string_view item, const Field& field) {
        if (std::isfinite(value)) return true;
        Refuse(item, field(), value);
        return false;
    }

    // The refusal: the line (from 1), the item and field named and the text the value would have
    // had ("NAN", "INF"); line 0 while nothing was refused.
    long long Refused_Line() const { return refused_line_; }
    const std::string& Refused_Item() const { return refused_item_; }
    const std::string& Refused_Field() const { return refused_field_; }
    const std::string& Refused_Found() const { return refused_found_; }

private:
    void Refuse(std::string_view item, std::string field, double value);

    Writer writer_;
    std::size_t chunk_;
    std::string pending_;
    long long lines_ = 0;
    int error_ = 0;
    bool csv_ = false;
    long long refused_line_ = 0;
    std::string refused_item_, refused_field_, refused_found_;
};

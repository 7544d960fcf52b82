/*
 * Turns numbers into table or CSV text with std::to_chars and gathers the finished lines for a
 * writer callback. The Append functions add to the end of the caller's string, usually the sink's
 * pending line, so a row is built in place. Table_Sink closes that line, passes the buffer on once
 * it reaches the chunk size, and keeps the first error. A caller must Flush at the end, or the
 * last partial chunk never reaches the writer.
 */
#include "export/table_text.h"

#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "post/history_texts.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

void Append_Table_Real(std::string& out, double value) {
    char digits[32];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 7);
    const std::size_t n = static_cast<std::size_t>(result.ptr - digits);
    // The exponent's letter, and the texts of infinities and NaN, in capitals as printf's %E has them.
    for (char* c = digits; c != result.ptr; ++c)
        if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 'a' + 'A');
    // 1.5 gives 13 characters, "1.5000000E+00", so two blanks go before it; a negative value with
    // a three-digit exponent takes all 15 and gets none.
    if (n < 15) out.append(15 - n, ' ');
    out.append(digits, n);
}

namespace {

// Digits right-aligned in `width` characters, one blank before them when they fill it or more.
void Append_Table_Digits(std::string& out, std::string_view digits, std::size_t width) {
    out.append(digits.size() < width ? width - digits.size() : 1, ' ');
    out.append(digits);
}

// The digits of a real count rounded halves away from zero; 0 rather than "-0".
std::string_view Table_Count_Digits(double value, char (&text)[400]) {
    // Adding 0.0 turns a negative zero into plain zero, as when -0.3 is rounded. The largest
    // double has 309 digits, so 400 characters suffice.
    const auto result =
        std::to_chars(text, text + sizeof text, std::round(value) + 0.0, std::chars_format::fixed, 0);
    // The view points into the caller's buffer, which must outlive it.
    return {text, static_cast<std::size_t>(result.ptr - text)};
}

} // namespace

void Append_Table_Integer(std::string& out, long long number, std::size_t width) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    Append_Table_Digits(out, std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)), width);
}

void Append_Table_Count(std::string& out, double value, std::size_t width) {
    char text[400];
    Append_Table_Digits(out, Table_Count_Digits(value, text), width);
}

void Append_CSV_Count(std::string& out, double value) {
    char text[400];
    out.append(Table_Count_Digits(value, text));
}

void Append_Table_Node(std::string& out, long long number) { Append_Table_Integer(out, number, 8); }

void Append_CSV_Real(std::string& out, double value) {
    const std::size_t start = out.size();
    Append_Table_Real(out, value);
    // The search begins at the old end, so blanks earlier in the row stay.
    out.erase(start, out.find_first_not_of(' ', start) - start);
}

void Append_CSV_Integer(std::string& out, long long number) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, static_cast<std::size_t>(result.ptr - digits));
}

namespace {

// Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean; %1 the number, %2
// the column.
constexpr const char* TABLE_NODE_FIELD_TEXT[5] = {"node %1 (%2)", "节点 %1 (%2)", "節點 %1 (%2)",
                                                  "節点 %1 (%2)", "절점 %1 (%2)"};

} // namespace

std::string Table_Node_Field(long long node, std::string_view column) {
    return Text_Fill(Language_Text(TABLE_NODE_FIELD_TEXT, Language_Index), {std::to_string(node), column});
}

std::string Table_Point_Field(long long point, std::string_view column) {
    return PST_History_Text(PST_HISTORY_TEXT_POINT, {std::to_string(point), column});
}

Table_Sink::Table_Sink(Writer writer, std::size_t chunk) : writer_(std::move(writer)), chunk_(chunk) {
    pending_.reserve(chunk_ + 256);
}

void Table_Sink::End_Line() {
    pending_ += "\r\n";
    ++lines_;
    // Testing only at line ends keeps a line from being split between two pieces.
    if (pending_.size() >= chunk_) Flush();
}

int Table_Sink::Flush() {
    if (error_ == 0 && !pending_.empty()) error_ = writer_(pending_);
    // Cleared even after a failure, so lines still being added cannot pile up.
    pending_.clear();
    return error_;
}

void Table_Sink::Fail(int error) {
    if (error_ != 0) return;
    error_ = error;
    pending_.clear();
}

void Table_Sink::Refuse(std::string_view item, std::string field, double value) {
    if (error_ != 0) return;
    refused_line_ = lines_ + 1;
    refused_item_ = item;
    refused_field_ = std::move(field);
    refused_found_.clear();
    Append_CSV_Real(refused_found_, value);
    error_ = EINVAL;
    // Also drops complete lines not yet handed on; earlier chunks have already gone to the writer.
    pending_.clear();
}

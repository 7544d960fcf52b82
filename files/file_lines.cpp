#include "files/file_lines.h"

#include "base/text_helpers.h"
#include "files/formatted_file.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <span>

namespace {

constexpr int TEXT_COLUMNS = 260; // columns of a line that a name read looks at

std::optional<double> Keyword_Integer(std::string_view t) {
    const std::size_t p = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    if (p == t.size() || t.find_first_not_of("0123456789", p) != std::string_view::npos) return std::nullopt;
    std::optional<long long> v = Parse_Integer(t);
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
    return static_cast<double>(*v);
}

// The characters of a real's text; tested one by one, since a library scan reads every value of
// thousands of files.
bool Real_Character(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e' || c == 'D' ||
           c == 'd';
}

std::optional<double> Keyword_Real(std::string_view t) {
    if (!std::all_of(t.begin(), t.end(), Real_Character)) return std::nullopt;
    if (std::optional<double> v = Parse_Double(t)) return v;
    // An exponent of three digits takes the place of the letter ("2.5000000+116"): the sign after the
    // mantissa opens it.
    const std::size_t sign = t.find_first_of("+-", 1);
    if (sign == std::string_view::npos || t.find_first_of("EeDd") != std::string_view::npos)
        return std::nullopt;
    std::string text(t.substr(0, sign));
    text += 'E';
    text += t.substr(sign);
    return Parse_Double(text);
}

bool Value_Separator(char c) { return c == ' ' || c == '\t' || c == ','; }

} // namespace

std::string File_Format_Int(std::int64_t value, int width) { return Format_Int(value, width); }

std::string File_Format_Scientific(double value, int width, int digits) {
    std::string text;
    if (std::isfinite(value)) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits);
        text.assign(buf, res.ptr);
    } else {
        text = Format_Shortest(value);
    }
    for (char& ch : text) {
        if (ch == 'e') ch = 'E';
    }
    const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
    if (text.size() < w) text.insert(0, w - text.size(), ' ');
    return text;
}

std::string_view File_Keyword(std::string_view line, std::size_t columns) {
    line = line.substr(0, columns);
    const std::size_t n = line.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string_view() : line.substr(0, n + 1);
}

bool File_Keyword_Values(std::string_view line, std::size_t n, bool ints, std::vector<double>& values) {
    return File_Keyword_Values_Mixed(line, n, ints ? n : 0, values);
}

bool File_Keyword_Values_Mixed(std::string_view line, std::size_t n, std::size_t ints,
                               std::vector<double>& values) {
    std::size_t p = 0;
    while (values.size() < n) {
        while (p < line.size() && Value_Separator(line[p])) ++p;
        if (p == line.size()) break;
        std::size_t e = p;
        while (e < line.size() && !Value_Separator(line[e])) ++e;
        const std::string_view token = line.substr(p, e - p);
        const std::optional<double> v = values.size() < ints ? Keyword_Integer(token) : Keyword_Real(token);
        if (!v) return false;
        values.push_back(*v);
        p = e;
    }
    return true;
}

std::string File_Format_Real(double value) {
    constexpr std::size_t WIDTH = 16;
    char buf[64];
    std::string text;
    if (std::isfinite(value)) {
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 8);
        text.assign(buf, res.ptr);
        // Two exponent digits fit the field; a value beyond them takes its shortest exact form.
        std::size_t e = text.find('e');
        if (e != std::string::npos && text.size() - e - 2 > 2) text = Format_Shortest(value);
    } else {
        text = Format_Shortest(value);
    }
    for (char& ch : text) {
        if (ch == 'e') ch = 'E';
    }
    if (text.size() < WIDTH) text.insert(0, WIDTH - text.size(), ' ');
    return text;
}

std::string File_Format_Fixed(double value, int width, int decimals) {
    return Format_Fixed(value, width, decimals);
}

File_Line& File_Line::I(std::int64_t v, int width) { return Field(File_Format_Int(v, width)); }

File_Line& File_Line::E(double v, std::string_view name) {
    Check(v, name);
    return Field(File_Format_Real(v));
}

File_Line& File_Line::R(double v, std::string_view text, std::string_view name) {
    Check(v, name);
    return Field(std::string(text));
}

void File_Line::Check(double v, std::string_view name) {
    ++reals_;
    if (bad_ != 0 || std::isfinite(v)) return;
    bad_ = reals_;
    bad_name_ = name;
}

std::string File_Line::Bad_Value() const {
    if (bad_ == 0) return std::string();
    if (!bad_name_.empty()) return bad_name_;
    if (field_.empty()) return "value " + std::to_string(bad_);
    return field_ + "(" + std::to_string(bad_) + ")";
}

File_Line& File_Line::X(int n) {
    if (n > 0) text_.append(static_cast<std::size_t>(n), ' ');
    return *this;
}

File_Line& File_Line::A(std::string_view s) {
    s = s.substr(0, s.find('\0'));
    for (char c : s) text_ += (c == '\r' || c == '\n') ? ' ' : c;
    return *this;
}

std::string File_Line::Text() const {
    std::size_t n = text_.find_last_not_of(' ');
    return n == std::string::npos ? std::string() : text_.substr(0, n + 1);
}

File_Line& File_Line::Field(const std::string& f) {
    // A field that fills its width keeps one blank between it and a value before it.
    if (!text_.empty() && text_.back() != ' ' && !f.empty() && f.front() != ' ') text_ += ' ';
    text_ += f;
    return *this;
}

bool File_Line_Writer::Put(const File_Line& line) {
    const std::string bad = line.Bad_Value();
    if (bad.empty()) return Put_Text(line.Text());
    if (row_ < 0) return false;
    row_ = -(row_ + 1);
    File_Illegal_Detail(bad + " is not a finite number");
    return false;
}

bool File_Line_Writer::Refuse(std::string_view detail) {
    if (row_ < 0) return false;
    row_ = -(row_ + 1);
    File_Illegal_Detail(detail);
    return false;
}

bool File_Line_Writer::Put_Text(std::string_view text) {
    if (row_ < 0) return false;
    ++row_;
    unit_ << text << "\r\n";
    if (!unit_) {
        row_ = -row_;
        return false;
    }
    return true;
}

bool File_Line_Writer::Put_List_Line(std::string_view text) {
    if (text.size() > FILE_LIST_LINE_MAX) return Refuse(File_Line_Too_Long_Text());
    if (text.find_first_of("\r\n") != std::string_view::npos) return Refuse({});
    return Put_Text(text);
}

bool File_Line_Reader::Read(std::initializer_list<Free_Format_Target> targets) {
    if (row_ < 0) return false;
    ++row_;
    if (in_.Read(targets)) return true;
    return Fail();
}

bool File_Line_Reader::Text(std::string& line) {
    if (row_ < 0) return false;
    ++row_;
    if (in_.Read_Text(line)) return true;
    return Fail();
}

bool File_Line_Reader::Same_Line(std::string& line) {
    if (row_ < 0) return false;
    if (!in_.Back() || !in_.Read_Text(line)) return Fail();
    return true;
}

bool File_Line_Reader::Name(int token, std::string& name) {
    name.clear();
    std::string line;
    if (!Same_Line(line)) return false;
    std::array<char, TEXT_COLUMNS + 1> b;
    b.fill(' ');
    std::copy_n(line.data(), std::min<std::size_t>(line.size(), TEXT_COLUMNS), b.data());
    const std::span<const char> text(b.data(), b.size());
    int first = 1, last = 0;
    for (int t = 1; t <= token; ++t) {
        Str_Next_Token(text, first, last);
        if (first > static_cast<int>(b.size())) return true; // no such token: no name
        if (t < token) first = last + 1;
    }
    if (first >= TEXT_COLUMNS) return true;
    std::string_view n(b.data() + first - 1, static_cast<std::size_t>(TEXT_COLUMNS - first + 1));
    n = n.substr(0, n.find('\0'));
    while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
    name.assign(n);
    return true;
}

bool File_Line_Reader::List_Count(std::int64_t n, std::int64_t max) {
    return Count(n, std::min(max, File_Items_Left(unit_)));
}

bool File_Line_Reader::Fail() {
    if (row_ > 0) row_ = -row_;
    if (row_ == 0) row_ = -1;
    return false;
}

std::string_view File_Line_Reader::File_Cut_Text(std::string_view text, std::size_t n) {
    if (text.size() <= n) return text;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

bool File_Keyword_Reader::Line(std::string& line) {
    ++row_;
    if (!Next(line)) return false;
    if (seen_ == nullptr) return true;
    // A section's line the file ends in without its line end was cut, perhaps inside its keyword.
    if (!line_ended_) {
        Fail();
        return false;
    }
    seen_->emplace_back(File_Keyword(line, seen_columns_));
    return true;
}

int File_Keyword_Reader::Values(int n, bool ints, std::vector<double>& values) {
    return Statement(n, ints ? n : 0, values);
}

bool File_Keyword_Reader::Whole(int n, bool ints, std::vector<double>& values) {
    const int s = Statement(n, ints ? n : 0, values);
    if (s == 0) Fail();
    return s > 0;
}

bool File_Keyword_Reader::Whole_Mixed(int ints, int reals, std::vector<double>& values) {
    const int s = Statement(ints + reals, ints, values);
    if (s == 0) Fail();
    return s > 0;
}

int File_Keyword_Reader::Statement(int n, int ints, std::vector<double>& values) {
    ++row_;
    values.clear();
    std::string line;
    while (values.size() < static_cast<std::size_t>(n)) {
        if (!Next(line)) return 0;
        const std::size_t had = values.size();
        if (!File_Keyword_Values_Mixed(line, static_cast<std::size_t>(n), static_cast<std::size_t>(ints),
                                       values))
            return Fail();
        // Every line a writer puts out ends with its line end: values on a last line without one may
        // have lost digits to a cut ("1.5000000E+01" read as 1.5), and are not taken.
        if (!line_ended_ && values.size() > had) return Fail();
    }
    return 1;
}

int File_Keyword_Reader::Fail() {
    if (row_ > 0) row_ = -row_;
    return -1;
}

bool File_Keyword_Reader::Next(std::string& line) {
    if (!std::getline(in_, line)) return false;
    line_ended_ = !in_.eof();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

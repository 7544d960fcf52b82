/*
 * Reads free-format numbers from a text stream. Read fills its targets in order from the values
 * Split_Values cuts out of a line, and fetches further lines while values are wanting. Lines come
 * through Next_Line, which records where each began for Back and keeps a stream failure in bad_.
 */
#include "base/free_format_reader.h"

#include "platform/number_text.h"

#include <climits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

bool Is_Value_Separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\v'; }

// The views point into the caller's text and hold only until it changes. Adjacent separators count
// as one: "1,,2" gives two values.
std::vector<std::string_view> Split_Values(std::string_view line) {
    std::vector<std::string_view> values;
    std::size_t p = 0;
    while (p < line.size()) {
        while (p < line.size() && Is_Value_Separator(line[p])) ++p;
        std::size_t b = p;
        while (p < line.size() && !Is_Value_Separator(line[p])) ++p;
        if (p > b) values.push_back(line.substr(b, p - b));
    }
    return values;
}

bool Read_Integer(std::string_view text, std::int32_t& value) {
    std::size_t p = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    if (p == text.size()) return false;
    for (std::size_t k = p; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') return false;
    }
    std::optional<long long> v = Parse_Integer(text);
    if (!v || *v < INT_MIN || *v > INT_MAX) return false;
    value = static_cast<std::int32_t>(*v);
    return true;
}

bool Read_Real(std::string_view text, double& value) {
    // Only the characters of a decimal or exponent form: no names such as "nan" or "inf".
    for (char c : text) {
        bool ok = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e' ||
                  c == 'D' || c == 'd';
        if (!ok) return false;
    }
    std::optional<double> v = Parse_Double(text);
    if (!v) return false;
    value = *v;
    return true;
}

} // namespace

bool Free_Format_Reader::Next_Line(std::string& line) {
    line.clear();
    if (bad_ || in_.bad()) {
        bad_ = true;
        return false;
    }
    if (!in_.good()) return false;
    // Taken before the read but stored only on success, so Back after a failed read still returns
    // to the last line delivered.
    std::streampos start = in_.tellg();
    if (!std::getline(in_, line)) {
        if (in_.bad()) bad_ = true;
        return false;
    }
    last_start_ = start;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Values left on the last line are dropped: three targets over "1 2" and "3 4" take 1, 2, 3, and
// the next call starts on a new line. Targets filled before a failure keep their new values.
bool Free_Format_Reader::Read(std::initializer_list<Free_Format_Target> targets) {
    std::string line;
    std::vector<std::string_view> values;
    std::size_t next = 0;
    for (const Free_Format_Target& t : targets) {
        for (int k = 0; k < t.Count; ++k) {
            while (next >= values.size()) {
                if (!Next_Line(line)) return false;
                values = Split_Values(line);
                next = 0;
            }
            std::string_view v = values[next++];
            bool ok = t.I ? Read_Integer(v, t.I[k]) : Read_Real(v, t.R[k]);
            if (!ok) return false;
        }
    }
    return true;
}

// The end of the stream gives true with an empty line.
bool Free_Format_Reader::Read_Text(std::string& line) {
    if (Next_Line(line)) return true;
    return !bad_;
}

bool Free_Format_Reader::Back() {
    if (last_start_ == std::streampos(-1) || bad_) return false;
    // A read that ran into the end leaves failbit set, which would make seekg fail.
    in_.clear();
    in_.seekg(last_start_);
    last_start_ = std::streampos(-1);
    return !in_.fail();
}

#include "files/stl_write.h"

#include "files/stl_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::string_view HEADER_PREFIX = "QUELM_2014_SP0 STL File: ";
constexpr std::size_t HEADER_NAME_MAX = 54;

} // namespace

namespace {

// 10^k for k from -340 to 340, each the double nearest to it: the scales of the fast path of the
// number fields, at k + 340. Made at the first number written, not at every start of every program
// that links the writer.
const double* Stl_Powers_Of_Ten() {
    static const std::array<double, 681> table = [] {
        std::array<double, 681> t{};
        for (int k = -340; k <= 340; ++k)
            t[static_cast<std::size_t>(k + 340)] = static_cast<double>(powl(10.0L, k));
        return t;
    }();
    return table.data();
}

constexpr char STL_DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// `n` figures of v (n up to 8), leading zeros kept.
void Stl_Put_Figures_32(char* p, std::uint32_t v, int n) {
    int i = n;
    for (; i >= 2; i -= 2, v /= 100) std::memcpy(p + i - 2, STL_DIGIT_PAIRS + 2 * (v % 100), 2);
    if (i == 1) p[0] = static_cast<char>('0' + v);
}

// `n` figures of m (n up to 16), in two halves that do not wait for each other.
void Stl_Put_Figures(char* p, std::uint64_t m, int n) {
    if (n > 8) {
        Stl_Put_Figures_32(p + n - 8, static_cast<std::uint32_t>(m % 100000000), 8);
        m /= 100000000;
        n -= 8;
    }
    Stl_Put_Figures_32(p, static_cast<std::uint32_t>(m), n);
}

// The significand of the positive value `a` rounded to 1 + `digits` figures, as an integer m with
// 10^digits <= m < 10^(digits + 1), and its decimal exponent. False where the rounding is not certain
// (within reach of a tie, or outside the normal range), so that to_chars decides those.
bool Stl_Fast_Significand(double a, int digits, std::uint64_t& m, int& e) {
    if (!(a >= 1e-290 && a <= 1e290) || digits < 0 || digits > 13) return false;
    const double* p10 = Stl_Powers_Of_Ten() + 340;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int e2 = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    e = static_cast<int>(std::floor(e2 * 0.30102999566398120));
    double s = a * p10[digits - e];
    if (s >= p10[digits + 1]) {
        ++e;
        s = a * p10[digits - e];
    } else if (s < p10[digits]) {
        --e;
        s = a * p10[digits - e];
    }
    // The scale and the product are each good to half a unit of the last place, so below 10^14 the
    // scaled value is within 0.025 of the true one: only a fraction that near one half is in doubt.
    const double whole = std::floor(s);
    const double fraction = s - whole;
    if (std::fabs(fraction - 0.5) < 0.03) return false;
    m = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    const auto top = static_cast<std::uint64_t>(p10[digits + 1]);
    if (m >= top) {
        m /= 10;
        ++e;
    }
    return m >= static_cast<std::uint64_t>(p10[digits]) && m < top;
}

} // namespace

void STL_Append_Real(std::string& out, double value, int digits, std::size_t width) {
    if (value == 0.0) value = 0.0; // a turned normal's -0 is written as 0
    std::uint64_t m = 0;
    int e = 0;
    if (value != 0.0 && Stl_Fast_Significand(std::fabs(value), digits, m, e)) {
        // Written in place: sign, the first figure, the point and the others, E and the exponent.
        const std::size_t len =
            (value < 0 ? 1 : 0) + 1 + (digits > 0 ? 1 + static_cast<std::size_t>(digits) : 0) + 5;
        const std::size_t at = out.size();
        out.resize(at + std::max(len, width), ' ');
        char* p = out.data() + out.size() - len;
        if (value < 0) *p++ = '-';
        const auto unit =
            static_cast<std::uint64_t>(Stl_Powers_Of_Ten()[static_cast<std::size_t>(340 + digits)]);
        *p++ = static_cast<char>('0' + m / unit);
        if (digits > 0) {
            *p++ = '.';
            Stl_Put_Figures(p, m % unit, digits);
            p += digits;
        }
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        const int x = std::abs(e);
        *p++ = static_cast<char>('0' + x / 100);
        std::memcpy(p, STL_DIGIT_PAIRS + 2 * (x % 100), 2);
        return;
    }
    char field[64];
    std::size_t len = 0;
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits);
    std::size_t n = ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0;
    const char* epos = static_cast<const char*>(std::memchr(buf, 'e', n));
    if (epos) {
        // Mantissa, then the exponent with its sign and at least three digits.
        const std::size_t mant = static_cast<std::size_t>(epos - buf);
        std::memcpy(field, buf, mant);
        len = mant;
        field[len++] = 'E';
        const char* s = epos + 1;
        field[len++] = *s++; // to_chars always writes the sign
        const std::size_t exponent = static_cast<std::size_t>(buf + n - s);
        for (std::size_t i = exponent; i < 3; ++i) field[len++] = '0';
        std::memcpy(field + len, s, exponent);
        len += exponent;
    } else {
        std::memcpy(field, buf, n); // inf or nan
        len = n;
    }
    if (len < width) out.append(width - len, ' ');
    out.append(field, len);
}

namespace {

// Appends one value in its 15-character field: "d.ddddddE+ddd", right-aligned.
void Append_Real(std::string& out, double value) { STL_Append_Real(out, value, 6, 15); }

void Stl_Write_Append_Line(std::string& out, std::string_view text, std::int32_t& row) {
    out.append(text);
    out.append("\r\n");
    ++row;
}

void Put_U32(char* p, std::uint32_t u) {
    p[0] = static_cast<char>(u & 0xFF);
    p[1] = static_cast<char>((u >> 8) & 0xFF);
    p[2] = static_cast<char>((u >> 16) & 0xFF);
    p[3] = static_cast<char>((u >> 24) & 0xFF);
}

void Put_F32(char* p, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    Put_U32(p, u);
}

// The header text up to its first zero character.
std::string_view Header_Text(const STL_Record& record) {
    const char* c = record.Header.C;
    const void* nul = std::memchr(c, '\0', sizeof record.Header.C);
    return std::string_view(c, nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - c)
                                   : sizeof record.Header.C);
}

// Vertex v of the model, or nullptr when the number lies outside its coordinate list.
const float* Corner(const STL_Model& m, std::int32_t v) {
    if (v < 1 || v > m.V3.nXYZ || 3 * static_cast<std::int64_t>(v) > m.V3.XYZ.Count()) return nullptr;
    return m.V3.XYZ.At(3 * v - 2);
}

// The first of the three values of a facet's normal (corner 0) or corner (1 to 3) that is not finite,
// refused: the row counter negated at `at`, the value named. False when all three are finite.
bool Refused_Value(const float* v, std::int64_t facet, int corner, std::int32_t& row, std::int32_t at) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isfinite(v[axis])) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v[axis]));
        row = -at;
        STL_Set_Refusal_Detail(STL_Value_Text(facet, corner, axis, STL_TEXT_FINITE_NUMBER, text));
        return true;
    }
    return false;
}

// The triangle lists of a model hold its count.
bool Triangles_Fit(const STL_Model& m) {
    const std::int64_t n = std::max(m.T3.nFace, 0);
    return 3 * n <= m.T3.Face.Count() && 3 * n <= m.T3.Norm.Count();
}

void Export(std::string_view name, const Model& source, STL_Record& record, bool workspace) {
    record.nModel = 1;
    STL_Resize_Model_List(record);

    // Header: the prefix and the name cut at a character boundary, blank-padded, without NUL or a
    // line end, so that the text file's first line stays one line.
    const Fixed_Text<HEADER_NAME_MAX> cut(name.substr(0, std::min(name.find('\0'), name.size())));
    std::string header(HEADER_PREFIX);
    header.append(cut.C, HEADER_NAME_MAX);
    header.resize(80, ' ');
    std::replace(header.begin(), header.end(), '\0', ' ');
    std::replace(header.begin(), header.end(), '\n', ' ');
    std::replace(header.begin(), header.end(), '\r', ' '); // a line end to other readers as well
    std::memcpy(record.Header.C, header.data(), 80);

    STL_Model& m = record.Model(1);
    m.V3.nXYZ = source.V3.nXYZ;
    m.E2.nEdge = 0;
    if (workspace) STL_Resize_E2(m.E2, 0);
    if (source.V3.nXYZ >= 1 && source.T3.nFace >= 1) {
        STL_Resize_V3(m.V3, source.V3.nXYZ);
        STL_Resize_T3(m.T3, source.T3.nFace);
        for (int i = 1; i <= 3 * source.V3.nXYZ; ++i) m.V3.XYZ(i) = static_cast<float>(source.V3.XYZ(i));
        std::int32_t k = 0;
        for (int j = 1; j <= source.T3.nFace; ++j) {
            if (source.T3.Type(j) < 1) continue;
            ++k;
            for (int i = 0; i < 3; ++i) {
                m.T3.Face(3 * k - 2 + i) = source.T3.Face(3 * j - 2 + i);
                m.T3.Norm(3 * k - 2 + i) = static_cast<float>(source.T3.Norm(3 * j - 2 + i));
            }
        }
        m.T3.nFace = k;
    } else {
        // Nothing to write; no vertex count without its lists either.
        m.V3.nXYZ = 0;
        m.T3.nFace = 0;
    }
}

} // namespace

std::string STL_Format_Real(double value) {
    std::string s;
    Append_Real(s, value);
    return s;
}

void STL_Write_Ascii(std::string& file, std::int32_t& row) {
    STL_Set_Refusal_Detail({});
    const std::string_view header = Header_Text(STL);
    std::string last = "endsolid ";
    last += STL.Header.View();
    if (last.size() < 90) last.resize(90, ' ');
    std::size_t room = file.size();
    for (int mi = 1; mi <= STL.nModel; ++mi)
        room += 280 * static_cast<std::size_t>(std::max(STL.Model(mi).T3.nFace, 0)) + 200;
    file.reserve(room);
    std::int64_t before = 0; // the facets of the models before this one, which the file numbers on
    for (int mi = 1; mi <= STL.nModel; ++mi) {
        const STL_Model& m = STL.Model(mi);
        Stl_Write_Append_Line(file, std::string("solid ").append(header), row);
        if (!Triangles_Fit(m)) {
            row = -(row + 1);
            return;
        }
        for (std::int32_t k = 1; k <= m.T3.nFace; ++k) {
            // A value that is not finite would give a line that no reader takes: the write fails.
            if (Refused_Value(m.T3.Norm.At(3 * k - 2), before + k, 0, row, row + 1)) return;
            file.append("  facet normal");
            for (int i = 0; i < 3; ++i) Append_Real(file, m.T3.Norm(3 * k - 2 + i));
            Stl_Write_Append_Line(file, "", row);
            Stl_Write_Append_Line(file, "    outer loop", row);
            for (int j = 0; j < 3; ++j) {
                const float* p = Corner(m, m.T3.Face(3 * k - 2 + j));
                if (!p) {
                    row = -(row + 1);
                    return;
                }
                if (Refused_Value(p, before + k, j + 1, row, row + 1)) return;
                file.append("      vertex");
                for (int i = 0; i < 3; ++i) Append_Real(file, p[i]);
                Stl_Write_Append_Line(file, "", row);
            }
            Stl_Write_Append_Line(file, "    endloop", row);
            Stl_Write_Append_Line(file, "  endfacet", row);
        }
        Stl_Write_Append_Line(file, last, row);
        before += m.T3.nFace;
    }
}

void STL_Put_Facet_Count(char* p, std::uint32_t count) { Put_U32(p, count); }

void STL_Put_Facet(char* p, const float* normal, const float* a, const float* b, const float* c) {
    const float* parts[4] = {normal, a, b, c};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 3; ++i) Put_F32(p + 12 * j + 4 * i, parts[j][i]);
    p[48] = p[49] = 0;
}

void STL_Write_Binary(std::string& file, std::int32_t& row) {
    STL_Set_Refusal_Detail({});
    file.append(STL.Header.C, sizeof STL.Header.C);
    ++row;
    // One count for the facets of every model, filled in once they are written: a count before
    // each model would make a file no other reader takes.
    const std::size_t count_at = file.size();
    file.append(4, '\0');
    std::int64_t before = 0; // the facets of the models before this one
    for (int mi = 1; mi <= STL.nModel; ++mi) {
        const STL_Model& m = STL.Model(mi);
        ++row;
        const std::int32_t n = std::max(m.T3.nFace, 0);
        if (!Triangles_Fit(m) || before + n > UINT32_MAX) {
            row = -row;
            return;
        }
        const std::size_t start = file.size();
        file.resize(start + STL_BINARY_FACET_SIZE * static_cast<std::size_t>(n));
        char* p = file.data() + start;
        for (std::int32_t k = 1; k <= n; ++k, p += STL_BINARY_FACET_SIZE) {
            // The binary writer counts rows by model: the row named is this model's.
            const float* normal = m.T3.Norm.At(3 * k - 2);
            if (Refused_Value(normal, before + k, 0, row, row)) {
                file.resize(start);
                return;
            }
            const float* c[3];
            for (int j = 0; j < 3; ++j) {
                c[j] = Corner(m, m.T3.Face(3 * k - 2 + j));
                if (!c[j] || Refused_Value(c[j], before + k, j + 1, row, row)) {
                    file.resize(start);
                    if (!c[j]) row = -row;
                    return;
                }
            }
            STL_Put_Facet(p, normal, c[0], c[1], c[2]);
        }
        before += n;
    }
    STL_Put_Facet_Count(file.data() + count_at, static_cast<std::uint32_t>(before));
}

void Model_To_STL_Export(std::string_view name, const Model& source, STL_Record& record) {
    Export(name, source, record, false);
}

void WSP_Model_To_STL_Export(std::string_view name, const Model& source, STL_Record& record) {
    Export(name, source, record, true);
}

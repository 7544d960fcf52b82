#include "files/bdf_file.h"

#include "files/bdf_coordinates.h"
#include "files/formatted_file.h"
#include "model/shell/program_texts.h"
#include "model/shell/shell_settings.h"
#include "platform/fatal.h"
#include "platform/hooks.h"
#include "platform/log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <deque>
#include <istream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

namespace {

constexpr File_Kind BDF_KIND{"BDF", "", false, false};

// ---------------------------------------------------------------------------------------------
// Lines and fields

bool Is_Blank_Char(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\0'; }

std::string_view Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && Is_Blank_Char(s[b])) ++b;
    while (e > b && Is_Blank_Char(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// A BEGIN statement that opens a superelement part ("BEGIN BULK SUPER=2", "begin super = 3"): such a
// part numbers its GRID points and elements afresh.
bool Is_Superelement_Begin(std::string_view line) {
    std::string text;
    for (char c : Trim(line.substr(0, line.find('$'))))
        text += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    if (text.rfind("BEGIN", 0) != 0 || (text.size() > 5 && !Is_Blank_Char(text[5]))) return false;
    const std::size_t super = text.find("SUPER", 5);
    if (super == std::string::npos || !Is_Blank_Char(text[super - 1])) return false;
    std::size_t at = super + 5;
    while (at < text.size() && Is_Blank_Char(text[at])) ++at;
    return at < text.size() && text[at] == '=';
}

// A line with nothing but blanks before its comment ("$" and what follows), if any.
bool Is_Empty_Line(std::string_view line) { return Trim(line.substr(0, line.find('$'))).empty(); }

// A line that continues the card before it: field 1 starts with "+", "*" or "," or is blank.
bool Is_Continuation(std::string_view line) {
    if (line.empty()) return false;
    char c = line[0];
    return c == '+' || c == '*' || c == ',' || c == ' ' || c == '\t';
}

// Columns first .. first + width - 1 (from 0) of a fixed-field line; short lines give blanks.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
    if (first >= line.size()) return {};
    return line.substr(first, width);
}

constexpr int CARD_NONE = 0;   // a line that begins none of the cards read
constexpr int CARD_CORD1 = 9;  // CORD1R, CORD1C, CORD1S: systems through three GRID points
constexpr int CARD_CORD2 = 10; // CORD2R, CORD2C, CORD2S: systems through three points
constexpr int CARD_KINDS = 11;

// The card a line begins, by its name in any case (bdf_deck.h). large tells a name ending in "*";
// shape receives the letter R, C or S of a coordinate card.
int Card_Of(std::string_view line, bool& large, bool& free, char* shape = nullptr) {
    large = false;
    free = false;
    if (line.empty()) return CARD_NONE;
    const char c = line[0];
    if (c != 'G' && c != 'C' && c != 'g' && c != 'c') return CARD_NONE; // GRID, elements, systems
    const BDF_Card_Name n = BDF_Name_Of(line);
    large = n.Large;
    free = n.Free;
    const std::string_view name = n.View();
    if (name == "GRID") return BDF_CARD_GRID;
    if (name == "CTRIA3") return BDF_CARD_CTRIA3;
    if (name == "CQUAD4") return BDF_CARD_CQUAD4;
    if (name == "CTETRA") return BDF_CARD_CTETRA;
    if (name == "CHEXA") return BDF_CARD_CHEXA;
    if (name == "CPENTA") return BDF_CARD_CPENTA;
    if (name == "CTRIA6") return BDF_CARD_CTRIA6;
    if (name == "CQUAD8") return BDF_CARD_CQUAD8;
    if (name.size() == 6 && name.substr(0, 4) == "CORD" && (name[4] == '1' || name[4] == '2') &&
        (name[5] == 'R' || name[5] == 'C' || name[5] == 'S')) {
        if (shape) *shape = name[5];
        return name[4] == '1' ? CARD_CORD1 : CARD_CORD2;
    }
    return CARD_NONE;
}

// Element (connectivity) cards that the reader does not take: their loss changes the mesh, so the
// user is told of them.
bool Is_Element_Kind(std::string_view name) {
    static constexpr std::string_view KINDS[] = {
        "CPYRAM", "CTRIAR", "CQUADR", "CQUAD",  "CQUADX", "CTRIAX", "CTRIAX6", "CSHEAR", "CBAR",
        "CBEAM",  "CBEND",  "CROD",   "CONROD", "CTUBE",  "CBUSH",  "CBUSH1D", "CGAP",   "CVISC",
        "CWELD",  "CFAST",  "CELAS1", "CELAS2", "CELAS3", "CELAS4", "CDAMP1",  "CDAMP2", "CDAMP3",
        "CDAMP4", "CDAMP5", "CMASS1", "CMASS2", "CMASS3", "CMASS4", "CONM1",   "CONM2",  "RBAR",
        "RBE1",   "RBE2",   "RBE3",   "RROD",   "PLOTEL"};
    return std::find(std::begin(KINDS), std::end(KINDS), name) != std::end(KINDS);
}

// The name of a card that is not read, for the count of skipped kinds: a letter, then letters and
// digits. Continuations, comments and lines of other shapes give an empty name.
std::string_view Skipped_Name(std::string_view line, BDF_Card_Name& n) {
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (line.empty() || !letter(line[0])) return {};
    n = BDF_Name_Of(line);
    const std::string_view name = n.View();
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9')) return {};
    return name;
}

// The data fields of one card across its lines: data field d (from 1) is field d + 1 of the first
// small-field line, field d - 7 of the first continuation, and so on; a large-field line holds half
// as many fields, twice as wide, so that a line pair of large field covers one line of small field.
// A free-field line of more than ten fields continues itself: all its fields after the name are
// data fields in turn, but for a last one that is a continuation mark ("+", "+A1").
constexpr int MAX_DATA = 24;
struct Card_Fields {
    std::array<std::string_view, MAX_DATA + 1> Text{};
    std::array<std::int32_t, MAX_DATA + 1> Row{};
    std::array<std::int32_t, MAX_DATA + 1> Field{}; // the field's number on its line (the name is 1)
    int Next = 1;                                   // data field the next line starts at
    int Last_Row = 0;                               // row of the card's last line
};

// Adds the fields of one line to the card. mark receives field 10 (the continuation mark).
void Add_Line(std::string_view line, std::int32_t row, bool large, Card_Fields& card, std::string_view& mark,
              std::deque<std::string>& scratch) {
    const int per = large ? 4 : 8;
    auto put = [&](int k, std::string_view text) { // k = 1 .. per, or further on a long free-field line
        int d = card.Next + k - 1;
        if (d <= MAX_DATA) {
            card.Text[d] = text;
            card.Row[d] = row;
            card.Field[d] = k + 1;
        }
    };
    mark = {};
    // Whatever follows a "$" is a comment.
    if (std::size_t dollar = line.find('$'); dollar != std::string_view::npos) line = line.substr(0, dollar);
    if (BDF_Free_Field(line)) {
        std::vector<std::string_view> tokens;
        for (std::size_t p = 0;;) {
            std::size_t comma = line.find(',', p);
            tokens.push_back(
                Trim(line.substr(p, comma == std::string_view::npos ? line.size() - p : comma - p)));
            if (comma == std::string_view::npos) break;
            p = comma + 1;
        }
        // Empty fields at the end of a line count for nothing.
        while (tokens.size() > 1 && tokens.back().empty()) tokens.pop_back();
        int n = static_cast<int>(tokens.size());
        if (n > per + 2) {
            // A last field that is a continuation mark ("+", "+A") and no number stays one.
            const std::string_view last = tokens.back();
            if (last[0] == '+' &&
                (last.size() == 1 || !((last[1] >= '0' && last[1] <= '9') || last[1] == '.'))) {
                mark = last;
                --n;
            }
            for (int k = 1; k < n; ++k) put(k, tokens[static_cast<std::size_t>(k)]);
            card.Next += n - 1;
            card.Last_Row = row;
            return;
        }
        for (int k = 1; k < n && k <= per; ++k) put(k, tokens[static_cast<std::size_t>(k)]);
        if (n == per + 2) mark = tokens[static_cast<std::size_t>(per + 1)];
    } else {
        if (line.find('\t') != std::string_view::npos) {
            // Tabs move to the next field of 8 columns.
            std::string expanded;
            for (char c : line) {
                if (c == '\t') {
                    expanded.append(8 - expanded.size() % 8, ' ');
                } else {
                    expanded += c;
                }
            }
            scratch.push_back(std::move(expanded));
            line = scratch.back();
        }
        if (large) {
            for (int k = 1; k <= 4; ++k) put(k, Columns(line, 8 + 16 * static_cast<std::size_t>(k - 1), 16));
        } else {
            for (int k = 1; k <= 8; ++k) put(k, Columns(line, 8 * static_cast<std::size_t>(k), 8));
        }
        mark = Trim(Columns(line, 72, 8));
    }
    card.Next += per;
    card.Last_Row = row;
}

// ---------------------------------------------------------------------------------------------
// Numbers

enum Field_State { FIELD_BLANK, FIELD_OK, FIELD_BAD };

// An integer: optional sign and digits; blanks anywhere in the field are ignored.
Field_State Read_Int(std::string_view f, std::int32_t& value) {
    bool sign = false, negative = false, digits = false;
    std::int64_t acc = 0;
    for (char c : f) {
        if (Is_Blank_Char(c)) continue;
        if (!sign && !digits && (c == '+' || c == '-')) {
            sign = true;
            negative = c == '-';
            continue;
        }
        if (c < '0' || c > '9') return FIELD_BAD;
        digits = true;
        acc = acc * 10 + (c - '0');
        if (acc > 2147483648LL) return FIELD_BAD;
    }
    if (!digits) return sign ? FIELD_BAD : FIELD_BLANK;
    if (negative) acc = -acc;
    if (acc > 2147483647LL) return FIELD_BAD;
    value = static_cast<std::int32_t>(acc);
    return FIELD_OK;
}

// A real as the card format writes it: optional sign, digits with or without a point, and an
// exponent introduced by E or D or by its sign alone ("1.5-3" is 0.0015).
Field_State Read_Real(std::string_view f, double& value) {
    std::string_view s = Trim(f);
    if (s.empty()) return FIELD_BLANK;
    char buf[48];
    if (s.size() > 40) return FIELD_BAD;
    std::size_t n = 0, p = 0;
    if (s[p] == '+' || s[p] == '-') {
        if (s[p] == '-') buf[n++] = '-';
        ++p;
    }
    int digits = 0;
    bool point = false, tiny = false;
    for (; p < s.size(); ++p) {
        char c = s[p];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        buf[n++] = c;
    }
    if (digits == 0) return FIELD_BAD;
    if (p < s.size()) {
        char c = s[p];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
            ++p;
        } else if (c != '+' && c != '-') {
            return FIELD_BAD;
        }
        buf[n++] = 'e';
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
            tiny = s[p] == '-';
            buf[n++] = s[p++];
        }
        int exponent_digits = 0;
        for (; p < s.size() && s[p] >= '0' && s[p] <= '9'; ++p, ++exponent_digits) buf[n++] = s[p];
        if (exponent_digits == 0 || p != s.size()) return FIELD_BAD;
    }
    double v = 0;
    auto result = std::from_chars(buf, buf + n, v);
    if (result.ec == std::errc::result_out_of_range && tiny && result.ptr == buf + n) {
        v = buf[0] == '-' ? -0.0 : 0.0; // below the smallest double: zero, as a solver reads it
    } else if (result.ec != std::errc() || result.ptr != buf + n || !std::isfinite(v)) {
        return FIELD_BAD;
    }
    value = v;
    return FIELD_OK;
}

// ---------------------------------------------------------------------------------------------
// Reading

// The name of data field d of a card kind, as the card's description names it.
std::string Data_Field_Name(int card, int d) {
    static constexpr const char* GRID[] = {"ID", "CP", "X1", "X2", "X3", "CD", "PS", "SEID"};
    static constexpr const char* CORD2[] = {"CID", "RID", "A1", "A2", "A3", "B1",
                                            "B2",  "B3",  "C1", "C2", "C3"};
    static constexpr const char* CORD1[] = {"CIDA", "G1A", "G2A", "G3A", "CIDB", "G1B", "G2B", "G3B"};
    const auto pick = [d](const auto& names) -> std::string {
        return d >= 1 && d <= static_cast<int>(std::size(names)) ? names[d - 1] : "";
    };
    switch (card) {
    case BDF_CARD_GRID:
        return pick(GRID);
    case CARD_CORD2:
        return pick(CORD2);
    case CARD_CORD1:
        return pick(CORD1);
    default:
        break;
    }
    // Element cards: EID, PID, then the nodes; the shells' reals where this reader takes them.
    const int nodes = card == BDF_CARD_CTRIA3 ? 3 : card == BDF_CARD_CQUAD4 ? 4 : MAX_DATA;
    if (d == 1) return "EID";
    if (d == 2) return "PID";
    if (d - 2 <= nodes) return "G" + std::to_string(d - 2);
    if (d == nodes + 3) return "THETA";
    if (d == nodes + 4) return "ZOFFS";
    if (d >= 11 && d < 11 + nodes) return "T" + std::to_string(d - 10);
    return "";
}

struct Reader {
    Reader(const BDF_Lines& lines, BDF_Record& out) : Lines(lines), Out(out) {}
    const BDF_Lines& Lines;
    BDF_Record& Out;
    std::int32_t Failed_Row = 0; // the row at which the text is refused, 0 while all is well
    std::string Detail;          // what is wrong there
    int Card = CARD_NONE;        // the card being read, and its name as written
    std::string_view Name;
    std::deque<std::string> Scratch;
    std::vector<std::int32_t> Rows[CARD_KINDS]; // head row of each card, per kind
    std::vector<BDF_Coord_Card> Systems;        // coordinate cards in deck order

    bool Fail(std::int32_t row) {
        if (Failed_Row == 0) Failed_Row = row;
        return false;
    }
    // Refuses data field d of the card: its row, and a text naming the card, the field and what was
    // expected there.
    bool Fail_Field(const Card_Fields& card, int d, std::string_view expected) {
        if (Failed_Row != 0) return false;
        const std::string name = Data_Field_Name(Card, d);
        std::string field;
        if (card.Field[d] != 0) {
            field = "field " + std::to_string(card.Field[d]);
            if (!name.empty()) field += " (" + name + ")";
        } else {
            // The card ends before the field.
            field = "field " + (name.empty() ? std::to_string(d) : name) + " (the card ends before it)";
        }
        Detail = File_Field_Text(std::string(Name) + " card", field, expected, Trim(card.Text[d]));
        return Fail(card.Row[d] != 0 ? card.Row[d] : card.Last_Row);
    }

    // Collects the card whose first line is line i (from 0) with its continuation lines.
    void Collect(std::size_t i, bool large, Card_Fields& card) {
        const std::size_t n = Lines.size();
        std::string_view mark;
        Add_Line(Lines[i], static_cast<std::int32_t>(i + 1), large, card, mark, Scratch);
        for (std::size_t j = i + 1;; ++j) {
            while (j < n && Is_Empty_Line(Lines[j])) ++j;
            if (j < n && Is_Continuation(Lines[j])) {
                std::string_view line = Lines[j];
                Add_Line(line, static_cast<std::int32_t>(j + 1), line[0] == '*', card, mark, Scratch);
                continue;
            }
            // Field 10 without a continuation after it is a sequence number of an old deck: it means
            // nothing. A card that lacks fields it needs is refused at its own row.
            return;
        }
    }

    bool Int(const Card_Fields& card, int d, std::int32_t& value, bool required) {
        Field_State s = Read_Int(card.Text[d], value);
        if (s == FIELD_BLANK) value = 0;
        if (s == FIELD_BAD || (required && s == FIELD_BLANK))
            return Fail_Field(card, d,
                              required ? File_Expect_Text(FILE_EXPECT_INTEGER_UP_TO, "2147483647")
                                       : File_Expect_Text(FILE_EXPECT_INTEGER));
        return true;
    }
    bool Id(const Card_Fields& card, int d, std::int32_t& value) {
        if (!Int(card, d, value, true)) return false;
        return value > 0 || Fail_Field(card, d, File_Expect_Text(FILE_EXPECT_INTEGER_UP_TO, "2147483647"));
    }
    bool Real(const Card_Fields& card, int d, double& value) {
        Field_State s = Read_Real(card.Text[d], value);
        if (s == FIELD_BLANK) value = 0;
        return s != FIELD_BAD || Fail_Field(card, d, File_Expect_Text(FILE_EXPECT_NUMBER));
    }
    // Corner fields d0 .. d0 + count - 1 into the lists. The corners the element needs
    // (BDF_Required_Corners) are GRID identifiers, given and positive; the midside nodes after them
    // may be blank or 0, which means none.
    template <std::size_t N>
    bool Corners(const Card_Fields& card, int d0, const std::array<Array_I4*, N>& lists, int k) {
        const int required = BDF_Required_Corners(Card);
        for (std::size_t c = 0; c < N; ++c) {
            const int d = d0 + static_cast<int>(c);
            if (!(static_cast<int>(c) < required ? Id(card, d, (*lists[c])(k))
                                                 : Int(card, d, (*lists[c])(k), false)))
                return false;
        }
        return true;
    }

    bool Grid(const Card_Fields& c, int k) {
        BDF_GRID_Group& g = Out.GRID;
        return Id(c, 1, g.ID(k)) && Int(c, 2, g.CP(k), false) && Real(c, 3, g.X1(k)) && Real(c, 4, g.X2(k)) &&
               Real(c, 5, g.X3(k)) && Int(c, 6, g.CD(k), false) && Int(c, 7, g.PS(k), false) &&
               Int(c, 8, g.SEID(k), false);
    }
    bool Tria(const Card_Fields& c, int k) {
        BDF_CTRIA3_Group& g = Out.CTRIA3;
        return Id(c, 1, g.EID(k)) && Int(c, 2, g.PID(k), false) &&
               Corners(c, 3, std::array<Array_I4*, 3>{&g.G1, &g.G2, &g.G3}, k) && Real(c, 6, g.THETA(k)) &&
               Real(c, 7, g.ZOFFS(k)) && Real(c, 11, g.T1(k)) && Real(c, 12, g.T2(k)) && Real(c, 13, g.T3(k));
    }
    bool Quad(const Card_Fields& c, int k) {
        BDF_CQUAD4_Group& g = Out.CQUAD4;
        return Id(c, 1, g.EID(k)) && Int(c, 2, g.PID(k), false) &&
               Corners(c, 3, std::array<Array_I4*, 4>{&g.G1, &g.G2, &g.G3, &g.G4}, k) &&
               Real(c, 7, g.THETA(k)) && Real(c, 8, g.ZOFFS(k)) && Real(c, 11, g.T1(k)) &&
               Real(c, 12, g.T2(k)) && Real(c, 13, g.T3(k)) && Real(c, 14, g.T4(k));
    }
    bool Tetra(const Card_Fields& c, int k) {
        BDF_CTETRA_Group& g = Out.CTETRA;
        return Id(c, 1, g.EID(k)) && Int(c, 2, g.PID(k), false) &&
               Corners(c, 3,
                       std::array<Array_I4*, 10>{&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6, &g.G7, &g.G8,
                                                 &g.G9, &g.G10},
                       k);
    }
    // CORD2x: CID, RID, then A, B and C (the last on the continuation).
    bool Cord2(const Card_Fields& c, char shape, std::int32_t row) {
        BDF_Coord_Card s;
        s.Shape = shape;
        s.Row = row;
        if (!Id(c, 1, s.CID) || !Int(c, 2, s.RID, false)) return false;
        double* point[3] = {s.A, s.B, s.C};
        for (int k = 0; k < 9; ++k)
            if (!Real(c, 3 + k, point[k / 3][k % 3])) return false;
        Systems.push_back(s);
        return true;
    }
    // CORD1x: one or two systems, each CID and its three GRID points; the second may be blank.
    bool Cord1(const Card_Fields& c, char shape, std::int32_t row) {
        for (int half = 0; half < 2; ++half) {
            const int d = 1 + 4 * half;
            std::int32_t cid = 0;
            if (half == 1 && Read_Int(c.Text[d], cid) == FIELD_BLANK) break;
            BDF_Coord_Card s;
            s.Shape = shape;
            s.By_Grids = true;
            s.Row = row;
            if (!Id(c, d, s.CID) || !Id(c, d + 1, s.G[0]) || !Id(c, d + 2, s.G[1]) || !Id(c, d + 3, s.G[2]))
                return false;
            Systems.push_back(s);
        }
        return true;
    }
    bool Hexa(const Card_Fields& c, int k) {
        BDF_CHEXA_Group& g = Out.CHEXA;
        return Id(c, 1, g.EID(k)) && Int(c, 2, g.PID(k), false) &&
               Corners(c, 3, std::array<Array_I4*, 20>{&g.G1,  &g.G2,  &g.G3,  &g.G4,  &g.G5,  &g.G6,  &g.G7,
                                                       &g.G8,  &g.G9,  &g.G10, &g.G11, &g.G12, &g.G13, &g.G14,
                                                       &g.G15, &g.G16, &g.G17, &g.G18, &g.G19, &g.G20},
                       k);
    }
    bool Penta(const Card_Fields& c, int k) {
        BDF_CPENTA_Group& g = Out.CPENTA;
        return Id(c, 1, g.EID(k)) && Int(c, 2, g.PID(k), false) &&
               Corners(c, 3,
                       std::array<Array_I4*, 15>{&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6, &g.G7, &g.G8,
                                                 &g.G9, &g.G10, &g.G11, &g.G12, &g.G13, &g.G14, &g.G15},
                       k);
    }
    // The shells with midside nodes: the nodes only (their reals are not kept).
    bool Tria6(const Card_Fields& c, int k) {
        BDF_CTRIA6_Group& g = Out.CTRIA6;
        return Id(c, 1, g.EID(k)) && Int(c, 2, g.PID(k), false) &&
               Corners(c, 3, std::array<Array_I4*, 6>{&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6}, k);
    }
    bool Quad8(const Card_Fields& c, int k) {
        BDF_CQUAD8_Group& g = Out.CQUAD8;
        return Id(c, 1, g.EID(k)) && Int(c, 2, g.PID(k), false) &&
               Corners(c, 3, std::array<Array_I4*, 8>{&g.G1, &g.G2, &g.G3, &g.G4, &g.G5, &g.G6, &g.G7, &g.G8},
                       k);
    }
};

// The identifiers of the first n cards, each with its card position, in ascending order (the position
// in the low half); empty when the identifiers already ascend, so that none repeats.
std::vector<std::uint64_t> Sorted_Id_Keys(const Array_I4& ids, int n) {
    bool ascending = true;
    for (int i = 2; i <= n && ascending; ++i) ascending = ids(i) > ids(i - 1);
    if (ascending) return {};
    std::vector<std::uint64_t> keys(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i)
        keys[static_cast<std::size_t>(i - 1)] =
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(ids(i))) << 32) |
            static_cast<std::uint32_t>(i);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Positions (from 1) of the cards to keep when a later card repeats an identifier: the later wins.
// Empty when no identifier repeats.
std::vector<std::int32_t> Keep_Last_Of_Each(const Array_I4& ids, int n) {
    const std::vector<std::uint64_t> keys = Sorted_Id_Keys(ids, n);
    if (keys.empty()) return {};
    std::vector<char> keep(static_cast<std::size_t>(n) + 1, 0);
    bool repeated = false;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        bool last = k + 1 == keys.size() || (keys[k + 1] >> 32) != (keys[k] >> 32);
        if (last) {
            keep[keys[k] & 0xFFFFFFFFu] = 1;
        } else {
            repeated = true;
        }
    }
    if (!repeated) return {};
    std::vector<std::int32_t> kept;
    for (int i = 1; i <= n; ++i)
        if (keep[static_cast<std::size_t>(i)]) kept.push_back(i);
    return kept;
}

// Whether an identifier stands on two cards: `first` and `second` receive the positions (from 1) of
// the two cards of the repeat whose second card comes earliest.
bool Find_Repeat(const Array_I4& ids, int n, std::int32_t& first, std::int32_t& second) {
    const std::vector<std::uint64_t> keys = Sorted_Id_Keys(ids, n);
    second = 0;
    for (std::size_t k = 1; k < keys.size(); ++k) {
        if ((keys[k] >> 32) != (keys[k - 1] >> 32)) continue;
        const auto at = static_cast<std::int32_t>(keys[k] & 0xFFFFFFFFu);
        const bool pair_start = k < 2 || (keys[k - 2] >> 32) != (keys[k] >> 32);
        if (pair_start && (second == 0 || at < second)) {
            second = at;
            first = static_cast<std::int32_t>(keys[k - 1] & 0xFFFFFFFFu);
        }
    }
    return second != 0;
}

template <class... A> void Pack_Lists(const std::vector<std::int32_t>& kept, A&... lists) {
    auto pack = [&](auto& list) {
        int m = 0;
        for (std::int32_t i : kept) list(++m) = list(i);
        list.Resize(m);
    };
    (pack(lists), ...);
}

void Pack_Rows(const std::vector<std::int32_t>& kept, std::vector<std::int32_t>& rows) {
    std::vector<std::int32_t> out;
    out.reserve(kept.size());
    for (std::int32_t i : kept) out.push_back(rows[static_cast<std::size_t>(i - 1)]);
    rows.swap(out);
}

// Element cards repeating an identifier of their kind: the later card stays.
void Remove_Repeats(BDF_Record& b, std::vector<std::int32_t> (&rows)[CARD_KINDS]) {
    std::vector<std::int32_t> kept;
    if (kept = Keep_Last_Of_Each(b.CTRIA3.EID, b.CTRIA3.nCTRIA3); !kept.empty()) {
        BDF_CTRIA3_Group& g = b.CTRIA3;
        Pack_Lists(kept, g.EID, g.PID, g.G1, g.G2, g.G3, g.THETA, g.ZOFFS, g.T1, g.T2, g.T3);
        g.nCTRIA3 = static_cast<int>(kept.size());
        Pack_Rows(kept, rows[BDF_CARD_CTRIA3]);
    }
    if (kept = Keep_Last_Of_Each(b.CQUAD4.EID, b.CQUAD4.nCQUAD4); !kept.empty()) {
        BDF_CQUAD4_Group& g = b.CQUAD4;
        Pack_Lists(kept, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.THETA, g.ZOFFS, g.T1, g.T2, g.T3, g.T4);
        g.nCQUAD4 = static_cast<int>(kept.size());
        Pack_Rows(kept, rows[BDF_CARD_CQUAD4]);
    }
    if (kept = Keep_Last_Of_Each(b.CTETRA.EID, b.CTETRA.nCTETRA); !kept.empty()) {
        BDF_CTETRA_Group& g = b.CTETRA;
        Pack_Lists(kept, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8, g.G9, g.G10);
        g.nCTETRA = static_cast<int>(kept.size());
        Pack_Rows(kept, rows[BDF_CARD_CTETRA]);
    }
    if (kept = Keep_Last_Of_Each(b.CHEXA.EID, b.CHEXA.nCHEXA); !kept.empty()) {
        BDF_CHEXA_Group& g = b.CHEXA;
        Pack_Lists(kept, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8, g.G9, g.G10, g.G11,
                   g.G12, g.G13, g.G14, g.G15, g.G16, g.G17, g.G18, g.G19, g.G20);
        g.nCHEXA = static_cast<int>(kept.size());
        Pack_Rows(kept, rows[BDF_CARD_CHEXA]);
    }
    if (kept = Keep_Last_Of_Each(b.CPENTA.EID, b.CPENTA.nCPENTA); !kept.empty()) {
        BDF_CPENTA_Group& g = b.CPENTA;
        Pack_Lists(kept, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8, g.G9, g.G10, g.G11,
                   g.G12, g.G13, g.G14, g.G15);
        g.nCPENTA = static_cast<int>(kept.size());
        Pack_Rows(kept, rows[BDF_CARD_CPENTA]);
    }
    if (kept = Keep_Last_Of_Each(b.CTRIA6.EID, b.CTRIA6.nCTRIA6); !kept.empty()) {
        BDF_CTRIA6_Group& g = b.CTRIA6;
        Pack_Lists(kept, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6);
        g.nCTRIA6 = static_cast<int>(kept.size());
        Pack_Rows(kept, rows[BDF_CARD_CTRIA6]);
    }
    if (kept = Keep_Last_Of_Each(b.CQUAD8.EID, b.CQUAD8.nCQUAD8); !kept.empty()) {
        BDF_CQUAD8_Group& g = b.CQUAD8;
        Pack_Lists(kept, g.EID, g.PID, g.G1, g.G2, g.G3, g.G4, g.G5, g.G6, g.G7, g.G8);
        g.nCQUAD8 = static_cast<int>(kept.size());
        Pack_Rows(kept, rows[BDF_CARD_CQUAD8]);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

constexpr std::int32_t SMALL_MIN = -9'999'999, SMALL_MAX = 99'999'999;

void Put_Int(std::string& s, std::int64_t v, int width) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    int len = static_cast<int>(r.ptr - buf);
    if (len < width) s.append(static_cast<std::size_t>(width - len), ' ');
    s.append(buf, r.ptr);
}

// A real in 16 columns: one digit before the point, nine after it, E and a signed exponent of at
// least two digits ("-1.234567890E+02"); a three-digit exponent takes one fraction digit less.
void Put_Real(std::string& s, double v) {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 9);
    if (r.ptr - buf > (v < 0 ? 16 : 15))
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 8);
    for (char* c = buf; c != r.ptr; ++c)
        if (*c == 'e') *c = 'E';
    int len = static_cast<int>(r.ptr - buf);
    if (len < 16) s.append(static_cast<std::size_t>(16 - len), ' ');
    s.append(buf, r.ptr);
}

void Pad_To(std::string& s, std::size_t line_start, std::size_t column) {
    std::size_t used = s.size() - line_start;
    if (used < column) s.append(column - used, ' ');
}

struct Writer {
    std::string& Text;
    std::int32_t Lines = 0;
    std::size_t Line_Start = 0;

    void Begin(std::string_view head) {
        Line_Start = Text.size();
        Text += head;
    }
    void End() {
        Text += "\r\n";
        ++Lines;
    }

    // One element card of the integer fields values (EID, PID, corners): small field when every
    // value fits 8 columns, else large field with continuation lines.
    template <std::size_t N>
    void Element(std::string_view name8, std::string_view name_large,
                 const std::array<std::int32_t, N>& values) {
        bool small = std::all_of(values.begin(), values.end(),
                                 [](std::int32_t v) { return v >= SMALL_MIN && v <= SMALL_MAX; });
        if (small) {
            Begin(name8);
            if constexpr (N > 8) {
                // CHEXA: eight fields on the first line, the last two corners on the continuation.
                for (std::size_t k = 0; k < 8; ++k) Put_Int(Text, values[k], 8);
                Text += "ABC";
                End();
                Begin("+BC     ");
                for (std::size_t k = 8; k < N; ++k) Put_Int(Text, values[k], 8);
            } else {
                for (std::int32_t v : values) Put_Int(Text, v, 8);
            }
            End();
        } else {
            Begin(name_large);
            for (std::size_t k = 0; k < N; ++k) {
                if (k > 0 && k % 4 == 0) {
                    Pad_To(Text, Line_Start, 72);
                    Text += '*';
                    End();
                    Begin("*       ");
                }
                Put_Int(Text, values[k], 16);
            }
            End();
        }
    }
};

// The reader of the file frame: the whole file is in memory as the stream's buffer; INCLUDE files
// are found beside `path`.
void Read_Unit(std::istream& unit, std::int32_t& row, std::string_view path) {
    std::string copy;
    std::string_view text;
    if (auto* memory = dynamic_cast<std::istringstream*>(&unit)) {
        text = memory->view();
    } else {
        copy.assign(std::istreambuf_iterator<char>(unit), std::istreambuf_iterator<char>());
        text = copy;
    }
    std::string detail;
    bool no_row = false;
    row = BDF_Read_Deck(text, File_Path_Text(path), BDF, detail, no_row);
    if (row >= 0) return;
    if (!detail.empty()) Log_Write(" BDF file is illegal: " + detail);
    File_Illegal_Detail(detail, !no_row);
}

void Write_Unit(std::ostream& unit, std::int32_t& row) {
    BDF.Mode = 2; // the one format written
    std::string text;
    BDF_Write_Large(BDF, text, row);
    if (row < 0) return;
    unit.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!unit) row = -std::max(row, 1);
}

} // namespace

std::int8_t BDF_Detect_Mode(const BDF_Lines& lines, std::int32_t& row) {
    if (row < 0) return 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool large = false, free = false;
        if (Card_Of(lines[i], large, free) != BDF_CARD_GRID) continue;
        row = static_cast<std::int32_t>(i + 1);
        return static_cast<std::int8_t>(large ? 2 : (free ? 0 : 1));
    }
    row = -(static_cast<std::int32_t>(lines.size()) + 1);
    return 0;
}

void BDF_Mem(const BDF_Lines& lines, BDF_Record& record, std::int32_t& row) {
    if (row < 0) return;
    std::int32_t count[CARD_KINDS] = {};
    std::map<std::string, std::int32_t, std::less<>> skipped;
    for (std::string_view line : lines) {
        bool large = false, free = false;
        const int card = Card_Of(line, large, free);
        ++count[card];
        if (card != CARD_NONE) continue;
        BDF_Card_Name n;
        const std::string_view name = Skipped_Name(line, n);
        if (name.empty()) continue;
        if (auto it = skipped.find(name); it != skipped.end())
            ++it->second;
        else
            skipped.emplace(std::string(name), 1);
    }
    record.Skipped.clear();
    for (const auto& [name, n] : skipped) record.Skipped.push_back({name, n, Is_Element_Kind(name)});
    record.GRID.nGRID = count[BDF_CARD_GRID];
    record.CTRIA3.nCTRIA3 = count[BDF_CARD_CTRIA3];
    record.CQUAD4.nCQUAD4 = count[BDF_CARD_CQUAD4];
    record.CTETRA.nCTETRA = count[BDF_CARD_CTETRA];
    record.CHEXA.nCHEXA = count[BDF_CARD_CHEXA];
    record.CPENTA.nCPENTA = count[BDF_CARD_CPENTA];
    record.CTRIA6.nCTRIA6 = count[BDF_CARD_CTRIA6];
    record.CQUAD8.nCQUAD8 = count[BDF_CARD_CQUAD8];
    BDF_Allocate_Cards(record);
    Log_Write_Values("BDF.Mode          -BDF_Mem", {static_cast<double>(record.Mode)});
    Log_Write_Values("BDF.GRID.nGRID    -BDF_Mem", {static_cast<double>(record.GRID.nGRID)});
    Log_Write_Values("BDF.CTRIA3.nCTRIA3-BDF_Mem", {static_cast<double>(record.CTRIA3.nCTRIA3)});
    Log_Write_Values("BDF.CQUAD4.nCQUAD4-BDF_Mem", {static_cast<double>(record.CQUAD4.nCQUAD4)});
    Log_Write_Values("BDF.CTETRA.nCTETRA-BDF_Mem", {static_cast<double>(record.CTETRA.nCTETRA)});
    Log_Write_Values("BDF.CHEXA.nCHEXA  -BDF_Mem", {static_cast<double>(record.CHEXA.nCHEXA)});
    Log_Write_Values("BDF.CPENTA.nCPENTA-BDF_Mem", {static_cast<double>(record.CPENTA.nCPENTA)});
    Log_Write_Values("BDF.CTRIA6.nCTRIA6-BDF_Mem", {static_cast<double>(record.CTRIA6.nCTRIA6)});
    Log_Write_Values("BDF.CQUAD8.nCQUAD8-BDF_Mem", {static_cast<double>(record.CQUAD8.nCQUAD8)});
    row = static_cast<std::int32_t>(lines.size());
}

void BDF_Read_Cards(const BDF_Lines& lines, BDF_Record& record, std::int32_t& row, std::string* detail,
                    const BDF_Deck* deck) {
    if (row < 0) return;
    // Room of each card group: its count, within the length of its lists (sized together).
    const std::int32_t room[BDF_ELEMENT_KINDS + 1] = {
        0,
        std::min(record.GRID.nGRID, record.GRID.ID.Count()),
        std::min(record.CTRIA3.nCTRIA3, record.CTRIA3.EID.Count()),
        std::min(record.CQUAD4.nCQUAD4, record.CQUAD4.EID.Count()),
        std::min(record.CTETRA.nCTETRA, record.CTETRA.EID.Count()),
        std::min(record.CHEXA.nCHEXA, record.CHEXA.EID.Count()),
        std::min(record.CPENTA.nCPENTA, record.CPENTA.EID.Count()),
        std::min(record.CTRIA6.nCTRIA6, record.CTRIA6.EID.Count()),
        std::min(record.CQUAD8.nCQUAD8, record.CQUAD8.EID.Count())};
    Set_Progress(999, "BDF File Reading...");
    Reader reader(lines, record);
    for (int kind = 1; kind <= BDF_ELEMENT_KINDS; ++kind)
        reader.Rows[kind].reserve(static_cast<std::size_t>(std::max(room[kind], 0)));
    std::int32_t k[BDF_ELEMENT_KINDS + 1] = {};
    for (std::size_t i = 0; i < lines.size() && reader.Failed_Row == 0; ++i) {
        bool large = false, free = false;
        char shape = 'R';
        const int card = Card_Of(lines[i], large, free, &shape);
        if (card == CARD_NONE) continue;
        Card_Fields fields;
        reader.Collect(i, large, fields);
        const BDF_Card_Name name = BDF_Name_Of(lines[i]);
        reader.Card = card;
        reader.Name = name.View();
        const std::int32_t head = static_cast<std::int32_t>(i + 1);
        if (card == CARD_CORD1 || card == CARD_CORD2) {
            if (card == CARD_CORD1)
                reader.Cord1(fields, shape, head);
            else
                reader.Cord2(fields, shape, head);
            reader.Scratch.clear();
            continue;
        }
        const int at = ++k[card];
        Fatal_Check(at <= room[card], "BDF_Read_Cards: more cards than the counting pass found");
        reader.Rows[card].push_back(head);
        // The reader of each card kind, by its number.
        using Card_Reader = bool (Reader::*)(const Card_Fields&, int);
        static constexpr Card_Reader READ[BDF_ELEMENT_KINDS + 1] = {
            nullptr,       &Reader::Grid,  &Reader::Tria,  &Reader::Quad, &Reader::Tetra,
            &Reader::Hexa, &Reader::Penta, &Reader::Tria6, &Reader::Quad8};
        (reader.*READ[card])(fields, at);
        reader.Scratch.clear();
    }
    Set_Progress(PROGRESS_CLOSE);
    if (reader.Failed_Row != 0) {
        if (detail) *detail = std::move(reader.Detail);
        row = -reader.Failed_Row;
        return;
    }

    // A GRID identifier given twice makes the deck ambiguous (solvers refuse it too): refused at the
    // second card, naming the first.
    std::int32_t first = 0, second = 0;
    if (Find_Repeat(record.GRID.ID, record.GRID.nGRID, first, second)) {
        const std::int32_t first_line = reader.Rows[BDF_CARD_GRID][static_cast<std::size_t>(first - 1)];
        std::string where;
        std::int32_t first_row = first_line;
        if (deck) first_row = BDF_Deck_Row(*deck, first_line, where);
        if (where.empty()) where = "row " + std::to_string(first_row);
        if (detail)
            *detail = "GRID " + std::to_string(record.GRID.ID(second)) +
                      " is given twice: a GRID card with this "
                      "identifier stands on " +
                      where + " already";
        row = -reader.Rows[BDF_CARD_GRID][static_cast<std::size_t>(second - 1)];
        return;
    }

    // Repeated element identifiers, then every corner against the GRID cards.
    Remove_Repeats(record, reader.Rows);
    std::vector<BDF_Bad_Reference> bad;
    BDF_Index_GRID(record, bad);
    const std::int32_t n_lines = static_cast<std::int32_t>(lines.size());
    if (!bad.empty()) {
        std::int32_t at = n_lines + 1;
        const BDF_Bad_Reference* worst = &bad.front();
        for (const BDF_Bad_Reference& r : bad) {
            const std::int32_t card_row = reader.Rows[r.Card][static_cast<std::size_t>(r.Item - 1)];
            if (card_row < at) {
                at = card_row;
                worst = &r;
            }
        }
        if (detail && worst->Field > 0)
            *detail = std::string(BDF_Card_Kind_Name(worst->Card)) + " card names GRID " +
                      std::to_string(worst->ID) + ", which the file does not define";
        row = -at;
        return;
    }

    // GRID coordinates given in the deck's own coordinate systems become basic coordinates.
    std::int32_t fail_row = 0;
    std::string why;
    if (!BDF_Resolve_Coordinates(record, reader.Systems, reader.Rows[BDF_CARD_GRID], fail_row, why)) {
        if (detail) *detail = std::move(why);
        row = -fail_row;
        return;
    }
    row = n_lines;
}

std::int32_t BDF_Read_Deck(std::string_view text, std::string_view path, BDF_Record& record,
                           std::string& detail, bool& no_row) {
    detail.clear();
    no_row = false;
    BDF_Deck deck;
    std::int32_t row = BDF_Build_Deck(text, path, deck, detail);
    if (row < 0) return row;
    // Superelement parts repeat the identifiers of the rest of the deck; one model cannot hold them.
    for (std::size_t k = 0; k < deck.Lines.size(); ++k) {
        if (!Is_Superelement_Begin(deck.Lines[k])) continue;
        std::string where;
        row = BDF_Deck_Row(deck, static_cast<std::int32_t>(k + 1), where);
        detail = BDF_Import_Text(BDF_TEXT_SUPERELEMENT_PART,
                                 Trim(deck.Lines[k].substr(0, deck.Lines[k].find('$'))));
        if (!where.empty()) detail += " (" + where + ")";
        return -row;
    }
    row = 0;
    BDF_Record temp;
    temp.Mode = BDF_Detect_Mode(deck.Lines, row);
    if (row < 0) {
        detail = "The file has no GRID card";
        no_row = true;
        std::string where;
        return -BDF_Deck_Row(deck, -row, where);
    }
    BDF_Mem(deck.Lines, temp, row);
    BDF_Read_Cards(deck.Lines, temp, row, &detail, &deck);
    if (row < 0) {
        // Name the main-file row, and the included file and its row when the fault lies there.
        std::string where;
        row = -BDF_Deck_Row(deck, -row, where);
        if (!where.empty()) detail = detail.empty() ? "On " + where : detail + " (" + where + ")";
        return row;
    }

    for (const BDF_Skipped_Kind& s : temp.Skipped)
        Log_Write_Values("BDF.Skipped " + s.Name + " -BDF_Mem", {static_cast<double>(s.Count)});
    BDF_Clear(record);
    record.GRID = std::move(temp.GRID);
    record.CTRIA3 = std::move(temp.CTRIA3);
    record.CQUAD4 = std::move(temp.CQUAD4);
    record.CTETRA = std::move(temp.CTETRA);
    record.CHEXA = std::move(temp.CHEXA);
    record.CPENTA = std::move(temp.CPENTA);
    record.CTRIA6 = std::move(temp.CTRIA6);
    record.CQUAD8 = std::move(temp.CQUAD8);
    record.GRID_Map = std::move(temp.GRID_Map);
    record.Skipped = std::move(temp.Skipped);
    record.Mode = temp.Mode;
    return row;
}

std::int32_t BDF_Read_Text(std::string_view text, BDF_Record& record) {
    std::string detail;
    bool no_row = false;
    return BDF_Read_Deck(text, {}, record, detail, no_row);
}

std::string BDF_Import_Text(BDF_Import_Text_Id id, std::string_view argument, std::string_view argument_2) {
    // Columns: English, Chinese (Simplified), Chinese (Traditional), Japanese, Korean.
    static constexpr const char* TEXTS[BDF_IMPORT_TEXT_COUNT][5] = {
        {"No model was made of the file.", "未能由该文件生成模型。", "未能由此檔案產生模型。",
         "このファイルからモデルは作成されませんでした。", "이 파일로 모델을 만들지 못했습니다."},
        {"The file holds elements that are not read: %1.", "文件中有未读取的单元：%1。",
         "檔案中有未讀取的元素：%1。", "ファイルには読み込まれない要素があります: %1。",
         "파일에 읽지 않는 요소가 있습니다: %1."},
        {"The surface is the boundary of the solid elements; the shell elements are not part of it: %1.",
         "表面取自实体单元的边界，壳单元不计入：%1。", "表面取自實體元素的邊界，殼元素不計入：%1。",
         "表面はソリッド要素の境界です。シェル要素は含まれません: %1。",
         "표면은 솔리드 요소의 경계이며 셸 요소는 포함되지 않습니다: %1."},
        {"The file holds no element card: its GRID points alone make no surface.",
         "文件中没有单元卡片，仅有 GRID 节点不能构成表面。",
         "檔案中沒有元素卡片，僅有 GRID 節點無法構成表面。",
         "ファイルに要素カードがありません。GRID 節点だけでは表面になりません。",
         "파일에 요소 카드가 없습니다. GRID 절점만으로는 표면을 만들 수 없습니다."},
        {"The elements of the file make no face: none has three distinct corners.",
         "文件中的单元不构成任何面：没有一个单元具有三个不同的角点。",
         "檔案中的元素不構成任何面：沒有一個元素具有三個不同的角點。",
         "ファイルの要素は面になりません。異なる角点を三つ持つ要素がありません。",
         "파일의 요소로는 면을 만들 수 없습니다. 서로 다른 꼭짓점이 세 개인 요소가 없습니다."},
        {"Superelement parts are not read; the deck opens one with %1.",
         "不读取超单元部分；该文件以 %1 开始了一个超单元部分。",
         "不讀取超元素部分；此檔案以 %1 開始了一個超元素部分。",
         "スーパーエレメントの部分は読み込まれません。このファイルは %1 でその部分を始めています。",
         "슈퍼요소 부분은 읽지 않습니다. 이 파일은 %1 에서 그 부분을 시작합니다."},
        {"Solid elements left out of the surface: %1. Each has the same corners as an element that is kept, "
         "so the two would cancel each other's faces (%2).",
         "表面中略去了 %1 个实体单元：每个都与一个保留的单元角点相同，两者的面会相互抵消（%2）。",
         "表面中略去了 %1 個實體元素：每個都與一個保留的元素角點相同，兩者的面會相互抵消（%2）。",
         "%1 "
         "個のソリッド要素を表面から除きました。いずれも残した要素と角点が同じで、両者の面が打ち消し合うため"
         "です（%2）。",
         "솔리드 요소 %1개를 표면에서 뺐습니다. 모두 남긴 요소와 꼭짓점이 같아 두 요소의 면이 서로 상쇄되기 "
         "때문입니다(%2)."},
    };
    if (id < 0 || id >= BDF_IMPORT_TEXT_COUNT) return {};
    std::string text = TEXTS[id][Language_Column(Language_Index)];
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, argument);
    if (const std::size_t at = text.find("%2"); at != std::string::npos) text.replace(at, 2, argument_2);
    return text;
}

std::int64_t BDF_Element_Count(const BDF_Record& r) {
    const auto n = [](std::int32_t count) { return static_cast<std::int64_t>(std::max(count, 0)); };
    return n(r.CTRIA3.nCTRIA3) + n(r.CQUAD4.nCQUAD4) + n(r.CTRIA6.nCTRIA6) + n(r.CQUAD8.nCQUAD8) +
           n(r.CTETRA.nCTETRA) + n(r.CPENTA.nCPENTA) + n(r.CHEXA.nCHEXA);
}

std::string BDF_Skipped_Elements_Text(const BDF_Record& record) {
    std::string list;
    const auto add = [&list](std::int32_t count, std::string_view name) {
        if (count > 0) list += (list.empty() ? "" : ", ") + std::to_string(count) + " " + std::string(name);
    };
    for (const BDF_Skipped_Kind& s : record.Skipped)
        if (s.Element) add(s.Count, s.Name);
    std::string text = list.empty() ? list : BDF_Import_Text(BDF_TEXT_ELEMENTS_NOT_READ, list);
    // Beside solid elements the surface is their boundary: the shells make none of it.
    if (record.CTETRA.nCTETRA + record.CPENTA.nCPENTA + record.CHEXA.nCHEXA > 0) {
        list.clear();
        add(record.CTRIA3.nCTRIA3, "CTRIA3");
        add(record.CQUAD4.nCQUAD4, "CQUAD4");
        add(record.CTRIA6.nCTRIA6, "CTRIA6");
        add(record.CQUAD8.nCQUAD8, "CQUAD8");
        if (!list.empty())
            text += (text.empty() ? "" : "\n") + BDF_Import_Text(BDF_TEXT_SHELLS_BESIDE_SOLIDS, list);
    }
    // Solids lying on one another: each one left out named beside the one kept, the first few only.
    if (!record.Coincident.empty()) {
        constexpr std::size_t NAMED = 5;
        std::string pairs;
        for (std::size_t k = 0; k < std::min(record.Coincident.size(), NAMED); ++k) {
            const BDF_Coincident& c = record.Coincident[k];
            pairs += (k ? ", " : "") + std::string(BDF_Card_Kind_Name(c.Card)) + " " + std::to_string(c.EID) +
                     " = " + BDF_Card_Kind_Name(c.Kept_Card) + " " + std::to_string(c.Kept_EID);
        }
        if (record.Coincident.size() > NAMED) pairs += ", ...";
        text += (text.empty() ? "" : "\n") +
                BDF_Import_Text(BDF_TEXT_COINCIDENT_SOLIDS, std::to_string(record.Coincident.size()), pairs);
    }
    return text;
}

void BDF_Write_Large(const BDF_Record& b, std::string& text, std::int32_t& row) {
    if (row < 0) return;
    const auto fits = [](std::int32_t n, const auto&... lists) { return ((lists.Count() >= n) && ...); };
    Fatal_Check(
        fits(b.GRID.nGRID, b.GRID.ID, b.GRID.X1, b.GRID.X2, b.GRID.X3) &&
            fits(b.CTRIA3.nCTRIA3, b.CTRIA3.EID, b.CTRIA3.PID, b.CTRIA3.G1, b.CTRIA3.G2, b.CTRIA3.G3) &&
            fits(b.CQUAD4.nCQUAD4, b.CQUAD4.EID, b.CQUAD4.PID, b.CQUAD4.G1, b.CQUAD4.G2, b.CQUAD4.G3,
                 b.CQUAD4.G4) &&
            fits(b.CTETRA.nCTETRA, b.CTETRA.EID, b.CTETRA.PID, b.CTETRA.G1, b.CTETRA.G2, b.CTETRA.G3,
                 b.CTETRA.G4) &&
            fits(b.CHEXA.nCHEXA, b.CHEXA.EID, b.CHEXA.PID, b.CHEXA.G1, b.CHEXA.G2, b.CHEXA.G3, b.CHEXA.G4,
                 b.CHEXA.G5, b.CHEXA.G6, b.CHEXA.G7, b.CHEXA.G8),
        "BDF_Write_Large: card lists shorter than their counts");
    const auto count = [](std::int32_t n) { return static_cast<std::size_t>(std::max(n, 0)); };
    text.reserve(text.size() + count(b.GRID.nGRID) * 100 +
                 (count(b.CTRIA3.nCTRIA3) + count(b.CQUAD4.nCQUAD4) + count(b.CTETRA.nCTETRA) +
                  2 * count(b.CHEXA.nCHEXA)) *
                     60);
    Writer w{text};
    const BDF_GRID_Group& g = b.GRID;
    for (int i = 1; i <= g.nGRID; ++i) {
        // A coordinate that is no number would make a file that nothing reads back.
        if (!std::isfinite(g.X1(i)) || !std::isfinite(g.X2(i)) || !std::isfinite(g.X3(i))) {
            row = -(row + w.Lines + 1);
            return;
        }
        w.Begin("GRID*   ");
        Put_Int(text, g.ID(i), 16);
        text.append(16, ' ');
        Put_Real(text, g.X1(i));
        Put_Real(text, g.X2(i));
        text += '*';
        w.End();
        w.Begin("*       ");
        Put_Real(text, g.X3(i));
        w.End();
    }
    const BDF_CTRIA3_Group& t = b.CTRIA3;
    for (int i = 1; i <= t.nCTRIA3; ++i)
        w.Element("CTRIA3  ", "CTRIA3* ",
                  std::array<std::int32_t, 5>{t.EID(i), t.PID(i), t.G1(i), t.G2(i), t.G3(i)});
    const BDF_CQUAD4_Group& q = b.CQUAD4;
    for (int i = 1; i <= q.nCQUAD4; ++i)
        w.Element("CQUAD4  ", "CQUAD4* ",
                  std::array<std::int32_t, 6>{q.EID(i), q.PID(i), q.G1(i), q.G2(i), q.G3(i), q.G4(i)});
    const BDF_CTETRA_Group& e = b.CTETRA;
    for (int i = 1; i <= e.nCTETRA; ++i)
        w.Element("CTETRA  ", "CTETRA* ",
                  std::array<std::int32_t, 6>{e.EID(i), e.PID(i), e.G1(i), e.G2(i), e.G3(i), e.G4(i)});
    const BDF_CHEXA_Group& h = b.CHEXA;
    for (int i = 1; i <= h.nCHEXA; ++i)
        w.Element("CHEXA   ", "CHEXA*  ",
                  std::array<std::int32_t, 10>{h.EID(i), h.PID(i), h.G1(i), h.G2(i), h.G3(i), h.G4(i),
                                               h.G5(i), h.G6(i), h.G7(i), h.G8(i)});
    row += w.Lines;
}

bool Open_BDF_File(std::string_view path, std::string_view mode) {
    return File_Open(
        BDF_KIND, path, mode, [path](std::istream& unit, std::int32_t& row) { Read_Unit(unit, row, path); },
        Write_Unit);
}

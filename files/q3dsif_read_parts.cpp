/*
 * Turns the lines of a simulation information file into meshes, tables, presses and workpieces,
 * one piece per call, for the layout readers to string together. The statements go through one
 * line reader, so the methods share a stream position and a row counter and must be called in the
 * order of the file. Larger pieces are && chains of smaller ones: a count is checked before it
 * sizes an array, and the first false ends the chain with no further line read. Peek_Values alone
 * reads the stream directly and then puts the position back.
 */
#include "files/q3dsif_read_parts.h"

#include "files/q3dsif_layout.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Tokens of a text, separated by blanks, tabs, vertical tabs, commas or semicolons.
std::vector<std::string_view> Tokens(std::string_view text) {
    // Runs of separators count as one, so "1,,2; 3" gives three tokens and an empty field leaves
    // none. The tokens are views into text, which must outlive them.
    std::vector<std::string_view> out;
    constexpr std::string_view SEPARATORS = " \t\v,;";
    std::size_t p = 0;
    while ((p = text.find_first_not_of(SEPARATORS, p)) != std::string_view::npos) {
        std::size_t e = text.find_first_of(SEPARATORS, p);
        if (e == std::string_view::npos) e = text.size();
        out.push_back(text.substr(p, e - p));
        p = e;
    }
    return out;
}

} // namespace

Q3DSIF_Reading::Q3DSIF_Reading(std::istream& unit, std::int32_t& row) : unit_(unit), in_(unit, row) {}

std::vector<std::string> Q3DSIF_Reading::Peek_Values() {
    std::vector<std::string> values;
    if (!unit_.good()) return values;
    const std::istream::pos_type here = unit_.tellg();
    // A stream that cannot tell its position could not be put back, so nothing is read from it.
    if (here == std::istream::pos_type(-1)) return values;
    std::string line;
    // Lines that are empty or hold only separators yield no token and are passed over until one
    // line does.
    while (values.empty() && std::getline(unit_, line)) {
        // A carriage return is not among the separators and would otherwise cling to the last
        // value of the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (std::string_view t : Tokens(line)) values.emplace_back(t);
    }
    // Looking ahead past the last line sets the stream's fail state, in which seekg would not
    // move; it has to be cleared before the position is restored.
    unit_.clear();
    unit_.seekg(here);
    return values;
}

bool Q3DSIF_Reading::Count(std::int32_t& n) { return in_.Read({n}) && in_.List_Count(n); }

bool Q3DSIF_Reading::Record_Count(std::int32_t& n, bool signed_count) {
    if (!in_.Read({n})) return false;
    // Only the check uses the magnitude; n keeps its sign, so -3 is checked as 3 and handed back
    // as -3. The widening comes first because the lowest 32-bit integer has no positive
    // counterpart in 32 bits.
    const std::int64_t magnitude = signed_count ? std::llabs(static_cast<std::int64_t>(n)) : n;
    return in_.List_Count(magnitude, Q3DSIF_MAX_RECORDS);
}

bool Q3DSIF_Reading::Nodes(std::int32_t n, Array_R8& xyz) {
    Array_Alloc_R8(xyz, 3 * n);
    for (int i = 1; i <= n; ++i) {
        std::int32_t k = 0;
        double p[3] = {};
        // The number k is checked before it is used as a position. Node 2 then fills places 4 to 6
        // of xyz, whatever the order of the lines; if a number comes twice, the later line wins.
        if (!in_.Read({k, Free_Format_Target::Reals(p, 3)}) || !in_.Index(k, n)) return false;
        std::copy(p, p + 3, xyz.At(3 * k - 2));
    }
    return true;
}

// nodes must be the final node count, so the node count has to be read before the elements. width
// may be at most 4, the size of the buffer c. dropped works as a switch: above 0, one number after
// the element number is skipped.
bool Q3DSIF_Reading::Elements(std::int32_t n, int dropped, int width, std::int32_t nodes, bool open_last,
                              Array_I4& conn) {
    Array_Alloc_I4(conn, width * n);
    for (int i = 1; i <= n; ++i) {
        std::int32_t k = 0, skip = 0;
        std::int32_t c[4] = {};
        const bool read = dropped > 0 ? in_.Read({k, skip, Free_Format_Target::Ints(c, width)})
                                      : in_.Read({k, Free_Format_Target::Ints(c, width)});
        if (!read || !in_.Index(k, n)) return false;
        for (int j = 0; j < width; ++j) {
            // With width 4 and open_last, "5 6 7 0" is accepted as a triangle, while a 0 in one of
            // the first three places still fails the read.
            const bool may_be_zero = open_last && j == width - 1;
            if (!(c[j] >= 1 && c[j] <= nodes) && !(may_be_zero && c[j] == 0)) return in_.Fail();
        }
        // Element 2 of width 4 goes to places 5 to 8.
        std::copy(c, c + width, conn.At(width * (k - 1) + 1));
    }
    return true;
}

bool Q3DSIF_Reading::Skip_Groups(std::int32_t g) {
    for (int i = 1; i <= g; ++i) {
        double a = 0, b = 0;
        if (!in_.Read({a, b})) return false;
    }
    return true;
}

bool Q3DSIF_Reading::Rows(std::int32_t n, Array_R8& x, Array_R8& y) {
    Array_Alloc_R8(x, n);
    Array_Alloc_R8(y, n);
    // Each row goes where its leading number puts it, as node lines do; press rows alone fill in
    // file order.
    for (int i = 1; i <= n; ++i) {
        std::int32_t k = 0;
        double value[2] = {};
        if (!in_.Read({k, value[0], value[1]}) || !in_.Index(k, n)) return false;
        x(k) = value[0];
        y(k) = value[1];
    }
    return true;
}

bool Q3DSIF_Reading::Press_Rows(std::int32_t n, Q3DSIF_Surface& s) {
    for (Array_R8& column : s.Press_Col) Array_Alloc_R8(column, n);
    for (int k = 1; k <= n; ++k) {
        std::int32_t number = 0;
        if (!in_.Read({number, s.Press_Col[0](k), s.Press_Col[1](k), s.Press_Col[2](k), s.Press_Col[3](k),
                       s.Press_Col[4](k)}))
            return false;
    }
    return true;
}

bool Q3DSIF_Reading::Die_Press(Q3DSIF_Die& d, int running, const Q3DSIF_Press_Form& form) {
    // The first argument of Name is the place of the name on the line just read: 2 after one
    // number, 5 after four.
    if (!in_.Read({d.Press_Kind}) || !in_.Name(2, d.Press_Name, d.Press_Name_Set)) return false;
    const std::int32_t kind = d.Press_Kind;
    // Kind 1 has no count line; its single row follows the name line directly.
    if (kind == 1) {
        d.nPress_Row = 1;
        return Press_Rows(1, d);
    }
    if (kind == 2 || kind == -2 || kind == 102 || (form.Like_Kind_2 && Q3DSIF_Press_Like_Kind_2(kind))) {
        if (!Count(d.nPress_Row) || !Press_Rows(d.nPress_Row, d)) return false;
        // Kind -2 is kind 2 with one more line of three values after the table.
        if (kind == -2) return in_.Read({Free_Format_Target::Reals(d.Press_Extra, 3)});
        // Five more lines follow the table of kind 102. The third and the fifth are read only to
        // get past them, and only the fourth gives the index and value that are kept.
        if (kind == 102) {
            std::int32_t zero = 0;
            double value = 0;
            // This is the die's running number as given by the caller, not a value from the file.
            d.Press_D_First = running;
            return in_.Read({d.Press_D_Int[0]}) && in_.Read({d.Press_D_Int[1], d.Press_D_Int[2]}) &&
                   in_.Read({zero, value}) && in_.Read({d.Press_D_Index, d.Press_D_Value}) &&
                   in_.Read({zero, value});
        }
        return true;
    }
    if (kind == 3) {
        d.nPress_Row = 1;
        d.Press_A[2] = 0.0;
        if (!in_.Read({d.Press_A[0], d.Press_A[1]})) return false;
        if (form.Hammer_A3) {
            std::string rest;
            // The rest of the line is taken as text because the third value may be missing;
            // Press_A[2] then keeps the 0.0 set above.
            if (!in_.Name(3, rest)) return false;
            const std::vector<std::string_view> t = Tokens(rest);
            if (!t.empty()) {
                const std::optional<double> v = Parse_Double(t[0]);
                if (!v) return in_.Fail();
                d.Press_A[2] = *v;
            }
        }
        if (!in_.Read({Free_Format_Target::Reals(d.Press_B, 4)})) return false;
        // These zeros stay only in layouts without Hammer_Tokens; otherwise all three are set
        // again below.
        d.Press_B[4] = 0.0;
        d.Press_N1 = d.Press_N2 = 0;
        if (!form.Hammer_Tokens) return true;
        std::string rest;
        if (!in_.Name(5, rest)) return false;
        const std::vector<std::string_view> t = Tokens(rest);
        // Places without a token stay 0.0, which count turns into the default. A line ending in
        // "0.5 12.7" after its four values gives Press_B[4] = 0.5, Press_N1 = 12 and Press_N2 = 5.
        double v[3] = {0.0, 0.0, 0.0};
        for (std::size_t j = 0; j < t.size() && j < 3; ++j) {
            const std::optional<double> x = Parse_Double(t[j]);
            if (!x || !std::isfinite(*x)) return in_.Fail();
            v[j] = *x;
        }
        // A line of four values (older writers) has no time interval between blows: 1.0 stands in,
        // a value the hammer accepts in a coupled analysis, where 0 is refused.
        d.Press_B[4] = t.empty() ? 1.0 : v[0];
        // The two counts are truncated; a missing, non-positive or oversized one takes its default.
        auto count = [](double x, std::int32_t fallback) {
            // The range is tested before the cast, since converting a double too large for the
            // integer type is undefined in C++. A NaN fails the comparison too.
            return x >= 1.0 && x < 2147483648.0 ? static_cast<std::int32_t>(x) : fallback;
        };
        d.Press_N1 = count(v[1], 10);
        d.Press_N2 = count(v[2], 5);
        return true;
    }
    if (kind == 4) {
        d.nPress_Row = 1;
        return in_.Read({Free_Format_Target::Reals(d.Press_C, 6)});
    }
    // The kind and name were stored before the kind was judged, so dropping the press means
    // clearing them again.
    if (form.Others_Dropped) {
        d.Press_Kind = 0;
        d.Press_Name = Fixed_Text<80>();
        d.Press_Name_Set = 0;
    }
    return true;
}

// The block of the other die type is zeroed, so a die does not keep values of both. Die kinds
// other than 16 and 17, and 17 without with_17, have no lines here and read nothing.
bool Q3DSIF_Reading::Die_Type(Q3DSIF_Die& d, bool with_17) {
    if (d.Die_Kind == 16) {
        std::fill(std::begin(d.Type17), std::end(d.Type17), 0.0);
        d.Type17_N1 = d.Type17_N2 = 0;
        if (!in_.Read({Free_Format_Target::Reals(d.Type16, 5)}) || !in_.Name(6, d.Type_Name, d.Type_Name_Set))
            return false;
        // The sign of the second value decides whether a table follows: at 0 or above the die ends
        // with this line, below 0 a count line and its rows come next.
        if (d.Type16[1] >= 0) return true;
        return in_.Read({d.Type16_N, d.nType_Row}) && in_.List_Count(d.nType_Row) &&
               Rows(d.nType_Row, d.Type_X, d.Type_Y);
    }
    if (d.Die_Kind == 17 && with_17) {
        std::fill(std::begin(d.Type16), std::end(d.Type16), 0.0);
        d.Type16_N = 0;
        return in_.Read({Free_Format_Target::Reals(d.Type17, 10)}) &&
               in_.Name(11, d.Type_Name, d.Type_Name_Set) &&
               in_.Read({d.Type17_N1, d.Type17_N2, d.nType_Row}) && in_.List_Count(d.nType_Row) &&
               Rows(d.nType_Row, d.Type_X, d.Type_Y);
    }
    return true;
}

bool Q3DSIF_Reading::Die_Material(Q3DSIF_Die& d, std::int32_t problem) {
    // Any other problem kind, 3 included, has no material lines at this place, so the stream is
    // left where it is.
    if (problem != 1 && problem != 2) return true;
    if (!in_.Read({Free_Format_Target::Reals(d.Material, 4)}) ||
        !in_.Name(5, d.Material_Name, d.Material_Name_Set))
        return false;
    if (problem == 1) return true;
    return Count(d.nMat_Row1) && Rows(d.nMat_Row1, d.Mat1_X, d.Mat1_Y) && Count(d.nMat_Row2) &&
           Rows(d.nMat_Row2, d.Mat2_X, d.Mat2_Y) && in_.Read({d.Heat_Int, d.Heat_Value}) &&
           in_.Name(3, d.Heat_Name, d.Heat_Name_Set);
}

// Unlike a die, a plane has a count and a table for every kind except 1, whose one row has no
// count line.
bool Q3DSIF_Reading::Symmetry_Press(Q3DSIF_Symm& s) {
    if (!in_.Read({s.Press_Kind})) return false;
    if (s.Press_Kind == 1) {
        s.nPress_Row = 1;
        return Press_Rows(1, s);
    }
    return Count(s.nPress_Row) && Press_Rows(s.nPress_Row, s);
}

bool Q3DSIF_Reading::Friction_With_Name(Q3DSIF_Die& d) {
    return in_.Read({Free_Format_Target::Reals(d.Friction, 5)}) &&
           in_.Name(6, d.Friction_Name, d.Friction_Name_Set);
}

bool Q3DSIF_Reading::Material_Tables(PM3D_SIF& sif) {
    return Count(sif.nMat_Table1) && Rows(sif.nMat_Table1, sif.Mat_Table1_X, sif.Mat_Table1_Y) &&
           Count(sif.nMat_Table2) && Rows(sif.nMat_Table2, sif.Mat_Table2_X, sif.Mat_Table2_Y);
}

bool Q3DSIF_Reading::Workpiece_Geometry(Q3DSIF_Workpiece& wp, bool counts_apart) {
    switch (wp.Kind) {
    case 6: {
        std::int32_t groups = 0;
        // The two layouts differ in order, not only in line breaks. With counts apart, the nodes
        // come first and the group count stands beside the element count; otherwise both counts
        // lead and the groups come before the nodes.
        if (counts_apart) {
            return in_.Read({wp.nNode}) && in_.List_Count(wp.nNode) && in_.Name(2, wp.Name, wp.Name_Set) &&
                   Nodes(wp.nNode, wp.XYZ) && in_.Read({wp.nElem, groups}) && in_.List_Count(wp.nElem) &&
                   in_.List_Count(groups) && Skip_Groups(groups) &&
                   Elements(wp.nElem, 1, 4, wp.nNode, false, wp.Conn);
        }
        return in_.Read({wp.nNode, wp.nElem}) && in_.List_Count(wp.nNode) && in_.List_Count(wp.nElem) &&
               in_.Name(3, wp.Name, wp.Name_Set) && Count(groups) && Skip_Groups(groups) &&
               Nodes(wp.nNode, wp.XYZ) && Elements(wp.nElem, 1, 4, wp.nNode, false, wp.Conn);
    }
    // Kind 5 has three-node elements with no number to skip and no group lines, unlike kind 6 with
    // its four nodes.
    case 5:
        if (counts_apart) {
            return in_.Read({wp.nNode}) && in_.List_Count(wp.nNode) && in_.Name(2, wp.Name, wp.Name_Set) &&
                   Nodes(wp.nNode, wp.XYZ) && Count(wp.nElem) &&
                   Elements(wp.nElem, 0, 3, wp.nNode, false, wp.Conn);
        }
        return in_.Read({wp.nNode, wp.nElem}) && in_.List_Count(wp.nNode) && in_.List_Count(wp.nElem) &&
               in_.Name(3, wp.Name, wp.Name_Set) && Nodes(wp.nNode, wp.XYZ) &&
               Elements(wp.nElem, 0, 3, wp.nNode, false, wp.Conn);
    case 1:
    case 2:
    case 3: {
        // Kinds 1 to 3 carry dimensions instead of a mesh: one number for kind 2, four for 1 and
        // 3, which moves the name from place 2 to place 5.
        const bool first = wp.Kind == 2 ? in_.Read({wp.Dim0}) && in_.Name(2, wp.Name, wp.Name_Set)
                                        : in_.Read({Free_Format_Target::Reals(wp.Dim, 4)}) &&
                                              in_.Name(5, wp.Name, wp.Name_Set);
        return first && in_.Read({wp.Mesh_Option, wp.Mesh_Size[0], wp.Mesh_Size[1]}) &&
               in_.Read({Free_Format_Target::Reals(wp.Frame, 3)}) &&
               in_.Read({Free_Format_Target::Reals(wp.Frame + 3, 3)}) &&
               in_.Read({Free_Format_Target::Reals(wp.Frame + 6, 3)});
    }
    // A kind without geometry is not an error: no line is read and the chain of the caller goes
    // on.
    default:
        return true;
    }
}

// Code 5 gives one record of kind 5, code 52 one record of kind 5 with sub-kind 2, and code 10300
// a list of three records. All outputs are reset first, so a code that matches no branch, such as
// 0 or 8, leaves no workpiece.
bool Q3DSIF_Reading::Header(PM3D_SIF& sif, std::int32_t code, std::int32_t& records, bool& list) {
    sif.Workpiece_Kind = sif.Workpiece_Subkind = sif.nWorkpiece = 0;
    records = 0;
    list = false;
    std::int32_t kind = 0;
    if (code > Q3DSIF_LIST_CODE_BASE) {
        const std::int64_t n =
            (static_cast<std::int64_t>(code) - Q3DSIF_LIST_CODE_BASE) / Q3DSIF_LIST_CODE_STEP;
        if (!in_.List_Count(n, Q3DSIF_MAX_RECORDS)) return false;
        records = static_cast<std::int32_t>(n);
        list = true;
        // For a list, Workpiece_Kind holds the whole header code, not a kind. Code 10050 is a list
        // of no records, because the division drops the remainder, and leaves it 0.
        if (records > 0) sif.Workpiece_Kind = code;
    } else if (code >= 1 && code <= 6) {
        records = 1;
        kind = code;
        sif.Workpiece_Kind = code;
    } else if (code >= 11) {
        records = 1;
        kind = code / 10;
        if (kind >= 1 && kind <= 6) {
            sif.Workpiece_Kind = kind;
            sif.Workpiece_Subkind = code % 10;
        }
    }
    sif.nWorkpiece = records;
    sif.Workpiece_Data.Alloc(records);
    // In a list kind is still 0 here, and the reader must set it on each record before it asks for
    // the geometry.
    for (int i = 1; i <= records; ++i) sif.Workpiece_Data(i).Kind = kind;
    return true;
}

// Takes the contact surface as it stands at the call, so its counts, nodes, elements and Ref must
// be filled first.
void Q3DSIF_Model_From_Contact(Q3DSIF_Die& d) {
    d.nModel_Node = d.nNode;
    d.nModel_Elem = d.nElem;
    d.Model_XYZ = d.XYZ;
    d.Model_Conn = d.Conn;
    std::copy(std::begin(d.Ref), std::end(d.Ref), std::begin(d.Model_Ref));
    d.Model_Opt1 = d.Model_Opt2 = 0;
}

// Overwrites the first seven controls whatever they hold, so it must not run after controls have
// been read for the same workpiece.
void Q3DSIF_Default_Ctrl(Q3DSIF_Workpiece& wp) {
    constexpr std::int32_t DEFAULT_CTRL[7] = {1, 100, 100, 100, 20, 20, 20};
    std::copy(std::begin(DEFAULT_CTRL), std::end(DEFAULT_CTRL), std::begin(wp.Ctrl));
}

#include "files/q2dsif_reader.h"

#include "base/vector.h"
#include "files/file_lines.h"
#include "files/q2dsif_layout.h"
#include "model/records/process_settings.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Outline points closer than this to their successor give no model node (axisymmetric).
constexpr double DERIVE_GAP = 1.0e-4;

std::int64_t Magnitude(std::int64_t v) { return v < 0 ? -v : v; }

// The model of a die without model lines, made from its outline points.
void Derive_Model(PM2D_Die& d, std::int32_t simulation) {
    d.Model_Option1 = 100;
    d.Model_Option2 = 1000;
    d.Model_Area = 0;
    const int n = d.nOutline_ID;
    int made = 0;
    Array_R8 xyz;
    Array_Alloc_R8(xyz, 3 * n);
    if (simulation == 1 || simulation == 2) {
        for (int i = 1; i <= n; ++i) {
            double p[3] = {d.Outline_XYZ(3 * i - 2), d.Outline_XYZ(3 * i - 1), d.Outline_XYZ(3 * i)};
            if (simulation == 1) {
                const int j = i < n ? i + 1 : 1;
                double q[3] = {d.Outline_XYZ(3 * j - 2), d.Outline_XYZ(3 * j - 1), 0.0};
                p[0] = std::max(p[0], 0.0);
                q[0] = std::max(q[0], 0.0);
                double gap = 0;
                Vec_Dist_R8(p, q, gap, 2);
                if (gap < DERIVE_GAP) continue;
            }
            ++made;
            std::copy_n(p, 3, xyz.At(3 * made - 2));
        }
    }
    // The lists follow the number of nodes made.
    d.nModel_Node = made;
    Array_Alloc_R8(d.Model_XYZ, 3 * made);
    Array_Alloc_I4(d.Model_Flag, 4 * made);
    for (int k = 1; k <= made; ++k) {
        std::copy_n(xyz.At(3 * k - 2), 3, d.Model_XYZ.At(3 * k - 2));
        d.Model_Flag(4 * k - 3) = 100;
        d.Model_Flag(4 * k - 2) = 1;
        d.Model_Flag(4 * k - 1) = 0;
        d.Model_Flag(4 * k) = 100;
    }
}

class Q2dsif_Reader_Reader {
public:
    Q2dsif_Reader_Reader(std::istream& unit, std::int32_t& row, bool old) : r_(unit, row), old_(old) {}

    bool All() {
        PM2D_SIF& s = PM2D.SIF;
        std::int32_t code = 0;
        if (!r_.Read({s.Problem, code, s.Simulation})) return false;
        const std::int64_t n = Q2DSIF_Workpiece_Count(code);
        if (!r_.List_Count(n, Q2DSIF_MAX_WORKPIECE)) return false;
        s.Workpiece_Kind = (code >= 1 && code <= 5) || code > 10000 ? code : 0;
        s.nWorkpiece = static_cast<std::int32_t>(n);
        s.Workpiece_Data.Alloc(s.nWorkpiece);
        for (int i = 1; i <= s.nWorkpiece; ++i)
            if (!Workpiece(s.Workpiece_Data(i), code)) return false;

        if (s.Problem == 2) {
            if (!Table(s.nMat_Table1, s.Mat_Table1_X, s.Mat_Table1_Y)) return false;
            if (!Table(s.nMat_Table2, s.Mat_Table2_X, s.Mat_Table2_Y)) return false;
        }

        if (!r_.Read({s.nDie})) return false;
        const std::int64_t dies = Magnitude(s.nDie);
        if (!r_.List_Count(dies, Q2DSIF_MAX_DIE)) return false;
        s.Die_Data.Alloc(static_cast<int>(dies));
        for (int i = 1; i <= dies; ++i) {
            if (!Die(s.Die_Data(i), s.Problem, s.Simulation)) return false;
            // The file does not hold the first die of a slave link: it is the die itself.
            if (s.Die_Data(i).Press_Kind == 102) s.Die_Data(i).Press_D_First = i;
        }
        return true;
    }

private:
    // A count that sizes a list: 0 .. what the rest of the file can hold.
    bool List_Count(std::int32_t n) { return r_.List_Count(n); }

    // The points of an outline that becomes a body: none (a body without a surface) or a polygon of
    // at least three. One or two points close on themselves, and the surface made from them gives
    // an edge more than two faces.
    bool Polygon_Count(std::int32_t n) { return (n == 0 || n >= 3) || r_.Fail(); }

    bool Workpiece(PM2D_Workpiece& p, std::int32_t code) {
        p.Point_Aux = 0;
        if (!old_ && PM2D.SIF.nWorkpiece > 1) {
            std::int32_t number = 0; // the running number is not used
            if (!r_.Read({number, p.Kind})) return false;
            if (!Shape(p)) return false;
            return r_.Read({Free_Format_Target::Ints(p.Ctrl_I, 4)}) &&
                   r_.Read({Free_Format_Target::Reals(p.Ctrl_R, 3)}) &&
                   r_.Read({Free_Format_Target::Reals(p.Ctrl_R + 3, 3)});
        }
        // One workpiece: its shape kind is the arrangement code. The older files hold the shape
        // lines of the arrangement code for every workpiece, that is none for several.
        if (PM2D.SIF.nWorkpiece == 1) p.Kind = code;
        return Shape(p) && r_.Read({Free_Format_Target::Ints(p.Ctrl_I, 4)});
    }

    bool Shape(PM2D_Workpiece& p) {
        switch (p.Kind) {
        case 1:
            return r_.Read({Free_Format_Target::Reals(p.Dim, 4)}) && r_.Name(5, p.Name, p.Name_Set);
        case 2:
        case 3:
            return r_.Read({p.Dim0}) && r_.Name(2, p.Name, p.Name_Set);
        case 4: {
            if (!r_.Read({p.nPoint, p.Point_Param1, p.Point_Param2}) || !r_.Name(4, p.Name, p.Name_Set) ||
                !List_Count(p.nPoint) || !Polygon_Count(p.nPoint))
                return false;
            Array_Alloc_R8(p.Point_XYZ, 3 * p.nPoint);
            Array_Alloc_I4(p.Point_Flag, 4 * p.nPoint);
            for (int j = 1; j <= p.nPoint; ++j) {
                std::int32_t k = 0, f1 = 0, f2 = 0;
                double xyz[3];
                if (!r_.Read({k, Free_Format_Target::Reals(xyz, 3), f1, f2})) return false;
                const std::int64_t m = Magnitude(k);
                if (!r_.Index(m, p.nPoint)) return false;
                std::copy_n(xyz, 3, p.Point_XYZ.At(3 * static_cast<int>(m) - 2));
                p.Point_Flag(4 * static_cast<int>(m) - 3) = f1;
                p.Point_Flag(4 * static_cast<int>(m) - 2) = f2;
            }
            return true;
        }
        case 5: {
            if (!r_.Read({p.nPoint}) || !r_.Name(2, p.Name, p.Name_Set) || !List_Count(p.nPoint) ||
                !Polygon_Count(p.nPoint))
                return false;
            p.Point_Param1 = p.Point_Param2 = 0;
            Array_Alloc_R8(p.Point_XYZ, 3 * p.nPoint);
            Array_Alloc_I4(p.Point_Flag, 4 * p.nPoint);
            for (int j = 1; j <= p.nPoint; ++j) {
                std::int32_t k = 0;
                double x = 0, y = 0;
                if (!r_.Read({k, x, y})) return false;
                const std::int64_t m = Magnitude(k);
                if (!r_.Index(m, p.nPoint)) return false;
                p.Point_XYZ(3 * static_cast<int>(m) - 2) = x;
                p.Point_XYZ(3 * static_cast<int>(m) - 1) = y;
            }
            return true;
        }
        default:
            return true;
        }
    }

    // A count line and its rows of a row number and two values, each row put at its number.
    bool Table(std::int32_t& n, Array_R8& x, Array_R8& y) {
        if (!r_.Read({n}) || !List_Count(n)) return false;
        Array_Alloc_R8(x, n);
        Array_Alloc_R8(y, n);
        for (int j = 1; j <= n; ++j) {
            std::int32_t k = 0;
            double a = 0, b = 0;
            if (!r_.Read({k, a, b}) || !r_.Index(k, n)) return false;
            x(k) = a;
            y(k) = b;
        }
        return true;
    }

    bool Die(PM2D_Die& d, std::int32_t problem, std::int32_t simulation) {
        std::int32_t first = 0;
        if (!r_.Read({first, d.Stage_No, d.Side, d.Die_Kind, d.Friction_Set, d.nOutline})) return false;
        d.Index = first;
        if (!List_Count(d.nOutline)) return false;
        if (!old_ && !r_.Read({Free_Format_Target::Ints(d.Die_Ctrl, 6)})) return false;
        d.nOutline_ID = d.nOutline;
        Array_Alloc_I4(d.Outline_ID, d.nOutline);
        Array_Alloc_R8(d.Outline_XYZ, 3 * d.nOutline);
        for (int j = 1; j <= d.nOutline; ++j) {
            std::int32_t k = 0;
            double xyz[3];
            if (!r_.Read({k, Free_Format_Target::Reals(xyz, 3)})) return false;
            const std::int64_t m = Magnitude(k);
            if (!r_.Index(m, d.nOutline)) return false;
            d.Outline_ID(static_cast<int>(m)) = k;
            std::copy_n(xyz, 3, d.Outline_XYZ.At(3 * static_cast<int>(m) - 2));
        }
        if (first < 0) {
            if (!Model(d)) return false;
        } else {
            Derive_Model(d, simulation);
            if (!Polygon_Count(d.nModel_Node)) return false;
        }
        if (!r_.Read({Free_Format_Target::Reals(d.Friction, 5)}) ||
            !r_.Name(6, d.Friction_Name, d.Friction_Name_Set))
            return false;
        return Press(d) && Die_Type(d) && Material(d, problem);
    }

    bool Model(PM2D_Die& d) {
        if (!r_.Read({d.nModel_Node, d.Model_Option1, d.Model_Option2}) || !r_.Name(4, d.Name, d.Name_Set) ||
            !List_Count(d.nModel_Node) || !Polygon_Count(d.nModel_Node))
            return false;
        Array_Alloc_R8(d.Model_XYZ, 3 * d.nModel_Node);
        Array_Alloc_I4(d.Model_Flag, 4 * d.nModel_Node);
        for (int j = 1; j <= d.nModel_Node; ++j) {
            std::int32_t k = 0;
            double xyz[3];
            std::int32_t f[4] = {0, 0, 0, 100};
            const bool ok =
                old_ ? r_.Read({k, Free_Format_Target::Reals(xyz, 3), f[0], f[1]})
                     : r_.Read({k, Free_Format_Target::Reals(xyz, 3), Free_Format_Target::Ints(f, 4)});
            if (!ok) return false;
            const std::int64_t m = Magnitude(k);
            if (!r_.Index(m, d.nModel_Node)) return false;
            std::copy_n(xyz, 3, d.Model_XYZ.At(3 * static_cast<int>(m) - 2));
            std::copy_n(f, 4, d.Model_Flag.At(4 * static_cast<int>(m) - 3));
        }
        return true;
    }

    // The five press columns sized to n rows (cleared).
    static void Size_Press(PM2D_Die& d, std::int32_t n) {
        d.nPress_Row = n;
        for (Array_R8& c : d.Press_Col) Array_Alloc_R8(c, n);
    }

    // The count line and the rows of a tabular press; the row number heading each line is not
    // used, the rows are filled in their order. The pre-60 rows hold columns 1 and 4.
    bool Press_Table(PM2D_Die& d) {
        std::int32_t n = 0;
        if (!r_.Read({n}) || !List_Count(n)) return false;
        Size_Press(d, n);
        for (int j = 1; j <= n; ++j) {
            std::int32_t k = 0;
            const bool ok = old_ ? r_.Read({k, d.Press_Col[0](j), d.Press_Col[3](j)})
                                 : r_.Read({k, d.Press_Col[0](j), d.Press_Col[1](j), d.Press_Col[2](j),
                                            d.Press_Col[3](j)});
            if (!ok) return false;
        }
        return true;
    }

    bool Press(PM2D_Die& d) {
        if (!r_.Read({d.Press_Kind}) || !r_.Name(2, d.Press_Name, d.Press_Name_Set)) return false;
        switch (d.Press_Kind) {
        case -2:
            if (old_) return true;
            return Press_Table(d) && r_.Read({Free_Format_Target::Reals(d.Press_Extra, 3)});
        case 1: {
            Size_Press(d, 1);
            if (old_) return r_.Read({d.Press_Col[2](1), d.Press_Col[3](1)});
            std::int32_t k = 0;
            return r_.Read({k, d.Press_Col[0](1), d.Press_Col[1](1), d.Press_Col[2](1), d.Press_Col[3](1)});
        }
        case 2:
            return Press_Table(d);
        case 3:
            Size_Press(d, 1);
            d.Press_A[2] = 0;
            if (!r_.Read({d.Press_A[0], d.Press_A[1]})) return false;
            if (!r_.Read({Free_Format_Target::Reals(d.Press_B, 4)})) return false;
            return old_ || Hammer_Tail(d);
        case 4:
            Size_Press(d, 1);
            return r_.Read({Free_Format_Target::Reals(d.Press_C, 6)});
        case 102: {
            std::int32_t zero = 0;
            double zero_value = 0;
            return Press_Table(d) && r_.Read({d.Press_D_Int[0]}) &&
                   r_.Read({d.Press_D_Int[1], d.Press_D_Int[2]}) && r_.Read({zero, zero_value}) &&
                   r_.Read({d.Press_D_Index, d.Press_D_Value});
        }
        default:
            return true;
        }
    }

    // The rest of the hammer's second line: the fifth value and the two integers, where the line
    // holds them (the current writer always writes them).
    bool Hammer_Tail(PM2D_Die& d) {
        std::string rest;
        if (!r_.Name(5, rest)) return false;
        std::string_view text(rest);
        constexpr std::string_view separators = " \t\v,;";
        for (int t = 0; t < 3; ++t) {
            const std::size_t b = text.find_first_not_of(separators);
            if (b == std::string_view::npos) return true;
            text.remove_prefix(b);
            const std::size_t e = std::min(text.find_first_of(separators), text.size());
            const std::string_view token = text.substr(0, e);
            text.remove_prefix(e);
            if (t == 0) {
                const auto v = Parse_Double(token);
                if (!v) return r_.Fail();
                d.Press_B[4] = *v;
            } else {
                const auto v = Parse_Integer(token);
                if (!v || *v < INT32_MIN || *v > INT32_MAX) return r_.Fail();
                (t == 1 ? d.Press_N1 : d.Press_N2) = static_cast<std::int32_t>(*v);
            }
        }
        return true;
    }

    bool Type_Rows(PM2D_Die& d) {
        if (!List_Count(d.nType_Row)) return false;
        Array_Alloc_R8(d.Type_X, d.nType_Row);
        Array_Alloc_R8(d.Type_Y, d.nType_Row);
        for (int j = 1; j <= d.nType_Row; ++j) {
            std::int32_t k = 0;
            double x = 0, y = 0;
            if (!r_.Read({k, x, y}) || !r_.Index(k, d.nType_Row)) return false;
            d.Type_X(k) = x;
            d.Type_Y(k) = y;
        }
        return true;
    }

    bool Die_Type(PM2D_Die& d) {
        switch (d.Die_Kind) {
        case -1:
            return r_.Read({Free_Format_Target::Reals(d.Type16, 4)}) &&
                   r_.Name(5, d.Type_Name, d.Type_Name_Set);
        case 16:
            if (!r_.Read({Free_Format_Target::Reals(d.Type16, 4)}) ||
                !r_.Name(5, d.Type_Name, d.Type_Name_Set))
                return false;
            d.Type16[4] = 0;
            std::fill_n(d.Type17, 10, 0.0);
            d.Type17_N1 = d.Type17_N2 = d.Type16_N = d.nType_Row = 0;
            if (d.Type16[1] >= 0) return true;
            return r_.Read({d.Type16_N, d.nType_Row}) && Type_Rows(d);
        case 17:
            if (old_) return true;
            return r_.Read({Free_Format_Target::Reals(d.Type17, 10)}) &&
                   r_.Name(11, d.Type_Name, d.Type_Name_Set) &&
                   r_.Read({d.Type17_N1, d.Type17_N2, d.nType_Row}) && Type_Rows(d);
        default:
            return true;
        }
    }

    bool Material(PM2D_Die& d, std::int32_t problem) {
        if (problem != 1 && problem != 2) return true;
        if (!r_.Read({Free_Format_Target::Reals(d.Material, 4)}) ||
            !r_.Name(5, d.Material_Name, d.Material_Name_Set))
            return false;
        if (problem != 2) return true;
        return Table(d.nMat_Row1, d.Mat1_X, d.Mat1_Y) && Table(d.nMat_Row2, d.Mat2_X, d.Mat2_Y) &&
               r_.Read({d.Heat_Int, d.Heat_Value}) && r_.Name(3, d.Heat_Name, d.Heat_Name_Set);
    }

    File_Line_Reader r_;
    bool old_;
};

} // namespace

void Q2DSIF_Read(std::istream& unit, std::int32_t& row) { Q2dsif_Reader_Reader(unit, row, false).All(); }

void Q2DSIF_Read_Old(std::istream& unit, std::int32_t& row) { Q2dsif_Reader_Reader(unit, row, true).All(); }

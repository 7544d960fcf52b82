#include "files/q2dsif_writer.h"

#include "files/file_lines.h"
#include "files/q2dsif_layout.h"
#include "model/records/process_settings.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

// Element i of a list, 0 where the list does not reach.
template <class T> T Get(const Typed_Array<T>& a, std::int64_t i) {
    if (i < a.Lower() || i > a.Upper()) return T{};
    return a(static_cast<int>(i));
}

// A count as the number of lines written after it.
std::int32_t Lines_Of(std::int32_t n) { return std::max<std::int32_t>(n, 0); }

class Q2dsif_Writer_Writer {
public:
    Q2dsif_Writer_Writer(std::ostream& unit, std::int32_t& row) : w_(unit, row) {}

    void All() {
        const PM2D_SIF& s = PM2D.SIF;
        // One workpiece is announced by its own shape kind: the readers take its shape lines by the
        // header's code, so the header and the lines cannot disagree.
        const std::int32_t code =
            Q2DSIF_Workpiece_Count(s.Workpiece_Kind) == 1 ? Workpiece(1).Kind : s.Workpiece_Kind;
        w_.Blank();
        w_.Put(File_Line().I(s.Problem).I(code).I(s.Simulation));
        w_.Blank();

        // The header's arrangement code decides the layout the readers expect.
        const std::int64_t n = Q2DSIF_Workpiece_Count(code);
        if (n > 1) {
            for (std::int64_t i = 1; i <= n && !w_.Failed(); ++i) {
                const PM2D_Workpiece& p = Workpiece(i);
                w_.Put(File_Line().I(i).I(p.Kind));
                Shape(p, p.Kind);
                w_.Put(File_Line().I(p.Ctrl_I[0]).I(p.Ctrl_I[1]).I(p.Ctrl_I[2]).I(p.Ctrl_I[3]));
                w_.Put(File_Line("Ctrl_R").X(8).E(p.Ctrl_R[0]).E(p.Ctrl_R[1]).E(p.Ctrl_R[2]));
                w_.Put(File_Line("Ctrl_R").X(8).E(p.Ctrl_R[3]).E(p.Ctrl_R[4]).E(p.Ctrl_R[5]));
            }
        } else if (n == 1) {
            const PM2D_Workpiece& p = Workpiece(1);
            Shape(p, p.Kind);
            w_.Blank();
            w_.Put(File_Line().I(p.Ctrl_I[0]).I(p.Ctrl_I[1]).I(p.Ctrl_I[2]).I(p.Ctrl_I[3]));
        }
        w_.Blank();

        if (s.Problem == 2) {
            Table(s.nMat_Table1, s.Mat_Table1_X, s.Mat_Table1_Y);
            w_.Blank();
            Table(s.nMat_Table2, s.Mat_Table2_X, s.Mat_Table2_Y);
        }
        w_.Blank();

        const std::int64_t dies = s.nDie < 0 ? -static_cast<std::int64_t>(s.nDie) : s.nDie;
        w_.Put(File_Line().I(dies));
        w_.Blank();
        for (std::int64_t i = 1; i <= dies && !w_.Failed(); ++i) Die(Die_At(i), s.Problem);
    }

private:
    static const PM2D_Workpiece& Workpiece(std::int64_t i) {
        static const PM2D_Workpiece none;
        const auto& a = PM2D.SIF.Workpiece_Data;
        return i >= a.Lower() && i <= a.Upper() ? a(static_cast<int>(i)) : none;
    }
    static const PM2D_Die& Die_At(std::int64_t i) {
        static const PM2D_Die none;
        const auto& a = PM2D.SIF.Die_Data;
        return i >= a.Lower() && i <= a.Upper() ? a(static_cast<int>(i)) : none;
    }

    void Shape(const PM2D_Workpiece& p, std::int32_t kind) {
        const std::int32_t n = Lines_Of(p.nPoint);
        switch (kind) {
        case 1:
            w_.Put(
                File_Line("Dim").X(8).E(p.Dim[0]).E(p.Dim[1]).E(p.Dim[2]).E(p.Dim[3]).X(8).A(p.Name.View()));
            break;
        case 2:
        case 3:
            w_.Put(File_Line("Dim0").X(8).E(p.Dim0).X(8).A(p.Name.View()));
            break;
        case 4:
            w_.Put(File_Line().I(n).I(p.Point_Param1).I(p.Point_Param2).X(8).A(p.Name.View()));
            for (std::int64_t k = 1; k <= n && !w_.Failed(); ++k)
                w_.Put(File_Line("Point_XYZ")
                           .I(k)
                           .E(Get(p.Point_XYZ, 3 * k - 2))
                           .E(Get(p.Point_XYZ, 3 * k - 1))
                           .E(Get(p.Point_XYZ, 3 * k))
                           .I(Get(p.Point_Flag, 4 * k - 3))
                           .I(Get(p.Point_Flag, 4 * k - 2)));
            break;
        case 5:
            w_.Put(File_Line().I(n).X(8).A(p.Name.View()));
            for (std::int64_t k = 1; k <= n && !w_.Failed(); ++k)
                w_.Put(File_Line("Point_XYZ")
                           .I(k)
                           .E(Get(p.Point_XYZ, 3 * k - 2))
                           .E(Get(p.Point_XYZ, 3 * k - 1)));
            break;
        default:
            break;
        }
    }

    // A count line and its rows of two columns, each headed by its row number.
    void Table(std::int32_t count, const Array_R8& x, const Array_R8& y) {
        const std::int32_t n = Lines_Of(count);
        w_.Put(File_Line().I(n));
        for (std::int64_t k = 1; k <= n && !w_.Failed(); ++k)
            w_.Put(File_Line("Mat_Table").I(k).E(Get(x, k)).E(Get(y, k)));
    }

    // The rows of the distance-force table of a die type.
    void Type_Rows(const PM2D_Die& d, std::int32_t n) {
        for (std::int64_t k = 1; k <= n && !w_.Failed(); ++k)
            w_.Put(File_Line("Type_X").X(8).I(k).E(Get(d.Type_X, k)).E(Get(d.Type_Y, k)));
    }

    void Press_Rows(const PM2D_Die& d, std::int32_t n) {
        for (std::int64_t k = 1; k <= n && !w_.Failed(); ++k)
            w_.Put(File_Line("Press_Col")
                       .I(k)
                       .E(Get(d.Press_Col[0], k))
                       .E(Get(d.Press_Col[1], k))
                       .E(Get(d.Press_Col[2], k))
                       .E(Get(d.Press_Col[3], k)));
    }

    void Die(const PM2D_Die& d, std::int32_t problem) {
        // A negative first number announces the model lines; a die without a number (0) cannot
        // announce them, so its model is derived from the outline when the file is read.
        const std::int64_t marker = d.Index < 0 ? d.Index : -static_cast<std::int64_t>(d.Index);
        const std::int32_t outline = Lines_Of(d.nOutline);
        w_.Blank();
        w_.Put(File_Line().I(marker).I(d.Stage_No).I(d.Side).I(d.Die_Kind).I(d.Friction_Set).I(outline));
        File_Line ctrl;
        for (std::int32_t v : d.Die_Ctrl) ctrl.I(v);
        w_.Put(ctrl);
        for (std::int64_t k = 1; k <= outline && !w_.Failed(); ++k) {
            // The row number, negated where the point meets the opposite die.
            const std::int64_t id = Get(d.Outline_ID, k) < 0 ? -k : k;
            w_.Put(File_Line("Outline_XYZ")
                       .I(id)
                       .E(Get(d.Outline_XYZ, 3 * k - 2))
                       .E(Get(d.Outline_XYZ, 3 * k - 1))
                       .E(Get(d.Outline_XYZ, 3 * k)));
        }
        if (marker < 0) {
            const std::int32_t nodes = Lines_Of(d.nModel_Node);
            w_.Put(File_Line().I(nodes).I(d.Model_Option1).I(d.Model_Option2).X(8).A(d.Name.View()));
            for (std::int64_t k = 1; k <= nodes && !w_.Failed(); ++k)
                w_.Put(File_Line("Model_XYZ")
                           .I(k)
                           .E(Get(d.Model_XYZ, 3 * k - 2))
                           .E(Get(d.Model_XYZ, 3 * k - 1))
                           .E(Get(d.Model_XYZ, 3 * k))
                           .I(Get(d.Model_Flag, 4 * k - 3))
                           .I(Get(d.Model_Flag, 4 * k - 2))
                           .I(Get(d.Model_Flag, 4 * k - 1))
                           .I(Get(d.Model_Flag, 4 * k)));
        }
        File_Line friction("Friction");
        friction.X(8);
        for (double v : d.Friction) friction.E(v);
        w_.Put(friction.X(8).A(d.Friction_Name.View()));
        Press(d);
        Die_Type(d);
        w_.Blank();
        Material(d, problem);
    }

    void Press(const PM2D_Die& d) {
        const std::int32_t rows = Lines_Of(d.nPress_Row);
        // The name line heads the press lines of every kind, so that the readers, which take the
        // kind from it, stay in step.
        if (d.Press_Kind == -2) {
            w_.Put(File_Line().I(d.Press_Kind, 10).X(8).A(d.Press_Name.View()));
            w_.Put(File_Line().I(rows, 10));
            Press_Rows(d, rows);
            w_.Put(File_Line("Press_Extra").X(8).E(d.Press_Extra[0]).E(d.Press_Extra[1]).E(d.Press_Extra[2]));
            return;
        }
        w_.Put(File_Line().I(d.Press_Kind).X(8).A(d.Press_Name.View()));
        switch (d.Press_Kind) {
        case 1:
            // The kind has one row and no count line: exactly one row is written.
            Press_Rows(d, 1);
            break;
        case 2:
            w_.Put(File_Line().I(rows));
            Press_Rows(d, rows);
            break;
        case 3:
            w_.Put(File_Line("Press_A").X(8).E(d.Press_A[0]).E(d.Press_A[1]));
            w_.Put(File_Line("Press_B")
                       .X(8)
                       .E(d.Press_B[0])
                       .E(d.Press_B[1])
                       .E(d.Press_B[2])
                       .E(d.Press_B[3])
                       .E(d.Press_B[4])
                       .I(d.Press_N1 > 0 ? d.Press_N1 : 10)
                       .I(d.Press_N2 > 0 ? d.Press_N2 : 5));
            break;
        case 4: {
            File_Line c("Press_C");
            c.X(8);
            for (double v : d.Press_C) c.E(v);
            w_.Put(c);
            break;
        }
        case 102:
            w_.Put(File_Line().I(rows));
            Press_Rows(d, rows);
            w_.Put(File_Line().I(d.Press_D_Int[0]));
            w_.Put(File_Line().I(d.Press_D_Int[1]).I(d.Press_D_Int[2]));
            w_.Put(File_Line().I(0).E(0.0));
            w_.Put(File_Line("Press_D_Value").I(d.Press_D_Index).E(d.Press_D_Value));
            break;
        default:
            break;
        }
    }

    void Die_Type(const PM2D_Die& d) {
        const std::int32_t rows = Lines_Of(d.nType_Row);
        switch (d.Die_Kind) {
        case -1:
        case 16:
            w_.Put(File_Line("Type16")
                       .X(8)
                       .E(d.Type16[0])
                       .E(d.Type16[1])
                       .E(d.Type16[2])
                       .E(d.Type16[3])
                       .X(8)
                       .A(d.Type_Name.View()));
            if (d.Die_Kind == 16 && d.Type16[1] < 0) {
                w_.Put(File_Line().X(8).I(d.Type16_N).I(rows));
                Type_Rows(d, rows);
            }
            break;
        case 17: {
            File_Line t("Type17");
            t.X(8);
            for (double v : d.Type17) t.E(v);
            w_.Put(t.X(8).A(d.Type_Name.View()));
            w_.Put(File_Line().X(8).I(d.Type17_N1, 15).I(d.Type17_N2, 15).I(rows, 15));
            Type_Rows(d, rows);
            break;
        }
        default:
            break;
        }
    }

    void Material(const PM2D_Die& d, std::int32_t problem) {
        if (problem != 1 && problem != 2) return;
        w_.Put(File_Line("Material")
                   .X(8)
                   .E(d.Material[0])
                   .E(d.Material[1])
                   .E(d.Material[2])
                   .E(d.Material[3])
                   .X(8)
                   .A(d.Material_Name.View()));
        if (problem != 2) return;
        Table(d.nMat_Row1, d.Mat1_X, d.Mat1_Y);
        Table(d.nMat_Row2, d.Mat2_X, d.Mat2_Y);
        w_.Blank();
        w_.Put(File_Line("Heat_Value").I(d.Heat_Int).E(d.Heat_Value).X(8).A(d.Heat_Name.View()));
    }

    File_Line_Writer w_;
};

} // namespace

void Q2DSIF_Write(std::ostream& unit, std::int32_t& row) { Q2dsif_Writer_Writer(unit, row).All(); }

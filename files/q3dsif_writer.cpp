/*
 * Writes the record in the order the current reader takes it: header, workpieces, material tables,
 * dies, symmetry planes. Run first checks the list lengths and then drives the private methods,
 * which build one line at a time and hand it to the shared File_Line_Writer. That writer holds the
 * row counter and the failure state, and the loops test it to stop early. The kind and problem
 * numbers decide which lines appear, so a change to these conditions needs the same change in the
 * reader.
 */
#include "files/q3dsif_writer.h"

#include "files/file_lines.h"
#include "files/q3dsif_layout.h"
#include "model/records/process_settings.h"
#include "platform/fatal.h"

#include <cstdlib>
#include <string_view>

namespace {

using L = File_Line;

// Value k of a table column, 0.0 where the column is shorter than the table.
double Cell(const Array_R8& column, int k) { return k <= column.Count() ? column(k) : 0.0; }

// Lives for one call of Q3DSIF_Write. Its only state is the line writer, so the order of the Put
// and Blank calls is the file layout itself.
class Q3DSIF_Writer {
public:
    Q3DSIF_Writer(std::ostream& unit, std::int32_t& row) : w_(unit, row) {}

    // The three checks come before any output, so a record whose counts exceed its lists stops the
    // run before the first line is written. Shorter lists inside a workpiece, die or symmetry
    // plane are found only when their turn comes, with part of the file already out.
    void Run(const PM3D_SIF& sif) {
        Fatal_Check(sif.nWorkpiece >= 0 && sif.nWorkpiece <= sif.Workpiece_Data.Count(),
                    "Q3DSIF_Write: workpiece list shorter than nWorkpiece");
        // llabs widens the count first, so even the most negative 32-bit value has a magnitude
        // that can be compared.
        Fatal_Check(std::llabs(sif.nDie) <= sif.Die_Data.Count(), "Q3DSIF_Write: die list shorter than nDie");
        Fatal_Check(sif.nSymm >= 0 && sif.nSymm <= sif.Symmetry_Data.Count(),
                    "Q3DSIF_Write: symmetry list shorter than nSymm");

        // A single workpiece has its kind folded into the header code and needs no line of its own
        // for it. In list form, three workpieces give 10000 + 100 * 3 = 10300, and with none the
        // code stays 0.
        const bool single = Q3DSIF_Single_Workpiece(sif);
        std::int64_t code = 0;
        if (single)
            code = Q3DSIF_Single_Code(sif);
        else if (sif.nWorkpiece > 0)
            code = Q3DSIF_LIST_CODE_BASE + Q3DSIF_LIST_CODE_STEP * sif.nWorkpiece;

        w_.Blank();
        w_.Put(L().I(sif.Problem).I(code).I(sif.Symmetry_Count));
        w_.Blank();
        if (single) {
            Workpiece(sif.Workpiece_Data(1));
        } else {
            for (int i = 1; i <= sif.nWorkpiece && !w_.Failed(); ++i) {
                // The reader compares this number with its own loop counter, so the records have
                // to be written in ascending order without gaps.
                w_.Put(L().I(i).I(sif.Workpiece_Data(i).Kind));
                Workpiece(sif.Workpiece_Data(i));
            }
        }
        w_.Blank();
        // The condition must match the reader, which looks for the two tables only when Problem is
        // 2.
        if (sif.Problem == 2) {
            w_.Put(L().I(sif.nMat_Table1));
            Rows(sif.nMat_Table1, sif.Mat_Table1_X, sif.Mat_Table1_Y);
            w_.Blank();
            w_.Put(L().I(sif.nMat_Table2));
            Rows(sif.nMat_Table2, sif.Mat_Table2_X, sif.Mat_Table2_Y);
        }
        w_.Blank();
        w_.Put(L().I(sif.nDie));
        w_.Blank();
        const int dies = std::abs(sif.nDie);
        for (int i = 1; i <= dies && !w_.Failed(); ++i) Die(sif.Die_Data(i), i, sif.Problem);
        w_.Blank();
        w_.Blank();
        w_.Put(L().I(sif.nSymm));
        w_.Blank();
        for (int i = 1; i <= sif.nSymm && !w_.Failed(); ++i) Symmetry(sif.Symmetry_Data(i));
    }

private:
    // Writes the geometry that belongs to the kind and then the control line. A kind without a
    // case, such as 4, gets the control line alone.
    void Workpiece(const Q3DSIF_Workpiece& wp) {
        switch (wp.Kind) {
        case 6:
            w_.Put(L().I(wp.nNode).I(wp.nElem).X(8).A(wp.Name.View()));
            w_.Put(L().I(1));
            w_.Put(L().I(1).I(2));
            Nodes(wp.nNode, wp.XYZ);
            // The product is formed in 64 bits, so a large element count cannot overflow and slip
            // past the check.
            Fatal_Check(wp.nElem >= 0 && wp.Conn.Count() >= 4LL * wp.nElem,
                        "Q3DSIF_Write: tetrahedron list shorter than nElem");
            for (int k = 1; k <= wp.nElem && !w_.Failed(); ++k) {
                // Connectivity is one flat list counted from 1, four numbers to an element:
                // element 1 starts at 1, element 2 at 4 * 2 - 3 = 5.
                const std::int32_t* c = wp.Conn.At(4 * k - 3);
                w_.Put(L().I(k).I(1).I(c[0]).I(c[1]).I(c[2]).I(c[3]).I(0).I(0).I(0).I(0));
            }
            break;
        case 5:
            w_.Put(L().I(wp.nNode).I(wp.nElem).X(8).A(wp.Name.View()));
            Nodes(wp.nNode, wp.XYZ);
            Fatal_Check(wp.nElem >= 0 && wp.Conn.Count() >= 3LL * wp.nElem,
                        "Q3DSIF_Write: triangle list shorter than nElem");
            for (int k = 1; k <= wp.nElem && !w_.Failed(); ++k) {
                // Triangles take three numbers each, so element 2 starts at 3 * 2 - 2 = 4.
                const std::int32_t* c = wp.Conn.At(3 * k - 2);
                w_.Put(L().I(k).I(c[0]).I(c[1]).I(c[2]));
            }
            break;
        case 1:
        case 2:
        case 3:
            if (wp.Kind == 2)
                w_.Put(L("Dim0").X(8).E(wp.Dim0).X(8).A(wp.Name.View()));
            else
                w_.Put(
                    L("Dim").X(8).E(wp.Dim[0]).E(wp.Dim[1]).E(wp.Dim[2]).E(wp.Dim[3]).X(8).A(wp.Name.View()));
            w_.Put(L("Mesh_Size").I(wp.Mesh_Option).E(wp.Mesh_Size[0]).E(wp.Mesh_Size[1]));
            for (int j = 0; j < 9; j += 3)
                w_.Put(L("Frame").X(8).E(wp.Frame[j]).E(wp.Frame[j + 1]).E(wp.Frame[j + 2]));
            break;
        default:
            break;
        }
        // Written after the switch so that it closes the block for every kind; the reader expects
        // these values after the geometry.
        L ctrl;
        for (std::int32_t c : wp.Ctrl) ctrl.I(c);
        w_.Put(ctrl);
    }

    // Shared by workpieces, dies and symmetry planes. The list may be longer than 3 * n, in which
    // case the surplus is not written; node k takes the three values from 3 * k - 2 on.
    void Nodes(std::int32_t n, const Array_R8& xyz) {
        Fatal_Check(n >= 0 && xyz.Count() >= 3LL * n,
                    "Q3DSIF_Write: coordinate list shorter than its node count");
        for (int k = 1; k <= n && !w_.Failed(); ++k) {
            const double* p = xyz.At(3 * k - 2);
            w_.Put(L("XYZ").I(k).E(p[0]).E(p[1]).E(p[2]));
        }
    }

    // Faces of a die or symmetry mesh: four numbers each.
    void Faces(std::int32_t n, const Array_I4& conn) {
        Fatal_Check(n >= 0 && conn.Count() >= 4LL * n, "Q3DSIF_Write: face list shorter than its face count");
        for (int k = 1; k <= n && !w_.Failed(); ++k) {
            const std::int32_t* c = conn.At(4 * k - 3);
            w_.Put(L().I(k).I(c[0]).I(c[1]).I(c[2]).I(c[3]));
        }
    }

    // Takes missing cells from Cell as 0.0: with n = 3 and a y column of two values, row 3 is
    // written as its x and 0.0. A count of zero or less writes no rows.
    void Rows(std::int32_t n, const Array_R8& x, const Array_R8& y, int indent = 0) {
        for (int k = 1; k <= n && !w_.Failed(); ++k) {
            L line("Table");
            if (indent > 0) line.X(indent);
            w_.Put(line.I(k).E(Cell(x, k)).E(Cell(y, k)));
        }
    }

    // Splits six values into two lines of three, which the reader takes back with two separate
    // reads.
    void Triple_Lines(const double* v) {
        w_.Put(L("Model_Ref").X(8).E(v[0]).E(v[1]).E(v[2]));
        w_.Put(L("Model_Ref").X(8).E(v[3]).E(v[4]).E(v[5]));
    }

    // One line for each row, with the row number and then one value from each column in Press_Col
    // order.
    void Press_Rows(const Q3DSIF_Surface& s, std::int32_t n) {
        for (int k = 1; k <= n && !w_.Failed(); ++k) {
            L line("Press_Col");
            line.I(k);
            for (const Array_R8& column : s.Press_Col) line.E(Cell(column, k));
            w_.Put(line);
        }
    }

    // The contact mesh comes first, then the model mesh with its own counts and the name.
    // Friction, press, die type and material lines follow in the order in which the reader calls
    // its parts.
    void Die(const Q3DSIF_Die& d, int running, std::int32_t problem) {
        // The result is negative whatever sign the index has: 5 and -5 both give -5, and index 0
        // on the third die gives -3. A positive number would make the reader skip the model block
        // and misread the lines after it.
        const std::int64_t first = d.Index != 0 ? -std::llabs(d.Index) : -running;
        w_.Blank();
        w_.Put(L().I(first).I(d.Stage).I(d.Side).I(d.Die_Kind).I(d.Friction_Set));
        Triple_Lines(d.Ref);
        w_.Put(L().I(d.nNode).I(d.nElem));
        Nodes(d.nNode, d.XYZ);
        Faces(d.nElem, d.Conn);
        w_.Put(L().I(d.nModel_Node).I(d.nModel_Elem).I(d.Model_Opt2).X(8).A(d.Name.View()));
        Nodes(d.nModel_Node, d.Model_XYZ);
        Faces(d.nModel_Elem, d.Model_Conn);
        L friction("Friction");
        friction.X(8);
        for (double f : d.Friction) friction.E(f);
        w_.Put(friction.X(8).A(d.Friction_Name.View()));
        w_.Put(L().I(d.Press_Kind).X(8).A(d.Press_Name.View()));
        Die_Press(d);
        Die_Type(d);
        w_.Blank();
        // A Problem other than 1 or 2 gets no material line; only 2 adds the two tables and the
        // heat line after it.
        if (problem == 1 || problem == 2)
            w_.Put(L("Material")
                       .X(8)
                       .E(d.Material[0])
                       .E(d.Material[1])
                       .E(d.Material[2])
                       .E(d.Material[3])
                       .X(8)
                       .A(d.Material_Name.View()));
        if (problem == 2) {
            w_.Put(L().I(d.nMat_Row1));
            Rows(d.nMat_Row1, d.Mat1_X, d.Mat1_Y);
            w_.Put(L().I(d.nMat_Row2));
            Rows(d.nMat_Row2, d.Mat2_X, d.Mat2_Y);
            w_.Blank();
            w_.Put(L("Heat_Value").I(d.Heat_Int).E(d.Heat_Value).X(8).A(d.Heat_Name.View()));
        }
    }

    // Writes the lines that belong to the press kind, whose own line Die has already put out. A
    // kind that matches no branch, such as 0, adds nothing.
    void Die_Press(const Q3DSIF_Die& d) {
        const std::int32_t kind = d.Press_Kind;
        if (kind == 1) {
            // The kind has exactly one row, which its readers take without a count line.
            Press_Rows(d, 1);
        } else if (kind == 2 || kind == -2 || kind == 102 || Q3DSIF_Press_Like_Kind_2(kind)) {
            w_.Put(L().I(d.nPress_Row));
            Press_Rows(d, d.nPress_Row);
            if (kind == -2)
                w_.Put(L("Press_Extra").X(8).E(d.Press_Extra[0]).E(d.Press_Extra[1]).E(d.Press_Extra[2]));
            // These lines come after the rows, so kind 102 has the count and rows of kind 2 first
            // and then five more lines, two of them constant zeros.
            if (kind == 102) {
                w_.Put(L().I(d.Press_D_Int[0]));
                w_.Put(L().I(d.Press_D_Int[1]).I(d.Press_D_Int[2]));
                w_.Put(L().I(0).E(0.0));
                w_.Put(L("Press_D_Value").I(d.Press_D_Index).E(d.Press_D_Value));
                w_.Put(L().I(0).E(0.0));
            }
        } else if (kind == 3) {
            w_.Put(L("Press_A").X(8).E(d.Press_A[0]).E(d.Press_A[1]).E(d.Press_A[2]));
            L line("Press_B");
            line.X(8);
            for (double b : d.Press_B) line.E(b);
            // Counts of zero or less are replaced in the output by 10 and 5; the record itself
            // stays unchanged.
            w_.Put(line.I(d.Press_N1 > 0 ? d.Press_N1 : 10).I(d.Press_N2 > 0 ? d.Press_N2 : 5));
        } else if (kind == 4) {
            L line("Press_C");
            line.X(8);
            for (double c : d.Press_C) line.E(c);
            w_.Put(line);
        }
    }

    void Die_Type(const Q3DSIF_Die& d) {
        if (d.Die_Kind == 16) {
            L line("Type16");
            line.X(8);
            for (double v : d.Type16) line.E(v);
            w_.Put(line.X(8).A(d.Type_Name.View()));
            // A negative second value announces the table. With zero or a positive value neither
            // the count line nor the rows are written, even if nType_Row is above zero.
            if (d.Type16[1] < 0) {
                w_.Put(L().X(8).I(d.Type16_N).I(d.nType_Row));
                Rows(d.nType_Row, d.Type_X, d.Type_Y, 8);
            }
        } else if (d.Die_Kind == 17) {
            L line("Type17");
            line.X(8);
            for (double v : d.Type17) line.E(v);
            w_.Put(line.X(8).A(d.Type_Name.View()));
            // Unlike kind 16, the count line is written unconditionally here, so an empty table
            // still leaves a line with row count 0.
            w_.Put(L().X(8).I(d.Type17_N1).I(d.Type17_N2).I(d.nType_Row));
            Rows(d.nType_Row, d.Type_X, d.Type_Y, 8);
        }
    }

    // Unlike a die, the plane has a single mesh, and its index is written with the sign it has,
    // since no model block depends on it.
    void Symmetry(const Q3DSIF_Symm& s) {
        w_.Blank();
        w_.Put(L().I(s.Index).I(s.Stage).I(s.Side).I(s.Die_Kind).I(s.Friction_Set));
        Triple_Lines(s.Model_Ref);
        w_.Put(L().I(s.nModel_Node).I(s.nModel_Elem));
        Nodes(s.nModel_Node, s.Model_XYZ);
        Faces(s.nModel_Elem, s.Model_Conn);
        L friction("Friction");
        friction.X(8);
        for (double f : s.Friction) friction.E(f);
        w_.Put(friction);
        // Kind 1 has one row and its kind line doubles as the row count; every other kind is followed
        // by a count line and its rows.
        w_.Put(L().I(s.Press_Kind));
        if (s.Press_Kind == 1) {
            Press_Rows(s, 1);
        } else {
            w_.Put(L().I(s.nPress_Row));
            Press_Rows(s, s.nPress_Row);
        }
    }

    File_Line_Writer w_;
};

} // namespace

void Q3DSIF_Write(std::ostream& unit, std::int32_t& row) { Q3DSIF_Writer(unit, row).Run(PM3D.SIF); }

/*
 * Parses the three older layouts with one common sequence: workpieces, material tables where the
 * layout has them, dies, symmetry planes. The public functions differ only in the layout value
 * they pass down, and the steps branch on it where line order or content differs. As in the
 * current reader, one Q3DSIF_Reading carries the position and row through the steps, and the first
 * failure ends the run with the data read so far left in place.
 */
#include "files/q3dsif_reader_old.h"

#include "files/q3dsif_read_parts.h"
#include "model/records/process_settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Selects the branches in the functions below. V13 stands for the layout with the reference lines
// placed early, V11 for the one without a header.
enum class Q3dsif_Reader_Old_Old_Layout { V11, V12, V13 };

// Leaves Problem, the workpiece count and Workpiece_Data filled for the steps that follow. V11 has
// no line to read these from, so it sets them itself and goes straight to the geometry; the other
// layouts take them from the header line.
bool Q3dsif_Reader_Old_Read_Workpieces(Q3DSIF_Reading& r, PM3D_SIF& sif,
                                       Q3dsif_Reader_Old_Old_Layout layout) {
    File_Line_Reader& in = r.In();
    if (layout == Q3dsif_Reader_Old_Old_Layout::V11) {
        sif.Problem = 1;
        sif.Workpiece_Kind = 6;
        sif.Symmetry_Count = 0;
        sif.Workpiece_Subkind = 0;
        sif.nWorkpiece = 1;
        sif.Workpiece_Data.Alloc(1);
        Q3DSIF_Workpiece& wp = sif.Workpiece_Data(1);
        wp.Kind = 6;
        Q3DSIF_Default_Ctrl(wp);
        return r.Workpiece_Geometry(wp, true);
    }
    std::int32_t code = 0, records = 0;
    bool list = false;
    if (!in.Read({sif.Problem, code, sif.Symmetry_Count}) || !r.Header(sif, code, records, list))
        return false;
    for (int i = 1; i <= records; ++i) {
        Q3DSIF_Workpiece& wp = sif.Workpiece_Data(i);
        // The line after the geometry has to be consumed although its value is not kept, or the
        // next step would read it as its own first line. The controls get defaults instead.
        std::int32_t dropped = 0;
        if (!r.Workpiece_Geometry(wp, true) || !in.Read({dropped})) return false;
        Q3DSIF_Default_Ctrl(wp);
    }
    return true;
}

bool Read_Refs(File_Line_Reader& in, double* ref) {
    return in.Read({Free_Format_Target::Reals(ref, 3)}) && in.Read({Free_Format_Target::Reals(ref + 3, 3)});
}

// Unlike the current layout, each count stands directly before its own list: node count, nodes,
// element count, elements. The node count must be known before the elements are read, because
// connectivity numbers are checked against it.
bool Q3dsif_Reader_Old_Read_Die(Q3DSIF_Reading& r, Q3DSIF_Die& d, int running, std::int32_t problem,
                                Q3dsif_Reader_Old_Old_Layout layout) {
    File_Line_Reader& in = r.In();
    // V13 has the two reference lines before the node count, V11 and V12 after the elements.
    // Exactly one of the two Read_Refs calls below runs for a die.
    const bool refs_first = layout == Q3dsif_Reader_Old_Old_Layout::V13;
    if (!in.Read({d.Index, d.Stage, d.Side, d.Die_Kind, d.Friction_Set})) return false;
    if (refs_first && !Read_Refs(in, d.Ref)) return false;
    if (!r.Count(d.nNode) || !r.Nodes(d.nNode, d.XYZ) || !r.Count(d.nElem) ||
        !r.Elements(d.nElem, 0, 4, d.nNode, true, d.Conn))
        return false;
    if (!refs_first && !Read_Refs(in, d.Ref)) return false;
    if (d.Index < 0) {
        // The name follows a single number here, so it is looked up on this line before Nodes
        // moves on to the coordinates.
        if (!in.Read({d.nModel_Node}) || !r.Check_Count(d.nModel_Node) || !in.Name(2, d.Name, d.Name_Set) ||
            !r.Nodes(d.nModel_Node, d.Model_XYZ) || !r.Count(d.nModel_Elem) ||
            !r.Elements(d.nModel_Elem, 0, 4, d.nModel_Node, true, d.Model_Conn))
            return false;
        std::copy(std::begin(d.Ref), std::end(d.Ref), std::begin(d.Model_Ref));
    } else {
        Q3DSIF_Model_From_Contact(d);
    }
    const bool v13 = layout == Q3dsif_Reader_Old_Old_Layout::V13;
    const Q3DSIF_Press_Form form{v13, false, v13, v13};
    if (!r.Friction_With_Name(d) || !r.Die_Press(d, running, form) || !r.Die_Type(d, false)) return false;
    // V11 has no material lines, so reading on here would take the next die's first line for one.
    if (layout == Q3dsif_Reader_Old_Old_Layout::V11) return true;
    // Files below version 20 carry the die material line only with the heat lines of a coupled run.
    if (v13 && problem != 2) return true;
    return r.Die_Material(d, problem);
}

bool Q3dsif_Reader_Old_Read_Symmetry(Q3DSIF_Reading& r, Q3DSIF_Symm& s, Q3dsif_Reader_Old_Old_Layout layout) {
    File_Line_Reader& in = r.In();
    const bool refs_first = layout == Q3dsif_Reader_Old_Old_Layout::V13;
    if (!in.Read({s.Index, s.Stage, s.Side, s.Die_Kind, s.Friction_Set})) return false;
    if (refs_first && !Read_Refs(in, s.Model_Ref)) return false;
    if (!r.Count(s.nModel_Node) || !r.Nodes(s.nModel_Node, s.Model_XYZ) || !r.Count(s.nModel_Elem) ||
        !r.Elements(s.nModel_Elem, 0, 4, s.nModel_Node, true, s.Model_Conn))
        return false;
    if (!refs_first && !Read_Refs(in, s.Model_Ref)) return false;
    return in.Read({Free_Format_Target::Reals(s.Friction, 5)}) && r.Symmetry_Press(s);
}

void Q3dsif_Reader_Old_Read_Old(std::istream& unit, std::int32_t& row, Q3dsif_Reader_Old_Old_Layout layout) {
    Q3DSIF_Reading r(unit, row);
    PM3D_SIF& sif = PM3D.SIF;
    if (!Q3dsif_Reader_Old_Read_Workpieces(r, sif, layout)) return;
    // For a Problem of 3, V12 reads the tables and V13 does not; for 2 both read them, for 1
    // neither does. V11 has none in any case.
    const bool tables = layout == Q3dsif_Reader_Old_Old_Layout::V12   ? sif.Problem != 1
                        : layout == Q3dsif_Reader_Old_Old_Layout::V13 ? sif.Problem == 2
                                                                      : false;
    if (tables && !r.Material_Tables(sif)) return;
    if (!r.Record_Count(sif.nDie, true)) return;
    const int dies = std::abs(sif.nDie);
    sif.Die_Data.Alloc(dies);
    for (int i = 1; i <= dies; ++i)
        if (!Q3dsif_Reader_Old_Read_Die(r, sif.Die_Data(i), i, sif.Problem, layout)) return;
    if (!r.Record_Count(sif.nSymm)) return;
    sif.Symmetry_Data.Alloc(sif.nSymm);
    for (int i = 1; i <= sif.nSymm; ++i)
        if (!Q3dsif_Reader_Old_Read_Symmetry(r, sif.Symmetry_Data(i), layout)) return;
}

} // namespace

void Q3DSIF_Read_V11(std::istream& unit, std::int32_t& row) {
    Q3dsif_Reader_Old_Read_Old(unit, row, Q3dsif_Reader_Old_Old_Layout::V11);
}

void Q3DSIF_Read_V12(std::istream& unit, std::int32_t& row) {
    Q3dsif_Reader_Old_Read_Old(unit, row, Q3dsif_Reader_Old_Old_Layout::V12);
}

void Q3DSIF_Read_V13(std::istream& unit, std::int32_t& row) {
    Q3dsif_Reader_Old_Read_Old(unit, row, Q3dsif_Reader_Old_Old_Layout::V13);
}

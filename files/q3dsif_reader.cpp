/*
 * Parses the current layout from top to bottom into one record: header and workpieces, material
 * tables for a Problem of 2, dies, then symmetry planes. The steps share one Q3DSIF_Reading over
 * the stream and the row counter, so the order of the calls is the order of the lines in the file.
 * A step that fails returns false and the steps after it are skipped. Nothing is rolled back, and
 * the caller learns of the failure through row alone.
 */
#include "files/q3dsif_reader.h"

#include "files/q3dsif_read_parts.h"
#include "model/records/process_settings.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Header turns the code into the number of records and reports through list whether they carry
// their own number and kind. Workpiece_Data is not allocated here, so Header must have sized it
// before the loop takes references into it.
bool Read_Workpieces(Q3DSIF_Reading& r, PM3D_SIF& sif, std::int32_t code) {
    File_Line_Reader& in = r.In();
    std::int32_t records = 0;
    bool list = false;
    if (!r.Header(sif, code, records, list)) return false;
    std::int32_t dropped[7] = {};
    // A header code without a workpiece may still be followed by the control line of a workpiece
    // that the code could not describe; it is read and dropped. The lines that follow when there is
    // no workpiece at all (a table or die count) hold one value.
    if (records == 0 && r.Peek_Values().size() > 1) return in.Read({Free_Format_Target::Ints(dropped, 7)});
    for (int i = 1; i <= records; ++i) {
        Q3DSIF_Workpiece& wp = sif.Workpiece_Data(i);
        if (list) {
            // A record without geometry may come as its control line alone, without "i Kind".
            if (r.Peek_Values().size() > 2) {
                if (!in.Read({Free_Format_Target::Ints(wp.Ctrl, 7)})) return false;
                continue;
            }
            std::int32_t number = 0;
            if (!in.Read({number, wp.Kind})) return false;
            // Records must be numbered 1, 2, 3 in file order; a second record that calls itself 3
            // ends the reading as a failure.
            if (number != i) return in.Fail();
        }
        if (!r.Workpiece_Geometry(wp, false) || !in.Read({Free_Format_Target::Ints(wp.Ctrl, 7)}))
            return false;
    }
    return true;
}

bool Read_Die(Q3DSIF_Reading& r, Q3DSIF_Die& d, int running, std::int32_t problem) {
    File_Line_Reader& in = r.In();
    // Both counts stand on one line and are checked before Nodes and Elements use them as the
    // number of lines to read.
    if (!in.Read({d.Index, d.Stage, d.Side, d.Die_Kind, d.Friction_Set}) ||
        !in.Read({Free_Format_Target::Reals(d.Ref, 3)}) ||
        !in.Read({Free_Format_Target::Reals(d.Ref + 3, 3)}) || !in.Read({d.nNode, d.nElem}) ||
        !r.Check_Count(d.nNode) || !r.Check_Count(d.nElem))
        return false;
    if (!r.Nodes(d.nNode, d.XYZ) || !r.Elements(d.nElem, 0, 4, d.nNode, true, d.Conn)) return false;
    // The sign is left in d.Index after reading. The writer takes the magnitude and negates it
    // again, so -4 in the file comes back as -4.
    if (d.Index < 0) {
        if (!in.Read({d.nModel_Node, d.nModel_Elem, d.Model_Opt2}) || !r.Check_Count(d.nModel_Node) ||
            !r.Check_Count(d.nModel_Elem) || !in.Name(4, d.Name, d.Name_Set) ||
            !r.Nodes(d.nModel_Node, d.Model_XYZ) ||
            !r.Elements(d.nModel_Elem, 0, 4, d.nModel_Node, true, d.Model_Conn))
            return false;
        std::copy(std::begin(d.Ref), std::end(d.Ref), std::begin(d.Model_Ref));
    } else {
        Q3DSIF_Model_From_Contact(d);
    }
    const Q3DSIF_Press_Form form{true, true, true, true};
    return r.Friction_With_Name(d) && r.Die_Press(d, running, form) && r.Die_Type(d, true) &&
           r.Die_Material(d, problem);
}

bool Read_Symmetry(Q3DSIF_Reading& r, Q3DSIF_Symm& s) {
    File_Line_Reader& in = r.In();
    return in.Read({s.Index, s.Stage, s.Side, s.Die_Kind, s.Friction_Set}) &&
           in.Read({Free_Format_Target::Reals(s.Model_Ref, 3)}) &&
           in.Read({Free_Format_Target::Reals(s.Model_Ref + 3, 3)}) &&
           in.Read({s.nModel_Node, s.nModel_Elem}) && r.Check_Count(s.nModel_Node) &&
           r.Check_Count(s.nModel_Elem) && r.Nodes(s.nModel_Node, s.Model_XYZ) &&
           r.Elements(s.nModel_Elem, 0, 4, s.nModel_Node, true, s.Model_Conn) &&
           in.Read({Free_Format_Target::Reals(s.Friction, 5)}) && r.Symmetry_Press(s);
}

void Read_All(Q3DSIF_Reading& r, PM3D_SIF& sif) {
    File_Line_Reader& in = r.In();
    std::int32_t code = 0;
    if (!in.Read({sif.Problem, code, sif.Symmetry_Count}) || !Read_Workpieces(r, sif, code)) return;
    if (sif.Problem == 2 && !r.Material_Tables(sif)) return;
    // nDie may be negative and its magnitude is the number of blocks: -3 and 3 both read three
    // dies. The symmetry count below is used as it stands, without taking a magnitude.
    if (!r.Record_Count(sif.nDie, true)) return;
    const int dies = std::abs(sif.nDie);
    sif.Die_Data.Alloc(dies);
    for (int i = 1; i <= dies; ++i)
        if (!Read_Die(r, sif.Die_Data(i), i, sif.Problem)) return;
    if (!r.Record_Count(sif.nSymm)) return;
    sif.Symmetry_Data.Alloc(sif.nSymm);
    for (int i = 1; i <= sif.nSymm; ++i)
        if (!Read_Symmetry(r, sif.Symmetry_Data(i))) return;
}

} // namespace

void Q3DSIF_Read_V20(std::istream& unit, std::int32_t& row) {
    Q3DSIF_Reading r(unit, row);
    Read_All(r, PM3D.SIF);
}

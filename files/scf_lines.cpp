/*
 * Turns the SCF record into the text lines of its file, one block of the file per SCF_Write_
 * function. A function builds a line field by field and hands it to the File_Line_Writer; the
 * first line that is refused ends the function with false, leaving the earlier lines written.
 * Per-stage data lies in flat arrays counted from 1, so the position of a value is worked out from
 * the stage, body and row numbers. Table counts are bounded before they are written, so that the
 * count in the file agrees with the rows that follow it. The order of fields and lines is the file
 * format itself.
 */
#include "files/scf_lines.h"

#include "model/conditions/scf_arrays.h"
#include "model/records/process_settings.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

constexpr double MAT_SMALL = SCF_MATERIAL_SMALL;

using Scf_Lines_Line = File_Line;
using Scf_Lines_Writer = File_Line_Writer;

// Pairs a value with its array position when it is handed to E, so index and name must be computed
// from the same expression.
std::string At(std::string_view field, long long i) { return SCF_Field_Name(field, i); }

// An index outside the array's bounds gives an empty view. The view points into the array's own
// text, so it must not outlive the record. The bounds are checked on the 64-bit index before it is
// narrowed to int.
std::string_view Get_Name(const Array_Chr<80>& a, long long i) {
    if (i < a.Lower() || i > a.Upper()) return {};
    return a(static_cast<int>(i)).View();
}

// A constant kept at least 1.0e-4 away from zero, keeping its side.
double Clamp(double v) {
    // With the limit at 1.0e-4, -0.00002 becomes -0.0001 and 0.00002 becomes 0.0001. Zero,
    // negative zero included, goes to the positive side. A value that is not a number fails the
    // comparison and passes through unchanged.
    if (std::fabs(v) < MAT_SMALL) return v < 0 ? -MAT_SMALL : MAT_SMALL;
    return v;
}

// The larger of the value and 0 (a value that is not a number counts as 0), kept from zero.
double Pos_Clamp(double v) { return Clamp(v > 0 ? v : 0.0); }

// Accepts -4 to -1, 1 to 10, 13 and 16, which are exactly the cases of the switch in
// Write_Model_Lines. A model added there must be added here too, or SCF_Write_Materials leaves out
// its block lines unless the body's flag is 1.
bool Has_Model_Lines(std::int32_t m) { return (m >= -4 && m <= 10 && m != 0) || m == 13 || m == 16; }

// Model lines of one body: its constants and flow-stress table by plasticity model.
bool Write_Model_Lines(Scf_Lines_Writer& w, const SCF& r, long long o) {
    // `o` is the body's place counted from 1 over all stages, as SCF_Write_Materials computes it.
    // The constants and the table of body `o` start right after those of body `o` - 1, so c(1) and
    // t(1) are its first values.
    const std::int32_t m = SCF_Get(r.Material_Model, o);
    auto c = [&](int n) { return SCF_Get(r.Material_Constant, SCF_MAT_CONSTANT_SIZE * (o - 1) + n); };
    auto t = [&](long long n) { return SCF_Get(r.Material_Table, SCF_MAT_TABLE_SIZE * (o - 1) + n); };
    auto cn = [&](int n) { return At("Material_Constant", SCF_MAT_CONSTANT_SIZE * (o - 1) + n); };
    auto tn = [&](long long n) { return At("Material_Table", SCF_MAT_TABLE_SIZE * (o - 1) + n); };
    // The stored count is not usable as it stands: each table model divides the table size by its
    // own row width to get the most rows that fit, and bounds the count by that.
    const long long n_table = SCF_Get(r.Material_Table_Count, o);
    switch (m) {
    case 13:
    case 16: {
        // The two constant lines go out in reverse order of storage: 7 to 12 first, then 1 to 4.
        // Constants 5 and 6 are not written for these models.
        Scf_Lines_Line a, b;
        a.X(10);
        for (int k = 7; k <= 12; ++k) a.E(Clamp(c(k)), cn(k));
        b.X(10);
        for (int k = 1; k <= 4; ++k) b.E(Clamp(c(k)), cn(k));
        if (!w.Put(a) || !w.Put(b)) return false;
        // Rows are four values wide, so a quarter of the table size is the most rows one body can
        // have. Without the bound a larger count would run into the next body's table.
        const int n = SCF_Bound(n_table, SCF_MAT_TABLE_SIZE / 4);
        if (!w.Put(
                Scf_Lines_Line().X(8).I(n).I(SCF_Get(r.Material_Int_2, o)).I(SCF_Get(r.Material_Int_3, o))))
            return false;
        for (int p = 1; p <= n; ++p) {
            Scf_Lines_Line l;
            l.I(p, 16);
            // Counting k down gives the row's values in rising order: row 2 takes elements 5, 6, 7
            // and 8.
            for (int k = 3; k >= 0; --k) l.E(Clamp(t(4 * p - k)), tn(4 * p - k));
            if (!w.Put(l)) return false;
        }
        return true;
    }
    case 10:
        // Constants 4 and 5 are forced positive, so a stored -3 is written as 1.0e-4, while
        // constant 6 may keep a negative sign.
        return w.Put(
            Scf_Lines_Line().X(8).E(Pos_Clamp(c(4)), cn(4)).E(Pos_Clamp(c(5)), cn(5)).E(Clamp(c(6)), cn(6)));
    case 9:
        if (!w.Put(Scf_Lines_Line().X(8).E(Pos_Clamp(c(2)), cn(2)))) return false;
        // Constants 5 and 6 go out exactly as stored, zero included; only 2, 3 and 4 are kept
        // positive for this model.
        return w.Put(Scf_Lines_Line()
                         .X(8)
                         .E(Pos_Clamp(c(3)), cn(3))
                         .E(Pos_Clamp(c(4)), cn(4))
                         .E(c(5), cn(5))
                         .E(c(6), cn(6)));
    case 8: {
        if (!w.Put(Scf_Lines_Line().X(8).E(Pos_Clamp(c(5)), cn(5)).E(Pos_Clamp(c(6)), cn(6)))) return false;
        // A row takes three places in the table but only its first two are written: row 2 writes
        // elements 4 and 5 and passes over 6. The divisor must stay 3 although the line has two
        // values. These values are not kept away from zero.
        const int n = SCF_Bound(n_table, SCF_MAT_TABLE_SIZE / 3);
        if (!w.Put(Scf_Lines_Line().X(8).I(n))) return false;
        for (int p = 1; p <= n; ++p) {
            if (!w.Put(
                    Scf_Lines_Line().I(p, 16).E(t(3 * p - 2), tn(3 * p - 2)).E(t(3 * p - 1), tn(3 * p - 1))))
                return false;
        }
        return true;
    }
    // The row count shares its line with constants 9 to 12, unlike models 13, 16 and 8, where it
    // is not followed by constants. The rows are four values wide.
    case 7: {
        const int n = SCF_Bound(n_table, SCF_MAT_TABLE_SIZE / 4);
        Scf_Lines_Line head;
        head.X(8).I(n);
        for (int k = 9; k <= 12; ++k) head.E(Clamp(c(k)), cn(k));
        if (!w.Put(head)) return false;
        for (int p = 1; p <= n; ++p) {
            Scf_Lines_Line l;
            l.I(p, 16);
            for (int k = 3; k >= 0; --k) l.E(Clamp(t(4 * p - k)), tn(4 * p - k));
            if (!w.Put(l)) return false;
        }
        return true;
    }
    case 6: {
        // Rows are six values wide here, so row 2 covers elements 7 to 12 and the row limit is a
        // sixth of the table size. Material_Int_4 comes ahead of the count on the head line.
        const int n = SCF_Bound(n_table, SCF_MAT_TABLE_SIZE / 6);
        Scf_Lines_Line head;
        head.X(8).I(SCF_Get(r.Material_Int_4, o)).I(n);
        for (int k = 9; k <= 12; ++k) head.E(Clamp(c(k)), cn(k));
        if (!w.Put(head)) return false;
        for (int p = 1; p <= n; ++p) {
            Scf_Lines_Line l;
            l.I(p, 16);
            for (int k = 5; k >= 0; --k) l.E(Clamp(t(6 * p - k)), tn(6 * p - k));
            if (!w.Put(l)) return false;
        }
        return true;
    }
    case 5:
        // The constants are written in the order 5, 6, 1, 2, which is not their storage order.
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .E(Clamp(c(5)), cn(5))
                       .E(Clamp(c(6)), cn(6))
                       .E(Clamp(c(1)), cn(1))
                       .E(Clamp(c(2)), cn(2))))
            return false;
        // This table has a fixed shape of three rows by three values, so no count is written and
        // the stored count is ignored. Row 2 takes elements 4, 5 and 6.
        for (int q = 1; q <= 3; ++q) {
            if (!w.Put(Scf_Lines_Line()
                           .X(8)
                           .E(Clamp(t(3 * q - 2)), tn(3 * q - 2))
                           .E(Clamp(t(3 * q - 1)), tn(3 * q - 1))
                           .E(Clamp(t(3 * q)), tn(3 * q))))
                return false;
        }
        return true;
    case 1:
    case 2:
    case 3:
    case 4:
        return w.Put(Scf_Lines_Line().X(8).E(Clamp(c(1)), cn(1)).E(Clamp(c(2)), cn(2)).E(Clamp(c(3)), cn(3)));
    case -1:
    case -2:
    case -3:
    case -4:
        // The negative models write the same first line as 1 to 4 and add constants 4 to 6 on a
        // second one.
        if (!w.Put(Scf_Lines_Line().X(8).E(Clamp(c(1)), cn(1)).E(Clamp(c(2)), cn(2)).E(Clamp(c(3)), cn(3))))
            return false;
        return w.Put(Scf_Lines_Line().X(8).E(Clamp(c(4)), cn(4)).E(Clamp(c(5)), cn(5)).E(Clamp(c(6)), cn(6)));
    default:
        // A model without lines of its own is no failure: true lets the caller go on to the next
        // body.
        return true;
    }
}

// The rows of a trailing list: its count, kept within the rows its arrays hold.
int List_Rows(std::int32_t count, std::initializer_list<int> array_counts) {
    // The longest of the arrays sets the limit: with lengths 5 and 3, a count of 9 is held to 5,
    // so a row is kept even where one array has already ended. The list must not be empty, since
    // std::max needs at least one element.
    return SCF_Bound(count, std::max(array_counts));
}

} // namespace

// Gives the name with its index in brackets, for example "Expert_R(11)". The index is the
// one-based position, so callers that read a zero-based array add 1 first.
std::string SCF_Field_Name(std::string_view field, long long i) {
    return std::string(field) + "(" + std::to_string(i) + ")";
}

// Writes the general settings line by line and ends with the stage count between two blank lines.
// The later blocks run over that same nStage, so it must not change between the calls.
bool SCF_Write_Header(File_Line_Writer& w, const SCF& r) {
    if (!w.Put(Scf_Lines_Line().A(r.Title.View()))) return false;
    if (!w.Put(Scf_Lines_Line().I(r.Version).I(r.Class_Code).I(r.Control_Int_3).I(r.Solver))) return false;
    if (!w.Put(Scf_Lines_Line().I(r.Plastic).I(r.Cores).I(r.Control_Int_9))) return false;
    if (!w.Put(Scf_Lines_Line()
                   .I(r.Control_Int_10)
                   .I(r.Stage_Control)
                   .I(r.Incompressibility)
                   .I(r.Unit)
                   .I(r.Check_Folding)))
        return false;
    if (!w.Put(Scf_Lines_Line()
                   .I(r.Friction_Switch)
                   .I(r.Control_Int_16)
                   .I(r.Control_Int_17)
                   .I(r.Control_Int_18)))
        return false;
    if (!w.Put(Scf_Lines_Line()
                   .X(8)
                   .E(r.Velocity_Pressure_Error, "Velocity_Pressure_Error")
                   .E(r.FE_Error, "FE_Error")))
        return false;
    if (!w.Put(Scf_Lines_Line().I(r.First_Step).I(r.Last_Step))) return false;
    if (!w.Put(Scf_Lines_Line()
                   .I(r.Remeshing_Type)
                   .E(r.Angle_Max, "Angle_Max")
                   .E(r.Distortion, "Distortion")
                   .E(r.Penetration, "Penetration")
                   .E(r.Expansion, "Expansion")
                   .I(r.After_Remeshing)
                   .I(r.Local_Remeshing)))
        return false;
    if (!w.Put(Scf_Lines_Line()
                   .I(r.Node_Separation_Step)
                   .E(r.Contact_R1, "Contact_R1")
                   .E(r.Contact_R2, "Contact_R2")))
        return false;
    // Thirty switches go out as three lines of ten. The array counts from 0, so row 2 starts at
    // element 20.
    for (int row = 0; row < 3; ++row) {
        Scf_Lines_Line l;
        for (int k = 0; k < 10; ++k) l.I(r.Expert_I[10 * row + k]);
        if (!w.Put(l)) return false;
    }
    // The constant of the damage models that need one, at the model's own place.
    const std::int32_t damage_model = r.Expert_I[6 - 1];
    // The line exists for models 5 to 8 only, so the header's length depends on the sixth switch,
    // which has already gone out in the first switch row. Model 6 takes element 5 of the
    // zero-based array, named Damage_Constant(6).
    if (damage_model >= 5 && damage_model <= 8) {
        if (!w.Put(
                Scf_Lines_Line().E(r.Damage_Constant[damage_model - 1], At("Damage_Constant", damage_model))))
            return false;
    }
    for (int row = 0; row < 3; ++row) {
        Scf_Lines_Line l;
        l.X(8);
        // The element is read from 0 but named from 1: row 1, k 0 reads Expert_R[10] and is named
        // Expert_R(11).
        for (int k = 0; k < 10; ++k) l.E(r.Expert_R[10 * row + k], At("Expert_R", 10 * row + k + 1));
        if (!w.Put(l)) return false;
    }
    if (!w.Put(Scf_Lines_Line()
                   .X(8)
                   .E(r.Solver_Real[0], At("Solver_Real", 1))
                   .E(r.Solver_Real[1], At("Solver_Real", 2))
                   .E(r.Solver_Real[2], At("Solver_Real", 3))))
        return false;
    if (!w.Blank()) return false;
    if (!w.Put(Scf_Lines_Line().I(r.nStage))) return false;
    return w.Blank();
}

// Writes one line per stage and, for the modes that have a table, the stage's positions under it.
bool SCF_Write_Storage(File_Line_Writer& w, const SCF& r) {
    for (int i = 1; i <= r.nStage; ++i) {
        const std::int32_t type = SCF_Get(r.Storage_Mode, i);
        // Held in 64 bits so that taking the opposite sign below cannot overflow for a 32-bit
        // count.
        long long count = SCF_Get(r.Storage_Count, i);
        // Only modes -1 and -2 have positions in the list. For other modes the count is written as
        // stored and no rows follow, since n stays 0.
        const bool table = type == -1 || type == -2;
        int n = 0;
        if (table) {
            // The table holds at most 100 positions per stage; the count keeps its sign.
            n = SCF_Bound(count < 0 ? -count : count, SCF_STORAGE_SIZE);
            // The written count must match the rows below it: a stored -130 gives 100 rows and is
            // written as -100.
            count = count < 0 ? -n : n;
        }
        if (!w.Put(Scf_Lines_Line().I(i).I(type).I(count).I(SCF_Get(r.Storage_Number, i)))) return false;
        for (int j = 1; j <= n; ++j) {
            // Every stage owns 100 places whether it uses them or not, so position 3 of stage 2 is
            // element 103.
            const long long e = static_cast<long long>(SCF_STORAGE_SIZE) * (i - 1) + j;
            if (!w.Put(Scf_Lines_Line().X(8).I(j).E(SCF_Get(r.Storage_List, e), At("Storage_List", e))))
                return false;
        }
    }
    return w.Blank();
}

// Writes the body count, then for each stage each body: a head line, the lines of its plasticity
// model and, where they apply, three block lines.
bool SCF_Write_Materials(File_Line_Writer& w, const SCF& r) {
    if (!w.Put(Scf_Lines_Line().I(r.Workpiece_Count))) return false;
    const long long bodies = r.Workpiece_Count;
    for (long long i = 1; i <= r.nStage; ++i) {
        for (long long j = 1; j <= bodies; ++j) {
            // Bodies are numbered through stage by stage: with 3 bodies, body 1 of stage 2 is
            // number 4. Model, flag, name, constants, table and blocks are all looked up by this
            // number.
            const long long o = (i - 1) * bodies + j;
            const std::int32_t m = SCF_Get(r.Material_Model, o);
            const std::int32_t option = SCF_Get(r.Material_Flag, o);
            if (!w.Put(Scf_Lines_Line().I(i).I(j).I(m).I(option).X(8).A(Get_Name(r.Material_Name, o))))
                return false;
            if (!Write_Model_Lines(w, r, o)) return false;
            // A flag of 1 brings the block lines even for a model that has no lines of its own,
            // such as 0. They then follow the head line directly.
            if (Has_Model_Lines(m) || option == 1) {
                const Array_R8* blocks[3] = {&r.Material_Block_A, &r.Material_Block_B, &r.Material_Block_C};
                static constexpr const char* BLOCK_NAMES[3] = {"Material_Block_A", "Material_Block_B",
                                                               "Material_Block_C"};
                for (int b = 0; b < 3; ++b) {
                    Scf_Lines_Line l;
                    l.X(8);
                    for (int k = 1; k <= SCF_MAT_BLOCK_SIZE; ++k) {
                        // Each body has its own stretch of SCF_MAT_BLOCK_SIZE values in each of
                        // the three arrays. Unlike most model constants, these are written as
                        // stored, without being kept away from zero.
                        const long long e = SCF_MAT_BLOCK_SIZE * (o - 1) + k;
                        l.E(SCF_Get(*blocks[b], e), At(BLOCK_NAMES[b], e));
                    }
                    if (!w.Put(l)) return false;
                }
            }
        }
    }
    return w.Blank();
}

// Writes two lists over the stages: first the four reset quantities with their optional formula
// and tables, then the density lines. `density` decides whether a blank line parts the two.
bool SCF_Write_Reset(File_Line_Writer& w, const SCF& r, SCF_Density_Lines density) {
    // The four quantities are kept in separate arrays; these lists put them side by side so that
    // one index k picks the type, value, count, table and names of the same quantity. The order
    // must be the same in all of them.
    const Array_I4* types[4] = {&r.Reset_Option_1, &r.Reset_Option_2, &r.Reset_Option_3, &r.Reset_Option_4};
    const Array_R8* values[4] = {&r.Reset_Value_1, &r.Reset_Value_2, &r.Reset_Value_3, &r.Reset_Value_4};
    const Array_I4* counts[4] = {&r.Reset_Table_Count_1, &r.Reset_Table_Count_2, &r.Reset_Table_Count_3,
                                 &r.Reset_Table_Count_4};
    const Array_R8* tables[4] = {&r.Reset_Table_1, &r.Reset_Table_2, &r.Reset_Table_3, &r.Reset_Table_4};
    static constexpr const char* VALUE_NAMES[4] = {"Reset_Value_1", "Reset_Value_2", "Reset_Value_3",
                                                   "Reset_Value_4"};
    static constexpr const char* TABLE_NAMES[4] = {"Reset_Table_1", "Reset_Table_2", "Reset_Table_3",
                                                   "Reset_Table_4"};
    for (long long i = 1; i <= r.nStage; ++i) {
        const bool formula = SCF_Get(r.Reset_Coefficient_Flag, i) != 0;
        Scf_Lines_Line d1;
        // A negative stage number marks that a coefficient line follows: stage 3 with the flag set
        // is written as -3. Stages start at 1, so the sign is never ambiguous.
        d1.I(formula ? -i : i);
        for (int k = 0; k < 4; ++k) d1.I(SCF_Get(*types[k], i));
        for (int k = 0; k < 4; ++k) d1.E(SCF_Get(*values[k], i), At(VALUE_NAMES[k], i));
        if (!w.Put(d1)) return false;
        if (formula) {
            Scf_Lines_Line l;
            l.X(16);
            // Five coefficients belong to each stage, so stage 2 has elements 6 to 10.
            for (int v = 1; v <= 5; ++v)
                l.E(SCF_Get(r.Reset_Coefficient, 5 * (i - 1) + v), At("Reset_Coefficient", 5 * (i - 1) + v));
            if (!w.Put(l)) return false;
        }
        for (int k = 0; k < 4; ++k) {
            // Only a type above 1 brings a table. For the others neither a count nor rows are
            // written; the types on the stage's first line show which tables follow, in the order
            // of k.
            if (SCF_Get(*types[k], i) <= 1) continue;
            const int n = SCF_Bound(SCF_Get(*counts[k], i), SCF_RESET_PAIR_MAX);
            if (!w.Put(Scf_Lines_Line().X(16).I(n))) return false;
            for (int p = 1; p <= n; ++p) {
                // The pairs lie flat, so pair 3 of stage 1 is elements 5 and 6: e - 1 is its first
                // value and e its second.
                const long long e = SCF_RESET_TABLE_SIZE * (i - 1) + 2 * p;
                if (!w.Put(Scf_Lines_Line()
                               .X(16)
                               .I(p)
                               .E(SCF_Get(*tables[k], e - 1), At(TABLE_NAMES[k], e - 1))
                               .E(SCF_Get(*tables[k], e), At(TABLE_NAMES[k], e))))
                    return false;
            }
        }
    }
    // The blank goes out only in After_Blank mode; otherwise the density lines follow the last
    // reset line at once.
    if (density == SCF_Density_Lines::After_Blank && !w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        const long long b = 5 * (i - 1);
        // Each stage has five parameters but three are written, with a fixed zero between the
        // first and the second. For stage 2, b is 5 and elements 6, 7 and 8 are used.
        if (!w.Put(Scf_Lines_Line()
                       .I(i)
                       .I(SCF_Get(r.Reset_Mode, i))
                       .X(24)
                       .E(SCF_Get(r.Reset_Parameter, b + 1), At("Reset_Parameter", b + 1))
                       .E(0.0)
                       .E(SCF_Get(r.Reset_Parameter, b + 2), At("Reset_Parameter", b + 2))
                       .E(SCF_Get(r.Reset_Parameter, b + 3), At("Reset_Parameter", b + 3))))
            return false;
    }
    return w.Blank();
}

// Writes eight lines for each stage, the same number whatever the remeshing type is, and only the
// first of them starts with the stage number.
bool SCF_Write_Local_Remeshing(File_Line_Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(
                Scf_Lines_Line().I(i).I(SCF_Get(r.Local_Remesh_Type, i)).I(SCF_Get(r.Local_Mesh_Density, i))))
            return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .E(SCF_Get(r.Local_Distortion_Angle, i), At("Local_Distortion_Angle", i))
                       .E(SCF_Get(r.Local_Distortion, i), At("Local_Distortion", i))
                       .E(SCF_Get(r.Local_Penetration, i), At("Local_Penetration", i))
                       .E(SCF_Get(r.Local_Spare_Real, i), At("Local_Spare_Real", i))
                       .E(SCF_Get(r.Local_Boundary_Stretching, i), At("Local_Boundary_Stretching", i))
                       .E(SCF_Get(r.Local_Min_Thickness, i), At("Local_Min_Thickness", i))
                       .I(SCF_Get(r.Local_After_Remeshing, i))))
            return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .I(SCF_Get(r.Local_Point_Method, i))
                       .I(SCF_Get(r.Local_Nodes_Added, i))
                       .I(SCF_Get(r.Local_Nodes_Densified, i))))
            return false;
        // Offsets for the arrays with two and with four values per stage. For stage 2 they are 2
        // and 4, giving boundary nodes 3 and 4 and point values 5 to 8.
        const long long p2 = 2 * (i - 1), p4 = 4 * (i - 1);
        // The two densify factors are split up: the first stands here with the boundary nodes,
        // ahead of both point lines, and the second gets a line of its own after them.
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .I(SCF_Get(r.Local_Boundary_Node, p2 + 1))
                       .I(SCF_Get(r.Local_Boundary_Node, p2 + 2))
                       .I(SCF_Get(r.Local_Densify_Factor, p2 + 1))))
            return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .E(SCF_Get(r.Local_Densify_Point, p4 + 1), At("Local_Densify_Point", p4 + 1))
                       .E(SCF_Get(r.Local_Densify_Point, p4 + 2), At("Local_Densify_Point", p4 + 2))))
            return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .E(SCF_Get(r.Local_Densify_Point, p4 + 3), At("Local_Densify_Point", p4 + 3))
                       .E(SCF_Get(r.Local_Densify_Point, p4 + 4), At("Local_Densify_Point", p4 + 4))))
            return false;
        if (!w.Put(Scf_Lines_Line().X(8).I(SCF_Get(r.Local_Densify_Factor, p2 + 2)))) return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .I(SCF_Get(r.Local_Die_Number, i))
                       .I(SCF_Get(r.Local_Die_Corner, i))
                       .I(SCF_Get(r.Local_Repeat_Count, i))
                       .X(8)
                       .E(SCF_Get(r.Local_Region_Radius, i), At("Local_Region_Radius", i))
                       .I(SCF_Get(r.Local_Boundary_Density, i))))
            return false;
    }
    return w.Blank();
}

// Writes five lists parted by blank lines. Each list runs over all stages before the next one
// begins, so the values of one stage are spread over the whole block.
bool SCF_Write_Stage_Settings(File_Line_Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Scf_Lines_Line().I(i).I(SCF_Get(r.Stage_Code, i)))) return false;
        const long long p2 = 2 * (i - 1);
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .I(SCF_Get(r.Stage_Code_Int, p2 + 1))
                       .I(SCF_Get(r.Stage_Code_Int, p2 + 2))
                       .E(SCF_Get(r.Stage_Code_Limit, p2 + 1), At("Stage_Code_Limit", p2 + 1))
                       .E(SCF_Get(r.Stage_Code_Limit, p2 + 2), At("Stage_Code_Limit", p2 + 2))))
            return false;
        Scf_Lines_Line l;
        // Seven reals belong to each stage, so stage 2 takes elements 8 to 14.
        l.X(8);
        for (int v = 1; v <= 7; ++v)
            l.E(SCF_Get(r.Stage_Code_Real, 7 * (i - 1) + v), At("Stage_Code_Real", 7 * (i - 1) + v));
        if (!w.Put(l)) return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Scf_Lines_Line()
                       .I(i)
                       .I(SCF_Get(r.Stage_Int_Group, i))
                       .I(SCF_Get(r.Stage_Int_1, i))
                       .I(SCF_Get(r.Stage_Int_2, i))
                       .I(SCF_Get(r.Stage_Int_3, i))))
            return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Scf_Lines_Line()
                       .I(i)
                       .E(SCF_Get(r.Stage_Real_1, i), At("Stage_Real_1", i))
                       .E(SCF_Get(r.Stage_Real_2, i), At("Stage_Real_2", i))
                       .E(SCF_Get(r.Stage_Real_3, i), At("Stage_Real_3", i))
                       .E(SCF_Get(r.Stage_Real_4, i), At("Stage_Real_4", i))
                       .E(SCF_Get(r.Stage_Real_5, i), At("Stage_Real_5", i))))
            return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Scf_Lines_Line().I(i).I(SCF_Get(r.Stage_Flag, i)))) return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Scf_Lines_Line().I(i).I(SCF_Get(r.Stage_Switch, i)))) return false;
        // The four reals are written whatever the switch says, so each stage has two lines here.
        // Stage 2 takes elements 5 to 8.
        Scf_Lines_Line l;
        l.X(8);
        for (int v = 1; v <= 4; ++v)
            l.E(SCF_Get(r.Stage_Switch_Real, 4 * (i - 1) + v), At("Stage_Switch_Real", 4 * (i - 1) + v));
        if (!w.Put(l)) return false;
    }
    return w.Blank();
}

// Writes tables A and B, whose row numbers vary by stage, then the triples and quads, whose size
// is fixed. Blank lines part the four lists.
bool SCF_Write_Tables(File_Line_Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        const int n = SCF_Bound(SCF_Get(r.Table_A_Count, i), SCF_TABLE_ROW_MAX);
        if (!w.Put(Scf_Lines_Line().I(i).I(n))) return false;
        for (int q = 1; q <= n; ++q) {
            // The integer arrays have one place per row and SCF_TABLE_ROW_MAX rows per stage,
            // while the real array needs the separate offset below.
            const long long e = SCF_TABLE_ROW_MAX * (i - 1) + q;
            Scf_Lines_Line l;
            l.X(8)
                .I(q)
                .I(SCF_Get(r.Table_A_Int_1, e))
                .I(SCF_Get(r.Table_A_Int_2, e))
                .I(SCF_Get(r.Table_A_Int_3, e));
            // A row takes ten places in the real array, of which table A writes the first five:
            // row 3 of stage 1 has b = 20 and writes elements 21 to 25.
            const long long b = SCF_TABLE_REAL_SIZE * (i - 1) + 10 * (q - 1);
            for (int v = 1; v <= 5; ++v) l.E(SCF_Get(r.Table_A_Real, b + v), At("Table_A_Real", b + v));
            if (!w.Put(l)) return false;
        }
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        // The bound keeps the rows inside this stage's part of the arrays, and the bounded number
        // is the one written.
        const int n = SCF_Bound(SCF_Get(r.Table_B_Count, i), SCF_TABLE_ROW_MAX);
        if (!w.Put(Scf_Lines_Line().I(i).I(n))) return false;
        for (int q = 1; q <= n; ++q) {
            const long long e = SCF_TABLE_ROW_MAX * (i - 1) + q;
            Scf_Lines_Line l;
            l.X(8).I(q).I(SCF_Get(r.Table_B_Int, e));
            // Same ten-place rows as table A, but seven are written: row 2 of stage 1 writes
            // elements 11 to 17.
            const long long b = SCF_TABLE_REAL_SIZE * (i - 1) + 10 * (q - 1);
            for (int v = 1; v <= 7; ++v) l.E(SCF_Get(r.Table_B_Real, b + v), At("Table_B_Real", b + v));
            if (!w.Put(l)) return false;
        }
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        // Three pairs per stage, one from A and one from B on each line. Stage 2 uses elements 4,
        // 5 and 6, and only its first line carries the stage number.
        const long long p3 = 3 * (i - 1);
        if (!w.Put(Scf_Lines_Line()
                       .I(i)
                       .I(SCF_Get(r.Stage_Triple_A, p3 + 1))
                       .I(SCF_Get(r.Stage_Triple_B, p3 + 1))))
            return false;
        for (int v = 2; v <= 3; ++v) {
            if (!w.Put(Scf_Lines_Line()
                           .X(8)
                           .I(SCF_Get(r.Stage_Triple_A, p3 + v))
                           .I(SCF_Get(r.Stage_Triple_B, p3 + v))))
                return false;
        }
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        Scf_Lines_Line l;
        l.I(i);
        // Stage 2 takes elements 5 to 8.
        for (int v = 1; v <= 4; ++v) l.I(SCF_Get(r.Stage_Quad, 4 * (i - 1) + v));
        if (!w.Put(l)) return false;
    }
    return w.Blank();
}

// Writes the general heat settings, two lists over the stages and two trailing tables that do not
// depend on the stage.
bool SCF_Write_Heat(File_Line_Writer& w, const SCF& r) {
    if (!w.Put(Scf_Lines_Line().I(r.Heat_Option))) return false;
    if (!w.Put(Scf_Lines_Line().I(r.Heat_Int_1).I(r.Heat_Int_2).I(r.Heat_Int_3).I(r.Heat_Int_4)))
        return false;
    if (!w.Put(Scf_Lines_Line()
                   .X(8)
                   .E(r.Heat_Real_1, "Heat_Real_1")
                   .E(r.Heat_Real_2, "Heat_Real_2")
                   .E(r.Heat_Real_3, "Heat_Real_3")))
        return false;
    // Integers and reals are mixed on this line, so the order of the calls matters more than the
    // numbers in the names.
    if (!w.Put(Scf_Lines_Line()
                   .I(r.Heat_Int_5)
                   .E(r.Heat_Real_4, "Heat_Real_4")
                   .I(r.Heat_Int_6)
                   .E(r.Heat_Real_5, "Heat_Real_5")
                   .E(r.Heat_Real_6, "Heat_Real_6")))
        return false;
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Scf_Lines_Line()
                       .I(i)
                       .E(SCF_Get(r.Heat_Forming_1, i), At("Heat_Forming_1", i))
                       .E(SCF_Get(r.Heat_Forming_2, i), At("Heat_Forming_2", i))
                       .E(SCF_Get(r.Heat_Forming_3, i), At("Heat_Forming_3", i))
                       .X(8)
                       .A(Get_Name(r.Heat_Name, i))))
            return false;
    }
    if (!w.Blank()) return false;

    // Four lines per stage: two of integers, then two of reals with four and three values.
    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Scf_Lines_Line()
                       .I(i)
                       .I(SCF_Get(r.Heat_Stage_Int_1, i))
                       .I(SCF_Get(r.Heat_Stage_Int_2, i))
                       .I(SCF_Get(r.Heat_Stage_Int_3, i))
                       .I(SCF_Get(r.Heat_Stage_Int_4, i))))
            return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .I(SCF_Get(r.Heat_Stage_Int_5, i))
                       .I(SCF_Get(r.Heat_Stage_Int_6, i))
                       .I(SCF_Get(r.Heat_Stage_Int_7, i))
                       .I(SCF_Get(r.Heat_Stage_Int_8, i))))
            return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .E(SCF_Get(r.Heat_Stage_Real_1, i), At("Heat_Stage_Real_1", i))
                       .E(SCF_Get(r.Heat_Stage_Real_2, i), At("Heat_Stage_Real_2", i))
                       .E(SCF_Get(r.Heat_Stage_Real_3, i), At("Heat_Stage_Real_3", i))
                       .E(SCF_Get(r.Heat_Stage_Real_4, i), At("Heat_Stage_Real_4", i))))
            return false;
        if (!w.Put(Scf_Lines_Line()
                       .X(8)
                       .E(SCF_Get(r.Heat_Stage_Real_5, i), At("Heat_Stage_Real_5", i))
                       .E(SCF_Get(r.Heat_Stage_Real_6, i), At("Heat_Stage_Real_6", i))
                       .E(SCF_Get(r.Heat_Stage_Real_7, i), At("Heat_Stage_Real_7", i))))
            return false;
    }
    if (!w.Blank()) return false;

    // The rows belong to the whole file, not to a stage, so the limit comes from the arrays' real
    // lengths. All seven arrays that the rows read must be in the list.
    const int n1 =
        List_Rows(r.Heat_Table_A_Count,
                  {r.Heat_Table_A_Int_1.Count(), r.Heat_Table_A_Int_2.Count(), r.Heat_Table_A_Real_1.Count(),
                   r.Heat_Table_A_Real_2.Count(), r.Heat_Table_A_Real_3.Count(),
                   r.Heat_Table_A_Real_4.Count(), r.Heat_Table_A_Real_5.Count()});
    if (!w.Put(Scf_Lines_Line().I(n1))) return false;
    for (int k = 1; k <= n1; ++k) {
        if (!w.Put(Scf_Lines_Line()
                       .I(k)
                       .I(SCF_Get(r.Heat_Table_A_Int_1, k))
                       .I(SCF_Get(r.Heat_Table_A_Int_2, k))
                       .E(SCF_Get(r.Heat_Table_A_Real_1, k), At("Heat_Table_A_Real_1", k))
                       .E(SCF_Get(r.Heat_Table_A_Real_2, k), At("Heat_Table_A_Real_2", k))
                       .E(SCF_Get(r.Heat_Table_A_Real_3, k), At("Heat_Table_A_Real_3", k))
                       .E(SCF_Get(r.Heat_Table_A_Real_4, k), At("Heat_Table_A_Real_4", k))
                       .E(SCF_Get(r.Heat_Table_A_Real_5, k), At("Heat_Table_A_Real_5", k))))
            return false;
    }
    if (!w.Blank()) return false;

    const int n2 =
        List_Rows(r.Heat_Table_B_Count, {r.Heat_Table_B_Int_1.Count(), r.Heat_Table_B_Int_2.Count(),
                                         r.Heat_Table_B_Real_1.Count(), r.Heat_Table_B_Real_2.Count()});
    if (!w.Put(Scf_Lines_Line().I(n2))) return false;
    for (int k = 1; k <= n2; ++k) {
        if (!w.Put(Scf_Lines_Line()
                       .I(k)
                       .I(SCF_Get(r.Heat_Table_B_Int_1, k))
                       .I(SCF_Get(r.Heat_Table_B_Int_2, k))
                       .E(SCF_Get(r.Heat_Table_B_Real_1, k), At("Heat_Table_B_Real_1", k))
                       .E(SCF_Get(r.Heat_Table_B_Real_2, k), At("Heat_Table_B_Real_2", k))))
            return false;
    }
    // The other block writers here end with a blank line; this one stops right after the last row
    // of the second table, or after its count when there are no rows.
    return true;
}

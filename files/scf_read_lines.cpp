/*
 * Moves the shared line groups of a condition file into one SCF record, with an SCF_Read_Lines
 * carrying the stream, the statement counter and the record through every step. Order matters: the
 * process lines supply Expert_I and Unit, which later steps consult, the stage count sizes the
 * stage tables and sets the nStage that later loops and stage checks rely on, and the material
 * section sizes the slot tables. Per-stage tables are flat and 1-based, and apart from the storage
 * list the stage number written on the line, not the loop counter, picks the element. The first
 * failure returns false with the record half filled, so readers work on the copy from
 * SCF_Fresh_Record.
 */
#include "files/scf_read_lines.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Takes long long so that 32-bit numbers and wider intermediate values are compared without
// narrowing; both ends count as inside.
bool Scf_Read_Lines_In_Range(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// The name, a NUL and blanks (no NUL when it fills the field); an empty name is the empty text.
template <std::size_t L> void Scf_Read_Lines_Store_Name(Fixed_Text<L>& field, std::string_view name) {
    // File_Store_Name wants a flag to set, but it is dropped here: callers work out their own unit
    // flag from whether the name is empty.
    std::uint8_t set = 0;
    File_Line_Reader::File_Store_Name(field, set, name);
}

} // namespace

// Needs Expert_I filled beforehand, because its sixth integer decides whether a damage line stands
// in front of the reals. Expert_R must have room for n values.
bool SCF_Read_Expert_Reals(SCF_Read_Lines& r, int n) {
    SCF& s = r.S();
    const int dm = s.Expert_I[6 - 1];
    // Code 5 fills Damage_Constant[4] and code 8 fills Damage_Constant[7]. For any other code no
    // line is read, so a wrong code would shift every later statement by one line.
    if (dm >= 5 && dm <= 8 && !r.Read({s.Damage_Constant[dm - 1]})) return false;
    // The last line may be short: n = 25 reads 10, 10 and 5 values.
    for (int k = 0; k < n; k += 10) {
        if (!r.Read({Free_Format_Target::Reals(s.Expert_R + k, std::min(10, n - k))})) return false;
    }
    return true;
}

bool SCF_Read_Process_Lines(SCF_Read_Lines& r) {
    SCF& s = r.S();
    using T = Free_Format_Target;
    // The || chain runs from left to right and stops at the first failure, so the statements are
    // read in file order and the row counter stays at the one that failed. Reordering the terms
    // changes the file format.
    if (!r.Read({s.Version, s.Class_Code, s.Control_Int_3, s.Solver}) ||
        !r.Read({s.Plastic, s.Cores, s.Control_Int_9}) ||
        !r.Read({s.Control_Int_10, s.Stage_Control, s.Incompressibility, s.Unit, s.Check_Folding}) ||
        !r.Read({s.Friction_Switch, s.Control_Int_16, s.Control_Int_17, s.Control_Int_18}) ||
        !r.Read({s.Velocity_Pressure_Error, s.FE_Error}) || !r.Read({s.First_Step, s.Last_Step}) ||
        !r.Read({s.Remeshing_Type, s.Angle_Max, s.Distortion, s.Penetration, s.Expansion, s.After_Remeshing,
                 s.Local_Remeshing}))
        return false;
    // Zero in the file stands for the default, so the record does not hold 0 here after a
    // successful read.
    if (s.After_Remeshing == 0) s.After_Remeshing = 50;
    if (!r.Read({s.Node_Separation_Step, s.Contact_R1, s.Contact_R2})) return false;
    // All 30 integers have to be in place before SCF_Read_Expert_Reals, which looks at the sixth.
    for (int k = 0; k < 30; k += 10) {
        if (!r.Read({T::Ints(s.Expert_I + k, 10)})) return false;
    }
    return SCF_Read_Expert_Reals(r, 30) && r.Read({T::Reals(s.Solver_Real, 3)});
}

bool SCF_Read_Stage_Count(SCF_Read_Lines& r) {
    SCF& s = r.S();
    std::int32_t n = 0;
    if (!r.Read({n})) return false;
    // Checked before sizing, so a damaged count cannot ask for a huge allocation; 0 is accepted
    // and makes the per-stage loops run no turns.
    if (!Scf_Read_Lines_In_Range(n, 0, SCF_MAX_STAGE)) return r.Fail();
    // From here on SCF_Read_Lines::Stage accepts 1 .. n, the same n the tables are sized for. The
    // two must change together.
    s.nStage = n;
    SCF_Size_Stages(s, n);
    return true;
}

bool SCF_Read_Storage(SCF_Read_Lines& r) {
    SCF& s = r.S();
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0, t = 0, c = 0, o = 0;
        // The stage number is checked before it is used as an index; Stage itself marks the
        // statement as failed.
        if (!r.Read({st, t, c, o}) || !r.Stage(st)) return false;
        s.Storage_Mode(st) = t;
        // Stored with its sign; only the loop below uses the absolute value.
        s.Storage_Count(st) = c;
        s.Storage_Number(st) = o;
        // Other modes have no list lines, so the next statement already belongs to the next stage.
        if (t != -1 && t != -2) continue;
        // Widened first, because the absolute value of the smallest 32-bit integer does not fit in
        // 32 bits.
        const long long n = std::llabs(static_cast<long long>(c));
        if (n > SCF_STORAGE_ROOM) return r.Fail();
        for (long long k = 1; k <= n; ++k) {
            std::int32_t j = 0;
            double w = 0;
            if (!r.Read({j, w})) return false;
            // Each line names its own position j, so the points may come in any order and a
            // repeated j overwrites the earlier weight.
            if (!Scf_Read_Lines_In_Range(j, 1, SCF_STORAGE_ROOM)) return r.Fail();
            s.Storage_List(SCF_STORAGE_ROOM * (i - 1) + j) = w;
        }
    }
    return true;
}

namespace {

// Whether a model code has lines of its own after the body line (and so the three constant blocks).
bool Model_Has_Lines(std::int32_t t) { return t == 13 || t == 16 || (t >= -4 && t <= 10 && t != 0); }

} // namespace

// The model lines of body o, chosen by the model code t.
bool SCF_Read_Material_Model(SCF_Read_Lines& r, int o, std::int32_t t) {
    // Slot o must lie within the tables already sized by SCF_Size_Bodies, since the pointers below
    // go straight into them. The integers are stored before the table rows are checked, so a
    // failed read leaves them set.
    SCF& s = r.S();
    // Each slot owns 12 consecutive constants: slot 3 starts at element 25. The pointers stay
    // valid because nothing resizes the tables while a model is read.
    double* c0 = s.Material_Constant.At(12 * (o - 1) + 1);
    double* p0 = s.Material_Table.At(SCF_MATERIAL_ROOM * (o - 1) + 1);
    auto c = [c0](int k) -> double& { return c0[k - 1]; }; // constants C1 .. C12
    auto p = [p0](int e) -> double& { return p0[e - 1]; }; // table values P(1) .. P(600)
    // Sets the row count and all the slot's integers at once, so that a model which does not use
    // one leaves 0 there.
    auto ints = [&](std::int32_t n, std::int32_t i2, std::int32_t i3, std::int32_t i4) {
        s.Material_Table_Count(o) = n;
        s.Material_Int_2(o) = i2;
        s.Material_Int_3(o) = i3;
        s.Material_Int_4(o) = i4;
        s.Material_Int_5(o) = 0;
    };
    // n point lines of a point number and w values, stored at the point's number.
    auto points = [&](std::int32_t n, int w) {
        // Rows that fit in the slot's block: with 600 values, 150 rows of width 4 or 100 rows of
        // width 6.
        const int room = SCF_MATERIAL_ROOM / w;
        if (n > room) return r.Fail();
        for (int k = 1; k <= n; ++k) {
            std::int32_t q = 0;
            // The row waits here because its place is known only once q has been read and checked.
            // Six is the widest row in use, so a wider model needs a larger buffer.
            double v[6] = {};
            if (!r.Read({q, Free_Format_Target::Reals(v, w)})) return false;
            if (!Scf_Read_Lines_In_Range(q, 1, room)) return r.Fail();
            // With w = 4, point 3 fills P(9) .. P(12). A repeated point number replaces the
            // earlier row.
            std::copy_n(v, w, &p(w * (q - 1) + 1));
        }
        return true;
    };
    using T = Free_Format_Target;
    switch (t) {
    case 13:
    case 16: {
        std::int32_t n = 0, a = 0, b = 0;
        // The file gives C7 .. C12 first and C1 .. C4 on the next line; C5 and C6 are left as they
        // were.
        if (!r.Read({T::Reals(&c(7), 6)}) || !r.Read({T::Reals(&c(1), 4)}) || !r.Read({n, a, b}))
            return false;
        ints(n, a, b, 0);
        return points(n, 4);
    }
    case 10:
        if (!r.Read({c(4), c(5)})) return false;
        // Not in the file: this model fixes C6 itself.
        c(6) = 0.01;
        ints(0, 0, 0, 0);
        return true;
    case 9:
        if (!r.Read({c(2)}) || !r.Read({T::Reals(&c(3), 4)})) return false;
        // C1 is derived from the unit read with the process lines, so those must come before the
        // materials.
        c(1) = s.Unit == 1 ? 1.0 : 9.80665;
        ints(0, 0, 0, 0);
        return true;
    case 8: {
        double r1 = 0, r2 = 0;
        std::int32_t n = 0;
        // The two leading reals go to C5 and C6, and r1 is also needed for every table row below.
        if (!r.Read({r1, r2}) || !r.Read({n})) return false;
        c(5) = r1;
        c(6) = r2;
        ints(n, 0, 0, 0);
        // Rows are stored as triples here, so the block holds a third of its values as rows, 200
        // of 600.
        if (n > SCF_MATERIAL_ROOM / 3) return r.Fail();
        for (int k = 1; k <= n; ++k) {
            std::int32_t q = 0;
            double x = 0, y = 0;
            if (!r.Read({q, x, y})) return false;
            if (!Scf_Read_Lines_In_Range(q, 1, SCF_MATERIAL_ROOM / 3)) return r.Fail();
            p(3 * q - 2) = x;
            p(3 * q - 1) = y;
            // The line holds only two values; the third of each triple is the common r1. Point 2
            // fills P(4), P(5) and P(6) = r1.
            p(3 * q) = r1;
        }
        return true;
    }
    case 7: {
        std::int32_t n = 0;
        if (!r.Read({n, T::Reals(&c(9), 4)})) return false;
        c(7) = 0;
        c(8) = 0;
        // The row count goes into both the table count and Material_Int_3, with Material_Int_2
        // fixed at 1.
        ints(n, 1, n, 0);
        return points(n, 4);
    }
    case 6: {
        std::int32_t a = 0, n = 0;
        // Here the row count is the second integer; the first is kept in Material_Int_4.
        if (!r.Read({a, n, T::Reals(&c(9), 4)})) return false;
        c(7) = 0;
        c(8) = 0;
        ints(n, 1, n, a);
        return points(n, 6);
    }
    case 5: {
        // The line order is C5, C6, C1, C2, not the order of the constants.
        if (!r.Read({c(5), c(6), c(1), c(2)})) return false;
        c(3) = 0;
        c(4) = 0;
        // The table always has three rows of three values, P(1) .. P(9), so the count is set here
        // rather than read.
        ints(3, 0, 0, 0);
        for (int k = 1; k <= 3; ++k) {
            if (!r.Read({T::Reals(&p(3 * k - 2), 3)})) return false;
        }
        return true;
    }
    case 1:
    case 2:
    case 3:
    case 4:
        if (!r.Read({T::Reals(&c(1), 3)})) return false;
        ints(0, 0, 0, 0);
        return true;
    case -1:
    case -2:
    case -3:
    case -4:
        // Negative codes read the same first line as their positive counterparts and then a second
        // one for C4 .. C6.
        if (!r.Read({T::Reals(&c(1), 3)})) return false;
        ints(0, 0, 0, 0);
        return r.Read({T::Reals(&c(4), 3)});
    // A code without lines reads nothing and succeeds. Its table count and the integers 2 to 4
    // keep their earlier values.
    default:
        return true;
    }
}

bool SCF_Read_Materials(SCF_Read_Lines& r) {
    SCF& s = r.S();
    std::int32_t nb = 0;
    if (!r.Read({nb})) return false;
    // Both limits are needed: 200 stages with 60 bodies pass one by one, but their 12000 slots
    // exceed SCF_MAX_SLOT. The product is formed in 64 bits.
    if (!Scf_Read_Lines_In_Range(nb, 0, SCF_MAX_BODY) || static_cast<long long>(s.nStage) * nb > SCF_MAX_SLOT)
        return r.Fail();
    s.Workpiece_Count = nb;
    SCF_Size_Bodies(s, s.nStage * nb);
    for (int i = 1; i <= s.nStage; ++i) {
        for (int j = 1; j <= nb; ++j) {
            std::int32_t st = 0, b = 0, t = 0, opt = 0;
            std::string text;
            // Name looks at the line of the statement just read, so it has to run before the model
            // lines are read.
            if (!r.Read({st, b, t, opt}) || !r.Name(5, text)) return false;
            if (!r.Stage(st) || !Scf_Read_Lines_In_Range(b, 1, nb)) return r.Fail();
            // Slots run through the bodies of stage 1, then those of stage 2: with nb = 3, body 1
            // of stage 2 is slot 4.
            const int o = (st - 1) * nb + b;
            std::string_view name = text;
            // A written 0 marks a missing name; it becomes the empty text and gives unit flag 0.
            if (name == "0") name = {};
            Scf_Read_Lines_Store_Name(s.Material_Name(o), name);
            s.Material_Unit(o) = name.empty() ? 0 : 1;
            s.Material_Model(o) = t;
            s.Material_Flag(o) = opt;
            s.Material_Int_5(o) = 0;
            if (!SCF_Read_Material_Model(r, o, t)) return false;
            // A flag of 1 brings the blocks even for a model code that has no lines of its own.
            if (Model_Has_Lines(t) || opt == 1) {
                // One line of ten values for each block, in the order A, B, C; slot 2 starts at
                // element 11 of each.
                for (Array_R8* a : {&s.Material_Block_A, &s.Material_Block_B, &s.Material_Block_C}) {
                    if (!r.Read({Free_Format_Target::Reals(a->At(10 * (o - 1) + 1), 10)})) return false;
                }
            }
        }
    }
    return true;
}

bool SCF_Read_Reset(SCF_Read_Lines& r) {
    SCF& s = r.S();
    // The record keeps the four items in separately named arrays; these pointer tables let one
    // loop serve them all. Entry q must mean the same item in all four tables.
    Array_I4* kind[4] = {&s.Reset_Option_1, &s.Reset_Option_2, &s.Reset_Option_3, &s.Reset_Option_4};
    Array_R8* value[4] = {&s.Reset_Value_1, &s.Reset_Value_2, &s.Reset_Value_3, &s.Reset_Value_4};
    Array_I4* count[4] = {&s.Reset_Table_Count_1, &s.Reset_Table_Count_2, &s.Reset_Table_Count_3,
                          &s.Reset_Table_Count_4};
    Array_R8* table[4] = {&s.Reset_Table_1, &s.Reset_Table_2, &s.Reset_Table_3, &s.Reset_Table_4};
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0, k[4] = {};
        double x[4] = {};
        if (!r.Read({st, Free_Format_Target::Ints(k, 4), Free_Format_Target::Reals(x, 4)})) return false;
        // The absolute value is checked in 64 bits before the sign is removed. This also rejects
        // the smallest 32-bit integer, whose negation on the next line would overflow.
        if (!r.Stage(std::llabs(static_cast<long long>(st)))) return false;
        const int u = st < 0 ? -st : st;
        for (int q = 0; q < 4; ++q) {
            (*kind[q])(u) = k[q];
            (*value[q])(u) = x[q];
        }
        // The minus sign is only a marker that a coefficient line follows: -2 means stage 2 with
        // its five coefficients at elements 6 .. 10.
        s.Reset_Coefficient_Flag(u) = st < 0 ? 1 : 0;
        if (st < 0 && !r.Read({Free_Format_Target::Reals(s.Reset_Coefficient.At(5 * (u - 1) + 1), 5)}))
            return false;
        // Tables follow the coefficient line in item order, and an item with option 0 or 1 has no
        // count line at all. Its stored table count is then left unchanged.
        for (int q = 0; q < 4; ++q) {
            if (k[q] <= 1) continue;
            std::int32_t m = 0;
            if (!r.Read({m})) return false;
            if (m > SCF_RESET_PAIRS) return r.Fail();
            (*count[q])(u) = m;
            for (int p = 1; p <= m; ++p) {
                std::int32_t j = 0;
                double px = 0, py = 0;
                if (!r.Read({j, px, py})) return false;
                if (!Scf_Read_Lines_In_Range(j, 1, SCF_RESET_PAIRS)) return r.Fail();
                // Pairs lie one after the other in the stage's block: in stage 1, pair 3 goes to
                // elements 5 and 6.
                const int base = 2 * SCF_RESET_PAIRS * (u - 1);
                (*table[q])(base + 2 * j - 1) = px;
                (*table[q])(base + 2 * j) = py;
            }
        }
    }
    return true;
}

bool SCF_Read_Density(SCF_Read_Lines& r) {
    SCF& s = r.S();
    using T = Free_Format_Target;
    const int n = s.nStage;
    for (int i = 1; i <= n; ++i) { // D2: relative density
        std::int32_t st = 0, type = 0;
        double v[4] = {};
        if (!r.Read({st, type, T::Reals(v, 4)}) || !r.Stage(st)) return false;
        s.Reset_Mode(st) = type;
        s.Reset_Parameter(5 * (st - 1) + 1) = v[0];
        // v[1] is read to keep the columns in step but is not stored, so elements 2 and 3 take the
        // third and fourth reals.
        s.Reset_Parameter(5 * (st - 1) + 2) = v[2];
        s.Reset_Parameter(5 * (st - 1) + 3) = v[3];
    }
    return true;
}

bool SCF_Read_Element_Lines(SCF_Read_Lines& r) {
    SCF& s = r.S();
    // Three complete loops, not one: the file lists all stages of one section before the next
    // section starts.
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0, v[4] = {};
        if (!r.Read({st, Free_Format_Target::Ints(v, 4)}) || !r.Stage(st)) return false;
        s.Stage_Int_Group(st) = v[0];
        s.Stage_Int_1(st) = v[1];
        s.Stage_Int_2(st) = v[2];
        s.Stage_Int_3(st) = v[3];
    }
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0;
        double v[5] = {};
        if (!r.Read({st, Free_Format_Target::Reals(v, 5)}) || !r.Stage(st)) return false;
        s.Stage_Real_1(st) = v[0];
        s.Stage_Real_2(st) = v[1];
        s.Stage_Real_3(st) = v[2];
        s.Stage_Real_4(st) = v[3];
        s.Stage_Real_5(st) = v[4];
    }
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0, v = 0;
        if (!r.Read({st, v}) || !r.Stage(st)) return false;
        s.Stage_Flag(st) = v;
    }
    return true;
}

bool SCF_Read_Stage_Sections(SCF_Read_Lines& r) {
    SCF& s = r.S();
    using T = Free_Format_Target;
    const int n = s.nStage;
    for (int i = 1; i <= n; ++i) { // F: local remeshing
        std::int32_t st = 0, a = 0, b = 0;
        // The stage is read in a statement of its own because the targets further down are indexed
        // by st, and a target list is built before its read starts.
        if (!r.Read({st, a, b}) || !r.Stage(st)) return false;
        s.Local_Remesh_Type(st) = a;
        s.Local_Mesh_Density(st) = b;
        // Seven more lines belong to the stage. For stage 2 the two boundary nodes go to elements
        // 3 and 4 and the two points to elements 5 .. 8. The first densify factor shares the line
        // of the boundary nodes (element 3), while the second has its own line after the points
        // (element 4).
        if (!r.Read({s.Local_Distortion_Angle(st), s.Local_Distortion(st), s.Local_Penetration(st),
                     s.Local_Spare_Real(st), s.Local_Boundary_Stretching(st), s.Local_Min_Thickness(st),
                     s.Local_After_Remeshing(st)}) ||
            !r.Read({s.Local_Point_Method(st), s.Local_Nodes_Added(st), s.Local_Nodes_Densified(st)}) ||
            !r.Read({s.Local_Boundary_Node(2 * st - 1), s.Local_Boundary_Node(2 * st),
                     s.Local_Densify_Factor(2 * st - 1)}) ||
            !r.Read({T::Reals(s.Local_Densify_Point.At(4 * st - 3), 2)}) ||
            !r.Read({T::Reals(s.Local_Densify_Point.At(4 * st - 1), 2)}) ||
            !r.Read({s.Local_Densify_Factor(2 * st)}) ||
            !r.Read({s.Local_Die_Number(st), s.Local_Die_Corner(st), s.Local_Repeat_Count(st),
                     s.Local_Region_Radius(st), s.Local_Boundary_Density(st)}))
            return false;
    }
    for (int i = 1; i <= n; ++i) { // G: crack
        std::int32_t st = 0, mode = 0;
        if (!r.Read({st, mode}) || !r.Stage(st)) return false;
        s.Stage_Code(st) = mode;
        // Three strides are in play: two integers, two limits and seven reals per stage, so stage
        // 2 starts at elements 3, 3 and 8.
        if (!r.Read({T::Ints(s.Stage_Code_Int.At(2 * st - 1), 2),
                     T::Reals(s.Stage_Code_Limit.At(2 * st - 1), 2)}) ||
            !r.Read({T::Reals(s.Stage_Code_Real.At(7 * st - 6), 7)}))
            return false;
    }
    // These sections stand between crack treatment and trapping in the file, so the call cannot be
    // moved.
    if (!SCF_Read_Element_Lines(r)) return false;
    for (int i = 1; i <= n; ++i) { // G5: trapping
        std::int32_t st = 0, on = 0;
        if (!r.Read({st, on}) || !r.Stage(st)) return false;
        s.Stage_Switch(st) = on;
        if (!r.Read({T::Reals(s.Stage_Switch_Real.At(4 * st - 3), 4)})) return false;
    }
    // L1 and L2: entry q of stage st at element 10 (st - 1) + q of the integers and at elements
    // 100 (st - 1) + 10 (q - 1) + 1 onwards of the reals.
    for (int list = 1; list <= 2; ++list) {
        for (int i = 1; i <= n; ++i) {
            std::int32_t st = 0, m = 0;
            if (!r.Read({st, m}) || !r.Stage(st)) return false;
            if (m > SCF_TABLE_ROWS) return r.Fail();
            (list == 1 ? s.Table_A_Count : s.Table_B_Count)(st) = m;
            for (int q = 1; q <= m; ++q) {
                std::int32_t e = 0, iv[3] = {};
                double rv[7] = {};
                // A row of table A has three integers and five reals, one of table B one integer
                // and seven reals; the buffers above are sized for the larger of each.
                const int ni = list == 1 ? 3 : 1, nr = list == 1 ? 5 : 7;
                if (!r.Read({e, T::Ints(iv, ni), T::Reals(rv, nr)})) return false;
                if (!Scf_Read_Lines_In_Range(e, 1, SCF_TABLE_ROWS)) return r.Fail();
                // Entry 3 of stage 2 becomes row 13, and its reals start at element 121.
                const int at = SCF_TABLE_ROWS * (st - 1) + e;
                if (list == 1) {
                    s.Table_A_Int_1(at) = iv[0];
                    s.Table_A_Int_2(at) = iv[1];
                    s.Table_A_Int_3(at) = iv[2];
                } else {
                    s.Table_B_Int(at) = iv[0];
                }
                Array_R8& reals = list == 1 ? s.Table_A_Real : s.Table_B_Real;
                // Both tables keep the same spacing of reals per row, so the elements behind the
                // nr values copied are not touched.
                std::copy_n(rv, nr, reals.At(SCF_TABLE_REALS * (at - 1) + 1));
            }
        }
    }
    for (int i = 1; i <= n; ++i) { // N: tail integers
        std::int32_t st = 0, a = 0, b = 0;
        // Only the first of the three lines carries the stage number. Its two integers are the
        // first elements of the A and B triples, and the next two lines supply the second and
        // third.
        if (!r.Read({st, a, b}) || !r.Stage(st)) return false;
        s.Stage_Triple_A(3 * st - 2) = a;
        s.Stage_Triple_B(3 * st - 2) = b;
        if (!r.Read({s.Stage_Triple_A(3 * st - 1), s.Stage_Triple_B(3 * st - 1)}) ||
            !r.Read({s.Stage_Triple_A(3 * st), s.Stage_Triple_B(3 * st)}))
            return false;
    }
    for (int i = 1; i <= n; ++i) {
        std::int32_t st = 0, v[4] = {};
        if (!r.Read({st, T::Ints(v, 4)}) || !r.Stage(st)) return false;
        std::copy_n(v, 4, s.Stage_Quad.At(4 * st - 3));
    }
    return true;
}

bool SCF_Read_Heat_Stages(SCF_Read_Lines& r) {
    SCF& s = r.S();
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0;
        double v[3] = {};
        std::string name;
        // The name is taken from this same line, before another read replaces it. Unlike a
        // material name, a name "0" is kept as it is.
        if (!r.Read({st, Free_Format_Target::Reals(v, 3)}) || !r.Name(5, name) || !r.Stage(st)) return false;
        Scf_Read_Lines_Store_Name(s.Heat_Name(st), name);
        s.Heat_Unit(st) = name.empty() ? 0 : 1;
        s.Heat_Forming_1(st) = v[0];
        s.Heat_Forming_2(st) = v[1];
        s.Heat_Forming_3(st) = v[2];
    }
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0, step[4] = {}, div[4] = {};
        double time[4] = {}, dwell[3] = {};
        // Only the first of the four lines names the stage, and it is checked before the others
        // are read.
        if (!r.Read({st, Free_Format_Target::Ints(step, 4)}) || !r.Stage(st) ||
            !r.Read({Free_Format_Target::Ints(div, 4)}) || !r.Read({Free_Format_Target::Reals(time, 4)}) ||
            !r.Read({Free_Format_Target::Reals(dwell, 3)}))
            return false;
        // The first integer line fills arrays 1 to 4 and the second arrays 5 to 8; of the reals,
        // the four times fill arrays 1 to 4 and the three dwell values arrays 5 to 7.
        Array_I4* steps[8] = {&s.Heat_Stage_Int_1, &s.Heat_Stage_Int_2, &s.Heat_Stage_Int_3,
                              &s.Heat_Stage_Int_4, &s.Heat_Stage_Int_5, &s.Heat_Stage_Int_6,
                              &s.Heat_Stage_Int_7, &s.Heat_Stage_Int_8};
        Array_R8* reals[7] = {&s.Heat_Stage_Real_1, &s.Heat_Stage_Real_2, &s.Heat_Stage_Real_3,
                              &s.Heat_Stage_Real_4, &s.Heat_Stage_Real_5, &s.Heat_Stage_Real_6,
                              &s.Heat_Stage_Real_7};
        for (int k = 0; k < 4; ++k) {
            (*steps[k])(st) = step[k];
            (*steps[4 + k])(st) = div[k];
            (*reals[k])(st) = time[k];
        }
        for (int k = 0; k < 3; ++k) (*reals[4 + k])(st) = dwell[k];
    }

    // The two trailing lists, stored at the entry number written on each line.
    std::int32_t n = 0;
    if (!r.Read({n})) return false;
    // The limit is tested before the columns are resized to n, which keeps a damaged count from
    // driving the allocation.
    if (!Scf_Read_Lines_In_Range(n, 0, SCF_MAX_HEAT_ROWS)) return r.Fail();
    s.Heat_Table_A_Count = n;
    Array_I4* a_int[2] = {&s.Heat_Table_A_Int_1, &s.Heat_Table_A_Int_2};
    Array_R8* a_real[5] = {&s.Heat_Table_A_Real_1, &s.Heat_Table_A_Real_2, &s.Heat_Table_A_Real_3,
                           &s.Heat_Table_A_Real_4, &s.Heat_Table_A_Real_5};
    // All columns get the same length, so one check of the entry number covers every store below.
    for (Array_I4* a : a_int) Array_Resize_I4(*a, n);
    for (Array_R8* a : a_real) Array_Resize_R8(*a, n);
    for (int k = 1; k <= n; ++k) {
        std::int32_t e = 0, iv[2] = {};
        double rv[5] = {};
        if (!r.Read({e, Free_Format_Target::Ints(iv, 2), Free_Format_Target::Reals(rv, 5)})) return false;
        // The limit is the count just read, not the general maximum, because the columns hold
        // exactly n rows. Rows may come in any order.
        if (!Scf_Read_Lines_In_Range(e, 1, n)) return r.Fail();
        for (int q = 0; q < 2; ++q) (*a_int[q])(e) = iv[q];
        for (int q = 0; q < 5; ++q) (*a_real[q])(e) = rv[q];
    }
    // The second table always has its count line, even when the first has no rows; n is reused, so
    // the first count survives only in the record.
    if (!r.Read({n})) return false;
    if (!Scf_Read_Lines_In_Range(n, 0, SCF_MAX_HEAT_ROWS)) return r.Fail();
    s.Heat_Table_B_Count = n;
    Array_I4* b_int[2] = {&s.Heat_Table_B_Int_1, &s.Heat_Table_B_Int_2};
    Array_R8* b_real[2] = {&s.Heat_Table_B_Real_1, &s.Heat_Table_B_Real_2};
    for (Array_I4* a : b_int) Array_Resize_I4(*a, n);
    for (Array_R8* a : b_real) Array_Resize_R8(*a, n);
    for (int k = 1; k <= n; ++k) {
        std::int32_t e = 0, iv[2] = {};
        double rv[2] = {};
        if (!r.Read({e, Free_Format_Target::Ints(iv, 2), Free_Format_Target::Reals(rv, 2)})) return false;
        if (!Scf_Read_Lines_In_Range(e, 1, n)) return r.Fail();
        for (int q = 0; q < 2; ++q) (*b_int[q])(e) = iv[q];
        for (int q = 0; q < 2; ++q) (*b_real[q])(e) = rv[q];
    }
    return true;
}

// reset takes no argument and works on the record behind live, so live is lent to it: its content
// is moved aside, the reset values are moved out, and the content is put back. reset must
// therefore act on that same record, and it finds it in a moved-from state.
SCF SCF_Fresh_Record(SCF& live, void (*reset)()) {
    SCF kept = std::move(live);
    reset();
    SCF fresh = std::move(live);
    live = std::move(kept);
    return fresh;
}

void SCF_Store_Title(Fixed_Text<261>& title, const std::string& line, bool trim_leading) {
    constexpr std::size_t COLUMNS = 260;
    std::string_view t(line);
    if (t.size() > COLUMNS) {
        // Steps back while the first byte cut off is a UTF-8 continuation byte. If a two-byte
        // character occupies bytes 259 and 260 (counted from 0), n drops to 259 and the whole
        // character goes.
        std::size_t n = COLUMNS;
        while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
        t = t.substr(0, n);
    }
    // Done after the cut, so leading blanks use up columns: ten of them leave at most 250 columns
    // of text.
    if (trim_leading) {
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    }
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    std::uint8_t set = 0;
    File_Line_Reader::File_Store_Name(title, set, t);
}

namespace {

constexpr std::size_t VOLUME_LINE_COLUMNS = 260;

// The tokens of a line that start within its first 259 columns: separated by blanks, tabs,
// vertical tabs, commas or semicolons, the text ending at a NUL, CR or LF.
std::vector<std::string_view> Scf_Read_Lines_Tokens(std::string_view line) {
    line = line.substr(0, std::min(line.size(), VOLUME_LINE_COLUMNS));
    // The length is given because the set starts with a NUL, which would otherwise end the literal
    // and leave nothing to search for.
    const std::size_t end = line.find_first_of(std::string_view("\0\r\n", 3));
    if (end != std::string_view::npos) line = line.substr(0, end);
    constexpr std::string_view SEP = " \t\v,;";
    std::vector<std::string_view> out;
    std::size_t p = 0;
    // Runs of separators count as one, so "1,,2" gives two tokens, not an empty one between them.
    // The views point into the caller's line, which must outlive them.
    while ((p = line.find_first_not_of(SEP, p)) != std::string_view::npos) {
        if (p + 1 >= VOLUME_LINE_COLUMNS) break; // a token from column 260 on counts as absent
        std::size_t e = line.find_first_of(SEP, p);
        if (e == std::string_view::npos) e = line.size();
        out.push_back(line.substr(p, e - p));
        p = e;
    }
    return out;
}

bool To_Int(std::string_view text, std::int32_t& v) {
    const std::optional<long long> x = Parse_Integer(text);
    // Parse_Integer yields a 64-bit value, so the range is checked before narrowing; v is
    // untouched on failure.
    if (!x || *x < INT32_MIN || *x > INT32_MAX) return false;
    v = static_cast<std::int32_t>(*x);
    return true;
}

} // namespace

// Volume compensation of every stage: the eight-value line (five integers, the factor, the two
// spring-back integers) or the older three-value line (stage, direction, factor), told apart by the
// number of values on the line.
bool SCF_Read_Volume_Options(SCF_Read_Lines& r) {
    SCF& s = r.S();
    for (int i = 1; i <= s.nStage; ++i) {
        std::int32_t st = 0, a = 0;
        double f = 0;
        std::string line;
        // Three numbers are common to both layouts, so they are read first and the same line is
        // then taken again as text. On a full line such as "1 2 3 4 5 0.5 6 7" this gives f = 3,
        // which is not used.
        if (!r.Read({st, a, f}) || !r.Same_Line(line) || !r.Stage(st)) return false;
        const std::vector<std::string_view> t = Scf_Read_Lines_Tokens(line);
        // The factor of the full line is its sixth value, so anything with fewer values is taken
        // as the short line. Stage_Option_5 and Stage_Option_6 are not set in that case.
        if (t.size() < 6) {
            s.Stage_Option_1(st) = a;
            s.Stage_Option_2(st) = 1;
            s.Stage_Option_3(st) = 1;
            s.Stage_Option_4(st) = 1;
            s.Stage_Option_Value(st) = f;
            continue;
        }
        std::int32_t k[7] = {}; // tokens 1 .. 5, 7 and 8 (absent ones stay 0)
        const std::optional<double> value = Parse_Double(t[5]);
        if (!value) return r.Fail();
        // The bound of 8 keeps the index within k and ignores further values. Position 5 is the
        // factor and is skipped, so positions 6 and 7 move down to k[5] and k[6].
        for (std::size_t q = 0; q < std::min<std::size_t>(t.size(), 8); ++q) {
            if (q != 5 && !To_Int(t[q], k[q < 5 ? q : q - 1])) return r.Fail();
        }
        // The stage was checked as read by the free-format statement; the token must agree with
        // it, so that both readings of the line mean the same stage.
        if (k[0] != st) return r.Fail();
        s.Stage_Option_1(st) = k[1];
        s.Stage_Option_2(st) = k[2];
        s.Stage_Option_3(st) = k[3];
        s.Stage_Option_4(st) = k[4];
        s.Stage_Option_Value(st) = *value;
        s.Stage_Option_5(st) = k[5];
        s.Stage_Option_6(st) = k[6];
    }
    return true;
}

#include "files/q2dscf_writer.h"

#include "files/file_lines.h"
#include "files/q2dscf_layout.h"

#include "model/process_settings.h"
#include "model/project_record.h"
#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Smallest magnitude the solver accepts for a material constant that must not vanish.
constexpr double MAT_SMALL = 1.0e-4;

// Capacities of the per-stage and per-body blocks of the record.
constexpr int OUTPUT_TABLE_SIZE = 100;
constexpr int INIT_TABLE_SIZE = 40;
constexpr int INIT_POINT_MAX = INIT_TABLE_SIZE / 2;
constexpr int MAT_COEF_SIZE = 12;
constexpr int MAT_TABLE_SIZE = 600;
constexpr int MAT_PROP_SIZE = 10;
constexpr int LIST_ENTRY_MAX = 10;
constexpr int LIST_REAL_SIZE = 100;

// Element i of an array, 0 where the array does not reach: a record whose arrays were not sized to
// its counts writes zeros instead of reading past its storage.
template <class T> T Get(const Typed_Array<T>& a, long long i) {
    if (i < a.Lower() || i > a.Upper()) return T{};
    return a(static_cast<int>(i));
}

std::string_view Get_Name(const Array_Chr<80>& a, long long i) {
    if (i < a.Lower() || i > a.Upper()) return {};
    return a(static_cast<int>(i)).View();
}

double Clamp(double v) {
    if (std::fabs(v) < MAT_SMALL) return v < 0 ? -MAT_SMALL : MAT_SMALL;
    return v;
}

double Pos_Clamp(double v) { return Clamp(v < 0 ? 0.0 : v); }

// A count that drives a loop over a block, kept within the block so that no line takes values of
// the next stage or body; the count written is the one looped over, so the file stays readable.
int Bound(long long n, int max) { return static_cast<int>(std::clamp<long long>(n, 0, max)); }

using Line = File_Line;
using Writer = File_Line_Writer;

bool Write_Header(Writer& w, const SCF& r) {
    if (!w.Put(Line().A(r.Title.View()))) return false;
    if (!w.Put(Line().I(r.Version).I(r.Class_Code).I(r.Control_Int_3).I(r.Solver))) return false;
    if (!w.Put(Line().I(r.Plastic).I(r.Cores).I(r.Control_Int_9))) return false;
    if (!w.Put(Line()
                   .I(r.Control_Int_10)
                   .I(r.Stage_Control)
                   .I(r.Incompressibility)
                   .I(r.Unit)
                   .I(r.Check_Folding)))
        return false;
    if (!w.Put(Line().I(r.Friction_Switch).I(r.Control_Int_16).I(r.Control_Int_17).I(r.Control_Int_18)))
        return false;
    if (!w.Put(Line().X(8).E(r.Velocity_Pressure_Error).E(r.FE_Error))) return false;
    if (!w.Put(Line().I(r.First_Step).I(r.Last_Step))) return false;
    if (!w.Put(Line()
                   .I(r.Remeshing_Type)
                   .E(r.Angle_Max)
                   .E(r.Distortion)
                   .E(r.Penetration)
                   .E(r.Expansion)
                   .I(r.After_Remeshing)
                   .I(r.Local_Remeshing)))
        return false;
    if (!w.Put(Line().I(r.Node_Separation_Step).E(r.Contact_R1).E(r.Contact_R2))) return false;
    for (int row = 0; row < 3; ++row) {
        Line l;
        for (int k = 0; k < 10; ++k) l.I(r.Expert_I[10 * row + k]);
        if (!w.Put(l)) return false;
    }
    // The constant of the damage models that need one, at the model's own place.
    const std::int32_t damage_model = r.Expert_I[6 - 1];
    if (damage_model >= 5 && damage_model <= 8) {
        if (!w.Put(Line().E(r.Damage_Constant[damage_model - 1]))) return false;
    }
    for (int row = 0; row < 3; ++row) {
        Line l;
        l.X(8);
        for (int k = 0; k < 10; ++k) l.E(r.Expert_R[10 * row + k]);
        if (!w.Put(l)) return false;
    }
    if (!w.Put(Line().X(8).E(r.Solver_Real[0]).E(r.Solver_Real[1]).E(r.Solver_Real[2]))) return false;
    if (!w.Blank()) return false;
    if (!w.Put(Line().I(r.nStage))) return false;
    return w.Blank();
}

bool Write_Stroke(Writer& w, const SCF& r) {
    for (int i = 1; i <= r.nStage; ++i) {
        const std::int32_t code = Get(r.Stroke_Control_Type, i);
        const long long stage = Get(r.Forming_Subtype, i) > 0 ? -i : i;
        if (!w.Put(Line().I(stage).I(code).X(8).E(Get(r.Stroke_Control_Value, i)))) return false;
        bool distance = false, points = false;
        Q2DSCF_Stroke_Lines(code, distance, points);
        if (distance && !w.Put(Line().E(Get(r.Stroke_Control_Value_2, i)))) return false;
        if (points) {
            if (!w.Put(Line().X(8).I(Get(r.Stroke_P1_Body, i)).I(Get(r.Stroke_P1_Node, i)))) return false;
            if (!w.Put(Line().X(8).I(Get(r.Stroke_P2_Body, i)).I(Get(r.Stroke_P2_Node, i)))) return false;
        }
    }
    return w.Blank();
}

bool Write_Output(Writer& w, const SCF& r) {
    for (int i = 1; i <= r.nStage; ++i) {
        const std::int32_t type = Get(r.Storage_Mode, i);
        long long count = Get(r.Storage_Count, i);
        const bool table = type == -1 || type == -2;
        int n = 0;
        if (table) {
            // The table holds at most 100 positions per stage; the count keeps its sign.
            n = Bound(count < 0 ? -count : count, OUTPUT_TABLE_SIZE);
            count = count < 0 ? -n : n;
        }
        if (!w.Put(Line().I(i).I(type).I(count).I(Get(r.Storage_Number, i)))) return false;
        for (int j = 1; j <= n; ++j) {
            const long long e = static_cast<long long>(OUTPUT_TABLE_SIZE) * (i - 1) + j;
            if (!w.Put(Line().X(8).I(j).E(Get(r.Storage_List, e)))) return false;
        }
    }
    if (!w.Blank()) return false;
    return w.Put(Line().I(r.Workpiece_Count));
}

bool Has_Model_Lines(std::int32_t m) { return (m >= -4 && m <= 10 && m != 0) || m == 13 || m == 16; }

// Model lines of one body: its constants and flow-stress table by plasticity model.
bool Write_Model_Lines(Writer& w, const SCF& r, long long o) {
    const std::int32_t m = Get(r.Material_Model, o);
    auto c = [&](int n) { return Get(r.Material_Constant, MAT_COEF_SIZE * (o - 1) + n); };
    auto t = [&](long long n) { return Get(r.Material_Table, MAT_TABLE_SIZE * (o - 1) + n); };
    const long long n_table = Get(r.Material_Table_Count, o);
    switch (m) {
    case 13:
    case 16: {
        Line a, b;
        a.X(10);
        for (int k = 7; k <= 12; ++k) a.E(Clamp(c(k)));
        b.X(10);
        for (int k = 1; k <= 4; ++k) b.E(Clamp(c(k)));
        if (!w.Put(a) || !w.Put(b)) return false;
        const int n = Bound(n_table, MAT_TABLE_SIZE / 4);
        if (!w.Put(Line().X(8).I(n).I(Get(r.Material_Int_2, o)).I(Get(r.Material_Int_3, o)))) return false;
        for (int p = 1; p <= n; ++p) {
            Line l;
            l.I(p, 16);
            for (int k = 3; k >= 0; --k) l.E(Clamp(t(4 * p - k)));
            if (!w.Put(l)) return false;
        }
        return true;
    }
    case 10:
        return w.Put(Line().X(8).E(Pos_Clamp(c(4))).E(Pos_Clamp(c(5))).E(Clamp(c(6))));
    case 9:
        if (!w.Put(Line().X(8).E(Pos_Clamp(c(2))))) return false;
        return w.Put(Line().X(8).E(Pos_Clamp(c(3))).E(Pos_Clamp(c(4))).E(c(5)).E(c(6)));
    case 8: {
        if (!w.Put(Line().X(8).E(Pos_Clamp(c(5))).E(Pos_Clamp(c(6))))) return false;
        const int n = Bound(n_table, MAT_TABLE_SIZE / 3);
        if (!w.Put(Line().X(8).I(n))) return false;
        for (int p = 1; p <= n; ++p) {
            if (!w.Put(Line().I(p, 16).E(t(3 * p - 2)).E(t(3 * p - 1)))) return false;
        }
        return true;
    }
    case 7: {
        const int n = Bound(n_table, MAT_TABLE_SIZE / 4);
        Line head;
        head.X(8).I(n);
        for (int k = 9; k <= 12; ++k) head.E(Clamp(c(k)));
        if (!w.Put(head)) return false;
        for (int p = 1; p <= n; ++p) {
            Line l;
            l.I(p, 16);
            for (int k = 3; k >= 0; --k) l.E(Clamp(t(4 * p - k)));
            if (!w.Put(l)) return false;
        }
        return true;
    }
    case 6: {
        const int n = Bound(n_table, MAT_TABLE_SIZE / 6);
        Line head;
        head.X(8).I(Get(r.Material_Int_4, o)).I(n);
        for (int k = 9; k <= 12; ++k) head.E(Clamp(c(k)));
        if (!w.Put(head)) return false;
        for (int p = 1; p <= n; ++p) {
            Line l;
            l.I(p, 16);
            for (int k = 5; k >= 0; --k) l.E(Clamp(t(6 * p - k)));
            if (!w.Put(l)) return false;
        }
        return true;
    }
    case 5:
        if (!w.Put(Line().X(8).E(Clamp(c(5))).E(Clamp(c(6))).E(Clamp(c(1))).E(Clamp(c(2))))) return false;
        for (int q = 1; q <= 3; ++q) {
            if (!w.Put(Line().X(8).E(Clamp(t(3 * q - 2))).E(Clamp(t(3 * q - 1))).E(Clamp(t(3 * q)))))
                return false;
        }
        return true;
    case 1:
    case 2:
    case 3:
    case 4:
        return w.Put(Line().X(8).E(Clamp(c(1))).E(Clamp(c(2))).E(Clamp(c(3))));
    case -1:
    case -2:
    case -3:
    case -4:
        if (!w.Put(Line().X(8).E(Clamp(c(1))).E(Clamp(c(2))).E(Clamp(c(3))))) return false;
        return w.Put(Line().X(8).E(Clamp(c(4))).E(Clamp(c(5))).E(Clamp(c(6))));
    default:
        return true;
    }
}

bool Write_Materials(Writer& w, const SCF& r) {
    const long long bodies = r.Workpiece_Count;
    for (long long i = 1; i <= r.nStage; ++i) {
        for (long long j = 1; j <= bodies; ++j) {
            const long long o = (i - 1) * bodies + j;
            const std::int32_t m = Get(r.Material_Model, o);
            const std::int32_t option = Get(r.Material_Flag, o);
            if (!w.Put(Line().I(i).I(j).I(m).I(option).X(8).A(Get_Name(r.Material_Name, o)))) return false;
            if (!Write_Model_Lines(w, r, o)) return false;
            if (Has_Model_Lines(m) || option == 1) {
                for (const Array_R8* block :
                     {&r.Material_Block_A, &r.Material_Block_B, &r.Material_Block_C}) {
                    Line l;
                    l.X(8);
                    for (int k = 1; k <= MAT_PROP_SIZE; ++k) l.E(Get(*block, MAT_PROP_SIZE * (o - 1) + k));
                    if (!w.Put(l)) return false;
                }
            }
        }
    }
    return w.Blank();
}

bool Write_Initial_State(Writer& w, const SCF& r) {
    const Array_I4* types[4] = {&r.Reset_Option_1, &r.Reset_Option_2, &r.Reset_Option_3, &r.Reset_Option_4};
    const Array_R8* values[4] = {&r.Reset_Value_1, &r.Reset_Value_2, &r.Reset_Value_3, &r.Reset_Value_4};
    const Array_I4* counts[4] = {&r.Reset_Table_Count_1, &r.Reset_Table_Count_2, &r.Reset_Table_Count_3,
                                 &r.Reset_Table_Count_4};
    const Array_R8* tables[4] = {&r.Reset_Table_1, &r.Reset_Table_2, &r.Reset_Table_3, &r.Reset_Table_4};
    for (long long i = 1; i <= r.nStage; ++i) {
        const bool formula = Get(r.Reset_Coefficient_Flag, i) != 0;
        Line d1;
        d1.I(formula ? -i : i);
        for (int k = 0; k < 4; ++k) d1.I(Get(*types[k], i));
        for (int k = 0; k < 4; ++k) d1.E(Get(*values[k], i));
        if (!w.Put(d1)) return false;
        if (formula) {
            Line l;
            l.X(16);
            for (int v = 1; v <= 5; ++v) l.E(Get(r.Reset_Coefficient, 5 * (i - 1) + v));
            if (!w.Put(l)) return false;
        }
        for (int k = 0; k < 4; ++k) {
            if (Get(*types[k], i) <= 1) continue;
            const int n = Bound(Get(*counts[k], i), INIT_POINT_MAX);
            if (!w.Put(Line().X(16).I(n))) return false;
            for (int p = 1; p <= n; ++p) {
                const long long e = INIT_TABLE_SIZE * (i - 1) + 2 * p;
                if (!w.Put(Line().X(16).I(p).E(Get(*tables[k], e - 1)).E(Get(*tables[k], e)))) return false;
            }
        }
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        const long long b = 5 * (i - 1);
        if (!w.Put(Line()
                       .I(i)
                       .I(Get(r.Reset_Mode, i))
                       .X(24)
                       .E(Get(r.Reset_Parameter, b + 1))
                       .E(0.0)
                       .E(Get(r.Reset_Parameter, b + 2))
                       .E(Get(r.Reset_Parameter, b + 3))))
            return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line()
                       .I(i)
                       .I(Get(r.Stage_Option_1, i))
                       .X(8)
                       .E(Get(r.Stage_Option_Value, i))
                       .I(Get(r.Stage_Option_5, i))
                       .I(Get(r.Stage_Option_6, i))))
            return false;
    }
    return w.Blank();
}

bool Write_Local_Remeshing(Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line().I(i).I(Get(r.Local_Remesh_Type, i)).I(Get(r.Local_Mesh_Density, i)))) return false;
        if (!w.Put(Line()
                       .X(8)
                       .E(Get(r.Local_Distortion_Angle, i))
                       .E(Get(r.Local_Distortion, i))
                       .E(Get(r.Local_Penetration, i))
                       .E(Get(r.Local_Spare_Real, i))
                       .E(Get(r.Local_Boundary_Stretching, i))
                       .E(Get(r.Local_Min_Thickness, i))
                       .I(Get(r.Local_After_Remeshing, i))))
            return false;
        if (!w.Put(Line()
                       .X(8)
                       .I(Get(r.Local_Point_Method, i))
                       .I(Get(r.Local_Nodes_Added, i))
                       .I(Get(r.Local_Nodes_Densified, i))))
            return false;
        const long long p2 = 2 * (i - 1), p4 = 4 * (i - 1);
        if (!w.Put(Line()
                       .X(8)
                       .I(Get(r.Local_Boundary_Node, p2 + 1))
                       .I(Get(r.Local_Boundary_Node, p2 + 2))
                       .I(Get(r.Local_Densify_Factor, p2 + 1))))
            return false;
        if (!w.Put(Line().X(8).E(Get(r.Local_Densify_Point, p4 + 1)).E(Get(r.Local_Densify_Point, p4 + 2))))
            return false;
        if (!w.Put(Line().X(8).E(Get(r.Local_Densify_Point, p4 + 3)).E(Get(r.Local_Densify_Point, p4 + 4))))
            return false;
        if (!w.Put(Line().X(8).I(Get(r.Local_Densify_Factor, p2 + 2)))) return false;
        if (!w.Put(Line()
                       .X(8)
                       .I(Get(r.Local_Die_Number, i))
                       .I(Get(r.Local_Die_Corner, i))
                       .I(Get(r.Local_Repeat_Count, i))
                       .X(8)
                       .E(Get(r.Local_Region_Radius, i))
                       .I(Get(r.Local_Boundary_Density, i))))
            return false;
    }
    return w.Blank();
}

bool Write_Crack_And_Forming(Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line().I(i).I(Get(r.Stage_Code, i)))) return false;
        const long long p2 = 2 * (i - 1);
        if (!w.Put(Line()
                       .X(8)
                       .I(Get(r.Stage_Code_Int, p2 + 1))
                       .I(Get(r.Stage_Code_Int, p2 + 2))
                       .E(Get(r.Stage_Code_Limit, p2 + 1))
                       .E(Get(r.Stage_Code_Limit, p2 + 2))))
            return false;
        Line l;
        l.X(8);
        for (int v = 1; v <= 7; ++v) l.E(Get(r.Stage_Code_Real, 7 * (i - 1) + v));
        if (!w.Put(l)) return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line()
                       .I(i)
                       .I(Get(r.Stage_Int_Group, i))
                       .I(Get(r.Stage_Int_1, i))
                       .I(Get(r.Stage_Int_2, i))
                       .I(Get(r.Stage_Int_3, i))))
            return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line()
                       .I(i)
                       .E(Get(r.Stage_Real_1, i))
                       .E(Get(r.Stage_Real_2, i))
                       .E(Get(r.Stage_Real_3, i))
                       .E(Get(r.Stage_Real_4, i))
                       .E(Get(r.Stage_Real_5, i))))
            return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line().I(i).I(Get(r.Stage_Flag, i)))) return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line().I(i).I(Get(r.Stage_Switch, i)))) return false;
        Line l;
        l.X(8);
        for (int v = 1; v <= 4; ++v) l.E(Get(r.Stage_Switch_Real, 4 * (i - 1) + v));
        if (!w.Put(l)) return false;
    }
    return w.Blank();
}

bool Write_Lists_And_Tail(Writer& w, const SCF& r) {
    for (long long i = 1; i <= r.nStage; ++i) {
        const int n = Bound(Get(r.Table_A_Count, i), LIST_ENTRY_MAX);
        if (!w.Put(Line().I(i).I(n))) return false;
        for (int q = 1; q <= n; ++q) {
            const long long e = LIST_ENTRY_MAX * (i - 1) + q;
            Line l;
            l.X(8).I(q).I(Get(r.Table_A_Int_1, e)).I(Get(r.Table_A_Int_2, e)).I(Get(r.Table_A_Int_3, e));
            const long long b = LIST_REAL_SIZE * (i - 1) + 10 * (q - 1);
            for (int v = 1; v <= 5; ++v) l.E(Get(r.Table_A_Real, b + v));
            if (!w.Put(l)) return false;
        }
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        const int n = Bound(Get(r.Table_B_Count, i), LIST_ENTRY_MAX);
        if (!w.Put(Line().I(i).I(n))) return false;
        for (int q = 1; q <= n; ++q) {
            const long long e = LIST_ENTRY_MAX * (i - 1) + q;
            Line l;
            l.X(8).I(q).I(Get(r.Table_B_Int, e));
            const long long b = LIST_REAL_SIZE * (i - 1) + 10 * (q - 1);
            for (int v = 1; v <= 7; ++v) l.E(Get(r.Table_B_Real, b + v));
            if (!w.Put(l)) return false;
        }
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        const long long p3 = 3 * (i - 1);
        if (!w.Put(Line().I(i).I(Get(r.Stage_Triple_A, p3 + 1)).I(Get(r.Stage_Triple_B, p3 + 1))))
            return false;
        for (int v = 2; v <= 3; ++v) {
            if (!w.Put(Line().X(8).I(Get(r.Stage_Triple_A, p3 + v)).I(Get(r.Stage_Triple_B, p3 + v))))
                return false;
        }
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        Line l;
        l.I(i);
        for (int v = 1; v <= 4; ++v) l.I(Get(r.Stage_Quad, 4 * (i - 1) + v));
        if (!w.Put(l)) return false;
    }
    if (!w.Blank()) return false;

    if (r.Class_Code == 4) {
        for (long long i = 1; i <= r.nStage; ++i) {
            Line l;
            l.I(i).I(0);
            for (int v = 0; v < 5; ++v) l.E(0.0);
            if (!w.Put(l)) return false;
        }
        if (!w.Blank()) return false;
    }
    return true;
}

// The rows of a trailing list: its count, kept within the rows its arrays hold.
int List_Rows(std::int32_t count, std::initializer_list<int> array_counts) {
    return Bound(count, std::max(array_counts));
}

bool Write_Thermal(Writer& w, const SCF& r) {
    if (!w.Put(Line().I(r.Heat_Option))) return false;
    if (!w.Put(Line().I(r.Heat_Int_1).I(r.Heat_Int_2).I(r.Heat_Int_3).I(r.Heat_Int_4))) return false;
    if (!w.Put(Line().X(8).E(r.Heat_Real_1).E(r.Heat_Real_2).E(r.Heat_Real_3))) return false;
    if (!w.Put(Line().I(r.Heat_Int_5).E(r.Heat_Real_4).I(r.Heat_Int_6).E(r.Heat_Real_5).E(r.Heat_Real_6)))
        return false;
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line()
                       .I(i)
                       .E(Get(r.Heat_Forming_1, i))
                       .E(Get(r.Heat_Forming_2, i))
                       .E(Get(r.Heat_Forming_3, i))
                       .X(8)
                       .A(Get_Name(r.Heat_Name, i))))
            return false;
    }
    if (!w.Blank()) return false;

    for (long long i = 1; i <= r.nStage; ++i) {
        if (!w.Put(Line()
                       .I(i)
                       .I(Get(r.Heat_Stage_Int_1, i))
                       .I(Get(r.Heat_Stage_Int_2, i))
                       .I(Get(r.Heat_Stage_Int_3, i))
                       .I(Get(r.Heat_Stage_Int_4, i))))
            return false;
        if (!w.Put(Line()
                       .X(8)
                       .I(Get(r.Heat_Stage_Int_5, i))
                       .I(Get(r.Heat_Stage_Int_6, i))
                       .I(Get(r.Heat_Stage_Int_7, i))
                       .I(Get(r.Heat_Stage_Int_8, i))))
            return false;
        if (!w.Put(Line()
                       .X(8)
                       .E(Get(r.Heat_Stage_Real_1, i))
                       .E(Get(r.Heat_Stage_Real_2, i))
                       .E(Get(r.Heat_Stage_Real_3, i))
                       .E(Get(r.Heat_Stage_Real_4, i))))
            return false;
        if (!w.Put(Line()
                       .X(8)
                       .E(Get(r.Heat_Stage_Real_5, i))
                       .E(Get(r.Heat_Stage_Real_6, i))
                       .E(Get(r.Heat_Stage_Real_7, i))))
            return false;
    }
    if (!w.Blank()) return false;

    const int n1 =
        List_Rows(r.Heat_Table_A_Count,
                  {r.Heat_Table_A_Int_1.Count(), r.Heat_Table_A_Int_2.Count(), r.Heat_Table_A_Real_1.Count(),
                   r.Heat_Table_A_Real_2.Count(), r.Heat_Table_A_Real_3.Count(),
                   r.Heat_Table_A_Real_4.Count(), r.Heat_Table_A_Real_5.Count()});
    if (!w.Put(Line().I(n1))) return false;
    for (int k = 1; k <= n1; ++k) {
        if (!w.Put(Line()
                       .I(k)
                       .I(Get(r.Heat_Table_A_Int_1, k))
                       .I(Get(r.Heat_Table_A_Int_2, k))
                       .E(Get(r.Heat_Table_A_Real_1, k))
                       .E(Get(r.Heat_Table_A_Real_2, k))
                       .E(Get(r.Heat_Table_A_Real_3, k))
                       .E(Get(r.Heat_Table_A_Real_4, k))
                       .E(Get(r.Heat_Table_A_Real_5, k))))
            return false;
    }
    if (!w.Blank()) return false;

    const int n2 =
        List_Rows(r.Heat_Table_B_Count, {r.Heat_Table_B_Int_1.Count(), r.Heat_Table_B_Int_2.Count(),
                                         r.Heat_Table_B_Real_1.Count(), r.Heat_Table_B_Real_2.Count()});
    if (!w.Put(Line().I(n2))) return false;
    for (int k = 1; k <= n2; ++k) {
        if (!w.Put(Line()
                       .I(k)
                       .I(Get(r.Heat_Table_B_Int_1, k))
                       .I(Get(r.Heat_Table_B_Int_2, k))
                       .E(Get(r.Heat_Table_B_Real_1, k))
                       .E(Get(r.Heat_Table_B_Real_2, k))))
            return false;
    }
    return true;
}

} // namespace

void Q2DSCF_Write(std::ostream& unit, std::int32_t& row) {
    const SCF& r = PM2D.SCF;
    Writer w(unit, row);
    if (!Write_Header(w, r)) return;
    if (!Write_Stroke(w, r)) return;
    if (!Write_Output(w, r)) return;
    if (!Write_Materials(w, r)) return;
    if (!Write_Initial_State(w, r)) return;
    if (!Write_Local_Remeshing(w, r)) return;
    if (!Write_Crack_And_Forming(w, r)) return;
    if (!Write_Lists_And_Tail(w, r)) return;
    if (PRJ.Info.Problem > 1) Write_Thermal(w, r);
}

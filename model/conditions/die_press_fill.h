// The press and friction data of a die in the simulation information, filled from the project's
// records when a project is assembled for a save, and the press and friction the save supplies to a
// die that has none. One rule for the 2-D and the 3-D die records (PM2D_Die, Q3DSIF_Die), which carry
// them under the same field names. An opened project takes no record for what the save supplied, so
// it shows what was saved and nothing more.
#pragma once

#include "model/records/library_records.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Rows a press table can hold.
constexpr int DIE_PRESS_ROWS_MAX = PRESS_TABLE_SIZE / 5;

// The two limits every friction of a die carries after its three values.
constexpr double DIE_FRICTION_LIMIT_4 = 1.0e7;
constexpr double DIE_FRICTION_LIMIT_5 = 1.0e15;

// The first `rows` rows of the press table (five values a row) as the five columns of the die, each
// column numbered from 1; the second column (the ram speed, per minute in the record) times 360 / 60.
template <class Die> void Die_Press_Columns(Die& d, const Press& p, int rows) {
    for (Array_R8& c : d.Press_Col) {
        c.Free();
        if (rows > 0) c.Alloc(rows, 1);
    }
    for (int row = 1; row <= rows; ++row)
        for (int c = 0; c < 5; ++c) {
            const double v = p.PressTable[5 * (row - 1) + c];
            d.Press_Col[c](row) = c == 1 ? v * 360.0 / 60.0 : v;
        }
}

// Fills the press data of die `d` from press record `p` by its motion (PressModel): 1 and 2 tabular
// (rows: the record's row count, 1 to the table's capacity), -2 periodic (the rows by the count's
// magnitude, Press_Extra the highest first-column value and two zeros), 3 hammer (three and five
// values, two integers), 4 crank (six values), 102 slave motion (a table as 1 and 2, the slave value,
// the direction as an integer, truncated, and the four link integers). The name, its flag and
// Press_Kind are set for these motions; any other motion leaves the die as it was.
template <class Die> void Die_Press_From_Record(Die& d, const Press& p) {
    const std::int32_t type = p.PressModel;
    if (type != 1 && type != 2 && type != -2 && type != 3 && type != 4 && type != 102) return;
    d.Press_Name = p.Name;
    d.Press_Name_Set = p.FromLibrary;
    d.Press_Kind = type;
    switch (type) {
    case 1:
    case 2:
    case 102: {
        const int rows = std::clamp(p.nRow, 1, DIE_PRESS_ROWS_MAX);
        Die_Press_Columns(d, p, rows);
        d.nPress_Row = rows;
        if (type == 102) {
            d.Press_D_Value = p.StrokeDistance;
            // The direction is -1, 0 or 1; a value out of range or not a number reads as 0.
            const double direction = std::isfinite(p.StrokeDirection) ? p.StrokeDirection : 0.0;
            d.Press_D_Index = static_cast<std::int32_t>(std::clamp(direction, -2.0e9, 2.0e9));
            d.Press_D_First = p.Stroke_Nodes[0];
            std::copy(p.Stroke_Nodes + 1, p.Stroke_Nodes + 4, d.Press_D_Int);
        }
        break;
    }
    case -2: {
        // A negative row count is taken by its magnitude, so the columns always hold nPress_Row rows.
        const std::int64_t r = p.nRow;
        const int rows = static_cast<int>(std::clamp<std::int64_t>(r < 0 ? -r : r, 1, DIE_PRESS_ROWS_MAX));
        Die_Press_Columns(d, p, rows);
        d.nPress_Row = rows;
        d.Press_Extra[0] = d.Press_Col[0](1);
        for (int row = 2; row <= rows; ++row)
            d.Press_Extra[0] = std::max(d.Press_Extra[0], d.Press_Col[0](row));
        d.Press_Extra[1] = 0.0;
        d.Press_Extra[2] = 0.0;
        break;
    }
    case 3:
        d.nPress_Row = 1;
        std::copy(p.PressTable, p.PressTable + 3, d.Press_A);
        std::copy(p.PressTable + 3, p.PressTable + 8, d.Press_B);
        d.Press_N1 = p.Hammer_I1;
        d.Press_N2 = p.Hammer_I2;
        break;
    default: // 4
        d.nPress_Row = 1;
        std::copy(p.PressTable, p.PressTable + 6, d.Press_C);
        break;
    }
}

// The press of a die that has none (Press_Kind 0): one tabular row of zeros without a name.
template <class Die> void Die_Press_Default(Die& d) {
    if (d.Press_Kind != 0) return;
    for (Array_R8& c : d.Press_Col) {
        c.Free();
        c.Alloc(1, 1);
    }
    d.Press_Name = Fixed_Text<80>();
    d.Press_Name_Set = 0;
    d.Press_Kind = 1;
    d.nPress_Row = 1;
}

// Whether the die's press is the one Die_Press_Default supplies: one tabular row of zeros without a
// name. A press the user made that says the same moves nothing either.
template <class Die> bool Die_Press_Supplied(const Die& d) {
    if (d.Press_Kind != 1 || d.nPress_Row != 1 || !d.Press_Name.View().empty()) return false;
    for (const Array_R8& c : d.Press_Col)
        if (c.Count() >= 1 && c(c.Lower()) != 0.0) return false;
    return true;
}

// Fills the friction data of die `d` from friction record `f`: its model, name and flag, its three
// values and the two limits.
template <class Die> void Die_Friction_From_Record(Die& d, const Friction& f) {
    d.Friction_Set = f.FrictionModel;
    d.Friction_Name = f.Name;
    d.Friction_Name_Set = f.FromLibrary;
    d.Friction[0] = f.TouchLimit;
    d.Friction[1] = f.Coulomb;
    d.Friction[2] = f.ShearFactor;
    d.Friction[3] = DIE_FRICTION_LIMIT_4;
    d.Friction[4] = DIE_FRICTION_LIMIT_5;
}

// The friction of a die that has none (Friction_Set 0): Coulomb (1) without a name, the touch limit
// `touch` and no friction; the two limits 1.0e7 and 1.0e15, the second only when the die is no
// force-limit die (Die_Kind 3), whose second limit is its force.
template <class Die> void Die_Friction_Default(Die& d, double touch) {
    if (d.Friction_Set != 0) return;
    d.Friction_Set = 1;
    d.Friction_Name = Fixed_Text<80>();
    d.Friction_Name_Set = 0;
    d.Friction[0] = touch;
    d.Friction[1] = 0.0;
    d.Friction[2] = 0.0;
    d.Friction[3] = DIE_FRICTION_LIMIT_4;
    if (d.Die_Kind != 3) d.Friction[4] = DIE_FRICTION_LIMIT_5;
}

// Whether the die's friction is the one Die_Friction_Default supplies: Coulomb without a name, no
// friction and an automatic touch limit (not negative). A friction the user made that says the same
// changes nothing either: the save supplies it again.
template <class Die> bool Die_Friction_Supplied(const Die& d) {
    return d.Friction_Set == 1 && d.Friction_Name.View().empty() && d.Friction[1] == 0.0 &&
           d.Friction[2] == 0.0 && d.Friction[0] >= 0.0;
}

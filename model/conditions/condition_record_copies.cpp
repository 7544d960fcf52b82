#include "model/conditions/condition_record_copies.h"

#include "base/vector.h"
#include "model/conditions/condition_item_labels.h"
#include "model/records/workspace_module.h"

#include <algorithm>
#include <cstdlib>

void HeatWPCS_Defaults(HeatWPCS& r) {
    bool all_zero = true;
    for (int p = 0; p < 2; ++p)
        all_zero = all_zero && r.Ambient[p] == 0.0 && r.Convection[p] == 0.0 && r.Radiation[p] == 0.0;
    for (int p = 0; p < 2; ++p) {
        if (all_zero) r.Ambient[p] = 80.0;
        if (r.Convection[p] < EPS_R8) r.Convection[p] = 2.95e-6;
        if (r.Radiation[p] < EPS2_R8) r.Radiation[p] = 3.9683e-14;
    }
    for (double& time : r.PhaseTime)
        if (time < EPS_R8) time = 1.0;
    for (std::int32_t& steps : r.PhaseOn)
        if (steps <= 0) steps = -1;
    for (int k = 0; k < 4; ++k) {
        if (r.PhaseDivision[k] <= 0) r.PhaseDivision[k] = r.PhaseOn[k] / 2;
        r.PhaseDivision[k] = std::max(std::abs(r.PhaseDivision[k]), 1);
    }
}

void HeatDIES_Defaults(HeatDIES& r) {
    // A record the die heat dialog accepted has a coefficient: only beside an unset one is a
    // temperature of 0 or below unset too.
    if (r.InitialTemp < EPS_R8 && r.ContactCoefficient < EPS_R8) r.InitialTemp = 150.0;
    if (r.ContactCoefficient < EPS_R8) r.ContactCoefficient = 0.03;
}

Friction_Row_Texts Friction_Row_Of(const Friction& record) {
    const std::string u = "u=" + PRJ_Item_Value_Text(record.Coulomb);
    const std::string m = "m=" + PRJ_Item_Value_Text(record.ShearFactor);
    Friction_Row_Texts row{u, 70, "Coulomb", "Friction"};
    switch (record.FrictionModel) {
    case 2:
        row = {m, 71, "Shear", "Friction"};
        break;
    case 3:
        row = {"u=infinite", 72, "Sticking", "Friction"};
        break;
    case 4:
        row = {u + ", " + m, 73, "hybrid", "Friction"};
        break;
    default:
        break;
    }
    if (record.FromLibrary == 1) row.Name = std::string(record.Name.View());
    return row;
}

void Friction_Item_Texts(const Friction& work, std::int32_t row) {
    WSP_List_Record& list = WSP.WSP_List;
    const std::int32_t n = row + 1;
    if (row < 0 || n > list.Name.Upper() || n > list.Kind.Upper() || n > list.Note.Upper() ||
        n > list.Type.Upper() || n < list.Name.Lower())
        return;
    const Friction_Row_Texts texts = Friction_Row_Of(work);
    if (work.FromLibrary == 1) {
        list.Name(n) = work.Name; // the whole 80-character name as the user gave it
    } else {
        list.Name(n).Set(texts.Name);
    }
    list.Kind(n) = texts.Kind;
    list.Note(n).Set(texts.Note);
    list.Type(n).Set(texts.Type);
}

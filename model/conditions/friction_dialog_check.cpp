#include "model/conditions/friction_dialog_check.h"

#include "base/vector.h"
#include "model/conditions/condition_dialog_use.h"
#include "model/conditions/condition_messages.h"
#include "model/conditions/record_units.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"

#include <cmath>
#include <optional>

namespace {

constexpr double AUTOMATIC_TOUCH_LIMIT = 0.1; // mm, when automatic generation has no magnitude yet

// One of the two friction values with its messages.
struct Law {
    const char* Empty;
    const char* Invalid;
    const char* Nearly_Zero;
    double Max;
};
constexpr Law COULOMB{"Enter value for Coulomb friction\r",
                      "Invalid value for Coulomb friction\r\r0 < Coulomb friction < 0.5",
                      "Coulomb friction is nearly zero.", 0.5};
constexpr Law SHEAR{"Enter value for Constant shear friction\r",
                    "Invalid value for Constant shear friction\r\r0 < Constant shear friction < 1.0",
                    "Constant shear friction is nearly zero.", 1.0};

// A magnitude as an edit shows it: while the text reads as shown, the stored magnitude, unrounded;
// otherwise the typed number, nothing for a text that is none.
std::optional<double> Magnitude_Of(const std::string& text, double stored, std::string (*show)(double),
                                   bool& untouched) {
    const double shown = std::fabs(stored);
    untouched = std::isfinite(shown) && text == show(shown);
    if (untouched) return shown;
    return Typed_Number_Value(text);
}

// Reads and checks one value edit; `doubt` scales the value for the nearly-zero question (2 for the
// factor a Coulomb coefficient implies). Nothing when it is refused or the question not answered Yes.
// A text that is no number is refused as one out of the range is: the message names both.
std::optional<double> Read_Value(const std::string& text, double stored, const Law& law, double doubt,
                                 bool& untouched) {
    if (text.empty()) {
        Condition_Refuse(law.Empty);
        return std::nullopt;
    }
    const std::optional<double> read = Magnitude_Of(text, stored, Friction_Value_Text, untouched);
    if (!read || *read < 0.0 || *read > law.Max) {
        Condition_Refuse(law.Invalid);
        return std::nullopt;
    }
    const double value = *read;
    if (std::fabs(doubt * value) < EPS_R8 && !Condition_Ask(law.Nearly_Zero)) return std::nullopt;
    return value;
}

} // namespace

std::string Friction_Value_Text(double value) { return Forming_Real_Text(value, 11); }
std::string Friction_Touch_Text(double value) { return Forming_Real_Text(value, 5); }

Friction_Dialog_Values Friction_Dialog_Show(const Friction& r) {
    Friction_Dialog_Values v;
    v.Model = r.FrictionModel <= 1 ? 1 : r.FrictionModel <= 4 ? r.FrictionModel : 0;
    v.Touch = Friction_Touch_Limit_Automatic(r.TouchLimit) ? FRICTION_TOUCH_AUTOMATIC : FRICTION_TOUCH_USER;
    v.Coulomb = Friction_Value_Text(std::fabs(r.Coulomb));
    v.Factor = Friction_Value_Text(std::fabs(r.ShearFactor));
    v.Touch_Limit = Friction_Touch_Text(std::fabs(r.TouchLimit));
    return v;
}

std::string Friction_Factor_For(std::string_view coulomb_text) {
    const std::optional<double> mu = Typed_Number_Value(coulomb_text);
    return mu ? Friction_Value_Text(2.0 * std::fabs(*mu)) : std::string();
}

std::string Friction_Coulomb_For(std::string_view factor_text) {
    const std::optional<double> m = Typed_Number_Value(factor_text);
    return m ? Friction_Value_Text(std::fabs(*m) / 2.0) : std::string();
}

int Friction_Dialog_Check(const Friction_Dialog_Values& page, const Friction& shown, Friction& work,
                          std::int32_t unit, int* refused) {
    Friction f = work;
    const auto refuse = [&](int field) {
        if (refused) *refused = field;
        return 0;
    };
    bool mu_kept = false, m_kept = false;
    // The partner value of models 1 and 2 stays only for the model the dialog opened with.
    const bool same_model = page.Model == Friction_Dialog_Show(shown).Model;
    switch (page.Model) {
    case 1: {
        const std::optional<double> mu = Read_Value(page.Coulomb, shown.Coulomb, COULOMB, 2.0, mu_kept);
        if (!mu) return refuse(FRICTION_FIELD_COULOMB);
        Magnitude_Of(page.Factor, shown.ShearFactor, Friction_Value_Text, m_kept);
        f.Coulomb = *mu;
        f.ShearFactor = same_model && mu_kept && m_kept ? std::fabs(shown.ShearFactor) : 2.0 * *mu;
        break;
    }
    case 2: {
        const std::optional<double> m = Read_Value(page.Factor, shown.ShearFactor, SHEAR, 1.0, m_kept);
        if (!m) return refuse(FRICTION_FIELD_FACTOR);
        Magnitude_Of(page.Coulomb, shown.Coulomb, Friction_Value_Text, mu_kept);
        f.ShearFactor = *m;
        f.Coulomb = same_model && mu_kept && m_kept ? std::fabs(shown.Coulomb) : *m / 2.0;
        break;
    }
    case 4: {
        const std::optional<double> mu = Read_Value(page.Coulomb, shown.Coulomb, COULOMB, 1.0, mu_kept);
        if (!mu) return refuse(FRICTION_FIELD_COULOMB);
        const std::optional<double> m = Read_Value(page.Factor, shown.ShearFactor, SHEAR, 1.0, m_kept);
        if (!m) return refuse(FRICTION_FIELD_FACTOR);
        f.Coulomb = *mu;
        f.ShearFactor = *m;
        break;
    }
    default: // sticking reads neither value; no model checked keeps the stored one
        break;
    }
    if (page.Model >= 1 && page.Model <= 4) f.FrictionModel = static_cast<std::int8_t>(page.Model);

    if (page.Touch == FRICTION_TOUCH_AUTOMATIC) {
        const double limit = std::fabs(shown.TouchLimit);
        f.TouchLimit = std::isfinite(limit) && limit >= EPS_R8 ? limit : AUTOMATIC_TOUCH_LIMIT;
    } else if (page.Touch == FRICTION_TOUCH_USER) {
        if (page.Touch_Limit.empty()) {
            Condition_Refuse("Enter value for touch limit\r");
            return refuse(FRICTION_FIELD_TOUCH_LIMIT);
        }
        bool kept = false;
        const std::optional<double> limit =
            Magnitude_Of(page.Touch_Limit, shown.TouchLimit, Friction_Touch_Text, kept);
        if (!limit) {
            Typed_Refusal_Show(Typed_Refusal_Text(Condition_Message("Touch limit", Language_Index),
                                                  Typed_Any(), Language_Index));
            return refuse(FRICTION_FIELD_TOUCH_LIMIT);
        }
        f.TouchLimit = -std::fabs(*limit);
        if (std::fabs(f.TouchLimit) < EPS_R8) {
            Condition_Refuse("Touch limit is too small...!");
            return refuse(FRICTION_FIELD_TOUCH_LIMIT);
        }
    }
    Friction_Set_Unit(unit, f);
    work = f;
    return 1;
}

#include "model/process/forming_commit.h"

#include "base/message_box.h"
#include "base/text_helpers.h"
#include "model/process/process_texts.h"
#include "model/process/stroke_codes.h"
#include "model/process/volume_compensation_ic.h"
#include "model/shell/shell_settings.h"
#include "model/shell/typed_number.h"
#include "platform/hooks.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::string Forming_Int_Text(std::int32_t value) { return std::to_string(value); }

std::string Forming_Stroke_Unset_Message(std::int32_t language) {
    return Process_Text("Stroke control is not set up correctly\r\rPlease choose a control method.",
                        "스트로크 제어가 올바르게 설정되지 않았습니다\r\r제어 방법을 선택하십시오.",
                        language);
}

namespace {

// A value below this in magnitude counts as nearly zero for the stroke questions.
constexpr double NEAR_ZERO = 0.0001;

// The automatic rigid-zone strain rates and the constants every commit sets.
constexpr double AUTO_MIN_STRAIN_RATE = 0.0001;
constexpr double AUTO_MAX_STRAIN_RATE = 0.01;
// Strain rates above this count as automatic values (the rigid-zone page's rule).
constexpr double STRAIN_RATE_TOLERANCE = 4.5341508325691393e-13;

// The typed fields of the pages, read through the one number reader. The pages show a value rounded
// to five decimals; while the text still reads as the page wrote it, the value shown is kept whole
// (0.000001 shows as 0 and stays 0.000001). The first refused field is kept for the dialog, which
// names it as its page labels it.
class Forming_Commit_Field_Reader {
public:
    explicit Forming_Commit_Field_Reader(Forming_Typed_Refusal* refused) : refused_(refused) {}

    bool Real(int slot, int field, const std::string& text, double shown, const Typed_Range& range,
              double& to) {
        const Typed_Number v = Typed_Number_Read(text, Forming_Real_Text(shown), shown, {{}, range}, 0);
        if (!v) return Refuse(slot, field, range);
        to = v.Value;
        return true;
    }

    bool Whole(int slot, int field, const std::string& text, std::int32_t shown, const Typed_Range& range,
               std::int32_t& to) {
        const Typed_Number v = Typed_Number_Read(text, Forming_Int_Text(shown), shown, {{}, range}, 0);
        if (!v) return Refuse(slot, field, range);
        to = Typed_Whole_Value(v);
        return true;
    }

    // Keeps the refused field; always false.
    bool Refuse(int slot, int field, const Typed_Range& range) {
        if (refused_) *refused_ = {slot, field, range};
        return false;
    }

private:
    Forming_Typed_Refusal* refused_;
};

// The typed fields take any number, and the count fields any whole number: the stroke questions,
// the zero test of the solution steps and the spring-back's floor of 1 are the only checks.
const Typed_Range FORMING_COMMIT_ANY = Typed_Any();
const Typed_Range COUNT = Typed_Any_Whole();

std::int32_t Abs_Int(std::int32_t v) {
    return v == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max()
                                                         : (v < 0 ? -v : v);
}

// A refusal or question of the commit in the interface language.
std::string Commit_Text(const char* english, const char* korean) {
    return Process_Text(english, korean, Language_Index);
}

// The node and ratio messages of each purpose a stroke method serves (Stroke_Code::Purpose), English
// and Korean.
struct Purpose_Texts {
    const char* Purpose;
    const char* First_Node[2];
    const char* Second_Node[2];
    const char* Ratio_Zero[2];
};

constexpr Purpose_Texts PURPOSE_TEXTS[] = {
    {"stroke control",
     {"Pick the first node (P1) on punch/die for stroke control...",
      "스트로크 제어를 위한 첫 번째 절점 (P1)을 펀치/금형에서 선택하십시오..."},
     {"Pick the second node (P2) on punch/die for stroke control...",
      "스트로크 제어를 위한 두 번째 절점 (P2)을 펀치/금형에서 선택하십시오..."},
     {"The RATIO is nearly zero for stroke control.", "스트로크 제어의 비율이 거의 0입니다."}},
    {"piercing",
     {"Pick the first node (P1) on punch/die for piercing...",
      "피어싱을 위한 첫 번째 절점 (P1)을 펀치/금형에서 선택하십시오..."},
     {"Pick the second node (P2) on punch/die for piercing...",
      "피어싱을 위한 두 번째 절점 (P2)을 펀치/금형에서 선택하십시오..."},
     {"The RATIO is nearly zero for piercing.", "피어싱의 비율이 거의 0입니다."}},
    {"trimming",
     {"Pick the first node (P1) on punch/die for trimming...",
      "트리밍을 위한 첫 번째 절점 (P1)을 펀치/금형에서 선택하십시오..."},
     {"Pick the second node (P2) on punch/die for trimming...",
      "트리밍을 위한 두 번째 절점 (P2)을 펀치/금형에서 선택하십시오..."},
     {"The RATIO is nearly zero for trimming.", "트리밍의 비율이 거의 0입니다."}},
};

// One of a purpose's messages; a purpose without texts of its own reads as stroke control.
const Purpose_Texts& Purpose_Of(std::string_view purpose) {
    for (const Purpose_Texts& p : PURPOSE_TEXTS)
        if (purpose == p.Purpose) return p;
    return PURPOSE_TEXTS[0];
}

std::string Purpose_Text(const char* const (&texts)[2]) { return Commit_Text(texts[0], texts[1]); }

void Forming_Commit_Refuse(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text);
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONERROR | MB_OK);
    Show_Message_Box(MsgBox);
}

// A question about a suspicious value: only Yes goes on.
bool Forming_Commit_Ask(const std::string& text) {
    MsgBox_Set_Text(MsgBox.Text, text + Commit_Text("\r\rIf you want to continue, press [YES].",
                                                    "\r\r계속하려면 [예]를 누르십시오."));
    MsgBox.Style = static_cast<int>(MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
    return Show_Message_Box(MsgBox) == IDYES;
}

bool Forming_Commit_Near_Zero(double value) { return std::fabs(value) < NEAR_ZERO; }

// What the stroke page's four boxes (time, distance, ratio, limit) show for the stored record.
struct Stroke_Boxes {
    double Time = 0, Distance = 0, Ratio = 0, Limit = 0;
};

Stroke_Boxes Stroke_Shown(const Zaveduv& stored, const PRJ_Info& info, bool two_d) {
    Stroke_Boxes b;
    const double value = std::max(stored.Stroke_Value, 0.0);
    if (!two_d) {
        b.Time = b.Distance = b.Ratio = b.Limit = value;
        return b;
    }
    b.Ratio = info.Zaveduv <= 1 ? 0.1 : (info.Zaveduv == 2 ? 0.3 : 0.2); // the forming class's ratio
    const Stroke_Code* m = Stroke_Code_Of_Stored(stored.Stroke_Control, true);
    if (m == nullptr) return b;
    if (m->Value == STROKE_QUANTITY_TIME) b.Time = value;
    if (m->Value == STROKE_QUANTITY_DISTANCE) b.Distance = stored.Stroke_Value;
    if (m->Value == STROKE_QUANTITY_RATIO) b.Ratio = value;
    if (m->Limit != STROKE_QUANTITY_NONE) b.Limit = std::max(stored.Stroke_Limit, 0.0);
    return b;
}

// The stroke control. False on a refusal (or a question not answered with Yes).
bool Commit_Stroke(const Forming_Stroke_Values& page, const Zaveduv& stored, const PRJ_Info& info, bool two_d,
                   Forming_Commit_Field_Reader& read, Zaveduv& z) {
    if (Stroke_Row_Is_Separator(page.Method, two_d)) {
        Forming_Commit_Refuse(Forming_Stroke_Unset_Message(Language_Index));
        return false;
    }
    if (const Stroke_Code* m = Stroke_Code_Of_Row(page.Method, two_d)) {
        const Purpose_Texts& purpose = Purpose_Of(m->Purpose);
        if (m->Nodes) {
            if (z.Stroke_Nodes[0] == 0 || z.Stroke_Nodes[1] == 0) {
                Forming_Commit_Refuse(Purpose_Text(purpose.First_Node));
                return false;
            }
            if (z.Stroke_Nodes[2] == 0 || z.Stroke_Nodes[3] == 0) {
                Forming_Commit_Refuse(Purpose_Text(purpose.Second_Node));
                return false;
            }
        }
        if (m->Alone) {
            z.Stroke_Value = 0;
            z.Stroke_Limit = 0;
            for (std::int32_t& word : z.Stroke_Nodes) word = 0;
        }
        z.Stroke_Control = m->Code;

        const Stroke_Boxes shown = Stroke_Shown(stored, info, two_d);
        switch (m->Value) {
        case STROKE_QUANTITY_TIME:
            if (!read.Real(FORMING_SLOT_STROKE, FORMING_STROKE_TIME, page.Time, shown.Time,
                           FORMING_COMMIT_ANY, z.Stroke_Value))
                return false;
            if (Forming_Commit_Near_Zero(z.Stroke_Value) &&
                !Forming_Commit_Ask(Commit_Text("The TIME is nearly zero for stroke control.",
                                                "스트로크 제어의 시간이 거의 0입니다.")))
                return false;
            break;
        case STROKE_QUANTITY_DISTANCE:
            if (!read.Real(FORMING_SLOT_STROKE, FORMING_STROKE_DISTANCE, page.Distance, shown.Distance,
                           FORMING_COMMIT_ANY, z.Stroke_Value))
                return false;
            if (Forming_Commit_Near_Zero(z.Stroke_Value) &&
                !Forming_Commit_Ask(Commit_Text("The DISTANCE is nearly zero for stroke control.",
                                                "스트로크 제어의 거리가 거의 0입니다.")))
                return false;
            if (z.Stroke_Value < -NEAR_ZERO &&
                !Forming_Commit_Ask(Commit_Text("The DISTANCE is smaller than zero for stroke control",
                                                "스트로크 제어의 거리가 0보다 작습니다")))
                return false;
            break;
        case STROKE_QUANTITY_RATIO:
            if (!read.Real(FORMING_SLOT_STROKE, FORMING_STROKE_RATIO, page.Ratio, shown.Ratio,
                           FORMING_COMMIT_ANY, z.Stroke_Value))
                return false;
            if (Forming_Commit_Near_Zero(z.Stroke_Value) &&
                !Forming_Commit_Ask(Purpose_Text(purpose.Ratio_Zero)))
                return false;
            break;
        default:
            break;
        }

        // The question about a limit near zero, English and Korean.
        static const char* const LIMIT_ZERO[3][2] = {
            {"The RADIUS is nearly zero for stroke control.", "스트로크 제어의 반경이 거의 0입니다."},
            {"The FORCE is nearly zero for stroke control.", "스트로크 제어의 최대 하중이 거의 0입니다."},
            {"The LENGTH is nearly zero for stroke control.", "스트로크 제어의 표면 길이가 거의 0입니다."}};
        const char* const* limit_zero = m->Limit == STROKE_QUANTITY_RADIUS   ? LIMIT_ZERO[0]
                                        : m->Limit == STROKE_QUANTITY_FORCE  ? LIMIT_ZERO[1]
                                        : m->Limit == STROKE_QUANTITY_LENGTH ? LIMIT_ZERO[2]
                                                                             : nullptr;
        if (limit_zero) {
            if (!read.Real(FORMING_SLOT_STROKE, FORMING_STROKE_LIMIT, page.Limit, shown.Limit,
                           FORMING_COMMIT_ANY, z.Stroke_Limit))
                return false;
            if (Forming_Commit_Near_Zero(z.Stroke_Limit) &&
                !Forming_Commit_Ask(Commit_Text(limit_zero[0], limit_zero[1])))
                return false;
        }
    }
    if (!two_d && page.Code_60) z.Stroke_Control = STROKE_CODE_MARKED_DISTANCE;
    return true;
}

// The axis digit (1 +X, 2 +Y, 3 +Z) of a chosen list row, else the digit of the stored vector code
// when that one is an axis; 0 when neither names an axis.
int Axis_Digit(int row, int stored_digit) {
    if (row >= 0 && row <= 2) return row + 1;
    return stored_digit >= 1 && stored_digit <= 3 ? stored_digit : 0;
}

bool Commit_Transfer(const Forming_Transfer_Values& page, const Zaveduv& stored,
                     Forming_Commit_Field_Reader& read, Zaveduv& z) {
    double* v = z.Transfer_Value;
    const double* s = stored.Transfer_Value;
    // Positions in Transfer_Value: the vector form's angle and distance, the table's six values.
    constexpr int ANGLE = 0, DISTANCE = 7;
    constexpr int TABLE[6] = {1, 2, 3, 8, 9, 10};
    switch (page.Kind) {
    case 0:
    case 1:
        z.Transfer_Type = page.Kind;
        v[ANGLE] = v[DISTANCE] = 0;
        for (int k : TABLE) v[k] = 0;
        break;
    case 2:
        z.Transfer_Type = 2;
        v[ANGLE] = v[DISTANCE] = 0;
        for (int k = 0; k < 6; ++k)
            if (!read.Real(FORMING_SLOT_TRANSFER, k, page.Table[k], s[TABLE[k]], FORMING_COMMIT_ANY,
                           v[TABLE[k]]))
                return false;
        break;
    case 3: {
        const bool stored_vector = stored.Transfer_Type >= 11 && stored.Transfer_Type <= 44;
        const int r = Axis_Digit(page.Rotation_Axis, stored_vector ? stored.Transfer_Type / 10 : 0);
        const int t = Axis_Digit(page.Translation_Axis, stored_vector ? stored.Transfer_Type % 10 : 0);
        // An axis left unchosen, with no axis stored before, keeps the whole repositioning.
        if (r == 0 || t == 0) break;
        z.Transfer_Type = 10 * r + t;
        if (!read.Real(FORMING_SLOT_TRANSFER, FORMING_TRANSFER_ANGLE, page.Angle, s[ANGLE],
                       FORMING_COMMIT_ANY, v[ANGLE]) ||
            !read.Real(FORMING_SLOT_TRANSFER, FORMING_TRANSFER_DISTANCE, page.Distance, s[DISTANCE],
                       FORMING_COMMIT_ANY, v[DISTANCE]))
            return false;
        for (int k : TABLE) v[k] = 0;
        break;
    }
    default:
        z.Transfer_Type = 0;
        break;
    }
    return true;
}

bool Commit_Output(const Forming_Output_Values& page, const Zaveduv& stored,
                   Forming_Commit_Field_Reader& read, Zaveduv& z) {
    const bool time_based = Stroke_Code_Time_Based(z.Stroke_Control);
    const std::int32_t shown_count = Abs_Int(stored.Output_Division_Count);
    switch (page.Kind) {
    case 0:
        z.Output_Division_Type = 0;
        if (!read.Whole(FORMING_SLOT_OUTPUT, FORMING_OUTPUT_MULTIPLE, page.Multiple, shown_count, COUNT,
                        z.Output_Division_Count))
            return false;
        break;
    case 1:
        z.Output_Division_Type = time_based ? 1 : 2;
        if (!read.Whole(FORMING_SLOT_OUTPUT, FORMING_OUTPUT_WEIGHTED, page.Weighted_Count, shown_count, COUNT,
                        z.Output_Division_Count))
            return false;
        break;
    case 3:
        z.Output_Division_Type = time_based ? -1 : -2;
        break;
    default:
        Forming_Commit_Refuse(
            Commit_Text("Output divisions is not valid...", "저장 분할이 올바르지 않습니다..."));
        return false;
    }
    if (page.Steps_Automatic) {
        z.Solution_Step_Count = Abs_Int(z.Solution_Step_Count);
    } else if (page.Steps_User) {
        const std::int32_t shown = Abs_Int(stored.Solution_Step_Count);
        const Typed_Number n = Typed_Number_Read(page.Steps, Forming_Int_Text(shown), shown, {{}, COUNT}, 0);
        if (page.Steps.find_first_not_of(" \t") == std::string::npos || (n && Typed_Whole_Value(n) == 0)) {
            Forming_Commit_Refuse(
                Commit_Text("The number of solution steps are zero...", "해석 스텝 수가 0입니다..."));
            return false;
        }
        if (!n) return read.Refuse(FORMING_SLOT_OUTPUT, FORMING_OUTPUT_STEPS, COUNT);
        z.Solution_Step_Count = -Abs_Int(Typed_Whole_Value(n));
    }
    return true;
}

bool Commit_Volume(const Forming_Volume_Values& page, const Zaveduv& stored,
                   Forming_Commit_Field_Reader& read, Zaveduv& z) {
    if (page.Direction >= 0 && page.Direction <= 4) z.Volume_Compensation_Direction = page.Direction;
    if (!read.Real(FORMING_SLOT_VOLUME, FORMING_VOLUME_FACTOR, page.Factor, stored.Volume_Compensation_Factor,
                   FORMING_COMMIT_ANY, z.Volume_Compensation_Factor))
        return false;
    if (page.Elements_Automatic)
        z.Number_Of_Elements = Abs_Int(z.Number_Of_Elements);
    else if (page.Elements_User) {
        std::int32_t n = 0;
        if (!read.Whole(FORMING_SLOT_VOLUME, FORMING_VOLUME_ELEMENTS, page.Elements,
                        Abs_Int(stored.Number_Of_Elements), COUNT, n))
            return false;
        z.Number_Of_Elements = -Abs_Int(n);
    }
    return true;
}

bool Commit_Rigid(const Forming_Rigid_Values& page, const Zaveduv& stored, Forming_Commit_Field_Reader& read,
                  Zaveduv& z) {
    if (page.Automatic) {
        // Automatic values already stored (the porous default among them) stay as they are.
        const bool automatic =
            stored.Min_Strain_Rate > STRAIN_RATE_TOLERANCE && stored.Max_Strain_Rate > STRAIN_RATE_TOLERANCE;
        z.Min_Strain_Rate = automatic ? stored.Min_Strain_Rate : AUTO_MIN_STRAIN_RATE;
        z.Max_Strain_Rate = automatic ? stored.Max_Strain_Rate : AUTO_MAX_STRAIN_RATE;
    } else if (page.User) {
        double low = 0, high = 0;
        // User rates are stored negative, whatever sign they are typed with.
        if (!read.Real(FORMING_SLOT_RIGID, FORMING_RIGID_MIN, page.Min_Strain_Rate,
                       std::fabs(stored.Min_Strain_Rate), FORMING_COMMIT_ANY, low) ||
            !read.Real(FORMING_SLOT_RIGID, FORMING_RIGID_MAX, page.Max_Strain_Rate,
                       std::fabs(stored.Max_Strain_Rate), FORMING_COMMIT_ANY, high))
            return false;
        z.Min_Strain_Rate = -std::fabs(low);
        z.Max_Strain_Rate = -std::fabs(high);
    } else {
        return true;
    }
    z.Rigid_Zone_Param_3 = 1.0e7;
    z.Rigid_Zone_Param_4 = 0;
    z.Rigid_Zone_Param_5 = 0;
    return true;
}

bool Commit_Spring_Back(const Forming_Spring_Back_Values& page, const Zaveduv& stored,
                        Forming_Commit_Field_Reader& read, Zaveduv& z) {
    // No row chosen (a list that lacks the stored choice) keeps the stored analysis.
    if (page.Index < 0) return true;
    z.Spring_Back_Steps = page.Index;
    if (page.Index == 0) return true;
    // Both counts are at least 1, whatever is typed.
    std::int32_t multiple = 0, steps = 0;
    if (!read.Whole(FORMING_SLOT_SPRING_BACK, FORMING_SPRING_BACK_MULTIPLE, page.Output_Multiple,
                    stored.Spring_Back_Output_Multiple, COUNT, multiple) ||
        !read.Whole(FORMING_SLOT_SPRING_BACK, FORMING_SPRING_BACK_STEPS, page.Steps, stored.Spring_Back_Steps,
                    COUNT, steps))
        return false;
    z.Spring_Back_Output_Multiple = std::max(multiple, 1);
    z.Spring_Back_Steps = std::max(steps, 1);
    return true;
}

bool Commit_Trapping(const Forming_Trapping_Values& page, const Zaveduv& stored,
                     Forming_Commit_Field_Reader& read, Zaveduv& z) {
    if (page.Index >= 0) z.Trapping_Analysis = page.Index;
    // Volume, pressure, bulk modulus and pressure ratio.
    const double shown[4] = {stored.Trapping_Min_Volume, stored.Trapping_Initial_Pressure,
                             stored.Trapping_Bulk_Modulus, stored.Trapping_Max_Pressure_Ratio};
    double* to[4] = {&z.Trapping_Min_Volume, &z.Trapping_Initial_Pressure, &z.Trapping_Bulk_Modulus,
                     &z.Trapping_Max_Pressure_Ratio};
    for (int k = 0; k < 4; ++k)
        if (!read.Real(FORMING_SLOT_TRAPPING, k, page.Value[k], shown[k], FORMING_COMMIT_ANY, *to[k]))
            return false;
    return true;
}

bool Commit_Crack(const Forming_Crack_Values& page, const Zaveduv& stored, Forming_Commit_Field_Reader& read,
                  Zaveduv& z) {
    // The separator lines store "none"; no row chosen keeps the stored mode.
    if (page.Index == 1 || page.Index == 4 || page.Index == 7)
        z.Crack_Mode = 0;
    else if (page.Index >= 0)
        z.Crack_Mode = page.Index;
    // The critical damage and stress, then the five weights.
    if (!read.Real(FORMING_SLOT_CRACK, 0, page.Value[0], stored.Crack_Critical_Damage, FORMING_COMMIT_ANY,
                   z.Crack_Critical_Damage) ||
        !read.Real(FORMING_SLOT_CRACK, 1, page.Value[1], stored.Crack_Critical_Stress, FORMING_COMMIT_ANY,
                   z.Crack_Critical_Stress))
        return false;
    for (int k = 0; k < 5; ++k)
        if (!read.Real(FORMING_SLOT_CRACK, 2 + k, page.Value[2 + k], stored.Crack_Weights[k],
                       FORMING_COMMIT_ANY, z.Crack_Weights[k]))
            return false;
    return true;
}

} // namespace

int Dialog_Forming_Commit(const Forming_Page_Values& pages, Zaveduv& working, Process& project_process,
                          const PRJ_Info& info, Forming_Typed_Refusal* refused) {
    // The steps write the working record (the dialog's own copy) as they go: a refusal keeps what
    // the steps before it wrote, and only a commit that passes reaches the project.
    Zaveduv z = working;
    Process process = project_process;
    const bool two_d = PRJ_Type_Is_2D(info.Type);
    if (refused) *refused = {};
    Forming_Commit_Field_Reader read(refused);
    const auto refuse = [&] {
        working = z;
        return 0;
    };

    if (!Commit_Stroke(pages.Stroke, working, info, two_d, read, z)) return refuse();
    if (!Commit_Transfer(pages.Transfer, working, read, z)) return refuse();

    if (info.Plastic == 3) {
        const Forming_Density_Values& d = pages.Density;
        const Zaveduv& w = working;
        if (!read.Real(FORMING_SLOT_RESET, 0, d.Reset_Value, w.Density_Reset_Value, FORMING_COMMIT_ANY,
                       z.Density_Reset_Value) ||
            !read.Real(FORMING_SLOT_RESET, 1, d.Lower_Limit, w.Density_Lower_Limit, FORMING_COMMIT_ANY,
                       z.Density_Lower_Limit) ||
            !read.Real(FORMING_SLOT_RESET, 2, d.Upper_Limit, w.Density_Upper_Limit, FORMING_COMMIT_ANY,
                       z.Density_Upper_Limit))
            return refuse();
    } else {
        // Strain, temperature, damage and grain size.
        const Forming_Reset_Values& r = pages.Reset;
        const double shown[4] = {working.Reset_Strain_Value, working.Reset_Temperature_Value,
                                 working.Reset_Damage_Value, working.Reset_Grain_Size_Value};
        double* to[4] = {&z.Reset_Strain_Value, &z.Reset_Temperature_Value, &z.Reset_Damage_Value,
                         &z.Reset_Grain_Size_Value};
        for (int k = 0; k < 4; ++k)
            if (!read.Real(FORMING_SLOT_RESET, k, r.Value[k], shown[k], FORMING_COMMIT_ANY, *to[k]))
                return refuse();
    }

    if (!Commit_Output(pages.Output, working, read, z)) return refuse();
    if (!Commit_Volume(pages.Volume, working, read, z)) return refuse();
    if (!Commit_Rigid(pages.Rigid, working, read, z)) return refuse();
    if (!Commit_Spring_Back(pages.Spring_Back, working, read, z)) return refuse();
    if (!Commit_Trapping(pages.Trapping, working, read, z)) return refuse();
    if (!Commit_Crack(pages.Crack, working, read, z)) return refuse();

    // A first run keeping the dies where they stand cannot start from a compensated first stage.
    if (z.Ordinal == 1) Volume_Compensation_Apply(&z, process);

    working = z;
    project_process = process;
    return 1;
}

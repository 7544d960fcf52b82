// The forming-condition dialog's OK without widgets: what each page's values store, the refusals
// and questions with their answers, the all-or-nothing rule, and the forming values that follow the
// project's unit system.
#include "model/process/forming_commit.h"

#include "base/message_box.h"
#include "model/conditions/record_units.h"
#include "model/process/stroke_codes.h"
#include "model/records/project_record.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string CONTINUE = "\r\rIf you want to continue, press [YES].";
constexpr unsigned FORMING_COMMIT_ERROR_STYLE = MB_TASKMODAL | MB_ICONERROR | MB_OK;
constexpr unsigned FORMING_COMMIT_QUESTION_STYLE = MB_TASKMODAL | MB_ICONQUESTION | MB_YESNOCANCEL;

std::string R(double v) { return Forming_Real_Text(v); }
std::string I(std::int32_t v) { return Forming_Int_Text(v); }

PRJ_Info Info_Of(bool two_d, std::int32_t plastic = 1) {
    PRJ_Info info;
    info.Type = two_d ? 2 : 3;
    info.Zaveduv = 1;
    info.Unit = 1;
    info.Plastic = plastic;
    return info;
}

// A new forming record of stage `ordinal` with its defaults, nodes picked, ordinal set.
Zaveduv New_Record(std::int32_t ordinal = 2, std::int32_t plastic = 1) {
    const std::int32_t saved = PRJ.Info.Plastic;
    PRJ.Info.Plastic = plastic;
    Typed_Array<Zaveduv> array;
    PRJ_Resize_Forming(array, ordinal);
    PRJ.Info.Plastic = saved;
    Zaveduv z = array(ordinal);
    z.Ordinal = ordinal;
    z.Stroke_Value = 10; // a distance nobody is asked about
    z.Stroke_Nodes[0] = 3, z.Stroke_Nodes[1] = 41, z.Stroke_Nodes[2] = -2, z.Stroke_Nodes[3] = 17;
    return z;
}

// The page values as freshly filled pages hold them for the record: every text as the page writes
// it, the list rows and radios the stored codes select.
Forming_Page_Values Forming_Commit_Shown(const Zaveduv& z, const PRJ_Info& info) {
    Forming_Page_Values p;
    const bool two_d = info.Type == 2 || info.Type == -2;

    Forming_Stroke_Values& s = p.Stroke;
    const Stroke_Code* m = Stroke_Code_Of_Stored(z.Stroke_Control, two_d);
    s.Method = m ? m->List_Row : -1;
    s.Code_60 = !two_d && z.Stroke_Control == 60;
    const double v = std::max(z.Stroke_Value, 0.0);
    if (!two_d) {
        s.Time = s.Distance = s.Ratio = s.Limit = R(v);
    } else {
        s.Time = R(m && m->Value == STROKE_QUANTITY_TIME ? v : 0);
        s.Distance = R(m && m->Value == STROKE_QUANTITY_DISTANCE ? z.Stroke_Value : 0);
        s.Ratio = R(m && m->Value == STROKE_QUANTITY_RATIO ? v : 0.1);
        s.Limit = R(m && m->Limit != STROKE_QUANTITY_NONE ? std::max(z.Stroke_Limit, 0.0) : 0);
    }

    Forming_Transfer_Values& t = p.Transfer;
    t.Kind = z.Transfer_Type == 1 || z.Transfer_Type == 2     ? z.Transfer_Type
             : z.Transfer_Type >= 11 && z.Transfer_Type <= 33 ? 3
                                                              : 0;
    t.Rotation_Axis = t.Kind == 3 ? z.Transfer_Type / 10 - 1 : 0;
    t.Translation_Axis = t.Kind == 3 ? z.Transfer_Type % 10 - 1 : 0;
    const int table[6] = {1, 2, 3, 8, 9, 10};
    for (int k = 0; k < 6; ++k) t.Table[k] = R(z.Transfer_Value[table[k]]);
    t.Angle = R(z.Transfer_Value[0]);
    t.Distance = R(z.Transfer_Value[7]);

    p.Density = {R(z.Density_Reset_Value), R(z.Density_Lower_Limit), R(z.Density_Upper_Limit)};
    p.Reset.Value[0] = R(z.Reset_Strain_Value);
    p.Reset.Value[1] = R(z.Reset_Temperature_Value);
    p.Reset.Value[2] = R(z.Reset_Damage_Value);
    p.Reset.Value[3] = R(z.Reset_Grain_Size_Value);

    Forming_Output_Values& o = p.Output;
    o.Kind = z.Output_Division_Type == 0 ? 0 : (z.Output_Division_Type < 0 ? 3 : 1);
    o.Multiple = o.Weighted_Count = I(std::abs(z.Output_Division_Count));
    o.Steps_Automatic = z.Solution_Step_Count >= 0;
    o.Steps_User = !o.Steps_Automatic;
    o.Steps = I(std::abs(z.Solution_Step_Count));

    Forming_Volume_Values& vol = p.Volume;
    vol.Direction = z.Volume_Compensation_Direction >= 0 && z.Volume_Compensation_Direction <= 4
                        ? z.Volume_Compensation_Direction
                        : 0;
    vol.Factor = R(z.Volume_Compensation_Factor);
    vol.Elements_Automatic = z.Number_Of_Elements >= 0;
    vol.Elements_User = !vol.Elements_Automatic;
    vol.Elements = I(std::abs(z.Number_Of_Elements));

    Forming_Rigid_Values& r = p.Rigid;
    r.Automatic = z.Min_Strain_Rate > 4.5341508325691393e-13 && z.Max_Strain_Rate > 4.5341508325691393e-13;
    r.User = !r.Automatic;
    r.Min_Strain_Rate = R(std::fabs(z.Min_Strain_Rate));
    r.Max_Strain_Rate = R(std::fabs(z.Max_Strain_Rate));

    p.Spring_Back = {z.Spring_Back_Steps == 0 ? 0 : 1, I(z.Spring_Back_Output_Multiple),
                     I(z.Spring_Back_Steps)};
    p.Trapping.Index = z.Trapping_Analysis;
    p.Trapping.Value[0] = R(z.Trapping_Min_Volume);
    p.Trapping.Value[1] = R(z.Trapping_Initial_Pressure);
    p.Trapping.Value[2] = R(z.Trapping_Bulk_Modulus);
    p.Trapping.Value[3] = R(z.Trapping_Max_Pressure_Ratio);
    p.Crack.Index = z.Crack_Mode >= 0 && z.Crack_Mode <= 9 ? z.Crack_Mode : -1;
    p.Crack.Value[0] = R(z.Crack_Critical_Damage);
    p.Crack.Value[1] = R(z.Crack_Critical_Stress);
    for (int k = 0; k < 5; ++k) p.Crack.Value[2 + k] = R(z.Crack_Weights[k]);
    return p;
}

std::vector<std::string> Forming_Commit_Texts(const Hook_Recorder& recorder) {
    std::vector<std::string> texts;
    for (const Recorded_Message_Box& b : recorder.Boxes) texts.push_back(b.Text);
    return texts;
}

class FormingCommit : public ::testing::Test {
protected:
    // Runs the commit on `working` with scripted answers; returns its result.
    int Commit(const Forming_Page_Values& pages, const PRJ_Info& info, std::vector<int> answers = {}) {
        recorder.Script_Buttons(std::move(answers));
        return Dialog_Forming_Commit(pages, working, process, info);
    }
    Scoped_Hook_Recorder recorder;
    Zaveduv working = New_Record();
    Process process;
};

TEST(FormingRealText, FiveDecimalsTrimmed) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.05, 5, "1.05"},      {1.0, 5, "1"},         {0.0, 5, "0"},     {0.995, 5, "0.995"},
        {0.000001, 5, "0"},     {-0.000001, 5, "0"},   {-3.5, 5, "-3.5"}, {123456.123456, 5, "123456.12346"},
        {2.5e7, 5, "25000000"}, {0.123456, 2, "0.12"}, {-90.0, 5, "-90"}, {1.0e-5, 5, "0.00001"},
    };
    for (const Case& c : cases) EXPECT_EQ(Forming_Real_Text(c.value, c.decimals), c.text) << c.value;
}

// Every row of the method lists names the stored code the page selects it for again, and every
// stored form the page accepts reads back as its row's method.
TEST(StrokeCodes, RowsAndStoredCodesAgree) {
    for (int row = 0; row < STROKE_LIST_ROWS; ++row) {
        const Stroke_Code* m = Stroke_Code_Of_Row(row, true);
        EXPECT_EQ(m == nullptr, Stroke_Row_Is_Separator(row, true)) << row;
        if (m) {
            EXPECT_EQ(Stroke_Code_Of_Stored(m->Code, true), m) << row;
        }
    }
    EXPECT_EQ(Stroke_Code_Of_Row(2, false), nullptr); // a 3-D list has two rows
    EXPECT_FALSE(Stroke_Row_Is_Separator(2, false));
    struct Case {
        std::int32_t stored;
        bool two_d;
        int row; // -1: not a method of that dimension
    };
    const Case cases[] = {{-111, true, 3}, {-122, true, 4}, {-22, true, 6}, {-52, true, 10},
                          {-32, true, 14}, {60, true, -1},  {60, false, 1}, {2, false, 1},
                          {11, false, -1}, {51, false, -1}, {0, true, -1},  {99, true, -1}};
    for (const Case& c : cases) {
        const Stroke_Code* m = Stroke_Code_Of_Stored(c.stored, c.two_d);
        EXPECT_EQ(m ? m->List_Row : -1, c.row) << c.stored << " " << c.two_d;
    }
}

// Per method: the code stored, the values read from the boxes the method uses, the nodes kept or
// cleared; nothing asked.
TEST_F(FormingCommit, StrokeMethodsStoreTheirCodesAndValues) {
    struct Case {
        bool two_d;
        int row;
        bool code_60;
        std::int32_t code;
        double value, limit;
        bool nodes_kept;
    };
    // Boxes: time 2.5, distance 12, ratio 0.25, limit 40; stored value 9 and limit 7.
    const Case cases[] = {
        {true, 0, false, 1, 2.5, 7, true},    {true, 1, false, 2, 12, 7, true},
        {true, 3, false, 11, 0.25, 7, true},  {true, 4, false, 12, 0.25, 7, true},
        {true, 6, false, -21, 0, 40, false},  {true, 7, false, 21, 2.5, 40, true},
        {true, 8, false, 22, 12, 40, true},   {true, 10, false, -51, 0, 40, false},
        {true, 11, false, 51, 2.5, 40, true}, {true, 12, false, 52, 12, 40, true},
        {true, 14, false, -31, 0, 40, false}, {true, 15, false, 31, 2.5, 40, true},
        {true, 16, false, 32, 12, 40, true},  {false, 0, false, 1, 2.5, 7, true},
        {false, 1, false, 2, 12, 7, true},    {false, 1, true, 60, 12, 7, true},
        {true, -1, false, 5, 9, 7, true},     {false, -1, false, 5, 9, 7, true}, // no selection
        {false, -1, true, 60, 9, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.two_d << " row " << c.row);
        working = New_Record();
        working.Stroke_Control = 5;
        working.Stroke_Value = 9, working.Stroke_Limit = 7;
        const Zaveduv before = working;
        Forming_Page_Values pages = Forming_Commit_Shown(working, Info_Of(c.two_d));
        pages.Stroke = {c.row, "2.5", "12", "0.25", "40", c.code_60};
        recorder.Clear();
        ASSERT_EQ(Commit(pages, Info_Of(c.two_d)), 1);
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_EQ(working.Stroke_Control, c.code);
        EXPECT_EQ(working.Stroke_Value, c.value);
        EXPECT_EQ(working.Stroke_Limit, c.limit);
        const bool kept = std::equal(std::begin(working.Stroke_Nodes), std::end(working.Stroke_Nodes),
                                     std::begin(before.Stroke_Nodes));
        EXPECT_EQ(kept, c.nodes_kept);
        if (!c.nodes_kept) {
            EXPECT_EQ(working.Stroke_Nodes[0] | working.Stroke_Nodes[3], 0);
        }
    }
}

// Refusals of the stroke control: one error box with the message, nothing stored.
TEST_F(FormingCommit, StrokeRefusals) {
    struct Case {
        int row;
        int missing; // node word cleared before OK, -1 none
        const char* text;
    };
    const Case cases[] = {
        {2, -1, "Stroke control is not set up correctly\r\rPlease choose a control method."},
        {5, -1, "Stroke control is not set up correctly\r\rPlease choose a control method."},
        {9, -1, "Stroke control is not set up correctly\r\rPlease choose a control method."},
        {13, -1, "Stroke control is not set up correctly\r\rPlease choose a control method."},
        {1, 0, "Pick the first node (P1) on punch/die for stroke control..."},
        {1, 1, "Pick the first node (P1) on punch/die for stroke control..."},
        {1, 3, "Pick the second node (P2) on punch/die for stroke control..."},
        {3, 1, "Pick the first node (P1) on punch/die for piercing..."},
        {3, 2, "Pick the second node (P2) on punch/die for piercing..."},
        {4, 0, "Pick the first node (P1) on punch/die for trimming..."},
        {4, 3, "Pick the second node (P2) on punch/die for trimming..."},
        {8, 2, "Pick the second node (P2) on punch/die for stroke control..."},
        {12, 0, "Pick the first node (P1) on punch/die for stroke control..."},
        {16, 3, "Pick the second node (P2) on punch/die for stroke control..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        working = New_Record();
        if (c.missing >= 0) working.Stroke_Nodes[c.missing] = 0;
        const Zaveduv before = working;
        Forming_Page_Values pages = Forming_Commit_Shown(working, Info_Of(true));
        pages.Stroke = {c.row, "0", "0", "0", "0", false}; // zeros would also be asked about
        recorder.Clear();
        EXPECT_EQ(Commit(pages, Info_Of(true)), 0);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Text, c.text);
        EXPECT_EQ(recorder.Boxes[0].Style, FORMING_COMMIT_ERROR_STYLE);
        EXPECT_EQ(working, before);
    }
}

// The near-zero and below-zero questions in their order, answered Yes, No or Cancel: only Yes goes
// on, and the value stays as typed.
TEST_F(FormingCommit, NearZeroQuestions) {
    struct Case {
        int row;
        const char *time, *distance, *ratio, *limit;
        std::vector<int> answers;
        std::vector<std::string> asked;
        int result;
        double value;
    };
    const std::string time = "The TIME is nearly zero for stroke control." + CONTINUE;
    const std::string dist = "The DISTANCE is nearly zero for stroke control." + CONTINUE;
    const std::string below = "The DISTANCE is smaller than zero for stroke control" + CONTINUE;
    const std::string radius = "The RADIUS is nearly zero for stroke control." + CONTINUE;
    const std::string force = "The FORCE is nearly zero for stroke control." + CONTINUE;
    const std::string length = "The LENGTH is nearly zero for stroke control." + CONTINUE;
    const Case cases[] = {
        {0, "0", "", "", "", {IDYES}, {time}, 1, 0},
        {0, "0", "", "", "", {IDNO}, {time}, 0, 0},
        {0, "0", "", "", "", {IDCANCEL}, {time}, 0, 0},
        {0, "0.00009", "", "", "", {IDYES}, {time}, 1, 0.00009},
        {0, "0.0001", "", "", "", {}, {}, 1, 0.0001},
        {1, "", "0", "", "", {IDYES}, {dist}, 1, 0},
        {1, "", "-0.0001", "", "", {}, {}, 1, -0.0001},
        {1, "", "-0.0002", "", "", {IDYES}, {below}, 1, -0.0002},
        {1, "", "-0.0002", "", "", {IDNO}, {below}, 0, -0.0002},
        {8, "", "0", "", "5", {IDYES}, {dist}, 1, 0}, // Yes skips the below-zero question
        {8, "", "3", "", "0", {IDCANCEL}, {radius}, 0, 3},
        {6, "", "", "", "0", {IDYES}, {radius}, 1, 0},
        {10, "", "", "", "0.00005", {IDNO}, {force}, 0, 0},
        {11, "0", "", "", "0", {IDYES, IDYES}, {time, force}, 1, 0},
        {11, "0", "", "", "0", {IDYES, IDNO}, {time, force}, 0, 0},
        {16, "", "-1", "", "0", {IDYES, IDYES}, {below, length}, 1, -1},
        {3, "", "", "0", "", {IDYES}, {"The RATIO is nearly zero for piercing." + CONTINUE}, 1, 0},
        {4, "", "", "0", "", {IDNO}, {"The RATIO is nearly zero for trimming." + CONTINUE}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " answers " << c.answers.size());
        working = New_Record();
        Forming_Page_Values pages = Forming_Commit_Shown(working, Info_Of(true));
        pages.Stroke = {c.row, c.time, c.distance, c.ratio, c.limit, false};
        recorder.Clear();
        EXPECT_EQ(Commit(pages, Info_Of(true), c.answers), c.result);
        EXPECT_EQ(Forming_Commit_Texts(recorder), c.asked);
        for (const Recorded_Message_Box& b : recorder.Boxes)
            EXPECT_EQ(b.Style, FORMING_COMMIT_QUESTION_STYLE);
        // A value refused by its question stays as typed in the working record.
        EXPECT_EQ(working.Stroke_Value, c.value);
    }
}

// Words of three Latin letters or more that a translated box would show in English; capitals alone
// (a code such as "IS" or "P1") and the texts' own marks do not count.
std::string Forming_Commit_English_Words(const std::string& text) {
    std::string words, word;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            word += c;
            continue;
        }
        const bool capitals =
            std::none_of(word.begin(), word.end(), [](char l) { return l >= 'a' && l <= 'z'; });
        if (word.size() >= 3 && !capitals) words += word + " ";
        word.clear();
    }
    return words;
}

// Every refusal and question of the commit in the five languages: the Japanese and Korean texts as
// they stand, the two Chinese without English words, and each translation other than the English.
TEST_F(FormingCommit, BoxesSpeakTheInterfaceLanguage) {
    struct Case {
        const char* name;
        bool two_d;
        std::int32_t plastic;
        std::function<void(Zaveduv&, Forming_Page_Values&)> edit;
        const char* japanese;
        const char* korean;
    };
    const Case cases[] = {
        {"stroke separator", true, 1, [](Zaveduv&, Forming_Page_Values& p) { p.Stroke.Method = 2; },
         "ストローク制御が正しく設定されていません\r\r制御方法を選択してください。",
         "스트로크 제어가 올바르게 설정되지 않았습니다\r\r제어 방법을 선택하십시오."},
        {"piercing without its first node", true, 1,
         [](Zaveduv& z, Forming_Page_Values& p) {
             z.Stroke_Nodes[1] = 0;
             p.Stroke = {3, "0", "0", "0.5", "0", false};
         },
         "穴抜き用の 1 番目の節点 (P1) をパンチ/金型上で選択してください...",
         "피어싱을 위한 첫 번째 절점 (P1)을 펀치/금형에서 선택하십시오..."},
        {"trimming without its second node", true, 1,
         [](Zaveduv& z, Forming_Page_Values& p) {
             z.Stroke_Nodes[3] = 0;
             p.Stroke = {4, "0", "0", "0.5", "0", false};
         },
         "トリミング用の 2 番目の節点 (P2) をパンチ/金型上で選択してください...",
         "트리밍을 위한 두 번째 절점 (P2)을 펀치/금형에서 선택하십시오..."},
        {"time zero", true, 1,
         [](Zaveduv&, Forming_Page_Values& p) { p.Stroke = {0, "0", "", "", "", false}; },
         "ストローク制御の時間がほぼゼロです。\r\r続行する場合は [はい] を押してください。",
         "스트로크 제어의 시간이 거의 0입니다.\r\r계속하려면 [예]를 누르십시오."},
        {"distance below zero", true, 1,
         [](Zaveduv&, Forming_Page_Values& p) { p.Stroke = {1, "", "-0.0002", "", "", false}; },
         "ストローク制御の距離がゼロより小さくなっています\r\r続行する場合は [はい] を押してください。",
         "스트로크 제어의 거리가 0보다 작습니다\r\r계속하려면 [예]를 누르십시오."},
        {"piercing ratio zero", true, 1,
         [](Zaveduv&, Forming_Page_Values& p) { p.Stroke = {3, "", "", "0", "", false}; },
         "穴抜きの比率がほぼゼロです。\r\r続行する場合は [はい] を押してください。",
         "피어싱의 비율이 거의 0입니다.\r\r계속하려면 [예]를 누르십시오."},
        {"force zero", true, 1,
         [](Zaveduv&, Forming_Page_Values& p) { p.Stroke = {10, "", "", "", "0.00005", false}; },
         "ストローク制御の最大荷重がほぼゼロです。\r\r続行する場合は [はい] を押してください。",
         "스트로크 제어의 최대 하중이 거의 0입니다.\r\r계속하려면 [예]를 누르십시오."},
        {"no output division", true, 1, [](Zaveduv&, Forming_Page_Values& p) { p.Output.Kind = 2; },
         "出力分割が無効です...", "저장 분할이 올바르지 않습니다..."},
        {"no solution steps", true, 1,
         [](Zaveduv&, Forming_Page_Values& p) {
             p.Output.Steps_Automatic = false;
             p.Output.Steps_User = true;
             p.Output.Steps = "0";
         },
         "解析ステップ数がゼロです...", "해석 스텝 수가 0입니다..."},
    };
    const std::int32_t languages[] = {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED,
                                      LANGUAGE_CHINESE_TRADITIONAL, LANGUAGE_JAPANESE, LANGUAGE_KOREAN};
    for (const Case& c : cases) {
        std::string english;
        for (std::int32_t language : languages) {
            SCOPED_TRACE(testing::Message() << c.name << " in " << language);
            Language_Index = language;
            const PRJ_Info info = Info_Of(c.two_d, c.plastic);
            working = New_Record(2, c.plastic);
            Forming_Page_Values pages = Forming_Commit_Shown(working, info);
            c.edit(working, pages);
            recorder.Clear();
            EXPECT_EQ(Commit(pages, info, {IDNO}), 0);
            ASSERT_EQ(recorder.Boxes.size(), 1u);
            const std::string& text = recorder.Boxes[0].Text;
            if (language == LANGUAGE_ENGLISH) {
                english = text;
                continue;
            }
            EXPECT_NE(text, english);
            EXPECT_EQ(Forming_Commit_English_Words(text), "") << text;
            if (language == LANGUAGE_JAPANESE) {
                EXPECT_EQ(text, c.japanese);
            }
            if (language == LANGUAGE_KOREAN) {
                EXPECT_EQ(text, c.korean);
            }
        }
    }
    Language_Index = LANGUAGE_ENGLISH;
}

// A commit refused at a later step keeps in the working record what the steps before it wrote:
// "Length" has cleared the picked nodes, so an OK after switching to "Distance" asks for P1 again.
// The project's process record stays as it was until a commit passes.
TEST_F(FormingCommit, RefusalKeepsWhatTheEarlierStepsWrote) {
    working = New_Record(1);
    working.Volume_Compensation_Direction = 1;
    working.Volume_Compensation_Factor = 1.05;
    process.First_Step = 1;
    process.Control.Stage_Control = -3;
    const Zaveduv before = working;
    const Process process_before = process;
    ASSERT_NE(before.Stroke_Nodes[0], 0);

    const std::function<void(Forming_Page_Values&)> refusals[] = {
        [](Forming_Page_Values& p) { p.Output.Kind = 2; },
        [](Forming_Page_Values& p) { p.Output.Kind = -1; },
        [](Forming_Page_Values& p) {
            p.Output.Steps_Automatic = false, p.Output.Steps_User = true, p.Output.Steps = "";
        },
        [](Forming_Page_Values& p) {
            p.Output.Steps_Automatic = false, p.Output.Steps_User = true, p.Output.Steps = "0";
        },
    };
    for (const auto& refuse : refusals) {
        working = before;
        Forming_Page_Values pages = Forming_Commit_Shown(working, Info_Of(true));
        pages.Stroke = {14, "", "", "", "3", false}; // "Length" clears the nodes
        pages.Transfer.Kind = 1;
        pages.Reset.Value[1] = "900";
        refuse(pages);
        recorder.Clear();
        EXPECT_EQ(Commit(pages, Info_Of(true)), 0);
        ASSERT_EQ(recorder.Boxes.size(), 1u);
        EXPECT_EQ(recorder.Boxes[0].Style, FORMING_COMMIT_ERROR_STYLE);
        EXPECT_EQ(working.Stroke_Control, -31);
        EXPECT_EQ(working.Stroke_Limit, 3.0);
        for (std::int32_t word : working.Stroke_Nodes) EXPECT_EQ(word, 0);
        EXPECT_EQ(working.Transfer_Type, 1);
        EXPECT_EQ(working.Reset_Temperature_Value, 900.0);
        EXPECT_EQ(process, process_before);

        // Back to "Distance": the nodes are gone, the next OK asks for P1.
        pages.Stroke = {1, "", "5", "", "", false};
        recorder.Clear();
        EXPECT_EQ(Commit(pages, Info_Of(true)), 0);
        EXPECT_EQ(Forming_Commit_Texts(recorder),
                  std::vector<std::string>{"Pick the first node (P1) on punch/die for stroke control..."});
        EXPECT_EQ(process, process_before);
    }
    // The same pages without the refusal commit everything, the rule on the process included.
    working = before;
    Forming_Page_Values pages = Forming_Commit_Shown(working, Info_Of(true));
    pages.Stroke = {14, "", "", "", "3", false};
    ASSERT_EQ(Commit(pages, Info_Of(true)), 1);
    EXPECT_EQ(working.Stroke_Control, -31);
    EXPECT_EQ(working.Stroke_Nodes[0], 0);
    EXPECT_EQ(process.Control.Stage_Control, 0);
}

// An OK on untouched pages stores every field as it was, also values the pages show rounded.
TEST_F(FormingCommit, OkWithoutEditsChangesNoField) {
    struct Case {
        const char* name;
        bool two_d;
        std::int32_t plastic;
        std::function<void(Zaveduv&)> set;
    };
    const Case cases[] = {
        {"new 3-D record", false, 1, [](Zaveduv&) {}},
        {"new 2-D record", true, 1, [](Zaveduv&) {}},
        {"new porous record", false, 3, [](Zaveduv&) {}},
        {"user strain rates below the shown decimals", false, 1,
         [](Zaveduv& z) { z.Min_Strain_Rate = -0.000001, z.Max_Strain_Rate = -0.0123456789; }},
        {"automatic porous strain rate", false, 3, [](Zaveduv& z) { z.Min_Strain_Rate = 0.001; }},
        {"values with more than five decimals", true, 1,
         [](Zaveduv& z) {
             z.Stroke_Control = 52, z.Stroke_Value = 12.3456789, z.Stroke_Limit = 1234.5678912;
             z.Transfer_Type = 1;
             z.Reset_Strain_Value = 0.000001, z.Reset_Temperature_Value = 1020.123456;
             z.Volume_Compensation_Factor = 1.0000004, z.Volume_Compensation_Direction = 1;
             z.Trapping_Analysis = 1, z.Trapping_Min_Volume = 0.0000012,
             z.Trapping_Initial_Pressure = 0.0101325;
             z.Trapping_Bulk_Modulus = 2.2e3 / 9.80665, z.Trapping_Max_Pressure_Ratio = 1.000001;
             z.Crack_Mode = 5, z.Crack_Critical_Damage = 0.4444444, z.Crack_Weights[4] = 1e-9;
             z.Output_Division_Type = 2, z.Output_Division_Count = 17;
             z.Solution_Step_Count = -250, z.Number_Of_Elements = -25000;
             z.Spring_Back_Steps = 7, z.Spring_Back_Output_Multiple = 3;
         }},
        {"3-D vector repositioning", false, 1,
         [](Zaveduv& z) {
             z.Transfer_Type = 23, z.Transfer_Value[0] = -90.0000001, z.Transfer_Value[7] = 0.123456789;
             z.Stroke_Control = 60, z.Stroke_Value = 4.0000004;
         }},
        {"3-D table repositioning", false, 2,
         [](Zaveduv& z) {
             z.Transfer_Type = 2, z.Transfer_Value[1] = 30.0000001, z.Transfer_Value[10] = -5.5;
             z.Stroke_Control = 1, z.Stroke_Value = 0.3333333333;
             z.Density_Lower_Limit = 5; // not read outside a porous project
         }},
        {"porous density with many decimals", true, 3,
         [](Zaveduv& z) {
             z.Density_Reset_Value = 0.71234567, z.Density_Upper_Limit = 0.99999999;
             z.Stroke_Control = 11, z.Stroke_Value = 0.2500001;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        working = New_Record(2, c.plastic);
        c.set(working);
        const Zaveduv before = working;
        recorder.Clear();
        ASSERT_EQ(
            Commit(Forming_Commit_Shown(working, Info_Of(c.two_d, c.plastic)), Info_Of(c.two_d, c.plastic)),
            1);
        EXPECT_TRUE(recorder.Boxes.empty());
        EXPECT_EQ(working, before);
    }
}

// What the other pages store from their values: each case edits the shown pages and states every
// field that changes; all other fields keep their values.
TEST_F(FormingCommit, PagesStoreTheirValues) {
    using Edit = std::function<void(Forming_Page_Values&)>;
    using Expect = std::function<void(Zaveduv&)>;
    struct Case {
        const char* name;
        bool two_d;
        std::int32_t plastic;
        std::function<void(Zaveduv&)> stored;
        Edit edit;
        Expect expect;
    };
    const Case cases[] = {
        // Repositioning.
        {"flip clears the eight values", false, 1,
         [](Zaveduv& z) { z.Transfer_Type = 2, z.Transfer_Value[1] = 10, z.Transfer_Value[9] = 4; },
         [](Forming_Page_Values& p) { p.Transfer.Kind = 1; },
         [](Zaveduv& z) { z.Transfer_Type = 1, z.Transfer_Value[1] = 0, z.Transfer_Value[9] = 0; }},
        {"table form", false, 1, [](Zaveduv& z) { z.Transfer_Type = 23, z.Transfer_Value[0] = 45; },
         [](Forming_Page_Values& p) {
             p.Transfer.Kind = 2;
             for (int k = 0; k < 6; ++k) p.Transfer.Table[k] = std::to_string(k + 1);
         },
         [](Zaveduv& z) {
             z.Transfer_Type = 2, z.Transfer_Value[0] = 0;
             const int at[6] = {1, 2, 3, 8, 9, 10};
             for (int k = 0; k < 6; ++k) z.Transfer_Value[at[k]] = k + 1;
         }},
        {"vector form", false, 1, [](Zaveduv& z) { z.Transfer_Type = 2, z.Transfer_Value[3] = 7; },
         [](Forming_Page_Values& p) {
             p.Transfer = {3, 1, 2, {"9", "9", "9", "9", "9", "9"}, "-90", "12.5"};
         },
         [](Zaveduv& z) {
             z.Transfer_Type = 23, z.Transfer_Value[3] = 0, z.Transfer_Value[0] = -90,
             z.Transfer_Value[7] = 12.5;
         }},
        {"vector form, translation axis unchosen keeps the stored axis", false, 1,
         [](Zaveduv& z) { z.Transfer_Type = 31; },
         [](Forming_Page_Values& p) {
             p.Transfer.Kind = 3, p.Transfer.Rotation_Axis = 1, p.Transfer.Translation_Axis = -1,
             p.Transfer.Angle = "5";
         },
         [](Zaveduv& z) { z.Transfer_Type = 21, z.Transfer_Value[0] = 5; }},
        {"vector form with no axis ever chosen keeps the repositioning", false, 1,
         [](Zaveduv& z) { z.Transfer_Type = 14, z.Transfer_Value[0] = 3; },
         [](Forming_Page_Values& p) {
             p.Transfer.Kind = 3, p.Transfer.Rotation_Axis = 0, p.Transfer.Translation_Axis = -1,
             p.Transfer.Angle = "5";
         },
         [](Zaveduv&) {}},
        {"no type chosen stores 0, values kept", true, 1,
         [](Zaveduv& z) { z.Transfer_Type = 21, z.Transfer_Value[0] = 3; },
         [](Forming_Page_Values& p) { p.Transfer.Kind = -1; }, [](Zaveduv& z) { z.Transfer_Type = 0; }},
        // Slot 4.
        {"reset values outside a porous project", false, 1, [](Zaveduv&) {},
         [](Forming_Page_Values& p) {
             p.Reset.Value[0] = "0.2", p.Reset.Value[1] = "1100", p.Reset.Value[2] = "0",
             p.Reset.Value[3] = "35";
             p.Density = {"0.9", "0.3", "0.1"}; // not read
         },
         [](Zaveduv& z) {
             z.Reset_Strain_Value = 0.2, z.Reset_Temperature_Value = 1100, z.Reset_Grain_Size_Value = 35;
         }},
        {"density values in a porous project", false, 3, [](Zaveduv&) {},
         [](Forming_Page_Values& p) {
             p.Density = {"0.8", "0.3", "0.99"};
             p.Reset.Value[1] = "900"; // not read
         },
         [](Zaveduv& z) {
             z.Density_Reset_Value = 0.8, z.Density_Lower_Limit = 0.3, z.Density_Upper_Limit = 0.99;
         }},
        // Output divisions and solution steps.
        {"multiple", false, 1, [](Zaveduv& z) { z.Output_Division_Type = -2; },
         [](Forming_Page_Values& p) {
             p.Output.Kind = 0, p.Output.Multiple = "4", p.Output.Weighted_Count = "8";
         },
         [](Zaveduv& z) { z.Output_Division_Type = 0, z.Output_Division_Count = 4; }},
        {"weighted with a time stroke", false, 1,
         [](Zaveduv& z) { z.Stroke_Control = 1, z.Stroke_Value = 2; },
         [](Forming_Page_Values& p) { p.Output.Kind = 1, p.Output.Weighted_Count = "8"; },
         [](Zaveduv& z) { z.Output_Division_Type = 1, z.Output_Division_Count = 8; }},
        {"weighted with a distance stroke", false, 1, [](Zaveduv& z) { z.Stroke_Value = 2; },
         [](Forming_Page_Values& p) { p.Output.Kind = 1, p.Output.Weighted_Count = "8"; },
         [](Zaveduv& z) { z.Output_Division_Type = 2, z.Output_Division_Count = 8; }},
        {"user table follows the committed stroke; count not read", true, 1,
         [](Zaveduv& z) { z.Stroke_Value = 2; },
         [](Forming_Page_Values& p) {
             p.Output.Kind = 3, p.Output.Multiple = "99", p.Stroke = {11, "3", "", "", "40", false};
         },
         [](Zaveduv& z) {
             z.Output_Division_Type = -1, z.Stroke_Control = 51, z.Stroke_Value = 3, z.Stroke_Limit = 40;
         }},
        {"user-defined steps", false, 1, [](Zaveduv&) {},
         [](Forming_Page_Values& p) {
             p.Output.Steps_Automatic = false, p.Output.Steps_User = true, p.Output.Steps = "25";
         },
         [](Zaveduv& z) { z.Solution_Step_Count = -25; }},
        {"automatic steps keep the magnitude", false, 1, [](Zaveduv& z) { z.Solution_Step_Count = -40; },
         [](Forming_Page_Values& p) { p.Output.Steps_Automatic = true, p.Output.Steps_User = false; },
         [](Zaveduv& z) { z.Solution_Step_Count = 40; }},
        // Volume and elements.
        {"volume direction, factor and user count", false, 1, [](Zaveduv&) {},
         [](Forming_Page_Values& p) {
             p.Volume = {4, "1.05", false, true, "5000"};
         },
         [](Zaveduv& z) {
             z.Volume_Compensation_Direction = 4, z.Volume_Compensation_Factor = 1.05,
             z.Number_Of_Elements = -5000;
         }},
        {"no direction chosen keeps it; factor 0 allowed without compensation", false, 1,
         [](Zaveduv& z) { z.Volume_Compensation_Direction = 0, z.Number_Of_Elements = -300; },
         [](Forming_Page_Values& p) {
             p.Volume = {-1, "0", true, false, ""};
         },
         [](Zaveduv& z) { z.Volume_Compensation_Factor = 0, z.Number_Of_Elements = 300; }},
        // Rigid zone.
        {"user strain rates stored negated", false, 1, [](Zaveduv&) {},
         [](Forming_Page_Values& p) {
             p.Rigid = {false, true, "0.0005", "0.05"};
         },
         [](Zaveduv& z) { z.Min_Strain_Rate = -0.0005, z.Max_Strain_Rate = -0.05; }},
        {"back to automatic sets the automatic values", false, 3,
         [](Zaveduv& z) { z.Min_Strain_Rate = -0.002, z.Max_Strain_Rate = -0.02, z.Rigid_Zone_Param_3 = 5; },
         [](Forming_Page_Values& p) { p.Rigid.Automatic = true, p.Rigid.User = false; },
         [](Zaveduv& z) {
             z.Min_Strain_Rate = 0.0001, z.Max_Strain_Rate = 0.01, z.Rigid_Zone_Param_3 = 1.0e7;
         }},
        {"user mode of a tiny stored minimum", false, 1, [](Zaveduv& z) { z.Min_Strain_Rate = 0.000001; },
         [](Forming_Page_Values& p) {
             p.Rigid = {false, true, "0", "0.01"};
         },
         [](Zaveduv& z) { z.Min_Strain_Rate = -0.000001, z.Max_Strain_Rate = -0.01; }},
        // Spring back, trapping, crack; no selection keeps the stored code.
        {"spring back with its counts", false, 2, [](Zaveduv&) {},
         [](Forming_Page_Values& p) {
             p.Spring_Back = {1, "3", " 12 "};
         },
         [](Zaveduv& z) { z.Spring_Back_Steps = 12, z.Spring_Back_Output_Multiple = 3; }},
        {"spring back none", false, 2, [](Zaveduv& z) { z.Spring_Back_Steps = 9; },
         [](Forming_Page_Values& p) { p.Spring_Back.Index = 0; },
         [](Zaveduv& z) { z.Spring_Back_Steps = 0; }},
        {"spring back unchosen", false, 1, [](Zaveduv& z) { z.Spring_Back_Steps = 9; },
         [](Forming_Page_Values& p) {
             p.Spring_Back = {-1, "4", "12"};
         },
         [](Zaveduv&) {}},
        {"trapping values", true, 1, [](Zaveduv&) {},
         [](Forming_Page_Values& p) {
             p.Trapping = {1, {"0.5", "0.0103", "220", "50"}};
         },
         [](Zaveduv& z) {
             z.Trapping_Analysis = 1, z.Trapping_Min_Volume = 0.5, z.Trapping_Initial_Pressure = 0.0103;
             z.Trapping_Bulk_Modulus = 220, z.Trapping_Max_Pressure_Ratio = 50;
         }},
        {"trapping unchosen", false, 1, [](Zaveduv& z) { z.Trapping_Analysis = 1; },
         [](Forming_Page_Values& p) { p.Trapping.Index = -1; }, [](Zaveduv&) {}},
        {"crack separator stores 0", false, 1, [](Zaveduv& z) { z.Crack_Mode = 3; },
         [](Forming_Page_Values& p) { p.Crack.Index = 4, p.Crack.Value[6] = "0.5"; },
         [](Zaveduv& z) { z.Crack_Mode = 0, z.Crack_Weights[4] = 0.5; }},
        {"crack unchosen", false, 1, [](Zaveduv& z) { z.Crack_Mode = 12; },
         [](Forming_Page_Values& p) { p.Crack.Index = -1, p.Crack.Value[0] = "0.7"; },
         [](Zaveduv& z) { z.Crack_Critical_Damage = 0.7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PRJ_Info info = Info_Of(c.two_d, c.plastic);
        working = New_Record(2, c.plastic);
        c.stored(working);
        Zaveduv expected = working;
        c.expect(expected);
        Forming_Page_Values pages = Forming_Commit_Shown(working, info);
        c.edit(pages);
        recorder.Clear();
        ASSERT_EQ(Commit(pages, info), 1) << (recorder.Boxes.empty() ? "" : recorder.Boxes[0].Text);
        EXPECT_EQ(working, expected);
    }
}

// Values are not checked against one another nor against a range: crossed limits, a factor of 0 or
// below, rates typed with either sign (the user rates stored negative), negative times, limits,
// resets, trapping and crack values and counts are taken as typed; a user count of steps or elements
// is stored negative as its magnitude, and the spring-back counts are at least 1.
TEST_F(FormingCommit, NoRangeCheckBeyondTheStrokeQuestions) {
    struct Case {
        const char* name;
        std::int32_t plastic;
        std::function<void(Forming_Page_Values&)> edit;
        std::function<void(const Zaveduv&)> check;
    };
    const Case cases[] = {
        {"density limits crossed and outside 0 to 1", 3,
         [](Forming_Page_Values& p) {
             p.Density.Reset_Value = "1.2", p.Density.Lower_Limit = "0.9", p.Density.Upper_Limit = "-0.8";
         },
         [](const Zaveduv& z) {
             EXPECT_EQ(z.Density_Reset_Value, 1.2);
             EXPECT_EQ(z.Density_Lower_Limit, 0.9);
             EXPECT_EQ(z.Density_Upper_Limit, -0.8);
         }},
        {"user rates crossed, one typed negative", 1,
         [](Forming_Page_Values& p) {
             p.Rigid = {false, true, "0.01", "-0.001"};
         },
         [](const Zaveduv& z) {
             EXPECT_EQ(z.Min_Strain_Rate, -0.01);
             EXPECT_EQ(z.Max_Strain_Rate, -0.001);
         }},
        {"factor 0", 1, [](Forming_Page_Values& p) { p.Volume.Factor = "0"; },
         [](const Zaveduv& z) { EXPECT_EQ(z.Volume_Compensation_Factor, 0.0); }},
        {"factor negative", 1, [](Forming_Page_Values& p) { p.Volume.Factor = "-1.05"; },
         [](const Zaveduv& z) { EXPECT_EQ(z.Volume_Compensation_Factor, -1.05); }},
        {"negative time", 1, [](Forming_Page_Values& p) { p.Stroke = {0, "-2", "", "", "", false}; },
         [](const Zaveduv& z) { EXPECT_EQ(z.Stroke_Value, -2.0); }},
        {"resets below zero and below absolute zero", 1,
         [](Forming_Page_Values& p) {
             p.Reset.Value[0] = "-0.5", p.Reset.Value[1] = "-300", p.Reset.Value[2] = "-0.1";
             p.Reset.Value[3] = "-20";
         },
         [](const Zaveduv& z) {
             EXPECT_EQ(z.Reset_Strain_Value, -0.5);
             EXPECT_EQ(z.Reset_Temperature_Value, -300.0);
             EXPECT_EQ(z.Reset_Damage_Value, -0.1);
             EXPECT_EQ(z.Reset_Grain_Size_Value, -20.0);
         }},
        {"counts of 0 and below", 1,
         [](Forming_Page_Values& p) {
             p.Output.Kind = 0, p.Output.Multiple = "-7";
             p.Output.Steps_Automatic = false, p.Output.Steps_User = true, p.Output.Steps = "-7";
             p.Volume = {1, "1", false, true, "0"};
         },
         [](const Zaveduv& z) {
             EXPECT_EQ(z.Output_Division_Count, -7);
             EXPECT_EQ(z.Solution_Step_Count, -7);
             EXPECT_EQ(z.Number_Of_Elements, 0);
         }},
        {"spring-back counts raised to 1", 2,
         [](Forming_Page_Values& p) {
             p.Spring_Back = {1, "0", "-3"};
         },
         [](const Zaveduv& z) {
             EXPECT_EQ(z.Spring_Back_Output_Multiple, 1);
             EXPECT_EQ(z.Spring_Back_Steps, 1);
         }},
        {"trapping and crack values below zero", 1,
         [](Forming_Page_Values& p) {
             p.Trapping = {1, {"-1", "-0.01", "-220", "-50"}};
             p.Crack.Value[0] = "-1", p.Crack.Value[1] = "-200";
         },
         [](const Zaveduv& z) {
             EXPECT_EQ(z.Trapping_Min_Volume, -1.0);
             EXPECT_EQ(z.Trapping_Initial_Pressure, -0.01);
             EXPECT_EQ(z.Trapping_Bulk_Modulus, -220.0);
             EXPECT_EQ(z.Trapping_Max_Pressure_Ratio, -50.0);
             EXPECT_EQ(z.Crack_Critical_Damage, -1.0);
             EXPECT_EQ(z.Crack_Critical_Stress, -200.0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PRJ_Info info = Info_Of(false, c.plastic);
        working = New_Record(2, c.plastic);
        working.Volume_Compensation_Direction = 1;
        Forming_Page_Values pages = Forming_Commit_Shown(working, info);
        c.edit(pages);
        recorder.Clear();
        EXPECT_EQ(Commit(pages, info), 1);
        EXPECT_TRUE(recorder.Boxes.empty());
        c.check(working);
    }
}

// A typed text that is no number refuses the commit without a message of its own: the dialog is told
// the page and the field, names it and says what it takes. Counts are whole numbers, so "12.5" is
// refused where a count is typed; "2,5" and "abc" are no numbers anywhere.
TEST_F(FormingCommit, TypedTextsThatAreNoNumbersAreRefusedAndNamed) {
    struct Case {
        const char* name;
        bool two_d;
        std::int32_t plastic;
        std::function<void(Forming_Page_Values&)> edit;
        int slot;
        int field;
        const char* range;
    };
    const char* count = "a whole number";
    const char* number = "a number";
    const Case cases[] = {
        {"time letters", true, 1, [](auto& p) { p.Stroke = {0, "abc", "", "", "", false}; },
         FORMING_SLOT_STROKE, FORMING_STROKE_TIME, number},
        {"time empty", true, 1, [](auto& p) { p.Stroke = {0, "", "", "", "", false}; }, FORMING_SLOT_STROKE,
         FORMING_STROKE_TIME, number},
        {"distance with a comma", false, 1, [](auto& p) { p.Stroke = {1, "", "2,5", "", "", false}; },
         FORMING_SLOT_STROKE, FORMING_STROKE_DISTANCE, "a number"},
        {"radius letters", true, 1, [](auto& p) { p.Stroke = {6, "", "", "", "r5", false}; },
         FORMING_SLOT_STROKE, FORMING_STROKE_LIMIT, number},
        {"table value", false, 1,
         [](auto& p) {
             p.Transfer.Kind = 2;
             p.Transfer.Table[4] = "1.5.2";
         },
         FORMING_SLOT_TRANSFER, 4, "a number"},
        {"vector distance", false, 1, [](auto& p) { p.Transfer = {3, 0, 1, {}, "90", "x"}; },
         FORMING_SLOT_TRANSFER, FORMING_TRANSFER_DISTANCE, "a number"},
        {"number of outputs 2,5", false, 1,
         [](auto& p) {
             p.Output.Kind = 1;
             p.Output.Weighted_Count = "2,5";
         },
         FORMING_SLOT_OUTPUT, FORMING_OUTPUT_WEIGHTED, count},
        {"solution steps 12.5", false, 1,
         [](auto& p) {
             p.Output.Steps_Automatic = false, p.Output.Steps_User = true, p.Output.Steps = "12.5";
         },
         FORMING_SLOT_OUTPUT, FORMING_OUTPUT_STEPS, count},
        {"factor letters", false, 1, [](auto& p) { p.Volume.Factor = "abc"; }, FORMING_SLOT_VOLUME,
         FORMING_VOLUME_FACTOR, "a number"},
        {"spring-back steps empty", false, 2,
         [](auto& p) {
             p.Spring_Back = {1, "5", ""};
         },
         FORMING_SLOT_SPRING_BACK, FORMING_SPRING_BACK_STEPS, count},
        {"crack weight letters", false, 1, [](auto& p) { p.Crack.Value[5] = "w4"; }, FORMING_SLOT_CRACK, 5,
         "a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PRJ_Info info = Info_Of(c.two_d, c.plastic);
        working = New_Record(1, c.plastic);
        process.First_Step = 1;
        process.Control.Stage_Control = -3;
        const Process process_before = process;
        Forming_Page_Values pages = Forming_Commit_Shown(working, info);
        c.edit(pages);
        recorder.Clear();
        Forming_Typed_Refusal refused;
        EXPECT_EQ(Dialog_Forming_Commit(pages, working, process, info, &refused), 0);
        EXPECT_TRUE(recorder.Boxes.empty()) << "the dialog shows the refusal, naming the field";
        EXPECT_EQ(refused.Slot, c.slot);
        EXPECT_EQ(refused.Field, c.field);
        EXPECT_EQ(Typed_Range_Text(refused.Range, 0), c.range);
        EXPECT_EQ(process, process_before);
    }
}

// A first run that keeps the dies in place (IC -3) becomes automatic positioning (IC 0) when the
// first stage is committed with a volume compensation; other stages never touch the process.
TEST_F(FormingCommit, FirstStageRuleOnTheProjectProcess) {
    struct Case {
        std::int32_t ordinal, direction;
        const char* factor;
        std::int32_t first_step, ic, expected_ic;
    };
    const Case cases[] = {
        {1, 3, "1.05", 1, -3, 0}, {2, 3, "1.05", 1, -3, -3}, {1, 0, "1.05", 1, -3, -3},
        {1, 3, "1", 1, -3, -3},   {1, 3, "1.05", 2, -3, -3}, {1, 3, "1.05", 1, -1, -1},
        {1, 1, "0.95", 1, -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ordinal << " " << c.direction << " " << c.factor);
        working = New_Record(c.ordinal);
        process = Process{};
        process.First_Step = c.first_step;
        process.Control.Stage_Control = c.ic;
        Forming_Page_Values pages = Forming_Commit_Shown(working, Info_Of(false));
        pages.Volume.Direction = c.direction;
        pages.Volume.Factor = c.factor;
        ASSERT_EQ(Commit(pages, Info_Of(false)), 1);
        EXPECT_EQ(process.Control.Stage_Control, c.expected_ic);
    }
}

// The forming values in the force unit follow a change of unit system and come back.
TEST(FormingCommitUnits, ForceAndPressureFieldsRoundTrip) {
    struct Case {
        std::int32_t code;
        bool limit_scales;
    };
    const Case cases[] = {{51, true},  {52, true},   {-51, true}, {-52, true},
                          {22, false}, {-31, false}, {2, false},  {60, false}};
    constexpr double F = 9.80665;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Zaveduv z = New_Record();
        z.Stroke_Control = c.code;
        z.Stroke_Value = 12.5;
        z.Stroke_Limit = 1000.0;
        z.Trapping_Min_Volume = 0.5;
        z.Trapping_Initial_Pressure = 0.0103;
        z.Trapping_Bulk_Modulus = 220.0;
        z.Trapping_Max_Pressure_Ratio = 50.0;
        const Zaveduv before = z;
        Zaveduv_Set_Unit(1, 2, z);
        EXPECT_DOUBLE_EQ(z.Stroke_Limit, c.limit_scales ? 1000.0 * F : 1000.0);
        EXPECT_DOUBLE_EQ(z.Trapping_Initial_Pressure, 0.0103 * F);
        EXPECT_DOUBLE_EQ(z.Trapping_Bulk_Modulus, 220.0 * F);
        EXPECT_EQ(z.Stroke_Value, 12.5);
        EXPECT_EQ(z.Trapping_Min_Volume, 0.5);
        EXPECT_EQ(z.Trapping_Max_Pressure_Ratio, 50.0);
        Zaveduv_Set_Unit(2, 2, z); // same unit: nothing
        Zaveduv_Set_Unit(2, 1, z);
        EXPECT_NEAR(z.Stroke_Limit, before.Stroke_Limit, 1e-9);
        EXPECT_NEAR(z.Trapping_Initial_Pressure, before.Trapping_Initial_Pressure, 1e-15);
        EXPECT_NEAR(z.Trapping_Bulk_Modulus, before.Trapping_Bulk_Modulus, 1e-12);
    }
}

} // namespace

/*
 * Turns the stored project information into the state of a dialog's controls, keeps that state
 * consistent as choices change, and writes it back as record codes. PRJ_Info_Choice_Of reads a
 * record into a choice, the two Select functions move it, and PRJ_Info_Dialog_Commit passes it
 * through PRJ_Info_Apply_Choice before touching the shared records: the working forming record,
 * the stages of PRJ and PRJ_Info_Accepted. The simulation is the leading value: it fixes the
 * dimension, and with it the allowed problems and the Type written. The rest builds the texts and
 * unit rows for a given language.
 */
#include "model/project/project_info_commit.h"

#include "model/records/project_record.h"
#include "model/records/project_record_upkeep.h"
#include "model/records/project_scratch.h"
#include "model/shell/shell_settings.h"

#include <algorithm>
#include <string_view>

namespace {

// Longest title or file text the dialog keeps, in bytes (the fields hold one more for the NUL).
constexpr std::size_t TEXT_MAX = PRJ_INFO_TEXT_LENGTH - 1;

// Steps back over UTF-8 continuation bytes (10xxxxxx) until the cut falls before a lead byte. With
// a limit of 260, a 261-byte text whose last character fills bytes 258 to 260 is cut to 258 bytes,
// not to 260 with a broken character.
std::string Cut(std::string_view text) {
    std::size_t n = std::min(text.size(), TEXT_MAX);
    // Only a text that is too long has a byte at n to look at; a shorter one is returned whole.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

bool Simulation_Is_2D(std::int32_t simulation) { return simulation == 1 || simulation == 2; }

// A project whose analysis kind is still open (low half of Type 0): the first model decides it.
bool Kind_Unset(std::int32_t type) { return static_cast<std::int16_t>(type & 0xFFFF) == 0; }

// In 2-D the workpiece-alone coupled analysis does not exist: flow analysis takes its place.
void Problem_Rule(PRJ_Info_Choice& c) {
    if (Simulation_Is_2D(c.Simulation) && c.Problem == PRJ_PROBLEM_WORKPIECE) c.Problem = PRJ_PROBLEM_FLOW;
}

} // namespace

bool PRJ_Info_Choice_Is_2D(const PRJ_Info_Choice& choice) { return Simulation_Is_2D(choice.Simulation); }

// Simulation is settled before the problem because a record of open kind is decoded by it. The
// same stored Problem 2 means workpiece and dies with Type 2, but workpiece alone with Type 3. If
// that Type 3 record holds Simulation 1, the closing Problem_Rule turns the result into flow
// analysis.
PRJ_Info_Choice PRJ_Info_Choice_Of(const PRJ_Info& info) {
    PRJ_Info_Choice c;
    c.Title = Cut(info.Title.View());
    // No separator is put between the two parts, so the folder text has to bring its own. The
    // limit applies to the joined path.
    c.File = Cut(std::string(info.File_Folder.View()) + std::string(info.File_Name.View()));
    c.Zaveduv = info.Zaveduv == 2 ? 2 : 1;
    c.Simulation = info.Simulation >= 1 && info.Simulation <= 4 ? info.Simulation : 1;
    c.Unit = info.Unit == 2 ? 2 : 1;
    // The stored problem is read by the record's own kind, or by its simulation while the kind is
    // still open; the checked simulation then rules.
    if (Kind_Unset(info.Type) ? Simulation_Is_2D(c.Simulation) : PRJ_Type_Is_2D(info.Type))
        c.Problem = info.Problem <= 1 ? PRJ_PROBLEM_FLOW : PRJ_PROBLEM_WORKPIECE_DIES;
    else
        c.Problem = info.Problem <= 1   ? PRJ_PROBLEM_FLOW
                    : info.Problem == 2 ? PRJ_PROBLEM_WORKPIECE
                                        : PRJ_PROBLEM_WORKPIECE_DIES;
    c.Plastic = info.Plastic == 2 || info.Plastic == 3 ? info.Plastic : 1;
    c.Class = std::max(info.Class, PRJ_CLASS_FORGING);
    // Plastic must already be set here, since selecting the class may change it. A class above 3
    // skips this call and so keeps its Plastic as read.
    if (c.Class <= PRJ_CLASS_PLATE) PRJ_Info_Select_Class(c, c.Class);
    // Needed for classes above 3, for which PRJ_Info_Select_Class, and the problem rule in it, did
    // not run.
    Problem_Rule(c);
    return c;
}

PRJ_Info_Offer PRJ_Info_Offered(const PRJ_Info_Choice& choice) {
    PRJ_Info_Offer o;
    o.Simulation.fill(true);
    o.Plastic.fill(true);
    o.Problem.fill(true);
    // The offers are indexed by button from 0, the codes count from 1.
    if (PRJ_Info_Choice_Is_2D(choice)) o.Problem[PRJ_PROBLEM_WORKPIECE - 1] = false;
    return o;
}

void PRJ_Info_Select_Class(PRJ_Info_Choice& choice, std::int32_t item_data) {
    if (item_data >= PRJ_CLASS_FORGING && item_data <= PRJ_CLASS_PLATE) {
        choice.Class = item_data;
        if (choice.Simulation >= 3 && choice.Plastic == 2) choice.Plastic = 1;
    }
    // Runs for the root and for unknown item data too, although those leave Class and Plastic
    // alone.
    Problem_Rule(choice);
}

void PRJ_Info_Select_Simulation(PRJ_Info_Choice& choice, std::int32_t simulation) {
    if (simulation < 1 || simulation > 4) return;
    choice.Simulation = simulation;
    // The replaced problem is not remembered: going from simulation 3 to 1 turns problem 2 into 1,
    // and going back to 3 leaves it at 1.
    Problem_Rule(choice);
}

// Codes out of range fall to the last choice of their group here, while PRJ_Info_Choice_Of falls
// to the first. Type and Simulation still agree: a Simulation of 9 is not 2-D, so it gives Type 3
// with Simulation 4.
void PRJ_Info_Apply_Choice(const PRJ_Info_Choice& c, PRJ_Info& info) {
    const std::string title = Cut(c.Title);
    if (title.empty())
        info.Title.Clear();
    else
        info.Title.Set(title);
    info.Class = c.Class;
    info.Zaveduv = c.Zaveduv == 2 ? 2 : 1;
    const bool two_d = PRJ_Info_Choice_Is_2D(c);
    info.Type = two_d ? 2 : 3;
    info.Simulation = c.Simulation >= 1 && c.Simulation <= 3 ? c.Simulation : 4;
    info.Unit = c.Unit == 1 ? 1 : 2;
    // The inverse of the decoding in PRJ_Info_Choice_Of: workpiece and dies is stored as 2 in 2-D
    // and as 3 in 3-D, so Problem can only be read back together with the Type written above.
    if (two_d)
        info.Problem = c.Problem == PRJ_PROBLEM_FLOW ? 1 : 2;
    else
        info.Problem = c.Problem == PRJ_PROBLEM_FLOW ? 1 : c.Problem == PRJ_PROBLEM_WORKPIECE ? 2 : 3;
    info.Plastic = c.Plastic == 1 || c.Plastic == 2 ? c.Plastic : 3;
    info.Save_As_Default = c.Save_As_Default ? 1 : 0;
}

double PRJ_Info_Forming_Temperature(std::int32_t zaveduv) {
    return zaveduv == 2 ? PRJ_FORMING_TEMPERATURE_HOT : PRJ_FORMING_TEMPERATURE_COLD;
}

void PRJ_Info_Dialog_Commit(const PRJ_Info_Choice& choice, PRJ_Info& working) {
    // Comes first because the temperature, the strain rate and the accepted copy below are all
    // taken from the codes it writes into the working record.
    PRJ_Info_Apply_Choice(choice, working);
    PRJ_Scratch.Zaveduv.Reset_Temperature_Value = PRJ_Info_Forming_Temperature(working.Zaveduv);

    const double rate = working.Plastic == 3 ? PRJ_MIN_STRAIN_RATE_POROUS : PRJ_MIN_STRAIN_RATE_SOLID;
    // Bounds the stage count by the records that exist: nForming 5 with 3 records visits 3, and a
    // negative count visits none.
    const int stages = std::clamp<int>(PRJ.nForming, 0, PRJ.Zaveduv.Count());
    // Starts at the array's own lower bound, so the loop holds whatever index the first stage has.
    for (int i = PRJ.Zaveduv.Lower(); i < PRJ.Zaveduv.Lower() + stages; ++i)
        if (PRJ.Zaveduv(i).Min_Strain_Rate > PRJ_MIN_STRAIN_RATE_KEEP) PRJ.Zaveduv(i).Min_Strain_Rate = rate;

    PRJ_Unit_Copy(working, PRJ_Info_Accepted);
}

// Either field can give way: an invalid Simulation is replaced from Type, while a valid one
// overrules Type. Only the low 16 bits decide whether the kind is open, so Type 65536 counts as
// unset and is left alone.
void PRJ_Info_Kind_Agree(PRJ_Info& info) {
    if (Kind_Unset(info.Type)) return;
    if (info.Simulation < 1 || info.Simulation > 4) {
        info.Simulation = PRJ_Type_Is_2D(info.Type) ? 1 : 3;
        return;
    }
    const bool two_d = Simulation_Is_2D(info.Simulation);
    // Compares dimensions, not numbers, which is why Type -3 survives with Simulation 4 but
    // becomes 2 with Simulation 1.
    if (two_d != PRJ_Type_Is_2D(info.Type)) info.Type = two_d ? 2 : 3;
}

// ---- texts ----

PRJ_Info_Dialog_Text PRJ_Info_Dialog_Texts(std::int32_t language) {
    PRJ_Info_Dialog_Text t;
    if (language == LANGUAGE_KOREAN) {
        // In these texts a single & marks the access key of the letter after it, and && shows one
        // ampersand.
        t.Caption = "공정 정보";
        t.Title_Group = "제목 && 파일 정보";
        t.Title_Label = " 제목";
        t.File_Label = " 파일";
        t.Zaveduv_Heading = "성형";
        t.Simulation_Heading = "시뮬레이션";
        t.Unit_Heading = "단위계";
        t.Problem_Heading = "해석 유형";
        t.Plastic_Heading = "변형 모델";
        t.Zaveduv = {"냉간(&C)", "열간(&H)"};
        t.Simulation = {"2D 축대칭(&2)", "2D 평면변형(&P)", "3D 플래시 있음(&3)", "3D 플래시 없음(&F)"};
        t.Unit = {"kgf", "Newton"};
        t.Problem = {"유동 해석(&F)", "연성 해석(소재)(&W)", "연성 해석(소재+금형)(&C)"};
        t.Plastic = {"강소성(&R)", "탄소성(&E)", "다공성(&P)"};
        t.Save_As_Default = "기본값으로 저장";
        t.OK = "확인(&O)";
        t.Cancel = "취소(&C)";
        t.Class = {"벌크 성형", "단조", "인발 / 압출", "판재 단조"};
        t.File_Unnamed = "처음 저장할 때 지정합니다 (파일 >> 저장)";
        return t;
    }
    // English fills every field first, so the languages below replace just what they translate and
    // no field stays empty.
    t.Caption = "Process Information";
    t.Title_Group = "Title && File Information";
    t.File_Unnamed = "Named at the first save (File >> Save)";
    t.Title_Label = " Title";
    t.File_Label = " File";
    t.Zaveduv_Heading = "+Zaveduv";
    t.Simulation_Heading = "+Simulation";
    t.Unit_Heading = "+System of Units";
    t.Problem_Heading = "+Problem";
    t.Plastic_Heading = "+Deformation";
    t.Zaveduv = {"&Cold", "&Hot"};
    t.Simulation = {"&2D Axis-symmetric", "2D &Plane-strain", "&3D with Flash", "3D without &Flash"};
    t.Problem = {"&Flow Analysis", "Coupled Analysis(&Workpiece)", "&Coupled Analysis(Workpiece+Dies)"};
    t.Plastic = {"&Rigid-plastic", "&Elastoplastic", "&Porous"};
    t.Unit = {"kgf", "Newton"};
    t.Save_As_Default = "Save as Default Value";
    t.OK = "&OK";
    t.Cancel = "&Cancel";
    // Indexed by the class code itself, with the root at 0; the other arrays hold code 1 at index
    // 0.
    t.Class = {"Bulk Zaveduv", "Forging", "Drawing / Extrusion", "Plate Forging"};
    // Both Chinese translate only the caption and the group title, Japanese nothing; the placeholder
    // of an unnamed project's file names the File menu's path as each language's menu shows it.
    if (language == LANGUAGE_CHINESE_SIMPLIFIED) {
        t.Caption = "工艺信息";
        t.Title_Group = "标题和文件信息";
        t.File_Unnamed = "首次保存时指定 (文件 >> 保存)";
    }
    if (language == LANGUAGE_CHINESE_TRADITIONAL) {
        t.Caption = "製程資訊";
        t.Title_Group = "標題和檔案資訊";
        t.File_Unnamed = "首次保存時指定 (文檔 >> 保存)";
    }
    if (language == LANGUAGE_JAPANESE) t.File_Unnamed = "最初の保存で指定します (ファイル >> 上書き保存)";
    return t;
}

// The order must match the indexes that Unit_System_Index returns and Unit_Label_Rows accepts.
std::array<std::string, 2> Unit_System_Items() { return {"kgf", "Newton"}; }

int Unit_System_Index(std::int32_t unit) { return unit > 1 ? 1 : 0; }

std::vector<Unit_Label_Row> Unit_Label_Rows(int index, std::int32_t language) {
    if (index != 0 && index != 1) return {};
    static const char* const english[UNIT_LABEL_ROWS] = {"Force",
                                                         "Stress",
                                                         "Length",
                                                         "Time",
                                                         "Velocity",
                                                         "Area",
                                                         "Volume",
                                                         "Density",
                                                         "Angle",
                                                         "Temperature",
                                                         "Thermal Conductivity",
                                                         "Heat Transfer Coefficient"};
    static const char* const korean[UNIT_LABEL_ROWS] = {"힘",   "응력", "길이",     "시간",
                                                        "속도", "면적", "부피",     "밀도",
                                                        "각도", "온도", "열전도율", "열전달계수"};
    // Parallel to both name tables, row by row. An entry left out would be a null pointer, from
    // which the row's string cannot be built.
    static const char* const units[UNIT_LABEL_ROWS] = {
        "kgf",  "kgf/mm^2", "mili-meter (mm)", "second (s)",   "mm/s",      "mm^2",
        "mm^3", "kgm/m^3",  "Degree ( ° )",    "Celsius (°C)", "W/(mm*°C)", "W/(mm^2*°C)"};
    // The quantities' names read in Korean in Korean and in English in every other language.
    const char* const* names = language == LANGUAGE_KOREAN ? korean : english;
    std::vector<Unit_Label_Row> rows;
    rows.reserve(UNIT_LABEL_ROWS);
    for (int r = 0; r < UNIT_LABEL_ROWS; ++r) rows.push_back({names[r], units[r]});
    // The table holds the kgf system; Newton overwrites rows 0 and 1, so force and stress must
    // stay the first two quantities.
    if (index == 1) {
        rows[0].Unit = "Newton (N)";
        rows[1].Unit = "MPa";
    }
    return rows;
}

Unit_Dialog_Text Unit_Dialog_Texts(std::int32_t language) {
    // Korean in Korean, English in every other language.
    if (language == LANGUAGE_KOREAN) return {"단위계...", "확인(&O)", "항목", "단위"};
    // Filled by position as caption, OK, category, unit. All four are strings, so a changed member
    // order would still compile and swap the texts.
    return {"Units...", "&OK", "Category", "Unit"};
}

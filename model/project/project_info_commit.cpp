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

std::string Cut(std::string_view text) {
    std::size_t n = std::min(text.size(), TEXT_MAX);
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

PRJ_Info_Choice PRJ_Info_Choice_Of(const PRJ_Info& info) {
    PRJ_Info_Choice c;
    c.Title = Cut(info.Title.View());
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
    if (c.Class <= PRJ_CLASS_PLATE) PRJ_Info_Select_Class(c, c.Class);
    Problem_Rule(c);
    return c;
}

PRJ_Info_Offer PRJ_Info_Offered(const PRJ_Info_Choice& choice) {
    PRJ_Info_Offer o;
    o.Simulation.fill(true);
    o.Plastic.fill(true);
    o.Problem.fill(true);
    if (PRJ_Info_Choice_Is_2D(choice)) o.Problem[PRJ_PROBLEM_WORKPIECE - 1] = false;
    return o;
}

void PRJ_Info_Select_Class(PRJ_Info_Choice& choice, std::int32_t item_data) {
    if (item_data >= PRJ_CLASS_FORGING && item_data <= PRJ_CLASS_PLATE) {
        choice.Class = item_data;
        if (choice.Simulation >= 3 && choice.Plastic == 2) choice.Plastic = 1;
    }
    Problem_Rule(choice);
}

void PRJ_Info_Select_Simulation(PRJ_Info_Choice& choice, std::int32_t simulation) {
    if (simulation < 1 || simulation > 4) return;
    choice.Simulation = simulation;
    Problem_Rule(choice);
}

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
    PRJ_Info_Apply_Choice(choice, working);
    PRJ_Scratch.Zaveduv.Reset_Temperature_Value = PRJ_Info_Forming_Temperature(working.Zaveduv);

    const double rate = working.Plastic == 3 ? PRJ_MIN_STRAIN_RATE_POROUS : PRJ_MIN_STRAIN_RATE_SOLID;
    const int stages = std::clamp<int>(PRJ.nForming, 0, PRJ.Zaveduv.Count());
    for (int i = PRJ.Zaveduv.Lower(); i < PRJ.Zaveduv.Lower() + stages; ++i)
        if (PRJ.Zaveduv(i).Min_Strain_Rate > PRJ_MIN_STRAIN_RATE_KEEP) PRJ.Zaveduv(i).Min_Strain_Rate = rate;

    PRJ_Unit_Copy(working, PRJ_Info_Accepted);
}

void PRJ_Info_Kind_Agree(PRJ_Info& info) {
    if (Kind_Unset(info.Type)) return;
    if (info.Simulation < 1 || info.Simulation > 4) {
        info.Simulation = PRJ_Type_Is_2D(info.Type) ? 1 : 3;
        return;
    }
    const bool two_d = Simulation_Is_2D(info.Simulation);
    if (two_d != PRJ_Type_Is_2D(info.Type)) info.Type = two_d ? 2 : 3;
}

// ---- texts ----

PRJ_Info_Dialog_Text PRJ_Info_Dialog_Texts(std::int32_t language) {
    PRJ_Info_Dialog_Text t;
    if (language == LANGUAGE_KOREAN) {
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
    // The menu path in the File_Unnamed texts is the one each language's File menu shows.
    t.Unit = {"kgf", "Newton"};
    t.OK = "&OK";
    if (language == LANGUAGE_CHINESE_SIMPLIFIED) {
        t.Caption = "工艺信息";
        t.Title_Group = "标题和文件信息";
        t.File_Unnamed = "首次保存时指定 (文件 >> 保存)";
        t.Title_Label = " 标题";
        t.File_Label = " 文件";
        t.Zaveduv_Heading = "+成形";
        t.Simulation_Heading = "+模拟";
        t.Unit_Heading = "+单位制";
        t.Problem_Heading = "+分析类型";
        t.Plastic_Heading = "+变形模型";
        t.Zaveduv = {"冷成形(&C)", "热成形(&H)"};
        t.Simulation = {"2D 轴对称(&2)", "2D 平面应变(&P)", "3D 有飞边(&3)", "3D 无飞边(&F)"};
        t.Problem = {"流动分析(&F)", "耦合分析(工件)(&W)", "耦合分析(工件+模具)(&C)"};
        t.Plastic = {"刚塑性(&R)", "弹塑性(&E)", "多孔(&P)"};
        t.Save_As_Default = "保存为默认值";
        t.OK = "确定(&O)";
        t.Cancel = "取消(&C)";
        t.Class = {"体积成形", "锻造", "拉拔 / 挤压", "板锻造"};
        return t;
    }
    if (language == LANGUAGE_CHINESE_TRADITIONAL) {
        t.Caption = "製程資訊";
        t.Title_Group = "標題和檔案資訊";
        t.File_Unnamed = "首次保存時指定 (文檔 >> 保存)";
        t.Title_Label = " 標題";
        t.File_Label = " 檔案";
        t.Zaveduv_Heading = "+成形";
        t.Simulation_Heading = "+模擬";
        t.Unit_Heading = "+單位制";
        t.Problem_Heading = "+分析類型";
        t.Plastic_Heading = "+變形模型";
        t.Zaveduv = {"冷成形(&C)", "熱成形(&H)"};
        t.Simulation = {"2D 軸對稱(&2)", "2D 平面應變(&P)", "3D 有飛邊(&3)", "3D 無飛邊(&F)"};
        t.Problem = {"流動分析(&F)", "耦合分析(工件)(&W)", "耦合分析(工件+模具)(&C)"};
        t.Plastic = {"剛塑性(&R)", "彈塑性(&E)", "多孔(&P)"};
        t.Save_As_Default = "保存為預設值";
        t.OK = "確定(&O)";
        t.Cancel = "取消(&C)";
        t.Class = {"體積成形", "鍛造", "拉拔 / 擠壓", "板鍛造"};
        return t;
    }
    if (language == LANGUAGE_JAPANESE) {
        t.Caption = "工程情報";
        t.Title_Group = "タイトルとファイル情報";
        t.File_Unnamed = "最初の保存で指定します (ファイル >> 上書き保存)";
        t.Title_Label = " タイトル";
        t.File_Label = " ファイル";
        t.Zaveduv_Heading = "+成形";
        t.Simulation_Heading = "+シミュレーション";
        t.Unit_Heading = "+単位系";
        t.Problem_Heading = "+解析タイプ";
        t.Plastic_Heading = "+変形モデル";
        t.Zaveduv = {"冷間(&C)", "熱間(&H)"};
        t.Simulation = {"2D 軸対称(&2)", "2D 平面ひずみ(&P)", "3D バリあり(&3)", "3D バリなし(&F)"};
        t.Problem = {"流動解析(&F)", "連成解析(素材)(&W)", "連成解析(素材+金型)(&C)"};
        t.Plastic = {"剛塑性(&R)", "弾塑性(&E)", "多孔質(&P)"};
        t.Save_As_Default = "デフォルト値として保存";
        t.Cancel = "キャンセル(&C)";
        t.Class = {"バルク成形", "鍛造", "引抜き / 押出し", "板鍛造"};
        return t;
    }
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
    t.Save_As_Default = "Save as Default Value";
    t.Cancel = "&Cancel";
    t.Class = {"Bulk Zaveduv", "Forging", "Drawing / Extrusion", "Plate Forging"};
    return t;
}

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
    static const char* const units[UNIT_LABEL_ROWS] = {
        "kgf",  "kgf/mm^2", "mili-meter (mm)", "second (s)",   "mm/s",      "mm^2",
        "mm^3", "kgm/m^3",  "Degree ( ° )",    "Celsius (°C)", "W/(mm*°C)", "W/(mm^2*°C)"};
    static const char* const chinese_simplified[UNIT_LABEL_ROWS] = {
        "力", "应力", "长度", "时间", "速度", "面积", "体积", "密度", "角度", "温度", "热传导率", "传热系数"};
    static const char* const chinese_traditional[UNIT_LABEL_ROWS] = {
        "力", "應力", "長度", "時間", "速度", "面積", "體積", "密度", "角度", "溫度", "熱傳導率", "傳熱係數"};
    static const char* const japanese[UNIT_LABEL_ROWS] = {"力",   "応力", "長さ",     "時間",
                                                          "速度", "面積", "体積",     "密度",
                                                          "角度", "温度", "熱伝導率", "熱伝達係数"};
    const char* const* names = language == LANGUAGE_KOREAN                ? korean
                               : language == LANGUAGE_CHINESE_SIMPLIFIED  ? chinese_simplified
                               : language == LANGUAGE_CHINESE_TRADITIONAL ? chinese_traditional
                               : language == LANGUAGE_JAPANESE            ? japanese
                                                                          : english;
    std::vector<Unit_Label_Row> rows;
    rows.reserve(UNIT_LABEL_ROWS);
    for (int r = 0; r < UNIT_LABEL_ROWS; ++r) rows.push_back({names[r], units[r]});
    if (index == 1) {
        rows[0].Unit = "Newton (N)";
        rows[1].Unit = "MPa";
    }
    return rows;
}

Unit_Dialog_Text Unit_Dialog_Texts(std::int32_t language) {
    if (language == LANGUAGE_KOREAN) return {"단위계...", "확인(&O)", "항목", "단위"};
    if (language == LANGUAGE_CHINESE_SIMPLIFIED) return {"单位制...", "确定(&O)", "项目", "单位"};
    if (language == LANGUAGE_CHINESE_TRADITIONAL) return {"單位制...", "確定(&O)", "項目", "單位"};
    if (language == LANGUAGE_JAPANESE) return {"単位系...", "&OK", "項目", "単位"};
    return {"Units...", "&OK", "Category", "Unit"};
}

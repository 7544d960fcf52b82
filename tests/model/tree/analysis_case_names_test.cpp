// The case names the analysis and conversion dialogs propose and accept, the steps they offer, and
// the conversion's derived file names.
#include "model/tree/analysis_case_names.h"

#include "mesh/model_record.h"
#include "model/post_view/t3d_convert_names.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stem is kept as it is, capitals and dots included, while the preset is put in lower case
// with underscores for spaces. The stage is padded to two digits but not cut: 3 gives 03, and 100
// stays 100.
TEST(Analysis_Case_Names, ProposedNameFromStemStageAndPreset) {
    const struct {
        const char* stem;
        std::int32_t stage;
        const char* preset;
        const char* name;
    } cases[] = {
        {"forge", 1, "upper_die01", "forge_stage01_upper_die01"},
        {"a.b", 12, "Upper Die 2", "a.b_stage12_upper_die_2"},
        {"Forge", 3, "workpiece", "Forge_stage03_workpiece"},
        {"", 100, "lower_die 1", "_stage100_lower_die_1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Analysis_Case_Name(c.stem, c.stage, c.preset), c.name) << c.stem;
}

// Any character but a folder separator and a control character, and no "..": the scripts quote
// every name they hold.
TEST(Analysis_Case_Names, NamesHoldAnyCharacterButSeparatorsAndControls) {
    // With the 6 characters of "/work/" and the 7 passed as the third argument, 250 characters
    // pass the limit of 260 and the first 247 just reach it.
    const std::string long_name(250, 'a');
    const struct {
        std::string name, folder;
        const char* refusal; // part of the message; empty: accepted
    } cases[] = {
        {"forge_stage01_upper-die.1", "/work/cases/", ""},
        {"", "/work/", "Enter File Name...!"},
        {"a b", "/work/", ""},
        {"$(rm)", "/work/", ""},
        {"case\"1 it's", "/work/", ""},
        {"kase\xEC\x9D\xB4", "/work/", ""},
        {"../etc", "/work/", "may not hold"},
        {"x..y", "/work/", "may not hold"},
        {"a/b", "/work/", "may not hold"},
        {"a\\b", "/work/", "may not hold"},
        {"a\tb", "/work/", "may not hold"},
        {"a\x7F", "/work/", "may not hold"},
        {"forge_stage01_workpiece", "", "has no folder"},
        {long_name, "/work/", ""},                // 6 + 250 + 7 = 263: too long
        {long_name.substr(0, 247), "/work/", ""}, // 260 exactly
    };
    for (const auto& c : cases) {
        // The 7 is room kept for what follows the name, and it counts towards the length limit.
        // Bytes above 0x7F pass, whereas 0x7F itself is refused as a control character.
        const std::string got = Analysis_Case_Name_Refusal(c.name, c.folder, 7);
        // The row of the long name has an empty refusal like the accepted rows, so it must be
        // picked out by its name before the test for an empty refusal.
        if (c.name == long_name)
            EXPECT_NE(got.find("longer than 260"), std::string::npos) << got;
        else if (*c.refusal == 0)
            EXPECT_EQ(got, "") << c.name;
        else
            EXPECT_NE(got.find(c.refusal), std::string::npos) << c.name << ": " << got;
    }
}

// The folder keeps its last separator, slash or backslash, and is empty for a bare file name. The
// stem ends at the last dot of the file name alone: the dot in "/work.d/noext" does not count, and
// a name without a dot gives an empty stem.
TEST(Analysis_Case_Names, FolderAndStemOfAResultPath) {
    const struct {
        const char* path;
        const char* folder;
        const char* stem;
    } cases[] = {
        {"/work/cases/forge.q3dsrf", "/work/cases/", "forge"},
        {"/work/a.b.q3dsrf", "/work/", "a.b"},
        {"/work.d/noext", "/work.d/", ""},
        {"plain.q2dsrf", "", "plain"},
        {"C:\\Work\\disk.q2dsrf", "C:\\Work\\", "disk"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Path_Folder_Of(c.path), c.folder) << c.path;
        EXPECT_EQ(Path_Stem_Of(c.path), c.stem) << c.path;
    }
}

TEST(Analysis_Case_Names, StageStepsInDirectoryOrder) {
    PST_Step_Directory saved;
    // Sets the global directory aside and leaves an empty one to fill; the swap at the end puts it
    // back.
    std::swap(saved, PST.Step);
    // step, stage, kind (0 forming, 1 dwelling, 2 transfer, 3 cooling)
    const std::int32_t rows[][3] = {{10, 1, 0}, {20, 1, 1}, {-30, 1, 0}, {40, 2, 0}, {50, 1, 3}, {60, 1, 2}};
    PST_Resize_Step_Directory(PST.Step, 6);
    PST.Step.nStep = 6;
    for (int i = 0; i < 6; ++i) {
        PST.Step.Step_Number(i + 1) = rows[i][0];
        // The stage goes into the first half of the word and the kind into the second, which is
        // what the forming-only filter depends on. The lists count from 1, the rows from 0.
        PST.Step.Stage_Word(i + 1) =
            Model_Word(static_cast<std::int16_t>(rows[i][1]), static_cast<std::int16_t>(rows[i][2]));
    }
    // Step -30 is offered as 30, so the sign is dropped. Stage 1 keeps the directory's order, with
    // 50 before 60 whatever their kinds; with forming only, 10 and 30 remain. A stage without
    // steps gives an empty list.
    const struct {
        std::int32_t stage;
        bool forming_only;
        std::vector<std::int32_t> steps;
    } cases[] = {{1, false, {10, 20, 30, 50, 60}}, {1, true, {10, 30}}, {2, true, {40}}, {3, false, {}}};
    for (const auto& c : cases) {
        Array_I4 list;
        // Starts at -1, which no row expects, so a call that leaves the count unset fails even for
        // stage 3, where 0 is right.
        std::int32_t count = -1;
        Analysis_Stage_Steps(c.stage, c.forming_only, list, count);
        // Stops the test on a wrong count, because the loop below uses the count to index the
        // expected steps.
        ASSERT_EQ(count, static_cast<std::int32_t>(c.steps.size())) << c.stage;
        EXPECT_EQ(list.Count(), count);
        for (std::int32_t k = 1; k <= count; ++k)
            EXPECT_EQ(list(k), c.steps[static_cast<std::size_t>(k - 1)]);
    }
    // A directory whose count passes its lists offers only the steps the lists hold.
    PST.Step.nStep = 60;
    Array_I4 list;
    std::int32_t count = 0;
    // Stage 2 has one step, 40, among the six rows. The claimed count of 60 must not lead the
    // search past them, so the answer stays 1.
    Analysis_Stage_Steps(2, false, list, count);
    EXPECT_EQ(count, 1);
    std::swap(saved, PST.Step);
}

// The stem is what stands before the last dot, so "die.final.q2dsrf" gives "die.final". With no
// dot, or nothing before it, the derivation returns false and leaves the target name alone.
TEST(T3D_Convert_Names, DerivedFromTheLastDot) {
    const struct {
        const char* source;
        bool derived;
        const char* target;
    } cases[] = {
        {"disk.q2dsrf", true, "disk_2d3d.q3dsrf"},
        {"die.final.q2dsrf", true, "die.final_2d3d.q3dsrf"},
        {".q2dsrf", false, "kept.q3dsrf"},
        {"noext", false, "kept.q3dsrf"},
    };
    for (const auto& c : cases) {
        // A new record for each row, so that Target_Chosen and the names cannot come from the row
        // before.
        T3D_Files_Record f;
        T3D_Files_Set(f.Source_Name, c.source);
        T3D_Files_Set(f.Source_Folder, "/work/c/");
        // A marker: it must survive a failed derivation and be replaced by a successful one.
        T3D_Files_Set(f.Target_Name, "kept.q3dsrf");
        EXPECT_EQ(T3D_Derive_Names(f), c.derived) << c.source;
        EXPECT_EQ(f.Target_Name.View(), c.target);
        EXPECT_EQ(f.Target_Chosen, c.derived ? 1 : 0);
        if (!c.derived) continue;
        const std::string stem(T3D_Source_Stem(c.source));
        EXPECT_EQ(f.List_Name.View(), stem + "_2d3d.t3dclf");
        EXPECT_EQ(f.Control_Name.View(), stem + "_2d3d.t3dccf");
        EXPECT_EQ(f.Batch_Name.View(), stem + "_2d3d.sh");
        // All four derived files go to the folder of the source.
        for (const auto* folder : {&f.Target_Folder, &f.List_Folder, &f.Control_Folder, &f.Batch_Folder})
            EXPECT_EQ(folder->View(), "/work/c/");
    }
}

TEST(T3D_Convert_Names, TypedTargetAndTheTwoChecks) {
    // A name without an extension gets ".q3dsrf", and "result.srf" is kept. Upper case is not
    // recognised as the extension, so "result.Q3DSRF" gets a second one.
    for (const auto& [typed, name] :
         std::vector<std::pair<const char*, const char*>>{{"result", "result.q3dsrf"},
                                                          {"result.srf", "result.srf"},
                                                          {"result.Q3DSRF", "result.Q3DSRF.q3dsrf"}})
        EXPECT_EQ(T3D_Target_Name(typed), name);
    // A source needs a stem and an extension, since the other names are derived from it, while a
    // target may be typed without an extension. The expected texts are parts of the message and
    // show which of the two fields was refused.
    const struct {
        bool source;
        const char* name;
        const char* refusal;
    } cases[] = {
        {true, "disk.q2dsrf", ""},
        {true, "", "Enter 2D File Name...!"},
        {true, ".q2dsrf", "needs a name before its extension"},
        {true, "noext", "needs a name before its extension"},
        {true, "ring plate.q2dsrf", ""},
        {true, "ring\\plate.q2dsrf", "The 2D file name may not hold"},
        {false, "result", ""},
        {false, "", "Enter 3D File Name...!"},
        {false, "../up", "The 3D file name may not hold"},
        {false, "a/b.q3dsrf", "The 3D file name may not hold"},
    };
    for (const auto& c : cases) {
        const std::string got =
            c.source ? T3D_Source_Refusal(c.name, "/work/") : T3D_Target_Refusal(c.name, "/work/");
        if (*c.refusal == 0)
            EXPECT_EQ(got, "") << c.name;
        else
            EXPECT_NE(got.find(c.refusal), std::string::npos) << c.name << ": " << got;
    }
    // The derived names must fit with the folder: a stem that fits alone but not with "_2d3d.q3dsrf".
    const std::string folder(240, 'f');
    // The derived ending has 12 characters. The stem of 10 gives 240 + 10 + 12 = 262 and is
    // refused, though the source name itself needs just 240 + 17 = 257.
    EXPECT_NE(T3D_Source_Refusal("abcdefghij.q2dsrf", folder).find("longer than 260"), std::string::npos);
    // The stem of 7 gives 240 + 7 + 12 = 259, which is within 260.
    EXPECT_EQ(T3D_Source_Refusal("abcdefg.q2dsrf", folder), "");
}

// The refusals in the user's language, with the field and the name in their places.
TEST(Analysis_Case_Names, RefusalsSpeakTheUserInterfaceLanguage) {
    // Whole messages are compared here, unlike the parts above, so the quoted name and the words
    // for the field must stand exactly where each language puts them.
    const struct {
        std::int32_t language;
        const char *empty, *unsafe, *no_folder, *no_stem;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Enter File Name...!",
         "The case name may not hold \"/\", \"\\\", \"..\" or a control character: \"a/b\".",
         "The case has no folder for its files: save the project first.",
         "The 2D file name needs a name before its extension, as in disk.q2dsrf: \"noext\"."},
        {LANGUAGE_CHINESE_SIMPLIFIED, "请输入文件名...!",
         "案例名不能包含 \"/\"、\"\\\"、\"..\" 或控制字符：\"a/b\"。",
         "案例没有存放文件的文件夹：请先保存工程。",
         "2D 文件名的扩展名前需要有名称，例如 disk.q2dsrf：\"noext\"。"},
        {LANGUAGE_JAPANESE, "ファイル名を入力してください...!",
         "ケース名には \"/\"、\"\\\"、\"..\" や制御文字は使えません：\"a/b\"。",
         "ケースのファイルを置くフォルダがありません。先にプロジェクトを保存してください。",
         "2D ファイル名には拡張子の前に名前が必要です（例: disk.q2dsrf）：\"noext\"。"},
        {LANGUAGE_KOREAN, "파일 이름을 입력하십시오...!",
         "케이스 이름에는 \"/\", \"\\\", \"..\" 또는 제어 문자를 쓸 수 없습니다: \"a/b\".",
         "케이스 파일을 둘 폴더가 없습니다. 먼저 프로젝트를 저장하십시오.",
         "2D 파일 이름에는 확장자 앞에 이름이 있어야 합니다(예: disk.q2dsrf): \"noext\"."},
    };
    for (const auto& c : cases) {
        // The language is a global read when a refusal is built, so it must be set before the
        // calls.
        Language_Index = c.language;
        EXPECT_EQ(Analysis_Case_Name_Refusal("", "/work/", 7), c.empty) << c.language;
        EXPECT_EQ(Analysis_Case_Name_Refusal("a/b", "/work/", 7), c.unsafe) << c.language;
        // The name "ring" is acceptable, so the empty folder is the one reason left to refuse.
        EXPECT_EQ(Analysis_Case_Name_Refusal("ring", "", 7), c.no_folder) << c.language;
        EXPECT_EQ(T3D_Source_Refusal("noext", "/work/"), c.no_stem) << c.language;
    }
    // The other tests here compare English texts, so the language must not stay on the last row's
    // Korean.
    Language_Index = LANGUAGE_ENGLISH;
}

} // namespace

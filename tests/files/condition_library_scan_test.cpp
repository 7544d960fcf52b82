// The friction, workpiece heat, die heat and die type libraries scanned into the browsers' list with
// their own file readers: which files are listed (a record of the kind whose code is not 0) and with
// which picture, and that a file of another kind or an empty one is left out without a word.
#include "files/die_heat_library_file.h"
#include "files/die_type_library_file.h"
#include "files/friction_library_file.h"
#include "files/heat_library_file.h"

#include "model/conditions/library_list.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The text of a library file as the kind's writer writes it, with the value after `keyword` (the
// model code, or the die type) replaced by `code`: the writers only write the codes they know.
std::string With_Code(const std::string& path, const char* keyword, int code) {
    std::string text = Read_Raw(path);
    const std::string key = std::string(keyword) + "\r\n";
    std::size_t at = text.find(key);
    if (at == std::string::npos) return {};
    at += key.size();
    at = text.find_first_not_of(' ', at);
    const std::size_t end = text.find_first_of(" \r", at);
    return text.replace(at, end - at, std::to_string(code));
}

// One library kind: its scan, its reader, a writer of one valid file and the keyword of its code.
struct Kind {
    const char* name;
    void (*scan)(std::string_view, std::int32_t, const std::function<bool(const std::string&)>&);
    bool (*open)(std::string_view, std::string_view);
    std::function<void()> fill; // a valid record of the kind into LIB's current record
    const char* keyword;
    std::map<int, std::int32_t> icons; // code -> icon; 0 not listed
};

class Condition_Library_Scan : public ::testing::Test {
protected:
    void SetUp() override { LIB_Init(LIB); }
    void TearDown() override { LIB_Init(LIB); }
    Scratch_Folder dir_{"condition_library_scan"};
};

TEST_F(Condition_Library_Scan, FilesOfEachKindListedByTheirCodeWithTheirPicture) {
    const Kind kinds[] = {
        {"friction",
         Friction_Library_Scan,
         Open_Library_Friction,
         [] {
             Friction_Clear(LIB.Friction);
             LIB.Friction.FrictionModel = 1;
             LIB.Friction.Coulomb = 0.1, LIB.Friction.ShearFactor = 0.2, LIB.Friction.TouchLimit = -0.5;
         },
         "*FrictionModel",
         // Models 1 to 4 have a picture each, other models the plain one.
         {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {7, 2}, {-3, 2}}},
        {"workpiece heat",
         HeatWPCS_Library_Scan,
         Open_Library_HeatWPCS,
         [] {
             HeatWPCS_Clear(LIB.HeatWPCS);
             LIB.HeatWPCS.HeatWPCSModel = 1;
             LIB.HeatWPCS.Ambient[0] = LIB.HeatWPCS.Ambient[1] = 80.0;
         },
         "*HeatWPCSModel",
         {{0, 0}, {1, 2}, {5, 2}}},
        {"die heat",
         HeatDIES_Library_Scan,
         Open_Library_HeatDIES,
         [] {
             HeatDIES_Clear(LIB.HeatDIES);
             LIB.HeatDIES.HeatDIESModel = 1;
             LIB.HeatDIES.InitialTemp = 150.0, LIB.HeatDIES.ContactCoefficient = 0.03;
         },
         "*HeatDIESModel",
         {{0, 0}, {1, 2}, {-1, 2}}},
        {"die type",
         TypeDIES_Library_Scan,
         Open_Library_TypeDIES,
         [] {
             TypeDIES_Clear(LIB.TypeDIES);
             // A binder (two rows of values after the type) gives enough values for every type.
             LIB.TypeDIES.TypeDIESModel = 8;
             LIB.TypeDIES.Unit = 2;
         },
         "*TypeDIESModel",
         // Types 1 to 8 have a picture each, other types the plain one.
         {{0, 0}, {1, 2}, {5, 6}, {8, 9}, {12, 2}}},
    };
    for (const Kind& k : kinds) {
        const fs::path folder = dir_.Dir() / k.name;
        fs::create_directories(folder / "Sub");
        k.fill();
        const std::string model_file = (dir_.Dir() / (std::string(k.name) + ".model")).string();
        ASSERT_TRUE(k.open(model_file, "W")) << k.name;
        for (const auto& [code, icon] : k.icons) {
            const std::string text = With_Code(model_file, k.keyword, code);
            ASSERT_FALSE(text.empty()) << k.name;
            Write_Raw((folder / "Sub" / ("c" + std::to_string(code + 100) + ".q3dlib")).string(), text);
        }
        // A file of another kind and an empty one: not listed, and nothing said.
        Write_Raw((folder / "other.q3dlib").string(),
                  std::string(80, '*') + "\r\n*MaterialLibrary\r\n" + std::string(80, '*') + "\r\n\r\n");
        Write_Raw((folder / "empty.q3dlib").string(), "");

        Hook_Recorder recorder;
        Install_Hooks(&recorder);
        LIB_List_Reset(LIB, folder.string());
        k.scan(folder.string(), 1, [&k](const std::string& path) { return k.open(path, "R"); });
        Install_Hooks(nullptr);
        LIB_Sort_List(LIB);

        std::map<int, std::int32_t> listed; // code -> icon of the files listed
        for (int i = 2; i <= LIB.nList; ++i) {
            if (LIB.Icon(i) == LIB_ICON_FOLDER) continue;
            const std::string name(LIB_Display_Name(LIB_Entry_Name(LIB, i)));
            ASSERT_EQ(name[0], 'c') << k.name << " " << name;
            listed[std::stoi(name.substr(1)) - 100] = LIB.Icon(i);
        }
        std::map<int, std::int32_t> expected;
        for (const auto& [code, icon] : k.icons)
            if (icon != 0) expected[code] = icon;
        EXPECT_EQ(listed, expected) << k.name;
        EXPECT_EQ(LIB_Entry_Name(LIB, 2), (folder / "Sub").string()) << k.name;
        EXPECT_TRUE(recorder.Boxes.empty()) << k.name << ": " << recorder.Boxes[0].Text;
        ASSERT_FALSE(recorder.Progress_Calls.empty()) << k.name;
        EXPECT_NE(recorder.Progress_Calls.front().Caption.find("Library Reading..."), std::string::npos)
            << k.name;
    }
}

} // namespace

// One rule for the library files of every kind: an empty file and a file of another kind are refused
// with a box that names the file, the row and why, and the record of the kind stays as it was.
#include "files/die_heat_library_file.h"
#include "files/die_type_library_file.h"
#include "files/friction_library_file.h"
#include "files/heat_library_file.h"
#include "files/material_library_file.h"
#include "files/press_library_file.h"

#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "model/shell/shell_settings.h"
#include "platform/log.h"
#include "platform/recorder.h"
#include "tests/files/list_file_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A kind: its word and title, its reader, and a mark put into (and read from) the current record:
// the model code, the unit and the name.
struct Library_Other_Kind_Kind {
    const char* word;
    const char* title;
    bool (*open)(std::string_view, std::string_view);
    std::function<void(int model)> mark;
    std::function<std::string()> marked;
};

template <class Record> std::function<void(int)> Mark(Record& r, std::int8_t Record::*model) {
    return [&r, model](int code) {
        r.*model = static_cast<std::int8_t>(code);
        r.Unit = 2;
        r.Name.Set("kept");
    };
}
template <class Record> std::function<std::string()> Marked(const Record& r, std::int8_t Record::*model) {
    return [&r, model] {
        return std::to_string(r.*model) + " " + std::to_string(r.Unit) + " " + std::string(r.Name.View());
    };
}

class Library_Other_Kind_Test : public ::testing::Test {
protected:
    void SetUp() override {
        LIB_Init(LIB);
        Log_Capture(&log_);
    }
    void TearDown() override {
        Log_Capture(nullptr);
        LIB_Init(LIB);
        Language_Index = LANGUAGE_ENGLISH;
    }
    Scratch_Folder dir_{"library_other_kind"};
    std::vector<std::string> log_;
};

TEST_F(Library_Other_Kind_Test, EmptyFilesAndFilesOfAnotherKindAreRefusedAndTheRecordKept) {
    const Library_Other_Kind_Kind kinds[] = {
        {"Material", "*MaterialLibrary", Open_Library_Material,
         Mark(LIB.Material, &Material::PlasticityModel), Marked(LIB.Material, &Material::PlasticityModel)},
        {"Friction", "*FrictionLibrary", Open_Library_Friction, Mark(LIB.Friction, &Friction::FrictionModel),
         Marked(LIB.Friction, &Friction::FrictionModel)},
        {"Press", "*PressLibrary", Open_Library_Press, Mark(LIB.Press, &Press::PressModel),
         Marked(LIB.Press, &Press::PressModel)},
        {"HeatWPCS", "*HeatWPCSLibrary", Open_Library_HeatWPCS, Mark(LIB.HeatWPCS, &HeatWPCS::HeatWPCSModel),
         Marked(LIB.HeatWPCS, &HeatWPCS::HeatWPCSModel)},
        {"HeatDIES", "*HeatDIESLibrary", Open_Library_HeatDIES, Mark(LIB.HeatDIES, &HeatDIES::HeatDIESModel),
         Marked(LIB.HeatDIES, &HeatDIES::HeatDIESModel)},
        {"TypeDIES", "*TypeDIESLibrary", Open_Library_TypeDIES, Mark(LIB.TypeDIES, &TypeDIES::TypeDIESModel),
         Marked(LIB.TypeDIES, &TypeDIES::TypeDIESModel)},
    };
    const std::string stars(80, '*');
    struct Case {
        const char* what;
        std::string text;
        int row;
        bool empty;
    };
    for (const Library_Other_Kind_Kind& k : kinds) {
        // Another kind: the header of the next kind in the table, with a section of this kind after it.
        const Library_Other_Kind_Kind& other = kinds[(&k - kinds + 1) % std::size(kinds)];
        const std::vector<Case> cases = {
            {"empty file", "", 1, true},
            {"one line", stars + "\r\n", 2, false},
            {"another kind", stars + "\r\n" + other.title + "\r\n" + stars + "\r\n\r\n*Unit\r\n 1\r\n", 2,
             false},
            {"a title in other letters", stars + "\r\n" + std::string(k.title) + "s\r\n", 2, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.word) + ": " + c.what);
            const std::string path = dir_.Path("file.q3dlib");
            Write_Raw(path, c.text);
            k.mark(5);
            const std::string before = k.marked();
            log_.clear();
            Scoped_Hook_Recorder rec;
            EXPECT_FALSE(k.open(path, "R"));
            ASSERT_EQ(rec.Boxes.size(), 1u);
            const std::string why = c.empty ? std::string("The file is empty.")
                                            : "The file is no " + std::string(k.word) +
                                                  " library: its second line is not \"" + k.title + "\".";
            EXPECT_EQ(rec.Boxes[0].Text,
                      Illegal_Box(k.word, path, c.row, " Library is illegal") + "\r\r" + why);
            EXPECT_EQ(k.marked(), before);
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_EQ(log_[0],
                      " Error at Column(Open_Library_" + std::string(k.word) + ") -" + std::to_string(c.row));
        }
    }
    // In the user's language.
    Language_Index = LANGUAGE_KOREAN;
    Scoped_Hook_Recorder rec;
    const std::string path = dir_.Path("file.q3dlib");
    Write_Raw(path, stars + "\r\n*PressLibrary\r\n");
    EXPECT_FALSE(Open_Library_Friction(path, "R"));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text,
              Illegal_Box("Friction", path, 2, " Library is illegal") +
                  "\r\r이 파일은 Friction 라이브러리가 아닙니다. 두 번째 줄이 \"*FrictionLibrary\"이(가) "
                  "아닙니다.");
}

} // namespace

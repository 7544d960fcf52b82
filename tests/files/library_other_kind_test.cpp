// One rule for the library files of every kind: an empty file, a file of another kind and a file cut
// short are refused with a box that names the file, the row and why, and the record of the kind stays
// as it was.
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

#include <cstring>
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

std::vector<Library_Other_Kind_Kind> Kinds();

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

std::vector<Library_Other_Kind_Kind> Kinds() {
    return {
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
    const std::vector<Library_Other_Kind_Kind> kinds = Kinds();
    const std::string stars(80, '*');
    struct Case {
        const char* what;
        std::string text;
        int row;
        bool empty;
    };
    for (const Library_Other_Kind_Kind& k : kinds) {
        // Another kind: the header of the next kind in the table, with a section of this kind after it.
        const Library_Other_Kind_Kind& other =
            kinds[(static_cast<std::size_t>(&k - kinds.data()) + 1) % kinds.size()];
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

// A whole file of each kind, as its writer makes it, cut after every one of its lines from the title
// on: each is refused with the row where it stops short (after the header alone: the row after it,
// naming the section the file lacks), and the record of the kind stays as it was.
TEST_F(Library_Other_Kind_Test, AFileCutAfterAnyLineIsRefusedAndTheRecordKept) {
    const std::string data = std::string(QUELM_TESTDATA) + "/library/";
    // The files the writers make, with the section each ends with.
    LIB.HeatWPCS.HeatWPCSModel = 1;
    ASSERT_TRUE(Open_Library_HeatWPCS(dir_.Path("heat.q3dlib"), "W"));
    LIB.TypeDIES.TypeDIESModel = 3;
    LIB.TypeDIES.nRow = 2;
    ASSERT_TRUE(Open_Library_TypeDIES(dir_.Path("type.q3dlib"), "W"));
    const std::string whole[] = {data + "material/cold_steel.q3dlib", data + "friction/cold_shear.q3dlib",
                                 data + "press/hammer.q3dlib",        dir_.Path("heat.q3dlib"),
                                 data + "heatdies/default.q3dlib",    dir_.Path("type.q3dlib")};
    const char* ends[] = {
        "*VolumetricHeatCapacity", "*TouchLimits", "*PressModel", "*Division", "*Convection",
        "*TypeDIESModel"};
    const std::vector<Library_Other_Kind_Kind> kinds = Kinds();
    for (std::size_t n = 0; n < kinds.size(); ++n) {
        const Library_Other_Kind_Kind& k = kinds[n];
        const std::string text = Read_Raw(whole[n]);
        std::vector<std::size_t> line_ends; // the offset after each line
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
            line_ends.push_back(at + 1);
        ASSERT_GT(line_ends.size(), 5u) << whole[n];
        {
            SCOPED_TRACE(std::string(k.word) + ": whole");
            Scoped_Hook_Recorder rec;
            EXPECT_TRUE(k.open(whole[n], "R"));
            EXPECT_TRUE(rec.Boxes.empty());
        }
        for (std::size_t lines = 2; lines < line_ends.size(); ++lines) {
            SCOPED_TRACE(std::string(k.word) + ": " + std::to_string(lines) + " lines");
            const std::string path = dir_.Path("cut.q3dlib");
            Write_Raw(path, text.substr(0, line_ends[lines - 1]));
            k.mark(5);
            const std::string before = k.marked();
            log_.clear();
            Scoped_Hook_Recorder rec;
            // A press or die type of no kind is written as its version alone: a file holding its
            // version (the first section written) whole and no model reads as no record, which the
            // browsers do not pick.
            if ((n == 2 || n == 5) && lines >= 6 && text[line_ends[lines - 2]] != '*' &&
                text.substr(0, line_ends[lines - 1]).find("Model") == std::string::npos) {
                EXPECT_TRUE(k.open(path, "R"));
                EXPECT_EQ(k.marked().substr(0, 2), "0 ");
                EXPECT_TRUE(rec.Boxes.empty());
                continue;
            }
            EXPECT_FALSE(k.open(path, "R"));
            EXPECT_EQ(k.marked(), before);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            const std::string& box = rec.Boxes[0].Text;
            const std::size_t at = box.find("Check on ");
            ASSERT_NE(at, std::string::npos) << box;
            const int row = std::atoi(box.c_str() + at + std::strlen("Check on "));
            EXPECT_GE(row, 3);
            EXPECT_LE(row, static_cast<int>(lines) + 1);
            EXPECT_EQ(box.substr(0, box.find("\r\r", at)),
                      Illegal_Box(k.word, path, row, " Library is illegal"));
            ASSERT_EQ(log_.size(), 1u);
            if (lines == 4) {
                // Nothing after the header: the row after it, and the section that is not there.
                EXPECT_EQ(box, Illegal_Box(k.word, path, 5, " Library is illegal") +
                                   "\r\rThe file ends before its \"" + ends[n] + "\" section.");
            }
        }
        // Cut inside its last line: the digits left of a value would read as another number (and a
        // keyword's first letters as no keyword), so the line that has lost its line end is refused.
        for (std::size_t lost : {1, 2, 3}) {
            SCOPED_TRACE(std::string(k.word) + ": " + std::to_string(lost) + " bytes lost");
            const std::string path = dir_.Path("cut.q3dlib");
            Write_Raw(path, text.substr(0, text.size() - lost));
            k.mark(5);
            const std::string before = k.marked();
            Scoped_Hook_Recorder rec;
            EXPECT_FALSE(k.open(path, "R"));
            EXPECT_EQ(k.marked(), before);
            ASSERT_EQ(rec.Boxes.size(), 1u);
            EXPECT_EQ(rec.Boxes[0].Text,
                      Illegal_Box(k.word, path, static_cast<int>(line_ends.size()), " Library is illegal"));
        }
    }
}

} // namespace

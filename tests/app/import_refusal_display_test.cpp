// Model imports that make no body or leave elements out, as a user meets them: the file opened
// through the program's import, the program's own message box on screen in English and Japanese,
// kept as pictures.
#include "frame_fixture.h"

#include "../shots.h"
#include "files/workspace_import.h"
#include "mesh/bdf_record.h"
#include "model/dxf/dxf_module.h"
#include "model/module_init.h"
#include "model/records/project_info.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "platform/qt/qt_hooks.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each case writes its files into a temporary folder and reads the boxes' texts while the import
// waits on them. Language, module data and hooks are global, so TearDown resets them.
class Import_Refusal_Display : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("import_refusal_display_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Init_Modules(1);
        PRJ.Info.Type = PRJ_Scratch.Info.Type = WSP.Info.Type = 2; // a 2-D project takes drawings
    }
    void TearDown() override {
        // The case's own Qt_Hooks is a local that is already gone here, so the hooks must point at
        // hooks_ again before anything else runs.
        Install_Hooks(&hooks_);
        Language_Index = LANGUAGE_ENGLISH;
        DXF_Free(DXF);
        BDF_Clear(BDF);
        Init_Modules(1);
        Frame_Fixture::TearDown();
        fs::remove_all(dir_);
    }
    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = dir_ / name;
        // Binary mode keeps the drawing's line ends as given, and the temporary stream closes at
        // the end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Imports `path` with the program's boxes on screen: the text of each, kept as picture `shot`.
    std::vector<std::string> Import_Answering_Boxes(const std::string& path, const std::string& shot) {
        std::vector<std::string> texts;
        QTimer poll;
        poll.setInterval(50);
        // A modal box holds up Import_Model_File in its own event loop, where this timer still
        // fires. The cast gives null when no message box is active, and the poll tries again 50 ms
        // later. Without accept() the import would keep waiting.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                shots::Save_Shot(*box, QString::fromStdString(shot));
                box->accept();
            }
        });
        poll.start();
        EXPECT_FALSE(Import_Model_File(path));
        poll.stop();
        return texts;
    }

    fs::path dir_;
};

// Eight corners of a unit cube with ids 1 to 8, the lower face first. For k = 1 the row is
// GRID,2,,1.000000,0.000000,0.000000.
std::string Grid_Cards() {
    std::string text;
    const double corners[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    for (int k = 0; k < 8; ++k)
        text += "GRID," + std::to_string(k + 1) + ",," + std::to_string(corners[k][0]) + "," +
                std::to_string(corners[k][1]) + "," + std::to_string(corners[k][2]) + "\n";
    return text;
}

TEST_F(Import_Refusal_Display, SuperelementPartsAndFlatOutlinesAreToldInTheUsersLanguage) {
    Make_Frame();
    // The superelement section repeats the grid ids of the main section. Its BEGIN BULK row is row
    // 12: one opening row, 8 GRID rows, 2 for CHEXA, then this one; the message must name that
    // number.
    const std::string deck =
        Write("super.bdf", "BEGIN BULK\n" + Grid_Cards() + "CHEXA,1,1,1,2,3,4,5,6,+\n+,7,8\n" +
                               "BEGIN BULK SUPER=1\n" + Grid_Cards() + "ENDDATA\n");
    // A closed polyline of 3 points, x 0, 10 and 20, all at y 0. The closing edge back to x 0
    // makes the third segment, and the area is 0.
    const std::string drawing =
        Write("flat.dxf", "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLWPOLYLINE\r\n8\r\n0\r\n90\r\n"
                          "3\r\n70\r\n1\r\n10\r\n0\r\n20\r\n0\r\n10\r\n10\r\n20\r\n0\r\n10\r\n"
                          "20\r\n20\r\n0\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    Qt_Hooks qt;
    qt.Set_Owner(frame_.get());
    Install_Hooks(&qt);
    struct Case {
        std::int32_t Language;
        const char* Tag;
        std::string Superelement, Flat;
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, "en",
         "Superelement parts are not read; the deck opens one with BEGIN BULK SUPER=1.",
         "These closed outlines of the drawing enclose no area and make no body: they are not imported.\n"
         "- outline of 3 segments, x 0 to 20, y 0 to 0"},
        {LANGUAGE_JAPANESE, "ja",
         "スーパーエレメントの部分は読み込まれません。このファイルは BEGIN BULK SUPER=1 "
         "でその部分を始めています。",
         "図面の次の閉じた輪郭は面積を囲まないため物体になりません。インポートされません。\n"
         "- 3 セグメントの輪郭（x 0～20、y 0～0）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        Language_Index = c.Language;
        const std::vector<std::string> bdf =
            Import_Answering_Boxes(deck, std::string("import_superelement_") + c.Tag);
        ASSERT_EQ(bdf.size(), 1u);
        EXPECT_NE(bdf[0].find(c.Superelement), std::string::npos) << bdf[0];
        EXPECT_NE(bdf[0].find("Check on 12 row"), std::string::npos) << bdf[0];
        const std::vector<std::string> dxf =
            Import_Answering_Boxes(drawing, std::string("import_flat_outline_") + c.Tag);
        ASSERT_FALSE(dxf.empty());
        EXPECT_EQ(dxf[0], c.Flat);
        EXPECT_EQ(WSP.nModel, 0);
    }
}

} // namespace

// The 3-D forming run driven through the program's own commands in a running frame: STL bodies
// written for the run, the file dialogs answered from a list, the project built in the tree and the
// workspace as a user builds it.
#pragma once

#include "tests/app/frame_fixture.h"

#include "app/file_dialogs.h"
#include "app/insert_model_dialog.h"
#include "app/open_dialogs.h"
#include "app/program_wiring.h"
#include "model/module_init.h"
#include "model/records/project_record.h"
#include "model/records/project_scratch.h"
#include "model/records/project_tree_items.h"
#include "model/records/workspace_module.h"
#include "model/shell/file_names.h"
#include "model/workspace/workspace_add_menu.h"
#include "model/workspace/workspace_commands.h"
#include "ui/libraries/library_browser.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace forming_3d {

namespace fs = std::filesystem;

// A text STL of the closed box [lo, hi]: 12 facets, normals outward.
inline std::string Box_Stl(const std::string& name, std::array<double, 3> lo, std::array<double, 3> hi) {
    auto corner = [&](int k) {
        return std::array<double, 3>{(k & 1) ? hi[0] : lo[0], (k & 2) ? hi[1] : lo[1],
                                     (k & 4) ? hi[2] : lo[2]};
    };
    // Each side as two triangles, counter-clockwise seen from outside.
    const int tris[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                             {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    std::string s = "solid " + name + "\n";
    char line[160];
    for (const auto& t : tris) {
        s += "  facet normal 0 0 0\n    outer loop\n";
        for (int c : t) {
            const auto p = corner(c);
            std::snprintf(line, sizeof line, "      vertex %g %g %g\n", p[0], p[1], p[2]);
            s += line;
        }
        s += "    endloop\n  endfacet\n";
    }
    return s + "endsolid " + name + "\n";
}

class Forming_3D : public Frame_Fixture {
protected:
    void SetUp() override {
        Frame_Fixture::SetUp();
        Init_Modules(1);
        folder_ =
            (fs::temp_directory_path() / ("quelm_forming_3d_" + std::to_string(::getpid()))).string() + "/";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Program_Window_Wiring_Install();
        // A file opened while a project is open goes to a further instance of the program: here it
        // is noted, never started (it would be this test program).
        Set_Second_Instance_Starter([this](const std::string& path) { second_instances_.push_back(path); });
        Set_File_Dialog_Runner([this](const File_Dialog_Request& request) {
            File_Dialog_Answer answer;
            answer.Paths = chosen_;
            answer.Filter_Index = request.Filter_Index;
            return answer;
        });
    }
    void TearDown() override {
        Set_File_Dialog_Runner({});
        Set_Second_Instance_Starter({});
        EXPECT_TRUE(second_instances_.empty()) << "a further instance for " << second_instances_.front();
        WSP_Clear_Commands();
        Frame_Fixture::TearDown();
        Init_Modules(1);
        fs::remove_all(folder_);
    }

    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(folder_ + name, std::ios::binary) << text;
        return folder_ + name;
    }
    // Insert, Model, From File with `path` chosen: the body becomes the last workspace row.
    void Insert_Model(const std::string& path) {
        chosen_ = {path};
        File_Names.File_Kind = 1;
        Insert_Model_Dialog();
        QCoreApplication::processEvents();
    }
    // A workspace insert from the library (`command`) with `item` of the browser double-clicked, which
    // gives it to the project's bodies, and the browser closed.
    static void Take_From_Library(std::int32_t command, const QString& item) {
        bool driven = false;
        QTimer::singleShot(0, [&driven, item] {
            auto* browser = qobject_cast<Library_Browser*>(QApplication::activeModalWidget());
            ASSERT_NE(browser, nullptr);
            driven = true;
            const QModelIndexList found =
                browser->Tree_Model()->match(browser->Tree_Model()->index(0, 0), Qt::DisplayRole, item, 1,
                                             Qt::MatchExactly | Qt::MatchRecursive);
            if (found.isEmpty()) {
                ADD_FAILURE() << "the library shows no " << item.toStdString();
            } else {
                QTreeView* tree = browser->Tree();
                tree->scrollTo(found[0]);
                const QPoint at = tree->visualRect(found[0]).center();
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            }
            browser->reject();
        });
        WSP_Insert_Command(command);
        QCoreApplication::processEvents();
        EXPECT_TRUE(driven) << "no library browser for " << item.toStdString();
    }
    // Entry (1-based) of the n-th tree item of a kind, 0 when none.
    static std::int32_t Entry_Of(std::int32_t kind, int n = 1) {
        const PRJ_Tree_Item& t = PRJ.Tree_Item;
        for (int i = 1; i <= t.nItem; ++i)
            if (t.Kind(i) == kind && --n == 0) return i;
        return 0;
    }

    std::string folder_;
    std::vector<std::string> chosen_;
    std::vector<std::string> second_instances_;
};

} // namespace forming_3d

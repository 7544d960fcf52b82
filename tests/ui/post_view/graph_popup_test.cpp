// The history graph's popup as a Qt menu: its items, separators and check marks per record in
// English and Japanese, drawn with real glyphs, and a choice reaching the record: "&Section Load" and
// "&Full Load" on a 3-D result flip the load record's Section word and read the curve again, redrawing
// the view; "&Full Load" while the full part is shown changes nothing.
#include "ui/post_view/graph_popup.h"

#include "tests/post/fake_q3d_solver.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"
#include "tests/ui/popup_test_helpers.h"

#include "mesh/model_record.h"
#include "model/records/history_curves.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "post/graph_popup_options.h"
#include "post/q3dsrf_file.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

struct Graph_Popup_Test : ::testing::Test {
    Graph_Popup_Redraw_Sink Before;
    int Redraws = 0;
    void SetUp() override {
        Test_Application();
        Graph_Popup_Test_Words();
        Before = Graph_Popup_Set_Redraw_Sink([this] { ++Redraws; });
    }
    void TearDown() override {
        Graph_Popup_Set_Redraw_Sink(std::move(Before));
        Language_Index = LANGUAGE_ENGLISH;
        Q3DSRF_Close(Q3DSRF_Reader());
        Q3DSRF_Clear_State(Q3DSRF_Reader());
        Graph_Popup_Test_Words();
    }
    static void Graph_Popup_Test_Words() {
        PST_Reset(PST);
        PST.Load_History.Filter = PST.Torque_History.Filter = 1;
        PST.Load_History.Section = PST.Torque_History.Section = 0;
        PST.Load_History.Average = PST.Torque_History.Average = 0;
        PST_Node_Element_History& h = PST.Node_Element_History;
        h.Show_Node = h.Show_Element = h.Versus_Time = 1;
    }
};

// The menu's lines: "-" a separator, else the text with "[x]" when checked; every action but the
// separators carries its identifier, position + 1 here.
std::vector<std::string> Graph_Popup_Test_Lines(QMenu& menu) {
    std::vector<std::string> lines;
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator()) {
            lines.push_back("-");
            continue;
        }
        EXPECT_EQ(a->isCheckable(), a->isChecked()) << a->text().toStdString();
        lines.push_back(std::to_string(a->data().toInt()) + " " + a->text().toStdString() +
                        (a->isChecked() ? " [x]" : ""));
    }
    return lines;
}

// In each of the five languages every graph's popup reads in the language, no item left in English
// in a translated menu, and is drawn whole; the pictures are kept for a person when QUELM_SCREENSHOTS
// names a folder.
TEST_F(Graph_Popup_Test, EveryGraphsPopupInEveryLanguage) {
    const struct {
        std::int32_t Kind, Code;
        const char* Name;
    } graphs[] = {
        {3, 115, "load"}, {3, 118, "torque"}, {3, 119, "power"}, {2, 120, "energy"}, {2, 122, "counts"}};
    for (const auto& g : graphs)
        for (const shots::Language& l : shots::LANGUAGES) {
            const QString name = QString("graph_popup_%1_%2").arg(g.Name, l.Tag);
            SCOPED_TRACE(name.toStdString());
            Language_Index = l.Index;
            PST.Kind = Model_Word(static_cast<std::int16_t>(g.Kind), 1);
            PST.Variable = Model_Word(-40, static_cast<std::int16_t>(g.Code));
            const std::unique_ptr<QMenu> menu = Graph_Popup_Build();
            ASSERT_FALSE(menu->actions().isEmpty());
            EXPECT_EQ(shots::Untranslated_Texts(*menu), "");
            menu->close();
            Expect_Popup_Drawn(*menu, name);
        }
}

} // namespace

TEST_F(Graph_Popup_Test, ItemsAndChecksPerRecordInEnglishAndJapanese) {
    struct Case {
        const char* Name;
        std::int32_t Language;
        std::int16_t Kind, Code;
        std::vector<std::string> Lines;
        const char* Shot;
    };
    const Case cases[] = {
        {"3-D load",
         LANGUAGE_ENGLISH,
         3,
         116,
         {"1 Apply Fil&ter [x]", "-", "2 &Full Load [x]", "3 &Section Load", "-", "4 Show &Average"},
         "graph_popup_3d_load_en.png"},
        {"3-D energy",
         LANGUAGE_JAPANESE,
         3,
         120,
         {"1 フィルターを適用(&T) [x]", "-", "2 全エネルギー&F) [x]", "3 部分エネルギー&S)", "-",
          "4 平均表示(&A)"},
         "graph_popup_3d_energy_ja.png"},
        {"2-D torque", LANGUAGE_ENGLISH, 2, 118, {"1 Apply Fil&ter [x]", "-", "2 Show &Average"}, nullptr},
        {"2-D counts",
         LANGUAGE_JAPANESE,
         2,
         122,
         {"1 節点(&N) [x]", "2 要素(&E) [x]", "-", "3 vs. 時間(&T) [x]", "4 vs. ステップ(&S)"},
         "graph_popup_counts_ja.png"},
        {"3-D counts",
         LANGUAGE_ENGLISH,
         3,
         122,
         {"1 &Node [x]", "2 &Element [x]", "-", "3 vs. &Time [x]", "4 vs. &Step"},
         "graph_popup_counts_en.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Language_Index = c.Language;
        PST.Kind = Model_Word(c.Kind, 1);
        PST.Variable = Model_Word(-40, c.Code);
        const std::unique_ptr<QMenu> menu = Graph_Popup_Build();
        EXPECT_EQ(Graph_Popup_Test_Lines(*menu), c.Lines);
        if (c.Shot) Expect_Popup_Drawn(*menu, c.Shot);
    }

    // The words the menu shows: the torque's own, the load's untouched.
    Language_Index = LANGUAGE_ENGLISH;
    PST.Kind = Model_Word(3, 1);
    PST.Torque_History.Filter = 0;
    PST.Torque_History.Section = 1;
    PST.Torque_History.Average = 1;
    PST.Node_Element_History.Show_Node = 0;
    PST.Node_Element_History.Versus_Time = 0;
    PST.Variable = Model_Word(-40, 119);
    EXPECT_EQ(Graph_Popup_Test_Lines(*Graph_Popup_Build()),
              (std::vector<std::string>{"1 Apply Fil&ter", "-", "2 &Full Power", "3 &Section Power [x]", "-",
                                        "4 Show &Average [x]"}));
    PST.Variable = Model_Word(-40, 117);
    EXPECT_EQ(Graph_Popup_Test_Lines(*Graph_Popup_Build()),
              (std::vector<std::string>{"1 Apply Fil&ter [x]", "-", "2 &Full Load [x]", "3 &Section Load",
                                        "-", "4 Show &Average"}));
    PST.Variable = Model_Word(-40, 122);
    EXPECT_EQ(Graph_Popup_Test_Lines(*Graph_Popup_Build()),
              (std::vector<std::string>{"1 &Node", "2 &Element [x]", "-", "3 vs. &Time", "4 vs. &Step [x]"}));
}

// Chosen at the cursor on a 3-D result of the fake solver: the load curve (a marker row standing
// for it) is read again after each change of the Section word and the view redrawn; "&Full Load"
// on the full part does neither.
TEST_F(Graph_Popup_Test, FullLoadFlipsSectionAndReadsTheCurveAgain) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("graph_popup_" + std::to_string(::getpid()) + ".q3dsrf"))
            .string();
    ASSERT_TRUE(Q3D_Test_Write(path, Fake_Q3D_Solver_File(20, 256, 1, 2)));
    PST.File.Set(path);
    PST.Kind = Model_Word(3, 1);
    PST.Variable = Model_Word(-40, 116);
    const auto mark = [] {
        PST.nLoad_Curves = 1;
        PST.Load_History.nRow = 1;
        Array_Resize_R8(PST.Load_History.X, 1);
        Array_Resize_R8(PST.Load_History.V, 1);
        PST.Load_History.V(1) = 12345.0;
    };
    const auto marked = [] {
        return PST.nLoad_Curves == 1 && PST.Load_History.nRow == 1 && PST.Load_History.V.Count() == 1 &&
               PST.Load_History.V(1) == 12345.0;
    };
    QWidget owner;
    owner.show();
    struct Step {
        const char* Name;
        int Action; // index among the menu's actions, separators counted
        std::int32_t Section;
        int Redraws;
        bool Read;
    };
    const Step steps[] = {
        {"full on full", 2, 0, 0, false},
        {"section", 3, 1, 1, true},
        {"section on section", 3, 1, 1, false},
        {"full", 2, 0, 2, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Name);
        mark();
        Choose_Popup_Action_Later(s.Action);
        const std::int32_t chosen = Graph_Popup_Track(&owner, QCursor::pos());
        EXPECT_EQ(chosen, s.Action);
        EXPECT_EQ(PST.Load_History.Section, s.Section);
        EXPECT_EQ(Redraws, s.Redraws);
        EXPECT_EQ(marked(), !s.Read);
    }
    // Dismissed: nothing.
    mark();
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Graph_Popup_Track(&owner, QCursor::pos()), 0);
    EXPECT_EQ(Redraws, 2);
    EXPECT_TRUE(marked());
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// The key help dialog: the help table's rows, the two read-only tables filled in row order with the
// same English texts in every language, every mouse row as the views' mouse handling does it, and the table
// released on every way out.
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "gl/view_gestures.h"
#include "model/shell/display_state.h"
#include "model/shell/interaction_state.h"
#include "model/shell/shell_settings.h"
#include "model/shell/window_table.h"
#include "ui/project/shortcut_keys_dialog.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The language, the placement width and the menu height are program globals that the dialog may
// read. They are saved, set to fixed values and put back, so these tests neither depend on what
// ran before nor disturb what runs after.
class Help_Keys_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Test_Application();
        saved_language_ = Language_Index;
        saved_width_ = Dialog_Placement.W;
        saved_height_ = Menu_Height;
        Dialog_Placement.W = 88;
        Menu_Height = 21;
    }
    // The table is released here too, for a test that stops early. After a complete test it is
    // already empty, so releasing twice has to be harmless.
    void TearDown() override {
        Language_Index = saved_language_;
        Dialog_Placement.W = saved_width_;
        Menu_Height = saved_height_;
        Help_Keys_Release_Table();
    }
    static std::vector<std::string> Column(QTableWidget* t, int column) {
        std::vector<std::string> out;
        for (int r = 0; r < t->rowCount(); ++r) out.push_back(t->item(r, column)->text().toStdString());
        return out;
    }

    std::int32_t saved_language_ = 1;
    std::int32_t saved_width_ = 88;
    std::int32_t saved_height_ = 21;
};

TEST_F(Help_Keys_Test, TableRowsAndLists) {
    Help_Keys_Build_Table();
    // The count and the lower bound are asserted first because the loop indexes the table from 1
    // to HELP_KEYS_ROWS.
    ASSERT_EQ(Help_Keys.Count(), HELP_KEYS_ROWS);
    ASSERT_EQ(Help_Keys.Lower(), 1);
    // The rows fall into two blocks with unused ones between. Rows 1 to 17 without row 5 make the
    // 16 shortcut rows, and rows 51 to 67 make the 17 function key rows. Row 30, for example, gets
    // list 0 and must have an empty key.
    for (int r = 1; r <= HELP_KEYS_ROWS; ++r) {
        // Row 5 stays empty: no mouse gesture takes Alt.
        const std::int32_t list = r <= 17 && r != 5 ? 1 : (r >= 51 && r <= 67) ? 2 : 0;
        EXPECT_EQ(Help_Keys(r).List, list) << r;
        EXPECT_EQ(Help_Keys(r).Key.empty(), list == 0) << r;
    }
    // Forward (away from the user) zooms in, as the wheel handler does.
    EXPECT_EQ(Help_Keys(1).Key, "Mouse wheel for forward");
    EXPECT_EQ(Help_Keys(1).Description, "Zoom in");
    EXPECT_EQ(Help_Keys(2).Description, "Zoom out");
    EXPECT_EQ(Help_Keys(12).Key, "Left CTRL + R");
    EXPECT_EQ(Help_Keys(67).Key, "F12");
    EXPECT_EQ(Help_Keys(67).Description, "Save as project");
    Help_Keys_Release_Table();
    EXPECT_EQ(Help_Keys.Count(), 0);
}

// The view steps a gesture asks for, as words.
class Step_Recorder : public View_Gesture_Acts {
public:
    // Each step adds its word and a bar, such as "Pan|Pan|". The words are spelled exactly like
    // the descriptions in the help table, because the test compares the two directly.
    std::string Log;
    void Pan_Step(std::int32_t) override { Log += "Pan|"; }
    void Orbit_Step(std::int32_t) override { Log += "3D orbit|"; }
    // Mode 0 is the dynamic zoom, and any other mode is logged as the window zoom.
    void Zoom(std::int32_t, std::int32_t mode) override {
        Log += mode == 0 ? "Dynamic zoom|" : "Zoom window|";
    }
    void Wheel_Zoom(std::int32_t, std::int32_t direction, std::int32_t) override {
        Log += direction == 1 ? "Zoom in|" : "Zoom out|";
    }
    // This call is not a step the user asked for, so it leaves the log alone; a word from here
    // could come first and hide the real step.
    void Update_Facing(std::int32_t) override {}
};

// The mouse rows against the views' own handling: each row's buttons and keys, pressed, dragged and
// released in a view with no mouse mode standing (or the wheel turned), do what the row says, and a
// key the gestures do not know fails the row.
TEST_F(Help_Keys_Test, EveryMouseRowDoesWhatItSaysInAView) {
    // The gesture functions take a view number, so the table is given one view, number 1, which is
    // reset to defaults before use.
    MDI_Resize(MDI.MDI_Table, 1);
    Window_View& v = MDI.MDI_Table(1);
    v = Window_View{};
    v.Kind = MDI_KIND_PROJECT;
    // The view is 200 by 100, so both points used below, (50, 50) and (80, 30), lie inside it.
    v.Client_Area[2] = 200, v.Client_Area[3] = 100;
    v.Viewport[2] = 200, v.Viewport[3] = 100;
    Step_Recorder acts;
    // The recorder is a local of this test and the views keep a pointer to it, so it must be unset
    // before the test returns.
    View_Set_Gesture_Acts(&acts);
    // These names must match the wording in the help table letter for letter, capitals included. A
    // row that names another button stops the test.
    const std::map<std::string, std::int32_t> buttons = {{"Left mouse button", MOUSE_KEY_LEFT},
                                                         {"Right mouse button", MOUSE_KEY_RIGHT},
                                                         {"Middle mouse button", MOUSE_KEY_MIDDLE}};
    const std::map<std::string, std::int32_t> keys = {{"left CTRL", MOUSE_KEY_CONTROL},
                                                      {"left SHIFT", MOUSE_KEY_SHIFT}};

    Help_Keys_Build_Table();
    int mouse_rows = 0;
    for (int r = 1; r <= Help_Keys.Count(); ++r) {
        const Help_Key_Row& row = Help_Keys(r);
        // Leaving out the first letter finds both "Mouse wheel" and "Left mouse button". Keyboard
        // rows such as "Left CTRL + R" are skipped, and so is the empty row 5, whose list is 0.
        if (row.List != 1 || row.Key.find("ouse") == std::string::npos) continue;
        SCOPED_TRACE(row.Key);
        ++mouse_rows;
        // Selection and drag state are cleared for each row, so that a mode left by one gesture
        // cannot change what the next one does.
        Select = Select_Module{};
        Mouse_Drag = Mouse_Drag_Module{};
        acts.Log.clear();
        if (row.Key.rfind("Mouse wheel", 0) == 0) {
            View_Mouse_Wheel(1, row.Key.find("forward") != std::string::npos ? 120 : -120, 50, 50);
        } else {
            std::vector<std::string> parts;
            // The key text is cut at each plus sign and the spaces around the pieces are dropped.
            // "Left mouse button + left CTRL" would give "Left mouse button" and "left CTRL"; the
            // first piece is the button, the rest are keys held with it.
            std::stringstream split(row.Key);
            for (std::string part; std::getline(split, part, '+');) {
                while (!part.empty() && part.front() == ' ') part.erase(0, 1);
                while (!part.empty() && part.back() == ' ') part.pop_back();
                parts.push_back(part);
            }
            // The lookup below throws for an unknown name, so this is asserted first.
            ASSERT_TRUE(buttons.count(parts[0])) << parts[0];
            const std::int32_t button = buttons.at(parts[0]);
            std::int32_t held = 0;
            // A row with a button alone skips this loop and keeps held at 0.
            for (std::size_t k = 1; k < parts.size(); ++k) {
                const auto key = keys.find(parts[k]);
                if (key == keys.end()) {
                    // The failure is recorded without stopping, so every unknown key of the row
                    // gets reported.
                    ADD_FAILURE() << "no mouse gesture takes " << parts[k];
                    continue;
                }
                held |= key->second;
            }
            // Down and up must be chosen for the same button, or the release would not end the
            // drag that the press began.
            auto down = button == MOUSE_KEY_LEFT    ? View_LButton_Down
                        : button == MOUSE_KEY_RIGHT ? View_RButton_Down
                                                    : View_MButton_Down;
            auto up = button == MOUSE_KEY_LEFT    ? View_LButton_Up
                      : button == MOUSE_KEY_RIGHT ? View_RButton_Up
                                                  : View_MButton_Up;
            // Press and move carry the button together with the held keys, but the release carries
            // the keys alone, since the button is no longer down by then. The pointer moves 30 to
            // the right and 20 up, so that the gesture is a drag and not just a click.
            down(1, button | held, 50, 50);
            View_Mouse_Move(1, button | held, 80, 30);
            up(1, held, 80, 30);
        }
        ASSERT_FALSE(acts.Log.empty());
        // The first step the gesture took.
        EXPECT_EQ(acts.Log.substr(0, acts.Log.find('|')), row.Description);
    }
    // Without this count the test would also pass if the filter above matched no row at all.
    EXPECT_EQ(mouse_rows, 8);
    // The pointer to the local recorder is dropped before the shared view table, selection and
    // drag state are put back to empty.
    View_Set_Gesture_Acts(nullptr);
    MDI_Resize(MDI.MDI_Table, 0);
    Select = Select_Module{};
    Mouse_Drag = Mouse_Drag_Module{};
}

// The dialog in each language: the same English texts in the same rows and order whatever the
// interface language, nothing cut.
TEST_F(Help_Keys_Test, DialogShowsBothListsInRowOrderInEveryLanguage) {
    struct Case {
        std::int32_t language;
        std::string shot;
    };
    std::vector<Case> cases;
    for (const shots::Language& l : shots::LANGUAGES)
        cases.push_back({l.Index, std::string("shortcut_keys_") + l.Tag});
    // Index 9 stands for a language the program does not know; it must show the same texts as the
    // others.
    cases.push_back({9, "shortcut_keys_unknown"});
    const char *title = "Shortcut & Function Keys", *group = "Shortcut Keys", *keys = "Keys",
               *first_key = "Mouse wheel for forward", *last_shortcut_key = "Left CTRL + X",
               *shift_key = "F2 + left SHIFT", *last_function = "Save as project";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Language_Index = c.language;
        {
            // The inner block destroys the dialog before the table is counted a last time.
            Help_Keys_Dialog d(nullptr);
            d.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
            EXPECT_EQ(d.windowTitle().toStdString(), title);
            EXPECT_EQ(d.Shortcut_Group()->title().toStdString(), group);
            EXPECT_EQ(d.Function_Key_Group()->title().toStdString(), "Function Keys");
            EXPECT_EQ(d.width(), 616);
            EXPECT_EQ(d.height(), 524);
            QTableWidget* s = d.Shortcut_List();
            QTableWidget* f = d.Function_Key_List();
            // The table's blank row 5 is not listed, which leaves 16 of the 17 shortcut rows.
            ASSERT_EQ(s->rowCount(), 16);
            ASSERT_EQ(f->rowCount(), 17);
            for (QTableWidget* t : {s, f}) {
                ASSERT_EQ(t->columnCount(), 2);
                EXPECT_EQ(t->horizontalHeaderItem(0)->text().toStdString(), keys);
                EXPECT_EQ(t->horizontalHeaderItem(1)->text().toStdString(), "Description");
                EXPECT_EQ(t->editTriggers(), QAbstractItemView::NoEditTriggers);
                EXPECT_EQ(t->selectionBehavior(), QAbstractItemView::SelectRows);
                EXPECT_GT(t->columnWidth(0), t->columnWidth(1));
                EXPECT_GT(t->columnWidth(1), 100);
                // Both tables lie inside the dialog and inside their own halves.
                EXPECT_TRUE(d.rect().contains(t->geometry()));
                // No row's text is wider than its cell.
                for (int r = 0; r < t->rowCount(); ++r)
                    for (int k = 0; k < 2; ++k) {
                        const QString text = t->item(r, k)->text();
                        // The 6 added to the text width leaves room for the cell's margins, so a
                        // text that only just fits its column still fails.
                        EXPECT_LE(shots::Text_Width(t->font(), text) + 6, t->columnWidth(k))
                            << text.toStdString();
                    }
            }
            EXPECT_LT(s->geometry().bottom(), f->geometry().top());
            EXPECT_EQ(s->item(0, 0)->text().toStdString(), first_key);
            EXPECT_EQ(s->item(0, 1)->text().toStdString(), "Zoom in");
            // Past the blank row 5, table row r appears at list row r - 2, so row 17 is at 15.
            // Function keys start at row 51, so row 67 is at 16.
            EXPECT_EQ(s->item(15, 0)->text().toStdString(), last_shortcut_key);
            EXPECT_EQ(f->item(0, 0)->text(), "F2");
            EXPECT_EQ(f->item(1, 0)->text().toStdString(), shift_key);
            EXPECT_EQ(f->item(1, 1)->text().toStdString(), "-X view");
            EXPECT_EQ(f->item(16, 1)->text().toStdString(), last_function);
            EXPECT_EQ(shots::Texts_Not_Drawn(d), "");
            shots::Save_Shot(d, QString::fromStdString(c.shot));
            // Esc ends the dialog with 0 and releases the table.
            EXPECT_EQ(Help_Keys.Count(), HELP_KEYS_ROWS);
            QTest::keyClick(&d, Qt::Key_Escape);
            EXPECT_FALSE(d.isVisible());
            // Qt's QDialog uses 0 for a rejected dialog, which is its usual answer to Esc.
            EXPECT_EQ(d.result(), 0);
            EXPECT_EQ(Help_Keys.Count(), 0);
        }
        // Destroying a dialog that has already released the table must leave it empty, ready for
        // the next language to fill.
        EXPECT_EQ(Help_Keys.Count(), 0);
    }
}

} // namespace

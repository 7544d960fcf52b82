// The post-processing pane's variable tree as a user meets it: for the 3-D results in English and
// Japanese the group headings in order, the default groups open and every inner heading closed,
// the row of the shown variable current without changing it, every row's key leading to its
// item; each node of the four trees in the five languages showing its code's picture of the tree's
// strip and its text in the language; and a choice by code opening the closed group and showing the
// variable.
#include "ui/post_view/post_pane.h"

#include "tests/post/post_update_fixture.h"
#include "tests/qt_test_app.h"
#include "tests/shots.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"
#include "post/post_variable_tree.h"
#include "ui/post_view/post_tree_pictures.h"

#include <QCoreApplication>
#include <QImage>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Words a translated tree keeps: the name in "von Mises" and the tool tips' own "Off".
const QStringList POST_PANE_TREE_KEPT = {QStringLiteral("Mises"), QStringLiteral("Off")};

class Post_Pane_Tree : public Post_Update_Fixture {
protected:
    void SetUp() override {
        Test_Application();
        Post_Update_Fixture::SetUp();
    }
    static std::vector<std::string> Headings(const QTreeWidget& tree) {
        std::vector<std::string> texts;
        for (int k = 0; k < tree.topLevelItemCount(); ++k)
            texts.push_back(tree.topLevelItem(k)->text(0).toStdString());
        return texts;
    }
    static std::vector<bool> Headings_Open(const QTreeWidget& tree) {
        std::vector<bool> open;
        for (int k = 0; k < tree.topLevelItemCount(); ++k) open.push_back(tree.topLevelItem(k)->isExpanded());
        return open;
    }
};

TEST_F(Post_Pane_Tree, TheThreeDimensionalTreesOpenTheirDefaultGroupsAndStartOnTheShownVariable) {
    const struct {
        std::int32_t Kind, Language;
        const char* Shot;
        std::vector<std::string> Headings;
        std::vector<bool> Open;
        const char* Shown;                    // the row of the shown variable, effective stress
        const char* First_Under_Die_Boundary; // the inner heading before the variables built ahead of it
    } cases[] = {
        {3,
         LANGUAGE_ENGLISH,
         "post_tree_3d_forming_en",
         {"Clear state variables", "Strain / Strain rate", "Stress / Pressure", "Porous", "Temperature",
          "Microstructure", "Deformation", "Die / Boundary", "Load vs. stroke", "Torque / Power / Energy",
          "FEA Information"},
         {false, true, true, false, false, false, true, true, true, false, false},
         "Effective stress",
         "Force / Stress"},
        {3,
         LANGUAGE_JAPANESE,
         "post_tree_3d_forming_ja",
         {"現在のステップ内容をクリア", "ひずみ / ひずみ速度", "応力 / 圧力", "Porous", "温度", "微細構造",
          "変形", "金型 / 境界", "荷重 vs. ストローク", "トルク / パワー / エネルギー", "FEA 情報"},
         {false, true, true, false, false, false, true, true, true, false, false},
         "相当応力",
         "力 / 応力"},
        {Model_Word(-3, 0),
         LANGUAGE_ENGLISH,
         "post_tree_3d_die_en",
         {"Clear state variables", "Strain / Strain rate", "Stress / Pressure", "Deformation",
          "Force / Stress", "FEA Information"},
         {false, true, true, true, true, false},
         "Effective stress",
         nullptr},
        {Model_Word(-3, 0),
         LANGUAGE_JAPANESE,
         "post_tree_3d_die_ja",
         {"現在のステップ内容をクリア", "ひずみ / ひずみ速度", "応力 / 圧力", "変形", "力 / 応力",
          "FEA 情報"},
         {false, true, true, true, true, false},
         "相当応力",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shot);
        Language_Index = c.Language;
        PST.Kind = c.Kind;
        PST.Variable = 61;
        PST.Variable_Previous = 73;
        updates.clear();
        Post_Pane pane(Post_Pane_Acts{});
        pane.resize(320, 900);
        pane.show();
        QCoreApplication::processEvents();
        const QTreeWidget& tree = *pane.Tree();

        EXPECT_EQ(Headings(tree), c.Headings);
        EXPECT_EQ(Headings_Open(tree), c.Open);
        if (c.First_Under_Die_Boundary) {
            EXPECT_EQ(tree.topLevelItem(7)->child(0)->text(0).toStdString(), c.First_Under_Die_Boundary);
        }
        // Every row once, reached through its key, under its parent, labelled in the language; the
        // inner headings closed.
        int items = 0;
        for (QTreeWidgetItemIterator it(pane.Tree()); *it; ++it) ++items;
        EXPECT_EQ(items, PST.Tree.nItem);
        for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row) {
            SCOPED_TRACE(row);
            const QTreeWidgetItem* item = pane.Tree_Node(PST.Tree.Node(row));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), row - 1);
            EXPECT_EQ(item->text(0).toStdString(), PST.Tree.Name(row).View());
            const QTreeWidgetItem* parent = item->parent();
            EXPECT_EQ(parent ? parent->data(0, Qt::UserRole).toInt() + 1 : 0, PST.Tree.Parent(row));
            if (PST.Tree.Code(row) == 2) {
                EXPECT_FALSE(item->isExpanded());
            }
        }
        // The shown "Effective stress" is current, its group open, and the shown variable is as it was.
        ASSERT_NE(tree.currentItem(), nullptr);
        EXPECT_EQ(tree.currentItem()->text(0).toStdString(), c.Shown);
        EXPECT_EQ(tree.currentItem()->data(0, Qt::UserRole).toInt(), Pst_Variable_Tree_Row_Of_Code(61) - 1);
        EXPECT_TRUE(tree.currentItem()->isSelected());
        EXPECT_EQ(PST.Variable, 61);
        EXPECT_EQ(PST.Variable_Previous, 73);
        EXPECT_EQ(updates, "");
        EXPECT_EQ(PST.Tree.Busy, 0);
        shots::Expect_Drawn_Translated(pane, c.Shot, POST_PANE_TREE_KEPT);
    }
}

// Every node of the four trees, opened whole in each of the five languages, shows picture number
// Code of the strip, selected or not, and its text in the pane's language, drawn whole; the pictures
// tell the kinds of rows apart: a heading, an inner heading, "None", a field variable and a curve
// never share one.
TEST_F(Post_Pane_Tree, EveryNodeShowsThePictureOfItsCodeFromTheStrip) {
    const QImage& strip = Bitmap_PST_Tree();
    ASSERT_EQ(strip.width(), 128 * 16);
    ASSERT_EQ(strip.height(), 16);
    const auto cell = [&strip](int code) {
        return strip.copy(16 * code, 0, 16, 16).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto shown = [](const QIcon& icon, QIcon::Mode mode) {
        return icon.pixmap(QSize(16, 16), 1.0, mode)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const auto painted = [](const QImage& picture) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += qAlpha(picture.pixel(x, y)) > 128;
        return n;
    };
    struct Case {
        std::int32_t Kind, Language;
        std::string Shot;
    };
    std::vector<Case> cases;
    const struct {
        std::int32_t Kind;
        const char* Name;
    } trees[] = {
        {2, "2d_forming"}, {Model_Word(-2, 0), "2d_die"}, {3, "3d_forming"}, {Model_Word(-3, 0), "3d_die"}};
    for (const auto& t : trees)
        for (const shots::Language& l : shots::LANGUAGES)
            cases.push_back({t.Kind, l.Index, std::string("post_tree_pictures_") + t.Name + "_" + l.Tag});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shot);
        Language_Index = c.Language;
        PST.Kind = c.Kind;
        Post_Pane pane(Post_Pane_Acts{});
        pane.resize(320, 1400); // room for the longest tree opened whole
        pane.show();
        QCoreApplication::processEvents();
        pane.Tree_Expand_All();
        QCoreApplication::processEvents();
        std::set<std::int32_t> codes;
        for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row) {
            const std::int32_t code = PST.Tree.Code(row);
            SCOPED_TRACE(code);
            const QTreeWidgetItem* item = pane.Tree_Node(PST.Tree.Node(row));
            ASSERT_NE(item, nullptr);
            const QIcon icon = item->icon(0);
            ASSERT_FALSE(icon.isNull());
            EXPECT_EQ(shown(icon, QIcon::Normal), cell(code));
            EXPECT_EQ(shown(icon, QIcon::Selected), cell(code));
            EXPECT_GT(painted(cell(code)), 30);
            codes.insert(code);
        }
        // One picture for each kind of row the tree has.
        const std::int32_t kinds[] = {0, 2, 5, 40, 115};
        for (std::int32_t a : kinds)
            for (std::int32_t b : kinds)
                if (a < b && codes.count(a) && codes.count(b)) {
                    EXPECT_NE(cell(a), cell(b)) << a << " " << b;
                }
        shots::Expect_Drawn_Translated(pane, c.Shot, POST_PANE_TREE_KEPT);
    }
}

TEST_F(Post_Pane_Tree, AChoiceByCodeOpensItsGroupAndShowsTheVariableARebuildLeavesIt) {
    PST.Kind = 3;
    PST.Variable = 62;
    Post_Pane pane(Post_Pane_Acts{});
    pane.resize(320, 700);
    pane.show();
    QCoreApplication::processEvents();
    QTreeWidget& tree = *pane.Tree();
    QTreeWidgetItem* fea = tree.topLevelItem(10);
    ASSERT_EQ(fea->text(0).toStdString(), "FEA Information");
    ASSERT_FALSE(fea->isExpanded());

    // "Volume change" sits in the closed analysis group: it opens, and the curve joins the field.
    pane.Select_Code(121);
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0).toStdString(), "Volume change");
    EXPECT_TRUE(fea->isExpanded());
    EXPECT_EQ(PST.Variable, Model_Word(62, 121));
    EXPECT_EQ(updates, "R");
    // The current item again, and a code no row has: nothing.
    pane.Select_Code(121);
    pane.Select_Code(11);
    EXPECT_EQ(PST.Variable, Model_Word(62, 121));
    EXPECT_EQ(updates, "R");
    // A field variable clears the curve.
    pane.Select_Code(60);
    EXPECT_EQ(tree.currentItem()->text(0).toStdString(), "Hydrostatic pressure");
    EXPECT_EQ(PST.Variable, 60);
    EXPECT_EQ(updates, "RR");

    // A rebuild for the die analysis starts on the shown pressure and leaves the variable; it has no
    // die velocity to choose.
    PST.Kind = Model_Word(-3, 0);
    pane.Rebuild_Tree();
    EXPECT_EQ(tree.topLevelItemCount(), 6);
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0).toStdString(), "Hydrostatic pressure");
    EXPECT_EQ(PST.Variable, 60);
    pane.Select_Code(107);
    EXPECT_EQ(tree.currentItem()->text(0).toStdString(), "Hydrostatic pressure");
    EXPECT_EQ(PST.Variable, 60);
    EXPECT_EQ(updates, "RR");
    // Keys of rows the last rebuild did not make lead nowhere.
    EXPECT_EQ(pane.Tree_Node(0), nullptr);
    EXPECT_EQ(pane.Tree_Node(48), nullptr);
}

} // namespace

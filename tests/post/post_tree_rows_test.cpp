// The result-variable trees of the 2-D results as rows: the golden tables of the forming and of the
// die analysis tree (texts, codes, parents and the constant columns), the headings in every language,
// the order the tree control takes the rows in, a rebuild into a longer tree's arrays, and what
// choosing a row of the forming tree does to the shown variable.
#include "post/post_tree_rows.h"
#include "post/post_variable_tree.h"

#include "post_update_fixture.h"

#include "mesh/model_record.h"
#include "model/records/post_record.h"
#include "model/shell/shell_settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

struct Tree_Golden_Row {
    const char* Text;
    std::int32_t Code, Parent;
};

// Rows 16 to 30 of both 2-D trees: the stress group they share.
const std::vector<Tree_Golden_Row> TREE_GOLDEN_STRESS = {
    {"Stress / Pressure", 0, 0}, // 16
    {"Principal stress", 2, 16},
    {"max direction", 68, 17},
    {"Inter direction", 69, 17},
    {"min direction", 70, 17},
    {"Mean stress", 71, 17},
    {"Shear stress: max", 72, 17},
    {"von Mises stress", 73, 17},
    {"Stress", 2, 16},
    {"XX", 62, 24},
    {"YY", 63, 24},
    {"ZZ", 64, 24},
    {"XY", 65, 24},
    {"Effective stress", 61, 16},
    {"Hydrostatic pressure", 60, 16},
};

// The 2-D forming tree, 71 rows.
const std::vector<Tree_Golden_Row> TREE_GOLDEN_FORMING_HEAD = {
    {"Clear state variables", 0, 0}, // 1
    {"None", 5, 1},
    {"Strain / Strain rate", 0, 0}, // 3
    {"Principal strain rate", 2, 3},
    {"max direction", 48, 4},
    {"Inter direction", 49, 4},
    {"min direction", 50, 4},
    {"Mean strain rate", 51, 4},
    {"Strain rate", 2, 3},
    {"XX", 42, 9},
    {"YY", 43, 9},
    {"ZZ", 44, 9},
    {"XY", 45, 9},
    {"Effective strain rate", 41, 3},
    {"Effective strain", 40, 3},
};

const std::vector<Tree_Golden_Row> TREE_GOLDEN_FORMING_TAIL = {
    {"Porous", 0, 0}, // 31
    {"Relative density", 75, 31},
    {"Volumetric strain rate", 76, 31},
    {"Volumetric strain", 77, 31},
    {"Crack possibility", 78, 31},
    {"Temperature", 0, 0}, // 36
    {"Workpiece", 80, 36},
    {"Die", 81, 36},
    {"Workpiece / Die", 82, 36},
    {"Microstructure", 0, 0}, // 40
    {"Damage", 101, 40},
    {"Microstructure", 102, 40},
    {"Hardness", 103, 40},
    {"Deformation", 0, 0}, // 44
    {"Flow line", 10, 44},
    {"Nodal velocity", 12, 44},
    {"Elastic/plastic region", 14, 44},
    {"Customize...", 19, 44},
    {"Die / Boundary", 0, 0}, // 49
    {"Under fill", 90, 49},
    {"Die contact", 91, 49},
    {"Die wear", 93, 49},
    {"Force / Stress", 2, 49},
    {"Nodal force", 94, 53},
    {"Interfacial stress", 95, 53},
    {"Load vs. stroke", 0, 0}, // 56
    {"XX", 115, 56},
    {"YY", 116, 56},
    {"Torque / Power / Energy", 0, 0}, // 59
    {"Torque", 118, 59},
    {"Power", 119, 59},
    {"Energy", 120, 59},
    {"FEA Information", 0, 0}, // 63
    {"BCs", 2, 63},
    {"Die", 106, 64},
    {"Die Velocity", 107, 64},
    {"Fixed DOF 1", 109, 64},
    {"Fixed DOF 2", 110, 64},
    {"Volume change", 121, 63},
    {"Node / Element", 122, 63},
    {"Time step", 123, 63},
};

// The 2-D die analysis tree, 41 rows.
const std::vector<Tree_Golden_Row> TREE_GOLDEN_DIE_HEAD = {
    {"Clear state variables", 0, 0}, // 1
    {"None", 5, 1},
    {"Strain", 0, 0}, // 3
    {"Principal strain", 2, 3},
    {"max direction", 28, 4},
    {"Inter direction", 29, 4},
    {"min direction", 30, 4},
    {"Mean strain", 31, 4},
    {"von Mises strain", 33, 4},
    {"Strain", 2, 3},
    {"XX", 22, 10},
    {"YY", 23, 10},
    {"ZZ", 24, 10},
    {"XY", 25, 10},
    {"Effective strain", 21, 3},
};

const std::vector<Tree_Golden_Row> TREE_GOLDEN_DIE_TAIL = {
    {"Deformation", 0, 0}, // 31
    {"Nodal displacement", 12, 31},
    {"Force / Stress", 0, 0}, // 33
    {"Nodal force", 94, 33},
    {"Interfacial stress", 95, 33},
    {"FEA Information", 0, 0}, // 36
    {"BCs", 2, 36},
    {"Die", 106, 37},
    {"Fixed DOF 1", 109, 37},
    {"Fixed DOF 2", 110, 37},
    {"Node / Element", 122, 36},
};

std::vector<Tree_Golden_Row> Tree_Golden_Join(const std::vector<Tree_Golden_Row>& head,
                                              const std::vector<Tree_Golden_Row>& tail) {
    std::vector<Tree_Golden_Row> rows = head;
    rows.insert(rows.end(), TREE_GOLDEN_STRESS.begin(), TREE_GOLDEN_STRESS.end());
    rows.insert(rows.end(), tail.begin(), tail.end());
    return rows;
}
const std::vector<Tree_Golden_Row> TREE_GOLDEN_FORMING =
    Tree_Golden_Join(TREE_GOLDEN_FORMING_HEAD, TREE_GOLDEN_FORMING_TAIL);
const std::vector<Tree_Golden_Row> TREE_GOLDEN_DIE =
    Tree_Golden_Join(TREE_GOLDEN_DIE_HEAD, TREE_GOLDEN_DIE_TAIL);

class Post_Tree_Rows : public Post_Update_Fixture {
protected:
    static void Fill(std::int32_t kind) {
        PST.Kind = kind;
        Pst_Fill_Variable_Tree();
    }
    // Checks rows 1 to nItem against a golden table, the constant columns and the name fields.
    static void Expect_Rows(const std::vector<Tree_Golden_Row>& golden) {
        const PST_Tree_Items& t = PST.Tree;
        ASSERT_EQ(t.nItem, static_cast<std::int32_t>(golden.size()));
        for (std::int32_t row = 1; row <= t.nItem; ++row) {
            SCOPED_TRACE(row);
            const Tree_Golden_Row& g = golden[static_cast<std::size_t>(row - 1)];
            EXPECT_EQ(t.Name(row).View(), g.Text);
            EXPECT_EQ(t.Code(row), g.Code);
            EXPECT_EQ(t.Parent(row), g.Parent);
            EXPECT_EQ(t.ID(row), row - 1);
            EXPECT_EQ(t.Aux2(row), 1);
            EXPECT_EQ(t.Aux3(row), 0);
            // The text, one zero byte, blanks to the end of the field.
            const std::size_t n = std::strlen(g.Text);
            EXPECT_EQ(t.Name(row).C[n], '\0');
            EXPECT_EQ(std::string(t.Name(row).C + n + 1, PST_TREE_NAME_LENGTH - n - 1),
                      std::string(PST_TREE_NAME_LENGTH - n - 1, ' '));
        }
    }
    // The structure every tree keeps: groups consecutive, each opened by its heading; a parent is an
    // earlier heading (code 0 or 2) of the same group; a code other than 0 and 2 names one row.
    static void Expect_Well_Formed() {
        const PST_Tree_Items& t = PST.Tree;
        std::int32_t heading = 0;
        std::map<std::int32_t, int> seen;
        for (std::int32_t row = 1; row <= t.nItem; ++row) {
            SCOPED_TRACE(row);
            if (t.Parent(row) == 0) {
                EXPECT_EQ(t.Code(row), 0);
                heading = row;
                continue;
            }
            EXPECT_NE(t.Code(row), 0);
            EXPECT_GE(t.Parent(row), heading);
            EXPECT_LT(t.Parent(row), row);
            const std::int32_t parent_code = t.Code(t.Parent(row));
            EXPECT_TRUE(parent_code == 0 || parent_code == 2) << parent_code;
            if (t.Code(row) != 2) {
                EXPECT_EQ(++seen[t.Code(row)], 1) << "code " << t.Code(row);
            }
        }
    }
    static std::int32_t Row_Of(std::int32_t code) {
        for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
            if (PST.Tree.Code(row) == code) return row;
        return 0;
    }
};

TEST_F(Post_Tree_Rows, TheTwoDimensionalTreesAreTheirGoldenTables) {
    Fill(Model_Word(2, 1));
    Expect_Rows(TREE_GOLDEN_FORMING);
    Expect_Well_Formed();
    Fill(Model_Word(-2, 0));
    Expect_Rows(TREE_GOLDEN_DIE);
    Expect_Well_Formed();
    EXPECT_EQ(Row_Of(40), 0); // no effective-strain row to start on

    // The symmetry kind in the high half does not change the tree.
    Fill(Model_Word(2, 2));
    Expect_Rows(TREE_GOLDEN_FORMING);
    // The three-dimensional kinds keep their deformation and clearing groups.
    for (std::int32_t kind : {3, 0, 7, Model_Word(-3, 0)}) {
        SCOPED_TRACE(kind);
        Fill(kind);
        Expect_Rows({{"Deformation", 0, 0},
                     {"Flow line", 10, 1},
                     {"Nodal velocity", 12, 1},
                     {"Folding", 13, 1},
                     {"Elastic/plastic region", 14, 1},
                     {"Customize...", 19, 1},
                     {"Clear state variables", 0, 0},
                     {"None", 5, 7}});
    }
}

TEST_F(Post_Tree_Rows, ARebuildWritesTheShorterTreeAndLeavesTheRowsBeyondIt) {
    Fill(Model_Word(2, 1));
    ASSERT_EQ(PST.Tree.nItem, 71);
    const std::int32_t capacity = PST.Tree.Code.Count();
    const char* names = PST.Tree.Name(1).C;
    Fill(Model_Word(-2, 0));
    Expect_Rows(TREE_GOLDEN_DIE);
    // Nothing allocated: the arrays and the forming tree's rows 42 to 71 stay.
    EXPECT_EQ(PST.Tree.Code.Count(), capacity);
    EXPECT_EQ(PST.Tree.Name(1).C, names);
    EXPECT_EQ(PST.Tree.Name(71).View(), "Time step");
    EXPECT_EQ(PST.Tree.Code(71), 123);
    // Readers stop at nItem.
    EXPECT_EQ(Pst_Variable_Tree_Code(41), -1);
    EXPECT_EQ(Pst_Variable_Tree_Label(70), "");
    EXPECT_EQ(Pst_Variable_Tree_Order().size(), 41u);
    // And back: the same forming rows again.
    Fill(Model_Word(2, 1));
    Expect_Rows(TREE_GOLDEN_FORMING);
}

TEST_F(Post_Tree_Rows, TheHeadingsSpeakEveryLanguageAndTheDefaultViewOpensTheSameGroups) {
    struct Case {
        std::int32_t Language;
        std::int32_t Row;
        const char* Text;
    } forming[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, 1, "清除状态变量"},
        {LANGUAGE_CHINESE_TRADITIONAL, 1, "清除狀態變量"},
        {LANGUAGE_JAPANESE, 1, "現在のステップ内容をクリア"},
        {LANGUAGE_KOREAN, 1, "등고선 지우기"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 2, "无"},
        {LANGUAGE_KOREAN, 2, "없음"},
        {LANGUAGE_JAPANESE, 3, "ひずみ / ひずみ速度"},
        {LANGUAGE_KOREAN, 4, "주변형률속도"},
        {LANGUAGE_JAPANESE, 9, "ひずみ速度コンポーネント"},
        {LANGUAGE_CHINESE_TRADITIONAL, 16, "應力 / 壓力"},
        {LANGUAGE_KOREAN, 17, "주응력"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 24, "应力分量"},
        // The porous group is Korean in Korean and English in the other languages.
        {LANGUAGE_KOREAN, 31, "다공질"},
        {LANGUAGE_JAPANESE, 31, "Porous"},
        {LANGUAGE_JAPANESE, 32, "Relative density"},
        {LANGUAGE_CHINESE_TRADITIONAL, 36, "溫度"},
        {LANGUAGE_JAPANESE, 40, "微細構造"},
        {LANGUAGE_KOREAN, 44, "변형"},
        {LANGUAGE_JAPANESE, 48, "ユーザ定義..."},
        {LANGUAGE_KOREAN, 48, "사용자 정의..."},
        {LANGUAGE_CHINESE_SIMPLIFIED, 49, "模具 / 边界"},
        {LANGUAGE_KOREAN, 53, "힘 / 응력"},
        {LANGUAGE_JAPANESE, 56, "荷重 vs. ストローク"},
        {LANGUAGE_KOREAN, 59, "토크 / 파워 / 에너지"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 63, "有限元分析信息"},
        {LANGUAGE_JAPANESE, 63, "FEA 情報"},
        {LANGUAGE_CHINESE_TRADITIONAL, 64, "邊界條件"},
        // Result rows read the same in every language.
        {LANGUAGE_KOREAN, 15, "Effective strain"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 57, "XX"},
    };
    for (const Case& c : forming) {
        SCOPED_TRACE(std::to_string(c.Language) + " row " + std::to_string(c.Row));
        Language_Index = c.Language;
        Fill(Model_Word(2, 1));
        EXPECT_EQ(PST.Tree.Name(c.Row).View(), c.Text);
        // The codes and parents do not depend on the language.
        EXPECT_EQ(PST.Tree.Code(c.Row), TREE_GOLDEN_FORMING[static_cast<std::size_t>(c.Row - 1)].Code);
        EXPECT_EQ(PST.Tree.Parent(c.Row), TREE_GOLDEN_FORMING[static_cast<std::size_t>(c.Row - 1)].Parent);
        // The row is relabelled from its table entry after a change of language.
        Language_Index = LANGUAGE_ENGLISH;
        EXPECT_EQ(Pst_Variable_Tree_Label(c.Row - 1),
                  TREE_GOLDEN_FORMING[static_cast<std::size_t>(c.Row - 1)].Text);
    }
    const Case die[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, 3, "应变"},
        {LANGUAGE_CHINESE_SIMPLIFIED, 10, "应变分量"},
        {LANGUAGE_JAPANESE, 3, "ひずみ"},
        {LANGUAGE_JAPANESE, 10, "成分別ひずみ"},
        {LANGUAGE_KOREAN, 3, "변형률"},
        {LANGUAGE_KOREAN, 10, "변형률"},
        {LANGUAGE_CHINESE_TRADITIONAL, 4, "主應變"},
        {LANGUAGE_KOREAN, 31, "변형"},
        {LANGUAGE_JAPANESE, 33, "力 / 応力"},
        {LANGUAGE_KOREAN, 36, "FEA 정보"},
        {LANGUAGE_JAPANESE, 37, "境界条件"},
    };
    for (const Case& c : die) {
        SCOPED_TRACE(std::to_string(c.Language) + " die row " + std::to_string(c.Row));
        Language_Index = c.Language;
        Fill(Model_Word(-2, 0));
        EXPECT_EQ(PST.Tree.Name(c.Row).View(), c.Text);
    }

    // The headings the default view opens, in every language.
    for (std::int32_t language : {LANGUAGE_ENGLISH, LANGUAGE_CHINESE_SIMPLIFIED, LANGUAGE_CHINESE_TRADITIONAL,
                                  LANGUAGE_JAPANESE, LANGUAGE_KOREAN}) {
        SCOPED_TRACE(language);
        Language_Index = language;
        struct Tree {
            std::int32_t Kind;
            std::vector<std::int32_t> Open;
        } trees[] = {{Model_Word(2, 1), {3, 16, 44, 49, 56}}, {Model_Word(-2, 0), {3, 16, 31, 33}}};
        for (const Tree& tree : trees) {
            Fill(tree.Kind);
            std::vector<std::int32_t> open;
            for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
                if (Pst_Variable_Tree_Default_Open(row - 1)) open.push_back(row);
            EXPECT_EQ(open, tree.Open);
        }
    }
}

TEST_F(Post_Tree_Rows, UnderOneParentTheInnerHeadingsComeBeforeTheVariables) {
    Fill(Model_Word(2, 1));
    const std::vector<std::int32_t> order = Pst_Variable_Tree_Order();
    ASSERT_EQ(order.size(), 71u);
    // Each parent's children in the order the control receives them.
    std::map<std::int32_t, std::vector<std::int32_t>> children;
    for (std::int32_t row : order) children[PST.Tree.Parent(row)].push_back(row);
    EXPECT_EQ(children[0], (std::vector<std::int32_t>{1, 3, 16, 31, 36, 40, 44, 49, 56, 59, 63}));
    EXPECT_EQ(children[3], (std::vector<std::int32_t>{4, 9, 14, 15}));
    EXPECT_EQ(children[49], (std::vector<std::int32_t>{53, 50, 51, 52}));
    EXPECT_EQ(children[53], (std::vector<std::int32_t>{54, 55}));
    EXPECT_EQ(children[63], (std::vector<std::int32_t>{64, 69, 70, 71}));
    // A parent is always placed before its children.
    std::vector<bool> placed(72, false);
    placed[0] = true;
    for (std::int32_t row : order) {
        EXPECT_TRUE(placed[static_cast<std::size_t>(PST.Tree.Parent(row))]) << row;
        placed[static_cast<std::size_t>(row)] = true;
    }
    // The die analysis tree already has its headings first under every parent: the control shows
    // its rows in the table's order.
    Fill(Model_Word(-2, 0));
    std::map<std::int32_t, std::vector<std::int32_t>> die_children, table_children;
    for (std::int32_t row : Pst_Variable_Tree_Order()) die_children[PST.Tree.Parent(row)].push_back(row);
    for (std::int32_t row = 1; row <= PST.Tree.nItem; ++row)
        table_children[PST.Tree.Parent(row)].push_back(row);
    EXPECT_EQ(die_children, table_children);
}

TEST_F(Post_Tree_Rows, ChoosingRowsOfTheFormingTreeSetsTheShownVariableByTheirCodes) {
    Fill(Model_Word(2, 1));
    // Rows chosen in turn: the shown word afterwards and whether the display was refreshed.
    struct Case {
        const char* What;
        std::int32_t Row;
        std::int32_t Word;
        bool Refresh;
    } cases[] = {
        {"Effective strain", 15, 40, true},
        {"Torque keeps the field", 60, Model_Word(40, 118), true},
        {"Time step replaces the curve", 71, Model_Word(40, 123), true},
        {"the Microstructure heading", 40, Model_Word(40, 123), false},
        {"the BCs heading", 64, Model_Word(40, 123), false},
        {"Microstructure clears the curve", 42, 102, true},
        {"Fixed DOF 2", 68, 110, true},
        {"Load XX", 57, Model_Word(110, 115), true},
        {"None", 2, 5, true},
        {"Hydrostatic pressure", 30, 60, true},
    };
    std::int32_t before = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        updates.clear();
        const std::int32_t previous = PST.Variable;
        Pst_Variable_Tree_Selected(before, c.Row - 1);
        EXPECT_EQ(PST.Variable, c.Word);
        EXPECT_EQ(updates, c.Refresh ? "R" : "");
        if (c.Refresh) {
            EXPECT_EQ(PST.Variable_Previous, previous);
        }
        before = c.Row - 1;
    }
}

} // namespace

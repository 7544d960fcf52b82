// The library browsers' copy-to popups as Qt menus: items and greying in two languages, a choice
// applying the browser's record to the project, a dismissal doing nothing.
#include "ui/libraries/library_copy_to_popup.h"

#include "tests/qt_test_app.h"
#include "tests/ui/popup_test_helpers.h"

#include "model/module_init.h"
#include "model/records/library_browser.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/shell_settings.h"
#include "model/tree/process_tree.h"
#include "model/tree/stage_items.h"
#include "model/workspace/library_copy_to.h"
#include "tests/model/tree_commands_fixture.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds each popup straight from its library record in LIB, without a browser or a file. The
// popups read LIB and Language_Index, and a choice changes the project tree in PRJ, so these
// globals are reset before and after each test.
struct Library_Copy_To_Popup_Test : ::testing::Test {
    void SetUp() override {
        Test_Application();
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
        LIB_Init(LIB);
        Language_Index = LANGUAGE_ENGLISH;
        PRJ.Info.Type = 3;
        tree_commands_fixture::Add_Process_Tree(2);
    }
    void TearDown() override {
        Language_Index = LANGUAGE_ENGLISH;
        LIB_Init(LIB);
        Init_Module_PRJ(0);
        Init_Module_WSP(0);
        Init_Module_PRE(0);
    }
    // Stands in for a pick in the friction browser. FromLibrary = 1 is what turns the popup's
    // items on; the other fields give the copy a name and values to carry.
    static void Pick_Friction() {
        LIB.Friction.Name.Set("Lib-Coulomb");
        LIB.Friction.FromLibrary = 1;
        LIB.Friction.FrictionModel = 1;
        LIB.Friction.Coulomb = 0.1;
    }
    // The kinds of all tree items in order, counted from 1. Two equal snapshots mean that no item
    // was added or removed between them.
    static std::vector<std::int32_t> Kinds() {
        std::vector<std::int32_t> out;
        for (int i = 1; i <= PRJ.Tree_Item.nItem; ++i) out.push_back(PRJ.Tree_Item.Kind(i));
        return out;
    }
};

TEST_F(Library_Copy_To_Popup_Test, ItemsAndGreyingInEveryLanguage) {
    // Texts and enabled states are listed for positions 0, 2, 3 and 4; position 1 is the
    // separator.
    struct Case {
        std::int32_t language;
        bool picked;
        std::vector<std::string> texts; // positions 0, 2, 3, 4
        std::vector<bool> enabled;
    };
    // A single & marks the shortcut letter and && draws a real ampersand, so the second item reads
    // "To Upper & Lower Dies".
    const std::vector<std::string> english = {"To &Workpieces", "To Upper && Lower &Dies", "To &Upper Dies",
                                              "To &Lower Dies"};
    const std::vector<std::string> korean = {"소재에 복사(&W)", "전체금형에 복사(&D)", "상부금형에 복사(&U)",
                                             "하부금형에 복사(&L)"};
    const std::vector<std::string> chinese = {"施加到工件(&W)", "施加到上/下模(&D)", "施加到上模(&U)",
                                              "施加到下模(&L)"};
    const std::vector<std::string> japanese = {"素材に適用(&W)", "金型（すべて）に適用(&D)", "上型に適用(&U)",
                                               "下型に適用(&L)"};
    // Even with a record picked the first item stays grey, as neither die types nor friction go to
    // workpieces here. With nothing picked all four are grey. Both Chinese settings expect the
    // same texts.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, true, english, {false, true, true, true}},
        {LANGUAGE_ENGLISH, false, english, {false, false, false, false}},
        {LANGUAGE_CHINESE_SIMPLIFIED, true, chinese, {false, true, true, true}},
        {LANGUAGE_CHINESE_TRADITIONAL, false, chinese, {false, false, false, false}},
        {LANGUAGE_JAPANESE, true, japanese, {false, true, true, true}},
        {LANGUAGE_KOREAN, true, korean, {false, true, true, true}},
        {LANGUAGE_KOREAN, false, korean, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        // Takes back the pick of the case before, which would otherwise leave the items enabled in
        // a case that expects them grey.
        LIB_Init(LIB);
        if (c.picked) {
            // The loop below checks the die-type and the friction popup against one expectation,
            // so both records must count as picked.
            LIB.TypeDIES.FromLibrary = 1;
            Pick_Friction();
        }
        // The braced list owns both menus and lives until the loop ends, so the actions read
        // inside stay valid.
        for (const auto& menu :
             {Library_TypeDIES_Copy_To_Popup_Build(), Library_Friction_Copy_To_Popup_Build()}) {
            const QList<QAction*> a = menu->actions();
            ASSERT_EQ(a.size(), 5);
            EXPECT_TRUE(a[1]->isSeparator());
            std::vector<std::string> texts;
            std::vector<bool> enabled;
            std::vector<int> commands;
            for (int i : {0, 2, 3, 4}) {
                texts.push_back(a[i]->text().toStdString());
                enabled.push_back(a[i]->isEnabled());
                commands.push_back(a[i]->data().toInt());
            }
            EXPECT_EQ(texts, c.texts);
            EXPECT_EQ(enabled, c.enabled) << c.language << " picked " << c.picked;
            // Each command is the item's position plus one: positions 0, 2, 3 and 4 give 1, 3, 4
            // and 5, and 2 falls to the separator.
            EXPECT_EQ(commands, (std::vector<int>{1, 3, 4, 5}));
        }
    }
    // A language the program has no texts for: an empty popup that returns nothing.
    Language_Index = 1;
    EXPECT_TRUE(Library_TypeDIES_Copy_To_Popup_Build()->actions().isEmpty());
    // No choice has been queued, so this call has to return by itself without waiting for a menu;
    // 0 is also what a dismissal returns.
    EXPECT_EQ(Library_Friction_Copy_To_Popup(nullptr, QPoint(60, 60)), 0);
}

TEST_F(Library_Copy_To_Popup_Test, AChoiceAppliesTheRecordADismissalNothing) {
    Pick_Friction();
    const std::vector<std::int32_t> before = Kinds();
    // -1 dismisses the popup. It is queued first because the popup call blocks until the menu
    // closes.
    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Library_Friction_Copy_To_Popup(nullptr, QPoint(60, 60)), 0);
    EXPECT_EQ(Kinds(), before);
    EXPECT_EQ(WSP.WSP_List.Name.Count(), 0); // nothing staged either

    Choose_Popup_Action_Later(4); // "To &Lower Dies"
    EXPECT_EQ(Library_Friction_Copy_To_Popup(nullptr, QPoint(60, 60)), LIB_COPY_TO_LOWER_DIES);
    // One choice adds two friction records to the project, one for each of the two items found
    // below.
    EXPECT_EQ(PRJ.nFriction, 2);
    // Collects the kind of the parent of each friction item. Parent_ID counts from 0 and Kind from
    // 1, hence the + 1. Both parents must be of kind 14, which shows that the copies went to the
    // lower dies alone.
    std::vector<std::int32_t> parents;
    for (int i = 1; i <= PRJ.Tree_Item.nItem; ++i)
        if (PRJ.Tree_Item.Kind(i) == 70)
            parents.push_back(PRJ.Tree_Item.Kind(PRJ.Tree_Item.Parent_ID(i) + 1));
    EXPECT_EQ(parents, (std::vector<std::int32_t>{14, 14}));
    // The copy goes to the project only; the workspace's list and its friction records stay empty.
    EXPECT_EQ(WSP.WSP_List.nList, 0);
    EXPECT_EQ(WSP.nFriction, 0);
}

TEST_F(Library_Copy_To_Popup_Test, HeatPopupsGreyWhatTheirKindDoesNotTake) {
    // The two heat popups complement each other, so each has its own expectation: workpiece heat
    // enables position 0 alone, die heat positions 2, 3 and 4.
    struct Case {
        std::int32_t language;
        bool picked;
        const char* workpieces;       // text at position 0
        std::vector<bool> wpcs, dies; // enabled at positions 0, 2, 3, 4
    };
    const Case cases[] = {
        {LANGUAGE_ENGLISH, true, "To &Workpieces", {true, false, false, false}, {false, true, true, true}},
        {LANGUAGE_ENGLISH,
         false,
         "To &Workpieces",
         {false, false, false, false},
         {false, false, false, false}},
        {LANGUAGE_JAPANESE, true, "素材に適用(&W)", {true, false, false, false}, {false, true, true, true}},
        {LANGUAGE_CHINESE_TRADITIONAL,
         true,
         "施加到工件(&W)",
         {true, false, false, false},
         {false, true, true, true}},
        {LANGUAGE_KOREAN, true, "소재에 복사(&W)", {true, false, false, false}, {false, true, true, true}},
        {LANGUAGE_KOREAN,
         false,
         "소재에 복사(&W)",
         {false, false, false, false},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        Language_Index = c.language;
        LIB_Init(LIB);
        // Written in both cases, so a case never depends on the flags of the one before.
        LIB.HeatWPCS.FromLibrary = c.picked ? 1 : 0;
        LIB.HeatDIES.FromLibrary = c.picked ? 1 : 0;
        // Pairs each popup with its expected states so that one loop checks both.
        const std::pair<std::unique_ptr<QMenu>, std::vector<bool>> menus[] = {
            {Library_HeatWPCS_Copy_To_Popup_Build(), c.wpcs},
            {Library_HeatDIES_Copy_To_Popup_Build(), c.dies}};
        for (const auto& [menu, expected] : menus) {
            const QList<QAction*> a = menu->actions();
            ASSERT_EQ(a.size(), 5);
            EXPECT_TRUE(a[1]->isSeparator());
            EXPECT_EQ(a[0]->text().toStdString(), c.workpieces);
            std::vector<bool> enabled;
            for (int i : {0, 2, 3, 4}) enabled.push_back(a[i]->isEnabled());
            EXPECT_EQ(enabled, expected) << c.language << " picked " << c.picked;
        }
    }
}

TEST_F(Library_Copy_To_Popup_Test, HeatChoicesReachTheirGroupsLabelledWithTheRecordsName) {
    // The two records get different names, so a label in the tree tells which record a copy came
    // from.
    LIB.HeatDIES.Name.Set("Die-200");
    LIB.HeatDIES.FromLibrary = 1;
    LIB.HeatDIES.InitialTemp = 200.0;
    LIB.HeatWPCS.Name.Set("Billet-1150");
    LIB.HeatWPCS.FromLibrary = 1;

    Choose_Popup_Action_Later(-1);
    EXPECT_EQ(Library_HeatDIES_Copy_To_Popup(nullptr, QPoint(60, 60)), 0);
    // A dismissed popup must not have created a record.
    EXPECT_EQ(PRJ.nHeatDIES, 0);
    // The argument is the action's position in the menu and not its command: position 3 carries
    // command 4.
    Choose_Popup_Action_Later(3); // "To &Upper Dies"
    EXPECT_EQ(Library_HeatDIES_Copy_To_Popup(nullptr, QPoint(60, 60)), LIB_COPY_TO_UPPER_DIES);
    Choose_Popup_Action_Later(0); // "To &Workpieces"
    EXPECT_EQ(Library_HeatWPCS_Copy_To_Popup(nullptr, QPoint(60, 60)), LIB_COPY_TO_WORKPIECES);

    // Each heat item is noted with the kind of its parent group, so a copy with the right name in
    // the wrong group fails too.
    std::vector<std::pair<std::int32_t, std::string>> items; // (group kind, label)
    for (int i = 1; i <= PRJ.Tree_Item.nItem; ++i)
        if (PRJ.Tree_Item.Kind(i) == 80 || PRJ.Tree_Item.Kind(i) == 81)
            items.emplace_back(PRJ.Tree_Item.Kind(PRJ.Tree_Item.Parent_ID(i) + 1),
                               std::string(PRJ.Tree_Item.Name(i).View()));
    // Orders by group kind and then label, which frees the comparison from the order in the tree.
    std::sort(items.begin(), items.end());
    // Workpieces were chosen last, but their group kind 10 sorts before the upper dies' 12. Each
    // choice made two copies.
    const std::vector<std::pair<std::int32_t, std::string>> expected = {
        {10, "Billet-1150"}, {10, "Billet-1150"}, {12, "Die-200"}, {12, "Die-200"}};
    EXPECT_EQ(items, expected);
    EXPECT_EQ(PRJ.nHeatDIES, 2);
    EXPECT_EQ(PRJ.nHeatWPCS, 2);
    EXPECT_EQ(WSP.WSP_List.nList, 0);
}

// In each of the five languages every item of the four popups is drawn with real glyphs and reads in
// the language, with nothing picked as well; the pictures are kept for a person when
// QUELM_SCREENSHOTS names a folder.
TEST_F(Library_Copy_To_Popup_Test, EveryLanguageDrawsEveryItem) {
    // Takes over the menu, draws it, checks that no text was left untranslated and closes it; the
    // menu is destroyed on return.
    auto expect = [](std::unique_ptr<QMenu> menu, const QString& name) {
        Expect_Popup_Drawn(*menu, name);
        EXPECT_EQ(shots::Untranslated_Texts(*menu), "") << name.toStdString();
        menu->close();
    };
    for (const shots::Language& l : shots::LANGUAGES) {
        Language_Index = l.Index;
        // Greyed items are drawn differently from enabled ones, so both states are drawn in every
        // language.
        for (const std::uint8_t picked : {0, 1}) {
            // All six FromLibrary flags are written on each pass, so nothing is carried over from
            // the pass before.
            LIB.TypeDIES.FromLibrary = LIB.Friction.FromLibrary = picked;
            LIB.HeatWPCS.FromLibrary = LIB.HeatDIES.FromLibrary = picked;
            LIB.Material.FromLibrary = LIB.Press.FromLibrary = picked;
            // The suffix gives the greyed pictures names of their own, so they don't replace the
            // enabled ones.
            const QString tag = QString::fromLatin1(l.Tag) + (picked ? "" : "_none_picked");
            expect(Library_TypeDIES_Copy_To_Popup_Build(), "library_copy_to_popup_" + tag);
            expect(Library_Friction_Copy_To_Popup_Build(), "library_friction_copy_to_popup_" + tag);
            expect(Library_HeatWPCS_Copy_To_Popup_Build(), "library_heatwpcs_copy_to_popup_" + tag);
            expect(Library_HeatDIES_Copy_To_Popup_Build(), "library_heatdies_copy_to_popup_" + tag);
            expect(Library_Material_Copy_To_Popup_Build(), "library_material_copy_to_popup_" + tag);
            expect(Library_Press_Copy_To_Popup_Build(), "library_press_copy_to_popup_" + tag);
        }
    }
    Language_Index = LANGUAGE_ENGLISH;
    LIB_Init(LIB);
}

} // namespace

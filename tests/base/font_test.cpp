/*
 * Checks the font record's resize, copy and free, the one shared dialog font and the creation of
 * single fonts. The dialog font reaches the user interface only through two hooks, so the fixture
 * installs fakes that supply a system font and record which font went to which dialog. The fakes
 * write through a global pointer to the running test's own record. As the dialog font also
 * outlives a single test, the fixture deletes it before and after each one.
 */
#include "base/dialog_font.h"
#include "base/font_record.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<int> Contents(const Array_I4& a) { return std::vector<int>(a.begin(), a.end()); }

// Both lists are in entry order and base needs at least as many values as used: the count comes
// from used alone. The record's arrays count from 1, the vectors from 0, hence k - 1.
Font Make_Font(std::vector<int> used, std::vector<int> base) {
    Font f;
    Font_Resize(f, static_cast<int>(used.size()));
    for (int k = 1; k <= f.nSize; ++k) {
        f.Used(k) = used[k - 1];
        f.Base(k) = base[k - 1];
    }
    // Marks that tests look for after a copy or a free. 1.25 is exact in binary, so comparing it
    // with EXPECT_EQ is sound.
    f.Scale = 1.25f;
    f.First = 9;
    return f;
}

// What the user interface's hooks saw.
struct Seen {
    std::vector<std::pair<Window_Key, Logical_Font>> applied;
    Logical_Font system_font;
    bool system_font_ok = true;
};
// The hooks are plain functions and carry no context, so this leads them to the running fixture's
// record. It is null outside a Dialog_Font test.
Seen* seen = nullptr;

bool Fake_System_Font(Logical_Font& font) {
    if (!seen->system_font_ok) return false;
    font = seen->system_font;
    return true;
}
void Fake_Apply(Window_Key dialog, const Logical_Font& font) { seen->applied.push_back({dialog, font}); }

class Dialog_Font : public ::testing::Test {
protected:
    void SetUp() override {
        seen = &seen_;
        Install_Dialog_Font_Hooks({&Fake_System_Font, &Fake_Apply});
        Dialog_Font_Delete();
    }
    void TearDown() override {
        // Delete while the hooks and the record still stand; only then are both taken away.
        Dialog_Font_Delete();
        Install_Dialog_Font_Hooks({});
        seen = nullptr;
    }
    Seen seen_;
};

} // namespace

TEST(Font_Record, ResizeKeepsEntriesAndFreeClearsTheCount) {
    Font f = Make_Font({1, 0, 1}, {100, 0, 356});
    Font_Resize(f, 5);
    EXPECT_EQ(f.nSize, 5);
    EXPECT_EQ(Contents(f.Used), (std::vector<int>{1, 0, 1, 0, 0}));
    EXPECT_EQ(Contents(f.Base), (std::vector<int>{100, 0, 356, 0, 0}));
    Font_Resize(f, 2);
    EXPECT_EQ(Contents(f.Base), (std::vector<int>{100, 0}));

    Font_Free(f);
    EXPECT_EQ(f.nSize, 0);
    EXPECT_FALSE(f.Used.Allocated());
    EXPECT_FALSE(f.Base.Allocated());
    EXPECT_EQ(f.Scale, 1.25f); // the other fields stay

    Font g = Make_Font({1}, {7});
    // A negative count acts as 0: the entry made above goes and the arrays are released.
    Font_Resize(g, -4);
    EXPECT_EQ(g.nSize, 0);
    EXPECT_FALSE(g.Used.Allocated());
}

TEST(Font_Record, CopyOwnsItsStorage) {
    Font source = Make_Font({0, 1, 1}, {0, 612, 868});
    // Six entries against the source's three, so the copy has to shrink the target as well as fill
    // it.
    Font target = Make_Font({1, 1, 1, 1, 1, 1}, {5, 5, 5, 5, 5, 5});
    target.Scale = 3.0f;
    Font_Copy(source, target);
    EXPECT_EQ(target.nSize, 3);
    EXPECT_EQ(target.First, 9);
    EXPECT_EQ(target.Scale, 1.25f);
    EXPECT_EQ(Contents(target.Used), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(Contents(target.Base), (std::vector<int>{0, 612, 868}));
    EXPECT_NE(target.Used.Data(), source.Used.Data());

    Font_Free(source);
    EXPECT_EQ(Contents(target.Base), (std::vector<int>{0, 612, 868}));

    // A source whose count says more than its arrays hold: the target gets the count, new entries clear.
    Font odd;
    odd.nSize = 2;
    Font_Copy(odd, target);
    EXPECT_EQ(target.nSize, 2);
    EXPECT_EQ(Contents(target.Used), (std::vector<int>{0, 0}));

    // Copying a record onto itself must not release the arrays it is about to read.
    Font_Copy(target, target);
    EXPECT_EQ(target.nSize, 2);
}

TEST_F(Dialog_Font, DialogsOpenedBeforeTheFontExistKeepTheirOwn) {
    Dialog_Font_Apply(11);
    EXPECT_TRUE(seen_.applied.empty());
}

TEST_F(Dialog_Font, CreatedFromTheSystemMessageFont) {
    seen_.system_font.Height = -15;
    seen_.system_font.Weight = 400;
    seen_.system_font.Italic = 1;
    seen_.system_font.Char_Set = 129;
    seen_.system_font.Face_Name.Set("Noto Sans CJK KR");
    Dialog_Font_Create();
    ASSERT_NE(Dialog_Font_Handle, 0);
    Dialog_Font_Apply(11);
    Dialog_Font_Apply(12);
    ASSERT_EQ(seen_.applied.size(), 2u);
    EXPECT_EQ(seen_.applied[1].first, 12);
    const Logical_Font& f = seen_.applied[0].second;
    EXPECT_EQ(f.Height, -15);
    EXPECT_EQ(f.Weight, 400);
    EXPECT_EQ(f.Italic, 1);
    EXPECT_EQ(f.Char_Set, 129);
    EXPECT_STREQ(f.Face_Name.C, "Noto Sans CJK KR");

    // A second creation replaces the first font.
    Font_Handle first = Dialog_Font_Handle;
    Dialog_Font_Create();
    Logical_Font unused;
    EXPECT_FALSE(Font_Description(first, unused));
    EXPECT_TRUE(Font_Description(Dialog_Font_Handle, unused));
}

TEST_F(Dialog_Font, WithoutSystemFontOrHooksTheDefaultsHold) {
    seen_.system_font_ok = false;
    Dialog_Font_Create();
    Dialog_Font_Apply(11);
    ASSERT_EQ(seen_.applied.size(), 1u);
    EXPECT_EQ(seen_.applied[0].second.Height, 0);
    EXPECT_EQ(seen_.applied[0].second.Face_Name.C[0], '\0');

    // The count stays at 1 from the call above, so the second Apply reached no hook.
    Install_Dialog_Font_Hooks({});
    Dialog_Font_Create();
    Dialog_Font_Apply(11); // no user interface: nothing happens
    EXPECT_EQ(seen_.applied.size(), 1u);
}

TEST_F(Dialog_Font, DeletedFontIsNoLongerApplied) {
    Dialog_Font_Create();
    Font_Handle old = Dialog_Font_Handle;
    Dialog_Font_Delete();
    EXPECT_EQ(Dialog_Font_Handle, 0);
    Logical_Font unused;
    EXPECT_FALSE(Font_Description(old, unused));
    Dialog_Font_Apply(11);
    EXPECT_TRUE(seen_.applied.empty());
}

TEST_F(Dialog_Font, GetGivesTheCallerAFontOfItsOwn) {
    seen_.system_font.Height = -12;
    Font_Handle mine = 0;
    Dialog_Font_Get(mine);
    EXPECT_NE(mine, 0);
    EXPECT_EQ(Dialog_Font_Handle, 0);
    Logical_Font f;
    ASSERT_TRUE(Font_Description(mine, f));
    EXPECT_EQ(f.Height, -12);
    Delete_Font(mine);
    EXPECT_FALSE(Font_Description(mine, f));
}

TEST(Create_Font, WeightItalicCharacterSetAndFace) {
    struct Case {
        int bold, italic, char_set;
        int weight, italic_out, char_set_out;
    } cases[] = {{-1, 0, 0, 700, 0, 0}, {1, 1, 129, 400, 1, 129}, {0, 0x101, 0x186, 400, 1, 0x86}};
    for (const auto& c : cases) {
        Font_Handle font = -5;
        Create_Font("Arial", -13, c.bold, c.italic, c.char_set, font);
        ASSERT_NE(font, 0);
        Logical_Font f;
        ASSERT_TRUE(Font_Description(font, f));
        EXPECT_EQ(f.Height, -13);
        EXPECT_EQ(f.Weight, c.weight);
        EXPECT_EQ(f.Italic, c.italic_out);
        EXPECT_EQ(f.Char_Set, c.char_set_out);
        EXPECT_STREQ(f.Face_Name.C, "Arial");
        Delete_Font(font);
    }

    // A face of more than 31 bytes is cut, never inside a character.
    Font_Handle font;
    // 30 letters and a two-byte character make 32 bytes. A plain cut at 31 would keep the lead
    // byte C3 alone, so the whole character goes and 30 bytes remain.
    std::string face = std::string(30, 'F') + "\xC3\xA9" + "tail";
    Create_Font(face, 0, 0, 0, 0, font);
    Logical_Font f;
    ASSERT_TRUE(Font_Description(font, f));
    EXPECT_EQ(std::string(f.Face_Name.C), std::string(30, 'F'));
    Delete_Font(font);

    // The face ends at its zero character.
    Create_Font(std::string("Sans\0junk", 9), 0, 0, 0, 0, font);
    ASSERT_TRUE(Font_Description(font, f));
    EXPECT_EQ(std::string(f.Face_Name.C), "Sans");
    Delete_Font(font);
}

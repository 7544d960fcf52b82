// The check of a rendered picture before any writer writes it: which pictures are refused and what
// the user is told then.
#include "export/picture_capture.h"

#include "base/message_box.h"
#include "model/shell/shell_settings.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A picture whose header fields are set by hand: the writers may be handed records the renderer did
// not make.
Picture_Buffer Capture_Test_Picture(std::int32_t bits, std::int32_t width, std::int32_t height,
                                    std::int64_t row_bytes, std::int64_t pixel_bytes) {
    Picture_Buffer p;
    p.Bits_Per_Pixel = bits;
    p.Width = width;
    p.Height = height;
    p.Row_Bytes = row_bytes;
    // The byte count is taken as given and not worked out from the row length and height, so a
    // case can hold fewer or more bytes than its header claims. It must not be negative, since the
    // cast would turn it into a huge size; the row length may be.
    p.Pixels.assign(static_cast<std::size_t>(pixel_bytes), 0);
    return p;
}

class Picture_Capture : public ::testing::Test {
protected:
    // MsgBox and Language_Index are globals shared with other tests, so both are saved before the
    // first change to them.
    void SetUp() override {
        saved_msgbox_ = MsgBox;
        saved_language_ = Language_Index;
        MsgBox_Set_Text(MsgBox.Caption, "Picture caption");
        // An arbitrary mark: the refusal test reads it back to show that the check leaves the
        // window handle alone.
        MsgBox.hWnd = 77;
    }
    void TearDown() override {
        MsgBox = saved_msgbox_;
        // The first test expects English without choosing a language, so a language left behind by
        // the other one would break it.
        Language_Index = saved_language_;
    }
    Scoped_Hook_Recorder hooks_;
    MsgBox_Record saved_msgbox_;
    std::int32_t saved_language_ = 0;
};

TEST_F(Picture_Capture, OnlyPicturesTheWritersTakePassTheOthersGetOneErrorBox) {
    // Three rows of this length exceed 64 bits: a plain signed product would typically wrap to a
    // negative number, which 48 bytes would seem to cover.
    constexpr std::int64_t huge_rows = std::numeric_limits<std::int64_t>::max() / 2;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits need 15 bytes, so 16 a row and
    // 48 for 3 rows. Longer rows and spare bytes at the end are accepted, while 47 bytes are not.
    const struct Case {
        const char* what;
        Picture_Buffer picture;
        bool taken;
    } cases[] = {
        {"24 bits, rows padded", Capture_Test_Picture(24, 5, 3, 16, 48), true},
        {"32 bits", Capture_Test_Picture(32, 5, 3, 20, 60), true},
        {"rows longer than needed", Capture_Test_Picture(24, 5, 3, 24, 72), true},
        {"more pixels than rows", Capture_Test_Picture(24, 1, 1, 4, 100), true},
        {"16 bits per pixel", Capture_Test_Picture(16, 4, 2, 8, 16), false},
        {"8 bits per pixel", Capture_Test_Picture(8, 4, 2, 4, 8), false},
        {"no columns", Capture_Test_Picture(24, 0, 2, 4, 8), false},
        {"no rows", Capture_Test_Picture(24, 4, 0, 12, 12), false},
        {"a negative width", Capture_Test_Picture(24, -5, 2, 16, 32), false},
        {"rows without their padding", Capture_Test_Picture(24, 5, 2, 15, 30), false},
        {"32-bit pixels in 24-bit rows", Capture_Test_Picture(32, 5, 2, 16, 40), false},
        {"a negative row length", Capture_Test_Picture(24, 5, 2, -16, 32), false},
        {"one byte short", Capture_Test_Picture(24, 5, 3, 16, 47), false},
        {"rows longer than memory", Capture_Test_Picture(24, 5, 3, huge_rows, 48), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hooks_.Clear();
        EXPECT_EQ(Picture_Capture_Check(c.picture), c.taken);
        if (c.taken) {
            EXPECT_TRUE(hooks_.Boxes.empty());
            continue;
        }
        // An assertion that ends the test here, because the lines below index the first box.
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text, "Display properties are not supported.\rImage not saved...");
        EXPECT_EQ(hooks_.Boxes[0].Caption, "Picture caption");
        EXPECT_EQ(hooks_.Boxes[0].Style, 8208u); // task-modal, error icon
        EXPECT_EQ(MsgBox.hWnd, 77);
    }
}

TEST_F(Picture_Capture, TheRefusalIsToldInTheUsersLanguage) {
    const struct Case {
        std::int32_t language;
        const char* text;
    } cases[] = {
        {LANGUAGE_CHINESE_SIMPLIFIED, "不支持当前的显示属性。\r图像未保存..."},
        {LANGUAGE_CHINESE_TRADITIONAL, "不支援目前的顯示屬性。\r圖像未儲存..."},
        {LANGUAGE_JAPANESE,
         "ディスプレイのプロパティはサポートされていません。\r画像は保存されませんでした..."},
        {LANGUAGE_KOREAN, "디스플레이 속성이 지원되지 않습니다.\r이미지를 저장하지 않았습니다..."},
        {99, "Display properties are not supported.\rImage not saved..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        hooks_.Clear();
        Language_Index = c.language;
        // Rows and bytes agree here (4 pixels of 2 bytes, 2 rows, 16 bytes), so the depth alone
        // causes the refusal. Language 99 matches none of the translations and gets the English
        // text.
        EXPECT_FALSE(Picture_Capture_Check(Capture_Test_Picture(16, 4, 2, 8, 16)));
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text, c.text);
    }
}

} // namespace

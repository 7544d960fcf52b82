// The screenshot checks read what an OpenGL view draws: an English caption in a translated frame and a
// label that runs out of the view are found; a label or a halo caption standing whole inside is not.
#include "gl_paint_widget.h"

#include "gl/bitmap_font.h"
#include "gl/frame_draw.h"
#include "gl/frame_list.h"
#include "model/shell/display_state.h"
#include "model/shell/shell_settings.h"
#include "platform/qt/qt_glyphs.h"
#include "tests/shots.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(View_Text_Checks, FindEnglishCaptionsAndLabelsRunningOutOfTheView) {
    Test_Application();
    Qt_Glyphs_Install();
    Font_Frame.Scale = 1.0f;
    const struct {
        const char* What;
        const char* Text;
        double X; // of the text's lower left in a view 200 pixels wide
        bool Halo;
        const char* English; // part of the English check's report; empty: nothing found
        const char* Cut;     // part of the cut check's report
    } cases[] = {
        {"a label inside the view", "P1", 20, false, "", ""},
        {"a label past the right edge", "P2", 194, false, "", "cut off at the view's edge"},
        // A text whose place lies outside the view is not drawn at all, as the point it labels is not.
        {"a label whose place lies left of the view", "Yield", -6, false, "", ""},
        {"a halo caption in English", "Yield", 20, true, "English (Yield)", ""},
        {"a halo caption translated", "降伏", 20, true, "", ""},
        {"a halo caption at the edge", "降伏", 180, true, "", "cut off at the view's edge"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        bool built = false;
        GL_Paint_Widget view(200, 100, [&](int, int) {
            if (!built) GL_Build_Font(Font_Frame, 1024, 700);
            built = true;
            Frame_List list;
            list.Select_Font(Frame_Font::Screen, 13);
            const double at[3] = {c.X, 40, 0};
            const std::uint8_t colours[6] = {255, 255, 255, 0, 0, 0};
            if (c.Halo)
                GL_Text_Halo_2D_Real(static_cast<int>(std::string(c.Text).size()), c.Text, at, 1, 1, colours,
                                     list);
            else
                list.Text(c.Text, at, colours);
            Frame_Draw(list);
        });
        ASSERT_FALSE(view.Picture().isNull());
        Language_Index = LANGUAGE_JAPANESE;
        const std::string english = shots::Untranslated_Texts(view);
        Language_Index = LANGUAGE_ENGLISH;
        const std::string cut = shots::Texts_Not_Drawn(view);
        if (*c.English)
            EXPECT_NE(english.find(c.English), std::string::npos) << english;
        else
            EXPECT_EQ(english, "");
        if (*c.Cut)
            EXPECT_NE(cut.find(c.Cut), std::string::npos) << cut;
        else
            EXPECT_EQ(cut, "");
        view.makeCurrent();
        GL_Delete_Font(Font_Frame);
        view.doneCurrent();
    }
}

} // namespace

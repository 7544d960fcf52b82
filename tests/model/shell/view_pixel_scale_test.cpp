/*
 * Computes marker, symbol and node sizes in model units from a window's viewport and the box it
 * shows, and maps pixels to model points. View_Pixel_Scale stores the annotation size in the
 * window's record but the other three sizes in globals, so a result stays in force until the next
 * successful call, across tests too.
 */
#include "model/shell/view_pixel_scale.h"

#include "model/shell/window_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives the viewport's width and height, not its corner, and the box as lower corner, then upper
// corner.
Window_View View(int w, int h, double xmin, double ymin, double xmax, double ymax) {
    Window_View v;
    v.Viewport[2] = w, v.Viewport[3] = h;
    v.View_Box[0] = xmin, v.View_Box[1] = ymin, v.View_Box[2] = xmax, v.View_Box[3] = ymax;
    return v;
}

TEST(View_Pixel_Scale, SizesFollowTheViewportAndTheBoxHeight) {
    struct Case {
        const char* what;
        Window_View view;
        double marker, pixel, symbol, node;
    };
    // The first case has 300 / 600 = 0.5 units to a pixel. Its other sizes equal 0.06, 0.005 and
    // 0.004 of the shorter viewport side, 600 pixels or 300 units: 18, 1.5 and 1.2.
    const std::vector<Case> cases = {
        {"800 x 600 showing y 0 .. 300", View(800, 600, 0, 0, 400, 300), 18.0, 0.5, 1.5, 1.2},
        {"a box 0.1 high: symbol and node sizes held at 0.001", View(800, 600, 0, 0, 0.1, 0.1), 0.006,
         0.1 / 600, 0.001, 0.001},
        {"only the height counts: a wide flat box", View(800, 600, -1e6, 0, 1e6, 0.6), 0.036, 0.001, 0.003,
         0.0024},
        {"a flat box: the pixel size never falls to 0", View(800, 600, 0, 5, 10, 5), 0.0,
         4.5341508325691393e-13, 0.001, 0.001},
        {"upside-down box", View(1000, 2000, 0, 100, 50, 0), 3.0, 0.05, 0.25, 0.2},
    };
    // Taken by value because the call writes into the view and the table is const.
    for (Case c : cases) {
        View_Pixel_Scale(c.view);
        EXPECT_NEAR(c.view.Annotation_Size, c.marker, 1e-12) << c.what;
        // The tolerance is tighter here, since the flat box expects a pixel size near 4.5e-13,
        // which 1e-12 could not tell from 0.
        EXPECT_NEAR(Pixel_Size, c.pixel, 1e-14) << c.what;
        EXPECT_NEAR(Symbol_Size, c.symbol, 1e-12) << c.what;
        EXPECT_NEAR(Node_Marker_Radius, c.node, 1e-12) << c.what;
    }
}

TEST(View_Pixel_Scale, AViewportWithoutAreaKeepsTheLastSizes) {
    // A valid view first sets the globals to known sizes, which the unusable viewports must then
    // leave alone.
    Window_View good = View(800, 600, 0, 0, 400, 300);
    View_Pixel_Scale(good);
    for (Window_View v :
         {View(800, 0, 0, 0, 400, 300), View(0, 600, 0, 0, 400, 300), View(-5, 600, 0, 0, 1, 1)}) {
        v.Annotation_Size = 7.0;
        View_Pixel_Scale(v);
        EXPECT_EQ(v.Annotation_Size, 7.0);
        EXPECT_EQ(Pixel_Size, 0.5);
        EXPECT_EQ(Symbol_Size, 1.5);
        EXPECT_EQ(Node_Marker_Radius, 1.2);
    }
}

TEST(View_Pixel_Scale, ByWindowNumber) {
    MDI_Init(MDI);
    MDI_Resize(MDI.MDI_Table, 2);
    MDI.MDI_Table(2) = View(800, 600, 0, 0, 400, 300);
    // The int32_t argument selects the overload that takes a window number, counted from 1.
    View_Pixel_Scale(std::int32_t{2});
    EXPECT_DOUBLE_EQ(MDI.MDI_Table(2).Annotation_Size, 18.0);
    EXPECT_EQ(MDI.MDI_Table(1).Annotation_Size, 0.0);
    // A value no call here would produce, so any write by the two calls with bad numbers would
    // show.
    Pixel_Size = 3.0;
    View_Pixel_Scale(std::int32_t{3}); // no such window
    View_Pixel_Scale(std::int32_t{0});
    EXPECT_EQ(Pixel_Size, 3.0);
    MDI_Init(MDI);
}

TEST(View_Pixel_To_World, MapsTheViewportOntoTheBox) {
    double x = 0, y = 0;
    View_Pixel_To_World(7, 9, 200, 100, -10, 20, 30, 40, 0, 0, x, y);
    EXPECT_EQ(x, -10.0);
    EXPECT_EQ(y, 20.0);
    View_Pixel_To_World(7, 9, 200, 100, -10, 20, 30, 40, 200, 100, x, y);
    EXPECT_EQ(x, 30.0);
    EXPECT_EQ(y, 40.0);
    // A quarter of the way along both sides: -10 + 40 * 0.25 = 0 and 20 + 20 * 0.25 = 25. The
    // leading 7 and 9 do not shift the result.
    View_Pixel_To_World(7, 9, 200, 100, -10, 20, 30, 40, 50, 25, x, y);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 25.0);
}

} // namespace

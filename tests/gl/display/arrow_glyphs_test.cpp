#include "gl/arrow_glyphs.h"
#include "gl/frame_draw.h"
#include "gl/pick_draw.h"
#include "model/shell/view_pixel_scale.h"
#include "offscreen_context.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Tolerance on the frame's coordinates, which are single precision, for shapes a few units large.
constexpr double FLOAT_TOL = 1e-5;

// Distance of the point `rel` (from a point of the axis) from the axis of unit direction u, given
// t = rel . u: the length of rel - t u, which keeps its precision near the axis.
double Off_Axis(const double rel[3], const double u[3], double t) {
    return std::hypot(rel[0] - t * u[0], rel[1] - t * u[1], rel[2] - t * u[2]);
}

// Keeps the global pixel size of a test from leaking into the next.
struct Pixel_Size_Guard {
    double Saved = Pixel_Size;
    explicit Pixel_Size_Guard(double size) { Pixel_Size = size; }
    ~Pixel_Size_Guard() { Pixel_Size = Saved; }
};

double Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Rotates v by degrees about the unit axis (glRotated's sense).
void Rotate(const double axis[3], double degrees, const double v[3], double out[3]) {
    const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    const double cross[3] = {axis[1] * v[2] - axis[2] * v[1], axis[2] * v[0] - axis[0] * v[2],
                             axis[0] * v[1] - axis[1] * v[0]};
    const double d = Dot(axis, v);
    for (int i = 0; i < 3; ++i) out[i] = v[i] * c + cross[i] * s + axis[i] * d * (1 - c);
}

// Every triangle with area winds counter-clockwise about the normals it carries (front faces outward),
// and every normal has unit length.
void Expect_Outward_Winding(const Frame_List& list) {
    for (int t = 0; t + 2 < list.Vertex_Count(); t += 3) {
        const float* p = &list.Vertex[3 * t];
        const double e1[3] = {p[3] - p[0], p[4] - p[1], p[5] - p[2]};
        const double e2[3] = {p[6] - p[0], p[7] - p[1], p[8] - p[2]};
        const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                             e1[0] * e2[1] - e1[1] * e2[0]};
        double stored[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            const float* m = &list.Normal[3 * (t + k)];
            EXPECT_NEAR(m[0] * m[0] + m[1] * m[1] + m[2] * m[2], 1.0, 1e-5);
            for (int i = 0; i < 3; ++i) stored[i] += m[i];
        }
        if (std::sqrt(Dot(n, n)) < 1e-12) continue;
        EXPECT_GT(Dot(n, stored), 0) << "triangle " << t / 3;
    }
}

TEST(Arrow_Glyphs, OrientationCarriesPlusZOntoTheDirection) {
    const double directions[][3] = {{0, 0, 1},     {0, 0, -1},       {1, 0, 0},      {0, -1, 0},  {1, 1, 1},
                                    {-2, 0.5, -3}, {0.3, -0.2, 0.9}, {1e-14, 0, -1}, {0, 1, 1e-9}};
    for (const auto& raw : directions) {
        const double len = std::sqrt(Dot(raw, raw));
        const double d[3] = {raw[0] / len, raw[1] / len, raw[2] / len};
        double axis[3], degrees = -1;
        GL_Glyph_Orientation(d, axis, degrees);
        EXPECT_GE(degrees, 0.0);
        EXPECT_LT(degrees, 360.0);
        const double z[3] = {0, 0, 1};
        double turned[3];
        Rotate(axis, degrees, z, turned);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(turned[i], d[i], 1e-9) << raw[0] << " " << raw[1] << " " << raw[2];
    }
    // Along the view axis: no turn towards +z, half a turn about y towards -z.
    double axis[3], degrees = -1;
    const double away[3] = {0, 0, 1}, at_viewer[3] = {0, 0, -1};
    GL_Glyph_Orientation(away, axis, degrees);
    EXPECT_EQ(degrees, 0.0);
    GL_Glyph_Orientation(at_viewer, axis, degrees);
    EXPECT_EQ(degrees, 180.0);
    EXPECT_EQ(axis[1], 1.0);
}

TEST(Arrow_Glyphs, SlicesFollowTheDiameterInPixels) {
    Pixel_Size_Guard guard(0.01);
    const double r = 0.1; // 2 r / Pixel_Size = 20 at the guard's size
    struct Case {
        double pixels; // 2 r / Pixel_Size
        int slices;
    } cases[] = {{0.4, 0}, {0.49, 0}, {0.5, 3}, {2.5, 3}, {3.5, 4}, {10, 10}, {64.4, 64}, {200, 64}};
    const double tail[3] = {0, 0, 0}, neck[3] = {0.6, 0, 0}, tip[3] = {0.8, 0, 0};
    for (const Case& c : cases) {
        Pixel_Size = 2 * r / c.pixels;
        EXPECT_EQ(GL_Glyph_Slices(r), c.slices) << c.pixels;
        // Shaft two triangles a slice, pointed head one, no caps (the tail is not nearer the viewer).
        Frame_List arrow;
        GL_Arrow_Glyph(tail, neck, tip, 0.03, r, 0.0, arrow);
        EXPECT_EQ(arrow.Vertex_Count(), 3 * 3 * c.slices) << c.pixels;
        EXPECT_EQ(arrow.Items.empty(), c.slices == 0) << c.pixels;
        // The adaptive tube takes the same count from its radius at the first end.
        Frame_List tube;
        GL_Tube_Segment_Adaptive(tail, tip, r, 0.5 * r, tube);
        EXPECT_EQ(tube.Vertex_Count(), 3 * 2 * c.slices) << c.pixels;
        EXPECT_EQ(tube.Items.empty(), c.slices == 0) << c.pixels;
    }
}

TEST(Arrow_Glyphs, CapsOnlyWhenTheyFaceTheViewer) {
    // 12 slices: shaft 2 triangles a slice, pointed head 1, ring at the head's back 2, tail cap 1.
    struct Case {
        const char* name;
        double tail[3], neck[3], tip[3];
        int triangles_per_slice;
    } cases[] = {
        {"pointing away", {0, 0, 1}, {0, 0, 0.4}, {0, 0, 0.2}, 2 + 1 + 2 + 1},
        {"pointing at the viewer", {0, 0, 0.2}, {0, 0, 0.8}, {0, 0, 1}, 2 + 1},
        {"across the view", {0, 0, 0}, {0.6, 0, 0}, {0.8, 0, 0}, 2 + 1},
        {"no shaft, away", {0, 0, 1}, {0, 0, 1}, {0, 0, 0.2}, 2 + 1 + 1},
        {"no shaft, at the viewer", {0, 0, 0.2}, {0, 0, 0.2}, {0, 0, 1}, 1},
        {"no head, away", {0, 0, 1}, {0, 0, 0.4}, {0, 0, 0.4}, 2 + 2 + 1},
        {"no head, at the viewer", {0, 0, 0.2}, {0, 0, 0.8}, {0, 0, 0.8}, 2 + 1},
        {"three equal points", {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, 0},
    };
    for (const Case& c : cases) {
        Frame_List list;
        GL_Axis_Cylinder(c.tail, c.neck, c.tip, 0.03, 0.1, 0.0, list);
        EXPECT_EQ(list.Vertex_Count(), 3 * 12 * c.triangles_per_slice) << c.name;
        EXPECT_EQ(list.Items.empty(), c.triangles_per_slice == 0) << c.name;
        // Along the view axis every vertex lies within the arrow's cylinder of radius r2 between tail and
        // tip.
        const double lo = std::min(c.tail[2], c.tip[2]), hi = std::max(c.tail[2], c.tip[2]);
        for (int v = 0; v < list.Vertex_Count() && c.tail[0] == c.tip[0]; ++v) {
            const float* p = &list.Vertex[3 * v];
            EXPECT_LE(std::hypot(p[0] - c.tail[0], p[1] - c.tail[1]), 0.1 + FLOAT_TOL) << c.name;
            EXPECT_GE(p[2], lo - FLOAT_TOL) << c.name;
            EXPECT_LE(p[2], hi + FLOAT_TOL) << c.name;
        }
        Expect_Outward_Winding(list);
    }
}

TEST(Arrow_Glyphs, SlantedArrowKeepsItsShape) {
    // An arrow along an arbitrary direction: the shaft's vertices at r1 from the axis, the head's
    // between r2 and the tip, all within the arrow's length, all outward.
    const double tail[3] = {1, 2, 3}, dir[3] = {0.48, -0.6, 0.64}; // unit
    const double neck[3] = {tail[0] + 2 * dir[0], tail[1] + 2 * dir[1], tail[2] + 2 * dir[2]};
    const double tip[3] = {tail[0] + 3 * dir[0], tail[1] + 3 * dir[1], tail[2] + 3 * dir[2]};
    Frame_List list;
    GL_Axis_Cylinder(tail, neck, tip, 0.1, 0.3, 0.05, list);
    ASSERT_GT(list.Vertex_Count(), 0);
    int on_shaft = 0;
    for (int v = 0; v < list.Vertex_Count(); ++v) {
        const float* p = &list.Vertex[3 * v];
        const double rel[3] = {p[0] - tail[0], p[1] - tail[1], p[2] - tail[2]};
        const double t = Dot(rel, dir);
        const double radial = Off_Axis(rel, dir, t);
        EXPECT_GE(t, -FLOAT_TOL);
        EXPECT_LE(t, 3 + FLOAT_TOL);
        if (t > FLOAT_TOL && t < 2 - FLOAT_TOL) {
            EXPECT_NEAR(radial, 0.1, FLOAT_TOL);
            ++on_shaft;
        }
        if (t > 2 + FLOAT_TOL) {
            EXPECT_NEAR(radial, 0.3 - (t - 2) * 0.25, FLOAT_TOL);
        }
    }
    EXPECT_EQ(on_shaft, 0); // the shaft's vertices all sit on its two end circles
    Expect_Outward_Winding(list);
}

TEST(Arrow_Glyphs, TubeAndJoint) {
    const double a[3] = {0.5, -1, 2}, b[3] = {1.5, 0, 2.5};
    Frame_List tube;
    GL_Tube_Segment(a, b, 0.2, 0.1, tube);
    EXPECT_EQ(tube.Vertex_Count(), 3 * 2 * 12);
    Expect_Outward_Winding(tube);
    Frame_List none;
    GL_Tube_Segment(a, a, 0.2, 0.1, none);
    EXPECT_TRUE(none.Items.empty());
    EXPECT_EQ(none.Vertex_Count(), 0);

    Frame_List joint;
    GL_Tube_Joint(a, 0.25, joint);
    // Two polar fans and ten bands of 12 slices.
    EXPECT_EQ(joint.Vertex_Count(), 3 * (2 * 12 + 10 * 12 * 2));
    for (int v = 0; v < joint.Vertex_Count(); ++v) {
        const float* p = &joint.Vertex[3 * v];
        const float* n = &joint.Normal[3 * v];
        for (int i = 0; i < 3; ++i) EXPECT_NEAR((p[i] - a[i]) / 0.25, n[i], 1e-6);
    }
    Expect_Outward_Winding(joint);
}

// The arrow drawn from the frame list covers the same pixels as the same arrow built by GLU's
// quadrics under glTranslated / glRotated.
TEST(Arrow_Glyphs, MatchesGluQuadricsOnScreen) {
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(200, 200));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 200, 0, 200, -200, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    const double tail[3] = {30, 40, 60}, neck[3] = {120, 130, 0}, tip[3] = {165, 175, -30};
    const double r1 = 8, r2 = 22, r3 = 0;
    auto mask = [&](QImage image) {
        std::vector<bool> lit;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) lit.push_back(qRed(image.pixel(x, y)) > 128);
        return lit;
    };
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Frame_List list;
    list.Set_Color(255, 255, 255);
    GL_Axis_Cylinder(tail, neck, tip, r1, r2, r3, list);
    Frame_Draw(list);
    const std::vector<bool> ours = mask(context.Image());

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(255, 255, 255);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    const double d[3] = {tail[0] - neck[0], tail[1] - neck[1], tail[2] - neck[2]};
    const double len1 = std::sqrt(Dot(d, d));
    const double h[3] = {neck[0] - tip[0], neck[1] - tip[1], neck[2] - tip[2]};
    const double unit[3] = {d[0] / len1, d[1] / len1, d[2] / len1};
    double axis[3], degrees = 0;
    GL_Glyph_Orientation(unit, axis, degrees);
    auto place = [&](const double at[3]) {
        glPushMatrix();
        glTranslated(at[0], at[1], at[2]);
        glRotated(degrees, axis[0], axis[1], axis[2]);
    };
    place(neck);
    gluCylinder(quadric, r1, r1, len1, 12, 1);
    gluDisk(quadric, r1, r2, 12, 1);
    glPopMatrix();
    place(tip);
    gluCylinder(quadric, r3, r2, std::sqrt(Dot(h, h)), 12, 1);
    glPopMatrix();
    place(tail);
    gluDisk(quadric, 0, r1, 12, 1);
    glPopMatrix();
    gluDeleteQuadric(quadric);
    const std::vector<bool> reference = mask(context.Image());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    int lit = 0, differ = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        lit += reference[i] ? 1 : 0;
        differ += ours[i] != reference[i] ? 1 : 0;
    }
    EXPECT_GT(lit, 2000);
    EXPECT_LE(differ, lit / 100) << differ << " of " << lit;
}

TEST(Arrow_Glyphs, ConeSlicesAndBaseDisk) {
    // Slices from the base radius as for the arrow; the side is one triangle a slice when pointed,
    // two for a frustum; the base disk (one a slice) only when the base is nearer the viewer.
    Pixel_Size_Guard guard(0.01);
    const double rb = 0.1;
    struct Case {
        const char* what;
        double pixels; // 2 rb / Pixel_Size
        double base[3], tip[3];
        double rt;
        int slices, triangles_per_slice;
    } cases[] = {
        {"under half a pixel", 0.4, {0, 0, 1}, {0, 0, 0}, 0.0, 0, 0},
        {"half a pixel", 0.5, {0, 0, 1}, {0, 0, 0}, 0.0, 3, 1 + 1},
        {"ten pixels, base towards the viewer", 10, {0, 0, 1}, {0, 0, 0}, 0.0, 10, 1 + 1},
        {"ten pixels, tip towards the viewer", 10, {0, 0, 0}, {0, 0, 1}, 0.0, 10, 1},
        {"ten pixels, across the view", 10, {0, 0, 0}, {1, 1, 0}, 0.0, 10, 1},
        {"frustum, base towards the viewer", 10, {1, 2, 3}, {0.5, 1.5, 2}, 0.04, 10, 2 + 1},
        {"200 pixels", 200, {0, 0, 0}, {0.3, -0.4, 0.5}, 0.0, 64, 1},
        {"base and tip equal", 10, {1, 1, 1}, {1, 1, 1}, 0.0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pixel_Size = 2 * rb / c.pixels;
        Frame_List list;
        GL_Cone_Glyph(c.base, c.tip, rb, c.rt, list);
        EXPECT_EQ(list.Vertex_Count(), 3 * c.slices * c.triangles_per_slice);
        EXPECT_EQ(list.Items.empty(), c.triangles_per_slice == 0);
        if (list.Items.empty()) continue;
        EXPECT_TRUE(list.Items[0].Normals);
        // Every vertex between the tip and the base plane, its radius on the line from rt to rb.
        const double d[3] = {c.base[0] - c.tip[0], c.base[1] - c.tip[1], c.base[2] - c.tip[2]};
        const double len = std::sqrt(Dot(d, d));
        for (int v = 0; v < list.Vertex_Count(); ++v) {
            const float* p = &list.Vertex[3 * v];
            const double rel[3] = {p[0] - c.tip[0], p[1] - c.tip[1], p[2] - c.tip[2]};
            const double t = Dot(rel, d) / len;
            const double u[3] = {d[0] / len, d[1] / len, d[2] / len};
            const double radial = Off_Axis(rel, u, t);
            EXPECT_GE(t, -FLOAT_TOL);
            EXPECT_LE(t, len + FLOAT_TOL);
            if (t < len - FLOAT_TOL) {
                EXPECT_NEAR(radial, c.rt + (rb - c.rt) * t / len, FLOAT_TOL);
            }
            EXPECT_LE(radial, rb + FLOAT_TOL);
        }
        Expect_Outward_Winding(list);
    }
}

TEST(Arrow_Glyphs, MarkerSphereDetailFollowsItsSizeOnScreen) {
    // GL_Sphere_At at a pixel size of 0.01: slices = stacks = the diameter in pixels within 3 .. 64;
    // GLU's layout gives two polar fans and two triangles per slice on the stacks - 2 bands between.
    Pixel_Size_Guard guard(0.01);
    struct Case {
        double radius;
        int n;
    } cases[] = {{0.05, 10}, {0.012, 3}, {0.002, 0}, {0.003, 3}, {1.0, 64}, {0.0, 0}, {-0.05, 0}};
    const double c[3] = {1, -2, 0.5};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.radius);
        Frame_List list;
        GL_Sphere_At(c, k.radius, list);
        const int triangles = k.n == 0 ? 0 : 2 * k.n + 2 * k.n * (k.n - 2);
        EXPECT_EQ(list.Vertex_Count(), 3 * triangles);
        EXPECT_EQ(list.Items.empty(), k.n == 0);
        for (int v = 0; v < list.Vertex_Count(); ++v) {
            const float* p = &list.Vertex[3 * v];
            const double rel[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
            ASSERT_NEAR(std::sqrt(Dot(rel, rel)), k.radius, FLOAT_TOL);
        }
        if (k.n > 0) Expect_Outward_Winding(list);
    }
}

// One cone from the frame list covers the same pixels as gluCylinder and gluDisk placed by
// glTranslated / glRotated.
TEST(Arrow_Glyphs, ConeMatchesGluQuadricsOnScreen) {
    Pixel_Size_Guard guard(1.0);
    Offscreen_Context context;
    ASSERT_TRUE(context.Make(200, 200));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 200, 0, 200, -200, 200);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The base nearer the viewer than the tip: the disk is drawn.
    const double base[3] = {60, 50, 40}, tip[3] = {150, 160, -20};
    const double rb = 35, rt = 6;
    const int slices = GL_Glyph_Slices(rb);
    ASSERT_EQ(slices, 64);
    auto mask = [&](QImage image) {
        std::vector<bool> lit;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) lit.push_back(qRed(image.pixel(x, y)) > 128);
        return lit;
    };
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Frame_List list;
    list.Set_Color(255, 255, 255);
    GL_Cone_Glyph(base, tip, rb, rt, list);
    Frame_Draw(list);
    const std::vector<bool> ours = mask(context.Image());

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(255, 255, 255);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    const double d[3] = {base[0] - tip[0], base[1] - tip[1], base[2] - tip[2]};
    const double len = std::sqrt(Dot(d, d));
    const double unit[3] = {d[0] / len, d[1] / len, d[2] / len};
    double axis[3], degrees = 0;
    GL_Glyph_Orientation(unit, axis, degrees);
    glPushMatrix();
    glTranslated(tip[0], tip[1], tip[2]);
    glRotated(degrees, axis[0], axis[1], axis[2]);
    gluCylinder(quadric, rt, rb, len, slices, 1);
    glPopMatrix();
    glPushMatrix();
    glTranslated(base[0], base[1], base[2]);
    glRotated(degrees, axis[0], axis[1], axis[2]);
    gluDisk(quadric, 0, rb, slices, 1);
    glPopMatrix();
    gluDeleteQuadric(quadric);
    const std::vector<bool> reference = mask(context.Image());
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    int lit = 0, differ = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        lit += reference[i] ? 1 : 0;
        differ += ours[i] != reference[i] ? 1 : 0;
    }
    EXPECT_GT(lit, 3000);
    EXPECT_LE(differ, lit / 100) << differ << " of " << lit;
}

} // namespace

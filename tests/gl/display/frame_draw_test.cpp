// The frame list keeps its coordinates in single precision, as OpenGL takes them: a frame drawn from
// it lights the same pixels as the same primitives sent vertex by vertex in double precision, the way
// the drawing code sent them before (glVertex3d), also for a body far from the origin of its view.
#include "base/vector.h"
#include "gl/frame_draw.h"
#include "gl/frame_list.h"
#include "gl/gl_state.h"
#include "helpers_held.h"
#include "offscreen_context.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int SIZE = 240;

struct Corner {
    double p[3];
    float n[3];
    std::uint8_t rgba[4];
};

// A lit sphere of radius r about c as triangles (colours varying over it), its mesh lines, and a
// point at each pole: the primitives a shaded body with its mesh and marked nodes sends.
struct Body_Primitives {
    std::vector<Corner> triangles, lines, points;
};

Body_Primitives Sphere_Primitives(const double c[3], double r, int bands = 18, int sectors = 28) {
    Body_Primitives out;
    auto at = [&](int b, int s) {
        const double phi = PI_R8 * b / bands, t = 2 * PI_R8 * s / sectors;
        const double u[3] = {std::sin(phi) * std::cos(t), std::sin(phi) * std::sin(t), std::cos(phi)};
        Corner k{};
        for (int i = 0; i < 3; ++i) {
            k.p[i] = c[i] + r * u[i];
            k.n[i] = static_cast<float>(u[i]);
        }
        k.rgba[0] = static_cast<std::uint8_t>(40 + 200 * b / bands);
        k.rgba[1] = static_cast<std::uint8_t>(60 + 150 * s / sectors);
        k.rgba[2] = 90;
        k.rgba[3] = 255;
        return k;
    };
    for (int b = 0; b < bands; ++b)
        for (int s = 0; s < sectors; ++s) {
            const Corner a = at(b, s), d = at(b + 1, s), e = at(b + 1, s + 1), f = at(b, s + 1);
            out.triangles.insert(out.triangles.end(), {a, d, e, a, e, f});
            out.lines.insert(out.lines.end(), {a, f, a, d});
        }
    out.points = {at(0, 0), at(bands, 0)};
    for (Corner& k : out.lines) k.rgba[0] = k.rgba[1] = k.rgba[2] = 0;
    return out;
}

// The frame list the emitters would fill: lit triangles with normals, then lines and points, all
// depth-tested when asked.
Frame_List List_Of(const Body_Primitives& body, bool depth = false) {
    Frame_List list;
    auto put = [&](const std::vector<Corner>& corners, Frame_Primitive primitive, bool normals) {
        list.Begin(primitive, normals);
        for (const Corner& k : corners) {
            list.Set_Color(k.rgba[0], k.rgba[1], k.rgba[2], k.rgba[3]);
            list.Set_Normal(k.n[0], k.n[1], k.n[2]);
            list.Add_Vertex(k.p[0], k.p[1], k.p[2]);
        }
        list.End();
    };
    if (depth) list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    put(body.triangles, Frame_Primitive::Triangles, true);
    list.Disable(Frame_Cap::Lighting);
    put(body.lines, Frame_Primitive::Lines, false);
    list.Point_Size(5);
    put(body.points, Frame_Primitive::Points, false);
    list.Point_Size(1);
    if (depth) list.Disable(Frame_Cap::Depth_Test);
    return list;
}

// The same primitives in immediate mode with double coordinates.
void Draw_Immediate(const Body_Primitives& body) {
    auto send = [](const std::vector<Corner>& corners, GLenum mode, bool normals) {
        glBegin(mode);
        for (const Corner& k : corners) {
            glColor4ubv(k.rgba);
            if (normals) glNormal3fv(k.n);
            glVertex3d(k.p[0], k.p[1], k.p[2]);
        }
        glEnd();
    };
    glEnable(GL_LIGHTING);
    send(body.triangles, GL_TRIANGLES, true);
    glDisable(GL_LIGHTING);
    send(body.lines, GL_LINES, false);
    glPointSize(5);
    send(body.points, GL_POINTS, false);
    glPointSize(1);
}

// A frame of the window's default state with the light at the viewer and a projection of the box of
// half width `half` about (cx, cy), cleared to white.
bool Begin_Frame(Offscreen_Context& context, double cx, double cy, double half) {
    if (!context.Make(SIZE, SIZE)) return false;
    GL_Set_Default_State(0, 0);
    glDisable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    glClearColor(1, 1, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(cx - half, cx + half, cy - half, cy + half, -1e4, 1e4);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const GLfloat head[4] = {0, 0, 1, 0};
    glLightfv(GL_LIGHT0, GL_POSITION, head);
    return true;
}

TEST(Frame_Draw, SinglePrecisionFrameLightsThePixelsOfTheDoubleCoordinates) {
    struct Case {
        const char* what;
        double centre[3];
        double radius;
    };
    const Case cases[] = {
        {"about the origin", {0.1, -0.2, 0.3}, 1.0},
        {"far from the origin of its view", {2500.25, -1733.5, 40.125}, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Offscreen_Context context;
        ASSERT_TRUE(Begin_Frame(context, c.centre[0], c.centre[1], 1.2 * c.radius));
        const Body_Primitives body = Sphere_Primitives(c.centre, c.radius);
        const Frame_List list = List_Of(body);
        ASSERT_EQ(list.Vertex.size(), 3 * (body.triangles.size() + body.lines.size() + body.points.size()));

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Frame_Draw(list);
        const QImage ours = context.Image();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Draw_Immediate(body);
        const QImage reference = context.Image();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        int drawn = 0, differ = 0, dark = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const QRgb a = ours.pixel(x, y), b = reference.pixel(x, y);
                drawn += b != qRgb(255, 255, 255);
                dark += qRed(b) < 20 && qGreen(b) < 20 && qBlue(b) < 20;
                differ += a != b;
            }
        EXPECT_GT(drawn, SIZE * SIZE / 2); // the sphere fills most of the frame
        EXPECT_GT(dark, 500);              // with its mesh lines over it
        EXPECT_EQ(differ, 0) << differ << " of " << drawn << " pixels differ";
    }
}

// Texture coordinates are held for the items that send them only: a banded body between plain ones
// takes its own coordinates, and the plain items after it their own vertices.
TEST(Frame_Draw, BandedItemAmongPlainOnesDrawsAsSentVertexByVertex) {
    Offscreen_Context context;
    ASSERT_TRUE(Begin_Frame(context, 0, 0, 2.5));
    const double left[3] = {-1.2, 0, 0}, right[3] = {1.2, 0, 0};
    const Body_Primitives plain = Sphere_Primitives(left, 1.0), banded = Sphere_Primitives(right, 1.0);
    // Four bands of the contour texture, s from the corner's height.
    auto s_of = [](const Corner& k) { return static_cast<float>(0.5 + 0.5 * k.n[2]); };
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_1D, texture);
    const std::uint8_t texels[4][4] = {
        {255, 0, 0, 255}, {0, 160, 0, 255}, {0, 0, 255, 255}, {200, 200, 0, 255}};
    glTexImage1D(GL_TEXTURE_1D, 0, GL_RGBA, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_1D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

    Frame_List list;
    auto put = [&](const std::vector<Corner>& corners, Frame_Primitive primitive, bool tex) {
        list.Begin(primitive, primitive == Frame_Primitive::Triangles, tex);
        for (const Corner& k : corners) {
            list.Set_Color(k.rgba[0], k.rgba[1], k.rgba[2], k.rgba[3]);
            list.Set_Normal(k.n[0], k.n[1], k.n[2]);
            list.Set_Tex(s_of(k), 0);
            list.Add_Vertex(k.p[0], k.p[1], k.p[2]);
        }
        list.End();
    };
    put(plain.triangles, Frame_Primitive::Triangles, false);
    list.Bind_Texture_1D(static_cast<std::int32_t>(texture), 0);
    list.Enable(Frame_Cap::Texture_1D);
    put(banded.triangles, Frame_Primitive::Triangles, true);
    list.Disable(Frame_Cap::Texture_1D);
    put(plain.lines, Frame_Primitive::Lines, false);
    put(banded.lines, Frame_Primitive::Lines, false);
    ASSERT_EQ(list.Tex.size(), 2 * banded.triangles.size());

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Frame_Draw(list);
    const QImage ours = context.Image();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    auto send = [&](const std::vector<Corner>& corners, GLenum mode, bool tex) {
        glBegin(mode);
        for (const Corner& k : corners) {
            glColor4ubv(k.rgba);
            glNormal3fv(k.n);
            if (tex) glTexCoord2f(s_of(k), 0);
            glVertex3d(k.p[0], k.p[1], k.p[2]);
        }
        glEnd();
    };
    send(plain.triangles, GL_TRIANGLES, false);
    glEnable(GL_TEXTURE_1D);
    send(banded.triangles, GL_TRIANGLES, true);
    glDisable(GL_TEXTURE_1D);
    send(plain.lines, GL_LINES, false);
    send(banded.lines, GL_LINES, false);
    const QImage reference = context.Image();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteTextures(1, &texture);

    int differ = 0, red = 0, dark = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const QRgb a = ours.pixel(x, y), b = reference.pixel(x, y);
            red += b == qRgb(255, 0, 0);
            dark += qRed(b) < 20 && qGreen(b) < 20 && qBlue(b) < 20;
            differ += a != b;
        }
    EXPECT_GT(red, 200);  // the lowest band of the banded body
    EXPECT_GT(dark, 500); // the lines of both bodies
    EXPECT_EQ(differ, 0) << differ << " pixels differ";
}

// The vertices of a written list copied into another in pieces of 6 x 4099 vertices (ending inside
// the items), pausing before each piece written on another thread than the draw's, so that the draw
// catches up with the writer again and again.
class Copy_Fill final : public Frame_Late_Fill {
public:
    static constexpr int PIECE = 6 * 4099;
    Copy_Fill(const Frame_List& from, std::thread::id draw) : from_(from), draw_(draw) {}
    int Pieces() const override { return (from_.Vertex_Count() + PIECE - 1) / PIECE; }
    int Piece_Begin(int p) const override { return std::min(p * PIECE, from_.Vertex_Count()); }
    void Write(Frame_List& list, int p) const override {
        if (std::this_thread::get_id() != draw_) std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const std::size_t b = static_cast<std::size_t>(Piece_Begin(p)),
                          e = static_cast<std::size_t>(Piece_Begin(p + 1));
        std::copy(from_.Vertex.begin() + 3 * b, from_.Vertex.begin() + 3 * e, list.Vertex.begin() + 3 * b);
        std::copy(from_.Normal.begin() + 3 * b, from_.Normal.begin() + 3 * e, list.Normal.begin() + 3 * b);
        std::copy(from_.Color.begin() + 4 * b, from_.Color.begin() + 4 * e, list.Color.begin() + 4 * b);
    }

private:
    const Frame_List& from_;
    std::thread::id draw_;
};

// A large body drawn from a written list, and from the same list written late while the draw sends
// what is written: both frames are the one the whole item drawn by one call gives, pixel for pixel, in
// its one colour and with a colour per corner. Two spheres pass through each other, so that the depth
// test orders triangles of different calls, and their mesh lines are a large item too.
TEST(Frame_Draw, LargeBodyDrawsThePixelsOfOneCall) {
    const double left[3] = {-0.45, 0.05, 0}, right[3] = {0.55, -0.1, 0.2};
    Body_Primitives body = Sphere_Primitives(left, 1.0, 140, 220);
    const Body_Primitives other = Sphere_Primitives(right, 0.9, 110, 180);
    body.triangles.insert(body.triangles.end(), other.triangles.begin(), other.triangles.end());
    body.lines.insert(body.lines.end(), other.lines.begin(), other.lines.end());
    // Large enough for many late pieces of triangles and of lines.
    ASSERT_GT(body.triangles.size(), 6u * Copy_Fill::PIECE);
    ASSERT_GT(body.lines.size(), 2u * Copy_Fill::PIECE);
    for (const bool one_color : {true, false}) {
        SCOPED_TRACE(one_color ? "one colour" : "a colour per corner");
        Body_Primitives drawn = body;
        if (one_color)
            for (Corner& k : drawn.triangles) k.rgba[0] = 200, k.rgba[1] = 120, k.rgba[2] = 40;
        Offscreen_Context context;
        ASSERT_TRUE(Begin_Frame(context, 0, 0, 1.6));
        const Frame_List list = List_Of(drawn, true);

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Frame_Draw(list);
        const QImage ours = context.Image();

        // The same arrays, each item in one call.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(3, GL_FLOAT, 0, list.Vertex.data());
        glNormalPointer(GL_FLOAT, 0, list.Normal.data());
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, list.Color.data());
        const GLsizei triangles = static_cast<GLsizei>(drawn.triangles.size());
        const GLsizei lines = static_cast<GLsizei>(drawn.lines.size());
        glEnable(GL_LIGHTING);
        glEnableClientState(GL_NORMAL_ARRAY);
        if (one_color)
            glColor4ubv(drawn.triangles[0].rgba);
        else
            glEnableClientState(GL_COLOR_ARRAY);
        glDrawArrays(GL_TRIANGLES, 0, triangles);
        glDisable(GL_LIGHTING);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glColor4ubv(drawn.lines[0].rgba);
        glDrawArrays(GL_LINES, triangles, lines);
        glEnableClientState(GL_COLOR_ARRAY);
        glPointSize(5);
        glDrawArrays(GL_POINTS, triangles + lines, static_cast<GLsizei>(drawn.points.size()));
        glPointSize(1);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisable(GL_DEPTH_TEST);
        const QImage reference = context.Image();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

        // The same list written late by one writer thread (the helpers held), which the draw keeps
        // catching up with: it sends what is written in many calls, each ending on whole primitives.
        Frame_List late = List_Of(drawn, true);
        std::fill(late.Vertex.begin(), late.Vertex.end(), 0.0f);
        std::fill(late.Normal.begin(), late.Normal.end(), 0.0f);
        std::fill(late.Color.begin(), late.Color.end(), std::uint8_t{0});
        late.Allow_Late_Fills(true);
        late.Add_Late_Fill(std::make_shared<Copy_Fill>(list, std::this_thread::get_id()));
        ASSERT_GT(late.Vertex_Count(), 8 * Copy_Fill::PIECE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        {
            Helpers_Held hold(true);
            Frame_Draw(late);
        }
        const QImage written_late = context.Image();
        EXPECT_TRUE(late.Vertex == list.Vertex && late.Color == list.Color);

        int lit = 0, dark = 0, differ = 0, differ_late = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                const QRgb a = ours.pixel(x, y), b = reference.pixel(x, y);
                lit += b != qRgb(255, 255, 255);
                dark += qRed(b) < 20 && qGreen(b) < 20 && qBlue(b) < 20;
                differ += a != b;
                differ_late += written_late.pixel(x, y) != b;
            }
        EXPECT_GT(lit, SIZE * SIZE / 3);  // the two spheres
        EXPECT_GT(dark, SIZE * SIZE / 8); // the fine mesh lines over both spheres
        EXPECT_LT(dark, lit);             // and the faces between them
        EXPECT_EQ(differ, 0) << differ << " of " << lit << " pixels differ";
        EXPECT_EQ(differ_late, 0) << differ_late << " of " << lit << " pixels differ when written late";
    }
}

// Triangle j in a cell of a grid of five columns, the rows `row` apart, in a colour of its own, at
// vertex `at` of the list.
void Put_Grid_Triangle(Frame_List& list, int j, std::size_t at, float row = 0.5f) {
    const float x = -1.0f + 0.4f * static_cast<float>(j % 5), y = -1.0f + row * static_cast<float>(j / 5);
    const float top = y + 0.8f * row;
    const float corner[9] = {x + 0.05f, y + 0.05f, 0, x + 0.35f, y + 0.05f, 0, x + 0.05f, top, 0};
    for (int k = 0; k < 3; ++k) {
        const std::size_t v = at + static_cast<std::size_t>(k);
        for (int i = 0; i < 3; ++i) {
            list.Vertex[3 * v + i] = corner[3 * k + i];
            list.Normal[3 * v + i] = i == 2 ? 1.0f : 0.0f;
        }
        const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(8 * j),
                                      static_cast<std::uint8_t>(250 - 8 * j), 100, 255};
        for (int i = 0; i < 4; ++i) list.Color[4 * v + i] = rgba[i];
    }
}

// A late fill of one triangle per draw item, each after a piece without vertices that starts where it
// does: pieces 2j (empty) and 2j + 1 (triangle j, in a cell of a grid of five columns) both begin at
// vertex 3j. A piece written on another thread than the draw's is written after a pause, so that a
// draw that neither waits for a piece nor writes it itself sends its vertices still unwritten.
class Paused_Triangle_Fill final : public Frame_Late_Fill {
public:
    Paused_Triangle_Fill(int triangles, std::thread::id draw) : n_(triangles), draw_(draw) {}
    int Pieces() const override { return 2 * n_; }
    int Piece_Begin(int p) const override { return 3 * (p / 2); }
    void Write(Frame_List& list, int p) const override {
        if (p % 2 == 0) return;
        if (std::this_thread::get_id() != draw_) std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const int j = p / 2;
        Put_Grid_Triangle(list, j, 3 * static_cast<std::size_t>(j));
    }

private:
    int n_;
    std::thread::id draw_;
};

// The list of the fill's triangles, each a draw item of its own, its vertices cleared (unwritten
// triangles are degenerate and light no pixel).
Frame_List Paused_Triangle_List(int triangles) {
    Frame_List list;
    const std::size_t vertices = 3 * static_cast<std::size_t>(triangles);
    list.Vertex.assign(3 * vertices, 0.0f);
    list.Normal.assign(3 * vertices, 0.0f);
    list.Color.assign(4 * vertices, 0);
    for (int j = 0; j < triangles; ++j) {
        Frame_Item item;
        item.Primitive = Frame_Primitive::Triangles;
        item.First = 3 * j;
        item.Count = 3;
        list.Items.push_back(item);
    }
    return list;
}

// Triangles counted while the list is drawn: a room for 30 triangles (a grid of five columns) in five
// parts, which keep the triangles j with j % 3 != 1. A part counted or written on another thread than
// the draw's waits first, so that the draw catches up with the writers again and again.
class Kept_Triangle_Room final : public Frame_Compact_Fill {
public:
    static constexpr int TRIANGLES = 30, PARTS = 5, PER = TRIANGLES / PARTS;
    Kept_Triangle_Room(int first, std::thread::id draw) : draw_(draw) {
        Place_Room(first, 3 * TRIANGLES, PARTS);
    }
    const std::uint8_t* One_Color(int) const override { return nullptr; }

private:
    void Pause() const {
        if (std::this_thread::get_id() != draw_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    int Count_Part(int k) const override {
        Pause();
        int kept = 0;
        for (int j = PER * k; j < PER * (k + 1); ++j) kept += j % 3 != 1;
        return 3 * kept;
    }
    void Write_Part(Frame_List& list, int k, int at) const override {
        Pause();
        for (int j = PER * k; j < PER * (k + 1); ++j)
            if (j % 3 != 1) Put_Grid_Triangle(list, j, static_cast<std::size_t>(at), 0.35f), at += 3;
    }

    std::thread::id draw_;
};

// The list of a room's test: the triangles (their room or the kept ones written), then their
// vertices again as points (copied from the room once it is written, or written), then a line; each
// under a name run.
Frame_List Room_List(bool late, std::shared_ptr<Frame_Compact_Fill>* room) {
    Frame_List list;
    list.Allow_Late_Fills(late);
    list.Load_Names(1, 1, 1);
    list.Begin(Frame_Primitive::Triangles, true);
    const int kept = 2 * Kept_Triangle_Room::TRIANGLES / 3;
    const int first = list.Grow_Vertices(3 * (late ? Kept_Triangle_Room::TRIANGLES : kept));
    if (late) {
        *room = std::make_shared<Kept_Triangle_Room>(first, std::this_thread::get_id());
        list.Add_Late_Fill(*room);
    } else {
        for (int j = 0, at = first; j < Kept_Triangle_Room::TRIANGLES; ++j)
            if (j % 3 != 1) Put_Grid_Triangle(list, j, static_cast<std::size_t>(at), 0.35f), at += 3;
    }
    list.End();
    list.Load_Names(1, 1, 2);
    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Points);
    const int points = list.Grow_Vertices(3 * (late ? Kept_Triangle_Room::TRIANGLES : kept));
    if (late) {
        list.Add_Late_Fill(std::make_shared<Frame_Copy_Fill>(*room, points));
    } else {
        std::copy_n(list.Vertex.begin() + 3 * first, 9 * kept, list.Vertex.begin() + 3 * points);
        std::copy_n(list.Normal.begin() + 3 * first, 9 * kept, list.Normal.begin() + 3 * points);
        std::copy_n(list.Color.begin() + 4 * first, 12 * kept, list.Color.begin() + 4 * points);
    }
    list.End();
    list.Load_Names(1, 1, 3);
    list.Begin(Frame_Primitive::Lines);
    list.Add_Vertex(-1, -0.9, 0);
    list.Add_Vertex(1, 0.95, 0);
    list.End();
    return list;
}

// Triangles counted and written while the list is drawn, with points copied from them and a line
// after them: the draw sends only what the parts wrote, never the room they left, and the frame is
// that of the list holding the kept triangles alone, pixel for pixel, with the helpers free and held.
// Afterwards, and when written without a draw, the list is that list: the unused room gone, the
// items, names and vertices after it moved down.
TEST(Frame_Draw, ARoomCountedWhileDrawnSendsWhatItsPartsKept) {
    Offscreen_Context context;
    ASSERT_TRUE(Begin_Frame(context, 0, 0, 1.1));
    glDisable(GL_LIGHTING);
    const Frame_List whole = Room_List(false, nullptr);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Frame_Draw(whole);
    const QImage reference = context.Image();
    const auto same_list = [&whole](const Frame_List& list) {
        EXPECT_TRUE(list.Vertex == whole.Vertex && list.Normal == whole.Normal && list.Color == whole.Color);
        ASSERT_EQ(list.Items.size(), whole.Items.size());
        for (std::size_t k = 0; k < whole.Items.size(); ++k)
            EXPECT_TRUE(list.Items[k].First == whole.Items[k].First &&
                        list.Items[k].Count == whole.Items[k].Count)
                << "item " << k;
        ASSERT_EQ(list.Names.size(), whole.Names.size());
        for (std::size_t k = 0; k < whole.Names.size(); ++k)
            EXPECT_EQ(list.Names[k].First, whole.Names[k].First);
    };
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "helpers held" : "helpers free");
        std::shared_ptr<Frame_Compact_Fill> room;
        Frame_List late = Room_List(true, &room);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        {
            Helpers_Held hold(held);
            Frame_Draw(late);
        }
        const QImage ours = context.Image();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        int lit = 0, differ = 0;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                lit += reference.pixel(x, y) != qRgb(255, 255, 255);
                differ += ours.pixel(x, y) != reference.pixel(x, y);
            }
        EXPECT_GT(lit, 20 * 400); // the kept triangles
        EXPECT_EQ(differ, 0) << differ << " of " << lit << " pixels differ";
        same_list(late);
    }
    std::shared_ptr<Frame_Compact_Fill> room;
    Frame_List written = Room_List(true, &room);
    written.Write_Late_Fills();
    same_list(written);
}

// Late pieces without vertices among the others, sorted among them by where they begin: the draw
// still sends every piece only once it is written, its frame that of the list written first. The
// helper threads are held, so that the late writer writes on one thread, paused before each piece.
TEST(Frame_Draw, LatePiecesWithoutVerticesHoldNoPieceBack) {
    constexpr int TRIANGLES = 20;
    Offscreen_Context context;
    ASSERT_TRUE(Begin_Frame(context, 0, 0, 1.1));
    glDisable(GL_LIGHTING);
    const auto fill = std::make_shared<Paused_Triangle_Fill>(TRIANGLES, std::this_thread::get_id());

    Frame_List whole = Paused_Triangle_List(TRIANGLES);
    for (int p = 0; p < fill->Pieces(); ++p) fill->Write(whole, p);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Frame_Draw(static_cast<const Frame_List&>(whole));
    const QImage reference = context.Image();

    Frame_List late = Paused_Triangle_List(TRIANGLES);
    late.Allow_Late_Fills(true);
    late.Add_Late_Fill(fill);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    {
        Helpers_Held hold(true);
        Frame_Draw(late);
    }
    const QImage ours = context.Image();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(late.Vertex == whole.Vertex && late.Color == whole.Color); // every piece written by the end

    int lit = 0, differ = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            lit += reference.pixel(x, y) != qRgb(255, 255, 255);
            differ += ours.pixel(x, y) != reference.pixel(x, y);
        }
    EXPECT_GT(lit, TRIANGLES * 400); // every triangle of the reference
    EXPECT_EQ(differ, 0) << differ << " of " << lit << " pixels differ";
}

} // namespace

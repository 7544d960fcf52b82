// Proof that the drawing stack works: a compatibility-profile context, immediate-mode drawing, GLU
// and selection-mode picking, read back from the frame buffer.
#include "../../qt_test_app.h"
#include "gl_paint_widget.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <QTest>

#include <GL/gl.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int GL_STACK_SIZE = 200;

// Draws, in a [-1, 1] square: a red triangle on the left, a green GLU disk on the right.
class Scene_Widget : public QOpenGLWidget {
public:
    Scene_Widget() { resize(GL_STACK_SIZE, GL_STACK_SIZE); }

    GLenum Draw_Error = GL_NO_ERROR;
    QSurfaceFormat::OpenGLContextProfile Profile = QSurfaceFormat::NoProfile;

    static void Triangle() {
        glBegin(GL_TRIANGLES);
        glVertex2d(-0.9, -0.6);
        glVertex2d(-0.1, -0.6);
        glVertex2d(-0.5, 0.6);
        glEnd();
    }

    static void Disk() {
        GLUquadric* q = gluNewQuadric();
        glPushMatrix();
        glTranslated(0.5, 0.0, 0.0);
        gluDisk(q, 0.0, 0.3, 32, 1);
        glPopMatrix();
        gluDeleteQuadric(q);
    }

protected:
    void paintGL() override {
        Profile = context()->format().profile();
        glViewport(0, 0, width() * devicePixelRatio(), height() * devicePixelRatio());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glColor3f(1, 0, 0);
        Triangle();
        glColor3f(0, 1, 0);
        Disk();
        Draw_Error = glGetError();
    }
};

// Pixel at a point of the [-1, 1] square.
QColor Pixel_At(const QImage& image, double x, double y) {
    int px = static_cast<int>((x + 1) / 2 * (image.width() - 1));
    int py = static_cast<int>((1 - y) / 2 * (image.height() - 1));
    return image.pixelColor(px, py);
}

struct Shown_Scene {
    QApplication& app = Test_Application();
    Scene_Widget widget;
    bool Shown = Show_GL_Window(widget);
};

// Selection pass over the scene with a 5-pixel pick box at a widget pixel; returns the names hit.
std::vector<GLuint> Stack_Pick(Scene_Widget& w, int x, int y) {
    w.makeCurrent();
    GLint viewport[4] = {0, 0, w.width(), w.height()};
    std::vector<GLuint> buffer(64, 0);
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(x, viewport[3] - y, 5, 5, viewport);
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLoadName(7);
    Scene_Widget::Triangle();
    glLoadName(8);
    Scene_Widget::Disk();
    GLint hits = glRenderMode(GL_RENDER);
    std::vector<GLuint> names;
    // Each hit record: name count, min depth, max depth, names.
    size_t at = 0;
    for (GLint h = 0; h < hits; ++h) {
        GLuint count = buffer[at];
        for (GLuint k = 0; k < count; ++k) names.push_back(buffer[at + 3 + k]);
        at += 3 + count;
    }
    w.doneCurrent();
    return names;
}

} // namespace

TEST(Gl_Stack, CompatibilityProfileDrawsImmediateModeAndGluShapes) {
    Shown_Scene scene;
    ASSERT_TRUE(scene.Shown);
    QImage image = scene.widget.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    EXPECT_NE(scene.widget.Profile, QSurfaceFormat::CoreProfile);
    EXPECT_EQ(scene.widget.Draw_Error, static_cast<GLenum>(GL_NO_ERROR));

    EXPECT_EQ(Pixel_At(image, -0.5, -0.2), QColor(255, 0, 0)); // inside the triangle
    EXPECT_EQ(Pixel_At(image, 0.5, 0.0), QColor(0, 255, 0));   // centre of the disk
    EXPECT_EQ(Pixel_At(image, 0.5, 0.2), QColor(0, 255, 0));   // inside the disk's rim
    EXPECT_EQ(Pixel_At(image, 0.0, 0.9), QColor(0, 0, 0));     // background
    EXPECT_EQ(Pixel_At(image, 0.5, 0.45), QColor(0, 0, 0));    // just outside the disk
}

TEST(Gl_Stack, SelectionPassReturnsTheNameUnderThePickBox) {
    Shown_Scene scene;
    ASSERT_TRUE(scene.Shown);
    int w = scene.widget.width(), h = scene.widget.height();
    auto to_pixel = [&](double x, double y) { return QPoint(int((x + 1) / 2 * w), int((1 - y) / 2 * h)); };

    QPoint on_triangle = to_pixel(-0.5, -0.2);
    EXPECT_EQ(Stack_Pick(scene.widget, on_triangle.x(), on_triangle.y()), std::vector<GLuint>{7});
    QPoint on_disk = to_pixel(0.5, 0.0);
    EXPECT_EQ(Stack_Pick(scene.widget, on_disk.x(), on_disk.y()), std::vector<GLuint>{8});
    QPoint empty = to_pixel(0.0, 0.9);
    EXPECT_TRUE(Stack_Pick(scene.widget, empty.x(), empty.y()).empty());
}

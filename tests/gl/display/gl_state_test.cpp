// The state a drawing context starts from, and the lights placed from a window's record.
#include "offscreen_context.h"

#include "gl/bitmap_font.h"
#include "gl/gl_state.h"
#include "model/shell/display_state.h"
#include "model/shell/window_table.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The result has room for one integer, so only names with a single value may be asked for here; a
// name that returns several would write past v.
GLint Int_Of(GLenum name) {
    GLint v = 0;
    glGetIntegerv(name, &v);
    return v;
}

// Each slot starts at -1, which no expected colour or position fully holds, so a query that GL
// rejects and leaves unwritten shows up as a mismatch instead of passing as zeros.
std::vector<GLfloat> Light_Of(GLenum light, GLenum name) {
    std::vector<GLfloat> v(4, -1.0f);
    glGetLightfv(light, name, v.data());
    return v;
}

// Four slots leave room for names with up to four values; GL_LINE_WIDTH fills just the first, and
// the caller takes element 0.
std::vector<GLfloat> Float4_Of(GLenum name) {
    std::vector<GLfloat> v(4, -1.0f);
    glGetFloatv(name, v.data());
    return v;
}

// Everything the default state fixes, as named numbers.
std::vector<std::pair<std::string, std::vector<double>>> State_Read() {
    // The order of the entries matters: the test compares this list with its expected one position
    // by position, names included, so an entry added here needs its partner at the same place
    // there.
    std::vector<std::pair<std::string, std::vector<double>>> out;
    auto put = [&](const std::string& name, std::vector<double> v) { out.emplace_back(name, std::move(v)); };
    // Widening a float to double is exact, so the values can later be compared for equality
    // without a tolerance.
    auto floats = [](const std::vector<GLfloat>& f) { return std::vector<double>(f.begin(), f.end()); };
    for (GLenum cap : {GL_DEPTH_TEST, GL_BLEND, GL_LIGHTING, GL_POLYGON_OFFSET_FILL, GL_STENCIL_TEST,
                       GL_LINE_STIPPLE, GL_NORMALIZE, GL_CULL_FACE, GL_LIGHT0, GL_LIGHT1, GL_COLOR_MATERIAL})
        put("enabled " + std::to_string(cap), {static_cast<double>(glIsEnabled(cap))});
    put("depth function", {static_cast<double>(Int_Of(GL_DEPTH_FUNC))});
    put("blend", {static_cast<double>(Int_Of(GL_BLEND_SRC)), static_cast<double>(Int_Of(GL_BLEND_DST))});
    put("faces",
        {static_cast<double>(Int_Of(GL_FRONT_FACE)), static_cast<double>(Int_Of(GL_CULL_FACE_MODE))});
    put("shade model", {static_cast<double>(Int_Of(GL_SHADE_MODEL))});
    GLfloat factor = 0, units = 0;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
    put("polygon offset", {factor, units});
    put("local viewer", {static_cast<double>(Int_Of(GL_LIGHT_MODEL_LOCAL_VIEWER))});
    put("light 0 ambient", floats(Light_Of(GL_LIGHT0, GL_AMBIENT)));
    put("light 0 diffuse", floats(Light_Of(GL_LIGHT0, GL_DIFFUSE)));
    put("light 0 specular", floats(Light_Of(GL_LIGHT0, GL_SPECULAR)));
    put("light 1 ambient", floats(Light_Of(GL_LIGHT1, GL_AMBIENT)));
    put("light 1 diffuse", floats(Light_Of(GL_LIGHT1, GL_DIFFUSE)));
    put("light 1 specular", floats(Light_Of(GL_LIGHT1, GL_SPECULAR)));
    put("colour material", {static_cast<double>(Int_Of(GL_COLOR_MATERIAL_FACE)),
                            static_cast<double>(Int_Of(GL_COLOR_MATERIAL_PARAMETER))});
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    put("shininess", {shininess});
    put("line width", {Float4_Of(GL_LINE_WIDTH)[0]});
    return out;
}

// Switches on, off and moves whatever the default state fixes, as earlier drawing would leave it.
void Disturb() {
    // These are the switches the default state expects off; the three it expects on are disabled
    // below, so every switch has to be set back.
    for (GLenum cap : {GL_DEPTH_TEST, GL_BLEND, GL_LIGHTING, GL_POLYGON_OFFSET_FILL, GL_STENCIL_TEST,
                       GL_LINE_STIPPLE, GL_NORMALIZE, GL_LIGHT1})
        glEnable(cap);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glDepthFunc(GL_ALWAYS);
    glBlendFunc(GL_ONE, GL_ZERO);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glShadeModel(GL_SMOOTH);
    glPolygonOffset(3, 4);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_TRUE);
    const GLfloat red[4] = {1, 0, 0, 1};
    glLightfv(GL_LIGHT0, GL_AMBIENT, red);
    glLightfv(GL_LIGHT1, GL_SPECULAR, red);
    glColorMaterial(GL_BACK, GL_SPECULAR);
    glMaterialf(GL_FRONT, GL_SHININESS, 5);
    glLineWidth(5);
}

// Each test gets a GL context of its own, while the line width unit and the window table are
// globals that outlive the test and are put back afterwards.
class GL_State_Test : public ::testing::Test {
protected:
    void SetUp() override {
        // If no context can be made, the test body is skipped but TearDown still runs; saved_scale
        // then still holds its initial 1.0, which is what gets written back.
        ASSERT_TRUE(context.Make(64, 64));
        saved_scale = GL_Line_Width;
    }
    void TearDown() override {
        GL_Line_Width = saved_scale;
        MDI_Resize(MDI.MDI_Table, 0);
    }

    Offscreen_Context context;
    float saved_scale = 1.0f;
};

} // namespace

TEST_F(GL_State_Test, ModeZeroGivesTheDefaultStateOnAFreshOrUsedContextAlike) {
    // A unit of 2 differs from GL's own initial line width of 1, so the expected width of 2 shows
    // that the unit was really applied.
    GL_Line_Width = 2.0f;
    const std::vector<std::pair<std::string, std::vector<double>>> expected = [] {
        std::vector<std::pair<std::string, std::vector<double>>> e;
        for (GLenum cap :
             {GL_DEPTH_TEST, GL_BLEND, GL_LIGHTING, GL_POLYGON_OFFSET_FILL, GL_STENCIL_TEST, GL_LINE_STIPPLE,
              GL_NORMALIZE, GL_CULL_FACE, GL_LIGHT0, GL_LIGHT1, GL_COLOR_MATERIAL})
            e.emplace_back(
                "enabled " + std::to_string(cap),
                std::vector<double>{
                    cap == GL_CULL_FACE || cap == GL_LIGHT0 || cap == GL_COLOR_MATERIAL ? 1.0 : 0.0});
        // The colours pass through single precision first: 0.2f widened to double is about
        // 0.200000003, and a plain 0.2 would fail the exact comparison.
        const double f02 = 0.2f, f065 = 0.65f, f015 = 0.15f;
        e.push_back({"depth function", {GL_LESS}});
        e.push_back({"blend", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}});
        e.push_back({"faces", {GL_CCW, GL_BACK}});
        e.push_back({"shade model", {GL_FLAT}});
        e.push_back({"polygon offset", {1, 1}});
        e.push_back({"local viewer", {0}});
        e.push_back({"light 0 ambient", {f02, f02, f02, 1}});
        e.push_back({"light 0 diffuse", {f065, f065, f065, 1}});
        e.push_back({"light 0 specular", {f02, f02, f02, 1}});
        e.push_back({"light 1 ambient", {f015, f015, f015, 1}});
        e.push_back({"light 1 diffuse", {f065, f065, f065, 1}});
        e.push_back({"light 1 specular", {f02, f02, f02, 1}});
        e.push_back({"colour material", {GL_FRONT, GL_AMBIENT_AND_DIFFUSE}});
        e.push_back({"shininess", {32}});
        e.push_back({"line width", {2}});
        return e;
    }();
    auto check = [&](const char* when) {
        const auto state = State_Read();
        // A difference in length leaves only this lambda, before the loop could index past the
        // shorter list; the test itself goes on to the next call.
        ASSERT_EQ(state.size(), expected.size());
        for (std::size_t k = 0; k < state.size(); ++k) {
            EXPECT_EQ(state[k].first, expected[k].first);
            EXPECT_EQ(state[k].second, expected[k].second) << state[k].first << " " << when;
        }
    };
    GL_Set_Default_State(1, 0);
    check("on a fresh context");
    GL_Set_Default_State(1, 0);
    check("called twice");
    Disturb();
    GL_Set_Default_State(1, 0);
    check("after other drawing");
    // GL keeps an error flag until it is read, so this one query covers the setting, disturbing
    // and reading calls above.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GL_State_Test, ModeOnePlacesBothLightsOtherModesAndUnknownWindowsChangeNothing) {
    MDI_Resize(MDI.MDI_Table, 2);
    // Double values that single precision rounds.
    const double light[4] = {0.1, -2.2, 1.0e-3, 0.0};
    // Windows count from 1 in the table, the four position components from 0.
    for (int k = 0; k < 4; ++k) MDI.MDI_Table(2).Light_Position[k] = light[k];
    GL_Set_Default_State(2, 0);
    const std::vector<GLfloat> at_start = Light_Of(GL_LIGHT0, GL_POSITION);
    EXPECT_EQ(at_start, (std::vector<GLfloat>{0, 0, 1, 0})); // mode 0 leaves the GL default

    // Neither another mode nor a window outside the table moves the lights.
    for (auto [id, mode] : {std::pair{2, 2}, {2, -1}, {0, 1}, {3, 1}, {-5, 1}}) {
        // Window 2 exists but modes 2 and -1 do not place lights; ids 0, 3 and -5 fall outside the
        // table of two windows, even with mode 1.
        GL_Set_Default_State(id, mode);
        EXPECT_EQ(Light_Of(GL_LIGHT0, GL_POSITION), at_start) << id << " " << mode;
        EXPECT_EQ(Light_Of(GL_LIGHT1, GL_POSITION), at_start) << id << " " << mode;
    }
    EXPECT_EQ(Int_Of(GL_DEPTH_FUNC), GL_LESS);

    GL_Set_Default_State(2, 1);
    // GL stores a light position after applying the current modelview matrix, so comparing with
    // the record's plain numbers relies on that matrix being the identity, as it is initially in a
    // context. The casts repeat the rounding to single precision, for example 0.1 to 0.1f.
    const std::vector<GLfloat> expected = {static_cast<GLfloat>(light[0]), static_cast<GLfloat>(light[1]),
                                           static_cast<GLfloat>(light[2]), 0.0f};
    EXPECT_EQ(Light_Of(GL_LIGHT0, GL_POSITION), expected);
    EXPECT_EQ(Light_Of(GL_LIGHT1, GL_POSITION), expected);
    // Mode 1 touches nothing else.
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    // Position and switch are separate state: light 1 has just been placed, yet stays off as mode
    // 0 left it.
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
}

TEST_F(GL_State_Test, BuildingTheScreenFontsSetsTheLineWidthUnit) {
    // Font_Frame is a global, so its scale is set here rather than taken from whatever ran before.
    Font_Frame.Scale = 1.0f;
    GL_Build_Font(Font_Frame, 1600, 1030);
    // With a height of 1030 the unit is 1030 / 896, about 1.15; the width of 1600 plays no part in
    // the expected value.
    EXPECT_FLOAT_EQ(GL_Line_Width, 1030.0f / 896.0f);
    // The unit reaches GL only through this call, so the width read back checks both steps
    // together.
    GL_Set_Default_State(1, 0);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 1030.0f / 896.0f);
    // The font is deleted while the fixture's context still exists; the context is a member and
    // goes only after the test body and TearDown.
    GL_Delete_Font(Font_Frame);
}

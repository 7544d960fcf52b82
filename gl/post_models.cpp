/*
 * Draws the bodies of the shown post-processing step into a frame list, as a run of passes over
 * one depth order. PST_Shown_Stage finds the stage, PST_Order_Models ranks its entries, and
 * PST_Draw_Process_Models hands that order to the passes. A pass reads the global PST settings
 * (variable code, display state, section switches) to decide whether it applies, then visits the
 * shown entries through For_Post_Bodies and picks among them by the halves of their display word.
 * Passes switch on the GL state they need and put it back at the end, so the next one starts from
 * the same defaults.
 */
#include "gl/post_models.h"

#include "gl/color_textures.h"
#include "gl/contact_faces.h"
#include "gl/flow_grid_common.h"
#include "gl/flow_grid_lines.h"
#include "gl/flow_grid_marks.h"
#include "gl/flow_grid_surfaces.h"
#include "gl/flow_line_draw.h"
#include "gl/frame_draw.h"
#include "gl/gl_state.h"
#include "gl/iso_draw.h"
#include "gl/model_edges.h"
#include "gl/model_faces.h"
#include "gl/model_labels.h"
#include "gl/pre_scene.h"
#include "gl/scene_bodies.h"
#include "gl/scene_extents.h"
#include "gl/scene_pass.h"
#include "gl/section_edges.h" // PST_Variable_Code
#include "gl/vector_arrows.h"
#include "model/records/iso_lines.h"
#include "model/shell/window_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double HUGE_KEY = std::numeric_limits<double>::max();
constexpr std::uint8_t LABEL_GREY = 229;
constexpr std::uint8_t POST_MODELS_RED[3] = {255, 0, 0};
constexpr std::uint8_t WHITE[3] = {255, 255, 255};

enum class Group { Workpiece, Upper_Die, Lower_Die };

// One shown entry of the stage with its body and the halves of its display word.
struct Post_Body {
    // Entry points into the stage's own model list and Body at the model that PST_Body returned;
    // this struct owns neither.
    const PST_Stage_Model* Entry;
    const Model* Body;
    Group Kind;
    // Low half of the display word, as the body passes read it: up to 3 draws faces, with 2 adding
    // points and outline edges and 3 the mesh edges; 4 is outline only and 5 wireframe. The
    // variable code and display state can override this.
    std::int16_t Mode;
    // High half of the display word. A positive value keeps the body out of the opaque pass, a
    // negative one out of the transparent pass. It is not the alpha, which comes from the entry's
    // Flag.
    std::int16_t Transparency;
    bool Workpiece() const { return Kind == Group::Workpiece; }
};

// What the passes read of the post view once per pass.
struct View_Settings {
    int Code = 0;  // shown variable code
    int State = 0; // display state
    bool Two_D = false;
    bool Analysis_Die = false;
};

// Takes a fresh copy of the PST globals, so a pass works with one consistent set of settings from
// its first test to its last body.
View_Settings Settings() {
    View_Settings s;
    s.Code = PST_Variable_Code();
    s.State = PST.Contour_Display;
    const int kind = Model_Word_Low(PST.Kind);
    s.Two_D = kind == 2 || kind == -2;
    s.Analysis_Die = PST.Die_Mode == 1;
    return s;
}

bool In(int code, std::initializer_list<int> codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool Boundary_Code(int code) { return code >= 106 && code <= 111; }

// Codes that carry no contourable scalar field.
bool No_Scalar_Field(int code) { return In(code, {5, 10, 11, 90, 91, 93, 94, 95}) || Boundary_Code(code); }

// Codes a workpiece still shows in display state 3 (iso surfaces) with its faces and outline.
bool Shown_In_Iso_Surface_State(int code) {
    // Not the same set as No_Scalar_Field: 104 is here though it has a contourable field, while 11
    // and 93 are missing, so in state 3 the opaque pass draws no workpiece faces for those two.
    return In(code, {5, 10, 90, 91, 94, 95, 104}) || Boundary_Code(code);
}

Group Group_Of(std::int32_t kind) {
    // Has no range check of its own: a kind below 30 would count as a workpiece and one above 41
    // as a lower die, so unsupported kinds must be dropped before the result is used.
    return kind <= 33 ? Group::Workpiece : kind <= 37 ? Group::Upper_Die : Group::Lower_Die;
}

// Calls visit for every shown entry (not hidden, kind 30-41, body within its array) in `order`.
template <class Visit> void For_Post_Bodies(const Stage_Order& order, Visit visit) {
    const PST_Stage* stage = PST_Shown_Stage();
    if (stage == nullptr) return;
    // The count and the array's upper bound are both respected, as either may be the smaller. The
    // stage is looked up anew here, so a position in `order` that doesn't fit it is skipped
    // instead of read.
    const int n = std::min(stage->nMODL, stage->Models.Upper());
    for (const std::int32_t pos : order) {
        if (pos < 1 || pos > n) continue;
        const PST_Stage_Model& e = stage->Models(pos);
        const Model* body = PST_Body(e.Kind, e.Index);
        if (body == nullptr || Scene_Hidden(e.Display_Word)) continue;
        // The visitor gets a temporary, so it must not keep the reference after it returns.
        visit(Post_Body{&e, body, Group_Of(e.Kind), Model_Word_Low(e.Display_Word),
                        Model_Word_High(e.Display_Word)});
    }
}

// The iso record of a shown body, or nullptr.
const ISO_Record* Iso_Of(const Post_Body& b) {
    // The array and its count must be chosen by the same group, because Entry->Index counts from 1
    // within its own group: index 2 of an upper die is ISO.UDIE(2), not the second record overall.
    const ISO_Record_Array& a = b.Kind == Group::Workpiece   ? ISO.WPCS
                                : b.Kind == Group::Upper_Die ? ISO.UDIE
                                                             : ISO.LDIE;
    const std::int32_t n = b.Kind == Group::Workpiece   ? ISO.nWPCS
                           : b.Kind == Group::Upper_Die ? ISO.nUDIE
                                                        : ISO.nLDIE;
    const std::int32_t k = b.Entry->Index;
    if (k < 1 || k > n || k > a.Upper()) return nullptr;
    return &a(k);
}

bool Post_Models_Has_Faces(const Model& m) { return m.T3.nFace > 0 || m.Q4.nFace > 0; }
bool Has_Values(const Model& m) { return m.R1.nVal > 0; }

// The colour of a body: the entry's, red for a die in "Analysis Die".
const std::uint8_t* Body_Color(const Post_Body& b, const View_Settings& s) {
    return !b.Workpiece() && s.Analysis_Die ? POST_MODELS_RED : b.Entry->Color;
}

float Scale() { return GL_Line_Width; }

// How a body's faces are coloured.
enum class Face_Style { None, Uniform, Values, Contact, Banded };

// The order of these tests matters, as the first match wins. A workpiece with code 10 in state 1
// comes out Uniform and never reaches the Banded test, while the same state with a code not named
// above it gives Banded. Bodies without values are Uniform before any code is looked at, since
// there is nothing to colour them by.
Face_Style Style_Of(const Post_Body& b, const View_Settings& s) {
    if (!Has_Values(*b.Body)) return Face_Style::Uniform;
    if (b.Workpiece()) {
        if (Model_Word_Low(PST.Cut_Word) == 1 && PST.Cut_Section_Only == 1) return Face_Style::Uniform;
        if (In(s.Code, {10, 104})) return Face_Style::Uniform;
        if (s.Code == 11) return Face_Style::None;
        if (In(s.Code, {90, 91, 108})) return Face_Style::Contact;
        if (In(s.Code, {94, 95})) return Face_Style::Uniform;
        if (s.State == 1) return Face_Style::Banded;
        if (s.State == 2) return Face_Style::Uniform;
        return Face_Style::Values;
    }
    // Dies take colours from values only for codes 81 and 82; for any other code they keep one
    // plain colour, whatever the display state.
    if (!In(s.Code, {81, 82})) return Face_Style::Uniform;
    if (s.State == 1) return Face_Style::Banded;
    if (s.State == 2) return Face_Style::Uniform;
    return Face_Style::Values;
}

// The colour map (1..3) of banded faces.
int Color_Map(const Post_Body& b, const View_Settings& s) {
    // Code 80 gives map 2 for a workpiece. Dies are banded only for 81 and 82, so they end up with
    // map 2 as well.
    if (s.Code == 13) return 3;
    if (b.Workpiece() ? In(s.Code, {80, 82}) : In(s.Code, {81, 82})) return 2;
    return 1;
}

// One body's faces in its style; `transparent` sends every face with the entry's alpha, else only
// those facing the viewer, opaque.
void Post_Models_Emit_Faces(const Window_View& view, const Post_Body& b, const View_Settings& s,
                            bool transparent, Frame_List& list) {
    const Face_Style style = Style_Of(b, s);
    if (style == Face_Style::None || !Post_Models_Has_Faces(*b.Body)) return;
    const std::uint8_t alpha = transparent ? b.Entry->Flag : 255;
    const std::uint8_t* c = Body_Color(b, s);
    const bool banded = style == Face_Style::Banded;
    const Contour_Textures& maps = Contour_Textures_Of(view);
    // Map 0 just means that no texture is used; the indexes into maps are read only when the faces
    // are banded.
    const int map = banded ? Color_Map(b, s) : 0;
    if (banded) {
        // Banded faces are lit by light 1 in place of light 0 and start from white, so the body's
        // own colour plays no part in them. The block at the end of this function undoes each of
        // these switches; without it the next body would be drawn with this body's texture and
        // light.
        list.Disable(Frame_Cap::Light_0);
        list.Enable(Frame_Cap::Light_1);
        list.Enable(Frame_Cap::Texture_1D);
        // Transparent faces take the map's texture with alpha.
        list.Bind_Texture_1D(maps.Texture[transparent ? map + 3 : map], maps.List[map]);
        c = WHITE;
    }
    // Value and contact colours differ from corner to corner, so they need smooth shading to blend
    // across a face; flat shading would give each triangle a single colour.
    const bool smooth = style == Face_Style::Values || style == Face_Style::Contact;
    if (smooth) list.Shade_Model(true);
    const char option = banded ? 'T' : style == Face_Style::Uniform ? 'S' : 'M';
    // Banded faces with a corner without a finite value are drawn beside the bands in the no-value grey.
    const bool no_value = banded && GL_Model_No_Value_Nodes(*b.Body);
    auto emit = [&](char letter) {
        if (transparent)
            GL_Model_Faces_Transparent(view, *b.Body, letter, list);
        else
            GL_Model_Faces(view, *b.Body, letter, "CULL", list);
    };
    // One complete run over the body's faces. It sets the colour itself each time, because the
    // transparent case runs it twice and the no-value faces may come in between.
    auto faces = [&]() {
        list.Begin(Frame_Primitive::Triangles, true, banded);
        list.Set_Color(c[0], c[1], c[2], alpha);
        if (style == Face_Style::Contact) {
            if (transparent)
                GL_Model_Faces_Transparent_Smooth(view, *b.Body, "M", list);
            else
                GL_Model_Faces_Smooth(view, *b.Body, "M", "CULL", list);
        } else {
            emit(option);
        }
        list.End();
        // Has to follow End, since these faces are a group of their own and GL does not allow
        // state changes or a new group inside an open one. The same alpha is passed on, so grey
        // parts are as transparent as the bands.
        if (no_value) Contour_No_Value_Faces(alpha, list, [&] { emit('N'); });
    };
    if (transparent) {
        // The far side first, the near side blended over it; culling ends on back faces.
        list.Cull_Face(true);
        faces();
        list.Cull_Face(false);
        faces();
    } else {
        faces();
    }
    if (smooth) list.Shade_Model(false);
    if (banded) {
        list.Bind_Texture_1D(0, 0);
        list.Disable(Frame_Cap::Texture_1D);
        list.Disable(Frame_Cap::Light_1);
        list.Enable(Frame_Cap::Light_0);
    }
}

// Node points and outline edges in black.
void Emit_Points_And_Edges(const Window_View& view, const Model& body, const char* face_mode,
                           Frame_List& list) {
    // Callers switch lighting off before this, as lit lines would not come out in the plain black
    // set here.
    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Points);
    GL_Model_Node_Vertices(view, body, 'S', face_mode, list);
    list.End();
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Edge_Vertices(view, body, 'S', face_mode, list);
    list.End();
}

// Every mesh edge in black.
void Emit_Mesh(const Window_View& view, const Model& body, const char* face_mode, Frame_List& list) {
    list.Set_Color(0, 0, 0);
    list.Begin(Frame_Primitive::Lines);
    GL_Model_Outline_Vertices(view, body, 'S', face_mode, list);
    list.End();
}

// A die shown by a die temperature code while iso surfaces are shown draws no faces and no black lines.
bool Die_Iso_Surface(const View_Settings& s) { return In(s.Code, {81, 82}) && s.State == 3; }

// The width rule of the flow lines: sets line width and point size from the settings byte and says
// whether it changed them.
bool Flow_Width(std::int8_t w, Frame_List& list) {
    // A positive setting gives 1.5 times the general line width whatever its size, a value below
    // -1 gives its magnitude as the width, and 0 or -1 changes nothing. So 2 at a scale of 1 gives
    // 1.5, and -3 gives 3. The result tells the caller whether Widths_Back is needed.
    float width = 0;
    if (w > 0)
        width = 1.5f * Scale();
    else if (std::abs(static_cast<int>(w)) > 1)
        width = static_cast<float>(std::abs(static_cast<int>(w)));
    else
        return false;
    list.Line_Width(width);
    list.Point_Size(width);
    return true;
}

void Widths_Back(Frame_List& list) {
    list.Line_Width(Scale());
    list.Point_Size(Scale());
}

// Passes test this before they fetch the window's view, so that MDI_Table isn't asked for a window
// number that failed the check.
bool Window_Ok(std::int32_t window) { return Scene_Window_Valid(window) && PST_Shown_Stage() != nullptr; }

} // namespace

// Goes from the current step to the low half of its stage word, and from there to the entry of
// PROC. For example, if step 4 is current and the low half of Stage_Word(4) is 2, the result is
// PROC(2). Each index is checked against both the count and the array bound before use. A stage
// without models counts as no stage, so callers that get a pointer can rely on at least one entry.
const PST_Stage* PST_Shown_Stage() {
    const PST_Step_Directory& step = PST.Step;
    if (step.nStep <= 0 || step.Current < 1 || step.Current > step.nStep ||
        step.Current > step.Stage_Word.Upper())
        return nullptr;
    const std::int32_t jd = Model_Word_Low(step.Stage_Word(step.Current));
    if (jd < 1 || jd > PST.nPROC || jd > PST.PROC.Upper()) return nullptr;
    const PST_Stage& stage = PST.PROC(jd);
    if (stage.nMODL < 1 || stage.Models.Upper() < 1) return nullptr;
    return &stage;
}

void PST_Sort_Models_By_Depth(std::vector<double>& keys, Stage_Order& order, std::int32_t first,
                              std::int32_t last) {
    PRE_Sort_Models_By_Key(keys, order, first, last);
}

// Returns 1-based positions in the stage's model list, not body numbers. The list is empty when
// the window or the stage is not valid.
Stage_Order PST_Order_Models(std::int32_t window) {
    if (!Scene_Window_Valid(window)) return {};
    const PST_Stage* stage = PST_Shown_Stage();
    if (stage == nullptr) return {};
    const int n = std::max(0, std::min(stage->nMODL, stage->Models.Upper()));
    Stage_Order order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i + 1;
    // A flat view without mirroring keeps the list order, so the entries are drawn as they stand
    // in the stage and no view boxes are computed.
    if (Settings().Two_D && Model_Word_Low(PST.Mirror.On) == 0) return order;
    std::vector<double> keys(order.size(), 0.0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const PST_Stage_Model& e = stage->Models(order[i]);
        // An unsupported kind gets the lowest possible key and stays in the list; it is dropped
        // later, when the order is walked. An entry of a valid kind whose body is missing keeps
        // the key 0.
        if (e.Kind < 30 || e.Kind > 41) {
            keys[i] = -HUGE_KEY;
            continue;
        }
        const Model* body = PST_Body(e.Kind, e.Index);
        if (body == nullptr) continue;
        double box[6];
        // The box must be cleared for each body, or the extent of the previous one could carry
        // over into this key.
        Scene_Box_Clear(box);
        Model_View_Box(window, *body, box);
        // The key is the upper z bound of the body's box in view coordinates, so the order depends
        // on the window's present view and has to be made again when that view turns.
        keys[i] = box[5];
    }
    PST_Sort_Models_By_Depth(keys, order, 1, static_cast<std::int32_t>(order.size()));
    return order;
}

// True when the cut leaves only the section to show, or when the slider code is 5. The contour,
// iso, flow and vector passes then draw nothing, while labels and the body passes still run.
bool PST_Section_Skip() {
    return PST.Cut_Slider_Code == 5 || (Model_Word_Low(PST.Cut_Word) == 1 && PST.Cut_Section_Only == 1);
}

// Applies to display state 2 only. Workpieces take part unless the code is 81, dies only for 81
// and 82, so with code 82 both get lines and with code 81 just the dies.
void PST_Draw_Contour_Lines(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const View_Settings s = Settings();
    if (!Window_Ok(window) || s.State != 2 || PST_Section_Skip() || No_Scalar_Field(s.Code)) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    // Twice the general width here, put back after the loop, since the passes that follow draw
    // their lines without setting a width.
    list.Line_Width(2.0f * Scale());
    list.Set_Color(0, 0, 0);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Workpiece() ? In(s.Code, {81, 93}) : !In(s.Code, {81, 82})) return;
        if (const ISO_Record* iso = Iso_Of(b))
            GL_PST_Lines_Colored(view, *b.Body, *iso, b.Mode, b.Transparency, 'M', list);
    });
    list.Line_Width(Scale());
    list.Disable(Frame_Cap::Depth_Test);
}

void PST_Draw_ISO_Surfaces(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const View_Settings s = Settings();
    if (!Window_Ok(window) || s.State != 3 || PST_Section_Skip() || No_Scalar_Field(s.Code)) return;
    const Window_View& view = MDI.MDI_Table(window);
    // Keeps the choice of bodies in one place, so that the triangle round and the line round below
    // cover the same ones.
    auto each = [&](auto draw) {
        For_Post_Bodies(order, [&](const Post_Body& b) {
            if (b.Workpiece() ? In(s.Code, {81, 93}) : !In(s.Code, {81, 82})) return;
            if (const ISO_Record* iso = Iso_Of(b)) draw(b, *iso);
        });
    };
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Set_Color(0, 0, 0);
    // The surfaces of all bodies go first, lit; the lines follow with lighting off, so that the
    // light does not shade them.
    each([&](const Post_Body& b, const ISO_Record& iso) {
        GL_PST_Triangles_Colored(view, *b.Body, iso, b.Mode, b.Transparency, 'M', list);
    });
    list.Disable(Frame_Cap::Lighting);
    list.Line_Width(2.0f * Scale());
    each([&](const Post_Body& b, const ISO_Record& iso) {
        GL_PST_Lines_Colored(view, *b.Body, iso, b.Mode, b.Transparency, 'M', list);
    });
    list.Line_Width(Scale());
    list.Disable(Frame_Cap::Depth_Test);
}

// Runs for code 10 alone and touches only workpieces. A flat view draws the 2D grid, which needs
// no iso record; otherwise the lines come from the iso record, and a workpiece without one is left
// out.
void PST_Draw_Flow_Lines(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const View_Settings s = Settings();
    if (!Window_Ok(window) || s.Code != 10 || PST_Section_Skip()) return;
    const Window_View& view = MDI.MDI_Table(window);
    auto workpieces = [&](auto draw) {
        For_Post_Bodies(order, [&](const Post_Body& b) {
            if (b.Workpiece()) draw(b);
        });
    };
    list.Enable(Frame_Cap::Depth_Test);
    if (s.Two_D) {
        const PST_Flow_2D& grid = PST.Flow2D;
        const bool widened = Flow_Width(static_cast<std::int8_t>(grid.Grid_Advanced[GRID_LINE_WIDTH]), list);
        workpieces([&](const Post_Body& b) {
            GL_PST_Grid_Lines(view, *b.Body, grid, list);
            GL_PST_Grid_Cut_Segments(view, *b.Body, grid, list);
        });
        // The widths go back before the knots and markers, so the line setting doesn't reach them.
        if (widened) Widths_Back(list);
        list.Enable(Frame_Cap::Lighting);
        list.Shade_Model(true);
        workpieces([&](const Post_Body& b) {
            GL_PST_Grid_Knots(view, *b.Body, grid, list);
            GL_PST_Grid_Markers(view, *b.Body, grid, list);
        });
    } else {
        const bool widened =
            Flow_Width(static_cast<std::int8_t>(PST.Flow3D.Flow_Advanced[GRID_LINE_WIDTH]), list);
        workpieces([&](const Post_Body& b) {
            const ISO_Record* iso = Iso_Of(b);
            if (iso == nullptr) return;
            list.Set_Color(0, 0, 0);
            GL_PST_Flow_Lines(view, *b.Body, *iso, b.Mode, b.Transparency, list);
            GL_Model_Edge_Lines(view, *b.Body, *iso, list);
        });
        if (widened) Widths_Back(list);
    }
    // Shared by both branches. The 3D branch turned neither on, so there these two only restate
    // what already holds.
    list.Shade_Model(false);
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Depth_Test);
}

void PST_Draw_Flow_Surfaces(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const View_Settings s = Settings();
    if (!Window_Ok(window) || s.Code != 11 || PST_Section_Skip()) return;
    const Window_View& view = MDI.MDI_Table(window);
    auto workpieces = [&](auto draw) {
        For_Post_Bodies(order, [&](const Post_Body& b) {
            if (b.Workpiece()) draw(b);
        });
    };
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    if (s.Two_D) {
        const PST_Flow_2D& grid = PST.Flow2D;
        // The offset shifts the filled surfaces in depth, so that the grid lines drawn on them
        // next are not broken up by faces at the same depth.
        list.Enable(Frame_Cap::Polygon_Offset_Fill);
        workpieces([&](const Post_Body& b) {
            GL_PST_Grid_Surfaces(view, *b.Body, grid, list);
            GL_PST_Grid_Cut_Surfaces(view, *b.Body, grid, list);
        });
        list.Disable(Frame_Cap::Polygon_Offset_Fill);
        list.Disable(Frame_Cap::Lighting);
        list.Line_Width(1.5f * Scale());
        list.Point_Size(1.5f * Scale());
        // A second walk over the workpieces, not part of the first, because lines need lighting
        // off and a wider pen than the surfaces.
        workpieces([&](const Post_Body& b) {
            GL_PST_Grid_Lines(view, *b.Body, grid, list);
            GL_PST_Grid_Cut_Segments(view, *b.Body, grid, list);
        });
        Widths_Back(list);
        list.Enable(Frame_Cap::Lighting);
        list.Shade_Model(true);
        workpieces([&](const Post_Body& b) { GL_PST_Grid_Markers(view, *b.Body, grid, list); });
        list.Shade_Model(false);
        list.Disable(Frame_Cap::Lighting);
    } else {
        workpieces([&](const Post_Body& b) {
            if (const ISO_Record* iso = Iso_Of(b)) {
                list.Set_Color(0, 0, 0);
                GL_PST_Flow_Surface_Triangles(view, *b.Body, *iso, b.Mode, b.Transparency, list);
            }
        });
        list.Disable(Frame_Cap::Lighting);
        list.Line_Width(1.5f * Scale());
        list.Point_Size(1.5f * Scale());
        workpieces([&](const Post_Body& b) {
            if (const ISO_Record* iso = Iso_Of(b)) {
                list.Set_Color(0, 0, 0);
                GL_PST_Flow_Lines(view, *b.Body, *iso, b.Mode, b.Transparency, list);
                GL_Model_Edge_Lines(view, *b.Body, *iso, list);
            }
        });
        Widths_Back(list);
    }
    list.Disable(Frame_Cap::Depth_Test);
}

void PST_Draw_Vector_Glyphs(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    const View_Settings s = Settings();
    if (!Window_Ok(window) || PST_Section_Skip()) return;
    // Code 12 gives arrows only while the display state is neither 2 nor 3, so they don't mix with
    // contour lines or iso surfaces. The codes in the list below give them in every state.
    const bool velocity = s.Code == 12 && s.State != 2 && s.State != 3;
    if (!velocity && !In(s.Code, {28, 29, 30, 48, 49, 50, 68, 69, 70, 93, 94, 95, 106, 107, 109, 110, 111}))
        return;
    // The die-wear arrows take their length from the last workpiece body of the step.
    const Model* last = Scene_Body_At(PST.WPCS, PST.nWPCS, PST.nWPCS);
    double length = 0;
    // Both checks come before any state is switched on, so leaving here needs no clean-up. Without
    // a last workpiece or a usable length, no arrows are drawn for any code.
    if (last == nullptr || !PST_Arrow_Length(*last, PST_Arrow_Length_Factor(s.Code), length)) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Shade_Model(true);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (!Has_Values(*b.Body)) return;
        const std::uint8_t* c = b.Entry->Color;
        if (b.Workpiece()) {
            if (In(s.Code, {81, 93})) return;
            list.Set_Color(c[0], c[1], c[2]);
            GL_PST_Node_Arrows(view, *b.Body, b.Mode, b.Transparency, "M", list);
        } else if (s.Code == 93) {
            list.Set_Color(c[0], c[1], c[2]);
            // The step's largest value, so that every die's arrows stand on one scale.
            double reference = b.Body->Range_Max;
            GL_PST_Die_Wear_Arrows(view, *b.Body, b.Mode, b.Transparency, "M", length, reference, list);
        }
    });
    list.Shade_Model(false);
    list.Disable(Frame_Cap::Lighting);
    list.Disable(Frame_Cap::Depth_Test);
}

void PST_Draw_Labels(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    if (!Window_Ok(window)) return;
    // The label word of a stage entry is its third display word.
    auto nodes = [](const Post_Body& b) { return Model_Word_Low(b.Entry->Display_Word_3) > 0; };
    auto elements = [](const Post_Body& b) { return Model_Word_High(b.Entry->Display_Word_3) >= 1; };
    // A first walk finds out whether anything is labelled, so that a scene without labels selects
    // no font and changes no state.
    bool any = false;
    For_Post_Bodies(order, [&](const Post_Body& b) { any = any || nodes(b) || elements(b); });
    if (!any) return;
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    list.Set_Color(LABEL_GREY, LABEL_GREY, LABEL_GREY);
    const bool print = view.Target == 1;
    // The size is cut off, not rounded: a scale of 1.25 gives 12.5 and so 12.
    list.Select_Font(print ? Frame_Font::Print : Frame_Font::Screen,
                     static_cast<int>(std::trunc(10.0 * static_cast<double>(Scale()))));
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (nodes(b)) GL_Model_Node_Labels(view, *b.Body, 'S', list);
        if (elements(b)) GL_Model_Element_Labels(view, *b.Body, 'S', list);
    });
    list.Disable(Frame_Cap::Depth_Test);
}

// Three walks: lit faces, then outline edges, then mesh edges. The faces are offset in depth so
// that the black lines on the same surfaces stay visible, and the lines are drawn after lighting
// is off.
void PST_Draw_Opaque_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    if (!Window_Ok(window)) return;
    const View_Settings s = Settings();
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Mode > 3 || b.Transparency > 0) return;
        if (b.Workpiece()) {
            // In state 3 a workpiece keeps its faces only for the listed codes, as faces would
            // otherwise hide the iso surfaces inside it. In other states it is left out for 11, 81
            // and 93.
            if (s.State == 3 ? !Shown_In_Iso_Surface_State(s.Code) : In(s.Code, {11, 81, 93})) return;
        } else if (Die_Iso_Surface(s)) {
            return;
        }
        Post_Models_Emit_Faces(view, b, s, false, list);
    });
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Disable(Frame_Cap::Lighting);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Transparency > 0) return;
        // In state 3 a workpiece's outline follows the code alone and its mode is ignored. In
        // state 2 it is mode 1 that gets the outline, while in the remaining states it is mode 2.
        bool outline = false;
        if (!b.Workpiece())
            outline = b.Mode == 2 && !Die_Iso_Surface(s);
        else if (s.State == 3)
            outline = Shown_In_Iso_Surface_State(s.Code);
        else if (s.State == 2)
            outline = b.Mode == 1;
        else
            outline = b.Mode == 2 && !In(s.Code, {11, 81, 93});
        if (outline) Emit_Points_And_Edges(view, *b.Body, "CULL", list);
    });
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Transparency > 0) return;
        bool mesh = false;
        if (!b.Workpiece())
            mesh = b.Mode == 3 && !Die_Iso_Surface(s);
        else if (s.State == 3)
            mesh = In(s.Code, {5, 90, 91, 94, 95}) || Boundary_Code(s.Code);
        else
            mesh = b.Mode == 3 && !In(s.Code, {10, 11, 81, 93, 104});
        if (mesh) Emit_Mesh(view, *b.Body, "CULL", list);
    });
    list.Disable(Frame_Cap::Depth_Test);
}

void PST_Draw_Transparent_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    if (!Window_Ok(window)) return;
    const View_Settings s = Settings();
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    // Faces are still tested against the depth of the opaque bodies but leave none themselves, so
    // a near transparent body does not remove one behind it that is drawn later. Writing must be
    // on again at the end: GL ignores a depth clear while it is off.
    list.Depth_Mask(false);
    list.Enable(Frame_Cap::Lighting);
    list.Enable(Frame_Cap::Blend);
    list.Enable(Frame_Cap::Polygon_Offset_Fill);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Mode > 3 || b.Transparency < 0) return;
        if (b.Workpiece() && In(s.Code, {81, 93})) return;
        Post_Models_Emit_Faces(view, b, s, true, list);
    });
    list.Disable(Frame_Cap::Polygon_Offset_Fill);
    list.Disable(Frame_Cap::Blend);
    list.Disable(Frame_Cap::Lighting);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Mode != 2 || b.Transparency < 0) return;
        if (b.Workpiece() && In(s.Code, {81, 93})) return;
        // Dies are drawn with "NONE" and not "CULL", so their far edges are not culled and can
        // show through the transparent faces.
        Emit_Points_And_Edges(view, *b.Body, b.Workpiece() ? "CULL" : "NONE", list);
    });
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Mode != 3 || b.Transparency < 0) return;
        if (b.Workpiece() && In(s.Code, {10, 11, 81, 93})) return;
        Emit_Mesh(view, *b.Body, "NONE", list);
    });
    list.Depth_Mask(true);
    list.Disable(Frame_Cap::Depth_Test);
}

// Takes bodies of mode 5 whatever their transparency half says. Edges are coloured by value for
// workpieces and for dies under 81 and 82, except in state 2, where they keep the body's colour.
void PST_Draw_Wireframe_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    if (!Window_Ok(window)) return;
    const View_Settings s = Settings();
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        if (b.Mode != 5) return;
        const std::uint8_t* c = Body_Color(b, s);
        const bool by_value = (b.Workpiece() || In(s.Code, {81, 82})) && s.State != 2;
        list.Begin(Frame_Primitive::Lines);
        list.Set_Color(c[0], c[1], c[2]);
        GL_Model_Edge_Vertices_Colored(view, *b.Body, by_value ? 'M' : 'S', list);
        list.End();
    });
    list.Disable(Frame_Cap::Depth_Test);
}

// Gives bodies without faces a frame of edges in their own colour. In state 3, a workpiece under a
// scalar code is outlined whatever its mode, which shows where the iso surfaces lie. With code 81
// outside that state the workpiece is outlined, and a die only in mode 4.
void PST_Draw_Outline_Bodies(std::int32_t window, const Stage_Order& order, Frame_List& list) {
    if (!Window_Ok(window)) return;
    const View_Settings s = Settings();
    const Window_View& view = MDI.MDI_Table(window);
    list.Enable(Frame_Cap::Depth_Test);
    For_Post_Bodies(order, [&](const Post_Body& b) {
        bool outline = false;
        if (b.Workpiece())
            outline = s.State == 3 ? !(In(s.Code, {90, 91, 94, 95}) || Boundary_Code(s.Code))
                                   : In(s.Code, {81, 93}) || b.Mode == 4;
        else
            outline = s.State == 3 ? In(s.Code, {81, 82}) : b.Mode == 4;
        if (!outline) return;
        const std::uint8_t* c = Body_Color(b, s);
        list.Begin(Frame_Primitive::Lines);
        list.Set_Color(c[0], c[1], c[2]);
        GL_Model_Edge_Vertices(view, *b.Body, 'S', "NONE", list);
        list.End();
    });
    list.Disable(Frame_Cap::Depth_Test);
}

void PST_Draw_Process_Models(std::int32_t window, Frame_List& list) {
    if (!Window_Ok(window)) return;
    // Computed once and passed to every pass, so they agree on the order and the view boxes are
    // not worked out again.
    const Stage_Order order = PST_Order_Models(window);
    PST_Draw_Contour_Lines(window, order, list);
    PST_Draw_ISO_Surfaces(window, order, list);
    PST_Draw_Flow_Lines(window, order, list);
    PST_Draw_Flow_Surfaces(window, order, list);
    PST_Draw_Vector_Glyphs(window, order, list);
    PST_Draw_Labels(window, order, list);
    PST_Draw_Opaque_Bodies(window, order, list);
    // Must come after the opaque bodies: blending needs their colours and depth to be there
    // already.
    PST_Draw_Transparent_Bodies(window, order, list);
    PST_Draw_Wireframe_Bodies(window, order, list);
    PST_Draw_Outline_Bodies(window, order, list);
}

void PST_Draw_Process_Models(std::int32_t window) {
    // The name stands for two functions, so the cast states that the form that fills a frame list
    // is meant.
    Scene_Draw_Pass(window, static_cast<void (*)(std::int32_t, Frame_List&)>(PST_Draw_Process_Models));
}

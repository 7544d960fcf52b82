// A pre-processing window over one stage, built in code for the stage pass, scene and tool overlay
// tests: cube bodies (with their twelve sides as outline edges) in the pre-processing arrays, stage
// entries naming them, and the tool states the scene reads, all reset around each test.
#pragma once

#include "gl/facing_flags.h"
#include "gl/frame_list.h"
#include "gl/gl_state.h"
#include "model/records/measure_tool.h"
#include "model/records/preprocessor_module.h"
#include "model/records/tool_module.h"
#include "model/records/tool_picks.h"
#include "model/shell/view_pixel_scale.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace pre_fixture {

using namespace fixtures;
using Kind = Frame_Item::Kind;

inline void Reset_Tools() {
    SYMM_Dialog = {};
    Stroke_Pick = {};
    Centering_Pick = {};
    Transform_Pick = {};
    Measure = {};
    Tool.Measure_State.Open = 0;
    Tool.Centering_State.Open = 0;
    Tool.Positioner_State.Active = 0;
}

class Stage : public ::testing::Test {
public:
    void SetUp() override {
        Reset_Modules();
        Reset_Tools();
        saved_width_ = GL_Line_Width;
        saved_background_ = Tool.Background_Mode;
        saved_symbol_ = Symbol_Size;
        GL_Line_Width = 1.5f;
        Symbol_Size = 0.1;
        Tool.Background_Mode = 0; // shaded: contrast grey white
    }
    void TearDown() override {
        Reset_Modules();
        Reset_Tools();
        GL_Line_Width = saved_width_;
        Tool.Background_Mode = saved_background_;
        Symbol_Size = saved_symbol_;
    }

    // Pre-processing window 1 showing stage `jd`, looking along `towards` (identity for +z), view
    // box -5..5.
    static std::int32_t Window(std::int32_t jd = 1, Point towards = {0, 0, 1}) {
        Window_View& w = New_Window(MDI_KIND_PREPROCESSING, 0, jd);
        const auto m = View_Towards(towards);
        std::memcpy(w.View_Matrix, m.data(), sizeof w.View_Matrix);
        if (towards == Point{0, 0, 1})
            for (int i = 0; i < 16; ++i) w.View_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
        const double box[6] = {-5, -5, 5, 5, -50, 50};
        std::memcpy(w.View_Box, box, sizeof box);
        return MDI.nMDI;
    }

    // Body n of kind 30 (workpiece), 34 (upper die) or 38 (lower die).
    static Model& Body(std::int32_t kind, int n, Model body) {
        Model_Array& a = kind < 34 ? PRE.WPCS : kind < 38 ? PRE.UDIE : PRE.LDIE;
        if (a.Count() < n) {
            if (kind < 34)
                PRE_Resize_Model1(a, n);
            else if (kind < 38)
                PRE_Resize_Model2(a, n);
            else
                PRE_Resize_Model3(a, n);
        }
        a(n) = std::move(body);
        return a(n);
    }

    // Appends an entry to stage jd (made when missing).
    static PRE_Stage_Model& Entry(std::int32_t kind, std::int32_t index, std::int16_t mode = 1,
                                  std::int16_t transparency = -1, std::int32_t select = 1,
                                  std::int32_t jd = 1) {
        if (PRE.nPROC < jd) PRE_Resize_PROC(PRE.PROC, jd);
        PROC& stage = PRE.PROC(jd);
        PRE_Resize_Models(stage.Models, stage.nMODL + 1);
        PRE_Stage_Model& e = stage.Models(++stage.nMODL);
        e.Select = select;
        e.Kind = kind;
        e.Index = index;
        e.Display_Word = Model_Word(mode, transparency);
        e.Label_Word = 0;
        e.Color[0] = 10, e.Color[1] = 20, e.Color[2] = static_cast<std::uint8_t>(30 + stage.nMODL);
        e.Color[3] = 77;
        return e;
    }

    float saved_width_ = 1.0f;
    std::uint8_t saved_background_ = 0;
    double saved_symbol_ = 0;
};

inline int Drawn_Vertex_Count(const Frame_List& list, Frame_Primitive p) {
    int n = 0;
    for (const Frame_Item& i : list.Items)
        if (i.What == Kind::Draw && i.Primitive == p) n += i.Count;
    return n;
}

inline std::vector<std::string> Texts(const Frame_List& list) {
    std::vector<std::string> t;
    for (const Frame_Item& i : list.Items)
        if (i.What == Kind::Text) t.push_back(list.Texts[static_cast<std::size_t>(i.Text)]);
    return t;
}

// Caps switched on and not off again, and depth writes left off: empty when the list leaves the state
// as it found it.
inline std::string Unbalanced(const Frame_List& list) {
    constexpr int CAPS = static_cast<int>(Frame_Cap::Light_1) + 1;
    int on[CAPS] = {};
    bool depth_write = true;
    for (const Frame_Item& i : list.Items) {
        if (i.What == Kind::Enable) ++on[static_cast<int>(i.Cap)];
        if (i.What == Kind::Disable) --on[static_cast<int>(i.Cap)];
        if (i.What == Kind::Depth_Mask) depth_write = i.Depth_Write;
    }
    std::string out;
    for (int c = 0; c < CAPS; ++c)
        if (on[c] != 0) out += "cap " + std::to_string(c) + " ";
    if (!depth_write) out += "depth writes off";
    return out;
}

} // namespace pre_fixture

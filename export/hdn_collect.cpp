/*
 * Copies the one body a project or workspace window shows into the process-wide record HDN. A
 * collection empties HDN, finds the body through the window table and lets the display mode choose
 * among faces and edges; marked edges and then vertices follow, and the sorting comes last. The
 * mode collectors look the body up again for themselves, so each can also be called alone. Faces
 * and edges are numbered from the vertex count as it stands, which is why the vertices are
 * appended after them.
 */
#include "export/hdn_collect.h"

#include "export/hdn_model_collect.h"
#include "export/hdn_model_view.h"
#include "model/records/model_arrays.h"
#include "model/records/project_record.h"
#include "model/records/workspace_module.h"
#include "model/shell/window_table.h"
#include "platform/hook_registry.h"
#include "platform/log.h"

#include <algorithm>
#include <utility>

namespace {

// Empty until installed; HDN_Update_Face_Facing then does nothing and the flags keep their values.
std::function<void(std::int32_t)> HDN_Face_Facing_Hook;

const Hook_Registration Set_HDN_Face_Facing_Hook_Registration(
    "Set_HDN_Face_Facing_Hook", [] { return static_cast<bool>(HDN_Face_Facing_Hook); },
    [] { HDN_Face_Facing_Hook = nullptr; });

constexpr std::int32_t HDN_MARK_FIRST = 9000; // edge types above it carry the marks of the model checks

// The window's body while it is shown (display mode not negative), else nullptr.
const Model* HDN_Collect_Shown_Body(std::int32_t window) {
    const Model* body = HDN_Collect_Window_Body(window);
    return body != nullptr && Model_Word_Low(body->Display_Word) >= 0 ? body : nullptr;
}

// A high half of 0 or below counts as opaque.
bool HDN_Collect_Transparent(const Model& body) { return Model_Word_High(body.Display_Word) > 0; }

// The hiding faces of an opaque body: those facing the viewer.
void HDN_Collect_Opaque_Faces(std::int32_t window, const Model& body) {
    // The three shading modes share this test, so a transparent body keeps its edges in the mixed
    // modes but adds no faces to hide them.
    if (!HDN_Collect_Transparent(body)) HDN_Add_Model_Faces(HDN, window, body, body.Color, "CULL");
}

// One window collection: HDN emptied, then, for a window of `kind` showing a body that is not hidden,
// the body's items by its display mode, its marked edges and its vertices, the faces sorted and ranged.
void HDN_Collect_Window_Of_Kind(std::int32_t window, std::int32_t kind) {
    // Emptying comes before the checks, so a refused window leaves HDN empty instead of holding
    // the last drawing.
    HDN_Clear(HDN);
    const Window_View* view = HDN_Collect_View(window);
    // The body lookup accepts both kinds of window, so this test is what holds each entry point to
    // its own.
    if (view == nullptr || view->Kind != kind) return;
    const Model* body = HDN_Collect_Shown_Body(window);
    if (body == nullptr) return;
    switch (Model_Word_Low(body->Display_Word)) {
    case MODEL_SHOW_FACES_EDGES:
        HDN_Collect_Mode_Shade_Outline(window);
        break;
    case MODEL_SHOW_FACES_VALUE_EDGES:
        HDN_Collect_Mode_Shade_Mesh(window);
        break;
    case MODEL_SHOW_EDGES:
        HDN_Collect_Mode_Outline(window);
        break;
    case MODEL_SHOW_VALUE_EDGES:
        HDN_Collect_Mode_Wireframe(window);
        break;
    default:
        HDN_Collect_Mode_Shade(window);
        break;
    }
    HDN_Collect_Marked_Edges(window);
    // Must follow the faces and edges, since it raises the vertex count they are numbered from.
    // Starting at 0 with 100 nodes, they name vertices 1 to 100, the slots this call then fills.
    HDN_Add_Model_Vertices(HDN, window, *body);
    HDN_Model_Sort_and_Range();
}

} // namespace

const Window_View* HDN_Collect_View(std::int32_t window) {
    if (window < 1 || window > MDI.nMDI || window > MDI.MDI_Table.Count()) return nullptr;
    // Points into the table itself, so don't keep it across a resize.
    return &MDI.MDI_Table(window);
}

const Model* HDN_Collect_Body(std::int32_t kind, std::int32_t index, const Model_Array& wpcs, int n_wpcs,
                              const Model_Array& udie, int n_udie, const Model_Array& ldie, int n_ldie) {
    const Model_Array* bodies = nullptr;
    int count = 0;
    if (kind >= 30 && kind <= 33)
        bodies = &wpcs, count = n_wpcs;
    else if (kind >= 34 && kind <= 37)
        bodies = &udie, count = n_udie;
    else if (kind >= 38 && kind <= 41)
        bodies = &ldie, count = n_ldie;
    // The smaller of the count and the array's length is the limit: with a count of 5 but 3
    // entries, index 4 gives nullptr.
    if (bodies == nullptr || index < 1 || index > std::min(count, bodies->Count())) return nullptr;
    return &(*bodies)(index);
}

const Model* HDN_Collect_Window_Body(std::int32_t window) {
    const Window_View* view = HDN_Collect_View(window);
    if (view == nullptr) return nullptr;
    if (view->Kind == MDI_KIND_PROJECT)
        return HDN_Collect_Body(view->Sub_Kind, view->Index, PRJ.WPCS, PRJ.nWPCS, PRJ.UDIE, PRJ.nUDIE,
                                PRJ.LDIE, PRJ.nLDIE);
    if (view->Kind != MDI_KIND_WORKSPACE || view->Sub_Kind < 30 || view->Sub_Kind > 33) return nullptr;
    if (view->Index < 1 || view->Index > std::min(WSP.nModel, WSP.Model.Count())) return nullptr;
    return &WSP.Model(view->Index);
}

void Set_HDN_Face_Facing_Hook(std::function<void(std::int32_t id)> hook) {
    HDN_Face_Facing_Hook = std::move(hook);
}

void HDN_Update_Face_Facing(std::int32_t id) {
    if (HDN_Face_Facing_Hook) HDN_Face_Facing_Hook(id);
}

void HDN_Collect_Window(std::int32_t window) { HDN_Collect_Window_Of_Kind(window, MDI_KIND_PROJECT); }

void HDN_Collect_Window_2(std::int32_t window) { HDN_Collect_Window_Of_Kind(window, MDI_KIND_WORKSPACE); }

void HDN_Collect_Mode_Shade(std::int32_t window) {
    if (const Model* body = HDN_Collect_Shown_Body(window)) HDN_Collect_Opaque_Faces(window, *body);
}

void HDN_Collect_Mode_Shade_Outline(std::int32_t window) {
    const Model* body = HDN_Collect_Shown_Body(window);
    if (body == nullptr) return;
    HDN_Collect_Opaque_Faces(window, *body);
    HDN_Add_Model_Edges(HDN, window, *body, body->Color, "NONE");
}

void HDN_Collect_Mode_Shade_Mesh(std::int32_t window) {
    const Model* body = HDN_Collect_Shown_Body(window);
    if (body == nullptr) return;
    HDN_Collect_Opaque_Faces(window, *body);
    HDN_Add_Model_Edges_Colored(HDN, window, *body, body->Color);
}

void HDN_Collect_Mode_Outline(std::int32_t window) {
    if (const Model* body = HDN_Collect_Shown_Body(window))
        HDN_Add_Model_Edges(HDN, window, *body, body->Color, "NONE");
}

void HDN_Collect_Mode_Wireframe(std::int32_t window) {
    if (const Model* body = HDN_Collect_Shown_Body(window))
        HDN_Add_Model_Edges_Colored(HDN, window, *body, body->Color);
}

void HDN_Collect_Marked_Edges(std::int32_t window) {
    const Model* body = HDN_Collect_Shown_Body(window);
    // The counters decide whether the edges are scanned at all; the edge type decides which are
    // taken.
    if (body != nullptr && (body->nMulti != 0 || body->nNull != 0 || body->nOpen != 0))
        HDN_Add_Marked_Edges(HDN, window, *body);
}

void HDN_Add_Model_Vertices(HDN_Module& hdn, std::int32_t window, const Model& model) {
    Log_Write_Values("Model_source.V3.nXYZ ", {double(model.V3.nXYZ)});
    Log_Write_Values("HDN.V3.nXYZ ", {double(hdn.V3.nXYZ)});
    const Window_View* view = HDN_Collect_View(window);
    // The old count is kept in first because nXYZ changes only at the end; a body without nodes
    // leaves the record as it was.
    const int n = HDN_Collect_Node_Count(model), first = hdn.V3.nXYZ;
    if (view == nullptr || n == 0) return;
    HDN_Reserve_Vertices(hdn, first + n);
    for (int k = 1; k <= n; ++k) {
        // Each vertex takes three slots, 1-based: with first = 10, node 2 is read from slot 4 and
        // written from slot 34.
        HDN_View_Transform(view->View_Matrix, model.V3.XYZ.At(3 * k - 2), 1.0,
                           hdn.V3.XYZ.At(3 * (first + k) - 2));
        hdn.V3.Vertex_Flag(first + k) = 0;
    }
    hdn.V3.nXYZ = first + n;
}

void HDN_Add_Marked_Edges(HDN_Module& hdn, std::int32_t window, const Model& model) {
    if (HDN_Collect_View(window) == nullptr) return;
    const Model_E2& e = model.E2;
    const auto take = [&](int i) { return e.Type(i) > HDN_MARK_FIRST; };
    const auto color_of = [&](int i, std::uint8_t* rgb) {
        static const std::uint8_t colors[4][3] = {{255, 0, 0}, {0, 64, 0}, {0, 128, 255}, {255, 255, 255}};
        // Type 9002 gives mark 2 and entry 1; type 9007 gives mark 7, outside 1 to 3, and falls
        // back to entry 3.
        const std::int32_t mark = e.Type(i) - HDN_MARK_FIRST;
        std::copy_n(colors[mark >= 1 && mark <= 3 ? mark - 1 : 3], 3, rgb);
    };
    HDN_Collect_Edges(hdn, model, take, color_of);
}

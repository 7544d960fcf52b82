/*
 * Cuts the displayed bodies with the current plane and renews what is drawn on the cut. The plane
 * passes from the shared PST record into CUT before any body is cut, because the kernels read it
 * there. Each section is then cut, merged and given its normals and facing, and the value and line
 * passes follow once all three kinds of body are done.
 */
#include "post/section_cut.h"

#include "model/post_view/picked_node.h"
#include "model/post_view/post_services.h"
#include "model/records/measure_tool.h"
#include "model/records/post_record.h"
#include "model/shell/window_table.h"
#include "model/tools/distance_measure.h"
#include "post/section_kernels.h"
#include "post/section_lines.h"
#include "post/section_merge.h"
#include "post/section_values.h"

#include <algorithm>

namespace {

bool Section_Cut_Dragged() { return PST.Cut_Slider_Code == 5; }

// The distance measurement is shown in a window that still exists.
bool Section_Cut_Measure_Shown() {
    // The handle is compared too, since a table slot alone would also match a different window
    // that has taken it.
    const std::int32_t id = Measure.Window_ID;
    return id >= 1 && id <= std::min(MDI.nMDI, MDI.MDI_Table.Count()) &&
           MDI.MDI_Table(id).hWnd == Measure.Window;
}

void Section_Cut_Kind(Model_Array& bodies, std::int32_t count, CUT_Section_Array& sections,
                      void (*resize)(CUT_Section_Array&, std::int32_t), std::int32_t window) {
    const std::int32_t n = std::max(0, std::min(count, bodies.Count()));
    resize(sections, n);
    for (std::int32_t i = 1; i <= std::min(n, sections.Count()); ++i) {
        CUT_Section& s = sections(i);
        CUT_Cut_Body(s, bodies(i));
        CUT_Merge_Section(s);
        // Only cells yield triangles; the section of a surface body holds segments alone and needs
        // no normals.
        if (s.T3.nFace > 0) CUT_Set_Section_Normals(s);
        CUT_Section_Face_Facing(window, s);
    }
}

} // namespace

void CUT_Cut_Body(CUT_Section& section, const Model& body) {
    section.IP.nIP = 0;
    section.V3.nXYZ = 0;
    section.E2.nEdge = 0;
    section.T3.nFace = 0;
    // Each capacity follows the shorter of two lists, so an append within it stays inside both:
    // 300 coordinates and 90 types give room for 90 points, not 100.
    section.IP.kIP = std::min(section.IP.W1.Count(), section.IP.N2.Count());
    section.V3.kXYZ = std::min(section.V3.XYZ.Count() / 3, section.V3.Type.Count());
    section.E2.kEdge = std::min(section.E2.Edge.Count() / 2, section.E2.Type.Count());
    section.T3.kFace = std::min(section.T3.Node.Count() / 3, section.T3.Type.Count());
    if (Section_Cut_Dragged()) return;
    // Cells are tested first because a solid body may carry faces as well; the face branches would
    // cut its outline but leave the inside unfilled.
    if (body.T4.nPoly > 0 || body.H8.nPoly > 0) {
        CUT_Cut_Solid(section, body);
    } else if (body.T3.nFace > 0) {
        CUT_Cut_T3(section, body);
    } else if (body.Q4.nFace > 0) {
        CUT_Cut_Q4(section, body);
    }
}

void CUT_Cut_Bodies(std::int32_t window) {
    if (Section_Cut_Dragged()) return;
    const PST_Cut_Settings& p = PST.Cut;
    // The kernels take the plane from Normal and Origin, not from Offset: normal (0, 0, 1) and
    // origin (0, 0, 5) put a node at z = 3 at distance -2, below the plane.
    std::copy_n(p.Plane, 3, CUT.Normal);
    CUT.Offset = p.Plane[3];
    std::copy_n(p.Plane + 4, 3, CUT.Origin);
    std::copy_n(p.Corner, 12, CUT.Corner);
    Section_Cut_Kind(PST.WPCS, PST.nWPCS, CUT.WPCS, CUT_Resize_Array1, window);
    Section_Cut_Kind(PST.UDIE, PST.nUDIE, CUT.UDIE, CUT_Resize_Array2, window);
    Section_Cut_Kind(PST.LDIE, PST.nLDIE, CUT.LDIE, CUT_Resize_Array3, window);
}

void CUT_Section_Update(std::int32_t /*mode*/, char what) {
    if (Model_Word_Low(PST.Cut_Word) == 0) return;
    if (what != 'C' && what != 'U') return;
    std::int32_t window = 0;
    Pst_Find_Post_Window(window);
    if (window == 0) return;
    if (what == 'C') {
        if (Section_Cut_Measure_Shown()) Measure_Reset();
        if (PST.Pick.Flag == 1) Pst_Clear_Pick();
        CUT_Cut_Bodies(window);
        PST_Update_Face_Facing(window);
    }
    if (!Section_Cut_Dragged()) {
        CUT_Update_Section_Values();
        CUT_Section_Flow_Lines();
        CUT_Section_Flow_Surfaces();
    }
    CUT_Section_Contour_Lines();
    CUT_Section_ISO_Surfaces();
}

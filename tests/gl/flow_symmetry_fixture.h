// Result files of a quarter upset billet whose flow grid lies on its symmetry plane y = 0, written from
// the file layouts by a writer of their own (testdata/q3dsrf, gzipped): a hexahedral billet (x and y
// 0 .. 12.5, z 0 .. 14) on the symmetry planes x = 0 and y = 0, whose surfaces the files give with
// normals pointing away from it, and a flow grid of 35 points as 24 squares (g3_flow_quad) or as the
// 48 triangles they split into (g3_flow_tri); three steps. The helpers open one in a post window that
// looks at the face y = 0 and read its shown step for the flow lines as the variable tree does.
#pragma once

#include "model_fixtures.h"
#include "tests/post_view_fixture.h"
#include "tests/testdata_gunzip.h"

#include "gl/view_orientation.h"
#include "model/records/project_record.h"
#include "post/post_refresh.h"
#include "post/q3dsrf_entry.h"

#include <algorithm>
#include <string>

namespace flow_symmetry {

// The post window over the billet (x and y 0 .. 12.5, z 0 .. 14), looking at its face y = 0 from
// -y, its centre the billet's middle.
inline Window_View& Window() {
    Window_View& view = post_view::Set_Up_Post_Window();
    PST.Cut_Word = 0;
    const double centre[3] = {6, 6, 7};
    std::copy(centre, centre + 3, view.Rotation_Centre);
    const double box[6] = {-12, -12, 24, 24, -100, 100};
    std::copy(box, box + 6, view.View_Box);
    View_Set_Orientation(post_view::WINDOW, -2, 0, 0, 0);
    return view;
}

// The shown step of `file` (testdata/q3dsrf, gzipped) read for its flow lines as the variable tree's
// "Flow line" reads it; false when the file could not be opened.
inline bool Read(const std::string& file, std::string& path) {
    post_view::Reset_Post_Records();
    fixtures::Reset_Modules();
    PRJ.Info.Type = 3;
    Color_Set_Defaults(0);
    path = Testdata_Gunzip("q3dsrf/" + file);
    if (path.empty()) return false;
    Window();
    PST.File.Set(path);
    if (!Q3DSRF_Open_Result(path)) return false;
    PST.Variable = Model_Word(-10, 0);
    Pst_Refresh("R");
    return true;
}

} // namespace flow_symmetry

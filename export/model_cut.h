// The cut-away of the hidden-line model. When a post-processing window shows the cut-away view (the
// low half of PST.Cut_Word is 1), its hidden-line model HDN, collected in the window's view
// coordinates, is made to match it: whatever lies on the cut-away side of the section plane
// (PST.Cut.Plane, model coordinates) is removed, edges and faces that cross the plane are shortened
// and split, and the sections of the bodies of the shown stage are added with what the display draws
// on them (section faces and lines, iso and flow lines, vector arrows). The hidden-line collector
// calls MODL_Cut_To_HDN after every body of the window is in HDN and before the model is sorted.
//
// Side flag of a vertex (its HDN vertex flag): 1 on the kept side (signed distance to the view-space
// plane above EPS_R8), -1 cut away (deleted from then on), 0 on the plane (kept). A piece that the
// cut leaves on the plane alone (an edge from a vertex on the plane to a cut-away one, the part of a
// face between its corners on the plane) is removed rather than kept with no length or area, and a
// crossing at a corner on the plane is that corner itself, so the cut adds no vertex that coincides
// with one the face or edge already has. Each clipped face and edge computes its own crossings (no
// sharing between neighbours). Nothing is reported; a gate that fails leaves HDN as it was.
#pragma once

// The whole cut-away for document window id (post-processing windows only).
void MODL_Cut_To_HDN(int window);

// Its steps as routines of their own: the view-space plane and the side flags (no gates); the edge
// clipping; the face clipping (window not used; needs the plane and flags of the same call); the
// sections with their overlays alone (cutting mode 1 required, no clipping, no window-kind test).
void MODL_Cut_HDN_Sides(int window);
void MODL_Cut_HDN_Edges();
void MODL_Cut_HDN_Faces(int window);
void MODL_Cut_Sections_To_HDN(int window);

// The legend of the shown result variable: which colour map (class) colours it and the value range
// its ends stand for. Every path that shows or exports a step calls Pst_Variable_Class once the step
// is read and before anything is drawn or written.
//
// Names: Color_Class is Color_Map_Current, Contour_Levels are a map's Band / nBand, Legend_Labels its
// Level / nLevel (model/post_view/color_maps.h); PST_Range_Local, _Global, _User are PST.Local_Min /
// Local_Max, Global_Min / Global_Max, User_Min / User_Max, PST_Range_Mode is PST.Contour_Mode[] (0
// local, 1 global, 2 user), all indexed by variable code 1..150.
#pragma once

// The class and the legend range of the shown field code k (absolute value of the low half of
// PST.Variable):
// - class by code: 13 folding 3, 14 elastic/plastic region 6, 80..82 temperatures 2, 90 underfill 4,
//   91 die contact and 106, 108..111 boundary conditions 5, every other code 1;
// - the ends of that class's stops, bands and labels and every code's local and global ranges are
//   set to 0; then the range of k is gathered from the bodies of the shown step: none for 5, [0, 1]
//   for the flow codes 10 and 11, the upper and lower dies that carry values for 81 and 93, the
//   workpieces and those dies for 82, the workpieces for every other code (a body's local pair is
//   its Value_Min / Value_Max, its global pair Range_Min / Range_Max);
// - a value that is not finite is left out: a body's local end that is not finite (or a range of
//   no values) is taken again from its finite node values (0 .. 0 without any, and the body then
//   adds nothing to the local range), a run end that is not finite becomes the body's local end
//   (both ends for a run range whose low end lies above its high end), and both are written back to
//   the body; a user end that is not finite is the local one;
// - the ends are the local, global or user range by PST.Contour_Mode[k]; codes 90, 91 and 106..111
//   take the local range in user mode too; another mode leaves them 0;
// - the inner stops, bands and labels are spread evenly between the ends (Color_Set_Defaults 2).
// A code outside 1..150 gathers nothing and assigns no ends.
void Pst_Variable_Class();

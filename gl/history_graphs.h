// The history graphs of a post-processing window, one drawer per curve family, each over the frame
// of gl/history_graph_frame.h and reading only the post-processing record:
//   Graph_Draw_Time_Step      123, PST.Time_Step_History: the time step as a staircase;
//   Graph_Draw_Body_Curves    115 to 117 with PST.Load_History, 118 to 120 with PST.Torque_History:
//                             one straight-segment curve per upper die, per lower die and the
//                             average (white), each from the point of no load at no stroke, with a
//                             legend;
//   Graph_Draw_Volume_Change  121, PST.Volume_History: a staircase on an axis symmetric about 0;
//   Graph_Draw_Node_Element   122, PST.Node_Element_History: the node (red) and element (yellow)
//                             counts as staircases, each while its show flag is 1, with whole-number
//                             readouts.
// `overlay` 1 draws in the box at the lower left of the viewport, 0 over the whole viewport. The
// value ranges come from the points (not from the records' range fields), always take in 0 and are
// held within +-1e10. Every curve ends in the marker of the shown step (PST.Time, on the curve's last
// point once the step lies past it; for the counts the shown step's own point), the load, torque and
// volume markers looked up within the shown step's stage. A record whose lists are shorter than its point and
// curve counts is drawn as far as its lists go.
#pragma once

#include "gl/frame_list.h"
#include "model/records/history_curves.h"

#include <cstdint>

void Graph_Draw_Time_Step(std::int32_t window, std::int32_t overlay, Frame_List& list);
// `record` is PST.Load_History or PST.Torque_History; its curve count is taken by which of the two
// it is.
void Graph_Draw_Body_Curves(std::int32_t window, std::int32_t overlay, const PST_Die_History& record,
                            Frame_List& list);
void Graph_Draw_Volume_Change(std::int32_t window, std::int32_t overlay, Frame_List& list);
void Graph_Draw_Node_Element(std::int32_t window, std::int32_t overlay, Frame_List& list);

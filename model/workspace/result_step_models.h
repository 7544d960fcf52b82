// The bodies of one result step made into workspace models: every workpiece, upper-die and lower-die
// body of the step chosen in a result file (the result reader leaves them in the result-import buffer
// SRF), or of the step the post view shows (named in PST.Extract when the shown step is dropped on
// the workspace list). Each body becomes one model at the end of the workspace with its row of kind
// 30 and Type "Model"; the sequence is the one of every model import (WSP_Append_Imported_Models):
// all bodies are converted first, so a failure on the way leaves the workspace as it was.
//
// A body with nothing to take (no outline point and no face) is skipped without a word. A damaged
// body is skipped as well and the user is told how many were left out: a count beyond the lists that
// should hold its items, a face corner or edge end that names no vertex of the body, or a link (the
// edge or face of a vertex, the faces of an edge, the edges of a face) that names no item of it.
#pragma once

#include "mesh/model_record.h"

#include <cstdint>
#include <string_view>

// The Note of the rows of the two sources.
inline constexpr std::string_view SRF_FILE_NOTE = "SRF File";
inline constexpr std::string_view POST_STEP_NOTE = "from POST";

// Copies a body of a result step into a fresh workspace model: the surface (V3, E2 and T3, each list
// over its whole length, the item and facing bytes cleared) and, for a 2-D body, its outline points
// (Line); the import defaults of the header with the body's kind, dimension and the two integers
// after the kind; no quadrilaterals, cells, result values or other point sequences; the body's range,
// volume, reference length and surface-check counters. A body of quadrilaterals alone (a revolved
// die) is rebuilt as PST_Body_To_Model rebuilds it, split into triangles (Model_From_Result_Body). `index` is
// the model's place in the workspace body array (from 1) and chooses its colour (Import_Color_Bytes). Name
// and name flag are the caller's. The body must have passed the checks above.
void SRF_Body_To_Model(const Model& body, Model& model, std::int32_t index);

// The bodies the result reader left in SRF, converted and appended: the workpiece bodies, then the
// upper-die, then the lower-die bodies, each named "WPCS", "UDIE" or "LDIE", its number within its
// group (at least two digits) and "_" and the file name of `path` on its row and window; the model's
// own name counts the bodies across the three groups instead (one upper die after one workpiece is
// model UDIE02_ on row UDIE01_). SRF is emptied afterwards when it held a body. Returns the number of
// models added.
std::int32_t WSP_Models_From_SRF(std::string_view path);

// Converts a body of the shown post step into a workspace model. A 2-D body with outline points is
// copied as SRF_Body_To_Model does (without its colour); any other is rebuilt from its own
// triangles, or from its quadrilaterals split along the first-to-third diagonal, as a compacted
// surface (Model_From_Result_Body, model/post_view/result_to_model.h). Display mode (shown, opaque), label
// word and colour come from the body's entry (`kind`, `body_number`) in the shown stage, else from the body.
// The name is left blank with name flag 0.
void PST_Body_To_Model(const Model& body, Model& model, std::int32_t kind, std::int32_t body_number);

// Fills PST.Extract with one entry per body of the shown step, as the drag of the step starts:
// "Workpiece_", "Upper_Die_" or "Lower_Die_", the body's number within its group, "_step_" and the
// step number (decimal, no leading zeros); Kind 30, 34 or 38; the body number; Note "from POST".
void PST_Fill_Step_Extract_Lists();

// The drop of the shown step on the workspace list: every body that PST.Extract names (taken from SRF
// in a 2-D analysis, which is emptied afterwards, else from the post arrays) becomes a workspace
// model named as its entry, with Note "from POST". An entry whose kind or body number names no body
// is skipped. A step without bodies changes nothing. Returns the number of models added.
std::int32_t Model_From_PST_Step();

// What the post view draws over the bodies of the shown step, prepared after each step read: the
// flow lines and flow surfaces of a 3-D result, the contour (iso) lines and the iso surfaces. Each
// preparation decides by itself from the shown variable, the analysis kind and the contour display
// (PST.Contour_Display: 2 iso lines, 3 iso surfaces, others a fill) whether it has work; callers run
// all four in this order. Their results live in the ISO module, one record per body of the step.
//
// A preparation with work grows the ISO arrays it owns to the body counts (never shrinking them)
// and clears their records, keeping the storage for the next step, then walks the model entries of
// the shown step's stage: a hidden entry (negative low half of its display word), a kind it does not
// treat, or a body number beyond the body count or the ISO record count of its kind is skipped. Every
// index taken from the step directory, the stage list or an entry is checked before use.
//
// The per-body geometry: the contour lines in post/post_contour_lines.h, the iso surfaces in
// post/post_iso_surfaces.h, the 3-D flow lines in post/post_flow_lines_3d.h and the flow surfaces in
// post/post_flow_surfaces.h.
#pragma once

#include "mesh/model_record.h"
#include "model/records/iso_lines.h"

#include <cstdint>

// Code 10 on a 3-D result: the workpiece records cleared and filled with each shown workpiece's flow
// lines. Nothing for 2-D results, whose reader prepares its flow net itself.
void Pst_Step_Flow_Lines();
// Code 11 on a 3-D result: as the flow lines, then each body's flow surfaces.
void Pst_Step_Flow_Surfaces();
// Iso lines (display 2) of every code but 5, 10 and 11: dies only for 81, dies and workpieces for 82,
// workpieces for the others; no lines for the die and boundary codes 90, 91, 94, 95, 106 to 111.
// Display 3 leaves the records to the iso surfaces; any other display empties the ISO module.
void Pst_Step_Contour_Lines();
// Iso surfaces (display 3), by the same rules with displays 2 and 3 exchanged; each treated body gets
// its iso lines and then its iso surfaces.
void Pst_Step_ISO_Surfaces();

// Empties one record for refilling: in each group the count and the second count 0, the capacity the
// entries its lists hold.
void ISO_Clear_Record(ISO_Record& record);

// The per-body geometry.
void Pst_Flow_Lines_Body(ISO_Record& record);
void Pst_Flow_Surface_Body(const Model& body, ISO_Record& record);
void Pst_Contour_Body(const Model& body, ISO_Record& record);
void Pst_ISO_Surface_Body(const Model& body, ISO_Record& record);

// Turning one body of a result step into a project body. A 2-D body (one with profile points) is
// copied group by group; a 3-D body gives only its surface: its boundary triangles, or its boundary
// quadrilaterals cut into two triangles each along the first-to-third diagonal, are finished in the
// surface work record MODL (compaction with merge, outline, range, volume) and handed to the target.
// Either way the target takes the display mode (shown, opaque), the label word and the colour the
// body has in the stage the post view shows now, and an empty name.
#pragma once

#include "mesh/model_record.h"
#include "model/records/post_record.h"

#include <cstdint>

// True when the body has something to convert: profile points, or triangles or quadrilaterals.
bool Result_Body_Convertible(const Model& body);

// The first entry of the shown stage's model list (the stage in the low half of the current step's
// stage word) with this kind and body index; nullptr when there is none.
const PST_Stage_Model* PST_Shown_Stage_Entry(std::int32_t kind, std::int32_t ordinal);

// The display word (the mode of the body's entry in the shown stage, made visible, second switch
// -1), label word and colour of that entry into `to`; without an entry the body's own, taken the
// same way.
void PST_Apply_Stage_Attributes(Model& to, const Model& body, std::int32_t kind, std::int32_t ordinal);

// Replaces the target by the converted body (kind 30..41 and ordinal: the body's entry in the
// post arrays, used to find its stage entry). A body that Result_Body_Convertible refuses leaves the
// target unchanged. MODL is cleared afterwards and must hold nothing of value when it is called.
void Model_From_Result_Body(const Model& source, Model& target, std::int32_t kind, std::int32_t ordinal);

#include "model/records/tool_picks.h"

SYMM_Dialog_Record SYMM_Dialog;
Stroke_Pick_Record Stroke_Pick;
Centering_Pick_Record Centering_Pick;
Transform_Pick_Record Transform_Pick;

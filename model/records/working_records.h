// The working records of the condition dialogs, library browsers and row commands, one pair per
// condition kind: PRJ_<Kind>_Work for the project's items, WSP_<Kind>_Work for the workspace's rows.
// Each kind's dialog edits one of them, its library browser loads into the workspace one and the
// commands pass records through them; a dialog's opener copies the record in before and back only on
// OK. They live for the whole run and nothing resets them, so a record made by hand starts from the
// values its kind's dialog last held.
#pragma once

#include "model/records/library_records.h"

extern Material PRJ_Material_Work;
extern Material WSP_Material_Work;
extern Friction PRJ_Friction_Work;
extern Friction WSP_Friction_Work;
extern Press PRJ_Press_Work;
extern Press WSP_Press_Work;
extern HeatWPCS PRJ_HeatWPCS_Work;
extern HeatWPCS WSP_HeatWPCS_Work;
extern HeatDIES PRJ_HeatDIES_Work;
extern HeatDIES WSP_HeatDIES_Work;
extern TypeDIES PRJ_TypeDIES_Work;
extern TypeDIES WSP_TypeDIES_Work;

// The three other languages of the texts the forming-condition dialog and the condition, library and
// tool dialogs built on its pages show through Forming_Text: one table per area.
#pragma once

#include "model/shell/text_translations.h"

extern const Text_Translation_Table FORMING_TEXTS_PROCESS;
extern const Text_Translation_Table FORMING_TEXTS_CONDITIONS;
extern const Text_Translation_Table FORMING_TEXTS_LIBRARIES;
extern const Text_Translation_Table FORMING_TEXTS_TOOLS;

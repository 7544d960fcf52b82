// The toolkit's own texts in the interface language: the labels, buttons and tips of the file and
// folder dialogs ("Look in:", "File name:", "Cancel", "Detail View" ...) and any standard button the
// toolkit draws come from its translation of its base module (qtbase_<language>.qm in its
// translations folder, shipped by qt6-translations-l10n). The program installs it once the language
// is known at start and again whenever the user picks another language.
#pragma once

#include <QString>

#include <cstdint>

// Installs the toolkit's translation for `language` (Language_Index values) on the application in
// place of the one installed before; English and an unknown language install none. False, with the
// file named in the log, when the translation file cannot be read: the toolkit then speaks English.
bool Toolkit_Translation_Apply(std::int32_t language);

// The file of the installed translation, empty when none is installed.
QString Toolkit_Translation_File();

// The file that holds the toolkit's translation for `language`, empty for English and an unknown
// language.
QString Toolkit_Translation_Path(std::int32_t language);

// The library folder chooser: the toolkit's folder browser, run modally over a caller's window on the
// folder table's slot Library_Folder_Index (model/conditions/folder_slots.h). The library browsers use slots
// 1 to 6, the online pane slot 7.
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Lets the user choose a folder for slot Library_Folder_Index, the browser ("Select Folder", folders
// only) opening at the slot's folder. IDOK (1) when a folder was chosen: the slot holds its path
// without a trailing '/' (the root keeps it) and Library_Folder_Index is unchanged. 0 when nothing was
// chosen: the slot is unchanged and Library_Folder_Index is 0. Either way the owner's window rectangle
// becomes the place of the next dialog and the status text is cleared. A slot outside 1 to 10 is
// refused before any browser opens: 0, and nothing changes.
int Select_Library_Folder(QWidget* owner);

// The browser step: given the owner, the title and the folder to open at, the chosen folder, or an
// empty text when nothing was chosen.
using Folder_Browse_Hook = std::function<QString(QWidget* owner, const QString& title, const QString& start)>;

// Replaces the toolkit's browser (tests answer for the user); an empty hook restores it.
void Set_Folder_Browse_Hook(Folder_Browse_Hook hook);

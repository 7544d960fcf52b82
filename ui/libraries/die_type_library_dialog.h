// The die-type library browser ("TypeDIES Library"): the die-type library folder as a tree, the
// picked die type on the die-type page shown read-only, Load into the workspace and the copy-to popup
// onto the project's dies, on the frame of the library browsers (ui/libraries/library_browser.h).
//
// The tree's files carry the picture of their kind (Library_Folder slot 6 holds the folder). Selecting
// a file reads it into LIB.TypeDIES (TypeDIES_Library_Pick), brought to the workspace's unit system
// exactly as TypeDIES_Set_Unit does, and lays the page out for its kind; a file that cannot be read
// any more, or whose kind is none of the eight, leaves nothing picked and the page hidden. Load
// (Enter) copies the picked die type, named after its file, into the caller's working record, or says
// "Please Pick a TypeDIES" when none is picked. A double click on a picked file gives it to the upper
// and lower dies, the right-click popup to the chosen dies. Home goes back to the program's
// Library_TypeDIES folder, Browse lets the user choose another.
#pragma once

#include "model/records/library_records.h"
#include "ui/libraries/library_browser.h"

#include <vector>

class TypeDIES_Page;

// The images of the die-type tree's entries by icon: the root, a folder, then a file of each kind 1
// to 8 (icon = kind + 1; a file of any other kind takes icon 2), 16 by 16 pixels.
std::vector<QIcon> TypeDIES_Library_Tree_Icons();

class TypeDIES_Library_Dialog : public Library_Browser {
    Q_OBJECT
public:
    // `work` receives the die type on Load. The tree is built at once from Library_Folder slot 6.
    explicit TypeDIES_Library_Dialog(TypeDIES& work, QWidget* owner = nullptr);

    // The die-type page in its read-only variant, on LIB.TypeDIES.
    TypeDIES_Page* Page() const { return page_; }

private:
    TypeDIES_Page* page_ = nullptr;
};

// Runs the browser modally over `owner`. On Load (1) `work` holds the picked die type in the
// workspace's unit system; Close (0) leaves `work` as it was.
int TypeDIES_Library_Dialog_Run(TypeDIES& work, QWidget* owner);

// The material library browser: the material library folder as a tree, the picked material's flow
// curves, Load into the workspace and the copy-to popup onto the project's bodies, on the frame of
// the library browsers (ui/libraries/library_browser.h).
//
// The root reads "Material Library". Selecting a file reads it into LIB.Material
// (Material_Library_Select) and plots it on the page "Plot"; selecting the root or a folder clears it
// and hides the page. Load (Enter) takes the loaded material, or says "Please Pick a Material" when
// there is none. A double click on a loaded file applies it to every workpiece group of the project,
// the right-click popup to the chosen bodies. Home goes back to the program's Library_Material folder,
// Browse lets the user choose another (Library_Folder slot 1 keeps either for the rest of the run).
#pragma once

#include "model/records/library_records.h"
#include "ui/libraries/library_browser.h"

class Material_Plot_Page;

class Material_Library_Dialog : public Library_Browser {
    Q_OBJECT
public:
    // `work` receives the material on Load. The tree is built at once from Library_Folder slot 1.
    explicit Material_Library_Dialog(Material& work, QWidget* owner = nullptr);

    Material_Plot_Page* Plot_Page() const { return page_; }

private:
    Material_Plot_Page* page_ = nullptr;
};

// Runs the browser modally over `owner`. On Load (1) `work` holds the picked material, named after its
// file and in the workspace's unit system; Close (0) leaves `work` as it was.
int Material_Library_Dialog_Run(Material& work, QWidget* owner);

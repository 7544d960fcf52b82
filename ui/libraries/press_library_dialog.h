// The press library browser ("Press Library"): the press library folder as a tree, the picked press
// on the kind pages of the press dialog shown read-only, Load into the workspace and the copy-to popup
// onto the project's dies, on the frame of the library browsers (ui/libraries/library_browser.h).
//
// The tree's files carry the image of a press, a turning one for a tabular or periodic motion with an
// angular velocity (Press_Library_Icon). Selecting a file reads it into LIB.Press (Press_Library_Pick),
// brought to the workspace's unit system, and shows it on the page of its kind: the kind selector
// stands on that kind, and choosing another entry only shows that page (the record stays as it is).
// Kinds without a page (0, -1) show nothing. Load (Enter) hands the press on through
// WSP_Press_Take_Library, or says "Please Pick a Press" when none is picked. A double click on a
// picked file gives it to the upper and lower dies, the right-click popup to the chosen dies (never to
// the workpieces). Home goes back to the program's Library_Press folder, Browse lets the user choose
// another (Library_Folder slot 3 keeps either for the rest of the run).
#pragma once

#include "model/records/library_records.h"
#include "ui/libraries/library_browser.h"

#include <array>

class Press_Kind_Host;

// The images of the press tree's entries by icon: the root, a folder, a press file and a press file
// whose motion turns, 16 by 16 pixels.
std::array<QIcon, 4> Press_Library_Tree_Icons();

class Press_Library_Dialog : public Library_Browser {
    Q_OBJECT
public:
    // `work` receives the press on Load. The tree is built at once from Library_Folder slot 3.
    explicit Press_Library_Dialog(Press& work, QWidget* owner = nullptr);

    // The kind page host in its read-only variant, on LIB.Press.
    Press_Kind_Host* Host() const { return host_; }

private:
    Press_Kind_Host* host_ = nullptr;
};

// Runs the browser modally over `owner`. On Load (1) `work` holds the picked press, named after its
// file, in the workspace's unit system with its unit byte stamped; Close (0) leaves `work` as it was.
int Press_Library_Dialog_Run(Press& work, QWidget* owner);

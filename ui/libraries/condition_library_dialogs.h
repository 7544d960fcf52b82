// The workpiece heat, friction and die heat library browsers ("HeatWPCS Library", "Firction
// Library", "HeatDIES Library"): the kind's library folder as a tree, the picked condition on the
// kind's pages shown read-only, Load into the workspace and the copy-to popup onto the project's
// groups, on the frame of the library browsers (ui/libraries/library_browser.h). The system's procedure
// names: HeatWPCS_Library_Dialog, Friction_Library_Dialog, HeatDIES_Library_Dialog.
//
// Selecting a file reads it into the kind's current record of LIB
// (model/conditions/condition_library_select.h) and fills the pages; a file that cannot be read any more
// leaves nothing picked and the pages hidden. The workpiece heat browser has two tabs, "Zaveduv" and
// "Dwelling / Transfer", both filled at each pick; while nothing is picked neither page shows, whichever tab
// is chosen. The friction tree shows each file with the picture of its model. Load (Enter) hands the record
// on with the workspace's unit byte, or says "Please Pick a HeatWPCS" ("... a Friction", "... a HeatDIES")
// and stays open. A double click on a picked file gives it to every workpiece group (workpiece heat) or to
// every upper-die and lower-die group (friction, die heat); the right-click popup to the chosen groups. Home
// goes back to the program's Library_HeatWPCS, Library_Friction or Library_HeatDIES folder, Browse lets the
// user choose another (Library_Folder slots 4, 2 and 5 keep either for the rest of the run). Captions, tabs
// and buttons in English and Korean (Language_Index 5); the status texts and the root labels stay English.
#pragma once

#include "model/records/library_records.h"
#include "ui/libraries/library_browser.h"

#include <memory>
#include <vector>

class Friction_Library_Page;
class HeatDIES_Library_Page;
class HeatWPCS_Dwelling_Page_LIB;
class HeatWPCS_Forming_Page_LIB;

// The tree images by entry icon: root, folder, then the kind's files (one picture for workpiece heat
// and die heat, one per friction model 1 to 4), 16 by 16 pixels.
std::vector<QIcon> HeatWPCS_Library_Tree_Icons();
std::vector<QIcon> Friction_Library_Tree_Icons();
std::vector<QIcon> HeatDIES_Library_Tree_Icons();

class HeatWPCS_Library_Dialog : public Library_Browser {
    Q_OBJECT
public:
    // `work` receives the condition on Load. The tree is built at once from Library_Folder slot 4.
    explicit HeatWPCS_Library_Dialog(HeatWPCS& work, QWidget* owner = nullptr);

    struct Pages {
        HeatWPCS_Forming_Page_LIB* Forming = nullptr;
        HeatWPCS_Dwelling_Page_LIB* Dwelling = nullptr;
    };
    HeatWPCS_Forming_Page_LIB* Forming_Page() const { return pages_->Forming; }
    HeatWPCS_Dwelling_Page_LIB* Dwelling_Page() const { return pages_->Dwelling; }

private:
    HeatWPCS_Library_Dialog(HeatWPCS& work, std::shared_ptr<Pages> pages, QWidget* owner);
    std::shared_ptr<Pages> pages_;
};

class Friction_Library_Dialog : public Library_Browser {
    Q_OBJECT
public:
    // `work` receives the friction on Load. The tree is built at once from Library_Folder slot 2.
    explicit Friction_Library_Dialog(Friction& work, QWidget* owner = nullptr);
    Friction_Library_Page* Page() const { return page_; }

private:
    Friction_Library_Page* page_ = nullptr;
};

class HeatDIES_Library_Dialog : public Library_Browser {
    Q_OBJECT
public:
    // `work` receives the condition on Load. The tree is built at once from Library_Folder slot 5.
    explicit HeatDIES_Library_Dialog(HeatDIES& work, QWidget* owner = nullptr);
    HeatDIES_Library_Page* Page() const { return page_; }

private:
    HeatDIES_Library_Page* page_ = nullptr;
};

// Run the browser modally over `owner`: 1 after Load, with `work` holding the picked record named
// after its file; 0 after Close, Esc or the close box, with `work` as it was.
int HeatWPCS_Library_Dialog_Run(HeatWPCS& work, QWidget* owner);
int Friction_Library_Dialog_Run(Friction& work, QWidget* owner);
int HeatDIES_Library_Dialog_Run(HeatDIES& work, QWidget* owner);

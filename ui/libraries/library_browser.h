// The frame that the library browsers share: the kind's library folder as a tree on the left, one tab
// on the right holding the kind's preview of the picked file, Home and Browse at the bottom left with
// the folder's path beside them, Load and Close at the bottom right. A small description of the kind
// (Library_Browser_Kind) supplies what differs: the folder slot, the reader and scan, the texts, the
// images, the pick, the Load and the copy-to.
//
// The tree shows LIB's list (model/conditions/library_list.h) as the scan and the order leave it: the root,
// under every folder first its sub-folders, then its library files, each in natural order. Selecting a file
// reads it into the kind's current record of LIB and shows the preview; selecting the root or a folder
// clears the record and hides the preview. Load (Enter) takes the picked record, or tells the user to
// pick one first and stays open; Close, Esc and the close box end with 0. A double click on a picked
// file applies it to the project's bodies with the kind's command, the right-click popup to the chosen
// ones; both leave the browser open. Home goes back to the kind's folder below the library base folder
// found at start (Library_Folder slot 10; the program folder when that is empty), Browse lets the user
// choose another (the slot keeps either, and the settings file for the next start). A folder that holds no
// library file of the kind says so where the preview would show, naming the folder. Closing records the
// browser's place for the next dialog, clears the status text, releases the list and clears the kind's
// current record.
#pragma once

#include "model/records/library_browser.h"
#include "model/records/library_records.h"

#include <QDialog>
#include <QIcon>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class QToolButton;
class QTreeView;

// The images of the tree's entries by icon (root, folder, material file, strain-rate material file),
// drawn in code, 16 by 16 pixels.
std::array<QIcon, 4> Library_Tree_Icons();

// The images that the browsers share: the root (books), a folder, Home and Browse.
QIcon Library_Root_Icon();

// The press and condition browsers' own controls (caption, tabs, Load, Close) in the user-interface
// language: Korean in Korean, English in every other language.
QString Library_Frame_Text(const char* english, const char* korean);
QIcon Library_Folder_Icon();

// Rebuilds `model` from lib's list: the root's item (text `root_text`) at the top, the folders in a
// first pass and then the files, each item last among its siblings under its parent's item, with the
// entry's display name, the image of its icon and the entry's position minus 1 as its Qt::UserRole
// data. Each entry's hItem gets its item's key. An empty list leaves the model empty. Returns the
// items by entry (element i the item of entry i, element 0 unused; nullptr for an entry without one).
std::vector<QStandardItem*> Library_Tree_Fill(QStandardItemModel& model, LIB_Module& lib,
                                              const QString& root_text, const std::array<QIcon, 4>& icons);
// The same with any number of images (element i the image of entry icon i; an icon without an image
// shows none), for the kinds whose files have more pictures than two (friction models, die types).
std::vector<QStandardItem*> Library_Tree_Fill(QStandardItemModel& model, LIB_Module& lib,
                                              const QString& root_text, const std::vector<QIcon>& icons);

// What a new selection leaves for the preview.
enum class Library_Browser_Pick {
    None,   // no entry of the list: nothing changed
    Hidden, // the root, a folder or a refused file (the record cleared), or nothing to show: hidden
    Shown,  // a file read and filled into the preview, which shows
};

// What sets one kind's browser apart.
struct Library_Browser_Kind {
    int Slot = 0;                      // Library_Folder slot of the kind's folder
    std::string Home_Folder;           // the folder Home goes back to, below the program folder
    QString Object_Name;               // the dialog's ("Dialog_Material")
    QString Control_Prefix;            // of its tree, tabs, path box and buttons ("Material_Library")
    QString Caption, Load, Close, Tab; // frame texts in the current language
    QString Root_Text;                 // the root item's text
    std::string Status_Text;           // the status bar while the tab shows
    std::string Nothing_Picked;        // the error box of Load before a pick
    std::array<QIcon, 4> Icons;        // tree images by entry icon
    std::vector<QIcon> More_Icons;     // when not empty, the tree images by entry icon in place of Icons
    // Layout units (a value column, a row of controls) and the fixed frame size in them:
    // Columns * W + Extra_W wide, Rows * H + Extra_H high.
    int W = 0, H = 0;
    int Columns = 0, Extra_W = 0, Rows = 0, Extra_H = 0;
    // Rebuilds LIB's list from the folder: the scan of the kind below the root entry.
    std::function<void(const std::string& folder)> Scan;
    // The tree's new selection: `entry` is the item's entry of the list counted from 0. Reads the file
    // into the kind's record and fills `preview` (the widget given to Set_Preview), or clears the record.
    std::function<Library_Browser_Pick(std::int32_t entry, QWidget* preview)> Select;
    std::function<bool()> Picked; // the kind's record holds a picked file
    std::function<void()> Take;   // Load: the picked record into the caller's working record
    std::function<void()> Clear;  // clears the kind's current record
    // The copy-to: the popup at a screen point, and the direct entry the double click runs.
    std::function<std::int32_t(QWidget* owner, const QPoint& global)> Popup;
    void (*Copy_To)(std::int32_t& row, std::int32_t command) = nullptr;
    std::int32_t Double_Click_Command = 0;
};

// One tab of a browser that shows its record on more than one page (workpiece heat: forming, then
// dwelling and transfer): the page, its tab's label and the status text while it shows.
struct Library_Browser_Tab {
    QWidget* Page = nullptr;
    QString Label;
    std::string Status_Text;
};

// Makes a browser's page one that only shows the picked file's record and takes nothing: its fields
// are read-only and its choices (units, kinds, options) are not changed by the user, while the
// program still sets them. The buttons that choose which fields a page shows (the friction models,
// the touch limit) stay.
void Library_Page_Shown_Only(QWidget* page);

class Library_Browser : public QDialog {
    Q_OBJECT
public:
    explicit Library_Browser(Library_Browser_Kind kind, QWidget* owner = nullptr);
    ~Library_Browser() override;

    QTreeView* Tree() const { return tree_; }
    QStandardItemModel* Tree_Model() const { return model_; }
    QTabWidget* Tabs() const { return tabs_; }
    QLineEdit* Path_Box() const { return path_; }
    QPushButton* Load_Button() const { return load_; }
    QPushButton* Close_Button() const { return close_; }
    QToolButton* Home_Button() const { return home_; }
    QToolButton* Browse_Button() const { return browse_; }
    // The note that the folder holds no library file (hidden while it holds one).
    QLabel* Empty_Note() const { return empty_; }

    // Shows the kind's folder slot and rebuilds list and tree; the root is selected afterwards.
    void Reload();
    // The tree's item of list entry i (1-based), or an invalid index.
    QModelIndex Index_Of(int i) const;

    // Load (and Enter).
    void accept() override;
    // Close, Esc and the close box.
    void reject() override;

protected:
    // The kind's browser puts its preview, a child of Tabs(), in the one tab, then calls Reload.
    void Set_Preview(QWidget* preview);
    // The same with several tabs, the first tab's page being the preview given to Select. While no
    // file is picked every page stays hidden, whichever tab is chosen; a pick shows the chosen tab's
    // page. An empty status text leaves the status bar as it is.
    void Set_Previews(const std::vector<Library_Browser_Tab>& tabs);

    void resizeEvent(QResizeEvent* event) override;

private:
    void Selected(const QModelIndex& current);
    void Double_Clicked(const QModelIndex& index);
    void Context_Menu(const QPoint& at);
    void Home();
    void Browse();
    void Tab_Changed(int tab);
    void Close_Steps();
    void Place_Empty_Note();

    Library_Browser_Kind kind_;
    QTreeView* tree_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    std::vector<QStandardItem*> items_; // the tree's item of each list entry
    QTabWidget* tabs_ = nullptr;
    QWidget* preview_ = nullptr;
    std::vector<Library_Browser_Tab> pages_; // Set_Previews' tabs; empty for a one-tab browser
    QLineEdit* path_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* close_ = nullptr;
    QToolButton* home_ = nullptr;
    QToolButton* browse_ = nullptr;
    QLabel* empty_ = nullptr;
    std::int32_t staged_row_ = 0; // workspace row of the copy-to's staging row
    bool closed_ = false;
};

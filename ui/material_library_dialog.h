// The material library browser: the material library folder as a tree, the picked material's flow
// curves, Load into the workspace and the copy-to popup onto the project's bodies.
//
// The tree shows LIB's list (model/library_list.h) as the scan and the order leave it: the root
// "Material Library", under every folder first its sub-folders, then its material files, each in
// natural order. Selecting a file reads it into LIB.Material (Material_Library_Select) and plots it
// on the page "Plot"; selecting the root or a folder clears it and hides the page. Load (Enter) takes
// the loaded material, or says "Please Pick a Material" when there is none; Close, Esc and the close
// box end the browser with 0. A double click on a loaded file applies it to every workpiece group of
// the project, the right-click popup to the chosen bodies; both leave the browser open and the
// workspace as it was. Home goes back to the program's Library_Material folder, Browse lets the user
// choose another (Library_Folder slot 1 keeps either for the rest of the run). Closing records the
// browser's place for the next dialog, clears the status text, releases the list and clears
// LIB.Material.
#pragma once

#include "model/library_browser.h"
#include "model/library_records.h"

#include <QDialog>
#include <QIcon>

#include <array>
#include <cstdint>
#include <vector>

class Material_Plot_Page;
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

// Rebuilds `model` from lib's list: the root's item (text `root_text`) at the top, the folders in a
// first pass and then the files, each item last among its siblings under its parent's item, with the
// entry's display name, the image of its icon and the entry's position minus 1 as its Qt::UserRole
// data. Each entry's hItem gets its item's key. An empty list leaves the model empty. Returns the
// items by entry (element i the item of entry i, element 0 unused; nullptr for an entry without one).
std::vector<QStandardItem*> Library_Tree_Fill(QStandardItemModel& model, LIB_Module& lib,
                                              const QString& root_text, const std::array<QIcon, 4>& icons);

class Material_Library_Dialog : public QDialog {
    Q_OBJECT
public:
    // `work` receives the material on Load. The tree is built at once from Library_Folder slot 1.
    explicit Material_Library_Dialog(Material& work, QWidget* owner = nullptr);
    ~Material_Library_Dialog() override;

    QTreeView* Tree() const { return tree_; }
    QStandardItemModel* Tree_Model() const { return model_; }
    QTabWidget* Tabs() const { return tabs_; }
    Material_Plot_Page* Plot_Page() const { return page_; }
    QLineEdit* Path_Box() const { return path_; }
    QPushButton* Load_Button() const { return load_; }
    QPushButton* Close_Button() const { return close_; }
    QToolButton* Home_Button() const { return home_; }
    QToolButton* Browse_Button() const { return browse_; }

    // Shows Library_Folder slot 1 and rebuilds list and tree; the root is selected afterwards.
    void Reload();
    // The tree's item of list entry i (1-based), or an invalid index.
    QModelIndex Index_Of(int i) const;

    // Load (and Enter).
    void accept() override;
    // Close, Esc and the close box.
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Selected(const QModelIndex& current);
    void Double_Clicked(const QModelIndex& index);
    void Context_Menu(const QPoint& at);
    void Home();
    void Browse();
    void Tab_Changed(int tab);
    void Close_Steps();

    Material& work_;
    std::array<QIcon, 4> icons_;
    QTreeView* tree_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    std::vector<QStandardItem*> items_; // the tree's item of each list entry
    QTabWidget* tabs_ = nullptr;
    Material_Plot_Page* page_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* load_ = nullptr;
    QPushButton* close_ = nullptr;
    QToolButton* home_ = nullptr;
    QToolButton* browse_ = nullptr;
    std::int32_t staged_row_ = 0; // workspace row of the copy-to's staging row
    bool closed_ = false;
};

// Runs the browser modally over `owner`. On Load (1) `work` holds the picked material, named after its
// file and in the workspace's unit system; Close (0) leaves `work` as it was.
int Material_Library_Dialog_Run(Material& work, QWidget* owner);

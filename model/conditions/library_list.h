// The entry list of the library browsers (LIB.List: File, Icon, Order, Parent, hItem of
// model/records/library_browser.h, which other parts of the system call Name, Kind, Index, Parent and Item)
// as the six browsers build it: the library folder scanned into the list with the kind's own file
// reader, then put in display order.
//
// After a scan the list holds the root (entry 1: the folder text, Icon 0, Parent 0), one entry per
// sub-folder at any depth (Icon 1, File its full path) and one per library file the kind's reader
// took (Icon 2 or above by the record read, File the bare file name), in depth-first pre-order: a
// folder's whole content follows it before the next entry of its own folder. Entries of one folder
// are taken in the byte order of their names, since the order the file system gives varies. Symbolic
// links are followed, to files and folders alike, but a folder that is being walked (a link back
// up) or, through a link, one already walked is left out, so every scan ends. Only regular files are
// read. A path longer than 260 characters (the field width) is never cut: that entry and whatever
// lies below it are left out and the scan tells the user once.
//
// After LIB_Sort_List every entry stands after its parent, the children of one parent are
// contiguous and in natural order of their display names, the groups in the order in which their
// parents were found, and Order(i) = i. Names that compare equal keep no particular order.
#pragma once

#include "model/records/library_browser.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Icons of the entries, also the images of their tree items.
enum Library_List_Icon : std::int32_t {
    LIB_ICON_ROOT = 0,
    LIB_ICON_FOLDER = 1,
    LIB_ICON_FILE = 2,      // a library file
    LIB_ICON_FILE_RATE = 3, // a material file whose flow stress depends on the strain rate
};

constexpr int LIB_LIST_START = 500; // entries the list starts with, root included
constexpr int LIB_LIST_STEP = 500;  // entries added each time the list runs full
constexpr int LIB_PATH_MAX = LIB_PATH_LENGTH - 1;

// A kind's part in the scan: its reader, which reads one library file into the kind's current
// record of LIB and reports its own errors (true when the file was read), the icon of the entry for
// the record just read (0 leaves the file out), and the caption of the progress strip.
struct Library_Scan_Kind {
    std::function<bool(const std::string& path)> Read;
    std::function<std::int32_t()> Icon;
    std::string Caption;
};

// The list as a browser resets it before each scan: room for 500 entries (kList 500), nList 1, and
// entry 1 the root holding `folder` (Icon 0, Order 1, Parent 0). A folder text longer than 260
// characters leaves the root's text empty.
void LIB_List_Reset(LIB_Module& lib, std::string_view folder);

// Appends the contents of `folder` below entry `parent` (1 for the root), depth first. An empty folder
// text and the root of the file system (by any spelling: "/", "//", "/.."...) are refused with a
// message and add nothing. Library files
// are those whose name has at least 7 characters and ends in "q3dlib" in any letter case; each is
// read once with the kind's reader and listed when it was read and its icon is not 0. The list grows
// by 500 entries whenever nList passes kList. A folder that cannot be listed adds nothing. The
// progress strip shows the share of files read (the caption of the kind) and is closed at the end.
void Library_Scan(LIB_Module& lib, std::string_view folder, std::int32_t parent,
                  const Library_Scan_Kind& kind);

// True while Library_Scan has one of its files read. A library folder may hold files of other
// library kinds, and empty ones: a reader passes those over without a word then, while a file of its
// own kind that does not read still shows why. Read alone, such a file is refused with its box.
bool Library_Scan_Reading();

// The icon of a material file entry: 0 (not listed) for model code 0, LIB_ICON_FILE_RATE for the
// strain-rate models -2, 2, 5, 6, 7, 9 and 16, LIB_ICON_FILE for every other code.
std::int32_t Material_Library_Icon(const Material& material);

// The scan of the material library: Library_Scan on LIB with `read` (Open_Library_Material in mode
// "R", which reads into LIB.Material) and Material_Library_Icon. LIB.Material is left holding the
// last file read.
void Material_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read);

// The icon of a press file entry: 0 (not listed) for Kind 0; LIB_ICON_FILE_RATE for a tabular or
// periodic motion (1, 2, -2) with a row whose angular velocity exceeds 0.001 in magnitude (the row
// kind 61 of model/conditions/press_row_texts.h); LIB_ICON_FILE for every other kind.
std::int32_t Press_Library_Icon(const Press& press);

// The scan of the press library: Library_Scan on LIB with `read` (Open_Library_Press in mode "R",
// which reads into LIB.Press) and Press_Library_Icon. LIB.Press is left holding the last file read.
void Press_Library_Scan(std::string_view folder, std::int32_t parent,
                        const std::function<bool(const std::string& path)>& read);

// The icon of a friction file entry: 0 (not listed) for model 0, the model + 1 for the models 1 to 4
// (Coulomb, shear, sticking, Coulomb with shear), LIB_ICON_FILE for any other model.
std::int32_t Friction_Library_Icon(const Friction& friction);

// The scan of the friction library: Library_Scan on LIB with `read` (Open_Library_Friction in mode
// "R", which reads into LIB.Friction) and Friction_Library_Icon.
void Friction_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read);

// The icon of a workpiece heat file entry: 0 (not listed) for model 0, else LIB_ICON_FILE.
std::int32_t HeatWPCS_Library_Icon(const HeatWPCS& heat);

// The scan of the workpiece heat library: Library_Scan on LIB with `read` (Open_Library_HeatWPCS in
// mode "R", which reads into LIB.HeatWPCS) and HeatWPCS_Library_Icon.
void HeatWPCS_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read);

// The icon of a die heat file entry: 0 (not listed) for model 0, else LIB_ICON_FILE.
std::int32_t HeatDIES_Library_Icon(const HeatDIES& heat);

// The scan of the die heat library: Library_Scan on LIB with `read` (Open_Library_HeatDIES in mode
// "R", which reads into LIB.HeatDIES) and HeatDIES_Library_Icon.
void HeatDIES_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read);

// The icon of a die type file entry: 0 (not listed) for kind 0, the kind + 1 for the kinds 1 to 8,
// LIB_ICON_FILE for any other kind.
std::int32_t TypeDIES_Library_Icon(const TypeDIES& type);

// The scan of the die type library: Library_Scan on LIB with `read` (Open_Library_TypeDIES in mode
// "R", which reads into LIB.TypeDIES) and TypeDIES_Library_Icon.
void TypeDIES_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read);

// Puts the list in display order in place. The entries are first grouped by Parent (Sort_Rows_I4 on
// that column), then each group is put in natural order of its display names (Sort_Texts_Natural of
// base/text_helpers.h, which other parts of the system call Sort_Names_Natural), and File, Icon and
// Parent follow their entries; hItem is left to the tree fill. A list of fewer than 2 entries is not
// changed.
void LIB_Sort_List(LIB_Module& lib);

// The display name of an entry's File, the key of the order and the text of its tree item: after the
// last '/' when there is one (a folder's own name), else before the last '.' (a file's name without
// its extension; empty when the name has no dot).
std::string_view LIB_Display_Name(std::string_view file);

// The File of entry i up to its zero character (trailing blanks kept); empty outside the list.
std::string_view LIB_Entry_Name(const LIB_Module& lib, int i);

// The full path of entry i: File itself for the root and a folder, the parent's File, '/' and File
// for a library file. Empty for an entry outside the list.
std::string LIB_Entry_Path(const LIB_Module& lib, int i);

// `folder` and `name` joined by one '/' (none added when the folder already ends with one).
std::string Library_Path_Join(std::string_view folder, std::string_view name);

// The library folder "Home" goes back to: the program folder, '/' when it does not end with one, and
// the library's folder name with a trailing '/' ("Library_Material"); empty for an empty program
// folder.
std::string Library_Home_Folder(std::string_view program_folder, std::string_view library);

/*
 * Builds, sorts and reads a flat list of folders and library files in which an entry names its
 * parent by list position. Library_Scan first walks the folder into a Walk_State, then appends the
 * folders found and those files that the kind's Read accepts and its Icon gives a number other
 * than 0. The scans for the single libraries supply these functions and a caption, and work on the
 * shared LIB. LIB_List_Reset sets up the root entry, the scans append after it, and LIB_Sort_List
 * reorders the entries and renumbers their parents. Folder entries hold a full path, file entries
 * a bare name.
 */
#include "model/conditions/library_list.h"

#include "base/message_box.h"
#include "base/row_sort.h"
#include "base/text_helpers.h"
#include "model/conditions/condition_messages.h"
#include "model/conditions/press_row_texts.h"
#include "model/conditions/tree_item_labels.h"
#include "model/shell/shell_settings.h"
#include "platform/hooks.h"
#include "platform/progress_strip.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An entry's text: up to its zero character, blanks kept (a folder may end in one).
std::string_view Entry_Text(const Fixed_Text<LIB_PATH_LENGTH>& field) {
    // A text that fills the field has no zero character, hence the bounded search and the fallback
    // to the whole length.
    const void* zero = std::memchr(field.C, '\0', LIB_PATH_LENGTH);
    const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field.C)
                               : static_cast<std::size_t>(LIB_PATH_LENGTH);
    return std::string_view(field.C, n);
}

// Stores a text of at most 260 characters followed by its zero character.
void Set_Entry_Text(Fixed_Text<LIB_PATH_LENGTH>& field, std::string_view text) {
    field.Set(text);
    if (text.size() < LIB_PATH_LENGTH) field.C[text.size()] = '\0';
}

bool Is_Library_File_Name(std::string_view name) {
    // Seven is the six-letter ending plus at least one character, so a file named just "q3dlib" is
    // left out. No dot is asked for: "C45.Q3DLIB" and "c45q3dlib" both pass. Only A to Z are
    // folded, whatever the locale.
    if (name.size() < 7) return false;
    static constexpr std::string_view ending = "q3dlib";
    const std::string_view tail = name.substr(name.size() - ending.size());
    for (std::size_t k = 0; k < ending.size(); ++k) {
        char c = tail[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != ending[k]) return false;
    }
    return true;
}

// One entry found by the walk; Parent is the index of its folder's node, -1 for the scanned folder.
struct Walk_Node {
    std::string Name; // a folder's full path, a file's own name
    std::string Path; // full path
    bool Folder = false;
    int Parent = -1;
};

struct Walk_State {
    // A folder stands before everything found in it, because Walk adds its node and then descends.
    // Library_Scan depends on this order to know a parent's list position before its children
    // come.
    std::vector<Walk_Node> Nodes;
    std::set<std::pair<dev_t, ino_t>> Visited; // the folders being walked: the one open and its ancestors
    std::set<std::pair<dev_t, ino_t>> Walked;  // every folder walked so far
    std::vector<std::string> Too_Long;
    int Files = 0;
};

// Whether the folder `path` (links followed) is left out: one of the folders being walked (a link back
// to it would walk in a loop), or, reached through a link, one that was walked already (so that links
// to links cannot multiply the walk).
bool Left_Out(const std::string& path, bool link, const Walk_State& w) {
    // Device and inode identify a folder whatever path led to it. A folder that cannot be examined
    // is left out too. One reached directly is not tested against Walked, so it is listed even if
    // a link led to it earlier.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return true;
    const std::pair<dev_t, ino_t> key{st.st_dev, st.st_ino};
    return w.Visited.count(key) > 0 || (link && w.Walked.count(key) > 0);
}

// Links are followed, to files and to folders alike (see Left_Out for the folders that are not).
void Walk(const std::string& folder, int parent, Walk_State& w) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
    const std::pair<dev_t, ino_t> key{st.st_dev, st.st_ino};
    // The scanned folder itself enters Visited here, without a Left_Out test, so that links
    // further down that lead back to it are recognized.
    if (!w.Visited.insert(key).second) return;
    w.Walked.insert(key);
    // Takes the folder out of Visited on every way out, the early return for an unreadable folder
    // included; Walked keeps it.
    struct Leave {
        Walk_State& W;
        std::pair<dev_t, ino_t> Key;
        ~Leave() { W.Visited.erase(Key); }
    } leave{w, key};

    std::error_code ec;
    fs::directory_iterator it(fs::path(folder), ec);
    if (ec) return;
    std::vector<std::tuple<std::string, bool, bool>> entries; // name, folder, reached through a link
    // An error while advancing ends the loop, and the names gathered up to then are still used.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code kind_error;
        // The status is that of a link's target, so a linked folder counts as a folder, and a link
        // that leads nowhere is left out.
        const fs::file_status s = it->status(kind_error);
        if (kind_error) continue;
        const bool link = it->is_symlink(kind_error);
        std::string name = it->path().filename().string();
        if (fs::is_directory(s))
            entries.emplace_back(std::move(name), true, link);
        else if (fs::is_regular_file(s) && Is_Library_File_Name(name))
            entries.emplace_back(std::move(name), false, link);
    }
    // The order of a directory depends on the file system. Sorting by name makes the walk
    // repeatable, and with it the choice of which of several links to one folder is walked.
    std::sort(entries.begin(), entries.end());
    for (auto& [name, is_folder, link] : entries) {
        std::string path = Library_Path_Join(folder, name);
        // A folder whose path is too long is not entered, so everything below it is left out as
        // well, with just the folder's own path noted.
        if (path.size() > static_cast<std::size_t>(LIB_PATH_MAX)) {
            w.Too_Long.push_back(std::move(path));
            continue;
        }
        // The place that a folder's node takes in the push below; the recursive call hands it to
        // the children as their Parent. `path` is a local string, so it stays valid when Nodes
        // grows during that call.
        const int index = static_cast<int>(w.Nodes.size());
        if (is_folder) {
            if (Left_Out(path, link, w)) continue;
            w.Nodes.push_back({path, path, true, parent});
            Walk(path, index, w);
        } else {
            w.Nodes.push_back({std::move(name), std::move(path), false, parent});
            ++w.Files;
        }
    }
}

// One more entry; the arrays grow by 500 when the count passes their room.
int Append(LIB_Module& lib, std::string_view text, std::int32_t icon, std::int32_t parent) {
    // The list counts from 1, so the new count is also the position of the new entry. With room
    // for 1000, entry 1001 resizes the arrays to 1501, and kList is set to the same number.
    ++lib.nList;
    if (lib.nList > lib.kList || lib.nList > lib.File.Count()) {
        LIB_Resize_List(lib, lib.nList - 1 + LIB_LIST_STEP + 1);
        lib.kList = lib.nList + LIB_LIST_STEP;
    }
    const int i = lib.nList;
    Set_Entry_Text(lib.File(i), text);
    lib.Icon(i) = icon;
    lib.Order(i) = i;
    lib.hItem(i) = 0;
    lib.Parent(i) = parent;
    return i;
}

// While a file is read: the reader's own progress closes and wait cursors are kept away from the
// strip and the cursor that the scan holds for its whole run; everything else goes on to the user.
class Scan_Read_Hooks : public Platform_Hooks {
public:
    explicit Scan_Read_Hooks(Platform_Hooks& outer) : outer_(outer) {}
    int Message_Box(const std::string& text, const std::string& caption, unsigned style) override {
        return outer_.Message_Box(text, caption, style);
    }
    int Message_Box_Over(std::intptr_t owner, const std::string& text, const std::string& caption,
                         unsigned style) override {
        return outer_.Message_Box_Over(owner, text, caption, style);
    }
    void Progress(int, const std::string&) override {}
    void Status_Text(const std::string& text) override { outer_.Status_Text(text); }
    void Wait_Cursor(bool) override {}
    void Beep() override { outer_.Beep(); }
    void Keep_Alive() override { outer_.Keep_Alive(); }

private:
    Platform_Hooks& outer_;
};

// Scan_Read_Scope objects alive: a read of the scan is running (Library_Scan_Reading).
int scan_reads = 0;

class Scan_Read_Scope {
public:
    // The hooks in use are remembered before the new ones go in; the destructor puts them back
    // even when the reader leaves by an exception.
    explicit Scan_Read_Scope(Platform_Hooks& inner) : outer_(Installed_Hooks()) {
        Install_Hooks(&inner);
        ++scan_reads;
    }
    ~Scan_Read_Scope() {
        --scan_reads;
        Install_Hooks(&outer_);
    }
    // A copy would lower scan_reads and restore the hooks a second time, so copying is ruled out.
    Scan_Read_Scope(const Scan_Read_Scope&) = delete;
    Scan_Read_Scope& operator=(const Scan_Read_Scope&) = delete;

private:
    Platform_Hooks& outer_;
};

// A scan needs a library folder of its own: no folder text at all, or the root of the file system
// (which would read every file of the machine), is refused with a message.
bool Refuse_Folder(std::string_view folder) {
    const char* text = nullptr;
    if (folder.empty()) {
        text = "No library folder is given...!\r\rPlease choose one with Browse.";
    } else {
        struct stat here {
        }, root{};
        // Device and inode are compared instead of the text, so "/.", "/usr/.." or a link to the
        // root is refused too. A folder that does not exist passes here, and Walk then finds
        // nothing in it.
        const std::string path(folder);
        if (::stat(path.c_str(), &here) == 0 && ::stat("/", &root) == 0 && here.st_dev == root.st_dev &&
            here.st_ino == root.st_ino)
            text = "The root folder cannot be a library folder...!\r\rPlease choose another with Browse.";
    }
    if (!text) return false;
    Hook_Message_Box(Condition_Message(text, Language_Index), MsgBox_Text_Of(MsgBox.Caption),
                     MB_OK | MB_ICONERROR | MB_TASKMODAL);
    return true;
}

void Tell_Too_Long(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    std::string text =
        Condition_Message("The name or its path is too long (more than 260 characters):", Language_Index) +
        "\r\r" + paths.front();
    // One box serves the whole scan: for three paths it shows the first and says that 2 more were
    // left out.
    if (paths.size() > 1)
        text += "\r\r" + std::to_string(paths.size() - 1) + " " +
                Condition_Message("more left out as well.", Language_Index);
    Hook_Message_Box(text, MsgBox_Text_Of(MsgBox.Caption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

} // namespace

// `folder` is read after the old list is freed, so it must not be a view of one of the list's own
// entries. A folder text that is too long leaves the root entry with an empty text.
void LIB_List_Reset(LIB_Module& lib, std::string_view folder) {
    LIB_Free_List(lib);
    LIB_Resize_List(lib, LIB_LIST_START);
    lib.kList = LIB_LIST_START;
    lib.nList = 1;
    Set_Entry_Text(lib.File(1), folder.size() <= static_cast<std::size_t>(LIB_PATH_MAX) ? folder : "");
    lib.Icon(1) = LIB_ICON_ROOT;
    lib.Order(1) = 1;
    lib.Parent(1) = 0;
}

void Library_Scan(LIB_Module& lib, std::string_view folder, std::int32_t parent,
                  const Library_Scan_Kind& kind) {
    if (Refuse_Folder(folder)) return;
    if (folder.size() > static_cast<std::size_t>(LIB_PATH_MAX)) {
        Tell_Too_Long({std::string(folder)});
        return;
    }
    Walk_State w;
    {
        // The cursor is held to the end of this block, so that it is released before Tell_Too_Long
        // opens its message box.
        Wait_Cursor_Scope wait;
        // The walk is finished before the first file is read, because the progress needs the total
        // number of files.
        Walk(std::string(folder), -1, w);
        if (w.Files > 0) Set_Progress(PROGRESS_RESTART, Condition_Message(kind.Caption, Language_Index));

        // The list position of each node that became an entry; 0 for a file left out.
        std::vector<std::int32_t> position(w.Nodes.size(), 0);
        // Built while the user's hooks are still installed, so that it forwards to them. Built
        // inside a Scan_Read_Scope, it would take the hooks of that scope as its outer ones.
        Scan_Read_Hooks reading(Installed_Hooks());
        Progress_Steps progress;
        int read = 0;
        for (std::size_t k = 0; k < w.Nodes.size(); ++k) {
            const Walk_Node& node = w.Nodes[k];
            // Entries directly in the scanned folder go below the caller's `parent`; the others go
            // below the list position that their folder was given earlier in this loop.
            const std::int32_t above =
                node.Parent < 0 ? parent : position[static_cast<std::size_t>(node.Parent)];
            if (node.Folder) {
                position[k] = Append(lib, node.Name, LIB_ICON_FOLDER, above);
                continue;
            }
            bool ok = false;
            std::int32_t icon = 0;
            {
                Scan_Read_Scope scope(reading);
                // Icon runs straight after Read because the scans below judge the record that the
                // read left in LIB, which the next file overwrites.
                ok = kind.Read && kind.Read(node.Path);
                if (ok && kind.Icon) icon = kind.Icon();
            }
            // A file that is left out keeps position 0, which nothing looks up, as only folders
            // are parents.
            if (ok && icon != 0) position[k] = Append(lib, node.Name, icon, above);
            // Counts refused files as well, so that the last file reaches 100. The third of 8
            // files gives 300 / 8 = 37. It comes after the scope has ended, since Scan_Read_Hooks
            // drops progress.
            progress.Show(100LL * ++read / w.Files);
        }
        if (w.Files > 0) Set_Progress(PROGRESS_CLOSE);
    }
    Tell_Too_Long(w.Too_Long);
}

// True only while Read or Icon runs for a file, not during the walk or between two files.
bool Library_Scan_Reading() { return scan_reads > 0; }

// As with the other icon functions, 0 keeps the file out of the list.
std::int32_t Material_Library_Icon(const Material& material) {
    if (material.PlasticityModel == 0) return 0;
    return PRJ_Material_Model_Alt(material.PlasticityModel) ? LIB_ICON_FILE_RATE : LIB_ICON_FILE;
}

void Material_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read) {
    // `read` has to leave its result in LIB.Material, since the icon is taken from there and not
    // from anything that `read` returns.
    const Library_Scan_Kind kind{read, [] { return Material_Library_Icon(LIB.Material); },
                                 "Material Library Reading..."};
    Library_Scan(LIB, folder, parent, kind);
}

std::int32_t Press_Library_Icon(const Press& press) {
    if (press.PressModel == 0) return 0;
    // A press without a matching row is still listed, with the plain file icon.
    const std::optional<Press_Row_Texts> row = Press_Row_Of(press);
    return row && row->Kind == 61 ? LIB_ICON_FILE_RATE : LIB_ICON_FILE;
}

void Press_Library_Scan(std::string_view folder, std::int32_t parent,
                        const std::function<bool(const std::string& path)>& read) {
    const Library_Scan_Kind kind{read, [] { return Press_Library_Icon(LIB.Press); },
                                 "Press Library Reading..."};
    Library_Scan(LIB, folder, parent, kind);
}

std::int32_t Friction_Library_Icon(const Friction& friction) {
    const std::int32_t model = friction.FrictionModel;
    if (model == 0) return 0;
    // Models 1 to 4 give icons 2 to 5; any other model except 0, negative ones included, gets the
    // plain file icon.
    return model >= 1 && model <= 4 ? model + 1 : LIB_ICON_FILE;
}

void Friction_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read) {
    const Library_Scan_Kind kind{read, [] { return Friction_Library_Icon(LIB.Friction); },
                                 "Friction Library Reading..."};
    Library_Scan(LIB, folder, parent, kind);
}

std::int32_t HeatWPCS_Library_Icon(const HeatWPCS& heat) {
    // The model number decides just whether the file is listed; it does not change the icon.
    return heat.HeatWPCSModel == 0 ? 0 : LIB_ICON_FILE;
}

void HeatWPCS_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read) {
    const Library_Scan_Kind kind{read, [] { return HeatWPCS_Library_Icon(LIB.HeatWPCS); },
                                 "HeatWPCS Library Reading..."};
    Library_Scan(LIB, folder, parent, kind);
}

std::int32_t HeatDIES_Library_Icon(const HeatDIES& heat) {
    return heat.HeatDIESModel == 0 ? 0 : LIB_ICON_FILE;
}

void HeatDIES_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read) {
    const Library_Scan_Kind kind{read, [] { return HeatDIES_Library_Icon(LIB.HeatDIES); },
                                 "HeatDIES Library Reading..."};
    Library_Scan(LIB, folder, parent, kind);
}

std::int32_t TypeDIES_Library_Icon(const TypeDIES& type) {
    const std::int32_t kind = type.TypeDIESModel;
    if (kind == 0) return 0;
    // Kinds 1 to 8 give icons 2 to 9; other kinds except 0 get the plain file icon.
    return kind >= 1 && kind <= 8 ? kind + 1 : LIB_ICON_FILE;
}

void TypeDIES_Library_Scan(std::string_view folder, std::int32_t parent,
                           const std::function<bool(const std::string& path)>& read) {
    const Library_Scan_Kind kind{read, [] { return TypeDIES_Library_Icon(LIB.TypeDIES); },
                                 "TypeDIES Library Reading..."};
    Library_Scan(LIB, folder, parent, kind);
}

// Example: root 1, folder "b" 2 below it, a file 3 in "b", folder "a" 4 below the root. The
// parents 0,1,2,1 are grouped to 0,1,1,2 with the order 1,2,4,3; sorting by name makes it 1,4,2,3.
// "b" now stands at 3, so its file's parent changes from 2 to 3.
void LIB_Sort_List(LIB_Module& lib) {
    const int n = lib.nList;
    if (n < 2) return;
    // With an array shorter than the count, the list is left as it is.
    if (std::min({lib.File.Count(), lib.Icon.Count(), lib.Order.Count(), lib.Parent.Count()}) < n) return;

    // Group by parent: order(p) is the entry now at position p, rank its inverse.
    Array_I4 rank, order;
    rank.Alloc(n);
    order.Alloc(n);
    for (int i = 1; i <= n; ++i) rank(i) = i;
    Sort_Rows_I4(rank.Data(), order.Data(), lib.Parent.Data(), n, 1);

    // Each group of one parent in natural order of the display names (Sort_Names_Natural).
    Array_Chr<LIB_PATH_LENGTH> keys;
    keys.Alloc(n);
    // Position 1 is left to the root entry, so the keys and the groups start at 2.
    for (int p = 2; p <= n; ++p) Set_Entry_Text(keys(p), LIB_Display_Name(Entry_Text(lib.File(order(p)))));
    for (int lo = 2; lo <= n;) {
        int hi = lo;
        while (hi < n && lib.Parent(hi + 1) == lib.Parent(lo)) ++hi;
        // The parents within a group are equal, so reordering the group leaves lib.Parent correct
        // without moving it.
        Sort_Texts_Natural(order, keys, 1, lo, hi);
        lo = hi + 1;
    }

    // Names and icons to their final positions; parents renumbered.
    for (int p = 1; p <= n; ++p) rank(order(p)) = p;
    // Copies are needed because writing in place would overwrite entries that a later position
    // still has to fetch.
    Array_Chr<LIB_PATH_LENGTH> files;
    Array_I4 icons;
    files.Alloc(n);
    icons.Alloc(n);
    for (int p = 1; p <= n; ++p) {
        files(p) = lib.File(order(p));
        icons(p) = lib.Icon(order(p));
    }
    for (int p = 1; p <= n; ++p) {
        lib.File(p) = files(p);
        lib.Icon(p) = icons(p);
        lib.Order(p) = p;
        // Parent is read at p and not at order(p), since the grouping has already moved it. Its
        // value is still an old position, which rank translates; one outside 1 to n becomes 0.
        const std::int32_t above = lib.Parent(p);
        lib.Parent(p) = above >= 1 && above <= n ? rank(above) : 0;
    }
}

// A folder's path gives its last part with any dots kept, "/lib/a.b" giving "a.b"; a file name
// loses just its last ending, "C45.v2.q3dlib" giving "C45.v2". A file name without a dot gives an
// empty text.
std::string_view LIB_Display_Name(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    if (slash != std::string_view::npos) return file.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : file.substr(0, dot);
}

// The result views the list's own text, so it must not be kept across a reset or an append, which
// may replace the arrays. An index outside the list gives an empty view.
std::string_view LIB_Entry_Name(const LIB_Module& lib, int i) {
    if (i < 1 || i > lib.nList || i > lib.File.Count()) return {};
    return Entry_Text(lib.File(i));
}

std::string LIB_Entry_Path(const LIB_Module& lib, int i) {
    if (i < 1 || i > lib.nList || i > lib.File.Count()) return {};
    const std::string_view own = Entry_Text(lib.File(i));
    // Folder entries hold their full path, so a file needs only its direct parent and no climb to
    // the root.
    if (lib.Icon(i) == LIB_ICON_ROOT || lib.Icon(i) == LIB_ICON_FOLDER) return std::string(own);
    const std::int32_t above = lib.Parent(i);
    if (above < 1 || above > lib.nList || above > lib.File.Count()) return {};
    return Library_Path_Join(Entry_Text(lib.File(above)), own);
}

std::string Library_Path_Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // A folder that ends in a slash gets no second one, and an empty folder gives the bare name
    // rather than a path from the root.
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string Library_Home_Folder(std::string_view program_folder, std::string_view library) {
    // Without this test an empty program folder would give a path relative to the current folder.
    // Otherwise the result ends in a slash: "/opt/app" and "Press" give "/opt/app/Press/".
    if (program_folder.empty()) return {};
    return Library_Path_Join(program_folder, library) + "/";
}

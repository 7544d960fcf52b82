/*
 * Builds the names and folders of a conversion's output files from the chosen 2-D result, and
 * completes or splits names given by the user.
 */
#include "model/post_view/t3d_convert_names.h"

std::string_view T3D_Source_Stem(std::string_view source_name) {
    const std::size_t dot = source_name.find_last_of('.');
    // "a.b.q2dsrf" gives "a.b"; ".q2dsrf" has its last dot at index 0 and gives an empty stem.
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : source_name.substr(0, dot);
}

bool T3D_Derive_Names(T3D_Files_Record& f) {
    const std::string stem(T3D_Source_Stem(f.Source_Name.View()));
    // Nothing is written before this test, so a failed call leaves the earlier names and
    // Target_Chosen as they were.
    if (stem.empty()) return false;
    const std::string folder(f.Source_Folder.View());
    for (auto* field : {&f.Target_Folder, &f.List_Folder, &f.Control_Folder, &f.Batch_Folder})
        T3D_Files_Set(*field, folder);
    T3D_Files_Set(f.Target_Name, stem + "_2d3d.q3dsrf");
    T3D_Files_Set(f.List_Name, stem + "_2d3d.t3dclf");
    T3D_Files_Set(f.Control_Name, stem + "_2d3d.t3dccf");
    T3D_Files_Set(f.Batch_Name, stem + "_2d3d.sh");
    f.Target_Chosen = 1;
    return true;
}

std::string T3D_Target_Name(std::string_view typed) {
    std::string name(typed);
    // "a.srf.txt" stays as typed, while "a.SRF" becomes "a.SRF.q3dsrf".
    if (typed.find(".q3dsrf") == std::string_view::npos && typed.find(".srf") == std::string_view::npos)
        name += ".q3dsrf";
    return name;
}

// `path` must not view `name` or `folder`: the name is stored while `path` is still to be read for
// the folder.
void T3D_Store_Path(std::string_view path, Fixed_Text<T3D_FILES_TEXT_LENGTH>& name,
                    Fixed_Text<T3D_FILES_TEXT_LENGTH>& folder) {
    const std::size_t s = path.find_last_of("/\\");
    if (s == std::string_view::npos) {
        T3D_Files_Set(name, path);
        T3D_Files_Set(folder, "");
        return;
    }
    T3D_Files_Set(name, path.substr(s + 1));
    T3D_Files_Set(folder, path.substr(0, s + 1));
}

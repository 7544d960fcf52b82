#include "model/post_view/result_element_type.h"

#include "platform/hook_registry.h"
#include "platform/log.h"

#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// The kept answers of one result file, valid while the file keeps its size and last-write time.
struct Kept_File {
    std::string Path;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Time{};
    std::map<std::int32_t, std::int32_t> Codes; // by step
};

// Few result files are looked at in one session; past this many the oldest is forgotten.
constexpr std::size_t KEPT_FILES = 8;

struct Reader {
    Result_Element_Type_Hook Hook;
    std::vector<Kept_File> Kept;
};

Reader& Reader_3D() {
    static Reader r;
    return r;
}
Reader& Reader_2D() {
    static Reader r;
    return r;
}

// The kept answers of `path` as the file stands now; nullptr when the file cannot be looked at
// (its answers are then not kept).
Kept_File* Kept_For(Reader& r, std::string_view path) {
    std::error_code ec;
    const std::filesystem::path p{std::string(path)};
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    if (ec) return nullptr;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(p, ec);
    if (ec) return nullptr;
    for (Kept_File& k : r.Kept) {
        if (k.Path != path) continue;
        if (k.Size != size || k.Time != time) {
            k.Codes.clear();
            k.Size = size;
            k.Time = time;
        }
        return &k;
    }
    if (r.Kept.size() >= KEPT_FILES) r.Kept.erase(r.Kept.begin());
    r.Kept.push_back(Kept_File{std::string(path), size, time, {}});
    return &r.Kept.back();
}

void Result_Element_Type_Ask(Reader& r, std::string_view name, std::string_view path, std::int32_t step,
                             std::int32_t& code) {
    code = 0;
    if (!r.Hook) {
        Log_Write(std::string(name) + " " + std::string(path));
        return;
    }
    Kept_File* kept = Kept_For(r, path);
    if (kept) {
        const auto it = kept->Codes.find(step);
        if (it != kept->Codes.end()) {
            code = it->second;
            return;
        }
    }
    code = r.Hook(path, step);
    if (kept) kept->Codes[step] = code;
}

void Install(Reader& r, Result_Element_Type_Hook hook) {
    r.Hook = std::move(hook);
    r.Kept.clear();
}

} // namespace

void Check_QUELM3D_Q3DSRF_NELTYPE(std::string_view path, std::int32_t step, std::int32_t& code) {
    Result_Element_Type_Ask(Reader_3D(), "Check_QUELM3D_Q3DSRF_NELTYPE", path, step, code);
}

void Check_QUELM2D_Q2DSRF_NELTYPE(std::string_view path, std::int32_t step, std::int32_t& code) {
    Result_Element_Type_Ask(Reader_2D(), "Check_QUELM2D_Q2DSRF_NELTYPE", path, step, code);
}

namespace {
const Hook_Registration Set_Q3DSRF_Element_Type_Hook_Registration(
    "Set_Q3DSRF_Element_Type_Hook", [] { return static_cast<bool>(Reader_3D().Hook); },
    [] { Reader_3D().Hook = {}; });
} // namespace

void Set_Q3DSRF_Element_Type_Hook(Result_Element_Type_Hook hook) { Install(Reader_3D(), std::move(hook)); }
namespace {
const Hook_Registration Set_Q2DSRF_Element_Type_Hook_Registration(
    "Set_Q2DSRF_Element_Type_Hook", [] { return static_cast<bool>(Reader_2D().Hook); },
    [] { Reader_2D().Hook = {}; });
} // namespace

void Set_Q2DSRF_Element_Type_Hook(Result_Element_Type_Hook hook) { Install(Reader_2D(), std::move(hook)); }

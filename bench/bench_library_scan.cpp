// The material and press library browsers' lists on generated libraries of 1,000, 3,000 and 10,000
// files in 100 folders three deep (5 groups of 4 classes of 5 sets), the files spread evenly, and the
// friction, workpiece heat, die heat and die type browsers' lists on libraries of 10,000 files laid
// out the same way. The material files take every model code in turn, the model-6 files with flow
// tables of 100 rows; the press files take every press kind in turn, the motions with tables of 100
// rows (half of them turning); the friction files every model, the die type files every type, those
// with a force table with 20 rows. The files are made once (one written by the kind's library writer
// per code, then copied), so the timed runs read them from a warm cache.
//
//   Scan_Order, Press_Scan_Order, Friction_Scan_Order, HeatWPCS_Scan_Order, HeatDIES_Scan_Order,
//     TypeDIES_Scan_Order: the list reset, the scan (every file read once with the kind's
//     reader) and the order, as the browser builds its list.
//   Scan_Order_Tree, Press_Scan_Order_Tree: the same and the fill of the browser's tree model from
//     the list (built with the user interface; needs a display or QT_QPA_PLATFORM=offscreen).
//   Sort_List: the order alone on the 10,000 files' list as the scan leaves it.
//   Sort_Names: 10,000 names of one folder ordered, mixed case, digit runs and leading zeros.
//
// Run for instance: QT_QPA_PLATFORM=offscreen ./bench/bench_library_scan
#include "files/die_heat_library_file.h"
#include "files/die_type_library_file.h"
#include "files/friction_library_file.h"
#include "files/heat_library_file.h"
#include "files/material_library_file.h"
#include "files/press_library_file.h"
#include "model/conditions/library_list.h"
#include "model/records/library_browser.h"
#include "model/records/library_records.h"
#include "platform/hooks.h"
#include "quiet_hooks.h"

#ifdef QUELM_BENCH_LIBRARY_TREE
#include "ui/libraries/library_browser.h"
#include "ui/libraries/press_library_dialog.h"

#include <QGuiApplication>
#include <QStandardItemModel>
#endif

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int MODEL_CODES[] = {1, -1, 2, -2, 3, -3, 4, -4, 5, 6, 7, 8, 9, 10, 13, 16, 101};
// Press kinds; 1 and -2 turn (an angular velocity in their rows), 2 and 102 do not.
constexpr int PRESS_KINDS[] = {1, 2, -2, 3, 4, 102};

Bench_Quiet_Hooks quiet;

// The text of a material file of the model code, as the library writer writes it.
std::string Material_Text(int model, const fs::path& scratch) {
    Material& m = LIB.Material;
    Material_Clear(m);
    m.PlasticityModel = static_cast<std::int8_t>(model);
    m.Unit = 2;
    m.YoungsModulus = 210000.0;
    m.PoissonsRatio = 0.3;
    m.MassDensity = 7.85e-9;
    m.ThermalExpansion = 1.2e-5;
    const double limits[6] = {10, 900, 0.0001, 3, 20, 1250};
    std::copy(limits, limits + 6, m.Limits);
    for (int k = 0; k < 6; ++k) m.FormConstants[k] = 100.0 * (k + 1) + 0.25;
    m.nConductivity = 3;
    m.nCapacity = 3;
    for (int k = 0; k < 3; ++k) {
        m.ConductivityTemp[k] = m.CapacityTemp[k] = 20.0 + 400.0 * k;
        m.Conductivity[k] = 0.045 - 0.005 * k;
        m.Capacity[k] = 0.0035 + 0.0005 * k;
    }
    const int width = model == 6 ? 6 : model == 8 ? 3 : 4;
    int rows = 0;
    if (model == 6) rows = 100, m.ME = 10, m.MT = 10, m.FormOption = 1;
    if (model == 7) rows = 20, m.ME = 1, m.MT = 20;
    if (model == 13 || model == 16) rows = 20, m.ME = 5, m.MT = 4;
    if (model == 8) rows = 20;
    m.nRow = rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < width; ++c) m.FlowTable[r * width + c] = 0.01 * (r + 1) + 100.0 * c;
    const fs::path path = scratch / ("model" + std::to_string(model + 200) + ".q3dlib");
    if (!Open_Library_Material(path.string(), "W")) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a press file of the kind, as the library writer writes it.
std::string Press_Text(int kind, const fs::path& scratch) {
    Press& p = LIB.Press;
    Press_Clear(p);
    p.PressModel = static_cast<std::int8_t>(kind);
    p.Unit = 2;
    const bool motion = kind == 1 || kind == 2 || kind == -2 || kind == 102;
    p.nRow = motion ? 100 : 1;
    const int values = motion ? 500 : kind == 3 ? 8 : 6;
    for (int k = 0; k < values; ++k) p.PressTable[k] = 0.5 * (k + 1);
    if (motion) {
        const bool turns = kind == 1 || kind == -2;
        for (int r = 0; r < 100; ++r) p.PressTable[5 * r + 1] = turns ? 12.5 : 0.0;
    }
    p.Hammer_I1 = 10, p.Hammer_I2 = 5;
    p.StrokeDistance = 25.0;
    p.Stroke_Nodes[0] = 2, p.Stroke_Nodes[1] = 101, p.Stroke_Nodes[2] = 3, p.Stroke_Nodes[3] = 7;
    const fs::path path = scratch / ("press" + std::to_string(kind + 200) + ".q3dlib");
    if (!Open_Library_Press(path.string(), "W")) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a friction file of the model, as the library writer writes it.
std::string Friction_Text(int model, const fs::path& scratch) {
    Friction& f = LIB.Friction;
    Friction_Clear(f);
    f.FrictionModel = static_cast<std::int8_t>(model);
    f.Coulomb = 0.1, f.ShearFactor = 0.2, f.TouchLimit = model % 2 ? 1.0 : -0.5;
    const fs::path path = scratch / ("friction" + std::to_string(model) + ".q3dlib");
    if (!Open_Library_Friction(path.string(), "W")) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a workpiece heat file with all three phases on.
std::string HeatWPCS_Text(int, const fs::path& scratch) {
    HeatWPCS& h = LIB.HeatWPCS;
    HeatWPCS_Clear(h);
    h.HeatWPCSModel = 1, h.Unit = 2;
    h.Ambient[0] = h.Ambient[1] = 80.0;
    h.Convection[0] = h.Convection[1] = 2.95e-06;
    h.Radiation[0] = h.Radiation[1] = 3.9683e-14;
    const double times[4] = {12.0, 2.5, 0.6, 0.0};
    const int steps[4] = {100, 21, 10, 0}, divisions[4] = {10, 5, 3, 0};
    std::copy(times, times + 4, h.PhaseTime);
    std::copy(steps, steps + 4, h.PhaseOn);
    std::copy(divisions, divisions + 4, h.PhaseDivision);
    const fs::path path = scratch / "heatwpcs.q3dlib";
    if (!Open_Library_HeatWPCS(path.string(), "W")) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string HeatDIES_Text(int, const fs::path& scratch) {
    HeatDIES& h = LIB.HeatDIES;
    HeatDIES_Clear(h);
    h.HeatDIESModel = 1, h.InitialTemp = 150.0, h.ContactCoefficient = 0.03;
    const fs::path path = scratch / "heatdies.q3dlib";
    if (!Open_Library_HeatDIES(path.string(), "W")) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a die type file of the type, the table types with 20 rows.
std::string TypeDIES_Text(int type, const fs::path& scratch) {
    TypeDIES& t = LIB.TypeDIES;
    TypeDIES_Clear(t);
    t.TypeDIESModel = static_cast<std::int8_t>(type), t.Unit = 2;
    for (int k = 0; k < 10; ++k) t.SpringData[k] = t.ContactData[k] = 1.5 * (k + 1);
    t.nRow = TYPEDIES_ROWS_MAX;
    for (int r = 0; r < TYPEDIES_ROWS_MAX; ++r) t.ForceTable[r][0] = r, t.ForceTable[r][1] = 1000.0 * r;
    const fs::path path = scratch / ("typedies" + std::to_string(type) + ".q3dlib");
    if (!Open_Library_TypeDIES(path.string(), "W")) return {};
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The generated libraries of one kind (its codes and the text of each), made on first use and
// removed at exit.
class Libraries {
public:
    Libraries(const char* kind, std::vector<int> codes, std::string (*text)(int, const fs::path&))
        : kind_(kind), codes_(std::move(codes)), text_(text) {}
    ~Libraries() {
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    const std::string& Folder(int files) {
        auto found = made_.find(files);
        if (found != made_.end()) return found->second;
        if (root_.empty()) {
            root_ = fs::temp_directory_path() /
                    ("bench_library_scan_" + kind_ + "_" + std::to_string(::getpid()));
            fs::create_directories(root_ / "templates");
            for (int code : codes_) texts_[code] = text_(code, root_ / "templates");
        }
        const fs::path library = root_ / ("Library_" + std::to_string(files));
        const int per_folder = files / 100;
        int k = 0;
        for (int g = 1; g <= 5; ++g)
            for (int c = 1; c <= 4; ++c)
                for (int s = 1; s <= 5; ++s) {
                    const fs::path folder = library / ("Group" + std::to_string(g)) /
                                            ("Class" + std::to_string(c)) / ("Set" + std::to_string(s));
                    fs::create_directories(folder);
                    for (int f = 0; f < per_folder; ++f, ++k) {
                        static const char* stems[] = {"S45C-", "scm", "AISI", "Al60", "SUS3", "Ti-"};
                        const std::string name = stems[k % 6] + std::to_string(1000 - k % 997) +
                                                 (k % 7 == 0 ? "H" : "") + ".q3dlib";
                        std::ofstream out(folder / name, std::ios::binary);
                        out << texts_[codes_[static_cast<std::size_t>(k) % codes_.size()]];
                    }
                }
        return made_[files] = library.string();
    }

private:
    std::string kind_;
    std::vector<int> codes_;
    std::string (*text_)(int, const fs::path&);
    fs::path root_;
    std::map<int, std::string> texts_;
    std::map<int, std::string> made_;
};
Libraries libraries("material", {std::begin(MODEL_CODES), std::end(MODEL_CODES)}, Material_Text);
Libraries press_libraries("press", {std::begin(PRESS_KINDS), std::end(PRESS_KINDS)}, Press_Text);
Libraries friction_libraries("friction", {1, 2, 3, 4}, Friction_Text);
Libraries heatwpcs_libraries("heatwpcs", {1}, HeatWPCS_Text);
Libraries heatdies_libraries("heatdies", {1}, HeatDIES_Text);
Libraries typedies_libraries("typedies", {1, 2, 3, 4, 5, 6, 7, 8}, TypeDIES_Text);

// The list of a condition kind as its browser builds it, timed on the kind's library of
// state.range(0) files.
using Condition_Scan = void (*)(std::string_view, std::int32_t,
                                const std::function<bool(const std::string&)>&);
void Condition_Scan_Order(benchmark::State& state, Libraries& made, Condition_Scan scan,
                          bool (*open)(std::string_view, std::string_view)) {
    Install_Hooks(&quiet);
    const std::string& folder = made.Folder(static_cast<int>(state.range(0)));
    const auto read = [open](const std::string& path) { return open(path, "R"); };
    for (auto _ : state) {
        LIB_List_Reset(LIB, folder);
        scan(folder, 1, read);
        LIB_Sort_List(LIB);
        benchmark::DoNotOptimize(LIB.nList);
    }
    state.counters["entries"] = LIB.nList;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    LIB_Init(LIB);
}
void BM_Friction_Scan_Order(benchmark::State& state) {
    Condition_Scan_Order(state, friction_libraries, Friction_Library_Scan, Open_Library_Friction);
}
void BM_HeatWPCS_Scan_Order(benchmark::State& state) {
    Condition_Scan_Order(state, heatwpcs_libraries, HeatWPCS_Library_Scan, Open_Library_HeatWPCS);
}
void BM_HeatDIES_Scan_Order(benchmark::State& state) {
    Condition_Scan_Order(state, heatdies_libraries, HeatDIES_Library_Scan, Open_Library_HeatDIES);
}
void BM_TypeDIES_Scan_Order(benchmark::State& state) {
    Condition_Scan_Order(state, typedies_libraries, TypeDIES_Library_Scan, Open_Library_TypeDIES);
}
BENCHMARK(BM_Friction_Scan_Order)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeatWPCS_Scan_Order)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeatDIES_Scan_Order)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeDIES_Scan_Order)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

bool Read(const std::string& path) { return Open_Library_Material(path, "R"); }
bool Read_Press(const std::string& path) { return Open_Library_Press(path, "R"); }

void Press_Scan_Order(const std::string& folder) {
    LIB_List_Reset(LIB, folder);
    Press_Library_Scan(folder, 1, Read_Press);
    LIB_Sort_List(LIB);
}

void BM_Press_Scan_Order(benchmark::State& state) {
    Install_Hooks(&quiet);
    const std::string& folder = press_libraries.Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Press_Scan_Order(folder);
        benchmark::DoNotOptimize(LIB.nList);
    }
    state.counters["entries"] = LIB.nList;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    LIB_Init(LIB);
}
BENCHMARK(BM_Press_Scan_Order)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

void Scan_Order(const std::string& folder) {
    LIB_List_Reset(LIB, folder);
    Material_Library_Scan(folder, 1, Read);
    LIB_Sort_List(LIB);
}

void BM_Scan_Order(benchmark::State& state) {
    Install_Hooks(&quiet);
    const std::string& folder = libraries.Folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Scan_Order(folder);
        benchmark::DoNotOptimize(LIB.nList);
    }
    state.counters["entries"] = LIB.nList;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    LIB_Init(LIB);
}
BENCHMARK(BM_Scan_Order)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

#ifdef QUELM_BENCH_LIBRARY_TREE
void BM_Scan_Order_Tree(benchmark::State& state) {
    Install_Hooks(&quiet);
    const std::string& folder = libraries.Folder(static_cast<int>(state.range(0)));
    const std::array<QIcon, 4> icons = Library_Tree_Icons();
    QStandardItemModel model;
    for (auto _ : state) {
        Scan_Order(folder);
        Library_Tree_Fill(model, LIB, QStringLiteral("Material Library"), icons);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["entries"] = LIB.nList;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    LIB_Init(LIB);
}
BENCHMARK(BM_Scan_Order_Tree)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Press_Scan_Order_Tree(benchmark::State& state) {
    Install_Hooks(&quiet);
    const std::string& folder = press_libraries.Folder(static_cast<int>(state.range(0)));
    const std::array<QIcon, 4> icons = Press_Library_Tree_Icons();
    QStandardItemModel model;
    for (auto _ : state) {
        Press_Scan_Order(folder);
        Library_Tree_Fill(model, LIB, QStringLiteral("Press Library"), icons);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.counters["entries"] = LIB.nList;
    state.SetItemsProcessed(state.iterations() * state.range(0));
    LIB_Init(LIB);
}
BENCHMARK(BM_Press_Scan_Order_Tree)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
#endif

void BM_Sort_List(benchmark::State& state) {
    Install_Hooks(&quiet);
    const std::string& folder = libraries.Folder(10000);
    LIB_List_Reset(LIB, folder);
    Material_Library_Scan(folder, 1, Read);
    const LIB_Module scanned = LIB;
    for (auto _ : state) {
        state.PauseTiming();
        LIB = scanned;
        state.ResumeTiming();
        LIB_Sort_List(LIB);
        benchmark::DoNotOptimize(LIB.Parent.Data());
    }
    state.counters["entries"] = scanned.nList;
    LIB_Init(LIB);
}
BENCHMARK(BM_Sort_List)->Unit(benchmark::kMillisecond);

void BM_Sort_Names(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    static const char* stems[] = {"S45C-", "s45c_", "SCM", "scm", "AISI", "Al", "SUS", "Ti-"};
    std::mt19937 random(7);
    LIB_Module unsorted;
    LIB_List_Reset(unsorted, "/lib");
    LIB_Resize_List(unsorted, n + 1);
    for (int i = 2; i <= n + 1; ++i) {
        std::string name = stems[random() % 8];
        if (random() % 4 == 0) name += "00";
        name += std::to_string(random() % 5000);
        if (random() % 3 == 0) name += "H";
        name += ".q3dlib";
        unsorted.File(i).Set(name);
        unsorted.File(i).C[name.size()] = '\0';
        unsorted.Icon(i) = LIB_ICON_FILE;
        unsorted.Order(i) = i;
        unsorted.Parent(i) = 1;
    }
    unsorted.nList = unsorted.kList = n + 1;
    LIB_Module list;
    for (auto _ : state) {
        state.PauseTiming();
        list = unsorted;
        state.ResumeTiming();
        LIB_Sort_List(list);
        benchmark::DoNotOptimize(list.File.Data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Sort_Names)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

#ifdef QUELM_BENCH_LIBRARY_TREE
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
#endif

#include "model/stages/body_colours.h"

#include "mesh/color_module.h"
#include "model/records/preprocessor_module.h"
#include "model/records/process_tree_walk.h"
#include "model/records/project_record.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// A body of the project: its family (0 workpiece, 1 upper die, 2 lower die) and its ordinal.
using Place = std::pair<int, std::int32_t>;

std::vector<Place>& Last_Coloured() {
    static std::vector<Place> places;
    return places;
}

// The project's model of a place, or its pre-processing display copy; nullptr when the array does
// not hold it.
Model* Body_Colours_Body(const Place& p, bool display = false) {
    Model_Array* const arrays[2][3] = {{&PRJ_WPCS, &PRJ_UDIE, &PRJ_LDIE}, {&PRE_WPCS, &PRE_UDIE, &PRE_LDIE}};
    const std::int32_t counts[2][3] = {{PRJ.nWPCS, PRJ.nUDIE, PRJ.nLDIE}, {PRE.nWPCS, PRE.nUDIE, PRE.nLDIE}};
    Model_Array& bodies = *arrays[display ? 1 : 0][p.first];
    const std::int32_t o = p.second;
    return o >= 1 && o <= std::min(counts[display ? 1 : 0][p.first], bodies.Count()) ? &bodies(o) : nullptr;
}

// The bodies in the order of their colour numbers.
std::vector<Place> Places() {
    const PRJ_Tree_Item& t = PRJ.Tree_Item;
    std::vector<Place> family[3];
    std::int32_t stage = 0;
    PRJ_Tree_Groups groups(t, 1);
    PRJ_Tree_Walk(t, [&](std::int32_t e, std::int32_t kind, std::int32_t o) {
        groups.Meet(e, kind);
        if (kind == PRJ_ITEM_STAGE) ++stage;
        if (kind >= 30 && kind <= 33 && stage == 1 && groups.In_Workpiece(e)) family[0].push_back({0, o});
        if (kind >= 34 && kind <= 41 && groups.In_Die(e))
            family[kind <= 37 ? 1 : 2].push_back({kind <= 37 ? 1 : 2, o});
    });
    std::vector<Place> places;
    for (const std::vector<Place>& f : family)
        for (const Place& p : f)
            if (Body_Colours_Body(p) != nullptr && std::find(places.begin(), places.end(), p) == places.end())
                places.push_back(p);
    return places;
}

} // namespace

void PRJ_Color_Bodies_By_Place() {
    std::vector<Place> places = Places();
    if (places == Last_Coloured()) return;
    for (std::size_t n = 0; n < places.size(); ++n) {
        Model* body = Body_Colours_Body(places[n]);
        Import_Color_Bytes(static_cast<int>(n) + 1, body->Color);
        if (Model* copy = Body_Colours_Body(places[n], true))
            std::copy(body->Color, body->Color + 4, copy->Color);
    }
    Last_Coloured() = std::move(places);
}

void PRJ_Color_Bodies_Forget() { Last_Coloured().clear(); }

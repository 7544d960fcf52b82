#include "model/records/project_tree_shape.h"

#include <algorithm>
#include <array>

int PRJ_Tree_Pass(std::int32_t kind) {
    if (kind == 1) return 1;
    if (kind == 2) return 2;
    if (kind == 10 || kind == 11) return 3;
    if (kind == 12 || kind == 13) return 4;
    if (kind == 14 || kind == 15) return 5;
    if (kind == 16) return 6;
    if (kind == 17) return 7;
    if (kind >= 30 && kind <= 33) return 8;
    if (kind >= 34 && kind <= 37) return 9;
    if (kind >= 38 && kind <= 41) return 10;
    if (kind >= 50 && kind <= 53) return 11;
    if (kind >= 60 && kind <= 65) return 12;
    if (kind >= 70 && kind <= 73) return 13;
    if (kind >= 90 && kind <= 97) return 14;
    if (kind == 80) return 15;
    if (kind == 81) return 16;
    return 0;
}

void PRJ_Tree_Shape_Build(const PRJ_Tree_Item& t, PRJ_Tree_Shape& shape) {
    const std::int32_t n = std::max(0, std::min({t.nItem, t.Kind.Count(), t.Parent_ID.Count()}));
    shape.Parent.assign(n + 1, 0);
    shape.Row.assign(n + 1, -1);
    shape.Children.resize(n + 1);
    for (auto& c : shape.Children) c.clear();
    if (n < 1) return;
    shape.Children[0].push_back(1);
    shape.Row[1] = 0;
    // Bucket the entries by pass once, each bucket in entry order, instead of 16 scans of the table.
    std::array<std::vector<std::int32_t>, 17> passes;
    for (std::int32_t i = 2; i <= n; ++i)
        if (const int p = PRJ_Tree_Pass(t.Kind(i))) passes[p].push_back(i);
    for (int p = 1; p <= 16; ++p) {
        for (const std::int32_t i : passes[p]) {
            const std::int32_t parent = t.Parent_ID(i) + 1;
            // The parent must already have its node: it is placed in an earlier pass or is an earlier
            // entry of this one.
            if (parent < 1 || parent > n || parent == i || shape.Row[parent] < 0) continue;
            std::vector<std::int32_t>& siblings = shape.Children[parent];
            shape.Row[i] = static_cast<std::int32_t>(siblings.size());
            shape.Parent[i] = parent;
            siblings.push_back(i);
        }
    }
}

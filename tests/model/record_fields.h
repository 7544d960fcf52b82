// Test support: fill every numeric field of a record with a pattern and flatten a record into a list
// of numbers, so that tests can compare whole records field by field without padding bytes.
#pragma once

#include <type_traits>
#include <vector>

namespace record_fields {

// Sets v (a number or a nested array of numbers) to 1 + (seed * 7 + k) mod 100, k counting up.
template <class T> void Fill_Value(T& v, int seed, int& k) {
    if constexpr (std::is_array_v<T>) {
        for (auto& e : v) Fill_Value(e, seed, k);
    } else {
        v = static_cast<T>(1 + (seed * 7 + k++) % 100);
    }
}

template <class T> void Put_Value(const T& v, std::vector<double>& out) {
    if constexpr (std::is_array_v<T>) {
        for (const auto& e : v) Put_Value(e, out);
    } else {
        out.push_back(static_cast<double>(v));
    }
}

// Applies Visit (a routine calling its functor on each field of the record) to fill or flatten.
template <class R, class Visitor> void Fill(R& record, int seed, Visitor visit) {
    int k = 0;
    visit(record, [&](auto& field) { Fill_Value(field, seed, k); });
}

template <class R, class Visitor> std::vector<double> Flatten(const R& record, Visitor visit) {
    std::vector<double> out;
    visit(record, [&](const auto& field) { Put_Value(field, out); });
    return out;
}

} // namespace record_fields

// A small 2-D result whose steps each have a workpiece loop and two dies that differ from step to
// step, for the tests that take the bodies of a step into the workspace or the project.
#pragma once

#include "q2dsrf_test_file.h"

// Step k of the file: number 10 k; a 3 x 3 node grid 2k wide and 2 high (4 quadrilaterals) whose
// eight outer nodes carry loop positions 1 .. 8 counter-clockwise from node 1, the centre 0; an upper
// die square above it and a lower die square below, both shifted by k.
inline Q2D_Test_Step Import2D_Test_Step(int k) {
    Q2D_Test_Step st;
    st.Number = 10 * k;
    st.Kind = 1;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            st.XY.insert(st.XY.end(), {static_cast<double>(k * j), static_cast<double>(i)});
    // Nodes 1..9 row by row from the bottom: the loop 1 2 3 6 9 8 7 4.
    st.Touch = {1, 2, 3, 8, 0, 4, 7, 6, 5};
    st.Elements = {1, 2, 5, 4, 2, 3, 6, 5, 4, 5, 8, 7, 5, 6, 9, 8};
    st.Analysis_Words = {{5, 1}}; // the element type of the import
    Q2D_Test_Die upper, lower;
    upper.Points = {{{0.0 + k, 3}}, {{2.0 + k, 3}}, {{2.0 + k, 4}}, {{0.0 + k, 4}}};
    lower.Points = {{{0.0 + k, -2}}, {{2.0 + k, -2}}, {{2.0 + k, -1}}, {{0.0 + k, -1}}, {{1.0 + k, -1.5}}};
    lower.Int_Words = {{6, 0}};
    st.Dies = {upper, lower};
    return st;
}

inline Q2D_Test_File Import2D_Three_Steps() {
    Q2D_Test_File file;
    for (int k = 1; k <= 3; ++k) file.Steps.push_back(Import2D_Test_Step(k));
    return file;
}

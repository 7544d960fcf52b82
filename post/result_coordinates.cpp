/*
 * Finds the first node with a coordinate that is not finite and composes the texts that name its
 * body and refuse its step.
 */
#include "post/result_coordinates.h"

#include "post/q2dsrf_texts.h"

#include <cmath>

// Coordinates of a node lie side by side: with two dimensions, a NaN at xyz[5] answers node 3.
std::int64_t Result_First_Non_Finite_Node(const double* xyz, std::int64_t count, int dims) {
    for (std::int64_t i = 0; i < count; ++i)
        for (int c = 0; c < dims; ++c)
            if (!std::isfinite(xyz[dims * i + c])) return i + 1;
    return 0;
}

std::string Result_Body_Name(int kind, std::int32_t number) {
    if (kind == 1) return Q2DSRF_Text(Q2DSRF_TEXT_BODY_UPPER_DIE, {std::to_string(number)});
    if (kind == 2) return Q2DSRF_Text(Q2DSRF_TEXT_BODY_LOWER_DIE, {std::to_string(number)});
    if (kind == 3) return Q2DSRF_Text(Q2DSRF_TEXT_BODY_SYMMETRY, {std::to_string(number)});
    return Q2DSRF_Text(Q2DSRF_TEXT_BODY_WORKPIECE);
}

std::string Result_Node_Not_Finite_Text(std::int32_t step, const std::string& body, std::int64_t node) {
    return Q2DSRF_Text(Q2DSRF_TEXT_NODE_NOT_FINITE, {std::to_string(step), body, std::to_string(node)});
}

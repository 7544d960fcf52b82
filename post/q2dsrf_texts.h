// The texts of the 2-D result record layer in the five user-interface languages: the capacity
// message and what a refused file's box says is wrong with it. One row per text; a language without
// a version of its own shows the English text. "%k" places are filled by the caller.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum Q2DSRF_Text_Id : int {
    Q2DSRF_TEXT_CAPACITY, // %1 the number of steps kept
    Q2DSRF_TEXT_CONTACT,
    Q2DSRF_TEXT_UNREADABLE,     // %1 the record
    Q2DSRF_TEXT_DIRECTORY_PAST, // %1 the record at which the directory runs past the end
    Q2DSRF_TEXT_NO_STEP,        // %1 the step
    Q2DSRF_TEXT_PAST_END,       // %1 the step, %2 the block or section, %3 its record
    Q2DSRF_TEXT_COUNT_RANGE,    // %1 the step, %2 the word, %3 its value, %4 and %5 the bounds
    Q2DSRF_TEXT_SECTION_SHORT,  // %1 the step, %2 the failed check ("N(2) - N(1) < NUMNP * 2")
    Q2DSRF_TEXT_DIE_WORD,       // %1 the step, %2 the die body, %3 the word, %4 its value
    Q2DSRF_TEXT_DIE_REAL,       // %1 the step, %2 the die body, %3 the real's position
    Q2DSRF_TEXT_NODE_REAL,      // %1 the step, %2 the node
    // Workpiece body.
    Q2DSRF_TEXT_WORKPIECE_UNREADABLE, // %1 the step, %2 the nodes, %3 the elements
    Q2DSRF_TEXT_ELEMENT_NODE,         // %1 the step, %2 the element, %3 the node number, %4 the nodes
    Q2DSRF_TEXT_LOOP_CODE,            // %1 the step, %2 the node, %3 its loop code
    // Die bodies.
    Q2DSRF_TEXT_NO_DIE_TEMPERATURE,
    // The step read and the stage registration.
    Q2DSRF_TEXT_STAGE_ZERO, // %1 the step
    // A result whose newest step is not whole (both readers).
    Q2DSRF_TEXT_ENDS_INSIDE,    // %1 the step the file ends inside
    Q2DSRF_TEXT_STEPS_SHOWN,    // %1 how many, %2 the first step, %3 the last
    Q2DSRF_TEXT_ONE_STEP_SHOWN, // %1 the step
    Q2DSRF_TEXT_NO_STEP_SHOWN,
    // Node coordinates and the bodies they belong to.
    Q2DSRF_TEXT_NODE_NOT_FINITE, // %1 the step, %2 the body, %3 the node
    Q2DSRF_TEXT_BODY_WORKPIECE,
    Q2DSRF_TEXT_BODY_UPPER_DIE,    // %1 the die
    Q2DSRF_TEXT_BODY_LOWER_DIE,    // %1 the die
    Q2DSRF_TEXT_BODY_SYMMETRY,     // %1 the symmetry surface
    Q2DSRF_TEXT_DIE_MESH_BEYOND,   // %1 the die temperature meshes the die table names, %2 those shown
    Q2DSRF_TEXT_STEPS_NOT_IN_FILE, // %1 the entries the directory claims, %2 the steps in the file
    Q2DSRF_TEXT_HEADER_VERSION,    // %1 the version a header of the current layout gives, %2 that layout's
    Q2DSRF_TEXT_OUTLINE_CROSSES,   // %1 the body
    Q2DSRF_TEXT_COUNT_TEXTS
};

// The text in the current language with its places filled.
std::string Q2DSRF_Text(Q2DSRF_Text_Id id, std::initializer_list<std::string_view> arguments = {});

// The words of the DXF reader's and writer's refusals in the five user-interface languages: what
// the refusal names (an entity, a section, a table entry: the file's own names stay as they stand),
// what a line should have held, and the refusals that lie at no one field. One table for the DXF
// files' reading and writing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

enum DXF_Fault_Text_Id : int {
    // the item a refusal names; %1 the file's name of it, %2 a second name
    DXF_TEXT_ITEM_ENTITY,         // "LINE entity"
    DXF_TEXT_ITEM_SECTION,        // "HEADER section"
    DXF_TEXT_ITEM_LAYER_ENTRY,    // "LAYER table entry"
    DXF_TEXT_ITEM_BLOCK_ENTITY,   // "LINE entity of block B"
    DXF_TEXT_ITEM_LOOP_POLYLINE,  // "POLYLINE of loop 3"
    DXF_TEXT_ITEM_CURVE_POLYLINE, // "POLYLINE of LINE 2"
    // the field and what it should have held
    DXF_TEXT_GROUP_CODE, // %1 the code
    DXF_TEXT_GROUP_CODE_LINE,
    DXF_TEXT_EXPECT_GROUP_CODE,
    DXF_TEXT_EXPECT_RELEASE,
    // the file ends before a line; %1 the item, %2 the line
    DXF_TEXT_ENDS_BEFORE, // no item: %1 the line
    DXF_TEXT_ITEM_ENDS_BEFORE,
    DXF_TEXT_END_VALUE, // %1 the code
    DXF_TEXT_END_EOF,
    // refusals of their own
    DXF_TEXT_NOT_FINITE,      // no item: %1 the code
    DXF_TEXT_ITEM_NOT_FINITE, // %1 the item, %2 the code
    DXF_TEXT_BINARY,
    DXF_TEXT_INSERT_TOO_LARGE, // %1 the block, %2 the limit ("12 MB"), %3 the file's bytes
    DXF_TEXT_COUNT
};

// The text in the current language with its places filled.
std::string DXF_Fault_Text(DXF_Fault_Text_Id id, std::initializer_list<std::string_view> arguments = {});

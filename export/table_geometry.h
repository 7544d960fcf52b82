// What the geometry and field tables share: the header lines of a table and one body's zone between
// the progress captions. Both go into the table's sink and write nothing once it has failed.
#pragma once

#include "export/table_text.h"
#include "export/table_zones.h"

#include <functional>
#include <string_view>

struct Model;
class Model_Array;

// The progress captions of the zones of each body kind.
inline constexpr const char* TABLE_WORKPIECE_CAPTION = "Workpiece geometry, Writting...";
inline constexpr const char* TABLE_UPPER_DIE_CAPTION = "Upper die geometry, Writting...";
inline constexpr const char* TABLE_LOWER_DIE_CAPTION = "Lower die geometry, Writting...";

// Writes one header line as it stands (no padding), unless the sink has failed.
void Table_Header_Line(Table_Sink& sink, std::string_view text);

// The zone of body `number` of `bodies` (counted `count`) named by `prefix`, through `writer`, with
// the progress dialog captioned `caption` around it when `show_progress` is set. A number outside
// 1 to the count (or beyond the array) writes nothing.
using Table_Zone_Writer = std::function<void(const Model&, Table_Sink&, bool, std::string_view)>;
void Table_Body_Zone(Table_Sink& sink, bool show_progress, const Model_Array& bodies, int count, int number,
                     std::string_view prefix, const char* caption, const Table_Zone_Writer& writer);

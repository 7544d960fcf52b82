// The friction, workpiece heat and die heat library browsers without widgets: their answer to a new
// selection in the tree, what their Load hands on, and what the read-only "Advanced..." view of a
// library workpiece heat shows.
//
// A selection of the root or a folder clears the kind's current record of LIB. A file is read into
// it with the kind's reader, named after the file (its name up to the last ".", at most 80
// characters) and marked as picked (FromLibrary 1). A file that cannot be read any more (removed or
// broken since the list was made), or that no longer holds a record of the kind (model 0), leaves
// the record cleared and nothing picked, so that Load and the copy-to have nothing to take. A
// friction model below 1 is taken as Coulomb friction (1).
#pragma once

#include "model/conditions/heat_conditions.h"
#include "model/records/library_records.h"

#include <cstdint>
#include <functional>
#include <string>

enum class Condition_Library_Pick {
    None,    // no entry of the list: nothing changed
    Cleared, // the root or a folder: the record cleared, the pages hidden
    Loaded,  // a file read into the record: the pages show it
    Failed,  // a file not read (the reader has told why): the record cleared, nothing picked
};

// `entry` is the tree item's entry of LIB's list counted from 0; `read` reads a library file of the
// kind into LIB's current record (Open_Library_Friction, Open_Library_HeatWPCS, Open_Library_HeatDIES
// in mode "R") and answers true when it was read.
Condition_Library_Pick Friction_Library_Select(std::int32_t entry,
                                               const std::function<bool(const std::string& path)>& read);
Condition_Library_Pick HeatWPCS_Library_Select(std::int32_t entry,
                                               const std::function<bool(const std::string& path)>& read);
Condition_Library_Pick HeatDIES_Library_Select(std::int32_t entry,
                                               const std::function<bool(const std::string& path)>& read);

// Load: the picked record copied whole into the working record `work`, its unit byte then set to
// the workspace's unit system (WSP.Info.Unit, when that is 1 or 2); no value is converted, these
// values do not depend on the unit system.
void Friction_Library_Take(const Friction& picked, Friction& work);
void HeatWPCS_Library_Take(const HeatWPCS& picked, HeatWPCS& work);
void HeatDIES_Library_Take(const HeatDIES& picked, HeatDIES& work);

// The "Advanced..." view of a library workpiece heat (Heat_Advanced_Show_LIB): each phase ticked when
// its step count is above 0 and its time as it stands (a time of 0 shows 0), nothing made up.
HeatWPCS_Advanced_Values Heat_Advanced_Show_LIB(const HeatWPCS& record);

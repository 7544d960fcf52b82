// The words the post view writes beside a result's values, in the user-interface language: the names
// it gives the result's bodies and curves in legends, graphs and the status bar ("Upper_Die_",
// "Lower_Die_" and "Workpiece_" before a body's number, "Plane_" before a symmetry plane's,
// "Symm_Axis", "Average")
// and the quantities of the status bar's readout ("Time", "Step", "Node", "Element", "Volume Change",
// "Time step"). The names follow the project tree's words for the same things.
#pragma once

#include <string_view>

// `english`, the word as the English frame shows it, in the current language (Language_Index); a word
// the table does not hold comes back as it is.
std::string_view Result_Word(std::string_view english);

// The project of an opened 2-D file, rebuilt from the 2-D process model. After the simulation
// files have been read into PM2D (and the after-open take-over of the condition record has run),
// the corner radii of the dies are cleaned, the project's bodies and condition records are made from
// PM2D.SIF and the project information is set from what was read.
#pragma once

// Radius cleaning of every die's outline and model points (a radius below 2e-4, or one whose
// product with the corner's deviation from a straight line is below 2e-4, becomes 0), then
// PM2D_To_Project, then the information of the opened project (PRJ_Info_After_Open_2D: title, file
// name and folder, Zaveduv, Simulation, Unit and the rest of what the condition record carries,
// copied into the project's and the workspace's information, the friction defaults and the
// workspace's working material following it).
void PM2D_Corner_Angles();

// The project's bodies and condition records from PM2D.SIF: one workpiece body per workpiece (its
// shape or points), one upper-die body per die of Side 1 and one lower-die body per other die (from
// their model points), each generated as a surface through MODL and coloured by its running number;
// per die a press, a friction and, where the die carries one, a die type; in a coupled analysis per
// die a die material (appended to the project's materials) and a die heat condition. Counts, row
// counts and point counts are bounded by what the record's lists hold.
void PM2D_To_Project();

/*
 * Adapts the dies of the 3-D simulation model to the rebuild shared with the 2-D open. Each public
 * function builds a fresh Source bundle and passes it to one shared routine, which calls back into
 * Die_Type_3D where a die type is needed.
 */
#include "model/assembly/project_conditions_3d.h"

#include "model/conditions/die_conditions_to_project.h"
#include "model/records/library_records.h"
#include "model/records/process_settings.h"
#include "model/records/project_scratch.h"

#include <algorithm>
#include <cstdint>

namespace {

// False tells the caller that the die kind has no die type; t is then left as it came in.
bool Die_Type_3D(const Q3DSIF_Die& d, TypeDIES& t) {
    switch (d.Die_Kind) {
    case -1:
        t.TypeDIESModel = 5;
        return true;
    case 3:
        t.TypeDIESModel = 4;
        t.SpringData[1] = d.Friction[4]; // the force limit
        return true;
    case 11:
        t.TypeDIESModel = 6;
        return true;
    case 16:
        std::copy(std::begin(d.Type16), std::end(d.Type16), t.SpringData);
        // Type16[1] = -5 with Type16_N = 1 gives type 2, with another Type16_N type 3; zero or
        // above gives type 1 and no table.
        if (d.Type16[1] < 0) {
            t.TypeDIESModel = d.Type16_N == 1 ? 2 : 3;
            PRJ_Die_Type_Table(d, t);
        } else {
            t.TypeDIESModel = 1;
        }
        return true;
    case 17:
        t.TypeDIESModel = d.Type17_N2 == 2 ? 8 : 7;
        PRJ_Die_Type_Table(d, t);
        std::copy(std::begin(d.Type17), std::end(d.Type17), t.ContactData);
        return true;
    default:
        return false;
    }
}

// Dies points into PM3D, nothing is copied here, and Problem must already be set when this runs.
PRJ_Die_Source<Q3DSIF_Die> Source() {
    PRJ_Die_Source<Q3DSIF_Die> s;
    s.Dies = &PM3D.SIF.Die_Data;
    s.nDie = PM3D.SIF.nDie;
    s.Unit = static_cast<std::uint8_t>(PM3D.SCF.Unit);
    s.nStage = PM3D.SCF.nStage;
    s.Coupled = PRJ_Scratch.Info.Problem > 1;
    s.Die_Type = Die_Type_3D;
    return s;
}

} // namespace

void Q3DSIF_Die_Materials_To_Project() { PRJ_Die_Materials_To_Project(Source()); }

void Q3DSIF_Presses_To_Project() { PRJ_Presses_To_Project(Source()); }

void Q3DSIF_Frictions_To_Project() { PRJ_Frictions_To_Project(Source()); }

void Q3DSIF_Die_Types_To_Project() { PRJ_Die_Types_To_Project(Source()); }

void Q3DSIF_Die_Heat_To_Project() { PRJ_Die_Heat_To_Project(Source()); }

void Q3DSIF_Conditions_To_Project() { PRJ_Die_Conditions_To_Project(Source()); }

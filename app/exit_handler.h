// Closing the frame while a project is open: refused while the die mesh generation runs
// (DIE2.Mesh_Running, mesh/analysis_records.h), else the save question, then everything that
// belongs to the project is closed and the settings written.
#pragma once

#include <cstdint>

constexpr const char* DIE_MESH_RUNNING_TEXT =
    "Mesh Generation Module is Running for Die Structural Analysis...";

// Exit_Handler (app/shell.h) answers: -1 refused because the die mesh generation runs, the save
// question's negative answer when cancelled or the save failed, 0 (not saved) or 1 (saved) when
// everything was closed.
constexpr std::int32_t EXIT_REFUSED = -1;

// The same refusal for the job manager before it starts a solver: -1 after the message while the
// die mesh generation runs, else 1.
void Die_Mesh_Running_Check(std::int32_t& status);

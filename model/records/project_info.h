// The information of a project: its title, where its file lives, the process class, the analysis
// kind, cold or hot forming, the problem and simulation kinds, the unit system and the deformation
// model. The open project keeps one; the workspace keeps a copy, whose unit system is that of every
// workspace record. Texts are blank-padded; a text the program sets is followed by a NUL, so an empty
// text is a NUL followed by blanks.
//
// Besides the open project's record (PRJ.Info) two more exist for the whole run: PRJ_Info_Edit, which
// the information dialog edits and the settings readers fill with the saved defaults (new projects
// take their information from it), and PRJ_Info_Accepted, the confirmed copy that carries the
// save-as-default flag and that the settings writers store.
#pragma once

#include "base/typed_array.h"

#include <cstdint>

constexpr int PRJ_INFO_TEXT_LENGTH = 261;

struct PRJ_Info {
    Fixed_Text<PRJ_INFO_TEXT_LENGTH> Title;
    Fixed_Text<PRJ_INFO_TEXT_LENGTH> File_Name;   // set when the project is saved
    Fixed_Text<PRJ_INFO_TEXT_LENGTH> File_Folder; // folder of the project file
    std::int32_t Class = 0;                       // process class
    // Low half: the analysis kind (2 2-D forming, -2 2-D die structural analysis, -3 3-D die
    // structural analysis, any other value 3-D forming); high half 0.
    std::int32_t Type = 0;
    std::int32_t Zaveduv = 0;         // 1 cold, 2 hot (3 mixed after an open)
    std::int32_t Problem = 0;         // 1 flow, 2 coupled workpiece, 3 coupled workpiece and dies
    std::int32_t Simulation = 0;      // 1 2-D axisymmetric, 2 2-D plane strain, 3 3-D with flash, 4 without
    std::int32_t Unit = 0;            // unit system: 1 kgf/mm^2, 2 MPa (N/mm^2)
    std::int32_t Plastic = 0;         // 1 rigid-plastic, 2 elastoplastic, 3 porous
    std::uint8_t Save_As_Default = 0; // 1: the settings writers store the record as the default

    bool operator==(const PRJ_Info&) const = default;
};

// The information dialog's working record and its confirmed copy.
extern PRJ_Info PRJ_Info_Edit;
extern PRJ_Info PRJ_Info_Accepted;

// True for a 2-D project: the low half of the information's Type word, read as a signed 16-bit
// value, is 2 or -2. Every other value, 0 included, is a 3-D project.
bool PRJ_Type_Is_2D(std::int32_t type);

// Resets the record: Title "Process", both file texts empty, Class 0, Type 0 (3-D), Zaveduv 0,
// Problem 1 (flow analysis), Simulation 2, Unit 1, Plastic 1 (rigid-plastic), Save_As_Default 0.
void PRJ_Init_Info(PRJ_Info& info);

// Copies the three texts, Class, Zaveduv, Problem, Simulation, Unit, Plastic and Save_As_Default.
// Type is not copied: the target keeps its own analysis kind.
void PRJ_Info_Copy(const PRJ_Info& from, PRJ_Info& to);

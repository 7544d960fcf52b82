// The classification of a project as its information dialog offers it, without widgets: what the
// dialog's controls hold (PRJ_Info_Choice), which choices each state offers and how one choice moves
// another, the commit of the choices into a PRJ_Info on OK, and the rows and texts of the units
// dialog opened from it.
//
// The dialog works on a PRJ_Info_Choice made from a copy of the record it was given; nothing reaches
// the record, the project or the defaults before PRJ_Info_Dialog_Commit, so a cancelled dialog leaves
// everything as it was.
#pragma once

#include "model/records/project_info.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Process types of the dialog's tree (Class): the root "Bulk Zaveduv" (0) and its three children.
constexpr std::int32_t PRJ_CLASS_FORGING = 1;
constexpr std::int32_t PRJ_CLASS_DRAWING = 2;
constexpr std::int32_t PRJ_CLASS_PLATE = 3;

// The checked problem button: flow alone, coupled in the workpiece (3-D only), coupled in workpiece
// and dies. The record's Problem code of the last one is 3 in 3-D and 2 in 2-D.
constexpr std::int32_t PRJ_PROBLEM_FLOW = 1;
constexpr std::int32_t PRJ_PROBLEM_WORKPIECE = 2;
constexpr std::int32_t PRJ_PROBLEM_WORKPIECE_DIES = 3;

// Forming temperature (C) that a stage of a cold or a hot project starts with.
constexpr double PRJ_FORMING_TEMPERATURE_COLD = 25.0;
constexpr double PRJ_FORMING_TEMPERATURE_HOT = 1100.0;

// Minimum effective strain rate of the rigid regions, by deformation model, and the value at or
// below which a stage's own setting is left alone.
constexpr double PRJ_MIN_STRAIN_RATE_SOLID = 1.0e-4;
constexpr double PRJ_MIN_STRAIN_RATE_POROUS = 1.0e-3;
constexpr double PRJ_MIN_STRAIN_RATE_KEEP = 4.5341508325691393e-13;

// What the dialog's controls hold. Every code is valid: Class 1 to 3 (a larger stored value selects
// no tree item and is kept), Zaveduv 1 or 2, Simulation 1 to 4, Unit 1 or 2, Problem one of
// PRJ_PROBLEM_*, Plastic 1 to 3.
struct PRJ_Info_Choice {
    std::string Title; // UTF-8
    std::string File;  // folder followed by the file name, shown read-only
    std::int32_t Class = PRJ_CLASS_FORGING;
    std::int32_t Zaveduv = 1;
    std::int32_t Simulation = 1;
    std::int32_t Unit = 1;
    std::int32_t Problem = PRJ_PROBLEM_FLOW;
    std::int32_t Plastic = 1;
    bool Save_As_Default = false; // unchecked at every opening
};

// Which choices the dialog offers in a state: the four simulations, the three problems and the three
// deformation models, in button order. Only the workpiece-alone coupled analysis is ever withdrawn
// (in 2-D); the process type does not narrow the lists.
struct PRJ_Info_Offer {
    std::array<bool, 4> Simulation{};
    std::array<bool, 3> Problem{};
    std::array<bool, 3> Plastic{};
};

bool PRJ_Info_Choice_Is_2D(const PRJ_Info_Choice& choice);

// The controls as they open on `info`: out-of-range codes show as the first choice of their group (a
// Problem above the range as the last), the problem is read by the record's Type (by its simulation
// while the Type's low half is 0, the kind not yet set), the process type becomes at least Forging
// and is selected, which applies its rule (PRJ_Info_Select_Class).
PRJ_Info_Choice PRJ_Info_Choice_Of(const PRJ_Info& info);

PRJ_Info_Offer PRJ_Info_Offered(const PRJ_Info_Choice& choice);

// A process type chosen in the tree (its item data; 0 is the root and keeps the type). A 3-D
// simulation does not keep the elastoplastic model: rigid-plastic is chosen instead.
void PRJ_Info_Select_Class(PRJ_Info_Choice& choice, std::int32_t item_data);

// A simulation chosen: in 2-D the workpiece-alone coupled analysis gives way to flow analysis.
void PRJ_Info_Select_Simulation(PRJ_Info_Choice& choice, std::int32_t simulation);

// The choices written into `info`: the title (at most 260 bytes, cut at a character boundary),
// Zaveduv, Type (2 for a 2-D simulation, else 3) with Simulation, Unit, Problem by dimension, Plastic
// and Save_As_Default. File names and Class beyond the range stay as they are.
void PRJ_Info_Apply_Choice(const PRJ_Info_Choice& choice, PRJ_Info& info);

// The dialog's OK: PRJ_Info_Apply_Choice on `working`, then the working forming record
// (PRJ_Scratch.Zaveduv) takes the forming temperature of cold or hot, every stage's Min_Strain_Rate
// above PRJ_MIN_STRAIN_RATE_KEEP follows the deformation model, and `working` is copied whole into
// PRJ_Info_Accepted, whose Save_As_Default tells the settings writers whether to keep it.
void PRJ_Info_Dialog_Commit(const PRJ_Info_Choice& choice, PRJ_Info& working);

// 25 C for cold forming, 1100 C for hot (Zaveduv 2).
double PRJ_Info_Forming_Temperature(std::int32_t zaveduv);

// Makes a set analysis kind agree with the simulation, as an OK would: a 2-D simulation (1, 2) with a
// 3-D Type gives Type 2, a 3-D simulation (3, 4) with a 2-D Type gives Type 3; a Simulation outside
// 1 to 4 becomes the first of the Type's dimension (1 or 3). An agreeing Type (-2 and -3 included)
// stays, and so does a record whose kind is not yet set (low half of Type 0), which the first
// model of the project decides.
void PRJ_Info_Kind_Agree(PRJ_Info& info);

// ---- texts ----

// The information dialog's texts in each of the five languages (English for an unknown index); the
// unit systems read "kgf" and "Newton" in all. Headings carry their leading "+" in every language
// but Korean. Process types: the root, then Class 1 to 3. File_Unnamed stands in
// the read-only file box of a project that has no file yet, in every language: it gets its name and
// folder at its first save.
struct PRJ_Info_Dialog_Text {
    std::string Caption, Title_Group, Title_Label, File_Label, File_Unnamed;
    std::string Zaveduv_Heading, Simulation_Heading, Unit_Heading, Problem_Heading, Plastic_Heading;
    std::array<std::string, 2> Zaveduv;
    std::array<std::string, 4> Simulation;
    std::array<std::string, 2> Unit;
    std::array<std::string, 3> Problem;
    std::array<std::string, 3> Plastic;
    std::string Save_As_Default, OK, Cancel;
    std::array<std::string, 4> Class;
};
PRJ_Info_Dialog_Text PRJ_Info_Dialog_Texts(std::int32_t language);

// The units dialog: twelve quantities with the unit each implies under a system.
constexpr int UNIT_LABEL_ROWS = 12;

struct Unit_Label_Row {
    std::string Category;
    std::string Unit;
};

// The drop-down items, index 0 "kgf" (Unit 1) and 1 "Newton" (Unit 2), the same in every language.
std::array<std::string, 2> Unit_System_Items();

// The drop-down index a Unit opens with: 1 ("Newton") above 1, else 0.
int Unit_System_Index(std::int32_t unit);

// The rows of drop-down index `index` (0 kgf, 1 Newton) with the quantity names in `language`;
// no rows for any other index. Only force and stress differ between the systems. The unit column
// names its units the same way in every language.
std::vector<Unit_Label_Row> Unit_Label_Rows(int index, std::int32_t language);

// Caption, OK and the two column titles in a language (English for an unknown index).
struct Unit_Dialog_Text {
    std::string Caption, OK, Category, Unit;
};
Unit_Dialog_Text Unit_Dialog_Texts(std::int32_t language);

// The forming-condition dialog's OK without widgets: the values its pages hold when OK is pressed,
// as the user left them (texts as typed, the selected list rows, the checked choices), and the
// commit that checks them and turns them into the working forming record. The pages fill these
// structs; the tests drive the commit with them directly.
//
// Typed numbers reach the working record only here. A field whose text still reads as the page
// showed the stored value keeps that value exactly, so an OK without edits changes nothing.
#pragma once

#include "model/records/process_record.h"
#include "model/records/project_conditions.h"
#include "model/records/project_info.h"
#include "model/shell/typed_number.h"

#include <cstdint>
#include <string>

// Page slots of the dialog's tree, in tree order (the item data of its ten items). Slot 3 is the
// group "Advanced", which has no page; slot 11 of the page table is the page shown.
enum Forming_Slot : int {
    FORMING_SLOT_STROKE = 1,
    FORMING_SLOT_TRANSFER = 2,
    FORMING_SLOT_ADVANCED = 3,
    FORMING_SLOT_RESET = 4, // the relative-density page in a porous project
    FORMING_SLOT_OUTPUT = 5,
    FORMING_SLOT_VOLUME = 6,
    FORMING_SLOT_RIGID = 7,
    FORMING_SLOT_SPRING_BACK = 8,
    FORMING_SLOT_TRAPPING = 9,
    FORMING_SLOT_CRACK = 10,
    FORMING_SLOT_SHOWN = 11,
};

// The stroke page: the method row (-1 none; 17 rows in 2-D, the first two in 3-D), the four value
// fields and, in 3-D, the check box that turns the stroke control into code 60.
struct Forming_Stroke_Values {
    int Method = -1;
    std::string Time;     // 21241
    std::string Distance; // 21242
    std::string Ratio;    // 21243 (piercing, trimming)
    std::string Limit;    // 21244 (radius, force, length)
    bool Code_60 = false; // 21283
};

// The flip / rotation / transfer page: kind row (0 none, 1 flip, 2 by table, 3 by vector), the two
// axis rows of the vector form (-1 none), the six table fields (rotation X, Y, Z, translation X,
// Y, Z) and the vector form's angle and distance.
struct Forming_Transfer_Values {
    int Kind = -1;
    int Rotation_Axis = -1;    // 21231
    int Translation_Axis = -1; // 21232
    std::string Table[6];      // 21241 .. 21246
    std::string Angle;         // 21247
    std::string Distance;      // 21248
};

// Slot 4 of a porous project: reset value, lower and upper limit of the relative density.
struct Forming_Density_Values {
    std::string Reset_Value; // 21241
    std::string Lower_Limit; // 21242
    std::string Upper_Limit; // 21243
};

// Slot 4 otherwise: the uniform reset values of strain, temperature, damage and grain size.
struct Forming_Reset_Values {
    std::string Value[4]; // 21241 .. 21244
};

// The output divisions page: kind row (0 multiple, 1 weighted, 2 the separator, 3 user table; -1
// none), the count fields and the solution-step choice (automatic 21264, user-defined 21265).
struct Forming_Output_Values {
    int Kind = -1;
    std::string Multiple;       // 21241
    std::string Weighted_Count; // 21242
    bool Steps_Automatic = false;
    bool Steps_User = false;
    std::string Steps; // 21244
};

// The volume and mesh page: direction row (0 none .. 4 Z), the factor, the element-count choice
// (automatic 21263, user-defined 21264) and the user's count.
struct Forming_Volume_Values {
    int Direction = -1;
    std::string Factor; // 21241
    bool Elements_Automatic = false;
    bool Elements_User = false;
    std::string Elements; // 21242
};

// The rigid and elastic zone page: automatic (21263) or user-defined (21264) strain-rate limits.
struct Forming_Rigid_Values {
    bool Automatic = false;
    bool User = false;
    std::string Min_Strain_Rate; // 21241
    std::string Max_Strain_Rate; // 21242
};

// The spring-back page: row 0 none, above 0 a spring-back analysis; its output multiple and steps.
struct Forming_Spring_Back_Values {
    int Index = -1;
    std::string Output_Multiple; // 21242
    std::string Steps;           // 21243
};

// The air and oil trapping page: row (0 none, 1 trapping analysis; -1 none selected) and the minimum
// volume, initial pressure, bulk modulus and maximum pressure ratio.
struct Forming_Trapping_Values {
    int Index = -1;
    std::string Value[4]; // 21241 .. 21244
};

// The crack page: mode row (1, 4 and 7 are separators; -1 none), critical damage, critical stress
// and the weights W1 to W5.
struct Forming_Crack_Values {
    int Index = -1;
    std::string Value[7]; // 21241 .. 21247
};

struct Forming_Page_Values {
    Forming_Stroke_Values Stroke;
    Forming_Transfer_Values Transfer;
    Forming_Density_Values Density;
    Forming_Reset_Values Reset;
    Forming_Output_Values Output;
    Forming_Volume_Values Volume;
    Forming_Rigid_Values Rigid;
    Forming_Spring_Back_Values Spring_Back;
    Forming_Trapping_Values Trapping;
    Forming_Crack_Values Crack;
};

// An integer in minimal width.
std::string Forming_Int_Text(std::int32_t value);

// The refusal of a stroke method list left on a separator row, in `language` (Language_Index); the
// commit and the output page's table button show it.
std::string Forming_Stroke_Unset_Message(std::int32_t language);

// The typed fields of a page, numbered in the order of the page's values: the text fields of each
// values struct above, from 0 (Transfer: the table 0 to 5, then the angle and the distance; Reset and
// relative density, Trapping, Crack: Value[k] or the three density texts in order).
enum Forming_Typed_Field : int {
    FORMING_STROKE_TIME = 0,
    FORMING_STROKE_DISTANCE = 1,
    FORMING_STROKE_RATIO = 2,
    FORMING_STROKE_LIMIT = 3,
    FORMING_TRANSFER_ANGLE = 6,
    FORMING_TRANSFER_DISTANCE = 7,
    FORMING_OUTPUT_MULTIPLE = 0,
    FORMING_OUTPUT_WEIGHTED = 1,
    FORMING_OUTPUT_STEPS = 2,
    FORMING_VOLUME_FACTOR = 0,
    FORMING_VOLUME_ELEMENTS = 1,
    FORMING_RIGID_MIN = 0,
    FORMING_RIGID_MAX = 1,
    FORMING_SPRING_BACK_MULTIPLE = 0,
    FORMING_SPRING_BACK_STEPS = 1,
};

// A typed number the commit refused: the page slot (0: none), the field on it and the range it
// takes. The dialog names the field as its page labels it (Typed_Refusal_Text), shows the message
// and puts the focus on the field.
struct Forming_Typed_Refusal {
    int Slot = 0;
    int Field = 0;
    Typed_Range Range;
};

// The dialog's OK. Reads the pages into `working` step by step, checks the stroke control, the output
// divisions and the solution steps and asks about suspicious stroke values (Yes continues, No and
// Cancel refuse); every refusal or question is one message box through MsgBox. A text that still
// reads as the page wrote it keeps the value the page showed, unrounded; a list left without a choice
// keeps the stored code (trapping, crack, spring back, an axis of the vector repositioning). Returns 1
// when every step passed: then `working` holds the result and, when the working record is the first
// stage's with volume compensation, `project_process`'s initial condition -3 of a first run becomes 0.
// Returns 0 on a refusal: `working` keeps what the steps before the refusal wrote (a value refused by
// its question stays as typed, "Length" and the other methods without nodes have cleared the picked
// nodes), `project_process` is unchanged; only a commit that passes reaches the project.
// `info` gives the deformation model (Plastic 3: porous, slot 4 is the relative density) and the
// dimension (low half of Type 2 or -2: 2-D).
//
// Every typed number goes through the one reader (model/shell/typed_number.h): stroke time, ratio and
// limit 0 or more, a distance any number; the repositioning values any numbers; reset strain, damage
// and grain size 0 or more, the temperature above -273.15; output counts, solution steps, element
// counts and the spring-back numbers whole numbers of 1 or more; trapping values, critical damage and
// stress 0 or more; relative densities, strain-rate limits (stored negative), the crack weights and
// the volume factor any numbers. The first text that is no number or out of its range refuses the
// commit (result 0) without a message of its own: `refused` tells the dialog which field it was.
int Dialog_Forming_Commit(const Forming_Page_Values& pages, Zaveduv& working, Process& project_process,
                          const PRJ_Info& info, Forming_Typed_Refusal* refused = nullptr);

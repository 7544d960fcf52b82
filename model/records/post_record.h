// The post-processing record: everything the post view shows of the result file that is open, with
// the view's own settings. One record exists for the whole run and is never copied. The result
// readers fill it; the post pane, the variable tree, section cutting, the history graphs, the
// exporters, the drawing code and the project-tree commands that insert bodies from the post view
// read and change it.
//
// Before a result file is read, and again when a read fails, the readers empty the bodies, the first
// four history records, the stages, the step directory and the play state; PST_Reset empties
// everything that belongs to the open result and restores the view's defaults, keeping the user's
// choices (library records, layout, play-list widths, contour marker, pick, deformation scale, the
// flow-line advanced options, the history graph options).
//
// Stage windows: each forming stage of the result lists the bodies that take part in it. A stage
// window draws at most PST_STAGE_MODEL_LIMIT of them; the lists themselves are sized to what the
// readers register and never overflow.
#pragma once

#include "base/typed_array.h"
#include "base/window_key.h"
#include "model/records/flow_lines.h"
#include "model/records/history_curves.h"
#include "model/records/library_records.h"
#include "model/records/model_arrays.h"

#include <cstdint>

constexpr int PST_VARIABLE_CODE_MAX = 150; // result-variable codes 1..150 of the legend tables
constexpr int PST_LEVEL_MAX = 502;         // contour levels
constexpr int PST_STAGE_MODEL_LIMIT = 100; // bodies one stage window draws
constexpr int PST_FILE_LENGTH = 261;
constexpr int PST_TREE_NAME_LENGTH = 261;
constexpr int PST_EXTRACT_TEXT_LENGTH = 80;
constexpr std::int32_t PST_LEVEL_COUNT_DEFAULT = 15;

// Legend range of a variable (PST.Contour_Mode).
constexpr std::int32_t PST_CONTOUR_LOCAL = 0;  // "&Local"
constexpr std::int32_t PST_CONTOUR_GLOBAL = 1; // "&Global"
constexpr std::int32_t PST_CONTOUR_USER = 2;   // "&User"

// One body taking part in a stage.
struct PST_Stage_Model {
    std::int32_t Reserved = 0;
    std::int32_t Kind = 0; // 30 to 33 workpiece, 34 to 37 upper die, 38 to 41 lower die (readers: 30, 34, 38)
    std::int32_t Index = 0; // the body in PST.WPCS, PST.UDIE or PST.LDIE
    // Display mode words (low half mode, negative hidden; high half transparency). The readers set
    // (3, -1) for workpieces and (1, 1) for dies, the second word like the first.
    std::int32_t Display_Word = 0;
    std::int32_t Display_Word_2 = 0;
    // Label_Word: low half node numbers, high half element numbers.
    std::int32_t Display_Word_3 = 0;
    std::uint8_t Color[3] = {}; // red, green, blue
    std::uint8_t Flag = 0;      // display flag: the low byte of the colour module's alpha
    double Range[6] = {};       // bounding box of the body: xmin, xmax, ymin, ymax, zmin, zmax
};

using PST_Stage_Model_List = Typed_Array<PST_Stage_Model>;

// One forming stage of the result (element of PST.PROC).
struct PST_Stage {
    PST_Stage_Model_List Models; // from 1; its extent is the list's capacity
    std::int32_t iMDI = 0;       // the document window that shows the stage
    Window_Key hMDI = 0;
    std::int32_t nMODL = 0; // entries of Models in use
};

// Rows of the result-variable tree, seven integer columns beside the names.
struct PST_Tree_Items {
    Array_Chr<PST_TREE_NAME_LENGTH> Name; // label, ended by a NUL inside the field
    Array_I4 Code; // 0 heading, 2 sub-heading, 5 "None", 19 flow-line settings, 10.. variable code
    Array_I4 Aux1;
    Array_I4 Aux2;
    Array_I4 Node; // key of the row's node in the tree view, written when the view is rebuilt
    Array_I4 ID;   // row number minus 1
    Array_I4 Aux3;
    Array_I4 Parent; // row of the parent, 0 for a heading
    std::int32_t nItem = 0;
    std::uint8_t Busy = 0; // 1 while the tree view is being rebuilt
};

// Bodies offered when the shown step is dragged into the project: all workpieces, then all upper
// dies, then all lower dies.
struct PST_Extract_Lists {
    Array_Chr<PST_EXTRACT_TEXT_LENGTH> Name; // label shown by the body chooser
    Array_I4 Kind;                           // 30, 34 or 38
    Array_I4 Index;                          // body in the post array of that kind, from 1
    Array_Chr<PST_EXTRACT_TEXT_LENGTH> Note;
    Array_Chr<PST_EXTRACT_TEXT_LENGTH> Type;
    std::int32_t nItem = 0;
};

// Steps of the open result.
struct PST_Step_Directory {
    std::int32_t Header_Count[2] = {}; // two counts from the shown step's header block
    Array_I4 Step_Number;              // per step
    Array_I4 Stage_Word;               // per step, packed: the low half is the step's stage (PST.JD)
    Array_I4 Step_Word;                // a third per-step word
    std::int32_t Current = 0;          // current step, 1..nStep
    std::int32_t nStep = 0;
    std::int32_t nStep_Previous = 0; // the number of steps before the last refresh by the file watch
};

// Placement of the post pane's divider (and of the play bar) in the docked-pane layout.
struct PST_Layout_Record {
    std::uint8_t Show_State = 1; // divider state: 1 free, 3 maximised, 6 minimised (9 from the popup)
    std::int32_t Split = 0;      // divider position, pixels from the pane's top
    std::uint8_t Play_Show_State = 1;
    std::int32_t Play_Split = 0;
};

// The play bar and the step list.
struct PST_Play_Group {
    std::int32_t Rect[4] = {};   // the bar's rectangle: left, top, right, bottom
    std::int32_t Widths[4] = {}; // column widths of the step list
    std::uint8_t Flag = 0;
    std::int32_t State = 0; // packed: low half the play mode, high half repeat (1 on, 0 off)
    std::int32_t Word = 0;
    std::int32_t nListed_Previous = 0; // steps listed before the last refresh
    std::int32_t nListed = 0;          // steps listed
};

// Symmetry (mirror and sweep) display of the bodies. The readers set Angl, P and nMax from the
// result; the mirror dialog sets the rest.
struct PST_Mirror_Settings {
    std::int32_t Open = 0; // 1 while the mirror dialog is open
    std::int32_t Int_2 = 0;
    std::int32_t Int_3 = 0;
    // PST_Mirror_Word (PST_Mirror_Display). Packed: low half 1 while the copies are shown, high half
    // the low half before the last change; not copied with the settings.
    std::int32_t On = 0;
    std::uint8_t Flip = 0; // 1: copies in the flipped direction ("&Flip Direction")
    double Angl = 0;       // step of one copy: sector angle in degrees, or a depth for plane strain
    double P[6] = {};      // a point of the axis, then its direction
    double Real[3] = {};
    std::int32_t nMax = 0; // copies of a full sweep
    // Per body kind, packed: low half the mode (0 full, 1 half, 2 user), high half the copies shown.
    std::int32_t WPCS = 0x00010000;
    std::int32_t UDIE = 0x00010000;
    std::int32_t LDIE = 0x00010000;
};

// Section plane of the post view.
struct PST_Cut_Settings {
    std::int32_t Display_1 = 0;   // copy of the first PST.Display word
    std::int32_t Kind = 0;        // packed: low half 1 planar, 2 angular; high half the plane or axis 1..3
    std::int32_t Flag = 0;        // 1 while the section-plane dialog is open (its open flag), else 0
    std::int32_t Option = 0;      // flip: 1 keeps the plane's normal as constructed, 0 reverses it
    std::int32_t Option_Word = 0; // packed
    std::int32_t Option_2 = 0;
    std::uint8_t Option_Byte = 0;
    double Range[4] = {}; // lower, upper, span (upper - lower), position
    double Plane[8] = {}; // unit normal (3), offset, origin (3), a spare
    double Box[6] = {};
    double Corner[12] = {};     // four corners of the drawn plane, x, y, z each
    std::int32_t Display_2 = 0; // copy of the second PST.Display word
};

// Picked-node readout (the probe of the post view; model/post_view/node_readout.h).
struct PST_Pick_Group {
    std::int32_t Flag = 0; // PST_Probe_On: non-zero while the probe mode is on
    // PST_Probe_Pick, packed: low half the body code (workpiece body + 1000, upper die 1 to 1000,
    // minus the lower die, 0 none), high half the section flag (0 a body node, else a section node).
    std::int32_t Node = 0;
    std::int32_t Aux = 0; // PST_Probe_Node: the picked node (a section node with the section flag)
};

// Deformation scale ("&Automatic" or "&User Defined...").
struct PST_Scale_Group {
    std::int32_t Mode = 0; // 0 automatic, 1 user defined
    double Factor = 1.0;
};

struct PST_Module {
    PST_Module() = default;
    PST_Module(const PST_Module&) = delete;
    PST_Module& operator=(const PST_Module&) = delete;

    // Library records of the shown result, read by the inserts from the post view; no reader fills
    // them, so an insert finds a record only when it is there.
    Typed_Array<::Material> Material;
    Typed_Array<::Press> Press;
    Typed_Array<::Friction> Friction;
    Typed_Array<::HeatWPCS> HeatWPCS;
    Typed_Array<::HeatDIES> HeatDIES;
    Typed_Array<::TypeDIES> TypeDIES;
    // Bodies of the shown step.
    Model_Array WPCS;
    Model_Array UDIE;
    Model_Array LDIE;
    Model_Array AUX; // bodies the 3-D reader builds beside the others (symmetry surfaces, mirror sources)
    PST_Die_History Load_History;
    PST_Die_History Torque_History;
    PST_Volume_History Volume_History;
    PST_Node_Element_History Node_Element_History;
    PST_Time_Step_History Time_Step_History;
    std::int32_t nWPCS = 0;
    std::int32_t nUDIE = 0;
    std::int32_t nLDIE = 0;
    std::int32_t nAUX = 0;
    std::int32_t nLoad_Curves = 0;
    std::int32_t nTorque_Curves = 0;
    std::int32_t nVolume_Curves = 0;
    std::int32_t nNode_Element_Curves = 0;
    std::int32_t nTime_Step_Curves = 0;
    Typed_Array<PST_Stage> PROC; // one stage per forming stage of the result
    std::int32_t JD = 0;         // stage of the shown step; outside 1..nPROC: none
    std::int32_t nPROC = 0;
    Fixed_Text<PST_FILE_LENGTH> File; // path of the open result file
    // 1 once File names a result file: the idle work then watches it for steps the solver adds
    // (PST.Watch_On, Result_Watch); both result readers' watches set it.
    std::int32_t File_Loaded = 0;
    PST_File_Time File_Time = 0;      // last-write time of the result file when last read
    std::int32_t File_Watch_Tick = 0; // tenths of a second of the tick count at the last watch check
    PST_Tree_Items Tree;
    PST_Extract_Lists Extract;
    PST_Step_Directory Step;
    PST_Layout_Record Layout;
    PST_Play_Group Play;
    double Time = 0;                    // time of the shown step
    std::int32_t Variable = 0;          // PST_Variable_Word, packed: field code low, history code high
    std::int32_t Variable_Previous = 0; // Variable before its last change
    std::int32_t Display[2] = {};       // display mode words of the post view
    std::int32_t View_Flags[3] = {};    // on / off options of the view's popup
    PST_Flow_3D Flow3D;
    PST_Flow_2D Flow2D;
    PST_Grain_2D Grain2D;
    PST_Mirror_Settings Mirror;
    PST_Cut_Settings Cut;
    // Cut-away view (PST_Cut_Word, also PST_Slice_Word): low half 1 while the section plane cuts the
    // bodies away and the sections are shown, 0 off; high half the low half before the last change.
    std::int32_t Cut_Word = 0;
    std::uint8_t Cut_Section_Only = 0; // 1 while "Show Only &Section Data" is checked (PST_Section_Only)
    // 0 "Real Die", 1 "Analysis Die" (PST_Analysis_Die, PST_Die_View; Red_Highlight of the face drawers)
    std::int32_t Die_Mode = 0;
    std::int32_t Contour_Done = 0; // 0 while the contour-levels dialog is open, 1 once confirmed
    // The last scroll code of the section-plane dialog's slider, end-of-scroll not counted: 5 while the
    // thumb is dragged, 4 once released; 0 after the dialog closes. Also Section_Slider_Code and
    // PST_Cut_Slider_Code.
    std::int32_t Cut_Slider_Code = 0;
    // Indexed by variable code 1..PST_VARIABLE_CODE_MAX; element 0 is not used.
    std::int32_t Contour_Mode[PST_VARIABLE_CODE_MAX + 1] = {};
    std::int32_t Contour_Display = 0; // 0 "Continuous Fill", 1 "Banded Fill", 2 iso lines, 3 iso surfaces
    std::int32_t Contour_MinMax = 0;  // the "Local Min/Max" marker option
    double User_Min[PST_VARIABLE_CODE_MAX + 1] = {};
    double User_Max[PST_VARIABLE_CODE_MAX + 1] = {};
    double Global_Min[PST_VARIABLE_CODE_MAX + 1] = {};
    double Global_Max[PST_VARIABLE_CODE_MAX + 1] = {};
    double Local_Min[PST_VARIABLE_CODE_MAX + 1] = {};
    double Local_Max[PST_VARIABLE_CODE_MAX + 1] = {};
    double Level[PST_LEVEL_MAX + 1] = {}; // levels 1..nLevel of the shown variable; element 0 not used
    std::int32_t nLevel = PST_LEVEL_COUNT_DEFAULT;
    PST_Pick_Group Pick;
    PST_Scale_Group Scale;
    PST_Track Track;
    // Analysis_Kind_Word (PST.Result_Info), packed: low half 2 2-D forming, -2 2-D die, -3 3-D die,
    // else 3-D forming; high half the symmetry kind of a 2-D result: 1 axisymmetric
    // (PST_INFO_AXISYMMETRIC), 2 plane strain (PST_INFO_PLANE_STRAIN).
    std::int32_t Kind = 0;
    std::int32_t JVERSION = 0;    // version of the open result file
    std::int32_t Unit = 0;        // its unit system: 1 kgf and mm, 2 N and mm (0 none open)
    std::int32_t Header_Word = 0; // second header word of the open result file
    // PST_Ring_Switch: exactly 1 while the view shows the workpiece's Mother Ring mesh ("Mother
    // Ring: On"); the field readers then read the values of that mesh.
    std::int32_t Ring_Switch = 0;
    // PST_Deformed_Switch: 1 while "Deformed Shape: On"; the workpiece body then takes the step's
    // displacements, scaled by Scale.
    std::int32_t Deformed_Switch = 0;
    // PST_Fit_Mode: how the post view is fitted to each step shown while the result plays, set by
    // Ctrl+E (1), Ctrl+F (2) and Ctrl+Q (0): 1 workpieces and dies, 2 the workpieces only, 0 not.
    std::int32_t Fit_Mode = 0;

    // Other names of the fourth body array and its count.
    Model_Array& SYMM = AUX;
    std::int32_t& nSYMM = nAUX;
    Model_Array& Mirror_Source = AUX;
    std::int32_t& nMirror_Source = nAUX;
};

// The process-wide post-processing record.
extern PST_Module PST;

// Full reset of the record: bodies, history records, stages, result file, step directory, extract
// and tree tables released or emptied; play state, shown variable, display words and the first two
// view flags 0; every legend range mode global except the local ones (codes 12, 21 to 33, 41 to 53,
// 60, 62 to 73, 75 to 78, 81, 82, 93 to 95, 102, 106, 107, 109 to 111); legend ranges and levels 0,
// 15 levels; mirror settings cleared with one copy per body kind; section plane cleared; flow lines
// reset, grain flow and tracking released; result kind and versions 0; the Mother Ring and the
// deformed-shape switches off. Everything else stays.
void PST_Reset(PST_Module& record);

// Body arrays, bound to the counts PST.nWPCS, PST.nUDIE, PST.nLDIE and PST.nAUX: the body-array
// operations of model/records/model_arrays.h. New workpiece and fourth-array bodies start opaque (display
// word 1, -1), new die bodies transparent (1, 1). The copy of one body is SRF_Copy_Model.
void PST_Resize_WPCS(Model_Array& bodies, std::int32_t n);
void PST_Free_WPCS(Model_Array& bodies);
void PST_Delete_WPCS(Model_Array& bodies, std::int32_t first, std::int32_t last);

void PST_Resize_Upper_Die(Model_Array& bodies, std::int32_t n);
void PST_Free_Upper_Die(Model_Array& bodies);
void PST_Delete_Upper_Die(Model_Array& bodies, std::int32_t first, std::int32_t last);

void PST_Resize_Lower_Die(Model_Array& bodies, std::int32_t n);
void PST_Free_Lower_Die(Model_Array& bodies);
void PST_Delete_Lower_Die(Model_Array& bodies, std::int32_t first, std::int32_t last);

void PST_Resize_Model_Array4(Model_Array& bodies, std::int32_t n);
void PST_Free_Model_Array4(Model_Array& bodies);
void PST_Delete_Model_Array4(Model_Array& bodies, std::int32_t first, std::int32_t last);
// Another name of PST_Free_Model_Array4.
void PST_Free_Mirror_Source(Model_Array& bodies);

// Stages (count PST.nPROC).
//
// Releases every stage's model list and the array; nPROC := 0.
void PST_Free_PROC(Typed_Array<PST_Stage>& stages);
// n stages: the first min(extent, n) keep their lists and words, new stages have no list, words 0 and
// nMODL 0; n <= 0 releases. nPROC := extent. n equal to the extent changes nothing, nPROC included.
void PST_Resize_PROC(Typed_Array<PST_Stage>& stages, std::int32_t n);
// Removes stages first to last (from 1) and closes the gap; nPROC := extent. An absent array, a range
// with first < 1, last < first or last beyond the extent changes nothing; removing every stage
// releases the array.
void PST_Delete_PROC(Typed_Array<PST_Stage>& stages, std::int32_t first, std::int32_t last);
// Copies the two words and the entries in use (nMODL of them, at most the source list's extent) into
// the target, whose nMODL becomes the number copied. A target list too short for them is grown.
void PST_Copy_Stage(const PST_Stage& source, PST_Stage& target);

// Model lists of a stage. None of them changes nMODL, which is the caller's.
//
// Releases the list.
void PST_Free_Model_List(PST_Stage_Model_List& list);
// n entries: the first min(extent, n) kept whole; new entries have reserved word, kind and index 0,
// display words (1, -1), (1, -1), (0, 0), the current colour with the low byte of its alpha as flag,
// and an empty box (each minimum the largest double, each maximum its negative). n equal to the
// extent changes nothing; n <= 0 releases.
void PST_Resize_Model_List(PST_Stage_Model_List& list, std::int32_t n);
// Removes entries first to last (from 1) with the range rule of PST_Delete_PROC.
void PST_Delete_Model_List(PST_Stage_Model_List& list, std::int32_t first, std::int32_t last);
// Copies every field of one entry.
void PST_Copy_Model_Entry(const PST_Stage_Model& source, PST_Stage_Model& target);
// Entries of the stage a stage window walks: nMODL, kept within the list and at most
// PST_STAGE_MODEL_LIMIT; 0 when nMODL is not positive.
int PST_Stage_Model_Count(const PST_Stage& stage);

// Result file: path all zero characters, File_Loaded 0, File_Time 0.
void PST_Reset_Result_File(PST_Module& record);

// Step directory: header counts, current step, number of steps and previous number 0, the per-step
// lists released.
void PST_Reset_Step_Directory(PST_Step_Directory& step);
// Sizes the three per-step lists to n keeping contents (new entries 0; n <= 0 releases). The counts
// are the caller's.
void PST_Resize_Step_Directory(PST_Step_Directory& step, std::int32_t n);

// Play state word (0, 0), the word after it and both numbers of listed steps 0.
void PST_Reset_Play_State(PST_Play_Group& play);

// Time 0.0; Variable, Variable_Previous and both display words (0, 0); the first two view flags 0.
void PST_Reset_Shown_Variable(PST_Module& record);

// Variable tree (row count nItem).
//
// Releases the names and the seven columns; nItem := 0.
void PST_Free_Tree_Items(PST_Tree_Items& tree);
// Sizes the names and the seven columns to n rows keeping contents (new names empty, new values 0;
// n <= 0 releases). nItem is the caller's.
void PST_Grow_Tree_Items(PST_Tree_Items& tree, std::int32_t n);
// Removes rows first to last (from 1); nItem := rows left. Ranges as for PST_Delete_PROC; removing
// every row releases the table.
void PST_Delete_Tree_Items(PST_Tree_Items& tree, std::int32_t first, std::int32_t last);
// Copies row i of one table (name and the seven values) into row j of another or the same one;
// nothing when either row lies outside its table.
void PST_Copy_Tree_Item(const PST_Tree_Items& source, PST_Tree_Items& target, std::int32_t i, std::int32_t j);

// Extract lists (row count nItem), with the rules of the tree table.
void PST_Free_Extract_Lists(PST_Extract_Lists& lists);
void PST_Resize_Extract_Lists(PST_Extract_Lists& lists, std::int32_t n);
void PST_Delete_Extract_Lists(PST_Extract_Lists& lists, std::int32_t first, std::int32_t last);
// Copies row i (the three texts and two words) into row j; nothing when either row lies outside.
void PST_Copy_Extract_Item(const PST_Extract_Lists& source, PST_Extract_Lists& target, std::int32_t i,
                           std::int32_t j);

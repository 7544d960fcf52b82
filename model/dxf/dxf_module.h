// The DXF record: the content of one DXF drawing while it is read, edited as 2-D profiles and written.
// The reader fills it entity by entity, the profile editing turns its lines and arcs into closed
// profiles (the Model array) and groups them into stage frames, and the drawing writers use its colour
// table to turn RGB colours into DXF colour numbers. The record exists once for the whole run; no
// module initialiser resets it: every user calls DXF_Free before reading or after writing.
//
// Every growable array is 1-based. Within an entity group the values of entity i occupy positions
// (i - 1) k + 1 .. i k of the group's Data (layouts in model/dxf/entity_2d.h). Angles are radians.
#pragma once

#include <cstdint>

#include "base/typed_array.h"
#include "base/window_key.h"
#include "model/dxf/dxf_stage_groups.h"
#include "model/dxf/entity_2d.h"
#include "model/records/model_arrays.h"

inline constexpr int DXF_Insert_Stride = 10;
inline constexpr int DXF_Text_Length = 261;

// Colour of DXF colour number i - 1 in entry i.
struct DXF_Color_Table {
    Array_I2 Red;
    Array_I2 Green;
    Array_I2 Blue;
    std::int16_t nColor = 0; // 256 when filled, 0 when released
};

// The layers of the TABLES section. Show: 1 on, -1 off (its colour number was below 1); the 0 of a
// fresh entry counts as on.
struct DXF_Layer_Group {
    Array_Chr<DXF_Text_Length> Layer_Name; // trimmed name followed by a zero character
    Array_I1 Show;
    std::int32_t nLayer = 0;
};

// Block references. Data per insert: insertion point x, y, z; scale x, y, z; rotation (degrees);
// extrusion x, y, z.
struct DXF_Insert_Group {
    Array_Chr<DXF_Text_Length> Block_Name; // trimmed name followed by a zero character
    Array_R8 Data;
    std::int32_t nInsert = 0;
};

// Polylines as lists of the LINE and ARC entities made from their segments.
struct DXF_PLine_Group {
    Array_R8 Member; // Line or Arc number per member, held as a real; -i: arc i travelled clockwise
    Typed_Array<std::uint8_t> Member_Kind; // 2 line, 3 arc
    Array_I4 First_Member;                 // per polyline: position of its first member
    Array_I4 Member_Count;                 // per polyline: its number of members
    std::int32_t nPLine = 0;
    std::int32_t nMember = 0; // members in use
    std::int32_t kMember = 0; // capacity of Member and Member_Kind
};

// Splines: per spline, from First_Data on, its nCPS control points (x, y, z each, 3 nCPS values), then
// its nKnt knots, then its nWgt weights (group 41). nWgt is 0 for a polynomial spline and nCPS for a
// rational one (weight i belongs to control point i, every weight > 0); a spline whose file gives
// another number of weights, or a weight <= 0, is not stored. A stored spline has
// nKnt = nDeg + 1 + nCPS. The spline's values thus occupy 3 nCPS + nKnt + nWgt positions.
struct DXF_Spline_Group {
    Array_R8 Data;
    Typed_Array<std::uint8_t> Flags; // group 70
    Typed_Array<std::uint8_t> nDeg;  // degree, group 71
    Array_I2 nCPS;                   // control points, group 73
    Array_I2 nKnt;                   // knots, group 72
    Array_I2 nFit;                   // fit points, group 74 (the points themselves are not kept)
    Array_I2 nWgt;                   // weights kept after the knots: 0 or nCPS
    Array_I4 First_Data;
    std::int32_t nSpline = 0;
    std::int32_t nData = 0; // values of Data in use
    std::int32_t kData = 0; // capacity of Data
};

struct DXF_Record {
    std::int16_t Version = 0; // release number from "$ACADVER" (the digits after "AC")
    DXF_Color_Table Color_Table;
    DXF_Layer_Group Layer;
    DXF_Insert_Group Insert;
    Entity_Point_Group Point;
    Entity_Line_Group Line;
    Entity_Arc_Group Arc;
    Entity_Circle_Group Circle;
    DXF_PLine_Group PLine;
    DXF_Spline_Group Spline;
    // 1: the entity readers drop an entity that coincides with an earlier one of its kind; 0: kept
    // (block expansion).
    std::int32_t Check_Same = 1;
    // Raised by DXF_Free: a search structure built over the record's entities is stale once it changes.
    std::uint32_t Generation = 0;
    // Closed profiles built from the drawing (also reachable as DXF_Model), nModel in use, kModel the
    // length the profile commands work within (they grow the array in steps of 10).
    Model_Array Model;
    std::int32_t nModel = 0;
    std::int32_t kModel = 0;
    DXF_Stage_Array Stage_Frame;
    std::int32_t nStage_Frame = 0;
    std::int32_t kStage_Frame = 0;
    // The DXF window and its settings: set by the window and its dialogs, left alone by DXF_Free.
    Window_Key Toolbar = 0;
    Window_Key Window = 0;
    double Spline_Tol = 0.001;    // > 0 relative ("Dynamic"), <= 0 absolute, its magnitude
    std::uint8_t Spline_Kind = 0; // spline conversion: 1 point list, 0 arc list
    std::int32_t Tool_Mode = 0;   // click tool of the DXF window (two 16-bit halves)
    std::int32_t Offset_ID = 0;   // identifier shown by the offset dialog
    double Offset_Value = 0;      // offset shown by the offset dialog
};

extern DXF_Record DXF;
extern Model_Array& DXF_Model; // DXF.Model

// Brings the record to its reset state: Version 0, colour table, layers, inserts, points, lines, arcs,
// circles, polylines and splines released with their counts 0, the profile array and the stage frames
// released with their counts 0, Check_Same 1. The window handles and settings keep their values.
void DXF_Free(DXF_Record& record);

// Sizes every per-entity array to its group's current count, keeping existing entries and clearing new
// ones (a count of 0 or less releases), after refilling the colour table. Member, Member_Kind and the
// spline Data keep their own capacities and are not touched.
void DXF_Allocate_Entities(DXF_Record& record);

// nColor = 256 and Red, Green, Blue filled with the standard AutoCAD Color Index palette (entry i holds
// colour number i - 1).
void DXF_Init_Color_Table(DXF_Color_Table& table);
void DXF_Free_Color_Table(DXF_Color_Table& table);

// number = the DXF colour number whose table colour is nearest to (red, green, blue) in squared
// distance; a later entry wins a tie, an exact match ends the search; 255 is returned as 7 and an
// empty table gives 0.
void DXF_Nearest_Color(const DXF_Color_Table& table, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::int32_t& number);

// Per-group release: the group's arrays released, its counts 0.
void DXF_Clear_Version(DXF_Record& record);
void DXF_Free_Layer(DXF_Layer_Group& layer);
void DXF_Free_Insert(DXF_Insert_Group& insert);
void DXF_Free_Point(Entity_Point_Group& point);
void DXF_Free_Line(Entity_Line_Group& line);
void DXF_Free_Arc(Entity_Arc_Group& arc);
void DXF_Free_Circle(Entity_Circle_Group& circle);
void DXF_Free_PLine(DXF_PLine_Group& pline);
void DXF_Free_Spline(DXF_Spline_Group& spline);

// Per-group resize to n entities, keeping contents and clearing new entries; the counts are the
// caller's. Layer: names and Show; insert: names and 10 n values; point: 3 n values and n states;
// line 6 n and n; arc and circle 9 n and n; polyline: First_Member and Member_Count; spline: the seven
// per-spline lists.
void DXF_Resize_Layer(DXF_Layer_Group& layer, int n);
void DXF_Resize_Insert(DXF_Insert_Group& insert, int n);
void DXF_Resize_Point(Entity_Point_Group& point, int n);
void DXF_Resize_Line(Entity_Line_Group& line, int n);
void DXF_Resize_Arc(Entity_Arc_Group& arc, int n);
void DXF_Resize_Circle(Entity_Circle_Group& circle, int n);
void DXF_Resize_PLine(DXF_PLine_Group& pline, int n);
void DXF_Resize_Spline(DXF_Spline_Group& spline, int n);

// The capacity a list that must hold `needed` entries grows to from `capacity`: by half of what it
// holds (at least 100 beyond the need), so that filling a list entry by entry, as the readers and the
// insert expansion do, costs time in proportion to its length.
int DXF_Grown_Capacity(std::int64_t needed, int capacity);

// Stores one polyline member (a line or arc number, kind 2 line or 3 arc) at position running + 1 and
// advances running to it; the member lists grow by half when full.
void DXF_Append_PLine_Member(DXF_PLine_Group& pline, double entry, std::uint8_t kind, std::int32_t& running);

// The profile array: resize to n records (kept records move, new ones in the reset state), release,
// delete records first .. last, and the deep copy of one profile. The resize and the delete set both
// DXF.nModel and DXF.kModel to the new extent (the profile commands then lower nModel to the profiles
// in use), so kModel never names a record the array does not hold; the release sets both to 0.
void DXF_Resize_Model(Model_Array& profiles, std::int32_t n);
void DXF_Free_Model(Model_Array& profiles);
void DXF_Delete_Model(Model_Array& profiles, std::int32_t first, std::int32_t last);
void DXF_Copy_Model(const Model& source, Model& destination);

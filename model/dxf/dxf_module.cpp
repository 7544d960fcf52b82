/*
 * Owns the global DXF record and manages the memory of its entity groups, its colour table and its
 * profile array. Each group has a resize and a free function; the free functions also zero the
 * group's counters, while the resize functions for the entity groups leave them alone.
 * DXF_Allocate_Entities therefore expects the entity counts to be set already and sizes the arrays
 * from them. Polyline members are the exception: they are appended one at a time, and their arrays
 * grow on demand through DXF_Grown_Capacity. The profile functions keep DXF.kModel equal to the
 * length of the array.
 */
#include "model/dxf/dxf_module.h"

#include <algorithm>
#include <cstdint>

#include "platform/fatal.h"

DXF_Record DXF;
// A second name for the array inside the record, not a copy: a change through either is seen
// through both.
Model_Array& DXF_Model = DXF.Model;

namespace {

// n entities of k values each as an array length; a request too large for any array is out of memory.
int Values(int n, int k) {
    // A count of zero or less asks for an empty array. The product is formed in 64 bits, so
    // 400,000,000 entities of 9 values give 3,600,000,000 and stop the program instead of wrapping
    // to a small or negative length.
    if (n <= 0) return 0;
    const std::int64_t total = static_cast<std::int64_t>(n) * k;
    if (total > INT32_MAX) Fatal_Stop("Out of memory (DXF entity arrays)");
    return static_cast<int>(total);
}

// Sizes values and marks together, so that every entity with a place in Data also has a mark in
// Used. Data takes stride values per entity, Used one.
template <class Group> void Resize_Group(Group& group, int n, int stride) {
    Array_Resize_R8(group.Data, Values(n, stride));
    Array_Resize_I1(group.Used, n);
}

template <class Group> void Free_Group(Group& group) {
    Array_Free_R8(group.Data);
    Array_Free_I1(group.Used);
}

// The standard AutoCAD Color Index palette. Colours 10 to 249 are 24 hues in steps of 15 degrees from
// red, each in ten shades: a full and a pale variant at five brightness levels. Along a hue circle a
// component takes one of five values per level (a quarter step each); these are the palette's values.
constexpr int Shade_Levels = 5;
constexpr std::uint8_t Full_Ramp[Shade_Levels][5] = {{0, 63, 127, 191, 255},
                                                     {0, 46, 94, 141, 189},
                                                     {0, 31, 64, 96, 129},
                                                     {0, 25, 52, 78, 104},
                                                     {0, 19, 39, 59, 79}};
constexpr std::uint8_t Pale_Ramp[Shade_Levels][5] = {{170, 191, 212, 234, 255},
                                                     {126, 141, 157, 173, 189},
                                                     {86, 96, 107, 118, 129},
                                                     {69, 78, 86, 95, 104},
                                                     {53, 59, 66, 73, 79}};
constexpr std::uint8_t First_Colors[10][3] = {{0, 0, 0},     {255, 0, 0},    {255, 255, 0}, {0, 255, 0},
                                              {0, 255, 255}, {0, 0, 255},    {255, 0, 255}, {255, 255, 255},
                                              {65, 65, 65},  {128, 128, 128}};
constexpr std::uint8_t Greys[6] = {51, 80, 105, 130, 190, 255};

// Position on the ramp (0 none .. 4 full) of a component at hue h (quarters of 60 degrees, 0 .. 23);
// offset 20 for red, 12 for green, 4 for blue (the usual hue-to-RGB sectors).
int Ramp_Position(int h, int offset) {
    // k counts quarter steps around the hue circle, and missing is how far the component falls
    // short of full, held to 0 .. 4. At h = 1 red has k = 21 and 16 - k = -5, so missing 0 and
    // position 4; green has k = 13, missing 3 and position 1; blue has k = 5, missing 4 and
    // position 0.
    const int k = (offset + h) % 24;
    int missing = std::min(k, 16 - k);
    missing = std::max(0, std::min(missing, 4));
    return 4 - missing;
}

void Palette_Color(int number, std::uint8_t rgb[3]) {
    if (number < 10) {
        for (int c = 0; c < 3; ++c) rgb[c] = First_Colors[number][c];
    } else if (number >= 250) {
        for (int c = 0; c < 3; ++c) rgb[c] = Greys[number - 250];
    } else {
        // Splits the number into hue and shade; even shades take the full ramp, odd ones the pale
        // ramp, and shade / 2 is the brightness level. Number 23 is hue 1, shade 3, so pale level
        // 1: positions 4, 1 and 0 give (189, 141, 126).
        const int h = (number - 10) / 10;
        const int shade = (number - 10) % 10;
        const std::uint8_t* ramp = (shade % 2 == 0) ? Full_Ramp[shade / 2] : Pale_Ramp[shade / 2];
        const int offsets[3] = {20, 12, 4};
        for (int c = 0; c < 3; ++c) rgb[c] = ramp[Ramp_Position(h, offsets[c])];
    }
}

} // namespace

void DXF_Free(DXF_Record& record) {
    DXF_Clear_Version(record);
    DXF_Free_Color_Table(record.Color_Table);
    DXF_Free_Layer(record.Layer);
    DXF_Free_Insert(record.Insert);
    DXF_Free_Point(record.Point);
    DXF_Free_Line(record.Line);
    DXF_Free_Arc(record.Arc);
    DXF_Free_Circle(record.Circle);
    DXF_Free_PLine(record.PLine);
    DXF_Free_Spline(record.Spline);
    Model_Array_Free(record.Model, record.nModel);
    record.kModel = 0;
    record.Stage_Frame.Free();
    record.nStage_Frame = 0;
    record.kStage_Frame = 0;
    record.Check_Same = 1;
    // Raised, not reset with the rest, so a value saved before the free differs from the one after
    // it.
    ++record.Generation;
}

// Gives polylines and splines only their per-entity arrays here; the polyline member arrays and
// the spline Data array are not sized by this call.
void DXF_Allocate_Entities(DXF_Record& record) {
    DXF_Init_Color_Table(record.Color_Table);
    DXF_Resize_Layer(record.Layer, record.Layer.nLayer);
    DXF_Resize_Insert(record.Insert, record.Insert.nInsert);
    DXF_Resize_Point(record.Point, record.Point.nPoint);
    DXF_Resize_Line(record.Line, record.Line.nLine);
    DXF_Resize_Arc(record.Arc, record.Arc.nArc);
    DXF_Resize_Circle(record.Circle, record.Circle.nCircle);
    DXF_Resize_PLine(record.PLine, record.PLine.nPLine);
    DXF_Resize_Spline(record.Spline, record.Spline.nSpline);
}

void DXF_Init_Color_Table(DXF_Color_Table& table) {
    table.nColor = 256;
    Array_Resize_I2(table.Red, 256);
    Array_Resize_I2(table.Green, 256);
    Array_Resize_I2(table.Blue, 256);
    // The arrays are 1-based and colour numbers start at 0, so colour number c is entry c + 1.
    for (int i = 1; i <= 256; ++i) {
        std::uint8_t rgb[3];
        Palette_Color(i - 1, rgb);
        table.Red(i) = rgb[0];
        table.Green(i) = rgb[1];
        table.Blue(i) = rgb[2];
    }
}

void DXF_Free_Color_Table(DXF_Color_Table& table) {
    Array_Free_I2(table.Red);
    Array_Free_I2(table.Green);
    Array_Free_I2(table.Blue);
    table.nColor = 0;
}

void DXF_Nearest_Color(const DXF_Color_Table& table, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::int32_t& number) {
    // Only the entries the three arrays really hold are searched.
    int n = std::min<int>(table.nColor, table.Red.Count());
    n = std::min(n, std::min(table.Green.Count(), table.Blue.Count()));
    int kept = 0;
    std::int64_t best = INT64_MAX;
    for (int i = 1; i <= n; ++i) {
        const std::int64_t dr = table.Red(i) - red, dg = table.Green(i) - green, db = table.Blue(i) - blue;
        const std::int64_t d = dr * dr + dg * dg + db * db;
        // Equal distances go to the later entry, but an exact match ends the search at the first
        // one. Pure white stops at entry 8, number 7. For (254, 254, 254) entries 8 and 256 both
        // have distance 3, and entry 256 is kept.
        if (d <= best) {
            best = d;
            kept = i;
            if (d == 0) break;
        }
    }
    // Turns the entry back into a colour number; an empty table leaves kept at 0 and gives number
    // 0. Number 255 is the same white as 7 in this palette and is reported as 7.
    number = std::max(0, std::min(kept - 1, 255));
    if (number == 255) number = 7;
}

void DXF_Clear_Version(DXF_Record& record) { record.Version = 0; }

void DXF_Free_Layer(DXF_Layer_Group& layer) {
    Array_Free_Chr(layer.Layer_Name);
    Array_Free_I1(layer.Show);
    layer.nLayer = 0;
}

void DXF_Free_Insert(DXF_Insert_Group& insert) {
    Array_Free_Chr(insert.Block_Name);
    Array_Free_R8(insert.Data);
    insert.nInsert = 0;
}

void DXF_Free_Point(Entity_Point_Group& point) {
    Free_Group(point);
    point.nPoint = 0;
}

void DXF_Free_Line(Entity_Line_Group& line) {
    Free_Group(line);
    line.nLine = 0;
}

void DXF_Free_Arc(Entity_Arc_Group& arc) {
    Free_Group(arc);
    arc.nArc = 0;
}

void DXF_Free_Circle(Entity_Circle_Group& circle) {
    Free_Group(circle);
    circle.nCircle = 0;
}

// Frees the member arrays as well as the per-polyline ones and zeroes kMember with them, so that
// the next append sees no room and allocates again.
void DXF_Free_PLine(DXF_PLine_Group& pline) {
    Array_Free_R8(pline.Member);
    pline.Member_Kind.Free();
    Array_Free_I4(pline.First_Member);
    Array_Free_I4(pline.Member_Count);
    pline.nPLine = 0;
    pline.nMember = 0;
    pline.kMember = 0;
}

void DXF_Free_Spline(DXF_Spline_Group& spline) {
    Array_Free_R8(spline.Data);
    spline.Flags.Free();
    spline.nDeg.Free();
    Array_Free_I2(spline.nCPS);
    Array_Free_I2(spline.nKnt);
    Array_Free_I2(spline.nFit);
    Array_Free_I2(spline.nWgt);
    Array_Free_I4(spline.First_Data);
    spline.nSpline = 0;
    spline.nData = 0;
    spline.kData = 0;
}

void DXF_Resize_Layer(DXF_Layer_Group& layer, int n) {
    Array_Resize_Chr(layer.Layer_Name, n);
    Array_Resize_I1(layer.Show, n);
}

void DXF_Resize_Insert(DXF_Insert_Group& insert, int n) {
    Array_Resize_Chr(insert.Block_Name, n);
    Array_Resize_R8(insert.Data, Values(n, DXF_Insert_Stride));
}

void DXF_Resize_Point(Entity_Point_Group& point, int n) { Resize_Group(point, n, Entity_Point_Stride); }
void DXF_Resize_Line(Entity_Line_Group& line, int n) { Resize_Group(line, n, Entity_Line_Stride); }
void DXF_Resize_Arc(Entity_Arc_Group& arc, int n) { Resize_Group(arc, n, Entity_Arc_Stride); }
void DXF_Resize_Circle(Entity_Circle_Group& circle, int n) { Resize_Group(circle, n, Entity_Circle_Stride); }

// Sizes only the index of first members and counts, one entry per polyline; the members themselves
// grow in DXF_Append_PLine_Member.
void DXF_Resize_PLine(DXF_PLine_Group& pline, int n) {
    Array_Resize_I4(pline.First_Member, n);
    Array_Resize_I4(pline.Member_Count, n);
}

void DXF_Resize_Spline(DXF_Spline_Group& spline, int n) {
    spline.Flags.Resize(n);
    spline.nDeg.Resize(n);
    Array_Resize_I2(spline.nCPS, n);
    Array_Resize_I2(spline.nKnt, n);
    Array_Resize_I2(spline.nFit, n);
    Array_Resize_I2(spline.nWgt, n);
    Array_Resize_I4(spline.First_Data, n);
}

// Grows by half or to 100 beyond the need, whichever is more, so that repeated appends seldom
// reallocate. Capacity 100 with 101 needed gives 201; capacity 1000 with 1001 needed gives 1500.
int DXF_Grown_Capacity(std::int64_t needed, int capacity) {
    const std::int64_t grown = std::max<std::int64_t>(needed + 100, std::int64_t{capacity} + capacity / 2);
    // Near the limit the spare room is given up first: the result is cut to INT32_MAX, and only a
    // need that itself exceeds this stops the program.
    if (grown > INT32_MAX) {
        if (needed > INT32_MAX) Fatal_Stop("Out of memory (DXF entity arrays)");
        return INT32_MAX;
    }
    return static_cast<int>(grown);
}

// The profile count and capacity are those of the global record whichever array is passed, so the
// argument has to be DXF.Model. The chaining pass saves nModel before this call and puts it back
// afterwards.
void DXF_Resize_Model(Model_Array& profiles, std::int32_t n) {
    Model_Array_Resize(profiles, DXF.nModel, n);
    DXF.kModel = profiles.Count();
}

void DXF_Free_Model(Model_Array& profiles) {
    Model_Array_Free(profiles, DXF.nModel);
    DXF.kModel = 0;
}

void DXF_Delete_Model(Model_Array& profiles, std::int32_t first, std::int32_t last) {
    // Taken before the deletion, so that the capacity is rewritten only if the array was released
    // or changed length.
    const int before = profiles.Count();
    Model_Array_Delete(profiles, DXF.nModel, first, last);
    if (!profiles.Allocated())
        DXF.kModel = 0;
    else if (profiles.Count() != before)
        DXF.kModel = profiles.Count();
}

void DXF_Copy_Model(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

// Stores one member at position running + 1 and advances running, the number of members stored so
// far; nMember is not touched here. Value and kind share the position, so both arrays are grown to
// the same length. The first append with no room asks for 1 and gets 101.
void DXF_Append_PLine_Member(DXF_PLine_Group& p, double entry, std::uint8_t kind, std::int32_t& running) {
    const std::int32_t pos = running + 1;
    if (pos > p.kMember || pos > p.Member.Count() || pos > p.Member_Kind.Count()) {
        const std::int32_t room = DXF_Grown_Capacity(pos, std::max({p.kMember, p.Member.Count(), pos - 1}));
        p.Member.Resize(room);
        p.Member_Kind.Resize(room);
        p.kMember = room;
    }
    p.Member(pos) = entry;
    p.Member_Kind(pos) = kind;
    running = pos;
}

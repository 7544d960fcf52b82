/*
 * Keeps one process-wide store of plane entities and bodies and moves entity values between it and
 * the DXF record. Storage work is passed on to the DXF and body-array routines, so both records
 * grow and release by the same rules. In either direction a transfer first sets the target's
 * counts, then sizes its arrays from them, and only then copies the values. The counts therefore
 * steer everything: a count changed without the resize that follows leaves the arrays at their old
 * length.
 */
#include "model/dxf/geo_module.h"

#include "model/dxf/dxf_module.h"
#include "platform/log.h"

#include <algorithm>

GEO_Record GEO;
// A second name for the same array, not a copy; its length is still kept in GEO.nModel.
Model_Array& GEO_Model = GEO.Model;

void GEO_Free(GEO_Record& record) {
    GEO_Free_Point(record.Point);
    GEO_Free_Line(record.Line);
    GEO_Free_Arc(record.Arc);
    GEO_Free_Circle(record.Circle);
    GEO_Free_Spare(record.Spare_1);
    GEO_Free_Spare(record.Spare_2);
    Model_Array_Free(record.Model, record.nModel);
}

// Reads the counts already in the record, so the caller sets them first. The two spare groups are
// not sized here.
void GEO_Allocate_Entities(GEO_Record& record) {
    GEO_Resize_Point(record.Point, record.Point.nPoint);
    GEO_Resize_Line(record.Line, record.Line.nLine);
    GEO_Resize_Arc(record.Arc, record.Arc.nArc);
    GEO_Resize_Circle(record.Circle, record.Circle.nCircle);
}

// The entity groups have the DXF record's layouts; their storage rules are the same.
void GEO_Free_Point(Entity_Point_Group& point) { DXF_Free_Point(point); }
void GEO_Free_Line(Entity_Line_Group& line) { DXF_Free_Line(line); }
void GEO_Free_Arc(Entity_Arc_Group& arc) { DXF_Free_Arc(arc); }
void GEO_Free_Circle(Entity_Circle_Group& circle) { DXF_Free_Circle(circle); }

void GEO_Free_Spare(GEO_Spare_Group& spare) {
    Array_Free_R8(spare.Data);
    Array_Free_I1(spare.Used);
    spare.nSpare = 0;
}

void GEO_Resize_Point(Entity_Point_Group& point, int n) { DXF_Resize_Point(point, n); }
void GEO_Resize_Line(Entity_Line_Group& line, int n) { DXF_Resize_Line(line, n); }
void GEO_Resize_Arc(Entity_Arc_Group& arc, int n) { DXF_Resize_Arc(arc, n); }
void GEO_Resize_Circle(Entity_Circle_Group& circle, int n) { DXF_Resize_Circle(circle, n); }

// These wrappers take the array as an argument but read and write GEO.nModel, so the array passed
// has to be the one that count belongs to, GEO.Model.
void GEO_Resize_Model(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, GEO.nModel, n); }
void GEO_Free_Model(Model_Array& bodies) { Model_Array_Free(bodies, GEO.nModel); }
void GEO_Delete_Model(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, GEO.nModel, first, last);
}
void GEO_Copy_Model(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

void GEO_Dump_Lines_Arcs(std::ostream& unit) { Entity_Dump_Lines_Arcs(unit, GEO.Line, GEO.Arc); }

namespace {

// Copies the values of count entities of stride k from one group's Data to the front of another's,
// starting behind `behind` entities there.
template <class From, class To> void Copy_Values(const From& from, int count, int k, To& to, int behind) {
    count = std::min(count, from.Data.Count() / k); // a count beyond the stored values copies what is there
    // Leaves before an element is addressed: a group without entities may have no storage at all.
    if (count < 1) return;
    // Offsets count values, not entities. Three arcs (k = 9) going behind two stored ones copy 27
    // values to the position 18 past the target's lower bound.
    std::copy(from.Data.At(from.Data.Lower()), from.Data.At(from.Data.Lower()) + k * count,
              to.Data.At(to.Data.Lower() + k * behind));
}

} // namespace

void GEO_Append_DXF() {
    // The old counts are where the new entities begin, so they are taken before the sums below
    // overwrite them. Calling this twice with an unchanged DXF record stores its entities twice.
    const int points = GEO.Point.nPoint, lines = GEO.Line.nLine, arcs = GEO.Arc.nArc,
              circles = GEO.Circle.nCircle;
    GEO.Point.nPoint += DXF.Point.nPoint;
    GEO.Line.nLine += DXF.Line.nLine;
    GEO.Arc.nArc += DXF.Arc.nArc;
    GEO.Circle.nCircle += DXF.Circle.nCircle;
    // Has to come after the new counts and before the copies, which write past the old end of each
    // array.
    GEO_Allocate_Entities(GEO);
    Copy_Values(DXF.Point, DXF.Point.nPoint, Entity_Point_Stride, GEO.Point, points);
    Copy_Values(DXF.Line, DXF.Line.nLine, Entity_Line_Stride, GEO.Line, lines);
    Copy_Values(DXF.Arc, DXF.Arc.nArc, Entity_Arc_Stride, GEO.Arc, arcs);
    Copy_Values(DXF.Circle, DXF.Circle.nCircle, Entity_Circle_Stride, GEO.Circle, circles);
    Log_Write_Values(" GEO.Point.nPoint    =", {static_cast<double>(GEO.Point.nPoint)});
    Log_Write_Values(" GEO.Line.nLine      =", {static_cast<double>(GEO.Line.nLine)});
    Log_Write_Values(" GEO.Arc.nArc        =", {static_cast<double>(GEO.Arc.nArc)});
    Log_Write_Values(" GEO.Circle.nCircle  =", {static_cast<double>(GEO.Circle.nCircle)});
}

void GEO_To_DXF() {
    DXF.Point.nPoint = GEO.Point.nPoint;
    DXF.Line.nLine = GEO.Line.nLine;
    DXF.Arc.nArc = GEO.Arc.nArc;
    DXF.Circle.nCircle = GEO.Circle.nCircle;
    DXF_Allocate_Entities(DXF);
    Copy_Values(GEO.Point, GEO.Point.nPoint, Entity_Point_Stride, DXF.Point, 0);
    Copy_Values(GEO.Line, GEO.Line.nLine, Entity_Line_Stride, DXF.Line, 0);
    Copy_Values(GEO.Arc, GEO.Arc.nArc, Entity_Arc_Stride, DXF.Arc, 0);
    Copy_Values(GEO.Circle, GEO.Circle.nCircle, Entity_Circle_Stride, DXF.Circle, 0);
    // The resize keeps existing entries, so flags of the former entities would otherwise carry
    // over to the new ones at the same positions.
    for (auto* used : {&DXF.Point.Used, &DXF.Line.Used, &DXF.Arc.Used, &DXF.Circle.Used})
        std::fill(used->begin(), used->end(), std::int8_t{0});
}

// GEO holds its own copies of the values, so entities appended earlier survive this.
void DXF_Reset() { DXF_Free(DXF); }

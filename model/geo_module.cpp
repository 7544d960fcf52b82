#include "model/geo_module.h"

#include "model/dxf_module.h"

GEO_Record GEO;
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

void GEO_Resize_Model(Model_Array& bodies, std::int32_t n) { Model_Array_Resize(bodies, GEO.nModel, n); }
void GEO_Free_Model(Model_Array& bodies) { Model_Array_Free(bodies, GEO.nModel); }
void GEO_Delete_Model(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, GEO.nModel, first, last);
}
void GEO_Copy_Model(const Model& source, Model& destination) { SRF_Copy_Model(source, destination); }

void GEO_Dump_Lines_Arcs(std::ostream& unit) { Entity_Dump_Lines_Arcs(unit, GEO.Line, GEO.Arc); }

/*
 * Keeps the four body arrays of ISO in step with their counts, and copies and grows the records
 * inside them. The free, resize and delete routines of the four families do the same work: each
 * finds the count by the address of the array it is given and hands both to the shared
 * record-array helpers. The array passed, not the routine's name, therefore decides which count
 * changes. The grow routines see one group of a record at a time and change only its lists, so
 * capacity and counts remain the caller's to update.
 */
#include "model/records/iso_lines.h"

#include "base/group_length.h"
#include "base/parallel_parts.h"
#include "model/records/record_arrays.h"

ISO_Module ISO;

namespace {

// The count in ISO that belongs to an array of the module; a scratch word for any other array.
std::int32_t& Iso_Lines_Count_Of(const ISO_Record_Array& array) {
    // Static because a reference to it is returned. All arrays outside the module share this word,
    // so its value means nothing to a reader.
    static std::int32_t outside = 0;
    // Compared by address, not by content: a copy of ISO.WPCS held elsewhere gets the scratch
    // word, and nWPCS stays as it was. ISO.UDIE gets nUDIE even when it comes through
    // ISO_Free_Workpiece.
    if (&array == &ISO.WPCS) return ISO.nWPCS;
    if (&array == &ISO.UDIE) return ISO.nUDIE;
    if (&array == &ISO.LDIE) return ISO.nLDIE;
    if (&array == &ISO.AUX) return ISO.nAUX;
    return outside;
}

void Delete_Records(ISO_Record_Array& array, std::int32_t& count, std::int32_t i, std::int32_t j) {
    if (!array.Allocated()) return; // nothing to delete, nothing to reset
    // With 5 records, i = 2 and j = 3, the old records 4 and 5 become 2 and 3, and the count
    // becomes 3.
    Record_Array_Delete(array, count, i, j);
}

// The whole list, at the source's length and lower bound, elements beyond the count included.
template <class T> void Iso_Lines_Copy_List(const Typed_Array<T>& source, Typed_Array<T>& target) {
    target = source;
}

} // namespace

// Sets the counts of the module it is given directly, without the address lookup, so it also works
// on a module other than ISO.
void ISO_Reset(ISO_Module& iso) {
    iso.WPCS.Free();
    iso.nWPCS = 0;
    iso.UDIE.Free();
    iso.nUDIE = 0;
    iso.LDIE.Free();
    iso.nLDIE = 0;
    iso.AUX.Free();
    iso.nAUX = 0;
}

void ISO_Free_Workpiece(ISO_Record_Array& array) { Record_Array_Free(array, Iso_Lines_Count_Of(array)); }
void ISO_Free_Upper_Die(ISO_Record_Array& array) { Record_Array_Free(array, Iso_Lines_Count_Of(array)); }
void ISO_Free_Lower_Die(ISO_Record_Array& array) { Record_Array_Free(array, Iso_Lines_Count_Of(array)); }
void ISO_Free_Aux(ISO_Record_Array& array) { Record_Array_Free(array, Iso_Lines_Count_Of(array)); }

void ISO_Resize_Workpiece(ISO_Record_Array& array, std::int32_t n) {
    // The function passed in is empty because a default ISO_Record is already a valid empty
    // record.
    Record_Array_Resize(array, Iso_Lines_Count_Of(array), n, [](auto&, int) {});
}
void ISO_Resize_Upper_Die(ISO_Record_Array& array, std::int32_t n) {
    Record_Array_Resize(array, Iso_Lines_Count_Of(array), n, [](auto&, int) {});
}
void ISO_Resize_Lower_Die(ISO_Record_Array& array, std::int32_t n) {
    Record_Array_Resize(array, Iso_Lines_Count_Of(array), n, [](auto&, int) {});
}
void ISO_Resize_Aux(ISO_Record_Array& array, std::int32_t n) {
    Record_Array_Resize(array, Iso_Lines_Count_Of(array), n, [](auto&, int) {});
}

void ISO_Delete_Workpiece(ISO_Record_Array& array, std::int32_t i, std::int32_t j) {
    Delete_Records(array, Iso_Lines_Count_Of(array), i, j);
}
void ISO_Delete_Upper_Die(ISO_Record_Array& array, std::int32_t i, std::int32_t j) {
    Delete_Records(array, Iso_Lines_Count_Of(array), i, j);
}
void ISO_Delete_Lower_Die(ISO_Record_Array& array, std::int32_t i, std::int32_t j) {
    Delete_Records(array, Iso_Lines_Count_Of(array), i, j);
}
void ISO_Delete_Aux(ISO_Record_Array& array, std::int32_t i, std::int32_t j) {
    Delete_Records(array, Iso_Lines_Count_Of(array), i, j);
}

void ISO_Copy_Record(const ISO_Record& source, ISO_Record& target) {
    if (&source == &target) return;

    const ISO_Point_Group& sp = source.Point;
    ISO_Point_Group& tp = target.Point;
    // Copied even when the source group is empty: a count of 0 is what makes the target's
    // remaining old lists read as unused.
    tp.nPoint = sp.nPoint;
    tp.nPoint2 = sp.nPoint2;
    tp.Flag_A = sp.Flag_A;
    tp.Flag_B = sp.Flag_B;
    if (sp.nPoint > 0) {
        // The capacity travels only together with the lists. If the source has no points and the
        // target has kPoint 500 with 1500 XYZ values, the target ends with nPoint 0 and kPoint
        // still 500, so a builder can refill it without growing it.
        tp.kPoint = sp.kPoint;
        Iso_Lines_Copy_List(sp.XYZ, tp.XYZ);
        Iso_Lines_Copy_List(sp.Normal, tp.Normal);
        Iso_Lines_Copy_List(sp.List1, tp.List1);
        Iso_Lines_Copy_List(sp.List2, tp.List2);
    }

    const ISO_Segment_Group& ss = source.Segment;
    ISO_Segment_Group& ts = target.Segment;
    ts.nSegment = ss.nSegment;
    ts.nSegment2 = ss.nSegment2;
    ts.Flag_A = ss.Flag_A;
    ts.Flag_B = ss.Flag_B;
    // Each group is decided by its own count, so a record with points but no segments replaces the
    // target's point lists and leaves its segment lists in place.
    if (ss.nSegment > 0) {
        ts.kSegment = ss.kSegment;
        Iso_Lines_Copy_List(ss.Ends, ts.Ends);
        Iso_Lines_Copy_List(ss.Value, ts.Value);
        Iso_Lines_Copy_List(ss.List1, ts.List1);
        Iso_Lines_Copy_List(ss.List2, ts.List2);
    }

    const ISO_Facet_Group& sf = source.Facet;
    ISO_Facet_Group& tf = target.Facet;
    tf.nFacet = sf.nFacet;
    tf.nFacet2 = sf.nFacet2;
    tf.Flag_A = sf.Flag_A;
    tf.Flag_B = sf.Flag_B;
    if (sf.nFacet > 0) {
        tf.kFacet = sf.kFacet;
        Iso_Lines_Copy_List(sf.Corner, tf.Corner);
        Iso_Lines_Copy_List(sf.Value, tf.Value);
        Iso_Lines_Copy_List(sf.List, tf.List);
        Iso_Lines_Copy_List(sf.Value2, tf.Value2);
    }
}

// The lists of a body's iso record can be far longer than its count (they grow by the body's edge
// count): their new elements are cleared on all threads, which spreads the cost of mapping them in.
void ISO_Grow_Lines(ISO_Point_Group& group, std::int32_t n) {
    // Values lie together point by point, so growth never shifts an existing entry: point 7 stays
    // at XYZ 19 to 21 whatever n becomes.
    Parallel_Resize_Cleared(group.XYZ, Group_Length(3, n));
    Parallel_Resize_Cleared(group.Normal, Group_Length(3, n));
    Parallel_Resize_Cleared(group.List1, n);
    Parallel_Resize_Cleared(group.List2, n);
}

void ISO_Grow_Segments(ISO_Segment_Group& group, std::int32_t n) {
    // The lists differ in stride: segment 4 has its ends at 7 and 8 of Ends but its reals at 10 to
    // 12 of Value.
    Parallel_Resize_Cleared(group.Ends, Group_Length(2, n));
    Parallel_Resize_Cleared(group.Value, Group_Length(3, n));
    Parallel_Resize_Cleared(group.List1, n);
    Parallel_Resize_Cleared(group.List2, n);
}

void ISO_Grow_Triangles(ISO_Facet_Group& group, std::int32_t n) {
    // The lists must reach n together. ISO_Stored_Triangles takes the smallest of nFacet and a
    // third of Corner, Value and Value2, so a Value of 30 elements limits readers to 10 triangles.
    Parallel_Resize_Cleared(group.Corner, Group_Length(3, n));
    Parallel_Resize_Cleared(group.Value, Group_Length(3, n));
    Parallel_Resize_Cleared(group.List, n);
    Parallel_Resize_Cleared(group.Value2, Group_Length(3, n));
}

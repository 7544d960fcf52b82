#include "model/records/post_record.h"

#include "mesh/color_module.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

PST_Module PST;

namespace {

constexpr std::int16_t Opaque = -1;
constexpr std::int16_t Transparent = 1;
constexpr double Huge_Range = 1.7976931348623157e308;

// Variable codes whose legend range is local after a reset; every other code is global.
constexpr struct {
    int First, Last;
} Local_Range_Codes[] = {{12, 12}, {21, 33}, {41, 53},   {60, 60},   {62, 73},  {75, 78},
                         {81, 82}, {93, 95}, {102, 102}, {106, 107}, {109, 111}};

void New_Model_Entry(PST_Stage_Model& entry) {
    entry = PST_Stage_Model{};
    entry.Display_Word = Model_Word(1, -1);
    entry.Display_Word_2 = Model_Word(1, -1);
    entry.Display_Word_3 = Model_Word(0, 0);
    std::uint8_t rgba[4];
    Current_Color_Bytes(rgba);
    std::copy(rgba, rgba + 3, entry.Color);
    entry.Flag = rgba[3];
    for (int k = 0; k < 6; k += 2) {
        entry.Range[k] = Huge_Range;
        entry.Range[k + 1] = -Huge_Range;
    }
}

// A range first..last of an array of the given extent that the delete rule accepts.
bool Range_Fits(int extent, std::int32_t first, std::int32_t last) {
    return extent > 0 && first >= 1 && first <= last && last <= extent;
}

// Rows that exist in every column of a table.
int Tree_Extent(const PST_Tree_Items& t) {
    return std::min({t.Name.Count(), t.Code.Count(), t.Aux1.Count(), t.Aux2.Count(), t.Node.Count(),
                     t.ID.Count(), t.Aux3.Count(), t.Parent.Count()});
}

int Extract_Extent(const PST_Extract_Lists& x) {
    return std::min({x.Name.Count(), x.Kind.Count(), x.Index.Count(), x.Note.Count(), x.Type.Count()});
}

void Release_Stages(Typed_Array<PST_Stage>& stages, std::int32_t& count) {
    stages.Free(); // each stage's list goes with it
    count = 0;
}

} // namespace

// Body arrays.

void PST_Resize_WPCS(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, PST.nWPCS, n, Opaque);
}
void PST_Free_WPCS(Model_Array& bodies) { Model_Array_Free(bodies, PST.nWPCS); }
void PST_Delete_WPCS(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PST.nWPCS, first, last);
}

void PST_Resize_Upper_Die(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, PST.nUDIE, n, Transparent);
}
void PST_Free_Upper_Die(Model_Array& bodies) { Model_Array_Free(bodies, PST.nUDIE); }
void PST_Delete_Upper_Die(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PST.nUDIE, first, last);
}

void PST_Resize_Lower_Die(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, PST.nLDIE, n, Transparent);
}
void PST_Free_Lower_Die(Model_Array& bodies) { Model_Array_Free(bodies, PST.nLDIE); }
void PST_Delete_Lower_Die(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PST.nLDIE, first, last);
}

void PST_Resize_Model_Array4(Model_Array& bodies, std::int32_t n) {
    Model_Array_Resize(bodies, PST.nAUX, n, Opaque);
}
void PST_Free_Model_Array4(Model_Array& bodies) { Model_Array_Free(bodies, PST.nAUX); }
void PST_Delete_Model_Array4(Model_Array& bodies, std::int32_t first, std::int32_t last) {
    Model_Array_Delete(bodies, PST.nAUX, first, last);
}
void PST_Free_Mirror_Source(Model_Array& bodies) { PST_Free_Model_Array4(bodies); }

// Stages.

void PST_Free_PROC(Typed_Array<PST_Stage>& stages) { Release_Stages(stages, PST.nPROC); }

void PST_Resize_PROC(Typed_Array<PST_Stage>& stages, std::int32_t n) {
    const int old = stages.Count();
    if (old > 0 && n == old) return;
    if (n <= 0) {
        PST_Free_PROC(stages);
        return;
    }
    stages.Resize(n); // kept stages move with their whole lists; new ones are empty
    PST.nPROC = n;
}

void PST_Delete_PROC(Typed_Array<PST_Stage>& stages, std::int32_t first, std::int32_t last) {
    if (!Range_Fits(stages.Count(), first, last)) return;
    stages.Delete(first, last);
    PST.nPROC = stages.Count();
}

void PST_Copy_Stage(const PST_Stage& source, PST_Stage& target) {
    if (&source == &target) return;
    const int n = std::clamp(source.nMODL, 0, source.Models.Count());
    if (target.Models.Count() < n) PST_Resize_Model_List(target.Models, n);
    for (int i = 1; i <= n; ++i) PST_Copy_Model_Entry(source.Models(i), target.Models(i));
    target.iMDI = source.iMDI;
    target.hMDI = source.hMDI;
    target.nMODL = n;
}

void PST_Free_Model_List(PST_Stage_Model_List& list) { list.Free(); }

void PST_Resize_Model_List(PST_Stage_Model_List& list, std::int32_t n) {
    const int old = list.Count();
    if (old > 0 && n == old) return;
    if (n <= 0) {
        list.Free();
        return;
    }
    list.Resize(n);
    for (int i = list.Lower() + old; i <= list.Upper(); ++i) New_Model_Entry(list(i));
}

void PST_Delete_Model_List(PST_Stage_Model_List& list, std::int32_t first, std::int32_t last) {
    if (!Range_Fits(list.Count(), first, last)) return;
    list.Delete(first, last);
}

void PST_Copy_Model_Entry(const PST_Stage_Model& source, PST_Stage_Model& target) { target = source; }

int PST_Stage_Model_Count(const PST_Stage& stage) {
    return std::clamp(std::min(stage.nMODL, stage.Models.Count()), 0, PST_STAGE_MODEL_LIMIT);
}

// Small groups.

void PST_Reset_Result_File(PST_Module& record) {
    std::memset(record.File.C, 0, sizeof record.File.C);
    record.File_Loaded = 0;
    record.File_Time = 0;
}

void PST_Reset_Step_Directory(PST_Step_Directory& step) {
    step.Header_Count[0] = step.Header_Count[1] = 0;
    Array_Free_I4(step.Step_Number);
    Array_Free_I4(step.Stage_Word);
    Array_Free_I4(step.Step_Word);
    step.Current = 0;
    step.nStep = 0;
    step.nStep_Previous = 0;
}

void PST_Resize_Step_Directory(PST_Step_Directory& step, std::int32_t n) {
    Array_Resize_I4(step.Step_Number, n);
    Array_Resize_I4(step.Stage_Word, n);
    Array_Resize_I4(step.Step_Word, n);
}

void PST_Reset_Play_State(PST_Play_Group& play) {
    play.State = Model_Word(0, 0);
    play.Word = 0;
    play.nListed_Previous = 0;
    play.nListed = 0;
}

void PST_Reset_Shown_Variable(PST_Module& record) {
    record.Time = 0.0;
    record.Variable = Model_Word(0, 0);
    record.Variable_Previous = Model_Word(0, 0);
    record.Display[0] = record.Display[1] = Model_Word(0, 0);
    record.View_Flags[0] = record.View_Flags[1] = 0;
}

// Variable tree.

void PST_Free_Tree_Items(PST_Tree_Items& tree) {
    Array_Free_Chr(tree.Name);
    for (Array_I4* column :
         {&tree.Code, &tree.Aux1, &tree.Aux2, &tree.Node, &tree.ID, &tree.Aux3, &tree.Parent})
        Array_Free_I4(*column);
    tree.nItem = 0;
}

void PST_Grow_Tree_Items(PST_Tree_Items& tree, std::int32_t n) {
    Array_Resize_Chr(tree.Name, n);
    for (Array_I4* column :
         {&tree.Code, &tree.Aux1, &tree.Aux2, &tree.Node, &tree.ID, &tree.Aux3, &tree.Parent})
        Array_Resize_I4(*column, n);
}

void PST_Delete_Tree_Items(PST_Tree_Items& tree, std::int32_t first, std::int32_t last) {
    const int extent = Tree_Extent(tree);
    if (!Range_Fits(extent, first, last)) return;
    if (extent - (last - first + 1) == 0) {
        PST_Free_Tree_Items(tree);
        return;
    }
    Array_Delete_Chr(tree.Name, first, last);
    for (Array_I4* column :
         {&tree.Code, &tree.Aux1, &tree.Aux2, &tree.Node, &tree.ID, &tree.Aux3, &tree.Parent})
        Array_Delete_I4(*column, first, last);
    tree.nItem = Tree_Extent(tree);
}

void PST_Copy_Tree_Item(const PST_Tree_Items& source, PST_Tree_Items& target, std::int32_t i,
                        std::int32_t j) {
    if (i < 1 || i > Tree_Extent(source) || j < 1 || j > Tree_Extent(target)) return;
    target.Name(j) = source.Name(i);
    target.Code(j) = source.Code(i);
    target.Aux1(j) = source.Aux1(i);
    target.Aux2(j) = source.Aux2(i);
    target.Node(j) = source.Node(i);
    target.ID(j) = source.ID(i);
    target.Aux3(j) = source.Aux3(i);
    target.Parent(j) = source.Parent(i);
}

// Extract lists.

void PST_Free_Extract_Lists(PST_Extract_Lists& lists) {
    Array_Free_Chr(lists.Name);
    Array_Free_I4(lists.Kind);
    Array_Free_I4(lists.Index);
    Array_Free_Chr(lists.Note);
    Array_Free_Chr(lists.Type);
    lists.nItem = 0;
}

void PST_Resize_Extract_Lists(PST_Extract_Lists& lists, std::int32_t n) {
    Array_Resize_Chr(lists.Name, n);
    Array_Resize_I4(lists.Kind, n);
    Array_Resize_I4(lists.Index, n);
    Array_Resize_Chr(lists.Note, n);
    Array_Resize_Chr(lists.Type, n);
}

void PST_Delete_Extract_Lists(PST_Extract_Lists& lists, std::int32_t first, std::int32_t last) {
    const int extent = Extract_Extent(lists);
    if (!Range_Fits(extent, first, last)) return;
    if (extent - (last - first + 1) == 0) {
        PST_Free_Extract_Lists(lists);
        return;
    }
    Array_Delete_Chr(lists.Name, first, last);
    Array_Delete_I4(lists.Kind, first, last);
    Array_Delete_I4(lists.Index, first, last);
    Array_Delete_Chr(lists.Note, first, last);
    Array_Delete_Chr(lists.Type, first, last);
    lists.nItem = Extract_Extent(lists);
}

void PST_Copy_Extract_Item(const PST_Extract_Lists& source, PST_Extract_Lists& target, std::int32_t i,
                           std::int32_t j) {
    if (i < 1 || i > Extract_Extent(source) || j < 1 || j > Extract_Extent(target)) return;
    target.Name(j) = source.Name(i);
    target.Kind(j) = source.Kind(i);
    target.Index(j) = source.Index(i);
    target.Note(j) = source.Note(i);
    target.Type(j) = source.Type(i);
}

// The whole record.

void PST_Reset(PST_Module& record) {
    Model_Array_Free(record.WPCS, record.nWPCS);
    Model_Array_Free(record.UDIE, record.nUDIE);
    Model_Array_Free(record.LDIE, record.nLDIE);
    Model_Array_Free(record.AUX, record.nAUX);

    PST_History_Reset(record.Load_History, record.nLoad_Curves);
    PST_History_Reset(record.Torque_History, record.nTorque_Curves);
    PST_History_Reset(record.Volume_History, record.nVolume_Curves);
    PST_History_Reset(record.Node_Element_History, record.nNode_Element_Curves);
    PST_History_Reset(record.Time_Step_History, record.nTime_Step_Curves);

    Release_Stages(record.PROC, record.nPROC);
    PST_Reset_Result_File(record);
    PST_Reset_Step_Directory(record.Step);
    PST_Free_Extract_Lists(record.Extract);
    PST_Free_Tree_Items(record.Tree);
    PST_Reset_Play_State(record.Play);
    PST_Reset_Shown_Variable(record);

    record.Contour_Done = 0;
    std::fill(std::begin(record.Contour_Mode) + 1, std::end(record.Contour_Mode), PST_CONTOUR_GLOBAL);
    for (const auto& range : Local_Range_Codes)
        for (int code = range.First; code <= range.Last; ++code)
            record.Contour_Mode[code] = PST_CONTOUR_LOCAL;
    record.Contour_Display = 0;
    for (double* table : {record.User_Min, record.User_Max, record.Global_Min, record.Global_Max,
                          record.Local_Min, record.Local_Max})
        std::fill(table, table + PST_VARIABLE_CODE_MAX + 1, 0.0);
    std::fill(std::begin(record.Level), std::end(record.Level), 0.0);
    record.nLevel = PST_LEVEL_COUNT_DEFAULT;

    record.Mirror = PST_Mirror_Settings{}; // one copy per body kind, every other field 0

    record.Cut = PST_Cut_Settings{};
    record.Cut.Display_1 = record.Display[0];
    record.Cut.Display_2 = record.Display[1];

    PST_Reset_Flow_Lines_3D(record.Flow3D);
    PST_Reset_Flow_Lines_2D(record.Flow2D);
    PST_Free_Grain_Flow_2D(record.Grain2D);

    record.Kind = Model_Word(0, 0);
    record.JVERSION = 0;
    record.Unit = 0;
    record.Header_Word = 0;
    record.Ring_Switch = 0;
    record.Deformed_Switch = 0;

    PST_Free_Tracking(record.Track);
}

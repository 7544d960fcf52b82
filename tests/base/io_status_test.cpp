/*
 * Checks how a status code becomes an error box, and how errno values and stream states become
 * status codes. The table of explanations is tested first by itself, for order, form and counts,
 * and then through the box, where a recorder keeps what would have been shown. A code takes one of
 * three ways: its own entry, silence, or a common fallback text. The mapping tests work without a
 * box, and the last test joins both halves by making real system calls fail. The caption comes
 * from the shared MsgBox record, which the fixture saves and restores around each of its tests.
 */
#include "base/io_status.h"

#include "base/message_box.h"
#include "platform/hooks.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Tests that show boxes use this fixture; those that only look at the table or the mappings are
// plain TESTs. They need suite names of their own, since GoogleTest does not allow TEST and TEST_F
// under one suite name.
class IO_Status : public ::testing::Test {
protected:
    void SetUp() override {
        // The copy must be taken before the caption is set, or TearDown would put the test's
        // caption back instead of the earlier one.
        saved_ = MsgBox;
        MsgBox_Set_Text(MsgBox.Caption, "QUELM_2014_SP0");
    }
    // GoogleTest runs this after a failed ASSERT too, so whatever a test wrote into the shared
    // record does not reach the next test.
    void TearDown() override { MsgBox = saved_; }

    // The title line of the one box shown, or "" when none was.
    std::string Shown(int code) {
        // Boxes of earlier calls are dropped first, so that a test can call this in a loop and
        // each result belongs to its own code.
        rec.Clear();
        Show_IOSTAT_Error(code);
        if (rec.Boxes.empty()) return "";
        // An EXPECT and not an ASSERT, because ASSERT macros return without a value and so do not
        // compile in a function that returns a string.
        EXPECT_EQ(rec.Boxes.size(), 1u);
        const std::string& text = rec.Boxes[0].Text;
        // Title and explanation are parted by carriage returns, so the first one ends the title:
        // "severe (29): File not found\r\r..." gives "severe (29): File not found". Without a
        // carriage return, find gives npos and the whole text is returned.
        return text.substr(0, text.find('\r'));
    }

    // Lives from the fixture's construction until after TearDown, so it covers the whole test
    // body. Its list grows with each box shown; a test that counts boxes after more than one call
    // has to clear it in between.
    Scoped_Hook_Recorder rec;

private:
    MsgBox_Record saved_;
};

} // namespace

// Walks the table once and checks each entry by itself, gathering the severity words and the
// entries without an explanation on the way. The totals are compared after the loop. Adding or
// removing an entry therefore means changing the size here, the count of its severity, perhaps the
// set of names at the end, and the list of titles in the next test.
TEST(IO_Status_Table, EntriesAreWellFormed) {
    auto table = IOSTAT_Explanation_Table();
    // An ASSERT, as the counts below mean little for a table of another size.
    ASSERT_EQ(table.size(), 328u);
    std::map<std::string, int> severities;
    std::set<int> name_only;
    int previous = 0;
    for (const IOSTAT_Explanation& e : table) {
        SCOPED_TRACE(e.Code);
        // Strictly greater than the one before, starting from 0: this one comparison demands
        // positive codes, ascending order and no duplicates.
        EXPECT_GT(e.Code, previous);
        EXPECT_LE(e.Code, 759);
        previous = e.Code;
        // A silent code shows no box, so an entry for it could never be seen. The two groups must
        // stay apart.
        EXPECT_FALSE(IOSTAT_Is_Silent(e.Code));
        // Counted by exact spelling, so the capital "Severe" of code 108 and the two "or info1"
        // forms get counts of their own.
        ++severities[e.Severity];

        std::string title = e.Title_Line;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. It leaves open what follows the word, since "severe (1)", "severe(154)" and
        // "severe: (139)" all occur.
        EXPECT_EQ(title.rfind(e.Severity, 0), 0u);
        // Ties the number in the text to the Code field. For code 61 it looks for "(61):", which
        // it finds in "severe or info1 (61): Format/variable-type mismatch". No space is asked for
        // after the colon, because 631 and 681 have none.
        EXPECT_NE(title.find(std::string("(") + std::to_string(e.Code) + "):"), std::string::npos);
        // Both bounds are reached: "severe (57): FIND error" has 23 characters and the title of
        // 664 has 95. A shorter or longer title needs a new bound.
        EXPECT_GE(title.size(), 23u);
        EXPECT_LE(title.size(), 95u);

        // The symbolic name, a full stop, then (for most) the cause and remedy; CR breaks only.
        std::string text = e.Explanation;
        // The first full stop ends the symbolic name; later ones belong to the sentences of the
        // explanation.
        std::size_t dot = text.find('.');
        // Has to stop the test: without a full stop dot is npos, and the loop below would run far
        // past the end of the text.
        ASSERT_NE(dot, std::string::npos);
        for (std::size_t k = 0; k < dot; ++k) {
            char c = text[k];
            // The cast is needed because the character functions are undefined for negative
            // values, which a plain char can hold for a byte above 127.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) ||
                        std::isdigit(static_cast<unsigned char>(c)) || c == '_')
                << text.substr(0, dot);
        }
        // A full stop as the last character means that the entry is a name and nothing more.
        // Testing this first also keeps text[dot + 1] within the text in the other branch.
        if (dot + 1 == text.size())
            name_only.insert(e.Code);
        else
            EXPECT_EQ(text[dot + 1], ' ');
        // Line feeds are refused because the box text uses carriage returns for its breaks, and
        // Shown cuts the title at one.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_GE(text.size(), 14u);
        // 909 is reached by code 594, whose full box text is checked in a later test.
        EXPECT_LE(text.size(), 909u);
    }
    // The six counts add up to the table's size, 308 + 9 + 8 + 1 + 1 + 1 = 328, so no entry can
    // carry a seventh severity word. A word that never occurred would read as 0 here, since the
    // map creates missing counts.
    EXPECT_EQ(severities["severe"], 308);
    EXPECT_EQ(severities["error"], 9);
    EXPECT_EQ(severities["info"], 8);
    EXPECT_EQ(severities["Severe"], 1);
    EXPECT_EQ(severities["severe or info1"], 1);
    EXPECT_EQ(severities["error or info1"], 1);
    // The 20 codes that have a name but no cause or remedy. Giving one of them an explanation
    // means taking it out of this set.
    EXPECT_EQ(name_only, (std::set<int>{584, 592, 610, 636, 651, 653, 676, 680, 684, 685,
                                        703, 704, 738, 741, 742, 747, 756, 757, 758, 759}));
}

// Every entry's title line, as the box shows it, against the list of titles the table is written from:
// the severity word, the code and the title, with the odd spacing of 139, 154 to 179, 296, 631 and 681.
TEST_F(IO_Status, EveryTitleLineAsItStands) {
    // Written out in full and not derived from the table, so that a slip in the table cannot hide
    // in the expectation. A std::map keeps only the first of two entries with the same key and
    // says nothing about the second, so a code must not be listed twice here: the second title
    // would never be compared.
    const std::map<int, std::string> titles = {
        {1, "severe (1): Not an error specific to the run-time library"},
        {8, "severe (8): Internal consistency check failure"},
        {9, "severe (9): Permission to access file denied"},
        {10, "severe (10): Cannot overwrite existing file"},
        {11, "info (11): Unit not connected"},
        {17, "severe (17): Syntax error in NAMELIST input"},
        {18, "severe (18): Too many values for NAMELIST variable"},
        {19, "severe (19): Invalid reference to variable in NAMELIST input"},
        {20, "severe (20): REWIND error"},
        {21, "severe (21): Duplicate file specifications"},
        {22, "severe (22): Input record too long"},
        {23, "severe (23): BACKSPACE error"},
        {24, "severe (24): End-of-file during read"},
        {25, "severe (25): Record number outside range"},
        {26, "severe (26): OPEN or DEFINE FILE required"},
        {27, "severe (27): Too many records in I/O statement"},
        {28, "severe (28): CLOSE error"},
        {29, "severe (29): File not found"},
        {30, "severe (30): Open failure"},
        {31, "severe (31): Mixed file access modes"},
        {32, "severe (32): Invalid logical unit number"},
        {33, "severe (33): ENDFILE error"},
        {34, "severe (34): Unit already open"},
        {35, "severe (35): Segmented record format error"},
        {36, "severe (36): Attempt to access non-existent record"},
        {37, "severe (37): Inconsistent record length"},
        {38, "severe (38): Error during write"},
        {39, "severe (39): Error during read"},
        {40, "severe (40): Recursive I/O operation"},
        {41, "severe (41): Insufficient virtual memory"},
        {42, "severe (42): No such device"},
        {43, "severe (43): File name specification error"},
        {44, "severe (44): Inconsistent record type"},
        {45, "severe (45): Keyword value error in OPEN statement"},
        {46, "severe (46): Inconsistent OPEN/CLOSE parameters"},
        {47, "severe (47): Write to READONLY file"},
        {48, "severe (48): Invalid argument to the run-time library"},
        {51, "severe (51): Inconsistent file organization"},
        {53, "severe (53): No current record"},
        {55, "severe (55): DELETE error"},
        {57, "severe (57): FIND error"},
        {58, "info (58): Format syntax error at or near xx"},
        {59, "severe (59): List-directed I/O syntax error"},
        {60, "severe (60): Infinite format loop"},
        {61, "severe or info1 (61): Format/variable-type mismatch"},
        {62, "severe (62): Syntax error in format"},
        {63, "error or info1 (63): Output conversion error"},
        {64, "severe (64): Input conversion error"},
        {65, "error (65): Floating invalid"},
        {66, "severe (66): Output statement overflows record"},
        {67, "severe (67): Input statement requires too much data"},
        {68, "severe (68): Variable format expression value error"},
        {70, "severe (70): Integer overflow"},
        {71, "severe (71): Integer divide by zero"},
        {72, "error (72): Floating overflow"},
        {73, "error (73): Floating divide by zero"},
        {74, "error (74): Floating underflow"},
        {75, "error (75): Floating point exception"},
        {77, "severe (77): Subscript out of range"},
        {78, "error (78): Process killed"},
        {79, "error (79): Process quit"},
        {95, "info (95): Floating-point conversion failed"},
        {108, "Severe (108): Cannot stat file"},
        {120, "severe (120): Operation requires seek ability"},
        {138, "severe (138): Array index out of bounds"},
        {139, "severe: (139): Array index out of bounds for index nn"},
        {140, "error (140): Floating inexact"},
        {144, "severe (144): Reserved operand"},
        {145, "severe (145): Assertion error"},
        {146, "severe (146): Null pointer error"},
        {147, "severe (147): Stack overflow"},
        {148, "severe (148): String length error"},
        {149, "severe (149): Substring error"},
        {150, "severe (150): Range error"},
        {151, "severe (151): Dynamic array is already allocated"},
        {152, "severe (152): Unresolved contention for a global resource of the run-time library"},
        {153, "severe (153): Dynamic array or pointer is not allocated"},
        {154, "severe(154): Array index out of bounds"},
        {155, "severe(155): Array index out of bounds for index nn"},
        {156, "severe(156): GENTRAP code = hex dec"},
        {157, "severe(157): Program Exception - access violation"},
        {158, "severe(158): Program Exception - datatype misalignment"},
        {159, "severe(159): Program Exception - breakpoint"},
        {160, "severe(160): Program Exception - single step"},
        {161, "severe(161): Program Exception - array bounds exceeded"},
        {162, "severe(162): Program Exception - denormal floating-point operand"},
        {163, "severe(163): Program Exception - floating stack check"},
        {164, "severe(164): Program Exception - integer divide by zero"},
        {165, "severe(165): Program Exception - integer overflow"},
        {166, "severe(166): Program Exception - privileged instruction"},
        {167, "severe(167): Program Exception - in page error"},
        {168, "severe(168): Program Exception - illegal instruction"},
        {169, "severe(169): Program Exception - noncontinuable exception"},
        {170, "severe(170): Program Exception - stack overflow"},
        {171, "severe(171): Program Exception - invalid disposition"},
        {172, "severe(172): Program Exception - exception code = hex dec"},
        {173, "severe(173): A pointer passed to DEALLOCATE points to an array that cannot be deallocated"},
        {175, "severe(175): DATE argument to DATE_AND_TIME is too short (LEN=n), required LEN=8"},
        {176, "severe(176): TIME argument to DATE_AND_TIME is too short (LEN=n), required LEN=10"},
        {177, "severe(177): ZONE argument to DATE_AND_TIME is too short (LEN=n), required LEN=5"},
        {178, "severe(178): Divide by zero"},
        {179, "severe(179): Cannot allocate array - overflow on array size calculation"},
        {201, "severe (201): Processor fdiv flaw detected, please update the processor"},
        {256, "severe (256): Unformatted I/O to unit open for formatted transfers"},
        {257, "severe (257): Formatted I/O to unit open for unformatted transfers"},
        {259, "severe (259): Sequential-access I/O to unit open for direct access"},
        {264, "severe (264): operation requires file to be on disk or tape"},
        {265, "severe (265): operation requires sequential file organization and access"},
        {266, "error (266): Abort routine of the run-time library called"},
        {268, "severe (268): End of record during read"},
        {296, "info(296): nn floating inexact traps"},
        {297, "info (297): nn floating invalid traps"},
        {298, "info (298): nn floating overflow traps"},
        {299, "info (299): nn floating divide-by-zero traps"},
        {300, "info (300): nn floating underflow traps"},
        {540, "severe (540): Array or substring subscript expression out of range"},
        {541, "severe (541): CHARACTER substring expression out of range"},
        {542, "severe (542): Label not found in assigned GOTO list"},
        {543, "severe (543): INTEGER arithmetic overflow"},
        {544, "severe (544): INTEGER overflow on input"},
        {545, "severe (545): Invalid INTEGER"},
        {546, "severe (546): REAL indefinite (uninitialized or previous error)"},
        {547, "severe (547): Invalid REAL"},
        {548, "severe (548): REAL math overflow"},
        {550, "severe (550): INTEGER assignment overflow"},
        {551, "severe (551): Formatted I/O not consistent with OPEN options"},
        {552, "severe (552): List-directed I/O not consistent with OPEN options"},
        {553, "severe (553): Terminal I/O not consistent with OPEN options"},
        {554, "severe (554): Direct I/O not consistent with OPEN options"},
        {555, "severe (555): Unformatted I/O not consistent with OPEN options"},
        {556, "severe (556): A edit descriptor expected for CHARACTER"},
        {557, "severe (557): E, F, D, or G edit descriptor expected for REAL"},
        {558, "severe (558): I edit descriptor expected for INTEGER"},
        {559, "severe (559): L edit descriptor expected for LOGICAL"},
        {560, "severe (560): File already open: parameter mismatch"},
        {561, "severe (561): Namelist I/O not consistent with OPEN options"},
        {562, "severe (562): IOFOCUS option illegal with non-window unit"},
        {563, "severe (563): IOFOCUS option illegal without the windowing library"},
        {564, "severe (564): TITLE illegal with non-window unit"},
        {565, "severe (565): TITLE illegal without the windowing library"},
        {566, "severe (566): KEEP illegal for scratch file"},
        {567, "severe (567): SCRATCH illegal for named file"},
        {568, "severe (568): Multiple radix specifiers"},
        {569, "severe (569): Illegal radix specifier"},
        {570, "severe (570): Illegal STATUS value"},
        {571, "severe (571): Illegal MODE value"},
        {572, "severe (572): Illegal ACCESS value"},
        {573, "severe (573): Illegal BLANK value"},
        {574, "severe (574): Illegal FORM value"},
        {575, "severe (575): Illegal SHARE value"},
        {577, "severe (577): Illegal record number"},
        {578, "severe (578): No unit number associated with *"},
        {580, "severe (580): Illegal unit number"},
        {581, "severe (581): Illegal RECL value"},
        {582, "severe (582): Array already allocated"},
        {583, "severe (583): Array size zero or negative"},
        {584, "severe (584): Non-HUGE array exceeds 64K"},
        {585, "severe (585): Array not allocated"},
        {586, "severe (586): BACKSPACE illegal on terminal device"},
        {587, "severe (587): EOF illegal on terminal device"},
        {588, "severe (588): ENDFILE illegal on terminal device"},
        {589, "severe (589): REWIND illegal on terminal device"},
        {590, "severe (590): DELETE illegal for read-only file"},
        {591, "severe (591): External I/O illegal beyond end of file"},
        {592, "severe (592): Truncation error: file closed"},
        {593, "severe (593): Terminal buffer overflow"},
        {594, "severe (594): Comma delimiter disabled after left repositioning"},
        {599, "severe (599): File already connected to a different unit"},
        {600, "severe (600): Access not allowed"},
        {601, "severe (601): File already exists"},
        {602, "severe (602): File not found"},
        {603, "severe (603): Too many open files"},
        {604, "severe (604): Too many units connected"},
        {605, "severe (605): Illegal structure for unformatted file"},
        {606, "severe (606): Unknown unit number"},
        {607, "severe (607): File read-only or locked against writing"},
        {608, "severe (608): No space left on device"},
        {609, "severe (609): Too many threads"},
        {610, "severe (610): Invalid argument"},
        {611, "severe (611): BACKSPACE illegal for SEQUENTIAL write-only files"},
        {612, "severe (612): File not open for reading or file locked"},
        {613, "severe (613): End of file encountered"},
        {614, "severe (614): Positive integer expected in repeat field"},
        {615, "severe (615): Multiple repeat field"},
        {616, "severe (616): Invalid number in input"},
        {617, "severe (617): Invalid string in input"},
        {618, "severe (618): Comma missing in COMPLEX input"},
        {619, "severe (619): T or F expected in LOGICAL read"},
        {620, "severe (620): Too many bytes read from unformatted record"},
        {621, "severe (621): H or apostrophe edit descriptor illegal on input"},
        {622, "severe (622): Illegal character in hexadecimal input"},
        {623, "severe (623): Variable name not found"},
        {624, "severe (624): Invalid NAMELIST input format"},
        {625, "severe (625): Wrong number of array dimensions"},
        {626, "severe (626): Array subscript exceeds allocated area"},
        {627, "severe (627): Invalid subrange in NAMELIST input"},
        {628, "severe (628): Substring range specified on non-CHARACTER item"},
        {629, "severe (629): Internal file overflow"},
        {630, "severe (630): Direct record overflow"},
        {631, "severe (631):Numeric field bigger than record size"},
        {632, "severe (632): Heap space limit exceeded"},
        {633, "severe (633): Scratch file name limit exceeded"},
        {634, "severe (634): D field exceeds W field in ES edit descriptor"},
        {635, "severe (635): D field exceeds W field in EN edit descriptor"},
        {636, "severe (636): Exponent of 0 not allowed in format"},
        {637, "severe (637): Integer expected in format"},
        {638, "severe (638): Initial left parenthesis expected in format"},
        {639, "severe (639): Positive integer expected in format"},
        {640, "severe (640): Repeat count on nonrepeatable descriptor"},
        {641, "severe (641): Integer expected preceding H, X, or P edit descriptor"},
        {642, "severe (642): N or Z expected after B in format"},
        {643, "severe (643): Format nesting limit exceeded"},
        {644, "severe (644): '.' expected in format"},
        {645, "severe (645): Unexpected end of format"},
        {646, "severe (646): Unexpected character in format"},
        {647, "severe (647): M field exceeds W field in I edit descriptor"},
        {648, "severe (648): Integer out of range in format"},
        {649, "severe (649): format not set by ASSIGN"},
        {650, "severe (650): Separator expected in format"},
        {651, "severe (651): %c or $: nonstandard edit descriptor in format"},
        {652, "severe (652): Z: nonstandard edit descriptor in format"},
        {653, "severe (653): DOS graphics not supported under Windows NT"},
        {654, "severe (654): Graphics error"},
        {655, "severe (655): Using the windowing library is illegal in console application"},
        {656, "severe (656): Illegal 'ADVANCE' value"},
        {657, "severe (657): DIM argument to SIZE out of range"},
        {658, "severe (658): Undefined POINTER used as argument to ASSOCIATED function"},
        {659, "severe (659): Reference to uninitialized POINTER"},
        {660, "severe (660): Reference to POINTER which is not associated"},
        {661, "severe (661): Reference to uninitialized POINTER 'pointer'"},
        {662, "severe (662): reference to POINTER 'pointer' which is not associated"},
        {663, "severe (663): Out of range: substring starting position 'pos' is less than 1"},
        {664,
         "severe (664): Out of range: substring ending position 'pos' is greater than string length 'len'"},
        {665, "severe (665): Subscript 'n' of 'str' (value 'val') is out of range ('first:last')"},
        {666, "severe (666): Subscript 'n' of 'str' (value 'val') is out of range ('first:*')"},
        {667, "severe (667): VECTOR argument to PACK has incompatible character length"},
        {668, "severe (668): VECTOR argument to PACK is too small"},
        {669, "severe (669): SOURCE and PAD arguments to RESHAPE have different character lengths"},
        {670, "severe (670): Element 'n' of SHAPE argument to RESHAPE is negative"},
        {671, "severe (671): SOURCE too small for specified SHAPE in RESHAPE, and no PAD"},
        {672, "severe (672): Out of memory"},
        {673,
         "severe (673): SHAPE and ORDER arguments to RESHAPE have different sizes ('size1' and 'size2')"},
        {674, "severe (674): Element 'n' of ORDER argument to RESHAPE is out of range ('range')"},
        {675, "severe (675): Value 'val' occurs twice in ORDER argument to RESHAPE"},
        {676, "severe (676): Impossible nextelt overflow in RESHAPE"},
        {677, "severe (677): Invalid value 'dim' for argument DIM for SPREAD of rank 'rank' source"},
        {678, "severe (678): Complex zero raised to power zero"},
        {679, "severe (679): Complex zero raised to negative power"},
        {680, "severe (680): Impossible error in NAMELIST input"},
        {681, "severe (681):DIM argument to CSHIFT ('dim') is out of range"},
        {682, "severe (682): DIM argument ('dim') to CSHIFT is out of range (1:'n')"},
        {683, "severe (683): Shape mismatch (dimension 'dim') between ARRAY and SHIFT in CSHIFT"},
        {684, "severe (684): Internal error - bad arguments to CSHIFT_CA"},
        {685, "severe (685): Internal error - bad arguments to CSHIFT_CAA"},
        {686, "severe (686): DATE argument to DATE_AND_TIME is too short (LEN='len')"},
        {687, "severe (687): TIME argument to DATE_AND_TIME is too short (LEN='len')"},
        {688, "severe (688): ZONE argument to DATE_AND_TIME is too short (LEN='len')"},
        {689, "severe (689): VALUES argument to DATE_AND_TIME is too small ('size' elements)"},
        {690, "severe (690): Out of range: DIM argument to COUNT has value 'dim'"},
        {691, "severe (691): Out of range: DIM argument to COUNT has value 'dim' with MASK of rank 'rank'"},
        {692, "severe (692): Out of range: DIM argument to PRODUCT has value 'dim'"},
        {693,
         "severe (693): Out of range: DIM argument to PRODUCT has value 'dim' with ARRAY of rank 'rank'"},
        {694, "severe (694): Out of range: DIM argument to SUM has value 'dim' with ARRAY of rank 'rank'"},
        {695, "severe (695): Real zero raised to zero power"},
        {696, "severe (696): Real zero raised to negative power"},
        {697, "severe (697): Out of range: DIM argument to SUM has value 'dim'"},
        {698, "severe (698): DIM argument ('dim') to EOSHIFT is out of range (1:'n')"},
        {699, "severe (699): Shape mismatch (dimension 'dim') between ARRAY and BOUNDARY in EOSHIFT"},
        {700, "severe (700): DIM argument to EOSHIFT is out of range ('dim')"},
        {701, "severe (701): Shape mismatch (dimension 'dim') between ARRAY and SHIFT in EOSHIFT"},
        {702, "severe (702): BOUNDARY argument to EOSHIFT has wrong LEN ('len1 instead of len2')"},
        {703, "severe (703): BOUNDARY has LEN 'len' instead of 'len' to EOSHIFT"},
        {704, "severe (704): Internal error - bad arguments to EOSHIFT"},
        {705, "severe (705): GETARG: value of argument 'num' is out of range"},
        {706, "severe (706): FLUSH: value of LUNIT 'num' is out of range"},
        {707, "severe (707): FLUSH: Unit 'n' is not connected"},
        {708, "severe (708): Invalid string length ('len') to ICHAR"},
        {709, "severe (709): Invalid string length ('len') to IACHAR"},
        {710, "severe (710): Integer zero raised to negative power"},
        {711, "severe (711): INTEGER zero raised to zero power"},
        {712, "severe (712): SIZE argument ('size') to ISHFTC function out of range"},
        {713, "severe (713): SHIFT argument ('shift') to ISHFTC function out of range"},
        {714, "severe (714): Out of range: DIM argument to LBOUND has value 'dim'"},
        {715, "severe (715): Out of range: DIM argument ('dim') to LBOUND greater than ARRAY rank 'rank'"},
        {716, "severe (716): Out of range: DIM argument to MAXVAL has value 'dim'"},
        {717, "severe (717): Out of range: DIM argument to MAXVAL has value 'dim' with ARRAY of rank 'rank'"},
        {718, "severe (718): Cannot allocate temporary array -- out of memory"},
        {719, "severe (719): Attempt to DEALLOCATE part of a larger object"},
        {720, "severe (720): Pointer in DEALLOCATE is ASSOCIATED with a dynamic array"},
        {721, "severe (721): Attempt to DEALLOCATE an object which was not allocated"},
        {722, "severe (722): Cannot ALLOCATE scalar POINTER -- out of memory"},
        {723, "severe (723): DEALLOCATE: object not allocated/associated"},
        {724, "severe (724): Cannot ALLOCATE POINTER array -- out of memory"},
        {725, "severe (725): DEALLOCATE: Array not allocated"},
        {726, "severe (726): DEALLOCATE: Character array not allocated"},
        {727, "severe (727): Cannot ALLOCATE dynamic array -- out of memory"},
        {728, "severe (728): Cannot allocate automatic object -- out of memory"},
        {729, "severe (729): DEALLOCATE failure: dynamic array is not ALLOCATED"},
        {730, "severe (730): Out of range: DIM argument to MINVAL has value 'dim'"},
        {731, "severe (731): Out of range: DIM argument to MINVAL has value 'dim' with ARRAY of rank 'rank'"},
        {732, "severe (732): P argument to MOD is double precision zero"},
        {733, "severe (733): P argument to MOD is integer zero"},
        {734, "severe (734): P argument to MOD is real zero"},
        {735, "severe (735): P argument to MODULO is real zero"},
        {736, "severe (736): P argument to MODULO is zero"},
        {737, "severe (737): Argument S to NEAREST is zero"},
        {738, "severe (738): Heap storage exhausted"},
        {739, "severe (739): PUT argument to RANDOM_SEED is too small"},
        {740, "severe (740): GET argument to RANDOM_SEED is too small"},
        {741, "severe (741): Recursive i/o reference"},
        {742, "severe (742): Argument to SHAPE function is not PRESENT"},
        {743, "severe (743): Out of range: DIM argument to UBOUND had value 'dim'"},
        {744, "severe (744): DIM argument ('dim') to UBOUND greater than ARRAY rank 'rank'"},
        {745, "severe (745): Out of range: UBOUND of assumed-size array with DIM==rank ('rank')"},
        {746, "severe (746): Out of range: DIM argument ('dim') to UBOUND greater than ARRAY rank"},
        {747, "severe (747): Shape mismatch: Dimension 'shape' extents are 'ext1' and 'ext2'"},
        {748, "severe (748): Illegal POSITION value"},
        {749, "severe (749): Illegal ACTION value"},
        {750, "severe (750): DELIM= specifier not allowed for an UNFORMATTED file"},
        {751, "severe (751): Illegal DELIM value"},
        {752, "severe (752): PAD= specifier not allowed for an UNFORMATTED file"},
        {753, "severe (753): Illegal PAD= value"},
        {754, "severe (754): Illegal CARRIAGECONTROL= value"},
        {755, "severe (755): SIZE= specifier only allowed with ADVANCE='NO'"},
        {756, "severe (756): Illegal character in binary input"},
        {757, "severe (757): Illegal character in octal input"},
        {758, "severe (758): End of record encountered"},
        {759, "severe (759): Illegal subscript in namelist input record"},
    };
    // The two sets of codes are compared before the titles. The loop below runs over the list
    // only, so an entry that stands in the table but not in the list would otherwise go unnoticed.
    std::set<int> codes;
    for (const IOSTAT_Explanation& e : IOSTAT_Explanation_Table()) codes.insert(e.Code);
    std::set<int> expected;
    for (const auto& [code, title] : titles) expected.insert(code);
    EXPECT_EQ(codes, expected);
    // Each title is checked on two ways: as the first line of the box, and as the lookup returns
    // it. The first covers the joining of title and explanation, the second the table text alone.
    // Since Shown clears the recorder each time, the loop also proves that each of these codes
    // shows exactly one box.
    for (const auto& [code, title] : titles) {
        EXPECT_EQ(Shown(code), title);
        EXPECT_STREQ(IOSTAT_Lookup(code).Title_Line, title.c_str());
    }
    // Codes 29 and 602 both read "File not found" after the number but are separate entries. The
    // comparison is of the texts and not of the pointers, so they must really differ in what they
    // explain.
    EXPECT_STRNE(IOSTAT_Lookup(29).Explanation, IOSTAT_Lookup(602).Explanation);
}

// Shown gives an empty string only when no box was recorded or the box's text had an empty first
// line, so "" stands for silence here. Silence is not the same as having no entry: a code without
// an entry shows the fallback.
TEST_F(IO_Status, SilentCodesShowNothing) {
    EXPECT_EQ(Shown(76), "");
    // The neighbours on both sides of 76 do show their boxes, which pins the silence to this
    // single code.
    EXPECT_EQ(Shown(75), "error (75): Floating point exception");
    EXPECT_EQ(Shown(77), "severe (77): Subscript out of range");
    // The range holds 28 codes, of which 27 are silent. 120 lies in the middle of it with an entry
    // of its own, so a plain range test from 110 to 137 would swallow its message. Seeking on
    // something that cannot seek, ESPIPE, is mapped to 120, so real failures do arrive here.
    for (int code = 110; code <= 137; ++code) {
        if (code == 120)
            EXPECT_EQ(Shown(code), "severe (120): Operation requires seek ability");
        else
            EXPECT_EQ(Shown(code), "") << code;
    }
}

TEST_F(IO_Status, CodesWithoutAnEntryShowTheFallback) {
    const std::string fallback = IOSTAT_Fallback.Title_Line;
    // The fallback has the severity word but no number in brackets, so its title cannot be
    // mistaken for that of an entry.
    EXPECT_EQ(fallback.rfind("severe : ", 0), 0u);
    // The codes lie in the gaps and at the rims of the table: 2 to 7 between the entries 1 and 8,
    // 12 to 16 between 11 and 17, 301 just past 300, and 760 just past the last entry. 0 is among
    // them, so showing the status 0 does bring up an error box; it is not taken as success. The
    // smallest and the largest int must come through the lookup as well.
    for (int code : {2, 3, 4, 5, 6, 7, 12, 13, 14, 15, 16, 49, 301, 760, 999, 0, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(Shown(code), fallback) << code;
    }
    // An ordinary code after the run of unknown ones still finds its own entry.
    EXPECT_EQ(Shown(600), "severe (600): Access not allowed");
}

TEST_F(IO_Status, BoxIsATaskModalErrorUnderTheProgramCaption) {
    // The shared record is filled with a text, a style and a window unlike those of the error box.
    // If the box were built inside that record, the checks at the end would find them changed; if
    // it took its style from there, it would show 8227 and not 8208.
    MsgBox_Set_Text(MsgBox.Text, "a caller's message");
    MsgBox.Style = 8227;
    MsgBox.hWnd = 42;
    // This entry has the longest explanation in the table, so a text cut short anywhere on the way
    // to the box would show up below.
    const int code = 594;
    Show_IOSTAT_Error(code);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    // A reference into the recorder's list, good only until the next box is recorded, which may
    // move the elements. The checks after the next call therefore go through rec.Boxes.back().
    const Recorded_Message_Box& box = rec.Boxes[0];
    // 8208 is 0x2010: MB_TASKMODAL is 0x2000, or 8192, and MB_ICONERROR is 0x10, or 16. The plain
    // number is checked beside the names so that a changed constant would be noticed.
    EXPECT_EQ(box.Style, 8208u);
    EXPECT_EQ(box.Style, MB_TASKMODAL | MB_ICONERROR);
    EXPECT_EQ(box.Caption, "QUELM_2014_SP0");
    // Shown whole: title, empty line, explanation.
    EXPECT_EQ(box.Text, std::string(IOSTAT_Lookup(594).Title_Line) + "\r\r" + IOSTAT_Lookup(594).Explanation);
    // The title has 63 characters, the two carriage returns make 2 and the explanation has 909: 63
    // + 2 + 909 = 974.
    EXPECT_EQ(box.Text.size(), 974u);
    // The shared request is left as the caller wrote it.
    EXPECT_EQ(MsgBox_Text_Of(MsgBox.Text), "a caller's message");
    EXPECT_EQ(MsgBox.Style, 8227);
    EXPECT_EQ(MsgBox.hWnd, 42);

    // The caption is whatever the record holds at the time of the call; info entries still show an error.
    MsgBox_Set_Text(MsgBox.Caption, "ZOVIvovodu_SP3");
    // Code 11 has the severity "info", yet the style stays 8208: the severity word appears in the
    // text only and does not choose the icon.
    Show_IOSTAT_Error(11);
    EXPECT_EQ(rec.Boxes.back().Caption, "ZOVIvovodu_SP3");
    EXPECT_EQ(rec.Boxes.back().Style, 8208u);

    // An entry that is only a name keeps the same layout: title, empty line, then the name with
    // its full stop.
    Show_IOSTAT_Error(759);
    EXPECT_EQ(rec.Boxes.back().Text,
              "severe (759): Illegal subscript in namelist input record\r\rIOS_ILLEGAL_NAMELIST_SUBSCRIPT.");
}

// Most errno values here choose the code by themselves. Where the error says too little, the
// operation decides: EIO gives 30 for Open, 39 for Read, 38 for Write and 28 for Close. Several
// errors may share a code, as EACCES and EPERM share 9, and EMFILE and ENFILE share 603.
TEST(IO_Status_Mapping, ErrnoValuesOfTheFileLayer) {
    // Some rows guard a choice that is easy to upset. A full disk, ENOSPC, gives 608 on Close as
    // on Write, since the error may come up only when the file is closed; it must not turn into
    // the general close error 28. EISDIR on Open gives the general 30. Error number 0 on Read
    // gives 39, so a read that failed without setting errno is still reported as a failure and not
    // as status 0.
    struct Case {
        int error_number;
        IO_Operation operation;
        int code;
    } cases[] = {
        {ENOENT, IO_Operation::Open, 29},
        {EACCES, IO_Operation::Open, 9},
        {EPERM, IO_Operation::Write, 9},
        {EEXIST, IO_Operation::Open, 10},
        {ENAMETOOLONG, IO_Operation::Open, 43},
        {ENOTDIR, IO_Operation::Open, 43},
        {ENODEV, IO_Operation::Open, 42},
        {ENOMEM, IO_Operation::Read, 41},
        {EMFILE, IO_Operation::Open, 603},
        {ENFILE, IO_Operation::Open, 603},
        {EROFS, IO_Operation::Open, 607},
        {ENOSPC, IO_Operation::Write, 608},
        {ENOSPC, IO_Operation::Close, 608},
        {EDQUOT, IO_Operation::Close, 608},
        {ESPIPE, IO_Operation::Read, 120},
        {EISDIR, IO_Operation::Open, 30},
        {EIO, IO_Operation::Open, 30},
        {EIO, IO_Operation::Read, 39},
        {EIO, IO_Operation::Write, 38},
        {EIO, IO_Operation::Close, 28},
        {0, IO_Operation::Read, 39},
        {EINTR, IO_Operation::Write, 38},
    };
    for (const auto& c : cases) {
        // Names the error in a failure report. Rows with the same errno, such as the four of EIO,
        // have the same trace and are told apart by the expected code.
        SCOPED_TRACE(std::strerror(c.error_number));
        int code = IOSTAT_From_Errno(c.error_number, c.operation);
        EXPECT_EQ(code, c.code);
        // A mapped code that were silent would let a failed file operation pass without a word to
        // the user.
        EXPECT_FALSE(IOSTAT_Is_Silent(code));
        // The table's codes are all above 0, so 0 cannot come from one of its entries.
        EXPECT_NE(IOSTAT_Lookup(code).Code, 0); // every mapped code has its own entry
    }
}

// A stream keeps no errno, so the code has to come from its state bits and the operation. The bits
// overlap: fail() is also true when badbit is set, and reading a last value can set eofbit without
// any failure. The cases below take these states one by one.
TEST(IO_Status_Mapping, StreamStates) {
    std::istringstream good("12 13");
    int value = 0;
    // Reads 12 and stops at the space, so no bit is set and the result is 0.
    good >> value;
    EXPECT_EQ(IOSTAT_From_Stream(good, IO_Operation::Read), 0);
    // Reading 13 runs into the end of the text and sets eofbit alone. Taking that bit for an error
    // would reject a good last value, so the result must still be 0.
    good >> value; // the last value, ending at the end of the text, is no failure
    EXPECT_TRUE(good.eof());
    EXPECT_EQ(IOSTAT_From_Stream(good, IO_Operation::Read), 0);
    // Nothing is left now, so failbit joins eofbit, and the two together give 24, end of file
    // during read.
    good >> value;
    EXPECT_EQ(IOSTAT_From_Stream(good, IO_Operation::Read), 24);

    std::istringstream letters("12 abc");
    // The 12 is read, then the letters stop the conversion: failbit without eofbit, which gives
    // 64, input conversion error.
    letters >> value >> value;
    EXPECT_EQ(IOSTAT_From_Stream(letters, IO_Operation::Read), 64);

    std::istringstream lost("1");
    // badbit means that the stream itself is broken. It has to be told apart from a failed
    // conversion: the result is 39 for a read and, further down, 38 for a write, and not 64.
    lost.setstate(std::ios::badbit);
    EXPECT_EQ(IOSTAT_From_Stream(lost, IO_Operation::Read), 39);
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(IOSTAT_From_Stream(out, IO_Operation::Write), 38);

    // A failed open in the constructor sets failbit only, which does not say why. So Open gives
    // the general 30, while errno for the same missing file would give 29. Asked about Close, the
    // same state gives 28.
    std::ifstream missing("/nonexistent-folder-of-the-tests/file.txt");
    EXPECT_EQ(IOSTAT_From_Stream(missing, IO_Operation::Open), 30);
    EXPECT_EQ(IOSTAT_From_Stream(missing, IO_Operation::Close), 28);
}

// Runs the whole way with errors that the system itself produces: the failed call sets errno, the
// mapping turns it into a code, and the box explains it. It relies on a system that reports these
// errors and has the device file used at the end.
TEST_F(IO_Status, FailuresOfRealFilesAreExplained) {
    // Successful calls need not reset errno, so it is cleared first; what is read afterwards then
    // comes from this open.
    errno = 0;
    int fd = ::open("/nonexistent-folder-of-the-tests/file.txt", O_RDONLY);
    ASSERT_EQ(fd, -1);
    // errno is read straight after the check of fd, before other library calls could change it.
    // The missing folder gives ENOENT, which Open maps to 29.
    int code = IOSTAT_From_Errno(errno, IO_Operation::Open);
    Show_IOSTAT_Error(code);
    ASSERT_EQ(rec.Boxes.size(), 1u);
    // Only the start of the text is compared, up to and including the empty line, so the wording
    // of the explanation may change without breaking this test.
    EXPECT_EQ(rec.Boxes[0].Text.rfind("severe (29): File not found\r\r", 0), 0u);

    // A name longer than the system takes is a bad file name.
    rec.Clear();
    errno = 0;
    // A single name of 300 characters is over the usual limit of 255 for one part of a path, while
    // the whole path of 305 stays well below the limit for paths. The error is ENAMETOOLONG, and
    // its code is 43.
    fd = ::open(("/tmp/" + std::string(300, 'n')).c_str(), O_RDONLY);
    ASSERT_EQ(fd, -1);
    Show_IOSTAT_Error(IOSTAT_From_Errno(errno, IO_Operation::Open));
    ASSERT_EQ(rec.Boxes.size(), 1u);
    EXPECT_EQ(rec.Boxes[0].Text.rfind("severe (43): File name specification error\r\r", 0), 0u);

    // On Linux this device opens normally but fails each write with ENOSPC, which gives a full
    // disk without filling one.
    fd = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(fd, 0) << "no /dev/full";
    errno = 0;
    ssize_t written = ::write(fd, "x", 1);
    // Copied before the file is closed, because close may set errno itself.
    int error_number = errno;
    ::close(fd);
    // Checked only after the close, so that a failing ASSERT does not leave the descriptor open.
    ASSERT_EQ(written, -1);
    EXPECT_EQ(IOSTAT_From_Errno(error_number, IO_Operation::Write), 608);
}

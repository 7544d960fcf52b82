/*
 * Drives the reading and writing of bulk data decks through Open_BDF_File and checks the global
 * record BDF, the message boxes and the log that result. A typical test writes a deck text to a
 * temporary file, opens it with "R", and compares the lists in BDF, or the exact box text where
 * the deck is refused. Writer tests fill or change BDF, open with "W", compare the text line by
 * line and read it back. A few tests call the steps beneath Open_BDF_File directly, on records of
 * their own. Since BDF is shared by the whole process, the fixture clears it around each test, and
 * loops over several decks clear it or rely on what the previous read left there.
 */
#include "files/bdf_file.h"

#include "../bdf_card_text.h"

#include "files/bdf_deck.h"
#include "files/workspace_import.h"

#include "mesh/bdf_record.h"
#include "mesh/bdf_topology.h"
#include "mesh/model_to_bdf.h"
#include "platform/log.h"
#include "platform/recorder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The process number in the name keeps test processes that run at the same time from overwriting
// one another's files.
std::string Temp_Path(const std::string& name) {
    return testing::TempDir() + "bdf_" + std::to_string(getpid()) + "_" + name;
}

std::string Fixture(const std::string& name) { return std::string(QUELM_TESTDATA) + "/bdf/" + name; }

// Binary mode keeps the line ends as the test gives them, which matters because the decks mix "\n"
// and "\r\n". The stream closes on return, so the file is complete before the test opens it.
void Put_File(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// A file that cannot be opened gives an empty string rather than an error, so a missing output
// shows up as a failed comparison. Binary mode keeps the "\r\n" that Lines_Of looks for.
std::string Get_File(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Splits at "\r\n" alone, so a bare "\n" would stay inside a line and upset the line counts the
// writer tests expect. An end of line after the last line adds no empty entry: "a\r\nb\r\n" gives
// two lines.
std::vector<std::string> Lines_Of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t e = text.find("\r\n", p);
        if (e == std::string::npos) e = text.size();
        lines.push_back(text.substr(p, e - p));
        // Without a further "\r\n", e is the text size, so p passes the end and the loop stops
        // after the last piece.
        p = e + 2;
    }
    return lines;
}

// Gives each test a cleared BDF, a captured log, recorded hooks and a list of paths to delete. The
// members are fresh for every test, but BDF is not, hence the clearing on both sides.
class Bdf_File_Test : public ::testing::Test {
protected:
    void SetUp() override {
        BDF_Clear(BDF);
        Log_Capture(&log_);
    }
    void TearDown() override {
        // The capture holds a pointer to log_, so it must be taken off before the fixture, and
        // log_ with it, is destroyed.
        Log_Capture(nullptr);
        BDF_Clear(BDF);
        // The result is ignored on purpose: a path may name a file that was not created, one
        // listed twice, or a folder already removed. A folder with files in it is not deleted by
        // this call, so tests that make folders call remove_all themselves.
        for (const std::string& p : temp_) std::remove(p.c_str());
    }
    // The path is listed before the file exists, so TearDown deletes it even when a failed ASSERT
    // leaves the test early. It is returned as a copy because a later call may move the strings
    // held in temp_.
    std::string Temp(const std::string& name) {
        temp_.push_back(Temp_Path(name));
        return temp_.back();
    }
    // Records the boxes, progress calls and wait cursor calls made during a test. Loops call
    // Clear() before each read so that the counts and front() and back() refer to that read alone.
    Scoped_Hook_Recorder hooks_;
    std::vector<std::string> log_;
    std::vector<std::string> temp_;
};

// The cards that every fixture holds, whatever its field format.
void Expect_Fixture_Cards(const BDF_Record& b) {
    // A failed ASSERT leaves this helper but not the test that called it. Here it keeps the loop
    // below from indexing lists shorter than nine.
    ASSERT_EQ(b.GRID.nGRID, 9);
    // The jump from 8 to 12 makes the last grid's identifier differ from its position 9, so code
    // that confuses the two is caught.
    const int ids[9] = {1, 2, 3, 4, 5, 6, 7, 8, 12};
    const double xyz[9][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},     {0, 0, 1},
                              {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {-2.5, 150, 3}};
    // The record's lists count from 1, the expected arrays from 0, hence the i - 1 throughout.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(b.GRID.ID(i), ids[i - 1]) << i;
        EXPECT_EQ(b.GRID.CP(i), 0) << i;
        EXPECT_DOUBLE_EQ(b.GRID.X1(i), xyz[i - 1][0]) << i;
        EXPECT_DOUBLE_EQ(b.GRID.X2(i), xyz[i - 1][1]) << i;
        EXPECT_DOUBLE_EQ(b.GRID.X3(i), xyz[i - 1][2]) << i;
    }
    ASSERT_EQ(b.CTRIA3.nCTRIA3, 1);
    EXPECT_EQ(b.CTRIA3.EID(1), 10);
    EXPECT_EQ(b.CTRIA3.PID(1), 1);
    EXPECT_EQ((std::vector<int>{b.CTRIA3.G1(1), b.CTRIA3.G2(1), b.CTRIA3.G3(1)}),
              (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(b.CTRIA3.THETA(1), 0.5);
    EXPECT_DOUBLE_EQ(b.CTRIA3.T1(1), 0.1);
    EXPECT_DOUBLE_EQ(b.CTRIA3.T3(1), 0.3);
    ASSERT_EQ(b.CQUAD4.nCQUAD4, 1);
    EXPECT_EQ(b.CQUAD4.EID(1), 11);
    EXPECT_EQ((std::vector<int>{b.CQUAD4.G1(1), b.CQUAD4.G2(1), b.CQUAD4.G3(1), b.CQUAD4.G4(1)}),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_DOUBLE_EQ(b.CQUAD4.ZOFFS(1), 0.25);
    EXPECT_DOUBLE_EQ(b.CQUAD4.T1(1), 0.1);
    EXPECT_DOUBLE_EQ(b.CQUAD4.T4(1), 0.4);
    ASSERT_EQ(b.CTETRA.nCTETRA, 1);
    const BDF_CTETRA_Group& t = b.CTETRA;
    EXPECT_EQ(t.EID(1), 20);
    EXPECT_EQ(t.PID(1), 2);
    // Node 12 stands both as a corner-side node G5 and as G10, so a reader that stops after the
    // first line of the card is caught by the later fields.
    EXPECT_EQ((std::vector<int>{t.G1(1), t.G2(1), t.G3(1), t.G4(1), t.G5(1), t.G6(1), t.G7(1), t.G8(1),
                                t.G9(1), t.G10(1)}),
              (std::vector<int>{1, 2, 4, 5, 12, 6, 7, 8, 3, 12}));
    ASSERT_EQ(b.CHEXA.nCHEXA, 1);
    const BDF_CHEXA_Group& h = b.CHEXA;
    EXPECT_EQ(h.EID(1), 30);
    EXPECT_EQ(h.PID(1), 3);
    // G9 is the first node after the eight corners; 0 stands for a node that is not given.
    EXPECT_EQ(
        (std::vector<int>{h.G1(1), h.G2(1), h.G3(1), h.G4(1), h.G5(1), h.G6(1), h.G7(1), h.G8(1), h.G9(1)}),
        (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
}

// The same nine grids and four elements are expected from three field formats, so the checks are
// shared and the mode is the one value that differs: 1 for small, 2 for large and 0 for free
// field.
TEST_F(Bdf_File_Test, ReadsSmallLargeAndFreeFieldCardsWithContinuations) {
    struct Case {
        const char* File;
        int Mode;
    };
    for (Case c : {Case{"small_field.bdf", 1}, Case{"large_field.bdf", 2}, Case{"free_field.bdf", 0}}) {
        SCOPED_TRACE(c.File);
        // Without this, cards left by the previous format could satisfy the checks for a read that
        // stored nothing.
        BDF_Clear(BDF);
        hooks_.Clear();
        ASSERT_TRUE(Open_BDF_File(Fixture(c.File), "R"));
        EXPECT_TRUE(hooks_.Boxes.empty());
        EXPECT_EQ(BDF.Mode, c.Mode);
        Expect_Fixture_Cards(BDF);
        // The identifier map is ready for the topology step.
        EXPECT_EQ(BDF_GRID_Position(BDF, 12), 9);
        // Guards front() and back() below, which are undefined on an empty list.
        ASSERT_FALSE(hooks_.Progress_Calls.empty());
        EXPECT_EQ(hooks_.Progress_Calls.front().Caption, "BDF File Reading...");
        EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);
    }
    // log_ is not cleared between the three reads, so this holds once one of them has logged its
    // count of nine grids.
    EXPECT_NE(std::find(log_.begin(), log_.end(), "BDF.GRID.nGRID    -BDF_Mem 9"), log_.end());
}

// Checks the two passes that come before the cards are stored: finding the format, then counting
// the cards to size the lists.
TEST_F(Bdf_File_Test, ModeComesFromTheFirstGridCardAndCountsFromTheCards) {
    struct Case {
        const char* What;
        std::string Text;
        int Mode;
        int Row; // of the first grid card; minus (lines + 1) without one
    };
    // In the first case the GRID on row 2 decides for mode 0, and the GRID* after it changes
    // nothing. In the ENDDATA case one line is left before the end, so the row is -(1 + 1) = -2
    // and the mode falls back to 0. The empty text gives -(0 + 1) = -1.
    const std::vector<Case> cases = {
        {"free field", "$ x\nGRID,1,,0.,0.,0.\nGRID*   2\n", 0, 2},
        {"small field", "GRID           1       0      0.\n", 1, 1},
        {"tab after the name", "GRID\t1\t0\t0.\n", 1, 1},
        {"large field after an element", "CTRIA3  1 1 1 2 3\r\nGRID*                  1\r\n", 2, 2},
        {"lower case is a card", "$ x\ngrid    2\ngrid,1\n", 1, 2},
        {"after ENDDATA is no card", "CTRIA3  1 1 1 2 3\nENDDATA\nGRID    1\n", 0, -2},
        {"empty file", "", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        BDF_Deck deck;
        std::string detail;
        // The folder argument can be empty because none of these texts has an INCLUDE. A negative
        // result would mean that building the deck failed, and deck.Lines would be no basis for
        // the check below.
        ASSERT_GE(BDF_Build_Deck(c.Text, "", deck, detail), 0);
        std::int32_t row = 0;
        EXPECT_EQ(BDF_Detect_Mode(deck.Lines, row), c.Mode);
        EXPECT_EQ(row, c.Row);
    }

    // Counts are the numbers of cards, whatever identifiers they carry: no list is sized by the
    // largest identifier.
    const std::string text = "GRID,2000000000,0,0.,0.,0.\n"
                             "GRID          17       0      1.      0.      0.\n"
                             "GRID          18       0      1.      1.      0.\n"
                             "CTRIA3,1999999999,1,17,18,2000000000\n"
                             "$ CTRIA3 in a comment\n"
                             "ENDDATA\n";
    const BDF_Lines lines = BDF_Split_Lines(text);
    BDF_Record b;
    std::int32_t row = 0;
    // BDF_Mem counts the cards and sizes the lists; BDF_Read_Cards then fills them. Both take the
    // row counter by reference, and a negative value in it stops the later step.
    BDF_Mem(lines, b, row);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(b.GRID.nGRID, 3);
    EXPECT_EQ(b.GRID.ID.Count(), 3);
    // The CTRIA3 inside the comment line is not counted, otherwise this would be 2.
    EXPECT_EQ(b.CTRIA3.nCTRIA3, 1);
    EXPECT_EQ(b.CQUAD4.nCQUAD4 + b.CTETRA.nCTETRA + b.CHEXA.nCHEXA, 0);
    BDF_Read_Cards(lines, b, row);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(b.GRID.nGRID, 3);
    // The lookup returns the place in the list, not the identifier: 2000000000 stands on the first
    // card and 17 on the second.
    EXPECT_EQ(BDF_GRID_Position(b, 2000000000), 1);
    EXPECT_EQ(BDF_GRID_Position(b, 17), 2);

    // A step handed a failed row counter does nothing.
    row = -4;
    BDF_Record untouched;
    BDF_Mem(lines, untouched, row);
    BDF_Read_Cards(lines, untouched, row);
    EXPECT_EQ(row, -4);
    EXPECT_EQ(untouched.GRID.nGRID, 0);
}

// Puts each notation into the X1 field of its own small field card and compares the stored number.
TEST_F(Bdf_File_Test, RealFieldsInEveryNotation) {
    struct Case {
        const char* Field;
        double Value;
    };
    // An exponent may follow its sign without a letter, so "1.5-3" is 1.5 times 10 to the power
    // -3, or 0.0015. D works like E. "1.-400" is too small for a double and becomes 0 instead of
    // an error, and a blank field reads as 0.
    const Case cases[] = {{"1.5-3", 0.0015}, {"-.5E+2", -50.0}, {"3.D0", 3.0},        {"+7", 7.0},
                          {"2.5e1", 25.0},   {"1.-400", 0.0},   {"-4.25D-1", -0.425}, {"", 0.0}};
    std::string text;
    int id = 0;
    for (const Case& c : cases) {
        char line[80];
        // %8s pads to the eight columns of a small field. "-4.25D-1" fills them exactly; a longer
        // notation would push the fields after it out of their columns. The identifiers run 1, 2,
        // 3 and so on, so card i belongs to cases[i - 1].
        std::snprintf(line, sizeof line, "GRID    %8d       0%8s      0.      0.\n", ++id, c.Field);
        text += line;
    }
    const std::string path = Temp("reals.bdf");
    Put_File(path, text);
    ASSERT_TRUE(Open_BDF_File(path, "R"));
    ASSERT_EQ(BDF.GRID.nGRID, id);
    for (int i = 1; i <= id; ++i) EXPECT_DOUBLE_EQ(BDF.GRID.X1(i), cases[i - 1].Value) << cases[i - 1].Field;
}

// Shows that storage follows the number of cards, not the size of the identifiers, and that
// corners are resolved to grids even though the element stands before them in the deck.
TEST_F(Bdf_File_Test, SparseIdentifiersNearTheLimitMakeADenseMesh) {
    // Four grids numbered up to the largest 32-bit identifier and one tetrahedron on them, cards in
    // an order unlike their identifiers.
    const std::string text = "CTETRA,1,1,50,700000,2147483647,9\n"
                             "GRID,2147483647,0,0.,1.,0.\n"
                             "GRID          50       0      0.      0.      0.\n"
                             "GRID           9       0      0.      0.      1.\n"
                             "GRID     7000000       0      1.      0.      0.\n"
                             "GRID         700       0      5.      5.      5.\n";
    // 700000 names no grid: refused at the element's row.
    const std::string bad_path = Temp("sparse_bad.bdf");
    Put_File(bad_path, text);
    EXPECT_FALSE(Open_BDF_File(bad_path, "R"));
    // A box must exist before its text is read. The tetrahedron is the first line, so the fault is
    // named on row 1 although the grids come later.
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find("Check on 1 row"), std::string::npos);
    // The refused deck holds five valid GRID cards, yet none of them reaches BDF.
    EXPECT_EQ(BDF.GRID.nGRID, 0);

    std::string good = text;
    // find stops at the first match, which is the corner in the CTETRA line. The GRID 7000000 card
    // contains the same digits but stands later, so it is left alone.
    good.replace(good.find("700000"), 6, "7000000");
    const std::string path = Temp("sparse.bdf");
    Put_File(path, good);
    ASSERT_TRUE(Open_BDF_File(path, "R"));
    EXPECT_EQ(BDF.GRID.nGRID, 5);
    // Five entries for identifiers that reach 2147483647.
    EXPECT_EQ(BDF.GRID.X1.Count(), 5);
    EXPECT_EQ(BDF.CTETRA.G3(1), INT_MAX);
    // Works on the global BDF, so it has to follow a successful read, which also prepares the map
    // from identifier to position.
    BDF_Topology();
    EXPECT_EQ(BDF.V3.nXYZ, 4); // grid 700 is used by nothing
    // A single tetrahedron has 4 faces and 6 edges, and none is shared.
    EXPECT_EQ(BDF.T3.nFace, 4);
    EXPECT_EQ(BDF.E2.nEdge, 6);
    // The corners are the origin and the three unit points on the axes, so the volume is 1/6.
    EXPECT_NEAR(BDF.Volume, 1.0 / 6.0, 1e-15);
}

// Three writes in turn: one that succeeds, one stopped by a bad value and one whose target cannot
// be replaced. After each, the folder is inspected as well as the result, so files left over from
// an unfinished write are noticed.
TEST_F(Bdf_File_Test, AFailedWriteIsReportedAndKeepsTheOldFile) {
    const std::filesystem::path folder = Temp("write_folder");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(Open_BDF_File(Fixture("small_field.bdf"), "R"));

    // A good write replaces the old file and leaves nothing else in the folder.
    const std::string path = (folder / "out.bdf").string();
    Put_File(path, "old contents");
    ASSERT_TRUE(Open_BDF_File(path, "W"));
    // rfind with start 0 looks at the beginning alone, so 0 means that the text starts with
    // "GRID*" and the old contents are gone.
    EXPECT_EQ(Get_File(path).rfind("GRID*", 0), 0u);
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    // A coordinate that is no number fails the write at its line; the old file stays.
    const std::string written = Get_File(path);
    BDF.GRID.X2(3) = std::nan("");
    hooks_.Clear();
    EXPECT_FALSE(Open_BDF_File(path, "W"));
    ASSERT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_NE(hooks_.Boxes[0].Text.find("Check on 5 row"), std::string::npos);
    EXPECT_EQ(Get_File(path), written);

    // The target is a folder: the write fails, is reported, and the folder stays.
    const std::filesystem::path blocked = folder / "blocked.bdf";
    std::filesystem::create_directory(blocked);
    hooks_.Clear();
    EXPECT_FALSE(Open_BDF_File(blocked.string(), "W"));
    EXPECT_EQ(hooks_.Boxes.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    // The two entries are out.bdf and the folder blocked.bdf; a third would be something the
    // failed write left behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
    // TearDown cannot delete a folder that still has files in it, so the test does it here.
    std::filesystem::remove_all(folder);
}

// Pins the exact columns the writer produces and then checks that its own output reads back to the
// same grids.
TEST_F(Bdf_File_Test, WritesLargeFieldThatReadsBack) {
    ASSERT_TRUE(Open_BDF_File(Fixture("small_field.bdf"), "R"));
    // With sign, point, nine decimals and a two-digit exponent, "-1.234567890E+02" takes exactly
    // 16 columns.
    BDF.GRID.X1(1) = -123.456789;
    BDF.GRID.X2(1) = 1.0e-300; // a three-digit exponent still fits 16 columns
    BDF.Mode = 0;              // whatever the format read, the writer writes large field
    const std::string path = Temp("round.bdf");
    ASSERT_TRUE(Open_BDF_File(path, "W"));
    // The write itself sets the mode, so the record afterwards describes the format on disk and
    // not the one read or set before.
    EXPECT_EQ(BDF.Mode, 2);
    const std::vector<std::string> lines = Lines_Of(Get_File(path));
    // Nine grids at two lines each, one line each for the CTRIA3, CQUAD4 and CTETRA, and two for
    // the CHEXA make 23 lines, numbered 0 to 22 below.
    ASSERT_EQ(lines.size(), 9u * 2 + 1 + 1 + 1 + 2);
    // The 16 blanks after the identifier are the coordinate system field, left empty. The
    // three-digit exponent costs one decimal: 1.00000000E-300 has eight where the others have
    // nine. The final "*" stands in column 73 and ties the line to its continuation.
    EXPECT_EQ(lines[0], "GRID*                  1                -1.234567890E+02 1.00000000E-300*");
    EXPECT_EQ(lines[1], "*        0.000000000E+00");
    EXPECT_EQ(lines[16], "GRID*                 12                -2.500000000E+00 1.500000000E+02*");
    // Elements whose numbers fit are written in small field even next to large field grids. THETA
    // and the thicknesses held in the record are not written.
    EXPECT_EQ(lines[18], "CTRIA3        10       1       1       2       3");
    EXPECT_EQ(lines[19], "CQUAD4        11       1       1       2       3       4");
    EXPECT_EQ(lines[20], "CTETRA        20       2       1       2       4       5");
    // Six nodes fit on the first line after EID and PID. The mark ABC at its end pairs with +BC at
    // the start of the next line, which carries G7 and G8.
    EXPECT_EQ(lines[21], "CHEXA         30       3       1       2       3       4       5       6ABC");
    EXPECT_EQ(lines[22], "+BC            7       8");

    // The comparison below needs this copy to keep its own lists, because BDF is cleared and read
    // again next.
    BDF_Record before = BDF;
    BDF_Clear(BDF);
    ASSERT_TRUE(Open_BDF_File(path, "R"));
    EXPECT_EQ(BDF.Mode, 2);
    ASSERT_EQ(BDF.GRID.nGRID, before.GRID.nGRID);
    for (int i = 1; i <= BDF.GRID.nGRID; ++i) {
        EXPECT_EQ(BDF.GRID.ID(i), before.GRID.ID(i));
        // Equality is fair here because the values have no more significant digits than the writer
        // prints. A number with more digits, such as 1/3, would come back slightly different.
        EXPECT_DOUBLE_EQ(BDF.GRID.X1(i), before.GRID.X1(i));
        EXPECT_DOUBLE_EQ(BDF.GRID.X2(i), before.GRID.X2(i));
        EXPECT_DOUBLE_EQ(BDF.GRID.X3(i), before.GRID.X3(i));
    }
    // Corners beyond the written ones come back blank.
    EXPECT_EQ(BDF.CTETRA.G4(1), 5);
    // The fixture gives 12 as the fifth node; the writer stops after four corners, so the node
    // reads back as 0.
    EXPECT_EQ(BDF.CTETRA.G5(1), 0);
    EXPECT_EQ(BDF.CHEXA.G8(1), 8);
    EXPECT_EQ(BDF.CQUAD4.G4(1), 4);
}

// Eight columns hold at most 99999999. The test places identifiers on both sides of that limit and
// expects the writer to choose large field card by card.
TEST_F(Bdf_File_Test, IdentifiersBeyondEightColumnsAreWrittenWholeAndReadBack) {
    BDF_Record& b = BDF;
    b.GRID.nGRID = 4;
    // The count and the list size are set separately, and both are needed: the count says how many
    // cards there are, the resize makes room for them.
    BDF_Resize_GRID(b.GRID, 4);
    const int ids[4] = {INT_MAX, 100000000, 99999999, 7};
    for (int i = 1; i <= 4; ++i) {
        b.GRID.ID(i) = ids[i - 1];
        b.GRID.X1(i) = i;
    }
    b.CTRIA3.nCTRIA3 = 2;
    BDF_Resize_CTRIA3(b.CTRIA3, 2);
    b.CTRIA3.EID(1) = 123456789, b.CTRIA3.PID(1) = 1;
    b.CTRIA3.G1(1) = INT_MAX, b.CTRIA3.G2(1) = 100000000, b.CTRIA3.G3(1) = 7;
    b.CTRIA3.EID(2) = 99999999, b.CTRIA3.PID(2) = 1; // still fits small field
    // A triangle with a repeated corner is good enough here, since writing and reading compare
    // identifiers and not shapes.
    b.CTRIA3.G1(2) = 99999999, b.CTRIA3.G2(2) = 7, b.CTRIA3.G3(2) = 7;
    b.CHEXA.nCHEXA = 1;
    BDF_Resize_CHEXA(b.CHEXA, 1);
    b.CHEXA.EID(1) = 5, b.CHEXA.PID(1) = 2;
    // Walks over pointers to the seven lists, so the first entry of each gets node 7 without seven
    // assignments.
    for (Array_I4* g :
         {&b.CHEXA.G1, &b.CHEXA.G2, &b.CHEXA.G3, &b.CHEXA.G4, &b.CHEXA.G5, &b.CHEXA.G6, &b.CHEXA.G7})
        (*g)(1) = 7;
    // One wide corner, on the last field of the card, must move the whole card to large field,
    // including its first lines.
    b.CHEXA.G8(1) = INT_MAX;

    const std::string path = Temp("wide.bdf");
    ASSERT_TRUE(Open_BDF_File(path, "W"));
    const std::string text = Get_File(path);
    // Single asterisks belong to the large field format. A run of two or more would mean that a
    // number too wide for its field was replaced by filler.
    EXPECT_EQ(text.find("**"), std::string::npos) << text;
    const std::vector<std::string> lines = Lines_Of(text);
    // Four grids take 8 lines. The wide CTRIA3 has five numbers at four per line, so 2 lines; the
    // other CTRIA3 takes 1; the CHEXA has ten numbers, so 3 lines.
    ASSERT_EQ(lines.size(), 8u + 2 + 1 + 3);
    EXPECT_EQ(lines[0], "GRID*         2147483647                 1.000000000E+00 0.000000000E+00*");
    EXPECT_EQ(lines[8], "CTRIA3*        123456789               1      2147483647       100000000*");
    EXPECT_EQ(lines[9], "*                      7");
    // PID 1 and the corner 99999999 stand with no blank between them, so the line can be read back
    // by column alone.
    EXPECT_EQ(lines[10], "CTRIA3  99999999       199999999       7       7");
    EXPECT_EQ(lines[11], "CHEXA*                 5               2               7               7*");
    EXPECT_EQ(lines[13], "*                      7      2147483647");

    const BDF_Record written = BDF;
    BDF_Clear(BDF);
    ASSERT_TRUE(Open_BDF_File(path, "R")) << text;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(BDF.GRID.ID(i), ids[i - 1]);
    ASSERT_EQ(BDF.CTRIA3.nCTRIA3, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(BDF.CTRIA3.EID(i), written.CTRIA3.EID(i));
        EXPECT_EQ(BDF.CTRIA3.G1(i), written.CTRIA3.G1(i));
        EXPECT_EQ(BDF.CTRIA3.G2(i), written.CTRIA3.G2(i));
        EXPECT_EQ(BDF.CTRIA3.G3(i), written.CTRIA3.G3(i));
    }
    EXPECT_EQ(BDF.CHEXA.G7(1), 7);
    EXPECT_EQ(BDF.CHEXA.G8(1), INT_MAX);
}

// Feeds broken decks to the reader and compares the complete box text, so a changed word, row or
// field number in a message fails here. The record read beforehand must survive every refusal.
TEST_F(Bdf_File_Test, RefusedFilesNameTheRowAndLeaveTheRecord) {
    // These fill rows 1 to 3, so a faulty card appended directly after them stands on row 4.
    const std::string grids = "GRID           1       0      0.      0.      0.\n"
                              "GRID           2       0      1.      0.      0.\n"
                              "GRID           3       0      0.      1.      0.\n";
    // A sound coordinate system on two lines. After the grids it takes rows 4 and 5, which puts
    // the system numbered 0 that follows it on row 6.
    const std::string cord5 = "CORD2R         5       0      0.      0.      0.      0.      0.      1.\n"
                              "+             1.      0.      0.\n";
    struct Case {
        const char* What;
        // Rows count from 1, comment lines included. A bad number on a continuation is reported at
        // the continuation's own row, as with T1 of the CQUAD4 on row 5. A fault in a coordinate
        // system is placed at the card of that system, not at the grid that uses it.
        std::string Text;
        int Row;            // 0: the box names no row
        // In small field the field number is counted within the line: 24 columns precede T1 on the
        // continuation, so it is field 4. In free field it is counted along the whole line, which
        // makes T2 of the long CTRIA3 line field 13.
        std::string Detail; // the line the box adds, if any
    };
    const std::vector<Case> cases = {
        {"empty file", "", 0, "The file has no GRID card"},
        {"no grid card", "CTRIA3         1       1       1       2       3\n$ end\n", 0,
         "The file has no GRID card"},
        {"identifier not an integer", "GRID         1.5       0      0.      0.      0.\n", 1,
         "GRID card, field 2 (ID): expected a positive integer up to 2147483647, found \"1.5\""},
        {"identifier of eleven digits", grids + "GRID,12345678901,,1.,0.,0.\n", 4,
         "GRID card, field 2 (ID): expected a positive integer up to 2147483647, found \"12345678901\""},
        {"identifier blank", grids + "CTRIA3                 1       1       2       3\n", 4,
         "CTRIA3 card, field 2 (EID): expected a positive integer up to 2147483647"},
        {"identifier not positive", grids + "CTRIA3        -4       1       1       2       3\n", 4,
         "CTRIA3 card, field 2 (EID): expected a positive integer up to 2147483647, found \"-4\""},
        {"coordinate not a number", grids + "GRID           4       0     1.x      0.      0.\n", 4,
         "GRID card, field 4 (X1): expected a number, found \"1.x\""},
        {"coordinate system not an integer", grids + "GRID           4     1.0      1.      0.      0.\n", 4,
         "GRID card, field 3 (CP): expected an integer, found \"1.0\""},
        {"real of a continuation not a number",
         grids + "CQUAD4         1       1       1       2       3       1\n+" + std::string(23, ' ') +
             "   0.2.5\n",
         5, "CQUAD4 card, field 4 (T1): expected a number, found \"0.2.5\""},
        {"real of a free-field line of many fields not a number",
         grids + "CTRIA3,1,1,1,2,3,0.,0.,,,,0.1,zz\n", 4,
         "CTRIA3 card, field 13 (T2): expected a number, found \"zz\""},
        {"GRID identifier given twice", grids + "GRID           2       0      5.      5.      5.\n", 4,
         "GRID 2 is given twice: a GRID card with this identifier stands on row 2 already"},
        // A superelement part numbers its points afresh: refused at its BEGIN line, never as a repeat.
        {"superelement part repeating the GRID identifiers", grids + "BEGIN BULK SUPER=2\n" + grids, 4,
         "Superelement parts are not read; the deck opens one with BEGIN BULK SUPER=2."},
        {"superelement part in lower case with blanks", grids + "  begin super = 3 $ wing\n" + grids, 4,
         "Superelement parts are not read; the deck opens one with begin super = 3."},
        {"corner names no GRID",
         grids + "CTRIA3         1       1       1       2       3\n"
                 "CTRIA3         2       1       1       2      99\n",
         5, "CTRIA3 card names GRID 99, which the file does not define"},
        {"midside corner names no GRID",
         grids + "CTETRA         1       1       1       2       3       1"
                 "      77\n",
         4, "CTETRA card names GRID 77, which the file does not define"},
        {"corner missing (cut line)", grids + "CQUAD4         1       1       1       2       3\n", 4,
         "CQUAD4 card, field 7 (G4): expected a positive integer up to 2147483647"},
        {"corners missing where no continuation follows a mark",
         grids + "CHEXA          1       1       1       2       3"
                 "       1       2       3+H1\n",
         4, "CHEXA card, field G7 (the card ends before it): expected a positive integer up to 2147483647"},
        {"corner of a wedge not an integer", grids + "CPENTA,1,1,1,2,3,1,2,x3\n", 4,
         "CPENTA card, field 9 (G6): expected a positive integer up to 2147483647, found \"x3\""},
        {"large field identifier not an integer",
         "GRID*" + std::string(15, ' ') + "1x.0" + std::string(15, ' ') + "0              0.\n", 1,
         "GRID card, field 2 (ID): expected a positive integer up to 2147483647, found \"1x.0\""},
        // Coordinate systems: every fault names the grid or the system.
        {"grid in a system the file does not define",
         grids + "GRID           4       3      1.      0.      0.\n", 4,
         "GRID 4 names coordinate system 3, which the file does not define"},
        {"system in a system the file does not define",
         grids + "CORD2C         5       8      0.      0.      0.      0.      0.      1.\n"
                 "+             1.      0.      0.\n"
                 "GRID           4       5      1.      0.      0.\n",
         4, "coordinate system 5 refers to coordinate system 8, which the file does not define"},
        {"system through a grid the file does not define",
         grids +
             "CORD1S         5       1       2      44\nGRID           4       5      1.      0.      0.\n",
         4, "coordinate system 5 names GRID 44, which the file does not define"},
        {"system through a grid given in itself",
         "GRID           1       5      1.      0.      0.\n" + grids.substr(grids.find('\n') + 1) +
             "CORD1R         5       1       2       3\n",
         4, "coordinate system 5 is defined through itself: GRID 1 -> coordinate system 5 -> GRID 1"},
        {"two systems given in each other",
         grids +
             "CORD2R         6       7      0.      0.      0.      0.      0.      1.\n"
             "+             1.      0.      0.\n" +
             "CORD2R         7       6      0.      0.      0.      0.      0.      1.\n"
             "+             1.      0.      0.\n" +
             "GRID           4       6      1.      0.      0.\n",
         4,
         "coordinate system 6 is defined through itself: coordinate system 6 -> coordinate system 7 -> "
         "coordinate system 6"},
        {"system without axes",
         grids + "CORD2R         5       0      0.      0.      0.      0.      0.      1.\n"
                 "+             0.      0.      7.\n"
                 "GRID           4       5      1.      0.      0.\n",
         4, "coordinate system 5 has no axes: its origin, z-axis point and x-z-plane point lie on one line"},
        {"system numbered 0",
         grids + cord5 + "CORD2R         0       5      0.      0.      0.      0.      0.      1.\n", 6,
         "CORD2R card, field 2 (CID): expected a positive integer up to 2147483647, found \"0\""},
    };
    ASSERT_TRUE(Open_BDF_File(Fixture("small_field.bdf"), "R"));
    // Reference for the checks in the loop. BDF is not cleared between cases, so one refusal that
    // altered it would show in the cases after it too.
    const BDF_Record held = BDF;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string path = Temp("bad.bdf");
        Put_File(path, c.Text);
        hooks_.Clear();
        EXPECT_FALSE(Open_BDF_File(path, "R"));
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        std::string text = "severe : BDF file is illegal\r\rfile : " + path + "\r\r";
        // With Row 0 the detail follows the file name directly. With Row 4 the box reads "Check on
        // 4 row", then the separator, then the detail.
        if (c.Row > 0)
            text += "Check on " + std::to_string(c.Row) + " row" + (c.Detail.empty() ? "" : "\r\r");
        EXPECT_EQ(hooks_.Boxes[0].Text, text + c.Detail);
        EXPECT_EQ(hooks_.Boxes[0].Style, 8208u);
        // The progress display has to be closed on the failing path as well, not just after a good
        // read.
        EXPECT_EQ(hooks_.Progress_Calls.back().Code, PROGRESS_CLOSE);
        // The record holds what it held before the read.
        EXPECT_EQ(BDF.GRID.nGRID, held.GRID.nGRID);
        EXPECT_EQ(BDF.CHEXA.nCHEXA, held.CHEXA.nCHEXA);
        // Grid 9 of the fixture has 150 here. The refused decks have fewer than nine GRID cards,
        // so this value could not have come from one of them.
        EXPECT_EQ(BDF.GRID.X2(9), held.GRID.X2(9));
        EXPECT_EQ(BDF.Mode, held.Mode);
    }
}

// A corner the element cannot do without, left 0, blank or negative, is a malformed card named with
// its row and field; the midside nodes after the corners may be left 0. Every kind, small field (the
// corners running onto continuation lines) and free field.
TEST_F(Bdf_File_Test, ACornerTheElementNeedsLeftZeroOrBlankIsRefusedAtItsField) {
    // Describes one element kind: how many node fields it has, how many of them are needed, what
    // to put there and how to read back what was stored.
    struct Kind {
        const char* Name;
        int Nodes;    // node fields, the midside ones included
        int Required; // the corners proper
        std::vector<int> Corners;
        // The order of the result matters to the checks below: the card count first, G1 second
        // and, for kinds with midside nodes, one of those last. For the plain shells the last
        // entry is a corner.
        std::vector<int> (*Stored)(const BDF_Record&);
    };
    const Kind kinds[] = {
        {"CTRIA3",
         3,
         3,
         {1, 2, 3},
         [](const BDF_Record& b) {
             return std::vector<int>{b.CTRIA3.nCTRIA3, b.CTRIA3.G1(1), b.CTRIA3.G2(1), b.CTRIA3.G3(1)};
         }},
        {"CQUAD4",
         4,
         4,
         {1, 2, 3, 4},
         [](const BDF_Record& b) {
             return std::vector<int>{b.CQUAD4.nCQUAD4, b.CQUAD4.G1(1), b.CQUAD4.G2(1), b.CQUAD4.G3(1),
                                     b.CQUAD4.G4(1)};
         }},
        {"CTRIA6",
         6,
         3,
         {1, 2, 3},
         [](const BDF_Record& b) {
             return std::vector<int>{b.CTRIA6.nCTRIA6, b.CTRIA6.G1(1), b.CTRIA6.G2(1), b.CTRIA6.G3(1),
                                     b.CTRIA6.G4(1)};
         }},
        {"CQUAD8",
         8,
         4,
         {1, 2, 3, 4},
         [](const BDF_Record& b) {
             return std::vector<int>{b.CQUAD8.nCQUAD8, b.CQUAD8.G1(1), b.CQUAD8.G4(1), b.CQUAD8.G5(1),
                                     b.CQUAD8.G8(1)};
         }},
        {"CTETRA",
         10,
         4,
         {1, 2, 4, 5},
         [](const BDF_Record& b) {
             return std::vector<int>{b.CTETRA.nCTETRA, b.CTETRA.G1(1), b.CTETRA.G4(1), b.CTETRA.G5(1),
                                     b.CTETRA.G10(1)};
         }},
        {"CPENTA",
         15,
         6,
         {1, 2, 4, 5, 6, 8},
         [](const BDF_Record& b) {
             return std::vector<int>{b.CPENTA.nCPENTA, b.CPENTA.G1(1), b.CPENTA.G6(1), b.CPENTA.G7(1),
                                     b.CPENTA.G15(1)};
         }},
        {"CHEXA",
         20,
         8,
         {1, 2, 3, 4, 5, 6, 7, 8},
         [](const BDF_Record& b) {
             return std::vector<int>{b.CHEXA.nCHEXA, b.CHEXA.G1(1), b.CHEXA.G8(1), b.CHEXA.G9(1),
                                     b.CHEXA.G20(1)};
         }},
    };
    // One line for each of the eight grids, so the element card that follows starts on row 9. The
    // corner lists above use these identifiers alone, which keeps the undefined-grid check out of
    // the way.
    const std::string grids = "GRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\nGRID,3,,1.,1.,0.\nGRID,4,,0.,1.,0.\n"
                              "GRID,5,,0.,0.,1.\nGRID,6,,1.,0.,1.\nGRID,7,,1.,1.,1.\nGRID,8,,0.,1.,1.\n";
    constexpr int CARD_ROW = 9;
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free field" : "small field");
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.Name);
            // Every corner given, every midside node 0 (the plain shells: THETA 0 after the corners, so
            // that a blank corner stands within the card): the card reads.
            std::vector<std::string> whole = {"7", "1"};
            // The list starts with EID 7 and PID 1, so node n, counted from 0, stands at index 2 +
            // n.
            for (int n = 0; n < kind.Nodes; ++n)
                whole.push_back(n < kind.Required ? std::to_string(kind.Corners[static_cast<std::size_t>(n)])
                                                  : "0");
            if (kind.Nodes == kind.Required) whole.push_back("0.");
            const std::string path = Temp("corners.bdf");
            Put_File(path, grids + Bdf_Card_Text(kind.Name, whole, free));
            hooks_.Clear();
            // The intact card must read first. It proves that a later refusal comes from the one
            // changed field, and it fills BDF with the values the refusals must leave alone.
            ASSERT_TRUE(Open_BDF_File(path, "R"));
            EXPECT_TRUE(hooks_.Boxes.empty());
            std::vector<int> stored = kind.Stored(BDF);
            EXPECT_EQ(stored[0], 1);
            EXPECT_EQ(stored[1], kind.Corners.front());
            // Without midside nodes the last stored entry is a needed corner and so not 0.
            if (kind.Nodes > kind.Required) {
                EXPECT_EQ(stored.back(), 0);
            }
            const BDF_Record held = BDF;

            for (int c = 0; c < kind.Required; ++c) {
                for (const char* value : {"0", "", "-3"}) {
                    SCOPED_TRACE("G" + std::to_string(c + 1) + " = \"" + value + "\"");
                    // A fresh copy each time, so that one corner alone is wrong and the reported
                    // field cannot belong to an earlier change.
                    std::vector<std::string> data = whole;
                    const std::size_t d = 2 + static_cast<std::size_t>(c); // from 0
                    data[d] = value;
                    Put_File(path, grids + Bdf_Card_Text(kind.Name, data, free));
                    hooks_.Clear();
                    EXPECT_FALSE(Open_BDF_File(path, "R"));
                    ASSERT_EQ(hooks_.Boxes.size(), 1u);
                    // A small field line carries eight data fields. For G7 of a CHEXA, d is 2 + 6
                    // = 8, so the card has moved on by 8 / 8 = 1 line to row 10. In free field the
                    // card stays on row 9.
                    const int row = CARD_ROW + (free ? 0 : static_cast<int>(d / 8));
                    // Field 1 holds the card name or the continuation mark, so data starts at
                    // field 2. G7 of the CHEXA is field 8 % 8 + 2 = 2 in small field and field 8 +
                    // 2 = 10 in free field.
                    const int field = free ? static_cast<int>(d) + 2 : static_cast<int>(d % 8) + 2;
                    std::string detail = std::string(kind.Name) + " card, field " + std::to_string(field) +
                                         " (G" + std::to_string(c + 1) +
                                         "): expected a positive integer up to 2147483647";
                    // A blank field has nothing to quote, so its message ends after the expected
                    // range.
                    if (*value) detail += ", found \"" + std::string(value) + "\"";
                    EXPECT_EQ(hooks_.Boxes[0].Text, "severe : BDF file is illegal\r\rfile : " + path +
                                                        "\r\rCheck on " + std::to_string(row) + " row\r\r" +
                                                        detail);
                    // The record holds the card read before.
                    EXPECT_EQ(kind.Stored(BDF), stored);
                    EXPECT_EQ(BDF.GRID.nGRID, held.GRID.nGRID);
                }
            }
        }
    }
}

// One deck mixes formats, tabs, comments, blank lines, a card that is not read and a repeated
// element. The continuation line starts with "+" and 23 blanks, which fill fields 1 to 3, so its
// two numbers land in T1 and T2.
TEST_F(Bdf_File_Test, PassesOverOtherLinesAndKeepsTheLaterOfRepeatedElements) {
    const std::string text =
        "$ comment\n"
        "CTRIA3         1       1       8       3       5\n" // repeated below: the later wins
        "GRID\t3\t0\t1.\t2.\t3.\n"                           // tabs move to the next field
        "GRID           5       0      1.      0.      0.\r\n"
        "\n"
        "FORCE        100       5       0     1.0      0.      0.     1.0\n"
        "GRID           8       0      1.      1.      1.        $ x, y\n"
        "CTRIA3         1       1       3       5       3\n"
        "$ comments and a blank line before the continuation\n"
        "\n"
        "        $ an indented comment is no continuation\n"
        "+" +
        std::string(23, ' ') + "      1.      2.\n" +
        "GRID*,7,,4.,5.\n"
        "*,6.\n";
    const std::string path = Temp("mixed.bdf");
    Put_File(path, text);
    ASSERT_TRUE(Open_BDF_File(path, "R"));
    EXPECT_TRUE(hooks_.Boxes.empty());
    // The first GRID card is the tabbed one, which counts as small field. The GRID* card further
    // down is read in its own format without changing the mode.
    EXPECT_EQ(BDF.Mode, 1);
    ASSERT_EQ(BDF.GRID.nGRID, 4);
    // Grids keep the order of the deck, 3, 5, 8, 7, and are not sorted by identifier.
    EXPECT_EQ(BDF.GRID.ID(1), 3);
    EXPECT_EQ(BDF.GRID.X3(1), 3.0);
    EXPECT_EQ(BDF.GRID.ID(2), 5);
    EXPECT_EQ(BDF.GRID.X1(2), 1.0);
    EXPECT_EQ(BDF.GRID.ID(3), 8); // a comma in a comment does not make a line free field
    EXPECT_EQ(BDF.GRID.X3(3), 1.0);
    EXPECT_EQ(BDF.GRID.ID(4), 7);
    // The large field card in free format ends after X2 on its first line, so X3 comes from the
    // "*,6." line.
    EXPECT_EQ(BDF.GRID.X3(4), 6.0);
    // The two cards with EID 1 count as one element. Its corners below start with 3, from the
    // later card, and not with 8. Repeated grids, in contrast, are refused.
    ASSERT_EQ(BDF.CTRIA3.nCTRIA3, 1);
    EXPECT_EQ(BDF.CTRIA3.G1(1), 3);
    EXPECT_EQ(BDF.CTRIA3.G2(1), 5);
    // The later card leaves THETA blank, which is stored as 0.
    EXPECT_EQ(BDF.CTRIA3.THETA(1), 0.0);
    // Shows that the comments and the blank line in between did not cut the continuation off from
    // its card.
    EXPECT_EQ(BDF.CTRIA3.T1(1), 1.0);
    EXPECT_EQ(BDF.CTRIA3.T2(1), 2.0);
}

TEST_F(Bdf_File_Test, OpenFailuresAndUnknownModes) {
    // The path is listed for deletion but no file is made there, so the open fails and is reported
    // in one box.
    EXPECT_FALSE(Open_BDF_File(Temp("missing.bdf"), "R"));
    EXPECT_EQ(hooks_.Boxes.size(), 1u);
    hooks_.Clear();
    // The mode letter is case-sensitive. An unknown one returns false without a box and leaves BDF
    // empty, although the file itself could be read.
    EXPECT_FALSE(Open_BDF_File(Fixture("small_field.bdf"), "r"));
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_EQ(BDF.GRID.nGRID, 0);
    // Even a call that does nothing else switches the wait cursor on and off again, once each.
    EXPECT_EQ(hooks_.Wait_Cursor_Calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(
        Open_BDF_File(testing::TempDir() + "no_such_folder_" + std::to_string(getpid()) + "/x.bdf", "W"));
    EXPECT_EQ(hooks_.Boxes.size(), 1u);
}

// Builds a small model by hand, exports it to BDF, writes the file and reads it again, so the
// renumbering around a deleted vertex is checked through the whole path.
TEST_F(Bdf_File_Test, ModelExportReadsBackAsTheSameMesh) {
    Model m;
    m.V3.nXYZ = 5;
    Model_Resize_V3(m, 5);
    const double p[5][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 9}, {0, 0, 1}};
    for (int v = 1; v <= 5; ++v) {
        // Coordinates lie in one list counted from 1, three per vertex. Vertex 5 starts at 3 * 5 -
        // 2 = 13 and ends at 15.
        for (int c = 0; c < 3; ++c) m.V3.XYZ(3 * v - 2 + c) = p[v - 1][c];
        m.V3.Type(v) = 1;
    }
    // The far-off point (9, 9, 9) would show up among the grids if the deleted vertex were
    // exported.
    m.V3.Type(4) = -1; // deleted
    m.T4.nPoly = 1;
    Model_Resize_T4(m, 1);
    const int tet[4] = {1, 2, 3, 5};
    for (int c = 0; c < 4; ++c) m.T4.Poly(1 + c) = tet[c];
    m.T3.nFace = 1;
    Model_Resize_T3(m, 1);
    m.T3.Face(1) = 1, m.T3.Face(2) = 3, m.T3.Face(3) = 2;
    m.T3.Type(1) = 1;

    BDF.Mode = 2;
    Model_To_BDF(m, BDF);
    const std::string path = Temp("model.bdf");
    ASSERT_TRUE(Open_BDF_File(path, "W"));
    // Makes sure that what is checked next came from the file and not from the export that filled
    // BDF.
    BDF_Clear(BDF);
    ASSERT_TRUE(Open_BDF_File(path, "R"));
    ASSERT_EQ(BDF.GRID.nGRID, 4);
    // Identifiers are given anew without gaps, so the four remaining vertices become 1 to 4.
    EXPECT_EQ(BDF.GRID.ID(4), 4);
    EXPECT_EQ(BDF.GRID.X3(4), 1.0); // vertex 5 became grid 4
    ASSERT_EQ(BDF.CTETRA.nCTETRA, 1);
    // The model's corners 1, 2, 3, 5 are 1, 2, 3, 4 after renumbering. The export swaps the first
    // and the third, which reverses the orientation of the tetrahedron.
    EXPECT_EQ((std::vector<int>{BDF.CTETRA.G1(1), BDF.CTETRA.G2(1), BDF.CTETRA.G3(1), BDF.CTETRA.G4(1)}),
              (std::vector<int>{3, 2, 1, 4}));
    ASSERT_EQ(BDF.CTRIA3.nCTRIA3, 1);
    EXPECT_NE(BDF.CTRIA3.EID(1), BDF.CTETRA.EID(1)); // every element has its own identifier
}

TEST_F(Bdf_File_Test, GridsInTheDecksCoordinateSystemsBecomeBasicAndAreWrittenSo) {
    // Cylindrical 5, rectangular 7 through three grids (one of them given in 5), spherical 9 given in
    // 5 in free field: every grid ends in basic coordinates with CP 0.
    ASSERT_TRUE(Open_BDF_File(Fixture("cylindrical.bdf"), "R"));
    EXPECT_TRUE(hooks_.Boxes.empty());
    struct Expected {
        int Id;
        double X, Y, Z;
    };
    const Expected expected[] = {{1, 10, 2, 1}, {2, 8, 0, 0}, {3, 0, 0, 0}, {4, 0, -1, 5},
                                 {5, 7, 0, 0},  {6, 0, 0, 5}, {7, 0, 0, 6}, {8, 0, -1, 5}};
    ASSERT_EQ(BDF.GRID.nGRID, 8);
    for (int i = 1; i <= 8; ++i) {
        const Expected& e = expected[i - 1];
        SCOPED_TRACE("GRID " + std::to_string(e.Id));
        EXPECT_EQ(BDF.GRID.ID(i), e.Id);
        // CP must be reset together with the conversion. A grid that kept its old CP would
        // describe a different point once its coordinates are basic.
        EXPECT_EQ(BDF.GRID.CP(i), 0);
        // The conversion uses rounding arithmetic, so a tolerance takes the place of exact
        // equality.
        EXPECT_NEAR(BDF.GRID.X1(i), e.X, 1e-12);
        EXPECT_NEAR(BDF.GRID.X2(i), e.Y, 1e-12);
        EXPECT_NEAR(BDF.GRID.X3(i), e.Z, 1e-12);
    }

    // Written with CP blank; read back, the same basic coordinates.
    const BDF_Record read = BDF;
    const std::string path = Temp("basic.bdf");
    ASSERT_TRUE(Open_BDF_File(path, "W"));
    const std::vector<std::string> lines = Lines_Of(Get_File(path));
    ASSERT_GE(lines.size(), 16u);
    // A grid takes two lines, so the even ones hold the card names. Columns 25 to 40, counted from
    // 0 as 24 onwards, are the CP field.
    for (std::size_t k = 0; k < 16; k += 2) EXPECT_EQ(lines[k].substr(24, 16), std::string(16, ' ')) << k;
    EXPECT_EQ(lines[0].substr(0, 24), "GRID*                  1");
    BDF_Clear(BDF);
    ASSERT_TRUE(Open_BDF_File(path, "R"));
    ASSERT_EQ(BDF.GRID.nGRID, 8);
    for (int i = 1; i <= 8; ++i) {
        // The tolerance is wider than for the first read because the text carries about ten
        // significant digits.
        EXPECT_NEAR(BDF.GRID.X1(i), read.GRID.X1(i), 1e-9);
        EXPECT_NEAR(BDF.GRID.X2(i), read.GRID.X2(i), 1e-9);
        EXPECT_NEAR(BDF.GRID.X3(i), read.GRID.X3(i), 1e-9);
    }
}

TEST_F(Bdf_File_Test, DecksAsOldAndNewWritersMakeThem) {
    struct Case {
        const char* File;
        int Grids, Trias, Quads, Tetras;
    };
    // Lower-case and mixed-case card names; sequence numbers in columns 73 to 80 (one card with a real
    // continuation among them) and cards after ENDDATA, which are not read.
    for (Case c : {Case{"lower_case.bdf", 4, 1, 0, 1}, Case{"sequence_numbers.bdf", 4, 2, 1, 0}}) {
        SCOPED_TRACE(c.File);
        BDF_Clear(BDF);
        hooks_.Clear();
        // The text after << is evaluated only when the assertion fails, so front() is not called
        // on the empty list of a good read.
        ASSERT_TRUE(Open_BDF_File(Fixture(c.File), "R")) << hooks_.Boxes.front().Text;
        EXPECT_EQ(BDF.Mode, 1);
        EXPECT_EQ(BDF.GRID.nGRID, c.Grids);
        EXPECT_EQ(BDF.CTRIA3.nCTRIA3, c.Trias);
        EXPECT_EQ(BDF.CQUAD4.nCQUAD4, c.Quads);
        EXPECT_EQ(BDF.CTETRA.nCTETRA, c.Tetras);
        // Position 0 means that no grid has this identifier.
        EXPECT_EQ(BDF_GRID_Position(BDF, 9), 0);
        EXPECT_TRUE(BDF.Skipped.empty()) << BDF.Skipped.front().Name;
    }
    EXPECT_DOUBLE_EQ(BDF.CQUAD4.T4(1), 0.4); // the continuation after a mark is still read
    BDF_Clear(BDF);
    ASSERT_TRUE(Open_BDF_File(Fixture("lower_case.bdf"), "R"));
    EXPECT_EQ(BDF.GRID.ID(3), 3);
    EXPECT_DOUBLE_EQ(BDF.GRID.X2(3), 1.0); // "Grid*" in large field
    EXPECT_EQ(BDF.CTETRA.G4(1), 4);
}

// Covers decks spread over several files: first a sound one, then the faults, then ENDDATA inside
// an included file and text that has no folder at all.
TEST_F(Bdf_File_Test, IncludeFilesAreFollowedFromTheFolderOfTheDeck) {
    ASSERT_TRUE(Open_BDF_File(Fixture("include_main.bdf"), "R")) << hooks_.Boxes.front().Text;
    EXPECT_EQ(BDF.GRID.nGRID, 4);
    ASSERT_EQ(BDF.CTRIA3.nCTRIA3, 2);
    EXPECT_EQ(BDF.CTRIA3.EID(1), 1); // from the included file, which stands first
    EXPECT_EQ(BDF.CTRIA3.G3(2), 4);

    // Faults, each in a folder of its own files.
    const std::string grid = "GRID           1       0      0.      0.      0.\n";
    struct Case {
        const char* What;
        std::vector<std::pair<std::string, std::string>> Files; // the first is opened
        // The row in the file that was opened. A fault inside an included file is placed at the
        // INCLUDE line that led to it, and the detail adds the row in the included file. So a bad
        // X2 on row 2 of part.bdf is reported as row 3 of main.bdf.
        int Row;
        std::string Detail;
    };
    // In the case of two files including each other, the cycle closes two levels down in b.bdf,
    // yet the row is 2, the INCLUDE in main.bdf. Names with a folder in them are refused whether
    // or not such a file exists.
    const std::vector<Case> cases = {
        {"missing file",
         {{"main.bdf", grid + "INCLUDE 'gone.bdf'\n"}},
         2,
         "INCLUDE file \"gone.bdf\" is missing"},
        {"a file including itself",
         {{"main.bdf", grid + "include 'main.bdf'\n"}},
         2,
         "INCLUDE file \"main.bdf\" is included a second time (an INCLUDE cycle, or a repeated INCLUDE)"},
        {"two files including each other",
         {{"main.bdf", "$\nINCLUDE 'a.bdf'\n"},
          {"a.bdf", grid + "INCLUDE 'b.bdf'\n"},
          {"b.bdf", "INCLUDE 'a.bdf'\n"}},
         2,
         "INCLUDE file \"a.bdf\" is included a second time (an INCLUDE cycle, or a repeated INCLUDE)"},
        {"parent folder",
         {{"main.bdf", grid + "INCLUDE '../main.bdf'\n"}},
         2,
         "INCLUDE file \"../main.bdf\" is not a plain file name in the folder of the deck"},
        {"absolute path",
         {{"main.bdf", grid + "INCLUDE '/etc/hostname'\n"}},
         2,
         "INCLUDE file \"/etc/hostname\" is not a plain file name in the folder of the deck"},
        {"sub-folder",
         {{"main.bdf", grid + "INCLUDE sub/part.bdf\n"}},
         2,
         "INCLUDE file \"sub/part.bdf\" is not a plain file name in the folder of the deck"},
        {"no name", {{"main.bdf", grid + "INCLUDE '\n"}}, 2, "INCLUDE statement without a file name"},
        {"fault inside the included file",
         {{"main.bdf", grid + "$\nINCLUDE 'part.bdf'\n"},
          {"part.bdf", "$\nGRID           2       0      0.     1.y\n"}},
         3,
         "GRID card, field 5 (X2): expected a number, found \"1.y\" (row 2 of the INCLUDE file "
         "\"part.bdf\")"},
        {"GRID identifier of the main file given again in the included file",
         {{"main.bdf", grid + "$\nINCLUDE 'part.bdf'\n"},
          {"part.bdf", "$\nGRID           1       0      0.\n"}},
         3,
         "GRID 1 is given twice: a GRID card with this identifier stands on row 1 already (row 2 of the "
         "INCLUDE file \"part.bdf\")"},
        {"GRID identifier of the included file given again in the main file",
         {{"main.bdf", "INCLUDE 'part.bdf'\n" + grid}, {"part.bdf", "$\n" + grid}},
         2,
         "GRID 1 is given twice: a GRID card with this identifier stands on row 2 of the INCLUDE file "
         "\"part.bdf\" already"},
        {"grid of the included file in an undefined system",
         {{"main.bdf", grid + "INCLUDE 'part.bdf'\n"}, {"part.bdf", "GRID           2       4      0.\n"}},
         2,
         "GRID 2 names coordinate system 4, which the file does not define (row 1 of the INCLUDE file "
         "\"part.bdf\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::filesystem::path folder = Temp("include_folder");
        // Each case starts from an empty folder, so a file of another case cannot satisfy an
        // INCLUDE meant to fail.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& [name, text] : c.Files) Put_File((folder / name).string(), text);
        const std::string path = (folder / c.Files[0].first).string();
        BDF_Clear(BDF);
        hooks_.Clear();
        EXPECT_FALSE(Open_BDF_File(path, "R"));
        ASSERT_EQ(hooks_.Boxes.size(), 1u);
        EXPECT_EQ(hooks_.Boxes[0].Text, "severe : BDF file is illegal\r\rfile : " + path + "\r\rCheck on " +
                                            std::to_string(c.Row) + " row\r\r" + c.Detail);
        // BDF was cleared before the read, so 0 shows that the grids standing before the faulty
        // line were not kept.
        EXPECT_EQ(BDF.GRID.nGRID, 0);
        std::filesystem::remove_all(folder);
    }

    // ENDDATA in an included file ends the deck; text from no file follows no INCLUDE.
    const std::filesystem::path folder = Temp("include_end");
    std::filesystem::create_directories(folder);
    // GRID 3 stands after the INCLUDE line, so it must be dropped once the included file has ended
    // the deck.
    Put_File((folder / "main.bdf").string(), grid + "INCLUDE 'end.bdf'\nGRID           3       0      0.\n");
    Put_File((folder / "end.bdf").string(), "GRID           2       0      0.\nENDDATA\n");
    ASSERT_TRUE(Open_BDF_File((folder / "main.bdf").string(), "R"));
    EXPECT_EQ(BDF.GRID.nGRID, 2);
    EXPECT_EQ(BDF_GRID_Position(BDF, 3), 0);
    std::filesystem::remove_all(folder);
    BDF_Record untouched;
    // Text read from memory has no folder to look in, so the INCLUDE fails. The result is minus
    // its row, here -2.
    EXPECT_EQ(BDF_Read_Text(grid + "INCLUDE 'end.bdf'\n", untouched), -2);
    EXPECT_EQ(untouched.GRID.nGRID, 0);
}

// Cards that are not read do not make a file illegal. They are counted by kind in BDF.Skipped, and
// the kinds that are elements are named in a text, because leaving those out changes the mesh.
TEST_F(Bdf_File_Test, SkippedCardKindsAreCountedLoggedAndElementsNamed) {
    const std::string path = Temp("pyramids.bdf");
    Put_File(path,
             "PSOLID         1       1\nMAT1           1 210000.             0.3\n"
             "GRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\nGRID,3,,1.,1.,0.\nGRID,4,,0.,1.,0.\nGRID,5,,.5,.5,1.\n"
             "CPYRAM,1,1,1,2,3,4,5\nCPYRAM,2,1,1,2,3,4,5\nCBAR,3,1,1,2\nCPENTA,4,1,1,2,5,4,3,5\n");
    ASSERT_TRUE(Open_BDF_File(path, "R"));
    EXPECT_TRUE(hooks_.Boxes.empty());
    EXPECT_EQ(BDF.GRID.nGRID, 5);
    EXPECT_EQ(BDF.CPENTA.nCPENTA, 1);
    std::vector<std::string> kinds;
    // Turns each entry into one string, such as "CPYRAM 2 element", so a mismatch in name, count
    // or element flag shows in a single comparison.
    for (const BDF_Skipped_Kind& k : BDF.Skipped)
        kinds.push_back(k.Name + " " + std::to_string(k.Count) + (k.Element ? " element" : ""));
    // The kinds come sorted by name, not in the order of the deck, where PSOLID is first. GRID and
    // CPENTA are read and so do not appear.
    EXPECT_EQ(kinds, (std::vector<std::string>{"CBAR 1 element", "CPYRAM 2 element", "MAT1 1", "PSOLID 1"}));
    EXPECT_NE(std::find(log_.begin(), log_.end(), "BDF.Skipped CPYRAM -BDF_Mem 2"), log_.end());
    // MAT1 and PSOLID are left out of this text because they are not elements.
    EXPECT_EQ(BDF_Skipped_Elements_Text(BDF), "The file holds elements that are not read: 1 CBAR, 2 CPYRAM.");

    // A deck whose elements are all read names none.
    BDF_Clear(BDF);
    ASSERT_TRUE(Open_BDF_File(Fixture("bracket.bdf"), "R"));
    EXPECT_EQ(BDF_Skipped_Elements_Text(BDF), "");
    // Beside solids, the shells make no face and are named.
    BDF_Clear(BDF);
    ASSERT_TRUE(Open_BDF_File(Fixture("small_field.bdf"), "R"));
    EXPECT_EQ(BDF_Skipped_Elements_Text(BDF), "The surface is the boundary of the solid elements; the shell "
                                              "elements are not part of it: 1 CTRIA3, 1 CQUAD4.");
}

} // namespace

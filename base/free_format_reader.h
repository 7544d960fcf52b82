// Reading numbers in free format from a text file, one read statement at a time, the way the
// system's own versioned text files are read. A statement takes its values from the next unread
// line: values are separated by blanks, tabs or commas; when the line ends before the statement has
// all its values, reading goes on with the following lines, and lines without values are passed
// over. Whatever follows the last value needed on its line is ignored, and the next statement starts
// on a new line. Lines end with LF or CR LF.
//
// An integer must be written as an integer (an optional sign and digits that fit 32 bits); a real
// may be written in any decimal or exponent form (E or D). The repeat form ("3*1.0") and the end mark
// ("/") are not accepted: such a value fails its statement.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <istream>
#include <string>

// One target of a read statement: a single integer or real, or a run of n of them.
struct Free_Format_Target {
    std::int32_t* I = nullptr;
    double* R = nullptr;
    int Count = 1;

    Free_Format_Target(std::int32_t& v) : I(&v) {}
    Free_Format_Target(double& v) : R(&v) {}
    static Free_Format_Target Ints(std::int32_t* p, int n) {
        Free_Format_Target t(*p);
        t.Count = n;
        return t;
    }
    static Free_Format_Target Reals(double* p, int n) {
        Free_Format_Target t(*p);
        t.Count = n;
        return t;
    }
};

class Free_Format_Reader {
public:
    explicit Free_Format_Reader(std::istream& in) : in_(in) {}

    // One read statement: fills the targets in order. False when the file ends before every target
    // has its value or a value does not read as its kind; targets filled before that keep their
    // new values.
    bool Read(std::initializer_list<Free_Format_Target> targets);

    // Reads the next line as text, without its line end. The end of the file is no failure: the
    // line is then empty. False only on an input error.
    bool Read_Text(std::string& line);

    // Steps back to the start of the last line read, so that the next statement reads it again.
    // False when no line was read since the last step back or the file cannot be positioned.
    bool Back();

private:
    // The next line; false at the end of the file or on an input error (bad_ tells which).
    bool Next_Line(std::string& line);

    std::istream& in_;
    std::streampos last_start_ = std::streampos(-1);
    bool bad_ = false;
};

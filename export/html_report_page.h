// The page of the HTML simulation report while it is built, and the elements every section of it is
// made of. The page is plain text, one markup element or text per line, each line ended by CR LF and
// written whole; it has an "<html>" element and no head or body, and declares UTF-8 right after its
// "<html>" line. It is held in memory and reaches the disk only when the report writer commits it
// whole (export/html_report.h), so a failure never leaves part of a page behind.
//
// Texts that come from records or the user (the caption, the job's times and case name, numbers)
// go in escaped (Html_Escape); the fixed markup of the elements goes in as it stands. A picture
// reference is a relative URL in double quotes, made by Html_Picture_Reference.
#pragma once

#include <string>
#include <string_view>

struct Html_Page {
    std::string Text;
};

// The value of a row that has no data (an empty history series): the markup "&nbsp", as it stands.
constexpr std::string_view HTML_NO_VALUE = "&nbsp";

// One line: `blanks` blanks, the text, CR LF.
void Html_Line(Html_Page& page, int blanks, std::string_view text);

// The text with &, <, >, " and ' written as character references: shown as the text it is.
std::string Html_Escape(std::string_view text);

// A text taken from a fixed-length record field: up to its first zero byte, without leading and
// trailing blanks.
std::string Html_Value_Text(std::string_view field);

// The picture folder beside a page: the page path with the extension of its file name (from its
// last "." on) replaced by ".files"; a name without a "." gets ".files" appended. "/out/run 7.htm"
// gives "/out/run 7.files", "/out/a.b.htm" "/out/a.b.files".
std::string Html_Picture_Folder(std::string_view page_path);

// The reference of picture `file` of the page at `page_path`, as it follows "src=": a double quote,
// "./", the picture folder's own name, "/", the file name and a double quote, every character but
// letters, digits and "-._~/" written as %XX of its UTF-8 bytes, so that a blank, "#", "?", "%" or a
// quote in the name stays part of the path.
std::string Html_Picture_Reference(std::string_view page_path, std::string_view file);

// Section opening: an empty line, then "<!--" comment "-->".
void Html_Section_Opening(Html_Page& page, std::string_view comment);
// The red banner with a title (markup, as it stands).
void Html_Section_Banner(Html_Page& page, std::string_view title);
void Html_Field_Table_Opening(Html_Page& page);
// A row of the field table: label (text, escaped), colon, value (markup: an escaped text or
// HTML_NO_VALUE).
void Html_Field_Row(Html_Page& page, std::string_view label, std::string_view value);
void Html_Field_Table_Closing(Html_Page& page);
// The table holding one picture; `reference` as Html_Picture_Reference gives it.
void Html_Picture_Table(Html_Page& page, std::string_view reference);
// A one-pixel black rule.
void Html_Rule_Row(Html_Page& page);
// An empty line, "<p></p>", an empty line.
void Html_Section_Break(Html_Page& page);

// The edition's name in the report's headings: "QUELM" in the offline edition, "ZOVIvovodu" in the
// online one.
std::string_view Html_Edition_Name();

// The page frame: the head (an empty line, "<html>", the character set, an empty line), the title
// block (the edition's name in the heading) and the tail (an empty line, "</html>", an empty line).
void Write_Html_Head(Html_Page& page);
void Write_Html_Title(Html_Page& page);
void Write_Html_Tail(Html_Page& page);

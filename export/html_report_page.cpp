/*
 * Builds the report page in memory by appending lines to Html_Page::Text. The element functions
 * write through Html_Line, so the line ending is decided in one place, and they only append: the
 * page comes out in the order of the calls. Opening functions leave elements open that their
 * closing partners must end. The folder on disk and the reference in the markup both come from
 * Html_Picture_Folder, which keeps the link and the place of the pictures in step.
 */
#include "export/html_report_page.h"

#include "export/html_report_texts.h"

#include "model/records/online_module.h"

#include <cstddef>

void Html_Line(Html_Page& page, int blanks, std::string_view text) {
    // A negative count is taken as none; cast to std::size_t as it stands it would ask for a huge
    // string.
    page.Text.append(static_cast<std::size_t>(blanks > 0 ? blanks : 0), ' ');
    page.Text.append(text);
    page.Text.append("\r\n");
}

// Works in one pass over the input, so the "&" of a reference just written is not escaped again.
// Apply it once per text: a second call would turn "&lt;" into "&amp;lt;". Bytes of multi-byte
// UTF-8 characters pass through unchanged.
std::string Html_Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Html_Value_Text(std::string_view field) {
    // The cut at the zero byte comes before the trimming, so blanks standing before that byte go
    // too: "ab", two blanks, a zero byte and leftovers give "ab". An empty or all-blank field
    // gives an empty string.
    const std::size_t nul = field.find('\0');
    if (nul != std::string_view::npos) field = field.substr(0, nul);
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::string();
    const std::size_t last = field.find_last_not_of(' ');
    return std::string(field.substr(first, last - first + 1));
}

namespace {

// Where the file name of a path begins.
std::size_t Html_Name_Start(std::string_view path) {
    // A path without a slash is all name; one that ends in a slash has an empty name, starting at
    // the path's length.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

std::string Html_Url_Path(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, because a UTF-8 byte above 0x7F could be negative as a plain char and would
        // then index outside the hex digits. A blank, 0x20, becomes "%20".
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                           b == '-' || b == '.' || b == '_' || b == '~' || b == '/';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        }
    }
    return out;
}

} // namespace

std::string_view Html_Edition_Name() { return Edition != 0 ? "ZOVIvovodu" : "QUELM"; }

std::string Html_Picture_Folder(std::string_view page_path) {
    const std::size_t name = Html_Name_Start(page_path);
    const std::size_t dot = page_path.find_last_of('.');
    // A dot counts only inside the file name: in "/out.d/run" the last dot is at 4 and the name
    // starts at 7, so the whole path is kept and gives "/out.d/run.files".
    const std::size_t end = dot != std::string_view::npos && dot >= name ? dot : page_path.size();
    return std::string(page_path.substr(0, end)) + ".files";
}

// Only the folder's own name goes into the link, which keeps it relative to the page: "/out/run
// 7.htm" with "torque.jpg" gives "./run%207.files/torque.jpg", quotes included.
std::string Html_Picture_Reference(std::string_view page_path, std::string_view file) {
    const std::string folder = Html_Picture_Folder(page_path);
    const std::string own = folder.substr(Html_Name_Start(folder));
    return "\"./" + Html_Url_Path(own) + "/" + Html_Url_Path(file) + "\"";
}

// The comment text goes in unescaped, so it must not contain "-->", which would end the comment
// early.
void Html_Section_Opening(Html_Page& page, std::string_view comment) {
    Html_Line(page, 0, "");
    Html_Line(page, 0, "<!--" + std::string(comment) + "-->");
}

void Html_Section_Banner(Html_Page& page, std::string_view title) {
    Html_Line(page, 0, "<table width=100% cellpadding=1 cellspacing=0 border=0 bgcolor=#ff0000>");
    Html_Line(page, 4, "<tr><td nowrap>");
    Html_Line(page, 8, "<font color=white><b>&nbsp;");
    Html_Line(page, 12, "<font face=Arial, Helvetica, sans-serif size=+1>");
    Html_Line(page, 16, title);
    Html_Line(page, 12, "</font>");
    Html_Line(page, 8, "</b></font>");
    Html_Line(page, 4, "</td></tr>");
    Html_Line(page, 0, "</table>");
}

// Leaves the table and its font element open: rows follow, then Html_Field_Table_Closing.
void Html_Field_Table_Opening(Html_Page& page) {
    Html_Line(page, 0,
              "<table width=100% cellpadding=1 cellspacing=0 border=0 bgcolor=white bordercolor=white>");
    Html_Line(page, 4, "<font face=Arial, Helvetica, sans-serif size=-1>");
}

// Only the label is escaped here. Callers escape the value themselves, since escaping it here
// would turn HTML_NO_VALUE into visible "&amp;nbsp".
void Html_Field_Row(Html_Page& page, std::string_view label, std::string_view value) {
    Html_Line(page, 4, "<tr><td nowrap>");
    Html_Line(page, 8, "<th width=20% align=left><li><strong>" + Html_Escape(label) + "</strong></li></th>");
    Html_Line(page, 8, "<th width= 1% align=left>:</th>");
    Html_Line(page, 8, "<th width=80% align=left>" + std::string(value) + "</th>");
    Html_Line(page, 4, "</td></tr>");
}

void Html_Field_Table_Closing(Html_Page& page) {
    Html_Line(page, 4, "</font>");
    Html_Line(page, 0, "</table>");
}

void Html_Picture_Table(Html_Page& page, std::string_view reference) {
    Html_Line(page, 0,
              "<table width=100% cellpadding=1 cellspacing=0 border=1 bgcolor=white bordercolor=white>");
    // No quotes are added after "src=", because the reference brings its own.
    Html_Line(page, 4, "<th width=100% ><img src=" + std::string(reference) + " align=left border=0></th>");
    Html_Line(page, 0, "</table>");
}

void Html_Rule_Row(Html_Page& page) {
    Html_Line(page, 0, "<tr><td nowrap>");
    Html_Line(page, 4, "<hr width=100% color=black noShade size=1></hr>");
    Html_Line(page, 0, "</td></tr>");
}

void Html_Section_Break(Html_Page& page) {
    Html_Line(page, 0, "");
    Html_Line(page, 0, "<p></p>");
    Html_Line(page, 0, "");
}

// Opens the "<html>" element that Write_Html_Tail closes, so everything else is written between
// the two calls.
void Write_Html_Head(Html_Page& page) {
    Html_Line(page, 0, "");
    Html_Line(page, 0, "<html>");
    Html_Line(page, 0, "<meta charset=\"utf-8\">");
    Html_Line(page, 0, "");
}

void Write_Html_Title(Html_Page& page) {
    const std::string name(Html_Edition_Name());
    Html_Line(page, 0, "");
    Html_Line(page, 0, "<!--Title-->");
    Html_Line(page, 0, "<H1>");
    Html_Line(page, 4, "<tr><td>");
    Html_Line(page, 8, "<font face=Arial, Helvetica, sans-serif size=+2>");
    // The word is looked up with its leading blank, as nothing else is put between it and the
    // edition's name.
    Html_Line(page, 12, "<strong>" + name + std::string(Html_Report_Word(" REPORT")) + "</strong>");
    Html_Line(page, 8, "</font>");
    Html_Line(page, 4, "</td></tr>");
    Html_Line(page, 4, "<tr><td>");
    Html_Line(page, 8, "<hr width=100% align=left color=black noShade size=+3></hr>");
    Html_Line(page, 4, "</td></tr>");
    Html_Line(page, 0, "</H1>");
    Html_Line(page, 0, "");
}

void Write_Html_Tail(Html_Page& page) {
    Html_Line(page, 0, "");
    Html_Line(page, 0, "</html>");
    Html_Line(page, 0, "");
}

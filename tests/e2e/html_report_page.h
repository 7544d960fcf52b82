// A report page as a browser would take it apart: Python's HTML parser reads the page, and its
// texts, pictures and links are kept for the tests of the runs to check.
#pragma once

#include "tests/run_program.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Python's HTML parser on a report page: every src and href ("REF tag attribute state value", the
// state "exists" or "missing" for a relative path resolved against the page's folder, "absolute"
// for anything else), every run of text with its blanks folded ("TEXT ..."), and a fault ("FAULT
// ...", status 1) for an end tag that closes another element than the one open or one left open.
inline constexpr const char* HTML_REPORT_PAGE_PARSER = R"(import html.parser, os, sys, urllib.parse
VOID = {'meta', 'img', 'hr', 'br', 'link'}
class Page(html.parser.HTMLParser):
    def __init__(self, folder):
        super().__init__(convert_charrefs=True)
        self.folder, self.open = folder, []
    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name not in ('src', 'href'):
                continue
            url = urllib.parse.urlsplit(value or '')
            if url.scheme or url.netloc or (value or '').startswith('/'):
                print('REF', tag, name, 'absolute', value)
                continue
            path = os.path.normpath(os.path.join(self.folder, urllib.parse.unquote(url.path)))
            print('REF', tag, name, 'exists' if os.path.isfile(path) else 'missing', path)
        if tag not in VOID:
            self.open.append(tag)
    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.open or self.open[-1] != tag:
            print('FAULT end tag', tag, 'at line', self.getpos()[0])
            sys.exit(1)
        self.open.pop()
    def handle_data(self, data):
        text = ' '.join(data.replace('\xa0', ' ').split())
        if text:
            print('TEXT', text)
page = Page(os.path.dirname(os.path.abspath(sys.argv[1])))
page.feed(open(sys.argv[1], encoding='utf-8').read())
page.close()
if page.open:
    print('FAULT left open:', ' '.join(page.open))
    sys.exit(1)
)";

struct Html_Report_Page {
    int Status = -1;                          // the parser's exit status
    std::string Said;                         // all it printed
    std::vector<std::string> Texts;           // the runs of text in order
    std::set<std::filesystem::path> Pictures; // the img sources
    std::vector<std::string> Faults;          // links that resolve to no file, and other lines

    // The value shown after a label ("Label", ":", value).
    std::string Value_Of(const std::string& label) const {
        for (std::size_t i = 0; i + 2 < Texts.size(); ++i)
            if (Texts[i] == label && Texts[i + 1] == ":") return Texts[i + 2];
        return "(no " + label + ")";
    }
};

inline Html_Report_Page Html_Report_Read(const std::string& page) {
    Html_Report_Page read;
    const std::string out = page + ".read.txt";
    read.Status = Test_Run_Program({"/usr/bin/python3", "-c", HTML_REPORT_PAGE_PARSER, page}, out);
    std::ifstream said(out, std::ios::binary);
    read.Said.assign(std::istreambuf_iterator<char>(said), {});
    std::istringstream in(read.Said);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("TEXT ", 0) == 0) {
            read.Texts.push_back(line.substr(5));
        } else if (line.rfind("REF ", 0) == 0) {
            std::istringstream ref(line.substr(4));
            std::string tag, attribute, state, value;
            ref >> tag >> attribute >> state;
            std::getline(ref >> std::ws, value);
            if (state != "exists") read.Faults.push_back(line);
            if (tag == "img") read.Pictures.insert(std::filesystem::path(value));
        } else {
            read.Faults.push_back(line);
        }
    }
    return read;
}

#!/usr/bin/env python3
"""Reads an HTML report page back with Python's own HTML parser, knowing only what a browser needs.

Checks that every line ends with CR LF and nothing else, that the bytes are UTF-8, and that the
elements are balanced: each end tag closes the element last opened (void elements, which have no
content, open nothing; a stray end tag of one is passed over). Prints, in the order of the page:
"charset <value>" for a character-set declaration, "comment <text>", "text <text>" for every run of
text that is not blank (blanks at its ends removed; "&nbsp" reads as a no-break space), "img <src>
<file>" with the file the reference names relative to the page (its %XX written back to bytes) and
"exists" or "missing", and "element <name>" for any element a report does not carry (a script, say).
Ends with a message and status 1 at the first fault.
"""
import html.parser
import os
import sys
import urllib.parse

VOID = {'meta', 'img', 'hr', 'br'}
REPORT_ELEMENTS = {'html', 'meta', 'h1', 'tr', 'td', 'font', 'strong', 'hr', 'table', 'b', 'th', 'li', 'img',
                   'p', 'allign'}


class Page(html.parser.HTMLParser):
    def __init__(self, folder):
        super().__init__(convert_charrefs=True)
        self.folder = folder
        self.open = []

    def handle_starttag(self, tag, attrs):
        if tag not in REPORT_ELEMENTS:
            print('element', tag)
        if tag == 'meta':
            for name, value in attrs:
                if name == 'charset':
                    print('charset', value)
        if tag == 'img':
            src = dict(attrs).get('src', '')
            path = os.path.normpath(os.path.join(self.folder, urllib.parse.unquote(src)))
            print('img', src, path, 'exists' if os.path.isfile(path) else 'missing')
        if tag not in VOID:
            self.open.append(tag)

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        if tag not in VOID:
            self.open.pop()

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if not self.open or self.open[-1] != tag:
            sys.exit('end tag %s closes %s at line %d' % (tag, self.open[-1] if self.open else 'nothing',
                                                           self.getpos()[0]))
        self.open.pop()

    def handle_data(self, data):
        text = data.strip(' \r\n\t')
        if text:
            print('text', text)

    def handle_comment(self, data):
        print('comment', data)


def main():
    path = sys.argv[1]
    data = open(path, 'rb').read()
    if not data.endswith(b'\r\n') or b'\n' in data.replace(b'\r\n', b'') or b'\r' in data.replace(b'\r\n', b''):
        sys.exit('a line does not end with CR LF')
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        sys.exit('not UTF-8: %s' % e)
    page = Page(os.path.dirname(os.path.abspath(path)))
    page.feed(text)
    page.close()
    if page.open:
        sys.exit('elements left open: %s' % ' '.join(page.open))


main()

#!/usr/bin/env python3
"""What a file the program wrote is, as readers we did not write see it, whatever its name says.

Prints one line, the kind and what the kind's reader found:
  IMAGE <format> <width> <height> <frames>   Pillow opened it (BMP, JPEG, GIF)
  STL-BINARY <facets>                        84 bytes, then 50 per facet, the count agreeing
  STL-ASCII <facets>                         solid ... endsolid, every facet three vertices of three numbers
  DXF <entities> <audit errors>              ezdxf read it
  TECPLOT <zones>                            a TITLE line and zones
  CSV <rows> <columns>                       Python's csv reader: a title, then rows of several fields
  HTML <elements>                            Python's HTML parser found an html element
  TEXT <first line>                          none of the above
"""
import csv
import html.parser
import struct
import sys


def image(path):
    try:
        from PIL import Image
        with Image.open(path) as im:
            im.load()
            return "IMAGE %s %d %d %d" % (im.format, im.size[0], im.size[1], getattr(im, "n_frames", 1))
    except Exception:
        return None


def stl_binary(data):
    if len(data) < 84:
        return None
    (n,) = struct.unpack_from("<I", data, 80)
    if len(data) != 84 + 50 * n:
        return None
    return "STL-BINARY %d" % n


def stl_ascii(data):
    try:
        text = data.decode("ascii")
    except UnicodeDecodeError:
        return None
    words = text.split()
    if len(words) < 2 or words[0] != "solid" or "endsolid" not in words:
        return None
    lines = [l.split() for l in text.splitlines() if l.strip()]
    facets = 0
    i = 1
    while i < len(lines) and lines[i][0] == "facet":
        block = lines[i : i + 7]
        if len(block) < 7 or block[0][:2] != ["facet", "normal"] or block[1] != ["outer", "loop"]:
            return None
        for v in block[2:5]:
            if len(v) != 4 or v[0] != "vertex":
                return None
            [float(x) for x in v[1:]]
        if block[5] != ["endloop"] or block[6] != ["endfacet"]:
            return None
        facets += 1
        i += 7
    if i >= len(lines) or lines[i][0] != "endsolid":
        return None
    return "STL-ASCII %d" % facets


def dxf(path):
    try:
        import ezdxf

        doc = ezdxf.readfile(path)
    except Exception:
        return None
    auditor = doc.audit()
    return "DXF %d %d" % (len(doc.modelspace()), len(auditor.errors))


class Html_Elements(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.tags = []

    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)


def text_kind(data):
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return None
    lines = text.splitlines()
    first = lines[0] if lines else ""
    if first.startswith("TITLE") and any(l.startswith("ZONE") for l in lines):
        return "TECPLOT %d" % sum(1 for l in lines if l.startswith("ZONE"))
    parser = Html_Elements()
    parser.feed(text)
    if "html" in parser.tags:
        return "HTML %d" % len(parser.tags)
    rows = [r for r in csv.reader(lines) if r]
    if len(rows) > 2 and len(rows[1]) > 1 and all(len(r) > 1 for r in rows[1:]):
        return "CSV %d %d" % (len(rows), max(len(r) for r in rows))
    return "TEXT " + first


def kind(path):
    with open(path, "rb") as f:
        data = f.read()
    for k in (stl_binary(data), stl_ascii(data), image(path), dxf(path) if data[:1] in b" 0" else None,
              text_kind(data)):
        if k:
            return k
    return "UNKNOWN"


if __name__ == "__main__":
    print(kind(sys.argv[1]))

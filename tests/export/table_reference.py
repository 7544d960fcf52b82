#!/usr/bin/env python3
"""Reads a TECPLOT or CSV mesh table knowing nothing of the program's writer.

Checks CR LF line ends, the two header lines, every zone's N and E against the rows that follow,
every value by float(), each row's width against the variables line, and every corner within 1..N.
TECPLOT rows keep the fixed-width layout (15 characters a value, three blanks between). A CSV file is
read whole by the csv module: every row is values without blanks joined by ", ", a zone row is
"ZONE", "T=<name>", "N=<n>", "E=<e>", "DATAPACKING=POINT", "ZONETYPE=<type>", "C=BLACK". Prints
"title <text>", "variables <names joined by |>" and one "zone <name> <type> <N> <E> <values per
row>" line per zone; with --values also "node <values as Python writes them, joined by |>" and
"cell <corners joined by |>" for every row. Exits with status 1 at the first fault, naming it.
"""
import csv
import re
import sys

CORNERS = {'FEBRICK': 8, 'FETETRAHEDRON': 4, 'FEQUADRILATERAL': 4, 'FETRIANGLE': 3}
ZONE = re.compile(r'ZONE T=([^,]*),N=(\d+),E=(\d+),DATAPACKING=POINT,ZONETYPE=(\w+),C=BLACK')


def fail(text):
    sys.exit(text)


def header(lines):
    if len(lines) < 2:
        fail('fewer than two header lines')
    title, variables = lines[0], lines[1]
    m = re.fullmatch(r'TITLE = "([^"]*)"', title)
    if m:
        if not variables.startswith('VARIABLES = '):
            fail('no VARIABLES line: %r' % variables)
        names = re.findall(r'"([^"]*)"', variables)
        rebuilt = 'VARIABLES = ' + ', '.join('"%s"' % n for n in names)
        if rebuilt != variables:
            fail('variables line is not quoted names joined by ", ": %r' % variables)
        return m.group(1), names
    if '"' in title or title.startswith('TITLE'):
        fail('CSV title line carries TECPLOT framing: %r' % title)
    rows = list(csv.reader([variables], skipinitialspace=True))
    names = rows[0]
    if ', '.join(names) != variables:
        fail('CSV variables line is not names joined by ", ": %r' % variables)
    return title, names


def csv_rows(lines):
    """Every line's values through the csv module; each line must be values without blanks joined by ", "."""
    rows = list(csv.reader(lines[2:], skipinitialspace=True))
    for k, row in enumerate(rows):
        if any(' ' in v or v == '' for v in row) or ', '.join(row) != lines[k + 2]:
            fail('CSV row %d is not values without blanks joined by ", ": %r' % (k + 3, lines[k + 2]))
    return rows


def csv_zone(row, k):
    if len(row) != 7 or row[0] != 'ZONE' or row[4] != 'DATAPACKING=POINT' or row[6] != 'C=BLACK':
        fail('no zone row at row %d: %r' % (k + 1, row))
    parts = [v.split('=', 1) for v in row[1:4]] + [row[5].split('=', 1)]
    if [p[0] for p in parts] != ['T', 'N', 'E', 'ZONETYPE'] or any(len(p) != 2 for p in parts):
        fail('no zone row at row %d: %r' % (k + 1, row))
    return parts[0][1], int(parts[1][1]), int(parts[2][1]), parts[3][1]


def main(path, show_values=False):
    data = open(path, 'rb').read()
    if not data.endswith(b'\r\n') or b'\n' in data.replace(b'\r\n', b'') or b'\r' in data.replace(b'\r\n', b''):
        fail('line ends are not CR LF')
    lines = data.decode('utf-8').split('\r\n')[:-1]
    title, names = header(lines)
    is_csv = not lines[0].startswith('TITLE')
    rows = csv_rows(lines) if is_csv else None
    if names[:3] != ['X', 'Y', 'Z']:
        fail('columns do not begin X, Y, Z: %r' % names)
    print('title', title)
    print('variables', '|'.join(names))
    k = 2
    while k < len(lines):
        if is_csv:
            name, n, e, kind = csv_zone(rows[k - 2], k)
        else:
            m = ZONE.fullmatch(lines[k])
            if not m:
                fail('no zone line at row %d: %r' % (k + 1, lines[k]))
            name, n, e, kind = m.group(1), int(m.group(2)), int(m.group(3)), m.group(4)
        if kind not in CORNERS:
            fail('unknown zone type %s' % kind)
        k += 1
        for i in range(n):
            if k >= len(lines):
                fail('zone %s ends before its %d nodes' % (name, n))
            fields = rows[k - 2] if is_csv else lines[k].split()
            values = [float(v) for v in fields]
            if len(values) != len(names):
                fail('row %d has %d values for %d variables' % (k + 1, len(values), len(names)))
            if not is_csv and len(lines[k]) != 15 + 18 * (len(values) - 1):
                fail('row %d is %d long' % (k + 1, len(lines[k])))
            if show_values:
                print('node', '|'.join(repr(v) for v in values))
            k += 1
        for j in range(e):
            if k >= len(lines):
                fail('zone %s ends before its %d elements' % (name, e))
            corners = [int(v) for v in (rows[k - 2] if is_csv else lines[k].split())]
            if len(corners) != CORNERS[kind]:
                fail('row %d has %d corners' % (k + 1, len(corners)))
            if any(c < 1 or c > n for c in corners):
                fail('row %d has a corner outside 1..%d' % (k + 1, n))
            if show_values:
                print('cell', '|'.join(str(c) for c in corners))
            k += 1
        print('zone', name, kind, n, e, len(names))


if __name__ == '__main__':
    main(sys.argv[-1], '--values' in sys.argv[1:-1])

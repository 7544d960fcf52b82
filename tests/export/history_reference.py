#!/usr/bin/env python3
"""Reads a history table back knowing only its published layout, not the writer's code.

TECPLOT: the title and variables lines, then zone lines and rows; every row holds one value per
variable in the fixed fields (reals of 15 characters, separated by three blanks; counts and steps of
10 characters, after a real by three blanks, after another count by nothing; a count too wide for
its field widens it, with one blank before it); every value is read by float() or int(). CSV: the title line, then the header and the rows by the csv module; every row
has as many values as the header names, joined by a comma and a blank, with no other blanks.

Prints "title <title>", "variables <a|b|..>" or "header <a|b|..>", "zone <name>", "row <values>"
(each value as Python writes it), and ends with a message and status 1 at the first fault. An empty
file prints "empty".
"""
import csv
import re
import sys

REAL = re.compile(r' *-?[0-9]\.[0-9]{7}E[+-][0-9]{2,3}')
COUNT = re.compile(r' *-?[0-9]+')


def fail(message):
    sys.exit(message)


def read_lines(path):
    data = open(path, 'rb').read()
    if not data:
        return []
    if not data.endswith(b'\r\n') or b'\n' in data.replace(b'\r\n', b'') or b'\r' in data.replace(b'\r\n', b''):
        fail('line ends are not CR LF')
    lines = data.decode('ascii').split('\r\n')[:-1]
    for k, line in enumerate(lines):
        if line != line.rstrip(' '):
            fail('line %d ends in blanks' % (k + 1))
    return lines


def tecplot(lines):
    m = re.fullmatch(r'TITLE = "([^"]*)"', lines[0])
    if not m:
        fail('no title line: %r' % lines[0])
    print('title', m.group(1))
    if len(lines) < 2:
        fail('no variables line')
    m = re.fullmatch(r'VARIABLES = (.*)', lines[1])
    names = re.findall(r'"([^"]*)"', m.group(1)) if m else []
    if not names or m.group(1) != ', '.join('"%s"' % n for n in names):
        fail('bad variables line: %r' % lines[1])
    print('variables', '|'.join(names))
    # The counts are integer fields; so is the step number of a table against the step.
    kinds = ['real'] * len(names)
    if names[1:] == ['Node', 'Element']:
        kinds = ['count' if names[0] == 'vsStep' else 'real', 'count', 'count']
    for k, line in enumerate(lines[2:], start=3):
        if line.startswith('ZONE'):
            m = re.fullmatch(r'ZONE T=([^,"]+)', line)
            if not m:
                fail('bad zone line %d: %r' % (k, line))
            print('zone', m.group(1))
            continue
        pos, values = 0, []
        for c, kind in enumerate(kinds):
            if c > 0 and (kind == 'real' or kinds[c - 1] == 'real'):
                if line[pos:pos + 3] != '   ':
                    fail('row %d: no three blanks before value %d' % (k, c + 1))
                pos += 3
            width = 15 if kind == 'real' else 10
            field = line[pos:pos + width]
            if kind == 'count':
                m = COUNT.match(line, pos)
                wide = m.group(0) if m else ''
                if len(wide) > width and re.fullmatch(r' -?[0-9]+', wide):
                    field = wide
            if len(field) < width or not (REAL if kind == 'real' else COUNT).fullmatch(field):
                fail('row %d: value %d is not a %s of %d characters: %r' % (k, c + 1, kind, width, field))
            values.append(float(field) if kind == 'real' else int(field))
            pos += len(field)
        if pos != len(line):
            fail('row %d holds more than %d values' % (k, len(kinds)))
        print('row', ' '.join(repr(v) for v in values))


def comma_separated(lines):
    print('title', lines[0])
    if len(lines) < 2:
        fail('no header line')
    for k, line in enumerate(lines[1:], start=2):
        # Column names may hold blanks ("Time step"); values never do.
        if re.search(r',(?! )', line) or any(not f or (k > 2 and ' ' in f) for f in line.split(', ')):
            fail('line %d: values not joined by ", " alone: %r' % (k, line))
    rows = list(csv.reader(lines[1:], skipinitialspace=True))
    header = rows[0]
    print('header', '|'.join(header))
    for k, row in enumerate(rows[1:], start=3):
        if len(row) != len(header):
            fail('row %d has %d values under %d names' % (k, len(row), len(header)))
        values = [int(v) if re.fullmatch(r'-?[0-9]+', v) else float(v) for v in row]
        print('row', ' '.join(repr(v) for v in values))


def main():
    lines = read_lines(sys.argv[1])
    if not lines:
        print('empty')
    elif lines[0].startswith('TITLE = '):
        tecplot(lines)
    else:
        comma_separated(lines)


main()

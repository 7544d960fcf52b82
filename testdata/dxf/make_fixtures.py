#!/usr/bin/python3
"""Makes the small DXF drawings that tests/files/dxf_fixtures_test.cpp and the 2-D walk of tests/e2e
read.

Run once with python3-ezdxf installed (Debian package python3-ezdxf); the drawings are kept in this
folder, so the tests need no ezdxf. Each drawing shows one way users' drawings are really written.
"""
import math
import os

import ezdxf
from ezdxf.math import rational_bspline_from_arc

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def new():
    doc = ezdxf.new("R2000")
    return doc, doc.modelspace()


def lwpolyline_bulges():
    # A closed outline of three straight sides and a half circle (bulge 1) from (10, 0) to (10, 10).
    doc, msp = new()
    msp.add_lwpolyline([(0, 0, 0), (10, 0, 1), (10, 10, 0), (0, 10, 0)], format="xyb", close=True)
    doc.saveas(path("lwpolyline_bulges.dxf"))


def mirrored_insert():
    # Block with a quarter arc about (5, 0) of radius 2 from 0 to 90 degrees and a line, placed at
    # (100, 0) mirrored in x, and once more unmirrored at (0, 50).
    doc, msp = new()
    blk = doc.blocks.new("ARCBLK")
    blk.add_arc((5, 0), 2, 0, 90)
    blk.add_line((0, 0), (3, 0))
    msp.add_blockref("ARCBLK", (100, 0), dxfattribs={"xscale": -1})
    msp.add_blockref("ARCBLK", (0, 50))
    doc.saveas(path("mirrored_insert.dxf"))


def nested_inserts():
    # TOP places MID, MID places INNER: the line (0, 0)-(1, 0) of INNER passes three placements.
    doc, msp = new()
    inner = doc.blocks.new("INNER")
    inner.add_line((0, 0), (1, 0))
    inner.add_circle((0, 0), 0.5)
    mid = doc.blocks.new("MID")
    mid.add_blockref("INNER", (10, 0), dxfattribs={"rotation": 90})
    top = doc.blocks.new("TOP")
    top.add_blockref("MID", (0, 0), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})
    msp.add_blockref("TOP", (100, 100))
    doc.saveas(path("nested_inserts.dxf"))


def self_insert():
    # A block that places itself: refused, the block's own line is kept once.
    doc, msp = new()
    blk = doc.blocks.new("SELF")
    blk.add_line((0, 0), (1, 0))
    blk.add_blockref("SELF", (5, 0))
    msp.add_blockref("SELF", (0, 0))
    doc.saveas(path("self_insert.dxf"))


def extrusion_arcs():
    # Arcs and a circle drawn on the underside (extrusion 0, 0, -1), as mirrored parts are saved.
    doc, msp = new()
    neg = {"extrusion": (0, 0, -1)}
    msp.add_arc((5, 0), 2, 0, 90, dxfattribs=neg)
    msp.add_circle((-3, 4), 1, dxfattribs=neg)
    doc.saveas(path("extrusion_arcs.dxf"))


def ocs_polylines():
    # The same closed outline once as LWPOLYLINE and once as POLYLINE, both with extrusion (0, 0, -1)
    # and elevation 2; and an INSERT with extrusion (0, 0, -1).
    doc, msp = new()
    pts = [(0, 0, 0), (4, 0, -1), (4, 4, 0)]
    msp.add_lwpolyline(pts, format="xyb", close=True,
                       dxfattribs={"extrusion": (0, 0, -1), "elevation": 2})
    p = msp.add_polyline2d([(0, 0), (4, 0), (4, 4)], close=True,
                           dxfattribs={"extrusion": (0, 0, -1), "elevation": (0, 0, 2), "layer": "P2D"})
    p.vertices[1].dxf.bulge = -1
    blk = doc.blocks.new("B")
    blk.add_line((1, 0), (2, 0))
    msp.add_blockref("B", (10, 0), dxfattribs={"extrusion": (0, 0, -1)})
    doc.saveas(path("ocs_polylines.dxf"))


def paper_space():
    # One line in model space; a sheet border and a line on the paper-space layout.
    doc, msp = new()
    msp.add_line((0, 0), (1, 0))
    psp = doc.layout("Layout1")
    psp.add_lwpolyline([(0, 0), (420, 0), (420, 297), (0, 297)], close=True)
    psp.add_line((10, 10), (20, 10))
    psp.add_circle((50, 50), 5)
    doc.saveas(path("paper_space.dxf"))


def splines():
    # A clamped cubic spline and a rational quarter... full circle spline (with weights).
    doc, msp = new()
    msp.add_open_spline([(0, 0, 0), (1, 2, 0), (3, 2, 0), (4, 0, 0)], degree=3)
    circle = rational_bspline_from_arc(center=(10, 0), radius=2, start_angle=0, end_angle=360)
    spline = msp.add_spline()
    spline.apply_construction_tool(circle)
    doc.saveas(path("splines.dxf"))


def open_chain():
    # Three lines end to end that do not close, and an open LWPOLYLINE.
    doc, msp = new()
    msp.add_line((0, 0), (1, 0))
    msp.add_line((1, 0), (1, 1))
    msp.add_line((1, 1), (0, 2))
    msp.add_lwpolyline([(5, 0, 0), (6, 0, 0.5), (6, 1, 0)], format="xyb")
    doc.saveas(path("open_chain.dxf"))


def binary():
    doc, msp = new()
    msp.add_line((0, 0), (1, 0))
    doc.saveas(path("binary.dxf"), fmt="bin")


def bom_cr():
    # A drawing with a byte-order mark in front and a lone CR at the end of every line.
    doc, msp = new()
    msp.add_line((0, 0), (1, 0))
    msp.add_circle((5, 5), 1)
    doc.saveas(path("bom_cr_source.tmp"))
    with open(path("bom_cr_source.tmp"), "rb") as f:
        text = f.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r")
    os.remove(path("bom_cr_source.tmp"))
    with open(path("bom_cr.dxf"), "wb") as f:
        f.write(b"\xef\xbb\xbf" + text)


def nonascii_layer():
    # Layer names outside the drawing's code page are written as \U+XXXX: one shown, one off.
    doc, msp = new()
    doc.layers.add("轮廓_Контур", color=3)
    hidden = doc.layers.add("隐藏")
    hidden.off()
    msp.add_line((0, 0), (1, 0), dxfattribs={"layer": "轮廓_Контур"})
    msp.add_line((0, 1), (1, 1), dxfattribs={"layer": "隐藏"})
    doc.saveas(path("nonascii_layer.dxf"))


def block_loop_spline():
    # Two inserts of a block holding a closed LWPOLYLINE and a SPLINE.
    doc, msp = new()
    blk = doc.blocks.new("P")
    blk.add_lwpolyline([(0, 0), (1, 0), (1, 1), (0, 1)], close=True)
    blk.add_open_spline([(0, 0, 0), (1, 1, 0), (2, 1, 0), (3, 0, 0)], degree=3)
    msp.add_blockref("P", (0, 0))
    msp.add_blockref("P", (100, 0))
    doc.saveas(path("block_loop_spline.dxf"))


def uneven_insert():
    # An arc and a circle placed with scale factors 1 and 2: an ellipse, kept as lines.
    doc, msp = new()
    blk = doc.blocks.new("E")
    blk.add_circle((0, 0), 1)
    blk.add_lwpolyline([(1, 0, 1), (-1, 0, 1)], format="xyb", close=True)
    msp.add_blockref("E", (0, 0), dxfattribs={"xscale": 1, "yscale": 2})
    doc.saveas(path("uneven_insert.dxf"))


def upsetting():
    # An axisymmetric upsetting as a user draws its half section: the billet 20 wide (its radius) and
    # 30 high on the axis, a plate 40 wide and 10 high above it and one below it, each touching the
    # billet, on layers of their own.
    doc, msp = new()
    for name, (x0, y0, x1, y1) in (("BILLET", (0, 0, 20, 30)), ("UPPER", (0, 30, 40, 40)),
                                   ("LOWER", (0, -10, 40, 0))):
        doc.layers.add(name)
        msp.add_lwpolyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], close=True,
                           dxfattribs={"layer": name})
    doc.saveas(path("upsetting.dxf"))


for make in (lwpolyline_bulges, mirrored_insert, nested_inserts, self_insert, extrusion_arcs,
             ocs_polylines, paper_space, splines, open_chain, binary, bom_cr, nonascii_layer,
             block_loop_spline, uneven_insert, upsetting):
    make()

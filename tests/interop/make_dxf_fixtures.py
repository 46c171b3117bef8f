#!/usr/bin/python3
"""Writes DXF files with ezdxf, as another program would hand them to us.

Usage: make_dxf_fixtures.py OUTDIR

The files and their contents are fixed: the tests that open them expect exactly these
entities, coordinates, header values and encodings.
"""
import math
import pathlib
import sys

import ezdxf
from ezdxf.enums import TextEntityAlignment

JAPANESE = "平面図 Ａ－１"


def new_doc(version, limmax, ltscale=1.0, shift_jis=False, units=4):
    """A new drawing in millimetres unless told otherwise (ezdxf's own default is metres)."""
    doc = ezdxf.new(version)
    if version != "R12":
        doc.units = units
    doc.header["$LTSCALE"] = ltscale
    doc.modelspace().dxf.limmax = limmax
    if shift_jis:
        doc.header["$DWGCODEPAGE"] = "ANSI_932"
        doc.encoding = "cp932"
    return doc


def add_basic(msp):
    msp.add_line((20, 10), (400, 10))
    msp.add_circle((100, 150), 30)
    msp.add_arc((300, 150), 40, 0, 90)
    msp.add_text(JAPANESE, dxfattribs={"height": 5, "insert": (20, 280)})
    msp.add_line((420, 297), (410, 297))
    msp.add_line((50, 50), (50.1, 50))  # vanishes at 1/2


def r12_fit():
    """R12, $LTSCALE 1 and $LIMMAX (420, 297): larger than A4, so it is scaled; the Japanese
    text is written as \\U+ escapes because the code page is ANSI_1252."""
    doc = new_doc("R12", (420, 297))
    add_basic(doc.modelspace())
    return doc


def r12_ltscale():
    """R12 whose limits fit A4 but whose $LTSCALE 2 makes them twice as large."""
    doc = new_doc("R12", (200, 100), ltscale=2.0)
    msp = doc.modelspace()
    msp.add_line((10, 20), (110, 20))
    msp.add_circle((60, 60), 10)
    return doc


def r12_fits_sheet():
    """R12 with $LIMMAX (250, 200): fits A4 landscape, read at 1:1."""
    doc = new_doc("R12", (250, 200))
    msp = doc.modelspace()
    msp.add_line((10, 20), (30, 40))
    msp.add_circle((100, 80), 12.5)
    msp.add_arc((150, 100), 20, 30, 120)
    msp.add_text("Plan A", dxfattribs={"height": 3.5, "insert": (5, 190), "rotation": 30})
    return doc


def add_rich(doc, origin_scale):
    """LWPOLYLINE, ELLIPSE, ARC, CIRCLE, TEXT, DIMENSION, SPLINE, INSERT and HATCH."""
    k = origin_scale
    msp = doc.modelspace()
    octagon = [(k * (60 + 20 * math.cos(i * math.pi / 4)), k * (60 + 20 * math.sin(i * math.pi / 4)))
               for i in range(8)]
    msp.add_lwpolyline(octagon, close=True)
    msp.add_ellipse((k * 150, k * 60), major_axis=(k * 30, 0), ratio=0.5)
    msp.add_arc((k * 200, k * 60), k * 15, 45, 180)
    msp.add_circle((k * 100, k * 150), k * 25)
    msp.add_text(JAPANESE, dxfattribs={"height": 5, "insert": (k * 10, k * 190)})
    dim = msp.add_linear_dim(base=(k * 50, k * 120), p1=(k * 20, k * 110), p2=(k * 120, k * 110))
    dim.render()
    msp.add_spline_control_frame([(k * 10, k * 10), (k * 30, k * 40), (k * 60, k * 5), (k * 90, k * 30)])
    block = doc.blocks.new(name="MARK")
    block.add_line((0, 0), (5, 5))
    msp.add_blockref("MARK", (k * 180, k * 150))
    hatch = msp.add_hatch(color=2)
    hatch.paths.add_polyline_path([(k * 160, k * 100), (k * 190, k * 100), (k * 190, k * 130)], is_closed=True)
    return msp


def r2000_shift_jis():
    """R2000 with $DWGCODEPAGE ANSI_932 (texts in Shift-JIS), within A4: read at 1:1."""
    doc = new_doc("R2000", (250, 200), shift_jis=True)
    add_rich(doc, 1)
    return doc


def r2018_utf8():
    """R2018 (texts in UTF-8), 10 m wide: read at 1/50; long polylines and splines."""
    doc = new_doc("R2018", (420, 297))
    msp = add_rich(doc, 40)
    msp.add_line((0, 0), (10000, 0))
    wave = [(20 * i, 3000 + 100 * math.sin(i / 5)) for i in range(300)]
    msp.add_lwpolyline(wave)
    msp.add_spline_control_frame([(4000 + 30 * i, 5000 + 200 * math.sin(i / 3)) for i in range(120)])
    return doc


UNITS = {"inch": 1, "foot": 2, "cm": 5, "m": 6, "mm": 4}


def units(name):
    """R2000 in the unit `name`: one line of one unit from (1, 1), limits (3, 3) units."""
    def make():
        doc = new_doc("R2000", (3, 3), units=UNITS[name])
        doc.modelspace().add_line((1, 1), (2, 1))
        return doc
    return make


def inserts():
    """Blocks placed by point, scale and rotation, nested, arrayed, referring to themselves, with
    attributes, and their BYBLOCK line type; limits within A4."""
    doc = new_doc("R2000", (250, 200))
    doc.linetypes.add("CENTER", pattern=[2.0, 1.25, -0.25, 0.25, -0.25], description="Center")
    b = doc.blocks.new(name="B", base_point=(0, 0))
    b.add_line((0, 0), (10, 0), dxfattribs={"linetype": "BYBLOCK"})
    b.add_arc((0, 0), 5, 0, 90)
    n = doc.blocks.new(name="N")
    n.add_blockref("B", (20, 0))
    selfish = doc.blocks.new(name="S")
    selfish.add_line((0, 0), (1, 1))
    selfish.add_blockref("S", (5, 5))
    msp = doc.modelspace()
    msp.add_blockref("B", (100, 50), dxfattribs={"rotation": 90, "xscale": 2, "yscale": 2,
                                                "linetype": "CENTER"})
    msp.add_blockref("B", (150, 50), dxfattribs={"xscale": 2, "yscale": 1})
    msp.add_blockref("B", (200, 50), dxfattribs={"xscale": 2, "yscale": 1, "rotation": 30})
    msp.add_blockref("N", (0, 100))
    msp.add_blockref("S", (50, 150))
    grid = msp.add_blockref("B", (10, 10))
    grid.grid(size=(2, 3), spacing=(20, 10))
    tagged = msp.add_blockref("B", (100, 150))
    tagged.add_attrib("NAME", "Pump 1", (100, 145), dxfattribs={"height": 2.5})
    hidden = tagged.add_attrib("CODE", "secret", (100, 140), dxfattribs={"height": 2.5})
    hidden.is_invisible = True
    return doc


def texts():
    """MTEXT with formatting codes and TEXT with DXF's justifications."""
    doc = new_doc("R2000", (250, 200))
    msp = doc.modelspace()
    msp.add_mtext("Line one\\PLine {\\H2;two}", dxfattribs={"insert": (10, 100), "char_height": 5,
                                                          "attachment_point": 1})
    msp.add_text("C", dxfattribs={"height": 4}).set_placement((50, 50), align=TextEntityAlignment.CENTER)
    msp.add_text("M", dxfattribs={"height": 4}).set_placement((50, 60), align=TextEntityAlignment.MIDDLE)
    msp.add_text("T", dxfattribs={"height": 4}).set_placement((50, 70), align=TextEntityAlignment.TOP_RIGHT)
    msp.add_text("A", dxfattribs={"height": 4}).set_placement((10, 10), (40, 40),
                                                             align=TextEntityAlignment.ALIGNED)
    return doc


def curves():
    """A rotated ellipse, a spline through six points, a cubic Bézier spline, a bulged
    polyline, a closed 2D POLYLINE of three vertices and a SOLID."""
    doc = new_doc("R2000", (250, 200))
    msp = doc.modelspace()
    msp.add_ellipse((100, 100), major_axis=(30, 30), ratio=0.5)
    msp.add_spline([(10, 150), (30, 170), (50, 150), (70, 170), (90, 150), (110, 170)])
    msp.add_open_spline([(150, 150), (160, 180), (180, 120), (190, 150)], degree=3)
    msp.add_lwpolyline([(10, 10, 0, 0, 1), (20, 10, 0, 0, 0)], format="xyseb")
    msp.add_polyline2d([(30, 10), (40, 10), (35, 20)], close=True)
    msp.add_solid([(60, 10), (70, 10), (60, 20), (70, 20)])
    return doc


def layers():
    """Lines on a layer turned off, a frozen one and one whose line type is DASHED."""
    doc = new_doc("R2000", (250, 200))
    doc.linetypes.add("DASHED", pattern=[0.75, 0.5, -0.25], description="Dashed")
    doc.layers.add("OFF").off()
    doc.layers.add("FROZEN").freeze()
    doc.layers.add("DASH", linetype="DASHED")
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0), dxfattribs={"layer": "OFF"})
    msp.add_line((0, 10), (10, 10), dxfattribs={"layer": "FROZEN"})
    msp.add_line((0, 20), (10, 20), dxfattribs={"layer": "DASH"})
    msp.add_line((0, 30), (10, 30), dxfattribs={"layer": "DASH", "linetype": "CONTINUOUS"})
    return doc


FIXTURES = {
    "inserts.dxf": inserts,
    "texts.dxf": texts,
    "curves.dxf": curves,
    "layers.dxf": layers,
    "r12_fit.dxf": r12_fit,
    "r12_ltscale.dxf": r12_ltscale,
    "r12_fits_sheet.dxf": r12_fits_sheet,
    "r2000_shift_jis.dxf": r2000_shift_jis,
    "r2018_utf8.dxf": r2018_utf8,
    **{f"units_{name}.dxf": units(name) for name in UNITS},
}


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    ezdxf.options.write_fixed_meta_data_for_testing = True
    for name, make in FIXTURES.items():
        make().saveas(out / name)


if __name__ == "__main__":
    main()

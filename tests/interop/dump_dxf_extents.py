#!/usr/bin/python3
"""Prints what ezdxf makes of the model space of a DXF file after exploding its blocks itself:

  COUNT CIRCLE n      circles
  COUNT TEXT n        texts and visible attributes
  COUNT MTEXT n       multi-line texts
  UNITS mm            millimetres per drawing unit ($INSUNITS)
  EXTENTS w h         width and height of every line, arc, circle, ellipse, spline and polyline
                      (texts left out), in drawing units

Usage: dump_dxf_extents.py FILE
"""
import sys

from ezdxf import bbox, recover

MM = {1: 25.4, 2: 304.8, 4: 1.0, 5: 10.0, 6: 1000.0, 7: 1e6, 14: 100.0}
SHAPES = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE", "LWPOLYLINE", "POLYLINE", "SOLID",
          "TRACE", "3DFACE"}


def exploded(entities, depth=0):
    for e in entities:
        kind = e.dxftype()
        if kind == "INSERT" and depth < 64:
            for cell in (e.multi_insert() if e.mcount > 1 else [e]):
                yield from exploded(cell.virtual_entities(), depth + 1)
                for a in cell.attribs:
                    yield a
        elif kind == "DIMENSION" and depth < 64:
            yield from exploded(e.virtual_entities(), depth + 1)
        else:
            yield e


def main():
    doc, _ = recover.readfile(sys.argv[1])
    entities = list(exploded(doc.modelspace()))
    circles = sum(1 for e in entities if e.dxftype() == "CIRCLE")
    texts = sum(1 for e in entities
                if e.dxftype() == "TEXT" or (e.dxftype() == "ATTRIB" and not e.is_invisible))
    shapes = [e for e in entities if e.dxftype() in SHAPES]
    box = bbox.extents(shapes, fast=False)
    print("COUNT CIRCLE", circles)
    print("COUNT TEXT", texts)
    print("COUNT MTEXT", sum(1 for e in entities if e.dxftype() == "MTEXT"))
    print("UNITS", MM.get(doc.header.get("$INSUNITS", 0), 1.0))
    if box.has_data:
        print("EXTENTS", box.size.x, box.size.y)


if __name__ == "__main__":
    main()

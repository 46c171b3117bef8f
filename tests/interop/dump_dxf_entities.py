#!/usr/bin/python3
"""Prints the LINE, CIRCLE, ARC, TEXT and ELLIPSE entities of the ENTITIES section of each DXF file as
ezdxf reads them (model space and the active paper space), one per line:

  FILE LINE x1 y1 x2 y2
  FILE CIRCLE x y r
  FILE ARC x y r start end
  FILE TEXT x y height
  FILE ELLIPSE x y

(ELLIPSE is listed because it reads as an arc too, and so keeps the order of the arcs.)

Usage: dump_dxf_entities.py FILE...
"""
import sys

from ezdxf import recover


def rows(entity):
    d = entity.dxf
    kind = entity.dxftype()
    if kind == "LINE":
        return [d.start.x, d.start.y, d.end.x, d.end.y]
    if kind == "CIRCLE":
        return [d.center.x, d.center.y, d.radius]
    if kind == "ARC":
        return [d.center.x, d.center.y, d.radius, d.start_angle, d.end_angle]
    if kind == "TEXT":
        return [d.insert.x, d.insert.y, d.height]
    if kind == "ELLIPSE":
        return [d.center.x, d.center.y]
    return None


def dump(path):
    doc, _ = recover.readfile(path)
    for layout in (doc.modelspace(), doc.layouts.active_layout()):
        for entity in layout:
            values = rows(entity)
            if values is not None:
                print(path, entity.dxftype(), " ".join(f"{v:.6f}" for v in values))


def main():
    for path in sys.argv[1:]:
        dump(path)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Prints where ezdxf places each text, circle, arc and ellipse of the model space of a DXF
file, in model space order, one line each:
  TEXT x y rotation          (the alignment point and the rotation in degrees)
  CIRCLE cx cy r
  ARC cx cy r sx sy ex ey    (centre, radius, start and end points)
  ELLIPSE cx cy sx sy ex ey  (centre, start and end points)

Usage: dump_dxf_placements.py FILE
"""
import sys

import ezdxf


def placement(entity):
    kind = entity.dxftype()
    if kind == "TEXT":
        _, first, second = entity.get_placement()
        at = second if second is not None else first
        return [kind, at.x, at.y, entity.dxf.rotation]
    if kind == "CIRCLE":
        c = entity.dxf.center
        return [kind, c.x, c.y, entity.dxf.radius]
    if kind == "ARC":
        c, s, e = entity.dxf.center, entity.start_point, entity.end_point
        return [kind, c.x, c.y, entity.dxf.radius, s.x, s.y, e.x, e.y]
    if kind == "ELLIPSE":
        c, s, e = entity.dxf.center, entity.start_point, entity.end_point
        return [kind, c.x, c.y, s.x, s.y, e.x, e.y]
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: dump_dxf_placements.py FILE")
    for entity in ezdxf.readfile(sys.argv[1]).modelspace():
        row = placement(entity)
        if row is not None:
            print(" ".join([row[0]] + [f"{v:.6f}" for v in row[1:]]))


if __name__ == "__main__":
    main()

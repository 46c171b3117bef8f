#!/usr/bin/python3
"""Reads each DXF file with ezdxf and audits it; fails when ezdxf refuses a file or its audit
reports an error.

Usage: check_dxf_ezdxf.py FILE...
"""
import sys

import ezdxf


def check(path):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # ezdxf raises several kinds of errors for a bad file
        return f"{path}: ezdxf cannot read it: {error!r}"
    auditor = doc.audit()
    if auditor.has_errors:
        details = "; ".join(str(e.message) for e in auditor.errors)
        return f"{path}: ezdxf audit found {len(auditor.errors)} errors: {details}"
    count = len(doc.modelspace())
    print(f"ok {path}: {count} entities, {len(auditor.fixes)} fixes, encoding {doc.encoding}")
    return None


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: check_dxf_ezdxf.py FILE...")
    failures = [f for f in map(check, sys.argv[1:]) if f]
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

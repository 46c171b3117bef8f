#!/usr/bin/python3
"""Reads each DXF file with ezdxf and audits it; fails when ezdxf refuses a file or its audit
reports an error.

Usage: check_dxf_ezdxf.py [--expect-text TEXT] [--no-fixes] FILE...
With --expect-text, each file must also hold a TEXT entity that ezdxf reads as TEXT (this
checks that the file names its code page, so that its Japanese texts are not garbled). With
--no-fixes, an audit that had to fix anything fails too.
"""
import sys

import ezdxf


def check(path, expected_text, no_fixes):
    try:
        doc = ezdxf.readfile(path)
    except Exception as error:  # ezdxf raises several kinds of errors for a bad file
        return f"{path}: ezdxf cannot read it: {error!r}"
    auditor = doc.audit()
    if auditor.has_errors:
        details = "; ".join(str(e.message) for e in auditor.errors)
        return f"{path}: ezdxf audit found {len(auditor.errors)} errors: {details}"
    if no_fixes and auditor.fixes:
        details = "; ".join(str(e.message) for e in auditor.fixes)
        return f"{path}: ezdxf audit made {len(auditor.fixes)} fixes: {details}"
    texts = [t.dxf.text for t in doc.modelspace().query("TEXT")]
    if expected_text is not None and expected_text not in texts:
        return f"{path}: no TEXT reads {expected_text!r}; ezdxf reads {texts!r}"
    count = len(doc.modelspace())
    print(f"ok {path}: {count} entities, {len(auditor.fixes)} fixes, encoding {doc.encoding}")
    return None


def main():
    args = sys.argv[1:]
    expected_text = None
    if args[:1] == ["--expect-text"] and len(args) > 1:
        expected_text, args = args[1], args[2:]
    no_fixes = args[:1] == ["--no-fixes"]
    if no_fixes:
        args = args[1:]
    if not args:
        sys.exit("usage: check_dxf_ezdxf.py [--expect-text TEXT] [--no-fixes] FILE...")
    failures = [f for f in (check(path, expected_text, no_fixes) for path in args) if f]
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

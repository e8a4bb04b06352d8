"""The command line. It runs before every build of the game, so a run without changes loads neither YAML nor PIL."""

import argparse
import fcntl
import sys
from pathlib import Path

BUILDER = Path(__file__).resolve().parent
STAMP = ".stamp"
SHOWN_PROBLEMS = 25


def _arguments(argv):
    parser = argparse.ArgumentParser(description="Builds the sample pack.")
    parser.add_argument("--source", type=Path, default=BUILDER.parent, help="the folder of feature folders")
    parser.add_argument("--output", type=Path, default=BUILDER.parents[2] / "build/pack")
    parser.add_argument("--strict", action="store_true", help="check everything anew, and fail on conflicts too")
    parser.add_argument("--show", nargs=2, metavar=("GLOB", "PNG"), help="draw the matching pictures on one sheet")
    return parser.parse_args(argv)


def _fingerprint(source):
    files = sorted([*source.glob("*/**/*.yaml"), *BUILDER.rglob("*.py")])
    return "".join(f"{path} {path.stat().st_mtime_ns} {path.stat().st_size}\n" for path in files)


def _report(severity, problems):
    for problem in problems[:SHOWN_PROBLEMS]:
        print(f"pack {severity}: {problem}", file=sys.stderr)
    if len(problems) > SHOWN_PROBLEMS:
        print(f"pack: and {len(problems) - SHOWN_PROBLEMS} more", file=sys.stderr)


def _build(arguments):
    from . import output
    from .pack import Pack

    pack = Pack.plan(arguments.source)
    errors = pack.errors
    if not errors:
        made, errors = output.update(arguments.output, pack.outputs)
        print(f"pack: made {made} of {len(pack.outputs)} files")
    # Two features that are each sound can clash when they meet; that should not stop everybody's build.
    _report("error" if arguments.strict else "warning", pack.conflicts)
    _report("error", errors)
    return not errors and not (arguments.strict and pack.conflicts)


def main(argv=None):
    arguments = _arguments(argv)
    arguments.output.mkdir(parents=True, exist_ok=True)
    # The stamp is also the lock between the builds that share one output folder.
    with open(arguments.output / STAMP, "a+") as stamp:
        fcntl.flock(stamp, fcntl.LOCK_EX)
        stamp.seek(0)
        fingerprint = _fingerprint(arguments.source)
        if arguments.strict or stamp.read() != fingerprint:
            stamp.truncate(0)
            if not _build(arguments):
                return 1
            stamp.write(fingerprint)
    if arguments.show:
        from .art.contact_sheet import contact_sheet

        pattern, target = arguments.show
        contact_sheet(arguments.output, pattern).save(target)
    return 0

#!/usr/bin/python3
"""Text extraction, one process per file, as the application runs it:
korvane-extract under the same limits the application sets (address space,
CPU time, low priority) beside the tool a user would pick for the format, on
the same files: pdftotext (poppler-utils) for PDFs, docx2txt for Word files,
odt2txt for OpenDocument files, and ooxml_text.py (Python's zipfile and
ElementTree) for spreadsheets and presentations.

    bench/extract_vs_pdftotext.py HELPER [ROUNDS] FILE...

Prints per file and per tool the median wall time of ROUNDS rounds (default
7) and the words each found."""
import os
import resource
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ODF = {"odt", "ods", "odp", "ott", "ots", "otp"}


def other_tool(path):
    ext = path.rsplit(".", 1)[-1].lower()
    if ext == "pdf":
        return "pdftotext", ["pdftotext", "-q", path, "-"]
    if ext in {"docx", "docm", "dotx", "dotm"}:
        return "docx2txt", ["docx2txt", path, "-"]
    if ext in ODF:
        return "odt2txt", ["odt2txt", path]
    return "ooxml_text.py", ["/usr/bin/python3", "-I", os.path.join(HERE, "ooxml_text.py"), path]


def limited():
    memory = 1024 ** 3
    resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
    resource.setrlimit(resource.RLIMIT_CPU, (31, 31))
    resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
    if os.environ.get("BENCH_NICE", "1") == "1":
        os.setpriority(os.PRIO_PROCESS, 0, 19)


def timed(command, preexec=None):
    start = time.perf_counter()
    out = subprocess.run(command, capture_output=True, stdin=subprocess.DEVNULL, preexec_fn=preexec).stdout
    return time.perf_counter() - start, len(out.split())


def main():
    helper = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 7
    files = [f for f in sys.argv[2:] if not f.isdigit()]
    # per tool: one list of per-round times per file, ours beside theirs
    totals = {}
    print(f"{'file':40} {'korvane-extract':>18} {'other tool':>18}  {'tool':14} words (ours / theirs)")
    for path in files:
        tool, command = other_tool(path)
        ours, theirs = [], []
        # The name tells the helper the format, as the attachment's name does.
        name = os.path.basename(path)
        for _ in range(rounds):
            t, ours_words = timed([helper, path, name, str(1024 * 1024)], limited)
            ours.append(t)
            t, their_words = timed(command)
            theirs.append(t)
        mine, other = totals.setdefault(tool, ([], []))
        mine.append(ours)
        other.append(theirs)
        print(f"{name[:40]:40} {statistics.median(ours) * 1000:15.1f} ms {statistics.median(theirs) * 1000:15.1f} ms"
              f"  {tool:14} {ours_words} / {their_words}")
    for tool, (mine, other) in totals.items():
        ours = statistics.median(sum(r[i] for r in mine) for i in range(rounds))
        theirs = statistics.median(sum(r[i] for r in other) for i in range(rounds))
        label = f"{len(mine)} files for {tool}, median round"
        print(f"{label:40} {ours * 1000:15.1f} ms {theirs * 1000:15.1f} ms  ratio {ours / theirs:.2f}")


main()

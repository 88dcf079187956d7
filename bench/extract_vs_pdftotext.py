#!/usr/bin/python3
"""Text extraction, one process per file, as the application runs it:
korvane-extract under the same limits the application sets (address space,
CPU time, low priority) beside pdftotext (poppler-utils) on the same PDFs.

    bench/extract_vs_pdftotext.py HELPER [ROUNDS] PDF...

Prints per file and in total the median wall time of ROUNDS rounds (default
7) and the words each found."""
import os
import resource
import statistics
import subprocess
import sys
import time


def limited():
    memory = 1024 ** 3
    resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
    resource.setrlimit(resource.RLIMIT_CPU, (31, 31))
    if os.environ.get("BENCH_NICE", "1") == "1":
        os.setpriority(os.PRIO_PROCESS, 0, 19)


def timed(command, preexec=None):
    start = time.perf_counter()
    out = subprocess.run(command, capture_output=True, preexec_fn=preexec).stdout
    return time.perf_counter() - start, len(out.split())


def main():
    helper = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 and sys.argv[2].isdigit() else 7
    files = [f for f in sys.argv[2:] if not f.isdigit()]
    totals = {"korvane-extract": [], "pdftotext": []}
    print(f"{'file':40} {'korvane-extract':>18} {'pdftotext':>18}  words (ours / pdftotext)")
    for path in files:
        ours, theirs = [], []
        for _ in range(rounds):
            t, ours_words = timed([helper, path, "x.pdf", str(1024 * 1024)], limited)
            ours.append(t)
            t, their_words = timed(["pdftotext", "-q", path, "-"])
            theirs.append(t)
        totals["korvane-extract"].append(ours)
        totals["pdftotext"].append(theirs)
        print(f"{os.path.basename(path)[:40]:40} {statistics.median(ours) * 1000:15.1f} ms "
              f"{statistics.median(theirs) * 1000:15.1f} ms  {ours_words} / {their_words}")
    whole = {k: statistics.median(sum(r[i] for r in v) for i in range(rounds)) for k, v in totals.items()}
    print(f"{'all files, median of the rounds':40} {whole['korvane-extract'] * 1000:15.1f} ms "
          f"{whole['pdftotext'] * 1000:15.1f} ms  ratio {whole['korvane-extract'] / whole['pdftotext']:.2f}")


main()

#!/usr/bin/python3
"""Start-up budget: the whole program from its start to the shown main window
against a bare Qt window showing one Chinese label, measured side by side.

    bench/startup_budget.py [build folder, default build] [runs, default 11]

Both run on the display in DISPLAY; without one the script runs itself under
a virtual X display (xvfb-run). Each process runs until it has certainly shown its window (the program's
splash waits 3 s, idle, before the main window), is then ended, and its CPU
time (user + system) and peak resident memory are read from the kernel's
accounting. The runs alternate between the two; the medians (with the range
of the runs: a shared machine wanders) and their ratio are printed. Budget: at most 2x the CPU and 40 MiB peak.
"""
import os
import signal
import statistics
import subprocess
import sys
import time

CPU_BUDGET = 2.0
PEAK_BUDGET_MIB = 40


def measure(program, settle):
    process = subprocess.Popen([program], cwd=os.path.dirname(program),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(settle)
    if process.poll() is not None:
        sys.exit(f"{program} ended early with {process.returncode}")
    process.send_signal(signal.SIGKILL)
    _, _, usage = os.wait4(process.pid, 0)
    return (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss / 1024


def main():
    if not os.environ.get("DISPLAY") and not os.environ.get("QT_QPA_PLATFORM"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", sys.executable] + sys.argv)
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 11
    program = os.path.abspath(os.path.join(build, "bin", "vantorel"))
    bare = os.path.abspath(os.path.join(build, "bin", "bare_window"))
    results = {program: [], bare: []}
    for _ in range(runs):
        results[bare].append(measure(bare, 1.5))
        results[program].append(measure(program, 5.0))
    cpu = {p: statistics.median(r[0] for r in rs) for p, rs in results.items()}
    peak = {p: statistics.median(r[1] for r in rs) for p, rs in results.items()}
    print(f"{'':14}{'CPU ms':>10}{'peak MiB':>10}   (median of {runs}; CPU range)")
    for name, p in (("bare window", bare), ("vantorel", program)):
        low, high = min(r[0] for r in results[p]), max(r[0] for r in results[p])
        print(f"{name:14}{cpu[p]:10.1f}{peak[p]:10.1f}   {low:.1f}-{high:.1f}")
    ratio = cpu[program] / cpu[bare]
    print(f"ratio {ratio:.2f}x CPU (budget {CPU_BUDGET:g}x), peak {peak[program]:.1f} MiB "
          f"(budget {PEAK_BUDGET_MIB} MiB)")
    within = ratio <= CPU_BUDGET and peak[program] <= PEAK_BUDGET_MIB
    print("within budget" if within else "OVER BUDGET")
    return 0 if within else 1


if __name__ == "__main__":
    sys.exit(main())

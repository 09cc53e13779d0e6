#!/usr/bin/python3
"""Cost against size for the sized benchmarks.

Reads the JSON files Google Benchmark writes (--benchmark_out=FILE
--benchmark_out_format=json) and draws one panel per benchmark: the median
wall time and CPU time against the size in its argument, on logarithmic axes,
with the target as a dotted line and, when given, an earlier run dashed. It
also prints the Markdown table of the same medians.

    tools/bench_chart/bench_chart.py --out bench/scaling.png RESULTS/*.json \
        [--before OLD/*.json]

Needs matplotlib (Debian: python3-matplotlib); hence the system interpreter.
"""
import argparse
import json
import math
import sys

# Benchmark family -> (title, what the argument counts, target in ms or None)
FAMILIES = {
    "BM_search_keystroke": ("Search, one keystroke (limit 300)", "foods", 5),
    "BM_search_all": ("Search, everything (limit 5000)", "foods", 30),
    "BM_search_nothing_found": ("Search that finds nothing", "foods", None),
    "BM_search_first": ("First search (reads the cartridge)", "foods", None),
    "BM_food_dialog_keystroke": ("Food dialog keystroke", "foods", 16),
    "BM_pantry_keystroke": ("Pantry window keystroke", "foods", 16),
    "BM_browser_keystroke": ("Food browser keystroke", "foods", 16),
    "BM_update_summary": ("Summary and status bar", "foods", None),
    "BM_nutrition_tot": ("Nutrition TOT", "days", 250),
    "BM_period_report": ("Total report: reading", "days", None),
    "BM_total_report": ("Total report PDF", "days", 5000),
    "BM_history_window": ("History window", "days", 150),
    "BM_dashboard": ("Dashboard", "days", 150),
    "BM_start_to_ready": ("Start to ready marker", "days", 500),
}

TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def medians(paths):
    """{family: {size: (wall_ms, cpu_ms, counters)}} from the median aggregates."""
    out = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for b in data.get("benchmarks", []):
            if b.get("aggregate_name") != "median" or b.get("error_occurred"):
                continue
            parts = b["run_name"].split("/")
            if parts[0] not in FAMILIES or len(parts) < 2 or not parts[1].isdigit():
                continue
            scale = TO_MS[b.get("time_unit", "ns")]
            counters = {k: v for k, v in b.items() if k in ("rows", "MB", "peak_MB")}
            out.setdefault(parts[0], {})[int(parts[1])] = (b["real_time"] * scale, b["cpu_time"] * scale, counters)
    return out


def growth(points):
    """The exponent of CPU cost ~ size^k between the smallest and largest size
    (CPU time: on a shared machine the wall time also counts the others' work)."""
    sizes = sorted(points)
    if len(sizes) < 2:
        return None
    a, b = points[sizes[0]][1], points[sizes[-1]][1]
    if a <= 0 or b <= 0:
        return None
    return math.log(b / a) / math.log(sizes[-1] / sizes[0])


def fmt(ms):
    return f"{ms:.3g}" if ms < 100 else f"{ms:.0f}"


def table(after, before):
    lines = ["| Benchmark | Size | Wall (ms) | CPU (ms) | Before, wall (ms) | Target (ms) | Growth k (cost ∝ size^k) |",
             "|---|---|---|---|---|---|---|"]
    for family, (title, unit, target) in FAMILIES.items():
        points = after.get(family)
        if not points:
            continue
        k = growth(points)
        for i, size in enumerate(sorted(points)):
            wall, cpu, counters = points[size]
            old = before.get(family, {}).get(size)
            extra = ", ".join(f"{k2} {v:.4g}" for k2, v in counters.items())
            lines.append(
                f"| `{family}/{size}` | {size} {unit} | {fmt(wall)} | {fmt(cpu)} | "
                f"{fmt(old[0]) if old else '—'} | {target if target and i == len(points) - 1 else ''} | "
                f"{(f'{k:.2f}' if k is not None and i == 0 else '')}{(' (' + extra + ')') if extra else ''} |")
    return "\n".join(lines)


def chart(after, before, out):
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    families = [f for f in FAMILIES if f in after]
    cols = 4
    rows = math.ceil(len(families) / cols)
    fig, axes = plt.subplots(rows, cols, figsize=(4.2 * cols, 3.3 * rows), squeeze=False)
    for ax, family in zip(axes.flat, families):
        title, unit, target = FAMILIES[family]
        points = after[family]
        sizes = sorted(points)
        ax.plot(sizes, [points[s][0] for s in sizes], "o-", color="#173B73", label="wall")
        ax.plot(sizes, [points[s][1] for s in sizes], "s:", color="#4E8FD6", label="CPU")
        old = before.get(family)
        if old:
            old_sizes = sorted(old)
            ax.plot(old_sizes, [old[s][0] for s in old_sizes], "x--", color="#B03A2E", label="before, wall")
        if target:
            ax.axhline(target, color="#2E7D32", linestyle=(0, (1, 2)), label=f"target {target} ms")
        ax.set_xscale("log")
        ax.set_yscale("log")
        ax.set_title(title, fontsize=10)
        ax.set_xlabel(unit)
        ax.set_ylabel("ms (median)")
        ax.grid(True, which="both", alpha=0.25)
        ax.legend(fontsize=7)
    for ax in list(axes.flat)[len(families):]:
        ax.axis("off")
    fig.tight_layout()
    fig.savefig(out, dpi=90)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("results", nargs="+", help="Google Benchmark JSON files of the run to draw")
    parser.add_argument("--before", nargs="*", default=[], help="JSON files of an earlier run, drawn dashed")
    parser.add_argument("--out", required=True, help="PNG file to write")
    args = parser.parse_args()
    after = medians(args.results)
    if not after:
        sys.exit("no sized benchmark medians in the given files")
    before = medians(args.before)
    chart(after, before, args.out)
    print(table(after, before))


if __name__ == "__main__":
    main()

"""Draws the reference pictures from the reference data.

    python3 draw.py <reference-data folder> <pictures folder>

Every figure on a page is read from the data files or copied from their notes; the
drawing stops with an error where a text would not fit its place.
"""
import os
import sys

import circuits
import tables
import utilization


def main():
    data, out = sys.argv[1], sys.argv[2]
    tables.DATA = utilization.DATA = os.path.join(data, "")
    pages = [
        ("ref-solar-radiation", tables.form4), ("ref-gel-batteries", tables.form5),
        ("ref-tilt-latitude", tables.form6), ("ref-modules-12v", tables.form7),
        ("ref-modules-24v", tables.form8), ("ref-utilization-factor", utilization.form10),
        ("ref-circuit-offgrid", circuits.offgrid), ("ref-circuit-controller", circuits.controller),
        ("ref-circuit-lamp", circuits.lampwiring), ("ref-circuit-mains", circuits.mains),
    ]
    for name, draw in pages:
        draw().save(os.path.join(out, name + ".svg"))


if __name__ == "__main__":
    main()

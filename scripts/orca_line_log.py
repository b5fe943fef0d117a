#!/usr/bin/env python3
"""Runs Orca as it is installed, its debug log (every utterance, as "SPEECH OUTPUT: '...'")
written line by line, so that a test can follow what it says as it says it.

Usage: orca_line_log.py LOG [ORCA OPTION...]
"""
import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def line_buffered_open(file, mode="r", *arguments, **options):
    if file == log and "w" in mode:
        options["buffering"] = 1
    return plain_open(file, mode, *arguments, **options)


builtins.open = line_buffered_open
sys.argv = ["orca", f"--debug-file={log}", *sys.argv[2:]]
runpy.run_path("/usr/bin/orca", run_name="__main__")

#!/usr/bin/python3
"""Builds the sample pack from the YAML of the folders beside this file. README.md is the reference."""

import sys

from builder.command import main

if __name__ == "__main__":
    sys.exit(main())

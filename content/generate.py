#!/usr/bin/python3
"""Builds the content pack from the modules and scripts in this folder. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

os.environ["OPENBLAS_NUM_THREADS"] = "1"  # The work is spread over processes.

from kit import packer
from kit.registry import ContentError


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pack", type=Path, help="the folder that gets release/, debug/ and update/")
    parser.add_argument("--key", required=True, help="the 32 characters that scramble scripts and data files")
    arguments = parser.parse_args()
    try:
        packer.load_modules()
        packer.write_pack(arguments.pack, arguments.key)
    except ContentError as error:
        sys.exit(f"content error: {error}")


if __name__ == "__main__":
    main()

"""The shaders in this folder go into the pack as they stand."""

from pathlib import Path

from kit.registry import file

for source in sorted(Path(__file__).parent.glob("*.[vf]sh")):
    file(f"shaders/{source.name}", source.read_text())

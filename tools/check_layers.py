#!/usr/bin/env python3
"""Fails when an include points up through the layers."""
import re
import sys
from pathlib import Path

STACK = ["engine", "framework", "services", "game", "cash_ui", "content"]
MAY_INCLUDE = {layer: set(STACK[: i + 1]) for i, layer in enumerate(STACK)}
MAY_INCLUDE["standins"] = {"engine", "standins"}
MAY_INCLUDE["app"] = {*STACK, "standins", "app"}

INCLUDE = re.compile(r'\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def faults(source_root):
    for path in sorted([*source_root.rglob("*.h"), *source_root.rglob("*.cpp")]):
        layer = path.relative_to(source_root).parts[0]
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            ours, library = match.groups()
            top = (ours or library).split("/")[0]
            if (ours or top in MAY_INCLUDE) and (top not in MAY_INCLUDE[layer] or ".." in match[0]):
                yield f"{path}:{number}: {layer} may not include {ours or library}; call upward through a port"


if __name__ == "__main__":
    found = list(faults(Path(__file__).resolve().parent.parent / "src"))
    print("\n".join(found) or "Includes run one way through the layers.")
    sys.exit(bool(found))

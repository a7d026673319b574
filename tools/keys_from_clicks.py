#!/usr/bin/env python3
"""Turns a replay script of clicks into one of keys alone.

    python3 tools/keys_from_clicks.py build SCRIPT > KEYS_SCRIPT

Runs SCRIPT once with `escape-replay --answers` (from the build folder given)
to learn, at each click, what answers in what order and what the click
reaches; then writes the same game played with the keyboard: the title and
the ending by Enter, a strip by Left, Right or Backspace, the close box by
Escape, anything else by Tab or Shift+Tab (whichever is fewer presses, as
the focus ring moves in the game: interactions/focus.cpp) and then Enter.
With --pad the same is written for a gamepad: the shoulders turn, B goes
back or closes, A presses, and the focus moves with the d-pad the way the
game moves it (the nearest target that way, a step aside counting twice).

The pictures' pixels, the click count and the empty message line are left
unchecked in the result: the focus ring and the names it shows cover them.
A click that reaches nothing the player could aim at (a point of a view that
answers anywhere, a click while a scene fades) has no key; it is kept as a
comment.
"""
import re
import subprocess
import sys

STRIP, THING, DIAL, CLOSEBOX, CLOSEUP, ITEM, EMPTY = 1, 2, 3, 4, 5, 6, 7


def answers_of(build, script):
    out = subprocess.run(
        [f"{build}/escape-replay", "--assets", build, "--answers", script],
        capture_output=True, text=True, check=False).stdout
    found = {}
    for line in out.splitlines():
        m = re.match(r"answers (\d+): scene (\d) (\w+) view (\d+):(.*)", line)
        if not m:
            continue
        number, scene, state, view, rest = m.groups()
        entry = {"scene": int(scene), "active": state == "active", "view": int(view)}
        if " reaches " in rest:
            listed, reach = rest.split(" reaches ")
            entry["list"] = []
            entry["aims"] = []
            for t in listed.split():
                target, aim = t.split("@")
                entry["list"].append(tuple(map(int, target.split(":"))))
                entry["aims"].append(tuple(map(int, aim.split(","))))
            entry["reach"] = tuple(map(int, reach.split(":")))
        found[int(number)] = entry
    return found


PAD = {"PadUp": (0, -1), "PadDown": (0, 1), "PadLeft": (-1, 0), "PadRight": (1, 0)}


def pad_step(aims, at, way):
    """Where the d-pad moves the focus from `at`, as the game does."""
    dx, dy = PAD[way]
    fx, fy = aims[at]
    best, best_score = None, None
    for j, (x, y) in enumerate(aims):
        vx, vy = x - fx, y - fy
        ahead = vx * dx + vy * dy
        aside = abs(vx * dy - vy * dx)
        if ahead <= 0 or aside > 2 * ahead:
            continue
        score = ahead + 2 * aside
        if best is None or score < best_score:
            best, best_score = j, score
    return best


def pad_moves(aims, at, target):
    """The fewest d-pad pushes from `at` (None: no focus yet) to `target`."""
    moves = []
    if at is None:
        moves, at = ["PadRight"], 0  # the first push shows the ring on the first
    frontier, seen = [(at, [])], {at}
    while frontier:
        nxt = []
        for node, path in frontier:
            if node == target:
                return moves + path
            for way in PAD:
                j = pad_step(aims, node, way)
                if j is not None and j not in seen:
                    seen.add(j)
                    nxt.append((j, path + [way]))
        frontier = nxt
    return None


def main():
    args = [a for a in sys.argv[1:] if a != "--pad"]
    pad = "--pad" in sys.argv
    build, script = args
    found = answers_of(build, script)
    keys = {"left": "PadLeftShoulder" if pad else "Left",
            "right": "PadRightShoulder" if pad else "Right",
            "back": "PadB" if pad else "Backspace",
            "close": "PadB" if pad else "Escape",
            "act": "PadA" if pad else "Enter"}
    focus = None  # (kind, index, view) as the game holds it
    out = []
    lines = open(script, encoding="utf-8").read().splitlines()
    for number, line in enumerate(lines, 1):
        words = line.split()
        if words[:1] == ["expect"] and len(words) > 1 and words[1] in ("pixel", "clickCount"):
            continue
        if words[:3] == ["expect", "messageText", '""']:
            continue
        if words[:1] != ["click"]:
            out.append(line)
            continue
        entry = found.get(number)
        comment = line.split("#", 1)[1].strip() if "#" in line else ""
        tail = f"  # {comment}" if comment else ""
        if entry is None or not entry["active"]:
            out.append(f"# ({line.strip()}: nothing to press by key)")
            continue
        if "list" not in entry:  # the title or the ending
            out.append(f"key {keys['act']}{tail}")
            continue
        view = entry["view"]
        listed = [(k, i, view) for k, i in entry["list"]]
        reach = (*entry["reach"], view)
        pressed = []
        if reach[0] == STRIP and reach[1] in (1, 2, 3):
            pressed = [{1: keys["back"], 2: keys["left"], 3: keys["right"]}[reach[1]]]
        elif reach[0] == CLOSEBOX:
            pressed = [keys["close"]]
        elif reach[0] == EMPTY and (CLOSEUP, 0, view) not in listed:
            pressed = ["Escape"]
        elif reach[0] == THING and reach not in listed and any(t[0] == DIAL for t in listed):
            # The opened digit lock answers any press alike: a dial's will do.
            reach = next(t for t in listed if t[0] == DIAL)
        if pressed:
            pass
        elif reach in listed and pad:
            moves = pad_moves(entry["aims"], listed.index(focus) if focus in listed else None,
                              listed.index(reach))
            if moves is None:
                sys.exit(f"line {number}: the d-pad cannot reach {reach}")
            pressed = moves + [keys["act"]]
            focus = reach
        elif reach in listed:
            n, target = len(listed), listed.index(reach)
            if focus in listed:
                at = listed.index(focus)
                ahead = (target - at) % n
                moves = ["Tab"] * ahead if ahead <= n - ahead else ["ShiftTab"] * (n - ahead)
            else:
                moves = ["Tab"] + ["Tab"] * target if target <= n - 1 - target \
                    else ["ShiftTab"] + ["ShiftTab"] * (n - 1 - target)
            pressed = moves + [keys["act"]]
            focus = reach
        else:
            out.append(f"# ({line.strip()}: nothing to press by key)")
            continue
        for k in pressed[:-1]:
            out.append(f"key {k}")
        out.append(f"key {pressed[-1]}{tail}")
        # After the press the focus stays if it still answers; else it goes
        # to the first thing that does (known at the next click).
        nxt = next((found[m] for m in range(number + 1, len(lines) + 1)
                    if m in found and "list" in found[m]), None)
        if nxt is not None:
            now = [(k, i, nxt["view"]) for k, i in nxt["list"]]
            if focus not in now:
                focus = now[0] if now else None
    print("\n".join(out))


if __name__ == "__main__":
    main()

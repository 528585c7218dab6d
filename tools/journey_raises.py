#!/usr/bin/env python3
"""Lists every `raise` line of the journeys with the reason given for it, and fails when one has none.

A journey reaches what a player can reach by the player's taps; it raises an event only for a screen that nothing
in the game opens, and says so in a comment on the raise line or among the few lines just above it.
"""
import pathlib
import sys

# How far above a raise its reason may stand: a comment, then the waits and taps that lead to the raise.
REACH = 5


def comment_of(line):
    """The comment of a script line: from a word that starts with '#' to the end, or None."""
    words = line.split()
    for i, word in enumerate(words):
        if word.startswith('#'):
            return ' '.join(words[i:]).lstrip('#').strip()
    return None


def raises(script):
    lines = script.read_text(encoding='utf-8').splitlines()
    for number, line in enumerate(lines, start=1):
        words = line.split()
        if not words or words[0] != 'raise':
            continue
        reason = comment_of(line)
        above = number - 2
        while reason is None and above >= 0 and number - 1 - above <= REACH:
            if lines[above].lstrip().startswith('#'):
                # The whole comment that ends there.
                first = above
                while first > 0 and lines[first - 1].lstrip().startswith('#'):
                    first -= 1
                reason = ' '.join(comment_of(line) for line in lines[first:above + 1])
            above -= 1
        yield number, ' '.join(w for w in words[:2]), reason


def main(folder):
    folder = pathlib.Path(folder)
    missing = 0
    for script in sorted(folder.rglob('*.play')):
        for number, command, reason in raises(script):
            name = script.relative_to(folder)
            if reason:
                print(f'{name}:{number}: {command}: {reason}')
            else:
                missing += 1
                print(f'{name}:{number}: {command}: no reason given', file=sys.stderr)
    if missing:
        print(f'{missing} raise line(s) without a reason: a player reaches a screen by taps, or the comment says why '
              'nothing in the game opens it', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / 'tests'
                  / 'journeys'))

#!/usr/bin/env python3
"""Writes the English of english.py into huffview_en.ts, which lupdate keeps
up to date with the code: every message found there gets its English, and a
source without one is listed and makes the script fail."""
import html
import pathlib
import re
import sys

here = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(here))
from english import EN  # noqa: E402

path = here / 'huffview_en.ts'
text = path.read_text(encoding='utf-8')
missing = []


def fill_context(match):
    block = match.group(0)
    name = re.search(r'<name>(.*?)</name>', block).group(1)

    def fill_message(m):
        source = html.unescape(m.group(2))
        english = EN.get(name, {}).get(source)
        if english is None:
            missing.append((name, source))
            return m.group(0)
        escaped = html.escape(english, quote=False).replace("'", '&apos;').replace('"', '&quot;')
        return m.group(1) + '<translation>' + escaped + '</translation>'

    return re.sub(r'(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)<translation[^>]*>.*?</translation>',
                  fill_message, block, flags=re.S)


text = re.sub(r'<context>.*?</context>', fill_context, text, flags=re.S)
path.write_text(text, encoding='utf-8')
for name, source in missing:
    print(f'no English: {name}: {source!r}')
sys.exit(1 if missing else 0)

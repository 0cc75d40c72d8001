#!/usr/bin/env python3
"""Turns the desktop's translations into what the page reads: a script
that sets window.HuffTexts to each language's texts, by context and
Japanese source. The page speaks Japanese, the language the texts are
written in, and every language with a translations/huffview_CODE.ts; each
is named by its translation of the language's own name ("日本語").

Usage: texts_from_ts.py OUTPUT.js huffview_en.ts [...]"""
import html
import json
import pathlib
import re
import sys


def read_ts(path):
    text = pathlib.Path(path).read_text(encoding='utf-8')
    contexts = {}
    for block in re.findall(r'<context>(.*?)</context>', text, re.S):
        name = re.search(r'<name>(.*?)</name>', block).group(1)
        for message in re.findall(r'<message>(.*?)</message>', block, re.S):
            source = re.search(r'<source>(.*?)</source>', message, re.S)
            translation = re.search(r'<translation(?: type="(\w+)")?>(.*?)</translation>',
                                    message, re.S)
            if not source or not translation or translation.group(1):
                continue  # unfinished or obsolete: the Japanese stands
            contexts.setdefault(name, {})[html.unescape(source.group(1))] = \
                html.unescape(translation.group(2))
    return contexts


def main():
    out, sources = sys.argv[1], sys.argv[2:]
    languages = {'ja': {'name': '日本語', 'texts': {}}}
    for path in sources:
        code = re.fullmatch(r'huffview_(\w+)\.ts', pathlib.Path(path).name).group(1)
        texts = read_ts(path)
        languages[code] = {'name': texts.get('Language', {}).get('日本語', code), 'texts': texts}
    body = json.dumps(languages, ensure_ascii=False, sort_keys=True, separators=(',', ':'))
    pathlib.Path(out).parent.mkdir(parents=True, exist_ok=True)
    pathlib.Path(out).write_text(
        '// Made from translations/huffview_*.ts by web/texts_from_ts.py.\n'
        f'window.HuffTexts = {body};\n', encoding='utf-8')


if __name__ == '__main__':
    main()

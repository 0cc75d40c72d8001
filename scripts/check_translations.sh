#!/usr/bin/env bash
# Fails when a text of the windows has no English: runs lupdate over the
# translated sources into a copy of the English translations and lists
# every entry it leaves unfinished (a new text), vanished or obsolete (a
# text the code no longer has).
# Usage: check_translations.sh LUPDATE SOURCE_LIST TS_FILE
set -euo pipefail
lupdate=$1
list=$2
ts=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/check.ts"
"$lupdate" -locations none -no-ui-lines "@$list" -ts "$work/check.ts" >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log" >&2
  exit 1
}
python3 - "$work/check.ts" "$ts" <<'PY'
import re, sys
text = open(sys.argv[1], encoding='utf-8').read()
bad = []
for context in re.findall(r'<context>(.*?)</context>', text, re.S):
    name = re.search(r'<name>(.*?)</name>', context).group(1)
    for message in re.findall(r'<message>(.*?)</message>', context, re.S):
        kind = re.search(r'<translation type="(\w+)"', message)
        if kind:
            source = re.search(r'<source>(.*?)</source>', message, re.S).group(1)
            bad.append(f'{kind.group(1)}: {name}: {source}')
for line in bad:
    print(line, file=sys.stderr)
if bad:
    print(f'{len(bad)} texts without a finished English translation in {sys.argv[2]}; '
          'run: cmake --build --preset dev --target huffplatform_lupdate, then '
          'translations/fill.py after adding the English to translations/english.py',
          file=sys.stderr)
sys.exit(1 if bad else 0)
PY
echo "Every text of the windows has its English."

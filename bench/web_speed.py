#!/usr/bin/python3
"""How fast the web page answers in a real, headless Chromium:

(a) a step with its redraw at 256 leaves: 256 distinct characters with
    varied counts, step mode; each 1つ進む click is dispatched at the start
    of an animation frame and timed to the end of that frame (a setTimeout 0
    queued from it runs once the frame is styled, laid out and painted), so
    the time is the page's work, not the wait for the next frame; median and
    maximum over all 255 steps;
(b) a pasted text of 1 MiB (Japanese and ASCII, many distinct characters):
    from setting the message and its input event to the end of the frame
    that shows the listed leaves; median of 5; beside it, what the browser
    takes to lay the same text out in a text field that nothing listens to.

Usage: bench/web_speed.py [--page DIR] (default build/web; build it with
bash scripts/web.sh). Run with Debian's python3, which has python3-selenium."""
import argparse
import os
import pathlib
import random
import statistics
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / 'tests' / 'web'))
from chromium import Chromium  # noqa: E402

STEP_LIMIT_MS = 16.0  # a step and its redraw within one frame at 60 Hz
PASTE_LIMIT_MS = 500.0  # 1 MiB counted and listed
PASTE_RUNS = 5

# Dispatches each click on #forward at the start of a frame and returns the
# milliseconds from it to the end of that frame, for every step to the end.
STEPS_SCRIPT = '''
const done = arguments[arguments.length - 1];
const forward = document.getElementById('forward');
const times = [];
function next() {
  if (forward.disabled) { done(times); return; }
  requestAnimationFrame(() => {
    const start = performance.now();
    forward.click();
    setTimeout(() => { times.push(performance.now() - start); next(); }, 0);
  });
}
next();
'''

# The same text set into the message field with nothing listening and laid
# out: what the browser alone takes to hold the paste, for reading (b).
FIELD_SCRIPT = '''
const message = document.getElementById('message');
const clone = message.cloneNode();  // no listeners: the page does not open it
clone.id = '';
message.after(clone);
const start = performance.now();
clone.value = arguments[0];
document.body.offsetWidth;  // lays the field out
const elapsed = performance.now() - start;
clone.remove();
return elapsed;
'''

# Sets the message at the start of a frame and returns the milliseconds to
# the end of the frame that shows its listing, and the number of items.
PASTE_SCRIPT = '''
const [text, done] = arguments;
const message = document.getElementById('message');
requestAnimationFrame(() => {
  const start = performance.now();
  message.value = text;
  message.dispatchEvent(new Event('input', {bubbles: true}));
  setTimeout(() => done([performance.now() - start,
                         document.querySelectorAll('#tree > li').length]), 0);
});
'''


def open_message(driver, text, step_mode):
    driver.execute_script(
        'const m = document.getElementById("message"), s = document.getElementById("stepMode");'
        'if (s.checked !== arguments[1]) s.click();'
        'm.value = arguments[0]; m.dispatchEvent(new Event("input", {bubbles: true}))',
        text, step_mode)


def steps_message():
    """256 distinct characters (CJK ideographs, one code point each) with counts 1 to 50."""
    return ''.join(chr(0x4E00 + i) * (1 + (i * 7919) % 50) for i in range(256))


def paste_text(size=1 << 20, seed=301):
    """About `size` bytes of UTF-8: words of ASCII and of kana and kanji, lines between."""
    rng = random.Random(seed)
    japanese = [chr(c) for c in range(0x3041, 0x3097)] + [chr(c) for c in range(0x30A1, 0x30FB)] \
        + [chr(c) for c in range(0x4E00, 0x5200)]
    ascii_letters = [chr(c) for c in range(0x21, 0x7F)]
    parts, length = [], 0
    while length < size:
        pool = japanese if rng.random() < 0.5 else ascii_letters
        word = ''.join(rng.choice(pool) for _ in range(rng.randint(1, 8)))
        word += '\n' if rng.random() < 0.05 else ' '
        parts.append(word)
        length += len(word.encode('utf-8'))
    text = ''.join(parts)
    return text.encode('utf-8')[:size].decode('utf-8', 'ignore')


def ratio(value, limit):
    return f'{value / limit:.2f} of the limit'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', default=ROOT / 'build' / 'web', type=pathlib.Path)
    page = parser.parse_args().page.resolve() / 'index.html'
    if not page.is_file():
        sys.exit(f'web_speed.py: {page} is not there; build it with bash scripts/web.sh')
    browser = Chromium()
    try:
        driver = browser.driver
        driver.set_script_timeout(300)
        browser.open(page.as_uri() + '?lang=en')
        version = driver.capabilities.get('browserVersion', '?')

        message = steps_message()
        open_message(driver, message, step_mode=True)
        steps = driver.execute_async_script(STEPS_SCRIPT)
        items = driver.execute_script('return document.querySelectorAll("#tree > li").length')
        if len(steps) != 255 or items != 511:
            sys.exit(f'web_speed.py: {len(steps)} steps to {items} items, not 255 to 511')

        text = paste_text()
        distinct = len(set(text))
        pastes = []
        for _ in range(PASTE_RUNS):
            open_message(driver, 'abracadabra', step_mode=False)
            elapsed, listed = driver.execute_async_script(PASTE_SCRIPT, text)
            if listed != distinct:
                sys.exit(f'web_speed.py: {listed} items listed for {distinct} distinct characters')
            pastes.append(elapsed)
        field = statistics.median(driver.execute_script(FIELD_SCRIPT, text)
                                  for _ in range(PASTE_RUNS))
    finally:
        browser.quit()

    with open('/proc/loadavg', encoding='ascii') as loadavg:
        load = ' '.join(loadavg.read().split()[:3])
    print(f'Machine: {os.cpu_count()} CPUs (nproc {len(os.sched_getaffinity(0))}), '
          f'load average {load}; Chromium {version}, headless')
    step_median, step_max = statistics.median(steps), max(steps)
    print(f'(a) step + redraw at 256 leaves, {len(steps)} steps: median {step_median:.2f} ms '
          f'({ratio(step_median, STEP_LIMIT_MS)}), max {step_max:.2f} ms '
          f'({ratio(step_max, STEP_LIMIT_MS)}, step {steps.index(step_max) + 1}); '
          f'limit {STEP_LIMIT_MS:.0f} ms')
    paste_median = statistics.median(pastes)
    print(f'(b) 1 MiB pasted ({len(text.encode("utf-8"))} bytes, {len(text)} characters, '
          f'{distinct} distinct) counted, listed and painted: median of {PASTE_RUNS} '
          f'{paste_median:.1f} ms ({ratio(paste_median, PASTE_LIMIT_MS)}; runs '
          f'{", ".join(f"{p:.1f}" for p in pastes)}); limit {PASTE_LIMIT_MS:.0f} ms')
    print(f'    for comparison, the same text laid out in a bare text field: median {field:.1f} ms')


if __name__ == '__main__':
    main()

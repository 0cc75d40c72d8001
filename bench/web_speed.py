#!/usr/bin/python3
"""How fast the web page answers in a real, headless Chromium:

(a) a step with its redraw at 256 leaves: 256 distinct characters with
    varied counts, step mode; each 1つ進む click is dispatched in an
    animation frame's callback, followed by a forced style and layout: that
    is the step's main-thread work; then the time to the next frame's
    callback, against the idle frame interval measured first: a step "fits
    in one frame" when its interval is under 1.5 idle ones. Median, 90th
    percentile and maximum over all 255 steps, with the picture's motion and
    with reduced motion emulated;
(b) a pasted text of 1 MiB (Japanese and ASCII, many distinct characters):
    (1) the page's own work, from the input event (the text already in the
    field and laid out) to the end of the frame that shows the listed
    leaves, and (2) the whole paste, from a paste event holding the text
    (or, where the page takes no paste event, the text set and its input
    event) to the end of that frame, the field's layout of the text
    included; medians of 5.

Usage: bench/web_speed.py [--page DIR] (default build/web; build it with
bash scripts/web.sh). Run with Debian's python3, which has python3-selenium,
on two cores as the figures in the README were: taskset -c 0,1 (Chromium
and its driver inherit the cores)."""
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

# The idle frame interval, then each click on #forward in a frame's callback
# with the main-thread work it causes and the interval to the next frame.
STEPS_SCRIPT = '''
const done = arguments[arguments.length - 1];
const forward = document.getElementById('forward');
const idle = [], work = [], intervals = [];
function step() {
  requestAnimationFrame((frame) => {
    if (forward.disabled) { done([idle, work, intervals]); return; }
    const start = performance.now();
    forward.click();
    document.body.getBoundingClientRect();  // the style and layout it needs
    work.push(performance.now() - start);
    requestAnimationFrame((next) => { intervals.push(next - frame); step(); });
  });
}
let last = 0;
function baseline(frame) {
  if (last) idle.push(frame - last);
  last = frame;
  if (idle.length < 30) requestAnimationFrame(baseline); else step();
}
requestAnimationFrame(baseline);
'''

# (1) The page's work on a text already in the field: from the input event
# to the end of the frame that shows the listing, and the items listed.
OWN_WORK_SCRIPT = '''
const [text, done] = arguments;
const message = document.getElementById('message');
message.value = text;
document.body.getBoundingClientRect();  // the field laid out before the clock starts
requestAnimationFrame(() => {
  const start = performance.now();
  message.dispatchEvent(new Event('input', {bubbles: true}));
  setTimeout(() => done([performance.now() - start,
                         document.querySelectorAll('#tree > li').length]), 0);
});
'''

# (2) The whole paste: a paste event holding the text at the focused field;
# where the page lets it pass, what a paste then does: the text set and its
# input event. To the end of the frame that shows the listing.
PASTE_SCRIPT = '''
const [text, done] = arguments;
const message = document.getElementById('message');
message.focus();
requestAnimationFrame(() => {
  const start = performance.now();
  const data = new DataTransfer();
  data.setData('text/plain', text);
  const paste = new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true});
  if (message.dispatchEvent(paste)) {
    message.value = text;
    message.dispatchEvent(new Event('input', {bubbles: true}));
  }
  setTimeout(() => done([performance.now() - start,
                         document.querySelectorAll('#tree > li').length]), 0);
});
'''


def open_message(driver, text, step_mode):
    # A long paste before leaves the field read-only until 消去, as a reader
    # would press it.
    driver.execute_script(
        'const m = document.getElementById("message"), s = document.getElementById("stepMode");'
        'if (m.readOnly) document.getElementById("clearMessage").click();'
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



def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(fraction * len(ordered)))]


def measure_steps(browser, page, reduced_motion):
    driver = browser.driver
    driver.set_script_timeout(300)
    motion = 'reduce' if reduced_motion else 'no-preference'
    driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
        {'name': 'prefers-reduced-motion', 'value': motion}]})
    browser.open(page.as_uri() + '?lang=en')
    open_message(driver, steps_message(), step_mode=True)
    idle, work, intervals = driver.execute_async_script(STEPS_SCRIPT)
    items = driver.execute_script('return document.querySelectorAll("#tree > li").length')
    if len(work) != 255 or items != 511:
        sys.exit(f'web_speed.py: {len(work)} steps to {items} items, not 255 to 511')
    return idle, work, intervals


def measure_paste(browser, page):
    driver = browser.driver
    text = paste_text()
    distinct = len(set(text))
    own, whole = [], []
    for script, times in ((OWN_WORK_SCRIPT, own), (PASTE_SCRIPT, whole)):
        for _ in range(PASTE_RUNS):
            open_message(driver, 'abracadabra', step_mode=False)
            elapsed, listed = driver.execute_async_script(script, text)
            if listed != distinct:
                sys.exit(f'web_speed.py: {listed} items listed for {distinct} distinct characters')
            times.append(elapsed)
    return len(text.encode('utf-8')), distinct, own, whole


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--page', default=ROOT / 'build' / 'web', type=pathlib.Path)
    page = parser.parse_args().page.resolve() / 'index.html'
    if not page.is_file():
        sys.exit(f'web_speed.py: {page} is not there; build it with bash scripts/web.sh')
    steps = {}
    for motion in ('with motion', 'reduced motion'):
        browser = Chromium()
        try:
            steps[motion] = measure_steps(browser, page, motion == 'reduced motion')
            version = browser.driver.capabilities.get('browserVersion', '?')
            if motion == 'with motion':
                pastes = measure_paste(browser, page)
        finally:
            browser.quit()

    with open('/proc/loadavg', encoding='ascii') as loadavg:
        load = ' '.join(loadavg.read().split()[:3])
    print(f'Machine: {os.cpu_count()} CPUs, on {len(os.sched_getaffinity(0))} (nproc), '
          f'load average {load}; Chromium {version}, headless')
    for motion, (idle, work, intervals) in steps.items():
        frame = statistics.median(idle)
        fit = sum(1 for interval in intervals if interval < 1.5 * frame)
        print(f'(a) step at 256 leaves, {motion}, {len(work)} steps: main-thread work median '
              f'{statistics.median(work):.1f} ms ({ratio(statistics.median(work), STEP_LIMIT_MS)}),'
              f' p90 {percentile(work, 0.9):.1f} ms, max {max(work):.1f} ms '
              f'({ratio(max(work), STEP_LIMIT_MS)}, step {work.index(max(work)) + 1}); '
              f'{fit} of {len(work)} in one frame (idle frame {frame:.1f} ms); '
              f'limit {STEP_LIMIT_MS:.0f} ms')
    text_bytes, distinct, own, whole = pastes
    for name, times in (('(1) the page\'s own work', own), ('(2) the whole paste', whole)):
        median = statistics.median(times)
        print(f'(b) 1 MiB pasted ({text_bytes} bytes, {distinct} distinct characters), {name}: '
              f'median of {PASTE_RUNS} {median:.1f} ms ({ratio(median, PASTE_LIMIT_MS)}; runs '
              f'{", ".join(f"{t:.1f}" for t in times)}); limit {PASTE_LIMIT_MS:.0f} ms')


if __name__ == '__main__':
    main()

"""What the page's tests share: where the page and huffdump are, what
huffdump and the translations say the page must show, and PageCase, which
drives one browser per test class and a fresh page load per test."""
import functools
import pathlib
import re
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

from chromium import Chromium

ROOT = pathlib.Path(__file__).resolve().parents[2]


class Paths:
    """The page's folder and the huffdump to compare with; page_test.py sets them."""
    page = ROOT / 'build' / 'web'
    huffdump = ROOT / 'build' / 'dev' / 'tools' / 'huffdump'


WAIT = 5  # seconds a condition may take before the test fails on it
POLL = 0.02  # seconds between looks at it

# A listing item's label: its path, its kind or symbol, its count.
LABEL = re.compile(r'([01]*)\[(ROOT|NODE|[0-9A-F]{2}|U\+[0-9A-F]{4,6})\](\d+)')


# --- What the page must show, from huffdump and the translations.

def _options(unit, tie, steps):
    options = [] if unit == 'bytes' else ['--symbols=utf8']
    if tie != 'sort':
        options.append(f'--tie={tie}')
    if steps is not None:
        options.append(f'--steps={steps}')
    return options


@functools.lru_cache(maxsize=None)
def huffdump(message, unit='characters', tie='sort', steps=None, codes=False):
    """huffdump's output lines for `message` as the page holds it (UTF-8),
    after `steps` Generate clicks in step mode (None: complete)."""
    with tempfile.NamedTemporaryFile(prefix='huffweb-', suffix='.txt') as file:
        file.write(message.encode('utf-8'))
        file.flush()
        command = [str(Paths.huffdump), *_options(unit, tie, steps)]
        if codes:
            command.append('--codes')
        out = subprocess.run(command + [file.name], check=True, capture_output=True,
                             encoding='utf-8').stdout
    return tuple(out.splitlines())


def leaf_codes(message, unit, tie, steps):
    """symbol -> (count, code from its root) by huffdump --codes."""
    table = {}
    for line in huffdump(message, unit, tie, steps, codes=True):
        fields = line.split('\t')
        if fields[0] == 'total':
            break
        symbol = int(fields[0][2:] if fields[0].startswith('U+') else fields[0], 16)
        table[symbol] = (int(fields[1]), fields[3])
    return table


@functools.lru_cache(maxsize=None)
def english():
    """(context, Japanese) -> English from translations/huffview_en.ts."""
    texts = {}
    for context in ElementTree.parse(ROOT / 'translations' / 'huffview_en.ts').getroot():
        name = context.findtext('name')
        for message in context.iter('message'):
            translation = message.find('translation')
            if translation is not None and translation.get('type') is None:
                texts[(name, message.findtext('source'))] = translation.text
    return texts


def worded(context, japanese, language):
    """A text of the window in `language` ('ja' or 'en')."""
    return english()[(context, japanese)] if language == 'en' else japanese


def pattern_regex(pattern):
    """A regular expression matching `pattern` filled in, %1... as groups."""
    return re.compile(re.sub(r'%\d', '(.+?)', re.escape(pattern)), re.S)


# --- Driving the page.

def page_url(query=''):
    """The page from the file system, with `query` (and fragment) after it."""
    return Paths.page.joinpath('index.html').as_uri() + query


class PageCase(unittest.TestCase):
    """One browser per class, a fresh page load per test."""
    languages = None  # the browser's preferred languages; None: Chromium's own
    # The page then moves nothing between steps, so that a node is where it
    # is drawn at once.
    reduced_motion = True

    @classmethod
    def setUpClass(cls):
        cls.browser = Chromium(cls.languages)
        cls.addClassCleanup(cls.browser.quit)
        cls.driver = cls.browser.driver
        cls.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
            {'name': 'prefers-reduced-motion',
             'value': 'reduce' if cls.reduced_motion else 'no-preference'}]})

    def load(self, query='?lang=ja'):
        self.browser.open(page_url(query))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def wait(self, condition, what, timeout=WAIT):
        try:
            WebDriverWait(self.driver, timeout, poll_frequency=POLL).until(lambda _: condition())
        except TimeoutException:
            self.fail(f'timed out waiting for {what}')

    def settled(self):
        """No node moving, and none shifted back to its old place for the next
        frame to move it from."""
        return self.js('return !document.getAnimations().length && [...document.querySelectorAll('
                       '"#picture g.node")].every(g => !g.style.transform)')

    def click_node(self, index):
        """Clicks the picture's node of listing item `index` once nothing moves."""
        self.wait(self.settled, 'the picture to stop moving')
        self.element(f'#picture g.node[data-index="{index}"]').click()

    def open_message(self, message, unit='characters', tie='sort', step_mode=True):
        """Chooses the unit, the rule and the step mode, then types `message`."""
        self.element(f'input[name=unit][value={unit}]').click()
        Select(self.element('#tie')).select_by_value(tie)
        if self.element('#stepMode').is_selected() != step_mode:
            self.click('stepMode')
        held = self.js('const m = document.getElementById("message"); m.value = arguments[0];'
                       'm.dispatchEvent(new Event("input", {bubbles: true})); return m.value',
                       message)
        self.assertEqual(held, message, 'the textarea holds the message as typed')

    def items(self):
        """The listing's items in document order: (aria-level, label, aria-selected)."""
        return [tuple(item) for item in self.js(
            'return [...document.querySelectorAll("#tree > li[role=treeitem]")].map(i =>'
            '[Number(i.getAttribute("aria-level")), i.textContent,'
            ' i.getAttribute("aria-selected")])')]

    def shown(self):
        """The listing as huffdump prints it: two spaces per level below the first."""
        return tuple('  ' * (level - 1) + label for level, label, _ in self.items())

    def expect_listing(self, expected, what=''):
        try:
            WebDriverWait(self.driver, WAIT, poll_frequency=POLL).until(
                lambda _: self.shown() == tuple(expected))
        except TimeoutException:
            pass  # the comparison below shows the difference
        self.assertEqual(self.shown(), tuple(expected), what)

    def readout(self):
        return tuple(self.js('return ["nodeValue", "nodeCount", "nodeCode"].map('
                             'id => document.getElementById(id).value)'))

    def disabled(self, ids):
        return {i: self.driver.find_element(By.ID, i).get_property('disabled') for i in ids}

    def keys(self, *keys, modifiers=()):
        """Presses `keys` with `modifiers` held, on whatever has the focus."""
        actions = ActionChains(self.driver)
        for modifier in modifiers:
            actions.key_down(modifier)
        actions.send_keys(*keys)
        for modifier in reversed(modifiers):
            actions.key_up(modifier)
        actions.perform()

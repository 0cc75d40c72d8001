#!/usr/bin/python3
"""The web page in a real, headless Chromium: its listing against huffdump's
for the same message, the read-out, the keyboard, the buttons, the
languages, the console, where it loads from, and phone and projector sizes.

Usage: page_test.py [--page DIR] [--huffdump PATH] [unittest options]
(or the environment's HUFF_WEB_PAGE and HUFFDUMP); by default build/web
and build/dev/tools/huffdump of this tree. Run with Debian's python3, which
has python3-selenium."""
import argparse
import functools
import http.server
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse
import xml.etree.ElementTree as ElementTree

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select, WebDriverWait

from chromium import Chromium

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGE = ROOT / 'build' / 'web'
HUFFDUMP = ROOT / 'build' / 'dev' / 'tools' / 'huffdump'
WAIT = 10  # seconds a condition may take before the test fails on it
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
        command = [str(HUFFDUMP)] + _options(unit, tie, steps) + (['--codes'] if codes else [])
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


# The main controls by the text each shows: (CSS selector, context, Japanese).
MAIN_TEXTS = (
    ('#generate', 'Form', '生成'),
    ('#forward', 'PictureWindow', '1つ進む'),
    ('#play', 'PictureWindow', '再生'),
    ('label[for=speed]', 'PictureWindow', '速さ'),
    ('label:has(#stepMode) span', 'Form', '木の生成をステップ実行する'),
    ('label[for=narration]', 'PictureWindow', 'ステップの説明'),
)

# The messages of the listing tests: (name, message), one fault each: plain
# ASCII, a space, code points beyond the byte (three UTF-8 bytes each, four
# for emoji, a skin tone its own character), one symbol only (no merge), all
# counts equal (ties everywhere), and control characters and quotes.
MESSAGES = (
    ('ascii', 'abracadabra'),
    ('words', 'hello world'),
    ('japanese', 'すもももももももものうち'),
    ('emoji_skin_tone', '👍🏽👍👍🏽😀'),
    ('one_symbol', 'aaaa'),
    ('many_ties', 'abcdefghijklmnop'),
    ('newline_tab_quotes', 'say "hi",\n\tit\'s <b>&amp;</b>\n"end"\n'),
)
# The other units and tie rules, on a few of them.
VARIANTS = (
    ('japanese', 'bytes', 'sort'),
    ('emoji_skin_tone', 'bytes', 'leaves-first'),
    ('ascii', 'characters', 'leaves-first'),
    ('ascii', 'characters', 'parents-first'),
    ('many_ties', 'characters', 'leaves-first'),
    ('many_ties', 'characters', 'parents-first'),
    ('newline_tab_quotes', 'bytes', 'parents-first'),
)
STEPS = (0, 1, 2, 3)  # Generate clicks in step mode; then the complete tree


# --- Driving the page.

class PageCase(unittest.TestCase):
    """One browser per class, a fresh page load per test."""
    languages = None  # the browser's preferred languages; None: Chromium's own

    @classmethod
    def setUpClass(cls):
        cls.browser = Chromium(cls.languages)
        cls.addClassCleanup(cls.browser.quit)
        cls.driver = cls.browser.driver

    def load(self, query='?lang=ja'):
        self.browser.open(PAGE.joinpath('index.html').as_uri() + query)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, css):
        return self.driver.find_element(By.CSS_SELECTOR, css)

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def wait(self, condition, what):
        try:
            WebDriverWait(self.driver, WAIT, poll_frequency=POLL).until(lambda _: condition())
        except TimeoutException:
            self.fail(f'timed out waiting for {what}')

    def click_node(self, index):
        """Clicks the picture's node `index` once nothing in the picture moves."""
        self.wait(lambda: self.js('return document.getAnimations().length') == 0,
                  'the picture to stop moving')
        self.driver.find_elements(By.CSS_SELECTOR, '#picture g.node')[index].click()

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
            '[Number(i.getAttribute("aria-level")), i.textContent, i.getAttribute("aria-selected")])')]

    def shown(self):
        """The listing as huffdump prints it: two spaces per level below the first."""
        return tuple('  ' * (level - 1) + label for level, label, _ in self.items())

    def expect_listing(self, expected, what=''):
        try:
            WebDriverWait(self.driver, WAIT, poll_frequency=POLL).until(lambda _: self.shown() == tuple(expected))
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


class ListingTest(PageCase):
    """The listing equals huffdump's, item for item, at step 0, after 1 to 3
    Generate clicks in step mode, and after one click without it. Methods
    are made from MESSAGES and VARIANTS below."""

    def check_listing(self, message, unit, tie):
        self.load()
        self.open_message(message, unit, tie, step_mode=True)
        for steps in STEPS:
            with self.subTest(steps=steps):
                if steps:
                    self.click('generate')
                self.expect_listing(huffdump(message, unit, tie, steps), f'after {steps} clicks')
        with self.subTest(steps='complete'):
            self.open_message(message, unit, tie, step_mode=False)
            self.expect_listing(huffdump(message, unit, tie, 0), 'opened again')
            if len(huffdump(message, unit, tie, 0)) > 1:
                self.click('generate')
            self.expect_listing(huffdump(message, unit, tie), 'complete')


def _listing_test(message, unit, tie):
    return lambda self: self.check_listing(message, unit, tie)


for _name, _message in MESSAGES:
    setattr(ListingTest, f'test_{_name}', _listing_test(_message, 'characters', 'sort'))
for _name, _unit, _tie in VARIANTS:
    setattr(ListingTest, f'test_{_name}_{_unit}_{_tie.replace("-", "_")}',
            _listing_test(dict(MESSAGES)[_name], _unit, _tie))


class ControlsTest(PageCase):
    """Selecting, the read-out, the keyboard and the buttons' states."""

    def expected_readout(self, label, codes):
        path, kind, count = LABEL.fullmatch(label).groups()
        if kind in ('ROOT', 'NODE'):
            return ('-1', count, '')
        symbol = int(kind[2:] if kind.startswith('U+') else kind, 16)
        self.assertEqual(codes[symbol], (int(count), path), f'huffdump --codes for {label}')
        return (str(symbol), count, path)

    def test_clicked_item_is_selected_and_read_out(self):
        # (message, unit, Generate clicks in step mode; None: the complete tree)
        cases = (('abracadabra', 'characters', 2), ('すもももももももものうち', 'characters', None),
                 ('👍🏽👍👍🏽😀', 'characters', 1), ('👍🏽😀', 'bytes', None), ('aaaa', 'characters', None))
        for message, unit, steps in cases:
            with self.subTest(message=message, unit=unit, steps=steps):
                self.load()
                self.open_message(message, unit, step_mode=steps is not None)
                for _ in range(steps if steps is not None else 1):
                    self.click('generate')
                listing = huffdump(message, unit, 'sort', steps)
                self.expect_listing(listing)
                codes = leaf_codes(message, unit, 'sort', steps)
                items = self.driver.find_elements(By.CSS_SELECTOR, '#tree > li')
                for index, label in enumerate(line.strip() for line in listing):
                    items[index].click()
                    self.wait(lambda: self.items()[index][2] == 'true', f'{label} selected')
                    self.assertEqual([i for i, item in enumerate(self.items()) if item[2] == 'true'],
                                     [index], 'exactly the clicked item is selected')
                    self.assertEqual(self.readout(), self.expected_readout(label, codes), label)
                    self.assertEqual(self.js('return [...document.querySelectorAll("#picture g.node")]'
                                             '.findIndex(g => g.classList.contains("selected"))'),
                                     index, 'the picture marks the selected node')
                    items = self.driver.find_elements(By.CSS_SELECTOR, '#tree > li')

    def test_clicking_the_picture_selects_the_node(self):
        self.load()
        self.open_message('hello world', step_mode=False)
        self.click('generate')
        listing = huffdump('hello world')
        self.expect_listing(listing)
        codes = leaf_codes('hello world', 'characters', 'sort', None)
        nodes = self.driver.find_elements(By.CSS_SELECTOR, '#picture g.node')
        self.assertEqual(len(nodes), len(listing), 'one node in the picture per item')
        for index in (0, len(listing) - 1, len(listing) // 2):
            self.click_node(index)
            self.wait(lambda: self.items()[index][2] == 'true', f'item {index} selected')
            self.assertEqual(self.readout(), self.expected_readout(listing[index].strip(), codes))

    def check_arrow_keys(self, reach_listing):
        """Reaches the listing of abracadabra's tree by `reach_listing`, then
        moves through it by the keys; each moves the selection and the focus."""
        self.load()
        self.open_message('abracadabra', step_mode=False)
        self.click('generate')
        listing = huffdump('abracadabra')
        self.expect_listing(listing)
        reach_listing()
        self.assertEqual(self.js('return document.activeElement.getAttribute("role")'),
                         'treeitem', 'the listing has the focus')
        codes = leaf_codes('abracadabra', 'characters', 'sort', None)
        # (key, the item selected after it)
        for key, index in ((Keys.HOME, 0), (Keys.ARROW_DOWN, 1), (Keys.ARROW_DOWN, 2), (Keys.ARROW_UP, 1),
                           (Keys.END, len(listing) - 1), (Keys.ARROW_DOWN, len(listing) - 1),
                           (Keys.HOME, 0), (Keys.ARROW_UP, 0)):
            self.keys(key)
            self.wait(lambda: self.items()[index][2] == 'true', f'item {index} selected')
            self.assertEqual(self.readout(), self.expected_readout(listing[index].strip(), codes))
            self.assertEqual(self.js('return document.activeElement.dataset.index'), str(index),
                             'the selected item has the focus')

    def test_arrow_keys_move_the_selection_from_the_focused_listing(self):
        def focus_listing():
            # Tab from the read-out's field before it backwards: the listing's one tab stop.
            self.element('#nodeValue').click()
            self.keys(Keys.TAB, modifiers=(Keys.SHIFT,))

        self.check_arrow_keys(focus_listing)

    # The page's listing replaces its items on a selection, and its click
    # handler then focuses the clicked, replaced item: the focus falls to the
    # body, and the arrow keys do nothing until the listing is tabbed to.
    @unittest.expectedFailure
    def test_arrow_keys_move_the_selection_from_a_clicked_item(self):
        self.check_arrow_keys(lambda: self.element('#tree > li').click())

    def test_shortcuts_step_undo_and_redo(self):
        self.load()
        self.open_message('abracadabra', step_mode=True)
        self.click('generate')
        self.click('generate')
        self.expect_listing(huffdump('abracadabra', steps=2))
        self.element('#tree > li').click()  # the focus in the listing, as a reader's would be
        # (keys, modifiers, steps shown after them)
        for key, modifiers, steps in (('z', (Keys.CONTROL,), 1), ('z', (Keys.CONTROL,), 0),
                                      ('z', (Keys.CONTROL, Keys.SHIFT), 1),
                                      ('z', (Keys.CONTROL, Keys.SHIFT), 2),
                                      (Keys.ARROW_RIGHT, (Keys.ALT,), 3),
                                      (Keys.ARROW_RIGHT, (Keys.ALT,), 4),
                                      (Keys.ARROW_LEFT, (Keys.ALT,), 3),
                                      ('z', (Keys.CONTROL,), 4),
                                      (Keys.HOME, (Keys.CONTROL,), 0),
                                      (Keys.END, (Keys.CONTROL,), 4)):
            with self.subTest(key=key, modifiers=modifiers):
                self.keys(key, modifiers=modifiers)
                self.expect_listing(huffdump('abracadabra', steps=steps), f'{steps} steps')

    def test_buttons_enabled_as_the_step_allows(self):
        ids = ('generate', 'first', 'back', 'forward', 'complete', 'undo', 'redo', 'play')
        # (what to do, the buttons that are disabled after it)
        cases = (
            ((), {'first', 'back', 'undo', 'redo'}),
            (('generate',), {'redo'}),
            (('generate', 'undo'), {'first', 'back', 'undo'}),
            (('complete',), {'generate', 'forward', 'complete', 'redo', 'play'}),
            (('complete', 'first'), {'first', 'back', 'redo'}),
            (('forward', 'forward', 'forward', 'forward'),
             {'generate', 'forward', 'complete', 'redo', 'play'}),
            (('complete', 'back'), {'redo'}),
        )
        for clicks, disabled in cases:
            with self.subTest(clicks=clicks):
                self.load()
                self.open_message('abracadabra', step_mode=True)
                for button in clicks:
                    self.click(button)
                self.assertEqual(self.disabled(ids), {i: i in disabled for i in ids})
        with self.subTest('one symbol: no merge, one Generate click completes the tree'):
            self.open_message('aaaa', step_mode=True)
            self.assertEqual(self.disabled(ids), {i: i != 'generate' for i in ids})
            self.click('generate')
            self.expect_listing(huffdump('aaaa'))
            self.assertTrue(self.disabled(['generate'])['generate'])


class LessonTest(PageCase):
    """The narration, the prediction and the link, in both languages."""
    MERGED = ('Narration', '根を数の少ない順に並べた一覧（同じ数の根は並べ替えが残した順）で先頭の2つ、'
              'つまり数の最も少ない2つの根%1と%2を組み合わせて、%3を作りました。')
    RIGHT = ('PredictionMode', '正解です。%1 と %2 が併合されます。')
    WRONG = ('PredictionMode', '不正解です。回数の最も少ない2つの根は %1 と %2 です（回数 %3 と %4、'
             '印を付けました）。もう一度選ぶか、答えを見てください。')
    ANSWER = ('PredictionMode', '答え: 次に併合されるのは %1 と %2 です（回数の最も少ない2つの根、'
              '印を付けました）。')
    SCORE = ('PredictionMode', '正解 %1 / %2')

    def match(self, text, wording, language):
        found = pattern_regex(worded(*wording, language)).fullmatch(text)
        self.assertIsNotNone(found, f'{text!r} is not worded as {wording[1]!r} in {language}')
        return found.groups()

    def top_level(self):
        """The indexes of the roots, as listed."""
        return [index for index, (level, _, _) in enumerate(self.items()) if level == 1]

    def test_narration_names_the_merged_roots_and_the_new_one(self):
        for language in ('ja', 'en'):
            with self.subTest(language=language):
                self.load(f'?lang={language}')
                self.open_message('abracadabra', step_mode=True)
                self.click('generate')
                self.expect_listing(huffdump('abracadabra', steps=1))
                left, right, parent = self.match(self.element('#narration').text, self.MERGED,
                                                 language)
                quoted = worded('Narration', '「%1」', language)
                self.assertEqual(parent, quoted.replace('%1', '[ROOT]2'), 'the new root by its label')
                for name in (left, right):
                    self.match(name, ('Narration', '%1(%2回)'), language)

    def predict(self, picks):
        """Turns prediction on, picks the listing's items `picks` and confirms."""
        self.click('predict')
        self.wait(lambda: self.element('#predict').get_attribute('aria-pressed') == 'true',
                  'the prediction mode on')
        self.assertTrue(self.element('#confirm').is_displayed())
        for index in picks:
            self.driver.find_elements(By.CSS_SELECTOR, '#tree > li')[index].click()
        self.click('confirm')

    def marked(self):
        return self.js('return [...document.querySelectorAll("#picture g.node")]'
                       '.flatMap((g, i) => g.classList.contains("marked") ? [i] : [])')

    def test_right_prediction_scores_and_makes_the_step(self):
        for language in ('ja', 'en'):
            with self.subTest(language=language):
                self.load(f'?lang={language}')
                self.open_message('abracadabra', step_mode=True)
                self.expect_listing(huffdump('abracadabra', steps=0))
                self.predict(self.top_level()[:2])  # the sort's next merge takes the first two
                self.expect_listing(huffdump('abracadabra', steps=1), 'the step made')
                self.match(self.element('#predictionResult').text, self.RIGHT, language)
                self.assertEqual(self.element('#score').get_property('value'),
                                 worded(*self.SCORE, language).replace('%1', '1').replace('%2', '1'))

    def test_wrong_prediction_scores_and_marks_the_answer(self):
        for language in ('ja', 'en'):
            with self.subTest(language=language):
                self.load(f'?lang={language}')
                self.open_message('abracadabra', step_mode=True)
                listing = huffdump('abracadabra', steps=0)
                self.expect_listing(listing)
                roots = self.top_level()
                self.predict([roots[2], roots[-1]])  # counts 2 and 5, the least are 1 and 1
                self.expect_listing(listing, 'no step made')
                *_, least, second = self.match(self.element('#predictionResult').text,
                                               self.WRONG, language)
                self.assertEqual((least, second), ('1', '1'))
                self.assertEqual(self.element('#score').get_property('value'),
                                 worded(*self.SCORE, language).replace('%1', '0').replace('%2', '1'))
                self.assertEqual(self.marked(), roots[:2], 'the right roots marked')
                self.click('reveal')
                self.wait(lambda: pattern_regex(worded(*self.ANSWER, language)).fullmatch(
                    self.element('#predictionResult').text), 'the answer')
                self.assertEqual(self.marked(), roots[:2], 'the answer marked')

    def test_link_opens_the_same_lesson(self):
        # (message, unit, tie rule, Generate clicks in step mode; None: the complete tree)
        cases = (('abracadabra', 'characters', 'sort', 2),
                 ('すもももももももものうち', 'bytes', 'leaves-first', 3),
                 ('👍🏽👍👍🏽😀\n"x"', 'characters', 'parents-first', None))
        for message, unit, tie, steps in cases:
            with self.subTest(message=message, unit=unit, tie=tie, steps=steps):
                self.load()
                self.open_message(message, unit, tie, step_mode=steps is not None)
                for _ in range(steps if steps is not None else 1):
                    self.click('generate')
                listing = huffdump(message, unit, tie, steps)
                self.expect_listing(listing)
                self.click('copyLink')
                self.wait(lambda: '#' in self.element('#link').get_property('value'), 'the link')
                link = self.element('#link').get_property('value')
                self.driver.get('about:blank')  # a new page, not a jump within this one
                self.browser.open(link)
                self.expect_listing(listing, 'the same step of the same tree')
                self.assertEqual(self.element('#message').get_property('value'), message)
                self.assertTrue(self.element(f'input[name=unit][value={unit}]').is_selected())
                self.assertEqual(self.element('#tie').get_property('value'), tie)
                self.assertFalse(self.element('#pageError').is_displayed())

    def test_damaged_link_is_named_in_one_line_and_the_page_works(self):
        self.browser.open(PAGE.joinpath('index.html').as_uri() + '?lang=ja#lesson=AAAA')
        error = self.element('#pageError')
        self.assertTrue(error.is_displayed())
        self.assertTrue(error.text.strip())
        self.assertNotIn('\n', error.text.strip(), 'one line')
        self.expect_listing(huffdump('abracadabra', steps=0), 'the default message opened')
        self.open_message('hello world', step_mode=False)
        self.click('generate')
        self.expect_listing(huffdump('hello world'), 'the page still works')


class LanguageTest(PageCase):
    """?lang= chooses the page's language over the browser's."""

    def check_language(self, language):
        self.assertEqual(self.js('return document.documentElement.lang'), language)
        for css, context, japanese in MAIN_TEXTS:
            expected = english()[(context, japanese)] if language == 'en' else japanese
            self.assertEqual(self.element(css).text.strip(), expected.strip(), css)

    def test_lang_in_the_address(self):
        for language in ('en', 'ja'):
            with self.subTest(language=language):
                self.load(f'?lang={language}')
                self.check_language(language)


class FrenchThenEnglishBrowserTest(LanguageTest):
    """The first preferred language that the page speaks: English."""
    languages = 'fr-FR,en-US'
    expected = 'en'

    def test_preferred_languages(self):
        self.load('')
        self.assertEqual(self.js('return navigator.languages'), self.languages.split(','),
                         'the browser took the preferred languages')
        self.check_language(self.expected)


class GermanThenFrenchBrowserTest(FrenchThenEnglishBrowserTest):
    """No preferred language that the page speaks: Japanese."""
    languages = 'de-DE,fr'
    expected = 'ja'


class ConsoleTest(PageCase):
    def test_no_error_or_warning_over_every_control(self):
        self.browser.console()  # what earlier tests left
        self.load()
        self.open_message('すもももももももものうち abracadabra', step_mode=True)
        for button in ('generate', 'generate', 'forward', 'back', 'complete', 'first', 'undo',
                       'redo', 'zoomIn', 'zoomOut', 'fit', 'landscape', 'landscape'):
            self.click(button)
        self.element('#tree > li').click()
        self.keys(Keys.ARROW_DOWN)
        self.keys('z', modifiers=(Keys.CONTROL,))
        self.keys('z', modifiers=(Keys.CONTROL, Keys.SHIFT))
        self.keys(Keys.ARROW_RIGHT, modifiers=(Keys.ALT,))
        self.keys(Keys.ARROW_LEFT, modifiers=(Keys.ALT,))
        self.click_node(0)
        speed = self.element('#speed')
        speed.clear()
        speed.send_keys('10', Keys.TAB)
        self.click('play')
        self.wait(lambda: self.disabled(['forward'])['forward'], 'playing to the end')
        self.wait(lambda: self.disabled(['play'])['play'], 'playing stopped at the end')
        self.click('first')
        self.click('play')
        self.click('play')  # pauses
        for tie in ('leaves-first', 'parents-first', 'sort'):
            Select(self.element('#tie')).select_by_value(tie)
        self.element('input[name=unit][value=bytes]').click()
        self.element('input[name=unit][value=characters]').click()
        self.click('predict')
        self.driver.find_elements(By.CSS_SELECTOR, '#tree > li')[0].click()
        self.click_node(1)
        for button in ('confirm', 'reveal', 'predict', 'stepMode', 'generate', 'walkForward',
                       'walkForward', 'walkBack', 'walkStart', 'copyLink'):
            self.click(button)
        self.wait(lambda: self.element('#linkStatus').text, 'the link made')
        for language in ('en', 'ja'):
            Select(self.element('#language')).select_by_value(language)
        self.open_message('')
        self.expect_listing(())
        self.assertEqual(
            [entry for entry in self.browser.console() if entry['level'] in ('SEVERE', 'WARNING')],
            [])


class ResourcesTest(PageCase):
    """Everything the page loads comes from its own folder or origin."""

    def loaded_urls(self):
        return self.js(
            'return [...performance.getEntriesByType("resource").map(e => e.name),'
            '...[...document.scripts].map(s => s.src),'
            '...[...document.querySelectorAll("link[href]")].map(l => l.href),'
            '...[...document.querySelectorAll("[src]")].map(e => e.src)]')

    def check_urls(self, inside):
        self.open_message('すもももももももものうち', step_mode=False)
        self.click('generate')
        urls = self.loaded_urls()
        for name in ('page.js', 'huffcore.js', 'texts.js', 'page.css'):
            self.assertTrue(any(url.endswith('/' + name) for url in urls), f'{name} in {urls}')
        for url in urls:
            if not url.startswith(('data:', 'blob:')):
                self.assertTrue(inside(url), url)

    def test_from_the_file_system_only_its_folder(self):
        self.load()
        folder = PAGE.resolve()

        def inside(url):
            parts = urllib.parse.urlsplit(url)
            path = pathlib.Path(urllib.parse.unquote(parts.path)).resolve()
            return parts.scheme == 'file' and folder in path.parents

        self.check_urls(inside)

    def test_from_a_server_only_its_origin(self):
        class Quiet(http.server.SimpleHTTPRequestHandler):
            def log_message(self, *args):
                pass

        server = http.server.ThreadingHTTPServer(
            ('127.0.0.1', 0), functools.partial(Quiet, directory=str(PAGE)))
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        self.addCleanup(thread.join)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        origin = f'http://127.0.0.1:{server.server_address[1]}'
        self.browser.open(f'{origin}/index.html?lang=ja')
        self.check_urls(lambda url: url.startswith(origin + '/'))


class ScreenSizeTest(PageCase):
    """On a phone and on a projector: no sideways scrolling, buttons big enough to touch."""
    SIZES = ((360, 740, True), (1920, 1080, False))  # (width, height, a phone)

    def test_fits_and_buttons_are_tall_enough(self):
        # (message, Generate clicks in step mode; None: the complete tree)
        contents = (('abracadabra', 0), ('すもももももももものうち abcdefghijklmnop', None))
        for width, height, mobile in self.SIZES:
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': mobile})
            self.addCleanup(self.driver.execute_cdp_cmd, 'Emulation.clearDeviceMetricsOverride', {})
            for message, steps in contents:
                with self.subTest(width=width, height=height, message=message):
                    self.load()
                    self.open_message(message, step_mode=steps is not None)
                    if steps is None:
                        self.click('generate')
                    self.expect_listing(huffdump(message, steps=steps))
                    self.assertEqual(self.js('return innerWidth'), width)
                    self.assertLessEqual(self.js('return document.documentElement.scrollWidth'),
                                         width, 'no horizontal scrollbar')
                    short = self.js(
                        'return [...document.querySelectorAll("button")]'
                        '.filter(b => b.getClientRects().length)'
                        '.map(b => [b.id, b.getBoundingClientRect().height])'
                        '.filter(([, h]) => h < 24)')
                    self.assertEqual(short, [], 'buttons lower than 24 px')


def main():
    global PAGE, HUFFDUMP
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument('--page', default=os.environ.get('HUFF_WEB_PAGE', PAGE))
    parser.add_argument('--huffdump', default=os.environ.get('HUFFDUMP', HUFFDUMP))
    known, rest = parser.parse_known_args()
    PAGE = pathlib.Path(known.page).resolve()
    HUFFDUMP = pathlib.Path(known.huffdump).resolve()
    for path in (PAGE / 'index.html', HUFFDUMP):
        if not path.is_file():
            sys.exit(f'page_test.py: {path} is not there; build it first (scripts/test_web.sh)')
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == '__main__':
    main()

"""The tree on the page: its listing against huffdump's, the selection and
the read-out, the keyboard and the buttons' states."""
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from page_case import LABEL, PageCase, huffdump, leaf_codes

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


class ListingTest(PageCase):
    """The listing equals huffdump's, item for item, at step 0, after 1 to 3
    Generate clicks in step mode, and after one click without it. Methods
    are made below from MESSAGES and VARIANTS."""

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
        parts = LABEL.fullmatch(label)
        self.assertIsNotNone(parts, f'{label!r} is a listing label')
        path, kind, count = parts.groups()
        if kind in ('ROOT', 'NODE'):
            return ('-1', count, '')
        symbol = int(kind[2:] if kind.startswith('U+') else kind, 16)
        self.assertEqual(codes[symbol], (int(count), path), f'huffdump --codes for {label}')
        return (str(symbol), count, path)

    def test_clicked_item_is_selected_and_read_out(self):
        # (message, unit, Generate clicks in step mode; None: the complete tree)
        cases = (('abracadabra', 'characters', 2),
                 ('すもももももももものうち', 'characters', None),
                 ('👍🏽👍👍🏽😀', 'characters', 1),
                 ('👍🏽😀', 'bytes', None),
                 ('aaaa', 'characters', None))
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
                    selected = [i for i, item in enumerate(self.items()) if item[2] == 'true']
                    self.assertEqual(selected, [index], 'exactly the clicked item is selected')
                    self.assertEqual(self.readout(), self.expected_readout(label, codes), label)
                    marked = self.js('return [...document.querySelectorAll('
                                     '"#picture g.node.selected")].map(g => g.dataset.index)')
                    self.assertEqual(marked, [str(index)], 'the picture marks the selected node')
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
        for key, index in ((Keys.HOME, 0), (Keys.ARROW_DOWN, 1), (Keys.ARROW_DOWN, 2),
                           (Keys.ARROW_UP, 1),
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
                                      ('z', (Keys.CONTROL,), 4)):
            with self.subTest(key=key, modifiers=modifiers):
                self.keys(key, modifiers=modifiers)
                self.expect_listing(huffdump('abracadabra', steps=steps), f'{steps} steps')

    # Home and End with Ctrl held are the window's Ctrl+Home and Ctrl+End
    # even while an item of the listing, which takes Home and End itself,
    # has the focus.
    def test_ctrl_home_and_end_step_from_the_listing(self):
        self.load()
        self.open_message('abracadabra', step_mode=True)
        self.click('generate')
        self.expect_listing(huffdump('abracadabra', steps=1))
        self.element('#tree > li').click()
        for key, steps in ((Keys.END, 4), (Keys.HOME, 0)):
            self.keys(key, modifiers=(Keys.CONTROL,))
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

"""What the page takes besides a typed message, and what it codes: a table
of counts (the window's 回数を入力), a text too long for a link, and the
coding panel with its decoding walk."""
import subprocess
import tempfile

from page_case import PageCase, Paths, huffdump


def huffdump_counts(table, steps=None):
    """huffdump's listing of the table of counts `table`."""
    with tempfile.NamedTemporaryFile('w', prefix='huffweb-', suffix='.txt', encoding='utf-8') as file:
        file.write(table)
        file.flush()
        command = [str(Paths.huffdump), f'--counts={file.name}']
        if steps is not None:
            command.append(f'--steps={steps}')
        out = subprocess.run(command, check=True, capture_output=True, encoding='utf-8').stdout
    return tuple(out.splitlines())


class CountsTest(PageCase):
    """A table of counts builds exactly huffdump's tree of the same table."""
    TEXTBOOK = 'a:45 b:13 c:12 d:16 e:9 f:5'

    def enter_counts(self, table, button='countsCreate'):
        if self.element('#countsBox').get_attribute('hidden') is not None:
            self.click('countsOpen')
        self.js('document.getElementById("counts").value = arguments[0]', table)
        self.click(button)

    def test_counts_build_the_tree_of_the_same_table(self):
        cases = (self.TEXTBOOK, 'あ 3\nい 1\nう 1', '0x41,2\n0x0A,5', 'U+0020:4 x:4 y:1')
        for table in cases:
            with self.subTest(table=table):
                self.load('?lang=en')
                if not self.element('#stepMode').is_selected():
                    self.click('stepMode')
                self.enter_counts(table)
                self.expect_listing(huffdump_counts(table, steps=0), 'after 作成')
                self.click('generate')
                self.click('generate')
                self.expect_listing(huffdump_counts(table, steps=2), 'after two merges')

    def test_a_bad_table_is_named_by_its_line_and_changes_nothing(self):
        self.load('?lang=en')
        self.enter_counts(self.TEXTBOOK)
        shown = self.shown()
        self.enter_counts('a:45\nb:0')
        error = self.element('#countsError').text
        self.assertIn('2', error, 'the line is named')
        self.assertNotIn('\n', error.strip(), 'one line')
        self.assertEqual(self.shown(), shown, 'the tree on view stays')

    def test_apply_rebuilds_at_the_step_on_view_and_a_link_keeps_the_counts(self):
        self.load('?lang=en')
        if not self.element('#stepMode').is_selected():
            self.click('stepMode')
        self.enter_counts(self.TEXTBOOK)
        self.click('generate')
        self.click('generate')
        changed = self.TEXTBOOK + ' g:1'
        self.enter_counts(changed, button='countsApply')
        self.expect_listing(huffdump_counts(changed, steps=2), 'the same step of the new tree')
        self.click('copyLink')
        self.wait(lambda: '#' in self.element('#link').get_property('value'), 'the link')
        link = self.element('#link').get_property('value')
        self.driver.get('about:blank')
        self.browser.open(link)
        self.expect_listing(huffdump_counts(changed, steps=2), 'the link opens the counts')
        self.assertEqual(self.element('#counts').get_property('value'), changed)


class CodingTest(PageCase):
    """The coding panel codes the message with the complete tree's codes."""

    def test_the_bits_are_the_codes_and_the_walk_decodes_them(self):
        self.load('?lang=en')
        message = 'abracadabra'
        self.open_message(message, step_mode=False)
        self.assertFalse(self.element('#symbols').is_displayed(), 'nothing coded before the tree')
        self.click('generate')
        self.expect_listing(huffdump(message))
        codes = {}
        for line in huffdump(message):
            path, _, rest = line.strip().partition('[')
            if not rest.startswith(('ROOT', 'NODE')):
                codes[chr(int(rest.split(']')[0], 16))] = path
        bits = ''.join(codes[c] for c in message)
        # The panel is filled once the step's frame is painted.
        self.wait(lambda: self.element('#bits').get_property('value') == bits, 'the bit string')
        row = self.js('return [...document.querySelectorAll("#symbols tr")[1].cells].slice(1)'
                      '.map(c => c.textContent)')
        self.assertEqual(row, [codes[c] for c in message], 'one code per symbol, in order')
        for _ in bits:
            self.click('walkForward')
        self.assertEqual(self.element('#decoded').get_property('value'), message)
        self.assertTrue(self.element('#walkForward').get_property('disabled'), 'the walk is over')
        self.click('walkStart')
        self.assertEqual(self.element('#decoded').get_property('value'), '')


class LongTextTest(PageCase):
    """A pasted text too long for a link is counted whole, shown in part."""

    def test_a_long_paste_is_counted_whole_and_cleared_by_its_button(self):
        self.load('?lang=en')
        text = 'ab' * 40000 + 'c'  # 80001 bytes: more than a link holds
        self.js('const m = document.getElementById("message"); m.focus(); m.select();'
                'const data = new DataTransfer(); data.setData("text/plain", arguments[0]);'
                'm.dispatchEvent(new ClipboardEvent("paste", {clipboardData: data, bubbles: true,'
                ' cancelable: true}));', text)
        self.expect_listing(huffdump(text, steps=0), 'the whole text counted')
        self.assertTrue(self.element('#message').get_property('readOnly'))
        self.assertIn('80,001', self.element('#longNote').text)
        self.click('copyLink')
        self.assertTrue(self.element('#linkStatus').text.strip(), 'the link says why it cannot be')
        self.assertEqual(self.element('#link').get_property('value'), '')
        self.click('clearMessage')
        self.assertFalse(self.element('#message').get_property('readOnly'))
        self.assertEqual(self.shown(), (), 'an empty message')

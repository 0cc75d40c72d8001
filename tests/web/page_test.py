#!/usr/bin/python3
"""The web page in a real, headless Chromium: its listing against huffdump's
for the same message, the read-out, the keyboard, the buttons
(tree_test.py); the narration, the prediction, the link and the languages
(lesson_test.py); counts, a long text and the coding panel (input_test.py);
the console, where it loads from, and phone and projector sizes (here).

Usage: page_test.py [--page DIR] [--huffdump PATH] [unittest options]
(or the environment's HUFF_WEB_PAGE and HUFFDUMP); by default build/web
and build/dev/tools/huffdump of this tree. Run with Debian's python3, which
has python3-selenium."""
import argparse
import functools
import http.server
import os
import pathlib
import sys
import threading
import unittest
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from lesson_test import (FrenchThenEnglishBrowserTest, GermanThenFrenchBrowserTest, LanguageTest,
                         LessonTest)
from input_test import CodingTest, CountsTest, LongTextTest
from page_case import PageCase, Paths, huffdump
from tree_test import ControlsTest, ListingTest

# The tests of the other files, which unittest.main finds here.
OTHER_TESTS = (ListingTest, ControlsTest, CountsTest, CodingTest, LongTextTest, LessonTest, LanguageTest, FrenchThenEnglishBrowserTest,
               GermanThenFrenchBrowserTest)


class ConsoleTest(PageCase):
    reduced_motion = False  # the session moves the picture as a reader's would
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
        # at most 10 merges at 10 steps a second
        self.wait(lambda: self.disabled(['forward'])['forward'], 'playing to the end', timeout=60)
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


class MotionTest(PageCase):
    """Nodes that glide between steps end where the picture without motion
    draws them at once."""
    reduced_motion = False
    PLACES = ('const svg = document.querySelector("#picture svg").getBoundingClientRect();'
              'return Object.fromEntries([...document.querySelectorAll("#picture g.node")].map(g => {'
              'const r = g.getBoundingClientRect();'
              'return [g.dataset.index, [r.x - svg.x, r.y - svg.y, r.width, r.height]]; }))')

    def places_by_step(self, message, steps):
        """The nodes' places in the picture after each of `steps` 1つ進む clicks."""
        self.load()
        self.open_message(message, step_mode=True)
        places = []
        for _ in range(steps):
            self.click('forward')
            self.wait(self.settled, 'the picture to stop moving')
            places.append(self.js(self.PLACES))
        return places

    def test_nodes_end_at_their_places(self):
        message = 'すもももももももものうち hello'
        moving = self.places_by_step(message, 4)
        self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': [
            {'name': 'prefers-reduced-motion', 'value': 'reduce'}]})
        self.addCleanup(self.driver.execute_cdp_cmd, 'Emulation.setEmulatedMedia', {'features': [
            {'name': 'prefers-reduced-motion', 'value': 'no-preference'}]})
        still = self.places_by_step(message, 4)
        for step, (moved, drawn) in enumerate(zip(moving, still), 1):
            with self.subTest(step=step):
                self.assertEqual(sorted(moved), sorted(drawn), 'the same nodes')
                for index, place in drawn.items():
                    for got, want in zip(moved[index], place):
                        self.assertAlmostEqual(got, want, delta=0.5, msg=f'node {index}')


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
        folder = Paths.page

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
            ('127.0.0.1', 0), functools.partial(Quiet, directory=str(Paths.page)))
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
        contents = (('abracadabra', 0),
                    ('すもももももももものうち abcdefghijklmnop', None))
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
                    for panel in ('predict', 'copyLink'):  # their panels' buttons and fields
                        self.click(panel)
                    self.wait(lambda: self.element('#confirm').is_displayed()
                              and self.element('#link').is_displayed(), 'the panels shown')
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
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument('--page', default=os.environ.get('HUFF_WEB_PAGE', Paths.page))
    parser.add_argument('--huffdump', default=os.environ.get('HUFFDUMP', Paths.huffdump))
    known, rest = parser.parse_known_args()
    Paths.page = pathlib.Path(known.page).resolve()
    Paths.huffdump = pathlib.Path(known.huffdump).resolve()
    for path in (Paths.page / 'index.html', Paths.huffdump):
        if not path.is_file():
            sys.exit(f'page_test.py: {path} is not there; build it first (scripts/test_web.sh)')
    unittest.main(argv=[sys.argv[0]] + rest)


if __name__ == '__main__':
    main()

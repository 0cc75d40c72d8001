"""Starts Debian's Chromium headless under its WebDriver, for the page's
tests and its speed benchmark: a fresh profile each time, nothing fetched
from the network by the browser itself, and the page's console kept."""
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

# Quiet, repeatable and offline: no first-run pages, no updates, no sync,
# no background fetches; a GPU is not there to use.
FLAGS = ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--disable-quic')


def _program(variable, name):
    path = os.environ.get(variable) or shutil.which(name)
    if not path:
        raise RuntimeError(f'{name} is not on PATH (set {variable} to its path)')
    return path


class Chromium:
    """One browser. `languages` (like "fr-FR,en-US") sets the preferred
    languages that pages see in navigator.languages; without it Chromium's
    own default stands. The console is logged at every level."""

    def __init__(self, languages=None):
        self._profile = tempfile.TemporaryDirectory(prefix='huffweb-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = _program('CHROMIUM', 'chromium')
        for flag in FLAGS:
            options.add_argument(flag)
        options.add_argument(f'--user-data-dir={self._profile.name}')
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')  # Chromium's sandbox refuses to run as root
        if languages:
            options.add_argument(f'--lang={languages.split(",")[0]}')
            options.add_experimental_option('prefs', {'intl.accept_languages': languages})
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        try:
            self.driver = webdriver.Chrome(
                service=Service(_program('CHROMEDRIVER', 'chromedriver')), options=options)
        except BaseException:
            self._profile.cleanup()
            raise

    def quit(self):
        try:
            self.driver.quit()
        finally:
            self._profile.cleanup()

    def open(self, url, timeout=20):
        """Loads `url` and waits until the page says that its core is ready;
        fails with the page's error line if the core did not start."""
        self.driver.get(url)
        ready = 'return document.body.dataset.ready === "true"'
        failed = 'return !document.getElementById("pageError").hidden'
        WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda d: d.execute_script(ready) or d.execute_script(failed))
        if not self.driver.execute_script(ready):
            error = self.driver.execute_script(
                'return document.getElementById("pageError").textContent')
            raise AssertionError(f'the page failed to start: {error}')

    def console(self):
        """The console's entries since the last call."""
        return self.driver.get_log('browser')

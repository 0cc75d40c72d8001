"""The lesson on the page: the narration, the prediction and the link, and
the languages: by the address and by the browser's preferred languages."""
from selenium.webdriver.common.by import By

from page_case import PageCase, english, huffdump, page_url, pattern_regex, worded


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
                self.assertEqual(parent, quoted.replace('%1', '[ROOT]2'),
                                 'the new root by its label')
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

    def score(self):
        return self.element('#score').get_property('value')

    def score_text(self, right, checked, language):
        return worded(*self.SCORE, language).replace('%1', str(right)).replace('%2', str(checked))

    def marked(self):
        """The listing indexes of the nodes marked in the picture."""
        return sorted(self.js('return [...document.querySelectorAll("#picture g.node.marked")]'
                              '.map(g => Number(g.dataset.index))'))

    def test_right_prediction_scores_and_makes_the_step(self):
        for language in ('ja', 'en'):
            with self.subTest(language=language):
                self.load(f'?lang={language}')
                self.open_message('abracadabra', step_mode=True)
                self.expect_listing(huffdump('abracadabra', steps=0))
                self.predict(self.top_level()[:2])  # the sort's next merge takes the first two
                self.expect_listing(huffdump('abracadabra', steps=1), 'the step made')
                self.match(self.element('#predictionResult').text, self.RIGHT, language)
                self.assertEqual(self.score(), self.score_text(1, 1, language))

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
                self.assertEqual(self.score(), self.score_text(0, 1, language))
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
        self.browser.open(page_url('?lang=ja#lesson=AAAA'))
        error = self.element('#pageError')
        self.assertTrue(error.is_displayed())
        self.assertTrue(error.text.strip())
        self.assertNotIn('\n', error.text.strip(), 'one line')
        self.expect_listing(huffdump('abracadabra', steps=0), 'the default message opened')
        self.open_message('hello world', step_mode=False)
        self.click('generate')
        self.expect_listing(huffdump('hello world'), 'the page still works')


# The main controls by the text each shows: (CSS selector, context, Japanese).
MAIN_TEXTS = (
    ('#generate', 'Form', '生成'),
    ('#forward', 'PictureWindow', '1つ進む'),
    ('#play', 'PictureWindow', '再生'),
    ('label[for=speed]', 'PictureWindow', '速さ'),
    ('label:has(#stepMode) span', 'Form', '木の生成をステップ実行する'),
    ('label[for=narration]', 'PictureWindow', 'ステップの説明'),
)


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

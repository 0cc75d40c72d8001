// The page's language and its fixed texts: ?lang= first, then the first of
// the browser's preferred languages that the page speaks, Japanese
// otherwise; every text is the window's, looked up by context and Japanese
// source in the table made from the translations (texts.js).
'use strict';

window.HuffPage = window.HuffPage || {};

HuffPage.language = (function () {
  const texts = window.HuffTexts;
  const speaks = (code) => Object.prototype.hasOwnProperty.call(texts, code);

  // The language a code names ("en-US", "ja_JP", "en"), or null.
  function languageOf(code) {
    const primary = String(code || '').toLowerCase().split(/[-_]/)[0];
    return speaks(primary) ? primary : null;
  }

  const asked = languageOf(new URLSearchParams(location.search).get('lang'));
  function fromBrowser() {
    for (const code of navigator.languages || [navigator.language]) {
      const found = languageOf(code);
      if (found) return found;
    }
    return 'ja';
  }
  let current = asked || fromBrowser();
  // Chosen on the page, by ?lang= or by a link, not only by the browser: a
  // copied link keeps it.
  let chosen = !!asked;

  // The text of `source` (Japanese) in the page's language.
  function tr(context, source) {
    const table = texts[current] && texts[current].texts[context];
    return (table && table[source]) || source;
  }

  // Words every element that names its text: data-text (its content),
  // data-label (its accessible name), data-title (its tool tip); a control
  // with data-keys names its shortcut in its tool tip.
  function apply() {
    document.documentElement.lang = current;
    for (const element of document.querySelectorAll('[data-text]')) {
      const [context, source] = element.dataset.text.split('|');
      element.textContent = tr(context, source);
      if (element.dataset.keys) element.title = `${element.textContent} (${element.dataset.keys})`;
    }
    for (const element of document.querySelectorAll('[data-label]')) {
      const [context, source] = element.dataset.label.split('|');
      element.setAttribute('aria-label', tr(context, source));
    }
    for (const element of document.querySelectorAll('[data-title]')) {
      const [context, source] = element.dataset.title.split('|');
      element.title = tr(context, source);
    }
    document.title = tr('Form', 'ハフマン木生成');
    const select = document.getElementById('language');
    select.replaceChildren();
    const codes = Object.keys(texts).sort((a, b) => (a === 'ja' ? -1 : b === 'ja' ? 1 : a.localeCompare(b)));
    for (const code of codes) {
      const option = new Option(texts[code].name, code, false, code === current);
      option.lang = code;
      select.add(option);
    }
  }

  return {
    tr,
    apply,
    speaks,
    get current() { return current; },
    get chosen() { return chosen; },
    get asked() { return asked; },
    // Speaks `code` from now on, as chosen.
    use(code) {
      if (!speaks(code)) return;
      current = code;
      chosen = true;
      apply();
    },
  };
})();

// The core words its sentences with the same table.
window.huffPattern = HuffPage.language.tr;

// The page's wiring: controls to the core's calls, the core's answers to
// the controls. What is computed or worded from the forest comes from the
// core (huffcore.js); this script only places it, and words the page's own
// fixed texts from the translations (texts.js).
'use strict';

(function () {
  const texts = window.HuffTexts;
  const $ = (id) => document.getElementById(id);

  // --- Language: ?lang= first, then the first of the browser's preferred
  // languages that the page speaks, Japanese otherwise.
  function languageOf(code) {
    const primary = String(code || '').toLowerCase().split(/[-_]/)[0];
    return Object.prototype.hasOwnProperty.call(texts, primary) ? primary : null;
  }
  const askedLanguage = languageOf(new URLSearchParams(location.search).get('lang'));
  function chooseLanguage() {
    if (askedLanguage) return askedLanguage;
    for (const code of navigator.languages || [navigator.language]) {
      const found = languageOf(code);
      if (found) return found;
    }
    return 'ja';
  }
  let language = chooseLanguage();
  // Chosen on the page, by ?lang= or by a link, not only by the browser:
  // a copied link keeps it.
  let languageChosen = !!askedLanguage;

  // The text of `source` (Japanese) in the page's language.
  function tr(context, source) {
    const table = texts[language] && texts[language].texts[context];
    return (table && table[source]) || source;
  }
  // The core words its sentences with the same table.
  window.huffPattern = tr;

  function applyTexts() {
    document.documentElement.lang = language;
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
    const select = $('language');
    select.replaceChildren();
    for (const code of Object.keys(texts).sort((a, b) => (a === 'ja' ? -1 : b === 'ja' ? 1 : a.localeCompare(b)))) {
      const option = new Option(texts[code].name, code, false, code === language);
      option.lang = code;
      select.add(option);
    }
  }

  let core = null;
  let state = null;
  let landscape = false;
  let zoom = 1;
  let fitted = true;
  let lastBoxes = new Map();  // slot -> [x, y] of the picture shown

  function unit() { return document.querySelector('input[name="unit"]:checked').value; }

  // --- Drawing what the core answered.
  function render(next, options = {}) {
    state = next;
    const can = (id, on) => { $(id).disabled = !on; };
    can('generate', state.canGenerate);
    can('first', !!state.targets.first);
    can('back', !!state.targets.back);
    can('forward', !!state.targets.forward);
    can('complete', !!state.targets.complete);
    can('undo', state.canUndo);
    can('redo', state.canRedo);
    can('play', playing || !!state.targets.forward);
    if (playing && !state.targets.forward) stopPlaying();
    renderTree();
    renderReadout();
    if (!options.selectionOnly) {
      renderPicture(options.animate !== false);
      $('narration').textContent = core.narration();
      renderCoding();
    } else {
      markPicture();
    }
  }

  function renderTree() {
    const tree = $('tree');
    const items = state.nodes.map((node, index) => {
      const item = document.createElement('li');
      item.setAttribute('role', 'treeitem');
      item.setAttribute('aria-level', String(node.depth + 1));
      item.setAttribute('aria-selected', String(index === state.selected));
      item.dataset.index = String(index);
      item.style.paddingLeft = `${0.3 + node.depth * 1.1}rem`;
      item.textContent = node.label;
      item.tabIndex = -1;
      return item;
    });
    tree.replaceChildren(...items);
    const focus = state.selected >= 0 ? state.selected : 0;
    if (items[focus]) items[focus].tabIndex = 0;
    if (!state.nodes.length) tree.tabIndex = 0; else tree.removeAttribute('tabindex');
  }

  function renderReadout() {
    const node = state.nodes[state.selected];
    $('nodeValue').value = node ? String(node.value) : '';
    $('nodeCount').value = node ? String(node.count) : '';
    $('nodeCode').value = node ? node.code : '';
  }

  function renderPicture(animate) {
    const picture = core.picture(landscape);
    const parsed = new DOMParser().parseFromString(picture.svg, 'image/svg+xml');
    const svg = document.importNode(parsed.documentElement, true);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', tr('PictureWindow', 'ハフマン木の図'));
    const box = $('picture');
    box.classList.remove('moving');
    box.replaceChildren(svg);
    applyZoom(picture);
    const nodes = svg.querySelectorAll('g.node');
    const boxes = new Map();
    const moves = [];
    nodes.forEach((g, index) => {
      const node = state.nodes[index];
      g.dataset.index = String(index);
      const at = picture.boxes[index];
      boxes.set(node.slot, at);
      const before = lastBoxes.get(node.slot);
      if (animate && before && (before[0] !== at[0] || before[1] !== at[1])) {
        moves.push([g, before[0] - at[0], before[1] - at[1]]);
      }
    });
    lastBoxes = boxes;
    markPicture();
    if (moves.length && !window.matchMedia('(prefers-reduced-motion: reduce)').matches) {
      for (const [g, dx, dy] of moves) g.style.transform = `translate(${dx}px, ${dy}px)`;
      requestAnimationFrame(() => {
        box.classList.add('moving');
        for (const [g] of moves) g.style.transform = '';
      });
    }
  }

  function markPicture() {
    const picked = new Set(prediction ? prediction.picked : []);
    const marked = new Set(prediction ? prediction.marked : []);
    $('picture').querySelectorAll('g.node').forEach((g) => {
      const index = Number(g.dataset.index);
      g.classList.toggle('selected', index === state.selected);
      g.classList.toggle('picked', picked.has(index));
      g.classList.toggle('marked', marked.has(index));
    });
  }

  function applyZoom(picture) {
    const svg = $('picture').querySelector('svg');
    if (!svg) return;
    const width = picture ? picture.width : Number(svg.getAttribute('data-width'));
    const height = picture ? picture.height : Number(svg.getAttribute('data-height'));
    svg.setAttribute('data-width', width);
    svg.setAttribute('data-height', height);
    if (fitted) {
      const box = $('picture');
      const room = Math.min((box.clientWidth - 4) / width, (box.clientHeight - 4) / height);
      zoom = Math.max(0.05, Math.min(room, 2));
    }
    svg.setAttribute('width', String(width * zoom));
    svg.setAttribute('height', String(height * zoom));
  }

  function zoomBy(factor) {
    fitted = false;
    zoom = Math.max(0.05, Math.min(8, zoom * factor));
    applyZoom(null);
  }

  // --- Commands.
  function open() {
    stopPlaying();
    lastBoxes = new Map();
    render(core.open($('message').value, unit(), $('tie').value));
    showPrediction();
  }
  function step(call) {
    return () => {
      render(call());
      showPrediction();
    };
  }
  const generate = step(() => core.generate($('stepMode').checked));
  const goTo = (target) => step(() => core.goTo(target));
  const undo = step(() => core.undo());
  const redo = step(() => core.redo());

  function select(index) {
    if (prediction && prediction.on) {
      core.pick(index);
      showPrediction();
      return;
    }
    render(core.select(index), { selectionOnly: true });
  }

  // --- Playing: one step forward at the chosen pace until the tree is done.
  let playing = null;
  function stepsPerSecond() {
    const speed = $('speed');
    const value = Number(speed.value);
    const min = Number(speed.min);
    const max = Number(speed.max);
    return Number.isFinite(value) ? Math.min(max, Math.max(min, value)) : 2;
  }
  function startPlaying() {
    if (!state.targets.forward) return;
    playing = setInterval(() => {
      if (!state.targets.forward) { stopPlaying(); return; }
      goTo('forward')();
    }, 1000 / stepsPerSecond());
    $('play').textContent = tr('PictureWindow', '一時停止');
    $('play').dataset.text = 'PictureWindow|一時停止';
  }
  function stopPlaying() {
    if (playing) clearInterval(playing);
    playing = null;
    $('play').textContent = tr('PictureWindow', '再生');
    $('play').dataset.text = 'PictureWindow|再生';
    if (state) $('play').disabled = !state.targets.forward;
  }
  function playOrPause() { if (playing) stopPlaying(); else startPlaying(); }

  // --- 次の併合を予想: the core keeps the picks, the marks and the score.
  let prediction = null;
  function showPrediction() {
    prediction = core.prediction();
    $('predict').setAttribute('aria-pressed', String(prediction.on));
    $('prediction').hidden = !prediction.on;
    $('predictionResult').textContent = prediction.text;
    $('score').value = prediction.score;
    markPicture();
  }
  function togglePrediction() {
    prediction = core.setPredicting(!(prediction && prediction.on));
    showPrediction();
  }
  function confirmPrediction() {
    if (!prediction || !prediction.on) return;
    if (core.confirm()) render(core.state());
    showPrediction();
  }
  function revealAnswer() {
    if (!prediction || !prediction.on) return;
    core.reveal();
    showPrediction();
  }

  // --- The coding panel: the message coded with the complete tree, and the
  // decoding walk, one bit per step.
  let walkPosition = 0;
  let walkSteps = 0;
  function renderCoding() {
    const coding = core.coding();
    $('codingStatus').textContent = coding.status;
    const body = $('symbols').tBodies[0];
    const symbolRow = document.createElement('tr');
    const codeRow = document.createElement('tr');
    const head = (text) => { const th = document.createElement('th'); th.scope = 'row'; th.textContent = text; return th; };
    if (coding.coded) {
      symbolRow.append(head(tr('CodingWindow', '記号')));
      codeRow.append(head(tr('CodingWindow', '符号')));
      for (const symbol of coding.symbols) {
        const text = document.createElement('td');
        text.textContent = symbol.text;
        text.title = symbol.tip;
        const code = document.createElement('td');
        code.textContent = symbol.code;
        code.title = symbol.tip;
        symbolRow.append(text);
        codeRow.append(code);
      }
      body.replaceChildren(symbolRow, codeRow);
    } else {
      body.replaceChildren();
    }
    $('symbols').hidden = !coding.coded;
    $('bits').value = coding.bits;
    $('size').value = coding.size;
    walkPosition = 0;
    showWalk(coding.coded);
  }
  function showWalk(coded) {
    const at = core.walk(walkPosition);
    walkSteps = at.steps;
    walkPosition = at.position;
    $('walkPosition').value = coded === false ? '' : at.text;
    $('decoded').value = at.decoded;
    $('walkStart').disabled = walkPosition === 0;
    $('walkBack').disabled = walkPosition === 0;
    $('walkForward').disabled = walkPosition >= walkSteps;
    const bits = $('bits');
    if (at.bitsRead > 0 && document.activeElement !== bits) bits.setSelectionRange(at.bitsRead - 1, at.bitsRead);
  }
  function walkTo(position) { walkPosition = Math.max(0, Math.min(walkSteps, position)); showWalk(); }

  // --- The link that opens this lesson: its fragment (never sent to a
  // server) holds the lesson document.
  function showError(text) {
    $('pageError').hidden = !text;
    $('pageError').textContent = text || '';
  }
  function copyLink() {
    const made = core.linkFragment(!!(prediction && prediction.on), languageChosen ? language : '');
    $('linkBox').hidden = false;
    if (!made.ok) {
      $('link').value = '';
      $('linkStatus').textContent = made.error;
      return;
    }
    const url = `${location.href.split('#')[0]}#${made.fragment}`;
    $('link').value = url;
    const copied = () => { $('linkStatus').textContent = tr('WebPage', 'リンクをコピーしました。'); };
    const failed = () => {
      $('linkStatus').textContent = tr('WebPage', 'リンクをコピーできませんでした。下の欄から手でコピーしてください。');
      $('link').focus();
      $('link').select();
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(url).then(copied, failed);
    else failed();
  }
  // Opens the lesson in the address's fragment, if any; false when there is
  // none or it cannot be read (the page then says why and stays usable).
  function openLink() {
    const fragment = location.hash.slice(1);
    if (!fragment) return false;
    stopPlaying();
    const opened = core.openFragment(fragment);
    if (!opened.ok) {
      showError(opened.error);
      return false;
    }
    showError(opened.error);
    $('message').value = opened.message;
    for (const radio of document.querySelectorAll('input[name="unit"]')) radio.checked = radio.value === opened.unit;
    $('tie').value = opened.tie;
    if (opened.lang && !askedLanguage && opened.lang !== language && texts[opened.lang]) {
      language = opened.lang;
      languageChosen = true;
      applyTexts();
    }
    lastBoxes = new Map();
    render(core.state());
    if (opened.predict !== !!(prediction && prediction.on)) core.setPredicting(opened.predict);
    showPrediction();
    return true;
  }

  // --- Keyboard in the listing: up and down move the selection.
  function onTreeKey(event) {
    const count = state.nodes.length;
    if (!count) return;
    const now = state.selected;
    let next = null;
    if (event.key === 'ArrowDown') next = Math.min(count - 1, now + 1);
    else if (event.key === 'ArrowUp') next = Math.max(0, now < 0 ? 0 : now - 1);
    else if (event.key === 'Home') next = 0;
    else if (event.key === 'End') next = count - 1;
    else if (event.key === 'Enter' || event.key === ' ') next = now < 0 ? 0 : now;
    if (next === null) return;
    event.preventDefault();
    event.stopPropagation();
    select(next);
    const item = $('tree').children[next];
    if (item) item.focus();
  }

  function typing(target) {
    return target instanceof HTMLTextAreaElement ||
      (target instanceof HTMLInputElement && !['checkbox', 'radio', 'button'].includes(target.type)) ||
      target instanceof HTMLSelectElement;
  }

  // The window's shortcuts.
  function onKey(event) {
    if (!core) return;
    const ctrl = event.ctrlKey || event.metaKey;
    const key = event.key;
    let handled = true;
    if (ctrl && !event.shiftKey && key.toLowerCase() === 'z') undo();
    else if (ctrl && ((event.shiftKey && key.toLowerCase() === 'z') || key.toLowerCase() === 'y')) redo();
    else if (ctrl && key === 'Home') { if (state.targets.first) goTo('first')(); }
    else if (ctrl && key === 'End') { if (state.targets.complete) goTo('complete')(); }
    else if (event.altKey && key === 'ArrowLeft') { if (state.targets.back) goTo('back')(); }
    else if (event.altKey && key === 'ArrowRight') { if (state.targets.forward) goTo('forward')(); }
    else if (ctrl && key === '0') { fitted = true; applyZoom(null); }
    else if (typing(event.target)) handled = false;
    else if (key === 'Enter' && prediction && prediction.on && !(event.target instanceof HTMLButtonElement)) confirmPrediction();
    else if (key === ' ' && !(event.target instanceof HTMLButtonElement)) playOrPause();
    else if (!ctrl && (key === '+' || key === '=')) zoomBy(1.25);
    else if (!ctrl && key === '-') zoomBy(0.8);
    else handled = false;
    if (handled) event.preventDefault();
  }

  // Dragging the picture pans it; a click on a node selects it.
  function wirePicture() {
    const box = $('picture');
    let drag = null;
    box.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'mouse') return;  // touch scrolls natively
      drag = { x: event.clientX, y: event.clientY, left: box.scrollLeft, top: box.scrollTop, moved: false };
    });
    box.addEventListener('pointermove', (event) => {
      if (!drag) return;
      const dx = event.clientX - drag.x;
      const dy = event.clientY - drag.y;
      if (Math.abs(dx) + Math.abs(dy) > 4) drag.moved = true;
      box.scrollLeft = drag.left - dx;
      box.scrollTop = drag.top - dy;
    });
    const end = () => { setTimeout(() => { drag = null; }, 0); };
    box.addEventListener('pointerup', end);
    box.addEventListener('pointerleave', end);
    box.addEventListener('click', (event) => {
      if (drag && drag.moved) return;
      const g = event.target.closest('g.node');
      if (g) select(Number(g.dataset.index));
    });
    box.addEventListener('wheel', (event) => {
      if (!event.ctrlKey) return;
      event.preventDefault();
      zoomBy(event.deltaY < 0 ? 1.1 : 1 / 1.1);
    }, { passive: false });
    window.addEventListener('resize', () => { if (fitted) applyZoom(null); });
  }

  function wire() {
    $('generate').addEventListener('click', generate);
    $('first').addEventListener('click', goTo('first'));
    $('back').addEventListener('click', goTo('back'));
    $('forward').addEventListener('click', goTo('forward'));
    $('complete').addEventListener('click', goTo('complete'));
    $('undo').addEventListener('click', undo);
    $('redo').addEventListener('click', redo);
    $('play').addEventListener('click', playOrPause);
    $('speed').addEventListener('change', () => { if (playing) { stopPlaying(); startPlaying(); } });
    $('zoomIn').addEventListener('click', () => zoomBy(1.25));
    $('zoomOut').addEventListener('click', () => zoomBy(0.8));
    $('fit').addEventListener('click', () => { fitted = true; applyZoom(null); });
    $('landscape').addEventListener('change', (event) => {
      landscape = event.target.checked;
      lastBoxes = new Map();
      renderPicture(false);
    });
    $('message').addEventListener('input', open);
    for (const radio of document.querySelectorAll('input[name="unit"]')) radio.addEventListener('change', open);
    $('tie').addEventListener('change', () => { stopPlaying(); lastBoxes = new Map(); render(core.setTie($('tie').value)); showPrediction(); });
    $('predict').addEventListener('click', togglePrediction);
    $('copyLink').addEventListener('click', copyLink);
    window.addEventListener('hashchange', openLink);
    $('confirm').addEventListener('click', confirmPrediction);
    $('reveal').addEventListener('click', revealAnswer);
    $('walkStart').addEventListener('click', () => walkTo(0));
    $('walkBack').addEventListener('click', () => walkTo(walkPosition - 1));
    $('walkForward').addEventListener('click', () => walkTo(walkPosition + 1));
    $('tree').addEventListener('click', (event) => {
      const item = event.target.closest('[role="treeitem"]');
      if (item) { select(Number(item.dataset.index)); item.focus(); }
    });
    $('tree').addEventListener('keydown', onTreeKey);
    $('language').addEventListener('change', (event) => {
      language = event.target.value;
      languageChosen = true;
      applyTexts();
      if (playing) $('play').textContent = tr('PictureWindow', '一時停止');
      render(core.state(), { animate: false });
      showPrediction();
    });
    document.addEventListener('keydown', onKey);
    wirePicture();
  }

  applyTexts();
  HuffCore().then((module) => {
    core = module;
    wire();
    if (!openLink()) open();
    document.body.dataset.ready = 'true';
  }).catch((error) => {
    $('pageError').hidden = false;
    $('pageError').textContent = String(error);
  });
})();

// The page's wiring: controls to the core's calls, the core's answers to
// the controls. What is computed or worded from the forest comes from the
// core (huffcore.js); this script only places it. The language and its
// texts, the picture and the coding panel have scripts of their own.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const language = HuffPage.language;
  const tr = language.tr;

  let core = null;
  let state = null;
  let picture = null;
  let coding = null;
  let landscape = false;
  let prediction = null;

  function unit() { return document.querySelector('input[name="unit"]:checked').value; }

  // A pasted text too long for a link is kept here rather than in the text
  // field, which would take longer to lay it out than the tree takes to
  // build; the field shows its beginning, read-only, until 消去.
  let longMessage = null;
  const kShownCharacters = 2000;
  function messageText() { return longMessage === null ? $('message').value : longMessage; }
  function utf8Length(text) { return new TextEncoder().encode(text).length; }
  function setLongMessage(text) {
    longMessage = text;
    const field = $('message');
    field.readOnly = text !== null;
    $('longBox').hidden = text === null;
    if (text === null) return;
    field.value = `${Array.from(text.slice(0, 2 * kShownCharacters)).slice(0, kShownCharacters).join('')}…`;
    $('longNote').textContent = core.longMessageNote(utf8Length(text));
  }
  function onPaste(event) {
    const field = $('message');
    if (field.readOnly || !event.clipboardData) return;
    const pasted = event.clipboardData.getData('text/plain');
    const text = field.value.slice(0, field.selectionStart) + pasted + field.value.slice(field.selectionEnd);
    if (text.length <= core.longMessageBytes() / 3 && utf8Length(text) <= core.longMessageBytes()) return;
    event.preventDefault();
    setLongMessage(text);
    open();
  }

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
      picture.draw(core.picture(landscape), state.nodes, options.animate !== false);
      $('narration').textContent = core.narration();
      renderCodingLater();
    }
    markPicture();
  }

  // The listing, one item per node; items are kept and only what changed is
  // written, so a step does not lay out the whole list again.
  // The coding panel is filled once the step's own frame is painted: coding
  // a long message into its table is the slowest part of the last step,
  // and the listing and the picture should not wait for it.
  let codingPending = false;
  function renderCodingLater() {
    if (codingPending) return;
    codingPending = true;
    requestAnimationFrame(() => setTimeout(() => {
      codingPending = false;
      coding.render();
    }, 0));
  }

  function renderTree() {
    const tree = $('tree');
    const items = tree.children;
    while (items.length > state.nodes.length) tree.lastElementChild.remove();
    state.nodes.forEach((node, index) => {
      let item = items[index];
      if (!item) {
        item = document.createElement('li');
        item.setAttribute('role', 'treeitem');
        item.dataset.index = String(index);
        tree.append(item);
      }
      const level = String(node.depth + 1);
      if (item.getAttribute('aria-level') !== level) {
        item.setAttribute('aria-level', level);
        item.style.paddingLeft = `${0.3 + node.depth * 1.1}rem`;
      }
      if (item.textContent !== node.label) item.textContent = node.label;
      const selected = String(index === state.selected);
      if (item.getAttribute('aria-selected') !== selected) item.setAttribute('aria-selected', selected);
      item.tabIndex = index === (state.selected >= 0 ? state.selected : 0) ? 0 : -1;
    });
    if (!state.nodes.length) tree.tabIndex = 0; else tree.removeAttribute('tabindex');
  }

  function renderReadout() {
    const node = state.nodes[state.selected];
    $('nodeValue').value = node ? String(node.value) : '';
    $('nodeCount').value = node ? String(node.count) : '';
    $('nodeCode').value = node ? node.code : '';
  }

  // The selection and the prediction's picks and marks, in the picture and
  // in the listing (the feedback line says them in words).
  function markPicture() {
    const picked = prediction ? prediction.picked : [];
    const marked = prediction ? prediction.marked : [];
    picture.mark(state.selected, picked, marked);
    [...$('tree').children].forEach((item, index) => {
      item.classList.toggle('picked', picked.includes(index));
      item.classList.toggle('marked', marked.includes(index));
    });
  }

  // --- Commands.
  function open() {
    stopPlaying();
    picture.forget();
    render(core.open(messageText(), unit(), $('tie').value));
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
  function setTie() {
    stopPlaying();
    picture.forget();
    render(core.setTie($('tie').value));
    showPrediction();
  }

  // A table of counts, as the window's 回数を入力… takes it: 作成 builds its
  // tree, 適用 rebuilds it and goes back to the step on view.
  function openCounts(keepStep) {
    stopPlaying();
    const opened = core.openCounts($('counts').value, $('tie').value, keepStep);
    $('countsError').textContent = opened.error;
    if (!opened.ok) return;
    for (const radio of document.querySelectorAll('input[name="unit"]')) radio.checked = radio.value === opened.unit;
    if (!keepStep) picture.forget();
    render(core.state());
    showPrediction();
  }
  function showCounts(on) {
    $('countsBox').hidden = !on;
    $('countsOpen').setAttribute('aria-expanded', String(on));
    if (on) $('counts').focus();
  }

  // A node clicked or chosen in the listing or the picture: selected, or
  // picked while predicting.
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
    const pace = core.pace();
    return Number.isFinite(value) ? Math.min(pace.max, Math.max(pace.min, value)) : pace.default;
  }
  function setPlayText(source) {
    $('play').dataset.text = `PictureWindow|${source}`;
    $('play').textContent = tr('PictureWindow', source);
  }
  function startPlaying() {
    if (!state.targets.forward) return;
    playing = setInterval(() => {
      if (!state.targets.forward) stopPlaying();
      else goTo('forward')();
    }, 1000 / stepsPerSecond());
    setPlayText('一時停止');
  }
  function stopPlaying() {
    if (playing) clearInterval(playing);
    playing = null;
    setPlayText('再生');
    if (state) $('play').disabled = !state.targets.forward;
  }
  function playOrPause() { if (playing) stopPlaying(); else startPlaying(); }

  // --- 次の併合を予想: the core keeps the picks, the marks and the score.
  function showPrediction() {
    prediction = core.prediction();
    $('predict').setAttribute('aria-pressed', String(prediction.on));
    $('prediction').hidden = !prediction.on;
    $('predictionResult').textContent = prediction.text;
    $('score').value = prediction.score;
    markPicture();
  }
  function togglePrediction() {
    core.setPredicting(!(prediction && prediction.on));
    showPrediction();
  }
  function confirmPrediction() {
    if (!prediction || !prediction.on) return;
    stopPlaying();
    if (core.confirm()) render(core.state());
    showPrediction();
  }
  function revealAnswer() {
    if (!prediction || !prediction.on) return;
    core.reveal();
    showPrediction();
  }

  // --- The link that opens this lesson: its fragment (never sent to a
  // server) holds the lesson document.
  function showError(text) {
    $('pageError').hidden = !text;
    $('pageError').textContent = text || '';
  }
  function copyLink() {
    const made = core.linkFragment(!!(prediction && prediction.on), language.chosen ? language.current : '');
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
    showError(opened.error);
    if (!opened.ok) return false;
    setLongMessage(null);
    $('message').value = opened.message;
    $('counts').value = opened.countsText;
    if (opened.byCounts) showCounts(true);
    for (const radio of document.querySelectorAll('input[name="unit"]')) radio.checked = radio.value === opened.unit;
    $('tie').value = opened.tie;
    if (opened.lang && !language.asked && opened.lang !== language.current) language.use(opened.lang);
    picture.forget();
    render(core.state());
    if (opened.predict !== !!(prediction && prediction.on)) core.setPredicting(opened.predict);
    showPrediction();
    return true;
  }

  // --- Keyboard in the listing: up and down move the selection, as in the
  // window's tree view; while predicting they only move the focus, and
  // Space or Return picks the item focused.
  function onTreeKey(event) {
    // With a modifier the key is one of the window's shortcuts.
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    const count = state.nodes.length;
    if (!count) return;
    const items = $('tree').children;
    const focused = [...items].indexOf(document.activeElement);
    const now = focused >= 0 ? focused : Math.max(0, state.selected);
    const predicting = prediction && prediction.on;
    let next = null;
    if (event.key === 'ArrowDown') next = Math.min(count - 1, now + 1);
    else if (event.key === 'ArrowUp') next = Math.max(0, now - 1);
    else if (event.key === 'Home') next = 0;
    else if (event.key === 'End') next = count - 1;
    else if (event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      event.stopPropagation();
      select(now);
      if (items[now]) items[now].focus();
      return;
    }
    if (next === null) return;
    event.preventDefault();
    event.stopPropagation();
    if (!predicting) select(next);
    for (const item of items) item.tabIndex = -1;
    items[next].tabIndex = 0;
    items[next].focus();
  }

  function typing(target) {
    return target instanceof HTMLTextAreaElement || target instanceof HTMLSelectElement ||
      (target instanceof HTMLInputElement && !['checkbox', 'radio', 'button'].includes(target.type));
  }

  // The window's shortcuts.
  function onKey(event) {
    if (!core) return;
    const ctrl = event.ctrlKey || event.metaKey;
    const key = event.key;
    const letter = key.length === 1 ? key.toLowerCase() : '';
    let handled = true;
    if (ctrl && !event.shiftKey && letter === 'z') undo();
    else if (ctrl && ((event.shiftKey && letter === 'z') || letter === 'y')) redo();
    else if (ctrl && key === 'Home') { if (state.targets.first) goTo('first')(); }
    else if (ctrl && key === 'End') { if (state.targets.complete) goTo('complete')(); }
    else if (event.altKey && key === 'ArrowLeft') { if (state.targets.back) goTo('back')(); }
    else if (event.altKey && key === 'ArrowRight') { if (state.targets.forward) goTo('forward')(); }
    else if (ctrl && key === '0') picture.fit();
    else if (typing(event.target)) handled = false;
    else if (key === ' ' && !(event.target instanceof HTMLButtonElement)) playOrPause();
    else if (key === 'Enter' && prediction && prediction.on && !(event.target instanceof HTMLButtonElement)) confirmPrediction();
    else if (!ctrl && (key === '+' || key === '=')) picture.zoomBy(1.25);
    else if (!ctrl && key === '-') picture.zoomBy(0.8);
    else handled = false;
    if (handled) event.preventDefault();
  }

  function wire() {
    const pace = core.pace();
    Object.assign($('speed'), { min: pace.min, max: pace.max, value: pace.default });
    $('generate').addEventListener('click', generate);
    $('first').addEventListener('click', goTo('first'));
    $('back').addEventListener('click', goTo('back'));
    $('forward').addEventListener('click', goTo('forward'));
    $('complete').addEventListener('click', goTo('complete'));
    $('undo').addEventListener('click', undo);
    $('redo').addEventListener('click', redo);
    $('play').addEventListener('click', playOrPause);
    $('speed').addEventListener('change', () => { if (playing) { stopPlaying(); startPlaying(); } });
    $('zoomIn').addEventListener('click', () => picture.zoomBy(1.25));
    $('zoomOut').addEventListener('click', () => picture.zoomBy(0.8));
    $('fit').addEventListener('click', () => picture.fit());
    $('landscape').addEventListener('change', (event) => {
      landscape = event.target.checked;
      picture.forget();
      render(state);
    });
    $('message').addEventListener('input', open);
    $('message').addEventListener('paste', onPaste);
    $('clearMessage').addEventListener('click', () => {
      setLongMessage(null);
      $('message').value = '';
      open();
      $('message').focus();
    });
    for (const radio of document.querySelectorAll('input[name="unit"]')) radio.addEventListener('change', open);
    $('tie').addEventListener('change', setTie);
    $('countsOpen').addEventListener('click', () => showCounts($('countsBox').hidden));
    $('countsCreate').addEventListener('click', () => openCounts(false));
    $('countsApply').addEventListener('click', () => openCounts(true));
    $('predict').addEventListener('click', togglePrediction);
    $('confirm').addEventListener('click', confirmPrediction);
    $('reveal').addEventListener('click', revealAnswer);
    $('copyLink').addEventListener('click', copyLink);
    window.addEventListener('hashchange', openLink);
    $('tree').addEventListener('click', (event) => {
      const item = event.target.closest('[role="treeitem"]');
      if (!item) return;
      select(Number(item.dataset.index));
      item.focus();
    });
    $('tree').addEventListener('keydown', onTreeKey);
    $('language').addEventListener('change', (event) => {
      language.use(event.target.value);
      if (longMessage !== null) $('longNote').textContent = core.longMessageNote(utf8Length(longMessage));
      setPlayText(playing ? '一時停止' : '再生');
      render(core.state(), { animate: false });
      showPrediction();
    });
    document.addEventListener('keydown', onKey);
  }

  language.apply();
  HuffCore().then((module) => {
    core = module;
    picture = HuffPage.picture($('picture'), tr, select);
    coding = HuffPage.coding(core, tr);
    wire();
    if (!openLink()) open();
    document.body.dataset.ready = 'true';
  }).catch((error) => {
    showError(String(error));
  });
})();

// The picture: the SVG the core's layout writes, zoom (fitted until the
// reader zooms), panning by dragging, and the marks of the selection and of
// the prediction. A click on a node hands its listing index to `onPick`.
//
// Between steps a tree that only moved keeps its elements and is moved as
// a whole (one transform): laying out SVG text is what redrawing costs, and
// most trees of a forest stay as they are from one merge to the next. The
// trees that changed are taken from the core's new document, their nodes
// gliding from where they were.
'use strict';

window.HuffPage = window.HuffPage || {};

HuffPage.picture = function (box, tr, onPick) {
  const svgNS = 'http://www.w3.org/2000/svg';
  let zoom = 1;
  let fitted = true;
  let size = { width: 1, height: 1 };
  // The box is as tall as its picture, up to its CSS max-height: a fitted
  // picture fills its width and that height.
  const roomOf = () => ({ width: box.clientWidth, height: parseFloat(getComputedStyle(box).maxHeight) || box.clientHeight });
  let room = roomOf();
  let live = null;               // the <svg> on view
  let shownTrees = new Map();    // root slot -> { el, sig, baseX, baseY, x, y }
  let shownPlaces = new Map();   // slot -> [x, y] where the node was drawn

  new ResizeObserver(() => {
    room = roomOf();
    if (fitted) applyZoom();
  }).observe(box);

  function applyZoom() {
    if (!live) return;
    if (fitted) {
      const fit = Math.min((room.width - 4) / size.width, (room.height - 4) / size.height);
      zoom = Math.max(0.05, Math.min(fit, 2));
    }
    live.setAttribute('width', String(size.width * zoom));
    live.setAttribute('height', String(size.height * zoom));
  }

  const translate = (dx, dy) => (dx || dy ? `translate(${dx}px, ${dy}px)` : '');

  // What a tree looks like apart from where it stands: its nodes' labels
  // and marks and their places relative to its root.
  function signature(nodes, boxes, from, to) {
    const [rx, ry] = boxes[from];
    let sig = '';
    for (let i = from; i < to; i++) {
      const node = nodes[i];
      sig += `${node.label}${node.newest ? '*' : ''}${node.merged ? '+' : ''}@${Math.round(boxes[i][0] - rx)},${Math.round(boxes[i][1] - ry)};`;
    }
    return sig;
  }

  // The core's document in pieces: its opening (the <svg> element with its
  // background) and each tree's <g class="tree">, as text, in root order,
  // so that only the trees that changed are parsed.
  function pieces(svg) {
    const parts = svg.replace(/^<\?xml[^>]*>\s*/, '').replace(/<\/svg>\s*$/, '').split('<g class="tree">');
    return { head: parts[0], trees: parts.slice(1).map((text) => `<g class="tree">${text}`) };
  }

  function parse(head, body) {
    const template = document.createElement('template');
    template.innerHTML = `${head}${body}</svg>`;
    return template.content.firstElementChild;
  }

  // Draws `picture` (the core's: svg, boxes, width, height) of `nodes` (the
  // state's, in listing order); `animate` glides what moved.
  function draw(picture, nodes, animate) {
    const { head, trees } = pieces(picture.svg);
    const drawn = parse(head, '');
    const glide = animate && !window.matchMedia('(prefers-reduced-motion: reduce)').matches;
    if (!live) {
      live = document.createElementNS(svgNS, 'svg');
      live.setAttribute('role', 'img');
      box.replaceChildren(live);
      shownTrees = new Map();
      shownPlaces = new Map();
    }
    // A kept tree glides from where it is to its new place by the
    // transition alone.
    box.classList.toggle('moving', glide);
    for (const name of ['viewBox', 'font-family', 'font-size']) live.setAttribute(name, drawn.getAttribute(name));
    live.setAttribute('aria-label', tr('PictureWindow', 'ハフマン木の図'));
    const background = drawn.querySelector('rect.background');
    const oldBackground = live.querySelector('rect.background');
    if (oldBackground) oldBackground.replaceWith(background);
    else live.prepend(background);
    size = { width: picture.width, height: picture.height };
    applyZoom();

    // The trees that changed, parsed together.
    const changed = [];
    const roots = [];
    nodes.forEach((node, index) => { if (node.parent < 0) roots.push(index); });
    const plan = roots.map((root, k) => {
      const end = k + 1 < roots.length ? roots[k + 1] : nodes.length;
      const sig = signature(nodes, picture.boxes, root, end);
      const before = shownTrees.get(nodes[root].slot);
      const keep = before && before.sig === sig;
      if (!keep) changed.push(k);
      return { root, sig, before: keep ? before : null };
    });
    const parsed = changed.length ? [...parse(head, changed.map((k) => trees[k]).join('')).querySelectorAll(':scope > g.tree')] : [];
    const nextTrees = new Map();
    const starts = [];  // a new tree's [element, transform it starts from, transform it ends at]
    let fresh = 0;
    plan.forEach(({ root, sig, before }) => {
      const [x, y] = picture.boxes[root];
      const slot = nodes[root].slot;
      let record;
      if (before) {
        record = { el: before.el, sig, baseX: before.baseX, baseY: before.baseY, x, y };
        before.el.style.transform = translate(x - before.baseX, y - before.baseY);
      } else {
        const el = document.adoptNode(parsed[fresh++]);
        live.append(el);
        record = { el, sig, baseX: x, baseY: y, x, y };
        if (glide) {
          el.querySelectorAll('g.node').forEach((g, j) => {
            const was = shownPlaces.get(nodes[root + j].slot);
            const [nx, ny] = picture.boxes[root + j];
            if (was && (was[0] !== nx || was[1] !== ny)) starts.push([g, translate(was[0] - nx, was[1] - ny), '']);
          });
          el.querySelectorAll('g.edge').forEach((g) => starts.push([g, 'opacity0', '']));
        }
      }
      record.el.querySelectorAll('g.node').forEach((g, j) => { g.dataset.index = String(root + j); });
      nextTrees.set(slot, record);
    });
    const kept = new Set([...nextTrees.values()].map((record) => record.el));
    for (const record of shownTrees.values()) if (!kept.has(record.el)) record.el.remove();
    shownTrees = nextTrees;
    shownPlaces = new Map(nodes.map((node, index) => [node.slot, picture.boxes[index]]));

    // A new tree's nodes start where they were drawn before, its edges
    // unseen, and glide in from the next frame on.
    if (starts.length) {
      for (const [el, from] of starts) {
        el.style.transition = 'none';
        if (from === 'opacity0') el.style.opacity = '0';
        else el.style.transform = from;
      }
      requestAnimationFrame(() => {
        for (const [el, from, to] of starts) {
          el.style.transition = '';
          if (from === 'opacity0') el.style.opacity = '';
          else el.style.transform = to;
        }
      });
    }
  }

  // Marks the selected node and the prediction's picks and marks (listing
  // indexes).
  function mark(selected, picked, marked) {
    if (!live) return;
    const pickedSet = new Set(picked);
    const markedSet = new Set(marked);
    live.querySelectorAll('g.node').forEach((el) => {
      const index = Number(el.dataset.index);
      el.classList.toggle('selected', index === selected);
      el.classList.toggle('picked', pickedSet.has(index));
      el.classList.toggle('marked', markedSet.has(index));
    });
  }

  function zoomBy(factor) {
    fitted = false;
    zoom = Math.max(0.05, Math.min(8, zoom * factor));
    applyZoom();
  }

  function fit() {
    fitted = true;
    applyZoom();
  }

  // Dragging pans with the mouse (touch scrolls natively); a click that did
  // not drag picks the node under it; Ctrl + wheel zooms.
  let drag = null;
  box.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'mouse') return;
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
    if (g) onPick(Number(g.dataset.index));
  });
  box.addEventListener('wheel', (event) => {
    if (!event.ctrlKey) return;
    event.preventDefault();
    zoomBy(event.deltaY < 0 ? 1.1 : 1 / 1.1);
  }, { passive: false });

  return {
    draw,
    mark,
    zoomBy,
    fit,
    // The next picture is a new forest (or laid out anew): nothing of the
    // one on view is kept.
    forget() { live = null; },
  };
};

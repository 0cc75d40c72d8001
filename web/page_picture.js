// The picture: the SVG the core's layout writes, its nodes moved from
// their old places to their new ones between steps, zoom (fitted until the
// reader zooms), panning by dragging, and the marks of the selection and
// of the prediction. A click on a node hands its listing index to `onPick`.
'use strict';

window.HuffPage = window.HuffPage || {};

HuffPage.picture = function (box, tr, onPick) {
  let zoom = 1;
  let fitted = true;
  let size = { width: 1, height: 1 };
  let lastBoxes = new Map();  // slot -> [x, y] of the picture shown

  function applyZoom() {
    const svg = box.querySelector('svg');
    if (!svg) return;
    if (fitted) {
      const room = Math.min((box.clientWidth - 4) / size.width, (box.clientHeight - 4) / size.height);
      zoom = Math.max(0.05, Math.min(room, 2));
    }
    svg.setAttribute('width', String(size.width * zoom));
    svg.setAttribute('height', String(size.height * zoom));
  }

  // Draws `picture` (the core's: svg, boxes, width, height) of the nodes of
  // `nodes` (the state's, in listing order); `animate` moves each node from
  // where the picture before showed it.
  function draw(picture, nodes, animate) {
    // The core's writer escapes every text it writes, so its document can
    // go in as markup, which parses several times faster than an XML
    // document imported node by node.
    box.classList.remove('moving');
    box.innerHTML = picture.svg.replace(/^<\?xml[^>]*>\s*/, '');
    const svg = box.querySelector('svg');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', tr('PictureWindow', 'ハフマン木の図'));
    size = { width: picture.width, height: picture.height };
    applyZoom();
    const boxes = new Map();
    const moves = [];
    svg.querySelectorAll('g.node').forEach((g, index) => {
      g.dataset.index = String(index);
      const at = picture.boxes[index];
      const slot = nodes[index].slot;
      boxes.set(slot, at);
      const before = lastBoxes.get(slot);
      if (animate && before && (before[0] !== at[0] || before[1] !== at[1])) {
        moves.push([g, before[0] - at[0], before[1] - at[1]]);
      }
    });
    lastBoxes = boxes;
    if (moves.length && !window.matchMedia('(prefers-reduced-motion: reduce)').matches) {
      for (const [g, dx, dy] of moves) g.style.transform = `translate(${dx}px, ${dy}px)`;
      requestAnimationFrame(() => {
        box.classList.add('moving');
        for (const [g] of moves) g.style.transform = '';
      });
    }
  }

  // Marks the selected node and the prediction's picks and marks (listing
  // indexes).
  function mark(selected, picked, marked) {
    const pickedSet = new Set(picked);
    const markedSet = new Set(marked);
    box.querySelectorAll('g.node').forEach((g) => {
      const index = Number(g.dataset.index);
      g.classList.toggle('selected', index === selected);
      g.classList.toggle('picked', pickedSet.has(index));
      g.classList.toggle('marked', markedSet.has(index));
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
  window.addEventListener('resize', () => { if (fitted) applyZoom(); });

  return {
    draw,
    mark,
    zoomBy,
    fit,
    // The next picture is a new forest: nothing moves into it.
    forget() { lastBoxes = new Map(); },
  };
};

// The coding panel: the message coded with the complete tree (the symbols
// and their codes, the bit string, the sizes) and the decoding walk, one
// bit per step; all of it computed and worded by the core.
'use strict';

window.HuffPage = window.HuffPage || {};

HuffPage.coding = function (core, tr) {
  const $ = (id) => document.getElementById(id);
  let position = 0;
  let steps = 0;
  let coded = false;

  function showWalk() {
    const at = core.walk(position);
    steps = at.steps;
    position = at.position;
    $('walkPosition').value = coded ? at.text : '';
    $('decoded').value = at.decoded;
    $('walkStart').disabled = position === 0;
    $('walkBack').disabled = position === 0;
    $('walkForward').disabled = position >= steps;
    const bits = $('bits');
    if (at.bitsRead > 0 && document.activeElement !== bits) bits.setSelectionRange(at.bitsRead - 1, at.bitsRead);
  }

  function walkTo(next) {
    position = Math.max(0, Math.min(steps, next));
    showWalk();
  }

  // Codes the message with the forest on view, and starts the walk over.
  function render() {
    const coding = core.coding();
    coded = coding.coded;
    $('codingStatus').textContent = coding.status;
    const body = $('symbols').tBodies[0];
    if (coded) {
      const head = (text) => {
        const th = document.createElement('th');
        th.scope = 'row';
        th.textContent = text;
        return th;
      };
      const symbolRow = document.createElement('tr');
      const codeRow = document.createElement('tr');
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
    $('symbols').hidden = !coded;
    $('bits').value = coding.bits;
    $('size').value = coding.size;
    position = 0;
    showWalk();
  }

  $('walkStart').addEventListener('click', () => walkTo(0));
  $('walkBack').addEventListener('click', () => walkTo(position - 1));
  $('walkForward').addEventListener('click', () => walkTo(position + 1));

  return { render };
};

// SPDX-License-Identifier: MIT
// The page's guide sheet: every stage of the shown tab's mode and its
// password, at the tab's other fields as they stand, laid out by the core
// (the same sheet as the window prints and svpass-cli guide --html writes),
// and printed alone.
(function (global) {
  'use strict';

  // core: the core's functions (core.js); state: the page's state as it
  // stands, asked at each showing. Returns refresh(), for the page to call
  // after each change, which makes the sheet again while it is open.
  function startGuide(core, state) {
    const $ = (id) => document.getElementById(id);
    const box = $('guide-box');
    const sheet = $('guide-sheet');

    // The core's style sheet, as a constructed one: the page's policy lets
    // no style in from anywhere but its own files. Made when the sheet is
    // first shown, so that the page's start does not wait for it.
    let styled = false;
    function adoptStyle() {
      if (styled) return;
      styled = true;
      const style = new CSSStyleSheet();
      style.replaceSync(core.guideStyle());
      document.adoptedStyleSheets = [...document.adoptedStyleSheets, style];
    }

    function make() {
      adoptStyle();
      const s = state();
      // The core escapes every text it puts into the markup.
      sheet.innerHTML = s.tab === 'puzzle' ? core.guidePuzzle(s.edition, s.puzzle)
        : s.tab === 'vs' ? core.guideVs(s.edition, s.vs)
        : core.guideClear(s.edition, s.clear);
    }

    function open() {
      make();
      box.hidden = false;
      document.body.classList.add('guide-open');
      $('guide-print').focus();
    }

    function close() {
      box.hidden = true;
      sheet.replaceChildren();
      document.body.classList.remove('guide-open');
      $('guide').focus();
    }

    $('guide').addEventListener('click', open);
    $('guide-close').addEventListener('click', close);
    // With the sheet open the print style sheet prints the sheet alone.
    $('guide-print').addEventListener('click', () => window.print());

    return function refresh() {
      if (!box.hidden) make();
    };
  }

  global.startGuide = startGuide;
})(this);

// SPDX-License-Identifier: MIT
// The page's guide sheet: every stage of the shown tab's mode and its
// password, at the tab's other fields as they stand, laid out by the core
// (the same sheet as the window prints and svpass-cli guide --html writes),
// and printed alone.
(function (global) {
  'use strict';

  // core: the core's functions (core.js), whose language the sheet is in;
  // state: the page's state as it stands, asked at each showing. Returns
  // refresh(), for the page to call after each change, which makes the
  // sheet again while it is open.
  function startGuide(core, state) {
    const $ = (id) => document.getElementById(id);
    const _ = (text) => core.translate(text);
    const box = $('guide-box');
    const sheet = $('guide-sheet');

    // The sheet's part of the core (svguide.js, core.js's startGuideCore),
    // fetched when the sheet is first asked for: the page starts without it.
    let guide = null;
    let loading = null;
    function load() {
      if (!loading) {
        loading = (typeof SvGuide === 'function' ? Promise.resolve() : loadScript('svguide.js'))
          .then(() => startGuideCore(SvGuide, core.language))
          .then((started) => {
            guide = started;
            // The core's style sheet, as a constructed one: the page's
            // policy lets no style in from anywhere but its own files.
            const style = new CSSStyleSheet();
            style.replaceSync(guide.guideStyle());
            document.adoptedStyleSheets = [...document.adoptedStyleSheets, style];
          });
        loading.catch(() => { loading = null; });   // asked again, it tries again
      }
      return loading;
    }

    function make() {
      const s = state();
      // The core escapes every text it puts into the markup.
      sheet.innerHTML = s.tab === 'puzzle' ? guide.guidePuzzle(s.edition, s.puzzle)
        : s.tab === 'vs' ? guide.guideVs(s.edition, s.vs)
        : guide.guideClear(s.edition, s.clear);
    }

    function show() {
      make();
      box.hidden = false;
      document.body.classList.add('guide-open');
      $('guide-print').focus();
    }

    function open() {
      if (guide) { show(); return; }
      const status = $('guide-status');
      status.hidden = true;
      load().then(show, () => {
        status.textContent = _('The guide sheet could not be loaded. Check the connection and try again.');
        status.hidden = false;
      });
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

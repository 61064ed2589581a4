// SPDX-License-Identifier: MIT
// The page: what the user sees and does. It keeps the values of the
// controls and their place in the address; every name, range and rule comes
// from the core (core.js), which the page asks again after each change.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  // The values an address's fragment holds (the page's own by default).
  const paramsOf = (fragment = location.hash) => new URLSearchParams(fragment.replace(/^#/, ''));

  function fail(message) {
    document.documentElement.dataset.texts = '1';
    const notice = $('startup');
    notice.textContent = message;
    notice.setAttribute('role', 'alert');
    notice.hidden = false;
    $('app').hidden = true;
  }

  if (typeof WebAssembly !== 'object' || typeof SvCore !== 'function' || typeof startCore !== 'function') {
    fail('This browser cannot run WebAssembly, which this page needs to make and read passwords. ' +
         'Open it in a current Firefox, Chrome, Edge or Safari.');
    return;
  }
  // The language: the address's lang= when the user chose one, else the
  // browser's languages in their order; English when the core has none.
  const languageAsked = paramsOf().get('lang');
  const languagesWanted = languageAsked !== null ? [languageAsked || 'en']
    : [...(navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'])];
  startCore(SvCore, languagesWanted).then(start, (error) => {
    fail('The password engine could not start in this browser (' + error + '). Load the page again, or try another browser.');
  });

  // Every text of the page as written, in the core's language: the text of
  // each element (whitespace as it stands around it) and the attributes
  // people read. What the page fills in later comes from the core already,
  // or through _(). The page's words stay hidden until they are in its
  // language (data-texts, page.css), so that no English shows before them.
  function translateDocument(core) {
    document.documentElement.lang = core.language || 'en';
    document.documentElement.dataset.texts = '1';
    if (!core.language) return;
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
      acceptNode: (node) => (node.parentElement.closest('script, style, output, #read-text, [translate=no]')
        ? NodeFilter.FILTER_REJECT : NodeFilter.FILTER_ACCEPT),
    });
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.textContent.replace(/\s+/g, ' ').trim();
      if (!/[A-Za-z]/.test(text)) continue;
      const shown = core.translate(text);
      if (shown === text) continue;
      const [, before, after] = node.textContent.match(/^(\s*)[\s\S]*?(\s*)$/);
      node.textContent = before + shown + after;
    }
    for (const element of document.querySelectorAll('[aria-label], [placeholder], [title]')) {
      for (const name of ['aria-label', 'placeholder', 'title']) {
        if (element.hasAttribute(name)) element.setAttribute(name, core.translate(element.getAttribute(name)));
      }
    }
    document.title = core.translate(document.title);
  }

  // The picker: each language in itself (the pseudo-language only while it
  // is the one shown); a choice is kept in the address and starts the page
  // again in it.
  function chooseLanguage(core) {
    const picker = document.getElementById('language');
    for (const { tag, name } of core.languages) {
      if (tag === 'en-XA' && core.language !== tag) continue;
      const o = document.createElement('option');
      o.value = tag || 'en';
      o.textContent = name;
      o.lang = tag || 'en';
      picker.append(o);
    }
    picker.value = core.language || 'en';
    picker.addEventListener('change', () => {
      const params = paramsOf();
      params.set('lang', picker.value);
      location.hash = '#' + params.toString();
      location.reload();
    });
    picker.closest('.language').hidden = false;
  }

  function start(core) {
    const names = core.names;
    // The page's own texts in the core's catalogue: _('…') as it is, _f('…
    // {name} …', {name: value}) with each {name} filled in one pass.
    const _ = (text) => core.translate(text);
    const _f = (template, values) =>
      _(template).replace(/\{(\w+)\}/g, (whole, name) => (name in values ? String(values[name]) : whole));
    translateDocument(core);
    chooseLanguage(core);
    const tabs = names.modes.map((m) => m.tab);
    const keyIndex = (list, key) => list.findIndex((item) => item.key === key);

    // ---- State ----

    const defaults = () => ({
      edition: names.editions[0].value,
      tab: 'puzzle',
      puzzle: { ...names.defaults.puzzle },
      vs: { ...names.defaults.vs },
      clear: { ...names.defaults.clear },
      read: '',
    });
    let state = defaults();
    let vsShown = null;      // the core's Vs. page: stages offered, use list, ...
    let clearShown = null;
    let reading = null;

    const editionOf = (value) => names.editions.find((e) => e.value === value) || names.editions[0];

    // The core's rules applied to the state as it stands.
    function settle() {
      if (state.tab === 'vs' && !editionOf(state.edition).hasVs) state.tab = 'clear';
      vsShown = core.vsPage(state.vs);
      state.vs.stage = vsShown.stage;
      state.vs.freed = vsShown.freed;
      state.vs.character = vsShown.character;
      clearShown = core.clearPage(state.clear);
      state.clear.stageHigh = clearShown.stageHigh;
      state.clear.stageLow = clearShown.stageLow;
      state.clear.specialCleared = clearShown.specialCleared;
    }

    // ---- The address ----
    // Each field by its element id, written only where it differs from the
    // page at start, so that a link stays short.

    const fieldOf = Object.fromEntries(names.fields.map((f) => [f.id, [f.tab, f.key]]));
    const freedList = (mask) => names.freeable.map((_, i) => i).filter((i) => mask >> i & 1);

    function fragmentOf(s) {
      const start = defaults();
      const params = new URLSearchParams();
      params.set('edition', editionOf(s.edition).key);
      params.set('tab', s.tab);
      for (const [id, [page, key]] of Object.entries(fieldOf)) {
        if (s[page][key] !== start[page][key]) params.set(id, s[page][key]);
      }
      const flag = (id, value, initial) => { if (value !== initial) params.set(id, value ? '1' : '0'); };
      flag('puz-extra', s.puzzle.extra, start.puzzle.extra);
      if (s.vs.stage !== start.vs.stage) params.set('vs-stage', s.vs.stage);
      if (s.vs.difficulty !== start.vs.difficulty) params.set('vs-difficulty', names.difficulties[s.vs.difficulty].key);
      flag('vs-best-ending', s.vs.bestEnding, start.vs.bestEnding);
      if (s.vs.option !== start.vs.option) params.set('vs-option', names.options[s.vs.option].key);
      if (s.vs.freed !== start.vs.freed) params.set('vs-freed', freedList(s.vs.freed).join(','));
      if (s.vs.character !== start.vs.character) params.set('vs-use', s.vs.character);
      if (s.clear.stageType !== start.clear.stageType) params.set('clear-stage-type', names.stageTypes[s.clear.stageType]);
      flag('clear-special-cleared', s.clear.specialCleared, start.clear.specialCleared);
      // A text too long to read is not kept: the address holds no more
      // than the longest input the reader takes.
      if (s.read && core.readable(s.read)) params.set('read', s.read);
      // The language only when the user chose it: a link otherwise opens in
      // the language of whoever follows it.
      if (languageAsked !== null) params.set('lang', languageAsked);
      return '#' + params.toString();
    }

    // Whatever the address holds, the page shows a state the core allows:
    // unknown words give the page's start values, numbers their field's range.
    function stateOf(fragment) {
      const s = defaults();
      const params = paramsOf(fragment);
      const edition = names.editions.find((e) => e.key === params.get('edition'));
      if (edition) s.edition = edition.value;
      if (tabs.includes(params.get('tab'))) s.tab = params.get('tab');
      const integer = (text) => { const n = parseInt(text, 10); return Number.isFinite(n) ? n : null; };
      for (const [id, [page, key]] of Object.entries(fieldOf)) {
        const n = integer(params.get(id));
        if (n !== null) s[page][key] = core.clamp(id, n);
      }
      const flag = (id, initial) => (params.has(id) ? params.get(id) === '1' : initial);
      s.puzzle.extra = flag('puz-extra', s.puzzle.extra);
      const difficulty = keyIndex(names.difficulties, params.get('vs-difficulty'));
      if (difficulty >= 0) s.vs.difficulty = difficulty;
      const stage = integer(params.get('vs-stage'));
      if (stage !== null && stage >= 0 && stage < names.vsStages.length) s.vs.stage = stage;
      s.vs.bestEnding = flag('vs-best-ending', s.vs.bestEnding);
      const option = keyIndex(names.options, params.get('vs-option'));
      if (option >= 0) s.vs.option = option;
      if (params.has('vs-freed')) {
        s.vs.freed = 0;
        for (const part of params.get('vs-freed').split(',')) {
          const i = integer(part);
          if (i !== null && i >= 0 && i < names.freeable.length) s.vs.freed |= 1 << i;
        }
      }
      const use = integer(params.get('vs-use'));
      if (use !== null && use >= 0 && use < names.characters.length) s.vs.character = use;
      const type = names.stageTypes.indexOf(params.get('clear-stage-type'));
      if (type >= 0) s.clear.stageType = type;
      s.clear.specialCleared = flag('clear-special-cleared', s.clear.specialCleared);
      s.read = params.get('read') || '';
      return s;
    }

    // A step of the user's is one entry in the history: a tab, a choice, a
    // load, or a field's value from its first keystroke to when it is left
    // (the entry it began is replaced as the typing goes on, once typing
    // pauses, so that a keystroke costs no history write).
    //
    // Browsers limit history writes (Chromium takes 200 in 10 s, then
    // drops the rest without a word); the page keeps well under that, and
    // a write past its own budget waits, as one entry, until the budget
    // allows it, so that the address always ends up matching the page.
    const historyBudget = 100;      // writes in any ...
    const historyWindow = 10000;    // ... 10 s
    const writes = [];              // when the writes of the last window were made
    let step = '';                  // the kind of the step still open, if any
    let typedOn = 0;                // the timer of a replacement still to write
    let owed = '';                  // '', 'replace' or 'push': a write the budget put off
    let owedOn = 0;

    function write(push) {
      const fragment = fragmentOf(state);
      if (fragment === location.hash) return;
      const now = performance.now();
      while (writes.length && now - writes[0] >= historyWindow) writes.shift();
      const full = writes.length >= historyBudget;
      if (!full) {
        if (push) history.pushState(null, '', fragment);
        else history.replaceState(null, '', fragment);
        writes.push(now);
        if (location.hash === fragment) return;
      }
      // Over the budget, or dropped by the browser: written again when the
      // window has room, as one entry.
      owed = push || owed === 'push' ? 'push' : 'replace';
      if (!owedOn) owedOn = setTimeout(payOwed, full ? writes[0] + historyWindow - now + 20 : 1000);
    }
    function payOwed() {
      owedOn = 0;
      const push = owed === 'push';
      owed = '';
      write(push);
    }
    function writeTyped() {
      if (!typedOn) return;
      clearTimeout(typedOn);
      typedOn = 0;
      write(false);
    }
    // kind names the change; open is true for a field's typing, which
    // continues the step of the same field until the field is left.
    function record(kind, open) {
      if (open && kind === step) {
        if (!typedOn) typedOn = setTimeout(writeTyped, 300);
        return;
      }
      writeTyped();
      step = open ? kind : '';
      write(true);
    }
    // Leaving a field closes its step: its next edit is a step of its own.
    function closeStep(kind) {
      if (step !== kind) return;
      writeTyped();
      step = '';
    }

    function restore() {
      // Another language is another page: its texts are set as it starts.
      if (paramsOf().get('lang') !== languageAsked) {
        location.reload();
        return;
      }
      clearTimeout(typedOn);   // the typing belongs to the entry left
      typedOn = 0;
      clearTimeout(owedOn);
      owedOn = 0;
      owed = '';
      step = '';
      state = stateOf(location.hash);
      settle();
      render(true);
      read();
      refreshGuide();
    }

    // ---- Building the controls from the core's names ----

    function option(value, text) {
      const o = document.createElement('option');
      o.value = value;
      o.textContent = text;
      return o;
    }
    function choice(type, name, value, text, id) {
      const label = document.createElement('label');
      label.className = 'check';
      const input = document.createElement('input');
      input.type = type;
      if (name) input.name = name;
      if (id) input.id = id;
      input.value = value;
      label.append(input, ' ' + text);
      return label;
    }

    names.editions.forEach((e) => $('edition').append(option(e.key, e.name)));
    names.difficulties.forEach((d) => $('vs-difficulties').append(choice('radio', 'vs-difficulty', d.key, d.name)));
    names.options.forEach((o) => $('vs-options').append(choice('radio', 'vs-option', o.key, o.name)));
    names.freeable.forEach((n, i) => $('vs-freed').append(choice('checkbox', '', i, n, 'vs-freed-' + i)));
    // Each number field with its range beside it, where a value out of it
    // is also told.
    const rangeWords = (id) => names.fields.find((f) => f.id === id).rangeWords;
    function tell(id, words, fault) {
      const note = $(id + '-range');
      note.textContent = words || rangeWords(id);
      note.classList.toggle('fault', !!fault);
      note.classList.toggle('told', !!words && !fault);
      $(id).toggleAttribute('aria-invalid', !!fault);
    }
    for (const id of Object.keys(fieldOf)) {
      const [, high] = core.range(id);
      const input = $(id);
      input.inputMode = 'numeric';
      input.autocomplete = 'off';
      input.maxLength = String(high).length + 1;   // room for a minus, or one digit too many, to be told
      if (!$(id + '-range')) {
        const note = document.createElement('span');
        note.className = 'range';
        note.id = id + '-range';
        input.after(note);
      }
      input.setAttribute('aria-describedby', id + '-range');
      tell(id);
    }

    // ---- Showing the state ----

    function setOptions(select, values, text) {
      const wanted = values.map(String).join();
      if ([...select.options].map((o) => o.value).join() !== wanted) {
        select.replaceChildren(...values.map((v) => option(v, text(v))));
      }
    }

    // force: also the field being typed in (after Back, say), which
    // otherwise keeps its text as typed.
    function render(force) {
      const edition = editionOf(state.edition);
      $('edition').value = edition.key;
      $('tab-vs').hidden = !edition.hasVs;
      for (const tab of tabs) {
        const selected = tab === state.tab;
        $('tab-' + tab).setAttribute('aria-selected', selected);
        $('tab-' + tab).tabIndex = selected ? 0 : -1;
        $('panel-' + tab).hidden = !selected;
      }
      for (const [id, [page, key]] of Object.entries(fieldOf)) {
        if (force || document.activeElement !== $(id) || $(id).dataset.typed !== '1') {
          $(id).value = state[page][key];
          $(id).dataset.typed = '0';
          if (force) tell(id);
        }
      }
      $('puz-extra').checked = state.puzzle.extra;

      const vs = state.vs;
      setOptions($('vs-stage'), [...Array(vsShown.stagesOffered).keys()], (i) => names.vsStages[i]);
      $('vs-stage').value = vs.stage;
      document.querySelectorAll('input[name=vs-difficulty]').forEach((r, i) => { r.checked = i === vs.difficulty; });
      document.querySelectorAll('input[name=vs-option]').forEach((r, i) => { r.checked = i === vs.option; });
      $('vs-best-ending').checked = vs.bestEnding;
      names.freeable.forEach((_, i) => {
        const box = $('vs-freed-' + i);
        box.checked = (vs.freed >> i & 1) === 1;
        box.disabled = !vsShown.freedEditable;
      });
      $('vs-freed-note').hidden = vsShown.freedEditable;
      $('vs-freed').toggleAttribute('aria-describedby', !vsShown.freedEditable);
      if (!vsShown.freedEditable) $('vs-freed').setAttribute('aria-describedby', 'vs-freed-note');
      setOptions($('vs-use'), vsShown.offered, (i) => names.characters[i]);
      $('vs-use').value = vs.character;

      const clear = state.clear;
      document.querySelectorAll('input[name=clear-stage-type]').forEach((r) => {
        r.checked = r.value === names.stageTypes[clear.stageType];
      });
      $('clear-stage-high').disabled = !clearShown.stageEditable;
      $('clear-stage-low').disabled = !clearShown.stageEditable;
      $('clear-special-cleared').checked = clear.specialCleared;
      $('clear-special-cleared').disabled = !clearShown.specialClearedAvailable;
      $('clear-special-cleared').parentElement.classList.toggle('off', !clearShown.specialClearedAvailable);

      // The field always holds the text read: Back may change it under the focus.
      if ($('read-input').value !== state.read) $('read-input').value = state.read;
      showResult();
    }

    // ---- The result ----
    // Always the password of the fields as they stand; none while a field
    // holds what is not a value of its range.

    const typingFault = () => Object.keys(fieldOf).some((id) => $(id).hasAttribute('aria-invalid')
                                                                && $(id).dataset.typed === '1');

    function showResult() {
      const made = typingFault() ? null
        : state.tab === 'puzzle' ? core.makePuzzle(state.edition, state.puzzle)
        : state.tab === 'vs' ? core.makeVs(state.edition, state.vs)
        : core.makeClear(state.edition, state.clear);
      const password = made || '';
      if ($('result').textContent !== password) {
        $('result').textContent = password;
        $('copy-status').replaceChildren();
      }
      return password;
    }

    // Make Password: the password is there already; the focus goes to it,
    // which has a screen reader say it.
    function makePassword() {
      const password = showResult();
      $('result').focus();
      return password;
    }
    // Enter in a field does the same, but leaves the focus in the field:
    // the password is said through a status line of its own.
    function sayPassword() {
      const password = showResult();
      $('result-spoken').textContent = password ? _f('Password: {password}', { password }) : '';
    }

    // The words of a status line, a password in it as code, so that it
    // never runs into the punctuation around it.
    function say(target, before, password) {
      target.replaceChildren(before);
      if (password) target.append(code(password));
    }

    function copyText(text, done) {
      const status = $('copy-status');
      const refused = () => {
        status.textContent = _('This browser did not let the page copy. Select the text and copy it by hand.');
        return false;
      };
      if (!navigator.clipboard || !navigator.clipboard.writeText) return Promise.resolve(refused());
      return navigator.clipboard.writeText(text).then(() => { done(status); return true; }, refused);
    }

    function copyPassword() {
      const password = $('result').textContent;
      if (!password) {
        $('copy-status').textContent = _('There is no password to copy while a field holds a value out of its range.');
        return Promise.resolve(false);
      }
      return copyText(password, (status) => say(status, _('Copied to the clipboard: '), password));
    }

    // The address of the page as it stands, whether or not the history has
    // been written yet.
    function copyLink() {
      const link = location.href.replace(/#.*$/, '') + fragmentOf(state);
      return copyText(link, (status) => { status.textContent = _('Link to this page as it stands copied to the clipboard.'); });
    }

    // ---- Changes ----

    // Every change shows the password of the page as it then stands, and
    // makes an open guide sheet again.
    function changed(kind, open) {
      settle();
      render();
      record(kind, open);
      refreshGuide();
    }

    // A field's text as a whole number, or null.
    const typedNumber = (text) => (/^\s*[-+]?\d+\s*$/.test(text) ? Number(text) : null);

    // At each keystroke: a value in range is taken at once; any other text
    // is told beside the field and leaves the page without a password.
    function typedField(input) {
      const [page, key] = fieldOf[input.id];
      const typed = typedNumber(input.value);
      input.dataset.typed = '1';
      if (typed === null || core.clamp(input.id, typed) !== typed) {
        tell(input.id, _f('Only {range}', { range: rangeWords(input.id) }), true);
        showResult();
        return;
      }
      tell(input.id);
      if (state[page][key] === typed) { showResult(); return; }
      state[page][key] = typed;
      changed(input.id, true);
    }

    // Leaving the field (or Enter): a number out of range becomes the end
    // of the range it passed, which the note beside it says; other text
    // gives the field back its value.
    function commitField(input) {
      if (input.dataset.typed !== '1') return;
      const [page, key] = fieldOf[input.id];
      const typed = typedNumber(input.value);
      const value = typed === null ? state[page][key] : core.clamp(input.id, typed);
      input.dataset.typed = '0';
      input.value = value;
      if (typed !== null && value !== typed) tell(input.id, _f('Set to {value}', { value }), false);
      else tell(input.id);
      if (state[page][key] === value) { render(); return; }
      state[page][key] = value;
      changed(input.id, true);
    }

    for (const id of Object.keys(fieldOf)) {
      const input = $(id);
      input.addEventListener('input', () => typedField(input));
      // Typing replaces the value, as in a field of a few digits one expects.
      input.addEventListener('focus', () => input.select());
      input.addEventListener('mouseup', (event) => event.preventDefault(), { once: false });
      input.addEventListener('change', () => commitField(input));
      input.addEventListener('blur', () => { commitField(input); closeStep(id); });
      input.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') { event.preventDefault(); commitField(input); sayPassword(); }
      });
    }

    $('edition').addEventListener('change', () => {
      state.edition = names.editions[keyIndex(names.editions, $('edition').value)].value;
      changed('edition');
      read();
    });

    function selectTab(tab, focus) {
      if (tab === state.tab) return;
      state.tab = tab;
      changed('tab');
      if (focus) $('tab-' + state.tab).focus();
    }
    for (const tab of tabs) {
      const button = $('tab-' + tab);
      button.addEventListener('click', () => selectTab(tab, false));
      button.addEventListener('keydown', (event) => {
        const shown = tabs.filter((t) => !$('tab-' + t).hidden);
        const at = shown.indexOf(tab);
        const to = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: shown.length - 1 }[event.key];
        if (to === undefined) return;
        event.preventDefault();
        selectTab(shown[(to + shown.length) % shown.length], true);
      });
    }

    $('puz-extra').addEventListener('change', () => { state.puzzle.extra = $('puz-extra').checked; changed('puz-extra'); });
    $('vs-stage').addEventListener('change', () => { state.vs.stage = Number($('vs-stage').value); changed('vs-stage'); });
    $('vs-difficulties').addEventListener('change', (event) => {
      state.vs.difficulty = keyIndex(names.difficulties, event.target.value);
      changed('vs-difficulty');
    });
    $('vs-options').addEventListener('change', (event) => {
      state.vs.option = keyIndex(names.options, event.target.value);
      changed('vs-option');
    });
    $('vs-best-ending').addEventListener('change', () => {
      state.vs.bestEnding = $('vs-best-ending').checked;
      changed('vs-best-ending');
    });
    $('vs-freed').addEventListener('change', (event) => {
      state.vs.freed ^= 1 << Number(event.target.value);
      changed('vs-freed');
    });
    $('vs-use').addEventListener('change', () => { state.vs.character = Number($('vs-use').value); changed('vs-use'); });
    $('clear-types').addEventListener('change', (event) => {
      if (event.target.name !== 'clear-stage-type') return;
      state.clear.stageType = names.stageTypes.indexOf(event.target.value);
      changed('clear-stage-type');
    });
    $('clear-special-cleared').addEventListener('change', () => {
      state.clear.specialCleared = $('clear-special-cleared').checked;
      changed('clear-special-cleared');
    });

    $('make').addEventListener('click', makePassword);
    const refreshGuide = startGuide(core, () => state);
    $('copy').addEventListener('click', copyPassword);
    $('copy-link').addEventListener('click', copyLink);

    // ---- Reading ----
    // Every word shown of a reading is the core's; the page only places it.

    names.modes.forEach((m) => { $(`read-${m.tab}-name`).textContent = m.name; });
    const statusWords = Object.fromEntries(names.statuses.map((s) => [s.key, s.words]));

    function item(text) {
      const li = document.createElement('li');
      li.textContent = text;
      return li;
    }
    const code = (text) => {
      const c = document.createElement('code');
      c.textContent = text;
      return c;
    };

    // The text after forgiving entry, a character a box, those at fault
    // (for every mode alike) and those read as another marked in place.
    function showMarked(target, r) {
      target.replaceChildren();
      target.classList.toggle('cut', !!(r && r.too_long));
      if (!r) return;
      if (r.too_long) {
        target.textContent = r.too_long.start;
        return;
      }
      if (r.text === null) return;
      const faults = new Map();
      for (const p of r.problems) {
        for (const i of p.positions) faults.set(i, faults.has(i) ? `${faults.get(i)}\n${p.message}` : p.message);
      }
      const changes = new Map(r.changes.map((c) => [c.position, c.words]));
      const spans = [...r.text].map((character, i) => {
        const span = document.createElement('span');
        span.textContent = character;
        if (faults.has(i)) {
          span.className = 'fault';
          span.title = faults.get(i);
        } else if (changes.has(i)) {
          span.className = 'changed';
          span.title = changes.get(i);
        }
        return span;
      });
      target.append(...spans);
    }

    function read() {
      const input = state.read;
      reading = /\S/.test(input) ? core.read(input, state.edition) : null;
      showReading();
    }

    // A screen reader hears the answer once typing pauses, not at each key.
    let spokenOn = 0;
    function speakLater() {
      clearTimeout(spokenOn);
      spokenOn = setTimeout(() => {
        const r = reading;
        $('read-spoken').textContent = r ? [r.lead, r.others].filter((t) => t).join(' ') : '';
      }, 700);
    }

    // Each reading of the password (more than one where look-alikes read
    // as well either way), its own text first.
    const readingsOf = (r) => (r ? [r, ...r.other_readings] : []);

    function showModes(r) {
      for (const m of names.modes) {
        const box = $('read-' + m.tab);
        const mode = r && r.modes[m.key];
        box.dataset.status = mode ? mode.status
          : (m.tab === 'vs' && !editionOf(state.edition).hasVs ? 'unavailable' : 'invalid');
        box.toggleAttribute('data-idle', !mode);
        // Beside the other edition's password the heading says whose mode it is.
        $(`read-${m.tab}-name`).textContent = mode ? mode.heading : m.name;
        box.querySelector('.state').textContent = mode ? statusWords[mode.status] : '';
        box.querySelector('.words').textContent = mode ? mode.words : '';
        // A mode lists the characters' own problems first; the page shows
        // them once, for every mode.
        const own = mode ? mode.problems.slice(r.problems.length) : [];
        box.querySelector('.problems').replaceChildren(...own.map((p) => item(p.message)));
      }
    }

    // The passwords one character away, each once, with every mode it is a
    // password of.
    function showCorrections(r) {
      const corrections = new Map();
      for (const m of names.modes) {
        const mode = r && r.modes[m.key];
        (mode ? mode.corrections : []).forEach((text, i) => {
          const note = mode.correction_notes[i];
          const known = corrections.get(text) || { text, position: note.position, words: [] };
          known.words.push(note.words);
          corrections.set(text, known);
        });
      }
      const list = $('read-corrections');
      // Typing on often leaves them as they were: the list stays.
      const shown = [...corrections.values()].map((c) => [c.text, ...c.words].join('\n')).join('\n\n');
      if (list.shown === shown) return;
      list.shown = shown;
      list.replaceChildren(...[...corrections.values()].map((c) => {
        const li = document.createElement('li');
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.text = c.text;
        // The character that differs stands out.
        const characters = [...c.text];
        const changedOne = document.createElement('b');
        changedOne.textContent = characters[c.position];
        button.append(characters.slice(0, c.position).join(''), changedOne, characters.slice(c.position + 1).join(''));
        const where = document.createElement('span');
        where.className = 'note';
        where.append(...c.words.map((w) => { const line = document.createElement('span'); line.textContent = w; return line; }));
        li.append(button, where);
        return li;
      }));
      $('read-corrections-box').hidden = corrections.size === 0;
    }

    function showReading() {
      const r = reading;
      const readings = readingsOf(r);
      showMarked($('read-text'), r);
      $('read-idle').hidden = !!r;
      $('read-details').hidden = !r;
      speakLater();
      $('read-lead').textContent = r ? r.lead : '';
      $('read-others').textContent = r ? r.others : '';

      const other = r && r.other_edition;
      $('read-other-edition').hidden = !other;
      if (other) {
        // The lead sentence tells it already where no other reading leads.
        $('read-other-edition-words').textContent = other.sentence === r.lead ? '' : other.sentence;
        $('read-switch-edition').textContent = other.name;
      }

      $('read-common').replaceChildren(...(r ? [r.changes_words, ...r.problems.map((p) => p.message)] : [])
        .filter((text) => text).map(item));

      $('read-readings-box').hidden = readings.length < 2;
      $('read-readings').replaceChildren(...(readings.length < 2 ? [] : readings.map((one) => {
        const li = document.createElement('li');
        // The characters the readings read otherwise stand out, and what
        // sets this reading apart comes before what it is.
        const text = code('');
        [...one.text].forEach((character, i) => {
          if (!r.differing.includes(i)) { text.append(character); return; }
          const mark = document.createElement('mark');
          mark.textContent = character;
          text.append(mark);
        });
        const differs = document.createElement('span');
        differs.className = 'differs';
        differs.textContent = one.differs;
        const words = document.createElement('span');
        words.textContent = one.holds ?? one.lead;
        li.append(text, differs, words);
        return li;
      })));

      // The passwords found in a text that is not one, each with what it is.
      const found = r ? r.found : [];
      $('read-found').hidden = found.length === 0;
      $('read-found').replaceChildren(...found.map((f) => {
        const li = document.createElement('li');
        const sentence = document.createElement('strong');
        sentence.textContent = f.sentence;
        const words = document.createElement('span');
        words.textContent = f.lead;
        li.append(sentence, words);
        return li;
      }));

      showModes(r);
      showCorrections(r);

      // What Load can fill in: every valid mode's fillings, of every reading
      // and of every password found; with more than one reading, or found,
      // each choice names its password and what it holds.
      const fillings = [];
      const offer = (list, prefix) => list.forEach((one, at) => {
        for (const m of names.modes) {
          const mode = one.modes[m.key];
          if (mode.status !== 'valid') continue;
          mode.loads.forEach((f, index) => fillings.push({ key: `${prefix}${at}:${m.tab}:${index}`, mode: m.tab, text: one.text, ...f }));
        }
      });
      offer(readings, '');
      found.forEach((f, at) => offer(readingsOf(f), `found${at}:`));
      const box = $('read-fillings');
      box.querySelectorAll('label').forEach((l) => l.remove());
      fillings.forEach((f, i) => {
        const label = choice('radio', 'read-filling', f.key, f.choice);
        label.querySelector('input').checked = i === 0;
        box.append(label);
      });
      box.hidden = fillings.length < 2;
      $('read-load').disabled = fillings.length === 0;
      $('read-status').textContent = '';
      box.fillings = fillings;
    }

    function load() {
      const fillings = $('read-fillings').fillings || [];
      const chosen = document.querySelector('input[name=read-filling]:checked');
      const f = chosen ? fillings.find((x) => x.key === chosen.value) : fillings[0];
      if (!f) return;
      state.tab = f.mode;
      state[f.mode] = { ...f.value };
      changed('load');
      $('read-status').textContent = _($('read-status').dataset.loaded);
      $('result').focus();
    }

    function readInstead(text) {
      // What was typed keeps its own entry, for Back to bring it again.
      writeTyped();
      state.read = text;
      $('read-input').value = text;
      read();
      record('correction', false);
      $('read-input').focus();
    }
    $('read-corrections').addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (button) readInstead(button.dataset.text);
    });
    $('read-switch').addEventListener('click', () => {
      const other = reading && reading.other_edition;
      if (!other) return;
      state.edition = names.editions.find((e) => e.key === other.edition).value;
      changed('edition');
      read();
      $('read-input').focus();
    });

    $('read-input').addEventListener('input', () => {
      state.read = $('read-input').value;
      read();
      record('read', true);
    });
    // Leaving the field ends the typing's step; any other change begins so,
    // and the typing is written to its own entry first.
    $('read-input').addEventListener('blur', () => closeStep('read'));
    $('read-load').addEventListener('click', load);

    // ---- Start ----

    window.addEventListener('popstate', restore);
    window.addEventListener('pagehide', writeTyped);   // a reload keeps the typing not yet written
    window.addEventListener('hashchange', () => { if (fragmentOf(state) !== location.hash) restore(); });
    state = stateOf(location.hash);
    settle();
    render();
    read();
    history.replaceState(null, '', fragmentOf(state));
    $('app').hidden = false;
    document.documentElement.dataset.ready = '1';
    performance.mark('svpass-ready');
    // Served over HTTP(S), the page keeps a copy of itself to start
    // offline (sw.js); from disk there is nothing to keep.
    if (/^https?:$/.test(location.protocol) && navigator.serviceWorker) {
      const register = () => navigator.serviceWorker.register('sw.js').catch(() => {});
      if (document.readyState === 'complete') register();
      else window.addEventListener('load', register);
    }
    // The browser compiles each part of the WebAssembly when it first runs:
    // reading once each kind of password (look-alikes in every place, and a
    // valid one of each mode) while the page waits for its first keystroke
    // keeps that off the keystrokes.
    setTimeout(() => {
      core.read('00000000', state.edition);
      for (const made of [core.makePuzzle(state.edition, names.defaults.puzzle),
                          core.makeClear(state.edition, names.defaults.clear)]) core.read(made, state.edition);
      const withVs = names.editions.find((e) => e.hasVs);
      if (withVs) core.read(core.makeVs(withVs.value, names.defaults.vs), withVs.value);
    }, 0);
  }
})();

// SPDX-License-Identifier: MIT
// The page's side of the bindings (bindings.cpp, guidebindings.cpp): each
// function calls one exported function of the core and turns its answer
// into a JavaScript value: a password as its text, the rest parsed from
// JSON (a reading in the schema of `svpass-cli read --json`). The page and
// the Node.js tests both go through here.
(function (global) {
  'use strict';

  const decoder = new TextDecoder();
  const encoder = new TextEncoder();
  const heap = (module) => module.HEAPU8;   // a new view after the memory grows
  // The NUL-ended text at pointer in module's memory.
  const textIn = (module, pointer) => {
    const bytes = heap(module);
    let end = pointer;
    while (bytes[end] !== 0) ++end;
    return decoder.decode(bytes.subarray(pointer, end));
  };
  // A text argument in the buffer that input(size) of the module gives:
  // its length in bytes.
  const putIn = (module, input, value) => {
    const bytes = encoder.encode(value);
    const pointer = input(bytes.length);
    heap(module).set(bytes, pointer);
    return bytes.length;
  };
  const bit = (value) => (value ? 1 : 0);

  // A script of the site, run: from the page as a script element (from
  // disk too, where nothing can be fetched otherwise), under Node.js as a
  // module.
  function loadScript(name) {
    if (typeof document !== 'object') return Promise.resolve().then(() => require(require('node:path').join(__dirname, name)));
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = name;
      script.onload = resolve;
      script.onerror = () => reject(new Error(name));
      document.head.append(script);
    });
  }

  // The catalogue of a language (a tag of the core's), fetched once: the
  // text of its .po, "" for English or one that could not be fetched (the
  // page is then in English).
  const catalogues = new Map();
  function catalogueOf(tag) {
    if (!tag) return Promise.resolve('');
    if (!catalogues.has(tag)) {
      catalogues.set(tag, loadScript(`catalogue-${tag}.js`)
        .then(() => (globalThis.svpassCatalogues || {})[tag] || '', () => ''));
    }
    return catalogues.get(tag);
  }
  // Gives a module (its input buffer and the function that takes it) the
  // catalogue of tag: the tag, a newline, its text (pageinput_p.h).
  const giveCatalogue = (module, input, take, tag, catalogue) => {
    if (catalogue) take(putIn(module, input, tag + '\n' + catalogue));
  };

  function wrap(module, tag, catalogue) {
    const text = (pointer) => textIn(module, pointer);
    const json = (pointer) => JSON.parse(text(pointer));
    const put = (value) => putIn(module, module._sv_input, value);
    // The language first, as the names below are in it.
    giveCatalogue(module, module._sv_input, module._sv_catalogue, tag, catalogue);
    const language = json(module._sv_language(put(catalogue ? tag : '')));
    const names = json(module._sv_names());
    const field = (id) => names.fields.findIndex((f) => f.id === id);
    // The core takes 32-bit integers: a larger number passes as the largest
    // one, which the range then brings to its end, never wrapped round.
    const int32 = (value) => Math.max(-0x80000000, Math.min(0x7fffffff, Math.trunc(value)));
    const longest = names.longestInput;
    const highSurrogate = (unit) => unit >= 0xd800 && unit <= 0xdbff;
    const lowSurrogate = (unit) => unit >= 0xdc00 && unit <= 0xdfff;
    // The characters of text[from..], as the core counts those of its UTF-8.
    const charactersFrom = (text, from) => {
      let count = text.length - from;
      for (let i = from + 1; i < text.length; ++i) {
        if (lowSurrogate(text.charCodeAt(i)) && highSurrogate(text.charCodeAt(i - 1))) --count;
      }
      return count;
    };

    return {
      names,
      // The language chosen ("" for English) and those there are, each by
      // its tag and its name in itself.
      language: language.language,
      languages: language.languages,
      // A text of the page in the language chosen; itself without a translation.
      translate: (value) => text(module._sv_translate(put(value))),
      // value limited to the range of the field with this element id.
      clamp: (id, value) => module._sv_clamp(field(id), int32(value)),
      range: (id) => names.fields[field(id)].range,
      makePuzzle: (edition, p) =>
        text(module._sv_puzzle_make(edition, p.stageHigh, p.stageLow, p.hours, p.minutes, p.seconds,
                                    bit(p.extra))),
      // The Vs. page after a change: {stagesOffered, stage, freed, freedEditable, offered, character}.
      vsPage: (v) => json(module._sv_vs_page(v.stage, v.difficulty, v.option, v.freed, v.character)),
      makeVs: (edition, v) =>
        text(module._sv_vs_make(edition, v.stage, v.difficulty, v.continues, bit(v.bestEnding), v.option,
                                v.freed, v.character)),
      // The Stage Clear page after a change:
      // {stageHigh, stageLow, specialCleared, stageEditable, specialClearedAvailable}.
      clearPage: (c) => json(module._sv_clear_page(c.stageType, c.stageHigh, c.stageLow, bit(c.specialCleared))),
      makeClear: (edition, c) =>
        text(module._sv_clear_make(edition, c.stageType, c.stageHigh, c.stageLow, bit(c.specialCleared),
                                   c.score)),
      // Whether the core reads text as a password rather than telling it
      // too long (more UTF-16 units than the longest input has bytes is
      // too long whatever they are).
      readable: (text) => text.length <= longest && encoder.encode(text).length <= longest,
      // The text is passed with its length: a NUL in it is a character like
      // any other, as it is to svpass-cli. Of a text that is too long only
      // the start crosses over, itself too long, and the rest is only
      // counted: a huge paste costs a count, not a copy.
      read: (input, edition) => {
        let cut = input.length;
        if (cut > longest) {
          cut = longest + 1;
          if (highSurrogate(input.charCodeAt(cut - 1))) --cut;
        }
        const length = put(cut < input.length ? input.slice(0, cut) : input);
        return json(module._sv_read(edition, length, cut < input.length ? charactersFrom(input, cut) : 0));
      },
    };
  }

  // The guide sheet's part (guidebindings.cpp): one mode's sheet at the
  // page's fields, as HTML, and its style sheet, in the language (a tag of
  // the core's, "" for English).
  function wrapGuide(module, language, catalogue) {
    const text = (pointer) => textIn(module, pointer);
    giveCatalogue(module, module._sv_guide_input, module._sv_guide_catalogue, language, catalogue);
    module._sv_guide_language(putIn(module, module._sv_guide_input, language || ''));
    return {
      guideStyle: () => text(module._sv_guide_style()),
      guidePuzzle: (edition, p) =>
        text(module._sv_guide_puzzle(edition, p.hours, p.minutes, p.seconds, bit(p.extra))),
      guideVs: (edition, v) =>
        text(module._sv_guide_vs(edition, v.continues, bit(v.bestEnding), v.option, v.freed, v.character)),
      guideClear: (edition, c) => text(module._sv_guide_clear(edition, bit(c.specialCleared), c.score)),
    };
  }

  // Each resolves to its part's functions once its WebAssembly has started:
  // startCore(SvCore, languages) the core's (svcore.js), its texts in the
  // first of the languages (tags such as "de-DE", in order of preference)
  // that it has, English if none, its catalogue fetched as it starts;
  // startGuideCore(SvGuide, language) the guide sheet's (svguide.js), in the
  // language the core chose.
  function startCore(factory, languages) {
    return factory().then((module) => {
      const tag = textIn(module, module._sv_language_of(putIn(module, module._sv_input, (languages || []).join(':'))));
      return catalogueOf(tag).then((catalogue) => wrap(module, tag, catalogue));
    });
  }
  function startGuideCore(factory, language) {
    return Promise.all([factory(), catalogueOf(language)])
      .then(([module, catalogue]) => wrapGuide(module, language, catalogue));
  }

  if (typeof module === 'object' && module.exports) module.exports = { startCore, startGuideCore, loadScript };
  else Object.assign(global, { startCore, startGuideCore, loadScript });
})(this);

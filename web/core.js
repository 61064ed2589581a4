// SPDX-License-Identifier: MIT
// The page's side of the bindings (bindings.cpp): each function calls one
// exported function of the core and turns its answer into a JavaScript
// value: a password as its text, the rest parsed from JSON (a reading in the
// schema of `svpass-cli read --json`). The page and the Node.js tests both
// go through here.
(function (global) {
  'use strict';

  function wrap(module) {
    const decoder = new TextDecoder();
    const encoder = new TextEncoder();
    const heap = () => module.HEAPU8;   // a new view after the memory grows
    const text = (pointer) => {
      const bytes = heap();
      let end = pointer;
      while (bytes[end] !== 0) ++end;
      return decoder.decode(bytes.subarray(pointer, end));
    };
    const json = (pointer) => JSON.parse(text(pointer));
    const bit = (value) => (value ? 1 : 0);
    const names = json(module._sv_names());
    const field = (id) => names.fields.findIndex((f) => f.id === id);

    return {
      names,
      // value limited to the range of the field with this element id.
      clamp: (id, value) => module._sv_clamp(field(id), value),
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
      // The text is passed whole, with its length: a NUL in it is a character
      // like any other, as it is to svpass-cli.
      read: (input, edition) => {
        const bytes = encoder.encode(input);
        const pointer = module._sv_input(bytes.length);
        heap().set(bytes, pointer);
        return json(module._sv_read(edition, bytes.length));
      },
    };
  }

  // Resolves to the core's functions once the WebAssembly has started.
  function startCore(factory) {
    return factory().then(wrap);
  }

  if (typeof module === 'object' && module.exports) module.exports = { startCore };
  else global.startCore = startCore;
})(this);

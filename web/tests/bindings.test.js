// SPDX-License-Identifier: MIT
// The web edition's core against the native one: the same passwords as
// svpass-cli for a table over each mode and both editions, and the same
// readings as `svpass-cli read --json`. The expected values are the native
// program's, asked at test time.
//   SVPASS_CLI   the native svpass-cli (build/cli/svpass-cli unless set)
//   SVPASS_SITE  the built site (build-web/site unless set)
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');
const cli = process.env.SVPASS_CLI || path.join(root, 'build', 'cli', 'svpass-cli');
const site = process.env.SVPASS_SITE || path.join(root, 'build-web', 'site');
const { startCore } = require(path.join(site, 'core.js'));
const started = startCore(require(path.join(site, 'svcore.js')));

const native = (...args) => execFileSync(cli, args, { encoding: 'utf8' }).trim();
const nativeReadings = (edition, inputs) => {
  const run = spawnSync(cli, ['read', '--json', '--edition', edition, ...inputs], { encoding: 'utf8' });
  assert.ok(run.status === 0 || run.status === 1, run.stderr);
  return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
};

const editions = ['skelvane', 'morrowick'];

// [svpass-cli arguments, the page's values]
const puzzleCases = [
  [['--stage', '1-1'], { stageHigh: 1, stageLow: 1, hours: 0, minutes: 0, seconds: 0, extra: false }],
  [['--stage', '3-7', '--time', '0:12:30'], { stageHigh: 3, stageLow: 7, hours: 0, minutes: 12, seconds: 30, extra: false }],
  [['--stage', '6-10', '--time', '9:59:59', '--extra'], { stageHigh: 6, stageLow: 10, hours: 9, minutes: 59, seconds: 59, extra: true }],
  [['--stage', '2-1', '--time', '1:02:03', '--extra'], { stageHigh: 2, stageLow: 1, hours: 1, minutes: 2, seconds: 3, extra: true }],
];
const vsCases = [
  [['--stage', 'tamsel', '--difficulty', 'easy'], ['Tamsel', 'easy', 0, false, 'stage-sync', [], 'Tobbin']],
  [['--stage', 'drisk', '--difficulty', 'hard', '--continues', '5', '--best-ending', '--option', 'custom',
    '--freed', 'quellan,dornel', '--use', 'dornel'], ['Drisk', 'hard', 5, true, 'custom', ['Quellan', 'Dornel'], 'Dornel']],
  [['--stage', 'gorvath', '--difficulty', 'very-hard', '--continues', '127', '--option', 'all-freed', '--use', 'ombrel'],
   ['Gorvath', 'very-hard', 127, false, 'all-freed', [], 'Ombrel']],
  [['--stage', 'cobrin', '--difficulty', 'normal', '--use', 'vash tor'], ['Cobrin', 'normal', 0, false, 'stage-sync', [], 'Vash Tor']],
  [['--stage', 'orvik', '--difficulty', 'easy', '--option', 'none-freed'], ['Orvik', 'easy', 0, false, 'none-freed', [], 'Tobbin']],
];
const clearCases = [
  [['--stage', '1-1'], { stageType: 0, stageHigh: 1, stageLow: 1, specialCleared: false, score: 0 }],
  [['--stage', '4-2', '--special-cleared', '--score', '1200'], { stageType: 0, stageHigh: 4, stageLow: 2, specialCleared: true, score: 1200 }],
  [['--stage', '6-5', '--score', '99999'], { stageType: 0, stageHigh: 6, stageLow: 5, specialCleared: false, score: 99999 }],
  [['--special', '--score', '65536'], { stageType: 1, stageHigh: 4, stageLow: 1, specialCleared: false, score: 65536 }],
  [['--final'], { stageType: 2, stageHigh: 6, stageLow: 1, specialCleared: false, score: 0 }],
  [['--final', '--special-cleared', '--score', '65535'], { stageType: 2, stageHigh: 6, stageLow: 1, specialCleared: true, score: 65535 }],
];

// The page's Vs. values for a row of names, settled by the core's rules as
// the page settles them.
function vsValues(core, [stage, difficulty, continues, bestEnding, option, freed, use]) {
  const names = core.names;
  const v = {
    stage: names.vsStages.indexOf(stage),
    difficulty: names.difficulties.findIndex((d) => d.key === difficulty),
    continues, bestEnding,
    option: names.options.findIndex((o) => o.key === option),
    freed: freed.reduce((mask, name) => mask | 1 << names.freeable.indexOf(name), 0),
    character: names.characters.indexOf(use),
  };
  const page = core.vsPage(v);
  assert.strictEqual(page.character, v.character, `${use} is offered`);
  return { ...v, stage: page.stage, freed: page.freed, character: page.character };
}

test('Make Password agrees with svpass-cli on every mode and both editions', async () => {
  const core = await started;
  for (const edition of editions) {
    const value = core.names.editions.find((e) => e.key === edition).value;
    for (const [args, p] of puzzleCases) {
      assert.strictEqual(core.makePuzzle(value, p), native('puzzle', ...args, '--edition', edition), args.join(' '));
    }
    for (const [args, p] of clearCases) {
      assert.strictEqual(core.makeClear(value, p), native('clear', ...args, '--edition', edition), args.join(' '));
    }
  }
  for (const [args, row] of vsCases) {
    assert.strictEqual(core.makeVs(0, vsValues(core, row)), native('vs', ...args), args.join(' '));
  }
});

test('the page rules: stage list, characters and Stage Clear fields', async () => {
  const core = await started;
  const offered = (difficulty) => core.vsPage({ stage: 11, difficulty, option: 0, freed: 0, character: 8 });
  assert.deepStrictEqual([0, 1, 2, 3].map((d) => offered(d).stagesOffered), [10, 11, 12, 12]);
  assert.strictEqual(offered(1).stage, 10, 'Gorvath at Normal selects Zintar');
  assert.strictEqual(offered(0).stage, 9, 'Gorvath at Easy selects Tellimor');
  const pellum = core.vsPage({ stage: 2, difficulty: 0, option: 0, freed: 0, character: 8 });
  assert.deepStrictEqual([pellum.freed, pellum.offered, pellum.character, pellum.freedEditable], [0b11, [0, 1, 2], 2, false]);
  const custom = core.vsPage({ stage: 0, difficulty: 0, option: 1, freed: 0b10100, character: 7 });
  assert.deepStrictEqual([custom.freed, custom.offered.length, custom.character, custom.freedEditable], [0b10100, 9, 7, true]);
  const special = core.clearPage({ stageType: 1, stageHigh: 2, stageLow: 3, specialCleared: true });
  assert.deepStrictEqual(special, { stageHigh: 4, stageLow: 1, specialCleared: false, stageEditable: false, specialClearedAvailable: false });
  const low = core.clearPage({ stageType: 0, stageHigh: 3, stageLow: 5, specialCleared: true });
  assert.deepStrictEqual([low.specialCleared, low.specialClearedAvailable, low.stageEditable], [false, false, true]);
  assert.deepStrictEqual([core.clamp('clear-score', 123456), core.clamp('puz-stage-low', 0), core.clamp('puz-minutes', 60)], [99999, 1, 59]);
});

// The native reading's fillings in the page's values, for comparison.
function nativeFilling(core, mode, f) {
  const n = core.names;
  if (mode === 'puzzle') {
    const [stageHigh, stageLow] = f.stage.split('-').map(Number);
    return { stageHigh, stageLow, hours: f.hours, minutes: f.minutes, seconds: f.seconds, extra: f.extra };
  }
  if (mode === 'vs') {
    return {
      stage: n.vsStages.indexOf(f.stage), difficulty: n.difficulties.findIndex((d) => d.key === f.difficulty),
      continues: f.continues, bestEnding: f.best_ending, option: n.options.findIndex((o) => o.key === f.option),
      freed: f.freed.reduce((mask, name) => mask | 1 << n.freeable.indexOf(name), 0), character: n.characters.indexOf(f.use),
    };
  }
  return { stage: f.stage, score: f.score };
}
const clearKey = (f) => ({ stage: f.stageType === 0 ? `${f.stageHigh}-${f.stageLow}` : ['custom', 'special', 'final'][f.stageType], score: f.score });

const modeKeys = [['puzzle', 'puzzle'], ['vs', 'vs'], ['clear', 'stage_clear']];

// A reading of the page without the words it carries beside the command
// line's schema: what is left is that schema, key for key.
function schemaOf(reading, top = true) {
  const without = (object, keys) => Object.fromEntries(Object.entries(object).filter(([k]) => !keys.includes(k)));
  const r = without(reading, ['problems', 'too_long', 'lead', 'others', 'holds', 'changes_words', 'differs',
                              'differing', 'sentence']);
  r.changes = r.changes.map((c) => without(c, ['words']));
  r.modes = Object.fromEntries(Object.entries(r.modes)
    .map(([key, mode]) => [key, without(mode, ['words', 'heading', 'loads', 'correction_notes'])]));
  if (top) {
    r.other_readings = r.other_readings.map((one) => schemaOf(one, false));
    if (r.other_edition) r.other_edition = without(r.other_edition, ['name', 'sentence']);
    // The command line writes the passwords found only where there are some.
    if (r.found.length === 0) delete r.found;
    else r.found = r.found.map((one) => ({ ...schemaOf(one, false), other_readings: one.other_readings.map((o) => schemaOf(o, false)) }));
  }
  return r;
}

// The words of one reading of the page's core, each where the reading has
// what it tells, and its loads against its fillings; seen collects what
// the table covered.
function assertWords(core, value, web, what, seen) {
  assert.ok(web.lead.length > 0, what);
  assert.strictEqual(web.changes_words === '', web.changes.length === 0, what);
  for (const c of web.changes) assert.ok(c.words.length > 0, what);
  if (web.changes.length) seen.add('changes');
  for (const [tab, key] of modeKeys) {
    const w = web.modes[key];
    seen.add(w.status);
    if (w.corrections.length) seen.add('corrections');
    // The characters' own problems come once for the whole reading too,
    // and first in every mode.
    assert.deepStrictEqual(w.problems.slice(0, web.problems.length), web.problems, `${what} ${key}`);
    assert.strictEqual(w.correction_notes.length, w.corrections.length, `${what} ${key}`);
    w.corrections.forEach((text, i) => {
      const note = w.correction_notes[i];
      assert.ok(note.words.length > 0, `${what} ${key} ${text}`);
      assert.notStrictEqual([...text][note.position], [...web.text][note.position], `${what} ${key} ${text}`);
    });
    assert.strictEqual(w.words === '', w.status !== 'valid' && w.status !== 'beyond_window', `${what} ${key}`);
    if (w.status !== 'valid') {
      assert.deepStrictEqual(w.loads, [], `${what} ${key}`);
      continue;
    }
    const expectedFillings = w.fillings.map((f) => nativeFilling(core, tab, f));
    const loaded = tab === 'clear' ? w.loads.map((f) => clearKey(f.value)) : w.loads.map((f) => f.value);
    const unique = (list) => [...new Map(list.map((x) => [JSON.stringify(x), x])).values()];
    assert.deepStrictEqual(unique(loaded), expectedFillings, `${what} ${key}`);
    // Each filling makes the password read, as Load and Make Password do.
    for (const f of w.loads) {
      const again = tab === 'puzzle' ? core.makePuzzle(value, f.value)
        : tab === 'vs' ? core.makeVs(value, f.value) : core.makeClear(value, f.value);
      assert.strictEqual(again, web.text, `${what} ${key} ${f.name}`);
      assert.ok(f.name.length > 0);
    }
  }
}

// One reading of the page's core against the native one: the same schema
// key for key, and the words beside it for the reading and its others.
function assertAgrees(core, value, web, cliReading, what, seen = new Set()) {
  assert.deepStrictEqual(schemaOf(web), cliReading, what);
  assertWords(core, value, web, what, seen);
  const other = web.other_edition;
  if (other) assert.ok(other.sentence.length > 0 && other.name.length > 0, what);
  web.other_readings.forEach((one, i) => {
    assertWords(core, value, one, `${what} reading ${i + 2}`, seen);
    assert.strictEqual(one.holds, null, what);
  });
  if (web.other_readings.length) assert.ok(web.holds && web.holds !== web.lead, what);
  return seen;
}

test('Read agrees with svpass-cli read --json: statuses, fillings, problems, corrections', async () => {
  const core = await started;
  for (const edition of editions) {
    const value = core.names.editions.find((e) => e.key === edition).value;
    const made = [native('puzzle', '--stage', '3-7', '--time', '0:12:30', '--edition', edition),
                  native('clear', '--special', '--edition', edition),
                  native('clear', '--final', '--edition', edition)];
    if (edition === 'skelvane') made.push(native('vs', '--stage', 'drisk', '--difficulty', 'hard', '--use', 'fenwick'));
    const mistyped = made.map((p) => p.slice(0, 6) + (p[6] === 'N' ? '2' : 'N') + p.slice(7));
    const inputs = [...made, ...mistyped, ...made.map((p) => `${p.slice(0, 4).toLowerCase()} - ${p.slice(4)}`),
                    'FPSJ82C!', 'S4DJN%9!', 'XBDZ?B1!', 'N7DJ29CI', 'ABCDEFGH', 'fp5o-29c!', 'FP5D29C', 'ＦＰ５Ｄ２９Ｃ！', '  ', 'I0O1-IlV'];
    const expected = nativeReadings(edition, inputs);
    const seen = new Set();
    inputs.forEach((input, i) => {
      assertAgrees(core, value, core.read(input, value), expected[i], `${edition} ${JSON.stringify(input)}`, seen);
    });
    // The table covers what it is for, in each edition.
    assert.deepStrictEqual([...seen].sort(), ['beyond_window', 'changes', 'corrections', 'invalid', 'unavailable', 'valid']
      .filter((k) => edition === 'morrowick' || k !== 'unavailable'));
  }
});

test('Read agrees with svpass-cli on look-alikes, the other edition, beyond the window and a long input', async () => {
  const core = await started;
  const morrowickOnly = native('puzzle', '--stage', '2-3', '--edition', 'morrowick');
  const long = 'FP5D29CK'.repeat(625);
  const cases = [
    // [edition, input, what the reading must show]
    ['skelvane', '%!?0%YY7', (r) => assert.deepStrictEqual([r.text, ...r.other_readings.map((o) => o.text)], ['%!?D%YY7', '%!?Q%YY7'])],
    ['morrowick', '2EA1NO87', (r) => {
      assert.deepStrictEqual([r.text, ...r.other_readings.map((o) => o.text)], ['2EA1ND87', '2EA1NQ87']);
      assert.strictEqual(r.modes.vs.status, 'unavailable');
    }],
    ['skelvane', 'FP5529CK', (r) => {
      assert.strictEqual(r.modes.puzzle.status, 'beyond_window');
      const fix = r.modes.puzzle.corrections.indexOf('FP5J29CK');
      const note = r.modes.puzzle.correction_notes[fix];
      assert.deepStrictEqual(note && [note.position, note.words], [3, 'Puzzle 1-2, 0:00:00; "5" to "J" (character 4)']);
    }],
    ['skelvane', '%!?0%YY7', (r) => {
      assert.deepStrictEqual([r.differing, r.differs, r.other_readings[0].differs],
        [[3], 'character 4 as "D"; Vs. Mode: Grusk freed, not Fenwick', 'character 4 as "Q"; Vs. Mode: Fenwick freed, not Grusk']);
      assert.strictEqual(r.other_readings[0].modes.vs.loads[0].choice, '%!?Q%YY7: Vs. Mode, Custom, Fenwick freed, not Grusk');
      assert.deepStrictEqual(r.found, []);
    }],
    ['skelvane', '2EA1NO87', (r) => {
      assert.deepStrictEqual(Object.values(r.modes).map((m) => m.heading),
        ['Puzzle Mode in Skelvane', 'Vs. Mode in Skelvane', 'Stage Clear Mode in Skelvane']);
      assert.strictEqual(r.others, 'In Skelvane, not valid in Puzzle Mode, Vs. Mode or Stage Clear Mode.');
    }],
    ['skelvane', 'FP?DTB!S is my password for 3-7', (r) => {
      assert.deepStrictEqual(r.found.map((f) => [f.input, f.sentence, f.text, f.modes.puzzle.loads[0].choice]),
        [['FP?DTB!S', 'Found FP?DTB!S in what you pasted.', 'FP?DTB!S', 'FP?DTB!S: Puzzle Mode']]);
      assert.strictEqual(r.modes.puzzle.heading, 'Puzzle Mode');
    }],
    ['morrowick', 'it is "ad4j-tbis," I think', (r) => {
      assert.deepStrictEqual(r.found.map((f) => [f.input, f.text]), [['ad4j-tbis', 'AD4JTBIS']]);
    }],
    ['skelvane', morrowickOnly, (r) => {
      assert.deepStrictEqual([r.other_edition.edition, r.other_edition.name, r.other_edition.valid],
                             ['morrowick', 'Morrowick', ['puzzle']]);
      assert.strictEqual(r.lead, r.other_edition.sentence);
    }],
    ['skelvane', long, (r) => {
      assert.deepStrictEqual([r.text, r.too_long.characters, r.problems.map((p) => p.kind)], [null, 5000, ['too_long']]);
      assert.match(r.lead, /5000/);
    }],
    // Past the longest input only its start crosses to the core and the
    // rest is counted: the length told is the whole text's all the same, in
    // characters, at and past the limit, in one-, two- and four-byte ones.
    ...[['A', 4096, false], ['A', 4097, true], ['\u00e9', 2048, false], ['\u00e9', 2049, true],
        ['\u{1F600}', 1024, false], ['\u{1F600}', 1025, true], ['\u{1F600}', 30000, true], ['x\u{1F600}', 2100, true]]
      .map(([unit, times, tooLong]) => ['skelvane', unit.repeat(times), (r) => {
        assert.strictEqual(!!r.too_long, tooLong, `${times} × ${unit}`);
        if (tooLong) assert.strictEqual(r.too_long.characters, [...unit].length * times);
        assert.strictEqual(core.readable(unit.repeat(times)), !tooLong);
      }]),
  ];
  for (const edition of editions) {
    const mine = cases.filter(([e]) => e === edition);
    const expected = nativeReadings(edition, mine.map(([, input]) => input));
    const value = core.names.editions.find((e) => e.key === edition).value;
    mine.forEach(([, input, check], i) => {
      const web = core.read(input, value);
      const what = `${edition} ${input.slice(0, 16)}`;
      assertAgrees(core, value, web, expected[i], what);
      if (web.too_long) assert.strictEqual(web.too_long.start, expected[i].input, what);
      check(web);
    });
  }
});

// The text whole, NULs and all: the page reads what `svpass-cli read -`
// reads from a line of standard input.
test('Read takes the whole text, NULs included, as svpass-cli does', async () => {
  const core = await started;
  const valid = native('puzzle', '--stage', '3-7', '--time', '0:12:30');
  const cases = [
    // [what, input, status of Puzzle, the kinds of the characters' problems]
    ['a NUL and more after a valid password', `${valid}\0XYZ`, 'invalid', ['length', 'character']],
    ['a NUL alone after it', `${valid}\0`, 'invalid', ['length', 'character']],
    ['a NUL inside it', `${valid.slice(0, 4)}\0${valid.slice(4)}`, 'invalid', ['length', 'character']],
    ['5,000 NULs after it', valid + '\0'.repeat(5000), 'invalid', ['too_long']],
    ['the password alone', valid, 'valid', []],
  ];
  const run = spawnSync(cli, ['read', '--json', '-'], { input: cases.map(([, input]) => input).join('\n') + '\n',
                                                       encoding: 'utf8' });
  assert.ok(run.status === 0 || run.status === 1, run.stderr);
  const expected = run.stdout.trim().split('\n').map((line) => JSON.parse(line));
  assert.strictEqual(expected.length, cases.length);
  cases.forEach(([what, input, status, kinds], i) => {
    const web = core.read(input, 0);
    assertAgrees(core, 0, web, expected[i], what);
    assert.deepStrictEqual([web.modes.puzzle.status, web.problems.map((p) => p.kind)], [status, kinds], what);
  });
  assert.match(core.read(`${valid}\0XYZ`, 0).problems[0].message, /12 characters/);
});

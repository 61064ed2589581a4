// SPDX-License-Identifier: MIT
// The web edition's guide sheet is the native one: for each mode and both
// editions, the sheet's element the page shows is the one in the page
// `svpass-cli guide --html` writes for the same fields.
//   SVPASS_CLI   the native svpass-cli (build/cli/svpass-cli unless set)
//   SVPASS_SITE  the built site (build-web/site unless set)
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');
const cli = process.env.SVPASS_CLI || path.join(root, 'build', 'cli', 'svpass-cli');
const site = process.env.SVPASS_SITE || path.join(root, 'build-web', 'site');
const { startCore, startGuideCore } = require(path.join(site, 'core.js'));
const started = Promise.all([startCore(require(path.join(site, 'svcore.js'))),
                             startGuideCore(require(path.join(site, 'svguide.js')))])
  .then(([core, guide]) => ({ names: core.names, ...guide }));

// The sheet's element inside the command line's page.
const nativeSheet = (...args) => {
  const page = execFileSync(cli, ['guide', '--html', ...args], { encoding: 'utf8' });
  return page.slice(page.indexOf('<div class="guide-sheet"'), page.lastIndexOf('</body>'));
};

test('each mode\'s sheet is the command line\'s', async () => {
  const core = await started;
  const [skelvane, morrowick] = core.names.editions.map((e) => e.value);
  const puzzle = { ...core.names.defaults.puzzle, hours: 1, minutes: 2, seconds: 3, extra: true };
  const vs = { ...core.names.defaults.vs, continues: 5, bestEnding: true, option: 1, freed: 0b10010, character: 2 };
  const clear = { ...core.names.defaults.clear, specialCleared: true, score: 31337 };
  const cases = [
    [core.guidePuzzle(skelvane, puzzle), ['--mode', 'puzzle', '--time', '1:02:03', '--extra']],
    [core.guidePuzzle(morrowick, puzzle), ['--mode', 'puzzle', '--time', '1:02:03', '--extra', '--edition', 'morrowick']],
    [core.guideVs(skelvane, vs), ['--mode', 'vs', '--continues', '5', '--best-ending', '--option', 'custom',
      '--freed', 'brannock,pibbet', '--use', 'brannock']],
    [core.guideClear(skelvane, clear), ['--mode', 'clear', '--special-cleared', '--score', '31337']],
    [core.guideClear(morrowick, clear), ['--mode', 'clear', '--special-cleared', '--score', '31337', '--edition', 'morrowick']],
  ];
  for (const [sheet, args] of cases) assert.strictEqual(sheet, nativeSheet(...args), args.join(' '));
  assert.match(core.guideStyle(), /\.guide-sheet td\.password \{ font-family: "DejaVu Sans Mono"/);
});

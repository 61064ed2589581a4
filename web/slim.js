// SPDX-License-Identifier: MIT
// Copies one of the page's scripts into the site without its comment lines
// and indentation, which are a quarter of what it costs to fetch. The
// first line, the licence, stays. Only whole lines go, and only where no
// text can run across lines: a script with a template literal or a block
// comment over several lines, or a line continued with a backslash, is an
// error, never copied otherwise than it means.
//   node slim.js <script> <copy to write>
'use strict';

const fs = require('node:fs');

const [source, out] = process.argv.slice(2);
const [licence, ...lines] = fs.readFileSync(source, 'utf8').split('\n');
lines.forEach((line, i) => {
  if ((line.split('`').length - 1) % 2 !== 0 || line.includes('/*') || line.endsWith('\\')) {
    console.error(`${source}:${i + 2}: a text or comment may run on past this line; slim.js cannot copy it`);
    process.exit(1);
  }
});
const kept = lines.map((line) => line.trim()).filter((line) => line && !line.startsWith('//'));
fs.writeFileSync(out, [licence, ...kept, ''].join('\n'));

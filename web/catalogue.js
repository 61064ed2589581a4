// SPDX-License-Identifier: MIT
// Writes a language's catalogue (its .po, or the template for the
// pseudo-language) as a script the page fetches when the language is
// chosen, from disk too; core.js gives it to the core.
//   node catalogue.js <tag> <.po> <catalogue-<tag>.js to write>
'use strict';

const fs = require('node:fs');

const [tag, po, out] = process.argv.slice(2);
fs.writeFileSync(out, `// SPDX-License-Identifier: MIT
// Made by the build from po/ (web/catalogue.js): edit the .po file instead.
(globalThis.svpassCatalogues = globalThis.svpassCatalogues || {})[${JSON.stringify(tag)}] =
${JSON.stringify(fs.readFileSync(po, 'utf8'))};
`);

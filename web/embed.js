// SPDX-License-Identifier: MIT
// Writes a part of the core as one script with its WebAssembly inside, so
// that the page also runs when opened from disk, where a browser fetches no
// second file. The bytes are a string of one character each, U+0000 to
// U+00FF, rather than Emscripten's base64: a run of bytes that repeats in
// the WebAssembly repeats in the text, so gzip finds it, and the script
// costs a quarter less to fetch (base64 cuts bytes at six bits, which hides
// their repeats). The script starts with a byte order mark, so that a
// browser reads it as UTF-8 whatever a server says.
//   node embed.js <the factory's name> <Emscripten's script> <its .wasm> <script to write>
'use strict';

const fs = require('node:fs');

const [name, glue, wasm, out] = process.argv.slice(2);
const bytes = fs.readFileSync(wasm);
// A template literal keeps every character as it is but these: a newline
// written as CR would come out as LF, and \, ` and $ begin something else.
const escaped = { 0x0d: '\\r', 0x5c: '\\\\', 0x60: '\\`', 0x24: '\\$' };
let text = '';
for (const byte of bytes) text += escaped[byte] || String.fromCharCode(byte);

fs.writeFileSync(out, `\ufeff// SPDX-License-Identifier: MIT
// The core compiled to WebAssembly, with its bytes inside: see web/embed.js.
var ${name} = (function () {
${fs.readFileSync(glue, 'utf8')}
const wasm = \`${text}\`;
return function () {
  const bytes = new Uint8Array(wasm.length);
  for (let i = 0; i < wasm.length; ++i) bytes[i] = wasm.charCodeAt(i);
  return ${name}({ wasmBinary: bytes });
};
})();
if (typeof module === 'object' && module.exports) module.exports = ${name};
`, 'utf8');

// The page's picture decoder, a Web Worker: turns the bytes of a downloaded picture into its RGBA pixels with
// the engine's own decode (pondlight-decoder.wasm), so the game's thread only copies them in. It answers each
// { id, bytes } with { id, width, height, pixels } or, when it cannot decode them, { id, error }: the game
// then decodes that file itself, and says what is wrong with it as it always does.
"use strict";
let decoder = null;
try {
  importScripts("pondlight-decoder.js");
  decoder = self.createPondlightDecoder();
} catch (e) {
  decoder = Promise.reject(e);
}
decoder.catch(() => {});

function decode(module, bytes) {
  const input = module._malloc(bytes.length);
  if (!input) return { error: "no memory" };
  try {
    module.HEAPU8.set(bytes, input);
    const at = module._pondlight_decode(input, bytes.length);
    if (!at) return { error: module.UTF8ToString(module._pondlight_decode_error()) };
    const width = module._pondlight_decoded_width(), height = module._pondlight_decoded_height();
    const pixels = module.HEAPU8.slice(at, at + width * height * 4);
    module._pondlight_decode_forget();
    return { width, height, pixels };
  } finally {
    module._free(input);
  }
}

self.onmessage = (event) => {
  const { id, bytes } = event.data;
  decoder.then((module) => {
    let result;
    try { result = decode(module, bytes); } catch (e) { result = { error: String(e && e.message ? e.message : e) }; }
    if (result.pixels) self.postMessage({ id, ...result }, [result.pixels.buffer]);
    else self.postMessage({ id, error: result.error });
  }, (e) => self.postMessage({ id, error: "no decoder: " + (e && e.message ? e.message : e) }));
};

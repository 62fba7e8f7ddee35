// The title's pictures are decoded on the page's worker (picture-decoding.js, picture-decoder.js) and uploaded
// from there: every one of them, on the plain and the dense set, with the very pixels the browser's own decoder
// reads from the same file; and in a browser without workers the page still starts, the game decoding them itself.
import { test } from "node:test";
import assert from "node:assert/strict";
import { button, firstScreenNames, launchBrowser, openGame, phone, phonePage, startServer, waitForState }
  from "./harness.mjs";

/// The title's pictures of the set a screen of `ratio` takes, as "/res/..." paths.
async function titlePictures(page) {
  return page.evaluate((names) => {
    const pictures = names.filter((name) => name.endsWith(".png"));
    return fetch("res/files.json").then((r) => r.json()).then((list) => {
      const folder = window.pondlight.state().pictures || "";
      const has = new Set(list.files.map((f) => f.path));
      return pictures.map((name) => "/res/" + (folder && has.has(folder + "/" + name) ? folder + "/" + name : name));
    });
  }, firstScreenNames());
}

/// For each path: [the digest of the worker's pixels, the digest of the browser's own decode], its size.
/// The browser's decode is read back through WebGL, which keeps the pixels as the file has them (no
/// premultiplied alpha, no colour conversion).
function comparePixels(page, paths) {
  return page.evaluate(async (paths) => {
    const digest = async (bytes) => Array.from(new Uint8Array(await crypto.subtle.digest("SHA-256", bytes)))
      .map((b) => b.toString(16).padStart(2, "0")).join("");
    const worker = new Worker("picture-decoder.js");
    const decode = (bytes) => new Promise((resolve) => {
      worker.onmessage = (event) => resolve(event.data);
      worker.postMessage({ id: 1, bytes });
    });
    const gl = document.createElement("canvas").getContext("webgl");
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.pixelStorei(gl.UNPACK_COLORSPACE_CONVERSION_WEBGL, gl.NONE);
    const browserPixels = async (bytes) => {
      const bitmap = await createImageBitmap(new Blob([bytes]),
        { premultiplyAlpha: "none", colorSpaceConversion: "none" });
      const texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, bitmap);
      const frame = gl.createFramebuffer();
      gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
      gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
      const pixels = new Uint8Array(bitmap.width * bitmap.height * 4);
      gl.readPixels(0, 0, bitmap.width, bitmap.height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
      gl.deleteFramebuffer(frame);
      gl.deleteTexture(texture);
      return { width: bitmap.width, height: bitmap.height, pixels };
    };
    const results = [];
    for (const path of paths) {
      const bytes = new Uint8Array(await (await fetch(path.slice(1))).arrayBuffer());
      const ours = await decode(bytes.slice());
      const theirs = await browserPixels(bytes);
      results.push({ path, error: ours.error || null, size: [ours.width, ours.height], browserSize: [theirs.width, theirs.height],
        ours: ours.pixels ? await digest(ours.pixels) : null, theirs: await digest(theirs.pixels) });
    }
    worker.terminate();
    return results;
  }, paths);
}

test("the title's pictures come decoded from the page's worker, with the pixels of their files", async (t) => {
  const server = await startServer();
  const browser = await launchBrowser();
  t.after(async () => { await browser.close(); server.stop(); });

  for (const ratio of [1, 2]) {
    await t.test(`at pixel ratio ${ratio}`, async () => {
      const page = await phonePage(browser);
      await page.setViewport({ ...phone, deviceScaleFactor: ratio });
      await openGame(page, server.url);
      assert.equal(await page.evaluate(() => window.pondlight.error), null);
      await waitForState(page, (s) => button(s, "UI_PlayBtn"), "the title's play button");
      const wanted = await titlePictures(page);
      const decoded = await page.evaluate(() => window.pondlight.decodedAhead);
      assert.deepEqual([...decoded].sort(), [...wanted].sort(), "every picture of the title was decoded ahead");
      for (const result of await comparePixels(page, wanted)) {
        assert.equal(result.error, null, `${result.path} decodes`);
        assert.deepEqual(result.size, result.browserSize, `${result.path}'s size`);
        assert.equal(result.ours, result.theirs, `${result.path}'s pixels`);
      }
      assert.deepEqual(page.consoleLines.filter((line) => /^(error|pageerror)/.test(line)), []);
      await page.close();
    });
  }

  await t.test("in a browser without workers the game decodes the pictures itself", async () => {
    const page = await phonePage(browser);
    await page.evaluateOnNewDocument(() => { delete window.Worker; });
    await openGame(page, server.url);
    assert.equal(await page.evaluate(() => window.pondlight.error), null);
    await waitForState(page, (s) => button(s, "UI_PlayBtn"), "the title's play button");
    assert.deepEqual(await page.evaluate(() => window.pondlight.decodedAhead), []);
    assert.equal(await page.evaluate(() => window.pondlight.halted), null);
    await page.close();
  });
});

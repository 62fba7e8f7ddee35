// The page as an installed phone app sees it: a manifest with its icons, the picture letter-boxed upright and
// crisp in any window (also turned sideways), and, once opened, the whole game playing offline.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Fingers, button, launchBrowser, openGame, phone, phonePage, sleep, startRun, startServer, state,
  waitForState } from "./harness.mjs";

/// The picture's box on the page (CSS px): the screen less the plain bars of the corner's colour around it.
async function pictureBox(page, viewport) {
  const shot = await page.screenshot({ encoding: "base64", clip: { x: 0, y: 0, width: viewport.width, height: viewport.height,
    scale: 1 / viewport.deviceScaleFactor } });
  return page.evaluate(async (png) => {
    // Decoded from its bytes, not loaded from a data: address, which the site's content policy refuses.
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const { data, width, height } = context.getImageData(0, 0, image.width, image.height);
    const bar = [data[0], data[1], data[2]];
    const isBar = (x, y) => { const i = (y * width + x) * 4; return Math.abs(data[i] - bar[0]) + Math.abs(data[i + 1] - bar[1]) + Math.abs(data[i + 2] - bar[2]) < 12; };
    const column = (x) => { for (let y = 0; y < height; ++y) if (!isBar(x, y)) return false; return true; };
    const row = (y) => { for (let x = 0; x < width; ++x) if (!isBar(x, y)) return false; return true; };
    let left = 0, right = width - 1, top = 0, bottom = height - 1;
    while (left < right && column(left)) ++left;
    while (right > left && column(right)) --right;
    while (top < bottom && row(top)) ++top;
    while (bottom > top && row(bottom)) --bottom;
    return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
  }, shot);
}

const canvasPixels = (page) => page.evaluate(() => {
  const canvas = document.querySelector("canvas");
  return { css: canvas.getBoundingClientRect().width, pixels: canvas.width, dpr: devicePixelRatio };
});

test("installable, letter-boxed and offline", { timeout: 600000 }, async (t) => {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await openGame(page, server.url);
    await waitForState(page, (s) => s.screen === "title" && button(s, "UI_PlayBtn", 0.7), "the title's play button");

    await t.test("the manifest names the home-screen icons, which are served", async () => {
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const response = await fetch(link.href);
        return { type: response.headers.get("content-type"), body: await response.json(), base: link.href };
      });
      assert.match(manifest.type, /^application\/manifest\+json/);
      assert.equal(manifest.body.orientation, "portrait");
      assert.ok(["fullscreen", "standalone"].includes(manifest.body.display));
      const sizes = manifest.body.icons.map((icon) => icon.sizes).sort();
      assert.deepEqual(sizes, ["192x192", "512x512"]);
      for (const icon of manifest.body.icons) {
        const response = await page.evaluate(async (url) => {
          const r = await fetch(url);
          return { ok: r.ok, type: r.headers.get("content-type") };
        }, new URL(icon.src, manifest.base).href);
        assert.deepEqual(response, { ok: true, type: "image/png" }, icon.src);
      }
    });

    await t.test("the picture keeps its upright shape, letter-boxed and crisp, in any window", async () => {
      const aspect = phone.width / phone.height; // the screen the game started on
      for (const viewport of [phone, { ...phone, width: 844, height: 390 }, { ...phone, width: 600, height: 600, deviceScaleFactor: 3 }]) {
        await page.setViewport(viewport);
        await sleep(700); // a few frames to follow the new size
        const box = await pictureBox(page, viewport);
        const scale = Math.min(viewport.width / phone.width, viewport.height / phone.height);
        const expected = { width: phone.width * scale, height: phone.height * scale };
        expected.x = (viewport.width - expected.width) / 2;
        expected.y = (viewport.height - expected.height) / 2;
        const what = `${viewport.width}x${viewport.height}: picture ${JSON.stringify(box)}, expected ${JSON.stringify(expected)}`;
        for (const key of ["x", "y", "width", "height"])
          assert.ok(Math.abs(box[key] - expected[key]) <= 3, `letter-boxed at the start's ${aspect.toFixed(3)} aspect in ${what}`);
        const canvas = await canvasPixels(page);
        assert.ok(Math.abs(canvas.pixels - canvas.css * canvas.dpr) <= 2, `one canvas pixel per device pixel: ${JSON.stringify(canvas)}`);
        // The buttons follow the picture.
        const play = button(await state(page), "UI_PlayBtn", 0);
        assert.ok(play && play.x > box.x && play.x < box.x + box.width && play.y > box.y && play.y < box.y + box.height,
          `the play button lies on the picture: ${JSON.stringify(play)} in ${what}`);
      }
      await page.setViewport(phone);
      await sleep(500);
    });

    await t.test("once opened, it plays without a network", async () => {
      const controlled = await page.evaluate(async () => {
        const registration = await Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(() => r(null), 30000))]);
        return registration !== null;
      });
      assert.ok(controlled, "a service worker is ready");
      await sleep(3000); // its install caches every listed file
      server.stop();
      await page.setOfflineMode(true);
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => window.pondlight?.firstFrameMs != null || window.pondlight?.error, { timeout: 60000 });
      assert.equal(await page.evaluate(() => window.pondlight.error), null, "no file missing offline");
      await waitForState(page, (s) => s.screen === "title", "the title offline");
      const s = await startRun(page, new Fingers(page));
      assert.equal(s.screen, "play");
    });
  } finally {
    await browser.close();
    server.stop();
  }
});

// The same game on every phone's browser: at 390x844 CSS pixels and a pixel ratio of 2, 2.625 or 3, and at
// 412x915 and 3.5 (the three picture sets), the heroine and every button take the share of the screen's width
// they take at 720x1280 (one pixel a CSS pixel), on the title, in a run and on the end page; the canvas has a
// pixel for each device pixel; and the page downloaded, and its service worker keeps, only the picture set the
// game draws with.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { Fingers, button, launchBrowser, openGame, phone, phonePage, playToEndPage, siteDir, sleep, startRun,
  startServer, state, waitForState } from "./harness.mjs";

// The set each screen needs, by the launch's rule (plain up to 1.25 pixels a point, 1.5x up to 1.875, 2x
// beyond): 720x1280 is one pixel a point; 390x844 at 2 is 780x1688 device pixels, 1.08 pixels a point; at 2.625
// 1.42, at 3 1.63; 412x915 at 3.5 is 1442x3202, 2.0.
const reference = { what: "720x1280 at 1", viewport: { ...phone, width: 720, height: 1280, deviceScaleFactor: 1 },
  pictures: "" };
const phones = [
  { what: "390x844 at 2", viewport: { ...phone, deviceScaleFactor: 2 }, pictures: "" },
  { what: "390x844 at 2.625", viewport: { ...phone, deviceScaleFactor: 2.625 }, pictures: "1.5x" },
  { what: "390x844 at 3", viewport: { ...phone, deviceScaleFactor: 3 }, pictures: "1.5x" },
  { what: "412x915 at 3.5", viewport: { ...phone, width: 412, height: 915, deviceScaleFactor: 3.5 }, pictures: "2x" },
];
const allowed = 0.12; // as the native ScreenShareTest

/// The shares of the visible width of what shows now: the heroine's left part and each button, by its picture.
function sharesOf(s, screen) {
  const shares = {};
  if (s.heroineWidth != null) shares[`${screen}: heroine's part`] = s.heroineWidth / s.visibleWidth;
  for (const b of s.buttons) shares[`${screen}: button ${b.picture}`] = b.width / s.visibleWidth;
  return shares;
}

/// The shares once the screen has settled: two looks in a row with the same things at about the same widths
/// (a pulsing button changes a little; one flying in changes a lot).
async function settledShares(page, screen) {
  const end = Date.now() + 30000;
  let before = null;
  for (;;) {
    const s = await state(page);
    const shares = s.screen === screen ? sharesOf(s, screen) : null;
    if (shares && before && Object.keys(shares).join() === Object.keys(before).join() &&
        Object.keys(shares).every((key) => Math.abs(shares[key] / before[key] - 1) < 0.03))
      return shares;
    assert.ok(Date.now() < end, `the ${screen} screen did not settle; last state ${JSON.stringify(s)}`);
    before = shares;
    await sleep(300);
  }
}

/// The resources the site has for a picture set ("" for the plain one): its own pictures (`dense`), the plain
/// files they are twins of (`twinned`), the plain files (`plain`) and what the set needs (`wanted`): its own
/// pictures and the plain files it has no twin of.
function resourcesFor(pictures) {
  const list = JSON.parse(readFileSync(path.join(siteDir, "res", "files.json"), "utf8"));
  const all = list.files.map((f) => f.path);
  const inFolder = (p, folder) => p.startsWith(folder + "/");
  const dense = pictures ? all.filter((p) => inFolder(p, pictures)) : [];
  const twinned = new Set(dense.map((p) => p.slice(pictures.length + 1)));
  const plain = all.filter((p) => !list.pictureFolders.some((folder) => inFolder(p, folder)));
  return { dense, twinned, plain, wanted: pictures ? dense.concat(plain.filter((p) => !twinned.has(p))) : plain };
}

/// The resource paths (under res/, decoded) among the addresses; a picture's WebP copy, which the page fetches
/// in its place, counts as the picture.
function resourcePaths(urls) {
  const list = JSON.parse(readFileSync(path.join(siteDir, "res", "files.json"), "utf8")).files;
  const pictureOf = new Map(list.filter((f) => f.webp).map((f) => [f.webp.path, f.path]));
  return urls.map((u) => new URL(u).pathname).filter((p) => p.startsWith("/res/"))
    .map((p) => decodeURIComponent(p.slice("/res/".length))).filter((p) => p !== "files.json")
    .map((p) => pictureOf.get(p) ?? p);
}

/// The addresses the service worker keeps, once the worker of the picture set `pictures` is active.
function keptOffline(page, pictures) {
  return page.evaluate(async (pictures) => {
    const registration = await navigator.serviceWorker.ready;
    for (let i = 0; i < 300 && !registration.active?.scriptURL.includes(`pictures=${pictures}`); ++i)
      await new Promise((resolve) => setTimeout(resolve, 100));
    const requests = [];
    for (const name of (await caches.keys()).filter((n) => n.startsWith("pondlight-")))
      requests.push(...(await (await caches.open(name)).keys()).map((r) => r.url));
    return requests;
  }, pictures);
}

/// One fresh browser at one screen: the shares on the title, in a run and on the end page, with the checks of its
/// canvas and of the files it fetched and keeps.
async function measure(server, screen) {
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await page.setViewport(screen.viewport);
    const fetched = [];
    page.on("request", (request) => fetched.push(request.url()));
    const fingers = new Fingers(page);
    await openGame(page, `${server.url}?seed=7`);
    assert.equal(await page.evaluate(() => window.pondlight.error), null, `no message at start-up at ${screen.what}`);

    let s = await waitForState(page, (s) => s.screen === "title" && button(s, "UI_PlayBtn", 0.7), "the title");
    assert.equal(s.pictures, screen.pictures, `the picture set the game draws with at ${screen.what}`);
    const shares = await settledShares(page, "title");
    s = await startRun(page, fingers);
    await sleep(1000);
    Object.assign(shares, await settledShares(page, "play"));
    const { width, height } = screen.viewport;
    await playToEndPage(page, fingers, s.runsEnded,
      { left: { x: width * 0.25, y: height * 0.75 }, right: { x: width * 0.75, y: height * 0.75 } });
    Object.assign(shares, await settledShares(page, "end"));

    const canvas = await page.evaluate(() => {
      const c = document.querySelector("canvas");
      const box = c.getBoundingClientRect();
      return { css: [box.width, box.height], pixels: [c.width, c.height], ratio: devicePixelRatio };
    });
    for (const i of [0, 1])
      assert.ok(Math.abs(canvas.pixels[i] - canvas.css[i] * canvas.ratio) <= 1,
        `the canvas has CSS size x pixel ratio pixels at ${screen.what}: ${JSON.stringify(canvas)}`);

    // What the page downloaded: its set and nothing of the other one.
    const { dense, twinned, plain, wanted } = resourcesFor(screen.pictures);
    const downloaded = resourcePaths(fetched);
    const own = screen.pictures + "/";
    assert.deepEqual(downloaded.filter((p) => !plain.includes(p) && !dense.includes(p)), [],
      `no file of another set at ${screen.what}`);
    if (screen.pictures !== "") {
      assert.deepEqual(downloaded.filter((p) => twinned.has(p)), [], `no plain twin of a ${own} file at ${screen.what}`);
      assert.ok(dense.length > 0 && dense.every((p) => downloaded.includes(p)), `every ${own} file at ${screen.what}`);
    }
    assert.deepEqual([...new Set(downloaded)].sort(), [...wanted].sort(), `the resources fetched at ${screen.what}`);

    // What the service worker keeps for offline play: the same files.
    const kept = await keptOffline(page, screen.pictures);
    assert.deepEqual(resourcePaths(kept).sort(), [...wanted].sort(), `the resources kept offline at ${screen.what}`);
    return shares;
  } finally {
    await browser.close();
  }
}

test("every phone's browser shows the heroine and the buttons at the share of the screen they take at 720x1280",
  { timeout: 840000 }, async () => {
    const server = await startServer();
    try {
      const expected = await measure(server, reference);
      assert.ok(Object.keys(expected).some((key) => key.startsWith("play: heroine")), "the heroine is measured");
      assert.ok(Object.keys(expected).length >= 5, `the reference measures enough: ${Object.keys(expected)}`);
      const listed = Object.entries(expected).map(([what, share]) => `${what} ${share.toFixed(3)}`);
      console.log(`${reference.what}: ${listed.join(", ")}`);
      for (const screen of phones) {
        const shares = await measure(server, screen);
        assert.deepEqual(Object.keys(shares).sort(), Object.keys(expected).sort(),
          `the same things show at ${screen.what} as at ${reference.what}`);
        for (const [what, share] of Object.entries(expected))
          assert.ok(Math.abs(shares[what] / share - 1) <= allowed, `${what}: ${shares[what].toFixed(4)} of the ` +
            `width at ${screen.what}, ${share.toFixed(4)} at ${reference.what}`);
        console.log(`${screen.what}: ${Object.keys(shares).length} widths within ${allowed * 100} % of ` +
          `${reference.what}`);
      }
    } finally {
      server.stop();
    }
  });

/// The server again on its old port (the page's origin, with its service worker), once the stopped one let it go.
async function backOn(port) {
  for (let attempt = 0; ; ++attempt) {
    try {
      return await startServer(siteDir, port);
    } catch (error) {
      if (attempt === 20) throw error;
      await sleep(250);
    }
  }
}

test("a screen grown denser since the visit plays offline with the plain pictures kept, and online takes its own",
  { timeout: 300000 }, async () => {
    let server = await startServer();
    const port = new URL(server.url).port;
    const browser = await launchBrowser();
    try {
      const page = await phonePage(browser);
      const fetched = [];
      page.on("request", (request) => fetched.push(request.url()));
      const titleAt = async (ratio, pictures, what) => {
        await page.setViewport({ ...phone, deviceScaleFactor: ratio });
        fetched.length = 0;
        await openGame(page, server.url);
        assert.equal(await page.evaluate(() => window.pondlight.error), null, `no message ${what}`);
        const s = await waitForState(page, (s) => s.screen === "title" && button(s, "UI_PlayBtn", 0.7),
          `the title ${what}`);
        assert.equal(s.pictures, pictures, `the picture set the game draws with ${what}`);
        return s;
      };
      const plainSet = resourcesFor("");
      const denseSet = resourcesFor("1.5x");
      const first = await titleAt(1, "", "at the first visit");
      assert.deepEqual(resourcePaths(await keptOffline(page, "")).sort(), [...plainSet.wanted].sort());

      // Offline at 3 pixels a CSS pixel, the game asks for 1.5x/ and the page finds only the plain pictures kept:
      // it takes each plain twin in place of its 1.5x/ file, and the engine draws it at its own scale.
      server.stop();
      await page.setOfflineMode(true);
      const offline = await titleAt(3, "1.5x", "offline on the denser screen");
      const downloaded = resourcePaths(fetched);
      assert.ok([...denseSet.twinned].every((p) => downloaded.includes(p)),
        "the plain twins stand in for the 1.5x/ files");
      const share = (s) => s.heroineWidth / s.visibleWidth;
      assert.ok(Math.abs(share(offline) / share(first) - 1) < 0.01, `the heroine takes the same share with the ` +
        `plain pictures: ${offline.heroineWidth} of ${offline.visibleWidth}`);

      // Online again, the page downloads its own set and the service worker adds it to the offline copy.
      await page.setOfflineMode(false);
      server = await backOn(port);
      await titleAt(3, "1.5x", "online on the denser screen");
      assert.ok(denseSet.dense.every((p) => resourcePaths(fetched).includes(p)), "the 1.5x/ files are downloaded");
      const kept = resourcePaths(await keptOffline(page, "1.5x"));
      assert.ok(denseSet.wanted.every((p) => kept.includes(p)) && plainSet.wanted.every((p) => kept.includes(p)),
        "the offline copy holds both sets");
    } finally {
      await browser.close();
      server.stop();
    }
  });

// Bad input in the browser: each fault shows one clear message (window.pondlight.error, also in #message), the
// game goes on (a bad URL parameter stops it before it starts), and the profile already stored is not lost.
// A file the site cannot serve at all (a missing resource of the title's, a broken pondlight.wasm) is no game
// that goes on: the page shows its one screen that says so, with a reload that plays once the site is whole again;
// one the page downloads once the game plays (a sound, what only later screens need) is one message. A sound that
// cannot be decoded is one console line, and the game plays on without it.
// Everything runs at one origin, so the profile stored in IndexedDB by the first run is the one checked after
// every fault: a missing, a truncated and an undecodable resource, a broken .wasm, a full and a refused
// IndexedDB, bad URL parameters.
import { test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { Fingers, button, firstScreenNames, launchBrowser, openGame, phonePage, playToEndPage, siteDir, sleep, startRun,
  startServer, state, tapButton, waitForState } from "./harness.mjs";

const startScreens = ["title", "wheel"];

async function message(page) {
  return page.evaluate(() => ({
    error: window.pondlight?.error ?? null,
    shown: document.querySelector("#message")?.textContent?.trim() ?? "",
    visible: (() => {
      const m = document.querySelector("#message");
      if (!m) return false;
      const style = getComputedStyle(m);
      return style.display !== "none" && style.visibility !== "hidden" && m.getBoundingClientRect().height > 0;
    })(),
  }));
}

async function expectOneMessage(page, mentions, what) {
  // The page lets a message go after a while: one shown before this call need not be up any more.
  const shownBefore = await page.evaluate(() => Boolean(window.pondlight?.error));
  await page.waitForFunction(() => window.pondlight?.error, { timeout: 30000, polling: 100 })
    .catch(() => assert.fail(`no message for ${what}\n${page.consoleLines.slice(-15).join("\n")}`));
  const m = await message(page);
  assert.ok(m.visible || shownBefore, `the message for ${what} is visible`);
  assert.ok(m.shown.includes(m.error), `#message shows the message for ${what}: "${m.shown}" vs "${m.error}"`);
  for (const word of mentions)
    assert.ok(m.error.includes(word), `the message for ${what} names ${word}: "${m.error}"`);
  console.log(`${what}: "${m.error}"`);
  return m.error;
}

/// A page that ignores the service worker, so that what the server has now is what the page gets.
async function freshPage(browser) {
  const page = await phonePage(browser);
  await page.setBypassServiceWorker(true);
  return page;
}

test("bad input gives one clear message and loses nothing stored", { timeout: 900000 }, async (t) => {
  // A copy of the site that the faults may change.
  const copy = mkdtempSync(path.join(tmpdir(), "pondlight-site-"));
  cpSync(siteDir, copy, { recursive: true });
  const server = await startServer(copy);
  const browser = await launchBrowser();
  const listed = JSON.parse(readFileSync(path.join(copy, "res", "files.json"), "utf8")).files;
  const resources = listed.map((f) => f.path);
  // The file the page fetches for a resource: its WebP copy where it has one, stored under the resource's name.
  const served = (resource) => listed.find((f) => f.path === resource)?.webp?.path ?? resource;
  const firstScreen = new Set(firstScreenNames());
  let best = 0;
  let flowers = 0;

  // The game has started when it shows its title, or the daily luck wheel that may come before it.
  const titleKeepsProfile = async (page, what) => {
    const s = await waitForState(page, (s) => startScreens.includes(s.screen), `the title despite ${what}`, 60000);
    assert.equal(s.bestScore, best, `the stored best score is kept after ${what}`);
    assert.equal(s.flowers, flowers, `the stored flowers are kept after ${what}`);
    return s;
  };

  try {
    await t.test("a profile is stored first", async () => {
      const page = await freshPage(browser);
      const fingers = new Fingers(page);
      await openGame(page, server.url);
      let s = await waitForState(page, (s) => startScreens.includes(s.screen), "the title");
      for (let run = 0; run < 4 && s.bestScore === 0; ++run) {
        s = await startRun(page, fingers);
        s = await playToEndPage(page, fingers, s.runsEnded);
      }
      assert.ok(s.bestScore > 0, "a run scored");
      best = s.bestScore;
      flowers = s.flowers;
      await page.reload({ waitUntil: "load" }); // hiding the page saves the profile
      await titleKeepsProfile(page, "a reload");
      assert.equal((await message(page)).error, null);
      await page.close();
    });

    // Missing files: the page fetches each twice, then stops with the screen that offers a reload, which plays
    // once the file is back. Never a title whose play button does nothing, never the toolchain's words.
    const away = (file) => renameSync(file, file + ".away");
    const back = (file) => renameSync(file + ".away", file);
    const unservable = [
      { what: "a missing animation", file: path.join("res", resources.find((p) => p.endsWith(".ExportJson") && firstScreen.has(p))),
        harm: away, heal: back },
      { what: "a missing sheet picture", resource: resources.find((p) => /^Image\/sk_res\d\.png$/.test(p)), harm: away, heal: back },
      { what: "a broken pondlight.wasm", file: "pondlight.wasm",
        harm: (file) => { const bytes = readFileSync(file); writeFileSync(file + ".whole", bytes);
          writeFileSync(file, bytes.subarray(0, bytes.length >> 1)); },
        heal: (file) => renameSync(file + ".whole", file) },
    ];
    for (const fault of unservable) {
      await t.test(fault.what, async () => {
        const file = path.join(copy, fault.file || path.join("res", served(fault.resource)));
        const name = path.basename(fault.file || fault.resource);
        const fetched = [];
        const page = await freshPage(browser);
        page.on("request", (request) => { if (request.url().endsWith("/" + path.basename(file))) fetched.push(request.url()); });
        fault.harm(file);
        try {
          await openGame(page, server.url, { waitReady: false });
          await page.waitForFunction(() => window.pondlight?.halted === "failed", { timeout: 60000, polling: 100 })
            .catch(() => assert.fail(`no failure screen for ${fault.what}\n${page.consoleLines.slice(-15).join("\n")}`));
          const shown = await page.evaluate(() => ({
            text: document.querySelector("#halt-text").textContent,
            button: document.querySelector("#halt-button").textContent,
            visible: document.querySelector("#halt").getBoundingClientRect().height > 0,
            error: window.pondlight.error,
            started: window.pondlight.firstFrameMs !== null,
          }));
          console.log(`${fault.what}: "${shown.text}"`);
          assert.ok(shown.visible, "the failure screen shows");
          assert.match(shown.text, /could not be loaded/);
          assert.ok(shown.text.includes(name), `the screen names ${name}: "${shown.text}"`);
          assert.doesNotMatch(shown.text, /Aborted|RuntimeError|CompileError|wasm streaming|expected magic/i,
            "none of the toolchain's words");
          assert.equal(shown.error, shown.text);
          assert.equal(shown.button, "Reload");
          assert.equal(shown.started, false, "no game starts without its files");
          assert.ok(fetched.length >= 2, `${name} was fetched twice: ${fetched.length}`);
        } finally {
          fault.heal(file);
        }
        // The reload, with the site whole again, plays with the stored profile.
        await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#halt-button")]);
        await page.waitForFunction(() => window.pondlight?.firstFrameMs != null, { timeout: 60000, polling: 100 });
        await titleKeepsProfile(page, `the reload after ${fault.what}`);
        assert.equal(await page.evaluate(() => window.pondlight.halted), null);
        await page.close();
      });
    }

    await t.test("a missing sound, downloaded once the game plays", async () => {
      const later = resources.find((p) => p.endsWith(".mp3") && !firstScreen.has(p));
      const file = path.join(copy, "res", later);
      const name = path.basename(later);
      const fetched = [];
      const page = await freshPage(browser);
      page.on("request", (request) => { if (request.url().endsWith("/" + name)) fetched.push(request.url()); });
      away(file);
      try {
        await openGame(page, server.url);
        await titleKeepsProfile(page, `a missing ${later}`);
        await page.waitForFunction(() => window.pondlight.laterFiles === "done", { timeout: 60000, polling: 100 });
        const shown = await message(page);
        assert.ok(shown.error && shown.error.includes(later) && /could not be loaded/.test(shown.error),
          `one message names ${later}: ${shown.error}`);
        assert.equal(await page.evaluate(() => window.pondlight.halted), null, "the game goes on");
        assert.ok(fetched.length >= 2, `${name} was fetched twice: ${fetched.length}`);
      } finally {
        back(file);
      }
      await page.close();
    });

    await t.test("an undecodable sound", async () => {
      const sound = resources.find((p) => p === "Audio/Eat.mp3"); // preloaded at launch, played in every run
      assert.ok(sound, "the site has Audio/Eat.mp3");
      const file = path.join(copy, "res", sound);
      writeFileSync(file + ".whole", readFileSync(file));
      writeFileSync(file, Buffer.from("this is no sound at all\n".repeat(400)));
      try {
        const page = await freshPage(browser);
        const fingers = new Fingers(page);
        await openGame(page, server.url);
        await titleKeepsProfile(page, "an undecodable sound");
        let s = await startRun(page, fingers);
        s = await playToEndPage(page, fingers, s.runsEnded);
        assert.ok(s.runsEnded >= 1, "the game played a run without the sound");
        const lines = page.consoleLines.filter((line) => line.includes("Eat.mp3"));
        assert.equal(lines.length, 1, `one line about the sound: ${lines.join(" | ")}`);
        assert.match(lines[0], /cannot decode sound/);
        assert.equal(await page.evaluate(() => window.pondlight.halted), null);
        best = Math.max(best, s.bestScore);
        flowers = s.flowers;
        await page.close();
      } finally {
        renameSync(file + ".whole", file);
      }
    });

    const faults = [
      { what: "a truncated picture", file: resources.find((p) => /^Image\/sk_res\d\.png$/.test(p)) || resources.find((p) => p.endsWith(".png")),
        harm: (file) => { const bytes = readFileSync(file); writeFileSync(file + ".whole", bytes); writeFileSync(file, bytes.subarray(0, bytes.length >> 1)); },
        heal: (file) => renameSync(file + ".whole", file) },
      { what: "a corrupt sheet", file: resources.find((p) => /^Image\/sk_res\d\.plist$/.test(p)) || resources.find((p) => p.endsWith(".plist")),
        harm: (file) => { writeFileSync(file + ".whole", readFileSync(file)); writeFileSync(file, "<?xml version=\"1.0\"?><plist><dict><key>frames"); },
        heal: (file) => renameSync(file + ".whole", file) },
    ];
    for (const fault of faults) {
      await t.test(fault.what, async () => {
        assert.ok(fault.file, `the site has a file for ${fault.what}`);
        const file = path.join(copy, "res", served(fault.file));
        fault.harm(file);
        try {
          const page = await freshPage(browser);
          await openGame(page, server.url, { waitReady: false });
          await expectOneMessage(page, [path.basename(fault.file)], fault.what);
          await titleKeepsProfile(page, fault.what);
          await page.close();
        } finally {
          fault.heal(file);
        }
      });
    }

    await t.test("a full IndexedDB", async () => {
      const page = await freshPage(browser);
      // Chromium has no switch that fills an origin's storage (the protocol's quota override does not reach
      // IndexedDB here), so the page's IndexedDB answers as a full one does once the test says so: the write
      // fails with a QuotaExceededError and its transaction is rolled back.
      await page.evaluateOnNewDocument(() => {
        for (const name of ["put", "add"]) {
          const original = IDBObjectStore.prototype[name];
          IDBObjectStore.prototype[name] = function (...args) {
            if (!window.storageIsFull) return original.apply(this, args);
            try { this.transaction.abort(); } catch { /* already finished */ }
            throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
          };
        }
      });
      const fingers = new Fingers(page);
      await openGame(page, server.url);
      await titleKeepsProfile(page, "nothing");
      await page.evaluate(() => { window.storageIsFull = true; });
      // The first save fails: leaving the daily wheel if it comes up, else leaving the costume shop.
      let s = await startRun(page, fingers);
      s = await playToEndPage(page, fingers, s.runsEnded);
      await tapButton(page, fingers, "BtnClothes");
      await sleep(1500);
      await tapButton(page, fingers, "BtnReturn");
      await expectOneMessage(page, [], "a full IndexedDB");
      s = await waitForState(page, (s) => s.screen === "end", "the end page again after the failed save", 20000);
      assert.ok(s.bestScore >= best);
      await page.close();
      // What was stored before is still there.
      const check = await freshPage(browser);
      await openGame(check, server.url);
      await titleKeepsProfile(check, "a full IndexedDB");
      await check.close();
    });

    await t.test("a refused IndexedDB", async () => {
      const page = await freshPage(browser);
      // As a browser that keeps no site data answers: opening a database fails.
      await page.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = function () {
          const request = { error: new DOMException("The user denied permission to access the database.", "SecurityError") };
          setTimeout(() => {
            const event = { target: request, preventDefault() {}, stopPropagation() {} };
            if (request.onerror) request.onerror.call(request, event);
          }, 0);
          return request;
        };
      });
      const fingers = new Fingers(page);
      await openGame(page, server.url);
      await expectOneMessage(page, [], "a refused IndexedDB");
      await waitForState(page, (s) => startScreens.includes(s.screen), "the title without IndexedDB");
      const s = await startRun(page, fingers);
      assert.equal(s.screen, "play", "the game goes on without a place to store its profile");
      await page.close();
      const check = await freshPage(browser);
      await openGame(check, server.url);
      await titleKeepsProfile(check, "a refused IndexedDB");
      await check.close();
    });

    const badParameters = [
      { query: "size=huge", mentions: ["size"] },
      { query: "size=0x0", mentions: ["size"] },
      { query: "seed=-4", mentions: ["seed"] },
      { query: "seed=12abc", mentions: ["seed"] },
      { query: "bot=1&skill=3", mentions: ["skill"] },
      { query: "bot=1&runs=0", mentions: ["runs"] },
    ];
    for (const bad of badParameters) {
      await t.test(`the URL parameter ?${bad.query}`, async () => {
        const page = await freshPage(browser);
        await openGame(page, `${server.url}?${bad.query}`, { waitReady: false });
        await expectOneMessage(page, bad.mentions, `?${bad.query}`);
        await sleep(2000);
        const s = await page.evaluate(() => { try { return window.pondlight.state(); } catch { return null; } });
        assert.ok(!s || ["loading", undefined].includes(s.screen), `the game did not start: ${JSON.stringify(s)}`);
        await page.close();
      });
    }

    await t.test("the profile is still there at the end", async () => {
      const page = await freshPage(browser);
      await openGame(page, server.url);
      await titleKeepsProfile(page, "all the faults");
      assert.equal((await message(page)).error, null);
      await page.close();
    });
  } finally {
    await browser.close();
    server.stop();
    rmSync(copy, { recursive: true, force: true });
  }
});

// Quitting in the browser never traps the player: "Yes" on the exit prompt saves (the IndexedDB write ends
// first), then goes back to the page the player came from; with no such page it shows the play-again screen,
// which stays on the page's own first entry (a back leaves) and whose button starts the game afresh with the
// stored profile. An installed app closes its window where the browser lets it, else shows the same screen.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { Fingers, button, launchBrowser, openGame, phone, phonePage, playToEndPage, root, screenshot, sleep,
  startRun, startServer, tapButton, waitForState } from "./harness.mjs";

const shots = process.env.PONDLIGHT_SCREENSHOTS || path.join(root, "docs", "screenshots");
const startScreens = ["title", "wheel"];

/// The profile as IndexedDB holds it (the store's own record of /save/mainCharacter.xml), or null.
function storedProfile(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const opening = indexedDB.open("/save");
    opening.onerror = () => resolve(null);
    opening.onupgradeneeded = () => opening.transaction.abort(); // none yet: do not make one
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) { db.close(); resolve(null); return; }
      const reading = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/save/mainCharacter.xml");
      reading.onsuccess = () => {
        const record = reading.result;
        db.close();
        resolve(record ? { time: new Date(record.timestamp).getTime(), text: new TextDecoder().decode(record.contents) }
          : null);
      };
      reading.onerror = () => { db.close(); resolve(null); };
    };
  }));
}

/// A page of another site that the player comes from.
async function startOtherSite() {
  const dir = mkdtempSync(path.join(tmpdir(), "pondlight-before-"));
  writeFileSync(path.join(dir, "index.html"),
    "<!doctype html><html><head><title>Before the game</title></head><body><p>A link to the game.</p></body></html>");
  const server = await startServer(dir);
  return { url: server.url, stop: () => { server.stop(); rmSync(dir, { recursive: true, force: true }); } };
}

/// The game in a tab or window the browser opened (not through phonePage), on the phone's screen, once it shows.
async function adoptGame(browser, url) {
  const target = await browser.waitForTarget((t) => t.type() === "page" && t.url() === url);
  const page = await target.page();
  await page.setViewport(phone);
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(`${message.type()}: ${message.text()}`));
  page.on("pageerror", (error) => page.consoleLines.push(`pageerror: ${error.message}`));
  page.cdp = await page.createCDPSession();
  await page.waitForFunction(() => window.pondlight?.firstFrameMs != null || window.pondlight?.error != null,
    { timeout: 60000, polling: 100 });
  return page;
}

/// A tab whose only history entry is the game, as when it is typed into a new tab or opened from a bookmark.
async function tabOpenedOnGame(browser, url) {
  const session = await browser.target().createCDPSession();
  await session.send("Target.createTarget", { url });
  return adoptGame(browser, url);
}

/// The back key (the browser's back or Esc) opens the exit prompt; "Yes" quits.
async function quit(page, fingers, { browserBack = false } = {}) {
  if (browserBack) await page.goBack();
  else await page.keyboard.press("Escape");
  await waitForState(page, (s) => s.screen === "prompt" && button(s, "Btn_yes", 0.7), "the exit prompt");
  await tapButton(page, fingers, "Btn_yes");
}

async function waitForUrl(page, url, what) {
  const end = Date.now() + 30000;
  while (page.url() !== url) {
    assert.ok(Date.now() < end, `${what}: the page is still at ${page.url()}\n${(page.consoleLines || []).slice(-10).join("\n")}`);
    await sleep(100);
  }
}

const thanksShown = (page) => page.evaluate(() => {
  const thanks = document.getElementById("thanks");
  const box = thanks.getBoundingClientRect();
  return { shown: !thanks.hidden && box.width > 0 && box.height > 0, text: thanks.textContent.replace(/\s+/g, " ").trim(),
    left: window.pondlight.left, state: history.state };
});

const waitForLeft = (page) => page.waitForFunction(() => window.pondlight.left !== null, { timeout: 30000, polling: 100 })
  .then(() => page.evaluate(() => window.pondlight.left));

async function historyOf(page) {
  const { currentIndex, entries } = await page.cdp.send("Page.getNavigationHistory");
  return { currentIndex, urls: entries.map((entry) => entry.url) };
}

/// Stands in for an installed app's window (headless Chromium cannot install one): the page's question whether it
/// runs in its own app window is answered yes.
const actAsInstalledApp = (page) => page.evaluate(() => {
  const ask = window.matchMedia.bind(window);
  window.matchMedia = (query) => (/display-mode:\s*fullscreen/.test(query) ? { matches: true, media: query } : ask(query));
});

test("quitting leaves the page or offers to play again", { timeout: 900000 }, async (t) => {
  mkdirSync(shots, { recursive: true });
  const server = await startServer();
  const before = await startOtherSite();
  const browser = await launchBrowser();
  try {
    await t.test("from another page, Yes goes back to it once the profile is stored", async () => {
      const page = await phonePage(browser);
      const fingers = new Fingers(page);
      await page.goto(before.url, { waitUntil: "load" });
      await openGame(page, `${server.url}?seed=7`);
      await waitForState(page, (s) => startScreens.includes(s.screen), "the title");
      const stored = await storedProfile(page);
      assert.ok(stored, "the launch stored a profile");
      await sleep(1100); // the quit's save is a later write than any before it
      await quit(page, fingers, { browserBack: true }); // the browser's back is still the game's back key
      await waitForUrl(page, before.url, "Yes goes back to the page the player came from");
      assert.equal(await page.title(), "Before the game");

      // The write the quit began had ended before the page went: IndexedDB holds the quit's save.
      const look = await browser.newPage();
      await look.goto(`${server.url}files.json`, { waitUntil: "load" });
      const after = await storedProfile(look);
      assert.ok(after, "a profile is stored");
      assert.ok(after.time > stored.time, `the quit's save is stored: written at ${stored.time}, then at ${after.time}`);
      assert.match(after.text, /<MainCharacter /);
      await look.close();
      await page.close();
    });

    await t.test("with no page before, the play-again screen starts the game again with the stored profile", async () => {
      const page = await tabOpenedOnGame(browser, `${server.url}?seed=11`);
      const fingers = new Fingers(page);
      assert.deepEqual((await historyOf(page)).urls.length, 2, "the game's own entry on the one it was opened on");
      let s = await waitForState(page, (s) => startScreens.includes(s.screen), "the title");
      for (let run = 0; run < 4 && s.bestScore === 0; ++run) {
        s = await startRun(page, fingers);
        s = await playToEndPage(page, fingers, s.runsEnded);
      }
      assert.ok(s.bestScore > 0, "a run scored");
      const { bestScore, flowers } = s;
      const stored = await storedProfile(page);
      await sleep(1100);
      await quit(page, fingers);

      assert.equal(await waitForLeft(page), "stay");
      const thanks = await thanksShown(page);
      assert.ok(thanks.shown, "the play-again screen is up");
      assert.match(thanks.text, /Thanks for playing/);
      assert.match(thanks.text, /Play again/);
      await sleep(300);
      await screenshot(page, path.join(shots, "web-thanks.png"));
      // It stays on the page's first entry (the one the tab opened on): the browser's back leaves the page.
      const entries = await historyOf(page);
      assert.equal(entries.currentIndex, 0, `on the tab's first entry: ${JSON.stringify(entries)}`);
      assert.equal(thanks.state.top, false);
      const after = await storedProfile(page);
      assert.ok(after && (!stored || after.time > stored.time), "the quit's save is stored");
      // Keys are the browser's again: the back keys no longer reach the ended game.
      await page.keyboard.press("Escape");
      assert.equal((await historyOf(page)).currentIndex, 0);

      const again = await page.evaluate(() => {
        const box = document.getElementById("play-again").getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      });
      await fingers.tap(again.x, again.y);
      await page.waitForFunction(() => window.pondlight?.firstFrameMs != null && window.pondlight.left === null,
        { timeout: 60000, polling: 100 });
      s = await waitForState(page, (s) => startScreens.includes(s.screen), "the title after playing again");
      assert.equal(s.bestScore, bestScore, "the stored best score is read again");
      assert.equal(s.flowers, flowers, "the stored flowers are read again");
      assert.equal((await thanksShown(page)).shown, false);
      const restarted = await historyOf(page);
      assert.deepEqual([restarted.currentIndex, restarted.urls.length], [1, 2], "no entry more than at the first start");
      await page.close();
    });

    await t.test("an installed app's window closes where the browser lets it", async () => {
      const opener = await phonePage(browser);
      await opener.goto(before.url, { waitUntil: "load" });
      // A window a script opened is one the browser lets a script close, as an app's own window.
      const url = `${server.url}?seed=13`;
      await opener.evaluate((url) => { window.open(url, "_blank", "width=390,height=844"); }, url);
      const page = await adoptGame(browser, url);
      await waitForState(page, (s) => startScreens.includes(s.screen), "the title in the app's window");
      await actAsInstalledApp(page);
      const closed = new Promise((resolve) => page.once("close", resolve));
      await quit(page, new Fingers(page));
      await closed;
      assert.equal(page.isClosed(), true);
      await opener.close();
    });

    await t.test("an installed app's window the browser keeps shows the play-again screen, and a back leaves", async () => {
      const page = await phonePage(browser);
      await page.goto(before.url, { waitUntil: "load" });
      await openGame(page, `${server.url}?seed=7`);
      await waitForState(page, (s) => startScreens.includes(s.screen), "the title");
      await actAsInstalledApp(page);
      await quit(page, new Fingers(page));
      assert.equal(await waitForLeft(page), "stay", "a window the player opened is not the page's to close");
      assert.ok((await thanksShown(page)).shown, "the play-again screen is up");
      await page.goBack();
      await waitForUrl(page, before.url, "a back from the play-again screen leaves the page");
      await page.close();
    });
  } finally {
    await browser.close();
    before.stop();
    server.stop();
  }
});

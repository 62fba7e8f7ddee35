// A phone's first visit, counted on the wire at 390x844 CSS pixels and pixel ratios of 1, 2 and 3 (the last
// takes the 1.5x picture set): at most 1.5 MB until the title shows its play button, at most 2.5 MB with the
// offline copy made in the background,
// after which the game plays without a network. And a screen opened before
// the background brought its files (the costume shop right after a first run, with the background held back)
// still has them all.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Fingers, button, countingRelay, launchBrowser, openGame, phone, phonePage, playToEndPage, sleep, startRun,
  startServer, state, tapButton, waitForState } from "./harness.mjs";

const denseScreen = { ...phone, deviceScaleFactor: 3 };
const MB = 1e6;
const playButtonBudget = 1.5 * MB;
const visitBudget = 2.5 * MB;
const mb = (bytes) => (bytes / MB).toFixed(2) + " MB";

/// A fresh browser's first visit at 390x844 and `ratio` through a relay that counts the bytes: { atPlay, visit },
/// with the page left open (offline afterwards) when `then` is given.
async function firstVisit(server, ratio, then = null) {
  const relay = await countingRelay(server.url);
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await page.setViewport({ ...phone, deviceScaleFactor: ratio });
    // The background's downloads begin as the play button shows: held back from the moment the game runs
    // until the bytes at the play button are counted, so that this count is exact, then let go.
    let holding = false;
    const held = [];
    await page.setRequestInterception(true);
    await page.setCacheEnabled(true);
    page.on("request", (request) => {
      if (holding && request.resourceType() === "fetch" && new URL(request.url()).pathname.startsWith("/res/")) held.push(request);
      else request.continue();
    });
    await openGame(page, relay.url);
    holding = true;
    assert.equal(await page.evaluate(() => window.pondlight.error), null);
    await waitForState(page, (s) => button(s, "UI_PlayBtn"), "the title's play button");
    const atPlay = relay.bytes();
    const pictures = (await state(page)).pictures;
    holding = false;
    for (const request of held.splice(0)) request.continue();
    await page.waitForFunction(() => window.pondlight.laterFiles === "done", { timeout: 120000, polling: 100 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The offline copy is whole: every file of the set.
    await page.waitForFunction(async (folder) => {
      const list = await (await fetch("res/files.json")).json();
      const sets = window.PondlightPictureSets;
      const wanted = sets.shared(list).length + sets.pictures(list, folder).length;
      const names = await caches.keys();
      if (names.length !== 1) return false;
      const kept = await (await caches.open(names[0])).keys();
      return kept.filter((r) => new URL(r.url).pathname.startsWith("/res/") && !r.url.endsWith("files.json")).length >= wanted;
    }, { timeout: 60000, polling: 250 }, pictures);
    await sleep(1000); // what the worker's install revalidated last
    const visit = relay.bytes();
    console.log(`first visit at 390x844, pixel ratio ${ratio} (${pictures || "plain"} set): ${mb(atPlay)} until the ` +
      `play button, ${mb(visit)} with the offline copy`);
    if (then) {
      relay.stop();
      await then(page);
    }
    return { atPlay, visit, pictures };
  } finally {
    await browser.close();
    relay.stop();
  }
}

test("a first visit on a phone's network", { timeout: 600000 }, async (t) => {
  const server = await startServer();
  try {
    for (const ratio of [1, 2]) {
      await t.test(`at a pixel ratio of ${ratio}, within the budgets`, async () => {
        const { atPlay, visit } = await firstVisit(server, ratio);
        assert.ok(atPlay <= playButtonBudget, `${mb(atPlay)} on the wire until the play button (budget ${mb(playButtonBudget)})`);
        assert.ok(visit <= visitBudget, `${mb(visit)} on the wire for the visit (budget ${mb(visitBudget)})`);
      });
    }
    await t.test("at a pixel ratio of 3 (the 1.5x set), within the budgets, and then offline", async () => {
      let offline = null;
      const { atPlay, visit, pictures } = await firstVisit(server, 3, async (page) => {
        server.stop();
        await page.setOfflineMode(true);
        await page.reload({ waitUntil: "load" });
        await page.waitForFunction(() => window.pondlight?.firstFrameMs != null || window.pondlight?.error, { timeout: 60000 });
        offline = { error: await page.evaluate(() => window.pondlight.error), run: (await startRun(page, new Fingers(page))).screen };
      });
      assert.equal(pictures, "1.5x", "the 1.5x set at a pixel ratio of 3");
      assert.deepEqual(offline, { error: null, run: "play" }, "it plays without a network afterwards");
      assert.ok(atPlay <= playButtonBudget, `${mb(atPlay)} on the wire until the play button (budget ${mb(playButtonBudget)})`);
      assert.ok(visit <= visitBudget, `${mb(visit)} on the wire for the visit (budget ${mb(visitBudget)})`);
    });
  } finally {
    server.stop();
  }
});

test("a screen opened before its files came in the background", { timeout: 600000 }, async () => {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await page.setViewport(denseScreen);
    // The background's downloads (fetches of resources once the game runs) never come: a network that slow.
    // The game's own requests for a file it needs now (synchronous ones) go through.
    let holding = false;
    const held = [];
    await page.setRequestInterception(true);
    page.on("request", (request) => {
      const resource = new URL(request.url()).pathname.startsWith("/res/") && !request.url().endsWith("files.json");
      if (holding && resource && request.resourceType() === "fetch") held.push(request);
      else request.continue();
    });
    await openGame(page, server.url);
    holding = true;
    const fingers = new Fingers(page);
    let s = await startRun(page, fingers);
    s = await playToEndPage(page, fingers, s.runsEnded);
    assert.equal(await page.evaluate(() => window.pondlight.laterFiles), "downloading", "the background is held back");
    assert.ok(held.length > 0, "the background asked for its files");
    const beforeShop = await page.evaluate(() => window.pondlight.onDemand.length);
    await tapButton(page, fingers, "BtnClothes");
    s = await waitForState(page, (s) => s.screen === "shop" && button(s, "BtnReturn"), "the costume shop");
    await sleep(1000);
    const fetchedNow = await page.evaluate(() => window.pondlight.onDemand.slice());
    assert.ok(fetchedNow.length > beforeShop, "the shop's files were fetched when the game asked for them");
    assert.equal(await page.evaluate(() => window.pondlight.error), null, `no file missing: ${page.consoleLines.slice(-5).join("\n")}`);
    await tapButton(page, fingers, "BtnReturn");
    await waitForState(page, (s) => s.screen === "end", "the end page again");
    // Let the background go: it ends, and what the game fetched meanwhile is not written twice.
    holding = false;
    for (const request of held.splice(0)) request.continue();
    await page.waitForFunction(() => window.pondlight.laterFiles === "done", { timeout: 120000, polling: 100 });
    assert.equal(await page.evaluate(() => window.pondlight.error), null);
  } finally {
    await browser.close();
    server.stop();
  }
});

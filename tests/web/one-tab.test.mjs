// One game per profile: a second tab of the page finds the game playing in the first and offers to play there
// instead. Its button makes the first tab save and stop (the game moved, it says, with a button to take it
// back), and only then does the second tab start, with the profile the first one saved; from then on only the
// second tab writes to the store. Taking it back works the same way round. A browser without Web Locks plays
// in every tab.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Fingers, launchBrowser, openGame, phonePage, playToEndPage, startRun, startServer, waitForState }
  from "./harness.mjs";

const startScreens = ["title", "wheel"];

/// A tab of the game whose writes to the profile's store are counted (window.storeWrites).
async function countedTab(browser) {
  const page = await phonePage(browser);
  await page.evaluateOnNewDocument(() => {
    window.storeWrites = 0;
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (String(args[1]).startsWith("/save/")) window.storeWrites += 1;
      return put.apply(this, args);
    };
  });
  return page;
}

const look = (page) => page.evaluate(() => ({
  halted: window.pondlight.halted,
  started: window.pondlight.firstFrameMs !== null,
  writes: window.storeWrites,
  text: document.querySelector("#halt").hidden ? "" : document.querySelector("#halt-text").textContent,
  button: document.querySelector("#halt").hidden ? "" : document.querySelector("#halt-button").textContent,
}));

async function waitHalted(page, kind, what) {
  await page.waitForFunction((kind) => window.pondlight?.halted === kind, { timeout: 60000, polling: 100 }, kind)
    .catch(() => assert.fail(`${what}: no "${kind}" screen\n${page.consoleLines.slice(-15).join("\n")}`));
  return look(page);
}

test("a second tab plays only once the first has saved and stopped", { timeout: 900000 }, async (t) => {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const first = await countedTab(browser);
    const fingers = new Fingers(first);
    await openGame(first, server.url);
    let s = await waitForState(first, (s) => startScreens.includes(s.screen), "the title in the first tab");
    for (let run = 0; run < 4 && s.bestScore === 0; ++run) {
      s = await startRun(first, fingers);
      s = await playToEndPage(first, fingers, s.runsEnded);
    }
    const best = s.bestScore;
    assert.ok(best > 0, "the first tab scored");

    const second = await countedTab(browser);
    await second.bringToFront();
    await t.test("the second tab says the game is open in another tab", async () => {
      await openGame(second, server.url, { waitReady: false });
      const seen = await waitHalted(second, "another-tab", "the second tab");
      assert.equal(seen.text, "Pondlight is open in another tab.");
      assert.equal(seen.button, "Play here");
      assert.equal(seen.started, false, "the second tab has not started the game");
      assert.equal(seen.writes, 0, "the second tab has not written");
      assert.equal((await look(first)).halted, null, "the first tab plays on");
    });

    let firstWrites;
    await t.test("play here: the first tab saves and stops, then the second starts with its profile", async () => {
      await second.bringToFront(); // the player goes to the second tab
      await second.click("#halt-button");
      const moved = await waitHalted(first, "moved", "the first tab");
      assert.equal(moved.text, "The game moved to another tab.");
      assert.equal(moved.button, "Play here");
      firstWrites = moved.writes;
      await second.waitForFunction(() => window.pondlight.firstFrameMs !== null, { timeout: 60000, polling: 100 });
      const title = await waitForState(second, (s) => startScreens.includes(s.screen), "the title in the second tab");
      assert.equal(title.bestScore, best, "the second tab plays the profile the first one saved");
    });

    await t.test("only the second tab writes from then on", async () => {
      const secondFingers = new Fingers(second);
      let run = await startRun(second, secondFingers);
      run = await playToEndPage(second, secondFingers, run.runsEnded);
      // The first tab's page going away would save, were it still the game's.
      await first.evaluate(() => window.dispatchEvent(new PageTransitionEvent("pagehide", { persisted: false })));
      await first.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
      assert.ok((await look(second)).writes > 0, "the second tab stored its run");
      assert.equal((await look(first)).writes, firstWrites, "the first tab wrote nothing after it stopped");
    });

    await t.test("the first tab takes the game back the same way", async () => {
      const secondBest = (await waitForState(second, () => true, "a state")).bestScore;
      const secondWrites = (await look(second)).writes;
      await first.bringToFront();
      await Promise.all([first.waitForNavigation({ waitUntil: "load" }), first.click("#halt-button")]);
      const moved = await waitHalted(second, "moved", "the second tab");
      assert.equal(moved.text, "The game moved to another tab.");
      await first.waitForFunction(() => window.pondlight?.firstFrameMs != null, { timeout: 60000, polling: 100 });
      const title = await waitForState(first, (s) => startScreens.includes(s.screen), "the title in the first tab");
      assert.equal(title.bestScore, secondBest, "the first tab plays what the second one saved");
      assert.equal((await look(second)).writes, moved.writes, "the second tab wrote nothing after it stopped");
      assert.ok(moved.writes >= secondWrites);
    });
    await first.close();
    await second.close();

    await t.test("without Web Locks every tab plays, as before", async () => {
      const tabs = [];
      for (let i = 0; i < 2; ++i) {
        const tab = await phonePage(browser);
        await tab.evaluateOnNewDocument(() => {
          Object.defineProperty(Navigator.prototype, "locks", { get: () => undefined, configurable: true });
        });
        await openGame(tab, server.url);
        tabs.push(tab);
      }
      for (const tab of tabs) {
        await waitForState(tab, (s) => startScreens.includes(s.screen), "the title in a tab without Web Locks");
        assert.equal((await look(tab)).halted, null);
        await tab.close();
      }
    });
  } finally {
    await browser.close();
    server.stop();
  }
});

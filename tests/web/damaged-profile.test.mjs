// A damaged profile in the page: a stored mainCharacter.xml the game would refuse (not XML, or no MainCharacter
// element) is kept aside byte for byte in the store, one notice says so on the title, and the game plays on a
// fresh profile that is saved from then on: a later run's best score survives a reload.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Fingers, launchBrowser, openGame, phonePage, playToEndPage, startRun, startServer, waitForState }
  from "./harness.mjs";

const startScreens = ["title", "wheel"];
const profileKey = "/save/mainCharacter.xml";

/// The profile folder's records in IndexedDB: key -> bytes (as an array of numbers).
function storedFiles(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const opening = indexedDB.open("/save");
    opening.onerror = () => resolve({});
    opening.onsuccess = () => {
      const db = opening.result;
      const files = {};
      const cursor = db.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) { db.close(); resolve(files); return; }
        if (at.value.contents) files[at.key] = Array.from(at.value.contents);
        at.continue();
      };
    };
  }));
}

/// Replaces the stored profile's bytes, as a damaged disk or a bad edit would.
function storeProfile(page, bytes) {
  return page.evaluate((key, bytes) => new Promise((resolve, reject) => {
    const opening = indexedDB.open("/save");
    opening.onsuccess = () => {
      const db = opening.result;
      const writing = db.transaction("FILE_DATA", "readwrite");
      const files = writing.objectStore("FILE_DATA");
      const reading = files.get(key);
      reading.onsuccess = () => {
        files.put({ ...reading.result, timestamp: new Date(), contents: new Uint8Array(bytes) }, key);
      };
      writing.oncomplete = () => { db.close(); resolve(); };
      writing.onerror = () => reject(new Error(String(writing.error)));
    };
    opening.onerror = () => reject(new Error("no store"));
  }), profileKey, Array.from(bytes));
}

const damagedKeys = (files) => Object.keys(files).filter((key) => key.startsWith(profileKey + ".damaged-")).sort();

test("a damaged profile is kept aside and the game plays on a fresh one", { timeout: 900000 }, async (t) => {
  const server = await startServer();
  const browser = await launchBrowser();
  // Past the page's own loading, on a page of the site that runs no game: the store as the last tab left it.
  const storePage = await phonePage(browser);
  try {
    const page = await phonePage(browser);
    await openGame(page, server.url);
    await waitForState(page, (s) => startScreens.includes(s.screen), "the first title");
    await page.close();
    await storePage.goto(`${server.url}files.json`, { waitUntil: "load" });
    assert.ok((await storedFiles(storePage))[profileKey], "the first launch stored a profile");

    const cases = [
      { what: "not XML", bytes: Buffer.concat([Buffer.from('<?xml version="1.0"?>\n<MainCharacter bestScore="41'),
        Buffer.from([0xff, 0x00, 0xfe, 0x0a])]) },
      { what: "no MainCharacter element", bytes: Buffer.from('<?xml version="1.0"?>\n<Profile bestScore="12"/>\n') },
    ];
    let keptBefore = [];
    for (const damaged of cases) {
      await t.test(`a profile with ${damaged.what}`, async () => {
        await storeProfile(storePage, damaged.bytes);
        const game = await phonePage(browser);
        const fingers = new Fingers(game);
        await openGame(game, server.url);
        let s = await waitForState(game, (s) => startScreens.includes(s.screen), "the title");
        assert.equal(s.bestScore, 0, "a fresh profile");
        const notice = await game.evaluate(() => window.pondlight.error);
        assert.match(notice || "", /could not be read/, `the notice: ${notice}`);
        assert.equal(game.consoleLines.filter((line) => line.includes("could not be read")).length, 1, "one notice");

        // The damaged bytes reach the store beside the fresh profile.
        let files;
        for (let tries = 0; tries < 100; ++tries) {
          files = await storedFiles(game);
          if (damagedKeys(files).length > keptBefore.length) break;
          await new Promise((resolve) => setTimeout(resolve, 100));
        }
        const kept = damagedKeys(files).filter((key) => !keptBefore.includes(key));
        assert.equal(kept.length, 1, `one damaged file kept: ${damagedKeys(files).join(", ")}`);
        assert.match(kept[0], /\.damaged-\d{8}-\d{6}(-\d+)?$/);
        assert.ok(notice.includes(kept[0].slice("/save/".length)), "the notice names the kept file");
        assert.deepEqual(Buffer.from(files[kept[0]]), damaged.bytes, "kept byte for byte");
        for (const key of keptBefore)
          assert.ok(files[key], `the file kept before, ${key}, is still there`);
        assert.match(Buffer.from(files[profileKey]).toString(), /<MainCharacter /, "a fresh profile is stored");
        keptBefore = damagedKeys(files);

        // The fresh profile is saved from then on.
        for (let run = 0; run < 4 && s.bestScore === 0; ++run) {
          s = await startRun(game, fingers);
          s = await playToEndPage(game, fingers, s.runsEnded);
        }
        assert.ok(s.bestScore > 0, "a run scored");
        // Once the run is saved the page asks the browser to keep its storage; the answer is the browser's.
        const persistent = await game.waitForFunction(() => window.pondlight.persistent !== null,
          { timeout: 20000, polling: 100 }).then(() => game.evaluate(() => window.pondlight.persistent));
        console.log(`navigator.storage.persist() answered ${persistent}`);
        assert.equal(typeof persistent, "boolean");
        await game.reload({ waitUntil: "load" });
        await game.waitForFunction(() => window.pondlight?.firstFrameMs != null, { timeout: 60000, polling: 100 });
        const again = await waitForState(game, (s) => startScreens.includes(s.screen), "the title after a reload");
        assert.equal(again.bestScore, s.bestScore, "the run's best score survives the reload");
        assert.equal(await game.evaluate(() => window.pondlight.error), null, "no notice once the profile is whole");
        await game.close();
      });
    }
  } finally {
    await browser.close();
    server.stop();
  }
});

// A phone's browser plays the game with real touches: the title, play, a held left half raises the left part,
// of two held halves the one let go comes down, a run to its end page, and a reload keeps the best score (the
// profile in IndexedDB).
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { Fingers, button, launchBrowser, leftHalf, openGame, phonePage, playToEndPage, rightHalf, root, screenshot,
  sleep, startRun, startServer, waitForState } from "./harness.mjs";

const shots = process.env.PONDLIGHT_SCREENSHOTS || path.join(root, "docs", "screenshots");

test("a phone plays a run by touch and a reload keeps the best score", { timeout: 600000 }, async () => {
  mkdirSync(shots, { recursive: true });
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    const fingers = new Fingers(page);
    await openGame(page, `${server.url}?seed=7`);
    assert.equal(await page.evaluate(() => window.pondlight.error), null, "no message at start-up");

    let s = await waitForState(page, (s) => s.screen === "title" && button(s, "UI_PlayBtn", 0.7), "the title's play button");
    assert.equal(s.leftRaised, false);
    await screenshot(page, path.join(shots, "web-title.png"));

    s = await startRun(page, fingers);
    await fingers.start(1, leftHalf.x, leftHalf.y);
    s = await waitForState(page, (s) => s.leftRaised, "the left part to rise while the left half is held", 10000);
    assert.equal(s.rightRaised, false, "holding the left half raises only the left part");
    await sleep(300);
    await screenshot(page, path.join(shots, "web-run.png"));
    await fingers.end(1);
    await waitForState(page, (s) => !s.leftRaised || s.screen !== "play", "the left part to come down when let go", 10000);

    // Of two held halves, the one let go comes down and the other stays up.
    await fingers.start(1, leftHalf.x, leftHalf.y);
    await fingers.start(2, rightHalf.x, rightHalf.y);
    await waitForState(page, (s) => (s.leftRaised && s.rightRaised) || s.screen !== "play",
      "both parts to rise while both halves are held", 10000);
    await fingers.end(1);
    s = await waitForState(page, (s) => !s.leftRaised || s.screen !== "play",
      "the left part to come down when its finger of two lifts", 10000);
    assert.ok(s.screen === "play" && !s.leftRaised,
      `the left part comes down while the run goes on (it is "${s.screen}", left raised: ${s.leftRaised})`);
    assert.equal(s.rightRaised, true, "the right part stays up while its finger is held");
    await fingers.end(2);
    s = await waitForState(page, (s) => !s.rightRaised || s.screen !== "play", "the right part to come down", 10000);

    // Holding both halves catches what falls until a fire ball ends the run; play again until something scored.
    for (let run = 0; ; ++run) {
      s = await playToEndPage(page, fingers, s.runsEnded);
      if (s.bestScore > 0 || run === 3) break;
      s = await startRun(page, fingers);
    }
    assert.ok(s.bestScore > 0, `a run by touch scored; end page ${JSON.stringify(s)}`);
    await sleep(1000);
    await screenshot(page, path.join(shots, "web-end.png"));
    const best = s.bestScore;
    const flowers = s.flowers;

    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.pondlight && window.pondlight.firstFrameMs != null, { timeout: 60000 });
    // The daily luck wheel may open over the title at a launch after a scored run.
    s = await waitForState(page, (s) => ["title", "wheel"].includes(s.screen), "the title after the reload");
    assert.equal(s.bestScore, best, "the best score survives a reload");
    assert.equal(s.flowers, flowers, "the flowers survive a reload");
    assert.equal(await page.evaluate(() => window.pondlight.error), null, "no message after the reload");
  } finally {
    await browser.close();
    server.stop();
  }
});

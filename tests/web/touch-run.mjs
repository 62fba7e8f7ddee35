// A phone's browser plays the game by touch: the title, play, pause and resume, a held half raises its part (of
// two held, the one let go comes down), runs to the end page, and a reload keeps the best score (the profile in
// IndexedDB). The same steps for each engine; `launch()` gives { phonePage(), fingers(page), close() }.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import path from "node:path";
import { button, leftHalf, openGame, playToEndPage, rightHalf, sleep, startRun, startServer, state, tapButton,
  waitForState } from "./harness.mjs";

// Screenshots (engine-title.png and so on) only where PONDLIGHT_SCREENSHOTS names a folder, as ctest does.
const shots = process.env.PONDLIGHT_SCREENSHOTS;

/// Holds both halves, catching what falls until a fire ball ends the run, and plays again until a run scored
/// (four at most); the end page's state.
export async function playUntilScored(page, fingers, s) {
  for (let run = 0; ; ++run) {
    s = await playToEndPage(page, fingers, s.runsEnded);
    if (s.bestScore > 0 || run === 3) break;
    s = await startRun(page, fingers);
  }
  assert.ok(s.bestScore > 0, `a run by touch scored; end page ${JSON.stringify(s)}`);
  return s;
}

/// Reloads the page: the profile kept in IndexedDB comes back (best score and flowers of `before`), no message.
export async function expectProfileAfterReload(page, before) {
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => window.pondlight && window.pondlight.firstFrameMs != null, { timeout: 60000 });
  // The daily luck wheel may open over the title at a launch after a scored run.
  const s = await waitForState(page, (s) => ["title", "wheel"].includes(s.screen), "the title after the reload");
  // The game saves as the page goes away (pagehide): this is where a store that drops that save shows.
  assert.equal(s.bestScore, before.bestScore, "the best score survives a reload");
  assert.equal(s.flowers, before.flowers, "the flowers survive a reload");
  assert.equal(await page.evaluate(() => window.pondlight.error), null, "no message after the reload");
}

export function testPlaysByTouch(engine, launch) {
  test(`${engine} on a phone plays by touch, pauses, resumes, and a reload keeps the best score`, { timeout: 600000 },
    async () => {
      if (shots) mkdirSync(shots, { recursive: true });
      const shot = async (page, name) => {
        if (shots) await page.screenshot({ path: path.join(shots, `${engine.toLowerCase()}-${name}.png`) });
      };
      const server = await startServer();
      const browser = await launch();
      try {
        const page = await browser.phonePage();
        const fingers = browser.fingers(page);
        await openGame(page, `${server.url}?seed=7`);
        assert.equal(await page.evaluate(() => window.pondlight.error), null, "no message at start-up");

        let s = await waitForState(page, (s) => s.screen === "title" && button(s, "UI_PlayBtn", 0.7), "the title's play button");
        assert.equal(s.leftRaised, false);
        await shot(page, "title");

        s = await startRun(page, fingers);
        // The pause button freezes the run under the pause screen; its play button counts down and goes on.
        await tapButton(page, fingers, "Btn_pause");
        s = await waitForState(page, (s) => s.screen === "pause", "the pause screen", 10000);
        const paused = s;
        await sleep(1000);
        s = await state(page);
        assert.equal(s.screen, "pause", "the pause screen stays until its play button");
        assert.equal(s.score, paused.score, "nothing is caught while paused");
        await shot(page, "pause");
        await tapButton(page, fingers, "UI_PlayBtn");
        s = await waitForState(page, (s) => s.screen === "play", "the run to go on after the pause's count-down", 20000);

        await fingers.start(1, leftHalf.x, leftHalf.y);
        s = await waitForState(page, (s) => s.leftRaised, "the left part to rise while the left half is held", 10000);
        assert.equal(s.rightRaised, false, "holding the left half raises only the left part");
        await fingers.start(2, rightHalf.x, rightHalf.y);
        await waitForState(page, (s) => s.rightRaised || s.screen !== "play", "the right part to rise with a second finger", 10000);
        await fingers.end(1);
        s = await waitForState(page, (s) => !s.leftRaised || s.screen !== "play", "the left part to come down when its finger lifts", 10000);
        assert.ok(s.screen === "play" && s.rightRaised,
          `the right part stays up while its finger is held (it is "${s.screen}", right raised: ${s.rightRaised})`);
        await shot(page, "run");
        await fingers.end(2);
        s = await waitForState(page, (s) => !s.rightRaised || s.screen !== "play", "the right part to come down", 10000);

        s = await playUntilScored(page, fingers, s);
        await sleep(1000);
        await shot(page, "end");
        await expectProfileAfterReload(page, s);
      } finally {
        await browser.close();
        server.stop();
      }
    });
}

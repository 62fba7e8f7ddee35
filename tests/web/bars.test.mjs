// A phone held sideways keeps the game upright with bars beside it, and the bars are part of the game's halves:
// a finger held on the left bar raises the left part, on the right bar the right part; turned upright again,
// the bars below the picture count at the game's nearest edge too.
import { test } from "node:test";
import assert from "node:assert/strict";
import { Fingers, button, launchBrowser, openGame, phone, phonePage, startRun, startServer, state,
  waitForState } from "./harness.mjs";

const sideways = { ...phone, width: 844, height: 390 };

/// Holds one finger at (x, y) until `raised` shows, and checks that only that part is up; then lifts it.
async function holdRaises(page, fingers, x, y, side, what) {
  const other = side === "leftRaised" ? "rightRaised" : "leftRaised";
  await fingers.start(1, x, y);
  const s = await waitForState(page, (s) => s[side] || s.screen !== "play", `${side} while a finger holds ${what}`, 10000);
  assert.equal(s.screen, "play", `the run goes on while ${what} is held`);
  assert.equal(s[side], true, `holding ${what} raises its part`);
  assert.equal(s[other], false, `holding ${what} raises only its own part`);
  await fingers.end(1);
  await waitForState(page, (s) => !s[side] || s.screen !== "play", `${side} to come down when ${what} is let go`, 10000);
}

test("the letter-box bars count as the nearest edge of the game", { timeout: 600000 }, async () => {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await page.setViewport(sideways);
    const fingers = new Fingers(page);
    await openGame(page, `${server.url}?seed=7`);
    assert.equal(await page.evaluate(() => window.pondlight.error), null, "no message at start-up");
    const title = await waitForState(page, (s) => s.screen === "title" && button(s, "UI_PlayBtn", 0.7), "the title");

    // Sideways the game stays an upright picture in the middle, with bars left and right of it.
    const play = button(title, "UI_PlayBtn", 0.7);
    assert.ok(play.x > sideways.width * 0.3 && play.x < sideways.width * 0.7,
      `the picture is in the middle of the wide page: play button at ${play.x}`);
    const canvas = await page.evaluate(() => document.querySelector("canvas").getBoundingClientRect().toJSON());
    assert.deepEqual([canvas.left, canvas.top, canvas.width, canvas.height], [0, 0, sideways.width, sideways.height],
      "the canvas (which hears the touches) covers the bars too");

    await startRun(page, fingers);
    const leftBar = { x: 30, y: sideways.height * 0.75 };
    const rightBar = { x: sideways.width - 30, y: sideways.height * 0.75 };
    // Both bars lie well outside the picture, whose width is under half of the page's.
    assert.ok(play.x - leftBar.x > sideways.width * 0.25 && rightBar.x - play.x > sideways.width * 0.25);
    await holdRaises(page, fingers, leftBar.x, leftBar.y, "leftRaised", "the left bar");
    await holdRaises(page, fingers, rightBar.x, rightBar.y, "rightRaised", "the right bar");

    // Upright again, the same picture has bars above and below: the one below counts at its bottom edge.
    await page.setViewport(phone);
    await waitForState(page, (s) => s.frame > 0 && s.screen === "play", "the run in the upright page", 10000);
    const upright = await state(page);
    assert.equal(upright.screen, "play");
    await holdRaises(page, fingers, phone.width * 0.2, phone.height - 10, "leftRaised", "the bottom bar's left half");
    await holdRaises(page, fingers, phone.width * 0.8, phone.height - 10, "rightRaised", "the bottom bar's right half");
  } finally {
    await browser.close();
    server.stop();
  }
});

// The auto-player in the page throws, catches and ends its runs exactly as the native build does with the
// same seed: every browser engine runs the same game code on the same generator and the same Box2D.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { promisify } from "node:util";
import { openGame, startServer } from "./harness.mjs";

const nativeGame = process.env.PONDLIGHT_EXE;
// The native build's default screen, so both lay the game out alike.
const size = "720x1280";
const cases = [
  { seed: 2, runs: 3, skill: 0.5 },
  { seed: 7, runs: 1, skill: 1 },
  { seed: 12345, runs: 5, skill: 1 },
  { seed: 3, runs: 4, skill: 0.2 },
];

/// What `pondlight --headless --bot` prints for the case, a line each.
async function nativeLines({ seed, runs, skill }) {
  const { stdout } = await promisify(execFile)(nativeGame,
    ["--headless", "--bot", "--seed", String(seed), "--runs", String(runs), "--skill", String(skill), "--size", size],
    { timeout: 120000 });
  return stdout.split("\n").filter((line) => line.length);
}

/// The test, in the browser `launch()` starts: { phonePage(), close() }.
export function testBotPlaysNativeRuns(engine, launch) {
  test(`the bot in ${engine}'s page plays the native build's runs`,
    { skip: !nativeGame && "PONDLIGHT_EXE is not set", timeout: 900000 }, async (t) => {
      const server = await startServer();
      const browser = await launch();
      try {
        for (const c of cases) {
          await t.test(`seed ${c.seed}, ${c.runs} runs, skill ${c.skill}`, async () => {
            const expected = await nativeLines(c);
            const page = await browser.phonePage();
            await openGame(page, `${server.url}?bot=1&seed=${c.seed}&runs=${c.runs}&skill=${c.skill}&size=${size}`);
            await page.waitForFunction(() => window.pondlight.botDone || window.pondlight.error, { timeout: 600000, polling: 250 });
            const { lines, error } = await page.evaluate(() => ({ lines: window.pondlight.botLines, error: window.pondlight.error }));
            await page.close();
            assert.equal(error, null);
            const runLines = (all) => all.filter((line) => line.startsWith("run "));
            const got = runLines(lines);
            const want = runLines(expected);
            assert.equal(want.length, c.runs, `the native build printed a line per run: ${expected.join("\n")}`);
            const first = want.findIndex((line, i) => got[i] !== line);
            assert.deepEqual(got, want, first < 0 ? "extra run lines" : `first difference in run ${first + 1}`);
            const summary = lines.find((line) => line.startsWith("summary:"));
            if (summary) assert.equal(summary, expected.find((line) => line.startsWith("summary:")));
          });
        }
      } finally {
        await browser.close();
        server.stop();
      }
    });
}

// The site as a user deploys it: Debian's nginx with platform/web/serve/nginx.conf, started as a normal user on a
// free port (tests/web/nginx_server.py). A phone plays a run by touch under the site's content policy, and a
// reload keeps the best score.
import { test } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import path from "node:path";
import { Fingers, button, here, launchBrowser, openGame, phonePage, playToEndPage, sleep, startRun, startServer,
  waitForState } from "./harness.mjs";

/// What the browser said about the content policy: any refusal is a part of the site the policy breaks.
const policyRefusals = (page) => page.consoleLines.filter((line) => /Content Security Policy|Refused to/i.test(line));

test("nginx as deployed serves a game a phone plays, under the site's content policy", { timeout: 600000 }, async () => {
  const server = await startServer(undefined, 0, path.join(here, "nginx_server.py"));
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    const fingers = new Fingers(page);
    const headers = (await fetch(server.url)).headers;
    assert.match(headers.get("server") || "", /^nginx/, "nginx answers");
    assert.match(headers.get("content-security-policy") || "", /script-src 'self' 'wasm-unsafe-eval'/);
    assert.equal(headers.get("x-content-type-options"), "nosniff");
    assert.equal(headers.get("cache-control"), "no-cache");
    await openGame(page, `${server.url}?seed=7`);
    assert.equal(await page.evaluate(() => window.pondlight.error), null, "no message at start-up");
    // Asked for in parts as Safari asks for sounds (from here: in the page the service worker answers).
    const part = await new Promise((resolve, reject) => {
      http.get(new URL("pondlight.wasm", server.url), { headers: { Range: "bytes=0-3" } }, (r) => {
        const chunks = [];
        r.on("data", (chunk) => chunks.push(chunk));
        r.on("end", () => resolve({ status: r.statusCode, type: r.headers["content-type"], bytes: [...Buffer.concat(chunks)] }));
      }).on("error", reject);
    });
    assert.deepEqual(part, { status: 206, type: "application/wasm", bytes: [0, 0x61, 0x73, 0x6d] });

    let s = await waitForState(page, (s) => s.screen === "title" && button(s, "UI_PlayBtn", 0.7), "the title's play button");
    for (let run = 0; ; ++run) {
      s = await startRun(page, fingers);
      s = await playToEndPage(page, fingers, s.runsEnded);
      if (s.bestScore > 0 || run === 3) break;
    }
    assert.ok(s.bestScore > 0, `a run by touch scored; end page ${JSON.stringify(s)}`);
    const best = s.bestScore;
    await sleep(1000);
    await page.evaluate(() => navigator.serviceWorker.ready);

    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.pondlight && window.pondlight.firstFrameMs != null, { timeout: 60000 });
    s = await waitForState(page, (s) => ["title", "wheel"].includes(s.screen), "the title after the reload");
    assert.equal(s.bestScore, best, "the best score survives a reload");
    assert.equal(await page.evaluate(() => window.pondlight.error), null, "no message after the reload");
    assert.deepEqual(policyRefusals(page), [], "the content policy refuses nothing the site does");
  } finally {
    await browser.close();
    server.stop();
  }
});

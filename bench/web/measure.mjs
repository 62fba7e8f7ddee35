#!/usr/bin/env node
// Measures the web build on this machine (a benchmark, not a test):
//   - download size: every file of the site, raw, gzip-compressed (level 9), and as the project's server sends it;
//   - a first visit's bytes on the wire at 390x844 CSS pixels and a pixel ratio of 1, 2 and 3 (the page fetches
//     only the picture set its screen needs), counted by a relay between the browser and the server;
//   - time from navigation to the first drawn frame on localhost (window.pondlight.firstFrameMs), cold (a new
//     browser profile: nothing cached) and warm (a reload with the service worker's copy);
//   - the cost of a busy game frame in the browser (window.pondlight.frameCostMs) against the native build's
//     (bench_frame's BM_BusyRunFrame/10, the same frame: a run with about ten items in flight), as a ratio.
// Usage: node bench/web/measure.mjs [--loads N] [--frames N] [--native build/bench/bench_frame] [--json]
//        [--downloads] (the sizes and first visits alone)
// Build first: scripts/web --build-only, and the native bench_frame (cmake --build build --target bench_frame).
import { execFileSync } from "node:child_process";
import net from "node:net";
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launchBrowser, openGame, phone, phonePage, root, siteDir, sleep, startServer, state } from "../../tests/web/harness.mjs";

const option = (name, fallback) => {
  const i = process.argv.indexOf(`--${name}`);
  return i > 0 ? process.argv[i + 1] : fallback;
};
const loads = Number(option("loads", 5));
const frames = Number(option("frames", 3000));
const nativeBench = option("native", path.join(root, "build", "bench", "bench_frame"));
const median = (values) => { const v = [...values].sort((a, b) => a - b); const m = v.length >> 1; return v.length % 2 ? v[m] : (v[m - 1] + v[m]) / 2; };

// What the server compresses on the way (platform/web/serve/serve.py's list).
const served = new Set([".wasm", ".js", ".mjs", ".json", ".webmanifest", ".ExportJson", ".plist", ".xml", ".fnt", ".html", ".css", ".txt", ".svg", ".wav"]);

function downloadSize() {
  const sizes = { files: 0, raw: 0, gzip: 0, served: 0, code: { raw: 0, gzip: 0 }, resources: { raw: 0, gzip: 0 } };
  const walk = (dir) => {
    for (const name of readdirSync(dir)) {
      const file = path.join(dir, name);
      if (statSync(file).isDirectory()) { walk(file); continue; }
      const bytes = readFileSync(file);
      const packed = gzipSync(bytes, { level: 9 }).length;
      const relative = path.relative(siteDir, file);
      sizes.files += 1;
      sizes.raw += bytes.length;
      sizes.gzip += packed;
      sizes.served += served.has(path.extname(file)) ? gzipSync(bytes, { level: 6 }).length : bytes.length;
      const part = relative.startsWith("res" + path.sep) ? sizes.resources : relative.startsWith("pondlight.") ? sizes.code : null;
      if (part) { part.raw += bytes.length; part.gzip += packed; }
    }
  };
  walk(siteDir);
  return sizes;
}

/// Everything the server sends a fresh browser on its first visit at 390x844 and `ratio` (headers included): the
/// page's downloads and its service worker's install, through a relay of our own that counts the bytes.
async function firstVisit(url, ratio) {
  const target = new URL(url);
  let bytes = 0;
  const sockets = new Set();
  const relay = net.createServer((client) => {
    const upstream = net.connect(Number(target.port), target.hostname);
    for (const socket of [client, upstream]) {
      sockets.add(socket);
      socket.on("close", () => sockets.delete(socket));
    }
    upstream.on("data", (chunk) => { bytes += chunk.length; });
    client.on("error", () => upstream.destroy());
    upstream.on("error", () => client.destroy());
    client.pipe(upstream);
    upstream.pipe(client);
  });
  await new Promise((resolve) => relay.listen(0, "127.0.0.1", resolve));
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await page.setViewport({ ...phone, deviceScaleFactor: ratio });
    await openGame(page, `http://127.0.0.1:${relay.address().port}/`);
    const pictures = (await state(page)).pictures;
    // The visit ends once the service worker has kept its copy.
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await sleep(1000);
    return { ratio, pictures, bytes };
  } finally {
    await browser.close();
    for (const socket of sockets) socket.destroy();
    relay.close();
  }
}

async function firstFrames(url) {
  const cold = [];
  const warm = [];
  for (let i = 0; i < loads; ++i) {
    const browser = await launchBrowser(); // a new profile: nothing in any cache
    try {
      const page = await phonePage(browser);
      await openGame(page, url);
      cold.push(await page.evaluate(() => window.pondlight.firstFrameMs));
      // Give the service worker time to install its copy, then load again.
      await page.evaluate(() => Promise.race([navigator.serviceWorker?.ready,
        new Promise((resolve) => setTimeout(resolve, 10000))])).catch(() => {});
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await page.reload({ waitUntil: "load" });
      await page.waitForFunction(() => window.pondlight?.firstFrameMs != null, { timeout: 60000 });
      warm.push(await page.evaluate(() => window.pondlight.firstFrameMs));
    } finally {
      await browser.close();
    }
  }
  return { cold, warm };
}

async function browserFrameCost(url) {
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await openGame(page, `${url}?size=720x1280&seed=7`);
    const has = await page.evaluate(() => typeof window.pondlight.frameCostMs === "function");
    if (!has) return null;
    const runs = [];
    for (let i = 0; i < 3; ++i) runs.push(await page.evaluate((n) => window.pondlight.frameCostMs(n), frames));
    return median(runs);
  } finally {
    await browser.close();
  }
}

// The whole auto-player session, the same runs in both (web_bot checks they are identical): wall time per game
// frame, from the page's first frame to botDone in the browser, the program's run less its start-up natively.
const botArgs = { seed: 12345, runs: 20, size: "720x1280" };
const nativeGame = option("game", path.join(root, "build", "platform", "desktop", "pondlight"));
const gameFrames = (lines) => Math.round(Number(/([\d.]+) s of game time/.exec(lines.find((l) => l.startsWith("summary:")) || "")?.[1] || 0) * 60);

async function browserBotSession(url) {
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    // Note when the page hears that the bot is done (the hook is the page's own object).
    await page.evaluateOnNewDocument(() => {
      let hook;
      Object.defineProperty(window, "pondlight", { configurable: true, get: () => hook, set(value) {
        hook = value;
        let done = value.botDone;
        Object.defineProperty(value, "botDone", { get: () => done, set(v) { done = v; if (v) window.botDoneAt = performance.now(); } });
      } });
    });
    await openGame(page, `${url}?bot=1&seed=${botArgs.seed}&runs=${botArgs.runs}&size=${botArgs.size}`);
    await page.waitForFunction(() => window.pondlight.botDone, { timeout: 600000, polling: 200 });
    const { ms, lines } = await page.evaluate(() => ({ ms: window.botDoneAt - window.pondlight.firstFrameMs, lines: window.pondlight.botLines }));
    return { ms, frames: gameFrames(lines) };
  } finally {
    await browser.close();
  }
}

function nativeBotSession() {
  if (!existsSync(nativeGame)) return null;
  const wall = (args) => { const start = process.hrtime.bigint(); const out = execFileSync(nativeGame, args, { encoding: "utf8" }); return { ms: Number(process.hrtime.bigint() - start) / 1e6, out }; };
  const runs = [];
  let frames = 0;
  for (let i = 0; i < 3; ++i) {
    const startup = wall(["--headless", "--frames", "1"]).ms;
    const bot = wall(["--headless", "--bot", "--seed", String(botArgs.seed), "--runs", String(botArgs.runs), "--size", botArgs.size]);
    frames = gameFrames(bot.out.split("\n"));
    runs.push(bot.ms - startup);
  }
  return { ms: median(runs), frames };
}

function nativeFrameCost() {
  if (!existsSync(nativeBench)) return null;
  const runs = [];
  for (let i = 0; i < 3; ++i) {
    const out = execFileSync(nativeBench, ["--benchmark_filter=BM_BusyRunFrame/10", "--benchmark_format=json"],
      { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
    runs.push(JSON.parse(out).benchmarks[0].game_frame_us / 1000);
  }
  return median(runs);
}

const server = await startServer();
try {
  const size = downloadSize();
  const visits = [];
  for (const ratio of [1, 2, 3]) visits.push(await firstVisit(server.url, ratio));
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  const visitLines = () => visits.map((v) => `| First visit at 390x844, pixel ratio ${v.ratio} (${v.pictures || "plain"} set), on the wire | ${mb(v.bytes)} MB | under 8 MB |`);
  if (process.argv.includes("--downloads")) {
    if (process.argv.includes("--json")) {
      console.log(JSON.stringify({ size, visits }, null, 1));
    } else {
      console.log(`| Download, every site file gzip -9 (${size.files} files) | ${mb(size.gzip)} MB (raw ${mb(size.raw)} MB; as served ${mb(size.served)} MB) | |`);
      for (const line of visitLines()) console.log(line);
    }
    server.stop();
    process.exit(0);
  }
  const { cold, warm } = await firstFrames(server.url);
  const webMs = await browserFrameCost(server.url);
  const nativeMs = nativeFrameCost();
  const webBot = await browserBotSession(server.url);
  const nativeBot = nativeBotSession();
  const perFrameUs = (session) => session && session.frames ? session.ms / session.frames * 1000 : null;
  const result = { size, visits, firstFrameMs: { cold, warm, coldMedian: median(cold), warmMedian: median(warm) },
    busyFrameMs: { browser: webMs, native: nativeMs, ratio: webMs && nativeMs ? webMs / nativeMs : null },
    botSession: { args: botArgs, browser: webBot, native: nativeBot, browserUsPerFrame: perFrameUs(webBot), nativeUsPerFrame: perFrameUs(nativeBot),
      ratio: perFrameUs(webBot) && perFrameUs(nativeBot) ? perFrameUs(webBot) / perFrameUs(nativeBot) : null },
    machine: { cpus: (await import("node:os")).cpus().length, chromium: (await (async () => { const b = await launchBrowser(); const v = await b.version(); await b.close(); return v; })()) } };
  if (process.argv.includes("--json")) {
    console.log(JSON.stringify(result, null, 1));
  } else {
    console.log(`| Measure | Value | Aim |`);
    console.log(`|---|---|---|`);
    console.log(`| Download, every site file gzip -9 (${size.files} files) | ${mb(size.gzip)} MB (raw ${mb(size.raw)} MB; as served ${mb(size.served)} MB) | |`);
    console.log(`| of which code (pondlight.js + .wasm), gzip | ${mb(size.code.gzip)} MB (raw ${mb(size.code.raw)} MB) | |`);
    console.log(`| of which resources (res/), gzip | ${mb(size.resources.gzip)} MB (raw ${mb(size.resources.raw)} MB) | |`);
    for (const line of visitLines()) console.log(line);
    console.log(`| Navigation to first frame, localhost, cold (median of ${loads}) | ${Math.round(median(cold))} ms (${cold.map(Math.round).join(", ")}) | under 2 s |`);
    console.log(`| Navigation to first frame, warm (service worker copy) | ${Math.round(median(warm))} ms (${warm.map(Math.round).join(", ")}) | |`);
    console.log(`| Frame, browser (the page's frameCostMs(${frames}), median of 3) | ${webMs == null ? "n/a" : (webMs * 1000).toFixed(1) + " µs"} | |`);
    console.log(`| Busy frame, native (bench_frame BM_BusyRunFrame/10, median of 3) | ${nativeMs == null ? "n/a" : (nativeMs * 1000).toFixed(1) + " µs"} | |`);
    console.log(`| frameCostMs / native busy frame | ${result.busyFrameMs.ratio == null ? "n/a" : result.busyFrameMs.ratio.toFixed(2) + "×"} | under 2× |`);
    const b = result.botSession;
    console.log(`| Bot session (seed ${botArgs.seed}, ${botArgs.runs} runs, ${b.browser.frames} frames), browser | ${b.browserUsPerFrame?.toFixed(1)} µs per frame (${Math.round(b.browser.ms)} ms) | |`);
    console.log(`| Same session, native \`pondlight --headless --bot\` (less start-up, median of 3) | ${b.nativeUsPerFrame?.toFixed(1)} µs per frame (${Math.round(b.native?.ms)} ms) | |`);
    console.log(`| Bot session, browser / native | ${b.ratio == null ? "n/a" : b.ratio.toFixed(2) + "×"} | under 2× |`);
    console.log(`\n${result.machine.chromium}, ${result.machine.cpus} CPUs seen, ${new Date().toISOString().slice(0, 16)}Z`);
  }
} finally {
  server.stop();
}

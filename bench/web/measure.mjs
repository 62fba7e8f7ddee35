#!/usr/bin/env node
// Measures the web build on this machine (a benchmark, not a test):
//   - download size: every file of the site, raw, gzip-compressed (level 9), and as the project's server sends it;
//   - a first visit's bytes on the wire at 390x844 CSS pixels and a pixel ratio of 1, 2 and 3 (the page fetches
//     only the picture set its screen needs), counted by a relay between the browser and the server;
//   - time from navigation to the first drawn frame on localhost (window.pondlight.firstFrameMs), cold (a new
//     browser profile: nothing cached) and warm (a reload with the service worker's copy);
//   - the cost of a busy game frame in the browser (window.pondlight.frameCostMs, drawing included) beside the
//     native build's (bench_frame's BM_BusyRunFrame/10: a run with about ten items in flight, no drawing);
//   - the game's frame, browser against native, with the same work on both sides: the auto-player's session,
//     logic alone and logic with every frame drawn (frameRatio below).
// Usage: node bench/web/measure.mjs [--loads N] [--frames N] [--native build/bench/bench_frame] [--json]
//        [--passes N] [--session-bench build-rel/bench/bench_bot_session]
//        [--downloads] (the sizes and first visits alone) [--frame-ratio] (the same-work frame alone)
// Build first: scripts/web --build-only, the native bench_frame (cmake --build build --target bench_frame) and the
// Release bench_bot_session in build-rel/ (scripts/frame-ratio builds what --frame-ratio needs and runs it).
import { execFileSync } from "node:child_process";
import { existsSync, readFileSync, readdirSync, statSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { countingRelay, launchBrowser, openGame, phone, phonePage, root, siteDir, sleep, startServer, state } from
  "../../tests/web/harness.mjs";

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
  const relay = await countingRelay(url);
  const browser = await launchBrowser();
  try {
    const page = await phonePage(browser);
    await page.setViewport({ ...phone, deviceScaleFactor: ratio });
    await openGame(page, relay.url);
    const pictures = (await state(page)).pictures;
    // The visit ends once the service worker has kept its copy.
    await page.evaluate(async () => { await navigator.serviceWorker.ready; });
    await sleep(1000);
    return { ratio, pictures, bytes: relay.bytes() };
  } finally {
    await browser.close();
    relay.stop();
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

// The game's frame, browser against native, with the same work on both sides: the auto-player's session of seed
// 12345 on a 720x1280 screen (the same runs in both: web_bot checks it), timed around the bot's whole play on both
// sides (the page's state().botPlayMs; bench_bot_session's us_per_frame, whose seed and screen are these).
// Logic alone: no renderer on either side. Logic and drawing: every frame drawn at 720x1280, by WebGL in the page
// and by the software renderer into a picture in memory natively, two different drawing paths. The passes alternate
// the two sides, so that a burst of load on the shared machine falls on both; the medians are compared.
const session = { seed: 12345, size: "720x1280", logicRuns: 20, drawnRuns: 2 };
const passes = Number(option("passes", 5));
const sessionBench = option("session-bench", path.join(root, "build-rel", "bench", "bench_bot_session"));
const gameFrames = (lines) => Math.round(Number(/([\d.]+) s of game time/.exec(lines.find((l) => l.startsWith("summary:")) || "")?.[1] || 0) * 60);
const spread = (values) => ({ median: median(values), min: Math.min(...values), max: Math.max(...values), all: values });

// V8 starts WebAssembly on quickly compiled code and optimizes what runs hot while the game plays; these flags have
// it optimize all of it before the start, so that the play runs the steady code throughout, as the native one does.
const compiledAhead = ["--js-flags=--no-liftoff --no-wasm-lazy-compilation"];

/// One play of the page's auto-player in a fresh browser whose canvas has the bot's screen's pixels.
async function browserBotPlay(url, runs, draw, flags = []) {
  const browser = await launchBrowser(flags);
  try {
    const page = await phonePage(browser);
    const [width, height] = session.size.split("x").map(Number);
    await page.setViewport({ ...phone, width, height, deviceScaleFactor: 1 });
    await openGame(page, `${url}?bot=1&seed=${session.seed}&runs=${runs}&size=${session.size}&draw=${draw ? 1 : 0}`);
    await page.waitForFunction(() => window.pondlight.botDone || window.pondlight.error, { timeout: 900000, polling: 200 });
    const { lines, error, s } = await page.evaluate(() => ({ lines: window.pondlight.botLines, error: window.pondlight.error, s: window.pondlight.state() }));
    if (error) throw new Error(`the page's auto-player: ${error}`);
    return { ms: s.botPlayMs, frames: gameFrames(lines) };
  } finally {
    await browser.close();
  }
}

/// One play of the same session natively (bench_bot_session: 0 no renderer, 1 drawn changes, 2 drawn whole).
function nativeBotPlay(drawing, runs) {
  const out = execFileSync(sessionBench, [`--benchmark_filter=BM_BotSession/drawing:${drawing}/runs:${runs}/`, "--benchmark_format=json"],
    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] });
  const b = JSON.parse(out).benchmarks[0];
  if (b.error_occurred) throw new Error(`bench_bot_session: ${b.error_message}`);
  return { usPerFrame: b.us_per_frame, frames: b.frames, stepUs: b.step_us, drawUs: b.draw_us };
}

async function frameRatio(url) {
  if (!existsSync(sessionBench)) throw new Error(`no ${sessionBench}: build the target bench_bot_session (Release) first`);
  const kinds = {
    logicBrowser: () => browserBotPlay(url, session.logicRuns, false),
    logicNative: () => nativeBotPlay(0, session.logicRuns),
    compiledBrowser: () => browserBotPlay(url, session.logicRuns, false, compiledAhead),
    undrawnBrowser: () => browserBotPlay(url, session.drawnRuns, false),
    undrawnNative: () => nativeBotPlay(0, session.drawnRuns),
    drawnBrowser: () => browserBotPlay(url, session.drawnRuns, true),
    drawnNative: () => nativeBotPlay(2, session.drawnRuns),
    changesNative: () => nativeBotPlay(1, session.drawnRuns),
  };
  const plays = Object.fromEntries(Object.keys(kinds).map((k) => [k, []]));
  // The first pass warms the files, the browser's caches and the processor's clocks; it is not counted.
  for (let pass = 0; pass <= passes; ++pass) {
    for (const [kind, play] of Object.entries(kinds)) {
      const result = await play();
      if (pass > 0) plays[kind].push(result);
    }
  }
  const frames = (kind) => plays[kind][0].frames;
  // The native bench counts the frames; the page's summary line has its game time to a tenth of a second.
  for (const [browserKind, nativeKind] of [["logicBrowser", "logicNative"], ["compiledBrowser", "logicNative"], ["undrawnBrowser", "undrawnNative"], ["drawnBrowser", "drawnNative"]]) {
    if (Math.abs(frames(browserKind) - frames(nativeKind)) > 6)
      throw new Error(`the sessions differ: ${frames(browserKind)} frames in the browser, ${frames(nativeKind)} natively`);
    for (const p of plays[browserKind]) p.usPerFrame = p.ms * 1000 / frames(nativeKind);
  }
  const us = (kind, field = "usPerFrame") => spread(plays[kind].map((p) => p[field]));
  const result = { session, passes, frames: { logic: frames("logicNative"), drawn: frames("drawnNative") } };
  for (const kind of Object.keys(kinds)) result[kind] = us(kind);
  result.nativeDrawnStep = us("drawnNative", "stepUs");
  result.nativeDrawnDraw = us("drawnNative", "drawUs");
  result.logicRatio = result.logicBrowser.median / result.logicNative.median;
  result.compiledRatio = result.compiledBrowser.median / result.logicNative.median;
  result.drawnRatio = result.drawnBrowser.median / result.drawnNative.median;
  result.changesRatio = result.drawnBrowser.median / result.changesNative.median;
  return result;
}

function frameRatioLines(r) {
  const µs = (s) => `${s.median < 100 ? s.median.toFixed(1) : Math.round(s.median)} µs (${s.min < 100 ? s.min.toFixed(1) : Math.round(s.min)}–${s.max < 100 ? s.max.toFixed(1) : Math.round(s.max)})`;
  const runs = (n, frames) => `seed ${r.session.seed}, ${n} runs, ${frames} frames at ${r.session.size}`;
  return [
    `| Game frame, the same work on both sides (median of ${r.passes} alternating passes, range) | Browser | Native | Browser / native |`,
    `|---|---|---|---|`,
    `| Logic alone: engine, game, Box2D and the bot, no renderer on either side (${runs(r.session.logicRuns, r.frames.logic)}) | ${µs(r.logicBrowser)} | ${µs(r.logicNative)} | **${r.logicRatio.toFixed(2)}×** |`,
    `| The same, the browser's code all optimized before the play (\`${compiledAhead.join(" ")}\`; by default V8 optimizes it while the game plays) | ${µs(r.compiledBrowser)} | | ${r.compiledRatio.toFixed(2)}× |`,
    `| Logic and drawing every frame (${runs(r.session.drawnRuns, r.frames.drawn)}): WebGL in the page; natively the software renderer drawing whole frames into memory | ${µs(r.drawnBrowser)} | ${µs(r.drawnNative)} | **${r.drawnRatio.toFixed(2)}×** |`,
    `| The same, natively drawing only the tiles that changed (as the desktop window does) | | ${µs(r.changesNative)} | ${r.changesRatio.toFixed(2)}× |`,
    `| Of the drawn frame, the drawing: the browser's less the same ${r.session.drawnRuns} runs undrawn (${µs(r.undrawnBrowser)}); natively timed (the frame ${µs(r.nativeDrawnStep)}, undrawn ${µs(r.undrawnNative)}) | ${Math.round(r.drawnBrowser.median - r.undrawnBrowser.median)} µs | ${Math.round(r.nativeDrawnDraw.median)} µs | |`,
  ];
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

const machine = async () => {
  const os = await import("node:os");
  const browser = await launchBrowser();
  const chromium = await browser.version();
  await browser.close();
  return { cpus: os.cpus().length, load: os.loadavg().map((l) => l.toFixed(1)).join(" "), chromium, when: new Date().toISOString().slice(0, 16) + "Z" };
};
const machineLine = (m) => `${m.chromium} headless (SwiftShader's WebGL), ${m.cpus} CPUs seen, load ${m.load} at the start, ${m.when}`;

const server = await startServer();
try {
  if (process.argv.includes("--frame-ratio")) {
    const m = await machine();
    const r = await frameRatio(server.url);
    if (process.argv.includes("--json")) console.log(JSON.stringify({ ...r, machine: m }, null, 1));
    else console.log([...frameRatioLines(r), "", machineLine(m)].join("\n"));
    server.stop();
    process.exit(0);
  }
  const size = downloadSize();
  const visits = [];
  for (const ratio of [1, 2, 3]) visits.push(await firstVisit(server.url, ratio));
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  const visitLines = () => visits.map((v) => `| First visit at 390x844, pixel ratio ${v.ratio} (${v.pictures || "plain"} set), on the wire, offline copy included | ${mb(v.bytes)} MB | at most 2.5 MB |`);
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
  const ratio = await frameRatio(server.url);
  const result = { size, visits, firstFrameMs: { cold, warm, coldMedian: median(cold), warmMedian: median(warm) },
    busyFrameMs: { browser: webMs, native: nativeMs, ratio: webMs && nativeMs ? webMs / nativeMs : null },
    frameRatio: ratio, machine: await machine() };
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
    console.log(`| frameCostMs / native busy frame (drawing in the browser only: not the same work) | ${result.busyFrameMs.ratio == null ? "n/a" : result.busyFrameMs.ratio.toFixed(2) + "×"} | |`);
    console.log("");
    for (const line of frameRatioLines(ratio)) console.log(line);
    console.log(`\n${machineLine(result.machine)}`);
  }
} finally {
  server.stop();
}

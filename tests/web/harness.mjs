// What the browser tests share: the site's server, the system's Chromium driven over the DevTools protocol,
// a phone-sized touch screen, and the page's test hook (window.pondlight).
import { spawn } from "node:child_process";
import net from "node:net";
import vm from "node:vm";
import { accessSync, constants, mkdtempSync, readFileSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import puppeteer from "puppeteer-core";

export const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "..", "..");
export const siteDir = process.env.PONDLIGHT_WEB_SITE || path.join(root, "build-web", "site");
// A phone held upright (CSS pixels) at a phone's pixel ratio.
export const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

/// The first of `names` that is an executable on PATH (or the file the environment variable `variable` names).
export function findProgram(names, variable, hint) {
  const candidates = process.env[variable] ? [process.env[variable]] : names;
  for (const name of candidates) {
    const dirs = name.includes("/") ? [""] : (process.env.PATH || "").split(path.delimiter);
    for (const dir of dirs) {
      const file = dir ? path.join(dir, name) : name;
      try { accessSync(file, constants.X_OK); return file; } catch { /* next */ }
    }
  }
  throw new Error(`no ${names[0]} found: ${hint} or set ${variable}`);
}

/// The browser: PONDLIGHT_CHROMIUM, else the first Chromium-like program on PATH.
export const findChromium = () => findProgram(["chromium", "chromium-browser", "google-chrome", "google-chrome-stable"],
  "PONDLIGHT_CHROMIUM", "install Debian's chromium (scripts/deps)");

/// Serves `dir` with the project's own server on a free port of 127.0.0.1 (or on `port`); `program` may be another
/// server that takes serve.py's options and prints its first line (tests/web/nginx_server.py: nginx as deployed).
export async function startServer(dir = siteDir, port = 0, program = path.join(root, "platform/web/serve/serve.py")) {
  if (!existsSync(path.join(dir, "index.html")))
    throw new Error(`no site in ${dir}: build it with scripts/web --build-only`);
  const server = spawn("python3", [program, "--dir", dir, "--port", String(port), "--quiet"],
    { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    let seen = "";
    server.stdout.on("data", (chunk) => {
      seen += chunk;
      const match = /^Pondlight: (http:\/\/\S+)$/m.exec(seen);
      if (match) resolve(match[1]);
    });
    server.on("exit", (code) => reject(new Error(`the server stopped (exit ${code}) before it listened`)));
  });
  return { url, stop: () => server.kill() };
}

/// Headless Chromium with a fresh profile. The flags keep it off the network this machine does not have;
/// the sandbox is turned off only where Chromium refuses to start with it (as root). `extraArgs` go after them.
export async function launchBrowser(extraArgs = []) {
  const profile = mkdtempSync(path.join(tmpdir(), "pondlight-chromium-"));
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    "--autoplay-policy=no-user-gesture-required", "--mute-audio"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  args.push(...extraArgs);
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args,
    protocolTimeout: 300000 });
  const close = browser.close.bind(browser);
  browser.close = async () => { await close(); rmSync(profile, { recursive: true, force: true }); };
  return browser;
}

/// A page on the phone's screen, with the browser's console errors kept for the failure messages.
export async function phonePage(browser) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  page.consoleLines = [];
  page.on("console", (message) => page.consoleLines.push(`${message.type()}: ${message.text()}`));
  page.on("pageerror", (error) => page.consoleLines.push(`pageerror: ${error.message}`));
  page.cdp = await page.createCDPSession();
  return page;
}

export async function openGame(page, url, { waitReady = true, timeout = 60000 } = {}) {
  await page.goto(url, { waitUntil: "load", timeout });
  await page.waitForFunction(() => window.pondlight !== undefined, { timeout });
  if (waitReady)
    await page.waitForFunction(() => window.pondlight.firstFrameMs != null || window.pondlight.error != null,
      { timeout, polling: 100 });
}

export const state = (page) => page.evaluate(() => window.pondlight.state());

/// Waits until `test(state)` holds; the last state seen goes into the error.
export async function waitForState(page, test, what, timeout = 60000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    last = await state(page);
    if (test(last)) return last;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(last)}\n${page.consoleLines.slice(-20).join("\n")}`);
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// Fingers by id, several at once; an engine's kind gives start, move and end, and keeps the held ids in `down`.
export class FingerSet {
  constructor(page) { this.page = page; this.down = new Map(); }
  async tap(x, y) {
    await this.start(99, x, y);
    await sleep(80);
    await this.end(99);
  }
  async liftAll() { for (const id of [...this.down.keys()]) await this.end(id); }
}

/// Real touch events through Chromium's input pipeline.
export class Fingers extends FingerSet {
  points() { return [...this.down].map(([id, [x, y]]) => ({ x, y, id, radiusX: 5, radiusY: 5, force: 1 })); }
  async start(id, x, y) {
    this.down.set(id, [x, y]);
    await this.page.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: this.points() });
  }
  async move(id, x, y) {
    this.down.set(id, [x, y]);
    await this.page.cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: this.points() });
  }
  async end(id) {
    if (!this.down.has(id)) return; // an empty touchEnd would lift every finger
    const lifted = this.points().filter((point) => point.id === id);
    this.down.delete(id);
    // A touchEnd lifts the fingers it names (all of them if it names none): the page gets a touchend for this
    // one, with the others still in its touches. A move that leaves a finger out would lift nothing.
    await this.page.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: lifted });
  }
}

/// Where a button of the running scene is (CSS pixels), if the page lists it grown in.
export function button(s, name, minScale = 0.5) {
  return (s.buttons || []).find((b) => b.name === name && (b.scale ?? 1) >= minScale);
}

/// Small PNGs for the README: the phone's screen at one CSS pixel per image pixel.
export async function screenshot(page, file) {
  await page.screenshot({ path: file, clip: { x: 0, y: 0, width: phone.width, height: phone.height, scale: 1 / phone.deviceScaleFactor } });
}

// Playing: the halves of the screen, the buttons between runs.
export const leftHalf = { x: phone.width * 0.25, y: phone.height * 0.75 };
export const rightHalf = { x: phone.width * 0.75, y: phone.height * 0.75 };
// The buttons that move the game on between runs, most wanted first (as the auto-player presses them).
// "AdClose" is the close cross of the pop-up ad card, which covers everything while it shows.
const onwards = ["AdClose", "Btn_tutorial_close", "Btn_big_circle_words", "BtnReturn", "UI_PlayBtn"];

/// Taps a button once it stands still: the end page's buttons fly in, and a tap where a button was a moment ago
/// misses it (under load a flight spans several polls).
export async function tapButton(page, fingers, name, timeout = 30000) {
  const end = Date.now() + timeout;
  let before;
  for (;;) {
    const s = await waitForState(page, (s) => button(s, name), `the button ${name}`, Math.max(end - Date.now(), 1));
    const b = button(s, name);
    if ((before && Math.abs(b.x - before.x) < 0.5 && Math.abs(b.y - before.y) < 0.5) || Date.now() > end) {
      await fingers.tap(b.x, b.y);
      return s;
    }
    before = b;
    await sleep(250);
  }
}

/// From the title or an end page into a running run, through the tutorial or the wheel if they come first.
export async function startRun(page, fingers) {
  await tapButton(page, fingers, "UI_PlayBtn");
  const end = Date.now() + 90000;
  for (;;) {
    const s = await state(page);
    if (s.screen === "play") return s;
    assert.ok(Date.now() < end, `no run started; last state ${JSON.stringify(s)}`);
    const next = onwards.map((name) => button(s, name)).find(Boolean);
    if (next) {
      await fingers.tap(next.x, next.y);
      await sleep(600);
    } else {
      await sleep(100);
    }
  }
}

/// Holds both halves until the run ends, then refuses to continue it (closing any ad card on the way) and waits
/// for the end page's buttons. `halves` are the places held on a screen other than the phone's.
export async function playToEndPage(page, fingers, runsBefore, halves = { left: leftHalf, right: rightHalf }) {
  await fingers.start(1, halves.left.x, halves.left.y);
  await fingers.start(2, halves.right.x, halves.right.y);
  await waitForState(page, (s) => s.runsEnded > runsBefore || s.screen === "end", "the end of the run", 240000);
  await fingers.liftAll();
  const end = Date.now() + 60000;
  for (;;) {
    const s = await state(page);
    if (s.screen === "end" && button(s, "UI_PlayBtn", 0.7) && !button(s, "BtnReturn")) return s;
    assert.ok(Date.now() < end, `no end page; last state ${JSON.stringify(s)}`);
    const next = button(s, "AdClose") || button(s, "BtnReturn");
    if (next) {
      await fingers.tap(next.x, next.y);
      await sleep(600);
    } else {
      await sleep(100);
    }
  }
}

/// A relay in front of `url` that counts every byte the server sends through it (headers included): what a
/// phone's network carries. { url, bytes(), stop() }.
export async function countingRelay(url) {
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
  return {
    url: `http://127.0.0.1:${relay.address().port}/`,
    bytes: () => bytes,
    stop() {
      for (const socket of sockets) socket.destroy();
      relay.close();
    },
  };
}

/// The names the page downloads before it starts the game (platform/web/site/first-screen.js, as the page has it).
export function firstScreenNames() {
  const context = { self: {} };
  vm.runInNewContext(readFileSync(path.join(root, "platform", "web", "site", "first-screen.js"), "utf8"), context);
  return context.self.PondlightFirstScreen.names;
}

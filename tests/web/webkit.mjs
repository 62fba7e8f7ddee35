// WebKit, the engine of every iPhone browser: Debian's WebKitGTK MiniBrowser, driven by its W3C WebDriver server
// (WebKitWebDriver) over plain HTTP, on a virtual display of its own, as a 390x844 phone at twice the pixels.
//
// WebKitGTK's WebDriver turns "touch" pointer actions into its one mouse (pointerType "mouse", no touch events,
// a second finger only moves the same mouse), and an X display without a touch screen gives it no touches
// either. So the fingers here are touch events made in the page (document.createTouch and the TouchEvent
// constructor; `new Touch` is refused), dispatched where a finger lands, with a phone's lists of held fingers.
import { spawn } from "node:child_process";
import { existsSync, readdirSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import path from "node:path";
import { startDisplay } from "./display.mjs";
import { FingerSet, findProgram, phone, sleep } from "./harness.mjs";

/// The MiniBrowser Debian's WebKitGTK installs (not on PATH): PONDLIGHT_MINIBROWSER, else the packaged one.
export function findMiniBrowser() {
  if (process.env.PONDLIGHT_MINIBROWSER) return process.env.PONDLIGHT_MINIBROWSER;
  for (const lib of ["/usr/lib", "/usr/libexec"]) {
    const places = [lib, ...(existsSync(lib) ? readdirSync(lib).map((name) => path.join(lib, name)) : [])];
    for (const place of places) {
      const file = path.join(place, "webkit2gtk-4.1", "MiniBrowser");
      if (existsSync(file)) return file;
    }
  }
  throw new Error("no MiniBrowser found: install Debian's webkit2gtk-driver (scripts/deps) or set PONDLIGHT_MINIBROWSER");
}

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

/// One W3C WebDriver session: a MiniBrowser window with the page in it.
class WebDriverSession {
  constructor(base) { this.base = base; this.id = null; }

  async command(method, where, body) {
    const url = this.id ? `${this.base}/session/${this.id}${where}` : `${this.base}${where}`;
    const response = await fetch(url, { method, headers: { "content-type": "application/json" },
      body: body === undefined ? undefined : JSON.stringify(body) });
    const reply = await response.json();
    if (!response.ok)
      throw new Error(`WebDriver ${method} ${where}: ${reply.value?.error}: ${reply.value?.message}`);
    return reply.value;
  }

  async open(capabilities) {
    const { sessionId } = await this.command("POST", "/session", { capabilities: { alwaysMatch: capabilities } });
    this.id = sessionId;
  }

  async close() {
    if (this.id) await this.command("DELETE", "");
    this.id = null;
  }
}

/// The subset of a puppeteer Page the shared steps use (evaluate, waitForFunction, goto, reload, screenshot).
class WebKitPage {
  constructor(session, consoleLines) { this.session = session; this.consoleLines = consoleLines; }

  /// Runs `fn(...args)` in the page and returns its value (a promise is awaited by the driver).
  evaluate(fn, ...args) {
    return this.session.command("POST", "/execute/sync", { script: `return (${fn}).apply(null, arguments);`, args });
  }

  async waitForFunction(fn, { timeout = 30000, polling = 100 } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn);
      if (value) return value;
      if (Date.now() > end)
        throw new Error(`timed out after ${timeout} ms waiting for ${fn}\n${this.consoleLines.slice(-20).join("\n")}`);
      await sleep(polling);
    }
  }

  async goto(url, { timeout = 60000 } = {}) {
    await this.session.command("POST", "/timeouts", { pageLoad: timeout, script: timeout });
    await this.session.command("POST", "/url", { url });
  }

  reload() { return this.session.command("POST", "/refresh", {}); }

  /// The phone's screen at its device pixels.
  async screenshot({ path: file }) {
    writeFileSync(file, Buffer.from(await this.session.command("GET", "/screenshot"), "base64"));
  }

  async close() {
    // Lets the service worker finish caching the site first: MiniBrowser leaves with its downloads cut off, and
    // the server prints a trace for each connection reset.
    await this.evaluate(() => navigator.serviceWorker?.ready.then(() => true)).catch(() => {});
    await this.session.close();
  }
}

/// Fingers on the page, by id, several at once: touchstart where a finger lands (its target stays the element
/// it landed on, as on a phone), touchmove, and a touchend for the one lifted while the others stay in `touches`.
export class PageTouches extends FingerSet {

  send(type, id, x, y) {
    return this.page.evaluate((type, id, x, y) => {
      const held = (window.pondlightTestTouches ??= new Map());
      if (type === "touchstart") held.set(id, { target: document.elementFromPoint(x, y) || document.body, x, y });
      const finger = held.get(id);
      if (!finger) return;
      if (type === "touchmove") Object.assign(finger, { x, y });
      if (type === "touchend") held.delete(id);
      const touch = (i, f) => document.createTouch(window, f.target, i, f.x + scrollX, f.y + scrollY, f.x, f.y);
      const touches = [...held].map(([i, f]) => touch(i, f));
      const list = (items) => document.createTouchList(...items);
      finger.target.dispatchEvent(new TouchEvent(type, { bubbles: true, cancelable: true, composed: true, view: window,
        touches: list(touches), targetTouches: list(touches.filter((t) => t.target === finger.target)),
        changedTouches: list([touch(id, finger)]) }));
    }, type, id, x, y);
  }

  async start(id, x, y) { this.down.set(id, true); await this.send("touchstart", id, x, y); }
  async move(id, x, y) { await this.send("touchmove", id, x, y); }
  async end(id) {
    if (!this.down.delete(id)) return;
    await this.send("touchend", id, 0, 0);
  }
}

/// WebKitWebDriver on a free port of 127.0.0.1 and a display of its own. Each phonePage() is a session of its
/// own: a new MiniBrowser with an empty (ephemeral) profile, which a reload keeps.
export async function launchWebKit() {
  const driver = findProgram(["WebKitWebDriver"], "PONDLIGHT_WEBKIT_DRIVER", "install Debian's webkit2gtk-driver (scripts/deps)");
  const miniBrowser = findMiniBrowser();
  const display = await startDisplay({ width: phone.width * phone.deviceScaleFactor, height: phone.height * phone.deviceScaleFactor });
  const port = await freePort();
  // GDK_SCALE gives the page its device pixel ratio; MiniBrowser prints the page's console on its standard output.
  const server = spawn(driver, [`--port=${port}`], { stdio: ["ignore", "pipe", "pipe"],
    env: { ...process.env, DISPLAY: display.display, GDK_SCALE: String(phone.deviceScaleFactor) } });
  const consoleLines = [];
  // Less the sound library's complaints about the sound card Xvfb machines do not have.
  const keep = (chunk) => consoleLines.push(...String(chunk).split("\n")
    .filter((line) => line.length && !/^(ALSA lib |AL lib: )/.test(line)));
  server.stdout.on("data", keep);
  server.stderr.on("data", keep);
  const base = `http://127.0.0.1:${port}`;
  const stop = () => { server.kill(); display.stop(); };
  try {
    const end = Date.now() + 30000;
    for (;;) {
      if (server.exitCode !== null) throw new Error(`WebKitWebDriver stopped (exit ${server.exitCode}):\n${consoleLines.join("\n")}`);
      try {
        if ((await (await fetch(`${base}/status`)).json()).value?.ready) break;
      } catch { /* not listening yet */ }
      if (Date.now() > end) throw new Error("WebKitWebDriver did not start listening within 30 s");
      await sleep(100);
    }
  } catch (error) {
    stop();
    throw error;
  }
  const sessions = new Set();
  return {
    async phonePage() {
      const session = new WebDriverSession(base);
      // Full screen hides MiniBrowser's tool bar, whose width would keep the window wider than a phone.
      await session.open({ browserName: "MiniBrowser", "webkitgtk:browserOptions": { binary: miniBrowser,
        args: ["--automation", "--full-screen", "--enable-write-console-messages-to-stdout=true"] } });
      sessions.add(session);
      await session.command("POST", "/window/rect", { x: 0, y: 0, width: phone.width, height: phone.height });
      const page = new WebKitPage(session, consoleLines);
      const size = await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio]);
      if (size.join("x") !== `${phone.width}x${phone.height}x${phone.deviceScaleFactor}`)
        throw new Error(`the page is ${size.join(" x ")} (CSS width, height, pixel ratio), not a phone's screen`);
      return page;
    },
    fingers: (page) => new PageTouches(page),
    async close() {
      try {
        for (const session of sessions) await session.close().catch(() => {});
      } finally {
        stop();
      }
    },
  };
}

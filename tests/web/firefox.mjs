// Gecko: Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi, as a 390x844 phone at twice the
// pixels. Headless Firefox has no WebGL here, so it runs with a window on a virtual display of its own.
// BiDi's touch actions (page.touchscreen) reach the page as touch events, several fingers at once, each lifted
// on its own. setViewport's size and pixel ratio hold; its touch emulation ({ hasTouch }) is Chromium's only, so
// a preference gives the page TouchEvent as a phone's Firefox has it (the events come either way).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { startDisplay } from "./display.mjs";
import { FingerSet, findProgram, phone } from "./harness.mjs";

/// Fingers by id, several at once, through BiDi's input.performActions (pointer type "touch").
export class BidiFingers extends FingerSet {
  async start(id, x, y) { this.down.set(id, await this.page.touchscreen.touchStart(x, y)); }
  async move(id, x, y) { await this.down.get(id)?.move(x, y); }
  async end(id) {
    const finger = this.down.get(id);
    if (!finger) return;
    this.down.delete(id);
    await finger.end();
  }
}

/// Firefox with a fresh profile; each phonePage() is a tab of it on the phone's screen.
export async function launchFirefox() {
  const executablePath = findProgram(["firefox-esr", "firefox"], "PONDLIGHT_FIREFOX", "install Debian's firefox-esr (scripts/deps)");
  const display = await startDisplay();
  const profile = mkdtempSync(path.join(tmpdir(), "pondlight-firefox-"));
  let browser;
  try {
    browser = await puppeteer.launch({ browser: "firefox", executablePath, headless: false, userDataDir: profile,
      env: { ...process.env, DISPLAY: display.display }, protocolTimeout: 300000,
      extraPrefsFirefox: { "dom.w3c_touch_events.enabled": 1 } });
  } catch (error) {
    display.stop();
    rmSync(profile, { recursive: true, force: true });
    throw error;
  }
  return {
    async phonePage() {
      const page = await browser.newPage();
      await page.setViewport(phone);
      page.consoleLines = [];
      page.on("console", (message) => page.consoleLines.push(`${message.type()}: ${message.text()}`));
      page.on("pageerror", (error) => page.consoleLines.push(`pageerror: ${error.message}`));
      return page;
    },
    fingers: (page) => new BidiFingers(page),
    async close() {
      try {
        await browser.close();
      } finally {
        display.stop();
        rmSync(profile, { recursive: true, force: true });
      }
    },
  };
}

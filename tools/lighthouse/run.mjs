// Lighthouse's mobile audit of one address with the system's Chromium: writes report.html and report.json into
// a folder and prints the four category scores and the bytes the visit moved.
//   node tools/lighthouse/run.mjs URL FOLDER
import { writeFileSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";

const [url, folder] = process.argv.slice(2);
if (!url || !folder) {
  console.error("usage: node tools/lighthouse/run.mjs URL FOLDER");
  process.exit(2);
}
const chromium = process.env.PONDLIGHT_CHROMIUM || "/usr/bin/chromium";
const profile = mkdtempSync(path.join(tmpdir(), "pondlight-lighthouse-"));
const flags = ["--headless=new", "--disable-gpu", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
  "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--mute-audio"];
if (process.getuid?.() === 0) flags.push("--no-sandbox"); // Chromium refuses its sandbox as root
const chrome = await chromeLauncher.launch({ chromePath: chromium, chromeFlags: flags, userDataDir: profile });
try {
  // The default configuration is the mobile one: a mid-range phone's screen, a slow 4G network and a CPU four
  // times slower, all simulated.
  const result = await lighthouse(url, { port: chrome.port, output: ["html", "json"], logLevel: "error" });
  mkdirSync(folder, { recursive: true });
  writeFileSync(path.join(folder, "report.html"), result.report[0]);
  writeFileSync(path.join(folder, "report.json"), result.report[1]);
  const lhr = result.lhr;
  if (lhr.runtimeError) console.error(`lighthouse: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
  for (const id of ["performance", "accessibility", "best-practices", "seo"]) {
    const category = lhr.categories[id];
    console.log(`${category.title}: ${category.score === null ? "-" : Math.round(category.score * 100)}`);
  }
  const weight = lhr.audits["total-byte-weight"];
  console.log(`Bytes on the wire: ${(weight.numericValue / 1e6).toFixed(2)} MB ` +
    `(${lhr.audits["network-requests"].details?.items?.length ?? "?"} requests, ${lhr.configSettings.formFactor}, ` +
    `${lhr.configSettings.screenEmulation.width}x${lhr.configSettings.screenEmulation.height} ` +
    `at ${lhr.configSettings.screenEmulation.deviceScaleFactor})`);
  for (const id of ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"])
    console.log(`  ${lhr.audits[id].title}: ${lhr.audits[id].displayValue}`);
  console.log(`Report: ${path.join(folder, "report.html")}`);
} finally {
  await chrome.kill();
  rmSync(profile, { recursive: true, force: true });
}

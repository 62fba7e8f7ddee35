// Each browser engine decodes the site's MP3 files as the page does (decodeAudioData): every sound comes back
// whole (nothing of it trimmed with the encoder's padding, at most some of that silence kept); the music as
// exactly its 20-second loop, without a jump at the seam; each catch sound peaks above the music (the page plays
// both at gain 1).
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { launchFirefox } from "./firefox.mjs";
import { launchBrowser, phonePage, root, startServer } from "./harness.mjs";
import { launchWebKit } from "./webkit.mjs";

const catalogue = JSON.parse(readFileSync(path.join(root, "assets", "catalogue.json"), "utf8"));
const sounds = catalogue.entries.filter((e) => e.kind === "sound");
const durationOf = (name) => sounds.find((e) => e.name === name).duration;
const music = ["bg.mp3", "NightLoveSceneBg.mp3"];
const catches = ["Eat.mp3", "EatHeart.mp3", "EatBook.mp3"]; // a ring, a heart, a love book
const sampleRate = 22050; // the files' own: no resampling between the decoder and the numbers

/// The decoded sound of one site file, measured in the page (16-bit steps).
function measure(page, url, rate, whole) {
  return page.evaluate(async (url, rate, whole) => {
    const bytes = await (await fetch(url)).arrayBuffer();
    const buffer = await new OfflineAudioContext(1, 1, rate).decodeAudioData(bytes);
    const samples = buffer.getChannelData(0);
    let largestStep = 0, peak = Math.abs(samples[0]);
    for (let i = 1; i < samples.length; ++i) {
      largestStep = Math.max(largestStep, Math.abs(samples[i] - samples[i - 1]));
      peak = Math.max(peak, Math.abs(samples[i]));
    }
    const seam = Math.abs(samples[samples.length - 1] - samples[0]);
    let beyond = 0; // the loudest sample after the sound's own length
    for (let i = whole; i < samples.length; ++i)
      beyond = Math.max(beyond, Math.abs(samples[i]));
    return { length: buffer.length, seam: seam * 32768, largestStep: largestStep * 32768, peak: peak * 32768,
             beyond: beyond * 32768 };
  }, url, rate, whole);
}

const engines = [
  ["Chromium", async () => { const browser = await launchBrowser();
    return { phonePage: () => phonePage(browser), close: () => browser.close() }; }],
  ["Firefox", launchFirefox],
  ["WebKit", launchWebKit],
];

for (const [engine, launch] of engines) {
  test(`${engine} decodes every sound whole, the music as a seamless loop, the catches above it`, { timeout: 300000 }, async () => {
    const server = await startServer();
    const browser = await launch();
    try {
      const page = await browser.phonePage();
      await page.goto(`${server.url}files.json`); // any page of the site's origin
      const url = (name) => `${server.url}res/Audio/${name}`;
      const lengthOf = (name) => Math.floor(durationOf(name) * sampleRate); // as the generator counts
      for (const { name } of sounds) {
        const heard = await measure(page, url(name), sampleRate, lengthOf(name));
        assert.ok(heard.length >= lengthOf(name), `${name} decodes whole: ${heard.length} of ${lengthOf(name)} samples`);
        assert.ok(heard.beyond < 64, `${name}: only silence after its end (up to ${heard.beyond})`);
      }
      let musicPeak = 0;
      for (const name of music) {
        const heard = await measure(page, url(name), sampleRate, lengthOf(name));
        assert.equal(heard.length, lengthOf(name), `${name} decodes to its loop, no padding`);
        assert.ok(heard.seam <= heard.largestStep,
          `${name}: the seam's jump ${heard.seam} is within the tune's own steps (up to ${heard.largestStep})`);
        musicPeak = Math.max(musicPeak, heard.peak);
      }
      for (const name of catches) {
        const heard = await measure(page, url(name), sampleRate, lengthOf(name));
        assert.ok(heard.peak > 1.5 * musicPeak, `${name} peaks at ${heard.peak}, the music at ${musicPeak}`);
      }
    } finally {
      await browser.close();
      server.stop();
    }
  });
}

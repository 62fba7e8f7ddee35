// Chromium's bot plays the native build's runs (bot-runs.mjs).
import { testBotPlaysNativeRuns } from "./bot-runs.mjs";
import { launchBrowser, phonePage } from "./harness.mjs";

testBotPlaysNativeRuns("Chromium", async () => {
  const browser = await launchBrowser();
  return { phonePage: () => phonePage(browser), close: () => browser.close() };
});

// WebKit's bot plays the native build's runs (bot-runs.mjs).
import { testBotPlaysNativeRuns } from "./bot-runs.mjs";
import { launchWebKit } from "./webkit.mjs";

testBotPlaysNativeRuns("WebKit", launchWebKit);

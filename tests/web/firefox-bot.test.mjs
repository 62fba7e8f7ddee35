// Firefox's bot plays the native build's runs (bot-runs.mjs).
import { testBotPlaysNativeRuns } from "./bot-runs.mjs";
import { launchFirefox } from "./firefox.mjs";

testBotPlaysNativeRuns("Firefox", launchFirefox);

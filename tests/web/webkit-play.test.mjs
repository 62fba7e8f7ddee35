// WebKit plays by touch on a phone's screen (touch-run.mjs).
import { testPlaysByTouch } from "./touch-run.mjs";
import { launchWebKit } from "./webkit.mjs";

testPlaysByTouch("WebKit", launchWebKit);

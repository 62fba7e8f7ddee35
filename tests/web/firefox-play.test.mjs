// Firefox plays by touch on a phone's screen (touch-run.mjs).
import { launchFirefox } from "./firefox.mjs";
import { testPlaysByTouch } from "./touch-run.mjs";

testPlaysByTouch("Firefox", launchFirefox);

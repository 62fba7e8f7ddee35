// The page's entries in the tab's history, and how the page leaves once the player has quit the game.
// While the game runs, one entry of the page's own sits on top of the one it was opened on, so that the browser's
// back reaches the game as its back key (which asks whether to quit). Every entry the page makes says how many of
// the page's entries it is from the page before the game, and whether the tab had one: leaving goes back exactly
// that far, also after a reload (which keeps the entry it reloads).
"use strict";
window.PondlightLeave = (function () {
  let onBack = null;

  const isOurs = (state) => state !== null && typeof state === "object" && state.pondlight === true;

  /// Hands every back of the browser to `backKey` until the game ends.
  function keepBack(backKey) {
    const opened = isOurs(history.state) ? history.state : { pondlight: true, depth: 1, cameFromPage: history.length > 1 };
    history.replaceState({ ...opened, top: false }, "");
    const pushTop = () => {
      const floor = isOurs(history.state) ? history.state : opened;
      history.pushState({ ...floor, depth: floor.depth + 1, top: true }, "");
    };
    pushTop();
    onBack = () => {
      backKey();
      pushTop();
    };
    window.addEventListener("popstate", onBack);
  }

  /// An installed app: started from the home screen in a window of its own, not from a page.
  function isInstalledApp() {
    return navigator.standalone === true ||
      ["standalone", "fullscreen", "minimal-ui"].some((mode) => window.matchMedia(`(display-mode: ${mode})`).matches);
  }

  /// Once the game has ended: the browser's back is the browser's again; after `written` (the profile's last
  /// write) settles, an installed app closes its window, a page goes back to the page the player came from.
  /// Where neither can be, the page stays on its own first entry, so that a back leaves it, and says "stay".
  async function leave(written) {
    if (onBack) window.removeEventListener("popstate", onBack);
    onBack = null;
    await written;
    const here = isOurs(history.state) ? history.state : null;
    if (isInstalledApp()) {
      window.close();
      if (window.closed) return "closed";
    } else if (here && here.cameFromPage) {
      history.go(-here.depth);
      return "back";
    }
    if (here && here.top) history.back();
    return "stay";
  }

  return { keepBack, leave };
})();

// One game per profile at a time. The tab that plays holds the profile's lock (Web Locks) for as long as it may
// write the profile. Another tab of the page finds the lock taken and waits for the player to choose to play
// there; it then asks the playing tab, over a BroadcastChannel, to save and stop, and starts only once that tab
// has let the lock go, its last store write ended. Where the browser has no Web Locks, every tab plays as before.
"use strict";
(function () {
  const lockName = "pondlight-profile:/save";
  const channelName = "pondlight-profile";

  window.PondlightOneTab = {
    available: Boolean(navigator.locks && navigator.locks.request && window.BroadcastChannel),

    /// Resolves once this tab may play. When another tab plays, `whenBusy()` is awaited first (it resolves when
    /// the player asks to play here), unless `takeOver` says the player already asked. Later, when another tab
    /// asks for the game, `handOver()` is awaited (this tab's save and stop), the lock goes, then `movedAway()`.
    async hold(how) {
      // A browser that refuses the lock (an opaque origin, say) plays as one without it.
      if (this.available) await this.claim(how).catch((e) => console.warn("pondlight: no profile lock: " + e));
    },

    async claim({ takeOver, whenBusy, handOver, movedAway }) {
      const channel = new BroadcastChannel(channelName);
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      const granted = await new Promise((resolve, reject) => {
        navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
          resolve(Boolean(lock));
          return lock ? held : undefined;
        }).catch(reject);
      });
      if (!granted) {
        if (!takeOver) await whenBusy();
        await new Promise((resolve, reject) => {
          navigator.locks.request(lockName, () => { resolve(); return held; }).catch(reject);
          channel.postMessage("hand-over");
        });
      }
      channel.onmessage = async (event) => {
        if (event.data !== "hand-over") return;
        channel.onmessage = null;
        try { await handOver(); } finally {
          release();
          channel.close();
          movedAway();
        }
      };
    },
  };
})();

// The resources the game may read only after its first screen: fetched in the background once the title has
// its play button, and written into the game's file system as each arrives. The game reads its files
// synchronously, so a file it asks for before its turn came (a screen opened early on a slow network) is fetched
// there and then, with a synchronous request, and is in place when the game's read goes on: the game never
// finds a listed file missing. Sounds are the exception: the page decodes them asynchronously anyway, so one
// still on its way stands as an empty file and its decoding waits for it (arrival()).
"use strict";
self.PondlightLaterFiles = (function () {
  const sets = () => self.PondlightPictureSets;

  /// A file's bytes with a synchronous request (twice at most), or null. Binary through a text response: the
  /// one way a window's synchronous request returns bytes.
  function fetchNow(url) {
    for (let tryNumber = 0; tryNumber < 2; ++tryNumber) {
      try {
        const request = new XMLHttpRequest();
        request.open("GET", url, false);
        request.overrideMimeType("text/plain; charset=x-user-defined");
        if (tryNumber) request.setRequestHeader("Cache-Control", "no-cache");
        request.send();
        if (request.status !== 200) continue;
        const text = request.responseText;
        const bytes = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
        return bytes;
      } catch (e) { /* tried once more */ }
    }
    return null;
  }

  /// "/res/./Image//a.png" as "/res/Image/a.png".
  function tidy(path) {
    return path.replace(/\/(\.\/)+/g, "/").replace(/\/{2,}/g, "/");
  }

  /// Takes over `entries` (of res/files.json, each with the `plain` twin a dense picture falls back on) for the
  /// module's file system. `place(path, bytes)` writes a file; `download(entries, arrived)` fetches them in the
  /// background and calls `arrived(path, bytes, name)` for each (`name`: the file fetched for it) and returns
  /// the paths it could not have even the second time, which go to `cannotHave(paths)`.
  /// Returns { start, done, onDemand, arrival }: start() begins the background downloads; `done` settles once
  /// they have ended (a file they could not have is fetched when the game asks for it); `onDemand` names the
  /// files the game asked for before they came; arrival(path) is the promise of a sound on its way, or null.
  function take(module, entries, { place, download, cannotHave }) {
    const FS = module.FS;
    const isSound = (path) => /\.(mp3|ogg|wav)$/i.test(path);
    const waiting = new Map(entries.filter((entry) => !isSound(entry.path))
      .map((entry) => ["/res/" + entry.path, entry]));
    // "/res/..." of each sound on its way -> { promise, resolve, reject }; its empty stand-in lets the game find it.
    const sounds = new Map();
    for (const entry of entries.filter((e) => isSound(e.path))) {
      const coming = {};
      coming.promise = new Promise((resolve, reject) => { coming.resolve = resolve; coming.reject = reject; });
      coming.promise.catch(() => {});
      sounds.set("/res/" + entry.path, coming);
      place(entry.path, new Uint8Array(0));
    }
    const onDemand = [];
    const originals = {};
    let resolveDone;
    const done = new Promise((resolve) => { resolveDone = resolve; });

    function settle(path) {
      waiting.delete(path);
      if (waiting.size) return;
      for (const name of Object.keys(originals)) FS[name] = originals[name];
    }

    /// The file of the entry `path` came, as the file `name` (its plain twin when the dense one failed).
    function arrived(path, bytes, name = path) {
      const key = "/res/" + path;
      const sound = sounds.get(key);
      if (sound) {
        sounds.delete(key);
        place(name, bytes);
        sound.resolve();
        return;
      }
      if (!waiting.has(key)) return; // fetched on demand meanwhile: the same bytes are in place
      waiting.delete(key);
      place(name, bytes);
      settle(key);
    }

    /// The game is about to look at `path`: if it is one of the files still on their way, it is fetched now.
    function beforeUse(path) {
      if (typeof path !== "string") return;
      const key = tidy(path);
      const entry = waiting.get(key);
      if (!entry) return;
      waiting.delete(key); // before the write below, which looks at the path again
      let name = entry.path;
      let bytes = fetchNow(sets().source(entry));
      if (!bytes && entry.plain) {
        name = entry.plain.path;
        bytes = fetchNow(sets().source(entry.plain));
      }
      onDemand.push(entry.path);
      if (!bytes) {
        console.error("pondlight: cannot fetch " + entry.path + " now that the game asks for it");
        waiting.set(key, entry); // the background's copy is still placed if it comes
        return;
      }
      place(name, bytes);
      settle(key);
    }

    if (waiting.size) {
      for (const name of ["stat", "lstat", "open"]) {
        const original = FS[name];
        originals[name] = original;
        FS[name] = function (path, ...rest) {
          beforeUse(path);
          return original.call(FS, path, ...rest);
        };
      }
    }

    /// The promise of the sound at `path` ("/res/...") while it is on its way, else null.
    const arrival = (path) => {
      const coming = typeof path === "string" && sounds.get(tidy(path));
      return coming ? coming.promise : null;
    };

    function start() {
      if (!waiting.size && !sounds.size) {
        resolveDone();
        return done;
      }
      const key = (entry) => "/res/" + entry.path;
      const left = entries.filter((entry) => waiting.has(key(entry)) || sounds.has(key(entry)));
      download(left, arrived).then((missing) => {
        // What could not be had in the background is fetched again if the game asks for it; a sound is not.
        for (const [key, sound] of sounds) sound.reject(new Error("cannot download " + key));
        sounds.clear();
        if (missing.length) cannotHave(missing);
        resolveDone();
      });
      return done;
    }

    return { start, done, onDemand, arrival };
  }

  return { take };
})();

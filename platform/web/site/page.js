// The page around the game: downloads the game and the files of the picture set its title needs with a progress
// bar (a file that fails is fetched once more, then the page stops with one screen that offers a reload), the
// set's other files in the background once the title shows its play button (later-files.js), keeps the profile
// folder in IndexedDB for one tab at a time (one-tab.js), starts the WebAssembly, shows the one clear
// message when something is wrong, leaves (leave.js) or shows its play-again screen once the player quits, and
// offers the test hook window.pondlight. Everything the game decides happens in C++.
"use strict";
(function () {
  const messageBox = document.getElementById("message");
  const loading = document.getElementById("loading");
  const progressBar = document.getElementById("progress");
  const progressMeter = document.getElementById("progress-bar");
  const progressText = document.getElementById("progress-text");
  const thanks = document.getElementById("thanks");
  const halt = document.getElementById("halt");
  let game = null; // the Emscripten module once it runs
  let laterFiles = null; // the files that come after the game started (later-files.js)
  let stopped = false; // the page failed to load the game, or handed it to another tab: main never runs here
  let resolveReady;

  const hook = {
    ready: new Promise((resolve) => { resolveReady = resolve; }),
    firstFrameMs: null,
    error: null,
    botLines: [],
    botDone: false,
    left: null, // once the player has quit: "closed", "back" or "stay" (the play-again screen)
    halted: null, // the screen that stands in for the game: "another-tab", "moved" or "failed"
    persistent: null, // what the browser answered when asked to keep the profile's storage
    laterFiles: null, // "waiting", "downloading", then "done": the files the first screen does not need
    onDemand: [], // the files the game asked for before the background brought them
    decodedAhead: [], // the title's pictures the page's worker decoded ("/res/...")
    state() {
      if (!game) return { screen: "loading", leftRaised: false, rightRaised: false, score: 0, bestScore: 0, flowers: 0,
        runsEnded: 0, frame: 0, buttons: [] };
      return JSON.parse(game.UTF8ToString(game._pondlight_state()));
    },
    frameCostMs(frames) { return game ? game._pondlight_frame_cost_ms(frames | 0) : null; },
  };
  window.pondlight = hook;

  /// The one clear message: the first thing that went wrong, kept in pondlight.error and shown at the top for a
  /// while; what follows from it (or comes later) goes to the console only.
  function showMessage(text) {
    console.error("pondlight: " + text);
    if (hook.error !== null) return;
    hook.error = text;
    messageBox.textContent = text;
    messageBox.hidden = false;
    // It lets touches through to the game (the shop's return button sits under it) and goes after a while.
    setTimeout(() => { messageBox.hidden = true; }, 12000);
  }

  /// The screen that stands in for the game, with its one button.
  function showHalt(kind, text, label, onPress) {
    hook.halted = kind;
    document.getElementById("halt-text").textContent = text;
    const press = document.getElementById("halt-button");
    press.textContent = label;
    press.onclick = () => { press.onclick = null; onPress(); };
    halt.hidden = false;
  }

  /// A part of the game could not be had even the second time: the page stops there, with a reload, rather
  /// than start a game that would lack it.
  function failLoad(part) {
    if (stopped && hook.halted === "failed") return;
    stopped = true;
    const text = `Part of the game (${part}) could not be loaded. Check the connection and reload.`;
    console.error("pondlight: " + text);
    if (hook.error === null) hook.error = text;
    loading.classList.add("done");
    showHalt("failed", text, "Reload", () => location.reload());
  }

  function setProgress(done, total) {
    const share = total > 0 ? Math.min(1, done / total) : 0;
    progressBar.style.width = (share * 100).toFixed(1) + "%";
    progressMeter.setAttribute("aria-valuenow", String(Math.round(share * 100)));
    progressText.textContent = `Loading… ${(done / 1e6).toFixed(1)} of ${(total / 1e6).toFixed(1)} MB`;
  }

  /// The bytes of a file, fetched a second time when the first answer fails; null when neither could be had.
  /// The bytes of a failed try leave the progress again. What comes whole goes into the offline copy too.
  async function download(url, onBytes) {
    for (let tryNumber = 0; tryNumber < 2; ++tryNumber) {
      let counted = 0;
      const got = await downloadOnce(url, (count) => { counted += count; onBytes(count); },
        tryNumber ? { cache: "reload" } : {});
      if (got) {
        offlineCopy.keep(url, got.bytes, got.type);
        return got.bytes;
      }
      if (counted) onBytes(-counted);
    }
    return null;
  }

  /// { bytes, type } of one answer, or null.
  async function downloadOnce(url, onBytes, options) {
    let response;
    try { response = await fetch(url, options); } catch (e) { return null; }
    if (!response.ok) return null;
    const type = response.headers.get("Content-Type");
    const bytes = await bodyOf(response, onBytes);
    return bytes && { bytes, type };
  }

  async function bodyOf(response, onBytes) {
    if (!response.body || !response.body.getReader) {
      const whole = new Uint8Array(await response.arrayBuffer());
      onBytes(whole.length);
      return whole;
    }
    const reader = response.body.getReader();
    const pieces = [];
    let length = 0;
    for (;;) {
      let part;
      try { part = await reader.read(); } catch (e) { return null; }
      if (part.done) break;
      pieces.push(part.value);
      length += part.value.length;
      onBytes(part.value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const piece of pieces) { bytes.set(piece, at); at += piece.length; }
    return bytes;
  }

  async function listing(url) {
    try {
      const response = await fetch(url, { cache: "no-cache" });
      return response.ok ? await response.json() : null;
    } catch (e) { return null; }
  }

  /// The resources of `entries` (of res/files.json), a few at a time; the names of those that could not be had.
  /// A dense picture that cannot be had is replaced by its plain twin, which the engine falls back on. A picture
  /// comes as its WebP copy where the site has one (picture-sets.js), under its own name all the same. Each file
  /// that comes goes to `arrived(the entry's path, bytes, the path it is stored under)`.
  async function downloadResources(entries, onBytes, arrived = () => {}) {
    const files = [];
    const missing = [];
    let next = 0;
    async function worker() {
      while (next < entries.length) {
        const entry = entries[next++];
        const sets = window.PondlightPictureSets;
        let path = entry.path;
        let bytes = await download(sets.source(entry), onBytes);
        if (!bytes && entry.plain) {
          path = entry.plain.path;
          bytes = await download(sets.source(entry.plain), onBytes);
        }
        if (bytes) {
          files.push({ path, bytes });
          arrived(entry.path, bytes, path);
        } else {
          missing.push(entry.path);
        }
      }
    }
    await Promise.all([worker(), worker(), worker(), worker(), worker(), worker()]);
    return { files, missing };
  }

  /// The offline copy the service worker answers from (sw.js, its cache named after the site's version): what
  /// the page downloads goes straight into it, so that the worker's install has nothing left to fetch again.
  const offlineCopy = {
    cache: null,
    open(version) {
      if (!version || typeof caches === "undefined" || !("serviceWorker" in navigator) || !window.isSecureContext)
        return;
      this.cache = caches.open("pondlight-" + version).catch(() => null);
    },
    keep(url, bytes, type) {
      if (!this.cache) return;
      const headers = type ? { "Content-Type": type } : {};
      this.cache.then((cache) => cache && cache.put(url, new Response(bytes, { headers }))).catch(() => {});
    },
  };

  const listed = (paths) => paths.slice(0, 3).join(", ") + (paths.length > 3 ? ", …" : "");
  const bytesOf = (entries) => entries.reduce((sum, entry) => sum + window.PondlightPictureSets.sourceBytes(entry), 0);

  function loadScriptOnce(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => { script.remove(); reject(new Error("cannot load " + src)); };
      document.body.appendChild(script);
    });
  }

  const loadScript = (src) => loadScriptOnce(src).catch(() => loadScriptOnce(src));

  /// The profile folder, /save, kept in IndexedDB: read back before the game starts. When the browser refuses
  /// it, the game plays without keeping anything, and never writes over what may be stored.
  function mountStore(module, store) {
    const FS = module.FS;
    FS.mkdir("/save");
    try {
      if (!window.indexedDB) throw new Error("IndexedDB is not available");
      FS.mount(module.IDBFS, {}, "/save");
    } catch (e) {
      store.failed(e, true);
      return Promise.resolve();
    }
    return new Promise((resolve) => {
      FS.syncfs(true, (error) => {
        if (error) store.failed(error, true);
        else store.usable = true;
        resolve();
      });
    });
  }

  function writeResource(module, name, bytes) {
    const FS = module.FS;
    const path = "/res/" + name;
    const folder = path.slice(0, path.lastIndexOf("/"));
    try {
      FS.mkdirTree(folder);
      FS.writeFile(path, bytes);
    } catch (e) {
      console.error("pondlight: cannot place " + path + ": " + e);
    }
  }

  const writeResources = (module, files) => { for (const file of files) writeResource(module, file.path, file.bytes); };

  function watchPage(module) {
    // The browser's back navigation is the device's back key while the game runs.
    window.PondlightLeave.keepBack(() => module._pondlight_back_key());
    window.addEventListener("pagehide", () => module._pondlight_page_hidden());
    window.addEventListener("pageshow", (event) => { if (event.persisted) module._pondlight_page_shown(); });
    for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
      document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
  }

  /// The player quit (the profile is saved and its write begun). The play-again screen covers the last frame at
  /// once: it is what stays when the page cannot leave, and what a return to this page shows. Playing again is
  /// a fresh start of the page, which reads the stored profile anew.
  function gameEnded(store) {
    thanks.hidden = false;
    document.getElementById("play-again").addEventListener("click", () => location.reload(), { once: true });
    window.PondlightLeave.leave(store.lastWrite).then((how) => {
      hook.left = how;
      if (how === "stay") document.getElementById("play-again").focus();
    });
  }

  /// The service worker keeps the page's files and the picture set the game used. A new version of the site, or
  /// another set, is a new worker script address, so the browser installs it and caches anew.
  function registerWorker(version, pictures) {
    if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
    const address = "sw.js?v=" + encodeURIComponent(version || "0") + "&pictures=" + encodeURIComponent(pictures);
    navigator.serviceWorker.register(address).catch((error) => {
      console.warn("pondlight: no offline play: " + error);
    });
  }

  function makeStore() {
    return {
      usable: false,
      reported: false,
      lastWrite: Promise.resolve(), // settles when the latest write to IndexedDB has ended
      failed(error, atStart) {
        if (atStart) this.usable = false;
        if (this.reported) return;
        this.reported = true;
        // The browser's own words when it gave a reason (a DOMException: quota, security), nothing otherwise.
        const why = error && typeof DOMException !== "undefined" && error instanceof DOMException && error.message
          ? ` (${error.message})` : "";
        showMessage(atStart
          ? `This browser does not let the game keep its progress${why}: you can play, but nothing will be kept.`
          : `The browser refused to store the latest progress${why}, perhaps because its storage is full. ` +
            "What was stored before is kept; the game goes on.");
      },
    };
  }

  /// The WebAssembly compiled while it downloads (its bytes counted on the way and kept for offline play),
  /// fetched once more if that fails; null when neither try gave a module.
  async function compileWasm(onBytes) {
    const streams = typeof WebAssembly.compileStreaming === "function" && typeof TransformStream === "function";
    for (let tryNumber = 0; tryNumber < 2; ++tryNumber) {
      let counted = 0;
      const count = (n) => { counted += n; onBytes(n); };
      try {
        const response = await fetch("pondlight.wasm", tryNumber ? { cache: "reload" } : {});
        if (!response.ok) throw new Error("pondlight.wasm: " + response.status);
        if (streams && response.body) {
          const [forCompiler, forCopy] = response.body.pipeThrough(new TransformStream({
            transform(chunk, controller) { count(chunk.length); controller.enqueue(chunk); },
          })).tee();
          const headers = { "Content-Type": "application/wasm" };
          const kept = new Response(forCopy, { headers }).arrayBuffer();
          const compiled = await WebAssembly.compileStreaming(new Response(forCompiler, { headers }));
          kept.then((bytes) => offlineCopy.keep("pondlight.wasm", new Uint8Array(bytes), headers["Content-Type"]));
          return compiled;
        }
        const bytes = await bodyOf(response, count);
        const compiled = await WebAssembly.compile(bytes);
        offlineCopy.keep("pondlight.wasm", bytes, "application/wasm");
        return compiled;
      } catch (e) {
        if (counted) onBytes(-counted);
      }
    }
    return null;
  }

  /// The WebAssembly downloaded and made ready, without running main yet; null (with the message shown) when it
  /// cannot be had.
  async function loadModule(store, onBytes) {
    const hasWasm = typeof WebAssembly !== "undefined";
    const [code, script] = await Promise.all([hasWasm ? compileWasm(onBytes) : null,
      loadScript("pondlight.js").then(() => true, () => false)]);
    if (!code || !script || typeof window.createPondlight !== "function") {
      failLoad(!code ? "pondlight.wasm" : "pondlight.js");
      return null;
    }
    const module = {
      canvas: document.getElementById("canvas"),
      // The module is compiled already: only its instance is made here.
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code), (e) => {
          console.warn("pondlight: the WebAssembly did not start: " + (e && e.message ? e.message : e));
          failLoad("pondlight.wasm");
        });
        return {};
      },
      noInitialRun: true, // main runs once the files of its picture set are in place
      pondlightStore: store,
      pondlightPage: {
        showMessage,
        runSaved() { keepStorage(store); },
        firstFrame() {
          if (hook.firstFrameMs !== null) return;
          hook.firstFrameMs = performance.now();
          loading.classList.add("done");
          resolveReady();
        },
        gameEnded() { gameEnded(store); },
        botLine(line) { hook.botLines.push(line); },
        arrival: (path) => (laterFiles ? laterFiles.arrival(path) : null),
        decodedPictures: null, // picture-decoding.js's, once the title's pictures are decoded
        botDone() { hook.botDone = true; },
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      // The toolchain's own words stay in the console.
      onAbort: () => failLoad("pondlight.wasm"),
    };
    try {
      return await window.createPondlight(module);
    } catch (e) {
      console.warn("pondlight: the WebAssembly did not start: " + (e && e.message ? e.message : e));
      failLoad("pondlight.wasm");
      return null;
    }
  }

  /// Once a run has been saved: the browser is asked to keep the profile's storage rather than clear it under
  /// pressure. It decides alone (and may ask the player), once per visit at most.
  function keepStorage(store) {
    if (keepStorage.asked || !navigator.storage || !navigator.storage.persist) return;
    keepStorage.asked = true;
    store.lastWrite
      .then(() => navigator.storage.persisted())
      .then((already) => already || navigator.storage.persist())
      .then((granted) => { hook.persistent = granted; }, (e) => console.warn("pondlight: " + e));
  }

  /// This tab's claim on the profile (one-tab.js): the game starts only once it is granted.
  function claimProfile(store) {
    let takeOver = false;
    try {
      takeOver = sessionStorage.getItem("pondlight-take-over") === "1";
      sessionStorage.removeItem("pondlight-take-over");
    } catch (e) { /* no session storage: the player presses play here once more */ }
    return window.PondlightOneTab.hold({
      takeOver,
      whenBusy: () => new Promise((resolve) => {
        showHalt("another-tab", "Pondlight is open in another tab.", "Play here", () => {
          halt.hidden = true;
          hook.halted = null;
          resolve();
        });
      }),
      async handOver() {
        stopped = true;
        if (game) game._pondlight_hand_over();
        await store.lastWrite;
        store.usable = false; // the other tab writes the profile now
      },
      movedAway() {
        loading.classList.add("done");
        showHalt("moved", "The game moved to another tab.", "Play here", () => {
          try { sessionStorage.setItem("pondlight-take-over", "1"); } catch (e) { /* asked again after the reload */ }
          location.reload();
        });
      },
    });
  }

  /// Once the title shows its play button (or a few seconds after the first frame, whatever the game shows
  /// first), when the first screen's own downloads are long over.
  function whenTitleIsUp() {
    return hook.ready.then(() => new Promise((resolve) => {
      const latest = performance.now() + 4000;
      const look = () => {
        const s = hook.state();
        if (performance.now() > latest || (s.buttons || []).some((b) => b.name === "UI_PlayBtn")) resolve();
        else setTimeout(look, 200);
      };
      look();
    }));
  }

  async function start() {
    const [pageList, resourceList] = await Promise.all([listing("files.json"), listing("res/files.json")]);
    if (!resourceList) {
      failLoad("res/files.json");
      return;
    }
    const version = pageList && pageList.version;
    offlineCopy.open(version);
    // The code and the files every picture set needs come at once; then the game itself names the set its screen
    // needs (pondlight_picture_folder, the launch's own rule), and only that set's pictures follow. Of both, only
    // what the title needs comes before the game starts, the rest afterwards (first-screen.js); an offline copy
    // that already answers this page has every file at hand, so then all of them come first. The bar counts
    // what is fetched before the start: the set's share joins it once the set is known.
    const sets = window.PondlightPictureSets;
    const firstScreen = window.PondlightFirstScreen;
    const kept = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
    const split = (entries) => (kept ? [entries, []] : firstScreen.split(resourceList, entries));
    const [shared, sharedLater] = split(sets.shared(resourceList));
    const wasmEntry = pageList && pageList.files.find((f) => f.path === "pondlight.wasm");
    let total = bytesOf(shared) + (wasmEntry ? wasmEntry.bytes : 0);
    let done = 0;
    const onBytes = (count) => { done += count; setProgress(done, total); };
    setProgress(0, total);

    const store = makeStore();
    const claimed = claimProfile(store);
    // The title's pictures are decoded off this thread as they come (picture-decoding.js).
    const decoding = window.PondlightPictureDecoding.start();
    const decode = (entryPath, bytes, path) => {
      if (firstScreen.forTitle(resourceList, path)) decoding.add("/res/" + path, bytes);
    };
    const sharedDownload = downloadResources(shared, onBytes, decode);
    const module = await loadModule(store, onBytes);
    if (!module) return;
    const folder = module.UTF8ToString(module._pondlight_picture_folder());
    const [pictures, picturesLater] = split(sets.pictures(resourceList, folder));
    total += bytesOf(pictures);
    setProgress(done, total);
    const [everyones, own] = await Promise.all([sharedDownload, downloadResources(pictures, onBytes, decode)]);
    const missing = everyones.missing.concat(own.missing);
    if (missing.length) {
      failLoad(listed(missing));
      return;
    }
    writeResources(module, everyones.files.concat(own.files));
    await decoding.settled();
    hook.decodedAhead = decoding.names();
    module.pondlightPage.decodedPictures = decoding;
    // The rest in the order first-screen.js gives, whichever list they came from.
    const [, rest] = firstScreen.split(resourceList, sharedLater.concat(picturesLater));
    const later = laterFiles = window.PondlightLaterFiles.take(module, rest, {
      place: (name, bytes) => writeResource(module, name, bytes),
      download: (entries, arrived) => downloadResources(entries, () => {}, arrived).then((result) => result.missing),
      // The game already plays: it goes on, and the player hears what is missing.
      cannotHave: (paths) =>
        showMessage(`Part of the game (${listed(paths)}) could not be loaded. Check the connection and reload.`),
    });
    hook.onDemand = later.onDemand;
    hook.laterFiles = "waiting";
    await claimed;
    if (stopped) return;
    await mountStore(module, store);
    if (stopped) return;

    game = module;
    watchPage(game);
    game.callMain([]);
    await whenTitleIsUp();
    hook.laterFiles = "downloading";
    await later.start();
    hook.laterFiles = "done";
    // The worker's install finds the files the page kept and fetches only the page's own.
    registerWorker(version, folder);
  }

  start().catch((e) => {
    console.warn("pondlight: " + (e && e.message ? e.message : e));
    failLoad("the page");
  });
})();

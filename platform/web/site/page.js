// The page around the game: downloads the game and the files of the picture set it asks for with a progress bar,
// keeps the profile folder in IndexedDB, starts the WebAssembly, shows the one clear message when something is
// wrong, leaves (leave.js) or shows its play-again screen once the player quits, and offers the test hook
// window.pondlight. Everything the game decides happens in C++.
"use strict";
(function () {
  const messageBox = document.getElementById("message");
  const loading = document.getElementById("loading");
  const progressBar = document.getElementById("progress");
  const progressText = document.getElementById("progress-text");
  const thanks = document.getElementById("thanks");
  let game = null; // the Emscripten module once it runs
  let resolveReady;

  const hook = {
    ready: new Promise((resolve) => { resolveReady = resolve; }),
    firstFrameMs: null,
    error: null,
    botLines: [],
    botDone: false,
    left: null, // once the player has quit: "closed", "back" or "stay" (the play-again screen)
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

  function setProgress(done, total) {
    const share = total > 0 ? Math.min(1, done / total) : 0;
    progressBar.style.width = (share * 100).toFixed(1) + "%";
    progressText.textContent = `Loading… ${(done / 1e6).toFixed(1)} of ${(total / 1e6).toFixed(1)} MB`;
  }

  /// The bytes of a file, reporting each piece as it arrives; null when it cannot be had.
  async function download(url, onBytes) {
    let response;
    try { response = await fetch(url); } catch (e) { return null; }
    if (!response.ok) return null;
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
  /// A dense picture that cannot be had is replaced by its plain twin, which the engine falls back on.
  async function downloadResources(entries, onBytes) {
    const files = [];
    const missing = [];
    let next = 0;
    async function worker() {
      while (next < entries.length) {
        const entry = entries[next++];
        let path = entry.path;
        let bytes = await download(window.PondlightPictureSets.address(path), onBytes);
        if (!bytes && entry.plain) {
          path = entry.plain;
          bytes = await download(window.PondlightPictureSets.address(path), onBytes);
        }
        if (bytes) files.push({ path, bytes });
        else missing.push(path);
      }
    }
    await Promise.all([worker(), worker(), worker(), worker(), worker(), worker()]);
    return { files, missing };
  }

  const bytesOf = (entries) => entries.reduce((sum, entry) => sum + entry.bytes, 0);

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error("cannot load " + src));
      document.body.appendChild(script);
    });
  }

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

  function writeResources(module, files) {
    const FS = module.FS;
    for (const file of files) {
      const path = "/res/" + file.path;
      const folder = path.slice(0, path.lastIndexOf("/"));
      try {
        FS.mkdirTree(folder);
        FS.writeFile(path, file.bytes);
      } catch (e) {
        console.error("pondlight: cannot place " + path + ": " + e);
      }
    }
  }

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

  /// The WebAssembly downloaded and made ready, without running main yet; null (with the message shown) when it
  /// cannot be had.
  async function loadModule(store, onBytes) {
    const [code, script] = await Promise.all([download("pondlight.wasm", onBytes),
      loadScript("pondlight.js").then(() => true, () => false)]);
    if (!code) {
      showMessage("The game (pondlight.wasm) could not be downloaded: check the connection and reload.");
      return null;
    }
    if (!script) {
      showMessage("The game (pondlight.js) could not be downloaded: check the connection and reload.");
      return null;
    }
    const module = {
      canvas: document.getElementById("canvas"),
      wasmBinary: code.buffer,
      noInitialRun: true, // main runs once the files of its picture set are in place
      pondlightStore: store,
      pondlightPage: {
        showMessage,
        firstFrame() {
          if (hook.firstFrameMs !== null) return;
          hook.firstFrameMs = performance.now();
          loading.classList.add("done");
          resolveReady();
        },
        gameEnded() { gameEnded(store); },
        botLine(line) { hook.botLines.push(line); },
        botDone() { hook.botDone = true; },
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    };
    try {
      return await window.createPondlight(module);
    } catch (e) {
      showMessage("The game could not start in this browser: " + (e && e.message ? e.message : e));
      return null;
    }
  }

  async function start() {
    const [pageList, resourceList] = await Promise.all([listing("files.json"), listing("res/files.json")]);
    if (!resourceList) {
      showMessage("The game's file list (res/files.json) could not be downloaded: check the connection and reload.");
      return;
    }
    // The code and the files every picture set needs come at once; then the game itself names the set its screen
    // needs (pondlight_picture_folder, the launch's own rule), and only that set's pictures follow. The bar counts
    // what is fetched: the set's share joins it once the set is known.
    const sets = window.PondlightPictureSets;
    const shared = sets.shared(resourceList);
    const wasmEntry = pageList && pageList.files.find((f) => f.path === "pondlight.wasm");
    let total = bytesOf(shared) + (wasmEntry ? wasmEntry.bytes : 0);
    let done = 0;
    const onBytes = (count) => { done += count; setProgress(done, total); };
    setProgress(0, total);

    const store = makeStore();
    const sharedDownload = downloadResources(shared, onBytes);
    const module = await loadModule(store, onBytes);
    if (!module) return;
    const folder = module.UTF8ToString(module._pondlight_picture_folder());
    const pictures = sets.pictures(resourceList, folder);
    total += bytesOf(pictures);
    setProgress(done, total);
    const [everyones, own] = await Promise.all([sharedDownload, downloadResources(pictures, onBytes)]);
    const missing = everyones.missing.concat(own.missing);
    if (missing.length) {
      const names = missing.slice(0, 3).join(", ") + (missing.length > 3 ? ", …" : "");
      showMessage(`${missing.length} game file${missing.length > 1 ? "s" : ""} could not be ` +
        `downloaded (${names}); the game goes on without ${missing.length > 1 ? "them" : "it"}.`);
    }
    writeResources(module, everyones.files.concat(own.files));
    await mountStore(module, store);

    game = module;
    watchPage(game);
    game.callMain([]);
    registerWorker(pageList && pageList.version, folder);
  }

  start().catch((e) => showMessage("The game could not start: " + (e && e.message ? e.message : e)));
})();

// The page's side of its picture decoder (picture-decoder.js, a Web Worker): the pictures the title needs are
// decoded there while the rest downloads, with the engine's own decode, and the game uploads their pixels to its
// graphics before its first frame (library.js) instead of decoding the files on its thread. A browser without
// workers, or a picture the worker cannot decode, leaves the decoding to the game, as for every picture the
// game reads later.
"use strict";
self.PondlightPictureDecoding = (function () {
  const isPicture = (path) => /\.png$/i.test(path);
  const kLongestWaitMs = 8000; // for the worker's last answer once everything has come

  /// Starts a decoder; returns { add(path, bytes), settled(), next(), get(path), take(path), names() }.
  function start() {
    let worker = null;
    const waiting = new Map(); // id -> resolve of { width, height, pixels } or null
    let lastId = 0;
    const coming = []; // the promises of the pictures added
    const pictures = new Map(); // "/res/..." -> { width, height, pixels }, until the game takes them
    const order = []; // the paths of `pictures`, for next()
    const decoded = []; // every path decoded here, for the test hook
    const stop = () => {
      if (worker) worker.terminate();
      worker = null;
      for (const resolve of waiting.values()) resolve(null);
      waiting.clear();
    };
    try {
      worker = new Worker("picture-decoder.js");
      worker.onmessage = (event) => {
        const { id, error, ...picture } = event.data;
        const resolve = waiting.get(id);
        waiting.delete(id);
        if (error) console.warn("pondlight: the page's decoder left a picture to the game: " + error);
        if (resolve) resolve(error ? null : picture);
      };
      worker.onerror = (event) => {
        event.preventDefault();
        console.warn("pondlight: the picture decoder stopped: " + (event.message || "no reason"));
        stop();
      };
    } catch (e) {
      worker = null;
    }

    /// The file at `path` ("/res/...") came with `bytes`: a picture goes to the worker at once.
    function add(path, bytes) {
      if (!worker || !isPicture(path)) return;
      const id = ++lastId;
      const copy = bytes.slice(); // the page keeps its own bytes for the game's file system
      coming.push(new Promise((resolve) => { waiting.set(id, resolve); }).then((picture) => {
        if (!picture) return;
        pictures.set(path, picture);
        order.push(path);
        decoded.push(path);
      }));
      worker.postMessage({ id, bytes: copy }, [copy.buffer]);
    }

    /// Settles once every picture added is decoded (or refused), or when the worker has not answered within a
    /// while (the game then decodes what is left itself); the worker goes then.
    async function settled() {
      let timer;
      const late = new Promise((resolve) => { timer = setTimeout(resolve, kLongestWaitMs); });
      await Promise.race([Promise.all(coming), late]);
      clearTimeout(timer);
      if (waiting.size) console.warn(`pondlight: the page's decoder did not answer for ${waiting.size} pictures`);
      stop();
      await Promise.all(coming);
    }

    /// The path of a picture decoded and not yet taken, or null.
    function next() {
      while (order.length) {
        const path = order.shift();
        if (pictures.has(path)) return path;
      }
      return null;
    }

    /// The pixels of the file at `path`, or null.
    const get = (path) => pictures.get(path) || null;

    /// The pixels of the file at `path`, given up by the page; null when it has none.
    function take(path) {
      const picture = pictures.get(path) || null;
      pictures.delete(path);
      return picture;
    }

    return { add, settled, next, get, take, names: () => decoded.slice() };
  }

  return { start };
})();

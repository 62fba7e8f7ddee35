// The page side of the game's browser front-end, called from C++: Web Audio, the profile's IndexedDB folder,
// the page's message and the address. Kept small: everything the game decides stays in C++.
mergeInto(LibraryManager.library, {
  $PondlightAudio: {
    context: null,
    making: null,  // the promise of the context, made at the first touch, click or key
    buffers: {},   // path -> AudioBuffer, or a Promise while it decodes
    broken: {},    // path -> true once it failed to decode: said once, never tried again
    effects: {},   // id -> {source, gain}
    music: null,   // {path, source, gain, loop, paused}
    effectsVolume: 1,
    musicVolume: 1,
    nextId: 1,
    // One context for the page; browsers start it suspended until the first touch, click or key.
    ensure: function() {
      if (PondlightAudio.context) return PondlightAudio.context;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      try { PondlightAudio.context = new Context(); } catch (e) { return null; }
      var unlock = function() {
        if (PondlightAudio.context.state !== 'running') PondlightAudio.context.resume().catch(function() {});
      };
      ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(type) {
        window.addEventListener(type, unlock, {capture: true, passive: true});
      });
      return PondlightAudio.context;
    },
    // The decoded sound of a resource file (the same file the desktop plays), decoded once.
    load: function(path) {
      // The page's audio context is made at the player's first touch, click or key, before which a browser
      // keeps a page silent anyway: making it takes the page a long while, better spent on the title's start.
      // The sounds asked for until then are decoded once it is there.
      if (!PondlightAudio.context) {
        if (!PondlightAudio.making) PondlightAudio.making = new Promise(function(made) {
          var types = ['touchstart', 'touchend', 'mousedown', 'keydown'];
          var first = function() {
            types.forEach(function(type) { window.removeEventListener(type, first, true); });
            made(PondlightAudio.ensure());
          };
          types.forEach(function(type) { window.addEventListener(type, first, {capture: true, passive: true}); });
        });
        return PondlightAudio.making.then(function(made) {
          return made ? PondlightAudio.load(path) : Promise.reject(new Error('no Web Audio'));
        });
      }
      var ctx = PondlightAudio.context;
      if (!ctx) return Promise.reject(new Error('no Web Audio'));
      if (PondlightAudio.broken[path]) return Promise.reject(new Error('cannot decode ' + path));
      var known = PondlightAudio.buffers[path];
      if (known) return known instanceof Promise ? known : Promise.resolve(known);
      // A sound the page still downloads in the background: decoded once it has come.
      var coming = Module['pondlightPage'] && Module['pondlightPage'].arrival ? Module['pondlightPage'].arrival(path) : null;
      if (coming) {
        var after = coming.then(function() { delete PondlightAudio.buffers[path]; return PondlightAudio.load(path); });
        PondlightAudio.buffers[path] = after;
        after.catch(function() { if (PondlightAudio.buffers[path] === after) delete PondlightAudio.buffers[path]; });
        return after;
      }
      var bytes;
      try { bytes = FS.readFile(path); } catch (e) { return Promise.reject(e); }
      var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
      var decoding = new Promise(function(resolve, reject) {
        // Browsers that also return a promise would report its rejection a second time: the callbacks say it.
        var returned = ctx.decodeAudioData(copy, resolve, reject);
        if (returned && returned.catch) returned.catch(function() {});
      })
        .then(function(buffer) { PondlightAudio.buffers[path] = buffer; return buffer; },
              function(error) { delete PondlightAudio.buffers[path];
                                PondlightAudio.broken[path] = true;
                                console.warn('pondlight: cannot decode sound ' + path + ': the game goes on without it');
                                throw error; });
      PondlightAudio.buffers[path] = decoding;
      return decoding;
    },
    start: function(buffer, loop, volume) {
      var ctx = PondlightAudio.context;
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      var gain = ctx.createGain();
      gain.gain.value = volume;
      source.connect(gain);
      gain.connect(ctx.destination);
      source.start();
      return {source: source, gain: gain};
    },
  },

  pondlight_audio_preload__deps: ['$PondlightAudio'],
  pondlight_audio_preload: function(path) {
    PondlightAudio.load(UTF8ToString(path)).catch(function() {});
  },
  pondlight_audio_unload__deps: ['$PondlightAudio'],
  pondlight_audio_unload: function(path) {
    delete PondlightAudio.buffers[UTF8ToString(path)];
  },
  pondlight_audio_play_effect__deps: ['$PondlightAudio'],
  pondlight_audio_play_effect: function(path, loop, gain) {
    var id = PondlightAudio.nextId++;
    var entry = {source: null, gain: null, stopped: false, gainValue: gain};
    var asked = performance.now();
    PondlightAudio.effects[id] = entry;
    PondlightAudio.load(UTF8ToString(path)).then(function(buffer) {
      // A short effect that only decoded well after its moment would sound out of place: dropped.
      if (entry.stopped || (!loop && performance.now() - asked > 300)) { delete PondlightAudio.effects[id]; return; }
      var played = PondlightAudio.start(buffer, !!loop, gain * PondlightAudio.effectsVolume);
      entry.source = played.source;
      entry.gain = played.gain;
      played.source.onended = function() { delete PondlightAudio.effects[id]; };
    }).catch(function() { delete PondlightAudio.effects[id]; });
    return id;
  },
  pondlight_audio_stop_effect__deps: ['$PondlightAudio'],
  pondlight_audio_stop_effect: function(id) {
    var entry = PondlightAudio.effects[id];
    if (!entry) return;
    entry.stopped = true;
    if (entry.source) try { entry.source.stop(); } catch (e) {}
    delete PondlightAudio.effects[id];
  },
  pondlight_audio_stop_all_effects__deps: ['$PondlightAudio', 'pondlight_audio_stop_effect'],
  pondlight_audio_stop_all_effects: function() {
    Object.keys(PondlightAudio.effects).forEach(function(id) { _pondlight_audio_stop_effect(+id); });
  },
  pondlight_audio_effects_volume__deps: ['$PondlightAudio'],
  pondlight_audio_effects_volume: function(volume) {
    PondlightAudio.effectsVolume = volume;
    Object.keys(PondlightAudio.effects).forEach(function(id) {
      var entry = PondlightAudio.effects[id];
      if (entry.gain) entry.gain.gain.value = entry.gainValue * volume;
    });
  },
  pondlight_audio_play_music__deps: ['$PondlightAudio', 'pondlight_audio_stop_music'],
  pondlight_audio_play_music: function(path, loop) {
    _pondlight_audio_stop_music();
    var music = {path: UTF8ToString(path), source: null, gain: null, loop: !!loop, paused: false, stopped: false};
    PondlightAudio.music = music;
    PondlightAudio.load(music.path).then(function(buffer) {
      if (music.stopped) return;
      var played = PondlightAudio.start(buffer, music.loop, PondlightAudio.musicVolume);
      music.source = played.source;
      music.gain = played.gain;
      played.source.onended = function() { if (PondlightAudio.music === music && !music.loop) PondlightAudio.music = null; };
    }).catch(function() { if (PondlightAudio.music === music) PondlightAudio.music = null; });
  },
  pondlight_audio_stop_music__deps: ['$PondlightAudio'],
  pondlight_audio_stop_music: function() {
    var music = PondlightAudio.music;
    if (!music) return;
    music.stopped = true;
    if (music.source) try { music.source.stop(); } catch (e) {}
    PondlightAudio.music = null;
  },
  pondlight_audio_pause_music__deps: ['$PondlightAudio'],
  pondlight_audio_pause_music: function(paused) {
    var music = PondlightAudio.music;
    if (music && music.gain) { music.paused = !!paused; music.gain.gain.value = paused ? 0 : PondlightAudio.musicVolume; }
  },
  pondlight_audio_music_playing__deps: ['$PondlightAudio'],
  pondlight_audio_music_playing: function() {
    var music = PondlightAudio.music;
    return music && !music.paused ? 1 : 0;
  },
  pondlight_audio_music_volume__deps: ['$PondlightAudio'],
  pondlight_audio_music_volume: function(volume) {
    PondlightAudio.musicVolume = volume;
    var music = PondlightAudio.music;
    if (music && music.gain && !music.paused) music.gain.gain.value = volume;
  },
  // The whole page's sound while it is hidden.
  pondlight_audio_suspend__deps: ['$PondlightAudio'],
  pondlight_audio_suspend: function(suspended) {
    var ctx = PondlightAudio.context;
    if (!ctx) return;
    (suspended ? ctx.suspend() : ctx.resume()).catch(function() {});
  },

  // Writes the profile folder's files to IndexedDB in one transaction, begun at once: a save made as the page
  // goes away (pagehide) is handed to the browser before the page is gone. The transaction is all or nothing,
  // so a refused or full store keeps what it held before; the page is told so once. store.lastWrite settles
  // when this write has ended (the store runs its writes in order, so all before it have ended too).
  pondlight_flush_store__deps: ['$FS', '$IDBFS'],
  pondlight_flush_store: function() {
    var store = Module.pondlightStore;
    if (!store || !store.usable) return;
    var db = IDBFS.dbs['/save'];
    if (!db) {
      store.lastWrite = new Promise(function(ended) {
        FS.syncfs(false, function(error) { if (error) store.failed(error, false); ended(); });
      });
      return;
    }
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var files = transaction.objectStore(IDBFS.DB_STORE_NAME);
      FS.readdir('/save').forEach(function(name) {
        if (name === '.' || name === '..' || name.indexOf('.tmp') >= 0) return;
        var path = '/save/' + name;
        var stat = FS.stat(path);
        if (!FS.isFile(stat.mode)) return;
        files.put({'timestamp': stat.mtime, 'mode': stat.mode, 'contents': FS.readFile(path)}, path);
      });
    } catch (e) {
      if (transaction) try { transaction.abort(); } catch (ignored) {}
      store.failed(e, false);
      return;
    }
    store.lastWrite = new Promise(function(ended) {
      transaction.oncomplete = function() { ended(); };
      transaction.onabort = function() { store.failed(transaction.error, false); ended(); };
    });
    if (transaction.commit) transaction.commit();
  },

  // Whether the profile folder came back from IndexedDB at start (otherwise nothing is ever written there, so a
  // store that could not be read is not overwritten by a fresh profile).
  pondlight_store_usable: function() {
    return Module.pondlightStore && Module.pondlightStore.usable ? 1 : 0;
  },

  // The one clear message of the page.
  pondlight_show_message: function(text) {
    if (Module.pondlightPage) Module.pondlightPage.showMessage(UTF8ToString(text));
  },
  pondlight_game_ended: function() {
    if (Module.pondlightPage) Module.pondlightPage.gameEnded();
  },
  pondlight_first_frame: function() {
    if (Module.pondlightPage) Module.pondlightPage.firstFrame();
  },
  pondlight_run_saved: function() {
    if (Module.pondlightPage) Module.pondlightPage.runSaved();
  },
  pondlight_bot_line: function(text) {
    if (Module.pondlightPage) Module.pondlightPage.botLine(UTF8ToString(text));
  },
  pondlight_bot_done: function() {
    if (Module.pondlightPage) Module.pondlightPage.botDone();
  },
  // A text for C++, which frees it.
  $pondlightText: function(text) {
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  pondlight_query__deps: ['$pondlightText', 'malloc'],
  pondlight_query: function() {
    return pondlightText(window.location.search || '');
  },
  pondlight_language__deps: ['$pondlightText', 'malloc'],
  pondlight_language: function() {
    return pondlightText((navigator.languages && navigator.languages[0]) || navigator.language || '');
  },
  // The pictures the page decoded ahead on its worker (picture-decoding.js) go to the graphics from here, without
  // passing through the game's memory.
  pondlight_next_decoded_picture__deps: ['$pondlightText', 'malloc'],
  pondlight_next_decoded_picture: function() {
    var pictures = Module.pondlightPage && Module.pondlightPage.decodedPictures;
    var path = pictures ? pictures.next() : null;
    return path ? pondlightText(path) : 0;
  },
  pondlight_upload_decoded_rows: function(path, width, height, firstRow, rows) {
    var pictures = Module.pondlightPage && Module.pondlightPage.decodedPictures;
    var picture = pictures ? pictures.get(UTF8ToString(path)) : null;
    if (!picture || picture.width !== width || picture.height !== height) return 0;
    var gl = GLctx, end = Math.min(height, firstRow + rows);
    if (firstRow === 0 && end === height) {
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, picture.pixels);
    } else {
      if (firstRow === 0) gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, firstRow, width, end - firstRow, gl.RGBA, gl.UNSIGNED_BYTE,
                       picture.pixels.subarray(firstRow * width * 4, end * width * 4));
    }
    if (end === height) pictures.take(UTF8ToString(path));
    return 1;
  },
  pondlight_forget_decoded_picture: function(path) {
    var pictures = Module.pondlightPage && Module.pondlightPage.decodedPictures;
    if (pictures) pictures.take(UTF8ToString(path));
  },
  pondlight_open_url: function(url) {
    try { window.open(UTF8ToString(url), '_blank', 'noopener'); return 1; } catch (e) { return 0; }
  },
});

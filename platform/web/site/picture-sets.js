// Which of the site's resources one picture set needs: what the page downloads before the game runs and what the
// service worker keeps for offline play. res/files.json lists every resource; its pictureFolders (1.5x, 2x) hold
// denser twins of plain pictures under the same names. The engine looks a name up in its set's folder first and
// falls back to the plain file, so a set needs its own pictures and the plain files it has no twin of. A picture
// may have a smaller lossless WebP copy too (its `webp`): the page fetches that one and stores its bytes under the
// picture's own name, since the engine tells the formats apart by their first bytes.
"use strict";
self.PondlightPictureSets = (function () {
  const folderOf = (list, path) => (list.pictureFolders || []).find((folder) => path.startsWith(folder + "/"));
  const plainName = (folder, path) => path.slice(folder.length + 1);

  /// The plain files that no picture folder has a twin of: every set needs them.
  function shared(list) {
    const twinned = new Set();
    for (const entry of list.files) {
      const folder = folderOf(list, entry.path);
      if (folder) twinned.add(plainName(folder, entry.path));
    }
    return list.files.filter((entry) => !folderOf(list, entry.path) && !twinned.has(entry.path));
  }

  /// What the set of `folder` ("" for the plain one) needs beyond the shared files: its own pictures, each with
  /// the entry of its plain twin (`plain`) to fall back on, and the plain pictures it has no twin of.
  function pictures(list, folder) {
    const own = folder ? list.files.filter((entry) => folderOf(list, entry.path) === folder) : [];
    const byPath = new Map(list.files.map((entry) => [entry.path, entry]));
    const replaced = new Set(own.map((entry) => plainName(folder, entry.path)));
    const everyones = new Set(shared(list).map((entry) => entry.path));
    const plain = list.files.filter((entry) => !folderOf(list, entry.path) && !everyones.has(entry.path) &&
      !replaced.has(entry.path));
    return own.map((entry) => ({ ...entry, plain: byPath.get(plainName(folder, entry.path)) })).concat(plain);
  }

  /// The address of a resource, relative to the site.
  const address = (path) => "res/" + path.split("/").map(encodeURIComponent).join("/");
  /// The address an entry's bytes come from: its WebP copy where it has one, else the file itself.
  const source = (entry) => address(entry.webp ? entry.webp.path : entry.path);
  /// How many bytes fetching an entry costs.
  const sourceBytes = (entry) => (entry.webp ? entry.webp.bytes : entry.bytes);

  return { shared, pictures, address, source, sourceBytes };
})();

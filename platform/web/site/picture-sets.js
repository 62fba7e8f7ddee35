// Which of the site's resources one picture set needs: what the page downloads before the game runs and what the
// service worker keeps for offline play. res/files.json lists every resource; its pictureFolders (1.5x, 2x) hold
// denser twins of plain pictures under the same names. The engine looks a name up in its set's folder first and
// falls back to the plain file, so a set needs its own pictures and the plain files it has no twin of.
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
  /// the name of its plain twin (`plain`) to fall back on, and the plain pictures it has no twin of.
  function pictures(list, folder) {
    const own = folder ? list.files.filter((entry) => folderOf(list, entry.path) === folder) : [];
    const replaced = new Set(own.map((entry) => plainName(folder, entry.path)));
    const everyones = new Set(shared(list).map((entry) => entry.path));
    const plain = list.files.filter((entry) => !folderOf(list, entry.path) && !everyones.has(entry.path) &&
      !replaced.has(entry.path));
    return own.map((entry) => ({ ...entry, plain: plainName(folder, entry.path) })).concat(plain);
  }

  /// The address of a resource, relative to the site.
  const address = (path) => "res/" + path.split("/").map(encodeURIComponent).join("/");

  return { shared, pictures, address };
})();

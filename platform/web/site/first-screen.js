// Which resources the game reads before its title shows the play button: the page downloads those before it
// starts the game, and the others afterwards (later-files.js), a first run's first. Names are those of the plain
// set; a dense twin counts as its plain file.
"use strict";
self.PondlightFirstScreen = (function () {
  // A fresh profile's (its costumes are the heroine's fifth and the companion's fourth): a returning player's
  // page has its offline copy and so every file before the start; one without it fetches another costume when
  // the game asks for it.
  // What the game reads before the title shows its play button: the scene's sheets, the counters, the heroine,
  // the companion and the love bar.
  const TITLE = [
    "Image/sk_res1.plist", "Image/sk_res1.png", "Image/sk_res2.plist", "Image/sk_res2.png",
    "Image/sk_res3.plist", "Image/sk_res3.png", "Image/sk_res4.plist", "Image/sk_res4.png",
    "Image/scoreNumber.png", "Image/flowerNumber.png", "Image/empty.png", "Image/Sk_happy5.png",
    "Animation/Sk50.plist", "Animation/Sk50.png", "Animation/Sk5.ExportJson",
    "Animation/Mh40.plist", "Animation/Mh40.png", "Animation/Mh4.ExportJson",
    "Image/LoveStatus_Corvane0.png", "Image/Btn_pause.png",
    // The tutorial's button, pressed right after the play button.
    "Image/Btn_tutorial_close.png",
  ];
  // The title's sounds and a first run's files (what is thrown, caught and hit, the love bar filling, how a run
  // ends) lead the background downloads, which begin as the play button shows, so they are in while the player
  // reads the tutorial. A sound is decoded once it has come (later-files.js), so the title's come after it too.
  const RUN = [
    "Audio/bg.mp3", "Audio/comeon.mp3", "Audio/Eat.mp3", "Audio/EatHeart.mp3", "Audio/SkMove.mp3",
    "Audio/LOGO1.mp3", "Audio/showStartBtn.mp3", "Audio/btn.mp3",
    "Audio/throw_normal.mp3", "Audio/throw_fireball.mp3", "Audio/EatFire.mp3", "Audio/EatBook.mp3",
    "Audio/Explode.mp3", "Audio/BeforeCry.mp3", "Audio/cry.mp3",
    "Animation/SkActive50.plist", "Animation/SkActive50.png", "Animation/SkActive5.ExportJson",
    "Image/sfxEatRing.png", "SFX/FireBallSfx.plist", "SFX/FireBallSfx.png", "Image/exploreSFX.png",
    "Image/C_sunKite_Explode.png", "Image/C_sunKite_Explode2.png",
    "Image/LoveStatus_Corvane1.png", "Image/LoveStatus_Corvane2.png", "Image/LoveStatus_Corvane3.png",
    "Animation/SkCry50.plist", "Animation/SkCry50.png", "Animation/SkCry5.ExportJson",
  ];
  const title = new Set(TITLE);
  const run = new Set(RUN);
  const plainName = (list, path) => {
    const folder = (list.pictureFolders || []).find((f) => path.startsWith(f + "/"));
    return folder ? path.slice(folder.length + 1) : path;
  };

  /// [the entries the title needs, the others with a first run's leading], each in the order given otherwise.
  function split(list, entries) {
    const first = [], soon = [], later = [];
    for (const entry of entries) {
      const name = plainName(list, entry.path);
      (title.has(name) ? first : run.has(name) ? soon : later).push(entry);
    }
    return [first, soon.concat(later)];
  }

  /// Whether the resource at `path` (of the list) is one the title shows or reads.
  const forTitle = (list, path) => title.has(plainName(list, path));

  return { split, forTitle, names: TITLE, run: RUN };
})();

// Which resources the game reads before its title shows the play button and during a first run: the page
// downloads those before it starts the game, and the others afterwards (later-files.js). Names are those of the
// plain set; a dense twin counts as its plain file.
"use strict";
self.PondlightFirstScreen = (function () {
  // A fresh profile's (its costumes are the heroine's fifth and the companion's fourth): a returning player's
  // page has its offline copy and so every file before the start; one without it fetches another costume when
  // the game asks for it.
  const NAMES = [
    // The scene's sheets, counters and the heroine, the companion and the love bar on the title.
    "Image/sk_res1.plist", "Image/sk_res1.png", "Image/sk_res2.plist", "Image/sk_res2.png",
    "Image/sk_res3.plist", "Image/sk_res3.png", "Image/sk_res4.plist", "Image/sk_res4.png",
    "Image/scoreNumber.png", "Image/flowerNumber.png", "Image/empty.png", "Image/Sk_happy5.png",
    "Animation/Sk50.plist", "Animation/Sk50.png", "Animation/Sk5.ExportJson",
    "Animation/Mh40.plist", "Animation/Mh40.png", "Animation/Mh4.ExportJson",
    "Image/LoveStatus_Corvane0.png", "Image/LoveStatus_Corvane1.png", "Image/LoveStatus_Corvane2.png",
    "Image/LoveStatus_Corvane3.png", "Image/Btn_pause.png",
    "Audio/comeon.mp3", "Audio/Eat.mp3", "Audio/EatHeart.mp3", "Audio/SkMove.mp3", "Audio/bg.mp3",
    "Audio/LOGO1.mp3", "Audio/showStartBtn.mp3",
    // The play button, the tutorial and a run: what is thrown, caught and hit, and how a run ends.
    "Audio/btn.mp3", "Image/Btn_tutorial_close.png", "Audio/throw_normal.mp3", "Audio/throw_fireball.mp3",
    "Audio/EatFire.mp3", "Audio/EatBook.mp3", "Audio/Explode.mp3", "Audio/BeforeCry.mp3", "Audio/cry.mp3",
    "Animation/SkActive50.plist", "Animation/SkActive50.png", "Animation/SkActive5.ExportJson",
    "Animation/SkCry50.plist", "Animation/SkCry50.png", "Animation/SkCry5.ExportJson",
    "Image/sfxEatRing.png", "Image/exploreSFX.png", "SFX/FireBallSfx.plist", "SFX/FireBallSfx.png",
    "Image/C_sunKite_Explode.png", "Image/C_sunKite_Explode2.png",
  ];
  const wanted = new Set(NAMES);
  const plainName = (list, path) => {
    const folder = (list.pictureFolders || []).find((f) => path.startsWith(f + "/"));
    return folder ? path.slice(folder.length + 1) : path;
  };

  /// [the entries the first screen needs, the others], each in the order given.
  function split(list, entries) {
    const first = [], later = [];
    for (const entry of entries) (wanted.has(plainName(list, entry.path)) ? first : later).push(entry);
    return [first, later];
  }

  return { split, names: NAMES };
})();

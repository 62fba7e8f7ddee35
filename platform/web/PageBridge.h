#pragma once

// The functions of library.js, the page's side of the front-end.
extern "C" {
void pondlight_audio_preload(const char* path);
void pondlight_audio_unload(const char* path);
unsigned pondlight_audio_play_effect(const char* path, int loop, float gain);
void pondlight_audio_stop_effect(unsigned id);
void pondlight_audio_stop_all_effects();
void pondlight_audio_effects_volume(float volume);
void pondlight_audio_play_music(const char* path, int loop);
void pondlight_audio_stop_music();
void pondlight_audio_pause_music(int paused);
int pondlight_audio_music_playing();
void pondlight_audio_music_volume(float volume);
void pondlight_audio_suspend(int suspended);

void pondlight_flush_store();
int pondlight_store_usable();
void pondlight_show_message(const char* text);
/// The player left the game (its profile saved and handed to the store): the page leaves it as the browser allows.
void pondlight_game_ended();
void pondlight_first_frame();
/// A run ended and its result was saved (its store write begun).
void pondlight_run_saved();
void pondlight_bot_line(const char* text);
void pondlight_bot_done();
char* pondlight_query();    ///< malloc'ed
char* pondlight_language(); ///< malloc'ed
int pondlight_open_url(const char* url);
/// The full path of the next picture the page decoded ahead (malloc'ed), null when none is left.
char* pondlight_next_decoded_picture();
/// Uploads `rows` rows from `firstRow` of the page's pixels of the file at `fullPath` into the bound texture
/// (row 0 makes the texture, of the whole size) when it has them at that size: 1 if it did.
int pondlight_upload_decoded_rows(const char* fullPath, int width, int height, int firstRow, int rows);
/// The page lets go of its pixels of that file.
void pondlight_forget_decoded_picture(const char* fullPath);
}

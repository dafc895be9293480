#pragma once

#include <allegro5/allegro_audio.h>

// Plays one sample through its own instance and mixer, into a voice of its
// own or one handed in. The sample stays the caller's.
class Sound
{
public:
   ALLEGRO_SAMPLE_INSTANCE *instance;
   ALLEGRO_MIXER *mixer;
   ALLEGRO_VOICE *voice;
   float saved_time; // the position remembered by pause, seconds
   float paused;     // 1 while paused, 0 otherwise

   Sound(ALLEGRO_SAMPLE *sample);
   Sound(ALLEGRO_SAMPLE *sample, ALLEGRO_VOICE *voice);
   // Frees the instance and mixer, and the voice only if this Sound made it.
   ~Sound();

   Sound &play();
   Sound &toggle_playing();
   Sound &toggle_pause();
   Sound &pause();
   Sound &unpause();
   bool is_paused();
   Sound &stop();
   Sound &rewind();
   bool is_playing();
   float get_length_sec();
   float get_time();
   Sound &set_time(double seconds);
   float get_gain();
   Sound &set_gain(float gain);
   float get_pan();
   Sound &set_pan(float pan);
   float get_speed();
   Sound &set_speed(float speed);
   Sound &set_loop(bool loop);
   Sound &set_bidirectional();

   Sound(const Sound &) = delete;
   Sound &operator=(const Sound &) = delete;

private:
   bool owns_voice;
   void attach();
};

/*
 * Wraps one Allegro sample in a chain of sample instance, mixer and voice, built by the
 * constructors and freed from the instance upward by the destructor. Pause is built on stop: it
 * saves the current time and stops the instance, and unpause plays again and seeks back. Times
 * move between seconds and sample positions through the instance's length in samples and its
 * duration. Each method checks its handles first, so a Sound made before audio is installed stays
 * silent and reports zero.
 */
#include "sound.h"

#include <iostream>

// Allegro's audio objects cannot even be made before the audio system is
// installed, and a missing voice comes back null; every operation below then
// does nothing rather than touch a null.

Sound::Sound(ALLEGRO_SAMPLE *sample)
   : instance(nullptr)
   , mixer(nullptr)
   , voice(nullptr)
   , saved_time(0)
   , paused(0)
   , owns_voice(true)
{
   if (!al_is_audio_installed()) return;
   instance = al_create_sample_instance(sample);
   // Mixer and voice both run at 41000 Hz in stereo. The mixer mixes in 32-bit float and the voice
   // takes 16-bit integers.
   mixer = al_create_mixer(41000, ALLEGRO_AUDIO_DEPTH_FLOAT32, ALLEGRO_CHANNEL_CONF_2);
   voice = al_create_voice(41000, ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2);
   // Links instance to mixer and mixer to voice, skipping any link whose end was not created.
   attach();
}

Sound::Sound(ALLEGRO_SAMPLE *sample, ALLEGRO_VOICE *voice)
   : instance(nullptr)
   , mixer(nullptr)
   , voice(voice)
   , saved_time(0)
   , paused(0)
   , owns_voice(false)
{
   // The voice handed in is only attached to; owns_voice is false, so the destructor leaves it
   // alone.
   if (!al_is_audio_installed()) return;
   instance = al_create_sample_instance(sample);
   mixer = al_create_mixer(41000, ALLEGRO_AUDIO_DEPTH_FLOAT32, ALLEGRO_CHANNEL_CONF_2);
   attach();
}

void Sound::attach()
{
   if (instance && mixer) al_attach_sample_instance_to_mixer(instance, mixer);
   if (mixer && voice) al_attach_mixer_to_voice(mixer, voice);
}

Sound::~Sound()
{
   if (instance) al_destroy_sample_instance(instance);
   if (mixer) al_destroy_mixer(mixer);
   if (owns_voice && voice) al_destroy_voice(voice);
}

Sound &Sound::play()
{
   // paused is cleared only when playback really starts; a failed start leaves it as it was and
   // only logs.
   if (instance && al_play_sample_instance(instance))
      paused = 0;
   else
      std::cout << "[Sound::play] could not al_play_sample_instance" << std::endl;
   return *this;
}

Sound &Sound::toggle_playing() { return is_playing() ? stop() : play(); }

Sound &Sound::toggle_pause() { return is_playing() ? pause() : unpause(); }

Sound &Sound::pause()
{
   // The time is taken while the instance still runs; unpause restores it after play.
   saved_time = get_time();
   if (instance) al_stop_sample_instance(instance);
   paused = 1;
   return *this;
}

Sound &Sound::unpause()
{
   // A sound that was stopped rather than paused is left untouched.
   if (!is_paused()) return *this;
   play();
   set_time(saved_time);
   // Cleared again here because play leaves paused at 1 when it fails.
   paused = 0;
   return *this;
}

bool Sound::is_paused() { return paused != 0; }

Sound &Sound::stop()
{
   if (instance) al_stop_sample_instance(instance);
   // Stopping also rewinds to 0; pause avoids that by saving the time first.
   return set_time(0);
}

Sound &Sound::rewind() { return set_time(0); }

bool Sound::is_playing() { return instance && al_get_sample_instance_playing(instance); }

float Sound::get_length_sec() { return instance ? al_get_sample_instance_time(instance) : 0; }

float Sound::get_time()
{
   // While paused, the saved time answers without reading the stopped instance.
   if (is_paused()) return saved_time;
   if (!instance) return 0;
   double length = al_get_sample_instance_length(instance);
   if (length <= 0) return 0;
   double position = al_get_sample_instance_position(instance);
   // Position over length is the fraction played. For example, position 22050 of 44100 in a 2 s
   // sample gives 1 s.
   return (float)(position / length * al_get_sample_instance_time(instance));
}

// Positions outside the sample are held to its ends.
Sound &Sound::set_time(double seconds)
{
   double length_sec = get_length_sec();
   if (!instance || length_sec <= 0) return *this;
   double samples = al_get_sample_instance_length(instance);
   // The inverse of get_time: 0.5 s of a 2 s sample of 88200 samples gives position 22050.
   double position = seconds / length_sec * samples;
   // Written as !(position > 0) so that NaN, as well as negative values, goes to 0.
   if (!(position > 0)) position = 0;
   if (position > samples) position = samples;
   al_set_sample_instance_position(instance, (unsigned int)position);
   return *this;
}

float Sound::get_gain() { return instance ? al_get_sample_instance_gain(instance) : 0; }

Sound &Sound::set_gain(float gain)
{
   if (instance) al_set_sample_instance_gain(instance, gain);
   return *this;
}

float Sound::get_pan() { return instance ? al_get_sample_instance_pan(instance) : 0; }

Sound &Sound::set_pan(float pan)
{
   if (instance) al_set_sample_instance_pan(instance, pan);
   return *this;
}

float Sound::get_speed() { return instance ? al_get_sample_instance_speed(instance) : 0; }

Sound &Sound::set_speed(float speed)
{
   if (instance) al_set_sample_instance_speed(instance, speed);
   return *this;
}

Sound &Sound::set_loop(bool loop)
{
   // Loop and once are Allegro play modes; set_bidirectional replaces either of them.
   if (instance) al_set_sample_instance_playmode(instance, loop ? ALLEGRO_PLAYMODE_LOOP : ALLEGRO_PLAYMODE_ONCE);
   return *this;
}

Sound &Sound::set_bidirectional()
{
   if (instance) al_set_sample_instance_playmode(instance, ALLEGRO_PLAYMODE_BIDIR);
   return *this;
}

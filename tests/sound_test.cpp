/*
 * Tests the Sound wrapper around an Allegro sample instance, the mixer it makes and the voice it
 * makes or is handed. The first test runs without the audio add-on, where every call must stay
 * harmless. The others run through the SoundPlayback fixture: it starts the framework, skips when
 * no audio system came up, and waits on playback with a polling helper. Each of those builds a
 * GeneratedSample tone and checks one aspect: set-up of the audio chain, the mapping of seconds to
 * sample positions, pause and resume, stop and rewind, play modes, gain, pan and speed, and the
 * sharing of a voice passed in from outside.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework.h"
#include "sound.h"

namespace
{
// A generated stereo square wave at the Sound's own rate.
class GeneratedSample
{
public:
   // Interleaved stereo values. The sample is made with free_buf false, so it reads this buffer
   // without owning it; the vector must not be resized or freed while sample exists.
   std::vector<int16_t> data;
   ALLEGRO_SAMPLE *sample;

   GeneratedSample(float seconds)
   {
      // Frames are counted at 41000 per second: 30 seconds gives 1230000 frames, which is the last
      // position expected in TimeThroughSamplePositions.
      unsigned frames = (unsigned)(seconds * 41000);
      // Two int16 values per frame, left then right.
      data.resize(frames * 2);
      // The index counts values across both channels, so the sign flips every 100 values, that is
      // every 50 frames. One period is 100 frames, a 410 Hz square wave at 41000 Hz.
      for (unsigned i = 0; i < data.size(); i++) data[i] = ((i / 100) % 2) ? 4000 : -4000;
      // This can return null without an audio system; the destructor checks for that.
      sample = al_create_sample(data.data(), frames, 41000, ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2, false);
   }
   ~GeneratedSample()
   {
      if (sample) al_destroy_sample(sample);
   }
};

// Audio through the framework's start-up onto the null ALSA device.
class SoundPlayback : public ::testing::Test
{
protected:
   void SetUp() override
   {
      // A fatal failure in SetUp keeps gtest from running the test body.
      ASSERT_TRUE(initialize_allegro_framework(""));
      // Skipping here skips the whole test body on machines where the framework started no audio.
      if (!al_is_audio_installed()) GTEST_SKIP() << "no audio system on this machine";
   }

   // Polls every 5 ms until the Sound stops or the deadline passes. A false result means it was
   // still playing at the deadline, and LoopModes relies on that.
   bool wait_until_stopped(Sound &sound, double seconds)
   {
      double end = al_get_time() + seconds;
      while (sound.is_playing() && al_get_time() < end) al_rest(0.005);
      // Checked once more after the loop, so a stop that lands at the deadline still counts as
      // stopped.
      return !sound.is_playing();
   }
};
} // namespace

// Only the core system is installed here, not the audio add-on, so the Sound is built with no
// sample and no audio system.
TEST(Sound, WithoutAnAudioSystemNothingCrashes)
{
   // Allegro cannot make a sample without its audio system, so a Sound is
   // the first thing that can meet the missing system.
   ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
   ASSERT_FALSE(al_is_audio_installed());
   // A one-element loop over a null sample, used only to scope the Sounds and the captured output.
   for (ALLEGRO_SAMPLE *sample : {(ALLEGRO_SAMPLE *)nullptr})
   {
      Sound sound(sample);
      EXPECT_EQ(sound.instance, nullptr);
      EXPECT_EQ(sound.voice, nullptr);
      testing::internal::CaptureStdout();
      // Each call returns the Sound, so the chain runs on one object; none may crash when there is
      // no instance.
      sound.play().pause().unpause().rewind().set_time(0.25).stop().toggle_playing().toggle_pause();
      sound.set_gain(0.5f).set_pan(0.1f).set_speed(2).set_loop(true).set_bidirectional();
      EXPECT_FALSE(sound.is_playing());
      // Even without an instance the time reads as a non-negative value.
      EXPECT_GE(sound.get_time(), 0.0f);
      // The constructor that takes a voice, here given a null one.
      Sound shared(sample, nullptr);
      shared.play();
      // play, unpause, toggle_playing and the second Sound each try once.
      std::string line = "[Sound::play] could not al_play_sample_instance\n";
      EXPECT_EQ(testing::internal::GetCapturedStdout(), line + line + line + line);
   }
   // A failed start leaves the Sound as it was: paused stays paused.
   Sound sound(nullptr);
   // The Sound is paused before a play that must fail.
   sound.pause();
   testing::internal::CaptureStdout();
   sound.play();
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "[Sound::play] could not al_play_sample_instance\n");
   // The failed play did not clear the paused state.
   EXPECT_TRUE(sound.is_paused());
}

// The Sound builds its own chain: a 41000 Hz float32 stereo mixer and a 41000 Hz int16 stereo
// voice, with the instance attached to the mixer and the mixer to the voice. It starts neither
// playing nor paused, with saved_time 0.
TEST_F(SoundPlayback, OwnMixerAndVoice)
{
   GeneratedSample tone(30);
   Sound sound(tone.sample);
   ASSERT_NE(sound.instance, nullptr);
   ASSERT_NE(sound.mixer, nullptr);
   ASSERT_NE(sound.voice, nullptr);
   EXPECT_EQ(al_get_mixer_frequency(sound.mixer), 41000u);
   EXPECT_EQ(al_get_mixer_depth(sound.mixer), ALLEGRO_AUDIO_DEPTH_FLOAT32);
   EXPECT_EQ(al_get_mixer_channels(sound.mixer), ALLEGRO_CHANNEL_CONF_2);
   EXPECT_EQ(al_get_voice_frequency(sound.voice), 41000u);
   EXPECT_EQ(al_get_voice_depth(sound.voice), ALLEGRO_AUDIO_DEPTH_INT16);
   EXPECT_EQ(al_get_voice_channels(sound.voice), ALLEGRO_CHANNEL_CONF_2);
   EXPECT_TRUE(al_get_sample_instance_attached(sound.instance));
   EXPECT_TRUE(al_get_mixer_attached(sound.mixer));
   EXPECT_EQ(sound.saved_time, 0.0f);
   EXPECT_FALSE(sound.is_paused());
   EXPECT_FALSE(sound.is_playing());
   // 1230000 frames divided by 41000 Hz gives 30 seconds.
   EXPECT_FLOAT_EQ(sound.get_length_sec(), 30.0f);
}

TEST_F(SoundPlayback, TimeThroughSamplePositions)
{
   GeneratedSample tone(30);
   Sound sound(tone.sample);
   struct Case
   {
      double seconds;
      unsigned position;
   };
   // Seconds times 41000, truncated and clamped: 12.5 gives 512500, 0.001 gives 41, and 29.9999
   // gives 1229995.9, which truncates to 1229995. The value -3 clamps to 0, and 45 clamps to
   // 1230000, the sample's length in frames.
   const Case cases[] = {{0, 0}, {12.5, 512500}, {0.001, 41}, {29.9999, 1229995}, {-3, 0}, {45, 1230000}};
   for (const Case &c : cases)
   {
      SCOPED_TRACE(c.seconds);
      sound.set_time(c.seconds);
      EXPECT_EQ(al_get_sample_instance_position(sound.instance), c.position);
      // get_time reads the position back divided by 41000.
      EXPECT_NEAR(sound.get_time(), c.position / 41000.0, 1e-4);
   }
}

TEST_F(SoundPlayback, PauseRemembersAndUnpauseResumes)
{
   GeneratedSample tone(30);
   Sound sound(tone.sample);
   sound.set_time(10).play();
   EXPECT_TRUE(sound.is_playing());
   // While playing, the paused field is zero.
   EXPECT_EQ(sound.paused, 0.0f);

   sound.pause();
   EXPECT_FALSE(sound.is_playing());
   EXPECT_TRUE(sound.is_paused());
   // saved_time holds where playback was at the pause. The bounds of 10 and 25 leave room for the
   // playback that happened since position 10.
   float remembered = sound.saved_time;
   EXPECT_GE(remembered, 10.0f);
   EXPECT_LT(remembered, 25.0f);

   // While paused the time is the remembered one, whatever the instance says;
   // a stop keeps it paused there.
   al_set_sample_instance_position(sound.instance, 0);
   // The remembered time wins over the instance's actual position.
   EXPECT_EQ(sound.get_time(), remembered);
   sound.stop();
   EXPECT_TRUE(sound.is_paused());
   EXPECT_EQ(sound.get_time(), remembered);
   // The stop left the instance position at 0.
   EXPECT_EQ(al_get_sample_instance_position(sound.instance), 0u);

   sound.unpause();
   EXPECT_TRUE(sound.is_playing());
   EXPECT_FALSE(sound.is_paused());
   // Unpause resumes from the remembered time. The 0.001 margin covers rounding through the sample
   // position.
   EXPECT_GE(sound.get_time(), remembered - 0.001f);
   EXPECT_LT(sound.get_time(), remembered + 10.0f);

   // toggle_pause goes both ways from playing.
   sound.toggle_pause();
   EXPECT_TRUE(sound.is_paused());
   sound.toggle_pause();
   EXPECT_TRUE(sound.is_playing());
}

// From stopped (not paused), unpause and toggle_pause print nothing, start nothing and keep the
// time that was set.
TEST_F(SoundPlayback, UnpauseAndTogglePauseFromStoppedDoNothing)
{
   GeneratedSample tone(30);
   Sound sound(tone.sample);
   sound.set_time(3);
   testing::internal::CaptureStdout();
   sound.unpause();
   sound.toggle_pause();
   EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
   EXPECT_FALSE(sound.is_playing());
   EXPECT_FALSE(sound.is_paused());
   EXPECT_NEAR(sound.get_time(), 3.0f, 1e-4);
}

TEST_F(SoundPlayback, StopRewindAndTogglePlaying)
{
   GeneratedSample tone(30);
   Sound sound(tone.sample);
   // From stopped, toggle_playing starts playback.
   sound.toggle_playing();
   EXPECT_TRUE(sound.is_playing());
   sound.set_time(20).rewind();
   EXPECT_TRUE(sound.is_playing()); // rewinding keeps playing from the start
   EXPECT_LT(sound.get_time(), 10.0f);
   sound.toggle_playing();
   EXPECT_FALSE(sound.is_playing());
   // A stop brings the time back to 0.
   EXPECT_EQ(sound.get_time(), 0.0f);
   sound.set_time(5).rewind();
   // Rewind on a stopped Sound moves to 0 but does not start it.
   EXPECT_FALSE(sound.is_playing());
   EXPECT_EQ(sound.get_time(), 0.0f);
}

TEST_F(SoundPlayback, LoopModes)
{
   // 0.05 seconds is 2050 frames, short enough to end many times within the waits below.
   GeneratedSample tone(0.05f);
   Sound sound(tone.sample);
   // A new Sound plays once by default. set_loop(false) also returns to ONCE from BIDIR.
   EXPECT_EQ(al_get_sample_instance_playmode(sound.instance), ALLEGRO_PLAYMODE_ONCE);
   sound.set_bidirectional();
   EXPECT_EQ(al_get_sample_instance_playmode(sound.instance), ALLEGRO_PLAYMODE_BIDIR);
   sound.set_loop(false);
   EXPECT_EQ(al_get_sample_instance_playmode(sound.instance), ALLEGRO_PLAYMODE_ONCE);
   sound.set_loop(true);
   EXPECT_EQ(al_get_sample_instance_playmode(sound.instance), ALLEGRO_PLAYMODE_LOOP);

   // Looping outlasts the sample many times over; played once it stops.
   sound.play();
   // The looping sample is still playing after 0.3 seconds, six times its length.
   EXPECT_FALSE(wait_until_stopped(sound, 0.3));
   sound.set_loop(false);
   EXPECT_TRUE(wait_until_stopped(sound, 3.0));
   // A sample that reached its end is stopped, not paused.
   EXPECT_FALSE(sound.is_paused());
}

TEST_F(SoundPlayback, GainPanAndSpeed)
{
   GeneratedSample tone(1);
   Sound sound(tone.sample);
   // Each setter returns the Sound, so the getter reads the new value at once.
   EXPECT_FLOAT_EQ(sound.set_gain(0.25f).get_gain(), 0.25f);
   EXPECT_FLOAT_EQ(sound.set_pan(-0.5f).get_pan(), -0.5f);
   EXPECT_FLOAT_EQ(sound.set_speed(1.5f).get_speed(), 1.5f);
}

TEST_F(SoundPlayback, HandedInVoiceIsSharedNotFreed)
{
   GeneratedSample tone(30);
   // The test makes and owns this voice; each Sound below only attaches its mixer to it.
   ALLEGRO_VOICE *voice = al_create_voice(41000, ALLEGRO_AUDIO_DEPTH_INT16, ALLEGRO_CHANNEL_CONF_2);
   ASSERT_NE(voice, nullptr);
   {
      Sound first(tone.sample, voice);
      EXPECT_EQ(first.voice, voice);
      EXPECT_TRUE(al_get_mixer_attached(first.mixer));
      first.play();
      EXPECT_TRUE(first.is_playing());
      // A second Sound on the same voice: the voice takes one mixer only.
      Sound second(tone.sample, voice);
      second.play();
      second.stop();
   }
   // Still ours, and usable for another Sound.
   EXPECT_EQ(al_get_voice_frequency(voice), 41000u);
   // The Sounds destroyed above left the voice alive and free to take a new mixer.
   Sound again(tone.sample, voice);
   EXPECT_TRUE(al_get_mixer_attached(again.mixer));
   again.play();
   EXPECT_TRUE(again.is_playing());
   again.stop();
   // The test destroys the voice itself, because no Sound does.
   al_destroy_voice(voice);
}

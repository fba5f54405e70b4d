import os
import unittest
import wave

# file: (rate, channels, seconds)
SOUNDS = {
    "Game_Win_Horns.wav": (44100, 2, 3.0),
    "button-click.wav": (22050, None, 0.03),
    "hero-move.wav": (44100, 1, 0.1),
    "Game_Thief_Item_4.wav": (44100, 2, 0.24),
    "Domestic_Light_Switch.wav": (44100, 2, 0.25),
    "Metal_Bar_Bell.wav": (44100, 2, 0.55),
    "Negative_Live_Lost.wav": (44100, 2, 0.74),
    "Game_Wrong_Action.wav": (44100, 2, 0.70),
    "Hammer_On_Wood_2_Single.wav": (44100, 2, 0.20),
    "Hammer_On_Metal_-_Blacksmith_3.wav": (44100, 2, 0.15),
    "Hybrid_Unlock.wav": (44100, 2, 1.02),
}


class SoundFilesTest(unittest.TestCase):
    def test_formats_and_lengths(self):
        for name, (rate, channels, seconds) in SOUNDS.items():
            with self.subTest(name=name):
                # The wave module reads 16-bit PCM only, which is what plays
                # with the right timing on every back end.
                with wave.open(os.path.join("media", name)) as sound:
                    self.assertEqual(sound.getsampwidth(), 2)
                    self.assertEqual(sound.getframerate(), rate)
                    if channels:
                        self.assertEqual(sound.getnchannels(), channels)
                    length = sound.getnframes() / sound.getframerate()
                    self.assertAlmostEqual(length, seconds, delta=max(0.02, seconds * 0.25))

    def test_no_other_sounds(self):
        self.assertEqual(sorted(f for f in os.listdir("media") if f.endswith(".wav")), sorted(SOUNDS))


if __name__ == "__main__":
    unittest.main()

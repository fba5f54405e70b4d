import glob
import subprocess
import unittest

QML = sorted(glob.glob("*.qml") + glob.glob("qml/**/*.qml", recursive=True) + glob.glob("qml/**/*.js", recursive=True)
             + glob.glob("tests/**/*.qml", recursive=True) + glob.glob("tests/**/*.js", recursive=True)
             + glob.glob("bench/**/*.qml", recursive=True))
CPP = sorted(glob.glob("*.cpp") + glob.glob("*.h") + glob.glob("tests/**/*.cpp", recursive=True)
             + glob.glob("tools/**/*.cpp", recursive=True) + glob.glob("bench/**/*.cpp", recursive=True))


class StyleTest(unittest.TestCase):
    def test_qml_passes_qmllint(self):
        result = subprocess.run(["qmllint"] + QML, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_cpp_is_clang_formatted(self):
        result = subprocess.run(["clang-format", "--dry-run", "-Werror"] + CPP, capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()

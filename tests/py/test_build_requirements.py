import os
import subprocess
import tempfile
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# A Qt installation that reports an older version than the game runs on.
FAKE_CONFIG = "set(Qt5_FOUND TRUE)\nset(Qt5_VERSION {version})\n"
FAKE_VERSION = """set(PACKAGE_VERSION {version})
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
"""


class BuildRequirementsTest(unittest.TestCase):
    def configure_with_qt(self, version):
        with tempfile.TemporaryDirectory() as scratch:
            qt = os.path.join(scratch, "Qt5")
            os.makedirs(qt)
            with open(os.path.join(qt, "Qt5Config.cmake"), "w") as f:
                f.write(FAKE_CONFIG.format(version=version))
            with open(os.path.join(qt, "Qt5ConfigVersion.cmake"), "w") as f:
                f.write(FAKE_VERSION.format(version=version))
            # Only the fake is to be found, not the machine's own Qt.
            return subprocess.run(["cmake", "-S", TOP, "-B", os.path.join(scratch, "build"), "-DQt5_DIR=" + qt,
                                   "-DCMAKE_IGNORE_PREFIX_PATH=/usr;/usr/local;/"],
                                  capture_output=True, text=True)

    def test_qt_before_5_15_is_refused_with_a_clear_message(self):
        # Connections with function handlers (the play button among them)
        # need 5.15: an older Qt would build a game that ignores them.
        for version in ["5.12.8", "5.14.2"]:
            with self.subTest(version=version):
                result = self.configure_with_qt(version)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("needs Qt 5.15", result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()

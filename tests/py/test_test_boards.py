"""The test boards under tests/levels/ are what tools/make-test-boards.py writes."""
import os
import subprocess
import sys
import unittest

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class TestBoards(unittest.TestCase):
    def test_up_to_date(self):
        run = subprocess.run([sys.executable, os.path.join(TOP, "tools", "make-test-boards.py"), "--check"],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()

import subprocess
import sys
import unittest


class BundleListTest(unittest.TestCase):
    def test_resource_lists_are_up_to_date(self):
        result = subprocess.run([sys.executable, "tools/update-qrc.py", "--check"], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()

import struct
import unittest

SIZES = [256, 128, 64, 48, 32, 16]


class AppIconTest(unittest.TestCase):
    def test_ico_holds_six_32_bit_sizes(self):
        with open("icons/tralvenko.ico", "rb") as f:
            data = f.read()
        reserved, kind, count = struct.unpack_from("<HHH", data, 0)
        self.assertEqual((reserved, kind, count), (0, 1, 6))
        found = []
        for i in range(count):
            width, height, _, _, _, bpp, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
            found.append(width or 256)
            self.assertEqual(width, height)
            self.assertEqual(bpp, 32)
            self.assertLessEqual(offset + size, len(data))
        self.assertEqual(sorted(found), sorted(SIZES))

    def test_windows_resource_and_desktop_entry(self):
        with open("icons/tralvenko.rc") as f:
            self.assertRegex(f.read(), r'^IDI_ICON1\s+ICON\s+"tralvenko.ico"')
        with open("icons/tralvenko.desktop", encoding="utf-8") as f:
            entry = f.read()
        for line in ("[Desktop Entry]", "Type=Application", "Name=Tralvenko", "Exec=tralvenko", "Icon=tralvenko"):
            self.assertIn(line, entry.splitlines())

    def test_hicolor_pngs(self):
        for size in SIZES:
            with self.subTest(size=size):
                with open("icons/hicolor/%dx%d/apps/tralvenko.png" % (size, size), "rb") as f:
                    head = f.read(26)
                self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
                width, height, depth, colour = struct.unpack(">IIBB", head[16:26])
                self.assertEqual((width, height, depth, colour), (size, size, 8, 6))  # RGBA


if __name__ == "__main__":
    unittest.main()

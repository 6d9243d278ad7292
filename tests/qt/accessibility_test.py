"""The program as a screen reader meets it, through the accessibility bus (AT-SPI): the tree
of its controls, driving them, the text boxes' words, lines and attribute runs, a screen
reader that starts after the program, and what the Orca screen reader says (speech off, read
from its debug log). Run by accessibility_test.sh, which starts the session;
every call to the program has a timeout, so a program that hangs fails the test."""

import os
import re
import shlex
import signal
import subprocess
import sys
import time
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM = sys.argv.pop(1)
TITLE = sys.argv.pop(1)  # the window's caption, with the program's version
warnings.simplefilter("ignore", DeprecationWarning)  # pyatspi's names for libatspi's calls
CALL_TIMEOUT_MS = 5000

HEISEI_ZERO = [
    "平成 0年は明治 121年です",
    "平成 0年は大正 77年です",
    "平成 0年は昭和 63年です",
    "平成 0年は平成 0年です",
    "平成 0年は西暦 1988年です",
]


def set_accessibility(enabled):
    """What a screen reader sets when it starts, or clears when it stops."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    for name in ("IsEnabled", "ScreenReaderEnabled"):
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", name, GLib.Variant("b", enabled))),
                      None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)


def start_program():
    with open(os.path.join(os.environ["XDG_RUNTIME_DIR"], "program.log"), "ab") as log:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        return subprocess.Popen([PROGRAM], env=env, stdout=log, stderr=log)


def find_application(process, seconds):
    """The program's accessible application, once it is on the bus, or None."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == process.pid:
                return app
        time.sleep(0.1)
    return None


def wait_until(condition, seconds=5):
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.05)
    return condition()


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        set_accessibility(True)
        cls.process = start_program()
        cls.app = find_application(cls.process, 20)
        if cls.app is None:
            cls.process.kill()
            raise AssertionError("the program never appeared on the accessibility bus")
        window = cls.app[0]
        cls.window = window
        cls.year_box = window[0][0]
        cls.options = [window[0][i] for i in range(1, 6)]
        cls.current_year = window[0][6]
        cls.result_boxes = [window[1][i] for i in range(5)]
        cls.copy_all = window[1][5]

    @classmethod
    def tearDownClass(cls):
        cls.process.kill()
        cls.process.wait()

    def setUp(self):
        # Each test starts from Heisei selected and an empty year box.
        self.options[3].queryAction().doAction(0)
        self.set_year("")

    def results(self):
        return [box.queryText().getText(0, -1) for box in self.result_boxes]

    def set_year(self, text):
        self.year_box.queryEditableText().setTextContents(text)
        self.assertTrue(wait_until(lambda: self.year_box.queryText().getText(0, -1) == text))

    def test_tree_in_screen_order(self):
        def describe(accessible):
            return (accessible.getRoleName(), accessible.name,
                    [describe(child) for child in accessible])

        box = "変換結果表示ボックス "
        expected = ("frame", TITLE, [
            ("panel", "年の指定ボックス",
             [("text", "年の指定", [])]
             + [("radio button", label, []) for label in ("明治", "大正", "昭和", "平成", "西暦")]
             + [("push button", "現在の年（西暦）", [])]),
            ("panel", "変換結果表示ボックス",
             [("text", box + label, []) for label in ("明治", "大正", "昭和", "平成", "西暦")]
             + [("push button", "全部コピー", [])]),
        ])
        self.assertEqual(describe(self.window), expected)

    def test_driving_every_control(self):
        self.set_year("0")
        self.assertTrue(wait_until(lambda: self.results() == HEISEI_ZERO), self.results())

        self.options[0].queryAction().doAction(0)
        self.assertTrue(wait_until(lambda: self.results()[4] == "明治 0年は西暦 1867年です"),
                        self.results())

        self.copy_all.queryAction().doAction(0)
        expected = "\r\n".join(self.results())
        self.assertTrue(wait_until(lambda: self.clipboard() == expected), self.clipboard())

        self.current_year.queryAction().doAction(0)
        year = time.localtime().tm_year
        self.assertTrue(wait_until(
            lambda: self.results()[4] == f"西暦 {year}年は西暦 {year}年です"), self.results())
        self.assertEqual(self.year_box.queryText().getText(0, -1), str(year))
        self.assertTrue(self.options[4].getState().contains(pyatspi.STATE_CHECKED))

    def clipboard(self):
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                              timeout=5).stdout.decode()

    def test_pieces_of_text_at_the_start_and_the_end(self):
        # Texts that begin with a kanji, a sign, a blank, or a digit; and the sentences.
        for year_text in ("-5", " 12", "1989"):
            self.set_year(year_text)
            for box in [self.year_box] + self.result_boxes:
                text = box.queryText()
                content = text.getText(0, -1)
                length = text.characterCount
                for offset in (0, length):
                    for boundary in (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                                     pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                                     pyatspi.TEXT_BOUNDARY_LINE_START):
                        with self.subTest(text=content, offset=offset, boundary=boundary):
                            piece, start, end = text.getTextAtOffset(offset, boundary)
                            self.assertEqual(piece, content[start:end])
                            if boundary == pyatspi.TEXT_BOUNDARY_LINE_START:
                                self.assertEqual((start, end), (0, length))
                            elif offset < length:
                                self.assertTrue(start <= offset < end, (start, end))
                                self.assertNotEqual(piece, "")
                # A word is what lies between two boundaries: reading word after word from the
                # start gives the whole text back.
                with self.subTest(text=content, reading="word by word"):
                    words, offset = [], 0
                    while offset < length:
                        piece, start, end = text.getTextAtOffset(
                            offset, pyatspi.TEXT_BOUNDARY_WORD_START)
                        self.assertEqual(start, offset)
                        words.append(piece)
                        offset = end
                    self.assertEqual("".join(words), content)

    def test_one_attribute_run_covers_the_text(self):
        self.set_year("0")
        self.assertTrue(wait_until(lambda: self.results() == HEISEI_ZERO))
        for box in [self.year_box] + self.result_boxes:
            text = box.queryText()
            with self.subTest(box=box.name):
                _, start, end = text.getAttributeRun(0, False)
                self.assertEqual((start, end), (0, text.characterCount))


class LateScreenReaderTest(unittest.TestCase):
    def test_a_screen_reader_started_later_finds_the_program(self):
        set_accessibility(False)
        process = start_program()
        try:
            found = subprocess.run(
                ["xdotool", "search", "--sync", "--pid", str(process.pid), "--name", "暦丸"],
                capture_output=True, timeout=20)
            self.assertEqual(found.returncode, 0, "the window never appeared")
            set_accessibility(True)
            self.assertIsNotNone(find_application(process, 10))
        finally:
            process.kill()
            process.wait()


class OrcaTest(unittest.TestCase):
    def test_orca_says_the_whole_sentence_of_a_focused_result_box(self):
        set_accessibility(True)
        process = start_program()
        runtime = os.environ["XDG_RUNTIME_DIR"]
        log = os.path.join(runtime, "orca-debug.out")
        orca = None
        try:
            app = find_application(process, 20)
            self.assertIsNotNone(app)
            app[0][0][0].queryEditableText().setTextContents("0")
            result_box = app[0][1][0]
            self.assertTrue(wait_until(
                lambda: result_box.queryText().getText(0, -1) == HEISEI_ZERO[0]))
            # Orca writes its debug log line by line only to a terminal: give it one.
            orca_command = ["orca", "--replace", "--disable", "speech", "--disable", "braille",
                            "--user-prefs", os.path.join(runtime, "orca"),
                            "--debug-file", "/dev/stdout"]
            orca = subprocess.Popen(["script", "--quiet", "--flush", "--command",
                                     shlex.join(orca_command), log],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    start_new_session=True)

            def said():
                try:
                    with open(log, encoding="utf-8", errors="replace") as lines:
                        return [line.split("SPEECH OUTPUT: ", 1)[1] for line in lines
                                if "SPEECH OUTPUT: " in line]
                except FileNotFoundError:
                    return []

            # Orca is ready once it has spoken of the window it found focused.
            subprocess.run(["xdotool", "search", "--sync", "--pid", str(process.pid),
                            "--name", "暦丸", "windowfocus", "--sync"], timeout=20, check=True)
            self.assertTrue(wait_until(lambda: any("frame" in line for line in said()), 30),
                            said())
            result_box.queryComponent().grabFocus()
            # The sentence to its last character, followed by what Orca adds to it.
            whole = re.compile("'" + re.escape(HEISEI_ZERO[0]) + r"( selected)?\.?'")
            self.assertTrue(wait_until(lambda: any(whole.match(line) for line in said()), 30),
                            said())
        finally:
            if orca:
                os.killpg(orca.pid, signal.SIGKILL)
                orca.wait()
            process.kill()
            process.wait()


if __name__ == "__main__":
    unittest.main(verbosity=2)

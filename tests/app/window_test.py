#!/usr/bin/env python3
"""Runs `harbour play` in a private Xvfb display and checks what the window drew.

usage: window_test.py CASE HARBOUR WORKDIR

Each case starts its own X server (so tests can run side by side), plays a short input script
with a fresh data folder under WORKDIR and reads the screenshots back with a small PNG reader.
Exit status 77 means skipped (no Xvfb here, or the town has none of the content the case needs).
"""

import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import threading
import time
import zlib

SKIP = 77
WIDTH, HEIGHT = 1280, 720  # the window's size unless a case asks for another
SCREEN = "1920x1440x24"  # the X server's screen, room for a portrait window too
SCREENS = {"portrait_phone": "1200x2400x24"}  # cases that need a taller one
BACKGROUND = (89, 184, 237)  # the boot screen's backdrop


class Failure(Exception):
    pass


def read_png(path):
    """Width, height and rows of RGBA bytes of an 8-bit RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure(f"{path} is not a PNG file")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if (depth, colour) != (8, 6):
                raise Failure(f"{path}: expected 8-bit RGBA, got depth {depth} colour type {colour}")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, rows


def near(colour, tolerance=6):
    """A test for colours within `tolerance` of `colour` in every channel."""
    return lambda c: max(abs(a - b) for a, b in zip(c, colour)) <= tolerance


class Picture:
    def __init__(self, path):
        self.path = path
        self.width, self.height, self.rows = read_png(path)

    def at(self, x, y):
        """The RGB colour at a window point (top-left origin)."""
        row = self.rows[y]
        return tuple(row[x * 4:x * 4 + 3])

    def count(self, x0, y0, x1, y1, test):
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(self.at(x, y)))

    def expect_near(self, x, y, colour, tolerance, what):
        got = self.at(x, y)
        if not near(colour, tolerance)(got):
            raise Failure(f"{what}: pixel ({x}, {y}) of {self.path} is {got}, expected about {colour}")


def white(c):
    return min(c) > 225


def yellow(c):
    return c[0] > 230 and c[1] > 180 and c[2] < 110


class Display:
    """A private Xvfb server; None when Xvfb is not installed."""

    def __init__(self, screen=SCREEN):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.server.kill()
            raise Failure("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)


class Case:
    def __init__(self, harbour, workdir, display):
        self.harbour, self.workdir, self.display = harbour, workdir, display
        shutil.rmtree(workdir, ignore_errors=True)
        self.data = os.path.join(workdir, "data")
        os.makedirs(self.data)
        self.env = dict(os.environ, DISPLAY=display.name, LIBGL_ALWAYS_SOFTWARE="1")
        # Under AddressSanitizer the window's drivers (Mesa, D-Bus) leave allocations behind at
        # exit that are not ours to free; the unit tests check our code for leaks.
        self.env["ASAN_OPTIONS"] = ":".join(filter(None, [self.env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        self.env.pop("WAYLAND_DISPLAY", None)
        # The interface's language follows the locale: English unless a case says otherwise.
        for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            self.env.pop(name, None)
        self.env["LANG"] = "C.UTF-8"

    def path(self, name):
        return os.path.join(self.workdir, name)

    def script(self, text):
        path = self.path("script.txt")
        with open(path, "w") as f:
            f.write(text)
        return path

    def play(self, script, *extra, expect_exit=0):
        command = [self.harbour, "play", "--data-dir", self.data, "--input-script", self.script(script), *extra]
        run = subprocess.run(command, env=self.env, cwd=self.workdir, capture_output=True, text=True, timeout=120)
        self.output = run.stdout + run.stderr
        if expect_exit is not None and run.returncode != expect_exit:
            raise Failure(f"{' '.join(command)} exited {run.returncode}, expected {expect_exit}:\n{self.output}")
        return run

    def expect_log(self, text):
        if text not in self.output:
            raise Failure(f"the run did not say {text!r}:\n{self.output}")

    def require_town(self):
        """Skips the case unless the town has been built with its wharf (the scene's work)."""
        run = self.play("wait 120\ntap-object TouristWharf\nquit\n", expect_exit=None)
        if run.returncode != 0:
            print("skipped: the town scene has no TouristWharf object yet", file=sys.stderr)
            sys.exit(SKIP)

    def finished_tutorial_save(self):
        """A save with the tutorial behind the player, so the camera answers to the pointer."""
        show = subprocess.run([self.harbour, "save", "show", "--data-dir", self.data], env=self.env,
                              capture_output=True, text=True, check=True)
        state = json.loads(show.stdout)
        state["newPlayerTeachLevel"] = 999
        subprocess.run([self.harbour, "save", "write", os.path.join(self.data, "gamesave.save")],
                       input=json.dumps(state), env=self.env, text=True, check=True, capture_output=True)


def not_black(picture):
    dark = picture.count(0, 0, picture.width, picture.height // 8, lambda c: sum(c) < 40)
    if dark > picture.width * picture.height // 80:
        raise Failure(f"{picture.path} is mostly black")


def case_boot_screen(case):
    """The boot screen: backdrop, the logo, the game's name, the bar's track and the status text;
    no step counter."""
    case.play("wait 19\nscreenshot boot.png\nquit\n", "--window", f"{WIDTH}x{HEIGHT}")
    shot = Picture(case.path("boot.png"))
    if (shot.width, shot.height) != (WIDTH, HEIGHT):
        raise Failure(f"the screenshot is {shot.width}x{shot.height}")
    not_black(shot)
    for corner in [(4, 4), (WIDTH - 5, 4), (4, HEIGHT - 5), (WIDTH - 5, HEIGHT - 5)]:
        shot.expect_near(*corner, BACKGROUND, 12, "backdrop")
    shot.expect_near(890, 504, (58, 124, 174), 18, "the bar's track")
    if shot.count(560, 60, 720, 320, lambda c: not near(BACKGROUND, 40)(c)) < 20000:
        raise Failure("no logo at the top")
    if shot.count(380, 375, 900, 435, white) < 3000:
        raise Failure("no title above the bar")
    if shot.count(600, 445, 680, 480, white) > 3:
        raise Failure("a step counter between the title and the bar")
    if shot.count(540, 570, 740, 615, white) < 60:
        raise Failure("no status text below the bar")


def text_span(shot, y0, y1):
    """The first and last column holding white text between rows y0 and y1."""
    columns = [x for x in range(shot.width) if any(white(shot.at(x, y)) for y in range(y0, y1))]
    if not columns:
        raise Failure(f"no text in rows {y0} to {y1} of {shot.path}")
    return columns[0], columns[-1]


def case_boot_screen_languages(case):
    """The boot screen in English and in Chinese: the locale chooses, a setting overrides it. The
    screenshots stay in the work folder (boot-en.png, boot-zh.png, boot-setting.png)."""
    def boot(name, lang, setting=None):
        if setting is None:
            if os.path.exists(os.path.join(case.data, "settings.json")):
                os.remove(os.path.join(case.data, "settings.json"))
        else:
            with open(os.path.join(case.data, "settings.json"), "w") as f:
                json.dump({"language": setting}, f)
        case.env["LANG"] = lang
        case.play(f"wait 19\nscreenshot {name}.png\nquit\n", "--window", f"{WIDTH}x{HEIGHT}")
        shot = Picture(case.path(f"{name}.png"))
        return text_span(shot, 375, 435), text_span(shot, 570, 615)

    english = boot("boot-en", "en_US.UTF-8")
    chinese = boot("boot-zh", "zh_CN.UTF-8")
    # "Harbour Town" is wider than its four Chinese glyphs; the status lines differ too.
    (en_left, en_right), (zh_left, zh_right) = english[0], chinese[0]
    if not zh_right - zh_left < en_right - en_left - 100:
        raise Failure(f"the Chinese title spans {zh_left}..{zh_right}, the English one {en_left}..{en_right}")
    if english[1] == chinese[1]:
        raise Failure(f"the status line spans {english[1]} in both languages")
    if boot("boot-setting", "en_US.UTF-8", "zh_CN") != chinese:
        raise Failure("the language setting does not override an English locale")
    if boot("boot-setting-en", "zh_CN.UTF-8", "en") != english:
        raise Failure("the English setting does not override a Chinese locale")


def case_boot_screen_portrait(case):
    """On a phone-like portrait window the canvas scales down (to half here) and keeps the layout."""
    case.play("wait 19\nscreenshot boot.png\nquit\n", "--window", "540x960")
    shot = Picture(case.path("boot.png"))
    if (shot.width, shot.height) != (540, 960):
        raise Failure(f"the screenshot is {shot.width}x{shot.height}")
    shot.expect_near(4, 4, BACKGROUND, 12, "backdrop")
    # The bar: 400 x 24 pixels centred 30% up from the bottom.
    shot.expect_near(455, 672, (58, 124, 174), 18, "the bar's track")
    shot.expect_near(62, 672, BACKGROUND, 12, "left of the bar")
    if shot.count(150, 560, 390, 620, white) < 800:
        raise Failure("no title above the bar")
    if shot.count(200, 720, 340, 755, white) < 30:
        raise Failure("no status text below the bar")


def case_boot_bar_fills(case):
    """Half a second in (30 frames of 1/60 s) the bar is half full."""
    case.play("wait 29\nscreenshot bar.png\nquit\n")
    shot = Picture(case.path("bar.png"))
    for x in (400, 600):
        if not yellow(shot.at(x, 504)):
            raise Failure(f"the bar is not filled at x {x}: {shot.at(x, 504)}")
    for x in (690, 880):
        if yellow(shot.at(x, 504)):
            raise Failure(f"the bar is filled past half at x {x}")


def case_boot_screen_broken_layout(case):
    """A town layout that cannot be used: the boot screen stays, its bar short of full, and says
    which file and which place of it is wrong, as the log does."""
    assets = os.path.join(os.environ["HARBOUR_ASSETS_DIR"])
    broken = case.path("assets")
    shutil.copytree(assets, broken)
    with open(os.path.join(broken, "Layout/Town.json")) as f:
        town = json.load(f)
    town["shops"][2]["shop"] = "Castle"
    with open(os.path.join(broken, "Layout/Town.json"), "w") as f:
        json.dump(town, f)
    case.play("wait 120\nscreenshot broken.png\nquit\n", "--assets-dir", broken, "--window", f"{WIDTH}x{HEIGHT}")
    case.expect_log('is not usable: shops[2].shop: "Castle" names no building')
    shot = Picture(case.path("broken.png"))
    if not yellow(shot.at(400, 504)) or yellow(shot.at(880, 504)):
        raise Failure("the bar is not stopped short of full")
    # Three lines of status text: the failure, the file and place, the rest of the message.
    rows = [y for y in range(550, 700) if any(white(shot.at(x, y)) for x in range(300, 980, 2))]
    if not rows or rows[-1] - rows[0] < 50:
        raise Failure(f"no message of several lines below the bar (text rows {rows[:1]} to {rows[-1:]})")


def case_fps_readout(case):
    """F3 shows the frame-rate readout at the bottom left, clear of the HUD; without it the corner
    is empty."""
    case.play("wait 5\nscreenshot plain.png\nwait 1\nkey F3\nwait 5\nscreenshot fps.png\nquit\n")
    plain, shown = Picture(case.path("plain.png")), Picture(case.path("fps.png"))
    corner = (0, HEIGHT - 40, 140, HEIGHT - 6)
    if plain.count(*corner, white) > 3:
        raise Failure("text at the bottom left before F3")
    if shown.count(*corner, white) < 40:
        raise Failure("no FPS readout at the bottom left after F3")


def case_tap_reaches_widget(case):
    """A scripted tap lands where a user would tap: window y grows downward."""
    case.play("wait 2\ntap 640 100\nwait 2\nquit\n")
    case.expect_log('input script line 2: press at screen point (640, 620) over the interface element "Background"')


def case_bad_script_line(case):
    """A bad script line is named before any window opens."""
    case.play("wait 1\ntap 10 here\n", expect_exit=1)
    case.expect_log('script.txt" line 2: "here" is not a number: "tap 10 here"')


def case_town_opens(case):
    """After the bar fills, the town scene is shown and the frame is not black."""
    case.play("wait 110\nscreenshot town.png\nquit\n")
    case.expect_log('window: showing the scene "CompleteTown"')
    not_black(Picture(case.path("town.png")))


def ground_kind(c):
    """What a town pixel shows: "w" water, "g" grass, "s" sand, "?" anything else."""
    r, g, b = c
    if b > r + 60 and b > g:
        return "w"
    if g > r + 30 and g > b + 60:
        return "g"
    if r > 190 and g > 160 and r > b + 40:
        return "s"
    return "?"


def case_town_coast_is_a_shore(case):
    """The first view crosses the south coast: from the sea up, each column meets a beach before
    the grass, and the grass's edge runs on smoothly from column to column (no stair of ground
    bands). A zoomed view is kept beside it."""
    case.require_town()
    case.finished_tutorial_save()
    case.play("wait 150\nscreenshot town.png\nscroll 3\nwait 40\nscreenshot zoomed.png\nquit\n",
              "--window", f"{WIDTH}x{HEIGHT}", "--seed", "7")
    shot = Picture(case.path("town.png"))
    edges = {}
    # Clear of the settings and build buttons; a column with a pier over the water has no edge.
    for x in range(540, 1050, 10):
        column = "".join(ground_kind(shot.at(x, y)) for y in range(HEIGHT - 1, HEIGHT // 2, -1))
        grass = column.find("g")
        sea = column.rfind("w", 0, grass) if grass > 0 else -1
        if sea < 0 or column[sea:grass].count("?") > 3:  # not open sea, or a pier across the shore
            continue
        if column[sea + 1:grass].count("s") < 5:
            raise Failure(f"column {x} of {shot.path} goes from the sea to the grass without a beach")
        edges[x] = grass
    if len(edges) < 30:
        raise Failure(f"{shot.path} shows the south coast in only {len(edges)} columns: {sorted(edges)}")
    for x, edge in edges.items():
        if x + 10 in edges and abs(edges[x + 10] - edge) > 4:
            raise Failure(f"the coast steps by {edges[x + 10] - edge} rows between columns {x} and {x + 10}")


def case_fresh_town_paced(case):
    """Xvfb has no vertical sync: a fresh town still draws about one frame per refresh, not hundreds."""
    command = [case.harbour, "play", "--data-dir", case.data, "--window", "640x360", "--frames", "180"]
    run = subprocess.run(command, env=case.env, cwd=case.workdir, capture_output=True, text=True, timeout=120)
    case.output = run.stdout + run.stderr
    if run.returncode != 0:
        raise Failure(f"{' '.join(command)} exited {run.returncode}:\n{case.output}")
    case.expect_log('window: showing the scene "CompleteTown"')
    paced = re.search(r"window: (\d+) frames a second \(([^)]*)\)", case.output)
    ran = re.search(r"window: 180 frames in ([0-9.]+) s \(([0-9.]+) frames a second\)", case.output)
    if not paced or not ran:
        raise Failure(f"no pacing or frame-count line:\n{case.output}")
    refresh, fps = int(paced.group(1)), float(ran.group(2))
    if fps > refresh * 1.15:
        raise Failure(f"{fps} frames a second for a {refresh} Hz display ({paced.group(2)})")


def case_settings_survive_restart(case):
    """Settings changed in the dialog (opened from the HUD's gear) hold after a restart."""
    case.require_town()
    case.finished_tutorial_save()  # the tutorial hides the HUD's icons, the gear among them
    case.play("wait 110\ntap-ui settingsBtn\nwait 15\ntap-ui musicDown\nwait 1\ntap-ui musicDown\nwait 1\n"
              "tap-ui muteToggle\nwait 1\ntap-ui frameRateToggle\nwait 1\ntap-ui Close\nwait 1\nquit\n")
    with open(os.path.join(case.data, "settings.json")) as f:
        settings = json.load(f)
    expected = {"musicVolume": 0.5, "muted": True, "showFrameRate": True, "soundVolume": 1.0}
    if any(settings.get(key) != value for key, value in expected.items()):
        raise Failure(f"settings.json holds {settings}, expected {expected}")
    # The next start shows the frame-rate readout without F3.
    case.play("wait 5\nscreenshot fps.png\nquit\n")
    if Picture(case.path("fps.png")).count(0, HEIGHT - 40, 140, HEIGHT - 6, white) < 40:
        raise Failure("no FPS readout at the bottom left after the restart")


def case_interface_scale_survives_restart(case):
    """The settings' 150% button enlarges the HUD's coin counter at once by half, and the next start
    opens at that size; the settings dialog stays whole on the window, both languages."""
    case.require_town()
    case.finished_tutorial_save()
    case.play("wait 110\nscreenshot before.png\nwait 2\ntap-ui settingsBtn\nwait 15\n"
              "tap-ui interfaceScale150\nwait 3\nscreenshot settings.png\nwait 2\ntap-ui Close\nwait 3\n"
              "screenshot after.png\nquit\n")
    with open(os.path.join(case.data, "settings.json")) as f:
        settings = json.load(f)
    if settings.get("interfaceScale") != 150:
        raise Failure(f"settings.json holds {settings}, expected \"interfaceScale\": 150")
    # The coin counter's digits, in canvas units from the top-left corner at 100%.
    counter = (92, 22, 362, 78)
    flat = white_rows(Picture(case.path("before.png")), counter)
    grown = white_rows(Picture(case.path("after.png")), tuple(round(v * 1.5) for v in counter))
    if flat < 20 or abs(grown - flat * 1.5) > 0.1 * flat * 1.5:
        raise Failure(f"the coin counter's digits are {grown} pixels high at 150%, {flat} at 100%")
    shot = Picture(case.path("settings.png"))
    left, top, right, bottom = bounds(shot, near(PANEL))
    if left < 2 or top < 2 or right > WIDTH - 3 or bottom > HEIGHT - 3:
        raise Failure(f"the settings panel {left, top, right, bottom} runs off the window at 150%")
    case.env["LANG"] = "zh_CN.UTF-8"
    case.play("wait 110\nscreenshot restarted.png\nquit\n")
    restarted = white_rows(Picture(case.path("restarted.png")), tuple(round(v * 1.5) for v in counter))
    if abs(restarted - grown) > 2:
        raise Failure(f"after a restart the coin counter is {restarted} pixels high, {grown} before it")


def case_f11_fullscreen_remembered(case):
    """F11 fills the screen, and the next start opens full screen; F11 again returns to the window."""
    screen = tuple(int(v) for v in SCREEN.split("x")[:2])
    case.play("wait 5\nkey F11\nwait 10\nscreenshot full.png\nquit\n")
    case.play("wait 5\nscreenshot again.png\nwait 1\nkey F11\nwait 10\nscreenshot window.png\nquit\n")
    for name, size in (("full", screen), ("again", screen), ("window", (WIDTH, HEIGHT))):
        shot = Picture(case.path(f"{name}.png"))
        if (shot.width, shot.height) != size:
            raise Failure(f"{name}.png is {shot.width}x{shot.height}, expected {size[0]}x{size[1]}")


def case_new_game_keeps_backup(case):
    """A new game from the settings asks first, keeps the previous save aside and opens a fresh town."""
    case.require_town()
    case.finished_tutorial_save()
    played = os.path.join(case.data, "gamesave.save")
    with open(played, "rb") as f:
        before = f.read()
    case.play("wait 110\ntap-ui settingsBtn\nwait 15\ntap-ui newGameBtn\nwait 3\ntap-ui confirmNo\nwait 3\n"
              "tap-ui newGameBtn\nwait 3\ntap-ui confirmYes\nwait 60\nquit\n")
    backups = [name for name in os.listdir(case.data) if name.startswith("gamesave.save.before-new-game-")]
    if len(backups) != 1:
        raise Failure(f"expected one backup after one confirmed new game, found {backups}")
    with open(os.path.join(case.data, backups[0]), "rb") as f:
        if f.read() != before:
            raise Failure("the backup is not the save from before the new game")
    show = subprocess.run([case.harbour, "save", "show", "--data-dir", case.data], env=case.env,
                          capture_output=True, text=True, check=True)
    if json.loads(show.stdout)["newPlayerTeachLevel"] != 0:
        raise Failure("the save after the new game is not a fresh one")
    case.expect_log("new game: the previous save is kept as")
    # The old town's statistics are kept under the same suffix; the new town's start from zero.
    suffix = backups[0][len("gamesave.save"):]
    with open(os.path.join(case.data, "statistics.json" + suffix)) as f:
        old = json.load(f)
    with open(os.path.join(case.data, "statistics.json")) as f:
        fresh = json.load(f)
    if old.get("playSeconds", 0) <= 0 or fresh.get("founded", 0) < old.get("founded", 0) + old["playSeconds"] - 1:
        raise Failure(f"statistics before the new game {old}, after it {fresh}")


def case_boot_choice_over_unreadable_saves(case):
    """With no copy of the save readable, the boot screen waits for the player's choice; tapping
    the backup plays it, and every file stays."""
    case.require_town()
    case.finished_tutorial_save()
    os.replace(os.path.join(case.data, "gamesave.save"), os.path.join(case.data, "gamesave.save.1"))
    for name in os.listdir(case.data):
        if name.endswith(".bak"):
            os.remove(os.path.join(case.data, name))
    with open(os.path.join(case.data, "gamesave.save"), "w") as f:
        f.write("damaged")
    case.play("wait 90\nscreenshot choice.png\ntap-ui Choice0\nwait 120\nquit\n")
    shot = Picture(case.path("choice.png"))
    if shot.count(0, int(HEIGHT * 0.55), WIDTH, int(HEIGHT * 0.85), white) < 1000:
        raise Failure("no choice buttons below the message")
    case.expect_log("the player plays backup 2")
    case.expect_log('window: showing the scene "CompleteTown"')
    names = os.listdir(case.data)
    if "gamesave.save.1" not in names or not any(name.startswith("gamesave.save.damaged-") for name in names):
        raise Failure(f"a file is gone: {names}")


PANEL = (247, 247, 242)  # a dialog's panel
CARD = (227, 235, 247)  # the cards and rows on it
HEADER = (33, 97, 168)  # its title bar


def white_rows(shot, box):
    """How many pixel rows of the box, from the first with white text to the last."""
    x0, y0, x1, y1 = box
    rows = [y for y in range(y0, y1) if any(white(shot.at(x, y)) for x in range(x0, x1))]
    return rows[-1] - rows[0] + 1 if rows else 0


def bounds(shot, test, step=2):
    """The box (left, top, right, bottom) of the pixels that pass the test, sampled every `step`."""
    xs, ys = [], []
    for y in range(0, shot.height, step):
        for x in range(0, shot.width, step):
            if test(shot.at(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        raise Failure(f"{shot.path}: nothing of the colour looked for")
    return min(xs), min(ys), max(xs), max(ys)


def longest_run(shot, y, test):
    best = run = 0
    for x in range(shot.width):
        run = run + 1 if test(shot.at(x, y)) else 0
        best = max(best, run)
    return best


def portrait_layout(case, width, height):
    """A portrait window gets a layout of its own: the HUD's text as large as on a landscape window
    (larger on a larger phone, in step with its width), the shop dialog tall and whole on the screen,
    the build list one column of rows across its panel."""
    case.require_town()
    case.finished_tutorial_save()
    script = ("wait 120\nscreenshot hud.png\ntap-object RestaurantShop\nwait 20\nscreenshot shop.png\n"
              "tap-ui Close\nwait 5\ntap-ui buildBtn\nwait 20\nscreenshot build.png\nquit\n")
    case.play("wait 120\nscreenshot landscape.png\nquit\n")
    case.play(script, "--window", f"{width}x{height}")
    landscape, hud = Picture(case.path("landscape.png")), Picture(case.path("hud.png"))
    # The coin counter, in canvas units from the top-left corner; a portrait canvas is 720 wide.
    scale = width / 720
    counter = (92, 22, 362, 78)
    flat = white_rows(landscape, counter)
    tall = white_rows(hud, tuple(round(v * scale) for v in counter))
    if flat < 20:
        raise Failure(f"no coin counter on the landscape window ({flat} rows)")
    if tall < flat or abs(tall - flat * scale) > 0.1 * flat * scale:
        raise Failure(f"the coin counter's digits are {tall} pixels high on the {width}x{height} window, "
                      f"{flat} on a 1280x720 one: expected about {flat * scale:.0f}")

    shop = Picture(case.path("shop.png"))
    left, top, right, bottom = bounds(shop, near(PANEL))
    if left < 4 or top < 4 or right > width - 5 or bottom > height - 5:
        raise Failure(f"the shop dialog's panel {left, top, right, bottom} runs off the {width}x{height} window")
    if right - left < 0.8 * width or bottom - top < right - left:
        raise Failure(f"the shop dialog's panel {left, top, right, bottom} is not laid out for a tall screen")
    title_top = bounds(shop, near(HEADER))[1]
    if not 4 <= title_top < top:
        raise Failure(f"the title bar's top {title_top} is not on the screen above the panel {left, top, right, bottom}")

    rows = Picture(case.path("build.png"))
    widest = max(longest_run(rows, y, near(CARD)) for y in range(height // 4, height * 3 // 4, 3))
    if widest < 0.8 * width:
        raise Failure(f"the build list's widest row is {widest} pixels on a {width}-pixel window")


def case_portrait_layout(case):
    portrait_layout(case, 720, 1280)


def case_portrait_phone(case):
    portrait_layout(case, 1080, 2340)


def mismatch(control, moved, transform):
    """The share of sample points p where `moved` at p differs from `control` at transform(p)."""
    total = differ = 0
    for y in range(40, moved.height - 40, 8):
        for x in range(40, moved.width - 40, 8):
            sx, sy = transform(x, y)
            sx, sy = int(round(sx)), int(round(sy))
            if 0 <= sx < control.width and 0 <= sy < control.height:
                total += 1
                differ += control.at(sx, sy) != moved.at(x, y)
    return differ / max(total, 1)


def town_with_and_without(case, lines):
    """The same town frame seen after `lines` of input and after none, from the same save and seed."""
    case.require_town()
    case.finished_tutorial_save()
    pictures = []
    for name, input_lines in (("control", ""), ("input", lines)):
        folder = case.path(name)
        shutil.copytree(case.data, folder)
        frames = 80 - (20 if "drag" in input_lines else 0)
        script = f"wait 150\n{input_lines}\nwait {frames}\nscreenshot {name}.png\nquit\n"
        command = [case.harbour, "play", "--data-dir", folder, "--seed", "7", "--input-script", case.script(script)]
        run = subprocess.run(command, env=case.env, cwd=case.workdir, capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            raise Failure(f"{' '.join(command)} exited {run.returncode}:\n{run.stdout}{run.stderr}")
        pictures.append(Picture(case.path(f"{name}.png")))
    return pictures


def case_town_drag_pans(case):
    """A drag 100 pixels to the left moves the town to the left with the pointer, about as far."""
    control, dragged = town_with_and_without(case, "drag 700 400 600 400 20")
    shifts = {dx: mismatch(control, dragged, lambda x, y, dx=dx: (x - dx, y)) for dx in range(-120, 121, 4)}
    best = min(shifts, key=shifts.get)
    if shifts[0] < 0.05:
        raise Failure("the view did not move after the drag")
    if not -120 < best < -80:
        raise Failure(f"the town moved by {best} pixels across; a drag 100 pixels to the left moves it as far")


def case_town_wheel_zooms(case):
    """A wheel step away from the user zooms in: the town grows about the screen's centre."""
    control, zoomed = town_with_and_without(case, "scroll 1")
    cx, cy = WIDTH / 2, HEIGHT / 2
    scales = {k: mismatch(control, zoomed, lambda x, y, k=k: (cx + (x - cx) / k, cy + (y - cy) / k))
              for k in [0.8 + 0.01 * i for i in range(41)]}
    best = min(scales, key=scales.get)
    if scales[min(scales, key=lambda k: abs(k - 1.0))] < 0.05:
        raise Failure("the view did not change after a wheel step")
    if not best > 1.02:
        raise Failure(f"the town was scaled by {best:.2f}; a wheel step away from the user zooms in")


def case_town_close_saves(case):
    """Closing the window ends the town as the engine ends a scene: the game saves its quit time."""
    case.require_town()
    case.finished_tutorial_save()  # the game does not save during the tutorial
    started = time.time()
    process = subprocess.Popen([case.harbour, "play", "--data-dir", case.data], env=case.env,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = []
    deadline = time.time() + 60
    for line in process.stdout:
        lines.append(line)
        if 'showing the scene "CompleteTown"' in line or time.time() > deadline:
            break
    time.sleep(1.0)
    process.send_signal(signal.SIGTERM)  # SDL turns it into a close request
    rest, _ = process.communicate(timeout=30)
    if process.returncode != 0:
        raise Failure(f"harbour play exited {process.returncode} on close:\n{''.join(lines)}{rest}")
    show = subprocess.run([case.harbour, "save", "show", "--data-dir", case.data], env=case.env,
                          capture_output=True, text=True, check=True)
    quit_time = json.loads(show.stdout)["quitAppTime"]
    if not quit_time >= started:
        raise Failure(f"the save's quitAppTime {quit_time} is older than the run ({started})")


def uniform_run(shot, y, x, horizontal=True):
    """The length of the run of one colour (within 3) through (x, y), along the row or column."""
    colour, same = shot.at(x, y), near(shot.at(x, y), 3)
    size = shot.width if horizontal else shot.height
    at = (lambda i: shot.at(i, y)) if horizontal else (lambda i: shot.at(x, i))
    start, end = (x, x) if horizontal else (y, y)
    while start > 0 and same(at(start - 1)):
        start -= 1
    while end < size - 1 and same(at(end + 1)):
        end += 1
    return end - start + 1, start, colour


def case_dialog_panel_is_seamless(case):
    """The offline-income dialog of a town left two days ago: its light panel is drawn in pieces
    (a smooth border and a plain middle), so a clear row and column across it show one colour
    from edge to edge, with no seam of the dimmed town between the pieces."""
    case.require_town()
    case.finished_tutorial_save()
    show = subprocess.run([case.harbour, "save", "show", "--data-dir", case.data], env=case.env,
                          capture_output=True, text=True, check=True)
    state = json.loads(show.stdout)
    state["quitAppTime"] = time.time() - 2 * 86400
    subprocess.run([case.harbour, "save", "write", os.path.join(case.data, "gamesave.save")],
                   input=json.dumps(state), env=case.env, text=True, check=True, capture_output=True)
    case.play("wait 150\nscreenshot dialog.png\nquit\n", "--window", f"{WIDTH}x{HEIGHT}")
    case.expect_log("offline income")
    shot = Picture(case.path("dialog.png"))
    rows = {y: uniform_run(shot, y, shot.width // 2) for y in range(shot.height * 3 // 10, shot.height * 9 // 10, 2)}
    length, left, colour = max(rows.values())
    if min(colour) < 200 or length < shot.width * 55 // 100:
        raise Failure(f"no clear row across a light panel in {shot.path}: longest {length} px of {colour}")
    # Full rows lie in the middle of the panel too, not only in its bottom border.
    full = [y for y, row in rows.items() if row[0] >= length - 2]
    if max(full) - min(full) < 40:
        raise Failure(f"rows across the panel's middle are broken; only rows {min(full)} to {max(full)} run "
                      f"{length} px")
    height, _, _ = uniform_run(shot, min(full), left + 8, horizontal=False)
    if height < shot.height * 40 // 100:
        raise Failure(f"the panel's left border at x {left + 8} is broken: {height} px from row {min(full)}")


def case_town_pause_saves(case):
    """Going to the background reaches the town's behaviours: the game saves then, not only on close."""
    case.require_town()
    case.finished_tutorial_save()
    started = time.time()
    script = case.script("wait 150\npause\nwait 100000\n")
    process = subprocess.Popen([case.harbour, "play", "--data-dir", case.data, "--input-script", script],
                               env=case.env, cwd=case.workdir, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True)
    watchdog = threading.Timer(60, process.kill)
    watchdog.start()
    def saved_quit_time():
        show = subprocess.run([case.harbour, "save", "show", "--data-dir", case.data], env=case.env,
                              capture_output=True, text=True, check=True)
        return json.loads(show.stdout)["quitAppTime"]

    lines = []
    for line in process.stdout:
        lines.append(line)
        if "window: the app goes to the background" in line:
            break
    # Keep reading so a chatty log never blocks the game on a full pipe.
    threading.Thread(target=lambda: lines.extend(process.stdout), daemon=True).start()
    # The pause is delivered right after the line; a slow (sanitized, loaded) run may take a while.
    quit_time = saved_quit_time()
    deadline = time.time() + 30
    while quit_time < started and time.time() < deadline and process.poll() is None:
        time.sleep(0.2)
        quit_time = saved_quit_time()
    watchdog.cancel()
    process.kill()  # no close, so nothing but the pause can have saved
    process.wait(timeout=30)
    if not any("goes to the background" in line for line in lines):
        raise Failure("the app was never paused:\n" + "".join(lines))
    if not quit_time >= started:
        raise Failure(f"the save's quitAppTime {quit_time} is older than the run ({started})")


def case_refusal_shows_a_message_box(case):
    """A refusal before the window opens (the game already running) shows a message box as well as
    the line on standard error, for a player who started the game from the desktop."""
    import fcntl
    lock = open(os.path.join(case.data, "harbour.lock"), "w")
    fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    log = case.path("refusal.txt")
    with open(log, "w") as out:
        # Its own process group: the message box runs in a child of the game.
        process = subprocess.Popen([case.harbour, "play", "--data-dir", case.data], env=case.env,
                                   cwd=case.workdir, stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        time.sleep(3)
        if process.poll() is not None:
            raise Failure(f"harbour play exited {process.returncode} without waiting on a message box:\n"
                          + open(log).read())
        if shutil.which("xwininfo"):
            tree = subprocess.run(["xwininfo", "-root", "-tree"], env=case.env, capture_output=True, text=True)
            if '"Harbour Town"' not in tree.stdout:
                raise Failure("no window named Harbour Town:\n" + tree.stdout)
    finally:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait(timeout=30)
        lock.close()
    if "the game is already running with the data folder" not in open(log).read():
        raise Failure("the refusal is not on standard error:\n" + open(log).read())


def case_software_centre(case):
    """The window's class is the application id that the desktop entry's StartupWMClass and the
    metainfo name; the metainfo's screenshots are taken here, at the size it gives, and kept in
    <build>/share/screenshots/."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(case.harbour)))
    metainfo_folder = os.path.join(build, "share", "metainfo")
    (metainfo,) = [os.path.join(metainfo_folder, name) for name in os.listdir(metainfo_folder)]
    with open(metainfo) as f:
        text = f.read()
    app_id = re.search(r"<id>([^<]+)</id>", text).group(1)
    source = os.path.dirname(os.environ["HARBOUR_ASSETS_DIR"])
    with open(os.path.join(source, "packaging", app_id + ".desktop")) as f:
        desktop = f.read()
    if f"StartupWMClass={app_id}\n" not in desktop or f"Icon={app_id}\n" not in desktop:
        raise Failure(f"the desktop entry's StartupWMClass and Icon are not {app_id}")

    case.require_town()
    case.finished_tutorial_save()
    script = case.script("wait 150\nscreenshot town.png\ntap-object RestaurantShop\nwait 20\n"
                         "screenshot shop.png\nquit\n")
    command = [case.harbour, "play", "--data-dir", case.data, "--input-script", script,
               "--window", f"{WIDTH}x{HEIGHT}", "--seed", "7"]
    process = subprocess.Popen(command, env=case.env, cwd=case.workdir, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    classes = ""
    deadline = time.time() + 60
    while app_id not in classes and time.time() < deadline and process.poll() is None:
        time.sleep(0.2)
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=case.env, capture_output=True, text=True)
        classes = " ".join(re.findall(r'"Harbour Town": \(([^)]*)\)', tree.stdout))
    if process.wait(timeout=120) != 0:
        raise Failure(f"{' '.join(command)} exited {process.returncode}")
    if f'"{app_id}" "{app_id}"' not in classes:
        raise Failure(f"the window's class is {classes!r}, not {app_id}")
    case.env["LANG"] = "zh_CN.UTF-8"
    case.play("wait 150\nscreenshot town-zh_CN.png\nquit\n", "--window", f"{WIDTH}x{HEIGHT}", "--seed", "7")

    kept = os.path.join(build, "share", "screenshots")
    os.makedirs(kept, exist_ok=True)
    listed = re.findall(r'<image type="source" width="(\d+)" height="(\d+)">[^<]*/([^/<]+)</image>', text)
    if not listed:
        raise Failure(f"{metainfo} lists no screenshot")
    for width, height, name in listed:
        shot = Picture(case.path(name)) if os.path.exists(case.path(name)) else None
        if shot is None:
            raise Failure(f"the metainfo lists {name}, which this case does not take")
        if (shot.width, shot.height) != (int(width), int(height)):
            raise Failure(f"{name} is {shot.width}x{shot.height}, the metainfo says {width}x{height}")
        not_black(shot)
        shutil.copy(case.path(name), os.path.join(kept, name))


def case_quiet_terminal(case):
    """A player's terminal: without a sound card, one line says so (not the sound library's own
    complaints); start-up's diagnostic lines (the window, the scenes, the boot scene's camera) go
    to the log file only."""
    case.env.pop("HARBOUR_LOG_LEVEL", None)
    case.env.update(SDL_AUDIODRIVER="alsa", ALSA_CARD="no-such-card")
    case.play("wait 110\nquit\n")
    lines = case.output.splitlines()
    if len(lines) != 1 or "] [warning] no audio device, running silent (ALSA: " not in lines[0]:
        raise Failure("the terminal shows more than the audio line:\n" + case.output)
    with open(os.path.join(case.data, "harbour.log")) as f:
        log = f.read()
    for note in ('window: showing the scene "CompleteTown"', 'the scene "Boot" has no camera'):
        if note not in log:
            raise Failure(f"harbour.log does not say {note!r}:\n{log}")


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in CASES:
        print(f"usage: {sys.argv[0]} {{{','.join(CASES)}}} HARBOUR WORKDIR", file=sys.stderr)
        return 2
    if shutil.which("Xvfb") is None:
        print("skipped: Xvfb is not installed", file=sys.stderr)
        return SKIP
    display = Display(SCREENS.get(sys.argv[1], SCREEN))
    try:
        CASES[sys.argv[1]](Case(sys.argv[2], sys.argv[3], display))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        display.close()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Plays the game in its real window under a private Xvfb with scripted input and checks the result
through the save file (`harbour save show`) and the screenshots of each step.

usage: play_test.py CASE HARBOUR CONFIG WORKDIR

Each case plays in its own data folder under WORKDIR and leaves its screenshots there as
step-N.png. Exit status 77 means skipped (no Xvfb here).
"""

import json
import os
import re
import shutil
import subprocess
import sys
import time
from decimal import Decimal, getcontext

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from window_test import HEIGHT, SKIP, WIDTH, Display, Failure, Picture  # noqa: E402

getcontext().prec = 1000  # coin amounts are exact decimals of any length

TOWN_SHOWN = 150  # frames until the town is on screen and settled (the boot bar takes about 110)
PANEL = (247, 247, 242)  # a dialog's panel
PRESS = re.compile(r'input script line (\d+): (press|release) at screen point \((-?\d+), (-?\d+)\) over (.*)')


def water(c):
    return c[2] > 200 and c[2] - c[0] > 120 and 120 < c[1] < 200


def grass(c):
    return c[1] > 180 and c[1] - c[0] > 60 and c[1] - c[2] > 80


def road(c):
    return max(c) - min(c) < 25 and 90 < sum(c) / 3 < 140


def roof(c):
    return c[0] > 220 and c[1] < 110 and c[2] < 110


class Play:
    def __init__(self, harbour, config, workdir, display):
        self.harbour, self.workdir = os.path.abspath(harbour), workdir
        with open(config) as f:
            self.config = json.load(f, parse_float=Decimal, parse_int=Decimal)
        self.config_path = config
        shutil.rmtree(workdir, ignore_errors=True)
        self.data = os.path.join(workdir, "data")
        os.makedirs(self.data)
        self.env = dict(os.environ, DISPLAY=display.name, LIBGL_ALWAYS_SOFTWARE="1")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.runs = 0

    def run(self, *args, stdin=None, timeout=120):
        done = subprocess.run([self.harbour, *args], env=self.env, cwd=self.workdir, input=stdin,
                              capture_output=True, text=True, timeout=timeout)
        if done.returncode != 0:
            raise Failure(f"harbour {' '.join(args)} exited {done.returncode}:\n{done.stdout}{done.stderr}")
        return done.stdout + done.stderr

    def play(self, script, data=None, window=None, timeout=120):
        """Plays a Script, then quits, and returns what the run logged. `data` is another data
        folder, for a look ahead that leaves the case's own save alone; `window` a window size
        such as "640x360" for a long run (fewer pixels to draw)."""
        self.runs += 1
        path = os.path.join(self.workdir, f"script-{self.runs}.txt")
        with open(path, "w") as f:
            f.write(script.text() + "quit\n")
        size = ["--window", window] if window else []
        self.output = self.run("play", "--data-dir", data or self.data, "--seed", "5", *size, "--input-script", path,
                               timeout=timeout)
        return self.output

    def assets(self, config_edit=None, layout_edit=None):
        """Plays on from a copy of the game's assets, its configuration and layout changed by the
        given functions (each takes the parsed JSON and changes it in place)."""
        copy = os.path.join(self.workdir, "assets")
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(self.env.get("HARBOUR_ASSETS_DIR", os.path.join(os.path.dirname(self.config_path), "..")),
                        copy)
        for edit, name in ((config_edit, "Config/GameConfig.json"), (layout_edit, "Layout/Town.json")):
            if edit is None:
                continue
            path = os.path.join(copy, name)
            with open(path) as f:
                data = json.load(f)
            edit(data)
            with open(path, "w") as f:
                json.dump(data, f, ensure_ascii=False)
        self.env["HARBOUR_ASSETS_DIR"] = copy

    def save(self):
        return json.loads(self.run("save", "show", "--data-dir", self.data))

    def write_save(self, state):
        self.run("save", "write", os.path.join(self.data, "gamesave.save"), stdin=json.dumps(state))

    def balance(self, name):
        return json.loads(self.run("balance", name, "--config", self.config_path, "--json"))

    def picture(self, name):
        return Picture(os.path.join(self.workdir, name))

    def pointer(self, line, kind):
        """The window point and target of the press or release that script line `line` made."""
        for match in PRESS.finditer(self.output):
            if int(match[1]) == line and match[2] == kind:
                return (int(match[3]), HEIGHT - int(match[4])), match[5]
        raise Failure(f"the run logged no {kind} for script line {line}:\n{self.output}")

    def expect_target(self, line, kind, target):
        point, got = self.pointer(line, kind)
        if got != target:
            raise Failure(f"the {kind} of script line {line} at {point} landed on {got}, not {target}")
        return point


class Script:
    """An input script built line by line; `add` returns the line's number, which the log uses."""

    def __init__(self):
        self.lines = [f"wait {TOWN_SHOWN}"]

    def add(self, *lines):
        self.lines.extend(lines)
        return len(self.lines) - len(lines) + 1

    def step(self, name):
        """A screenshot of the frame being made, then a frame without input so that the picture
        shows the state before the next command."""
        self.add(f"screenshot {name}", "wait 1")

    def text(self):
        return "\n".join(self.lines) + "\n"


def talk_box(c):
    """The talk box's cream panel."""
    return max(abs(a - b) for a, b in zip(c, (245, 241, 227))) < 12


def dialog_open(picture):
    """A dialog's light panel covers much of the screen; the town has next to none of its colour."""
    def panel(c):
        return max(abs(a - b) for a, b in zip(c, PANEL)) < 10

    return picture.count(0, 0, picture.width, picture.height, panel) > 50000


def expect_dialog(picture, open_, what):
    if dialog_open(picture) != open_:
        raise Failure(f"{picture.path}: {what}: a dialog is {'not ' if open_ else ''}shown")


def expect_town(picture, restaurant):
    """Ground, water and the road on screen, and the restaurant's red roof where it stands."""
    total = picture.width * picture.height
    for name, test, share in (("water", water, 0.05), ("grass", grass, 0.15), ("road", road, 0.05)):
        found = picture.count(0, 0, picture.width, picture.height, test) / total
        if found < share:
            raise Failure(f"{picture.path}: {found:.1%} of the frame is {name}, expected at least {share:.0%}")
    x, y = restaurant
    box = (max(x - 110, 0), max(y - 110, 0), min(x + 110, WIDTH), min(y + 110, HEIGHT))
    # The roof is about 70 x 25 pixels in the first view; a marker may stand over part of it.
    if picture.count(*box, roof) < 1000:
        raise Failure(f"{picture.path}: no red roof around the restaurant at {restaurant}")


def past_tutorial(play, data=None):
    """A fresh game in `data` (default: the case's folder) whose save is past the tutorial, as the
    town leaves it: a fresh run saves the town in its first chapter, which a second run past the
    tutorial plays on from."""
    folder = data or play.data
    play.play(Script(), data=folder)
    state = json.loads(play.run("save", "show", "--data-dir", folder))
    state["newPlayerTeachLevel"] = 6
    play.run("save", "write", os.path.join(folder, "gamesave.save"), stdin=json.dumps(state))
    play.play(Script(), data=folder)


def coin_text(value):
    return format(Decimal(value).normalize(), "f")


def case_upgrade_restaurant(play):
    """A fresh game: tap the restaurant, upgrade it twice, close its dialog, quit; the save has the
    level raised by 2 and the coins lowered by the two upgrade costs."""
    past_tutorial(play)
    script = Script()
    script.step("step-1.png")
    tap = script.add("tap-object RestaurantShop", "wait 20")
    script.step("step-2.png")
    # Each press of the upgrade button clicks once at once; a tap is released before it repeats.
    first = script.add("tap-ui upLevelBtn", "wait 40")
    second = script.add("tap-ui upLevelBtn", "wait 40")
    script.step("step-3.png")
    script.add("tap-ui Close", "wait 20")
    script.step("step-4.png")
    play.play(script)
    restaurant = play.expect_target(tap, "press", 'the object "RestaurantShop"')
    for line in (first, second):
        play.expect_target(line, "press", 'the interface element "upLevelBtn"')

    expect_town(play.picture("step-1.png"), restaurant)
    expect_dialog(play.picture("step-1.png"), False, "before the tap")
    expect_dialog(play.picture("step-2.png"), True, "after the tap on the restaurant")
    expect_dialog(play.picture("step-4.png"), False, "after closing")

    start = int(play.config["ShopConfig"]["RestaurantShop"]["initial_leve"])
    levels = {row["level"]: row for row in play.balance("RestaurantShop")["levels"]}
    costs = Decimal(levels[start]["upgradeCost"]) + Decimal(levels[start + 1]["upgradeCost"])
    expected = Decimal(str(play.config["Initial_gold"])) - costs
    state = play.save()
    if state["RestaurantShop"]["level"] != start + 2:
        raise Failure(f"RestaurantShop is at level {state['RestaurantShop']['level']}, expected {start + 2}")
    if Decimal(state["Coin"]) != expected:
        raise Failure(f"the save holds {state['Coin']} coins, expected {coin_text(expected)} "
                      f"({state['serveCustomerCount']} customers served during the run)")


def case_build_second_shop(play):
    """From a save with enough coins: the HUD's build button, the second shop's build button, quit;
    the save has MiscShop open at level 1, the coins lowered by its build cost, and nothing else built."""
    past_tutorial(play)
    state = play.save()
    cost = Decimal(str(play.config["ShopConfig"]["MiscShop"]["build_cost"]))
    given = cost + 500
    state.update(Coin=coin_text(given))
    play.write_save(state)
    before = play.save()

    script = Script()
    open_list = script.add("tap-ui buildBtn", "wait 20")
    script.step("step-1.png")
    build = script.add("tap-ui build", "wait 20")
    script.step("step-2.png")
    play.play(script)
    play.expect_target(open_list, "press", 'the interface element "buildBtn"')
    play.expect_target(build, "press", 'the interface element "build"')
    expect_dialog(play.picture("step-1.png"), True, "after the build button")
    expect_dialog(play.picture("step-2.png"), False, "after building")

    after = play.save()
    shop = after["MiscShop"]
    if not shop["isOpen"] or shop["level"] != 1:
        raise Failure(f"MiscShop after building: {shop}, expected open at level 1")
    if Decimal(after["Coin"]) != given - cost:
        raise Failure(f"the save holds {after['Coin']} coins, expected {coin_text(given - cost)} "
                      f"({after['serveCustomerCount']} customers served during the run)")
    changed = [name for name, status in before.items()
               if isinstance(status, dict) and name != "MiscShop" and after[name] != status]
    if changed:
        raise Failure(f"building MiscShop also changed {changed}")


def case_hold_upgrade_to_task(play):
    """A fresh game: hold the restaurant's upgrade button until the first task (level 10) is met,
    then collect the task's reward; the save has the level, the next task and the coins."""
    past_tutorial(play, os.path.join(play.workdir, "probe"))
    past_tutorial(play)
    probe = Script()
    probe.add("tap-object RestaurantShop", "wait 20")
    button = probe.add("tap-ui upLevelBtn", "wait 1")
    play.play(probe, data=os.path.join(play.workdir, "probe"))
    x, y = play.expect_target(button, "press", 'the interface element "upLevelBtn"')

    task = play.config["Task"][0]
    start = int(play.config["ShopConfig"]["RestaurantShop"]["initial_leve"])
    target = int(task["targetValue"])
    if target - start != 9:
        raise Failure(f"the first task wants the restaurant {target - start} levels up; this case holds for 9")
    script = Script()
    script.add("tap-object RestaurantShop", "wait 20")
    # Held, the button clicks at 0, 0.49, 0.97, 1.44, 1.90, 2.35, 2.80, 3.23 and 3.66 s; the next
    # click would come at 4.07 s.
    hold = script.add(f"drag {x} {y} {x} {y} 230", "wait 20")
    script.step("step-1.png")
    script.add("tap-ui Close", "wait 20", "tap-ui taskBtn", "wait 20")
    script.step("step-2.png")
    collect = script.add("tap-ui rewardBtn", "wait 20")
    script.step("step-3.png")
    play.play(script)
    play.expect_target(hold, "release", 'the interface element "upLevelBtn"')
    play.expect_target(collect, "press", 'the interface element "rewardBtn"')
    expect_dialog(play.picture("step-2.png"), True, "after the task button")

    levels = {row["level"]: row for row in play.balance("RestaurantShop")["levels"]}
    spent = sum(Decimal(levels[level]["upgradeCost"]) for level in range(start, target))
    expected = Decimal(str(play.config["Initial_gold"])) - spent + Decimal(str(task["rewardValue"]))
    state = play.save()
    got = (state["RestaurantShop"]["level"], state["taskLevel"], Decimal(state["Coin"]))
    if got != (target, 1, expected):
        raise Failure(f"level, task and coins are {got[0]}, {got[1]}, {coin_text(got[2])}; expected "
                      f"{target}, 1, {coin_text(expected)} ({state['serveCustomerCount']} customers served)")


def case_quick_taps_upgrade(play):
    """Ten separate taps on the restaurant's upgrade button at four a second buy ten levels."""
    past_tutorial(play)
    state = play.save()
    state.update(Coin="1000000")
    play.write_save(state)
    start = play.save()["RestaurantShop"]["level"]

    script = Script()
    script.add("tap-object RestaurantShop", "wait 20")
    taps = [script.add("tap-ui upLevelBtn", "wait 14") for _ in range(10)]  # a tap every 15 frames
    script.step("step-1.png")
    play.play(script)
    for line in taps:
        play.expect_target(line, "press", 'the interface element "upLevelBtn"')
    expect_dialog(play.picture("step-1.png"), True, "after the taps")
    level = play.save()["RestaurantShop"]["level"]
    if level != start + 10:
        raise Failure(f"ten taps raised the restaurant from level {start} to {level}, expected {start + 10}")


def case_drag_over_building(play):
    """A drag that starts and ends over the restaurant pans the view and opens nothing; a tap on the
    restaurant afterwards still opens its dialog."""
    past_tutorial(play, os.path.join(play.workdir, "probe"))
    past_tutorial(play)
    probe = Script()
    tap = probe.add("tap-object RestaurantShop", "wait 1")
    play.play(probe, data=os.path.join(play.workdir, "probe"))
    x, y = play.expect_target(tap, "press", 'the object "RestaurantShop"')

    script = Script()
    drag = script.add(f"drag {x} {y} {x + 40} {y + 10} 20", "wait 20")
    script.step("step-1.png")
    tap = script.add("tap-object RestaurantShop", "wait 20")
    script.step("step-2.png")
    play.play(script)
    play.expect_target(drag, "press", 'the object "RestaurantShop"')
    play.expect_target(drag, "release", 'the object "RestaurantShop"')
    moved, _ = play.pointer(tap, "press")
    if moved == (x, y):
        raise Failure(f"the restaurant is still at {moved} after the drag: the view did not pan")
    expect_dialog(play.picture("step-1.png"), False, "after a drag ending over the restaurant")
    expect_dialog(play.picture("step-2.png"), True, "after a tap on the restaurant")


OFFLINE = re.compile(r'offline income for ([0-9.e-]+) hours: ([0-9.]+)')
GIFT = re.compile(r'VIP gift: ([0-9.]+) (coins|diamonds)')
QUICK_CHIP = (628, 16, 858, 86)  # the HUD's quick-service chip, window points


def logged(pattern, output, what):
    found = pattern.search(output)
    if found is None:
        raise Failure(f"the run logged no {what}:\n{output}")
    return found


def orange(c):
    return c[0] > 150 and 50 < c[1] < 180 and c[2] < 100 and c[0] > c[1] + 60


def income_per_minute(play, state):
    """What the shops of a save earn a minute: sell price x salesmen x sales a minute of each."""
    total = Decimal(0)
    for name, status in state.items():
        if not isinstance(status, dict) or name == "TouristWharf" or not status.get("isOpen"):
            continue
        table = play.balance(name)
        price = next(row["sellPrice"] for row in table["levels"] if row["level"] == status["level"])
        speed = next(row["speed"] for row in table["salary"] if row["salaryLevel"] == status["salaryLevel"])
        total += Decimal(price) * status["saleManCount"] * Decimal(repr(speed))
    return total


def case_offline_income(play):
    """A save closed three hours ago opens the offline-income dialog at start; accepting it adds the
    income per minute times the minutes away, times the offer's multiplier, to the coins."""
    past_tutorial(play)
    state = play.save()
    state.update(quitAppTime=time.time() - 3 * 3600)
    play.write_save(state)
    before = play.save()

    script = Script()
    script.step("step-1.png")
    accept = script.add("tap-ui acceptBtn", "wait 20")
    script.step("step-2.png")
    output = play.play(script)
    play.expect_target(accept, "press", 'the interface element "acceptBtn"')
    expect_dialog(play.picture("step-1.png"), True, "at start after three hours away")
    expect_dialog(play.picture("step-2.png"), False, "after accepting")

    found = logged(OFFLINE, output, "offline income")
    hours, earned = Decimal(found[1]), Decimal(found[2])
    if not 3 <= hours < 3.05:
        raise Failure(f"{hours} hours away, expected about 3")
    income = income_per_minute(play, before)
    # The hours pass to the number type as a double (about 16 significant digits).
    if income <= 0 or abs(earned - hours * income * 60) > earned * Decimal("1e-14"):
        raise Failure(f"offline earnings {earned}, expected {hours} h x {income}/min x 60 = {hours * income * 60}")
    multiplier = play.config["Adversting"]["DoubleOutline"]["ProfitMutifly"]
    after = play.save()
    if Decimal(after["Coin"]) != Decimal(before["Coin"]) + earned * multiplier:
        expected = coin_text(Decimal(before["Coin"]) + earned * multiplier)
        raise Failure(f"the save holds {after['Coin']} coins, expected {expected} "
                      f"({after['serveCustomerCount']} customers served during the run)")


def case_quick_service_bubble(play):
    """With the quick-service offer due two seconds in, its bubble slides in; tapping it and accepting
    starts quick service: the HUD's chip shows and its countdown runs."""
    def soon(config):
        config["Adversting"]["QuickService"]["FirstTime"] = 2

    past_tutorial(play)
    play.assets(config_edit=soon)
    script = Script()
    script.add("wait 150")  # the bubble is announced and slides into its place
    script.step("step-1.png")
    bubble = script.add("tap-ui QuickServiceBubble", "wait 20")
    script.step("step-2.png")
    accept = script.add("tap-ui acceptBtn", "wait 20")
    script.step("step-3.png")
    script.add("wait 70")
    script.step("step-4.png")
    play.play(script)
    play.expect_target(bubble, "press", 'the interface element "QuickServiceBubble"')
    play.expect_target(accept, "press", 'the interface element "acceptBtn"')
    expect_dialog(play.picture("step-2.png"), True, "after tapping the bubble")
    expect_dialog(play.picture("step-3.png"), False, "after accepting")
    chip = [play.picture(f"step-{n}.png").count(*QUICK_CHIP, orange) for n in (1, 3)]
    if chip[0] > 500 or chip[1] < 5000:
        raise Failure(f"orange pixels on the quick-service chip before and after accepting: {chip}")
    early, late = play.picture("step-3.png"), play.picture("step-4.png")
    x0, y0, x1, y1 = QUICK_CHIP
    changed = sum(1 for y in range((y0 + y1) // 2, y1) for x in range(x0, x1) if early.at(x, y) != late.at(x, y))
    if changed < 50:
        raise Failure(f"the countdown did not change over a second ({changed} pixels)")


def case_balloon_gift(play):
    """With the balloon due two seconds in, just above its resting point: tapped at rest it opens its
    gift, and accepting adds the gift to the save."""
    def soon(config):
        config["TakeOutCoat"]["VIP_1"]["start_time"] = 2

    def low(layout):
        balloon = layout["balloon"]
        balloon["startPoint"] = [balloon["restingPoint"][0], balloon["restingPoint"][1] + 8,
                                 balloon["restingPoint"][2]]

    past_tutorial(play)
    before = play.save()
    play.assets(config_edit=soon, layout_edit=low)
    script = Script()
    script.add("wait 60")  # announced at 2 s, then a second's flight
    script.step("step-1.png")
    tap = script.add("tap-object HotBall", "wait 20")
    script.step("step-2.png")
    accept = script.add("tap-ui acceptBtn", "wait 20")
    script.step("step-3.png")
    output = play.play(script)
    play.expect_target(tap, "press", 'the object "HotBall"')
    play.expect_target(accept, "press", 'the interface element "acceptBtn"')
    expect_dialog(play.picture("step-2.png"), True, "after tapping the balloon")
    expect_dialog(play.picture("step-3.png"), False, "after accepting the gift")
    found = logged(GIFT, output, "gift")
    gift = Decimal(found[1])
    after = play.save()
    got = (Decimal(after["Coin"]), after["diamond"])
    expected = ((Decimal(before["Coin"]) + gift, before["diamond"]) if found[2] == "coins"
                else (Decimal(before["Coin"]), before["diamond"] + int(gift)))
    if gift <= 0 or got != expected:
        raise Failure(f"a gift of {gift} {found[2]}: coins and diamonds are {got}, expected {expected} "
                      f"({after['serveCustomerCount']} customers served during the run)")


class TutorialScript(Script):
    """A part of the tutorial played as a new player would: a tap on each talk, and at each finger
    the window turned to portrait and back, then a tap where the finger points."""

    LONG_WAIT = 60 * 180  # frames: the longest a step may take to come
    PORTRAIT, LANDSCAPE = "resize 360 640", "resize 640 360"

    def talk(self, shot=None):
        self.add(f"wait-for clickTarget {self.LONG_WAIT}")
        if shot is not None:
            self.step(shot)
        return self.add("tap-ui clickTarget")

    def turn(self):
        self.add(self.PORTRAIT, "wait 10", self.LANDSCAPE, "wait 10")

    def hud_finger(self, taps=1):
        for _ in range(taps):
            # The upgrade buttons repeat while held: one click per tap half a second apart. The
            # turns also let a dialog just opened take presses.
            self.add(f"wait-for UIFingger {self.LONG_WAIT}")
            self.turn()
            self.add("tap-ui UIFingger", "wait 40")

    def world_finger(self, settle=30):
        self.add(f"wait-for worldFingger {self.LONG_WAIT}", f"wait {settle}")
        self.turn()
        return self.add("tap-object worldFingger")


def case_play_tutorial(play):
    """A fresh game played through the six chapters of the tutorial, tapping where the fingers
    point and anywhere on the talks, the window turned at every finger, and quit and started again
    in the middle of every chapter: each save holds the chapter and the levels bought, and the last
    has the tutorial over and the General Store built. Each chapter's first step is kept as
    chapter-N.png."""
    start_level = int(play.config["ShopConfig"]["RestaurantShop"]["initial_leve"])
    def expect(what, got, wanted):
        if got != wanted:
            raise Failure(f"{what}: the save holds {got}, expected {wanted}")

    # The first sale: the boat moors, its first shopper is served; quit after the greeting.
    script = TutorialScript()
    greeting = script.talk("chapter-0.png")
    play.play(script, window="640x360", timeout=600)
    play.expect_target(greeting, "press", 'the interface element "clickTarget"')
    state = play.save()
    expect("tutorial level after a quit in chapter 0", state["newPlayerTeachLevel"], 0)
    wharf = state["TouristWharf"]["saleManCount"]
    script = TutorialScript()
    for _ in range(3):
        script.talk()
    # Upgrading the restaurant to level 10: quit after four levels.
    script.talk("chapter-1.png")
    restaurant = script.world_finger()
    script.talk()
    script.hud_finger(4)
    script.add("wait 20")
    play.play(script, window="640x360", timeout=600)
    play.expect_target(restaurant, "press", 'the object "RestaurantShop"')
    state = play.save()
    expect("tutorial level after a quit in chapter 1", state["newPlayerTeachLevel"], 1)
    expect("restaurant level after four upgrades", state["RestaurantShop"]["level"], start_level + 4)
    coins = Decimal(state["Coin"])
    if coins == Decimal(str(play.config["Initial_gold"])):
        raise Failure(f"the save after a sale and four upgrades still holds the starting {coins} coins")
    script = TutorialScript()
    script.talk()
    script.world_finger()
    script.talk()
    script.hud_finger(5)
    script.talk()
    script.hud_finger()
    # The wharf: one more berth, then quit; on the restart the expansion is not asked for again.
    script.talk("chapter-2.png")
    wharf_tap = script.world_finger()
    script.talk()
    script.hud_finger()
    script.add("wait 20")
    play.play(script, window="640x360", timeout=600)
    play.expect_target(wharf_tap, "press", 'the object "TouristWharf"')
    state = play.save()
    expect("tutorial level after a quit in chapter 2", state["newPlayerTeachLevel"], 2)
    expect("restaurant level", state["RestaurantShop"]["level"], start_level + 9)
    expect("wharf level after its expansion", state["TouristWharf"]["saleManCount"], wharf + 1)
    script = TutorialScript()
    script.talk()
    script.world_finger()
    script.talk()
    script.talk()
    script.hud_finger(3)
    script.talk()
    script.hud_finger()
    # The take-out boat at the small pier: quit after its first talk.
    script.talk("chapter-3.png")
    script.add("wait 20")
    play.play(script, window="640x360", timeout=600)
    state = play.save()
    expect("tutorial level after a quit in chapter 3", state["newPlayerTeachLevel"], 3)
    expect("wharf level", state["TouristWharf"]["saleManCount"], wharf + 1)
    script = TutorialScript()
    script.talk()
    # The first take-out boat comes 30 game seconds after the start (talks stop the clock) and
    # then sails to the pier.
    take_out = script.world_finger(settle=60 * 45)
    script.talk()
    # The take-out payout covers the second shop: its chapter follows at once. Quit after its talk.
    script.talk("chapter-4.png")
    script.add("wait 20")
    play.play(script, window="640x360", timeout=600)
    _, boat = play.pointer(take_out, "press")
    if "Boat" not in boat:
        raise Failure(f"the take-out finger's tap landed on {boat}, not a take-out boat")
    expect("tutorial level after a quit in chapter 4", play.save()["newPlayerTeachLevel"], 4)
    script = TutorialScript()
    script.talk()
    script.hud_finger(2)
    # The closing talks, with a look over the bay: quit after the first.
    script.talk("chapter-5.png")
    script.add("wait 20")
    play.play(script, window="640x360", timeout=600)
    state = play.save()
    expect("tutorial level after a quit in chapter 5", state["newPlayerTeachLevel"], 5)
    expect("General Store built", state["MiscShop"]["isOpen"], True)
    script = TutorialScript()
    for _ in range(4):
        script.talk()
    script.add("wait 30")
    script.step("end.png")
    play.play(script, window="640x360", timeout=600)

    for chapter in range(6):
        picture = play.picture(f"chapter-{chapter}.png")
        if picture.count(0, 0, picture.width, picture.height, talk_box) < picture.width * picture.height // 10:
            raise Failure(f"{picture.path}: the harbour master's talk box is not shown")
    state = play.save()
    expect("tutorial level at the end", state["newPlayerTeachLevel"], 6)
    expect("General Store built", state["MiscShop"]["isOpen"], True)
    if state["RestaurantShop"]["level"] < 10:
        raise Failure(f"the restaurant is at level {state['RestaurantShop']['level']}, expected 10 or more")


def at_chapter(play, chapter, coins):
    """A save in the tutorial's chapter `chapter` with the goals of the earlier ones met and `coins`."""
    play.play(Script())
    state = play.save()
    state["newPlayerTeachLevel"] = chapter
    state["RestaurantShop"]["level"] = 10
    state["TouristWharf"].update(level=3, saleManCount=2)
    state["takeOutCount"] = 1
    state["serveCustomerCount"] = 5
    state["Coin"] = coin_text(coins)
    play.write_save(state)


def case_second_shop_after_scrolling(play):
    """The second-shop chapter after the player scrolled the build list to its end and tapped an
    unbuilt lot (which opens the list at its row): the finger still finds the General Store's build
    button, and the tutorial ends with the store built."""
    cost = Decimal(str(play.config["ShopConfig"]["MiscShop"]["build_cost"]))
    at_chapter(play, 4, cost - 1)  # the next sale pays for it
    wait = 60 * 90
    script = Script()
    script.add("tap-ui buildBtn", "wait 20", "drag 640 560 640 160 20", "wait 20", "drag 640 560 640 160 20",
               "wait 20")
    script.step("step-1.png")
    script.add("tap-ui Close", "wait 20", "tap-object BakeryShop", "wait 20", "tap-ui Close", "wait 20")
    script.add(f"wait-for clickTarget {wait}", "tap-ui clickTarget")
    script.add(f"wait-for UIFingger {wait}", "wait 15", "tap-ui UIFingger", "wait 20")
    script.add(f"wait-for UIFingger {wait}", "wait 15")
    script.step("step-2.png")
    build = script.add("tap-ui UIFingger", "wait 20")
    for _ in range(4):
        script.add(f"wait-for clickTarget {wait}", "tap-ui clickTarget")
    script.add("wait 30")
    play.play(script)
    play.expect_target(build, "press", 'the interface element "build"')
    state = play.save()
    if state["newPlayerTeachLevel"] != 6 or not state["MiscShop"]["isOpen"]:
        raise Failure(f"tutorial level {state['newPlayerTeachLevel']}, General Store {state['MiscShop']}; "
                      "expected the tutorial over and the store built")


CASES = {name[len("case_"):]: function for name, function in globals().items() if name.startswith("case_")}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        print(f"usage: {sys.argv[0]} {{{','.join(CASES)}}} HARBOUR CONFIG WORKDIR", file=sys.stderr)
        return 2
    if shutil.which("Xvfb") is None:
        print("skipped: Xvfb is not installed", file=sys.stderr)
        return SKIP
    display = None
    try:
        display = Display()
        CASES[sys.argv[1]](Play(sys.argv[2], sys.argv[3], sys.argv[4], display))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if display is not None:
            display.close()
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

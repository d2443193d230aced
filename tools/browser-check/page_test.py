#!/usr/bin/python3
"""page_test.py PAGE DRIVER PAINT_CHECK OUTDIR: the calculator's page in headless Chromium, used
through real input events (mouse clicks, touch taps, keys, a touch keyboard's text, Ctrl+V),
checked against the headless host: every scenario's script runs in the scripted driver too, and
at each check the page's canvas must show the pixels of the driver's picture of the window,
region by region from the layout. Then: the page fits phone screens, and Esc and the close box
end the program, after which the page says so. No console message may appear.

Exit status 0 when every check holds, 1 when one fails, 77 when no browser can be driven here."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_session  # noqa: E402

# The client area inside our frame, as the headless host draws it (see check_linux_paint.sh).
CLIENT_ORIGIN = (3, 26)
CLIENT_SIZE = (529, 296)
BUTTON_FACE = (0xE1, 0xE1, 0xE1)

# The driver's key names and what the browser's keyboard sends for them.
KEYS = {"Tab": "\ue004", "Left": "\ue012", "Right": "\ue014", "Up": "\ue013", "Down": "\ue015",
        "Home": "\ue011", "End": "\ue010", "Backspace": "\ue003", "Delete": "\ue017",
        "Enter": "\ue007", "Space": "\ue00d", "Esc": "\ue00c"}

# Scenarios: steps of the driver's script language, plus a few that only the page has:
#   tap NAME      a touch tap (the driver clicks)
#   keyboard TEXT text typed on a touch keyboard into the page's field (the driver types)
#   keyboard-delete  the touch keyboard's Backspace, an editing action in the page's field
#                 (the driver presses Backspace)
#   check         the page's picture must equal the driver's picture here
#   switch-away, switch-back  another tab of the browser comes to the front, and the page again
# A phone scenario runs in a 360 × 640 viewport at 3 device pixels per CSS pixel, with touch.
SCENARIOS = [
    ("start", False, ["check"]),
    ("method 2 by mouse and keys", False,
     ["click 单选框2", "check", "click 编辑框_体积1", "key End", "key Backspace", "key Backspace",
      "key Backspace", "type 250", "check"]),
    ("method 1 by touch on a phone", True,
     ["tap 单选框2", "tap 单选框1", "check", "tap 编辑框_浓度1", "key End", "keyboard-delete",
      "keyboard-delete", "keyboard 8a0", "check"]),
    ("paste", False,
     ["click 编辑框_体积2", "key End", "key Backspace", "key Backspace", "key Backspace",
      "key Backspace", "paste 1e3", "check", "key Backspace", "key Backspace", "key Backspace",
      "paste ５００", "check"]),
    ("strength check with the error box", False,
     ["click 编辑框_浓度1", "key End", "type 1", "check", "click OK", "check"]),
    ("strength check by touch", True,
     ["tap 编辑框_浓度1", "key End", "keyboard 1", "check", "tap OK", "check"]),
    ("another tab and back", False,
     ["click 编辑框_体积2", "key End", "switch-away", "switch-back", "type 5", "check"]),
    ("Tab order and arrows", False,
     ["click 单选框1", "key Right", "check", "key Tab", "key Tab", "type 7", "check",
      "key Tab", "key Tab", "key Left", "check"]),
]


class Checks:
    def __init__(self):
        self.failures = 0

    def expect(self, holds, what):
        print(("ok    " if holds else "FAIL  ") + what)
        if not holds:
            self.failures += 1
        return holds


def control_areas(paint_check):
    """(name, left, top, right, bottom) of each control, in the picture's pixels."""
    out = subprocess.run([paint_check, "areas"], capture_output=True, text=True, check=True)
    areas = []
    for line in out.stdout.splitlines():
        name, *numbers = line.split()
        left, top, right, bottom = (int(n) for n in numbers)
        x, y = CLIENT_ORIGIN
        areas.append((name, left + x, top + y, right + x, bottom + y))
    return areas


def centre(areas, name):
    for area_name, left, top, right, bottom in areas:
        if area_name == name:
            return (left + right) // 2, (top + bottom) // 2
    raise KeyError(name)


def region_of(areas, x, y):
    """The smallest control area holding the pixel, else the client area or the frame."""
    best = None
    for name, left, top, right, bottom in areas:
        if left <= x < right and top <= y < bottom:
            size = (right - left) * (bottom - top)
            if best is None or size < best[1]:
                best = (name, size)
    if best:
        return best[0]
    cx, cy = CLIENT_ORIGIN
    inside = cx <= x < cx + CLIENT_SIZE[0] and cy <= y < cy + CLIENT_SIZE[1]
    return "client background" if inside else "frame and caption"


def read_png(path):
    """(width, height, RGBA bytes) of a PNG file, through ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, text=True,
                          check=True).stdout.split()
    data = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True,
                          check=True).stdout
    return int(size[0]), int(size[1]), data


def compare(checks, areas, what, page_picture, reference):
    """Region by region: how many pixels of the page differ from the headless picture."""
    width, height, page = page_picture
    ref_width, ref_height, ref = reference
    if not checks.expect((width, height) == (ref_width, ref_height),
                         "%s: page picture %dx%d, headless %dx%d" %
                         (what, width, height, ref_width, ref_height)):
        return
    totals, differing = {}, {}
    for y in range(height):
        for x in range(width):
            region = region_of(areas, x, y)
            totals[region] = totals.get(region, 0) + 1
            at = (y * width + x) * 4
            if page[at:at + 3] != ref[at:at + 3]:
                differing[region] = differing.get(region, 0) + 1
    for region in sorted(totals):
        print("      %-20s %6d of %6d pixels differ" %
              (region, differing.get(region, 0), totals[region]))
    checks.expect(not differing, "%s: the page shows the headless host's pixels" % what)


def find_button(picture):
    """The centre of the box's push button: the one rectangle of button face in the picture."""
    width, height, data = picture
    xs, ys = [], []
    for y in range(height):
        for x in range(width):
            at = (y * width + x) * 4
            if tuple(data[at:at + 3]) == BUTTON_FACE:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    box = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
    filled = len(xs) / ((box[2] - box[0]) * (box[3] - box[1]))
    return ((box[0] + box[2]) // 2, (box[1] + box[3]) // 2) if filled > 0.8 else None


def driver_script(steps, shots):
    """The scenario in the driver's language, with a picture at each check."""
    lines = []
    for step in steps:
        verb, _, argument = step.partition(" ")
        if verb == "check":
            lines.append("shot " + shots[len([l for l in lines if l.startswith("shot ")])])
        elif verb == "tap":
            lines.append("click " + argument)
        elif verb == "keyboard":
            lines.append("type " + argument)
        elif verb == "keyboard-delete":
            lines.append("key Backspace")
        else:
            lines.append(step)
    return "\n".join(lines) + "\n"


def run_on_driver(driver, steps, shots):
    result = subprocess.run([driver], input=driver_script(steps, shots), capture_output=True,
                            text=True)
    if result.returncode != 0:
        raise RuntimeError("the driver failed: " + result.stderr)


def phone(browser, on):
    if on:
        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 640, "deviceScaleFactor": 3, "mobile": True})
        browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                       {"enabled": True, "maxTouchPoints": 5})
    else:
        browser.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        browser.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})


def keyboard_offered(page):
    return page.browser.run("return document.activeElement === document.getElementById('keys');")


def run_scenario(checks, browser, page_path, driver, areas, out, scenario):
    name, on_phone, steps = scenario
    print("== " + name)
    slug = name.replace(" ", "-")
    shots = [os.path.join(out, "%s-%d.png" % (slug, i))
             for i in range(sum(1 for s in steps if s == "check"))]
    run_on_driver(driver, steps, shots)
    phone(browser, on_phone)
    page = browser_session.Page(browser, page_path)
    checked = 0
    for step in steps:
        verb, _, argument = step.partition(" ")
        if verb == "check":
            compare(checks, areas, "%s, check %d" % (name, checked + 1), page.picture(),
                    read_png(shots[checked]))
            checked += 1
        elif verb in ("click", "tap") and argument == "OK":
            button = find_button(page.picture())
            if not checks.expect(button is not None, "%s: the error box's button is found" % name):
                return
            (page.click if verb == "click" else page.tap)(*button)
        elif verb in ("click", "tap"):
            (page.click if verb == "click" else page.tap)(*centre(areas, argument))
            if verb == "tap":
                offered = keyboard_offered(page)
                checks.expect(offered == argument.startswith("编辑框"),
                              "%s: tapping %s %s the keyboard" %
                              (name, argument, "brings up" if offered else "does not bring up"))
        elif verb == "key":
            page.keys(KEYS[argument])
        elif verb == "type":
            page.keys(argument)
        elif verb == "keyboard":
            page.insert_text(argument)
        elif verb == "keyboard-delete":
            page.delete_backward()
        elif verb == "paste":
            page.paste(argument)
        elif verb == "switch-away":
            page.open_other_tab()
        elif verb == "switch-back":
            page.come_back()
        else:
            raise ValueError(step)
    checks.expect(page.state() == "waiting", "%s: the program still runs" % name)


# (viewport width, device pixels per CSS pixel, program pixels shown whole?, device pixels per
# program pixel when whole)
FITS = [(1024, 1, True, 1), (1024, 2, True, 2), (360, 3, True, 2), (390, 3, True, 2),
        (320, 1, False, None)]


def check_fit(checks, browser, page_path):
    print("== the window fits the screen")
    for width, density, whole, factor in FITS:
        browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": 700, "deviceScaleFactor": density, "mobile": width < 500})
        browser_session.Page(browser, page_path)
        shown, pixels, room, rendering = browser.run("""
            const canvas = document.getElementById('screen');
            return [canvas.getBoundingClientRect().width, canvas.width,
                    document.documentElement.clientWidth, canvas.style.imageRendering];""")
        what = "%d CSS px at %dx: shown %.2f CSS px wide" % (width, density, shown)
        checks.expect(shown <= room + 0.01, what + ", within the page's %d" % room)
        if whole:
            # Layout keeps sizes in 1/64 CSS pixel, so 1070 / 3 is shown as 356.66.
            checks.expect(abs(shown * density - pixels * factor) < 0.1 and
                          rendering == "pixelated",
                          what + ", %d device pixels per program pixel" % factor)
        else:
            checks.expect(abs(shown - room) < 0.01, what + ", as wide as the page")
    browser.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


# Each way of ending: the steps, then the page says the calculator was closed.
def close_box_point(page):
    """The close box: the dark pixels at the right end of the caption."""
    width, _, data = page.picture()
    xs, ys = [], []
    for y in range(CLIENT_ORIGIN[1]):
        for x in range(width - 40, width):
            at = (y * width + x) * 4
            if sum(data[at:at + 3]) < 3 * 100:
                xs.append(x)
                ys.append(y)
    return ((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2) if xs else None


ENDINGS = [
    ("Esc", lambda page: page.keys(KEYS["Esc"])),
    ("the close box", lambda page: page.click(*close_box_point(page))),
    ("Esc after the error box", lambda page: (page.keys("1"), page.keys(KEYS["Enter"]),
                                              page.keys(KEYS["Esc"]))),
]


def check_endings(checks, browser, page_path):
    print("== ending")
    for name, act in ENDINGS:
        page = browser_session.Page(browser, page_path)
        act(page)
        closed, canvas_hidden = browser.run("""
            return [!document.getElementById('closed').hidden,
                    document.getElementById('screen').hidden];""")
        checks.expect(page.state() == "closed" and closed and canvas_hidden,
                      "%s ends the program and the page says it was closed" % name)
    # Starting again reloads the page, and the window is back.
    browser.run("document.querySelector('#closed button').click();")
    page = browser_session.Page(browser, page_path)
    checks.expect(page.state() == "waiting" and page.picture()[0] > 0,
                  "the button starts the calculator again")


def check_old_browser(checks, browser, page_path):
    """A browser without DecompressionStream cannot unpack the font: the page says so."""
    print("== a browser too old for the page")
    driver = browser.driver
    script = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
        "source": "delete window.DecompressionStream;"})["identifier"]
    try:
        driver.get("file://" + os.path.abspath(page_path))
        told = browser.wait_for("return !document.getElementById('old-browser').hidden;")
        checks.expect(told, "the page says the browser is too old")
    finally:
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                               {"identifier": script})


def main():
    page_path, driver, paint_check, out = sys.argv[1:5]
    why = browser_session.missing_tools()
    if why:
        print("page_test.py: skipped: " + why)
        return 77
    os.makedirs(out, exist_ok=True)
    areas = control_areas(paint_check)
    checks = Checks()
    browser = browser_session.Browser()
    try:
        for scenario in SCENARIOS:
            run_scenario(checks, browser, page_path, driver, areas, out, scenario)
            messages = browser.console_messages()
            checks.expect(not messages, "%s: no console message %s" % (scenario[0], messages))
        phone(browser, False)
        check_fit(checks, browser, page_path)
        check_endings(checks, browser, page_path)
        check_old_browser(checks, browser, page_path)
        messages = browser.console_messages()
        checks.expect(not messages, "ending: no console message %s" % messages)
    finally:
        browser.close()
    print("%d check(s) failed" % checks.failures)
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())

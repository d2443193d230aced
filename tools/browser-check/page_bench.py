#!/usr/bin/python3
"""page_bench.py PAGE [LAUNCHES]: figures of the calculator's page in headless Chromium.

- first picture: from the start of the page's navigation to the window's first picture in the
  canvas, in a fresh browser each launch (default 7), beside the floor: a plain HTML page of the
  same size that draws one canvas of the window's size as soon as it is parsed. The two take
  turns; the medians are printed, and the median of the per-launch ratios.
- memory once the window is up: the JS heap in use and the WebAssembly memory.
- key to changed pixels: from a digit's keydown to the canvas holding the new picture, for 20
  digits typed into the volume box (median and largest).
- idle: the page's script and task time over 5 s without input, from Chromium's own counters.
Prints figures only; it checks nothing."""
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_session  # noqa: E402

FLOOR = """<!doctype html>
<html><head><meta charset="utf-8"><title>floor</title></head>
<body><canvas id="screen" width="535" height="325"></canvas>
<script>
const context = document.getElementById('screen').getContext('2d');
context.fillStyle = '#f0f0f0';
context.fillRect(0, 0, 535, 325);
document.body.dataset.firstPicture = String(performance.now());
</script>
<script>const filler = '%s';</script>
</body></html>
"""


def write_floor(size, directory):
    """The floor page, padded with a script string to `size` bytes."""
    path = os.path.join(directory, "floor.html")
    bare = len((FLOOR % "").encode())
    with open(path, "w") as out:
        out.write(FLOOR % ("x" * max(0, size - bare)))
    return path


def first_picture(path):
    browser = browser_session.Browser()
    try:
        browser.driver.get("file://" + os.path.abspath(path))
        return float(browser.wait_for("return document.body.dataset.firstPicture;"))
    finally:
        browser.close()


def idle_cost(browser, seconds=5):
    """Script and task seconds that the page spends while nobody uses it."""
    driver = browser.driver
    driver.execute_cdp_cmd("Performance.enable", {})

    def counters():
        metrics = driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        return {m["name"]: m["value"] for m in metrics}

    before = counters()
    time.sleep(seconds)
    after = counters()
    return {name: after[name] - before[name] for name in ("ScriptDuration", "TaskDuration")}


def memory_and_keys(path):
    browser = browser_session.Browser()
    try:
        page = browser_session.Page(browser, path)
        heap, wasm = browser.run(
            "return [performance.memory.usedJSHeapSize, HEAP8.buffer.byteLength];")
        idle = idle_cost(browser)
        # The volume box of method 1 (the middle of 编辑框_体积2 in the picture), the caret at
        # the end of its text.
        page.click(413, 201)
        page.keys("\ue010")
        browser.run("""
            window.keyTimes = [];
            window.addEventListener('keydown', () => window.keyTimes.push([performance.now()]),
                                    true);
            const show = Module.alcohol75.show;
            Module.alcohol75.show = function () {
              show.apply(this, arguments);
              const last = window.keyTimes[window.keyTimes.length - 1];
              if (last && last.length === 1) last.push(performance.now());
            };""")
        for digit in "12345678901234567890":
            page.keys(digit)
        delays = [t[1] - t[0] for t in browser.run("return window.keyTimes;") if len(t) == 2]
        return heap, wasm, delays, idle
    finally:
        browser.close()


def main():
    page_path = sys.argv[1]
    launches = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    why = browser_session.missing_tools()
    if why:
        print("page_bench.py: " + why)
        return 77
    size = os.path.getsize(page_path)
    with tempfile.TemporaryDirectory() as directory:
        floor = write_floor(size, directory)
        floor_size = os.path.getsize(floor)
        pages, floors = [], []
        for _ in range(launches):
            pages.append(first_picture(page_path))
            floors.append(first_picture(floor))
    ratios = [p / f for p, f in zip(pages, floors)]
    print("page size: %d bytes (%.2f MiB); floor page: %d bytes" %
          (size, size / 1048576, floor_size))
    print("first picture, median of %d launches: page %.0f ms, floor %.0f ms, ratio %.1f" %
          (launches, statistics.median(pages), statistics.median(floors),
           statistics.median(ratios)))
    print("  page: %s" % " ".join("%.0f" % t for t in pages))
    print("  floor: %s" % " ".join("%.0f" % t for t in floors))
    heap, wasm, delays, idle = memory_and_keys(page_path)
    print("memory with the window up: JS heap %.1f MiB, WebAssembly memory %.1f MiB" %
          (heap / 1048576, wasm / 1048576))
    print("key to changed pixels, %d digits: median %.2f ms, largest %.2f ms" %
          (len(delays), statistics.median(delays), max(delays)))
    print("idle for 5 s: script %.1f ms, tasks %.1f ms" %
          (idle["ScriptDuration"] * 1000, idle["TaskDuration"] * 1000))
    return 0


if __name__ == "__main__":
    start = time.time()
    status = main()
    print("(%.0f s)" % (time.time() - start))
    sys.exit(status)

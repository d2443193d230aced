"""A headless Chromium driven through chromedriver (Debian's chromium, chromium-driver and
python3-selenium), and the page of the calculator in it: open it from its file, wait until the
program waits for the user, read the canvas, and act as a user would through real input events.
Waits poll for a state of the page; nothing sleeps for a fixed time."""
import base64
import os
import shutil
import tempfile

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# Running as root needs --no-sandbox; the rest keeps a headless run off the network.
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--window-size=1024,768", "--enable-precise-memory-info"]


def missing_tools():
    """Why a browser cannot be driven here, or None."""
    for path in (CHROMIUM, CHROMEDRIVER):
        if not os.access(path, os.X_OK):
            return "%s is not installed (apt install chromium chromium-driver)" % path
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "Debian's python3-selenium is not installed"
    return None


class Browser:
    def __init__(self):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self.profile = tempfile.mkdtemp(prefix="alcohol75-chromium-")
        options = webdriver.ChromeOptions()
        for flag in FLAGS:
            options.add_argument(flag)
        options.add_argument("--user-data-dir=" + self.profile)
        options.binary_location = CHROMIUM
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_for(self, script, timeout=60):
        from selenium.webdriver.support.ui import WebDriverWait
        return WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda driver: driver.execute_script(script))

    def console_messages(self):
        """The console's messages since the last call, as (level, text)."""
        return [(entry["level"], entry["message"]) for entry in self.driver.get_log("browser")]


class Page:
    """The calculator's page open in a browser."""

    def __init__(self, browser, path):
        self.browser = browser
        browser.driver.get("file://" + os.path.abspath(path))
        self.settle()

    def settle(self):
        """Waits until the program waits for the user (or has ended); returns which."""
        return self.browser.wait_for(
            "const s = document.body.dataset.state;"
            "return (s === 'waiting' || s === 'closed') ? s : null;")

    def state(self):
        return self.browser.run("return document.body.dataset.state;")

    def picture(self):
        """The canvas as (width, height, RGBA bytes)."""
        width, height, data = self.browser.run("""
            // Read from a copy: the page's own canvas is never read back.
            const canvas = document.getElementById('screen');
            const copy = document.createElement('canvas');
            copy.width = canvas.width;
            copy.height = canvas.height;
            const context = copy.getContext('2d', {willReadFrequently: true});
            context.drawImage(canvas, 0, 0);
            const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
            let text = '';
            for (let i = 0; i < pixels.data.length; i += 0x8000)
              text += String.fromCharCode.apply(null, pixels.data.subarray(i, i + 0x8000));
            return [canvas.width, canvas.height, btoa(text)];""")
        return width, height, base64.b64decode(data)

    def client_point(self, x, y):
        """Where a point of the picture (canvas pixels) is in the page (CSS pixels)."""
        return self.browser.run("""
            const canvas = document.getElementById('screen');
            const place = canvas.getBoundingClientRect();
            return [place.left + (arguments[0] + 0.5) * place.width / canvas.width,
                    place.top + (arguments[1] + 0.5) * place.height / canvas.height];""", x, y)

    def _pointer(self, kind, x, y):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput
        page_x, page_y = self.client_point(x, y)
        actions = ActionBuilder(self.browser.driver, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to_location(int(round(page_x)), int(round(page_y)))
        actions.pointer_action.pointer_down().pointer_up()
        actions.perform()
        self.settle()

    def click(self, x, y):
        self._pointer("mouse", x, y)

    def tap(self, x, y):
        self._pointer("touch", x, y)

    def keys(self, *keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.browser.driver).send_keys(*keys).perform()
        self.settle()

    def insert_text(self, text):
        """Text as a touch keyboard or an input method puts it into the focused field."""
        self.browser.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        self.settle()

    def open_other_tab(self):
        """Another tab comes to the front: the page loses the focus."""
        self.tab = self.browser.driver.current_window_handle
        self.browser.driver.switch_to.new_window("tab")

    def come_back(self):
        """The other tab is closed and the page is in front again."""
        self.browser.driver.close()
        self.browser.driver.switch_to.window(self.tab)
        self.settle()

    def delete_backward(self):
        """A touch keyboard's Backspace: the browser's own deletion in the focused field."""
        self.browser.run("document.execCommand('delete');")
        self.settle()

    def paste(self, text):
        """Puts the text on the clipboard and presses Ctrl+V."""
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.keys import Keys
        driver = self.browser.driver
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1]);", text)
        ActionChains(driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
        self.settle()

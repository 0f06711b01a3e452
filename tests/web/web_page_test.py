"""The browser edition's real page in headless Chromium, driven through chromium-driver by
Selenium as a user would, served from 127.0.0.1. Its pictures and its section explorer's views
must be, pixel for pixel, what saddleplot-render writes for the same inputs, save inside the
letters' boxes, whose glyphs come from the browser's fonts.

    python3 web_page_test.py --site SITE --render SADDLEPLOT_RENDER --letter-boxes HELPER \
        --menu-table MENU_HELPER
    python3 web_page_test.py --site SITE --measure   # the time of a press and a step, not a test

Exits 77 (skipped) where the browser, its driver, Selenium or the built site is missing.
"""
import argparse
import base64
import functools
import html
import http.server
import json
import re
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

SKIPPED = 77
CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

try:
    from selenium import webdriver
    from selenium.common.exceptions import NoAlertPresentException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select, WebDriverWait
except ImportError:
    webdriver = None

ARGS = None  # the command line, parsed in main()
PLOT = 500  # pixels, width and height of the plot image
MAGENTA = (255, 0, 255, 255)  # a colour no pass paints
WHITE = (255, 255, 255, 255)
AQUA = (0, 255, 255, 255)
PARABOLA_TEXT = "Сечение плоскостью y = y0 = 0\nПарабола z = x²"
FIRST_CURVE_TEXT = "Сечение плоскостью x = −1\nПарабола z = 1 − y²"
REPORT_TAIL = "\n\nPress Ok to ignore and risk data corruption.\nPress Cancel to kill the program."
HINT = ("Задержите указатель на кривой — она назовёт своё сечение и уравнение.\n"
        "Меню рисунка открывается правой кнопкой мыши (или долгим нажатием).")
FINGERTIP = 44  # pixels, the least height of what a finger presses
MENU_ITEMS = ["SavePicture", "CopyPicture", "ExploreSection", "DefaultView", "HiddenLines",
              "ColourBlindPalette", "Rulings", "RulingCount", "FullScreen", "Worksheets"]
# The section explorer's panel: its controls, with their roles and names for assistive
# technology.
EXPLORER_CONTROLS = {
    "ExplorerFamily": ("combobox", "Семейство секущих плоскостей"),
    "ExplorerSlider": ("slider", "Положение плоскости на шкале"),
    "ExplorerValue": ("textbox", "Положение плоскости"),
    "ExplorerPlay": ("button", "Пуск"),
    "ExplorerClose": ("button", "Закрыть"),
    "SectionMenuButton": ("button", "Меню рисунка сечения"),
    "SectionView": ("image", "Сечение в своей плоскости"),
}
FAMILIES = {"x": "x = const", "y": "y = const", "z": "z = const",
            "vertical": "вертикальная плоскость под углом φ",
            "plane": "плоскость Ax + By + Cz = D",
            "tangent": "касательная плоскость в точке (x; y)"}

# Every control at its place: left, top, width, height within the form, and its caption.
CONTROLS = {
    "Label1": ((0, 0, 581, 24), "Построение графика функции        Гиперболический параболоид  "),
    "Image1": ((0, 24, 288, 82), None),
    "Image2": ((296, 40, 500, 500), None),
    "Label2": ((8, 113, 32, 24), "a = "),
    "Edit1": ((40, 113, 192, 23), None),
    "Label3": ((8, 144, 33, 24), "b = "),
    "Edit2": ((40, 144, 192, 23), None),
    "Label4": ((8, 176, 44, 24), "x0 = "),
    "Edit3": ((56, 176, 176, 23), None),
    "Label5": ((8, 208, 43, 24), "y0 = "),
    "Edit4": ((56, 208, 176, 23), None),
    "Label6": ((8, 240, 43, 24), "z0 = "),
    "Edit5": ((56, 240, 176, 23), None),
    "Label7": ((8, 272, 200, 24), "Граничные плоскости "),
    "Label8": ((8, 312, 33, 24), "x = "),
    "Edit6": ((48, 312, 184, 23), None),
    "Label9": ((8, 344, 32, 24), "z = "),
    "Edit7": ((48, 344, 184, 23), None),
    "Label10": ((8, 376, 262, 24), "Число секущих плоскостей /2"),
    "Label11": ((8, 408, 89, 24), "по оси Ox"),
    "Edit8": ((104, 408, 56, 23), None),
    "Label12": ((8, 440, 93, 24), "по оси Oz "),
    "Edit9": ((104, 440, 56, 23), None),
    "Button1": ((184, 408, 99, 56), "График "),
    "CheckBox1": ((8, 480, 53, 27), "Оси"),
    "CheckBox2": ((104, 480, 69, 27), "z = z0"),
    "CheckBox3": ((224, 480, 44, 27), "inv"),
    "Button2": ((608, 8, 136, 25), "Справка "),
}
START_TEXTS = ["", "", "0", "0", "0", "", "", "41", "40"]
TAB_ORDER = [f"Edit{i}" for i in range(1, 10)] + [
    "Button1", "CheckBox1", "CheckBox2", "CheckBox3", "Button2", "Image2"]
# Every item of the picture's and the explorer's menus, and «Озвучить», with its shortcut.
SHORTCUTS = {
    "SavePicture": "Control+S", "SavePictureSvg": "Control+Shift+S",
    "SavePicturePrintSvg": "Control+P", "CopyPicture": "Control+Shift+C",
    "ExploreSection": "Control+E", "ColourBlindPalette": "Control+Shift+L", "FullScreen": "F11",
    "Rulings": "Control+Shift+K", "RulingCount": "Control+Alt+K",
    "SaveSectionSvg": "Control+Alt+S", "SaveSectionPng": "Control+Alt+P",
    "ExplorerSound": "Control+Shift+O",
}
# The picture's menu as the page built it: each item's id, caption, role, shortcut as shown and
# as told to assistive technology, and whether it is enabled.
BUILT_MENU = """
return Array.from(document.querySelectorAll("#PictureMenu > li > button"), (button) => ({
    id: button.id, caption: button.textContent, role: button.getAttribute("role"),
    shortcut: button.dataset.shortcut ?? "", keys: button.getAttribute("aria-keyshortcuts") ?? "",
    enabled: !button.disabled}));
"""
# Before the page's module: every channel the page hands the Web Audio API, kept for the test.
RECORD_SOUND = """
window.heardChannels = [];
const copyToChannel = AudioBuffer.prototype.copyToChannel;
AudioBuffer.prototype.copyToChannel = function (samples, channel, ...rest) {
    window.heardChannels[channel] = Array.from(samples, (sample) => Math.round(sample * 32768));
    return copyToChannel.call(this, samples, channel, ...rest);
};
"""
RECT = """
const box = document.getElementById(arguments[0]).getBoundingClientRect();
return [box.left, box.top, box.right, box.bottom];
"""

READ_CANVAS = """
const canvas = document.getElementById(arguments[0]);
const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
let text = "";
for (let i = 0; i < data.length; i += 0x8000)
    text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
return btoa(text);
"""
COUNT_LIT = """
const data = document.getElementById(arguments[0]).getContext("2d").getImageData(0, 0, 500, 500).data;
let lit = 0;
for (let i = 3; i < data.length; i += 4)
    lit += data[i] !== 0;
return lit;
"""
READ_CLIPBOARD_TYPES = """
const done = arguments[0];
navigator.clipboard.read().then((items) => done(items.flatMap((item) => item.types)),
                                () => done(null));
"""
# The page's picture, its place in the browser's window and the window's size, in CSS pixels.
PICTURE_IN_VIEW = """
const image = document.getElementById("Image2");
image.scrollIntoView({block: "nearest"});
const box = image.getBoundingClientRect();
return [box.left, box.top, box.width, box.height, innerWidth, innerHeight];
"""
# The letters on magenta boxes without glyphs: where the page puts them, at the page's size.
MAGENTA_LETTERS = """
const fill = CanvasRenderingContext2D.prototype.fillRect;
CanvasRenderingContext2D.prototype.fillRect = function (...args) {
    this.fillStyle = "#ff00ff";
    fill.apply(this, args);
};
CanvasRenderingContext2D.prototype.fillText = function () {};
"""
# The same, keeping each text set with its box: [text, width, height, ascent].
MAGENTA_LETTERS_KEPT = MAGENTA_LETTERS + """
window.letterBoxes = [];
CanvasRenderingContext2D.prototype.fillText = function (text, x, y) {
    window.letterBoxes.push([text, this.canvas.width, this.canvas.height, y]);
};
"""


def read_png(path):
    """The pixels of an 8-bit RGB, RGBA or palette PNG file as RGBA bytes, row by row."""
    with open(path, "rb") as file:
        return decode_png(file.read(), path)


def decode_png(data, name="the picture"):
    """The pixels of an 8-bit RGB, RGBA or palette PNG as RGBA bytes, row by row."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is not a PNG"
    position, compressed, palette, alphas = 8, b"", b"", b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alphas = body
        elif kind == b"IDAT":
            compressed += body
    assert depth == 8 and colour in (2, 3, 6) and interlace == 0, f"{name}: unexpected PNG form"
    channels = {2: 3, 3: 1, 6: 4}[colour]
    stride = width * channels
    raw = zlib.decompress(compressed)
    previous = bytearray(stride)
    pixels = bytearray()
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                estimate = left + up - up_left
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - up_left), 2, up_left))[2]
                line[i] = (line[i] + nearest) & 255
        previous = line
        if channels == 4:
            pixels += line
        elif channels == 3:
            for i in range(0, stride, 3):
                pixels += line[i:i + 3] + b"\xff"
        else:  # palette indices, with the alpha of the first entries in tRNS
            for index in line:
                alpha = alphas[index] if index < len(alphas) else 255
                pixels += palette[3 * index:3 * index + 3] + bytes([alpha])
    return bytes(pixels)


def pixel(rgba, column, row, width=PLOT):
    i = 4 * (row * width + column)
    return tuple(rgba[i:i + 4])


def render(*options):
    """saddleplot-render's picture for the options, as RGBA bytes."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "reference.png")
        subprocess.run([ARGS.render, *options, "-o", path], check=True)
        return read_png(path)


def describe(plane, value, *options):
    """saddleplot-render's account of the section by the plane `plane` = value (a text)."""
    output = subprocess.run([ARGS.render, *options, "--section", f"{plane}={value}", "--describe"],
                            check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def describe_plane(numbers, *options):
    """saddleplot-render's account of the section by the plane A,B,C,D."""
    output = subprocess.run([ARGS.render, *options, "--plane", numbers, "--describe"],
                            check=True, capture_output=True, text=True).stdout
    return json.loads(output)


def describe_picture(*options):
    """What saddleplot-render tells of the whole picture, as a dictionary."""
    result = subprocess.run([ARGS.render, *options, "--describe"], check=True,
                            capture_output=True, text=True)
    return json.loads(result.stdout)


def render_view(plane, value, *options):
    """saddleplot-render's view of a section, as RGBA bytes."""
    return render(*options, "--section", f"{plane}={value}")


def native_text_boxes(texts):
    """The boxes saddleplot-render sets these texts in: (width, height, ascent) each."""
    lines = subprocess.run([ARGS.letter_boxes, *texts], check=True, capture_output=True,
                           text=True).stdout.split("\n")
    return [tuple(int(n) for n in line.split()) for line in lines if line]


def native_letter_size():
    """The largest box saddleplot-render sets an axis letter in: (width, height)."""
    lines = subprocess.run([ARGS.letter_boxes], check=True, capture_output=True,
                           text=True).stdout.split("\n")
    sizes = [tuple(int(n) for n in line.split()[1:]) for line in lines if line]
    return max(w for w, _ in sizes), max(h for _, h in sizes)


def magenta_boxes(rgba, width=PLOT, height=PLOT):
    """The bounding boxes (left, top, right, bottom) of the magenta areas, one per letter."""
    seen, boxes = set(), []
    for start in range(width * height):
        if start in seen or pixel(rgba, start % width, start // width, width) != MAGENTA:
            continue
        stack, members = [start], []
        seen.add(start)
        while stack:  # the area, with its neighbours across the diagonal: a later line may cut it
            current = stack.pop()
            members.append(current)
            column, row = current % width, current // width
            for dc in (-1, 0, 1):
                for dr in (-1, 0, 1):
                    c, r = column + dc, row + dr
                    if 0 <= c < width and 0 <= r < height and r * width + c not in seen \
                            and pixel(rgba, c, r, width) == MAGENTA:
                        seen.add(r * width + c)
                        stack.append(r * width + c)
        columns = [m % width for m in members]
        rows = [m // width for m in members]
        boxes.append((min(columns), min(rows), max(columns), max(rows)))
    return boxes


class Server:
    """The built site over HTTP on 127.0.0.1, on a port of its own."""

    def __init__(self, site):
        handler = functools.partial(QuietHandler, directory=site)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_port}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def start_browser(language, downloads):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    profile = tempfile.mkdtemp(prefix="saddleplot-chromium-")
    # Root needs --no-sandbox; the machine's network is closed, so nothing may call out.
    for argument in ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", f"--user-data-dir={profile}",
                     "--window-size=1024,768", f"--lang={language}"]:
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                           {"behavior": "allow", "downloadPath": downloads})
    return driver, profile


class PageTest(unittest.TestCase):
    """One browser for the class; a fresh page for every test."""

    language = "en-US"

    @classmethod
    def setUpClass(cls):
        cls.server = Server(ARGS.site)
        cls.downloads = tempfile.mkdtemp(prefix="saddleplot-downloads-")
        cls.driver, cls.profile = start_browser(cls.language, cls.downloads)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.close()
        shutil.rmtree(cls.profile, ignore_errors=True)
        shutil.rmtree(cls.downloads, ignore_errors=True)

    def setUp(self):
        self.open_page()

    def open_page(self, before_start=None):
        """Loads the page afresh and waits until the form takes input. before_start runs
        first in this page, before its module."""
        script = before_start and self.driver.execute_cdp_cmd(
            "Page.addScriptToEvaluateOnNewDocument", {"source": before_start})
        self.driver.get(self.server.url)
        WebDriverWait(self.driver, 20).until(lambda d: d.execute_script(
            "return !document.getElementById('Form1').inert"))
        if script:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": script["identifier"]})

    def tearDown(self):
        try:  # a prompt left open would be answered by the next test's first command
            self.driver.switch_to.alert.dismiss()
        except NoAlertPresentException:
            pass
        for handle in self.driver.window_handles[1:]:
            self.driver.switch_to.window(handle)
            self.driver.close()
        self.driver.switch_to.window(self.driver.window_handles[0])

    # --- helpers ---------------------------------------------------------------------------
    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def control(self, id):
        """A control as a user presses it: a check box with its caption."""
        element = self.element(id)
        return element.find_element(By.XPATH, "..") if id.startswith("CheckBox") else element

    def field_texts(self):
        return [self.element(f"Edit{i}").get_attribute("value") for i in range(1, 10)]

    def set_field(self, number, text):
        """Replaces a field's text by typing it, as a user would."""
        edit = self.element(f"Edit{number}")
        edit.click()
        edit.send_keys(Keys.CONTROL, "a")
        edit.send_keys(Keys.BACKSPACE)
        if text:
            edit.send_keys(text)

    def ctrl_s(self):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("s").key_up(
            Keys.CONTROL).perform()

    def ctrl_e(self):
        """Opens the section explorer, from wherever the focus is."""
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("e").key_up(
            Keys.CONTROL).perform()

    def enter_value(self, text):
        """Types a value into the explorer's field, in place of its text, and presses Enter."""
        field = self.element("ExplorerValue")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text, Keys.ENTER)

    def focused(self):
        return self.driver.switch_to.active_element.get_attribute("id")

    def canvas(self, id="Image2"):
        """A canvas's pixels as RGBA bytes, row by row."""
        return base64.b64decode(self.driver.execute_script(READ_CANVAS, id))

    def picture_shown(self):
        return any(self.canvas()[3::4])

    def point_at(self, column, row):
        """Moves the pointer onto a pixel of the picture, at once."""
        ActionChains(self.driver, duration=0).move_to_element_with_offset(
            self.element("Image2"), column - PLOT // 2, row - PLOT // 2).perform()

    def rest_at(self, column, row):
        """Rests the pointer on a pixel of the picture until the readout shows; its text."""
        self.point_at(column, row)
        WebDriverWait(self.driver, 5, poll_frequency=0.05).until(lambda d: self.readout_shown())
        return self.element("Readout").get_property("textContent")

    def readout_shown(self):
        return self.element("Readout").is_displayed()

    def lit(self, id="Highlight"):
        """How many pixels a highlight over the picture covers: the readout's, or the
        explorer's (PlaneHighlight)."""
        return self.driver.execute_script(COUNT_LIT, id)

    def on_screen(self):
        """The picture as the screen shows it, with whatever lies over the canvas."""
        return decode_png(self.element("Image2").screenshot_as_png)

    def accessible(self, id):
        """What the browser tells assistive technology of an element: role, name, description."""
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})
        node = self.driver.execute_cdp_cmd("DOM.querySelector", {
            "nodeId": document["root"]["nodeId"], "selector": f"#{id}"})
        tree = self.driver.execute_cdp_cmd("Accessibility.getPartialAXTree", {
            "nodeId": node["nodeId"], "fetchRelatives": False})
        properties = tree["nodes"][0]
        return tuple(properties.get(key, {}).get("value", "")
                     for key in ("role", "name", "description"))

    def downloaded(self, name):
        """A file the page saved, once it is there: its bytes. Taken out of the folder, so the
        next save of that name is seen."""
        saved = os.path.join(self.downloads, name)
        WebDriverWait(self.driver, 20).until(lambda d: os.path.exists(saved))
        time.sleep(0.2)  # the download may still be written
        with open(saved, "rb") as file:
            data = file.read()
        os.remove(saved)
        return data

    def assert_saved_svg_is_the_renderers(self, item, name, *options, open_menu=None):
        """Saves the picture by an item of its menu (opened by open_menu, by default the
        picture's context menu): the file must be what saddleplot-render writes for the
        options, byte for byte. Returns it."""
        if open_menu:
            open_menu()
        else:
            ActionChains(self.driver).context_click(self.element("Image2")).perform()
        self.element(item).click()
        page_svg = self.downloaded(name)
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "reference.svg")
            subprocess.run([ARGS.render, *options, "-o", path], check=True)
            with open(path, "rb") as file:
                self.assertEqual(page_svg, file.read())
        return page_svg

    def prompt(self):
        """The open alert or confirm box, once it is there."""
        return WebDriverWait(self.driver, 20).until(lambda d: d.switch_to.alert)

    def assert_same_picture(self, shown, expected, mask=lambda column, row: False, width=PLOT,
                            height=PLOT):
        self.assertEqual(len(shown), len(expected), "the pictures differ in size")
        differing = [(c, r) for r in range(height) for c in range(width)
                     if not mask(c, r) and pixel(shown, c, r, width) != pixel(expected, c, r, width)]
        detail = ", ".join(f"({c}, {r}) {pixel(shown, c, r, width)} instead of "
                           f"{pixel(expected, c, r, width)}" for c, r in differing[:5])
        self.assertEqual(len(differing), 0, f"{len(differing)} pixels differ: {detail}")


class FormTest(PageTest):
    def test_every_control_at_its_place_with_its_caption_and_font(self):
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        for width in (1024, 820):  # a desktop's window, and the narrowest that shows the form
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": 768, "deviceScaleFactor": 1, "mobile": False})
            self.open_page()
            form = self.element("Form1").rect
            self.assertEqual((form["width"], form["height"]), (800, 544))
            for id, (place, caption) in CONTROLS.items():
                with self.subTest(id, width=width):
                    element = self.control(id)
                    rect = element.rect
                    self.assertEqual((rect["x"] - form["x"], rect["y"] - form["y"],
                                      rect["width"], rect["height"]), place)
                    if caption is not None:
                        self.assertEqual(element.get_property("textContent"), caption)
        family = self.driver.execute_script(
            "return getComputedStyle(document.getElementById('Form1')).fontFamily")
        self.assertTrue(family.startswith('"Times New Roman", "Liberation Serif", serif'), family)
        self.assertTrue(self.driver.title.startswith("Гиперболический параболоид."))

    def test_start_up_state_and_field_names_for_screen_readers(self):
        self.assertEqual(self.field_texts(), START_TEXTS)
        self.assertEqual([self.element(f"CheckBox{i}").is_selected() for i in (1, 2, 3)],
                         [False, True, False])
        self.assertFalse(self.picture_shown())
        captions = [CONTROLS[f"Label{n}"][1] for n in (2, 3, 4, 5, 6, 8, 9, 11, 12)]
        for number, caption in enumerate(captions, start=1):
            self.assertEqual(self.driver.execute_script(
                f"return document.getElementById('Edit{number}').labels[0].textContent"), caption)

    def test_every_control_and_picture_has_a_name_for_assistive_technology(self):
        ActionChains(self.driver).context_click(self.element("Image2")).perform()  # the menu
        names = {f"Edit{number}": CONTROLS[f"Label{label}"][1].strip()
                 for number, label in enumerate((2, 3, 4, 5, 6, 8, 9, 11, 12), start=1)}
        names.update({
            "Button1": ("button", "График"), "Button2": ("button", "Справка"),
            "CheckBox1": ("checkbox", "Оси"), "CheckBox2": ("checkbox", "z = z0"),
            "CheckBox3": ("checkbox", "inv"),
            "SavePicture": ("menuitem", "Сохранить рисунок…"),
            "SavePictureSvg": ("menuitem", "Сохранить рисунок в SVG…"),
            "SavePicturePrintSvg": ("menuitem", "Сохранить для печати (SVG)…"),
            "CopyPicture": ("menuitem", "Копировать рисунок"),
            "ExploreSection": ("menuitem", "Исследовать сечение…"),
            "ColourBlindPalette": ("menuitemcheckbox", "Палитра для дальтоников"),
            "Rulings": ("menuitemcheckbox", "Прямолинейные образующие"),
            "RulingCount": ("menuitem", "Число образующих…"),
            "FullScreen": ("menuitemcheckbox", "Во весь экран"),
        })
        for id, name in names.items():
            with self.subTest(id):
                role, expected = name if isinstance(name, tuple) else ("textbox", name)
                self.assertEqual(self.accessible(id)[:2], (role, expected))
        self.assertEqual(self.accessible("Image1"), (
            "image", "Формула поверхности", "z = (x − x0)²/a² − (y − y0)²/b² + z0"))

        # The picture is told in words, as saddleplot-render tells it, and that it shows
        # nothing once wiped.
        self.assertEqual(self.accessible("Image2"), ("image", "Рисунок поверхности", ""))
        self.element("Button1").click()
        self.assertEqual(self.accessible("Image2")[2], describe_picture()["text"])
        self.element("CheckBox1").click()
        self.assertEqual(self.accessible("Image2")[2], "")
        self.element("Button1").click()
        self.assertEqual(self.accessible("Image2")[2], describe_picture("--axes")["text"])
        self.assertTrue(self.accessible("Image2")[2].startswith(
            "Гиперболический параболоид z = x² − y² с седловой точкой (0; 0; 0)"))

    def test_tab_walks_the_fields_then_the_buttons_and_options(self):
        self.element("Edit1").click()
        order = ["Edit1"]
        for _ in TAB_ORDER[1:]:
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            order.append(self.focused())
        self.assertEqual(order, TAB_ORDER)

    def test_help_opens_in_a_new_tab(self):
        self.element("Button2").click()
        WebDriverWait(self.driver, 10).until(lambda d: len(d.window_handles) == 2)
        self.driver.switch_to.window(self.driver.window_handles[1])
        WebDriverWait(self.driver, 10).until(lambda d: d.title)
        self.assertTrue(self.driver.current_url.endswith("/help/help.htm"))
        self.assertEqual(self.driver.title, "Гиперболический параболоид — справка")


class PictureTest(PageTest):
    def toggle_palette(self):
        ActionChains(self.driver).context_click(self.element("Image2")).perform()
        self.element("ColourBlindPalette").click()

    def palette_checked(self):
        return self.element("ColourBlindPalette").get_attribute("aria-checked") == "true"

    def test_defaults_are_the_renderers_picture(self):
        self.element("Button1").click()
        self.assertEqual(self.field_texts(), ["1", "1", "0", "0", "0", "1", "-1", "41", "40"])
        self.assert_same_picture(self.canvas(), render())

    def test_inv_shows_the_page_background_through_alpha(self):
        self.element("CheckBox3").click()
        self.element("Button1").click()
        shown = self.canvas()
        self.assertEqual(pixel(shown, 0, PLOT - 1), (0, 0, 0, 0))
        self.assert_same_picture(shown, render("--inv"))

    def test_axes_letters_differ_only_inside_their_boxes(self):
        self.open_page(before_start=MAGENTA_LETTERS)
        self.element("CheckBox1").click()
        self.element("Button1").click()
        boxes = magenta_boxes(self.canvas())
        self.assertEqual(len(boxes), 3, "one box for each of x, z and y")

        self.open_page()
        self.element("CheckBox1").click()
        self.element("Button1").click()
        shown = self.canvas()
        width, height = native_letter_size()
        masks = [(left, top, max(right, left + width - 1), max(bottom, top + height - 1))
                 for left, top, right, bottom in boxes]
        self.assert_same_picture(shown, render("--axes"), lambda c, r: any(
            left <= c <= right and top <= r <= bottom for left, top, right, bottom in masks))
        for left, top, right, bottom in boxes:  # a white box with a glyph in it
            inside = {pixel(shown, c, r) for c in range(left, right + 1)
                      for r in range(top, bottom + 1)}
            self.assertIn((255, 255, 255, 255), inside)
            self.assertGreater(len(inside), 1)

    def test_saved_picture_is_the_renderers_file(self):
        self.element("CheckBox3").click()
        self.element("Button1").click()
        self.element("Edit1").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("s").key_up(
            Keys.CONTROL).perform()
        self.assert_same_picture(decode_png(self.downloaded("saddle.png")), render("--inv"))

    def test_saved_svg_is_the_renderers_file_byte_for_byte(self):
        values = {1: "2", 2: "1.5", 4: "-2", 6: "3", 7: "-4", 9: "10"}
        for number, text in values.items():
            self.set_field(number, text)
        self.element("CheckBox3").click()
        self.element("Button1").click()
        page_svg = self.assert_saved_svg_is_the_renderers(
            "SavePictureSvg", "saddle.svg", "-a", "2", "-b", "1.5", "--y0=-2", "-p", "3", "-q=-4",
            "--oz", "10", "--inv")
        self.assertIn(b"<path ", page_svg)

    def test_saved_svg_sets_the_axis_letters_in_the_pages_font_on_their_baselines(self):
        self.element("CheckBox1").click()
        self.element("Button1").click()
        ActionChains(self.driver).context_click(self.element("Image2")).perform()
        self.element("SavePictureSvg").click()
        svg = self.downloaded("saddle.svg").decode()
        family, size = self.driver.execute_script(
            "const style = getComputedStyle(document.getElementById('Image2'));"
            "return [style.fontFamily, parseFloat(style.fontSize)];")
        letters = re.findall(r'<rect x="[^"]*" y="([^"]*)" width="[^"]*" height="([^"]*)"[^>]*/>\n'
                             r'<text x="[^"]*" y="([^"]*)" font-family="([^"]*)" '
                             r'font-size="([^"]*)px"[^>]*>([xyz])</text>', svg)
        self.assertEqual(sorted(letter[-1] for letter in letters), ["x", "y", "z"])
        for top, height, baseline, font, font_size, letter in letters:
            with self.subTest(letter):
                self.assertEqual((html.unescape(font), float(font_size)), (family, size))
                self.assertLess(float(top), float(baseline))  # the glyph inside its box
                self.assertLessEqual(float(baseline), float(top) + float(height))

    def test_copied_picture_reaches_the_clipboard_as_png(self):
        # Headless Chromium's clipboard keeps the type of an image, not its pixels.
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.element("Button1").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys(
            "c").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        types = WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_async_script(READ_CLIPBOARD_TYPES))
        self.assertEqual(types, ["image/png"])

    def test_picture_menu_offers_save_and_copy_only_with_a_picture(self):
        def menu_items():
            ActionChains(self.driver).context_click(self.element("Image2")).perform()
            self.assertTrue(self.element("PictureMenu").is_displayed())
            return [self.element(id).is_enabled()
                    for id in ("SavePicture", "SavePictureSvg", "SavePicturePrintSvg",
                               "CopyPicture", "ExploreSection")]

        self.assertEqual(menu_items(), [False] * 5)
        self.element("Button1").click()
        self.assertEqual(menu_items(), [True] * 5)

    def test_the_picture_menu_is_built_from_the_cores_table(self):
        table = json.loads(subprocess.run([ARGS.menu_table], check=True, capture_output=True,
                                          text=True).stdout)

        def built():
            ActionChains(self.driver).context_click(self.element("Image2")).perform()
            self.assertTrue(self.element("PictureMenu").is_displayed())
            return self.driver.execute_script(BUILT_MENU)

        for state, enabled in (("no picture", 0), ("a picture", 1)):
            with self.subTest(state):
                if enabled:
                    self.element("Button1").click()
                items = built()
                self.assertEqual([item["id"] for item in items], [row["id"] for row in table])
                for item, row in zip(items, table):
                    self.assertEqual(item, {"id": row["id"], "caption": row["caption"],
                                            "role": row["role"], "shortcut": row["shortcut"],
                                            "keys": row["keys"],
                                            "enabled": row["enabled"][enabled]})

    def test_the_palette_item_recolours_the_picture_and_is_remembered(self):
        self.addCleanup(self.driver.execute_script, "localStorage.clear()")
        self.element("Button1").click()
        standard = self.canvas()
        self.assertFalse(self.palette_checked())
        self.toggle_palette()
        self.assertFalse(self.picture_shown())  # wiped like any option change

        for visit in ("this visit", "the next visit"):
            with self.subTest(visit):
                if visit == "the next visit":
                    self.open_page()
                self.assertTrue(self.palette_checked())
                self.element("Button1").click()
                shown = self.canvas()
                for name, (column, row), colour in [
                        ("end of the parabola", (410, 15), (0xBC, 0x96, 0x97, 255)),
                        ("a line of z = z0", (298, 202), (0x9E, 0xFF, 0x5D, 255)),
                        ("a red section", (361, 252), (0xE6, 0x40, 0x10, 255)),
                        ("a level", (10, 415), (0x66, 0x99, 0xF7, 255))]:
                    self.assertEqual(pixel(shown, column, row), colour, name)
                # Only the colours change, never a pixel's place.
                black = [shown[i:i + 3] == b"\0\0\0" for i in range(0, len(shown), 4)]
                self.assertEqual(black, [standard[i:i + 3] == b"\0\0\0"
                                         for i in range(0, len(standard), 4)])

        self.toggle_palette()
        self.open_page()
        self.assertFalse(self.palette_checked())
        self.element("Button1").click()
        self.assertEqual(self.canvas(), standard)


    def test_the_straight_lines_are_the_renderers_in_the_count_asked(self):
        def menu_item(id):
            ActionChains(self.driver).context_click(self.element("Image2")).perform()
            self.element(id).click()

        def ask_count(text):
            menu_item("RulingCount")
            prompt = self.prompt()
            self.assertEqual(prompt.text, "Число образующих каждого семейства (1 … 100):")
            prompt.send_keys(text)
            prompt.accept()

        self.element("Button1").click()
        menu_item("Rulings")
        self.assertEqual(self.element("Rulings").get_attribute("aria-checked"), "true")
        self.assertFalse(self.picture_shown())  # wiped like any option change
        self.element("Button1").click()
        self.assert_same_picture(self.canvas(), render("--rulings", "10"))

        ask_count("4")
        self.assertFalse(self.picture_shown())
        self.element("Button1").click()
        self.assert_same_picture(self.canvas(), render("--rulings", "4"))
        ask_count("0")  # refused: the count and the picture stay
        message = self.prompt()
        self.assertEqual(message.text, "Введите целое число от 1 до 100")
        message.accept()
        self.assertTrue(self.picture_shown())

        # Ctrl+Shift+K takes them off again
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys(
            "k").key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        self.assertEqual(self.element("Rulings").get_attribute("aria-checked"), "false")
        self.element("Button1").click()
        self.assert_same_picture(self.canvas(), render())


class ReadoutTest(PageTest):
    """The default picture, drawn; the pointer rests on it."""

    def setUp(self):
        super().setUp()
        self.element("Button1").click()

    def test_resting_on_a_curve_tells_it_and_lights_it_on_screen_only(self):
        cases = [  # name, where the pointer rests, the readout, a pixel of the curve, its colour
            ("end of the parabola", (410, 15), PARABOLA_TEXT, (90, 15), AQUA),
            ("two pixels beside the parabola", (93, 16), PARABOLA_TEXT, (410, 15), AQUA),
            ("the deepest level at the corner of the lower plane", (490, 255),
             "Сечение плоскостью z = −1\nГипербола y² − x² = 1", (10, 415), (0, 128, 0, 255)),
        ]
        for name, (column, row), text, (lit_column, lit_row), colour in cases:
            with self.subTest(name):
                ActionChains(self.driver).move_to_element(self.element("Label1")).perform()
                self.assertEqual(self.rest_at(column, row), text)
                self.assertEqual(pixel(self.on_screen(), lit_column, lit_row), WHITE)
                # What is saved and copied: the canvas under the highlight.
                self.assertEqual(pixel(self.canvas(), lit_column, lit_row), colour)

        self.rest_at(410, 15)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("s").key_up(
            Keys.CONTROL).perform()
        saved = decode_png(self.downloaded("saddle.png"))
        self.assertTrue(self.readout_shown())
        self.assertEqual(pixel(saved, 90, 15), AQUA)

    def test_resting_away_from_the_curves_gives_the_hint_until_the_pointer_moves(self):
        for picture in ("drawn", "none yet"):
            with self.subTest(picture=picture):
                if picture == "none yet":
                    self.open_page()
                self.assertEqual(self.rest_at(5, 5), HINT)
                self.assertEqual(self.lit(), 0)
                self.point_at(6, 5)
                self.assertFalse(self.readout_shown())
        # Passing between curves, where the readout shows at once, the hint waits a full rest.
        self.element("Button1").click()
        self.rest_at(410, 15)
        self.point_at(5, 5)
        time.sleep(0.3)
        self.assertFalse(self.readout_shown())
        self.assertEqual(self.rest_at(5, 5), HINT)
        self.assertEqual(self.rest_at(410, 15), PARABOLA_TEXT)

    def test_the_readout_goes_off_its_curve_off_the_picture_on_a_click_and_a_change(self):
        self.rest_at(300, 159)
        self.point_at(303, 157)  # along the parabola
        self.assertTrue(self.readout_shown())
        self.assertGreater(self.lit(), 0)
        ways = {  # the last one wipes the picture
            "moved off the curve": lambda: self.point_at(5, 5),
            "left the picture": lambda: ActionChains(self.driver).move_to_element(
                self.element("Label1")).perform(),
            "a click": lambda: ActionChains(self.driver).click().perform(),
            "an input changed": lambda: self.element("Edit3").send_keys("5"),
        }
        for name, way in ways.items():
            with self.subTest(name):
                self.point_at(5, 5)
                self.assertEqual(self.rest_at(410, 15), PARABOLA_TEXT)
                way()
                self.assertFalse(self.readout_shown())
                self.assertEqual(self.lit(), 0)
        self.assertFalse(self.picture_shown())


class ExplorerTest(PageTest):
    """The section explorer's panel over the default picture, drawn."""

    VIEW = (500, 400)  # the view's pixels, the renderer's too

    def setUp(self):
        super().setUp()
        self.element("Button1").click()

    # --- helpers ---------------------------------------------------------------------------
    def double_click(self, column, row):
        ActionChains(self.driver, duration=0).move_to_element_with_offset(
            self.element("Image2"), column - PLOT // 2, row - PLOT // 2).double_click().perform()

    def explore_by_menu(self):
        ActionChains(self.driver).context_click(self.element("Image2")).perform()
        self.element("ExploreSection").click()

    def shown(self):
        """What the panel shows: the family's caption, the field's text, the slider's stop and
        its last, and the equation."""
        return self.driver.execute_script("""
            const family = document.getElementById("ExplorerFamily");
            const slider = document.getElementById("ExplorerSlider");
            return [family.selectedOptions[0]?.text, document.getElementById("ExplorerValue").value,
                    Number(slider.value), Number(slider.max),
                    document.getElementById("SectionEquation").textContent];""")

    def stop(self):
        return self.shown()[2]

    def announced(self):
        return self.element("SectionAnnouncement").get_property("textContent")

    def assert_shows(self, plane, value, *options):
        """The panel shows the section by plane = value (a number) as saddleplot-render
        describes it for the same fields."""
        family, text, _, _, equation = self.shown()
        self.assertEqual(family, FAMILIES[plane])
        self.assertAlmostEqual(float(text.replace("−", "-")), value, places=12)
        self.assertEqual(equation, describe(plane, text, *options)["text"])

    def open_section_menu(self):
        self.element("SectionMenuButton").click()
        self.assertTrue(self.element("SectionMenu").is_displayed())

    def explore_at(self, plane, value):
        """Opens the panel and takes it to plane = value (a text) by its controls."""
        self.ctrl_e()
        Select(self.element("ExplorerFamily")).select_by_visible_text(FAMILIES[plane])
        self.enter_value(value)
        self.assertEqual(self.shown()[1], value)

    # --- tests -----------------------------------------------------------------------------
    def test_opens_by_the_menu_ctrl_e_and_a_double_click_on_a_curve_at_its_plane(self):
        cases = [  # name, how it is opened, the plane and value it opens at
            ("the picture's menu", self.explore_by_menu, "z", 0),
            ("Ctrl+E", self.ctrl_e, "z", 0),
            ("a double click on the parabola", lambda: self.double_click(410, 15), "y", 0),
            ("a double click on a section x = const", lambda: self.double_click(361, 252),
             "x", 0.35),
            ("a double click on the deepest level", lambda: self.double_click(490, 255), "z", -1),
        ]
        for name, way, plane, value in cases:
            with self.subTest(name):
                self.open_page()
                self.element("Button1").click()
                self.assertFalse(self.element("Explorer").is_displayed())
                way()
                self.assertTrue(self.element("Explorer").is_displayed())
                self.assertEqual(self.focused(), "ExplorerSlider")  # at once by keyboard
                self.assert_shows(plane, value)
                self.assertGreater(self.lit("PlaneHighlight"), 0)

    def test_opens_nothing_without_a_picture_beside_the_curves_or_on_an_axis(self):
        cases = [  # name, the picture's options, how it is tried
            ("Ctrl+E with no picture", None, self.ctrl_e),
            ("a double click with no picture", None, lambda: self.double_click(410, 15)),
            ("a double click beside the curves", [], lambda: self.double_click(5, 5)),
            ("a double click on the axis Oz", ["CheckBox1"], lambda: self.double_click(250, 60)),
        ]
        for name, options, way in cases:
            with self.subTest(name):
                self.open_page()
                if options is not None:
                    for id in options:
                        self.element(id).click()
                    self.element("Button1").click()
                way()
                self.assertFalse(self.element("Explorer").is_displayed())
                self.assertEqual(self.lit("PlaneHighlight"), 0)

    def test_every_control_is_named_and_the_equation_is_announced_politely(self):
        self.ctrl_e()
        self.assertEqual(self.accessible("Explorer")[:2], ("region", "Сечение поверхности"))
        for id, name in EXPLORER_CONTROLS.items():
            with self.subTest(id):
                self.assertEqual(self.accessible(id)[:2], name)
        self.assertEqual(self.element("SectionAnnouncement").get_attribute("aria-live"), "polite")
        self.assertEqual([option.text for option in self.element("ExplorerFamily").find_elements(
            By.TAG_NAME, "option")], list(FAMILIES.values()))

    def test_families_open_at_the_saddle_point_in_the_users_coordinates(self):
        fields = {3: "0.5", 4: "-1", 5: "2"}
        options = ["--x0", "0.5", "--y0=-1", "--z0", "2"]
        for number, text in fields.items():
            self.set_field(number, text)
        self.element("Button1").click()
        self.ctrl_e()
        for plane, value in [("x", 0.5), ("y", -1), ("z", 2)]:
            with self.subTest(plane):
                Select(self.element("ExplorerFamily")).select_by_visible_text(FAMILIES[plane])
                self.assert_shows(plane, value, *options)
                self.assertEqual(self.element("ExplorerValueLabel").text, f"{plane} =")

    def test_keys_move_the_plane_as_the_explorer_decides_wherever_the_focus_is_but_the_field(self):
        self.ctrl_e()
        start, last = self.shown()[2:4]
        self.assertEqual(start % 10, 0)  # z = z0 is one of the picture's planes
        cases = [  # keys, the control with the focus, the stop they lead to
            ([Keys.ARROW_RIGHT], "ExplorerSlider", start + 10),
            ([Keys.SHIFT, Keys.ARROW_RIGHT], "ExplorerSlider", start + 11),
            ([Keys.ARROW_LEFT], "ExplorerSlider", start + 10),
            ([Keys.SHIFT, Keys.ARROW_LEFT], "ExplorerFamily", start + 9),
            ([Keys.ARROW_LEFT], "ExplorerPlay", start),
            ([Keys.HOME], "ExplorerSlider", 0),
            ([Keys.END], "ExplorerClose", last),
            ([Keys.HOME], "ExplorerValue", last),  # the field's own: the caret goes home
            ([Keys.ARROW_LEFT], "ExplorerValue", last),
        ]
        for keys, id, stop in cases:
            with self.subTest(keys=keys, focus=id):
                before = self.announced()
                element = self.element(id)
                self.driver.execute_script("arguments[0].focus()", element)
                element.send_keys(*keys)
                self.assertEqual(self.stop(), stop)
                family, text, _, _, equation = self.shown()
                self.assertEqual(family, FAMILIES["z"])
                self.assertEqual(equation, describe("z", text)["text"])
                if id != "ExplorerValue":  # a move is told to screen readers
                    self.assertNotEqual(self.announced(), before)
                    self.assertIn(equation.split("\n")[0], self.announced())
                # The slider is read as the plane it stands at, not as a stop.
                plane = self.element("ExplorerSlider").get_attribute("aria-valuetext")
                self.assertTrue(plane.startswith("z = "), plane)
                self.assertTrue(self.announced().startswith(plane + ": "))

    def test_a_typed_value_moves_the_plane_and_a_rejected_one_gives_the_message(self):
        self.ctrl_e()
        self.enter_value("0.3")
        self.assert_shows("z", 0.3)
        self.enter_value("0,4")  # a comma too, though the page's language writes the point
        self.assert_shows("z", 0.4)
        self.enter_value("0,3,1")
        box = self.prompt()
        message = box.text
        box.accept()
        self.assertEqual(message, "«0,3,1» — не число. Введите число, например 0.5.")
        self.assertEqual(self.shown()[4], describe("z", "0.4")["text"])  # nothing changed

    def test_a_plane_family_takes_its_fields_and_shows_the_renderers_equation(self):
        self.ctrl_e()
        Select(self.element("ExplorerFamily")).select_by_visible_text(FAMILIES["plane"])
        labels = [self.element(f"ExplorerFieldLabel{k}").text for k in range(3)]
        self.assertEqual(labels, ["A =", "B =", "C ="])
        self.assertEqual(self.element("ExplorerValueLabel").text, "D =")
        for k, text in enumerate(["0", "0", "1"]):
            field = self.element(f"ExplorerField{k}")
            field.send_keys(Keys.CONTROL, "a")
            field.send_keys(text, Keys.ENTER)
        self.enter_value("0.5")
        equation = self.shown()[4]
        text = describe_plane("0,0,1,0.5")["text"]
        self.assertEqual(equation, "\n".join(text.split("\n")[1:]))
        self.assertEqual(self.element("ExplorerSlider").get_attribute("aria-valuetext"), "z = 0.5")
        self.assertGreater(self.lit("PlaneHighlight"), 0)
        # A, B and C all 0 make no plane: the message, and nothing changes.
        self.element("ExplorerField2").send_keys(Keys.CONTROL, "a")
        self.element("ExplorerField2").send_keys("0", Keys.ENTER)
        box = self.prompt()
        message = box.text
        box.accept()
        self.assertEqual(message, "Плоскость не задана: A, B и C не могут быть все равны 0.")
        self.assertEqual(self.shown()[4], equation)

    def test_play_sweeps_the_plane_until_pause(self):
        self.ctrl_e()
        play = self.element("ExplorerPlay")
        start = self.stop()
        play.click()
        self.assertEqual(play.text, "Пауза")
        WebDriverWait(self.driver, 5, poll_frequency=0.05).until(lambda d: self.stop() != start)
        moved = self.stop()
        WebDriverWait(self.driver, 5, poll_frequency=0.05).until(lambda d: self.stop() != moved)
        play.click()
        self.assertEqual(play.text, "Пуск")
        paused = self.shown()
        time.sleep(0.3)
        self.assertEqual(self.shown(), paused)
        # Where it stopped is told at once, however lately the sweep was.
        self.assertIn(paused[4].split("\n")[0], self.announced())

    def test_a_change_of_a_field_wipes_the_panel_until_the_next_picture(self):
        self.double_click(410, 15)
        self.assert_shows("y", 0)
        self.element("Edit4").send_keys("5")  # y0 = 05
        self.assertTrue(self.element("Explorer").is_displayed())
        self.assertEqual(self.shown()[1], "")
        self.assertEqual(self.shown()[4], "Рисунка нет: постройте график.")
        self.assertEqual(self.announced(), "")
        self.assertFalse(any(self.canvas("SectionView")[3::4]))
        self.assertEqual(self.lit("PlaneHighlight"), 0)
        for id in EXPLORER_CONTROLS:
            if id not in ("ExplorerClose", "SectionView"):
                self.assertFalse(self.element(id).is_enabled(), id)
        self.element("Button1").click()
        self.assert_shows("y", 5, "--y0", "05")  # the same family, at the new saddle point

    def test_the_plane_is_lit_over_the_picture_on_screen_only_while_open(self):
        self.double_click(410, 15)  # the parabola in y = y0, one of the picture's planes
        self.assertEqual(pixel(self.on_screen(), 90, 15), WHITE)
        self.assertEqual(pixel(self.canvas(), 90, 15), AQUA)
        # It lights exactly the pixels the readout lights for that curve, in its colour.
        plane = self.canvas("PlaneHighlight")
        self.rest_at(410, 15)
        readout = self.canvas("Highlight")
        self.assertEqual({i for i in range(0, len(plane), 4) if plane[i:i + 4] == bytes(WHITE)},
                         {i for i in range(0, len(readout), 4) if readout[i + 3]})
        self.ctrl_s()
        self.assertEqual(pixel(decode_png(self.downloaded("saddle.png")), 90, 15), AQUA)

        for way in ("its button", "Escape"):
            with self.subTest(way):
                self.double_click(410, 15)
                self.point_at(5, 5)
                if way == "Escape":
                    self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
                else:
                    self.element("ExplorerClose").click()
                self.assertFalse(self.element("Explorer").is_displayed())
                self.assertEqual(self.lit("PlaneHighlight"), 0)
                self.assertEqual(pixel(self.on_screen(), 90, 15), AQUA)

    def test_the_view_is_the_renderers_outside_the_letters(self):
        width, height = self.VIEW
        for plane, value in [("z", "0.5"), ("z", "-0.3"), ("z", "0"), ("x", "0.35"), ("y", "1.5")]:
            with self.subTest(plane=plane, value=value):
                # Where the page sets the letters, and in what boxes.
                self.open_page(before_start=MAGENTA_LETTERS_KEPT)
                self.element("Button1").click()
                self.explore_at(plane, value)
                boxes = magenta_boxes(self.canvas("SectionView"), width, height)
                texts = {text: box for text, *box in self.driver.execute_script(
                    "return window.letterBoxes")}
                self.assertTrue(boxes)
                # The renderer's boxes stand on the same baselines at the same anchors, as
                # wide and as tall as its fonts make them: grown by the most any of them
                # differs, each box covers the renderer's too.
                native = dict(zip(texts, native_text_boxes(list(texts))))
                differences = {text: [abs(mine - theirs) for mine, theirs in  # width, height,
                                      zip(texts[text], native[text])]       # ascent
                               for text in texts}

                def mask(left, top, right, bottom):
                    """The box grown by the most the renderer's box of a text as large may
                    differ; by the most of any text where none is as large."""
                    size = [right - left + 1, bottom - top + 1]
                    alike = [differences[text] for text in texts if texts[text][:2] == size]
                    grow_x = max(width for width, _, _ in alike or differences.values()) + 1
                    grow_y = max(height + ascent
                                 for _, height, ascent in alike or differences.values()) + 1
                    return left - grow_x, top - grow_y, right + grow_x, bottom + grow_y

                masks = [mask(*box) for box in boxes]

                self.open_page()
                self.element("Button1").click()
                self.explore_at(plane, value)
                shown = self.canvas("SectionView")
                # the renderer's file has the caption under the view
                rendered = render_view(plane, value)[:width * height * 4]
                self.assert_same_picture(shown, rendered, lambda c, r: any(
                    left <= c <= right and top <= r <= bottom for left, top, right, bottom in masks),
                    width, height)
                self.assertIn(bytes([0xC0, 0, 0, 255]), {shown[i:i + 4]
                                                         for i in range(0, len(shown), 4)})

    def test_the_views_svg_is_the_renderers_file_byte_for_byte(self):
        self.set_field(1, "2")
        self.set_field(4, "-0.5")
        self.element("Button1").click()
        self.explore_at("x", "0.35")
        svg = self.assert_saved_svg_is_the_renderers(
            "SaveSectionSvg", "section.svg", "-a", "2", "--y0=-0.5", "--section", "x=0.35",
            open_menu=self.open_section_menu)
        self.assertIn(b"<path ", svg)
        self.assertFalse(self.element("SectionMenu").is_displayed())

    def test_the_views_png_is_the_panels_pixels_with_the_caption_under_them(self):
        self.explore_at("y", "1.5")
        self.open_section_menu()
        self.element("SaveSectionPng").click()
        png = self.downloaded("section.png")
        width, height = struct.unpack(">II", png[16:24])
        self.assertEqual(width, self.VIEW[0])
        self.assertGreater(height, self.VIEW[1] + 40)  # the caption's lines
        shown = self.canvas("SectionView")
        pixels = decode_png(png)
        self.assertEqual(pixels[:len(shown)], shown)
        self.assertTrue(any(shown[i:i + 3] != b"\xff\xff\xff" for i in range(0, len(shown), 4)))
        caption = pixels[len(shown):]
        self.assertTrue(any(caption[i:i + 3] != b"\xff\xff\xff" for i in range(0, len(caption), 4)))

    def test_the_views_menu_works_by_keyboard_and_saves_only_a_section_shown(self):
        self.ctrl_e()
        button = self.element("SectionMenuButton")
        self.assertEqual(button.get_attribute("aria-expanded"), "false")
        self.driver.execute_script("arguments[0].focus()", button)
        button.send_keys(Keys.ENTER)
        self.assertTrue(self.element("SectionMenu").is_displayed())
        self.assertEqual(button.get_attribute("aria-expanded"), "true")
        self.assertEqual(self.focused(), "SaveSectionSvg")
        for id, name in [("SaveSectionSvg", "Сохранить сечение (SVG)…"),
                         ("SaveSectionPng", "Сохранить сечение (PNG)…")]:
            with self.subTest(id):
                self.assertEqual(self.accessible(id)[:2], ("menuitem", name))
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertEqual(self.focused(), "SaveSectionPng")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        shown = self.canvas("SectionView")
        self.assertEqual(decode_png(self.downloaded("section.png"))[:len(shown)], shown)
        self.assertFalse(self.element("SectionMenu").is_displayed())
        self.assertEqual(self.focused(), "SectionMenuButton")

        # Escape puts the menu away and leaves the panel open.
        button.send_keys(Keys.ENTER)
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.assertFalse(self.element("SectionMenu").is_displayed())
        self.assertEqual(button.get_attribute("aria-expanded"), "false")
        self.assertEqual(self.focused(), "SectionMenuButton")
        self.assertTrue(self.element("Explorer").is_displayed())

        # A plane beyond the double range shows no section: nothing to save or hear, as in the
        # window.
        Select(self.element("ExplorerFamily")).select_by_visible_text(FAMILIES["x"])
        self.assertTrue(self.element("ExplorerSound").is_enabled())
        self.enter_value("1e200")
        self.assertEqual(self.shown()[1], "")
        self.assertFalse(self.element("ExplorerSound").is_enabled())
        self.open_section_menu()
        self.assertEqual([self.element(id).is_enabled()
                          for id in ("SaveSectionSvg", "SaveSectionPng")], [False, False])

        # With no picture the menu goes, and its button is off until the next picture.
        self.element("Edit1").send_keys("5")
        self.assertFalse(self.element("SectionMenu").is_displayed())
        self.assertFalse(button.is_enabled())


class ShownScaledTest(PageTest):
    """The picture shown at another size than its 500 x 500 pixels: the pointer goes to a point
    of the screen, anywhere within a pixel."""

    def picture_in_view(self):
        return self.driver.execute_script(PICTURE_IN_VIEW)

    def screen_point(self, column, row):
        """The middle of a pixel of the picture in the browser's window."""
        left, top, width, height, _, _ = self.picture_in_view()
        return left + (column + 0.5) * width / PLOT, top + (row + 0.5) * height / PLOT

    def point_at(self, column, row):
        x, y = self.screen_point(column, row)
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                    {"type": "mouseMoved", "x": x, "y": y})

    def assert_shown_crisp(self):
        """Every pixel on screen is one of the picture's colours, none a blend of two."""
        shown, picture = self.on_screen(), self.canvas()
        colours = {picture[i:i + 4] for i in range(0, len(picture), 4)}
        blends = {shown[i:i + 4] for i in range(0, len(shown), 4)} - colours
        self.assertEqual(len(blends), 0, f"{len(blends)} colours not in the picture, such as "
                         f"{[tuple(blend) for blend in sorted(blends)[:3]]}")

    def assert_readout_finds_the_curves(self):
        for (column, row), text in [
                ((410, 15), PARABOLA_TEXT),
                ((490, 255), "Сечение плоскостью z = −1\nГипербола y² − x² = 1"),
                ((361, 252), "Сечение плоскостью x = 0.35\nПарабола z = 0.1225 − y²")]:
            with self.subTest(column=column, row=row):
                self.point_at(5, 5)
                self.assertEqual(self.rest_at(column, row), text)


class NarrowScreenTest(ShownScaledTest):
    """A phone's screen, 390 x 844, with touch."""

    def setUp(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        super().setUp()

    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def touch(self, column, row, hold, drift=0):
        """A finger on a pixel of the picture for `hold` seconds, moved `drift` pixels right."""
        x, y = self.screen_point(column, row)
        touch = functools.partial(self.driver.execute_cdp_cmd, "Input.dispatchTouchEvent")
        touch({"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        if drift:
            touch({"type": "touchMove", "touchPoints": [{"x": x + drift, "y": y}]})
        time.sleep(hold)
        touch({"type": "touchEnd", "touchPoints": []})

    def tap(self, column, row):
        self.touch(column, row, 0.05)

    def test_a_tap_reads_a_curve_and_a_double_tap_explores_it(self):
        self.element("Button1").click()
        for (column, row), text in [((410, 15), PARABOLA_TEXT), ((5, 5), None),
                                    ((361, 252), "Сечение плоскостью x = 0.35\n"
                                                 "Парабола z = 0.1225 − y²")]:
            with self.subTest(column=column, row=row):
                time.sleep(0.5)  # not a double tap
                self.tap(column, row)
                if text is None:  # beside the curves a tap puts the readout away
                    WebDriverWait(self.driver, 5).until(lambda d: not self.readout_shown())
                    continue
                WebDriverWait(self.driver, 5).until(lambda d: self.readout_shown())
                self.assertEqual(self.element("Readout").get_property("textContent"), text)
        self.assertFalse(self.element("Explorer").is_displayed())

        time.sleep(0.5)
        self.tap(361, 252)
        self.tap(361, 252)
        WebDriverWait(self.driver, 5).until(lambda d: self.element("Explorer").is_displayed())
        self.assertEqual(self.element("ExplorerFamily").get_attribute("value"), "x = const")
        self.assertEqual(self.element("ExplorerValue").get_attribute("value"), "0.35")
        # The panel under the picture, in the screen's width, for a finger.
        picture = self.element("Image2").rect
        panel = self.element("Explorer").rect
        self.assertGreaterEqual(panel["y"], picture["y"] + picture["height"])
        self.assertLessEqual(panel["x"] + panel["width"], 390)
        for id in EXPLORER_CONTROLS:
            if id != "SectionView":
                self.assertGreaterEqual(self.element(id).rect["height"], FINGERTIP, id)

    def test_the_form_stacks_above_the_picture_in_the_screens_width(self):
        page_width = self.driver.execute_script("return document.documentElement.clientWidth")
        self.assertEqual(page_width, 390)  # laid out for the phone, not shrunk from a desktop's
        self.assertEqual(self.driver.execute_script(
            "return document.documentElement.scrollWidth"), page_width)
        picture = self.element("Image2").rect
        self.assertEqual((picture["x"], picture["width"], picture["height"]), (8, 374, 374))
        for id in TAB_ORDER[:-1]:  # the controls, all but the picture
            with self.subTest(id):
                rect = self.control(id).rect
                self.assertGreaterEqual(rect["height"], FINGERTIP)
                self.assertGreaterEqual(rect["x"], 0)
                self.assertLessEqual(rect["x"] + rect["width"], page_width)
                self.assertLessEqual(rect["y"] + rect["height"], picture["y"])

    def test_the_picture_is_the_renderers_shown_crisp_and_read_where_pointed(self):
        self.element("Button1").click()
        self.assert_same_picture(self.canvas(), render())
        self.assert_shown_crisp()
        self.assert_readout_finds_the_curves()

    def test_one_finger_turns_the_picture_and_taps_still_read(self):
        self.element("Button1").click()
        self.touch(250, 250, 0.3, drift=60)
        oblique = render()
        self.assertNotEqual(self.canvas(), oblique)
        self.assertFalse(self.element("PictureMenu").is_displayed())
        turned = self.canvas()
        time.sleep(0.5)
        self.tap(5, 5)  # a tap turns nothing
        self.assertEqual(self.canvas(), turned)

    def test_a_long_press_opens_the_menu_in_the_screen(self):
        # The headless browser, as some phones', tells no long press as a context menu itself.
        cases = [  # name, seconds held, pixels drifted, whether the menu opens
            ("a long press", 0.8, 0, True),
            ("a tap", 0.1, 0, False),
            ("a finger that moves on", 0.8, 40, False),
        ]
        for name, hold, drift, opens in cases:
            with self.subTest(name):
                self.open_page()
                self.element("Button1").click()
                self.touch(480, 250, hold, drift)
                time.sleep(0.2)
                menu = self.element("PictureMenu")
                self.assertEqual(menu.is_displayed(), opens)
                if not opens:
                    continue
                rect = menu.rect
                self.assertGreaterEqual(rect["x"], 0)
                self.assertLessEqual(rect["x"] + rect["width"], 390)
                for id in MENU_ITEMS:
                    self.assertGreaterEqual(self.element(id).rect["height"], FINGERTIP, id)
                self.assertTrue(self.element("SavePicture").is_enabled())


class FullScreenTest(ShownScaledTest):
    def test_the_picture_fills_the_screen_sharp_and_read_where_pointed_until_it_returns(self):
        self.element("Button1").click()
        self.full_screen()
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script(
            "return document.fullscreenElement?.id") == "Picture")
        left, top, width, height, screen_width, screen_height = self.picture_in_view()
        side = min(screen_width, screen_height)
        self.assertEqual((width, height), (side, side))
        self.assertEqual((left, top), ((screen_width - side) / 2, (screen_height - side) / 2))
        self.assert_same_picture(self.canvas(), render())
        self.assert_shown_crisp()
        self.assert_readout_finds_the_curves()
        self.assertEqual(self.rest_at(5, 5), HINT)

        self.full_screen()  # the item is checked now, and takes the picture back
        WebDriverWait(self.driver, 5).until(lambda d: d.execute_script(
            "return document.fullscreenElement") is None)
        self.assertEqual(self.picture_in_view()[2:4], [PLOT, PLOT])
        self.assertEqual(self.rest_at(410, 15), PARABOLA_TEXT)

    def full_screen(self):
        ActionChains(self.driver).context_click(self.element("Image2")).perform()
        item = self.element("FullScreen")
        checked = self.driver.execute_script("return document.fullscreenElement !== null")
        self.assertEqual(item.get_attribute("aria-checked"), str(checked).lower())
        item.click()


class TurningTest(PageTest):
    """The default picture, drawn, then turned: every view is the renderer's, pixel for pixel."""

    def setUp(self):
        super().setUp()
        self.element("Button1").click()

    def drag(self, right, down):
        """A drag across the picture with the left button, in steps, from its middle."""
        chain = ActionChains(self.driver, duration=0).move_to_element(
            self.element("Image2")).click_and_hold()
        for _ in range(5):
            chain.move_by_offset(right / 5, down / 5)
        chain.release().perform()

    def press_on_picture(self, key):
        """Ctrl with a key, the picture having the focus, as the keyboard gives it."""
        self.driver.execute_script(
            "const image = document.getElementById('Image2');"
            "if (image.tabIndex < 0) image.tabIndex = 0;"
            "image.focus();")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(key).key_up(
            Keys.CONTROL).perform()

    def menu_item(self, id):
        ActionChains(self.driver).context_click(self.element("Image2")).perform()
        return self.element(id)

    def test_a_drag_turns_the_picture_as_the_pointer_goes(self):
        # 25 pixels right and 50 down from the first turned view, (-110, -20): 0.36 degrees a
        # pixel, the picture following the pointer
        self.drag(25, 50)
        self.assert_same_picture(self.canvas(), render("--view", "-119,-2"))
        self.drag(0, 0)  # a click turns nothing
        self.assert_same_picture(self.canvas(), render("--view", "-119,-2"))

    def test_ctrl_with_an_arrow_turns_the_focused_picture(self):
        for key, view in [(Keys.ARROW_RIGHT, "-115,-20"), (Keys.ARROW_UP, "-115,-25"),
                          (Keys.ARROW_LEFT, "-110,-25"), (Keys.ARROW_DOWN, "-110,-20")]:
            with self.subTest(view):
                self.press_on_picture(key)
                self.assert_same_picture(self.canvas(), render("--view", view))

    def test_hidden_lines_and_the_default_view_from_the_menu_and_their_keys(self):
        oblique = self.canvas()
        self.press_on_picture(Keys.ARROW_RIGHT)
        item = self.menu_item("HiddenLines")
        self.assertEqual(item.get_attribute("aria-checked"), "false")
        item.click()
        self.assert_same_picture(self.canvas(), render("--view", "-115,-20", "--hidden"))
        self.assertEqual(self.menu_item("HiddenLines").get_attribute("aria-checked"), "true")
        self.menu_item("DefaultView").click()
        self.assert_same_picture(self.canvas(), render("--hidden"))
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("i").key_up(
            Keys.CONTROL).perform()  # anywhere on the page
        self.assertEqual(self.canvas(), oblique)

        # the view outlives a wipe: the next picture is drawn as the last was seen
        self.press_on_picture(Keys.ARROW_LEFT)
        self.set_field(2, "2")
        self.assertFalse(self.picture_shown())
        self.element("Button1").click()
        self.assert_same_picture(self.canvas(), render("--b", "2", "--view", "-105,-20"))
        self.element("Edit1").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("0").key_up(
            Keys.CONTROL).perform()
        self.assert_same_picture(self.canvas(), render("--b", "2"))

    def test_the_readout_and_the_explorer_follow_the_turned_picture(self):
        self.press_on_picture(Keys.ARROW_RIGHT)
        view = json.loads(subprocess.run(
            [ARGS.render, "--view", "-115,-20", "--describe-view"], check=True,
            capture_output=True, text=True).stdout)
        # the top of the parabola y = y0, (1, 0, 1), where the matrix puts it
        column, row = (round(sum(view["matrix"][k][j] * value
                                 for j, value in enumerate((1, 0, 1, 1)))) for k in (0, 1))
        reference = json.loads(subprocess.run(
            [ARGS.render, "--view", "-115,-20", "--at", f"{column},{row}"], check=True,
            capture_output=True, text=True).stdout)
        self.assertEqual(self.rest_at(column, row), reference["section"]["text"])
        ActionChains(self.driver).double_click().perform()
        WebDriverWait(self.driver, 5).until(lambda d: self.element("Explorer").is_displayed())
        lit = self.lit("PlaneHighlight")
        self.assertGreater(lit, 0)
        self.press_on_picture(Keys.ARROW_LEFT)
        self.assertNotEqual(self.lit("PlaneHighlight"), 0)


class KeyboardTest(PageTest):
    """The picture from the keyboard, the shortcuts, the section heard."""

    def setUp(self):
        super().setUp()
        self.element("Button1").click()

    def announced(self):
        return self.element("PictureAnnouncement").get_property("textContent")

    def press(self, *keys):
        chain = ActionChains(self.driver)
        for key in keys:
            chain.send_keys(key)
        chain.perform()

    def tab_onto_the_picture(self):
        self.driver.execute_script("document.getElementById('Button2').focus()")
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "Image2")

    def test_tab_reaches_the_picture_and_its_keys_walk_every_family_to_its_ends(self):
        self.tab_onto_the_picture()
        self.assertEqual(self.announced(), FIRST_CURVE_TEXT)
        self.assertTrue(self.readout_shown())
        self.assertEqual(self.element("Readout").get_property("textContent"), FIRST_CURVE_TEXT)
        self.assertGreater(self.lit(), 50)
        # x = const: 41 planes, → walks them one by one and stops at the last
        told = [self.announced()]
        for _ in range(41):
            self.press(Keys.ARROW_RIGHT)
            told.append(self.announced())
        self.assertEqual(len(set(told)), 41)
        self.assertEqual(told[-1], "Сечение плоскостью x = 1\nПарабола z = 1 − y²")
        self.assertEqual(told[-2], told[-1])
        self.press(Keys.HOME)
        self.assertEqual(self.announced(), FIRST_CURVE_TEXT)
        # ↓ to the levels, from the lowest; End to the highest; on to the last family
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.announced(), "Сечение плоскостью z = −1\nГипербола y² − x² = 1")
        self.press(Keys.END)
        self.assertEqual(self.announced(),
                         "Сечение плоскостью z = 0.95\nГипербола x²/0.95 − y²/0.95 = 1")
        self.press(Keys.ARROW_DOWN)
        self.assertEqual(self.announced(), "Сечение плоскостью y = y0 = 0\nПарабола z = x²")
        self.press(Keys.ARROW_DOWN, Keys.ARROW_DOWN)  # the lines of z = z0 are the last here
        self.assertEqual(self.announced(),
                         "Сечение плоскостью z = z0 = 0\nПара прямых y = ±x")
        self.press(Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_UP, Keys.ARROW_UP)
        self.assertTrue(self.announced().startswith("Сечение плоскостью x = "))
        # the focus leaves, and the readout and its light with it
        self.press(Keys.TAB)
        self.assertFalse(self.readout_shown())
        self.assertEqual(self.lit(), 0)

    def test_enter_opens_the_explorer_at_the_curve_shown(self):
        self.tab_onto_the_picture()
        self.press(Keys.ARROW_RIGHT, Keys.ENTER)
        self.assertTrue(self.element("Explorer").is_displayed())
        self.assertEqual(self.element("ExplorerValue").get_attribute("value"), "-0.95")
        self.assertEqual(self.focused(), "ExplorerSlider")

    def test_shift_f10_opens_the_menu_at_the_current_curve(self):
        self.tab_onto_the_picture()
        self.press(Keys.ARROW_DOWN)  # x = -1 to the lowest level, z = q
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.F10).key_up(
            Keys.SHIFT).perform()
        self.assertTrue(self.element("PictureMenu").is_displayed())
        self.assertEqual(self.focused(), "SavePicture")
        left, top, _, _ = self.driver.execute_script(RECT, "PictureMenu")
        image_left, image_top, _, _ = self.driver.execute_script(RECT, "Image2")
        # at the lowest level's top, a pixel of the picture where the readout found it
        column, row = left - image_left, top - image_top
        self.assertTrue(0 <= column < PLOT and 0 <= row < PLOT, (column, row))
        readout = subprocess.run([ARGS.render, "--at", f"{int(column)},{int(row)}"], check=True,
                                 capture_output=True, text=True).stdout
        self.assertIn('"family":"level-below","index":20', readout)

    def test_every_item_names_its_shortcut_and_each_works_from_a_field(self):
        for id, keys in SHORTCUTS.items():
            with self.subTest(id):
                self.assertEqual(self.element(id).get_attribute("aria-keyshortcuts"), keys)
        self.element("Edit7").click()  # the focus in a field, as after Enter in z =
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("l") \
            .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        self.assertEqual(self.element("ColourBlindPalette").get_attribute("aria-checked"), "true")
        self.assertEqual(self.element("Edit7").get_attribute("value"), "-1")
        self.element("Button1").click()
        self.element("Edit7").click()
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("s") \
            .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "reference.svg")
            subprocess.run([ARGS.render, "--palette", "cvd", "-o", path], check=True)
            with open(path, "rb") as file:
                self.assertEqual(self.downloaded("saddle.svg"), file.read())
        self.element("Edit7").click()
        self.ctrl_e()
        self.assertTrue(self.element("Explorer").is_displayed())
        # in the panel, its own menu's: the section shown, as saddleplot-render writes it
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.ALT).send_keys("s") \
            .key_up(Keys.ALT).key_up(Keys.CONTROL).perform()
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "reference.svg")
            subprocess.run([ARGS.render, "--palette", "cvd", "--section", "z=0", "-o", path],
                           check=True)
            with open(path, "rb") as file:
                self.assertEqual(self.downloaded("section.svg"), file.read())

    def test_the_pages_samples_are_the_renderers(self):
        self.open_page(before_start=RECORD_SOUND)
        self.element("Button1").click()
        self.ctrl_e()
        self.element("ExplorerFamily").send_keys("x")  # x = const, at x = x0
        self.press(Keys.END)  # x = p, for a plane other than the one it opened at
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("o") \
            .key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        WebDriverWait(self.driver, 10).until(
            lambda d: d.execute_script("return window.heardChannels.length === 2"))
        left, right = self.driver.execute_script("return window.heardChannels")
        wav = subprocess.run([ARGS.render, "--section", "x=1", "--sound", "-o", "-"], check=True,
                             capture_output=True).stdout
        samples = struct.unpack(f"<{(len(wav) - 44) // 2}h", wav[44:])
        self.assertEqual(len(left), len(samples) // 2)
        self.assertEqual(left, list(samples[0::2]))
        self.assertEqual(right, list(samples[1::2]))
        self.assertEqual(self.element("ExplorerSound").text, "Озвучить")


class ScreenSizeTest(PageTest):
    """The explorer beside the picture on a projector's screen, and on a phone both in sight."""

    def open_at(self, width, height, mobile):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        self.open_page()
        self.element("Button1").click()
        self.ctrl_e()
        return [self.driver.execute_script(RECT, id) for id in ("Image2", "SectionView", "Explorer")]

    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def assert_apart_and_in_sight(self, one, other, width, height):
        for box in (one, other):
            self.assertTrue(box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height,
                            box)
        apart = one[2] <= other[0] or other[2] <= one[0] or one[3] <= other[1] or other[3] <= one[1]
        self.assertTrue(apart, (one, other))

    def test_on_a_projector_the_explorer_opens_beside_the_picture(self):
        picture, view, panel = self.open_at(1280, 800, False)
        self.assert_apart_and_in_sight(picture, panel, 1280, 800)
        self.assert_apart_and_in_sight(picture, view, 1280, 800)
        self.assertGreaterEqual(panel[0], picture[2])  # right of it
        self.assertGreater(view[2] - view[0], 400)

    def test_on_a_phone_the_picture_and_the_view_are_seen_together(self):
        picture, view, _ = self.open_at(390, 844, True)
        self.assert_apart_and_in_sight(picture, view, 390, 844)
        self.assertGreater(view[2] - view[0], 200)
        self.assertGreater(picture[2] - picture[0], 300)


class InputTest(PageTest):
    def test_typed_values_walk_with_enter_and_draw(self):
        self.element("Edit1").click()
        self.driver.switch_to.active_element.send_keys("2", Keys.ENTER)
        self.assertEqual(self.focused(), "Edit2")
        self.driver.switch_to.active_element.send_keys("1.5", Keys.ENTER)
        self.assertEqual(self.focused(), "Edit6")
        self.driver.switch_to.active_element.send_keys("3", Keys.ENTER)
        self.assertEqual(self.focused(), "Edit7")
        self.assertFalse(self.picture_shown())
        self.driver.switch_to.active_element.send_keys("-4", Keys.ENTER)
        self.assertEqual(self.field_texts(), ["2", "1.5", "0", "0", "0", "3", "-4", "41", "40"])
        self.assert_same_picture(self.canvas(), render("--a", "2", "--b", "1.5", "--p", "3",
                                                       "--q", "-4"))

    def test_enter_in_a_count_draws_with_fill_ins(self):
        self.set_field(8, "42")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.field_texts(), ["1", "1", "0", "0", "0", "1", "-1", "41", "40"])
        self.assertTrue(self.picture_shown())

    def test_key_filter(self):
        cases = [  # field, keys typed into it from empty, text it ends with
            (1, "a1.5.,-e", "1.5"),
            (2, "-,2,", ",2"),
            (3, "-.5-", "-.5"),
            (6, "2-", "2"),
            (7, "-1x ", "-1"),
            (8, "4.1-,", "41"),
        ]
        for number, keys, text in cases:
            with self.subTest(field=number, keys=keys):
                self.set_field(number, "")
                self.driver.switch_to.active_element.send_keys(keys)
                self.assertEqual(self.element(f"Edit{number}").get_attribute("value"), text)
        self.set_field(1, "12")
        edit = self.driver.switch_to.active_element
        edit.send_keys(Keys.CONTROL, "h")  # a backspace
        self.assertEqual(edit.get_attribute("value"), "1")

    def test_every_change_wipes_the_picture_and_a_swallowed_key_does_not(self):
        changes = {
            "digit typed": lambda: self.element("Edit3").send_keys("5"),
            "backspace": lambda: self.element("Edit9").send_keys(Keys.END, Keys.BACKSPACE),
            "axes toggled": lambda: self.element("CheckBox1").click(),
            "z = z0 toggled": lambda: self.element("CheckBox2").click(),
            "inv toggled": lambda: self.element("CheckBox3").click(),
        }
        for name, change in changes.items():
            with self.subTest(name):
                self.open_page()
                self.element("Button1").click()
                self.element("Edit1").send_keys("x")  # swallowed: nothing changes
                self.assertTrue(self.picture_shown())
                change()
                self.assertFalse(self.picture_shown())

    def test_rejected_values_show_the_message_then_empty_and_focus_the_field(self):
        cases = [  # field, text, message
            (2, "0", "Введите b>0 "),
            (6, "-2", "Введите уравнение сечения x=p:  p > 0"),
            (9, "1", "Введите целое число не меньше 2  "),
        ]
        for number, text, message in cases:
            with self.subTest(message):
                self.open_page()
                self.set_field(number, text)
                self.element("Button1").click()
                box = self.prompt()
                self.assertEqual(box.text, message)
                box.accept()
                self.assertEqual(self.element(f"Edit{number}").get_attribute("value"), "")
                self.assertEqual(self.focused(), f"Edit{number}")
                self.assertFalse(self.picture_shown())

    def test_error_report_ok_goes_on(self):
        self.set_field(3, "-.")
        self.element("Button1").click()
        box = self.prompt()
        self.assertEqual(box.text, '"-." is an invalid float.' + REPORT_TAIL)
        box.accept()
        # Fill-ins made before the failure stay; the page works on.
        self.assertEqual(self.field_texts(), ["1", "1", "-.", "0", "0", "1", "-1", "41", "40"])
        self.set_field(3, "0")
        self.element("Button1").click()
        self.assertTrue(self.picture_shown())
        self.assertFalse(self.element("Stopped").is_displayed())

    def test_error_report_cancel_stops_the_program(self):
        self.set_field(8, "2147483648")
        self.element("Button1").click()
        box = self.prompt()
        self.assertEqual(box.text, '"2147483648" is an invalid integer.' + REPORT_TAIL)
        box.dismiss()
        for id in TAB_ORDER[:-1]:  # the controls, all but the picture
            self.assertFalse(self.element(id).is_enabled(), id)
        self.assertTrue(self.element("Stopped").is_displayed())
        self.assertIn("перезагрузите страницу", self.element("Stopped").text)


class WorksheetSetTest(PageTest):
    """«Рабочие листы…»: the printable set is the renderer's for the same seed and kinds, a page
    a variant, then the key, handed to the browser's printing."""

    def open_set(self, count, seed, kinds):
        """The form filled in and sent, window.print counted instead of printing."""
        self.driver.execute_script(
            "window.printed = 0; window.print = () => { window.printed += 1; };")
        ActionChains(self.driver).context_click(self.element("Image2")).perform()
        self.element("Worksheets").click()
        self.assertTrue(self.element("WorksheetDialog").is_displayed())
        for id, text in (("WorksheetCount", str(count)), ("WorksheetSeed", str(seed))):
            self.element(id).clear()
            self.element(id).send_keys(text)
        for box in self.driver.find_elements(By.CSS_SELECTOR, "#WorksheetKinds input"):
            if (box.get_attribute("value") in kinds) != box.is_selected():
                box.click()
        self.element("WorksheetBuild").click()

    def texts(self, parent, selector):
        return [found.get_property("textContent")
                for found in parent.find_elements(By.CSS_SELECTOR, selector)]

    def test_the_printable_set_is_the_renderers_a_page_a_variant_then_the_key(self):
        cases = [
            (3, 2027, ["x", "y", "z-above", "z-saddle", "z-below", "elements"]),
            (2, 18446744073709551615, ["surface", "rulings", "vertical", "tangent"]),
        ]
        for count, seed, kinds in cases:
            with self.subTest(seed=seed):
                self.open_page()
                self.open_set(count, seed, kinds)
                WebDriverWait(self.driver, 60).until(
                    lambda d: self.element("WorksheetSet").is_displayed())
                self.assertFalse(self.element("WorksheetDialog").is_displayed())
                self.assertEqual(self.driver.execute_script("return window.printed"), 1)
                expected = json.loads(subprocess.run(
                    [ARGS.render, "--worksheet", str(count), "--seed", str(seed), "--questions",
                     ",".join(kinds), "--sep", ".", "--describe"],
                    check=True, capture_output=True, text=True).stdout)["variants"]
                pages = self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-variant")
                self.assertEqual(len(pages), count)
                keys = self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-key > ol")
                self.assertEqual(len(keys), count)
                for page, key, variant in zip(pages, keys, expected):
                    questions = [question["text"] for question in variant["questions"]]
                    self.assertEqual(self.texts(page, "h2"), [f"Вариант {variant['number']}"])
                    self.assertEqual(self.texts(page, "li"), questions)
                    self.assertTrue(self.driver.execute_script(
                        "return arguments[0].querySelector('img').naturalWidth > 0", page))
                    self.assertEqual(self.texts(key, ".worksheet-question"), questions)
                    for shown, question in zip(self.texts(key, ".worksheet-answer"),
                                               variant["questions"]):
                        answer, lines = question["answer"], shown.split("\n")
                        if question["kind"] == "surface":
                            self.assertEqual(lines, ["Гиперболический параболоид "
                                                     + answer["surface"]])
                        elif question["kind"] == "elements":
                            self.assertEqual(lines, answer["text"].split("\n"))
                        elif question["args"][0] == "--section":
                            self.assertEqual(lines, answer["text"].split("\n")[:1])
                        else:  # a plane at any angle: the lines of its account asked
                            self.assertLessEqual(set(lines), set(answer["text"].split("\n")))
                # On paper the set alone, a page a variant, the key after them.
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
                try:
                    style = "return getComputedStyle(arguments[0])"
                    self.assertEqual(self.driver.execute_script(
                        style + ".display", self.element("Form1")), "none")
                    self.assertEqual(self.driver.execute_script(
                        style + ".breakAfter", pages[0]), "page")
                    self.assertFalse(self.element("WorksheetPrint").is_displayed())
                finally:
                    self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
                self.element("WorksheetClose").click()
                self.assertFalse(self.element("WorksheetSet").is_displayed())
                self.assertTrue(self.element("Form1").is_displayed())

    def test_a_set_the_core_refuses_says_why_and_prints_nothing(self):
        for seed, kinds, says in [
                ("-1", ["x"], "Начальное число — целое число от 0 до 18446744073709551615."),
                ("18446744073709551616", ["x"],
                 "Начальное число — целое число от 0 до 18446744073709551615."),
                ("7", [], "Отметьте хотя бы один вид вопросов.")]:
            with self.subTest(seed=seed):
                self.open_page()
                self.open_set(2, seed, kinds)
                self.assertEqual(self.element("WorksheetError").text, says)
                self.assertTrue(self.element("WorksheetDialog").is_displayed())
                self.assertFalse(self.element("WorksheetSet").is_displayed())
                self.assertEqual(self.driver.execute_script("return window.printed"), 0)


class CommaLanguageTest(PageTest):
    """A browser in Russian: the comma is the decimal mark, in the fields and the messages."""

    language = "ru"

    def test_comma_is_read_and_written(self):
        self.set_field(1, "0,5")
        self.set_field(3, "2,5")
        self.set_field(6, "1")
        self.element("Button1").click()
        box = self.prompt()
        self.assertEqual(box.text, "Введите уравнение сечения x=p:  p > 2,5")
        box.accept()
        self.set_field(6, "3,5")
        self.element("Button1").click()
        self.assert_same_picture(self.canvas(), render("--sep", ",", "--a", "0,5", "--x0", "2,5",
                                                       "--p", "3,5"))

    def test_saved_print_svg_is_the_renderers_file_byte_for_byte(self):
        for number, text in {1: "2", 3: "1", 4: "-2", 5: "0,5", 6: "3", 7: "-4"}.items():
            self.set_field(number, text)
        # No axes: their letters are set in the browser's fonts, not Qt's.
        self.element("Button1").click()
        page_svg = self.assert_saved_svg_is_the_renderers(
            "SavePicturePrintSvg", "saddle-print.svg", "--sep", ",", "-a", "2", "--x0", "1",
            "--y0=-2", "--z0", "0,5", "-p", "3", "-q=-4", "--style", "print")
        self.assertIn("z = (x\u00a0−\u00a01)²/4 − (y\u00a0+\u00a02)² + 0,5</text>", page_svg.decode())

    def test_the_explorer_reads_and_writes_the_comma(self):
        self.element("Button1").click()
        self.ctrl_e()
        self.enter_value("0,3")
        self.assertEqual(self.element("ExplorerValue").get_attribute("value"), "0,3")
        self.assertEqual(self.element("SectionEquation").get_property("textContent"),
                         describe("z", "0,3", "--sep", ",")["text"])

    def test_the_explorers_svg_is_the_renderers_with_the_comma(self):
        self.set_field(5, "0,5")
        self.element("Button1").click()
        self.ctrl_e()
        self.enter_value("0,3")
        svg = self.assert_saved_svg_is_the_renderers(
            "SaveSectionSvg", "section.svg", "--sep", ",", "--z0", "0,5", "--section", "z=0,3",
            open_menu=lambda: self.element("SectionMenuButton").click())
        self.assertRegex(svg.decode(), r">[^<]*\d,\d")  # a label with the comma

    def test_the_readout_writes_the_comma(self):
        self.element("Button1").click()
        self.assertEqual(self.rest_at(361, 252),
                         "Сечение плоскостью x = 0,35\nПарабола z = 0,1225 − y²")


def measure(presses=20, steps=200, warm_up_rounds=4):
    """The mean time in the browser, in milliseconds, of a press at the defaults and of a step
    of the explorer's plane (→ and ← by turns, the plane z = z0 and the next level; many more
    of them, each being short): of the first ones after the page loads, and once the browser has compiled the module's hot code
    again with its optimising compiler (it starts on a quick baseline one and swaps in the
    better code in the background, between them)."""
    server = Server(ARGS.site)
    press = f"""
        const button = document.getElementById("Button1");
        const start = performance.now();
        for (let i = 0; i < {presses}; ++i)
            button.click();
        return (performance.now() - start) / {presses};"""
    step = f"""
        const slider = document.getElementById("ExplorerSlider");
        const start = performance.now();
        for (let i = 0; i < {steps}; ++i)
            slider.dispatchEvent(new KeyboardEvent("keydown", {{
                key: i % 2 ? "ArrowLeft" : "ArrowRight", bubbles: true, cancelable: true}}));
        return (performance.now() - start) / {steps};"""

    def timed(driver, script):
        first = driver.execute_script(script)
        for _ in range(warm_up_rounds):
            time.sleep(1)
            driver.execute_script(script)
        time.sleep(1)
        return first, driver.execute_script(script)

    with tempfile.TemporaryDirectory() as downloads:
        driver, profile = start_browser("en-US", downloads)
        try:
            driver.get(server.url)
            WebDriverWait(driver, 20).until(lambda d: d.execute_script(
                "return !document.getElementById('Form1').inert"))
            driver.execute_script('document.getElementById("Button1").click()')  # fills in
            presses = timed(driver, press)
            driver.execute_script('document.dispatchEvent(new KeyboardEvent("keydown", '
                                  '{code: "KeyE", ctrlKey: true}))')  # opens the explorer
            return presses, timed(driver, step)
        finally:
            driver.quit()
            server.close()
            shutil.rmtree(profile, ignore_errors=True)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--render")
    parser.add_argument("--letter-boxes")
    parser.add_argument("--menu-table")
    parser.add_argument("--measure", action="store_true")
    ARGS, rest = parser.parse_known_args()

    missing = [what for what, there in [
        ("Selenium (python3-selenium)", webdriver is not None),
        (CHROMIUM, os.path.exists(CHROMIUM)), (CHROMEDRIVER, os.path.exists(CHROMEDRIVER)),
        (f"the site (scripts/web.sh --build-only builds {ARGS.site})",
         os.path.exists(os.path.join(ARGS.site, "saddleplot-core.wasm")))] if not there]
    if missing:
        print("SKIP: missing " + ", ".join(missing))
        return SKIPPED
    if ARGS.measure:
        for what, (first, steady) in zip(("a press at the defaults", "a step of the explorer"),
                                         measure()):
            print(f"{what}: {first:.1f} ms at first, {steady:.1f} ms once optimised")
        return 0
    result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())

"""The browser edition as an installed app: after one visit its service worker keeps the site,
so the page opens and draws the renderer's picture with the network cut off; a new version of
the site replaces the kept one on the next visit; and the browser finds everything it needs
to offer installing the page.

    python3 offline_page_test.py --site SITE --render SADDLEPLOT_RENDER

Exits 77 (skipped) where the browser, its driver, Selenium or the built site is missing.
"""
import os
import re
import shutil
import sys
import tempfile

import web_page_test as page

try:
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    pass  # page.main() skips

READ_CACHES = "caches.keys().then(arguments[0]);"
CONTROLLED = "return navigator.serviceWorker.controller !== null;"


class OfflineTest(page.PageTest):
    """A fresh browser and a copy of the site for every test: a worker and its caches must not
    outlive their test, and a test may change the site or stop its server."""

    @classmethod
    def setUpClass(cls):
        pass

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.site = tempfile.mkdtemp(prefix="saddleplot-site-")
        shutil.copytree(page.ARGS.site, self.site, dirs_exist_ok=True)
        self.server = page.Server(self.site)
        self.downloads = tempfile.mkdtemp(prefix="saddleplot-downloads-")
        self.driver, self.profile = page.start_browser(self.language, self.downloads)
        self.open_page()
        # The worker has kept the site once it controls the page.
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(CONTROLLED))

    def tearDown(self):
        self.driver.quit()
        self.server.close()
        for folder in (self.site, self.downloads, self.profile):
            shutil.rmtree(folder, ignore_errors=True)

    # --- helpers ---------------------------------------------------------------------------
    def cut_network(self):
        """The browser offline, and the server gone too: only the worker's cache can answer,
        even requests the emulation would let through."""
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.server.close()

    def caches(self):
        return self.driver.execute_async_script(READ_CACHES)

    def version(self):
        """The version the site's worker names its cache after."""
        with open(os.path.join(self.site, "sw.js"), encoding="utf-8") as file:
            return re.search(r'const kVersion = "([^"]+)"', file.read()).group(1)

    def publish_new_version(self):
        """Changes the site as a new build does: another page, another worker version."""
        old = self.version()
        for name, change in [("sw.js", lambda text: text.replace(old, old + "-next")),
                             ("index.html", lambda text: text.replace(
                                 "<head>", '<head>\n<meta name="edition" content="next">'))]:
            path = os.path.join(self.site, name)
            with open(path, encoding="utf-8") as file:
                text = change(file.read())
            with open(path, "w", encoding="utf-8") as file:
                file.write(text)
        return old + "-next"

    def edition(self):
        return self.driver.execute_script(
            "const meta = document.querySelector('meta[name=edition]');"
            "return meta && meta.content;")

    # --- tests -----------------------------------------------------------------------------
    def test_offline_the_page_opens_and_draws_the_renderers_picture(self):
        self.cut_network()
        self.open_page()
        self.element("Button1").click()
        self.assertEqual(self.field_texts(), ["1", "1", "0", "0", "0", "1", "-1", "41", "40"])
        self.assert_same_picture(self.canvas(), page.render())

    def test_the_cache_is_named_after_the_version_and_a_new_one_replaces_it(self):
        self.assertEqual(self.caches(), [f"saddleplot {self.server.url} {self.version()}"])

        new = self.publish_new_version()
        self.open_page()  # the visit that finds the new worker
        WebDriverWait(self.driver, 30).until(
            lambda d: self.caches() == [f"saddleplot {self.server.url} {new}"])

        self.cut_network()
        self.open_page()
        self.assertEqual(self.edition(), "next")
        self.element("Button1").click()
        self.assert_same_picture(self.canvas(), page.render())

    def test_the_browser_can_install_the_page(self):
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertTrue(manifest["url"].endswith("/manifest.webmanifest"))


if __name__ == "__main__":
    sys.exit(page.main())

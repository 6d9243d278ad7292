// node screenshot.js DIST FILE WIDTH HEIGHT [SCALE]: the page of DIST after typing 0, in
// Chromium with a viewport of WIDTH x HEIGHT CSS pixels at SCALE device pixels each (a phone's
// 360 x 740 at 3, or a desktop's browser zoom), written to FILE. For scripts/screenshot.
'use strict';
const { serve } = require('./server');
const { chromium, control, open } = require('./browsers');

(async () => {
  const [dist, file, width, height, scale = '1'] = process.argv.slice(2);
  const server = await serve(dist);
  const browser = await chromium();
  try {
    const mobile = Number(width) < 500;
    const page = await open(browser.browser, server.url, {
      viewport: { width: Number(width), height: Number(height), deviceScaleFactor: Number(scale), isMobile: mobile, hasTouch: mobile },
    });
    await page.type(control('Text1'), '0');
    await page.waitForFunction(() => document.getElementById('Text2(0)').value !== '');
    await page.screenshot({ path: file, fullPage: true });
  } finally {
    await browser.close();
    await server.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});

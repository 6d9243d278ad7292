// The browser's program in Firefox ESR, a second engine, through WebDriver BiDi: the window
// drawn before the code arrives, every control at its place, and typing into it.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { after, before, describe, it } = require('node:test');
const { serve } = require('./server');
const { control, firefox, open, perform, windowState } = require('./browsers');

const tables = JSON.parse(fs.readFileSync(process.env.KOYOMIMARU_TABLES, 'utf8'));
const TIMEOUT = { timeout: 180000 };

let server;
let browser;
before(async () => {
  server = await serve(process.env.KOYOMIMARU_WEB_DIST);
  browser = await firefox();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

describe('the layout', TIMEOUT, () => {
  it('draws every control at its place, 平成 selected', async () => {
    const page = await open(browser.browser, server.url, { viewport: { width: 800, height: 600 } });
    assert.equal(await page.title(), tables.title);
    for (const row of tables.controls) {
      const box = await page.evaluate((id) => {
        const element = document.getElementById(id);
        const target = element.type === 'radio' ? element.parentElement : element;
        const b = target.getBoundingClientRect();
        const client = document.getElementById('Form1').getBoundingClientRect();
        return { left: b.left - client.left, top: b.top - client.top, width: b.width, height: b.height };
      }, row.name);
      assert.deepEqual(box, { left: row.left, top: row.top, width: row.width, height: row.height }, row.name);
    }
    assert.equal((await windowState(page)).calendar, 3);
    await page.close();
  });
});

describe('typing', TIMEOUT, () => {
  // The scenarios made of keys, clicks and the buttons, without the clipboard.
  const typed = tables.scenarios.filter((s) => s.steps.every((step) => !['Paste', 'PressCommand2'].includes(step.kind)));
  for (const scenario of typed) {
    it(scenario.name, async () => {
      const page = await open(browser.browser, server.url, { year: tables.pinnedYear });
      for (const step of scenario.steps) await perform(page, step, null);
      const state = await windowState(page);
      assert.equal(state.input, scenario.input);
      assert.equal(state.calendar, scenario.calendar);
      assert.deepEqual(state.results, scenario.results);
      await page.close();
    });
  }
  it('a tenth character is refused', async () => {
    const page = await open(browser.browser, server.url);
    await page.type(control('Text1'), '1234567890');
    assert.equal((await windowState(page)).input, '123456789');
    await page.close();
  });
});

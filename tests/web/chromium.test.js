// The browser's program in Chromium, headless, through the DevTools protocol: the window drawn
// before the code arrives, the scenario table replayed with real key and mouse events, an input
// method's composition, pastes, the clipboard, the keyboard, a phone's screen, what assistive
// technology reads, and the page offline and installable.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { after, before, describe, it } = require('node:test');
const { serve } = require('./server');
const { chromium, control, open, perform, prepare, ready, windowState } = require('./browsers');

const dist = process.env.KOYOMIMARU_WEB_DIST;
const tables = JSON.parse(fs.readFileSync(process.env.KOYOMIMARU_TABLES, 'utf8'));
const TIMEOUT = { timeout: 120000 };

let server;
let browser;
before(async () => {
  server = await serve(dist);
  browser = await chromium();
  await browser.browser.defaultBrowserContext().overridePermissions(server.url,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const clipboardOf = (page) => ({
  read: () => page.evaluate(() => navigator.clipboard.readText()),
  write: (text) => page.evaluate((t) => navigator.clipboard.writeText(t), text),
});

// A control's box on the page, relative to the window's client area.
const boxOf = (page, name) => page.evaluate((id) => {
  const element = document.getElementById(id);
  const target = element.type === 'radio' ? element.parentElement : element;
  const box = target.getBoundingClientRect();
  const client = document.getElementById('Form1').getBoundingClientRect();
  return { left: box.left - client.left, top: box.top - client.top, width: box.width, height: box.height };
}, name);

const HEISEI_ZERO = tables.scenarios.find((s) => s.name === '0 -> Heisei 0').results;

describe('the faces', TIMEOUT, () => {
  // Chromium seeing only one of the Japanese faces installed here, through a font configuration
  // of the test's own.
  for (const [set, face] of [['ipa', 'IPAPGothic'], ['noto', 'Noto Sans CJK JP']]) {
    it(`every caption fits its control in ${face} alone`, async () => {
      const alone = await chromium({ FONTCONFIG_FILE: `${process.env.KOYOMIMARU_FONTS}/${set}.conf` });
      try {
        const page = await open(alone.browser, server.url, { blockWasm: true });
        const session = await page.createCDPSession();
        await session.send('DOM.enable');
        await session.send('CSS.enable');
        const { root } = await session.send('DOM.getDocument');
        const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: control('Command1') });
        const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
        assert.deepEqual(fonts.map((font) => font.familyName), [face]);
        const overflowing = await page.evaluate(() => {
          const wider = [];
          for (const element of document.querySelectorAll('button, label')) {
            if (element.scrollWidth > element.clientWidth) wider.push(element.id || element.textContent);
          }
          for (const legend of document.querySelectorAll('legend')) {
            if (legend.getBoundingClientRect().right > legend.parentElement.getBoundingClientRect().right) wider.push(legend.textContent);
          }
          return wider;
        });
        assert.deepEqual(overflowing, []);
        await page.close();
      } finally {
        await alone.close();
      }
    });
  }
});

describe('the window before the code arrives', TIMEOUT, () => {
  it('is drawn whole, every control at its place, 平成 selected, with the WebAssembly blocked', async () => {
    const page = await open(browser.browser, server.url, { blockWasm: true, viewport: { width: 800, height: 600 } });
    assert.equal(await page.title(), tables.title);
    for (const row of tables.controls) {
      const box = await boxOf(page, row.name);
      assert.deepEqual(box, { left: row.left, top: row.top, width: row.width, height: row.height }, row.name);
    }
    const state = await windowState(page);
    assert.equal(state.calendar, 3);
    assert.deepEqual(state.results, ['', '', '', '', '']);
    assert.equal(await page.evaluate(() => window.koyomimaruReady), undefined);
    await page.close();
  });
});

describe('the scenarios every front end replays', TIMEOUT, () => {
  for (const scenario of tables.scenarios) {
    it(scenario.name, async () => {
      const page = await open(browser.browser, server.url, { year: tables.pinnedYear });
      const clipboard = clipboardOf(page);
      await clipboard.write(tables.clipboardBefore);
      for (const step of scenario.steps) await perform(page, step, clipboard);
      const state = await windowState(page);
      assert.equal(state.input, scenario.input);
      assert.equal(state.calendar, scenario.calendar);
      assert.deepEqual(state.results, scenario.results);
      assert.equal(await clipboard.read(), scenario.clipboard);
      for (let i = 0; i < 5; ++i) {
        const expected = scenario.selection && scenario.selection.box === i ? scenario.selection.text : '';
        assert.equal(state.selected[i], expected, `selection in Text2(${i})`);
      }
      if (scenario.firstBoxWrites.length) assert.deepEqual(state.firstBoxWrites, scenario.firstBoxWrites);
      await page.close();
    });
  }
});

describe('an input method in the year box', TIMEOUT, () => {
  it('converts nothing while it composes, and its commit once, in ASCII', async () => {
    const page = await open(browser.browser, server.url);
    await page.focus(control('Text1'));
    const session = await page.createCDPSession();
    await session.send('Input.imeSetComposition', { text: '２０', selectionStart: 2, selectionEnd: 2 });
    await session.send('Input.imeSetComposition', { text: '２０２６', selectionStart: 4, selectionEnd: 4 });
    let state = await windowState(page);
    assert.deepEqual(state.results, ['', '', '', '', '']);
    await session.send('Input.insertText', { text: '２０２６' });
    state = await windowState(page);
    assert.equal(state.input, '2026');
    assert.equal(state.results[3], '平成 2026年は平成 2026年です');
    assert.deepEqual(state.firstBoxWrites, ['平成 2026年は明治 2147年です']);
    // A phone brings up its number keys for the year; the result boxes take any input.
    assert.equal(await page.$eval(control('Text1'), (box) => box.inputMode), 'decimal');
    await page.close();
  });
});

describe('a paste', TIMEOUT, () => {
  const cases = [
    { box: 'Text1', pasted: '2019\r\n2020', kept: '2019' },
    { box: 'Text1', pasted: '12345678901\n', kept: '123456789' },
    { box: 'Text1', pasted: '\n2019', kept: '' },
    { box: 'Text2(1)', pasted: '日本\u2029語', kept: '日本' },
    { box: 'Text2(1)', pasted: 'x\ny', kept: 'x' },
  ];
  for (const { box, pasted, kept } of cases) {
    it(`of ${JSON.stringify(pasted)} into ${box} keeps ${JSON.stringify(kept)}`, async () => {
      const page = await open(browser.browser, server.url);
      await clipboardOf(page).write(pasted);
      await page.focus(control(box));
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyV', { commands: ['Paste'] });
      await page.keyboard.up('Control');
      assert.equal(await page.$eval(control(box), (element) => element.value), kept);
      if (box === 'Text1' && kept === '2019') {
        assert.equal((await windowState(page)).results[3], '平成 2019年は平成 2019年です');
      }
      await page.close();
    });
  }
});

describe('the clipboard refused', TIMEOUT, () => {
  it('leaves the window as it was, and nothing breaks', async () => {
    const context = await browser.browser.createBrowserContext();
    await context.overridePermissions(server.url, []);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
    await prepare(page);
    await page.goto(server.url, { waitUntil: 'load' });
    await ready(page);
    await page.type(control('Text1'), '0');
    await page.click(control('Command2'));
    await page.click(control('Command2'));
    const state = await windowState(page);
    assert.deepEqual(state.results, HEISEI_ZERO);
    assert.deepEqual(errors, []);
    await context.close();
  });
});

describe('the keyboard', TIMEOUT, () => {
  it('tabs through the rows in order, the options one stop', async () => {
    const page = await open(browser.browser, server.url);
    await page.focus(control('Text1'));
    const order = ['Option1(3)', 'Command1', 'Text2(0)', 'Text2(1)', 'Text2(2)', 'Text2(3)', 'Text2(4)', 'Command2'];
    for (const name of order) {
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => document.activeElement.id), name);
    }
    await page.close();
  });
  it('chooses the calendar with the arrow keys', async () => {
    const page = await open(browser.browser, server.url);
    await page.type(control('Text1'), '0');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowDown');
    let state = await windowState(page);
    assert.equal(state.calendar, 4);
    assert.equal(state.results[4], '西暦 0年は西暦 0年です');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    state = await windowState(page);
    assert.equal(state.calendar, 2);
    assert.equal(state.results[4], '昭和 0年は西暦 1925年です');
    await page.close();
  });
  it('presses a focused button with Return and Space; Return in a text box does nothing', async () => {
    const page = await open(browser.browser, server.url);
    const clipboard = clipboardOf(page);
    await clipboard.write('something else');
    await page.type(control('Text1'), '0');
    await page.evaluate(() => { window.notReloaded = true; });
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => window.notReloaded), true);
    assert.equal(await clipboard.read(), 'something else');
    for (const key of ['Enter', 'Space']) {
      await clipboard.write('something else');
      await page.focus(control('Command2'));
      await page.keyboard.press(key);
      assert.equal(await clipboard.read(), HEISEI_ZERO.join('\r\n'), key);
    }
    await page.focus(control('Command1'));
    await page.keyboard.press('Space');
    const state = await windowState(page);
    assert.equal(state.input, '2026');
    assert.equal(state.calendar, 4);
    await page.close();
  });
});

describe('any screen', TIMEOUT, () => {
  it('a phone in portrait: the frames one above the other, the width filled, nothing to scroll sideways', async () => {
    const page = await open(browser.browser, server.url, { viewport: { width: 360, height: 740, isMobile: true, hasTouch: true } });
    const frame1 = await boxOf(page, 'Frame1');
    const frame2 = await boxOf(page, 'Frame2');
    const design = Object.fromEntries(tables.controls.map((row) => [row.name, row]));
    assert.ok(frame2.top > frame1.top + frame1.height, 'Frame2 below Frame1');
    const scale = frame2.width / design.Frame2.width;
    assert.ok(scale >= 1, `never smaller than designed (${scale})`);
    assert.ok(Math.abs(frame1.width / design.Frame1.width - scale) < 0.01, 'both frames as designed');
    assert.ok(frame2.left >= 0 && frame2.left + frame2.width <= 360, 'Frame2 within the width');
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth));
    const fontSize = await page.$eval(control('Text2(0)'), (box) => parseFloat(getComputedStyle(box).fontSize));
    assert.ok(fontSize >= 16, `text at 16 px at least (${fontSize})`);
    await page.type(control('Text1'), '0');
    assert.deepEqual((await windowState(page)).results, HEISEI_ZERO);
    await page.close();
  });
});

describe('assistive technology', TIMEOUT, () => {
  it('names every control as the desktop programs do, in Japanese', async () => {
    const page = await open(browser.browser, server.url);
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const named = (role, name) => nodes.some((node) => node.role?.value === role && node.name?.value === name);
    for (const row of tables.controls) {
      const role = row.name.startsWith('Frame') ? 'group'
        : row.name.startsWith('Option') ? 'radio'
          : row.name.startsWith('Command') ? 'button' : 'textbox';
      assert.ok(named(role, row.accessibleName), `${row.name}: ${role} ${row.accessibleName}`);
    }
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
    await page.close();
  });
  it('axe-core finds no violation', async () => {
    const context = await browser.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setBypassCSP(true);
    await page.goto(server.url, { waitUntil: 'load' });
    await page.addScriptTag({ path: require.resolve('axe-core/axe.min.js') });
    const result = await page.evaluate(() => window.axe.run());
    assert.deepEqual(result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`), []);
    await context.close();
  });
});

describe('offline and installed', TIMEOUT, () => {
  it('after one visit, reloads and converts with the network off; asks no other host', async () => {
    const context = await browser.browser.createBrowserContext();
    const page = await context.newPage();
    await prepare(page);
    const elsewhere = [];
    page.on('request', (request) => !request.url().startsWith(server.url) && !request.url().startsWith('data:') && elsewhere.push(request.url()));
    // A cache an older build left, made from a document of the page's origin that runs no code.
    await page.goto(`${server.url}LICENSE.txt`, { waitUntil: 'load' });
    await page.evaluate(() => caches.open('koyomimaru-0000000000000000').then((cache) => cache.put('/old', new Response('old'))));
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null);
    await page.waitForFunction(async () => (await caches.keys()).length === 1);
    const caches = await page.evaluate(() => caches.keys());
    assert.match(caches[0], /^koyomimaru-[0-9a-f]{16}$/);
    // Nothing stored but the service worker's cache.
    assert.deepEqual(await page.evaluate(async () => [localStorage.length, sessionStorage.length,
      document.cookie, (await indexedDB.databases()).length]), [0, 0, '', 0]);
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await ready(page);
    await page.type(control('Text1'), '0');
    await page.waitForFunction(() => document.getElementById('Text2(0)').value !== '');
    assert.equal(await page.$eval(control('Text2(0)'), (box) => box.value), HEISEI_ZERO[0]);
    assert.deepEqual(elsewhere, []);
    await context.close();
  });
  it('is installable', async () => {
    // Outside a private context, which Chromium never installs from.
    const page = await open(browser.browser, server.url);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await page.evaluate(() => fetch('manifest.webmanifest').then((response) => response.json()));
    assert.equal(manifest.name, '暦丸');
    assert.equal(manifest.lang, 'ja');
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose || 'any'}`),
      ['192x192 any', '512x512 any', '512x512 maskable']);
    await page.close();
  });
});

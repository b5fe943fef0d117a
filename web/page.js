// The page that runs Brelvane in a browser: it speaks the user's language, says plainly when the
// browser cannot run the program, loads it with a progress bar, and does for it what only a page
// can (web/web_page.cpp asks): a short tone for the bell, the system clipboard, the windows'
// controls for screen readers and phone keyboards (accessible_mirror.js), and a live region that
// tells screen readers results as they come.
// The scripts before it give it brelvaneTranslations (translations.js), brelvaneProgramBytes
// (site.js), brelvaneLanguages (languages.js), chooseLanguage (language.js), brelvanePageTexts
// (page_texts.js) and brelvaneAccessibleMirror (accessible_mirror.js); it adds nothing to the
// page's globals.
(() => {
  'use strict';

  const translations = brelvaneTranslations;
  const language = chooseLanguage(navigator.languages ?? [navigator.language], brelvaneLanguages);
  const texts = brelvanePageTexts((context, text) => translations[language]?.[text] ?? text);
  const element = (id) => document.getElementById(id);

  function speakTheUsersLanguage() {
    document.documentElement.lang = language.replace('_', '-');
    document.documentElement.dir =
      brelvaneLanguages.find((row) => row.code === language)?.direction ?? 'ltr';
    document.title = texts.title;
    document.querySelector('meta[name="description"]').content = texts.description;
    document.querySelector('link[rel="manifest"]').href =
      language === 'en' ? 'manifest.webmanifest' : `manifest-${language}.webmanifest`;
    element('loading-text').textContent = texts.loading;
    element('ended-text').textContent = texts.ended;
    element('start-again').textContent = texts.startAgain;
  }

  // A phone lays the page out as wide as index.html says the windows need and scales that to its
  // screen. Qt draws well only with at least a device pixel to each of its pixels: where the
  // scale would leave less, the page keeps its size and scrolls sideways instead.
  function fitTheScreen() {
    const viewport = document.querySelector('meta[name="viewport"]');
    const needed = Number(viewport.content.match(/width=(\d+)/)[1]);
    if (devicePixelRatio * Math.min(1, screen.width / needed) < 1) {
      viewport.content = 'width=device-width, initial-scale=1';
      document.body.classList.add('scrolls-sideways');
      element('screen').style.minWidth = `${needed}px`;
    }
  }

  function showProblem(text) {
    element('loading').hidden = true;
    const problem = element('problem');
    problem.textContent = text;
    problem.hidden = false;
    document.body.dataset.state = 'failed';
  }

  function canRunWebAssembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  // Qt draws the program's windows with WebGL. Making a context to find out takes a while, so
  // the page asks while the program's code downloads and compiles, and lets the context go.
  function canDrawWithWebGL() {
    const canvas = document.createElement('canvas');
    const context = canvas.getContext('webgl2') ?? canvas.getContext('webgl');
    context?.getExtension('WEBGL_lose_context')?.loseContext();
    return context !== null;
  }

  // The bell: a short, soft tone. A browser lets sound start only once the user has acted, as a
  // press of Draw is.
  let audio = null;
  function ring() {
    audio ??= new AudioContext();
    if (audio.state === 'suspended') {
      audio.resume();
    }
    const start = audio.currentTime;
    const tone = new OscillatorNode(audio, { type: 'sine', frequency: 880 });
    const volume = new GainNode(audio, { gain: 0 });
    volume.gain.linearRampToValueAtTime(0.2, start + 0.01);
    volume.gain.exponentialRampToValueAtTime(0.0001, start + 0.15);
    tone.connect(volume).connect(audio.destination);
    tone.start(start);
    tone.stop(start + 0.16);
  }

  // Clearing and writing reach the clipboard in the order the program gave them.
  let clipboardWrites = Promise.resolve();
  function writeClipboard(text) {
    clipboardWrites = clipboardWrites
      .then(() => navigator.clipboard.writeText(text))
      .catch((error) => console.warn('The clipboard could not be written:', error));
  }

  // A live region speaks a change: emptied first, a text told twice is heard twice.
  function announce(text) {
    const region = element('announcement');
    region.textContent = '';
    setTimeout(() => {
      region.textContent = text;
    }, 50);
  }

  // The windows' controls for screen readers and phone keyboards, made once the program runs.
  let mirror = null;
  function updateMirror(update) {
    mirror.update(update);
  }

  // A touch on a box drawn on the canvas gives its element the focus there and then: a phone
  // opens its keyboard only for a focus its user's touch gives, not for one the program gives
  // a moment later.
  function focusTouchedBox(event) {
    const touch = event.changedTouches[0];
    if (!mirror || event.touches.length > 0 || !touch || mirror.menuIsOpen()) {
      return;
    }
    const box = mirror.boxAt(touch.clientX, touch.clientY);
    if (!box) {
      return;
    }
    // Focused already without a keyboard (the program gave it the focus), it is focused anew.
    if (document.activeElement === box) {
      box.blur();
    }
    box.focus({ preventScroll: true });
    // No mouse click follows to take the focus back to the canvas.
    event.preventDefault();
  }

  // Once the program is up, the service worker keeps the site's files, so that the page opens
  // offline after the first visit; fetching them sooner would slow the first start.
  function windowShown() {
    element('loading').hidden = true;
    document.body.dataset.state = 'running';
    performance.mark('brelvane-window-shown');
    navigator.serviceWorker?.register('service-worker.js')
      .then(() => navigator.serviceWorker.ready)
      .then((registration) => registration.active?.postMessage({ keepLanguage: language }))
      .catch((error) => {
        console.warn('The page will not open offline:', error);
      });
  }

  const prefersReducedMotion = () => matchMedia('(prefers-reduced-motion: reduce)').matches;

  function programEnded() {
    element('ended').hidden = false;
    element('start-again').focus();
    document.body.dataset.state = 'ended';
  }

  function loadScript(source) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = source;
      script.onload = resolve;
      script.onerror = reject;
      document.head.append(script);
    });
  }

  // The program's code, compiled as it arrives, with its progress shown: one branch of the stream
  // goes to the compiler, the other is counted. The stream gives the bytes the build wrote,
  // whether the server compresses them on the way or not.
  async function compileProgram(signal) {
    const response = await fetch('brelvane.wasm', { signal });
    if (!response.ok || !response.body) {
      throw new Error(`brelvane.wasm: ${response.status}`);
    }
    const [toCompile, toCount] = response.body.tee();
    const compiled = WebAssembly.compileStreaming(
      new Response(toCompile, { headers: { 'Content-Type': 'application/wasm' } }));
    const progress = element('progress');
    const reader = toCount.getReader();
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        break;
      }
      received += value.length;
      progress.value = Math.min(1, received / brelvaneProgramBytes);
    }
    return compiled;
  }

  // The chosen language's files (its translations, and the faces of its script), fetched beside
  // the program: each language's are fetched only by those who speak it.
  async function fetchLanguageFiles(signal) {
    const names = brelvaneLanguageFiles[language] ?? [];
    return Promise.all(names.map(async (name) => {
      const response = await fetch(name, { signal });
      if (!response.ok) {
        throw new Error(`${name}: ${response.status}`);
      }
      return { name, bytes: new Uint8Array(await response.arrayBuffer()) };
    }));
  }

  // Where the program finds them: the language's folder is its /languages.
  function placeLanguageFiles(program, files) {
    for (const { name, bytes } of files) {
      const path = `/languages/${name.split('/').slice(2).join('/')}`;
      program.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      program.FS.writeFile(path, bytes);
    }
  }

  async function start() {
    speakTheUsersLanguage();
    fitTheScreen();
    element('start-again').addEventListener('click', () => location.reload());
    element('screen').addEventListener('touchend', focusTouchedBox, { capture: true });
    if (!canRunWebAssembly()) {
      showProblem(texts.noWebAssembly);
      return;
    }
    const stop = new AbortController();
    const loaded = Promise.all([compileProgram(stop.signal), fetchLanguageFiles(stop.signal),
      loadScript('brelvane.js')]);
    if (!canDrawWithWebGL()) {
      stop.abort();
      loaded.catch(() => {});
      showProblem(texts.noWebGL);
      return;
    }
    try {
      const [code, languageFiles] = await loaded;
      await globalThis.createQtAppInstance({
        qtContainerElements: [element('screen')],
        preRun: [(program) => {
          // The program speaks the page's language.
          program.ENV.LANGUAGE = language;
          placeLanguageFiles(program, languageFiles);
          // Each box has a text input of the mirror's, which a phone's keyboard types into; Qt's
          // own input for a touch screen's keyboard would keep only the last character typed.
          program.ENV.QT_IM_MODULE = 'none';
          mirror = brelvaneAccessibleMirror(element('windows'), program, { close: texts.close });
        }],
        instantiateWasm(imports, receive) {
          WebAssembly.instantiate(code, imports).then(receive);
          return {};
        },
        brelvane: {
          ring, writeClipboard, announce, updateMirror, windowShown, programEnded,
          prefersReducedMotion,
        },
        onAbort: () => showProblem(texts.couldNotLoad),
      });
    } catch (error) {
      console.error(error);
      showProblem(texts.couldNotLoad);
    }
  }

  start();
})();

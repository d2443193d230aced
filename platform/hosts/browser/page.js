// The page's side of the browser host: it unpacks the font before the program starts, shows the
// program's windows in the canvas, lets the program's thread sleep until an event comes, brings
// up a touch device's keyboard over an edit box, hands over pastes, and says when the program
// has ended. The body's data-state says what the program does: "working", "waiting" for the
// user, or "closed".
Module.alcohol75 = (() => {
  const canvas = () => document.getElementById('screen');
  const keys = () => document.getElementById('keys');
  let origin = {x: 0, y: 0};
  let wakeUp = null;
  let woken = false;

  // A program pixel is a whole number of device pixels, as many as the screen's density allows
  // and the page's width has room for; on a screen too narrow even for one, the picture is made
  // as wide as the page, smoothly.
  function fit() {
    const picture = canvas();
    if (picture.width === 0) return;
    const density = window.devicePixelRatio || 1;
    const room = document.documentElement.clientWidth;
    let factor = Math.max(1, Math.floor(density));
    while (factor > 1 && picture.width * factor / density > room) factor--;
    let width = picture.width * factor / density;
    const whole = width <= room;
    if (!whole) width = room;
    picture.style.width = width + 'px';
    picture.style.height = (picture.height * width / picture.width) + 'px';
    picture.style.imageRendering = whole ? 'pixelated' : 'auto';
  }

  // Without the font the program does not start: a browser that cannot unpack it is told so.
  function unpackFont() {
    addRunDependency('font');
    if (!window.DecompressionStream) {
      document.getElementById('old-browser').hidden = false;
      return;
    }
    const text = atob(Module.alcohol75Font);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    new Response(stream).arrayBuffer().then((font) => {
      FS.mkdir('/fonts');
      FS.writeFile('/fonts/wenquanyi_9pt.pcf', new Uint8Array(font));
      removeRunDependency('font');
    });
  }

  function hand(name, text) {
    Module.ccall(name, null, ['string'], [text]);
  }

  // What a touch keyboard types lands in the hidden field and goes on to the program at once.
  // The field keeps one space before the caret: a touch keyboard's Backspace in an empty field
  // reaches no page at all. Where the deletion can be cancelled it is, and becomes the key;
  // where it cannot, the field's lost space tells of it.
  const kept = ' ';
  function empty(field) {
    field.value = kept;
    field.setSelectionRange(kept.length, kept.length);
  }

  function listen() {
    const field = keys();
    const backspace = () => Module.ccall('alcohol75PressKey', null, ['number'], [8]);
    field.addEventListener('focus', () => empty(field));
    field.addEventListener('beforeinput', (event) => {
      if (event.inputType === 'deleteContentBackward' && event.cancelable) {
        event.preventDefault();
        backspace();
      }
    });
    field.addEventListener('input', () => {
      const text = field.value;
      empty(field);
      if (text.length < kept.length) {
        backspace();
        return;
      }
      const typed = text.replace(kept, '');
      if (typed) hand('alcohol75TypeText', typed);
    });
    document.addEventListener('paste', (event) => {
      event.preventDefault();
      hand('alcohol75Paste', event.clipboardData.getData('text/plain'));
    });
    window.addEventListener('resize', fit);
    // The program ends by exit(), which unwinds its stack with an ExitStatus exception; when it
    // ends after a wait for the page, nothing of emscripten's is left to catch it. Its end is
    // no error.
    const ended = (event, reason) => {
      if (reason instanceof ExitStatus) event.preventDefault();
    };
    window.addEventListener('error', (event) => ended(event, event.error));
    window.addEventListener('unhandledrejection', (event) => ended(event, event.reason));
  }

  function showEnd() {
    document.body.dataset.state = 'closed';
    keys().blur();
    canvas().hidden = true;
    document.getElementById('closed').hidden = false;
  }

  Module.preRun = [unpackFont, listen];
  Module.onExit = showEnd;
  return {
    show(rgba, width, height, left, top, title) {
      const picture = canvas();
      if (picture.width !== width || picture.height !== height) {
        picture.width = width;
        picture.height = height;
        fit();
      }
      if (width > 0 && height > 0) {
        picture.getContext('2d').putImageData(
            new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      }
      origin = {x: left, y: top};
      if (title) document.title = title;
      if (!document.body.dataset.firstPicture) {
        document.body.dataset.firstPicture = String(performance.now());
      }
    },
    sleep() {
      if (woken) {
        woken = false;
        return Promise.resolve();
      }
      document.body.dataset.state = 'waiting';
      return new Promise((resolve) => { wakeUp = resolve; });
    },
    wake() {
      document.body.dataset.state = 'working';
      const resolve = wakeUp;
      wakeUp = null;
      if (resolve) resolve(); else woken = true;
    },
    screenPoint(clientX, clientY) {
      const picture = canvas();
      const place = picture.getBoundingClientRect();
      if (place.width === 0 || place.height === 0) return {x: 0, y: 0, inside: false};
      const x = Math.floor((clientX - place.left) * picture.width / place.width);
      const y = Math.floor((clientY - place.top) * picture.height / place.height);
      const inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
      return {x: x + origin.x, y: y + origin.y, inside};
    },
    offerKeyboard(clientX, clientY, offer) {
      const field = keys();
      if (!offer) {
        if (document.activeElement === field) field.blur();
        return;
      }
      field.style.left = clientX + 'px';
      field.style.top = clientY + 'px';
      field.focus({preventScroll: true});
    },
    writeClipboard(text) {
      if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
    },
  };
})();

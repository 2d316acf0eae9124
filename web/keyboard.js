// Typing on a touch screen. A browser opens its on-screen keyboard only for an editable element
// that has the page's focus, and edits nothing inside a canvas, where the mirror's elements
// stand: so while the program's focus is in a field, one field of the page's own stands over it
// and has the page's focus. Keys pressed there go on to the program as keys typed in the canvas
// do; what an input method commits or composes there, which no key names, goes into the field
// through the program (ui/bridge/page.cpp). The page's field holds the program's text and
// selection, which a tablet's screen reader reads there, and nothing of its own.
(function () {
  "use strict";

  if (!(navigator.maxTouchPoints > 0)) {
    return;
  }
  const canvas = document.getElementById("qtcanvas");
  const mirror = window.mirtavoMirror;
  const field = document.createElement("input");
  field.id = "keyboard-field";
  field.type = "text";
  field.hidden = true;
  field.spellcheck = false;
  for (const [name, value] of [["autocomplete", "off"], ["autocapitalize", "off"],
    ["autocorrect", "off"], ["enterkeyhint", "go"]]) {
    field.setAttribute(name, value);
  }
  document.body.appendChild(field);

  let enterText = () => false;
  // The program's text and selection as the page's field last took them, and while an input
  // method composes, the field as the composition found it.
  let shown = "";
  let selection = { start: 0, end: 0 };
  let composition = null;
  // A real key is down: the program has had it, and the browser's editing must not add it again.
  let keyDown = false;
  // What an input method does without a key of its own, done with the key that does it.
  const EDITING_KEYS = {
    deleteContentBackward: "Backspace",
    deleteContentForward: "Delete",
    insertLineBreak: "Enter",
    insertParagraph: "Enter",
  };

  function editable(node) {
    return !!node && node.role === "textbox" && !node.readonly && !node.blocked;
  }

  function standOver(node) {
    Object.assign(field.style, {
      left: `${node.x}px`,
      top: `${node.y}px`,
      width: `${node.width}px`,
      height: `${node.height}px`,
    });
    field.setAttribute("aria-label", node.name || "");
    field.hidden = false;
    hold(node);
  }

  // The program's text and selection, but for a text of many lines, which one line cannot hold.
  // A composition under way is the input method's until it ends.
  function hold(node) {
    if (composition) {
      return;
    }
    shown = node.multiline ? "" : node.value || "";
    if (field.value !== shown) {
      field.value = shown;
    }
    const end = Math.min(node.selectionEnd ?? shown.length, shown.length);
    const start = Math.min(node.selectionStart ?? end, end);
    selection = { start, end };
    const moved = field.selectionStart !== start || field.selectionEnd !== end;
    if (document.activeElement === field && moved) {
      field.setSelectionRange(start, end);
    }
  }

  // What the composition has made of the field: the text it put in place of the selection and
  // of so many characters before and after it (an input method may take up a word typed before).
  function composed() {
    const { before, start, end } = composition;
    const now = field.value;
    let from = 0;
    while (from < start && now[from] === before[from]) {
      from++;
    }
    let tail = 0;
    const most = Math.min(before.length - end, now.length - from);
    while (tail < most && now.at(-1 - tail) === before.at(-1 - tail)) {
      tail++;
    }
    return {
      text: now.slice(from, now.length - tail),
      before: start - from,
      after: before.length - end - tail,
    };
  }

  function leave() {
    const focused = document.activeElement === field;
    field.blur();
    field.hidden = true;
    if (focused) {
      mirror.followFocus();
    }
  }

  // After a tap, or a screen reader's click, that left the program's focus in a field: the
  // field of the page takes the focus within the user's gesture, when a browser opens its
  // keyboard. (Focused before the gesture, it is focused again.)
  function takeFocus() {
    const node = mirror.refresh();
    if (!editable(node)) {
      return;
    }
    standOver(node);
    field.blur();
    field.focus({ preventScroll: true });
    hold(node);
  }

  // The program's focus moved: the page's field goes with it from field to field, and the
  // keyboard closes when it leaves the fields.
  mirror.onUpdate((node) => {
    if (document.activeElement !== field) {
      field.hidden = true;
    } else if (editable(node)) {
      standOver(node);
    } else {
      leave();
    }
  });

  function press(key) {
    for (const type of ["keydown", "keyup"]) {
      const named = { key, code: key, bubbles: true, cancelable: true, composed: true };
      canvas.dispatchEvent(new KeyboardEvent(type, named));
    }
  }

  // An input method's own key events (229, "Process") name no key; what they do comes as input.
  function fromInputMethod(event) {
    return event.isComposing || event.keyCode === 229 || event.key === "Process";
  }

  for (const type of ["keydown", "keyup"]) {
    field.addEventListener(type, (event) => {
      if (fromInputMethod(event)) {
        return;
      }
      keyDown = type === "keydown";
      const { key, code, location, repeat, shiftKey, ctrlKey, altKey, metaKey } = event;
      const copy = new KeyboardEvent(type, {
        ...{ key, code, location, repeat, shiftKey, ctrlKey, altKey, metaKey },
        ...{ bubbles: true, cancelable: true, composed: true },
      });
      // The program has the key; only the clipboard's own keys, which the program leaves to
      // the browser, may still do what the browser does with them (Tab would move its focus).
      const clipboardKey = (ctrlKey || metaKey) && ["c", "x", "v"].includes(key.toLowerCase());
      if (!canvas.dispatchEvent(copy) || !clipboardKey) {
        event.preventDefault();
      }
    });
  }

  // Chromium's program hears the clipboard's events on the whole document; other browsers' only
  // on the canvas.
  if (!window.chrome) {
    for (const type of ["copy", "cut", "paste"]) {
      field.addEventListener(type, (event) => {
        const copy = new ClipboardEvent(type, {
          clipboardData: event.clipboardData,
          bubbles: true,
          cancelable: true,
        });
        if (!canvas.dispatchEvent(copy)) {
          event.preventDefault();
        }
      });
    }
  }

  field.addEventListener("beforeinput", (event) => {
    if (event.cancelable) {
      event.preventDefault();
    }
    if (keyDown || event.isComposing || event.inputType === "insertCompositionText") {
      return;
    }
    const key = EDITING_KEYS[event.inputType];
    const text = event.data ?? event.dataTransfer?.getData("text/plain");
    if (key) {
      press(key);
    } else if (event.inputType.startsWith("insert") && text) {
      enterText(text, false);
    }
  });
  // The browser selects what a composition takes up before it says so: the program's selection
  // is the one it started from.
  field.addEventListener("compositionstart", () => {
    composition = { before: field.value, ...selection };
  });
  field.addEventListener("compositionend", () => {
    if (composition) {
      const { text, before, after } = composed();
      composition = null;
      enterText(text, false, before, after);
    }
  });
  // A composition, which cannot be refused, changes the page's field: the program shows what it
  // has made, and takes it once it ends. Anything else the browser did there all the same is
  // undone.
  field.addEventListener("input", (event) => {
    if (composition) {
      enterText(composed().text, true);
    } else if (!event.isComposing && field.value !== shown) {
      field.value = shown;
    }
  });

  // A key's down state goes with the page's focus: its key up may come to another element (a
  // message box took the program's focus), and typing after it must not be taken for that key.
  field.addEventListener("blur", () => {
    keyDown = false;
  });

  // Only a tap opens the keyboard: a touch that moved, or was one of several (a pan, a pinch),
  // leaves the page's focus where it was.
  let tap = null;
  window.addEventListener(
    "touchstart",
    (event) => {
      const [touch] = event.changedTouches;
      tap = event.touches.length === 1 ? { x: touch.clientX, y: touch.clientY } : null;
    },
    { capture: true, passive: true },
  );
  window.addEventListener(
    "touchmove",
    (event) => {
      const [touch] = event.changedTouches;
      if (tap && Math.hypot(touch.clientX - tap.x, touch.clientY - tap.y) > 10) {
        tap = null;
      }
    },
    { capture: true, passive: true },
  );
  window.addEventListener("touchend", (event) => {
    if (tap && event.touches.length === 0) {
      takeFocus();
    }
    tap = null;
  });
  document.getElementById("mirror").addEventListener("click", takeFocus);
  // The program has ended: nothing goes to it any more.
  window.addEventListener("mirtavo-ended", () => {
    enterText = () => false;
    leave();
  });

  window.mirtavoKeyboard = {
    connect(enter) {
      enterText = enter;
    },
  };
})();

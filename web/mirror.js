// The program's windows for screen readers: the accessible tree the program keeps (the one AT-SPI
// reads on Linux), mirrored in ARIA elements inside the canvas. Browsers give a canvas's fallback
// content to assistive technology and let it take the focus, and keys typed there still reach
// the canvas, and so the program. The program sends the whole tree when windows open, close or
// change, else only the nodes its accessibility events touched (update); a screen reader's click
// on an element, or its moving the focus to one, goes back to the program as a request on the
// control the element stands for.
(function () {
  "use strict";

  // The requests the page makes of a node: the codes of ui::accessible::Request
  // (ui/bridge/accessibletree.h).
  const ACTIVATE = 0;
  const FOCUS = 1;

  // A node's role is the element's ARIA role; a label (text) has none. Every element is a div:
  // a native button or input would also act on the keys the program takes, and act twice. Names
  // go to aria-label, but a label's own text is its content, and so is a field's value.
  const CHECKABLE = new Set(["radio", "checkbox"]);
  const CONTENT = { textbox: "value", text: "name" };

  const canvas = document.getElementById("qtcanvas");
  const root = document.createElement("div");
  root.id = "mirror";
  // The canvas is editable (for the clipboard's events); nothing the browser does there may
  // change the mirror.
  root.contentEditable = "false";
  canvas.appendChild(root);

  const elements = new Map();
  // The nodes as last sent, by id, and the window each control stands in.
  const nodes = new Map();
  const windowOf = new Map();
  let shown = [];
  let request = () => 0;
  let sendFocus = () => {};
  let movingFocus = false;
  const listeners = [];

  function setAttribute(element, name, value) {
    if (value === null || value === undefined || value === false) {
      element.removeAttribute(name);
    } else if (element.getAttribute(name) !== String(value)) {
      element.setAttribute(name, String(value));
    }
  }

  function setText(element, text) {
    if (element.textContent !== text) {
      element.textContent = text;
    }
  }

  const ESCAPED = { "&": "&amp;", "<": "&lt;", ">": "&gt;" };
  const escaped = (text) => text.replace(/[&<>]/g, (c) => ESCAPED[c]);

  // Each line of a multi-line text is an element of its own, so a screen reader's arrow keys go
  // through it line by line, as fallback content has no layout to make lines of; the breaks stay
  // text between them. A long text shows a window of its lines, around the program's insertion
  // point and moving with it, with a button at each cut that shows the lines beyond: the full
  // table's 32,768 lines made at once cost the page 60 ms at every later key, the browser going
  // through them all to place its caret in the editable canvas.
  const LINES_SHOWN = 400;
  // A text's lines, the window shown [first, last), and the line of the insertion point, by
  // the text's element.
  const lineWindows = new WeakMap();

  function lineAt(lines, offset) {
    let line = 0;
    for (let start = lines[0].length + 1; line + 1 < lines.length && start <= offset; line++) {
      start += lines[line + 1].length + 1;
    }
    return line;
  }

  // The button that shows the lines [from, to), in place of the window.
  function moreLines(from, to) {
    return `<div role="button" tabindex="-1" data-from="${from}" data-to="${to}"` +
      ` aria-label="Show lines ${from + 1} to ${to}"></div>`;
  }

  // Lines change where they stand while the window keeps its place and size; else the window
  // is made anew, all at once, by the browser's parser.
  function showLines(element, text, first) {
    const total = text.lines.length;
    first = Math.max(0, Math.min(first, total - LINES_SHOWN));
    const last = Math.min(total, first + LINES_SHOWN);
    const lines = text.lines.slice(first, last);
    const current = element.children;
    const cut = first > 0 ? 1 : 0;
    if (text.first === first && text.last === last && current.length === lines.length + cut +
        (last < total ? 1 : 0)) {
      lines.forEach((line, i) => setText(current[i + cut], line));
      return;
    }
    Object.assign(text, { first, last });
    element.innerHTML = [
      ...(cut ? [moreLines(Math.max(0, first - LINES_SHOWN), first)] : []),
      ...lines.map((line) => `<div>${escaped(line)}</div>`),
      ...(last < total ? [moreLines(last, Math.min(total, last + LINES_SHOWN))] : []),
    ].join("\n");
  }

  // A new text shows the window around the insertion point; a text kept moves its window only
  // when the insertion point has gone to a line outside it.
  function setLines(element, value, insertionPoint, changed) {
    let text = lineWindows.get(element);
    if (changed || !text) {
      const { first, last } = text ?? { first: -1, last: -1 };
      text = { lines: value.split("\n"), first, last, caret: -1 };
      lineWindows.set(element, text);
    }
    const caret = lineAt(text.lines, insertionPoint ?? 0);
    const outside = caret < text.first || caret >= text.last;
    if (changed || (caret !== text.caret && outside)) {
      showLines(element, text, outside ? caret - LINES_SHOWN / 2 : text.first);
    }
    text.caret = caret;
  }

  // A screen reader clicked a cut: the lines beyond are shown, and its focus goes on from the
  // line next to the cut, a line before it or after it, and the program's to the text's control.
  function showMoreLines(button) {
    const element = button.parentElement;
    const text = lineWindows.get(element);
    const [from, to] = [Number(button.dataset.from), Number(button.dataset.to)];
    const next = from < text.first ? to - 1 : from;
    showLines(element, text, from < text.first ? to - LINES_SHOWN : from);
    const line = element.querySelectorAll(":scope > :not([data-from])")[next - text.first];
    line.tabIndex = -1;
    movingFocus = true;
    line.focus({ preventScroll: true });
    movingFocus = false;
    request(Number(element.dataset.id), FOCUS);
  }

  function elementFor(node) {
    let element = elements.get(node.id);
    if (!element || element.dataset.role !== node.role) {
      element?.remove();
      element = document.createElement("div");
      element.id = `mirror-${node.id}`;
      element.dataset.id = node.id;
      element.dataset.role = node.role;
      elements.set(node.id, element);
    }
    return element;
  }

  // The element stands where the control does, relative to its window's element, though it
  // draws nothing: a screen magnifier or a braille cursor follows it there.
  function place(element, node, parent) {
    const style = element.style;
    style.position = "absolute";
    style.left = `${node.x - (parent ? parent.x : 0)}px`;
    style.top = `${node.y - (parent ? parent.y : 0)}px`;
    style.width = `${node.width}px`;
    style.height = `${node.height}px`;
  }

  function describe(element, node, parent) {
    const content = CONTENT[node.role];
    setAttribute(element, "role", node.role === "text" ? null : node.role);
    setAttribute(element, "aria-label", content === "name" ? null : node.name || null);
    setAttribute(element, "aria-description", node.description || null);
    const checked = CHECKABLE.has(node.role) ? String(!!node.checked) : null;
    setAttribute(element, "aria-checked", checked);
    setAttribute(element, "aria-multiline", node.role === "textbox" && String(!!node.multiline));
    setAttribute(element, "aria-readonly", node.readonly && "true");
    setAttribute(element, "aria-modal", node.modal && "true");
    setAttribute(element, "tabindex", node.focusable ? "-1" : null);
    // A window held back by a modal box takes no focus and is not read, as it takes no click.
    // Chromium's bridge to AT-SPI, which Orca reads, heeds no inert inside a canvas.
    element.inert = !!node.blocked && !parent;
    setAttribute(element, "aria-hidden", element.inert && "true");
    if (content && node.multiline) {
      setLines(element, node[content] || "", node.selectionStart, !node.kept);
    } else if (content) {
      setText(element, node[content] || "");
    }
    if (node.role === "alertdialog") {
      // A message box is announced with its text.
      const texts = (node.children || []).filter((child) => child.role === "text");
      setAttribute(element, "aria-describedby", texts.map((t) => `mirror-${t.id}`).join(" "));
    }
    place(element, node, parent);
  }

  // A text the program did not send again, since the page has it, stays the node's.
  function remember(node, parent) {
    const before = nodes.get(node.id);
    if (node.kept && before) {
      node.value = before.value;
    }
    nodes.set(node.id, node);
    windowOf.set(node.id, parent);
  }

  function arrange(container, children, parent, kept) {
    let previous = null;
    for (const node of children) {
      const element = elementFor(node);
      kept.add(node.id);
      remember(node, parent);
      describe(element, node, parent);
      const next = previous ? previous.nextSibling : container.firstChild;
      if (element !== next) {
        container.insertBefore(element, next);
      }
      previous = element;
      arrange(element, node.children || [], node, kept);
    }
  }

  function focusedNode(nodes) {
    for (const node of nodes) {
      const found = node.focused && !node.blocked ? node : focusedNode(node.children || []);
      if (found) {
        return found;
      }
    }
    return null;
  }

  // The page's focus follows the program's, unless the user has gone to something of the page's
  // own (its panels).
  function followFocus(windows) {
    const node = focusedNode(windows);
    const element = node && elements.get(node.id);
    const active = document.activeElement;
    // The focus stays on a line of that control's text where a screen reader put it.
    if (!element || active?.closest("[data-id]") === element) {
      return;
    }
    if (active && active !== document.body && !canvas.contains(active)) {
      return;
    }
    movingFocus = true;
    element.focus({ preventScroll: true });
    movingFocus = false;
  }

  function showWindows(windows) {
    shown = windows;
    const kept = new Set();
    arrange(root, windows, null, kept);
    for (const [id, element] of elements) {
      if (!kept.has(id)) {
        element.remove();
        elements.delete(id);
        nodes.delete(id);
        windowOf.delete(id);
      }
    }
  }

  // Nodes that changed, each window before its controls; each takes the place of the node of
  // its id, keeping its children. One the page does not know stands nowhere it shows.
  function patch(changed) {
    for (const node of changed) {
      const before = nodes.get(node.id);
      if (!before) {
        continue;
      }
      const children = before.children;
      const value = before.value;
      for (const key of Object.keys(before)) {
        delete before[key];
      }
      Object.assign(before, node, children ? { children } : {});
      if (node.kept) {
        before.value = value;
      }
      describe(elements.get(node.id), before, windowOf.get(node.id));
    }
  }

  // What the program sent: the windows whole, or the nodes that changed.
  function update(message) {
    if (message.windows) {
      showWindows(message.windows);
    } else {
      patch(message.nodes || []);
    }
    followFocus(shown);
    const focused = focusedNode(shown);
    listeners.forEach((listener) => listener(focused));
  }

  // The node with the program's focus at this moment, asked of the program.
  function refresh() {
    sendFocus();
    return focusedNode(shown);
  }

  function clear() {
    update({ windows: [] });
  }

  function nodeId(target) {
    const element = target instanceof Element ? target.closest("[data-id]") : null;
    return element && root.contains(element) ? Number(element.dataset.id) : null;
  }

  root.addEventListener("click", (event) => {
    const cut = event.target instanceof Element ? event.target.closest("[data-from]") : null;
    if (cut && root.contains(cut)) {
      event.preventDefault();
      showMoreLines(cut);
      return;
    }
    const id = nodeId(event.target);
    if (id !== null) {
      event.preventDefault();
      request(id, ACTIVATE);
    }
  });
  root.addEventListener("focusin", (event) => {
    const id = nodeId(event.target);
    if (id !== null && !movingFocus) {
      request(id, FOCUS);
    }
  });
  // A screen reader's click may come with pointer events at no particular place; the program
  // would take them for a click on whatever the canvas shows there.
  for (const type of ["pointerdown", "pointerup", "pointermove", "mousedown", "mouseup"]) {
    window.addEventListener(
      type,
      (event) => {
        if (nodeId(event.target) !== null) {
          event.stopPropagation();
        }
      },
      true,
    );
  }
  // A click on the canvas gives it the page's focus, also when the program's focus stays where
  // it was: the page's focus goes back to that control's element.
  canvas.addEventListener("focus", () => followFocus(shown));
  // The program has ended: nothing goes to it any more.
  window.addEventListener("mirtavo-ended", () => {
    request = () => 0;
    sendFocus = () => {};
    clear();
  });

  window.mirtavoMirror = {
    update,
    refresh,
    followFocus: () => followFocus(shown),
    // Each update calls the listener with the node that has the program's focus, or null.
    onUpdate: (listener) => listeners.push(listener),
    connect(send, sendFocusNow) {
      request = send;
      sendFocus = sendFocusNow;
    },
  };
})();

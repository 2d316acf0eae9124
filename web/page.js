// Starts Mirtavo in the page at once: shows the loading indicator with the program's download
// progress, runs the program in the canvas, makes the page work offline through its service
// worker, and shows a page of its own when the program has ended or could not start.
(function () {
  "use strict";

  const canvas = document.getElementById("qtcanvas");
  const programBytes = Number(document.body.dataset.programBytes) || 0;

  function showOnly(panelId) {
    for (const id of ["loading", "ended", "failed"]) {
      document.getElementById(id).hidden = id !== panelId;
    }
    // The canvas stays laid out under the panels: the program reads the screen's size from it
    // as it starts.
    canvas.inert = panelId === "ended" || panelId === "failed";
    document.documentElement.dataset.mirtavo = panelId || "running";
  }

  function showProgress(fraction) {
    const percent = Math.min(100, Math.round(fraction * 100));
    document.getElementById("loading-progress").value = percent;
    document.getElementById("loading-text").textContent = `Loading… ${percent} %`;
  }

  function showFailure(text) {
    document.getElementById("failed-text").textContent = String(text || "");
    showOnly("failed");
    keepForOffline();
  }

  // The loader fetches the program itself, asked here by the page's build's name, as the page
  // asks for its scripts, so that the service worker answers with the files of this build even
  // when a newer one has taken charge meanwhile. Its bytes are counted on a copy of the response,
  // for the progress and to tell which build's files the page runs (mirtavoReceived, in bytes by
  // file, whether network or service worker sent them). The loader compiles the response as the
  // server gave it, which is what lets the browser keep the compiled program for the next visit.
  const build = document.body.dataset.build;
  const received = (window.mirtavoReceived = {});
  const fetchResource = window.fetch.bind(window);
  window.fetch = async function (resource, options) {
    const name = String(resource).split("/").pop();
    const program = /^mirtavo\.(js|wasm)$/.test(name);
    const asked = program ? `${resource}?build=${build}` : resource;
    const response = await fetchResource(asked, options);
    if (program && response.ok && response.body) {
      // A download cut short is the loader's to report.
      count(name, response.clone().body.getReader()).catch(() => {});
    }
    return response;
  };

  async function count(name, reader) {
    received[name] = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) {
        return;
      }
      received[name] += value.byteLength;
      if (name.endsWith(".wasm") && programBytes > 0) {
        showProgress(received[name] / programBytes);
      }
    }
  }

  // The service worker keeps this build's files for offline use; a newer build's worker takes
  // charge as soon as it has kept its build, and keeps an earlier build's files while a page is
  // still loading them. A browser without one (or a page opened from a file) runs the program
  // all the same.
  const workers = "serviceWorker" in navigator && window.isSecureContext && navigator.serviceWorker;

  function answerWhichFiles() {
    if (!workers) {
      return;
    }
    workers.addEventListener("message", (event) => {
      if (event.data === "mirtavo-files" && event.ports[0]) {
        const loading = document.documentElement.dataset.mirtavo === "loading";
        event.ports[0].postMessage({ build, loading });
      }
    });
    workers.startMessages();
  }

  function keepForOffline() {
    if (!workers) {
      return;
    }
    workers.controller?.postMessage("mirtavo-loaded");
    workers
      .register("service-worker.js")
      .catch((error) => console.info("Mirtavo will not work offline:", error));
  }

  // A new build's worker takes charge once it has kept its build, or gives up.
  function settled(worker) {
    return new Promise((resolve) => {
      const check = () => ["activated", "redundant"].includes(worker.state) && resolve();
      worker.addEventListener("statechange", check);
      check();
      setTimeout(resolve, 30000);
    });
  }

  // Starting again looks for a newer build first: one that mends what failed here is kept and
  // takes charge before the page loads again.
  async function startAgain() {
    const registration = workers && (await workers.getRegistration().catch(() => null));
    if (registration) {
      await registration.update().catch(() => {});
      const newer = registration.installing || registration.waiting;
      if (newer) {
        await settled(newer);
      }
    }
    location.reload();
  }

  // Qt asks the browser about the clipboard's permissions as it starts and drops the answer.
  // Safari's engine knows no such permissions and rejects the question, which the browser
  // would report as an error nobody handled; the rejection is taken here instead.
  function answerEveryPermissionQuery() {
    const permissions = navigator.permissions;
    if (!permissions || typeof permissions.query !== "function") {
      return;
    }
    const query = permissions.query.bind(permissions);
    permissions.query = (descriptor) => {
      const answer = query(descriptor);
      answer.catch(() => {});
      return answer;
    };
  }

  // WebKitGTK names the Tab key "Unidentified" while Shift is held (GTK's left tab), and the
  // program knows a key by its name: such a key goes to the program again, named.
  function nameTheTabKey() {
    for (const type of ["keydown", "keyup"]) {
      window.addEventListener(
        type,
        (event) => {
          if (event.key !== "Unidentified" || event.code !== "Tab") {
            return;
          }
          event.stopImmediatePropagation();
          event.preventDefault();
          const { shiftKey, ctrlKey, altKey, metaKey } = event;
          const named = { key: "Tab", code: "Tab", shiftKey, ctrlKey, altKey, metaKey };
          event.target.dispatchEvent(
            new KeyboardEvent(type, { ...named, bubbles: true, cancelable: true, composed: true }),
          );
        },
        true,
      );
    }
  }

  // A phone's screen is narrower than the widest window (the table's, 614 pixels with its
  // frame). There the page is laid out as wide as the program's screen at its narrowest
  // (page.css) and shown scaled down to the screen, so every window stands whole where the
  // centring rule puts it, and pinch zoom still enlarges it.
  function fitNarrowScreens() {
    const narrowest = parseFloat(getComputedStyle(canvas).minWidth);
    if (screen.width < narrowest) {
      document.querySelector("meta[name=viewport]").content = `width=${narrowest}`;
    }
  }

  // Where the page scrolls over the program's screen (page.css: a laptop's zoomed to 400 %), it
  // scrolls to show the control that takes the focus, as the browser does for a field of its own:
  // the least way, and to a control's start where it is larger than the view. A pinch zoom's view
  // is the user's to move.
  function keepTheFocusInView() {
    const showing = (scroll, at, length, view) =>
      Math.min(at, Math.max(scroll, at + length - view));
    const page = document.documentElement;
    window.mirtavoMirror.onUpdate((node) => {
      if (!node || getComputedStyle(canvas).position !== "absolute") {
        return;
      }
      const left = showing(scrollX, node.x, node.width, page.clientWidth);
      const top = showing(scrollY, node.y, node.height, page.clientHeight);
      if (left !== scrollX || top !== scrollY) {
        scrollTo(left, top);
      }
    });
  }

  function start() {
    showOnly("loading");
    const loader = QtLoader({
      canvasElements: [canvas],
      showLoader() {},
      showCanvas() {
        showOnly(null);
        canvas.focus();
        keepForOffline();
      },
      showError: showFailure,
      showExit(crashed) {
        if (crashed) {
          showFailure(loader.exitText);
        }
      },
    });
    loader.loadEmscriptenModule("mirtavo");
  }

  // The program says when it has ended: "End this program", or its last window closed.
  window.addEventListener("mirtavo-ended", () => showOnly("ended"));
  for (const id of ["start-again", "retry"]) {
    document.getElementById(id).addEventListener("click", startAgain);
  }
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  answerEveryPermissionQuery();
  answerWhichFiles();
  nameTheTabKey();
  fitNarrowScreens();
  keepTheFocusInView();

  start();
})();

#!/usr/bin/env python3
"""A phone in Debian's headless Chromium, driven over the DevTools pipe: opens the class vote's
page at 360x740, waits for a poll, taps an option's button, and waits for the page to confirm.
Screenshots of the page go to SHOT_PREFIX-poll.png and SHOT_PREFIX-voted.png.
Usage: phone_browser.py URL LETTER SHOT_PREFIX SECONDS"""
import base64
import json
import os
import subprocess
import sys
import tempfile
import time

url, letter, prefix, seconds = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
deadline = time.monotonic() + seconds
profile = tempfile.mkdtemp(prefix="phone-")
to_browser_r, to_browser_w = os.pipe()
from_browser_r, from_browser_w = os.pipe()


def fds():
    # Chromium reads commands on fd 3 and writes answers on fd 4.
    os.dup2(to_browser_r, 3)
    os.dup2(from_browser_w, 4)


browser = subprocess.Popen(
    ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
     "--remote-debugging-pipe", "--user-data-dir=" + profile, "--window-size=360,740",
     "about:blank"],
    pass_fds=(3, 4, to_browser_r, from_browser_w), preexec_fn=fds,
    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(to_browser_r)
os.close(from_browser_w)
reader = os.fdopen(from_browser_r, "rb")
pending = b""
counter = 0


def send(method, params=None, session=None):
    global counter, pending
    counter += 1
    message = {"id": counter, "method": method, "params": params or {}}
    if session:
        message["sessionId"] = session
    os.write(to_browser_w, json.dumps(message).encode() + b"\0")
    while True:
        while b"\0" not in pending:
            chunk = os.read(from_browser_r, 65536)
            if not chunk:
                raise SystemExit("the browser closed its pipe")
            pending += chunk
        raw, pending = pending.split(b"\0", 1)
        answer = json.loads(raw)
        if answer.get("id") == counter:
            if "error" in answer:
                raise SystemExit(f"{method}: {answer['error']}")
            return answer.get("result", {})


def evaluate(session, expression):
    result = send("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session)
    return result.get("result", {}).get("value")


def wait_for(session, expression, what):
    while time.monotonic() < deadline:
        value = evaluate(session, expression)
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit(f"the phone page never showed {what}")


def shot(session, name):
    data = send("Page.captureScreenshot", {"format": "png"}, session)["data"]
    with open(f"{prefix}-{name}.png", "wb") as out:
        out.write(base64.b64decode(data))


try:
    target = send("Target.createTarget", {"url": "about:blank"})["targetId"]
    session = send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    send("Emulation.setDeviceMetricsOverride",
         {"width": 360, "height": 740, "deviceScaleFactor": 1, "mobile": True}, session)
    send("Page.enable", {}, session)
    send("Page.navigate", {"url": url}, session)
    wait_for(session, "document.querySelector('#waiting') !== null", "its waiting state")
    print("joined", flush=True)
    box = wait_for(session,
                   "(() => { const b = document.querySelector('button[data-letter=\"%s\"]');"
                   " if (!b) return null; const r = b.getBoundingClientRect();"
                   " return [r.x + r.width / 2, r.y + r.height / 2]; })()" % letter,
                   "the poll's buttons")
    shot(session, "poll")
    for kind in ("mousePressed", "mouseReleased"):
        send("Input.dispatchMouseEvent", {"type": kind, "x": box[0], "y": box[1],
                                          "button": "left", "clickCount": 1}, session)
    wait_for(session,
             "document.querySelector('button.chosen[data-letter=\"%s\"]') !== null" % letter,
             "the vote taken")
    shot(session, "voted")
    print("voted", letter, flush=True)
finally:
    try:
        send("Browser.close")
    except SystemExit:
        pass
    browser.wait(timeout=30)

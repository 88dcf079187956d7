"""User journeys in the real application window, step by step as a person
takes them: every control is found by its accessible role and name, pressed
with the mouse, typed into with the keyboard, and files and folders are picked
in the application's real pickers. Run through run-journeys."""

import os
import sqlite3
import subprocess
import sys
import time
import traceback

from atspi import App, JourneyError, keys, walk, xdotool

WORK = os.environ["JOURNEY_WORK"]
APP = os.environ["JOURNEY_APP"]
HOME = os.environ["HOME"]
DOCUMENTS = os.path.join(HOME, "Documents")
STORAGE = os.path.join(DOCUMENTS, "Mail archive")


class Running:
    """The application, started as the user starts it."""

    def __init__(self):
        self.log = open(os.path.join(WORK, "app.log"), "ab")
        self.process = subprocess.Popen([APP], cwd=WORK, stdout=self.log, stderr=subprocess.STDOUT)
        self.ui = App("Korvane")

    def close(self):
        """Ctrl+Q, as a user ends the program from its window; whether it ended."""
        keys("ctrl+q")
        try:
            self.process.wait(20)
            ended = True
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            ended = False
        self.log.close()
        return ended


def pick_in_dialog(ui, title, path):
    """In the application's file or folder picker: type the path (Ctrl+L opens
    the location field), go there, then press Open."""
    dialog = ui.wait("dialog", title)
    time.sleep(0.5)
    keys("ctrl+l")
    ui.wait("text", "", under=dialog)
    xdotool("type", "--delay", "5", path)
    keys("Return")
    time.sleep(0.8)
    return dialog


def archive_rows(sql):
    with sqlite3.connect(f"file:{os.path.join(STORAGE, 'korvane.sqlite')}?mode=ro", uri=True) as db:
        return db.execute(sql).fetchall()


def first_start(app):
    """A new user: introduction, then the storage folder chosen in the real
    folder picker, which opens in Documents and accepts an empty folder."""
    ui = app.ui
    ui.wait("label", "Welcome to Korvane")
    for _ in range(3):
        if ui.find_all("push button", "Choose storage location"):
            break
        ui.press(name="Next")
        time.sleep(0.6)
    os.makedirs(STORAGE)
    ui.press(name="Choose storage location")
    dialog = ui.wait("dialog", "Choose the storage location for your email archive")
    # The picker starts in the user's Documents folder.
    bar = ui.find_all("page tab list", under=dialog)[0]
    crumbs = [b.name for b in ui.find_all("push button", under=bar) if b.name]
    if crumbs[-2:] != ["home", "Documents"]:
        raise JourneyError(f"the folder picker opened at {crumbs}, not in Documents")
    ui.press_item("Mail archive", under=dialog)
    ui.press(name="Open", under=dialog)
    ui.wait("list item", "Accounts", timeout=60)
    if not os.path.exists(os.path.join(STORAGE, "korvane.sqlite")):
        raise JourneyError("no archive in the chosen folder")


MBOX = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "mbox")


def import_mbox(app):
    """An import account, then an MBOX file picked in the real file picker:
    the mails are in the archive and the notice says how many."""
    ui = app.ui
    ui.press(role="list item", name="Accounts")
    ui.press(name="Add account")
    ui.press(contains="Add import account", role=None)
    ui.type_into("Display name", "Old mail")
    ui.press(name="Save")
    card = ui.wait(contains="Old mail", role="label")
    ui.press(name="Import EML")
    ui.press(contains="MBOX", role=None)
    mbox = os.path.join(WORK, "Saved mail.mbox")
    with open(os.path.join(MBOX, "body-fidelity.mbox"), "rb") as source, open(mbox, "wb") as target:
        target.write(source.read())
    dialog = pick_in_dialog(ui, "Choose MBOX file", WORK)
    ui.press_item("Saved mail.mbox", under=dialog)
    ui.press(name="Open", under=dialog)
    notice = ui.wait("label", contains="Import finished", timeout=120)
    imported = archive_rows("SELECT COUNT(*) FROM emails e JOIN accounts a ON a.id = e.account_id "
                            "WHERE a.display_name = 'Old mail'")[0][0]
    if imported == 0 or f"{imported} imported" not in notice.name:
        raise JourneyError(f"the import says {notice.name!r}, the archive holds {imported}")


INTERACTIVE = {"push button", "toggle button", "check box", "radio button", "combo box", "text", "password text",
               "list item", "menu item", "slider", "spin button", "page tab", "dialog", "link"}


def unnamed_controls(ui):
    found = []
    for node in walk(ui.root):
        role = node.getRoleName()
        if role in INTERACTIVE and not (node.name or "").strip():
            parent = node.parent
            found.append(f"{role} in {parent.getRoleName() if parent else '?'} {parent.name if parent else ''!r}")
    return found


def every_control_has_a_name(app):
    """What a screen reader reads: no control of any main view without a name."""
    ui = app.ui
    missing = []
    for view in ("Mailbox", "Search", "Accounts", "Settings"):
        ui.press(role="list item", name=view)
        time.sleep(1.0)
        missing += [f"{view}: {m}" for m in unnamed_controls(ui)]
    # The sheet that asks which kind of account to add.
    ui.press(role="list item", name="Accounts")
    ui.press(name="Add account")
    ui.wait("list item", "Add import account")
    missing += [f"Add account: {m}" for m in unnamed_controls(ui)]
    keys("Escape")
    ui.wait("list item", "Add import account", gone=True)
    # The sheet's closing animation still holds the window's keys for a moment.
    time.sleep(1.0)
    if missing:
        raise JourneyError("controls without an accessible name:\n  " + "\n  ".join(missing))


JOURNEYS = [first_start, import_mbox, every_control_has_a_name]


def main(names):
    chosen = [j for j in JOURNEYS if not names or j.__name__ in names]
    app = Running()
    passed = failed = 0
    try:
        for journey in chosen:
            started = time.time()
            try:
                journey(app)
                passed += 1
                print(f"PASS   : {journey.__name__} ({time.time() - started:.1f} s)", flush=True)
            except Exception:
                failed += 1
                print(f"FAIL!  : {journey.__name__}", flush=True)
                traceback.print_exc()
                subprocess.run(f"xwd -root -silent > '{WORK}/{journey.__name__}.xwd'", shell=True)
                break
    finally:
        if not app.close() and not failed:
            failed += 1
            print("FAIL!  : the application did not end on Ctrl+Q", flush=True)
    print(f"{passed} passed, {failed} failed", flush=True)
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

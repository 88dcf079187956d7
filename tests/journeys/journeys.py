"""User journeys in the real application window, step by step as a person
takes them: every control is found by its accessible role and name, pressed
with the mouse, typed into with the keyboard, and files and folders are picked
in the application's real pickers. Run through run-journeys."""

import base64
import email
import email.policy
import glob
import imaplib
import json
import mailbox
import os
import re
import shutil
import socket
import sqlite3
import struct
import subprocess
import sys
import threading
import time
import zipfile
import traceback

import pyatspi

from atspi import App, JourneyError, checked, click, keys, walk, xdotool

WORK = os.environ["JOURNEY_WORK"]
APP = os.environ["JOURNEY_APP"]
HOME = os.environ["HOME"]
DOCUMENTS = os.path.join(HOME, "Documents")
STORAGE = os.path.join(DOCUMENTS, "Mail archive")


class MailServer:
    """The private Dovecot of the journeys (tests/tools/journey_server.cpp)."""

    def __init__(self):
        self.process = subprocess.Popen([os.environ["JOURNEY_SERVER"], os.environ["JOURNEY_DATA"]],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = self.process.stdout.readline()
        if not line:
            raise JourneyError("the mail server did not start")
        self.ports = json.loads(line)

    def count(self, folder, user="anna"):
        """Messages in a folder, as a plain IMAP client sees them."""
        with imaplib.IMAP4("127.0.0.1", self.ports["imap"]) as imap:
            imap.login(user, "journey-pw")
            status, data = imap.select(f'"{imap_utf7(folder)}"', readonly=True)
            if status != "OK":
                raise JourneyError(f"{folder}: {data}")
            return int(data[0])

    def stop(self):
        self.process.stdin.close()
        try:
            self.process.wait(30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


SERVER = None


def imap_utf7(name):
    """A folder name as IMAP spells it (RFC 3501, 5.1.3)."""
    out, pending = [], ""

    def flush():
        if pending:
            encoded = base64.b64encode(pending.encode("utf-16-be")).decode().rstrip("=").replace("/", ",")
            out.append("&" + encoded + "-")

    for ch in name:
        if 0x20 <= ord(ch) <= 0x7e:
            flush()
            pending = ""
            out.append("&-" if ch == "&" else ch)
        else:
            pending += ch
    flush()
    return "".join(out)


def free_port():
    """A loopback port where nothing listens."""
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class SlowLink:
    """A relay to a server port that passes the server's bytes at a modem's
    pace, so a run lasts long enough to be cancelled half way."""

    def __init__(self, port, bytes_per_second):
        self.port_to = port
        self.rate = bytes_per_second
        # Bytes passed to the client so far; once hold_at of them went, the
        # link stands still until released (the run waits mid-download).
        self.sent = 0
        self.hold_at = None
        self.moving = threading.Event()
        self.moving.set()
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            client, _ = self.listener.accept()
            server = socket.create_connection(("127.0.0.1", self.port_to))
            threading.Thread(target=self.pipe, args=(client, server, None), daemon=True).start()
            threading.Thread(target=self.pipe, args=(server, client, self), daemon=True).start()

    def hold_after(self, count):
        self.moving.clear()
        self.hold_at = self.sent + count

    def release(self):
        self.hold_at = None
        self.moving.set()

    @staticmethod
    def pipe(source, target, slow):
        try:
            while True:
                data = source.recv(16384)
                if not data:
                    break
                target.sendall(data)
                if slow:
                    slow.sent += len(data)
                    if slow.hold_at is not None and slow.sent >= slow.hold_at:
                        slow.moving.wait()
                    if slow.rate:
                        time.sleep(len(data) / slow.rate)
        except OSError:
            pass
        for s in (source, target):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Running:
    """The application, started as the user starts it."""

    def __init__(self):
        self.start()

    def start(self):
        self.log = open(os.path.join(WORK, "app.log"), "ab")
        self.process = subprocess.Popen([APP], cwd=WORK, stdout=self.log, stderr=subprocess.STDOUT)
        self.ui = App("Korvane")

    def restart(self):
        if not self.close():
            raise JourneyError("the application did not end on Ctrl+Q")
        # The old window leaves the accessibility bus before the new one comes.
        time.sleep(1.0)
        self.start()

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
    """A new user: introduction, then the storage folder made and chosen in
    the folder picker, which opens in Documents and takes an empty folder."""
    ui = app.ui
    ui.wait("label", "Welcome to Korvane")
    for _ in range(3):
        if ui.find_all("push button", "Choose storage location"):
            break
        ui.press(name="Next")
        time.sleep(0.6)
    ui.press(name="Choose storage location")
    dialog = ui.wait("dialog", "Choose the storage location for your email archive")
    path = ui.wait("text", "Folder", under=dialog)
    if ui.text_of(path) != DOCUMENTS:
        raise JourneyError(f"the folder picker opened at {ui.text_of(path)!r}, not in Documents")
    ui.press(name="New folder", under=dialog)
    ui.type_into("Name of the new folder", "Mail archive", under=dialog)
    keys("Return")
    end = time.time() + 10
    while ui.text_of(ui.wait("text", "Folder", under=dialog)) != STORAGE:
        if time.time() > end:
            raise JourneyError("the new folder was not made and entered\n" + ui.describe(dialog))
        time.sleep(0.2)
    ui.press(name="Choose this folder", under=dialog)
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


def type_password(ui, label, text):
    """Qt 6.4 reports a password field without a name; its labelled group names it."""
    end = time.time() + 30
    while True:
        fields = [n for n in ui.find_all("password text") if n.parent is not None and n.parent.name == label]
        if fields:
            break
        if time.time() > end:
            raise JourneyError(f"no password field described as {label!r}\n" + ui.describe())
        time.sleep(0.2)
    click(fields[0])
    keys("ctrl+a")
    xdotool("type", "--delay", "5", text)


def server_account(app):
    """An IMAP account on a server with a certificate of its own, whose login
    is not the address: the trial login says why it fails (a closed port, TLS
    on a plain port, the certificate, the login), the certificate is
    trusted once its fingerprint was shown, the folders come as a hierarchy
    whose parent cannot be chosen, and the run archives every message and
    moves it to the server's trash."""
    global SERVER
    SERVER = SERVER or MailServer()
    before = {f: SERVER.count(f) for f in ("INBOX", "Geschäftlich/Kunden")}
    ui = app.ui
    ui.press(role="list item", name="Accounts")
    ui.press(name="Add account")
    ui.press(contains="Add email account", role=None)
    ui.type_into("Email address", "anna@example.org")
    ui.type_into("Server", "127.0.0.1")
    ui.type_into("Port", str(free_port()))
    type_password(ui, "Password", "journey-pw")
    ui.press(name="Test connection")
    ui.wait("label", contains="The server cannot be reached", timeout=60)
    # TLS (on by default) against the port that starts in plain text.
    ui.type_into("Port", str(SERVER.ports["imap"]))
    ui.press(name="Test connection")
    ui.wait("label", contains="does not speak SSL/TLS on this port", timeout=60)
    ui.type_into("Port", str(SERVER.ports["imaps"]))
    ui.press(name="Test connection")
    cause = ui.wait("label", contains="certificate is not trusted", timeout=60)
    fingerprint = cause.name.split("SHA-256 fingerprint: ")[1]
    ui.press(name="Trust this certificate")
    dialog = ui.wait("dialog", "Trust this certificate?")
    if not ui.find_all("label", contains="SHA-256: " + fingerprint, under=dialog):
        raise JourneyError("the confirmation does not show the refused certificate's fingerprint\n" + ui.describe(dialog))
    ui.press(name="Trust this certificate", under=dialog)
    ui.wait("dialog", "Trust this certificate?", gone=True)
    # Now the certificate passes and the address is refused as the login.
    ui.wait("label", contains="does not accept this user name and password", timeout=60)
    ui.type_into("User name", "anna")
    ui.press(name="Test connection")
    ui.wait("label", "✓ Connection successful!", timeout=60)
    ui.press(name="Save & select folders")
    parent = ui.wait("check box", "Geschäftlich", timeout=60)
    if ui.find_all("check box", "Kunden") == [] or ui.find_all("check box", "INBOX") == []:
        raise JourneyError("the folder selection lacks the server's folders\n" + ui.describe())
    ui.press(name="Select all")
    time.sleep(0.5)
    if checked(ui.wait("check box", "Geschäftlich")) or not checked(ui.wait("check box", "Kunden")):
        raise JourneyError("Select all ticked the parent that cannot be opened, or missed its child")
    ui.press(name="Save selection")
    ui.press(name="Synchronize", timeout=30)
    ui.press(name="Download", timeout=60)
    ui.press(name="Trash & finish", timeout=120)
    done = ui.wait("label", contains="archived", timeout=120)
    total = sum(before.values())
    archived = archive_rows("SELECT COUNT(*) FROM emails e JOIN accounts a ON a.id = e.account_id "
                            "WHERE a.email = 'anna@example.org'")[0][0]
    if archived != total or str(total) not in done.name:
        raise JourneyError(f"{total} messages on the server, {archived} archived; the dialog says {done.name!r}")
    after = {f: SERVER.count(f) for f in before}
    if any(after.values()) or SERVER.count("Trash") != total:
        raise JourneyError(f"after the run the server holds {after} and {SERVER.count('Trash')} in the trash")
    pin = archive_rows("SELECT trusted_certificate FROM accounts WHERE email = 'anna@example.org'")[0][0]
    if not pin or pin.split(" ")[1] != fingerprint.replace(":", "").lower():
        raise JourneyError(f"the account keeps {pin!r} as its trusted certificate")
    ui.press(name="Close")


MAIL_VIEW = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "mail-view")


def account_card(ui, name):
    """The card of an account: the control named after it that holds its buttons."""
    end = time.time() + 30
    while True:
        for node in ui.find_all(name=name):
            if ui.find_all("push button", "Import EML", under=node):
                return node
        if time.time() > end:
            raise JourneyError(f"no account card {name!r}\n" + ui.describe())
        time.sleep(0.2)


def import_into_old_mail(ui, source, title, pick):
    """Starts an import of the kind source into "Old mail", picks in the
    picker titled title, and returns the notice."""
    ui.press(role="list item", name="Accounts")
    ui.press(name="Import EML", under=account_card(ui, "Old mail"))
    ui.press(name=source, role=None)
    pick(title)
    return ui.wait("label", contains="Import finished", timeout=120).name


def add_trusted_account(ui, address, port, folder, ssl=True, pop3=False, login=None):
    """A server account added through the form: the server's own certificate
    trusted when the trial login asks (over STARTTLS or STLS too when SSL/TLS
    is off), then the folder ticked in the folder selection."""
    ui.press(role="list item", name="Accounts")
    ui.press(name="Add account")
    ui.press(contains="Add email account", role=None)
    ui.type_into("Email address", address)
    if pop3:
        ui.press(role=None, name="POP3")
    ui.type_into("Server", "127.0.0.1")
    switch = ui.wait("check box", "Use SSL/TLS")
    if checked(switch) != ssl:
        click(switch)
    ui.type_into("Port", str(port))
    if login:
        ui.type_into("User name", login)
    type_password(ui, "Password", "journey-pw")
    ui.press(name="Test connection")
    ui.wait("label", contains="certificate is not trusted", timeout=60)
    ui.press(name="Trust this certificate")
    ui.press(name="Trust this certificate", under=ui.wait("dialog", "Trust this certificate?"))
    ui.wait("label", "✓ Connection successful!", timeout=60)
    ui.press(name="Save & select folders")
    box = ui.wait("check box", folder, timeout=60)
    if not checked(box):
        click(box)
    ui.press(name="Save selection")


def archive_in_batches(app):
    """Batches of 100 over STARTTLS: "Keep & continue" once, "Trash &
    continue" once, "Done" at the last; then a second run stores nothing
    twice, and the auto trash timer ends it. Counted on the server and in
    the archive after each run."""
    global SERVER
    SERVER = SERVER or MailServer()
    user = "bert@example.org"
    ui = app.ui
    ui.press(role="list item", name="Settings")
    ui.press(role=None, name="100")
    # The plain port goes over to TLS with STARTTLS.
    add_trusted_account(ui, user, SERVER.ports["imap"], "INBOX", ssl=False)

    def stored():
        return archive_rows("SELECT COUNT(*) FROM emails e JOIN accounts a ON a.id = e.account_id "
                            f"WHERE a.email = '{user}'")[0][0]

    card = account_card(ui, "bert")
    ui.press(name="Synchronize", under=card, timeout=30)
    ui.press(name="Download", timeout=60)
    ui.press(name="Keep & continue", timeout=120)
    ui.press(contains="Trash & continue", timeout=120)
    ui.wait("push button", "Trash & finish", timeout=120)
    ui.press(name="Done")
    # "Done" at the last batch keeps it: every batch was handled, so the run is complete.
    done = ui.wait("label", contains="of them moved to the trash", timeout=60).name
    inbox, trash = SERVER.count("INBOX", user), SERVER.count("Trash", user)
    if stored() != 230 or (inbox, trash) != (130, 100) or "230 emails archived successfully, 100 of them" not in done:
        raise JourneyError(f"first run: archive {stored()}, server INBOX {inbox} and Trash {trash}; says {done!r}")
    ui.press(name="Close")

    ui.press(name="Synchronize", under=account_card(ui, "bert"), timeout=30)
    ui.press(name="Download", timeout=60)
    ui.press(contains="Trash & continue", timeout=120)
    # The last batch is left to the auto trash timer (on by default): ten
    # seconds after it is stored it goes to the trash and the run ends.
    done = ui.wait("label", contains="of them moved to the trash", timeout=120).name
    inbox, trash = SERVER.count("INBOX", user), SERVER.count("Trash", user)
    if stored() != 230 or (inbox, trash) != (0, 230) or "130 emails archived successfully, 130 of them" not in done:
        raise JourneyError(f"second run: archive {stored()}, server INBOX {inbox} and Trash {trash}; says {done!r}")
    ui.press(name="Close")


def pop3_account(app):
    """A POP3 account whose login differs from the address, over TLS with the
    server's own certificate: the trial login passes once the certificate is
    trusted, the folder selection offers the one folder POP3 has, and a run
    says plainly that POP3 cannot pick messages by date."""
    global SERVER
    SERVER = SERVER or MailServer()
    ui = app.ui
    add_trusted_account(ui, "anna.pop@example.org", SERVER.ports["pop3s"], "Inbox", pop3=True, login="anna")
    ui.press(name="Synchronize", under=account_card(ui, "anna.pop"), timeout=30)
    ui.wait("label", contains="POP3 servers cannot search messages by date", timeout=60)
    ui.press(name="Close")
    protocol, login = archive_rows("SELECT protocol, login_name FROM accounts WHERE email = 'anna.pop@example.org'")[0]
    if (protocol, login) != ("pop3", "anna"):
        raise JourneyError(f"the POP3 account was stored as {protocol} with the login {login!r}")


def cancel_and_resume(app):
    """An IMAP account behind a slow link: the run is cancelled half way and
    says how many were archived and that the next run goes on; the next run
    brings the rest, nothing twice, and moves them to the server's trash."""
    global SERVER
    SERVER = SERVER or MailServer()
    user = "carl@example.org"
    link = SlowLink(SERVER.ports["imap"], 600_000)
    ui = app.ui
    # The pin names host and port: the relay's port asks again.
    add_trusted_account(ui, user, link.port, "INBOX", ssl=False)

    def stored():
        return archive_rows("SELECT COUNT(*), COUNT(DISTINCT message_id) FROM emails e "
                            f"JOIN accounts a ON a.id = e.account_id WHERE a.email = '{user}'")[0]

    ui.press(name="Synchronize", under=account_card(ui, "carl"), timeout=30)
    ui.wait("push button", "Download", timeout=60)
    # The link stands still some messages into the download, so Cancel meets
    # the run in the middle however slowly this machine answers.
    link.hold_after(3_000_000)
    ui.press(name="Download", timeout=60)
    end = time.time() + 60
    while stored()[0] < 3:
        if time.time() > end:
            raise JourneyError(f"the download stored {stored()} messages\n" + ui.describe())
        time.sleep(0.2)
    ui.press(name="Cancel", timeout=30)
    link.release()
    done = ui.wait("label", contains="The next run continues", timeout=60).name
    first = stored()
    if not 3 <= first[0] < 40 or first[0] != first[1] or f"Stopped. {first[0]} emails archived, 0 moved" not in done:
        raise JourneyError(f"cancelled: the archive holds {first}, the dialog says {done!r}")
    if SERVER.count("INBOX", user) != 40:
        raise JourneyError("a cancelled run took mail off the server")
    ui.press(name="Close")

    link.rate = None
    ui.press(name="Synchronize", under=account_card(ui, "carl"), timeout=30)
    ui.press(name="Download", timeout=60)
    ui.press(name="Trash & finish", timeout=120)
    done = ui.wait("label", contains="of them moved to the trash", timeout=120).name
    second = stored()
    summary = re.search(r"(\d+) emails archived successfully, (\d+) of them", done)
    inbox, trash = SERVER.count("INBOX", user), SERVER.count("Trash", user)
    # Those the cancelled run stored count as archived, once.
    if (second != (40, 40) or not summary or int(summary.group(1)) != 40
            or trash != int(summary.group(2)) or inbox + trash != 40):
        raise JourneyError(f"second run: the archive holds {second}, the server {inbox} and {trash} in the trash; "
                           f"the dialog says {done!r}")
    ui.press(name="Close")


def import_other_sources(app):
    """The three other import sources, each picked in the real pickers: one
    EML file, a ZIP archive, a folder; messages already archived are skipped."""
    ui = app.ui
    names = sorted(n for n in os.listdir(MAIL_VIEW) if n.endswith(".eml"))

    def pick_file(name):
        def pick(title):
            dialog = pick_in_dialog(ui, title, WORK)
            ui.press_item(name, under=dialog)
            ui.press(name="Open", under=dialog)
        return pick

    shutil.copy(os.path.join(MAIL_VIEW, "enmime-mail-attachment.eml"), os.path.join(WORK, "Anhang.eml"))
    notice = import_into_old_mail(ui, "Individual EML files", "Select EML files", pick_file("Anhang.eml"))
    if "1 imported, 0 skipped, 0 failed" not in notice:
        raise JourneyError(f"one EML file: {notice!r}")
    ui.wait("label", contains="Import finished", gone=True, timeout=30)

    archive = os.path.join(WORK, "Kunden.zip")
    with zipfile.ZipFile(archive, "w") as z:
        for name in names:
            z.write(os.path.join(MAIL_VIEW, name), name)
    notice = import_into_old_mail(ui, "ZIP archive", "Choose ZIP archive", pick_file("Kunden.zip"))
    # The EML file above, and a message the MBOX import brought, are in the archive already.
    if f"{len(names) - 2} imported, 2 skipped, 0 failed" not in notice:
        raise JourneyError(f"a ZIP archive of {len(names)} messages, two of them archived: {notice!r}")
    ui.wait("label", contains="Import finished", gone=True, timeout=30)

    folder = os.path.join(DOCUMENTS, "Saved messages")
    os.makedirs(folder)
    for name in names:
        shutil.copy(os.path.join(MAIL_VIEW, name), folder)

    def pick_folder(title):
        dialog = ui.wait("dialog", title)
        ui.type_into("Folder", folder, under=dialog)
        keys("Return")
        time.sleep(0.5)
        ui.press(name="Choose this folder", under=dialog)

    notice = import_into_old_mail(ui, "Folder", "Choose a folder of EML files", pick_folder)
    if f"0 imported, {len(names)} skipped, 0 failed" not in notice:
        raise JourneyError(f"a folder of messages all archived already: {notice!r}")


def read_the_mailbox(app):
    """The mailbox: another folder chosen, a plain mail with an attachment
    opened by the desktop's program and saved with the folder picker, an
    HTML mail read, an attached program opened only after asking, then back
    to INBOX."""
    ui = app.ui
    ui.press(role="list item", name="Mailbox")
    ui.press(role="combo box", name="Account")
    ui.press(role="list item", name="anna")
    ui.press(role="combo box", name="Folder")
    ui.press(role="list item", contains="Kunden")
    ui.press(role="list item", contains="Attachment, ")
    ui.wait(None, contains="A text section", timeout=30)
    chip = ui.wait("push button", contains="test.html", timeout=30)
    opened = os.path.join(WORK, "opened")
    ui.press(role="push button", name=chip.name)
    end = time.time() + 30
    while not os.path.exists(opened):
        if time.time() > end:
            raise JourneyError("the attachment was not handed to the desktop")
        time.sleep(0.2)
    with open(opened) as f:
        path = f.read().strip()
    if not path.startswith(STORAGE) or open(path, "rb").read() != b"<html>\n":
        raise JourneyError(f"the desktop was asked to open {path!r}")
    ui.press(role="push button", contains="Save as… test.html")
    picker = ui.wait("dialog", "Choose a folder for the attachment")
    ui.type_into("Folder", DOCUMENTS, under=picker)
    keys("Return")
    time.sleep(0.5)
    ui.press(name="Choose this folder", under=picker)
    # The notice names the file once it is written; the chip's own label
    # holds the name already, so the file itself is waited for.
    saved = os.path.join(DOCUMENTS, "test.html")
    ui.wait("label", contains=saved, timeout=30)
    if not os.path.exists(saved) or open(saved, "rb").read() != b"<html>\n":
        raise JourneyError(f"the attachment was not saved in Documents: {sorted(os.listdir(DOCUMENTS))}")
    keys("Escape")

    ui.press(role="list item", contains="Welcome to Papertrail, ")
    # Only the HTML part says "join chat"; the plain part does not.
    ui.wait(None, contains="join", timeout=60)
    keys("Escape")

    # An attached program: the first press asks (naming the type and the
    # sender) and Cancel opens nothing; only "Open anyway" hands it out.
    ui.press(role="list item", contains="Neues Werkzeug, ")
    chip = ui.wait("push button", contains="Werkzeug.exe", timeout=30)
    handed_out = open(opened).read().splitlines()
    ui.press(role="push button", name=chip.name)
    dialog = ui.wait("dialog", "Open a program?")
    if not ui.find_all("label", contains="type EXE", under=dialog) or \
            not ui.find_all("label", contains="werkzeug@example.net", under=dialog):
        raise JourneyError("the question does not name the type and the sender\n" + ui.describe(dialog))
    ui.press(name="Cancel", under=dialog)
    ui.wait("dialog", "Open a program?", gone=True)
    time.sleep(2)
    if open(opened).read().splitlines() != handed_out:
        raise JourneyError("a program was handed to the desktop although the user cancelled")
    ui.press(role="push button", name=chip.name)
    ui.press(name="Open anyway", under=ui.wait("dialog", "Open a program?"))
    ui.wait("dialog", "Open a program?", gone=True)
    end = time.time() + 30
    while len(open(opened).read().splitlines()) == len(handed_out):
        if time.time() > end:
            raise JourneyError("the program was not handed to the desktop after the user said yes")
        time.sleep(0.2)
    path = open(opened).read().splitlines()[-1]
    if not path.startswith(STORAGE) or not path.endswith("Werkzeug.exe"):
        raise JourneyError(f"the desktop was asked to open {path!r}")
    keys("Escape")
    ui.press(role="combo box", name="Folder")
    ui.press(role="list item", contains="INBOX")
    ui.wait("list item", contains="Welcome to Papertrail, ", gone=True, timeout=30)
    inbox = archive_rows("SELECT COUNT(*) FROM emails e JOIN folders f ON f.id = e.folder_id "
                         "JOIN accounts a ON a.id = e.account_id "
                         "WHERE a.email = 'anna@example.org' AND f.path = 'INBOX'")[0][0]
    ui.wait("list", f"{inbox} emails", timeout=30)


def search_and_read(app):
    """A word of a subject finds the mail in both accounts that hold it; the
    first result opens with its subject. Then results sorted by date both
    ways, and the oldest exported as an EML file that Python reads."""
    ui = app.ui
    ui.press(role="list item", name="Search")
    ui.type_into("Search emails...", "Papertrail")
    ui.wait(contains="2 results", role=None, timeout=30)
    result = ui.wait("list item", contains="Welcome to Papertrail")
    click(result)
    # What a screen reader reads of the open mail: its subject and its sender.
    ui.wait(None, "Welcome to Papertrail", timeout=30)
    if not ui.find_all(contains="@", role="label"):
        raise JourneyError("the open mail does not tell its sender\n" + ui.describe())
    keys("Escape")
    ui.wait("list item", contains="Welcome to Papertrail", timeout=30)

    # The scans, newest first and oldest first; the oldest exported as a file.
    ui.type_into("Search emails...", "Scan")
    ui.wait(contains="40 results", role=None, timeout=30)

    def top_result():
        end = time.time() + 30
        while True:
            lines = [n for n in ui.find_all("list item", contains="Scan ") if ui.inside_window(n)]
            if lines:
                return min(lines, key=lambda n: n.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[1])
            if time.time() > end:
                raise JourneyError("no result shown\n" + ui.describe())
            time.sleep(0.2)

    for order, first in (("Date (newest first)", "Scan 40, "), ("Date (oldest first)", "Scan 1, ")):
        ui.press(role="combo box", name="Sort by")
        ui.press(role="list item", name=order)
        end = time.time() + 30
        while not top_result().name.startswith(first):
            if time.time() > end:
                raise JourneyError(f"sorted by {order}, the first result is {top_result().name!r}")
            time.sleep(0.2)
    ui.press(name="Export as .eml", under=top_result())
    picker = ui.wait("dialog", contains="export")
    ui.type_into("Folder", DOCUMENTS, under=picker)
    keys("Return")
    time.sleep(0.5)
    ui.press(name="Choose this folder", under=picker)
    ui.wait("label", contains="exported to", timeout=60)
    files = [f for f in glob.glob(os.path.join(DOCUMENTS, "**", "*.eml"), recursive=True) if re.search(r"Scan 1(?!\d)", f)]
    if len(files) != 1:
        raise JourneyError(f"the export wrote {files}")
    with open(files[0], "rb") as f:
        message = email.message_from_binary_file(f, policy=email.policy.default)
    scans = [p for p in message.iter_attachments() if p.get_filename() == "scan-1.bin"]
    if message["subject"] != "Scan 1" or not scans or len(scans[0].get_content()) != 150 * 1024:
        raise JourneyError(f"Python reads the exported file as {message['subject']!r} with {scans}")


def search_inside_attachments(app):
    """A tax number printed only in an archived PDF finds its mail, whose line
    names the file and whose page marks it; then the filter chips: "Has
    attachment" alone, a sender completed in its popup, all cleared; the
    settings count every attachment as read."""
    ui = app.ui
    ui.press(role="list item", name="Search")
    # The reader of attachments works in the background after archiving.
    end = time.time() + 90
    while archive_rows("SELECT COUNT(*) FROM attachment_texts WHERE state = 0")[0][0]:
        if time.time() > end:
            raise JourneyError("the attachments were not read: " + repr(archive_rows(
                "SELECT filename, state, reason FROM attachment_texts WHERE state = 0")))
        time.sleep(0.5)
    state = archive_rows("SELECT state, reason FROM attachment_texts WHERE filename = 'Rechnung-2024-117.pdf'")
    if state != [(1, "")]:
        raise JourneyError(f"the invoice's PDF was read as {state}")
    ui.type_into("Search emails...", "143/592/40178")
    ui.wait(contains="1 result", role=None, timeout=30)
    line = ui.wait("list item", contains="in Rechnung-2024-117.pdf", timeout=30)
    if "Ihre Rechnung Juni" not in line.name:
        raise JourneyError(f"the hit is {line.name!r}")
    click(line)
    chip = ui.wait("push button", contains="Rechnung-2024-117.pdf", timeout=30)
    if chip.description != "Matches the search":
        raise JourneyError(f"the attachment is not marked: {chip.description!r}")
    # The pointer rests where the result was, on the save button's tooltip,
    # which Escape would close first.
    ui.press(name="Back")
    ui.wait("list item", contains="in Rechnung-2024-117.pdf", timeout=30)
    ui.press(name="Clear")

    with_files = archive_rows("SELECT COUNT(*) FROM emails WHERE has_attachments = 1")[0][0]
    ui.press(role=None, name="Has attachment")
    ui.wait(None, f"{with_files} results", timeout=30)
    ui.press(role=None, name="Sender")
    ui.wait(None, "Address or name of the sender")
    ui.type_into("Address or name of the sender", "buchhalt")
    ui.press(role="list item", contains="buchhaltung@mueller-bau.example", timeout=30)
    ui.wait(None, "1 result", timeout=30)
    ui.wait("list item", contains="Ihre Rechnung Juni", timeout=30)
    ui.press(name="Clear filters")
    ui.wait("label", "Search your archive", timeout=30)

    attachments = archive_rows("SELECT COUNT(*) FROM attachments")[0][0]
    ui.press(role="list item", name="Settings")
    # The statistics are the last card of the page.
    ui.wait(None, "Appearance", timeout=30)
    ui.scroll(clicks=40)
    ui.wait("label", f"Attachments indexed: {attachments} of {attachments}", timeout=30)
    switch = ui.wait("check box", "Search inside attachments")
    if not checked(switch):
        raise JourneyError("reading the attachments is paused although nobody paused it")
    ui.scroll(clicks=40, up=True)


def export_mbox(app):
    """The server account's INBOX exported as MBOX into a new folder made in
    the folder picker; Python's mailbox reads every message of it."""
    ui = app.ui
    ui.press(role="list item", name="Mailbox")
    ui.press(role="list item", name="Settings")
    ui.press(name="As .mbox")
    dialog = ui.wait("dialog", "Select folder to export")
    ui.press(role="combo box", name="Account", under=dialog)
    ui.press(role="list item", contains="anna@example.org")
    time.sleep(0.5)
    ui.press(role="combo box", name="Folder", under=dialog)
    ui.press(role="list item", contains="INBOX (")
    time.sleep(0.5)
    ui.press(name="Export", under=dialog)
    picker = ui.wait("dialog", "Choose destination folder for export")
    ui.type_into("Folder", DOCUMENTS, under=picker)
    keys("Return")
    time.sleep(0.5)
    ui.press(name="New folder", under=picker)
    ui.type_into("Name of the new folder", "Export", under=picker)
    keys("Return")
    time.sleep(0.5)
    ui.press(name="Choose this folder", under=picker)
    notice = ui.wait("label", contains="exported to", timeout=120).name
    exported = int(notice.split(" ")[0])
    files = glob.glob(os.path.join(DOCUMENTS, "Export", "**", "*.mbox"), recursive=True)
    read = sum(len(mailbox.mbox(f)) for f in files)
    inbox = archive_rows("SELECT COUNT(*) FROM emails e JOIN folders f ON f.id = e.folder_id "
                         "JOIN accounts a ON a.id = e.account_id "
                         "WHERE a.email = 'anna@example.org' AND f.path = 'INBOX'")[0][0]
    if not files or exported != inbox or read != inbox:
        raise JourneyError(f"{inbox} in INBOX, the notice says {notice!r}, Python reads {read} in {files}")


def languages(app):
    """The interface in German and in Japanese, then back in English."""
    ui = app.ui
    for rail, box, choice in (("Settings", "Language", "Deutsch"), ("Einstellungen", "Sprache", "日本語"),
                              ("設定", "言語", "English")):
        ui.press(role="list item", name=rail)
        ui.press(role="combo box", name=box)
        ui.press(role="list item", name=choice)
        expected = {"Deutsch": "Konten", "日本語": "アカウント", "English": "Accounts"}[choice]
        ui.wait("list item", expected, timeout=30)


def reopen(app):
    """Closed and started again: the archive opens at once, without the
    introduction, with every account and its mail."""
    app.restart()
    ui = app.ui
    ui.wait("list item", "Accounts", timeout=60)
    if ui.find_all("label", "Welcome to Korvane"):
        raise JourneyError("the introduction came back after a restart")
    ui.press(role="list item", name="Accounts")
    ui.wait("label", contains="anna@example.org")
    ui.wait("label", contains="Old mail")
    ui.press(role="list item", name="Search")
    ui.type_into("Search emails...", "Papertrail")
    ui.wait(contains="2 results", role=None, timeout=30)


def cleanup_by_age(app):
    """Clean-up by age in Settings: the mails older than ten years are gone
    from the archive, and so are their attachment files."""
    ui = app.ui
    # Well inside or well outside the period, whatever the hour of the run.
    doomed = archive_rows("SELECT id, account_id FROM emails WHERE date < strftime('%s', 'now', '-10 years', '-7 days')")
    kept = archive_rows("SELECT COUNT(*) FROM emails WHERE date > strftime('%s', 'now', '-10 years', '+7 days')")[0][0]
    folders = [os.path.join(STORAGE, "attachments", str(account), str(email)) for email, account in doomed]
    with_files = [f for f in folders if os.path.isdir(f)]
    if not doomed or not with_files:
        raise JourneyError(f"nothing to show: {len(doomed)} old mails, {len(with_files)} with attachment files")
    ui.press(role="list item", name="Settings")
    ui.press(name="Older than 10 years")
    dialog = ui.wait("dialog", "Delete emails permanently?")
    ui.press(name="Delete permanently", under=dialog)
    notice = ui.wait("label", contains="email(s) deleted.", timeout=60).name
    left = archive_rows("SELECT COUNT(*) FROM emails WHERE date < strftime('%s', 'now', '-10 years', '-7 days')")[0][0]
    still = [f for f in with_files if os.path.exists(f)]
    after = archive_rows("SELECT COUNT(*) FROM emails WHERE date > strftime('%s', 'now', '-10 years', '+7 days')")[0][0]
    deleted = int(notice.split(" ")[0])
    if left or still or after != kept or deleted < len(doomed):
        raise JourneyError(f"{notice!r}: {left} old mails left, {len(still)} attachment folders left, "
                           f"{after} of {kept} newer mails kept")


def brightness():
    """The mean grey of the screen, 0 (black) to 255 (white)."""
    shot = os.path.join(WORK, "screen.xwd")
    subprocess.run(f"xwd -root -silent > '{shot}'", shell=True, check=True)
    with open(shot, "rb") as f:
        data = f.read()
    # The X window dump read directly (no image tools needed): a header of
    # big-endian words, a colour map of 12-byte entries, then the pixels.
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, bytes_per_line, ncolors = fields[0], fields[4], fields[5], fields[12], fields[19]
    # xwd names a 24-bit depth here; the lines say four bytes a pixel, as Xvfb keeps them.
    if bytes_per_line < width * 4:
        raise JourneyError(f"a screen dump of {bytes_per_line} bytes a line for {width} pixels")
    start = header_size + 12 * ncolors
    pixels = b"".join(data[start + row * bytes_per_line:start + row * bytes_per_line + width * 4] for row in range(height))
    # Four bytes a pixel; the colour masks say which byte holds which colour,
    # and the three count alike.
    lsb_first = fields[7] == 0
    total = 0
    for mask in fields[14:17]:
        byte = ((mask & -mask).bit_length() - 1) // 8
        total += sum(pixels[(byte if lsb_first else 3 - byte)::4])
    return total / (3 * width * height)


def dark_theme(app):
    """The dark theme turns the whole window dark, and the light one back."""
    ui = app.ui
    ui.press(role="list item", name="Settings")
    # The appearance card is at the top of the page, where an earlier journey may have left it scrolled.
    ui.scroll(clicks=40, up=True)
    for choice, dark in (("Dark", True), ("Light", False)):
        ui.press(role=None, name=choice)
        end = time.time() + 10
        while (brightness() < 90) != dark:
            if time.time() > end:
                raise JourneyError(f"the {choice} theme leaves the screen at a grey of {brightness():.0f}")
            time.sleep(0.3)


INTERACTIVE = {"push button", "toggle button", "check box", "radio button", "combo box", "text", "password text",
               "list item", "menu item", "slider", "spin button", "page tab", "dialog", "link"}


def unnamed_controls(ui):
    found = []
    for node in walk(ui.root):
        role = node.getRoleName()
        # Qt 6.4 drops a password field's own name; its group carries it.
        label = node.parent.name if role == "password text" and node.parent is not None else node.name
        if role in INTERACTIVE and not (label or "").strip():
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
    # The form of a server account.
    ui.press(contains="Add email account", role=None)
    ui.wait("text", "Email address")
    missing += [f"Server account form: {m}" for m in unnamed_controls(ui)]
    ui.press(name="Back")
    ui.wait("text", "Email address", gone=True)
    if missing:
        raise JourneyError("controls without an accessible name:\n  " + "\n  ".join(missing))


JOURNEYS = [first_start, import_mbox, server_account, archive_in_batches, pop3_account, cancel_and_resume,
            import_other_sources, read_the_mailbox, search_and_read, search_inside_attachments, languages, export_mbox, dark_theme, every_control_has_a_name, reopen,
            cleanup_by_age]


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
        if SERVER:
            SERVER.stop()
        if not app.close() and not failed:
            failed += 1
            print("FAIL!  : the application did not end on Ctrl+Q", flush=True)
    print(f"{passed} passed, {failed} failed", flush=True)
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

#!/usr/bin/env python3
"""The peer for bench_export: Python's mailbox.mbox writing the mails of an
archive folder, oldest first. The rows are read and turned into messages
outside the clock; only mbox.add and the final flush are timed.

  message  email.message.EmailMessage objects (text and HTML parts, base64),
           flattened by mailbox's generator inside add
  bytes    the finished message bytes (the same header and body layout as the
           export), so add only quotes From lines and writes

An optional fifth argument takes only the first N mails.

OUT may be a link to /dev/null, which takes the file system out of the figures.

Prints: count add_seconds flush_seconds bytes_written wall_seconds (the last with
reading and building)"""
import base64
import email.message
import email.utils
import mailbox
import os
import sqlite3
import sys
import time

archive, folder_id, out, mode = sys.argv[1:5]
limit = int(sys.argv[5]) if len(sys.argv) > 5 else -1


def asctime(seconds):
    return time.strftime("%a %b %d %H:%M:%S %Y", time.gmtime(seconds))


def as_message(row):
    sender, name, to, cc, subject, date, message_id, text, html = row
    m = email.message.EmailMessage()
    m["From"] = email.utils.formataddr((name, sender)) if name else sender
    m["To"] = to
    if cc:
        m["Cc"] = cc
    m["Subject"] = subject
    m["Date"] = email.utils.formatdate(date)
    if message_id:
        m["Message-ID"] = message_id
    m.set_content(text, cte="base64")
    if html:
        m.add_alternative(html, subtype="html", cte="base64")
    m.set_unixfrom(f"From {sender or 'unknown@unknown'} {asctime(date)}")
    return m


def b64(text):
    return base64.encodebytes(text.encode()).rstrip(b"\n")


def as_bytes(row):
    sender, name, to, cc, subject, date, message_id, text, html = row
    head = [f"From {sender or 'unknown@unknown'} {asctime(date)}",
            f"From: {name} <{sender}>" if name else f"From: {sender}", f"To: {to}"]
    if cc:
        head.append(f"Cc: {cc}")
    head += [f"Subject: {subject}", f"Date: {email.utils.formatdate(date)}"]
    if message_id:
        head.append(f"Message-ID: {message_id}")
    head.append("MIME-Version: 1.0")
    boundary = b"----=_KorvaneExport_Boundary"
    part = b'Content-Type: text/%s; charset="utf-8"\nContent-Transfer-Encoding: base64\n\n%s\n\n'
    body = (b'Content-Type: multipart/alternative; boundary="%s"\n\n--%s\n' % (boundary, boundary)
            + part % (b"plain", b64(text)) + b"--%s\n" % boundary + part % (b"html", b64(html))
            + b"--%s--\n\n" % boundary)
    return "\n".join(head).encode() + b"\n" + body


build = as_message if mode == "message" else as_bytes
began = time.perf_counter()
db = sqlite3.connect(f"file:{archive}?mode=ro", uri=True)
rows = db.execute("SELECT sender, sender_name, recipients, cc, subject, date, message_id, body_text, body_html "
                  "FROM emails WHERE folder_id = ? ORDER BY date ASC, id ASC LIMIT ?", (int(folder_id), limit))
if os.path.isfile(out) and not os.path.islink(out):
    os.remove(out)
box = mailbox.mbox(out)
added = 0.0
count = 0
for row in rows:
    item = build(row)
    start = time.perf_counter()
    box.add(item)
    added += time.perf_counter() - start
    count += 1
start = time.perf_counter()
try:
    box.flush()  # fsyncs the file
    box.close()
except OSError:  # /dev/null cannot be synced
    pass
flushed = time.perf_counter() - start
print(f"{count} {added:.3f} {flushed:.3f} {os.path.getsize(out)} {time.perf_counter() - began:.3f}")

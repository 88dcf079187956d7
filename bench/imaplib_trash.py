#!/usr/bin/env python3
"""The floor for bench_archive trash: Python's imaplib moving every message of
INBOX to Trash with as few commands as the server allows. With "move" one
UID MOVE of the whole set; with "copy" UID COPY, UID STORE +FLAGS.SILENT
(\\Deleted) and UID EXPUNGE of the whole set. Only those commands are timed."""
import imaplib
import ssl
import sys
import time

host, port, ca, user, password, how = sys.argv[1:7]
context = ssl.create_default_context(cafile=ca)
client = imaplib.IMAP4_SSL(host, int(port), ssl_context=context)
client.login(user, password)
client.select("INBOX")
typ, data = client.uid("SEARCH", "ALL")
count = len(data[0].split())
start = time.perf_counter()
if how == "move":
    typ, _ = client.uid("MOVE", "1:*", "Trash")
    ok = typ == "OK"
else:
    ok = client.uid("COPY", "1:*", "Trash")[0] == "OK"
    ok = ok and client.uid("STORE", "1:*", "+FLAGS.SILENT", "(\\Deleted)")[0] == "OK"
    ok = ok and client.uid("EXPUNGE", "1:*")[0] == "OK"
elapsed = time.perf_counter() - start
print(f"{elapsed:.6f} {count} {'ok' if ok else 'failed'}")
client.logout()

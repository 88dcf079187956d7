#!/usr/bin/env python3
"""The peer for bench_imap: Python's imaplib fetching the same messages one by
one over TLS, each with its own UID FETCH ... BODY.PEEK[]."""
import imaplib
import ssl
import sys
import time

host, port, ca, user, password, folder, first, last = sys.argv[1:9]
context = ssl.create_default_context(cafile=ca)
client = imaplib.IMAP4_SSL(host, int(port), ssl_context=context)
client.login(user, password)
client.select(folder, readonly=True)
start = time.perf_counter()
total = 0
for uid in range(int(first), int(last) + 1):
    typ, data = client.uid("FETCH", str(uid), "(UID FLAGS RFC822.SIZE BODY.PEEK[])")
    total += len(data[0][1])
elapsed = time.perf_counter() - start
print(f"{elapsed:.6f} {total}")
client.logout()

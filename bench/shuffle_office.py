#!/usr/bin/env python3
"""Makes an employee payroll file look like one in long use: about 5 % of the records
deleted (list_order 0, the record kept in its place so the register stays aligned) and the
list order of the others shuffled against the file order, so that a list's second pass
jumps about the file. Usage: shuffle_office.py FILE.eap [SEED]"""
import random
import struct
import sys

RECORD_SIZE = 514
path = sys.argv[1]
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
data = bytearray(open(path, "rb").read())
count = len(data) // RECORD_SIZE
deleted = set(rng.sample(range(count), count // 20))
live = [n for n in range(count) if n not in deleted]
orders = list(range(1, len(live) + 1))
rng.shuffle(orders)
for n in deleted:
    struct.pack_into("<H", data, n * RECORD_SIZE, 0)
for n, order in zip(live, orders):
    struct.pack_into("<H", data, n * RECORD_SIZE, order)
open(path, "wb").write(data)

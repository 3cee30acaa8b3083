#!/usr/bin/env python3
"""Turns a one-service office (permpay --init DIR --demo --employees N) into one of COUNT
services with the same staff: the services list gets COUNT copies of its record under the
file names S0001, S0002, ..., each with its own employee file and empty register.
Usage: many_services.py FOLDER COUNT   (FOLDER: the working folder, e.g. DIR/sxoleia)"""
import os
import sys

SERVICE_SIZE = 166
FILE_NAME_AT, FILE_NAME_CAPACITY = 104, 10
folder, count = sys.argv[1], int(sys.argv[2])
listing = open(os.path.join(folder, "sxoleia.dat"), "rb").read()
first = bytearray(listing[:SERVICE_SIZE])
code = first[FILE_NAME_AT + 1:FILE_NAME_AT + 1 + first[FILE_NAME_AT]].decode("ascii")
staff = open(os.path.join(folder, code + ".eap"), "rb").read()
register = open(os.path.join(folder, "mhtr", code + ".mtr"), "rb").read()
services = bytearray()
for n in range(1, count + 1):
    name = "S%04d" % n
    record = bytearray(first)
    record[FILE_NAME_AT:FILE_NAME_AT + 1 + FILE_NAME_CAPACITY] = bytes(1 + FILE_NAME_CAPACITY)
    record[FILE_NAME_AT] = len(name)
    record[FILE_NAME_AT + 1:FILE_NAME_AT + 1 + len(name)] = name.encode("ascii")
    services += record
    open(os.path.join(folder, name + ".eap"), "wb").write(staff)
    open(os.path.join(folder, "mhtr", name + ".mtr"), "wb").write(register)
open(os.path.join(folder, "sxoleia.dat"), "wb").write(services)
os.remove(os.path.join(folder, code + ".eap"))
os.remove(os.path.join(folder, "mhtr", code + ".mtr"))

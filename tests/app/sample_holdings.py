#!/usr/bin/env python3
"""Prints what the development server's account holds, as a scripted run's
closing line gives it ("mineral 5000, metal 3000, gas 1000, silver 200,
gold 300"): the resources and gold of the account selection's answer. Every
other sample answer sends the same, so a scripted run ends holding them."""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
account = json.load(open(os.path.join(ROOT, "assets", "devserver", "web", "api", "user", "auth_select.json")))["account"]
resources = account["resources"]
parts = ["%s %d" % (name, resources[name]["normal"] + resources[name]["protection"])
         for name in ("mineral", "metal", "gas", "silver")]
print(", ".join(parts + ["gold %d" % account["gold"]]))

# Writes expected/OUT.TXT and OUT.DAT: made with DATA's title and record
# size, opened again unchanged, no variable or case written.
import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L

out = os.path.join(here, "expected")
os.makedirs(out, exist_ok=True)
L.write(os.path.join(out, "OUT.TXT"), L.txt(8, 0, "Two plots", []))
L.write(os.path.join(out, "OUT.DAT"), b"")

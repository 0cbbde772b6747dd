import os, sys
here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "..", "sedit"))
import verda_layout as L
os.makedirs(os.path.join(here, "expected"), exist_ok=True)
open(os.path.join(here, "expected", "DATA.TXT"), "wb").write(L.txt(10, 0, "", []))
open(os.path.join(here, "expected", "DATA.DAT"), "wb").write(b"")

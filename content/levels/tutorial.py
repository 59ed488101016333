from kit import *
data_file("FTUE.json", {})

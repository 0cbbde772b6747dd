# Writes the expected listings of the PRLIST cases from prlist_report.R.
#   Rscript tests/e2e/prlist/expected_reports.R   (from the repository root)
source("tests/e2e/prlist/prlist_report.R")

expect <- function(dir, file, ...) {
  d <- file.path("tests/e2e/prlist", dir)
  dir.create(file.path(d, "expected"), showWarnings = FALSE)
  r <- prlist_report(d, ...)
  write_report(r$text, file.path(d, "expected", file))
  cat(dir, file, "warned:", r$warned, "cut:", r$cut, "\n")
}

expect("columns", "REPORT.TXT", vars = c(1:5, 12, 13, 3), first = 1, last = 4)
expect("columns", "LEFT.TXT", vars = 1:13, first = 1, last = 4, left_justify = TRUE, descriptions = TRUE)
expect("wide", "REPORT.TXT", vars = 1:40, first = 1, last = 2, max_width = 132)
expect("wide", "WIDE.TXT", vars = 1:40, first = 1, last = 2, max_width = 235)
expect("wide", "LAST.TXT", vars = 98:101, first = 1, last = 2, descriptions = TRUE)
# files/VERDA.CFG: the compress-on code is 14, the double-width-on code.
expect("width80", "REPORT.TXT", vars = 1:12, first = 1, last = 2, max_width = 80,
       codes = modifyList(default_codes, list(compress_on = "\x0e")))
expect("pages", "REPORT.TXT", vars = 1, first = 1, last = 120, pagination = TRUE)
expect("pages", "DESC.TXT", vars = 1, first = 1, last = 60, pagination = TRUE, descriptions = TRUE)
